#pragma once
// Plain rules of the insertion commands: the names of new media components,
// the sizes of new images and the copy of a video into the study folder.
#include <QString>

class TImagen;
class TPregunta;

// The component name for a media file: its name without folder and
// extension, upper-cased, cut to 18 characters; a free name of sPalabra
// ("IMAGEN", "SONIDO", "VIDEO") when that is not a valid name; a free name
// derived from it when another element uses it.
QString NombreMedio(const QString& sFichero, const QString& sPalabra);

// LongX and LongY of an image from its natural size over a box of nAncho by
// nAlto pixels; unchanged when a side of the box is not above 0.
void TamanoImagen(TImagen* m, int nAncho, int nAlto);

// The pixel size of an ordinary question: its percentages of the page width
// and of the design height.
int AnchoPregunta(const TPregunta* q);
int AltoPregunta(const TPregunta* q, int nAltoDiseno);

// Copies the video into the study folder under its own name, replacing a
// file of that name in one step (a failed copy keeps the old one); nothing
// to do when it lies there already. False when the copy failed.
bool CopiaVideoEstudio(const QString& sRuta);
