/*
 * Runs the quota designer's window over a TDisenoCuotas, which holds the records while the grids
 * and the combination list only display them. Each edit goes to diseno first and MuestraRegCuotas
 * then refills the three grids and the combination list from it, so widget text that has not
 * reached diseno is lost at the next refill. Pasted lines are such text: they wait in the widgets
 * until btnRegenerarClick or btnProcesarClick reads them. The selection is translated from grid
 * rows to 0-based records by Registros. Changes are committed through AplicarCuotas when the
 * dialog is accepted.
 */
#include "dialogs/logic/quotas/FRDefCuotas.h"

#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/logic/quotas/FRBorraCuotas.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"
#include "platform/OperacionesGrid.h"
#include "platform/TImageList.h"
#include "platform/TAdvStringGrid.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Auto-default is switched off because QDialog would otherwise let Enter press one of these
// buttons while the user works in a list or grid. The name has to be Latin-1 text.
QPushButton* Boton(QWidget* padre, const char* sNombre, const QString& sTexto)
{
    auto* b = new QPushButton(sTexto, padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}

// Makes a grid with one column per entry of anchos, column 0 being the fixed one for row numbers.
// It starts with two rows, the header and the blank trailing row, which is the layout of an empty
// list that Registros and MuestraRegCuotas count on.
TAdvStringGrid* Grid(QWidget* padre, const char* sNombre, const std::vector<int>& anchos)
{
    auto* g = new TAdvStringGrid(padre);
    g->setObjectName(QLatin1String(sNombre));
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    g->SetColCount(int(anchos.size()));
    g->SetRowCount(2);
    for (size_t c = 0; c < anchos.size(); ++c) g->SetColWidths(int(c), anchos[c]);
    g->SetSeleccionFilas(true);
    g->SetMoverFilas(true);
    // Rows move among the records only, never onto the trailing row.
    g->fnMoverFila = [](TCeldasGrid& celdas, int nDesde, int nHasta) {
        return MoverFilaGrid(celdas, TParamGrid{}, nDesde, nHasta);
    };
    return g;
}

// The selected records of a grid, 0-based; the trailing row never counts.
std::pair<int, int> Registros(const TAdvStringGrid* g)
{
    // With 3 records the grid has 5 rows: header 0, records 1 to 3, trailing 4. Selecting rows 2
    // to 4 gives {1, 2}. Selecting only the trailing row gives {3, 2}, and an empty grid gives {0,
    // -1}, so a last index below the first means that no record is selected.
    const TRectGrid sel = g->Selection();
    return {std::max(1, sel.Top) - 1, std::min(sel.Bottom, g->RowCount() - 2) - 1};
}

// Repeats on the record list a move already made in the grid. The arguments are grid rows, which
// start at 1 below the header. A row outside the list, or a move onto itself, changes nothing.
template <class L>
void MoverEnLista(L& lista, int nDesde, int nHasta)
{
    const int d = nDesde - 1, h = nHasta - 1;
    if (d < 0 || h < 0 || d >= int(lista.size()) || h >= int(lista.size()) || d == h) return;
    auto p = std::move(lista[size_t(d)]);
    lista.erase(lista.begin() + d);
    // The target index is used as it is after the erase, so the record ends at exactly that
    // position in both directions. Moving row 1 to row 3 in A, B, C erases A and inserts it at
    // index 2, giving B, C, A; moving row 3 to row 1 gives C, A, B.
    lista.insert(lista.begin() + h, std::move(p));
}

}   // namespace

// Creates a titled box of exclusive options and hands its button group back through grp. nDefecto
// must be the index of an existing item, since the button looked up with it is used without a
// check.
QGroupBox* TFormDefCuotas::Radio(const QString& sNombre, const QString& sTitulo, const QStringList& items,
                                 QButtonGroup*& grp, int nDefecto)
{
    auto* caja = new QGroupBox(sTitulo, this);
    caja->setObjectName(sNombre);
    auto* l = new QVBoxLayout(caja);
    grp = new QButtonGroup(caja);
    for (int i = 0; i < items.size(); ++i) {
        auto* r = new QRadioButton(items[i], caja);
        r->setObjectName(sNombre + QString::number(i));
        // The id is the item's position, so checkedId() returns it directly. The order of the
        // items passed in is therefore part of the meaning: Radiotipo must list its texts in the
        // order of nTipo, and RadioSistema in the order of nSistema.
        grp->addButton(r, i);
        l->addWidget(r);
    }
    grp->button(nDefecto)->setChecked(true);
    return caja;
}

