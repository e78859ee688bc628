// The current study written as a JSON survey document.
#include "io/ExportaEncuesta.h"

#include "../model/EntornoModelo.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Builds small studies in memory through the editing functions and checks the JSON survey made
// from them. SetUp leaves two languages, one page and one empty question; the tests add fields,
// texts, tables or rules and mostly read the document back through Doc. The study is shared state,
// so a test can change a field between two exports and the second sees the change. Writing to disk
// is checked apart from building the document in memory.
class ExportaEncuesta : public EntornoModelo {
protected:
    void SetUp() override
    {
        EntornoModelo::SetUp();
        // Emptied first so that exactly two languages remain; the tests count on Spanish at index
        // 0 and English at index 1 of a text array.
        Est().ListIdiomas.Clear();
        for (auto [n, iso] : {std::pair{1, "es"}, std::pair{2, "en"}}) {
            auto l = std::make_unique<TIdiomas>();
            l->nIdioma = n;
            l->sISO = QLatin1String(iso);
            l->factivo = true;
            l->fdefecto = n == 1;
            Est().ListIdiomas.Add(std::move(l));
        }
        AnyadePagina("Pantalla 1");
        NuevaPregunta(1, "Panel 1");
    }
    // The field is created in the registry first and then placed in the question by its number.
    // The pointer returned belongs to the registry, so callers change the field through it and
    // must not delete it.
    TVariableQue* Campo(const QString& sNom, TTipoVar t, int nPag = 1, int nPreg = 1)
    {
        const int n = NuevaVariable(sNom, t, true);
        AnyadeVariablePreg(nPag, nPreg, n);
        return DameVariable(n);
    }
    // A failed export only records a test failure and still returns the object, so a later at() on
    // a missing key may throw. Each call fills a new object, so keys from an earlier export can't
    // linger.
    json::object Doc(const TOpcionesExportaJson& op = {})
    {
        json::object d;
        EXPECT_TRUE(DocumentoEncuesta(op, d, &sError)) << sError.toStdString();
        return d;
    }
    QString sError;
};

}   // namespace

TEST(SepararCondicionJson, Operadores)
{
    // Two-character operators have to win over their first character: P1<=5 must split into <= and
    // 5, not < and =5. Blanks around the value are dropped. With no operator, or with nothing
    // after it as in P1<, both results come back empty.
    const struct { const char *c, *op, *val; } casos[] = {
        {"P1<=5", "<=", "5"}, {"P1 >= 7 ", ">=", "7"}, {"P1<>3", "<>", "3"}, {"P1< 18", "<", "18"},
        {"P1>65", ">", "65"}, {"P1=P2", "=", "P2"}, {"MENCIONES(P1)", "", ""}, {"P1<", "", ""}};
    for (const auto& c : casos) {
        QString op, val;
        SepararCondicion(QString::fromLatin1(c.c), op, val);
        EXPECT_EQ(op, QLatin1String(c.op)) << c.c;
        EXPECT_EQ(val, QLatin1String(c.val)) << c.c;
    }
    EXPECT_EQ(DameTipoJson(tvNumOrd), "numeric");
    EXPECT_EQ(DameTipoJson(tvExpAri), "");
}

TEST_F(ExportaEncuesta, EstudioSinPaginas)
{
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio("Vacio");
    const json::object d = Doc();
    EXPECT_EQ(d.at("questions").as_array().size(), 0u);
    EXPECT_EQ(d.at("survey").at("version").as_int64(), 1);   // no version records
    TOpcionesExportaJson op;
    op.fInfo = false;
    EXPECT_FALSE(Doc(op).contains("survey"));
}

