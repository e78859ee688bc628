/*
 * Edits the study's final actions as grid rows of action and condition, and writes them back as a
 * whole list. Create drives the flow: FormShow copies the study's list into the grid, the dialog
 * runs modally, and only an accepted result passes Filas to ReemplazarAccionesFinales, so a
 * cancelled dialog stores nothing. The OK button accepts only after Comprobar has passed the rows.
 * Conditions are shown with the interface language's operator words and turned into the Spanish
 * ones for checking and storing.
 */
#include "dialogs/modules/FRAccFinales.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/AccionesFinales.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "dialogs/modules/RejillaDialogo.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QPushButton>

TFormAccFinales::TFormAccFinales(QWidget* formPadre)
    : TDialogoRejilla(formPadre, QStringLiteral("FormAccFinales"), Tr("Acciones finales"), QStringLiteral("gridCon"))
{
    TParamGrid p;
    p.editores[1] = TEditorColumna::Texto(4096);
    p.editores[2] = TEditorColumna::Texto(200);
    p.columnasClave = {1};
    p.copia.columnas = {1, 2};
    p.pegado.nUltimaCol = 2;
    p.pegado.filas = TFilasPegado::AlFinal;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("Se van a eliminar las acciones ") + Tr("¿Desea continuar?");
    PrepararGrid(3, p, 2);
    gridCon->SetColWidths(1, 460);
    gridCon->SetMoverFilas(true);
    // The row order is the order stored, so column 0 is renumbered after each move. The last row
    // is the blank entry row and gets no number: with 5 rows, rows 1 to 3 are numbered.
    connect(gridCon, &TAdvStringGrid::FilaMovida, this, [this] {
        for (int r = 1; r < gridCon->RowCount() - 1; ++r) gridCon->SetCells(0, r, QString::number(r));
    });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10219); });
    connect(btnAceptar, &QPushButton::clicked, this, &TFormAccFinales::btnAceptarClick);
}

void TFormAccFinales::FormShow()
{
    gridCon->SetCells(1, 0, Tr("Acción"));
    gridCon->SetCells(2, 0, Tr("Condición de la acción"));
    const TEstudioQue* e = DameEstudio();
    const int n = e ? e->ListAcciones.Count() : 0;
    gridCon->BeginUpdate();
    // One header row, n actions and one blank row for a new entry: 3 actions give 5 rows, with
    // action 0 in row 1.
    gridCon->SetRowCount(n + 2);
    for (int i = 0; i < n; ++i) {
        QString sCond, sAccion;
        DameCondicionAccionFinal(i, sCond);
        DameAccionFinal(i, sAccion);
        gridCon->SetCells(0, i + 1, QString::number(i + 1));
        gridCon->SetCells(1, i + 1, sAccion);
        gridCon->SetCells(2, i + 1, OperadoresDeEs(sCond));
    }
    gridCon->EndUpdate();
    gridCon->SetCelda(1, 1);
}

QList<QStringList> TFormAccFinales::Filas() const
{
    // The last row is included even when blank; ReemplazarAccionesFinales drops it as a row with
    // no action.
    QList<QStringList> filas;
    for (int r = 1; r < gridCon->RowCount(); ++r) filas << QStringList{gridCon->Cells(1, r), gridCon->Cells(2, r)};
    return filas;
}

void TFormAccFinales::SigCelda(int nCols, int nFilas) { edicion->SigCelda(gridCon, nCols, nFilas); }

void TFormAccFinales::btnPegarClick()
{
    // Copied from row 0, header included, so that an index here equals a grid row. After the
    // paste, a row at or past the end of this list is new, and one whose text differs was
    // overwritten.
    QStringList slAntes;
    for (int r = 0; r < gridCon->RowCount(); ++r) slAntes << gridCon->Cells(1, r);
    TDialogoRejilla::btnPegarClick();
    // A pasted action is at most 4096 characters long; a condition is not cut,
    // and neither are the actions the paste left as they were.
    for (int r = 1; r < gridCon->RowCount(); ++r)
        if (gridCon->Cells(1, r).size() > 4096 && (r >= slAntes.size() || gridCon->Cells(1, r) != slAntes[r]))
            gridCon->SetCells(1, r, gridCon->Cells(1, r).left(4096));
}

bool TFormAccFinales::Comprobar()
{
    GuardarEdit();
    for (int r = 1; r < gridCon->RowCount() - 1; ++r) {
        if (!AccionFinalValida(gridCon->Cells(1, r))) {
            MostrarMensajeAviso(Tr("No es una referencia válida"), windowTitle());
            return false;
        }
        const QString sCond = gridCon->Cells(2, r);
        // An empty condition is accepted. Any other is converted first, because the grid holds the
        // interface language's words and the check is made on the Spanish ones.
        if (!sCond.isEmpty() && !EsCondicionValida(OperadoresAEs(sCond))) {
            MostrarMensajeAviso(Tr("Definición de condición incorrecta"), windowTitle());
            gridCon->SetCelda(2, r);
            gridCon->setFocus();
            edicion->AbrirEditor(gridCon);
            return false;
        }
    }
    return true;
}

void TFormAccFinales::btnAceptarClick()
{
    if (Comprobar()) accept();
}

int TFormAccFinales::Create(QWidget* formPadre)
{
    TFormAccFinales f(formPadre);
    f.FormShow();
    const int r = EjecutarModal(f);
    if (r == QDialog::Accepted) ReemplazarAccionesFinales(f.Filas());
    return r;
}

void ReemplazarAccionesFinales(const QList<QStringList>& filas)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The list is emptied and rebuilt in row order, so filas must hold every action that is to be
    // kept; an empty filas leaves the study with none. A row shorter than two texts is harmless,
    // since value() gives an empty string past the end.
    e->ListAcciones.Clear();
    for (const QStringList& f : filas)
        if (!f.value(0).isEmpty()) NuevaAccionFinal(OperadoresAEs(f.value(1)), f.value(0));
    e->fModificado = true;
}
