#pragma once
// Stand-ins for lookups of the editing operations that the page designer
// needs until their own code exists.
#include <QString>

class TImagen;
class TPregunta;
class TSonido;
class TTexto;
class TVariableQue;
class TVideo;

// nPreg: the question's global number nPregunta, -1 the header, -2 the footer.
TPregunta* DamePreguntaNum(int nPag, int nPreg);
TTexto* DameTextoNum(int nPag, int nPreg, int nTex);
TImagen* DameImagenNum(int nPag, int nPreg, int nImg);
TSonido* DameSonidoNum(int nPag, int nPreg, int nSon);
TVideo* DameVideoNum(int nPag, int nPreg, int nVid);
// The field of that exact name in a question of the page.
TVariableQue* BuscaVariablePagina(int nPag, const QString& sNombre);
// The rule of the class in the study's CSS: "." + name up to the next "}".
QString DameClaseCSS(const QString& sNom);