TEST_F(ExportaEncuesta, CampoConCodigosLogicaYTextos)
{
    TVariableQue* v = Campo("P1", tvCatNom);
    v->fNecesarea = true;
    v->GuardaTexExt(1, "P1. Hola");
    NuevoCodigo(v->nNumVar, "Si", "1", "EDAD>1");
    NuevoCodigo(v->nNumVar, "No", "2");
    (*v->Codigos)[0]->GuardaCodigo(2, "Yes");
    NuevoFiltro(v->nNumVar, "?", "EDAD>18", "", "var", -1);
    NuevoSalto(v->nNumVar, "@APLAZAR@", "P1=1", "", "var", -1, false);
    v->sValores = "1_10";
    const json::object d = Doc();
    const json::object& q = d.at("questions").at(0).as_object();
    EXPECT_EQ(q.at("id"), "P1");
    EXPECT_EQ(q.at("type"), "single");
    EXPECT_EQ(q.at("required"), "true");
    EXPECT_EQ(q.at("text").as_array().size(), 2u);
    EXPECT_EQ(q.at("text").at(0).at("text"), "P1. Hola");
    EXPECT_EQ(q.at("text").at(1).at("language"), "en");
    const json::array& op = q.at("options").as_array();
    EXPECT_EQ(op.at(0).at("value"), "1");
    EXPECT_EQ(op.at(0).at("filter"), "EDAD>1");
    EXPECT_EQ(op.at(0).at("text").at(1).at("text"), "Yes");
    // A missing translation is written as an empty text, while a missing condition leaves its key
    // out.
    EXPECT_EQ(op.at(1).at("text").at(1).at("text"), "");
    EXPECT_FALSE(op.at(1).as_object().contains("filter"));
    EXPECT_EQ(q.at("filter").at(0), "EDAD>18");
    EXPECT_EQ(q.at("flow").at(0).at("goto"), "{POSTPONE}");
    EXPECT_EQ(q.at("validation"), json::parse(R"({"min":1,"max":10})"));

    TOpcionesExportaJson sin;
    // These switches act on the field's own keys; the condition of an option is still written with
    // all three off.
    sin.fSaltos = sin.fFiltros = sin.fControles = false;
    const json::object d2 = Doc(sin);
    const json::object& q2 = d2.at("questions").at(0).as_object();
    EXPECT_FALSE(q2.contains("flow"));
    EXPECT_FALSE(q2.contains("filter"));
    EXPECT_FALSE(q2.contains("validation"));
    EXPECT_TRUE(q2.at("options").at(0).as_object().contains("filter"));
}

TEST_F(ExportaEncuesta, ValidacionDesdeControles)
{
    TVariableQue* v = Campo("P1", tvNumMet);
    v->sValores = "5";
    EXPECT_EQ(Doc().at("questions").at(0).at("validation"), json::parse(R"({"min":5})"));
    // A control's condition describes the answers to reject, so P1<18 becomes a minimum of 18 and
    // P1>65 a maximum of 65. They take the place of the minimum 5 from sValores.
    NuevoControl(v->nNumVar, "P1<18", 0, "m", false);
    NuevoControl(v->nNumVar, "P1>65", 0, "m", false);
    EXPECT_EQ(Doc().at("questions").at(0).at("validation"), json::parse(R"({"min":18,"max":65})"));
    // Neither condition has an operator to split on, so no bound results, and the 5 in sValores
    // doesn't come back while the controls exist.
    v->Controles[0]->sCondicion = "MENCIONES(P1)";
    v->Controles[1]->sCondicion = "P1";
    EXPECT_EQ(Doc().at("questions").at(0).at("validation"), json::object());
}

TEST_F(ExportaEncuesta, ValorNoEnteroNoEscribeFichero)
{
    TVariableQue* v = Campo("EDAD", tvNumMet);
    // Cut at the underscore this gives 1 and 5;7, and the second piece is no integer. The error
    // names both the field and the piece.
    v->sValores = "1_5;7";
    json::object d;
    EXPECT_FALSE(DocumentoEncuesta({}, d, &sError));
    EXPECT_TRUE(sError.contains("EDAD"));
    EXPECT_TRUE(sError.contains("5;7"));
    QTemporaryDir dir;
    const QString f = dir.filePath("e.json");
    EXPECT_FALSE(GuardarJSon(f, {}, &sError));
    EXPECT_FALSE(QFile::exists(f));
    // Each "_" cuts, so a bound left empty is no integer either; blanks also cut.
    for (const char* s : {"_5", "1_", "1__5"}) {
        v->sValores = QLatin1String(s);
        EXPECT_FALSE(DocumentoEncuesta({}, d, &sError)) << s;
    }
    // The blanks beside the underscore make no empty bound, unlike the doubled underscore above.
    v->sValores = "1 _ 7";
    ASSERT_TRUE(DocumentoEncuesta({}, d, &sError));
    EXPECT_EQ(d.at("questions").at(0).at("validation"), json::parse(R"({"min":1,"max":7})"));
    // Cleared so that the next failure can come only from the path.
    v->sValores.clear();
    EXPECT_FALSE(GuardarJSon(dir.filePath("no/existe/e.json"), {}, &sError));
    EXPECT_TRUE(sError.contains("no/existe/e.json"));
    ASSERT_TRUE(GuardarJSon(f, {}, &sError));
    QFile in(f);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_TRUE(in.readAll().startsWith("{\"survey\":"));
}

