#pragma once
// The rotations of the question groups and of the lists of groups as two cell
// stores, without any widget: their columns, loading, the check that writes
// "rotaciones.txt" and the replacement of every rotation of the study.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <QStringList>

// Columns of both grids: 0 the row's number, then these.
enum : int { crNombre = 1, crRotacion = 2, crPorcentaje = 3, crVariable = 4, crValor = 5, nColumnasRotacion = 6 };

// The two grids: the groups' (fListas false) and the lists of groups'.
struct TRejillasRotacion {
    TCeldasGrid* grupos = nullptr;
    TCeldasGrid* listas = nullptr;
};

// Headers and one empty trailing row.
void PrepararRejillaRotacion(TCeldasGrid& c, bool fListas);
// The editing of a grid: drop-down sCombo in column 1, text boxes in 2 to 5,
// the trailing row made an entry by a text box once columns 1 to 3 hold text.
TParamGrid ParamRejillaRotacion(bool fListas, const QString& sCombo);
// The delete question of a grid.
QString PreguntaBorrarRotaciones(bool fListas);

// Fills both grids from the study's rotations, in study order, and the names
// of the groups and of the lists for the drop-downs. A stored condition is
// shown with the operators of sInterfaz; a number as it is.
void CargarRotaciones(const TRejillasRotacion& r, QStringList& slGrupos, QStringList& slListas, const QString& sInterfaz);

// The report lines of both grids, groups first (no file, no message).
QStringList LineasRotaciones(const TRejillasRotacion& r, const QString& sInterfaz);

// The check: the lines go to "rotaciones.txt" in the study folder, or that
// file is removed when there are none. True when there are none. Otherwise
// the warning titled sCaption (or the shared one when the file cannot be
// written) and false.
bool CompruebaRotaciones(const TRejillasRotacion& r, const QString& sInterfaz, const QString& sCaption);

// Every rotation of every group and list removed, then one per row whose name
// is an existing group (lists grid: list). A condition is stored with the
// Spanish operators, otherwise as typed; a number as typed.
void AplicarRotaciones(const TRejillasRotacion& r, const QString& sInterfaz);
