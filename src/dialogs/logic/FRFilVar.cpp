/*
 * Opens TformFilVar through the shared EjecutarListaLogica and hands back its result.
 */
#include "dialogs/logic/FRFilVar.h"

#include "common_ui/RegistroDialogos.h"

int TformFilVar::Create(QWidget* formPadre, const TPropietariosLogica& o)
{
    return EjecutarListaLogica<TformFilVar>(formPadre, o);
}
