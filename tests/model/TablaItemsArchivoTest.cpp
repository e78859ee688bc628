/*
 * Checks how a table and its subtables are written to a JSON node and read back. A test either
 * builds a table in the study with the fixture helpers, passes it through Guardar and looks at the
 * keys, or hands a node to Cargar and compares the fields; several do both to prove the round
 * trip. The study returned by Est() and the globals gArchivo and gEdicion are shared state that
 * affects both directions, so a test sets them before it builds, reads or writes a table.
 */
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/FlujosModulos.h"
#include "model/TTablaItems.h"

#include <QFile>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Fixture whose helpers return references to objects held by the study or by a table. Each object
// sits in its own heap allocation, so a reference stays usable after more tables, subtables or
// rows are added.
class NodoTabla : public EntornoArchivo {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the lines below write to the global file state and
        // to the study.
        EntornoArchivo::SetUp();
        gArchivo.nBuildFichero = 9000;
        auto i = std::make_unique<TIdiomas>();
        // Language 2 is registered because the tests store texts under it next to language 1.
        i->nIdioma = 2;
        i->sDescripcion = U("English");
        Est().ListIdiomas.Add(std::move(i));
    }
    void TearDown() override
    {
        // Runs before the base teardown, the reverse of the order in SetUp.
        ReiniciarListasColeccion();
        EntornoArchivo::TearDown();
    }
    // Appends on each call, so one test can hold a table to write and others to read into.
    TTablaitems& Tabla(const char* sNombre = "TI")
    {
        Est().ListTablasItems.Add(std::make_unique<TTablaitems>());
        TTablaitems& t = *Est().ListTablasItems.Last();
        t.sNomTabla = U(sNombre);
        return t;
    }
    // Sets only type and name. The other fields keep what the constructor gives them, which
    // depends on the study's settings at that moment.
    static TSubTablaitems& Sub(TTablaitems& t, int nTipo, const char* sNombre = "")
    {
        t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        TSubTablaitems& s = *t.ilSubtablas.Last();
        s.Tipotabla = nTipo;
        s.sNombre = U(sNombre);
        return s;
    }
    // NuevoTextoTI appends the row to the table itself, so the new row is fetched as the last one.
    static TTXTTITextos& Fila(TTablaitems& t, const char* sTexto, const char* sCond = "")
    {
        NuevoTextoTI(&t, U(sTexto), QString(), U(sCond), 1, 0, false, 0, false);
        return *t.ilTextos.Last();
    }
    // Starts from an empty object, so a key that a test finds in the result was put there by
    // Guardar.
    static json::object Escribe(TTablaitems& t, bool fEsMacro = false)
    {
        json::object o;
        t.Guardar(o, 1, 2, fEsMacro);
        return o;
    }
    // The node read into a new table of the study.
    TTablaitems& Lee(const json::object& o)
    {
        TTablaitems& t = Tabla("");
        t.Cargar(o);
        return t;
    }
    // Returns a copy, which lets callers pass the temporary result of Escribe and keep the
    // subtable node after that temporary is gone.
    static json::object SubNodo(const json::object& t, size_t i = 0)
    {
        return t.at("subtablas").as_array().at(i).as_object();
    }
};

TEST_F(NodoTabla, TablaSinFilasNoEscribeFilasNiGrupos)
{
    TTablaitems& t = Tabla();
    // The group is there to show that rows decide: without rows "grupcod" is left out even though
    // a group exists, while "subtablas" is written as an empty array.
    t.GrupCod.Add(std::make_unique<TGrupoCodigos>());
    const json::object o = Escribe(t);
    EXPECT_TRUE(o.contains("txt"));
    EXPECT_TRUE(o.at("subtablas").as_array().empty());
    EXPECT_FALSE(o.contains("txtti"));
    EXPECT_FALSE(o.contains("grupcod"));
}

