// The nodes of answer fields (core and texts), questions, pages and media,
// and the model comparison the round trips rely on.
#include "ComparaModelo.h"
#include "EntornoArchivo.h"
#include "checking/ListasColeccion.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TPropsWidget.h"
#include "editing/RegistroVariables.h"

#include <functional>

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Fixture shared by these tests. Nodo and Lee cover one field in each direction, writing it to
// JSON and reading it from a literal; the page, question and media tests call Guardar and Cargar
// directly.
class NodosPagina : public EntornoEstudio {
protected:
    // Takes the field by non-const reference because writing can change the model as well as the
    // JSON, so a test may check v itself after the call.
    static json::object Nodo(TVariableQue& v)
    {
        json::object n;
        v.Guardar(n, 1, false, false);
        return n;
    }
    // Starts from a nameless field of type tvNoDef, so whatever the literal leaves out shows the
    // constructor's default or what Cargar sets for a missing key.
    static std::unique_ptr<TVariableQue> Lee(const char* s)
    {
        auto v = std::make_unique<TVariableQue>(QString(), tvNoDef);
        v->Cargar(Parse(s), false, false, false);
        return v;
    }
};

TEST_F(NodosPagina, ClavesDelCampoAlLeer)
{
    auto v = Lee(R"({"nom":"A","tip":1,"tam":7})");
    EXPECT_EQ(v->nLon1, 7);   // no "ln1": the size
    EXPECT_TRUE(v->fHabil);
    EXPECT_TRUE(v->fRecalcular);
    EXPECT_FALSE(v->fNecesarea);

    // A condition under "habil_cnd" turns the plain flag off and is kept in Habil. The ASSERT
    // stops the test before a null Habil would be dereferenced.
    v = Lee(R"({"nom":"A","tip":1,"habil_cnd":"P1 = 1","recal":0})");
    EXPECT_FALSE(v->fHabil);
    ASSERT_TRUE(v->Habil);
    EXPECT_EQ(v->Habil->sCondicion, U("P1 = 1"));
    EXPECT_FALSE(v->fRecalcular);

    // The key "tip" appears twice, 1 and then 99. The expected tvNoDef holds because the later
    // value is the one that counts, and 99 matches no known type.
    v = Lee(R"({"nom":"A","tip":1,"varabiertas":"p2","integrada":1,"met":2,"tip":99})");
    EXPECT_EQ(v->sVarAbiertas, U("P2"));
    EXPECT_FALSE(v->fIntegrada);   // not for method 2
    EXPECT_EQ(v->Tipo, tvNoDef);   // an unknown type

    // Capture sizes: a later group overwrites an earlier one.
    struct TCaso {
        const char* sNodo;
        int x, y, c;
    };
    // Image capture alone gives 640 x 480 and video capture 320 x 240, both with quality 80.
    // Explicit size keys win over those defaults, and "subirfic" sets the size back to 0 x 0 but
    // leaves the quality at 80.
    const TCaso aGrab[] = {
        {R"({"tip":5,"grabimg":1})", 640, 480, 80},
        {R"({"tip":5,"grabvid":1})", 320, 240, 80},
        {R"({"tip":5,"grabimg":1,"tamximg":10,"tamyimg":20,"calimg":30})", 10, 20, 30},
        {R"({"tip":5,"grabimg":1,"subirfic":1})", 0, 0, 80},
        {R"({"tip":1,"grabimg":1})", 0, 0, 0},   // text keys only for text fields
    };
    for (const TCaso& c : aGrab) {
        v = Lee(c.sNodo);
        EXPECT_EQ(v->nTamXImg, c.x) << c.sNodo;
        EXPECT_EQ(v->nTamYImg, c.y) << c.sNodo;
        EXPECT_EQ(v->nCalidad, c.c) << c.sNodo;
    }
}

TEST_F(NodosPagina, OrdenSegunLaBuildDelFichero)
{
    // The build has to be set before Lee, since reading consults it. Order 1 from a file below
    // build 1327, or with build 0, becomes 2; from 1327 on it stays 1.
    for (auto [nBuild, nOrden] : {std::pair{1326, 2}, std::pair{1327, 1}, std::pair{0, 2}}) {
        gArchivo.nBuildFichero = nBuild;
        EXPECT_EQ(Lee(R"({"nom":"A","ord":1})")->Orden, nOrden) << nBuild;
    }
    // An old build changes order 1 but leaves a stored 2 as it is.
    gArchivo.nBuildFichero = 1000;
    EXPECT_EQ(Lee(R"({"nom":"A","ord":2})")->Orden, 2);
}

