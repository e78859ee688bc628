/*
 * Edits a design in which plain pages and macro executions form one flat sequence. Diseno holds
 * the nodes and ArbolEje mirrors them by index, so the handlers change Diseno first and then call
 * MuestraArbol to rebuild the tree. TArbolEje passes its mouse and drag events to the form, which
 * decides what may move and where. Values are edited through two modal grids, one for the selected
 * execution and one for the whole design. Accepting stores the design, while running or restoring
 * acts on the templates after confirmation.
 */
#include "dialogs/wizards/FREjeMacros.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ListaBolasLisas.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRCopEspPag.h"
#include "dialogs/wizards/FRCopEspPag2.h"
#include "editing/OrdenMacros.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
constexpr int nIconoPagina = 14, nIconoMacro = 28, nIconoEjecutada = 29;
const char* const sTituloEje = "Ejecutando macro";
constexpr int nAnchoMinimoValores = 70;
}   // namespace

TArbolEje::TArbolEje(TFormEjeMacros* f, QWidget* padre) : QTreeWidget(padre), form(f)
{
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    // Qt's own scrolling is off because dragMoveEvent scrolls the tree itself; with both, the list
    // would move twice.
    setAutoScroll(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TArbolEje::mouseMoveEvent(QMouseEvent* e)
{
    // The position is stored before the base handler runs, since that handler may call startDrag,
    // and ArbolEjeStartDrag looks up the node from mx and my.
    form->ArbolEjeMouseMove(int(e->position().x()), int(e->position().y()));
    QTreeWidget::mouseMoveEvent(e);
}

void TArbolEje::startDrag(Qt::DropActions acciones)
{
    form->ArbolEjeStartDrag();
    // NodoDrag has just been set by the line above. When the node may not be moved, the base is
    // not called and no drag begins.
    if (PuedeArrastrar(form->Diseno, form->NodoDrag)) QTreeWidget::startDrag(acciones);
}

void TArbolEje::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->source() == this)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TArbolEje::dragMoveEvent(QDragMoveEvent* e)
{
    const QPoint p = e->position().toPoint();
    const int y = p.y();
    // nTop is the index of the topmost visible node. In an empty tree it is -1, which makes both
    // end conditions below true: -1 <= 0 and -1 == 0 - 1.
    const int nTop = topLevelItemCount() > 0 ? indexOfTopLevelItem(itemAt(0, 0)) : -1;
    const int d = DesplazaArrastre(y, viewport()->height(), nTop <= 0, nTop == topLevelItemCount() - 1);
    if (d != 0) verticalScrollBar()->setValue(verticalScrollBar()->value() + d * verticalScrollBar()->singleStep());
    // The node is looked up after the scroll, so the answer is for the row now under the pointer,
    // not the one that has just moved away.
    QTreeWidgetItem* it = itemAt(p);
    if (it && form->ArbolEjeDragOver(e->source(), indexOfTopLevelItem(it)))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TArbolEje::dropEvent(QDropEvent* e)
{
    QTreeWidgetItem* it = itemAt(e->position().toPoint());
    // The move is done on Diseno, and the tree is rebuilt from it. Reporting IgnoreAction keeps Qt
    // from removing the dragged row by itself when the drag ends, as it would after a MoveAction.
    e->setDropAction(Qt::IgnoreAction);
    e->accept();
    if (it && e->source() == this) form->ArbolEjeEndDrag(indexOfTopLevelItem(it));
}

TFormEjeMacros::TFormEjeMacros(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormEjeMacros"));
    setWindowTitle(Tr("Configurar ejecución"));
    PonerFondoDialogo(this);
    resize(640, 480);
    BolasNuevas = ListaBolasLisas(31, this);

    auto* raiz = new QVBoxLayout(this);
    auto* medio = new QHBoxLayout;
    auto* gMacros = new QGroupBox(Tr("Macros "), this);
    auto* lm = new QVBoxLayout(gMacros);
    lbmacros = new TImageListBox(gMacros);
    lbmacros->setObjectName(QStringLiteral("lbmacros"));
    lm->addWidget(lbmacros, 1);
    auto* gArbol = new QGroupBox(Tr("Diseño de ejecución"), this);
    auto* la = new QVBoxLayout(gArbol);
    ArbolEje = new TArbolEje(this, gArbol);
    ArbolEje->setObjectName(QStringLiteral("ArbolEje"));
    la->addWidget(ArbolEje, 1);
    auto* fa = new QHBoxLayout;
    btnAnadir = BotonDialogo(gArbol, "btnAnadir", Tr("Añadir"), Tr("Añadir ejecución"));
    btnMenos = BotonDialogo(gArbol, "btnMenos", Tr("Eliminar"), Tr("Eliminar ejecución"));
    btnEditarVal = BotonDialogo(gArbol, "btnEditarVal", Tr("&Editar valores"));
    btneditarTotVal = BotonDialogo(gArbol, "btneditarTotVal", Tr("Definir por rejilla"));
    for (QPushButton* b : {btnAnadir, btnMenos, btnEditarVal, btneditarTotVal}) fa->addWidget(b);
    fa->addStretch();
    la->addLayout(fa);
    medio->addWidget(gMacros, 1);
    medio->addWidget(gArbol, 2);
    raiz->addLayout(medio, 1);

    auto* fe = new QHBoxLayout;
    btnEjecutar = BotonDialogo(this, "btnEjecutar", Tr("Crear diseño (Ejecutar)"));
    btnRecuperar = BotonDialogo(this, "btnRecuperar", Tr("Recuperar original"));
    btnLimpiar = BotonDialogo(this, "btnLimpiar", Tr("Limpiar diseño"));
    for (QPushButton* b : {btnEjecutar, btnRecuperar, btnLimpiar}) fe->addWidget(b);
    fe->addStretch();
    raiz->addLayout(fe);
    raiz->addLayout(FilaAceptarCancelar(this, btnAceptar, btnCancelar, &bitAyuda));
    bitAyuda->setObjectName(QStringLiteral("bitAyuda"));
    bitAyuda->setToolTip(Tr("Ayuda"));
    // It stays disabled until ArbolEjeChange finds an execution selected.
    btnEditarVal->setEnabled(false);

    // A click moves the current item before it selects it: both signals count.
    connect(ArbolEje, &QTreeWidget::currentItemChanged, this, [this] { ArbolEjeChange(); });
    connect(ArbolEje, &QTreeWidget::itemSelectionChanged, this, [this] { ArbolEjeChange(); });
    connect(ArbolEje, &QTreeWidget::itemDoubleClicked, this, [this] { ArbolEjeDblClick(); });
    connect(btnAnadir, &QPushButton::clicked, this, &TFormEjeMacros::btnAnadirClick);
    connect(btnMenos, &QPushButton::clicked, this, &TFormEjeMacros::btnMenosClick);
    // The handlers' names cross the buttons': "&Editar valores" runs btneditarTotValClick.
    connect(btnEditarVal, &QPushButton::clicked, this, &TFormEjeMacros::btneditarTotValClick);
    connect(btneditarTotVal, &QPushButton::clicked, this, &TFormEjeMacros::btnEditarValClick);
    connect(btnEjecutar, &QPushButton::clicked, this, &TFormEjeMacros::btnEjecutarClick);
    connect(btnRecuperar, &QPushButton::clicked, this, &TFormEjeMacros::btnRecuperarClick);
    connect(btnLimpiar, &QPushButton::clicked, this, &TFormEjeMacros::btnLimpiarClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormEjeMacros::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(bitAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10199); });
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, [] { MostrarAyuda(10199); });
}

