/*
 * Fills model objects by hand, turns them into JSON and compares the result by value with an
 * expected document, covering jumps, filters, controls, references, linked variables, fields,
 * sounds, videos and item tables. The builders take a TCodigosFlujo, which gathers condition texts
 * and compiled codes in two parallel lists and hands out positions in them; those positions are
 * the codcomp numbers in the JSON. Because the numbers depend on what was registered earlier, the
 * order of builder calls inside a test matters. Some tests also read side effects, such as study
 * errors and warnings, global flags and the dependency lists.
 */
#include "EntornoFlujo.h"
#include "checking/CodigosFlujo.h"
#include "checking/PiezasFlujo.h"
#include "checking/ValidaExpresion.h"
#include "editing/FlujosModulos.h"
#include "model/GlobalesModelo.h"
#include "model/TTablaItems.h"
#include "editing/RegistroVariables.h"

namespace {

// P1 and P5 are the fields that the conditions and expressions in the tests below refer to, so
// they are registered before the test body runs.
class PiezasFlujo : public EntornoFlujo {
protected:
    void SetUp() override
    {
        EntornoFlujo::SetUp();
        NuevaVariable(U("P1"), tvNumMet, true);
        NuevaVariable(U("P5"), tvAlf, true);
    }
    // GoogleTest builds a new fixture object for each test, so codcomp numbers restart at 0.
    // Within a test the collector is shared, and an earlier builder call shifts the numbers that
    // later ones get.
    TCodigosFlujo c;
};

// The rows pin down when the description is written. @APLAZAR@, @APLAZARLISTA@ and
// @AUTOADMINISTRAR@ write it only if it holds a #, so "sin marca" is dropped and "a#b" is kept.
// @EMAIL@, @CAMBIARIDIOMA@ and @URLEXTERNA@ write it as it is, while the ordinary destination P2
// has no des even for "a#b".
TEST_F(PiezasFlujo, SaltosYFiltrosDescripcionEIncidencia)
{
    auto inc = std::make_unique<TIncidencia>();
    // Incidence 5 is the one these rows can find: the row with 5 gets "inc":5, while the row with
    // 6 loses the key because no such incidence was added here.
    inc->nInci = 5;
    Est().ListInci.Add(std::move(inc));
    struct Caso {
        const char* sDestino;
        const char* sDescrip;
        int nIncidencia;
        const char* sEsperado;
    } casos[] = {
        {"@EMAIL@", "D", -1, R"({"nomvar":"@EMAIL@","cnd":"P1=1","des":"D","codcomp":0})"},
        {"@CAMBIARIDIOMA@", "x", -1, R"({"nomvar":"@CAMBIARIDIOMA@","cnd":"P1=1","des":"x","codcomp":0})"},
        {"@APLAZAR@", "sin marca", -1, R"({"nomvar":"@APLAZAR@","cnd":"P1=1","codcomp":0})"},
        {"@APLAZAR@", "a#b", -1, R"({"nomvar":"@APLAZAR@","cnd":"P1=1","codcomp":0,"des":"a#b"})"},
        {"@APLAZARLISTA@", "#", -1, R"({"nomvar":"@APLAZARLISTA@","cnd":"P1=1","codcomp":0,"des":"#"})"},
        {"@URLEXTERNA@", "u#", -1, R"({"nomvar":"@URLEXTERNA@","cnd":"P1=1","des":"u#","codcomp":0})"},
        {"@URLEXTERNA@", "u", -1, R"({"nomvar":"@URLEXTERNA@","cnd":"P1=1","des":"u","codcomp":0})"},
        {"@AUTOADMINISTRAR@", "#1", -1, R"({"nomvar":"@AUTOADMINISTRAR@","cnd":"P1=1","codcomp":0,"des":"#1"})"},
        {"P2", "a#b", 5, R"({"nomvar":"P2","cnd":"P1=1","inc":5,"codcomp":0})"},
        {"P2", "", 6, R"({"nomvar":"P2","cnd":"P1=1","codcomp":0})"},
    };
    for (const Caso& k : casos) {
        TSaltoQue s;
        s.sNomVar = U(k.sDestino);
        s.sDescrip = U(k.sDescrip);
        s.sCondicion = U("P1=1");
        s.nIncidencia = k.nIncidencia;
        EXPECT_EQ(json::value(JSONSaltoFiltro(s, c)), Esperado(k.sEsperado)) << k.sDestino << " " << k.sDescrip;
    }
    // Ten rows with the same condition leave a single entry, which is why codcomp is 0 in all of
    // them.
    EXPECT_EQ(c.slCond, QStringList{U("P1=1")});
}

// A condition that fails to compile keeps its text in cnd but gets no codcomp. Nothing enters the
// collector, so later positions are not shifted, and the study gains one error.
TEST_F(PiezasFlujo, CondicionQueNoCompilaNoLlevaCodigo)
{
    TFiltroQue f;
    f.sNomVar = U("P2");
    f.sCondicion = U("P1=");
    EXPECT_EQ(json::value(JSONSaltoFiltro(f, c)), Esperado(R"({"nomvar":"P2","cnd":"P1="})"));
    EXPECT_TRUE(c.slCond.isEmpty());
    EXPECT_EQ(Est().slErrores.size(), 1);
}

TEST_F(PiezasFlujo, ControlMensajes)
{
    TControlQue ctl;
    ctl.sCondicion = U("P1=1");
    ctl.Accion = nAccionEmail;
    ctl.Vari = U("P1");
    // With no messages, mens is still present as an empty array.
    EXPECT_EQ(json::value(JSONControl(ctl, c)), Esperado(R"({"cnd":"P1=1","codcomp":0,"acc":2,"mens":[]})"));
    ctl.GuardaControl(1, U("#EMAIL#=COD(P5)"));
    // A message with a null text is left out, so the array below holds id 1 and no id 2.
    ctl.GuardaControl(2, QString());
    // The dependency lists are created just before the second call, so the P5 found in them comes
    // from the COD(P5) of the message.
    CreaListasDependencias();
    EXPECT_EQ(json::value(JSONControl(ctl, c)),
              Esperado(R"J({"cnd":"P1=1","codcomp":0,"acc":2,"mens":[{"id":1,"trad":"#EMAIL#=COD(P5)"}]})J"));
    EXPECT_EQ(*gListas.slCodVars, QStringList{U("P5")});
}

TEST_F(PiezasFlujo, ReferenciaSinYConIdiomas)
{
    TTXTRefer r;
    r.Condicion = U("P1=1");
    r.Referencia = U("EXP(P1+1)");
    // The flag is cleared first so that its change can be traced: EXP(P1+1) must leave it false,
    // and GPS(1) must then set it.
    gModelo.fUsaGPS = false;
    // Here xpr_codcomp holds the compiled code itself, whereas codcomp holds a position in the
    // collector. The default values tested further down write a position under the same key.
    json::value esperado = Esperado(R"J({"cnd":"P1=1","codcomp":0,"xpr":"EXP(P1+1)","xpr_codcomp":$1})J", {Codigo("P1+1")});
    EXPECT_EQ(json::value(JSONReferencia(r, c)), esperado);
    EXPECT_FALSE(gModelo.fUsaGPS);

    TTXTRefer g;
    g.Referencia = U("GPS(1)");
    // Without a condition there is neither cnd nor codcomp, and a reference that is not an EXP has
    // no xpr_codcomp.
    EXPECT_EQ(json::value(JSONReferencia(g, c)), Esperado(R"J({"xpr":"GPS(1)"})J"));
    EXPECT_TRUE(gModelo.fUsaGPS);

    TTXTRefer i;
    i.Referencia = U("nada");
    for (const char* s : {"TEXTO(\"uno\")", "EXP(P1*2)", ""}) {
        auto h = std::make_unique<TTXTReferIdiomas>();
        h->Referencia = U(s);
        // Count is read before the object is added, so the languages are numbered 1, 2 and 3.
        h->nIdioma = i.ilRefer.Count() + 1;
        i.ilRefer.Add(std::move(h));
    }
    QString sNormal1 = U("TEXTO(\"uno\")"), sNormal2 = U("EXP(P1*2)");
    QStringList slErr;
    // ValidaExpresion rewrites its first argument in place. The expected trad values are therefore
    // its output, not the literals typed above.
    ValidaExpresion(sNormal1, nullptr, QString(), slErr);
    ValidaExpresion(sNormal2, nullptr, QString(), slErr);
    json::object o = JSONReferencia(i, c);
    const json::array& refer = o.at("refer").as_array();
    // Three languages go in and two come out, since the one with an empty reference is skipped.
    // The size is asserted because the next lines index the array.
    ASSERT_EQ(refer.size(), 2u);
    EXPECT_EQ(refer[0], (json::object{{"id", 1}, {"trad", AJson(sNormal1)}}));
    EXPECT_EQ(refer[1], (json::object{{"id", 2}, {"trad", AJson(sNormal2)}, {"codcomp", AJson(Codigo("P1*2"))}}));
}

// The model's Referencia is normalised in save mode only; the JSON keeps the
// text as it was in both.
TEST_F(PiezasFlujo, ReferenciaSoloSeNormalizaAlGuardar)
{
    // Spaces and the lower-case p1 make the normalised form differ from the original, without
    // which the two modes could not be told apart.
    const QString sOriginal = U("EXP( p1 + 1 )");
    QString sNormal = sOriginal;
    QStringList slErr;
    ValidaExpresion(sNormal, nullptr, QString(), slErr);
    for (bool fGuardando : {false, true}) {
        TCodigosFlujo cf;
        cf.fGuardando = fGuardando;
        // Both the collector and the reference are new in each pass, because the save pass
        // rewrites Referencia and would spoil the input of a later one.
        TTXTRefer r;
        r.Referencia = sOriginal;
        EXPECT_EQ(JSONReferencia(r, cf).at("xpr"), json::value(AJson(sOriginal)));
        EXPECT_EQ(r.Referencia, fGuardando ? sNormal : sOriginal) << fGuardando;
    }
}

// An entry is shared when the code is equal and the text matches ignoring case: "p1=1" with c1
// finds position 0. The same text with c2 gets position 1, and another text with c1 gets position
// 2. A text may therefore appear more than once in slCond, and looking it up by text alone is
// ambiguous.
TEST_F(PiezasFlujo, CodigoCompartidoPorTextoYCodigo)
{
    struct Caso {
        const char* sTexto;
        const char* sCodigo;
        int nIndice;
        bool fNuevo;
    } casos[] = {
        {"P1=1", "c1", 0, true},  {"p1=1", "c1", 0, false}, {"P1=1", "c2", 1, true},
        {"P1=1", "c2", 1, false}, {"X", "c1", 2, true},     {"{\"dif\":1}", "{\"dif\":1}", 3, true},
        {"{\"dif\":1}", "{\"dif\":2}", 4, true},
    };
    for (const Caso& k : casos) {
        // The flag starts as the opposite of the expected value, so a call that never wrote to it
        // would fail the check.
        bool fNuevo = !k.fNuevo;
        EXPECT_EQ(c.DameIndiceCodComp(U(k.sTexto), U(k.sCodigo), &fNuevo), k.nIndice) << k.sTexto << k.sCodigo;
        EXPECT_EQ(fNuevo, k.fNuevo) << k.sTexto << k.sCodigo;
    }
    // A position must be valid in both lists, so they have to grow together.
    EXPECT_EQ(c.slCond.size(), c.slCodComp.size());
}

// Literals keep their case in code: P5='A' and P5='a' do not share one.
TEST_F(PiezasFlujo, LiteralesDeDistintaCajaNoComparten)
{
    TFiltroQue a, b;
    a.sCondicion = U("P5=\"A\"");
    b.sCondicion = U("P5=\"a\"");
    const json::object oa = JSONSaltoFiltro(a, c), ob = JSONSaltoFiltro(b, c);
    // The builder leaves the compiled code in the filter's sCodComp. The two texts match when case
    // is ignored, so the difference in code is what gives them positions 0 and 1.
    ASSERT_NE(a.sCodComp, b.sCodComp);
    EXPECT_EQ(oa.at("codcomp"), json::value(0));
    EXPECT_EQ(ob.at("codcomp"), json::value(1));
    EXPECT_EQ(c.slCodComp, (QStringList{a.sCodComp, b.sCodComp}));
}

// The name is replaced inside #BTN or #BOTON markup closed by a #, and also in #BTNX. Unclosed
// markup stays as it is, a name in another case (p5) does not match, and button markup without a
// variable does not stop the next one from being handled. Double quotes inside markup become
// single ones even when the name does not match, so a text can change without a rename.
TEST_F(PiezasFlujo, RenombraEnBotones)
{
    struct Caso {
        const char* sTexto;
        const char* sEsperado;
    } casos[] = {
        {"A | B | C #BTN|Ir|P5# fin", "A | B | C #BTN|Ir|P6# fin"},
        {"#BTN|Ir|P5|x", "#BTN|Ir|P5|x"},
        {"#BTN|Ir|P9# y #BOTON|Volver|P5|z#", "#BTN|Ir|P9# y #BOTON|Volver|P6|z#"},
        {"#BTN|\"Ir\"|P9#", "#BTN|'Ir'|P9#"},
        {"#BTN|a# #BTN|b|P5#", "#BTN|a# #BTN|b|P6#"},
        {"#5 #BTNX|1|P5#", "#5 #BTNX|1|P6#"},
        {"#BTN|Ir|p5#", "#BTN|Ir|p5#"},
        {"", ""},
    };
    for (const Caso& k : casos) EXPECT_EQ(RenombraEnBotones(U("P5"), U("P6"), U(k.sTexto)), U(k.sEsperado)) << k.sTexto;
}

TEST_F(PiezasFlujo, VariablesEnlazadas)
{
    // Before anything is linked the result is an empty text, not an empty JSON array.
    EXPECT_EQ(JSONVarEnlazadas(&c), QString());
    TVariableQue& sin = *DameVariable(NuevaVariable(U("SIN"), tvCatNom, true));
    (void)sin;
    TVariableQue& con = *DameVariable(NuevaVariable(U("CON"), tvCatNom, true));
    con.ntamanyo = 30;
    con.nPosMostrarCod = 1;
    for (const char* s : {"1", "2"}) {
        auto cod = std::make_unique<TCodigoQue>();
        cod->DefCod = U(s);
        cod->GuardaCodigo(1, U("uno"));
        con.Codigos->Add(std::move(cod));
    }
    // The JSON carries the bare file name, a.png, and adds imgx and imgy for the code that has an
    // image.
    con.Codigos->GetItems(0)->Imagen = U("C:\\img\\a.png");
    con.Codigos->GetItems(0)->nFijo = 1;
    con.Codigos->GetItems(1)->sCondicion = U("P1=1");
    CreaListaVarEnlazadas();
    // Entries follow the order of these calls. NADIE is not a field and yields no entry, and SIN,
    // which has no codes, yields just its name.
    for (const char* s : {"SIN", "NADIE", "CON"}) AnyadeVarEnlazada(U(s));
    // The condition is registered beforehand, so the second code of CON can refer to it as
    // position 0 without repeating its text.
    c.DameIndiceCodComp(U("P1=1"), Codigo("P1=1"));
    json::value v;
    ASSERT_TRUE(JsonDeTexto(JSONVarEnlazadas(&c), v));
    const QString sCodigo = Codigo("P1=1");
    EXPECT_EQ(v, Esperado(R"([{"nomvar":"SIN"},{"nomvar":"CON","cods":[
        {"def":"1","fijo":1,"img":"a.png","imgx":0,"imgy":0,"noms":[{"id":1,"trad":"uno"}]},
        {"def":"2","codcomp":0,"noms":[{"id":1,"trad":"uno"}]}],
        "tamimg":30,"moscod":0,"zoom":0,"moscodpos":1}])"));
    // With no collector there is no list to point into, so the code entry carries the condition
    // text in cnd and the compiled code itself in codcomp.
    ASSERT_TRUE(JsonDeTexto(JSONVarEnlazadas(nullptr), v));
    EXPECT_EQ(v.as_array()[1].at("cods").as_array()[1],
              Esperado(R"({"def":"2","cnd":"P1=1","codcomp":$1,"noms":[{"id":1,"trad":"uno"}]})", {sCodigo}));
}

class NodosFlujo : public PiezasFlujo {
protected:
    // Builds the node in a new object so that keys from an earlier call cannot linger. The
    // collector is still the shared one, so positions run on from node to node.
    json::object Nodo(TVariableQue& v, bool fBloque, bool fSemi = false)
    {
        json::object o;
        v.Flujo(o, c, fBloque, fSemi);
        return o;
    }
    static void ValDef(TVariableQue& v, const char* sValor, const char* sCond = "")
    {
        auto vd = std::make_unique<TValDefQue>();
        vd->sValDef = U(sValor);
        vd->sCondicion = U(sCond);
        v.ValDefs.Add(std::move(vd));
    }
};

TEST_F(NodosFlujo, ValoresPorDefectoYOcultacion)
{
    TVariableQue& v = *DameVariable(NuevaVariable(U("V"), tvNumMet, true));
    v.nTamCamGra = v.nLon1 = 3;
    v.sValIntro.clear();
    ValDef(v, "3");
    ValDef(v, "EXP(P1+1)", "P1=1");
    // A plain 3 and a conditioned EXP give no valdefs key. Once VALOR(5) is added below, the three
    // values appear, including the two that were left out here.
    EXPECT_FALSE(Nodo(v, false).contains("valdefs"));

    ValDef(v, "VALOR(5)");
    json::object o = Nodo(v, false);
    // Position 0 is the condition and position 1 the expression, stored in slCond under its whole
    // text, EXP(P1+1). Values that are not an EXP get an empty xpr_codcomp.
    EXPECT_EQ(o.at("valdefs"), Esperado(R"J([{"xpr":"3","xpr_codcomp":""},
        {"cnd":"P1=1","codcomp":0,"xpr":"EXP(P1+1)","xpr_codcomp":1},
        {"xpr":"VALOR(5)","xpr_codcomp":""}])J"));
    EXPECT_EQ(c.slCond, (QStringList{U("P1=1"), U("EXP(P1+1)")}));

    TVariableQue& h1 = *DameVariable(NuevaVariable(U("H1"), tvNumMet, true));
    TVariableQue& h2 = *DameVariable(NuevaVariable(U("H2"), tvNumMet, true));
    for (TVariableQue* h : {&h1, &h2}) {
        h->fOculta = true;
        h->nMayusculas = 1;
        h->Oculta = std::make_unique<TExpComp>();
        h->Oculta->sCondicion = U("P1=2");
    }
    // One field is written alone and the other as part of a block. The hiding condition appears in
    // both modes and, being the same text, shares one position.
    const json::object o1 = Nodo(h1, false), o2 = Nodo(h2, true);
    EXPECT_EQ(o1.at("may"), json::value(1));
    EXPECT_EQ(o1.at("oculta_cnd"), json::value("P1=2"));
    EXPECT_EQ(o1.at("oculta_codcomp"), o2.at("oculta_codcomp"));
    // A hidden field without default values still gets valdefs, as an empty array.
    EXPECT_EQ(o1.at("valdefs"), json::value(json::array()));
}

// The same variable is written three ways. Alone it carries its type, sizes, quotas and group;
// inside a block those keys go but filters and jumps stay; with the semi flag the filters and
// jumps go too.
TEST_F(NodosFlujo, ClavesSegunModo)
{
    TVariableQue& v = *DameVariable(NuevaVariable(U("M"), tvMul, true));
    v.Metodo = 2;
    v.fMultEsp = true;
    v.nLon2 = 1;
    v.sValores = U("1_5");
    v.ngrupo = 3;
    v.nCuotas = 2;
    v.nDefCodFlujo = 0;
    v.fIdentificativa = true;
    v.fRecalcular = false;
    v.fNecesarea = false;
    v.fprohibidas = true;
    v.GuardaTexExt(1, U("ext"));
    v.GuardaTexExt(2, QString());
    Cond(v.Filtros, "M", "P1=1");
    Cond(v.Saltos, "P5", "P1=1");
    // Writing a field marked as identifying sets this global flag, so it is cleared first to show
    // that Nodo is what sets it.
    gArchivo.fIdentif = false;
    const json::object plano = Nodo(v, false);
    EXPECT_TRUE(gArchivo.fIdentif);
    for (const char* k : {"tipo", "cuotas", "flujo", "defflujo", "multesp", "grupo", "tam", "ln1", "ln2", "valp"})
        EXPECT_TRUE(plano.contains(k)) << k;
    EXPECT_EQ(plano.at("txtext"), Esperado(R"([{"id":1,"trad":"ext"}])"));
    for (const char* k : {"identif", "prohi", "recal"}) EXPECT_TRUE(plano.contains(k)) << k;
    // The two switched-off flags behave differently: recal is written as an explicit 0, while nece
    // disappears.
    EXPECT_EQ(plano.at("recal"), json::value(0));
    EXPECT_FALSE(plano.contains("nece"));

    const json::object bloque = Nodo(v, true);
    for (const char* k : {"tipo", "cuotas", "flujo", "defflujo", "multesp", "grupo", "tam", "ln1", "ln2", "valp"})
        EXPECT_FALSE(bloque.contains(k)) << k;
    EXPECT_TRUE(bloque.contains("filtros") && bloque.contains("saltos"));
    const json::object semi = Nodo(v, true, true);
    EXPECT_FALSE(semi.contains("filtros") || semi.contains("saltos"));
    // Method 0 brings tam back inside a block, where method 2 left it out.
    v.Metodo = 0;
    EXPECT_TRUE(Nodo(v, true).contains("tam"));

    // An HTML5 widget names its kind.
    EXPECT_FALSE(plano.contains("html5"));
    v.nHTML5 = std::make_unique<TPropsHTML5>();
    v.nHTML5->sTipo = U("estrellas");
    EXPECT_EQ(Nodo(v, false).at("html5"), json::value("estrellas"));
}

TEST_F(NodosFlujo, SonidoSinLogica)
{
    TSonido s;
    s.sNombre = U("S1");
    s.nSon = 2;
    json::object o;
    s.Flujo(o, c);
    // Without jumps or filters the node has no saltos or filtros key at all, unlike mens or
    // valdefs, which can be empty arrays.
    EXPECT_EQ(json::value(o), Esperado(R"({"nom":"S1","numsonido":2})"));
    TVideo vid;
    vid.sNombre = U("V1");
    vid.nVid = 1;
    Cond(vid.Saltos, "P1", "P1=1");
    json::object ov;
    vid.Flujo(ov, c);
    EXPECT_EQ(json::value(ov), Esperado(R"({"nom":"V1","numvideo":1,"saltos":[{"nomvar":"P1","cnd":"P1=1","codcomp":0}]})"));
}

class TablaFlujo : public PiezasFlujo {
protected:
    TSubTablaitems& Sub(TTablaitems& t, int nTipo, const char* sNombre)
    {
        auto s = std::make_unique<TSubTablaitems>();
        s->Tipotabla = nTipo;
        s->sNombre = U(sNombre);
        s->sNS = U("98");
        s->sNC = U("99");
        s->sMaximo = U("3");
        s->sReparto = U("100");
        s->sValIntro = U("&");
        // The reference is taken before the move, which empties s. It stays valid afterwards
        // because moving a unique_ptr does not move the object it owns.
        TSubTablaitems& r = *s;
        t.ilSubtablas.Add(std::move(s));
        return r;
    }
};

// Only the R and K subtables are listed under subtablas, but N still adds its text to the title:
// "T", "A", "B" and no text for K give "T [A] [B] []". R carries reparto and K carries maximo,
// although Sub fills both fields in each.
TEST_F(TablaFlujo, SubtablasFilasYTextosExtra)
{
    TPregunta& q = Preg("T");
    q.Bloque = 1;
    TTablaitems& t = *NuevaTablaItems();
    q.nTitems = t.nTablaitems;
    t.sNomTabla = U("T");
    t.fScroll = t.fRadBtn = true;
    t.GuardaTexExt(1, U("T"));
    Sub(t, nTablaNormal, "N").GuardaTexExt(1, U("A"));
    TSubTablaitems& r = Sub(t, nTablaReparto, "R");
    r.GuardaTexExt(1, U("B"));
    r.sCondicion = U("P1=1");
    r.fImprescindible = true;
    r.sNC = U("n/c");   // not a whole number: 0 and a warning
    TSubTablaitems& k = Sub(t, nTablaRanking, "K");
    k.GuardaTextoControl(1, U("uno"));
    // A null control text is kept as an empty trad, unlike null messages and extra texts, which
    // are dropped.
    k.GuardaTextoControl(2, QString());
    k.sNC = QString();   // none: 0 without a warning
    k.fImprescindible = false;
    TVariableQue& f1 = Var("T_1", q);
    f1.nFlujo = -1;
    f1.nEnt = 4;
    TVariableQue& f2 = Var("T_2", q);
    // With method 1 the field loses tam and ln1, which T_1 keeps with method 0.
    f2.Metodo = 1;
    f2.nEnt = 6;
    json::object o;
    t.Flujo(o, q, c);
    EXPECT_EQ(json::value(o), Esperado(R"({"nom":"T","scroll":1,"radbtn":1,"subtablas":[
        {"nomvar":"R","tipotabla":2,"ns":98,"nc":0,"reparto":"100","necesaria":1,"intro":"&","codcomp":0},
        {"nomvar":"K","tipotabla":3,"ns":98,"nc":0,"maximo":3,"necesaria":0,"intro":"&",
         "txt_control":[{"id":1,"trad":"uno"},{"id":2,"trad":""}]}],
        "vars":[{"nom":"T_1","tip":1,"nece":1,"intro":"","met":0,"tam":2,"ln1":2},
                {"nom":"T_2","tip":1,"nece":1,"intro":"","met":1}],
        "txtext":[{"id":1,"trad":"T [A] [B] []"}],
        "grupo":0,"flujo":0,"ent":6})"));
    // The single warning belongs to R, whose "n/c" is not a number. K has no value at all, which
    // gives the same 0 silently.
    ASSERT_EQ(Est().slWarnings.size(), 1);
    EXPECT_TRUE(Est().slWarnings[0].contains(U("subtabla R de la tabla T"))) << Est().slWarnings[0].toStdString();
}

TEST_F(TablaFlujo, SinSubtablasDeRepartoNiRanking)
{
    TPregunta& q = Preg("T");
    q.Bloque = 1;
    TTablaitems& t = *NuevaTablaItems();
    q.nTitems = t.nTablaitems;
    t.GuardaTexExt(1, U("solo"));
    Sub(t, nTablaNormal, "N").GuardaTexExt(1, U("A"));
    Sub(t, nTablaValoracion, "V");
    json::object o;
    t.Flujo(o, q, c);
    // With neither a reparto nor a ranking subtable the key is missing, while vars is written as
    // an empty array. Both subtables still add their brackets to the title.
    EXPECT_FALSE(o.contains("subtablas"));
    EXPECT_EQ(o.at("txtext"), Esperado(R"([{"id":1,"trad":"solo [A] []"}])"));
    EXPECT_EQ(o.at("vars"), json::value(json::array()));
}

}   // namespace
