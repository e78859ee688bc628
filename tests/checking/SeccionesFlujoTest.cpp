/*
 * Builds small questionnaires in memory, turns them into the flow's JSON and compares whole
 * sections of it with expected text. Content goes in through the fixture's helpers or straight
 * into the study that Est() returns; then CrearFlujo runs in save mode, or the inherited Flujo
 * runs it for a simulation. Save mode works on the dependency lists in gListas, so a test creates
 * and fills those before the call and frees them afterwards. Errors and warnings pile up in the
 * study's slErrores and slWarnings, which several tests read once the flow is built.
 */
#include "EntornoFlujo.h"
#include "common/Log.h"
#include "model/TListasPreg.h"
#include "editing/RegistroVariables.h"

#include <QDir>
#include <QFile>

namespace {

class SeccionesFlujo : public EntornoFlujo {
protected:
    // P1 has to exist before any test body runs, because the conditions used throughout, such as
    // P1=1, compile against it. The base set-up goes first so that there is a study to register it
    // in.
    void SetUp() override
    {
        EntornoFlujo::SetUp();
        NuevaVariable(U("P1"), tvNumMet, true);
    }
    // The save-mode flow over collection lists filled by fLlena.
    template <typename F>
    json::object FlujoGuardado(F fLlena)
    {
        // The lists must exist before fLlena writes through gListas and must stay alive while
        // CrearFlujo reads them. Freeing them before the return lets a test call this several
        // times, each run starting from new lists.
        CreaListasDependencias();
        fLlena();
        json::object o;
        Est().CrearFlujo(o, true);
        LiberaListasDependencias();
        return o;
    }
    // Registers a field with a single code, 1, that carries the condition P1=1 and a text for
    // language 1. The text for language 2 is stored empty on purpose: the expected JSON lists id 1
    // alone under noms, so an empty translation must not be written.
    static TVariableQue& Campo(const char* sNombre)
    {
        TVariableQue& v = *DameVariable(NuevaVariable(U(sNombre), tvCatNom, true));
        auto cod = std::make_unique<TCodigoQue>();
        cod->DefCod = U("1");
        cod->sCondicion = U("P1=1");
        cod->GuardaCodigo(1, U("Sí"));
        cod->GuardaCodigo(2, QString());
        v.Codigos->Add(std::move(cod));
        return v;
    }
    TListPreg& Lista(const char* sNombre)
    {
        auto l = std::make_unique<TListPreg>(U(sNombre));
        // The reference is taken before the move. Moving a unique_ptr hands over the pointer and
        // leaves the object where it is, so r still points at the list that ListPreg now owns.
        TListPreg& r = *l;
        Est().ListPreg.Add(std::move(l));
        return r;
    }
    // The percentage travels in the condition's text, so the same argument can be a plain number
    // such as 25, a condition such as P1=1, or empty.
    static TRotListPreg& Rot(TListaPropia<TRotListPreg>& l, const char* sOrden, const char* sPorcent)
    {
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U(sOrden);
        r->sPorcent_Cond->sCondicion = U(sPorcent);
        TRotListPreg& res = *r;
        l.Add(std::move(r));
        return res;
    }
};

TEST_F(SeccionesFlujo, CodVarsOrdenYCondiciones)
{
    Campo("A");
    Campo("C");
    Campo("E");
    DameVariable(NuevaVariable(U("L"), tvCatNom, true))->sVarEnlaceCod = U("A");
    // The order and form of the entries depend on which list names a field. A and L come from
    // slCodVars and carry no code condition; C from slAcumEti and e from slEvalSel follow with cnd
    // and codcomp. E is in slCodVars too but appears once, in the slEvalSel form and spelling, so
    // names match without regard to case. A is not repeated for slAcumEti, and NADA, which is no
    // field, is dropped.
    json::object o = FlujoGuardado([] {
        *gListas.slCodVars << U("A") << U("E") << U("L") << U("NADA");
        *gListas.slEvalSel << U("e");
        *gListas.slAcumEti << U("C") << U("A");
    });
    const QString sCod = Codigo("P1=1");
    EXPECT_EQ(o.at("codvars"), Esperado(R"J([
        {"nom":"A","cods":[{"def":"1","noms":[{"id":1,"trad":"Sí"}]}]},
        {"nom":"L","varenlacecod":"A"},
        {"nom":"C","cods":[{"def":"1","noms":[{"id":1,"trad":"Sí"}],"cnd":"P1=1","codcomp":$1}]},
        {"nom":"e","cods":[{"def":"1","noms":[{"id":1,"trad":"Sí"}],"cnd":"P1=1","codcomp":$1}]}])J",
                                        {sCod}));
    // With empty lists the section is missing altogether, while a list holding just an unknown
    // name gives an empty array. The key therefore depends on names having been gathered, not on
    // entries having been written.
    EXPECT_FALSE(FlujoGuardado([] {}).contains("codvars"));
    EXPECT_EQ(FlujoGuardado([] { *gListas.slCodVars << U("NADA"); }).at("codvars"), json::value(json::array()));
}

