/*
 * Builds studies in memory, writes their flow, action, entity, validation, selector and id-field
 * sections to JSON and reads them into a new study, checking both the JSON and the reloaded
 * objects. The fixture does the writing and reading, and the last test goes through a real study
 * file instead, to see how opening fails. The current study, the variable registry, gModelo and
 * gEdicion are shared global state, so a test sets what it depends on before the call under test.
 * Several checks cover side effects of saving, such as compiled conditions and collected errors.
 */
#include "EntornoArchivo.h"
#include "persistence/PendienteSecciones.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

class SeccionesEstudio : public EntornoArchivo {
protected:
    // The sections of e written and read back into a new current study.
    TEstudioQue& IdaYVuelta(TEstudioQue& e)
    {
        json::object doc;
        GuardarSeccionesFlujosAcciones(e, doc);
        GuardarSeccionEntidades(e, doc);
        GuardarSeccionValidacion(e, doc);
        GuardarSeccionSelInd(e, doc);
        GuardarSeccionCamposId(e, doc);
        ultimo = doc;
        TEstudioQue& n = EstudioNuevo();
        Cargar(n, doc);
        return n;
    }
    // Flows and actions are written by one call but read by two. The validation test passes a
    // document that holds just "validacion", so the other loaders have to accept a document
    // without their section. Validation comes before the selector because loading it resets
    // gModelo.fRevisarSelIndividuo, which the selector may then set.
    static void Cargar(TEstudioQue& n, const json::object& doc)
    {
        CargarSeccionFlujos(n, doc);
        CargarSeccionAcciones(n, doc);
        CargarSeccionEntidades(n, doc);
        CargarSeccionValidacion(n, doc);
        CargarSeccionSelInd(n, doc);
        CargarSeccionCamposId(n, doc);
    }
    // A saved empty study with the sections of extra put in; opened again.
    bool AbrirCon(const json::object& extra)
    {
        // EXPECT rather than ASSERT, since ASSERT needs a function that returns void.
        EXPECT_TRUE(Est().Guardar(Krm()));
        json::object doc = LeerDoc(Krm());
        // A key of extra replaces a section already saved under that name, or adds it.
        for (const auto& kv : extra) doc[kv.key()] = kv.value();
        EscribirTexto(Krm(), JsonATextoAscii(doc));
        return Abrir(Krm());
    }
    // The document of the latest IdaYVuelta, kept so that a test can check the JSON after the
    // study was read back.
    json::object ultimo;
};