void TFormEjeMacros::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // FormShow loads the design on the first show only; a later show keeps the design as it
    // stands.
    if (!fMostrado) FormShow();
}

void TFormEjeMacros::ListaMacros()
{
    lbmacros->clear();
    lbmacros->SetImageList(BolasNuevas);
    const TEstudioQue* est = DameEstudio();
    for (int i = 0; i < est->ListaMacros.Count(); ++i) {
        lbmacros->addItem(est->ListaMacros[i]->sNomMacro);
        lbmacros->ImageItem(i, est->ListaMacros[i]->fEjecutada ? nIconoEjecutada : nIconoMacro);
    }
}

void TFormEjeMacros::FormShow()
{
    fMostrado = true;
    ListaMacros();
    // A default design leaves its last execution selected, with its macro.
    int nUltima = -1;
    // nUltima stays -1 unless ConstruyeDiseno sets it, and then no node is selected. fLimpiar
    // serves for one build: it is cleared right after, so the next FormShow does not start from
    // the default again.
    ConstruyeDiseno(Diseno, fLimpiar, &nUltima);
    fLimpiar = false;
    if (nUltima >= 0) {
        const QList<QListWidgetItem*> l = lbmacros->findItems(Diseno[nUltima]->sNomMacro, Qt::MatchExactly);
        if (!l.isEmpty()) lbmacros->setCurrentItem(l.first());
    }
    MuestraArbol(nUltima);
}

