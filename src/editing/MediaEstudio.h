#pragma once
// Bringing image and sound files into the study folder. A picture that is
// not a PNG arrives as a PNG of the same name; an existing file is replaced
// only when the user agrees, and in one step, so a failed copy keeps it.
#include <QString>

class TImagen;

// sRuta: the file (names the PNG in the target folder after a conversion).
// pImagen, when given, gets the picture's size. An empty sCarpeta is the
// study folder. True when the file is in place.
bool CopiaImagenEstudio(QString& sRuta, TImagen* pImagen, const QString& sCarpeta = QString());
bool CopiaSonidoEstudio(QString& sRuta);
