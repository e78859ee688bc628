/*
 * Builds the questionnaire designer's main window in code and routes its menu items, hotkeys and
 * buttons to the methods that do the work. Two static tables feed the menu and the hotkeys; their
 * rows carry handler names that EjecutarManejador resolves, and a command nobody takes ends in
 * ComandoPendiente. The constructor creates the widgets and connections and finishes with
 * FormCreate, which starts the web server and an empty study. The first show runs FormShow, whose
 * timer opens the loading window; CerrarCargaInicial then leads to the start screen in
 * TiempoShowTimer. Closing passes through FormCloseQuery and FormClose to DestroyNavegadores,
 * which empties the browsers and ends the process.
 */
#include "app/FRPrinc.h"

#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "app/FREditorHTML.h"
#include "app/FRIni.h"
#include "app/FRLoadNav.h"
#include "dialogs/properties/FRPropsPelda.h"
#include "app/FRSimula.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Config.h"
#include "common/EstilosTexto.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/Ayuda.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "expr/TablasCompilador.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "platform/TAdvNavBar.h"
#include "platform/TNavegador.h"
#include "platform/TPngBitBtn.h"
#include "remote/EstadoRemoto.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdio>

namespace {
using T = TTipoItemMenu;

// Levels of the sections.
constexpr int nNivArchivo = 0, nNivInsertar = 1, nNivHerramientas = 2, nNivIdioma = 4, nNivAyuda = 5,
              nNivEdicion = 6, nNivInsertarEsp = 10, nNivCerrar = 12;

// One row of the menu table. CrearSecciones turns it into an item of MenuPrinc, and EjecutarItem
// comes back to the same row by sNombre to find the handler. ItemMenu looks items up by that name
// too, so renaming a row means changing the strings passed to ItemMenu as well. Names are read
// with fromLatin1, so they must stay plain ASCII.
struct TFilaMenu {
    T tipo;
    const char* sNombre;
    const char* sCaption;
    int nNivel;
    const char* sManejador = "";   // the command's handler (EjecutarManejador); empty: another road
};

// The items of MenuPrinc, top to bottom.
const TFilaMenu filasMenu[] = {
    {T::Seccion, "SecArchivo", "Archivo", nNivArchivo},
    {T::Comando, "omAbrir", "Abrir", nNivArchivo},
    {T::Comando, "omNuevo", "Nuevo", nNivArchivo},
    {T::Comando, "omGuardar", "Guardar", nNivArchivo},
    {T::Comando, "omExportarWord", "Exportar a Word", nNivArchivo},
    {T::Comando, "omDuplicar", "Duplicar cuestionario", nNivArchivo},
    {T::Comando, "omImportarCSV", "Importar por CSV", nNivArchivo, "btnHerraCSVItemClick"},
    {T::Comando, "omPropiedades", "Propiedades", nNivArchivo, "omPropPeldaItemClick"},
    {T::Comando, "omLimpiarVersiones", "Limpiar versiones", nNivArchivo},
    {T::ComandoBoton, "omRecientes", "Archivos recientes", nNivArchivo},
    {T::Comando, "omOpciones", "Opciones", nNivArchivo, "omValPrefItemClick"},
    {T::Seccion, "SecEdicion", "Edición", nNivEdicion},
    {T::Texto, "txtEdComponentes", "Componentes", nNivEdicion},
    {T::Comando, "omCopiar", "Copiar", nNivEdicion},
    {T::Comando, "omCortar", "Cortar", nNivEdicion},
    {T::Comando, "omPegar", "Pegar", nNivEdicion},
    {T::Comando, "omSuprimir", "Suprimir", nNivEdicion},
    {T::Texto, "txtEdPantalla", "Pantalla", nNivEdicion},
    {T::Comando, "omMoverPag", "Mover", nNivEdicion},
    {T::Comando, "omCopiarPag", "Copiar", nNivEdicion},
    {T::Comando, "omEliminarPag", "Eliminar", nNivEdicion},
    {T::Comando, "omEliminarPags", "Eliminar pantallas", nNivEdicion},
    {T::Texto, "txtEdBusqueda", "Búsqueda", nNivEdicion},
    {T::Comando, "omBuscar", "Buscar", nNivEdicion, "BtnBuscarItemClick"},
    {T::Texto, "txtEdGuias", "Guías de diseño", nNivEdicion},
    {T::Check, "chkVerOrden", "Ver orden en pregunta", nNivEdicion, "chVerOrdenItemCheckChanged"},
    {T::Seccion, "SecInsertar", "Insertar", nNivInsertar},
    {T::Texto, "txtInsComponentes", "Componentes", nNivInsertar},
    {T::Comando, "omEncabezado", "Encabezado", nNivInsertar},
    {T::Comando, "omPie", "Pie", nNivInsertar},
    {T::Comando, "omPagina", "Pagina", nNivInsertar},
    {T::Comando, "omPregunta", "Pregunta", nNivInsertar},
    {T::Comando, "omTexto", "Texto", nNivInsertar},
    {T::ComandoBoton, "omCampo", "Campo", nNivInsertar},
    {T::Comando, "omTablaItems", "Tabla items", nNivInsertar},
    {T::Comando, "omGaleria", "Galeria", nNivInsertar},
    {T::ComandoBoton, "omGruposPreg", "Grupos de preguntas", nNivInsertar},
    {T::Comando, "omFlujos", "Flujos", nNivInsertar, "BtnFlujosItemClick"},
    {T::ComandoBoton, "omMacros", "Macros", nNivInsertar},
    {T::Comando, "omArbolesIns", "Árboles", nNivInsertar, "BtnArbolJerarItemClick"},
    {T::Comando, "omBotonAccion", "Botón accion", nNivInsertar},
    {T::Texto, "txtInsMultimedia", "Multimedia", nNivInsertar},
    {T::ComandoBoton, "omMultimedia", "Multimedia", nNivInsertar},
    {T::Comando, "omHTML5", "HTML5", nNivInsertar},
    {T::Texto, "txtInsEspeciales", "Especiales", nNivInsertar},
    {T::Comando, "omProtocolo", "Protocolo", nNivInsertar, "BtnProtocoloItemClick"},
    {T::Comando, "omInstrucciones", "Instrucciones", nNivInsertar, "BtnInstruccionesItemClick"},
    {T::Comando, "omIncidencias", "Incidencias", nNivInsertar, "BtnInciItemClick"},
    {T::Comando, "omSelIndividuo", "Selector de individuo", nNivInsertar},
    {T::Comando, "omEntidades", "Entidades", nNivInsertar, "BtnModulosItemClick"},
    {T::Comando, "omCuotas", "Cuotas", nNivInsertar, "BtnCuotasItemClick"},
    {T::Comando, "omGruposCodif", "Grupos codificación", nNivInsertar, "BtnGruposcodiItemClick"},
    {T::Comando, "omTablas", "Tablas", nNivInsertar, "BtnTablasItemClick"},
    {T::Comando, "omJerarquia", "Jerarquía", nNivInsertar, "BtnJerarquiasItemClick"},
    {T::Seccion, "SecHerramientas", "Herramientas", nNivHerramientas},
    {T::Comando, "omHerrFlujo", "Flujo", nNivHerramientas, "BtnInsControlesItemClick"},
    {T::Comando, "omHerrVariables", "Variables", nNivHerramientas, "BtnGrupoVariablesItemClick"},
    {T::Comando, "omHerrTextos", "Textos", nNivHerramientas, "BtnGrupoTextosItemClick"},
    {T::Comando, "omHerrTextosVar", "Textos de variables", nNivHerramientas, "BtnTXTdeVarItemClick"},
    {T::Comando, "omHerrImagenes", "Imágenes", nNivHerramientas, "btnHerrImgItemClick"},
    {T::Comando, "omHerrFinal", "Final", nNivHerramientas, "btnAccFinItemClick"},
    {T::Comando, "omHerrPreguntas", "Preguntas", nNivHerramientas, "btnHerraPregItemClick"},
    {T::ComandoBoton, "omHerrGrupos", "Grupos", nNivHerramientas},
    {T::Comando, "omHerrTablasItems", "Tablas de  items", nNivHerramientas, "btnHerraTabItemItemClick"},
    {T::Comando, "omHerrPaginas", "Paginas", nNivHerramientas, "btnHerraPantallasItemClick"},
    {T::Comando, "omHerrGaleriaCSS", "Galeria CSS", nNivHerramientas, "btnHerraGaleriaCSSItemClick"},
    {T::Comando, "omHerrArboles", "Árboles", nNivHerramientas, "btnHerraArbolItemClick"},
    {T::Texto, "txtHerrComponentes", "Componentes", nNivHerramientas},
    {T::Comando, "omHerrCompPagina", "Página", nNivHerramientas, "BtnDefCompPagItemClick"},
    {T::Comando, "omHerrCompCuest", "Cuestionario", nNivHerramientas, "BtnDefCompCuestItemClick"},
    {T::Texto, "txtHerrCuestionario", "Cuestionario", nNivHerramientas},
    {T::Comando, "omComprobar", "Comprobar coherencias", nNivHerramientas, "BtnCompCoherenciasItemClick"},
    {T::Comando, "omRenombrar", "Renombrar", nNivHerramientas, "BtnRenombrarItemClick"},
    {T::Comando, "omOrdenar", "Ordenar", nNivHerramientas, "BtnOrdenarItemClick"},
    {T::Comando, "omValidar", "Validar", nNivHerramientas, "BtnValidarItemClick"},
    {T::Texto, "txtHerrConexion", "Conexión servidor", nNivHerramientas},
    {T::Comando, "omConfiguracion", "Configuracion", nNivHerramientas},
    {T::Comando, "omDescargar", "Descargar", nNivHerramientas},
    {T::Comando, "omSubirFicheros", "Subir ficheros", nNivHerramientas},
    {T::Texto, "txtHerrIA", "Inteligencia Artificial", nNivHerramientas},
    {T::Comando, "omGenerarPrompt", "Generar con prompt", nNivHerramientas, "omIAPromptItemClick"},
    {T::Comando, "omImportarDocumento", "Importar documento", nNivHerramientas, "btnIAItemClick"},
    {T::Comando, "omGuardarJSON", "Guardar JSON", nNivHerramientas, "omGuardaJsonItemClick"},
    {T::Texto, "txtHerrOtras", "Otras", nNivHerramientas},
    {T::Comando, "omConvertirVideos", "Convertir videos", nNivHerramientas, "BtnConversorItemClick"},
    {T::Seccion, "SecIdioma", "Personaliza/Idioma", nNivIdioma},
    {T::Comando, "omGestionIdiomas", "Gestión", nNivIdioma, "btnGestionIdiomasItemClick"},
    {T::ComandoBoton, "omTraduccion", "Traducción", nNivIdioma},
    {T::ComandoBoton, "omSeleccionIdioma", "Selección idioma", nNivIdioma},
    {T::Seccion, "SecAyuda", "Ayuda", nNivAyuda},
    {T::Comando, "omAcercaDe", "Acerca de...", nNivAyuda, "btnAcercadeItemClick"},
    {T::Comando, "omAyuda", "Ayuda", nNivAyuda, "AyudaExecute"},
    {T::Comando, "omAtajos", "Atajos teclado", nNivAyuda, "AtajosTecladoClick"},
    {T::Seccion, "SecInsertarEsp", "Insertar", nNivInsertarEsp},
    {T::Comando, "omTextoEsp", "Texto", nNivInsertarEsp},
    {T::Comando, "omImagenEsp", "Imagen", nNivInsertarEsp},
    {T::Comando, "omCerrarEdicion", "Cerrar edición", nNivCerrar},
};

// The sections that FormCreate folds at start-up. The first one is the exception and is left open,
// so the position in this array matters. SecInsertarEsp is not listed because FormCreate hides it.
const char* const secciones[] = {"SecArchivo", "SecEdicion", "SecInsertar", "SecHerramientas", "SecIdioma", "SecAyuda"};

// How CrearHotkeys connects the action of a row. Pendiente, the default, does not always mean an
// unserved command: the switch's default branch first recognises the four page moves and Guardar
// by their names, and the constructor later reconnects Autoajustar.
enum class TOrden { Pendiente, Digito, SegundaTecla, Propiedadesvar, CSS, DepurNav, Manejador };

// One row of the hotkey table. sNombre becomes the object name of the QAction, and Accion returns
// the first match, so two rows must not share a name. It must not clash either with Componente0 to
// Componente9 or Action0 to Action9, which CrearHotkeys adds to the same list.
struct TFilaAccion {
    const char* sNombre;
    const char* sCaption;
    QKeyCombination tecla;
    TOrden orden = TOrden::Pendiente;
    const char* sArg = "";   // the second key, or the handler of TOrden::Manejador
};

constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// The keyboard actions of Hotkeys (the digit actions are added apart).
const TFilaAccion filasAccion[] = {
    {"ComonentesPagina", "Componentes de página", QKeyCombination(kAlt, Qt::Key_P), TOrden::Manejador, "BtnDefCompPagItemClick"},
    {"ComponentesCuestionario", "Componentes de cuestionario", QKeyCombination(kAlt, Qt::Key_O), TOrden::Manejador, "BtnDefCompCuestItemClick"},
    {"PrimeraPagina", "Primera página", QKeyCombination(kAlt, Qt::Key_Home)},
    {"UltimaPagina", "Última página", QKeyCombination(kAlt, Qt::Key_End)},
    {"PaginaSig", "Página siguiente", QKeyCombination(kAlt, Qt::Key_Right)},
    {"PaginaAnt", "Página anterior", QKeyCombination(kAlt, Qt::Key_Left)},
    {"Copiar", "Copiar", QKeyCombination(kCtrl, Qt::Key_C)},
    {"Pegar", "Pegar", QKeyCombination(kCtrl, Qt::Key_V)},
    {"Cortar", "Cortar", QKeyCombination(kCtrl, Qt::Key_X)},
    {"Suprimir", "Suprimir", QKeyCombination(Qt::NoModifier, Qt::Key_Delete)},
    {"Buscar", "Buscar", QKeyCombination(kCtrl, Qt::Key_B), TOrden::Manejador, "BuscarExecute"},
    {"Guardar", "Guardar", QKeyCombination(kCtrl, Qt::Key_G)},
    {"Propiedadesvar", "Propiedades", QKeyCombination(kAlt, Qt::Key_R), TOrden::Propiedadesvar},
    {"Ayuda", "Ayuda", QKeyCombination(Qt::NoModifier, Qt::Key_F1), TOrden::Manejador, "AyudaExecute"},
    {"DepurNav", "Consola depur.", QKeyCombination(kCtrl, Qt::Key_F12), TOrden::DepurNav},
    {"ReloadNav", "Reload", QKeyCombination(kCtrl, Qt::Key_F5), TOrden::Manejador, "btnReloadDepClick"},
    {"ActivLogs", "Logs", QKeyCombination(kCtrl, Qt::Key_F10)},
    {"SubirFic", "Subir ficheros", QKeyCombination(kCtrl, Qt::Key_S)},
    {"DescargaFic", "Descargar", QKeyCombination(kCtrl, Qt::Key_D)},
    {"Importar", "Importar", QKeyCombination(kCtrlShift, Qt::Key_I), TOrden::Manejador, "ImportarExecute"},
    {"CrearFiltrosEntrevistas", "Filtros de entrevistas", QKeyCombination(kCtrlShift, Qt::Key_F), TOrden::Manejador, "CrearFiltrosEntrevistasExecute"},
    {"VariablesNRT", "Variables", QKeyCombination(kCtrlShift, Qt::Key_V), TOrden::Manejador, "VariablesNRTExecute"},
    {"Codigos", "Códigos", QKeyCombination(kAlt, Qt::Key_D), TOrden::SegundaTecla, "D"},
    {"Saltos", "Saltos", QKeyCombination(kAlt, Qt::Key_S), TOrden::SegundaTecla, "S"},
    {"Filtros", "Filtros", QKeyCombination(kAlt, Qt::Key_F), TOrden::SegundaTecla, "F"},
    {"Controles", "Controles", QKeyCombination(kAlt, Qt::Key_T), TOrden::SegundaTecla, "T"},
    {"Valdef", "Valores por defecto", QKeyCombination(kAlt, Qt::Key_V), TOrden::SegundaTecla, "V"},
    {"RefTablas", "Referencias a tablas", QKeyCombination(kAlt, Qt::Key_E), TOrden::SegundaTecla, "E"},
    {"TextAuxi", "Textos auxiliares", QKeyCombination(kAlt, Qt::Key_X), TOrden::SegundaTecla, "X"},
    {"CSS", "CSS", QKeyCombination(kAlt, Qt::Key_C), TOrden::CSS},
    {"Autoajustar", "Autoajustar", QKeyCombination(kAlt, Qt::Key_J)},
    {"Ocultar", "Ocultar", QKeyCombination(kAlt, Qt::Key_L), TOrden::SegundaTecla, "L"},
    {"Scripts", "Scripts", QKeyCombination(kCtrlAlt, Qt::Key_S), TOrden::Manejador, "ScriptsExecute"},
    {"InsPag", "Insertar pag", QKeyCombination(kCtrlShift, Qt::Key_P)},
    {"InsText", "Insertar texto", QKeyCombination(kCtrlShift, Qt::Key_X)},
    {"InsPreg", "Insertar pregunta", QKeyCombination(kCtrlShift, Qt::Key_G)},
    {"InsVar", "Insertar campo", QKeyCombination(kCtrlShift, Qt::Key_C)},
    {"InsTab", "Insertar tabla items", QKeyCombination(kCtrlShift, Qt::Key_T)},
    {"InsVarSemi", "Insertar semiabierta", QKeyCombination(kCtrlShift, Qt::Key_S)},
    {"Validacion", "Validación", QKeyCombination(kCtrlAlt, Qt::Key_K), TOrden::Manejador, "ValidacionExecute"},
};

// Creates a flat tool button for the bar or the panels. The parent widget owns it, so callers keep
// a plain pointer and do not delete it. The button is not yet in a layout; the caller has to add
// it.
QToolButton* Boton(const QString& sNombre, const QString& sTexto, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(sNombre);
    b->setText(sTexto);
    b->setAutoRaise(true);
    return b;
}

// The counterpart of Boton for the debug panel: same ownership by the parent, but a framed push
// button.
QPushButton* BotonPanel(const QString& sNombre, const QString& sTexto, QWidget* parent)
{
    auto* b = new QPushButton(sTexto, parent);
    b->setObjectName(sNombre);
    return b;
}

// Builds a drop-down menu whose actions keep the order of entradas. The position is significant:
// the constructor hides language entries by index and pairs handlers with entries by index. An
// empty list gives an empty menu, as for PopupArchRec, which CargarMenuRecientes fills later.
QMenu* Menu(const QString& sNombre, const QStringList& entradas, QWidget* parent)
{
    auto* m = new QMenu(parent);
    m->setObjectName(sNombre);
    for (const QString& e : entradas) m->addAction(e);
    return m;
}
}   // namespace