// The list members are bound to those of diseno and own no records: vectors of unique_ptr cannot
// be copied, so a change through either name is a change to the same list.
TFormDefCuotas::TFormDefCuotas(QWidget* parent)
    : QDialog(parent), ListaRegCuotas(diseno.ListaRegCuotas), ListaRegCuotasElim(diseno.ListaRegCuotasElim),
      ListaGrpCuotas(diseno.ListaGrpCuotas), slVars(diseno.slVars)
{
    setObjectName(QStringLiteral("FormDefCuotas"));
    setWindowTitle(Tr("Establecer cuotas"));
    diseno.sCaption = windowTitle();
    PonerFondoDialogo(this);
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    resize(1240, 640);

    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    btnAyuda = Boton(this, "btnAyuda", Tr("Ayuda"));
    btnEliminar = Boton(this, "btnEliminar", Tr("Eliminar cuotas"));
    btnGuardar = Boton(this, "btnGuardar", Tr("Guardar diseño de cuotas"));
    btnComodines = Boton(this, "btnComodines", Tr("Eliminar cuotas con comodines"));
    btnRevertir = Boton(this, "btnRevertir", Tr("Revertir cuotas borradas"));
    btnCopiar = Boton(this, "btnCopiar", Tr("Copiar"));
    for (QPushButton* b : {btnAyuda, btnEliminar, btnGuardar, btnComodines, btnRevertir, btnCopiar}) barra->addWidget(b);
    // The dialog opens on the first page, where restoring does not apply. PaginaCambiada is
    // connected after the pages are added and runs only on a later change, so the starting state
    // is set here.
    btnRevertir->hide();
    barra->addStretch();
    btnAceptar = Boton(this, "btnAceptar", Tr("&Aceptar"));
    btnCancelar = Boton(this, "btnCancelar", Tr("&Cancelar"));
    barra->addWidget(btnAceptar);
    barra->addWidget(btnCancelar);
    raiz->addLayout(barra);

    auto* cuerpo = new QHBoxLayout;
    auto* izq = new QVBoxLayout;
    lblVariables = new QLabel(Tr("Variables"), this);
    lblVariables->setObjectName(QStringLiteral("lblVariables"));
    izq->addWidget(lblVariables);
    ImageListVar = new QListWidget(this);
    ImageListVar->setObjectName(QStringLiteral("ImageListVar"));
    ImageListVar->setSelectionMode(QAbstractItemView::MultiSelection);
    // Supplies the icons of the variable list, one per variable type; FormShow picks them by type.
    BolasNuevas = ListaBolasLisas(nNumTiposVar, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    izq->addWidget(ImageListVar, 1);
    btnAnaVar = Boton(this, "btnAnaVar", Tr("Añadir"));
    izq->addWidget(btnAnaVar);
    // The defaults are combined quotas, type General and field quotas.
    RadioSel = Radio(QStringLiteral("RadioSel"), QString(), {Tr("Unitarias"), Tr("Combinadas")}, grpSel, 1);
    Radiotipo = Radio(QStringLiteral("Radiotipo"), QString(), {Tr("Online"), Tr("Tarvik"), Tr("General")}, grpTipo, 2);
    RadioSistema = Radio(QStringLiteral("RadioSistema"), QString(), {Tr("De campo"), Tr("De sistema")}, grpSistema, 0);
    izq->addWidget(RadioSel);
    izq->addWidget(Radiotipo);
    izq->addWidget(RadioSistema);
    for (QWidget* w : {static_cast<QWidget*>(ImageListVar), static_cast<QWidget*>(RadioSel)}) w->setFixedWidth(230);
    cuerpo->addLayout(izq);

    auto* der = new QVBoxLayout;
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    gridCuotas = Grid(PageControl1, "gridCuotas", {60, 592, 115, 71});
    GridInfo = Grid(PageControl1, "GridInfo", {60, 715});
    Gridborradas = Grid(PageControl1, "Gridborradas", {60, 715});
    // The page order is relied on by index elsewhere: 1 selects GridInfo in btnEliminarClick, 2
    // means deleted rows in PaginaCambiada, and btnCopiarClick passes the index on as the page to
    // copy.
    PageControl1->addTab(gridCuotas, Tr("Definición"));
    PageControl1->addTab(GridInfo, Tr("Información"));
    PageControl1->addTab(Gridborradas, Tr("Cuotas borradas"));
    der->addWidget(PageControl1, 1);
    // Never shown; btnGuardarClick fills it with the cells of the export sheet.
    GridAux = new TAdvStringGrid(this);
    GridAux->setObjectName(QStringLiteral("GridAux"));
    GridAux->SetFixedCols(0);
    GridAux->SetColCount(5);
    GridAux->hide();
    lblNota = new QLabel(
        Tr("NOTA: Las cuotas borradas, son combinaciones de cuotas que no serán controladas si se produce la "
           "combinación en una entrevista. Nótese que una cuota borrada es muy diferente de establecer una cuota con "
           "valor teórico 0. Las cuotas no borradas pero con valor teórico 0, son cuotas que si se produce la "
           "combinación en una entrevista, se rechazará la misma por exceso de cuota."),
        this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblNota->setWordWrap(true);
    der->addWidget(lblNota);
    cuerpo->addLayout(der, 1);

    GroupBox2 = new QGroupBox(Tr("Combinaciones de cuotas"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto* comb = new QVBoxLayout(GroupBox2);
    ImageListSeleccionadas = new QListWidget(GroupBox2);
    ImageListSeleccionadas->setObjectName(QStringLiteral("ImageListSeleccionadas"));
    ImageListSeleccionadas->setContextMenuPolicy(Qt::CustomContextMenu);
    comb->addWidget(ImageListSeleccionadas, 1);
    btnRegenerar = Boton(GroupBox2, "btnRegenerar", Tr("Regenerar cuotas"));
    btnProcesar = Boton(GroupBox2, "btnProcesar", Tr("Procesar borrados"));
    comb->addWidget(btnRegenerar);
    comb->addWidget(btnProcesar);
    // Both buttons act on pasted lines, so they stay hidden until PegarCombinaciones or
    // PegarBorradas has added some.
    btnRegenerar->hide();
    btnProcesar->hide();
    GroupBox2->setFixedWidth(240);
    cuerpo->addWidget(GroupBox2);
    raiz->addLayout(cuerpo, 1);

    PopupSeleccionadas = new QMenu(this);
    PopupSeleccionadas->setObjectName(QStringLiteral("PopupSeleccionadas"));
    mnCopiarComb = PopupSeleccionadas->addAction(Tr("Copiar"));
    mnPegarComb = PopupSeleccionadas->addAction(Tr("Pegar"));
    PopupBorradas = new QMenu(this);
    PopupBorradas->setObjectName(QStringLiteral("PopupBorradas"));
    mnCopiarBor = PopupBorradas->addAction(Tr("Copiar"));
    mnPegarBor = PopupBorradas->addAction(Tr("Pegar"));
    Gridborradas->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ImageListSeleccionadas, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // The choice between copy and paste depends on whether the list has lines at this moment,
        // so it is made just before the menu opens.
        PrepararMenus();
        // The point of a scroll area's context menu is relative to its viewport, hence the mapping
        // through viewport() and not through the widget.
        PopupSeleccionadas->popup(ImageListSeleccionadas->viewport()->mapToGlobal(p));
    });
    connect(Gridborradas, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        PopupBorradas->popup(Gridborradas->viewport()->mapToGlobal(p));
    });
    connect(mnCopiarComb, &QAction::triggered, this, &TFormDefCuotas::CopiarCombinaciones);
    connect(mnPegarComb, &QAction::triggered, this, &TFormDefCuotas::PegarCombinaciones);
    connect(mnCopiarBor, &QAction::triggered, this, &TFormDefCuotas::CopiarBorradas);
    connect(mnPegarBor, &QAction::triggered, this, &TFormDefCuotas::PegarBorradas);

    ACAyuda = new QAction(this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(ACAyuda);
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10046); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10046); });
    connect(btnAnaVar, &QPushButton::clicked, this, &TFormDefCuotas::btnAnaVarClick);
    connect(btnEliminar, &QPushButton::clicked, this, &TFormDefCuotas::btnEliminarClick);
    connect(btnComodines, &QPushButton::clicked, this, &TFormDefCuotas::btnComodinesClick);
    connect(btnRevertir, &QPushButton::clicked, this, &TFormDefCuotas::btnRevertirClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormDefCuotas::btnCopiarClick);
    connect(btnGuardar, &QPushButton::clicked, this, &TFormDefCuotas::btnGuardarClick);
    connect(btnRegenerar, &QPushButton::clicked, this, &TFormDefCuotas::btnRegenerarClick);
    connect(btnProcesar, &QPushButton::clicked, this, &TFormDefCuotas::btnProcesarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormDefCuotas::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormDefCuotas::PaginaCambiada);
    // A dragged row moves the record with it.
    connect(gridCuotas, &TAdvStringGrid::FilaMovida, this, [this](int d, int h) {
        MoverEnLista(diseno.ListaRegCuotas, d, h);
        diseno.AgrupaRegCuotas();
        MuestraRegCuotas();
    });
    // GridInfo shows the same records as gridCuotas in the same order, so a drag here reorders the
    // definition page as well.
    connect(GridInfo, &TAdvStringGrid::FilaMovida, this, [this](int d, int h) {
        MoverEnLista(diseno.ListaRegCuotas, d, h);
        diseno.AgrupaRegCuotas();
        MuestraRegCuotas();
    });
    // Deleted rows belong to no group, so only their own list is reordered before the redraw.
    connect(Gridborradas, &TAdvStringGrid::FilaMovida, this, [this](int d, int h) {
        MoverEnLista(diseno.ListaRegCuotasElim, d, h);
        MuestraRegCuotas();
    });
}

