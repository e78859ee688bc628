#include "dialogs/bulk/RegistroHerramientas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/FRInsCod.h"

void RegistrarDialogosHerramientas()
{
    RegistrarDialogo(QStringLiteral("TFormInsCod"), [](QWidget* padre, QVariantMap&) {
        TFormInsCod f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
}