// Turns the autosave setting, in minutes, into milliseconds for a QTimer. A value of 5 gives
// 300000. A missing key, text that is not a whole number, zero, a negative number or anything
// above 35000 gives 0.
int IntervaloAutoguardado()
{
    if (!ExisteClaveConfig(QStringLiteral("cuestionario"), QStringLiteral("autoguardado"))) return 0;
    bool fOk = false;
    int nMin = LeerConfigSiExiste(QStringLiteral("cuestionario"), QStringLiteral("autoguardado")).trimmed().toInt(&fOk);
    // The upper limit keeps the product inside a 32-bit int: 35000 * 60000 is 2100000000, below
    // 2147483647, while 36000 * 60000 would be 2160000000 and overflow.
    if (!fOk || nMin <= 0 || nMin > 35000) return 0;
    return nMin * 60000;
}

// The order of the steps matters. The widgets have to exist before the connections that use them,
// CrearSecciones has to run before anything calls ItemMenu, CrearHotkeys before Accion can find an
// action, and FormCreate goes last because it uses the menu, the hotkeys, the debug memo and the
// design view.
TFormPrinc::TFormPrinc(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("FormPrinc"));
    setMinimumSize(1024, 768);
    auto* central = new QWidget(this);
    auto* capa = new QHBoxLayout(central);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    setCentralWidget(central);

    NavMenuPrinc = new TAdvNavBar(Tr("Panel de opciones"), 170, central);
    NavMenuPrinc->setObjectName(QStringLiteral("NavMenuPrinc"));
    auto* capaMenu = new QVBoxLayout(NavMenuPrinc->Contenido());
    capaMenu->setContentsMargins(0, 0, 0, 0);
    MenuPrinc = new TAdvPolyMenu(NavMenuPrinc->Contenido());
    MenuPrinc->setObjectName(QStringLiteral("MenuPrinc"));
    capaMenu->addWidget(MenuPrinc);
    capa->addWidget(NavMenuPrinc);

    AdvSplitter1 = new QSplitter(Qt::Horizontal, central);
    AdvSplitter1->setObjectName(QStringLiteral("AdvSplitter1"));
    capa->addWidget(AdvSplitter1, 1);
    // CrearCentro and CrearPanelDiseno each add one pane to AdvSplitter1, so this order puts the
    // centre at index 0 and the design panel at index 1. CrearPanelDiseno gives its stretch factor
    // to index 0 on that basis.
    CrearCentro();
    CrearPanelDiseno();
    PrepararArbolYLista();

    // Drop-down menus.
    PopupArchRec = Menu(QStringLiteral("PopupArchRec"), {}, this);
    PopupGrupos = Menu(QStringLiteral("PopupGrupos"), {Tr("Grupos de preguntas"), Tr("Listas de grupos")}, this);
    PopupMultimedia = Menu(QStringLiteral("PopupMultimedia"), {Tr("Imagen"), Tr("Sonido"), Tr("Video")}, this);
    PopupCampo = Menu(QStringLiteral("PopupCampo"), {Tr("Abierta/Cerrada"), Tr("Semiabierta")}, this);
    PopupMacros = Menu(QStringLiteral("PopupMacros"), {Tr("Gestion libreria"), Tr("Aplicar macros")}, this);
    popIdiomas = Menu(QStringLiteral("popIdiomas"),
                      {QStringLiteral("Español"), QStringLiteral("Català"), QStringLiteral("English"),
                       QStringLiteral("Português (Portugal)"), QStringLiteral("Português (Brazil)"),
                       QStringLiteral("Français"), QStringLiteral("Italiano")},
                      this);
    // Entries 5 and 6 are Français and Italiano. They are hidden rather than left out of the list,
    // so the other entries keep their positions. A language inserted before them would shift these
    // two indices.
    popIdiomas->actions().at(5)->setVisible(false);
    popIdiomas->actions().at(6)->setVisible(false);
    PopupFlash = Menu(QStringLiteral("PopupFlash"),
                      {Tr("Regla de posiciones"), Tr("Supermercado"), Tr("Podium"), Tr("Regla caras"), Tr("Ranking"),
                       Tr("Contenedor flash"), Tr("Slider"), Tr("HTML5")},
                      this);
    PopupTraduccion = Menu(QStringLiteral("PopupTraduccion"),
                           {Tr("Entrevista"), Tr("Textos aplicación"), Tr("Páginas"), Tr("Incidencias"),
                            Tr("Observaciones")},
                           this);
    PopupGruposHerr =
        Menu(QStringLiteral("PopupGruposHerr"), {Tr("Grupos, listas y flujos"), Tr("Rotaciones de grupos")}, this);
    // The handlers of the drop-down entries, in entry order (the rest belong to other roads).
    const QHash<QString, QStringList> manejadoresMenus{
        {QStringLiteral("PopupGrupos"), {QStringLiteral("OmListPreg1Click"), QStringLiteral("OmListGrupClick")}},
        {QStringLiteral("PopupMacros"),
         {QStringLiteral("LibreriaMacrosClick"), QStringLiteral("Configurarejecuccin1Click")}},
        {QStringLiteral("PopupTraduccion"),
         {QStringLiteral("BtnTraduccionEnt"), QStringLiteral("BtnTxtAutoAplicacion"), QStringLiteral("BtnTxtAutoPag"),
          QStringLiteral("PopupIdiomasTextosMenuItems2Click"), QStringLiteral("PopupIdiomasTextosMenuItems3Click")}},
        {QStringLiteral("PopupGruposHerr"),
         {QStringLiteral("PopupHerrGruposMenuItems0Click"), QStringLiteral("PopupHerrGruposMenuItems1Click")}},
    };
    // Nine menus share this loop. Their aboutToHide signal runs PopupArchRecMenuHide, which
    // releases the drop-down buttons. PopupArchRec takes part in that alone: its entries are
    // created and connected by CargarMenuRecientes, so the loop goes on before reaching them.
    for (QMenu* m : {PopupArchRec, PopupGrupos, PopupMultimedia, PopupCampo, PopupMacros, popIdiomas, PopupFlash,
                     PopupTraduccion, PopupGruposHerr}) {
        connect(m, &QMenu::aboutToHide, this, &TFormPrinc::PopupArchRecMenuHide);
        if (m == PopupArchRec) continue;
        const QStringList manejadores = manejadoresMenus.value(m->objectName());
        const QList<QAction*> acciones = m->actions();
        for (int i = 0; i < acciones.size(); ++i) {
            const QString sCaption = acciones.at(i)->text();
            // QStringList::value returns an empty string past the end, and the hash returns an
            // empty list for a menu it lacks. Entries of PopupCampo or PopupMultimedia, for
            // instance, therefore get no handler name here, and nothing needs a range check.
            const QString sManejador = manejadores.value(i);
            // Caption and handler are captured by value because the action fires long after these
            // loop variables are gone.
            connect(acciones.at(i), &QAction::triggered, this, [this, sCaption, sManejador] {
                TComandoEnCurso comando(sCaption);
                // An entry without a handler and one whose name EjecutarManejador does not know
                // both end in ComandoPendiente. The empty name is tested first, so it is never
                // looked up.
                if (sManejador.isEmpty() || !EjecutarManejador(sManejador)) ComandoPendiente(sCaption);
            });
        }
    }
    OpenDialogQue = new QFileDialog(this);
    OpenDialogQue->setObjectName(QStringLiteral("OpenDialogQue"));
    OpenDialogQue->setFileMode(QFileDialog::ExistingFile);
    SaveDialog = new QFileDialog(this);
    SaveDialog->setObjectName(QStringLiteral("SaveDialog"));
    SaveDialog->setAcceptMode(QFileDialog::AcceptSave);

    // The logic buttons of the media tabs and the entity button run their tool commands.
    const struct {
        // The table copies the button pointers as they stand at this point, so the buttons must
        // have been created earlier in the constructor.
        TPngBitBtn* b;
        const char *sEditor, *sTipo;
    } logicaMedios[] = {{btnSaltosSon, "TformSalVar", "son"},    {btnFiltrosSon, "TformFilVar", "son"},
                        {btnValDefSon, "TFormValDefVar", "son"}, {btnSaltosVid, "TformSalVar", "vid"},
                        {btnFiltrosVid, "TformFilVar", "vid"},   {btnValDefVid, "TFormValDefVar", "vid"},
                        {btnValDefImg, "TFormValDefVar", "img"}};
    for (const auto& l : logicaMedios) {
        // With no slot given, this removes every connection from the button's clicked signal to
        // this form. Without it, a handler connected earlier would run as well as LogicaMedio on
        // the same click. btnPropsEntidad is treated the same way below.
        disconnect(l.b, &QPushButton::clicked, this, nullptr);
        const QString sEditor = QLatin1String(l.sEditor), sTipo = QLatin1String(l.sTipo);
        TPngBitBtn* b = l.b;
        connect(b, &QPushButton::clicked, this, [this, sEditor, sTipo, b] { LogicaMedio(sEditor, sTipo, b); });
    }
    connect(BtnRepetidos, &QPushButton::clicked, this, &TFormPrinc::BtnRepetidosClick);
    disconnect(btnPropsEntidad, &QPushButton::clicked, this, nullptr);
    connect(btnPropsEntidad, &QPushButton::clicked, this, &TFormPrinc::BtnPropsEntidadClick);

    CrearSecciones();
    CrearHotkeys();
    ConectarEdicion();
    // The table row for Autoajustar has the default order, so CrearHotkeys connected it to
    // ComandoPendiente. That connection is dropped before the real handler goes in; otherwise
    // Alt+J would run both.
    if (QAction* a = Accion(QStringLiteral("Autoajustar"))) {
        disconnect(a, &QAction::triggered, this, nullptr);
        connect(a, &QAction::triggered, this, &TFormPrinc::BtnAutoajustarClick);
    }

    // The timers are only created and connected here, none is started. FormShow starts
    // TimerCargaNav, and TiempoShowTimer restarts TiempoShow when the start screen has to come
    // back after 100 ms.
    TiempoShow = new QTimer(this);
    TiempoShow->setObjectName(QStringLiteral("TiempoShow"));
    TiempoShow->setInterval(100);
    TimerCargaNav = new QTimer(this);
    TimerCargaNav->setObjectName(QStringLiteral("TimerCargaNav"));
    TimerCargaNav->setInterval(10);
    TimerAutoguardado = new QTimer(this);
    TimerAutoguardado->setObjectName(QStringLiteral("TimerAutoguardado"));
    // A provisional value: FormCreate, called at the end of this constructor, replaces it with the
    // result of IntervaloAutoguardado.
    TimerAutoguardado->setInterval(10000);
    TimerConex = new QTimer(this);
    TimerConex->setObjectName(QStringLiteral("TimerConex"));
    TimerConexDes = new QTimer(this);
    TimerConexDes->setObjectName(QStringLiteral("TimerConexDes"));
    connect(TiempoShow, &QTimer::timeout, this, &TFormPrinc::TiempoShowTimer);
    connect(TimerCargaNav, &QTimer::timeout, this, &TFormPrinc::TimerCargaNavTimer);
    connect(TimerAutoguardado, &QTimer::timeout, this, &TFormPrinc::TimerAutoguardadoTimer);
    connect(TimerConex, &QTimer::timeout, this, &TFormPrinc::TimerConexTimer);
    connect(TimerConexDes, &QTimer::timeout, this, &TFormPrinc::TimerConexDesTimer);

    connect(NavMenuPrinc, &TAdvNavBar::CollapsedClick, this, &TFormPrinc::NavMenuPrincCollapsedClick);
    connect(NavDisenyo, &TAdvNavBar::CollapsedClick, this, &TFormPrinc::NavDisenyoCollapsedClick);
    // Despite the name, this handler receives the expansion of any item of MenuPrinc, not just the
    // SecArchivo section.
    connect(MenuPrinc, &TAdvPolyMenu::ItemExpand, this, &TFormPrinc::SecArchivoItemExpand);
    connect(MenuPrinc, &TAdvPolyMenu::ItemClick, this, &TFormPrinc::EjecutarItem);
    connect(MenuPrinc, &TAdvPolyMenu::BotonClick, this, &TFormPrinc::BotonItem);
    connect(btnlimpdep, &QPushButton::clicked, this, &TFormPrinc::btnlimpdepClick);
    ConectarComandosTransferencia();
    // Must stay the last step: it dereferences the results of ItemMenu and Accion and writes to
    // widgets made above.
    FormCreate();
}

