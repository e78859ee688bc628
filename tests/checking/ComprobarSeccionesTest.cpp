// The later sections of the whole-study check: item tables, names and
// quotas, question lists, special flows, entity modules and macro pages.
#include "../editing/EntornoEdicion.h"
#include "checking/Comprobar.h"
#include "checking/ComprobarFlujos.h"
#include "common/Progreso.h"
#include "editing/AlmacenCuotas.h"
#include "editing/ListasPreg.h"
#include "editing/Widgets.h"
#include "model/Compilacion.h"
#include "model/GlobalesModelo.h"
#include "model/TPropsWidget.h"
#include "editing/RegistroVariables.h"

#include <ostream>

// GoogleTest finds PrintTo through the namespace of the argument's type. QString is a global type,
// so this has to stay outside the unnamed namespace below; with it, failed comparisons show
// readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Base for the section tests. A test builds a small questionnaire with the helpers, spoils one
// part of it, runs the whole check through Errores and looks for exact lines in the result.
class ComprobarSeccionesTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // The handler ignores the list it is given, so load warnings do not reach a user interface
        // during a test. TearDown takes it out again, since the setting outlives the fixture
        // object.
        EstablecerMostrarAvisosCarga([](const QStringList&) {});
    }
    void TearDown() override
    {
        EstablecerMostrarAvisosCarga(nullptr);
        EntornoEdicion::TearDown();
    }
    // Questions Q1..Qn on page 1, each with one numeric field P1..Pn.
    void Preguntas(int n, int nPag = 1)
    {
        for (int i = 1; i <= n; ++i) {
            // Taken before the question is added, so k is the 1-based position the new question
            // will have on its page.
            const int k = NumPreguntas(nPag) + 1;
            // Numbering goes on from the fields already registered beyond the system ones: with
            // none the first is P1, and after Preguntas(3) another call starts at P4. Fields that
            // a test registers itself move the count too.
            const QString s = QStringLiteral("%1").arg(NumVariables() - nNumVariablesSistema + 1);
            NuevaPregunta(nPag, U("Q") + s);
            AnyadeVariablePreg(nPag, k, NuevaVariable(U("P") + s, tvCatNom, true));
            TVariableQue* v = DameVariable(NumVariables() - 1);
            // Codes 1 and 2 give conditions such as P1=2 a real code to name, and give a flow on
            // P1 up to two branches to match.
            for (int c = 1; c <= 2; ++c) {
                auto cod = std::make_unique<TCodigoQue>();
                cod->DefCod = QString::number(c);
                cod->GuardaCodigo(1, U("c"));
                v->Codigos->Add(std::move(cod));
            }
        }
    }
    // The field is looked up by name on each call and the result is not checked here, so the name
    // must be registered. After a rename through sNomVar, call InvalidaIndiceVariables before
    // using V again.
    static TVariableQue* V(const char* s) { return DameVariable(BuscaVariable(U(s))); }
    // The target is stored as plain text without a lookup, which lets tests use unknown names such
    // as NADA and special ones such as "?" or @FINALIZAR@.
    static void Salto(const char* sDe, const char* sA, const char* sCond = "")
    {
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = U(sA);
        s->sCondicion = U(sCond);
        V(sDe)->Saltos.Add(std::move(s));
    }
    static void Filtro(const char* sDe, const char* sA)
    {
        auto s = std::make_unique<TFiltroQue>();
        s->sNomVar = U(sA);
        V(sDe)->Filtros.Add(std::move(s));
    }
    // Each call checks the model as it stands now and returns its own copy of the lines, so a test
    // can change one thing, call again and compare. Lines of an earlier run do not pile up.
    QStringList Errores(bool fCompilar = true)
    {
        ComprobarTodo(true, fCompilar);
        return Est().slErrores;
    }
    // Error lines carry this prefix, and EXPECT_HAS compares whole lines, so an expected text has
    // to be complete. For part of a line the tests use filter() instead.
    static QString E(const QString& s) { return U("[Error] -> ") + s; }
    static QString E(const char* s) { return E(U(s)); }
};

// The list argument is expanded twice, the second time in the failure message, which GoogleTest
// evaluates only when the expectation fails. EXPECT_HAS(Errores(), x) therefore runs the check
// once on success and a second time to print the list on failure.
#define EXPECT_HAS(lista, linea) EXPECT_TRUE((lista).contains(linea)) << (lista).join(u'\n').toStdString()
#define EXPECT_HASNT(lista, linea) EXPECT_FALSE((lista).contains(linea)) << (lista).join(u'\n').toStdString()

// ------------------------------------------------------------- item tables

class TablasItemsTest : public ComprobarSeccionesTest {
protected:
    // Adds a table T whose sub-tables S1, S2 and so on each hold one code with an "@1" mark and no
    // reference for it. That alone causes an error, so tests about other things clear Codigos
    // first. The returned reference stays good while the table remains in ListTablasItems.
    TTablaitems& Tabla(int nSubtablas)
    {
        auto t = std::make_unique<TTablaitems>();
        t->sNomTabla = U("T");
        t->nTablaitems = 1;
        for (int s = 1; s <= nSubtablas; ++s) {
            auto st = std::make_unique<TSubTablaitems>();
            st->sNombre = QStringLiteral("S%1").arg(s);
            auto cod = std::make_unique<TTXTTICod>();
            cod->GuardaCodigoTI(1, U("código @1"));
            st->Codigos.Add(std::move(cod));
            t->ilSubtablas.Add(std::move(st));
        }
        TTablaitems& r = *t;
        Est().ListTablasItems.Add(std::move(t));
        return r;
    }
    // The reference text is the same valid VAR(P1) each time; the condition is what varies between
    // calls.
    static void Referencia(TListaPropia<TTXTRefer>& l, const char* sCond)
    {
        auto r = std::make_unique<TTXTRefer>();
        r->Referencia = U("VAR(P1)");
        r->Condicion = U(sCond);
        l.Add(std::move(r));
    }
};

