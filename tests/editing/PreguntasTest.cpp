/*
 * Checks creating, finding, deleting and moving questions, and above all how the question lists
 * follow. A list stores only its first and last position in design order, counted from 0 across
 * the pages, plus the number of questions, so each change before or inside it must correct these
 * numbers. Disposicion sets up two pages with one list, and the table tests compare the bounds
 * before and after one operation. When a question lands right at the end of a list, the user is
 * asked whether it joins, and the tests set that answer beforehand.
 */
#include "EntornoEdicion.h"

class Preguntas : public EntornoEdicion {
protected:
    // Two pages with n1 and n2 questions, named by their design-order position,
    // and one question list L over positions ini..fin.
    void Disposicion(int n1, int n2, int ini, int fin)
    {
        AnyadePagina(QStringLiteral("Pantalla 2"));
        int k = 0;
        for (int i = 0; i < n1; ++i) NuevaPregunta(1, QString::number(k++));
        for (int i = 0; i < n2; ++i) NuevaPregunta(2, QString::number(k++));
        // The list is added after the questions. Were it there earlier, each NuevaPregunta would
        // shift its bounds or ask whether to join it.
        auto l = std::make_unique<TListPreg>(QStringLiteral("L"));
        l->nPregIni = ini;
        l->nPregFin = fin;
        l->NumPreg = fin - ini + 1;
        Est().ListPreg.Add(std::move(l));
    }
    const TListPreg& Lista() { return *Est().ListPreg[0]; }
    QString Orden(int nPag)
    {
        QStringList sl;
        for (int i = 1; i <= NumPreguntas(nPag); ++i) sl << DamePregunta(nPag, i)->sNombre;
        return sl.join(u',');
    }
};

TEST_F(Preguntas, NewQuestionGeometryAndCounters)
{
    Est().nPorcent = 37;
    NuevaPregunta(1, QStringLiteral("A"));
    // The second question still starts at 0, so its place does not depend on the height of the
    // first. Its own height comes from nPorcent.
    DamePregunta(1, 1)->LongY = 300;
    NuevaPregunta(1, QStringLiteral("B"));
    const TPregunta& b = *DamePregunta(1, 2);
    EXPECT_EQ(b.PosX, 0);
    EXPECT_EQ(b.PosY, 0);
    EXPECT_EQ(b.LongX, 100);
    EXPECT_EQ(b.LongY, 37);
    EXPECT_EQ(b.nPreg, 2);
    EXPECT_EQ(b.nPag, 1);
    EXPECT_EQ(b.nPregunta, DamePregunta(1, 1)->nPregunta + 1);
    // nPregunta is never handed out twice: after A is deleted, C gets the number after B's, while
    // nPreg is renumbered and B becomes 1.
    const int nSiguiente = b.nPregunta + 1;
    BorraPregunta(1, 1);
    EXPECT_EQ(DamePregunta(1, 1)->nPreg, 1);
    NuevaPregunta(1, QStringLiteral("C"));
    EXPECT_EQ(DamePregunta(1, 2)->nPregunta, nSiguiente);
    EXPECT_EQ(Est().nMaxPre, 2);
    // There is no page 7, so no question is created.
    NuevaPregunta(7, QStringLiteral("X"));
    EXPECT_EQ(NumPreguntasTotal(), 2);
}

TEST_F(Preguntas, HeaderAndFooterShareTheRunningId)
{
    NuevoEncabezadoPie(-1, QStringLiteral("encabezado"), 15);
    NuevoEncabezadoPie(-2, QStringLiteral("pie"), 15);
    // Pages -1 and -2 stand for the header and the footer. Each is a single question, so the
    // question number, here 7, is not looked at.
    const TPregunta* e = DamePregunta(-1, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->sNombre, QStringLiteral("Encabezado"));
    EXPECT_EQ(e->nPag, -1);
    EXPECT_EQ(e->LongY, 15);
    EXPECT_EQ(DameEncabezadoPie(-2)->sNombre, QStringLiteral("Pie"));
    EXPECT_EQ(DamePregunta(-3, 1), nullptr);
    EXPECT_EQ(DameEncabezadoPie(0), nullptr);
    // Neither of the two advances the running ID. Both carry its current value, the first normal
    // question takes that same value, and only then does the page get the next one. An ID is
    // therefore no unique key between them and the questions.
    const int nId = Est().ID;
    EXPECT_EQ(e->ID, nId);
    EXPECT_EQ(DameEncabezadoPie(-2)->ID, nId);
    NuevaPregunta(1, QStringLiteral("Q"));
    AnyadePagina(QStringLiteral("P"));
    EXPECT_EQ(DamePregunta(1, 1)->ID, nId);
    EXPECT_EQ(DamePagina(2)->ID, nId + 1);
    EXPECT_EQ(NumPreguntasTotal(), 1);
}

