#pragma once
// Change of an answer field's type.
#include "model/Tipos.h"

class TVariableQue;

// Replaces v by a new field of type t that takes over its name, registry
// number, places in the questions, properties and logic; what no longer fits
// the new type is dropped. v is freed: callers fetch the field again by
// number or name.
void CambiaTipoVariable(TVariableQue* v, TTipoVar t);
