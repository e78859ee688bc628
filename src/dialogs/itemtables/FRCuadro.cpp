/*
 * Builds the dialog's four tabs in code and moves item tables between the model and the controls.
 * Selecting a table loads its subtables into the working copies of estado and from there into
 * boxes and grids; edits of rows, codes and settings wait there until Crear or Actualizar gathers
 * them in a TDatosCuadro, runs the checks and applies the result. With one subtable the general
 * controls edit copy 0; with several, a panel edits the copy selected in the subtables grid. The
 * flags fEntrada and fCargandoRejilla mark changes made by the program, so that the handlers do
 * not take them for the user's.
 */
#include "dialogs/itemtables/FRCuadro.h"

#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/FRBarPro.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/itemtables/ActualizaTabla.h"
#include "dialogs/itemtables/CajaLimitada.h"
#include "dialogs/itemtables/RejillasCuadro.h"
#include "dialogs/itemtables/TiposTabla.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// The position in these arrays is the stored nFijo value, 0 to 3, so the order must not change.
// The grids show the translated text; for the codes IndiceFijo turns it back into the number.
const char* const aFijoFilas[] = {"No", "Fijo por abajo", "Fijo por arriba", "En su posición"};
const char* const aFijoCodigos[] = {"No", "Fijo a la derecha", "Fijo a la izquierda", "En su posición"};
// Stored and compared as written here, without translation. CargaTabla finds the combo index by
// running over eight entries, so an entry added here needs that bound changed as well.
const char* const aTiposBorde[] = {"solid", "dotted", "dashed", "double", "groove", "ridge", "inset", "outset"};

QString SiNo(bool f)
{
    return f ? Tr("Sí") : Tr("No");
}

QString Interfaz()
{
    return gEnlacesApp.IdiomaInterfaz ? gEnlacesApp.IdiomaInterfaz() : IdiomaInterfazApp();
}

int IdiomaEdicion()
{
    return gEdicion.nIdiomaEdicion;
}

QString NombreTipo(TTipoVar t)
{
    QString s;
    DameNombreTipoVar(int(t), s);
    return s;
}

// The search starts at 1, so "No", an empty cell and an unknown text all end in 0. With
// aFijoCodigos, the translated "Fijo a la izquierda" gives 2.
int IndiceFijo(const char* const* aTextos, const QString& s)
{
    for (int i = 1; i < 4; ++i)
        if (s == Tr(aTextos[i])) return i;
    return 0;
}

// Accepts "<br>", "<br/>" and "<BR />" alike; other tags stay in the memo as they are.
QString DeHtml(const QString& s)
{
    QString r = s;
    // The model writes "<br />" for the line breaks of a header.
    r.replace(QRegularExpression(QStringLiteral("<br\\s*/?>"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral("\r\n"));
    return r;
}

// The memo's text as the HTML editor takes it.
QString AHtmlEditor(const QString& s)
{
    QString r = s;
    r.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    // The pair goes before the single line feed; the other way round "\r\n" would leave a stray
    // carriage return in front of the "<br>".
    r.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    r.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return r;
}

QLabel* Etiqueta(const QString& s, QWidget* padre)
{
    auto* l = new QLabel(s, padre);
    return l;
}

// Returns the same pointer with its own type, so a control is created, named and assigned in one
// expression. The names are more than labels: Ver finds a control's row widget through them.
template <typename W>
W* Nombrado(W* w, const char* sNombre)
{
    w->setObjectName(QString::fromLatin1(sNombre));
    return w;
}

// A label and its box in one row widget, hidden together.
QWidget* Fila(const QString& sEtiqueta, QWidget* caja, QWidget* padre)
{
    auto* f = new QWidget(padre);
    // The box must already have its name when it gets here, because the row is called "Fila" plus
    // that name and Ver compares exactly this to decide whether to hide the row or the box alone.
    // The box also becomes a child of the row, whatever parent it was created with.
    f->setObjectName(QStringLiteral("Fila") + caja->objectName());
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(0, 0, 0, 0);
    auto* l = Etiqueta(sEtiqueta, f);
    l->setObjectName(QStringLiteral("Lbl") + caja->objectName());
    h->addWidget(l);
    caja->setParent(f);
    h->addWidget(caja, 1);
    return f;
}

TPngBitBtn* BotonPng(const QString& s, const char* sNombre, QWidget* padre)
{
    auto* b = new TPngBitBtn(s, padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    return b;
}

QPushButton* Boton(const QString& s, const char* sNombre, QWidget* padre)
{
    auto* b = new QPushButton(s, padre);
    b->setObjectName(QString::fromLatin1(sNombre));
    return b;
}

QCheckBox* Casilla(const QString& s, const char* sNombre, QWidget* padre)
{
    auto* c = new QCheckBox(s, padre);
    c->setObjectName(QString::fromLatin1(sNombre));
    return c;
}

QSpinBox* Spin(const char* sNombre, int nMin, int nMax, QWidget* padre)
{
    auto* s = new QSpinBox(padre);
    s->setObjectName(QString::fromLatin1(sNombre));
    s->setRange(nMin, nMax);
    return s;
}

QLineEdit* Caja(const char* sNombre, QWidget* padre)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QString::fromLatin1(sNombre));
    return e;
}

TCajaLimitada* CajaL(const char* sNombre, int nLimite, QWidget* padre)
{
    auto* e = new TCajaLimitada(nLimite, padre);
    e->setObjectName(QString::fromLatin1(sNombre));
    return e;
}

QComboBox* Combo(const char* sNombre, QWidget* padre)
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QString::fromLatin1(sNombre));
    return c;
}

// Every grid starts with its header row and one data row, the smallest shape the rest of the
// dialog works with.
TAdvStringGrid* Rejilla(const char* sNombre, int nCols, QWidget* padre)
{
    auto* g = new TAdvStringGrid(padre);
    g->setObjectName(QString::fromLatin1(sNombre));
    g->SetColCount(nCols);
    g->SetRowCount(2);
    g->SetFixedRows(1);
    g->SetFixedCols(1);
    return g;
}

// Blanks the data rows, number column included, before changing the row count, so rows that
// survive the change come out empty. The header row is kept; CabeceraCodigos is the one that also
// wipes the headers of the codes grid.
void VaciaRejilla(TAdvStringGrid* g, int nFilas = 2)
{
    g->BeginUpdate();
    for (int r = 1; r < g->RowCount(); ++r)
        for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, r, QString());
    g->SetRowCount(nFilas);
    g->EndUpdate();
}

// A text that is not in the list gives index -1, which leaves the combo with nothing selected.
void SeleccionaTexto(QComboBox* c, const QString& s)
{
    c->setCurrentIndex(c->findText(s));
}

// A sub-dialog by class name; one nobody registered shows the pending
// message under the caption of the button that asked for it.
int AbrirSubdialogo(const QString& sClase, const QString& sCaption, QWidget* padre, QVariantMap& p)
{
    if (!DialogoRegistrado(sClase)) {
        if (gEnlacesApp.ComandoPendiente) gEnlacesApp.ComandoPendiente(sCaption);
        // Counts as a cancelled dialog, so callers that test for Accepted take nothing from p.
        return QDialog::Rejected;
    }
    return AbrirDialogo(sClase, padre, p);
}

}   // namespace

// The order matters: PreparaRejillas works on grids that Crear has to build first.
TFormCuadro::TFormCuadro(QWidget* AOwner) : QDialog(AOwner)
{
    setObjectName(QStringLiteral("FormCuadro"));
    Crear();
    PreparaRejillas();
}

TFormCuadro::~TFormCuadro() = default;

// Looks the table up by index at every call instead of keeping a pointer, as tables are deleted
// and created while the dialog is open. CargaTabla sets the index.
TTablaitems* TFormCuadro::Tablaitems() const
{
    return DameTablaItems(nIndiceTabla);
}

// Used instead of isVisible(), which is false for each control on a tab that is not in front. The
// walk goes up through the parents until it meets a tab page or the dialog, so a box inside a
// hidden row or a hidden panel counts as not visible, wherever the user is looking. The Datos
// functions depend on this to ignore settings that do not apply to the table type.
bool TFormCuadro::Visible(const QWidget* w) const
{
    for (const QWidget* p = w; p && p != this; p = p->parentWidget()) {
        // A tab page counts as shown: only what the program hid matters.
        if (qobject_cast<const QStackedWidget*>(p->parentWidget())) return true;
        if (p->isHidden()) return false;
    }
    return true;
}

// Boxes built with Fila are hidden together with their label; a check box without such a row is
// hidden by itself. Calling setVisible on a box that has a row would leave its label standing
// alone.
void TFormCuadro::Ver(QWidget* w, bool f)
{
    QWidget* p = w->parentWidget();
    if (p && p->objectName() == QStringLiteral("Fila") + w->objectName()) p->setVisible(f);
    else w->setVisible(f);
}

// ---------------------------------------------------------------- creation

void TFormCuadro::Crear()
{
    // The pages are built before the buttons are connected and before ComboTipo is filled, since
    // both use controls that the Crear functions of the pages create.
    setWindowTitle(Tr("Tablas de ítems"));
    auto* raiz = new QHBoxLayout(this);
    auto* izq = new QVBoxLayout;
    izq->addWidget(Etiqueta(Tr("Tablas"), this));
    ListBoxTablas = Nombrado(new QListWidget(this), "ListBoxTablas");
    ListBoxTablas->setMinimumWidth(160);
    izq->addWidget(ListBoxTablas, 1);
    auto* bl = new QHBoxLayout;
    btnNuevaLP = BotonPng(QString(), "btnNuevaLP", this);
    btnNuevaLP->setToolTip(Tr("Nueva tabla de ítems"));
    btnNuevaLP->setText(QStringLiteral("+"));
    btnBorrarList = BotonPng(QString(), "btnBorrarList", this);
    btnBorrarList->setToolTip(Tr("Borrar tabla de ítems"));
    btnBorrarList->setText(QStringLiteral("-"));
    bl->addWidget(btnNuevaLP);
    bl->addWidget(btnBorrarList);
    izq->addLayout(bl);
    raiz->addLayout(izq);

    auto* der = new QVBoxLayout;
    PageControl = Nombrado(new QTabWidget(this), "PageControl");
    TabPropiedades = CrearPropiedades();
    TabFilas = CrearFilas();
    TabCodigos = CrearCodigos();
    TabVisual = CrearVisual();
    PageControl->addTab(TabPropiedades, Tr("Propiedades"));
    PageControl->addTab(TabFilas, Tr("Filas pregunta"));
    PageControl->addTab(TabCodigos, Tr("Códigos"));
    PageControl->addTab(TabVisual, Tr("Visualización"));
    der->addWidget(PageControl, 1);
    auto* abajo = new QHBoxLayout;
    btnAyuda = Boton(Tr("Ayuda"), "btnAyuda", this);
    BtnAceptar = Boton(Tr("&Crear tabla"), "BtnAceptar", this);
    BtnActualizar = Boton(Tr("&Actualizar"), "BtnActualizar", this);
    btnCancelar = Boton(Tr("&Salir"), "btnCancelar", this);
    // Alt+C and Alt+A belong to the two actions.
    BtnAceptar->setShortcut(QKeySequence());
    BtnActualizar->setShortcut(QKeySequence());
    // In a QDialog an auto-default button is pressed by Enter; without this, Enter in a text box
    // could create or update the table.
    for (QPushButton* b : {BtnAceptar, BtnActualizar, btnCancelar, btnAyuda}) b->setAutoDefault(false);
    abajo->addWidget(btnAyuda);
    abajo->addStretch(1);
    abajo->addWidget(BtnAceptar);
    abajo->addWidget(BtnActualizar);
    abajo->addWidget(btnCancelar);
    der->addLayout(abajo);
    raiz->addLayout(der, 1);

    ACAyuda = new QAction(Tr("Ayuda"), this);
    ACAyuda->setObjectName(QStringLiteral("ACAyuda"));
    ACAyuda->setShortcut(QKeySequence(Qt::Key_F1));
    ActionActualizar = new QAction(Tr("Actualizar"), this);
    ActionActualizar->setObjectName(QStringLiteral("ActionActualizar"));
    ActionActualizar->setShortcut(QKeySequence(Qt::ALT | Qt::Key_A));
    ActionCrear = new QAction(Tr("Crear"), this);
    ActionCrear->setObjectName(QStringLiteral("ActionCrear"));
    ActionCrear->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    for (QAction* a : {ACAyuda, ActionActualizar, ActionCrear}) {
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    connect(ACAyuda, &QAction::triggered, this, [] { MostrarAyuda(10148); });
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10148); });
    connect(ActionActualizar, &QAction::triggered, this, &TFormCuadro::ActionActualizarExecute);
    connect(ActionCrear, &QAction::triggered, this, &TFormCuadro::ActionCrearExecute);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormCuadro::btnAceptarClick);
    connect(BtnActualizar, &QPushButton::clicked, this, &TFormCuadro::BtnActualizarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFormCuadro::btnCancelarClick);
    connect(btnNuevaLP, &QPushButton::clicked, this, &TFormCuadro::btnNuevaLPClick);
    connect(btnBorrarList, &QPushButton::clicked, this, &TFormCuadro::btnBorrarListClick);
    connect(ListBoxTablas, &QListWidget::itemClicked, this, [this] { ListBoxTablasClick(); });

    // Form creation.
    ComboTipo->addItems({NombreTipo(tvCatNom), NombreTipo(tvMul), NombreTipo(tvNumMet), NombreTipo(tvNumOrd)});
    // FormShow takes nCuadro as a 1-based table number; -1 is outside the range and makes it
    // select the first table.
    nCuadro = -1;
    bModificaciones = false;
    fNuevo = false;
    nPagina = -1;
    resize(1000, 700);
}

