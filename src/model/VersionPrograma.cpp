#include "model/VersionPrograma.h"

#ifndef VORLITH_VERSION
#define VORLITH_VERSION ""
#endif

bool LeerInfoVersion(TInfoVersion& info)
{
    const QString sVersion = QStringLiteral(VORLITH_VERSION);
    if (sVersion.isEmpty()) return false;
    info.sCompania = QString();
    info.sDescripcion = QStringLiteral("Diseñador de cuestionarios");
    info.sFileVersion = sVersion;
    info.sNombreInterno = QStringLiteral("vorlith");
    info.sCopyright = QString();
    info.sNombreFichero = QStringLiteral("vorlith");
    return true;
}

QString VersionPrograma()
{
    TInfoVersion info;
    return LeerInfoVersion(info) ? info.sFileVersion : QString();
}
