#include "io/RegistroTablas.h"

#include "common_ui/RegistroDialogos.h"
#include "io/EstadoIO.h"
#include "io/FREnlazTabVar.h"
#include "io/FRGesTaules.h"
#include "io/FRArbolJerar.h"
#include "io/FRGesTaulesJerar.h"
#include "io/FrHerrArboles.h"
#include "io/FRImpJerarquica.h"
#include "io/FRImpTaules.h"

void RegistrarDialogosTablas()
{
    ReiniciarEstadoIO();
    // "sTabla": the table shown first (empty: the first one).
    RegistrarDialogo(QStringLiteral("TFormGesTaules"), [](QWidget* padre, QVariantMap& m) {
        TFormGesTaules dlg(m.value(QStringLiteral("sTabla")).toString(), padre);
        return EjecutarModal(&dlg);
    });
    // "fTipoJerar" in (hierarchy mode); "sNomTabla" out, the name last given,
    // and "fImportada", whether a table was added under it.
    RegistrarDialogo(QStringLiteral("TFormImpTaules"), [](QWidget* padre, QVariantMap& m) {
        TFormImpTaules dlg(padre, m.value(QStringLiteral("fTipoJerar")).toBool());
        const int r = EjecutarModal(&dlg);
        m[QStringLiteral("sNomTabla")] = dlg.sNomTabla;
        m[QStringLiteral("fImportada")] = dlg.fImportada;
        return r;
    });
    // "nTabla" (its position in the manager's list) and "sTabla".
    RegistrarDialogo(QStringLiteral("TFormEnlazTabVar"), [](QWidget* padre, QVariantMap& m) {
        TFormEnlazTabVar dlg(padre, m.value(QStringLiteral("nTabla")).toInt(), m.value(QStringLiteral("sTabla")).toString());
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormGesTaulesJerar"), [](QWidget* padre, QVariantMap& m) {
        TFormGesTaulesJerar dlg(m.value(QStringLiteral("sTabla")).toString(), padre);
        return EjecutarModal(&dlg);
    });
    // "sNomTabla": the flat table to build from.
    RegistrarDialogo(QStringLiteral("TFormImpJerarquica"), [](QWidget* padre, QVariantMap& m) {
        TFormImpJerarquica dlg(padre);
        dlg.sNomTabla = m.value(QStringLiteral("sNomTabla")).toString();
        dlg.CargarCampos();
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormHerrArboles"), [](QWidget* padre, QVariantMap&) {
        TFormHerrArboles dlg(padre);
        return EjecutarModal(&dlg);
    });
    // "fNuevo": a new tree started at once; "Imagenes": the answer-type icons.
    RegistrarDialogo(QStringLiteral("TFormArbolJerar"), [](QWidget* padre, QVariantMap& m) {
        std::vector<QPixmap> imagenes;
        for (const QVariant& v : m.value(QStringLiteral("Imagenes")).toList()) imagenes.push_back(v.value<QPixmap>());
        TFormArbolJerar dlg(padre, imagenes);
        dlg.fNuevo = m.value(QStringLiteral("fNuevo")).toBool();
        dlg.FormShow();
        return EjecutarModal(&dlg);
    });
}
