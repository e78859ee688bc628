#include "remote/RegistroRemoto.h"

#include "common_ui/RegistroDialogos.h"
#include "remote/FRActivLogs.h"
#include "remote/FRConfigConex.h"
#include "remote/FRConfigProxy.h"
#include "remote/FRDescargar.h"
#include "remote/FRSubirFic.h"

void RegistrarDialogosRemotos()
{
    RegistrarDialogo(QStringLiteral("TformConfigConex"), [](QWidget* padre, QVariantMap&) {
        TformConfigConex dlg(padre);
        return EjecutarModal(dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormConfigProxy"), [](QWidget* padre, QVariantMap&) {
        TFormConfigProxy dlg(padre);
        return EjecutarModal(dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormActivLogs"), [](QWidget* padre, QVariantMap&) {
        TFormActivLogs dlg(padre);
        return EjecutarModal(dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormDescargar"), [](QWidget* padre, QVariantMap& par) {
        TFormDescargar dlg(padre);
        dlg.CargarConex(par.value(QStringLiteral("conexiones")).toString());
        return EjecutarModal(dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormSubirFic"), [](QWidget* padre, QVariantMap& par) {
        TFormSubirFic dlg(padre);
        dlg.CargarConex(par.value(QStringLiteral("conexiones")).toString());
        return EjecutarModal(dlg);
    });
}
