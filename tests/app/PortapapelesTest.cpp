// The clipboard document: what each kind writes, what a paste adds, renames
// and refuses, and documents from outside that paste nothing harmful.
#include "DisenoPrueba.h"

#include "editing/DocumentoPortapapeles.h"
#include "common/JsonUtil.h"
#include "common/Progreso.h"
#include "editing/ListasPreg.h"
#include "editing/Preguntas.h"
#include "model/TEstilo.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"
#include "model/TPropsWidget.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Parses a document for the checks. A failed parse is reported with EXPECT, as ASSERT cannot be
// used in a function that returns a value. A root that is not an object gives an empty object, so
// the caller can go on asking for keys.
json::object Doc(const QString& s)
{
    json::value v;
    EXPECT_TRUE(JsonDeTexto(s, v)) << s.toStdString();
    return v.is_object() ? v.get_object() : json::object();
}

// The keys in the order the object holds them, so comparing with a list checks the order as well
// as the names. The length is passed along because a key is a view of characters and not a
// QString.
QStringList Claves(const json::object& o)
{
    QStringList l;
    for (const auto& kv : o) l << QString::fromUtf8(kv.key().data(), qsizetype(kv.key().size()));
    return l;
}

// Puts a style with just a name straight into the study's list, without going through any command.
void Estilo(const char* s)
{
    auto* e = new TEstilo();
    e->Nombre = QString::fromLatin1(s);
    DameEstudio()->ListEstilos.Add(e);
}

// Records what a paste reports: the title and maximum it announces and the number of steps it
// takes. nMax stays at -1 if Mostrar is never called, which differs from announcing 0 steps.
struct TProgresoGrabado : TIndicadorProgreso {
    QString sTitulo;
    int nMax = -1, nPasos = 0;
    void Mostrar(const QString& s, int n) override
    {
        sTitulo = s;
        nMax = n;
    }
    void Inc() override { ++nPasos; }
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override {}
};

// A page with one question: fields A (semi-open with A_1, A_2), B, a text and an image.
void PaginaEjemplo()
{
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* a = Campo(1, 1, "A");
    // The link is kept on both sides: A lists its open fields by name, joined with ';', and each
    // of them names A. Copying from any of the three needs both sides to reach the whole group.
    a->sVarAbiertas = QStringLiteral("A_1;A_2");
    Campo(1, 1, "A_1", tvAlf)->sVarSemiabierta = QStringLiteral("A");
    Campo(1, 1, "A_2", tvAlf)->sVarSemiabierta = QStringLiteral("A");
    Campo(1, 1, "B");
    NuevoTexto(1, 1, QStringLiteral("hola"));
    NuevaImagen(1, 1, QString());
    DameImagen(1, 1, 1)->sFichero = QStringLiteral("foto.png");
    // Two styles, so that a document carrying the styles can be checked by their number.
    Estilo("E1");
    Estilo("E2");
}

}   // namespace

