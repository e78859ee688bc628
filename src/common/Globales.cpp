#include "Globales.h"

#include "Misc.h"

TEstadoComun gComun;

void ReiniciarEstadoComun()
{
    gComun = TEstadoComun{};
    ReiniciarEstadoMisc();
}
