/*
 * Runs a study as an interview inside an embedded browser and talks with the page in both
 * directions. The page speaks through console messages, which navConsoleMessage turns into actions
 * such as loading a page, saving a run or closing; the window answers by running scripts in the
 * main frame or a named one. Once the page reports itself loaded it receives a one-page starting
 * study, and ParamsEstudio later sends the open study and shows the window. The flow in NodoFlujo
 * is kept between runs and tied to its study by sFlujoDe.
 */
#include "app/FRSimula.h"

#include <QApplication>
#include <QKeyEvent>

#include "app/FRDebug.h"
#include "app/FRLoadNav.h"
#include "app/FRMosDatRegAct.h"
#include "app/FRPrinc.h"
#include "app/FRDisPag.h"
#include "app/GlobalesApp.h"
#include "browser/ParamsSimulacion.h"
#include "browser/PruebasSimulacion.h"
#include "browser/THiloWebServer.h"
#include "common/Mensajes.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Log.h"
#include "common/Traduccion.h"
#include "editing/Paginas.h"
#include "model/TPagina.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// OrdenesSimul searches for these texts and navConsoleMessage compares with them again, so a new
// or changed command needs both places. Names that take an argument end at the opening
// parenthesis; the others include the closing one.
const char* const ordenesSimul[] = {"simul.cargado()",      "simul.CargarNuevaPag(", "simul.SalirSimul()",
                                    "simul.IniciarSimul()", "simul.guardarSimul(",   "simul.visualizarDatos("};

QString Comillas(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

int Puerto() { return ServidorWeb() ? ServidorWeb()->PuertoWeb() : gComun.nPuertoServidor; }

// The address tells apart two studies that share folder and code. e must not be null.
QString IdentidadEstudio(const TEstudioQue* e)
{
    return gEdicion.sDirEstudio + QLatin1Char('\n') + e->sCodigo + QLatin1Char('\n') +
           QString::number(quintptr(e), 16);
}
}   // namespace

TFormSimula::TFormSimula(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSimula"));
    setWindowTitle(Tr("Simulación"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setStyleSheet(QStringLiteral("TFormSimula{background:white;}"));
    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(0, 0, 0, 0);
    nav = new TNavegador(this, gApp.Perfil);
    nav->setObjectName(QStringLiteral("nav"));
    capa->addWidget(nav);
    Depurar = new QAction(QStringLiteral("Depurar"), this);
    Depurar->setObjectName(QStringLiteral("Depurar"));
    Depurar->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    Reload = new QAction(QStringLiteral("Reload"), this);
    Reload->setObjectName(QStringLiteral("Reload"));
    Reload->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F5));
    addAction(Depurar);
    addAction(Reload);
    // Escape closes the window, also while the page's widget (which takes
    // every key) has the keyboard.
    Salir = new QAction(QStringLiteral("Salir"), this);
    Salir->setObjectName(QStringLiteral("Salir"));
    Salir->setShortcut(QKeySequence(Qt::Key_Escape));
    Salir->setShortcutContext(Qt::WindowShortcut);
    addAction(Salir);
    connect(Salir, &QAction::triggered, this, &QDialog::reject);
    // The filter sits on the application because one on this window would not see keys delivered
    // to the browser's inner widgets.
    qApp->installEventFilter(this);
    connect(Depurar, &QAction::triggered, this, &TFormSimula::btnConsolaClick);
    connect(Reload, &QAction::triggered, this, &TFormSimula::ReloadExecute);
    connect(nav, &TNavegador::MensajeConsola, this, &TFormSimula::navConsoleMessage);
    FormCreate();
}

TFormSimula::~TFormSimula() = default;