TEST_F(NodosPagina, OcultarYHabilitarAlEscribir)
{
    // Flag and condition are both set for hiding, and the flag wins: "oculta" is written and the
    // condition is not. The fallback of 5 for "habil" tells a written 0 from a missing key.
    TVariableQue v(U("A"), tvCatNom);
    v.fOculta = true;
    v.Oculta = std::make_unique<TExpComp>();
    v.Oculta->sCondicion = U("a = 1");
    v.fHabil = false;
    json::object n = Nodo(v);
    EXPECT_EQ(JLeeEntero(n, "oculta"), 1);
    EXPECT_FALSE(n.contains("oculta_cnd"));
    EXPECT_EQ(JLeeEntero(n, "habil", 5), 0);

    // With the flag cleared, the same Oculta condition now reaches the JSON. fHabil is still false
    // here, yet once Habil exists its condition is written in place of the plain "habil" key.
    v.fOculta = false;
    v.Habil = std::make_unique<TExpComp>();
    v.Habil->sCondicion = U("a = \"x\"");
    n = Nodo(v);
    EXPECT_EQ(JLeeTexto(n, "oculta_cnd"), U("A = 1"));   // upper case outside quotes
    EXPECT_EQ(JLeeTexto(n, "habil_cnd"), U("A = \"x\""));
    EXPECT_FALSE(n.contains("habil"));
}

TEST_F(NodosPagina, MostrarTextoSegunTipoYMetodo)
{
    struct TCaso {
        TTipoVar t;
        int met, sub;
        bool fCodigos, fMostxt;
    };
    // Whether "mostxt" is written depends on type, method and submethod together. The second and
    // third rows differ only in having a code: tvCatNom with method 1 and submethod 2 writes the
    // key just when the code list is not empty.
    const TCaso aCasos[] = {
        {tvCatNom, 0, 1, false, true}, {tvCatNom, 1, 2, true, true},  {tvCatNom, 1, 2, false, false},
        {tvNumOrd, 16, 2, false, true}, {tvMul, 0, 0, false, false},   {tvAlf, 0, 3, false, true},
        {tvAlf, 0, 2, false, false},   {tvFec, 5, 1, false, true},    {tvBoolean, 0, 1, false, false},
    };
    for (const TCaso& c : aCasos) {
        TVariableQue v(U("A"), c.t);
        v.Metodo = c.met;
        v.SubMetodo = c.sub;
        if (c.fCodigos) v.Codigos->Add(std::make_unique<TCodigoQue>());
        EXPECT_EQ(Nodo(v).contains("mostxt"), c.fMostxt) << int(c.t) << ' ' << c.met << ' ' << c.sub;
    }
}

TEST_F(NodosPagina, TextosDeLaVariable)
{
    TVariableQue v(U("A"), tvCatNom);
    // Language 1 gets a text that is cut at the script tag and language 2 an empty one. The empty
    // one produces no entry, hence the expected array size of 1.
    v.GuardaTexExt(1, U("antes<script>alert(1)</script>"));
    v.GuardaTexExt(2, QString());
    v.GuardaPHolder(1, QString());
    // Appends one text at the given position and width and hands its ownership to v. Calls
    // accumulate, so the list must be cleared before trying another layout.
    auto texto = [&](int nPos, int nAncho) {
        auto t = std::make_unique<TTXTDeVar>();
        t->nPos = nPos;
        t->nAncho = nAncho;
        t->GuardaTxtDeVar(1, U("t"));
        v.ilTextDeVar.Add(std::move(t));
    };
    texto(1, 120);
    texto(6, -1);
    json::object n = Nodo(v);
    EXPECT_EQ(v.RetornaTexExt(1), U("antes"));   // cut in the model too
    EXPECT_EQ(n.at("txtext").as_array().size(), 1u);
    EXPECT_FALSE(n.contains("pholder"));   // no entry with a text
    // The grid size follows from the positions in use: 1 and 6 give three rows by one column,
    // while 3 and 4 further down give one row by three columns.
    const json::object tv = n.at("textosvar").as_object();
    EXPECT_EQ(JLeeEntero(tv, "filas"), 3);
    EXPECT_EQ(JLeeEntero(tv, "columnas"), 1);

    auto l = std::make_unique<TVariableQue>(QString(), tvNoDef);
    l->Cargar(n, false, false, false);
    ASSERT_EQ(l->ilTextDeVar.Count(), 2);
    EXPECT_EQ(l->ilTextDeVar[0]->nAncho, 120);
    EXPECT_EQ(l->ilTextDeVar[1]->nAncho, -1);
    EXPECT_EQ(l->ilTextDeVar[1]->nPos, 6);

    v.ilTextDeVar.Clear();
    texto(3, 0);
    texto(4, 0);
    const json::object tv2 = Nodo(v).at("textosvar").as_object();
    EXPECT_EQ(JLeeEntero(tv2, "filas"), 1);
    EXPECT_EQ(JLeeEntero(tv2, "columnas"), 3);
}

