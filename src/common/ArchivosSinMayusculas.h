#pragma once
// File names compare without letter case where the program relies on the
// file systems of Windows: the one lookup that finds such a file.
#include <QString>

// The path of the file sRelativa ('/' or '\' separated) under sCarpeta:
// the exact name when it exists, otherwise the first entry of each level
// whose name matches without letter case (entries in name order). "." and
// empty segments are skipped; a ".." segment, or a result that is not a
// regular file, gives an empty text. The result is not checked against
// links leading out of sCarpeta.
QString BuscarArchivoSinMayusculas(const QString& sCarpeta, const QString& sRelativa);

// The name of the entry (file or folder) of sCarpeta called sNombre: the exact
// name when it exists, otherwise the first entry in name order that matches
// without letter case; empty when none does.
QString BuscarEntradaSinMayusculas(const QString& sCarpeta, const QString& sNombre);

// The folder of the study with code sCodigo under the studies folder: the
// existing entry of that name in any letter case, else <sCarpetaEstudios>/<sCodigo>.
QString CarpetaCodigoEstudio(const QString& sCarpetaEstudios, const QString& sCodigo);
