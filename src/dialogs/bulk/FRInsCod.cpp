/*
 * Builds and runs a tabbed dialog that edits the variables of the current study in bulk, with
 * either a grid or a pair of list boxes on a tab. The constructor lays out the widgets and fills
 * the fixed drop-downs, and FormShow then loads the study into the grids and lists. Grid edits go
 * through the shared editor Edicion into the cells, while Mover carries variables between the two
 * lists of a tab. Accepting commits the open editor, checks the tabs and, if the check passes,
 * hands the same cells and list contents to AplicarInsCod. The quota data in cuotas and the
 * listings in listados are shared by the check and the apply step, so the check has to run first.
 */
#include "dialogs/bulk/FRInsCod.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/AplicarInsCod.h"
#include "dialogs/bulk/BotonesHerramienta.h"
#include "dialogs/bulk/MetodosVariable.h"
#include "dialogs/bulk/RejillasInsCod.h"
#include "common_ui/ListaBolasLisas.h"
#include "dialogs/logic/RegistroGrupos.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

void Nombrar(QObject* o, const char* s) { o->setObjectName(QString::fromLatin1(s)); }

// The list box shows the items, each with its picture and selection.
void EscribirLista(TImageListBox* l, const TItemsLista& items)
{
    // Refills from nothing, so callers pass the complete content and not just the changes. Picture
    // and selection are set on row count() - 1, which is the item just added. Several rows can be
    // selected again because CrearListas puts the boxes in ExtendedSelection; in single selection
    // the last one set would win.
    l->clear();
    l->DeleteImageList();
    for (const TItemDosListas& it : items) {
        l->addItem(it.sNombre);
        l->ImageItem(l->count() - 1, it.nImagen);
        l->item(l->count() - 1)->setSelected(it.fSeleccionado);
    }
}

}   // namespace

// The order of construction matters. Edicion, btnHTML and btnEstilo must exist before
// CrearRejillas, which registers the grids with the first and attaches the other two as
// companions, and BolasNuevas must exist before CrearListas hands it to the list boxes. FormCreate
// comes last and fills the drop-downs; the study itself is loaded by FormShow.
TFormInsCod::TFormInsCod(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormInsCod"));
    setWindowTitle(Tr("Herramientas sobre variables"));
    PonerFondoDialogo(this);
    BolasNuevas = ListaBolasLisas(31, this);
    BolasNuevas->setObjectName(QStringLiteral("BolasNuevas"));
    Edicion = new TEdicionGrid(this);

    auto* lay = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    Nombrar(PageControl1, "PageControl1");
    PageControl1->setUsesScrollButtons(true);
    lay->addWidget(PageControl1, 1);

    // The companions, laid by the grid engine next to their text boxes.
    btnHTML = new TPngBitBtn(this);
    Nombrar(btnHTML, "btnHTML");
    btnHTML->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnHTML->setToolTip(Tr("Editor HTML"));
    btnEstilo = new QPushButton(QStringLiteral("..."), this);
    Nombrar(btnEstilo, "btnEstilo");
    // The cast gives both elements of the braced list the same type, which the loop needs to
    // deduce it.
    for (QPushButton* b : {static_cast<QPushButton*>(btnHTML), btnEstilo}) {
        // A click must not take the focus: the text box stays open.
        b->setFocusPolicy(Qt::NoFocus);
        // Push buttons in a QDialog are auto-default, so without this Enter in a text box could
        // press one of them.
        b->setAutoDefault(false);
        b->setFixedWidth(22);
        b->hide();
    }

    CrearRejillas();
    CrearListas();

    auto* layAbajo = new QHBoxLayout;
    PanelBotones = new QWidget(this);
    Nombrar(PanelBotones, "PanelBotones");
    auto* layPanel = new QHBoxLayout(PanelBotones);
    layPanel->setContentsMargins(0, 0, 0, 0);
    LabelCodigos = new QLabel(Tr("Códigos:"), PanelBotones);
    Nombrar(LabelCodigos, "LabelCodigos");
    layPanel->addWidget(LabelCodigos);
    AnadeBotonesEdicion(PanelBotones, layPanel, btnBorrar, btnCopiar, btnPegar, btnAyuda);
    layAbajo->addWidget(PanelBotones);
    lbSaltos = new QLabel(this);
    Nombrar(lbSaltos, "lbSaltos");
    layAbajo->addWidget(lbSaltos);
    layAbajo->addStretch();
    AnadeAceptarCancelar(this, layAbajo, btnAceptar, btnCancelar);
    lay->addLayout(layAbajo);
    ACAyuda = AccionAyuda(this);

    // Connected after the pages have been added: the first addTab already emits currentChanged,
    // and PageControl1Change uses PanelBotones, which did not exist at that point.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormInsCod::PageControl1Change);
    connect(btnBorrar, &QPushButton::clicked, this, &TFormInsCod::btnBorrarClick);
    connect(btnCopiar, &QPushButton::clicked, this, &TFormInsCod::btnCopiarClick);
    connect(btnPegar, &QPushButton::clicked, this, &TFormInsCod::btnPegarClick);
    connect(btnAyuda, &QPushButton::clicked, this, &TFormInsCod::btnAyudaClick);
    connect(ACAyuda, &QAction::triggered, this, &TFormInsCod::btnAyudaClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormInsCod::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormInsCod::btnCancelarClick);
    connect(btnHTML, &QPushButton::clicked, this, &TFormInsCod::btnHTMLClick);
    connect(btnEstilo, &QPushButton::clicked, this, &TFormInsCod::btnEstiloClick);

    resize(980, 600);
    FormCreate();
}

