#pragma once
// Reading a legacy element through a table of rows: element (per road),
// conversion, target member, way of reading per road, default. The field
// readers and the widget blocks keep their elements as such tables, in
// reading order; steps that are no plain row sit in the table as functions.
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "legacy/LecturaXML.h"
#include "model/TTXT.h"

#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <variant>

// The page pass and the study-level pass (the inline road) and the macro road.
enum class TCaminoXML { Pagina, Macro, Fija };

enum class TConv : unsigned char {
    Texto,
    Mayusculas,
    Fuente,   // RetornaFamiliaFuente on the page pass, else the text
    Entero,
    Color,    // an integer, stored unchanged
    Flag,     // the integer equals 1
    EnteroSalvoVacio,   // an empty text leaves the target
    RealReintento,      // LeerRealXML: real to integer, retried in the other separator
    RealEntero,         // real to integer, one attempt
    Real,
    Lista,     // per-language texts
    Elementos  // a list of items read by its function
};
// No: the road does not read the row. Guardada: only when the element is
// there. Tolerante: a failure keeps the target. Defecto: a failure (a missing
// element included) gives the row's default. ComoPagina: the study-level
// pass reads the row as the page pass does.
enum class TLee : unsigned char { No, Plana, Guardada, Tolerante, Defecto, ComoPagina };

template <class T>
using TPasoXML = void (*)(T&, const pugi::xml_node&, TCaminoXML);

template <class T>
struct TFilaXML {
    const char* sPag;                 // element; "@name" an attribute
    const char* sMac = nullptr;       // element on the macro road, when another
    TConv c = TConv::Texto;
    std::variant<int T::*, QString T::*, double T::*, bool T::*, TListaTxt<TTXTText> T::*, TPasoXML<T>> m;
    TLee lPag = TLee::Plana, lMac = TLee::Plana;
    const char* sDefecto = nullptr;        // of a read with default
    int (*pDefecto)(const T&) = nullptr;   // a default taken from what was read
    const char* sSi = nullptr;             // read only when this element exists
    TLee lFij = TLee::ComoPagina;          // the study-level pass
};

template <class T>
using TFilasXML = std::span<const TFilaXML<T>>;

// A short list kept in place, its storage left unset until used; a longer
// one goes to the heap whole. For plain values only.
template <class E, size_t N>
class TListaCortaXML {
    static_assert(std::is_trivially_copyable_v<E> && std::is_trivially_destructible_v<E>);

public:
    TListaCortaXML() {}
    TListaCortaXML(const TListaCortaXML& o) : v(o.v), n(o.n) { std::memcpy(a, o.a, n * sizeof(E)); }
    TListaCortaXML& operator=(const TListaCortaXML& o)
    {
        v = o.v;
        n = o.n;
        std::memcpy(a, o.a, n * sizeof(E));
        return *this;
    }
    void Pon(const E& e)
    {
        if (v.empty() && n < N) {
            new (a + n * sizeof(E)) E(e);
            ++n;
            return;
        }
        if (v.empty()) v.assign(begin(), end());
        v.push_back(e);
    }
    const E* begin() const { return v.empty() ? std::launder(reinterpret_cast<const E*>(a)) : v.data(); }
    const E* end() const { return v.empty() ? begin() + n : v.data() + v.size(); }
    bool empty() const { return n == 0 && v.empty(); }

private:
    std::vector<E> v;
    size_t n = 0;
    alignas(E) unsigned char a[N * sizeof(E)];
};

// A node or attribute with its name.
template <class N>
struct TNombradoXML {
    std::string_view k;
    N h;
};

// A child element with its name as pugixml keeps it: no length is taken,
// most names differ from the one sought in their first letter.
struct THijoNombradoXML {
    const char* k;
    pugi::xml_node h;
    bool Es(std::string_view s) const
    {
        for (size_t i = 0; i < s.size(); ++i)
            if (k[i] == 0 || k[i] != s[i]) return false;
        return k[s.size()] == 0;
    }
};

// The element children of a node in document order, by name: the first of
// a name is the one NodoXML finds for that single step. A node with a living
// child index is looked up there instead of walked again.
struct THijosXML {
    TListaCortaXML<THijoNombradoXML, 48> l;
    const TIndiceHijosXML* ix = nullptr;

    THijosXML() = default;
    explicit THijosXML(const pugi::xml_node& n) { Toma(n); }
    void Toma(const pugi::xml_node& n)
    {
        ix = TIndiceHijosXML::De(n);
        if (!ix) Lee(n);
    }
    // Always into l.
    void Lee(const pugi::xml_node& n)
    {
        for (pugi::xml_node h = n.first_child(); h; h = h.next_sibling())
            if (h.type() == pugi::node_element) l.Pon({h.name(), h});
    }
    pugi::xml_node operator()(std::string_view s) const
    {
        if (ix) return ix->Primero(s);
        for (const THijoNombradoXML& e : l)
            if (e.Es(s)) return e.h;
        return pugi::xml_node();
    }
};

