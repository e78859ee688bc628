/*
 * Registers an opener that copies the caller's flag into the form before running it modally and
 * writes the answer back only after a save.
 */
#include "languages/DialogosIdiomas.h"

#include "common_ui/RegistroDialogos.h"
#include "languages/FRValPref.h"

void RegistrarDialogosIdiomas()
{
    RegistrarDialogo(QStringLiteral("TFormValPref"), [](QWidget* padre, QVariantMap& p) {
        TFormValPref f(padre);
        f.fGrupoImportacion = p.value(QStringLiteral("fGrupoImportacion")).toBool();
        const int r = EjecutarModal(&f);
        if (f.fGuardado) p[QStringLiteral("fOrdenarVariables")] = f.fOrdenarGuardado;
        return r;
    });
}