TEST_F(NodosPagina, PreguntaPosicionBloqueYTipo)
{
    AnyadePagina(U("P"));
    NuevaPregunta(1, U("Q"));
    TPregunta* q = DamePregunta(1, 1);
    // Values unlike the expected 0 and 100, so the checks after loading show that 30 and 50 do not
    // survive the trip.
    q->PosX = 30;
    q->LongX = 50;
    q->fBloque = true;
    AnyadeVariablePreg(1, 1, NuevaVariable(U("A"), tvCatNom, true));
    json::object n;
    // Writing also normalises the question: with a single field, fBloque is cleared in q itself
    // and not just left out of the JSON.
    q->Guardar(n, false, false, false);
    EXPECT_FALSE(n.contains("bloque"));   // one field, no media
    EXPECT_FALSE(q->fBloque);
    TPregunta l(U("x"), 0);
    QStringList a, b, c;
    l.Cargar(n, a, b, c, false, false, false);
    EXPECT_EQ(l.PosX, 0);
    EXPECT_EQ(l.LongX, 100);

    // A carousel among more than two fields shows them as a block.
    for (const char* s : {"B", "C"}) AnyadeVariablePreg(1, 1, NuevaVariable(U(s), tvCatNom, true));
    // The question now has three fields and its fBloque is still false from the first write, so
    // the "bloque" expected below can come only from the carousel in C.
    TVariableQue* v = DameVariable(BuscaVariable(U("C")));
    v->Metodo = 17;
    auto h = std::make_unique<TPropsHTML5>();
    h->sTipo = U("carrusel");
    v->nHTML5 = std::move(h);
    // Emptied first because Guardar adds keys to the object it is given, and leftovers of the
    // earlier write could hide a missing key.
    n = {};
    q->Guardar(n, false, false, false);
    EXPECT_EQ(JLeeEntero(n, "bloque"), 1);

    struct TCaso {
        const char* sNodo;
        int nBloque;
        bool fBloque;
    };
    // Kinds 2, 3 and 5 load as Bloque 1, 2 and 4, one less than the stored number. Kind 1 is the
    // plain question, the one that takes "bloque" here, and the unknown 7 falls back to 0.
    const TCaso aTipos[] = {
        {R"({"tipo":2})", 1, false}, {R"({"tipo":3})", 2, false}, {R"({"tipo":5})", 4, false},
        {R"({"tipo":1,"bloque":1})", 0, true}, {R"({"tipo":7})", 0, false},
    };
    for (const TCaso& t : aTipos) {
        TPregunta p(U("x"), 0);
        p.Cargar(Parse(t.sNodo), a, b, c, false, false, false);
        EXPECT_EQ(p.Bloque, t.nBloque) << t.sNodo;
        EXPECT_EQ(p.fBloque, t.fBloque) << t.sNodo;
    }
    for (int nBloque = 1; nBloque <= 4; ++nBloque) {
        TPregunta p(U("x"), 0);
        p.Bloque = nBloque;
        p.nTitems = -5;   // no table: nothing to write but the kind
        json::object o;
        p.Guardar(o, false, true, false);
        EXPECT_EQ(JLeeEntero(o, "tipo"), nBloque + 1);
    }
}