TEST_F(ExportaEncuesta, TextosYTextosAuxiliares)
{
    NuevaPregunta(1, "Panel 2");
    NuevoTexto(1, 2, "uno");
    NuevoTexto(1, 2, QStringLiteral("dós"));
    NuevaPregunta(1, "Panel 3");
    NuevoTexto(1, 3, "con campo");
    TVariableQue* v = Campo("P3", tvAlf, 1, 3);
    // Both auxiliary texts take position 1 and the later one is exported: two entries for the
    // field's text, then two more starting with aux1 at index 2.
    for (int i = 0; i < 2; ++i) {
        auto t = std::make_unique<TTXTDeVar>();
        t->nPos = 1;
        t->GuardaTxtDeVar(1, QStringLiteral("aux%1").arg(i));
        v->ilTextDeVar.Add(std::move(t));
    }
    const json::object d = Doc();
    const json::array& qs = d.at("questions").as_array();
    // The empty Panel 1 adds nothing, Panel 2 gives one info entry carrying its second text, and
    // Panel 3 gives only its field.
    ASSERT_EQ(qs.size(), 2u);
    EXPECT_EQ(qs.at(0).at("id"), "TEXTO_1_2");
    EXPECT_EQ(qs.at(0).at("type"), "info");
    EXPECT_EQ(qs.at(0).at("text").at(0).at("text"), "d\xc3\xb3s");
    TOpcionesExportaJson op;
    op.fTextoAuxiliar = true;
    const json::object da = Doc(op);
    const json::array& qa = da.at("questions").as_array();
    EXPECT_EQ(qa.at(1).at("text").as_array().size(), 4u);
    EXPECT_EQ(qa.at(1).at("text").at(2).at("text"), "aux1");
}

TEST_F(ExportaEncuesta, TablaDeItems)
{
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = "T1";
    t->GuardaTextoPreg(1, "Valore");
    TPregunta* q = DamePregunta(1, 1);
    q->Bloque = 1;
    q->nTitems = t->nTablaitems;
    auto s = std::make_unique<TSubTablaitems>();
    s->fImprescindible = true;
    s->NuevoCodigoSubTIQue("Mucho", "1", "", 0, 0, 0);
    t->ilSubtablas.Add(std::move(s));
    NuevoTextoTI(t, "Fila 1", "", "X=1", 1, 0, false, 0, false);
    NuevoTextoTI(t, "Fila 2", "", "", 1, 0, false, 0, false);
    // nCuadro ties the fields to the table, so they come out as part of the one matrix and not as
    // questions of their own.
    for (int k = 1; k <= 2; ++k) Campo(QStringLiteral("T1_%1").arg(k), tvCatNom)->nCuadro = t->nTablaitems;
    NuevoSalto(t->nTablaitems, "@FINALIZAR@", "T1_1=1", "", "tab", -1, false);
    const json::object d = Doc();
    const json::array& qs = d.at("questions").as_array();
    ASSERT_EQ(qs.size(), 1u);
    const json::object& m = qs.at(0).as_object();
    EXPECT_EQ(m.at("type"), "matrix");
    EXPECT_EQ(m.at("required"), "true");
    EXPECT_EQ(m.at("rows").at(1).at("id"), "2");
    EXPECT_EQ(m.at("rows").at(0).at("filter"), "X=1");
    EXPECT_EQ(m.at("options").at(0).at("value"), "1");
    EXPECT_EQ(m.at("flow").at(0).at("goto"), "{FINISH}");
    EXPECT_FALSE(m.contains("validation"));
}
