// The SQL condition of a table reference: parser, tree of lines and the JSON
// of "where".
#include "persistence/CondicionSQL.h"
#include "common/sql/ParserTreeBuilder.h"

#include <gtest/gtest.h>

namespace {

// A malformed expected text makes the parse throw, so a mistyped case fails its test instead of
// being compared.
json::value Json(const char* s) { return json::parse(s); }

// Gives the "where" member written for a condition. A rejected condition comes back as a text
// starting with "ERROR ", which can't equal the arrays the cases expect, so the parser's message
// shows up in the failed comparison.
json::value Where(const QString& sCond)
{
    json::object ref;
    QString sError;
    if (!GuardaWhereSQL(sCond, ref, sError)) return json::value(AJson(QStringLiteral("ERROR ") + sError));
    return ref["where"];
}

// One condition and the JSON expected for it. The JSON is compared as parsed values, so line
// breaks and blanks between its items don't matter.
struct TCasoWhere {
    const char* sCond;
    const char* sWhere;
};

}   // namespace

TEST(CondicionSQL, WhereArrays)
{
    // Three results are easy to misread. A list after IN keeps only an empty "explist", without
    // its items. A tab inside a constant becomes "#09". Whatever follows a subselect goes inside
    // the "subsel" array, after its "select": in "A IN (SELECT ...) AND D = 2" the AND and the D
    // comparison are items of "subsel", not of the outer array.
    const TCasoWhere casos[] = {
        {"A = 1", R"([{"reffield":"A"},{"op":"="},{"cons":"1"}])"},
        {"(A = 1 OR B = 2) AND C = 3",
         R"([{"sub":[{"reffield":"A"},{"op":"="},{"cons":"1"},{"op":"OR"},{"reffield":"B"},{"op":"="},{"cons":"2"}]},
             {"op":"AND"},{"reffield":"C"},{"op":"="},{"cons":"3"}])"},
        {"COALESCE(A, 0) > 1",
         R"([{"function":[{"func":"COALESCE"},{"param":[{"reffield":"A"},{"cons":"0"}]}]},{"op":">"},{"cons":"1"}])"},
        {"A IN (1, 2)", R"([{"reffield":"A"},{"op":"IN"},{"explist":""}])"},
        {"A NOT IN (1,2)", R"([{"reffield":"A"},{"op":"NOT"},{"op":"IN"},{"explist":""}])"},
        {"T.A = 'x\ty'", R"([{"reffield":"T.A"},{"op":"="},{"cons":"'x#09y'"}])"},
        {"A IN (SELECT B FROM T2 WHERE C = 1) AND D = 2",
         R"([{"reffield":"A"},{"op":"IN"},{"subsel":[{"select":[{"where":[{"reffield":"C"},{"op":"="},{"cons":"1"}]}]},
             {"op":"AND"},{"reffield":"D"},{"op":"="},{"cons":"2"}]}])"},
        // Words in capitals, names and constants as written.
        {"a is not null or b like 'x%' escape '!'",
         R"([{"reffield":"a"},{"op":"IS"},{"op":"NOT"},{"cons":"null"},{"op":"OR"},{"reffield":"b"},{"op":"LIKE"},
             {"cons":"'x%'"},{"op":"ESCAPE"},{"cons":"'!'"}])"},
        {"N BETWEEN -1 AND +2.5e3", R"([{"reffield":"N"},{"op":"BETWEEN"},{"cons":"-1"},{"op":"AND"},{"cons":"+2.5e3"}])"},
        // A sign counts with the number only where an operand is expected.
        {"A-1 <> - B", R"([{"reffield":"A"},{"op":"-"},{"cons":"1"},{"op":"<>"},{"op":"-"},{"reffield":"B"}])"},
        {"S || 'it''s' != X * 2 / Y",
         R"([{"reffield":"S"},{"op":"||"},{"cons":"'it''s'"},{"op":"!="},{"reffield":"X"},{"op":"*"},{"cons":"2"},
             {"op":"/"},{"reffield":"Y"}])"},
        {"NOT EXISTS (SELECT * FROM T) AND NOW() >= D",
         R"([{"op":"NOT"},{"op":"EXISTS"},{"subsel":[{"select":[]},{"op":"AND"},{"function":[{"func":"NOW"},{"param":[]}]},
             {"op":">="},{"reffield":"D"}]}])"},
        {"\"Mi campo\" <= [Otro]", R"([{"reffield":"\"Mi campo\""},{"op":"<="},{"reffield":"[Otro]"}])"},
    };
    for (const TCasoWhere& c : casos) EXPECT_EQ(Where(QString::fromUtf8(c.sCond)), Json(c.sWhere)) << c.sCond;
}

