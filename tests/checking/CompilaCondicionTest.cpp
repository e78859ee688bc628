/*
 * Checks how condition and reference texts become stored code. CompilaCondicion takes a holder and
 * fills two outputs, sCodComp and mst; the tests follow which of them is written, cleared or kept
 * in each outcome, and whether a line lands in slErrores. A reference mst can be passed so that a
 * later text is stored as a difference from an earlier one. The fixture registers P1, the field
 * that the tested texts use, in the environment reached through Est().
 */
#include "../editing/EntornoEdicion.h"
#include "editing/Codigos.h"
#include "model/Compilacion.h"
#include "checking/ListasColeccion.h"
#include "editing/RegistroVariables.h"

namespace {

class CompilaCondicionTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaVariable(U("P1"), tvNumMet, true);
    }
    void TearDown() override
    {
        // TearDown also runs after a failed ASSERT, so this reset covers a test that stopped
        // before its own LiberaListasDependencias.
        ReiniciarListasColeccion();
        EntornoEdicion::TearDown();
    }
    // Both outputs start with old values, so a test can tell an output left alone from one that
    // was cleared or rewritten.
    static std::unique_ptr<TFiltroQue> Holder(const char* sCond)
    {
        auto f = std::make_unique<TFiltroQue>();
        f->sCondicion = U(sCond);
        f->sCodComp = U("anterior");
        f->mst = QByteArray("mst anterior");
        return f;
    }
};

TEST_F(CompilaCondicionTest, VaciaYMarcadoresDeMacroNoSeCompilan)
{
    // Empty text returns true and macro markers return false, yet all three leave both outputs as
    // they were and report nothing.
    struct Caso {
        const char* sCond;
        bool fRes;
    } casos[] = {{"", true}, {"__P1__", false}, {"##P1=1##", false}};
    for (const Caso& c : casos) {
        auto p_f = Holder(c.sCond);
    TFiltroQue& f = *p_f;
        EXPECT_EQ(CompilaCondicion(&f, U("ctx"), true), c.fRes) << c.sCond;
        EXPECT_EQ(f.sCodComp, U("anterior")) << c.sCond;
        EXPECT_EQ(f.mst, QByteArray("mst anterior"));
    }
    EXPECT_TRUE(Est().slErrores.isEmpty());
}

TEST_F(CompilaCondicionTest, SoloComprobarYErrores)
{
    auto p_f = Holder("P1=1");
    TFiltroQue& f = *p_f;
    // With the last argument false even a valid condition returns false: sCodComp is emptied and
    // mst stays. The empty slErrores is what tells this from a text that fails.
    EXPECT_FALSE(CompilaCondicion(&f, U("Salto 1 de P1"), false));
    EXPECT_TRUE(f.sCodComp.isEmpty());
    EXPECT_EQ(f.mst, QByteArray("mst anterior"));
    EXPECT_TRUE(Est().slErrores.isEmpty());

    auto p_g = Holder("P1=(");
    TFiltroQue& g = *p_g;
    EXPECT_FALSE(CompilaCondicion(&g, U("Salto 2 de P1"), true));
    EXPECT_TRUE(g.sCodComp.isEmpty());
    EXPECT_EQ(g.mst, QByteArray("mst anterior"));
    EXPECT_EQ(Est().slErrores, QStringList({"Salto 2 de P1: P1=("}));
}

TEST_F(CompilaCondicionTest, GuardaEnteraOContraUnaReferencia)
{
    // Longer than the simple shapes, which are always written in full.
    auto p_base = Holder("P1=1 O P1>5 Y P1<9");
    TFiltroQue& base = *p_base;
    ASSERT_TRUE(CompilaCondicion(&base, QString(), true));
    EXPECT_FALSE(base.sCodComp.isEmpty());
    EXPECT_FALSE(base.mst.isEmpty());

    auto p_igual = Holder("P1=1 O P1>5 Y P1<9");
    TFiltroQue& igual = *p_igual;
    // The fourth argument is the reference code. An equal result is stored as a short marker with
    // an empty mst; changing P1=1 to P1=2 gives a "dif" text instead.
    ASSERT_TRUE(CompilaCondicion(&igual, QString(), true, &base.mst));
    EXPECT_EQ(igual.sCodComp, U("{\"igual\":1}"));
    EXPECT_TRUE(igual.mst.isEmpty());

    auto p_otra = Holder("P1=2 O P1>5 Y P1<9");
    TFiltroQue& otra = *p_otra;
    ASSERT_TRUE(CompilaCondicion(&otra, QString(), true, &base.mst));
    EXPECT_TRUE(otra.sCodComp.startsWith(U("{\"dif\":"))) << otra.sCodComp.toStdString();

    auto p_directa = Holder("P1=1 O P1>5 Y P1<9");
    TFiltroQue& directa = *p_directa;
    EXPECT_TRUE(CompilaCondicionDirecta(directa));
    EXPECT_EQ(directa.sCodComp, base.sCodComp);
    EXPECT_EQ(directa.mst, base.mst);
    auto p_mala = Holder("P1=(");
    TFiltroQue& mala = *p_mala;
    // On failure this call leaves both outputs empty, whereas CompilaCondicion empties sCodComp
    // and keeps the old mst.
    EXPECT_FALSE(CompilaCondicionDirecta(mala));
    EXPECT_TRUE(mala.sCodComp.isEmpty() && mala.mst.isEmpty());
}

