// Stand-ins of the code, logic and text-reference blocks of the answer-field
// node until they are built: they write and read nothing.
#include "model/BloquesVariable.h"

void GuardarBloquesCodigos(TVariableQue&, json::object&, bool, bool) {}
void GuardarBloquesLogica(TVariableQue&, json::object&, bool) {}
void GuardarReferenciasTextosVar(TVariableQue&, json::object&, bool) {}
void CargarClavesVisualCodigos(TVariableQue&, const json::object&) {}
void CargarReferenciasTextosVar(TVariableQue&, const json::object&, bool) {}
void CargarBloquesCodigos(TVariableQue&, const json::object&, bool, bool) {}
void CargarBloquesLogica(TVariableQue&, const json::object&, bool) {}
