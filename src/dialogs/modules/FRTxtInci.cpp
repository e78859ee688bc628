/*
 * Sets up the shared text form for incidences; 0 means no help topic.
 */
#include "dialogs/modules/FRTxtInci.h"

#include "common/Traduccion.h"

TFormTxtInci::TFormTxtInci(QWidget* parent)
    : TFormTextosIdioma(parent, QStringLiteral("FormTxtInci"), Tr("Idioma de las incidencias"), ListaIncidencias(), 0)
{
}
