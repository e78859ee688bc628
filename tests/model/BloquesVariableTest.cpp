// The code, logic and text-reference blocks of an answer field's node.
#include "EntornoModelo.h"
#include "editing/NombreMedia.h"
#include "NuevoEnLista.h"

#include "checking/ListasColeccion.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "editing/TablasAux.h"
#include "persistence/BloquesVariable.h"
#include "persistence/BloquesVariableComun.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QDir>
#include <QFile>

namespace {

// Checks how the blocks of an answer field are turned into JSON and back, one group of blocks per
// test: codes, jumps and controls, table references, default values and text references. Each test
// fills a field or a JSON node by hand, calls the block functions directly and compares the node,
// the field and the messages gathered in Est().slErrores. The fixture registers P1 and P2, points
// the study at a temporary folder and replaces the expression check with a stub that rejects texts
// holding MAL. The study, the file state and the dependency lists are global, so the fixture
// resets them around each test. The last test saves a whole field instead, to check the order of
// the log lines.
QString U(const char* s) { return QString::fromUtf8(s); }

// The expression check reports one problem for a text holding "MAL".
void ValidaConMal(QString& s, TVariableQue*, const QString&, QStringList& sl)
{
    // Adds a single message per call however often the word occurs, so the expected lists below
    // can be written out exactly. The search is case-sensitive.
    if (s.contains(QLatin1String("MAL"))) sl << QStringLiteral("problema");
}

// The first two texts share everything after the first comparison, while the third also changes
// the numbers in the tail. Compiling the second against the first therefore gives a different code
// from compiling it alone.
const char* const sLarga1 = "P1=1 O P1>5 Y P1<9";
const char* const sLarga2 = "P1=2 O P1>5 Y P1<9";
const char* const sLarga3 = "P1=3 O P1>6 Y P1<8";

// Fixture that leaves two registered fields, P1 and P2, for conditions and references to name, and
// puts back the global expression check when a test ends.
class BloquesTest : public EntornoModelo {
protected:
    void SetUp() override
    {
        // The base goes first because it prepares the folder and the model used below. The fields
        // are registered last, after the global state has been reset.
        EntornoModelo::SetUp();
        ReiniciarListasColeccion();
        ReiniciarEstadoArchivo();
        pValidaExpresionBloques = &ValidaConMal;
        gEdicion.sDirEstudio = carpeta.Ruta();
        NuevaVariable(U("P1"), tvCatNom, true);
        NuevaVariable(U("P2"), tvCatNom, true);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. Without this the stub would stay in the global pointer and
        // reach tests of other fixtures.
        pValidaExpresionBloques = anterior;
        ReiniciarListasColeccion();
        ReiniciarEstadoArchivo();
        EntornoModelo::TearDown();
    }
    // The field must be registered already, since the result of the lookup is dereferenced at
    // once.
    TVariableQue& V(const char* s) { return *DameVariable(BuscaVariable(U(s))); }
    // Appends a code with a label in language 1, such as "Etiqueta 1" for sDef "1". The reference
    // stays valid after the move because only the pointer changes hands, not the code it points
    // to.
    static TCodigoQue& Codigo(TVariableQue& v, const char* sDef, const char* sCnd = "")
    {
        auto c = std::make_unique<TCodigoQue>();
        c->DefCod = U(sDef);
        c->sCondicion = U(sCnd);
        c->GuardaCodigo(1, U("Etiqueta ") + U(sDef));
        TCodigoQue& r = *c;
        v.Codigos->Add(std::move(c));
        return r;
    }
    // The code of the text compiled alone, or against a reference.
    static QString CodigoDe(const char* sCnd, const QByteArray* pRef, QByteArray* pMst = nullptr)
    {
        // A fresh expression for each call, so no earlier compilation can influence the result.
        // With pRef null the text is compiled alone.
        TExpComp e;
        e.sCondicion = U(sCnd);
        EXPECT_TRUE(CompilaCondicion(&e, QString(), true, pRef));
        // This output of the first text is what later texts receive as pRef.
        if (pMst) *pMst = e.mst;
        return e.sCodComp;
    }
    static json::object Lee(const char* s) { return json::parse(s).as_object(); }

    // Initialised when the fixture is constructed, before SetUp installs the stub, so it holds the
    // check that was in place before.
    TValidaExpresionFn anterior = pValidaExpresionBloques;
};

// A value that is not a string gives a null QString, so a wrong type shows up as a failed
// comparison instead of an exception.
QString Texto(const json::value& v) { return v.is_string() ? AQString(v.get_string()) : QString(); }

}   // namespace

