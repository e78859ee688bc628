// The study tree: nodes, labels, icons and write-backs; drag acceptance,
// drops and their questions; double clicks; popup enabling; renumbering.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/ArbolEstudio.h"
#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/TablasAux.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Preguntas.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPropsWidget.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {
// Shared set-up for most tests below. Member order matters: princ is initialised from ent, so ent
// has to be declared, and so built, first. The helpers are static because they work on the one
// open study through free functions, not on this object.
struct TArbol {
    TEntornoApp ent;
    TRespuestas r;
    TFormPrinc* princ = ent.CrearPrinc();

    TArbol()
    {
        // The study has to be open before a test adds pages, as every helper writes into the
        // current study.
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
    }
    // Pages are appended and counted from 1, so the new total is also the number of the page just
    // added. Pregunta does the same with the question count of page p.
    static int Pagina(const QString& s)
    {
        AnyadePagina(s);
        return NumPaginas();
    }
    static int Pregunta(int p, const QString& s)
    {
        NuevaPregunta(p, s);
        return NumPreguntas(p);
    }
    // Registers the field first, then hangs it on the question by its registry index, which counts
    // from 0, unlike pages and questions. Callers keep the returned pointer while they add more
    // fields, as r does in the last test, so records must not move when the registry grows.
    static TVariableQue* Campo(int p, int q, const QString& s, TTipoVar t = tvCatNom)
    {
        const int n = NuevaVariable(s, t, true);
        AnyadeVariablePreg(p, q, n);
        return DameVariable(n);
    }
    // Returns the first node with exactly this text, or null. The pointer goes into the caller's
    // vector, so it dies with that vector or when it is reassigned; never pass a temporary list.
    static const TNodoArbol* Nodo(const std::vector<TNodoArbol>& l, const QString& s)
    {
        for (const TNodoArbol& n : l)
            if (n.sTexto == s) return &n;
        return nullptr;
    }
    // Builds the node list afresh on each call, so the positions match the study as it is now. The
    // info is returned by value because the list is local.
    static TInfoNodo Info(const QString& s)
    {
        const std::vector<TNodoArbol> l = NodosArbol();
        const TNodoArbol* n = Nodo(l, s);
        // EXPECT rather than ASSERT, since ASSERT can only be used in functions returning void. A
        // missing node is reported and the caller goes on with a default info.
        EXPECT_NE(n, nullptr) << s.toStdString();
        return n ? n->info : TInfoNodo{};
    }
    // Field names in component order. Texts and other components are skipped, so the result shows
    // the order of the fields among themselves, not their index in ListCompo.
    static QStringList Nombres(int p, int q)
    {
        QStringList l;
        TPregunta* x = DamePregunta(p, q);
        for (int i = 0; i < x->ListCompo.Count(); ++i)
            if (x->ListCompo[i]->Tipo == TcVariable) l.append(DameVariablePreg(p, q, x->ListCompo[i]->nIndice)->sNomVar);
        return l;
    }
};
}   // namespace

TEST(Arbol, EstudioDeUnaPaginaVaciaYRaicesDeListas)
{
    TArbol a;
    TArbol::Pagina(QStringLiteral("Pantalla 1"));
    std::vector<TNodoArbol> l = NodosArbol();
    // The two table roots are there even with no tables, so a study with a single empty page gives
    // three nodes.
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].sTexto, QStringLiteral("Pantalla 1"));
    EXPECT_EQ(l[0].nIcono, 14);
    EXPECT_EQ(l[1].sTexto, QStringLiteral("Tablas"));
    EXPECT_EQ(l[1].info.nTipo, 13);
    EXPECT_EQ(l[2].sTexto, QString::fromUtf8("Jerarquía"));
    EXPECT_EQ(l[2].info.nTipo, 15);
    EXPECT_EQ(l[2].nNivel, 0);

    TArbol::Pregunta(1, QStringLiteral("P1"));
    NuevaListPreg(QStringLiteral("L1"), 0, 0);
    DameEstudio()->ListTablasXML.Add(std::make_unique<TTablaXML>());
    DameEstudio()->ListTablasXML[0]->sNombre = QStringLiteral("TAUX");
    // The assignment replaces all nodes, so the pointers below are taken only after it.
    l = NodosArbol();
    const TNodoArbol* raiz = TArbol::Nodo(l, QStringLiteral("Lista de preguntas"));
    ASSERT_NE(raiz, nullptr);
    EXPECT_EQ(raiz->info.nTipo, -1);
    EXPECT_EQ(raiz->nIcono, 21);
    const TNodoArbol* lista = TArbol::Nodo(l, QStringLiteral("L1"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->info.nTipo, 10);
    EXPECT_EQ(lista->info.nPag, 1);
    // The question list root shows up once there is a list, while the root for group lists stays
    // out as long as it would be empty.
    EXPECT_EQ(TArbol::Nodo(l, QStringLiteral("Listas de grupos")), nullptr);
    const TNodoArbol* tabla = TArbol::Nodo(l, QStringLiteral("TAUX"));
    ASSERT_NE(tabla, nullptr);
    EXPECT_EQ(tabla->info.nTipo, 12);
    // For a table nPag cannot be a page, as the table belongs to the study: 1 goes with the first
    // entry of ListTablasXML.
    EXPECT_EQ(tabla->info.nPag, 1);
    EXPECT_EQ(tabla->nNivel, 1);
}

