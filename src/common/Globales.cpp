#include "common/Globales.h"

#include "common/Misc.h"

#include <malloc.h>

TEstadoComun gComun;

namespace {
// A study is millions of small blocks. glibc's fast bins keep freed small
// blocks apart and merge them all at the next large request, which made
// freeing a study and the load after it pay twice; without them a freed
// block is merged at once. Set before main, for every program of the project.
const int nSinBinsRapidos = mallopt(M_MXFAST, 0);
}   // namespace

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
