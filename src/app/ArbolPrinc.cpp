// The main window's study tree and variable list: rebuild, clicks, double
// clicks, drags, hints, popup menus and the synchronisation of the side views.
#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "app/ListaVariables.h"
#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/Renumeracion.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "platform/TImageList.h"
#include "platform/TNavegador.h"

#include <QApplication>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace {
// Item data roles, held in column 0 of the tree. RolTipo to RolOrd carry the five numbers of a
// TInfoNodo, written by CrearArbol and read back by Info, so both must change together. RolIcono
// keeps the Bola index and is also set on the list rows.
enum { RolTipo = Qt::UserRole, RolPag, RolPre, RolEle, RolOrd, RolIcono };
}   // namespace

// Draws 36 coloured discs on the first call and hands out references to them afterwards. QPixmap
// needs a running QGuiApplication, so that first call must not come earlier. An index outside 0 to
// 35 gives an empty icon instead of an error.
const QIcon& Bola(int n)
{
    static QList<QIcon> iconos = [] {
        QList<QIcon> l;
        for (int i = 0; i < 36; ++i) {
            QPixmap px(16, 16);
            px.fill(Qt::transparent);
            QPainter p(&px);
            p.setRenderHint(QPainter::Antialiasing);
            // Steps of 47 round the hue circle keep neighbouring numbers far apart in colour:
            // index 7 has hue 329, index 8 wraps from 376 to 16. As 47 and 360 share no factor, no
            // two of the 36 hues coincide.
            p.setBrush(QColor::fromHsv((i * 47) % 360, 160, 220));
            p.setPen(Qt::darkGray);
            p.drawEllipse(2, 2, 12, 12);
            l.append(QIcon(px));
        }
        return l;
    }();
    static const QIcon vacio;
    return n >= 0 && n < iconos.size() ? iconos[n] : vacio;
}

namespace {

// Reads the node's numbers back out of its item. A null item gives a default TInfoNodo, which lets
// ArbolVisDragOver call it before testing its pointers. The result is a copy and stays valid after
// the tree is rebuilt.
TInfoNodo Info(const QTreeWidgetItem* it)
{
    TInfoNodo n;
    if (!it) return n;
    n.nTipo = it->data(0, RolTipo).toInt();
    n.nPag = it->data(0, RolPag).toInt();
    n.nPre = it->data(0, RolPre).toInt();
    n.nEle = it->data(0, RolEle).toInt();
    n.nOrd = it->data(0, RolOrd).toInt();
    return n;
}

// Collects the items in tree order, each parent before its children, so the first match in a
// search is the topmost one. The pointers die with the next CrearArbol of the tree.
QList<QTreeWidgetItem*> Todos(QTreeWidget* t)
{
    QList<QTreeWidgetItem*> l;
    for (QTreeWidgetItemIterator it(t); *it; ++it) l.append(*it);
    return l;
}

// Question texts may hold HTML; the document parses it and returns the bare text, without markup
// or outer blanks, for use as a hint.
QString TextoPlano(const QString& s)
{
    QTextDocument d;
    d.setHtml(s);
    return d.toPlainText().trimmed();
}

void Expandir(QTreeWidgetItem* it, bool f)
{
    it->setExpanded(f);
    for (int i = 0; i < it->childCount(); ++i) Expandir(it->child(i), f);
}

// Routes the Qt mouse and drag events of the tree and the list to the
// window's handlers.
class TFiltroVistas : public QObject {
public:
    explicit TFiltroVistas(TFormPrinc* p) : QObject(p), princ(p) {}

