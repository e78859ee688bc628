/*
 * Checks what the model's small text holders keep when a text is stored under a language number
 * and read back. Some hold a single text for all languages until an expression such as TEXTO(...)
 * arrives, and the two forms then replace each other; others keep one entry per language. The
 * tests store through the Guarda methods, then look at the Retorna methods and at the fields
 * behind them. The field order of two aggregates and the names of the control actions are pinned
 * as well.
 */
#include "EntornoModelo.h"
#include "model/TExpComp.h"
#include "model/TPropsWidget.h"
#include "common/TextoExpresion.h"

namespace {

struct PasoValdef {
    int nIdioma;
    const char* sTexto;
};

// The steps run in order on one fresh holder; the entry count, the independent text and the reads
// are checked once, after the last step.
struct CasoValdef {
    const char* sNombre;
    std::vector<PasoValdef> pasos;
    int nEntradas;
    const char* sIndependiente;
    std::vector<std::pair<int, const char*>> lecturas;   // language, expected value
};

}   // namespace

TEST(ValoresPorIdioma, GuardaValdefSoloGuardaPorIdiomaLasExpresionesDeTexto)
{
    // In the first case TEXTO("a") makes an entry for language 2, then the plain 5 empties the
    // list and becomes the independent text, so languages 1 and 2 both read 5. The match on the
    // function name is case-sensitive: texto("a") counts as a plain value.
    const CasoValdef casos[] = {
        {"texto y luego valor simple", {{2, "TEXTO(\"a\")"}, {3, "5"}}, 0, "5", {{1, "5"}, {2, "5"}}},
        {"minusculas es independiente", {{2, "texto(\"a\")"}}, 0, "texto(\"a\")", {{7, "texto(\"a\")"}}},
        {"dos idiomas", {{1, "CONCATENAR(A;B)"}, {2, "TEXTO(\"b\")"}}, 2, "",
         {{1, "CONCATENAR(A;B)"}, {2, "TEXTO(\"b\")"}, {3, ""}}},
        {"vacio borra", {{1, "5"}, {1, ""}}, 0, "", {{1, ""}}},
        {"mismo idioma dos veces", {{2, "TEXTO(1)"}, {2, "TEXTO(2)"}}, 1, "", {{2, "TEXTO(2)"}}},
    };
    for (const CasoValdef& c : casos) {
        SCOPED_TRACE(c.sNombre);
        TValDefQue v;
        for (const PasoValdef& p : c.pasos) v.GuardaValdef(p.nIdioma, QString::fromUtf8(p.sTexto));
        EXPECT_EQ(v.ilValDef.Count(), c.nEntradas);
        EXPECT_EQ(v.sValDef, QString::fromUtf8(c.sIndependiente));
        for (const auto& [n, s] : c.lecturas) EXPECT_EQ(v.RetornaValdef(n), QString::fromUtf8(s)) << n;
    }
}

TEST(ValoresPorIdioma, GuardaReferIgnoraElTextoVacioYPasaDeIndependienteAPorIdioma)
{
    TTXTRefer r;
    r.GuardaRefer(1, QStringLiteral("EDAD"));
    // An empty text leaves EDAD in place here, whereas an empty text given to GuardaValdef clears
    // the value.
    r.GuardaRefer(1, QString());
    EXPECT_EQ(r.RetornaRefer(4), QStringLiteral("EDAD"));
    r.GuardaRefer(2, QStringLiteral("TEXTO(\"x\")"));
    EXPECT_TRUE(r.Referencia.isEmpty());
    EXPECT_EQ(r.RetornaRefer(2), QStringLiteral("TEXTO(\"x\")"));
    EXPECT_TRUE(r.RetornaRefer(1).isEmpty());
    // The way back: a plain text drops the entry of language 2, which then reads the independent
    // text.
    r.GuardaRefer(3, QStringLiteral("texto(\"y\")"));
    EXPECT_TRUE(r.ilRefer.IsEmpty());
    EXPECT_EQ(r.RetornaRefer(2), QStringLiteral("texto(\"y\")"));
}

TEST(ValoresPorIdioma, GuardaCodigoNormalizaYGuardaTituloNo)
{
    const QString sHtml = QStringLiteral("<span style=\"font-size:24pt;\">A</span>\r\nB");
    const QString sNormal = NormalizarTamanosFuenteHtml(sHtml, nullptr, false);
    // Without this the sample might need no normalizing, and the two holders could not be told
    // apart.
    ASSERT_NE(sNormal, sHtml);
    TCodigoQue c;
    c.GuardaCodigo(1, sHtml);
    EXPECT_EQ(c.RetornaCodigo(1), sNormal);
    TGrupoCodigos g;
    g.GuardaTitulo(1, sHtml);
    EXPECT_EQ(g.RetornaTitulo(1), sHtml);
    EXPECT_TRUE(g.RetornaTitulo(2).isEmpty());
}

TEST(ValoresPorIdioma, GuardaEnElMismoIdiomaDejaUnaEntradaYElOrdenDePrimeraVez)
{
    TControlQue c;
    EXPECT_EQ(c.Accion, nAccionAdvertir);
    c.GuardaControl(3, QStringLiteral("a"));
    c.GuardaControl(1, QStringLiteral("b"));
    // Storing an empty message blanks the entry of language 3 but keeps its place ahead of
    // language 1.
    c.GuardaControl(3, QString());
    ASSERT_EQ(c.ilTxtControl.Count(), 2);
    EXPECT_EQ(c.ilTxtControl[0]->nIdioma, 3);
    EXPECT_TRUE(c.ilTxtControl[0]->Mensaje.isEmpty());
    EXPECT_EQ(c.RetornaControl(1), QStringLiteral("b"));
}

// The help holder is the one that keeps the language before the text.
TEST(ValoresPorIdioma, OrdenDeLosCamposDeLosHolders)
{
    const TAyuda a{2, QStringLiteral("<p>ayuda</p>")};
    const TTXTTexExt t{QStringLiteral("ext"), 3};
    EXPECT_EQ(a.nIdioma, 2);
    EXPECT_EQ(a.mhtml, QStringLiteral("<p>ayuda</p>"));
    EXPECT_EQ(t.nIdioma, 3);
    EXPECT_EQ(t.sTexExt, QStringLiteral("ext"));
}

TEST(ValoresPorIdioma, NombresDeLasAccionesDeControl)
{
    EXPECT_EQ(NombreAccionControl(0), QStringLiteral("No admitir"));
    EXPECT_EQ(NombreAccionControl(1), QStringLiteral("Advertir"));
    EXPECT_EQ(NombreAccionControl(2), QStringLiteral("Envío de e-mail"));
    EXPECT_TRUE(NombreAccionControl(3).isEmpty());
}

TEST(ValoresPorIdioma, RetornaPropPorIdiomaSoloParaLosTextos)
{
    TPropsFlash p;
    EXPECT_TRUE(p.RetornaProp(1).isEmpty());
    p.GuardaProp(1, QStringLiteral("uno"));
    p.GuardaProp(2, QStringLiteral("dos"));
    p.sPropiedad = QStringLiteral("color");
    // For a property outside the text ones the language is ignored: asking for 2 gives the value
    // stored first, under 1.
    EXPECT_EQ(p.RetornaProp(2), QStringLiteral("uno"));
    for (const char* s : {"texto_min", "texto_max", "texto_check", "textosBoton"}) {
        p.sPropiedad = QLatin1String(s);
        EXPECT_EQ(p.RetornaProp(2), QStringLiteral("dos")) << s;
        EXPECT_TRUE(p.RetornaProp(5).isEmpty()) << s;
    }
}