// The first code is the reference for all later ones: the third is also compiled against the
// first, not against the second.
TEST_F(BloquesTest, CodesAfterTheFirstAreCompiledAgainstIt)
{
    TVariableQue& v = V("P1");
    TCodigoQue& c1 = Codigo(v, "1", sLarga1);
    TCodigoQue& c2 = Codigo(v, "2", sLarga2);
    TCodigoQue& c3 = Codigo(v, "3", sLarga3);
    json::object n;
    GuardarBloquesCodigos(v, n, false, false);
    QByteArray mst;
    // Compiling the first text alone gives both the expected code and the mst that the other
    // expectations need as their reference.
    const QString sPrimero = CodigoDe(sLarga1, nullptr, &mst);
    const json::array& cods = n["cods"].as_array();
    EXPECT_EQ(Texto(cods[0].at("codcomp")), sPrimero);
    EXPECT_EQ(Texto(cods[1].at("codcomp")), CodigoDe(sLarga2, &mst));
    EXPECT_EQ(Texto(cods[2].at("codcomp")), CodigoDe(sLarga3, &mst));
    // Proves that the reference matters. If both ways gave the same code, the comparisons above
    // could not tell them apart.
    EXPECT_NE(CodigoDe(sLarga2, &mst), CodigoDe(sLarga2, nullptr));
    // After saving, only the first code keeps its mst; the others leave it empty.
    EXPECT_FALSE(c1.mst.isEmpty());
    EXPECT_TRUE(c2.mst.isEmpty());
    EXPECT_TRUE(c3.mst.isEmpty());
    EXPECT_EQ(cods[0].at("noms"), json::parse(R"J([{"id":1,"trad":"Etiqueta 1"}])J"));
    // No image, no linked codes: no display keys.
    EXPECT_FALSE(n.contains("tamimg"));

    // Controls follow the same scheme.
    for (const char* s : {sLarga1, sLarga2}) NuevoEn(v.Controles).sCondicion = U(s);
    json::object l;
    GuardarBloquesLogica(v, l, false);
    EXPECT_EQ(Texto(l["controles"].as_array()[1].at("codcomp")), CodigoDe(sLarga2, &mst));
    EXPECT_TRUE(v.Controles[1]->mst.isEmpty());
}

TEST_F(BloquesTest, CodeBlocksWriting)
{
    // Linked codes: no "cods", but the display keys.
    TVariableQue& a = V("P1");
    Codigo(a, "1");
    TVariableQue& b = V("P2");
    b.EnlazaCodigos(a);
    b.ntamanyo = 40;
    json::object n;
    GuardarBloquesCodigos(b, n, false, false);
    // The whole object is compared, so any extra key, "cods" included, would fail. The 40 comes
    // from ntamanyo.
    EXPECT_EQ(json::value(n), json::parse(R"J({"tamimg":40,"moscod":0,"zoom":0})J"));

    // An item-table row writes no code condition.
    NuevaVariable(U("FILA"), tvCatNom, true);
    TVariableQue& f = V("FILA");
    // A nonzero nCuadro makes the field a table row. Its code does have a condition, which must
    // not reach the node.
    f.nCuadro = 1;
    Codigo(f, "1", "P1=1");
    json::object nf;
    GuardarBloquesCodigos(f, nf, false, false);
    EXPECT_FALSE(nf["cods"].as_array()[0].as_object().contains("cnd"));

    // An embedded image is written without fImg; the display keys follow.
    NuevaVariable(U("IMG"), tvCatNom, true);
    TVariableQue& g = V("IMG");
    g.nPosMostrarCod = 2;
    // The bytes are set directly without an image name. The three letters abc become YWJj in
    // base64.
    Codigo(g, "1").fichimg = QByteArray("abc");
    json::object ng;
    GuardarBloquesCodigos(g, ng, false, false);
    EXPECT_EQ(Texto(ng["cods"].as_array()[0].at("fichimg")), U("YWJj"));
    EXPECT_EQ(ng["moscodpos"], json::value(2));
    // The text size was left at its default, so its key is not written although the position is.
    EXPECT_FALSE(ng.contains("tamtextcod"));

    // Group and order conditions upper-cased outside quotes; the model keeps its text.
    TGrupoCodigos& gr = NuevoEn(a.GrupCod);
    gr.idgrupo = 3;
    // Saving gives P1=1 O TEXTO(P2)="abc": the names and the operator are upper-cased, while the
    // quoted abc stays as it is.
    gr.sCondicion = U("p1=1 o texto(p2)=\"abc\"");
    gr.Orden = 1;
    // An empty title still counts as an entry and is written with an empty "trad".
    gr.GuardaTitulo(1, QString());
    TOrdenCodQue& o = NuevoEn(a.OrdenCods);
    o.sCondicion = U("p1=2");
    o.sOrden = U("1");
    json::object na;
    GuardarBloquesCodigos(a, na, false, true);
    EXPECT_EQ(na["grupcod"], json::parse(R"J([{"id":3,"cnd":"P1=1 O TEXTO(P2)=\"abc\"","ord":1,"tit":[{"id":1,"trad":""}]}])J"));
    EXPECT_EQ(na["ordcod"], json::parse(R"J([{"id":0,"cnd":"P1=2","ord":"1"}])J"));
    // Upper-casing works on a copy, so saving does not alter what the user typed.
    EXPECT_EQ(gr.sCondicion, U("p1=1 o texto(p2)=\"abc\""));
}

