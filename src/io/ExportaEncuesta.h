#pragma once
// The structure of the current study as a JSON survey document.
#include "common/JsonUtil.h"
#include "model/Tipos.h"

#include <QString>

struct TOpcionesExportaJson {
    bool fInfo = true;        // "Info estudio": the member "survey"
    bool fTextoAuxiliar = false;   // question text from the grid texts at position 1, else the extra text
    bool fControles = true;   // "validation"
    bool fSaltos = true;      // "flow"
    bool fFiltros = true;     // the question's "filter"
};

// "single", "multiple", "numeric", "open", "date", "time"; empty otherwise.
QString DameTipoJson(TTipoVar Tipo);
// The operator (<=, >=, <>, <, >, =) and the trimmed value after it; both
// empty when the condition holds none.
void SepararCondicion(const QString& sCondicion, QString& sOperador, QString& sValor);
// The document of the current study; false, with the reason in sError, when
// a bound is not an integer.
bool DocumentoEncuesta(const TOpcionesExportaJson& op, json::object& doc, QString* sError = nullptr);
// The document written whole to sFichero as pure ASCII; false with the reason.
bool GuardarJSon(const QString& sFichero, const TOpcionesExportaJson& op, QString* sError = nullptr);
