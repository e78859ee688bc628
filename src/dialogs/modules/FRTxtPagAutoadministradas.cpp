/*
 * Sets up the shared text form for special pages and shows their description column as HTML.
 */
#include "dialogs/modules/FRTxtPagAutoadministradas.h"

#include "common/Traduccion.h"
#include "platform/TAdvStringGrid.h"

TFormTxtPagAutoadministradas::TFormTxtPagAutoadministradas(QWidget* parent)
    : TFormTextosIdioma(parent, QStringLiteral("FormTxtPagAutoadministradas"), Tr("Idioma de los textos de las páginas especiales"), ListaPaginasAuto(), 10172)
{
    // Needs the columns the base constructor has made; only column 1 becomes Html.
    for (int c = 0; c < gridInfo->ColCount(); ++c)
        gridInfo->SetTipoColumna(c, gridInfoGetDisplText(c) ? TTipoColumnaGrid::Html : TTipoColumnaGrid::Texto);
    gridInfo->SetHtmlEnFijas(true);   // the page descriptions of the fixed column
}
