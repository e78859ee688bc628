/*
 * Checks the support for older studies: matching fonts and XML nodes to styles, rewriting
 * auxiliary table references, loading automatic texts from textos.json, and finding components by
 * their own number instead of their position. Styles are searched in the study's list, so the
 * order in which a test adds them decides which of several matches wins. The text tests write
 * textos.json to the temporary folder before loading it.
 */
#include "EntornoEdicion.h"
#include "editing/BusquedasNumero.h"
#include "editing/EstudioLegado.h"
#include "editing/RegistroVariables.h"

#include <pugixml.hpp>

namespace {

class EstudioLegado : public EntornoEdicion {
protected:
    TEstilo& Estilo(int nID, const char* sFuente, int nTam = 10, int nAlin = 0)
    {
        auto s = std::make_unique<TEstilo>();
        s->ID = nID;
        s->Name = QLatin1String(sFuente);
        s->Size = nTam;
        // The colour is the same for all styles made here, so name, size, flags and alignment
        // settle the searches.
        s->Color = 255;
        s->nAlineacion = nAlin;
        // Taken before the move empties s. The object itself stays where it is, so a test can
        // still set flags on a style the list already owns.
        TEstilo& r = *s;
        Est().ListEstilos.Add(std::move(s));
        return r;
    }
};

TEST_F(EstudioLegado, EstiloDeUnaFuente)
{
    Estilo(1, "arial");
    Estilo(2, "Arial").bNegrita = true;
    Estilo(3, "Arial");
    TFuente f{QStringLiteral("Arial"), 10, 255, 0};
    EXPECT_EQ(BuscaEstiloFuente(f), 3);   // letter case counts
    f.Style = fsBold;
    EXPECT_EQ(BuscaEstiloFuente(f), 2);
    f.Style = fsBold | fsItalic;          // two attributes: a style with no flags
    EXPECT_EQ(BuscaEstiloFuente(f), 3);
    // No style has size 11, and there is no nearest match: the answer is -1.
    f.Size = 11;
    EXPECT_EQ(BuscaEstiloFuente(f), -1);

    TEstilo e;
    e.Name = QStringLiteral("ARIAL");
    e.Size = 10;
    e.Color = 255;
    EXPECT_EQ(BuscaEstiloIgual(&e), 1);   // ASCII letters without case
    e.nAlineacion = 1;
    EXPECT_EQ(BuscaEstiloIgual(&e), -1);
    EXPECT_EQ(BuscaEstiloIgual(nullptr), -1);

    // An unknown ID leaves the caller's string as it was.
    QString s = QStringLiteral("sin cambio");
    DameNombreEstilo(9, s);
    EXPECT_EQ(s, QLatin1String("sin cambio"));
}

TEST_F(EstudioLegado, EstiloDeUnNodoXML)
{
    // The node below says just Arial, yet it must match styles that carry this whole family list.
    // Style 2 has it in capitals, so letter case does not count here.
    const QString sFamilia = QStringLiteral("Arial, Helvetica, sans-serif");
    Estilo(1, "Verdana");
    Estilo(2, sFamilia.toUpper().toLatin1().constData(), 12, 2);
    Estilo(3, sFamilia.toLatin1().constData(), 12, 1);
    Estilo(4, sFamilia.toLatin1().constData(), 12, 0).bCursiva = true;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string("<t><fontname>Arial</fontname><fontsize>12</fontsize><fontcolor>255</fontcolor>"
                                "<bold>0</bold><italic>0</italic><alineacion>1</alineacion></t>"));
    const pugi::xml_node n = doc.child("t");
    EXPECT_EQ(BuscaEstiloXML(n, false, -1), 3);
    EXPECT_EQ(BuscaEstiloXML(n, true, -1), 2);   // alignment ignored: the first wins
    // The last argument is a place in the style list counted from 0, not an ID: place 2 holds ID
    // 3. Place 1 holds ID 2, accepted although its alignment is 2 and the node asks for 1. Place 0
    // is Verdana and fails.
    EXPECT_EQ(BuscaEstiloXML(n, false, 2), 3);   // suggested, alignment aside
    EXPECT_EQ(BuscaEstiloXML(n, false, 1), 2);
    EXPECT_EQ(BuscaEstiloXML(n, false, 0), 3);   // suggestion fails: the full search
    // Style 4 is the only italic one, with alignment 0 against the node's 1, so it is found only
    // when alignment is ignored.
    n.child("italic").text().set("1");
    EXPECT_EQ(BuscaEstiloXML(n, false, -1), -1);
    EXPECT_EQ(BuscaEstiloXML(n, true, -1), 4);
}

