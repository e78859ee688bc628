// The widget blocks of a legacy answer field: one table of rows per block in
// reading order (element per road, conversion, target, way of reading per
// road), one reader over the tables, and the item lists as code beside them.
#include "legacy/WidgetsXML.h"

#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Paralelo.h"
#include "editing/IdiomaDefecto.h"
#include "editing/XMLReproductor.h"
#include "legacy/LecturaXML.h"
#include "legacy/TablaXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"

#include <QThreadPool>
#include <algorithm>
#include <charconv>
#include <cstring>

// A field's widget blocks read ahead: on a field of its own, with what the
// read would have done to the study and the player files kept for later.
struct TWidgetsLeidosXML {
    // Detached field that the read fills. Carga moves its widgets into the real field one by one,
    // and since each is a heap object held by a unique_ptr, its address survives the move and the
    // pointers kept in archivos stay good.
    std::unique_ptr<TVariableQue> v;
    // A shelf's player file, its document made with the read.
    struct TArchivo {
        // Not owned: it points at a shelf held by v, by the field that took it over, or by
        // reemplazados, and one of these must keep it alive until the file is written.
        const TPropsWidget* p;
        // Also decides which class p is cast to in Carga, so it must be set to match the object:
        // false for a TPropsSuper, true for a TPropsSuperA.
        bool fBaldas;   // XMLBaldas of a simple shelf, else XMLSuper
        TDocumentoSuper d;
    };
    // Kept in reading order. A field with both a "super" and a "supera" block gets two entries,
    // written in that order, as a read in place would do.
    std::vector<TArchivo> archivos;
    // SuperAXML moves the earlier shelf here instead of freeing it, because an entry of archivos
    // may still point at it.
    std::vector<std::unique_ptr<TPropsWidget>> reemplazados;   // shelves whose file is still to be written
    // Set by ReglaXML in place of the study's own flag, so that a worker thread leaves the study
    // alone; Carga passes it on.
    bool fModificado = false;
};

namespace {

// The read ahead in progress on this thread, if any.
thread_local TWidgetsLeidosXML* gLeidoAntes = nullptr;

// The texts of a list of like elements (a shelf's products) that repeat the
// value the row read from the element before share its string.
struct TRepetidosXML {
    // Sixteen places are shared among attributes, conditions and languages by the callers'
    // numbering. Two uses that meet in one slot only lose the sharing, never the right text,
    // because Tiene compares value and form each time.
    static constexpr size_t nFilas = 16;
    // Pointers into the text that was read, not copies, so the XML document must stay loaded and
    // unchanged for as long as this object is used.
    const char* aValor[nFilas] = {};
    // 0 is plain fromUtf8, 1 is TextoXML and 2 is TextoXML with media paths adjusted. The same raw
    // text can give a different string in each form, so the form is part of the key.
    unsigned char aForma[nFilas] = {};   // how the kept text was made
    QString aTexto[nFilas];