QWidget* TFormCuadro::CrearPropiedades()
{
    auto* pag = new QWidget;
    pag->setObjectName(QStringLiteral("TabPropiedades"));
    auto* g = new QGridLayout(pag);
    EditNomVar = Caja("EditNomVar", pag);
    g->addWidget(Fila(Tr("Nombre"), EditNomVar, pag), 0, 0);
    ComboTipoTabla = Combo("ComboTipoTabla", pag);
    ComboTipoTabla->addItems(NombresTiposTabla());
    g->addWidget(Fila(Tr("Tipo de tabla"), ComboTipoTabla, pag), 0, 1);
    ChkMultiple = Casilla(Tr("Múltiples subtablas"), "ChkMultiple", pag);
    g->addWidget(ChkMultiple, 1, 0);
    ComboMayusculas = Combo("ComboMayusculas", pag);
    ComboMayusculas->addItems({Tr("No modificar"), Tr("Mayúsculas"), Tr("Minúsculas")});
    g->addWidget(Fila(Tr("Mayúsculas/minúsculas"), ComboMayusculas, pag), 1, 1);

    auto* orden = Nombrado(new QGroupBox(Tr("Orden filas"), pag), "GrpOrdenFilas");
    auto* ho = new QHBoxLayout(orden);
    RadioNormal = Nombrado(new QRadioButton(Tr("Normal"), orden), "RadioNormal");
    RadioRotatorio = Nombrado(new QRadioButton(Tr("Rotatorio"), orden), "RadioRotatorio");
    RadioAleatorio = Nombrado(new QRadioButton(Tr("Aleatorio"), orden), "RadioAleatorio");
    RadioOrden = new QButtonGroup(this);
    RadioOrden->setObjectName(QStringLiteral("RadioOrden"));
    RadioOrden->addButton(RadioNormal, 0);
    RadioOrden->addButton(RadioRotatorio, 1);
    RadioOrden->addButton(RadioAleatorio, 2);
    BtnOrdenTxt = BotonPng(Tr("R&otación"), "BtnOrdenTxt", orden);
    for (QWidget* w : {static_cast<QWidget*>(RadioNormal), static_cast<QWidget*>(RadioRotatorio),
                       static_cast<QWidget*>(RadioAleatorio), static_cast<QWidget*>(BtnOrdenTxt)})
        ho->addWidget(w);
    g->addWidget(orden, 2, 0, 1, 2);

    GrpGenerales = Nombrado(new QGroupBox(Tr("Generales"), pag), "GrpGenerales");
    auto* gg = new QGridLayout(GrpGenerales);
    ComboTipo = Combo("ComboTipo", GrpGenerales);
    gg->addWidget(Fila(Tr("Tipo campos"), ComboTipo, GrpGenerales), 0, 0);
    CheckNece = Casilla(Tr("Imprescindibles"), "CheckNece", GrpGenerales);
    gg->addWidget(CheckNece, 0, 1);
    checkprohibidas = Casilla(Tr("Comprobar prohibidas"), "checkprohibidas", GrpGenerales);
    gg->addWidget(checkprohibidas, 0, 2);
    // Method, start value, standard mode and transposing sit in one panel, so the rule of a table
    // type shows or hides them with a single call. PanelValor is nested inside because only the
    // slider method needs it.
    PanelMetodo = Nombrado(new QWidget(GrpGenerales), "PanelMetodo");
    auto* pm = new QHBoxLayout(PanelMetodo);
    pm->setContentsMargins(0, 0, 0, 0);
    CmbMetodo = Combo("CmbMetodo", PanelMetodo);
    pm->addWidget(Fila(Tr("Método"), CmbMetodo, PanelMetodo));
    PanelValor = Nombrado(new QWidget(PanelMetodo), "PanelValor");
    auto* pv = new QHBoxLayout(PanelValor);
    pv->setContentsMargins(0, 0, 0, 0);
    EValorIni = Caja("EValorIni", PanelValor);
    pv->addWidget(Fila(Tr("Valor:"), EValorIni, PanelValor));
    chvisvalslid = Casilla(Tr("Mostrar valor"), "chvisvalslid", PanelValor);
    pv->addWidget(chvisvalslid);
    pm->addWidget(PanelValor);
    ChkStd = Casilla(Tr("Modo estándar"), "ChkStd", PanelMetodo);
    pm->addWidget(ChkStd);
    ChkTransponer = Casilla(Tr("Transponer"), "ChkTransponer", PanelMetodo);
    pm->addWidget(ChkTransponer);
    gg->addWidget(PanelMetodo, 1, 0, 1, 3);
    ChkMaxdiff = Casilla(Tr("Maxdiff"), "ChkMaxdiff", GrpGenerales);
    gg->addWidget(ChkMaxdiff, 2, 0);
    spinCol = Spin("spinCol", 1, 20, GrpGenerales);
    gg->addWidget(Fila(Tr("Columnas:"), spinCol, GrpGenerales), 2, 1);
    Rango = Caja("Rango", GrpGenerales);
    gg->addWidget(Fila(Tr("Rango"), Rango, GrpGenerales), 3, 0);
    EditPuntos = Caja("EditPuntos", GrpGenerales);
    gg->addWidget(Fila(Tr("Puntos reparto"), EditPuntos, GrpGenerales), 3, 1);
    EditMaximo = Caja("EditMaximo", GrpGenerales);
    gg->addWidget(Fila(Tr("Valor máximo"), EditMaximo, GrpGenerales), 3, 2);
    EditTxt = Caja("EditTxt", GrpGenerales);
    gg->addWidget(Fila(Tr("Cabecera"), EditTxt, GrpGenerales), 4, 0);
    EditControl = Caja("EditControl", GrpGenerales);
    gg->addWidget(Fila(Tr("Texto control"), EditControl, GrpGenerales), 4, 1, 1, 2);
    EdtNoSabe = CajaL("EdtNoSabe", 7, GrpGenerales);
    gg->addWidget(Fila(Tr("No sabe"), EdtNoSabe, GrpGenerales), 5, 0);
    EdtNoCont = CajaL("EdtNoCont", 7, GrpGenerales);
    gg->addWidget(Fila(Tr("No contesta"), EdtNoCont, GrpGenerales), 5, 1);
    EdtValIntro = Caja("EdtValIntro", GrpGenerales);
    gg->addWidget(Fila(Tr("Valor  de intro:"), EdtValIntro, GrpGenerales), 5, 2);
    SpinCampGra = Spin("SpinCampGra", 0, 65000, GrpGenerales);
    gg->addWidget(Fila(Tr("Tamaño campo"), SpinCampGra, GrpGenerales), 6, 0);
    PanelMultilinea = Nombrado(new QWidget(GrpGenerales), "PanelMultilinea");
    auto* pml = new QHBoxLayout(PanelMultilinea);
    pml->setContentsMargins(0, 0, 0, 0);
    Chkmulti = Casilla(Tr("Multilinea"), "Chkmulti", PanelMultilinea);
    pml->addWidget(Chkmulti);
    Spinmulti = Spin("Spinmulti", 2, 10, PanelMultilinea);
    pml->addWidget(Fila(Tr("Nº Lineas"), Spinmulti, PanelMultilinea));
    gg->addWidget(PanelMultilinea, 6, 1);
    PanelPlaceholder = Nombrado(new QWidget(GrpGenerales), "PanelPlaceholder");
    auto* pph = new QHBoxLayout(PanelPlaceholder);
    pph->setContentsMargins(0, 0, 0, 0);
    EdtPlaceholder = CajaL("EdtPlaceholder", 255, PanelPlaceholder);
    pph->addWidget(Fila(Tr("Descriptor"), EdtPlaceholder, PanelPlaceholder));
    gg->addWidget(PanelPlaceholder, 6, 2);
    BtnBotones = BotonPng(Tr("Botones acción"), "BtnBotones", GrpGenerales);
    gg->addWidget(BtnBotones, 7, 0);
    g->addWidget(GrpGenerales, 3, 0, 1, 2);

    // Home of the code order controls in the one-subtable layout. MueveOrdenCodigos carries the
    // same two widgets to GrpOrden, beside the codes grid, when there are several subtables.
    GrpCodigos = Nombrado(new QGroupBox(Tr("Códigos"), pag), "GrpCodigos");
    auto* gc = new QHBoxLayout(GrpCodigos);
    ComboOrdenCod = Combo("ComboOrdenCod", GrpCodigos);
    ComboOrdenCod->addItems({Tr("Normal"), Tr("Rotatorio"), Tr("Aleatorio")});
    BtnOrdenCod = BotonPng(Tr("Rotac&ión"), "BtnOrdenCod", GrpCodigos);
    gc->addWidget(ComboOrdenCod);
    gc->addWidget(BtnOrdenCod);
    g->addWidget(GrpCodigos, 4, 0);
    ChkTabHorizontal = Casilla(Tr("Tabulador en horizontal"), "ChkTabHorizontal", pag);
    g->addWidget(ChkTabHorizontal, 4, 1);

    GrpLogica = Nombrado(new QGroupBox(pag), "GrpLogica");
    auto* gl = new QHBoxLayout(GrpLogica);
    btnSaltos = BotonPng(Tr("&Saltos"), "btnSaltos", GrpLogica);
    btnFiltros = BotonPng(Tr("&Filtros"), "btnFiltros", GrpLogica);
    btnControles = BotonPng(Tr("Con&troles"), "btnControles", GrpLogica);
    btnValDef = BotonPng(Tr("&Valores por defecto"), "btnValDef", GrpLogica);
    for (QWidget* w : {btnSaltos, btnFiltros, btnControles, btnValDef}) gl->addWidget(w);
    g->addWidget(GrpLogica, 5, 0, 1, 2);

    auto* textos = new QGridLayout;
    MemoPreg = Nombrado(new QPlainTextEdit(pag), "MemoPreg");
    MemoPie = Nombrado(new QPlainTextEdit(pag), "MemoPie");
    TexExtTabla = Caja("TexExtTabla", pag);
    BtnEditorhtml = Boton(Tr("Editor html"), "BtnEditorhtml", pag);
    BtnEditorHtmlPie = Boton(Tr("Editor html"), "BtnEditorHtmlPie", pag);
    BtnRefTip = Boton(Tr("Referencias"), "BtnRefTip", pag);
    BtnRefTiPie = Boton(Tr("Referencias"), "BtnRefTiPie", pag);
    textos->addWidget(Etiqueta(Tr("Texto encabezado"), pag), 0, 0);
    textos->addWidget(MemoPreg, 1, 0, 2, 1);
    textos->addWidget(BtnEditorhtml, 1, 1);
    textos->addWidget(BtnRefTip, 2, 1);
    textos->addWidget(Etiqueta(Tr("Texto pie"), pag), 3, 0);
    textos->addWidget(MemoPie, 4, 0, 2, 1);
    textos->addWidget(BtnEditorHtmlPie, 4, 1);
    textos->addWidget(BtnRefTiPie, 5, 1);
    textos->addWidget(Fila(Tr("Texto extra"), TexExtTabla, pag), 6, 0, 1, 2);
    g->addLayout(textos, 6, 0, 1, 2);

    // The combos are connected to activated, which Qt emits for the user's choice and not for
    // setCurrentIndex. Code that sets an index must therefore call the handler itself, as
    // ElegirTipoTabla and the load functions do; otherwise the dependent combos and the visible
    // controls stay those of the previous type.
    connect(ComboTipoTabla, &QComboBox::activated, this, [this] { ComboTipoTablaChange(true); });
    connect(ComboTipo, &QComboBox::activated, this, &TFormCuadro::ComboTipoChange);
    connect(CmbMetodo, &QComboBox::activated, this, &TFormCuadro::CmbMetodoChange);
    connect(ChkMultiple, &QCheckBox::clicked, this, &TFormCuadro::ChkMultipleClick);
    connect(Chkmulti, &QCheckBox::clicked, this, &TFormCuadro::ChkmultiClick);
    connect(BtnBotones, &QPushButton::clicked, this, &TFormCuadro::BtnBotonesClick);
    connect(BtnEditorhtml, &QPushButton::clicked, this, &TFormCuadro::BtnEditorhtmlClick);
    connect(BtnEditorHtmlPie, &QPushButton::clicked, this, &TFormCuadro::BtnEditorHtmlPieClick);
    // The short text tells the references dialog which texts are meant; "tic", used for the codes,
    // also makes BtnRefClick hand over the working copy.
    connect(BtnRefTip, &QPushButton::clicked, this, [this] { BtnRefClick(QStringLiteral("tip")); });
    connect(BtnRefTiPie, &QPushButton::clicked, this, [this] { BtnRefClick(QStringLiteral("tipie")); });
    connect(btnSaltos, &QPushButton::clicked, this, [this] { LogicaClick(QStringLiteral("TformSalVar")); });
    connect(btnFiltros, &QPushButton::clicked, this, [this] { LogicaClick(QStringLiteral("TformFilVar")); });
    connect(btnControles, &QPushButton::clicked, this, [this] { LogicaClick(QStringLiteral("TformConVar")); });
    connect(btnValDef, &QPushButton::clicked, this, &TFormCuadro::BtnValDefClick);
    connect(BtnOrdenTxt, &QPushButton::clicked, this, [this] { BtnOrdenClick(true); });
    connect(BtnOrdenCod, &QPushButton::clicked, this, [this] { BtnOrdenClick(false); });
    return pag;
}

QWidget* TFormCuadro::CrearFilas()
{
    auto* pag = new QWidget;
    pag->setObjectName(QStringLiteral("TabFilas"));
    auto* v = new QVBoxLayout(pag);
    // Columns 0 to 6 hold number, text, condition, fixed position, group, variable and right text.
    // The texts of other languages follow, and after nTotalIdiomas come the cell with the row's
    // name-list key and the one with its code field.
    Gridtextos = Rejilla("Gridtextos", 9, pag);
    for (int c : {1, 6}) Gridtextos->SetColWidths(c, 220);
    for (int c : {2, 3}) Gridtextos->SetColWidths(c, 130);
    v->addWidget(Gridtextos, 1);
    auto* b = new QHBoxLayout;
    BtnEliminarTxt = Boton(Tr("Eliminar"), "BtnEliminarTxt", pag);
    BtnCopiarTxt = Boton(Tr("Copiar"), "BtnCopiarTxt", pag);
    BtnPegarTxt = Boton(Tr("Pegar"), "BtnPegarTxt", pag);
    BtnCalcTxt = Boton(Tr("Calculadora"), "BtnCalcTxt", pag);
    BtnRefTit = Boton(Tr("Referencias"), "BtnRefTit", pag);
    BtnGruposCod = Boton(Tr("Grupos de códigos"), "BtnGruposCod", pag);
    BtnRepetirTxt = Boton(Tr("Repetir códigos de otra variable"), "BtnRepetirTxt", pag);
    BtnCalcTxt->setEnabled(false);
    for (QWidget* w : {BtnEliminarTxt, BtnCopiarTxt, BtnPegarTxt, BtnCalcTxt, BtnRefTit, BtnGruposCod, BtnRepetirTxt})
        b->addWidget(w);
    v->addLayout(b);
    connect(BtnRefTit, &QPushButton::clicked, this, [this] { BtnRefClick(QStringLiteral("tit")); });
    connect(BtnGruposCod, &QPushButton::clicked, this, &TFormCuadro::BtnGruposCodClick);
    return pag;
}

// One page serves both layouts. PanelSubtablas, with its grid and edit panel, is shown above only
// for several subtables; PanelCodigos below holds the codes of the single subtable or of the
// selected one.
QWidget* TFormCuadro::CrearCodigos()
{
    auto* pag = new QWidget;
    pag->setObjectName(QStringLiteral("TabCodigos"));
    auto* v = new QVBoxLayout(pag);

    PanelSubtablas = Nombrado(new QWidget(pag), "PanelSubtablas");
    auto* ps = new QHBoxLayout(PanelSubtablas);
    ps->setContentsMargins(0, 0, 0, 0);
    auto* izq = new QVBoxLayout;
    GridSubtablas = Rejilla("GridSubtablas", 5, PanelSubtablas);
    GridSubtablas->SetSeleccionFilas(true);
    GridSubtablas->SetColWidths(0, 30);
    GridSubtablas->SetColWidths(1, 90);
    GridSubtablas->SetColWidths(2, 100);
    GridSubtablas->SetColWidths(3, 140);
    GridSubtablas->SetColWidths(4, 70);
    GridSubtablas->setMouseTracking(true);
    izq->addWidget(GridSubtablas, 1);
    LblTotal = Nombrado(new QLabel(PanelSubtablas), "LblTotal");
    izq->addWidget(LblTotal);
    auto* bs = new QHBoxLayout;
    AnadirSubtabla = Boton(Tr("Añadir"), "AnadirSubtabla", PanelSubtablas);
    EliminarSubTabla = Boton(Tr("Eliminar"), "EliminarSubTabla", PanelSubtablas);
    BntCopiarSub = Boton(Tr("Copiar"), "BntCopiarSub", PanelSubtablas);
    BtnPegarSub = Boton(Tr("Pegar"), "BtnPegarSub", PanelSubtablas);
    BtnRefSub = Boton(Tr("Referencias"), "BtnRefSub", PanelSubtablas);
    for (QWidget* w : {AnadirSubtabla, EliminarSubTabla, BntCopiarSub, BtnPegarSub, BtnRefSub}) bs->addWidget(w);
    izq->addLayout(bs);
    ps->addLayout(izq, 1);

    PanelEdicionSub = Nombrado(new QWidget(PanelSubtablas), "PanelEdicionSub");
    auto* pe = new QGridLayout(PanelEdicionSub);
    pe->setContentsMargins(0, 0, 0, 0);
    QWidget* p = PanelEdicionSub;
    EdtNombre = CajaL("EdtNombre", 10, p);
    pe->addWidget(Fila(Tr("Nombre"), EdtNombre, p), 0, 0);
    EdtDescripsub = Caja("EdtDescripsub", p);
    pe->addWidget(Fila(Tr("Descripción"), EdtDescripsub, p), 0, 1);
    TextExtsubtabla = CajaL("TextExtsubtabla", 254, p);
    pe->addWidget(Fila(Tr("Texto extra"), TextExtsubtabla, p), 1, 0);
    auto* est = new QWidget(p);
    est->setObjectName(QStringLiteral("PanelEstiloSub"));
    auto* he = new QHBoxLayout(est);
    he->setContentsMargins(0, 0, 0, 0);
    EditEstiloSub = Caja("EditEstiloSub", est);
    he->addWidget(Fila(Tr("Estilo del título"), EditEstiloSub, est));
    BtnEstiloSub = Boton(QStringLiteral("..."), "BtnEstiloSub", est);
    he->addWidget(BtnEstiloSub);
    pe->addWidget(est, 1, 1);
    EdtCondicion = CajaL("EdtCondicion", 512, p);
    pe->addWidget(Fila(Tr("Condición"), EdtCondicion, p), 2, 0, 1, 2);
    Combotiposubtabla = Combo("Combotiposubtabla", p);
    Combotiposubtabla->addItems(NombresTiposTabla());
    pe->addWidget(Fila(Tr("Tipo de subtabla"), Combotiposubtabla, p), 3, 0);
    PanelTipoCampoSub = Nombrado(new QWidget(p), "PanelTipoCampoSub");
    auto* ptc = new QHBoxLayout(PanelTipoCampoSub);
    ptc->setContentsMargins(0, 0, 0, 0);
    ComboTipoCampoSubtabla = Combo("ComboTipoCampoSubtabla", PanelTipoCampoSub);
    ptc->addWidget(Fila(Tr("Tipo campos"), ComboTipoCampoSubtabla, PanelTipoCampoSub));
    pe->addWidget(PanelTipoCampoSub, 3, 1);
    PanelMetodoSub = Nombrado(new QWidget(p), "PanelMetodoSub");
    auto* pms = new QHBoxLayout(PanelMetodoSub);
    pms->setContentsMargins(0, 0, 0, 0);
    CmbMetodoSubtabla = Combo("CmbMetodoSubtabla", PanelMetodoSub);
    pms->addWidget(Fila(Tr("Método"), CmbMetodoSubtabla, PanelMetodoSub));
    ChkStdSubtabla = Casilla(Tr("Modo estándar"), "ChkStdSubtabla", PanelMetodoSub);
    pms->addWidget(ChkStdSubtabla);
    PanelValorSub = Nombrado(new QWidget(PanelMetodoSub), "PanelValorSub");
    auto* pvs = new QHBoxLayout(PanelValorSub);
    pvs->setContentsMargins(0, 0, 0, 0);
    EValorIniSubtabla = Caja("EValorIniSubtabla", PanelValorSub);
    pvs->addWidget(Fila(Tr("Valor:"), EValorIniSubtabla, PanelValorSub));
    chvisvalslidsubtabla = Casilla(Tr("Mostrar valor"), "chvisvalslidsubtabla", PanelValorSub);
    pvs->addWidget(chvisvalslidsubtabla);
    pms->addWidget(PanelValorSub);
    pe->addWidget(PanelMetodoSub, 4, 0, 1, 2);
    EditTxtSubtabla = Caja("EditTxtSubtabla", p);
    pe->addWidget(Fila(Tr("Cabecera"), EditTxtSubtabla, p), 5, 0);
    EditControlSubtabla = Caja("EditControlSubtabla", p);
    pe->addWidget(Fila(Tr("Texto control"), EditControlSubtabla, p), 5, 1);
    PanelPlaceholderSub = Nombrado(new QWidget(p), "PanelPlaceholderSub");
    auto* pps = new QHBoxLayout(PanelPlaceholderSub);
    pps->setContentsMargins(0, 0, 0, 0);
    EdtPlaceholderSubtabla = CajaL("EdtPlaceholderSubtabla", 255, PanelPlaceholderSub);
    pps->addWidget(Fila(Tr("Descriptor"), EdtPlaceholderSubtabla, PanelPlaceholderSub));
    pe->addWidget(PanelPlaceholderSub, 6, 0);
    Rangosubtabla = Caja("Rangosubtabla", p);
    pe->addWidget(Fila(Tr("Rango"), Rangosubtabla, p), 6, 1);
    EditPuntossubtabla = Caja("EditPuntossubtabla", p);
    pe->addWidget(Fila(Tr("Puntos reparto"), EditPuntossubtabla, p), 7, 0);
    EditMaximoSubtabla = Caja("EditMaximoSubtabla", p);
    pe->addWidget(Fila(Tr("Valor máximo"), EditMaximoSubtabla, p), 7, 1);
    EdtNoSabeSubTabla = CajaL("EdtNoSabeSubTabla", 7, p);
    pe->addWidget(Fila(Tr("No sabe"), EdtNoSabeSubTabla, p), 8, 0);
    EdtNoContSubtabla = CajaL("EdtNoContSubtabla", 7, p);
    pe->addWidget(Fila(Tr("No contesta"), EdtNoContSubtabla, p), 8, 1);
    EdtValIntroSubtabla = Caja("EdtValIntroSubtabla", p);
    pe->addWidget(Fila(Tr("Valor  de intro:"), EdtValIntroSubtabla, p), 9, 0);
    CheckNeceSubtabla = Casilla(Tr("Imprescindibles"), "CheckNeceSubtabla", p);
    pe->addWidget(CheckNeceSubtabla, 9, 1);
    checkprohibidassubtabla = Casilla(Tr("Comprobar prohibidas"), "checkprohibidassubtabla", p);
    pe->addWidget(checkprohibidassubtabla, 10, 0);
    SpinCampGraSubtabla = Spin("SpinCampGraSubtabla", 0, 65000, p);
    pe->addWidget(Fila(Tr("Tamaño campo"), SpinCampGraSubtabla, p), 10, 1);
    chkmultisubtabla = Casilla(Tr("Multilinea"), "chkmultisubtabla", p);
    pe->addWidget(chkmultisubtabla, 11, 0);
    Spinmultisubtabla = Spin("Spinmultisubtabla", 2, 10, p);
    pe->addWidget(Fila(Tr("Nº Lineas"), Spinmultisubtabla, p), 11, 1);
    SpinTamano = Spin("SpinTamano", 5, 100, p);
    pe->addWidget(Fila(Tr("Tamaño en %:"), SpinTamano, p), 12, 0);
    BtnBotonesSubtabla = BotonPng(Tr("Botones acción"), "BtnBotonesSubtabla", p);
    pe->addWidget(BtnBotonesSubtabla, 12, 1);
    BtnAceptarSubtabla = Boton(Tr("Actuali&zar"), "BtnAceptarSubtabla", p);
    BtnAceptarSubtabla->setAutoDefault(false);
    // Its being hidden or not is also state: BtnAceptarSubtablaClick stores the codes grid only
    // while this button is shown.
    BtnAceptarSubtabla->setVisible(false);
    pe->addWidget(BtnAceptarSubtabla, 13, 1);
    pe->setRowStretch(14, 1);
    ps->addWidget(PanelEdicionSub, 1);
    v->addWidget(PanelSubtablas, 1);

    PanelCodigos = Nombrado(new QWidget(pag), "PanelCodigos");
    auto* pc = new QHBoxLayout(PanelCodigos);
    pc->setContentsMargins(0, 0, 0, 0);
    auto* vc = new QVBoxLayout;
    gridCod = Rejilla("gridCod", 8, PanelCodigos);
    gridCod->SetColWidths(1, 200);
    gridCod->SetColWidths(4, 160);
    for (int c : {3, 5}) gridCod->SetColWidths(c, 110);
    vc->addWidget(gridCod, 1);
    auto* bc = new QHBoxLayout;
    BtnEliminarCod = Boton(Tr("Eliminar"), "BtnEliminarCod", PanelCodigos);
    BtnCopiarCod = Boton(Tr("Copiar"), "BtnCopiarCod", PanelCodigos);
    BtnPegarCod = Boton(Tr("Pegar"), "BtnPegarCod", PanelCodigos);
    BtnCalcCod = Boton(Tr("Calculadora"), "BtnCalcCod", PanelCodigos);
    BtnImagenCod = Boton(Tr("Imagen"), "BtnImagenCod", PanelCodigos);
    BtnRefCod = Boton(Tr("Referencias"), "BtnRefCod", PanelCodigos);
    BtnRepetirCod = Boton(Tr("Repetir códigos de otra variable"), "BtnRepetirCod", PanelCodigos);
    BtnOrdenarCod = Boton(Tr("Ordenar alfabéticamente"), "BtnOrdenarCod", PanelCodigos);
    BtnCalcCod->setEnabled(false);
    BtnImagenCod->setEnabled(false);
    for (QWidget* w : {BtnEliminarCod, BtnCopiarCod, BtnPegarCod, BtnCalcCod, BtnImagenCod, BtnRefCod, BtnRepetirCod,
                       BtnOrdenarCod})
        bc->addWidget(w);
    vc->addLayout(bc);
    pc->addLayout(vc, 1);
    GrpOrden = Nombrado(new QGroupBox(Tr("Orden"), PanelCodigos), "GrpOrden");
    // The layout has to exist from the start, because MueveOrdenCodigos adds its widgets through
    // destino->layout().
    new QVBoxLayout(GrpOrden);
    pc->addWidget(GrpOrden);
    v->addWidget(PanelCodigos, 1);

    connect(AnadirSubtabla, &QPushButton::clicked, this, &TFormCuadro::AnadirSubtablaClick);
    connect(EliminarSubTabla, &QPushButton::clicked, this, &TFormCuadro::EliminarSubTablaClick);
    connect(BtnAceptarSubtabla, &QPushButton::clicked, this, [this] { BtnAceptarSubtablaClick(); });
    // The grid has already moved when this signal arrives, so a refused change is undone by
    // selecting nRowAnterior again. That second move raises the signal once more; fCargandoRejilla
    // cuts it short, and its former value is put back afterwards because the dialog may have been
    // loading already.
    connect(GridSubtablas, &TAdvStringGrid::CeldaCambiada, this, [this](int, int r) {
        if (fCargandoRejilla || r == nRowAnterior) return;
        if (!GridSubtablasSelectCell(r)) {
            const bool f = fCargandoRejilla;
            fCargandoRejilla = true;
            GridSubtablas->SetCelda(1, nRowAnterior);
            fCargandoRejilla = f;
        }
    });
    connect(GridSubtablas, &TAdvStringGrid::FilaMovida, this, [this](int f, int t) { GridSubtablasRowMoved(f, t); });
    // Tooltip events go to the viewport and not to the grid itself, so the filter that shows the
    // row hints is installed there.
    GridSubtablas->viewport()->installEventFilter(this);
    connect(Combotiposubtabla, &QComboBox::activated, this, &TFormCuadro::CombotiposubtablaChange);
    connect(ComboTipoCampoSubtabla, &QComboBox::activated, this, &TFormCuadro::ComboTipoCampoSubtablaChange);
    connect(CmbMetodoSubtabla, &QComboBox::activated, this, &TFormCuadro::CmbMetodoSubtablaChange);
    connect(BtnBotonesSubtabla, &QPushButton::clicked, this, &TFormCuadro::BtnBotonesSubtablaClick);
    connect(BtnRefCod, &QPushButton::clicked, this, [this] { BtnRefClick(QStringLiteral("tic")); });
    connect(BtnRefSub, &QPushButton::clicked, this, [this] { BtnRefClick(QStringLiteral("tip")); });
    connect(BtnEstiloSub, &QPushButton::clicked, this, [this] {
        // The dialog returns its choice in the same map it was given; the box changes only on
        // Accepted.
        QVariantMap m{{QStringLiteral("sEstilSel"), EditEstiloSub->text()}};
        if (AbrirSubdialogo(QStringLiteral("TFormSelEstilos"), Tr("Seleccionar estilos"), this, m) == QDialog::Accepted)
            EditEstiloSub->setText(m.value(QStringLiteral("sEstilSel")).toString());
    });
    connect(BtnOrdenarCod, &QPushButton::clicked, this, &TFormCuadro::BtnOrdenarCodClick);
    connect(chkmultisubtabla, &QCheckBox::clicked, this, [this] { Ver(Spinmultisubtabla, chkmultisubtabla->isChecked()); });
    // These loops find just the children that exist now, so a control added to the panel must be
    // created above them to count as an edit. textEdited and clicked come from the user alone.
    for (QLineEdit* e : PanelEdicionSub->findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, &TFormCuadro::PanelModificado);
    for (QCheckBox* c : PanelEdicionSub->findChildren<QCheckBox*>())
        connect(c, &QCheckBox::clicked, this, &TFormCuadro::PanelModificado);
    for (QSpinBox* s : PanelEdicionSub->findChildren<QSpinBox*>()) {
        // valueChanged also fires when the program sets the number, hence the test of fEntrada
        // while the panel is being loaded.
        connect(s, &QSpinBox::valueChanged, this, [this] {
            if (!fEntrada) PanelModificado();
        });
    }
    return pag;
}

