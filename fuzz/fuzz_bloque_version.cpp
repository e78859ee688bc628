// Program files read for their version block: a PE image, an ELF image or
// the block alone; nothing is read outside the bytes.
#include "remote/VersionInfo.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray b = QByteArray::fromRawData(reinterpret_cast<const char*>(datos), qsizetype(n));
    QString s[6];
    const QByteArray bloque = BloqueVersionDeImagen(b);
    LeerBloqueVersion(bloque.isEmpty() ? b : bloque, s[0], s[1], s[2], s[3], s[4], s[5]);
    return 0;
}