// The body runs before Qt deletes the child widgets, so FormdisPag is still alive and can take
// down its browser while the rest of the window exists.
TFormPrinc::~TFormPrinc()
{
    if (FormdisPag) FormdisPag->DestroyNav();
}

// Builds the centre pane from top to bottom: the page bar, the design view, which takes the spare
// height, and the debug panel, which stays hidden until FormShow decides. The clear button of the
// debug panel is connected in the constructor, not here.
void TFormPrinc::CrearCentro()
{
    PanNav = new QWidget(AdvSplitter1);
    PanNav->setObjectName(QStringLiteral("PanNav"));
    auto* capa = new QVBoxLayout(PanNav);
    capa->setContentsMargins(0, 0, 0, 0);
    auto* barra = new QHBoxLayout();
    lversion = new QLabel(PanNav);
    lversion->setObjectName(QStringLiteral("lversion"));
    lversion->hide();
    barra->addWidget(lversion);
    barra->addStretch(1);
    panbot = new QWidget(PanNav);
    panbot->setObjectName(QStringLiteral("panbot"));
    auto* bot = new QHBoxLayout(panbot);
    bot->setContentsMargins(0, 0, 0, 0);
    btnPrimeraPag = Boton(QStringLiteral("btnPrimeraPag"), QStringLiteral("|<"), panbot);
    btnPrimeraPag->setToolTip(Tr("Primera página (ALT+INICIO)"));
    btnPagAnt = Boton(QStringLiteral("btnPagAnt"), QStringLiteral("<"), panbot);
    btnPagAnt->setToolTip(Tr("Página anterior (ALT+IZQ)"));
    EditPag = new QLineEdit(QStringLiteral("1"), panbot);
    EditPag->setObjectName(QStringLiteral("EditPag"));
    EditPag->setMaximumWidth(48);
    auto* labDe = new QLabel(Tr("de"), panbot);
    LabelPag = new QLabel(QStringLiteral("1"), panbot);
    LabelPag->setObjectName(QStringLiteral("LabelPag"));
    btnPagSig = Boton(QStringLiteral("btnPagSig"), QStringLiteral(">"), panbot);
    btnPagSig->setToolTip(Tr("Siguiente página (ALT+DERECHA)"));
    btnUltimaPag = Boton(QStringLiteral("btnUltimaPag"), QStringLiteral(">|"), panbot);
    btnUltimaPag->setToolTip(Tr("Ultima página (ALT+FIN)"));
    btnSimul = Boton(QStringLiteral("btnSimul"), Tr("Simular"), panbot);
    btnSimul->setToolTip(Tr("Simular cuestionario"));
    PopupPruebas = Menu(QStringLiteral("PopupPruebas"), {Tr("Nueva simulación")}, this);
    btnSimul->setMenu(PopupPruebas);
    // MenuButtonPopup splits the button: its body emits clicked and runs btnSimulClick, and its
    // arrow opens PopupPruebas. btnVis uses InstantPopup instead, where any press opens the menu.
    btnSimul->setPopupMode(QToolButton::MenuButtonPopup);
    // A picture button: its caption would not fit the bar beside the others.
    btnRefresh = Boton(QStringLiteral("btnRefresh"), QString(), panbot);
    btnRefresh->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    btnRefresh->setToolTip(Tr("Refrescar pantalla"));
    CmbIdioma = new QComboBox(panbot);
    CmbIdioma->setObjectName(QStringLiteral("CmbIdioma"));
    btnVis = Boton(QStringLiteral("btnVis"), Tr("Estándar"), panbot);
    PopupVisualiza = new QMenu(this);
    PopupVisualiza->setObjectName(QStringLiteral("PopupVisualiza"));
    // An action group is exclusive by default, so choosing one display style unchecks the other
    // two.
    auto* grupoVis = new QActionGroup(PopupVisualiza);
    // Pointers to the three member pointers, so the loop can fill them by index. This array,
    // nomVis and the captions of the loop must keep the same order: 0 standard, 1 mobile, 2 RWD.
    // The same index is what EstiloVisualizacion receives.
    QAction** vis[] = {&visestandard, &vismobile, &visRWD};
    const char* nomVis[] = {"visestandard", "vismobile", "visRWD"};
    int nVis = 0;
    for (const QString& s : {Tr("Estándar"), Tr("Mobile"), Tr("RWD")}) {
        QAction* a = PopupVisualiza->addAction(s);
        a->setObjectName(QString::fromLatin1(nomVis[nVis]));
        a->setCheckable(true);
        grupoVis->addAction(a);
        *vis[nVis] = a;
        // nVis is captured by value before the increment, so each action keeps its own index. A
        // capture by reference would refer to a local variable that no longer exists when the user
        // clicks.
        connect(a, &QAction::triggered, this, [this, nVis] { EstiloVisualizacion(nVis); });
        ++nVis;
    }
    // setChecked does not emit triggered, so the initial mark does not run EstiloVisualizacion
    // while the window is still being built.
    visestandard->setChecked(true);
    btnVis->setMenu(PopupVisualiza);
    PrepararPopupPruebas();
    btnVis->setPopupMode(QToolButton::InstantPopup);
    btnZoomMas = Boton(QStringLiteral("btnZoomMas"), QStringLiteral("+"), panbot);
    labelzoom = new QLabel(QStringLiteral("100%"), panbot);
    labelzoom->setObjectName(QStringLiteral("labelzoom"));
    btnZoomMenos = Boton(QStringLiteral("btnZoomMenos"), QStringLiteral("-"), panbot);
    btnRotar = Boton(QStringLiteral("btnRotar"), Tr("Rotar"), panbot);
    // The order of this list is the order on the bar, from left to right; the order in which the
    // buttons were created does not count.
    for (QWidget* w : std::initializer_list<QWidget*>{btnPrimeraPag, btnPagAnt, EditPag, labDe, LabelPag, btnPagSig,
                                                      btnUltimaPag, btnSimul, btnRefresh, CmbIdioma, btnVis, btnZoomMas,
                                                      labelzoom, btnZoomMenos, btnRotar})
        bot->addWidget(w);
    connect(btnSimul, &QToolButton::clicked, this, &TFormPrinc::btnSimulClick);
    // The argument is the kind of move: 0 first, 1 previous, 2 next, 3 last. CrearHotkeys derives
    // the same numbers from its array of action names, so both places have to change together.
    connect(btnPrimeraPag, &QToolButton::clicked, this, [this] { btnPrimeraPagClick(0); });
    connect(btnPagAnt, &QToolButton::clicked, this, [this] { btnPrimeraPagClick(1); });
    connect(btnPagSig, &QToolButton::clicked, this, [this] { btnPrimeraPagClick(2); });
    connect(btnUltimaPag, &QToolButton::clicked, this, [this] { btnPrimeraPagClick(3); });
    connect(btnRefresh, &QToolButton::clicked, this, &TFormPrinc::btnRefreshClick);
    connect(btnZoomMas, &QToolButton::clicked, this, &TFormPrinc::btnzoomasClick);
    connect(btnZoomMenos, &QToolButton::clicked, this, &TFormPrinc::btnzoomenosClick);
    // Only digits reach the page box; Enter goes to the page.
    EditPag->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EditPag));
    // QLineEdit emits returnPressed only for text its validator accepts. The pattern accepts zero
    // digits too, so EditPagIntro can also be called with the box empty.
    connect(EditPag, &QLineEdit::returnPressed, this, &TFormPrinc::EditPagIntro);
    // The activated signal comes from the user's choice alone. Filling the combo or changing its
    // index from code does not run CmbIdiomaChange, unlike CombListContr, which listens to
    // currentIndexChanged.
    connect(CmbIdioma, QOverload<int>::of(&QComboBox::activated), this, [this](int) { CmbIdiomaChange(); });
    barra->addWidget(panbot);
    capa->addLayout(barra);
    // The bar stays on top while the design view is hidden (start screen, loading).
    capa->setAlignment(barra, Qt::AlignTop);
    FormdisPag = new TFormdisPag(PanNav);
    capa->addWidget(FormdisPag, 1);

    PanDepur = new QWidget(PanNav);
    PanDepur->setObjectName(QStringLiteral("PanDepur"));
    auto* dep = new QVBoxLayout(PanDepur);
    dep->setContentsMargins(2, 2, 2, 2);
    auto* tituloDep = new QLabel(Tr("Depuración"), PanDepur);
    dep->addWidget(tituloDep);
    memdepur = new QPlainTextEdit(PanDepur);
    memdepur->setObjectName(QStringLiteral("memdepur"));
    memdepur->setReadOnly(true);
    memdepur->setMaximumHeight(140);
    dep->addWidget(memdepur);
    auto* botDep = new QHBoxLayout();
    chDepurGuarda = new QCheckBox(Tr("Guardar JSon"), PanDepur);
    chDepurGuarda->setObjectName(QStringLiteral("chDepurGuarda"));
    chVerOrden = new QCheckBox(Tr("Ver orden"), PanDepur);
    chVerOrden->setObjectName(QStringLiteral("chVerOrden"));
    btnlimpdep = BotonPanel(QStringLiteral("btnlimpdep"), Tr("Limpiar"), PanDepur);
    btnReloadDep = BotonPanel(QStringLiteral("btnReloadDep"), QStringLiteral("Reload"), PanDepur);
    btnRefreshDep = BotonPanel(QStringLiteral("btnRefreshDep"), QStringLiteral("Refresh"), PanDepur);
    btnConsola = BotonPanel(QStringLiteral("btnConsola"), Tr("Consola depur."), PanDepur);
    btnMasDep = BotonPanel(QStringLiteral("btnMasDep"), QStringLiteral("+"), PanDepur);
    btnMenosDep = BotonPanel(QStringLiteral("btnMenosDep"), QStringLiteral("-"), PanDepur);
    btnMenosDep2 = BotonPanel(QStringLiteral("btnMenosDep2"), QStringLiteral("-"), PanDepur);
    chCalcAuto = new QCheckBox(Tr("Calc Auto"), PanDepur);
    chCalcAuto->setObjectName(QStringLiteral("chCalcAuto"));
    for (QWidget* w : std::initializer_list<QWidget*>{chDepurGuarda, chVerOrden, btnlimpdep, btnReloadDep, btnRefreshDep,
                                                      btnConsola, btnMasDep, btnMenosDep, btnMenosDep2, chCalcAuto})
        botDep->addWidget(w);
    connect(btnReloadDep, &QPushButton::clicked, this, &TFormPrinc::btnReloadDepClick);
    connect(btnRefreshDep, &QPushButton::clicked, this, &TFormPrinc::btnRefreshDepClick);
    connect(btnMasDep, &QPushButton::clicked, this, [this] { ZoomDepuracion(0.5); });
    connect(btnMenosDep, &QPushButton::clicked, this, [this] { ZoomDepuracion(-0.5); });
    connect(btnMenosDep2, &QPushButton::clicked, this, &TFormPrinc::btnEstilosDepClick);
    connect(btnRotar, &QToolButton::clicked, this, &TFormPrinc::btnRotarClick);
    // The browser is taken from FormdisPag at the moment of the click, not when connecting. The
    // DepurNav hotkey, Ctrl+F12, makes the same call.
    connect(btnConsola, &QPushButton::clicked, this,
            [this] { AbrirDevTools(FormdisPag->nav, Tr("Diseño"), FormdisPag->FDevToolLoaded); });
    botDep->addStretch(1);
    dep->addLayout(botDep);
    capa->addWidget(PanDepur);
    // Hidden for now; FormShow shows the panel when gApp.fDepuracion is set.
    PanDepur->hide();
    AdvSplitter1->addWidget(PanNav);
}

