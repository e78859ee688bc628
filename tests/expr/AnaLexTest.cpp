/*
 * Checks how the lexer cuts formula text into symbols, values and source slices, one expression at
 * a time. Each test loads a text with IniAlex and calls Obtsym to advance; the lexer then shows
 * the current token in its public fields, which the next call may overwrite. Tests that look at
 * whole sequences go through a helper that copies those fields token by token, while the others
 * read the lexer directly. The fixture sets a comma as decimal separator and turns error texts on,
 * and both the literals and the expected messages depend on that.
 */
#include "expr/TAnaLex.h"

#include "TestSupport.h"
#include "expr/ValoresTipados.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TToken {
    Simbolos sim;
    QString sTexto;   // the token's source text, from nPosAnt and nPosSig
    double num;
    double num1;
    QString ident;
    QString ident1;
};

// Every token up to the end mark.
std::vector<TToken> Leer(TAnaLex& lex, const QString& sTexto)
{
    lex.IniAlex(sTexto);
    std::vector<TToken> tokens;
    // The limit of 100 tokens ends the loop even if the end mark never comes.
    for (int i = 0; i < 100; ++i) {
        lex.Obtsym();
        // A "$" in the text also yields dolar, so the symbol alone does not mean the end; the
        // column must have passed the length too. The end mark itself is not stored.
        if (lex.sim == dolar && lex.nCol > lex.nLong) break;
        tokens.push_back({lex.sim, lex.sMin.mid(lex.nPosAnt, lex.nPosSig - lex.nPosAnt), lex.num, lex.num1,
                          lex.ident, lex.ident1});
    }
    return tokens;
}

QString Nombres(const std::vector<TToken>& tokens)
{
    QStringList sl;
    for (const TToken& t : tokens) sl << QString::fromLatin1(NombreSimbolo(t.sim));
    return sl.join(u' ');
}

// The separator is also a token of the language: a final "@||" in an expected value reads as @,
// the separator and the token |.
QString Textos(const std::vector<TToken>& tokens)
{
    QStringList sl;
    for (const TToken& t : tokens) sl << t.sTexto;
    return sl.join(u'|');
}

class AnaLex : public ::testing::Test {
protected:
    AnaLex() { lex.verbosidad = true; }
    // Declared before lex, so the comma is in force when the lexer is built and until after it is
    // destroyed.
    TFormatoTemporal formato{u','};
    TAnaLex lex;
};

}   // namespace

TEST_F(AnaLex, SequencesOfTokens)
{
    struct Caso {
        const char* sTexto;
        const char* sSimbolos;
        const char* sTextos;   // source text of each token
        int nErrores;
    };
    // Blanks before a token normally drop out, so "P1 = -1" gives P1|=|-1. An illegal character
    // still takes a place in the sequence and adds one error: "P1 ? 2" gives three tokens.
    const Caso casos[] = {
        // A '-' after a name or a number subtracts; after a comparison it is a negative
        // number before "(", a name or a number and otherwise the "-" marker; after
        // anything else it starts a negative number.
        {"P1-1", "identificador menos numero", "P1|-|1", 0},
        {"P1 = -1", "identificador igual numero", "P1|=|-1", 0},
        {"P1 = -", "identificador igual guionsim", "P1|=|-", 0},
        {"P1 <> - Y", "identificador distinto guionsim opysim", "P1|<>|-|Y", 0},
        {"P1 = -3_5", "identificador igual guionsim intervalo", "P1|=|-|3_5", 0},
        {"(P1)-1", "abrepar identificador cierrapar numero", "(|P1|)|-1", 0},
        {"-1", "menos numero", "-|1", 0},
        {"RESULT:=-2,5", "identificador asignacion numero", "RESULT|:=|-2,5", 0},
        {"P1 == --1", "identificador iigual numero", "P1|==|--1", 0},
        {"P1 = -P2", "identificador igual numero", "P1|=|-P2", 1},
        {"P1 != -(P2)", "identificador ddistinto numero identificador cierrapar", "P1|!=|-(|P2|)", 1},
        // "+" after "(", "<>" or "=" is the "+" marker.
        {"P1 = +", "identificador igual noconsim", "P1|=|+", 0},
        {"(+", "abrepar noconsim", "(|+", 0},
        {"2 + 3", "numero mas numero", "2|+|3", 0},
        {":= : .. . <> <= < >= > == = != , ; * / [ ] @ |",
         "asignacion dospuntos puntopunto punto distinto menorig menor mayorig mayor iigual igual ddistinto "
         "coma puntocoma multi divreal abrecor cierracor arrobasim vaciocadsim",
         ":=|:|..|.|<>|<=|<|>=|>|==|=|!=|,|;|*|/|[|]|@||", 0},
        // Only one comment is skipped, and a blank right after it is an illegal character.
        {"{nota}P1", "identificador", "P1", 0},
        {"{nota} P1", "vaciosim identificador", " |P1", 1},
        {"P1 {x}", "identificador", "P1", 0},
        {"{sin cierre", "", "", 0},
        // Only a-z are upper-cased: "ñ" is illegal and ends the name before it.
        {"años(", "identificador identificador identificador abrepar", "a|ñ|os|(", 1},
        {"AÑOS(", "anyosim abrepar", "AÑOS|(", 0},
        {"P1 ? 2", "identificador identificador numero", "P1|?|2", 1},
        {"P1 ! 2", "identificador identificador numero", "P1|!|2", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        const auto tokens = Leer(lex, QString::fromUtf8(c.sTexto));
        EXPECT_EQ(Nombres(tokens), QString::fromLatin1(c.sSimbolos));
        EXPECT_EQ(Textos(tokens), QString::fromUtf8(c.sTextos));
        EXPECT_EQ(lex.numerrores, c.nErrores);
    }
}

TEST_F(AnaLex, NegativeNumbersKeepTheirValue)
{
    auto tokens = Leer(lex, "P1 = -1");
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[2].num, -1.0);
    // tiponum still holds the type of the last number although Leer has gone on to the end mark.
    EXPECT_EQ(lex.tiponum, integersim);

    tokens = Leer(lex, "(P1)-1");
    ASSERT_EQ(tokens.size(), 4u);
    EXPECT_EQ(tokens[3].num, -1.0);

    tokens = Leer(lex, "P1 == --1");   // the second '-' is a sign inside the number text
    ASSERT_EQ(tokens.size(), 3u);
    // The first '-' negates and the second belongs to the number, so the two cancel out: -(-1) is
    // 1.
    EXPECT_EQ(tokens[2].num, 1.0);
}

