/*
 * Tests the components of a question, that is its texts, images, sounds, videos and fields, and
 * the display order that ties them together. Every component sits in a list of its kind, while
 * ListCompo holds the order on screen by kind and index, so each addition, deletion or move has to
 * keep the two in step. Orden turns that order into a short string for comparison, and
 * OrdenCoherente checks it against the lists. Component numbers start at 1 and positions in the
 * display order at 0, a difference that runs through all the calls.
 */
#include "EntornoEdicion.h"

#include "editing/SaltosFiltros.h"
#include "editing/RegistroVariables.h"

class Componentes : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, QStringLiteral("P1"));
        NuevaPregunta(1, QStringLiteral("P2"));
    }
    TPregunta& Q(int n) { return *DamePregunta(1, n); }
    // Kinds and indexes of the display order, as "V1 T1 I1".
    static QString Orden(const TPregunta& q)
    {
        // Indexed by Tipo, so the letters must follow the numeric order of the kinds: V for 0, T
        // for 1, up to X for 4.
        static const char aLetras[] = "VTISX";
        QStringList sl;
        for (const auto& c : q.ListCompo) sl << QLatin1Char(aLetras[c->Tipo]) + QString::number(c->nIndice);
        return sl.join(u' ');
    }
    int Campo(const char* sNombre, int nPreg)
    {
        const int n = NuevaVariable(QLatin1String(sNombre), tvCatNom, true);
        AnyadeVariablePreg(1, nPreg, n);
        return n;
    }
};

TEST_F(Componentes, NewComponentsTakeNamesNumbersAndIds)
{
    // The five additions move the shared counter on by five. The image, added second, gets nId +
    // 1, the value before its own step, while the field takes the value after it.
    const int nId = Est().ID;
    NuevoTexto(1, 1, QStringLiteral("Hola"));
    NuevaImagen(1, 1, QString());
    NuevoSonido(1, 1, QStringLiteral("s.mp3"));
    NuevoVideo(1, 1, QStringLiteral("v.mp4"));
    Campo("A", 1);
    const TPregunta& q = Q(1);
    EXPECT_EQ(Orden(q), QStringLiteral("T1 I1 S1 X1 V1"));
    EXPECT_TRUE(OrdenCoherente(q));
    EXPECT_EQ(q.ListText[0]->RetornaTexto(1), QStringLiteral("Hola"));
    EXPECT_EQ(q.ListText[0]->ID, 1);   // the text counter
    EXPECT_EQ(q.ListImg[0]->ID, nId + 1);
    EXPECT_EQ(q.ListSon[0]->sNombre, QStringLiteral("Sonido 1"));
    EXPECT_EQ(q.ListVideo[0]->sNombre, U("Vídeo 1"));
    EXPECT_EQ(q.ListVar[0]->ID, nId + 5);   // advanced first
    EXPECT_EQ(Est().ID, nId + 5);
    EXPECT_EQ(NumSonidosRegistro(), 1);
    EXPECT_EQ(NumVideosRegistro(), 1);
    EXPECT_EQ(DameSonido(1, 1, 1)->sFichero, QStringLiteral("s.mp3"));
    // Question 9 and field 99 do not exist; both calls are ignored without touching question 1.
    NuevoTexto(1, 9, QStringLiteral("nada"));
    AnyadeVariablePreg(1, 1, 99);
    EXPECT_EQ(NumTextos(1, 9), 0);
    EXPECT_EQ(NumVariablesPreg(1, 1), 1);
}

TEST_F(Componentes, ImageNamesAndKinds)
{
    // Question number -1 stands for the page header, which has to be created before components can
    // be added to it.
    NuevoEncabezadoPie(-1, QStringLiteral("encabezado"), 15);
    NuevaImagen(1, 1, QString());
    BorraImagen(1, 1, 1);
    EXPECT_EQ(NumImagenesRegistro(), 0);
    // The name counter does not go back on deletion, so this image is number 2 although the
    // register was empty. Header images are named in a series of their own.
    NuevaImagen(1, 1, QString());
    EXPECT_EQ(DameImagen(1, 1, 1)->sNombre, QStringLiteral("Imagen 2"));
    NuevaImagen(1, -1, QString());
    EXPECT_EQ(DameImagen(1, -1, 1)->sNombre, QStringLiteral("Imagen encabezado 1"));
    EXPECT_EQ(DameImagen(1, -1, 1)->nPreg, -1);
    NuevoTexto(1, -1, QStringLiteral("t"));
    EXPECT_EQ(DameTexto(1, -1, 1)->nPreg, -1);
    EXPECT_EQ(DameTexto(1, -1, 1)->nPag, 1);

    // The kind comes from the file ending, in either case for gif: 2 for gif, 1 for jpg, and 0 for
    // png and also for jpeg.
    const struct {
        const char* sFichero;
        int nTipo;
    } casos[] = {{"a.jpeg", 0}, {"a.GIF", 2}, {"b.gif", 2}, {"c.jpg", 1}, {"d.png", 0}};
    for (const auto& c : casos) {
        NuevaImagen(1, 2, carpeta.Archivo(QLatin1String(c.sFichero)));
        EXPECT_EQ(DameImagen(1, 2, NumImagenes(1, 2))->nTipo, c.nTipo) << c.sFichero;
    }
}

