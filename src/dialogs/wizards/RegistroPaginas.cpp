#include "dialogs/wizards/RegistroPaginas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRDefComp.h"

void RegistrarDialogosPaginas()
{
    // "nPag" in.
    RegistrarDialogo(QStringLiteral("TFormDefComp"), [](QWidget* padre, QVariantMap& p) {
        TFormDefComp f(padre);
        f.nPag = p.value(QStringLiteral("nPag")).toInt();
        f.FormShow();
        return EjecutarModal(&f);
    });
}
