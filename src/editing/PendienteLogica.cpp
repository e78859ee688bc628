/*
 * Callers link against this empty body; calling it changes nothing.
 */
#include "editing/PendienteLogica.h"

void OrdenarTodo() {}
