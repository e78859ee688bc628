/*
 * Builds the questionnaire's properties dialog: a strip with name and code, thirteen tabs and a
 * row of buttons. The constructor creates the empty tab pages, lets the Crear methods fill them
 * and then adds the optional CSS browser to the layout that CrearResto prepared, so that order
 * matters. Mostrar and showEvent share fCargado to load the study once per showing. Small handlers
 * keep dependent controls visible, enabled or filled according to a choice made elsewhere in the
 * dialog. Optional hooks (DevTools, AutoPosicionar, SelectorColor, Sumidero) are tested before
 * use.
 */
#include "dialogs/properties/FRPropsPelda.h"

#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/properties/MuestraColor.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TNavegador.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// With nMax at 0 the field keeps Qt's own length limit. The object name is set apart from any
// visible text, so it does not change with the language.
QLineEdit* Edit(QWidget* padre, const char* sNombre, int nMax = 0)
{
    auto* e = new QLineEdit(padre);
    e->setObjectName(QLatin1String(sNombre));
    if (nMax > 0) e->setMaxLength(nMax);
    return e;
}
// The caption goes through Tr, while the object name is used as it stands.
QCheckBox* Check(QWidget* padre, const char* sNombre, const char* sCaption)
{
    auto* c = new QCheckBox(Tr(sCaption), padre);
    c->setObjectName(QLatin1String(sNombre));
    return c;
}
// Auto-default is switched off so that Enter in a text field does not press a button; this covers
// btnAceptar too, which therefore needs a click, its shortcut or the focus.
QPushButton* Boton(QWidget* padre, const char* sNombre, const char* sCaption)
{
    auto* b = new QPushButton(Tr(sCaption), padre);
    b->setObjectName(QLatin1String(sNombre));
    b->setAutoDefault(false);
    return b;
}
// Items are added exactly as given; callers wrap them in Nombres when they need translation.
QComboBox* Combo(QWidget* padre, const char* sNombre, const QStringList& items = {})
{
    auto* c = new QComboBox(padre);
    c->setObjectName(QLatin1String(sNombre));
    c->addItems(items);
    return c;
}
// A new spin box holds 0, and setRange moves that into the range: Spinmulti, with 2 to 10, starts
// at 2.
QSpinBox* Spin(QWidget* padre, const char* sNombre, int nMin, int nMax)
{
    auto* s = new QSpinBox(padre);
    s->setObjectName(QLatin1String(sNombre));
    s->setRange(nMin, nMax);
    return s;
}
// Labels made here get no object name; those that need one are created directly.
QLabel* Etiqueta(QWidget* padre, const char* sCaption)
{
    return new QLabel(Tr(sCaption), padre);
}
// The group box arrives without a layout; the caller must give it one before adding controls.
QGroupBox* Grupo(QWidget* padre, const char* sNombre, const char* sCaption)
{
    auto* g = new QGroupBox(Tr(sCaption), padre);
    g->setObjectName(QLatin1String(sNombre));
    return g;
}
// Tabs appear in the order of the calls. The page has no layout yet, and each page receives its
// own later.
QWidget* Tab(QTabWidget* t, const char* sNombre, const char* sCaption)
{
    auto* w = new QWidget(t);
    w->setObjectName(QLatin1String(sNombre));
    t->addTab(w, Tr(sCaption));
    return w;
}
// "Style edit" rows: read-only edit and its "..." button.
QWidget* FilaEstilo(QWidget* padre, QLineEdit*& e, QPushButton*& b, const char* sEdit, const char* sBoton)
{
    // The edit and the button are children of this row widget, but the pointers are handed back
    // through the two references. Callers pass their members and must do so before connecting
    // signals to them.
    auto* w = new QWidget(padre);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    e = Edit(w, sEdit);
    // The text is read-only, so a style name can be changed only by code, such as the handler of
    // the button beside it.
    e->setReadOnly(true);
    b = Boton(w, sBoton, "...");
    b->setFixedWidth(36);
    e->setMinimumWidth(120);
    h->addWidget(e, 1);
    h->addWidget(b);
    return w;
}
// Translates each text and keeps the order, which callers rely on: several handlers here test a
// combo box by its index.
QStringList Nombres(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l) r << Tr(s);
    return r;
}
}   // namespace

