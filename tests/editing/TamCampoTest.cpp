/*
 * Checks the field size calculation, which returns the total width and also writes length and
 * decimals back through its arguments. Most rules sit in one table of cases that is run once for
 * each decimal separator. A separate test covers the fields that are sized by registry number and
 * those that keep their stored size.
 */
#include "EntornoEdicion.h"

#include "editing/TamCampo.h"

namespace {

// One row of the table: the values ending in Ini go into the call, and the last three are the
// length, decimals and total size expected from it.
struct TCasoTam {
    const char* sCaso;
    TTipoVar Tipo;
    const char* sValores;   // '#' stands for the decimal separator
    std::vector<const char*> aCodigos;
    int nLonIni, nDecIni;
    int nLon, nDec, nTam;
};

// Reads the separator at the moment of the call, so the temporary format must already be in force.
QString ConSeparador(const char* s) { return QString::fromUtf8(s).replace(u'#', FormatoRegional().DecimalSeparator); }

}   // namespace

// The parameter is the decimal separator under which the whole table runs.
class TamCampo : public EntornoEdicion, public ::testing::WithParamInterface<char> {};

TEST_P(TamCampo, SizeTable)
{
    TFormatoTemporal formato{QChar(GetParam())};
    // A metric total is length plus decimals plus one for the separator: 2 + 2 + 1 = 5. For
    // "-10_5" only the bound 5 counts, one digit and the sign. Separate multiple codes take their
    // own width and one more each, so 1, 2 and 3 need 6, and the valid values 1_3;7 need 4 * 2 =
    // 8.
    const TCasoTam casos[] = {
        {"metric 1_100", tvNumMet, "1_100", {}, 0, 0, 3, 0, 3},
        {"metric with decimals", tvNumMet, "0#5_99#75", {}, 0, 0, 2, 2, 5},
        {"only the greater bound, plus the sign", tvNumMet, "-10_5", {}, 0, 0, 2, 0, 2},
        {"metric without values", tvNumMet, "", {}, 0, 0, 8, 2, 11},
        {"ordinal without values", tvNumOrd, "", {}, 0, 0, 8, 0, 8},
        {"ordinal drops decimals", tvNumOrd, "1#25_9#5", {}, 0, 0, 1, 0, 1},
        {"metric keeps the given length", tvNumMet, "", {}, 4, 1, 4, 1, 6},
        {"numeric codes", tvNumMet, "", {"1", "2", "10"}, 0, 0, 2, 0, 2},
        {"numeric code with decimals", tvNumMet, "", {"2#5"}, 0, 0, 1, 1, 3},
        {"multiple codes 1 2 3", tvMul, "", {"1", "2", "3"}, 0, 0, 6, 0, 6},
        {"multiple one interval", tvMul, "", {"1_10"}, 0, 0, 27, 0, 27},
        {"multiple decimal code", tvMul, "", {"1#5"}, 0, 0, 4, 0, 4},
        {"multiple from valid values", tvMul, "1_3;7", {}, 0, 0, 8, 0, 8},
        {"multiple without anything", tvMul, "", {}, 0, 0, 1024, 0, 1024},
        {"multiple capped", tvMul, "1_1000000000", {}, 0, 0, 1024, 0, 1024},
        {"single choice 12 codes", tvCatNom, "", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"},
         0, 0, 2, 0, 2},
        {"single choice from valid values", tvCatNom, "1_99", {}, 0, 3, 2, 3, 2},
        {"single choice without anything", tvCatNom, "", {}, 0, 0, 8, 0, 8},
        {"text codes", tvAlf, "", {"\"AB\"", "\"ABCD\";\"X\""}, 0, 0, 4, 0, 4},
        {"text length 0", tvAlf, "", {}, 0, 0, 1024, 0, 1024},
        {"text length cut", tvAlf, "", {}, 70000, 3, 65000, 0, 65000},
        {"text length kept", tvAlf, "", {}, 300, 0, 300, 0, 300},
        {"date", tvFec, "", {}, 3, 3, 10, 0, 10},
        {"time", tvHor, "", {}, 0, 0, 8, 0, 8},
        {"boolean", tvBoolean, "", {}, 7, 2, 7, 2, 0},
    };
    for (const TCasoTam& c : casos) {
        SCOPED_TRACE(c.sCaso);
        // This variable is not in the registry, so the call gets -1 as number and the object
        // itself.
        TVariableQue v(QStringLiteral("V"), c.Tipo);
        v.sValIntro = QStringLiteral("&");
        v.sValores = ConSeparador(c.sValores);
        for (const char* s : c.aCodigos) {
            auto cod = std::make_unique<TCodigoQue>();
            cod->DefCod = ConSeparador(s);
            v.Codigos->Add(std::move(cod));
        }
        // Copies, because the call overwrites both, and the row must keep its starting values.
        int nLon = c.nLonIni, nDec = c.nDecIni;
        EXPECT_EQ(CalculaTamCamGra(-1, nLon, nDec, &v), c.nTam);
        EXPECT_EQ(nLon, c.nLon);
        EXPECT_EQ(nDec, c.nDec);
    }
}

INSTANTIATE_TEST_SUITE_P(Separadores, TamCampo, ::testing::Values(',', '.'));

TEST_F(EntornoEdicion, SizeOfSystemAndItemTableFields)
{
    int nLon = 0, nDec = 0;
    // By registry number: ESTADO keeps 1 whatever its codes.
    EXPECT_EQ(CalculaTamCamGra(11, nLon, nDec, nullptr), 1);
    EXPECT_EQ(nLon, 1);
    // The text has 26 characters, yet the size comes out as 20.
    DameVariable(0)->sValIntro = QStringLiteral("mucho más largo que veinte");
    EXPECT_EQ(CalculaTamCamGra(0, nLon, nDec, nullptr), 20);
    // IDIOMA is sized like any single-choice field.
    auto cod = std::make_unique<TCodigoQue>();
    cod->DefCod = QStringLiteral("100");
    // The code 100 has three characters, which gives the size expected next.
    DameVariable(12)->Codigos->Add(std::move(cod));
    EXPECT_EQ(CalculaTamCamGra(12, nLon, nDec, nullptr), 3);
    EXPECT_EQ(CalculaTamCamGra(99, nLon, nDec, nullptr), 0);

    TVariableQue fila(QStringLiteral("FILA"), tvMul);
    // With nCuadro set, the stored sizes are returned as they are. A multiple field without codes
    // or values would otherwise get 1024, as in the table above.
    fila.nCuadro = 2;
    fila.nTamCamGra = 17;
    fila.nLon1 = 5;
    fila.nLon2 = 1;
    EXPECT_EQ(CalculaTamCamGra(-1, nLon, nDec, &fila), 17);
    EXPECT_EQ(nLon, 5);
    EXPECT_EQ(nDec, 1);
}