TEST_F(NodoTabla, ClavesQueFaltanYMarcasLeidas)
{
    // Set before the table is created. The node has no key for folding, so the value seen after
    // reading can only come from the study.
    Est().plegado = true;
    TTablaitems& t = Lee(Parse(R"({"nom":"A"})"));
    EXPECT_EQ(t.nInterlin, 2);
    EXPECT_TRUE(t.fPlegado);   // the study's setting stays
    EXPECT_TRUE(t.fRecalcular);
    EXPECT_EQ(t.nTransponerFilas, -1);

    const struct {
        const char* sNodo;
        bool fRecalcular;
    } casos[] = {{R"({"recal":1})", true}, {R"({"recal":0})", false}, {R"({})", true}};
    for (const auto& c : casos) EXPECT_EQ(Lee(Parse(c.sNodo)).fRecalcular, c.fRecalcular) << c.sNodo;

    TTablaitems& w = Tabla();
    // "recal" is written only when the flag is false, as 0. Reading matches that: a missing key
    // means true, so the default costs no key in the node.
    w.fRecalcular = true;
    EXPECT_FALSE(Escribe(w).contains("recal"));
    w.fRecalcular = false;
    EXPECT_EQ(Escribe(w).at("recal"), 0);

    // Zero does not survive the trip: it is written as 1 and read as 1. The value -1 is what a
    // table has when the key is missing.
    w.nTransponerFilas = 0;
    const json::object o = Escribe(w);
    EXPECT_EQ(o.at("transponer"), 1);
    EXPECT_EQ(Lee(o).nTransponerFilas, 1);
}

TEST_F(NodoTabla, TextosDerechaPorIdioma)
{
    TTablaitems& t = Tabla();
    // The first row has a right-hand text in language 2 only, so its "txtder" holds one entry and
    // nothing for language 1. The second row has none and gets no key at all.
    TTXTTITextos& f1 = Fila(t, "Uno");
    f1.GuardaTextoTI(2, U("One"));
    f1.GuardaDerechaTI(2, U("Right"));
    Fila(t, "Dos");
    const json::object o = Escribe(t);
    const json::array& filas = o.at("txtti").as_array();
    EXPECT_EQ(filas[0].at("txtder").as_array().size(), 1u);
    EXPECT_FALSE(filas[1].as_object().contains("txtder"));

    TTablaitems& r = Lee(o);
    ASSERT_EQ(r.ilTextos.Count(), 2);
    // The first right-hand text keeps its own language.
    EXPECT_EQ(r.ilTextos[0]->RetornaDerechaTI(2), U("Right"));
    EXPECT_TRUE(r.ilTextos[0]->RetornaDerechaTI(1).isEmpty());
    EXPECT_EQ(r.ilTextos[0]->RetornaTextoTI(2), U("One"));
    EXPECT_TRUE(r.ilTextos[1]->ilTxtTextosDcha.IsEmpty());
}

// An empty "txt" array and a missing one lead to the same row: one text entry, empty, under
// language 1.
TEST_F(NodoTabla, FilaSinTextosSeCreaVaciaEnElPrimerIdioma)
{
    for (const char* s : {R"({"txtti":[{"id":0,"txt":[]}]})", R"({"txtti":[{"id":0}]})"}) {
        TTablaitems& t = Lee(Parse(s));
        ASSERT_EQ(t.ilTextos.Count(), 1) << s;
        ASSERT_EQ(t.ilTextos[0]->ilTxtTextos.Count(), 1);
        EXPECT_EQ(t.ilTextos[0]->ilTxtTextos[0]->nIdioma, 1);
        EXPECT_TRUE(t.ilTextos[0]->ilTxtTextos[0]->sTexto.isEmpty());
    }
}

TEST_F(NodoTabla, ReferenciasDeControlMixtasGuardanSoloLaPrimera)
{
    // The first entry decides how a reference is kept. TEXTO(...) followed by P1 keeps one entry
    // per language but drops P1; P2 followed by P3 becomes the single Referencia and the list
    // stays empty; two function calls are both kept. The J delimiter is needed because the JSON
    // contains a parenthesis followed by a quote, which would end a plain raw string.
    TTablaitems& t = Lee(Parse(R"J({"refcontrolesvar":[
        {"refer":[{"id":1,"trad":"TEXTO(\"a\")"},{"id":2,"trad":"P1"}]},
        {"refer":[{"id":1,"trad":"P2"},{"id":2,"trad":"P3"}]},
        {"refer":[{"id":1,"trad":"TEXTO(\"x\")"},{"id":2,"trad":"CONCATENAR(\"y\")"}]}]})J"));
    ASSERT_EQ(t.ilRefControles.Count(), 3);
    EXPECT_EQ(t.ilRefControles[0]->ilRefer.Count(), 1);
    EXPECT_EQ(t.ilRefControles[0]->RetornaRefer(1), U("TEXTO(\"a\")"));
    EXPECT_EQ(t.ilRefControles[1]->Referencia, U("P2"));
    EXPECT_TRUE(t.ilRefControles[1]->ilRefer.IsEmpty());
    EXPECT_EQ(t.ilRefControles[2]->ilRefer.Count(), 2);
}