TEST_F(Preguntas, DesignOrder)
{
    Disposicion(2, 3, 0, 0);
    // Page 1 holds positions 0 and 1, so the second question of page 2 is at position 3.
    EXPECT_EQ(DameOrdenPregunta(DamePregunta(2, 2)->nPregunta), 3);
    EXPECT_EQ(BuscaOrdenPregunta(QStringLiteral("4")), 4);
    EXPECT_EQ(BuscaOrdenPregunta(QStringLiteral("nada")), -1);
    // DamePreguntaGlobal counts from 0 while nPregunta counts from 1, hence the subtraction.
    EXPECT_EQ(DamePreguntaGlobal(DamePregunta(2, 1)->nPregunta - 1), DamePregunta(2, 1));
    NuevoTexto(2, 1, QStringLiteral("t"));
    NuevoTexto(2, 3, QStringLiteral("t"));
    EXPECT_EQ(NumComponentesTotal(), 2);
}

TEST_F(Preguntas, NewQuestionShiftsOrJoinsTheLists)
{
    // The new question goes to the end of page 1, that is to position n1, and the list covers 2 to
    // 4. At 3 it falls inside and the list grows to 5; at 1 it pushes both bounds up by one; at 5
    // it touches the end and the user decides; at 6 nothing changes. nRespuesta matters only where
    // a question is expected.
    const struct {
        int n1, n2;
        int nRespuesta;
        int ini, fin, nNum, nPreguntas;
    } casos[] = {
        {3, 3, nResNo, 2, 5, 4, 0},   // inside the list
        {5, 1, nResSi, 2, 5, 4, 1},   // right after it: asked, joins
        {5, 1, nResNo, 2, 4, 3, 1},   // asked, stays out
        {1, 4, nResNo, 3, 5, 3, 0},   // before it
        {6, 1, nResNo, 2, 4, 3, 0},   // well after it
    };
    for (const auto& c : casos) {
        // Each case needs a fresh study, so the set-up and tear-down are called by hand, besides
        // the calls the test framework makes around the whole test.
        SetUp();
        mensajes.mensajes.clear();
        if (c.nPreguntas) mensajes.Responder(c.nRespuesta);
        Disposicion(c.n1, c.n2, 2, 4);
        NuevaPregunta(1, QStringLiteral("nueva"));
        SCOPED_TRACE(c.n1);
        EXPECT_EQ(Lista().nPregIni, c.ini);
        EXPECT_EQ(Lista().nPregFin, c.fin);
        EXPECT_EQ(Lista().NumPreg, c.nNum);
        ASSERT_EQ(mensajes.mensajes.size(), c.nPreguntas);
        if (c.nPreguntas) {
            EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("Desea insertar la pregunta dentro del grupo L"));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Crear pregunta"));
        }
        TearDown();
    }
}

TEST_F(Preguntas, DeletedQuestionShrinksOrShiftsTheLists)
{
    // Page 1 holds positions 0 to 5. Its fourth question is position 3, inside the list, which
    // shrinks to 2..3. Its first lies before the list and shifts it to 1..3. The second of page 2
    // is position 7 and has no effect.
    const struct {
        int nPag, nPreg;
        int ini, fin;
    } casos[] = {{1, 4, 2, 3}, {1, 1, 1, 3}, {2, 2, 2, 4}};
    for (const auto& c : casos) {
        SetUp();
        Disposicion(6, 2, 2, 4);
        BorraPregunta(c.nPag, c.nPreg);
        EXPECT_EQ(Lista().nPregIni, c.ini) << c.nPag << "/" << c.nPreg;
        EXPECT_EQ(Lista().nPregFin, c.fin) << c.nPag << "/" << c.nPreg;
        TearDown();
    }
    // The last case ended with TearDown, so a study has to be set up again before going on.
    SetUp();
    Disposicion(2, 0, 0, 1);
    // Neither the header nor a question past the end of the page can be deleted this way.
    BorraPregunta(-1, 1);
    BorraPregunta(1, 3);
    EXPECT_EQ(NumPreguntas(1), 2);
}