TEST(Portapapeles, LoQueEscribeCadaTipo)
{
    TDiseno t;
    PaginaEjemplo();
    TVariableQue* dd = Campo(1, 1, "DD", tvAlf);
    // These properties make DD a drag-and-drop widget, the one field here whose copy alone is
    // refused further down.
    dd->nHTML5 = std::make_unique<TPropsHTML5>();
    dd->nHTML5->sTipo = QStringLiteral("dragdrop");
    TPregunta* q = DamePregunta(1, 1);
    const struct {
        int nTipo;
        // An untyped pointer, so it has to point to the kind of object that nTipo stands for. A
        // page has none: it is given by the page number, the third argument of DocumentoCopia.
        const void* elem;
        QStringList claves;
    } casos[] = {
        {3, DameTexto(1, 1, 1), {"texto", "estilos"}},
        {5, DameImagen(1, 1, 1), {"imagen"}},
        {2, q, {"pregunta", "estilos"}},
        {1, nullptr, {"pagina", "estilos"}},
        {6, DameVariable(BuscaVariable(QStringLiteral("B"))), {"variable", "estilos"}},
        {6, DameVariable(BuscaVariable(QStringLiteral("A_2"))), {"semiabierta", "estilos"}},
        {9, DameVariable(BuscaVariable(QStringLiteral("B"))), {"estilos"}},
    };
    // The exact key list is compared, so an extra key fails too. B gives "variable" while A_2,
    // also of type 6, gives "semiabierta": the field's own links decide which is written.
    for (const auto& c : casos) {
        const json::object doc = Doc(DocumentoCopia(c.nTipo, c.elem, 1));
        ASSERT_TRUE(doc.contains("copiado")) << c.nTipo;
        EXPECT_EQ(Claves(doc.at("copiado").as_object()), c.claves) << c.nTipo;
        if (doc.at("copiado").as_object().contains("estilos")) {
            EXPECT_EQ(doc.at("copiado").at("estilos").as_array().size(), 2u);
        }
    }
    // A page: each question with its display order, no macro keys.
    const json::object pag = Doc(DocumentoCopia(1, nullptr, 1)).at("copiado").at("pagina").as_object();
    for (const char* k : {"gnpag", "fmacro", "idmacro", "ejemacro"}) EXPECT_FALSE(pag.contains(k)) << k;
    ASSERT_EQ(pag.at("pregs").as_array().size(), 1u);
    // One entry in arbol for each component of the question, DD included, as that field was added
    // before the copy.
    EXPECT_EQ(pag.at("pregs").at(0).at("arbol").as_array().size(), size_t(q->ListCompo.Count()));
    // An open field copies its semi-open field with every open field, in order.
    const json::object semi = Doc(DocumentoCopia(6, DameVariable(BuscaVariable(QStringLiteral("A_2"))), 1))
                                  .at("copiado").at("semiabierta").as_object();
    // The copy was asked for A_2, yet the outer variable is A, reached through sVarSemiabierta.
    // The open fields follow in the order of sVarAbiertas.
    EXPECT_EQ(semi.at("variable").at("nom").as_string(), "A");
    ASSERT_EQ(semi.at("varsemis").as_array().size(), 2u);
    EXPECT_EQ(semi.at("varsemis").at(0).at("nom").as_string(), "A_1");
    EXPECT_EQ(semi.at("varsemis").at(1).at("nom").as_string(), "A_2");
    // The header with no chosen component, and a drag-and-drop widget: nothing.
    t.ent.men.mensajes.clear();
    // Both refusals give an empty text, but with no chosen component it is silent, whereas the
    // widget leaves exactly one message telling the user to copy the whole question.
    EXPECT_TRUE(DocumentoCopia(1, nullptr, -1).isEmpty());
    EXPECT_TRUE(t.ent.men.mensajes.isEmpty());
    EXPECT_TRUE(DocumentoCopia(6, dd, 1).isEmpty());
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes[0].sTexto,
              QStringLiteral("No se puede copiar. Seleccione la pregunta completa para continuar."));
    // Pure ASCII, compact.
    NuevoTexto(1, 1, QStringLiteral("año"));
    // The page already has the text "hola", so the new one is number 2.
    const QString sTexto = DocumentoCopia(3, DameTexto(1, 1, 2), 1);
    // The letter has to be written as an escape, since the document is pure ASCII. That is also
    // why the pastes below may read documents with fromLatin1.
    EXPECT_FALSE(sTexto.contains(u'ñ'));
    EXPECT_FALSE(sTexto.contains(QLatin1String(": ")));
}

TEST(Portapapeles, PaginaConSusListasDePreguntas)
{
    TDiseno t;
    PaginaEjemplo();
    NuevaPregunta(1, QStringLiteral("P2"));
    // Both questions name the list L, and the list itself is then created from the order numbers
    // of the first and last of them.
    for (int i = 1; i <= 2; ++i) {
        DamePregunta(1, i)->nListPreg = 0;
        DamePregunta(1, i)->sNomListPreg = QStringLiteral("L");
    }
    NuevaListPreg(QStringLiteral("L"), OrdenPregunta(DamePregunta(1, 1)), OrdenPregunta(DamePregunta(1, 2)));
    const QString sDoc = DocumentoCopia(1, nullptr, 1);
    const json::object doc = Doc(sDoc);
    // The lists are written at the root, beside copiado.
    EXPECT_TRUE(doc.contains("listpreg"));
    EXPECT_FALSE(doc.at("copiado").as_object().contains("listpreg"));
    // Counted before pasting, so the checks below speak of lists added: one by this paste and one
    // by the next.
    const int nListas = NumListPreg();
    const TResultadoPegado r = PegaDocumento(sDoc, 1, 0, QString());
    EXPECT_TRUE(r.fPegado);
    EXPECT_TRUE(r.fComprobado);
    // ASSERT, because the next check asks for the questions of page 2 and makes sense only if the
    // paste created it.
    ASSERT_EQ(NumPaginas(), 2);
    EXPECT_EQ(NumPreguntas(2), 2);
    EXPECT_EQ(NumListPreg(), nListas + 1);
    // Read under copiado as well.
    json::object otro = doc;
    // Copied to its new place before the root entry is erased; afterwards the lists are found
    // under copiado alone, and the paste has to read them from there.
    otro["copiado"].as_object()["listpreg"] = otro["listpreg"];
    otro.erase("listpreg");
    PegaDocumento(QString::fromLatin1(JsonATextoAscii(otro)), 1, 0, QString());
    EXPECT_EQ(NumPaginas(), 3);
    EXPECT_EQ(NumListPreg(), nListas + 2);
}

