/*
 * One global value; resetting it assigns a fresh object with default members.
 */
#include "io/EstadoIO.h"

TEstadoIO gIO;

void ReiniciarEstadoIO() { gIO = TEstadoIO(); }
