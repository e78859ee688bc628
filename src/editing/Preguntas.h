#pragma once
// Questions of the pages of the current study, and the header (-1) and footer
// (-2) questions that every page shows. A question's design-order position is
// its 0-based index when all questions are listed page by page; question
// lists are bounded in it and follow creation, deletion and moves.
#include <QString>

class TPregunta;

// Appends a question to page nPag; asks whether it joins a list that ends
// right before it.
void NuevaPregunta(int nPag, const QString& sNombre);
// nTipo -1 header, -2 footer; replaces the one the study had.
void NuevoEncabezadoPie(int nTipo, const QString& sNombre, int nAlto);
// Page -1 and -2: the header and footer (the question number is ignored).
TPregunta* DamePregunta(int nPag, int nPreg);
TPregunta* DameEncabezadoPie(int nTipo);
// The first question, in design order, whose nPregunta is n + 1.
TPregunta* DamePreguntaGlobal(int n);
int NumPreguntas(int nPag);
int NumPreguntasTotal();
int NumComponentesTotal();
void BorraPregunta(int nPag, int nPreg);
// The question lists as after removing the question at design-order
// position nOrden: lists past it move down, the list holding it shrinks.
void QuitaDeListasPreg(int nOrden);
// Design-order position of the question with that global number, of the first
// one named exactly so; -1 when none.
int DameOrdenPregunta(int nPregunta);
int BuscaOrdenPregunta(const QString& sNombre);
// Design-order position of the question; -1 when it is on no page.
int OrdenPregunta(const TPregunta* q);
// Moves question q of page a to index p (0-based) of page b.
void MuevePregunta(int a, int q, int b, int p);
