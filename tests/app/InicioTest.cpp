// The whole start-up in process, and the built program as a process.
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FRDisPag.h"
#include "app/FRIni.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// An in-process start-up in a temporary program folder; frees it all at the end.
struct TInicioEnProceso {
    // Resets the shared state before setting anything of its own, so a start-up does not depend on
    // what earlier tests left in the globals.
    TInicioEnProceso()
    {
        // Paths are made by plain joining, as in sProg + "estudios/ABC", so the folder must end in
        // a slash.
        sProg = dir.path() + QLatin1Char('/');
        ReiniciarEstadoComun();
        ReiniciarEstadoApp();
        ReiniciarEstadoEdicion();
        // Ending the program only adds to a counter, which keeps the test process alive. The
        // function holds this object's address, so the object must stay where it is while the
        // program is up.
        gApp.Terminar = [this] { ++nTerminado; };
        op.sCarpetaPrograma = sProg;
        op.fDialogos = false;
    }
    ~TInicioEnProceso()
    {
        // The program is freed before the globals it works with are reset. The members go after
        // this body, so the temporary folder still exists while the program shuts down.
        LiberarPrograma();
        ReiniciarEstadoApp();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoComun();
    }
    QTemporaryDir dir;
    QString sProg;
    TRegistroMensajes men;
    int nTerminado = 0;
    TOpcionesInicio op;
};
}   // namespace

TEST(Inicio, EnProcesoHastaAbrirUnReciente)
{
    TInicioEnProceso inicio;
    const QString& sProg = inicio.sProg;
    QDir().mkpath(sProg + QStringLiteral("estudios/ABC"));
    const QString sRuta = sProg + QStringLiteral("estudios/ABC/ABC.krm");
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba(QStringLiteral("krm/minimo.krm")), sRuta));
    boost::json::object doc = ConfigPrueba(sProg);
    // The keys carry the entry number, from 1: archivo1 is the path and descrip1 the text that
    // follows the code in the row.
    doc["archivos"] = boost::json::object{{"archivo1", AJson(sRuta)}, {"descrip1", "Mínimo"}};
    EscribirConfigPrueba(sProg, doc);

    QStringList filasVistas;
    bool fCargadosAlMostrar = false;
    // Installed before the start-up, because the start screen comes up later from the event loop
    // and would otherwise find no script. It runs while this test waits, so the locals it refers
    // to are still there.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* ini = qobject_cast<TFormini*>(&d);
        if (!ini) return int(QDialog::Rejected);
        // Both windows must have finished loading by the time the start screen appears; noted here
        // because afterwards it would be too late to tell.
        fCargadosAlMostrar = gApp.FormPrinc->FormdisPag->FCargado && gApp.FormSimula->FCargado;
        for (int k = 0; k < TFormini::nFilas; ++k)
            if (!ini->labfic[k]->isHidden()) filasVistas.append(ini->labfic[k]->text());
        ini->labficClick(1);
        return ini->result();
    });
    ASSERT_TRUE(IniciarPrograma({QStringLiteral("vorlith")}, inicio.op));
    EXPECT_EQ(LeerConfig(QStringLiteral("idiomas"), QStringLiteral("idioma")), QStringLiteral("es"));
    EXPECT_EQ(LeerConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar")), QStringLiteral("1"));
    EXPECT_TRUE(QDir(sProg + QStringLiteral("temp")).exists());
    EXPECT_FALSE(gApp.fDepuracion);
    EXPECT_TRUE(qgetenv("QTWEBENGINE_REMOTE_DEBUGGING").isEmpty());
    // Waiting lets pending events run, and these lead to the start screen. Up to 60 seconds are
    // allowed, since both windows have to load first.
    ASSERT_TRUE(EsperarHasta([&] { return !filasVistas.isEmpty(); }, 60000));
    EXPECT_TRUE(fCargadosAlMostrar);
    EXPECT_EQ(filasVistas, QStringList({"ABC - Mínimo"}));
    // The script only makes the choice; the study is opened after it returns, hence a second wait.
    // DameEstudio is checked for null before its name is read.
    ASSERT_TRUE(EsperarHasta([&] { return DameEstudio() && DameEstudio()->sNomEst == QStringLiteral("Mínimo"); }, 5000));
    EXPECT_EQ(gApp.FormPrinc->windowTitle(), QStringLiteral("Brelox Pelda (ABC.krm  -  Mínimo)"));
    EXPECT_EQ(inicio.nTerminado, 0);
    EXPECT_TRUE(inicio.men.mensajes.isEmpty());
}

