/*
 * Builds small studies in memory through the editing calls, runs one renumbering, naming or list
 * calculation on them and compares the outcome with fixed expectations. The tests share one
 * current study, which the fixture sets up and which Est() and the Dame... lookups read, so the
 * order of the building calls decides registry positions and running numbers. Registry order is
 * checked in two ways: by small traced cases, and by comparing OrdenaVariables with a step-by-step
 * model over seeded random studies. The question list tests extend the same fixture with five
 * ready questions.
 */
#include "EntornoEdicion.h"
#include "editing/ListasPreg.h"
#include "editing/ListasPregCalculo.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"

#include <QRandomGenerator>
#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the namespace of
// QString, the global one. Inside the unnamed namespace below it would not be found, and a failed
// comparison would not show the text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Two orders meet in these tests: the registry, a flat list of all variables, and the design,
// which runs through pages, questions and components. Campo fills both at once, Registro reads the
// first back as names, and Mueve disturbs it without touching the design.
class RenumeracionTest : public EntornoEdicion {
protected:
    // A field in question nPreg of page nPag, or on no page (nPag 0).
    int Campo(const QString& sNombre, int nPag = 1, int nPreg = 1)
    {
        // The field enters the registry first because the question is given its registry position.
        // With nPag 0 the second step is left out, and the field exists in the registry alone.
        const int n = NuevaVariable(sNombre, tvCatNom, true);
        if (nPag > 0) AnyadeVariablePreg(nPag, nPreg, n);
        return n;
    }
    // By default the listing starts behind the system variables, which is right only while these
    // hold the front positions. Pass 0 to compare the whole registry.
    static QStringList Registro(int nDesde = nNumVariablesSistema)
    {
        QStringList sl;
        for (int i = nDesde; i < NumVariables(); ++i) sl << DameVariable(i)->sNomVar;
        return sl;
    }
    // The registry entry of that name moves to position b.
    static void Mueve(const char* sNombre, int b) { MueveVariableRegistro(BuscaVariable(U(sNombre)), b); }
};

// The six steps as single moves, the way they are written.
void OrdenaVariablesLiteral()
{
    TEstudioQue& e = *DameEstudio();
    // Each entry without a page is remembered with the name of the entry before it. This has to
    // happen before the first move, and by name, since every move shifts positions. Position 0 has
    // no predecessor, so the loop starts at 1.
    QList<QPair<QString, QString>> pares;
    for (int i = 1; i < NumVariables(); ++i)
        if (DameVariable(i)->nPag == 0) pares << qMakePair(DameVariable(i)->sNomVar, DameVariable(i - 1)->sNomVar);
    // Display order comes from ListCompo, not from ListVar. A component's nIndice counts from 1
    // into ListVar, hence the minus one.
    QStringList slDiseno;
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg)
            for (const auto& c : q->ListCompo)
                if (c->Tipo == TcVariable) slDiseno << q->ListVar[c->nIndice - 1]->sNomVar;
    // Sending the fields to the end one after another leaves them there in design order. The
    // position is looked up again for each name, since earlier moves have shifted it.
    for (const QString& s : slDiseno) {
        int p = BuscaVariable(s);
        MueveVariableRegistro(p, NumVariables() - 1);
        // Entries that are not in the design follow the moved field. With A X Y B, A goes to the
        // end, then X; Y has slid into the free place while p steps on to B, a design field, which
        // ends the loop. Y stays behind until the remembered pairs are applied.
        while (p >= 0 && p < NumVariables() && !slDiseno.contains(DameVariable(p)->sNomVar)) {
            MueveVariableRegistro(p, NumVariables() - 1);
            ++p;
        }
    }
    // Works upwards: when slot s is filled, the slots below already hold their own names, so the
    // variable sought stands further back and moving it leaves them alone.
    const auto sistema = [] {
        for (int s = 0; s < nNumVariablesSistema; ++s) {
            const QString sNom = QLatin1String(aNombresVariablesSistema[s]);
            if (DameVariable(s)->sNomVar != sNom && BuscaVariable(sNom) >= 0) MueveVariableRegistro(BuscaVariable(sNom), s);
        }
    };
    sistema();
    // Puts a field back next to its remembered predecessor. From Y A X B, with Y remembered behind
    // X, a is 0 and b is 2 counted from Y; taking Y out shifts X to 1, so position 2 gives A X Y
    // B. The pairs run in registry order, so X is settled before Y, which leans on it.
    for (const auto& [sCampo, sAntes] : pares) {
        const int a = BuscaVariable(sCampo), b = BuscaVariable(sAntes);
        if (a >= 12 && a != b + 1) MueveVariableRegistro(a, b);
    }
    // Needed a second time: a field remembered behind a system variable may have been moved to
    // that variable's own position, pushing it one further.
    sistema();
}

