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
    // A temporary question carries the background, because the dialog works on a question's extra
    // data. The study gets the values back only on acceptance.
    TPregunta prop(QStringLiteral("prop"), -1);
    TPreguntaExtra& x = prop.CreaExtra();
    // Without an image the extra data keeps its own defaults, whatever size, position or repeat
    // the study holds.
    if (!e->sFondoImagen.isEmpty()) {
        x.sFondoImagen = e->sFondoImagen;
        x.nFondoSize = e->nFondoSize;
        x.nFondoWidth = e->nFondoWidth;
        x.nFondoHeight = e->nFondoHeight;
        x.nFondoPosition = e->nFondoPosition;
        x.nFondoRepeat = e->nFondoRepeat;
    }
    f.Preg = &prop;
    if (EjecutarModal(f) != QDialog::Accepted) return;
    // Written at once: it stays when the properties are cancelled.
    e->sFondoImagen = x.sFondoImagen;
    e->nFondoSize = x.nFondoSize;
    e->nFondoWidth = x.nFondoWidth;
    e->nFondoHeight = x.nFondoHeight;
    e->nFondoPosition = x.nFondoPosition;
    e->nFondoRepeat = x.nFondoRepeat;
    // Set on each acceptance, even if no value changed.
    e->fModificado = true;
}
