/*
 * Checks tables and subtables in memory: validation of order strings, defaults taken from the
 * study, texts per language and the removal of a language. The order tests need no fixture, while
 * the others run on EntornoModelo and change the study returned by Est(). Constructors read the
 * study's settings, so those tests fill it in before creating the object they look at.
 */
#include "EntornoModelo.h"
#include "model/TTablaItems.h"
#include "common/TextoExpresion.h"

namespace {

// Adds a row without any text, so a test can fill its lists by hand. The plain pointer is taken
// before the move, after which the list owns the row.
TTXTTITextos* NuevaFila(TTablaitems& t)
{
    auto f = std::make_unique<TTXTTITextos>();
    TTXTTITextos* p = f.get();
    t.ilTextos.Add(std::move(f));
    return p;
}

}   // namespace

// OrdenCorrecto returns an empty string when the order is valid and an error message otherwise.
// Elements are split by semicolons or spaces, may be quoted, must lie between 1 and nTxt and may
// not repeat. Not every code has to appear: "1 3" is valid for three, while "1;" fails on its
// empty last element.
TEST(OrdenTablas, OrdenDeCodigosDeSubtabla)
{
    const struct {
        const char* sOrden;
        int nTxt;
        bool fBien;
    } casos[] = {
        {"3;1;2", 3, true}, {"2;2", 3, false}, {"4", 3, false}, {"1;x", 3, false}, {"1;", 3, false},
        {"1 3", 3, true},   {"0;1", 1, false}, {"-2;1", 1, false},  {"\"2\";1", 2, true}, {"", 3, false}, {"1;;2", 3, false},
    };
    TSubTablaitems s;
    for (const auto& c : casos)
        EXPECT_EQ(s.OrdenCorrecto(QString::fromLatin1(c.sOrden), c.nTxt).isEmpty(), c.fBien) << c.sOrden;
    EXPECT_EQ(s.OrdenCorrecto(QStringLiteral("9"), 1), QStringLiteral("Definición incorrecta en el orden"));
    // A NUL inside an element ends Qt's reading of a number: "3<NUL>x" is not 3.
    const QString sNul = QStringLiteral("\"3") + QChar::Null + QStringLiteral("GG1");
    EXPECT_FALSE(s.OrdenCorrecto(sNul, 8).isEmpty());
    // The table's own version has to reject the NUL as well, here with three rows and no groups.
    TTablaitems t;
    EXPECT_FALSE(t.OrdenCorrecto(QStringLiteral("1;2") + QChar::Null + QStringLiteral("x"), 3, 0).isEmpty());
}

// A number followed by G names a group, a bare number names a row. With 5 rows and 2 groups
// "1G;3;2G;5" is valid. Groups may repeat but rows may not, each kind is checked against its own
// count, and at least one row is required.
TEST(OrdenTablas, OrdenDeFilasDeTabla)
{
    const struct {
        const char* sOrden;
        int nTxt, nGrp;
        bool fBien;
    } casos[] = {
        {"1G;3;2G;5", 5, 2, true}, {"1G;3;3", 5, 2, false}, {"1G;1G;2", 2, 2, true}, {"1;3G", 2, 2, false},
        {"1;G1", 2, 2, false},     {"2;2", 3, 0, false},   {"1 3", 3, 0, true},     {"", 3, 0, false},
        {"1G;2G", 3, 2, false},    // no row at all
        {"0;1", 1, 0, false},      {"-2;1", 2, 0, false}, {"1;0G", 1, 2, false}, {"1;-1G", 1, 2, false},
    };
    TTablaitems t;
    for (const auto& c : casos)
        EXPECT_EQ(t.OrdenCorrecto(QString::fromLatin1(c.sOrden), c.nTxt, c.nGrp).isEmpty(), c.fBien) << c.sOrden;
}

using TablaItems = EntornoModelo;