TEST_F(BloquesTest, CodeBlocksReading)
{
    // In a study saved by build 1326 or earlier an order of 1 is read as 2, and from build 1327 it
    // is kept. The values 2 and 0 stay unchanged even in an old build.
    struct Caso {
        int nBuild;
        int nOrd;
        int nEsperado;
    } casos[] = {{1326, 1, 2}, {1327, 1, 1}, {1000, 2, 2}, {1000, 0, 0}};
    for (const Caso& c : casos) {
        // The loader takes the build from this global and not from the node, so it has to be set
        // before each load.
        gArchivo.nBuildFichero = c.nBuild;
        TVariableQue v(U("X"), tvCatNom);
        json::object n;
        n["grupcod"] = json::array{json::object{{"id", 1}, {"ord", c.nOrd}, {"tit", json::array()}}};
        CargarBloquesCodigos(v, n, false, false);
        EXPECT_EQ(v.GrupCod[0]->Orden, c.nEsperado) << c.nBuild << " " << c.nOrd;
    }

    // Codes shown without a stated position get 0, a stated position is taken as it is, and with
    // no "moscod" key the field stays at -1.
    const std::pair<const char*, int> claves[] = {
        {R"J({"moscod":1})J", 0}, {R"J({"moscod":1,"moscodpos":3})J", 3}, {R"J({"tamimg":5})J", -1}};
    for (const auto& [s, nPos] : claves) {
        TVariableQue v(U("X"), tvCatNom);
        CargarClavesVisualCodigos(v, Lee(s));
        EXPECT_EQ(v.nPosMostrarCod, nPos) << s;
    }

    // Linked codes take the list of the registered field read before.
    Codigo(V("P1"), "7");
    TVariableQue& b = V("P2");
    // Only the name is set, as it would be after reading the field's own keys. The loader resolves
    // it, even from an empty node, to the very list that P1 owns.
    b.sVarEnlaceCod = U("P1");
    CargarBloquesCodigos(b, json::object(), false, false);
    EXPECT_EQ(b.Codigos, V("P1").Codigos);
    EXPECT_EQ(b.sVarEnlaceCod, U("P1"));
    TVariableQue sola(U("Y"), tvCatNom);
    // A name that matches no field leaves the field unlinked, with a list of its own.
    sola.sVarEnlaceCod = U("NOEXISTE");
    CargarBloquesCodigos(sola, json::object(), false, false);
    EXPECT_FALSE(sola.CodigosEnlazados());
}

