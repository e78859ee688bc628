#include "EstadoComunUI.h"

#include "FRBarPro.h"

TEstadoComunUI gComunUI;

void ReiniciarEstadoComunUI()
{
    TFormBarPro::Cerrar();
    gComunUI = TEstadoComunUI{};
}