TEST(CondicionSQL, BadTextsGiveAnErrorWithThePosition)
{
    // Positions count from 1 and point at the token that can't be accepted. When the text ends too
    // early they point just past it: "A =" has three characters and gives 4, and the empty text
    // gives 1. An unclosed quote is reported where it opens, so "A = 'abc" gives 5.
    const std::pair<const char*, int> casos[] = {
        {"A =", 4}, {"(A=1", 5}, {"A=1; DROP TABLE X", 4}, {"", 1}, {"   ", 4}, {"A = 1)", 6}, {"A = 1 B", 7},
        {"A IN 1", 6}, {"A = 'abc", 5}, {"A BETWEEN 1 OR 2", 13}, {"F(A,", 5}, {"(SELECT FROM T)", 9},
    };
    for (const auto& [sCond, nPos] : casos) {
        json::object ref;
        QString sError;
        EXPECT_FALSE(GuardaWhereSQL(QString::fromUtf8(sCond), ref, sError)) << sCond;
        // A failed write must leave the reference untouched, without even an empty "where".
        EXPECT_TRUE(ref.empty()) << sCond;
        // The word before the number is part of the comparison, so an error at 14 can't pass for
        // one at 4.
        EXPECT_TRUE(sError.endsWith(QStringLiteral("posición ") + QString::number(nPos))) << sCond << " " << sError.toStdString();
    }
}

TEST(CondicionSQL, NestingIsBounded)
{
    // The limit itself is accepted and one level more is rejected, so both sides of the boundary
    // are tested.
    const int n = nMaxAnidamientoSQL;
    const QString sBien = QString(n, u'(') + u'A' + QString(n, u')');
    const QString sMal = QString(n + 1, u'(') + u'A' + QString(n + 1, u')');
    json::object ref;
    QString sError;
    EXPECT_TRUE(GuardaWhereSQL(sBien, ref, sError)) << sError.toStdString();
    EXPECT_FALSE(GuardaWhereSQL(sMal, ref, sError));
    EXPECT_TRUE(sError.contains(QStringLiteral("anidamiento")));
    // Far deeper texts must also end in an ordinary error, not exhaust the stack; the next check
    // does the same through nested function calls instead of parentheses.
    EXPECT_FALSE(GuardaWhereSQL(QString(100000, u'('), ref, sError));
    EXPECT_FALSE(GuardaWhereSQL(QStringLiteral("F(") .repeated(50000), ref, sError));
}

