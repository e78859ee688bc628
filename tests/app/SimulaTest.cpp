// The simulator's command dispatcher, its page commands, the load reports
// that close the loading overlay, and the developer-tools opener.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDebug.h"
#include "app/FRDisPag.h"
#include "app/FRIni.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {
// Drops the arguments, so a test can compare the order of the commands with one QStringList.
QStringList Nombres(const QList<TOrdenSimul>& o)
{
    QStringList l;
    for (const TOrdenSimul& x : o) l.append(x.sNombre);
    return l;
}

// A simulator whose scripts are recorded as they are sent.
struct TSimulaGrabada {
    // The lambda captures this, and the connection lives as long as nav. The recorder must
    // therefore stay where it was built, neither copied nor moved, while scripts are being sent.
    TSimulaGrabada()
    {
        // Created without a parent and published in gApp, where the main window's code looks for
        // it. This struct has no destructor and does not delete it.
        sim = new TFormSimula();
        gApp.FormSimula = sim;
        QObject::connect(sim->nav, &TNavegador::ScriptEnviado, [this](const QString& s) { scripts.append(s); });
    }
    TFormSimula* sim;
    // Full script texts in the order they were sent. Tests clear the list between steps, so
    // indexes and counts refer to the latest message.
    QStringList scripts;
};
}   // namespace

TEST(SimulaOrdenes, ArgumentosYOrden)
{
    const QString sJson = QStringLiteral("{\"a\":1,\"b\":\"x)\"}");
    // The JSON holds a closing parenthesis inside a string, so the argument has to run to the last
    // one in the text. Cutting at the first would leave {"a":1,"b":"x and break the JSON.
    auto o = TFormSimula::OrdenesSimul(QStringLiteral("simul.guardarSimul(") + sJson + QLatin1Char(')'));
    ASSERT_EQ(o.size(), 1);
    EXPECT_EQ(o[0].sArgumento, sJson);
    // Behind other text the argument is cut at the name's length from the start.
    o = TFormSimula::OrdenesSimul(QStringLiteral("xyz simul.guardarSimul({})"));
    ASSERT_EQ(o.size(), 1);
    // Worked through: the name with its parenthesis has 19 characters. Taking 19 from the start
    // removes the 4 of "xyz " and 15 of the name, up to "simul.guardarSi", which leaves "mul({})"
    // and, without the last parenthesis, "mul({}".
    EXPECT_EQ(o[0].sArgumento, QStringLiteral("mul({}"));
    o = TFormSimula::OrdenesSimul(QStringLiteral("simul.IniciarSimul() simul.SalirSimul()"));
    // The result follows the dispatcher's own order and not the text: the message names
    // IniciarSimul first, yet SalirSimul comes out first. Code that runs the list relies on this
    // to end one interview before starting the next.
    EXPECT_EQ(Nombres(o), QStringList({"simul.SalirSimul()", "simul.IniciarSimul()"}));
    EXPECT_TRUE(TFormSimula::OrdenesSimul(QStringLiteral("hola")).isEmpty());
    o = TFormSimula::OrdenesSimul(QStringLiteral("simul.CargarNuevaPag(3,1)"));
    ASSERT_EQ(o.size(), 1);
    // Several arguments come out as one string; splitting at the comma is left to the command that
    // uses them.
    EXPECT_EQ(o[0].sArgumento, QStringLiteral("3,1"));
}

