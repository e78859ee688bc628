/*
 * Builds a sound with its declared defaults and makes no use of the question passed in.
 */
#include "model/TSonido.h"

TSonido::TSonido(TPregunta*) {}