TFormInsCod::~TFormInsCod() = default;

// Makes the grid of one tab, prepares its cells, stores it in grids under the tab index and
// registers it with Edicion together with its per-column behaviour. The page and its layout must
// already be there, so CrearRejillas adds the pages first. sEdit becomes the object name of the
// text box that Edicion keeps for this grid.
TAdvStringGrid* TFormInsCod::NuevaRejilla(int nPestana, const char* sNombre, const char* sEdit)
{
    auto* pagina = qobject_cast<QWidget*>(PageControl1->widget(nPestana));
    auto* grid = new TAdvStringGrid(pagina);
    Nombrar(grid, sNombre);
    grid->SetDefaultRowHeight(21);
    PrepararRejillaInsCod(nPestana, grid->Celdas());
    TFormaRejilla f = FormaRejillaInsCod(nPestana);
    if (f.fLista || f.fFilaVacia) grid->Celdas().SetRowCount(2);
    grid->Actualizar();
    pagina->layout()->addWidget(grid);
    grids[size_t(nPestana)] = grid;

    TParamGrid p = ParamRejillaInsCod(nPestana);
    // The callbacks below hold the grid through a QPointer, which turns null when the grid is
    // destroyed; that is why they test g before using it.
    QPointer<TAdvStringGrid> g = grid;
    if (nPestana == pcCodigos || nPestana == pcGrupos) {
        // One HTML button serves two grids: column 2 of the codes and column 3 of the groups.
        // Opening that column notes the grid in sGridHTML, which btnHTMLClick reads to find the
        // right text box. Opening another column leaves the note as it was, and returning true
        // lets the editor open.
        const int nCol = nPestana == pcCodigos ? 2 : 3;
        p.editores[nCol].pCompanero = btnHTML;
        const QString sGrid = nPestana == pcCodigos ? QStringLiteral("gridcod") : QStringLiteral("gridgrupcod");
        p.fnAlAbrir = [this, nCol, sGrid](int c, int) {
            if (c == nCol) sGridHTML = sGrid;
            return true;
        };
    } else if (nPestana == pcEstilos) {
        p.editores[2].pCompanero = btnEstilo;
    } else if (nPestana == pcMetodos) {
        p.fnAvanza = [g](int c, int r) { return g && AvanzaMetodos(g->Celdas(), c, r); };
        p.fnAlAbrir = [this, g](int c, int r) {
            if (!g || c != cmMetodo) return true;
            bool fExiste = false;
            const QStringList metodos = MetodosFila(g->Celdas(), r, &fExiste);
            // The hidden number is looked up again; one naming nothing opens nothing.
            if (!fExiste) return false;
            // ComboMetodo is one list shared by the rows, so it is refilled for this row each time
            // the method column opens.
            Edicion->AnadirLista(QStringLiteral("ComboMetodo"), metodos);
            return true;
        };
        p.fnAlGuardar = [this, g](int c, int r) {
            if (!g || (c != cmTipo && c != cmMetodo)) return;
            // The position in the drop-down means something for the method column alone; after a
            // type change -1 is passed, so that a choice left over from another row is not taken
            // for this one.
            const int nPos = c == cmMetodo ? Combo("ComboMetodo")->currentIndex() : -1;
            ConvertirMetodos(g->Celdas(), c, r, nPos);
            // Done after ConvertirMetodos, so the methods offered are those of the row with its
            // new type already converted.
            if (c == cmTipo) Edicion->AnadirLista(QStringLiteral("ComboMetodo"), MetodosFila(g->Celdas(), r));
            g->Actualizar();
        };
    }
    Edicion->AnadirGrid(grid, p, pagina);
    QLineEdit* e = Edicion->EditTexto(grid);
    Nombrar(e, sEdit);
    // A user's edit marks the study modified; the methods grid's "Número" and
    // "Valor" and the style box do not.
    connect(e, &QLineEdit::textEdited, this, [this, g, nPestana] {
        if (nPestana == pcEstilos) return;
        if (nPestana == pcMetodos && g && (g->Col() == cmNumero || g->Col() == cmValor)) return;
        MarcarModificado();
    });
    return grid;
}