TEST_F(Componentes, DeletionLeavesLaterNumbersToTheCaller)
{
    for (const char* s : {"uno", "dos", "tres"}) NuevoTexto(1, 1, QLatin1String(s));
    BorraTexto(1, 1, 2);
    const TPregunta& q = Q(1);
    ASSERT_EQ(q.ListText.Count(), 2);
    EXPECT_EQ(q.ListText[1]->nTex, 3);
    EXPECT_EQ(Orden(q), QStringLiteral("T1 T3"));
    // Finds by component number and answers with the display position: text 3 is now second, hence
    // 1.
    EXPECT_EQ(BuscaIndiceCompo(1, 1, 3, Tctexto), 1);
    EXPECT_EQ(BuscaIndiceCompo(1, 1, 0, Tctexto), 0);   // index 0 is taken as 1
    BorraTexto(1, 1, 5);
    EXPECT_EQ(q.ListText.Count(), 2);
    EXPECT_EQ(DameTextoNom(QStringLiteral("tres")), q.ListText[1]);
}

TEST_F(Componentes, MovesWithinAQuestion)
{
    // Takes the entry at position s and puts it behind position t, with t counted before the
    // removal and -1 meaning the front. For {0, 3}, T1 lands behind T4. Texts keep their numbers
    // in such a move.
    const struct {
        int s, t;
        const char* sOrden;
    } casos[] = {{4, 1, "T1 T2 T5 T3 T4"}, {4, -1, "T5 T1 T2 T3 T4"}, {0, 3, "T2 T3 T4 T1 T5"}, {2, 2, "T1 T2 T3 T4 T5"}};
    for (const auto& c : casos) {
        // Each case needs a fresh question, so the fixture is rebuilt by hand. SetUp runs twice in
        // a row at the start and TearDown at the end, and both must bear that.
        SetUp();
        for (int i = 0; i < 5; ++i) NuevoTexto(1, 1, QString::number(i));
        MueveTexto(1, 1, c.s, 1, 1, c.t);
        EXPECT_EQ(Orden(Q(1)), QLatin1String(c.sOrden)) << c.s << " behind " << c.t;
        TearDown();
    }
    // Within one question any move takes the entry at s, whatever its kind.
    SetUp();
    NuevoTexto(1, 1, QStringLiteral("a"));
    NuevaImagen(1, 1, QString());
    NuevoTexto(1, 1, QStringLiteral("b"));
    Campo("A", 1);
    Est().fModificado = false;
    // Position 1 is the image, and MueveTexto moves it all the same. The modified flag stays down
    // here, whereas MueveImagen raises it.
    MueveTexto(1, 1, 1, 1, 1, 3);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("T1 T2 V1 I1"));
    EXPECT_FALSE(Est().fModificado);
    MueveImagen(1, 1, 0, 1, 1, 1);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("T2 T1 V1 I1"));
    EXPECT_TRUE(Est().fModificado);
    MueveVariable(1, 1, 3, 1, 1, -1, false);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("I1 T2 T1 V1"));
    TearDown();
}

TEST_F(Componentes, MovesBetweenQuestionsKeepBothOrdersCoherent)
{
    NuevoTexto(1, 1, QStringLiteral("a"));
    NuevaImagen(1, 1, QString());
    NuevoTexto(1, 1, QStringLiteral("b"));
    NuevaImagen(1, 1, QString());
    NuevoTexto(1, 2, QStringLiteral("c"));
    TImagen* pImagen = DameImagen(1, 1, 1);
    MueveImagen(1, 1, 1, 1, 2, 0);   // the first image behind the text of P2
    // The moved text is appended to the list of P2 and becomes number 2 there, yet it is shown
    // first: hence "T2 T1 I1". In P1 the remaining text and image are renumbered to 1.
    MueveTexto(1, 1, 0, 1, 2, -1);   // the first text before everything
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("T1 I1"));
    EXPECT_EQ(Orden(Q(2)), QStringLiteral("T2 T1 I1"));
    EXPECT_TRUE(OrdenCoherente(Q(1)));
    // The same object changes question; it is not copied, so pointers to it remain valid.
    EXPECT_EQ(Q(2).ListImg[0], pImagen);
    EXPECT_EQ(Q(2).ListText[1]->sNombre, QStringLiteral("a"));
    EXPECT_EQ(Q(2).ListText[1]->nPreg, 2);
    EXPECT_EQ(NumImagenesRegistro(), 2);
    // Into an item-table question, or from a position of another kind: nothing.
    Q(2).Bloque = 1;
    MueveTexto(1, 1, 0, 1, 2, 0);
    Q(2).Bloque = 0;
    MueveImagen(1, 1, 0, 1, 2, 0);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("T1 I1"));
}

