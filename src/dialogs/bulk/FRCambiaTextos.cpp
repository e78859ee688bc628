/*
 * Builds a dialog with five tabs, one grid on each, and writes the edited cells back to the
 * study's texts on Accept. The grids are the working copy: FormShow loads them, and the same cells
 * go by pointer to the load, the check and the apply. One TEdicionGrid serves the text boxes of
 * all five grids, so Accept, Cancel and a change of page close the open box first to get its text
 * into the cells. AplicarTextos runs only after the check has passed.
 */
#include "dialogs/bulk/BotonesHerramienta.h"
#include "dialogs/bulk/FRCambiaTextos.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

TFormCambiaTextos::TFormCambiaTextos(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormCambiaTextos"));
    setWindowTitle(Tr("Herramientas sobre textos"));
    PonerFondoDialogo(this);
    Edicion = new TEdicionGrid(this);

    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    lay->addWidget(PageControl1, 1);
    const char* aTabs[] = {"Cambio de textos", "Referencias", "Estilos", "Posiciones", "Ocultar"};
    // p is both the tab index and the index into aTabs, so aTabs needs nPestanasTextos captions in
    // the order of the pt constants. Object names count from 1: page 0 is TabSheet1.
    for (int p = 0; p < nPestanasTextos; ++p) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(4, 4, 4, 4);
        PageControl1->addTab(pagina, Tr(aTabs[p]));
        // The open box is committed while its page still shows it.
        pagina->installEventFilter(this);
    }

    imgeditor = new TPngBitBtn(this);
    imgeditor->setObjectName(QStringLiteral("imgeditor"));
    imgeditor->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imgeditor->setToolTip(Tr("Editor HTML"));
    panestilo = new QPushButton(QStringLiteral("..."), this);
    panestilo->setObjectName(QStringLiteral("panestilo"));
    for (QPushButton* b : {static_cast<QPushButton*>(imgeditor), panestilo}) {
        // A click must not take the focus: the text box stays open.
        b->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default; without this, Enter in a text box could
        // click one.
        b->setAutoDefault(false);
        b->setFixedWidth(22);
        b->hide();
    }

    // The texts tab's own buttons, above its grid.
    QWidget* pagTextos = PageControl1->widget(ptCambio);
    auto* fila = new QHBoxLayout;
    btnasig = new QPushButton(Tr("Asignar seleccion actual"), pagTextos);
    btnasig->setObjectName(QStringLiteral("btnasig"));
    btnvertodo = new QPushButton(Tr("Autoajustar alto de fila"), pagTextos);
    btnvertodo->setObjectName(QStringLiteral("btnvertodo"));
    for (QPushButton* b : {btnasig, btnvertodo}) {
        b->setAutoDefault(false);
        fila->addWidget(b);
    }
    fila->addStretch();
    // Added before NuevaRejilla puts the grid into the same layout, which keeps the row on top.
    static_cast<QVBoxLayout*>(pagTextos->layout())->addLayout(fila);

    GridCambio = NuevaRejilla(ptCambio, "GridCambio", "EditCambio", imgeditor);
    GridCambio->SetTipoColumna(2, TTipoColumnaGrid::Html);
    GridRefer = NuevaRejilla(ptRefer, "GridRefer", "EditRefer", nullptr);
    gridfuentes = NuevaRejilla(ptEstilos, "gridfuentes", "EditFuentes", panestilo);
    GridPosicion = NuevaRejilla(ptPosicion, "GridPosicion", "EditPosicion", nullptr);
    GridOcultas = NuevaRejilla(ptOcultas, "GridOcultas", "EditOcultas", nullptr);
    GridCambio->SetColWidths(0, 36);
    GridCambio->SetColWidths(1, 330);

    auto* abajo = new QHBoxLayout;
    AnadeBotonesEdicion(this, abajo, btnBorrar, btnCopiar, btnPegar, btnAyuda);
    abajo->addStretch();
    AnadeAceptarCancelar(this, abajo, btnAceptar, btnCancelar);
    lay->addLayout(abajo);
    ACAyuda = AccionAyuda(this);

    // Connected after the tabs are in: adding the first tab emits currentChanged, which would run
    // the slot during construction.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormCambiaTextos::PageControl1Change);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormCambiaTextos::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormCambiaTextos::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormCambiaTextos::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormCambiaTextos::ACAyudaExecute);
    connect(ACAyuda, &QAction::triggered, this, &TFormCambiaTextos::ACAyudaExecute);
    connect(btnasig, &QPushButton::clicked, this, &TFormCambiaTextos::btnasigClick);
    connect(btnvertodo, &QPushButton::clicked, this, &TFormCambiaTextos::btnvertodoClick);
    connect(imgeditor, &QPushButton::clicked, this, &TFormCambiaTextos::imgeditorClick);
    connect(panestilo, &QPushButton::clicked, this, &TFormCambiaTextos::panestiloClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormCambiaTextos::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormCambiaTextos::reject);
    // textEdited reports typing only; a setText from code does not fire it.
    connect(EditDe(GridOcultas), &QLineEdit::textEdited, this, &TFormCambiaTextos::EditOcultasChange);

    resize(900, 560);
    FormCreate();
}

