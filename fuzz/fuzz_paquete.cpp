// The entry names of a downloaded study package: any list of names (one per
// line) is refused whole or unpacked wholly inside the study's folder.
#include "platform/ArchivoZip.h"
#include "remote/TransferenciaEstudio.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

// Zips up to 16 entries named by the input, unpacks them as study E1 in a temporary folder, then
// walks the disk to see where they landed. Inputs that give no usable name, or that EscribirZip
// turns down, end early without reaching the unpacker.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    QTemporaryDir raiz;
    const QString sFichero = raiz.path() + QStringLiteral("/dato");
    QFile f(sFichero);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write("x");
    // Closed before zipping, so the byte is on disk when the entries are read from this file.
    f.close();
    const QStringList nombres =
        QString::fromUtf8(reinterpret_cast<const char*>(datos), qsizetype(n)).split(u'\n').mid(0, 16);
    QList<QPair<QString, QString>> entradas;
    // Blank lines are skipped and repeated names kept: "a", "", "a" gives two entries, both with
    // the same one-byte content.
    for (const QString& s : nombres)
        if (!s.isEmpty()) entradas.append({s, sFichero});
    const QString sZip = raiz.path() + QStringLiteral("/p.zip");
    if (entradas.isEmpty() || !EscribirZip(sZip, entradas)) return 0;
    const QString sEstudios = raiz.path() + QStringLiteral("/estudios");
    QString sRazon;
    const bool fOk = DescomprimirPaqueteEstudio(sZip, sEstudios, QStringLiteral("E1"), sRazon);
    if (!fOk && sRazon.isEmpty()) std::abort();
    // Nothing outside the study's folder.
    QDirIterator it(sEstudios, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo fi(it.next());
        if (fi.isSymLink()) std::abort();
        if (!fi.absoluteFilePath().startsWith(sEstudios + QStringLiteral("/E1"))) std::abort();
        if (!fOk) std::abort();   // a refused package writes nothing
    }
    // Catches what climbs above the studies folder, which the walk does not see: "../../x" taken
    // from estudios/E1 would land beside p.zip.
    for (const QString& s : QDir(raiz.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        if (s != QLatin1String("dato") && s != QLatin1String("p.zip") && s != QLatin1String("estudios")) std::abort();
    return 0;
}
