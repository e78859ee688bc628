#include "platform/AbrirDocumento.h"

#include <QDesktopServices>
#include <QDir>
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
    t.setAutoRemove(false);
    if (!t.open()) return QString();
    return t.fileName();
}
