/*
 * Checks what happens to a variable when its type changes: a new object takes over its registry
 * position, its place in the question, its codes and its logic. The fixture builds P1 with
 * something of every kind, and each test changes the type and then reads the new object back.
 * Since the object is replaced, the tests look it up again by position or name after the change.
 * Fields that share the code list of the changed variable are covered too.
 */
#include "editing/TipoVariable.h"

#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "EntornoEdicion.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "editing/RegistroVariables.h"

namespace {

// Offers two variables on one question and a second language, so that texts in both languages can
// be followed through the change. LlenaP1 is called only by the tests that need a fully loaded
// variable.
class TipoVariable : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        auto idioma = std::make_unique<TIdiomas>();
        idioma->nIdioma = 2;
        Est().ListIdiomas.Add(std::move(idioma));
        NuevaPregunta(1, QStringLiteral("Q1"));
        nP1 = NuevaVariable(QStringLiteral("P1"), tvMul, true);
        nOtra = NuevaVariable(QStringLiteral("OTRA"), tvCatNom, true);
        // OTRA goes onto the question first although P1 was registered first. The two orders
        // differ, so a mix-up of registry position and place in the question would show.
        AnyadeVariablePreg(1, 1, nOtra);
        AnyadeVariablePreg(1, 1, nP1);
    }
    // Fetches the object anew at each call. A reference kept from before a type change would still
    // mean the old object.
    TVariableQue& V(int n) { return *DameVariable(n); }
    // P1 with codes 1 (exclusive, conditioned), 2 and 3, labelled in both
    // languages, a group, and logic of every kind.
    void LlenaP1()
    {
        // Only code 1 gets a condition and the exclusive flag; the second language is added
        // afterwards on the code just appended.
        for (int i = 1; i <= 3; ++i) {
            NuevoCodigo(nP1, QStringLiteral("c%1").arg(i), QString::number(i), i == 1 ? QStringLiteral("OTRA=1") : QString(),
                        0, i == 1 ? 1 : 0);
            V(nP1).Codigos->Last()->GuardaCodigo(2, QStringLiteral("e%1").arg(i));
        }
        NuevoGrupoCodigos(nP1, QString(), 5, 0, 1, QStringLiteral("grupo"));
        NuevoSalto(nP1, QStringLiteral("OTRA"), QStringLiteral("P1=1"), QStringLiteral("s"), QStringLiteral("var"), 3, true);
        NuevoFiltro(nP1, QStringLiteral("OTRA"), QStringLiteral("P1=2"), QString(), QStringLiteral("var"), -1);
        PonSistemaFiltro(nP1, 0, QStringLiteral("var"), true);
        NuevoControl(nP1, QStringLiteral("P1=3"), 0, QStringLiteral("mal"), false);
        V(nP1).Controles[0]->GuardaControl(2, QStringLiteral("wrong"));
        // Set directly on the control. The jump and the filter carry the same mark, but after the
        // change only those two still have it.
        V(nP1).Controles[0]->fSistema = true;
        NuevaRefTab(nP1, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("TAB"), QString(), QString(), QString());
        NuevoValDef(nP1, QStringLiteral("2"), QStringLiteral("OTRA=2"), QStringLiteral("var"));
        V(nP1).GuardaTexExt(1, QStringLiteral("extra"));
        V(nP1).GuardaAyuda(2, QStringLiteral("help"));
        V(nP1).Habil = std::make_unique<TExpComp>();
        V(nP1).Habil->sCondicion = QStringLiteral("OTRA=1");
        // A leftover compiled form: the condition must survive the change, but this text must not.
        V(nP1).Habil->sCodComp = QStringLiteral("viejo");
        // Distinctive values, so that a new object with its defaults cannot pass by chance.
        V(nP1).Metodo = 5;
        V(nP1).ID = 77;
    }
    int nP1 = -1, nOtra = -1;
};

}   // namespace