TEST_F(CompilaCondicionTest, ExpresionesDeReferencia)
{
    struct Caso {
        const char* sTexto;
        bool fCodigo;
    } casos[] = {
        {"EXP(P1+1*P1-2/P1)", true},
        {"ASIGNAR.VALOR(P1;EXP(P1+1*P1-2/P1))", true},
        {"ASIGNAR.VALOR(P1)", false},
        {"ELIMINAR.VALOR(P1;EXP(P1*2+P1-3/P1))", true},
        {"VALOR(5)", false},
        {"VALOR(EXP(P1*2+P1-3/P1))", true},
        {"EXP(P1+)", false},
        {"COD(P1)", false},
        {"VAR(P1)", false},
    };
    for (const Caso& c : casos) {
        QString sCodigo = U("viejo");
        const std::optional<QByteArray> mst = CompilaExpReferencia(U(c.sTexto), nullptr, sCodigo);
        EXPECT_EQ(mst.has_value(), c.fCodigo) << c.sTexto;
        EXPECT_EQ(!sCodigo.isEmpty(), c.fCodigo) << c.sTexto;
        if (!mst) continue;
        // Another language's version against the first one's code.
        QString sOpt;
        // No value here does not mean failure: the code equals the reference, so the result is
        // empty and sOpt holds the marker.
        EXPECT_FALSE(CompilaExpReferencia(U(c.sTexto), &*mst, sOpt).has_value());
        EXPECT_EQ(sOpt, U("{\"igual\":1}")) << c.sTexto;
    }
    EXPECT_TRUE(Est().slErrores.isEmpty());
}

// A stored condition that calls a designer function hands it to the
// dependency analysis; a check-only call or one outside a save does not.
TEST_F(CompilaCondicionTest, FuncionesDelDisenadorVanALasDependencias)
{
    auto p_f = Holder("EXECNUM[\"VALORANTERIOR(P1)\"]=1");
    ASSERT_TRUE(CompilaCondicion(p_f.get(), QString(), true));
    CreaListasDependencias();
    EXPECT_FALSE(CompilaCondicion(p_f.get(), QString(), false));
    EXPECT_TRUE(gListas.slValorAnt->isEmpty());
    ASSERT_TRUE(CompilaCondicion(p_f.get(), QString(), true));
    // P1 is picked out of the quoted text that EXECNUM receives.
    EXPECT_EQ(*gListas.slValorAnt, QStringList{"P1"});
    LiberaListasDependencias();
}

// Wrappers nested beyond any real default value are not followed (a
// hostile file must not exhaust the stack); a few levels still compile.
TEST_F(CompilaCondicionTest, ReferenciaProfundaNoDesborda)
{
    for (auto [n, fCodigo] : {std::pair{10, true}, {100000, false}}) {
        const QString s = U("VALOR(").repeated(n) + U("EXP(P1*2+P1-3/P1)") + U(")").repeated(n);
        QString sCodigo;
        EXPECT_EQ(CompilaExpReferencia(s, nullptr, sCodigo).has_value(), fCodigo) << n;
        EXPECT_EQ(!sCodigo.isEmpty(), fCodigo) << n;
    }
}

TEST_F(CompilaCondicionTest, CondicionDeCodigoEnDiseno)
{
    const int n = BuscaVariable(U("P1"));
    NuevoCodigo(n, U("a"), U("1"));
    NuevoCodigo(n, U("b"), U("2"), U("1=1"));
    NuevoCodigo(n, U("c"), U("3"), U("1=2"));
    // Positions count from 0: no condition passes, 1=1 passes, 1=2 fails, and position 3, past the
    // last of the three codes, gives false.
    EXPECT_TRUE(EvaluaCondicionCodigo(n, 0));
    EXPECT_TRUE(EvaluaCondicionCodigo(n, 1));
    EXPECT_FALSE(EvaluaCondicionCodigo(n, 2));
    EXPECT_FALSE(EvaluaCondicionCodigo(n, 3));
}

}   // namespace
