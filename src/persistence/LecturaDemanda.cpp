/*
 * Reads single values out of a simdjson On-Demand text and gives them the results the document
 * parser would. Common forms (plain integers, strings without escapes, booleans) are converted
 * straight from their raw token; the rest goes through DParsea or, wrapped by UnMiembro, to the
 * JLee readers. TLectorObjetos supplies the object, DMiembro finds a member in it, and the typed
 * readers convert that member's value. Failures of simdjson or of the document parser are thrown
 * as EErrorDemanda.
 */
#include "persistence/LecturaDemanda.h"

#include <cstring>

namespace {

bool EnRango32(qint64 n) { return n >= INT32_MIN && n <= INT32_MAX; }

// The value of four hex digits at i, or -1 when fewer remain or one is not hex. Four digits give
// at most 0xFFFF, so -1 cannot be mistaken for a result: "00e9" gives 233.
int Hex4(std::string_view s, size_t i)
{
    if (i + 4 > s.size()) return -1;
    int n = 0;
    for (size_t k = i; k < i + 4; ++k) {
        const char c = s[k];
        const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (d < 0) return -1;
        n = n * 16 + d;
    }
    return n;
}

// A string's text between its quotes, escapes and all, decoded straight into
// UTF-16; false for a form the document parser refuses (a lone surrogate).
bool DecodificaEscapes(std::string_view s, QString& r)
{
    // UTF-16 never needs more units than the escaped text has bytes, so this one reservation is
    // enough.
    r.reserve(qsizetype(s.size()));
    size_t i = 0;
    while (i < s.size()) {
        const size_t j = s.find('\\', i);
        const size_t nFin = j == std::string_view::npos ? s.size() : j;
        // A backslash byte never occurs inside a multi-byte UTF-8 sequence, so the run up to it
        // can be decoded on its own.
        if (nFin > i) r += QString::fromUtf8(s.data() + i, qsizetype(nFin - i));
        if (j == std::string_view::npos) break;
        if (j + 1 >= s.size()) return false;
        i = j + 2;
        switch (s[j + 1]) {
        case '"': r += u'"'; break;
        case '\\': r += u'\\'; break;
        case '/': r += u'/'; break;
        case 'b': r += u'\b'; break;
        case 'f': r += u'\f'; break;
        case 'n': r += u'\n'; break;
        case 'r': r += u'\r'; break;
        case 't': r += u'\t'; break;
        case 'u': {
            const int u = Hex4(s, i);
            if (u < 0 || (u >= 0xDC00 && u <= 0xDFFF)) return false;
            i += 4;
            if (u >= 0xD800 && u <= 0xDBFF) {
                const int b = i + 1 < s.size() && s[i] == '\\' && s[i + 1] == 'u' ? Hex4(s, i + 2) : -1;
                if (b < 0xDC00 || b > 0xDFFF) return false;
                r += QChar(char16_t(u));
                r += QChar(char16_t(b));
                i += 6;
            } else {
                r += QChar(char16_t(u));
            }
            break;
        }
        default: return false;
        }
    }
    return true;
}

// The document readers on a one-member object: the rare forms read exactly
// as they are from a document.
json::object UnMiembro(std::string_view key, demanda::value& v)
{
    json::object o;
    o.emplace(key, DValor(v));
    return o;
}

}   // namespace

std::string_view DToken(demanda::value& v)
{
    // The raw token runs up to the next one, blanks included, and would fail the last-character
    // and digit tests of the plain readers. Taking it does not consume the value, so v can still
    // be read in full afterwards.
    std::string_view s = v.raw_json_token();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool DEnteroLlano(std::string_view t, qint64& n)
{
    const bool fNeg = !t.empty() && t.front() == '-';
    if (fNeg) t.remove_prefix(1);
    // Eighteen digits stay below the qint64 limit of about 9.2e18, so the loop needs no overflow
    // check. "007" and "-0" are refused here, "1.5" and "1e3" in the loop; n is then left
    // unchanged.
    if (t.empty() || t.size() > 18 || (t.front() == '0' && (t.size() > 1 || fNeg))) return false;
    qint64 r = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        r = r * 10 + (c - '0');
    }
    n = fNeg ? -r : r;
    return true;
}

// s is a view into the token's text, not a copy. It is also set when an escape makes the result
// false, so use it only on true; "" gives true and an empty s.
bool DTextoLlano(std::string_view t, std::string_view& s)
{
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
    s = t.substr(1, t.size() - 2);
    return std::memchr(s.data(), '\\', s.size()) == nullptr;
}

json::value DParsea(std::string_view s, json::storage_ptr sp)
{
    json::error_code ec;
    json::value r = json::parse(s, ec, std::move(sp), OpcionesLecturaEstudio());
    if (ec) throw EErrorDemanda(simdjson::TAPE_ERROR);
    return r;
}

json::parse_options OpcionesLecturaEstudio()
{
    json::parse_options opt;
    // Boost.JSON's default limit is 32 levels, which would refuse more deeply nested text.
    opt.max_depth = 1000;
    return opt;
}

EErrorDemanda::EErrorDemanda(simdjson::error_code e) : std::runtime_error(simdjson::error_message(e)) {}