// Builds the right-hand pane as a vertical splitter: above, the tabs with the flow tree and the
// field list; below, the component combo and the property pages. It has to run after CrearCentro,
// because the stretch factor at its end is meant for the pane already at index 0.
void TFormPrinc::CrearPanelDiseno()
{
    NavDisenyo = new TAdvNavBar(Tr("Panel de diseño"), 220, AdvSplitter1);
    NavDisenyo->setObjectName(QStringLiteral("NavDisenyo"));
    auto* capa = new QVBoxLayout(NavDisenyo->Contenido());
    capa->setContentsMargins(0, 0, 0, 0);
    splitdise = new QSplitter(Qt::Vertical, NavDisenyo->Contenido());
    splitdise->setObjectName(QStringLiteral("splitdise"));
    auto* arriba = new QWidget(splitdise);
    auto* capaArriba = new QVBoxLayout(arriba);
    capaArriba->setContentsMargins(0, 0, 0, 0);
    ControlPag = new QTabWidget(arriba);
    ControlPag->setObjectName(QStringLiteral("ControlPag"));
    advArbol = new QWidget(ControlPag);
    advArbol->setObjectName(QStringLiteral("advArbol"));
    auto* capaArbol = new QVBoxLayout(advArbol);
    capaArbol->setContentsMargins(0, 0, 0, 0);
    ArbolVis = new QTreeWidget(advArbol);
    ArbolVis->setObjectName(QStringLiteral("ArbolVis"));
    ArbolVis->setHeaderHidden(true);
    capaArbol->addWidget(ArbolVis);
    ControlPag->addTab(advArbol, Tr("Flujo"));
    AdvCampos = new QWidget(ControlPag);
    AdvCampos->setObjectName(QStringLiteral("AdvCampos"));
    auto* capaCampos = new QVBoxLayout(AdvCampos);
    capaCampos->setContentsMargins(0, 0, 0, 0);
    ListVar = new QListWidget(AdvCampos);
    ListVar->setObjectName(QStringLiteral("ListVar"));
    PanelGen = new QWidget(AdvCampos);
    PanelGen->setObjectName(QStringLiteral("PanelGen"));
    capaCampos->addWidget(ListVar, 1);
    capaCampos->addWidget(PanelGen);
    ControlPag->addTab(AdvCampos, Tr("Campos"));
    capaArriba->addWidget(ControlPag, 1);
    LabSincronizar = Boton(QStringLiteral("LabSincronizar"), QStringLiteral("\u21c5"), arriba);
    capaArriba->addWidget(LabSincronizar, 0, Qt::AlignRight);
    splitdise->addWidget(arriba);
    auto* abajo = new QWidget(splitdise);
    auto* capaAbajo = new QVBoxLayout(abajo);
    capaAbajo->setContentsMargins(0, 0, 0, 0);
    CombListContr = new QComboBox(abajo);
    CombListContr->setObjectName(QStringLiteral("CombListContr"));
    capaAbajo->addWidget(CombListContr);
    // currentIndexChanged also fires when code selects an entry, so Componente1Execute only has to
    // set the index for the properties to follow. It stays silent when the index does not change,
    // a case that method handles itself.
    connect(CombListContr, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { CombListContrChange(); });
    PageProps = new QTabWidget(abajo);
    PageProps->setObjectName(QStringLiteral("PageProps"));
    // The position in this array is the page index in PageProps. Index 0 gets the question
    // controls and index 7 becomes TabFlash, so a page added or removed before Flash requires
    // changing that number.
    const char* const pestanyas[] = {"Pregunta", "Texto", "Variable", "Imagen", "Video", "Sonido", "Selector",
                                     "Flash", "Tabla", "", "Encabezado", "Entidad"};
    for (const char* p : pestanyas) {
        auto* w = new QWidget(PageProps);
        w->setObjectName(QStringLiteral("Tab") + QString::fromUtf8(p));
        PageProps->addTab(w, Tr(p));
    }
    // EjecutarSegundaTecla compares the current page with this pointer to choose between the Flash
    // properties and those of the variable.
    TabFlash = PageProps->widget(7);
    QWidget* tabPreg = PageProps->widget(0);
    auto* capaPreg = new QVBoxLayout(tabPreg);
    // HabilitaBotones unchecks this box and shows or hides it together with Label21, according to
    // the block value of the page's question.
    ChkBloque = new QCheckBox(Tr("Bloque"), tabPreg);
    ChkBloque->setObjectName(QStringLiteral("ChkBloque"));
    Label21 = new QLabel(Tr("Los campos que forman parte de esta pregunta podrán ser contestados de forma conjunta "
                            "sin necesidad de validar con INTRO cada uno de ellos."),
                         tabPreg);
    Label21->setObjectName(QStringLiteral("Label21"));
    Label21->setWordWrap(true);
    capaPreg->addWidget(ChkBloque);
    capaPreg->addWidget(Label21);
    capaPreg->addStretch(1);
    capaAbajo->addWidget(PageProps, 1);
    splitdise->addWidget(abajo);
    capa->addWidget(splitdise);
    CrearPanelPropiedades();
    connect(splitdise, &QSplitter::splitterMoved, this, &TFormPrinc::splitdiseMoved);
    connect(ControlPag, &QTabWidget::currentChanged, this, &TFormPrinc::ControlPagChange);
    AdvSplitter1->addWidget(NavDisenyo);
    // Only the centre pane has a stretch factor, so it takes the extra width when the window grows
    // and the design panel keeps its own.
    AdvSplitter1->setStretchFactor(0, 1);
}

