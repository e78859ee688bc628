// Readers of clipboard and import JSON: names that clash or are not valid,
// skipped widget fields, auxiliary fields of a ruler, item-table names, page
// keys, system logic left out, and imports that fail without a trace.
#include "EntornoEdicion.h"
#include "common/JsonUtil.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Preguntas.h"
#include "editing/ImportaPreguntas.h"
#include "editing/LectoresJSON.h"
#include "editing/RenombraPegadas.h"
#include "editing/SaltosFiltros.h"
#include "model/GlobalesModelo.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Bad JSON marks the test as failed but does not stop it: the caller goes on with an empty object.
json::object Obj(const char* sJson)
{
    json::value v;
    EXPECT_TRUE(JsonDeTexto(U(sJson), v)) << sJson;
    return v.is_object() ? v.get_object() : json::object();
}

// Holds a study with one question, plus the flag and name lists that the readers fill in. The
// lists are members, so they go on growing over several pastes until a test clears them.
class Lectores : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Q1"));
        // The result is dropped on purpose: this empties the list of skipped fields, so that a
        // test sees only its own.
        TomaCamposOmitidos();
    }
    // Creates a field that already exists before the paste, for pasted names to clash with.
    TVariableQue& Campo(const char* sNombre, TTipoVar T = tvCatNom)
    {
        const int n = NuevaVariable(U(sNombre), T, true);
        AnyadeVariablePreg(1, 1, n);
        return *DameVariable(n);
    }
    TPregunta* Pega(const char* sJson) { return NuevaPreguntaDesdeJSON(Obj(sJson), 1, fCambia, slOri, slNue, slPeg); }

    bool fCambia = false;
    // slOri and slNue run in parallel: the name at one index of slOri became the name at the same
    // index of slNue. slPeg collects the names as they ended up in the study.
    QStringList slOri, slNue, slPeg;
};

// P1 clashes with an existing field, the next two names are not allowed, and P7 comes twice in the
// same paste, as a field and then as an image.
TEST_F(Lectores, NombresQueChocanONoSonValidos)
{
    Campo("P1");
    TPregunta* q = Pega(R"({"ly":30,"color":5,"vars":[{"nom":"P1","tip":1},{"nom":"1 año","tip":1},
        {"nom":"SELECT","tip":1},{"nom":"P7","tip":1}],"imgs":[{"nom":"P7"}]})");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->LongY, 30);
    EXPECT_EQ(q->color, TColor(5));
    EXPECT_EQ(q->sNomPre, U("Panel ") + QString::number(Est().nPre));
    EXPECT_TRUE(fCambia);
    // Original names are kept in upper case, but only ASCII letters change: the ñ stays small.
    EXPECT_EQ(slOri, QStringList({U("P1"), U("1 AñO"), U("SELECT"), U("P7"), U("P7")}));
    ASSERT_EQ(slNue.size(), 5);
    EXPECT_EQ(slNue[0], U("P1_1"));
    EXPECT_EQ(slNue[3], U("P7"));
    EXPECT_EQ(slNue[4], U("P7_1"));   // the image takes a new name: P7 is now a field
    // For the two names that are not allowed the exact replacement is left open; it only has to be
    // valid and not reserved.
    for (const QString& s : slNue) EXPECT_TRUE(EsNombreValido(s) && !EsPalabraReservada(s)) << s.toStdString();
    EXPECT_EQ(slPeg, slNue);
    EXPECT_EQ(q->ListVar.Count(), 4);
    EXPECT_EQ(q->ListImg[0]->sNombre, U("P7_1"));
}

TEST_F(Lectores, TextoTomaElNombreDelContador)
{
    // Read before the paste, which advances the counter: the new text takes the next number,
    // whatever name the JSON brings.
    const int nTex = Est().nTex;
    TPregunta* q = Pega(R"({"txts":[{"nom":"Mio","tex":7,"txts":[{"id":1,"trad":"Hola"}]}]})");
    ASSERT_EQ(q->ListText.Count(), 1);
    EXPECT_EQ(q->ListText[0]->sNombre, U("Texto ") + QString::number(nTex + 1));
    EXPECT_EQ(q->ListText[0]->RetornaTexto(1), U("Hola"));
    // The 7 of the JSON is not kept either: the only text of the question gets number 1.
    EXPECT_EQ(q->ListText[0]->nTex, 1);
}