// Builds all controls but loads no study data; that happens in Mostrar or showEvent. With
// fNavegador false the CSS page stays without a browser, and perfil is not used.
TFormPropsPelda::TFormPropsPelda(QWidget* parent, QWebEngineProfile* perfil, bool fNavegador) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormPropsPelda"));
    setWindowTitle(Tr("Propiedades del cuestionario"));
    auto* capa = new QVBoxLayout(this);

    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* hp = new QHBoxLayout(Panel3);
    hp->addWidget(Etiqueta(Panel3, "Nombre"));
    EditNom = Edit(Panel3, "EditNom", 50);
    hp->addWidget(EditNom, 2);
    hp->addWidget(Etiqueta(Panel3, "Código"));
    EditCodEst = Edit(Panel3, "EditCodEst", 20);
    // Forces the code to upper case while typing. The textEdited signal is sent for user input and
    // not for setText, so writing the text back does not call this again. setText moves the cursor
    // to the end, hence the saved position: typing "b" between "A" and "C" leaves the cursor at 2,
    // not at 3.
    connect(EditCodEst, &QLineEdit::textEdited, this, [this](const QString& s) {
        const int n = EditCodEst->cursorPosition();
        EditCodEst->setText(s.toUpper());
        EditCodEst->setCursorPosition(n);
    });
    hp->addWidget(EditCodEst, 1);
    LabelVersion = new QLabel(Tr("Versión"), Panel3);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    hp->addWidget(LabelVersion);
    btnTamGra = Boton(Panel3, "btnTamGra", "Calcular &tamaños campo grabación");
    btnTamGra->setToolTip(Tr("Calcular tamaño grabación"));
    connect(btnTamGra, &QPushButton::clicked, this, &TFormPropsPelda::btnTamGraClick);
    hp->addWidget(btnTamGra);
    capa->addWidget(Panel3);

    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    // All pages exist before any Crear method runs, because those methods use them as parents.
    TabSheet1 = Tab(Paginas, "TabSheet1", "Cuestionario");
    TabPreg1 = Tab(Paginas, "TabPreg1", "Pregunta");
    TabPreg3 = Tab(Paginas, "TabPreg3", "Campo");
    TabItems = Tab(Paginas, "TabItems", "Tablas de items");
    TabEstilos = Tab(Paginas, "TabEstilos", "Estilos");
    TabSheet5 = Tab(Paginas, "TabSheet5", "Textos aplicación");
    TabSheet4 = Tab(Paginas, "TabSheet4", "Páginas");
    TabSheet2 = Tab(Paginas, "TabSheet2", "Incidencias");
    TabSheet3 = Tab(Paginas, "TabSheet3", "Observaciones");
    TabSheet6 = Tab(Paginas, "TabSheet6", "CSS");
    externos = Tab(Paginas, "externos", "Ficheros externos");
    TabSheet7 = Tab(Paginas, "TabSheet7", "Campos ID");
    Prohibidas = Tab(Paginas, "Prohibidas", "Palabras prohibidas");
    capa->addWidget(Paginas, 1);

    edicion = new TEdicionGrid(this);
    CrearCuestionario();
    CrearPregunta();
    CrearCampo();
    CrearTablas();
    CrearTextos();
    CrearGrids();
    // Must come before the browser is added: this call gives TabSheet6 its layout.
    CrearResto();
    if (fNavegador) {
        editorcss = new TNavegador(TabSheet6, perfil);
        editorcss->setObjectName(QStringLiteral("editorcss"));
        // Relies on the layout made in CrearResto; layout() returns null for a page that has none.
        TabSheet6->layout()->addWidget(editorcss);
        connect(editorcss, &TNavegador::MensajeConsola, this, &TFormPropsPelda::editorcssConsoleMessage);
    }
    // Connected after the pages were added, since QTabWidget announces a current page as soon as
    // the first tab is inserted and PaginasChange would run on a half-built dialog.
    connect(Paginas, &QTabWidget::currentChanged, this, &TFormPropsPelda::PaginasChange);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* hb = new QHBoxLayout(Panel1);
    btnAyuda = Boton(Panel1, "btnAyuda", "Ayuda");
    btnAbrir = Boton(Panel1, "btnAbrir", "Abrir plantilla");
    PngSpeedButton1 = Boton(Panel1, "PngSpeedButton1", "Guardar plantilla");
    BtnCambioEstilos = Boton(Panel1, "BtnCambioEstilos", "Cambiar estilos");
    btnAceptar = Boton(Panel1, "btnAceptar", "&Aceptar");
    btnCancelar = Boton(Panel1, "btnCancelar", "&Cancelar");
    // The stretch that follows this group pushes "Aceptar" and "Cancelar" to the right edge.
    for (QPushButton* b : {btnAyuda, btnAbrir, PngSpeedButton1, BtnCambioEstilos}) hb->addWidget(b);
    hb->addStretch(1);
    hb->addWidget(btnAceptar);
    hb->addWidget(btnCancelar);
    capa->addWidget(Panel1);
    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(10125); });
    connect(btnAbrir, &QPushButton::clicked, this, &TFormPropsPelda::btnAbrirClick);
    connect(PngSpeedButton1, &QPushButton::clicked, this, &TFormPropsPelda::btnGuardarClick);
    connect(BtnCambioEstilos, &QPushButton::clicked, this, &TFormPropsPelda::BtnCambioEstilosClick);
    connect(btnAceptar, &QPushButton::clicked, this, &TFormPropsPelda::btnAceptarClick);
    // Cancelling goes straight to reject, while accepting passes through btnAceptarClick first.
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // F1 opens the same help topic as the button, so both numbers must be changed together.
    auto* ayuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(ayuda, &QShortcut::activated, this, [] { MostrarAyuda(10125); });
    // Ctrl+F12 works only when the hook is set and the CSS browser was created; otherwise the key
    // does nothing.
    auto* depura = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12), this);
    connect(depura, &QShortcut::activated, this, [this] {
        // The developer tools of the CSS browser, made once and shown again later.
        if (DevTools && editorcss) DevTools(editorcss, Tr("Estilos"), FDevToolLoaded);
    });
}

TFormPropsPelda::~TFormPropsPelda() = default;

// Reports a command through the application's hook, using its caption without the shortcut mark:
// "Calcular &tamaños" is passed as "Calcular tamaños". With no hook set nothing happens.
void TFormPropsPelda::Pendiente(const QString& sCaption)
{
    QString s = sCaption;
    s.remove(QLatin1Char('&'));
    if (gEnlacesApp.ComandoPendiente) gEnlacesApp.ComandoPendiente(s);
}