// The first element child of each of a fixed set of names, found in one
// walk over n's children that ends once every name is found: what THijosXML
// would find for them, without a search per read.
template <size_t N>
class TRanurasXML {
    static_assert(N <= 32);

public:
    TRanurasXML(const pugi::xml_node& n, const char* const (&nombres)[N])
    {
        constexpr unsigned nTodos = N == 32 ? ~0u : (1u << N) - 1;
        unsigned nVistos = 0;
        size_t i = 0;   // names in their usual order: each search starts after the last match
        for (pugi::xml_node c = n.first_child(); c && nVistos != nTodos; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            const char* s = c.name();
            for (size_t k = 0; k < N; ++k, i = i + 1 == N ? 0 : i + 1)
                if (s[0] == nombres[i][0] && std::strcmp(s, nombres[i]) == 0) {
                    if (!(nVistos & (1u << i))) a[i] = c;
                    nVistos |= 1u << i;
                    i = i + 1 == N ? 0 : i + 1;
                    break;
                }
        }
    }
    pugi::xml_node operator[](size_t i) const { return a[i]; }

private:
    pugi::xml_node a[N];
};

// LeerEnteroXML(base, sRuta) where e is the element it names (null when none).
inline int EnteroHijoXML(const pugi::xml_node& e, const pugi::xml_node& base, std::string_view sRuta)
{
    if (int n = 0; e && EnteroDirecto(e, n)) return n;
    return LeerEnteroXML(base, sRuta);
}
// NodoXML(n, s) for a single step s.
inline pugi::xml_node HijoXML(const pugi::xml_node& n, const char* s)
{
    for (pugi::xml_node c = n.child(s); c; c = c.next_sibling(s))
        if (c.type() == pugi::node_element) return c;
    return pugi::xml_node();
}
// LeerConDefectoXML(base, sRuta, EnteroXML, nDefecto) where e is the element
// it names (null when none).
inline int EnteroConDefectoHijoXML(const pugi::xml_node& e, const pugi::xml_node& base, std::string_view sRuta,
                                   int nDefecto)
{
    if (!e) return nDefecto;
    if (int n = 0; EnteroDirecto(e, n)) return n;
    return LeerConDefectoXML(base, sRuta, EnteroXML, nDefecto);
}
// LeerTextoXML(base, sRuta) where e is the element it names (null when none).
inline QString TextoHijoXML(const pugi::xml_node& e, const pugi::xml_node& base, std::string_view sRuta)
{
    return e ? TextoXML(e) : LeerTextoXML(base, sRuta);
}
// f(child) for every element child of n, in order.
template <class F>
void ParaCadaHijoXML(const pugi::xml_node& n, F&& f)
{
    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element) f(c);
}
// Every element of NodosXML(n, sRuta), in its order, given to f without
// building the list.
template <class F>
void ParaCadaXML(const pugi::xml_node& n, std::string_view sRuta, F&& f)
{
    const size_t k = sRuta.find('/');
    const std::string_view sPaso = sRuta.substr(0, k);
    const std::string_view sResto = k == std::string_view::npos ? std::string_view() : sRuta.substr(k + 1);
    const auto sigue = [&](const pugi::xml_node& c) {
        if (k == std::string_view::npos) f(c);
        else ParaCadaXML(c, sResto, f);
    };
    if (sPaso == "*") {
        for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
            if (c.type() == pugi::node_element) sigue(c);
        return;
    }
    char sNombre[64];
    if (!n || sPaso.empty() || sPaso.size() >= sizeof sNombre || (k != std::string_view::npos && sResto.empty())) {
        for (const pugi::xml_node& c : NodosXML(n, sRuta)) f(c);
        return;
    }
    sPaso.copy(sNombre, sPaso.size());
    sNombre[sPaso.size()] = 0;
    for (pugi::xml_node c = n.child(sNombre); c; c = c.next_sibling(sNombre))
        if (c.type() == pugi::node_element) sigue(c);
}