    // The filter sits on the viewports, since item views receive their mouse and drag events there
    // and the positions are already in the coordinates itemAt expects. Returning true ends the
    // event here; returning false lets the view handle it too.
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        const bool fArbol = o == princ->ArbolVis->viewport();
        const bool fLista = o == princ->ListVar->viewport();
        if (!fArbol && !fLista) return false;
        switch (ev->type()) {
        case QEvent::MouseButtonPress: {
            auto* m = static_cast<QMouseEvent*>(ev);
            const QPoint p = m->position().toPoint();
            if (fArbol) {
                princ->mx = p.x();
                princ->my = p.y();
            } else {
                princ->LisVarX = p.x();
                princ->LisVarY = p.y();
            }
            // Only the position is noted. The view must still see the press, or it would neither
            // select the item nor begin a drag.
            return false;
        }
        case QEvent::MouseButtonRelease: {
            auto* m = static_cast<QMouseEvent*>(ev);
            // Left releases go on to the view, which needs them to emit itemClicked.
            if (m->button() != Qt::RightButton) return false;
            if (fArbol) {
                princ->ArbolVisMouseUp(m->position().toPoint());
            } else {
                // The entries are enabled or disabled from the current selection first, because
                // popup() shows the menu at once and returns without waiting for a choice.
                princ->PopupVarPopup();
                princ->PopupVar->popup(m->globalPosition().toPoint());
            }
            return true;
        }
        case QEvent::MouseMove: {
            const QPoint p = static_cast<QMouseEvent*>(ev)->position().toPoint();
            if (fArbol) princ->ArbolVisMouseMove(p);
            else princ->ListVarMouseMove(p);
            return false;
        }
        // Shows the text that the last mouse move left in sHint. The event is consumed even when
        // there is no hint, so the view's own tooltip handling never runs.
        case QEvent::ToolTip: {
            if (!princ->sHint.isEmpty())
                QToolTip::showText(static_cast<QHelpEvent*>(ev)->globalPos(), princ->sHint.toHtmlEscaped(),
                                   static_cast<QWidget*>(o));
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
            auto* d = static_cast<QDragMoveEvent*>(ev);
            const QPoint p = d->position().toPoint();
            bool fAcepta = false;
            if (fArbol) {
                const bool fDesde = d->source() == princ->ArbolVis;
                // Entering from the tree itself marks the start of an internal drag. NodoDrag is
                // set here, before ArbolVisDragOver reads it.
                if (ev->type() == QEvent::DragEnter && fDesde) princ->ArbolVisStartDrag();
                bool fDecidido = false;
                fAcepta = princ->ArbolVisDragOver(princ->ArbolVis->itemAt(p), fDesde, &fDecidido);
                // The tree scrolls only while the target is acceptable; the list below scrolls
                // near its edges whatever the answer.
                if (fAcepta) Desplazar(princ->ArbolVis, p.y(), 18, 36);
            } else {
                const bool fDesde = d->source() == princ->ListVar;
                if (ev->type() == QEvent::DragEnter && fDesde) princ->ListVarStartDrag();
                // Over empty space itemAt gives null and row turns that into -1, so
                // ListVarDragOver has to cope with a negative target.
                fAcepta = princ->ListVarDragOver(princ->ListVar->row(princ->ListVar->itemAt(p)), fDesde);
                Desplazar(princ->ListVar, p.y(), 20, 40);
            }
            if (fAcepta) d->acceptProposedAction();
            else d->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(ev);
            const QPoint p = d->position().toPoint();
            if (fArbol && d->source() == princ->ArbolVis) princ->ArbolVisEndDrag(princ->ArbolVis->itemAt(p));
            if (fLista && d->source() == princ->ListVar) {
                if (QListWidgetItem* it = princ->ListVar->itemAt(p)) princ->ListVarEndDrag(princ->ListVar->row(it));
            }
            // The handlers above move the data in the study and rebuild the views. With a move
            // action reported, the source view would then remove its selected rows itself;
            // IgnoreAction stops that, and returning true keeps Qt from inserting items of its
            // own.
            d->setDropAction(Qt::IgnoreAction);
            d->accept();
            return true;
        }
        default: return false;
        }
    }

private:
    // One step up near the top edge, one step down near the bottom edge.
    static void Desplazar(QAbstractItemView* v, int y, int nArriba, int nAbajo)
    {
        // With a viewport 400 high and the tree's margins of 18 and 36, y = 10 scrolls up and y =
        // 370 scrolls down, since 370 > 364. Each drag event moves the bar by a single step, and
        // the range tests stop it at both ends.
        QScrollBar* b = v->verticalScrollBar();
        if (y < nArriba && b->value() > b->minimum()) b->setValue(b->value() - 1);
        else if (y > v->viewport()->height() - nAbajo && b->value() < b->maximum()) b->setValue(b->value() + 1);
    }
    // Also the filter's QObject parent, so the window outlives the pointer's use and frees the
    // filter.
    TFormPrinc* princ;
};
}   // namespace

