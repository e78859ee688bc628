// An answer field's node read On-Demand in one pass into a table of its
// values, then read by the same field readers as the document road.
#include "persistence/VariableDemanda.h"

#include "model/TVariableQue.h"
#include "persistence/BloquesVariable.h"

#include <cstring>
#include <span>

namespace {

// A string token with escapes decoded by a parser of its own (the page's
// parser decodes each of its strings once only); the text is valid until
// the next call. False for a token that parser refuses.
bool Decodifica(std::string_view t, std::string_view& s)
{
    thread_local TTextoRelleno texto;
    thread_local demanda::parser parser;
    thread_local demanda::document doc;
    texto.Pon(t);
    return !parser.iterate(texto.Datos(), texto.Tam(), texto.Capacidad()).get(doc) && !doc.get_string().get(s);
}

// Keys are short and most differ in their size or first letter.
bool MismaClave(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && (a.empty() || (a[0] == b[0] && std::memcmp(a.data(), b.data(), a.size()) == 0));
}

// A repeated key answers its last value, as in the document parser's object.
const TValorDemanda* Busca(const TValorDemanda& o, std::string_view k)
{
    for (const TMiembroDemanda* m = o.end(); m != o.begin();)
        if (--m; MismaClave(m->clave, k)) return m;
    return nullptr;
}

// Keys that the display, widget and slider-scale readers read from the
// field's node, which take a document object.
const std::string_view aClavesVisual[] = {
    "nom", "x", "y", "lx", "ly", "font", "fnsz", "fncol", "fnb", "fni", "fnun", "fns", "estilo", "clase",
    "flash", "regla", "super", "podium", "reglacaras", "supera", "rank", "flashcont", "slider", "html5", "carrusel",
    "mosetisup", "etisup", "escalasup", "mosetiinf", "etiinf", "escalainf", "slidvalini", "slidmosval"};

}   // namespace

const TValorDemanda& TArbolDemanda::Lee(demanda::value& v)
{
    hijos.clear();
    pila.clear();
    return Raiz(Valor(v));
}

const TValorDemanda& TArbolDemanda::Lee(demanda::object& o, std::span<const std::string_view> sin, uint32_t& nVistos)
{
    hijos.clear();
    pila.clear();
    nVistos = 0;
    return Raiz(Miembros(o, sin, nVistos));
}

const TValorDemanda& TArbolDemanda::Raiz(const TValorDemanda& r)
{
    raiz = r;
    for (TMiembroDemanda& h : hijos)
        if (h.nHijos) h.pHijos = hijos.data() + h.nPrimero;
    if (raiz.nHijos) raiz.pHijos = hijos.data() + raiz.nPrimero;
    return raiz;
}

void TArbolDemanda::SueltaSiGrande()
{
    if (hijos.capacity() + pila.capacity() <= 65536) return;
    hijos = {};
    pila = {};
    raiz = {};
}

TValorDemanda TArbolDemanda::Miembros(demanda::object o, std::span<const std::string_view> sin, uint32_t& nVistos)
{
    TValorDemanda r;
    r.tipo = demanda::json_type::object;
    const size_t nBase = pila.size();
    for (auto m : o) {
        demanda::field f = DToma(std::move(m));
        const std::string_view k = DToma(f.unescaped_key());
        bool fSalta = false;
        for (size_t i = 0; i < sin.size() && !fSalta; ++i)
            if (MismaClave(k, sin[i])) {
                nVistos |= 1u << i;
                fSalta = true;
            }
        if (fSalta) continue;
        const TValorDemanda x = Valor(f.value());
        TMiembroDemanda& h = pila.emplace_back();
        static_cast<TValorDemanda&>(h) = x;
        h.clave = k;
    }
    r.nPrimero = uint32_t(hijos.size());
    r.nHijos = uint32_t(pila.size() - nBase);
    hijos.insert(hijos.end(), pila.begin() + std::ptrdiff_t(nBase), pila.end());
    pila.resize(nBase);
    return r;
}