TEST(Simula, CargarNuevaPagEnSuMarco)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    // With the page that is already there these make three, so 3 is the highest number accepted
    // and 4 the first one refused further down.
    AnyadePagina(QStringLiteral("Pantalla 2"));
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(3, QStringLiteral("Pregunta de la 3"));
    TSimulaGrabada g;
    g.sim->navConsoleMessage(QStringLiteral("simul.CargarNuevaPag(3)"));
    ASSERT_FALSE(g.scripts.isEmpty());
    // The page goes with its questions.
    EXPECT_TRUE(g.scripts.first().contains(QStringLiteral("\\\"pregs\\\":[{\\\"preg\\\":1")));
    // The closing quote is part of the pattern, so a script for divSimularwd would not satisfy it.
    EXPECT_TRUE(g.scripts.first().contains(QStringLiteral("getElementById(\"divSimular\")")));
    // The page travels as JSON inside a JavaScript string literal, hence the backslash before each
    // quote in the sent text.
    EXPECT_TRUE(g.scripts.first().contains(QStringLiteral("\\\"id\\\":3")));
    // The frame function takes the page through getItem and not as a literal, so the page has to
    // be stored before this call runs.
    EXPECT_TRUE(g.scripts.last().contains(QStringLiteral("mostrarNuevaPaginaDispositivo(getItem(")));
    EXPECT_FALSE(g.scripts.join(QString()).contains(QStringLiteral("divSimularwd")));

    g.scripts.clear();
    // A second argument of 1 sends the page to the other frame, divSimularwd, with a different
    // function and in a single script.
    g.sim->navConsoleMessage(QStringLiteral("simul.CargarNuevaPag(3,1)"));
    ASSERT_EQ(g.scripts.size(), 1);
    EXPECT_TRUE(g.scripts[0].contains(QStringLiteral("getElementById(\"divSimularwd\")")));
    EXPECT_TRUE(g.scripts[0].contains(QStringLiteral("mostrarNuevaPagina(getItem(")));

    // One past the last page, zero (pages count from 1), a word and an empty argument: each must
    // be dropped before anything is sent, as a half-sent page would leave the frame out of step.
    for (const char* s : {"simul.CargarNuevaPag(4)", "simul.CargarNuevaPag(0)", "simul.CargarNuevaPag(x)",
                          "simul.CargarNuevaPag()"}) {
        g.scripts.clear();
        g.sim->navConsoleMessage(QString::fromLatin1(s));
        EXPECT_TRUE(g.scripts.isEmpty()) << s;
    }
}

TEST(Simula, SalirYReiniciarEnElMismoMensaje)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    TSimulaGrabada g;
    // open() returns at once, unlike exec(), so the test can go on and send the console message
    // itself.
    g.sim->open();
    ASSERT_TRUE(g.sim->isVisible());
    // Both commands of one message have to run. Closing the window must not stop the second, whose
    // script still goes to the hidden view.
    g.sim->navConsoleMessage(QStringLiteral("simul.SalirSimul() simul.IniciarSimul()"));
    EXPECT_FALSE(g.sim->isVisible());
    // Exactly two scripts, the end of the old interview before the start of the new one. The other
    // way round, the interview just started would be ended.
    ASSERT_EQ(g.scripts.size(), 2);
    EXPECT_TRUE(g.scripts[0].contains(QStringLiteral("finalizarEntrevistaSimulador();")));
    EXPECT_TRUE(g.scripts[1].contains(QStringLiteral("iniciarEntrevista(false);")));
}

TEST(Simula, CargaTrasReloadNoHaceNada)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    TSimulaGrabada g;
    // Set up by hand so that its counter can show whether the report was taken into account.
    gApp.FormLoadNav = new TFormLoadNav();
    bool fCargada = false;
    // The success flag is ignored here: the blank page just has to have finished loading before
    // Reload is triggered.
    QObject::connect(g.sim->nav, &TNavegador::CargaTerminada, [&](bool) { fCargada = true; });
    g.sim->nav->Blanco();
    ASSERT_TRUE(EsperarHasta([&] { return fCargada; }, 10000));
    g.sim->Reload->trigger();
    g.sim->navConsoleMessage(QStringLiteral("simul.cargado()"));
    // Longer than the second a load report takes to be handled, so work put off by a timer would
    // show up in the checks below.
    QTest::qWait(1100);
    EXPECT_TRUE(g.scripts.isEmpty());
    EXPECT_FALSE(g.sim->FCargado);
    EXPECT_EQ(gApp.FormLoadNav->Cargadas(), 0);
}

