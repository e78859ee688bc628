#pragma once
// An answer field's node read with simdjson On-Demand, as the study reader
// reads it from a parsed document.
#include "persistence/LecturaDemanda.h"

class TVariableQue;

// A new field read from its node in one pass and appended to the variable
// registry, exactly as CargaVariableRegistrada reads it from the document:
// the same field, integer warnings in the same order, the same error lines.
// EErrorDemanda when v is not an object or its text is not valid JSON.
TVariableQue* CargaVariableDemanda(demanda::value& v, bool fComprobar);