    // Whether slot i keeps v made in that form; if not, it is to keep it.
    bool Tiene(size_t i, const char* v, unsigned char nForma)
    {
        // The contents are compared, not the pointers, since equal values in two elements lie at
        // different addresses.
        if (aValor[i] && aForma[i] == nForma && std::strcmp(aValor[i], v) == 0) return true;
        // On a miss the key is replaced at once, before the new text exists, so the caller must
        // store that text in aTexto[i] straight after a false result.
        aValor[i] = v;
        aForma[i] = nForma;
        return false;
    }
    // QString::fromUtf8(v) as row (or position) i read it.
    QString Texto(size_t i, const char* v)
    {
        if (i >= nFilas) return QString::fromUtf8(v);
        // Ten products in a row with the same value cost one conversion; the other nine get copies
        // of aTexto[i] that share its buffer through QString's implicit sharing.
        if (!Tiene(i, v, 0)) aTexto[i] = QString::fromUtf8(v);
        return aTexto[i];
    }
    // TextoXML(e) (through AjustarRutasMedia when fRutas) as position i read it.
    QString TextoElemento(size_t i, const pugi::xml_node& e, bool fRutas)
    {
        const char* v = TextoPlanoXML(e);
        const auto lee = [&] { return fRutas ? AjustarRutasMedia(TextoXML(e)) : TextoXML(e); };
        // Without a plain, non-empty text to compare there is no key, so the element is read in
        // full and the slot keeps what it had.
        if (!v || !*v || i >= nFilas) return lee();
        if (!Tiene(i, v, fRutas ? 2 : 1)) aTexto[i] = lee();
        return aTexto[i];
    }
};

// TraduccionesXML(base, sRuta, guarda, fRutas), the texts that repeat the
// one at that place of the list read before sharing its string (positions
// from nPrimera in r).
// One per-language text n, the k-th of its list, shared with the item before.
template <class G>
void TraduccionRepetidaXML(const pugi::xml_node& n, G& guarda, bool fRutas, TRepetidosXML& r, size_t& k)
{
    const pugi::xml_node t = HijoXML(n, "traduccion");
    if (!t) return TraduccionXML(n, guarda, fRutas);   // its load error
    // The place advances once per text, also past the last slot, so the k-th text of one item is
    // compared with the k-th text of the item before. The language number plays no part in the
    // match.
    const QString s = r.TextoElemento(k++, t, fRutas);
    guarda(LeerEnteroAtributoXML(n, 0), s);
}

template <class G>
void TraduccionesRepetidasXML(const pugi::xml_node& base, std::string_view sRuta, G&& guarda, bool fRutas,
                              TRepetidosXML& r, size_t nPrimera = 0)
{
    // A list can start further on to keep clear of slots its caller uses for something else:
    // MarcaRegla starts at 8 because its attributes take the slots numbered by their position.
    size_t k = nPrimera;
    ParaCadaXML(base, sRuta, [&](const pugi::xml_node& n) { TraduccionRepetidaXML(n, guarda, fRutas, r, k); });
}

// ParaCadaXML(n, "<name>/*", f) where h is HijoXML(n, name).
template <class F>
void ParaCadaNietoXML(const pugi::xml_node& h, const char* sNombre, F&& f)
{
    // Starts at h itself and goes on through its siblings of the same name, so repeated parents
    // are all visited. A null h ends the loop at once and f is not called.
    for (pugi::xml_node c = h; c; c = c.next_sibling(sNombre)) {
        if (c.type() != pugi::node_element) continue;
        for (pugi::xml_node e = c.first_child(); e; e = e.next_sibling())
            if (e.type() == pugi::node_element) f(e);
    }
}

// The per-language texts of items h/* (h the first child of that name),
// shared with the item before as TraduccionesRepetidasXML does.
template <class G>
void TraduccionesHijoXML(const pugi::xml_node& h, const char* sNombre, G&& guarda, bool fRutas, TRepetidosXML& r)
{
    // Counts across all parents of that name, not per parent, so a second "textos" element goes on
    // at the next slot.
    size_t k = 0;
    ParaCadaNietoXML(h, sNombre, [&](const pugi::xml_node& n) { TraduccionRepetidaXML(n, guarda, fRutas, r, k); });
}

// The leading rows of t that need neither the table reader's lists nor its
// conversions, read straight from n as that reader reads them: attributes
// (the first of the name) into integers, flags and texts, text lists and
// item functions. The number of rows read; the table reader takes the rest
// (a missing attribute, an unusual integer, a row of another kind).
template <class T>
size_t FilasDirectas(T& o, const pugi::xml_node& n, TFilasXML<T> t, TCaminoXML k, TRepetidosXML* r)
{
    // Left uninitialised; only the first nAtributos entries of the two arrays hold something.
    pugi::xml_attribute_struct* a[16];
    const char* aNombre[16];
    constexpr size_t nMaxAtributos = 16;
    size_t nAtributos = 0;
    // The attributes are gathered at the first row that asks for one and reused by the later rows,
    // so a table that starts with another kind of row never walks them.
    bool fAtributos = false;
    size_t i = 0;
    for (; i < t.size(); ++i) {
        const TFilaXML<T>& f = t[i];
        const TLee l = k == TCaminoXML::Macro ? f.lMac : f.lPag;
        // A row not read on this road counts as done. Stopping here instead would hand the rest of
        // the table to the slower reader for no reason.
        if (l == TLee::No) continue;
        // Stopping, rather than skipping to a later simple row, keeps the reading order:
        // everything from this row on is left to LeeTablaXML, including rows that could be read
        // here.
        if (l != TLee::Plana || f.sSi) break;
        // A row without a macro name uses its page name on both roads.
        const char* s = k == TCaminoXML::Macro && f.sMac ? f.sMac : f.sPag;
        if (auto q = std::get_if<TPasoXML<T>>(&f.m)) {
            (*q)(o, n, k);
            continue;
        }
        // Each list row gets four slots, from 4 * i on, with i counted from the start of the span
        // passed in. For the two product caption lists that gives 0 to 3 and 4 to 7; a fifth
        // language of the first list would only compete for slot 4.
        if (auto p = std::get_if<TListaTxt<TTXTText> T::*>(&f.m)) {
            const auto guarda = [&](int nIdioma, const QString& x) { GuardaTxt(o.**p, nIdioma, x); };
            if (r) TraduccionesRepetidasXML(n, s, guarda, false, *r, 4 * i);
            else TraduccionesXML(n, s, guarda, false);
            continue;
        }
        // An element path such as "regla/fVMinimo" is not handled here, so the tables made of such
        // paths stop at row 0 and go whole to the table reader. The gain is for tables of "@"
        // rows, read once per product or line.
        if (s[0] != '@') break;
        if (!fAtributos) {
            fAtributos = true;
            for (pugi::xml_attribute b = n.first_attribute(); b; b = b.next_attribute()) {
                // A seventeenth attribute does not fit, so nothing is looked up in a partial list:
                // the current row and those after it go to the table reader.
                if (nAtributos == nMaxAtributos) return i;
                aNombre[nAtributos] = b.name();
                a[nAtributos++] = b.internal_object();
            }
        }
        pugi::xml_attribute b;
        // The first character is compared before the whole name to reject most candidates cheaply.
        // The search stops at the first match, so with a repeated name the earlier attribute wins.
        for (size_t j = 0; j < nAtributos; ++j)
            if (aNombre[j][0] == s[1] && std::strcmp(aNombre[j], s + 1) == 0) {
                b = pugi::xml_attribute(a[j]);
                break;
            }
        // What a missing attribute means depends on the row, and the table reader settles it. If
        // "@ver" is missing from a product, rows 0 to 3 are done and reading resumes at row 4.
        if (!b) break;
        const char* v = b.value();
        // The row number serves as the slot, so a column of the list is compared only with the
        // same column of the element before.
        if (auto c = std::get_if<QString T::*>(&f.m); c && f.c == TConv::Texto) {
            o.**c = r ? r->Texto(i, v) : QString::fromUtf8(v);
            continue;
        }
        if (f.c == TConv::RealReintento || f.c == TConv::RealEntero) break;
        const auto e = std::get_if<int T::*>(&f.m);
        const auto g = std::get_if<bool T::*>(&f.m);
        int nValor = 0;
        // Nothing has been stored yet when the number is refused, so the table reader can take the
        // row from the beginning.
        if ((!e && !g) || !EnteroDirecto(v, nValor)) break;
        // A flag is true only for exactly 1; a value of 2 gives false.
        if (e) o.**e = nValor;
        else o.**g = nValor == 1;
    }
    return i;
}

template <class T>
void LeeTabla(T& o, const pugi::xml_node& n, TFilasXML<T> t, bool fPag, TRepetidosXML* r = nullptr)
{
    const TCaminoXML k = fPag ? TCaminoXML::Pagina : TCaminoXML::Macro;
    // The rows already done are cut off the front, so no row is read twice. When the direct pass
    // covers them all, the table reader is not called.
    const size_t i = FilasDirectas(o, n, t, k, r);
    if (i < t.size()) LeeTablaXML(o, n, t.subspan(i), k);
}

// A block that, on the page pass, ends at its own failure; whether it completed.
template <class F>
bool Bloque(bool fTolerante, F&& f)
{
    // On the macro road a failure goes up to the caller and stops the load of the field.
    if (!fTolerante) {
        f();
        return true;
    }
    // Values set before the failure stay, because the object is already attached to the field. The
    // result tells the caller whether the rest was reached, which SuperXML and SuperAXML use to
    // decide on the player file.
    try {
        f();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The blocks of one element write their line for every field, whether or
// not the element is there.
void LineaLog(bool fPag, const char* s)
{
    // The text is converted only once both conditions hold, so a load without a log does not pay
    // for it.
    if (fPag && gComun.fLogActivo) LineaCargaLog(QString::fromUtf8(s));
}

// The block's object, attached before any property is read.
template <class T, class P>
T& Adjunta(TVariableQue& v, std::unique_ptr<P>& p)
{
    // The reference is taken as T before the object goes into p, whose type may be a base: nSuper
    // holds either kind of shelf. Whatever p held before is freed by the assignment, and the
    // reference stays good while the new object lives.
    auto o = std::make_unique<T>();
    T& r = *o;
    r.sNomVar = v.sNomVar;
    p = std::move(o);
    return r;
}

constexpr TConv Txt = TConv::Texto, Ent = TConv::Entero, Col = TConv::Color, Rea = TConv::Real,
                Fue = TConv::Fuente, Lis = TConv::Lista, Ele = TConv::Elementos;
// Each row carries one way of reading per road. A row marked No on one of them is often paired
// with a second row for the same element further down, which gives that element a different place
// in the order on each road.
constexpr TLee No = TLee::No, Pl = TLee::Plana, Gu = TLee::Guardada, To = TLee::Tolerante, De = TLee::Defecto;

// ---- Flash properties

void FlashXML(TVariableQue& v, const pugi::xml_node& n, bool fPag)
{
    // Not wrapped in Bloque, so a failure here goes up on both roads. Without items nothing is
    // logged, unlike the blocks that write their line in any case.
    const std::vector<pugi::xml_node> l = NodosXML(n, "flash/*");
    if (!l.empty()) LineaLog(fPag, "      Carga de flash");
    for (const pugi::xml_node& e : l) {
        // The item joins the list before its values are read; if one fails, the list ends with a
        // partly filled item.
        v.Flash.Add(std::make_unique<TPropsFlash>());
        TPropsFlash& p = *v.Flash.Last();
        p.sPropiedad = LeerTextoXML(e, "propiedad");
        TraduccionesXML(
            e, "valor/*", [&](int nIdioma, const QString& s) { p.GuardaProp(nIdioma, s); }, false);
    }
}

// ---- ruler

using R = TPropsRegla;
// The order matters on the page road: a failure in one row leaves the later ones unread and keeps
// the earlier values. Element names are case-sensitive and may differ from the member, as
// "fVrulerMaxtext" does from fVrulerMaxText.
const TFilaXML<R> aRegla[] = {
    {"regla/fVMinimo", {}, Ent, &R::fVMinimo},
    {"regla/fVMaximo", {}, Ent, &R::fVMaximo},
    {"regla/fVshowValues", {}, Txt, &R::fVshowValues},
    {"regla/fVdecimals", {}, Ent, &R::fVdecimals},
    {"regla/fVorder", {}, Txt, &R::fVorder},
    {"regla/fVshowRulerNumbers", {}, Txt, &R::fVshowRulerNumbers},
    {"regla/fVbrandBgColor", {}, Col, &R::fVbrandBgColor},
    {"regla/fVbrandTextSize", {}, Ent, &R::fVbrandTextSize},
    {"regla/fVbrandMaxSize", {}, Ent, &R::fVbrandMaxSize},
    {"regla/fVbrandAreaHeight", {}, Ent, &R::fVbrandAreaHeight},
    {"regla/fVrulerType", {}, Txt, &R::fVrulerType},
    {"regla/fVrulerColor", {}, Col, &R::fVrulerColor},
    {"regla/fVrulerLineColor", {}, Col, &R::fVrulerLineColor},
    {"regla/fVtermoColor", {}, Col, &R::fVtermoColor},
    {"regla/fVrulerHeight", {}, Ent, &R::fVrulerHeight},
    {"regla/fVrulerMinText", {}, Txt, &R::fVrulerMinText},
    {"regla/fVrulerMaxtext", {}, Txt, &R::fVrulerMaxText},
};

// The name of brand i's property s ("marcas", "imagenes", "colores",
// "textos"); the usual ones made once and shared.
QString PropiedadMarca(int nTipo, const char* s, int i)
{
    const auto forma = [&] {
        char b[48];
        // At most 32 characters of the name are copied, which leaves 16 of the 48 for the number;
        // the longest int takes 11 with its sign.
        const size_t n = std::min(std::strlen(s), size_t(32));
        std::memcpy(b, s, n);
        // to_chars writes no terminating zero, so the length comes from its end pointer: "marcas"
        // with brand 7 gives the 7 characters "marcas7".
        const auto f = std::to_chars(b + n, b + sizeof b, i);
        return QString::fromLatin1(b, f.ptr - b);
    };
    constexpr int nHechos = 64;
    // One set per thread, so reads on several threads need no lock. The slot depends only on nTipo
    // and i, so a given nTipo, from 0 to 3, must always come with the same s.
    thread_local QString aHechos[4][nHechos];
    if (i < 0 || i >= nHechos) return forma();
    QString& h = aHechos[nTipo][i];
    // A null string marks a name not made yet; a finished one is never null, as it holds at least
    // a digit.
    if (h.isNull()) h = forma();
    return h;
}

// Attribute k of e (a the first five, null past the last) as LeerAtributoXML
// reads it; the brands before share a value they repeat.
QString AtributoMarca(const pugi::xml_node& e, const pugi::xml_attribute (&a)[5], int k, TRepetidosXML& r)
{
    // The slot is the attribute's position, 1 to 4 in MarcaRegla. A position past the last goes to
    // LeerAtributoXML, so that a missing attribute is handled in one place.
    return a[k] ? r.Texto(size_t(k), a[k].value()) : LeerAtributoXML(e, k);
}

// Brand i: its four properties, each appended before its value is read.
void MarcaRegla(TPropsRegla& r, const pugi::xml_node& e, int i, bool fPag, TRepetidosXML& rep, int nDef)
{
    // Returns the item after adding it to the list. The reference outlives further additions
    // because the list holds it through a pointer.
    const auto prop = [&](int nTipo, const char* s) -> TPropsFlash& {
        r.ilFlash.Add(std::make_unique<TPropsFlash>());
        TPropsFlash& p = *r.ilFlash.Last();
        p.sPropiedad = PropiedadMarca(nTipo, s, i);
        return p;
    };
    pugi::xml_attribute a[5];
    a[0] = e.first_attribute();
    // Stops at the first missing attribute and leaves the rest null. The brand's values are found
    // by position, not by name, so their order in the XML matters.
    for (int k = 1; k < 5 && a[k - 1]; ++k) a[k] = a[k - 1].next_attribute();
    TPropsFlash& m = prop(0, "marcas");
    m.GuardaProp(nDef, AtributoMarca(e, a, 3, rep));
    m.sCondicion = AtributoMarca(e, a, 4, rep);
    // The call to prop runs before the argument is read, an order C++ guarantees since C++17. If
    // the attribute fails, the property is already in the list, with no value.
    prop(1, "imagenes").GuardaProp(nDef, AtributoMarca(e, a, 1, rep));
    prop(2, "colores").GuardaProp(nDef, AtributoMarca(e, a, 2, rep));
    TPropsFlash& t = prop(3, "textos");
    // Starting at slot 8 leaves room for eight languages and keeps clear of the attributes. Media
    // paths are adjusted here on the macro road only, the reverse of the ranking and slider texts.
    TraduccionesRepetidasXML(
        e, "texto/*", [&](int nIdioma, const QString& s) { t.GuardaProp(nIdioma, s); }, !fPag, rep, 8);
}

void ReglaXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    if (!h("regla")) return;
    Bloque(fPag, [&] {
        // On the field being read (also when another field has its name).
        TPropsRegla& r = Adjunta<TPropsRegla>(v, v.nRegla);
        // Marked before any property is read, so a ruler that fails half way still counts as a
        // change. In a read ahead only the local note is set, since this may be a worker thread.
        if (gLeidoAntes) gLeidoAntes->fModificado = fPag;
        else if (TEstudioQue* e = DameEstudio(); e && fPag) e->fModificado = true;
        LeeTabla<R>(r, n, aRegla, fPag);
        int i = 0;
        TRepetidosXML rep;
        // Asked once per ruler rather than once per brand.
        const int nDef = IdiomaDefecto();
        for (const pugi::xml_node& e : NodosXML(n, "regla/marcas/*")) MarcaRegla(r, e, i++, fPag, rep, nDef);
    });
}

// ---- shelf

using S = TPropsSuper;
// These rows come first and are not guarded one by one: on the page road a failure in any of them
// ends the whole shelf, products included.
const TFilaXML<S> aSuper[] = {
    {"super/fVbgColor", {}, Col, &S::fVbgColor},
    {"super/fVdecimals", {}, Txt, &S::fVdecimals},
    {"super/fVfont", {}, Fue, &S::fVfont},
    {"super/fVtype", {}, Txt, &S::fVtype},
    {"super/fVshelfHeight", {}, Ent, &S::fVshelfHeight},
    {"super/fVshelfColor", {}, Col, &S::fVshelfColor},
    {"super/fVshelfBgColor", {}, Col, &S::fVshelfBgColor},
    {"super/fVorder", {}, Txt, &S::fVorder},
    {"super/fVshowNames", {}, Txt, &S::fVshowNames},
    {"super/fVshowPrices", {}, Txt, &S::fVshowPrices},
    {"super/fVpriceTextSize", {}, Ent, &S::fVpriceTextSize},
    {"super/fVpriceColor", {}, Col, &S::fVpriceColor},
    {"super/fVpriceOutline", {}, Col, &S::fVpriceOutline},
    {"super/fVpriceTextColor", {}, Col, &S::fVpriceTextColor},
    {"super/fVshowOffer", {}, Txt, &S::fVshowOffer},
    {"super/fVofferWidth", {}, Ent, &S::fVofferWidth},
    {"super/fVofferColor", {}, Col, &S::fVofferColor},
    {"super/fVofferOutline", {}, Col, &S::fVofferOutline},
    {"super/fVofferTextColor", {}, Col, &S::fVofferTextColor},
    {"super/fVshelfScroll", {}, Txt, &S::fVshelfScroll, De, Pl, "false"},
    {"super/fVcartPosition", {}, Txt, &S::fVcartPosition},
    {"super/fVcartSize", {}, Ent, &S::fVcartSize},
    {"super/fVcartFixed", {}, Txt, &S::fVcartFixed},
    {"super/fVcartColor", {}, Col, &S::fVcartColor},
    {"super/fVcartBgColor", {}, Col, &S::fVcartBgColor},
    {"super/fVcartOutline", {}, Col, &S::fVcartOutline},
    {"super/fVcartTextColor", {}, Col, &S::fVcartTextColor},
    {"super/fVcartTextBgColor", {}, Col, &S::fVcartTextBgColor},
    {"super/fVcartTextItemColor", {}, Col, &S::fVcartTextItemColor},
    {"super/fVbuttonsColor", {}, Col, &S::fVbuttonsColor},
    {"super/fVbuttonsOverColor", {}, Col, &S::fVbuttonsOverColor},
    {"super/fVbuttonsOutline", {}, Col, &S::fVbuttonsOutline},
    {"super/fVbuttonsTextColor", {}, Col, &S::fVbuttonsTextColor},
    {"super/fVshowTotal", {}, Txt, &S::fVshowTotal},
};

// Read when "super/fVshowtextPrices" exists; one handler on the page pass.
const TFilaXML<S> aSuperPrecios[] = {
    {"super/fVshowtextPrices", {}, Ent, &S::fVshowtextPrices},
    {"super/fVtextpricesalign", {}, Txt, &S::fVtextpricesalign},
    {"super/fVtextpricespos", {}, Txt, &S::fVtextpricespos},
    {"super/fVshowtextOffer", {}, Ent, &S::fVshowtextOffer},
    {"super/fVtextoffersalign", {}, Txt, &S::fVtextoffersalign},
    {"super/fVtextofferspos", {}, Txt, &S::fVtextofferspos},
    {"super/fVmaxProductsBuy", {}, Txt, &S::fVmaxProductsBuy},
    {"super/fVminProductsBuy", {}, Txt, &S::fVminProductsBuy, Pl, No},
    {"super/fVmaxPriceBuy", {}, Txt, &S::fVmaxPriceBuy},
    {"super/fVminPriceBuy", {}, Txt, &S::fVminPriceBuy, Pl, No},
    {"super/txtmaxProductsBuy/*", {}, Lis, &S::iltxtmaxProductsBuy},
    {"super/txtminProductsBuy/*", {}, Lis, &S::iltxtminProductsBuy, Pl, No},
    {"super/txtmaxPriceBuy/*", {}, Lis, &S::iltxtmaxPriceBuy},
    {"super/txtminPriceBuy/*", {}, Lis, &S::iltxtminPriceBuy, Pl, No},
};

// Within the group, a handler of their own on the page pass.
const TFilaXML<S> aSuperEtiquetas[] = {
    {"super/ilEtiCompra/*", {}, Lis, &S::ilEtiCompra},
    {"super/ilEtiCarro/*", {}, Lis, &S::ilEtiCarro},
    {"super/ilEtiDevolver/*", {}, Lis, &S::ilEtiDevolver},
    {"super/ilEtiAnyadir/*", {}, Lis, &S::ilEtiAnyadir},
    {"super/ilEtiMoneda/*", {}, Lis, &S::ilEtiMoneda},
};

// Declared ahead because the table below takes its address, while the function needs a table that
// comes later.
void LineasPanelXML(TPropsSuper& s, const pugi::xml_node& n, TCaminoXML k);

// Read when the fixed panel is on.
const TFilaXML<S> aSuperPanel[] = {
    {"super/fVfixpanTrasparent", {}, Txt, &S::fVfixpanTrasparent},
    {"super/fVfixpanColor", {}, Col, &S::fVfixpanColor},
    {"super/fVfixpanLineColor", {}, Col, &S::fVfixpanLineColor},
    {"super/fVfixpanSombra", {}, Txt, &S::fVfixpanSombra},
    {"super/fVfixtxtfont", {}, Fue, &S::fVfixtxtfont},
    {"super/fVfixtxtSize", {}, Ent, &S::fVfixtxtSize},
    {"super/linpan/*", {}, Ele, &LineasPanelXML},
    {"super/fVSavePrices", {}, Txt, &S::fVSavePrices, Gu, Gu},
};

using LP = TLineasPanSuper;
const TFilaXML<LP> aLineaPanel[] = {
    {"@img", {}, Txt, &LP::img},
    {"@px", {}, Ent, &LP::px, Pl, No},
    {"txt/*", {}, Lis, &LP::iltexto},
};

void LineasPanelXML(TPropsSuper& s, const pugi::xml_node& n, TCaminoXML k)
{
    const bool fPag = k == TCaminoXML::Pagina;
    int i = 0;
    for (const pugi::xml_node& e : NodosXML(n, "super/linpan/*")) {
        auto l = std::make_unique<TLineasPanSuper>();
        // Numbered by position from 0, not by anything in the XML.
        l->ord = i++;
        LeeTabla<LP>(*l, e, aLineaPanel, fPag);
        s.ilLinPanSuper.Add(std::move(l));
    }
}

using LS = TLineasSuper;
// "@ofe" stands twice, each time for one road only, so the offer is read at a different place on
// each. Both rows count in nAtributosProducto: a new attribute row must go before the caption
// lists and raise that number.
const TFilaXML<LS> aProducto[] = {
    {"@balda", {}, Ent, &LS::balda},
    {"@ordh", {}, Ent, &LS::ordh},
    {"@ordv", {}, Ent, &LS::ordv},
    {"@hor", {}, Ent, &LS::hor},
    {"@ver", {}, Ent, &LS::ver},
    {"@marca", {}, Txt, &LS::marca},
    {"@pre", {}, Txt, &LS::precio},
    {"@ofe", {}, Txt, &LS::oferta, No, Pl},
    {"@ima", {}, Txt, &LS::imagen},
    {"@condicion", {}, Txt, static_cast<QString LS::*>(&LS::sCondicion)},
    {"@ofe", {}, Txt, &LS::oferta, Pl, No},
    {"etipre/*", {}, Lis, &LS::ilEtiPrec},
    {"etiofer/*", {}, Lis, &LS::ilEtiOfer},
};
// The attributes; the two caption lists run inside a handler of their own.
constexpr int nAtributosProducto = 11;

void ProductosXML(TPropsSuper& s, const pugi::xml_node& n, bool fPag)
{
    const TFilasXML<LS> t = aProducto;
    // Two stores are needed because row numbers start again at 0 in the caption rows; with a
    // single one, the captions would keep pushing out the attributes in the same slots.
    TRepetidosXML r, rEtiquetas;
    for (const pugi::xml_node& e : NodosXML(n, "super/marcas/*")) {
        auto l = std::make_unique<TLineasSuper>();
        LeeTabla(*l, e, t.first(nAtributosProducto), fPag, &r);
        LecturaTolerante([&] { LeeTabla(*l, e, t.subspan(nAtributosProducto), fPag, &rEtiquetas); });
        // Added only after its attributes are read. If one of them fails, this product is dropped
        // and the list ends with the one before.
        s.ilLineas.Add(std::move(l));
    }
}

void ReferenciasSuperXML(TVariableQue& v, TPropsSuper& s, const pugi::xml_node& n, bool fPag)
{
    for (const pugi::xml_node& e : NodosXML(n, "super/referencias/*")) {
        // The two roads store references in different places: the page road in the field's own
        // list, the macro road in the shelf. That is why Carga has to carry over ilRefCod as well
        // as the widget.
        if (fPag) {
            v.ilRefCod.Add(std::make_unique<TTXTRefer>());
            TTXTRefer& r = *v.ilRefCod.Last();
            const TBaseXML x{e, {}, {}, {}, false, {}};
            r.Condicion = x.Texto("@condicion");
            auto i = std::make_unique<TTXTReferIdiomas>();
            i->nIdioma = gEdicion.nIdiomaEdicion;
            // Taken before the move into the list, and still good after it, because only the
            // pointer moves. The text is then read into an item that is already in place.
            TTXTReferIdiomas& ri = *i;
            r.ilRefer.Add(std::move(i));
            ri.Referencia = x.Texto("@referencia");
        } else {
            s.ilReferencias.Add(std::make_unique<TReferSuper>());
            TReferSuper& r = *s.ilReferencias.Last();
            r.sReferencia = LeerTextoXML(e, "referencia");
            r.sCondicion = LeerTextoXML(e, "condicion");
        }
    }
}

void SuperXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de supermercado");
    if (!h("super")) return;
    TPropsSuper& s = Adjunta<TPropsSuper>(v, v.nSuper);
    // Inner blocks swallow their own failures and their results are dropped, so a bad price or
    // caption row does not clear fHecho. Only a failure outside them does.
    const bool fHecho = Bloque(fPag, [&] {
        LeeTabla<S>(s, n, aSuper, fPag);
        if (ExisteXML(n, "super/fVshowtextPrices")) {
            Bloque(fPag, [&] {
                LeeTabla<S>(s, n, aSuperPrecios, fPag);
                Bloque(fPag, [&] { LeeTabla<S>(s, n, aSuperEtiquetas, fPag); });
            });
            // Outside the inner block, so the panel is still considered after a failure among the
            // prices. Any value other than exactly "false" turns it on, an empty one included.
            s.fVfixedpanel = LeerTextoXML(n, "super/fVfixedpanel");
            if (s.fVfixedpanel != QLatin1String("false")) LeeTabla<S>(s, n, aSuperPanel, fPag);
        }
        ProductosXML(s, n, fPag);
        ReferenciasSuperXML(v, s, n, fPag);
    });
    // The player file is made only on the page road and from a shelf read to its end; a half-read
    // one writes nothing.
    if (!fPag || !fHecho) return;
    // The document is built here, on the worker, while the writing waits for Carga. The pointer to
    // s stays good because the shelf is later moved, not copied.
    if (gLeidoAntes) gLeidoAntes->archivos.push_back({&s, false, DocumentoAEscribirXMLSuper(s)});
    else XMLSuper(s);
}

// ---- podium

void ElementosPodiumXML(TPropsPodium& p, const pugi::xml_node& n, TCaminoXML k);

using P = TPropsPodium;
const TFilaXML<P> aPodium[] = {
    {"podium/fVorder", {}, Txt, &P::fVorder},
    {"podium/fVbrandBgColor", {}, Col, &P::fVbrandBgColor},
    {"podium/fVbrandTextSize", {}, Ent, &P::fVbrandTextSize},
    {"podium/fVbrandTextColor", {}, Col, &P::fVbrandTextColor},
    {"podium/fVbrandMaxSize", {}, Ent, &P::fVbrandMaxSize},
    {"podium/fVfont", {}, Fue, &P::fVfont},
    {"podium/fVbgColor", {}, Col, &P::fVbgColor},
    {"podium/fVpodiumColor", {}, Col, &P::fVpodiumColor},
    {"podium/fVpodiumOutColor", {}, Col, &P::fVpodiumOutColor},
    {"podium/fVpodiumOverColor", {}, Col, &P::fVpodiumOverColor},
    {"podium/fVtype", {}, Txt, &P::fVtype},
    {"podium/fVpodiumFont", {}, Fue, &P::fVpodiumFont},
    {"podium/fVpodiumNumberSize", {}, Ent, &P::fVpodiumNumberSize},
    {"podium/fVpodiumNumberColor", {}, Col, &P::fVpodiumNumberColor},
    {"podium/fVpodiumLevels", {}, Ent, &P::fVpodiumLevels},
    {"podium/fVpodiumPosition", {}, Txt, &P::fVpodiumPosition},
    {"podium/fVpodiumOrder", {}, Txt, &P::fVpodiumOrder},
    {"podium/fVshowToolTip", {}, Txt, &P::fVshowToolTip},
    {"podium/fVToolTipColor", {}, Col, &P::fVToolTipColor},
    {"podium/fVToolTipLineColor", {}, Col, &P::fVToolTipLineColor},
    {"podium/fVtoolTipSize", {}, Ent, &P::fVtoolTipSize, To, Pl},
    {"podium/fVMinimo", {}, Ent, &P::fVMinimo, No, Pl},
    {"podium/fVMaximo", {}, Ent, &P::fVMaximo, No, Pl},
    {"podium/marcas/*", {}, Ele, &ElementosPodiumXML},
    {"podium/fVMinimo", {}, Ent, &P::fVMinimo, De, No, "0"},
    {"podium/fVMaximo", {}, Ent, &P::fVMaximo, De, No, nullptr, [](const P& p) { return p.ilLineas.Count(); }},
};

using LPo = TLineasPodium;
// The order comes from "@ord" in the XML, unlike the ranking and slider lines, which are numbered
// as they are read. The cast on sCondicion gives the member pointer the exact type that the rows
// are matched on.
const TFilaXML<LPo> aElementoPodium[] = {
    {"@ord", {}, Ent, &LPo::ord},
    {"@img", {}, Txt, &LPo::img},
    {"@texto", {}, Txt, &LPo::texto},
    {"@condicion", {}, Txt, static_cast<QString LPo::*>(&LPo::sCondicion)},
};

void ElementosPodiumXML(TPropsPodium& p, const pugi::xml_node& n, TCaminoXML k)
{
    const bool fPag = k == TCaminoXML::Pagina;
    for (const pugi::xml_node& e : NodosXML(n, "podium/marcas/*")) {
        auto l = std::make_unique<TLineasPodium>();
        LeeTabla<LPo>(*l, e, aElementoPodium, fPag);
        p.ilLineas.Add(std::move(l));
    }
}

void PodiumXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de podium");
    if (!h("podium")) return;
    // No Bloque here, so a failure goes up on both roads, with the podium already attached to the
    // field.
    LeeTabla<P>(Adjunta<TPropsPodium>(v, v.nPodium), n, aPodium, fPag);
}

