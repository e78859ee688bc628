#pragma once
// The blocks of an answer field's node that TVariableQue::Guardar and
// TVariableQue::Cargar run in their order: codes with their groups, orders,
// references and display keys; logic (jumps, filters, controls, table
// references, default values); text references; widgets.
#include "common/JsonUtil.h"

class TVariableQue;

// Writer, in the node's order; N: json::object or TObjetoTexto.
template <class N> void GuardarBloquesCodigos(TVariableQue& v, N& Nodo, bool fImg, bool fEsMacro);   // with "refcod" and the display keys
template <class N> void GuardarBloquesLogica(TVariableQue& v, N& Nodo, bool fEsMacro);               // "saltos" … "valdefs"
template <class N> void GuardarBloquesWidget(TVariableQue& v, N& Nodo, bool fEsMacro);               // widget and shelf blocks
template <class N> void GuardarReferenciasTextosVar(TVariableQue& v, N& Nodo, bool fEsMacro);        // "reftextosvar", "refcontrolesvar"

// Reader, each at its place in the node's reading order; N: json::object or
// TValorDemanda (a node read On-Demand).
template <class N> void CargarClavesVisualCodigos(TVariableQue& v, const N& Nodo);                     // code display keys
template <class N> void CargarReferenciasTextosVar(TVariableQue& v, const N& Nodo, bool fComprobar);   // "refcontrolesvar", "reftextosvar"
void CargarEscalaSlider(TVariableQue& v, const json::object& Nodo);                                    // slider scale keys
template <class N> void CargarBloquesCodigos(TVariableQue& v, const N& Nodo, bool fCreaImg, bool fComprobar);   // codes, groups, orders, linked codes, "refcod"
// After all fields are read: the linked codes of fields read before the field
// they name.
void EnlazaCodigosPendientes();
template <class N> void CargarBloquesLogica(TVariableQue& v, const N& Nodo, bool fComprobar);
void CargarBloquesWidget(TVariableQue& v, const json::object& Nodo, bool fComprobar);
// A new field read from its node and appended to the variable registry; its
// "gen", when present, becomes nGenerador. The display, widget and slider
// keys are read from visual (the node itself on the document road).
template <class N> TVariableQue* CargaVariableNodo(const N& Nodo, const json::object& visual, bool fComprobar);
