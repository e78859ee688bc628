// Statistics lists and routines, wildcard matching, date and time differences
// and the tolerant real comparison.
#include "expr/Estadisticas.h"
#include "expr/RutinasEjecucion.h"
#include "common/TIntegerList.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// Spelled short so the lists below read as tables. The routines return this marker itself, so
// exact comparison with it works.
constexpr double x = dValorPerdido;

TEST(ListasGenericas, BloquesPropiosYErroresDeIndice)
{
    TGenericList l;
    auto* p = static_cast<unsigned char*>(l.Add(16));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[15], 0);
    // Inserting in front moves p from index 0 to 1, the index Remove(p) reports below.
    void* q = l.Insert(0, 4);
    EXPECT_EQ(l.Items(0), q);
    // A position past the end or a negative size gives a null pointer, while removing something
    // that is not there throws.
    EXPECT_EQ(l.Insert(5, 4), nullptr);
    EXPECT_EQ(l.Add(-1), nullptr);
    EXPECT_EQ(l.Remove(p), 1);
    EXPECT_THROW(l.Remove(p), EListError);
    EXPECT_THROW(l.Delete(3), EListError);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);

    // The insertion makes this 3, 7, -1, 2.5, so 2.5 sits at index 3; the search is exact, with no
    // tolerance.
    TDoubleList d{3, -1, 2.5};
    d.Insert(1, 7);
    EXPECT_EQ(d.IndexOf(2.5), 3);
    EXPECT_EQ(d.IndexOf(2.50001), -1);
    d.Sort();
    EXPECT_EQ(d.First(), -1);
    EXPECT_EQ(d.Last(), 7);
    d.SetItems(0, 9);
    EXPECT_EQ(d[0], 9);
    EXPECT_EQ(d.Items(0), 9);
    EXPECT_THROW(d.Items(4), EListError);
    EXPECT_THROW(TDoubleList().First(), EListError);
    EXPECT_EQ(CompararDobles(1, 2), -1);
    EXPECT_EQ(CompararDobles(2, 1), 1);
    EXPECT_EQ(CompararDobles(2, 2), 0);
}

TEST(Estadisticas, RutinasSobreValoresPerdidosYEspeciales)
{
    struct Caso {
        const char* sNombre;
        TDoubleList* l;
        double dEsperado;
    };
    int nIdx = 0;
    TDoubleList a{2, x, 5}, b{x, x}, c{4, x, 3}, d{3, x, 4}, e{3, dEspVacio}, f{1, x, 2}, g{2, 4}, h{5, 5, 3}, i{5},
        j{}, k{x, 1e300 * 10};
    // nIdx receives the position of the extreme, or -1 when no value qualifies.
    EXPECT_EQ(MaximoLista(a, nIdx), 5);
    EXPECT_EQ(nIdx, 2);
    EXPECT_EQ(MaximoLista(b, nIdx), x);
    EXPECT_EQ(nIdx, -1);
    // The place of a missing value matters to the minimum: {4, x, 3} gives 3, but {3, x, 4} gives
    // the missing value.
    EXPECT_EQ(MinimoLista(c, nIdx), 3);
    EXPECT_EQ(nIdx, 2);
    EXPECT_EQ(MinimoLista(d, nIdx), x);
    // dEspVacio is about -1.67e308, yet it is not taken as the minimum. An empty list gives 1e300
    // instead of the missing value.
    EXPECT_EQ(MinimoLista(e, nIdx), 3);
    EXPECT_EQ(MinimoLista(j, nIdx), 1e300);
    EXPECT_EQ(nIdx, -1);

    // With true, one missing value spoils the result; with false it is skipped and not counted, so
    // the mean of {1, x, 2} is 3/2.
    EXPECT_EQ(SumaLista(f, true), x);
    EXPECT_EQ(SumaLista(f, false), 3);
    EXPECT_EQ(SumaLista(j, true), 0);
    EXPECT_EQ(MediaLista(f, false), 1.5);
    EXPECT_EQ(MediaLista(f, true), x);
    EXPECT_EQ(MediaLista(b, false), x);
    // The variance divides by the count, not the count less one: {2, 4} has mean 3 and gives
    // (1+1)/2 = 1.
    EXPECT_EQ(VarianzaLista(g, true), 1);
    EXPECT_EQ(DesviacionLista(g, true), 1);
    EXPECT_EQ(DesviacionLista(f, true), x);
    EXPECT_EQ(VarianzaLista(f, false), 0.25);

    EXPECT_EQ(RangoLista(a), 3);
    EXPECT_EQ(RangoLista(b), x);
    // The gaps in {5, 5, 3} are 0 and 2, and equal values do not count. Without two different
    // values the result is 0, even if everything is missing.
    EXPECT_EQ(RangoMinLista(h), 2);
    EXPECT_EQ(RangoMinLista(i), 0);
    EXPECT_EQ(RangoMinLista(b), 0);

    EXPECT_EQ(RepetidosLista(TDoubleList{1, 2, 1}), 1);
    // Two missing values are not a repetition.
    EXPECT_EQ(RepetidosLista(b), 0);
    EXPECT_EQ(RepetidosLista(k), 0);
    EXPECT_EQ(RepetidosLista(g), 0);
}

TEST(Estadisticas, Ranking)
{
    struct Caso { TDoubleList* l; std::optional<int> esperado; };
    TDoubleList a{2, 1, 3}, b{1, 3}, c{1, 1, 2}, d{0, 1}, e{0, -2, x}, f{2.9, 1.2}, g{2, 3};
    // Ranks must run from 1 without gaps or ties, and the result is the highest one; otherwise it
    // is -1. Zero, negative and missing entries are unranked, and with no ranks at all the result
    // is empty. Fractions are cut: {2.9, 1.2} counts as 2, 1.
    const Caso casos[] = {{&a, 3}, {&b, -1}, {&c, -1}, {&d, 1}, {&e, std::nullopt}, {&f, 2}, {&g, -1}};
    for (const Caso& k : casos) EXPECT_EQ(RankingLista(*k.l), k.esperado);
}