// ---- face scale

using RC = TPropsReglaCaras;
// Many rows give two spellings of an element: the first for the page road, the second for the
// macro road. Changing one does not change what the other road looks for.
const TFilaXML<RC> aReglaCaras[] = {
    {"reglacaras/fVfont", {}, Fue, &RC::fVfont},
    {"reglacaras/fVrulerImage", "reglacaras/fVrulerimage", Txt, &RC::fVrulerImage, Pl, Gu},
    {"reglacaras/fVrulerType", "reglacaras/fVrulertype", Txt, &RC::fVrulerType},
    {"reglacaras/fVrulerSections", "reglacaras/fVrulersections", Txt, &RC::fVrulerSections},
    {"reglacaras/fVrulerMargin", "reglacaras/fVrulermargin", Ent, &RC::fVrulerMargin},
    {"reglacaras/fVrulerHeight", "reglacaras/fVrulerheight", Ent, &RC::fVrulerHeight},
    {"reglacaras/fVrulerColor", "reglacaras/fVrulercolor", Col, &RC::fVrulerColor},
    {"reglacaras/fVoutLineColor", "reglacaras/fVoutlinecolor", Col, &RC::fVoutLineColor},
    {"reglacaras/fVminValue", "reglacaras/fVminvalue", Ent, &RC::fVminValue},
    {"reglacaras/fVmaxValue", "reglacaras/fVmaxvalue", Ent, &RC::fVmaxValue},
    {"reglacaras/fVminText", "reglacaras/fVmintext", Txt, &RC::fVminText},
    {"reglacaras/fVmaxText", "reglacaras/fVmaxtext", Txt, &RC::fVmaxText},
    {"reglacaras/txtmax/*", {}, Lis, &RC::ilTextoMax, Pl, No},
    {"reglacaras/txtmin/*", {}, Lis, &RC::ilTextoMin, Pl, No},
    {"reglacaras/fVshowScale", "reglacaras/fVshowscale", Txt, &RC::fVshowScale},
    {"reglacaras/fVnumDecimals", "reglacaras/fVnumdecimals", Ent, &RC::fVnumDecimals},
    {"reglacaras/fVcutsNumber", "reglacaras/fVcutsnumber", Ent, &RC::fVcutsNumber},
    {"reglacaras/fVshowCuts", "reglacaras/fVshowcuts", Txt, &RC::fVshowCuts},
    {"reglacaras/fVsmileyImages", "reglacaras/fVsmileyimages", Txt, &RC::fVsmileyImages, Pl, Gu},
    {"reglacaras/fVsmileyType", "reglacaras/fVsmileytype", Txt, &RC::fVsmileyType},
    {"reglacaras/fVsmileyColor", "reglacaras/fVsmileycolor", Col, &RC::fVsmileyColor},
    {"reglacaras/fVsmileyColorOver", "reglacaras/fVsmileycolorover", Col, &RC::fVsmileyColorOver},
    {"reglacaras/fVsmileyMinSize", "reglacaras/fVsmileyminsize", Ent, &RC::fVsmileyMinSize},
    {"reglacaras/fVsmileyImgExt", "reglacaras/fVsmileyimgext", Txt, &RC::fVsmileyImgExt},
    {"reglacaras/fVdialColor", "reglacaras/fVdialcolor", Col, &RC::fVdialColor},
    {"reglacaras/fVdialImage", "reglacaras/fVdialimage", Txt, &RC::fVdialImage, Pl, Gu},
    {"reglacaras/fVValorIni", "reglacaras/fVvalorini", Rea, &RC::fVValorIni, Gu, Gu},
};

void ReglaCarasXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de regla caras");
    if (!h("reglacaras")) return;
    TPropsReglaCaras& r = Adjunta<TPropsReglaCaras>(v, v.nReglaCaras);
    LeeTabla<RC>(r, n, aReglaCaras, fPag);
    // Has to follow the table, which sets fVminValue. A scale from 1 to 10 without a start value
    // then starts at 1.
    if (fPag && !ExisteXML(n, "reglacaras/fVValorIni")) r.fVValorIni = r.fVminValue;
}

// ---- supermarket A

using SA = TPropsSuperA;
const TFilaXML<SA> aSuperA[] = {
    {"supera/fvbgcolor", {}, Col, &SA::fVbgColor},
    {"supera/fvshelfimage", {}, Txt, &SA::fVshelfImage},
    {"supera/fvshelves", {}, Txt, &SA::fVshelves},
    {"supera/fvbgimage", {}, Txt, &SA::fVbgImage},
    {"supera/fvdecimals", {}, Ent, &SA::fVdecimals},
    {"supera/fvfont", {}, Fue, &SA::fVfont},
    {"supera/fvorder", {}, Txt, &SA::fVorder},
    {"supera/fvproductsize", {}, Txt, &SA::fVproductSize},
    {"supera/fvcartproductsize", {}, Ent, &SA::fVcartProductSize},
    {"supera/fvpricecolor", {}, Col, &SA::fVpriceColor},
    {"supera/fvpriceoutline", {}, Col, &SA::fVpriceOutline},
    {"supera/fvpricetextcolor", {}, Col, &SA::fVpriceTextColor},
    {"supera/fvpricetextsize", {}, Ent, &SA::fVpriceTextSize},
    {"supera/fvshowtooltip", {}, Txt, &SA::fVshowToolTip},
    {"supera/fvtooltipsize", {}, Ent, &SA::fVtoolTipSize},
    {"supera/fvtooltipcolor", {}, Col, &SA::fVToolTipColor},
    {"supera/fvtooltiplinecolor", {}, Col, &SA::fVToolTipLineColor},
    {"supera/fvcartcolor", {}, Col, &SA::fVcartColor},
    {"supera/fvsheetcolor", {}, Col, &SA::fVsheetColor},
    {"supera/fvsheettitlecolor", {}, Col, &SA::fVsheetTitleColor},
    {"supera/fvsheetpricecolor", {}, Col, &SA::fVsheetPriceColor},
    {"supera/fvmaxproducts", {}, Ent, &SA::fVmaxProducts},
};