TEST_F(Preguntas, MovedQuestionCarriesTheListBounds)
{
    // Page 1 holds the questions 0 to 5; the list L holds 2, 3 and 4. Answer 0:
    // no question is asked.
    const struct {
        // Question q goes behind question p, both counted from 1 before the move, with p = 0 as
        // the front. {3, 6} takes question 2 out of the list to the end: 3 and 4 close up to
        // positions 2 and 3, so the list is 2..3. {1, 3} puts question 0 behind question 2, inside
        // the list, which then starts at 1 and holds four.
        int q, p;
        int nRespuesta;
        const char* sOrden;
        int ini, fin, nNum;
    } casos[] = {
        {6, 3, 0, "0,1,2,5,3,4", 2, 5, 4},       // from after the list into it
        {6, 0, 0, "5,0,1,2,3,4", 3, 5, 3},       // from after it to the front
        {3, 6, 0, "0,1,3,4,5,2", 2, 3, 2},       // from inside it to the end
        {3, 4, 0, "0,1,3,2,4,5", 2, 4, 3},       // within it, behind its second question
        {4, 3, 0, "0,1,2,3,4,5", 2, 4, 3},       // onto itself
        {4, 4, 0, "0,1,2,4,3,5", 2, 4, 3},
        {1, 3, 0, "1,2,0,3,4,5", 1, 4, 4},       // from before it into it
        {1, 5, nResSi, "1,2,3,4,0,5", 1, 4, 4},  // from before it to its end: asked, joins
        {1, 5, nResNo, "1,2,3,4,0,5", 1, 3, 3},  // ... stays out
        {1, 6, 0, "1,2,3,4,5,0", 1, 3, 3},       // from before it to after it
    };
    for (const auto& c : casos) {
        SetUp();
        mensajes.mensajes.clear();
        if (c.nRespuesta) mensajes.Responder(c.nRespuesta);
        Disposicion(6, 0, 2, 4);
        Est().fModificado = false;
        MuevePregunta(1, c.q, 1, c.p);
        SCOPED_TRACE(c.sOrden);
        EXPECT_EQ(Orden(1), QLatin1String(c.sOrden));
        EXPECT_EQ(Lista().nPregIni, c.ini);
        EXPECT_EQ(Lista().nPregFin, c.fin);
        EXPECT_EQ(Lista().NumPreg, c.nNum);
        EXPECT_EQ(mensajes.mensajes.size(), c.nRespuesta ? 1 : 0);
        // A move within one page leaves the modified flag alone; a move to another page sets it,
        // as the next test shows.
        EXPECT_FALSE(Est().fModificado);
        TearDown();
    }
}

TEST_F(Preguntas, MoveToAnotherPage)
{
    Disposicion(2, 2, 0, 0);
    Est().fModificado = false;
    MuevePregunta(1, 1, 2, 1);
    EXPECT_EQ(Orden(1), QStringLiteral("1"));
    EXPECT_EQ(Orden(2), QStringLiteral("2,0,3"));
    EXPECT_TRUE(Est().fModificado);
    // The target position does not exist in the first call, nor the source in the second, since
    // page 1 has one question left. Both are ignored.
    MuevePregunta(1, 1, 2, 9);
    MuevePregunta(1, 2, 2, 0);
    EXPECT_EQ(Orden(1), QStringLiteral("1"));
}

TEST_F(Preguntas, MovedToTheFrontOfAListStartingItsPageLeavesIt)
{
    // Page 2 holds the questions 2 to 5 and starts the list 2..4.
    Disposicion(2, 4, 2, 4);
    MuevePregunta(2, 2, 2, 0);
    EXPECT_EQ(Orden(2), QStringLiteral("3,2,4,5"));
    // Question 3 now sits at position 2, ahead of the list, which keeps questions 2 and 4 at
    // positions 3 and 4.
    EXPECT_EQ(Lista().nPregIni, 3);
    EXPECT_EQ(Lista().nPregFin, 4);
    EXPECT_EQ(Lista().NumPreg, 2);
}
