/*
 * Shows the variable listing and copies it to the clipboard. The constructor sets up only the
 * grid's behaviour; FormShow has RellenarListado write into the grid's cell store, and both copy
 * methods read that same store through CopiaListado. They differ only in the rows they pass: the
 * selection, or everything below the header.
 */
#include "dialogs/modules/FRVarNRT.h"

#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/modules/ListadoVariables.h"
#include "model/EstudioActual.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TFormVarNRT::TFormVarNRT(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormVarNRT"));
    setWindowTitle(Tr("Listado de variables"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    PonerFondoDialogo(this);
    GridSaltos = new TAdvStringGrid(this);
    GridSaltos->setObjectName(QStringLiteral("GridSaltos"));
    GridSaltos->SetSeleccionFilas(true);
    GridSaltos->SetColumnasRedimensionables(true);
    GridSaltos->SetMoverFilas(true);
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    BtnCopiarTodo = BotonDialogo(this, "BtnCopiarTodo", Tr("Copiar todo"), Tr("Copiar todo"));
    btnAceptar = BotonDialogo(this, "btnAceptar", Tr("&Aceptar"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    AnadeBotonesSinFoco(barra, {btnCopiar, BtnCopiarTodo});
    barra->addStretch();
    raiz->addLayout(barra);
    raiz->addWidget(GridSaltos, 1);
    auto* pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(btnAceptar);
    raiz->addLayout(pie);
    resize(1000, 560);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormVarNRT::btnCopiarClick);
    connect(BtnCopiarTodo, &QPushButton::clicked, this, &TFormVarNRT::BtnCopiarTodoClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormVarNRT::btnAceptarClick);
    // The grid's own copy request does the same as the button.
    connect(GridSaltos, &TAdvStringGrid::CopiarPedido, this, &TFormVarNRT::btnCopiarClick);
}

void TFormVarNRT::FormShow()
{
    GridSaltos->BeginUpdate();
    // The cell store is written directly, not through the grid's SetCells, so Actualizar has to
    // follow for the view to take up the new cells.
    RellenarListado(GridSaltos->Celdas(), gEdicion.nIdiomaEdicion, IdiomaInterfazApp());
    GridSaltos->Actualizar();
    GridSaltos->EndUpdate();
    GridSaltos->SetColWidths(0, 60);
    // With only the header there is no row 1 to put the cursor on.
    if (GridSaltos->RowCount() > 1) GridSaltos->SetCelda(1, 1);
}

void TFormVarNRT::btnCopiarClick()
{
    const TRectGrid sel = GridSaltos->Selection();
    TMisc::EscribirTextoPort(CopiaListado(GridSaltos->Celdas(), sel.Top, sel.Bottom));
}

void TFormVarNRT::BtnCopiarTodoClick()
{
    // Row 0 is the header and is left out: with 40 rows the range is 1 to 39.
    TMisc::EscribirTextoPort(CopiaListado(GridSaltos->Celdas(), 1, GridSaltos->RowCount() - 1));
}

void TFormVarNRT::btnAceptarClick() { accept(); }