TEST_F(Componentes, MovedFieldFollowsTheHiddenPanel)
{
    const int a = Campo("A", 1);
    Campo("B", 1);
    Campo("C", 1);
    Q(2).Oculta = std::make_unique<TExpComp>();
    Q(2).Oculta->sCondicion = QStringLiteral("B=1");
    TVariableQue* v = DameVariable(a);
    // Entering a question with a hidden condition adds one system filter to the field, carrying
    // that condition. Moving back to a visible question must remove it, or the field would stay
    // filtered by B=1.
    MueveVariable(1, 1, 0, 1, 2, -1, false);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("V1 V2"));
    EXPECT_EQ(Q(1).ListVar[0]->sNomVar, QStringLiteral("B"));
    EXPECT_TRUE(OrdenCoherente(Q(1)));
    EXPECT_TRUE(OrdenCoherente(Q(2)));
    EXPECT_EQ(v->nPreg, 2);
    const auto fFiltrosPanel = [v] {
        int n = 0;
        for (const auto& f : v->Filtros)
            if (f->sDescrip == QLatin1String("Panel oculto") && f->fSistema) {
                ++n;
                EXPECT_EQ(f->sCondicion, QStringLiteral("B=1"));
                EXPECT_EQ(f->sNomVar, QStringLiteral("?"));
            }
        return n;
    };
    EXPECT_EQ(fFiltrosPanel(), 1);
    MueveVariable(1, 2, 0, 1, 1, 0, false);   // back, behind B, into a visible panel
    EXPECT_EQ(fFiltrosPanel(), 0);
    // Unlike a text, a field is inserted in ListVar at the place that matches the display order,
    // so A lies between B and C.
    EXPECT_EQ(Q(1).ListVar[1], v);
    EXPECT_TRUE(OrdenCoherente(Q(1)));
    // Within the question: behind C.
    MueveVariable(1, 1, 1, 1, 1, 2, false);
    EXPECT_EQ(Q(1).ListVar[2], v);
    EXPECT_TRUE(OrdenCoherente(Q(1)));
}

TEST_F(Componentes, BorraVariable)
{
    const int a = Campo("A", 1);
    Campo("B", 1);
    NuevoTexto(1, 1, QStringLiteral("t"));
    Campo("C", 1);
    // The name matches in either case. The result is false after a deletion and for an unknown
    // name alike, so the effect has to be read from the register.
    EXPECT_FALSE(BorraVariable(QStringLiteral("a")));
    EXPECT_EQ(BuscaVariable(QStringLiteral("A")), -1);
    EXPECT_EQ(NumVariables(), a + 2);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("V1 T1 V2"));
    EXPECT_EQ(Q(1).ListVar[1]->sNomVar, QStringLiteral("C"));
    EXPECT_TRUE(OrdenCoherente(Q(1)));
    // A name that is not registered changes nothing.
    EXPECT_FALSE(BorraVariable(QStringLiteral("NOEXISTE")));
    EXPECT_EQ(NumVariables(), a + 2);
    // Takes B off the question but keeps it registered, with page 0. C stays V2 here, whereas
    // BorraVariable renumbered the fields left.
    QuitaVariablePreg(1, 1, 1);
    EXPECT_EQ(Orden(Q(1)), QStringLiteral("T1 V2"));
    EXPECT_EQ(DameVariable(BuscaVariable(QStringLiteral("B")))->nPag, 0);
}

TEST_F(Componentes, MediaLists)
{
    for (const char* s : {"Fotos", "Audios"}) {
        auto l = std::make_unique<TListaMedia>();
        l->sNombre = QLatin1String(s);
        Est().ListMedia.Add(std::move(l));
    }
    EXPECT_EQ(NumListasMedia(), 2);
    EXPECT_EQ(DameListaMediaNom(QStringLiteral("audios")), DameListaMedia(2));
    EXPECT_EQ(DameListaMedia(3), nullptr);
    // Positions start at 1, and the later lists move up. Position 5 does not exist and is ignored.
    BorraListaMedia(1);
    BorraListaMedia(5);
    EXPECT_EQ(DameListaMedia(1)->sNombre, QStringLiteral("Audios"));
}
