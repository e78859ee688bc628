#pragma once
// Components found by the numbers they carry rather than by their position,
// as the clipboard paste and the study reader need. Page -1 is the header,
// -2 the footer; a page or question that does not exist gives null.
#include <QString>

class TPregunta;
class TTexto;
class TImagen;
class TSonido;
class TVideo;
class TVariableQue;

// The first question of the page whose nPregunta is nPregunta; a page or
// question number of -1 or -2 is the header or the footer.
TPregunta* DamePreguntaNum(int nPag, int nPregunta);
// The last component of that question carrying the number.
TTexto* DameTextoNum(int nPag, int nPregunta, int nTex);
TImagen* DameImagenNum(int nPag, int nPregunta, int nImg);
TSonido* DameSonidoNum(int nPag, int nPregunta, int nSon);
TVideo* DameVideoNum(int nPag, int nPregunta, int nVid);
// The first field of page nPag named exactly so; nPreg gets its question's
// nPreg (unchanged when none).
TVariableQue* BuscaVariablePagina(int nPag, const QString& sNombre, int& nPreg);
