#pragma once
// Plain functions over the texts of the item-table editor's rows and codes
// grids: the next code proposed, the row groups and their check, and the
// definitions that "Ordenar alfabéticamente" gives.
#include "dialogs/itemtables/ValidaCuadro.h"

#include <QList>
#include <QString>
#include <QStringList>

// One more than the largest defined bound of the definitions (each a list of
// integer intervals); "1" when there is none. Computed in 64 bits.
QString DameSiguienteCodigo(const QStringList& slDefiniciones);
// The distinct values of the "Grupo" cells of the entry rows, ascending (a
// cell that is no integer counts as 0).
QList<int> DameGruposFilas(const QStringList& slGrupos);
// Whether the rows' grouping is usable; the warning, when one is due, in aviso.
bool ValidaGrupos(const QList<int>& grupos, bool fAviso, const QString& sCaption, TAvisoCuadro& aviso);
// "1", "2", … for the rows with a name, in grid order; empty for the others.
QStringList DefinicionesAlfabeticas(const QStringList& slNombres);