TFormDefCuotas::~TFormDefCuotas() = default;

// Position of the checked option: 0 for single quotas, 1 for combined ones.
int TFormDefCuotas::ItemSel() const { return grpSel->checkedId(); }
int TFormDefCuotas::ItemTipo() const { return grpTipo->checkedId(); }
int TFormDefCuotas::ItemSistema() const { return grpSistema->checkedId(); }
void TFormDefCuotas::SetItemSel(int n) { grpSel->button(n)->setChecked(true); }
void TFormDefCuotas::SetItemSistema(int n) { grpSistema->button(n)->setChecked(true); }

// The contents are filled before the base class handles the event.
void TFormDefCuotas::showEvent(QShowEvent* e)
{
    FormShow();
    QDialog::showEvent(e);
}

// Loads the working copy and fills the widgets once. A show event can come again for the same
// dialog, and without fCargado it would call CargaRegCuotas over lists the user has already
// edited.
void TFormDefCuotas::FormShow()
{
    if (fCargado) return;
    fCargado = true;
    // MuestraRegCuotas writes from row 1 down, so the titles put in row 0 here last as long as the
    // dialog.
    gridCuotas->SetCells(1, 0, Tr("Condición"));
    gridCuotas->SetCells(2, 0, Tr("Tipo"));
    gridCuotas->SetCells(3, 0, Tr("Sistema"));
    GridInfo->SetCells(1, 0, Tr("Descripción"));
    Gridborradas->SetCells(1, 0, Tr("Condición"));
    diseno.CargaRegCuotas();
    // Has to come before the numbering of empty grids below, because it blanks every cell under
    // the header.
    MuestraRegCuotas();
    // An empty grid still numbers its first row when the dialog opens.
    for (TAdvStringGrid* g : {gridCuotas, GridInfo, Gridborradas})
        if (g->RowCount() == 2) g->SetCells(0, 1, QStringLiteral("1"));
    ImageListVar->clear();
    for (int n : TDisenoCuotas::VariablesElegibles()) {
        const TVariableQue* v = DameVariable(n);
        // Variable types count from 1 and images from 0, so type 1 takes image 0. The item's text
        // is the variable name, which Seleccionadas returns and SeleccionarVariables compares.
        ImageListVar->addItem(new QListWidgetItem(QIcon(BolasNuevas->Imagen(int(v->Tipo) - 1)), v->sNomVar));
    }
}