TEST_F(BloquesTest, CodeImagesStayInsideTheStudyFolder)
{
    // The study moves into a subfolder so that the temporary folder itself lies outside it and
    // ../fuera.png names a real file there.
    QDir(carpeta.Ruta()).mkpath(U("estudio"));
    gEdicion.sDirEstudio = carpeta.Ruta() + U("estudio/");
    carpeta.Escribir(U("estudio/foto.png"), "PNG");
    carpeta.Escribir(U("fuera.png"), "FUERA");
    TVariableQue& v = V("P1");
    Codigo(v, "1").Imagen = U("foto.png");
    Codigo(v, "2").Imagen = U("../fuera.png");
    json::object n;
    // With the third argument true, saving reads the image files named by the codes and embeds
    // their bytes.
    GuardarBloquesCodigos(v, n, true, false);
    const json::array& cods = n["cods"].as_array();
    EXPECT_EQ(Texto(cods[0].at("fichimg")), U(QByteArray("PNG").toBase64().constData()));
    // The file exists, so the missing key shows that it was refused for its place and not for
    // being absent. The name is still written as it was.
    EXPECT_FALSE(cods[1].as_object().contains("fichimg"));
    EXPECT_EQ(Texto(cods[1].at("img")), U("../fuera.png"));
    ASSERT_EQ(Est().slErrores.size(), 1);
    EXPECT_TRUE(Est().slErrores[0].startsWith(U("Código 2 de variable P1: ")));

    // Reading with fCreaImg writes only a plain name, inside the folder.
    Est().slErrores.clear();
    // Removed so that finding it later could only mean that a load had written it.
    QFile::remove(carpeta.Archivo(U("fuera.png")));
    TVariableQue w(U("W"), tvCatNom);
    CargarBloquesCodigos(w, n, true, false);
    EXPECT_EQ(carpeta.Leer(U("estudio/foto.png")), QByteArray("PNG"));
    EXPECT_EQ(w.Codigos->GetItems(1)->fichimg, QByteArray());
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(U("fuera.png"))));

    // Gives the refused entry some bytes, the base64 of the FUERA expected below. W's load had
    // none for it, so this one covers a load that has something to write.
    n["cods"].as_array()[1].as_object()["fichimg"] = "RlVFUkE=";
    TVariableQue x(U("X"), tvCatNom);
    CargarBloquesCodigos(x, n, true, false);
    // The bytes are kept in the model although no file is written for them; only the name is
    // dropped.
    EXPECT_EQ(x.Codigos->GetItems(1)->fichimg, QByteArray("FUERA"));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(U("fuera.png"))));
    // The name that leaves the folder is refused at each read, W's and X's.
    EXPECT_EQ(x.Codigos->GetItems(1)->Imagen, QString());
    EXPECT_EQ(TomaNombresMediaRehusados(), QStringList({U("../fuera.png"), U("../fuera.png")}));
    // Filters by X because the loads of W and X report into the same list.
    EXPECT_EQ(Est().slErrores.filter(U("Código 2 de variable X: ")).size(), 1) << Est().slErrores.join(u'\n').toStdString();
}