// A random study: pages of questions with fields, some fields on no page,
// the registry shuffled (system variables included).
void EstudioAleatorio(quint32 nSemilla)
{
    // The same seed repeats the same draws, so two calls on fresh studies give equal ones. Adding
    // or reordering a draw changes the study behind each seed.
    QRandomGenerator r(nSemilla);
    const int nPaginas = 1 + int(r.bounded(4));
    int nCampo = 0;
    for (int p = 1; p <= nPaginas; ++p) {
        // Page 1 is already there after SetUp, so only the later pages are added.
        if (p > 1) AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
        const int nPreg = 1 + int(r.bounded(3));
        for (int q = 1; q <= nPreg; ++q) {
            NuevaPregunta(p, QStringLiteral("Q%1_%2").arg(p).arg(q));
            // Draws 0 to 3 fields, so questions without fields occur as well. The counter nCampo
            // runs on across pages and into the L names, which keeps the names distinct.
            for (int k = int(r.bounded(4)); k > 0; --k) {
                const int n = NuevaVariable(QStringLiteral("C%1").arg(nCampo++), tvCatNom, true);
                AnyadeVariablePreg(p, q, n);
            }
        }
    }
    for (int k = int(r.bounded(6)); k > 0; --k) NuevaVariable(QStringLiteral("L%1").arg(nCampo++), tvCatNom, true);
    // Up to three moves per variable, less one in all. Zero moves are possible too, which leaves
    // the registry as it was built.
    for (int k = int(r.bounded(3 * NumVariables())); k > 0; --k)
        MueveVariableRegistro(int(r.bounded(NumVariables())), int(r.bounded(NumVariables())));
}

TEST_F(RenumeracionTest, OrdenaVariablesCasosDelTexto)
{
    NuevaPregunta(1, U("Q1"));
    Campo(U("B"));
    Campo(U("A"));
    // The registry is now B A X, so X is remembered behind A. When A goes before B, X goes with
    // it: A X B.
    Campo(U("X"), 0);
    // A is displayed before B.
    DamePregunta(1, 1)->ListCompo.Move(1, 0);
    OrdenaVariables();
    EXPECT_EQ(Registro(), QStringList({"A", "X", "B"}));
    EXPECT_TRUE(Est().fModificado);
}

// Y stands behind X, which has no page itself, so the chain A, X, Y has to survive as a whole. The
// registry is in order beforehand and must come out the same.
TEST_F(RenumeracionTest, OrdenaVariablesCamposSinPagina)
{
    NuevaPregunta(1, U("Q1"));
    Campo(U("A"));
    Campo(U("X"), 0);
    Campo(U("Y"), 0);
    Campo(U("B"));
    OrdenaVariables();
    EXPECT_EQ(Registro(), QStringList({"A", "X", "Y", "B"}));
}

