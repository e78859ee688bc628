/*
 * Lets the data of the item tables be edited in bulk, with a grid on each tab except the focus
 * tab, which has two lists. CargarTablas fills the controls, which then hold the working copy
 * while TEdicionGrid runs the cell editors. Rejillas bundles pointers to the live cells and lists
 * for the free functions that load, check and apply them. On acceptance the order matters: close
 * the editor, collect the renames, check the tables, check the codes, and only then apply. The
 * array of grids is indexed by tab number, which ties tabs, grids and editing settings together.
 */
#include "dialogs/bulk/FRHerrTabItem.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "dialogs/bulk/BotonesHerramienta.h"
#include "editing/FlujosModulos.h"
#include "model/TTablaItems.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Takes a snapshot of name and selection. The widget holds nothing for the middle field, so that
// one is set to -1.
TItemsLista LeerLista(const QListWidget* l)
{
    TItemsLista items;
    for (int i = 0; i < l->count(); ++i) items.push_back({l->item(i)->text(), -1, l->item(i)->isSelected()});
    return items;
}

void EscribirLista(QListWidget* l, const TItemsLista& items)
{
    l->clear();
    for (const TItemDosListas& it : items) {
        l->addItem(it.sNombre);
        // The item has to be in the list before it can be selected, hence the lookup of the last
        // row after adding.
        l->item(l->count() - 1)->setSelected(it.fSeleccionado);
    }
}

// Typed letters become capitals, the caret where it was.
void EnMayusculas(QLineEdit* e)
{
    // textEdited is emitted for the user's edits and not for setText, so the call inside doesn't
    // trigger this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) {
        // setText sends the caret to the end, which would disturb typing in the middle of a word.
        const int n = e->cursorPosition();
        e->setText(s.toUpper());
        e->setCursorPosition(n);
    });
}

}   // namespace