QWidget* TFormCuadro::CrearVisual()
{
    auto* pag = new QWidget;
    pag->setObjectName(QStringLiteral("TabVisual"));
    auto* g = new QGridLayout(pag);
    auto* inter = Nombrado(new QGroupBox(Tr("Interlineado"), pag), "GrpInterlineado");
    auto* gi = new QHBoxLayout(inter);
    // Both colour samples are plain buttons: PonColor paints them and keeps the number in a
    // property, from which ColorDe reads it.
    Shape1 = Boton(QString(), "Shape1", inter);
    Shape1->setFixedSize(40, 22);
    gi->addWidget(Fila(Tr("Color"), Shape1, inter));
    SpinInterlin = Spin("SpinInterlin", 0, 100, inter);
    gi->addWidget(Fila(Tr("Interlineado"), SpinInterlin, inter));
    ChkScroll = Casilla(Tr("Scroll"), "ChkScroll", inter);
    ChkNoOscurecer = Casilla(Tr("Desactivar color"), "ChkNoOscurecer", inter);
    gi->addWidget(ChkScroll);
    gi->addWidget(ChkNoOscurecer);
    g->addWidget(inter, 0, 0, 1, 2);

    GrpRWD = Nombrado(new QGroupBox(Tr("Opciones dispositivos móviles en modo RWD"), pag), "GrpRWD");
    auto* gr = new QVBoxLayout(GrpRWD);
    ChkPlegado = Casilla(Tr("Plegado/desplegado de filas"), "ChkPlegado", GrpRWD);
    ChkHoriz = Casilla(Tr("Mantener horizontalidad en los códigos"), "ChkHoriz", GrpRWD);
    ChkRadBtn = Casilla(Tr("Radios/Checks como botones"), "ChkRadBtn", GrpRWD);
    ChkSeparar = Casilla(Tr("Separar preguntas en modo desktop"), "ChkSeparar", GrpRWD);
    for (QWidget* w : {ChkPlegado, ChkHoriz, ChkRadBtn, ChkSeparar}) gr->addWidget(w);
    g->addWidget(GrpRWD, 1, 0);

    auto* pos = new QWidget(pag);
    auto* vp = new QVBoxLayout(pos);
    ComboPosTexto = Combo("ComboPosTexto", pos);
    ComboPosTexto->addItems({Tr("Izquierda (defecto)"), Tr("Abajo"), Tr("Arriba")});
    vp->addWidget(Fila(Tr("Posición textos filas:"), ComboPosTexto, pos));
    BtnAyudaTabla = BotonPng(Tr("Ayuda"), "BtnAyudaTabla", pos);
    vp->addWidget(BtnAyudaTabla);
    vp->addStretch(1);
    g->addWidget(pos, 1, 1);

    auto* est = Nombrado(new QGroupBox(Tr("Estilos"), pag), "GrpEstilos");
    auto* ve = new QVBoxLayout(est);
    GridEstilos = Rejilla("GridEstilos", 3, est);
    // The five data rows are fixed: header, foot, columns, rows and fields, in this order.
    // CargaTabla, btnNuevaLPClick and DatosVisual address them by number, and the HTML editors
    // take their class from rows 1 and 2.
    GridEstilos->SetRowCount(6);
    GridEstilos->SetFixedCols(2);
    GridEstilos->SetColWidths(0, 30);
    GridEstilos->SetColWidths(1, 110);
    GridEstilos->SetColWidths(2, 200);
    ve->addWidget(GridEstilos);
    g->addWidget(est, 2, 0);

    auto* por = Nombrado(new QGroupBox(Tr("% de ocupación en la tabla"), pag), "GrpPorcentajes");
    auto* gp = new QGridLayout(por);
    SpinPorEncab = Spin("SpinPorEncab", 0, 100, por);
    SpinPorPie = Spin("SpinPorPie", 0, 100, por);
    SpinPorFilas = Spin("SpinPorFilas", 0, 100, por);
    SpinPorDcha = Spin("SpinPorDcha", 0, 100, por);
    gp->addWidget(Fila(Tr("Encabezado"), SpinPorEncab, por), 0, 0);
    gp->addWidget(Fila(Tr("Pie"), SpinPorPie, por), 0, 1);
    gp->addWidget(Fila(Tr("Filas"), SpinPorFilas, por), 1, 0);
    gp->addWidget(Fila(Tr("Filas dcha."), SpinPorDcha, por), 1, 1);
    SpinAncho = Spin("SpinAncho", 0, 100, por);
    gp->addWidget(Fila(Tr("% ancho de la tabla"), SpinAncho, por), 2, 0, 1, 2);
    g->addWidget(por, 2, 1);

    auto* borde = Nombrado(new QGroupBox(Tr("Bordes"), pag), "GrpBordes");
    auto* gb = new QGridLayout(borde);
    ColorBorde = Boton(QString(), "ColorBorde", borde);
    ColorBorde->setFixedSize(40, 22);
    gb->addWidget(Fila(Tr("Color"), ColorBorde, borde), 0, 0);
    ChkBorde = Casilla(Tr("Activar"), "ChkBorde", borde);
    gb->addWidget(ChkBorde, 0, 1);
    ChkTarjeta = Casilla(Tr("Ver tarjeta"), "ChkTarjeta", borde);
    gb->addWidget(ChkTarjeta, 0, 2);
    SpinAnchoBorde = Spin("SpinAnchoBorde", 0, 20, borde);
    gb->addWidget(Fila(Tr("Ancho"), SpinAnchoBorde, borde), 1, 0);
    ComboTipoBorde = Combo("ComboTipoBorde", borde);
    // Items go in with the order of the array, so the index CargaTabla finds in the array is also
    // the index in the combo.
    for (const char* s : aTiposBorde) ComboTipoBorde->addItem(QString::fromLatin1(s));
    gb->addWidget(Fila(Tr("Tipo"), ComboTipoBorde, borde), 1, 1, 1, 2);
    g->addWidget(borde, 3, 0, 1, 2);

    connect(Shape1, &QPushButton::clicked, this, [this] { ElegirColor(Shape1); });
    connect(ColorBorde, &QPushButton::clicked, this, [this] { ElegirColor(ColorBorde); });
    connect(ChkBorde, &QCheckBox::clicked, this, &TFormCuadro::ChkBordeClick);
    connect(BtnAyudaTabla, &QPushButton::clicked, this, &TFormCuadro::BtnAyudaTablaClick);
    for (QSpinBox* s : {SpinPorEncab, SpinPorPie, SpinPorFilas, SpinPorDcha})
        connect(s, &QSpinBox::valueChanged, this, &TFormCuadro::ActualizaTotal);
    return pag;
}

// ---------------------------------------------------------------- helpers

void TFormCuadro::PonColor(QPushButton* muestra, int nColor)
{
    // The number keeps red in its low byte, green in the next and blue in the third. So 255 is red
    // and paints "#ff0000", while 16711680 (255 shifted by 16 bits) is blue and paints "#0000ff".
    // The style sheet is display only; the property holds the value that is saved.
    muestra->setProperty("nColor", nColor);
    const QColor q(nColor & 0xFF, (nColor >> 8) & 0xFF, (nColor >> 16) & 0xFF);
    muestra->setStyleSheet(QStringLiteral("background-color: %1;").arg(q.name()));
}

// A sample that was not painted yet has no property, and the conversion then gives 0, black.
int TFormCuadro::ColorDe(const QPushButton* muestra) const
{
    return muestra->property("nColor").toInt();
}

void TFormCuadro::ElegirColor(QPushButton* muestra)
{
    QVariantMap p{{QStringLiteral("nColor"), ColorDe(muestra)}};
    if (AbrirSubdialogo(QStringLiteral("TColorDialog"), Tr("Color"), this, p) == QDialog::Accepted)
        PonColor(muestra, p.value(QStringLiteral("nColor")).toInt());
}

// Turning the border on with no type selected picks the first one, "solid"; a type chosen before
// is kept.
void TFormCuadro::ChkBordeClick()
{
    if (ChkBorde->isChecked() && ComboTipoBorde->currentIndex() < 0) ComboTipoBorde->setCurrentIndex(0);
}

// The study's languages without the one being edited, in the study's order. Both grids lay out
// their language columns by this list, so within one load position j must mean the same language
// everywhere.
QList<int> TFormCuadro::OtrosIdiomas() const
{
    QList<int> l;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != IdiomaEdicion()) l.append(i->nIdioma);
    return l;
}

// Takes off the header and the empty entry row at the bottom: a grid of 5 rows has 3 texts, and
// the smallest grid, of 2 rows, has none.
int TFormCuadro::NumFilasTextos() const
{
    return std::max(0, Gridtextos->RowCount() - 2);
}

TContextoCuadro TFormCuadro::Contexto() const
{
    TContextoCuadro c;
    c.sCaption = windowTitle();
    c.sIdiomaInterfaz = Interfaz();
    c.sCarpetaEstudio = gEdicion.sDirEstudio;
    return c;
}

// These buttons work on a table that exists in the study, so they disappear while a new one is
// being entered and return at the end of CargaTabla.
void TFormCuadro::OcultaLogica(bool fOcultar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnSaltos, btnFiltros, btnControles, BtnAyudaTabla, BtnRefTip,
                                                      BtnRefTiPie, BtnRefTit, BtnRefCod, BtnRefSub, BtnOrdenTxt,
                                                      BtnOrdenCod, btnValDef, BtnGruposCod})
        w->setVisible(!fOcultar);
    // Without its buttons the logic frame would be an empty strip.
    GrpLogica->setVisible(!fOcultar);
}

void TFormCuadro::MueveOrdenCodigos(bool fAOrden)
{
    // The two order controls exist once and change parent with the layout, so ComboOrdenCod is the
    // same box whether it refers to the single subtable or to the selected one.
    QGroupBox* destino = fAOrden ? GrpOrden : GrpCodigos;
    for (QWidget* w : {static_cast<QWidget*>(ComboOrdenCod), static_cast<QWidget*>(BtnOrdenCod)}) {
        w->setParent(destino);
        destino->layout()->addWidget(w);
        // setParent hides a widget, so both must be shown again after the move. The rotation
        // button appears just for a loaded table; the combo appears in either case.
        w->setVisible(Cargada() || w == ComboOrdenCod);
    }
    GrpOrden->setVisible(fAOrden);
    GrpCodigos->setVisible(!fAOrden);
}

// Switches only what is shown and the check mark; the working copies are not touched. Callers add,
// drop or load copies themselves, before or after this call.
void TFormCuadro::PonLayoutMultiple(bool fMultiple)
{
    {
        const QSignalBlocker b(ChkMultiple);
        ChkMultiple->setChecked(fMultiple);
    }
    GrpGenerales->setVisible(!fMultiple);
    PanelSubtablas->setVisible(fMultiple);
    MueveOrdenCodigos(fMultiple);
    PageControl->setTabText(PageControl->indexOf(TabCodigos), fMultiple ? Tr("Subtablas") : Tr("Códigos"));
}

// Off while a subtable is waiting to be accepted: nothing can then be added, deleted or pasted,
// and the table can be neither created nor updated with a half-entered copy.
// BtnAceptarSubtablaClick and QuitaSubtablaNueva turn the buttons on again.
void TFormCuadro::PonBotonesSubtablas(bool f)
{
    for (QWidget* w : {AnadirSubtabla, EliminarSubTabla, BntCopiarSub, BtnPegarSub, BtnRefSub}) w->setEnabled(f);
    BtnAceptar->setEnabled(f);
    BtnActualizar->setEnabled(f);
}

// ---------------------------------------------------------------- show, load, new, delete, close

void TFormCuadro::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example when the window is restored
    // after being minimised. Loading again then would throw away what the user has typed.
    if (!e->spontaneous()) FormShow();
}

