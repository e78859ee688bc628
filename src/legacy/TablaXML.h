#pragma once
// Reading a legacy element through a table of rows: element (per road),
// conversion, target member, way of reading per road, default. The field
// readers and the widget blocks keep their elements as such tables, in
// reading order; steps that are no plain row sit in the table as functions.
#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "legacy/LecturaXML.h"
#include "model/TTXT.h"

#include <span>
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

// Where a table's rows are found: under the element or, when the element
// has one child of the block's name (the prefix of the first row's path),
// straight under that child (the same first match, without walking the
// element's children for every row).
struct TBaseXML {
    pugi::xml_node n;
    pugi::xml_node b;        // the only block element, or null
    std::string_view sPre;   // the block's name and "/"
    // The block's child elements in document order, by name.
    std::vector<std::pair<std::string_view, pugi::xml_node>> hijos;

    pugi::xml_node Nodo(std::string_view s) const
    {
        if (!b || !s.starts_with(sPre)) return NodoXML(n, s);
        const std::string_view r = s.substr(sPre.size());
        if (r.find('/') != std::string_view::npos || r == "*") return NodoXML(b, r);
        for (const auto& [k, h] : hijos)
            if (k == r) return h;
        return pugi::xml_node();
    }
    std::vector<pugi::xml_node> Nodos(std::string_view s) const
    {
        return b && s.starts_with(sPre) ? NodosXML(b, s.substr(sPre.size())) : NodosXML(n, s);
    }
    // The text of an element or, for "@name", of the attribute by name.
    QString Texto(const char* s) const
    {
        if (s[0] == '@') {
            const pugi::xml_attribute a = n.attribute(s + 1);
            if (!a) throw ECargaXML(RutaXML(n, s), QString(), false);
            return QString::fromUtf8(a.value());
        }
        const pugi::xml_node e = Nodo(s);
        if (!e) throw ECargaXML(RutaXML(n, s), QString(), false);
        return TextoXML(e);
    }
    bool Existe(const char* s) const { return s[0] == '@' ? bool(n.attribute(s + 1)) : bool(Nodo(s)); }
};

template <class T>
TBaseXML BaseXML(const pugi::xml_node& n, TFilasXML<T> t)
{
    TBaseXML r{n, {}, {}, {}};
    if (t.empty()) return r;
    const std::string_view s(t.front().sPag);
    const size_t k = s.find('/');
    if (s.starts_with('@') || k == std::string_view::npos) return r;
    r.sPre = s.substr(0, k + 1);
    const std::string sNombre(s.substr(0, k));
    const pugi::xml_node b = n.child(sNombre.c_str());
    if (!b || b.next_sibling(sNombre.c_str())) return r;
    r.b = b;
    for (pugi::xml_node h = b.first_child(); h; h = h.next_sibling())
        if (h.type() == pugi::node_element) r.hijos.emplace_back(h.name(), h);
    return r;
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
        LeerTraduccionesXML(
            x.Nodos(s), [&](int nIdioma, const QString& t) { GuardaTxt(o.**p, nIdioma, t); }, false);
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
    const QString t = x.Texto(s);
    if (auto c = std::get_if<QString T::*>(&f.m)) {
        if (f.c == TConv::Mayusculas) o.**c = t.toUpper();
        else o.**c = f.c == TConv::Fuente && k == TCaminoXML::Pagina ? RetornaFamiliaFuente(t) : t;
        return;
    }
    // The path is named only when the text does not convert.
    try {
        if (auto e = std::get_if<int T::*>(&f.m)) {
            if (f.c == TConv::RealEntero) o.**e = RealEnteroXML(t, QString());
            else if (f.c != TConv::EnteroSalvoVacio || !t.isEmpty()) o.**e = EnteroXML(t, QString());
        } else if (auto b = std::get_if<bool T::*>(&f.m)) {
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