// The load report holds the main thread for a second: when the handler
// returns, the page is primed, counts as loaded and the overlay is gone.
TEST(Simula, CargadoTerminaAntesDeVolver)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TSimulaGrabada g;
    // Answers the dialogs that follow the report without a user. The start screen gets a click on
    // its "new" label; the helper returns a negative number for a dialog that is not the study
    // wizard, and then the dialog's own result stands.
    EstablecerEjecutorModal([](QDialog& d) {
        if (auto* ini = qobject_cast<TFormini*>(&d)) ini->labNuevoClick();
        if (int r = AceptarAsistenteEstudio(d); r >= 0) return r;
        return d.result();
    });
    gApp.FormLoadNav = new TFormLoadNav();
    // Marks the designer as loaded, which makes the simulator's report the last one awaited, so it
    // also ends the overlay.
    p->FormdisPag->FCargado = true;
    QElapsedTimer t;
    t.start();
    g.sim->navConsoleMessage(QStringLiteral("simul.cargado()"));
    // The wait is one second; 990 leaves a little room for the coarseness of the timers.
    EXPECT_GE(t.elapsed(), 990);
    EXPECT_TRUE(g.sim->FCargado);
    EXPECT_EQ(gApp.FormLoadNav, nullptr);
    // The scripts are joined because the test fixes the content of the priming and not its
    // position among them.
    EXPECT_TRUE(g.scripts.join(QLatin1Char('\n')).contains(QStringLiteral("setItem(\"CODESTUDIO\", \"NUEVO\");")));
}

TEST(Simula, DepurarDosVecesUnaSolaVentana)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    TSimulaGrabada g;
    // topLevelWidgets also lists hidden windows, so a closed window still counts. That is what
    // lets a count of 1 prove that the second opening made no new one.
    auto contar = [] {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<TFormDebug*>(w);
            if (d && d->windowTitle() == QStringLiteral("Simulación")) ++n;
        }
        return n;
    };
    g.sim->Depurar->trigger();
    EXPECT_EQ(contar(), 1);
    EXPECT_TRUE(g.sim->FDevToolLoaded);
    TFormDebug* primera = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TFormDebug*>(w)) primera = d;
    ASSERT_NE(primera, nullptr);
    // Closing hides the window without destroying it. The pointer stays usable, and the next
    // trigger must show this same object again.
    primera->close();
    EXPECT_FALSE(primera->isVisible());
    g.sim->Depurar->trigger();
    EXPECT_EQ(contar(), 1);
    EXPECT_TRUE(primera->isVisible());
    EXPECT_EQ(g.sim->Depurar->shortcut(), QKeySequence(QStringLiteral("Ctrl+F12")));
    EXPECT_EQ(g.sim->Reload->shortcut(), QKeySequence(QStringLiteral("Ctrl+F5")));
    // While the tools are active the main window's keys (Ctrl+C among them) stay quiet.
    TFormPrinc* p = gApp.FormPrinc;
    // Without this guard an empty list would make both counts below 0 and the test would pass
    // without checking anything.
    ASSERT_FALSE(p->Hotkeys.isEmpty());
    auto activas = [p] {
        int n = 0;
        for (QAction* a : p->Hotkeys) n += a->isEnabled() ? 1 : 0;
        return n;
    };
    // The events are sent straight to the window, so this part does not depend on the desktop
    // granting activation.
    QEvent activa(QEvent::WindowActivate), desactiva(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(primera, &activa);
    EXPECT_EQ(activas(), 0);
    QCoreApplication::sendEvent(primera, &desactiva);
    EXPECT_EQ(activas(), p->Hotkeys.size());
}

// The close picture only hides the start-up overlay: it goes on counting.
TEST(Simula, CerrarLaCargaSoloLaEsconde)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // Calls the timer's handler directly instead of waiting for the timer; it creates the overlay
    // and leaves it in gApp.FormLoadNav.
    p->TimerCargaNavTimer();
    // A QPointer turns null if the overlay is deleted, so the assertion after the click tells
    // hidden from destroyed.
    QPointer<TFormLoadNav> carga = gApp.FormLoadNav;
    ASSERT_TRUE(carga);
    EXPECT_TRUE(carga->isVisible());
    EXPECT_TRUE(carga->cant->isHidden());
    carga->piclose->click();
    // Lets events queued by the click run first, so that a delayed effect would not be missed.
    QApplication::processEvents();
    ASSERT_TRUE(carga);
    EXPECT_FALSE(carga->isVisible());
    // The overlay must stay registered while hidden, because the later load reports reach it
    // through this pointer.
    EXPECT_EQ(gApp.FormLoadNav, carga);
    carga->ActCarga(QStringLiteral("Diseñador"));
    EXPECT_EQ(carga->Cargadas(), 1);
    // The first line counts the parts loaded out of two and the second names the part that
    // reported last.
    EXPECT_EQ(carga->cant->text(), QStringLiteral("1/2\nDiseñador"));
    // One of the two parts has reported, so the overlay has not ended by itself and the test
    // removes it.
    delete carga.data();
}