TEST_F(SeccionesEstudio, ControlesDeValidacionContraElPrimero)
{
    TEstudioQue& e = Est();
    NuevaVariable(U("P1"), tvNumMet, true);
    // Three conditions on the same variable that differ in one number, so their codes can be
    // compared by length.
    for (const char* s : {"P1 > 1", "P1 > 2", "P1 > 3"}) e.NuevoControlValidacion(U(s), 0, U("mal"), U("P1"));
    e.SVariablesValidacion = U("P1");
    json::object doc;
    GuardarSeccionValidacion(e, doc);
    const json::array& c = doc.at("validacion").at("controles").as_array();
    ASSERT_EQ(c.size(), 3u);
    const QString s0 = AQString(c[0].at("codcomp").as_string()), s1 = AQString(c[1].at("codcomp").as_string());
    EXPECT_NE(s0, s1);
    EXPECT_LT(s1.size(), s0.size());   // written against the first one
    // Saving also changes the study: the first control ends with its mst filled, while the two
    // written against it have none.
    EXPECT_FALSE(e.ListControlesValidacion[0]->mst.isEmpty());
    EXPECT_TRUE(e.ListControlesValidacion[1]->mst.isEmpty());
    EXPECT_TRUE(e.ListControlesValidacion[2]->mst.isEmpty());
    EXPECT_EQ(doc.at("validacion").at("variables"), "P1");

    // Without a first condition every later control gets its full code.
    e.ListControlesValidacion[0]->sCondicion.clear();
    // A condition that does not compile. Its control is written without "codcomp", and the save
    // reports it in slErrores.
    e.ListControlesValidacion[2]->sCondicion = U("(((");
    // Emptied so that the exact comparison below sees just the errors of the second save.
    e.slErrores.clear();
    json::object doc2;
    GuardarSeccionValidacion(e, doc2);
    const json::array& d = doc2.at("validacion").at("controles").as_array();
    EXPECT_FALSE(d[0].as_object().contains("codcomp"));
    // The condition is still "P1 > 2", as in the first save, yet its code is now longer than s1
    // because there is no first code to write it against.
    EXPECT_GT(d[1].at("codcomp").as_string().size(), size_t(s1.size()));   // in full
    EXPECT_FALSE(e.ListControlesValidacion[1]->mst.isEmpty());
    EXPECT_FALSE(d[2].as_object().contains("codcomp"));
    // One entry, ": " followed by the condition. The empty first condition is not reported as an
    // error.
    EXPECT_EQ(e.slErrores, QStringList({U(": (((")}));

    TEstudioQue& n = EstudioNuevo();
    // Loads doc, not doc2, so the conditions expected are those from before the edits above.
    Cargar(n, doc);
    ASSERT_EQ(n.ListControlesValidacion.Count(), 3);
    EXPECT_EQ(n.ListControlesValidacion[1]->sCondicion, U("P1 > 2"));
    EXPECT_EQ(n.ListControlesValidacion[1]->Tipo, 0);
    EXPECT_EQ(n.ListControlesValidacion[1]->Mensaje, U("mal"));
    // The element carries a "codcomp", but reading leaves sCodComp empty.
    EXPECT_TRUE(n.ListControlesValidacion[1]->sCodComp.isEmpty());
    EXPECT_EQ(n.SVariablesValidacion, U("P1"));
}

TEST_F(SeccionesEstudio, AccionesFlujosYCamposId)
{
    TEstudioQue& e = Est();
    auto a = std::make_unique<TAccFinales>();
    a->sAccion = U("ENVIAR");
    // Mixed on purpose: names and the operator come out in capitals while the quoted text keeps
    // its case, giving P1 = 1 Y NOMBRE = "ana y luis".
    a->sCondicion = U("p1 = 1 y nombre = \"ana y luis\"");
    e.ListAcciones.Add(std::move(a));
    // An action without a condition. Its element has a single key, so no empty "cnd" is written.
    e.ListAcciones.Add(std::make_unique<TAccFinales>());
    e.ListAcciones.Last()->sAccion = U("FIN");
    auto f = std::make_unique<TFlujo>();
    // Not kept by the round trip: the single flow comes back with number 1.
    f->nFlujo = 9;
    f->slVarPri << U("P1");
    // The three lists run in parallel. Index i describes one section, for example code 3 with A2
    // and B2 at index 2.
    for (int i = 0; i < 3; ++i) {
        f->ilCodigos.Add(i + 1);
        f->slVarInicio << U("A%1").arg(i);
        f->slVarFin << U("B%1").arg(i);
    }
    e.ListFlu.Add(std::move(f));
    // A study may already hold id fields from the configuration, as the next test shows. Without
    // the clear they would upset the counts and positions checked below.
    e.ilVarsID.Clear();
    e.ilVarsID.Add(std::make_unique<TVariablesID>());
    e.ilVarsID.Last()->funcion = U("GUID()");
    e.ilVarsID.Last()->sVariable = U("ID1");
    e.ilVarsID.Last()->factiva = true;

    TEstudioQue& n = IdaYVuelta(e);
    const json::array& acc = ultimo.at("acciones").as_array();
    EXPECT_EQ(acc[0].at("cnd"), "P1 = 1 Y NOMBRE = \"ana y luis\"");
    EXPECT_EQ(acc[1].as_object().size(), 1u);
    ASSERT_EQ(n.ListAcciones.Count(), 2);
    EXPECT_EQ(n.ListAcciones[0]->sCondicion, U("P1 = 1 Y NOMBRE = \"ana y luis\""));
    EXPECT_TRUE(n.ListAcciones[1]->sCondicion.isEmpty());

    const json::array& sec = ultimo.at("flujos").as_array()[0].at("varsec").as_array();
    // The "id" of a section is its position from 0, not its code, which starts at 1 here.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sec[size_t(i)].at("id"), i);
    ASSERT_EQ(n.ListFlu.Count(), 1);
    const TFlujo& g = *n.ListFlu[0];
    EXPECT_EQ(g.nFlujo, 1);
    EXPECT_EQ(g.slVarPri, QStringList({U("P1")}));
    EXPECT_EQ(g.ilCodigos.Count(), 3);
    EXPECT_EQ(g.ilCodigos[2], 3);
    EXPECT_EQ(g.slVarFin, QStringList({U("B0"), U("B1"), U("B2")}));

    ASSERT_EQ(n.ilVarsID.Count(), 1);
    EXPECT_EQ(n.ilVarsID[0]->funcion, U("GUID()"));
    EXPECT_TRUE(n.ilVarsID[0]->factiva);
    EXPECT_EQ(ultimo.at("camposid").as_array()[0].at("activo"), true);
}