// LeerTraduccionesXML through the reads above.
template <class G>
void TraduccionXML(const pugi::xml_node& n, G&& guarda, bool fRutas)
{
    QString s = TextoHijoXML(HijoXML(n, "traduccion"), n, "traduccion");
    // The paths change only in a text with src=".
    if (fRutas && s.contains(QLatin1String("src=\""))) s = AjustarRutasMedia(s);
    guarda(LeerEnteroAtributoXML(n, 0), s);
}
template <class G>
void TraduccionesXML(const std::vector<pugi::xml_node>& nodos, G&& guarda, bool fRutas)
{
    for (const pugi::xml_node& n : nodos) TraduccionXML(n, guarda, fRutas);
}
// The same over NodosXML(base, sRuta).
template <class G>
void TraduccionesXML(const pugi::xml_node& base, std::string_view sRuta, G&& guarda, bool fRutas)
{
    ParaCadaXML(base, sRuta, [&](const pugi::xml_node& n) { TraduccionXML(n, guarda, fRutas); });
}

// Where a table's rows are found: under the element or, when the element
// has one child of the block's name (the prefix of the first row's path),
// straight under that child (the same first match, without walking the
// element's children for every row). Attributes ("@name") by name, the
// first of a name as pugixml finds it.
struct TBaseXML {
    pugi::xml_node n;
    pugi::xml_node b;        // the only block element, or null
    std::string_view sPre;   // the block's name and "/"
    THijosXML hijos;         // the block's child elements, or without a block n's
    bool fHijosN = false;    // hijos holds n's
    TListaCortaXML<TNombradoXML<pugi::xml_attribute>, 16> atributos;   // of n, when the table reads them

    pugi::xml_node Nodo(std::string_view s) const
    {
        // No element is named "*" or holds a '/': a name found is a single step.
        if (fHijosN)
            if (const pugi::xml_node h = hijos(s)) return h;
        if (fHijosN && !s.empty() && s != "*" && s.find('/') == std::string_view::npos) return pugi::xml_node();
        if (!b || !s.starts_with(sPre)) return NodoXML(n, s);
        const std::string_view r = s.substr(sPre.size());
        if (r.find('/') != std::string_view::npos || r == "*") return NodoXML(b, r);
        return hijos(r);
    }
    pugi::xml_attribute Atributo(const char* s) const
    {
        if (atributos.empty()) return n.attribute(s);
        const std::string_view k(s);
        for (const auto& [m, a] : atributos)
            if (m == k) return a;
        return pugi::xml_attribute();
    }
    // Where the elements of a path start (the block, when the path is in it)
    // and the rest of the path.
    std::pair<pugi::xml_node, std::string_view> Desde(std::string_view s) const
    {
        if (b && s.starts_with(sPre)) return {b, s.substr(sPre.size())};
        return {n, s};
    }
    // The text of an element or, for "@name", of the attribute by name.
    QString Texto(const char* s) const
    {
        if (s[0] == '@') {
            const pugi::xml_attribute a = Atributo(s + 1);
            if (!a) throw ECargaXML(RutaXML(n, s), QString(), false);
            return QString::fromUtf8(a.value());
        }
        const pugi::xml_node e = Nodo(s);
        if (!e) throw ECargaXML(RutaXML(n, s), QString(), false);
        return TextoXML(e);
    }
    // The usual integer text of s without a QString; false when it is not.
    bool EnteroSimple(const char* s, int& nValor) const
    {
        if (s[0] == '@') {
            const pugi::xml_attribute a = Atributo(s + 1);
            return a && EnteroDirecto(a.value(), nValor);
        }
        const pugi::xml_node e = Nodo(s);
        return e && EnteroDirecto(e, nValor);
    }
    bool Existe(const char* s) const { return s[0] == '@' ? bool(Atributo(s + 1)) : bool(Nodo(s)); }
};

template <class T>
TBaseXML BaseXML(const pugi::xml_node& n, TFilasXML<T> t)
{
    TBaseXML r{n, {}, {}, {}, false, {}};
    if (t.empty()) return r;
    const std::string_view s(t.front().sPag);
    const size_t k = s.find('/');
    if (s.starts_with('@')) {
        for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute()) r.atributos.Pon({a.name(), a});
        return r;
    }
    pugi::xml_node b;
    if (k != std::string_view::npos) {
        r.sPre = s.substr(0, k + 1);
        char sNombre[64];
        if (k < sizeof sNombre) {
            s.copy(sNombre, k);
            sNombre[k] = 0;
            b = n.child(sNombre);
            if (b && b.next_sibling(sNombre)) b = pugi::xml_node();
        } else {
            const std::string sLargo(s.substr(0, k));
            b = n.child(sLargo.c_str());
            if (b && b.next_sibling(sLargo.c_str())) b = pugi::xml_node();
        }
    }
    // Rows of single elements, or no single block: n's children by name,
    // walked once.
    r.b = b;
    r.fHijosN = !b;
    r.hijos.Toma(b ? b : n);
    return r;
}

