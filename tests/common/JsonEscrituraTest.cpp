// The ASCII writer against a plain reference writer (each string decoded to
// UTF-16 and escaped unit by unit) on random documents: random bytes in the
// strings (valid UTF-8, characters outside the BMP, malformed sequences),
// every number kind, nesting, one line and indented.
#include "common/JsonUtil.h"

#include <QFile>
#include <charconv>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <random>

namespace {

void refCadena(QByteArray& out, std::string_view utf8)
{
    static const char* const hex = "0123456789abcdef";
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    out += '"';
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        const char* escape = c == '\b' ? "\\b" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\f' ? "\\f"
                           : c == '\r' ? "\\r" : c == '"' ? "\\\"" : c == '\\' ? "\\\\" : c == '/' ? "\\/" : nullptr;
        if (escape) out += escape;
        else if (c < 32 || c > 127) {
            out += "\\u";
            for (int k = 12; k >= 0; k -= 4) out += hex[(c >> k) & 15];
        } else out += char(c);
    }
    out += '"';
}

void refValor(QByteArray& out, const json::value& v, bool bInd, int nNivel)
{
    const auto linea = [&](int n) {
        if (bInd) out += "\r\n" + QByteArray(n * 2, ' ');
    };
    switch (v.kind()) {
    case json::kind::null: out += "null"; break;
    case json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
    case json::kind::int64: out += QByteArray::number(qlonglong(v.get_int64())); break;
    case json::kind::uint64: out += QByteArray::number(qulonglong(v.get_uint64())); break;
    case json::kind::double_: {
        const double d = v.get_double();
        if (!std::isfinite(d)) out += "null";
        else {
            char buf[64];
            out.append(buf, std::to_chars(buf, buf + 64, d).ptr - buf);
        }
        break;
    }
    case json::kind::string: refCadena(out, v.get_string()); break;
    case json::kind::array:
        out += '[';
        for (size_t k = 0; k < v.get_array().size(); ++k) {
            if (k) out += ',';
            linea(nNivel + 1);
            refValor(out, v.get_array()[k], bInd, nNivel + 1);
        }
        if (!v.get_array().empty()) linea(nNivel);
        out += ']';
        break;
    case json::kind::object: {
        out += '{';
        bool primero = true;
        for (const auto& kv : v.get_object()) {
            if (!primero) out += ',';
            primero = false;
            linea(nNivel + 1);
            refCadena(out, kv.key());
            out += bInd ? ": " : ":";
            refValor(out, kv.value(), bInd, nNivel + 1);
        }
        if (!v.get_object().empty()) linea(nNivel);
        out += '}';
        break;
    }
    }
}

QByteArray Referencia(const json::value& v, bool bInd)
{
    QByteArray out;
    refValor(out, v, bInd, 0);
    return out;
}

std::string CadenaAzar(std::mt19937& rnd)
{
    static const char* const aPiezas[] = {"a", "Z", " ", "/", "\\", "\"", "\x7f", "\x01", "\n", "\r\n", "\t",
                                          "ñ", "€", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "\xC3", "\x80", "\xED\xA0\x80",
                                          "\xC0\xAF", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF", "abc def ghi"};
    std::string s;
    for (int k = int(rnd() % 12); k > 0; --k) s += aPiezas[rnd() % std::size(aPiezas)];
    return s;
}

json::value ValorAzar(std::mt19937& rnd, int nProf)
{
    switch (rnd() % (nProf > 0 ? 9 : 7)) {
    case 0: return nullptr;
    case 1: return bool(rnd() % 2);
    case 2: return std::int64_t(rnd()) - std::int64_t(rnd()) * 1000003;
    case 3: return std::uint64_t(rnd()) << 33;
    case 4: return std::ldexp(double(rnd()) - 2e9, int(rnd() % 40) - 20);
    case 5:
    case 6: { const std::string s = CadenaAzar(rnd); return json::string(s.data(), s.size()); }
    case 7: {
        json::array a;
        for (int k = int(rnd() % 5); k > 0; --k) a.push_back(ValorAzar(rnd, nProf - 1));
        return a;
    }
    default: {
        json::object o;
        for (int k = int(rnd() % 5); k > 0; --k) o[CadenaAzar(rnd)] = ValorAzar(rnd, nProf - 1);
        return o;
    }
    }
}

TEST(JsonEscritura, IgualQueLaReferencia)
{
    std::mt19937 rnd(99);
    for (int k = 0; k < 2000; ++k) {
        const json::value v = ValorAzar(rnd, 4);
        for (bool bInd : {false, true}) {
            const QByteArray sRef = Referencia(v, bInd);
            ASSERT_EQ(JsonATextoAscii(v, bInd), sRef) << k << " " << bInd;
            if (v.is_object()) {
                ASSERT_EQ(JsonATextoAscii(v.get_object(), bInd), sRef) << k;
            }
            if (v.is_array()) {
                ASSERT_EQ(JsonATextoAscii(v.get_array(), bInd), sRef) << k;
            }
        }
    }
    // Special doubles and the integer extremes.
    const json::array extremos = {std::numeric_limits<double>::infinity(), std::nan(""), -0.0, 5e-324,
                                  std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::uint64_t>::max()};
    EXPECT_EQ(JsonATextoAscii(extremos, true), Referencia(extremos, true));
}

TEST(JsonEscritura, FicherosDePrueba)
{
    for (const char* sFichero : {"krm/minimo.krm", "expr/cinco_instrucciones.json", "expr/tres_instrucciones.json"}) {
        QFile f(QStringLiteral(VORLITH_TEST_DATA "/") + sFichero);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << sFichero;
        json::value v;
        ASSERT_TRUE(JsonDeBytes(f.readAll(), v)) << sFichero;
        for (bool bInd : {false, true}) EXPECT_EQ(JsonATextoAscii(v, bInd), Referencia(v, bInd)) << sFichero;
    }
}

// A member written from a value held apart (in storage of its own) reads as
// the document holding that value in its place.
TEST(JsonEscritura, MiembroSustituido)
{
    std::mt19937 rnd(5);
    for (int k = 0; k < 300; ++k) {
        json::object doc;
        doc["a"] = ValorAzar(rnd, 2);
        doc["versiones"] = nullptr;
        doc["z"] = ValorAzar(rnd, 2);
        const json::value aparte(ValorAzar(rnd, 3), json::make_shared_resource<json::monotonic_resource>());
        json::object completo = doc;
        completo["versiones"] = aparte;
        ASSERT_EQ(JsonATextoAscii(doc, "versiones", aparte), Referencia(completo, false)) << k;
    }
}

}   // namespace