TEST_F(NodoTabla, OrdenDeGrupoSegunBuild)
{
    const char* sNodo = R"({"grupcod":[{"id":1,"ord":1},{"id":2,"ord":3}]})";
    // Files of builds 1300 and 1326 turn "ord" 1 into 2, build 1400 keeps 1, and 3 is unchanged in
    // all three. Only the first element names std::pair; the other braces take the type deduced
    // from it.
    for (const auto& [nBuild, nOrden] : {std::pair{1300, 2}, {1326, 2}, {1400, 1}}) {
        // Must be set before Lee, since Cargar interprets the order by this build number.
        gArchivo.nBuildFichero = nBuild;
        TTablaitems& t = Lee(Parse(sNodo));
        EXPECT_EQ(t.GrupCod[0]->Orden, nOrden) << nBuild;
        EXPECT_EQ(t.GrupCod[1]->Orden, 3);
    }
}

TEST_F(NodoTabla, SaltoSinDestinoYTextosVacios)
{
    // An empty "nomvar" and a missing one both make the jump point to @FINALIZAR@.
    TTablaitems& t = Lee(Parse(R"({"saltos":[{"id":0,"nomvar":""},{"id":1}],"filtros":[{"nomvar":"P2","sis":1}]})"));
    EXPECT_EQ(t.Saltos[0]->sNomVar, U("@FINALIZAR@"));
    EXPECT_EQ(t.Saltos[1]->sNomVar, U("@FINALIZAR@"));
    EXPECT_EQ(t.Filtros[0]->sNomVar, U("P2"));
    EXPECT_TRUE(t.Filtros[0]->fSistema);

    TTablaitems& w = Tabla();
    // Empty texts are not written, but the two lists end differently: "txtext" disappears as a
    // key, while "ayuda" remains as an empty array.
    w.GuardaTexExt(1, QString());
    w.GuardaTexExt(2, QString());
    w.GuardaAyuda(1, QString());
    const json::object o = Escribe(w);
    EXPECT_FALSE(o.contains("txtext"));
    ASSERT_TRUE(o.contains("ayuda"));
    EXPECT_TRUE(o.at("ayuda").as_array().empty());
}

TEST_F(NodoTabla, ClaseDesdeEstilo)
{
    // The style must be in the study before reading, because older numeric keys are turned into
    // class names by looking up the style ID. Here 3 gives "titulo", and 4 or 7, which match no
    // style, give an empty class.
    auto st = std::make_unique<TEstilo>();
    st->ID = 3;
    st->Nombre = U("titulo");
    Est().ListEstilos.Add(std::move(st));
    // "clasetic" wins over the number in "ftic", so the result is "propia" and not "titulo".
    TTablaitems& t = Lee(Parse(R"({"ftip":3,"ftit":4,"clasetic":"propia","ftic":3})"));
    EXPECT_EQ(t.sClasePre, U("titulo"));
    EXPECT_TRUE(t.sClaseText.isEmpty());
    EXPECT_EQ(t.sClaseCod, U("propia"));

    TTablaitems& s = Tabla();
    s.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    // In the last case the class key is present but empty. Its presence is enough to ignore
    // "fstic", so the class stays empty although style 3 exists.
    for (const auto& [sNodo, sClase] : {std::pair{R"({"fstic":3})", "titulo"}, {R"({"fstic":7})", ""},
                                        {R"({"fstic":3,"clasetic":""})", ""}}) {
        TSubTablaitems sub;
        sub.Cargar(Parse(sNodo));
        EXPECT_EQ(sub.sClaseCol, U(sClase)) << sNodo;
    }
}