// Builds the parts that the other handlers take for granted: both popup menus, the generator panel
// and the event filter. It has to run once, before the first CrearArbol, which uses ListGenerador,
// Splitter1 and BtnRepetidos without testing them when the generator is shown.
void TFormPrinc::PrepararArbolYLista()
{
    ArbolVis->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ArbolVis->setUniformRowHeights(true);
    ArbolVis->setDragEnabled(true);
    ArbolVis->setAcceptDrops(true);
    ArbolVis->setDragDropMode(QAbstractItemView::DragDrop);
    // Without tracking, Qt sends move events only while a button is held, and the hints would
    // never follow the pointer.
    ArbolVis->setMouseTracking(true);
    // The menus open from the right-button release caught in TFiltroVistas, so the view is told to
    // leave context menu requests alone.
    ArbolVis->setContextMenuPolicy(Qt::PreventContextMenu);
    // The signal's item is dropped: ArbolVisClick works on the current item, which lets
    // ArbolVisMouseUp call it as well.
    connect(ArbolVis, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem*, int) { ArbolVisClick(); });
    connect(ArbolVis, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem*, int) { ArbolVisDblClick(); });

    ListVar->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListVar->setDragEnabled(true);
    ListVar->setAcceptDrops(true);
    ListVar->setDragDropMode(QAbstractItemView::DragDrop);
    ListVar->setMouseTracking(true);
    ListVar->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(ListVar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) { ListVarDblClick(); });

    auto* filtro = new TFiltroVistas(this);
    ArbolVis->viewport()->installEventFilter(filtro);
    ListVar->viewport()->installEventFilter(filtro);

    auto* capa = new QVBoxLayout(PanelGen);
    capa->setContentsMargins(0, 0, 0, 0);
    BtnRepetidos = new QPushButton(Tr("Repetidos"), PanelGen);
    BtnRepetidos->setObjectName(QStringLiteral("BtnRepetidos"));
    Splitter1 = new QSplitter(Qt::Vertical, PanelGen);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    ListGenerador = new QListWidget(Splitter1);
    ListGenerador->setObjectName(QStringLiteral("ListGenerador"));
    capa->addWidget(BtnRepetidos);
    capa->addWidget(Splitter1, 1);
    PanelGen->setVisible(gApp.fVerGenerador);

    connect(LabSincronizar, &QToolButton::clicked, this, [this] { LabSincronizarClick(); });

    PopupVis = new QMenu(this);
    PopupVis->setObjectName(QStringLiteral("PopupVis"));
    // The object name is more than a label: PopupVisPopup and PopupVarPopup look the actions up by
    // it and use the result without a null test. Rename an action in both places. addAction makes
    // the menu its parent, which is where findChild searches.
    auto accion = [this](QMenu* m, const QString& s, const char* sNombre, auto fn) {
        QAction* a = m->addAction(s);
        a->setObjectName(QString::fromLatin1(sNombre));
        connect(a, &QAction::triggered, this, fn);
    };
    accion(PopupVis, Tr("&Copiar"), "Copiar3", [this] { Copiar3Click(); });
    accion(PopupVis, Tr("Cor&tar"), "Cortar3", [this] { Cortar3Click(); });
    accion(PopupVis, Tr("&Pegar"), "Pegar3", [this] { Pegar3Click(); });
    PopupVis->addSeparator();
    accion(PopupVis, Tr("Eliminar"), "Eliminar1", [this] { Eliminar1Click(); });
    accion(PopupVis, Tr("Editar"), "Editar1", [this] { ArbolVisDblClick(); });
    PopupVis->addSeparator();
    accion(PopupVis, Tr("&Expandir"), "omExpander", [this] { omExpanderClick(true); });
    accion(PopupVis, Tr("Co&ntraer"), "omContraer", [this] { omExpanderClick(false); });
    PopupVis->addSeparator();
    accion(PopupVis, Tr("Expandir &todo"), "Expandertodo1", [this] { Expandertodo1Click(true); });
    accion(PopupVis, Tr("Contraer to&do"), "Contraertodo1", [this] { Expandertodo1Click(false); });
    PopupVis->addSeparator();
    accion(PopupVis, Tr("Actualizar"), "Actualizar1", [this] { CrearArbol(true, true); });

    PopupVar = new QMenu(this);
    PopupVar->setObjectName(QStringLiteral("PopupVar"));
    accion(PopupVar, Tr("&Buscar"), "Buscar3", [this] { Buscar3Click(); });
    PopupVar->addSeparator();
    PopupAnyadirCampo = PopupVar->addMenu(Tr("&Añadir campo"));
    PopupAnyadirCampo->setObjectName(QStringLiteral("AnyadirCampo"));
    // Captions stay as plain literals here and go through Tr when the menu is built. The member
    // pointers are connected directly to this window.
    const struct {
        const char* sCaption;
        const char* sNombre;
        void (TFormPrinc::*f)();
    } campos[] = {{"Respuesta única &nominal", "Categora1", &TFormPrinc::Categora1Click},
                  {"Respuesta única métri&ca", "Numrica1", &TFormPrinc::Numrica1Click},
                  {"Respuesta única &ordinal", "Respuestanicaordinal1", &TFormPrinc::Respuestanicaordinal1Click},
                  {"Respuesta &múltiple", "Mltiple1", &TFormPrinc::Mltiple1Click},
                  {"Respuesta &texto", "Alfanumrica1", &TFormPrinc::Alfanumrica1Click},
                  {"Respuesta &fecha", "Fecha1", &TFormPrinc::Fecha1Click},
                  {"Respuesta &hora", "Hora1", &TFormPrinc::Hora1Click}};
    for (const auto& c : campos) accion(PopupAnyadirCampo, Tr(c.sCaption), c.sNombre, c.f);
    accion(PopupVar, Tr("&Borrar campo"), "BorrarCampo", [this] { Borrarvariable1Click(); });
    PopupVar->addSeparator();
    accion(PopupVar, Tr("&Copiar"), "CopiarVar", [this] { Copiar2Click(); });
    accion(PopupVar, Tr("Cor&tar"), "CortarVar", [this] { Cortar2Click(); });
    accion(PopupVar, Tr("&Pegar"), "PegarVar", [this] { Pegar2Click(); });
}

// Rebuilds the tree, the variable list or both from the current study. Everything that pointed at
// the old rows is then invalid, and selection and collapsed branches are lost, so callers that
// want a row selected again must find it anew, as SituarEnListVar and ArbolVisEndDrag do.
void TFormPrinc::CrearArbol(bool fArbol, bool fLista)
{
    // Override cursors form a stack, so this call needs its matching restoreOverrideCursor at the
    // end; a return added in between would leave the wait cursor on.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (fArbol) {
        // Clearing and filling would otherwise emit selection and current-item signals for a tree
        // that is only half built.
        const QSignalBlocker bloqueo(ArbolVis);
        ArbolVis->clearSelection();
        ArbolVis->hide();
        ArbolVis->setUpdatesEnabled(false);
        ArbolVis->clear();
        // clear() deletes the items, and a drag noted earlier would be left holding a dangling
        // pointer. ArbolVisEndDrag gives up when it finds null.
        NodoDrag = nullptr;
        // Path from the root to the item added last, one entry per level. For levels 0, 1, 2, 1
        // the fourth node finds three entries, cuts them back to one and so becomes a child of the
        // level 0 item. The nodes must therefore arrive parent first.
        QList<QTreeWidgetItem*> padres;
        QList<QTreeWidgetItem*> raices;
        // The start-up's placeholder study ("Sin título", no code, untouched,
        // not made by the wizard) is no study yet: its tree stays empty.
        const TEstudioQue* e = DameEstudio();
        const bool fSinEstudio = !e || (e->sNomEst == Tr("Sin título") && e->sCodigo.trimmed().isEmpty() &&
                                        !e->fModificado && !gApp.fEstudioNuevo);
        for (const TNodoArbol& n : fSinEstudio ? std::vector<TNodoArbol>() : NodosArbol()) {
            auto* it = new QTreeWidgetItem();
            it->setText(0, n.sTexto);
            it->setIcon(0, Bola(n.nIcono));
            it->setData(0, RolTipo, n.info.nTipo);
            it->setData(0, RolPag, n.info.nPag);
            it->setData(0, RolPre, n.info.nPre);
            it->setData(0, RolEle, n.info.nEle);
            it->setData(0, RolOrd, n.info.nOrd);
            it->setData(0, RolIcono, n.nIcono);
            Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
            it->setFlags(f);
            while (padres.size() > n.nNivel) padres.removeLast();
            if (padres.isEmpty()) raices.append(it);
            else padres.last()->addChild(it);
            padres.append(it);
        }
        // The branches are built detached and joined to the tree in one call, so the view does not
        // have to follow each insertion.
        ArbolVis->addTopLevelItems(raices);
        ArbolVis->expandAll();
        ArbolVis->setUpdatesEnabled(true);
        ArbolVis->show();
    }
    // The panel's visibility is brought into line on each rebuild, whichever of the two views was
    // asked for.
    if (gApp.fVerGenerador) {
        ListGenerador->clear();
        PanelGen->setVisible(true);
        Splitter1->setVisible(true);
        ListVar->setVisible(true);
    }
    if (fLista) {
        ListVar->hide();
        ListVar->clear();
        if (gApp.fVerGenerador) BtnRepetidos->setText(Tr("Repetidos"));
        // Row numbers double as variable indices: the mouse, drag and menu handlers pass them
        // straight to DameVariable. The entries must stay in the order they come in, so the list
        // must not be sorted or filtered.
        for (const TEntradaLista& en : EntradasLista(gApp.fVerGenerador)) {
            auto* it = new QListWidgetItem(Bola(en.nIcono), en.sTexto);
            it->setData(RolIcono, en.nIcono);
            ListVar->addItem(it);
        }
        ListVar->show();
        if (gApp.fVerGenerador) ListGenerador->addItems(LineasGenerador());
    }
    OrdenaTablasItems();
    QApplication::restoreOverrideCursor();
}