// Adds one page per tab index and then puts the grids on their pages. Pages are added in index
// order, so widget(p) is the page of tab p; its object name counts from one, so tab 0 is
// "TabSheet1". Tabs that get no grid here keep a null entry in grids, which the loops over grids
// have to skip.
void TFormInsCod::CrearRejillas()
{
    for (int p = 0; p < nPestanasInsCod; ++p) {
        auto* pagina = new QWidget;
        pagina->setObjectName(QStringLiteral("TabSheet%1").arg(p + 1));
        auto* l = new QVBoxLayout(pagina);
        l->setContentsMargins(4, 4, 4, 4);
        PageControl1->addTab(pagina, Tr(CaptionPestanaInsCod(p)));
    }
    gridCod = NuevaRejilla(pcCodigos, "gridCod", "edit");
    gridCod->SetTipoColumna(2, TTipoColumnaGrid::Html);
    GridGrupCod = NuevaRejilla(pcGrupos, "GridGrupCod", "EditGrup");
    GridGrupCod->SetMoverFilas(true);
    GridGrupCod->SetFilasRedimensionables(false);
    GridImg = NuevaRejilla(pcImagenes, "GridImg", "EditImg");
    GridNombres = NuevaRejilla(pcNombres, "GridNombres", "EditNombres");
    GridExtra = NuevaRejilla(pcExtra, "GridExtra", "EditExtra");
    GridPerm = NuevaRejilla(pcPermitidos, "GridPerm", "EditPerm");
    GridPos = NuevaRejilla(pcPosicion, "GridPos", "Editpos");
    Gridmetodos = NuevaRejilla(pcMetodos, "Gridmetodos", "EditMetodos");
    gridfuentes = NuevaRejilla(pcEstilos, "gridfuentes", "EditEstilo");
    gridenlacescod = NuevaRejilla(pcEnlaces, "gridenlacescod", "editenlace");
    GridOcultas = NuevaRejilla(pcOcultas, "GridOcultas", "EditOcultas");
    GridHabiles = NuevaRejilla(pcHabiles, "GridHabiles", "EditHabiles");
    GridTarjetas = NuevaRejilla(pcTarjetas, "GridTarjetas", "EditTarjeta");
    GridRecal = NuevaRejilla(pcRecalcular, "GridRecal", "EditRecal");
    GridTam = NuevaRejilla(pcTamano, "GridTam", "EditTam");

    // A hidden work grid that Rejillas passes to the check as aux. It is neither in grids nor
    // registered with Edicion, so the copy, paste and delete buttons do not reach it.
    GridAux = new TAdvStringGrid(PageControl1->widget(pcCodigos));
    Nombrar(GridAux, "GridAux");
    GridAux->SetColCount(3);
    GridAux->hide();
}

