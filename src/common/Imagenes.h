#pragma once
// Media files of a study: PNG copies of pictures and runtime-safe file names.
// Names come from study files, so none of these reads, moves or writes a file
// outside the folder it is given.
#include <QByteArray>
#include <QSize>
#include <QString>

// Position (0-based) of the last image encoder for the MIME type, -1 when
// there is none; *pFormato receives the encoder's format name.
int BuscarCodificadorImagen(const QString& sMime, QByteArray* pFormato = nullptr);

// Writes a PNG copy of an image beside it: a bare name is looked up in
// sCarpeta, an absolute path (a file the user picked) stays where it is.
// False when the file is no image, the copy cannot be written, or the name
// climbs out of sCarpeta or holds a drive letter (refused with a message).
// *pTamImagen gets the size in pixels.
bool ConvertirImagenAPNG(const QString& sCarpeta, const QString& sArchivo, QSize* pTamImagen = nullptr);

// Blanks, '\', '/', ':' and '?' become '_' and the file in sCarpetaEstudio is
// renamed to match. A failed rename is reported and the old name, which still
// names the file, is returned; a name with a folder part is refused with a
// message and nothing is moved.
QString NormalizarNombreArchivo(const QString& sNombre, const QString& sCarpetaEstudio);

// True when a file name from a study file names something outside its folder:
// an absolute path, a drive letter, or a ".." step.
bool SaleDeCarpeta(const QString& sNombre);
// True for a bare file name: not empty, not "." or "..", with no folder part
// ('/', '\\' or a drive prefix such as "C:").
bool EsNombreArchivoPlano(const QString& sNombre);
// True when sArchivo is an existing file whose real path (every link
// resolved) lies inside the real path of sCarpeta: a link that leads out of
// the folder is no file of it.
bool EsArchivoDentroDe(const QString& sArchivo, const QString& sCarpeta);