TEST_F(Lectores, CampoSinSuObjetoDeControlSeOmiteYSeAvisa)
{
    // S1 has met 6 but lacks the object "super" that goes with it, so only S2 is created and the
    // count rises by one.
    const int n = NumVariables();
    TPregunta* q = Pega(R"({"vars":[{"nom":"S1","tip":1,"met":6},{"nom":"S2","tip":1}]})");
    EXPECT_EQ(NumVariables(), n + 1);
    EXPECT_EQ(q->ListVar.Count(), 1);
    // A skipped field leaves no entry in the name lists, which keeps them in step; it is reported
    // apart, with the reason.
    EXPECT_EQ(slOri, QStringList({U("S2")}));
    EXPECT_EQ(TomaCamposOmitidos(), QStringList({U("S1: falta el objeto 'super'")}));
}

TEST_F(Lectores, ReglaCreaSusCamposAuxiliares)
{
    // Two marks give three hidden fields: N_POS for the position and one per mark, N_1 and N_2.
    // The JSON names only N; the reader creates the others.
    Pega(R"({"vars":[{"nom":"N","tip":3,"met":5,"regla":{"fvdecimals":1,"marcas":[{"valor":"A"},{"valor":"B"}]}}]})");
    TVariableQue* n = DameVariable(BuscaVariable(U("N")));
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->nRegla, nullptr);
    EXPECT_EQ(n->nRegla->sNomVar, U("N"));
    const char* aux[] = {"N_POS", "N_1", "N_2"};
    for (const char* s : aux) {
        TVariableQue* v = DameVariable(BuscaVariable(U(s)));
        ASSERT_NE(v, nullptr) << s;
        EXPECT_TRUE(v->fOculta) << s;
        EXPECT_EQ(v->Metodo, 5) << s;
        // sRegla is the link back to the ruler's field.
        EXPECT_EQ(v->sRegla, U("N")) << s;
    }
    EXPECT_EQ(DameVariable(BuscaVariable(U("N_POS")))->Tipo, tvAlf);
    for (int i = 1; i <= 2; ++i) {
        TVariableQue* v = DameVariable(BuscaVariable(U("N_") + QString::number(i)));
        ASSERT_EQ(v->ValDefs.Count(), 1);
        // The default value of each mark's field picks its own place out of N: N_1 holds
        // REC_COMBINACION(N;1).
        EXPECT_EQ(v->ValDefs[0]->RetornaValdef(1), U("REC_COMBINACION(N;") + QString::number(i) + u')');
        // The width follows the ruler's decimals: with fvdecimals 1 it is 5.
        EXPECT_EQ(v->nTamCamGra, n->nRegla->fVdecimals + 4);
    }
}

TEST_F(Lectores, TablaDeItemsBuscaUnNombreConDerivadosLibres)
{
    // The name T is free, but T_2 is taken, and that is a name the table's second row needs. The
    // reader must therefore move on to T_1, whose derived names are all free.
    Campo("T_2");
    TPregunta* q = Pega(R"({"tabitems":{"nom":"T","txtti":[{"id":0,"varab":1},{"id":1}],"subtablas":[{"nom":"S"}]},
        "vars":[{"nom":"T_1_COD","tip":5},{"nom":"T_1","tip":1},{"nom":"T_2","tip":1}]})");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->Bloque, 1);
    TTablaitems* t = DameTablaItemsNum(q->nTitems);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->sNomTabla, U("T_1"));
    EXPECT_EQ(slOri, QStringList({U("T_1_COD"), U("T_1"), U("T_2")}));
    // Fields change by their table prefix, T to T_1, not by a suffix of their own: T_1_COD becomes
    // T_1_1_COD, and T_2 becomes T_1_2.
    EXPECT_EQ(slNue, QStringList({U("T_1_1_COD"), U("T_1_1"), U("T_1_2")}));
    ASSERT_EQ(q->ListVar.Count(), 3);
    EXPECT_EQ(q->ListVar[2]->sNomVar, U("T_1_2"));
    // The field is tied to its table by number, not by name.
    EXPECT_EQ(q->ListVar[2]->nCuadro, t->nTablaitems);
    EXPECT_EQ(slPeg, slNue);
}

