// Study-file sections "macros" and "ejemacros": identifier values, a macro
// that has run and one that has not, stored pages outside the registries.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "persistence/PendienteSecciones.h"
#include "model/TImagen.h"
#include "persistence/AperturaEstudio.h"

namespace {

class SeccionMacrosTest : public EntornoArchivo {
protected:
    TMacroQue& Macro(const QString& sNom)
    {
        auto m = std::make_unique<TMacroQue>();
        m->sNomMacro = sNom;
        // Add returns the index of the new macro, which gives a reference to the object now owned
        // by the study.
        return *Est().ListaMacros[Est().ListaMacros.Add(std::move(m))];
    }
    // A run macro whose stored page has one question with field V1.
    TMacroQue& MacroEjecutada()
    {
        TMacroQue& m = Macro(QStringLiteral("Ciudades"));
        m.nId = 3;
        m.fEjecutada = true;
        m.nGenPagAnt = 1;
        m.slIdenti = QStringList{QStringLiteral("CIUDAD")};
        m.ilGenPag.Add(7);
        m.ilGeneradorVar.Add(42);
        m.slGeneradorVar << QStringLiteral("V9");
        auto p = std::make_unique<TPagina>();
        p->sNombre = QStringLiteral("Pantalla __CIUDAD__");
        // The same number as in ilGenPag above, so page and macro agree.
        p->nGeneraPag = 7;
        p->fMacro = true;   // stored pages are written as macro pages
        auto q = std::make_unique<TPregunta>(QStringLiteral("Panel 1"), 1);
        auto v = std::make_unique<TVariableQue>(QStringLiteral("V1"), tvAlf);
        v->nGenerador = 5;
        // The question keeps a plain pointer, and the macro's ListVarGuardadas owns the variable.
        // The pointer has to be taken before v is moved away.
        q->ListVar.Add(v.get());
        m.ListVarGuardadas.Add(std::move(v));
        // The image gets the address of its question. Moving q into the page later does not change
        // that address.
        auto img = std::make_unique<TImagen>(q.get());
        img->sNombre = QStringLiteral("IMG1");
        img->sFichero = QStringLiteral("a.png");
        q->ListImg.Add(std::move(img));
        p->ListPreg.Add(std::move(q));
        m.ListPag.Add(std::move(p));
        auto l = std::make_unique<TListPreg>(QStringLiteral("L1"));
        l->Metodo = 1;
        l->NumPreg = 2;
        l->NumFijas = 1;
        m.GrupoPreg.Add(std::move(l));
        return m;
    }
    // Writes the sections and no more. The tests do the reading themselves, after setting the
    // written study aside.
    static json::object IdaYVuelta(TEstudioQue& e)
    {
        json::object doc;
        GuardarSeccionesMacros(e, doc);
        return doc;
    }
};

TEST_F(SeccionMacrosTest, ValoresDeIdentificadores)
{
    // A semicolon inside a value is written as ~ and a space as $, and values are joined with
    // semicolons. A value with quotes is enclosed in quotes and its own are doubled. Values that
    // already hold ~ or $ do not survive: "x~y$z" is read as "x;y z". A list with one empty value
    // is written as two quotes.
    const struct {
        QStringList valores;
        const char* sGuardado;
        QStringList leidos;
    } casos[] = {
        {{"a;b c"}, "a~b$c", {"a;b c"}},
        {{"x~y$z", "dos"}, "x~y$z;dos", {"x;y z", "dos"}},
        {{"di \"no\""}, "\"di$\"\"no\"\"\"", {"di \"no\""}},
        {{"", "b", ""}, ";b;", {"", "b", ""}},
        {{""}, "\"\"", {""}},
        {{" "}, "$", {" "}},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(UneValoresIdentif(c.valores), QLatin1String(c.sGuardado));
        EXPECT_EQ(SeparaValoresIdentif(QLatin1String(c.sGuardado)), c.leidos) << c.sGuardado;
    }
}

TEST_F(SeccionMacrosTest, SinMacrosNoSeEscribeNada)
{
    auto x = std::make_unique<TEjeMacroQue>();
    // An execution of type 0 with no macro beside it leaves the document without any key, not with
    // empty lists.
    x->nTipo = 0;
    Est().ListaEjeMacros.Add(std::move(x));
    EXPECT_TRUE(IdaYVuelta(Est()).empty());
}

TEST_F(SeccionMacrosTest, MacroSinEjecutarYOrdenDeEjecucion)
{
    TMacroQue& m = Macro(QStringLiteral("Sin correr"));
    m.nId = 2;
    m.nGenPagAnt = 5;
    m.slIdenti = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    m.ilGenPag.Add(2);
    m.ilGenPag.Add(3);
    auto x = std::make_unique<TEjeMacroQue>();
    x->nTipo = 1;
    x->nGenId = 0;
    x->nGenEje = 4;
    auto i = std::make_unique<TIdentifMac>();
    i->sNom = QStringLiteral("A");
    i->slValores = QStringList{QStringLiteral("a;b c"), QStringLiteral("d")};
    x->ilValIdenti.Add(std::move(i));
    Est().ListaEjeMacros.Add(std::move(x));
    const json::object doc = IdaYVuelta(Est());
    const json::object& o = doc.at("macros").at(0).as_object();
    // These keys hold the results of a run, so a macro that has not run goes without them.
    for (const char* k : {"pagsmacro", "listpregmacro", "listgenvar", "listnomvar"}) EXPECT_FALSE(o.contains(k)) << k;
    EXPECT_EQ(doc.at("ejemacros").at(0).at("listavalidenti").at(0).at("val").as_string(), "a~b$c;d");

    // Must exist before NuevoEstudio, because it holds the written study for the comparisons
    // below.
    TModeloApartado antes;
    NuevoEstudio(QStringLiteral("Nuevo"));
    TEstudioQue& e = *DameEstudio();
    CargarSeccionesMacros(e, doc);
    ASSERT_EQ(e.ListaMacros.Count(), 1);
    EXPECT_FALSE(e.ListaMacros[0]->fEjecutada);
    // Difiere gives an empty text when both objects match.
    EXPECT_EQ(Difiere(*antes.pEstudio->ListaMacros[0], *e.ListaMacros[0]), QString());
    ASSERT_EQ(e.ListaEjeMacros.Count(), 1);
    EXPECT_EQ(Difiere(*antes.pEstudio->ListaEjeMacros[0], *e.ListaEjeMacros[0]), QString());
    // Never set on x, so the -1 is what both sides hold.
    EXPECT_EQ(e.ListaEjeMacros[0]->nGenPagUlt, -1);
    EXPECT_EQ(e.ListaEjeMacros[0]->ilValIdenti[0]->slValores, QStringList({"a;b c", "d"}));
}

TEST_F(SeccionMacrosTest, MacroEjecutadaConPaginaGuardada)
{
    MacroEjecutada();
    // Neither writing nor reading the stored pages may add to or empty the error list, so an entry
    // is placed there before each.
    Est().slErrores << QStringLiteral("anterior");
    const json::object doc = IdaYVuelta(Est());
    EXPECT_EQ(Est().slErrores, QStringList{QStringLiteral("anterior")});
    const json::object& o = doc.at("macros").at(0).as_object();
    EXPECT_EQ(o.at("pagsmacro").at(0).at("fmacro").as_int64(), 1);
    EXPECT_TRUE(o.at("pagsmacro").at(0).at("pregs").at(0).as_object().contains("varsreal"));

    // Set the written study aside and read the sections into a fresh one.
    TModeloApartado antes;
    NuevoEstudio(QStringLiteral("Nuevo"));
    TEstudioQue& e = *DameEstudio();
    // Counted after NuevoEstudio, so a later difference could come just from the load. The
    // variable and image of the stored page must stay out of the registries, though the macro
    // itself gets them.
    const int nVars = NumVariables();
    const int nImagenes = NumImagenesRegistro();
    const int nTablas = e.ListTablasItems.Count();
    e.slErrores << QStringLiteral("error previo");
    CargarSeccionesMacros(e, doc);
    EXPECT_EQ(NumVariables(), nVars);
    EXPECT_EQ(BuscaVariable(QStringLiteral("V1")), -1);
    EXPECT_EQ(e.ListTablasItems.Count(), nTablas);
    EXPECT_EQ(NumImagenesRegistro(), nImagenes);
    EXPECT_EQ(e.slErrores, QStringList{QStringLiteral("error previo")});
    ASSERT_EQ(e.ListaMacros.Count(), 1);
    const TMacroQue& m = *e.ListaMacros[0];
    EXPECT_EQ(Difiere(*antes.pEstudio->ListaMacros[0], m), QString());
    ASSERT_EQ(m.ListVarGuardadas.Count(), 1);
    // Compares pointers, not contents: the question has to refer to the very variable the macro
    // owns, not to a second copy.
    EXPECT_EQ(m.ListPag[0]->ListPreg[0]->ListVar[0], m.ListVarGuardadas[0]);
    EXPECT_EQ(m.ListVarGuardadas[0]->nGenerador, 5);
    ASSERT_EQ(m.ListPag[0]->ListPreg[0]->ListImg.Count(), 1);
    EXPECT_EQ(m.ListPag[0]->ListPreg[0]->ListImg[0]->sNombre, QStringLiteral("IMG1"));
}

}   // namespace