// Uses the bare environment instead of TArbol, whose constructor would open a study and replace
// the untitled one this test is about.
TEST(Arbol, SinEstudioAbiertoElArbolEstaVacio)
{
    TEntornoApp ent;
    TFormPrinc* princ = ent.CrearPrinc();
    ASSERT_EQ(DameEstudio()->sNomEst, QStringLiteral("Sin título"));
    // As the main window leaves it at start-up, and rebuilt.
    EXPECT_EQ(princ->ArbolVis->topLevelItemCount(), 0);
    princ->CrearArbol(true, true);
    EXPECT_EQ(princ->ArbolVis->topLevelItemCount(), 0);
    // Once the placeholder is worked on, or a study is given a code, its nodes show.
    DameEstudio()->fModificado = true;
    princ->CrearArbol(true, true);
    EXPECT_EQ(princ->ArbolVis->topLevelItemCount(), 3);
    // The flag is cleared again so that the code alone has to make the nodes appear. Either
    // condition is enough: the three nodes are the page and the two table roots.
    DameEstudio()->fModificado = false;
    DameEstudio()->sCodigo = QStringLiteral("ABCD");
    princ->CrearArbol(true, true);
    ASSERT_EQ(princ->ArbolVis->topLevelItemCount(), 3);
    EXPECT_EQ(princ->ArbolVis->topLevelItem(0)->text(0), QStringLiteral("Pantalla 1"));
}

// Builds one field for each kind of node, then checks the list by text, since several texts carry
// a prefix that depends on the field: RV with Metodo 5 becomes "Regla RV", SU with 9 "Supermercado
// SU".
TEST(Arbol, NodosEtiquetasIconosYEscrituras)
{
    TArbol a;
    const int p1 = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p1, QStringLiteral("P1"));
    TArbol::Campo(p1, q1, QStringLiteral("A"));
    TArbol::Campo(p1, q1, QStringLiteral("OCU"), tvAlf)->fOculta = true;
    TVariableQue* rOculta = TArbol::Campo(p1, q1, QStringLiteral("RO"), tvAlf);
    rOculta->Metodo = 5;
    // Hidden and a rule at once: this one must vanish from the tree, while the plain hidden field
    // OCU keeps a node with icon 11.
    rOculta->fOculta = true;
    TArbol::Campo(p1, q1, QStringLiteral("RV"), tvAlf)->Metodo = 5;
    TArbol::Campo(p1, q1, QStringLiteral("SU"), tvAlf)->Metodo = 9;
    TArbol::Campo(p1, q1, QStringLiteral("CA"), tvAlf)->Metodo = 8;
    TArbol::Campo(p1, q1, QStringLiteral("H5"), tvAlf)->Metodo = 17;
    // Three rows of the same table give a single node, named without the row suffix: T1_1 yields
    // "Tabla T1", and T1_2 and T1_3 yield nothing.
    for (const char* s : {"T1_1", "T1_2", "T1_3"}) TArbol::Campo(p1, q1, QLatin1String(s), tvNumMet)->nCuadro = 1;
    TArbol::Campo(p1, q1, QStringLiteral("ENT"))->sEntidad = QStringLiteral("E");
    TArbol::Campo(p1, q1, QStringLiteral("CAR"))->nCarrusel = QStringLiteral("X");
    NuevoTexto(p1, q1, QStringLiteral("Hola"));
    const int p2 = TArbol::Pagina(QStringLiteral("Macro"));
    DamePagina(p2)->fMacro = true;
    const int qs = TArbol::Pregunta(p2, QStringLiteral("SEL"));
    DamePregunta(p2, qs)->Bloque = 2;
    TArbol::Campo(p2, qs, QStringLiteral("SIND_DUMMY"));
    const int qe = TArbol::Pregunta(p2, QStringLiteral("MOD"));
    DamePregunta(p2, qe)->Bloque = 4;
    TArbol::Campo(p2, qe, QStringLiteral("M1"))->sEntidad = QStringLiteral("E");
    const int p3 = TArbol::Pagina(QStringLiteral("Ejecutada"));
    // 2 is the number of the macro page added just before. The page gets icon 29, against 28 for
    // the macro page and 14 for a plain one.
    DamePagina(p3)->nEjeMacro = 2;

    const std::vector<TNodoArbol> l = NodosArbol();
    // Taken from the same state of the study as the node list, so that nOrd can be used as an
    // index into it further down.
    const std::vector<TEntradaPagina> e1 = EntradasPagina(p1);
    struct {
        const char* sTexto;
        int nTipo, nIcono, nNivel;
    } casos[] = {
        {"Pantalla 1", 1, 14, 0}, {"P1", 2, 15, 1},           {"A", 6, 0, 2},           {"OCU", 6, 11, 2},
        {"Regla RV", 6, 25, 2},   {"Supermercado SU", 6, 26, 2}, {"Regla caras CA", 6, 27, 2}, {"H5", 6, 34, 2},
        {"Tabla T1", 9, 2, 2},    {"Macro", 1, 28, 0},        {"Selector del individuo", 6, 30, 2},
        {"Entidad", 16, 35, 2},   {"Ejecutada", 1, 29, 0},      {"Hola", 3, 16, 2},
    };
    for (const auto& c : casos) {
        const TNodoArbol* n = TArbol::Nodo(l, QString::fromUtf8(c.sTexto));
        ASSERT_NE(n, nullptr) << c.sTexto;
        EXPECT_EQ(n->info.nTipo, c.nTipo) << c.sTexto;
        EXPECT_EQ(n->nIcono, c.nIcono) << c.sTexto;
        EXPECT_EQ(n->nNivel, c.nNivel) << c.sTexto;
    }
    // Hidden widgets, other table rows, entity and carousel fields give no node.
    for (const char* s : {"RO", "Regla RO", "T1_2", "Tabla T1_2", "ENT", "CAR", "SIND_DUMMY", "M1"})
        EXPECT_EQ(TArbol::Nodo(l, QLatin1String(s)), nullptr) << s;
    // nOrd is the entry of the same object in the page's component list.
    for (const char* s : {"P1", "A", "OCU", "Regla RV", "Tabla T1", "Hola"}) {
        const TNodoArbol* n = TArbol::Nodo(l, QLatin1String(s));
        ASSERT_NE(n, nullptr) << s;
        // A negative nOrd becomes a huge value through the cast and fails here, before it can
        // index the vector.
        ASSERT_LT(size_t(n->info.nOrd), e1.size()) << s;
        // Only the end of the text is compared because entries may be indented; the click test
        // expects "    B" for field B.
        EXPECT_TRUE(e1[size_t(n->info.nOrd)].sTexto.endsWith(QLatin1String(s))) << s;
    }
    // Write-backs: node index in nEle, running question numbers.
    const TNodoArbol* na = TArbol::Nodo(l, QStringLiteral("A"));
    // Subtracting the start of the vector gives the node's index. Building the list therefore also
    // writes to the study: each checked field and text remembers its place in the tree.
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("A")))->nEle, int(na - l.data()));
    EXPECT_EQ(na->info.nEle, 0);
    const TNodoArbol* nt = TArbol::Nodo(l, QStringLiteral("Hola"));
    EXPECT_EQ(DameTexto(p1, q1, 1)->nEle, int(nt - l.data()));
    EXPECT_EQ(DamePregunta(p1, q1)->nPregunta, 1);
    // Numbering runs on across pages: P1 is 1, SEL on the macro page is 2, so MOD is 3, although
    // it is the second question of its page.
    EXPECT_EQ(DamePregunta(p2, qe)->nPregunta, 3);
    EXPECT_EQ(TArbol::Nodo(l, QStringLiteral("Entidad"))->info.nEle, 1);
}

