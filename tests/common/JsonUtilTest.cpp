/*
 * Checks the JSON text that JsonATextoAscii writes and what both JsonDeBytes overloads, into a
 * plain value or into a TDocumentoJson, read back from bytes. Text goes in as QString, comes out
 * as pure escapes beyond 0x7F, and returns through the reader, which takes one byte as one
 * character. Failures are compared by their full Spanish message, and the typed readers are tried
 * on members of the wrong kind, null or absent.
 */
#include "common/JsonUtil.h"

#include <gtest/gtest.h>

TEST(JsonUtil, AsciiWriterEscapes)
{
    json::object o;
    o["t"] = AJson(QString::fromUtf8("a/b\"\\\t\n\x01\x7f" "ñ€"));
    EXPECT_EQ(JsonATextoAscii(o), QByteArray("{\"t\":\"a\\/b\\\"\\\\\\t\\n\\u0001\x7f\\u00f1\\u20ac\"}"));
    // A character beyond the BMP is written as its two UTF-16 units.
    EXPECT_EQ(JsonATextoAscii(json::value(AJson(QString::fromUtf8("\xF0\x9F\x98\x80")))),
              QByteArray("\"\\ud83d\\ude00\""));
}

TEST(JsonUtil, RoundTripAndIndentation)
{
    json::object o;
    o["n"] = 7;
    o["a"] = json::array{1, "x", true, nullptr};
    o["vacio"] = json::object();
    const QByteArray uno = JsonATextoAscii(o);
    // Members come out in the order they were added, so n stands before a; no sorting by key takes
    // place.
    EXPECT_EQ(uno, QByteArray("{\"n\":7,\"a\":[1,\"x\",true,null],\"vacio\":{}}"));
    const QByteArray ind = JsonATextoAscii(o, true);
    EXPECT_TRUE(ind.contains("\r\n  \"n\": 7"));
    json::value v;
    ASSERT_TRUE(JsonDeBytes(ind, v));
    EXPECT_EQ(v, json::value(o));
}

TEST(JsonUtil, ReadsBytesAsLatin1AndReportsErrors)
{
    json::value v;
    // A lone F1 byte is not valid UTF-8, yet it must be accepted here and read as U+00F1.
    ASSERT_TRUE(JsonDeBytes(QByteArray("{\"s\":\"\xf1\"}"), v));
    EXPECT_EQ(JLeeTexto(v.as_object(), "s"), QString::fromUtf8("ñ"));
    QString err;
    EXPECT_FALSE(JsonDeBytes("{\"s\":", v, &err));
    EXPECT_FALSE(err.isEmpty());
}

// The reader's faults in Spanish, with the place: line and column (in
// characters) where the reader stopped.
TEST(JsonUtil, ErroresEnEspanolConLineaYColumna)
{
    // The first 1000 opening brackets are accepted and the next one is refused, hence column 1001
    // in the expected message.
    const QByteArray sHondo = QByteArray(1001, '[') + QByteArray(1001, ']');
    const struct {
        QByteArray texto;
        const char* sError;
    } casos[] = {
        {"{\"a\": 1,\n  \"b\": x}", "error de sintaxis en la línea 2, columna 8"},
        {sHondo, "demasiados niveles de anidamiento en la línea 1, columna 1001"},
        {"{\n\"s\": \"x\\udc00\\u0041\"}", "primera mitad de un par sustituto no válida en la línea 2, columna 9"},
        {"{\n\"s\": \"\\ud800\\u0041\"}", "segunda mitad de un par sustituto no válida en la línea 2, columna 15"},
        {"{\"a\": [1,\n2", "el JSON está incompleto en la línea 2, columna 2"},
        {"{} {}", "hay datos después del final en la línea 1, columna 4"},
        {"{\"\xf1\": x}", "error de sintaxis en la línea 1, columna 7"},
    };
    // Columns count from 1 and start again on each line. In the first case the second line has two
    // spaces, "b" in columns 3 to 5, the colon in 6, a space in 7 and the faulty x in 8.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sError);
        json::value v;
        QString sError;
        EXPECT_FALSE(JsonDeBytes(c.texto, v, &sError));
        EXPECT_EQ(sError.toStdString(), c.sError);
        TDocumentoJson doc;
        EXPECT_FALSE(JsonDeBytes(c.texto, doc, &sError));
        EXPECT_EQ(sError.toStdString(), c.sError);
    }
}

