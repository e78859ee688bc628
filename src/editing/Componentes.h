#pragma once
// Components of a question: answer fields, texts, images, sounds and videos.
// Each kind has its list in the question; the question's display order
// ListCompo refers to them by kind and 1-based index. Components are
// addressed by page, question and their 1-based index within their kind; the
// text and image operations take the header and footer as question -1 and -2,
// the others as page -1 and -2. Moves address the moved component by its
// 0-based position in ListCompo.
#include "model/Tipos.h"

#include <QString>

class TImagen;
class TListaMedia;
class TSonido;
class TTexto;
class TVariableQue;
class TVideo;

void NuevoTexto(int nPag, int nPreg, const QString& sTexto);
TTexto* DameTexto(int nPag, int nPreg, int nIndice);
TTexto* DameTextoNom(const QString& sNombre);
int NumTextos(int nPag, int nPreg);
void BorraTexto(int nPag, int nPreg, int nIndice);
void MueveTexto(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t);

void NuevaImagen(int nPag, int nPreg, const QString& sFichero);
TImagen* DameImagen(int nPag, int nPreg, int nIndice);
int NumImagenes(int nPag, int nPreg);
void BorraImagen(int nPag, int nPreg, int nIndice);
void MueveImagen(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t);

void NuevoSonido(int nPag, int nPreg, const QString& sFichero);
TSonido* DameSonido(int nPag, int nPreg, int nIndice);
int NumSonidos(int nPag, int nPreg);
void BorraSonido(int nPag, int nPreg, int nIndice);
void MueveSonido(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t);

void NuevoVideo(int nPag, int nPreg, const QString& sFichero);
TVideo* DameVideo(int nPag, int nPreg, int nIndice);
int NumVideos(int nPag, int nPreg);
void BorraVideo(int nPag, int nPreg, int nIndice);
void MueveVideo(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t);

// Places an already registered field (registry number) in the question.
void AnyadeVariablePreg(int nPag, int nPreg, int nNumVar);
TVariableQue* DameVariablePreg(int nPag, int nPreg, int nIndice);
int NumVariablesPreg(int nPag, int nPreg);
// Takes the field out of the question without freeing it; it stays registered.
void QuitaVariablePreg(int nPag, int nPreg, int nIndice);
void MueveVariable(int nPagO, int nPregO, int s, int nPagD, int nPregD, int t, bool fAntes);
// Takes the registered field out of its question and deletes it from the
// registry. Always false; a name that is not registered changes nothing.
bool BorraVariable(const QString& sNombre);

// Position in ListCompo of the first entry with that index (0 taken as 1) and
// kind; nPreg -1 and -2 are the header and footer. -1 when none.
int BuscaIndiceCompo(int nPag, int nPreg, int nIndice, TTipoComp Tipo);

TListaMedia* DameListaMedia(int nIndice);   // 1-based
TListaMedia* DameListaMediaNom(const QString& sNombre);
int NumListasMedia();
void BorraListaMedia(int nIndice);