// Fills the first tab as a grid of two by two blocks: window size and display type above, general
// options and background below.
void TFormPropsPelda::CrearCuestionario()
{
    auto* g = new QGridLayout(TabSheet1);
    auto* tam = Grupo(TabSheet1, "GroupTam", "Ventana");
    auto* ft = new QFormLayout(tam);
    EditLongX = Edit(tam, "EditLongX");
    EditLongY = Edit(tam, "EditLongY");
    ft->addRow(Etiqueta(tam, "Tamaño en pixels de la ventana (horizontal)"), EditLongX);
    ft->addRow(Etiqueta(tam, "Tamaño en pixels de la ventana (vertical)"), EditLongY);
    ltamtotal = new QLabel(tam);
    ltamtotal->setObjectName(QStringLiteral("ltamtotal"));
    // With the format fixed, Qt reads the text as HTML instead of guessing from its content.
    ltamtotal->setTextFormat(Qt::RichText);
    ft->addRow(ltamtotal);
    CheckSepPag = Check(tam, "CheckSepPag", "Imprimir páginas separadas");
    ft->addRow(CheckSepPag);
    auto* lp = Etiqueta(tam, "Plantilla que utilizará Microsoft Word (tm) para guardado e impresión del cuestionario");
    lp->setWordWrap(true);
    ft->addRow(lp);
    ComboPlant = Combo(tam, "ComboPlant");
    ft->addRow(ComboPlant);
    g->addWidget(tam, 0, 0);

    auto* vis = Grupo(TabSheet1, "GroupVis", "Tipo de visualización");
    auto* fv = new QGridLayout(vis);
    btnestandard = Boton(vis, "btnestandard", "Estándar");
    btnMobile = Boton(vis, "btnMobile", "Mobile");
    btnRwd = Boton(vis, "btnRwd", "RWD");
    // A QButtonGroup is exclusive by default, so pressing one of the three display types releases
    // the others.
    auto* grupoVis = new QButtonGroup(vis);
    int k = 0;
    for (QPushButton* b : {btnestandard, btnMobile, btnRwd}) {
        b->setCheckable(true);
        grupoVis->addButton(b);
        fv->addWidget(b, 0, k++);
        connect(b, &QPushButton::clicked, this, [this, b] { PulsarVisualizacion(b); });
    }
    fv->addWidget(Etiqueta(vis, "Resolución:"), 1, 0);
    // cbResChange depends on this order: index 3, "Personalizada", opens the two size fields.
    cbRes = Combo(vis, "cbRes",
                  Nombres({"Resolucion actual de este monitor (PC)", "1024 x 768 (Tablet)", "360 x 640 (Movil)", "Personalizada"}));
    fv->addWidget(cbRes, 1, 1, 1, 2);
    connect(cbRes, &QComboBox::currentIndexChanged, this, &TFormPropsPelda::cbResChange);
    PanelResolucion = new QWidget(vis);
    PanelResolucion->setObjectName(QStringLiteral("PanelResolucion"));
    // The panel holds both fields and the "x" between them, so one call shows or hides the three.
    auto* hr = new QHBoxLayout(PanelResolucion);
    hr->setContentsMargins(0, 0, 0, 0);
    EdtHorizontal = Edit(PanelResolucion, "EdtHorizontal");
    EdtVertical = Edit(PanelResolucion, "EdtVertical");
    // Digits only (Backspace and editing keys still work).
    for (QLineEdit* e : {EdtHorizontal, EdtVertical})
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    hr->addWidget(EdtHorizontal);
    hr->addWidget(new QLabel(QStringLiteral("x"), PanelResolucion));
    hr->addWidget(EdtVertical);
    fv->addWidget(PanelResolucion, 2, 1, 1, 2);
    // Hidden to match the combo box, which starts at index 0.
    PanelResolucion->hide();
    fv->addWidget(Etiqueta(vis, "Transición:"), 3, 0);
    cbTransicion = Combo(vis, "cbTransicion", Nombres({"Ninguna", "Diapositiva", "Fundido"}));
    fv->addWidget(cbTransicion, 3, 1, 1, 2);
    fv->addWidget(Etiqueta(vis, "Estilo pantallas:"), 4, 0);
    // These are product names, so they are passed as they are and not through Nombres.
    cbEstiloPan = Combo(vis, "cbEstiloPan",
                        {QStringLiteral("iPhone"), QStringLiteral("iPad"), QStringLiteral("Android"),
                         QStringLiteral("BlackBerry"), QStringLiteral("Custom")});
    fv->addWidget(cbEstiloPan, 4, 1, 1, 2);
    cbAjustar = Combo(vis, "cbAjustar", Nombres({"Escala en XY", "Mantener ratio", "Diseño"}));
    // This combo box is not placed in the grid, and a child without a layout position would be
    // drawn in the corner of the group; hiding it prevents that.
    cbAjustar->hide();
    chkAjustar = Check(vis, "chkAjustar", "Ajustar");
    ChkCentrar = Check(vis, "ChkCentrar", "Centrar");
    fv->addWidget(chkAjustar, 5, 0);
    fv->addWidget(ChkCentrar, 5, 1);
    checkvissiempre = Check(vis, "checkvissiempre", "Visualizar siempre antes de simular");
    chElimBarra = Check(vis, "chElimBarra", "Ocultar barra de navegación");
    fv->addWidget(checkvissiempre, 6, 0, 1, 3);
    fv->addWidget(chElimBarra, 7, 0, 1, 3);
    g->addWidget(vis, 0, 1);

    auto* otros = new QWidget(TabSheet1);
    auto* fo = new QVBoxLayout(otros);
    Chkrutas = Check(otros, "Chkrutas", "Cuestionario con rutas");
    chkenviomail = Check(otros, "chkenviomail", "Envio de mails");
    fo->addWidget(Chkrutas);
    fo->addWidget(chkenviomail);
    Radionuevapag = Grupo(otros, "Radionuevapag", "Posición nueva página");
    // These two radio buttons have their own group box as parent, so they exclude each other
    // without affecting the background choices.
    auto* vn = new QVBoxLayout(Radionuevapag);
    rbNuevaFinal = new QRadioButton(Tr("Al final"), Radionuevapag);
    rbNuevaFinal->setObjectName(QStringLiteral("rbNuevaFinal"));
    rbNuevaSiguiente = new QRadioButton(Tr("A continuación de la actual"), Radionuevapag);
    rbNuevaSiguiente->setObjectName(QStringLiteral("rbNuevaSiguiente"));
    vn->addWidget(rbNuevaFinal);
    vn->addWidget(rbNuevaSiguiente);
    fo->addWidget(Radionuevapag);
    g->addWidget(otros, 1, 0);

    auto* fondo = Grupo(TabSheet1, "GroupFondo", "Fondo del cuestionario");
    auto* ff = new QGridLayout(fondo);
    // The three background radio buttons share this parent and are therefore exclusive.
    rbcolor = new QRadioButton(Tr("Color:"), fondo);
    rbcolor->setObjectName(QStringLiteral("rbcolor"));
    ColorFondo = new TMuestraColor(fondo);
    ColorFondo->setObjectName(QStringLiteral("ColorFondo"));
    rbfondo = new QRadioButton(Tr("Imagen:"), fondo);
    rbfondo->setObjectName(QStringLiteral("rbfondo"));
    btnFondo = Boton(fondo, "btnFondo", "Propiedades");
    rbclasefondo = new QRadioButton(Tr("Estilo:"), fondo);
    rbclasefondo->setObjectName(QStringLiteral("rbclasefondo"));
    EditEstiloPelda = Edit(fondo, "EditEstiloPelda");
    // The class name can be changed through btnEstiloPelda or by code, not by typing.
    EditEstiloPelda->setReadOnly(true);
    btnEstiloPelda = Boton(fondo, "btnEstiloPelda", "...");
    ff->addWidget(rbcolor, 0, 0);
    ff->addWidget(ColorFondo, 0, 1);
    ff->addWidget(rbfondo, 1, 0);
    ff->addWidget(btnFondo, 1, 1);
    ff->addWidget(rbclasefondo, 2, 0);
    ff->addWidget(EditEstiloPelda, 2, 1);
    ff->addWidget(btnEstiloPelda, 2, 2);
    // Only a user's click sends this signal. Code that checks one of these buttons has to call
    // rbfondoClick itself to bring the neighbouring controls into line.
    for (QRadioButton* r : {rbcolor, rbfondo, rbclasefondo})
        connect(r, &QRadioButton::clicked, this, &TFormPropsPelda::rbfondoClick);
    connect(btnFondo, &QPushButton::clicked, this, &TFormPropsPelda::btnFondoClick);
    // The colour chooser opens only while the colour option is selected, whatever the sample does
    // with clicks when disabled.
    ColorFondo->alPulsar = [this] {
        if (rbcolor->isChecked()) ElegirColorMuestra(ColorFondo);
    };
    connect(btnEstiloPelda, &QPushButton::clicked, this, &TFormPropsPelda::btnEstiloPeldaClick);
    g->addWidget(fondo, 1, 1);
    // Row 2 is empty and takes the spare height, which keeps the blocks at the top.
    g->setRowStretch(2, 1);
}