TEST(Portapapeles, PegarRenombraYSigueLaListaDeAbiertas)
{
    TDiseno t;
    PaginaEjemplo();
    NuevaPregunta(1, QStringLiteral("P2"));
    const int nAntes = NumVariables();
    // Copied from A_1, an open field, so the document holds the whole group. This is why three
    // variables are added below and not one.
    const QString sDoc = DocumentoCopia(6, DameVariable(BuscaVariable(QStringLiteral("A_1"))), 1);
    // Building the example may have marked the study as modified; cleared so that the mark seen
    // later comes from the paste.
    DameEstudio()->fModificado = false;
    const TResultadoPegado r = PegaDocumento(sDoc, 1, 2, QString());
    EXPECT_TRUE(r.fPegado && r.fCampos && !r.fComprobado && !r.fRechazado);
    EXPECT_TRUE(DameEstudio()->fModificado);
    ASSERT_EQ(NumVariables(), nAntes + 3);
    TPregunta* q = DamePregunta(1, 2);
    // P2 had no fields, so its list holds exactly the pasted group: the semi-open field at 0 and
    // its open fields at 1 and 2.
    ASSERT_EQ(q->ListVar.Count(), 3);
    const TVariableQue* semi = q->ListVar[0];
    EXPECT_NE(semi->sNomVar, QStringLiteral("A"));
    // The names A, A_1 and A_2 are taken, so all three change. The list in the semi-open field has
    // to be rewritten with the new names, and each open field has to name the new semi-open one;
    // otherwise the copy would still point to the originals.
    EXPECT_EQ(semi->sVarAbiertas, q->ListVar[1]->sNomVar + u';' + q->ListVar[2]->sNomVar);
    for (int i = 1; i < 3; ++i) {
        EXPECT_NE(q->ListVar[i]->sNomVar, QStringLiteral("A_%1").arg(i));
        EXPECT_EQ(q->ListVar[i]->sVarSemiabierta, semi->sNomVar);
    }
    // The originals keep theirs.
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("A")))->sVarAbiertas, QStringLiteral("A_1;A_2"));
    // The selection is the field's name behind four spaces, the text of an entry to be chosen
    // after the paste.
    EXPECT_EQ(r.sSeleccion, QStringLiteral("    ") + semi->sNomVar);
    // The styles came along and the temporary list is empty again.
    EXPECT_TRUE(r.fEstilos);
    EXPECT_TRUE(DameEstudio()->ListEstilosTemp.IsEmpty());
}