// Redraws everything from diseno, so it must follow each change to its lists. It also drops lines
// pasted into Gridborradas or the combination list, which is why handlers that need them read them
// first.
void TFormDefCuotas::MuestraRegCuotas()
{
    const auto llenar = [](TAdvStringGrid* g, int nFilas, const std::function<QStringList(int)>& fila) {
        g->BeginUpdate();
        // One row for the header and one blank trailing row besides the records: 3 quotas make 5
        // rows, no quotas make 2.
        g->SetRowCount(nFilas + 2);
        // Clears all rows below the header, so that text from an earlier fill or a paste cannot
        // remain, above all in the trailing row, which the next loop does not write.
        for (int r = 1; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, QString());
        for (int i = 0; i < nFilas; ++i) {
            const QStringList sl = fila(i);
            g->SetCells(0, i + 1, QString::number(i + 1));
            // fila returns the texts from column 1 on, as column 0 holds the 1-based record
            // number.
            for (int c = 0; c < sl.size(); ++c) g->SetCells(c + 1, i + 1, sl[c]);
        }
        g->EndUpdate();
        g->horizontalScrollBar()->setValue(0);
    };
    const auto& l = diseno.ListaRegCuotas;
    llenar(gridCuotas, int(l.size()), [&](int i) {
        return QStringList{l[size_t(i)]->sCond, TDisenoCuotas::TextoTipo(l[size_t(i)]->nTipo),
                           TDisenoCuotas::TextoSistema(l[size_t(i)]->nSistema)};
    });
    llenar(GridInfo, int(l.size()), [&](int i) { return QStringList{l[size_t(i)]->sDesc}; });
    const auto& b = diseno.ListaRegCuotasElim;
    llenar(Gridborradas, int(b.size()), [&](int i) { return QStringList{b[size_t(i)]->sCond}; });
    // Regrouping comes along with every redraw, which keeps the combination list in step with the
    // rows.
    AgrupaRegCuotas();
}

