/*
 * Turns the grid's rows into macro definitions to be checked, and closes with OK only when they
 * pass and the user confirms.
 */
#include "dialogs/wizards/FRDefMacros.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "dialogs/wizards/LibreriaMacros.h"

TFormDefMacros::TFormDefMacros(QWidget* AOwner)
    : TFormGridMacros(AOwner, "FormDefMacros", Tr("Asignar valores especiales"), 4)
{
}

bool TFormDefMacros::Comprobar()
{
    QList<TFilaDefMacro> filas;
    for (int r = 1; r < gridval->RowCount(); ++r)
        filas << TFilaDefMacro{gridval->Cells(1, r), gridval->Cells(2, r), gridval->Cells(3, r)};
    int nCol = 1;
    QString sMensaje;
    const int i = CompruebaFilasMacros(filas, nCol, sMensaje);
    if (i < 0) return true;
    MostrarMensajeAviso(sMensaje, Tr("Comprobar"));
    // The list starts at grid row 1, so a fault at index 2 is shown in row 3.
    AbrirEn(nCol, i + 1);
    return false;
}

void TFormDefMacros::btnAceptarClick()
{
    // The pending edit goes in first, so the sort and the check see it. Sorting comes before
    // Comprobar, so the row it opens is still in place.
    EscribePendiente();
    QuitaFilaVacia({1, 2});
    gridval->Celdas().OrdenarFilas(1, gridval->RowCount() - 1, {1});
    gridval->Actualizar();
    if (!Comprobar()) return;
    if (MostrarMensajeSiNo(Tr("Se eliminarán todas las definiciones anteriores de macro y cualquier ejecución") +
                               QStringLiteral("\r") + Tr("¿Desea continuar?"),
                           windowTitle()) == nResSi)
        accept();
}
