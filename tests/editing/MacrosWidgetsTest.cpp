// Widget attach, find and remove on answer fields; macro identifiers, rows,
// template storage, runs, deletion and restore.
#include "EntornoEdicion.h"
#include "editing/EjecucionMacros.h"
#include "editing/Widgets.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

namespace {

// Checks the widgets attached to answer fields, and the steps of a macro one at a time: finding
// identifiers, filling rows, storing templates, running, deleting and restoring. Campo builds the
// pages and fields a test needs, and Identif builds one identifier with its values by row. The
// macro tests note pages by generator number, because storing and running shift the positions.
class MacrosWidgetsTest : public EntornoEdicion {
protected:
    // A registered field placed in question nPreg of page nPag.
    TVariableQue* Campo(const QString& sNom, int nPag = 1, int nPreg = 1)
    {
        while (NumPaginas() < nPag) AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
        while (NumPreguntas(nPag) < nPreg) NuevaPregunta(nPag, QStringLiteral("Panel"));
        // The loops above have added pages and questions until the asked place exists, so a test
        // can name page 2 straight away.
        const int n = NuevaVariable(sNom, tvAlf, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return DameVariable(n);
    }
    static void Prop(TPropsRegla& r, const QString& sNom)
    {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = sNom;
        r.ilFlash.Add(std::move(p));
    }
    static std::unique_ptr<TIdentifMac> Identif(const QString& sNom, const QStringList& sl)
    {
        auto i = std::make_unique<TIdentifMac>();
        i->sNom = sNom;
        i->slValores = sl;
        return i;
    }
};

// Deleting a rule also deletes its auxiliary fields, as many as NumMarcasRegla counts.
TEST_F(MacrosWidgetsTest, BorraReglaCuentaLasMarcasSeguidas)
{
    TVariableQue* v = Campo(QStringLiteral("P5"));
    for (const char* s : {"P5_POS", "P5_1", "P5_2", "P5_3"}) Campo(QLatin1String(s));
    // The name is given in lower case and must still find the field P5.
    NuevaRegla(QStringLiteral("p5"));
    EXPECT_TRUE(Est().fModificado);
    TPropsRegla* r = DameRegla(QStringLiteral("P5"));
    ASSERT_TRUE(r);
    r->sNomVar = QStringLiteral("P5");
    for (const char* s : {"marcas0", "textos0", "marcas1", "marcas3"}) Prop(*r, QLatin1String(s));
    // Counting runs from marcas0 and stops at the first gap: 0 and 1 are there and 2 is missing,
    // so marcas3 does not count and the result is 2. textos0 is no mark.
    EXPECT_EQ(NumMarcasRegla(*r), 2);
    Est().fModificado = false;
    BorraRegla(QStringLiteral("P5"));
    for (const char* s : {"P5_POS", "P5_1", "P5_2"}) EXPECT_EQ(BuscaVariable(QLatin1String(s)), -1) << s;
    // With two marks only P5_1 and P5_2 go, along with P5_POS. P5_3 is beyond the count and stays,
    // which leaves 2 of the 5 fields in the question.
    EXPECT_GE(BuscaVariable(QStringLiteral("P5_3")), 0);
    EXPECT_EQ(NumVariablesPreg(1, 1), 2);
    v = DameVariable(BuscaVariable(QStringLiteral("P5")));
    EXPECT_EQ(v->nRegla, nullptr);
    EXPECT_EQ(DameRegla(QStringLiteral("P5")), nullptr);
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(MacrosWidgetsTest, EstantesYNombresDelWidget)
{
    TVariableQue* v = Campo(QStringLiteral("P9"));
    Campo(QStringLiteral("P8_1"));
    Campo(QStringLiteral("P9_1"));
    auto a = std::make_unique<TPropsSuperA>();
    a->sNomVar = QStringLiteral("P8");   // the auxiliary names come from the widget
    a->ilLineas.Add(std::make_unique<TLineasSuperA>());
    // Taken before the move, which leaves a empty.
    TPropsSuperA* pa = a.get();
    v->nSuper = std::move(a);
    EXPECT_EQ(DameSuper(QStringLiteral("P9")), pa);
    Est().fModificado = false;
    // One line in the widget means one auxiliary field, and with the widget's own name P8 that is
    // P8_1. P9_1, named after the field, must stay.
    BorraSuper(QStringLiteral("P9"));
    EXPECT_EQ(BuscaVariable(QStringLiteral("P8_1")), -1);
    EXPECT_GE(BuscaVariable(QStringLiteral("P9_1")), 0);
    EXPECT_EQ(DameSuper(QStringLiteral("P9")), nullptr);
    EXPECT_TRUE(Est().fModificado);

    // No field of that name: nothing changes.
    Est().fModificado = false;
    NuevaRegla(QStringLiteral("NADA"));
    BorraPodium(QStringLiteral("NADA"));
    EXPECT_FALSE(Est().fModificado);
    EXPECT_EQ(DameSlider(QStringLiteral("NADA")), nullptr);
}

TEST_F(MacrosWidgetsTest, Identificadores)
{
    // The limit counts the marks: 26 characters plus four underscores make 30 and are accepted, 27
    // make 31 and are not. The closing marks of the refused one can then open __X__.
    const QString s27(27, QLatin1Char('X'));
    // In __A__B__C__ the marks after A close it and are used up, so B is plain text and C is the
    // next identifier. An underscore inside a name is dropped, so __MI_ID__ is listed as MIID.
    const struct {
        QString sTexto;
        QStringList esperado;
    } casos[] = {
        {QStringLiteral("{\"nom\":\"__CIUDAD__ y __CIUDAD__\"}"), {"CIUDAD"}},
        {QStringLiteral("__MI_ID__ __B__"), {"MIID", "B"}},
        {QStringLiteral("__Marca__ __B__ __MARCA__ __b__"), {"Marca", "B"}},   // listed once whatever the case
        {QStringLiteral("__A__B__C__"), {"A", "C"}},
        {QStringLiteral("__") + s27 + QStringLiteral("__X__"), {"X"}},          // 31 characters: no identifier
        {QStringLiteral("__") + QString(26, QLatin1Char('Y')) + QStringLiteral("__"), {QString(26, QLatin1Char('Y'))}},
        {QStringLiteral("___Z__"), {"Z"}},
        {QStringLiteral("sin nada _a_ __abierto"), {}},
    };
    for (const auto& c : casos) EXPECT_EQ(EscaneaIdentificadores(c.sTexto), c.esperado) << c.sTexto.toStdString();
}

// Fills one row of the template at a time and parses the result, so values with quotes,
// backslashes or tabs must arrive escaped.
TEST_F(MacrosWidgetsTest, FilasDeValores)
{
    TListaPropia<TIdentifMac> il;
    // A value of one blank gives an empty text, while two blanks are kept as they are.
    il.Add(Identif(QStringLiteral("CIUDAD"), {"Madrid", "C:\\a \"b\"\t", " ", "  "}));
    // Only row 0 has a value here; later rows get an empty text.
    il.Add(Identif(QStringLiteral("CORTO"), {"x"}));
    // __ciudad__ takes the value of CIUDAD whatever the case. MIID has no values in the list, so
    // __MI_ID__ stays in the text.
    const QString sPlantilla = QStringLiteral("{\"a\":\"__CIUDAD__\",\"b\":\"__CORTO__\",\"c\":\"__MI_ID__\",\"d\":\"__ciudad__\"}");
    const QStringList slIdenti = EscaneaIdentificadores(sPlantilla);
    const struct {
        int nFila;
        QString a, b;
    } casos[] = {
        {0, "Madrid", "x"}, {1, "C:\\a \"b\"\t", ""}, {2, "", ""}, {3, "  ", ""},
    };
    for (const auto& c : casos) {
        json::value v;
        ASSERT_TRUE(JsonDeTexto(SustituyeFila(sPlantilla, slIdenti, il, c.nFila), v)) << c.nFila;
        const json::object& o = v.as_object();
        EXPECT_EQ(o.size(), 4u);
        EXPECT_EQ(AQString(o.at("d").as_string()), c.a);
        EXPECT_EQ(AQString(o.at("a").as_string()), c.a);
        EXPECT_EQ(AQString(o.at("b").as_string()), c.b);
        EXPECT_EQ(AQString(o.at("c").as_string()), QStringLiteral("__MI_ID__"));
    }
}

TEST_F(MacrosWidgetsTest, UnaFilaQueNoDaJsonNoSePega)
{
    // An identifier that spans two strings can cut the document.
    const QString sPlantilla = QStringLiteral("{\"a\":\"P__\",\"b\":[\"__Q\"]}");
    const QStringList sl = EscaneaIdentificadores(sPlantilla);
    // The marks after P and before Q belong to different strings, so the identifier is all the
    // JSON between them.
    ASSERT_EQ(sl, QStringList{QStringLiteral("\",\"b\":[\"")});
    TListaPropia<TIdentifMac> il;
    // Row 0 becomes {"a":"PxQ"]}, whose bracket was never opened, so it does not parse.
    il.Add(Identif(sl[0], {"x", "v"}));
    QStringList slFilas;
    QString sError;
    // A failing row leaves no rows at all, only the error text.
    EXPECT_EQ(PreparaFilasMacro(sPlantilla, sl, il, slFilas, sError), 0);
    EXPECT_TRUE(slFilas.isEmpty());
    EXPECT_FALSE(sError.isEmpty());
}

TEST_F(MacrosWidgetsTest, PlantillaConCiudad)
{
    AnyadePagina(QStringLiteral("Pantalla __CIUDAD__"));
    TMacroQue m;
    m.ilGenPag.Add(DamePagina(2)->nGeneraPag);
    // The call returns the template text and also fills slIdenti, which the substitution below
    // needs.
    const QString sTexto = m.ObtenIdentif(false);
    EXPECT_EQ(m.slIdenti, QStringList{QStringLiteral("CIUDAD")});
    TListaPropia<TIdentifMac> il;
    il.Add(Identif(QStringLiteral("CIUDAD"), {"Madrid", "Sevilla"}));
    for (int i = 0; i < 2; ++i) {
        json::value v;
        ASSERT_TRUE(JsonDeTexto(SustituyeFila(sTexto, m.slIdenti, il, i), v));
        EXPECT_EQ(v.at("copiado").at("paginas").at(0).at("nom").as_string(), i ? "Pantalla Sevilla" : "Pantalla Madrid");
    }
}

// Follows one macro through its whole life: store the template, run it, delete the run, and
// restore the template.
TEST_F(MacrosWidgetsTest, RunGuardaBorraYRestaura)
{
    // Page 2 is the template, page 3 follows it.
    Campo(QStringLiteral("V1"), 2);
    AnyadePagina(QStringLiteral("Pantalla 3"));
    const int nGenTercera = DamePagina(3)->nGeneraPag;
    auto nueva = std::make_unique<TMacroQue>();
    TMacroQue& m = *nueva;
    Est().ListaMacros.Add(std::move(nueva));
    m.ilGenPag.Add(DamePagina(2)->nGeneraPag);
    m.nGenPagAnt = DamePagina(1)->nGeneraPag;
    // Counted before storing, so that the drop by one can be put down to V1 leaving with its page.
    const int nVars = NumVariables();
    m.GuardarPagMacro();
    m.fEjecutada = true;
    EXPECT_EQ(NumPaginas(), 2);
    EXPECT_EQ(BuscaVariable(QStringLiteral("V1")), -1);
    EXPECT_EQ(NumVariables(), nVars - 1);
    ASSERT_EQ(m.ListPag.Count(), 1);
    // Storing moves the page and its field out of the study into the macro's own lists, with the
    // page marked by the macro's id.
    EXPECT_EQ(m.ListPag[0]->nIdMacro, m.nId);
    ASSERT_EQ(m.ListVarGuardadas.Count(), 1);
    EXPECT_EQ(m.ListVarGuardadas[0]->sNomVar, QStringLiteral("V1"));

    // Two rows behind page 1.
    TListaPropia<TIdentifMac> il;
    il.Add(Identif(QStringLiteral("X"), {"a", "b"}));
    int nUlt = -1;
    // One template page by two rows gives 2 pages behind page 1. The 7 is the run number that each
    // new page must carry in nEjeMacro.
    EXPECT_EQ(m.EjecutaMacro(1, il, nUlt, 7), 2);
    ASSERT_EQ(NumPaginas(), 4);
    for (int n : {2, 3}) {
        EXPECT_TRUE(DamePagina(n)->fMacro);
        EXPECT_EQ(DamePagina(n)->nIdMacro, m.nId);
        EXPECT_EQ(DamePagina(n)->nEjeMacro, 7);
    }
    // The page after the template comes behind the run (default page names follow their position).
    EXPECT_EQ(DamePagina(4)->nGeneraPag, nGenTercera);

    // Deleting the run remembers the generator ids of its fields.
    Campo(QStringLiteral("V2"), 3)->nGenerador = 42;
    Campo(QStringLiteral("V3"), 3);
    m.BorrarEjeMacro();
    EXPECT_EQ(NumPaginas(), 2);
    EXPECT_EQ(BuscaVariable(QStringLiteral("V2")), -1);
    // V3 was on the same page, but only V2, whose generator id was set to 42, is remembered. The
    // two lists run in parallel, id and name at the same index.
    EXPECT_EQ(m.ilGeneradorVar, TIntegerList({42}));
    EXPECT_EQ(m.slGeneradorVar, QStringList{QStringLiteral("V2")});
    TVariableQue* v = Campo(QStringLiteral("v2"), 2);
    // Gives remembered ids back to the fields of page 2. The new field is called v2, so the match
    // ignores case.
    m.ComprobarGeneradores(2);
    EXPECT_EQ(v->nGenerador, 42);

    // Restoring frees what the macro kept.
    m.RestauraMacro();
    EXPECT_FALSE(m.fEjecutada);
    EXPECT_TRUE(m.ListPag.IsEmpty());
    EXPECT_TRUE(m.ListVarGuardadas.IsEmpty());
    // The template is back as page 2, between the two pages that stayed, and belongs to no run.
    EXPECT_EQ(NumPaginas(), 3);
    EXPECT_EQ(DamePagina(2)->nEjeMacro, -1);
}

// Fields can share one code list. Storing a template must break such links between fields that
// leave and fields that stay.
TEST_F(MacrosWidgetsTest, CodigosEnlazadosConLaPlantilla)
{
    TVariableQue* v1 = Campo(QStringLiteral("V1"), 2);
    v1->Codigos->Add(std::make_unique<TCodigoQue>());
    v1->Codigos->Add(std::make_unique<TCodigoQue>());
    TVariableQue* o = Campo(QStringLiteral("O"));
    o->Codigos->Add(std::make_unique<TCodigoQue>());
    TVariableQue* w = Campo(QStringLiteral("W"));
    // W stays and shares the list of V1, which leaves; below, V2 leaves and shares the list of O,
    // which stays. This covers both directions.
    w->EnlazaCodigos(*v1);
    TVariableQue* v2 = Campo(QStringLiteral("V2"), 2);
    v2->EnlazaCodigos(*o);
    auto nueva = std::make_unique<TMacroQue>();
    TMacroQue& m = *nueva;
    Est().ListaMacros.Add(std::move(nueva));
    m.ilGenPag.Add(DamePagina(2)->nGeneraPag);
    m.GuardarPagMacro();
    // Nothing that stays shares a list with what left, and the other way round.
    EXPECT_FALSE(w->CodigosEnlazados());
    EXPECT_EQ(w->Codigos->Count(), 2);
    // W ends with its own two codes and no link name. V2 also has its own list, but still carries
    // the name O.
    EXPECT_TRUE(w->sVarEnlaceCod.isEmpty());
    EXPECT_FALSE(v2->CodigosEnlazados());
    EXPECT_EQ(v2->Codigos->Count(), 1);
    EXPECT_EQ(v2->sVarEnlaceCod, QStringLiteral("O"));
    // Freeing either side afterwards touches nothing of the other.
    BorraVariable(QStringLiteral("O"));
    BorraVariable(QStringLiteral("W"));
    EXPECT_EQ(v2->Codigos->Count(), 1);
    // Destroys the macro together with the fields it kept, so m, v1 and v2 must not be used from
    // here on.
    Est().ListaMacros.Clear();
    EXPECT_EQ(BuscaVariable(QStringLiteral("O")), -1);
}

TEST_F(MacrosWidgetsTest, ListasDePreguntasGuardadas)
{
    TMacroQue m;
    json::object o;
    // The same object is passed for both parameters. With no groups nothing is written, not even
    // an empty listpreg.
    m.ListaPregGuardarJSON(o, o);
    EXPECT_TRUE(o.empty());
    auto l = std::make_unique<TListPreg>(QStringLiteral("L1"));
    l->nPregIni = 2;
    l->nPregFin = 4;
    l->Metodo = 1;
    l->NumPreg = 3;
    l->NumFijas = 1;
    m.GrupoPreg.Add(std::move(l));
    m.ListaPregGuardarJSON(o, o);
    // Compares the exact text, so the order of the keys matters as well as the values.
    EXPECT_EQ(QString::fromLatin1(JsonATextoAscii(o)),
              QStringLiteral("{\"listpreg\":[{\"nom\":\"L1\",\"pregini\":2,\"pregfin\":4,\"met\":1,\"numpreg\":3,\"numfij\":1}]}"));
}

TEST_F(MacrosWidgetsTest, PegarTextoQueNoEsJson)
{
    TMacroQue m;
    Est().fModificado = false;
    // The closing braces are missing, so the text does not parse: one message is shown, and
    // neither the pages nor the modified flag change.
    EXPECT_FALSE(m.PegarJson(QStringLiteral("{\"copiado\": {\"paginas\": [{}]")));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_FALSE(Est().fModificado);
    // Valid JSON without copiado is no failure: the call answers true and pastes nothing.
    EXPECT_TRUE(m.PegarJson(QStringLiteral("{\"otro\": 1}")));
    EXPECT_EQ(NumPaginas(), 1);
}

}   // namespace
