// A macro run end to end through the page paste: one copy of every template
// page per row right behind the anchor, and the generator ids of the fields
// kept when the run is deleted and made again.
#include "EntornoEdicion.h"
#include "editing/EjecucionMacros.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"
#include "common/Progreso.h"

namespace {

// Runs whole macros on small studies and checks the pages, field names and progress texts that
// result. Both tests keep the same order: build the template pages, note their generator numbers
// and the anchor's, store the templates with GuardarPagMacro, then call EjecutaMacro with the
// identifier values.
class MacroPegado : public EntornoEdicion {};

TEST_F(MacroPegado, CiudadesTrasLaPaginaAncla)
{
    AnyadePagina(U("Plantilla A"));
    AnyadePagina(U("Plantilla B"));
    AnyadePagina(U("Final"));
    for (int p : {2, 3}) {
        NuevaPregunta(p, U("Q"));
        const int n = NuevaVariable(U(p == 2 ? "A__CIUDAD__" : "B__CIUDAD__"), tvCatNom, true);
        AnyadeVariablePreg(p, NumPreguntas(p), n);
    }
    auto pm = std::make_unique<TMacroQue>();
    // The study's list takes ownership below; m still refers to the same object, since only the
    // pointer moves.
    TMacroQue& m = *pm;
    Est().ListaMacros.Add(std::move(pm));
    m.sNomMacro = U("Ciudades");
    // Pages are noted by generator number because positions shift: storing the two templates moves
    // the final page from 4 to 2.
    m.ilGenPag = {DamePagina(2)->nGeneraPag, DamePagina(3)->nGeneraPag};
    m.nGenPagAnt = DamePagina(1)->nGeneraPag;
    m.GuardarPagMacro();
    m.fEjecutada = true;
    ASSERT_EQ(NumPaginas(), 2);
    const int nGenFinal = DamePagina(2)->nGeneraPag;

    TListaPropia<TIdentifMac> valores;
    auto id = std::make_unique<TIdentifMac>();
    id->sNom = U("CIUDAD");
    id->slValores = {U("Madrid"), U("Sevilla")};
    valores.Add(std::move(id));
    int nGenUlt = 0;
    // Two template pages by two rows give 4 new pages, and with the 2 that stayed the study has 6.
    EXPECT_EQ(m.EjecutaMacro(1, valores, nGenUlt, 1), 4);
    ASSERT_EQ(NumPaginas(), 6);
    EXPECT_EQ(DamePagina(6)->nGeneraPag, nGenFinal);
    QStringList slNombres;
    for (int p = 2; p <= 5; ++p) {
        EXPECT_TRUE(DamePagina(p)->fMacro) << p;
        slNombres << DamePagina(p)->ListPreg[0]->ListVar[0]->sNomVar;
    }
    // Rows are the outer order and template pages the inner one. The value Madrid enters the field
    // name in capitals.
    EXPECT_EQ(slNombres, QStringList({U("AMADRID"), U("BMADRID"), U("ASEVILLA"), U("BSEVILLA")}));

    TVariableQue* v = DameVariable(BuscaVariable(U("BSEVILLA")));
    ASSERT_NE(v, nullptr);
    // A number set by hand, so finding it after the second run means it was carried over and not
    // assigned anew.
    v->nGenerador = 4711;
    m.BorrarEjeMacro();
    EXPECT_EQ(NumPaginas(), 2);
    EXPECT_EQ(BuscaVariable(U("BSEVILLA")), -1);
    EXPECT_EQ(m.EjecutaMacro(1, valores, nGenUlt, 2), 4);
    // The earlier field was deleted with the run, so it must be looked up again.
    v = DameVariable(BuscaVariable(U("BSEVILLA")));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->nGenerador, 4711);
}

// The waiting label keeps the text it had before the first row and adds the
// row counter.
TEST_F(MacroPegado, EtiquetaDeProgresoPorFila)
{
    // Records only what Men receives. ActivarMen drops its text, so the base label cannot come
    // from this object.
    struct TIndicador : TIndicadorProgreso {
        QStringList slMen;
        void Mostrar(const QString&, int) override {}
        void Inc() override {}
        void Dec() override {}
        void ActivarMen(const QString&) override {}
        void Men(const QString& s) override { slMen << s; }
        void Actualizar(const QString&, int) override {}
        void Cerrar() override {}
    } indicador;
    AnyadePagina(U("Plantilla"));
    NuevaPregunta(2, U("Q"));
    AnyadeVariablePreg(2, 1, NuevaVariable(U("V__X__"), tvCatNom, true));
    auto pm = std::make_unique<TMacroQue>();
    TMacroQue& m = *pm;
    Est().ListaMacros.Add(std::move(pm));
    m.sNomMacro = U("M");
    m.ilGenPag = {DamePagina(2)->nGeneraPag};
    m.nGenPagAnt = DamePagina(1)->nGeneraPag;
    m.GuardarPagMacro();
    m.fEjecutada = true;
    TListaPropia<TIdentifMac> valores;
    auto id = std::make_unique<TIdentifMac>();
    id->sNom = U("X");
    id->slValores = {U("1"), U("2")};
    valores.Add(std::move(id));
    EstablecerIndicadorProgreso(&indicador);
    ProgresoActivarMen(U("Ejecutando M"));
    int nGenUlt = 0;
    const int n = m.EjecutaMacro(1, valores, nGenUlt, 1);
    // The indicator is a local object, so it is unhooked before the test ends.
    EstablecerIndicadorProgreso(nullptr);
    EXPECT_EQ(n, 2);
    // The counter gives the rows already done, from 0, and each text starts from the base label,
    // not from the previous text.
    EXPECT_EQ(indicador.slMen, QStringList({U("Ejecutando M - 0/2"), U("Ejecutando M - 1/2")}));
}

}   // namespace