TValorDemanda TArbolDemanda::Valor(demanda::value& v)
{
    TValorDemanda r;
    r.tipo = DToma(v.type());
    const size_t nBase = pila.size();
    switch (r.tipo) {
    case demanda::json_type::object: {
        uint32_t nNinguno = 0;
        return Miembros(DToma(v.get_object()), {}, nNinguno);
    }
    case demanda::json_type::array:
        for (auto e : DToma(v.get_array())) {
            demanda::value x = DToma(std::move(e));
            const TValorDemanda y = Valor(x);
            static_cast<TValorDemanda&>(pila.emplace_back()) = y;
        }
        break;
    default: r.token = DToken(v); return r;
    }
    r.nPrimero = uint32_t(hijos.size());
    r.nHijos = uint32_t(pila.size() - nBase);
    hijos.insert(hijos.end(), pila.begin() + std::ptrdiff_t(nBase), pila.end());
    pila.resize(nBase);
    return r;
}

json::value AValor(const TValorDemanda& v)
{
    switch (v.tipo) {
    case demanda::json_type::object: {
        json::object o;
        o.reserve(v.size());
        // A repeated key keeps its first place and its last value.
        for (const TMiembroDemanda& m : v) o.insert_or_assign(m.clave, AValor(m));
        return o;
    }
    case demanda::json_type::array: {
        json::array a;
        a.reserve(v.size());
        for (const TMiembroDemanda& m : v) a.push_back(AValor(m));
        return a;
    }
    case demanda::json_type::string: {
        std::string_view s;
        if (DTextoLlano(v.token, s) || Decodifica(v.token, s)) return json::string(s);
        break;
    }
    case demanda::json_type::number: {
        qint64 n = 0;
        if (DEnteroLlano(v.token, n)) return n;
        break;
    }
    default: break;
    }
    return DParsea(v.token);
}

json::object ObjetoCon(const TValorDemanda& o, std::span<const std::string_view> l)
{
    json::object r;
    for (const TMiembroDemanda& m : o)
        for (std::string_view k : l)
            if (MismaClave(m.clave, k)) {
                r.insert_or_assign(m.clave, AValor(m));
                break;
            }
    return r;
}

bool JTiene(const TValorDemanda& o, std::string_view key) { return Busca(o, key) != nullptr; }

QString JLeeTexto(const TValorDemanda& o, std::string_view key, const QString& sDef)
{
    const TValorDemanda* x = Busca(o, key);
    if (!x || x->tipo == demanda::json_type::null) return sDef;
    if (x->tipo == demanda::json_type::string) {
        std::string_view s;
        if (DTextoLlano(x->token, s) || Decodifica(x->token, s)) return QString::fromUtf8(s.data(), qsizetype(s.size()));
    } else if (x->tipo == demanda::json_type::number) {
        qint64 n = 0;
        if (DEnteroLlano(x->token, n)) return QString::number(n);
    }
    return JValorComoTexto(AValor(*x));
}

qint64 JLeeEntero(const TValorDemanda& o, std::string_view key, qint64 nDef)
{
    const TValorDemanda* x = Busca(o, key);
    if (!x) return nDef;
    qint64 n = 0;
    if (x->tipo == demanda::json_type::number && DEnteroLlano(x->token, n) && n >= INT32_MIN && n <= INT32_MAX) return n;
    // Any other form exactly as the document's reader takes it.
    json::object u;
    u.emplace(key, AValor(*x));
    return JLeeEntero(u, key, nDef);
}

const TValorDemanda* JObjeto(const TValorDemanda& o, std::string_view key)
{
    const TValorDemanda* x = Busca(o, key);
    return x && x->is_object() ? x : nullptr;
}

const TValorDemanda* JArray(const TValorDemanda& o, std::string_view key)
{
    const TValorDemanda* x = Busca(o, key);
    return x && x->is_array() ? x : nullptr;
}

bool TextoMiembro(const TValorDemanda& o, std::string_view key, std::string_view& s)
{
    const TValorDemanda* x = Busca(o, key);
    if (!x || x->tipo != demanda::json_type::string) return false;
    if (DTextoLlano(x->token, s)) return true;
    if (Decodifica(x->token, s)) return true;
    // A token that parser refuses is no string the document parser takes.
    throw EErrorDemanda(simdjson::STRING_ERROR);
}

TVariableQue* CargaVariableDemanda(demanda::value& v, bool fComprobar)
{
    // The storage is kept for the next field.
    thread_local TArbolDemanda arbol;
    struct TSuelta {
        TArbolDemanda& a;
        ~TSuelta() { a.SueltaSiGrande(); }
    } suelta{arbol};
    const TValorDemanda& n = arbol.Lee(v);
    if (!n.is_object()) return nullptr;
    return CargaVariableNodo(n, ObjetoCon(n, aClavesVisual), fComprobar);
}