// Takes viewport coordinates, usually the last mx and my, and gives null over blank space.
QTreeWidgetItem* TFormPrinc::NodoEn(int x, int y) const { return ArbolVis->itemAt(QPoint(x, y)); }

// Brings the designer to the node that is current. Page nodes (type 1) show their page, types 2 to
// 9 show the page and then pick the element, and other types do nothing.
void TFormPrinc::ArbolVisClick()
{
    const QTreeWidgetItem* it = ArbolVis->currentItem();
    if (!it || !DameEstudio()) return;
    const TInfoNodo n = Info(it);
    if (n.nTipo == 1) {
        MostrarPag(n.nPag);
        FormdisPag->ActPag(n.nPag);
        PageProps->setCurrentIndex(9);
        FormdisPag->SelVC = nullptr;
        return;
    }
    if (n.nTipo < 2 || n.nTipo > 9) return;
    MostrarPag(n.nPag);
    // The page is loaded again only when the designer is on another one, so clicking through the
    // elements of one page does not reload it each time. nPag and nPreAct are set before ActPag
    // starts.
    if (FormdisPag->nPag != n.nPag) {
        FormdisPag->nPag = n.nPag;
        FormdisPag->nPreAct = n.nPre;
        FormdisPag->ActPag(n.nPag);
    }
    if (n.nOrd >= 0 && n.nOrd < CombListContr->count()) {
        // nOrd is the element's position in the combo box. QComboBox emits no change signal when
        // the index stays the same, so a second click on the same node has to call the handler
        // itself.
        if (CombListContr->currentIndex() == n.nOrd) CombListContrChange();
        else CombListContr->setCurrentIndex(n.nOrd);
    }
    FormdisPag->nav->Vista()->setFocus();
}