// Fills the "Pregunta" tab: colours and default text style, the import styles, the options for new
// components and two commands on the whole questionnaire.
void TFormPropsPelda::CrearPregunta()
{
    auto* v = new QVBoxLayout(TabPreg1);
    auto* colores = new QWidget(TabPreg1);
    auto* fc = new QGridLayout(colores);
    ShapePreguntaActiva = new TMuestraColor(colores);
    ShapePreguntaActiva->setObjectName(QStringLiteral("ShapePreguntaActiva"));
    ShapePreguntaInactiva = new TMuestraColor(colores);
    ShapePreguntaInactiva->setObjectName(QStringLiteral("ShapePreguntaInactiva"));
    fc->addWidget(Etiqueta(colores, "Color de pregunta activa"), 0, 0);
    fc->addWidget(ShapePreguntaActiva, 0, 1);
    fc->addWidget(Etiqueta(colores, "Color de pregunta inactiva"), 1, 0);
    fc->addWidget(ShapePreguntaInactiva, 1, 1);
    // Each lambda captures its own m by value, so it still points to the right sample after the
    // loop has ended.
    for (TMuestraColor* m : {ShapePreguntaActiva, ShapePreguntaInactiva}) m->alPulsar = [this, m] { ElegirColorMuestra(m); };
    chTransColorFondo = Check(colores, "chTransColorFondo", "Transparencia de pregunta activa/inactiva ");
    fc->addWidget(chTransColorFondo, 2, 0, 1, 2);
    fc->addWidget(Etiqueta(colores, "Porcentaje de pantalla de la pregunta en vertical"), 3, 0);
    // A percentage, held between 0 and 100 by the spin box itself.
    SpinPreg = Spin(colores, "SpinPreg", 0, 100);
    fc->addWidget(SpinPreg, 3, 1);
    fc->addWidget(Etiqueta(colores, "Estilo por defecto de los textos"), 4, 0);
    fc->addWidget(FilaEstilo(colores, EditEstiloTexto, BtnEstiloTexto, "EditEstiloTexto", "BtnEstiloTexto"), 4, 1);
    v->addWidget(colores);

    GroupEstilosImportar = Grupo(TabPreg1, "GroupEstilosImportar", "Estilos de importación CSV e IA");
    auto* fi = new QFormLayout(GroupEstilosImportar);
    fi->addRow(Etiqueta(GroupEstilosImportar, "Estilo textos entrevistado"),
               FilaEstilo(GroupEstilosImportar, EditEstiloTextodo, BtnEstiloTextodo, "EditEstiloTextodo", "BtnEstiloTextodo"));
    fi->addRow(Etiqueta(GroupEstilosImportar, "Estilo textos entrevistador"),
               FilaEstilo(GroupEstilosImportar, EditEstiloTextodor, BtnEstiloTextodor, "EditEstiloTextodor", "BtnEstiloTextodor"));
    // The group keeps its place in the layout but takes no room until it is made visible.
    GroupEstilosImportar->hide();
    v->addWidget(GroupEstilosImportar);

    auto* ins = Grupo(TabPreg1, "GroupInsertar", "Opciones al crear nuevos componentes (insertar)");
    auto* gi = new QGridLayout(ins);
    gi->addWidget(Etiqueta(ins, "Separación entre componentes"), 0, 0);
    eseparacion = Edit(ins, "eseparacion");
    gi->addWidget(eseparacion, 0, 1);
    gi->addWidget(new QLabel(QStringLiteral("%"), ins), 0, 2);
    chAjustarAlto = Check(ins, "chAjustarAlto", "Auto-ajustar alto de los componentes");
    gi->addWidget(chAjustarAlto, 1, 0, 1, 3);
    v->addWidget(ins);

    BtnAutoajustar = Boton(TabPreg1, "BtnAutoajustar", "Auto-posicionar / Auto-ajustar componentes");
    btnOrdenarArbol = Boton(TabPreg1, "btnOrdenarArbol", "Ordenar árbol en función de la posición en pantalla");
    v->addWidget(BtnAutoajustar);
    v->addWidget(btnOrdenarArbol);
    v->addStretch(1);
    // Runs the automatic placing when its hook is set, and otherwise reports the command as
    // pending under the button's own caption.
    connect(BtnAutoajustar, &QPushButton::clicked, this, [this] {
        if (AutoPosicionar)
            AutoPosicionar(this);
        else
            Pendiente(BtnAutoajustar->text());
    });
    connect(btnOrdenarArbol, &QPushButton::clicked, this, &TFormPropsPelda::btnOrdenarArbolClick);
    // One handler serves the three style rows and tells them apart by the button it receives. The
    // buttons were assigned by the FilaEstilo calls above, so this loop has to stay below them.
    for (QPushButton* b : {BtnEstiloTexto, BtnEstiloTextodo, BtnEstiloTextodor})
        connect(b, &QPushButton::clicked, this, [this, b] { BtnEstiloTextoClick(b); });
}

