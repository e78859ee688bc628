#pragma once
// The texts tool without a widget: its five grids' cell stores loaded from
// the page texts, their editing parameters, the check of the references,
// hide conditions and positions with its three report files, and the apply.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <QStringList>

// The tabs, in their order.
enum : int { ptCambio, ptRefer, ptEstilos, ptPosicion, ptOcultas, nPestanasTextos };

// Hidden columns of the page, question and text number, per grid.
enum : int { chCambio = 3, chEstilos = 8, chPosicion = 6, chOcultas = 8 };

struct TRejillasTextos {
    TCeldasGrid* GridCambio = nullptr;
    TCeldasGrid* GridRefer = nullptr;
    TCeldasGrid* gridfuentes = nullptr;
    TCeldasGrid* GridPosicion = nullptr;
    TCeldasGrid* GridOcultas = nullptr;
};

// The frame of every grid (columns, fixed cells, headers), before loading.
void PrepararRejillaTextos(int nPestana, TCeldasGrid& c);
TParamGrid ParamRejillaTextos(int nPestana);

// Fills the grids from the page texts in the current editing language;
// conditions shown with the operators of sInterfaz. Returns nIdiomas, the
// last column of the references grid.
int CargarTextos(const TRejillasTextos& r, const QString& sInterfaz);

// After rows of the references grid were removed: "@" and a counter that
// restarts on every row whose text name differs from the row above.
void RenumerarReferencias(TCeldasGrid& c);

// The report lines of the three checked tabs; fHueco: a reference leaves
// earlier marks of its text without one. Validated expressions are written
// back into column 3 of the references grid.
struct TLineasTextos {
    QStringList refer, ocultar, posicion;
    bool fReferOk = true;   // no finding but gaps
    bool fHueco = false;
};
TLineasTextos ComprobarRejillasTextos(const TRejillasTextos& r, const QString& sInterfaz);

// The check: the rules, the report files "refertxt.txt", "ocultartxt.txt"
// and "posiciontxt.txt" in the study folder, the warnings titled sCaption
// and the gap question. True when the tabs may be applied.
bool ComprobarTextos(const TRejillasTextos& r, const QString& sInterfaz, const QString& sCaption);

// Writes the five grids into the page texts (a checked grid); conditions are
// stored and compiled with the Spanish operators.
void AplicarTextos(const TRejillasTextos& r, const QString& sInterfaz);

// The whole value of a checked number cell in the regional format; false
// when it is none.
bool LeeEnteroCelda(const QString& s, int& n);