using LA = TLineasSuperA;
// The price is read before the image on one road and after it on the other, so "@preu" needs two
// rows with opposite marks.
const TFilaXML<LA> aProductoA[] = {
    {"@ord", {}, Ent, &LA::ord, No, Pl},
    {"@texto", {}, Txt, &LA::texto},
    {"@preu", {}, Txt, &LA::precio, Pl, No},
    {"@ima", {}, Txt, &LA::img},
    {"@preu", {}, Txt, &LA::precio, No, Pl},
};

void SuperAXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de supermercado a");
    if (!h("supera")) return;
    // Replaces (and frees) a shelf read before; read ahead, one whose file
    // is still to be written is kept until then.
    if (gLeidoAntes && v.nSuper) gLeidoAntes->reemplazados.push_back(std::move(v.nSuper));
    // Both kinds of shelf share nSuper, so with both elements present this one wins because it is
    // read later. A shelf still held there is freed by this call.
    TPropsSuperA& s = Adjunta<TPropsSuperA>(v, v.nSuper);
    const bool fHecho = Bloque(fPag, [&] {
        LeeTabla<SA>(s, n, aSuperA, fPag);
        for (const pugi::xml_node& e : NodosXML(n, "supera/marcas/*")) {
            auto l = std::make_unique<TLineasSuperA>();
            LeeTabla<LA>(*l, e, aProductoA, fPag);
            s.ilLineas.Add(std::move(l));
        }
    });
    if (!fPag || !fHecho) return;
    // Only the XML text matters for this kind of shelf: Carga passes on sXML alone.
    if (gLeidoAntes) gLeidoAntes->archivos.push_back({&s, true, {true, true, DocumentoXMLBaldas(s)}});
    else XMLBaldas(s);
}

