// Pages, fixed fields, header and footer, the component tree, question
// groups, group lists, interview filters and coding sets in the study file.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "persistence/PendienteSecciones.h"
#include "model/TPropsWidget.h"
#include "editing/RegistroVariables.h"

#include <QDir>

namespace {

// Decodes the literal as UTF-8, so accented names compare correctly whatever the system's encoding
// is.
QString U(const char* s) { return QString::fromUtf8(s); }

// Tests start from a study that already holds the thirteen system variables at indices 0 to 12, so
// the first field a test creates has index 13. Pages, questions and the objects in them are
// numbered from 1, while direct access to lists such as ListPag counts from 0.
class PaginasArchivo : public EntornoEstudio {
protected:
    void SetUp() override
    {
        EntornoEstudio::SetUp();
        CreaVariablesSistema();
    }

    // As the save command does: the renumbering, then the study file.
    bool Guardar(const QString& sFich)
    {
        // The renumbering changes the model itself, so tests can check ids and generators in
        // memory as well as in the file. Only the result of the save is returned.
        OrdenarTodo();
        return Est().Guardar(sFich);
    }
    // Creates the variable and appends it to the question, so the order of calls is the order of
    // the fields. The returned index is the one DameVariable takes.
    static int Campo(int nPag, int nPreg, const QString& sNombre, TTipoVar t = tvCatNom)
    {
        const int n = NuevaVariable(sNombre, t, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return n;
    }
    // Both helpers return copies, which lets tests chain them on the temporary document that
    // LeerDoc returns; a reference into it would dangle. A missing key throws and fails the test.
    static json::array Arr(const json::object& o, std::string_view k) { return o.at(k).as_array(); }
    static json::object Obj(const json::value& v) { return v.as_object(); }
    // The first question of each page: pagina p, pregunta 1.
    static void Paginas(int n)
    {
        // Adds pages only up to n and leaves existing ones alone. The title is worked out before
        // the page is added, hence the + 1, and the question then goes to the page just added,
        // whose number is the new count.
        while (NumPaginas() < n) {
            AnyadePagina(U("Pantalla %1").arg(NumPaginas() + 1));
            NuevaPregunta(NumPaginas(), U("Q"));
        }
    }
};

// The fixed fields travel in a page of their own, Pag 0, which stands first in the file but is not
// counted by NumPaginas after loading. The tree and the interview filters are written even when
// empty, whereas groups and header are left out.
TEST_F(PaginasArchivo, EstudioVacioConLasTreceFijas)
{
    ASSERT_TRUE(Guardar(Krm()));
    const json::object doc = LeerDoc(Krm());
    const json::array paginas = Arr(doc, "paginas");
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(JLeeTexto(Obj(paginas[0]), "nom"), U("Pag 0"));
    const json::array vars = Arr(Obj(Arr(Obj(paginas[0]), "pregs")[0]), "vars");
    ASSERT_EQ(vars.size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(JLeeEntero(Obj(vars[size_t(i)]), "id"), i);
        EXPECT_EQ(JLeeTexto(Obj(vars[size_t(i)]), "nom"), QLatin1String(aNombresVariablesSistema[i]));
    }
    EXPECT_EQ(Arr(doc, "arbol").size(), 0u);
    EXPECT_EQ(Arr(doc, "filtrosentrev").size(), 0u);
    EXPECT_FALSE(doc.contains("grupos"));
    EXPECT_FALSE(doc.contains("encabezado"));
    // ESTUDIO's description is the study name.
    EXPECT_EQ(JLeeTexto(Obj(Arr(Obj(vars[0]), "txtext")[0]), "trad"), Est().sNomEst);

    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(NumVariables(), 13);
    EXPECT_EQ(NumPaginas(), 0);
    EXPECT_EQ(DameVariable(12)->sNomVar, U("IDIOMA"));
}

// Both lists are spoiled on purpose, one with an extra code and the other with a code missing, and
// the save must rebuild them.
TEST_F(PaginasArchivo, CodigosDeEstadoEIdiomaSeRehacen)
{
    // Numbers with gaps show that the codes are the language numbers and not positions: languages
    // 1, 2 and 5 give the codes 1, 2 and 5, not 1, 2 and 3.
    for (int n : {2, 5}) {
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = n;
        i->sDescripcion = U("Idioma %1").arg(n);
        Est().ListIdiomas.Add(std::move(i));
    }
    NuevoCodigo(12, U("viejo"), U("9"));
    BorraCodigo(11, 0);
    ASSERT_TRUE(Guardar(Krm()));
    const json::array vars = Arr(Obj(Arr(Obj(Arr(LeerDoc(Krm()), "paginas")[0]), "pregs")[0]), "vars");
    const json::array idioma = Arr(Obj(vars[12]), "cods");
    ASSERT_EQ(idioma.size(), 3u);
    const char* aDef[] = {"1", "2", "5"};
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(JLeeTexto(Obj(idioma[i]), "def"), QLatin1String(aDef[i]));
    EXPECT_EQ(JLeeTexto(Obj(Arr(Obj(idioma[2]), "noms")[0]), "trad"), U("Idioma 5"));
    const json::array estado = Arr(Obj(vars[11]), "cods");
    // The codes are not consecutive to the end: position 10 holds 10, but the last one, position
    // 13, holds 99.
    ASSERT_EQ(estado.size(), 14u);
    EXPECT_EQ(JLeeTexto(Obj(estado[0]), "def"), U("0"));
    EXPECT_EQ(JLeeTexto(Obj(estado[10]), "def"), U("10"));
    EXPECT_EQ(JLeeTexto(Obj(estado[13]), "def"), U("99"));
    EXPECT_EQ(JLeeTexto(Obj(Arr(Obj(estado[13]), "noms")[0]), "trad"), U("Rechazada en simulación"));
    EXPECT_EQ(DameVariable(11)->Codigos->Count(), 14);   // the model too
}

// Any generator a page held is overwritten by its position: pages 1, 2 and 3 get 0, 1 and 2, even
// the one set to 40. The macro mark is cleared in the model and not written.
TEST_F(PaginasArchivo, GeneradoresDePaginaYContador)
{
    Paginas(3);
    Est().ListPag[1]->nGeneraPag = 40;
    Est().ListPag[2]->fMacro = true;
    ASSERT_TRUE(Guardar(Krm()));
    const json::array paginas = Arr(LeerDoc(Krm()), "paginas");
    ASSERT_EQ(paginas.size(), 4u);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(JLeeEntero(Obj(paginas[size_t(p)]), "id"), p);
        EXPECT_EQ(JLeeEntero(Obj(paginas[size_t(p)]), "gnpag"), p - 1);
        EXPECT_FALSE(Obj(paginas[size_t(p)]).contains("fmacro"));
    }
    EXPECT_FALSE(Est().ListPag[2]->fMacro);
    ASSERT_TRUE(Abrir(Krm()));
    // The counter is worked out on loading as one above the highest generator, 2 + 1.
    EXPECT_EQ(gModelo.nSigGenPag, 3);
    EXPECT_EQ(NumPaginas(), 3);
}

TEST_F(PaginasArchivo, NumerosDeCampoGeneradoresYTextos)
{
    Paginas(1);
    const int a = Campo(1, 1, U("P1"));
    // Created first but numbered last: text ids run through the header (0 and 1), then the footer
    // (2), then the pages (3), whatever the order of creation.
    NuevoTexto(1, 1, U("texto de la página"));
    NuevoEncabezadoPie(-1, U("Cabecera"), 40);
    NuevoEncabezadoPie(-2, U("Pie"), 30);
    NuevoTexto(1, -1, U("uno"));
    NuevoTexto(1, -1, U("dos"));
    NuevoTexto(1, -2, U("tres"));
    // Generators are handed out from the value after this one: thirteen fixed fields take 51 to 63
    // and P1 gets 64, which is also the last number used and so the genvar written.
    gModelo.nMaxGenVar = 50;
    ASSERT_TRUE(Guardar(Krm()));
    const json::object doc = LeerDoc(Krm());
    EXPECT_EQ(JLeeEntero(Obj(Arr(Obj(doc.at("encabezado")), "txts")[0]), "id"), 0);
    EXPECT_EQ(JLeeEntero(Obj(Arr(Obj(doc.at("encabezado")), "txts")[1]), "id"), 1);
    EXPECT_EQ(JLeeEntero(Obj(Arr(Obj(doc.at("pie")), "txts")[0]), "id"), 2);
    const json::object preg = Obj(Arr(Obj(Arr(doc, "paginas")[1]), "pregs")[0]);
    EXPECT_EQ(JLeeEntero(Obj(Arr(preg, "txts")[0]), "id"), 3);
    const json::object campo = Obj(Arr(preg, "vars")[0]);
    EXPECT_EQ(JLeeEntero(campo, "id"), 13);
    // The fixed fields took 51 to 63 first.
    EXPECT_EQ(JLeeEntero(campo, "gen"), 64);
    EXPECT_EQ(DameVariable(a)->nGenerador, 64);
    EXPECT_EQ(JLeeEntero(doc.at("estudio").as_object(), "genvar"), 64);

    ASSERT_TRUE(Guardar(Krm()));
    EXPECT_EQ(DameVariable(a)->nGenerador, 64);   // kept by a second save
    EXPECT_EQ(JLeeEntero(Obj(Arr(Obj(Arr(Obj(Arr(LeerDoc(Krm()), "paginas")[1]), "pregs")[0]), "vars")[0]), "gen"), 64);
}

TEST_F(PaginasArchivo, GeneradoresRepetidosQuedanParaElPrimero)
{
    Paginas(2);
    // Indices 13 to 24 go to page 1 and 25 to 31 to page 2, so the two fields that will share a
    // generator lie on different pages.
    for (int i = 13; i < 32; ++i) Campo(i < 25 ? 1 : 2, 1, U("C%1").arg(i));
    // Every field gets its own index as generator, then fields 20 and 31 are both given 40. The
    // first keeps it and the second must get a new one.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nGenerador = i;
    DameVariable(20)->nGenerador = 40;
    DameVariable(31)->nGenerador = 40;
    Est().fGeneradoresRepetidos = true;
    // Set below generators already in use. Counting on from 10 would give 11, which field 11
    // holds; the new number has to come from the highest in use, 40 + 1.
    gModelo.nMaxGenVar = 10;
    ASSERT_TRUE(Guardar(Krm()));
    EXPECT_EQ(DameVariable(20)->nGenerador, 40);
    EXPECT_EQ(DameVariable(31)->nGenerador, 41);   // above the highest in use
    EXPECT_EQ(gModelo.nMaxGenVar, 41);
}

TEST_F(PaginasArchivo, ContadorSinFijarEmpiezaSobreLosGeneradoresDeMacros)
{
    auto m = std::make_unique<TMacroQue>();
    // A macro's generator is in use even though no field holds it. With the counter unset at -1,
    // numbering starts at 71: the fixed fields take 71 to 83 and P1 gets 84.
    m->ilGeneradorVar.Add(70);
    Est().ListaMacros.Add(std::move(m));
    Paginas(1);
    const int a = Campo(1, 1, U("P1"));
    gModelo.nMaxGenVar = -1;
    ASSERT_TRUE(Guardar(Krm()));
    EXPECT_EQ(DameVariable(0)->nGenerador, 71);
    EXPECT_EQ(DameVariable(a)->nGenerador, 84);
}

TEST_F(PaginasArchivo, ArbolDeUnaPreguntaYDeUnaTablaDeItems)
{
    Paginas(2);
    Campo(1, 1, U("P1"));
    NuevoTexto(1, 1, U("t"));
    Campo(1, 1, U("P2"));
    // Display order: field 1, text 1, field 2.
    TPregunta* q = DamePregunta(1, 1);
    // Components of different kinds share one list in the order they were added, which is what the
    // tree has to preserve.
    ASSERT_EQ(q->ListCompo.Count(), 3);
    ASSERT_EQ(q->ListCompo[1]->Tipo, Tctexto);

    TPregunta* qt = DamePregunta(2, 1);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = U("T");
    // These two lines make the question an item table: Bloque marks it and nTitems links it to the
    // table by number.
    qt->Bloque = 1;
    qt->nTitems = t->nTablaitems;
    for (int r = 0; r < 4; ++r) {
        // Four rows, of which only the third has fVariable set. It takes one number more than the
        // others, which shows in the ids expected below.
        t->ilTextos.Add(std::make_unique<TTXTTITextos>());
        t->ilTextos.Last()->fVariable = r == 2;
    }
    for (int s = 0; s < 3; ++s) t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    for (int f = 1; f <= 4; ++f) Campo(2, 1, U("T_%1").arg(f));

    // The sections are written straight from the model, without the renumbering that Guardar would
    // run first.
    json::object doc;
    GuardarSeccionesArbolGrupos(Est(), doc);
    const json::array arbol = Arr(doc, "arbol");
    ASSERT_EQ(arbol.size(), 6u);
    // The item table gives one entry per subtable, not one per field, and each id is the number of
    // the subtable's first field. The first subtable takes five numbers, four rows and one more
    // for the fVariable row, so the second starts at 6; that one takes four, so the third starts
    // at 10.
    const std::pair<int, const char*> aEsperado[] = {{1, "V"}, {1, "T"}, {2, "V"}, {1, "TI"}, {6, "TI"}, {10, "TI"}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(JLeeEntero(Obj(arbol[i]), "id"), aEsperado[i].first) << i;
        EXPECT_EQ(JLeeTexto(Obj(arbol[i]), "tip"), QLatin1String(aEsperado[i].second)) << i;
    }
    EXPECT_EQ(JLeeEntero(Obj(arbol[3]), "pag"), 2);
    const json::array flujo = Arr(doc, "arbolflujo");
    ASSERT_EQ(flujo.size(), 2u);
    // The flow tree is nested by page, then question, then entry, so this is the first question of
    // page 2 with its three subtables.
    EXPECT_EQ(flujo[1].as_array()[0].as_array().size(), 3u);
    EXPECT_EQ(JLeeEntero(Obj(flujo[1].as_array()[0].as_array()[2]), "id"), 10);

    // The page's runtime tree gives the same item-table entries.
    json::array af;
    Est().ListPag[1]->GuardarArbolFlujo(af);
    EXPECT_EQ(af[0].as_array()[0].as_array(), flujo[1].as_array()[0].as_array());

    ASSERT_TRUE(Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    const TPregunta* l = DamePregunta(1, 1);
    ASSERT_EQ(l->ListCompo.Count(), 3);
    EXPECT_EQ(l->ListCompo[0]->Tipo, TcVariable);
    EXPECT_EQ(l->ListCompo[1]->Tipo, Tctexto);
    // nIndice counts within each kind of component: the third component is the second field, so
    // its index is 2 and not 3.
    EXPECT_EQ(l->ListCompo[2]->nIndice, 2);
    const TPregunta* lt = DamePregunta(2, 1);
    ASSERT_EQ(lt->ListCompo.Count(), 4);   // the table's fields 1 to n
    for (int i = 0; i < 4; ++i) EXPECT_EQ(lt->ListCompo[i]->nIndice, i + 1);
}

// The row fields' logic comes from the table at every save: filters on
// every row, jumps and controls on the last row of the last subtable,
// default values on the fields they name.
TEST_F(PaginasArchivo, LogicaDeLasFilasDeUnaTablaDeItems)
{
    // Without a second language the texts asked for below in language 2 would not be part of the
    // study.
    auto ingles = std::make_unique<TIdiomas>();
    ingles->nIdioma = 2;
    Est().ListIdiomas.Add(std::move(ingles));
    Paginas(1);
    TPregunta* q = DamePregunta(1, 1);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = U("T");
    q->Bloque = 1;
    q->nTitems = t->nTablaitems;
    for (int r = 0; r < 3; ++r) NuevoTextoTI(t, U("fila"), QString(), QString(), 1, 0, false, 0, false);
    for (const char* s : {"A", "B"}) {
        t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        t->ilSubtablas.Last()->sNombre = U(s);
    }
    // Field names are table, subtable and row. The subtables are walked in their own order, which
    // makes T_B_3 the last row of the last subtable.
    for (const char* s : {"A", "B"})
        for (int r = 1; r <= 3; ++r) Campo(1, 1, U("T_%1_%2").arg(QLatin1String(s)).arg(r));
    // Belongs to the question but to no row of the table. The filters and the jump name it, yet it
    // must receive no filters itself.
    Campo(1, 1, U("OTRO"));
    DameVariable(BuscaVariable(U("T_A_1")))->Saltos.Add(std::make_unique<TSaltoQue>());   // an old one goes
    // Both filters differ only in their description, so that text alone decides which of them
    // reaches the rows.
    auto filtro = [&](const QString& sDes) {
        auto f = std::make_unique<TFiltroQue>();
        f->sNomVar = U("OTRO");
        f->sCondicion = U("OTRO = 1");
        f->sDescrip = sDes;
        t->Filtros.Add(std::move(f));
    };
    filtro(U("mío"));
    // A filter with this description stays on the table: each row ends up with one filter, the one
    // called mío.
    filtro(U("Filtro por condiciones en filas"));
    auto salto = std::make_unique<TSaltoQue>();
    salto->sNomVar = U("OTRO");
    salto->sCondicion = U("T_A_1 = 1");
    t->Saltos.Add(std::move(salto));
    auto control = std::make_unique<TControlQue>();
    control->sCondicion = U("T_B_1 = 2");
    control->GuardaControl(1, U("Revise"));
    control->GuardaControl(2, U("Check"));
    t->Controles.Add(std::move(control));
    // Default values are kept per field name, so this one is meant for T_A_2 alone and not for a
    // whole column or row.
    auto vd = std::make_unique<TVarTabItems>();
    vd->sNombre = U("T_A_2");
    vd->ValDefs.Add(std::make_unique<TValDefQue>());
    vd->ValDefs.Last()->GuardaValdef(1, U("TEXTO(\"uno\")"));
    t->ListVarValdef.Add(std::move(vd));

    // The answer is queued before the save because the question comes up while it runs.
    mensajes.Responder(nResSi);   // the table's value lacks its English text
    ASSERT_TRUE(Guardar(Krm())) << Est().slErrores.join(u'\n').toStdString();
    for (const char* s : {"T_A_1", "T_A_2", "T_A_3", "T_B_1", "T_B_2", "T_B_3"}) {
        const TVariableQue* v = DameVariable(BuscaVariable(U(s)));
        ASSERT_EQ(v->Filtros.Count(), 1) << s;
        EXPECT_EQ(v->Filtros[0]->sDescrip, U("mío"));
        // The zero for T_A_1 also shows that the jump it held before the save was removed and not
        // added to.
        EXPECT_EQ(v->Saltos.Count(), QLatin1String(s) == u"T_B_3" ? 1 : 0) << s;
        EXPECT_EQ(v->Controles.Count(), QLatin1String(s) == u"T_B_3" ? 1 : 0) << s;
    }
    const TVariableQue* ultima = DameVariable(BuscaVariable(U("T_B_3")));
    EXPECT_EQ(ultima->Controles[0]->RetornaControl(2), U("Check"));
    const TVariableQue* conValor = DameVariable(BuscaVariable(U("T_A_2")));
    ASSERT_EQ(conValor->ValDefs.Count(), 1);
    // The other language takes the current language's text when its own is empty.
    EXPECT_EQ(conValor->ValDefs[0]->RetornaValdef(2), U("TEXTO(\"uno\")"));
    EXPECT_TRUE(DameVariable(BuscaVariable(U("OTRO")))->Filtros.IsEmpty());
}

TEST_F(PaginasArchivo, CamposDeTablaEnPreguntaOrdinaria)
{
    Paginas(1);
    for (const char* s : {"P5_1", "P5_2", "P6"}) Campo(1, 1, U(s));
    // Fields with the same nCuadro count as one table even in an ordinary question: P5_1 and P5_2
    // give a single TI entry. P6 keeps its field number, 3, although it is only the second entry.
    DameVariable(BuscaVariable(U("P5_1")))->nCuadro = 1;
    DameVariable(BuscaVariable(U("P5_2")))->nCuadro = 1;
    json::object doc;
    GuardarSeccionesArbolGrupos(Est(), doc);
    const json::array arbol = Arr(doc, "arbol");
    ASSERT_EQ(arbol.size(), 2u);
    EXPECT_EQ(JLeeTexto(Obj(arbol[0]), "tip"), U("TI"));
    EXPECT_EQ(JLeeEntero(Obj(arbol[1]), "id"), 3);
}

TEST_F(PaginasArchivo, GruposRotacionesListasFiltrosYConjuntos)
{
    // Held in a named variable so that it lasts for the whole test; an unnamed object would be
    // destroyed at the end of this line.
    TFormatoTemporal formato(u',');
    auto g = std::make_unique<TListPreg>(U("G1"));
    // Questions 2 to 4 are three, so asking for 5 is cut down to 3, in the model as well as in the
    // file.
    g->nPregIni = 2;
    g->nPregFin = 4;
    g->NumPreg = 5;
    // The second text of each pair is either a percentage or a condition. 50, 12.5 and 12,5 are
    // numbers and get no compiled condition; p1=1 is a condition and does. VAR(P7) takes its order
    // from a field.
    const char* aRot[][2] = {{"1;2;3", "50"}, {"2;3;1", "p1=1"}, {"VAR(P7)", ""}, {"3;2;1", "12.5"}, {"1;3;2", "12,5"}};
    for (const auto& r : aRot) {
        auto rot = std::make_unique<TRotListPreg>();
        rot->sOrden = U(r[0]);
        rot->sPorcent_Cond->sCondicion = U(r[1]);
        g->ilRotacion.Add(std::move(rot));
    }
    Est().ListPreg.Add(std::move(g));
    auto gl = std::make_unique<TGrupListPreg>(U("L1"));
    gl->nGrupIni = 1;
    gl->nGrupFin = 1;
    // The same limit holds for a list of groups: groups 1 to 1 are one, so 4 becomes 1.
    gl->NumPreg = 4;
    Est().GrupListPreg.Add(std::move(gl));
    auto f = std::make_unique<TFiltroEntrev>();
    f->nId = 7;
    f->sCondicion = U("P1 = 2");
    f->sNombre = U("Filtro");
    Est().ListFiltrosEntrev.Add(std::move(f));
    auto c = std::make_unique<TListGrupoCodificacion>(U("C"));
    c->VarPrincipal = U("A");
    c->slVariables = QStringList{U("A"), U("B"), U("C")};
    c->nMacro = 2;
    Est().ListGrupCodificacion.Add(std::move(c));
    Paginas(1);
    Campo(1, 1, U("P1"));

    json::object doc;
    GuardarSeccionesArbolGrupos(Est(), doc);
    const json::object grupo = Obj(Arr(doc, "grupos")[0]);
    EXPECT_EQ(JLeeEntero(grupo, "numpreg"), 3);
    EXPECT_EQ(Est().ListPreg[0]->NumPreg, 3);
    const json::array rota = Arr(grupo, "rota");
    EXPECT_FALSE(Obj(rota[0]).contains("pcent_codcomp"));
    EXPECT_TRUE(Obj(rota[1]).contains("pcent_codcomp"));
    EXPECT_FALSE(Obj(rota[3]).contains("pcent_codcomp"));   // a percentage with either decimal mark
    EXPECT_FALSE(Obj(rota[4]).contains("pcent_codcomp"));
    // The fields the rotations depend on, in the order they are met: P1 from the condition, where
    // it is written in lower case, and P7 from the VAR order.
    EXPECT_EQ(Est().slListaVarsRota, (QStringList{U("P1"), U("P7")}));
    EXPECT_EQ(JLeeEntero(Obj(Arr(doc, "listasgrupos")[0]), "numpreg"), 1);
    EXPECT_FALSE(Obj(Arr(doc, "listasgrupos")[0]).contains("numfijas"));
    EXPECT_EQ(JLeeTexto(Obj(Arr(doc, "conjuntoscod")[0]), "vars"), U("A;B;C"));
    EXPECT_EQ(JLeeEntero(Obj(Arr(doc, "filtrosentrev")[0]), "id"), 7);
}

TEST_F(PaginasArchivo, ConjuntoConNombresEntreComillas)
{
    auto c = std::make_unique<TListGrupoCodificacion>(U("C"));
    // Names with a space or a quote are enclosed in quotes and inner quotes are doubled, so X"Y is
    // written as "X""Y", while Z stays bare. Reading the section back must give the three original
    // names.
    c->slVariables = QStringList{U("A B"), U("X\"Y"), U("Z")};
    Est().ListGrupCodificacion.Add(std::move(c));
    json::object doc;
    GuardarSeccionesArbolGrupos(Est(), doc);
    EXPECT_EQ(JLeeTexto(Obj(Arr(doc, "conjuntoscod")[0]), "vars"), U("\"A B\";\"X\"\"Y\";Z"));
    CargarSeccionConjuntosCod(Est(), doc);
    EXPECT_EQ(Est().ListGrupCodificacion.Last()->slVariables, (QStringList{U("A B"), U("X\"Y"), U("Z")}));
}

// Files that name what they do not hold cannot be loaded; the message
// names the field, entry or group.
TEST_F(PaginasArchivo, FicherosInconsistentesNoSeCargan)
{
    Paginas(1);
    Campo(1, 1, U("P1"));
    auto g = std::make_unique<TListPreg>(U("GRUPO"));
    Est().ListPreg.Add(std::move(g));
    ASSERT_TRUE(Guardar(Krm()));
    // One good document serves every case. Each works on its own copy, so a change made for one
    // cannot cause the failure of the next.
    const json::object bueno = LeerDoc(Krm());

    // One way of spoiling the document: cambia edits it in place, and sEnMensaje is a text the
    // error shown to the user must contain.
    struct TCaso {
        const char* sNombre;
        std::function<void(json::object&)> cambia;
        const char* sEnMensaje;
    };
    // The declared return type is needed: with a deduced one the lambda would return a copy of the
    // array, and the edits would never reach the document. Page 1 is used because page 0 holds the
    // fixed fields.
    auto vars = [](json::object& d) -> json::array& {
        return d["paginas"].as_array()[1].as_object()["pregs"].as_array()[0].as_object()["vars"].as_array();
    };
    const TCaso aCasos[] = {
        {"campo en página inexistente", [&](json::object& d) { vars(d)[0].as_object()["pag"] = 9; }, "P1"},
        {"campo en pregunta inexistente", [&](json::object& d) { vars(d)[0].as_object()["preg"] = 4; }, "P1"},
        {"página 0 sin pregunta fija",
         [](json::object& d) { d["paginas"].as_array()[0].as_object()["pregs"] = json::array(); }, "0"},
        {"página 0 sin vars",
         [](json::object& d) { d["paginas"].as_array()[0].as_object()["pregs"].as_array()[0].as_object().erase("vars"); },
         "0"},
        {"árbol con pregunta inexistente", [](json::object& d) { d["arbol"].as_array()[0].as_object()["preg"] = 8; }, "8"},
        {"grupo fuera de las preguntas",
         [](json::object& d) { d["grupos"].as_array()[0].as_object()["pregfin"] = 6; }, "GRUPO"},
    };
    for (const TCaso& c : aCasos) {
        json::object d = bueno;
        c.cambia(d);
        EscribirTexto(Krm(), JsonATextoAscii(d));
        // Messages are cleared before each attempt, so the count of one below belongs to this case
        // alone.
        mensajes.mensajes.clear();
        EXPECT_FALSE(Abrir(Krm())) << c.sNombre;
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sNombre;
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(QLatin1String(c.sEnMensaje))) << c.sNombre;
    }
}

TEST_F(PaginasArchivo, FvaridAntesDeQueExistaSuPregunta)
{
    Paginas(1);
    const int a = Campo(1, 1, U("P1"));
    // Only the field's flag is set here. The question's own mark, checked after opening, has to
    // follow from it.
    DameVariable(a)->fVarID = true;
    ASSERT_TRUE(Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_TRUE(DamePregunta(1, 1)->fVarid);
}

// Media named by the study are copied from the previous folder only when
// their names are plain file names; other names touch nothing.
TEST_F(PaginasArchivo, CopiaDeMediaDesdeLaCarpetaAnterior)
{
    Paginas(1);
    NuevoEncabezadoPie(-1, U("Cabecera"), 40);
    NuevaImagen(1, -1, U("logo.png"));
    NuevoSonido(1, 1, U("campana.mp3"));
    // From the study folder this name leads to the fuera.mp4 written below, one level up. The
    // source does exist, so its absence from the new folder is the result of the name and not of a
    // missing file.
    NuevoVideo(1, 1, U("../fuera.mp4"));
    carpeta.Escribir(QStringLiteral("estudios/PRU/logo.png"), "logo");
    carpeta.Escribir(QStringLiteral("estudios/PRU/campana.mp3"), "din");
    carpeta.Escribir(QStringLiteral("estudios/fuera.mp4"), "fuera");
    // The first save ties the study to the PRU folder, which becomes the previous folder when the
    // second save goes to OTRA.
    ASSERT_TRUE(Guardar(Krm()));
    const QString sOtra = carpeta.Ruta() + QStringLiteral("estudios/OTRA/");
    QDir().mkpath(sOtra);
    // An older file of the same name is already waiting in the new folder, to show that the copy
    // overwrites it.
    carpeta.Escribir(QStringLiteral("estudios/OTRA/campana.mp3"), "vieja");
    ASSERT_TRUE(Guardar(sOtra + QStringLiteral("OTRA.krm")));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("estudios/OTRA/logo.png")), QByteArray("logo"));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("estudios/OTRA/campana.mp3")), QByteArray("din"));   // replaced
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("estudios/OTRA/fuera.mp4")));
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + QStringLiteral("fuera.mp4")));
    EXPECT_EQ(DameVideo(1, 1, 1)->sFichero, U("../fuera.mp4"));   // kept as held
}

