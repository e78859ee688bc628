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
    // The current study saved by a child process killed at a random moment
    // within 1.5 times a save's length (nMicros); false when it could not fork.
    bool GuardarYMatar(std::mt19937& rnd, qint64 nMicros)
    {
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            DameEstudio()->Guardar(Krm());
            _exit(0);
        }
        usleep(useconds_t(rnd() % (nMicros * 3 / 2)));
        kill(pid, SIGKILL);
        int nEstado = 0;
        waitpid(pid, &nEstado, 0);
        return true;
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
        {"muerto entre apartar y escribir", krm1, QByteArray(), tablas1, 1, true},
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
        ASSERT_TRUE(GuardarYMatar(rnd, nMicros));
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

// A study file without the tables stamp (as older versions wrote it) whose
// save was killed between setting tablas.json aside and writing the new one:
// the tables are taken back from the set-aside file, with a load warning, and
// the next save keeps them.
TEST_F(GuardadoInterrumpido, SinHuellaLasTablasApartadasSeRecuperan)
{
    const QString sTablas = Carpeta() + QStringLiteral("tablas.json");
    PonGeneracion(Est(), 1);
    ASSERT_TRUE(Est().Guardar(Krm()));
    const QByteArray tablas1 = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
    QByteArray sinHuella = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
    sinHuella.replace("\"tablashuella\"", "\"otraclave\"");
    PonGeneracion(Est(), 2);
    ASSERT_TRUE(Est().Guardar(Krm()));
    const QByteArray tablas2 = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
    auto tomadas = [](const TEstudioQue& e) {
        return e.slErrores.join(u'\n').contains(QStringLiteral("se han tomado de tablas.json.anterior"));
    };
    for (const char* sApartada : {".anterior", ".anterior1"}) {
        SCOPED_TRACE(sApartada);
        for (const char* s : {"", ".anterior", ".anterior1"}) QFile::remove(sTablas + QLatin1String(s));
        EscribirTexto(Krm(), sinHuella);
        EscribirTexto(sTablas + QLatin1String(sApartada), tablas1);
        // A stale set-aside file of an earlier save beside the study's own.
        if (QByteArray(sApartada) == ".anterior1") EscribirTexto(sTablas + QStringLiteral(".anterior"), tablas2);
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(GeneracionTablas(*DameEstudio()), 1);
        EXPECT_TRUE(tomadas(*DameEstudio())) << DameEstudio()->slErrores.join(u'\n').toStdString();
        DameEstudio()->slErrores.clear();   // read by the user
        ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
        ASSERT_TRUE(Abrir(Krm()));
        EXPECT_EQ(GeneracionTablas(*DameEstudio()), 1);
        EXPECT_TRUE(DameEstudio()->slErrores.isEmpty()) << DameEstudio()->slErrores.join(u'\n').toStdString();
        for (const char* s : {".anterior", ".anterior1"})
            EXPECT_FALSE(QFile::exists(sTablas + QLatin1String(s))) << s << " left behind";
    }
    // A stamped study takes its set-aside tables back the same way.
    ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
    ASSERT_TRUE(QFile::rename(sTablas, sTablas + QStringLiteral(".anterior")));
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(GeneracionTablas(*DameEstudio()), 1);
    EXPECT_TRUE(tomadas(*DameEstudio()));
}

// A save killed at a random moment, each time over a study file without the
// stamp, at times with a stale set-aside file beside it: the study opens with
// its own tables.
TEST_F(GuardadoInterrumpido, SinHuellaUnProcesoMatadoDuranteElGuardado)
{
    const int nVeces = qEnvironmentVariableIsSet("VORLITH_GUARDADOS_MATADOS")
                           ? qEnvironmentVariableIntValue("VORLITH_GUARDADOS_MATADOS")
                           : 15;
    const QString sTablas = Carpeta() + QStringLiteral("tablas.json");
    PonGeneracion(Est(), 0);
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(Est().Guardar(Krm()));
    const qint64 nMicros = qMax<qint64>(t.nsecsElapsed() / 1000, 1000);
    QByteArray tablasPrevias = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
    std::mt19937 rnd(2424);
    for (int k = 1; k <= nVeces; ++k) {
        SCOPED_TRACE(k);
        // The pair of generation k - 1, its study file without the stamp.
        for (const char* s : {".anterior", ".anterior1", ".anterior2"}) QFile::remove(sTablas + QLatin1String(s));
        DameEstudio()->slErrores.clear();
        PonGeneracion(*DameEstudio(), k - 1);
        ASSERT_TRUE(DameEstudio()->Guardar(Krm()));
        QByteArray krm = carpeta.Leer(QStringLiteral("estudios/PRU/PRU.krm"));
        krm.replace("\"tablashuella\"", "\"otraclave\"");
        EscribirTexto(Krm(), krm);
        if (k % 2 == 0) EscribirTexto(sTablas + QStringLiteral(".anterior"), tablasPrevias);
        tablasPrevias = carpeta.Leer(QStringLiteral("estudios/PRU/tablas.json"));
        ASSERT_TRUE(Abrir(Krm()));
        ASSERT_EQ(GeneracionTablas(*DameEstudio()), k - 1);
        PonGeneracion(*DameEstudio(), k);
        ASSERT_TRUE(GuardarYMatar(rnd, nMicros));
        ASSERT_TRUE(Abrir(Krm())) << "the study file must always open";
        const TEstudioQue& e = *DameEstudio();
        const int gEstudio = e.sNomEst.mid(1).toInt();
        EXPECT_TRUE(gEstudio == k || gEstudio == k - 1) << gEstudio;
        EXPECT_EQ(GeneracionTablas(e), gEstudio) << e.slErrores.join(u'\n').toStdString();
        EXPECT_FALSE(Desfase(e));
    }
}

}   // namespace