// Adds one item per row of filasMenu, in table order, so the table alone decides what the menu
// shows and where. A new command needs its row there and, unless another road takes it, a handler
// name.
void TFormPrinc::CrearSecciones()
{
    for (const TFilaMenu& f : filasMenu)
        MenuPrinc->Anyadir(f.tipo, QString::fromLatin1(f.sNombre), Tr(f.sCaption), f.nNivel);
    // The item is dereferenced without a check, so omTraduccion must remain in filasMenu. Its
    // button is checked, since an item may have no drop-down button.
    if (QToolButton* b = ItemMenu(QStringLiteral("omTraduccion"))->BotonDesplegable())
        b->setToolTip(Tr("Idiomas aplicación"));
}

// Creates the hotkeys in two parts: the actions of filasAccion, connected according to their
// order, and then twenty digit actions, ten for the top-row digits and ten for the keypad.
void TFormPrinc::CrearHotkeys()
{
    // Two registrations are needed. addAction attaches the action to the window, which makes its
    // shortcut work, and the Hotkeys list is what Accion and SuspenderHotkeys go through. An
    // action missing from the list would keep firing while the others are suspended.
    auto anyadir = [this](const QString& sNombre, const QString& sCaption, const QKeySequence& tecla) {
        auto* a = new QAction(sCaption, this);
        a->setObjectName(sNombre);
        a->setShortcut(tecla);
        // The shortcut works only while this window is the active one, so the same keys stay free
        // in other top-level windows.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        Hotkeys.append(a);
        return a;
    };
    for (const TFilaAccion& f : filasAccion) {
        QString sCaption = Tr(f.sCaption);
        QAction* a = anyadir(QString::fromLatin1(f.sNombre), sCaption, QKeySequence(f.tecla));
        QString sArg = QString::fromLatin1(f.sArg);
        switch (f.orden) {
        case TOrden::SegundaTecla:
            connect(a, &QAction::triggered, this, [this, sArg] {
                // An exception must not travel out of a slot into Qt's event loop. It is dropped
                // here, and by then EjecutarSegundaTecla has already cleared its pending letter
                // through a destructor.
                try {
                    EjecutarSegundaTecla(sArg);
                } catch (...) {
                }
            });
            break;
        case TOrden::Propiedadesvar:
            connect(a, &QAction::triggered, this, &TFormPrinc::PropiedadesvarExecute);
            break;
        case TOrden::CSS:
            connect(a, &QAction::triggered, this, &TFormPrinc::CSSExecute);
            break;
        case TOrden::DepurNav:
            connect(a, &QAction::triggered, this,
                    [this] { AbrirDevTools(FormdisPag->nav, Tr("Diseño"), FormdisPag->FDevToolLoaded); });
            break;
        case TOrden::Manejador:
            // The handler name and the caption are captured by value. The result of
            // EjecutarManejador is not used, so a name it does not know makes the key do nothing.
            connect(a, &QAction::triggered, this, [this, sArg, sCaption] {
                TComandoEnCurso comando(sCaption);
                EjecutarManejador(sArg);
            });
            break;
        default: {
            // The page navigator's actions.
            const char* navegar[] = {"PrimeraPagina", "PaginaAnt", "PaginaSig", "UltimaPagina"};
            // Stays at -1 for an action that is no page move. Otherwise it is the position in
            // navegar, which is the argument btnPrimeraPagClick expects: PaginaSig gives 2, the
            // same value as the next-page button.
            int nNav = -1;
            for (int i = 0; i < 4; ++i)
                if (qstrcmp(f.sNombre, navegar[i]) == 0) nNav = i;
            if (nNav >= 0)
                connect(a, &QAction::triggered, this, [this, nNav] { btnPrimeraPagClick(nNav); });
            else if (qstrcmp(f.sNombre, "Guardar") == 0)
                connect(a, &QAction::triggered, this, &TFormPrinc::GuardarExecute);
            else
                connect(a, &QAction::triggered, this, [sCaption] { ComandoPendiente(sCaption); });
            break;
        }
        }
    }
    // Component by digit: Alt+1 ... Alt+0; the keypad twins get their keys in FormCreate.
    for (int i = 1; i <= 10; ++i) {
        // Maps 1 to 10 onto the digits as they lie on the keyboard: 1 to 9 stay as they are and 10
        // becomes 0. The last action is therefore Componente0, on Alt+0.
        int nDigito = i % 10;
        QString sDig = QString::number(nDigito);
        QAction* a = anyadir(QStringLiteral("Componente") + sDig, Tr("Componente ") + sDig,
                             QKeySequence(QKeyCombination(kAlt, Qt::Key(Qt::Key_0 + nDigito))));
        connect(a, &QAction::triggered, this, [this, nDigito] { Componente1Execute(nDigito); });
    }
    for (int i = 1; i <= 10; ++i) {
        int nDigito = i % 10;
        QString sDig = QString::number(nDigito);
        // The keypad actions are created without a key. They run the same method with the same
        // digit as their twins, so only the shortcut sets them apart.
        QAction* a = anyadir(QStringLiteral("Action") + sDig, Tr("Componente ") + sDig, QKeySequence());
        connect(a, &QAction::triggered, this, [this, nDigito] { Componente1Execute(nDigito); });
    }
}

// Linear search by object name. Returns nullptr when no hotkey has that name; FormCreate relies on
// the Action names existing and does not check.
QAction* TFormPrinc::Accion(const QString& sNombre) const
{
    for (QAction* a : Hotkeys)
        if (a->objectName() == sNombre) return a;
    return nullptr;
}

int TFormPrinc::CodigoAtajo(const QKeySequence& tecla)
{
    if (tecla.isEmpty()) return 0;
    const QKeyCombination c = tecla[0];
    const int k = c.key();
    int nVK = 0;
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9))
        nVK = k;   // the same codes as the ASCII capitals and digits
    else if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        nVK = 112 + (k - Qt::Key_F1);
    else {
        // These keys have Qt codes with no arithmetic relation to the virtual key codes, so they
        // are listed in pairs. A hotkey on another such key needs a pair here, or the function
        // returns 0 for it.
        const std::pair<int, int> teclas[] = {{Qt::Key_Delete, 46}, {Qt::Key_Home, 36}, {Qt::Key_End, 35},
                                              {Qt::Key_Left, 37},   {Qt::Key_Right, 39}, {Qt::Key_Up, 38},
                                              {Qt::Key_Down, 40}};
        for (const auto& [q, v] : teclas)
            if (k == q) nVK = v;
    }
    if (!nVK) return 0;
    // Qt uses the same key code for both sets of digits and tells them apart by a modifier, so the
    // value found above is replaced here. Alt+1 on the keypad gives 97 + 32768 = 32865, against 49
    // + 32768 = 32817 for the top row.
    if (c.keyboardModifiers() & Qt::KeypadModifier && k >= Qt::Key_0 && k <= Qt::Key_9) nVK = 96 + (k - Qt::Key_0);
    const Qt::KeyboardModifiers m = c.keyboardModifiers();
    return nVK + (m & Qt::ControlModifier ? 16384 : 0) + (m & Qt::AltModifier ? 32768 : 0) +
           (m & Qt::ShiftModifier ? 8192 : 0);
}