// Saved, opened into a fresh study and compared over the model; a second
// save of the opened study writes the same sections.
// A question is read without its seldom-set block unless the file gives one
// of its members.
TEST_F(PaginasArchivo, SoloLaPreguntaConFondoTieneBloqueExtra)
{
    Paginas(2);
    // Creates the block for the second question only. After loading, the first must still have
    // none, and a member that was never set must hold its default, -1.
    DamePregunta(2, 1)->CreaExtra().sClaseFondo = U("panel");
    ASSERT_TRUE(Guardar(Krm()));
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(DamePregunta(1, 1)->Extra(), nullptr);
    ASSERT_NE(DamePregunta(2, 1)->Extra(), nullptr);
    EXPECT_EQ(DamePregunta(2, 1)->DameExtra().sClaseFondo, U("panel"));
    EXPECT_EQ(DamePregunta(2, 1)->DameExtra().nFondoSize, -1);
}

// Sets members of every kind of object the page sections carry, and then compares twice: the
// opened model against the original, and the sections of two successive saves against each other.
// A member added to the model and left unset here would not have its saving proved by this test.
TEST_F(PaginasArchivo, IdaYVueltaDeUnEstudioCompleto)
{
    TEstudioQue& e = Est();
    auto idioma = std::make_unique<TIdiomas>();
    idioma->nIdioma = 2;
    idioma->sDescripcion = U("English");
    e.ListIdiomas.Add(std::move(idioma));
    Paginas(3);
    e.ListPag[0]->nOrientacion = 0;
    e.ListPag[1]->sEntidad = U("HOGAR");
    e.ListPag[1]->nIdMacro = 3;
    e.ListPag[1]->nEjeMacro = 1;

    const int p1 = Campo(1, 1, U("P1"));
    NuevoCodigo(p1, U("Sí"), U("1"));
    NuevoCodigo(p1, U("No"), U("2"));
    TVariableQue& v1 = *DameVariable(p1);
    v1.Metodo = 1;
    v1.SubMetodo = 2;
    v1.sValores = U("1-2");
    v1.fBotones = true;
    v1.fIdentificativa = true;
    // The flag and its expression are independent: here fOculta is false with an expression
    // present, and fHabil is false with none. P2 below has the other combination, fHabil false
    // with an expression.
    v1.fOculta = false;
    v1.Oculta = std::make_unique<TExpComp>();
    v1.Oculta->sCondicion = U("P4 = 1");
    v1.fHabil = false;
    // The first number is the language. The placeholder and the help are given in language 1 only,
    // so missing translations take part in the round trip too.
    v1.GuardaTexExt(1, U("Extra"));
    v1.GuardaTexExt(2, U("Extra en"));
    v1.GuardaPHolder(1, U("Escriba"));
    v1.GuardaAyuda(1, U("<p>Ayuda</p>"));
    v1.nNumdiv = -2;
    v1.ilPosiciones.Add(std::make_unique<TPosCodigos>());
    v1.ilPosiciones.Last()->nCodigos = U("2");
    v1.ilPosiciones.Last()->nFilasCol = 1;
    v1.ilTextDeVar.Add(std::make_unique<TTXTDeVar>());
    v1.ilTextDeVar.Last()->nPos = 1;
    v1.ilTextDeVar.Last()->nAncho = 120;
    v1.ilTextDeVar.Last()->GuardaTxtDeVar(1, U("arriba"));
    v1.ncolTxtder = 30;
    v1.fTarjeta = true;
    v1.nTarjetaX = 80;
    v1.nTarjetaY = 60;

    const int p2 = Campo(1, 1, U("P2"), tvAlf);
    TVariableQue& v2 = *DameVariable(p2);
    v2.fGrabarimg = true;
    v2.nTamXImg = 100;
    v2.nTamYImg = 50;
    v2.nCalidad = 70;
    v2.fSubirFicheros = true;
    v2.sExtenfich = U("pdf");
    v2.nLimiteMB = 4;
    v2.nMayusculas = 1;
    v2.fHabil = false;
    v2.Habil = std::make_unique<TExpComp>();
    v2.Habil->sCondicion = U("P1 = 2");
    v2.sVarAbiertas = U("P3");
    v2.fIntegrada = true;
    v2.nPosicionTextoCod = 2;
    v2.fRecalcular = false;

    NuevoTexto(1, 1, U("<b>Pregunta</b>"));
    // The arguments are page, question and position among the texts of that question, all from 1.
    TTexto* tx = DameTexto(1, 1, 1);
    tx->GuardaTexto(2, U("<b>Question</b>"));
    tx->nalineacion = 2;
    tx->sEnlace = U("http://x");
    tx->nTipo = 6;
    NuevaImagen(1, 1, U("foto.png"));
    TImagen* im = DameImagen(1, 1, 1);
    im->sNombre = U("IMG1");
    im->fZoom = true;
    im->Proporcional = true;
    im->ValDefs.Add(std::make_unique<TValDefQue>());
    im->ValDefs.Last()->sCondicion = U("P1 = 1");
    im->ValDefs.Last()->GuardaValdef(1, U("TEXTO(\"uno\")"));
    im->ValDefs.Last()->GuardaValdef(2, U("TEXTO(\"one\")"));
    NuevoSonido(1, 1, U("campana.mp3"));
    TSonido* so = DameSonido(1, 1, 1);
    so->sNombre = U("SON1");
    so->sDescrip = U("Campana");
    so->fAutoPlay = true;
    so->fControlAvance = true;
    so->Saltos.Add(std::make_unique<TSaltoQue>());
    so->Saltos.Last()->sNomVar = U("P2");
    so->Saltos.Last()->sCondicion = U("P1 = 1");
    so->Saltos.Last()->nIncidencia = 3;
    so->ValDefs.Add(std::make_unique<TValDefQue>());
    so->ValDefs.Last()->GuardaValdef(1, U("SONIDO(aviso.mp3)"));
    NuevoVideo(1, 1, U("clip.mp4"));
    TVideo* vi = DameVideo(1, 1, 1);
    vi->sNombre = U("VID1");
    vi->fHTML5 = true;
    vi->nTipoVisual = 3;
    // Raw bytes held by the video itself, apart from the file it names.
    vi->fichvid = QByteArray("bytes");
    vi->Filtros.Add(std::make_unique<TFiltroQue>());
    vi->Filtros.Last()->sNomVar = U("P1");
    vi->Filtros.Last()->sCondicion = U("P2 = \"a\"");
    vi->Filtros.Last()->fSistema = true;

    TPregunta* q1 = DamePregunta(1, 1);
    q1->Oculta = std::make_unique<TExpComp>();
    q1->Oculta->sCondicion = U("P1 = 9");
    q1->fAnterior = true;
    q1->CreaExtra().sFondoImagen = U("fondo.png");
    q1->CreaExtra().nFondoRepeat = 1;
    q1->CreaExtra().sClaseFondo = U("panel");
    q1->PosY = 12;
    q1->LongY = 200;

    Campo(2, 1, U("P3"), tvAlf);
    Campo(3, 1, U("P4"), tvNumMet);
    // A second question on page 3 makes the global numbers differ from the page numbers: the
    // questions are 1, 2, 3 and 4, the last being question 2 of page 3.
    NuevaPregunta(3, U("Q2"));
    Campo(3, 2, U("P5"));
    Campo(3, 2, U("P6"));
    Campo(3, 2, U("P7"));
    DamePregunta(3, 2)->fBloque = true;

    NuevoEncabezadoPie(-1, U("Cabecera"), 40);
    NuevoEncabezadoPie(-2, U("Pie"), 30);
    NuevoTexto(1, -1, U("Cabecera"));
    NuevaImagen(1, -1, U("logo.png"));
    DameImagen(1, -1, 1)->sNombre = U("LOGO1");
    NuevoTexto(1, -2, U("Pie"));
    // The footer object exists only after the NuevoEncabezadoPie call with -2 above.
    e.idPie->color = 0x102030;

    auto g = std::make_unique<TListPreg>(U("GRUPO"));
    g->nPregIni = 1;
    g->nPregFin = 3;
    g->Metodo = 2;
    g->NumPreg = 2;
    g->NumFijas = 1;
    // One rotation with a percentage and one with a condition, so both written forms are read
    // back.
    for (const char* s : {"50", "P1 = 1"}) {
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U("1;2;3");
        r->sPorcent_Cond->sCondicion = U(s);
        r->sVari = U("P4");
        r->sValor = U("1");
        g->ilRotacion.Add(std::move(r));
    }
    e.ListPreg.Add(std::move(g));
    // Global numbers count across pages, so 1 to 3 are the first questions of the three pages.
    // Their group index and name are filled in by hand to match what loading restores; otherwise
    // the comparison would report a difference.
    for (int q = 1; q <= 3; ++q) {
        DamePreguntaGlobal(q)->nListPreg = 0;
        DamePreguntaGlobal(q)->sNomListPreg = U("GRUPO");
    }
    auto gl = std::make_unique<TGrupListPreg>(U("LISTA"));
    gl->nGrupIni = 1;
    gl->nGrupFin = 1;
    gl->NumPreg = 1;
    gl->ilRotacion.Add(std::make_unique<TRotListPreg>());
    gl->ilRotacion.Last()->sOrden = U("VAR(P4)");
    e.GrupListPreg.Add(std::move(gl));
    auto f = std::make_unique<TFiltroEntrev>();
    f->nId = 1;
    f->sCondicion = U("P1 = 1");
    f->sNombre = U("Sí");
    e.ListFiltrosEntrev.Add(std::move(f));
    auto c = std::make_unique<TListGrupoCodificacion>(U("CONJ"));
    c->VarPrincipal = U("P1");
    c->slVariables = QStringList{U("P2"), U("P3")};
    e.ListGrupCodificacion.Add(std::move(c));

    ASSERT_TRUE(Guardar(Krm())) << e.slErrores.join(u'\n').toStdString();
    const json::object doc1 = LeerDoc(Krm());
    // Sets the saved model aside for comparing and must come before the opening, which fills the
    // current one. From here on e still refers to the original study, so the opened one is reached
    // through DameEstudio.
    TModeloApartado original;
    ASSERT_TRUE(Abrir(Krm())) << (mensajes.mensajes.isEmpty() ? std::string() : mensajes.mensajes[0].sTexto.toStdString());
    // An empty text means no difference; otherwise the failure prints the difference found.
    EXPECT_EQ(DifiereDelActual(original).toStdString(), "");

    // The load's check met conditions on fields read later; the whole-study
    // check of the save command starts afresh.
    DameEstudio()->slErrores.clear();
    // Saved under another name in the same folder, so the first file is left as it was.
    const QString sSegunda = Carpeta() + QStringLiteral("SEGUNDA.krm");
    ASSERT_TRUE(Guardar(sSegunda)) << DameEstudio()->slErrores.join(u'\n').toStdString();
    const json::object doc2 = LeerDoc(sSegunda);
    // Only these sections are compared. Each must be present in both files, since at throws on a
    // missing key, which is why the model above has a header, a footer, groups, filters and a
    // coding set.
    for (const char* k : {"paginas", "encabezado", "pie", "arbol", "arbolflujo", "grupos", "listasgrupos", "filtrosentrev",
                          "conjuntoscod"})
        EXPECT_EQ(doc1.at(k), doc2.at(k)) << k;
}

}   // namespace