// A document without "camposid" empties the list instead of leaving the configured fields in
// place.
TEST_F(SeccionesEstudio, SinCamposIdSeDescartanLosDeLaConfiguracion)
{
    // The J delimiter is needed: the text contains a parenthesis followed by a quote, which would
    // end a plain raw string.
    Preparar(R"J({"camposid":[{"func":"GPS(VALIDO)","nomvar":"GPS1","activo":true}]})J");
    ASSERT_EQ(Est().ilVarsID.Count(), 1);
    CargarSeccionCamposId(Est(), json::object());
    EXPECT_EQ(Est().ilVarsID.Count(), 0);
}

TEST_F(SeccionesEstudio, Selector)
{
    auto st = std::make_unique<TEstilo>();
    st->ID = 3;
    st->Nombre = U("sel3");
    Est().ListEstilos.Add(std::move(st));
    // The constructor stores its default text under the editing language of that moment. Building
    // s under language 2 gives it a default there, and going back to 1 makes the selectors built
    // later get theirs in language 1.
    gEdicion.nIdiomaEdicion = 2;
    auto s = std::make_unique<TSelIndividuos>();
    gEdicion.nIdiomaEdicion = 1;
    EXPECT_EQ(s->RetornaTextoPreg0(2), U("Seleccionado: @1"));
    s->sSexo = U("SEXO");
    s->sEdad = U("EDAD");
    s->nindividuos = 6;
    s->GuardaTextoPreg0(1, U("Elegido: @1"));
    s->GuardaTextoPreg(1, U("¿Quién vive?"));
    s->GuardaTextoCabecera(s->ilTextoSexo, 1, U("Sexo"));
    s->fHabil = false;
    s->fOculta = true;
    s->ilCodigos.Add(std::make_unique<TCodSelIndividuos>());
    s->ilCodigos.Last()->min = 18;
    s->ilCodigos.Last()->max = 30;
    s->ilCodigos.Last()->DefCod = U("1");
    json::object o;
    s->Guardar(o);
    // sOtra was never set, so neither its name nor its header text is written.
    EXPECT_FALSE(o.contains("otra"));
    EXPECT_FALSE(o.contains("txtcabotra"));
    EXPECT_EQ(o.at("habil"), false);

    TSelIndividuos r;
    r.Cargar(o);
    EXPECT_TRUE(r.sOtra.isEmpty());
    EXPECT_TRUE(r.ilTextoOtra.IsEmpty());
    EXPECT_FALSE(r.fHabil);
    EXPECT_TRUE(r.fOculta);
    EXPECT_EQ(r.RetornaTextoPreg0(1), U("Elegido: @1"));
    EXPECT_EQ(r.RetornaTextoPreg0(2), U("Seleccionado: @1"));
    // Two texts, not three: the loaded text of language 1 replaces the default that r got when it
    // was built.
    EXPECT_EQ(r.ilTextoPreg0.Count(), 2);
    EXPECT_EQ(r.RetornaTextoPreg(1), U("¿Quién vive?"));
    ASSERT_EQ(r.ilCodigos.Count(), 1);
    EXPECT_EQ(r.ilCodigos[0]->max, 30);

    // Each node is read into a new selector. Style 3 gives its name "sel3", an explicit "clasesel"
    // wins over the style, and the unknown style 8 leaves the class empty. Two texts with the same
    // id count as one.
    const struct {
        const char* sNodo;
        const char* sClaseSel;
        bool fHabil;
        int nTextos;
    } casos[] = {
        {R"J({"estilsel":3})J", "sel3", true, 0},
        {R"J({"estilsel":3,"clasesel":"propia"})J", "propia", true, 0},
        {R"J({"estilsel":8})J", "", true, 0},
        {R"J({"txtselector":[{"id":1,"trad":"a"},{"id":1,"trad":"b"}]})J", "", true, 1},
        {R"J({"habil":true,"oculta":false})J", "", true, 0},
    };
    for (const auto& c : casos) {
        TSelIndividuos v;
        v.Cargar(Parse(c.sNodo));
        EXPECT_EQ(v.sClaseSel, U(c.sClaseSel)) << c.sNodo;
        EXPECT_EQ(v.fHabil, c.fHabil) << c.sNodo;
        EXPECT_EQ(v.ilTextoPreg.Count(), c.nTextos) << c.sNodo;
        EXPECT_EQ(v.RetornaTextoPreg0(1), U("Seleccionado: @1")) << c.sNodo;   // older files keep the default
        EXPECT_TRUE(v.ilCodigos.IsEmpty());
    }
    TSelIndividuos v;
    v.Cargar(Parse(R"J({"txtselector":[{"id":1,"trad":"a"},{"id":1,"trad":"b"}]})J"));
    // With a repeated language id the last text wins.
    EXPECT_EQ(v.RetornaTextoPreg(1), U("b"));
}