TEST(CondicionSQL, TreeOfLines)
{
    TArbolSQL arbol;
    TgaParserTree t(arbol);
    // An empty tree still has one line, the root "raiz" with no children, and Clear returns to
    // that state. Visited nodes therefore start at index 1.
    ASSERT_EQ(arbol.Count(), 1);
    t.Clear();
    ASSERT_EQ(arbol.Count(), 1);
    EXPECT_EQ(arbol.Strings(0), QStringLiteral("raiz"));
    EXPECT_EQ(arbol.Objects(0), nullptr);

    TgaAdvancedSQLParser p;
    ASSERT_TRUE(p.Parse(QStringLiteral("select * from tabla where F(A, 'b') = 1")));
    p.CurrentStatement()->AcceptParserVisitor(t);
    ASSERT_EQ(arbol.Count(), 2);
    const TArbolSQL* sel = arbol.Objects(1);
    ASSERT_TRUE(sel);
    EXPECT_EQ(arbol.Strings(1), QStringLiteral("select"));
    // Each line may own a subtree, reached through Objects with the same index as its text in
    // Strings. The condition hangs from the first line under "select" and has three lines here:
    // function, operator and constant.
    const TArbolSQL* where = sel->Objects(0);
    ASSERT_TRUE(where);
    ASSERT_EQ(where->Count(), 3);
    const TArbolSQL* fn = where->Objects(0);
    EXPECT_EQ(where->Strings(0), QStringLiteral("function"));
    EXPECT_EQ(fn->Strings(0), QStringLiteral("func: \"F\""));
    // The second line under the function holds its parameters: A is at index 0 and 'b' at index 1,
    // with its quotes kept.
    EXPECT_EQ(fn->Objects(1)->Strings(1), QStringLiteral("cons: \"'b'\""));
    EXPECT_EQ(where->Strings(1), QStringLiteral("op: \"=\""));

    // An IN list: one line per item inside "explist:".
    t.Clear();
    ASSERT_TRUE(p.Parse(QStringLiteral("select * from tabla where A IN (1, 'x')")));
    p.CurrentStatement()->AcceptParserVisitor(t);
    const TArbolSQL* w = arbol.Objects(1)->Objects(0);
    ASSERT_EQ(w->Count(), 3);
    EXPECT_EQ(w->Strings(2), QStringLiteral("explist:"));
    ASSERT_TRUE(w->Objects(2));
    ASSERT_EQ(w->Objects(2)->Count(), 2);
    EXPECT_EQ(w->Objects(2)->Strings(1), QStringLiteral("cons: \"'x'\""));

    t.Clear();
    EXPECT_EQ(arbol.Count(), 1);
    // Characters below 32 become "#" and their decimal code in two digits, so 0x1f gives "#31",
    // while 0x7f stays as it is. The literal is split after \x1f because the "d" that follows
    // would otherwise be read as another hexadecimal digit.
    EXPECT_EQ(TgaParserTree::GetReadableString(QStringLiteral("a\tb\nc\x1f" "d\x7f")), QStringLiteral("a#09b#10c#31d\x7f"));
}

// Nodes our reader of conditions never gives, walked by hand.
TEST(CondicionSQL, TreeOfOtherNodes)
{
    TArbolSQL arbol;
    TgaParserTree t(arbol);
    auto cons = [](const char* s) { return std::make_unique<TgaSQLExpressionConstant>(QString::fromLatin1(s)); };

    // A list of token lists and a multipart expression add only their items.
    TgaListOfSQLTokenLists tokens;
    tokens.Elementos.push_back(cons("1"));
    auto multi = std::make_unique<TgaSQLMultipartExpression>();
    multi->Partes.push_back(cons("2"));
    multi->Partes.push_back(std::make_unique<TgaSQLExpressionOperator>(QStringLiteral("AND")));
    tokens.Elementos.push_back(std::move(multi));
    tokens.AcceptParserVisitor(t);
    // The root plus the three leaves: neither container adds a line of its own.
    ASSERT_EQ(arbol.Count(), 4);
    EXPECT_EQ(arbol.Strings(1), QStringLiteral("cons: \"1\""));
    EXPECT_EQ(arbol.Strings(2), QStringLiteral("cons: \"2\""));
    EXPECT_EQ(arbol.Strings(3), QStringLiteral("op: \"AND\""));

    // A failed item leaves its list closed: what follows lands beside it.
    TgaSQLExpressionList lista;
    lista.Elementos.push_back(std::make_unique<TgaSQLExpression>());
    lista.Elementos.back()->Partes.push_back(cons("3"));
    // The constant before this node is visited first, so it is already in the list when the
    // exception comes.
    lista.Elementos.back()->Partes.push_back(std::make_unique<TgaSecondaryFieldReference>(QStringLiteral("a.b.c")));
    try {
        lista.AcceptParserVisitor(t);
        ADD_FAILURE() << "no failure";
    } catch (const std::exception& ex) {
        EXPECT_STREQ(ex.what(), "Not implemented");
    }
    cons("4")->AcceptParserVisitor(t);
    // The tree wasn't cleared, so the count goes on from four: "explist:" takes index 4 and the
    // constant "4" index 5, at root level.
    ASSERT_EQ(arbol.Count(), 6);
    EXPECT_EQ(arbol.Strings(4), QStringLiteral("explist:"));
    ASSERT_TRUE(arbol.Objects(4));
    EXPECT_EQ(arbol.Objects(4)->Count(), 1);
    EXPECT_EQ(arbol.Strings(5), QStringLiteral("cons: \"4\""));

    // Statements of other kinds open a node named after their class that stays open.
    t.Clear();
    TgaNoSQLStatement nada;
    nada.AcceptParserVisitor(t);
    TgaCustomSQLStatement otra(QStringLiteral("TgaInsertSQLStatement"));
    otra.AcceptParserVisitor(t);
    cons("5")->AcceptParserVisitor(t);
    // Only one line joins the root, since the second statement nests in the first and the constant
    // in the second.
    ASSERT_EQ(arbol.Count(), 2);
    EXPECT_EQ(arbol.Strings(1), QStringLiteral("TgaNoSQLStatement as TgaCustomSQLStatement"));
    const TArbolSQL* dentro = arbol.Objects(1);
    ASSERT_TRUE(dentro);
    ASSERT_EQ(dentro->Count(), 1);
    EXPECT_EQ(dentro->Strings(0), QStringLiteral("TgaInsertSQLStatement as TgaCustomSQLStatement"));
    ASSERT_TRUE(dentro->Objects(0));
    ASSERT_EQ(dentro->Objects(0)->Count(), 1);
    EXPECT_EQ(dentro->Objects(0)->Strings(0), QStringLiteral("cons: \"5\""));
}