// Each case gives a jump, the node it must produce and the destination read back from that node.
// "guiones" is the opposite of fSistema: 1 for an ordinary jump, 0 for a system one, which also
// gets "sis".
TEST_F(BloquesTest, JumpsWritingAndReading)
{
    auto inc = std::make_unique<TIncidencia>();
    // Only incidence 5 exists. The second case therefore writes it, while the 7 of the third is
    // left out of the node and read back as -1.
    inc->nInci = 5;
    Est().ListInci.Add(std::move(inc));
    TVariableQue& v = V("P1");
    struct Caso {
        const char* sDestino;
        bool fSistema;
        int nInc;
        const char* sNodo;
        const char* sLeido;
    } casos[] = {
        {"", false, -1, R"J({"nomvar":"","cnd":"","guiones":1,"codcomp":""})J", "@FINALIZAR@"},
        {"P2", true, 5, R"J({"nomvar":"P2","cnd":"","sis":1,"inc":5,"guiones":0,"codcomp":""})J", "P2"},
        {"P2", false, 7, R"J({"nomvar":"P2","cnd":"","guiones":1,"codcomp":""})J", "P2"},
    };
    for (const Caso& c : casos) {
        TSaltoQue& s = NuevoEn(v.Saltos);
        s.sNomVar = U(c.sDestino);
        s.fSistema = c.fSistema;
        s.nIncidencia = c.nInc;
    }
    json::object n;
    GuardarBloquesLogica(v, n, false);
    TVariableQue w(U("W"), tvCatNom);
    // Loads the node just written into another field, so reading is tested on real output.
    CargarBloquesLogica(w, n, false);
    for (size_t i = 0; i < std::size(casos); ++i) {
        EXPECT_EQ(n["saltos"].as_array()[i], json::parse(casos[i].sNodo)) << i;
        // An empty destination is written empty but read as @FINALIZAR@, so the first case changes
        // on its way back.
        EXPECT_EQ(w.Saltos[int(i)]->sNomVar, U(casos[i].sLeido)) << i;
        EXPECT_EQ(w.Saltos[int(i)]->fSistema, casos[i].fSistema) << i;
    }
    EXPECT_EQ(w.Saltos[1]->nIncidencia, 5);
    EXPECT_EQ(w.Saltos[2]->nIncidencia, -1);

    // Reading checks with the entry's position.
    CargarBloquesLogica(w, Lee(R"J({"filtros":[{"nomvar":"","cnd":"P1=1"},{"nomvar":"","cnd":"P1=("}]})J"), true);
    EXPECT_EQ(Est().slErrores, QStringList({U("Filtro 2 de W: P1=(")}));
}

// Saving table references also gathers the table fields they use into a global list, as
// table.field and without repeats.
TEST_F(BloquesTest, TableReferencesFillTablasEnlaz)
{
    // Saving fills this list and the test dereferences it, so it has to be created first.
    CreaListasDependencias();
    TTablaXML* t = NuevaTablaXML();
    t->sNombre = U("T2");
    t->slCampos = QStringList({U("X"), U("Y")});
    TVariableQue& v = V("P1");
    TRefTabQue& r = NuevoEn(v.RefTabs);
    r.sTabla = U("T");
    r.sCamposAVisualizar = U("A;B");
    r.sCampoMostrar = U("A");
    r.sOrden = U("C");
    r.sCondicionSQL = U("A = 1 AND C > 'x'");
    TRefTabQue& todos = NuevoEn(v.RefTabs);
    // Written in lower case on purpose: the table is found as T2, but the entries keep the
    // spelling of the reference, t2.X and t2.Y.
    todos.sTabla = U("t2");
    // The asterisk expands to the fields registered for the table.
    todos.sCamposAVisualizar = U("*");
    json::object n;
    GuardarBloquesLogica(v, n, false);
    // A appears in the visible fields, the shown field and the condition, yet is listed once. C
    // comes from the order before the condition repeats it.
    EXPECT_EQ(*gListas.slTablasEnlaz, QStringList({U("T.A"), U("T.B"), U("T.C"), U("t2.X"), U("t2.Y")}));
    const json::object& o = n["reftabs"].as_array()[0].as_object();
    EXPECT_EQ(Texto(o.at("cndsql")), U("A = 1 AND C > 'x'"));
    // The seven parts are A, =, 1, AND, C, > and 'x'.
    EXPECT_EQ(o.at("where").as_array().size(), 7u);
    EXPECT_FALSE(n["reftabs"].as_array()[1].as_object().contains("where"));
}

TEST_F(BloquesTest, TablasEnlazTakesFieldsInsideParenthesesAndCalls)
{
    CreaListasDependencias();
    TRefTabQue& r = NuevoEn(V("P1").RefTabs);
    r.sTabla = U("T");
    r.sCamposAVisualizar = r.sCampoMostrar = r.sOrden = U("A");
    // B is inside a parenthesis and C inside a call, and both count as fields of T. F is skipped
    // as a function name, and E and G are skipped because they belong to the inner SELECT on U.
    r.sCondicionSQL = U("(B = 1) OR F(C) = 1 OR D IN (SELECT E FROM U WHERE G = 1) AND H = 2");
    json::object n;
    GuardarBloquesLogica(V("P1"), n, false);
    EXPECT_EQ(*gListas.slTablasEnlaz, QStringList({U("T.A"), U("T.B"), U("T.C"), U("T.D"), U("T.H")}));
}

TEST_F(BloquesTest, UnreadableSqlConditionIsKeptWithoutWhere)
{
    TRefTabQue& r = NuevoEn(V("P1").RefTabs);
    r.sTabla = U("T");
    // The semicolon is where reading stops. It is the sixth character counting from 1, which gives
    // the "posición 6" expected at the end of the message.
    r.sCondicionSQL = U("A = 1; DROP TABLE X");
    json::object n;
    GuardarBloquesLogica(V("P1"), n, false);
    const json::object& o = n["reftabs"].as_array()[0].as_object();
    // The text is saved exactly as typed, so nothing the user wrote is lost; only the parsed
    // "where" is missing.
    EXPECT_EQ(Texto(o.at("cndsql")), r.sCondicionSQL);
    EXPECT_FALSE(o.contains("where"));
    ASSERT_EQ(Est().slErrores.size(), 1);
    EXPECT_TRUE(Est().slErrores[0].startsWith(U("Referencia 1 de P1 :: A = 1; DROP TABLE X (")));
    EXPECT_TRUE(Est().slErrores[0].endsWith(U("posición 6)")));
}

TEST_F(BloquesTest, DefaultValues)
{
    // With a second language registered, a default value that has only language 1 is incomplete
    // and must be reported.
    auto idi = std::make_unique<TIdiomas>();
    idi->nIdioma = 2;
    idi->sDescripcion = U("Inglés");
    Est().ListIdiomas.Add(std::move(idi));
    CreaListasDependencias();
    // Creates the list that saving fills with the fields that use GPS and that is dereferenced
    // below.
    CreaListaVarsGPS();
    TVariableQue& v = V("P1");
    NuevoEn(v.ValDefs).GuardaValdef(1, U("TEXTO(\"hola\")"));
    TValDefQue& gps = NuevoEn(v.ValDefs);
    // Stored in sValDef, which does not depend on the language, so it needs no translation. That
    // is why the messages below skip number 2.
    gps.sValDef = U("GPS(LAT_GRADOSDEC)");
    gps.sCondicion = U("P1=1");
    // The stub rejects this text, giving the message for the third default value.
    NuevoEn(v.ValDefs).sValDef = U("MAL(1)");
    json::object n;
    GuardarBloquesLogica(v, n, false);
    EXPECT_EQ(n["valdefs"].as_array()[0], json::parse(R"J({"refer":[{"id":1,"trad":"TEXTO(\"hola\")"}]})J"));
    EXPECT_TRUE(n["valdefs"].as_array()[1].as_object().contains("codcomp"));
    EXPECT_EQ(Est().slErrores, QStringList({U("Valor por defecto 1 de P1 :  Falta traduccion en Inglés"),
                                            U("Valor por defecto 3 de P1 : problema")}));
    EXPECT_TRUE(gModelo.fUsaGPS);
    // Saving adds the name of the field that holds the GPS call, not the call itself.
    EXPECT_EQ(*gListas.slVarsGPS, QStringList({U("P1")}));

    // A checked load migrates the GPS parts and reports what is missing.
    Est().slErrores.clear();
    // The first entry uses two older GPS parts, and the second has only language 2.
    const json::object l = Lee(R"J({"valdefs":[{"xpr":"GPS(LAT_MINUTOS)+GPS(LONG_DIR)"},
        {"refer":[{"id":2,"trad":"TEXTO(\"hi\")"}]}]})J");
    TVariableQue sin(U("SIN"), tvCatNom), con(U("CON"), tvCatNom);
    // Without checks the texts are kept as they come and nothing is reported. The same node is
    // then loaded with checks for contrast.
    CargarBloquesLogica(sin, l, false);
    EXPECT_EQ(sin.ValDefs[0]->sValDef, U("GPS(LAT_MINUTOS)+GPS(LONG_DIR)"));
    EXPECT_TRUE(Est().slErrores.isEmpty());
    CargarBloquesLogica(con, l, true);
    // The checked load replaces the minutes and direction parts with decimal degrees, each on its
    // own side of the sum.
    EXPECT_EQ(con.ValDefs[0]->sValDef, U("GPS(LAT_GRADOSDEC)+GPS(LONG_GRADOSDEC)"));
    EXPECT_EQ(con.ValDefs[1]->RetornaValdef(2), U("TEXTO(\"hi\")"));
    EXPECT_EQ(Est().slErrores, QStringList({U("Valor por defecto 2 de CON :  Falta traduccion en Español (Castellano)")}));
}