// Rebuilds the tree with one root per node, in the order of Diseno. Root i is then node i, which
// NodoSel, SeleccionaNodo and the drag methods rely on when they use a tree index in Diseno.
// Passing -1 leaves nothing selected.
void TFormEjeMacros::MuestraArbol(int nSel)
{
    ArbolEje->clear();
    for (const auto& n : Diseno) {
        auto* it = new QTreeWidgetItem(ArbolEje, {n->sTexto});
        int nIcono = nIconoPagina;
        if (n->nTipo == 1) {
            // The macro is looked up by name and may not be found; the execution then gets the
            // plain macro icon.
            const TMacroQue* m = DameMacroNom(n->sNomMacro);
            nIcono = m && m->fEjecutada ? nIconoEjecutada : nIconoMacro;
        }
        it->setIcon(0, QIcon(BolasNuevas->Imagen(nIcono)));
        // A node that takes no drops cannot become the parent of another in Qt's own handling,
        // which keeps the tree flat.
        it->setFlags(it->flags() & ~Qt::ItemIsDropEnabled);
    }
    SeleccionaNodo(nSel);
}

int TFormEjeMacros::NodoSel() const
{
    QTreeWidgetItem* it = ArbolEje->currentItem();
    // In Qt an item can be current without being selected, so both are required before a node
    // counts as chosen.
    return it && it->isSelected() ? ArbolEje->indexOfTopLevelItem(it) : -1;
}

void TFormEjeMacros::SeleccionaNodo(int i)
{
    QTreeWidgetItem* it = i >= 0 ? ArbolEje->topLevelItem(i) : nullptr;
    ArbolEje->setCurrentItem(it);
    if (it) it->setSelected(true);
    // Called directly because Qt sends no signal when the current item does not change, for
    // instance from none to none after a rebuild; the edit button would then keep its old state.
    ArbolEjeChange();
}

void TFormEjeMacros::btnAnadirClick()
{
    const int n = NodoSel();
    if (n < 0) {
        MostrarMensajeAviso(Tr("Selección de pantalla incorrecta"), windowTitle());
        return;
    }
    if (lbmacros->currentRow() < 0) return;
    // A negative result means there is no new node to show, and the tree is left as it is.
    const int i = AnadeEjecucion(Diseno, n, lbmacros->currentItem()->text());
    if (i >= 0) MuestraArbol(i);
}

void TFormEjeMacros::btnMenosClick()
{
    const int n = NodoSel();
    if (n < 0) {
        MostrarMensajeAviso(Tr("Debe seleccionar una ejecucción a borrar"), windowTitle());
        return;
    }
    // The selection stays at the same position, or moves to the last node when that position is
    // gone: with n = 4 and four nodes left, min(4, 3) selects node 3. An empty design gives -1,
    // which selects nothing.
    if (QuitaEjecucion(Diseno, n)) MuestraArbol(std::min(n, Diseno.Count() - 1));
}

void TFormEjeMacros::ArbolEjeMouseMove(int x, int y)
{
    mx = x;
    my = y;
}

void TFormEjeMacros::ArbolEjeStartDrag()
{
    QTreeWidgetItem* it = ArbolEje->itemAt(mx, my);
    // When the last recorded point lies over no node, the current one is dragged instead.
    if (!it) it = ArbolEje->currentItem();
    NodoDrag = it ? ArbolEje->indexOfTopLevelItem(it) : -1;
}

bool TFormEjeMacros::ArbolEjeDragOver(QObject* origen, int nSobre)
{
    return origen == ArbolEje && nSobre >= 0 && PuedeArrastrar(Diseno, NodoDrag);
}

void TFormEjeMacros::ArbolEjeEndDrag(int nSobre)
{
    const int i = MueveEjecucion(Diseno, NodoDrag, nSobre);
    // The index is dropped before the tree is rebuilt, because after the move it may stand for
    // another node. A negative result from MueveEjecucion skips the rebuild.
    NodoDrag = -1;
    if (i >= 0) MuestraArbol(i);
}

void TFormEjeMacros::ArbolEjeChange()
{
    const int n = NodoSel();
    // The test on n comes first: without a selection, Diseno would be indexed with -1. Only nodes
    // of type 1, the executions, have values to edit.
    btnEditarVal->setEnabled(n >= 0 && Diseno[n]->nTipo == 1);
}

void TFormEjeMacros::ArbolEjeDblClick()
{
    // The button's state already tells whether the node is an execution, so a double click on a
    // page does nothing.
    if (btnEditarVal->isEnabled()) btneditarTotValClick();
}

void TFormEjeMacros::btneditarTotValClick()
{
    const int n = NodoSel();
    if (n < 0 || Diseno[n]->nTipo != 1) return;
    TMacroQue* m = DameMacroNom(Diseno[n]->sNomMacro);
    // An execution whose macro cannot be found by name has no columns to offer, and no dialog
    // opens.
    if (!m) return;
    TFormCopEspPag f(this);
    ValoresAGrid(*m, *Diseno[n], f.gridval->Celdas());
    f.gridval->Actualizar();
    if (EjecutarModal(&f) != QDialog::Accepted) return;
    // The edited values go back into the execution only here, after OK.
    GridAValores(*m, *Diseno[n], f.gridval->Celdas());
}

