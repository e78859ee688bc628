/*
 * Always answers null, so callers must handle having no activation list.
 */
#include "PendienteModelo.h"

TIntegerList* DameListaActEstudio() { return nullptr; }