TEST(Portapapeles, RechazosDelPegado)
{
    TDiseno t;
    PaginaEjemplo();
    NuevaPregunta(1, QStringLiteral("TABLA"));
    // A question with Bloque 1 is a table here, and it refuses loose texts, images and fields.
    DamePregunta(1, 2)->Bloque = 1;
    const QString sTexto = DocumentoCopia(3, DameTexto(1, 1, 1), 1);
    const QString sImagen = DocumentoCopia(5, DameImagen(1, 1, 1), 1);
    const QString sCampo = DocumentoCopia(6, DameVariable(BuscaVariable(QStringLiteral("B"))), 1);
    // The first three cases paste onto the table, question 2. The fourth gives no current question
    // on a page that has two. The last one needs a study without a header, so it must run before
    // the header is created below.
    const struct {
        QString sDoc;
        int nPag, nPreAct;
        const char* sTexto;
        const char* sCaption;
    } casos[] = {
        {sTexto, 1, 2, "No es posible pegar un texto en este tipo de pregunta.", "Pegar"},
        {sImagen, 1, 2, "No es posible pegar una imagen en este tipo de pregunta.", "Pegar"},
        {sCampo, 1, 2, "No es posible pegar una variable en este tipo de pregunta.", "Pegar"},
        {sCampo, 1, 0, "Seleccione la pregunta sobre la que insertar", "Pegar"},
        {sImagen, -1, 0, "No existe pregunta sobre la que pegar", "Diseño"},
    };
    for (const auto& c : casos) {
        t.ent.men.mensajes.clear();
        // Counted anew for each case: a refused document must not leave a component behind.
        const int nComp = NumComponentesTotal();
        // The caller's caption, "Diseño", shows up only in the last case; the other refusals use
        // "Pegar" whatever is passed in.
        const TResultadoPegado r = PegaDocumento(c.sDoc, c.nPag, c.nPreAct, QStringLiteral("Diseño"));
        EXPECT_TRUE(r.fRechazado) << c.sTexto;
        EXPECT_FALSE(r.fPegado) << c.sTexto;
        EXPECT_EQ(NumComponentesTotal(), nComp) << c.sTexto;
        ASSERT_EQ(t.ent.men.mensajes.size(), 1) << c.sTexto;
        EXPECT_EQ(t.ent.men.mensajes[0].sTexto, QString::fromUtf8(c.sTexto));
        EXPECT_EQ(t.ent.men.mensajes[0].sCaption, QString::fromUtf8(c.sCaption));
    }
    // A text on the header goes to the header's question.
    NuevoEncabezadoPie(-1, QStringLiteral("Encabezado"), 25);
    // Pasting on page -1 works now that the header exists, even with 0 as current question, and
    // the result gives -1 as the question pasted on.
    const TResultadoPegado r = PegaDocumento(sTexto, -1, 0, QString());
    EXPECT_TRUE(r.fPegado);
    EXPECT_EQ(r.nPreAct, -1);
    EXPECT_EQ(DameEncabezadoPie(-1)->ListText.Count(), 1);
    // A question read before a refused text stays pasted, and the study is marked.
    json::object doc = Doc(DocumentoCopia(2, DamePregunta(1, 1), 1));
    // Builds a document with two contents, a whole question and a loose text. Pasted with the
    // table as current question, the question goes in first (2 become 3) and the text is then
    // refused, so both flags are set.
    doc["copiado"].as_object()["texto"] = Doc(sTexto).at("copiado").at("texto");
    // Cleared again, as the paste onto the header has already changed the study.
    DameEstudio()->fModificado = false;
    t.ent.men.mensajes.clear();
    const TResultadoPegado r2 = PegaDocumento(QString::fromLatin1(JsonATextoAscii(doc)), 1, 2, QString());
    EXPECT_TRUE(r2.fRechazado && r2.fPegado);
    EXPECT_EQ(NumPreguntas(1), 3);
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_EQ(t.ent.men.mensajes.size(), 1);
}

TEST(Portapapeles, TresCamposEnTresPasosSinComprobar)
{
    TDiseno t;
    PaginaEjemplo();
    QList<const TVariableQue*> campos;
    // Deliberately out of order and without A: in a list of variables each field travels alone, so
    // the open ones do not bring their semi-open field and the group does not grow.
    for (const char* s : {"A_1", "B", "A_2"}) campos << DameVariable(BuscaVariable(QString::fromLatin1(s)));
    // The second argument decides whether the styles are written beside the variables.
    const QString sDoc = DocumentoVariables(campos, true);
    EXPECT_EQ(Claves(Doc(sDoc).at("copiado").as_object()), QStringList({"variables", "estilos"}));
    EXPECT_EQ(Claves(Doc(DocumentoVariables(campos, false)).at("copiado").as_object()), QStringList({"variables"}));
    TProgresoGrabado prog;
    // The indicator is set for the whole program and points to a local object, so it is taken away
    // right after the paste.
    EstablecerIndicadorProgreso(&prog);
    const int nAntes = DamePregunta(1, 1)->ListVar.Count();
    // No current question is given, yet the fields land in question 1, the only one on the page.
    // With two questions on the page a field is refused instead, as in the refusals test.
    const TResultadoPegado r = PegaDocumento(sDoc, 1, 0, QString());
    EstablecerIndicadorProgreso(nullptr);
    EXPECT_EQ(prog.sTitulo, QStringLiteral("Pegando variables"));
    // One step per field: three announced and three taken.
    EXPECT_EQ(prog.nMax, 3);
    EXPECT_EQ(prog.nPasos, 3);
    EXPECT_FALSE(r.fComprobado);
    EXPECT_EQ(DamePregunta(1, 1)->ListVar.Count(), nAntes + 3);
}