// Builds the two-list tabs from a table, with a row per tab. It relies on the pages and their
// layouts made by CrearRejillas.
void TFormInsCod::CrearListas()
{
    auto lista = [this](QWidget* padre, const char* sNombre) {
        auto* l = new TImageListBox(padre);
        Nombrar(l, sNombre);
        l->SetImageList(BolasNuevas);
        l->setSelectionMode(QAbstractItemView::ExtendedSelection);
        l->setMinimumSize(200, 260);
        return l;
    };
    auto boton = [](QWidget* padre, const char* sNombre, const QString& sTexto) {
        auto* b = new QPushButton(sTexto, padre);
        Nombrar(b, sNombre);
        b->setAutoDefault(false);
        b->setFixedWidth(36);
        return b;
    };
    // Holds the addresses of the dialog's own pointer members, so the loop below can both create
    // the widgets and store them in those members. A null "todas" means the tab has no check box
    // for selecting every variable.
    struct TDef {
        int nPestana;
        const char *sCaja1, *sCaja2, *sLista1, *sLista2, *sBoton1, *sBoton2, *sTodas;
        TImageListBox **l1, **l2;
        QPushButton **b1, **b2;
        QCheckBox** todas;
    } defs[] = {
        {pcImprescindibles, "Variables a seleccionar", "Variables seleccionadas", "ListVar", "ListVarSel", "btnAnadir",
         "btnEliminar", "chTodas", &ListVar, &ListVarSel, &btnAnadir, &btnEliminar, &chTodas},
        {pcNumeracion, "Variables a seleccionar", "Variables seleccionadas", "ImageListVarNum", "ImageListNumer",
         "btnselnumer", "btndeselnumer", "chTotNumer", &ImageListVarNum, &ImageListNumer, &btnselnumer, &btndeselnumer,
         &chTotNumer},
        {pcDesagrupar, "Variables a seleccionar", "Variables seleccionadas", "ListVarSemi", "ListVarSemiSel",
         "btnAsigAgrupar", "btnelimAgrupar", nullptr, &ListVarSemi, &ListVarSemiSel, &btnAsigAgrupar, &btnelimAgrupar,
         nullptr},
        {pcFoco, "Variables con foco activado", "Variables con foco desactivado", "ListVarSinFoco", "ListVarConfoco",
         "BtnActivarFoco", "BtnDesactivarFoco", nullptr, &ListVarSinFoco, &ListVarConfoco, &BtnActivarFoco,
         &BtnDesactivarFoco, nullptr},
        {pcSensibles, "Variables", "Variables con datos sensibles", "ListaVars", "ListaVarsIdent",
         "BtnVarIdentificativa", "BtnVarNoIdentificativa", nullptr, &ListaVars, &ListaVarsIdent,
         &BtnVarIdentificativa, &BtnVarNoIdentificativa, nullptr},
    };
    for (const TDef& d : defs) {
        QWidget* pagina = PageControl1->widget(d.nPestana);
        auto* fila = new QHBoxLayout;
        auto* caja1 = new QGroupBox(Tr(d.sCaja1), pagina);
        caja1->setObjectName(QString::fromLatin1(d.sLista1) + QStringLiteral("Caja"));
        (new QVBoxLayout(caja1))->addWidget(*d.l1 = lista(caja1, d.sLista1));
        auto* caja2 = new QGroupBox(Tr(d.sCaja2), pagina);
        caja2->setObjectName(QString::fromLatin1(d.sLista2) + QStringLiteral("Caja"));
        (new QVBoxLayout(caja2))->addWidget(*d.l2 = lista(caja2, d.sLista2));
        auto* flechas = new QVBoxLayout;
        flechas->addStretch();
        flechas->addWidget(*d.b1 = boton(pagina, d.sBoton1, QStringLiteral(">")));
        flechas->addWidget(*d.b2 = boton(pagina, d.sBoton2, QStringLiteral("<")));
        flechas->addStretch();
        fila->addWidget(caja1, 1);
        fila->addLayout(flechas);
        fila->addWidget(caja2, 1);
        auto* l = static_cast<QVBoxLayout*>(pagina->layout());
        l->addLayout(fila, 1);
        if (d.todas) {
            *d.todas = new QCheckBox(Tr("Seleccionar todas las variables"), pagina);
            Nombrar(*d.todas, d.sTodas);
            l->addWidget(*d.todas);
        }
    }
    // The lambdas read the list members when a button is clicked, but the buttons themselves must
    // exist here, so the connections follow the loop. Just the removal from the numbering list
    // passes true, which makes Mover refuse variables that belong to quotas.
    connect(btnAnadir, &QPushButton::clicked, this, [this] { Mover(ListVar, ListVarSel); });
    connect(btnEliminar, &QPushButton::clicked, this, [this] { Mover(ListVarSel, ListVar); });
    connect(btnselnumer, &QPushButton::clicked, this, [this] { Mover(ImageListVarNum, ImageListNumer); });
    connect(btndeselnumer, &QPushButton::clicked, this, [this] { Mover(ImageListNumer, ImageListVarNum, true); });
    connect(btnAsigAgrupar, &QPushButton::clicked, this, [this] { Mover(ListVarSemi, ListVarSemiSel); });
    connect(btnelimAgrupar, &QPushButton::clicked, this, [this] { Mover(ListVarSemiSel, ListVarSemi); });
    connect(BtnActivarFoco, &QPushButton::clicked, this, [this] { Mover(ListVarSinFoco, ListVarConfoco); });
    connect(BtnDesactivarFoco, &QPushButton::clicked, this, [this] { Mover(ListVarConfoco, ListVarSinFoco); });
    connect(BtnVarIdentificativa, &QPushButton::clicked, this, [this] { Mover(ListaVars, ListaVarsIdent); });
    connect(BtnVarNoIdentificativa, &QPushButton::clicked, this, [this] { Mover(ListaVarsIdent, ListaVars); });
    connect(chTodas, &QCheckBox::toggled, this, [this](bool f) { SeleccionarTodas(ListVar, f); });
    connect(chTotNumer, &QCheckBox::toggled, this, [this](bool f) { SeleccionarTodas(ImageListVarNum, f); });
}

