/*
 * Edits the orientation of the study's pages as text in one grid and turns the text back into
 * numbers on acceptance. CargarOrientaciones fills the cells from the pages, TEdicionGrid edits
 * them under the settings of ParamRejillaOrientacion, and AplicarOrientaciones writes them back.
 * The cells are the only working copy, so the pages stay unchanged until btnAceptarClick. Each row
 * finds its page by the number in its hidden column, not by the name shown.
 */
#include "dialogs/bulk/FRHerrPaginas.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "dialogs/bulk/BarraHerramientas.h"
#include "editing/Paginas.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Lies one past the two columns the grid is created with (0 and 1), so the number is stored
// without being shown.
constexpr int nColOculta = 2;

// The item a cell reads exactly: 0, 1, 2 for -1, 0, 1; -1 for none.
int ItemDe(const QString& s, const QStringList& items) { return int(items.indexOf(s)); }

}   // namespace

QStringList ItemsOrientacion() { return {Tr("Por defecto"), Tr("Horizontal"), Tr("Vertical")}; }

// Row i stands for page i, both counted from 1, with the titles in row 0. A page that can't be
// fetched leaves its row blank, hidden number included, and AplicarOrientaciones then skips that
// row.
void CargarOrientaciones(TCeldasGrid& c)
{
    const int n = NumPaginas();
    c = TCeldasGrid(2, n + 1);
    c.SetFixedCols(1);
    c.SetFixedRows(1);
    c.SetCell(0, 0, Tr("Página "));
    c.SetCell(1, 0, Tr("Orientación"));
    const QStringList items = ItemsOrientacion();
    for (int i = 1; i <= n; ++i) {
        const TPagina* p = DamePagina(i);
        if (!p) continue;
        c.SetCell(0, i, p->sNombre);
        // The value is shifted by one to index the three items: -1 gives item 0 and 1 gives item
        // 2. The range test keeps the index inside the list.
        if (p->nOrientacion >= -1 && p->nOrientacion <= 1) c.SetCell(1, i, items[p->nOrientacion + 1]);
        c.SetCell(nColOculta, i, QString::number(i));
    }
}

void AplicarOrientaciones(const TCeldasGrid& c)
{
    const QStringList items = ItemsOrientacion();
    for (int r = c.FixedRows(); r < c.RowCount(); ++r) {
        bool fOk = false;
        // An empty hidden cell fails the conversion, so fOk tells a row without a page from a real
        // number.
        const int n = c.Cell(nColOculta, r).toInt(&fOk);
        TPagina* p = fOk ? DamePagina(n) : nullptr;
        // "Por defecto" -1, "Horizontal" 0, any other text (empty included) 1.
        const int i = ItemDe(c.Cell(1, r), items);
        if (p) p->nOrientacion = i == 0 ? -1 : i == 1 ? 0 : 1;
    }
    // The study is marked as modified even when no orientation differs from before.
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

TParamGrid ParamRejillaOrientacion()
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 1;
    // The name must match the one the constructor passes to AnadirLista.
    p.editores[1] = TEditorColumna::Lista(QStringLiteral("cbOrien"));
    p.copia.columnas = {0, 1};
    p.pegado.nColInicio = 1;
    p.pegado.nUltimaCol = 1;
    p.pegado.filas = TFilasPegado::Para;
    return p;
}

TFormHerrPaginas::TFormHerrPaginas(QWidget* AOwner) : QDialog(AOwner)
{
    auto* lay = MarcoHerramienta(this, "FormHerrPaginas", Tr("Herramientas sobre páginas"), PageControl1);
    Edicion = new TEdicionGrid(this);
    TabOrientacion = PestanaHerramienta(PageControl1, "TabOrientacion", Tr("Orientación"));
    GridOrien = RejillaPagina(TabOrientacion, "GridOrien");
    CargarOrientaciones(GridOrien->Celdas());
    GridOrien->Actualizar();
    cbOrien = Edicion->AnadirLista(QStringLiteral("cbOrien"), ItemsOrientacion(), TabOrientacion);
    TParamGrid p = ParamRejillaOrientacion();
    // "Por defecto" and "Horizontal" open on their item, any other text on "Vertical".
    p.fnItemLista = [this](int c, int r) {
        const int i = ItemDe(GridOrien->Cells(c, r), ItemsOrientacion());
        return i >= 0 ? i : 2;
    };
    Edicion->AnadirGrid(GridOrien, p, TabOrientacion);

    TBarraHerramientas b;
    lay->addLayout(BarraHerramientas(this, false, b));
    btnCopiar = b.btnCopiar;
    btnPegar = b.btnPegar;
    btnAyuda = b.btnAyuda;
    btnAceptar = b.btnAceptar;
    btnCancelar = b.btnCancelar;
    ACAyuda = new QAction(Tr("Ayuda"), this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(Qt::Key_F1);
    // Window scope lets F1 work whichever control of the dialog has the focus.
    ACAyuda->setShortcutContext(Qt::WindowShortcut);
    addAction(ACAyuda);

    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerrPaginas::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormHerrPaginas::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormHerrPaginas::btnAyudaClick);
    connect(ACAyuda, &QAction::triggered, this, &TFormHerrPaginas::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrPaginas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormHerrPaginas::btnCancelarClick);
    resize(480, 460);
}

TFormHerrPaginas::~TFormHerrPaginas() = default;

void TFormHerrPaginas::FormShow()
{
    CargarOrientaciones(GridOrien->Celdas());
    GridOrien->Actualizar();
    // Without pages there is only the title row, and no cell (1, 1) to go to.
    if (GridOrien->RowCount() > 1) GridOrien->SetCelda(1, 1);
}

void TFormHerrPaginas::btnCopiarClick() { Edicion->Copiar(GridOrien); }

void TFormHerrPaginas::btnPegarClick() { Edicion->Pegar(GridOrien); }

void TFormHerrPaginas::btnAyudaClick() { MostrarAyuda(10074); }

void TFormHerrPaginas::btnAceptarClick()
{
    // Commits the open editor first; otherwise its text would not yet be in the cells read next.
    Edicion->SalirEditor();
    AplicarOrientaciones(GridOrien->Celdas());
    accept();
}

void TFormHerrPaginas::btnCancelarClick() { reject(); }

// Escape and the window's close button also arrive here, so the editor is closed on those ways out
// too.
void TFormHerrPaginas::reject()
{
    Edicion->SalirEditor();
    QDialog::reject();
}
