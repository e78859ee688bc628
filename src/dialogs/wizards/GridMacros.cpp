/*
 * Builds the common window of the macro grid dialogs and passes cell editing, deletion, copy and
 * paste on to one TEdicionGrid. Buttons and the grid's own copy and paste signals end in the same
 * handlers, which prepare the current cell or tidy up around the call to edicion. Cell notes live
 * in a map and reach the user through an event filter on the grid's viewport. A derived form
 * supplies btnAceptarClick and has EscribePendiente and QuitaFilaVacia to settle the grid before
 * reading it.
 */
#include "dialogs/wizards/GridMacros.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
constexpr int nTopeColumnas = 1024;   // editors for every column a grid may reach
}

// tecla is a reference into edicion, and members are initialised in declaration order, so edicion
// must stay declared before tecla in the class.
TFormGridMacros::TFormGridMacros(QWidget* AOwner, const char* sNombre, const QString& sCaption, int nColumnas)
    : QDialog(AOwner), edicion(new TEdicionGrid(this)), tecla(edicion->tecla)
{
    setObjectName(QString::fromLatin1(sNombre));
    setWindowTitle(sCaption);
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(640, 360);

    auto* raiz = new QVBoxLayout(this);
    gridval = new TAdvStringGrid(this);
    gridval->setObjectName(QStringLiteral("gridval"));
    raiz->addWidget(gridval, 1);
    auto* fila = new QHBoxLayout;
    btnBorrar = BotonDialogo(this, "btnBorrar", Tr("Eliminar"), Tr("Eliminar"));
    btnCopiar = BotonDialogo(this, "btnCopiar", Tr("Copiar"), Tr("Copiar"));
    btnPegar = BotonDialogo(this, "btnPegar", Tr("Pegar"), Tr("Pegar"));
    AnadeBotonesSinFoco(fila, {btnBorrar, btnCopiar, btnPegar});
    auto* abajo = FilaAceptarCancelar(this, btnAceptar, btnCancelar, &btnAyuda);
    btnAyuda->setToolTip(Tr("Ayuda"));
    fila->addLayout(abajo, 1);
    raiz->addLayout(fila);

    TParamGrid& p = param;
    p.tipo = TTipoGrid::Lista;
    p.F = 1;
    // Column 0 is the fixed column and gets no editor; the loop covers 1 to 1023 whatever
    // nColumnas is.
    for (int c = 1; c < nTopeColumnas; ++c) p.editores[c] = TEditorColumna::Texto();
    p.columnasClave = {1};
    p.copia.fRectangulo = true;
    p.pegado.filas = TFilasPegado::AlFinal;
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    p.borrado.sConfirmacion = Tr("Se van a eliminar los parámetros seleccionados ") + Tr("¿Desea continuar?");
    // Ctrl+C and Ctrl+V run the dialog's own Copy and Paste.
    p.fAtajos = false;

    gridval->SetFixedRows(1);
    gridval->SetFixedCols(1);
    gridval->SetColCount(nColumnas);
    // One title row plus one empty row to type in.
    gridval->SetRowCount(2);
    gridval->SetDefaultColWidth(70);
    gridval->SetColumnasRedimensionables(true);
    gridval->SetFilasRedimensionables(true);
    gridval->SetMoverFilas(true);
    edicion->AnadirGrid(gridval, p, this);
    // The editor is asked for by grid, so this comes after AnadirGrid has registered it.
    edit = edicion->EditTexto(gridval);
    edit->setObjectName(QStringLiteral("edit"));
    // Qt delivers tooltip events of a scrolling view to its viewport, so a filter on gridval
    // itself would miss them.
    gridval->viewport()->installEventFilter(this);

    connect(gridval, &TAdvStringGrid::CopiarPedido, this, &TFormGridMacros::btnCopiarClick);
    connect(gridval, &TAdvStringGrid::PegarPedido, this, &TFormGridMacros::btnPegarClick);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormGridMacros::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormGridMacros::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormGridMacros::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormGridMacros::btnAyudaClick);
    // btnAceptarClick is pure virtual here; the lambda calls it at click time, when the derived
    // form is fully built.
    connect(btnAceptar, &QPushButton::clicked, this, [this] { btnAceptarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, &TFormGridMacros::btnAyudaClick);
}