TEST_F(SeccionesFlujo, ReferenciasDeCodigos)
{
    TVariableQue& a = Campo("A");
    // The first condition is cut short and cannot compile, the second can. Both references have
    // the same expression, so the differences in the JSON come from the condition and from the
    // language text added below.
    for (const char* sCond : {"P1=", "P1=2"}) {
        auto r = std::make_unique<TTXTRefer>();
        r->Condicion = U(sCond);
        r->Referencia = U("EXP(P1+1)");
        a.ilRefCod.Add(std::move(r));
    }
    auto h = std::make_unique<TTXTReferIdiomas>();
    h->nIdioma = 1;
    h->Referencia = U("TEXTO(\"x\")");
    // A text per language takes the place of the expression: the second reference is written with
    // refer and without xpr, although its Referencia still holds EXP(P1+1).
    a.ilRefCod[1]->ilRefer.Add(std::move(h));
    Campo("B").ilRefCod.Add(std::make_unique<TTXTRefer>());
    DameVariable(BuscaVariable(U("B")))->nCuadro = 1;
    json::object o = FlujoGuardado([] { *gListas.slCodVars << U("A") << U("B"); });
    // The placeholders take the compiled codes in the order given, $1 for P1+1, which is the
    // inside of EXP( ), and $2 for P1=2. The broken condition keeps its text in cnd but gets no
    // codcomp. B, whose reference is blank, has no refcod.
    EXPECT_EQ(o.at("codvars"), Esperado(R"J([
        {"nom":"A","cods":[{"def":"1","noms":[{"id":1,"trad":"Sí"}]}],"refcod":[
            {"cnd":"P1=","xpr":"EXP(P1+1)","xpr_codcomp":$1},
            {"cnd":"P1=2","codcomp":$2,"refer":[{"id":1,"trad":"TEXTO(\"x\")"}]}]},
        {"nom":"B","cods":[{"def":"1","noms":[{"id":1,"trad":"Sí"}]}]}])J",
                                        {Codigo("P1+1"), Codigo("P1=2")}));
    // Comparing the whole list proves that the broken condition is reported once and nothing else
    // is. References are counted from 1 in the message, so index 0 reads as 1.
    EXPECT_EQ(Est().slErrores, QStringList{U("Referencia en código 1 de A.: P1=")});
}

