/*
 * Builds answer fields directly in memory and checks their starting values, registration by name,
 * the removal of a language from their texts, the checking of a code order, and who owns a code
 * list that two fields share. The two helpers append codes and groups through unique_ptr, so
 * ownership passes to the field's lists at once. Where settings in Est() matter, they are written
 * before the field is constructed. The expected results are in the tests themselves, with no files
 * read.
 */
#include "EntornoModelo.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

TCodigoQue* NuevoCodigo(TVariableQue& v, const char* sDef, int nGrupo = 0)
{
    auto c = std::make_unique<TCodigoQue>();
    c->DefCod = QString::fromLatin1(sDef);
    c->nGrupo = nGrupo;
    // The raw pointer is taken before the move, since c gives up its code on the next line;
    // callers may use it while the field's list keeps that code.
    TCodigoQue* p = c.get();
    v.Codigos->Add(std::move(c));
    return p;
}

// The number given here is what a code repeats in nGrupo, not the group's position: the order test
// creates groups 10 and 20 but names them 1G and 2G.
void NuevoGrupo(TVariableQue& v, int idgrupo)
{
    auto g = std::make_unique<TGrupoCodigos>();
    g->idgrupo = idgrupo;
    v.GrupCod.Add(std::move(g));
}

}   // namespace

using CampoRespuesta = EntornoModelo;

TEST_F(CampoRespuesta, ValoresDeUnCampoNuevo)
{
    // Both settings come before the constructor call, because the fNecesarea and sClase expected
    // below are the ones a new field takes from them.
    Est().fImprescindibleCampo = false;
    Est().ClaseVar = QStringLiteral("Campo");
    TVariableQue v(QStringLiteral("P1"), tvCatNom);
    EXPECT_EQ(v.Codigos->Count(), 0);
    EXPECT_TRUE(v.Saltos.IsEmpty());
    EXPECT_EQ(v.nRegla, nullptr);
    EXPECT_EQ(v.nFlash, nullptr);
    EXPECT_TRUE(v.fHabil);
    EXPECT_TRUE(v.fRecalcular);
    EXPECT_FALSE(v.fNecesarea);
    EXPECT_EQ(v.sClase, QStringLiteral("Campo"));
    EXPECT_EQ((std::array{v.PosX, v.PosY, v.LongX, v.LongY}), (std::array{30, 35, 40, 30}));
    EXPECT_EQ((std::array{v.nTamCamGra, v.nLon1, v.nLon2, v.nCuadro, v.nGenerador, v.nNumdiv}),
              (std::array{5, 5, 0, -1, -1, -1}));
    EXPECT_EQ(v.ilCuotas, nullptr);
}