// Fills the headers and the table list and then loads a table or starts a new one. It also runs
// after a table was created or deleted, so it must leave the dialog right from any earlier state.
void TFormCuadro::FormShow()
{
    fInsercion = false;
    fNuevasubtabla = false;
    const QStringList slCod = {QString(), Tr("Nombre"), Tr("Definición"), Tr("Imagen"), Tr("Condición"),
                               Tr("Fijo"), Tr("Oculta"), Tr("Excluyente")};
    for (int c = 1; c < slCod.size(); ++c) gridCod->SetCells(c, 0, slCod[c]);
    const QStringList slTxt = {QString(), Tr("Texto pregunta"), Tr("Condición"), Tr("Fijo"), Tr("Grupo"),
                               Tr("Variable"), Tr("Texto derecha")};
    for (int c = 1; c < slTxt.size(); ++c) Gridtextos->SetCells(c, 0, slTxt[c]);
    const QStringList slSub = {QString(), Tr("Nombre"), Tr("Tipo de tabla"), Tr("Descripción"), Tr("Tamaño ")};
    for (int c = 1; c < slSub.size(); ++c) GridSubtablas->SetCells(c, 0, slSub[c]);
    GridEstilos->SetCells(1, 0, Tr("Componente"));
    GridEstilos->SetCells(2, 0, Tr("Estilo"));
    const QStringList slEst = {Tr("Encabezado"), Tr("Pie"), Tr("Columnas"), Tr("Filas"), Tr("Campos")};
    for (int r = 1; r <= 5; ++r) {
        GridEstilos->SetCells(0, r, QString::number(r));
        GridEstilos->SetCells(1, r, slEst[r - 1]);
    }
    const int nTablas = NumTablasItems();
    TFormBarPro::Mostrar(this, Tr("Cargando tablas de items"), nTablas);
    ListBoxTablas->clear();
    for (int i = 0; i < nTablas; ++i) {
        if (const TTablaitems* t = DameTablaItems(i)) ListBoxTablas->addItem(t->sNomTabla);
        nIndiceTabla = i;
        TFormBarPro::Inc();
    }
    OcultaLogica(true);
    if (nTablas > 0) {
        // nCuadro counts from 1 and the list from 0: 3 with five tables selects row 2, while -1, 0
        // or 6 select row 0.
        const int n = nCuadro >= 1 && nCuadro <= nTablas ? nCuadro - 1 : 0;
        ListBoxTablas->setCurrentRow(n);
        if (!fNuevo) CargaTabla();
    }
    TFormBarPro::Cerrar();
    PageControl->setCurrentWidget(TabPropiedades);
    // With no tables at all the dialog opens directly on a new one. With fNuevo and some tables,
    // the load above was skipped and only this call fills the controls.
    if (fNuevo || nTablas == 0) btnNuevaLPClick();
    fNuevo = false;
}

void TFormCuadro::ListBoxTablasClick()
{
    CargaTabla();
}

// Loads the selected table: first the working copies, then the controls that depend on the number
// of subtables, the rows and the display settings. Until the end fEntrada tells the panel's
// handlers that the values come from the program.
void TFormCuadro::CargaTabla()
{
    const int nSel = ListBoxTablas->currentRow();
    if (nSel < 0) return;
    // While a new table is being entered, the last list entry is provisional. Choosing that entry
    // changes nothing; choosing another drops it, and since it is the last one, nSel still points
    // to the right table. takeItem hands the item over, so it has to be deleted here.
    if (fInsercion) {
        if (nSel == ListBoxTablas->count() - 1) return;
        delete ListBoxTablas->takeItem(ListBoxTablas->count() - 1);
        fInsercion = false;
    }
    // The page is remembered now because the steps below switch pages and hide the codes page; the
    // end of the function returns to it if it is still shown.
    Tab = PageControl->currentWidget();
    btnNuevaLP->setEnabled(true);
    // Clears the outcome of an earlier failed check; with false left over, GridSubtablasSelectCell
    // would refuse to change row in the table just loaded.
    fNohayError = true;
    fEntrada = true;
    fSubtabModificada = false;
    TTablaitems* t = DameTablaItems(nSel);
    if (!t) return;
    nIndiceTabla = nSel;
    fNuevasubtabla = false;
    // The update compares with this type; -1 stands for a table without subtables.
    estado.nTipoCargado = t->ilSubtablas.Count() > 0 ? t->ilSubtablas[0]->Tipotabla : -1;
    estado.fTipoCambiado = false;

    EditNomVar->setText(t->sNomTabla);
    ComboMayusculas->setCurrentIndex(t->nMayusculas >= 0 && t->nMayusculas < 3 ? t->nMayusculas : 0);
    const bool fUna = t->ilSubtablas.Count() == 1;
    PonLayoutMultiple(!fUna);
    // With one subtable the name has no part in the field names. ChkMultipleClick later recognises
    // by the empty name that this copy has not been through the panel yet.
    if (fUna) t->ilSubtablas[0]->sNombre.clear();

    // The copies come before CargaFilas, since the names of a row are made with one entry per
    // copy. The old lists are emptied first because the rows get new keys.
    estado.CargaCopias(*t);
    estado.VaciaListas();
    BtnAceptarSubtabla->setVisible(false);
    PonBotonesSubtablas(true);

    // Language columns.
    VaciaRejilla(Gridtextos);
    ColumnasIdiomasTextos();
    CabeceraCodigos();
    gridCod->SetRowCount(2);

    // The tag of these buttons is 1 when there is something behind them and 2 when there is
    // nothing; the same holds for order, help, jumps, filters, controls and default values.
    BtnOrdenTxt->SetTag(t->OrdenCods.Count() > 0 ? 1 : 2);
    BtnAyudaTabla->SetTag(t->ilAyuda.Count() > 0 ? 1 : 2);

    if (estado.NumCopias() < 2) {
        CargaSubtablaUnica();
        ChkTabHorizontal->setVisible(false);
    } else {
        CargaRejillaSubtablas();
        estado.nSubTablaAux = 0;
        TSubTablaitems* s = estado.SubTablaAux();
        if (s->Tipotabla == nTablaNormal) CargaCodigosSubtabla(s);
        PageControl->setTabVisible(PageControl->indexOf(TabCodigos), true);
        nRowAnterior = 1;
        // Moving the selection would otherwise reach GridSubtablasSelectCell as a change by the
        // user and store the panel of the former table.
        fCargandoRejilla = true;
        GridSubtablas->SetCelda(1, 1);
        fCargandoRejilla = false;
        CargaPanelSubtabla(s);
        CargaCodigosSubtabla(s);
        ChkTabHorizontal->setVisible(true);
        ChkTabHorizontal->setChecked(t->fTabHorizontal);
    }

    GridEstilos->SetCells(2, 1, t->sClasePre);
    GridEstilos->SetCells(2, 2, t->sClasePie);
    GridEstilos->SetCells(2, 3, t->sClaseCod);
    GridEstilos->SetCells(2, 4, t->sClaseText);
    GridEstilos->SetCells(2, 5, t->sClaseVars);

    // Needs both the copies, which give the number of subtables in the names, and the number of
    // rows of the live table.
    estado.GeneradoresCopias(t->sNomTabla, t->ilTextos.Count());

    const int nId = IdiomaEdicion();
    MemoPreg->setPlainText(DeHtml(t->RetornaTextoPreg(nId)));
    MemoPie->setPlainText(DeHtml(t->RetornaTextoPie(nId)));
    TexExtTabla->setText(t->RetornaTexExt(nId));
    // An order number without a radio button gives null, and the current choice stays.
    if (QAbstractButton* b = RadioOrden->button(t->nOrden)) b->setChecked(true);

    CargaFilas(*t);

    OcultaLogica(false);
    btnSaltos->SetTag(t->Saltos.Count() > 0 ? 1 : 2);
    btnFiltros->SetTag(t->Filtros.Count() > 0 ? 1 : 2);
    btnControles->SetTag(t->Controles.Count() > 0 ? 1 : 2);
    BtnOrdenTxt->SetTag(t->OrdenCods.Count() > 0 ? 1 : 2);
    btnValDef->SetTag(t->ListVarValdef.Count() > 0 ? 1 : 2);

    PonColor(Shape1, t->Color);
    SpinInterlin->setValue(t->nInterlin);
    ChkScroll->setChecked(t->fScroll);
    ChkNoOscurecer->setChecked(t->fNoOscurecer);
    ChkPlegado->setChecked(t->fPlegado);
    ChkHoriz->setChecked(t->fHoriz);
    ChkRadBtn->setChecked(t->fRadBtn);
    ChkSeparar->setChecked(t->fSeparar);
    ComboPosTexto->setCurrentIndex(t->nPosicionTexto >= 0 && t->nPosicionTexto < 3 ? t->nPosicionTexto : 0);
    spinCol->setValue(t->nColumnas);
    ChkTransponer->setChecked(t->nTransponerFilas == 1);
    ChkMaxdiff->setChecked(t->nMaxdiff == 1);
    PonColor(ColorBorde, t->ColorBorde);
    ChkBorde->setChecked(t->fBorde);
    ChkTarjeta->setChecked(t->fTarjeta);
    SpinAnchoBorde->setValue(t->nAnchoBorde);
    // The search leaves -1 for a type that is not in the array, so the combo then shows nothing
    // instead of a wrong type.
    int nBorde = -1;
    for (int i = 0; i < 8; ++i)
        if (t->sTipoBorde == QLatin1String(aTiposBorde[i])) nBorde = i;
    ComboTipoBorde->setCurrentIndex(nBorde);
    SpinPorEncab->setValue(t->PorcentTxtPreg);
    SpinPorPie->setValue(t->PorcentTxtPie);
    // A stored 0 is shown as 25.
    SpinPorFilas->setValue(t->Porcent == 0 ? 25 : t->Porcent);
    SpinPorDcha->setValue(t->PorcentDerecha);
    SpinAncho->setValue(t->PorcentAncho);

    BtnAceptar->setVisible(false);
    BtnActualizar->setVisible(true);
    const int nTab = PageControl->indexOf(Tab);
    if (Tab && nTab >= 0 && PageControl->isTabVisible(nTab)) PageControl->setCurrentWidget(Tab);
    else PageControl->setCurrentWidget(TabPropiedades);
    fEntrada = false;
    QApplication::processEvents();
}

// Writes one grid row per text and gives each a new name list, whose key goes into a hidden cell.
// The key and not the row number ties the list to the row, so the row can move within the grid and
// still find its names.
void TFormCuadro::CargaFilas(TTablaitems& t)
{
    const int nId = IdiomaEdicion();
    const QString sInterfaz = Interfaz();
    const QList<int> otros = OtrosIdiomas();
    const int k = int(otros.size());
    TEstadoCuadro::GeneradoresTabla(t);
    Gridtextos->BeginUpdate();
    for (int i = 0; i < t.ilTextos.Count(); ++i) {
        const TTXTTITextos* x = t.ilTextos[i];
        const int r = i + 1;
        // Room for the header, the rows so far and one empty entry row at the end: after the third
        // text the grid has 5 rows.
        Gridtextos->SetRowCount(r + 2);
        Gridtextos->SetCells(0, r, QString::number(r));
        Gridtextos->SetCells(1, r, x->RetornaTextoTI(nId));
        // The model keeps conditions with Spanish operators; the grid shows them in the interface
        // language, and storing them goes the opposite way.
        Gridtextos->SetCells(2, r, TraducirOperadores(x->sCondicion, QStringLiteral("es"), sInterfaz));
        Gridtextos->SetCells(3, r, Tr(aFijoFilas[x->nFijo >= 0 && x->nFijo < 4 ? x->nFijo : 0]));
        Gridtextos->SetCells(4, r, QString::number(x->nGrupo));
        Gridtextos->SetCells(5, r, SiNo(x->fVariable));
        Gridtextos->SetCells(6, r, x->RetornaDerechaTI(nId));
        // Left texts of all other languages come first and the right texts after them. With two
        // other languages k is 2: lefts in columns 7 and 8, rights in 9 and 10. DatosCuadro reads
        // by the same rule.
        for (int j = 0; j < k; ++j) {
            Gridtextos->SetCells(7 + j, r, x->RetornaTextoTI(otros[j]));
            Gridtextos->SetCells(7 + j + k, r, x->RetornaDerechaTI(otros[j]));
        }
        if (x->fVariable) Gridtextos->SetCells(nTotalIdiomas + 2, r, NombreCampoCodFila(t.sNomTabla, r));
        const int nClave = estado.NuevaLista(estado.NombresFila(t.sNomTabla, r));
        Gridtextos->SetCells(nTotalIdiomas + 1, r, QString::number(nClave));
    }
    Gridtextos->EndUpdate();
}

// Prepares the controls for a table that is not yet in the study: type defaults first, then one
// empty working copy, the study's display defaults and a provisional list entry. Nothing is added
// to the model before btnAceptarClick.
void TFormCuadro::btnNuevaLPClick()
{
    fInsercion = true;
    fEntrada = true;
    btnNuevaLP->setEnabled(false);
    OcultaLogica(true);
    BtnOrdenCod->SetTag(2);
    estado.nTipoCargado = -1;
    estado.fTipoCambiado = false;

    EditNomVar->clear();
    CheckNece->setChecked(true);
    checkprohibidas->setChecked(false);
    RadioNormal->setChecked(true);
    ComboOrdenCod->setCurrentIndex(0);
    ComboTipoTabla->setCurrentIndex(nTablaNormal);
    // Called with false, so that the page is not switched and the type does not count as changed
    // by the user. The lines after it adjust what the type's rule has just shown.
    ComboTipoTablaChange(false);
    Ver(EdtNoSabe, false);
    Ver(EdtNoCont, false);
    BtnBotones->setVisible(false);
    ChkTransponer->setChecked(false);
    PanelPlaceholder->setVisible(false);
    PanelMultilinea->setVisible(false);
    Ver(EditControl, false);
    PanelValor->setVisible(true);
    chvisvalslid->setVisible(true);
    ComboMayusculas->setCurrentIndex(0);
    EdtValIntro->setText(QStringLiteral("&"));

    PonLayoutMultiple(false);
    PanelCodigos->setVisible(true);

    estado.LiberaCopias();
    estado.VaciaListas();
    // A new table starts with one unnamed copy; the functions of the one-subtable layout expect to
    // find copy 0.
    estado.AnyadeCopia();

    VaciaRejilla(GridSubtablas);
    CabeceraCodigos();
    gridCod->SetRowCount(2);
    VaciaRejilla(Gridtextos);
    ColumnasIdiomasTextos();
    MemoPreg->clear();
    MemoPie->clear();
    TexExtTabla->clear();

    // The study's settings for new tables. Without a study these controls keep whatever they
    // showed before.
    if (const TEstudioQue* e = DameEstudio()) {
        GridEstilos->SetCells(2, 1, e->ClaseTIPre);
        GridEstilos->SetCells(2, 2, e->ClaseTIPie);
        GridEstilos->SetCells(2, 3, e->ClaseTICol);
        GridEstilos->SetCells(2, 4, e->ClaseTIFil);
        GridEstilos->SetCells(2, 5, e->ClaseTIVar);
        PonColor(Shape1, e->ColorInterlineado);
        SpinInterlin->setValue(e->nInterlineado);
        ChkScroll->setChecked(e->nscroll);
        ChkNoOscurecer->setChecked(e->fNoOscurecerInterlin);
        ComboMayusculas->setCurrentIndex(e->may >= 0 && e->may < 3 ? e->may : 0);
        SpinPorEncab->setValue(e->porencab);
        SpinPorPie->setValue(e->porpie);
        SpinPorFilas->setValue(e->porfilas);
        SpinPorDcha->setValue(e->porfilasdcha);
        SpinAncho->setValue(e->ancho);
        ChkPlegado->setChecked(e->plegado);
        ChkHoriz->setChecked(e->horiz);
        ChkSeparar->setChecked(e->separa);
        ChkRadBtn->setChecked(e->rad);
    }
    ChkTabHorizontal->setChecked(false);
    ChkTabHorizontal->setVisible(false);
    PonColor(ColorBorde, 0);
    ChkBorde->setChecked(false);
    ChkTarjeta->setChecked(false);
    SpinAnchoBorde->setValue(1);
    ComboTipoBorde->setCurrentIndex(-1);
    EdtPlaceholder->clear();

    BtnAceptar->setVisible(true);
    BtnActualizar->setVisible(false);
    // With three tables listed the provisional entry reads "Tabla 4". It must stay last, because
    // CargaTabla and btnBorrarListClick recognise it by position together with fInsercion.
    ListBoxTablas->addItem(Tr("Tabla ") + QString::number(ListBoxTablas->count() + 1));
    ListBoxTablas->setCurrentRow(ListBoxTablas->count() - 1);
    PageControl->setCurrentWidget(TabPropiedades);
    fEntrada = false;
}

// Deletes the selected table after asking. Through its question the whole set goes, and the page
// too if it is left empty; a table without a question is taken out of the study's list by hand.
void TFormCuadro::btnBorrarListClick()
{
    if (ListBoxTablas->count() == 0) return;
    const int nSel = ListBoxTablas->currentRow();
    if (nSel < 0) return;
    if (fInsercion && nSel == ListBoxTablas->count() - 1) {
        // Only the provisional entry: nothing to delete.
        if (nSel == 0) return;
        // The provisional entry is not removed here: CargaTabla does it on seeing fInsercion with
        // another entry selected.
        ListBoxTablas->setCurrentRow(nSel - 1);
        CargaTabla();
        return;
    }
    if (MostrarMensajeSiNo(Tr("Desea eliminar la tabla %1").arg(ListBoxTablas->item(nSel)->text()),
                           Tr("Eliminar tabla de ítems")) == nResNo)
        return;
    TTablaitems* t = DameTablaItems(nSel);
    if (!t) return;
    TPregunta* q = DamePreguntaTablaItems(t);
    if (q) {
        // Kept before the deletion, as q is not used after BorraTablaItems.
        const int nPag = q->nPag;
        BorraTablaItems(q, true);
        // The page goes only when nothing else is left on it.
        if (nPag >= 1 && nPag <= NumPaginas() && NumPreguntas(nPag) == 0) {
            BorraPagina(nPag);
            // The dialog's own page number follows the deletion: with nPagina 5 and page 3 removed
            // it becomes 4, and with page 5 removed it becomes -1, no page.
            if (nPagina == nPag) nPagina = -1;
            else if (nPagina > nPag) --nPagina;
        }
    } else {
        // A table without its question: removed alone, the later ones renumbered.
        TEstudioQue* e = DameEstudio();
        const int nIndice = e->ListTablasItems.IndexOf(t);
        if (nIndice >= 0) {
            // Fields of the table are detached first, while its number still belongs to it; after
            // the renumbering the same number means the next table.
            for (int v = 0; v < NumVariables(); ++v)
                if (TVariableQue* x = DameVariable(v); x && x->nCuadro == t->nTablaitems) x->nCuadro = -1;
            e->ListTablasItems.Delete(nIndice);
            // Must go upwards. With table 2 of 4 deleted, table 3 becomes 2 along with its fields,
            // and then table 4 becomes 3. Downwards, the fields of 4 would first become 3 and then
            // be moved on to 2 with those of the old 3.
            for (int i = nIndice; i < e->ListTablasItems.Count(); ++i) {
                TTablaitems* u = e->ListTablasItems[i];
                const int nAntes = u->nTablaitems;
                u->nTablaitems = i + 1;
                for (int v = 0; v < NumVariables(); ++v)
                    if (TVariableQue* x = DameVariable(v); x && x->nCuadro == nAntes) x->nCuadro = i + 1;
            }
            e->fModificado = true;
        }
    }
    nIndiceTabla = -1;
    // Without tables left, FormShow then opens a new one.
    if (NumTablasItems() == 0) fNuevo = true;
    FormShow();
    bModificaciones = true;
}