// Both load reports, in either order, close the overlay and open the start screen.
class CargaInicial : public testing::TestWithParam<bool> {};

TEST_P(CargaInicial, CualquierOrdenAbreLaPantallaDeInicio)
{
    // True sends the designer's report first, false the simulator's.
    const bool fDisenyoPrimero = GetParam();
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TSimulaGrabada g;
    int nInicio = 0;
    // Counts the start screens, so that the test can tell one opening from none or from a repeated
    // one.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (int r = AceptarAsistenteEstudio(d); r >= 0) return r;
        if (auto* ini = qobject_cast<TFormini*>(&d)) {
            ++nInicio;
            ini->labNuevoClick();
        }
        return d.result();
    });
    p->TimerCargaNavTimer();
    QPointer<TFormLoadNav> carga = gApp.FormLoadNav;
    ASSERT_TRUE(carga);
    EXPECT_TRUE(p->FormdisPag->isHidden());
    QStringList textos;
    // The text is read right after the report, while the overlay object may still exist; an
    // overlay already deleted gives an empty string.
    auto disenyo = [&] {
        p->FormdisPag->navConsoleMessage(QStringLiteral("dise.cargado()"));
        textos.append(carga ? carga->cant->text() : QString());
    };
    // The text is taken before the wait for FCargado, since events run during the wait could
    // delete the overlay.
    auto simulador = [&] {
        g.sim->navConsoleMessage(QStringLiteral("simul.cargado()"));
        textos.append(carga ? carga->cant->text() : QString());
        EXPECT_TRUE(EsperarHasta([&] { return g.sim->FCargado; }, 3000));
    };
    if (fDisenyoPrimero) {
        disenyo();
        EXPECT_EQ(textos.last(), QStringLiteral("1/2\nDiseñador"));
        simulador();
        EXPECT_EQ(textos.last(), QStringLiteral("2/2\nSimulador"));
    } else {
        simulador();
        EXPECT_EQ(textos.last(), QStringLiteral("1/2\nSimulador"));
        // One report alone must not open the start screen: the designer is still missing.
        EXPECT_EQ(nInicio, 0);
        disenyo();
        EXPECT_EQ(textos.last(), QStringLiteral("2/2\nDiseñador"));
    }
    EXPECT_TRUE(EsperarHasta([&] { return nInicio == 1; }, 3000));
    // The global is cleared at once but the object goes later. That is why "2/2" could still be
    // read above and why the next check has to wait for the deletion.
    EXPECT_EQ(gApp.FormLoadNav, nullptr);
    EXPECT_TRUE(EsperarHasta([&] { return carga.isNull(); }, 3000));
    // The priming of the simulator page ran on its report.
    EXPECT_TRUE(g.scripts.join(QLatin1Char('\n')).contains(QStringLiteral("setItem(\"CODESTUDIO\", \"NUEVO\");")));
    // A later report only primes the page again.
    g.scripts.clear();
    g.sim->navConsoleMessage(QStringLiteral("simul.cargado()"));
    p->FormdisPag->navConsoleMessage(QStringLiteral("dise.cargado()"));
    // Gives a second start screen time to appear, if one were going to.
    QTest::qWait(1200);
    EXPECT_EQ(nInicio, 1);
    EXPECT_FALSE(g.scripts.isEmpty());
    EXPECT_EQ(ent.nTerminado, 0);
}

INSTANTIATE_TEST_SUITE_P(Ordenes, CargaInicial, testing::Bool());

