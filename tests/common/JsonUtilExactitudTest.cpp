// Pure-ASCII escapes of the study-file text, character by character.
#include "common/JsonUtil.h"

#include <gtest/gtest.h>

TEST(JsonUtilExactitud, EscapesDeCadaCaracter)
{
    struct Caso { char16_t c; const char* sEsperado; };
    const Caso casos[] = {
        {0x08, "\\b"},     {0x09, "\\t"},     {0x0A, "\\n"},     {0x0C, "\\f"},     {0x0D, "\\r"},
        {0x00, "\\u0000"}, {0x0B, "\\u000b"}, {0x1F, "\\u001f"}, {0x20, " "},       {'"', "\\\""},
        {'\\', "\\\\"},    {'/', "\\/"},      {0x7E, "~"},       {0x7F, "\x7f"},    {0x80, "\\u0080"},
        {0xAB, "\\u00ab"}, {0xFF, "\\u00ff"}, {0x100, "\\u0100"}, {0xFFFD, "\\ufffd"},
    };
    for (const Caso& k : casos) {
        const QByteArray esperado = QByteArray("\"") + k.sEsperado + '"';
        EXPECT_EQ(JsonATextoAscii(json::value(AJson(QString(QChar(k.c))))), esperado) << int(k.c);
    }
}
