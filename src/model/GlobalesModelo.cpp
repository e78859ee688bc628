#include "model/GlobalesModelo.h"

TEstadoModelo gModelo;

void ReiniciarEstadoModelo() { gModelo = TEstadoModelo{}; }