// Opens the editor that fits the node's type. Several branches rebuild the tree, which deletes the
// item behind `it`; they work from the copy in n and must not touch `it` after CrearArbol.
void TFormPrinc::ArbolVisDblClick()
{
    const QTreeWidgetItem* it = ArbolVis->currentItem();
    if (!it || !DameEstudio()) return;
    const TInfoNodo n = Info(it);
    switch (n.nTipo) {
    case 3: BtnEditorhtmlClick(); break;
    case 6: {
        MostrarPag(n.nPag);
        // nOrd indexes ilTipo and ilElem in parallel, so one range test guards both. An element
        // outside the range leaves the page shown and opens nothing.
        if (n.nOrd < 0 || n.nOrd >= ilTipo.Count()) break;
        CombListContr->setCurrentIndex(n.nOrd);
        const int nTipoEntrada = ilTipo[n.nOrd];
        // ilElem holds untyped entries; the cast to a variable is valid only where ilTipo says 6,
        // and for other kinds v stays null.
        const auto* v = nTipoEntrada == 6 ? static_cast<const TVariableQue*>(ilElem[n.nOrd]) : nullptr;
        if (nTipoEntrada == 10 || (v && v->sNomVar.startsWith(QLatin1String("SIND_")))) {
            if (DialogoRegistrado(QStringLiteral("TFormSelIndividuo"))) AbrirDialogo(QStringLiteral("TFormSelIndividuo"), this);
            else ComandoPendiente(Tr("Selección aleatoria del individuo"));
            // Runs whether the dialog was accepted or not. Names and numbers are settled first, so
            // that the page, the tree and the list are then redrawn from the final values.
            RenombraPorDefecto();
            RenumerarVar(false);
            MostrarPag(FormdisPag->nPag);
            CrearArbol(true, true);
            btnRefreshClick();
        } else if (v && EsMetodoWidget(v->Metodo) &&
                   (v->nRegla || v->nSuper || v->nPodium || v->nRank || v->nSlider || v->nFlash || v->nHTML5)) {
            // Reached only if the method is a widget method and at least one of the widget
            // settings is set; a variable with such a method but no setting gets the ordinary
            // properties below.
            btnPropsFlashClick();
        } else if (v) {
            btnPropVarClick();
            if (ControlPag->currentWidget() == advArbol) {
                // The node is looked up by the page, question, element and type kept in n, which
                // works even if the properties dialog led to a rebuild. nOrd is not compared.
                for (QTreeWidgetItem* x : Todos(ArbolVis)) {
                    const TInfoNodo m = Info(x);
                    if (m.nPag == n.nPag && m.nPre == n.nPre && m.nEle == n.nEle && m.nTipo == n.nTipo) {
                        ArbolVis->setCurrentItem(x);
                        ArbolVis->scrollToItem(x, QAbstractItemView::PositionAtTop);
                        ArbolVis->setFocus();
                        break;
                    }
                }
            }
        }
        break;
    }
    case 9: {
        // Each step tolerates a missing link: no question, no component, or a component that is
        // not a variable leaves v null. An item table opens for nCuadro 1 and above; with 0, or
        // without a variable, the views are synchronised instead.
        const TPregunta* q = DamePregunta(n.nPag, n.nPre);
        const TComp* c = q ? q->ListCompo.Dame(n.nEle) : nullptr;
        const TVariableQue* v = c && c->Tipo == TcVariable ? DameVariablePreg(n.nPag, n.nPre, c->nIndice) : nullptr;
        if (v && v->nCuadro >= 1) AbrirTablaItems(v->nCuadro);
        else LabSincronizarClick();
        break;
    }
    case 10: {
        // On group nodes nPag carries the group number, not a page. The same holds for type 11
        // below.
        QVariantMap par{{QStringLiteral("nGrp"), n.nPag}};
        if (!DialogoRegistrado(QStringLiteral("TFormListPreg"))) ComandoPendiente(Tr("Agrupar preguntas"));
        else if (AbrirDialogo(QStringLiteral("TFormListPreg"), this, par) == QDialog::Accepted) CrearArbol(true, false);
        break;
    }
    case 11: {
        QVariantMap par{{QStringLiteral("nGrp"), n.nPag}};
        if (!DialogoRegistrado(QStringLiteral("TFormGrupListPreg"))) ComandoPendiente(Tr("Agrupar grupos de preguntas"));
        else if (AbrirDialogo(QStringLiteral("TFormGrupListPreg"), this, par) == QDialog::Accepted) CrearArbol(true, false);
        break;
    }
    case 12: case 13: case 14: case 15: {
        // Types 12 and 13 go to the plain tables dialog, 14 and 15 to the hierarchical one. For
        // the latter two the ternary on 13 is what makes the difference, so a new type needs a
        // look here.
        const QString sClase = n.nTipo <= 13 ? QStringLiteral("TFormGesTaules") : QStringLiteral("TFormGesTaulesJerar");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (DialogoRegistrado(sClase)) {
            // The table is named by the node's visible text, read before the dialog opens and
            // before the rebuild deletes the node.
            QVariantMap par{{QStringLiteral("sTabla"), it->text(0)}};
            // The wait cursor must be gone before a modal dialog takes over, or the user would
            // work in it with an hourglass. That is why each branch restores it by itself.
            QApplication::restoreOverrideCursor();
            AbrirDialogo(sClase, this, par);
        } else {
            ComandoPendiente(n.nTipo <= 13 ? Tr("Gestión de tablas auxiliares") : Tr("Gestión de tablas jerárquicas"));
            QApplication::restoreOverrideCursor();
        }
        CrearArbol(true, true);
        break;
    }
    case 16: {
        const TPregunta* q = DamePregunta(n.nPag, n.nPre);
        // The module is taken from the question's first variable; with no question or no variables
        // an empty name is passed.
        AbrirGesModulos(q && q->ListVar.Count() > 0 ? q->ListVar[0]->sEntidad : QString());
        break;
    }
    default: break;
    }
}

// Right click on the tree. Types 10, 11, 12 and 14 have no menu. For the others the node is made
// current and handled as a left click, so that the menu's commands act on the node under the
// pointer.
void TFormPrinc::ArbolVisMouseUp(const QPoint& pos)
{
    QTreeWidgetItem* it = ArbolVis->itemAt(pos);
    if (!it) return;
    const int t = Info(it).nTipo;
    if (t == 10 || t == 11 || t == 12 || t == 14) return;
    // PopupVisPopup and omExpanderClick find their node through mx and my, so the position is
    // stored before the menu is prepared.
    mx = pos.x();
    my = pos.y();
    ArbolVis->setCurrentItem(it);
    ArbolVisClick();
    PopupVisPopup();
    PopupVis->popup(ArbolVis->viewport()->mapToGlobal(pos));
}

void TFormPrinc::PopupVisPopup()
{
    const QTreeWidgetItem* it = NodoEn(mx, my);
    if (!it) return;
    auto accion = [this](const char* s) { return PopupVis->findChild<QAction*>(QLatin1String(s)); };
    QAction* acciones[] = {accion("Copiar3"), accion("Cortar3"), accion("Pegar3"), accion("Eliminar1"),
                           accion("Editar1")};
    // Starts from the states the actions have now, so whatever EstadoPopupVis leaves alone keeps
    // its value from the previous opening. The order copy, cut, paste, delete, edit must be the
    // same in acciones, in this initialiser and in estados.
    TEstadoPopupVis e{acciones[0]->isEnabled(), acciones[1]->isEnabled(), acciones[2]->isEnabled(),
                      acciones[3]->isEnabled(), acciones[4]->isEnabled()};
    EstadoPopupVis(Info(it), e);
    const bool estados[] = {e.fCopiar, e.fCortar, e.fPegar, e.fEliminar, e.fEditar};
    for (int i = 0; i < 5; ++i) acciones[i]->setEnabled(estados[i]);
}