void TFormGridMacros::gridvalDblClick() { edicion->AbrirEditor(gridval); }

void TFormGridMacros::GuardarEdit() { edicion->Guardar(gridval); }

void TFormGridMacros::SigCelda(int nCol, int nFil) { edicion->SigCelda(gridval, nCol, nFil); }

void TFormGridMacros::AbrirEn(int c, int r)
{
    // AbrirEditor receives no cell, so the current one has to be set first.
    gridval->SetCelda(c, r);
    gridval->setFocus();
    edicion->AbrirEditor(gridval);
}

void TFormGridMacros::btnBorrarClick() { edicion->Eliminar(gridval); }

void TFormGridMacros::btnCopiarClick()
{
    edicion->Copiar(gridval);
    // A cell that held one blank is left empty, as the copy wrote it.
    const TRectGrid s = gridval->Selection();
    // The limits keep the title row and fixed column out and stop at the grid's edge: a selection
    // of rows 0 to 3 in a grid of 3 rows visits rows 1 and 2.
    for (int r = std::max(s.Top, 1); r <= std::min(s.Bottom, gridval->RowCount() - 1); ++r)
        for (int c = std::max(s.Left, 1); c <= std::min(s.Right, gridval->ColCount() - 1); ++c)
            if (gridval->Cells(c, r) == QLatin1String(" ")) gridval->SetCells(c, r, QString());
}

void TFormGridMacros::btnPegarClick()
{
    // With no text to paste the current cell stays where it is.
    if (TMisc::LeerTextoPort().isEmpty()) return;
    // Pasting starts at the first data column of the current row, so from column 3, row 4 it
    // begins at column 1, row 4.
    gridval->SetCelda(1, std::max(1, gridval->Row()));
    edicion->Pegar(gridval);
}

void TFormGridMacros::btnAyudaClick() { MostrarAyuda(10204); }

// A second note on the same cell replaces the first; an empty one shows no hint.
void TFormGridMacros::PonComentario(int c, int r, const QString& s) { comentarios[{c, r}] = s; }

QString TFormGridMacros::Comentario(int c, int r) const
{
    // find is used because operator[] would add an entry for each cell asked about, and cannot be
    // called on a const map.
    const auto it = comentarios.find({c, r});
    return it == comentarios.end() ? QString() : it->second;
}

bool TFormGridMacros::eventFilter(QObject* o, QEvent* e)
{
    if (o == gridval->viewport() && e->type() == QEvent::ToolTip) {
        auto* h = static_cast<QHelpEvent*>(e);
        // The event position is relative to the viewport, which is what indexAt expects.
        const QModelIndex i = gridval->indexAt(h->pos());
        const QString s = i.isValid() ? Comentario(i.column(), i.row()) : QString();
        if (s.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), s, gridval->viewport());
        // Returning true ends the event here, also when there is no note and the hint was just
        // hidden.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormGridMacros::QuitaFilaVacia(std::initializer_list<int> columnas)
{
    const int r = gridval->RowCount() - 1;
    // The title row is never removed. With 2 rows r is 1, and an empty row 1 leaves the title row
    // alone.
    if (r < 1) return;
    for (int c : columnas)
        if (!gridval->Cells(c, r).isEmpty()) return;
    gridval->SetRowCount(r);
}

void TFormGridMacros::EscribePendiente()
{
    if (edicion->EditorAbierto()) {
        // The text is written before the editor closes. Call this ahead of QuitaFilaVacia, which
        // judges the row by its cells and not by what is still in the editor.
        GuardarEdit();
        edicion->SalirEditor();
    }
}