// Each row gives the dragged node, the target, the direction flag and the verdict. SinDecision is
// a third outcome, distinct from a refusal, so the rows must tell the two apart.
TEST(Arbol, AceptacionDelArrastre)
{
    TArbol a;
    const int p1 = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p1, QStringLiteral("Q1"));
    TArbol::Campo(p1, q1, QStringLiteral("A"));
    TArbol::Campo(p1, q1, QStringLiteral("B"));
    TArbol::Campo(p1, q1, QStringLiteral("SIND_X"));
    TVariableQue* dd = TArbol::Campo(p1, q1, QStringLiteral("DD"));
    dd->nHTML5 = std::make_unique<TPropsHTML5>();
    dd->nHTML5->sTipo = QStringLiteral("dragdrop");
    // SEMI and its two open fields form a group that a drop must not split. A is refused on SEMI
    // and SEMI_O1, which have group members behind them, and accepted on SEMI_O2, the last one.
    TArbol::Campo(p1, q1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O1;SEMI_O2");
    TArbol::Campo(p1, q1, QStringLiteral("SEMI_O1"))->sVarSemiabierta = QStringLiteral("SEMI");
    TArbol::Campo(p1, q1, QStringLiteral("SEMI_O2"))->sVarSemiabierta = QStringLiteral("SEMI");
    // An identifier field may move within its own question, as onto A or SEMI_O2, but not to a
    // field of another one, such as F.
    TArbol::Campo(p1, q1, QStringLiteral("IDEND"))->fVarID = true;
    TArbol::Campo(p1, q1, QStringLiteral("C"));
    const int p2 = TArbol::Pagina(QStringLiteral("Pantalla 2"));
    const int q2 = TArbol::Pregunta(p2, QStringLiteral("Q2"));
    // With Bloque 3 the question takes no foreign field, neither on its own node nor on its field
    // E.
    DamePregunta(p2, q2)->Bloque = 3;
    TArbol::Campo(p2, q2, QStringLiteral("E"));
    const int q3 = TArbol::Pregunta(p2, QStringLiteral("Q3"));
    TArbol::Campo(p2, q3, QStringLiteral("F"));
    TArbol::Campo(p2, q3, QStringLiteral("H"));
    // The position among F, H, ID1 and Z matters: A is refused on H, just ahead of the identifier,
    // but gets no verdict on Z, which comes after it and closes the question.
    TArbol::Campo(p2, q3, QStringLiteral("ID1"))->fVarID = true;
    TArbol::Campo(p2, q3, QStringLiteral("Z"));

    using D = TDecisionArrastre;
    struct {
        const char *sD, *sT;
        bool fDesde;
        D r;
    } casos[] = {
        {"A", "Tablas", true, D::Rechazado},        {"Tablas", "A", true, D::Rechazado},
        {"SIND_X", "F", true, D::Rechazado},        {"DD", "F", true, D::Rechazado},
        {"IDEND", "A", true, D::Aceptado},          {"IDEND", "F", true, D::Rechazado},
        {"IDEND", "SEMI_O2", true, D::Aceptado},    {"ID1", "F", true, D::Rechazado},
        {"A", "Z", true, D::SinDecision},           {"A", "B", true, D::Aceptado},
        {"A", "H", true, D::Rechazado},             {"A", "IDEND", true, D::Rechazado},
        {"A", "SEMI", true, D::Rechazado},          {"A", "SEMI_O1", true, D::Rechazado},
        {"A", "SEMI_O2", true, D::Aceptado},        {"A", "E", true, D::Rechazado},
        {"A", "Q2", true, D::Rechazado},            {"A", "Q1", true, D::Aceptado},
        {"Pantalla 1", "Q3", true, D::Aceptado},    {"Q1", "Pantalla 2", true, D::Rechazado},
        {"Q1", "Q3", false, D::Rechazado},
    };
    for (const auto& c : casos) {
        const TInfoNodo d = TArbol::Info(QLatin1String(c.sD)), t = TArbol::Info(QLatin1String(c.sT));
        EXPECT_EQ(int(AceptaArrastreArbol(&d, &t, c.fDesde)), int(c.r)) << c.sD << " -> " << c.sT;
    }
    const TInfoNodo t = TArbol::Info(QStringLiteral("A"));
    // With either end missing there is nothing to judge, so the answer is SinDecision and not a
    // refusal.
    EXPECT_EQ(int(AceptaArrastreArbol(nullptr, &t, true)), int(D::SinDecision));
    EXPECT_EQ(int(AceptaArrastreArbol(&t, nullptr, true)), int(D::SinDecision));
}

