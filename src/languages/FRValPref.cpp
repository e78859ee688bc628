/*
 * Builds the system options dialog, fills its controls from the configuration document and writes
 * them back when the user accepts. The constructor only creates and connects the pages; the data
 * arrives at the first show, when showEvent calls FormShow, which fills the drop-downs, reads the
 * options into leidas and hands them to CargarOpciones. On OK, btnAceptarClick closes open cell
 * editors, runs ComprobarOpciones, collects the controls with LeerControles and writes the result,
 * in that order, because the checks may rewrite the CSS boxes. The list ilEstilo is the working
 * copy of the styles, shared by the styles grid and the style pickers. The other dialogs are
 * opened by name with a map that carries values both in and out.
 */
#include "languages/FRValPref.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "common_ui/ControlesDialogo.h"
#include "common_ui/EstiloDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Nombres.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The help topic shared by the help button, F1 and the help button of the styles page.
constexpr int nTemaAyuda = 10161;

// With nMax at 0 the box keeps Qt's own length limit. The name is read as Latin-1, so it must stay
// within that set.
QLineEdit* Edit(const char* sNombre, QWidget* parent, int nMax = 0)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(sNombre));
    if (nMax > 0) e->setMaxLength(nMax);
    return e;
}

// The pattern also accepts an empty box, so readers must expect empty text, and a minus sign
// cannot be typed. The validator restrains typing; text put in by code is not rejected. It belongs
// to the box and is deleted with it.
QLineEdit* EditDigitos(const char* sNombre, QWidget* parent)
{
    QLineEdit* e = Edit(sNombre, parent);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
    return e;
}

// Upper case, at most 7 characters.
QLineEdit* EditMayusculas(const char* sNombre, QWidget* parent)
{
    QLineEdit* e = Edit(sNombre, parent, 7);
    // The signal textEdited comes from the user's edits and not from setText, so rewriting the
    // text in this handler does not call it again. Text loaded by code therefore keeps its case
    // until the user edits it.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& s) {
        // The position is saved because setText moves the cursor to the end, which would break
        // typing in the middle of the text.
        const int n = e->cursorPosition();
        e->setText(s.toUpper());
        e->setCursorPosition(n);
    });
    return e;
}

QCheckBox* Chk(const char* sNombre, const QString& sCaption, QWidget* parent)
{
    auto* c = new QCheckBox(sCaption, parent);
    c->setObjectName(QLatin1String(sNombre));
    return c;
}

// The range also limits later setValue calls: with a range of 1 to 80, setting 0 leaves 1 in the
// box. CargarOpciones relies on this when a stored text is empty.
QSpinBox* Spin(const char* sNombre, int nMin, int nMax, QWidget* parent)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(sNombre));
    s->setRange(nMin, nMax);
    return s;
}

QComboBox* Combo(const char* sNombre, const QStringList& items, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(sNombre));
    c->addItems(items);
    return c;
}

QPushButton* Boton(const char* sNombre, const QString& sCaption, QWidget* parent)
{
    auto* b = new QPushButton(sCaption, parent);
    b->setObjectName(QLatin1String(sNombre));
    return b;
}

QPushButton* Puntos(const char* sNombre, QWidget* parent)
{
    QPushButton* b = Boton(sNombre, QStringLiteral("..."), parent);
    b->setFixedWidth(30);
    return b;
}

// A swatch is a button that holds its colour in a property, written by PonColorMuestra and read by
// ColorMuestra. It starts white so that the property exists before any option is loaded.
QPushButton* Muestra(const char* sNombre, QWidget* parent)
{
    QPushButton* b = Boton(sNombre, QString(), parent);
    b->setFixedSize(40, 20);
    TFormValPref::PonColorMuestra(b, 0xFFFFFF);
    return b;
}

QLabel* Etiqueta(const QString& s, QWidget* parent)
{
    auto* l = new QLabel(s, parent);
    return l;
}

QGroupBox* Grupo(const char* sNombre, const QString& sCaption, QWidget* parent)
{
    auto* g = new QGroupBox(sCaption, parent);
    g->setObjectName(QLatin1String(sNombre));
    return g;
}

// A read-only style box with its "..." picker.
QWidget* CajaEstilo(QLineEdit*& caja, QPushButton*& boton, const char* sCaja, const char* sBoton, QWidget* parent)
{
    // The box and its button go out through the reference parameters into the dialog's members,
    // while the returned widget only groups them for the layout. As the box is read-only, its text
    // changes through code: on loading and from ElegirEstilo.
    auto* w = new QWidget(parent);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    caja = Edit(sCaja, w);
    caja->setReadOnly(true);
    boton = Puntos(sBoton, w);
    h->addWidget(caja);
    h->addWidget(boton);
    return w;
}

// Goes from type number to name; DameTipoVarNom is used for the way back, from name to number.
QString NombreTipo(int nTipo)
{
    QString s;
    DameNombreTipoVar(nTipo, s);
    return s;
}

// Both ends are included, so the index in the list is the type minus nDesde: for 5 to 7, index 0
// is type 5 and index 2 is type 7. The stored options keep these indexes, not the type numbers.
QStringList NombresTipos(int nDesde, int nHasta)
{
    QStringList l;
    for (int t = nDesde; t <= nHasta; ++t) l << NombreTipo(t);
    return l;
}

// Indexed by field type minus 1 and used to build object names: type 2 gives "Mul", hence
// "GrupoMul", "ComboMulMet" and "ChkMulExtra".
const char* const kPrefijosControl[5] = {"Cat", "Mul", "NumMet", "NumOrd", "Alf"};
// Runs parallel to kPrefijosControl. The text here is untranslated and goes through Tr where the
// group box is made.
const char* const kGruposMetodo[5] = {"Categoría/nominal", "Múltiple", "Numérica métrica", "Numérica ordinal",
                                      "Alfanumérica"};
// These are the values stored in sEstilo, in the order of the buttons btnestandard, btnMobile and
// btnRwd. Loading and saving both match by position, so the two orders must change together.
const char* const kVisualizaciones[3] = {"ESTANDAR", "MOBILE", "RWD"};
// Entry r - 1 labels row r of gridEstilTab. The same order is used by aEstilosTabla and by the
// warnings in ComprobarOpciones.
const char* const kComponentesTabla[6] = {"Encabezado", "Pie", "Columnas", "Filas", "Variable", "Título Subtablas"};

// The same folder, whatever spelling of the path names it.
bool MismaCarpeta(const QString& a, const QString& b)
{
    // The canonical path resolves links and ".." but comes back empty for a path that does not
    // exist. In that case the comparison falls back to the cleaned text of both paths.
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

// Copies a file over the target through a temporary file and a rename, so a
// failed copy keeps the old target.
bool CopiarSeguro(const QString& sOrigen, const QString& sDestino)
{
    // Copies in blocks of 65536 bytes, so a large file is not held whole in memory. Each early
    // return leaves the target as it was, because the temporary file replaces it only in commit.
    QFile in(sOrigen);
    if (!in.open(QIODevice::ReadOnly)) return false;
    QSaveFile out(sDestino);
    if (!out.open(QIODevice::WriteOnly)) return false;
    while (!in.atEnd()) {
        const QByteArray b = in.read(1 << 16);
        // An empty block can mean the end or a read error, so the error state decides. Without
        // this test a half-read file could be committed as if it were complete.
        if (b.isEmpty() && in.error() != QFileDevice::NoError) {
            out.cancelWriting();
            return false;
        }
        // A short write, for instance on a full disk, abandons the copy.
        if (out.write(b) != b.size()) {
            out.cancelWriting();
            return false;
        }
    }
    // The rename happens here, so its result is the result of the whole copy.
    return out.commit();
}

// The name is appended directly, so the program folder must already end in a separator.
QString CarpetaTemplates() { return gComun.sCarpetaPrograma + QStringLiteral("templates"); }

}   // namespace

// ---- construction

TFormValPref::TFormValPref(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormValPref"));
    setWindowTitle(Tr("Opciones de sistema"));
    PonerFondoDialogo(this);
    resize(900, 690);

    auto* v = new QVBoxLayout(this);
    Paginas = new QTabWidget(this);
    Paginas->setObjectName(QStringLiteral("Paginas"));
    v->addWidget(Paginas);

    // Makes one tab: a frameless scroll area around an inner widget, so a page taller than the
    // dialog can be scrolled. The object name goes on the inner widget, which is returned as the
    // parent for the page's controls.
    auto pagina = [this](const char* sNombre, const QString& sCaption) {
        auto* area = new QScrollArea(Paginas);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* w = new QWidget(area);
        w->setObjectName(QLatin1String(sNombre));
        area->setWidget(w);
        Paginas->addTab(area, sCaption);
        return w;
    };
    // The order of these calls is the order of the tabs. CrearEstilos connects drop-downs to
    // MetodoCambiado(1), which uses controls that CrearCampo makes. The two functions called with
    // a flag build two pages each.
    CrearCuestionario(pagina("TabCuestionario", Tr("Cuestionario")));
    CrearPregunta(pagina("TabPregunta", Tr("Pregunta")));
    CrearCampo(pagina("TabCampo", Tr("Campo")));
    CrearTablasItems(pagina("TabTablasItems", Tr("Tablas de items")));
    CrearEstilos(pagina("TabEstilos", Tr("Estilos")));
    CrearTextos(pagina("TabTextos", Tr("Textos aplicación")), false);
    CrearTextos(pagina("TabPaginas", Tr("Páginas")), true);
    CrearIncidencias(pagina("TabIncidencias", Tr("Incidencias")), false);
    CrearIncidencias(pagina("TabObservaciones", Tr("Observaciones")), true);
    CrearCamposID(pagina("TabCamposID", Tr("Campos ID")));
    CrearCSS(pagina("TabCSS", Tr("CSS")));
    {
        QWidget* p = pagina("TabPalabras", Tr("Palabras prohibidas"));
        auto* l = new QVBoxLayout(p);
        MemoPalabras = new QPlainTextEdit(p);
        MemoPalabras->setObjectName(QStringLiteral("MemoPalabras"));
        l->addWidget(MemoPalabras);
    }

    auto* pie = new QHBoxLayout;
    btnAyuda = Boton("btnAyuda", Tr("Ayuda"), this);
    btnAbrirPlantilla = Boton("btnAbrirPlantilla", Tr("Abrir plantilla"), this);
    btnGuardarPlantilla = Boton("btnGuardarPlantilla", Tr("Guardar plantilla"), this);
    btnEliminarPlantilla = Boton("btnEliminarPlantilla", Tr("Eliminar plantilla"), this);
    btnAceptar = Boton("btnAceptar", Tr("&Aceptar"), this);
    btnCancelar = Boton("btnCancelar", Tr("&Cancelar"), this);
    pie->addWidget(btnAyuda);
    pie->addWidget(btnAbrirPlantilla);
    pie->addWidget(btnGuardarPlantilla);
    pie->addWidget(btnEliminarPlantilla);
    pie->addStretch();
    pie->addWidget(btnAceptar);
    pie->addWidget(btnCancelar);
    v->addLayout(pie);
    // Enter in the dialog then presses this button, which runs the checks before anything is
    // written.
    btnAceptar->setDefault(true);

    connect(btnAyuda, &QPushButton::clicked, this, [] { MostrarAyuda(nTemaAyuda); });
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, [] { MostrarAyuda(nTemaAyuda); });
    connect(btnAbrirPlantilla, &QPushButton::clicked, this, &TFormValPref::btnAbrirClick);
    connect(btnGuardarPlantilla, &QPushButton::clicked, this, &TFormValPref::btnGuardarClick);
    connect(btnEliminarPlantilla, &QPushButton::clicked, this, &TFormValPref::btnBorrarClick);
    // The button goes to btnAceptarClick and not straight to accept, because a refused check or a
    // failed write must leave the dialog open with the user's values.
    connect(btnAceptar, &QPushButton::clicked, this, &TFormValPref::btnAceptarClick);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// Nothing is freed by hand: the widgets, validators and shortcut are children of the dialog or of
// its pages, and Qt deletes them with it.
TFormValPref::~TFormValPref() = default;