// Many callers dereference the result at once, so sNombre should be a name present in filasMenu.
TItemMenu* TFormPrinc::ItemMenu(const QString& sNombre) const { return MenuPrinc->Buscar(sNombre); }

// Prepares the state behind the finished widgets: web server, interface language, settings, an
// untitled study with one page, recent files, menu folding and keypad shortcuts. It runs inside
// the constructor, before the window is shown; what has to wait for the window is in FormShow.
void TFormPrinc::FormCreate()
{
    FormdisPag->nPag = 1;
    auto* servidor = new THiloWebServer();
    servidor->Iniciar();
    PonerServidorWeb(servidor);
    // memdepur is the receiver, so a line emitted from another thread is queued and appended in
    // the interface thread, where widgets must be touched.
    connect(servidor, &THiloWebServer::LineaDepuracion, memdepur, &QPlainTextEdit::appendPlainText);

    CargarIdiomaInterfaz();
    if (!gApp.Traductor) CargarTraduccionInterfaz();
    // When the setting exists, only the exact text 1 turns the ordering on. When it is missing,
    // the ordering is on and that default is written back. A failed write is ignored, so a
    // configuration that cannot be written does not stop the start-up.
    if (ExisteClaveConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar"))) {
        gApp.fOrdenarVariables = LeerConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar")) == QLatin1String("1");
    } else {
        gApp.fOrdenarVariables = true;
        try {
            EscribirConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar"), QStringLiteral("1"));
        } catch (...) {
        }
    }
    gEdicion.nIdiomaEdicion = 1;
    setWindowTitle(QStringLiteral("Brelox Pelda"));
    // An empty program folder leaves the process's current directory as it was.
    if (!gComun.sCarpetaPrograma.isEmpty()) QDir::setCurrent(gComun.sCarpetaPrograma);

    // The placeholder study is built in this order: free the old one, create the new one, add its
    // page, then its records and system variables. The modified flag is cleared after these steps,
    // because otherwise FormCloseQuery could ask to save a study the user has not touched.
    LiberaEstudio();
    NuevoEstudio(Tr("Sin título"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
    // Cleared before the tree is built: an untouched placeholder shows no nodes.
    if (DameEstudio()) DameEstudio()->fModificado = false;
    CrearArbol(true, true);
    ControlPag->setCurrentWidget(advArbol);

    LisVarDrag = -1;
    CargarMenuRecientes();
    PlantillasFunciones();

    // The comparison is between pointers, not texts. It works because s is copied from this very
    // array, so it is true for the first element alone, and just SecArchivo ends up open.
    for (const char* s : secciones) MenuPrinc->Expandir(ItemMenu(QString::fromLatin1(s)), s == secciones[0]);
    // These items exist in the table but start hidden. omGaleria is hidden again at the end of
    // SecArchivoItemExpand, so showing it permanently means changing both places.
    for (const char* s : {"SecInsertarEsp", "omTextoEsp", "omImagenEsp", "omCerrarEdicion", "omGaleria"})
        ItemMenu(QString::fromLatin1(s))->SetVisible(false);
    CargarEstilos();
    CrearListaZoom();
    nIndZoom = 6;

    // The keypad modifier separates the two sets of digits: Alt+3 on the top row triggers
    // Componente3 and Alt+3 on the keypad triggers Action3. The actions must already exist, since
    // the result of Accion is used unchecked.
    for (int i = 1; i <= 10; ++i) {
        int nDigito = i % 10;
        Accion(QStringLiteral("Action") + QString::number(nDigito))
            ->setShortcut(QKeySequence(QKeyCombination(kAlt | Qt::KeypadModifier, Qt::Key(Qt::Key_0 + nDigito))));
    }
    TimerAutoguardado->setInterval(IntervaloAutoguardado());
    gApp.nChkFilCod = LeerChkFilCod();
}

// Qt sends a show event whenever the window is shown again, for instance after being hidden. The
// flag lets FormShow run once, and it is set before the call so that a nested show event cannot
// start it a second time.
void TFormPrinc::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (!fMostrado) {
        fMostrado = true;
        FormShow();
    }
}

// First-show work: it checks the studies folder, shows page 1, applies the debug setting and
// starts the timer that opens the loading window. That window therefore appears once the event
// loop runs, not during the show event.
void TFormPrinc::FormShow()
{
    // Without a studies folder the program reports the setting on standard error and closes. The
    // return matters: it keeps TimerCargaNav from starting, so neither the loading window nor the
    // start screen follows from here.
    if (gComun.sCarpetaEstudios.trimmed().isEmpty()) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(Tr("No hay carpeta de estudios: el valor database.pathestudios de ") + RutaConfig() +
                                Tr(" está vacío.")));
        // Queued because the window is still in the middle of its show event. The close arrives
        // once that event has been handled and takes the normal path through closeEvent.
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
        return;
    }
    sUrlWeb = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("url"));
    PlantillasFunciones();
    MostrarPag(1);
    for (QAction* a : PopupFlash->actions()) a->setVisible(true);
    ItemMenu(QStringLiteral("omImportarCSV"))->SetVisible(true);
    PanDepur->setVisible(gApp.fDepuracion);
    memdepur->setVisible(gApp.fDepuracion);
    TimerCargaNav->start();
}

// Activation lifts any suspension of the hotkeys, so a call to SuspenderHotkeys(true) lasts at
// most until this window becomes active again.
void TFormPrinc::FormActivate() { SuspenderHotkeys(false); }

// ActivationChange arrives both when the window gains activation and when it loses it;
// isActiveWindow lets only the gain through.
void TFormPrinc::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
    QMainWindow::changeEvent(e);
}

// A disabled QAction ignores its shortcut, so suspending leaves those key presses to other
// widgets. The menu items of MenuPrinc are not affected.
void TFormPrinc::SuspenderHotkeys(bool fSuspender)
{
    for (QAction* a : Hotkeys) a->setEnabled(!fSuspender);
}

// Disabling panbot disables all the controls on the page bar at once. The page hotkeys are actions
// of the window, so they do not follow this state.
void TFormPrinc::HabilitaMenus(bool fHabilita) { panbot->setEnabled(fHabilita); }

// Adapts the commands and the block checkbox to a page. The deciding value is Bloque of the page's
// question, read only when the page exists and has exactly one question. A missing page, an empty
// one or one with several questions counts as 0.
void TFormPrinc::HabilitaBotones(int nPag)
{
    int B = 0;
    TPagina* pagina = DamePagina(nPag);
    if (pagina && pagina->ListPreg.Count() == 1) B = pagina->ListPreg[0]->Bloque;
    {
        // Blocks the checkbox's signals so that this reset is not taken for the user unchecking
        // it.
        QSignalBlocker bloqueo(ChkBloque);
        ChkBloque->setChecked(false);
    }
    auto habilitar = [this](std::initializer_list<const char*> nombres, bool f) {
        for (const char* s : nombres) ItemMenu(QString::fromLatin1(s))->SetEnabled(f);
    };
    auto habilitarMenu = [](QMenu* m, bool f) {
        for (QAction* a : m->actions()) a->setEnabled(f);
    };
    switch (B) {
    case 0:
        habilitar({"omTexto", "omMultimedia", "omCampo", "omCortar", "omSuprimir", "omPegar", "omEliminarPag"}, true);
        habilitarMenu(PopupMultimedia, true);
        ChkBloque->setVisible(true);
        Label21->setVisible(true);
        break;
    // With value 1 the page still accepts deletion, of the component or of the whole page, but not
    // adding components or cutting, and the block checkbox does not apply.
    case 1:
        ChkBloque->setVisible(false);
        Label21->setVisible(false);
        habilitar({"omTexto", "omMultimedia", "omCampo", "omCortar"}, false);
        habilitarMenu(PopupFlash, false);
        habilitarMenu(PopupMultimedia, false);
        habilitar({"omSuprimir", "omEliminarPag"}, true);
        break;
    // Values 2 to 4 go further than 1 and also block deleting, both the component and the page.
    // The visibility of the checkbox is not touched in these cases.
    case 2:
    case 3:
    case 4:
        habilitar({"omTexto", "omMultimedia", "omCampo", "omCortar", "omSuprimir", "omEliminarPag"}, false);
        break;
    // Any other value leaves the commands as the previous call left them.
    default:
        break;
    }
}

void TFormPrinc::NavMenuPrincCollapsedClick() { NavMenuPrinc->SetCollapsed(!NavMenuPrinc->Collapsed()); }

void TFormPrinc::NavDisenyoCollapsedClick() { NavDisenyo->SetCollapsed(!NavDisenyo->Collapsed()); }

// Keeps the menu working as an accordion: opening one section folds the others. It also refreshes
// the items whose visibility depends on the current settings, after the expansion.
void TFormPrinc::SecArchivoItemExpand(TItemMenu* item)
{
    // The calls to Expandir below can raise the same signal again. The flag makes those nested
    // calls return at once; without it, folding one section from here could start another round.
    if (fEnAcordeon || !item) return;
    fEnAcordeon = true;
    if (item->Expandido) {
        for (int i = 0; i < MenuPrinc->Count(); ++i) {
            TItemMenu* otro = MenuPrinc->Item(i);
            if (otro != item && otro->Tipo == TTipoItemMenu::Seccion && otro->Expandido) MenuPrinc->Expandir(otro, false);
        }
        MenuPrinc->Expandir(item, true);
        if (item->sNombre == QLatin1String("SecArchivo")) ItemMenu(QStringLiteral("omImportarCSV"))->SetVisible(true);
        if (item->sNombre == QLatin1String("SecHerramientas")) {
            // The connection may be null, and then both AI commands are hidden. The heading shows
            // when at least one of the two addresses is set, and Guardar JSON needs debug mode as
            // well. This is worked out on each opening of the section, so a changed connection
            // shows the next time it is unfolded.
            const TConexSulvane* c = gApp.ConexSulvane;
            bool fPrompt = c && !c->pld_prompt_api.isEmpty();
            bool fFic = c && !c->pld_fic_api.isEmpty();
            ItemMenu(QStringLiteral("omValidar"))->SetVisible(true);
            ItemMenu(QStringLiteral("omGenerarPrompt"))->SetVisible(fPrompt);
            ItemMenu(QStringLiteral("omImportarDocumento"))->SetVisible(fFic);
            ItemMenu(QStringLiteral("txtHerrIA"))->SetVisible(fPrompt || fFic);
            ItemMenu(QStringLiteral("omGuardarJSON"))->SetVisible((fPrompt || fFic) && gApp.fDepuracion);
        }
    } else {
        MenuPrinc->Expandir(item, false);
    }
    fEnAcordeon = false;
    ItemMenu(QStringLiteral("omGaleria"))->SetVisible(false);
}