TEST_F(SeccionesEstudio, SelectorAntiguoPendienteDeRevision)
{
    const json::object doc{{"selind", json::object{{"sexo", "S"}}}};
    // Set beforehand to prove that loading the validation section clears it, even when the
    // document has none.
    gModelo.fRevisarSelIndividuo = true;
    CargarSeccionValidacion(Est(), json::object());
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);
    NuevaVariable(U("SIND_SELECCIONADO1"), tvAlf, true);
    CargarSeccionSelInd(Est(), doc);
    ASSERT_NE(Est().nSelIndividuo, nullptr);
    EXPECT_EQ(Est().nSelIndividuo->sSexo, U("S"));
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);
    // The same selector node is loaded twice and just the registered type of the variable changes.
    // With tvAlf nothing is pending, and with tvNumMet the flag is raised.
    DameVariable(BuscaVariable(U("SIND_SELECCIONADO1")))->Tipo = tvNumMet;
    CargarSeccionSelInd(Est(), doc);
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    ReiniciarEstadoModelo();
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo);
}

TEST_F(SeccionesEstudio, Entidades)
{
    TEstudioQue& e = Est();
    // Incidence 3 is the one that exists. Of the two jumps below, the one to 3 keeps its number,
    // and the one to 7 is written without "inc" and reads back as -1.
    auto inci = std::make_unique<TIncidencia>();
    inci->nInci = 3;
    e.ListInci.Add(std::move(inci));
    auto en = std::make_unique<TEntidad>();
    en->nombre = U("HOGAR");
    en->Condrech = std::make_unique<TExpComp>();   // without its button: not written
    en->Condrech->sCondicion = U("P1 = 1");
    en->btnfin = std::make_unique<TCodigoQue>();
    en->btnfin->GuardaCodigo(1, U("Terminar"));
    en->CondFin = std::make_unique<TExpComp>();
    en->CondFin->sCondicion = U("p1 = 2");
    en->sClaseFin = U("btn");
    // No incidence 12 exists, but unlike in the jumps the number is kept and comes back as 12.
    en->incifin = 12;
    // fSistema true becomes "sis" 1 with "guiones" 0. False leaves "sis" out and writes "guiones"
    // 1.
    for (const auto& [bSis, nInc] : {std::pair{true, 3}, {false, 7}}) {
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U("P9");
        s->fSistema = bSis;
        s->nIncidencia = nInc;
        en->SalFin.Add(std::move(s));
    }
    auto c = std::make_unique<TControlQue>();
    c->sCondicion = U("P1 > 3");
    c->Vari = U("P1");
    c->fSistema = true;
    c->GuardaControl(1, U("No"));
    // An empty message is dropped, so "mens" has one element.
    c->GuardaControl(2, QString());
    en->Controles.Add(std::move(c));
    auto m = std::make_unique<TModulos>();
    m->nombre = U("M1");
    m->sVari = U("MV");
    m->CondOcultar = std::make_unique<TExpComp>();
    // Module conditions are compiled by the time they have been read: this one ends with code and
    // mst, and the broken one below ends without code. The condition of the end button has no code
    // after reading.
    m->CondOcultar->sCondicion = U("1 = 1");
    m->CondHabilitar = std::make_unique<TExpComp>();
    m->CondHabilitar->sCondicion = U("(((");
    m->GuardaTextoPreg(1, U("Módulo"));
    m->sCod->GuardaCodigo(1, U("Ir"));
    m->Controles.Add(std::make_unique<TControlQue>());
    // Replaced by the round trip: a module's control is written without "vari" and takes the
    // module's own variable MV when read.
    m->Controles.Last()->Vari = U("OTRA");
    m->Controles.Last()->fSistema = true;
    auto ref = std::make_unique<TTXTRefer>();
    ref->GuardaRefer(1, U("TEXTO(\"a\")"));
    m->ilReferPre.Add(std::move(ref));
    en->ListModulos.Add(std::move(m));
    e.ListEntidades.Add(std::move(en));

    TEstudioQue& n = IdaYVuelta(e);
    const json::object& o = ultimo.at("entidades").as_array()[0].as_object();
    for (const char* k : {"btnrech", "conrech", "btnapla", "btnir"}) EXPECT_FALSE(o.contains(k)) << k;
    // Written as typed. The capitals applied to action conditions are not applied here.
    EXPECT_EQ(o.at("confin"), "p1 = 2");
    const json::array& sal = o.at("salfin").as_array();
    EXPECT_EQ(sal[0].at("sis"), 1);
    EXPECT_EQ(sal[0].at("guiones"), 0);
    EXPECT_EQ(sal[0].at("inc"), 3);
    EXPECT_FALSE(sal[1].as_object().contains("sis"));
    EXPECT_FALSE(sal[1].as_object().contains("inc"));
    EXPECT_EQ(sal[1].at("guiones"), 1);
    EXPECT_EQ(o.at("controles").as_array()[0].at("mens").as_array().size(), 1u);
    const json::object& mo = o.at("modulos").as_array()[0].as_object();
    EXPECT_FALSE(mo.at("ref_pre").as_array()[0].as_object().contains("xpr"));
    EXPECT_FALSE(mo.at("controles").as_array()[0].as_object().contains("vari"));

    ASSERT_EQ(n.ListEntidades.Count(), 1);
    const TEntidad& r = *n.ListEntidades[0];
    EXPECT_FALSE(r.btnrech);
    EXPECT_FALSE(r.Condrech);
    ASSERT_TRUE(r.btnfin);
    EXPECT_EQ(r.btnfin->RetornaCodigo(1), U("Terminar"));
    ASSERT_TRUE(r.CondFin);
    EXPECT_EQ(r.CondFin->sCondicion, U("p1 = 2"));
    EXPECT_TRUE(r.CondFin->sCodComp.isEmpty());
    EXPECT_EQ(r.sClaseFin, U("btn"));
    EXPECT_EQ(r.incifin, 12);
    EXPECT_EQ(r.incirech, -1);
    ASSERT_EQ(r.SalFin.Count(), 2);
    EXPECT_EQ(r.SalFin[0]->nIncidencia, 3);
    EXPECT_TRUE(r.SalFin[0]->fSistema);
    EXPECT_EQ(r.SalFin[1]->nIncidencia, -1);
    ASSERT_EQ(r.Controles.Count(), 1);
    EXPECT_TRUE(r.Controles[0]->fSistema);
    EXPECT_EQ(r.Controles[0]->Vari, U("P1"));
    ASSERT_EQ(r.ListModulos.Count(), 1);
    const TModulos& rm = *r.ListModulos[0];
    EXPECT_FALSE(rm.CondOcultar->sCodComp.isEmpty());
    EXPECT_FALSE(rm.CondOcultar->mst.isEmpty());
    EXPECT_TRUE(rm.CondHabilitar->sCodComp.isEmpty());
    EXPECT_EQ(rm.Controles[0]->Vari, U("MV"));
    EXPECT_TRUE(rm.Controles[0]->fSistema);
    EXPECT_EQ(rm.RetornaTextoPreg(1), U("Módulo"));
    EXPECT_EQ(rm.sCod->RetornaCodigo(1), U("Ir"));
    EXPECT_EQ(rm.ilReferPre[0]->RetornaRefer(1), U("TEXTO(\"a\")"));
}