void TFormEjeMacros::btnEditarValClick()
{
    TFormCopEspPag2 f(this);
    QList<TNotaCelda> notas;
    DisenoAGrid(Diseno, f.gridval->Celdas(), f.slNomMacros, f.slNomPantallas, notas);
    // DisenoAGrid fills only cells and lists, so the notes it collects are attached to the form's
    // grid one by one.
    for (const TNotaCelda& x : notas) f.PonComentario(x.nCol, x.nFila, x.sTexto);
    f.gridval->Actualizar();
    f.gridval->resizeColumnsToContents();
    // Identifier columns have no header and start empty: never narrower than
    // the grid's default width, so a value can be seen while typed.
    for (int c = 1; c < f.gridval->ColCount(); ++c)
        f.gridval->SetColWidths(c, std::max(f.gridval->ColWidths(c), nAnchoMinimoValores));
    if (EjecutarModal(&f) != QDialog::Accepted) return;
    GridADiseno(Diseno, f.gridval->Celdas());
    // The grid covers the whole design, so the tree is rebuilt in full and no node is left
    // selected.
    MuestraArbol(-1);
}

void TFormEjeMacros::btnEjecutarClick()
{
    // Executions without values are only a warning that the user may accept. Contiguous macros,
    // checked next, stop the run outright, and the final question comes only once both checks are
    // passed.
    if (!CompruebaValores() &&
        MostrarMensajeSiNo(Tr("Existen ejecucciones sin valores asignados") + QLatin1Char('\r') + Tr("¿Desea continuar?"),
                           Tr(sTituloEje)) != nResSi)
        return;
    if (!CompruebaContiguas()) {
        MostrarMensajeAviso(Tr("Existe macros contiguas que impiden la ejecución de la macro"), Tr(sTituloEje));
        return;
    }
    if (MostrarMensajeSiNo(Tr("¿Desea ejecutar la macro?") + QLatin1Char('\r') + Tr("Nota: Se borrará cualquier ejecución previa"),
                           windowTitle()) != nResSi)
        return;
    const TResultadoEjecucion r = EjecutaDiseno(Diseno);
    // The refresh comes before the branch, so it is done whether or not the dialog closes.
    RefrescaDiseno();
    if (!r.fHayEjecuciones) {
        // With no executions reported the dialog stays open. Both the macro list and the tree are
        // redrawn, because their icons depend on fEjecutada.
        ListaMacros();
        MuestraArbol(-1);
        return;
    }
    accept();
}

void TFormEjeMacros::btnRecuperarClick()
{
    // The condition is the reverse of the one in btnLimpiarClick: restoring needs an executed
    // macro, while cleaning is refused as long as there is one.
    if (!HayMacroEjecutada()) {
        MostrarMensajeInfo(Tr("No existe ninguna macro ejecutada. El proceso no continuará"), windowTitle());
        return;
    }
    if (MostrarMensajeSiNo(Tr("La modificación de la macro eliminará cualquier ejecucción previa") + QLatin1Char('\r') +
                               Tr("¿Desea continuar?"),
                           windowTitle()) != nResSi)
        return;
    RestauraMacros();
    RefrescaDiseno();
    accept();
}

void TFormEjeMacros::btnLimpiarClick()
{
    if (HayMacroEjecutada()) {
        MostrarMensajeInfo(Tr("Existen ejecucciones previas. Imposible continuar"), windowTitle());
        return;
    }
    if (MostrarMensajeSiNo(Tr("¿Desea continuar?"), windowTitle()) != nResSi) return;
    // The flag tells the ConstruyeDiseno call inside FormShow to build the default design. The
    // tree is emptied before Diseno, so no root is left without its node.
    fLimpiar = true;
    lbmacros->clear();
    ArbolEje->clear();
    Diseno.Clear();
    FormShow();
}

void TFormEjeMacros::btnAceptarClick()
{
    // The design is stored before the dialog closes; Cancel goes straight to reject() and skips
    // this call.
    GuardaDiseno();
    accept();
}

int TFormEjeMacros::SiguienteEjecucion(const QString& sNomMacro) const { return ::SiguienteEjecucion(Diseno, sNomMacro); }
void TFormEjeMacros::GuardaDiseno() { ::GuardaDiseno(Diseno); }
bool TFormEjeMacros::CompruebaValores() const { return ::CompruebaValores(Diseno); }
bool TFormEjeMacros::CompruebaContiguas() const { return ::CompruebaContiguas(Diseno); }
// The leading :: is needed here: without it the method would call itself without end. In the other
// wrappers the member would hide the free function that takes Diseno.
void TFormEjeMacros::RefrescaDiseno() { ::RefrescaDiseno(); }
int TFormEjeMacros::BuscaNodoPantalla(const QString& sNombre) const { return ::BuscaNodoPantalla(Diseno, sNombre); }