// Tries the possible owners of a command in a fixed order: the EjecutarItemCiclo group, the
// EjecutarItemEdicion group, the handler named in filasMenu, and the transfer commands. The first
// to return true ends the search, so a name handled by an earlier one never reaches the later
// ones. Section headers and plain texts are no commands and return at once.
void TFormPrinc::EjecutarItem(TItemMenu* item)
{
    if (!item || item->Tipo == TTipoItemMenu::Seccion || item->Tipo == TTipoItemMenu::Texto) return;
    TComandoEnCurso comando(item->sCaption);
    if (EjecutarItemCiclo(item->sNombre)) return;
    if (EjecutarItemEdicion(item->sNombre)) return;
    // A row without a handler, or whose handler EjecutarManejador does not recognise, does not end
    // the routing: the loop runs on and the next owners get their turn.
    for (const TFilaMenu& f : filasMenu)
        if (item->sNombre == QLatin1String(f.sNombre) && *f.sManejador &&
            EjecutarManejador(QString::fromLatin1(f.sManejador)))
            return;
    if (EjecutarItemTransferencia(item->sNombre)) return;
    // A drop-down item with no command of its own opens its menu, as its button does.
    if (item->Tipo == TTipoItemMenu::ComandoBoton) {
        // The button is marked as pressed to match the open menu. PopupArchRecMenuHide clears the
        // mark when the menu hides.
        if (QToolButton* b = item->BotonDesplegable()) b->setChecked(true);
        dropItemPrinc(item);
        return;
    }
    ComandoPendiente(item->sCaption);
}

// Runs a handler given by name and returns false when nobody knows it, which lets the caller fall
// back to another road. LanzarDialogo is asked first, so a name it accepts never reaches the table
// below.
bool TFormPrinc::EjecutarManejador(const QString& sManejador)
{
    if (LanzarDialogo(sManejador)) return true;
    using TOrdenPrinc = void (*)(TFormPrinc*);
    // The lambdas capture nothing, so they convert to plain function pointers and the static table
    // can be built once for the whole run; the form comes in as an argument. The two
    // PopupHerrGrupos entries are aliases that call this method again under another name, and
    // their own result is true whatever the inner call returned.
    static const std::pair<const char*, TOrdenPrinc> ordenes[] = {
        {"BtnBuscarItemClick", [](TFormPrinc* p) { p->BtnBuscarItemClick(); }},
        {"BuscarExecute", [](TFormPrinc* p) { p->BuscarExecute(); }},
        {"BtnOrdenarItemClick", [](TFormPrinc* p) { p->BtnOrdenarItemClick(); }},
        {"BtnRenombrarItemClick", [](TFormPrinc* p) { p->BtnRenombrarItemClick(); }},
        {"BtnCompCoherenciasItemClick", [](TFormPrinc* p) { p->BtnCompCoherenciasItemClick(); }},
        {"BtnConversorItemClick", [](TFormPrinc* p) { p->BtnConversorItemClick(); }},
        {"AyudaExecute", [](TFormPrinc*) { MostrarAyuda(10088); }},
        {"AtajosTecladoClick", [](TFormPrinc*) { MostrarAyuda(440122); }},
        {"btnReloadDepClick", [](TFormPrinc* p) { p->btnReloadDepClick(); }},
        {"ImportarExecute", [](TFormPrinc* p) { p->ImportarExecute(); }},
        {"PopupHerrGruposMenuItems0Click", [](TFormPrinc* p) { p->EjecutarManejador(QStringLiteral("btnHerraGrpItemClick")); }},
        {"PopupHerrGruposMenuItems1Click", [](TFormPrinc* p) { p->EjecutarManejador(QStringLiteral("btnRotaGrpItemClick")); }},
        {"chVerOrdenItemCheckChanged",
         [](TFormPrinc* p) { p->chVerOrdenItemCheckChanged(p->ItemMenu(QStringLiteral("chkVerOrden"))->Checked()); }},
    };
    for (const auto& [sNombre, orden] : ordenes)
        if (sManejador == QLatin1String(sNombre)) {
            orden(this);
            return true;
        }
    return false;
}

void TFormPrinc::BotonItem(TItemMenu* item) { dropItemPrinc(item); }

// Common end of the drop-down menus. It unchecks the button of every menu item instead of tracking
// which one was open, and unchecking an already released button does no harm.
void TFormPrinc::PopupArchRecMenuHide()
{
    for (int i = 0; i < MenuPrinc->Count(); ++i)
        if (QToolButton* b = MenuPrinc->Item(i)->BotonDesplegable()) b->setChecked(false);
    // sender() tells the recent-files menu apart from the others that share this slot. The list is
    // emptied here and not in the click, because CargarMenuRecientes deletes the menu's actions,
    // and one of them would still be in the middle of its triggered signal.
    if (sender() == PopupArchRec && fLimpiarRec) {
        QApplication::processEvents();
        try {
            GuardarArchivosRecientes();
        } catch (...) {
        }
        // Runs even if the save failed, so the menu again reflects what the configuration really
        // holds.
        CargarMenuRecientes();
        fLimpiarRec = false;
    }
}

// Shortens a path for the menu in one of three ways: a study in its own subfolder of the studies
// folder shows just its name, another path over 30 characters loses its middle, and the remaining
// ones are returned whole, without the description.
QString TFormPrinc::CaptionReciente(const QString& sRuta, const QString& sDescrip, const QString& sCarpetaEstudios)
{
    // Takes the later of the two separators, so paths written in either style work. With none,
    // nSep is -1 and the name is the whole text.
    qsizetype nSep = std::max(sRuta.lastIndexOf(QLatin1Char('/')), sRuta.lastIndexOf(QLatin1Char('\\')));
    QString sNombre = sRuta.mid(nSep + 1);
    bool fKrm = sNombre.toUpper().endsWith(QLatin1String(".KRM"));
    // Length of the studies folder if the path has the form folder/name/name.krm. For
    // /est/foo/foo.krm the path has 16 characters and the file name 7, so 16 - (2 * 7 - 2) = 4,
    // which leaves /est. The configured folder must have no trailing separator to match. A path
    // too short for this form gives a negative number, and the next test rejects it.
    qsizetype nCarpeta = sRuta.size() - (2 * sNombre.size() - 2);
    if (fKrm && nCarpeta >= 0 && sRuta.left(nCarpeta).toUpper() == sCarpetaEstudios.toUpper())
        return sNombre.left(sNombre.size() - 4) + sDescrip;
    // Keeps the text up to the second separator and the file name. For
    // /home/datos/proyectos/encuestas/foo.krm the first separator is at 0 and the second at 5, so
    // the result is "/home/ .../foo" followed by the description.
    if (sRuta.size() > 30 && nSep >= 0) {
        QChar cSep = sRuta.at(nSep);
        qsizetype nPrimera = sRuta.indexOf(cSep);
        qsizetype nSegunda = sRuta.indexOf(cSep, nPrimera + 1);
        // With a single separator in the path there is no second one, so the cut falls back to the
        // first.
        qsizetype nCorte = nSegunda >= 0 ? nSegunda : nPrimera;
        QString sFichero = fKrm ? sNombre.left(sNombre.size() - 4) : sNombre;
        return sRuta.left(nCorte + 1) + QStringLiteral(" ...") + cSep + sFichero + sDescrip;
    }
    return sRuta;
}

// Rebuilds the menu and slFich from the twelve numbered settings. The menu always ends with two
// extra actions, the separator and the clearing command; NumeroReciente and TiempoShowTimer
// subtract them when counting files, so a further fixed entry would have to be counted there too.
void TFormPrinc::CargarMenuRecientes()
{
    PopupArchRec->clear();
    slFich.clear();
    QString sCarpeta = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("pathestudios"));
    for (int k = 1; k <= 12; ++k) {
        QString sNum = QString::number(k);
        QString sRuta = LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + sNum);
        QString sDescrip = LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("descrip") + sNum);
        if (!sDescrip.isEmpty()) sDescrip = QStringLiteral(" - ") + sDescrip;
        // Empty slots are stored as well, so file k stays at index k - 1. The menu skips them, and
        // position and number can then differ: if archivo2 is empty, the second menu entry is file
        // 3. The number kept in setData links the two.
        slFich.append(sRuta);
        if (sRuta.isEmpty()) continue;
        QAction* a = PopupArchRec->addAction(CaptionReciente(sRuta, sDescrip, sCarpeta));
        a->setObjectName(QStringLiteral("omArc") + sNum);
        a->setData(k);
        // Pending events are processed first, so the menu can disappear from the screen before the
        // opening of a study occupies the interface.
        connect(a, &QAction::triggered, this, [this, k] {
            QApplication::processEvents();
            AbrirReciente(k);
        });
    }
    PopupArchRec->addSeparator();
    QAction* limpiar = PopupArchRec->addAction(Tr("Limpiar recientes"));
    limpiar->setObjectName(QStringLiteral("PopupArchRecMenuItems1"));
    connect(limpiar, &QAction::triggered, this, &TFormPrinc::PopupArchRecMenuItems1Click);
}

// Just leaves a mark; PopupArchRecMenuHide does the clearing.
void TFormPrinc::PopupArchRecMenuItems1Click() { fLimpiarRec = true; }

// Converts a zero-based position among the files shown into the number of the setting, 1 to 12.
// Any position outside the files, including those of the separator and the clearing command, gives
// 0. With files 1 and 3 in the menu, position 1 returns 3.
int TFormPrinc::NumeroReciente(int i) const
{
    QList<QAction*> a = PopupArchRec->actions();
    if (i < 0 || i >= a.size() - 2) return 0;
    return a.at(i)->data().toInt();
}

// ilTipo runs parallel to the entries of CombListContr. Without a selection, or when the list is
// shorter than the combo, the result is 0, which the callers' tests for types 3, 6 and 9 do not
// match.
int TFormPrinc::TipoSeleccionado() const
{
    int n = CombListContr->currentIndex();
    return n >= 0 && n < ilTipo.Count() ? ilTipo[n] : 0;
}

// Selects the component assigned to a digit: ListaCmp is indexed by the digit itself and gives the
// entry in CombListContr. A digit without a component, or an entry outside the combo, is ignored.
void TFormPrinc::Componente1Execute(int nDigito)
{
    if (nDigito < 0 || nDigito >= ListaCmp.Count()) return;
    int nEntrada = ListaCmp[nDigito];
    if (nEntrada < 0 || nEntrada >= CombListContr->count()) return;
    // Setting the index it already has would emit no signal, so the handler is called directly.
    // This way the same digit pressed twice still refreshes the properties.
    if (nEntrada == CombListContr->currentIndex())
        CombListContrChange();
    else
        CombListContr->setCurrentIndex(nEntrada);
    // Type 9 goes one step further and opens its properties. The selection handler has already
    // finished by now, because the index change is signalled synchronously.
    if (nEntrada < ilTipo.Count() && ilTipo[nEntrada] == 9) BtnPropTabItemsClick();
}

