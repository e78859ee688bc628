#include "TSonido.h"

TSonido::TSonido(TPregunta*) {}
