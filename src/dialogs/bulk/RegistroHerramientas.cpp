/*
 * Registers the eight bulk editing dialogs with the common dialog registry, so that one can be
 * opened by its class name without its form being included. RegistrarDialogosHerramientas has to
 * run before the first such opening.
 */
#include "dialogs/bulk/RegistroHerramientas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/FRCambiaImagen.h"
#include "dialogs/bulk/FRCambiaTextos.h"
#include "dialogs/bulk/FRHerrGrupPreg.h"
#include "dialogs/bulk/FRHerrPaginas.h"
#include "dialogs/bulk/FRHerrPreg.h"
#include "dialogs/bulk/FRHerrTabItem.h"
#include "dialogs/bulk/FRInsCod.h"
#include "dialogs/bulk/FRRotGrupPreg.h"

namespace {
// Each tool opens modal after its FormShow, under its class name.
template <typename TForm>
void Registra(const char* sClase)
{
    // The form lives on the stack of the call, so each opening starts with a fresh one; the
    // parameter map is ignored.
    RegistrarDialogo(QString::fromLatin1(sClase), [](QWidget* padre, QVariantMap&) {
        TForm f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
}
}   // namespace

void RegistrarDialogosHerramientas()
{
    Registra<TFormInsCod>("TFormInsCod");
    Registra<TFormRotGrupPreg>("TFormRotGrupPreg");
    Registra<TFormHerrPaginas>("TFormHerrPaginas");
    Registra<TFormHerrPreg>("TFormHerrPreg");
    Registra<TFormHerrGrupPreg>("TFormHerrGrupPreg");
    Registra<TFormCambiaTextos>("TFormCambiaTextos");
    Registra<TFormCambiaImagen>("TFormCambiaImagen");
    Registra<TFormHerrTabItem>("TFormHerrTabItem");
}