// Fills the "Campo" tab: field colours and styles at the top, five groups of method options in the
// middle, and field type and positions at the bottom.
void TFormPropsPelda::CrearCampo()
{
    auto* g = new QGridLayout(TabPreg3);
    auto* arriba = new QWidget(TabPreg3);
    auto* fa = new QGridLayout(arriba);
    ShapeCampoActivo = new TMuestraColor(arriba);
    ShapeCampoActivo->setObjectName(QStringLiteral("ShapeCampoActivo"));
    // No condition here, unlike ColorFondo: a click on this sample always offers the colour
    // chooser.
    ShapeCampoActivo->alPulsar = [this] { ElegirColorMuestra(ShapeCampoActivo); };
    fa->addWidget(Etiqueta(arriba, "Color de campo activo"), 0, 0);
    fa->addWidget(ShapeCampoActivo, 0, 1);
    chTransColorCampo = Check(arriba, "chTransColorCampo", "Transparencia de campo activo/inactivo ");
    fa->addWidget(chTransColorCampo, 1, 0, 1, 2);
    fa->addWidget(Etiqueta(arriba, "Estilo por defecto"), 2, 0);
    fa->addWidget(FilaEstilo(arriba, EditEstiloCampo, btnEstilos, "EditEstiloCampo", "btnEstilos"), 2, 1);
    fa->addWidget(Etiqueta(arriba, "Tamaño radios/checks (inactivo si definido estilo)"), 3, 0);
    cbtamradiocheck = Combo(arriba, "cbtamradiocheck", Nombres({"Por defecto", "Pequeño", "Mediano", "Grande"}));
    fa->addWidget(cbtamradiocheck, 3, 1);
    ChkImprescindibleCampo = Check(arriba, "ChkImprescindibleCampo", "Imprescindible");
    fa->addWidget(ChkImprescindibleCampo, 4, 0);
    g->addWidget(arriba, 0, 0);

    auto* resp = Grupo(TabPreg3, "GroupEstilosRespuesta", "Estilos respuesta (radios, checks, botones, sliders)");
    auto* fr = new QFormLayout(resp);
    // Each call creates the edit and its button, and stores both in the members passed by
    // reference.
    fr->addRow(Etiqueta(resp, "Categoría:"), FilaEstilo(resp, editestiloradio, btnEstiloradio, "editestiloradio", "btnEstiloradio"));
    fr->addRow(Etiqueta(resp, "Múltiple:"), FilaEstilo(resp, editestilocheck, btnEstiloCheck, "editestilocheck", "btnEstiloCheck"));
    fr->addRow(Etiqueta(resp, "Botones:"), FilaEstilo(resp, editestiloboton, btnestilobot, "editestiloboton", "btnestilobot"));
    fr->addRow(Etiqueta(resp, "Sliders:"), FilaEstilo(resp, editestiloslider, btnestiloslider, "editestiloslider", "btnestiloslider"));
    g->addWidget(resp, 0, 1);
    connect(btnEstilos, &QPushButton::clicked, this, &TFormPropsPelda::btnEstilosClick);
    // The four answer styles share a handler that receives the pressed button.
    for (QPushButton* b : {btnEstiloradio, btnEstiloCheck, btnestilobot, btnestiloslider})
        connect(b, &QPushButton::clicked, this, [this, b] { btnEstiloradioClick(b); });

    // One row per question type: the object names of its controls and the caption of its group.
    // Keeping them in a table lets a single loop build the five groups alike.
    struct TDefGrupo {
        const char *sGrupo, *sCaption, *sMet, *sHV, *sLabel, *sExtra, *sOsc, *sBot;
    };
    // The row number is also the index into metodos, so the order of the rows decides which
    // controls each entry holds. Object names are case-sensitive, so "ChKBotonesNumMet" has to be
    // looked up with exactly this spelling.
    const TDefGrupo defs[5] = {
        {"GroupCat", "Categoría/nominal", "ComboCatMet", "CombocatHV", "LabelcatHV", "ChkTextoExtraCat", "ChkOscurecerCat", "ChkBotonescat"},
        {"GroupMul", "Múltiple", "ComboMulMet", "ComboMulHV", "LabelMulHV", "ChkTextoExtraMul", "ChkOscurecerMul", "ChkBotonesMul"},
        {"GroupNumMet", "Numérica métrica", "ComboNumMetMet", "ComboNumMetHV", "LabelNumMetHV", "ChkTextoExtraNumMet", "ChkOscurecerNumMet", "ChKBotonesNumMet"},
        {"GroupNumOrd", "Numérica ordinal", "ComboNumOrdMet", "ComboNumOrdHV", "LabelNumOrdHV", "ChkTextoExtraNumOrd", "ChkOscurecerNumOrd", "ChkBotonesNumOrd"},
        {"GroupAlf", "Alfanumérica", "ComboAlfMet", "ComboAlfHV", "LabelAlfHV", "ChkTextoExtraAlf", "ChkOscurecerAlf", "ChkBotonesAlf"},
    };
    auto* tipos = new QWidget(TabPreg3);
    auto* gt = new QGridLayout(tipos);
    for (int t = 0; t < 5; ++t) {
        // A reference, so the pointers created below are stored in the member array and not in a
        // copy.
        TControlesMetodo& m = metodos[t];
        m.grupo = Grupo(tipos, defs[t].sGrupo, defs[t].sCaption);
        auto* fm = new QGridLayout(m.grupo);
        fm->addWidget(Etiqueta(m.grupo, "Método"), 0, 0);
        // Created without items, unlike the orientation combo box below, which gets its two fixed
        // choices at once.
        m.metodo = Combo(m.grupo, defs[t].sMet);
        fm->addWidget(m.metodo, 0, 1);
        m.labelHV = new QLabel(Tr("Visualización"), m.grupo);
        m.labelHV->setObjectName(QLatin1String(defs[t].sLabel));
        m.hv = Combo(m.grupo, defs[t].sHV, Nombres({"Vertical", "Horizontal"}));
        fm->addWidget(m.labelHV, 1, 0);
        fm->addWidget(m.hv, 1, 1);
        m.textoExtra = Check(m.grupo, defs[t].sExtra, "Ver texto extra");
        m.oscurecer = Check(m.grupo, defs[t].sOsc, "No alternar colores");
        m.botones = Check(m.grupo, defs[t].sBot, "Mostrar botones");
        // Created for each type but neither placed in the grid nor shown; hiding it keeps it from
        // being drawn over the corner of the group.
        m.botones->hide();
        fm->addWidget(m.textoExtra, 2, 0, 1, 2);
        fm->addWidget(m.oscurecer, 3, 0, 1, 2);
        // Three groups per row: index 2 goes to row 0, column 2, and index 4 to row 1, column 1.
        gt->addWidget(m.grupo, t / 3, t % 3);
    }
    g->addWidget(tipos, 1, 0, 1, 2);

    auto* tc = Grupo(TabPreg3, "GroupTipoCampo", "Tipo de campo");
    auto* ftc = new QFormLayout(tc);
    ComboCamp1 = Combo(tc, "ComboCamp1");
    ComboCamp3 = Combo(tc, "ComboCamp3");
    ftc->addRow(Etiqueta(tc, "Abierta/Cerrada"), ComboCamp1);
    ftc->addRow(Etiqueta(tc, "Cerrada en semiabiertas"), ComboCamp3);
    g->addWidget(tc, 2, 0);
    // Builds a group of four position and length fields. The edits are passed as references to
    // pointers, so the members themselves are set; the four names must follow the same order: X,
    // Y, length X, length Y.
    auto posiciones = [&](const char* sGrupo, const char* sCaption, QLineEdit*& x, QLineEdit*& y, QLineEdit*& lx,
                          QLineEdit*& ly, const char* nx, const char* ny, const char* nlx, const char* nly) {
        auto* gp = Grupo(TabPreg3, sGrupo, sCaption);
        auto* fp = new QGridLayout(gp);
        x = Edit(gp, nx);
        y = Edit(gp, ny);
        lx = Edit(gp, nlx);
        ly = Edit(gp, nly);
        fp->addWidget(Etiqueta(gp, "Posición X"), 0, 0);
        fp->addWidget(x, 0, 1);
        fp->addWidget(Etiqueta(gp, "Posición Y"), 0, 2);
        fp->addWidget(y, 0, 3);
        fp->addWidget(Etiqueta(gp, "Longitud X"), 1, 0);
        fp->addWidget(lx, 1, 1);
        fp->addWidget(Etiqueta(gp, "Longitud Y"), 1, 2);
        fp->addWidget(ly, 1, 3);
        return gp;
    };
    auto* pos = new QWidget(TabPreg3);
    auto* vp = new QVBoxLayout(pos);
    // The outer margins are removed so the two groups line up with the field type group beside
    // them.
    vp->setContentsMargins(0, 0, 0, 0);
    vp->addWidget(posiciones("GroupPosVar1", "Posición variables cerradas/abiertas", EdtPosXVar1, EdtPosYVar1, EdtLongXVar1,
                             EdtLongYVar1, "EdtPosXVar1", "EdtPosYVar1", "EdtLongXVar1", "EdtLongYVar1"));
    vp->addWidget(posiciones("GroupPosVar2", "Posición variables abiertas en las semiabiertas", EdtPosXVar2, EdtPosYVar2,
                             EdtLongXVar2, EdtLongYVar2, "EdtPosXVar2", "EdtPosYVar2", "EdtLongXVar2", "EdtLongYVar2"));
    g->addWidget(pos, 2, 1);
}

