#pragma once
// Placing and ordering the components of a question for the page designer,
// and deleting the auxiliary fields of drag-and-drop and carousel widgets.
#include <QString>

class TVisualComp;

// Puts c, just appended to the question, under the component n places before
// it, when it still fits in the panel.
void PosicionaComponenteNuevo(int nPag, int nPreg, TVisualComp* c, int n);
// Places hidden and integrated semi-open fields, then sorts each question's
// component order top to bottom, left to right (questions of Bloque 3 keep
// theirs).
void OrdenaComponentesPagina(int nPag);
// sParams: the widget's JSON array. Deletes the destination fields and, for
// every code that opens a field of the origin, destination + "_" + code.
void BorraVariablesDragDrop(const QString& sParams);
// Deletes the destination fields.
void BorraVariablesCarrusel(const QString& sParams);
