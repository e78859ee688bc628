// Stand-ins of the answer-field node and the page's component tree until
// they are built: they write and read nothing.
#include "model/TPagina.h"
#include "model/TVariableQue.h"

void TVariableQue::Guardar(json::object&, int, bool, bool) {}
void TVariableQue::Cargar(const json::object&, bool, bool, bool) {}
void TPagina::GuardarArbolFlujo(json::array&) {}
