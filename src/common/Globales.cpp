#include "Globales.h"

TEstadoComun gComun;

void ReiniciarEstadoComun() { gComun = TEstadoComun{}; }