TEST(Portapapeles, IdaYVueltaPorTipo)
{
    TDiseno t;
    PaginaEjemplo();
    NuevoSonido(1, 1, QString());
    NuevoVideo(1, 1, QString());
    DameSonido(1, 1, 1)->sFichero = QStringLiteral("s.mp3");
    DameVideo(1, 1, 1)->sFichero = QStringLiteral("v.mp4");
    // An unusual position, so that the check "33hola" proves that position and text both survived
    // the trip.
    DameTexto(1, 1, 1)->PosX = 33;
    NuevaPregunta(1, QStringLiteral("P2"));
    TPregunta* q2 = DamePregunta(1, 2);
    const struct {
        int nTipo;
        const void* elem;
        // Both functions read q2 when they are called, not when the table is built, so the same
        // cuenta serves before and after the paste and valor sees the component just added.
        std::function<int()> cuenta;
        std::function<QString()> valor;   // of the last pasted
    } casos[] = {
        {3, DameTexto(1, 1, 1), [&] { return q2->ListText.Count(); },
         [&]() -> QString { return QString::number(q2->ListText.Last()->PosX) + q2->ListText.Last()->RetornaTexto(1); }},
        {5, DameImagen(1, 1, 1), [&] { return q2->ListImg.Count(); }, [&] { return q2->ListImg.Last()->sFichero; }},
        {7, DameSonido(1, 1, 1), [&] { return q2->ListSon.Count(); }, [&] { return q2->ListSon.Last()->sFichero; }},
        {8, DameVideo(1, 1, 1), [&] { return q2->ListVideo.Count(); }, [&] { return q2->ListVideo.Last()->sFichero; }},
        {6, DameVariable(BuscaVariable(QStringLiteral("B"))), [&] { return q2->ListVar.Count(); },
         [&] { return QString::number(int(q2->ListVar.Last()->Tipo)); }},
    };
    // In the same order as casos, since k simply advances with the loop; a case inserted in one
    // has to be inserted in the other. For the field the type is compared and not the name, as a
    // paste renames a field whose name is taken.
    const QStringList esperados = {QStringLiteral("33hola"), QStringLiteral("foto.png"), QStringLiteral("s.mp3"),
                                   QStringLiteral("v.mp4"), QString::number(int(tvCatNom))};
    int k = 0;
    for (const auto& c : casos) {
        // Taken before the paste, which goes to question 2 of the same page, so one more is
        // expected afterwards.
        const int n = c.cuenta();
        const TResultadoPegado r = PegaDocumento(DocumentoCopia(c.nTipo, c.elem, 1), 1, 2, QString());
        EXPECT_TRUE(r.fPegado) << c.nTipo;
        EXPECT_EQ(c.cuenta(), n + 1) << c.nTipo;
        EXPECT_EQ(c.valor(), esperados[k++]) << c.nTipo;
        EXPECT_FALSE(r.sSeleccion.isEmpty()) << c.nTipo;
    }
    // A question comes with its components in their order.
    const int nPreg = NumPreguntas(1);
    PegaDocumento(DocumentoCopia(2, DamePregunta(1, 1), 1), 1, 0, QString());
    // The copy is looked up as question nPreg + 1, the last on the page, so the count has to be
    // right before it is fetched.
    ASSERT_EQ(NumPreguntas(1), nPreg + 1);
    const TPregunta* nueva = DamePregunta(1, nPreg + 1);
    const TPregunta* orig = DamePregunta(1, 1);
    // The loop below indexes both lists with one counter, so equal lengths are required first.
    ASSERT_EQ(nueva->ListCompo.Count(), orig->ListCompo.Count());
    for (int i = 0; i < orig->ListCompo.Count(); ++i) EXPECT_EQ(nueva->ListCompo[i]->Tipo, orig->ListCompo[i]->Tipo);
}

