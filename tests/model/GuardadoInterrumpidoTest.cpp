// A save killed at any moment leaves a study file and auxiliary tables that
// either belong together or are reported as out of step when opened.
// VORLITH_GUARDADOS_MATADOS=300 runs the long version.
#include "EntornoArchivo.h"
#include "editing/TablasAux.h"
#include "model/SeccionesEstudio.h"

#include <QElapsedTimer>
#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class GuardadoInterrumpido : public EntornoArchivo {
protected:
    // The generation g in the study name and in its table.
    static void PonGeneracion(TEstudioQue& e, int g)
    {
        e.sNomEst = QStringLiteral("G%1").arg(g);
        TTablaXML* t = e.ListTablasXML.Count() ? e.ListTablasXML[0] : NuevaTablaXML();
        t->sNombre = QStringLiteral("DATOS");
        QString s = QStringLiteral(R"({"campos":[{"n":10}],"gen":%1,"filas":[)").arg(g);
        for (int i = 0; i < 20000; ++i) s += QStringLiteral("[\"%1\"],").arg(i);
        s += QStringLiteral("[\"fin\"]]}");
        t->XML = s;
    }
    static int GeneracionTablas(const TEstudioQue& e)
    {
        if (e.ListTablasXML.Count() == 0) return -1;
        json::value v;
        if (!JsonDeTexto(e.ListTablasXML[0]->XML, v) || !v.is_object()) return -1;
        return int(JLeeEntero(v.get_object(), "gen", -1));
    }
    static bool Desfase(const TEstudioQue& e)
    {
        return e.slErrores.join(u'\n').contains(QStringLiteral("desactualizado respecto a tablas.json"));
    }
};

TEST_F(GuardadoInterrumpido, UnDesfaseSeDetectaYUnParCompletoNo)
{
    PonGeneracion(Est(), 1);
    ASSERT_TRUE(Est().Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_FALSE(Desfase(*DameEstudio()));
    EXPECT_EQ(GeneracionTablas(*DameEstudio()), 1);
    // tablas.json of a later save beside the older study file.
    const QByteArray krm = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    PonGeneracion(*DameEstudio(), 2);
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    EscribirTexto(Krm(), krm);
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_TRUE(Desfase(*DameEstudio()));
    // The study lost its tables after they were removed, before its file was written.
    QFile::remove(Carpeta() + QStringLiteral("tablas.json"));
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_TRUE(Desfase(*DameEstudio()));
}

TEST_F(GuardadoInterrumpido, UnProcesoMatadoDuranteElGuardado)
{
    const int nVeces = qEnvironmentVariableIsSet("VORLITH_GUARDADOS_MATADOS")
                           ? qEnvironmentVariableIntValue("VORLITH_GUARDADOS_MATADOS")
                           : 15;
    PonGeneracion(Est(), 0);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(Est().Guardar(Krm()));
    const qint64 nMicros = qMax<qint64>(t.nsecsElapsed() / 1000, 1000);
    std::mt19937 rnd(4242);
    int nDesfases = 0;
    for (int k = 1; k <= nVeces; ++k) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(Abrir(Krm()));
        PonGeneracion(*DameEstudio(), k);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            DameEstudio()->Guardar(Krm());
            _exit(0);
        }
        usleep(useconds_t(rnd() % (nMicros * 3 / 2)));
        kill(pid, SIGKILL);
        int nEstado = 0;
        waitpid(pid, &nEstado, 0);
        ASSERT_TRUE(Abrir(Krm())) << "the study file must always open";
        const TEstudioQue& e = *DameEstudio();
        const int gEstudio = e.sNomEst.mid(1).toInt();
        const int gTablas = GeneracionTablas(e);
        if (gEstudio == gTablas) {
            EXPECT_FALSE(Desfase(e));
        } else {
            EXPECT_TRUE(Desfase(e)) << "study " << gEstudio << " beside tables " << gTablas;
            ++nDesfases;
            DameEstudio()->slErrores.clear();
            PonGeneracion(*DameEstudio(), k);
            ASSERT_TRUE(DameEstudio()->Guardar(Krm()));   // saving again makes the pair whole
        }
    }
    RecordProperty("desfases", nDesfases);
}

}   // namespace
