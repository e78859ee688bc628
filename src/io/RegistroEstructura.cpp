/*
 * Registers two dialogs under their class names, each with a function that builds the dialog on
 * the stack, runs it modally and returns its result. The structure import also takes its settings
 * from the parameter map before it is shown.
 */
#include "io/RegistroEstructura.h"

#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "io/FRHerraCSV.h"
#include "io/FROpcGuardaJson.h"

#include <QGroupBox>

void RegistrarDialogosEstructura()
{
    // Parameters: "sCaption", "fOcultarCargas" (the four file bars hidden) and
    // "sJson" (a survey document read into the grids before showing).
    RegistrarDialogo(QStringLiteral("TFormHerraCSV"), [](QWidget* padre, QVariantMap& m) {
        TFormHerraCSV dlg(padre);
        if (m.contains(QStringLiteral("sCaption"))) dlg.setWindowTitle(m.value(QStringLiteral("sCaption")).toString());
        // A missing key gives an invalid QVariant, which reads as false, so the bars stay visible
        // by default.
        if (m.value(QStringLiteral("fOcultarCargas")).toBool())
            for (QGroupBox* w : {dlg.gbLoadCampos, dlg.gbLoadCodigos, dlg.gbLoadFiltros, dlg.gbLoadSaltos}) w->hide();
        if (m.contains(QStringLiteral("sJson"))) {
            json::value doc;
            QString sError;
            if (!JsonDeTexto(m.value(QStringLiteral("sJson")).toString(), doc, &sError)) {
                // The title was set above, so the warning carries the caller's caption; the dialog
                // itself is never shown.
                MostrarMensajeAviso(sError, dlg.windowTitle());
                return int(QDialog::Rejected);
            }
            if (!dlg.loadJson(doc)) return int(QDialog::Rejected);
        }
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormOpcGuardaJson"), [](QWidget* padre, QVariantMap&) {
        TFormOpcGuardaJson dlg(padre);
        return EjecutarModal(&dlg);
    });
}