// ---- ranking

void ElementosRankXML(TPropsRank& r, const pugi::xml_node& n, TCaminoXML k);

using RK = TPropsRank;
// The elements come last, so on the page road a failure in an earlier row leaves a ranking with no
// lines at all.
const TFilaXML<RK> aRank[] = {
    {"rank/fVcolorf", {}, Col, &RK::fVcolorf},
    {"rank/fVcolorb", {}, Col, &RK::fVcolorb},
    {"rank/fVfont", {}, Fue, &RK::fVfont},
    {"rank/fVfont_tam", {}, Ent, &RK::fVfont_tam},
    {"rank/fVfont_negrita", {}, Ent, &RK::fVfont_negrita},
    {"rank/fVfont_cursiva", {}, Ent, &RK::fVfont_cursiva},
    {"rank/fVfont_color", {}, Col, &RK::fVfont_color},
    {"rank/fValeatorio", {}, Txt, &RK::fValeatorio},
    {"rank/fVmovim", {}, Ent, &RK::fVmovim},
    {"rank/fVcompleto", {}, Ent, &RK::fVcompleto, De, De, "1"},
    {"rank/fVcolumnas", {}, Ent, &RK::fVColumnas, De, De, "1"},
    {"rank/fVblimpiar", {}, Ent, &RK::fVblimpiar},
    {"rank/fVtextolimpiar/*", {}, Lis, &RK::ilTextoLimpiar},
    {"rank/fVtextoSi/*", {}, Lis, &RK::ilTextoSi},
    {"rank/fVtextoNo/*", {}, Lis, &RK::ilTextoNo},
    {"rank/fVtextoAviso/*", {}, Lis, &RK::ilTextoAviso},
    {"rank/fVminmarca", {}, Ent, &RK::fVminmarca},
    {"rank/fVmosquedan", {}, Ent, &RK::fVmosquedan},
    {"rank/fVtextoquedan/*", {}, Lis, &RK::ilTextoQuedan},
    {"rank/fVbNS", {}, Ent, &RK::fVbNS, De, Pl, "0"},
    {"rank/fVtextoNS/*", {}, Lis, &RK::ilTextoNS},
    {"rank/fVbNC", {}, Ent, &RK::fVbNC, De, Pl, "0"},
    {"rank/fVtextoNC/*", {}, Lis, &RK::ilTextoNC},
    {"rank/marcas/*", {}, Ele, &ElementosRankXML},
};