// Acts on the branch under the stored position, with all its descendants. Where there is no node,
// the whole tree is expanded or collapsed.
void TFormPrinc::omExpanderClick(bool fExpandir)
{
    if (QTreeWidgetItem* it = NodoEn(mx, my)) Expandir(it, fExpandir);
    else if (fExpandir) ArbolVis->expandAll();
    else ArbolVis->collapseAll();
}

void TFormPrinc::Expandertodo1Click(bool fExpandir)
{
    // Hidden during the change, so that a large tree is laid out and painted once at the end.
    ArbolVis->hide();
    if (fExpandir) ArbolVis->expandAll();
    else ArbolVis->collapseAll();
    ArbolVis->show();
}

void TFormPrinc::ArbolVisMouseMove(const QPoint& pos)
{
    mx = pos.x();
    my = pos.y();
    // Cleared before any test, so leaving a variable node also drops its hint. Only type 6 nodes
    // set a new one, in the language being edited.
    sHint.clear();
    const QTreeWidgetItem* it = ArbolVis->itemAt(pos);
    if (!it || Info(it).nTipo != 6) return;
    if (const TVariableQue* v = VariableNodo(Info(it))) sHint = TextoPlano(v->RetornaTexExt(gEdicion.nIdiomaEdicion));
}

// Relies on mx and my still holding the position from before the drag.
void TFormPrinc::ArbolVisStartDrag() { NodoDrag = NodoEn(mx, my); }

// Tells whether the dragged node may be dropped on this target. A missing target is refused in any
// case; otherwise only an explicit rejection refuses. fDecidido, if given, reports whether a rule
// applied at all.
bool TFormPrinc::ArbolVisDragOver(QTreeWidgetItem* destino, bool fDesdeArbol, bool* fDecidido)
{
    const TInfoNodo d = Info(NodoDrag), t = Info(destino);
    // Info has already turned a null node into default values, so null is passed on explicitly to
    // keep "no node" apart from a node of type 0.
    const TDecisionArrastre r =
        AceptaArrastreArbol(NodoDrag ? &d : nullptr, destino ? &t : nullptr, fDesdeArbol);
    if (fDecidido) *fDecidido = r != TDecisionArrastre::SinDecision;
    // Without a decision the drag keeps its default, which accepts.
    return r != TDecisionArrastre::Rechazado && destino;
}

// Carries out the drop in the study and rebuilds the views. Dropping on blank space or on the
// dragged node itself changes nothing.
void TFormPrinc::ArbolVisEndDrag(QTreeWidgetItem* destino)
{
    if (!NodoDrag || !destino || destino == NodoDrag) return;
    // Copied out now, because the rebuild further down deletes both items.
    const TInfoNodo d = Info(NodoDrag), t = Info(destino);
    const TResultadoSoltar r = SoltarEnArbol(d, t);
    if (!r.fMovido) return;
    const int nVista = FormdisPag->nPag;
    if (!r.fPagina) RenumeraPagina(nVista);
    RenumeraPagina(r.nPagT);
    // The designer is redrawn only when the page it shows is the source or the target of the move.
    if (r.nPagD == nVista || r.nPagT == nVista) {
        FormdisPag->ActPag(nVista);
        MostrarPag(nVista);
    }
    OrdenaTablasItems();
    CrearArbol(true, true);
    ArbolVis->setFocus();
    QTreeWidgetItem* sel = nullptr;
    // The new tree has new items, so the target page's first node in tree order is searched by
    // number. If none carries it, the first root is taken, which is null in an empty tree.
    for (QTreeWidgetItem* x : Todos(ArbolVis))
        if (Info(x).nPag == r.nPagT) {
            sel = x;
            break;
        }
    if (!sel) sel = ArbolVis->topLevelItem(0);
    // A page dragged towards the front, say from 5 to 2, selects the root after the one found;
    // from 2 to 5 the found node stays. A nested node has top-level index -1 and is left as it is,
    // and so is the last root.
    if (sel && r.fPagina && r.nPagD > r.nPagT) {
        const int i = ArbolVis->indexOfTopLevelItem(sel);
        if (i >= 0 && i + 1 < ArbolVis->topLevelItemCount()) sel = ArbolVis->topLevelItem(i + 1);
    }
    if (sel) ArbolVis->setCurrentItem(sel);
}

void TFormPrinc::chVerOrdenItemCheckChanged(bool fMarcado)
{
    // The value carries its own double quotes inside the string, so the quotes are part of what
    // SetItemNav receives.
    FormdisPag->SetItemNav(QStringLiteral("VERORDEN"), fMarcado ? QStringLiteral("\"true\"") : QStringLiteral("\"false\""));
    btnRefreshClick();
}

// Variable list.

void TFormPrinc::SituarEnListVar(const QString& sVar)
{
    if (sVar.isEmpty()) return;
    ListVar->clearSelection();
    for (int i = 0; i < ListVar->count(); ++i)
        if (ListVar->item(i)->text() == sVar) {
            ListVar->item(i)->setSelected(true);
            // setCurrentItem would normally change the selection as well; NoUpdate moves just the
            // current row and keeps the selection made above.
            ListVar->setCurrentItem(ListVar->item(i), QItemSelectionModel::NoUpdate);
            return;
        }
}