TEST_F(RenumeracionTest, OrdenaVariablesDevuelveLasVariablesDeSistema)
{
    NuevaPregunta(1, U("Q1"));
    Campo(U("A"));
    Campo(U("B"));
    // Moving IDIOMA forward to 5 also shifts the system variables between there and its old place,
    // so more than one slot is wrong.
    Mueve("IDIOMA", 5);
    EXPECT_FALSE(CompruebaOrdenVariables());
    OrdenaVariables();
    for (int s = 0; s < nNumVariablesSistema; ++s) EXPECT_EQ(DameVariable(s)->sNomVar, QLatin1String(aNombresVariablesSistema[s]));
    EXPECT_EQ(Registro(), QStringList({"A", "B"}));
    EXPECT_TRUE(CompruebaOrdenVariables());
}

// For each seed the model and OrdenaVariables start from equal studies, and the whole registry is
// compared, system variables included. The trace names the seed of a failure.
TEST_F(RenumeracionTest, OrdenaVariablesIgualQueLosPasosUnoAUno)
{
    for (quint32 nSemilla = 1; nSemilla <= 60; ++nSemilla) {
        SCOPED_TRACE(nSemilla);
        EstudioAleatorio(nSemilla);
        OrdenaVariablesLiteral();
        const QStringList slEsperado = Registro(0);
        const bool fOrdenado = CompruebaOrdenVariables();
        // Throws away the sorted study so that the second run starts from the shuffled one again;
        // the results of the first are already held in locals. The pair at the end of the loop
        // does the same for the next seed and leaves a set-up study for GoogleTest's own TearDown.
        TearDown();
        SetUp();
        EstudioAleatorio(nSemilla);
        OrdenaVariables();
        EXPECT_EQ(Registro(0), slEsperado);
        EXPECT_EQ(CompruebaOrdenVariables(), fOrdenado);
        EXPECT_TRUE(fOrdenado);
        TearDown();
        SetUp();
    }
}

TEST_F(RenumeracionTest, CompruebaOrdenVariables)
{
    NuevaPregunta(1, U("Q1"));
    Campo(U("A"));
    Campo(U("B"));
    EXPECT_TRUE(CompruebaOrdenVariables());
    // B now takes the first position behind the system variables, ahead of A, while the question
    // still shows A first.
    Mueve("B", nNumVariablesSistema);
    EXPECT_FALSE(CompruebaOrdenVariables());
}