TEST_F(TablasItemsTest, ArrobasDeSubtablasConUnaYDosSubtablas)
{
    Preguntas(3);
    Tabla(1);
    // With a single sub-table the message names the table alone, T. With two it joins both names,
    // T_S1 and T_S2.
    EXPECT_HAS(Errores(), E("Existen 1 @ que no tienen su correspondiente referencia en los códigos de la tabla de items T"));
    // Removes the first T, so the second run sees just the table with two sub-tables.
    Est().ListTablasItems.Clear();
    Tabla(2);
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Existen 1 @ que no tienen su correspondiente referencia en los códigos de la tabla de items T_S1"));
    EXPECT_HAS(sl, E("Existen 1 @ que no tienen su correspondiente referencia en los códigos de la tabla de items T_S2"));
}

TEST_F(TablasItemsTest, CondicionesDeCabeceraGuardanUnaEntradaPorReferencia)
{
    Preguntas(3);
    TTablaitems& t = Tabla(1);
    t.ilSubtablas[0]->Codigos.Clear();
    Referencia(t.ilReferTip, "P1=");      // does not compile
    Referencia(t.ilReferTip, "5");        // compiles to a number
    Referencia(t.ilReferTip, "");
    Referencia(t.ilReferTip, "P1=1");
    t.ilSubtablas[0]->sCondicion = U("P2=");
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Referencia 1 en texto Tabla Ítems T: P1="));
    // A condition that is a bare number is reported and still leaves code behind: entry 1 of
    // slCodCompTip is not empty below.
    EXPECT_HAS(sl, E("Referencia 2 en texto Tabla Ítems T: 5"));
    EXPECT_HASNT(sl, E("Referencia 4 en texto Tabla Ítems T: P1=1"));
    EXPECT_HAS(sl, E("Tabla de items T, subtabla S1 :La condición no es correcta"));
    // Entries line up with references by position, so a failed or empty condition still takes a
    // place. The four references give empty, code, empty, code; dropping the blanks would shift
    // the code of the fourth to another reference.
    ASSERT_EQ(t.slCodCompTip.size(), 4);
    EXPECT_TRUE(t.slCodCompTip[0].isEmpty());
    EXPECT_FALSE(t.slCodCompTip[1].isEmpty());
    EXPECT_TRUE(t.slCodCompTip[2].isEmpty());
    EXPECT_FALSE(t.slCodCompTip[3].isEmpty());
    EXPECT_TRUE(t.ilSubtablas[0]->mst.isEmpty());
    // Without compiling the list keeps what it held.
    t.ilReferTip.Delete(0);
    // Three references are left after the deletion, but the list still has the four entries of the
    // compiling run.
    Errores(false);
    EXPECT_EQ(t.slCodCompTip.size(), 4);
}

// A sub-table or row condition that does not compile keeps its stored code.
TEST_F(TablasItemsTest, CondicionQueNoCompilaConservaSuCodigo)
{
    Preguntas(3);
    TTablaitems& t = Tabla(1);
    t.ilTextos.Add(std::make_unique<TTXTTITextos>());
    TSubTablaitems& sub = *t.ilSubtablas[0];
    TTXTTITextos& fila = *t.ilTextos[0];
    sub.sCondicion = U("P1=1");
    fila.sCondicion = U("P2=1");
    Errores();
    // These are copies, because the next run works on the same two objects and a reference would
    // compare a value with itself.
    const QByteArray mstSub = sub.mst, mstFila = fila.mst;
    ASSERT_FALSE(mstSub.isEmpty());
    ASSERT_FALSE(mstFila.isEmpty());
    sub.sCondicion = U("P1=");
    fila.sCondicion = U("P2=");
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Tabla de items T, subtabla S1 :La condición no es correcta"));
    EXPECT_HAS(sl, E("Tabla de items T, texto 1 :La condición no es correcta"));
    EXPECT_EQ(sub.mst, mstSub);
    EXPECT_EQ(fila.mst, mstFila);
}

TEST_F(TablasItemsTest, SaltosFiltrosYValoresPorDefecto)
{
    Preguntas(3);
    TTablaitems& t = Tabla(1);
    t.ilSubtablas[0]->Codigos.Clear();
    // Of the four targets, "?" and the existing P2 pass, while @CAMBIARIDIOMA@ and the unknown
    // NADA are reported. The number in the message is the position of the jump, counted from 1.
    for (const char* s : {"@CAMBIARIDIOMA@", "?", "P2", "NADA"}) {
        auto x = std::make_unique<TSaltoQue>();
        x->sNomVar = U(s);
        t.Saltos.Add(std::move(x));
    }
    auto vd = std::make_unique<TVarTabItems>();
    vd->sNombre = U("FALTA");
    // The missing field is reported once for each default value, so three values give three equal
    // lines, all numbered 1 after the position of FALTA in the list. OTRA does not exist either,
    // but it has no values and gives no line.
    for (int i = 0; i < 3; ++i) vd->ValDefs.Add(std::make_unique<TValDefQue>());
    t.ListVarValdef.Add(std::move(vd));
    auto vd2 = std::make_unique<TVarTabItems>();
    vd2->sNombre = U("OTRA");
    t.ListVarValdef.Add(std::move(vd2));
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Salto 1 de T: @CAMBIARIDIOMA@"));
    EXPECT_HASNT(sl, E("Salto 2 de T: ?"));
    EXPECT_HASNT(sl, E("Salto 3 de T: P2"));
    EXPECT_HAS(sl, E("Salto 4 de T: NADA"));
    EXPECT_EQ(sl.count(E("Valor por defecto 1 de T : Variable inexistente")), 3);
    EXPECT_EQ(sl.filter(U("Valor por defecto 2 de T")).size(), 0);
}