void ElementosRankXML(TPropsRank& r, const pugi::xml_node& n, TCaminoXML k)
{
    const bool fPag = k == TCaminoXML::Pagina;
    int i = 0;
    TRepetidosXML rep;
    // The order here fixes the indexes used below: h[0] is the condition, h[1] the fixed mark and
    // h[2] the texts.
    static constexpr const char* aHijos[] = {"condicion", "fijo", "textos"};
    for (const pugi::xml_node& e : NodosXML(n, "rank/marcas/*")) {
        auto l = std::make_unique<TLineasRank>();
        l->ord = i++;
        const TRanurasXML h(e, aHijos);
        // Slot 8 keeps the condition away from the texts, which count up from 0, so up to eight
        // languages do not disturb it. A missing element goes to TextoHijoXML, which deals with
        // the absence.
        l->sCondicion = h[0] ? rep.TextoElemento(8, h[0], false) : TextoHijoXML(h[0], e, "condicion");
        l->nFijo = EnteroConDefectoHijoXML(h[1], e, "fijo", 0);
        // Media paths are adjusted on the page road only.
        TraduccionesHijoXML(
            h[2], "textos", [&](int nIdioma, const QString& s) { l->GuardaTexto(nIdioma, s); }, fPag, rep);
        r.ilLineas.Add(std::move(l));
    }
}

void RankXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de ranking ");
    if (!h("rank")) return;
    TPropsRank& r = Adjunta<TPropsRank>(v, v.nRank);
    Bloque(fPag, [&] { LeeTabla<RK>(r, n, aRank, fPag); });
}

// ---- display flags and Flash container

void BanderasXML(TVariableQue& v, const THijosXML& h)
{
    // "carrusel" carries nothing.
    if (h("fotopanel")) v.nFotoPanel = 1;
    // Only presence counts; the content is not read. Without the element the field keeps its
    // value, which SinWidgets expects to be -1 for an untouched field.
    if (h("scroll")) v.nScroll = 1;
}

using FC = TPropsFlashCont;
const TFilaXML<FC> aFlashCont[] = {
    {"flashcont/snomswf", {}, Txt, &FC::sNomSwf},
    {"flashcont/flashvars", {}, Txt, &FC::sFlashVars},
};

// Fills nFlash, the container, which is separate from the Flash list of properties that FlashXML
// fills; a field can have both.
void FlashContXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de contenedor flash ");
    if (!h("flashcont")) return;
    TPropsFlashCont& f = Adjunta<TPropsFlashCont>(v, v.nFlash);
    Bloque(fPag, [&] { LeeTabla<FC>(f, n, aFlashCont, fPag); });
}

// ---- slider

void MarcasSliderXML(TPropsSlider& s, const pugi::xml_node& n, TCaminoXML k);

using SL = TPropsSlider;
// Four rows take this one element as their condition, so the NC rows depend on "slider/fVbNS" too,
// not on an element of their own.
constexpr const char* sNSNC = "slider/fVbNS";
const TFilaXML<SL> aSlider[] = {
    {"slider/fVheightRect", {}, Ent, &SL::fVheightRect},
    {"slider/fVcolorRect", {}, Col, &SL::fVcolorRect},
    {"slider/fVcolorLineRect", {}, Col, &SL::fVcolorLineRect},
    {"slider/fVcolorRelleno", {}, Col, &SL::fVcolorRelleno},
    {"slider/fVselector", {}, Txt, &SL::fVselector},
    {"slider/fVmosetiq", {}, Txt, &SL::fVmosetiq},
    {"slider/fVvini", {}, Rea, &SL::fVvini},
    {"slider/fVvfin", {}, Rea, &SL::fVvfin},
    {"slider/fVmarks", {}, Txt, &SL::fVmarks},
    {"slider/fVsecLineColor", {}, Col, &SL::fVsecLineColor},
    {"slider/fVtipopasos", {}, Txt, &SL::fVtipopasos},
    {"slider/fVnumDecimals", {}, Ent, &SL::fVnumDecimals},
    {"slider/fValeatorio", {}, Txt, &SL::fValeatorio},
    {"slider/fVfont", {}, Fue, &SL::fVfont},
    {"slider/fVfontColor", {}, Col, &SL::fVfontColor},
    {"slider/fVfontSize", {}, Ent, &SL::fVfontSize},
    {"slider/fVfontBold", {}, Ent, &SL::fVfontBold},
    {"slider/fVfontItalic", {}, Ent, &SL::fVfontItalic},
    {"slider/fVvishint", {}, Txt, &SL::fVvishint},
    {"slider/fVtextfont", {}, Fue, &SL::fVtextfont},
    {"slider/fVtextfontColor", {}, Col, &SL::fVtextfontColor},
    {"slider/fVtextfontSize", {}, Ent, &SL::fVtextfontSize},
    {"slider/fVtextfontBold", {}, Ent, &SL::fVtextfontBold},
    {"slider/fVtextfontItalic", {}, Ent, &SL::fVtextfontItalic},
    {"slider/textoMax/*", {}, Lis, &SL::ilTextoMax},
    {"slider/textoMin/*", {}, Lis, &SL::ilTextoMin},
    {"slider/fVbNS", {}, Txt, &SL::fVbNS, Pl, Pl, nullptr, nullptr, sNSNC},
    {"slider/fVtextoNS/*", {}, Lis, &SL::ilTextoNS, Pl, Pl, nullptr, nullptr, sNSNC},
    {"slider/fVbNC", {}, Txt, &SL::fVbNC, Pl, Pl, nullptr, nullptr, sNSNC},
    {"slider/fVtextoNC/*", {}, Lis, &SL::ilTextoNC, Pl, Pl, nullptr, nullptr, sNSNC},
    {"slider/marcas/*", {}, Ele, &MarcasSliderXML},
};

// Works like ElementosRankXML but without the fixed mark, so the texts are at h[1] here.
void MarcasSliderXML(TPropsSlider& s, const pugi::xml_node& n, TCaminoXML k)
{
    const bool fPag = k == TCaminoXML::Pagina;
    int i = 0;
    TRepetidosXML rep;
    static constexpr const char* aHijos[] = {"condicion", "textos"};
    for (const pugi::xml_node& e : NodosXML(n, "slider/marcas/*")) {
        auto l = std::make_unique<TLineasSlider>();
        l->ord = i++;
        const TRanurasXML h(e, aHijos);
        l->sCondicion = h[0] ? rep.TextoElemento(8, h[0], false) : TextoHijoXML(h[0], e, "condicion");
        TraduccionesHijoXML(
            h[1], "textos", [&](int nIdioma, const QString& t) { l->GuardaTexto(nIdioma, t); }, fPag, rep);
        s.ilLineas.Add(std::move(l));
    }
}

