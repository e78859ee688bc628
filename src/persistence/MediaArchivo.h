#pragma once
// Media files named by study nodes. Names come from study files, so only a
// plain file name is read or copied, and only inside the study folders; any
// other name is kept as held and nothing outside is touched.
#include <QByteArray>
#include <QString>

// A file name without any folder part ('/', '\\', a drive), not "." or "..".
bool EsNombreArchivoSimple(const QString& sNombre);
// The part after the last '/' or '\'.
QString NombreSinCarpeta(const QString& sNombre);
// After a save into a new folder: the file of that plain name is copied from
// the previous study folder into the current one, replacing a file of that
// name whole; a failed copy changes nothing.
void CopiaDeCarpetaAnterior(const QString& sFichero);
// The bytes of the file of that plain name in the current study folder;
// empty when the name is not plain or the file cannot be read.
QByteArray LeeArchivoEstudio(const QString& sFichero);