// Fills the "Tablas de items" tab. The left block lists the settings of five table types in one
// grid, written row by row with three local helpers; mobile options, display and percentages stand
// to its right, and the style grid runs below.
void TFormPropsPelda::CrearTablas()
{
    auto* g = new QGridLayout(TabItems);
    auto* tipos = Grupo(TabItems, "GroupTiposTablas", "Tipos de tablas de items");
    auto* gt = new QGridLayout(tipos);
    // The grid row being filled. The helpers capture it by reference, so each one sees the value
    // the calls before it have left.
    int f = 0;
    // Writes a bold heading across the four columns and moves on to the next row by itself.
    auto fila = [&](const char* sTitulo) {
        auto* l = Etiqueta(tipos, sTitulo);
        QFont fn = l->font();
        fn.setBold(true);
        l->setFont(fn);
        gt->addWidget(l, f++, 0, 1, 4);
    };
    // Puts a label in column c and its control in c + 1, and does not advance the row, so two
    // pairs can share one: c is 0 for the left pair and 2 for the right.
    auto par = [&](int c, const char* sCaption, QWidget* w) {
        gt->addWidget(Etiqueta(tipos, sCaption), f, c);
        gt->addWidget(w, f, c + 1);
    };
    // A code field of up to seven characters, turned to upper case while typing with the cursor
    // kept in place, as EditCodEst does.
    auto codigo = [&](const char* s) {
        QLineEdit* e = Edit(tipos, s, 7);
        connect(e, &QLineEdit::textEdited, e, [e](const QString& t) {
            const int n = e->cursorPosition();
            e->setText(t.toUpper());
            e->setCursorPosition(n);
        });
        return e;
    };
    // Here f goes from 0 to 1; both pairs below land in row 1, the increment leads to row 2 for
    // the intro value, and the next heading starts at row 3. A forgotten increment would put
    // controls on top of each other.
    fila("Tipo normal");
    ComboTipoTINormal = Combo(tipos, "ComboTipoTINormal");
    CmbMetodoTINormal = Combo(tipos, "CmbMetodoTINormal");
    par(0, "Tipo campos", ComboTipoTINormal);
    par(2, "Método", CmbMetodoTINormal);
    ++f;
    EdtValIntroTINormal = Edit(tipos, "EdtValIntroTINormal");
    par(0, "Valor de intro", EdtValIntroTINormal);
    ++f;
    fila("Tipo valoración");
    ComboTipoTIValoracion = Combo(tipos, "ComboTipoTIValoracion");
    CmbMetodoTIValoracion = Combo(tipos, "CmbMetodoTIValoracion");
    par(0, "Tipo campos", ComboTipoTIValoracion);
    par(2, "Método", CmbMetodoTIValoracion);
    ++f;
    EdtnsTIValoracion = codigo("EdtnsTIValoracion");
    EdtncTIValoracion = codigo("EdtncTIValoracion");
    par(0, "No sabe", EdtnsTIValoracion);
    par(2, "No contesta", EdtncTIValoracion);
    ++f;
    EdtValIntroTIValoracion = Edit(tipos, "EdtValIntroTIValoracion");
    par(0, "Valor de intro", EdtValIntroTIValoracion);
    ++f;
    fila("Tipo texto");
    ComboTipoTITexto = Combo(tipos, "ComboTipoTITexto");
    par(0, "Tipo campos", ComboTipoTITexto);
    // Takes the place of a right-hand pair in the row of ComboTipoTITexto. Panel17 is inside it,
    // so hiding this panel hides the line count as well.
    panmulti = new QWidget(tipos);
    panmulti->setObjectName(QStringLiteral("panmulti"));
    auto* hm = new QHBoxLayout(panmulti);
    hm->setContentsMargins(0, 0, 0, 0);
    Chkmulti = Check(panmulti, "Chkmulti", "Multilinea");
    hm->addWidget(Chkmulti);
    Panel17 = new QWidget(panmulti);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    auto* h17 = new QHBoxLayout(Panel17);
    h17->setContentsMargins(0, 0, 0, 0);
    h17->addWidget(Etiqueta(Panel17, "Nº Lineas"));
    // Multi-line text means at least two lines, so the range starts at 2.
    Spinmulti = Spin(Panel17, "Spinmulti", 2, 10);
    h17->addWidget(Spinmulti);
    hm->addWidget(Panel17);
    // Starts hidden because Chkmulti starts unchecked; ChkmultiClick brings it back.
    Panel17->hide();
    gt->addWidget(panmulti, f, 2, 1, 2);
    ++f;
    EdtnsTITexto = codigo("EdtnsTITexto");
    EdtncTITexto = codigo("EdtncTITexto");
    par(0, "No sabe", EdtnsTITexto);
    par(2, "No contesta", EdtncTITexto);
    ++f;
    EdtValIntroTITexto = Edit(tipos, "EdtValIntroTITexto");
    par(0, "Valor de intro", EdtValIntroTITexto);
    ++f;
    fila("Tipo reparto");
    EdtnsTIReparto = codigo("EdtnsTIReparto");
    EdtncTIReparto = codigo("EdtncTIReparto");
    par(0, "No sabe", EdtnsTIReparto);
    par(2, "No contesta", EdtncTIReparto);
    ++f;
    EdtValIntroTIReparto = Edit(tipos, "EdtValIntroTIReparto");
    par(0, "Valor de intro", EdtValIntroTIReparto);
    ++f;
    fila("Tipo ranking");
    EdtnsTIRanking = codigo("EdtnsTIRanking");
    EdtncTIRanking = codigo("EdtncTIRanking");
    par(0, "No sabe", EdtnsTIRanking);
    par(2, "No contesta", EdtncTIRanking);
    ++f;
    EdtValIntroTIRanking = Edit(tipos, "EdtValIntroTIRanking");
    par(0, "Valor de intro", EdtValIntroTIRanking);
    // Spans three rows, the height of the three groups placed in column 1.
    g->addWidget(tipos, 0, 0, 3, 1);
    // The type combo box is still empty, so its index is -1 and the method list for a single
    // answer is loaded.
    LlenarMetodosNormal();
    // Unlike clicked, this signal also follows changes made by code, so filling or setting the
    // type later refreshes the methods too.
    connect(ComboTipoTINormal, &QComboBox::currentIndexChanged, this, &TFormPropsPelda::ComboTipoTINormalChange);
    connect(ComboTipoTITexto, &QComboBox::currentIndexChanged, this, &TFormPropsPelda::ComboTipoTITextoChange);
    // Sent only for user clicks; after a setChecked from code, ChkmultiClick must be called to
    // show or hide the line count.
    connect(Chkmulti, &QCheckBox::clicked, this, &TFormPropsPelda::ChkmultiClick);

    auto* movil = Grupo(TabItems, "GroupMovil", "Opciones dispositivos móviles en modo RWD");
    auto* vm = new QVBoxLayout(movil);
    ChkPlegado = Check(movil, "ChkPlegado", "Plegado/desplegado de filas");
    ChkHorizontalidad = Check(movil, "ChkHorizontalidad", "Mantener horizontalidad en los códigos");
    ChkRadBotones = Check(movil, "ChkRadBotones", "Radios/Checks como botones");
    // Stays in the layout loop below, yet a hidden control leaves no gap there.
    ChkRadBotones->hide();
    chksepararpreguntas = Check(movil, "chksepararpreguntas", "Separar preguntas en modo desktop");
    ChkImprescindibleTabla = Check(movil, "ChkImprescindibleTabla", "Imprescindible");
    // The casts give the list one element type, as the pointers are of different classes.
    for (QWidget* w : {static_cast<QWidget*>(ChkPlegado), static_cast<QWidget*>(ChkHorizontalidad),
                       static_cast<QWidget*>(ChkRadBotones), static_cast<QWidget*>(chksepararpreguntas),
                       static_cast<QWidget*>(ChkImprescindibleTabla)})
        vm->addWidget(w);
    g->addWidget(movil, 0, 1);

    auto* vis = Grupo(TabItems, "GroupVisualizacion", "Visualización");
    auto* gv = new QGridLayout(vis);
    gv->addWidget(Etiqueta(vis, "Interlineado"), 0, 0);
    EdtInterlineado = Spin(vis, "EdtInterlineado", 0, 100);
    gv->addWidget(EdtInterlineado, 0, 1);
    gv->addWidget(Etiqueta(vis, "Color"), 0, 2);
    ColorInterlineado = new TMuestraColor(vis);
    ColorInterlineado->setObjectName(QStringLiteral("ColorInterlineado"));
    ColorInterlineado->alPulsar = [this] { ElegirColorMuestra(ColorInterlineado); };
    gv->addWidget(ColorInterlineado, 0, 3);
    ChkOscurecerInterlin = Check(vis, "ChkOscurecerInterlin", "No alternar colores");
    ChkScroll = Check(vis, "ChkScroll", "Scroll");
    gv->addWidget(ChkOscurecerInterlin, 1, 0, 1, 2);
    gv->addWidget(ChkScroll, 1, 2, 1, 2);
    gv->addWidget(Etiqueta(vis, "Guardado datos alfanuméricos"), 2, 0, 1, 2);
    // The order gives the meaning of each index: 0 leaves the text alone, 1 is upper case, 2 is
    // lower case.
    ComboMayusculas = Combo(vis, "ComboMayusculas", Nombres({"No modificar", "Mayúsculas", "Minúsculas"}));
    gv->addWidget(ComboMayusculas, 2, 2, 1, 2);
    g->addWidget(vis, 1, 1);

    auto* por = Grupo(TabItems, "GroupPorcentajes", "% de ocupación en la tabla");
    auto* gp = new QGridLayout(por);
    spPorcenTxtPreg = Edit(por, "spPorcenTxtPreg");
    SpPorcenTxtPie = Edit(por, "SpPorcenTxtPie");
    spPorcen = Edit(por, "spPorcen");
    spPorcenDerecha = Edit(por, "spPorcenDerecha");
    SpinAnchoTab = Edit(por, "SpinAnchoTab");
    gp->addWidget(Etiqueta(por, "Encabezado"), 0, 0);
    gp->addWidget(spPorcenTxtPreg, 0, 1);
    gp->addWidget(Etiqueta(por, "Pie"), 0, 2);
    gp->addWidget(SpPorcenTxtPie, 0, 3);
    gp->addWidget(Etiqueta(por, "Filas"), 1, 0);
    gp->addWidget(spPorcen, 1, 1);
    gp->addWidget(Etiqueta(por, "Filas dcha."), 1, 2);
    gp->addWidget(spPorcenDerecha, 1, 3);
    gp->addWidget(Etiqueta(por, "% ancho de la tabla"), 2, 0, 1, 2);
    gp->addWidget(SpinAnchoTab, 2, 2);
    g->addWidget(por, 2, 1);

    auto* est = Grupo(TabItems, "GroupEstilosTabla", "Estilos");
    auto* ve = new QVBoxLayout(est);
    gridEstilTab = new TAdvStringGrid(est);
    gridEstilTab->setObjectName(QStringLiteral("gridEstilTab"));
    // With one fixed row and one fixed column, six rows of two ordinary cells remain.
    gridEstilTab->SetColCount(3);
    gridEstilTab->SetRowCount(7);
    gridEstilTab->SetFixedRows(1);
    gridEstilTab->SetFixedCols(1);
    gridEstilTab->SetColWidths(0, 30);
    gridEstilTab->SetColWidths(1, 130);
    gridEstilTab->SetColWidths(2, 160);
    // Keeps the rows in view when the groups above compete for the height of the tab.
    gridEstilTab->setMinimumHeight(190);
    ve->addWidget(gridEstilTab);
    // Styles in this grid are handled by double click rather than by a button beside each one.
    connect(gridEstilTab, &TAdvStringGrid::DobleClic, this, &TFormPropsPelda::gridEstilTabDblClick);
    g->addWidget(est, 3, 0, 1, 2);
}