// Gives the URL label a click, which QLabel has no signal for here, and takes the mouse press of
// the background swatch. Returning true stops the event from reaching the widget; other events go
// on to QDialog.
bool TFormValPref::eventFilter(QObject* o, QEvent* e)
{
    if (o == lblurl && e->type() == QEvent::MouseButtonRelease) {
        lblurlClick();
        return true;
    }
    // Any mouse button on the background swatch.
    if (o == ColorFondo && e->type() == QEvent::MouseButtonPress) {
        // As the press is consumed, the button does not emit clicked for the mouse, so the picker
        // opens once. The clicked connection made in CrearCuestionario still serves the keyboard.
        ColorFondoMouseDown();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TFormValPref::CrearCuestionario(QWidget* pag)
{
    auto* g = new QGridLayout(pag);
    auto* tam = Grupo("GrupoTamano", Tr("Tamaño"), pag);
    auto* ft = new QFormLayout(tam);
    EditLongX = EditDigitos("EditLongX", tam);
    EditLongY = EditDigitos("EditLongY", tam);
    ft->addRow(Tr("Tamaño en pixels de la ventana (horizontal)"), EditLongX);
    ft->addRow(Tr("Tamaño en pixels de la ventana (vertical)"), EditLongY);
    g->addWidget(tam, 0, 0);

    auto* fondo = Grupo("GrupoFondo", Tr("Fondo del cuestionario"), pag);
    auto* gf = new QGridLayout(fondo);
    RadioColor = new QRadioButton(Tr("Color:"), fondo);
    RadioColor->setObjectName(QStringLiteral("RadioColor"));
    RadioImagen = new QRadioButton(Tr("Imagen:"), fondo);
    RadioImagen->setObjectName(QStringLiteral("RadioImagen"));
    RadioEstilo = new QRadioButton(Tr("Estilo:"), fondo);
    RadioEstilo->setObjectName(QStringLiteral("RadioEstilo"));
    ColorFondo = Muestra("ColorFondo", fondo);
    btnFondo = Boton("btnFondo", Tr("Propiedades"), fondo);
    gf->addWidget(RadioColor, 0, 0);
    gf->addWidget(ColorFondo, 0, 1, Qt::AlignLeft);
    gf->addWidget(RadioImagen, 1, 0);
    gf->addWidget(btnFondo, 1, 1, Qt::AlignLeft);
    gf->addWidget(RadioEstilo, 2, 0);
    gf->addWidget(CajaEstilo(EditEstiloPelda, btnEstiloPelda, "EditEstiloPelda", "btnEstiloPelda", fondo), 2, 1);
    g->addWidget(fondo, 0, 1);

    auto* plant = Grupo("GrupoPlantilla",
                        Tr("Plantilla que utilizará Microsoft Word (tm) para guardado e impresión del cuestionario"), pag);
    auto* lp = new QVBoxLayout(plant);
    ComboPlant = Combo("ComboPlant", {}, plant);
    // Being editable lets the box show a stored template name that is not among the files found in
    // the program folder.
    ComboPlant->setEditable(true);
    lp->addWidget(ComboPlant);
    g->addWidget(plant, 1, 0, 1, 2);

    auto* nueva = Grupo("GrupoNuevaPag", Tr("Posición nueva página"), pag);
    auto* ln = new QVBoxLayout(nueva);
    RadioAlFinal = new QRadioButton(Tr("Al final"), nueva);
    RadioAlFinal->setObjectName(QStringLiteral("RadioAlFinal"));
    RadioContinuacion = new QRadioButton(Tr("A continuación de la actual"), nueva);
    RadioContinuacion->setObjectName(QStringLiteral("RadioContinuacion"));
    ln->addWidget(RadioAlFinal);
    ln->addWidget(RadioContinuacion);
    g->addWidget(nueva, 2, 0);

    auto* vis = Grupo("GrupoVisualizacion", Tr("Tipo de visualización"), pag);
    auto* gv = new QGridLayout(vis);
    // The buttons are checkable but not grouped, so Qt does not keep them exclusive.
    // PulsarVisualizacion does that.
    auto toggle = [vis](const char* sNombre, const QString& s) {
        auto* b = new QToolButton(vis);
        b->setObjectName(QLatin1String(sNombre));
        b->setText(s);
        b->setCheckable(true);
        b->setMinimumWidth(80);
        return b;
    };
    btnestandard = toggle("btnestandard", Tr("Estándar"));
    btnMobile = toggle("btnMobile", Tr("Mobile"));
    btnRwd = toggle("btnRwd", Tr("RWD"));
    auto* hb = new QHBoxLayout;
    hb->addWidget(btnestandard);
    hb->addWidget(btnMobile);
    hb->addWidget(btnRwd);
    hb->addStretch();
    gv->addLayout(hb, 0, 0, 1, 2);
    // The stored option is the index, so the order of the entries must stay. Index 3, the custom
    // resolution, is the one that shows PanelRes in cbResChange and requires both sizes on OK.
    cbRes = Combo("cbRes",
                  {Tr("Resolucion actual de este monitor (PC)"), Tr("1024 x 768 (Tablet)"), Tr("360 x 640 (Movil)"),
                   Tr("Personalizada")},
                  vis);
    cbRes->setMinimumHeight(36);
    gv->addWidget(Etiqueta(Tr("Resolución:"), vis), 1, 0);
    gv->addWidget(cbRes, 1, 1);
    PanelRes = new QWidget(vis);
    PanelRes->setObjectName(QStringLiteral("PanelRes"));
    auto* hr = new QHBoxLayout(PanelRes);
    hr->setContentsMargins(0, 0, 0, 0);
    EdtHorizontal = EditDigitos("EdtHorizontal", PanelRes);
    EdtVertical = EditDigitos("EdtVertical", PanelRes);
    EdtHorizontal->setText(QStringLiteral("800"));
    EdtVertical->setText(QStringLiteral("480"));
    hr->addWidget(EdtHorizontal);
    hr->addWidget(Etiqueta(QStringLiteral("x"), PanelRes));
    hr->addWidget(EdtVertical);
    gv->addWidget(PanelRes, 2, 1);
    cbEstiloPan = Combo("cbEstiloPan", {Tr("iPhone"), Tr("iPad"), Tr("Android"), Tr("BlackBerry"), Tr("Custom")}, vis);
    gv->addWidget(Etiqueta(Tr("Estilo pantallas:"), vis), 3, 0);
    gv->addWidget(cbEstiloPan, 3, 1);
    cbTransicion = Combo("cbTransicion", {Tr("Ninguna"), Tr("Diapositiva"), Tr("Fundido")}, vis);
    gv->addWidget(Etiqueta(Tr("Transiciones:"), vis), 4, 0);
    gv->addWidget(cbTransicion, 4, 1);
    cbAjustar = Combo("cbAjustar", {Tr("Escala en XY"), Tr("Mantener ratio"), Tr("Diseño")}, vis);
    cbAjustar->setVisible(false);
    ChkAjustar = Chk("ChkAjustar", Tr("Ajustar"), vis);
    ChkCentrar = Chk("ChkCentrar", Tr("Centrar"), vis);
    auto* ha = new QHBoxLayout;
    ha->addWidget(ChkAjustar);
    ha->addWidget(ChkCentrar);
    ha->addStretch();
    gv->addLayout(ha, 5, 0, 1, 2);
    g->addWidget(vis, 2, 1, 3, 1);

    auto* otros = Grupo("GrupoOtros", QString(), pag);
    auto* lo = new QGridLayout(otros);
    ChkFilCod = Chk("ChkFilCod", Tr("Generar filtro automático por condiciones en los códigos"), otros);
    lo->addWidget(ChkFilCod, 0, 0, 1, 2);
    SpinAutoguardado = Spin("SpinAutoguardado", 0, 500, otros);
    lo->addWidget(Etiqueta(Tr("Minutos para auto-guardar el cuestionario"), otros), 1, 0);
    lo->addWidget(SpinAutoguardado, 1, 1);
    ChkOpcVisSiempre = Chk("ChkOpcVisSiempre", Tr("Visualizar siempre antes de simular"), otros);
    ChkOcultaBarra = Chk("ChkOcultaBarra", Tr("Ocultar barra de navegación"), otros);
    lo->addWidget(ChkOpcVisSiempre, 2, 0, 1, 2);
    lo->addWidget(ChkOcultaBarra, 3, 0, 1, 2);
    g->addWidget(otros, 3, 0, 2, 1);

    auto* db = Grupo("GrupoDatabase", QString(), pag);
    auto* gd = new QGridLayout(db);
    EdtDir = Edit("EdtDir", db);
    btnDir = Puntos("btnDir", db);
    gd->addWidget(Etiqueta(Tr("Directorio estudios"), db), 0, 0);
    gd->addWidget(EdtDir, 0, 1);
    gd->addWidget(btnDir, 0, 2);
    gd->addWidget(Etiqueta(Tr("URL Brelox Sulvane"), db), 1, 0);
    lblurl = new QLabel(db);
    lblurl->setObjectName(QStringLiteral("lblurl"));
    lblurl->setCursor(Qt::PointingHandCursor);
    lblurl->setStyleSheet(QStringLiteral("color:blue;text-decoration:underline;"));
    // The label's mouse release reaches lblurlClick through eventFilter.
    lblurl->installEventFilter(this);
    gd->addWidget(lblurl, 1, 1);
    btnEditarUrl = Boton("btnEditarUrl", Tr("Editar"), db);
    gd->addWidget(btnEditarUrl, 1, 2);
    // Stays hidden until btnEditarUrlClick shows it. What gets saved is the label's text, not this
    // box's.
    Edturl = Edit("Edturl", db);
    Edturl->setVisible(false);
    gd->addWidget(Edturl, 2, 1);
    g->addWidget(db, 5, 0, 1, 2);
    g->setRowStretch(6, 1);

    // When one radio button is chosen, toggled fires for the one going off as well as for the one
    // going on. Acting just on the latter runs FondoCambiado once, after the new choice holds.
    for (QRadioButton* r : {RadioColor, RadioImagen, RadioEstilo})
        connect(r, &QRadioButton::toggled, this, [this](bool f) {
            if (f) FondoCambiado();
        });
    connect(ColorFondo, &QPushButton::clicked, this, &TFormValPref::ColorFondoMouseDown);
    ColorFondo->installEventFilter(this);
    connect(btnFondo, &QPushButton::clicked, this, &TFormValPref::btnFondoClick);
    connect(btnEstiloPelda, &QPushButton::clicked, this, [this] { ElegirEstilo(EditEstiloPelda); });
    for (QToolButton* b : {btnestandard, btnMobile, btnRwd})
        connect(b, &QToolButton::clicked, this, [this, b] { PulsarVisualizacion(b); });
    // Connected after the entries are added, since adding the first entry to an empty drop-down
    // changes the current index and would call the handler during construction.
    connect(cbRes, &QComboBox::currentIndexChanged, this, &TFormValPref::cbResChange);
    connect(btnDir, &QPushButton::clicked, this, &TFormValPref::btnDirClick);
    connect(btnEditarUrl, &QPushButton::clicked, this, &TFormValPref::btnEditarUrlClick);
    // Copies each edit into the label at once, so the address is up to date there even if the user
    // accepts with the edit box still open.
    connect(Edturl, &QLineEdit::textChanged, lblurl, &QLabel::setText);
}

void TFormValPref::CrearPregunta(QWidget* pag)
{
    auto* g = new QGridLayout(pag);
    SpinPorcentaje = Spin("SpinPorcentaje", 0, 100, pag);
    g->addWidget(Etiqueta(Tr("Porcentaje de pantalla de la pregunta en vertical"), pag), 0, 0);
    g->addWidget(SpinPorcentaje, 0, 1);
    EditSepComponentes = EditDigitos("EditSepComponentes", pag);
    g->addWidget(Etiqueta(Tr("Separación entre componentes al insertar"), pag), 1, 0);
    g->addWidget(EditSepComponentes, 1, 1);
    ChkOrdenar = Chk("ChkOrdenar", Tr("Ordenar campos de respuesta automaticamente"), pag);
    g->addWidget(ChkOrdenar, 2, 0, 1, 2);
    ChkColorFondoTrans = Chk("ChkColorFondoTrans", Tr("Transparencia de pregunta activa/inactiva "), pag);
    g->addWidget(ChkColorFondoTrans, 3, 0, 1, 2);
    ShapePregActiva = Muestra("ShapePregActiva", pag);
    ShapePregInactiva = Muestra("ShapePregInactiva", pag);
    g->addWidget(Etiqueta(Tr("Color de pregunta activa"), pag), 4, 0);
    g->addWidget(ShapePregActiva, 4, 1);
    g->addWidget(Etiqueta(Tr("Color de pregunta inactiva"), pag), 5, 0);
    g->addWidget(ShapePregInactiva, 5, 1);
    g->addWidget(Etiqueta(Tr("Estilo por defecto de los textos"), pag), 6, 0);
    g->addWidget(CajaEstilo(EditClaseTexto, BtnEstiloTexto, "EditClaseTexto", "BtnEstiloTexto", pag), 6, 1);
    // FormShow shows or hides this whole group according to fGrupoImportacion, and
    // ComprobarOpciones requires its two styles just when it is shown.
    GrupoImportacion = Grupo("GrupoImportacion", Tr("Estilos de importación CSV e IA"), pag);
    auto* gi = new QGridLayout(GrupoImportacion);
    gi->addWidget(Etiqueta(Tr("Estilo textos entrevistado"), GrupoImportacion), 0, 0);
    gi->addWidget(CajaEstilo(EditClaseTextoDo, BtnEstiloTextoDo, "EditClaseTextoDo", "BtnEstiloTextoDo", GrupoImportacion),
                  0, 1);
    gi->addWidget(Etiqueta(Tr("Estilo textos entrevistador"), GrupoImportacion), 1, 0);
    gi->addWidget(
        CajaEstilo(EditClaseTextoDor, BtnEstiloTextoDor, "EditClaseTextoDor", "BtnEstiloTextoDor", GrupoImportacion), 1, 1);
    g->addWidget(GrupoImportacion, 7, 0, 1, 2);
    g->setRowStretch(8, 1);
    g->setColumnStretch(2, 1);

    connect(ShapePregActiva, &QPushButton::clicked, this, [this] { ElegirColor(ShapePregActiva); });
    connect(ShapePregInactiva, &QPushButton::clicked, this, [this] { ElegirColor(ShapePregInactiva); });
    connect(BtnEstiloTexto, &QPushButton::clicked, this, [this] { ElegirEstilo(EditClaseTexto); });
    connect(BtnEstiloTextoDo, &QPushButton::clicked, this, [this] { ElegirEstilo(EditClaseTextoDo); });
    connect(BtnEstiloTextoDor, &QPushButton::clicked, this, [this] { ElegirEstilo(EditClaseTextoDor); });
}

void TFormValPref::CrearCampo(QWidget* pag)
{
    auto* g = new QGridLayout(pag);
    auto* tipo = Grupo("GrupoTipoCampo", Tr("Tipo de campo"), pag);
    auto* ft = new QFormLayout(tipo);
    QStringList tipos = NombresTipos(1, 8);
    // Types 1 to 8 take indexes 0 to 7, and this blank entry takes index 8, so a field type can be
    // left unset.
    tipos << QString();
    ComboCamp1 = Combo("ComboCamp1", tipos, tipo);
    ComboCamp3 = Combo("ComboCamp3", tipos, tipo);
    ft->addRow(Tr("Abierta/Cerrada"), ComboCamp1);
    ft->addRow(Tr("Cerrada en semiabiertas"), ComboCamp3);
    g->addWidget(tipo, 0, 0);

    const char* const caps[4] = {"Posición X", "Posición Y", "Longitud X", "Longitud Y"};
    const char* const n1[4] = {"EditCamp1PosX", "EditCamp1PosY", "EditCamp1LongX", "EditCamp1LongY"};
    const char* const n2[4] = {"EditCamp2PosX", "EditCamp2PosY", "EditCamp2LongX", "EditCamp2LongY"};
    // Builds a group of four digit boxes in two rows and stores them in the given array. Box i has
    // its caption in column (i % 2) * 2 and its edit one column further: i = 3 goes to row 1,
    // columns 2 and 3. The array order, X, Y, length X, length Y, is the one used by aCamp1 and
    // aCamp2.
    auto posiciones = [&](const char* sNombre, const QString& sCaption, const char* const* nombres,
                          std::array<QLineEdit*, 4>& edits) {
        auto* gr = Grupo(sNombre, sCaption, pag);
        auto* gl = new QGridLayout(gr);
        for (int i = 0; i < 4; ++i) {
            edits[size_t(i)] = EditDigitos(nombres[i], gr);
            gl->addWidget(Etiqueta(Tr(caps[i]), gr), i / 2, (i % 2) * 2);
            gl->addWidget(edits[size_t(i)], i / 2, (i % 2) * 2 + 1);
        }
        return gr;
    };
    g->addWidget(posiciones("GrupoCamp1", Tr("Posición variables cerradas/abiertas"), n1, EditCamp1), 0, 1);
    g->addWidget(posiciones("GrupoCamp2", Tr("Posición variables abiertas en las semiabiertas"), n2, EditCamp2), 1, 1);

    auto* gen = Grupo("GrupoCampoGeneral", QString(), pag);
    auto* gg = new QGridLayout(gen);
    ShapeCampoActiva = Muestra("ShapeCampoActiva", gen);
    gg->addWidget(Etiqueta(Tr("Color de campo activo"), gen), 0, 0);
    gg->addWidget(ShapeCampoActiva, 0, 1, Qt::AlignLeft);
    ComboTamRadio = Combo("ComboTamRadio", {Tr("Por defecto"), Tr("Pequeño"), Tr("Mediano"), Tr("Grande")}, gen);
    gg->addWidget(Etiqueta(Tr("Tamaño radios/checks (inactivo si definido estilo)"), gen), 1, 0);
    gg->addWidget(ComboTamRadio, 1, 1);
    ChkTransColorCampo = Chk("ChkTransColorCampo", Tr("Transparencia de campo activo/inactivo "), gen);
    ChkNeceCampo = Chk("ChkNeceCampo", Tr("Imprescindible"), gen);
    gg->addWidget(ChkTransColorCampo, 2, 0, 1, 2);
    gg->addWidget(ChkNeceCampo, 3, 0, 1, 2);
    gg->addWidget(Etiqueta(Tr("Estilo por defecto"), gen), 4, 0);
    gg->addWidget(CajaEstilo(EditClaseCampo, btnEstilos, "EditClaseCampo", "btnEstilos", gen), 4, 1);
    g->addWidget(gen, 1, 0);

    auto* metodos = new QWidget(pag);
    auto* gm = new QGridLayout(metodos);
    gm->setContentsMargins(0, 0, 0, 0);
    // Makes the same set of controls for each of the five field types; type t is kept at Metodos[t
    // - 1]. The groups fill rows of three, so type 4 starts the second row at column 0.
    for (int t = 1; t <= 5; ++t) {
        TControlesMetodoPref& m = Metodos[size_t(t - 1)];
        const QString p = QLatin1String(kPrefijosControl[t - 1]);
        m.Grupo = new QGroupBox(Tr(kGruposMetodo[t - 1]), metodos);
        m.Grupo->setObjectName(QStringLiteral("Grupo") + p);
        auto* gl = new QGridLayout(m.Grupo);
        QStringList items;
        // The entries follow ItemsMetodoTipo(t), because MetodoCambiado and MetodoDeControles turn
        // the chosen index back into a method by looking it up in that same list.
        for (TItemMetodo i : ItemsMetodoTipo(t)) items << TextoItemMetodo(t, i);
        m.ComboMet = new QComboBox(m.Grupo);
        m.ComboMet->setObjectName(QStringLiteral("Combo") + p + QStringLiteral("Met"));
        m.ComboMet->addItems(items);
        gl->addWidget(Etiqueta(Tr("Método"), m.Grupo), 0, 0);
        gl->addWidget(m.ComboMet, 0, 1);
        m.LblVis = Etiqueta(Tr("Visualización"), m.Grupo);
        m.LblVis->setObjectName(QStringLiteral("Lbl") + p + QStringLiteral("Vis"));
        m.ComboVis = new QComboBox(m.Grupo);
        m.ComboVis->setObjectName(QStringLiteral("Combo") + p + QStringLiteral("Vis"));
        m.ComboVis->addItems({Tr("Vertical"), Tr("Horizontal")});
        gl->addWidget(m.LblVis, 1, 0);
        gl->addWidget(m.ComboVis, 1, 1);
        m.ChkExtra = new QCheckBox(Tr("Ver texto extra"), m.Grupo);
        m.ChkExtra->setObjectName(QStringLiteral("Chk") + p + QStringLiteral("Extra"));
        m.ChkNoOscuro = new QCheckBox(Tr("No alternar colores"), m.Grupo);
        m.ChkNoOscuro->setObjectName(QStringLiteral("Chk") + p + QStringLiteral("NoOscuro"));
        m.ChkBotones = new QCheckBox(Tr("Mostrar botones"), m.Grupo);
        m.ChkBotones->setObjectName(QStringLiteral("Chk") + p + QStringLiteral("Botones"));
        // Hidden and left out of the layout, this box still carries the flag fBotones from loading
        // to saving.
        m.ChkBotones->setVisible(false);
        gl->addWidget(m.ChkExtra, 2, 0, 1, 2);
        gl->addWidget(m.ChkNoOscuro, 3, 0, 1, 2);
        gl->setRowStretch(4, 1);
        gm->addWidget(m.Grupo, (t - 1) / 3, (t - 1) % 3);
        // The type t is captured by value, so each drop-down reports its own type. Connecting
        // after addItems keeps the filling from running MetodoCambiado.
        connect(m.ComboMet, &QComboBox::currentIndexChanged, this, [this, t] { MetodoCambiado(t); });
    }
    g->addWidget(metodos, 2, 0, 1, 2);
    g->setRowStretch(3, 1);

    connect(ShapeCampoActiva, &QPushButton::clicked, this, [this] { ElegirColor(ShapeCampoActiva); });
    connect(btnEstilos, &QPushButton::clicked, this, [this] { ElegirEstilo(EditClaseCampo); });
}

void TFormValPref::CrearTablasItems(QWidget* pag)
{
    auto* g = new QGridLayout(pag);
    auto* tipos = Grupo("GrupoTiposTablas", Tr("Tipos de tablas de items"), pag);
    auto* gt = new QGridLayout(tipos);
    gt->addWidget(Etiqueta(Tr("Tipo campos"), tipos), 1, 0);
    gt->addWidget(Etiqueta(Tr("Método"), tipos), 2, 0);
    gt->addWidget(Etiqueta(Tr("Valor de intro"), tipos), 3, 0);
    gt->addWidget(Etiqueta(Tr("No sabe"), tipos), 4, 0);
    gt->addWidget(Etiqueta(Tr("No contesta"), tipos), 5, 0);
    // One column a table type: type and method drop-downs, "Valor de intro", "No sabe", "No contesta".
    struct TColumnaTipo {
        const char* sCaption;
        QComboBox** tipo;
        const char* sTipo;
        QComboBox** metodo;
        const char* sMetodo;
        QLineEdit** intro;
        const char* sIntro;
        QLineEdit** ns;
        const char* sNs;
        QLineEdit** nc;
        const char* sNc;
    };
    // The table holds the addresses of the member pointers, because the controls do not exist yet;
    // the loop below creates each one and stores it in its member. A null address means that this
    // table type has no such control, as with the method of "Tipo texto", and its cell stays
    // empty.
    const TColumnaTipo columnas[] = {
        {"Tipo normal", &ComboTipoTINormal, "ComboTipoTINormal", &ComboMetodoTINormal, "ComboMetodoTINormal",
         &EditValIntroNormal, "EditValIntroNormal", nullptr, nullptr, nullptr, nullptr},
        {"Tipo valoración", &ComboTipoTIValoracion, "ComboTipoTIValoracion", &ComboMetodoTIValoracion,
         "ComboMetodoTIValoracion", &EditValIntroVal, "EditValIntroVal", &EditNsValoracion, "EditNsValoracion",
         &EditNcValoracion, "EditNcValoracion"},
        {"Tipo reparto", nullptr, nullptr, nullptr, nullptr, &EditValIntroRep, "EditValIntroRep", &EditNsReparto,
         "EditNsReparto", &EditNcReparto, "EditNcReparto"},
        {"Tipo ranking", nullptr, nullptr, nullptr, nullptr, &EditValIntroRan, "EditValIntroRan", &EditNsRanking,
         "EditNsRanking", &EditNcRanking, "EditNcRanking"},
        {"Tipo texto", &ComboTipoTITexto, "ComboTipoTITexto", nullptr, nullptr, &EditValIntroTexto, "EditValIntroTexto",
         &EditNsTexto, "EditNsTexto", &EditNcTexto, "EditNcTexto"},
    };
    int col = 0;
    for (const TColumnaTipo& c : columnas) {
        ++col;
        gt->addWidget(Etiqueta(Tr(c.sCaption), tipos), 0, col);
        // The member is assigned inside the call, so it is valid from here on for the connections
        // at the end of this function.
        if (c.tipo) gt->addWidget(*c.tipo = Combo(c.sTipo, {}, tipos), 1, col);
        if (c.metodo) gt->addWidget(*c.metodo = Combo(c.sMetodo, {}, tipos), 2, col);
        gt->addWidget(*c.intro = Edit(c.sIntro, tipos), 3, col);
        if (c.ns) gt->addWidget(*c.ns = EditMayusculas(c.sNs, tipos), 4, col);
        if (c.nc) gt->addWidget(*c.nc = EditMayusculas(c.sNc, tipos), 5, col);
    }
    // After the loop, col is 5, the "Tipo texto" column. That column has no method drop-down, so
    // its free cell in row 2 takes the multiline controls.
    PanelMulti = new QWidget(tipos);
    PanelMulti->setObjectName(QStringLiteral("PanelMulti"));
    auto* hm = new QHBoxLayout(PanelMulti);
    hm->setContentsMargins(0, 0, 0, 0);
    Chkmulti = Chk("Chkmulti", Tr("Multilinea"), PanelMulti);
    hm->addWidget(Chkmulti);
    // A panel of its own lets ChkmultiClick hide the caption and the line count together.
    PanelLineas = new QWidget(PanelMulti);
    PanelLineas->setObjectName(QStringLiteral("PanelLineas"));
    auto* hl = new QHBoxLayout(PanelLineas);
    hl->setContentsMargins(0, 0, 0, 0);
    SpinNLineas = Spin("SpinNLineas", 2, 10, PanelLineas);
    hl->addWidget(Etiqueta(Tr("Nº Lineas"), PanelLineas));
    hl->addWidget(SpinNLineas);
    hm->addWidget(PanelLineas);
    gt->addWidget(PanelMulti, 2, col);
    g->addWidget(tipos, 0, 0, 1, 2);

    auto* inter = Grupo("GrupoInterlineado", Tr("Interlineado"), pag);
    auto* gi = new QGridLayout(inter);
    SpinInterlineado = Spin("SpinInterlineado", 0, 100, inter);
    ShapeInterlineado = Muestra("ShapeInterlineado", inter);
    ChkNoOscuroTabla = Chk("ChkNoOscuroTabla", Tr("No alternar colores"), inter);
    gi->addWidget(SpinInterlineado, 0, 0);
    gi->addWidget(Etiqueta(Tr("Color"), inter), 0, 1);
    gi->addWidget(ShapeInterlineado, 0, 2);
    gi->addWidget(ChkNoOscuroTabla, 1, 0, 1, 3);
    ChkScroll = Chk("ChkScroll", Tr("Scroll"), inter);
    gi->addWidget(ChkScroll, 2, 0, 1, 3);
    ChkNeceTabla = Chk("ChkNeceTabla", Tr("Imprescindible"), inter);
    gi->addWidget(ChkNeceTabla, 3, 0, 1, 3);
    g->addWidget(inter, 1, 0);

    auto* may = Grupo("GrupoMay", Tr("Guardado datos alfanuméricos"), pag);
    auto* lm = new QVBoxLayout(may);
    ComboMay = Combo("ComboMay", {Tr("No modificar"), Tr("Mayúsculas"), Tr("Minúsculas")}, may);
    lm->addWidget(ComboMay);
    g->addWidget(may, 2, 0);

    auto* por = Grupo("GrupoPorcentajes", Tr("% de ocupación en la tabla"), pag);
    auto* fp = new QFormLayout(por);
    SpinPorEncab = Spin("SpinPorEncab", 1, 80, por);
    SpinPorPie = Spin("SpinPorPie", 0, 33, por);
    SpinPorFilas = Spin("SpinPorFilas", 1, 80, por);
    SpinPorFilasDcha = Spin("SpinPorFilasDcha", 0, 80, por);
    fp->addRow(Tr("Encabezado"), SpinPorEncab);
    fp->addRow(Tr("Pie"), SpinPorPie);
    fp->addRow(Tr("Filas"), SpinPorFilas);
    fp->addRow(Tr("Filas dcha."), SpinPorFilasDcha);
    SpinAncho = Spin("SpinAncho", 50, 100, por);
    fp->addRow(Tr("% ancho de la tabla"), SpinAncho);
    g->addWidget(por, 1, 1);

    auto* rwd = Grupo("GrupoRwd", Tr("Opciones dispositivos móviles en modo RWD"), pag);
    auto* lr = new QVBoxLayout(rwd);
    ChkPlegado = Chk("ChkPlegado", Tr("Plegado/desplegado de filas"), rwd);
    ChkHoriz = Chk("ChkHoriz", Tr("Mantener horizontalidad en los códigos"), rwd);
    ChkSepara = Chk("ChkSepara", Tr("Separar preguntas en modo desktop"), rwd);
    ChkRad = Chk("ChkRad", Tr("Radios/Checks como botones"), rwd);
    // Hidden from the user, yet its state is still loaded by CargarOpciones and returned by
    // LeerControles, so the stored option survives a save.
    ChkRad->setVisible(false);
    for (QCheckBox* c : {ChkPlegado, ChkHoriz, ChkSepara, ChkRad}) lr->addWidget(c);
    g->addWidget(rwd, 2, 1);

    auto* est = Grupo("GrupoEstilosTabla", Tr("Estilos"), pag);
    auto* le = new QVBoxLayout(est);
    gridEstilTab = new TAdvStringGrid(est);
    gridEstilTab->setObjectName(QStringLiteral("gridEstilTab"));
    gridEstilTab->SetColCount(3);
    // One heading row and six component rows. The first two columns, number and component, are
    // fixed; column 2 takes the style name chosen by double click.
    gridEstilTab->SetRowCount(7);
    gridEstilTab->SetFixedCols(2);
    gridEstilTab->SetCells(1, 0, Tr("Componente"));
    gridEstilTab->SetCells(2, 0, Tr("Estilo"));
    for (int r = 1; r <= 6; ++r) {
        gridEstilTab->SetCells(0, r, QString::number(r));
        gridEstilTab->SetCells(1, r, Tr(kComponentesTabla[r - 1]));
    }
    gridEstilTab->SetColWidths(0, 30);
    gridEstilTab->SetColWidths(1, 140);
    gridEstilTab->SetColWidths(2, 220);
    gridEstilTab->setMinimumHeight(190);
    le->addWidget(gridEstilTab);
    g->addWidget(est, 3, 0, 1, 2);
    g->setRowStretch(4, 1);

    connect(ComboTipoTINormal, &QComboBox::currentIndexChanged, this, &TFormValPref::ComboTipoTINormalChange);
    connect(ComboTipoTITexto, &QComboBox::currentIndexChanged, this, &TFormValPref::ComboTipoTITextoChange);
    connect(Chkmulti, &QCheckBox::toggled, this, &TFormValPref::ChkmultiClick);
    connect(ShapeInterlineado, &QPushButton::clicked, this, [this] { ElegirColor(ShapeInterlineado); });
    connect(gridEstilTab, &TAdvStringGrid::DobleClic, this, &TFormValPref::gridEstilTabDblClick);
}

void TFormValPref::CrearEstilos(QWidget* pag)
{
    auto* l = new QVBoxLayout(pag);
    auto* barra = new QHBoxLayout;
    auto herramienta = [pag](const char* sNombre, const QString& s) {
        auto* b = new QToolButton(pag);
        b->setObjectName(QLatin1String(sNombre));
        b->setText(s);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    ToolButton1 = herramienta("ToolButton1", Tr("Añadir"));
    BtnModifEstilo = herramienta("BtnModifEstilo", Tr("Modificar"));
    BtnBorrarEstilo = herramienta("BtnBorrarEstilo", Tr("Eliminar"));
    BtnAyudaEstilos = herramienta("BtnAyudaEstilos", Tr("Ayuda"));
    for (QToolButton* b : {ToolButton1, BtnModifEstilo, BtnBorrarEstilo, BtnAyudaEstilos}) barra->addWidget(b);
    barra->addStretch();
    l->addLayout(barra);
    gridEstilos = new TAdvStringGrid(pag);
    gridEstilos->setObjectName(QStringLiteral("gridEstilos"));
    gridEstilos->SetColCount(6);
    gridEstilos->SetRowCount(2);
    gridEstilos->SetSeleccionFilas(true);
    // Column 4 receives a colour number as text from CargaGridEstilos, and the grid is told to
    // treat it as a colour.
    gridEstilos->SetTipoColumna(4, TTipoColumnaGrid::Color);
    const int anchos[6] = {30, 180, 160, 60, 60, 260};
    for (int c = 0; c < 6; ++c) gridEstilos->SetColWidths(c, anchos[c]);
    l->addWidget(gridEstilos);
    const char* const nombres[6] = {"ComboEstiloCampo", "ComboEstiloPregunta", "ComboEstiloPie",
                                    "ComboEstiloCol",   "ComboEstiloFil",      "ComboEstiloSCol"};
    // The array order matches aEstilosAntiguos, and CargarOpciones selects entry i from the stored
    // name i.
    for (size_t i = 0; i < 6; ++i) {
        CombosAntiguos[i] = Combo(nombres[i], {}, pag);
        CombosAntiguos[i]->setVisible(false);
        // The legacy drop-downs run the categorical method handler, with no other effect.
        connect(CombosAntiguos[i], &QComboBox::currentIndexChanged, this, [this] { MetodoCambiado(1); });
    }
    connect(ToolButton1, &QToolButton::clicked, this, &TFormValPref::ToolButton1Click);
    connect(BtnModifEstilo, &QToolButton::clicked, this, &TFormValPref::BtnModifEstiloClick);
    connect(BtnBorrarEstilo, &QToolButton::clicked, this, &TFormValPref::BtnBorrarEstiloClick);
    connect(BtnAyudaEstilos, &QToolButton::clicked, this, [] { MostrarAyuda(nTemaAyuda); });
    // A double click does the same as the modify button, working on the grid's current row.
    connect(gridEstilos, &TAdvStringGrid::DobleClic, this, &TFormValPref::BtnModifEstiloClick);
}

void TFormValPref::CrearCamposID(QWidget* pag)
{
    auto* l = new QVBoxLayout(pag);
    GridFijas = new TAdvStringGrid(pag);
    GridFijas->setObjectName(QStringLiteral("GridFijas"));
    GridFijas->SetColCount(4);
    // One heading row and 23 field rows, the same 23 that CargarCamposID and LeerCamposIDGrid walk
    // through.
    GridFijas->SetRowCount(24);
    GridFijas->SetFixedCols(2);
    GridFijas->SetCells(1, 0, Tr("Función"));
    GridFijas->SetCells(2, 0, Tr("Campos Identificador"));
    GridFijas->SetCells(3, 0, Tr("Insertar"));
    for (int r = 1; r <= 23; ++r) GridFijas->SetCells(0, r, QString::number(r));
    GridFijas->SetColWidths(0, 30);
    GridFijas->SetColWidths(1, 200);
    GridFijas->SetColWidths(2, 220);
    GridFijas->SetColWidths(3, 90);
    l->addWidget(GridFijas);

    // Gives the grid its cell editors: a text box in column 2 and the Yes/No list in column 3. The
    // list is registered under the name "ComboAcc2", by which the column refers to it. Its two
    // labels must be the texts that LeerCamposIDGrid compares with.
    EdicionFijas = new TEdicionGrid(this);
    EdicionFijas->AnadirLista(QStringLiteral("ComboAcc2"), {Tr("No"), Tr("Sí")}, pag);
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    p.editores[2] = TEditorColumna::Texto(20);
    p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboAcc2"));
    p.nSubidaLista = 1;
    p.fListaSinMayusculas = true;
    p.fAtajos = false;
    EdicionFijas->AnadirGrid(GridFijas, p, pag);
    if (QLineEdit* e = EdicionFijas->EditTexto(GridFijas)) e->setObjectName(QStringLiteral("EditFijas"));
    EditFijas = EdicionFijas->EditTexto(GridFijas);
    ComboAcc2 = EdicionFijas->Lista(QStringLiteral("ComboAcc2"));
}

void TFormValPref::CrearCSS(QWidget* pag)
{
    auto* g = new QGridLayout(pag);
    // Builds one template row and returns its three controls through the reference parameters. The
    // two connected lambdas copy the pointer caja, so they must be made after the box is created;
    // made earlier, they would keep the old pointer.
    auto fila = [&](int r, const QString& sCaption, QLineEdit*& caja, const char* sCaja, QPushButton*& abrir,
                    const char* sAbrir, QPushButton*& quitar, const char* sQuitar) {
        g->addWidget(Etiqueta(sCaption, pag), r, 0);
        caja = Edit(sCaja, pag);
        g->addWidget(caja, r, 1);
        abrir = Boton(sAbrir, Tr("Abrir plantilla"), pag);
        quitar = Boton(sQuitar, Tr("Eliminar plantilla"), pag);
        g->addWidget(abrir, r, 2);
        g->addWidget(quitar, r, 3);
        connect(abrir, &QPushButton::clicked, this, [this, caja] { ElegirCSS(caja); });
        connect(quitar, &QPushButton::clicked, this, [this, caja] { EliminarCSS(caja); });
    };
    fila(0, Tr("Plantilla CSS"), eficCSS, "eficCSS", btnCargaCSS, "btnCargaCSS", btnEliminaCSS, "btnEliminaCSS");
    fila(1, Tr("Plantilla CSS para RWD"), eficCSSRWD, "eficCSSRWD", btnCargaCSSRWD, "btnCargaCSSRWD", btnEliminaCSSRWD,
         "btnEliminaCSSRWD");
    g->addWidget(Etiqueta(Tr("Ficheros externos"), pag), 2, 0, 1, 4);
    MemoExternos = new QPlainTextEdit(pag);
    MemoExternos->setObjectName(QStringLiteral("MemoExternos"));
    g->addWidget(MemoExternos, 3, 0, 1, 4);
    auto* nota = Etiqueta(
        Tr("Nota: Los ficheros externos deben estar copiados al directorio templates de la instalación de Brelox Pelda"),
        pag);
    nota->setWordWrap(true);
    g->addWidget(nota, 4, 0, 1, 4);
    g->setColumnStretch(1, 1);
}

// ---- opening

void TFormValPref::showEvent(QShowEvent* e)
{
    // The options are loaded at the first show only. Loading them again when the dialog is hidden
    // and shown would overwrite what the user has changed.
    if (!fMostrado) {
        fMostrado = true;
        FormShow();
    }
    QDialog::showEvent(e);
}

// Fills the drop-downs before CargarOpciones runs, because the options select entries by index or
// text and an empty drop-down has nothing to select. The recent files, application texts,
// incidences and observations are loaded afterwards.
void TFormValPref::FormShow()
{
    fModifTextos = false;
    QDir dirPrograma(gComun.sCarpetaPrograma);
    ComboPlant->clear();
    // The ".dotx" templates come first and the ".dot" ones after them, each set sorted by name.
    // With no stored template, CargarOpciones takes the first of this list.
    ComboPlant->addItems(dirPrograma.entryList({QStringLiteral("*.dotx")}, QDir::Files, QDir::Name));
    ComboPlant->addItems(dirPrograma.entryList({QStringLiteral("*.dot")}, QDir::Files, QDir::Name));

    try {
        docConfig = LeerDocumentoConfig();
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        // After a failed read the dialog still opens, working from an empty document once the
        // error has been shown.
        docConfig = json::object();
    }

    // Without the block, clearing and filling would call ComboTipoTINormalChange for passing
    // states. CargarOpciones calls that handler itself once the stored type is selected.
    ComboTipoTINormal->blockSignals(true);
    ComboTipoTINormal->clear();
    ComboTipoTINormal->addItems(NombresTipos(1, 4));
    ComboTipoTINormal->blockSignals(false);
    ComboTipoTIValoracion->clear();
    // The single entry is type 3, so index 0 stands for that type here, whereas in
    // ComboTipoTINormal index 0 is type 1.
    ComboTipoTIValoracion->addItem(NombreTipo(3));
    ComboMetodoTIValoracion->clear();
    ComboMetodoTIValoracion->addItems({Tr("Cuadro de texto"), Tr("Slider")});
    ComboTipoTITexto->blockSignals(true);
    ComboTipoTITexto->clear();
    ComboTipoTITexto->addItems(NombresTipos(5, 7));
    ComboTipoTITexto->blockSignals(false);

    // leidas is kept as the starting point of LeerControles. ilEstilo is a separate copy that the
    // styles page edits, and it must be set before CargarOpciones, whose CargaGridEstilos reads
    // it.
    leidas = LeerOpcionesSistema(docConfig);
    ilEstilo = leidas.estilos;
    CargarOpciones(leidas);

    slArc.clear();
    slDesc.clear();
    const json::object* arch = JObjeto(docConfig, "archivos");
    // Reads "archivo1" to "archivo12" with "descrip1" to "descrip12". A missing section adds empty
    // texts, so both lists still get 12 entries and keep their pairing by position until
    // btnAceptarClick passes them on.
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        slArc << (arch ? JLeeTexto(*arch, "archivo" + n) : QString());
        slDesc << (arch ? JLeeTexto(*arch, "descrip" + n) : QString());
    }

    CargaTextosAplicacion();
    CargaIncidencias();
    CargaObservaciones();

    GrupoImportacion->setVisible(fGrupoImportacion);
    Paginas->setCurrentIndex(0);
}

// Puts a full set of options into the controls. The order matters where one control feeds another:
// a type is set before its method list is rebuilt, and that before the method is chosen. Handlers
// that depend on a change of value are also called directly, since Qt emits no signal when the new
// value equals the old one.
void TFormValPref::CargarOpciones(const TOpcionesSistema& o)
{
    // cuestionario
    EditLongX->setText(o.sLongX);
    EditLongY->setText(o.sLongY);
    PonColorMuestra(ShapePregActiva, o.nColPregActiva);
    PonColorMuestra(ShapePregInactiva, o.nColPregInactiva);
    PonColorMuestra(ShapeCampoActiva, o.nColCampoActiva);
    PonColorMuestra(ColorFondo, o.nColFondo);
    // The image settings have no controls on this page. They stay in Preg, which btnFondoClick
    // edits and LeerControles copies back. The initializer is positional, so it depends on the
    // field order of TFondoPreg.
    Preg = TFondoPreg{o.sFondoImagen, o.nFondoSize, o.nFondoWidth, o.nFondoHeight, o.nFondoPosition, o.nFondoRepeat};
    EditEstiloPelda->setText(o.sClaseFondo);
    QRadioButton* radios[3] = {RadioColor, RadioImagen, RadioEstilo};
    // nFondo is used directly as an index, so it must be 0, 1 or 2, in the order colour, image,
    // style.
    radios[o.nFondo]->setChecked(true);
    // If the radio button was already checked, toggled does not fire, so the three buttons are
    // enabled or disabled here.
    FondoCambiado();
    // No stored template selects the first file found, or nothing when the list is empty.
    if (o.sPlantilla.isEmpty()) ComboPlant->setCurrentIndex(ComboPlant->count() > 0 ? 0 : -1);
    else {
        const int i = ComboPlant->findText(o.sPlantilla);
        // A stored name that is not in the folder is kept as the typed text, so accepting the
        // dialog does not replace it with another template.
        if (i >= 0) ComboPlant->setCurrentIndex(i);
        else ComboPlant->setCurrentText(o.sPlantilla);
    }
    (o.nNuevaPag == 1 ? RadioContinuacion : RadioAlFinal)->setChecked(true);
    // The three are released first. If sEstilo matches none of the known values, none ends up
    // pressed and LeerControles returns an empty sEstilo.
    for (QToolButton* b : {btnestandard, btnMobile, btnRwd}) b->setChecked(false);
    QToolButton* botonesVis[3] = {btnestandard, btnMobile, btnRwd};
    for (int i = 0; i < 3; ++i)
        if (o.sEstilo == QLatin1String(kVisualizaciones[i])) PulsarVisualizacion(botonesVis[i]);
    EdtHorizontal->setText(QString::number(o.nH));
    EdtVertical->setText(QString::number(o.nV));
    cbRes->setCurrentIndex(o.nResolucion);
    // Called directly because setting the index already selected emits no signal, and PanelRes
    // would keep its earlier visibility.
    cbResChange();
    cbAjustar->setCurrentIndex(2);
    cbEstiloPan->setCurrentIndex(o.nEstiloPan);
    cbTransicion->setCurrentIndex(o.nTransicion);
    ChkAjustar->setChecked(o.fChkAjustar);
    ChkCentrar->setChecked(o.fChkCentrar);
    ChkFilCod->setChecked(o.fChkFilCod);
    SpinAutoguardado->setValue(o.nAutoguardado);
    ChkOpcVisSiempre->setChecked(o.fOpcVisSiempre);
    ChkOcultaBarra->setChecked(o.fOcultaBarra);
    EdtDir->setText(o.sPathEstudios);
    lblurl->setText(o.sUrl);
    Edturl->setText(o.sUrl);

    // pregunta
    SpinPorcentaje->setValue(o.sPorcentaje.toInt());
    EditSepComponentes->setText(o.sSepComponentes);
    ChkOrdenar->setChecked(o.fOrdenar);
    ChkColorFondoTrans->setChecked(o.fColorFondoTrans);
    EditClaseTexto->setText(o.sClaseTexto);
    EditClaseTextoDo->setText(o.sClaseTextoDo);
    EditClaseTextoDor->setText(o.sClaseTextoDor);

    // respuesta, campo
    ComboCamp1->setCurrentIndex(o.nTipCamp1);
    ComboCamp3->setCurrentIndex(o.nTipCamp3);
    for (size_t i = 0; i < 4; ++i) {
        EditCamp1[i]->setText(o.aCamp1[i]);
        EditCamp2[i]->setText(o.aCamp2[i]);
    }
    ComboTamRadio->setCurrentIndex(o.nTamRadio);
    ChkTransColorCampo->setChecked(o.fTransColorCampo);
    ChkNeceCampo->setChecked(o.fNeceCampo);
    EditClaseCampo->setText(o.sClaseCampo);
    for (int t = 1; t <= 5; ++t) {
        const TMetodoTipo& m = o.metodos[size_t(t - 1)];
        // The alternating-colours flag is set here, as CargaMetodoCampo does not receive it. That
        // call gets the two stored method codes and works out the rest.
        Metodos[size_t(t - 1)].ChkNoOscuro->setChecked(m.fNoOscuro);
        Metodos[size_t(t - 1)].ChkBotones->setChecked(m.fBotones);
        CargaMetodoCampo(t, m.nMetLeido, m.nSubmetLeido, m.fBotones);
    }

    // tablasitems
    ComboTipoTINormal->setCurrentIndex(o.nTipoNormal);
    // Rebuilds the method list for the type just selected. It must run before the method is set,
    // because it clears the list and leaves nothing selected.
    ComboTipoTINormalChange();
    ComboMetodoTINormal->setCurrentIndex(o.nMetodoNormal);
    ComboTipoTIValoracion->setCurrentIndex(o.nTipoValoracion);
    ComboMetodoTIValoracion->setCurrentIndex(o.nMetodoValoracion);
    ComboTipoTITexto->setCurrentIndex(o.nTipoTexto);
    ComboTipoTITextoChange();
    Chkmulti->setChecked(o.fTextoMulti);
    // Sets the visibility of the line count even when the check box did not change and so emitted
    // no signal.
    ChkmultiClick();
    // An empty or non-numeric text converts to 0, which the spin box raises to its minimum of 2.
    SpinNLineas->setValue(o.sNLineasMulti.toInt());
    // Each pair gives a box and the option field it shows; LeerControles walks the same pairs in
    // the other direction.
    for (const auto& [e, s] : CajasTexto()) e->setText(o.*s);
    SpinInterlineado->setValue(o.nInterlineado);
    PonColorMuestra(ShapeInterlineado, o.nColorInterlineado);
    ChkNoOscuroTabla->setChecked(o.fNoOscuroTabla);
    ChkScroll->setChecked(o.fScroll);
    ComboMay->setCurrentIndex(o.nMay);
    // As above, a text that is not a number becomes 0 and the range corrects it: an empty
    // sPorEncab shows 1, and an empty sAncho shows 50.
    SpinPorEncab->setValue(o.sPorEncab.toInt());
    SpinPorPie->setValue(o.sPorPie.toInt());
    SpinPorFilas->setValue(o.sPorFilas.toInt());
    SpinPorFilasDcha->setValue(o.sPorFilasDcha.toInt());
    SpinAncho->setValue(o.sAncho.toInt());
    ChkPlegado->setChecked(o.fPlegado);
    ChkHoriz->setChecked(o.fHoriz);
    ChkSepara->setChecked(o.fSepara);
    ChkRad->setChecked(o.fRad);
    ChkNeceTabla->setChecked(o.fNeceTabla);

    // Must come before the loop below, because it fills the legacy drop-downs with the style names
    // among which the stored ones are looked up.
    CargaGridEstilos();
    for (size_t i = 0; i < 6; ++i) {
        const QString& sAntiguo = o.aEstilosAntiguos[i];
        // An empty stored name leaves the drop-down as CargaGridEstilos left it. A name that no
        // longer exists gives -1, that is, no selection.
        if (sAntiguo.isEmpty()) continue;
        CombosAntiguos[i]->blockSignals(true);
        CombosAntiguos[i]->setCurrentIndex(CombosAntiguos[i]->findText(sAntiguo));
        CombosAntiguos[i]->blockSignals(false);
    }
    for (int r = 1; r <= 6; ++r) gridEstilTab->SetCells(2, r, o.aEstilosTabla[size_t(r - 1)]);

    CargarCamposID(o.camposID);
    eficCSS->setText(o.sFicheroCss);
    eficCSSRWD->setText(o.sFicheroCssRwd);
    MemoExternos->setPlainText(o.slFicherosExternos.join(QLatin1Char('\n')));
    MemoPalabras->setPlainText(o.slPalabrasProhibidas.join(QLatin1Char('\n')));
}

std::vector<std::pair<QLineEdit*, QString TOpcionesSistema::*>> TFormValPref::CajasTexto() const
{
    using O = TOpcionesSistema;
    // One table of boxes and option fields serves both loading and saving, so a new box of this
    // kind is added here once. The second part is a pointer to member, applied with o.*s to
    // whichever options object is at hand.
    return {{EditValIntroNormal, &O::sValIntroNormal}, {EditValIntroVal, &O::sValIntroVal},
            {EditValIntroRep, &O::sValIntroRep},       {EditValIntroRan, &O::sValIntroRan},
            {EditValIntroTexto, &O::sValIntroTexto},   {EditNsValoracion, &O::sNsValoracion},
            {EditNsReparto, &O::sNsReparto},           {EditNsRanking, &O::sNsRanking},
            {EditNsTexto, &O::sNsTexto},               {EditNcValoracion, &O::sNcValoracion},
            {EditNcReparto, &O::sNcReparto},           {EditNcRanking, &O::sNcRanking},
            {EditNcTexto, &O::sNcTexto}};
}

TOpcionesSistema TFormValPref::LeerControles() const
{
    // Starts from the options as read, so a field that has no control in this dialog goes back
    // with its original value.
    TOpcionesSistema o = leidas;
    // An empty box, or a number too large for int, gives 0.
    auto entero = [](const QLineEdit* e) { return e->text().trimmed().toInt(); };
    o.sLongX = EditLongX->text();
    o.sLongY = EditLongY->text();
    o.nColPregActiva = ColorMuestra(ShapePregActiva);
    o.nColPregInactiva = ColorMuestra(ShapePregInactiva);
    o.nColCampoActiva = ColorMuestra(ShapeCampoActiva);
    o.nColFondo = ColorMuestra(ColorFondo);
    // The colour is the fallback: it is chosen when neither of the other two radio buttons is
    // checked.
    o.nFondo = RadioImagen->isChecked()   ? TOpcionesSistema::FondoImagen
               : RadioEstilo->isChecked() ? TOpcionesSistema::FondoEstilo
                                          : TOpcionesSistema::FondoColor;
    o.sFondoImagen = Preg.sFondoImagen;
    o.nFondoSize = Preg.nFondoSize;
    o.nFondoWidth = Preg.nFondoWidth;
    o.nFondoHeight = Preg.nFondoHeight;
    o.nFondoPosition = Preg.nFondoPosition;
    o.nFondoRepeat = Preg.nFondoRepeat;
    o.sClaseFondo = EditEstiloPelda->text();
    o.sPlantilla = ComboPlant->currentText();
    o.nNuevaPag = RadioContinuacion->isChecked() ? 1 : 0;
    o.sEstilo.clear();
    const QToolButton* vis[3] = {btnestandard, btnMobile, btnRwd};
    for (int i = 0; i < 3; ++i)
        if (vis[i]->isChecked()) o.sEstilo = QLatin1String(kVisualizaciones[i]);
    // A drop-down with nothing selected has index -1, which is stored as 0, the first entry. The
    // other uses of qMax below do the same.
    o.nResolucion = qMax(0, cbRes->currentIndex());
    o.nH = entero(EdtHorizontal);
    o.nV = entero(EdtVertical);
    o.nEstiloPan = qMax(0, cbEstiloPan->currentIndex());
    o.nTransicion = cbTransicion->currentIndex();
    o.fChkAjustar = ChkAjustar->isChecked();
    o.fChkCentrar = ChkCentrar->isChecked();
    o.fChkFilCod = ChkFilCod->isChecked();
    // While the user has the box emptied, value() still returns the last valid number. Testing the
    // text makes an emptied box count as 0.
    o.nAutoguardado = SpinAutoguardado->cleanText().isEmpty() ? 0 : SpinAutoguardado->value();
    o.fOpcVisSiempre = ChkOpcVisSiempre->isChecked();
    o.fOcultaBarra = ChkOcultaBarra->isChecked();
    o.sPathEstudios = EdtDir->text();
    // The label is read rather than Edturl, since the label follows each edit and is also right
    // when the box was never opened.
    o.sUrl = lblurl->text();

    o.sPorcentaje = SpinPorcentaje->cleanText();
    o.sSepComponentes = EditSepComponentes->text();
    o.fOrdenar = ChkOrdenar->isChecked();
    o.fColorFondoTrans = ChkColorFondoTrans->isChecked();
    o.sClaseTexto = EditClaseTexto->text();
    o.sClaseTextoDo = EditClaseTextoDo->text();
    o.sClaseTextoDor = EditClaseTextoDor->text();

    o.nTipCamp1 = qMax(0, ComboCamp1->currentIndex());
    o.nTipCamp3 = qMax(0, ComboCamp3->currentIndex());
    for (size_t i = 0; i < 4; ++i) {
        o.aCamp1[i] = EditCamp1[i]->text();
        o.aCamp2[i] = EditCamp2[i]->text();
    }
    o.nTamRadio = qMax(0, ComboTamRadio->currentIndex());
    o.fTransColorCampo = ChkTransColorCampo->isChecked();
    o.fNeceCampo = ChkNeceCampo->isChecked();
    o.sClaseCampo = EditClaseCampo->text();
    for (int t = 1; t <= 5; ++t) o.metodos[size_t(t - 1)] = MetodoDeControles(t);

    o.nTipoNormal = qMax(0, ComboTipoTINormal->currentIndex());
    o.nMetodoNormal = qMax(0, ComboMetodoTINormal->currentIndex());
    o.nTipoValoracion = qMax(0, ComboTipoTIValoracion->currentIndex());
    o.nMetodoValoracion = qMax(0, ComboMetodoTIValoracion->currentIndex());
    o.nTipoTexto = qMax(0, ComboTipoTITexto->currentIndex());
    o.fTextoMulti = Chkmulti->isChecked();
    o.sNLineasMulti = SpinNLineas->cleanText();
    // The inverse of the loop in CargarOpciones, over the same pairs.
    for (const auto& [e, s] : CajasTexto()) o.*s = e->text();
    o.nInterlineado = SpinInterlineado->value();
    o.nColorInterlineado = ColorMuestra(ShapeInterlineado);
    o.fNoOscuroTabla = ChkNoOscuroTabla->isChecked();
    o.fScroll = ChkScroll->isChecked();
    o.nMay = qMax(0, ComboMay->currentIndex());
    o.sPorEncab = SpinPorEncab->cleanText();
    o.sPorPie = SpinPorPie->cleanText();
    o.sPorFilas = SpinPorFilas->cleanText();
    o.sPorFilasDcha = SpinPorFilasDcha->cleanText();
    o.sAncho = SpinAncho->cleanText();
    o.fPlegado = ChkPlegado->isChecked();
    o.fHoriz = ChkHoriz->isChecked();
    o.fSepara = ChkSepara->isChecked();
    o.fRad = ChkRad->isChecked();
    o.fNeceTabla = ChkNeceTabla->isChecked();
    for (int r = 1; r <= 6; ++r) o.aEstilosTabla[size_t(r - 1)] = gridEstilTab->Cells(2, r);

    // The styles come from the working list and not from the grid, whose cells show just part of
    // each style.
    o.estilos = ilEstilo;
    o.camposID = LeerCamposIDGrid();
    o.sFicheroCss = eficCSS->text();
    o.sFicheroCssRwd = eficCSSRWD->text();
    // A memo that yields one empty line becomes an empty list, so that nothing typed is not stored
    // as one blank entry.
    const auto lineas = [](const QPlainTextEdit* m) {
        const QStringList l = LineasMemo(m);
        return l.size() == 1 && l[0].isEmpty() ? QStringList() : l;
    };
    o.slFicherosExternos = lineas(MemoExternos);
    o.slPalabrasProhibidas = lineas(MemoPalabras);
    return o;
}

// ---- OK

void TFormValPref::btnAceptarClick()
{
    // The grids' cells are what gets checked and read below, so a cell still being edited has to
    // be closed first.
    if (EdicionFijas->EditorAbierto()) EdicionFijas->SalirEditor();
    if (EdicionInci->EditorAbierto()) EdicionInci->SalirEditor();
    if (cbRes->currentIndex() == 3 &&
        (EdtHorizontal->text().trimmed().isEmpty() || EdtVertical->text().trimmed().isEmpty())) {
        MostrarMensajeAviso(Tr("Tamaño incorrecto"), windowTitle());
        return;
    }
    // Must run before LeerControles: it may copy a CSS file into the templates folder and shorten
    // the box to the bare file name, and that name is what should be stored.
    if (!ComprobarOpciones()) return;

    TOpcionesSistema o = LeerControles();
    // Joining turns double quotes into single quotes; the memos show it.
    QStringList slExt = o.slFicherosExternos, slPal = o.slPalabrasProhibidas;
    // The joining works on copies, used just to update the memos when the text changed; the
    // options object keeps the lists as they were read.
    UnirLineasMemo(slExt);
    UnirLineasMemo(slPal);
    if (slExt != o.slFicherosExternos) MemoExternos->setPlainText(slExt.join(QLatin1Char('\n')));
    if (slPal != o.slPalabrasProhibidas) MemoPalabras->setPlainText(slPal.join(QLatin1Char('\n')));

    // The changes go into a copy. docConfig takes it over once the document and the recent files
    // are written, so a failed attempt leaves the loaded document intact and the user can try
    // again with the dialog open.
    json::object doc = docConfig;
    EscribirOpcionesSistema(o, doc);
    try {
        if (!EscribirDocumentoConfig(doc)) return;   // a damaged file: refused and said
        if (!GuardarArchivosRecientes(slArc, slDesc)) return;
    } catch (const EErrorArchivo& e) {
        MostrarMensajeError(e.Mensaje(), windowTitle());
        return;
    }
    docConfig = doc;
    // A failure here also keeps the dialog open, and the two result flags below stay unset.
    if (!GuardarArchivosSistema()) return;
    // The ordering option and the saved mark are set just before closing, so fGuardado becomes
    // true only after each write above has succeeded.
    fOrdenarGuardado = o.fOrdenar;
    fGuardado = true;
    accept();
}

// Brings a CSS template into the templates folder and leaves its bare name in the box. There are
// two results: the return value says whether this box is in order, and fSeguir turns false when
// the user refuses to overwrite, which ends the whole check. An empty box passes.
bool TFormValPref::ComprobarCSS(QLineEdit* caja, bool& fSeguir)
{
    fSeguir = true;
    const QString sTexto = caja->text();
    if (sTexto.isEmpty()) return true;
    const QString sTemplates = CarpetaTemplates();
    // Created before the folders are compared, since a folder that does not exist has no canonical
    // path.
    QDir().mkpath(sTemplates);
    const QString sRuta = QDir::fromNativeSeparators(sTexto);
    const int nBarra = sRuta.lastIndexOf(QLatin1Char('/'));
    // A name without a folder is what an earlier save leaves in the box, so it is accepted as a
    // file of the templates folder and nothing is copied.
    if (nBarra < 0) return true;
    const QString sNombre = sRuta.mid(nBarra + 1);
    // For "C:/css/a.css" the last slash is at 6, giving the name "a.css" and the folder "C:/css".
    // A slash at position 0 would leave an empty folder, so the root is written out.
    const QString sCarpeta = nBarra == 0 ? QStringLiteral("/") : sRuta.left(nBarra);
    // The file is already in place. Copying it would mean overwriting it with itself, so the box
    // is just shortened.
    if (MismaCarpeta(sCarpeta, sTemplates)) {
        caja->setText(sNombre);
        return true;
    }
    const QString sDestino = sTemplates + QLatin1Char('/') + sNombre;
    if (QFileInfo::exists(sDestino) &&
        MostrarMensajeSiNo(Tr("El fichero ya existe: ") + sNombre + Tr(" en el directorio templates de la aplicación. ") +
                               Tr("¿Desea sobreescribirlo?"),
                           Tr("CSS")) == nResNo) {
        fSeguir = false;
        return false;
    }
    if (!CopiarSeguro(sRuta, sDestino)) {
        MostrarMensajeAviso(Tr("Se ha producido un error al copiar el fichero al directorio de la aplicación"),
                            Tr("Error"));
        // fSeguir remains true here, so after a failed copy the other template is still checked,
        // but the dialog does not close.
        return false;
    }
    // Shortened only after the copy has succeeded; until then the box keeps the full path, so a
    // retry can find the source.
    caja->setText(sNombre);
    return true;
}

// Runs the checks that change nothing first and the one that copies files after them, so a missing
// style or a faulty cell refuses before a template is touched. The style checks stop at the first
// fault, while the file checks collect theirs in fOk.
bool TFormValPref::ComprobarOpciones()
{
    const QString sCaption = windowTitle();
    struct TCaja {
        const QLineEdit* e;
        const char* sMensaje;
        bool fSoloGrupo;
    };
    const TCaja cajas[] = {{EditClaseCampo, "Estilo de los campos sin asignar.", false},
                           {EditClaseTexto, "Estilo de los textos sin asignar.", false},
                           {EditClaseTextoDo, "Estilo de los textos sin asignar.", true},
                           {EditClaseTextoDor, "Estilo de los textos sin asignar.", true}};
    for (const TCaja& c : cajas) {
        // isHidden tells whether the group itself was hidden. isVisible would also be false when
        // another tab is in front, and the two import styles would then go unchecked.
        if (c.fSoloGrupo && GrupoImportacion->isHidden()) continue;
        if (c.e->text().isEmpty()) {
            MostrarMensajeAviso(Tr(c.sMensaje), sCaption);
            return false;
        }
    }
    const char* const filas[6] = {"Estilo de la pregunta de tablas de items sin asignar.",
                                  "Estilo del pie de tablas de items sin asignar.",
                                  "Estilo de las Columnas de tablas de items sin asignar.",
                                  "Estilo de las filas de tablas de items sin asignar.",
                                  "Estilo de las variables de tablas de items sin asignar.",
                                  "Estilo de los títulos de las subtablas de items sin asignar."};
    for (int r = 1; r <= 6; ++r)
        if (gridEstilTab->Cells(2, r).isEmpty()) {
            MostrarMensajeAviso(Tr(filas[r - 1]), sCaption);
            return false;
        }

    // Every faulty incidence and observation cell is said, one warning each;
    // any of them refuses before a template is copied.
    const QStringList avisos = ComprobarIncidencias(GridInci->Celdas()) + ComprobarObservaciones(GridObs->Celdas());
    for (const QString& s : avisos) MostrarMensajeAviso(s, sCaption);
    if (!avisos.isEmpty()) return false;
    bool fOk = true, fSeguir = true;
    for (QLineEdit* caja : {eficCSS, eficCSSRWD}) {
        // A failed copy is remembered and the loop goes on; a refused overwrite leaves at once.
        if (!ComprobarCSS(caja, fSeguir)) fOk = false;
        if (!fSeguir) return false;
    }

    // Each line of the memo that names a local file must find it in the templates folder. Missing
    // files are gathered and shown in a single warning, so the user can deal with them together.
    const QString sMemo = MemoExternos->toPlainText();
    if (!sMemo.isEmpty()) {
        const QString sTemplates = CarpetaTemplates();
        QDir().mkpath(sTemplates);
        QStringList faltan;
        for (const QString& sLinea : sMemo.split(QLatin1Char('\n'))) {
            QString sFichero;
            int n = sLinea.indexOf(QLatin1String("src="));
            if (n >= 0) {
                // Skips the four characters of the key and the opening quote. For src='a.js' the
                // key is at 0, the text from 5 on is a.js' and the cut at the closing quote leaves
                // a.js.
                sFichero = sLinea.mid(n + 5);
            } else if ((n = sLinea.indexOf(QLatin1String("href="))) >= 0) {
                // A link that contains "http" points outside the program, so no local file is
                // looked for.
                if (sLinea.mid(n + 5).contains(QLatin1String("http"))) continue;
                // One more than above, as this key is five characters long plus the quote.
                sFichero = sLinea.mid(n + 6);
            } else {
                // Lines with neither key are ignored. A line with both is judged by its src.
                continue;
            }
            const int nFin = sFichero.indexOf(QLatin1Char('\''));
            if (nFin >= 0) sFichero = sFichero.left(nFin);
            // An empty name counts as missing, and so does a folder, because isFile is asked and
            // not mere existence.
            if (sFichero.isEmpty() || !QFileInfo(sTemplates + QLatin1Char('/') + sFichero).isFile())
                faltan << sFichero + QStringLiteral(" - ") + Tr("El fichero no existe") +
                              Tr(" en el directorio templates de la aplicación. ");
        }
        if (!faltan.isEmpty()) {
            MostrarMensajeAviso(faltan.join(QStringLiteral("\n\r")), Tr("Error"));
            fOk = false;
        }
    }
    return fOk;
}

// ---- display methods

void TFormValPref::CargaMetodoCampo(int nTipo, int nMet, int nSubmet, bool fBotones)
{
    // The type indexes Metodos below, so a value outside 1 to 5 does nothing. The free function of
    // the same name then turns the two stored codes into a method, an orientation and the
    // extra-text state held in m.
    if (nTipo < 1 || nTipo > 5) return;
    TMetodoTipo m;
    ::CargaMetodoCampo(nTipo, nMet, nSubmet, fBotones, m);
    TControlesMetodoPref& c = Metodos[size_t(nTipo - 1)];
    const auto& items = ItemsMetodoTipo(nTipo);
    const auto it = std::find(items.begin(), items.end(), m.item);
    // MetodoCambiado would decide by itself what is visible and could choose an orientation. With
    // the signal blocked, the state worked out from the stored codes stands. A method that the
    // type does not offer leaves nothing selected.
    c.ComboMet->blockSignals(true);
    c.ComboMet->setCurrentIndex(it == items.end() ? -1 : int(it - items.begin()));
    c.ComboMet->blockSignals(false);
    // The codes as read travel with the drop-down as properties, so MetodoDeControles can give
    // them back beside the current selection.
    c.ComboMet->setProperty("nMetLeido", nMet);
    c.ComboMet->setProperty("nSubmetLeido", nSubmet);
    c.ChkBotones->setChecked(fBotones);
    c.ComboVis->setCurrentIndex(m.nOrientacion);
    // An orientation below 0 means that the method has none: the caption and the drop-down are
    // hidden.
    c.LblVis->setVisible(m.nOrientacion >= 0);
    c.ComboVis->setVisible(m.nOrientacion >= 0);
    c.ChkExtra->setChecked(m.fTextoExtra);
    c.ChkExtra->setVisible(m.fTextoExtraVisible);
}

// Adapts the other controls of one type after a method is chosen: extra text is hidden for the
// drop-down, list and slider methods, and the orientation is shown for the two button methods.
// Hiding does not reset a control, and MetodoDeControles still reads its value. nTipo must be 1 to
// 5.
void TFormValPref::MetodoCambiado(int nTipo)
{
    TControlesMetodoPref& c = Metodos[size_t(nTipo - 1)];
    const auto& items = ItemsMetodoTipo(nTipo);
    const int i = c.ComboMet->currentIndex();
    const TItemMetodo item = i >= 0 && i < int(items.size()) ? items[size_t(i)] : TItemMetodo::Ninguno;
    c.LblVis->setVisible(false);
    c.ComboVis->setVisible(false);
    const bool fLista = item == TItemMetodo::Desplegable || item == TItemMetodo::Lista || item == TItemMetodo::Slider;
    c.ChkExtra->setVisible(!fLista);
    if (item == TItemMetodo::BotonesRadio || item == TItemMetodo::Botones) {
        c.LblVis->setVisible(true);
        c.ComboVis->setVisible(true);
        // An orientation already chosen is kept; without one, the first entry, vertical, is taken
        // so that the visible drop-down is not blank.
        if (c.ComboVis->currentIndex() < 0) c.ComboVis->setCurrentIndex(0);
    }
}

// The inverse of CargaMetodoCampo. The index is looked up in the same list that filled the
// drop-down; index -1 gives Ninguno, and the codes as read go along in the result.
TMetodoTipo TFormValPref::MetodoDeControles(int nTipo) const
{
    const TControlesMetodoPref& c = Metodos[size_t(nTipo - 1)];
    const auto& items = ItemsMetodoTipo(nTipo);
    TMetodoTipo m;
    const int i = c.ComboMet->currentIndex();
    m.item = i >= 0 && i < int(items.size()) ? items[size_t(i)] : TItemMetodo::Ninguno;
    m.nOrientacion = c.ComboVis->currentIndex();
    m.fTextoExtra = c.ChkExtra->isChecked();
    m.fNoOscuro = c.ChkNoOscuro->isChecked();
    m.fBotones = c.ChkBotones->isChecked();
    m.nMetLeido = c.ComboMet->property("nMetLeido").toInt();
    m.nSubmetLeido = c.ComboMet->property("nSubmetLeido").toInt();
    return m;
}

void TFormValPref::GuardaMetodosCampo(json::object& doc) const
{
    std::array<TMetodoTipo, 5> metodos;
    for (int t = 1; t <= 5; ++t) metodos[size_t(t - 1)] = MetodoDeControles(t);
    json::value& campo = doc["campo"];
    // A section that is missing or is not an object is replaced by an empty one, since get_object
    // needs an object.
    if (!campo.is_object()) campo = json::object();
    ::GuardaMetodosCampo(metodos, campo.get_object());
}

void TFormValPref::ComboTipoTINormalChange()
{
    ComboMetodoTINormal->clear();
    // Index 1 is type 2, the multiple type, which offers two methods; the other types offer four.
    // The stored method is an index into whichever list applies.
    if (ComboTipoTINormal->currentIndex() == 1)
        ComboMetodoTINormal->addItems({Tr("Botones de check (Horiz.)"), Tr("Botones")});
    else
        ComboMetodoTINormal->addItems({Tr("Botones de radio"), Tr("Botones"), Tr("Lista desplegable"), Tr("Slider")});
    // Filling the list selects its first entry by itself. This clears the choice, so after a
    // change of type the method stays blank until the user or CargarOpciones sets it;
    // LeerControles reads a blank as 0.
    ComboMetodoTINormal->setCurrentIndex(-1);
}

void TFormValPref::ComboTipoTITextoChange()
{
    // The drop-down holds names, so the chosen one is turned into a type number and compared with
    // that of type 5, the one type with multiline controls.
    const int nTipo = DameTipoVarNom(ComboTipoTITexto->currentText());
    PanelMulti->setVisible(nTipo == DameTipoVarNom(NombreTipo(5)));
}

void TFormValPref::ChkmultiClick() { PanelLineas->setVisible(Chkmulti->isChecked()); }

void TFormValPref::PulsarVisualizacion(QToolButton* b)
{
    // A click on the button already pressed has just released it, and this presses it again, so
    // one stays chosen. setChecked does not emit clicked, so there is no recursion.
    for (QToolButton* o : {btnestandard, btnMobile, btnRwd}) o->setChecked(o == b);
}

void TFormValPref::cbResChange() { PanelRes->setVisible(cbRes->currentIndex() == 3); }

void TFormValPref::FondoCambiado()
{
    // Each radio button enables the control that belongs to it. The disabled ones keep their
    // values, and LeerControles still reads them.
    btnFondo->setEnabled(RadioImagen->isChecked());
    ColorFondo->setEnabled(RadioColor->isChecked());
    btnEstiloPelda->setEnabled(RadioEstilo->isChecked());
}

// ---- styles

void TFormValPref::CargaGridEstilos()
{
    // Rebuilds the grid and the legacy drop-downs from ilEstilo, so each change to that list must
    // be followed by this call. Row r shows style r - 1, which is the relation the modify and
    // delete handlers count on.
    TAdvStringGrid* g = gridEstilos;
    g->BeginUpdate();
    // Shrinks to the heading and one blank row first, so no old cells remain when the list has
    // become empty.
    g->SetRowCount(2);
    for (int c = 0; c < g->ColCount(); ++c) g->SetCells(c, 1, QString());
    const char* const cab[6] = {"", "Nombre", "Fuente", "Tamaño ", "Color", "Estilo"};
    for (int c = 1; c < 6; ++c) g->SetCells(c, 0, Tr(cab[c]));
    // The choices are remembered by name and not by index, because deleting a style shifts the
    // ones after it.
    std::array<QString, 6> recordados;
    for (size_t i = 0; i < 6; ++i) {
        recordados[i] = CombosAntiguos[i]->currentText();
        CombosAntiguos[i]->blockSignals(true);
        CombosAntiguos[i]->clear();
    }
    // The heading plus one row a style, with at least one body row: no styles give 2 rows, three
    // styles give 4.
    g->SetRowCount(qMax(2, int(ilEstilo.size()) + 1));
    for (size_t i = 0; i < ilEstilo.size(); ++i) {
        const TEstilo& e = ilEstilo[i];
        const int r = int(i) + 1;
        g->SetCells(0, r, QString::number(r));
        g->SetCells(1, r, e.Nombre);
        g->SetCells(2, r, e.Name);
        g->SetCells(3, r, QString::number(e.Size));
        g->SetCells(4, r, QString::number(e.Color));
        g->SetCells(5, r, EfectosEstilo(e));
        for (QComboBox* c : CombosAntiguos) c->addItem(e.Nombre);
    }
    for (size_t i = 0; i < 6; ++i) {
        // A choice whose style was deleted or renamed is no longer found and becomes blank. The
        // signals stay blocked until this is done.
        CombosAntiguos[i]->setCurrentIndex(CombosAntiguos[i]->findText(recordados[i]));
        CombosAntiguos[i]->blockSignals(false);
    }
    g->EndUpdate();
}

// Takes over what the style editor returned but keeps the number, line spacing and CSS that the
// style already had. These three are saved before the assignment, which overwrites the whole
// structure.
void TFormValPref::GuardaEstiloFuente(TEstilo& Estilo, const TEstilo& deEditor)
{
    const int nID = Estilo.ID;
    const QString sInterlineado = Estilo.sInterlineado, sCSS = Estilo.CSS;
    Estilo = deEditor;
    Estilo.ID = nID;
    Estilo.sInterlineado = sInterlineado;
    Estilo.CSS = sCSS;
    // With this flag on, the four sides are equal: the top side's values are copied to the left,
    // right and bottom.
    if (Estilo.bBorde) {
        Estilo.nFondoBottom = Estilo.nFondoRight = Estilo.nFondoLeft = Estilo.nFondoTop;
        Estilo.nGrosorBottom = Estilo.nGrosorRight = Estilo.nGrosorLeft = Estilo.nGrosorTop;
        Estilo.ColorBottom = Estilo.ColorRight = Estilo.ColorLeft = Estilo.ColorTop;
    }
}

void TFormValPref::ToolButton1Click()
{
    QVariantMap p;
    if (AbrirDialogo(QStringLiteral("TFormFuenteEstilo"), this, p) == QDialog::Accepted &&
        p.value(QStringLiteral("estilo")).canConvert<TEstilo>()) {
        // A new style begins with the default values of TEstilo, and its number, line spacing and
        // CSS stay so, as GuardaEstiloFuente does not take them from the editor.
        TEstilo e;
        GuardaEstiloFuente(e, p.value(QStringLiteral("estilo")).value<TEstilo>());
        ilEstilo.push_back(e);
    }
    CargaGridEstilos();
}

void TFormValPref::BtnModifEstiloClick()
{
    if (ilEstilo.empty()) return;
    const int i = gridEstilos->Row() - 1;
    // Row() counts the heading, so row 1 is style 0. The test covers the heading itself and a row
    // beyond the list.
    if (i < 0 || i >= int(ilEstilo.size())) return;
    QVariantMap p;
    p[QStringLiteral("estilo")] = QVariant::fromValue(ilEstilo[size_t(i)]);
    p[QStringLiteral("sCaption")] = Tr("Modificar estilo");
    // The style is changed only if the editor was accepted and its map really holds a style;
    // otherwise the list stays as it was and the grid is just redrawn.
    if (AbrirDialogo(QStringLiteral("TFormFuenteEstilo"), this, p) == QDialog::Accepted &&
        p.value(QStringLiteral("estilo")).canConvert<TEstilo>())
        GuardaEstiloFuente(ilEstilo[size_t(i)], p.value(QStringLiteral("estilo")).value<TEstilo>());
    CargaGridEstilos();
}

void TFormValPref::BtnBorrarEstiloClick()
{
    if (ilEstilo.empty()) return;
    const int i = gridEstilos->Row() - 1;
    if (i < 0 || i >= int(ilEstilo.size())) return;
    if (MostrarMensajeSiNo(ilEstilo[size_t(i)].Nombre + QLatin1Char(' ') + Tr("¿Eliminar estilo ?"),
                           Tr("Eliminar estilo")) == nResNo)
        return;
    // The styles below move up one place, so the grid is rebuilt to restore the match between rows
    // and list.
    ilEstilo.erase(ilEstilo.begin() + i);
    CargaGridEstilos();
}

// Opens the style picker with the current names and puts the chosen one in the box. The box keeps
// the style's name, not its number, and is left alone if the picker is cancelled.
void TFormValPref::ElegirEstilo(QLineEdit* caja)
{
    QStringList nombres;
    for (const TEstilo& e : ilEstilo) nombres << e.Nombre;
    QVariantMap p;
    p[QStringLiteral("slEstilos")] = nombres;
    p[QStringLiteral("sEstilSel")] = caja->text();
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        caja->setText(p.value(QStringLiteral("sEstilSel")).toString());
}

void TFormValPref::BtnEstiloTextoClick(QObject* Sender)
{
    if (Sender == BtnEstiloTexto) ElegirEstilo(EditClaseTexto);
    else if (Sender == BtnEstiloTextoDo) ElegirEstilo(EditClaseTextoDo);
    else if (Sender == BtnEstiloTextoDor) ElegirEstilo(EditClaseTextoDor);
}

void TFormValPref::ACAyudaExecute() { MostrarAyuda(nTemaAyuda); }

void TFormValPref::gridEstilTabDblClick()
{
    const int r = gridEstilTab->Row();
    // Leaves out the heading row; rows 1 to 6 are the components. The rest works as in
    // ElegirEstilo, with the grid cell in place of the box.
    if (r < 1 || r > 6) return;
    QStringList nombres;
    for (const TEstilo& e : ilEstilo) nombres << e.Nombre;
    QVariantMap p;
    p[QStringLiteral("slEstilos")] = nombres;
    p[QStringLiteral("sEstilSel")] = gridEstilTab->Cells(2, r);
    if (AbrirDialogo(QStringLiteral("TFormSelEstilos"), this, p) == QDialog::Accepted)
        gridEstilTab->SetCells(2, r, p.value(QStringLiteral("sEstilSel")).toString());
}

// ---- background, colours, folders, links, CSS

void TFormValPref::btnFondoClick()
{
    // The same map carries the settings into the dialog and brings them back under the same keys.
    // Cancelling leaves Preg untouched, and accepting changes it in memory only, until the options
    // are saved.
    QVariantMap p;
    p[QStringLiteral("OpcSistema")] = true;
    p[QStringLiteral("sFondoImagen")] = Preg.sFondoImagen;
    p[QStringLiteral("nFondoSize")] = Preg.nFondoSize;
    p[QStringLiteral("nFondoWidth")] = Preg.nFondoWidth;
    p[QStringLiteral("nFondoHeight")] = Preg.nFondoHeight;
    p[QStringLiteral("nFondoPosition")] = Preg.nFondoPosition;
    p[QStringLiteral("nFondoRepeat")] = Preg.nFondoRepeat;
    if (AbrirDialogo(QStringLiteral("TFormPropsFondo"), this, p) != QDialog::Accepted) return;
    Preg.sFondoImagen = p.value(QStringLiteral("sFondoImagen")).toString();
    Preg.nFondoSize = p.value(QStringLiteral("nFondoSize")).toInt();
    Preg.nFondoWidth = p.value(QStringLiteral("nFondoWidth")).toInt();
    Preg.nFondoHeight = p.value(QStringLiteral("nFondoHeight")).toInt();
    Preg.nFondoPosition = p.value(QStringLiteral("nFondoPosition")).toInt();
    Preg.nFondoRepeat = p.value(QStringLiteral("nFondoRepeat")).toInt();
}

// The property is the real value of a swatch. A button that never had it set would read as 0.
TColor TFormValPref::ColorMuestra(const QPushButton* b) { return TColor(b->property("color").toInt()); }

void TFormValPref::PonColorMuestra(QPushButton* b, TColor c)
{
    b->setProperty("color", int(c));
    // TColor keeps red in the lowest byte and blue in the third, the reverse of the usual web
    // notation. For 0x0080FF the red is FF, the green 80 and the blue 00, so the style sheet gets
    // #ff8000.
    const QColor q(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    b->setStyleSheet(QStringLiteral("background-color:%1;border:1px solid gray;").arg(q.name()));
}

void TFormValPref::ElegirColor(QPushButton* muestra)
{
    QVariantMap p;
    p[QStringLiteral("nColor")] = int(ColorMuestra(muestra));
    if (AbrirDialogo(QStringLiteral("TColorDialog"), this, p) == QDialog::Accepted)
        PonColorMuestra(muestra, TColor(p.value(QStringLiteral("nColor")).toInt()));
}

void TFormValPref::btnDirClick()
{
    const QString s = QFileDialog::getExistingDirectory(this, Tr("Directorio estudios"), EdtDir->text());
    // Cancelling returns an empty text, and then the folder stays as it was.
    if (!s.isEmpty()) EdtDir->setText(QDir::toNativeSeparators(s));
}

void TFormValPref::btnEditarUrlClick()
{
    // The one button switches between editing and saving. Closing needs no copy, because the label
    // has followed the box while typing.
    if (Edturl->isHidden()) {
        Edturl->setText(lblurl->text());
        Edturl->setVisible(true);
        btnEditarUrl->setText(Tr("Guardar"));
    } else {
        Edturl->setVisible(false);
        btnEditarUrl->setText(Tr("Editar"));
    }
}

bool TFormValPref::lblurlClick()
{
    const QUrl url(lblurl->text().trimmed(), QUrl::StrictMode);
    const QString sEsquema = url.scheme().toLower();
    // Opens only http and https addresses that have a host; another scheme, such as file, or an
    // empty label does nothing and returns false.
    if (!url.isValid() || url.host().isEmpty() || (sEsquema != u"http" && sEsquema != u"https")) return false;
    return QDesktopServices::openUrl(url);
}

void TFormValPref::ElegirCSS(QLineEdit* caja)
{
    TPeticionArchivo p;
    p.sTitulo = Tr("Abrir plantilla");
    p.slFiltros = {Tr("Hojas de estilo") + QStringLiteral(" (*.css)"), Tr("Ficheros de texto") + QStringLiteral(" (*.txt)")};
    const TRespuestaArchivo r = ElegirArchivo(p);
    if (r.fCancelado || r.sRuta.isEmpty()) return;
    // The box takes the full path for now. The file is copied to the templates folder, and the box
    // shortened, when ComprobarCSS runs on OK.
    caja->setText(r.sRuta);
}

// Clears just the setting; the file itself stays in the templates folder.
void TFormValPref::EliminarCSS(QLineEdit* caja)
{
    if (MostrarMensajeSiNo(Tr("¿Desea eliminar la configuración del fichero CSS?"), Tr("Eliminar")) != nResNo)
        caja->clear();
}

// ---- identifier fields

void TFormValPref::CargarCamposID(const TCamposIDOpciones& c)
{
    // Grid row r shows entry r - 1 of the 23; row 0 is the heading.
    for (int r = 1; r <= 23; ++r) {
        const TCampoIDOpcion& f = c[size_t(r - 1)];
        GridFijas->SetCells(0, r, QString::number(r));
        GridFijas->SetCells(1, r, f.sFuncion);
        GridFijas->SetCells(2, r, f.sVariable);
        // The flag is shown as the translated word, and LeerCamposIDGrid recognises it by the same
        // Tr call.
        GridFijas->SetCells(3, r, f.fActivo ? Tr("Sí") : Tr("No"));
    }
}

TCamposIDOpciones TFormValPref::LeerCamposIDGrid() const
{
    TCamposIDOpciones c;
    for (int r = 1; r <= 23; ++r) {
        TCampoIDOpcion& f = c[size_t(r - 1)];
        f.sFuncion = GridFijas->Cells(1, r);
        f.sVariable = GridFijas->Cells(2, r);
        // Any text other than the translated "Sí", an empty cell included, reads as inactive.
        f.fActivo = GridFijas->Cells(3, r) == Tr("Sí");
    }
    return c;
}
