#include "languages/RegistroLenguas.h"

#include "common_ui/RegistroDialogos.h"
#include "languages/FRIdiomas.h"

void RegistrarDialogosLenguas()
{
    RegistrarDialogo(QStringLiteral("TFormIdiomas"), [](QWidget* padre, QVariantMap&) {
        TFormIdiomas dlg(padre);
        return EjecutarModal(&dlg);
    });
}
