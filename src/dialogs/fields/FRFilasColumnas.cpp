/*
 * Edits pairs of a number of codes and a number of rows or columns in a grid. The constructor
 * copies the given list into the grid and leaves the list as it was; LeerPosiciones builds a new
 * list from the cells. ComprobarDatos should pass before that, because LeerPosiciones converts the
 * text without checking it. Both skip rows whose two cells are empty.
 */
#include "dialogs/fields/FRFilasColumnas.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/fields/OpcionesCampo.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormFilasColumnas::TFormFilasColumnas(QWidget* formPadre, const TListaPropia<TPosCodigos>& ilTemp)
    : QDialog(formPadre)
{
    setObjectName(QStringLiteral("FormFilasColumnas"));
    setWindowTitle(Tr("Filas o columnas por nº de códigos"));
    PonerFondoDialogo(this);
    auto* raiz = new QVBoxLayout(this);
    grid = new TAdvStringGrid(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->SetColCount(3);
    grid->SetRowCount(2);
    grid->SetFixedCols(1);
    grid->SetFixedRows(1);
    grid->SetCells(1, 0, Tr("Nº códigos"));
    grid->SetColWidths(0, 30);
    grid->SetColWidths(1, 120);
    grid->SetColWidths(2, 120);
    raiz->addWidget(grid);
    auto* abajo = new QHBoxLayout;
    btnEliminar = new QPushButton(Tr("Eliminar"), this);
    btnEliminar->setObjectName(QStringLiteral("btnEliminar"));
    btnAyuda = new QPushButton(QStringLiteral("?"), this);
    btnAyuda->setObjectName(QStringLiteral("btnAyuda"));
    btnAceptar = new QPushButton(Tr("&Aceptar"), this);
    btnAceptar->setObjectName(QStringLiteral("btnAceptar"));
    btnCancelar = new QPushButton(Tr("&Cancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    // Keeps Enter from pressing one of these buttons while the grid is being edited.
    for (QPushButton* b : {btnEliminar, btnAyuda, btnAceptar, btnCancelar}) b->setAutoDefault(false);
    abajo->addWidget(btnEliminar);
    abajo->addStretch();
    abajo->addWidget(btnAyuda);
    abajo->addWidget(btnAceptar);
    abajo->addWidget(btnCancelar);
    raiz->addLayout(abajo);

    // Row 0 is the header, so the data starts at row 1 and the row number doubles as the text of
    // column 0.
    int r = 1;
    for (const auto& p : ilTemp) {
        grid->SetRowCount(r + 1);
        grid->SetCells(0, r, QString::number(r));
        grid->SetCells(1, r, p->nCodigos);
        grid->SetCells(2, r, QString::number(p->nFilasCol));
        ++r;
    }
    // Leaves one blank row for a new entry. Two positions fill rows 1 and 2, r ends at 3 and the
    // grid gets 4 rows; an empty list still gives row 1 to type in.
    grid->SetRowCount(r + 1);
    grid->SetCelda(1, 1);

    edicion = new TEdicionGrid(this);
    TParamGrid p;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    p.editores[1] = TEditorColumna::Texto(200);
    p.editores[2] = TEditorColumna::Texto(200);
    p.columnasClave = {2};
    p.columnasQuePrueban = {2};
    p.fEnterAbre = false;
    p.fAtajos = false;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    edicion->AnadirGrid(grid, p, this);

    connect(btnEliminar, &QPushButton::clicked, this, &TFormFilasColumnas::btnEliminarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormFilasColumnas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormFilasColumnas::btnEliminarClick() { edicion->Eliminar(grid); }

bool TFormFilasColumnas::ComprobarDatos()
{
    // Leaves the open editor first, since the checks below read the grid's cells and not the
    // editor.
    edicion->SalirEditor();
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString sCod = grid->Cells(1, r), sNum = grid->Cells(2, r);
        // Only a row blank in both columns is ignored, which covers the spare last row. A
        // half-filled row goes on to the check.
        if (sCod.isEmpty() && sNum.isEmpty()) continue;
        const TFallaPosicion f = CompruebaFilaPosicion(sCod, sNum);
        // nColumna is both the verdict and the target: 0 means the row passes, another value is
        // the column where the cursor is put.
        if (f.nColumna == 0) continue;
        MostrarMensajeAviso(f.sAviso, windowTitle());
        grid->SetCelda(f.nColumna, r);
        edicion->AbrirEditor(grid);
        return false;
    }
    return true;
}

void TFormFilasColumnas::btnAceptarClick()
{
    if (ComprobarDatos()) accept();
}

void TFormFilasColumnas::LeerPosiciones(TListaPropia<TPosCodigos>& il) const
{
    // The rows replace whatever the list held. It may be the same list the constructor was given,
    // as the grid holds its own text.
    il.Clear();
    for (int r = 1; r < grid->RowCount(); ++r) {
        const QString sCod = grid->Cells(1, r), sNum = grid->Cells(2, r);
        if (sCod.isEmpty() && sNum.isEmpty()) continue;
        auto p = std::make_unique<TPosCodigos>();
        p->nCodigos = sCod;
        // toInt gives 0 for text that isn't a number, so this relies on ComprobarDatos having
        // passed.
        p->nFilasCol = sNum.toInt();
        il.Add(std::move(p));
    }
}