// The single way out for the button, Esc (through reject) and the window's close box. fCerrando
// makes a nested call do nothing, since done can bring control back here. The result tells the
// caller whether the study was changed, whichever way the dialog was closed.
void TFormCuadro::Cerrar()
{
    if (fCerrando) return;
    fCerrando = true;
    estado.LiberaCopias();
    estado.VaciaListas();
    done(bModificaciones ? QDialog::Accepted : QDialog::Rejected);
    fCerrando = false;
}

void TFormCuadro::btnCancelarClick()
{
    Cerrar();
}

void TFormCuadro::reject()
{
    Cerrar();
}

void TFormCuadro::closeEvent(QCloseEvent* e)
{
    Cerrar();
    e->accept();
}

namespace {

// Shows what a check sequence said; false when it failed.
bool MuestraResultado(const TResultadoCuadro& r)
{
    // Warnings that did not stop the command are shown first. A failure with an empty notice means
    // that the failing step already gave its own message, so nothing more is said.
    for (const TAvisoCuadro& a : r.avisos) MostrarMensajeAviso(a.sMensaje, a.sTitulo);
    if (!r.fOk && r.aviso.Falla()) MostrarMensajeAviso(r.aviso.sMensaje, r.aviso.sTitulo);
    return r.fOk;
}

}   // namespace

void TFormCuadro::btnAceptarClick()
{
    // An open cell editor is saved first (Alt+C leaves it open).
    edicion->SalirEditor();
    TDatosCuadro d = DatosCuadro();
    const TResultadoCuadro r = CompruebaCrear(d, estado, Contexto());
    // Done before looking at the outcome: the checks rewrite conditions and code definitions in d,
    // and the grids show that form even when the command stops.
    DevuelveDatosCuadro(d);
    if (!MuestraResultado(r)) {
        // The checks name the copy to return to, so the panel and the current copy agree again
        // after a failure; -1 names none.
        if (r.nCopiaActual >= 0 && estado.Copia(r.nCopiaActual)) estado.nSubTablaAux = r.nCopiaActual;
        return;
    }
    QString sUltima;
    const TTablaitems* t = CreaTabla(d, estado, sUltima);
    if (!t) return;
    sUltimaVar = sUltima;
    const QString sNombre = t->sNomTabla;
    // Lists all tables again, and the loop then picks the new one by name, as its place in the
    // list is not known here.
    FormShow();
    for (int i = 0; i < ListBoxTablas->count(); ++i)
        if (ListBoxTablas->item(i)->text() == sNombre) {
            ListBoxTablas->setCurrentRow(i);
            CargaTabla();
            break;
        }
    bModificaciones = true;
}

// Same course as creating, but against the live table: check, work out a plan of the differences,
// then apply it.
void TFormCuadro::BtnActualizarClick()
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    edicion->SalirEditor();
    TDatosCuadro d = DatosCuadro();
    d.AceptaPanel = [this] { return BtnAceptarSubtablaClick(); };
    // Unchecking changes which controls are visible, and the gathered data depend on visibility,
    // so the three parts that come from the general controls are read again. The lambda refers to
    // the local d, so it may be called only while this function runs, as CompruebaActualizar does.
    d.DesmarcaMultiple = [this, &d] {
        ChkMultiple->setChecked(false);
        ChkMultipleClick();
        d.gen = DatosGenerales();
        d.tabla = DatosTabla();
        d.vis = DatosVisual();
    };
    const TResultadoCuadro r = CompruebaActualizar(d, estado, *t, Contexto());
    DevuelveDatosCuadro(d);
    if (!MuestraResultado(r)) {
        if (r.nCopiaActual >= 0 && estado.Copia(r.nCopiaActual)) estado.nSubTablaAux = r.nCopiaActual;
        return;
    }
    // Drawn up while the table still has its old contents; the old name it carries is compared
    // further down to update the list entry.
    const TPlanActualizacion p = PlanActualizacion(d, estado, *t);
    sUltimaVar = AplicaActualizacion(d, estado, *t, p);
    const int nId = IdiomaEdicion();
    // A text with one of these marks is read back from the table after the update; the other memo
    // stays as the user typed it.
    for (auto [memo, s] : {std::pair{MemoPreg, t->RetornaTextoPreg(nId)}, std::pair{MemoPie, t->RetornaTextoPie(nId)}})
        if (s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|"))) memo->setPlainText(DeHtml(s));
    if (p.sViejaTabla != p.sNuevaTabla)
        if (QListWidgetItem* i = ListBoxTablas->currentItem()) i->setText(Tr("Tabla ") + p.sNuevaTabla);
    bModificaciones = true;
    // Grid row 1 is copy 0. The selected row decides which copy is current after the update.
    if (ChkMultiple->isChecked() && estado.Copia(GridSubtablas->Row() - 1)) estado.nSubTablaAux = GridSubtablas->Row() - 1;
}

// Takes a snapshot of the general controls. Settings that apply to some types only carry their
// visibility with them, or are joined with it, because a hidden box keeps the value of an earlier
// type.
TGeneralesCuadro TFormCuadro::DatosGenerales() const
{
    TGeneralesCuadro g;
    g.nTipoTabla = ComboTipoTabla->currentIndex();
    g.sTipoCampo = ComboTipo->currentIndex() < 0 ? QString() : ComboTipo->currentText();
    g.fImprescindible = CheckNece->isChecked();
    // A tick in a hidden box does not count.
    g.fProhibidas = checkprohibidas->isChecked() && Visible(checkprohibidas);
    g.fTamanoVisible = Visible(SpinCampGra);
    g.nTamano = SpinCampGra->value();
    g.sMetodo = CmbMetodo->currentIndex() < 0 ? QString() : CmbMetodo->currentText();
    g.fMetodoVisible = Visible(CmbMetodo);
    g.sValIntro = EdtValIntro->text();
    g.sNS = EdtNoSabe->text();
    g.sNC = EdtNoCont->text();
    g.sPuntos = EditPuntos->text();
    g.sMaximo = EditMaximo->text();
    g.sRango = Rango->text();
    g.sValorIni = EValorIni->text();
    g.fMostrarValor = chvisvalslid->isChecked();
    g.fStd = Visible(ChkStd) && ChkStd->isChecked();
    // Nothing selected gives -1, which is stored as 0, the normal order.
    g.nOrdenCods = std::max(0, ComboOrdenCod->currentIndex());
    g.sCabecera = EditTxt->text();
    g.sControl = EditControl->text();
    g.fPlaceholderVisible = Visible(PanelPlaceholder);
    g.sPlaceholder = EdtPlaceholder->text();
    g.fMultilineaVisible = Visible(PanelMultilinea);
    g.fMultilinea = Chkmulti->isChecked();
    g.nLineas = Spinmulti->value();
    return g;
}

TVisualCuadro TFormCuadro::DatosVisual() const
{
    TVisualCuadro v;
    v.Color = ColorDe(Shape1);
    v.nInterlin = SpinInterlin->value();
    v.fScroll = ChkScroll->isChecked();
    v.fNoOscurecer = ChkNoOscurecer->isChecked();
    v.ColorBorde = ColorDe(ColorBorde);
    v.fBorde = ChkBorde->isChecked();
    v.fTarjeta = ChkTarjeta->isChecked();
    // The group for mobile devices is hidden with several subtables, and the placement is told so.
    v.fRWDVisible = Visible(GrpRWD);
    v.fPlegado = ChkPlegado->isChecked();
    v.fHoriz = ChkHoriz->isChecked();
    v.fRadBtn = ChkRadBtn->isChecked();
    v.fSeparar = ChkSeparar->isChecked();
    v.nPosicionTexto = std::max(0, ComboPosTexto->currentIndex());
    v.nColumnas = spinCol->value();
    v.fTabHorizontal = ChkTabHorizontal->isChecked();
    v.sMetodo = CmbMetodo->currentIndex() < 0 ? QString() : CmbMetodo->currentText();
    v.fTransponer = ChkTransponer->isChecked();
    v.fMaxdiff = ChkMaxdiff->isChecked();
    v.nAnchoBorde = SpinAnchoBorde->value();
    v.sTipoBorde = ComboTipoBorde->currentIndex() < 0 ? QString() : ComboTipoBorde->currentText();
    v.sClasePre = GridEstilos->Cells(2, 1);
    v.sClasePie = GridEstilos->Cells(2, 2);
    v.sClaseCod = GridEstilos->Cells(2, 3);
    v.sClaseText = GridEstilos->Cells(2, 4);
    v.sClaseVars = GridEstilos->Cells(2, 5);
    return v;
}

// Gathers all that the check and build functions need, so that they work without the window. Each
// data row of the grid goes in, the empty ones too: entry i must remain grid row i + 1 for
// DevuelveDatosCuadro.
TDatosCuadro TFormCuadro::DatosCuadro() const
{
    TDatosCuadro d;
    d.sNombre = EditNomVar->text();
    d.fMultiple = ChkMultiple->isChecked();
    d.nFilasRejilla = Gridtextos->RowCount();
    // The number of other languages. With nIdiomasTXT at 8, k is 2: left texts in columns 7 and 8,
    // right ones in 9 and 10. The language number of each column is read from its header cell.
    const int k = nIdiomasTXT - 6;
    for (int r = 1; r < Gridtextos->RowCount(); ++r) {
        TFilaCuadro f;
        f.sNumero = Gridtextos->Cells(0, r);
        f.sTexto = Gridtextos->Cells(1, r);
        f.sCondicion = Gridtextos->Cells(2, r);
        f.sFijo = Gridtextos->Cells(3, r);
        f.sGrupo = Gridtextos->Cells(4, r);
        f.sVariable = Gridtextos->Cells(5, r);
        f.sDerecha = Gridtextos->Cells(6, r);
        for (int c = 7; c <= nIdiomasTXT; ++c) {
            f.izquierdas.append({Gridtextos->Cells(c, 0).toInt(), Gridtextos->Cells(c, r)});
            f.derechas.append({Gridtextos->Cells(c + k, 0).toInt(), Gridtextos->Cells(c + k, r)});
        }
        f.sClave = Gridtextos->Cells(nTotalIdiomas + 1, r);
        f.sCampoCod = Gridtextos->Cells(nTotalIdiomas + 2, r);
        d.filas.push_back(f);
    }
    d.gen = DatosGenerales();
    d.tabla = DatosTabla();
    d.sMemoPreg = MemoPreg->toPlainText();
    d.sMemoPie = MemoPie->toPlainText();
    d.sTexExt = TexExtTabla->text();
    d.nPorEncab = SpinPorEncab->value();
    d.nPorPie = SpinPorPie->value();
    d.nPorFilas = SpinPorFilas->value();
    d.nPorDcha = SpinPorDcha->value();
    d.nAncho = SpinAncho->value();
    d.nOrden = std::max(0, RadioOrden->checkedId());
    d.nMayusculas = std::max(0, ComboMayusculas->currentIndex());
    d.nIdioma = IdiomaEdicion();
    d.nPagina = nPagina;
    d.nFilaSubtabla = GridSubtablas->Row();
    d.vis = DatosVisual();
    // The function is const but storing the codes is not, hence the cast. The callback keeps this,
    // so d must not outlive the dialog.
    d.GuardaCodigos = [this] { return const_cast<TFormCuadro*>(this)->GuardaCodigosSubtabla(); };
    d.fSubtabModificada = fSubtabModificada;
    return d;
}

// Returns to the grids what the checks rewrote, with entry i going to row i + 1. With several
// subtables the codes are left out, because GuardaCodigosSubtabla puts its own definitions back.
void TFormCuadro::DevuelveDatosCuadro(const TDatosCuadro& d)
{
    for (size_t i = 0; i < d.filas.size(); ++i) Gridtextos->SetCells(2, int(i) + 1, d.filas[i].sCondicion);
    if (!d.fMultiple) DevuelveFilasCodigos(d.tabla.codigos);
}

// Alt+A and Alt+C both run the command whose button is shown, so either key works for a new table
// and for a loaded one. isHidden tells what the program hid, without depending on the tab or
// window.
void TFormCuadro::ActionActualizarExecute()
{
    if (!BtnActualizar->isHidden()) BtnActualizarClick();
    else btnAceptarClick();
}

void TFormCuadro::ActionCrearExecute()
{
    if (!BtnAceptar->isHidden()) btnAceptarClick();
    else BtnActualizarClick();
}

// ---------------------------------------------------------------- types, methods, layout

void TFormCuadro::MostrarTipoGeneral(int nTipo)
{
    // Applies the type's rule to the general controls. It changes visibility and captions but no
    // values; the values come from ComboTipoTablaChange or from the load.
    const TReglaTipoTabla& r = ReglaTipoTabla(nTipo);
    Ver(Rango, r.fRango);
    Ver(EditTxt, r.fCabecera);
    Ver(EditControl, r.fTextoControl);
    Ver(EdtNoSabe, r.fNoSabe);
    Ver(EdtNoCont, r.fNoSabe);
    PanelPlaceholder->setVisible(r.fDescriptor);
    Ver(EditPuntos, r.fPuntos);
    Ver(EditMaximo, r.fMaximo);
    PanelMetodo->setVisible(r.fMetodo);
    Ver(ComboTipo, r.fTipoCampoVisible);
    CheckNece->setText(r.fCompleto ? Tr("Completo") : Tr("Imprescindibles"));
    BtnBotones->setVisible(nTipo != nTablaNormal);
    const bool fTexto = nTipo == nTablaTexto;
    checkprohibidas->setVisible(fTexto);
    Ver(SpinCampGra, fTexto);
    PanelMultilinea->setVisible(fTexto);
}

// Setting the index does not emit activated, so the handler is called by hand, as if the user had
// chosen.
void TFormCuadro::ElegirTipoTabla(int i)
{
    ComboTipoTabla->setCurrentIndex(i);
    ComboTipoTablaChange(true);
}

void TFormCuadro::ElegirTipoSubtabla(int i)
{
    Combotiposubtabla->setCurrentIndex(i);
    CombotiposubtablaChange();
}

// Rebuilds what hangs from the table type, from the outside in: visible controls, field types,
// then through ComboTipoChange the methods, and last the study's presets. fUsuario separates a
// choice of the user from a call by the load; only the first jumps to the properties page and
// marks the type as changed.
void TFormCuadro::ComboTipoTablaChange(bool fUsuario)
{
    const int nTipo = ComboTipoTabla->currentIndex();
    const TEstudioQue* e = DameEstudio();
    ComboTipo->clear();
    PanelPlaceholder->setVisible(false);
    // Changing the type empties the codes grid; a load fills it again afterwards.
    CabeceraCodigos();
    gridCod->SetRowCount(2);
    MostrarTipoGeneral(nTipo);
    const int nTabCod = PageControl->indexOf(TabCodigos);
    if (nTipo != nTablaNormal) {
        if (fUsuario) PageControl->setCurrentWidget(TabPropiedades);
        ChkMaxdiff->setVisible(false);
        // The codes page is hidden only in the one-subtable layout, where no other type uses it,
        // and not while it is the page in front.
        if (!ChkMultiple->isChecked() && PageControl->currentWidget() != TabCodigos)
            PageControl->setTabVisible(nTabCod, false);
    } else {
        ChkMaxdiff->setVisible(false);
        PageControl->setTabVisible(nTabCod, true);
        PanelCodigos->setVisible(true);
    }
    ComboTipo->addItems(NombresTiposCampo(nTipo));
    if (e) {
        const TPresetsTipo p = PresetsTipo(nTipo, *e, IdiomaEdicion());
        ComboTipo->setCurrentIndex(nTipo == nTablaNormal || nTipo == nTablaValoracion || nTipo == nTablaTexto
                                       ? p.nTipoCampo : 0);
        ComboTipoChange();
        if (nTipo == nTablaNormal || nTipo == nTablaValoracion) {
            // Replaces the method ComboTipoChange has just chosen. A preset of -1 would leave the
            // combo empty, so the first method is taken then.
            CmbMetodo->setCurrentIndex(p.nMetodo);
            if (CmbMetodo->currentIndex() < 0 && CmbMetodo->count() > 0) CmbMetodo->setCurrentIndex(0);
        }
        EdtValIntro->setText(p.sValIntro);
        // The presets carry flags because not every type has each text; without its flag a box
        // keeps what it had.
        if (p.fNS) {
            EdtNoSabe->setText(p.sNS);
            EdtNoCont->setText(p.sNC);
        }
        if (p.fCabecera) EditTxt->setText(p.sCabecera);
        if (p.fControl) EditControl->setText(p.sControl);
        if (p.fMultilinea) {
            Chkmulti->setChecked(p.fMulti);
            Spinmulti->setValue(p.nLineas);
            ChkmultiClick();
        }
        if (nTipo == nTablaTexto && SpinCampGra->value() == 0) SpinCampGra->setValue(1024);
    } else {
        ComboTipo->setCurrentIndex(0);
        ComboTipoChange();
    }
    // Only a real change by the user on a loaded table counts, since the update frees the table's
    // controls when another type is stored.
    if (Cargada() && !fEntrada && fUsuario) estado.fTipoCambiado = true;
    // Ends with fEntrada false whatever it was before; a caller that still needs it true must set
    // it again after this call.
    fEntrada = false;
}

// Fills the methods that the table type and the field type allow together. The column "Excluyente"
// (7) is shown for tvMul alone, and the boxes for size and several lines follow the field type.
void TFormCuadro::ComboTipoChange()
{
    const int nTipo = ComboTipoTabla->currentIndex();
    const TTipoVar t = TTipoVar(DameTipoVarNom(ComboTipo->currentText()));
    const TEstudioQue* e = DameEstudio();
    CmbMetodo->clear();
    CmbMetodo->addItems(MetodosOfrecidos(nTipo, t));
    if (t == tvMul) {
        gridCod->setColumnHidden(7, false);
        CmbMetodo->setCurrentIndex(-1);
        PanelMetodo->setVisible(true);
        ChkMaxdiff->setVisible(false);
    } else {
        gridCod->setColumnHidden(7, true);
        CmbMetodo->setCurrentIndex(CmbMetodo->count() > 0 ? 0 : -1);
        // Only the types that offer methods show the method group.
        PanelMetodo->setVisible(CmbMetodo->count() > 0);
        ChkMaxdiff->setVisible(nTipo == nTablaNormal && MaxdiffVisible(CmbMetodo->currentText(), NumFilasTextos()));
        if (t == tvFec || t == tvHor) {
            checkprohibidas->setVisible(false);
            Ver(SpinCampGra, false);
            PanelMultilinea->setVisible(false);
        } else if (t == tvAlf) {
            checkprohibidas->setVisible(true);
            Ver(SpinCampGra, true);
            PanelMultilinea->setVisible(true);
            if (SpinCampGra->value() == 0) SpinCampGra->setValue(1024);
        }
    }
    if (e) {
        const int i = ComboTipo->currentIndex();
        // The default method is an index into the methods of the study's default field type. For
        // another field type the same index would mean a different method, so it is applied only
        // when the types match.
        if (nTipo == nTablaNormal && i == e->ntiponormal) CmbMetodo->setCurrentIndex(IndiceDefecto(e->nmetodonormal, CmbMetodo->count()));
        if (nTipo == nTablaValoracion && i == e->ntipovaloracion)
            CmbMetodo->setCurrentIndex(IndiceDefecto(e->nmetodovaloracion, CmbMetodo->count()));
    }
    // In these two types a method must be chosen, so the -1 set above for tvMul ends as the first
    // method if there are any.
    if ((nTipo == nTablaNormal || nTipo == nTablaValoracion) && CmbMetodo->currentIndex() < 0 && CmbMetodo->count() > 0)
        CmbMetodo->setCurrentIndex(0);
}

