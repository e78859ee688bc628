/*
 * Registers four dialogs by class name through one template, each built with just its parent and
 * run modally.
 */
#include "io/RegistroIA.h"

#include "common_ui/RegistroDialogos.h"
#include "io/FRIAImport.h"
#include "io/FRIAPetImport.h"
#include "io/FRIAPetPrompt.h"
#include "io/FRIAPrompt.h"

namespace {
template <class D>
void Registrar(const char* sClase)
{
    // The function captures nothing: the dialog type comes from the template argument.
    RegistrarDialogo(QString::fromLatin1(sClase), [](QWidget* padre, QVariantMap&) {
        D dlg(padre);
        return EjecutarModal(&dlg);
    });
}
}   // namespace

void RegistrarDialogosIA()
{
    Registrar<TformIAPetPrompt>("TformIAPetPrompt");
    Registrar<TformIAPetImport>("TformIAPetImport");
    Registrar<TformIAPrompt>("TformIAPrompt");
    Registrar<TformIAImport>("TformIAImport");
}