TEST_F(EstudioLegado, ReferenciasDeTablaAuxiliar)
{
    const int v = NuevaVariable(QStringLiteral("V"), tvCatNom, true);
    // Only an expression that consists of one single auxiliary reference is rewritten. Two
    // references joined by a sign, or one inside a larger expression, stay as they are.
    struct Caso {
        const char* sAntes;
        const char* sDespues;
    } casos[] = {
        {"TABLE([TAB_AUX].PROVINCIA)", "TABAUX(PROVINCIA)"},
        {"TABLE(PROVINCIA)", "TABLE(PROVINCIA)"},
        {"TABLE([TAB_AUX].A) + TABLE([TAB_AUX].B)", "TABLE([TAB_AUX].A) + TABLE([TAB_AUX].B)"},
        {"SI(X=1;TABLE([TAB_AUX].A))", "SI(X=1;TABLE([TAB_AUX].A))"},
        {"TAB_AUX", "TAB_AUX"},
    };
    for (const Caso& c : casos) {
        auto vd = std::make_unique<TValDefQue>();
        vd->GuardaValdef(-1, QLatin1String(c.sAntes));
        DameVariable(v)->ValDefs.Add(std::move(vd));
    }
    NuevaPregunta(1, QStringLiteral("P"));
    NuevoTexto(1, 1, QStringLiteral("a"));
    NuevoTexto(1, 1, QStringLiteral("b"));
    TTexto& t = *DamePregunta(1, 1)->ListText[1];
    // A wrong number on purpose: the conversion also renumbers, and this second text of the
    // question must get 2 back.
    t.nTex = 9;
    auto r = std::make_unique<TTXTRefer>();
    r->GuardaRefer(-1, QStringLiteral("TABLE([TAB_AUX].MUNI)"));
    t.ilReferencias.Add(std::move(r));

    ConvierteReferenciasTabAux();
    for (int i = 0; i < int(std::size(casos)); ++i)
        EXPECT_EQ(DameVariable(v)->ValDefs[i]->RetornaValdef(1), QLatin1String(casos[i].sDespues)) << casos[i].sAntes;
    EXPECT_EQ(t.ilReferencias[0]->RetornaRefer(1), QLatin1String("TABAUX(MUNI)"));
    EXPECT_EQ(t.nTex, 2);
    EXPECT_EQ(t.nPag, 1);
    EXPECT_EQ(t.nPreg, 1);
}

TEST_F(EstudioLegado, TextosAutoDelPrograma)
{
    carpeta.Escribir(QStringLiteral("textos.json"),
                     R"({"textos":[{"id":1,"txt":[{"id":5,"trad":"Siguiente"},{"id":6,"trad":"Next"}]},{"id":2,"txt":[]}],)"
                     R"("pagaa":[{"id":3,"txt":[{"trad":"Fin"}]}]})");
    // Text 1 exists before loading, so it is filled and not added again. With text 2, created even
    // though its list is empty, the study ends with two.
    auto existente = std::make_unique<TTXTAuto>();
    existente->id = 1;
    Est().ilTextosAuto.Add(std::move(existente));
    CargaTextosAuto();
    const int nPrimero = Est().ListIdiomas[0]->nIdioma;
    ASSERT_EQ(Est().ilTextosAuto.Count(), 2);
    EXPECT_EQ(BuscaTextoAuto(1)->RetornaTxtAuto(nPrimero), QLatin1String("Siguiente"));
    EXPECT_NE(BuscaTextoAuto(2), nullptr);
    EXPECT_EQ(BuscaPagAuto(3)->RetornaTxtAuto(nPrimero), QLatin1String("Fin"));
    // Page texts have their own list: ID 1 exists among the ordinary texts but not here.
    EXPECT_EQ(BuscaPagAuto(1), nullptr);
}