TEST_F(BloquesTest, TextReferencesReading)
{
    // The first language decides. If it holds a VAR( text, that becomes the single reference for
    // all languages and the others are dropped. If it holds TEXTO(, the texts stay per language,
    // but a VAR( in a later language is discarded, as in the third case.
    struct Caso {
        const char* sRefer;
        const char* sReferencia;        // expected language-independent text
        std::vector<std::pair<int, const char*>> porIdioma;
    } casos[] = {
        {R"J([{"id":1,"trad":"VAR(P1)"},{"id":2,"trad":"VAR(P2)"}])J", "VAR(P1)", {}},
        {R"J([{"id":1,"trad":"TEXTO(\"a\")"},{"id":2,"trad":"TEXTO(\"b\")"}])J", "", {{1, "TEXTO(\"a\")"}, {2, "TEXTO(\"b\")"}}},
        {R"J([{"id":1,"trad":"TEXTO(\"a\")"},{"id":2,"trad":"VAR(P1)"}])J", "", {{1, "TEXTO(\"a\")"}}},
        {R"J([{"id":1,"trad":"VAR(P1)"},{"id":2,"trad":"TEXTO(\"b\")"}])J", "VAR(P1)", {}},
    };
    for (const Caso& c : casos) {
        TVariableQue v(U("X"), tvCatNom);
        json::object n;
        n["reftextosvar"] = json::array{json::object{{"refer", json::parse(c.sRefer)}}};
        CargarReferenciasTextosVar(v, n, true);
        const TTXTRefer& r = *v.ilRefTexDeVar[0];
        EXPECT_EQ(r.Referencia, U(c.sReferencia)) << c.sRefer;
        // Stops here on a wrong count, because the loop below indexes the list by position.
        ASSERT_EQ(r.ilRefer.Count(), int(c.porIdioma.size())) << c.sRefer;
        for (size_t i = 0; i < c.porIdioma.size(); ++i) {
            EXPECT_EQ(r.ilRefer[int(i)]->nIdioma, c.porIdioma[i].first);
            EXPECT_EQ(r.ilRefer[int(i)]->Referencia, U(c.porIdioma[i].second));
        }
    }
    // The loads ran with checks on, so this also shows that dropping a text is not reported.
    EXPECT_TRUE(Est().slErrores.isEmpty());
}