TEST_F(TipoVariable, NewObjectTakesTheOldPlace)
{
    LlenaP1();
    const int nAntes = NumVariables();
    CambiaTipoVariable(DameVariable(nP1), tvCatNom);
    ASSERT_EQ(NumVariables(), nAntes);
    ASSERT_EQ(BuscaVariable(QStringLiteral("P1")), nP1);
    TVariableQue& w = V(nP1);
    EXPECT_EQ(w.Tipo, tvCatNom);
    EXPECT_EQ(w.ID, 77);
    EXPECT_EQ(w.Metodo, 5);
    EXPECT_EQ(w.nNumVar, nP1);
    // The question refers to the new object.
    const TPregunta& q = *DamePregunta(1, 1);
    ASSERT_EQ(q.ListVar.Count(), 2);
    // The question holds pointers, so its entry has to be replaced by the new object, in the same
    // place; its neighbour stays untouched.
    EXPECT_EQ(q.ListVar[1], &w);
    EXPECT_EQ(q.ListVar[0], DameVariable(nOtra));

    EXPECT_EQ(w.RetornaTexExt(1), QStringLiteral("extra"));
    EXPECT_EQ(w.RetornaAyuda(2), QStringLiteral("help"));
    ASSERT_TRUE(w.Habil);
    EXPECT_EQ(w.Habil->sCondicion, QStringLiteral("OTRA=1"));
    // Only the condition is carried over here. For codes, jumps and default values the compiled
    // form is expected to be filled again.
    EXPECT_TRUE(w.Habil->sCodComp.isEmpty());
}

// Uses an ordinal target, a type that differs from multiple both in its family and in allowing no
// exclusive code, while the code values themselves can stay as they are.
TEST_F(TipoVariable, CodesAndLogicCarriedOver)
{
    LlenaP1();
    CambiaTipoVariable(DameVariable(nP1), tvNumOrd);
    const TVariableQue& w = V(nP1);
    ASSERT_EQ(NumCodigos(nP1), 3);
    EXPECT_EQ(w.Codigos->GetItems(2)->RetornaCodigo(1), QStringLiteral("c3"));
    EXPECT_EQ(w.Codigos->GetItems(2)->RetornaCodigo(2), QStringLiteral("e3"));
    EXPECT_EQ(w.Codigos->GetItems(0)->sCondicion, QStringLiteral("OTRA=1"));
    EXPECT_FALSE(w.Codigos->GetItems(0)->sCodComp.isEmpty());
    // Multiple to another type: no exclusive code remains.
    EXPECT_EQ(DameExcluyenteCodigo(nP1, 0), 0);
    EXPECT_TRUE(ExisteGrupoCodigos(&w, 5));

    EXPECT_EQ(NumSaltos(nP1, QStringLiteral("var")), 1);
    EXPECT_TRUE(DameSistemaSalto(nP1, 0, QStringLiteral("var")));
    EXPECT_EQ(DameIncidenciaSalto(nP1, 0, QStringLiteral("var")), 3);
    EXPECT_FALSE(w.Saltos[0]->sCodComp.isEmpty());
    EXPECT_TRUE(DameSistemaFiltro(nP1, 0, QStringLiteral("var")));
    ASSERT_EQ(NumControles(nP1, false), 1);
    // Unlike the jump and the filter above, the control comes back without its system mark, though
    // LlenaP1 had set it.
    EXPECT_FALSE(DameSistemaControl(nP1, 0));
    EXPECT_EQ(w.Controles[0]->RetornaControl(2), QStringLiteral("wrong"));
    EXPECT_EQ(NumRefTabs(nP1), 1);
    ASSERT_EQ(NumValDefs(nP1, QStringLiteral("var")), 1);
    EXPECT_FALSE(w.ValDefs[0]->sCodComp.isEmpty());
}

