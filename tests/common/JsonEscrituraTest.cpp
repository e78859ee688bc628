// The ASCII writer against a plain reference writer (each string decoded to
// UTF-16 and escaped unit by unit) on random documents: random bytes in the
// strings (valid UTF-8, characters outside the BMP, malformed sequences),
// every number kind, nesting, one line and indented.
#include "common/JsonUtil.h"

#include <QFile>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void refCadena(QByteArray& out, std::string_view utf8)
{
    static const char* const hex = "0123456789abcdef";
    // Decoding first settles what malformed bytes mean: Qt puts U+FFFD in their place, and a
    // character outside the BMP becomes two surrogate units, each escaped on its own.
    const QString s = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    out += '"';
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        // The slash is escaped too, although JSON doesn't require it, and 0x7f goes out as it is
        // because the test below starts above 127.
        const char* escape = c == '\b' ? "\\b" : c == '\t' ? "\\t" : c == '\n' ? "\\n" : c == '\f' ? "\\f"
                           : c == '\r' ? "\\r" : c == '"' ? "\\\"" : c == '\\' ? "\\\\" : c == '/' ? "\\/" : nullptr;
        if (escape) out += escape;
        else if (c < 32 || c > 127) {
            out += "\\u";
            // Takes the four hex digits from the top: 0x00F1 yields 0, 0, f, 1.
            for (int k = 12; k >= 0; k -= 4) out += hex[(c >> k) & 15];
        } else out += char(c);
    }
    out += '"';
}

