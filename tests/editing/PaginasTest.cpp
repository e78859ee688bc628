/*
 * Checks page lookup, moving, deletion and the test that allows a move. Pages are addressed by
 * position from 1, which changes when they move, while macros refer to a page by its nGeneraPag,
 * which stays with it. The tests give pages simple names and read the order back from those names,
 * so the result of a move does not depend on any stored number.
 */
#include "EntornoEdicion.h"

#include "model/TMacros.h"
#include "editing/RegistroVariables.h"

// A member function cannot be called Paginas, as that name means the constructor, hence the
// underscore in Paginas_.
class Paginas : public EntornoEdicion {
protected:
    // Pages named 1 to n (the start page renamed "1").
    void Paginas_(int n)
    {
        DamePagina(1)->sNombre = QStringLiteral("1");
        for (int i = 2; i <= n; ++i) AnyadePagina(QString::number(i));
    }
    QString Orden() const
    {
        QStringList sl;
        for (int i = 1; i <= NumPaginas(); ++i) sl << DamePagina(i)->sNombre;
        return sl.join(u',');
    }
    // Add takes ownership and returns the index of the new entry. The reference stays good while
    // the study keeps the macro, so a test can read the anchor after a move.
    TMacroQue& Macro(int nGenPagAnt)
    {
        auto m = std::make_unique<TMacroQue>();
        m->nGenPagAnt = nGenPagAnt;
        return *Est().ListaMacros[Est().ListaMacros.Add(std::move(m))];
    }
};

TEST_F(Paginas, LookupsAndIds)
{
    AnyadePagina(QStringLiteral("A"));
    // Both counters hold the next value to hand out, so B gets exactly these and the second A gets
    // the ones after them.
    const int nId = Est().ID, nGen = gModelo.nSigGenPag;
    AnyadePagina(QStringLiteral("B"));
    AnyadePagina(QStringLiteral("A"));
    // Pages 2 and 4 are both named A and the later one is found. Letter case counts, unlike in
    // element names.
    EXPECT_EQ(BuscaPagina(QStringLiteral("A")), 4);
    EXPECT_EQ(BuscaPagina(QStringLiteral("a")), -1);
    EXPECT_EQ(DamePagina(3)->ID, nId);
    EXPECT_EQ(DamePagina(4)->ID, nId + 1);
    EXPECT_EQ(Est().ID, nId + 2);
    EXPECT_EQ(DamePagina(3)->nGeneraPag, nGen);
    EXPECT_EQ(DamePagina(4)->nGeneraPag, nGen + 1);
    EXPECT_EQ(DamePaginaGen(nGen + 1), DamePagina(4));
    EXPECT_EQ(DamePaginaGen(999), nullptr);
    for (int n : {0, -1, NumPaginas() + 1}) EXPECT_EQ(DamePagina(n), nullptr) << n;
}

TEST_F(Paginas, MuevePagina)
{
    // Page a goes behind page b, both counted before the move, and b = 0 means the front. {2, 4}
    // lifts page 2 out and puts it after page 4: 1,3,4,2,5. A target past the last page changes
    // nothing.
    const struct {
        int a, b;
        const char* sOrden;
    } casos[] = {
        {2, 4, "1,3,4,2,5"}, {4, 1, "1,4,2,3,5"}, {3, 3, "1,2,3,4,5"},
        {3, 0, "3,1,2,4,5"}, {1, 5, "2,3,4,5,1"}, {5, 6, "1,2,3,4,5"},
    };
    Paginas_(5);
    // The order is restored by placing page i behind position i - 1. By then the pages before it
    // are already right, so one pass is enough whatever the last case left.
    for (const auto& c : casos) {
        // Back to 1..5 first.
        for (int i = 1; i <= 5; ++i) MuevePagina(BuscaPagina(QString::number(i)), i - 1);
        ASSERT_EQ(Orden(), QStringLiteral("1,2,3,4,5"));
        MuevePagina(c.a, c.b);
        EXPECT_EQ(Orden(), QLatin1String(c.sOrden)) << c.a << " behind " << c.b;
    }
}