// Each row gives one code marked exclusive. The mark is lost only on the way from multiple to
// another type: multiple to multiple keeps 1, multiple to single choice gives 0. Going into text
// puts quotes round the value, so 9 becomes "9", and a text value keeps its quotes when leaving.
TEST_F(TipoVariable, CodesFitTheNewType)
{
    const struct {
        TTipoVar Desde, Hacia;
        const char* sValor;
        const char* sEsperado;
        int nExcluyente;
    } aCasos[] = {
        {tvCatNom, tvMul, "9", "9", 1},
        {tvMul, tvCatNom, "9", "9", 0},
        {tvMul, tvMul, "9", "9", 1},
        {tvNumMet, tvAlf, "9", "\"9\"", 1},
        {tvAlf, tvCatNom, "a", "\"a\"", 1},
    };
    int k = 0;
    for (const auto& c : aCasos) {
        // A fresh name for each row, so the rows do not meet in the registry and the lookup finds
        // exactly the variable just changed.
        const QString sNombre = QStringLiteral("V%1").arg(++k);
        const int n = NuevaVariable(sNombre, c.Desde, true);
        NuevoCodigo(n, QStringLiteral("ns"), QLatin1String(c.sValor), QString(), 0, 1);
        CambiaTipoVariable(DameVariable(n), c.Hacia);
        const int m = BuscaVariable(sNombre);
        ASSERT_EQ(m, n);
        EXPECT_EQ(DameVariable(m)->Tipo, c.Hacia);
        QString sValor;
        DameValorCodigo(m, 0, sValor);
        EXPECT_EQ(sValor, QLatin1String(c.sEsperado)) << k;
        EXPECT_EQ(DameExcluyenteCodigo(m, 0), c.nExcluyente) << k;
    }
}

// A date sets its own width of 10 whatever was stored. Changing back to text keeps that 10; the
// earlier 40 is not restored.
TEST_F(TipoVariable, SizesFollowTheNewType)
{
    const int n = NuevaVariable(QStringLiteral("F"), tvAlf, true);
    V(n).nTamCamGra = V(n).nLon1 = 40;
    CambiaTipoVariable(DameVariable(n), tvFec);
    EXPECT_EQ(V(n).nTamCamGra, 10);
    EXPECT_EQ(V(n).nLon1, 10);
    // Into text: the old sizes stay.
    CambiaTipoVariable(DameVariable(n), tvAlf);
    EXPECT_EQ(V(n).nTamCamGra, 10);
}

TEST_F(TipoVariable, LinkedFieldsFollowTheNewObject)
{
    LlenaP1();
    const int nEnl = NuevaVariable(QStringLiteral("ENL"), tvMul, true);
    const int nAbi = NuevaVariable(QStringLiteral("ABI"), tvMul, true);
    CopiaCodigos(QStringLiteral("ENL"), QStringLiteral("P1"), false);
    // Filled before the codes are copied. This field ends up with a list of its own, while ENL
    // shares the one of P1.
    V(nAbi).sVarAbiertas = QStringLiteral("ABI_OTRO");
    CopiaCodigos(QStringLiteral("ABI"), QStringLiteral("P1"), false);
    // Gives ABI the same link name as ENL, so the two differ in whether the list is shared and not
    // in what they name.
    V(nAbi).sVarEnlaceCod = QStringLiteral("P1");
    ASSERT_EQ(V(nEnl).Codigos, V(nP1).Codigos);

    CambiaTipoVariable(DameVariable(nP1), tvCatNom);
    const TVariableQue& w = V(BuscaVariable(QStringLiteral("P1")));
    const TVariableQue& e = V(BuscaVariable(QStringLiteral("ENL")));
    const TVariableQue& a = V(BuscaVariable(QStringLiteral("ABI")));
    // The sharing field must be pointed at the new variable's list, or it would keep the old one.
    // ABI keeps its own copy with three codes and its link name.
    EXPECT_EQ(e.Codigos, w.Codigos);
    EXPECT_EQ(e.sVarEnlaceCod, QStringLiteral("P1"));
    EXPECT_NE(a.Codigos, w.Codigos);
    EXPECT_EQ(a.Codigos->Count(), 3);
    EXPECT_EQ(a.sVarEnlaceCod, QStringLiteral("P1"));
    // The shared list is alive: a new code shows in both.
    NuevoCodigo(BuscaVariable(QStringLiteral("P1")), QStringLiteral("c4"), QStringLiteral("4"));
    EXPECT_EQ(e.Codigos->Count(), 4);
}