// Creates the fixed drop-downs by name; Combo finds them later under the same names, so a renamed
// list must be changed in both places.
void TFormInsCod::FormCreate()
{
    // The captions are the interface texts already (Tr); the fixed drop-downs.
    for (const QString& s : ListasInsCod()) {
        QComboBox* c = Edicion->AnadirLista(s, ItemsListaInsCod(s), this);
        // The signal activated is emitted for a choice by the user and not for setCurrentIndex, so
        // setting the initial index below does not mark the study modified. A choice in the two
        // lists excluded here does not mark it either.
        if (s != QLatin1String("cbPosMostrar") && s != QLatin1String("cbDivTipo"))
            connect(c, &QComboBox::activated, this, &TFormInsCod::MarcarModificado);
    }
    Combo("ComboTipo")->setCurrentIndex(0);
}

// Loads the study into the widgets. The grids are filled in place through pointers to their cells,
// with updates held back between BeginUpdate and EndUpdate, while the two-list tabs are loaded
// into local lists and then copied to the boxes. The language counts that come back are kept
// because btnAceptarClick passes them on to the apply step.
void TFormInsCod::FormShow()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TDestinosInsCod d;
    std::array<TDosListas, nPestanasInsCod> listas;
    for (int p = 0; p < nPestanasInsCod; ++p) {
        if (grids[size_t(p)]) d.grids[size_t(p)] = &grids[size_t(p)]->Celdas();
        if (EsPestanaDosListas(p)) d.listas[size_t(p)] = &listas[size_t(p)];
    }
    for (TAdvStringGrid* g : grids)
        if (g) g->BeginUpdate();
    const TResultadoCargaInsCod r = CargarInsCod(d, IdiomaInterfazApp());
    nIdiomas = r.nIdiomas;
    nIdiomasGrup = r.nIdiomasGrup;
    for (TAdvStringGrid* g : grids)
        if (g) g->EndUpdate();
    // Kept in the dialog because the check and the apply step both receive this same object by
    // address.
    listados = ListadosInsCod();
    for (int p = 0; p < nPestanasInsCod; ++p) {
        if (!EsPestanaDosListas(p)) continue;
        const auto [l1, l2] = Listas(p);
        EscribirLista(l1, listas[size_t(p)].origen);
        EscribirLista(l2, listas[size_t(p)].destino);
    }
    PageControl1->setCurrentIndex(pcCodigos);
    QApplication::restoreOverrideCursor();
}

