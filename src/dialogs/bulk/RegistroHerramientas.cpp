#include "dialogs/bulk/RegistroHerramientas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/FRCambiaImagen.h"
#include "dialogs/bulk/FRCambiaTextos.h"
#include "dialogs/bulk/FRHerrTabItem.h"
#include "dialogs/bulk/FRInsCod.h"

void RegistrarDialogosHerramientas()
{
    RegistrarDialogo(QStringLiteral("TFormInsCod"), [](QWidget* padre, QVariantMap&) {
        TFormInsCod f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormCambiaTextos"), [](QWidget* padre, QVariantMap&) {
        TFormCambiaTextos f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormCambiaImagen"), [](QWidget* padre, QVariantMap&) {
        TFormCambiaImagen f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrTabItem"), [](QWidget* padre, QVariantMap&) {
        TFormHerrTabItem f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
}
