/*
 * Passes title, list and help topic to the shared form, which does all the work.
 */
#include "dialogs/modules/FRTxtAutoadministradas.h"

#include "common/Traduccion.h"

TFormTxtAutoadministradas::TFormTxtAutoadministradas(QWidget* parent)
    : TFormTextosIdioma(parent, QStringLiteral("FormTxtAutoadministradas"), Tr("Idioma de los textos de la aplicación"), ListaTextosAuto(), 10172)
{
}