TEST_F(NodosPagina, ArbolDeLaPregunta)
{
    // The table has three rows, so the single "TI" entry with id 5 expands into three components
    // with indices 5, 6 and 7. With the two entries after it, that makes the five expected.
    TTablaitems* t = NuevaTablaItems();
    for (int r = 0; r < 3; ++r) t->ilTextos.Add(std::make_unique<TTXTTITextos>());
    TPregunta q(U("x"), 4);
    q.Bloque = 1;
    // Must be set before CargarArbol, which needs the table to know how many rows to expand.
    q.nTitems = t->nTablaitems;
    q.CargarArbol(Parse(R"({"a":[{"id":5,"tip":"TI"},{"id":2,"tip":"T"},{"id":1,"tip":"Z"}]})").at("a").as_array());
    ASSERT_EQ(q.ListCompo.Count(), 5);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q.ListCompo[i]->nIndice, 5 + i);
        EXPECT_EQ(q.ListCompo[i]->Tipo, TcVariable);
    }
    EXPECT_EQ(q.ListCompo[3]->Tipo, Tctexto);
    EXPECT_EQ(q.ListCompo[4]->Tipo, TcVariable);   // any other letter
    // The expanded rows are written as separate entries, so the text component is still at index
    // 3. "preg" carries the question number given to the constructor, 4.
    json::array a;
    q.GuardarArbol(a);
    EXPECT_EQ(JLeeTexto(a[3].as_object(), "tip"), U("T"));
    EXPECT_EQ(JLeeEntero(a[3].as_object(), "preg"), 4);

    // With only "vars" the question ignores its "arbol".
    TPregunta p(U("x"), 0);
    QStringList x, y, z;
    p.Cargar(Parse(R"({"vars":[],"arbol":[{"id":1,"tip":"V"}]})"), x, y, z, false, false, false);
    EXPECT_EQ(p.ListCompo.Count(), 0);
    p.Cargar(Parse(R"({"txts":[],"arbol":[{"id":1,"tip":"V"}]})"), x, y, z, false, false, false);
    EXPECT_EQ(p.ListCompo.Count(), 1);
}

TEST_F(NodosPagina, Pagina)
{
    // A page has no font of its own, whatever the study's font.
    DameEstudio()->Fuente = TFuente{QStringLiteral("Arial"), 12, 5, fsBold};
    TPagina p;
    EXPECT_EQ(p.Fuente, TFuente());
    EXPECT_EQ(p.nIdMacro, -1);
    EXPECT_EQ(p.nEjeMacro, -1);
    EXPECT_EQ(p.nOrientacion, -1);
    QStringList a, b, c;
    // A marker value: an empty "gnpag" must leave the 7 alone, while the numeric 3 read later
    // replaces it.
    p.nGeneraPag = 7;
    p.Cargar(Parse(R"({"gnpag":"","orientacion":"X"})"), a, b, c, false);
    EXPECT_EQ(p.nGeneraPag, 7);
    // Any letter tried here other than "L" loads as 1, which is written back as "P"; "L" loads as
    // 0. The -1 of a new page means that nothing has been set.
    EXPECT_EQ(p.nOrientacion, 1);
    EXPECT_TRUE(p.ListPreg.IsEmpty());
    json::object n;
    p.Guardar(n, false);
    EXPECT_FALSE(n.contains("pregs"));
    EXPECT_EQ(JLeeTexto(n, "orientacion"), U("P"));
    p.Cargar(Parse(R"({"gnpag":3,"orientacion":"L"})"), a, b, c, false);
    EXPECT_EQ(p.nGeneraPag, 3);
    EXPECT_EQ(p.nOrientacion, 0);
}

// Names that are not valid are rebuilt from the file name.
TEST_F(NodosPagina, NombresDeMediaReparados)
{
    // Occupies the name that "campana.mp3" would give, which forces the suffix in the first case.
    NuevaVariable(U("CAMPANA"), tvCatNom, true);
    struct TCaso {
        const char* sNombre;
        const char* sFichero;
        const char* sEsperado;
    };
    // The third name is rejected for its space, and the one built from the file is cut to 18
    // characters. When the file name cannot serve either, as with a leading digit, the generic
    // SONIDO is used.
    const TCaso aCasos[] = {
        {"SELECT", "campana.mp3", "CAMPANA_1"},   // reserved word; the name is taken
        {"", "timbre.mp3", "TIMBRE"},
        {"mal nombre", "un_nombre_de_fichero_largo.mp3", "UN_NOMBRE_DE_FICHE"},
        {"", "1toque.mp3", "SONIDO"},              // leading digit
        {"BIEN", "otro.mp3", "BIEN"},
    };
    for (const TCaso& c : aCasos) {
        json::object n{{"fichero", c.sFichero}, {"nombre", c.sNombre}};
        TSonido s;
        s.Cargar(n, false, false);
        EXPECT_EQ(s.sNombre, U(c.sEsperado)) << c.sFichero;
    }
    TImagen i;
    i.Cargar(Parse(R"({"fic":"dibujo.png","nom":"Imagen 1"})"), false, false);
    EXPECT_EQ(i.sNombre, U("DIBUJO"));
    EXPECT_FALSE(i.AutoAjustar);   // no "auto"
    EXPECT_EQ(Est().nImg, 1);
    TVideo v;
    v.Cargar(Parse(R"({"fichero":"9.mp4"})"), true, false);
    EXPECT_EQ(v.sNombre, U("VIDEO"));
    EXPECT_EQ(v.nTipoVisual, 0);   // no "tipvisual", although a new video starts with 2
    EXPECT_EQ(Est().nVid, 0);   // not counted with the flag
}