// Turns Escape into Salir for widgets inside this window; dialogs opened on top have another
// window() and keep their own Escape. A key sent to the window itself is left to the Salir
// shortcut. Returning true consumes the key, so the page does not react to it as well.
bool TFormSimula::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape && isVisible()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != this && isAncestorOf(w) && w->window() == this) {
            Salir->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TFormSimula::FormCreate()
{
    FCargado = false;
    FDepurando = false;
    PonLogActivo(LeerConfigSiExiste(QStringLiteral("depurar"), QStringLiteral("activalogs")) == QLatin1String("1"));
}

QList<TOrdenSimul> TFormSimula::OrdenesSimul(const QString& sMensaje)
{
    QList<TOrdenSimul> ordenes;
    for (const char* o : ordenesSimul) {
        QString sNombre = QString::fromLatin1(o);
        if (!sMensaje.contains(sNombre)) continue;
        // The argument starts right after the name's length and leaves out the
        // last character (the closing parenthesis).
        qsizetype nDesde = sNombre.size();
        // For simul.CargarNuevaPag(12) the message has 24 characters and the name 21, so nLong is
        // 2 and the argument is 12. For simul.cargado() it comes out as -1, which gives an empty
        // argument.
        qsizetype nLong = sMensaje.size() - nDesde - 1;
        ordenes.append({sNombre, nLong > 0 ? sMensaje.mid(nDesde, nLong) : QString()});
    }
    return ordenes;
}

void TFormSimula::navConsoleMessage(const QString& sMensaje)
{
    if (gComun.fLogActivo) EscribirLog(QStringLiteral("simul_load.txt"), sMensaje);
    for (const TOrdenSimul& o : OrdenesSimul(sMensaje)) {
        if (o.sNombre == QLatin1String("simul.cargado()")) {
            // After ReloadExecute the page reports itself loaded again; FDepurando keeps that
            // report from sending the starting study once more.
            if (!FDepurando) CargaRecibida();
        } else if (o.sNombre == QLatin1String("simul.CargarNuevaPag(")) {
            // A comma chooses the divSimularwd frame: 3,x loads page 3 with rwd true, while plain
            // 3 loads it in divSimular. What follows the comma is not used.
            qsizetype nComa = o.sArgumento.indexOf(QLatin1Char(','));
            if (nComa >= 0)
                CargarNuevaPag(o.sArgumento.left(nComa), true);
            else
                CargarNuevaPag(o.sArgumento, false);
        } else if (o.sNombre == QLatin1String("simul.SalirSimul()")) {
            close();
        } else if (o.sNombre == QLatin1String("simul.IniciarSimul()")) {
            EjecutaJSMarco(QStringLiteral("divSimular"), QStringLiteral("iniciarEntrevista(false);"));
        } else if (o.sNombre == QLatin1String("simul.guardarSimul(")) {
            GuardarSimulacion(o.sArgumento);
        } else if (o.sNombre == QLatin1String("simul.visualizarDatos(")) {
            VisualizarDatos(o.sArgumento);
        }
    }
}

void TFormSimula::CargaRecibida()
{
    if (gApp.FormLoadNav) gApp.FormLoadNav->ActCarga(QStringLiteral("Simulador"));
    ParamsIniciales();
    // The page is given a second before it counts as loaded; the main thread
    // waits, so the report has been dealt with when the handler returns.
    QThread::msleep(1000);
    CargaTerminadaEspera();
}

// The designer page and the simulator each have their own FCargado, and the initial load is closed
// here only if the designer has finished too.
void TFormSimula::CargaTerminadaEspera()
{
    FCargado = true;
    TFormPrinc* princ = gApp.FormPrinc;
    if (princ && princ->FormdisPag && princ->FormdisPag->FCargado && gApp.FormLoadNav) princ->CerrarCargaInicial();
}

void TFormSimula::EjecutaJS(const QString& sFun)
{
    if (Sumidero) Sumidero(QString(), sFun);
    nav->EjecutaJS(sFun);
}

void TFormSimula::EjecutaJSMarco(const QString& sMarco, const QString& sFun)
{
    if (Sumidero) Sumidero(sMarco, sFun);
    nav->EjecutaJSMarco(sMarco, sFun);
}

TCamposSimul TFormSimula::Campos() const
{
    TCamposSimul c;
    c.sEstilo = sEstilo;
    c.sTransiciones = sTransiciones;
    c.sAjusteEscala = sAjusteEscala;
    c.sEstiloConfig = sEstiloConfig;
    c.nAjustar = nAjustar;
    c.nCentrar = nCentrar;
    c.fVerBarra = fVerBarra;
    c.nResH = nResH;
    c.nResV = nResV;
    c.sJSonSimul = sJSonSimul;
    if (gApp.FormPrinc && gApp.FormPrinc->CmbIdioma) c.sIdiomaVisible = gApp.FormPrinc->CmbIdioma->currentText();
    return c;
}

void TFormSimula::EnviarScripts(const QList<TScriptSimul>& l)
{
    for (const TScriptSimul& s : l) {
        if (s.sMarco.isEmpty())
            EjecutaJS(s.sScript);
        else
            EjecutaJSMarco(s.sMarco, s.sScript);
    }
}

// Sends the open study to the page and shows the window. The scripts go out before
// MostrarMaximizada because the window is modal. Without an open study nothing is sent or shown.
void TFormSimula::ParamsEstudio()
{
    if (sEstilo == QLatin1String("RWD")) {
        ParamsEstudioRWD();
        return;
    }
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // A flow kept from another study would simulate that study.
    const QString sDe = IdentidadEstudio(e);
    if (sFlujoDe != sDe) NodoFlujo.clear();
    // If PreguntarRecalcularFlujo returns false the kept flow is dropped without a question; if it
    // returns true the user chooses, and answering no keeps the flow for this run.
    if (!NodoFlujo.empty() && (!PreguntarRecalcularFlujo(NodoFlujo) ||
                               MostrarMensajeSiNo(Tr("¿Recalcular flujo?"), Tr("Simular")) == nResSi))
        NodoFlujo.clear();
    TCamposSimul c = Campos();
    const QList<TScriptSimul> l = ScriptsSimulacion(*e, c, Puerto(), NodoFlujo);
    sFlujoDe = sDe;
    // c is a copy of the fields, so whatever value ScriptsSimulacion leaves in sEstiloConfig has
    // to be brought back by hand.
    sEstiloConfig = c.sEstiloConfig;
    fRotado = false;
    EnviarScripts(l);
    MostrarMaximizada();
}

void TFormSimula::ParamsEstudioRWD()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    EnviarScripts(ScriptsSimulacionRWD(*e, Campos(), Puerto()));
    MostrarMaximizada();
}