TEST_F(NodoTabla, UnaSubtablaOcupaTodo)
{
    TTablaitems& t = Tabla();
    TSubTablaitems& s = Sub(t, nTablaNormal, "S1");
    // A lone subtable is written with 100 whatever its own width, so 40 is lost, and without its
    // name. Reading the node back therefore gives an unnamed subtable of width 100.
    s.nespacio = 40;
    const json::object n = SubNodo(Escribe(t));
    EXPECT_FALSE(n.contains("nomvar"));
    EXPECT_EQ(n.at("espacio"), 100);
    TTablaitems& r = Lee(Escribe(t));
    EXPECT_TRUE(r.ilSubtablas[0]->sNombre.isEmpty());
    EXPECT_EQ(r.ilSubtablas[0]->nespacio, 100);

    // With a second subtable the special case ends: names are written again and the width of 60 is
    // kept.
    Sub(t, nTablaNormal, "S2").nespacio = 60;
    const json::object o = Escribe(t);
    EXPECT_EQ(SubNodo(o, 0).at("nomvar"), "S1");
    EXPECT_EQ(SubNodo(o, 1).at("espacio"), 60);
}

TEST_F(NodoTabla, ClavesSegunTipoDeSubtabla)
{
    TTablaitems& t = Tabla();
    TSubTablaitems& tex = Sub(t, nTablaTexto, "T");
    tex.fmultilinea = true;
    tex.nlineas = 7;
    TSubTablaitems& nor = Sub(t, nTablaNormal, "N");
    // The flag is set on a normal subtable as well, to show that the type decides which keys
    // exist: "mlin" is not written and the flag reads back as false.
    nor.fmultilinea = true;
    Sub(t, nTablaReparto, "R");
    const json::object o = Escribe(t);
    const json::object nt = SubNodo(o, 0), nn = SubNodo(o, 1), nr = SubNodo(o, 2);
    EXPECT_EQ(nt.at("mlin"), 1);
    EXPECT_EQ(nt.at("nlin"), 7);
    EXPECT_FALSE(nt.contains("cods"));
    EXPECT_FALSE(nn.contains("mlin"));
    EXPECT_FALSE(nn.contains("nlin"));
    EXPECT_TRUE(nn.at("cods").as_array().empty());
    EXPECT_FALSE(nn.contains("reparto"));
    EXPECT_FALSE(nn.contains("txt_control"));
    // A subtable of this type gets its own keys even when they have no content.
    EXPECT_EQ(nr.at("reparto"), "");
    EXPECT_TRUE(nr.at("txt_control").as_array().empty());

    TTablaitems& r = Lee(o);
    EXPECT_TRUE(r.ilSubtablas[0]->fmultilinea);
    EXPECT_EQ(r.ilSubtablas[0]->nlineas, 7);
    EXPECT_FALSE(r.ilSubtablas[1]->fmultilinea);
}

TEST_F(NodoTabla, SubtablaSinMetodosNiBotonesVacios)
{
    Est().nmetodonormal = 2;   // new subtables show a combo
    EXPECT_EQ(TSubTablaitems().nMosCombo, 1);
    TSubTablaitems s;
    // The constructor takes the combo from the study, but reading a node that names no method
    // resets both fields to -1. The study's default applies to new subtables, not to loaded ones.
    s.Cargar(Parse(R"({"tipotabla":0})"));
    EXPECT_EQ(s.nMosSlider, -1);
    EXPECT_EQ(s.nMosCombo, -1);

    TTablaitems& t = Tabla();
    TSubTablaitems& b = Sub(t, nTablaNormal, "B");
    // The blank entry for the first language is put in the list directly. Guardar skips it, so
    // "txt_bot" holds just the entry with id 2.
    b.ilTextoBotones.Add(std::make_unique<TTXTTIPreg>());
    b.ilTextoBotones.Last()->sTexto = U("   ");
    b.GuardaTextoBotones(2, U("Siguiente"));
    const json::object n = SubNodo(Escribe(t));
    const json::array& bot = n.at("txt_bot").as_array();
    ASSERT_EQ(bot.size(), 1u);
    EXPECT_EQ(bot[0].at("id"), 2);
}

