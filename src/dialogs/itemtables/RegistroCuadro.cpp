#include "dialogs/itemtables/RegistroCuadro.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/itemtables/FRCuadro.h"

void RegistrarDialogosCuadro()
{
    RegistrarDialogo(QStringLiteral("TFormCuadro"), [](QWidget* padre, QVariantMap& p) {
        TFormCuadro f(padre);
        f.fNuevo = p.value(QStringLiteral("fNuevo"), false).toBool();
        f.nPagina = p.value(QStringLiteral("nPagina"), -1).toInt();
        f.nCuadro = p.value(QStringLiteral("nCuadro"), -1).toInt();
        const int r = EjecutarModal(f);
        p.insert(QStringLiteral("sUltimaVar"), f.sUltimaVar);
        p.insert(QStringLiteral("nPagina"), f.nPagina);
        return r;
    });
}
