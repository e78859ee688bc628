/*
 * Registers functions that open the page dialogs by class name and exchange values with the caller
 * through a QVariantMap. Each one builds its dialog on the stack, sets the input fields, calls
 * FormShow and then runs it modally.
 */
#include "dialogs/wizards/RegistroPaginas.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRCopPag.h"
#include "dialogs/wizards/FRDefComp.h"
#include "dialogs/wizards/FRDefComp2.h"
#include "dialogs/wizards/FRElimPag.h"
#include "dialogs/wizards/FRMovPag.h"

void RegistrarDialogosPaginas()
{
    // "nPag" in.
    RegistrarDialogo(QStringLiteral("TFormDefComp"), [](QWidget* padre, QVariantMap& p) {
        TFormDefComp f(padre);
        // Set before FormShow, so that the value is in place when it runs; a missing key gives 0.
        f.nPag = p.value(QStringLiteral("nPag")).toInt();
        f.FormShow();
        return EjecutarModal(&f);
    });
    // "nPag" in (not used by the dialog).
    RegistrarDialogo(QStringLiteral("TFormDefComp2"), [](QWidget* padre, QVariantMap& p) {
        TFormDefComp2 f(padre);
        f.nPag = p.value(QStringLiteral("nPag")).toInt();
        f.FormShow();
        return EjecutarModal(&f);
    });
    RegistrarDialogo(QStringLiteral("TFormMovPag"), [](QWidget* padre, QVariantMap&) {
        TFormMovPag f(padre);
        f.FormShow();
        return EjecutarModal(&f);
    });
    // "nPag" in and out: the design view's page.
    RegistrarDialogo(QStringLiteral("TFormElimPag"), [](QWidget* padre, QVariantMap& p) {
        TFormElimPag f(padre);
        // Without "nPag" the design view is taken to be on page 1.
        f.nPagDiseno = p.value(QStringLiteral("nPag"), 1).toInt();
        f.FormShow();
        const int r = EjecutarModal(&f);
        // Written back whatever the result, cancel included, and before f is destroyed.
        p[QStringLiteral("nPag")] = f.nPagDiseno;
        return r;
    });
    // "fGuardarJSon" in (the main window's "Guardar JSon"); "fEstilos" out.
    RegistrarDialogo(QStringLiteral("TFormCopPag"), [](QWidget* padre, QVariantMap& p) {
        TFormCopPag f(padre);
        // A missing key reads as false.
        f.fGuardarJSon = p.value(QStringLiteral("fGuardarJSon")).toBool();
        f.FormShow();
        const int r = EjecutarModal(&f);
        p[QStringLiteral("fEstilos")] = f.fEstilos;
        return r;
    });
}