void SliderXML(TVariableQue& v, const pugi::xml_node& n, const THijosXML& h, bool fPag)
{
    LineaLog(fPag, "      Carga de slider ");
    if (!h("slider")) return;
    TPropsSlider& s = Adjunta<TPropsSlider>(v, v.nSlider);
    // Fixed by the code, not read from the XML, and set before the block so that it holds even if
    // the first row fails.
    s.fVtipo = QStringLiteral("basico");
    Bloque(fPag, [&] { LeeTabla<SL>(s, n, aSlider, fPag); });
}

// ---- help

void AyudaXML(TVariableQue& v, const pugi::xml_node& n, bool fPag)
{
    const std::vector<pugi::xml_node> l = NodosXML(n, "ayuda/*");
    if (!l.empty()) LineaLog(fPag, "      Carga de ayuda");
    // The items already found for the log check are reused, which saves a second search. A failure
    // here is not caught on either road.
    TraduccionesXML(l, [&](int nIdioma, const QString& s) { v.GuardaAyuda(nIdioma, s); }, fPag);
}

}   // namespace

void CargaWidgetsXML(TVariableQue& v, const pugi::xml_node& n, TCaminoXML camino)
{
    const bool fPag = camino == TCaminoXML::Pagina;
    // The blocks are told by their elements, found in one walk.
    const THijosXML h(n);
    FlashXML(v, n, fPag);
    ReglaXML(v, n, h, fPag);
    // Must run before SuperAXML: they share nSuper, and the later one is meant to replace the
    // earlier. The other blocks also keep a fixed order, because an uncaught failure leaves the
    // following ones unread.
    SuperXML(v, n, h, fPag);
    PodiumXML(v, n, h, fPag);
    ReglaCarasXML(v, n, h, fPag);
    SuperAXML(v, n, h, fPag);
    RankXML(v, n, h, fPag);
    BanderasXML(v, h);
    FlashContXML(v, n, h, fPag);
    SliderXML(v, n, h, fPag);
    AyudaXML(v, n, fPag);
}

namespace {

// Lists of fewer fields are read in place.
constexpr size_t nMinPrevios = 16;

// Carga assigns over these members, so they must all be untouched or something would be lost.
// ilRefCod is not checked because its items are appended. -1 marks a flag that was never set.
bool SinWidgets(const TVariableQue& v)
{
    return !v.nRegla && !v.nSuper && !v.nPodium && !v.nReglaCaras && !v.nRank && !v.nSlider && !v.nFlash &&
           v.Flash.IsEmpty() && v.ilAyuda.IsEmpty() && v.nFotoPanel == -1 && v.nScroll == -1;
}

}   // namespace

// The reads ahead are most of a load's work: the whole pool but the player
// files' writers.
int HilosAnticipadosXML()
{
    // The larger of the two is taken so that a small pool, or one with many writers, cannot push
    // the count below HilosParalelo. With a pool of 8, 2 writers and 4 from HilosParalelo, the
    // result is 6.
    return std::max(HilosParalelo(), QThreadPool::globalInstance()->maxThreadCount() - nEscritoresLote);
}

// One slot per field is made up front, so workers write to different elements of a vector that
// does not grow and need no lock among themselves.
TWidgetsPreviosXML::TWidgetsPreviosXML(const std::vector<pugi::xml_node>& campos)
    : campos(campos), leidos(campos.size())
{
    // With the log on, everything is read in place, so the lines come out in field order. In each
    // of these cases antes stays null and Carga reads every field itself.
    if (campos.size() < nMinPrevios || gComun.fLogActivo || HilosParalelo() < 2) return;
    antes = std::make_unique<TTrozosAnticipados>(int(campos.size()), [this](int k) {
        const size_t i = size_t(k);
        auto l = std::make_unique<TWidgetsLeidosXML>();
        // From here until it is cleared, the block readers on this thread put their changes to the
        // study and the player files in this object instead of making them.
        gLeidoAntes = l.get();
        try {
            // this->campos is the member; the plain name would be the constructor's parameter,
            // which is gone by the time a worker may run this.
            l->v = std::make_unique<TVariableQue>(LeerTextoXML(this->campos[i], "nomvar").toUpper(), tvNoDef);
            CargaWidgetsXML(*l->v, this->campos[i], TCaminoXML::Pagina);
            // Stored only after a complete read, so an empty slot means there is nothing to use
            // and Carga reads the field again.
            leidos[i] = std::move(l);
        } catch (...) {
            // read again in place, where its failure is raised
        }
        // Runs on success and failure alike. Pool threads are reused, and a pointer left behind
        // would send a later read's changes to an object that no longer exists.
        gLeidoAntes = nullptr;
    }, HilosAnticipadosXML());
}

// The fields read ahead and not taken (a failure ended the list) go with it.
// The read-ahead objects are freed on a pool thread: freeing what another
// thread allocated would make the reader wait on that thread's heap.
TWidgetsPreviosXML::~TWidgetsPreviosXML()
{
    // Goes first because its tasks write to leidos, which is emptied next.
    antes.reset();
    for (auto& l : leidos)
        if (l) usados.push_back(std::move(l));
    if (usados.empty()) return;
    // The shared_ptr makes the lambda copyable, which a captured vector of unique_ptr would not
    // be. Clearing inside the task makes the objects die there rather than here.
    EnSegundoPlano([u = std::make_shared<decltype(usados)>(std::move(usados))] { u->clear(); });
}

void TWidgetsPreviosXML::Carga(size_t i, TVariableQue& v)
{
    const bool fAntes = antes && antes->Toma(int(i));
    // Null when the field was not read ahead, when its read failed, or when it was already taken.
    std::unique_ptr<TWidgetsLeidosXML> p = fAntes && i < leidos.size() ? std::move(leidos[i]) : nullptr;
    if (!p) return CargaWidgetsXML(v, campos[i], TCaminoXML::Pagina);
    // Kept until the destructor, so that replaced shelves and leftovers outlive the writing below.
    // l refers to the object itself, so later growth of usados does not affect it.
    usados.push_back(std::move(p));
    TWidgetsLeidosXML& l = *usados.back();
    // The widgets carry the name of the field they were read for, so it must match. When the
    // result is refused, its pending files and change mark are dropped with it, and the direct
    // read makes its own.
    if (l.v->sNomVar != v.sNomVar || !SinWidgets(v)) return CargaWidgetsXML(v, campos[i], TCaminoXML::Pagina);
    TVariableQue& w = *l.v;
    v.nRegla = std::move(w.nRegla);
    v.nSuper = std::move(w.nSuper);
    v.nPodium = std::move(w.nPodium);
    v.nReglaCaras = std::move(w.nReglaCaras);
    v.nRank = std::move(w.nRank);
    v.nSlider = std::move(w.nSlider);
    v.nFlash = std::move(w.nFlash);
    v.Flash = std::move(w.Flash);
    v.ilAyuda = std::move(w.ilAyuda);
    v.nFotoPanel = w.nFotoPanel;
    v.nScroll = w.nScroll;
    // Each item is taken out, leaving a null in its place, and added after the codes v already
    // has, so nothing is copied or freed twice.
    for (int j = 0; j < w.ilRefCod.Count(); ++j) v.ilRefCod.Add(w.ilRefCod.Reemplazar(j, nullptr));
    // Applied on the thread that calls Carga, and only for a result that is really used.
    if (l.fModificado)
        if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    // Comes after the moves, when the shelves belong to v or are held in l.reemplazados, so each
    // pointer still has a live object behind it.
    for (const TWidgetsLeidosXML::TArchivo& a : l.archivos) {
        if (a.fBaldas) XMLBaldas(static_cast<const TPropsSuperA&>(*a.p), a.d.sXML);
        else XMLSuper(static_cast<const TPropsSuper&>(*a.p), a.d);
    }
}