TEST_F(EstudioLegado, TextosAutoRepetidosLlenanElPrimero)
{
    carpeta.Escribir(QStringLiteral("textos.json"), R"({"textos":[{"id":4,"txt":[{"trad":"Nuevo"}]}]})");
    // Both entries share ID 4. Loading fills the first and leaves the second with its old text.
    for (const char* s : {"primero", "segundo"}) {
        auto t = std::make_unique<TTXTAuto>();
        t->id = 4;
        t->GuardaTxtAuto(Est().ListIdiomas[0]->nIdioma, QLatin1String(s));
        Est().ilTextosAuto.Add(std::move(t));
    }
    CargaTextosAuto();
    const int nPrimero = Est().ListIdiomas[0]->nIdioma;
    ASSERT_EQ(Est().ilTextosAuto.Count(), 2);
    EXPECT_EQ(Est().ilTextosAuto[0]->RetornaTxtAuto(nPrimero), QLatin1String("Nuevo"));
    EXPECT_EQ(Est().ilTextosAuto[1]->RetornaTxtAuto(nPrimero), QLatin1String("segundo"));
}

TEST_F(EstudioLegado, SinTextosJsonNoCambiaNada)
{
    CargaTextosAuto();
    EXPECT_TRUE(Est().ilTextosAuto.IsEmpty());
}

TEST_F(EstudioLegado, ComponentesPorNumero)
{
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    TPregunta& q = *DamePregunta(1, 2);
    for (const char* s : {"a", "b", "c"}) NuevoTexto(1, 2, QLatin1String(s));
    // Numbers need not be unique or follow the position: the first and third text both get 7, and
    // the search returns the later one.
    q.ListText[0]->nTex = 7;
    q.ListText[2]->nTex = 7;
    EXPECT_EQ(DamePreguntaNum(1, q.nPregunta), &q);
    EXPECT_EQ(DameTextoNum(1, q.nPregunta, 7), q.ListText[2]);   // the last one
    EXPECT_EQ(DameTextoNum(1, q.nPregunta, 8), nullptr);
    EXPECT_EQ(DameTextoNum(5, q.nPregunta, 7), nullptr);
    EXPECT_EQ(DameImagenNum(1, 99, 1), nullptr);
    NuevoEncabezadoPie(-1, QStringLiteral("E"), 10);
    // A page of -1, or a negative question number on an ordinary page, leads to the header or
    // footer.
    EXPECT_EQ(DamePreguntaNum(-1, 0), DameEncabezadoPie(-1));
    EXPECT_EQ(DamePreguntaNum(1, -2), DameEncabezadoPie(-2));   // as the designer names it

    AnyadeVariablePreg(1, 2, NuevaVariable(QStringLiteral("X"), tvCatNom, true));
    // Starts at a value no question has, to show that a miss leaves it alone. The name search is
    // exact, so x does not find X; the hit gives the question's position, 2.
    int nPreg = -5;
    EXPECT_EQ(BuscaVariablePagina(1, QStringLiteral("x"), nPreg), nullptr);
    EXPECT_EQ(nPreg, -5);
    EXPECT_EQ(BuscaVariablePagina(1, QStringLiteral("X"), nPreg), q.ListVar[0]);
    EXPECT_EQ(nPreg, 2);
}

}   // namespace