// --------------------------------------------------------- names and quotas

TEST_F(ComprobarSeccionesTest, GeneradoresRepetidos)
{
    Preguntas(4);
    // Three fields share generator 4 and the message says 2: the first holder is not counted as a
    // repeat. P4 has its own number and does not count.
    for (int i : {0, 1, 2}) V(qPrintable(QStringLiteral("P%1").arg(i + 1)))->nGenerador = 4;
    V("P4")->nGenerador = 7;
    EXPECT_HAS(Errores(), E("Hay 2 generadores repetidos por lo que se pueden producir problemas en la base de datos. Guarde para intentar solucionarlo."));
    EXPECT_TRUE(Est().fGeneradoresRepetidos);
    // The numbers are now 1, -1, 4 and 7, all different. The flag has to go back to false, so it
    // reflects the latest run and not any earlier one.
    V("P1")->nGenerador = 1;
    V("P2")->nGenerador = -1;
    Errores();
    EXPECT_FALSE(Est().fGeneradoresRepetidos);
}

TEST_F(ComprobarSeccionesTest, NombresRepetidosSinImportarMayusculas)
{
    Preguntas(3);
    V("P2")->sNomVar = U("p1");
    // The name was written straight into the field, past the registry, so the name index must be
    // rebuilt before anything searches by name.
    InvalidaIndiceVariables();
    EXPECT_EQ(Errores().filter(U("Nombre de variable repetido")).size(), 0);
    // P1, p1, P1: the exact pair stands side by side.
    V("P3")->sNomVar = U("P1");
    InvalidaIndiceVariables();
    // Two names match only when their case matches as well: P1 and p1 pass, while the pair P1 and
    // P1 gives a single line.
    EXPECT_EQ(Errores().filter(U("Nombre de variable repetido")), QStringList{E("Nombre de variable repetido: P1")});
}

TEST_F(ComprobarSeccionesTest, NombreDeTablaYSubtabla)
{
    Preguntas(2);
    auto t = std::make_unique<TTablaitems>();
    t->sNomTabla = U("P1");
    Est().ListTablasItems.Add(std::move(t));
    auto t2 = std::make_unique<TTablaitems>();
    t2->sNomTabla = U("X");
    // The name compared for a sub-table is the table name, an underscore and the sub-table name. X
    // with sub-table 2 gives X_2, which collides with the field registered below; X_A collides
    // with nothing.
    for (const char* s : {"A", "2"}) {
        auto st = std::make_unique<TSubTablaitems>();
        st->sNombre = U(s);
        t2->ilSubtablas.Add(std::move(st));
    }
    Est().ListTablasItems.Add(std::move(t2));
    AnyadeVariablePreg(1, 1, NuevaVariable(U("X_2"), tvCatNom, true));
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("La variable P1 ya existe como nombre de tabla de items"));
    EXPECT_HAS(sl, E("La variable X_2 ya existe como nombre de subtabla de items"));
}

// Sets up an individual selector that takes sex from P3 and age from P4, with the first two
// questions in blocks 2 and 3. This order is accepted, while the combined quota over P3 and P4 is
// missing until a test adds it.
class SelectorTest : public ComprobarSeccionesTest {
protected:
    void SetUp() override
    {
        ComprobarSeccionesTest::SetUp();
        Preguntas(4);
        auto s = std::make_unique<TSelIndividuos>();
        s->sSexo = U("P3");
        s->sEdad = U("P4");
        Est().nSelIndividuo = std::move(s);
        DamePregunta(1, 1)->Bloque = 2;
        DamePregunta(1, 2)->Bloque = 3;
    }
    static constexpr const char* sCombinada = "No existe cuota combinada entre las variables P3 y P4.";
};

TEST_F(SelectorTest, OrdenDelSelector)
{
    const QString sOrden = E("El orden del selector del individuo no es correcto.");
    EXPECT_HASNT(Errores(), sOrden);
    DamePregunta(1, 1)->Bloque = 0;
    // The first three questions now have blocks 0, 3 and 2, so block 3 comes before block 2 on the
    // page and the order is reported.
    DamePregunta(1, 3)->Bloque = 2;
    EXPECT_HAS(Errores(), sOrden);
}