TFormHerrTabItem::TFormHerrTabItem(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormHerrTabItem"));
    setWindowTitle(Tr("Herramientas tabla de items"));
    PonerFondoDialogo(this);
    Edicion = new TEdicionGrid(this);

    auto* lay = new QVBoxLayout(this);
    auto* arriba = new QHBoxLayout;
    AnadeBotonesEdicion(this, arriba, btnBorrar, btnCopiar, btnPegar, btnAyuda);
    // Copying leaves an open cell editor open.
    btnCopiar->setFocusPolicy(Qt::NoFocus);
    // Pairs the address of each label member with its caption, so one loop can create all three.
    // btnAceptarClick later shows the progress of the checks in them.
    const std::pair<QLabel**, const char*> etiquetas[] = {
        {&lbSaltos, "Saltos:"}, {&lbFiltros, "Filtros:"}, {&lbControles, "Controles:"}};
    for (const auto& [pl, s] : etiquetas) {
        *pl = new QLabel(Tr(s), this);
        (*pl)->setMinimumWidth(110);
        arriba->addWidget(*pl);
    }
    lbSaltos->setObjectName(QStringLiteral("lbSaltos"));
    lbFiltros->setObjectName(QStringLiteral("lbFiltros"));
    lbControles->setObjectName(QStringLiteral("lbControles"));
    arriba->addStretch();
    AnadeAceptarCancelar(this, arriba, btnAceptar, btnCancelar);
    lay->addLayout(arriba);
    ACAyuda = AccionAyuda(this);

    TabsTablas = new QTabWidget(this);
    TabsTablas->setObjectName(QStringLiteral("TabsTablas"));
    lay->addWidget(TabsTablas, 1);
    // The position of a title is its tab number, and the pti constants are used as these same
    // numbers to reach pages and grids, so both must keep the same order.
    const char* aTabs[nPestanasTabItem] = {"Nombre", "Texto", "Saltos", "Filtros", "Controles", "Valores especiales",
                                           "Textos extra", "Valores por defecto", "Desactivar foco", "Tamaño",
                                           "Códigos", "Imprescindibles"};
    for (int p = 0; p < nPestanasTabItem; ++p) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        (new QVBoxLayout(pagina))->setContentsMargins(4, 4, 4, 4);
        TabsTablas->addTab(pagina, Tr(aTabs[p]));
        // The open editor is committed while its page still shows it.
        pagina->installEventFilter(this);
    }

    // Has to exist before the text grid is made, because NuevaRejilla attaches it to that grid's
    // editors.
    panimgeditor = new QWidget(this);
    panimgeditor->setObjectName(QStringLiteral("panimgeditor"));
    imgeditor = new TPngBitBtn(panimgeditor);
    imgeditor->setObjectName(QStringLiteral("imgeditor"));
    imgeditor->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    imgeditor->setToolTip(Tr("Editor HTML"));
    // A click must not take the focus: the text box stays open.
    imgeditor->setFocusPolicy(Qt::NoFocus);
    imgeditor->setAutoDefault(false);
    (new QHBoxLayout(panimgeditor))->setContentsMargins(0, 0, 0, 0);
    panimgeditor->layout()->addWidget(imgeditor);
    panimgeditor->setFixedWidth(22);
    panimgeditor->hide();

    GridNombre = NuevaRejilla(ptiNombre, "GridNombre", "editNom");
    gridTexto = NuevaRejilla(ptiTexto, "gridTexto", "EditText");
    GridSaltos = NuevaRejilla(ptiSaltos, "GridSaltos", "editSaltos");
    GridFiltros = NuevaRejilla(ptiFiltros, "GridFiltros", "EditFiltro");
    GridControl = NuevaRejilla(ptiControl, "GridControl", "editControl");
    gridEsp = NuevaRejilla(ptiEsp, "gridEsp", "EditValEsp");
    Gridtextosextra = NuevaRejilla(ptiExtra, "Gridtextosextra", "EditExtra");
    GridValDef = NuevaRejilla(ptiValDef, "GridValDef", "EditValdef");
    Gridtamano = NuevaRejilla(ptiTamano, "Gridtamano", "Edttamano");
    GridCodigos = NuevaRejilla(ptiCodigos, "GridCodigos", "EditCodigos");
    GridImprescindibles = NuevaRejilla(ptiImpres, "GridImprescindibles", nullptr);
    // Possible only after NuevaRejilla has registered the grid, which is when its text editor can
    // be asked for.
    EnMayusculas(EditDe(GridNombre));
    EnMayusculas(EditDe(Gridtamano));

    // The focus tab: two lists and the buttons between them.
    QWidget* foco = TabsTablas->widget(ptiFoco);
    // No grid is made for this tab, which is why the code that uses the grids array tests each
    // entry for null.
    auto* fila = new QHBoxLayout;
    auto lista = [foco](const char* sCaja, const char* sNombre) {
        auto* caja = new QGroupBox(Tr(sCaja), foco);
        auto* l = new QListWidget(caja);
        l->setObjectName(QString::fromLatin1(sNombre));
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        (new QVBoxLayout(caja))->addWidget(l);
        return std::pair{caja, l};
    };
    auto [caja1, l1] = lista("Variables con foco activado", "ListVarSinFoco");
    auto [caja2, l2] = lista("Variables con foco desactivado", "ListVarConfoco");
    // The left box, captioned as focus on, is ListVarSinFoco; the right one, captioned as focus
    // off, is ListVarConfoco.
    ListVarSinFoco = l1;
    ListVarConfoco = l2;
    auto* flechas = new QVBoxLayout;
    BtnActivarFoco = new QPushButton(QStringLiteral(">"), foco);
    BtnActivarFoco->setObjectName(QStringLiteral("BtnActivarFoco"));
    BtnDesactivarFoco = new QPushButton(QStringLiteral("<"), foco);
    BtnDesactivarFoco->setObjectName(QStringLiteral("BtnDesactivarFoco"));
    flechas->addStretch();
    for (QPushButton* b : {BtnActivarFoco, BtnDesactivarFoco}) {
        b->setAutoDefault(false);
        b->setFixedWidth(36);
        flechas->addWidget(b);
    }
    flechas->addStretch();
    fila->addWidget(caja1, 1);
    fila->addLayout(flechas);
    fila->addWidget(caja2, 1);
    static_cast<QVBoxLayout*>(foco->layout())->addLayout(fila, 1);

    connect(TabsTablas, &QTabWidget::currentChanged, this, &TFormHerrTabItem::TabsTablasChange);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormHerrTabItem::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormHerrTabItem::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormHerrTabItem::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormHerrTabItem::btnAyudaClick);
    connect(ACAyuda, &QAction::triggered, this, &TFormHerrTabItem::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormHerrTabItem::btnAceptarClick);
    // Goes to the overridden reject, so the open editor is closed before the dialog.
    connect(btnCancelar, &QPushButton::clicked, this, &TFormHerrTabItem::reject);
    connect(BtnActivarFoco, &QPushButton::clicked, this, &TFormHerrTabItem::BtnActivarFocoClick);
    connect(BtnDesactivarFoco, &QPushButton::clicked, this, &TFormHerrTabItem::BtnDesactivarFocoClick);
    connect(imgeditor, &QPushButton::clicked, this, &TFormHerrTabItem::imgeditorClick);

    resize(1167, 472);
    // Comes last because it places its drop-down lists on pages that must already exist.
    FormCreate();
}