// Builds the styles tab and the simple pages that hold one control each, and leaves the CSS page
// with an empty layout for the browser.
void TFormPropsPelda::CrearResto()
{
    CrearEstilos();

    // Made even when no browser will be created. The zero margins let the editor reach the edges
    // of the page.
    auto* vc = new QVBoxLayout(TabSheet6);
    vc->setContentsMargins(0, 0, 0, 0);

    auto* vx = new QVBoxLayout(externos);
    memoexternos = new QPlainTextEdit(externos);
    memoexternos->setObjectName(QStringLiteral("memoexternos"));
    vx->addWidget(memoexternos);

    auto* vf = new QVBoxLayout(TabSheet7);
    GridFijas = new TAdvStringGrid(TabSheet7);
    GridFijas->setObjectName(QStringLiteral("GridFijas"));
    vf->addWidget(GridFijas);

    auto* vpr = new QVBoxLayout(Prohibidas);
    MemoProhibidas = new QPlainTextEdit(Prohibidas);
    MemoProhibidas->setObjectName(QStringLiteral("MemoProhibidas"));
    vpr->addWidget(MemoProhibidas);
}

// Loads the study ahead of the showing and marks it as done; it does not open the window. Values
// changed by code after this call survive the next showEvent, which would otherwise load the study
// over them.
void TFormPropsPelda::Mostrar()
{
    CargarDesdeEstudio();
    fCargado = true;
}

