#pragma once
// What the answer-field and semi-open assistants do to the study, without
// their windows: the name checks, the validation of the open rows and the
// building of a semi-open question.
#include "model/Tipos.h"

#include <QList>
#include <QString>

class TVariableQue;

// ---- Answer-field assistant ----

// The first failing name check of a field being created (registry number
// nVar, whose own name passes); empty when the name is accepted.
QString CompruebaNombreAsisVar(const QString& sNombre, int nVar);
// The study's placement of a new field (kind 1: a first field, else an open
// one); with codes, or for a text field, its type's default method too.
void AsignaValoresDefecto(int nClase, TVariableQue* v);
// Fills field nVar as the assistant's Aceptar does: name, type, defaults,
// necessity, extra text in the editing language and stored size.
void RellenaCampoAsistente(int nVar, const QString& sNombre, TTipoVar Tipo, const QString& sTexExt);

// ---- Semi-open assistant ----

// One data row of the open part: the open field's name, the code that opens
// it, the minimum characters or allowed values, and the existing field picked
// for it (empty for a field to create).
struct TFilaSemiabierta {
    QString sNombre, sCodigo, sValor, sElegida;
    bool Vacia() const { return sNombre.isEmpty() && sCodigo.isEmpty(); }
};

struct TSemiabierta {
    int nNumPag = 0, nNumPreg = 0;   // 1-based
    int nCerrada = -1;                // registry number of the closed field
    QString sNombre;                  // the closed field's name as typed
    TTipoVar Tipo = tvCatNom;         // the closed field's type
    QString sTexExt;
    bool fIntegrada = true;
    bool fNumerica = false;           // open part numeric (else alphanumeric)
    int nMayusculas = 0;              // "Guardado datos" of an alphanumeric part
    QList<TFilaSemiabierta> filas;    // data row r is filas[r - 1]
};

// A refused Aceptar: the message, and the grid cell for the cursor (row 0:
// none; rows are 1-based data rows).
struct TFalloSemiabierta {
    QString sMensaje;
    int nFila = 0, nCol = 0;
    bool Vale() const { return sMensaje.isEmpty(); }
};

// The semi-open name check; nVar is the registry number whose own name passes.
QString CompruebaNombreVar(const QString& sNombre, int nVar);
// Allowed values of a numeric open field: 1 to 64 closed real intervals taking
// the whole text (blanks around it aside).
bool ValoresPermitidosValidos(const QString& sValor);
// Every check of Aceptar, in order; the study is not changed.
TFalloSemiabierta ValidaSemiabierta(const TSemiabierta& s);
// Builds the question from validated data: the closed field filled and placed,
// the open fields created (or the picked ones taken) with their filter, hide
// condition, extra text and links, the controls, and the final order.
void CreaSemiabierta(const TSemiabierta& s);