// Names come in the order of the list, whatever the order in which they were clicked.
QStringList TFormDefCuotas::Seleccionadas() const
{
    QStringList sl;
    for (int i = 0; i < ImageListVar->count(); ++i)
        if (ImageListVar->item(i)->isSelected()) sl << ImageListVar->item(i)->text();
    return sl;
}

// Sets every item on or off, so an earlier selection is replaced. Names that are not in the list
// are ignored, and the comparison is case-sensitive.
void TFormDefCuotas::SeleccionarVariables(const QStringList& slNombres)
{
    for (int i = 0; i < ImageListVar->count(); ++i)
        ImageListVar->item(i)->setSelected(slNombres.contains(ImageListVar->item(i)->text()));
}

// Replaces the lines of the list with the groups of the current rows; pasted lines not yet
// regenerated disappear here.
void TFormDefCuotas::AgrupaRegCuotas()
{
    diseno.AgrupaRegCuotas();
    ImageListSeleccionadas->clear();
    ImageListSeleccionadas->addItems(diseno.Combinaciones());
}

void TFormDefCuotas::DepuraCuotasBorradas()
{
    diseno.DepuraCuotasBorradas();
    MuestraRegCuotas();
}

// Passes the selected variables and the three options to diseno. The result is not examined: the
// redraw shows whatever rows the list holds afterwards, whether or not the generation was refused.
void TFormDefCuotas::GenerarCuotas(bool fPreguntar)
{
    const QStringList sl = Seleccionadas();
    if (sl.isEmpty()) return;
    diseno.GenerarCuotas(sl, ItemSel() == 1, ItemTipo(), ItemSistema(), fPreguntar);
    MuestraRegCuotas();
}

