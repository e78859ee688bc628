/*
 * Checks how references written as @ and a number are read out of texts. DameReferenciasTexto
 * lists those of one string, and MaxReferenciaTexto finds the highest in a text with several
 * translations.
 */
#include "EntornoEdicion.h"
#include "editing/ReferenciasTexto.h"

namespace {

QList<int> Lista(const TIntegerList& il) { return QList<int>(il.begin(), il.end()); }

TEST(ReferenciasTextoTest, NumerosDistintosEnOrden)
{
    // The result is sorted and free of repeats. A number ends at the first non-digit and leading
    // zeros drop out, so "@12a@007" gives 7 and 12. One too large for an int is held at the
    // largest int.
    struct Caso {
        const char* s;
        QList<int> il;
    } casos[] = {
        {"", {}},
        {"sin arroba", {}},
        {"@ @x @@", {}},
        {"@3 y @1@2, otra vez @3", {1, 2, 3}},
        {"@12a@007", {7, 12}},
        {"@@5", {5}},
        {"@99999999999999", {2147483647}},
    };
    for (const Caso& c : casos) EXPECT_EQ(Lista(DameReferenciasTexto(QString::fromUtf8(c.s))), c.il) << c.s;
}

class MaxReferenciaTest : public EntornoEdicion {};

TEST_F(MaxReferenciaTest, MaximoEnCualquierIdioma)
{
    auto l = std::make_unique<TIdiomas>();
    l->nIdioma = 2;
    Est().ListIdiomas.Add(std::move(l));
    TTexto t;
    EXPECT_EQ(MaxReferenciaTexto(t), 0);
    t.ilTxtTextos.Add(std::make_unique<TTXTTexto>(TTXTTexto{U("@2 @1"), 1}));
    t.ilTxtTextos.Add(std::make_unique<TTXTTexto>(TTXTTexto{U("@4"), 2}));
    // Language 3 has not been added to the study, so its @9 does not count and the maximum is the
    // 4 of language 2.
    t.ilTxtTextos.Add(std::make_unique<TTXTTexto>(TTXTTexto{U("@9"), 3}));
    EXPECT_EQ(MaxReferenciaTexto(t), 4);
}

}   // namespace