// The rows build on each other, so their order counts. The fourth leaves Q2 alone on page 1 and Q1
// at the head of page 2; the fifth then puts Q2 behind Q3, which empties page 1 and gives
// Q1,Q3,Q2,Q4.
TEST(Arbol, SoltarPreguntaTextoYCampoConSusPreguntas)
{
    TArbol a;
    const int p1 = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int p2 = TArbol::Pagina(QStringLiteral("Pantalla 2"));
    TArbol::Pregunta(p1, QStringLiteral("Q1"));
    TArbol::Pregunta(p1, QStringLiteral("Q2"));
    TArbol::Pregunta(p2, QStringLiteral("Q3"));
    TArbol::Pregunta(p2, QStringLiteral("Q4"));
    auto pregs = [](int p) {
        QStringList l;
        for (int i = 1; i <= NumPreguntas(p); ++i) l.append(DamePregunta(p, i)->sNombre);
        return l.join(QLatin1Char(','));
    };
    struct {
        const char *sD, *sT;
        int nRespuesta;
        const char* sPregunta;   // empty: nothing asked
        const char *sPag1, *sPag2;
    } casos[] = {
        {"Pantalla 1", "Pantalla 1", nResSi, "", "Q1,Q2", "Q3,Q4"},
        {"Q1", "Q1", nResSi, "", "Q1,Q2", "Q3,Q4"},
        {"Q1", "Pantalla 2", nResNo, "¿Desea mover la pregunta seleccionada a la pantalla Pantalla 2?", "Q1,Q2",
         "Q3,Q4"},
        {"Q1", "Pantalla 2", nResSi, "¿Desea mover la pregunta seleccionada a la pantalla Pantalla 2?", "Q2",
         "Q1,Q3,Q4"},
        {"Q2", "Q3", nResSi, "¿Desea mover la pregunta seleccionada detrás de la pregunta Q3?", "", "Q1,Q3,Q2,Q4"},
    };
    for (const auto& c : casos) {
        a.r.men.clear();
        // Assigning the queue, instead of adding to it, drops the answer left over from a row that
        // asked nothing, such as a node dropped on itself.
        a.r.cola = {c.nRespuesta};
        // The infos are looked up again for every row, because an earlier move changes page and
        // question positions.
        SoltarEnArbol(TArbol::Info(QLatin1String(c.sD)), TArbol::Info(QLatin1String(c.sT)));
        const QString sPreg = QString::fromUtf8(c.sPregunta);
        if (sPreg.isEmpty()) {
            EXPECT_EQ(a.r.Preguntas(), 0) << c.sD << " -> " << c.sT;
        } else {
            ASSERT_EQ(a.r.men.size(), 1) << c.sD << " -> " << c.sT;
            EXPECT_EQ(a.r.men[0].sTexto, sPreg);
            EXPECT_EQ(a.r.men[0].sCaption, QStringLiteral("Mover pregunta"));
        }
        EXPECT_EQ(pregs(1), QLatin1String(c.sPag1)) << c.sD << " -> " << c.sT;
        EXPECT_EQ(pregs(2), QLatin1String(c.sPag2)) << c.sD << " -> " << c.sT;
    }
    // A text goes first on a question node, behind the target on a component; nothing is asked.
    TArbol::Campo(2, 1, QStringLiteral("X"));
    // After the moves above, question 2 of page 2 is Q3, so the text really changes question when
    // it is dropped on Q1.
    NuevoTexto(2, 2, QStringLiteral("Texto"));
    a.r.men.clear();
    TResultadoSoltar r = SoltarEnArbol(TArbol::Info(QStringLiteral("Texto")), TArbol::Info(QStringLiteral("Q1")));
    EXPECT_TRUE(r.fMovido);
    EXPECT_TRUE(a.r.men.isEmpty());
    ASSERT_EQ(DamePregunta(2, 1)->ListCompo.Count(), 2);
    // X was in Q1 before the text arrived, so index 0 shows that the text went in ahead of it.
    EXPECT_EQ(DamePregunta(2, 1)->ListCompo[0]->Tipo, Tctexto);
}

