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
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QDir>
#include <QTest>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QTreeWidget>
#include <csignal>
#include <poll.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString sPregunta = QStringLiteral("¿Desea guardar el cuestionario?");

class Autoguardado : public ::testing::Test {
protected:
    void SetUp() override
    {
        sFichero = EstudioGuardadoPrueba(QStringLiteral("ABCD"), QStringLiteral("Uno"));
        ASSERT_TRUE(AbrirEstudioKRM(sFichero, {}));
        r.men.clear();
    }
    void Minutos(const char* s)
    {
        if (s) {
            EscribirConfig(QStringLiteral("cuestionario"), QStringLiteral("autoguardado"), QString::fromLatin1(s));
            return;
        }
        boost::json::object doc = LeerDocumentoConfig();
        if (boost::json::value* c = doc.if_contains("cuestionario"); c && c->is_object())
            c->as_object().erase("autoguardado");
        EscribirDocumentoConfig(doc);
    }
    int Preguntas() const
    {
        int n = 0;
        for (const TMensaje& m : r.men) n += m.sTexto == sPregunta && m.sCaption == QStringLiteral("Auto-guardado");
        return n;
    }

    TEntornoApp entorno;
    TRespuestas r;
    QString sFichero;
};
}   // namespace

TEST_F(Autoguardado, CuandoPreguntaYQueEscribe)
{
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
        AnyadePagina(QStringLiteral("Otra"));
        DameEstudio()->fModificado = c.fModificado;
        QFile::remove(sFichero);
        ASSERT_TRUE(QFile::copy(sFichero + QStringLiteral(".bak"), sFichero));
        const QByteArray antes = LeerBytes(sFichero);
        r.men.clear();
        r.cola = {c.nRespuesta};
        bool fSalir = true;
        EXPECT_EQ(Autoguardar(c.fLibre, fSalir, {}), c.nIntervalo);
        EXPECT_EQ(Preguntas(), c.fPregunta ? 1 : 0);
        EXPECT_EQ(LeerBytes(sFichero) != antes, c.fEscrito);
        EXPECT_EQ(r.Hay(QStringLiteral("Estudio guardado en:")), c.fEscrito);
    }
}

TEST_F(Autoguardado, ElTemporizadorDeLaVentana)
{
    Minutos("3");
    TFormPrinc* w = entorno.CrearPrinc();
    // An open starts it with the configured interval.
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    EXPECT_EQ(w->TimerAutoguardado->interval(), 180000);
    // Not the active form: nothing asked, again in a second.
    r.men.clear();
    w->TimerAutoguardadoTimer();
    EXPECT_EQ(Preguntas(), 0);
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    EXPECT_EQ(w->TimerAutoguardado->interval(), 1000);

    ASSERT_TRUE(MostrarActiva(w));
    ASSERT_NE(w->ArbolVis->topLevelItem(0), nullptr);
    struct TCaso {
        const char* sNombre;
        std::function<void()> poner, quitar;
    };
    QDialog modal(w);
    modal.setModal(true);
    const TCaso ocupado[] = {
        {"ventana modal", [&modal] { modal.show(); }, [&modal] { modal.hide(); }},
        {"arrastre en la lista", [w] { w->LisVarDrag = 0; }, [w] { w->LisVarDrag = -1; }},
        {"arrastre en el arbol", [w] { w->NodoDrag = w->ArbolVis->topLevelItem(0); }, [w] { w->NodoDrag = nullptr; }},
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
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }
    // The main window active and free: asked; Yes saves; the configured interval again.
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
    int nIntervaloDentro = -1;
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
    EXPECT_FALSE(w->TimerAutoguardado->isActive());
}

namespace {
// The writer's last progress step (the runtime flow is built, the files are
// next): tells the parent through a pipe and, when asked, waits there.
class TCosturaEscritor : public TIndicadorProgreso {
public:
    TCosturaEscritor(int nFd, int nFlujos, bool fDetener) : nFd(nFd), nFlujos(nFlujos), fDetener(fDetener) {}
    void Mostrar(const QString& sTit, int) override { fFlujo = sTit == Tr("Creación de flujo"); }
    void Cerrar() override
    {
        if (!fFlujo) return;
        fFlujo = false;
        if (++nVistos != nFlujos) return;
        tCostura.start();
        if (nFd >= 0 && write(nFd, "x", 1) != 1) _exit(3);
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

// Runs an auto-save in a child process that the parent kills with SIGKILL at
// the seam (nRetraso < 0) or that many microseconds after it.
bool AutoguardadoMatado(int nFlujos, int nRetraso)
{
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        TCosturaEscritor costura(fds[1], nFlujos, nRetraso < 0);
        EstablecerIndicadorProgreso(&costura);
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
        bool fSalir = true;
        Autoguardar(true, fSalir, {});
        _exit(0);
    }
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    const bool fCostura = poll(&p, 1, 60000) == 1;
    char c = 0;
    if (fCostura && read(fds[0], &c, 1) != 1) c = 0;
    if (nRetraso > 0) usleep(useconds_t(nRetraso));
    kill(pid, SIGKILL);
    int nEstado = 0;
    waitpid(pid, &nEstado, 0);
    close(fds[0]);
    return fCostura && c == 'x';
}
}   // namespace

TEST_F(Autoguardado, UnProcesoMatadoDentroDelEscritorDejaElFicheroAnterior)
{
    Minutos("5");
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
    ASSERT_GT(nFlujos, 0);
    TCosturaEscritor tiempo(-1, nFlujos, false);
    EstablecerIndicadorProgreso(&tiempo);
    ASSERT_TRUE(GuardarEstudio(fSalir, {}));
    EstablecerIndicadorProgreso(nullptr);
    const qint64 nMicros = qMax<qint64>(tiempo.tCostura.nsecsElapsed() / 1000, 200);

    std::mt19937 rnd(2512);
    for (int k = 1; k <= 8; ++k) {
        SCOPED_TRACE(k);
        const QByteArray antes = LeerBytes(sFichero);
        const QString sAntes = DameEstudio()->sNomEst;
        DameEstudio()->sNomEst = QStringLiteral("G%1").arg(k);
        DameEstudio()->fModificado = true;
        // The first kill lands at the seam itself, the others somewhere after it.
        const int nRetraso = k == 1 ? -1 : int(rnd() % (nMicros * 2));
        ASSERT_TRUE(AutoguardadoMatado(nFlujos, nRetraso)) << "the child reached the seam";
        const QByteArray despues = LeerBytes(sFichero);
        if (k == 1) {
            EXPECT_EQ(despues, antes);
        }
        EXPECT_TRUE(AbrirEstudioKRM(sFichero, {})) << "the study file must always open";
        const QString sNombre = DameEstudio()->sNomEst;
        EXPECT_TRUE(despues == antes ? sNombre == sAntes : sNombre == QStringLiteral("G%1").arg(k)) << qPrintable(sNombre);
        EXPECT_TRUE(QDir(QFileInfo(sFichero).path()).entryList({QStringLiteral("*.anterior*")}).isEmpty());
    }
}
