#include "remote/RegistroRemoto.h"

#include "common_ui/RegistroDialogos.h"
#include "remote/FRActivLogs.h"
#include "remote/FRConfigConex.h"
#include "remote/FRConfigProxy.h"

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
}
