/*
 * Sets up the shared text form for observations, without a help topic.
 */
#include "dialogs/modules/FRTxtObs.h"

#include "common/Traduccion.h"

TFormTxtObs::TFormTxtObs(QWidget* parent)
    : TFormTextosIdioma(parent, QStringLiteral("FormTxtObs"), Tr("Idioma de las observaciones"), ListaObservaciones(), 0)
{
}
