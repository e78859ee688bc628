// Stand-in of the page's component tree until it is built: it writes nothing.
#include "model/TPagina.h"

void TPagina::GuardarArbolFlujo(json::array&) {}
