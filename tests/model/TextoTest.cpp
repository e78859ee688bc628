/*
 * Checks the text component: removal of a language, the JSON round trip, references and the choice
 * of style while reading. Cargar works against the study as well as the node, since it takes names
 * and styles from it and may add new styles, so the tests also check the study afterwards.
 */
#include "EntornoModelo.h"
#include "model/TTexto.h"

namespace {

json::object Parse(const char* s)
{
    json::value v;
    JsonDeBytes(QByteArray(s), v);
    return v.as_object();
}

// Entries go through GuardaRefer, which decides where they are kept: "EDAD" ends in Referencia and
// applies to no particular language, while TEXTO(...) is kept under its language number.
std::unique_ptr<TTXTRefer> Referencia(std::initializer_list<std::pair<int, const char*>> entradas)
{
    auto r = std::make_unique<TTXTRefer>();
    for (const auto& [n, s] : entradas) r->GuardaRefer(n, QString::fromLatin1(s));
    return r;
}

}   // namespace

using TextoComponente = EntornoModelo;

TEST_F(TextoComponente, BorraidiomaQuitaReferenciasQueQuedanVacias)
{
    TTexto t;
    t.GuardaTexto(1, QStringLiteral("uno"));
    t.GuardaTexto(2, QStringLiteral("dos"));
    t.ilReferencias.Add(Referencia({{2, "TEXTO(\"a\")"}}));
    t.ilReferencias.Add(Referencia({{1, "EDAD"}}));
    t.ilReferencias.Add(Referencia({{1, "TEXTO(\"b\")"}, {2, "TEXTO(\"c\")"}}));
    // The second reference is untouched because it has no entry per language, and the third keeps
    // its entry for language 1.
    t.Borraidioma(2);
    EXPECT_TRUE(t.RetornaTexto(2).isEmpty());
    EXPECT_EQ(t.RetornaTexto(1), QStringLiteral("uno"));
    ASSERT_EQ(t.ilReferencias.Count(), 2);   // the first lost its only entry; the others shift down
    EXPECT_EQ(t.ilReferencias[0]->Referencia, QStringLiteral("EDAD"));
    EXPECT_EQ(t.ilReferencias[1]->RetornaRefer(1), QStringLiteral("TEXTO(\"b\")"));
}

TEST_F(TextoComponente, NodoIdaYVuelta)
{
    TTexto t;
    t.nTex = 3;
    t.nPreg = 2;
    t.nPag = 1;
    t.PosX = 10;
    t.sClase = QStringLiteral("Titulo");
    t.sEnlace = QStringLiteral("http://x");
    t.nTipo = 1;
    t.GuardaTexto(1, QStringLiteral("Hola"));
    t.GuardaTexto(2, QString());
    t.ilReferencias.Add(Referencia({{1, "EDAD"}}));
    json::object o;
    t.Guardar(o);
    EXPECT_EQ(o.at("txts").as_array().size(), 1u);   // empty texts are not written
    EXPECT_FALSE(o.contains("dest"));
    EXPECT_FALSE(o.contains("id"));   // ID -1
    EXPECT_EQ(o.at("clase").as_string(), "Titulo");

    TTexto leido;
    leido.Cargar(o);
    EXPECT_EQ(leido.nTex, 3);
    // The name comes from the study's counter, which stands at 1 after the read, and not from the
    // text's own nTex of 3.
    EXPECT_EQ(leido.sNombre, QStringLiteral("Texto 1"));
    EXPECT_EQ(Est().nTex, 1);
    EXPECT_EQ(leido.nTipo, 6);
    // "dest" was not written, and a missing key reads back as -1.
    EXPECT_EQ(leido.nDestino, -1);
    EXPECT_EQ(leido.PosX, 10);
    EXPECT_EQ(leido.RetornaTexto(1), QStringLiteral("Hola"));
    EXPECT_EQ(leido.ilTxtTextos.Count(), 1);
    ASSERT_EQ(leido.ilReferencias.Count(), 1);
    EXPECT_EQ(leido.ilReferencias[0]->Referencia, QStringLiteral("EDAD"));
}

TEST_F(TextoComponente, ReferenciaXprQuePasaAPorIdioma)
{
    TTexto t;
    // The node carries both forms. The entries per language win and the plain expression is
    // cleared, so a reference never ends up with both.
    t.Cargar(Parse(R"J({"refers": [{"xpr": "EDAD", "refer": [{"id": 2, "trad": "TEXTO(\"x\")"}]}]})J"));
    ASSERT_EQ(t.ilReferencias.Count(), 1);
    EXPECT_TRUE(t.ilReferencias[0]->Referencia.isEmpty());
    EXPECT_EQ(t.ilReferencias[0]->RetornaRefer(2), QStringLiteral("TEXTO(\"x\")"));
}

TEST_F(TextoComponente, ClaseSinEstiloYFuentesAntiguas)
{
    TTexto a;
    // No style has this name, so the class is kept as text and the style number stays 0.
    a.Cargar(Parse(R"J({"clase": "Titulo"})J"));
    EXPECT_EQ(a.nEstilo, 0);
    EXPECT_EQ(a.sClase, QStringLiteral("Titulo"));

    const char* sFuente = R"J({"font": "Arial", "fnsz": 10, "fncol": 255, "fnb": 1})J";
    TTexto b, c, d;
    // Nodes with font keys and no class get a style made for them. The second read finds the one
    // created by the first and shares ID 1; size 11 instead of 10 is enough to create ID 2.
    b.Cargar(Parse(sFuente));
    c.Cargar(Parse(sFuente));
    d.Cargar(Parse(R"J({"font": "Arial", "fnsz": 11})J"));
    ASSERT_EQ(Est().ListEstilos.Count(), 2);   // one new style per distinct font
    EXPECT_EQ(b.nEstilo, 1);
    EXPECT_EQ(c.nEstilo, 1);
    EXPECT_EQ(d.nEstilo, 2);
    EXPECT_EQ(b.sClase, QStringLiteral("Nuevo_Estilo_1"));
    EXPECT_TRUE(Est().ListEstilos[0]->bNegrita);
}

TEST_F(TextoComponente, EstiloPegadoIgualAUnoDelEstudio)
{
    auto propio = std::make_unique<TEstilo>();
    propio->ID = 1;
    propio->Nombre = QStringLiteral("Propio");
    propio->Name = QStringLiteral("Arial");
    propio->Size = 9;
    Est().ListEstilos.Add(std::move(propio));
    auto pegado = std::make_unique<TEstilo>();
    pegado->ID = 2;
    pegado->Nombre = QStringLiteral("Pegado");
    pegado->Name = QStringLiteral("ARIAL");
    pegado->Size = 9;
    // The pasted style waits in the temporary list, apart from the study's own.
    Est().ListEstilosTemp.Add(std::move(pegado));

    TTexto t;
    // "Pegado" is found in the temporary list and compared with the study's styles by content.
    // Font names match regardless of case and both sizes are 9, so the text takes ID 1 and the
    // name "Propio", and no style is added.
    t.Cargar(Parse(R"J({"clase": "Pegado"})J"));
    EXPECT_EQ(t.nEstilo, 1);
    EXPECT_EQ(t.sClase, QStringLiteral("Propio"));
    EXPECT_EQ(Est().ListEstilos.Count(), 1);
}
