// The CSS gallery's downloaded archive: any bytes are refused or unpacked
// wholly inside the gallery folder; a refused archive writes nothing there.
#include "dialogs/properties/ArchivoGaleria.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    QTemporaryDir raiz;
    const QString sDestino = raiz.path() + QStringLiteral("/templates/css");
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(n));
    QString sRazon;
    TLimitesGaleria limites;
    limites.nMaxEntradas = 64;
    limites.nMaxTotal = 1 << 20;
    QStringList rutas;
    const bool fOk = DescomprimirDatosGaleria(bytes, sDestino, sRazon, limites, &rutas);
    if (!fOk && (sRazon.isEmpty() || QFileInfo::exists(sDestino))) std::abort();
    // Nothing outside the target but the (removed) staging folder.
    const QDir r(raiz.path());
    for (const QString& s : r.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (s != QLatin1String("templates")) std::abort();
    QDirIterator it(raiz.path(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (fi.isSymLink()) std::abort();
        if (fi.absoluteFilePath() != sDestino && !fi.absoluteFilePath().startsWith(raiz.path() + QStringLiteral("/templates")))
            std::abort();
    }
    return 0;
}
