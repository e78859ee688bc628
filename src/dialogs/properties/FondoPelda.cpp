// The study's background image of the properties.
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/FRPropsFondo.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"

void TFormPropsPelda::btnFondoClick()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    TFormPropsFondo f(this);
    f.SinEstilo();
    TPregunta prop(QStringLiteral("prop"), -1);
    if (!e->sFondoImagen.isEmpty()) {
        prop.sFondoImagen = e->sFondoImagen;
        prop.nFondoSize = e->nFondoSize;
        prop.nFondoWidth = e->nFondoWidth;
        prop.nFondoHeight = e->nFondoHeight;
        prop.nFondoPosition = e->nFondoPosition;
        prop.nFondoRepeat = e->nFondoRepeat;
    }
    f.Preg = &prop;
    if (EjecutarModal(f) != QDialog::Accepted) return;
    // Written at once: it stays when the properties are cancelled.
    e->sFondoImagen = prop.sFondoImagen;
    e->nFondoSize = prop.nFondoSize;
    e->nFondoWidth = prop.nFondoWidth;
    e->nFondoHeight = prop.nFondoHeight;
    e->nFondoPosition = prop.nFondoPosition;
    e->nFondoRepeat = prop.nFondoRepeat;
    e->fModificado = true;
}