TEST(Portapapeles, DocumentosDeFueraNoPeganNadaDanino)
{
    TDiseno t;
    PaginaEjemplo();
    const int nComp = NumComponentesTotal(), nVars = NumVariables(), nPags = NumPaginas();
    // From no document at all to valid JSON with wrong types: a root that is no object, copiado as
    // a number, and then known keys holding numbers, strings, null or arrays where something else
    // is expected. Each must be passed over without pasting or marking the study as modified.
    for (const char* s : {"", "no es json", "[1,2]", R"({"otro":1})", R"({"copiado":5})",
                          R"({"copiado":{"texto":5,"imagen":[],"variable":"x","variables":[1,"x",null]}})",
                          R"({"copiado":{"pagina":[],"paginas":[3,{"pregs":7}],"pregunta":{"vars":5}}})",
                          R"({"copiado":{"semiabierta":{"variable":3,"varsemis":4}}})"}) {
        t.ent.men.mensajes.clear();
        DameEstudio()->fModificado = false;
        const TResultadoPegado r = PegaDocumento(QString::fromLatin1(s), 1, 1, QString());
        EXPECT_FALSE(r.fPegado) << s;
        EXPECT_FALSE(DameEstudio()->fModificado) << s;
    }
    // Compared after the whole loop, so a component, variable or page left behind by any of the
    // documents would show here.
    EXPECT_EQ(NumComponentesTotal(), nComp);
    EXPECT_EQ(NumVariables(), nVars);
    EXPECT_EQ(NumPaginas(), nPags);
    // -1 means that the text is no clipboard document. A document with nothing but styles gives 0,
    // as the last test shows.
    EXPECT_EQ(ContenidoDocumento(QStringLiteral("nada")), -1);
    // A media file name with a folder in it is not kept.
    json::object doc = Doc(DocumentoCopia(5, DameImagen(1, 1, 1), 1));
    doc["copiado"].as_object()["imagen"].as_object()["fichero"] = "../../fuera.png";
    json::object& img = doc["copiado"].as_object()["imagen"].as_object();
    // Replaces the name wherever the image holds it, so the test does not depend on the key under
    // which the file is written. The reference is taken after the line above may have added a key,
    // and from here on only values change.
    for (auto& kv : img)
        if (kv.value().is_string() && kv.value().as_string() == "foto.png") kv.value() = "../../fuera.png";
    t.ent.men.mensajes.clear();
    const TResultadoPegado r = PegaDocumento(QString::fromLatin1(JsonATextoAscii(doc)), 1, 1, QString());
    EXPECT_TRUE(r.fPegado);
    // The image itself is pasted, but with an empty file name, and a single message quotes the
    // name that was dropped.
    EXPECT_TRUE(DamePregunta(1, 1)->ListImg.Last()->sFichero.isEmpty());
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.contains(QLatin1String("../../fuera.png")));
}

// "Copiar" on an item table's entry: only its styles travel, and the user is
// told why and where its rows and codes are copied.
TEST(Portapapeles, CopiarUnaTablaDeItemsDiceComoHacerlo)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("TABLA"));
    DamePregunta(1, 1)->Bloque = 1;
    // Both fields have the same nCuadro, so they belong to one item table.
    for (const char* s : {"T_1", "T_2"}) Campo(1, 1, s)->nCuadro = 1;
    t.p->MostrarPag(1);
    // Looks for the table's entry by its type, 9. ilTipo runs parallel to the combo, so the
    // position found is the index to select; -1 means that the page listed no table.
    int nTabla = -1;
    for (int i = 0; i < t.p->ilTipo.Count(); ++i)
        if (t.p->ilTipo[i] == 9) nTabla = i;
    ASSERT_GE(nTabla, 0);
    t.p->CombListContr->setCurrentIndex(nTabla);
    t.ent.men.mensajes.clear();
    // Goes through the designer's own command and the system clipboard, not through DocumentoCopia
    // directly, so the message and the copied document are both those the user gets.
    t.d->Copiar();
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_TRUE(t.ent.men.mensajes[0].sTexto.startsWith(QStringLiteral("No se puede copiar una tabla de items.\r")));
    // 0 and not -1: the clipboard does hold a document of ours, but one with nothing to paste
    // besides styles.
    EXPECT_EQ(ContenidoDocumento(QGuiApplication::clipboard()->text()), 0);
}