// Maximised on the main window's screen; sized to its free area even where
// no window manager maximises it.
void TFormSimula::MostrarMaximizada()
{
    const QWidget* w = parentWidget() ? parentWidget()->window() : nullptr;
    if (const QScreen* pantalla = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
    setWindowState(windowState() | Qt::WindowMaximized);
    EjecutarModal(*this);
}

// Fills the page's storage with a one-page study called NUEVO and draws it. The order matters: the
// last two scripts read the FLUJO item back into the frame's flujo and then use it, so the setItem
// calls have to go first. On a 1920 by 1080 screen ANCHO becomes 1920 and ALTO 1080; without a
// screen 1024 by 768 is used.
void TFormSimula::ParamsIniciales()
{
    QSize pantalla(1024, 768);
    if (QScreen* s = QGuiApplication::primaryScreen()) pantalla = s->size();
    QString sAlto = QString::number(pantalla.height());
    QString sAncho = QString::number(pantalla.width());
    int nPuerto = Puerto();
    EjecutaJS(QStringLiteral("window.localStorage.setItem('EstudioAct', \"NUEVO\");"));
    EjecutaJS(QStringLiteral("setItem(\"CODESTUDIO\", \"NUEVO\");"));
    EjecutaJS(QStringLiteral("setItem(\"PUERTOSOCKET\", ") + Comillas(QString::number(nPuerto)) + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("setItem(\"MODO\", \"SQ\");"));
    EjecutaJS(QStringLiteral("setItem(\"ALTO\", ") + sAlto + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("setItem(\"ANCHO\", ") + sAncho + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("setItem(\"PAGINA\", {\"nom\":\"Pantalla 1\",\"gnpag\":0,\"pregs\":[{\"y\":0,\"x\":0,"
                             "\"ly\":100,\"lx\":100,\"preg\":1,\"color\":12632256,\"imggal\":\"\"}]});"));
    EjecutaJS(QStringLiteral("setItemSession(\"FLUJO\", [{\"pag\":1,\"tipo\":\"P\",\"preg\":1}]);"));
    EjecutaJS(QStringLiteral("setItemSession(\"ARBOLFLUJO\", [[[]]]);"));
    EjecutaJS(QStringLiteral("setItem(\"ESTILO\", \"ESTANDAR\");"));
    EjecutaJS(QStringLiteral("setItem(\"TRANSICIONES\", \"\");"));
    for (const char* k : {"AVANCEAUTO", "TECLADO", "NUMPAGS", "ANTERIOR", "PORCENTAJE", "DURACION"})
        EjecutaJS(QStringLiteral("setItem(\"") + QLatin1String(k) + QStringLiteral("\", 1);"));
    EjecutaJS(QStringLiteral("var f=document.getElementById(\"divSimular\");if(f){f.style.width=\"100%\";"
                             "f.style.height=\"100%\";f.className=\"\";}"));
    EjecutaJS(QStringLiteral("window.localStorage.setItem(\"TamX\", ") + sAncho + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("window.localStorage.setItem(\"TamY\", ") + sAlto + QStringLiteral(");"));
    EjecutaJS(QStringLiteral("var f=document.getElementById(\"divSimular\");if(f&&f.contentWindow)"
                             "f.contentWindow.flujo=JSON.parse(getItem(\"FLUJO\"));"));
    EjecutaJSMarco(QStringLiteral("divSimular"),
                   QStringLiteral("cargarVariablesCompilador(flujo);inicializarEscala();dimensionarContenedor();"
                                  "mostrarNuevaPaginaDispositivo(1, 1, 0);"));
}

// Hands a page to the interview as the JSON object objPagina and asks for it to be drawn. Text
// that is no number, or a number outside 1 to NumPaginas(), is ignored: 0, abc and, in a study of
// 5 pages, 6 all do nothing.
void TFormSimula::CargarNuevaPag(const QString& sPag, bool rwd)
{
    bool fOk = false;
    int nPag = sPag.trimmed().toInt(&fOk);
    if (!fOk || nPag < 1 || nPag > NumPaginas()) return;
    TPagina* pagina = DamePagina(nPag);
    if (!pagina) return;
    json::object nodo;
    pagina->Guardar(nodo, false);   // the page with its questions
    nodo["id"] = nPag;
    QString sJson = QString::fromLatin1(JsonATextoAscii(nodo));
    AjustarRutasJSON(sJson);
    // These are calls, not values: getItem runs in the frame together with the script, so the
    // three items are read at that moment.
    const QString sActiva =
        QStringLiteral("(getItem(\"PAGACTIVA\"), getItem(\"PREGACTIVA\"), getItem(\"VARACTIVA\"));");
    if (rwd) {
        EjecutaJSMarco(QStringLiteral("divSimularwd"),
                       QStringLiteral("objPagina = ") + sJson + QStringLiteral(";mostrarNuevaPagina") + sActiva);
        return;
    }
    const QString sMarco = QStringLiteral("divSimular");
    EjecutaJSMarco(sMarco, QStringLiteral("objPagina = ") + sJson + QLatin1Char(';'));
    // If the frame has flagged an orientation change, width and height are swapped in both pairs,
    // so 1024 by 768 becomes 768 by 1024, and the scale is worked out again before the page is
    // drawn. Clearing orientacionCamb makes one change swap them once.
    EjecutaJS(QStringLiteral(
        "var f=document.getElementById(\"divSimular\");if(f&&f.contentWindow&&f.contentWindow.orientacionCamb){"
        "var w=f.contentWindow;var a=getItem(\"ANCHO\");setItem(\"ANCHO\",getItem(\"ALTO\"));setItem(\"ALTO\",a);"
        "var aq=getItem(\"ANCHOQ\");setItem(\"ANCHOQ\",getItem(\"ALTOQ\"));setItem(\"ALTOQ\",aq);"
        "w.inicializarEscala();w.dimensionarContenedor();"
        "if(getItem(\"Centrar\")==1){removeItem(\"Centrar\");w.entrevistaCentrar();}w.orientacionCamb=false;}"));
    // With nOrientacion at -1 the page is drawn directly unless fRotado is set. Otherwise 0 gives
    // L and other values give P, so -1 with fRotado gives P. The drawing is passed as a callback
    // to the orientation change.
    if (pagina->nOrientacion != -1 || fRotado) {
        QString sOr = pagina->nOrientacion != 0 ? QStringLiteral("P") : QStringLiteral("L");
        EjecutaJSMarco(sMarco, QStringLiteral("cambiaOrientacionDispositivo(\"") + sOr +
                                   QStringLiteral("\", function(){mostrarNuevaPaginaDispositivo") + sActiva +
                                   QStringLiteral("});"));
    } else {
        EjecutaJSMarco(sMarco, QStringLiteral("mostrarNuevaPaginaDispositivo") + sActiva);
    }
}

void TFormSimula::GuardarSimulacion(const QString& sDatos)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    const QString sRuta = RutaPruebas(e->sCodigo);
    const TResPruebas r = AnyadePrueba(sRuta, sDatos);
    if (r != TResPruebas::Ok) MostrarMensajeAviso(MensajePruebas(r, sRuta));
}

