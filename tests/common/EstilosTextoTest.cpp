/*
 * Pins the conversions behind styles: names into identifiers, fonts into web families, border
 * numbers into CSS words and colours into hex texts. The tests that fill lists in gComun reset
 * that shared state before and after, so they don't depend on the order they run in.
 */
#include "common/EstilosTexto.h"
#include "common/Globales.h"

#include <gtest/gtest.h>

TEST(EstilosTexto, NormalizarNombreEstilo)
{
    // Blanks go before the first character is examined: " 9" becomes "9" and then "_9".
    const std::pair<const char*, const char*> casos[] = {
        {"1 Estilo.A", "_1Estilo_A"}, {"Texto de las variables", "Textodelasvariables"}, {"Estilo 1", "Estilo1"},
        {"", ""},                     {" 9", "_9"},                                      {"a.b.c", "a_b_c"},
        {"_x", "_x"},
    };
    for (const auto& [de, a] : casos) EXPECT_EQ(NormalizarNombreEstilo(de), a) << de;
}

TEST(EstilosTexto, FontFamilies)
{
    ReiniciarEstadoComun();
    // The numbers are places counted from 1, hence n - 1 below. An unknown name, an empty one or
    // one in another letter case falls back to the first family.
    const std::pair<const char*, int> casos[] = {
        {"Verdana", 16}, {"Arial", 1}, {"Lucida Sans", 11}, {"Courier", 6}, {"", 1}, {"verdana", 1}, {"Nada", 1},
    };
    for (bool fLista : {false, true}) {   // before and after the list is built
        if (fLista) CrearListaFuentes();
        for (const auto& [sNombre, n] : casos)
            EXPECT_EQ(RetornaFamiliaFuente(sNombre), FuentesWeb().at(n - 1)) << sNombre;
    }
    EXPECT_EQ(gComun.slFuentes.size(), 16);
    EXPECT_EQ(gComun.slFuentes.at(13), "\"Times New Roman\",Times,serif");
    ReiniciarEstadoComun();
}

TEST(EstilosTexto, ZoomListAndBorderWords)
{
    ReiniciarEstadoComun();
    CrearListaZoom();
    ASSERT_EQ(gComun.slZoom.size(), 16);
    EXPECT_EQ(gComun.slZoom.at(6), "1");
    // Factors are texts with a decimal comma, not a point.
    EXPECT_EQ(gComun.slZoom.at(7), "1,10");
    EXPECT_EQ(gComun.slZoom.first(), "0,25");
    EXPECT_EQ(gComun.slZoom.last(), "5");
    ReiniciarEstadoComun();

    const std::pair<int, const char*> casos[] = {{0, "none"}, {1, "solid"}, {4, "double"}, {8, "outset"},
                                                 {9, ""},     {-1, ""}};
    for (const auto& [n, s] : casos) EXPECT_EQ(TipoBordeaCSS(n), s) << n;
}

TEST(EstilosTexto, ColourTexts)
{
    struct Caso { TColor nColor; const char* sRGB; };
    // Red sits in the lowest byte, so the three hex pairs are written in reverse: 8000FF gives FF,
    // 00, 80. Longer values follow the same rule on their first six digits, so 1000000 gives
    // 000010.
    const Caso casos[] = {
        {0x8000FF, "FF0080"},              // red 255, green 0, blue 128
        {0, "000000"},
        {255, "FF0000"},
        {0xFFFFFF, "FFFFFF"},
        {TColor(0xFF000001), "0000FF"},   // system colour: digits taken as they stand
        {0x1000000, "000010"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(ColoraHex(c.nColor), QStringLiteral("0x") + c.sRGB) << c.nColor;
        EXPECT_EQ(ColoraHTML(c.nColor), QStringLiteral("#") + c.sRGB) << c.nColor;
    }
}