TEST(CondicionSQL, FieldsOfTheWhereArray)
{
    json::object ref;
    QString sError;
    ASSERT_TRUE(GuardaWhereSQL(QStringLiteral("(A = 1) AND F(B) IN (SELECT X FROM T2 WHERE Y = 1) OR D = 2"), ref, sError));
    // A comes from inside parentheses and B from a function's parameters, while X and Y belong to
    // the subselect and are left out. D is still found although it is stored inside "subsel",
    // after the "select".
    EXPECT_EQ(CamposWhereSQL(ref["where"].get_array()), QStringList({"A", "B", "D"}));
}

// A condition written again (every save does) gives the same tree, in the same
// place among the reference's members, from the tree kept the first time; a
// bad text gives its error every time.
TEST(CondicionSQL, SecondWriteGivesTheSameReference)
{
    const QString sCond = QStringLiteral("ZONA = 1 AND CODIGO IN (SELECT C FROM T2 WHERE D > -5) AND E <> 'x''y'");
    QByteArray primera;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        json::object ref;
        ref["tabla"] = "T";
        // An earlier value sits between two other members, so the write has to replace it without
        // moving it to the end.
        ref["where"] = "antes";
        ref["cndsql"] = AJson(sCond);
        QString sError;
        ASSERT_TRUE(GuardaWhereSQL(sCond, ref, sError)) << vuelta;
        ref["where"].as_array().push_back("cambiado");   // the kept tree is a copy
        // Comparing the serialized text also catches a change in the order of members. Each round
        // adds "cambiado" once; if that reached the kept tree, the second round would show it
        // twice.
        const QByteArray texto = JsonATextoAscii(ref);
        if (vuelta == 0) primera = texto;
        EXPECT_EQ(texto, primera) << vuelta;
    }
    EXPECT_TRUE(primera.startsWith(R"({"tabla":"T","where":[{"reffield":"ZONA"})")) << primera.toStdString();
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        json::object ref;
        // The message is new in each round, so a text found in it was set by that call and isn't
        // left over from the first failure.
        QString sError;
        EXPECT_FALSE(GuardaWhereSQL(QStringLiteral("A = = 1"), ref, sError));
        EXPECT_FALSE(sError.isEmpty());
        EXPECT_FALSE(ref.contains("where"));
    }
}