// Walks the rows from top to bottom, so the indices come out ascending whatever order the user
// clicked in. Buscar3Click depends on that for its last element.
TIntegerList TFormPrinc::DameSeleccionListVar() const
{
    TIntegerList l;
    for (int i = 0; i < ListVar->count(); ++i)
        if (ListVar->item(i)->isSelected()) l.Add(i);
    return l;
}

void TFormPrinc::ListVarMouseMove(const QPoint& pos)
{
    LisVarX = pos.x();
    LisVarY = pos.y();
    const QListWidgetItem* it = ListVar->itemAt(pos);
    // Rows with a tab carry generator details after the name and get no hint.
    if (!it || it->text().contains(QLatin1Char('\t'))) return;
    if (const TVariableQue* v = DameVariable(ListVar->row(it)))
        sHint = TextoPlano(v->RetornaTexExt(gEdicion.nIdiomaEdicion));
}

void TFormPrinc::ListVarStartDrag()
{
    // A row already noted is kept, so leaving the list and entering it again during the drag does
    // not replace it.
    if (LisVarDrag == -1) LisVarDrag = ListVar->row(ListVar->itemAt(QPoint(LisVarX, LisVarY)));
}

bool TFormPrinc::ListVarDragOver(int nDestino, bool fDesdeLista)
{
    return AceptaArrastreLista(nDestino, DameSeleccionListVar(), fDesdeLista);
}

// Moves the selected fields to the target row, then renumbers, rebuilds and checks the study. It
// ends with the first moved field selected at its new place.
void TFormPrinc::ListVarEndDrag(int nDestino)
{
    if (LisVarDrag == -1 || nDestino < 0 || nDestino >= ListVar->count()) return;
    int nPrimera = -1;
    if (!SoltarEnLista(nDestino, DameSeleccionListVar(), windowTitle(), &nPrimera)) return;
    const TVariableQue* v = DameVariable(nPrimera);
    // The name is kept because indices shift with the renumbering and the rebuild; BuscaVariable
    // turns it back into a row afterwards.
    const QString sPrimera = v ? v->sNomVar : QString();
    RenumerarVar(false);
    CrearArbol(true, true);
    ComprobarTodo(false, false);
    const int n = BuscaVariable(sPrimera);
    ListVar->clearSelection();
    if (n >= 0 && n < ListVar->count()) {
        ListVar->item(n)->setSelected(true);
        ListVar->setCurrentItem(ListVar->item(n), QItemSelectionModel::NoUpdate);
    }
}

// Goes through the selected rows and opens the dialog that CasoDobleClicLista picks for each.
// Cases 1 to 4 end the whole handling after one field; case 0 skips the row, and only the modules
// dialog lets the loop carry on.
void TFormPrinc::ListVarDblClick()
{
    const TIntegerList sel = DameSeleccionListVar();
    // A semi-open field accepted in its dialog: stored in order, the field selected again.
    auto semiAceptada = [this](const QString& sNom) {
        OrdenaVariables();
        CrearArbol(true, true);
        btnRefreshClick();
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
        SituarEnListVar(sNom);
    };
    for (int i = 0; i < sel.Count(); ++i) {
        const TVariableQue* v = DameVariable(sel[i]);
        // The result has to be 0 for a null variable, since v is dereferenced right after the
        // test.
        int nCaso = CasoDobleClicLista(v);
        if (nCaso == 0) continue;
        // A copy, because the dialogs and the reordering can change the variables. Later steps
        // find the field again by this name.
        const QString sNom = v->sNomVar;
        if (nCaso == 1) {
            QVariantMap par{{QStringLiteral("nVar"), sel[i]}};
            int r = QDialog::Rejected;
            if (DialogoRegistrado(QStringLiteral("TFormPropsVar"))) r = AbrirDialogo(QStringLiteral("TFormPropsVar"), this, par);
            else ComandoPendiente(Tr("Propiedades del campo de respuesta"));
            btnRefreshClick();
            if (r == QDialog::Accepted) SituarEnListVar(sNom);
            // The dialog answers through the same map it was given, and a missing key reads as
            // false.
            if (!par.value(QStringLiteral("fCambiaASemi")).toBool()) return;
            // The field dialog has gone on with the semi-open dialog at once.
            const TVariableQue* w = DameVariable(BuscaVariable(sNom));
            if (w && !w->sVarAbiertas.isEmpty()) semiAceptada(sNom);
            return;
        }
        if (nCaso == 2) {
            AbrirTablaItems(v->nCuadro, sNom);
            return;
        }
        if (nCaso == 3) {
            QVariantMap par{{QStringLiteral("nVar"), sel[i]}};
            if (!DialogoRegistrado(QStringLiteral("TFormPropsSemiabierta")))
                ComandoPendiente(Tr("Propiedades variable semiabierta"));
            else if (AbrirDialogo(QStringLiteral("TFormPropsSemiabierta"), this, par) == QDialog::Accepted) {
                semiAceptada(sNom);
                return;
            }
            // The page is refreshed after a cancel too; the accepted branch has done it inside
            // semiAceptada and returned.
            btnRefreshClick();
            return;
        }
        if (nCaso == 4) {
            // A field that belongs to a carousel names its widget variable in nCarrusel, and the
            // properties opened are those of that variable. One without nHTML5 has nothing to edit
            // here.
            const TVariableQue* w = v->nCarrusel.isEmpty() ? v : DameVariable(BuscaVariable(v->nCarrusel));
            if (!w || !w->nHTML5) return;
            const QString sWidget = w->sNomVar;
            QVariantMap par{{QStringLiteral("sVar"), sWidget}};
            if (!DialogoRegistrado(QStringLiteral("TFormPropsVarHTML5"))) ComandoPendiente(Tr("Propiedades"));
            else if (AbrirDialogo(QStringLiteral("TFormPropsVarHTML5"), this, par) == QDialog::Accepted) {
                OrdenaVariables();
                CrearArbol(true, true);
                NumeraRegistro();
                btnRefreshClick();
                SituarEnListVar(sWidget);
            }
            return;
        }
        if (nCaso == 5) {
            if (DialogoRegistrado(QStringLiteral("TFormSelIndividuo"))) AbrirDialogo(QStringLiteral("TFormSelIndividuo"), this);
            else ComandoPendiente(Tr("Selección aleatoria del individuo"));
            RenombraPorDefecto();
            RenumerarVar(false);
            MostrarPag(FormdisPag->nPag);
            CrearArbol(true, true);
            btnRefreshClick();
            // Names and numbers were redone above, so the old pointer is replaced by a fresh
            // look-up. If the field has gone, or no longer has a case, the next selected row
            // follows.
            v = DameVariable(BuscaVariable(sNom));
            if (!v || CasoDobleClicLista(v) == 0) continue;
            const TPregunta* q = v->nPag > 0 ? DamePregunta(v->nPag, v->nPreg) : nullptr;
            // After the selection dialog, only fields whose question has Bloque 4 go on to the
            // modules dialog.
            if (!q || q->Bloque != 4) continue;
        }
        // The modules dialog does not end the handling: the next selected field follows.
        AbrirGesModulos(v->sEntidad);
    }
}