void TFormPropsPelda::showEvent(QShowEvent* e)
{
    // After Mostrar the flag is true and the load is skipped. Clearing it next means that a later
    // show without Mostrar loads the study again, so old edits are not carried over.
    if (!fCargado) CargarDesdeEstudio();
    fCargado = false;
    QDialog::showEvent(e);
}

// Leaves b as the one pressed button. It also works when called from code, because setChecked does
// not send clicked and so cannot lead back here. The exclusive group refuses to release its
// checked button directly, but checking b releases it.
void TFormPropsPelda::PulsarVisualizacion(QPushButton* b)
{
    for (QPushButton* x : {btnestandard, btnMobile, btnRwd}) x->setChecked(x == b);
}

// Index 3 is "Personalizada"; the fixed resolutions need no typed size.
void TFormPropsPelda::cbResChange() { PanelResolucion->setVisible(cbRes->currentIndex() == 3); }

// Enables only the control that belongs to the selected background: the image properties, the
// colour sample or the style button.
void TFormPropsPelda::rbfondoClick()
{
    btnFondo->setEnabled(rbfondo->isChecked());
    ColorFondo->setEnabled(rbcolor->isChecked());
    btnEstiloPelda->setEnabled(rbclasefondo->isChecked());
}

// Refills the methods for the selected type. Index 1 is the multiple-answer type with two methods;
// any other index, including -1 for an empty combo box, gets the four single-answer ones.
void TFormPropsPelda::LlenarMetodosNormal()
{
    const bool fMul = ComboTipoTINormal->currentIndex() == 1;
    // Without clearing, the items would pile up at each change of type. The old selection is lost
    // and the first method becomes current, so code that restores both values must set the type
    // first and the method afterwards.
    CmbMetodoTINormal->clear();
    // The same index can mean different methods: 0 is check buttons here and radio buttons in the
    // other list, and 2 and 3 exist only for single answers.
    if (fMul)
        CmbMetodoTINormal->addItems(Nombres({"Botones de check (Horiz.)", "Botones"}));
    else
        CmbMetodoTINormal->addItems(Nombres({"Botones de radio", "Botones", "Lista desplegable", "Slider"}));
}

void TFormPropsPelda::ComboTipoTINormalChange() { LlenarMetodosNormal(); }

// Compares with the translated word, so the items must have been filled through the same
// translation. An empty combo box matches nothing and hides the panel.
void TFormPropsPelda::ComboTipoTITextoChange()
{
    // "Alfanumérica" shows the multi-line options; "Fecha" and "Hora" hide them.
    panmulti->setVisible(ComboTipoTITexto->currentText() == Tr("Alfanumérica"));
}

// The number of lines matters only for multi-line text.
void TFormPropsPelda::ChkmultiClick() { Panel17->setVisible(Chkmulti->isChecked()); }

// Lets the user change the colour of a sample. The hook, when set, replaces the Qt dialog and
// reports through its result whether a colour was chosen; on cancel the sample keeps its colour.
void TFormPropsPelda::ElegirColorMuestra(TMuestraColor* m)
{
    TColor c = m->Color();
    bool fOK;
    if (SelectorColor) {
        fOK = SelectorColor(c);
    } else {
        // TColor holds red in the lowest byte, then green, then blue, so the parts are taken out
        // one by one for QColor. An invalid QColor is how the dialog reports a cancel.
        const QColor q = QColorDialog::getColor(QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF), this);
        fOK = q.isValid();
        // Packs the parts in the same order: red 255, green 128 and blue 0 give 255 + 128 * 256 =
        // 33023.
        if (fOK) c = TColor(q.red() | (q.green() << 8) | (q.blue() << 16));
    }
    if (fOK) m->SetColor(c);
}

// Sends a script to the CSS editor. Sumidero, when set, receives it first together with the
// control's name, and the browser runs it if there is one. The two are independent, so scripts can
// be followed even without a browser, and with neither the call does nothing.
void TFormPropsPelda::EnviarCSS(const QString& sScript)
{
    if (Sumidero) Sumidero(QStringLiteral("editorcss"), sScript);
    if (editorcss) editorcss->EjecutaJS(sScript);
}
