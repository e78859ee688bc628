#pragma once
// The program's own version block (in place of the executable's version
// resource): the texts a study takes its version_pelda from.
#include <QString>

struct TInfoVersion {
    QString sCompania;
    QString sDescripcion;
    QString sFileVersion;   // four dot-separated numbers
    QString sNombreInterno;
    QString sCopyright;
    QString sNombreFichero;
};

// The block of this program; false when it has none.
bool LeerInfoVersion(TInfoVersion& info);
// Its FileVersion text; empty when there is no block.
QString VersionPrograma();
