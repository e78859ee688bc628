/*
 * Builds small studies in memory through the fixture and checks the JSON flow document that
 * CrearFlujo produces from them. A test adds questions and fields, sets the properties of interest
 * and then calls Flujo, with true for save mode and false for simulation. Some tests compare the
 * whole document, others only the elements they care about. Conditions are referred to by their
 * index in codcomp, so the order in which the flow compiles them is part of what is checked.
 */
#include "EntornoFlujo.h"

namespace {

using CrearFlujo = EntornoFlujo;

// A question without fields still gives one element of type P; its text is not part of the flow.
TEST_F(CrearFlujo, UnaPreguntaConUnTextoEnGuardado)
{
    Preg("P");
    NuevoTexto(1, 1, U("Hola"));
    EXPECT_EQ(json::value(Flujo(true)),
              Esperado(R"({"flujo":[{"pag":1,"preg":1,"tipo":"P","flujo":0}],"codcomp":[],"condiciones":[]})"));
}

TEST_F(CrearFlujo, LaMismaEnSimulacionAnyadeArbolYTextosAuto)
{
    Preg("P");
    NuevoTexto(1, 1, U("Hola"));
    json::array arbol;
    // The tree is taken from the page itself, so this test fixes where it goes in the document,
    // not what it contains.
    DamePagina(1)->GuardarArbolFlujo(arbol);
    json::value esperado =
        Esperado(R"({"flujo":[{"pag":1,"preg":1,"tipo":"P","flujo":0}],"codcomp":[],"condiciones":[],"txtaa":[]})");
    // The key is expected only when the page has written something; an empty tree leaves no
    // arbolflujo at all.
    if (!arbol.empty()) esperado.as_object()["arbolflujo"] = arbol;
    EXPECT_EQ(json::value(Flujo(false)), esperado);
    EXPECT_FALSE(HayListasDependencias());
    // Flujo creates this list before the call and does not release it, so a null pointer here
    // shows that CrearFlujo did.
    EXPECT_FALSE(gListas.slDestinosBotones);
}

TEST_F(CrearFlujo, PreguntaSimpleConDosVisiblesYUnaOculta)
{
    TPregunta& q = Preg("P");
    Var("A", q);
    Var("B", q).nFlujo = 3;
    // A hidden field keeps its place as a V element and gains oculta and valdefs. As visible
    // fields exist, no closing P follows.
    Var("C", q).fOculta = true;
    const char* sEsperado = R"({"flujo":[
        {"pag":1,"preg":1,"nom":"A","tip":1,"tipo":"V","flujo":0,"nece":1,"intro":"","met":0,"tam":2,"ln1":2},
        {"pag":1,"preg":1,"nom":"B","tip":1,"tipo":"V","flujo":3,"nece":1,"intro":"","met":0,"tam":2,"ln1":2},
        {"pag":1,"preg":1,"nom":"C","tip":1,"tipo":"V","flujo":0,"nece":1,"intro":"","met":0,"tam":2,"ln1":2,
         "oculta":1,"valdefs":[]}],
        "codcomp":[],"condiciones":[]})";
    EXPECT_EQ(json::value(Flujo(true)), Esperado(sEsperado));
}

TEST_F(CrearFlujo, SoloOcultasAnyadenUnaP)
{
    TPregunta& q = Preg("P");
    Var("A", q).fOculta = true;
    Var("B", q).fOculta = true;
    json::object doc = Flujo(true);
    const json::array& f = Elementos(doc);
    ASSERT_EQ(f.size(), 3u);
    // With no visible field a bare P is appended after the two hidden ones. Unlike the P of a
    // question without fields, it has no flujo key.
    EXPECT_EQ(f[2], Esperado(R"({"pag":1,"preg":1,"tipo":"P"})"));
}

TEST_F(CrearFlujo, BloqueDeOcultasSeguidoDeP)
{
    TPregunta& q = Preg("P");
    q.fBloque = true;
    TVariableQue& a = Var("A", q);
    a.fOculta = true;
    // With method 2 the expected entry for A has no tam or ln1, while B, with method 0, keeps
    // both.
    a.Metodo = 2;
    a.ngrupo = 4;
    a.nFlujo = 7;
    TVariableQue& b = Var("B", q);
    b.fOculta = true;
    // The block element gathers values from different fields: grupo 4 and flujo 7 come from A,
    // cuotas 2 from B.
    b.nCuotas = 2;
    const char* sEsperado = R"({"flujo":[
        {"pag":1,"preg":1,"tipo":"B","nom":"BLOQUE_PREG_1","grupo":4,"flujo":7,"cuotas":2,"vars":[
            {"nom":"A","tip":1,"nece":1,"intro":"","met":2,"oculta":1,"valdefs":[]},
            {"nom":"B","tip":1,"nece":1,"intro":"","met":0,"tam":2,"ln1":2,"oculta":1,"valdefs":[]}]},
        {"pag":1,"preg":1,"tipo":"P"}],
        "codcomp":[],"condiciones":[]})";
    EXPECT_EQ(json::value(Flujo(true)), Esperado(sEsperado));
}

