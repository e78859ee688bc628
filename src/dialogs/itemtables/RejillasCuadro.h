#pragma once
// Plain functions over the texts of the item-table editor's rows, codes and
// styles grids: their editing parameters, the next code proposed, the row
// groups and their check, the definitions that "Ordenar alfabéticamente"
// gives, the rows that "Repetir" appends and the name of a pasted subtable.
#include "dialogs/itemtables/ValidaCuadro.h"
#include "platform/OperacionesGrid.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TTablaitems;

// Columns of the rows grid and of the codes grid that are shown.
enum : int { nUltimaColTextos = 6, nUltimaColCodigos = 7 };

// The editing parameters of the three grids; the dialog adds the companion
// buttons and its hooks. Drop-downs: "ComboFijoTxt", "ComboVariableTxt" (rows),
// "ComboFijoCod", "ComboOcultaCod", "ComboExcluyenteCod" (codes).
TParamGrid ParamRejillaTextos();
TParamGrid ParamRejillaCodigos();
TParamGrid ParamRejillaEstilos();
// Whether the commit of column c turns the trailing row into an entry (as
// ProbarEntrada would), without changing the cells.
bool SeraEntrada(const TCeldasGrid& celdas, const TParamGrid& p, int c);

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

// One grid row: its cells from column 0 on, hidden columns included.
using TFilaRejilla = QStringList;
// The codes of field nVar as codes-grid rows numbered from nPrimera: name in
// the editing language, definition, image, the condition as stored (Spanish
// operators), the marks ("Excluyente" only when fExcluyente), then the code's
// text in each language of otros (the hidden columns from 8).
std::vector<TFilaRejilla> FilasRepetirCodigos(int nVar, int nPrimera, const QList<int>& otros, bool fExcluyente);
// The rows of table t as rows-grid rows numbered from nPrimera: left text,
// condition in the interface language, "Fijo", group, "Variable", right text,
// then the left text in each language of otros (the hidden columns from 7).
std::vector<TFilaRejilla> FilasRepetirTextos(const TTablaitems& t, int nPrimera, int nIdioma, const QList<int>& otros,
                                             const QString& sInterfaz);
// The texts of the rows' and codes' "Fijo" drop-downs, 0 to 3.
QStringList TextosFijoFilas();
QStringList TextosFijoCodigos();

// A pasted subtable's name: sNombre + "_" + the smallest n from 1 that no
// name of slNombres equals (letter case counts).
QString NombreSubtablaPegada(const QString& sNombre, const QStringList& slNombres);
