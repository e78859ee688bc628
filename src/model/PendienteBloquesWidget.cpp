// Stand-ins of the widget blocks of the answer-field node until they are
// built: they write and read nothing.
#include "model/BloquesVariable.h"

void GuardarBloquesWidget(TVariableQue&, json::object&, bool) {}
void CargarEscalaSlider(TVariableQue&, const json::object&) {}
void CargarBloquesWidget(TVariableQue&, const json::object&, bool) {}
