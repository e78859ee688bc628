// An answer field's members taken in one pass into the node that the field
// reader of the document road reads, so that both roads give one result.
#include "persistence/VariableDemanda.h"

#include "persistence/NodosPagina.h"

#include <cstring>

namespace {

template <class T> T Toma(simdjson::simdjson_result<T>&& r)
{
    T x{};
    if (const simdjson::error_code e = std::move(r).get(x)) throw EErrorDemanda(e);
    return x;
}

// A scalar's token without the blanks after it.
std::string_view Token(demanda::value& v)
{
    std::string_view s = v.raw_json_token();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// Digits the document parser reads as this int64 (no sign of zero, no
// leading zero, at most 18 digits).
bool EnteroSimple(std::string_view t, std::int64_t& n)
{
    const bool fNeg = !t.empty() && t.front() == '-';
    if (fNeg) t.remove_prefix(1);
    if (t.empty() || t.size() > 18 || (t.front() == '0' && (t.size() > 1 || fNeg))) return false;
    std::int64_t r = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return false;
        r = r * 10 + (c - '0');
    }
    n = fNeg ? -r : r;
    return true;
}

// The member's value as the document parser makes it; the common scalars
// without a second parse.
json::value Valor(demanda::value& v)
{
    switch (Toma(v.type())) {
    case demanda::json_type::string: {
        const std::string_view t = Token(v);
        if (t.size() >= 2 && t.back() == '"' && std::memchr(t.data() + 1, '\\', t.size() - 2) == nullptr)
            return json::string(t.substr(1, t.size() - 2));
        break;
    }
    case demanda::json_type::number: {
        std::int64_t n = 0;
        if (EnteroSimple(Token(v), n)) return n;
        break;
    }
    case demanda::json_type::boolean: return Toma(v.get_bool());
    case demanda::json_type::null:
        if (Token(v) == "null") return nullptr;
        break;
    default: break;
    }
    return DValor(v);
}

}   // namespace

TVariableQue* CargaVariableDemanda(demanda::value& v, bool fComprobar)
{
    demanda::object o = Toma(v.get_object());
    json::object n;
    for (auto m : o) {
        demanda::field f = Toma(std::move(m));
        const std::string_view k = Toma(f.unescaped_key());
        // A repeated key keeps its first place and its last value, as the
        // document parser builds the object.
        n.insert_or_assign(k, Valor(f.value()));
    }
    return CargaVariableRegistrada(n, fComprobar);
}