TEST_F(SeccionesFlujo, Rotaciones)
{
    TListPreg& l = Lista("L1");
    l.nPregIni = 0;
    l.nPregFin = 1;
    l.NumPreg = 2;
    Rot(l.ilRotacion, "1;2", "25");
    Rot(l.ilRotacion, "2;1", "P1=1").sVari = U("R");
    Rot(l.ilRotacion, "VAR(ORDEN)", "");
    TRotListPreg& mala = Rot(l.ilRotacion, "1;2", "P1=");
    // Leftover code from an earlier compilation, planted to prove that a failed compile clears it
    // instead of letting it reach the output.
    mala.sPorcent_Cond->sCodComp = U("viejo");

    json::object g = FlujoGuardado([] {});
    EXPECT_FALSE(g.contains("grupos"));
    // P1 is found in the percentage conditions and ORDEN inside the VAR( ) of the third order
    // text. R, which a rotation names in sVari, is not listed. Save mode writes this section even
    // though it leaves out grupos.
    EXPECT_EQ(g.at("varsrota"), Esperado(R"J([{"nom":"P1"},{"nom":"ORDEN"}])J"));
    // The working list is empty again after the run; otherwise the second flow below would start
    // with these names already in it.
    EXPECT_TRUE(Est().slListaVarsRota.isEmpty());

    // Cleared so that the count of one error further down covers the second flow alone.
    Est().slErrores.clear();
    json::object s = Flujo(false);
    // Of the four percentages just P1=1 gains pcent_codcomp. The number 25, the empty text and the
    // broken P1= are written as they stand.
    EXPECT_EQ(s.at("grupos"), Esperado(R"J([{"nom":"L1","pregini":0,"pregfin":1,"met":0,"numpreg":2,"numfijas":0,"rota":[
        {"rot":"1;2","pcent":"25","nomvar":"","val":""},
        {"pcent_codcomp":$1,"rot":"2;1","pcent":"P1=1","nomvar":"R","val":""},
        {"rot":"VAR(ORDEN)","pcent":"","nomvar":"","val":""},
        {"rot":"1;2","pcent":"P1=","nomvar":"","val":""}]}])J",
                                        {Codigo("P1=1")}));
    EXPECT_FALSE(s.contains("listasgrupos"));
    EXPECT_EQ(s.at("varsrota"), Esperado(R"J([{"nom":"P1"},{"nom":"ORDEN"}])J"));
    // A condition that does not compile keeps no code and is reported once.
    EXPECT_TRUE(mala.sPorcent_Cond->sCodComp.isEmpty());
    EXPECT_FALSE(l.ilRotacion[1]->sPorcent_Cond->mst.isEmpty());
    ASSERT_EQ(Est().slErrores.size(), 1);
    EXPECT_TRUE(Est().slErrores[0].contains(U("rotación 4 de L1"))) << Est().slErrores[0].toStdString();
    EXPECT_TRUE(Est().slErrores[0].contains(U("P1="))) << Est().slErrores[0].toStdString();
}

TEST_F(SeccionesFlujo, RotacionElegida)
{
    QString sGrp, sList;
    json::object vars;
    // After this call sGrp holds one entry for each list in ListPreg, and sList one for each group
    // in GrupListPreg. With neither defined, both are empty JSON arrays rather than empty strings.
    Est().ReordenarPreguntas(sGrp, sList, vars);
    EXPECT_EQ(sGrp, U("[]"));
    EXPECT_EQ(sList, U("[]"));

    NuevaVariable(U("R1"), tvNumMet, true);
    TListPreg& l1 = Lista("L1");
    l1.sRotSeleccionada = U("2;1;3");
    l1.sVar = U("R1");
    l1.sValor = U("2");
    Lista("L2");
    TListPreg& l3 = Lista("L3");
    l3.sRotSeleccionada = U("l1");
    l3.sVar = U("R2");
    l3.sValor = U("R1");
    TListPreg& l4 = Lista("L4");
    // L4 points to L5, which itself points to L1, and L4 is handled first. It receives the text L5
    // holds at that moment, L1, and the search goes no further; L5 then resolves to 2;1;3. A name
    // is thus followed for one step, and case does not matter, as l1 in L3 shows.
    l4.sRotSeleccionada = U("L5");
    l4.sVar = U("X4");
    TListPreg& l5 = Lista("L5");
    l5.sRotSeleccionada = U("L1");
    l5.sVar = U("X5");
    TListPreg& l6 = Lista("L6");
    // A quote, a backslash and a line break would each break hand-built JSON. The expected result
    // loses the quote and keeps the other two, properly escaped.
    l6.sRotSeleccionada = U("a\"b\\c\n");
    l6.sVar = U("X6");
    auto g = std::make_unique<TGrupListPreg>(U("G1"));
    g->sRotSeleccionada = U("1;2");
    g->sVar = U("X7");
    g->sValor = U("R2");
    Est().GrupListPreg.Add(std::move(g));
    Est().ReordenarPreguntas(sGrp, sList, vars);
    json::value v;
    ASSERT_TRUE(JsonDeTexto(sGrp, v)) << sGrp.toStdString();
    EXPECT_EQ(v, Esperado(R"J(["2;1;3","","2;1;3","L1","2;1;3","ab\\c\n"])J"));
    EXPECT_EQ(sList, U("[\"1;2\"]"));
    // R2 receives 2 because its value names R1, which L1 has set to 2. The group's X7 keeps the
    // text R2 as it is. Lists without a value still set their variable, to an empty string.
    EXPECT_EQ(json::value(vars), Esperado(R"J({"R1":"2","R2":"2","X4":"","X5":"","X6":"","X7":"R2"})J"));
}