TEST_F(TablaItems, ValoresPorDefectoDelEstudio)
{
    TEstudioQue& e = Est();
    // The header class matches the style added below, so its position and size become 1, 2, 3, 4.
    // The footer class matches none and falls back to 0, 0, 100, 100.
    e.ClaseTIPre = QStringLiteral("Cabecera");
    e.ClaseTIPie = QStringLiteral("NoExiste");
    auto st = std::make_unique<TEstilo>();
    st->Nombre = QStringLiteral("Cabecera");
    st->PosX = 1;
    st->PosY = 2;
    st->LongX = 3;
    st->LongY = 4;
    e.ListEstilos.Add(std::move(st));
    e.porencab = 33;
    e.rad = true;
    e.ntiponormal = 5;
    e.nmetodonormal = 2;
    e.fImprescindibleTabla = false;
    // Created only now, because the defaults are taken from the study at construction.
    TTablaitems t;
    EXPECT_EQ((std::array{t.PrePosX, t.PrePosY, t.PreLongX, t.PreLongY}), (std::array{1, 2, 3, 4}));
    EXPECT_EQ((std::array{t.PiePosX, t.PiePosY, t.PieLongX, t.PieLongY}), (std::array{0, 0, 100, 100}));
    EXPECT_EQ(t.PorcentTxtPreg, 33);
    EXPECT_TRUE(t.fRadBtn);
    EXPECT_EQ(t.nTablaitems, -1);
    EXPECT_EQ(t.nColumnas, 1);

    TSubTablaitems s;
    EXPECT_EQ(s.Tipo, tvNoDef);
    EXPECT_EQ(s.nMosCombo, 1);
    EXPECT_EQ(s.nMosSlider, -1);
    EXPECT_FALSE(s.fImprescindible);
    EXPECT_EQ(s.nTamAlfa, 1024);

    // Type and method work together: with type 5, method 2 turned the combo on, whereas with type
    // 1 method 3 leaves the slider at -1.
    e.ntiponormal = 1;
    e.nmetodonormal = 3;
    TSubTablaitems mul;
    EXPECT_EQ(mul.Tipo, tvMul);
    EXPECT_EQ(mul.nMosSlider, -1);   // methods 2 and 3 apply only to other types
}

TEST_F(TablaItems, TextosDeBotonesYCabecera)
{
    TSubTablaitems s;
    s.GuardaTextoBotones(1, QStringLiteral("Ok"));
    // A blank text removes the entry that language 1 already had. For language 2, which has no
    // entry yet, the same blank text is stored as it is.
    s.GuardaTextoBotones(1, QStringLiteral("   "));
    EXPECT_TRUE(s.ilTextoBotones.IsEmpty());
    s.GuardaTextoBotones(2, QStringLiteral("   "));
    EXPECT_EQ(s.RetornaTextoBotones(2), QStringLiteral("   "));

    TTablaitems t;
    t.GuardaTextoPreg(1, QStringLiteral("a<BR>b"));
    EXPECT_EQ(t.RetornaTextoPreg(1), QStringLiteral("a<br />b"));
    t.ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    t.GuardaTexto2(0, 1, QStringLiteral("x\r\ny"));
    EXPECT_EQ(t.RetornaTexto2(0, 1), NormalizarTamanosFuenteHtml(QStringLiteral("x\r\ny"), nullptr, false));
    // The table has one subtable, at index 0, so index 1 must raise the list error instead of
    // adding one.
    EXPECT_THROW(t.GuardaTexto2(1, 1, QStringLiteral("z")), EListError);
    s.Tipotabla = nTablaReparto;
    EXPECT_EQ(s.Dimetipotabla(), QStringLiteral("Reparto"));
    s.Tipotabla = 9;
    EXPECT_TRUE(s.Dimetipotabla().isEmpty());
}

TEST_F(TablaItems, BorraidiomaYTextoDerecha)
{
    TTablaitems t;
    t.GuardaTextoPreg(2, QStringLiteral("cab"));
    t.GuardaTextoPie(2, QStringLiteral("pie"));
    auto sub = std::make_unique<TSubTablaitems>();
    sub->NuevoCodigoSubTIQue(QStringLiteral("Sí"), QStringLiteral("1"), QString(), 0, 0, 0);
    sub->Codigos[0]->GuardaCodigoTI(2, QStringLiteral("Yes"));
    t.ilSubtablas.Add(std::move(sub));
    TTXTTITextos* f = NuevaFila(t);
    f->ilTxtTextos.Add(new TTXTText{QStringLiteral("primera"), 2});
    f->ilTxtTextos.Add(new TTXTText{QStringLiteral("segunda"), 2});
    f->GuardaDerechaTI(2, QStringLiteral("dcha"));

    // The row does hold a right-hand text in language 2, but only languages registered in the
    // study are looked at. Once language 2 is added, the same call returns true.
    EXPECT_FALSE(t.HayTextoDerecha(0));   // language 2 is not in the study
    auto ingles = std::make_unique<TIdiomas>();
    ingles->nIdioma = 2;
    Est().ListIdiomas.Add(std::move(ingles));
    EXPECT_TRUE(t.HayTextoDerecha(0));

    // Header and code texts in language 2 go, while the code's text in language 1 must remain.
    t.Borraidioma(2);
    EXPECT_TRUE(t.RetornaTextoPreg(2).isEmpty());
    EXPECT_EQ(t.RetornaTextoPie(2), QStringLiteral("pie"));
    EXPECT_TRUE(t.ilSubtablas[0]->Codigos[0]->RetornaCodigoTI(2).isEmpty());
    EXPECT_EQ(t.ilSubtablas[0]->Codigos[0]->RetornaCodigoTI(1), QStringLiteral("Sí"));
    EXPECT_EQ(f->RetornaTextoTI(2), QStringLiteral("segunda"));   // only the first entry goes
    EXPECT_EQ(f->RetornaDerechaTI(2), QStringLiteral("dcha"));
}