TEST(Inicio, PrimerArranqueSinAjustes)
{
    TInicioEnProceso inicio;
    const QString& sProg = inicio.sProg;
    // No settings file was written, so the file and the values read below come from the start-up
    // itself. The -EXP argument turns on the experimental mode and its browser flag.
    ASSERT_TRUE(IniciarPrograma({QStringLiteral("vorlith"), QStringLiteral("-EXP")}, inicio.op));
    EXPECT_TRUE(gApp.fExperimental);
    EXPECT_TRUE(QFile::exists(sProg + QStringLiteral("vorlith.json")));
    EXPECT_EQ(LeerConfig(QStringLiteral("idiomas"), QStringLiteral("idioma")), QStringLiteral("es"));
    EXPECT_EQ(LeerConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar")), QStringLiteral("1"));
    EXPECT_TRUE(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").contains("--enable-experimental-web-platform-features"));
    // The default settings name no studies folder: the main window closes itself.
    if (gApp.FormPrinc) gApp.FormPrinc->nEsperaFin = 0;
    EXPECT_TRUE(EsperarHasta([&] { return inicio.nTerminado == 1; }, 20000));
    EXPECT_TRUE(inicio.men.mensajes.isEmpty());
}

namespace {
// A program folder with a copy of the built program.
struct TProgramaCopiado {
    TProgramaCopiado()
    {
        sProg = dir.path() + QLatin1Char('/');
        // The result is kept in fListo for the test to assert, because gtest's fatal assertions
        // cannot be used in a constructor.
        fListo = QFile::copy(QStringLiteral(VORLITH_PROGRAMA), sProg + QStringLiteral("vorlith"));
        QFile::setPermissions(sProg + QStringLiteral("vorlith"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QString Leer(const QString& s) const
    {
        QFile f(sProg + s);
        // A file that is not there yet reads as empty text, so a caller can keep asking until the
        // program has written it.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    QTemporaryDir dir;
    QString sProg;
    bool fListo = false;
};
}   // namespace

TEST(Inicio, ProgramaComoProcesoRegistraAmbasCargas)
{
    TProgramaCopiado p;
    ASSERT_TRUE(p.fListo);
    boost::json::object doc = ConfigPrueba(p.sProg);
    doc["depurar"] = boost::json::object{{"activado", "1"}, {"activalogs", "1"}};
    EscribirConfigPrueba(p.sProg, doc);
    QProcess proc;
    // Error output joins standard output, so the readAll in the failure message below holds both.
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.start(p.sProg + QStringLiteral("vorlith"), {});
    ASSERT_TRUE(proc.waitForStarted(10000));
    // The result is kept and checked only after the process has been killed, so a missing log does
    // not leave the program running.
    bool fAmbas = EsperarHasta([&] {
        return p.Leer(QStringLiteral("dise_load.txt")).contains(QLatin1String("dise.cargado()")) &&
               p.Leer(QStringLiteral("simul_load.txt")).contains(QLatin1String("simul.cargado()"));
    }, 60000);
    // Loading must not end the program: it is expected to be still open, and so it has to be
    // killed.
    EXPECT_EQ(proc.state(), QProcess::Running);
    proc.kill();
    proc.waitForFinished(10000);
    EXPECT_TRUE(fAmbas) << proc.readAll().toStdString();
}

TEST(Inicio, ProgramaSinCarpetaDeEstudiosTerminaEnSeguida)
{
    TProgramaCopiado p;
    ASSERT_TRUE(p.fListo);
    boost::json::object doc = ConfigPrueba(p.sProg);
    // The key stays but is empty. The program must then end by itself with code 0 and name the
    // setting on its error output, which is read apart from standard output here.
    doc["database"].as_object()["pathestudios"] = "";
    EscribirConfigPrueba(p.sProg, doc);
    QProcess proc;
    proc.start(p.sProg + QStringLiteral("vorlith"), {});
    ASSERT_TRUE(proc.waitForStarted(10000));
    ASSERT_TRUE(proc.waitForFinished(60000));
    // Told apart from a crash, for which the exit code alone would not be reliable.
    EXPECT_EQ(proc.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(proc.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(proc.readAllStandardError()).contains(QLatin1String("database.pathestudios")));
}