TEST_F(SeccionesFlujo, SeccionesDeSimulacion)
{
    Preg("P");
    auto cuota = std::make_unique<TCuotas>();
    cuota->sCondicion = U("P1=1");
    Est().ListaCuotas.Add(std::move(cuota));
    auto inc = std::make_unique<TIncidencia>();
    inc->nInci = 3;
    inc->fCati = true;
    inc->GuardaTexto(1, U("Rechazo"));
    inc->GuardaTexto(2, QString());
    Est().ListInci.Add(std::move(inc));
    auto txt = std::make_unique<TTXTAuto>();
    txt->id = 7;
    txt->GuardaTxtAuto(1, QString());
    Est().ilTextosAuto.Add(std::move(txt));
    for (const char* s : {R"J({"a":1})J", "no es json"}) {
        auto t = std::make_unique<TTablaJerarquia>();
        t->sNombre = U(s).left(2);
        t->XML = U(s);
        Est().ListTablasJerarquia.Add(std::move(t));
    }
    for (const char* s : {R"J({"registro":[1,2]})J", "{", R"J({"otro":1})J"}) {
        auto t = std::make_unique<TTablaXML>();
        // The count is read before the table is added, so the names run T0, T1, T2.
        t->sNombre = U("T") + QString::number(Est().ListTablasXML.Count());
        t->XML = U(s);
        Est().ListTablasXML.Add(std::move(t));
    }
    auto arbol = std::make_unique<TArbolJerar>();
    arbol->nArbol = 1;
    arbol->sNomArbol = U("AR");
    arbol->sJerar = U("J");
    arbol->slVariables = QStringList{U("N1"), U("N2")};
    arbol->ilCods = TIntegerList{1, 0};
    Est().ListArbolJerar.Add(std::move(arbol));

    // Empty texts are treated differently by section: the incident's empty second language is
    // dropped, while the automatic text keeps its entry with an empty trad. One quota is defined,
    // yet cuotas stays out until fUsaCuotas is set below.
    json::object s = Flujo(false);
    EXPECT_FALSE(s.contains("idiomas"));
    EXPECT_FALSE(s.contains("cuotas"));
    EXPECT_FALSE(s.contains("selind"));
    EXPECT_EQ(s.at("incidencias"), Esperado(R"J([{"id":3,"txts":[{"id":1,"trad":"Rechazo"}],"tipo":0,
        "capi":0,"cati":1,"cawi":0,"fuera":0,"dentro":0}])J"));
    EXPECT_FALSE(s.contains("observaciones"));
    EXPECT_EQ(s.at("txtaa"), Esperado(R"J([{"id":7,"txt":[{"id":1,"trad":""}]}])J"));
    EXPECT_EQ(s.at("tabjerar"), Esperado(R"J([{"{\"":{"a":1}},{"no":null}])J"));
    // T0 yields the contents of its registro key. T1 does not parse and T2 has no registro, so
    // both become null. Together with the hierarchy table that is not JSON, they account for the
    // three warnings checked below.
    EXPECT_EQ(s.at("tablas"), Esperado(R"J({"T0":[1,2],"T1":null,"T2":null})J"));
    EXPECT_EQ(s.at("arboles"),
              Esperado(R"J([{"AR":[{"narbol":1,"nomarbol":"AR","njerar":"J","vars":[{"N1":1},{"N2":0}]}]}])J"));
    EXPECT_EQ(Est().slWarnings.size(), 3);
    EXPECT_FALSE(FlujoGuardado([] {}).contains("tablas"));

    gListas.fUsaCuotas = true;
    auto idioma = std::make_unique<TIdiomas>();
    idioma->nIdioma = 2;
    idioma->sDescripcion = U("English");
    idioma->sISO = U("en");
    Est().ListIdiomas.Add(std::move(idioma));
    s = Flujo(false);
    ASSERT_TRUE(s.contains("cuotas"));
    EXPECT_EQ(s.at("cuotas").as_array().size(), 1u);
    const json::array& idiomas = s.at("idiomas").as_array();
    ASSERT_EQ(idiomas.size(), 2u);
    EXPECT_EQ(idiomas[1], Esperado(R"J({"id":2,"descripcion":"English","defecto":0,"activo":0,"iso":"en"})J"));
}