TEST_F(Paginas, MacroPagesAndAnchors)
{
    Paginas_(5);
    DamePagina(2)->fMacro = true;
    // While page 2 is marked as made by a macro, page 1 cannot be moved away from it and the order
    // stays.
    MuevePagina(1, 3);
    EXPECT_EQ(Orden(), QStringLiteral("1,2,3,4,5"));
    DamePagina(2)->fMacro = false;

    // A macro after page 5 now follows the nearest earlier page no macro made;
    // one after page 1 (the target) now follows the moved page.
    DamePagina(3)->fMacro = true;
    DamePagina(4)->fMacro = true;
    // The numbers are read before the move, since afterwards positions 2 and 5 hold other pages.
    const int nGen2 = DamePagina(2)->nGeneraPag, nGen5 = DamePagina(5)->nGeneraPag;
    TMacroQue& tras5 = Macro(nGen5);
    TMacroQue& tras1 = Macro(DamePagina(1)->nGeneraPag);
    MuevePagina(5, 1);
    EXPECT_EQ(Orden(), QStringLiteral("1,5,2,3,4"));
    // Going back from page 5, pages 4 and 3 are skipped as macro pages, so the macro is anchored
    // to page 2.
    EXPECT_EQ(tras5.nGenPagAnt, nGen2);
    EXPECT_EQ(tras1.nGenPagAnt, nGen5);
}

TEST_F(Paginas, BorraPaginaRenumbersWhatFollows)
{
    Paginas_(4);
    for (int p = 1; p <= 4; ++p) {
        // nPagina is filled in by hand so that the renumbering after the deletion can be seen.
        DamePagina(p)->nPagina = p;
        NuevaPregunta(p, QStringLiteral("Q%1").arg(p));
        NuevoTexto(p, 1, QStringLiteral("t"));
        NuevaImagen(p, 1, QString());
        NuevoSonido(p, 1, QString());
        AnyadeVariablePreg(p, 1, NuevaVariable(QStringLiteral("V%1").arg(p), tvCatNom, true));
    }
    NuevaPregunta(2, QStringLiteral("Q2b"));
    const int nMax = Est().nMaxPre;
    // Cleared after the set-up, so the flag checked below can only come from BorraPagina.
    Est().fModificado = false;
    BorraPagina(2);
    EXPECT_EQ(Orden(), QStringLiteral("1,3,4"));
    // Page 2 held two questions, Q2 and Q2b, and both leave the count. Its image also leaves the
    // registry, which goes from four to three.
    EXPECT_EQ(Est().nMaxPre, nMax - 2);
    EXPECT_TRUE(Est().fModificado);
    EXPECT_EQ(NumImagenesRegistro(), 3);
    for (int p = 2; p <= 3; ++p) {
        const TPregunta& q = *DamePregunta(p, 1);
        EXPECT_EQ(DamePagina(p)->nPagina, p);
        EXPECT_EQ(q.nPag, p);
        EXPECT_EQ(q.ListVar[0]->nPag, p);
        EXPECT_EQ(q.ListText[0]->nPag, p);
        EXPECT_EQ(q.ListImg[0]->nPag, p);
        EXPECT_EQ(q.ListSon[0]->nPag, p + 1);   // sounds keep theirs
    }
    // A page that does not exist is ignored.
    BorraPagina(9);
    EXPECT_EQ(NumPaginas(), 3);
}

TEST_F(Paginas, PuedeMoverPaginaProtectsQuestionLists)
{
    Paginas_(5);
    for (int p = 1; p <= 5; ++p)
        for (int q = 0; q < 2; ++q) NuevaPregunta(p, QStringLiteral("Q"));
    // Positions: page 2 holds 2 and 3, page 3 holds 4 and 5.
    auto l = std::make_unique<TListPreg>(QStringLiteral("L"));
    l->nPregIni = 3;
    l->nPregFin = 4;
    Est().ListPreg.Add(std::move(l));

    // Page 3 holds part of the list, which covers positions 3 and 4, so it may not move. Page 5
    // may not go behind page 2 either, as its questions would land between the two listed ones.
    // Behind page 3 it comes after the whole list and is allowed.
    EXPECT_FALSE(PuedeMoverPagina(3, 5));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Acción cancelada. La página movida contiene un grupo de preguntas. Elimine el grupo y vuelva a intentarlo"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Mover página"));
    EXPECT_FALSE(PuedeMoverPagina(5, 2));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("Acción cancelada. El movimiento de páginas afecta a un grupo de preguntas"));
    EXPECT_TRUE(PuedeMoverPagina(5, 3));
    EXPECT_TRUE(PuedeMoverPagina(1, 0));
    EXPECT_EQ(mensajes.mensajes.size(), 2);
    // PuedeMoverPagina only answers; even an allowed move is not carried out.
    EXPECT_EQ(Orden(), QStringLiteral("1,2,3,4,5"));
}
