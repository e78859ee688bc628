#pragma once
// The editing parameters of the variables tool's grids as data (editor and
// limit per column, entry rows, copy, paste and delete), and the rules of the
// types-and-methods grid over its cells: which cells move on and what the
// type and method commits convert. The dialog adds the companion buttons.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <QStringList>

// The drop-downs of the tool, by name; their fixed items.
QStringList ItemsListaInsCod(const QString& sNombre);
// Every drop-down name, in the order the form creates them.
QStringList ListasInsCod();

// The parameters of the grid of a grid tab (PestanasInsCod.h), without
// companions or hooks.
TParamGrid ParamRejillaInsCod(int nPestana);

// Columns of the types-and-methods grid.
enum : int { cmTipo = 2, cmMetodo = 3, cmExtra = 4, cmDivTipo = 5, cmNumero = 6, cmValor = 7, cmRegistro = 8 };

// Whether opening the editor on (c, r) of the methods grid moves on instead.
bool AvanzaMetodos(const TCeldasGrid& celdas, int c, int r);
// The methods the row's field (by its hidden registry number) allows for
// the type its "Tipo" cell names; fExiste false when the number names no field.
QStringList MetodosFila(const TCeldasGrid& celdas, int r, bool* fExiste = nullptr);
// After a commit of column c in row r: "Método" sets "Ver texto extra" for
// that method (nPos: its position in the method drop-down), "Tipo" checks the
// method against the new type's and empties "Filas / Columnas" for a date or
// a time. Other columns are left as committed.
void ConvertirMetodos(TCeldasGrid& celdas, int c, int r, int nPos = -1);