TEST_F(SeccionesFlujo, ModoGuardadoSoloSusSecciones)
{
    TPregunta& q = Preg("P");
    TVariableQue& a = Var("A", q);
    a.sVarEnlaceCod = U("P1");
    Cond(a.Filtros, "A", "P1=1");
    Lista("L");
    NuevoEncabezadoPie(-1, U("Cab"), 10);
    NuevoTexto(1, -1, U("#BTN|Ir|P1#"));
    // The linked variable is put in the list by hand, since save mode writes what its caller has
    // gathered. The simulation below finds P1 on its own, through the sVarEnlaceCod of A.
    json::object g = FlujoGuardado([] { AnyadeVarEnlazada(U("P1")); });
    for (const auto& kv : g)
        EXPECT_TRUE(kv.key() == "varenlazadas" || kv.key() == "flujo" || kv.key() == "codcomp" ||
                    kv.key() == "condiciones")
            << kv.key();
    EXPECT_EQ(g.at("varenlazadas"), Esperado(R"J([{"nomvar":"P1"}])J"));

    json::object s = Flujo(false);
    EXPECT_EQ(s.at("varsnav"), Esperado(R"J([{"nom":"P1","tip":3}])J"));
    EXPECT_EQ(s.at("varenlazadas"), Esperado(R"J([{"nomvar":"P1"}])J"));
    EXPECT_EQ(s.at("grupos").as_array().size(), 1u);
}

// The header's and footer's references and buttons are gathered by the
// simulation's flow only; a save's writer has gathered them already.
TEST_F(SeccionesFlujo, EncabezadoYPieSoloEnSimulacion)
{
    Preg("P");
    Campo("A");
    NuevoEncabezadoPie(-2, U("Pie"), 10);
    NuevoTexto(1, -2, U("#BTN|Ir|P1#"));
    auto r = std::make_unique<TTXTRefer>();
    r->Referencia = U("COD(A)");
    DameEncabezadoPie(-2)->ListText[0]->ilReferencias.Add(std::move(r));

    // The lists are managed here rather than through FlujoGuardado because the checks must read
    // them after the flow has run and before they are freed.
    CreaListasDependencias();
    CreaListaDestinosBotones();
    json::object g;
    Est().CrearFlujo(g, true);
    EXPECT_FALSE(g.contains("codvars"));
    EXPECT_TRUE(gListas.slCodVars->isEmpty());
    EXPECT_TRUE(gListas.slDestinosBotones->isEmpty());
    LiberaListasDependencias();

    json::object s = Flujo(false);
    EXPECT_EQ(s.at("varsnav"), Esperado(R"J([{"nom":"P1","tip":3}])J"));
    ASSERT_TRUE(s.contains("codvars"));
    EXPECT_EQ(s.at("codvars").as_array()[0].at("nom"), json::value("A"));
}