void TFormDefCuotas::btnAnaVarClick() { GenerarCuotas(true); }

void TFormDefCuotas::btnEliminarClick()
{
    // The first two pages show the same records but each grid has its own selection, so the
    // visible one decides. The record indexes fit ListaRegCuotas in either case.
    TAdvStringGrid* g = PageControl1->currentIndex() == 1 ? GridInfo : gridCuotas;
    const auto [nPrimera, nUltima] = Registros(g);
    // Happens with an empty list, or when only the trailing row is selected.
    if (nUltima < nPrimera) return;
    diseno.EliminarCuotas(nPrimera, nUltima);
    MuestraRegCuotas();
}

// Cancelling the pattern dialog, or accepting it without terms, leaves the rows alone. The count
// is shown after the redraw, so the grids behind the message are already up to date.
void TFormDefCuotas::btnComodinesClick()
{
    TFormBorraCuotas f(this);
    if (EjecutarModal(f) != QDialog::Accepted || f.terminos.isEmpty()) return;
    const int n = diseno.EliminarConComodines(f.terminos);
    MuestraRegCuotas();
    MostrarMensajeInfo(Tr("Eliminadas %s cuotas").replace(QStringLiteral("%s"), QString::number(n)), windowTitle());
}

void TFormDefCuotas::btnRevertirClick()
{
    const auto [nPrimera, nUltima] = Registros(Gridborradas);
    if (nUltima < nPrimera) return;
    diseno.RevertirCuotas(nPrimera, nUltima);
    MuestraRegCuotas();
}

void TFormDefCuotas::btnCopiarClick()
{
    const int nPagina = PageControl1->currentIndex();
    // The array follows the order of the tabs, which is also the page numbering of CopiaFilas. The
    // clamp keeps the lookup inside the array if the tab widget reports no current page (-1).
    TAdvStringGrid* const grids[] = {gridCuotas, GridInfo, Gridborradas};
    const auto [nPrimera, nUltima] = Registros(grids[std::clamp(nPagina, 0, 2)]);
    TMisc::EscribirTextoPort(diseno.CopiaFilas(nPagina, nPrimera, nUltima));
}

void TFormDefCuotas::btnGuardarClick()
{
    // The sheet is copied to the hidden grid cell by cell; GuardarDiseno receives nothing from
    // that grid and works from diseno.
    const TCeldasGrid hoja = diseno.HojaExportacion();
    GridAux->SetRowCount(hoja.RowCount());
    for (int r = 0; r < hoja.RowCount(); ++r)
        for (int c = 0; c < hoja.ColCount(); ++c) GridAux->SetCells(c, r, hoja.Cell(c, r));
    diseno.GuardarDiseno();
}

// Offers copying when the list has lines and pasting when it has none, so the menu never pastes on
// top of existing combinations.
void TFormDefCuotas::PrepararMenus()
{
    const bool fHay = ImageListSeleccionadas->count() > 0;
    mnCopiarComb->setVisible(fHay);
    mnPegarComb->setVisible(!fHay);
}

void TFormDefCuotas::CopiarCombinaciones()
{
    QStringList sl;
    for (int i = 0; i < ImageListSeleccionadas->count(); ++i) sl << ImageListSeleccionadas->item(i)->text();
    // With no lines the clipboard keeps what it had.
    if (!sl.isEmpty()) TMisc::EscribirTextoPort(TDisenoCuotas::CopiaLineas(sl));
}

// Puts the lines in the list widget only. diseno learns of them when btnRegenerarClick runs, and a
// redraw before that removes them.
void TFormDefCuotas::PegarCombinaciones()
{
    const QString s = TMisc::LeerTextoPort();
    if (s.isEmpty()) return;
    ImageListSeleccionadas->addItems(TDisenoCuotas::LineasPegadas(s));
    btnRegenerar->show();
}