void TFormPrinc::AbrirGesModulos(const QString& sEntisel)
{
    if (!DialogoRegistrado(QStringLiteral("TFormGesModulos"))) {
        ComandoPendiente(Tr("Gestión de módulos"));
        return;
    }
    QVariantMap p{{QStringLiteral("sEntisel"), sEntisel}};
    if (AbrirDialogo(QStringLiteral("TFormGesModulos"), this, p) == QDialog::Accepted) RefrescoR();
}

// Applies the states worked out from the selection. The names looked up here are the ones
// PrepararArbolYLista gave the actions.
void TFormPrinc::PopupVarPopup()
{
    const TEstadoPopupVar e = EstadoPopupVar(DameSeleccionListVar());
    auto accion = [this](const char* s) { return PopupVar->findChild<QAction*>(QLatin1String(s)); };
    accion("CopiarVar")->setEnabled(e.fCopiar);
    accion("CortarVar")->setEnabled(e.fCortar);
    accion("PegarVar")->setEnabled(e.fPegar);
    accion("BorrarCampo")->setEnabled(e.fBorrar);
    accion("Buscar3")->setEnabled(e.fBuscar);
    // A submenu appears in its parent through its menuAction, so hiding that action removes the
    // whole "add field" entry.
    PopupAnyadirCampo->menuAction()->setVisible(e.fAnyadirVisible);
}

void TFormPrinc::Buscar3Click()
{
    const TIntegerList sel = DameSeleccionListVar();
    if (sel.Count() == 0) return;
    // With several rows selected, the lowest one in the list is searched for. Fields with a page
    // below 1 are on no page and get a message instead.
    const TVariableQue* v = DameVariable(sel[sel.Count() - 1]);
    if (!v) return;
    if (v->nPag < 1) {
        MostrarMensajeInfo(Tr("Campo no visible"), Tr("Buscar"));
        return;
    }
    MostrarElemento(v->nPag, v->nPreg, v);
}

// Makes the side view on display follow the designer's page. With the field list in front it
// selects a variable, with the tree in front it selects a node, and any other tab is left alone.
void TFormPrinc::LabSincronizarClick()
{
    if (!DameEstudio()) return;
    const int nVista = FormdisPag->nPag;
    if (ControlPag->currentWidget() == AdvCampos) {
        // Looks forward from the viewed page to the first question that has variables. If page 3
        // has none and the second question of page 4 does, that question's first field is
        // selected. When nothing is found up to the last page, the selection is cleared.
        for (int p = std::max(1, nVista); p <= NumPaginas(); ++p)
            for (int j = 1; j <= NumPreguntas(p); ++j) {
                const TPregunta* q = DamePregunta(p, j);
                if (q && q->ListVar.Count() > 0) {
                    SituarEnListVar(q->ListVar[0]->sNomVar);
                    return;
                }
            }
        ListVar->clearSelection();
        return;
    }
    if (ControlPag->currentWidget() == advArbol) {
        for (QTreeWidgetItem* x : Todos(ArbolVis))
            if (Info(x).nPag == nVista) {
                ArbolVis->setCurrentItem(x);
                ArbolVis->scrollToItem(x, QAbstractItemView::PositionAtTop);
                ArbolVis->setFocus();
                return;
            }
    }
}

// On false n keeps whatever the caller had in it.
bool TFormPrinc::InfoNodoEn(int x, int y, TInfoNodo& n) const
{
    const QTreeWidgetItem* it = NodoEn(x, y);
    if (!it) return false;
    n = Info(it);
    return true;
}

void TFormPrinc::SeleccionaNodoPagina(int nPag)
{
    for (QTreeWidgetItem* it : Todos(ArbolVis)) {
        const TInfoNodo n = Info(it);
        if (n.nTipo == 1 && n.nPag == nPag) {
            // Selecting from code must not set off handlers for the current-item signals, as if
            // the user had moved there.
            const QSignalBlocker b(ArbolVis);
            ArbolVis->setCurrentItem(it);
            return;
        }
    }
}
