/*
 * Opens a file through a replaceable opener held in one function-local static, or through
 * QDesktopServices when none is set, and works out names for the files to be opened.
 */
#include "platform/AbrirDocumento.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QUrl>

namespace {
TAbridorDocumentos& Abridor()
{
    static TAbridorDocumentos f;
    return f;
}
}   // namespace

void EstablecerAbridorDocumentos(TAbridorDocumentos f) { Abridor() = std::move(f); }

bool AbrirConProgramaDelEscritorio(const QString& sRuta)
{
    if (Abridor()) return Abridor()(sRuta);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(sRuta));
}

QString NombreTemporalDocumento(const QString& sExt)
{
    QTemporaryFile t(QDir::temp().filePath(QStringLiteral("vorlith-XXXXXX") + sExt));
    // The empty file stays on disk, so the name remains taken until the caller writes to it.
    t.setAutoRemove(false);
    if (!t.open()) return QString();
    return t.fileName();
}

QString NombreOpenXml(const QString& sNom, const QString& sAntigua, const QString& sNueva)
{
    const QFileInfo fi(sNom);
    const QString sExt = fi.suffix();
    if (fi.completeBaseName().isEmpty() || sExt.isEmpty()) return sNom + u'.' + sNueva;
    // "datos.XLS" loses three characters and becomes "datos.xlsx".
    if (sExt.compare(sAntigua, Qt::CaseInsensitive) == 0) return sNom.chopped(sExt.size()) + sNueva;
    return sNom;
}
