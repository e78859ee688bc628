#include "common/Globales.h"

#include "common/Misc.h"

TEstadoComun gComun;

void ReiniciarEstadoComun()
{
    gComun = TEstadoComun{};
    ReiniciarEstadoMisc();
}