// The slider needs a start value and has no standard mode, hence the exchange of the two controls.
// Methods made of buttons work in one column, so the column box is hidden and set to 1, and
// transposing is offered in its place.
void TFormCuadro::CmbMetodoChange()
{
    const QString m = CmbMetodo->currentText();
    const bool fSlider = m == Tr(metodo_ti::sSlider);
    PanelValor->setVisible(fSlider);
    ChkStd->setVisible(!fSlider);
    if (EsMetodoBotones(m)) {
        Ver(spinCol, false);
        spinCol->setValue(1);
        ChkTransponer->setVisible(true);
        // For the check method the visibility of Maxdiff is left as it was.
        if (m != Tr(metodo_ti::sCheck)) ChkMaxdiff->setVisible(MaxdiffVisible(m, NumFilasTextos()));
    } else {
        Ver(spinCol, true);
        ChkTransponer->setVisible(false);
        ChkMaxdiff->setVisible(false);
    }
}

void TFormCuadro::ChkmultiClick()
{
    Ver(Spinmulti, Chkmulti->isChecked());
}

// Counterpart of MostrarTipoGeneral for the panel of one subtable. Here the codes panel also
// follows the type, as it stays on the same page under the subtables grid.
void TFormCuadro::MostrarTipoPanel(int nTipo)
{
    const TReglaTipoTabla& r = ReglaTipoTabla(nTipo);
    Ver(Rangosubtabla, r.fRango);
    Ver(EditTxtSubtabla, r.fCabecera);
    Ver(EditControlSubtabla, r.fTextoControl);
    Ver(EdtNoSabeSubTabla, r.fNoSabe);
    Ver(EdtNoContSubtabla, r.fNoSabe);
    PanelPlaceholderSub->setVisible(r.fDescriptor);
    Ver(EditPuntossubtabla, r.fPuntos);
    Ver(EditMaximoSubtabla, r.fMaximo);
    PanelMetodoSub->setVisible(r.fMetodo);
    PanelTipoCampoSub->setVisible(r.fTipoCampoVisible);
    PanelCodigos->setVisible(r.fCodigos);
    CheckNeceSubtabla->setText(r.fCompleto ? Tr("Completo") : Tr("Imprescindibles"));
    const bool fTexto = nTipo == nTablaTexto;
    checkprohibidassubtabla->setVisible(fTexto);
    Ver(SpinCampGraSubtabla, fTexto);
    chkmultisubtabla->setVisible(fTexto);
    Ver(Spinmultisubtabla, fTexto && chkmultisubtabla->isChecked());
}

// Does for the panel what ComboTipoTablaChange does for the general controls. It marks the panel
// as edited without looking at fEntrada, so code that loads a subtable has to clear the mark
// afterwards, as CargaPanelSubtabla does in its last line.
void TFormCuadro::CombotiposubtablaChange()
{
    fSubtabModificada = true;
    const int nTipo = Combotiposubtabla->currentIndex();
    ComboTipoCampoSubtabla->clear();
    ChkMaxdiff->setVisible(false);
    PanelPlaceholderSub->setVisible(false);
    MostrarTipoPanel(nTipo);
    ComboTipoCampoSubtabla->addItems(NombresTiposCampo(nTipo));
    const TEstudioQue* e = DameEstudio();
    const TPresetsTipo p = e ? PresetsTipo(nTipo, *e, IdiomaEdicion()) : TPresetsTipo{};
    ComboTipoCampoSubtabla->setCurrentIndex(nTipo == nTablaNormal || nTipo == nTablaValoracion || nTipo == nTablaTexto
                                                ? p.nTipoCampo : 0);
    ComboTipoCampoSubtablaChange();
    if (nTipo == nTablaNormal || nTipo == nTablaValoracion) {
        CmbMetodoSubtabla->setCurrentIndex(p.nMetodo);
        if (CmbMetodoSubtabla->currentIndex() < 0 && CmbMetodoSubtabla->count() > 0) CmbMetodoSubtabla->setCurrentIndex(0);
    }
    EdtValIntroSubtabla->setText(p.sValIntro);
    if (p.fNS) {
        EdtNoSabeSubTabla->setText(p.sNS);
        EdtNoContSubtabla->setText(p.sNC);
    }
    if (p.fCabecera) EditTxtSubtabla->setText(p.sCabecera);
    if (p.fControl) EditControlSubtabla->setText(p.sControl);
    if (p.fMultilinea) {
        chkmultisubtabla->setChecked(p.fMulti);
        Spinmultisubtabla->setValue(p.nLineas);
        Ver(Spinmultisubtabla, p.fMulti);
    }
    if (nTipo == nTablaNormal && ComboOrdenCod->currentIndex() < 0) ComboOrdenCod->setCurrentIndex(0);
    fSubtabModificada = true;
}

// Same rules as ComboTipoChange, on the panel's controls: methods by table and field type, the
// exclusive column for tvMul, and the study's default method only when its field type is the one
// selected.
void TFormCuadro::ComboTipoCampoSubtablaChange()
{
    fSubtabModificada = true;
    const int nTipo = Combotiposubtabla->currentIndex();
    const TTipoVar t = TTipoVar(DameTipoVarNom(ComboTipoCampoSubtabla->currentText()));
    const TEstudioQue* e = DameEstudio();
    CmbMetodoSubtabla->clear();
    CmbMetodoSubtabla->addItems(MetodosOfrecidos(nTipo, t));
    if (t == tvMul) {
        gridCod->setColumnHidden(7, false);
        CmbMetodoSubtabla->setCurrentIndex(-1);
    } else {
        gridCod->setColumnHidden(7, true);
        CmbMetodoSubtabla->setCurrentIndex(CmbMetodoSubtabla->count() > 0 ? 0 : -1);
        Ver(CmbMetodoSubtabla, true);
        if (t == tvFec || t == tvHor) {
            checkprohibidassubtabla->setVisible(false);
            Ver(SpinCampGraSubtabla, false);
            chkmultisubtabla->setVisible(false);
            Ver(Spinmultisubtabla, false);
        } else if (t == tvAlf) {
            checkprohibidassubtabla->setVisible(true);
            Ver(SpinCampGraSubtabla, true);
            chkmultisubtabla->setVisible(true);
            Ver(Spinmultisubtabla, chkmultisubtabla->isChecked());
        }
    }
    if (e) {
        const int i = ComboTipoCampoSubtabla->currentIndex();
        if (nTipo == nTablaNormal && i == e->ntiponormal)
            CmbMetodoSubtabla->setCurrentIndex(IndiceDefecto(e->nmetodonormal, CmbMetodoSubtabla->count()));
        if (nTipo == nTablaValoracion && i == e->ntipovaloracion)
            CmbMetodoSubtabla->setCurrentIndex(IndiceDefecto(e->nmetodovaloracion, CmbMetodoSubtabla->count()));
    }
    if ((nTipo == nTablaNormal || nTipo == nTablaValoracion) && CmbMetodoSubtabla->currentIndex() < 0 &&
        CmbMetodoSubtabla->count() > 0)
        CmbMetodoSubtabla->setCurrentIndex(0);
}

void TFormCuadro::CmbMetodoSubtablaChange()
{
    fSubtabModificada = true;
    // Without a method panel the start value, standard mode and descriptor keep the visibility the
    // type's rule gave them.
    if (PanelMetodoSub->isHidden()) return;
    const QString m = CmbMetodoSubtabla->currentText();
    const bool fSlider = m == Tr(metodo_ti::sSlider);
    PanelValorSub->setVisible(fSlider);
    ChkStdSubtabla->setVisible(!fSlider);
    // The descriptor is offered for the list and the text box only, whatever the type's rule said
    // before.
    PanelPlaceholderSub->setVisible(m == Tr(metodo_ti::sLista) || m == Tr(metodo_ti::sCuadroTexto));
}

// Used when a table goes from one subtable to several: the first copy takes over the general
// controls, which then disappear, and the panel is loaded from the copy. The condition is emptied
// because the general controls have none.
void TFormCuadro::TomaGeneralesEnCopia(TSubTablaitems& s)
{
    const int nTipo = ComboTipoTabla->currentIndex();
    s.Tipotabla = nTipo;
    s.Tipo = TTipoVar(DameTipoVarNom(ComboTipo->currentText()));
    s.fImprescindible = CheckNece->isChecked();
    s.fBotones = CmbMetodo->currentText() == Tr(metodo_ti::sBotones);
    s.fprohibidas = checkprohibidas->isChecked() && Visible(checkprohibidas);
    s.nTamAlfa = nTipo == nTablaTexto && Visible(SpinCampGra) ? SpinCampGra->value() : 0;
    s.sCondicion.clear();
    s.sValIntro = EdtValIntro->text();
    s.nMosSlider = -1;
    s.sSlidValIni.clear();
    s.nMosCombo = -1;
    s.fEstandar = false;
    // A copy that has no width yet starts at 50%, the value LimpiaPanelSubtabla also gives.
    if (s.nespacio == 0) s.nespacio = 50;
    const QString m = CmbMetodo->currentText();
    // Common to the normal and rating types. The start value is taken whenever its box has text,
    // while the slider mark also needs the method to be visible.
    auto slider = [&] {
        if (Visible(CmbMetodo) && m == Tr(metodo_ti::sSlider)) s.nMosSlider = 1;
        if (!EValorIni->text().isEmpty()) s.sSlidValIni = EValorIni->text();
        s.nSlidMostrarVal = chvisvalslid->isChecked();
    };
    switch (nTipo) {
    case nTablaNormal:
        s.sRango.clear();
        s.sReparto.clear();
        s.sMaximo.clear();
        slider();
        if (Visible(CmbMetodo) && m == Tr(metodo_ti::sLista)) s.nMosCombo = 1;
        s.fEstandar = Visible(ChkStd) && ChkStd->isChecked();
        break;
    case nTablaValoracion:
        s.sRango = Rango->text();
        s.sReparto.clear();
        s.sMaximo.clear();
        slider();
        break;
    case nTablaReparto:
        s.sReparto = EditPuntos->text();
        s.sMaximo.clear();
        s.sRango.clear();
        break;
    case nTablaRanking:
        s.sMaximo = EditMaximo->text();
        s.sRango.clear();
        s.sReparto.clear();
        break;
    default: break;
    }
    if (nTipo == nTablaNormal) {
        s.sNS.clear();
        s.sNC.clear();
    } else {
        s.sNS = EdtNoSabe->text();
        s.sNC = EdtNoCont->text();
    }
    // No selection counts as normal order.
    s.nOrdenCods = std::max(0, ComboOrdenCod->currentIndex());
}

// The check mark has already changed when this runs. Checking either turns the single unnamed copy
// into the first subtable or lists the existing ones; unchecking keeps the first copy and discards
// the rest, after a question if there are several.
void TFormCuadro::ChkMultipleClick()
{
    if (ChkMultiple->isChecked()) {
        PonLayoutMultiple(true);
        GrpRWD->setVisible(false);
        if (estado.NumCopias() == 1 && estado.Copia(0)->sNombre.isEmpty()) {
            TSubTablaitems* s = estado.Copia(0);
            estado.nSubTablaAux = 0;
            TomaGeneralesEnCopia(*s);
            PageControl->setTabVisible(PageControl->indexOf(TabCodigos), true);
            PageControl->setCurrentWidget(TabCodigos);
            CargaRejillaSubtablas();
            // The first subtable still needs a name, so nothing else may be done until the panel
            // is accepted.
            PonBotonesSubtablas(false);
            fNuevasubtabla = false;
            nRowAnterior = 1;
            fCargandoRejilla = true;
            GridSubtablas->SetCelda(1, 1);
            fCargandoRejilla = false;
            CargaPanelSubtabla(s);
            CargaCodigosSubtabla(s);
            // Must follow CargaPanelSubtabla, which clears the mark. With it set, changing row
            // forces the check of the panel and so of the missing name.
            fSubtabModificada = true;
            EdtNombre->setFocus();
        } else if (estado.NumCopias() >= 1) {
            CargaRejillaSubtablas();
        }
        BtnAceptarSubtabla->setVisible(true);
        ChkTabHorizontal->setVisible(true);
        return;
    }
    if (estado.NumCopias() > 1 &&
        MostrarMensajeSiNo(Tr("Si desmarca la opción múltiple perderá algunas subtablas al actualizar.") + QLatin1Char('\r') +
                               Tr("¿Desea continuar?"),
                           windowTitle()) == nResNo) {
        // Puts back the check mark and the layout after the user said no; the copies were not
        // touched yet.
        PonLayoutMultiple(true);
        return;
    }
    // The name lists lose the same entries as the copies. It runs before DejaPrimeraCopia, while
    // the count is still the old one, and downwards so that the remaining indices hold: with three
    // copies it removes entry 2 and then 1.
    for (int i = estado.NumCopias() - 1; i >= 1; --i) estado.QuitaEntradaListas(i);
    estado.DejaPrimeraCopia();
    if (TSubTablaitems* s = estado.SubTablaAux()) {
        // The one-subtable layout has no box for the subtable's own extra text, so it is not kept.
        s->ilTexExt.Clear();
        CargaSubtablaUnica();
    }
    PonBotonesSubtablas(true);
    fNuevasubtabla = false;
    PonLayoutMultiple(false);
    GrpRWD->setVisible(true);
    ChkTabHorizontal->setChecked(false);
    ChkTabHorizontal->setVisible(false);
}

// Loads copy 0 into the general controls. The order is fixed: table type, field type, method. Each
// handler refills the next combo and writes presets, so every stored value has to be set after the
// handler that would overwrite it.
void TFormCuadro::CargaSubtablaUnica()
{
    TSubTablaitems* s = estado.Copia(0);
    if (!s) return;
    estado.nSubTablaAux = 0;
    const int nId = IdiomaEdicion();
    ComboTipoTabla->setCurrentIndex(s->Tipotabla >= 0 && s->Tipotabla < 5 ? s->Tipotabla : 0);
    fEntrada = true;
    ComboTipoTablaChange(false);
    CheckNece->setChecked(s->fImprescindible);
    checkprohibidas->setChecked(s->fprohibidas);
    EdtValIntro->setText(s->sValIntro);
    // With a stored size of 0 the preset of the type stays in the box.
    if (s->nTamAlfa > 0) SpinCampGra->setValue(s->nTamAlfa);
    SeleccionaTexto(ComboTipo, NombreTipo(s->Tipo));
    ComboTipoChange();
    // The method is not stored as such; it is derived from the flags for buttons, list and slider
    // together with both types. The handler then shows the controls that belong to it.
    SeleccionaTexto(CmbMetodo, MetodoDeFlags(s->Tipotabla, s->Tipo, FlagsDeSubtabla(s->fBotones, s->nMosCombo, s->nMosSlider)));
    CmbMetodoChange();
    EValorIni->setText(s->sSlidValIni);
    chvisvalslid->setChecked(s->nSlidMostrarVal);
    ChkStd->setChecked(s->fEstandar);

    BtnOrdenCod->SetTag(s->OrdenCods.Count() > 0 ? 1 : 2);
    PageControl->setTabVisible(PageControl->indexOf(TabCodigos), s->Tipotabla == nTablaNormal);
    if (s->Tipotabla == nTablaValoracion) Rango->setText(s->sRango);
    if (s->Tipotabla == nTablaReparto) EditPuntos->setText(s->sReparto);
    if (s->Tipotabla == nTablaRanking) EditMaximo->setText(s->sMaximo);
    if (s->Tipotabla != nTablaNormal) {
        EdtNoSabe->setText(s->sNS);
        EdtNoCont->setText(s->sNC);
        EditTxt->setText(s->RetornaTexto2(nId));
    }
    if (s->Tipotabla == nTablaReparto || s->Tipotabla == nTablaRanking) EditControl->setText(s->RetornaTextoControl(nId));
    // The handlers above have decided whether this panel is shown; a hidden one is not loaded.
    if (!PanelPlaceholder->isHidden()) EdtPlaceholder->setText(s->RetornaPHolder(nId));
    if (!PanelMultilinea->isHidden()) {
        Chkmulti->setChecked(s->fmultilinea);
        Spinmulti->setValue(s->nlineas);
        ChkmultiClick();
    }
    ComboOrdenCod->setCurrentIndex(s->nOrdenCods >= 0 && s->nOrdenCods < 3 ? s->nOrdenCods : 0);
    BtnBotones->SetTag(s->ilTextoBotones.Count() > 0 ? 1 : 2);

    CabeceraCodigos();
    gridCod->SetRowCount(2);
    if (s->Tipotabla == nTablaNormal) CargaCodigosSubtabla(s);
    // Set once more from the stored type, so the exclusive column is right even for a table type
    // without codes.
    gridCod->setColumnHidden(7, s->Tipo != tvMul);

    const QString m = CmbMetodo->currentText();
    if (!EsMetodoBotones(m)) {
        Ver(spinCol, true);
        ChkTransponer->setChecked(false);
        ChkTransponer->setVisible(false);
        ChkMaxdiff->setChecked(false);
        ChkMaxdiff->setVisible(false);
    } else {
        Ver(spinCol, false);
        spinCol->setValue(1);
        ChkTransponer->setVisible(true);
        ChkMaxdiff->setVisible(m == Tr(metodo_ti::sRadio) || m == Tr(metodo_ti::sBotones));
        // Transposing and Maxdiff belong to the table and not to the subtable, so they come from
        // the live table, and only if one is loaded.
        if (Cargada()) {
            const TTablaitems* t = Tablaitems();
            ChkTransponer->setChecked(t->nTransponerFilas == 1);
            ChkMaxdiff->setChecked(t->nMaxdiff == 1);
        }
    }
    GrpRWD->setVisible(true);
}

void TFormCuadro::BtnEditorhtmlClick()
{
    // The text is adapted to the editor, which also receives the style class of the header.
    // Without an editor, or when it is cancelled, the memo stays untouched, as s is a copy.
    QString s = AHtmlEditor(MemoPreg->toPlainText());
    if (gEnlacesApp.EditarHTML && gEnlacesApp.EditarHTML(s, GridEstilos->Cells(2, 1))) MemoPreg->setPlainText(s);
}

