// The program's system lists (inci.json, observaciones.json) read for the
// pickers: any bytes give rows of the right width or a refusal.
#include "common/ListasSistema.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(n));
    for (bool fInci : {true, false}) {
        QList<QStringList> filas;
        const bool f = LeerListaSistema(bytes, fInci, filas);
        if (!f && !filas.isEmpty()) std::abort();
        for (const QStringList& l : filas)
            if (l.size() != (fInci ? 7 : 4)) std::abort();
    }
    return 0;
}
