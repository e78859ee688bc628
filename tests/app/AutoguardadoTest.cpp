// The auto-save: when it asks, when it waits, and what a killed auto-save leaves.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/CicloEstudio.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "common_ui/FRBarPro.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <random>
#include <unistd.h>

namespace {
const QString sPregunta = QStringLiteral("¿Desea guardar el cuestionario?");

// Each test starts with a saved study already open, a list that records every message and a queue
// of scripted answers.
class Autoguardado : public ::testing::Test {
protected:
    void SetUp() override
    {
        sFichero = EstudioGuardadoPrueba(QStringLiteral("ABCD"), QStringLiteral("Uno"));
        ASSERT_TRUE(AbrirEstudioKRM(sFichero, {}));
        // Messages from the opening are dropped, so the tests count only what the auto-save says.
        r.men.clear();
    }
    // Sets the auto-save minutes, or removes the key when given a null pointer, which is not the
    // same as storing an empty value.
    void Minutos(const char* s)
    {
        if (s) {
            EscribirConfig(QStringLiteral("cuestionario"), QStringLiteral("autoguardado"), QString::fromLatin1(s));
            return;
        }
        // The whole document is read, changed and written back, so the other settings survive. A
        // section that is missing or is not an object is left alone.
        boost::json::object doc = LeerDocumentoConfig();
        if (boost::json::value* c = doc.if_contains("cuestionario"); c && c->is_object())
            c->as_object().erase("autoguardado");
        EscribirDocumentoConfig(doc);
    }
    // Counts the auto-save questions only: both text and caption must match, so the same question
    // asked under another caption is not included.
    int Preguntas() const
    {
        int n = 0;
        for (const TMensaje& m : r.men) n += m.sTexto == sPregunta && m.sCaption == QStringLiteral("Auto-guardado");
        return n;
    }

    // Declared first and therefore destroyed last, after the message recorder below.
    TEntornoApp entorno;
    TRespuestas r;
    QString sFichero;
};
}   // namespace

