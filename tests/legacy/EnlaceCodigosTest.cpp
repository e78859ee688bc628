// Post-load linking of shared code lists: dependency order, cycles, copies
// for fields with open answers, and the warnings dialog after the load.
#include "EntornoLegado.h"
#include "common/Progreso.h"
#include "legacy/CargaXML.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// Registers fields by hand and links their code lists, either by calling EnlazaCodigosXML directly
// or through a whole load, then looks at the resulting lists and warnings.
class EnlaceCodigos : public EntornoLegado {
protected:
    void TearDown() override
    {
        // The function that shows the warnings outlives a test, so it is removed here before
        // another test can load with it.
        EstablecerMostrarAvisosCarga(nullptr);
        EntornoLegado::TearDown();
    }
    // A field with the codes "v=text" of the list, linked to sEnlace.
    TVariableQue& Campo(const char* sNombre, const char* sEnlace, QStringList slCodigos = {})
    {
        auto v = std::make_unique<TVariableQue>(QString::fromLatin1(sNombre), tvCatNom);
        v->sVarEnlaceCod = QString::fromLatin1(sEnlace);
        for (const QString& s : slCodigos) {
            auto c = std::make_unique<TCodigoQue>();
            // "2=viejo@OTRA" gives code 2 with open field OTRA. The text is everything after the
            // equals sign, so it keeps "@OTRA".
            c->DefCod = s.section(u'=', 0, 0);
            c->GuardaCodigo(1, s.section(u'=', 1));
            if (s.contains(u'@')) c->sVarAbierta = s.section(u'@', 1);
            v->Codigos->Add(std::move(c));
        }
        // Taken before the move: the registry then owns the field, and the object itself stays
        // where it is.
        TVariableQue& r = *v;
        RegistraVariable(std::move(v));
        return r;
    }
    static QStringList Valores(const TVariableQue& v)
    {
        QStringList sl;
        for (const auto& c : *v.Codigos) sl << c->DefCod + (c->sVarAbierta.isEmpty() ? QString() : u'@' + c->sVarAbierta);
        return sl;
    }
    void SetUp() override
    {
        // The base goes first, since the next line dereferences the current study. A new TCargaXML
        // for each test starts with no warnings.
        EntornoLegado::SetUp();
        pCarga = std::make_unique<TCargaXML>(TCargaXML{*DameEstudio(), QString(), {}, {}, 0, 0, 0, 0});
    }
    std::unique_ptr<TCargaXML> pCarga;
    TCargaXML& c() { return *pCarga; }
};

TEST_F(EnlaceCodigos, OrdenDeDependencias)
{
    // C links to B before B has its own link to A resolved; B is read first.
    TVariableQue& b = Campo("B", "A", {"9=x"});
    // The link is written "b" and must find B, so case does not count.
    TVariableQue& cc = Campo("C", "b");
    TVariableQue& a = Campo("A", "", {"1=uno", "2=dos"});
    EnlazaCodigosXML(c());
    // Compares the lists themselves, not their contents: the three fields share A's list, and B's
    // own code 9 is gone.
    EXPECT_EQ(b.Codigos, a.Codigos);
    EXPECT_EQ(cc.Codigos, a.Codigos);
    EXPECT_EQ(Valores(cc), QStringList({"1", "2"}));
    EXPECT_EQ(b.sVarEnlaceCod, QStringLiteral("A"));
    EXPECT_TRUE(c().slAvisos.isEmpty());
}

TEST_F(EnlaceCodigos, CiclosConservanSusCodigos)
{
    TVariableQue& x = Campo("X", "Y", {"1=a"});
    TVariableQue& y = Campo("Y", "X", {"2=b"});
    // A field linked to itself is the shortest cycle. It shares the single warning with X and Y.
    TVariableQue& s = Campo("S", "s", {"3=c"});
    EnlazaCodigosXML(c());
    EXPECT_EQ(Valores(x), QStringList({"1"}));
    EXPECT_EQ(Valores(y), QStringList({"2"}));
    EXPECT_EQ(Valores(s), QStringList({"3"}));
    EXPECT_FALSE(x.CodigosEnlazados());
    ASSERT_EQ(c().slAvisos.size(), 1);
    for (const char* n : {"X", "Y", "S"}) EXPECT_TRUE(c().slAvisos[0].contains(QLatin1String(n))) << n;
}

TEST_F(EnlaceCodigos, CamposConAbiertasCopian)
{
    Campo("L", "", {"1=uno", "2=dos", "3=tres"});
    TVariableQue& v = Campo("V", "L", {"2=viejo@OTRA", "7=propio"});
    v.sVarAbiertas = QStringLiteral("OTRA");
    EnlazaCodigosXML(c());
    EXPECT_FALSE(v.CodigosEnlazados());
    // Code 7, which L lacks, stays in front; L's codes follow in L's order. Code 2 takes the text
    // "dos" from L but keeps V's open field, which a shared list could not hold for V alone.
    EXPECT_EQ(Valores(v), QStringList({"7", "1", "2@OTRA", "3"}));
    EXPECT_EQ((*v.Codigos)[2]->RetornaCodigo(1), QStringLiteral("dos"));
}

TEST_F(EnlaceCodigos, EnlaceAUnCampoQueNoExisteFalla)
{
    Campo("V", "NADA");
    EXPECT_THROW(EnlazaCodigosXML(c()), ECargaXML);
}

TEST_F(EnlaceCodigos, AvisosTrasLaCargaYBuildDelEscritor)
{
    // Static so that the lambda can reach it without a capture; cleared because it would keep its
    // content if the test ran again in the same process.
    static QStringList slMostradas;
    slMostradas.clear();
    EstablecerMostrarAvisosCarga([](const QStringList& sl) { slMostradas += sl; });
    // Registered once for both loads; the second still has to find it and warn about its link to
    // itself.
    Campo("X", "X", {"1=a"});
    QByteArray sEst = "<nombre>P</nombre><version_pelda>3.5.1040</version_pelda><cuotas>0</cuotas><longx>1</longx>"
                      "<longy>1</longy><finpanfij>0</finpanfij><colorpre>0</colorpre><colorcampo>0</colorcampo>"
                      "<colorfuente>0</colorfuente><colorinact>0</colorinact><colorfondo>0</colorfondo>";
    ASSERT_TRUE(Lee(Krx("", sEst)));
    EXPECT_TRUE(slMostradas.isEmpty());   // below build 1052 nothing is linked
    sEst.replace("3.5.1040", "3.5.1052");
    ASSERT_TRUE(Lee(Krx("", sEst)));
    ASSERT_EQ(slMostradas.size(), 1);
    EXPECT_TRUE(slMostradas[0].contains(QStringLiteral("X")));
}

TEST_F(EnlaceCodigos, GeneradorDesdeLosCampos)
{
    // The highest number is in the middle, so taking the first or the last field would not give 9.
    for (const int n : {4, 9, 2}) Campo(qPrintable(QStringLiteral("G%1").arg(n)), "").nGenerador = n;
    ASSERT_TRUE(Lee(Krx("")));
    EXPECT_EQ(gModelo.nMaxGenVar, 9);
}

}   // namespace