TEST_F(RenumeracionTest, OrdenarTodoNumera)
{
    NuevaPregunta(1, U("Q1"));
    NuevaPregunta(1, U("Q2"));
    AnyadePagina(U("Pantalla 2"));
    NuevaPregunta(2, U("Q3"));
    Campo(U("A"), 1, 2);
    Campo(U("B"), 2, 1);
    Campo(U("C"), 2, 1);
    NuevoTexto(2, 1, U("t1"));
    NuevoTexto(2, 1, U("t2"));
    TVariableQue* c = DameVariable(BuscaVariable(U("C")));
    // Wipes the stored numbers, so that the values expected below can come only from OrdenarTodo.
    c->nPag = c->nPreg = c->nVari = 0;
    DameTexto(2, 1, 2)->nTex = 7;
    Mueve("C", 0);
    // Cleared after the building steps, because the last check wants to see that numbering alone
    // does not mark the study as changed.
    Est().fModificado = false;
    OrdenarTodo();
    EXPECT_EQ(c->nPag, 2);
    EXPECT_EQ(c->nPreg, 1);
    EXPECT_EQ(c->nVari, 2);
    // Numbering follows the registry as it stands: C was moved to position 0 and stays there, with
    // 0 as its number. By contrast nPregunta runs through the whole study, so the first question
    // of page 2 gets 3.
    EXPECT_EQ(c->nNumVar, 0);
    EXPECT_EQ(DameTexto(2, 1, 2)->nTex, 2);
    EXPECT_EQ(DamePregunta(2, 1)->nPregunta, 3);
    EXPECT_EQ(DamePagina(2)->nPagina, 2);
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(RenumeracionTest, RenombraPorDefectoNombresDePaginasPreguntasYTextos)
{
    NuevaPregunta(1, U("Q1"));
    NuevaPregunta(1, U("Q2"));
    AnyadePagina(U("Otra"));
    NuevaPregunta(2, U("Q3"));
    NuevoTexto(1, 1, U("a"));
    NuevoTexto(1, 1, U("b"));
    NuevoTexto(2, 1, U("c"));
    TTexto* pA = DameTexto(1, 1, 1);
    TTexto* pB = DameTexto(1, 1, 2);
    // b is displayed before a.
    TPregunta* q = DamePregunta(1, 1);
    q->ListCompo.Move(1, 0);
    // Page -1 stands for the header here, and its elements are added with question 0.
    NuevoEncabezadoPie(-1, U("Encabezado"), 50);
    NuevoTexto(-1, 0, U("e1"));
    NuevoTexto(-1, 0, U("e2"));
    NuevaImagen(-1, 0, U("x.png"));
    RenombraPorDefecto();
    EXPECT_EQ(DamePagina(1)->sNombre, U("Pantalla 1"));
    EXPECT_EQ(DamePagina(2)->sNombre, U("Pantalla 2"));
    EXPECT_EQ(DamePregunta(1, 2)->sNomPre, U("Panel 2"));
    EXPECT_EQ(DamePregunta(2, 1)->sNombre, U("Panel 3"));
    // Not only the names change: the text list itself is put in display order, b before a, which
    // keeps it coherent with ListCompo.
    EXPECT_EQ(q->ListText[0], pB);
    EXPECT_EQ(q->ListText[1], pA);
    EXPECT_EQ(pB->sNombre, U("Texto 1"));
    EXPECT_EQ(pA->sNombre, U("Texto 2"));
    EXPECT_EQ(DameTexto(2, 1, 1)->sNombre, U("Texto 3"));
    EXPECT_TRUE(OrdenCoherente(*q));
    const TPregunta& enc = *DameEncabezadoPie(-1);
    EXPECT_EQ(enc.ListText[0]->sNombre, U("Texto Encabezado  1"));
    EXPECT_EQ(enc.ListText[1]->sNombre, U("Texto Encabezado  2"));
    EXPECT_EQ(enc.ListImg[0]->sNombre, U("Imagen encabezado 1"));
    // The totals cover the pages alone: three questions and three texts, without the two header
    // texts, which are numbered on their own from 1.
    EXPECT_EQ(Est().nPre, 3);
    EXPECT_EQ(Est().nTex, 3);
    EXPECT_EQ(Est().nBot, 0);
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(RenumeracionTest, RenombraPorDefectoNombresDeCamposNoValidos)
{
    NuevaPregunta(1, U("Q1"));
    // P_1 comes first so that its name is taken when "p 1" is turned into P_1, which then gets a
    // further _1. The other rows cover lower case, Ñ becoming N, another accented letter becoming
    // an underscore, and a leading digit getting a V.
    const struct {
        const char* sAntes;
        const char* sDespues;
    } aCasos[] = {{"P_1", "P_1"}, {"p 1", "P_1_1"}, {"edad", "EDAD"}, {"AÑO", "ANO"}, {"Número", "N_MERO"}, {"1X", "V1X"}};
    for (const auto& c : aCasos) {
        const int n = Campo(U("TMP"));
        DameVariable(n)->sNomVar = U(c.sAntes);   // as a reader may leave it
    }
    // The names were written straight into the objects, so a name index built earlier no longer
    // matches them.
    InvalidaIndiceVariables();
    RenombraPorDefecto();
    QStringList slAvisos;
    for (const auto& c : aCasos) {
        EXPECT_GE(BuscaVariable(U(c.sDespues)), 0) << c.sDespues;
        // QByteArray compares the characters; two plain char pointers would compare addresses.
        // Unchanged names such as P_1 give no warning, and the others are expected in field order.
        if (QByteArray(c.sAntes) != c.sDespues) slAvisos << U(c.sAntes) + U(" -> ") + U(c.sDespues);
    }
    EXPECT_EQ(Est().slWarnings, slAvisos);
    for (int i = 0; i < NumVariables(); ++i) EXPECT_TRUE(EsNombreValido(DameVariable(i)->sNomVar));
}

TEST_F(RenumeracionTest, DameListaDestinos)
{
    NuevaPregunta(1, U("Q1"));
    NuevaPregunta(1, U("SEL"));
    Campo(U("A"));
    // The three fields share one nCuadro, and only the first of them, T_1, is offered as a target.
    for (const char* s : {"T_1", "T_2", "T_3"}) DameVariable(Campo(U(s)))->nCuadro = 1;
    NuevoSonido(1, 1, U("s.mp3"));
    NuevoVideo(1, 1, U("v.mp4"));
    Campo(U("S1"), 1, 2);
    // With this block value the question adds nothing to the list, so S1 is missing from the
    // expected names.
    DamePregunta(1, 2)->Bloque = 2;
    EXPECT_EQ(DameListaDestinos(), QStringList({"A", "T_1", DameSonido(1, 1, 1)->sNombre, DameVideo(1, 1, 1)->sNombre}));
}

TEST_F(RenumeracionTest, AjustaListPregMacros)
{
    AnyadePagina(U("Pantalla 2"));
    AnyadePagina(U("Pantalla 3"));
    // Spreads Q0 to Q3 on page 1, Q4 and Q5 on page 2 and Q6 to Q8 on page 3. List positions count
    // from 0, so 3 to 7 covers five questions and touches all three pages.
    for (int i = 0; i < 9; ++i) NuevaPregunta(i < 4 ? 1 : i < 6 ? 2 : 3, QStringLiteral("Q%1").arg(i));
    NuevaListPreg(U("L"), 3, 7);
    // A wrong count on purpose. Without a macro page the call reports false; once page 2 is one,
    // the list that reaches into it is set to all 5 of its questions, for NumFijas too.
    DameListPreg(1)->NumPreg = 2;
    EXPECT_FALSE(AjustaListPregMacros());
    DamePagina(2)->fMacro = true;   // questions 4 and 5
    NuevaListPreg(U("M"), 8, 8);
    NuevoGrupListPreg(U("G"), 1, 2);
    EXPECT_TRUE(AjustaListPregMacros());
    EXPECT_EQ(DameListPreg(1)->NumPreg, 5);
    EXPECT_EQ(DameListPreg(1)->NumFijas, 5);
    EXPECT_EQ(DameListPreg(2)->NumPreg, 1);
    EXPECT_EQ(DameGrupListPreg(1)->NumPreg, 2);
}

// A list's questions are found by their stored running number, even when
// that no longer follows the design order.
TEST_F(RenumeracionTest, AjustaListPregMacrosPorNumeroGuardado)
{
    AnyadePagina(U("Pantalla 2"));
    NuevaPregunta(1, U("Q0"));
    NuevaPregunta(1, U("Q1"));
    NuevaPregunta(2, U("Q2"));
    DamePagina(2)->fMacro = true;
    NuevaListPreg(U("L"), 0, 0);
    TListPreg& l = *Est().ListPreg[0];
    l.NumPreg = l.NumFijas = 0;
    EXPECT_FALSE(AjustaListPregMacros());
    // Q2, on the macro page, now carries the number Q0 had. The list that covered Q0 therefore
    // reaches the macro page, although neither question has moved.
    std::swap(DamePregunta(1, 1)->nPregunta, DamePregunta(2, 1)->nPregunta);
    EXPECT_TRUE(AjustaListPregMacros());
    EXPECT_EQ(l.NumPreg, 1);
    EXPECT_EQ(l.NumFijas, 1);
}

TEST_F(RenumeracionTest, MarcaSaltosFlujos)
{
    NuevaPregunta(1, U("Q1"));
    for (const char* s : {"P1", "P2", "P3"}) Campo(U(s));
    // Returns a plain pointer for the later checks, taken before the move empties s. The jump
    // itself belongs to the variable's list from then on.
    const auto salto = [](const char* sDe, const char* sA, const char* sCond) {
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U(sA);
        s->sCondicion = U(sCond);
        TSaltoQue* p = s.get();
        DameVariable(BuscaVariable(U(sDe)))->Saltos.Add(std::move(s));
        return p;
    };
    // Jumps a and b share both ends, as do c and d; only the condition differs. Marked are the
    // jump from the flow's first variable to its start with LAST(P1)=1, and the one from its end
    // back to the first with TRUE.
    TSaltoQue* a = salto("P1", "P2", "LAST(P1)=1");
    TSaltoQue* b = salto("P1", "P2", "P1=1");
    TSaltoQue* c = salto("P3", "P1", "TRUE");
    TSaltoQue* d = salto("P3", "P1", "P3=1");
    auto f = std::make_unique<TFlujo>();
    f->slVarPri << U("P1");
    f->slVarInicio << U("P2");
    f->slVarFin << U("P3");
    Est().ListFlu.Add(std::move(f));
    MarcaSaltosFlujos();
    EXPECT_TRUE(a->fSistema);
    EXPECT_FALSE(b->fSistema);
    EXPECT_TRUE(c->fSistema);
    EXPECT_FALSE(d->fSistema);
}

// ----------------------------------------------------------- question lists

class ListasPregCalculoTest : public RenumeracionTest {
protected:
    void SetUp() override
    {
        RenumeracionTest::SetUp();
        for (int i = 0; i < 5; ++i) NuevaPregunta(1, QStringLiteral("Q%1").arg(i));
    }
    // The question number counts from 1, the list number from 0: Enlaza(3, 1) ties the third
    // question to the second list.
    static void Enlaza(int nPreg, int nLista) { DamePregunta(1, nPreg)->nListPreg = nLista; }
};

TEST_F(ListasPregCalculoTest, RecalculaSigueLosEnlaces)
{
    NuevaListPreg(U("A"), 0, 0);
    NuevaListPreg(U("B"), 0, 0);
    // A, A, B, A on questions 1 to 4.
    Enlaza(1, 0);
    Enlaza(2, 0);
    Enlaza(3, 1);
    Enlaza(4, 0);
    RecalculaListPreg();
    // List A is interrupted by B and begins again at question 4. Its start is 3, the position of
    // that question counted from 0, and not 0, where it first appears.
    EXPECT_EQ(DameListPreg(1)->nPregIni, 3);
    EXPECT_EQ(DameListPreg(2)->nPregIni, 2);
    EXPECT_EQ(DamePregunta(1, 3)->sNomListPreg, U("B"));
    EXPECT_EQ(DameListPregNom(U("B")), DameListPreg(2));
    EXPECT_EQ(DameListPregNom(U("b")), nullptr);
}

TEST_F(ListasPregCalculoTest, RecalculaBorraListasSinPreguntasYLosGrupos)
{
    NuevaListPreg(U("A"), 0, 1);
    NuevaListPreg(U("VACIA"), 2, 3);
    NuevaListPreg(U("C"), 4, 4);
    NuevoGrupListPreg(U("G1"), 1, 1);
    NuevoGrupListPreg(U("G2"), 3, 3);
    Enlaza(1, 0);
    Enlaza(2, 0);
    Enlaza(5, 2);
    QStringList slListas, slGrupos;
    RecalculaListPreg(slListas, slGrupos);
    EXPECT_EQ(slListas, QStringList{"VACIA"});
    EXPECT_EQ(slGrupos, QStringList({"G1", "G2"}));
    EXPECT_EQ(NumListPreg(), 2);
    EXPECT_EQ(NumGrupListPreg(), 0);
    // With VACIA gone, list C drops from index 2 to 1, and the link of question 5 has to follow
    // it.
    EXPECT_EQ(DamePregunta(1, 5)->nListPreg, 1);
    EXPECT_EQ(DameListPreg(2)->sNombre, U("C"));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Para un correcto funcionamiento del cuestionario las listas de grupos de preguntas serán eliminadas."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Aviso"));
}

}   // namespace