TEST_F(BloquesTest, PerLanguageTextsThatFailTheCheck)
{
    // In "refcod" a CONCATENAR( text stays; elsewhere it is wrapped once; a
    // text already in TEXTO( is not wrapped again.
    struct Caso {
        const char* sBloque;
        const char* sTrad;
        const char* sLeido;
    } casos[] = {
        {"refcod", "CONCATENAR(MAL)", "CONCATENAR(MAL)"},
        {"refcod", "TEXTO(MAL)", "TEXTO(MAL)"},
        {"reftextosvar", "CONCATENAR(MAL)", "TEXTO(CONCATENAR(MAL))"},
        {"refcontrolesvar", "TEXTO(MAL)", "TEXTO(MAL)"},
    };
    // Each case loads one text, checks it, saves it and loads it again. The second load shows that
    // a wrapped text is recognised and not wrapped twice.
    for (const Caso& c : casos) {
        TVariableQue v(U("X"), tvCatNom);
        json::object n;
        n[c.sBloque] = json::array{json::object{{"refer", json::array{json::object{{"id", 1}, {"trad", c.sTrad}}}}}};
        // Both loaders run for every case because "refcod" belongs to the first and the other two
        // blocks to the second. The one that does not find its block adds nothing.
        CargarBloquesCodigos(v, n, false, false);
        CargarReferenciasTextosVar(v, n, false);
        // The names are compared as string_view because == on two const char* would compare
        // addresses.
        const TListaPropia<TTXTRefer>& l = std::string_view(c.sBloque) == "refcod" ? v.ilRefCod
                                           : std::string_view(c.sBloque) == "reftextosvar" ? v.ilRefTexDeVar
                                                                                            : v.ilRefControles;
        ASSERT_EQ(l.Count(), 1) << c.sBloque;
        EXPECT_EQ(l[0]->RetornaRefer(1), U(c.sLeido)) << c.sBloque << " " << c.sTrad;
        EXPECT_TRUE(Est().slErrores.isEmpty()) << "a load without checks reports nothing";
        // Saved and loaded again, the text does not grow.
        json::object m;
        GuardarBloquesCodigos(v, m, false, true);
        GuardarReferenciasTextosVar(v, m, true);
        TVariableQue w(U("X"), tvCatNom);
        CargarBloquesCodigos(w, m, false, false);
        CargarReferenciasTextosVar(w, m, false);
        const TListaPropia<TTXTRefer>& l2 = std::string_view(c.sBloque) == "refcod" ? w.ilRefCod
                                            : std::string_view(c.sBloque) == "reftextosvar" ? w.ilRefTexDeVar
                                                                                             : w.ilRefControles;
        EXPECT_EQ(l2[0]->RetornaRefer(1), U(c.sLeido)) << c.sBloque;
        // Discards whatever the saves reported, so the check in the next turn sees only the
        // messages of its own load.
        Est().slErrores.clear();
    }
}