// Embedding reads only a plain file name of the study folder.
TEST_F(NodosPagina, ContenidoEmbebido)
{
    carpeta.Escribir(QStringLiteral("estudios/PRU/foto.png"), "png");
    // This file really exists two levels above the study folder. The absolute and relative paths
    // below both reach it, so a missing "fichimg" comes from the path rule and not from a missing
    // file.
    carpeta.Escribir(QStringLiteral("fuera.png"), "secreto");
    struct TCaso {
        QString sFichero;
        const char* sFic;
        bool fContenido;
    };
    const TCaso aCasos[] = {
        {U("foto.png"), "foto.png", true},
        {carpeta.Ruta() + U("fuera.png"), "fuera.png", false},
        {U("../../fuera.png"), "fuera.png", false},
        {U("falta.png"), "falta.png", false},
    };
    for (const TCaso& c : aCasos) {
        TImagen i;
        i.sFichero = c.sFichero;
        json::object n;
        i.Guardar(n, true);
        EXPECT_EQ(JLeeTexto(n, "fic"), U(c.sFic)) << c.sFichero.toStdString();
        EXPECT_EQ(n.contains("fichimg"), c.fContenido) << c.sFichero.toStdString();
        // The JSON gets the bare file name, but writing must leave the path in the model
        // unchanged.
        EXPECT_EQ(i.sFichero, c.sFichero);
        if (c.fContenido) {
            TImagen l;
            l.Cargar(n, true, false);
            EXPECT_EQ(l.fichimg, QByteArray("png"));
        }
    }
    TSonido s;
    // Backslashes count as separators too, so the folder part is dropped from a Windows path on
    // whatever platform the test runs.
    s.sFichero = U("C:\\audio\\son.mp3");
    json::object n;
    s.Guardar(n, true);
    EXPECT_EQ(JLeeTexto(n, "fichero"), U("son.mp3"));
    EXPECT_FALSE(n.contains("fichson"));
    TSonido l;
    // Content that is not valid base64 loads as an empty array; the load itself still completes.
    l.Cargar(Parse(R"({"fichero":"a.mp3","fichson":"%%no base64%%"})"), false, false);
    EXPECT_TRUE(l.fichson.isEmpty());
}

// Default values per language are written and read back.
TEST_F(NodosPagina, ValoresPorDefectoDeMedia)
{
    TSonido s;
    s.sNombre = U("SON");
    // The first entry has a condition and two languages and is written as a "refer" list of two.
    // The second has a single plain value and is written as "xpr".
    s.ValDefs.Add(std::make_unique<TValDefQue>());
    s.ValDefs.Last()->sCondicion = U("1 = 1");
    s.ValDefs.Last()->GuardaValdef(1, U("TEXTO(\"uno\")"));
    s.ValDefs.Last()->GuardaValdef(2, U("TEXTO(\"two\")"));
    s.ValDefs.Add(std::make_unique<TValDefQue>());
    s.ValDefs.Last()->GuardaValdef(1, U("5"));
    json::object n;
    s.Guardar(n, false);
    const json::array vd = n.at("valdefs").as_array();
    EXPECT_TRUE(vd[0].as_object().contains("cnd"));
    EXPECT_FALSE(vd[0].as_object().contains("xpr"));
    EXPECT_EQ(vd[0].as_object().at("refer").as_array().size(), 2u);
    EXPECT_EQ(JLeeTexto(vd[1].as_object(), "xpr"), U("5"));
    TSonido l;
    l.Cargar(n, false, false);
    ASSERT_EQ(l.ValDefs.Count(), 2);
    EXPECT_EQ(l.ValDefs[0]->RetornaValdef(2), U("TEXTO(\"two\")"));
    EXPECT_EQ(l.ValDefs[1]->sValDef, U("5"));
    // Difiere gives an empty string when both objects match, and otherwise the path of the member
    // that differs.
    EXPECT_EQ(Difiere(s, l), QString());
}

