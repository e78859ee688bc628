// Widget property classes: constructor values and the per-language text
// family with its selectors.
#include "model/TPropsWidget.h"

#include <gtest/gtest.h>

namespace {

TEST(PropsWidget, ValoresDelConstructor)
{
    const TPropsSuper s;
    // These switches are texts, not bools: a fresh object must hold the word "false", since an
    // empty text would reach the output as an empty value.
    for (const QString& l : {s.fVmaxProductsBuy, s.fVminProductsBuy, s.fVmaxPriceBuy, s.fVminPriceBuy, s.fVfixedpanel,
                             s.fVfixpanTrasparent, s.fVfixpanSombra, s.fVSavePrices})
        EXPECT_EQ(l, QStringLiteral("false"));
    EXPECT_TRUE(s.iltxtmaxProductsBuy.IsEmpty() && s.iltxtminPriceBuy.IsEmpty());
    EXPECT_EQ(s.fVshowtextPrices, 0);
    EXPECT_EQ(s.fVshowtextOffer, 0);
    EXPECT_EQ(s.fVtextpricesalign, QStringLiteral("center"));
    EXPECT_EQ(s.fVtextoffersalign, QStringLiteral("center"));
    EXPECT_EQ(s.fVtextpricespos, QStringLiteral("antes"));
    EXPECT_EQ(s.fVtextofferspos, QStringLiteral("antes"));
    EXPECT_EQ(s.fVfixpanColor, 0xFFFFFF);
    EXPECT_EQ(s.fVfixpanLineColor, 0x666666);
    EXPECT_EQ(s.fVfixtxtfont, QStringLiteral("Arial"));
    EXPECT_EQ(s.fVfixtxtSize, 12);
    EXPECT_EQ(TPropsSuperA().fVtoolTipSize, 125);
    EXPECT_EQ(TPropsPodium().fVtoolTipSize, 125);
    EXPECT_EQ(TPropsSlider().fVbNS, QStringLiteral("false"));
    EXPECT_EQ(TPropsSlider().fVbNC, QStringLiteral("false"));
    EXPECT_EQ(TLineasRank().nFijo, 0);
    EXPECT_EQ(TLineasPanSuper().px, 0);
    // A new podium line starts with group -1, so it can be told from one put in group 0.
    EXPECT_EQ(TLineasPodium().nGrp, -1);
}

TEST(PropsWidget, TextosPorSelector)
{
    TPropsSuper s;
    TPropsRank r;
    TPropsSlider sl;
    TPropsReglaCaras c;
    TLineasSuper l;
    // Each selector reaches its own list: store 1, 2 … and read them back.
    for (int t = 0; t < 4; ++t) s.GuardaTexto(t, 1, QString::number(t));
    // The selectors of GuardaTextoFijo are numbered apart from those of GuardaTexto and go one
    // further, 0 to 4 against 0 to 3. The stored text is the selector itself, so a list filled by
    // the wrong selector shows the wrong digit below.
    for (int t = 0; t < 5; ++t) s.GuardaTextoFijo(t, 1, QString::number(t));
    for (int t = 0; t < 7; ++t) r.GuardaTexto(t, 1, QString::number(t));
    for (int t = 0; t < 4; ++t) sl.GuardaTexto(t, 1, QString::number(t));
    EXPECT_EQ(s.iltxtmaxPriceBuy[0]->sTexto, QStringLiteral("1"));
    EXPECT_EQ(s.iltxtminProductsBuy[0]->sTexto, QStringLiteral("2"));
    EXPECT_EQ(s.ilEtiMoneda[0]->sTexto, QStringLiteral("4"));
    EXPECT_EQ(r.ilTextoNC[0]->sTexto, QStringLiteral("6"));
    EXPECT_EQ(sl.ilTextoNS[0]->sTexto, QStringLiteral("2"));
    for (int t = 0; t < 7; ++t) EXPECT_EQ(r.RetornaTexto(t, 1), QString::number(t));
    // Outside the range: nothing stored, empty read.
    s.GuardaTexto(4, 1, QStringLiteral("x"));
    s.GuardaTextoFijo(-1, 1, QStringLiteral("x"));
    r.GuardaTexto(7, 1, QStringLiteral("x"));
    EXPECT_TRUE(s.RetornaTexto(4, 1).isEmpty());
    EXPECT_TRUE(s.RetornaTextoFijo(5, 1).isEmpty());
    EXPECT_TRUE(r.RetornaTexto(7, 1).isEmpty());
    EXPECT_TRUE(sl.RetornaTexto(4, 1).isEmpty());
    // Any non-zero selector of a product or of the smiley ruler is the second list.
    l.GuardaTexto(5, 1, QStringLiteral("oferta"));
    EXPECT_EQ(l.RetornaTexto(1, 1), QStringLiteral("oferta"));
    EXPECT_TRUE(l.RetornaTexto(0, 1).isEmpty());
    // The read uses selector 1 and still finds what selector 9 stored, as both are non-zero.
    c.GuardaTexto(9, 2, QStringLiteral("min"));
    EXPECT_EQ(c.RetornaTexto(1, 2), QStringLiteral("min"));
    // Replace, append, no fall-back.
    r.GuardaTexto(0, 1, QStringLiteral("otra"));
    r.GuardaTexto(0, 3, QStringLiteral("tres"));
    // The loop above left one entry for language 1. "otra" replaces it and "tres" is added for
    // language 3, which makes two and not three.
    EXPECT_EQ(r.ilTextoLimpiar.Count(), 2);
    EXPECT_EQ(r.RetornaTexto(0, 1), QStringLiteral("otra"));
    // Language 2 was never stored: the read gives an empty text instead of borrowing the one of
    // language 1 or 3.
    EXPECT_TRUE(r.RetornaTexto(0, 2).isEmpty());
}

TEST(PropsWidget, MarcasDeUnaRegla)
{
    // Brands are counted in one pass that waits for marcas0, then marcas1 and so on, skipping
    // other names. With marcas0, marcas1 and marcas3 the pass still waits for marcas2 at the end,
    // so the count is 2. With marcas1 first, that entry goes by before marcas0 is found, so the
    // count is 1. Case matters: Marcas0 is not counted.
    const struct {
        QStringList props;
        int n;
    } casos[] = {
        {{}, 0},
        {{"marcas0", "imagenes0", "marcas1", "marcas3"}, 2},
        {{"marcas1", "marcas0"}, 1},
        {{"Marcas0"}, 0},
    };
    for (const auto& c : casos) {
        TPropsRegla r;
        for (const QString& s : c.props) {
            auto p = std::make_unique<TPropsFlash>();
            p->sPropiedad = s;
            // The list takes over the property; p is empty after the move and must not be used
            // again.
            r.ilFlash.Add(std::move(p));
        }
        EXPECT_EQ(NumMarcasRegla(r), c.n) << c.props.join(u',').toStdString();
    }
}

}   // namespace