// Keys a node leaves out keep the new object's values, except the module
// classes, which become empty.
TEST_F(SeccionesEstudio, EntidadConClavesAusentes)
{
    json::value v;
    ASSERT_TRUE(JsonDeTexto(U(R"J({"entidades":[{"nom":"E","controles":[{"mens":[]},{"acc":0,"mens":[]}],
        "modulos":[{"nom":"M","vari":"MV","controles":[{"mens":[]}]}]}]})J"),
                            v));
    TEstudioQue& n = EstudioNuevo();
    CargarSeccionEntidades(n, v.as_object());
    ASSERT_EQ(n.ListEntidades.Count(), 1);
    const TEntidad& en = *n.ListEntidades[0];
    // A newly built entity supplies the expected class, so the check follows the constructor.
    const TEntidad def;
    EXPECT_EQ(en.sClaseRecha, def.sClaseRecha);
    ASSERT_EQ(en.Controles.Count(), 2);
    EXPECT_EQ(en.Controles[0]->Accion, nAccionAdvertir);
    // An explicit 0 is a value of its own and is not treated as a missing "acc", which leaves
    // nAccionAdvertir.
    EXPECT_EQ(en.Controles[1]->Accion, nAccionNoAdmitir);
    ASSERT_EQ(en.ListModulos.Count(), 1);
    const TModulos& m = *en.ListModulos[0];
    EXPECT_TRUE(m.sClaseTexto.isEmpty());
    EXPECT_TRUE(m.sClaseVar.isEmpty());
    ASSERT_EQ(m.Controles.Count(), 1);
    EXPECT_EQ(m.Controles[0]->Accion, nAccionAdvertir);
    EXPECT_EQ(m.Controles[0]->Vari, U("MV"));
}