TFormHerrTabItem::~TFormHerrTabItem() = default;

// Builds the grid of one tab: first the cells are prepared, then the grid is registered with its
// editing settings, and only after that can its text editor be named or limited. A null sEdit
// leaves the editor without a name of its own.
TAdvStringGrid* TFormHerrTabItem::NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit)
{
    QWidget* pagina = TabsTablas->widget(nPestana);
    auto* grid = new TAdvStringGrid(pagina);
    grid->setObjectName(QString::fromLatin1(sNombre));
    grid->SetDefaultRowHeight(21);
    PrepararRejillaTabItem(nPestana, grid->Celdas());
    grid->Actualizar();
    pagina->layout()->addWidget(grid);
    TParamGrid p = ParamRejillaTabItem(nPestana);
    // Ctrl+C and Ctrl+V run the dialog's own Copy and Paste.
    p.fAtajos = false;
    // With the grid's own shortcuts off, its copy and paste requests are sent to the same handlers
    // as the buttons.
    connect(grid, &TAdvStringGrid::CopiarPedido, this, &TFormHerrTabItem::btnCopiarClick);
    connect(grid, &TAdvStringGrid::PegarPedido, this, &TFormHerrTabItem::btnPegarClick);
    if (nPestana == ptiTexto)
        for (int c : {4, 5, 6}) p.editores[c].pCompanero = panimgeditor;
    Edicion->AnadirGrid(grid, p, pagina);
    if (sEdit) Edicion->EditTexto(grid)->setObjectName(QString::fromLatin1(sEdit));
    if (nPestana == ptiExtra) Edicion->EditTexto(grid)->setMaxLength(254);
    // Filed under the tab number, where GridActivo, Rejillas and CargarTablas look for it.
    grids[size_t(nPestana)] = grid;
    return grid;
}

void TFormHerrTabItem::FormCreate()
{
    Edicion->AnadirLista(QStringLiteral("ComboAcc"), TextosAccionTabItem(), TabsTablas->widget(ptiControl))
        ->setObjectName(QStringLiteral("ComboAcc"));
    Edicion->AnadirLista(QStringLiteral("Combocod"), TextosFijoTabItem(), TabsTablas->widget(ptiCodigos))
        ->setObjectName(QStringLiteral("Combocod"));
    Edicion->AnadirLista(QStringLiteral("Combo3"), {TextoNo(), TextoSi()}, TabsTablas->widget(ptiCodigos))
        ->setObjectName(QStringLiteral("Combo3"));
    // Yes comes first here and No comes first in Combo3, so an item index of one list can't be
    // used for the other.
    Edicion->AnadirLista(QStringLiteral("ComboImp"), {TextoSi(), TextoNo()}, TabsTablas->widget(ptiImpres))
        ->setObjectName(QStringLiteral("ComboImp"));
    // Keeps the lists out of sight until a cell opens one of them.
    for (const char* s : {"ComboAcc", "Combocod", "Combo3", "ComboImp"}) Combo(s)->hide();
}

QComboBox* TFormHerrTabItem::Combo(const char* sNombre) const { return Edicion->Lista(QString::fromLatin1(sNombre)); }

// The result points into the grids' own cells, so what the checks rewrite through it changes the
// grids themselves. It also keeps the two list pointers, so the caller's lists must outlive it.
TRejillasTabItem TFormHerrTabItem::Rejillas(TItemsLista* sinFoco, TItemsLista* conFoco) const
{
    TRejillasTabItem r;
    for (int p = 0; p < nPestanasTabItem; ++p)
        if (grids[size_t(p)]) r.grids[size_t(p)] = &grids[size_t(p)]->Celdas();
    r.ListVarSinFoco = sinFoco;
    r.ListVarConfoco = conFoco;
    return r;
}

