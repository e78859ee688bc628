#pragma once
// The pure parts of a macro run: the identifier scan of the template text
// and the row texts. The run itself is TMacroQue's (TMacros.h).
#include "common/JsonUtil.h"

#include <QStringList>

#include "model/TMacros.h"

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
