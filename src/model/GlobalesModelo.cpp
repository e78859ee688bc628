#include "GlobalesModelo.h"

TEstadoModelo gModelo;

void ReiniciarEstadoModelo() { gModelo = TEstadoModelo{}; }