// RetornaFamiliaFuente, the last answer kept while the font list stays the
// same (a list that changes no longer shares the kept copy's data).
inline QString FamiliaFuenteXML(const QString& sFuente)
{
    thread_local struct {
        QStringList lista;
        QString sFuente, sFamilia;
        bool f = false;
    } m;
    if (m.f && m.sFuente == sFuente && m.lista.constData() == gComun.slFuentes.constData() &&
        m.lista.size() == gComun.slFuentes.size())
        return m.sFamilia;
    m.sFamilia = RetornaFamiliaFuente(sFuente);
    m.sFuente = sFuente;
    m.lista = gComun.slFuentes;
    m.f = true;
    return m.sFamilia;
}

inline double RealTablaXML(const QString& s)
{
    double d = 0;
    if (!TextoARealXML(s, FormatoRegional().DecimalSeparator, d)) throw ECargaXML(QString(), s, true);
    return d;
}

template <class T>
void AsignaFilaXML(T& o, const TBaseXML& x, const TFilaXML<T>& f, const char* s, TCaminoXML k)
{
    if (auto p = std::get_if<TListaTxt<TTXTText> T::*>(&f.m)) {
        const auto [d, r] = x.Desde(s);
        TraduccionesXML(
            d, r, [&](int nIdioma, const QString& t) { GuardaTxt(o.**p, nIdioma, t); }, false);
        return;
    }
    if (auto q = std::get_if<TPasoXML<T>>(&f.m)) {
        (*q)(o, x.n, k);
        return;
    }
    if (f.c == TConv::RealReintento) {
        o.*std::get<int T::*>(f.m) = LeerRealXML(x.n, s);
        return;
    }
    // Integer and flag targets read the usual integer text without a QString.
    const auto e = std::get_if<int T::*>(&f.m);
    const auto b = std::get_if<bool T::*>(&f.m);
    if (int n = 0; ((e && f.c != TConv::RealEntero) || b) && x.EnteroSimple(s, n)) {
        if (e) o.**e = n;
        else o.**b = n == 1;
        return;
    }
    const QString t = x.Texto(s);
    if (auto c = std::get_if<QString T::*>(&f.m)) {
        if (f.c == TConv::Mayusculas) o.**c = t.toUpper();
        else o.**c = f.c == TConv::Fuente && k == TCaminoXML::Pagina ? FamiliaFuenteXML(t) : t;
        return;
    }
    // The path is named only when the text does not convert.
    try {
        if (e) {
            if (f.c == TConv::RealEntero) o.**e = RealEnteroXML(t, QString());
            else if (f.c != TConv::EnteroSalvoVacio || !t.isEmpty()) o.**e = EnteroXML(t, QString());
        } else if (b) {
            o.**b = EnteroXML(t, QString()) == 1;
        } else if (auto r = std::get_if<double T::*>(&f.m)) {
            o.**r = RealTablaXML(t);
        }
    } catch (const ECargaXML&) {
        throw ECargaXML(RutaXML(x.n, s), t, true);
    }
}

template <class T>
void PonDefectoXML(T& o, const TFilaXML<T>& f)
{
    if (auto e = std::get_if<int T::*>(&f.m)) o.**e = f.pDefecto ? f.pDefecto(o) : EnteroXML(f.sDefecto, QString());
    else if (auto b = std::get_if<bool T::*>(&f.m)) o.**b = EnteroXML(f.sDefecto, QString()) == 1;
    else if (auto t = std::get_if<QString T::*>(&f.m)) o.**t = QString::fromUtf8(f.sDefecto);
}

template <class T>
void LeeFilaXML(T& o, const TBaseXML& x, const TFilaXML<T>& f, TCaminoXML k)
{
    const TLee l = k == TCaminoXML::Macro                           ? f.lMac
                   : k == TCaminoXML::Pagina || f.lFij == TLee::ComoPagina ? f.lPag
                                                                         : f.lFij;
    if (l == TLee::No) return;
    const char* s = k != TCaminoXML::Macro || !f.sMac ? f.sPag : f.sMac;
    if (f.sSi && !x.Existe(f.sSi)) return;
    if ((l == TLee::Guardada || l == TLee::Defecto) && !std::holds_alternative<TPasoXML<T>>(f.m) && !x.Existe(s)) {
        if (l == TLee::Defecto) PonDefectoXML(o, f);
        return;
    }
    try {
        AsignaFilaXML(o, x, f, s, k);
    } catch (const std::exception&) {
        if (l == TLee::Defecto) PonDefectoXML(o, f);
        else if (l != TLee::Tolerante) throw;
    }
}

// The rows in order; a load error of a plain read leaves it.
template <class T>
void LeeTablaXML(T& o, const pugi::xml_node& n, TFilasXML<T> t, TCaminoXML k)
{
    const TBaseXML x = BaseXML(n, t);
    for (const TFilaXML<T>& f : t) LeeFilaXML(o, x, f, k);
}
