#include "dialogs/wizards/RegistroAsistentes.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRSelVar.h"
// Component grids and page operations.
#include "dialogs/wizards/RegistroPaginas.h"

void RegistrarDialogosAsistentes()
{
    // "slNombres" and "ilTipos" in; "sSeleccion" out.
    RegistrarDialogo(QStringLiteral("TFormSelVar"), [](QWidget* padre, QVariantMap& p) {
        TFormSelVar f(padre);
        const QStringList sl = p.value(QStringLiteral("slNombres")).toStringList();
        const QVariantList tipos = p.value(QStringLiteral("ilTipos")).toList();
        for (int i = 0; i < sl.size(); ++i) f.Anadir(sl[i], tipos.value(i).toInt());
        const int r = EjecutarModal(&f);
        if (r == QDialog::Accepted) p[QStringLiteral("sSeleccion")] = f.Seleccion();
        return r;
    });

    // Component grids and page operations.
    RegistrarDialogosPaginas();
}