TEST_F(Autoguardado, CuandoPreguntaYQueEscribe)
{
    // fLibre is what the window would report about itself, nIntervalo the milliseconds until the
    // next attempt, and the last two fields say whether it asks and whether the file changes.
    struct TCaso {
        const char* sNombre;
        const char* sMinutos;   // nullptr: no key
        bool fLibre;
        bool fModificado;
        int nRespuesta;
        int nIntervalo;
        bool fPregunta;
        bool fEscrito;
    };
    // Busy means no question and a new attempt after 1000 ms. Once free, it asks even when nothing
    // was modified, and only Yes writes. "2" minutes give 120000; a missing key gives 0 but the
    // question is still asked.
    const TCaso casos[] = {
        {"otra ventana u operacion", "5", false, true, nResSi, 1000, false, false},
        {"No", "5", true, true, nResNo, 300000, true, false},
        {"Si", "5", true, true, nResSi, 300000, true, true},
        {"sin cambios tambien pregunta", "2", true, false, nResSi, 120000, true, true},
        {"sin clave", nullptr, true, true, nResNo, 0, true, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        Minutos(c.sMinutos);
        // The extra page makes the study in memory differ from the file, so a save is visible in
        // the bytes even in the case whose modified mark is false.
        AnyadePagina(QStringLiteral("Otra"));
        DameEstudio()->fModificado = c.fModificado;
        // QFile::copy refuses to overwrite, so the file is removed first; each round then starts
        // from the content of the backup.
        QFile::remove(sFichero);
        ASSERT_TRUE(QFile::copy(sFichero + QStringLiteral(".bak"), sFichero));
        const QByteArray antes = LeerBytes(sFichero);
        r.men.clear();
        // Replaces the whole queue, so an answer that the busy case never used does not carry over
        // into the next one.
        r.cola = {c.nRespuesta};
        bool fSalir = true;
        EXPECT_EQ(Autoguardar(c.fLibre, fSalir, {}), c.nIntervalo);
        EXPECT_EQ(Preguntas(), c.fPregunta ? 1 : 0);
        // The bytes must change exactly when the answer was Yes, and the message about the saved
        // study must agree with them.
        EXPECT_EQ(LeerBytes(sFichero) != antes, c.fEscrito);
        EXPECT_EQ(r.Hay(QStringLiteral("Estudio guardado en:")), c.fEscrito);
    }
}

TEST_F(Autoguardado, ElTemporizadorDeLaVentana)
{
    // The setting is stored before the window exists; 3 minutes give the 180000 ms expected below.
    Minutos("3");
    TFormPrinc* w = entorno.CrearPrinc();
    // An open starts it with the configured interval.
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    EXPECT_EQ(w->TimerAutoguardado->interval(), 180000);
    // Not the active form: nothing asked, again in a second.
    r.men.clear();
    // The slot is called directly instead of waiting for the timer. The window has not been shown
    // yet, so it cannot be the active one.
    w->TimerAutoguardadoTimer();
    EXPECT_EQ(Preguntas(), 0);
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    EXPECT_EQ(w->TimerAutoguardado->interval(), 1000);

    // From here on the window is active, so each obstacle below is the only thing holding the
    // auto-save back.
    ASSERT_TRUE(MostrarActiva(w));
    ASSERT_NE(w->ArbolVis->topLevelItem(0), nullptr);
    struct TCaso {
        const char* sNombre;
        std::function<void()> poner, quitar;
    };
    QDialog modal(w);
    modal.setModal(true);
    // Each case has a step that creates the obstacle and one that removes it. nOperacionEnCurso is
    // a counter, so the second step must undo exactly what the first one added.
    const TCaso ocupado[] = {
        {"ventana modal", [&modal] { modal.show(); }, [&modal] { modal.hide(); }},
        {"operacion", [w] { ++w->nOperacionEnCurso; }, [w] { --w->nOperacionEnCurso; }},
        {"progreso", [w] { TFormBarPro::Mostrar(w, QStringLiteral("x"), 10); }, [] { TFormBarPro::Cerrar(); }},
    };
    for (const TCaso& c : ocupado) {
        SCOPED_TRACE(c.sNombre);
        c.poner();
        r.men.clear();
        w->TimerAutoguardadoTimer();
        EXPECT_EQ(Preguntas(), 0);
        EXPECT_EQ(w->TimerAutoguardado->interval(), 1000);
        c.quitar();
        // The dialog or the progress window may have taken the activation. Without getting it
        // back, the next case would be refused for the wrong reason.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // The main window active and free: asked; Yes saves; the configured interval again.
    // A drag that has ended leaves its start remembered and holds nothing back.
    w->LisVarDrag = 0;
    w->NodoDrag = w->ArbolVis->topLevelItem(0);
    // A direct check of the condition first: if it fails, the question missing below would be hard
    // to explain.
    ASSERT_TRUE(w->AutoguardadoLibre());
    DameEstudio()->fModificado = true;
    r.men.clear();
    r.cola = {nResSi};
    w->TimerAutoguardadoTimer();
    EXPECT_EQ(Preguntas(), 1);
    EXPECT_TRUE(r.Hay(QStringLiteral("Estudio guardado en:")));
    EXPECT_FALSE(DameEstudio()->fModificado);
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    EXPECT_EQ(w->TimerAutoguardado->interval(), 180000);

    // Firing during an open asks nothing; the failed open stops the timer.
    const QString sDanado = QFileInfo(sFichero).path() + QStringLiteral("/../ROTO/ROTO.KRM");
    QDir().mkpath(QFileInfo(sDanado).path());
    {
        QFile f(sDanado);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("esto no es un estudio");
    }
    // Stays at -1 if the error message never appears, so the check for 1000 also proves that the
    // responder got there.
    int nIntervaloDentro = -1;
    // Takes over from the recorder but keeps filling r.men, so Preguntas() still works. It runs
    // inside AbrirKRM, and calling the slot from here imitates the timer firing while the error is
    // on screen.
    EstablecerRespondedorMensajes([&](const TMensaje& m) {
        r.men.append(m);
        if (m.sTexto == QStringLiteral("Ha habido un error al cargar el estudio")) {
            w->TimerAutoguardadoTimer();
            nIntervaloDentro = w->TimerAutoguardado->interval();
        }
        return m.nTipo == nMsgSiNo ? nResSi : nResAceptar;
    });
    r.men.clear();
    EXPECT_FALSE(w->AbrirKRM(sDanado));
    EXPECT_EQ(Preguntas(), 0);
    EXPECT_EQ(nIntervaloDentro, 1000);
    // The nested tick had set a retry after one second; the failed open must still end with the
    // timer stopped.
    EXPECT_FALSE(w->TimerAutoguardado->isActive());
}

namespace {
// The writer's last progress step (the runtime flow is built, the files are
// next): tells the parent on its output and, when asked, waits there.
class TCosturaEscritor : public TIndicadorProgreso {
public:
    // nFd is where the mark is written, or -1 for none; nFlujos says which flow build is the seam;
    // fDetener makes the process wait there.
    TCosturaEscritor(int nFd, int nFlujos, bool fDetener) : nFd(nFd), nFlujos(nFlujos), fDetener(fDetener) {}
    // Remembers whether the step now on show is the flow build. The title is compared through
    // Tr(), so it is recognised in the interface language in use.
    void Mostrar(const QString& sTit, int) override { fFlujo = sTit == Tr("Creación de flujo"); }
    // Steps of other kinds are ignored. Each closed flow build is counted, and the one numbered
    // nFlujos is the seam: with nFlujos 2 the first passes by and the second acts.
    void Cerrar() override
    {
        if (!fFlujo) return;
        fFlujo = false;
        // The test is for equality, so the seam acts once. A target that is never reached turns
        // the object into a plain counter.
        if (++nVistos != nFlujos) return;
        // The clock starts before anything is written, so it covers everything the writer does
        // from the seam on.
        tCostura.start();
        // A raw write goes out at once, with no buffer that a kill could lose; the mark is 9
        // bytes, two line ends and seven letters. The loop below calls pause() again whenever a
        // handled signal makes it return.
        if (nFd >= 0 && write(nFd, "\nCOSTURA\n", 9) != 9) _exit(3);
        while (fDetener) pause();
    }
    void Inc() override {}
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}

    int nFd;
    int nFlujos;
    bool fDetener;
    bool fFlujo = false;
    int nVistos = 0;
    QElapsedTimer tCostura;
};

// Runs an auto-save of the study file renamed sNombre in a child process (this
// test program, afresh) that is killed with SIGKILL at the seam (nRetraso < 0)
// or that many microseconds after it. False when the child never got there.
bool AutoguardadoMatado(const QString& sFichero, const QString& sNombre, int nFlujos, int nRetraso,
                        QByteArray& salida)
{
    // The child inherits the normal environment, and its orders travel as extra variables, since
    // the command line is read by the test framework.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VORLITH_HIJO_PROGRAMA"), gComun.sCarpetaPrograma);
    env.insert(QStringLiteral("VORLITH_HIJO_FICHERO"), sFichero);
    env.insert(QStringLiteral("VORLITH_HIJO_NOMBRE"), sNombre);
    env.insert(QStringLiteral("VORLITH_HIJO_FLUJOS"), QString::number(nFlujos));
    // A negative delay asks the child to stop at the seam, so the kill cannot arrive too late;
    // otherwise the child runs on.
    env.insert(QStringLiteral("VORLITH_HIJO_DETENER"), nRetraso < 0 ? QStringLiteral("1") : QStringLiteral("0"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(gComun.sCarpetaPrograma);
    // Runs this same program with a filter that leaves only the child's test. The second option is
    // needed because that test is marked as disabled.
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_filter=AutoguardadoHijo.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    if (!p.waitForStarted(10000)) return false;
    QElapsedTimer t;
    t.start();
    // Ends when the mark arrives, when the child ends or after about 60 seconds, so a child that
    // hangs cannot block the test for good.
    while (!salida.contains("COSTURA") && p.state() == QProcess::Running && t.elapsed() < 60000)
        if (p.waitForReadyRead(500)) salida += p.readAllStandardOutput();
    // Picks up what arrived between the last read and the end of the loop; a child that ended
    // quickly may have left its mark there.
    salida += p.readAllStandardOutput();
    // The delay counts from the moment the parent has seen the mark, so the kill lands slightly
    // later than the number says.
    if (nRetraso > 0) usleep(useconds_t(nRetraso));
    // On Unix this is SIGKILL: the child gets no chance to run handlers, destructors or any
    // tidying of files.
    p.kill();
    p.waitForFinished(10000);
    // The rest of both outputs is kept for the parent's failure message.
    salida += p.readAllStandardOutput() + p.readAllStandardError();
    return salida.contains("COSTURA");
}
}   // namespace

// The child of the killed auto-save: opens the parent's study, renames it and
// auto-saves it with the seam armed. Only the parent runs it.
TEST(AutoguardadoHijo, DISABLED_AutoguardadoConCostura)
{
    const QString sProg = qEnvironmentVariable("VORLITH_HIJO_PROGRAMA");
    // Without the parent's variables there is nothing to open, so running the disabled tests by
    // hand just skips this one.
    if (sProg.isEmpty()) GTEST_SKIP();
    ReiniciarEstadoComun();
    ReiniciarEstadoApp();
    ReiniciarEstadoEdicion();
    // The folder is set after the resets, which could otherwise clear it, and before the paths are
    // loaded.
    gComun.sCarpetaPrograma = sProg;
    CargarConfigRutas();
    // Answers Yes to everything, including the auto-save question, so the save goes ahead
    // unattended.
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    // The exit codes tell the endings apart: 2 the study did not open, 3 the mark could not be
    // written, 0 the save ran to its end.
    if (!AbrirEstudioKRM(qEnvironmentVariable("VORLITH_HIJO_FICHERO"), {})) _exit(2);
    // The new name is how the parent later tells a completed save from the earlier file.
    DameEstudio()->sNomEst = qEnvironmentVariable("VORLITH_HIJO_NOMBRE");
    DameEstudio()->fModificado = true;
    TCosturaEscritor costura(STDOUT_FILENO, qEnvironmentVariableIntValue("VORLITH_HIJO_FLUJOS"),
                             qEnvironmentVariableIntValue("VORLITH_HIJO_DETENER") == 1);
    // Installed after the study is open, so only the progress steps of the save are counted.
    EstablecerIndicadorProgreso(&costura);
    bool fSalir = true;
    Autoguardar(true, fSalir, {});
    // Leaves at once, without destructors or the framework's closing work; with a long delay the
    // child gets here before the kill.
    _exit(0);
}

TEST_F(Autoguardado, UnProcesoMatadoDentroDelEscritorDejaElFicheroAnterior)
{
    Minutos("5");
    // Thirty more pages, Pantalla 2 to Pantalla 31, give the writer more to do and so widen the
    // stretch in which a kill can land. The save below puts them in the file that the child opens.
    for (int i = 0; i < 30; ++i) AnyadePagina(QStringLiteral("Pantalla %1").arg(i + 2));
    // In process first: how many flow builds the save runs and how long the
    // writer takes from the seam on.
    TCosturaEscritor medida(-1, 1 << 30, false);
    EstablecerIndicadorProgreso(&medida);
    DameEstudio()->sNomEst = QStringLiteral("G0");
    bool fSalir = true;
    ASSERT_TRUE(GuardarEstudio(fSalir, {}));
    EstablecerIndicadorProgreso(nullptr);
    const int nFlujos = medida.nVistos;
    // With 0 builds the child would never reach its seam, and each round would wait in vain.
    ASSERT_GT(nFlujos, 0);
    // A second save, now that the count is known: its clock starts at the last flow build and
    // gives the time from there to the end.
    TCosturaEscritor tiempo(-1, nFlujos, false);
    EstablecerIndicadorProgreso(&tiempo);
    ASSERT_TRUE(GuardarEstudio(fSalir, {}));
    EstablecerIndicadorProgreso(nullptr);
    // Nanoseconds become microseconds, with a floor of 200. The floor keeps the modulus below from
    // being zero: at 200 the delays run from 0 to 399.
    const qint64 nMicros = qMax<qint64>(tiempo.tCostura.nsecsElapsed() / 1000, 200);

    // A fixed seed gives the same draws on every run, though the delays also depend on the time
    // just measured.
    std::mt19937 rnd(2512);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        // Bytes and name are taken again in each round, because an earlier child may have
        // completed its save.
        const QByteArray antes = LeerBytes(sFichero);
        const QString sAntes = DameEstudio()->sNomEst;
        // The first kill lands at the seam itself, the others somewhere after it.
        const int nRetraso = k == 1 ? -1 : int(rnd() % (nMicros * 2));
        QByteArray salida;
        ASSERT_TRUE(AutoguardadoMatado(sFichero, QStringLiteral("G%1").arg(k), nFlujos, nRetraso, salida))
            << "the child did not reach the seam: " << salida.toStdString();
        const QByteArray despues = LeerBytes(sFichero);
        // In the first round the child is held before it writes the files, so the study must be
        // unchanged to the byte. Later rounds may find either the old file or the new one.
        if (k == 1) {
            EXPECT_EQ(despues, antes);
        }
        // Opening it here also makes it the current study, from which the next round takes its
        // earlier name.
        EXPECT_TRUE(AbrirEstudioKRM(sFichero, {})) << "the study file must always open";
        const QString sNombre = DameEstudio()->sNomEst;
        // Only two outcomes are accepted: the old bytes with the old name, or new bytes with this
        // round's name. In round 3 a changed file must say G3.
        EXPECT_TRUE(despues == antes ? sNombre == sAntes : sNombre == QStringLiteral("G%1").arg(k)) << qPrintable(sNombre);
        // Whenever the kill came, no file matching this pattern may be left beside the study once
        // it has been reopened.
        EXPECT_TRUE(QDir(QFileInfo(sFichero).path()).entryList({QStringLiteral("*.anterior*")}).isEmpty());
    }
}