// Follows the numbering over three pages, the second one empty. Question numbers run on across
// pages, so Q3 on page 3 is question 3. The order numbers in ilorden count 0 to 6 without gaps: A,
// B, C, E1, F, the video, and then Q5, which has no fields but still takes one. Q2 gives two
// elements, B and P, under the single number 2.
TEST_F(SeccionesFlujo, NumeracionOrdenYEntidades)
{
    TPregunta& q1 = Preg("Q1");
    Var("A", q1);
    Var("B", q1);
    TPregunta& q2 = Preg("Q2");
    q2.fBloque = true;
    Var("C", q2).fOculta = true;
    TPregunta& q3 = Preg("Q3", 3);   // page 2 stays empty
    q3.Bloque = 4;
    DamePagina(3)->sEntidad = U("ENT");
    Var("E1", q3);
    TPregunta& q4 = Preg("Q4", 3);
    Var("F", q4);
    NuevoVideo(3, 2, U("v.mp4"));
    Preg("Q5", 3);
    auto ent = std::make_unique<TEntidad>();
    ent->nombre = U("ENT");
    auto m = std::make_unique<TModulos>();
    m->VarIni = U("F");
    m->VarFin = U("F");
    ent->ListModulos.Add(std::move(m));
    Est().ListEntidades.Add(std::move(ent));
    // A stale value: A belongs to no entity module, so its element must come out without ent. F,
    // the module's first and last variable, must have it.
    DameVariable(BuscaVariable(U("A")))->nEnt = 9;
    Lista("L");

    json::object doc = Flujo(true);
    const json::array& f = Elementos(doc);
    QStringList sl;
    for (const json::value& e : f)
        sl << QString::number(e.at("pag").as_int64()) + u'/' + QString::number(e.at("preg").as_int64()) + u'/' +
                  AQString(e.at("tipo").as_string());
    EXPECT_EQ(sl.join(u' '), U("1/1/V 1/1/V 1/2/B 1/2/P 3/3/E 3/4/V 3/4/X 3/5/P"));
    EXPECT_FALSE(f[0].as_object().contains("ent"));
    EXPECT_EQ(f[5].at("ent"), json::value(4));
    EXPECT_EQ(q1.DameExtra().ilorden, (TIntegerList{0, 1}));
    EXPECT_EQ(q2.DameExtra().ilorden, (TIntegerList{2}));
    EXPECT_EQ(q3.DameExtra().ilorden, (TIntegerList{3}));
    EXPECT_EQ(q4.DameExtra().ilorden, (TIntegerList{4, 5}));
    EXPECT_EQ(DamePregunta(3, 3)->DameExtra().ilorden, (TIntegerList{6}));
    EXPECT_FALSE(f[6].as_object().contains("flujo"));
    EXPECT_EQ(f[7].at("flujo"), json::value(0));
}

// A group stays open over later questions until its last named member is
// shown; fields in between that it does not name stand alone before it.
TEST_F(SeccionesFlujo, SemiabiertaSeCierraEnOtraPregunta)
{
    TPregunta& q1 = Preg("Q1");
    Var("A", q1).sVarAbiertas = U("B;C");
    Var("B", q1);
    Var("X", q1);
    TPregunta& q2 = Preg("Q2");
    Var("C", q2);
    json::object doc = Flujo(true);
    const json::array& f = Elementos(doc);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].at("tipo"), json::value("V"));
    EXPECT_EQ(f[0].at("nom"), json::value("X"));
    EXPECT_EQ(f[1].at("tipo"), json::value("M"));
    // The group is written where it closes, after X, but carries the question number of A, which
    // opened it. Its vars begin with A itself, followed by B and C.
    EXPECT_EQ(f[1].at("preg"), json::value(1));
    const json::array& vars = f[1].at("vars").as_array();
    ASSERT_EQ(vars.size(), 3u);
    EXPECT_EQ(vars[2].at("nom"), json::value("C"));
    EXPECT_TRUE(Est().slWarnings.isEmpty());
}