// Recurses with nNivel as the depth of the value itself; children are placed one level deeper and
// the closing bracket returns to the level of its parent.
void refValor(QByteArray& out, const json::value& v, bool bInd, int nNivel)
{
    const auto linea = [&](int n) {
        // Two blanks per level after a CRLF; without indentation nothing at all is added.
        if (bInd) out += "\r\n" + QByteArray(n * 2, ' ');
    };
    switch (v.kind()) {
    case json::kind::null: out += "null"; break;
    case json::kind::bool_: out += v.get_bool() ? "true" : "false"; break;
    case json::kind::int64: out += QByteArray::number(qlonglong(v.get_int64())); break;
    case json::kind::uint64: out += QByteArray::number(qulonglong(v.get_uint64())); break;
    case json::kind::double_: {
        const double d = v.get_double();
        // JSON has no form for infinity or NaN, so both are written as null.
        if (!std::isfinite(d)) out += "null";
        else {
            char buf[64];
            // to_chars gives the shortest text that reads back as the same double and adds no
            // terminator, so the length is taken from the end pointer.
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
        // An empty array gets no line break and stays "[]" in the indented form; objects follow
        // the same rule.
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
    // Pieces are joined at random, so a stray lead byte may be completed by the next piece or
    // broken by it, which reaches more decoder states than the list shows.
    static const char* const aPiezas[] = {"a", "Z", " ", "/", "\\", "\"", "\x7f", "\x01", "\n", "\r\n", "\t",
                                          "ñ", "€", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD", "\xC3", "\x80", "\xED\xA0\x80",
                                          "\xC0\xAF", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF", "abc def ghi"};
    std::string s;
    for (int k = int(rnd() % 12); k > 0; --k) s += aPiezas[rnd() % std::size(aPiezas)];
    return s;
}

json::value ValorAzar(std::mt19937& rnd, int nProf)
{
    // At depth 0 the draw is limited to cases 0 to 6, the scalars, and that ends the recursion.
    switch (rnd() % (nProf > 0 ? 9 : 7)) {
    case 0: return nullptr;
    case 1: return bool(rnd() % 2);
    // The product stays near 4.3e15 at most, far inside the signed 64-bit range.
    case 2: return std::int64_t(rnd()) - std::int64_t(rnd()) * 1000003;
    // The shift is unsigned, so a bit pushed past the top is dropped without undefined behaviour.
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
        // A key drawn twice replaces its earlier value, so the object may hold fewer members than
        // were drawn.
        for (int k = int(rnd() % 5); k > 0; --k) o[CadenaAzar(rnd)] = ValorAzar(rnd, nProf - 1);
        return o;
    }
    }
}

TEST(JsonEscritura, IgualQueLaReferencia)
{
    // The seed is fixed, so the k printed on a failure leads to the same document in the next run.
    std::mt19937 rnd(99);
    for (int k = 0; k < 2000; ++k) {
        const json::value v = ValorAzar(rnd, 4);
        for (bool bInd : {false, true}) {
            const QByteArray sRef = Referencia(v, bInd);
            ASSERT_EQ(JsonATextoAscii(v, bInd), sRef) << k << " " << bInd;
            if (v.is_object()) {
                // The overloads for objects and arrays must give the same text as the one for a
                // general value.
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
    // Infinity and NaN are expected as null, while negative zero keeps its sign.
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
        // The null holds the member's place between "a" and "z"; the value given apart must come
        // out there and not at the end.
        doc["versiones"] = nullptr;
        doc["z"] = ValorAzar(rnd, 2);
        // The value has a memory resource of its own, unlike doc, so the writer can't rely on both
        // sharing storage.
        const json::value aparte(ValorAzar(rnd, 3), json::make_shared_resource<json::monotonic_resource>());
        json::object completo = doc;
        completo["versiones"] = aparte;
        ASSERT_EQ(JsonATextoAscii(doc, "versiones", aparte), Referencia(completo, false)) << k;
    }
}

// An object written member by member (some through Vuelca, one from a value
// held apart, arrays element by element; the first member, small or larger
// than the room kept for it, last) gives the text of the whole object.
TEST(JsonEscritura, PorPartesIgualQueEntero)
{
    std::mt19937 rnd(17);
    for (int k = 0; k < 600; ++k) {
        json::object o;
        const int nMiembros = int(rnd() % 7);
        for (int m = 0; m < nMiembros; ++m) {
            json::value v = ValorAzar(rnd, 3);
            if (m == 0 && rnd() % 8 == 0) v = json::string(std::string(20000 + rnd() % 9000, 'x'));
            // The index in front keeps keys distinct even when the random part repeats, which
            // matters because a member can't be written twice.
            o["m" + std::to_string(m) + CadenaAzar(rnd)] = std::move(v);
        }
        TTextoJsonPorPartes t(rnd() % 2 ? 0 : 64);
        json::object trozo;
        // The first member waits in trozo from the start, and Termina receives trozo at the end,
        // so its text must still open the result.
        if (!o.empty()) trozo.emplace(o.begin()->key(), o.begin()->value());
        for (auto it = o.empty() ? o.end() : o.begin() + 1; it != o.end(); ++it) {
            switch (rnd() % 4) {
            case 0:
                // Without this flush the member written directly would come out ahead of the ones
                // pending before it.
                t.Vuelca(trozo);   // what is pending goes first
                t.Miembro(it->key(), it->value());
                break;
            case 1:
                if (it->value().is_array()) {
                    t.Vuelca(trozo);
                    t.AbreLista(it->key());
                    // The elements are handed over as copies, so o stays intact for the comparison
                    // at the end.
                    for (const json::value& e : it->value().get_array()) t.Elemento(json::value(e));
                    t.CierraLista();
                    break;
                }
                // A value that isn't an array is just added to the pending members.
                [[fallthrough]];
            case 2: trozo[it->key()] = it->value(); break;
            default: {
                trozo[it->key()] = nullptr;
                const json::value aparte(it->value(), json::make_shared_resource<json::monotonic_resource>());
                // The flush has to happen inside this case, because aparte is destroyed at its end
                // and trozo holds a mere null for the key.
                t.Vuelca(trozo, it->key(), &aparte);
                break;
            }
            }
            if (rnd() % 3 == 0) t.Vuelca(trozo);
        }
        if (rnd() % 2) t.Vuelca(trozo);   // or left for the end
        // trozo is never cleared in the loop, so the texts agree only if members already flushed
        // aren't written again.
        ASSERT_EQ(t.Termina(trozo), Referencia(o, false)) << k;
    }
}

TEST(JsonEscritura, PorPartesSinPrimerMiembroYRepetido)
{
    {
        TTextoJsonPorPartes t;
        EXPECT_EQ(t.Termina(json::object()), QByteArray("{}"));
    }
    {
        TTextoJsonPorPartes t;
        t.Miembro("b", 1);
        t.AbreLista("c");
        t.CierraLista();
        // With no first member to put in front, the text must start at "b" without a stray comma.
        EXPECT_EQ(t.Termina(json::object()), QByteArray("{\"b\":1,\"c\":[]}"));
    }
    // A member written twice could not give the whole object's text.
    for (bool fEntero : {false, true}) {
        // The flag is static, so it is raised just while t is built and lowered at once; t keeps
        // the mode it was built with and later objects are unaffected.
        TTextoJsonPorPartes::fDocumentoEntero = fEntero;
        TTextoJsonPorPartes t;
        TTextoJsonPorPartes::fDocumentoEntero = false;
        json::object o{{"a", 1}, {"b", 2}};
        t.Vuelca(o);
        // "b" went out with the flush above, and both roads must refuse it, as a plain member and
        // as a list.
        EXPECT_THROW(t.Miembro("b", 3), std::logic_error) << fEntero;
        EXPECT_THROW(t.AbreLista("b"), std::logic_error) << fEntero;
    }
}

// The kept road (the whole object written at the end) gives the same text.
TEST(JsonEscritura, PorPartesCaminoEntero)
{
    std::mt19937 rnd(23);
    for (int k = 0; k < 200; ++k) {
        const json::object o{{"h", ValorAzar(rnd, 2)}, {"x", ValorAzar(rnd, 2)}, {"v", ValorAzar(rnd, 2)},
                             {"l", json::array{ValorAzar(rnd, 1), ValorAzar(rnd, 1)}}};
        QByteArray aTextos[2];
        for (bool fEntero : {false, true}) {
            TTextoJsonPorPartes::fDocumentoEntero = fEntero;
            TTextoJsonPorPartes t;
            TTextoJsonPorPartes::fDocumentoEntero = false;
            json::object trozo{{"h", o.at("h")}, {"x", o.at("x")}, {"v", nullptr}};
            // "v" is null in trozo and its real value comes by pointer, so both roads have to make
            // the substitution.
            t.Vuelca(trozo, "v", &o.at("v"));
            t.AbreLista("l");
            for (const json::value& e : o.at("l").get_array()) t.Elemento(json::value(e));
            t.CierraLista();
            // The bool serves as index: 0 is the text written by parts, 1 the one written whole at
            // the end.
            aTextos[fEntero] = t.Termina(trozo);
        }
        ASSERT_EQ(aTextos[0], Referencia(o, false)) << k;
        ASSERT_EQ(aTextos[1], aTextos[0]) << k;
    }
}

// The JSON form of a text: its UTF-8 bytes (a lone surrogate as Qt writes it).
TEST(JsonEscritura, AJsonComoUtf8)
{
    std::mt19937 rnd(31);
    // The surrogates are drawn singly, so they form a valid pair when a high one happens to
    // precede a low one and stay lone otherwise.
    const char16_t aUnidades[] = {u'a', u'Z', u' ', u'\0', u'\x7f', u'\x80', u'ñ', u'€', 0xD83D, 0xDE00, 0xDC00, 0xFFFF};
    for (int k = 0; k < 3000; ++k) {
        QString s;
        // Even rounds use units 0 to 127 alone and odd rounds mix in the rest, so pure ASCII texts
        // are covered as well as mixed ones.
        const bool fAscii = k % 2 == 0;
        for (int n = int(rnd() % 40); n > 0; --n)
            s += QChar(fAscii ? char16_t(rnd() % 128) : aUnidades[rnd() % std::size(aUnidades)]);
        const QByteArray b = s.toUtf8();
        const json::string j = AJson(s);
        // Compared by length and not as C strings, since the text may contain NULs.
        ASSERT_EQ(std::string_view(j.data(), j.size()), std::string_view(b.constData(), size_t(b.size()))) << k;
    }
}

// A text written from its UTF-16 units gives the bytes of its UTF-8 form:
// controls, escapes, pairs and lone surrogates, a member given again.
TEST(JsonEscritura, TextoEscritoDirectoIgualQueSuFormaUtf8)
{
    std::mt19937 rnd(47);
    const char16_t aUnidades[] = {u'a', u'"', u'\\', u'/', u'\n', u'\0', u'\x7f', u'\x80', u'ñ', u'€',
                                  0xD83D, 0xDE00, 0xDBFF, 0xDC00, 0xFFFF};
    for (int k = 0; k < 3000; ++k) {
        QString aTextos[3];
        for (QString& s : aTextos)
            for (int n = int(rnd() % 12); n > 0; --n) s += QChar(aUnidades[rnd() % std::size(aUnidades)]);
        json::object arbol;
        TTextoJsonPorPartes t;
        t.AbreLista("l");
        {
            // The child writers have no closing call here, so the block ends their lives before
            // the list around them is closed.
            TObjetoTexto n = t.ObjetoElemento();
            // "a" comes twice, and the second text takes the place of the first. With texts x, y
            // and z the element reads {"a":"z","b":"y","c":["x","y","z"]}.
            for (const auto& [sClave, sTexto] : {std::pair{"a", aTextos[0]}, {"b", aTextos[1]}, {"a", aTextos[2]}}) {
                PonTexto(arbol, sClave, sTexto);
                PonTexto(n, sClave, sTexto);
            }
            json::array lista;
            auto l = n.Lista("c");
            for (const QString& s : aTextos) {
                NuevoTexto(lista, s);
                NuevoTexto(l, s);
            }
            arbol["c"] = std::move(lista);
        }
        t.CierraLista();
        ASSERT_EQ(t.Termina(json::object()), Referencia(json::object{{"l", json::array{arbol}}}, false)) << k;
    }
}

// This pair gives tree and text writer one common call. The tree returns a reference and the
// writer an object by value, which is why the script binds results with auto&&.
json::object& NuevoObjetoEn(json::object& n, std::string_view k) { return n[k].emplace_object(); }
TObjetoTexto NuevoObjetoEn(TObjetoTexto& n, std::string_view k) { return n.Objeto(k); }

// One random script of members run on a tree and straight into a text:
// keys given again (scalars replaced in place, shorter and longer), child
// lists of objects and values, child objects, at several levels.
template <class N> void GuionNodo(N& n, std::mt19937& rnd, int nProf)
{
    const char* const aClaves[] = {"a", "b", "cc", "d/e", "f"};
    std::vector<std::string> dadas;
    for (int m = int(rnd() % 9); m > 0; --m) {
        // Five names with three endings make 15 keys for up to eight members, so repeats are
        // frequent.
        const std::string k = aClaves[rnd() % 5] + std::to_string(rnd() % 3);
        const bool fDada = std::find(dadas.begin(), dadas.end(), k) != dadas.end();
        const unsigned nTipo = rnd() % 4;
        // A key already given goes to plain assignment, because the direct writer refuses a child
        // under it; depth 0 comes here too and ends the recursion.
        if (fDada || nTipo == 0 || nProf == 0) {
            n[k] = ValorAzar(rnd, 1);   // a scalar, or a small tree, replaced when given before
        } else if (nTipo == 1) {
            auto&& a = AbreLista(n, k);
            for (int e = int(rnd() % 4); e > 0; --e) {
                if (rnd() % 2) {
                    auto&& o = NuevoObjeto(a);
                    GuionNodo(o, rnd, nProf - 1);
                } else {
                    NuevoElemento(a, ValorAzar(rnd, 1));
                }
            }
        } else {
            auto&& o = NuevoObjetoEn(n, k);
            GuionNodo(o, rnd, nProf - 1);
        }
        if (!fDada) dadas.push_back(k);
    }
}

TEST(JsonEscritura, ObjetoEscritoDirectoIgualQueElArbol)
{
    for (unsigned k = 0; k < 400; ++k) {
        json::array arbol;
        std::mt19937 rnd(k);
        for (int p = 0; p < 3; ++p) GuionNodo(NuevoObjeto(arbol), rnd, 3);
        TTextoJsonPorPartes t;
        t.AbreLista("l");
        // Seeding again with k replays the same script, so both runs must draw in the same order;
        // a draw made on one side alone would set them apart.
        rnd.seed(k);
        for (int p = 0; p < 3; ++p) {
            TObjetoTexto n = t.ObjetoElemento();
            GuionNodo(n, rnd, 3);
        }
        t.CierraLista();
        ASSERT_EQ(t.Termina(json::object()), Referencia(json::object{{"l", arbol}}, false)) << k;
    }
}

TEST(JsonEscritura, ObjetoEscritoDirectoRehusaUnHijoBajoUnaClaveDada)
{
    TTextoJsonPorPartes t;
    t.AbreLista("l");
    TObjetoTexto n = t.ObjetoElemento();
    n["a"] = 1;
    // A scalar may be replaced by another value through the index operator, but opening a list or
    // an object under a key already written raises.
    EXPECT_THROW(n.Lista("a"), std::logic_error);
    EXPECT_THROW(n.Objeto("a"), std::logic_error);
}

}   // namespace