void TFormCuadro::BtnEditorHtmlPieClick()
{
    QString s = AHtmlEditor(MemoPie->toPlainText());
    if (gEnlacesApp.EditarHTML && gEnlacesApp.EditarHTML(s, GridEstilos->Cells(2, 2))) MemoPie->setPlainText(s);
}

// The help is written straight into the live table and not into the working copies, so the study
// is marked as modified here and Actualizar is not needed. An empty text removes the help of all
// languages, not just of the current one.
void TFormCuadro::BtnAyudaTablaClick()
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    const int nId = IdiomaEdicion();
    QString s = t->RetornaAyuda(nId);
    s.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("<br>"));
    if (!gEnlacesApp.EditarHTML || !gEnlacesApp.EditarHTML(s, t->sClasePre)) return;
    if (!s.isEmpty()) {
        t->GuardaAyuda(nId, s);
        BtnAyudaTabla->SetTag(1);
    } else {
        t->ilAyuda.Clear();
        BtnAyudaTabla->SetTag(2);
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

void TFormCuadro::BtnBotonesClick()
{
    TSubTablaitems* s = estado.Copia(0);
    if (!s) return;
    // The sub-dialog gets the address of the working copy and edits it in place; estado remains
    // its owner. The button texts reach the table with the next create or update.
    QVariantMap p{{QStringLiteral("Subtabla"), QVariant::fromValue(static_cast<void*>(s))}};
    AbrirSubdialogo(QStringLiteral("TFormTxtBtnTabItems"), Tr("Botones acción"), this, p);
    BtnBotones->SetTag(s->ilTextoBotones.Count() > 0 ? 1 : 2);
}

void TFormCuadro::BtnBotonesSubtablaClick()
{
    TSubTablaitems* s = estado.SubTablaAux();
    if (!s) return;
    QVariantMap p{{QStringLiteral("Subtabla"), QVariant::fromValue(static_cast<void*>(s))}};
    AbrirSubdialogo(QStringLiteral("TFormTxtBtnTabItems"), Tr("Botones acción"), this, p);
    BtnBotonesSubtabla->SetTag(s->ilTextoBotones.Count() > 0 ? 1 : 2);
}

// Opens the jumps, filters or controls dialog for the loaded table. The number is kept and the
// table looked up again afterwards, so the tags are not read through a pointer from before the
// dialog.
void TFormCuadro::LogicaClick(const QString& sClase)
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    const int nNum = t->nTablaitems;
    QVariantMap p{{QStringLiteral("ilVar"), QVariantList{nNum}}};
    // The controls dialog expects the number 1 as its type, the other two the text "tab".
    p.insert(QStringLiteral("Tipo"), sClase == QLatin1String("TformConVar") ? QVariant(1) : QVariant(QStringLiteral("tab")));
    const QString sCaption = sClase == QLatin1String("TformSalVar")   ? Tr("Gestión de saltos")
                             : sClase == QLatin1String("TformFilVar") ? Tr("Gestión de filtros")
                                                                      : Tr("Gestión de controles");
    AbrirSubdialogo(sClase, sCaption, this, p);
    t = DameTablaItemsNum(nNum);
    if (!t) return;
    if (sClase == QLatin1String("TformSalVar")) btnSaltos->SetTag(t->Saltos.Count() > 0 ? 1 : 2);
    else if (sClase == QLatin1String("TformFilVar")) btnFiltros->SetTag(t->Filtros.Count() > 0 ? 1 : 2);
    else btnControles->SetTag(t->Controles.Count() > 0 ? 1 : 2);
}

void TFormCuadro::BtnValDefClick()
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    const int nNum = t->nTablaitems;
    QStringList sl;
    // Passes the names of all fields of the table's question; a table without a question passes an
    // empty list.
    if (const TPregunta* q = DamePreguntaTablaItems(t))
        for (const auto& v : q->ListVar) sl << v->sNomVar;
    QVariantMap p{{QStringLiteral("nCuadro"), nNum}, {QStringLiteral("slVariables"), sl},
                  {QStringLiteral("sTipo"), QStringLiteral("tab")}, {QStringLiteral("fExpAri"), false}};
    if (AbrirSubdialogo(QStringLiteral("TFormValDefTabItems"), Tr("Valores por defecto"), this, p) == QDialog::Accepted)
        if (const TTablaitems* u = DameTablaItemsNum(nNum)) btnValDef->SetTag(u->ListVarValdef.Count() > 0 ? 1 : 2);
}

// Serves two orders that live in different places: that of the rows in the live table, that of the
// codes in the current working copy. This is why the tag is read from one or the other at the end.
void TFormCuadro::BtnOrdenClick(bool fFilas)
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    const int nNum = t->nTablaitems;
    // Rows: their number and that of their distinct group values; codes: the codes
    // of the grid, no groups, and the working copy.
    int nTextos = 0, nGrupos = 0;
    // Only rows with a number count, which leaves out the empty entry row at the bottom.
    if (fFilas) {
        QStringList sl;
        for (int r = 1; r < Gridtextos->RowCount(); ++r)
            if (!Gridtextos->Cells(0, r).isEmpty()) sl << Gridtextos->Cells(4, r);
        nTextos = int(sl.size());
        nGrupos = int(DameGruposFilas(sl).size());
    } else {
        for (int r = 1; r < gridCod->RowCount(); ++r)
            if (!gridCod->Cells(0, r).isEmpty()) ++nTextos;
    }
    QVariantMap p{{QStringLiteral("nCuadro"), nNum}, {QStringLiteral("fFilas"), fFilas},
                  {QStringLiteral("nTextos"), nTextos}, {QStringLiteral("nGrupos"), nGrupos}};
    if (!fFilas) p.insert(QStringLiteral("Subtabla"), QVariant::fromValue(static_cast<void*>(estado.SubTablaAux())));
    AbrirSubdialogo(QStringLiteral("TFormOrdTabitems"), fFilas ? Tr("Asignar orden filas tabla de items") : Tr("Asignar orden códigos tabla de items"), this, p);
    t = DameTablaItemsNum(nNum);
    if (fFilas && t) BtnOrdenTxt->SetTag(t->OrdenCods.Count() > 0 ? 1 : 2);
    if (!fFilas)
        if (const TSubTablaitems* s = estado.SubTablaAux()) BtnOrdenCod->SetTag(s->OrdenCods.Count() > 0 ? 1 : 2);
}

void TFormCuadro::BtnRefClick(const QString& sTipo)
{
    TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    QVariantMap p{{QStringLiteral("nCuadro"), t->nTablaitems}, {QStringLiteral("sTipo"), sTipo}};
    // References of codes are edited in the working copy, so its address goes along; for the other
    // kinds the table number is enough.
    if (sTipo == QLatin1String("tic"))
        p.insert(QStringLiteral("Subtabla"), QVariant::fromValue(static_cast<void*>(estado.SubTablaAux())));
    AbrirSubdialogo(QStringLiteral("TFormRefs"), Tr("Gestión de referencias"), this, p);
}

// ---------------------------------------------------------------- subtables grid and panel

int TFormCuadro::FilaSubtabla() const
{
    return GridSubtablas->Row();
}

// Adds the widths of the working copies, not the cells of the grid: two copies of 50 give "Total:
// 100%". An edit in the panel counts once it has been stored in its copy.
void TFormCuadro::ActualizaTotal()
{
    int n = 0;
    for (const auto& s : estado.ilSubtablasAux) n += s->nespacio;
    LblTotal->setText(Tr("Total") + QStringLiteral(": ") + QString::number(n) + QLatin1Char('%'));
}

// Rebuilds the grid from the copies, so numbers, names and widths are right after any change of
// them. The former value of fCargandoRejilla is restored at the end and not simply cleared, as a
// caller may be in the middle of its own load.
void TFormCuadro::CargaRejillaSubtablas()
{
    const bool f = fCargandoRejilla;
    fCargandoRejilla = true;
    const int nId = IdiomaEdicion();
    GridSubtablas->BeginUpdate();
    for (int r = 1; r < GridSubtablas->RowCount(); ++r)
        for (int c = 0; c < 5; ++c) GridSubtablas->SetCells(c, r, QString());
    GridSubtablas->SetRowCount(estado.NumCopias() + 1);
    for (int i = 0; i < estado.NumCopias(); ++i) {
        const TSubTablaitems* s = estado.Copia(i);
        GridSubtablas->SetCells(0, i + 1, QString::number(i + 1));
        GridSubtablas->SetCells(1, i + 1, s->sNombre);
        GridSubtablas->SetCells(2, i + 1, s->Dimetipotabla());
        GridSubtablas->SetCells(3, i + 1, s->RetornaDescrip(nId));
        GridSubtablas->SetCells(4, i + 1, QString::number(s->nespacio) + QLatin1Char('%'));
    }
    GridSubtablas->EndUpdate();
    ActualizaTotal();
    GrpRWD->setVisible(false);
    // Rows can be dragged again; AnadirSubtablaClick switches this off while the new row waits to
    // be accepted.
    GridSubtablas->SetMoverFilas(true);
    fCargandoRejilla = f;
}

// Loads one copy into the panel in the same order as CargaSubtablaUnica: table type, field type,
// then the values over the presets the handlers wrote. It expects the grid to have the copy's row
// selected already, and does nothing on a row beyond the copies.
void TFormCuadro::CargaPanelSubtabla(TSubTablaitems* s)
{
    if (!s || FilaSubtabla() > estado.NumCopias()) return;
    const int nId = IdiomaEdicion();
    const bool f = fEntrada;
    fEntrada = true;
    EdtNombre->setText(s->sNombre);
    Combotiposubtabla->setCurrentIndex(s->Tipotabla >= 0 && s->Tipotabla < 5 ? s->Tipotabla : 0);
    CombotiposubtablaChange();
    SeleccionaTexto(ComboTipoCampoSubtabla, NombreTipo(s->Tipo));
    ComboTipoCampoSubtablaChange();
    CheckNeceSubtabla->setChecked(s->fImprescindible);
    checkprohibidassubtabla->setChecked(s->fprohibidas);
    if (s->nTamAlfa > 0) SpinCampGraSubtabla->setValue(s->nTamAlfa);
    chkmultisubtabla->setChecked(s->fmultilinea);
    Spinmultisubtabla->setValue(s->nlineas);
    Ver(Spinmultisubtabla, !chkmultisubtabla->isHidden() && s->fmultilinea);
    EdtCondicion->setText(TraducirOperadores(s->sCondicion, QStringLiteral("es"), Interfaz()));
    SpinTamano->setValue(s->nespacio);
    EdtValIntroSubtabla->setText(s->sValIntro);
    EditEstiloSub->setText(s->sClaseCol);
    if (s->Tipotabla != nTablaNormal) {
        EdtNoSabeSubTabla->setText(s->sNS);
        EdtNoContSubtabla->setText(s->sNC);
    }
    if (s->Tipotabla == nTablaReparto) EditPuntossubtabla->setText(s->sReparto);
    if (s->Tipotabla == nTablaRanking) EditMaximoSubtabla->setText(s->sMaximo);
    if (s->Tipotabla == nTablaValoracion) Rangosubtabla->setText(s->sRango);
    if (!PanelPlaceholderSub->isHidden()) EdtPlaceholderSubtabla->setText(s->RetornaPHolder(nId));
    BtnBotonesSubtabla->SetTag(s->ilTextoBotones.Count() > 0 ? 1 : 2);
    ChkStdSubtabla->setChecked(s->fEstandar);
    CmbMetodoSubtablaChange();
    EdtDescripsub->setText(s->RetornaDescrip(nId));
    TextExtsubtabla->setText(s->RetornaTexExt(nId));
    // Header and control text are replaced only if the copy has an entry in this language;
    // otherwise the preset of the type stays as a proposal.
    if (IndiceTxt(s->ilTexto2, nId) >= 0) EditTxtSubtabla->setText(s->RetornaTexto2(nId));
    if (IndiceTxt(s->ilTextoControl, nId) >= 0) EditControlSubtabla->setText(s->RetornaTextoControl(nId));
    if (s->Tipotabla == nTablaNormal || s->Tipotabla == nTablaValoracion) {
        // Shown before the handler is called, because CmbMetodoSubtablaChange returns at once
        // while this panel is hidden. The method is set this late because the type handlers above
        // have put their default in the combo.
        PanelMetodoSub->setVisible(true);
        SeleccionaTexto(CmbMetodoSubtabla,
                        MetodoDeFlags(s->Tipotabla, s->Tipo, FlagsDeSubtabla(s->fBotones, s->nMosCombo, s->nMosSlider)));
        CmbMetodoSubtablaChange();
        EValorIniSubtabla->setText(s->sSlidValIni);
        chvisvalslidsubtabla->setChecked(s->nSlidMostrarVal);
    } else {
        PanelMetodoSub->setVisible(false);
    }
    fEntrada = f;
    // Last on purpose: the handlers called above have set the mark, and loading is not an edit.
    fSubtabModificada = false;
}

// Empties the panel for a new subtable. It is needed although CargaPanelSubtabla follows, because
// that function fills points, maximum, range and some texts only for certain types and would leave
// there those of the former subtable.
void TFormCuadro::LimpiaPanelSubtabla()
{
    if (FilaSubtabla() > estado.NumCopias()) return;
    const bool f = fEntrada;
    fEntrada = true;
    EdtNombre->clear();
    Combotiposubtabla->setCurrentIndex(nTablaNormal);
    CombotiposubtablaChange();
    ComboTipoCampoSubtabla->setCurrentIndex(-1);
    CheckNeceSubtabla->setChecked(true);
    checkprohibidassubtabla->setChecked(false);
    chkmultisubtabla->setChecked(false);
    Spinmultisubtabla->setValue(2);
    EdtCondicion->clear();
    SpinTamano->setValue(50);
    for (QLineEdit* e : {static_cast<QLineEdit*>(EdtValIntroSubtabla), static_cast<QLineEdit*>(EditEstiloSub),
                         static_cast<QLineEdit*>(EdtNoSabeSubTabla), static_cast<QLineEdit*>(EdtNoContSubtabla),
                         static_cast<QLineEdit*>(EditPuntossubtabla), static_cast<QLineEdit*>(EditMaximoSubtabla),
                         static_cast<QLineEdit*>(EdtPlaceholderSubtabla), static_cast<QLineEdit*>(Rangosubtabla),
                         static_cast<QLineEdit*>(EdtDescripsub), static_cast<QLineEdit*>(TextExtsubtabla),
                         static_cast<QLineEdit*>(EditTxtSubtabla), static_cast<QLineEdit*>(EditControlSubtabla),
                         static_cast<QLineEdit*>(EValorIniSubtabla)})
        e->clear();
    CmbMetodoSubtabla->setCurrentIndex(-1);
    ChkStdSubtabla->setChecked(false);
    CmbMetodoSubtablaChange();
    fEntrada = f;
}

// The reverse of CargaPanelSubtabla: writes the panel into the current copy, without checks.
// BtnAceptarSubtablaClick calls it after ValidaSubtabla has passed.
void TFormCuadro::GuardaPanelSubtabla()
{
    TSubTablaitems* s = estado.SubTablaAux();
    if (!s) return;
    const int nId = IdiomaEdicion();
    const int nTipo = Combotiposubtabla->currentIndex();
    s->sNombre = EdtNombre->text();
    s->Tipotabla = nTipo;
    s->Tipo = TTipoVar(DameTipoVarNom(ComboTipoCampoSubtabla->currentText()));
    s->fImprescindible = CheckNeceSubtabla->isChecked();
    s->fprohibidas = checkprohibidassubtabla->isChecked() && Visible(checkprohibidassubtabla);
    // A size is kept only for the text type with its box in view; otherwise 0, which on loading
    // means that the box keeps its preset.
    s->nTamAlfa = nTipo == nTablaTexto && Visible(SpinCampGraSubtabla) ? SpinCampGraSubtabla->value() : 0;
    s->fmultilinea = chkmultisubtabla->isChecked() && Visible(chkmultisubtabla);
    s->nlineas = Spinmultisubtabla->value();
    s->sCondicion = TraducirOperadores(EdtCondicion->text(), Interfaz(), QStringLiteral("es"));
    s->nespacio = SpinTamano->value();
    s->sValIntro = EdtValIntroSubtabla->text();
    s->GuardaTexExt(nId, TextExtsubtabla->text());
    s->sClaseCol = EditEstiloSub->text();
    // The method flags are cleared first and then just the one of the chosen method is set, so a
    // former method leaves no trace.
    s->nMosSlider = -1;
    s->sSlidValIni.clear();
    s->nMosCombo = -1;
    s->fEstandar = false;
    s->fBotones = false;
    // Each of these types keeps its own limit and clears the other two, so that a change of type
    // does not carry along a limit that the panel no longer shows.
    if (nTipo == nTablaReparto) {
        s->sReparto = EditPuntossubtabla->text();
        s->sMaximo.clear();
        s->sRango.clear();
    } else if (nTipo == nTablaRanking) {
        s->sMaximo = EditMaximoSubtabla->text();
        s->sReparto.clear();
        s->sRango.clear();
    } else if (nTipo == nTablaValoracion) {
        s->sRango = Rangosubtabla->text();
        s->sReparto.clear();
        s->sMaximo.clear();
    }
    if (nTipo == nTablaNormal) {
        s->sNS.clear();
        s->sNC.clear();
    } else {
        s->sNS = EdtNoSabeSubTabla->text();
        s->sNC = EdtNoContSubtabla->text();
    }
    if (Visible(PanelPlaceholderSub)) s->GuardaPHolder(nId, EdtPlaceholderSubtabla->text());
    if (Visible(PanelMetodoSub)) {
        const QString m = CmbMetodoSubtabla->currentText();
        if (m == Tr(metodo_ti::sSlider)) s->nMosSlider = 1;
        if (m == Tr(metodo_ti::sLista)) s->nMosCombo = 1;
        if (m == Tr(metodo_ti::sBotones)) s->fBotones = true;
    } else {
        // Without a method panel the flags are 0; with one, the methods that were not chosen stay
        // at -1.
        s->nMosSlider = 0;
        s->nMosCombo = 0;
        s->fBotones = false;
    }
    s->fEstandar = Visible(ChkStdSubtabla) && ChkStdSubtabla->isChecked();
    if (Visible(PanelValorSub) && !EValorIniSubtabla->text().isEmpty()) s->sSlidValIni = EValorIniSubtabla->text();
    s->nSlidMostrarVal = chvisvalslidsubtabla->isChecked();
    if (nTipo != nTablaNormal) s->GuardaTexto2(nId, EditTxtSubtabla->text());
    else s->ilTexto2.Clear();
    s->GuardaTextoControl(nId, EditControlSubtabla->text());
    s->Guardacabecera(nId, EdtDescripsub->text());
    gridCod->setColumnHidden(7, s->Tipo != tvMul);
    // Brings name, type, description and width in the grid up to date, and the total with them.
    CargaRejillaSubtablas();
}

