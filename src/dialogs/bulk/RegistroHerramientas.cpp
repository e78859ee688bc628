#include "dialogs/bulk/RegistroHerramientas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/FRHerrGrupPreg.h"
#include "dialogs/bulk/FRHerrPaginas.h"
#include "dialogs/bulk/FRHerrPreg.h"
#include "dialogs/bulk/FRInsCod.h"
#include "dialogs/bulk/FRRotGrupPreg.h"

void RegistrarDialogosHerramientas()
{
    RegistrarDialogo(QStringLiteral("TFormInsCod"), [](QWidget* padre, QVariantMap&) {
        TFormInsCod f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormRotGrupPreg"), [](QWidget* padre, QVariantMap&) {
        TFormRotGrupPreg f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrPaginas"), [](QWidget* padre, QVariantMap&) {
        TFormHerrPaginas f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrPreg"), [](QWidget* padre, QVariantMap&) {
        TFormHerrPreg f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrGrupPreg"), [](QWidget* padre, QVariantMap&) {
        TFormHerrGrupPreg f(padre);
        f.FormShow();
        return EjecutarModal(f);
    });
}