TEST(Arbol, SoltarCampoSemiabiertoMueveElGrupo)
{
    TArbol a;
    const int p = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p, QStringLiteral("Q1"));
    const int q2 = TArbol::Pregunta(p, QStringLiteral("Q2"));
    TArbol::Campo(p, q1, QStringLiteral("A"));
    // The order here is deliberately the reverse of the order in which the fields are added.
    // Dragging SEMI_O1 alone takes SEMI along too, and the group lands behind B in the order of
    // this list: SEMI, SEMI_O2, SEMI_O1.
    TArbol::Campo(p, q1, QStringLiteral("SEMI"))->sVarAbiertas = QStringLiteral("SEMI_O2;SEMI_O1");
    TArbol::Campo(p, q1, QStringLiteral("SEMI_O1"))->sVarSemiabierta = QStringLiteral("SEMI");
    TArbol::Campo(p, q1, QStringLiteral("SEMI_O2"))->sVarSemiabierta = QStringLiteral("SEMI");
    TArbol::Campo(p, q2, QStringLiteral("B"));
    TArbol::Campo(p, q2, QStringLiteral("C"));
    SoltarEnArbol(TArbol::Info(QStringLiteral("SEMI_O1")), TArbol::Info(QStringLiteral("B")));
    EXPECT_EQ(TArbol::Nombres(p, q1), QStringList{QStringLiteral("A")});
    EXPECT_EQ(TArbol::Nombres(p, q2).join(QLatin1Char(',')), QStringLiteral("B,SEMI,SEMI_O2,SEMI_O1,C"));
    // On a question node the field goes first.
    SoltarEnArbol(TArbol::Info(QStringLiteral("C")), TArbol::Info(QStringLiteral("Q1")));
    EXPECT_EQ(TArbol::Nombres(p, q1).join(QLatin1Char(',')), QStringLiteral("C,A"));
}

// Tree items count from 0 and pages from 1, so nodo(4) is page 5 and nodo(1) is page 2. Page 5
// then becomes page 3, item 2, and the pages run 1, 2, 5, 3, 4.
TEST(Arbol, MoverPaginaHaciaDelanteSeleccionaLaPaginaMovida)
{
    TArbol a;
    TFormPrinc* princ = a.princ;
    for (int i = 1; i <= 5; ++i) TArbol::Pagina(QStringLiteral("Pantalla %1").arg(i));
    // Pages added straight to the study do not reach the widget until the tree is built.
    princ->CrearArbol(true, true);
    // Looks the item up on each use, so that no pointer is kept across a rebuild of the tree.
    auto nodo = [princ](int i) { return princ->ArbolVis->topLevelItem(i); };
    a.r.cola = {nResNo};
    // The drop handler receives only the target, so the dragged node has to be set beforehand, as
    // a real drag would.
    princ->NodoDrag = nodo(4);
    princ->ArbolVisEndDrag(nodo(1));
    ASSERT_EQ(a.r.men.size(), 1);
    EXPECT_EQ(a.r.men[0].sTexto,
              QString::fromUtf8("¿Desea mover la pantalla seleccionada a continuación de la pantalla Pantalla 2?"));
    EXPECT_EQ(a.r.men[0].sCaption, QStringLiteral("Mover pantalla"));
    EXPECT_EQ(DamePagina(5)->sNombre, QStringLiteral("Pantalla 5"));

    // The only queued answer was the refusal, so this second drop relies on the fixture's reply
    // with an empty queue letting the move go ahead.
    princ->NodoDrag = nodo(4);
    princ->ArbolVisEndDrag(nodo(1));
    EXPECT_EQ(DamePagina(3)->sNombre, QStringLiteral("Pantalla 5"));
    ASSERT_NE(princ->ArbolVis->currentItem(), nullptr);
    EXPECT_EQ(princ->ArbolVis->currentItem()->text(0), QStringLiteral("Pantalla 5"));
    EXPECT_EQ(princ->ArbolVis->topLevelItem(2)->text(0), QStringLiteral("Pantalla 5"));
}

