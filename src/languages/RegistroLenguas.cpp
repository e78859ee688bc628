/*
 * Registers an opener for each of three dialogs under its class name; an opener builds the dialog
 * on the stack with the given parent and returns what EjecutarModal gives, leaving the parameter
 * map unused.
 */
#include "languages/RegistroLenguas.h"

#include "common_ui/RegistroDialogos.h"
#include "languages/FRAcercaDe.h"
#include "languages/FRIdiomas.h"
#include "languages/FRTraduccion.h"

void RegistrarDialogosLenguas()
{
    RegistrarDialogo(QStringLiteral("TFormIdiomas"), [](QWidget* padre, QVariantMap&) {
        TFormIdiomas dlg(padre);
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormTraduccion"), [](QWidget* padre, QVariantMap&) {
        TFormTraduccion dlg(padre);
        return EjecutarModal(&dlg);
    });
    RegistrarDialogo(QStringLiteral("TFormAcercaDe"), [](QWidget* padre, QVariantMap&) {
        TFormAcercaDe dlg(padre);
        return EjecutarModal(&dlg);
    });
}
