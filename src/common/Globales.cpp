#include "common/Globales.h"

#include "common/Misc.h"

TEstadoComun gComun;

void PonLogActivo(bool fActivo)
{
    gComun.fLogActivo = fActivo;
    AvisaEstadoCambiado();
}

void AvisaEstadoCambiado()
{
    if (gComun.fnEstadoCambiado) gComun.fnEstadoCambiado();
}

void ReiniciarEstadoComun()
{
    gComun = TEstadoComun{};
    ReiniciarEstadoMisc();
}