// With no rows there are no derived names to check, so the table's own name decides: T is taken by
// a field and becomes T_1, while U is free and stays.
TEST_F(Lectores, TablaSinFilasConservaElNombreLibre)
{
    Campo("T");
    Pega(R"({"tabitems":{"nom":"T"}})");
    Pega(R"({"tabitems":{"nom":"U"}})");
    EXPECT_EQ(Est().ListTablasItems[0]->sNomTabla, U("T_1"));
    EXPECT_EQ(Est().ListTablasItems[1]->sNomTabla, U("U"));
}

TEST_F(Lectores, ClavesDePagina)
{
    // Orientation comes as a letter: P gives 1 and, further down, L gives 0.
    TPagina* p = NuevaPaginaDesdeJSON(Obj(R"({"gnpag":77,"orientacion":"P","pregs":[{"ly":10},{"ly":20}]})"),
                                      fCambia, slOri, slNue, slPeg);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->nGeneraPag, 77);
    // The counter has to pass the number just read, or a later page could be given 77 again.
    EXPECT_GT(gModelo.nSigGenPag, 77);
    EXPECT_EQ(p->nOrientacion, 1);
    EXPECT_EQ(p->ListPreg.Count(), 2);
    EXPECT_EQ(p->nPagina, NumPaginas());
    TPagina* l = NuevaPaginaDesdeJSON(Obj(R"({"orientacion":"L","fmacro":0,"idmacro":4})"), fCambia, slOri, slNue, slPeg);
    EXPECT_EQ(l->nOrientacion, 0);
    // The flag is expected to be set even though fmacro comes as 0; this page also has an idmacro.
    EXPECT_TRUE(l->fMacro);
    EXPECT_EQ(l->nIdMacro, 4);
    // Taken from a fresh page, so the test holds whatever the default is: a page without the key
    // must keep it.
    const int nDefecto = TPagina().nOrientacion;
    EXPECT_EQ(NuevaPaginaDesdeJSON(Obj("{}"), fCambia, slOri, slNue, slPeg)->nOrientacion, nDefecto);
}

TEST_F(Lectores, SaltosDeSistemaNoSePegan)
{
    // One ordinary jump, one system jump and one system filter on the same field. Only the
    // ordinary jump may reach the copy.
    TVariableQue& v = Campo("A1");
    NuevoSalto(v.nNumVar, U("A1"), U("A1=1"), QString(), U("var"), -1, false);
    NuevoSalto(v.nNumVar, U("A1"), U("A1=2"), QString(), U("var"), -1, true);
    NuevoFiltro(v.nNumVar, U("A1"), U("A1=3"), QString(), U("var"), -1);
    // The filter is created as an ordinary one and marked as system afterwards, by its index.
    PonSistemaFiltro(v.nNumVar, 0, U("var"), true);
    json::object n;
    v.Guardar(n, 0, false, false);
    json::object q{{"vars", json::array{n}}};
    TPregunta* p = NuevaPreguntaDesdeJSON(q, 1, fCambia, slOri, slNue, slPeg);
    TVariableQue* w = p->ListVar[0];
    // The original is still in the study, so the copy needs a new name.
    EXPECT_EQ(w->sNomVar, U("A1_1"));
    ASSERT_EQ(w->Saltos.Count(), 1);
    // The condition still says A1, not A1_1: reading does not touch the logic. That is the work of
    // RenombraVariablesPegadas, which runs after the paste.
    EXPECT_EQ(w->Saltos[0]->sCondicion, U("A1=1"));
    EXPECT_EQ(w->Filtros.Count(), 0);
}