TFormCambiaTextos::~TFormCambiaTextos() = default;

// Builds the grid of one tab and registers it with Edicion, so the pages and Edicion must exist
// already. A pCompanero that is not null becomes the companion of column 2's editor. The grid is
// stored in grids at its tab's index, which is how GridActivo finds it.
TAdvStringGrid* TFormCambiaTextos::NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit,
                                                QWidget* pCompanero)
{
    QWidget* pagina = PageControl1->widget(nPestana);
    auto* grid = new TAdvStringGrid(pagina);
    grid->setObjectName(QString::fromLatin1(sNombre));
    grid->SetDefaultRowHeight(21);
    PrepararRejillaTextos(nPestana, grid->Celdas());
    grid->Actualizar();
    pagina->layout()->addWidget(grid);
    TParamGrid p = ParamRejillaTextos(nPestana);
    if (pCompanero) p.editores[2].pCompanero = pCompanero;
    // The styles box opens over its style column only.
    if (nPestana == ptEstilos) p.fnAlAbrir = [](int c, int) { return c == 2; };
    Edicion->AnadirGrid(grid, p, pagina);
    Edicion->EditTexto(grid)->setObjectName(QString::fromLatin1(sEdit));
    grid->installEventFilter(this);
    grids[size_t(nPestana)] = grid;
    return grid;
}

void TFormCambiaTextos::FormCreate()
{
    // The captions are the interface texts already (Tr).
}

// Pointers to the live cells, in tab order: what CargarTextos or the check writes lands in the
// grids themselves, with no copy back.
TRejillasTextos TFormCambiaTextos::Rejillas() const
{
    return {&GridCambio->Celdas(), &GridRefer->Celdas(), &gridfuentes->Celdas(), &GridPosicion->Celdas(),
            &GridOcultas->Celdas()};
}

// Row 0 holds the headers, so a grid with RowCount 1 has nothing to select and is left alone; from
// 2 rows on, column 2 of row 1 becomes current.
void TFormCambiaTextos::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (TAdvStringGrid* g : grids) g->BeginUpdate();
    nIdiomas = CargarTextos(Rejillas(), IdiomaInterfazApp());
    for (TAdvStringGrid* g : grids) g->EndUpdate();
    for (TAdvStringGrid* g : grids)
        if (g->RowCount() > 1) g->SetCelda(2, 1);
    PageControl1->setCurrentIndex(ptCambio);
    QApplication::restoreOverrideCursor();
}

// Null when no tab is current: QTabWidget then gives -1, which must not index grids.
TAdvStringGrid* TFormCambiaTextos::GridActivo() const
{
    const int n = PageControl1->currentIndex();
    return n >= 0 && n < nPestanasTextos ? grids[size_t(n)] : nullptr;
}

QLineEdit* TFormCambiaTextos::EditDe(TAdvStringGrid* grid) const { return Edicion->EditTexto(grid); }

void TFormCambiaTextos::PageControl1Change(int) { Edicion->SalirEditor(); }

void TFormCambiaTextos::EditOcultasChange()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormCambiaTextos::ACAyudaExecute() { MostrarAyuda(10075); }

void TFormCambiaTextos::btnCopiarClick()
{
    if (TAdvStringGrid* g = GridActivo()) Edicion->Copiar(g);
}

// The start column is set anew for each paste because it follows the current cell, but never lies
// left of F. With F at 2, current column 1 pastes from 2 and current column 4 from 4.
void TFormCambiaTextos::btnPegarClick()
{
    TAdvStringGrid* g = GridActivo();
    if (!g) return;
    // The element grids paste from the current cell, the references grid from its column 2.
    if (TParamGrid* p = Edicion->Param(g)) p->pegado.nColInicio = g == GridRefer ? -1 : std::max(p->F, g->Col());
    Edicion->Pegar(g);
}

