/*
 * Supplies the title for the shared macro grid and accepts its values without checking them.
 */
#include "dialogs/wizards/FRCopEspPag.h"

#include "common/Traduccion.h"

TFormCopEspPag::TFormCopEspPag(QWidget* AOwner) : TFormGridMacros(AOwner, "FormCopEspPag", Tr("Editar valores"), 10) {}

void TFormCopEspPag::btnAceptarClick()
{
    EscribePendiente();
    accept();
}