void TFormHerrTabItem::FormShow()
{
    TabsTablas->setCurrentIndex(ptiNombre);
    CargarTablas();
}

void TFormHerrTabItem::CargarTablas()
{
    // The cursor is stacked, so each override needs its own restore; here it is the last
    // statement.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TItemsLista sinFoco, conFoco;
    // Holds back the redrawing of the grids while their cells are filled; each one is released
    // after the load.
    for (TAdvStringGrid* g : grids)
        if (g) g->BeginUpdate();
    // The leading :: selects the free function; without it the name would mean this method.
    const TIdiomasTabItem id = ::CargarTablas(Rejillas(&sinFoco, &conFoco), IdiomaInterfazApp());
    nIdiomas = id.nIdiomas;
    nIdiomasImp = id.nIdiomasImp;
    for (TAdvStringGrid* g : grids)
        if (g) {
            g->EndUpdate();
            // A grid with only its title row has no row 1 to select; the others start on their
            // first editable column.
            if (g->RowCount() > 1) g->SetCelda(Edicion->Param(g)->F, 1);
        }
    EscribirLista(ListVarSinFoco, sinFoco);
    EscribirLista(ListVarConfoco, conFoco);
    QApplication::restoreOverrideCursor();
}

// Gives null on the focus tab, which has no grid, and when no tab is current (index -1). Callers
// must test for it.
TAdvStringGrid* TFormHerrTabItem::GridActivo() const
{
    const int n = TabsTablas->currentIndex();
    return n >= 0 && n < nPestanasTabItem ? grids[size_t(n)] : nullptr;
}

QLineEdit* TFormHerrTabItem::EditDe(TAdvStringGrid* grid) const { return Edicion->EditTexto(grid); }

void TFormHerrTabItem::TabsTablasChange(int) { Edicion->SalirEditor(); }

// Runs fn on copies of both lists and writes them back whole. The copies carry the selection,
// which tells fn what to move, and the rewritten lists show the selection fn leaves.
void TFormHerrTabItem::ConListas(const std::function<void(TItemsLista&, TItemsLista&)>& fn)
{
    TItemsLista sinFoco = LeerLista(ListVarSinFoco), conFoco = LeerLista(ListVarConfoco);
    fn(sinFoco, conFoco);
    EscribirLista(ListVarSinFoco, sinFoco);
    EscribirLista(ListVarConfoco, conFoco);
}

void TFormHerrTabItem::BtnActivarFocoClick()
{
    // Moves the selected names from the left list to the right one; BtnDesactivarFocoClick does
    // the reverse.
    ConListas([](TItemsLista& sinFoco, TItemsLista& conFoco) { MoverSeleccionados(sinFoco, conFoco); });
}

void TFormHerrTabItem::BtnDesactivarFocoClick()
{
    ConListas([](TItemsLista& sinFoco, TItemsLista& conFoco) { MoverSeleccionados(conFoco, sinFoco); });
}

void TFormHerrTabItem::btnAyudaClick() { MostrarAyuda(10222); }

void TFormHerrTabItem::btnCopiarClick()
{
    // An open editor stays open: the grid's stored text is copied.
    TAdvStringGrid* g = GridActivo();
    const TParamGrid* p = g ? Edicion->Param(g) : nullptr;
    // On the focus tab there is no grid, so the clipboard is set to an empty text.
    QApplication::clipboard()->setText(p ? CopiarGrid(g->Celdas(), *p, g->Selection()) : QString());
}

void TFormHerrTabItem::btnPegarClick()
{
    TAdvStringGrid* g = GridActivo();
    if (!g) return;
    // The logic grids paste from column 1 of the current row, the others from the current cell.
    const int p = TabsTablas->currentIndex();
    const bool fLogica = p == ptiSaltos || p == ptiFiltros || p == ptiControl;
    // Shrinks the selection to the current cell, so a larger marked block doesn't affect a paste
    // into these grids.
    if (fLogica) g->SetSelection({g->Col(), g->Row(), g->Col(), g->Row()});
    // Further lines start at the first editable column.
    if (TParamGrid* prm = Edicion->Param(g)) {
        // Param gives access to the grid's stored settings, so both values are set again before
        // each paste. In a grid outside the logic ones with F at 2, a cursor in column 1 gives 2
        // and a cursor in column 5 gives 5.
        prm->pegado.nColInicio = fLogica ? 1 : -1;
        prm->pegado.nColPrimera = fLogica ? -1 : std::max(prm->F, g->Col());
    }
    Edicion->Pegar(g);
}