// The text comes from diseno and not from the grid, so conditions pasted but not yet processed are
// not part of it.
void TFormDefCuotas::CopiarBorradas() { TMisc::EscribirTextoPort(diseno.CopiaBorradas()); }

void TFormDefCuotas::PegarBorradas()
{
    const QString s = TMisc::LeerTextoPort();
    if (s.isEmpty()) return;
    for (const QString& l : TDisenoCuotas::LineasPegadas(s)) {
        // The trailing row takes the line and the grid then grows by one, so a blank row is again
        // last. With 5 rows the line goes to row 4 and the count becomes 6, and the next line goes
        // to row 5.
        const int r = Gridborradas->RowCount() - 1;
        Gridborradas->SetCells(1, r, l);
        Gridborradas->SetRowCount(r + 2);
    }
    btnProcesar->show();
}

// Rebuilds all quotas from the lines of the combination list, pasted or not, using the type chosen
// in Radiotipo.
void TFormDefCuotas::btnRegenerarClick()
{
    QStringList lineas;
    for (int i = 0; i < ImageListSeleccionadas->count(); ++i) lineas << ImageListSeleccionadas->item(i)->text();
    // A refused line changes no option: the check comes before the generation.
    const bool fOk = diseno.Regenerar(lineas, ItemTipo());
    if (fOk) {
        SetItemSel(1);
        SetItemSistema(0);
        // Each line was generated from its variables selected in the list: the last one stays selected.
        if (!lineas.isEmpty()) {
            QString sUltima = lineas.last();
            // The mark is 10 characters long with its leading space. "SEXO,ESTUDIOS (Sistema)" is
            // cut to "SEXO,ESTUDIOS", and both variables are then selected; with the mark left on,
            // the last name would match no item.
            if (sUltima.endsWith(QLatin1String(" (Sistema)"))) sUltima.chop(10);
            SeleccionarVariables(sUltima.split(u','));
        }
    }
    // Needed after a refusal too, because Regenerar has deleted the rows by then and the grids
    // must show it.
    MuestraRegCuotas();
    if (fOk) btnRegenerar->hide();
}

void TFormDefCuotas::btnProcesarClick()
{
    // Column 1 is read in full before the grid is emptied. It holds the conditions already listed
    // as deleted as well as the pasted ones, and blank rows such as the trailing one are skipped.
    QStringList condiciones;
    for (int r = 1; r < Gridborradas->RowCount(); ++r)
        if (!Gridborradas->Cells(1, r).isEmpty()) condiciones << Gridborradas->Cells(1, r);
    Gridborradas->SetRowCount(2);
    Gridborradas->SetCells(0, 1, QString());
    Gridborradas->SetCells(1, 1, QString());
    diseno.ProcesarBorrados(condiciones);
    MuestraRegCuotas();
    btnProcesar->hide();
}

// Commits the working copy and, on a bad condition, takes the user to its row. The message is not
// shown here.
bool TFormDefCuotas::AplicarCuotas()
{
    // Starts at -1 so that a failure not tied to a row can be told from one in the first row,
    // which is 0.
    int nMala = -1;
    if (diseno.AplicarCuotas(nMala)) return true;
    if (nMala >= 0) {
        // The definition page comes to the front first, since a grid on a hidden page could not
        // take the focus. Record 0 is grid row 1, below the header.
        PageControl1->setCurrentIndex(0);
        gridCuotas->SetCelda(1, nMala + 1);
        gridCuotas->setFocus();
    }
    return false;
}

// A failed commit leaves the dialog open with all edits. Cancelar goes straight to reject, without
// calling AplicarCuotas.
void TFormDefCuotas::btnAceptarClick()
{
    if (AplicarCuotas()) accept();
}

// Swaps the deletion buttons for the restore button on the page of deleted quotas.
// btnEliminarClick depends on this, as it would treat that page as the definition grid.
void TFormDefCuotas::PaginaCambiada()
{
    const bool fBorradas = PageControl1->currentIndex() == 2;
    btnRevertir->setVisible(fBorradas);
    btnEliminar->setVisible(!fBorradas);
    btnComodines->setVisible(!fBorradas);
}
