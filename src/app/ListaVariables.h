#pragma once
// The variable list of the side panel as plain data: its entries, the
// handling a double click picks, the rules and the move of a drag inside the
// list, and the state of its popup entries.
#include "common/TIntegerList.h"

#include <QString>
#include <vector>

class TVariableQue;

struct TEntradaLista {
    QString sTexto;
    int nIcono = 0;
};

// One entry per registered field, in registry order; with fGenerador the
// text also carries the generator number and the page.
std::vector<TEntradaLista> EntradasLista(bool fGenerador);
// The generator panel's lines: per generator number 0..highest, the fields
// that have it in registry order ("g   name").
QStringList LineasGenerador();

// The first handling of a double click that applies to the field (1 to 6);
// 0 when none does.
int CasoDobleClicLista(const TVariableQue* v);

// Whether the selected fields may be dropped behind the target field.
bool AceptaArrastreLista(int nDestino, const TIntegerList& seleccion, bool fDesdeLista);
// The checks, the question and the move of a drop behind the target; true
// when the fields moved (the first moved field's registry number in nPrimera).
bool SoltarEnLista(int nDestino, const TIntegerList& seleccion, const QString& sCaption, int* nPrimera = nullptr);

struct TEstadoPopupVar {
    bool fCopiar = true, fCortar = true, fPegar = true, fBorrar = true, fBuscar = true;
    bool fAnyadirVisible = true;
};
TEstadoPopupVar EstadoPopupVar(const TIntegerList& seleccion);