// The first list is the origin and the second the destination, the order in which FormShow fills
// them and btnAceptarClick reads them back. A tab without lists gives two nulls, so callers ask
// EsPestanaDosListas first.
std::pair<TImageListBox*, TImageListBox*> TFormInsCod::Listas(int nPestana) const
{
    switch (nPestana) {
    case pcImprescindibles: return {ListVar, ListVarSel};
    case pcNumeracion: return {ImageListVarNum, ImageListNumer};
    case pcDesagrupar: return {ListVarSemi, ListVarSemiSel};
    case pcFoco: return {ListVarSinFoco, ListVarConfoco};
    case pcSensibles: return {ListaVars, ListaVarsIdent};
    default: return {nullptr, nullptr};
    }
}

void TFormInsCod::PageControl1Change(int nPestana)
{
    PanelBotones->setVisible(nPestana != pcImprescindibles && nPestana != pcNumeracion && nPestana != pcDesagrupar);
    // The open editor, drop-down or text box, is committed and hidden.
    Edicion->SalirEditor();
}

// Null on a two-list tab, and also when there is no current tab: currentIndex is then -1, which
// would become a huge index once cast to size_t, so the range is tested first. The delete, copy
// and paste buttons do nothing on null.
TAdvStringGrid* TFormInsCod::GridActivo() const
{
    const int n = PageControl1->currentIndex();
    return n >= 0 && n < nPestanasInsCod ? grids[size_t(n)] : nullptr;
}

QLineEdit* TFormInsCod::EditDe(TAdvStringGrid* grid) const { return Edicion->EditTexto(grid); }

QComboBox* TFormInsCod::Combo(const char* sNombre) const { return Edicion->Lista(QString::fromLatin1(sNombre)); }

void TFormInsCod::btnBorrarClick()
{
    if (TAdvStringGrid* g = GridActivo()) Edicion->Eliminar(g);
}

void TFormInsCod::btnCopiarClick()
{
    if (TAdvStringGrid* g = GridActivo()) Edicion->Copiar(g);
}

void TFormInsCod::btnPegarClick()
{
    if (TAdvStringGrid* g = GridActivo()) Edicion->Pegar(g);
}

void TFormInsCod::btnAyudaClick() { MostrarAyuda(10076); }