// A group whose last named member is never shown takes the members shown on
// later pages and is kept, closed after the last page.
TEST_F(SeccionesFlujo, SemiabiertaSinCerrar)
{
    TPregunta& q1 = Preg("Q1");
    // C is never created, so nothing can close this group. It ends up with A, B and D, is written
    // after Y on page 2, and still carries page 1, where A stands.
    Var("A", q1).sVarAbiertas = U("B;D;C");
    Var("B", q1);
    TPregunta& q2 = Preg("Q2", 2);
    Var("D", q2);
    Var("Y", q2);
    json::object doc = Flujo(true);
    const json::array& f = Elementos(doc);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].at("nom"), json::value("Y"));
    EXPECT_EQ(f[0].at("pag"), json::value(2));
    EXPECT_EQ(f[1].at("tipo"), json::value("M"));
    EXPECT_EQ(f[1].at("pag"), json::value(1));
    const json::array& vars = f[1].at("vars").as_array();
    ASSERT_EQ(vars.size(), 3u);
    EXPECT_EQ(vars[2].at("nom"), json::value("D"));
    ASSERT_EQ(Est().slWarnings.size(), 1);
    // The space after A keeps the match from succeeding on a longer name that starts with A.
    EXPECT_TRUE(Est().slWarnings[0].contains(U("variable A "))) << Est().slWarnings[0].toStdString();
}

TEST_F(SeccionesFlujo, CopiasDeDepuracion)
{
    Preg("P");
    QTemporaryDir dir;
    gEdicion.sDirEstudio = dir.path() + u'/';
    // With the flag off, the flow must leave the study folder empty. This has to run before the
    // flag is set, or the files of the second run would hide a failure.
    Flujo(true);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    gFlujo.fDepurGuarda = true;
    json::object doc = Flujo(true);
    QStringList sl = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(sl, (QStringList{U("codcomp_new.json"), U("condiciones_new.json"), U("flujo_new.json"), U("simular.json")}));
    json::value v;
    ASSERT_TRUE(JsonDeBytes(LeerArchivoBytes(dir.filePath(U("simular.json"))), v));
    EXPECT_EQ(v, json::value(doc));

    // The folder does not exist, so the debug copies cannot be written; that must not stop the
    // flow from being built.
    gEdicion.sDirEstudio = dir.filePath(U("no/existe/"));
    EXPECT_NO_THROW(Flujo(true));
}

TEST_F(SeccionesFlujo, CadenasEspeciales)
{
    TPregunta& q = Preg("P");
    TVariableQue& a = Var("A", q);
    a.sVarEnlaceCod = U("P9");
    // Differs from P9 in case alone, so the list must keep one entry, in the spelling found first.
    Var("B", q).sVarEnlaceCod = U("p9");
    Cond(a.Saltos, "P1", "P1=1").sDescrip = U("#EMAIL#=COD(X1)");
    Cond(a.Filtros, "P1", "P1=1").sDescrip = U("ver #EMAIL#=COD(X2)");
    // Of the buttons in this text just the first yields a target, P2. The second has no target
    // field, and P7 in the one after it is not gathered either.
    NuevoTexto(1, 1, U("Pulse #BOTON|Volver|P2# o #BTN|a# #BTN|b|P7#"));
    // The texts of an item-table question are walked as well.
    TPregunta& t = Preg("T");
    t.Bloque = 1;
    NuevoTexto(1, t.nPreg, U("#BTN|Sigue|P8#"));
    CreaListasDependencias();
    CreaListaDestinosBotones();
    Est().CrearCadEspeciales(1);
    EXPECT_EQ(*gListas.slVarEnlazadas, QStringList{U("P9")});
    // X1 is gathered from a description that begins with the #EMAIL#= marker. X2, in Filtros and
    // with a word before the marker, is not.
    EXPECT_EQ(*gListas.slCodVars, QStringList{U("X1")});
    EXPECT_EQ(*gListas.slDestinosBotones, QStringList({U("P2"), U("P8")}));
    LiberaListasDependencias();
    // The lists are gone by now, so the walk must cope with having nowhere to put its findings.
    EXPECT_NO_THROW(Est().CrearCadEspeciales(1));
}

}   // namespace