TEST_F(CampoRespuesta, NuevaVariableRegistraYMayusculas)
{
    // The result is the field's index in the registry, 0 for the first. The name is stored as
    // EDAD, the search for "Edad" still finds it, and an index past the end gives null.
    const int n = NuevaVariable(QStringLiteral("edad"), tvAlf, true);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(NumVariables(), 1);
    EXPECT_EQ(DameVariable(0)->sNomVar, QStringLiteral("EDAD"));
    EXPECT_EQ(DameVariable(0)->nTamCamGra, 1024);
    EXPECT_EQ(DameVariable(0)->sValIntro, QStringLiteral("&"));
    EXPECT_EQ(BuscaVariable(QStringLiteral("Edad")), 0);
    EXPECT_EQ(DameVariable(1), nullptr);
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(CampoRespuesta, BorraIdiomaQuitaElIdiomaSinTocarLosDemas)
{
    TVariableQue v(QStringLiteral("P1"), tvCatNom);
    v.Metodo = 4;
    for (int n : {1, 2}) {
        v.GuardaTexExt(n, QStringLiteral("ext"));
        v.GuardaPHolder(n, QStringLiteral("ph"));
        v.GuardaAyuda(n, QStringLiteral("ayuda"));
    }
    TCodigoQue* c = NuevoCodigo(v, "1");
    c->GuardaCodigo(1, QStringLiteral("Sí"));
    c->GuardaCodigo(2, QStringLiteral("Yes"));
    auto ctl = std::make_unique<TControlQue>();
    ctl->GuardaControl(2, QStringLiteral("msg"));
    v.Controles.Add(std::move(ctl));
    auto vd = std::make_unique<TValDefQue>();
    vd->GuardaValdef(2, QStringLiteral("TEXTO(\"x\")"));
    v.ValDefs.Add(std::move(vd));
    auto fl = std::make_unique<TPropsFlash>();
    fl->GuardaProp(2, QStringLiteral("v"));
    v.Flash.Add(std::move(fl));

    v.BorraIdioma(7);   // unused language: nothing changes
    EXPECT_EQ(v.ilTexExt.Count(), 2);

    v.BorraIdioma(2);
    EXPECT_TRUE(v.RetornaTexExt(2).isEmpty());
    EXPECT_EQ(v.RetornaTexExt(1), QStringLiteral("ext"));
    EXPECT_EQ(v.RetornaPHolder(2), QStringLiteral("ph"));   // placeholders stay
    EXPECT_TRUE(v.RetornaAyuda(2).isEmpty());
    EXPECT_EQ(c->RetornaCodigo(1), QStringLiteral("Sí"));
    EXPECT_TRUE(c->RetornaCodigo(2).isEmpty());
    EXPECT_TRUE(v.Controles[0]->ilTxtControl.IsEmpty());
    EXPECT_TRUE(v.ValDefs[0]->ilValDef.IsEmpty());
    EXPECT_TRUE(v.Flash[0]->ilValores.IsEmpty());

    // The player properties lose the language whatever the display method.
    v.Metodo = 0;
    v.Flash[0]->GuardaProp(1, QStringLiteral("a"));
    v.Flash[0]->GuardaProp(3, QStringLiteral("c"));
    // Removing language 2 emptied this list earlier, so it now holds 1 and 3. Taking out 1 must
    // move the entry for 3 to index 0.
    v.BorraIdioma(1);
    ASSERT_EQ(v.Flash[0]->ilValores.Count(), 1);
    EXPECT_EQ(v.Flash[0]->ilValores[0]->nIdioma, 3);
}

TEST_F(CampoRespuesta, HayPHolderYBuscarTexto)
{
    TVariableQue v(QStringLiteral("P1"), tvAlf);
    // An empty placeholder is stored but does not count as having one.
    v.GuardaPHolder(1, QString());
    EXPECT_FALSE(v.HayPHolder());
    v.GuardaPHolder(2, QStringLiteral("x"));
    EXPECT_TRUE(v.HayPHolder());
    for (int nPos : {4, 2, 2}) {
        auto t = std::make_unique<TTXTDeVar>();
        t->nPos = nPos;
        v.ilTextDeVar.Add(std::move(t));
    }
    // Positions are 4, 2, 2, so the search for 2 gives index 1, the first match, and not index 2.
    EXPECT_EQ(v.BuscarTexto(2), 1);
    EXPECT_EQ(v.BuscarTexto(9), -1);
}

TEST_F(CampoRespuesta, OrdenCorrectoDeCodigos)
{
    TVariableQue sin(QStringLiteral("SIN"), tvCatNom);
    for (const char* s : {"1", "2", "a"}) NuevoCodigo(sin, s);
    TVariableQue con(QStringLiteral("CON"), tvCatNom);
    NuevoGrupo(con, 10);
    NuevoGrupo(con, 20);
    NuevoCodigo(con, "1", 10);
    NuevoCodigo(con, "2", 10);
    NuevoCodigo(con, "3", 20);
    // A mark such as 2G names a group by its place, counted from 1, and the codes after it must
    // belong to that group. In con, "1G;3" fails because code 3 is in the second group. Case is
    // ignored: A matches code a.
    const struct {
        const TVariableQue* v;
        const char* sOrden;
        bool fBien;
    } casos[] = {
        {&sin, "2;1", true},       {&sin, "A;2;2", true},  // any arrangement, repeated or incomplete
        {&sin, "", false},         {&sin, "1;9", false},   {&sin, "1G;1", false},
        {&con, "1G;1;2;2G;3", true}, {&con, "1G;3", false}, {&con, "0G;1", false},
        {&con, "3G;1", false},     {&con, "1G;3;1G;1", true},   // a repeated mark keeps what follows it
        {&con, "xG;1", false},
    };
    // OrdenCorrecto returns the error text, so an empty result means that the order is accepted.
    for (const auto& c : casos)
        EXPECT_EQ(c.v->OrdenCorrecto(QString::fromLatin1(c.sOrden)).isEmpty(), c.fBien)
            << c.v->sNomVar.toStdString() << " " << c.sOrden;
    EXPECT_EQ(sin.OrdenCorrecto(QStringLiteral("7")), QStringLiteral("Definición incorrecta en el orden"));
}

TEST_F(CampoRespuesta, LosCodigosEnlazadosSeLiberanUnaVezPorSuDueno)
{
    auto origen = std::make_unique<TVariableQue>(QStringLiteral("A"), tvCatNom);
    NuevoCodigo(*origen, "1");
    auto enlazada = std::make_unique<TVariableQue>(QStringLiteral("B"), tvCatNom);
    enlazada->EnlazaCodigos(*origen);
    EXPECT_EQ(enlazada->Codigos, origen->Codigos);
    EXPECT_EQ(enlazada->sVarEnlaceCod, QStringLiteral("A"));
    enlazada->BorraIdioma(1);
    // The borrower goes first while the owner lives on; if it freed the shared list, the reads
    // through origen below would touch deleted codes.
    enlazada.reset();
    ASSERT_EQ(origen->Codigos->Count(), 1);
    EXPECT_EQ(origen->Codigos->GetItems(0)->DefCod, QStringLiteral("1"));

    auto otra = std::make_unique<TVariableQue>(QStringLiteral("C"), tvCatNom);
    otra->EnlazaCodigos(*origen);
    // Asking for its own codes ends the link: the field gets a new, empty list and the owner's
    // stays as it was.
    otra->NuevosCodigosPropios();
    EXPECT_NE(otra->Codigos, origen->Codigos);
    EXPECT_EQ(otra->Codigos->Count(), 0);
}