// Edits the open text box in the HTML editor. It does nothing unless that box is visible, that is,
// unless a cell is being edited. The variable named in column 1 of the current row supplies the
// class passed to the editor; if it is not found the class stays empty.
void TFormInsCod::btnHTMLClick()
{
    TAdvStringGrid* grid = sGridHTML == QLatin1String("gridgrupcod") ? GridGrupCod : gridCod;
    QLineEdit* e = EditDe(grid);
    if (!e || !e->isVisible()) return;
    QString s = TextoParaEditorHTML(e->text());
    QString sClase;
    if (const TVariableQue* v = DameVariable(BuscaVariable(grid->Cells(1, grid->Row())))) sClase = v->sClase;
    // The result is compared with the text box and not with the converted text given to the
    // editor, so a change made by TextoParaEditorHTML alone also counts once the user accepts.
    if (EditarHTMLApp(s, sClase) && s != e->text()) {
        // setText does not emit textEdited, the signal that marks the study modified when the user
        // types, so the mark is set by hand on the next line.
        e->setText(s);
        MarcarModificado();
    }
    // Gives the focus back to the cell's text box, also after a cancel, so that typing can go on.
    e->setFocus(Qt::OtherFocusReason);
}

void TFormInsCod::btnEstiloClick()
{
    QLineEdit* e = EditDe(gridfuentes);
    if (!e || !e->isVisible()) return;
    // The map works in both directions: the current style goes in under "sEstilSel" and, on
    // acceptance, the chosen one is read back under the same key.
    QVariantMap p{{QStringLiteral("sEstilSel"), e->text()}};
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        e->setText(p.value(QStringLiteral("sEstilSel")).toString());
    e->setFocus(Qt::OtherFocusReason);
}

// Moves the selected items from one list to the other. Both boxes are read into plain item lists,
// MoverSeleccionados works on those, and the boxes are then rewritten from the result. With
// fCuotas a test is added that can keep an item where it is.
void TFormInsCod::Mover(TImageListBox* de, TImageListBox* a, bool fCuotas)
{
    auto leer = [](TImageListBox* l) {
        TItemsLista items;
        for (int i = 0; i < l->count(); ++i)
            items.push_back({l->item(i)->text(), l->GetImageIndex(i), l->item(i)->isSelected()});
        return items;
    };
    TItemsLista origen = leer(de), destino = leer(a);
    std::function<bool(const TItemDosListas&)> rechazo;
    if (fCuotas)
        rechazo = [this](const TItemDosListas& it) {
            const TVariableQue* v = DameVariable(BuscaVariable(it.sNombre));
            // A variable that is not found, or whose nCuotas is -1, may move. With another value,
            // for instance 0 or 3, the user gets a message and the item is refused.
            if (!v || v->nCuotas == -1) return false;
            MostrarMensajeAviso(Tr("La variable %1 pertenece a cuotas").arg(it.sNombre), windowTitle());
            return true;
        };
    // When nothing moved the boxes are left as they are, except in the quota case, which rewrites
    // them regardless.
    if (MoverSeleccionados(origen, destino, rechazo) == 0 && !fCuotas) return;
    EscribirLista(de, origen);
    EscribirLista(a, destino);
}

void TFormInsCod::SeleccionarTodas(TImageListBox* l, bool f)
{
    if (f)
        l->selectAll();
    else
        l->clearSelection();
}