TEST(Simula, ConsolaActivaSuspendeLosAtajosDeLaVentanaPrincipal)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    // Needs real activation by the window system, so the shortcuts are tested through the events
    // the desktop itself delivers.
    ASSERT_TRUE(MostrarActiva(p));
    TSimulaGrabada g;
    g.sim->Depurar->trigger();
    TFormDebug* d = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<TFormDebug*>(w)) d = x;
    ASSERT_NE(d, nullptr);
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d));
    EXPECT_FALSE(p->Accion(QStringLiteral("Copiar"))->isEnabled());
    // Giving the focus back to the main window is enough to restore the action; the tools window
    // stays open.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    EXPECT_TRUE(p->Accion(QStringLiteral("Copiar"))->isEnabled());
}

namespace {
// The value of an expression in the view's main frame (invalid on time-out).
QVariant Evaluar(TNavegador& nav, const QString& sExpr)
{
    QVariant resultado;
    bool fListo = false;
    // runJavaScript answers later through the callback, which fills the two locals by reference.
    nav.Pagina()->runJavaScript(sExpr, [&](const QVariant& v) {
        resultado = v;
        fListo = true;
    });
    // Keeps events running until the callback has come; without that the answer could not be
    // delivered.
    EsperarHasta([&] { return fListo; }, 10000);
    return resultado;
}

// Reads the list of calls that the test page keeps in its global "registro". A time-out gives an
// invalid value and so an empty list.
QStringList Registro(TNavegador& nav)
{
    return Evaluar(nav, QStringLiteral("registro")).toStringList();
}
}   // namespace

