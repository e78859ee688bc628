// A simulation run from the simulator window: the set-up scripts in order
// before the modal run, the kept flow and the test interviews file.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/PruebasSimulacion.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"

#include <gtest/gtest.h>

namespace {
struct TSimulaEstudio {
    TSimulaEstudio()
    {
        ent.CrearPrinc();
        NuevoEstudio(QStringLiteral("Prueba"));
        DameEstudio()->sCodigo = QStringLiteral("PRU");
        AnyadePagina(QStringLiteral("Pantalla 1"));
        CreaRegistros();
        CreaVariablesSistema();
        sim = new TFormSimula();
        gApp.FormSimula = sim;
        sim->sEstilo = QStringLiteral("ESTANDAR");
        sim->Sumidero = [this](const QString& sMarco, const QString& s) {
            scripts.append(sMarco.isEmpty() ? s : sMarco + QStringLiteral(": ") + s);
        };
        EstablecerEjecutorModal([this](QDialog& d) {
            if (&d == sim) nScriptsAlMostrar.append(scripts.size());
            return int(QDialog::Accepted);
        });
    }
    ~TSimulaEstudio()
    {
        EstablecerEjecutorModal({});
        delete sim;
    }
    QStringList Flujos() const { return scripts.filter(QStringLiteral("divSimular: flujo = ")); }

    TEntornoApp ent;
    TFormSimula* sim;
    QStringList scripts;
    QList<int> nScriptsAlMostrar;
};
}   // namespace

TEST(SimulaEstudio, ScriptsEnOrdenAntesDeMostrar)
{
    TSimulaEstudio t;
    t.sim->sEstiloConfig = QStringLiteral("IPAD");
    t.sim->fRotado = true;
    t.sim->ParamsEstudio();
    ASSERT_EQ(t.nScriptsAlMostrar, QList<int>({int(t.scripts.size())}));
    EXPECT_TRUE(t.scripts.first().startsWith(QStringLiteral("getElement(\"divSimularwd\")")));
    EXPECT_EQ(t.scripts.last(), QStringLiteral("console.log(\"========pasa======\");"));
    EXPECT_EQ(t.sim->sEstiloConfig, QStringLiteral("iPad"));
    EXPECT_FALSE(t.sim->fRotado);
    EXPECT_TRUE(t.sim->NodoFlujo.contains("flujo"));
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());

    t.scripts.clear();
    t.nScriptsAlMostrar.clear();
    t.sim->sEstilo = QStringLiteral("RWD");
    t.sim->ParamsEstudio();
    ASSERT_EQ(t.nScriptsAlMostrar.size(), 1);
    EXPECT_TRUE(t.scripts.first().contains(QStringLiteral("getElement(\"divSimularwd\").style.display=\"block\"")));
    EXPECT_TRUE(t.scripts.last().contains(QStringLiteral("cargarObjEntrevista(")));
}

TEST(SimulaEstudio, FlujoConservadoSoloDelMismoEstudio)
{
    TSimulaEstudio t;
    t.sim->ParamsEstudio();
    // A large kept flow: the user keeps it (No).
    t.sim->NodoFlujo["flujo"] = std::string(901000 - 2, 'a');
    t.ent.men.Responder(nResNo);
    t.scripts.clear();
    t.sim->ParamsEstudio();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("¿Recalcular flujo?"));
    EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QStringLiteral("Simular"));
    ASSERT_EQ(t.Flujos().size(), 1);
    EXPECT_TRUE(t.Flujos()[0].startsWith(QStringLiteral("divSimular: flujo = \"aaa")));

    // Another study: the flow is rebuilt without asking.
    NuevoEstudio(QStringLiteral("Otro"));
    DameEstudio()->sCodigo = QStringLiteral("OTR");
    AnyadePagina(QStringLiteral("Pantalla 1"));
    t.scripts.clear();
    t.sim->ParamsEstudio();
    EXPECT_EQ(t.ent.men.mensajes.size(), 1);
    ASSERT_EQ(t.Flujos().size(), 1);
    EXPECT_FALSE(t.Flujos()[0].contains(QStringLiteral("aaa")));
}

TEST(SimulaEstudio, GuardarSimulacion)
{
    TSimulaEstudio t;
    const QString sRuta = RutaPruebas(QStringLiteral("PRU"));
    t.sim->navConsoleMessage(QStringLiteral("simul.guardarSimul({\"id\":\"uno\"})"));
    EXPECT_EQ(LeerBytes(sRuta), QByteArray(R"([{"id":"uno"}])"));
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    t.sim->GuardarSimulacion(QStringLiteral("[1]"));
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.contains(QDir::toNativeSeparators(sRuta)));
    EXPECT_EQ(LeerBytes(sRuta), QByteArray(R"([{"id":"uno"}])"));
}