// s must not point into this same buffer, which may be replaced before the copy. Growth is by at
// least half: with a capacity of 1000, a need of 1100 allocates 1500, and a need of 2000 allocates
// 2000.
void TTextoRelleno::Pon(std::string_view s)
{
    const size_t nQuiere = s.size() + simdjson::SIMDJSON_PADDING;
    if (nQuiere > nCap) {
        nCap = std::max(nQuiere, nCap + nCap / 2);
        buf = std::make_unique<char[]>(nCap);
    }
    std::memcpy(buf.get(), s.data(), s.size());
    std::memset(buf.get() + s.size(), 0, simdjson::SIMDJSON_PADDING);
    nTam = s.size();
}

demanda::object& TLectorObjetos::Lee(std::string_view s)
{
    texto.Pon(s);
    // The document refers to the buffer and the parser, and the object to the document, so all of
    // them are members and are refilled in this order. The next call overwrites the object
    // returned here.
    doc = DToma(parser.iterate(texto.Datos(), texto.Tam(), texto.Capacidad()));
    o = DToma(doc.get_object());
    return o;
}

bool DMiembro(demanda::object& o, std::string_view k, demanda::value& v)
{
    const simdjson::error_code e = o.find_field_unordered(k).get(v);
    // Only a missing member counts as absent, and v is then not to be used; any other error means
    // the text is broken and is thrown.
    if (e == simdjson::NO_SUCH_FIELD) return false;
    if (e) throw EErrorDemanda(e);
    return true;
}

json::value DValor(demanda::value& v) { return DValor(v, {}); }

json::value DValor(demanda::value& v, json::storage_ptr sp)
{
    switch (DToma(v.type())) {
    case demanda::json_type::object: {
        demanda::object o = DToma(v.get_object());
        // raw_json walks over the whole object to find its end, and that text is then parsed as a
        // document of its own.
        return DParsea(DToma(o.raw_json()), std::move(sp));
    }
    case demanda::json_type::array: {
        demanda::array a = DToma(v.get_array());
        return DParsea(DToma(a.raw_json()), std::move(sp));
    }
    case demanda::json_type::string: {
        const std::string_view t = DToken(v);
        std::string_view s;
        if (DTextoLlano(t, s)) return json::string(s, std::move(sp));
        return DParsea(t, std::move(sp));
    }
    case demanda::json_type::number: {
        const std::string_view t = DToken(v);
        qint64 n = 0;
        if (DEnteroLlano(t, n)) return json::value(std::int64_t(n), std::move(sp));
        return DParsea(t, std::move(sp));
    }
    case demanda::json_type::boolean: return json::value(DToma(v.get_bool()), std::move(sp));
    case demanda::json_type::null: return json::value(nullptr, std::move(sp));
    default: return DParsea(DToken(v), std::move(sp));
    }
}

QString DTexto(demanda::value& v, const QString& sDef)
{
    switch (DToma(v.type())) {
    case demanda::json_type::null: return sDef;
    case demanda::json_type::boolean: return DToma(v.get_bool()) ? QStringLiteral("true") : QStringLiteral("false");
    case demanda::json_type::string: {
        const std::string_view t = DToken(v);
        std::string_view s;
        if (DTextoLlano(t, s)) return QString::fromUtf8(s.data(), qsizetype(s.size()));
        QString r;
        // When decoding is refused, the partial r is dropped and the document parser decides on
        // the token, by a value or by an error.
        if (t.size() >= 2 && DecodificaEscapes(t.substr(1, t.size() - 2), r)) return r;
        return AQString(DParsea(t).get_string());
    }
    case demanda::json_type::number: {
        qint64 n = 0;
        if (DEnteroLlano(DToken(v), n)) return QString::number(n);
        return JValorComoTexto(DValor(v));
    }
    default: return JValorComoTexto(DValor(v));
    }
}

qint64 DEntero(demanda::value& v, std::string_view key, qint64 nDef)
{
    switch (DToma(v.type())) {
    case demanda::json_type::boolean: return DToma(v.get_bool()) ? 1 : 0;
    case demanda::json_type::null:
    case demanda::json_type::object:
    case demanda::json_type::array: return nDef;
    case demanda::json_type::number: {
        qint64 n = 0;
        // 3000000000 is a plain integer but exceeds 32 bits, so it goes on to JLeeEntero, as do
        // 1.5 and numbers given as text; key goes along for the warning.
        if (DEnteroLlano(DToken(v), n) && EnRango32(n)) return n;
        break;
    }
    default: break;
    }
    return JLeeEntero(UnMiembro(key, v), key, nDef);
}

double DReal(demanda::value& v, double dDef)
{
    if (DToma(v.type()) == demanda::json_type::number) {
        qint64 n = 0;
        if (DEnteroLlano(DToken(v), n)) return double(n);
    }
    // The key "v" only has to match between the wrapper and the reader. Null, text, and numbers
    // with a fraction or exponent come this way.
    return JLeeReal(UnMiembro("v", v), "v", dDef);
}

bool DBool(demanda::value& v, bool bDef)
{
    switch (DToma(v.type())) {
    case demanda::json_type::null: return bDef;
    case demanda::json_type::boolean: return DToma(v.get_bool());
    case demanda::json_type::number: {
        qint64 n = 0;
        if (DEnteroLlano(DToken(v), n) && EnRango32(n)) return n != 0;
        break;
    }
    default: break;
    }
    return JLeeBool(UnMiembro("v", v), "v", bDef);
}