// Does nothing when no study is open.
void TFormInsCod::MarcarModificado()
{
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormInsCod::LiberarCuotas() { cuotas.Liberar(); }

// The leading :: is essential here and in the two wrappers below: without it the name would
// resolve to the member itself, not to the free function that does the work.
void TFormInsCod::TraducirMetodos(TVariableQue& Variable) { slLista << ::TraducirMetodos(Variable); }

void TFormInsCod::CargarMetodos(const TVariableQue* Variable, int Tipo)
{
    QComboBox* c = Edicion->AnadirLista(QStringLiteral("ComboMetodo"), ::CargarMetodos(Variable, Tipo));
    // Leaves the refilled list with no method chosen, so the first one is not taken by default.
    c->setCurrentIndex(-1);
}

bool TFormInsCod::CodigosCuotaIguales(int i, const TVariableQue& v) const { return ::CodigosCuotaIguales(cuotas, i, v); }

// Collects pointers to the live cells, not copies, so what the check writes lands directly in the
// grids. The result must not be used after the dialog is gone, since its progress callback also
// captures this. Entries of tabs without a grid are left as TRejillasInsCod initialises them.
TRejillasInsCod TFormInsCod::Rejillas()
{
    TRejillasInsCod r;
    for (int p = 0; p < nPestanasInsCod; ++p)
        if (grids[size_t(p)]) r.grids[size_t(p)] = &grids[size_t(p)]->Celdas();
    r.aux = &GridAux->Celdas();
    const QString sCodigos = Tr("Códigos: ");
    r.fnProgreso = [this, sCodigos](int nFila) {
        // Shown every few hundred rows (a label set per row would cost more
        // than the check); the last row once the pass is over.
        nFilaSaltos = nFila;
        // Rows 1, 257, 513 and so on reach the label. With 600 rows the pass leaves it at 513, and
        // ComprobarPestanas then writes 600 from nFilaSaltos.
        if (nFila % 256 == 1) lbSaltos->setText(sCodigos + QString::number(nFila));
    };
    return r;
}

// Runs the check over the tabs and returns whether it passed. nFilaSaltos is set to 0 beforehand
// so that afterwards it tells whether any row was reported; if none was, the label keeps its text.
// The grids are refreshed after a failed check too, because cells may have been rewritten before
// it failed.
bool TFormInsCod::ComprobarPestanas()
{
    nFilaSaltos = 0;
    const bool f = ComprobarPestanasInsCod(Rejillas(), cuotas, IdiomaInterfazApp(), windowTitle(), &listados);
    if (nFilaSaltos > 0) lbSaltos->setText(Tr("Códigos: ") + QString::number(nFilaSaltos));
    // The cells the pass rewrote (normal forms, image sizes) are shown.
    for (TAdvStringGrid* g : grids)
        if (g) g->Actualizar();
    return f;
}

// The open editor is committed first, since the check reads the cells and would miss text still
// being typed. If the check fails the dialog stays open with the user's data, and the wait cursor
// has not been set yet, so there is nothing to restore.
void TFormInsCod::btnAceptarClick()
{
    Edicion->SalirEditor();
    if (!ComprobarPestanas()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The two-list tabs as the apply step reads them.
    std::array<TDosListas, nPestanasInsCod> dos;
    // Holds pointers into dos and the grids, so those have to live until AplicarInsCod returns.
    TEntradaAplicarInsCod e;
    const TRejillasInsCod r = Rejillas();
    e.grids = r.grids;
    for (int p = 0; p < nPestanasInsCod; ++p) {
        if (!EsPestanaDosListas(p)) continue;
        const auto [l1, l2] = Listas(p);
        // Just the names are copied; picture and selection keep their defaults, and the order in
        // the boxes is preserved.
        for (int i = 0; i < l1->count(); ++i) dos[size_t(p)].origen.push_back({l1->item(i)->text()});
        for (int i = 0; i < l2->count(); ++i) dos[size_t(p)].destino.push_back({l2->item(i)->text()});
        e.listas[size_t(p)] = &dos[size_t(p)];
    }
    e.listados = &listados;
    e.sInterfaz = IdiomaInterfazApp();
    e.nIdiomas = nIdiomas;
    e.nIdiomasGrup = nIdiomasGrup;
    e.fChkFilCod = ChkFilCodApp() != 0;
    // Uses cuotas as the check above left it, so it must not be released between the two calls.
    AplicarInsCod(e, cuotas);
    if (TEstudioQue* est = DameEstudio()) est->fModificado = true;
    QApplication::restoreOverrideCursor();
    accept();
}

void TFormInsCod::btnCancelarClick() { reject(); }

// QDialog also comes here for Escape and for closing the window, so the quota data is released on
// those paths as well as by the Cancel button.
void TFormInsCod::reject()
{
    Edicion->SalirEditor();
    LiberarCuotas();
    QDialog::reject();
}

void TFormInsCod::FormClose()
{
    // The HTML-to-text conversion keeps no browser here: nothing to free.
}

// QDialog ends both accept and reject through done, which makes this the one place where FormClose
// runs for either result.
void TFormInsCod::done(int r)
{
    FormClose();
    QDialog::done(r);
}