// A whole run in a real view, against stand-in pages of the study folder
// that note every call: the set-up reaches the page in order, a script that
// throws does not stop the next, and the designer is prepared again after.
TEST(Simula, EjecucionEnNavegadorConPaginasDePrueba)
{
    TEntornoApp ent;
    QTemporaryDir carpeta;
    THiloWebServer servidor;
    ASSERT_TRUE(servidor.Iniciar());
    // The application is given the address of a local server, so the registration is taken back at
    // the end of the test, before the server goes.
    PonerServidorWeb(&servidor);
    TFormPrinc* p = ent.CrearPrinc();
    // The study and the web server use the same folder, so the pages copied next are the ones
    // served over HTTP.
    gEdicion.sDirEstudio = carpeta.path() + QLatin1Char('/');
    servidor.PonerCarpetaEstudio(gEdicion.sDirEstudio);
    for (const char* f : {"simulador.html", "marco.html"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORLITH_TEST_DATA "/simulador/") + QLatin1String(f),
                                carpeta.filePath(QLatin1String(f))));
    NuevoEstudio(QStringLiteral("Prueba"));
    TEstudioQue& e = *DameEstudio();
    // A code the scripts must hand over exactly as stored.
    e.sCodigo = QStringLiteral("A\"B\\\u2028C");
    e.fVisSelSiempre = false;
    e.sVisEstilo = QStringLiteral("ESTANDAR");
    AnyadePagina(QStringLiteral("Pantalla 1"));
    // The order matters: P1 is added after the system variables and is therefore the last entry of
    // the register, where the test looks for it later.
    CreaRegistros();
    CreaVariablesSistema();
    NuevaVariable(QStringLiteral("P1"), tvCatNom, true);

    QStringList dise;
    // The designer page is not loaded for real; it is marked as loaded and its scripts are
    // collected to be examined at the end.
    p->FormdisPag->FCargado = true;
    p->FormdisPag->Sumidero = [&](const QString&, const QString& s) { dise << s; };
    auto* sim = new TFormSimula();
    gApp.FormSimula = sim;
    QStringList enviados;
    // A script for a frame is noted as "frame|script", one for the main page without a prefix. The
    // pattern used below is anchored at the start and so skips the frame scripts.
    sim->Sumidero = [&](const QString& m, const QString& s) { enviados << (m.isEmpty() ? s : m + QLatin1Char('|') + s); };
    bool fCargada = false;
    QObject::connect(sim->nav, &TNavegador::CargaTerminada, [&](bool f) { fCargada = f; });
    sim->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/simulador.html").arg(servidor.PuertoWeb())));
    ASSERT_TRUE(EsperarHasta([&] { return fCargada; }, 30000));
    // Each frame sets its own "listo" flag, and both are needed before scripts are sent to them.
    // The double negation turns a flag still undefined into false.
    ASSERT_TRUE(EsperarHasta([&] {
        return Evaluar(*sim->nav, QStringLiteral("!!(getElement('divSimular').contentWindow.listo && "
                                                 "getElement('divSimularwd').contentWindow.listo)"))
            .toBool();
    }, 10000));

    QStringList alCerrar;
    int nMostrado = 0;
    // Stands in for the modal run of the simulator: it shows the window without blocking and waits
    // for the last expected call. Other dialogs are rejected.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (&d != sim) return int(QDialog::Rejected);
        ++nMostrado;
        d.open();
        // The scripts reach the page while the window is up.
        EsperarHasta([&] { return Registro(*sim->nav).contains(QStringLiteral("divSimular:iniciarEntrevistaSimulador")); },
                     20000);
        // Copied before the window is accepted, since closing it adds the end of the interview to
        // the log.
        alCerrar = Registro(*sim->nav);
        d.accept();
        return d.result();
    });
    p->btnSimulClick();
    ASSERT_EQ(nMostrado, 1);

    // Every stored-value call of the main frame arrived, in the order sent.
    static const QRegularExpression llamada(QStringLiteral("^(setItem|setItemSession|removeItem)\\(\"([^\"]+)\""));
    QStringList esperadas;
    for (const QString& s : enviados)
        if (const auto m = llamada.match(s); m.hasMatch()) esperadas << m.captured(1) + QLatin1Char(':') + m.captured(2);
    // Two empty lists would compare equal, so there must be something to compare.
    ASSERT_FALSE(esperadas.isEmpty());
    QStringList llegadas;
    for (const QString& s : alCerrar)
        if (s.startsWith(QLatin1String("set")) || s.startsWith(QLatin1String("remove"))) llegadas << s;
    EXPECT_EQ(llegadas, esperadas);
    // The clearing has to be the first call; any later and it would wipe values already stored.
    EXPECT_EQ(alCerrar.first(), QStringLiteral("limpiarTodoLocalStorage"));
    // The frame calls in order; the two dialog scripts threw (no dialog
    // library in the frame) and the interview still started.
    QStringList marco = alCerrar.filter(QRegularExpression(QStringLiteral("^divSimular:")));
    // The expected number is read from the frame itself: the length of the flow it received must
    // match the one it noted.
    EXPECT_EQ(marco, QStringList({"divSimular:cargarVariablesCompilador:" +
                                      QString::number(Evaluar(*sim->nav, QStringLiteral(
                                          "getElement('divSimular').contentWindow.flujo.length")).toInt()),
                                  "divSimular:iniciarEntrevista:false", "divSimular:iniciarEntrevistaSimulador"}));
    EXPECT_TRUE(enviados.contains(QStringLiteral("divSimular|dijit.byId(\"DialogoConfirm\").hide();")));

    // The page reads the study's values as stored.
    EXPECT_EQ(Evaluar(*sim->nav, QStringLiteral("localStorage.getItem('EstudioAct')")).toString(), e.sCodigo);
    EXPECT_EQ(Evaluar(*sim->nav, QStringLiteral("getItem('CODESTUDIO')")).toString(), e.sCodigo);
    // The register is stored as JSON text, so it is parsed before its variables are counted.
    const QJsonObject reg =
        QJsonDocument::fromJson(Evaluar(*sim->nav, QStringLiteral("getItemSession('REGISTROVARS')")).toString().toUtf8())
            .object();
    ASSERT_EQ(reg.value(QStringLiteral("vars")).toArray().size(), NumVariables());
    EXPECT_EQ(reg.value(QStringLiteral("vars")).toArray().last().toObject().value(QStringLiteral("nom")).toString(),
              QStringLiteral("P1"));
    EXPECT_EQ(Evaluar(*sim->nav, QStringLiteral("JSON.stringify(getElement('divSimular').contentWindow.arrayCodComp)"))
                  .toString()
                  .left(1),
              QStringLiteral("["));
    // Closing the window ends the interview in the frame.
    EXPECT_TRUE(EsperarHasta([&] {
        // The closing script runs in the page some time after the window has closed, so the log is
        // polled.
        return Registro(*sim->nav).contains(QStringLiteral("divSimular:finalizarEntrevistaSimulador"));
    }, 10000));

    // The designer holds the study again.
    ASSERT_TRUE(dise.contains(QStringLiteral("limpiarTodoLocalStorage();")));
    // The search starts at the clearing script, so a study code sent to the designer before it
    // does not count as the new preparation.
    const qsizetype nLimpia = dise.indexOf(QStringLiteral("limpiarTodoLocalStorage();"));
    bool fCodigo = false;
    for (qsizetype i = nLimpia; i < dise.size(); ++i)
        fCodigo = fCodigo || (dise[i].contains(QStringLiteral("CODESTUDIO")) && dise[i].contains(QStringLiteral("A\\\"B")));
    EXPECT_TRUE(fCodigo);
    EXPECT_TRUE(ent.men.mensajes.isEmpty());

    // The executor holds references to locals of this test and is removed first. The global
    // pointer is cleared before the simulator is deleted, so nothing can reach it afterwards.
    EstablecerEjecutorModal({});
    gApp.FormSimula = nullptr;
    delete sim;
    PonerServidorWeb(nullptr);
}