TEST_F(AnaLex, KeywordsAgainstNames)
{
    struct Caso {
        const char* sTexto;
        Simbolos sim;
        const char* sIdent;   // for identifiers
    };
    // A keyword counts only when the whole word matches, whatever its case: MAX( is maxsim but
    // MAXIMO is a name. The character after the word decides, so letters, digits and "_" extend it
    // while "#" and "(" end it.
    const Caso casos[] = {
        {"NOT", opnosim, ""},
        {"NO", opnosim, ""},
        {"not x", opnosim, ""},
        {"NOTA", identificador, "NOTA"},
        {"NO_", identificador, "NO_"},
        {"NOT#", opnosim, ""},   // "#" does not continue a word
        {"MAX(", maxsim, ""},
        {"MAXINDEX(", maxindexsim, ""},
        {"MAXIMO", identificador, "MAXIMO"},
        {"CUOTATEORICA(", cuotateoricasim, ""},
        {"CUOTA(", cuotarealsim, ""},
        {"CUOTAT", identificador, "CUOTAT"},
        {"INSTOSTR(", inttostrsim, ""},
        {"INTTOSTR(", identificador, "INTTOSTR"},
        {"valor.media(", valmediasim, ""},
        {"RAIZ.C(", raizcsim, ""},
        {"DOWNTO", identificador, "DOWNTO"},   // "DO" is registered first
        {"ORDEN", identificador, "ORDEN"},
        {"O", oposim, ""},
        {"Y1", identificador, "Y1"},
        {"X$", identificador, "X$"},
        {"#A", identificador, "#A"},
        {"ÑANDÚ", identificador, "ÑANDÚ"},
        {"$", dolar, ""},
        {"&", ampersand, ""},
        {"&&", identificador, "&&"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        lex.IniAlex(QString::fromUtf8(c.sTexto));
        lex.Obtsym();
        EXPECT_EQ(NombreSimbolo(lex.sim), NombreSimbolo(c.sim));
        if (c.sim == identificador) {
            EXPECT_EQ(lex.ident, QString::fromUtf8(c.sIdent));
        }
        EXPECT_EQ(lex.numerrores, 0);
    }
}

TEST_F(AnaLex, IntervalsStringsAndMarkers)
{
    struct Caso {
        const char* sLiteral;   // read after "("
        Simbolos sim;
        double num;
        double num1;
        const char* sIdent;
        const char* sIdent1;
    };
    // An open end takes the limit of the number range: "1_" runs from 1 to dValorMaximo and "_5"
    // from dValorMinimo to 5. A string with nothing or one blank inside is vaciosim, yet two
    // blanks make an ordinary cadena.
    const Caso casos[] = {
        {"1_5", intervalo, 1, 5, "", ""},
        {"1_", intervalo, 1, dValorMaximo, "", ""},
        {"_5", intervalo, dValorMinimo, 5, "", ""},
        {"-3_-1", intervalo, -3, -1, "", ""},
        {"_-2", intervalo, dValorMinimo, -2, "", ""},
        {"1,5_2,5", intervalo, 1.5, 2.5, "", ""},
        {"\"A\"_\"M\"", intervalocad, 0, 0, "A", "M"},
        {"\"\"_\"m\"", intervalocad, 0, 0, "", "m"},
        {"\"Hola Mundo\"", cadena, 0, 0, "Hola Mundo", ""},
        {"\"  \"", cadena, 0, 0, "  ", ""},
        {"\"\"", vaciosim, 0, 0, "", ""},
        {"\" \"", vaciosim, 0, 0, " ", ""},
        {"''", vaciosim, 0, 0, "", ""},
        {"'di \"sí\"'", cadena, 0, 0, "di \"sí\"", ""},
        {"\"it's\"", cadena, 0, 0, "it's", ""},
        {"'1/2/20'", cadena, 0, 0, "1/2/20", ""},
        {"\"sin cierre", cadena, 0, 0, "sin cierre", ""},
        {"|", vaciocadsim, 0, 0, "", ""},
        {"*", multi, 0, 0, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sLiteral);
        // The "(" in front matters for the negative cases: at the very start of a text '-' is a
        // minus sign, so "-3_-1" would not come out as one interval.
        const auto tokens = Leer(lex, "(" + QString::fromUtf8(c.sLiteral));
        ASSERT_EQ(tokens.size(), 2u);
        const TToken& t = tokens[1];
        EXPECT_EQ(NombreSimbolo(t.sim), NombreSimbolo(c.sim));
        EXPECT_EQ(t.sTexto, QString::fromUtf8(c.sLiteral));
        if (c.sim == intervalo) {
            EXPECT_DOUBLE_EQ(t.num, c.num);
            EXPECT_DOUBLE_EQ(t.num1, c.num1);
        } else if (c.sim != vaciocadsim && c.sim != multi) {
            EXPECT_EQ(t.ident, QString::fromUtf8(c.sIdent));
        }
        if (c.sim == intervalocad) {
            EXPECT_EQ(t.ident1, QString::fromUtf8(c.sIdent1));
        }
        EXPECT_EQ(lex.numerrores, 0);
    }
}

TEST_F(AnaLex, DatesAndTimesInDoubleQuotes)
{
    struct Caso {
        const char* sTexto;
        double num;
        bool fFecha;
        bool fHora;
        const char* sFecha;
        const char* sHora;
    };
    // A date with a time is expected as the sum of the two encoded values. Years of two digits are
    // completed, 20 to 2020 and 60 to 1960, while 1850 stays as written.
    const Caso casos[] = {
        {"\"25/12/20\"", CodificaFecha(2020, 12, 25), true, false, "25/12/2020", ""},
        {"\"1 / 2 / 60 \"", CodificaFecha(1960, 2, 1), true, false, "01/02/1960", ""},
        {"\"3/4/1850\"", CodificaFecha(1850, 4, 3), true, false, "03/04/1850", ""},
        {"\"25/12/1999 10:30\"", CodificaFecha(1999, 12, 25) + CodificaHora(10, 30, 0), true, true,
         "25/12/1999", "10:30:00"},
        {"\"10:30\"", CodificaHora(10, 30, 0), false, true, "", "10:30:00"},
        {"\"8 :05: 7\"", 0, false, false, "", ""},   // the fields follow each colon directly
        {"\"23:59:59\"", CodificaHora(23, 59, 59), false, true, "", "23:59:59"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sTexto);
        lex.IniAlex(QString::fromUtf8(c.sTexto));
        lex.Obtsym();
        if (!c.fFecha && !c.fHora) {
            EXPECT_EQ(lex.sim, cadena);
            continue;
        }
        EXPECT_EQ(lex.sim, numero);
        EXPECT_EQ(lex.tiponum, realsim);
        EXPECT_DOUBLE_EQ(lex.num, c.num);
        EXPECT_EQ(lex.fEsFecha, c.fFecha);
        EXPECT_EQ(lex.fEsHora, c.fHora);
        if (c.fFecha) {
            EXPECT_EQ(lex.sFecha, QString::fromLatin1(c.sFecha));
        }
        if (c.fHora) {
            EXPECT_EQ(lex.sHora, QString::fromLatin1(c.sHora));
        }
        // The closing quote is part of the literal, so the next token is already the end mark.
        lex.Obtsym();
        EXPECT_EQ(lex.sim, dolar);
    }
}

TEST_F(AnaLex, InvalidDatesAndTimesAreStrings)
{
    // The rows break different rules: a day the month lacks, text after the value, hour 24, minute
    // 60, a leading blank, a five-digit year, a missing quote, and a good date followed by a bad
    // time.
    const char* const casos[] = {"\"31/02/2020\"", "\"25/12/20 x\"", "\"10:30 x\"", "\"24:00\"",
                                 "\"10:60\"",      "\" 1/2/20\"",    "\"1/2/10000\"", "\"25/12/20",
                                 "\"1/2/20 25:00\""};
    for (const char* sTexto : casos) {
        SCOPED_TRACE(sTexto);
        lex.IniAlex(QString::fromUtf8(sTexto));
        lex.Obtsym();
        EXPECT_EQ(lex.sim, cadena);
        // A valid date at the start of a string does not count as a date literal.
        EXPECT_FALSE(lex.fEsFecha);
        EXPECT_FALSE(lex.fEsHora);
    }
}

TEST_F(AnaLex, DateFlagsOutliveTheirTokenUntilIniAlex)
{
    lex.IniAlex("P1 = \"25/12/20\" Y P2 = \"x\"");
    do lex.Obtsym();
    while (lex.sim != dolar);
    // The flags mean that a date was read since IniAlex, not that the current token is one: here
    // "x" and the end mark came later. Code using them must also look at the token.
    EXPECT_TRUE(lex.fEsFecha);
    EXPECT_EQ(lex.sFecha, "25/12/2020");
    lex.IniAlex("P1");
    EXPECT_FALSE(lex.fEsFecha);
}

TEST_F(AnaLex, NumbersFollowTheRegionalDecimalSeparator)
{
    struct Caso {
        const char* sTexto;   // "D": the separator in force, "O": the other one
        double num;
        Simbolos tiponum;
        int nErrores;
    };
    // The value decides the type, not the spelling: 4D0 has no fraction and is integersim, while
    // 3000000000 exceeds a signed 32-bit integer and becomes realsim. A wrong or repeated
    // separator leaves the value 0 and adds one error.
    const Caso casos[] = {
        {"3", 3, integersim, 0},          {"2D5", 2.5, realsim, 0},
        {"4D0", 4, integersim, 0},        {"0D5", 0.5, realsim, 0},
        {"3000000000", 3e9, realsim, 0},  {"2O5", 0, integersim, 1},
        {"1D2D3", 0, integersim, 1},
    };
    for (QChar cDec : {QChar(u','), QChar(u'.')}) {
        TFormatoTemporal f(cDec);
        const QChar cOtro = cDec == u',' ? u'.' : u',';
        for (const Caso& c : casos) {
            QString s = QString::fromLatin1(c.sTexto);
            // With the comma in force 2D5 becomes 2,5 and 2O5 becomes 2.5; with the point it is
            // the reverse.
            s.replace(u'D', cDec).replace(u'O', cOtro);
            SCOPED_TRACE(s.toStdString());
            lex.IniAlex(s);
            lex.Obtsym();
            EXPECT_EQ(lex.sim, numero);
            EXPECT_EQ(lex.num, c.num);
            EXPECT_EQ(lex.tiponum, c.tiponum);
            EXPECT_EQ(lex.numerrores, c.nErrores);
            // Even a rejected number is consumed whole, so no remainder such as "5" follows as a
            // token.
            lex.Obtsym();
            EXPECT_EQ(lex.sim, dolar);
        }
    }
}

TEST_F(AnaLex, MessageWriter)
{
    Leer(lex, "P1 ? 2");
    EXPECT_EQ(lex.slErrores, QString::fromUtf8("Posición 4:Atención, existe un carácter ilegal\r"));

    // The number's first column, once, though the '-' looked ahead over it.
    Leer(lex, "P1 = -1.2.3");
    EXPECT_EQ(lex.numerrores, 1);
    // Exact equality also shows that IniAlex dropped the message of the text before.
    EXPECT_EQ(lex.slErrores, QString::fromUtf8("Posición 7:Atención, el número entero demasiado grande\r"));

    Leer(lex, "P1 = -?");
    // The '-' looks ahead at the "?" before Obtsym reaches it, yet the error is counted once.
    EXPECT_EQ(lex.numerrores, 1);

    lex.verbosidad = false;
    Leer(lex, "? ~");
    EXPECT_EQ(lex.numerrores, 2);
    EXPECT_TRUE(lex.slErrores.isEmpty());
}

TEST_F(AnaLex, EndMarkStays)
{
    lex.IniAlex("P1 ");
    lex.Obtsym();
    EXPECT_EQ(lex.sim, identificador);
    // antsim is the symbol before the current one; with nothing read yet it starts as vaciosim.
    EXPECT_EQ(lex.antsim, vaciosim);
    for (int i = 0; i < 3; ++i) {
        lex.Obtsym();
        EXPECT_EQ(lex.sim, dolar);
    }
    EXPECT_EQ(lex.antsim, dolar);

    lex.IniAlex("");
    lex.Obtsym();
    EXPECT_EQ(lex.sim, dolar);
}