TEST(Comodines, TablaDeCoincidencias)
{
    struct Caso { const char* a; const char* b; bool fCoincide; };
    // The question mark works from either side. A star at the start or in the middle needs at
    // least one character, so "ac" fails against "a*c", but the single final star of "ab*" may
    // match nothing.
    const Caso casos[] = {
        {"abc", "abc", true},   {"abc", "a?c", true},  {"a?c", "abc", true},  {"abc", "a?d", false},
        {"abcd", "a?c", false}, {"a?c", "a*c", false}, {"abc", "abd", false}, {"abc", "a*c", true},
        {"axyc", "a*c", true},  {"ac", "a*c", false},  {"ab", "ab*", true},   {"abzz", "ab*", true},
        {"xabc", "*abc", true}, {"abc", "*abc", false}, {"ab*c", "ab*c", true}, {"axb", "a*b*", false},
        {"", "*", true},        {"xb", "a*", false},   {"", "", true},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(CoincideComodin(QString::fromUtf8(k.a), QString::fromUtf8(k.b)), k.fCoincide) << k.a << " / " << k.b;
    // Long texts are matched whole.
    EXPECT_TRUE(CoincideComodin(QStringLiteral("a") + QString(1500, QLatin1Char('m')) + QStringLiteral("z"), "a*z"));
}

TEST(FechasYHoras, DiferenciasConMesesDe30Dias)
{
    TDateTime d31Ene = 0, d1Mar = 0, d1Ene2020 = 0;
    ASSERT_TRUE(CodificaFechaValida(2023, 1, 31, d31Ene));
    ASSERT_TRUE(CodificaFechaValida(2023, 3, 1, d1Mar));
    ASSERT_TRUE(CodificaFechaValida(2020, 1, 1, d1Ene2020));
    EXPECT_EQ(d31Ene, 44957);
    // Days count as 2 months * 30 + (1 - 31) = 30, where the calendar has 29. Months subtract
    // month numbers only, 3 - 1 = 2.
    EXPECT_EQ(DiferenciaFechas(DIAS, d31Ene, d1Mar), 30);
    EXPECT_EQ(DiferenciaFechas(MESES, d31Ene, d1Mar), 2);
    EXPECT_EQ(DiferenciaFechas(ANYOS, d1Mar, d1Ene2020), -3);
    EXPECT_EQ(DiferenciaFechas(DIAS, d1Ene2020, d1Ene2020 + 0.99), 0);
    // Day numbers outside the date range and NaN give the missing value.
    EXPECT_EQ(DiferenciaFechas(DIAS, 1e9, 0), x);
    EXPECT_EQ(DiferenciaFechas(DIAS, std::nan(""), 0), x);
    EXPECT_FALSE(CodificaFechaValida(2023, 2, 29, d31Ene));
    EXPECT_FALSE(CodificaFechaValida(0, 1, 1, d31Ene));

    // Only the time of day counts.
    const double h0830 = 5 + 8.5 / 24, h1015 = 12 + (10 + 15.0 / 60) / 24;
    // The gap is 1 h 45 min: 105 minutes, but 2 in hours, not 1.
    EXPECT_EQ(DiferenciaHoras(HORAS, h0830, h1015), 2);
    EXPECT_EQ(DiferenciaHoras(MINUT, h0830, h1015), 105);
    EXPECT_EQ(DiferenciaHoras(SEGUN, h1015, h0830), -6300);
    EXPECT_EQ(DiferenciaHoras(SEGUN, std::numeric_limits<double>::infinity(), 0), x);
    int h = 0, m = 0, s = 0;
    // The fraction counts forward even below zero: .75 of a day is 18:00, not 06:00.
    ASSERT_TRUE(DecodificaHora(-1.75, h, m, s));   // negative day numbers keep the time of day
    EXPECT_EQ(h, 18);
}

TEST(Reales, IgualdadToleranteYValoresDefinidos)
{
    // The tolerance is about 0.00001, with the bound itself already counted as different.
    EXPECT_TRUE(IgualReal(1, 1.000009));
    EXPECT_FALSE(IgualReal(1, 1.00001));
    EXPECT_TRUE(IgualReal(dEspVacio, -1.67e308));
    EXPECT_FALSE(IgualReal(dEspVacio, dEspAmpersand));
    EXPECT_FALSE(IgualReal(std::nan(""), std::nan("")));
    EXPECT_TRUE(EsValorDefinido(0));
    EXPECT_FALSE(EsValorDefinido(x));
    // Defined values lie strictly inside ±1e300, so the 1e300 that MinimoLista returns for an
    // empty list is not one.
    EXPECT_FALSE(EsValorDefinido(1e300));
    EXPECT_TRUE(EsValorDefinido(-9.9e299));
}

TEST(Reales, FormatoFijoConSeparador)
{
    EXPECT_EQ(FormatoFijo(2.5, 9, 2, '.'), "     2.50");
    EXPECT_EQ(FormatoFijo(-0.125, 20, 5, ','), "            -0,12500");
    // Huge magnitudes switch to exponent form and ignore the requested decimals, but are still
    // right-aligned to the width.
    EXPECT_EQ(FormatoFijo(-1.69e308, 20, 5, '.'), "           -1.69E308");
    EXPECT_EQ(FormatoFijo(1e300, 9, 2, '.'), "    1E300");
}

}   // namespace
