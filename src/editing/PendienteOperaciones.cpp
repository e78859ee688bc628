/*
 * Both functions ignore their arguments and leave the execution order untouched.
 */
#include "editing/PendienteOperaciones.h"

void BorraPaginaEjeMacros(int) {}
void MuevePaginaEjeMacros(int, int) {}