// Runs the properties command that a letter hotkey stands for, with the letter left in
// sSegundatecla while the command runs. The road depends on the letter, on the type of the
// selected component and, for S, F, V and T, on whether the Flash page is in front. Combinations
// not listed, such as T on a type other than 6, do nothing.
void TFormPrinc::EjecutarSegundaTecla(const QString& sTecla)
{
    int nTipo = TipoSeleccionado();
    bool fFlash = PageProps->currentWidget() == TabFlash;
    // The letter is cleared on every way out, a throw included.
    struct TLimpiar {
        QString& s;
        ~TLimpiar() { s.clear(); }
    } limpiar{sSegundatecla};
    sSegundatecla = sTecla;
    if (sTecla == QLatin1String("D") || sTecla == QLatin1String("X")) {
        btnPropVarClick();
    } else if (sTecla == QLatin1String("S") || sTecla == QLatin1String("F") || sTecla == QLatin1String("V") ||
               (sTecla == QLatin1String("T") && nTipo == 6)) {
        if (fFlash)
            btnPropsFlashClick();
        else
            btnPropVarClick();
    } else if (sTecla == QLatin1String("E") || sTecla == QLatin1String("L")) {
        if (nTipo == 6) {
            btnPropVarClick();
        } else if (nTipo == 3) {
            // For type 3 the letter is cleared before the call, so these two handlers run with
            // none pending. The choice below still works because it reads the parameter and not
            // the member, and the later clear in the destructor changes nothing.
            sSegundatecla.clear();
            if (sTecla == QLatin1String("E"))
                BtnEditorhtmlClick();
            else
                BtnOcultarClick();
        }
    }
}

// Alt+R opens the properties that fit the selected component: types 6, 3 and 9 each have their own
// command and the rest are ignored. CSSExecute follows the same scheme, but has no command for
// type 9.
void TFormPrinc::PropiedadesvarExecute()
{
    if (CombListContr->currentIndex() < 0) return;
    switch (TipoSeleccionado()) {
    case 6: btnPropVarClick(); break;
    case 3: btnTexRefsClick(); break;
    case 9: BtnPropTabItemsClick(); break;
    default: break;
    }
}

void TFormPrinc::CSSExecute()
{
    if (CombListContr->currentIndex() < 0) return;
    switch (TipoSeleccionado()) {
    case 6: btnEstilosVarClick(); break;
    case 3: btnEstilosClick(); break;
    default: break;
    }
}

// The timer repeats by nature, so it is stopped first to act once. The design view is hidden while
// loading, and an existing loading window is reused.
void TFormPrinc::TimerCargaNavTimer()
{
    TimerCargaNav->stop();
    FormdisPag->hide();
    if (!gApp.FormLoadNav) gApp.FormLoadNav = new TFormLoadNav(this);
    gApp.FormLoadNav->show();
}

void TFormPrinc::CerrarCargaInicial()
{
    if (TFormLoadNav* carga = gApp.FormLoadNav) {
        // The shared pointer is cleared before closing, so whatever runs during the close no
        // longer finds the window. deleteLater postpones its destruction to the event loop, as the
        // call may still be coming from code of that window.
        gApp.FormLoadNav = nullptr;
        carga->close();
        carga->deleteLater();
    }
    // The start screen runs its own loop: leave the page's message first.
    QTimer::singleShot(0, this, &TFormPrinc::TiempoShowTimer);
}

// Shows the start screen and acts on its result. The screen lives in an inner block, so it is
// destroyed before the chosen command runs. The commands that should lead back to it restart the
// timer instead of calling this method again, which avoids nesting one start screen in another.
void TFormPrinc::TiempoShowTimer()
{
    TiempoShow->stop();
    FormdisPag->hide();
    int nResultado = -5;
    int nReciente = 0;
    {
        TFormini ini(this);
        QList<QAction*> entradas = PopupArchRec->actions();
        for (int k = 1; k <= TFormini::nFilas; ++k) {
            // The list has two actions that are not files, so row k has one when size - 2 >= k.
            // With three files there are 5 actions: row 3 passes, as 5 > 4, and row 4 does not, as
            // 5 > 5 is false, so it is left blank.
            if (entradas.size() > k + 1) {
                QAction* a = entradas.at(k - 1);
                int nNum = a->data().toInt();
                // The row opens the file of its own menu entry.
                QString sRuta = nNum >= 1 && nNum <= slFich.size() ? slFich.at(nNum - 1) : QString();
                ini.PonerFila(k, a->text(), sRuta);
            } else {
                ini.PonerFila(k, QString(), QString());
            }
        }
        ini.Preparar();
        EjecutarModal(ini);
        nResultado = ini.nResultado;
        // The screen returns the row, counted from 1, which need not be the number of the file
        // when some slots are empty. It is translated now, before the switch uses it.
        if (nResultado >= 1 && nResultado <= 12) nReciente = NumeroReciente(nResultado - 1);
    }
    // Results 0 and 99 need nothing more here. After -2 and -3 the start screen returns, after -4
    // only if the download gave false, and 1 to 12 open the recent file. Any other value, such as
    // one left by dismissing the screen, closes the program through DestroyNavegadores.
    switch (nResultado) {
    case 0:
        break;
    case 99:
        // Abrir has already taken a legacy study through its conversion.
        break;
    case -2:
        OpcionesSistema();
        TiempoShow->start();
        break;
    case -3:
        ConfigurarConexion();
        TiempoShow->start();
        break;
    case -4:
        if (!DescargarCuestionario()) TiempoShow->start();
        break;
    default:
        if (nResultado >= 1 && nResultado <= 12)
            AbrirReciente(nReciente);
        else
            DestroyNavegadores();
        break;
    }
}

void TFormPrinc::btnlimpdepClick() { memdepur->clear(); }

void TFormPrinc::PrepararDialogoAbrir()
{
    CargarConfigRutas();
    OpenDialogQue->setDirectory(gComun.sCarpetaEstudios);
    OpenDialogQue->selectFile(QString());
    OpenDialogQue->setNameFilters({Tr("Cuestionario tarvik(*.krm)"), Tr("Cuestionario (*.krx)")});
    OpenDialogQue->selectNameFilter(OpenDialogQue->nameFilters().first());
}

// Decides whether the window may close; false keeps it open. The text edition is ended first,
// before the modified flag is read. The component lists are cleared only when no way of refusing
// is left, so a cancelled close leaves the window fully usable.
bool TFormPrinc::FormCloseQuery()
{
    TerminarEdicionTexto();
    TEstudioQue* e = DameEstudio();
    if (e && e->fModificado) {
        int r = MostrarMensajeSiNoCancelar(Tr("El estudio actual ha sido modificado.") + QLatin1Char('\r') +
                                               Tr("¿Desea guardarlo?"),
                                           Tr("Nuevo"));
        // Anything other than yes or no counts as cancel, so dismissing the question never
        // discards the study.
        if (r != nResSi && r != nResNo) return false;
        if (r == nResSi) {
            // fSalir is set before saving and read afterwards: if it comes back false from
            // Guardar, the window stays open and the changes are not lost.
            fSalir = true;
            Guardar();
            if (!fSalir) return false;
        }
    }
    Listaidiomas.Clear();
    ilElem.Clear();
    ilTipo.Clear();
    ListaCmp.Clear();
    return true;
}

// DestroyNavegadores processes events while it waits, so a second close request can arrive during
// the first. fCerrando makes that one be ignored; otherwise the browsers would be taken down
// twice.
void TFormPrinc::closeEvent(QCloseEvent* e)
{
    if (fCerrando || !FormCloseQuery()) {
        e->ignore();
        return;
    }
    fCerrando = true;
    e->accept();
    FormClose();
}

// The logins are dropped first because DestroyNavegadores finishes with the termination of the
// process, and work placed after it cannot be relied on to run.
void TFormPrinc::FormClose()
{
    OlvidarLogin(gRemoto.LoginSubida);
    OlvidarLogin(gRemoto.LoginDescarga);
    DestroyNavegadores();
}

// Waits at least nMs while still dispatching events, so timers and slots can run in the meantime
// and callers must be ready for that. Zero or a negative value returns at once.
void TFormPrinc::Esperar(int nMs)
{
    // The quit request leaves event loops at once, so wait by hand.
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < nMs) {
        // Handles up to 10 ms of events and then sleeps 5 ms, which keeps the loop from occupying
        // a whole core. The real wait can exceed nMs by one such round.
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// Closes the embedded browsers step by step and ends the process: the design view first, then
// focus, then stopping the navigators, then blanking and deleting the windows. The log marks the
// stages, which helps to find where a shutdown got stuck.
void TFormPrinc::DestroyNavegadores()
{
    const QString sLog = QStringLiteral("cierra.log");
    EscribirLog(sLog, QStringLiteral("Ini destroynavegadores"));
    auto* carga = new TFormLoadNav(this);
    carga->labelEsperar->setText(Tr("Cerrando navegadores"));
    carga->show();
    // Control does not go back to the event loop here, so the notice is painted only if events are
    // processed explicitly.
    QApplication::processEvents();

    FormdisPag->DestroyNav();
    EscribirLog(sLog, QStringLiteral("destroy navegadores: fin hilo"));
    Esperar(nEsperaHilo);

    // Takes the keyboard focus away before the browsers are stopped. The auxiliary windows may
    // never have been created, so null entries are skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{gApp.FormSimula, gApp.FormEditorHTML, this})
        if (w && w->focusWidget()) w->focusWidget()->clearFocus();
    EscribirLog(sLog, QStringLiteral("destroy navegadores: desactiva control"));

    // The auxiliary windows are optional and are checked, while FormdisPag is used directly
    // because CrearCentro creates it with the form.
    if (gApp.FormSimula) gApp.FormSimula->nav->Parar();
    FormdisPag->nav->Parar();
    if (gApp.FormEditorHTML) gApp.FormEditorHTML->nav->Parar();
    if (gApp.FormPropsPelda) gApp.FormPropsPelda->editorcss->Parar();

    // This asks the event loop to end but does not leave the function: the steps below still run,
    // and Esperar has to pump the events itself.
    QCoreApplication::quit();

    // Each browser gets about:blank before its window goes; errors are ignored.
    auto vaciar = [](TNavegador* nav, QWidget* ventana, bool fProcesar) {
        // One browser that fails must not prevent the others from being closed, so each window has
        // its own try block. With fProcesar, pending events are handled between loading the blank
        // page and deleting the window.
        try {
            nav->Blanco();
            if (fProcesar) QApplication::processEvents();
            delete ventana;
        } catch (...) {
        }
    };
    if (TFormSimula* s = gApp.FormSimula) vaciar(s->nav, s, false);
    if (TFormEditorHTML* h = gApp.FormEditorHTML) vaciar(h->nav, h, true);
    if (TFormPropsPelda* p = gApp.FormPropsPelda) vaciar(p->editorcss, p, true);

    Esperar(nEsperaFin);
    carga->close();
    // Deleted directly, since deleteLater would need an event loop to come back to, and the
    // process is about to end.
    delete carga;
    EscribirLog(sLog, QStringLiteral("KillProcessNow"));
    // gApp.Terminar, when set, replaces the normal termination, so the final step can be
    // substituted without changing this method.
    if (gApp.Terminar)
        gApp.Terminar();
    else
        TerminarProceso();
}