TEST_F(NodoTabla, CodigosDeSubtabla)
{
    TTablaitems& t = Tabla();
    TSubTablaitems& s = Sub(t, nTablaNormal);
    // The last three arguments are the fixed, exclusive and hidden marks, as the keys below show:
    // 2, 1, 0 gives "fijo" 2 and "exc" 1, and no "oct" because a zero mark is omitted.
    s.NuevoCodigoSubTIQue(U("Sí"), U("1"), QString(), 2, 1, 0);
    s.Codigos.Last()->GuardaCodigoTI(2, U("Yes"));
    s.NuevoCodigoSubTIQue(U("No"), U("2"), QString(), 0, 0, 1);
    const json::object n = SubNodo(Escribe(t));
    const json::array& cods = n.at("cods").as_array();
    ASSERT_EQ(cods.size(), 2u);
    EXPECT_EQ(cods[0].at("noms").as_array().size(), 2u);
    EXPECT_EQ(cods[1].at("noms").as_array().size(), 1u);   // no text in language 2
    EXPECT_EQ(cods[0].at("exc"), 1);
    EXPECT_FALSE(cods[0].as_object().contains("oct"));
    EXPECT_EQ(cods[0].at("fijo"), 2);

    // "exc" and "oct" count by presence, whatever their value.
    TSubTablaitems r;
    r.Cargar(Parse(R"({"tipotabla":0,"cods":[{"def":"1","exc":0,"oct":0,"fijo":5},{"def":"2","exc":1,"oct":1},)"
                   R"({"def":"3"}]})"));
    ASSERT_EQ(r.Codigos.Count(), 3);
    EXPECT_EQ(r.Codigos[0]->nExcluyente, 1);
    EXPECT_EQ(r.Codigos[0]->nOculta, 1);
    // The node says 5 for "fijo", yet the field ends as 0.
    EXPECT_EQ(r.Codigos[0]->nFijo, 0);
    EXPECT_EQ(r.Codigos[1]->nExcluyente, 1);
    EXPECT_EQ(r.Codigos[1]->nOculta, 1);
    EXPECT_EQ(r.Codigos[2]->nExcluyente, 0);
    EXPECT_EQ(r.Codigos[2]->nOculta, 0);
    // Each code gets an entry in Imagenes, empty when the node names no image, so both lists can
    // be indexed alike.
    EXPECT_EQ(r.Imagenes, QStringList({QString(), QString(), QString()}));
}

// "codcomp" appears only beside a condition that compiles, such as "1 = 1"; a broken one is
// written without it and without an error message.
TEST_F(NodoTabla, CompilacionesDirectasQueFallanNoSeInforman)
{
    TTablaitems& t = Tabla();
    Fila(t, "Uno", "1 = 1");
    Fila(t, "Dos", "(((");
    Fila(t, "Tres", "##COND##");
    auto salto = std::make_unique<TSaltoQue>();
    salto->sNomVar = U("P2");
    salto->sCondicion = U("1 +");
    t.Saltos.Add(std::move(salto));
    auto filtro = std::make_unique<TFiltroQue>();
    filtro->sCondicion = U("Y Y");
    t.Filtros.Add(std::move(filtro));
    TSubTablaitems& s = Sub(t, nTablaNormal, "S");
    s.sCondicion = U("2 *");
    s.NuevoCodigoSubTIQue(U("a"), U("1"), U(")"), 0, 0, 0);

    // Cleared so that only messages added by the writes below can make the test fail.
    Est().slErrores.clear();
    const json::object o = Escribe(t);
    EXPECT_TRUE(o.at("txtti").as_array()[0].as_object().contains("codcomp"));
    EXPECT_FALSE(o.at("txtti").as_array()[1].as_object().contains("codcomp"));
    EXPECT_FALSE(o.at("saltos").as_array()[0].as_object().contains("codcomp"));
    EXPECT_FALSE(o.at("filtros").as_array()[0].as_object().contains("codcomp"));
    const json::object& sub = o.at("subtablas").as_array()[0].as_object();
    EXPECT_FALSE(sub.contains("codcomp"));
    EXPECT_FALSE(sub.at("cods").as_array()[0].as_object().contains("codcomp"));
    // Rows, jumps, filters, the subtable and its codes compile directly and
    // report nothing, in a macro template neither.
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
    // The error list is not cleared in between, so the last check covers both writes.
    Escribe(t, true);
    EXPECT_TRUE(Est().slErrores.isEmpty()) << Est().slErrores.join(u'\n').toStdString();
}

