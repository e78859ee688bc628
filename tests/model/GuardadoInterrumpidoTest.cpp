// A save killed at any moment leaves a study file that opens with the
// auxiliary tables it was saved with; tables that match no study file are
// reported as out of step. VORLITH_GUARDADOS_MATADOS=300 runs the long version.
#include "EntornoArchivo.h"
#include "editing/TablasAux.h"
#include "persistence/SeccionesEstudio.h"

#include <QElapsedTimer>
#include <csignal>
#include <cstdio>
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

// The files a save that did not end leaves, each beside the study file it
// left: the load takes the tables whose stamp is the study's.
TEST_F(GuardadoInterrumpido, LaCargaTomaLasTablasDeSuEstudio)
{
    const QString sTablas = Carpeta() + QStringLiteral("tablas.json");
    PonGeneracion(Est(), 1);
    ASSERT_TRUE(Est().Guardar(Krm()));
    const QByteArray krm1 = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    const QByteArray tablas1 = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
    PonGeneracion(Est(), 2);
    ASSERT_TRUE(Est().Guardar(Krm()));
    EXPECT_FALSE(QFile::exists(sTablas + QStringLiteral(".anterior")));
    const QByteArray krm2 = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    const QByteArray tablas2 = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
    auto preparar = [&](const QByteArray& krm, const QByteArray& t, const QByteArray& anterior) {
        QFile::remove(sTablas);
        QFile::remove(sTablas + QStringLiteral(".anterior"));
        EscribirTexto(Krm(), krm);
        if (!t.isNull()) EscribirTexto(sTablas, t);
        if (!anterior.isNull()) EscribirTexto(sTablas + QStringLiteral(".anterior"), anterior);
    };
    struct {
        const char* sCaso;
        QByteArray krm, tablas, anterior;
        int gEsperada;
        bool fAviso;
    } aCasos[] = {
        {"par completo", krm2, tablas2, QByteArray(), 2, false},
        {"muerto tras escribir las tablas", krm1, tablas2, tablas1, 1, true},
        {"muerto entre apartar y escribir", krm1, QByteArray(), tablas1, 1, false},
        {"muerto tras escribir el estudio", krm2, tablas2, tablas1, 2, false},
        {"tablas de otro guardado, sin anterior", krm1, tablas2, QByteArray(), 2, true},
    };
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sCaso);
        preparar(c.krm, c.tablas, c.anterior);
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(GeneracionTablas(*DameEstudio()), c.gEsperada);
        EXPECT_EQ(DameEstudio()->slErrores.size(), c.fAviso ? 1 : 0) << DameEstudio()->slErrores.join(u'\n').toStdString();
    }
    // Without a stamp: the previous tables when tablas.json is newer.
    QByteArray sinHuella = krm1;
    sinHuella.replace("\"tablashuella\"", "\"otraclave\"");
    preparar(sinHuella, tablas2, tablas1);
    auto fecha = [this](int nSegundos) {
        QFile f(Krm());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(nSegundos), QFileDevice::FileModificationTime));
    };
    fecha(-60);
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(GeneracionTablas(*DameEstudio()), 1);
    EXPECT_EQ(DameEstudio()->slErrores.size(), 1);
    fecha(60);
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(GeneracionTablas(*DameEstudio()), 2);
    // A study saved without tables opens without them.
    Est().ListTablasXML.Clear();
    ASSERT_TRUE(Est().Guardar(Krm()));
    EXPECT_FALSE(QFile::exists(sTablas));
    const QByteArray krmSin = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    preparar(krmSin, tablas2, QByteArray());
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(GeneracionTablas(*DameEstudio()), -1);
    EXPECT_EQ(DameEstudio()->slErrores.size(), 1);
}

// Saves killed at random moments, one after another with no whole save
// between them: every time the study opens with its own tables.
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
    int nViejos = 0, nNuevos = 0, nAjenas = 0;
    int gAnterior = 0;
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
        EXPECT_EQ(gTablas, gEstudio) << "study " << gEstudio << " opened with the tables of " << gTablas;
        EXPECT_FALSE(Desfase(e));
        if (gTablas != gEstudio) ++nAjenas;
        if (gEstudio == k) {
            ++nNuevos;
        } else {
            EXPECT_EQ(gEstudio, gAnterior);
            ++nViejos;
        }
        gAnterior = gEstudio;
    }
    RecordProperty("viejos", nViejos);
    RecordProperty("nuevos", nNuevos);
    RecordProperty("ajenas", nAjenas);
    std::printf("killed saves: %d, old pair %d, new pair %d, opened with other tables %d\n", nVeces, nViejos, nNuevos,
                nAjenas);
}

}   // namespace