TEST(Arbol, DobleClicSegunElNodo)
{
    TArbol a;
    TFormPrinc* princ = a.princ;
    const int p = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q = TArbol::Pregunta(p, QStringLiteral("Q1"));
    TArbol::Campo(p, q, QStringLiteral("A"));
    TVariableQue* r = TArbol::Campo(p, q, QStringLiteral("R"), tvAlf);
    r->Metodo = 5;
    r->nRegla = std::make_unique<TPropsRegla>();
    // Same Metodo as R but without rule properties. That difference decides the double click: R
    // gives no message, while R2 falls back to the field properties.
    TArbol::Campo(p, q, QStringLiteral("R2"), tvAlf)->Metodo = 5;
    TArbol::Campo(p, q, QStringLiteral("T_1"), tvNumMet)->nCuadro = 1;
    NuevoTexto(p, q, QStringLiteral("Hola"));
    NuevaListPreg(QStringLiteral("L1"), 0, 0);
    const int qs = TArbol::Pregunta(p, QStringLiteral("QS"));
    DamePregunta(p, qs)->Bloque = 2;
    TArbol::Campo(p, qs, QStringLiteral("SIND_DUMMY"));
    princ->CrearArbol(true, true);
    struct {
        const char* sNodo;
        const char* sCaption;   // empty: no message
    } casos[] = {
        {"Pantalla 1", ""},
        {"Q1", ""},
        {"A", "Propiedades del campo"},
        {"Regla R", ""},   // the widget command acts only on HTML5 widgets
        {"Regla R2", "Propiedades del campo"},
        {"Tabla T", "Tablas de ítems"},
        {"Hola", ""},      // the HTML editor opens, no message
        {"L1", "Agrupar preguntas"},
        {"Tablas", "Gestión de tablas auxiliares"},
        {"Selector del individuo", "Selección aleatoria del individuo"},
        {"Jerarquía", "Gestión de tablas jerárquicas"},
    };
    // The caption of the first message tells which command was reached. An empty caption in the
    // table means that no message at all may appear.
    for (const auto& c : casos) {
        const QList<QTreeWidgetItem*> l =
            princ->ArbolVis->findItems(QString::fromUtf8(c.sNodo), Qt::MatchExactly | Qt::MatchRecursive);
        // Exactly one match is required, so the text must be unique in the whole tree, children
        // included.
        ASSERT_EQ(l.size(), 1) << c.sNodo;
        // The handler takes no argument and works on the current item, so the selection has to
        // come first.
        princ->ArbolVis->setCurrentItem(l[0]);
        a.r.men.clear();
        princ->ArbolVisDblClick();
        const QString s = QString::fromUtf8(c.sCaption);
        if (s.isEmpty()) {
            EXPECT_TRUE(a.r.men.isEmpty()) << c.sNodo;
        } else {
            ASSERT_FALSE(a.r.men.isEmpty()) << c.sNodo;
            EXPECT_EQ(a.r.men[0].sCaption, s) << c.sNodo;
        }
    }
}