void TFormHerrTabItem::btnBorrarClick()
{
    // Only an explicit yes goes on; closing the question in another way keeps the cells. On the
    // focus tab nothing is deleted even after a yes.
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar la selección actual?"), windowTitle()) != nResSi) return;
    if (TAdvStringGrid* g = GridActivo()) Edicion->Eliminar(g);
}

void TFormHerrTabItem::imgeditorClick()
{
    QLineEdit* e = EditDe(gridTexto);
    // Works on the open text editor only, since the HTML text is taken from it and returned to it,
    // not to the cell.
    if (!e || !e->isVisible()) return;
    QString s = TextoParaEditorHTML(e->text());
    const TCeldasGrid& c = gridTexto->Celdas();
    const int r = gridTexto->Row();
    // Table rows hold the table's index in column 8, subtable rows in column 7.
    const QString sIndice = c.Cell(7, r).isEmpty() ? c.Cell(8, r) : c.Cell(7, r);
    QString sClase;
    // The table's sClasePre is passed to the HTML editor; if the index finds no table, the class
    // stays empty.
    if (const TTablaitems* t = DameTablaItems(sIndice.toInt())) sClase = t->sClasePre;
    // The text is replaced only when the HTML editor reports acceptance. The cell itself receives
    // it later, when the cell editor is committed.
    if (EditarHTMLApp(s, sClase)) e->setText(s);
    e->setFocus(Qt::OtherFocusReason);
}

void TFormHerrTabItem::btnAceptarClick()
{
    // Must come first, because the renames and the checks below read the cells and would miss the
    // text being typed.
    Edicion->SalirEditor();
    TItemsLista sinFoco = LeerLista(ListVarSinFoco), conFoco = LeerLista(ListVarConfoco);
    const TRejillasTabItem r = Rejillas(&sinFoco, &conFoco);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Collected once from the name grid, as both checks and the final step work with the same
    // renames.
    const TRenombresTabItem ren = ListasRenombres(GridNombre->Celdas());
    QApplication::restoreOverrideCursor();
    auto progreso = [this](int p, int f) {
        // Tabs other than jumps and filters report on the controls label.
        QLabel* l = p == ptiSaltos ? lbSaltos : p == ptiFiltros ? lbFiltros : lbControles;
        const char* s = p == ptiSaltos ? "Saltos: " : p == ptiFiltros ? "Filtros: " : "Controles: ";
        l->setText(Tr(s) + QString::number(f));
        // Draws at once; the check keeps this thread busy, so an ordinary update would wait until
        // it had finished.
        l->repaint();
    };
    const bool fTablas = ComprobarTablas(r, ren, IdiomaInterfazApp(), windowTitle(), progreso);
    // The conditions and values the checks rewrote are shown.
    for (TAdvStringGrid* g : grids)
        if (g) g->Actualizar();
    // The codes are checked only if the tables passed. After a failure the dialog stays open with
    // its edits and nothing is applied.
    if (!fTablas || !ComprobarCodigos(GridCodigos->Celdas(), ren, windowTitle())) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    AplicarTablas(r, ren, IdiomaInterfazApp());
    QApplication::restoreOverrideCursor();
    accept();
}

bool TFormHerrTabItem::eventFilter(QObject* o, QEvent* e)
{
    // The pages share one parent inside the tab widget, so comparing with the parent of page 0
    // recognises each of them. The event is then passed on, so the page is hidden as usual.
    if (e->type() == QEvent::Hide && o->parent() == TabsTablas->widget(0)->parent()) Edicion->SalirEditor();
    return QDialog::eventFilter(o, e);
}

// The Cancel button, Escape and closing the window end here. The edits exist only in the controls,
// so closing the editor is enough and the tables stay as they were.
void TFormHerrTabItem::reject()
{
    Edicion->SalirEditor();
    QDialog::reject();
}
