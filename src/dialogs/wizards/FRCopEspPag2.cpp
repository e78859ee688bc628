/*
 * Edits the special values in the shared macro grid and closes only when each row names a known
 * macro and page. Aceptar first saves the open edit, then drops the spare row, sorts and checks.
 * The opener has to fill both name lists beforehand, or rows are refused.
 */
#include "dialogs/wizards/FRCopEspPag2.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"

TFormCopEspPag2::TFormCopEspPag2(QWidget* AOwner)
    : TFormGridMacros(AOwner, "FormCopEspPag2", Tr("Asignar valores especiales"), 10)
{
}

int TFormCopEspPag2::CompararCeldas(const QString& a, const QString& b)
{
    bool fa = false, fb = false;
    const qlonglong na = a.toLongLong(&fa), nb = b.toLongLong(&fb);
    // As numbers, copy 9 sorts before copy 10; as text it would come after.
    if (fa && fb) return na < nb ? -1 : na > nb ? 1 : 0;
    return TCeldasGrid::CompararTexto(a, b);
}

void TFormCopEspPag2::Ordenar()
{
    TCeldasGrid& c = gridval->Celdas();
    // Exact names keep their rows together: a stable sort from the last key up.
    c.OrdenarFilas(1, gridval->RowCount() - 1, {3}, CompararCeldas);
    c.OrdenarFilas(1, gridval->RowCount() - 1, {1, 2}, [](const QString& a, const QString& b) { return a.compare(b); });
    gridval->Actualizar();
}

bool TFormCopEspPag2::Comprobar()
{
    for (int r = 1; r < gridval->RowCount(); ++r) {
        int nCol = 0;
        QString sMen;
        if (!slNomMacros.contains(gridval->Cells(1, r))) {
            nCol = 1;
            sMen = Tr("Nombre de macro incorrecto ");
        } else if (!slNomPantallas.contains(gridval->Cells(2, r))) {
            nCol = 2;
            sMen = Tr("Nombre de pantalla incorrecto ");
        }
        if (nCol == 0) continue;
        MostrarMensajeAviso(sMen + gridval->Cells(nCol, r), Tr("Comprobar"));
        // Stops at the first bad row and opens the cell at fault, so errors are corrected one at a
        // time.
        AbrirEn(nCol, r);
        return false;
    }
    return true;
}

void TFormCopEspPag2::btnAceptarClick()
{
    EscribePendiente();
    // Has to run before Comprobar(), which would take the spare row's empty macro for a wrong
    // name.
    QuitaFilaVacia({1, 2});
    Ordenar();
    if (Comprobar()) accept();
}