TEST_F(BloquesTest, TextReferenceChecksAndGps)
{
    TVariableQue v(U("X"), tvCatNom);
    CargarReferenciasTextosVar(v, Lee(R"J({"refcontrolesvar":[{"cnd":"P1=(","xpr":"VAR(P1)"}]})J"), true);
    EXPECT_EQ(Est().slErrores, QStringList({U("Referencia en control de X.: P1=("), U("Referencia en control de X.: P1=(")}));

    Est().slErrores.clear();
    TVariableQue& p = V("P1");
    auto r = std::make_unique<TTXTRefer>();
    // A GPS call in a text reference is enough to set gModelo.fUsaGPS when the field is saved.
    r->Referencia = U("GPS(LATITUD)");
    p.ilRefCod.Add(std::move(r));
    auto t = std::make_unique<TTXTRefer>();
    t->GuardaRefer(1, U("TEXTO(MAL)"));
    // An empty text for language 2 is left out of the node, so "refer" holds only language 1.
    t->GuardaRefer(2, QString());
    p.ilRefTexDeVar.Add(std::move(t));
    json::object n;
    GuardarBloquesCodigos(p, n, false, false);
    GuardarReferenciasTextosVar(p, n, false);
    EXPECT_TRUE(gModelo.fUsaGPS);
    EXPECT_EQ(n["refcod"], json::parse(R"J([{"xpr":"GPS(LATITUD)"}])J"));
    // A text that fails the check is still written unchanged; the problem is only reported.
    EXPECT_EQ(n["reftextosvar"], json::parse(R"J([{"refer":[{"id":1,"trad":"TEXTO(MAL)"}]}])J"));
    EXPECT_EQ(Est().slErrores, QStringList({U("Referencia 1 en texto auxiliar de variable P1.: problema")}));
}

// With the save log on, each list block written is announced by its line,
// ten blanks and the block's text, nothing after it.
TEST_F(BloquesTest, SaveLogLineBeforeEachBlock)
{
    gArchivo.sLogEstudio = carpeta.Ruta() + QStringLiteral("/guarda.log");
    // Both the path and this switch must be set before saving.
    gComun.fLogActivo = true;
    TVariableQue& v = V("P1");
    // From here on each list gets one entry, so that its block is written and its line appears in
    // the log.
    v.GuardaPHolder(1, U("ph"));
    v.nNumdiv = -2;
    NuevoEn(v.ilPosiciones).nFilasCol = 2;
    v.GuardaTexExt(1, U("extra"));
    Codigo(v, "1");
    NuevoEn(v.GrupCod).idgrupo = 1;
    NuevoEn(v.OrdenCods).sOrden = U("1");
    NuevoEn(v.ilRefCod).Referencia = U("VAR(P2)");
    NuevoEn(v.Saltos).sNomVar = U("P2");
    NuevoEn(v.Filtros).sNomVar = U("P2");
    NuevoEn(v.Controles).sCondicion = U("P1=1");
    NuevoEn(v.RefTabs).sTabla = U("T");
    NuevoEn(v.ValDefs).sValDef = U("1");
    v.GuardaAyuda(1, U("<p>a</p>"));
    NuevoEn(v.ilTextDeVar).nPos = 1;
    NuevoEn(v.ilRefTexDeVar).Referencia = U("VAR(P2)");
    NuevoEn(v.ilRefControles).Referencia = U("VAR(P2)");
    json::object n;
    // Saves the whole field and not separate blocks, because the order of the lines is what is
    // tested.
    v.Guardar(n, 1, false, false);
    // Closes the log before it is read back, so that all lines are in the file. The switch is
    // global and is turned off for the tests that follow.
    CerrarLog();
    gComun.fLogActivo = false;
    QFile f(gArchivo.sLogEstudio);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList sl;
    // Skips blank lines and keeps what follows the second tab, without the last character left
    // before the line break. The text is decoded as Latin-1, in which the accented letters take
    // one byte.
    for (const QByteArray& l : f.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) sl << QString::fromLatin1(l).section(u'\t', 2).chopped(1);
    const QString s10(10, u' ');
    QStringList esperado;
    for (const char* s : {"Guarda placeholder ", "Guarda posiciones de los códigos ", "Guarda textos extra ",
                          "Guarda codigos ", "Guarda grupcod ", "Guarda ordcod ", "Guarda refcod ", "Guarda saltos ",
                          "Guarda filtros ", "Guarda controles ", "Guarda reftabs ", "Guarda valdef "})
        esperado << s10 + U(s);
    // A default value adds a line of its own with its index, indented further than the block
    // lines.
    esperado << U("            Añade valdef 0");
    // The last text is expected twice, since the references of texts and those of controls are
    // announced with the same words.
    for (const char* s : {"Guarda ayuda ", "Guarda textos de variable ", "Guarda reftextosvar ", "Guarda reftextosvar "})
        esperado << s10 + U(s);
    // The joined lists are compared as one string, so a failure prints both sequences in full.
    EXPECT_EQ(sl.join(u'|').toStdString(), esperado.join(u'|').toStdString());
}