TEST_F(SelectorTest, CuotaCombinada)
{
    EXPECT_HAS(Errores(), E(sCombinada));
    // This quota names P3 and P4 but also P2, and does not count as the combined quota. The fields
    // must be exactly those of the selector.
    NuevaCuota(U("P3=1 Y P4=2 Y P2=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    EXPECT_HAS(Errores(), E(sCombinada));
    NuevaCuota(U("P3=1 Y P4=2"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    EXPECT_HASNT(Errores(), E(sCombinada));
    // With a third field the quota must name all three.
    Est().nSelIndividuo->sOtra = U("P2");
    // The earlier quota over P3, P4 and P2 would satisfy the new rule at once, so the quotas are
    // cleared before the two-field case is tried.
    BorraCuotas();
    NuevaCuota(U("P3=1 Y P4=2"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    EXPECT_HAS(Errores(), E(sCombinada));
    NuevaCuota(U("P3=1 Y P4=2 Y P2=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    EXPECT_HASNT(Errores(), E(sCombinada));
}

TEST_F(ComprobarSeccionesTest, CuotasRelativasASuCuotaCompleta)
{
    Preguntas(3);
    NuevaCuota(U("P1=1 Y P2=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    NuevaCuota(U("P1=2 Y P2=1"), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    // Both quotas use the fields P1 and P2, so they fall into one group with one complete quota.
    // Grouping comes first and the complete quotas are generated after it; the references below
    // are taken once both are done.
    AgrupaCuotas();
    GeneraCuotasCompletas();
    TCuotas& uno = *Est().ListaCuotas[0];
    TCuotas& dos = *Est().ListaCuotas[1];
    Errores();
    // An independent compilation of the same text serves as the yardstick: x holds the full code,
    // without any reference quota.
    TExpComp x;
    x.sCondicion = dos.sCondicion;
    ASSERT_TRUE(CompilaCondicionDirecta(x));
    // The binary code is the same either way. What differs is the text form, which for a grouped
    // quota is stored relative to the complete one.
    EXPECT_EQ(dos.mst, x.mst);
    EXPECT_NE(dos.sCodComp, x.sCodComp);   // written against the complete quota
    EXPECT_FALSE(uno.sCodComp.isEmpty());
    // A failing quota of the group keeps its binary code; the others are stored.
    dos.sCondicion = U("P1=2 Y P2=");
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Cuota 2: P1=2 Y P2="));
    // The text form is emptied on failure while mst still has the value from the earlier
    // successful run, the one that x also gave.
    EXPECT_TRUE(dos.sCodComp.isEmpty());
    EXPECT_EQ(dos.mst, x.mst);
    // A failing complete quota keeps its binary code; the group's quotas are
    // stored in full.
    TCuotas& completa = *Est().ListaCuotasCompletas[0];
    const QByteArray mstCompleta = completa.mst;
    ASSERT_FALSE(mstCompleta.isEmpty());
    completa.sCondicion = U("P1=");
    // The second quota is made valid again, so that the complete quota is the one that fails. With
    // no usable reference its text equals the full form in x.
    dos.sCondicion = U("P1=2 Y P2=1");
    EXPECT_HAS(Errores(), E("Cuota 1: P1="));
    EXPECT_EQ(dos.sCodComp, x.sCodComp);
    EXPECT_EQ(completa.mst, mstCompleta);
}

// A broken condition is reported once, wherever the grouping puts it.
TEST_F(ComprobarSeccionesTest, CuotaQueNoCompilaSeAvisaUnaVez)
{
    Preguntas(3);
    // The broken texts are the third and fourth, between valid ones. The numbers in the messages
    // follow the order in which the quotas were added.
    for (const char* s : {"P1=1 Y P2=1", "P1=2 Y P2=1", "P1= Y", "P3=", "P3=1"})
        NuevaCuota(U(s), U(""), U(""), U(""), 0, 0, 0, 0, 0);
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Cuota 3: P1= Y"));
    EXPECT_HAS(sl, E("Cuota 4: P3="));
    EXPECT_EQ(sl.filter(U("Cuota ")).size(), 2) << sl.join(u'\n').toStdString();
    // Reported again on the next run, and still once.
    EXPECT_EQ(Errores().filter(U("Cuota ")).size(), 2);
}

TEST_F(ComprobarSeccionesTest, AccionesFinalesYTextosAutoadministrados)
{
    Preguntas(2);
    // One valid, one broken and one empty condition: the broken one alone is reported, with its
    // position 2, and the valid one gets its binary code.
    for (const char* s : {"P1=1", "P1=", ""}) {
        auto a = std::make_unique<TAccFinales>();
        a->sCondicion = U(s);
        Est().ListAcciones.Add(std::move(a));
    }
    Est().ListIdiomas[0]->sIdiomaAuto.clear();
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Acción final 2: P1="));
    EXPECT_EQ(sl.filter(U("Acción final")).size(), 1);
    EXPECT_FALSE(Est().ListAcciones[0]->mst.isEmpty());
    EXPECT_HAS(sl, E(U("El idioma ") + Est().ListIdiomas[0]->sDescripcion + U(" no tiene definidos los textos autoadministrados")));
}

// ---------------------------------------------------------- question lists

class ListasTest : public ComprobarSeccionesTest {
protected:
    void SetUp() override
    {
        ComprobarSeccionesTest::SetUp();
        Preguntas(6);
    }
    // A list over the questions at positions a to b (0-based).
    static TListPreg& Lista(const char* sNombre, int a, int b)
    {
        // Three ways of counting meet here. The range a to b and nListPreg count from 0, while
        // DamePregunta and DameListPreg count from 1. For the first list, Lista("A", 0, 1) marks
        // questions 1 and 2 with nListPreg 0 and returns DameListPreg(1).
        NuevaListPreg(U(sNombre), a, b);
        for (int i = a; i <= b; ++i) DamePregunta(1, i + 1)->nListPreg = NumListPreg() - 1;
        return *DameListPreg(NumListPreg());
    }
    static void Rotacion(TListPreg& l, const char* sOrden, const char* sPorcent = "")
    {
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U(sOrden);
        r->sPorcent_Cond->sCondicion = U(sPorcent);
        l.ilRotacion.Add(std::move(r));
    }
};

TEST_F(ListasTest, AlInicioYAlFinal)
{
    // With six questions, A takes the first two and B the last two. Each one touches an end of the
    // questionnaire and gets its own message.
    Lista("A", 0, 1);
    Lista("B", 4, 5);
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("La lista de preguntas está mal definidaA: No puede estar al inicio del cuestionario"));
    EXPECT_HAS(sl, E("La lista de preguntas está mal definidaB: No puede estar al final del cuestionario"));
    EXPECT_EQ(sl.filter(U("mal definida")).size(), 2);
}

TEST_F(ListasTest, NombreUsadoPorUnaVariable)
{
    Lista("P1", 2, 3);
    EXPECT_HAS(Errores(), E("P1:El nombre del grupo no es válido. Ha sido utilizado en una variable"));
}

TEST_F(ListasTest, PreguntasFijasYDestinos)
{
    TListPreg& l = Lista("L", 1, 3);   // P2, P3, P4
    // The first question of the list, P2, becomes fixed, which leaves P3 and P4 as the rotating
    // part.
    l.NumFijas = 1;
    Filtro("P2", "P6");   // fixed question: not checked
    Filtro("P3", "P6");
    Filtro("P3", "?");
    Filtro("P4", "@FINALIZAR@");
    Salto("P4", "@FINALIZAR@");
    Salto("P4", "?");
    Salto("P3", "NADA");
    Salto("P1", "P3");    // into the rotating part
    Salto("P5", "P2");    // to a fixed question
    const QStringList sl = Errores();
    // The joined pieces leave two spaces after the colon, as the whole-line comparison requires.
    const QString sFiltro = U(": ") + U(" se encuentra en un grupo de preguntas y contiene un filtro no válido");
    const QString sSalto = U(": ") + U(" se encuentra en un grupo de preguntas y contiene un salto no válido");
    EXPECT_HASNT(sl, E(U("P2") + sFiltro));
    // P3 has two filters but is named in a single line.
    EXPECT_EQ(sl.count(E(U("P3") + sFiltro)), 1);
    // @FINALIZAR@ is refused as the target of a filter here and accepted as the target of a jump,
    // as the check on P4's jumps below shows.
    EXPECT_EQ(sl.count(E(U("P4") + sFiltro)), 1);
    EXPECT_HASNT(sl, E(U("P4") + sSalto));
    EXPECT_HAS(sl, E(U("P3") + sSalto));
    EXPECT_HAS(sl, E("P1:  Tiene saltos que van a la variable P3 que está incluida en un grupo de preguntas."));
    // P5 jumps from outside to P2, which is fixed and does not rotate, so the jump is accepted.
    // The jump from P1 to the rotating P3 is not.
    EXPECT_EQ(sl.filter(U("P5:")).size(), 0);
}

TEST_F(ListasTest, Rotaciones)
{
    TListPreg& l = Lista("L", 1, 2);
    // The list has two questions, so an order with three places is wrong; it is reported twice.
    // The order 1;;2 has an empty place and gives one line.
    Rotacion(l, "1;2;3", "50");
    Rotacion(l, "2;1", "40");
    Rotacion(l, "1;;2");
    Rotacion(l, "VAR(P1)");
    Rotacion(l, "VAR(NADA)");
    Rotacion(l, "OTRA", "100");
    // The list named by the last rotation is created after it. That is enough, because names are
    // resolved when the check runs.
    Lista("OTRA", 4, 4);
    const QStringList sl = Errores();
    EXPECT_EQ(sl.count(E("Revise la rotación 1;2;3 ya que no es correcta.")), 2);
    EXPECT_HASNT(sl, E("Revise la rotación 2;1 ya que no es correcta."));
    EXPECT_EQ(sl.count(E("Revise la rotación 1;;2 ya que no es correcta.")), 1);
    EXPECT_HASNT(sl, E("Revise la rotación VAR(P1) ya que no es correcta."));
    EXPECT_HAS(sl, E("Revise la rotación VAR(NADA) ya que no es correcta."));
    EXPECT_HASNT(sl, E("AA Revise la rotación OTRA ya que no es correcta."));
    // The percentages given are 50, 40 and 100, which add up to 190.
    EXPECT_HAS(sl, E("Los porcentajes del grupo L no suman 100."));
}

TEST_F(ListasTest, PorcentajesQueNoSuman100)
{
    TListPreg& l = Lista("L", 1, 2);
    Rotacion(l, "1;2", "50");
    Rotacion(l, "2;1", "40");
    // 50 and 40 add up to 90 and are reported; 50 and 50 pass. When no rotation has a percentage
    // there is nothing to add up and no line appears.
    EXPECT_HAS(Errores(), E("Los porcentajes del grupo L no suman 100."));
    l.ilRotacion[1]->sPorcent_Cond->sCondicion = U("50");
    EXPECT_EQ(Errores().filter(U("porcentajes")).size(), 0);
    for (const auto& r : l.ilRotacion) r->sPorcent_Cond->sCondicion.clear();
    EXPECT_EQ(Errores().filter(U("porcentajes")).size(), 0);
}

TEST_F(ListasTest, OrdenYListasBorradas)
{
    Lista("B", 3, 4);
    Lista("A", 1, 2);
    // Made without the Lista helper, so no question points to this list and the check removes it.
    // The same happens to the group G.
    NuevaListPreg(U("VACIA"), 2, 2);
    NuevoGrupListPreg(U("G"), 1, 2);
    Errores();
    ASSERT_EQ(NumListPreg(), 2);
    // A was created second but ends up first, and the questions follow their lists: nListPreg of
    // question 2 becomes 0 and that of question 4 becomes 1.
    EXPECT_EQ(DameListPreg(1)->sNombre, U("A"));
    EXPECT_EQ(DamePregunta(1, 2)->nListPreg, 0);
    EXPECT_EQ(DamePregunta(1, 4)->nListPreg, 1);
    EXPECT_EQ(NumGrupListPreg(), 0);
    // Removed without a line of the check.
    EXPECT_EQ(Est().slWarnings.filter(U("VACIA")).size(), 0);
    EXPECT_EQ(Est().slWarnings.filter(U(" G ")).size(), 0);
    // The fields of the lists are marked with their list.
    EXPECT_EQ(V("P2")->ngrupo, 1);
    EXPECT_EQ(V("P5")->ngrupo, 2);
}

// ------------------------------------------------------------ special flows

class FlujosTest : public ComprobarSeccionesTest {
protected:
    void SetUp() override
    {
        ComprobarSeccionesTest::SetUp();
        Preguntas(8);
    }
    // Main field P1, one branch per pair, codes 1, 2, ...; the fields in the
    // branches carry the flow code.
    TFlujo& Flujo(std::initializer_list<std::pair<const char*, const char*>> ramas)
    {
        auto f = std::make_unique<TFlujo>();
        f->slVarPri << U("P1");
        int c = 1;
        for (const auto& [a, b] : ramas) {
            f->slVarInicio << U(a);
            f->slVarFin << U(b);
            // The counter has already moved on after this call, so the code just added is c - 1 in
            // the loop below. For the first branch, 1 is added, c becomes 2 and the fields get
            // code 1.
            f->ilCodigos.Add(c++);
            // Both ends are included. The names must be registered, because the loop walks the
            // registry from one to the other; a test that needs an unknown name puts it in
            // afterwards.
            for (int i = BuscaVariable(U(a)); i <= BuscaVariable(U(b)); ++i) {
                DameVariable(i)->nDefCodFlujo = c - 1;
                // Fixed at 1, so the helper fits tests with a single flow.
                DameVariable(i)->nFlujo = 1;
            }
        }
        TFlujo& r = *f;
        Est().ListFlu.Add(std::move(f));
        return r;
    }
    static QString Orden(const char* sDe, const char* sTipo, const char* sA)
    {
        return E(U(sDe) + U(":  Tiene ") + U(sTipo) + U(" que van a la variable ") + U(sA) +
                 U(" que interfieren el orden del flujo especial."));
    }
};

TEST_F(FlujosTest, CruzaGrupoPreguntas)
{
    ComprobarTodo(true, true);   // registry numbers
    NuevaListPreg(U("L"), 3, 5);  // P4..P6: registry 16..18
    for (int q = 4; q <= 6; ++q) DamePregunta(1, q)->nListPreg = 0;
    // The system fields come first in the registry, so p is the index of P1 and p + 1 that of P2.
    const int p = nNumVariablesSistema;
    EXPECT_TRUE(CruzaGrupoPreguntas(p + 1, p + 4));    // P2..P5 holds its start only
    EXPECT_TRUE(CruzaGrupoPreguntas(p + 4, p + 7));    // P5..P8 holds its end only
    EXPECT_FALSE(CruzaGrupoPreguntas(p + 1, p + 6));   // holds the whole list
    EXPECT_FALSE(CruzaGrupoPreguntas(p + 3, p + 5));   // inside the list
    // The field already carries its list number, although no full check has run since the list was
    // created.
    EXPECT_EQ(V("P5")->ngrupo, 1);
    // The branch from P2 to P5 holds the start of the list P4 to P6 but not its end, the same
    // crossing as in the first call above.
    Flujo({{"P2", "P5"}});
    EXPECT_HAS(Errores(), E("Flujo nº 1: Se encuentra cruzado con un grupo de preguntas"));
}

TEST_F(FlujosTest, RamaAlFinalYCodigoDeFlujo)
{
    Flujo({{"P2", "P3"}, {"P5", "P8"}});
    // P4 lies between the two branches, after P3 and before P5. With -1 as its flow code it is the
    // one field reported as wrong; the second branch also reaches P8, the last field, and gets the
    // other message.
    V("P4")->nDefCodFlujo = -1;
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Flujo nº 1: No puede estar al final del cuestionario"));
    EXPECT_HAS(sl, E("P4: Flujo erroneo Flujo nº 1"));
    EXPECT_EQ(sl.filter(U("Flujo erroneo")).size(), 1);
}

TEST_F(FlujosTest, SaltosDeLasRamas)
{
    Flujo({{"P2", "P3"}, {"P4", "P5"}});
    Salto("P3", "P1");   // back to main from the branch's end
    Salto("P2", "P1");   // from inside: not allowed
    Salto("P2", "P3");
    Salto("P5", "P6");   // next visible field: code 2 is not exclusive
    const QStringList sl = Errores();
    EXPECT_HASNT(sl, Orden("P3", "saltos", "P1"));
    EXPECT_HAS(sl, Orden("P2", "saltos", "P1"));
    EXPECT_HASNT(sl, Orden("P2", "saltos", "P3"));
    EXPECT_HAS(sl, Orden("P5", "saltos", "P6"));
    (*V("P1")->Codigos)[1]->nExcluyente = 1;
    // Index 1 is code 2, whose branch is P4 to P5. Once that code is exclusive, the end of its
    // branch may jump to the next field, P6.
    EXPECT_HASNT(Errores(), Orden("P5", "saltos", "P6"));
}

// The field after the flow is the first one without a hide condition at all,
// even an empty one.
TEST_F(FlujosTest, SiguienteSinCondicionDeOcultar)
{
    Flujo({{"P2", "P3"}});
    (*V("P1")->Codigos)[0]->nExcluyente = 1;
    // An empty object is enough to count as a hide condition, so P4 is passed over and P5 becomes
    // the field after the flow.
    V("P4")->Oculta = std::make_unique<TExpComp>();
    Salto("P3", "P4");
    Salto("P3", "P5");
    const QStringList sl = Errores();
    EXPECT_HAS(sl, Orden("P3", "saltos", "P4"));
    EXPECT_HASNT(sl, Orden("P3", "saltos", "P5"));
}

// All jumps of a branch are reported before its filters.
TEST_F(FlujosTest, SaltosDeLaRamaAntesQueSusFiltros)
{
    Flujo({{"P2", "P4"}});
    // The filter is added first and belongs to an earlier field than the jump, so neither order of
    // creation nor order of fields could explain the expected sequence.
    Filtro("P2", "P7");
    Salto("P3", "P7");
    EXPECT_EQ(Errores().filter(U("interfieren")),
              QStringList({Orden("P3", "saltos", "P7"), Orden("P2", "filtros", "P7")}));
}

TEST_F(FlujosTest, FiltrosDeLasRamas)
{
    Flujo({{"P2", "P4"}});
    Filtro("P4", "?");   // the branch's last field: any filter
    Filtro("P2", "?");
    Filtro("P2", "P3");
    Filtro("P3", "P7");
    const QStringList sl = Errores();
    // The same "?" is refused on P4, the last field of the branch, and accepted on P2 inside it.
    EXPECT_HAS(sl, Orden("P4", "filtros", "?"));
    EXPECT_HASNT(sl, Orden("P2", "filtros", "?"));
    EXPECT_HASNT(sl, Orden("P2", "filtros", "P3"));
    EXPECT_HAS(sl, Orden("P3", "filtros", "P7"));
}

TEST_F(FlujosTest, CampoPrincipalYEntradasDesdeFuera)
{
    Flujo({{"P2", "P3"}, {"P4", "P5"}});
    // P4 starts the branch of code 2 and the condition asks for code 2, so this jump is the normal
    // way in. The next one goes to P3, the end of the first branch and not its start, and is
    // reported.
    Salto("P1", "P4", "LAST(P1)=2");
    Salto("P1", "P3", "P1=1");
    Filtro("P1", "?");
    Salto("P7", "P2");
    Filtro("P8", "P5");
    const QStringList sl = Errores();
    EXPECT_HASNT(sl, Orden("P1", "saltos", "P4"));
    EXPECT_HAS(sl, Orden("P1", "saltos", "P3"));
    EXPECT_HAS(sl, Orden("P1", "filtros", "?"));
    // Fields outside the flow get a different message from the one Orden builds: it says that the
    // target is included in a special flow.
    EXPECT_HAS(sl, E("P7:  Tiene saltos que van a la variable P2 que está incluida en un flujo especial."));
    EXPECT_HAS(sl, E("P8:  Tiene filtros que van a la variable P5 que está incluida en un flujo especial."));
}

TEST_F(FlujosTest, CampoNoRegistrado)
{
    TFlujo& f = Flujo({{"P2", "P3"}});
    // Replaced after the helper has marked the fields, since Flujo needs a registered end. The
    // unknown name is then the single line for this flow.
    f.slVarFin[0] = U("NADA");
    const QStringList sl = Errores();
    EXPECT_EQ(sl.filter(U("Flujo nº 1")), QStringList{E("Flujo nº 1: NADA No existe. ")});
}

// ------------------------------------------------------- entities and macros

class ModulosTest : public ComprobarSeccionesTest {
protected:
    void SetUp() override
    {
        ComprobarSeccionesTest::SetUp();
        Preguntas(8);
        auto e = std::make_unique<TEntidad>();
        e->nombre = U("E");
        // Kept for the tests before ownership moves to ListEntidades. The pointer does not own the
        // entity.
        entidad = e.get();
        Est().ListEntidades.Add(std::move(e));
    }
    // Fills in styles, button text and a name of the form M_A, so that a module is complete by
    // default and a test spoils only what it wants to see reported.
    TModulos& Modulo(const char* sNombre, const char* sIni, const char* sFin)
    {
        auto m = std::make_unique<TModulos>();
        m->nombre = U(sNombre);
        m->sVari = U("M_") + U(sNombre);
        m->VarIni = U(sIni);
        m->VarFin = U(sFin);
        m->sClaseTexto = m->sClaseVar = U("c");
        m->sCod->GuardaCodigo(1, U("Botón"));
        TModulos& r = *m;
        entidad->ListModulos.Add(std::move(m));
        return r;
    }
    TEntidad* entidad = nullptr;
    const QString sContiguas = E("Las variables seleccionadas no son contiguas.");
};

TEST_F(ModulosTest, Contiguidad)
{
    // In the first case the second module starts at P6, right after P5. In the second P6 is left
    // out, and in the third the modules are contiguous but listed in reverse order, which is
    // reported as well.
    const struct {
        std::pair<const char*, const char*> a, b;
        int nErrores;
    } aCasos[] = {{{"P3", "P5"}, {"P6", "P8"}, 0}, {{"P3", "P5"}, {"P7", "P8"}, 1}, {{"P6", "P8"}, {"P3", "P5"}, 1}};
    for (const auto& c : aCasos) {
        // Modules of the previous case would add their own line and spoil the count.
        entidad->ListModulos.Clear();
        Modulo("A", c.a.first, c.a.second);
        Modulo("B", c.b.first, c.b.second);
        EXPECT_EQ(Errores().count(sContiguas), c.nErrores) << c.a.first << c.b.first;
    }
}

TEST_F(ModulosTest, CamposYNombres)
{
    Modulo("A", "", "P4").sClaseVar.clear();
    TModulos& b = Modulo("B", "P5", "P6");
    b.sVari = U("P1");   // a field of no module
    b.sCod->ilTxtCods.Clear();
    Modulo("C", "P7", "P8").sVari = U("M_A");
    const QStringList sl = Errores();
    EXPECT_HAS(sl, E("Falta introducir el estilo de la variable en el módulo A"));
    // The initial field of module A is empty, which is why the message has two spaces where the
    // name would stand.
    EXPECT_HAS(sl, E("Entidad E - Módulo A - La variable inicial  no existe en el cuestionario"));
    EXPECT_HAS(sl, E("Las variables inicial y final no están asignadas"));
    EXPECT_HAS(sl, E("El nombre de la variable P1 ya ha sido utilizado"));
    EXPECT_HAS(sl, E("El texto del botón no puede estar vacío en el módulo B"));
    EXPECT_HAS(sl, E("Los nombres asignados a los módulos han sido repetidos."));
    // The module's own field passes.
    V("P1")->sEntidad = U("E");
    // With entity and module set, P1 counts as the field of module B itself, so the name is no
    // longer a clash.
    V("P1")->sModulo = U("B");
    EXPECT_HASNT(Errores(), E("El nombre de la variable P1 ya ha sido utilizado"));
}

TEST_F(ComprobarSeccionesTest, PaginasDeMacrosEjecutadas)
{
    Preguntas(2);
    TVariableQue* r = V("P2");
    r->Metodo = 5;
    NuevaRegla(U("P2"));
    // P2 has two codes, and among these lines marcas0 and marcas1 get compiled. marcas2 and "otra"
    // stay without code although their condition is valid.
    for (const char* s : {"marcas0", "marcas2", "marcas1", "otra"}) {
        auto l = std::make_unique<TPropsFlash>();
        l->sPropiedad = U(s);
        l->sCondicion = U("P1=1");
        r->nRegla->ilFlash.Add(std::move(l));
    }
    auto m = std::make_unique<TMacroQue>();
    m->sNomMacro = U("MAC");
    auto pg = std::make_unique<TPagina>();
    auto q = std::make_unique<TPregunta>(U("MQ"), 0);
    // The page of the macro holds the same P2 object that has the rule, so compiling through the
    // macro shows up in r->nRegla.
    q->ListVar.Add(r);
    auto t = std::make_unique<TTexto>();
    t->sNombre = U("TX");
    // Old code that has to disappear: the text's reference does not compile, and the list is
    // expected to be empty after the executed run.
    t->slCodComp << U("viejo");
    auto ref = std::make_unique<TTXTRefer>();
    ref->Condicion = U("P1=");
    t->ilReferencias.Add(std::move(ref));
    q->ListText.Add(std::move(t));
    pg->ListPreg.Add(std::move(q));
    m->ListPag.Add(std::move(pg));
    TMacroQue& mac = *m;
    Est().ListaMacros.Add(std::move(m));
    // A reference to the live list, so the expectations after each run see the current state.
    const auto& lineas = r->nRegla->ilFlash;
    // Never executed: nothing compiled; reported while saving.
    EXPECT_HAS(Errores(), E("MAC no ha sido ejecutada"));
    EXPECT_TRUE(lineas[0]->sCodComp.isEmpty());
    mac.fEjecutada = true;
    QStringList sl = Errores();
    EXPECT_FALSE(lineas[0]->sCodComp.isEmpty());
    EXPECT_TRUE(lineas[1]->sCodComp.isEmpty());
    EXPECT_FALSE(lineas[2]->sCodComp.isEmpty());
    EXPECT_TRUE(lineas[3]->sCodComp.isEmpty());
    EXPECT_TRUE(mac.ListPag[0]->ListPreg[0]->ListText[0]->slCodComp.isEmpty());
    EXPECT_HAS(sl, E("Referencia 1 en texto TX: P1="));
    // A line that does not compile is not reported and keeps its code.
    const QByteArray mstAntes = lineas[2]->mst;
    ASSERT_FALSE(mstAntes.isEmpty());
    lineas[2]->sCondicion = U("P1=");
    sl = Errores();
    EXPECT_HASNT(sl, E("Macro MAC - Variable P2: P1="));
    // Both the rule line and the text reference now contain P1=, and just the reference appears in
    // the errors.
    EXPECT_EQ(sl.filter(U("P1=")), QStringList{E("Referencia 1 en texto TX: P1=")});
    EXPECT_EQ(lineas[2]->mst, mstAntes);
    EXPECT_FALSE(lineas[2]->sCodComp.isEmpty());
}

// ---------------------------------------------------------------- stability

TEST_F(ComprobarSeccionesTest, SegundaComprobacionIgual)
{
    Preguntas(8);
    NuevaListPreg(U("L"), 3, 4);
    DamePregunta(1, 4)->nListPreg = 0;
    DamePregunta(1, 5)->nListPreg = 0;
    // No question is assigned to this list, so the first run removes it and the second starts with
    // one list fewer. Such a clean-up must not change the errors reported.
    NuevaListPreg(U("SOBRA"), 6, 6);
    Salto("P1", "P5");
    auto f = std::make_unique<TFlujo>();
    f->slVarPri << U("P1");
    f->slVarInicio << U("P6");
    f->slVarFin << U("P7");
    f->ilCodigos.Add(1);
    Est().ListFlu.Add(std::move(f));
    ComprobarTodo(false, true);
    // Copied before the second run, which fills the same list in Est() again.
    QStringList slPrimera = Est().slErrores;
    const QStringList slAvisos = Est().slWarnings;
    ComprobarTodo(false, true);
    EXPECT_EQ(Est().slErrores, slPrimera);
    // The removed list is no line of either run.
    EXPECT_EQ(Est().slWarnings.filter(U("SOBRA")).size(), 0);
    EXPECT_EQ(slAvisos.filter(U("SOBRA")).size(), 0);
    EXPECT_EQ(NumListPreg(), 1);
}

}   // namespace
