/*
 * Binds four class names to functions that open the dialog modally and hand back its result code.
 * Two of them look at fCambiado once the dialog has closed and turn a Cancel into Accepted when it
 * is set.
 */
#include "dialogs/modules/RegistroListasEstudio.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRFiltrosEntrevistas.h"
#include "dialogs/modules/FrConValidacion.h"
#include "dialogs/modules/FRGrupCodificacion.h"
#include "dialogs/modules/FRGrupListPreg.h"

void RegistrarDialogosListasEstudio()
{
    RegistrarDialogo(QStringLiteral("TFormGrupListPreg"), [](QWidget* padre, QVariantMap& p) {
        // Without "nGrp" in the map the default -1 is used; a value that cannot be read as a
        // number gives 0, not -1.
        TFormGrupListPreg f(padre, p.value(QStringLiteral("nGrp"), -1).toInt());
        const int r = EjecutarModal(&f);
        return f.fCambiado ? int(QDialog::Accepted) : r;
    });
    RegistrarDialogo(QStringLiteral("TFormGrupCodificacion"), [](QWidget* padre, QVariantMap&) {
        TFormGrupCodificacion f(padre);
        const int r = EjecutarModal(&f);
        return f.fCambiado ? int(QDialog::Accepted) : r;
    });
    RegistrarDialogo(QStringLiteral("TFormFiltrosEntrevistas"), [](QWidget* padre, QVariantMap&) {
        TFormFiltrosEntrevistas f(padre);
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormConValidacion"), [](QWidget* padre, QVariantMap&) {
        return TFormConValidacion::Create(padre);
    });
}