// Without the system fields a design field in the first slots is written
// with its page only, so that it is read once.
TEST_F(NodosPagina, RegistroSinVariablesFijas)
{
    AnyadePagina(U("P"));
    NuevaPregunta(1, U("Q"));
    AnyadeVariablePreg(1, 1, NuevaVariable(U("A"), tvCatNom, true));
    ASSERT_TRUE(Est().Guardar(Krm()));
    const json::array paginas = LeerDoc(Krm()).at("paginas").as_array();
    EXPECT_TRUE(paginas[0].as_object().at("pregs").as_array()[0].as_object().at("vars").as_array().empty());
    // The counts are taken after reopening the file: a field read twice would give 2, and a lost
    // one 0.
    ASSERT_TRUE(Abrir(Krm()));
    EXPECT_EQ(NumVariables(), 1);
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), 1);
}

// Each class's comparison sees a change of one member.
TEST_F(NodosPagina, LaComparacionVeCadaCambio)
{
    // In every pair both objects start out equal and one member is changed, so the expected text
    // is the exact path to that member.
    TTexto ta, tb;
    tb.nalineacion = 1;
    EXPECT_EQ(Difiere(ta, tb), U("nalineacion"));
    TImagen ia, ib;
    ib.Central = true;
    EXPECT_EQ(Difiere(ia, ib), U("Central"));
    TSonido sa, sb;
    // Both sounds get a jump so that the list sizes match. With unequal sizes the difference
    // reported would be the count, as with ListText further down.
    sb.Saltos.Add(std::make_unique<TSaltoQue>());
    sa.Saltos.Add(std::make_unique<TSaltoQue>());
    sb.Saltos[0]->nIncidencia = 2;
    EXPECT_EQ(Difiere(sa, sb), U("Saltos[0].nIncidencia"));
    TVideo va, vb;
    vb.nTipoVisual = 9;
    EXPECT_EQ(Difiere(va, vb), U("nTipoVisual"));
    TVariableQue fa(U("A"), tvAlf), fb(U("A"), tvAlf);
    fb.nCalidad = 5;
    // Capture is turned on in both fields, so the flag itself cannot be the difference found and
    // the quality is compared on fields that use it.
    fb.fGrabarimg = fa.fGrabarimg = true;
    EXPECT_EQ(Difiere(fa, fb), U("nCalidad"));
    TPregunta qa(U("q"), 1), qb(U("q"), 1);
    qb.ListText.Add(std::make_unique<TTexto>());
    EXPECT_EQ(Difiere(qa, qb), U("ListText.Count"));
    TPagina pa, pb;
    pb.nOrientacion = 1;
    EXPECT_EQ(Difiere(pa, pb), U("nOrientacion"));
    TListPreg la, lb;
    la.ilRotacion.Add(std::make_unique<TRotListPreg>());
    lb.ilRotacion.Add(std::make_unique<TRotListPreg>());
    // The change sits inside an object held by a list element, which checks that the path is built
    // through both levels.
    lb.ilRotacion[0]->sPorcent_Cond->sCondicion = U("50");
    EXPECT_EQ(Difiere(la, lb), U("ilRotacion[0].sPorcent_Cond.sCondicion"));
    TGrupListPreg ga, gb;
    gb.nGrupFin = 2;
    EXPECT_EQ(Difiere(ga, gb), U("nGrupFin"));
    TListGrupoCodificacion ca, cb;
    cb.slVariables = QStringList{U("X")};
    EXPECT_EQ(Difiere(ca, cb), U("slVariables"));
    TFiltroEntrev fea, feb;
    feb.nId = 3;
    EXPECT_EQ(Difiere(fea, feb), U("nId"));
    TComp c1, c2;
    c2.Tipo = TcVideo;
    EXPECT_EQ(Difiere(c1, c2), U("Tipo"));
}

}   // namespace
