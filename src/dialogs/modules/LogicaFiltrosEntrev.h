#pragma once
// The rules of the interview-filter editors without their windows: the SQL
// tokens of a condition, the expansion of its "#" placeholders into one
// condition per code, the generation of filters from the codes of fields, the
// calculator's check, and the grid operations and OK check of the filter list.
#include "platform/CeldasGrid.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

// Appends the SQL tokens of the text to the list. With `comillas`, the quote
// or bracket that enclosed each appended token (0 for none) goes alongside.
void SepararTokens(const QString& sTexto, QStringList& tokens, QList<QChar>* comillas = nullptr);
// Replaces the one condition in the list by its expansions, the first
// placeholder's codes varying slowest; empty when a placeholder is not a field
// with codes, "=" and "#". A condition without "#" is kept as it stands.
void ExpandirCondicion(QStringList& lista);
// The number of conditions ExpandirCondicion gives, computed without
// expanding and saturated at the top of the type.
uint64_t CuentaExpansiones(const QString& sCondicion);

// The product of the code counts of the fields, saturated at the top of the type.
uint64_t CuentaCombinaciones(const QList<int>& variables);
// Every combination of one code per field, the first varying slowest: for
// each term the field's registry number and the 0-based code index.
void GeneraCombinaciones(const QList<int>& variables, QList<int>& ListaVar, QList<int>& ListaCod);
// The code's text in the editing language, cut after a blank near 250
// characters (or at 250) with "...", quoted when not empty.
QString DameTextoCodigoCorto(int nVar, int nCod);

using TFiltroGenerado = QPair<QString, QString>;   // condition, name
// One filter per code of each field, in order.
QList<TFiltroGenerado> FiltrosUnitarios(const QList<int>& variables);
// One filter per combination, terms joined by AND/Y (fY) or OR/O.
QList<TFiltroGenerado> FiltrosCombinados(const QList<int>& variables, bool fY);

// The calculator's check: the terms go to slCadena; false when a term names
// no field or its value is neither "#" nor a whole number.
bool CondicionCalculadoraValida(const QString& sTexto, QStringList& slCadena);

// The filter grid: column 0 the number, 1 the condition, 2 the name, one
// header row, the entry row last.
void NumerarFiltros(TCeldasGrid& celdas);
void AnadirFiltro(TCeldasGrid& celdas, const QString& sCondicion, const QString& sNombre);
void BorrarFiltros(TCeldasGrid& celdas, int nTop, int nBottom);
QString CopiarFiltros(const TCeldasGrid& celdas, int nTop, int nBottom);
// Returns the row that is current after the paste.
int PegarFiltros(TCeldasGrid& celdas, int nFila, const QString& sTexto);
int MoverFiltro(TCeldasGrid& celdas, int nDesde, int nHasta);
// The warnings of the OK check, one per missing condition or name, in row order.
QStringList ComprobarFiltros(const TCeldasGrid& celdas);
// Replaces the study's filters by the filled rows, numbered by row.
void GuardarFiltros(const TCeldasGrid& celdas);