// The simulator opens maximised over the screen's free area, in both set-ups.
TEST(Simula, SeAbreMaximizada)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    TSimulaGrabada g;
    // The window flags are passed on because setParent without them would turn the dialog into a
    // child widget embedded in the main window.
    g.sim->setParent(p, g.sim->windowFlags());
    QList<std::pair<bool, QRect>> vistos;
    EstablecerEjecutorModal([&](QDialog& d) {
        // State and geometry are noted at the moment the dialog would run; rejecting it then ends
        // the opening without showing it.
        if (&d == g.sim) vistos.append({d.windowState().testFlag(Qt::WindowMaximized), d.geometry()});
        return int(QDialog::Rejected);
    });
    g.sim->ParamsEstudio();
    g.sim->ParamsEstudioRWD();
    EstablecerEjecutorModal({});
    // Detached again so that the main window does not delete it along with its children.
    g.sim->setParent(nullptr);
    ASSERT_EQ(vistos.size(), 2);
    // The screen without the space kept by panels or task bars.
    const QRect libre = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [fMax, r] : vistos) {
        EXPECT_TRUE(fMax);
        EXPECT_EQ(r, libre);
    }
}

// Escape closes the window, also while the page's widget holds the keyboard.
TEST(Simula, EscapeCierraLaVentana)
{
    TEntornoApp ent;
    ent.CrearPrinc();
    TSimulaGrabada g;
    g.sim->show();
    g.sim->activateWindow();
    QTest::qWait(100);
    auto* vista = g.sim->nav->findChild<QWebEngineView*>();
    ASSERT_NE(vista, nullptr);
    // Set up before the load starts, so the signal cannot be missed.
    QSignalSpy cargada(vista, &QWebEngineView::loadFinished);
    // The autofocus field makes the page itself take the keyboard, the case in which Escape could
    // be lost to it.
    g.sim->nav->Cargar(QUrl(QStringLiteral("data:text/html,<input id=a autofocus>")));
    ASSERT_TRUE(cargada.wait(10000));
    // The web view receives its keys through an inner widget, its focus proxy, so the key is sent
    // there; the view itself serves if there is none.
    QWidget* foco = vista->focusProxy() ? vista->focusProxy() : vista;
    foco->setFocus();
    QTest::qWait(100);
    QTest::keyClick(foco, Qt::Key_Escape);
    QTest::qWait(50);
    EXPECT_FALSE(g.sim->isVisible());
    // Leaving with Escape counts as a rejected dialog, not an accepted one.
    EXPECT_EQ(g.sim->result(), int(QDialog::Rejected));
    EXPECT_EQ(g.sim->Salir->shortcut(), QKeySequence(Qt::Key_Escape));
}
