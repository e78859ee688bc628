#pragma once
// Running macros: the template pages travel as clipboard JSON text whose
// identifiers ("__NAME__") are replaced row by row and pasted behind a page;
// a run stores the template pages in the macro, deleting a run removes the
// pages it produced, restoring puts the template pages back.
#include "common/JsonUtil.h"

#include <QStringList>

class TIdentifMac;
class TMacroQue;
template <typename T>
class TListaPropia;

// Identifiers of a text in order of first appearance: a token "__…__" of at
// most 30 characters, underscores removed and trimmed.
QStringList EscaneaIdentificadores(const QString& sTexto);
// The value as the body of a JSON string (backslash, quote and control
// characters escaped).
QString EscapaValorMacro(const QString& sValor);
// Row i of the template: every "__name__" of a listed identifier (any case)
// replaced by the row's value; one blank stands for nothing, a missing row
// for an empty value.
QString SustituyeFila(const QString& sPlantilla, const QStringList& slIdenti, const TListaPropia<TIdentifMac>& il, int i);

// The row texts of the first record's rows, each parsed as JSON; the first
// row that does not parse (0-based, with the reason), -1 when all do.
int PreparaFilasMacro(const QString& sPlantilla, const QStringList& slIdenti, const TListaPropia<TIdentifMac>& il,
                      QStringList& slFilas, QString& sError);

// Moves into GrupoPreg the question lists lying wholly within pages a to b.
void GuardarListPreg(TMacroQue& m, int nPagIni, int nPagFin);
// Takes the template pages out of the study, with their fields, media,
// question lists and item tables, into the macro.
void GuardarPagMacro(TMacroQue& m);
// The macro's pages as clipboard JSON text; fills slIdenti.
QString ObtenIdentif(TMacroQue& m, bool fRestaura);
// "listpreg" of the stored question lists into the "copiado" object.
void ListaPregGuardarJSON(const TMacroQue& m, json::object& Nodo);
// One copy of the template per row, right behind page nPagIni; the number of
// pages produced. A row text that does not parse pastes nothing (0).
int EjecutaMacro(TMacroQue& m, int nPagIni, const TListaPropia<TIdentifMac>& ilValIdenti, int& nGenPagUlt, int nIdEjec);
// Pastes a "copiado" document of pages; false, after a message, for a text
// that is not JSON.
bool PegarJson(TMacroQue& m, const QString& sJson);
void ComprobarGeneradores(const TMacroQue& m, int nPag);
// Nothing for a macro that has not run.
void RestauraMacro(TMacroQue& m);
void BorrarEjeMacro(TMacroQue& m);
void BorrarVarsdePag(TMacroQue& m, int nPag);