TEST_F(SeccionesEstudio, SeccionesQueNoSePuedenLeer)
{
    // One unreadable section is enough to make the opening fail. The messages number controls from
    // 1 and, inside a module, name the module too.
    const struct {
        const char* sSeccion;
        const char* sValor;
        const char* sMensaje;
    } casos[] = {
        {"validacion", R"J({"variables":"P1"})J", "\"validacion\" no tiene \"controles\""},
        {"entidades", R"J([{"nom":"E1","controles":[{"cnd":"1"}]}])J", "el control 1 de E1 no tiene \"mens\""},
        {"entidades", R"J([{"nom":"E2","modulos":[{"nom":"M","controles":[{"acc":1}]}]}])J",
         "el control 1 de E2 (módulo M) no tiene \"mens\""},
    };
    for (const auto& c : casos) {
        json::value v;
        ASSERT_TRUE(JsonDeTexto(U(c.sValor), v));
        // Emptied in each round so that the single message expected belongs to this case. AbrirCon
        // also saves the current study again, so a failed opening has to leave one that can be
        // saved.
        mensajes.mensajes.clear();
        EXPECT_FALSE(AbrirCon(json::object{{c.sSeccion, v}})) << c.sSeccion;
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U(c.sMensaje))) << mensajes.mensajes[0].sTexto.toStdString();
    }
}

}   // namespace