TEST_F(NodoTabla, ImagenDeCodigoSeCopiaPorNombre)
{
    const QString sAnterior = carpeta.Ruta() + U("estudios/ANT/");
    QDir().mkpath(sAnterior);
    carpeta.Escribir(U("estudios/ANT/foto.png"), "png");
    carpeta.Escribir(U("estudios/ANT/otra.png"), "png");
    gEdicion.sDirEstudioAnt = sAnterior;
    gEdicion.sDirEstudio = Carpeta();
    TTablaitems& t = Tabla();
    TSubTablaitems& s = Sub(t, nTablaNormal);
    s.NuevoCodigoSubTIQue(U("a"), U("1"), QString(), 0, 0, 0);
    s.NuevoCodigoSubTIQue(U("b"), U("2"), QString(), 0, 0, 0);
    // The first entry is a full Windows path. Only its last part counts: foto.png is looked up in
    // the previous study's folder, copied to the current one, and the entry in memory is shortened
    // to the bare name.
    s.Imagenes = {U("C:\\fotos\\foto.png"), U("..")};
    // The size lists have one entry for two codes. The second code has no size of its own and is
    // written with 0.
    s.tamx.Add(10);
    s.tamy.Add(20);
    const json::object n = SubNodo(Escribe(t));
    const json::array& cods = n.at("cods").as_array();
    EXPECT_EQ(cods[0].at("img"), "foto.png");
    EXPECT_EQ(cods[0].at("imgx"), 10);
    EXPECT_EQ(cods[1].at("imgx"), 0);
    EXPECT_EQ(s.Imagenes[0], U("foto.png"));
    EXPECT_TRUE(QFile::exists(Carpeta() + U("foto.png")));
    // otra.png lies in the same source folder, but no code names it, so it must not turn up one
    // level higher.
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + U("estudios/otra.png")));

    TSubTablaitems r;
    // This write starts from the name already shortened by the first one, and must still produce a
    // node with image and sizes.
    r.Cargar(SubNodo(Escribe(t)));
    EXPECT_EQ(r.Imagenes[0], U("foto.png"));
    EXPECT_EQ(r.tamx[0], 10);
    EXPECT_EQ(r.tamy[0], 20);
}

TEST_F(NodoTabla, PortapapelesDeSubtabla)
{
    TTablaitems& t = Tabla();
    // Puts RK in second place. The copied text still numbers it 1, since a copied subtable is
    // written on its own.
    Sub(t, nTablaNormal, "OTRA");
    TSubTablaitems& s = Sub(t, nTablaRanking, "RK");
    s.nespacio = 35;
    s.sMaximo = U("3");
    s.GuardaTextoControl(1, U("Como máximo 3"));
    s.Guardacabecera(2, U("Order"));
    s.sCondicion = U("1 = 1");
    const QString sTexto = TextoCopiaSubtabla(s);
    EXPECT_TRUE(sTexto.startsWith(U("{\"copiado\":{\"subtabla\":[{\"id\":1,")));

    TSubTablaitems p;
    ASSERT_TRUE(PegaSubtablaTexto(sTexto, p));
    EXPECT_EQ(p.sNombre, U("RK"));
    // Unlike a lone subtable inside a table, a copied one keeps its name and its width of 35.
    EXPECT_EQ(p.nespacio, 35);
    EXPECT_EQ(p.Tipotabla, nTablaRanking);
    EXPECT_EQ(p.sMaximo, U("3"));
    EXPECT_EQ(p.RetornaTextoControl(1), U("Como máximo 3"));
    EXPECT_EQ(p.RetornaDescrip(2), U("Order"));
    EXPECT_EQ(p.sCondicion, U("1 = 1"));
    // Copying the pasted subtable again must give the same text, which also covers written fields
    // not compared above.
    EXPECT_EQ(TextoCopiaSubtabla(p), sTexto);

    // Empty text, a root or element of the wrong kind, a missing or empty list and broken JSON
    // must all return false and leave the target as it was.
    for (const char* s : {"", "[]", R"({"copiado":{}})", R"({"copiado":{"subtabla":[]}})",
                          R"({"copiado":{"subtabla":[3]}})", "{nada"}) {
        TSubTablaitems q;
        q.sNombre = U("igual");
        EXPECT_FALSE(PegaSubtablaTexto(U(s), q)) << s;
        EXPECT_EQ(q.sNombre, U("igual"));
    }
}

}   // namespace
