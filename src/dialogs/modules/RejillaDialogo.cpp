/*
 * Builds the frame of a grid dialog and routes the tool buttons and the grid's own copy and paste
 * requests to the same methods. The constructor makes the widgets; PrepararGrid must follow, since
 * it hands the grid and its parameters to edicion, which the editing methods work through. An open
 * editor can hold text that is not yet in the grid, so copy and paste commit it first through
 * GuardarEdit. OK and help are created here without a handler for their click.
 */
#include "dialogs/modules/RejillaDialogo.h"

#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDialogoRejilla::TDialogoRejilla(QWidget* padre, const QString& sNombre, const QString& sTitulo,
                                 const QString& sNombreGrid, bool fConPegar, bool fConCalc)
    : QDialog(padre)
{
    setObjectName(sNombre);
    setWindowTitle(sTitulo);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    PonerFondoDialogo(this);
    grid = new TAdvStringGrid(this);
    grid->setObjectName(sNombreGrid);
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnBorrar = BotonDialogo(this, "btnBorrar", Tr("Eliminar"));
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"));
    if (fConPegar) btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"));
    if (fConCalc) btnCalc = BotonDialogo(this, "btnCalc", Tr("Calculadora"));
    btnAyuda = BotonDialogo(this, "btnAyuda", Tr("Ayuda"));
    // btnPegar and btnCalc stay null when their flag is false; they are skipped here, and the code
    // below tests them before use.
    for (QPushButton* p : {btnBorrar, btnCopiar, btnPegar, btnCalc, btnAyuda})
        if (p) AnadeBotonesSinFoco(barra, {p});
    barra->addStretch();
    raiz->addLayout(barra);
    raiz->addWidget(grid, 1);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar));
    resize(760, 420);
    edicion = new TEdicionGrid(this);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnBorrar, &QPushButton::clicked, this, &TDialogoRejilla::btnBorrarClick);
    // Copy and paste are virtual, so an override in a derived dialog answers both the button and
    // the grid's keyboard request.
    connect(btnCopiar, &QPushButton::clicked, this, [this] { btnCopiarClick(); });
    if (btnPegar) connect(btnPegar, &QPushButton::clicked, this, [this] { btnPegarClick(); });
    if (btnCalc) {
        // No cell is being edited yet; the hooks set in PrepararGrid switch the button on and off.
        btnCalc->setEnabled(false);
        connect(btnCalc, &QPushButton::clicked, this, &TDialogoRejilla::btnCalcClick);
    }
}

void TDialogoRejilla::PrepararGrid(int nCols, TParamGrid p, int nColCalc)
{
    grid->SetFixedRows(1);
    grid->SetFixedCols(1);
    grid->SetColCount(nCols);
    grid->SetRowCount(2);
    grid->SetColWidths(0, 30);
    grid->SetSeleccionFilas(true);
    if (btnCalc) {
        auto fnAbrir = p.fnAlAbrir;
        // The caller's own hook is wrapped, not replaced. It is asked first, and when it refuses
        // the cell the button keeps its state.
        p.fnAlAbrir = [this, fnAbrir, nColCalc](int c, int r) {
            if (fnAbrir && !fnAbrir(c, r)) return false;
            btnCalc->setEnabled(c == nColCalc);
            return true;
        };
        auto fnGuardar = p.fnAlGuardar;
        p.fnAlGuardar = [this, fnGuardar](int c, int r) {
            btnCalc->setEnabled(false);
            if (fnGuardar) fnGuardar(c, r);
        };
    }
    // Copy and paste requests are connected to the dialog's methods below, so the shortcuts of
    // edicion itself are turned off.
    p.fAtajos = false;
    edicion->AnadirGrid(grid, p, this);
    // A row's number selects it (Shift: the rows up to it), so that it can be deleted or copied.
    connect(grid, &TAdvStringGrid::FijaPulsada, this, [this](int c, int r, Qt::KeyboardModifiers mods) {
        // Just the clicks in the fixed columns count, and a grid without data columns has nothing
        // to select.
        if (c >= grid->FixedCols() || grid->ColCount() <= grid->FixedCols()) return;
        const int r0 = grid->Row();
        // The current row is the anchor: with row 5 current, Shift and a click on row 2 select
        // rows 2 to 5 over the data columns.
        if (mods & Qt::ShiftModifier)
            grid->SetSelection({grid->FixedCols(), std::min(r0, r), grid->ColCount() - 1, std::max(r0, r)});
        else
            grid->SetCelda(std::max(grid->Col(), grid->FixedCols()), r);
    });
    connect(grid, &TAdvStringGrid::CopiarPedido, this, [this] { btnCopiarClick(); });
    if (btnPegar) connect(grid, &TAdvStringGrid::PegarPedido, this, [this] { btnPegarClick(); });
}

void TDialogoRejilla::GuardarEdit()
{
    if (edicion->EditorAbierto()) edicion->SalirEditor();
}

void TDialogoRejilla::btnBorrarClick() { edicion->Eliminar(grid); }

void TDialogoRejilla::btnCopiarClick()
{
    GuardarEdit();
    edicion->Copiar(grid);
}

void TDialogoRejilla::btnPegarClick()
{
    const QString sTexto = FilasConCR(TMisc::LeerTextoPort());
    // Leaves before GuardarEdit, so an open editor stays open when there is nothing to paste.
    if (sTexto.isEmpty()) return;
    GuardarEdit();
    // Row 0 is the header, so a paste starts at row 1 at the earliest.
    const int nFila = std::max(1, grid->Row());
    grid->BeginUpdate();
    const TCeldaGrid nueva = PegarGrid(grid->Celdas(), *edicion->Param(grid), sTexto, nFila);
    grid->EndUpdate();
    grid->SetCelda(nueva.nCol, nueva.nFila);
}

void TDialogoRejilla::btnCalcClick()
{
    QLineEdit* e = edicion->EditTexto(grid);
    // The assistant works on the text being edited, so without an open text editor there is
    // nothing to do.
    if (!e || !edicion->EditorAbierto()) return;
    QVariantMap p{{QStringLiteral("sTexEdi"), e->text()}};
    // The text goes in and comes back under the same key; after a Cancel the editor keeps its
    // text.
    if (AbrirDialogo(QStringLiteral("TformCalLog"), this, p) == QDialog::Accepted)
        PonTextoEnEditor(e, p.value(QStringLiteral("sTexEdi")).toString());
    e->setFocus();
}