// Pastes the same fields twice, gives the second copy logic written with the old names, and checks
// that renaming follows the pasted names and leaves the rest alone.
TEST_F(Lectores, RenombraLaLogicaPegada)
{
    TPagina* p = NuevaPaginaDesdeJSON(Obj(R"({"pregs":[{"vars":[{"nom":"P1","tip":1},{"nom":"P2","tip":1},
        {"nom":"P3","tip":1}]}]})"), fCambia, slOri, slNue, slPeg);
    ASSERT_EQ(p->ListPreg[0]->ListVar.Count(), 3);
    // The lists must describe the second paste alone. Left as they were, they would also hold the
    // first paste's P1, P2 and P3 as pasted fields.
    fCambia = false;
    slOri.clear();
    slNue.clear();
    slPeg.clear();
    TPagina* p2 = NuevaPaginaDesdeJSON(Obj(R"({"pregs":[{"vars":[{"nom":"P1","tip":1},{"nom":"P2","tip":1}]}]})"),
                                       fCambia, slOri, slNue, slPeg);
    ASSERT_TRUE(fCambia);
    EXPECT_EQ(slNue, QStringList({U("P1_1"), U("P2_1")}));
    TVariableQue* b = p2->ListPreg[0]->ListVar[1];
    const int nB = b->nNumVar;
    // From here on the jumps use the old names, as a freshly pasted field would. This one has
    // every part filled in, to see that description and incidence survive.
    NuevoSalto(nB, U("P1"), U("P1=1"), U("desc"), U("var"), 3, false);
    NuevoSalto(nB, U("P1"), QString(), QString(), U("var"), -1, false);
    // The two halves are handled apart: P3 is not among the pasted names and stays, while P2 in
    // the condition changes.
    NuevoSalto(nB, U("P3"), U("P2=1"), QString(), U("var"), -1, false);
    // Upper case of the ASCII letters only, in the lookup and in the target.
    NuevoSalto(nB, U("pá"), U("P1=3"), QString(), U("var"), -1, false);
    // The pair is there to be missed: "pá" in ASCII upper case is "Pá", which does not equal "PÁ",
    // so the target never becomes PA_1.
    slOri << U("PÁ");
    slNue << U("PA_1");
    // An expression with an empty condition, which the renaming must get through without harm.
    b->Oculta = std::make_unique<TExpComp>();
    b->Habil = std::make_unique<TExpComp>();
    b->Habil->sCondicion = U("P1=2");
    b->nHTML5 = std::make_unique<TPropsHTML5>();
    b->nHTML5->sTipo = U("dragdrop");
    // Names also sit inside the widget's parameters, alone or in a list split by #. Only whole
    // names found in the list change, so P3 and P9 stay.
    b->nHTML5->sParams = U(R"([{"varorigen":"P2"},{"varsdestino":"P1#P3#P9"}])");
    RenombraVariablesPegadas(slPeg, slOri, slNue);
    // The field is looked up again by name before its logic is checked.
    b = DameVariable(BuscaVariable(U("P2_1")));
    ASSERT_EQ(b->Saltos.Count(), 4);
    EXPECT_EQ(b->Saltos[3]->sNomVar, U("Pá"));
    EXPECT_EQ(b->Saltos[3]->sCondicion, U("P1_1=3"));
    EXPECT_EQ(b->Saltos[0]->sNomVar, U("P1_1"));
    EXPECT_EQ(b->Saltos[0]->sCondicion, U("P1_1=1"));
    EXPECT_EQ(b->Saltos[0]->sDescrip, U("desc"));
    EXPECT_EQ(b->Saltos[0]->nIncidencia, 3);
    EXPECT_EQ(b->Saltos[1]->sNomVar, U("P1"));   // no condition: the target stays
    EXPECT_EQ(b->Saltos[2]->sNomVar, U("P3"));   // not pasted
    EXPECT_EQ(b->Saltos[2]->sCondicion, U("P2_1=1"));
    EXPECT_EQ(b->Habil->sCondicion, U("P1_1=2"));
    EXPECT_EQ(b->nHTML5->sParams, U(R"([{"varorigen":"P2_1"},{"varsdestino":"P1_1#P3#P9"}])"));
    // The first paste's fields were not pasted this time.
    EXPECT_EQ(DameVariable(BuscaVariable(U("P2")))->Saltos.Count(), 0);
}

// Codes, controls, open-text links and the item table of the field's question
// follow the pasted names; a field that was not pasted keeps its logic.
TEST_F(Lectores, RenombraCodigosControlesYTablaPegados)
{
    // Here the fields are created directly with their final names, P1_1 and P2_1, while the logic
    // below still says P1 and P2: the state a paste leaves behind.
    Campo("P1_1");
    TVariableQue& b = Campo("P2_1");
    TVariableQue& otro = Campo("P3");
    const int nB = b.nNumVar;
    NuevoCodigo(nB, U("Uno"), U("1"), U("P1=1"));
    NuevoCodigo(nB, U("Dos"), U("2"), U("P3=1"));
    (*b.Codigos)[0]->sVarAbierta = U("p1");   // as pasted: the old sibling's name
    NuevoControl(nB, U("P1>2"), nAccionNoAdmitir, U("aviso"), false);
    b.sVarSemiabierta = U("P1");
    b.sVarAbiertas = U("P1;OTRA");
    // P3 mentions P1 too, but it will not be in the list of pasted fields, so its condition has to
    // stay.
    otro.Habil = std::make_unique<TExpComp>();
    otro.Habil->sCondicion = U("P1=1");

    TTablaitems* t = NuevaTablaItems();
    // The table is reached through the question of the pasted field; without this link its logic
    // would not be visited.
    DamePregunta(b.nPag, b.nPreg)->nTitems = t->nTablaitems;
    auto salto = [&](const char* sDestino, const char* sCond) {
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U(sDestino);
        s->sCondicion = U(sCond);
        t->Saltos.Add(std::move(s));
    };
    // A target in lower case has to match as well: p2 ends as P2_1.
    salto("p2", "P2=1");
    salto("P1", "");
    auto c = std::make_unique<TControlQue>();
    c->sCondicion = U("P2<>P1");
    t->Controles.Add(std::move(c));
    auto d = std::make_unique<TVarTabItems>();
    d->sNombre = U("P1");
    auto vd = std::make_unique<TValDefQue>();
    vd->sCondicion = U("P2=3");
    d->ValDefs.Add(std::move(vd));
    // The table keeps default values by field name, so both that name and the conditions under it
    // must change.
    t->ListVarValdef.Add(std::move(d));

    // NOESTA is listed as pasted but no such field exists; it has to be passed over.
    RenombraVariablesPegadas({U("P1_1"), U("P2_1"), U("NOESTA")}, {U("P1"), U("P2")}, {U("P1_1"), U("P2_1")});

    const TVariableQue* v = DameVariable(BuscaVariable(U("P2_1")));
    ASSERT_EQ(v->Codigos->Count(), 2);
    EXPECT_EQ((*v->Codigos)[0]->sVarAbierta, U("P1_1"));
    EXPECT_EQ((*v->Codigos)[0]->sCondicion, U("P1_1=1"));
    EXPECT_FALSE((*v->Codigos)[0]->sCodComp.isEmpty());   // updated through the code editor, compiled
    EXPECT_EQ((*v->Codigos)[0]->RetornaCodigo(gEdicion.nIdiomaEdicion), U("Uno"));
    EXPECT_EQ((*v->Codigos)[1]->sCondicion, U("P3=1"));
    ASSERT_EQ(v->Controles.Count(), 1);
    EXPECT_EQ(v->Controles[0]->sCondicion, U("P1_1>2"));
    EXPECT_EQ(v->Controles[0]->Accion, nAccionNoAdmitir);
    EXPECT_EQ(v->Controles[0]->RetornaControl(gEdicion.nIdiomaEdicion), U("aviso"));
    EXPECT_EQ(v->sVarSemiabierta, U("P1_1"));
    // Each name in the list is looked at by itself: P1 changes and OTRA, which was not pasted,
    // stays.
    EXPECT_EQ(v->sVarAbiertas, U("P1_1;OTRA"));
    EXPECT_EQ(t->Saltos[0]->sNomVar, U("P2_1"));
    EXPECT_EQ(t->Saltos[0]->sCondicion, U("P2_1=1"));
    EXPECT_EQ(t->Saltos[1]->sNomVar, U("P1"));   // no condition: the target stays
    EXPECT_EQ(t->Controles[0]->sCondicion, U("P2_1<>P1_1"));
    EXPECT_EQ(t->ListVarValdef[0]->sNombre, U("P1_1"));
    EXPECT_EQ(t->ListVarValdef[0]->ValDefs[0]->sCondicion, U("P2_1=3"));
    EXPECT_EQ(DameVariable(BuscaVariable(U("P3")))->Habil->sCondicion, U("P1=1"));
}

// Adds files on disk to the fixture, since the import takes a path rather than a parsed object.
// The temporary folder goes away with each test.
class Importacion : public Lectores {
protected:
    QString Fichero(const char* sNombre, const QByteArray& contenido)
    {
        const QString s = dir.filePath(U(sNombre));
        // The file closes when f goes out of scope, so its content is fully written by the time
        // the caller imports it.
        QFile f(s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return s;
    }
    QTemporaryDir dir;
};

TEST_F(Importacion, FicherosMalosNoCambianNada)
{
    // sFallo is a piece of text that the message must contain, so that each file fails for its own
    // reason and not for another.
    const struct {
        const char* sFichero;
        QByteArray contenido;
        const char* sFallo;
    } casos[] = {
        {"no.json", "{\"importacion\": [1,", "posición"},
        {"sin.json", "{\"importacion\":{\"otra\":[]}}", "importacion.preguntaimp"},
        {"tercera.json",
         R"({"importacion":{"preguntaimp":[{"vars":[{"nom":"X1","tip":1}]},{"txts":[]},{"vars":"mal"}]}})",
         "pregunta 3"},
        {"falta.json", QByteArray(), "no se puede leer"},
    };
    for (const auto& c : casos) {
        // falta.json is never written, only its path is built. The string_view makes this a
        // comparison of text, not of pointers.
        const QString s = std::string_view(c.sFichero) == "falta.json" ? dir.filePath(U("falta.json"))
                                                                       : Fichero(c.sFichero, c.contenido);
        // Taken before each import. In tercera.json the first two questions are good and the third
        // is not, so anything created before the failure would show in these counts, including the
        // counters for panel names and identifiers.
        const int nPag = NumPaginas(), nVar = NumVariables(), nPre = Est().nPre, nID = Est().ID;
        // Emptied for each case, because exactly one message per failed import is expected.
        mensajes.mensajes.clear();
        EXPECT_FALSE(ImportaPreguntasJSON(s)) << c.sFichero;
        EXPECT_EQ(NumPaginas(), nPag);
        EXPECT_EQ(NumVariables(), nVar);
        EXPECT_EQ(Est().nPre, nPre);
        EXPECT_EQ(Est().ID, nID);
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sFichero;
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(s)) << mensajes.mensajes[0].sTexto.toStdString();
        EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U(c.sFallo))) << mensajes.mensajes[0].sTexto.toStdString();
    }
}