void TFormCambiaTextos::btnBorrarClick()
{
    TAdvStringGrid* g = GridActivo();
    if (!g) return;
    Edicion->Eliminar(g);
    if (g == GridRefer) {
        RenumerarReferencias(GridRefer->Celdas());
        GridRefer->Actualizar();
    }
}

// Copies column 1 over column 2 in the selected rows, clamped to the data rows: a selection from 0
// to 5 with RowCount 4 gives rows 1 to 3.
void TFormCambiaTextos::btnasigClick()
{
    const TRectGrid sel = GridCambio->Selection();
    for (int r = std::max(1, sel.Top); r <= std::min(sel.Bottom, GridCambio->RowCount() - 1); ++r)
        GridCambio->Celdas().SetCell(2, r, GridCambio->Cells(1, r));
    GridCambio->Actualizar();
    // An open box still holds the old text and would write it over the copy when committed.
    EditDe(GridCambio)->setText(GridCambio->Cells(2, GridCambio->Row()));
}

void TFormCambiaTextos::btnvertodoClick() { GridCambio->AutoSizeRows(); }

// Works on the text in the open box, not on the cell, so it does nothing while the box is closed.
// The result reaches the cell when the editor is left.
void TFormCambiaTextos::imgeditorClick()
{
    QLineEdit* e = EditDe(GridCambio);
    if (!e || !e->isVisible()) return;
    QString s = TextoParaEditorHTML(e->text());
    QString sClase;
    const TCeldasGrid& c = GridCambio->Celdas();
    const int r = GridCambio->Row();
    // The row's address sits in three consecutive columns from chCambio. If it names no text,
    // sClase stays empty.
    if (const TTexto* t = DameTexto(c.Cell(chCambio, r).toInt(), c.Cell(chCambio + 1, r).toInt(),
                                    c.Cell(chCambio + 2, r).toInt()))
        sClase = t->sClase;
    if (EditarHTMLApp(s, sClase)) e->setText(s);
    e->setFocus(Qt::OtherFocusReason);
}

// The map carries values both ways: the row's style goes in as sEstilSel and the choice is read
// from the same key. ListEstilos travels as a raw pointer, so the study must stay alive while the
// dialog is open.
void TFormCambiaTextos::panestiloClick()
{
    QLineEdit* e = EditDe(gridfuentes);
    if (!e || !e->isVisible()) return;
    QVariantMap m{{QStringLiteral("sEstilSel"), gridfuentes->Cells(2, gridfuentes->Row())}};
    if (TEstudioQue* est = DameEstudio())
        m.insert(QStringLiteral("ilLisEstilos"), QVariant::fromValue<void*>(&est->ListEstilos));
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, m) == QDialog::Accepted)
        e->setText(m.value(QStringLiteral("sEstilSel")).toString());
    e->setFocus(Qt::OtherFocusReason);
}

// The :: is needed because the member hides the free function of the same name.
bool TFormCambiaTextos::ComprobarTextos()
{
    const bool f = ::ComprobarTextos(Rejillas(), IdiomaInterfazApp(), windowTitle());
    // The validated expressions the check wrote back are shown.
    GridRefer->Actualizar();
    return f;
}

// SalirEditor comes first so that text still in the open box is checked and applied too. A failed
// check applies nothing and leaves the dialog open.
void TFormCambiaTextos::btnAceptarClick()
{
    Edicion->SalirEditor();
    if (!ComprobarTextos()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AplicarTextos(Rejillas(), IdiomaInterfazApp());
    QApplication::restoreOverrideCursor();
    accept();
}

bool TFormCambiaTextos::eventFilter(QObject* o, QEvent* e)
{
    // The pages share one parent inside the tab widget, while a grid's parent is its page, so this
    // picks out hidden pages and passes over the grids under the same filter.
    if (e->type() == QEvent::Hide && o->parent() == PageControl1->widget(0)->parent()) Edicion->SalirEditor();
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Right && (k->modifiers() & Qt::AltModifier)) {
            if (o == GridCambio) btnasigClick();
            // Alt+Right in another grid does nothing.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

// Cancel, Escape and the window's close button all come through here; the cells are dropped
// without AplicarTextos.
void TFormCambiaTextos::reject()
{
    Edicion->SalirEditor();
    QDialog::reject();
}