// A document with its own storage reads as the plain value does, and can be
// parsed into again (long texts cross the block checks of the ASCII test).
TEST(JsonUtil, DocumentoPropioIgualQueValor)
{
    // The only byte above 127 comes after 9000 plain letters, so a check of the beginning alone
    // would take the text for ASCII.
    const QByteArray largo = "{\"s\":\"" + QByteArray(9000, 'a') + "\xe9\"}";
    TDocumentoJson doc;
    for (const QByteArray& b : {QByteArray("{\"a\":[1,2.5,\"x\"]}"), QByteArray("[\"\xf1\"]"), largo,
                                QByteArray(QByteArray(9000, ' ') + "[\"\xc3\xa9\"]"), QByteArray("{\"s\":")}) {
        // v is new in each round while doc is reused, so anything left in doc from the previous
        // text would show as a difference. The last text is cut off, which compares the two after
        // a failure as well.
        json::value v;
        QString e1, e2;
        const bool f = JsonDeBytes(b, v, &e1);
        EXPECT_EQ(JsonDeBytes(b, doc, &e2), f);
        EXPECT_EQ(doc.Raiz(), v);
        EXPECT_EQ(e2, e1);
    }
    // Bytes above 127 anywhere in a long text are Latin-1 characters.
    ASSERT_TRUE(JsonDeBytes(QByteArray(QByteArray(9001, ' ') + "[\"\xc3\xa9\"]"), doc));
    // C3 A9 would be a single é in UTF-8; here it must give two characters.
    EXPECT_EQ(AQString(doc.Raiz().as_array()[0].as_string()), QString::fromUtf8("Ã©"));
    ASSERT_TRUE(JsonDeBytes(largo, doc));
    EXPECT_TRUE(AQString(doc.Raiz().as_object().at("s").as_string()).endsWith(QString::fromUtf8("aé")));
}

TEST(JsonUtil, TypedReaders)
{
    json::value v;
    ASSERT_TRUE(JsonDeBytes(R"({"i":5,"s":"12","b":true,"f":1.5,"x":"abc","o":{"k":1},"z":null})", v));
    const auto& o = v.as_object();
    EXPECT_EQ(JLeeEntero(o, "i"), 5);
    // Values convert where they can: the text "12" gives 12 and true gives 1. Text that is no
    // number, like an absent key, gives the caller's default.
    EXPECT_EQ(JLeeEntero(o, "s"), 12);
    EXPECT_EQ(JLeeEntero(o, "b"), 1);
    EXPECT_EQ(JLeeEntero(o, "x", -3), -3);
    EXPECT_EQ(JLeeEntero(o, "falta", 9), 9);
    EXPECT_DOUBLE_EQ(JLeeReal(o, "f"), 1.5);
    EXPECT_TRUE(JLeeBool(o, "b"));
    EXPECT_TRUE(JLeeBool(o, "i"));
    EXPECT_EQ(JLeeTexto(o, "i"), "5");
    EXPECT_EQ(JLeeTexto(o, "b"), "true");
    EXPECT_EQ(JLeeTexto(o, "o"), "{\"k\":1}");
    // A null member counts as absent and yields the default, whereas the object above comes back
    // as its compact JSON text.
    EXPECT_EQ(JLeeTexto(o, "z", "d"), "d");
    EXPECT_NE(JObjeto(o, "o"), nullptr);
    EXPECT_EQ(JArray(o, "o"), nullptr);
}