void TFormSimula::VisualizarDatos(const QString& sDatos)
{
    json::value v;
    // o points into v, so v has to live while the values are read. Text that does not parse and
    // JSON that is not an object both leave o null.
    const json::object* o = JsonDeTexto(sDatos, v) ? v.if_object() : nullptr;
    if (!o) {
        MostrarMensajeAviso(Tr("Los datos grabados del registro actual no se pueden leer."), windowTitle());
        return;
    }
    // The browser stays hidden while the data dialog is open. Without a valores array the dialog
    // keeps the JsonDoc it was built with.
    nav->hide();
    TFormMosDatRegAct dlg(this);
    if (const json::array* a = JArray(*o, "valores")) dlg.JsonDoc = *a;
    EjecutarModal(dlg);
    nav->show();
}

void TFormSimula::DestroyNav() {}

void TFormSimula::btnConsolaClick() { AbrirDevTools(nav, Tr("Simulación"), FDevToolLoaded); }

void TFormSimula::ReloadExecute()
{
    // Set before the reload, because the page's next simul.cargado() has to find it already true.
    // In this class only FormCreate clears it.
    FDepurando = true;
    nav->Recargar();
}

void TFormSimula::FormClose()
{
    EjecutaJSMarco(QStringLiteral("divSimular"), QStringLiteral("finalizarEntrevistaSimulador();"));
}

// Escape, the window's close button and simul.SalirSimul() all arrive here, so one place tells the
// page to finish the interview, and does so before the dialog closes.
void TFormSimula::done(int r)
{
    FormClose();
    QDialog::done(r);
}