TEST_F(CrearFlujo, DosFiltrosIgualesCompartenCodigo)
{
    TPregunta& q = Preg("P");
    Var("P1", q, tvNumMet);
    Cond(Var("A", q).Filtros, "A", "P1=1");
    Cond(Var("B", q).Filtros, "B", "P1=1");
    json::object doc = Flujo(true);
    // Both filters have the same text, so it is compiled once and both elements point to index 0.
    EXPECT_EQ(json::value(doc["codcomp"]), Esperado(R"([$1])", {Codigo("P1=1")}));
    EXPECT_EQ(json::value(doc["condiciones"]), Esperado(R"(["P1=1"])"));
    const json::array& f = Elementos(doc);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[1].at("filtros"), Esperado(R"([{"nomvar":"A","cnd":"P1=1","codcomp":0}])"));
    EXPECT_EQ(f[2].at("filtros"), Esperado(R"([{"nomvar":"B","cnd":"P1=1","codcomp":0}])"));
}

TEST_F(CrearFlujo, SemiabiertaCierraEnElUltimoNombrado)
{
    TPregunta& q = Preg("P");
    TVariableQue& a = Var("A", q);
    // C is the last name in this list, so the M element closes on reaching C. B is displayed after
    // it and comes out as an ordinary V with its own filter, although it is named here too.
    a.sVarAbiertas = U("B;C");
    a.ngrupo = 2;
    Cond(a.Saltos, "P9", "A=1");
    TVariableQue& c = Var("C", q, tvAlf);
    c.sVarSemiabierta = U("A");
    c.nCodSemiabierta = U("3");
    // This control is expected twice: on the M element and on C inside its vars.
    Cond(c.Controles, "", "A=1").Accion = 0;
    TVariableQue& b = Var("B", q, tvAlf);
    b.sVarSemiabierta = U("A");
    b.nCodSemiabierta = U("2");
    Cond(b.Filtros, "B", "A=1");
    // Display order A, C, B.
    q.ListCompo.Exchange(1, 2);
    // ListVar ends as A, B, C, and the indices 1, 3, 2 in ListCompo give the display order A, C,
    // B.
    q.ListCompo[1]->nIndice = 3;
    q.ListCompo[2]->nIndice = 2;
    q.ListVar.Exchange(1, 2);
    const char* sEsperado = R"({"flujo":[
        {"pag":1,"preg":1,"tipo":"M","nom":"A","saltos":[{"nomvar":"P9","cnd":"A=1","codcomp":0}],
         "flujo":0,"grupo":2,
         "controles":[{"cnd":"A=1","codcomp":0,"acc":0,"mens":[]}],
         "vars":[
            {"nom":"A","tip":1,"nece":1,"intro":"","met":0,"tam":2,"ln1":2},
            {"controles":[{"cnd":"A=1","codcomp":0,"acc":0,"mens":[]}],
             "nom":"C","tip":5,"nece":1,"intro":"","met":0,"tam":2,"ln1":2,"varsemi":"A","codsemi":"3"}]},
        {"pag":1,"preg":1,"filtros":[{"nomvar":"B","cnd":"A=1","codcomp":0}],
         "nom":"B","tip":5,"tipo":"V","flujo":0,"nece":1,"intro":"","met":0,"tam":2,"ln1":2}],
        "codcomp":[$1],"condiciones":["A=1"]})";
    EXPECT_EQ(json::value(Flujo(true)), Esperado(sEsperado, {Codigo("A=1")}));
}

TEST_F(CrearFlujo, LogicaDeBloquesYEntidades)
{
    TPregunta& q = Preg("P");
    q.fBloque = true;
    Var("P1", q, tvNumMet);
    TVariableQue& s = Var("S", q);
    // S is semi-open on P1 and T is not; of the two filters only T's reaches the block, while S's
    // jump is kept.
    s.sVarSemiabierta = U("P1");
    Cond(s.Filtros, "S", "P1=1");
    Cond(s.Saltos, "P9", "P1=2");
    TVariableQue& t = Var("T", q);
    Cond(t.Filtros, "T", "P1=3");
    Cond(t.Controles, "", "P1=4");
    NuevoSonido(1, 1, U("s.mp3"));
    Cond(q.ListSon[0]->Filtros, "S1", "P1=5");
    TPregunta& e = Preg("E");
    // A nonzero Bloque groups the question too, but under an ENTIDAD name, and its fields keep
    // their own filters.
    e.Bloque = 4;
    Cond(Var("U", e).Filtros, "U", "P1=6");

    json::object doc = Flujo(true);
    const json::array& f = Elementos(doc);
    ASSERT_EQ(f.size(), 2u);
    const json::object& b = f[0].as_object();
    // S's filter is compiled (index 0) but dropped from the element.
    EXPECT_EQ(b.at("filtros"), Esperado(R"([{"nomvar":"T","cnd":"P1=3","codcomp":2},{"nomvar":"S1","cnd":"P1=5","codcomp":4}])"));
    EXPECT_EQ(b.at("saltos"), Esperado(R"([{"nomvar":"P9","cnd":"P1=2","codcomp":1}])"));
    EXPECT_EQ(b.at("controles").as_array().size(), 1u);
    // In a block the conditions move up to the block element, so its inner fields must carry none.
    for (const json::value& n : b.at("vars").as_array())
        for (const char* k : {"filtros", "saltos", "controles"}) EXPECT_FALSE(n.as_object().contains(k)) << k;
    EXPECT_EQ(b.at("sonidos").as_array().size(), 1u);
    EXPECT_EQ(f[1].at("nom"), json::value("ENTIDAD_PREG_2"));
    EXPECT_EQ(f[1].at("vars").as_array()[0].at("filtros").as_array().size(), 1u);
}

}   // namespace
