// The insertions and the delete button of the expression builders as plain
// functions over the text and its selection.
#include "common_ui/EdicionExpresion.h"

#include <gtest/gtest.h>

namespace {

// Each function builds the text that one kind of click inserts, before any length limit is
// applied.
TEST(EdicionExpresion, TextoDeCadaAccion)
{
    // The flag asks for capitals.
    EXPECT_EQ(TextoTecla(" y ", true), " Y ");
    EXPECT_EQ(TextoTecla(" Y ", true), " Y ");
    EXPECT_EQ(TextoTecla(" and ", false), " and ");   // the calculator inserts the caption as it is
    EXPECT_EQ(TextoCampo("P1"), "P1");
    // A name with a blank is quoted so that it reads as one field.
    EXPECT_EQ(TextoCampo("MI CAMPO"), "\"MI CAMPO\"");
    // The text is cut just after the opening parenthesis, dropping the argument hints and leaving
    // the cursor ready for the real arguments. A name without a parenthesis is kept whole.
    EXPECT_EQ(TextoFuncion("ABS(<Exp. Arit.>)"), "ABS(");
    EXPECT_EQ(TextoFuncion("CAMBIA.ESCALA(<Var.>;<Máximo>)"), "CAMBIA.ESCALA(");
    EXPECT_EQ(TextoFuncion("SIN"), "SIN");
    EXPECT_EQ(TextoCodigos("P1", {"1", "3"}), "P1=(1;3)");
    EXPECT_EQ(TextoCodigos("MI CAMPO", {"1_5"}), "\"MI CAMPO\"=(1_5)");
    EXPECT_EQ(TextoValorCodigo("1;3"), "1;3");
    // Code values are cut to 1000 characters, so 1500 nines become 1000.
    EXPECT_EQ(TextoValorCodigo(QString(1500, u'9')), QString(1000, u'9'));
    EXPECT_EQ(FilaCodigo("Uno", "1"), "Uno\t1");
}

TEST(EdicionExpresion, ReglaDeLongitud)
{
    struct Caso {
        const char* sCaso;
        QString sTexto;
        int nAncla, nPosicion;
        QString sInsertar;
        // Length that the rule adds to the whole current text; it can be shorter than sInsertar
        // when a field name gets quotes.
        int nLongRegla;
        int nMax;
        bool fInserta;
        QString sResultado;
        int nCursor;
    };
    // Two limits apply. The current length plus nLongRegla must not pass nMax: 4093 + 3 = 4096 is
    // accepted and 4094 + 3 is refused. The resulting text must fit as well: 4088 + 8 = 4096 meets
    // the first limit, but the quoted name takes ten characters and 4098 is too long.
    const QString s4093(4093, u'x'), s4094(4094, u'x');
    const Caso casos[] = {
        {"at the cursor", "P1=1", 4, 4, " Y ", 3, 4096, true, "P1=1 Y ", 7},
        {"in the middle", "P1P2", 2, 2, " O ", 3, 4096, true, "P1 O P2", 5},
        {"selection replaced", "P1=1 Y P2=2", 5, 6, "O", 1, 4096, true, "P1=1 O P2=2", 6},
        {"selection backwards", "P1=1 Y P2=2", 6, 5, "O", 1, 4096, true, "P1=1 O P2=2", 6},
        {"keypad at the limit", s4093, 4093, 4093, " Y ", 3, 4096, true, s4093 + " Y ", 4096},
        {"keypad one past it", s4094, 4094, 4094, " Y ", 3, 4096, false, "", 0},
        {"calculator at its limit", QString(1020, u'1'), 0, 0, "ABS(", 4, 1024, true, "ABS(" + QString(1020, u'1'), 4},
        {"calculator one past it", QString(1021, u'1'), 0, 0, "ABS(", 4, 1024, false, "", 0},
        // the rule counts the text, not what the selection leaves of it
        {"selected text still counts", s4094, 0, 3, " Y ", 3, 4096, false, "", 0},
        // the rule measures a field name before quoting; the box still keeps its limit
        {"quoted name within", QString(4086, u'x'), 0, 0, "\"MI CAMPO\"", 8, 4096, true, "\"MI CAMPO\"" + QString(4086, u'x'), 10},
        {"quoted name past the box", QString(4088, u'x'), 0, 0, "\"MI CAMPO\"", 8, 4096, false, "", 0},
        {"a longer text handed in cannot grow", QString(5000, u'x'), 0, 0, "1", 1, 4096, false, "", 0},
        {"nothing to insert", "P1", 2, 2, "", 0, 4096, false, "", 0},
    };
    for (const Caso& c : casos) {
        const auto e = InsertaEnTexto(c.sTexto, c.nAncla, c.nPosicion, c.sInsertar, c.nLongRegla, c.nMax);
        // Refusal is an empty optional, so this check must be fatal: the lines below dereference
        // the result.
        ASSERT_EQ(e.has_value(), c.fInserta) << c.sCaso;
        if (!e) continue;
        EXPECT_EQ(e->sTexto, c.sResultado) << c.sCaso;
        EXPECT_EQ(e->nCursor, c.nCursor) << c.sCaso;
        // The result also describes the change as a replacement of the range from nIni to nFin by
        // sPuesto, which must rebuild the same text. Replacing 5 to 6 with "O" turns "P1=1 Y P2=2"
        // into "P1=1 O P2=2".
        EXPECT_EQ(e->sTexto, c.sTexto.left(e->nIni) + e->sPuesto + c.sTexto.mid(e->nFin)) << c.sCaso;
    }
}

// A selection is removed whole; otherwise the character before the cursor goes, and at the start
// nothing is deleted.
TEST(EdicionExpresion, BotonBorrar)
{
    struct Caso {
        const char* sCaso;
        QString sTexto;
        int nAncla, nPosicion;
        bool fBorra;
        QString sResultado;
        int nCursor;
    };
    // The character outside the basic plane takes two QChar units. With the cursor at 3 both must
    // go, leaving it at 1; removing one would leave half a surrogate pair.
    const Caso casos[] = {
        {"selection", "P1=1 Y P2=2", 4, 11, true, "P1=1", 4},
        {"cursor at the start", "P1=1", 0, 0, false, "", 0},
        {"cursor in the middle", "P1=1", 2, 2, true, "P=1", 1},
        {"cursor at the end", "P1=1", 4, 4, true, "P1=", 3},
        {"a character outside the basic plane", QStringLiteral("P\U0001F600"), 3, 3, true, "P", 1},
        {"empty text", "", 0, 0, false, "", 0},
    };
    for (const Caso& c : casos) {
        const auto e = BorraEnTexto(c.sTexto, c.nAncla, c.nPosicion);
        ASSERT_EQ(e.has_value(), c.fBorra) << c.sCaso;
        if (!e) continue;
        EXPECT_EQ(e->sTexto, c.sResultado) << c.sCaso;
        EXPECT_EQ(e->nCursor, c.nCursor) << c.sCaso;
    }
}

}   // namespace
