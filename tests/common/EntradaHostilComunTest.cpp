// Hostile values reaching the shared helpers: control characters in split
// texts and numbers out of the integer range.
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Misc.h"

#include <gtest/gtest.h>

namespace {

// The length comes from the array type, so NULs inside the literal are kept and just the
// terminator is dropped; a plain pointer would end at the first NUL.
template <size_t N>
QString T(const char16_t (&s)[N]) { return QString::fromUtf16(s, N - 1); }

TEST(EntradaHostilComun, UnNulSeparaSinDetenerElReparto)
{
    const QString sNul = T(u"1;2\u0000 3;\u00004");
    // With false, blanks and control characters also separate and empty pieces vanish; with true,
    // the given separator alone divides and the NUL stays in its piece.
    EXPECT_EQ(DivideDelimitado(sNul, u';', false), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(DivideDelimitado(sNul, u';', true), QStringList({T(u"1"), T(u"2\u0000 3"), T(u"\u00004")}));
    EXPECT_EQ(DivideDelimitado(T(u"\u0000"), u';', false), QStringList());
    EXPECT_EQ(DivideDelimitado(T(u"\"a\u0000"), u';', false), QStringList({T(u"a\u0000")}));
    EXPECT_FALSE(EsListaEnteros(T(u"1;\u0001;2\u00002")));
}

TEST(EntradaHostilComun, EnteroFueraDeRangoEsElDefectoConAviso)
{
    ReiniciarEstadoComun();
    // The range is that of 32 bits: 2147483647 passes, 4294967296 gives the default 7 and a
    // warning. Text that is no number gives 7 silently, and 12.7 is cut to 12.
    struct { const char* json; qint64 n; bool fAviso; } casos[] = {
        {R"({"k":1e99})", 7, true},          {R"({"k":-1e300})", 7, true}, {R"({"k":4294967296})", 7, true},
        {R"({"k":"99999999999999999999"})", 7, true}, {R"({"k":2147483647})", 2147483647, false},
        {R"({"k":-2147483648})", -2147483648LL, false}, {R"({"k":"12"})", 12, false}, {R"({"k":"x"})", 7, false},
        {R"({"k":12.7})", 12, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.json);
        json::value v;
        ASSERT_TRUE(JsonDeTexto(QString::fromUtf8(c.json), v));
        EXPECT_EQ(JLeeEntero(v.get_object(), "k", 7), c.n);
        // Taking the warnings also empties the list, so each case sees its own.
        const QStringList avisos = TomaAvisosEnteros();
        EXPECT_EQ(avisos.size(), c.fAviso ? 1 : 0);
        if (c.fAviso) {
            EXPECT_TRUE(avisos[0].contains(QStringLiteral("\"k\""))) << avisos[0].toStdString();
        }
    }
    // JSON text can't express infinity, so the value is built directly.
    json::value inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(JComoEntero(inf, 3), 3);
    EXPECT_EQ(TomaAvisosEnteros().size(), 1);
}

}   // namespace
