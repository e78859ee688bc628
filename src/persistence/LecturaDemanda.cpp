#include "persistence/LecturaDemanda.h"

#include <cstring>

namespace {

template <class T> T Toma(simdjson::simdjson_result<T>&& r)
{
    T x{};
    if (const simdjson::error_code e = std::move(r).get(x)) throw EErrorDemanda(e);
    return x;
}

std::string_view SinBlancosFinales(std::string_view s)
{
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The token of a scalar, without the blanks after it.
std::string_view Token(demanda::value& v) { return SinBlancosFinales(v.raw_json_token()); }

// An integer of at most 18 digits written plainly (not "-0", which the
// document parser may read otherwise): the document parser reads it as this
// int64.
bool EnteroLlano(std::string_view t, qint64& n)
{
    const bool fNeg = !t.empty() && t.front() == '-';
    if (fNeg) t.remove_prefix(1);
    if (t.empty() || t.size() > 18 || (t.front() == '0' && (t.size() > 1 || fNeg))) return false;
    qint64 r = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        r = r * 10 + (c - '0');
    }
    n = fNeg ? -r : r;
    return true;
}

bool EnRango32(qint64 n) { return n >= INT32_MIN && n <= INT32_MAX; }

// A string's text between its quotes when it holds no escape. Escaped
// strings are decoded by the document parser: the On-Demand parser's string
// buffer holds each string of a text once, and a member may be read again.
bool TextoLlano(std::string_view t, std::string_view& s)
{
    if (t.size() < 2 || t.front() != '"' || t.back() != '"') return false;
    s = t.substr(1, t.size() - 2);
    return std::memchr(s.data(), '\\', s.size()) == nullptr;
}

json::value Parsea(std::string_view s)
{
    json::error_code ec;
    json::value r = json::parse(s, ec, json::storage_ptr(), OpcionesLecturaEstudio());
    if (ec) throw EErrorDemanda(simdjson::TAPE_ERROR);
    return r;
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

json::parse_options OpcionesLecturaEstudio()
{
    json::parse_options opt;
    opt.max_depth = 1000;
    return opt;
}

EErrorDemanda::EErrorDemanda(simdjson::error_code e) : std::runtime_error(simdjson::error_message(e)) {}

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

bool DMiembro(demanda::object& o, std::string_view k, demanda::value& v)
{
    const simdjson::error_code e = o.find_field_unordered(k).get(v);
    if (e == simdjson::NO_SUCH_FIELD) return false;
    if (e) throw EErrorDemanda(e);
    return true;
}

json::value DValor(demanda::value& v)
{
    switch (Toma(v.type())) {
    case demanda::json_type::object: {
        demanda::object o = Toma(v.get_object());
        return Parsea(Toma(o.raw_json()));
    }
    case demanda::json_type::array: {
        demanda::array a = Toma(v.get_array());
        return Parsea(Toma(a.raw_json()));
    }
    case demanda::json_type::string: {
        const std::string_view t = Token(v);
        std::string_view s;
        if (TextoLlano(t, s)) return json::string(s);
        return Parsea(t);
    }
    default: return Parsea(Token(v));
    }
}

QString DTexto(demanda::value& v, const QString& sDef)
{
    switch (Toma(v.type())) {
    case demanda::json_type::null: return sDef;
    case demanda::json_type::boolean: return Toma(v.get_bool()) ? QStringLiteral("true") : QStringLiteral("false");
    case demanda::json_type::string: {
        const std::string_view t = Token(v);
        std::string_view s;
        if (TextoLlano(t, s)) return QString::fromUtf8(s.data(), qsizetype(s.size()));
        return AQString(Parsea(t).get_string());
    }
    case demanda::json_type::number: {
        qint64 n = 0;
        if (EnteroLlano(Token(v), n)) return QString::number(n);
        return JValorComoTexto(DValor(v));
    }
    default: return JValorComoTexto(DValor(v));
    }
}

qint64 DEntero(demanda::value& v, std::string_view key, qint64 nDef)
{
    switch (Toma(v.type())) {
    case demanda::json_type::boolean: return Toma(v.get_bool()) ? 1 : 0;
    case demanda::json_type::null:
    case demanda::json_type::object:
    case demanda::json_type::array: return nDef;
    case demanda::json_type::number: {
        qint64 n = 0;
        if (EnteroLlano(Token(v), n) && EnRango32(n)) return n;
        break;
    }
    default: break;
    }
    return JLeeEntero(UnMiembro(key, v), key, nDef);
}

double DReal(demanda::value& v, double dDef)
{
    if (Toma(v.type()) == demanda::json_type::number) {
        qint64 n = 0;
        if (EnteroLlano(Token(v), n)) return double(n);
    }
    return JLeeReal(UnMiembro("v", v), "v", dDef);
}

bool DBool(demanda::value& v, bool bDef)
{
    switch (Toma(v.type())) {
    case demanda::json_type::null: return bDef;
    case demanda::json_type::boolean: return Toma(v.get_bool());
    case demanda::json_type::number: {
        qint64 n = 0;
        if (EnteroLlano(Token(v), n) && EnRango32(n)) return n != 0;
        break;
    }
    default: break;
    }
    return JLeeBool(UnMiembro("v", v), "v", bDef);
}
