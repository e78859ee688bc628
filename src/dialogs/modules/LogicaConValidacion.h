#pragma once
// The rules of the validation-rules editor without its window: the variables
// a condition reads, the OK check of the grid, the storing of the grid as the
// study's rules, and the "#" wildcard generator.
#include "platform/CeldasGrid.h"

#include <QString>
#include <QStringList>

// Grid columns: 0 the number, 1 the condition (interface operators), 2 the
// kind, 3 the message, 4 the variables; one header row, the entry row last.

// The variables that a condition (interface operators) reads, upper case, in
// order of first use, RESULT left out, joined by ";"; empty when it does not compile.
QString DameVariablesCondicion(const QString& sCondicion);

// The OK check over the rows above the entry row: the warning of the first
// failing row (and nFila), or empty; the variables read go to slVarValidacion.
QString ComprobarControlesValidacion(const TCeldasGrid& celdas, QStringList& slVarValidacion, int& nFila);

// The kind of a grid text: 0 "Duro", 1 "Blando" or anything else (a new rule's default).
int TipoControl(const QString& sTipo);
QString TextoTipoControl(int nTipo);   // empty for any other number

// Frees every rule of the study.
void BorraControlesValidacion();
// The rows (from 1) as new rules, later ones coded against row 1's code when
// row 1 has one; SVariablesValidacion from the gathered names; the study modified.
void GuardaControlesValidacion(const TCeldasGrid& celdas, const QStringList& slVarValidacion);
// The names sorted without letter case, each once, joined by commas.
QString TextoVariablesValidacion(QStringList slNombres);

// The pattern (the word before the first "#" of the text, with the "#") and
// the names of the placed variables, by page, question and field, that begin
// with that word (letter case ignored); false when none matches.
bool BuscaVariablesComodin(const QString& sTexto, QString& sPatron, QStringList& nombres);
// The conditions that a general condition with "#" wildcards gives, in order.
QStringList GeneraCondicionesComodin(const QString& sGeneral);
