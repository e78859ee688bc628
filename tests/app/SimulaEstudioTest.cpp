// A simulation run from the simulator window: the set-up scripts in order
// before the modal run, the kept flow and the test interviews file.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/PruebasSimulacion.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "persistence/AperturaEstudio.h"

#include <gtest/gtest.h>

namespace {
// Runs the simulator on a one-page study with no real page or modal loop behind it, and checks
// what reaches the page and when. The fixture puts a sink in the simulator that keeps the scripts
// in order, and a modal executor that notes how many had been sent when the window was due to
// show. Tests start a run through ParamsEstudio or the main window's simulate button, then compare
// scripts, messages and the test file. Lists keep growing between runs, so a second run needs them
// cleared first.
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
        // The frame name goes in front with ": ", which is the form Flujos() filters on; a script
        // without a frame is kept bare, so tests can match it from its first character.
        sim->Sumidero = [this](const QString& sMarco, const QString& s) {
            scripts.append(sMarco.isEmpty() ? s : sMarco + QStringLiteral(": ") + s);
        };
        EstablecerEjecutorModal([this](QDialog& d) {
            // Called in place of the modal loop, so the size noted here is the number of scripts
            // sent before the window would appear.
            if (&d == sim) nScriptsAlMostrar.append(scripts.size());
            // The options dialog is cancelled.
            return &d == sim ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    ~TSimulaEstudio()
    {
        // The executor captures this, so it is taken out before the fixture goes; ent is a member
        // and outlives the body, so sim is deleted while the environment still stands.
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
    // One entry means one showing, and its equality with the final count means that no script
    // followed it.
    ASSERT_EQ(t.nScriptsAlMostrar, QList<int>({int(t.scripts.size())}));
    EXPECT_TRUE(t.scripts.first().startsWith(QStringLiteral("getElement(\"divSimularwd\")")));
    EXPECT_EQ(t.scripts.last(), QStringLiteral("console.log(\"========pasa======\");"));
    // Both settings made above are undone by the run: the configured style becomes "iPad" and the
    // rotation is dropped.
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
    // This first run leaves a flow for PRU, so the next one has something of the same study to
    // keep.
    t.sim->ParamsEstudio();
    // A large kept flow: the user keeps it (No).
    t.sim->NodoFlujo["flujo"] = std::string(901000 - 2, 'a');
    // The 900998 letters plus the two quotes of a JSON string make 901000 characters, a size at
    // which the run asks before reusing the flow.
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
    // The messages were not cleared, so a count still at 1 proves that no second question came.
    EXPECT_EQ(t.ent.men.mensajes.size(), 1);
    ASSERT_EQ(t.Flujos().size(), 1);
    EXPECT_FALSE(t.Flujos()[0].contains(QStringLiteral("aaa")));
}

TEST(SimulaEstudio, GuardarSimulacion)
{
    TSimulaEstudio t;
    const QString sRuta = RutaPruebas(QStringLiteral("PRU"));
    // The page talks to the program through console messages; this one carries the interview as
    // its argument, and the first save wraps it in an array.
    t.sim->navConsoleMessage(QStringLiteral("simul.guardarSimul({\"id\":\"uno\"})"));
    EXPECT_EQ(LeerBytes(sRuta), QByteArray(R"([{"id":"uno"}])"));
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    // Valid JSON but not an object: it is refused with a warning naming the file, whose content
    // must stay as it was.
    t.sim->GuardarSimulacion(QStringLiteral("[1]"));
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.contains(QDir::toNativeSeparators(sRuta)));
    EXPECT_EQ(LeerBytes(sRuta), QByteArray(R"([{"id":"uno"}])"));
}

TEST(SimulaEstudio, BotonSimularOpcionesDelEstudioYDisenadorDespues)
{
    TSimulaEstudio t;
    TFormPrinc* p = t.ent.princ;
    ASSERT_TRUE(p && p->FormdisPag);
    QStringList dise;
    p->FormdisPag->FCargado = true;
    p->FormdisPag->Sumidero = [&](const QString&, const QString& s) { dise.append(s); };
    TEstudioQue& e = *DameEstudio();
    e.fVisSelSiempre = false;
    e.sVisEstilo = QStringLiteral("MOBILE");
    e.nVisResolucion = 2;
    e.nAjustar = 2;
    p->btnSimulClick();
    ASSERT_EQ(t.nScriptsAlMostrar.size(), 1);
    EXPECT_EQ(t.scripts.first(), QStringLiteral("limpiarTodoLocalStorage();"));
    // The study's options become the run's: MOBILE with resolution 2 gives 360 x 640, and
    // adjustment 2 gives "TAMQ".
    EXPECT_EQ(t.sim->nResH, 360);
    EXPECT_EQ(t.sim->nResV, 640);
    EXPECT_EQ(t.sim->sAjusteEscala, QStringLiteral("TAMQ"));
    EXPECT_TRUE(t.sim->sJSonSimul.isEmpty());
    EXPECT_TRUE(t.scripts.join(QLatin1Char('\n')).contains(QStringLiteral("e.style.width=\"360px\"")));
    // The designer holds the study again.
    ASSERT_FALSE(dise.isEmpty());
    EXPECT_TRUE(dise.contains(QStringLiteral("limpiarTodoLocalStorage();")));
    EXPECT_TRUE(dise.join(QLatin1Char('\n')).contains(QStringLiteral("\"CODESTUDIO\"")));

    // The options dialog is required: cancelled, no run.
    e.fVisSelSiempre = true;
    t.nScriptsAlMostrar.clear();
    // The executor rejects every dialog but the simulator, so the options dialog counts as
    // cancelled and the click ends before the window is shown.
    p->btnSimulClick();
    EXPECT_TRUE(t.nScriptsAlMostrar.isEmpty());
}

TEST(SimulaEstudio, SinPantallasNoSimula)
{
    TSimulaEstudio t;
    // Replaces the fixture's study, page included, with one that has no pages.
    NuevoEstudio(QStringLiteral("Vacío"));
    t.ent.princ->btnSimulClick();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QStringLiteral("No existen pantallas definidas"));
    EXPECT_TRUE(t.nScriptsAlMostrar.isEmpty());
    EXPECT_TRUE(t.scripts.isEmpty());
}
