#pragma once
// The scripts that hand a study to the simulator page, built without a
// window: the standard and mobile set-up through stored values and the
// variables of the frame "divSimular", the responsive one as one object for
// "divSimularwd".
#include "common/JsonUtil.h"
#include "common/LiteralJS.h"

#include <QList>
#include <QString>

class TEstudioQue;

// The run's fields of the simulator window.
struct TCamposSimul {
    QString sEstilo, sTransiciones, sAjusteEscala, sEstiloConfig;
    int nAjustar = 0, nCentrar = 0;
    bool fVerBarra = false;
    int nResH = -1, nResV = -1;
    QString sJSonSimul;
    // The text of the main window's language box (responsive runs).
    QString sIdiomaVisible;
};

// One script; sMarco empty runs it in the main frame, otherwise in the
// content window of that frame.
struct TScriptSimul {
    QString sMarco;
    QString sScript;
};

// A style sheet as the runtime takes it: line breaks removed, "\\f" and "\f"
// as "@@f@@", double quotes as "@@0@@".
QString LimpiaCSS(const QString& sCss);
// LimpiaCSS made safe inside a double-quoted literal.
QString EscapaCSS(const QString& sCss);

// A kept flow so large that the user is asked "¿Recalcular flujo?" before it
// is dropped: its "flujo" member has 901,000 characters of JSON or more.
bool PreguntarRecalcularFlujo(const json::object& NodoFlujo);

// The standard and mobile set-up, in order. NodoFlujo empty is built afresh
// (and kept); otherwise it is used as it stands. c.sEstiloConfig takes the
// runtime's device name. fRotado is the caller's to clear.
QList<TScriptSimul> ScriptsSimulacion(TEstudioQue& e, TCamposSimul& c, int nPuerto, json::object& NodoFlujo);

// The responsive set-up, in order; the flow is always built afresh.
QList<TScriptSimul> ScriptsSimulacionRWD(TEstudioQue& e, const TCamposSimul& c, int nPuerto);

// The registry in order, system fields included, for the page's register
// numbers: {"sepdec": decimal separator, "vars": [{"n", "nom", "tip"}…]}.
json::object RegistroVarsSimulacion();

// "codcomp" entries written as differences against a stored code ({"dif"…,
// {"igual"…, plain or packed) cannot run without that code: each is compiled again in full from
// its "condiciones" text. An entry that cannot be rebuilt stays, and a line
// naming it goes to the study's slErrores. Only the flow object changes.
void ReconstruyeCodigosSimulacion(json::object& flujo, TEstudioQue& e);