// A table node opens the manager on that table, the root on its label; the
// tree and the list are rebuilt afterwards.
TEST(Arbol, DobleClicEnTablasAbreElGestor)
{
    TArbol a;
    TFormPrinc* princ = a.princ;
    TArbol::Pagina(QStringLiteral("Pantalla 1"));
    TTablaXML* t = NuevaTablaXML();
    t->sNombre = QStringLiteral("provincias");
    princ->CrearArbol(true, true);
    QStringList abiertas;
    // The opener captures a local by reference, which is why it is replaced by an empty one once
    // the loop is done. On the first call it renames the table; on the second the lookup by the
    // old name gives null and nothing more is renamed.
    EstablecerAbridor(QStringLiteral("TFormGesTaules"), [&](QWidget*, QVariantMap& p) {
        abiertas << p.value(QStringLiteral("sTabla")).toString();
        if (TTablaXML* x = DameTablaXMLNom(QStringLiteral("provincias"))) x->sNombre = QStringLiteral("renombrada");
        return int(QDialog::Accepted);
    });
    // "provincias" has to come first: after its double click the table is called "renombrada", and
    // a search for the old name would find no node.
    for (const char* s : {"provincias", "Tablas"}) {
        const QList<QTreeWidgetItem*> l =
            princ->ArbolVis->findItems(QString::fromUtf8(s), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(l.size(), 1) << s;
        princ->ArbolVis->setCurrentItem(l[0]);
        princ->ArbolVisDblClick();
    }
    EstablecerAbridor(QStringLiteral("TFormGesTaules"), {});
    // The manager is given the text of the clicked node, so for the root it gets the label
    // "Tablas" instead of a table name.
    EXPECT_EQ(abiertas, QStringList({"provincias", "Tablas"}));
    // A hierarchy node opens the hierarchy manager the same way.
    NuevaTablaJerarquia()->sNombre = QStringLiteral("municipios");
    princ->CrearArbol(true, true);
    EstablecerAbridor(QStringLiteral("TFormGesTaulesJerar"), [&](QWidget*, QVariantMap& p) {
        abiertas << p.value(QStringLiteral("sTabla")).toString();
        return int(QDialog::Accepted);
    });
    const QList<QTreeWidgetItem*> j =
        princ->ArbolVis->findItems(QStringLiteral("municipios"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(j.size(), 1);
    princ->ArbolVis->setCurrentItem(j[0]);
    princ->ArbolVisDblClick();
    EstablecerAbridor(QStringLiteral("TFormGesTaulesJerar"), {});
    EXPECT_EQ(abiertas.last(), "municipios");
    // With an opener registered no message is shown, whereas the previous test gets one from the
    // same "Tablas" node.
    EXPECT_TRUE(a.r.men.isEmpty());
    EXPECT_EQ(princ->ArbolVis->findItems(QStringLiteral("renombrada"), Qt::MatchExactly | Qt::MatchRecursive).size(), 1);
}

TEST(Arbol, ClicMuestraLaPaginaYSeleccionaLaEntrada)
{
    TArbol a;
    TFormPrinc* princ = a.princ;
    TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int p2 = TArbol::Pagina(QStringLiteral("Pantalla 2"));
    const int q = TArbol::Pregunta(p2, QStringLiteral("Q1"));
    TArbol::Campo(p2, q, QStringLiteral("A"));
    TArbol::Campo(p2, q, QStringLiteral("B"));
    princ->CrearArbol(true, true);
    EXPECT_TRUE(princ->ArbolVis->topLevelItem(1)->isExpanded());
    QTreeWidgetItem* b = princ->ArbolVis->findItems(QStringLiteral("B"), Qt::MatchExactly | Qt::MatchRecursive)[0];
    princ->ArbolVis->setCurrentItem(b);
    // Like the double click, this works on the current item, so B is selected first. The click
    // must also switch the page form from whatever it showed to page 2.
    princ->ArbolVisClick();
    EXPECT_EQ(princ->FormdisPag->nPag, 2);
    // The combo lists the components of the shown page from 0: Q1, A, B. B is therefore entry 2,
    // and fields are indented by four spaces under their question.
    EXPECT_EQ(princ->CombListContr->currentIndex(), 2);
    EXPECT_EQ(princ->CombListContr->currentText(), QStringLiteral("    B"));
}

// EstadoPopupVis changes a state passed in, so each node is tried from both extremes. Equal
// results mean the outcome does not depend on the input; where they differ, the command is left as
// it came. "Pantalla 2" gives 00100 and 00000: paste is kept, the other four are switched off.
TEST(Arbol, EntradasDelMenuEmergente)
{
    TArbol a;
    const int p1 = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p1, QStringLiteral("Q1"));
    TArbol::Campo(p1, q1, QStringLiteral("A"));
    TArbol::Campo(p1, q1, QStringLiteral("ID"))->fVarID = true;
    NuevoTexto(p1, q1, QStringLiteral("Hola"));
    const int p2 = TArbol::Pagina(QStringLiteral("Pantalla 2"));
    const int q2 = TArbol::Pregunta(p2, QStringLiteral("Q2"));
    DamePregunta(p2, q2)->Bloque = 4;
    const int p3 = TArbol::Pagina(QStringLiteral("Pantalla 3"));
    const int q3 = TArbol::Pregunta(p3, QStringLiteral("Q3"));
    // The block of a question also affects its page node: from all enabled, "Pantalla 3" keeps
    // paste and delete, and Q3 itself only delete.
    DamePregunta(p3, q3)->Bloque = 2;
    const int p4 = TArbol::Pagina(QStringLiteral("Pantalla 4"));
    // The inner call creates the question and returns its number, which the outer one then uses to
    // set the flag. Both the question and its page end up with every command off.
    DamePregunta(p4, TArbol::Pregunta(p4, QStringLiteral("Q4")))->fVarid = true;
    // Copiar, Cortar, Pegar, Eliminar, Editar; from all enabled, then from all disabled.
    struct {
        const char* sNodo;
        const char *sDesdeSi, *sDesdeNo;
    } casos[] = {
        {"ID", "00000", "00000"},         {"A", "11110", "11110"},         {"Hola", "11111", "11111"},
        {"Pantalla 1", "11110", "11110"}, {"Pantalla 2", "00100", "00000"}, {"Pantalla 3", "00110", "00000"},
        {"Q3", "00010", "00000"},         {"Pantalla 4", "00000", "00000"}, {"Q4", "00000", "00000"},
        {"Tablas", "00110", "00000"},
    };
    auto texto = [](const TEstadoPopupVis& e) {
        QString s;
        // One digit per command, in the order of the columns above, so that a failure shows the
        // whole state at once.
        for (bool f : {e.fCopiar, e.fCortar, e.fPegar, e.fEliminar, e.fEditar}) s += f ? u'1' : u'0';
        return s;
    };
    for (const auto& c : casos) {
        const TInfoNodo n = TArbol::Info(QString::fromUtf8(c.sNodo));
        TEstadoPopupVis si;
        EstadoPopupVis(n, si);
        EXPECT_EQ(texto(si), QLatin1String(c.sDesdeSi)) << c.sNodo;
        TEstadoPopupVis no{false, false, false, false, false};
        EstadoPopupVis(n, no);
        EXPECT_EQ(texto(no), QLatin1String(c.sDesdeNo)) << c.sNodo;
    }
}

TEST(Arbol, RenumerarVarSigueElInterruptorDeOrden)
{
    TArbol a;
    const int p = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p, QStringLiteral("Q1"));
    const int q2 = TArbol::Pregunta(p, QStringLiteral("Q2"));
    TArbol::Campo(p, q2, QStringLiteral("B"));
    TArbol::Campo(p, q1, QStringLiteral("A"));
    // 99 is a value no variable could get here, so a correct number afterwards can only come from
    // RenumerarVar.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = 99;
    // With sorting off, the registration order B, A stays and only the numbers are rewritten, from
    // 0. B was registered first although its question comes second.
    gApp.fOrdenarVariables = false;
    RenumerarVar(false);
    EXPECT_EQ(DameVariable(0)->sNomVar, QStringLiteral("B"));
    EXPECT_EQ(DameVariable(1)->nNumVar, 1);
    gApp.fOrdenarVariables = true;
    RenumerarVar(false);
    // Sorting moves records to other indexes, so A is searched for by name again before its number
    // is compared with its index.
    const int nA = BuscaVariable(QStringLiteral("A"));
    EXPECT_LT(nA, BuscaVariable(QStringLiteral("B")));
    EXPECT_EQ(DameVariable(nA)->nNumVar, nA);
}

// Companion fields are found by name, the widget's name plus a suffix, and are brought right
// behind the widget in a fixed order, whatever order or question they were in.
TEST(Arbol, LosCompanerosDeUnWidgetSiguenAlCampo)
{
    TArbol a;
    const int p = TArbol::Pagina(QStringLiteral("Pantalla 1"));
    const int q1 = TArbol::Pregunta(p, QStringLiteral("Q1"));
    const int q2 = TArbol::Pregunta(p, QStringLiteral("Q2"));
    TVariableQue* r = TArbol::Campo(p, q1, QStringLiteral("R"), tvAlf);
    r->Metodo = 5;
    r->nRegla = std::make_unique<TPropsRegla>();
    r->nRegla->sNomVar = QStringLiteral("R");
    // Each "marcasN" entry stands for field R_(N+1): marcas0 for R_1 and marcas1 for R_2. There
    // are three such entries, yet R_3 stays behind because marcas2 is missing, so counting them
    // would be wrong. "textos0" brings no field of its own.
    for (const char* s : {"marcas0", "textos0", "marcas1", "marcas3"}) {
        auto f = std::make_unique<TPropsFlash>();
        f->sPropiedad = QLatin1String(s);
        r->nRegla->ilFlash.Add(std::move(f));
    }
    TArbol::Campo(p, q1, QStringLiteral("B"));
    for (const char* s : {"R_2", "R_3", "R_1", "R_POS"}) TArbol::Campo(p, q2, QLatin1String(s));
    MoverVarsRegla(r);
    // R_POS goes first, then the numbered fields in ascending order, all ahead of B, which was
    // already in the question.
    EXPECT_EQ(TArbol::Nombres(p, q1).join(QLatin1Char(',')), QStringLiteral("R,R_POS,R_1,R_2,B"));
    EXPECT_EQ(TArbol::Nombres(p, q2).join(QLatin1Char(',')), QStringLiteral("R_3"));

    TVariableQue* s = TArbol::Campo(p, q2, QStringLiteral("S"), tvAlf);
    s->Metodo = 6;
    auto super = std::make_unique<TPropsSuper>();
    super->sNomVar = QStringLiteral("S");
    // Here the number of lines decides: two lines, so S_1 and S_2 follow S. Their content plays no
    // part, as both are left at their defaults.
    super->ilLineas.Add(std::make_unique<TLineasSuper>());
    super->ilLineas.Add(std::make_unique<TLineasSuper>());
    // Ownership passes to the field and super is null from here on, so the lines have to be added
    // before this.
    s->nSuper = std::move(super);
    TArbol::Campo(p, q1, QStringLiteral("S_2"));
    TArbol::Campo(p, q1, QStringLiteral("S_1"));
    MoverVarsSuper(s);
    // S_2 was added before S_1 but ends up after it, and R_3 keeps its place ahead of the widget.
    EXPECT_EQ(TArbol::Nombres(p, q2).join(QLatin1Char(',')), QStringLiteral("R_3,S,S_1,S_2"));
}