// Empties the whole codes grid, headers included, and lays out its columns for the current
// languages. With two other languages nIdiomasCOD is 9: ten columns, with the languages in 8 and
// 9. Their header holds the language number, which loading and storing read back, and the columns
// themselves are hidden.
void TFormCuadro::CabeceraCodigos()
{
    gridCod->BeginUpdate();
    for (int r = 0; r < gridCod->RowCount(); ++r)
        for (int c = 0; c < gridCod->ColCount(); ++c) gridCod->SetCells(c, r, QString());
    const QStringList sl = {QString(), Tr("Nombre"), Tr("Definición"), Tr("Imagen"), Tr("Condición"),
                            Tr("Fijo"), Tr("Oculta"), Tr("Excluyente")};
    const QList<int> otros = OtrosIdiomas();
    nIdiomasCOD = 7 + int(otros.size());
    gridCod->SetColCount(nIdiomasCOD + 1);
    for (int c = 1; c < sl.size(); ++c) gridCod->SetCells(c, 0, sl[c]);
    for (int j = 0; j < otros.size(); ++j) {
        gridCod->SetCells(8 + j, 0, QString::number(otros[j]));
        gridCod->setColumnHidden(8 + j, true);
    }
    gridCod->EndUpdate();
}

// Shows the codes of a copy. Types other than the normal one have none, so the grid is emptied,
// which keeps the codes of the former subtable from being taken for those of this one.
void TFormCuadro::CargaCodigosSubtabla(TSubTablaitems* s)
{
    if (!s) return;
    if (s->Tipotabla != nTablaNormal) {
        VaciaRejilla(gridCod);
        PanelCodigos->setVisible(false);
        return;
    }
    PanelCodigos->setVisible(true);
    gridCod->setColumnHidden(7, s->Tipo != tvMul);
    ComboOrdenCod->setCurrentIndex(s->nOrdenCods >= 0 && s->nOrdenCods < 3 ? s->nOrdenCods : 0);
    const int nId = IdiomaEdicion();
    const QString sInterfaz = Interfaz();
    gridCod->BeginUpdate();
    // One row per code plus the header and an empty entry row: three codes make 5 rows.
    VaciaRejilla(gridCod, s->Codigos.Count() + 2);
    for (int i = 0; i < s->Codigos.Count(); ++i) {
        const TTXTTICod* c = s->Codigos[i];
        const int r = i + 1;
        gridCod->SetCells(0, r, QString::number(r));
        gridCod->SetCells(1, r, c->RetornaCodigoTI(nId));
        gridCod->SetCells(2, r, c->DefCod);
        // The list of images may be shorter than the codes; value gives an empty text past its
        // end.
        gridCod->SetCells(3, r, s->Imagenes.value(i));
        gridCod->SetCells(4, r, TraducirOperadores(c->sCondicion, QStringLiteral("es"), sInterfaz));
        gridCod->SetCells(5, r, Tr(aFijoCodigos[c->nFijo >= 0 && c->nFijo < 4 ? c->nFijo : 0]));
        gridCod->SetCells(6, r, SiNo(c->nOculta != 0));
        gridCod->SetCells(7, r, SiNo(c->nExcluyente != 0));
        for (int col = 8; col <= nIdiomasCOD; ++col)
            gridCod->SetCells(col, r, c->RetornaCodigoTI(gridCod->Cells(col, 0).toInt()));
    }
    gridCod->EndUpdate();
    BtnOrdenCod->SetTag(s->OrdenCods.Count() > 0 ? 1 : 2);
}

// Includes the empty rows, so that entry i is grid row i + 1 and DevuelveFilasCodigos can write
// back by position.
std::vector<TFilaCodigos> TFormCuadro::FilasCodigos() const
{
    std::vector<TFilaCodigos> v;
    for (int r = 1; r < gridCod->RowCount(); ++r)
        v.push_back({gridCod->Cells(0, r), gridCod->Cells(1, r), gridCod->Cells(2, r), gridCod->Cells(3, r),
                     gridCod->Cells(4, r)});
    return v;
}

void TFormCuadro::DevuelveFilasCodigos(const std::vector<TFilaCodigos>& filas)
{
    for (size_t i = 0; i < filas.size(); ++i) gridCod->SetCells(2, int(i) + 1, filas[i].sDef);
}

// The codes grid is shared by both layouts, so its field type comes from the panel or from the
// general controls according to the check mark.
int TFormCuadro::TipoCampoCodigos() const
{
    return ChkMultiple->isChecked() ? DameTipoVarNom(ComboTipoCampoSubtabla->currentText())
                                    : DameTipoVarNom(ComboTipo->currentText());
}

// Checks the codes grid and stores it in the current copy. The copy is emptied only after the
// check has passed, so after a failure it keeps its former codes. The definitions go back to the
// grid in either case, as the check may have rewritten them.
bool TFormCuadro::GuardaCodigosSubtabla()
{
    TSubTablaitems* s = estado.SubTablaAux();
    if (!s) return false;
    std::vector<TFilaCodigos> filas = FilasCodigos();
    const TContextoCuadro c = Contexto();
    const TAvisoCuadro a = ValidaRejillaCodigos(filas, TipoCampoCodigos(), c);
    DevuelveFilasCodigos(filas);
    if (a.Falla()) {
        MostrarMensajeAviso(a.sMensaje, a.sTitulo);
        return false;
    }
    const QString sInterfaz = Interfaz();
    // Codes, images, widths and heights are four parallel lists, one entry each per stored code. A
    // row without name and image is skipped in all of them: with A, an empty row and B, code 1 is
    // B and image 1 is B's.
    s->Codigos.Clear();
    s->Imagenes.clear();
    s->tamx.Clear();
    s->tamy.Clear();
    for (int r = 1; r < gridCod->RowCount(); ++r) {
        const QString sNombre = gridCod->Cells(1, r);
        const QString sImagen = gridCod->Cells(3, r);
        if (sNombre.isEmpty() && sImagen.isEmpty()) continue;
        const int nFijo = IndiceFijo(aFijoCodigos, gridCod->Cells(5, r));
        auto marca = [&](int col) {
            const QString t = gridCod->Cells(col, r);
            // Empty and the translated "No" mean 0, any other text 1. The call below passes column
            // 7, exclusive, before column 6, hidden.
            return t.isEmpty() || t == Tr("No") ? 0 : 1;
        };
        s->NuevoCodigoSubTIQue(sNombre, gridCod->Cells(2, r),
                               TraducirOperadores(gridCod->Cells(4, r), sInterfaz, QStringLiteral("es")), nFijo, marca(7),
                               marca(6));
        TTXTTICod* k = s->Codigos.Last();
        for (int col = 8; col <= nIdiomasCOD; ++col) k->GuardaCodigoTI(gridCod->Cells(col, 0).toInt(), gridCod->Cells(col, r));
        s->Imagenes.append(sImagen);
        // An empty path or a file whose size cannot be read leaves 0 by 0, and the code is stored
        // all the same.
        int nAncho = 0, nAlto = 0;
        const QString sRuta = RutaImagenCodigo(sImagen, c.sCarpetaEstudio);
        if (!sRuta.isEmpty()) {
            const QSize t = QImageReader(sRuta).size();
            if (t.isValid()) {
                nAncho = t.width();
                nAlto = t.height();
            }
        }
        s->tamx.Add(nAncho);
        s->tamy.Add(nAlto);
    }
    s->nOrdenCods = std::max(0, ComboOrdenCod->currentIndex());
    return true;
}

// Reached from the edit signals of the panel; while fEntrada is true the change comes from a load
// and is ignored.
void TFormCuadro::PanelModificado()
{
    if (!fEntrada) fSubtabModificada = true;
}

// Adds a grid row and a copy that stay provisional until accepted. The copy has to exist before
// the panel is cleared and loaded, because both functions do nothing on a row beyond the number of
// copies. The name lists get their entry only in BtnAceptarSubtablaClick.
void TFormCuadro::AnadirSubtablaClick()
{
    fCargandoRejilla = true;
    GridSubtablas->SetMoverFilas(false);
    GridSubtablas->SetRowCount(GridSubtablas->RowCount() + 1);
    GridSubtablas->SetCelda(1, GridSubtablas->RowCount() - 1);
    fCargandoRejilla = false;
    TSubTablaitems* s = estado.AnyadeCopia();
    LimpiaPanelSubtabla();
    CabeceraCodigos();
    gridCod->SetRowCount(2);
    fNuevasubtabla = true;
    PonBotonesSubtablas(false);
    EdtNombre->setFocus();
    CargaPanelSubtabla(s);
    CargaCodigosSubtabla(s);
    nRowAnterior = GridSubtablas->Row();
    // A new subtable without edits is not marked, so that leaving its row drops it without a
    // message instead of checking an empty panel.
    fSubtabModificada = false;
    BtnAceptarSubtabla->setVisible(true);
}

// Checks the panel, stores it in the current copy and releases the buttons. True means that the
// panel was accepted; the update also calls it, through AceptaPanel.
bool TFormCuadro::BtnAceptarSubtablaClick()
{
    // Failure is assumed until the check has passed. GridSubtablasSelectCell reads this flag after
    // the call to decide whether the row may change.
    fNohayError = false;
    TDatosSubtabla d = DatosSubtabla();
    const TAvisoCuadro a = ValidaSubtabla(d, Contexto());
    // The check may have rewritten the condition, so it is shown even if something else fails.
    if (!d.sCondicion.isEmpty()) EdtCondicion->setText(d.sCondicion);
    if (a.Falla()) {
        MostrarMensajeAviso(a.sMensaje, a.sTitulo);
        return false;
    }
    fNohayError = true;
    GuardaPanelSubtabla();
    // Only now does the new copy get its "$" in every list; a copy dropped before this point has
    // left nothing there to undo.
    if (fNuevasubtabla) estado.AnyadeEntradaListas();
    // Asked after GuardaPanelSubtabla, which has just put the chosen type into the copy. The
    // visible button also tells that the codes grid was open for editing.
    if (!BtnAceptarSubtabla->isHidden() && estado.SubTablaAux() && estado.SubTablaAux()->Tipotabla == nTablaNormal)
        GuardaCodigosSubtabla();
    PonBotonesSubtablas(true);
    fNuevasubtabla = false;
    fSubtabModificada = false;
    BtnAceptarSubtabla->setVisible(false);
    return true;
}

TDatosSubtabla TFormCuadro::DatosSubtabla() const
{
    TDatosSubtabla d;
    d.sNombre = EdtNombre->text();
    d.nCopia = estado.nSubTablaAux;
    // The names of all copies go along with the index of the edited one, so that the check can
    // tell its own old name from a repeated one.
    for (const auto& s : estado.ilSubtablasAux) d.slNombresCopias << s->sNombre;
    d.sCondicion = EdtCondicion->text();
    d.sValIntro = EdtValIntroSubtabla->text();
    d.nTipoCampo = ComboTipoCampoSubtabla->currentIndex() < 0 ? 0 : DameTipoVarNom(ComboTipoCampoSubtabla->currentText());
    d.nTipoTabla = Combotiposubtabla->currentIndex();
    d.sMetodo = CmbMetodoSubtabla->currentIndex() < 0 ? QString() : CmbMetodoSubtabla->currentText();
    d.sRango = Rangosubtabla->text();
    d.sValorIni = EValorIniSubtabla->text();
    d.sNS = EdtNoSabeSubTabla->text();
    d.sNC = EdtNoContSubtabla->text();
    d.sPuntos = EditPuntossubtabla->text();
    d.sMaximo = EditMaximoSubtabla->text();
    return d;
}

TDatosTabla TFormCuadro::DatosTabla() const
{
    TDatosTabla d;
    d.nTipoTabla = ComboTipoTabla->currentIndex();
    d.sMetodo = CmbMetodo->currentIndex() < 0 ? QString() : CmbMetodo->currentText();
    d.sRango = Rango->text();
    d.sValorIni = EValorIni->text();
    d.sNS = EdtNoSabe->text();
    d.sNC = EdtNoCont->text();
    d.sPuntos = EditPuntos->text();
    d.sMaximo = EditMaximo->text();
    d.fTamanoVisible = Visible(SpinCampGra);
    d.nTamano = SpinCampGra->value();
    // One text per data row, the empty ones included, in grid order.
    for (int r = 1; r < Gridtextos->RowCount(); ++r) d.slTextosFilas << Gridtextos->Cells(1, r);
    d.fMaxdiff = ChkMaxdiff->isChecked();
    d.fTransponer = ChkTransponer->isChecked();
    d.nTipoCampo = DameTipoVarNom(ComboTipo->currentText());
    d.codigos = FilasCodigos();
    // Null for a table that is still being created.
    d.tablaCargada = Cargada() ? Tablaitems() : nullptr;
    return d;
}

// Drops the copy that was added and not accepted, which is still the last one. The name lists need
// no change, as they had no entry for it. The current index then points past the copies, so
// SubTablaAux gives null until the caller sets it.
void TFormCuadro::QuitaSubtablaNueva()
{
    estado.ilSubtablasAux.pop_back();
    fNuevasubtabla = false;
    fSubtabModificada = false;
    fCargandoRejilla = true;
    GridSubtablas->SetRowCount(GridSubtablas->RowCount() - 1);
    fCargandoRejilla = false;
    PonBotonesSubtablas(true);
}

// Decides whether the selection may go to row r, storing first what belongs to the row being left.
// On false the grid's handler selects the former row again, so panel, codes and selection keep
// showing the same copy.
bool TFormCuadro::GridSubtablasSelectCell(int r)
{
    if (r == nRowAnterior) return true;
    if (r < 1 || r > estado.NumCopias()) return false;
    if (fSubtabModificada) BtnAceptarSubtablaClick();
    BtnAceptarSubtabla->setVisible(false);
    if (!fNohayError) return false;
    // Still true here only if the new subtable was not edited, since accepting it would have
    // cleared the flag. Its row disappears, and a target beyond the remaining copies is moved to
    // the last one.
    if (fNuevasubtabla) {
        QuitaSubtablaNueva();
        if (r > estado.NumCopias()) r = estado.NumCopias();
    }
    // The codes exist only in the grid until this call, so they must be stored before the current
    // copy changes. After dropping a new subtable there is no current copy and nothing is stored.
    if (TSubTablaitems* s = estado.SubTablaAux(); s && s->Tipotabla == nTablaNormal) GuardaCodigosSubtabla();
    estado.nSubTablaAux = r - 1;
    fSubtabModificada = false;
    fCargandoRejilla = true;
    GridSubtablas->SetCelda(1, r);
    fCargandoRejilla = false;
    CargaPanelSubtabla(estado.SubTablaAux());
    CargaCodigosSubtabla(estado.SubTablaAux());
    nRowAnterior = r;
    return true;
}

// At least one subtable stays. The selection keeps its row number or moves to the new last row:
// with three subtables, deleting row 3 selects 2, and deleting row 1 stays on 1, where the former
// second one now is.
void TFormCuadro::EliminarSubTablaClick()
{
    if (estado.NumCopias() <= 1) return;
    const int r = FilaSubtabla();
    if (!estado.BorraCopia(r - 1)) return;
    if (fNuevasubtabla && r - 1 == estado.NumCopias()) fNuevasubtabla = false;
    CargaRejillaSubtablas();
    const int nFila = std::min(r, estado.NumCopias());
    // Set explicitly, as BorraCopia only clamps the index. Panel and codes are loaded from it
    // without storing first, because what they show belongs to the deleted copy.
    estado.nSubTablaAux = nFila - 1;
    fCargandoRejilla = true;
    GridSubtablas->SetCelda(1, nFila);
    fCargandoRejilla = false;
    nRowAnterior = nFila;
    fSubtabModificada = false;
    CargaPanelSubtabla(estado.SubTablaAux());
    CargaCodigosSubtabla(estado.SubTablaAux());
    ActualizaTotal();
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}

// The grid counts rows from 1 and the copies from 0. After the move the grid is filled again from
// the copies, so the numbers run in order, and the selection follows the copy that was being
// edited to its new row.
void TFormCuadro::GridSubtablasRowMoved(int f, int t)
{
    if (!estado.MueveCopia(f - 1, t - 1)) return;
    CargaRejillaSubtablas();
    nRowAnterior = estado.nSubTablaAux + 1;
    fCargandoRejilla = true;
    GridSubtablas->SetCelda(1, nRowAnterior);
    fCargandoRejilla = false;
}

// The header row gives index -1, for which there is no copy, and so an empty hint.
QString TFormCuadro::HintFila(int r) const
{
    const TSubTablaitems* s = estado.Copia(r - 1);
    return s ? HintSubtabla(*s) : QString();
}

// Shows the hint of the row under the mouse and hides the former one over the header or outside
// the rows. The hint's line ends are reduced to a line feed for the tooltip. Returning true ends
// the event here, so the grid shows no tooltip of its own.
bool TFormCuadro::eventFilter(QObject* o, QEvent* e)
{
    if (o == GridSubtablas->viewport() && e->type() == QEvent::ToolTip) {
        const auto* h = static_cast<QHelpEvent*>(e);
        const QModelIndex i = GridSubtablas->indexAt(h->pos());
        const QString s = i.isValid() ? HintFila(i.row()) : QString();
        if (s.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(h->globalPos(), QString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), GridSubtablas);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- grid buttons

void TFormCuadro::BtnOrdenarCodClick()
{
    // Saves an open cell editor first, so that the name being typed takes part. The rows do not
    // move: each one gets a new definition in column 2 according to the place of its name, entry r
    // - 1 belonging to row r.
    edicion->SalirEditor();
    QStringList sl;
    for (int r = 1; r < gridCod->RowCount(); ++r) sl << gridCod->Cells(1, r);
    const QStringList defs = DefinicionesAlfabeticas(sl);
    for (int r = 1; r < gridCod->RowCount(); ++r) gridCod->SetCells(2, r, defs[r - 1]);
}

// Collects the groups of the numbered rows as they are in the grid, so groups not yet saved count
// as well. They are checked before anything else, and only a loaded table goes on to the dialog.
void TFormCuadro::BtnGruposCodClick()
{
    QStringList sl;
    for (int r = 1; r < Gridtextos->RowCount(); ++r)
        if (!Gridtextos->Cells(0, r).isEmpty()) sl << Gridtextos->Cells(4, r);
    const QList<int> grupos = DameGruposFilas(sl);
    TAvisoCuadro a;
    if (!ValidaGrupos(grupos, true, windowTitle(), a)) {
        if (a.Falla()) MostrarMensajeAviso(a.sMensaje, a.sTitulo);
        return;
    }
    const TTablaitems* t = Tablaitems();
    if (!t || !Cargada()) return;
    QVariantList il;
    for (int n : grupos) il << n;
    QVariantMap p{{QStringLiteral("nVar"), -1}, {QStringLiteral("nCuadro"), t->nTablaitems}, {QStringLiteral("ilGrupos"), il}};
    AbrirSubdialogo(QStringLiteral("TFormGrupCod"), Tr("Grupos de códigos"), this, p);
}