TEST_F(Importacion, CadaPreguntaEnUnaPaginaNueva)
{
    // Placement defaults of the study. The JSON gives neither position nor class, so the imported
    // fields and texts must take these.
    Est().Camp1PosX = 3;
    Est().Camp1LongX = 40;
    Est().ClaseTexto = U("ctexto");
    // S9 has no object "super" and is skipped; the second E1 clashes with the one imported just
    // before it.
    const QString s = Fichero("bien.json", R"({"importacion":{"preguntaimp":[
        {"vars":[{"nom":"E1","tip":5},{"nom":"S9","met":6}],"txts":[{"txts":[{"id":1,"trad":"Hola"}]}]},
        {"vars":[{"nom":"E1","tip":3}]}]}})");
    const int nPag = NumPaginas();
    EXPECT_TRUE(ImportaPreguntasJSON(s));
    // One new page per question, added after the existing ones.
    ASSERT_EQ(NumPaginas(), nPag + 2);
    TPregunta* q = DamePregunta(nPag + 1, 1);
    ASSERT_EQ(q->ListVar.Count(), 1);
    TVariableQue* e1 = q->ListVar[0];
    EXPECT_EQ(e1->PosX, 3) << int(e1->Tipo) << " " << e1->LongX << " " << e1->nTamCamGra;
    EXPECT_EQ(e1->LongX, 40);
    EXPECT_EQ(e1->nTamCamGra, 1024);
    EXPECT_EQ(e1->sValIntro, U("&"));
    EXPECT_EQ(q->ListText[0]->sClase, U("ctexto"));
    EXPECT_EQ(q->ListText[0]->LongY, 20);
    // Names are checked against the questions already imported from the same file, not only
    // against the study as it was.
    EXPECT_EQ(DamePregunta(nPag + 2, 1)->ListVar[0]->sNomVar, U("E1_1"));
    // The import succeeds in spite of the skipped field, but the user is told its name.
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(U("S9")));
}

}   // namespace
