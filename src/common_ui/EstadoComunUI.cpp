/*
 * Resets the dialogs' shared state; the window is closed before its pointer is overwritten.
 */
#include "common_ui/EstadoComunUI.h"

#include "common_ui/FRBarPro.h"

TEstadoComunUI gComunUI;

void ReiniciarEstadoComunUI()
{
    TFormBarPro::Cerrar();
    gComunUI = TEstadoComunUI{};
}
