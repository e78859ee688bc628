// The widget blocks of an answer field's node: player properties, ruler,
// shelves, podium, smiley ruler, ranking, player container, slider, slider
// scale, HTML5 widget and carousel link.
#include "checking/Dependencias.h"
#include "editing/IdiomaDefecto.h"
#include "editing/NombreMedia.h"
#include "checking/ListasColeccion.h"
#include "checking/ValidaExpresion.h"
#include "common/FormatoRegional.h"
#include "common/Log.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "expr/RutinasEjecucion.h"
#include "persistence/BloquesVariable.h"
#include "model/Compilacion.h"
#include "persistence/MediaArchivo.h"
#include "persistence/ParametrosReproductor.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <variant>

namespace {

// The template is translated first and then its two "%s" are filled from left to right: 3 and P1
// give "Línea 3 de componente Podium de P1". A translation without "%s" is returned as it is, and
// one with a single mark gets just the number.
QString Ctx(const char* sPlantilla, int n, const QString& sNomVar)
{
    QString s = Tr(sPlantilla);
    const qsizetype p = s.indexOf(QLatin1String("%s"));
    if (p < 0) return s;
    const QString a = QString::number(n);
    s.replace(p, 2, a);
    // The search resumes after the inserted number, so the second mark is found wherever the
    // translation puts it. The field's name goes in last and is not searched again.
    const qsizetype q = s.indexOf(QLatin1String("%s"), p + a.size());
    if (q >= 0) s.replace(q, 2, sNomVar);
    return s;
}

// The macro only marks these texts for translation; the arrays keep the source text. Ctx
// translates at the moment of use, so each template needs its two "%s" in the order number, then
// field name.
const char* const sCtxRegla = QT_TRANSLATE_NOOP("vorlith", "Condicion regla linea %s de %s ");
const char* const sCtxPodium = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Podium de %s");
const char* const sCtxRank = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Ranking de %s");
const char* const sCtxSlider = QT_TRANSLATE_NOOP("vorlith", "Línea %s de componente Slider de %s");
const char* const sCtxSuper = QT_TRANSLATE_NOOP("vorlith", "Condición en línea %s de supermercado %s");
const char* const sCtxRefer = QT_TRANSLATE_NOOP("vorlith", "Referencia %s en supermercado de %s");
const char* const sCtxValidaRefer = QT_TRANSLATE_NOOP("vorlith", "Referencia en código %s de %s.");

// ---- writing helpers

template <typename H>
json::array Idiomas(const TListaTxt<H>& l, bool fConVacios = false)
{
    // Makes an array of "id" and "trad" pairs. Empty texts are dropped by default, so a list with
    // texts for languages 1 and 3 and an empty one for 2 gives two entries; fConVacios keeps all
    // three.
    json::array a;
    for (const auto& h : l) {
        if (!fConVacios && h->Texto().isEmpty()) continue;
        a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
    }
    return a;
}

// "cnd" (as given) and, unless writing a macro template, "codcomp" when the
// line's condition compiles.
void PonCondicion(json::object& o, TExpComp& l, const QString& sCnd, const QString& sContexto, bool fEsMacro)
{
    // An empty condition writes neither key. sCnd is the text to store and may differ from
    // l.sCondicion, which is the text compiled: podium and shelf lines store a version in
    // capitals.
    if (l.sCondicion.isEmpty()) return;
    PonTexto(o, "cnd", sCnd);
    if (!fEsMacro && CompilaCondicion(&l, sContexto, true)) PonTexto(o, "codcomp", l.sCodComp);
}

// Written with the regional decimal separator, so the text in the file depends on the machine's
// settings. LeeReal accepts either separator for that reason.
QString Real(double d) { return FormatoGeneralReal(d, FormatoRegional().DecimalSeparator); }

json::object FlashCont(const char* sSwf, const QString& sVars)
{
    return json::object{{"snomswf", sSwf}, {"flashvars", AJson(sVars)}};
}


// ---- reading helpers

int Ent(const json::object& o, std::string_view k) { return int(JLeeEntero(o, k)); }
QString Txt(const json::object& o, std::string_view k) { return JLeeTexto(o, k); }

// Calls guarda once per object in the list. When the key is missing or is not an array nothing is
// called, and the target keeps what it had.
template <typename F>
void LeeIdiomas(const json::object& o, std::string_view k, F guarda)
{
    if (const json::array* a = JArray(o, k))
        for (const json::value& e : *a)
            if (e.is_object()) guarda(int(JLeeEntero(e.get_object(), "id")), JLeeTexto(e.get_object(), "trad"));
}

// Passes each object with its position among the objects only: an array of object, number, object
// calls f with 0 and 1. Readers use this position for order numbers, so stored order values need
// not be consecutive.
template <typename F>
void PorLinea(const json::object& o, std::string_view k, F f)
{
    const json::array* a = JArray(o, k);
    if (!a) return;
    int n = 0;
    for (const json::value& e : *a)
        if (e.is_object()) f(e.get_object(), n++);
}

// The message is dropped when no study is open.
void AnyadeError(const QString& s)
{
    if (TEstudioQue* e = DameEstudio()) e->slErrores << s;
}

// A real written under either decimal separator; otherwise the value is kept
// and the error list names the field.
void LeeReal(const json::object& o, std::string_view k, double& d, const TVariableQue& v)
{
    // A missing key leaves d untouched and is not an error.
    if (!JTiene(o, k)) return;
    const QString s = Txt(o, k);
    double x = 0;
    const QChar cSep = FormatoRegional().DecimalSeparator;
    const QChar cOtro = cSep == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    // The text is tried as written first, then with the other separator swapped in. Where the
    // comma is the regional separator, "1.5" is retried as "1,5". The inner copy is needed because
    // replace edits in place and the error message quotes the original text.
    if (TextoAReal(s, x) || TextoAReal(QString(s).replace(cOtro, cSep), x)) {
        d = x;
        return;
    }
    AnyadeError(v.sNomVar + QStringLiteral(": ") + Tr("Número real incorrecto") + QStringLiteral(" \"") + s +
                QStringLiteral("\" (") + AQString(k) + QLatin1Char(')'));
}

// ---- key tables: one per block, read by the writer and by the reader

enum TForma { fmSiempre, fmOpcional, fmConVacios };

// A member of a properties object under its key: an integer or colour, a
// text (fmOpcional: written when not empty, read when present), a real
// number, or a language list (fmConVacios: empty texts written too).
template <class T>
struct TClave {
    // Only the pointer is kept, so the key must be a string literal or other text that outlives
    // the table.
    const char* k;
    // The kind of member pointer decides how the value is written and read. A new kind needs a
    // branch in both EscribeClaves and LeeClaves; std::visit does not compile if one is missing.
    std::variant<int T::*, QString T::*, double T::*, TListaTxt<TTXTText> T::*> m;
    TForma f = fmSiempre;
};

// Joins several lambdas into one object with all their call operators, so that std::visit picks
// the one that matches the member's type.
template <class... F>
struct TVisita : F... {
    using F::operator()...;
};
// Lets TVisita{...} deduce its bases from the lambdas given, whose types have no name to write.
template <class... F>
TVisita(F...) -> TVisita<F...>;

// Visits the keys in table order. The table's length is deduced from the array, so adding a row is
// enough for the key to be written and read.
template <class T, size_t N>
void EscribeClaves(json::object& o, const T& x, const TClave<T> (&t)[N])
{
    for (const TClave<T>& c : t)
        std::visit(TVisita{[&](int T::*p) { o[c.k] = x.*p; },
                           [&](QString T::*p) {
                               // An optional text is left out when empty; other texts are written
                               // even when empty.
                               if (c.f != fmOpcional || !(x.*p).isEmpty()) PonTexto(o, c.k, x.*p);
                           },
                           [&](double T::*p) { PonTexto(o, c.k, Real(x.*p)); },
                           [&](TListaTxt<TTXTText> T::*p) { o[c.k] = Idiomas(x.*p, c.f == fmConVacios); }},
                   c.m);
}

// Integers and ordinary texts are assigned even when the key is absent, so the struct's initial
// value does not survive for them. Reals, language lists and optional texts keep their value when
// the key is missing. This matters when a new key is added and older studies do not have it.
template <class T, size_t N>
void LeeClaves(const json::object& o, T& x, const TClave<T> (&t)[N], const TVariableQue& v)
{
    for (const TClave<T>& c : t)
        std::visit(TVisita{[&](int T::*p) { x.*p = Ent(o, c.k); },
                           [&](QString T::*p) {
                               if (c.f != fmOpcional || JTiene(o, c.k)) x.*p = Txt(o, c.k);
                           },
                           [&](double T::*p) { LeeReal(o, c.k, x.*p, v); },
                           [&](TListaTxt<TTXTText> T::*p) {
                               // Entries are merged one by one by language number; the list is not
                               // cleared first, so it should belong to a new object.
                               LeeIdiomas(o, c.k, [&](int id, const QString& s) { GuardaTxt(x.*p, id, s); });
                           }},
                   c.m);
}

using R = TPropsRegla;
// Holds the plain properties only. "marcas" is handled by BloqueRegla and LeeRegla, because each
// mark is spread over several entries of ilFlash. The key texts are the stored format: changing
// one makes existing studies lose that value on load.
const TClave<R> aRegla[] = {
    {"fvminimo", &R::fVMinimo},          {"fvmaximo", &R::fVMaximo},
    {"fvshowvalues", &R::fVshowValues},  {"fvdecimals", &R::fVdecimals},
    {"fvorder", &R::fVorder},            {"fvshowrulernumbers", &R::fVshowRulerNumbers},
    {"fvbrandbgcolor", &R::fVbrandBgColor}, {"fvbrandtextsize", &R::fVbrandTextSize},
    {"fvbrandmaxsize", &R::fVbrandMaxSize}, {"fvbrandareaheight", &R::fVbrandAreaHeight},
    {"fvrulertype", &R::fVrulerType},    {"fvrulercolor", &R::fVrulerColor},
    {"fvrulerlinecolor", &R::fVrulerLineColor}, {"fvtermocolor", &R::fVtermoColor},
    {"fvrulerheight", &R::fVrulerHeight}, {"fvrulermintext", &R::fVrulerMinText},
    {"fvrulermaxtext", &R::fVrulerMaxText},
};

using P = TPropsPodium;
// Covers the settings of the whole podium. Its lines go under "marcas" and use the table below.
const TClave<P> aPodium[] = {
    {"fvbgcolor", &P::fVbgColor},
    {"fvorder", &P::fVorder},
    {"fvbrandbgcolor", &P::fVbrandBgColor},
    {"fvbrandtextsize", &P::fVbrandTextSize},
    {"fvbrandtextcolor", &P::fVbrandTextColor},
    {"fvbrandmaxsize", &P::fVbrandMaxSize},
    {"fvfont", &P::fVfont},
    {"fvpodiumcolor", &P::fVpodiumColor},
    {"fvpodiumoutcolor", &P::fVpodiumOutColor},
    {"fvpodiumovercolor", &P::fVpodiumOverColor},
    {"fvtype", &P::fVtype},
    {"fvpodiumfont", &P::fVpodiumFont},
    {"fvpodiumnumbersize", &P::fVpodiumNumberSize},
    {"fvpodiumnumbercolor", &P::fVpodiumNumberColor},
    {"fvpodiumlevels", &P::fVpodiumLevels},
    {"fvpodiumposition", &P::fVpodiumPosition},
    {"fvpodiumorder", &P::fVpodiumOrder},
    {"fvshowtooltip", &P::fVshowToolTip},
    {"fvtooltipcolor", &P::fVToolTipColor},
    {"fvtooltiplinecolor", &P::fVToolTipLineColor},
    {"fvtooltipsize", &P::fVtoolTipSize},
    {"fvminimo", &P::fVMinimo},
    {"fvmaximo", &P::fVMaximo},
};

// The condition is not in the table because it needs compiling and a context for its messages.
// BloquePodium and LeePodium deal with it line by line.
const TClave<TLineasPodium> aLineaPodium[] = {
    {"ord", &TLineasPodium::ord}, {"img", &TLineasPodium::img}, {"texto", &TLineasPodium::texto}};

using C = TPropsReglaCaras;
// The three image texts are optional, so an empty one writes no key and a missing key leaves the
// initial value. This block has no "marcas"; the table is the whole of it.
const TClave<C> aReglaCaras[] = {
    {"fvfont", &C::fVfont},
    {"fvrulerimage", &C::fVrulerImage, fmOpcional},
    {"fvrulertype", &C::fVrulerType},
    {"fvrulersections", &C::fVrulerSections},
    {"fvrulermargin", &C::fVrulerMargin},
    {"fvrulerheight", &C::fVrulerHeight},
    {"fvrulercolor", &C::fVrulerColor},
    {"fvoutlinecolor", &C::fVoutLineColor},
    {"fvminvalue", &C::fVminValue},
    {"fvmaxvalue", &C::fVmaxValue},
    {"fvmintext", &C::fVminText},
    {"fvmaxtext", &C::fVmaxText},
    {"fvshowscale", &C::fVshowScale},
    {"fvnumdecimals", &C::fVnumDecimals},
    {"fvcutsnumber", &C::fVcutsNumber},
    {"fvshowcuts", &C::fVshowCuts},
    {"fvsmileyimages", &C::fVsmileyImages, fmOpcional},
    {"fvsmileytype", &C::fVsmileyType},
    {"fvsmileycolor", &C::fVsmileyColor},
    {"fvsmileycolorover", &C::fVsmileyColorOver},
    {"fvsmileyminsize", &C::fVsmileyMinSize},
    {"fvsmileyimgext", &C::fVsmileyImgExt},
    {"fvdialcolor", &C::fVdialColor},
    {"fvdialimage", &C::fVdialImage, fmOpcional},
    {"fvvalorini", &C::fVValorIni},
};

using K = TPropsRank;
// "fvtextono" is the one list written with its empty texts, so a language with a blank text keeps
// its entry. Reading makes no difference between the two list forms.
const TClave<K> aRank[] = {
    {"fvcolorf", &K::fVcolorf},
    {"fvcolorb", &K::fVcolorb},
    {"fvfont", &K::fVfont},
    {"fvfont_tam", &K::fVfont_tam},
    {"fvfont_negrita", &K::fVfont_negrita},
    {"fvfont_cursiva", &K::fVfont_cursiva},
    {"fvfont_color", &K::fVfont_color},
    {"fvaleatorio", &K::fValeatorio},
    {"fvmovim", &K::fVmovim},
    {"fvcompleto", &K::fVcompleto},
    {"fvblimpiar", &K::fVblimpiar},
    {"fvcolumnas", &K::fVColumnas},
    {"fvtextolimpiar", &K::ilTextoLimpiar},
    {"fvtextosi", &K::ilTextoSi},
    {"fvtextono", &K::ilTextoNo, fmConVacios},
    {"fvtextoaviso", &K::ilTextoAviso},
    {"fvminmarca", &K::fVminmarca},
    {"fvmosquedan", &K::fVmosquedan},
    {"fvtextoquedan", &K::ilTextoQuedan},
    {"fvbns", &K::fVbNS},
    {"fvtextons", &K::ilTextoNS},
    {"fvbnc", &K::fVbNC},
    {"fvtextonc", &K::ilTextoNC},
};

// "fvtipo" comes first, always "basico".
using L = TPropsSlider;
// The type is not in the table because it is a constant: the writer puts it in when it creates the
// object, and the loader sets the member by hand.
const TClave<L> aSlider[] = {
    {"fvheightrect", &L::fVheightRect},
    {"fvcolorrect", &L::fVcolorRect},
    {"fvcolorlinerect", &L::fVcolorLineRect},
    {"fvcolorrelleno", &L::fVcolorRelleno},
    {"fvselector", &L::fVselector},
    {"fvmosetiq", &L::fVmosetiq},
    {"fvvini", &L::fVvini},
    {"fvvfin", &L::fVvfin},
    {"fvmarks", &L::fVmarks},
    {"fvseclinecolor", &L::fVsecLineColor},
    {"fvtipopasos", &L::fVtipopasos},
    {"fvnumdecimals", &L::fVnumDecimals},
    {"fvaleatorio", &L::fValeatorio},
    {"fvfont", &L::fVfont},
    {"fvfontcolor", &L::fVfontColor},
    {"fvfontsize", &L::fVfontSize},
    {"fvfontbold", &L::fVfontBold},
    {"fvfontitalic", &L::fVfontItalic},
    {"fvvishint", &L::fVvishint},
    {"fvtextfont", &L::fVtextfont},
    {"fvtextfontcolor", &L::fVtextfontColor},
    {"fvtextfontsize", &L::fVtextfontSize},
    {"fvtextfontbold", &L::fVtextfontBold},
    {"fvtextfontitalic", &L::fVtextfontItalic},
    {"textomax", &L::ilTextoMax},
    {"textomin", &L::ilTextoMin},
    {"fvbns", &L::fVbNS},
    {"fvtextons", &L::ilTextoNS},
    {"fvbnc", &L::fVbNC},
    {"fvtextonc", &L::ilTextoNC},
};

// Up to "fvfixedpanel"; then the fixed panel, "linpan" and "fvsaveprices".
using S = TPropsSuper;
// "fvfixedpanel" has to be in this table and not in the next one, because LeeSuper looks at its
// value to decide whether to read the panel's keys at all.
const TClave<S> aSuper[] = {
    {"fvbgcolor", &S::fVbgColor},
    {"fvdecimals", &S::fVdecimals},
    {"fvfont", &S::fVfont},
    {"fvtype", &S::fVtype},
    {"fvshelfheight", &S::fVshelfHeight},
    {"fvshelfcolor", &S::fVshelfColor},
    {"fvshelfbgcolor", &S::fVshelfBgColor},
    {"fvorder", &S::fVorder},
    {"fvshownames", &S::fVshowNames},
    {"fvshowprices", &S::fVshowPrices},
    {"fvpricetextsize", &S::fVpriceTextSize},
    {"fvpricecolor", &S::fVpriceColor},
    {"fvpriceoutline", &S::fVpriceOutline},
    {"fvpricetextcolor", &S::fVpriceTextColor},
    {"fvshowoffer", &S::fVshowOffer},
    {"fvofferwidth", &S::fVofferWidth},
    {"fvoffercolor", &S::fVofferColor},
    {"fvofferoutline", &S::fVofferOutline},
    {"fvoffertextcolor", &S::fVofferTextColor},
    {"fvshelfscroll", &S::fVshelfScroll},
    {"fvcartposition", &S::fVcartPosition},
    {"fvcartsize", &S::fVcartSize},
    {"fvcartfixed", &S::fVcartFixed},
    {"fvcartcolor", &S::fVcartColor},
    {"fvcartbgcolor", &S::fVcartBgColor},
    {"fvcartoutline", &S::fVcartOutline},
    {"fvcarttextcolor", &S::fVcartTextColor},
    {"fvcarttextbgcolor", &S::fVcartTextBgColor},
    {"fvcarttextitemcolor", &S::fVcartTextItemColor},
    {"fvbuttonscolor", &S::fVbuttonsColor},
    {"fvbuttonsovercolor", &S::fVbuttonsOverColor},
    {"fvbuttonsoutline", &S::fVbuttonsOutline},
    {"fvbuttonstextcolor", &S::fVbuttonsTextColor},
    {"fvshowtotal", &S::fVshowTotal},
    {"fvshowtextprices", &S::fVshowtextPrices},
    {"fvtextpricesalign", &S::fVtextpricesalign},
    {"fvtextpricespos", &S::fVtextpricespos},
    {"fvshowtextoffer", &S::fVshowtextOffer},
    {"fvtextoffersalign", &S::fVtextoffersalign},
    {"fvtextofferspos", &S::fVtextofferspos},
    {"fvmaxproductsbuy", &S::fVmaxProductsBuy},
    {"fvmaxpricebuy", &S::fVmaxPriceBuy},
    {"txtmaxproductsbuy", &S::iltxtmaxProductsBuy},
    {"txtmaxpricebuy", &S::iltxtmaxPriceBuy},
    {"ileticompra", &S::ilEtiCompra},
    {"ileticarro", &S::ilEtiCarro},
    {"iletidevolver", &S::ilEtiDevolver},
    {"iletianyadir", &S::ilEtiAnyadir},
    {"iletimoneda", &S::ilEtiMoneda},
    {"fvfixedpanel", &S::fVfixedpanel},
};

// Used only when the panel setting is something other than "false". With "false" these keys are
// not written, and on load the members keep their initial values.
const TClave<S> aPanelFijo[] = {
    {"fvfixpantrasparent", &S::fVfixpanTrasparent}, {"fvfixpancolor", &S::fVfixpanColor},
    {"fvfixpanlinecolor", &S::fVfixpanLineColor},   {"fvfixpansombra", &S::fVfixpanSombra},
    {"fvfixtxtfont", &S::fVfixtxtfont},             {"fvfixtxtsize", &S::fVfixtxtSize},
};

// Up to "ima"; then the condition and the two caption lists.
using LS = TLineasSuper;
const TClave<LS> aProducto[] = {
    {"balda", &LS::balda}, {"ordh", &LS::ordh},   {"ordv", &LS::ordv},  {"hor", &LS::hor},     {"ver", &LS::ver},
    {"marca", &LS::marca}, {"pre", &LS::precio}, {"ofe", &LS::oferta}, {"ima", &LS::imagen},
};
// Kept apart from the product table so that the condition's keys are written between the two.
const TClave<LS> aEtiquetasProducto[] = {{"etipre", &LS::ilEtiPrec}, {"etiofer", &LS::ilEtiOfer}};

using A = TPropsSuperA;
// The other kind of shelf, stored under "supera". Several keys match those of aSuper, but the two
// tables fill different types, so a change in one does not reach the other.
const TClave<A> aSuperA[] = {
    {"fvbgcolor", &A::fVbgColor},
    {"fvbgimage", &A::fVbgImage},
    {"fvshelfimage", &A::fVshelfImage},
    {"fvshelves", &A::fVshelves},
    {"fvdecimals", &A::fVdecimals},
    {"fvfont", &A::fVfont},
    {"fvorder", &A::fVorder},
    {"fvproductsize", &A::fVproductSize},
    {"fvcartproductsize", &A::fVcartProductSize},
    {"fvpricecolor", &A::fVpriceColor},
    {"fvpriceoutline", &A::fVpriceOutline},
    {"fvpricetextcolor", &A::fVpriceTextColor},
    {"fvpricetextsize", &A::fVpriceTextSize},
    {"fvshowtooltip", &A::fVshowToolTip},
    {"fvtooltipsize", &A::fVtoolTipSize},
    {"fvtooltipcolor", &A::fVToolTipColor},
    {"fvtooltiplinecolor", &A::fVToolTipLineColor},
    {"fvcartcolor", &A::fVcartColor},
    {"fvsheetcolor", &A::fVsheetColor},
    {"fvsheettitlecolor", &A::fVsheetTitleColor},
    {"fvsheetpricecolor", &A::fVsheetPriceColor},
    {"fvmaxproducts", &A::fVmaxProducts},
};

// The price key here is "preu", while the lines of the other shelf use "pre"; the two line formats
// are not interchangeable.
const TClave<TLineasSuperA> aProductoA[] = {
    {"ord", &TLineasSuperA::ord}, {"texto", &TLineasSuperA::texto}, {"preu", &TLineasSuperA::precio}, {"ima", &TLineasSuperA::img}};

// ---- blocks

json::array BloqueFlash(const TVariableQue& v)
{
    // Keeps the list order and writes each property even if all its values are empty, in which
    // case "valor" is an empty array.
    json::array a;
    for (const auto& p : v.Flash) a.push_back(json::object{{"prop", AJson(p->sPropiedad)}, {"valor", Idiomas(p->ilValores)}});
    return a;
}

// Turns the flat list ilFlash into one object per brand. Brand n is spread over the entries
// "marcasn", "imagenesn", "coloresn" and "textosn"; the first three only store pending values and
// the last writes the object. For brand 0, "marcas0", "imagenes0", "colores0" and "textos0" give
// one object with "ord" 0, and the search moves on to suffix 1.
json::object BloqueRegla(TVariableQue& v, TPropsRegla& r, bool fEsMacro)
{
    json::object o;
    EscribeClaves(o, r, aRegla);
    // Pending values carry over from one brand to the next.
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // The values have to outlive one turn of the loop, because the object is not written until the
    // "textos" entry arrives.
    QString sValor, sCnd, sCodComp, sImagen, sColor;
    bool fCompila = false;
    json::array marcas;
    int n = 0;
    for (const auto& p : r.ilFlash) {
        const QString sN = QString::number(n);
        // Only the current suffix is recognised. While n is 0, an entry such as "marcas1" matches
        // nothing and is passed over.
        if (p->sPropiedad == QLatin1String("marcas") + sN) {
            sValor = p->RetornaProp(nIdioma);
            sCnd = p->sCondicion;
            // Compiled here, where the entry with the condition is at hand; the result is kept
            // until the brand is written. An empty condition or a macro leaves fCompila false and
            // no "codcomp" is stored.
            fCompila = !sCnd.isEmpty() && !fEsMacro && CompilaCondicion(p.get(), Ctx(sCtxRegla, n + 1, v.sNomVar), true);
            sCodComp = fCompila ? p->sCodComp : QString();
        } else if (p->sPropiedad == QLatin1String("imagenes") + sN) {
            sImagen = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("colores") + sN) {
            sColor = p->RetornaProp(nIdioma);
        } else if (p->sPropiedad == QLatin1String("textos") + sN) {
            json::object m;
            m["ord"] = n;
            // Only the file name is stored, without its folder.
            PonTexto(m, "img", NombreSinCarpeta(sImagen));
            PonTexto(m, "col", sColor);
            PonTexto(m, "valor", sValor);
            if (!sCnd.isEmpty()) PonTexto(m, "cnd", sCnd);
            if (fCompila) PonTexto(m, "codcomp", sCodComp);
            m["texto"] = Idiomas(p->ilValores);
            marcas.push_back(std::move(m));
            // The sole place where n advances, so "textos" must be the last entry of each brand.
            // Values placed after it under the old suffix would not be picked up.
            ++n;
        }
    }
    o["marcas"] = std::move(marcas);
    return o;
}

json::object BloquePodium(TVariableQue& v, TPropsPodium& p, bool fEsMacro)
{
    json::object o;
    EscribeClaves(o, p, aPodium);
    json::array marcas;
    for (int i = 0; i < p.ilLineas.Count(); ++i) {
        TLineasPodium* l = p.ilLineas[i];
        json::object m;
        EscribeClaves(m, *l, aLineaPodium);
        // The stored condition is in capitals except inside quotes, while the line itself keeps
        // its text and is compiled from that.
        PonCondicion(m, *l, MayusculasFueraDeComillas(l->sCondicion), Ctx(sCtxPodium, i + 1, v.sNomVar), fEsMacro);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// Ranking elements and slider marks: "id", the condition, "textos".
template <class T>
json::array LineasConTextos(TVariableQue& v, const TListaPropia<T>& l, const char* sCtx, bool fEsMacro)
{
    // Shared by ranking and slider. The list position gives the number shown in messages, while
    // "id" stores the element's own ord, so the two can differ.
    json::array marcas;
    for (int i = 0; i < l.Count(); ++i) {
        T* x = l[i];
        json::object m;
        m["id"] = x->ord;
        PonCondicion(m, *x, x->sCondicion, Ctx(sCtx, i + 1, v.sNomVar), fEsMacro);
        // if constexpr keeps the member access out of the slider's instantiation, so only
        // TLineasRank has to have nFijo. The key is written for the value 1 alone.
        if constexpr (std::is_same_v<T, TLineasRank>)
            if (x->nFijo == 1) m["fijo"] = 1;
        m["textos"] = Idiomas(x->ilTexto);
        marcas.push_back(std::move(m));
    }
    return marcas;
}

// Reads back what LineasConTextos writes and appends to l.
template <class T>
void LeeLineasConTextos(const json::object& o, TListaPropia<T>& l, const char* sCtx, const TVariableQue& v, bool fComprobar)
{
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto x = std::make_unique<T>();
        // The order comes from the position in the array, not from the stored "id". After a load
        // the elements are numbered 0, 1, 2 without gaps, whatever the file held.
        x->ord = k;
        x->sCondicion = Txt(m, "cnd");
        if constexpr (std::is_same_v<T, TLineasRank>) x->nFijo = Ent(m, "fijo");
        LeeIdiomas(m, "textos", [&](int id, const QString& s) { x->GuardaTexto(id, s); });
        // The condition is stored in any case; checking only adds the attempt to compile it. It
        // must come before the move, which empties x.
        if (fComprobar && !x->sCondicion.isEmpty()) CompilaCondicion(x.get(), Ctx(sCtx, k + 1, v.sNomVar), false);
        l.Add(std::move(x));
    });
}

template <class N> void EscalaSlider(const TVariableQue& v, N& Nodo)
{
    // -1 means not set and writes nothing for that side. 0 also writes the caption text, and the
    // scale key needs both a mode other than -1 and a scale value of 1. With mode 0, caption "Max"
    // and scale 1, the upper side gives "mosetisup" 0, "etisup" "Max" and "escalasup" 1. The lower
    // side follows the same rules.
    if (v.nSlidMosEtiSup != -1) Nodo["mosetisup"] = v.nSlidMosEtiSup;
    if (v.nSlidMosEtiSup == 0) PonTexto(Nodo, "etisup", v.sSlidEtiSup);
    if (v.nSlidMosEtiSup != -1 && v.nSlidMosEscalaSup == 1) Nodo["escalasup"] = 1;
    if (v.nSlidMosEtiInf != -1) Nodo["mosetiinf"] = v.nSlidMosEtiInf;
    if (v.nSlidMosEtiInf == 0) PonTexto(Nodo, "etiinf", v.sSlidEtiInf);
    if (v.nSlidMosEtiInf != -1 && v.nSlidMosEscalaInf == 1) Nodo["escalainf"] = 1;
    if (!v.sSlidValIni.isEmpty()) PonTexto(Nodo, "slidvalini", v.sSlidValIni);
    if (v.nSlidMostrarVal) Nodo["slidmosval"] = 1;
}
// Image step of a panel line: a file missing from the study folder is
// copied there from the previous study folder; the line keeps the bare name.
// A name that leaves the study folder copies nothing.
void CopiaImagenPanel(TLineasPanSuper& l)
{
    // A name containing "@" is left as it is and no file is looked for.
    if (l.img.isEmpty() || l.img.contains(QLatin1Char('@'))) return;
    // Only names inside the study folder are taken: nothing from outside it.
    if (!EsNombreMediaDelEstudio(l.img, gEdicion.sDirEstudio)) return;
    const QString sNombre = NombreSinCarpeta(l.img);
    // Without a study folder there is nowhere to copy to, so the line keeps the name it had.
    if (!EsNombreArchivoSimple(sNombre) || gEdicion.sDirEstudio.isEmpty()) return;
    // The copy is made only when the study folder lacks the file, so an image already there is not
    // overwritten.
    if (!QFileInfo::exists(QDir(gEdicion.sDirEstudio).filePath(sNombre))) CopiaDeCarpetaAnterior(sNombre);
    l.img = sNombre;
}

json::object BloqueSuper(TVariableQue& v, TPropsSuper& s, bool fEsMacro)
{
    json::object o;
    EscribeClaves(o, s, aSuper);
    // Any text other than exactly "false" counts as a panel, the empty one included. LeeSuper
    // makes the same test, and both must change together or the panel's keys would be written and
    // not read.
    if (s.fVfixedpanel != QLatin1String("false")) {
        EscribeClaves(o, s, aPanelFijo);
        json::array linpan;
        for (const auto& l : s.ilLinPanSuper) {
            json::object m;
            m["ord"] = l->ord;
            PonTexto(m, "img", l->img);
            CopiaImagenPanel(*l);
            // "txt" is left out when the line has no list of texts; a list holding only empty
            // texts still writes an empty array.
            if (!l->iltexto.IsEmpty()) m["txt"] = Idiomas(l->iltexto);
            linpan.push_back(std::move(m));
        }
        o["linpan"] = std::move(linpan);
        PonTexto(o, "fvsaveprices", s.fVSavePrices);
    }
    json::array marcas;
    for (int i = 0; i < s.ilLineas.Count(); ++i) {
        TLineasSuper* l = s.ilLineas[i];
        json::object m;
        // The three steps follow the order of a product's keys: plain values, condition, then the
        // two caption lists.
        EscribeClaves(m, *l, aProducto);
        PonCondicion(m, *l, MayusculasFueraDeComillas(l->sCondicion), Ctx(sCtxSuper, i + 1, v.sNomVar), fEsMacro);
        EscribeClaves(m, *l, aEtiquetasProducto);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    // "refer" is written only when there are references, while "marcas" is written even when
    // empty.
    if (!s.ilReferencias.IsEmpty()) {
        json::array refer;
        for (int i = 0; i < s.ilReferencias.Count(); ++i) {
            TReferSuper* r = s.ilReferencias[i];
            json::object m;
            PonCondicion(m, *r, r->sCondicion, Ctx(sCtxRefer, i + 1, v.sNomVar), fEsMacro);
            PonTexto(m, "refer", r->sReferencia);
            QString sCodigo;
            // The expression is compiled without a reference, and a result without code writes no
            // "ref_codcomp". This step also runs for macros, unlike the condition above it.
            CompilaExpReferencia(r->sReferencia, nullptr, sCodigo);
            if (!sCodigo.isEmpty()) PonTexto(m, "ref_codcomp", sCodigo);
            // The list exists only while codes are being collected; the null test makes this step
            // optional.
            if (gListas.slCodVars) AnalizaRefCodigos(r->sReferencia, *gListas.slCodVars);
            refer.push_back(std::move(m));
        }
        o["refer"] = std::move(refer);
    }
    return o;
}

json::object BloqueSuperA(TPropsSuperA& s)
{
    json::object o;
    // Takes no fEsMacro because these lines carry no condition, so there is nothing to compile.
    EscribeClaves(o, s, aSuperA);
    json::array marcas;
    for (const auto& l : s.ilLineas) {
        json::object m;
        EscribeClaves(m, *l, aProductoA);
        if (!l->img.isEmpty() && !gEdicion.sDirEstudio.isEmpty() &&
            !QFileInfo::exists(QDir(gEdicion.sDirEstudio).filePath(NombreSinCarpeta(l->img))))
            l->img = NombreSinCarpeta(l->img);
        marcas.push_back(std::move(m));
    }
    o["marcas"] = std::move(marcas);
    return o;
}

// ---- reading

void LeeRegla(TVariableQue& v, const json::object& o)
{
    // Does the reverse of BloqueRegla: each object of "marcas" becomes four entries of ilFlash
    // with the same number at the end. The second object gives "marcas1", "imagenes1", "colores1"
    // and "textos1".
    auto r = std::make_unique<TPropsRegla>();
    r->sNomVar = v.sNomVar;
    LeeClaves(o, *r, aRegla, v);
    // Value, image and colour are stored without a language number, so they are placed under the
    // default language. Only the texts carry their own language.
    const int nDef = IdiomaDefecto();
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        // The suffix is the position in the array, not the stored "ord", so the numbers run from 0
        // without gaps. BloqueRegla depends on that, since it looks for suffixes one after
        // another.
        const QString sK = QString::number(k);
        auto prop = [&](const char* sNom) {
            auto p = std::make_unique<TPropsFlash>();
            p->sPropiedad = QLatin1String(sNom) + sK;
            return p;
        };
        auto marca = prop("marcas");
        marca->GuardaProp(nDef, Txt(m, "valor"));
        marca->sCondicion = Txt(m, "cnd");
        if (!marca->sCondicion.isEmpty()) CompilaCondicion(marca.get(), Ctx(sCtxRegla, k + 1, v.sNomVar), false);
        auto imagen = prop("imagenes");
        imagen->GuardaProp(nDef, Txt(m, "img"));
        auto color = prop("colores");
        color->GuardaProp(nDef, Txt(m, "col"));
        auto textos = prop("textos");
        LeeIdiomas(m, "texto", [&](int id, const QString& s) { textos->GuardaProp(id, s); });
        // The order of these four calls matters: BloqueRegla closes a brand when it meets
        // "textos", so that entry has to be added last.
        r->ilFlash.Add(std::move(marca));
        r->ilFlash.Add(std::move(imagen));
        r->ilFlash.Add(std::move(color));
        r->ilFlash.Add(std::move(textos));
    });
    // Handed to the field once complete; an earlier ruler, if there was one, is destroyed here.
    v.nRegla = std::move(r);
}

void LeePodium(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto p = std::make_unique<TPropsPodium>();
    p->sNomVar = v.sNomVar;
    LeeClaves(o, *p, aPodium, v);
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasPodium>();
        LeeClaves(m, *l, aLineaPodium, v);
        AceptaNombreMedia(l->img);
        // Read by hand after the table because aLineaPodium has no condition. It is compiled only
        // on a load with checking, when it is not empty.
        l->sCondicion = Txt(m, "cnd");
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxPodium, k + 1, v.sNomVar), false);
        p->ilLineas.Add(std::move(l));
    });
    v.nPodium = std::move(p);
}

void LeeSuper(TVariableQue& v, const json::object& o, bool fComprobar)
{
    auto s = std::make_unique<TPropsSuper>();
    s->sNomVar = v.sNomVar;
    LeeClaves(o, *s, aSuper, v);
    // Uses the value read just above, so aSuper has to be read first. When the panel is off, a
    // "linpan" left in the file is ignored.
    if (s->fVfixedpanel != QLatin1String("false")) {
        LeeClaves(o, *s, aPanelFijo, v);
        PorLinea(o, "linpan", [&](const json::object& m, int k) {
            auto l = std::make_unique<TLineasPanSuper>();
            // The line's order is its position in the array; the stored "ord" is not used.
            l->ord = k;
            l->img = Txt(m, "img");
            AceptaNombreMedia(l->img);
            LeeIdiomas(m, "txt", [&](int id, const QString& x) { l->GuardaTexto(id, x); });
            s->ilLinPanSuper.Add(std::move(l));
        });
        s->fVSavePrices = Txt(o, "fvsaveprices");
    }
    PorLinea(o, "marcas", [&](const json::object& m, int k) {
        auto l = std::make_unique<TLineasSuper>();
        LeeClaves(m, *l, aProducto, v);
        AceptaNombreMedia(l->imagen);
        // A product without "cnd" keeps its initial condition, and the test below then decides
        // whether there is anything to compile.
        if (JTiene(m, "cnd")) l->sCondicion = Txt(m, "cnd");
        LeeClaves(m, *l, aEtiquetasProducto, v);
        if (fComprobar && !l->sCondicion.isEmpty()) CompilaCondicion(l.get(), Ctx(sCtxSuper, k + 1, v.sNomVar), false);
        s->ilLineas.Add(std::move(l));
    });
    PorLinea(o, "refer", [&](const json::object& m, int k) {
        auto r = std::make_unique<TReferSuper>();
        r->sCondicion = Txt(m, "cnd");
        r->sReferencia = Txt(m, "refer");
        if (fComprobar) {
            if (!r->sCondicion.isEmpty()) CompilaCondicion(r.get(), Ctx(sCtxRefer, k + 1, v.sNomVar), false);
            // ValidaExpresion reports its problems in sl, and each one becomes a separate entry of
            // the study's error list. The reference is added even when problems were found.
            QStringList sl;
            ValidaExpresion(r->sReferencia, &v, QString(), sl);
            for (const QString& e : sl) AnyadeError(Ctx(sCtxValidaRefer, k + 1, v.sNomVar) + QStringLiteral(": ") + e);
        }
        s->ilReferencias.Add(std::move(r));
    });
    // nSuper holds either kind of shelf through one pointer, so this replaces whatever was there.
    // The writer finds out which kind it is with a dynamic_cast.
    v.nSuper = std::move(s);
}

void LeeSuperA(TVariableQue& v, const json::object& o)
{
    auto s = std::make_unique<TPropsSuperA>();
    s->sNomVar = v.sNomVar;
    LeeClaves(o, *s, aSuperA, v);
    PorLinea(o, "marcas", [&](const json::object& m, int) {
        auto l = std::make_unique<TLineasSuperA>();
        LeeClaves(m, *l, aProductoA, v);
        AceptaNombreMedia(l->img);
        s->ilLineas.Add(std::move(l));
    });
    // Fills the same pointer as LeeSuper; if a node has both blocks, the one loaded later remains.
    v.nSuper = std::move(s);
}

// A new properties object named after the field, filled from its table.
template <class T, size_t N>
std::unique_ptr<T> LeeProps(const TVariableQue& v, const json::object& o, const TClave<T> (&t)[N])
{
    // The owner's name must be set, because Propio gives a properties object to the writer only
    // when that name matches the field's. Lines such as "marcas" are not read here; the caller
    // adds them to the returned object.
    auto p = std::make_unique<T>();
    p->sNomVar = v.sNomVar;
    LeeClaves(o, *p, t, v);
    return p;
}

template <typename T>
T* Propio(const TVariableQue& v, const std::unique_ptr<T>& p)
{
    // Gives null when there is no object or when it bears another field's name, and the writer
    // then leaves the block out. Renaming a field therefore means renaming its properties too, or
    // they would not be saved. The pointer returned does not own the object.
    return p && p->sNomVar == v.sNomVar ? p.get() : nullptr;
}

}   // namespace

template <class N> void GuardarBloquesWidget(TVariableQue& v, N& Nodo, bool fEsMacro)
{
    // Metodo alone decides which block is saved: properties that belong to another method stay in
    // memory but are not written. Only the carousel link below the switch is saved for every
    // method.
    switch (v.Metodo) {
    case 4:
        if (!v.Flash.IsEmpty()) Nodo["flash"] = BloqueFlash(v);
        break;
    case 5:
        if (TPropsRegla* r = Propio(v, v.nRegla)) {
            Nodo["regla"] = BloqueRegla(v, *r, fEsMacro);
            // Built anew from the properties at each save, so it follows any change made to them.
            // It is written under "flashcont" beside the block it comes from.
            Nodo["flashcont"] = FlashCont("regla.swf", FlashVarsRegla(v, *r));
        }
        break;
    case 6:
        // The cast gives null both for an empty nSuper and for the other kind of shelf, so one
        // test covers both cases. Method 9 does the same with the other type.
        if (auto* s = dynamic_cast<TPropsSuper*>(v.nSuper.get()); s && s->sNomVar == v.sNomVar)
            Nodo["super"] = BloqueSuper(v, *s, fEsMacro);
        break;
    case 7:
        if (TPropsPodium* p = Propio(v, v.nPodium)) {
            Nodo["podium"] = BloquePodium(v, *p, fEsMacro);
            Nodo["flashcont"] = FlashCont("podium.swf", FlashVarsPodium(v, *p));
        }
        break;
    case 8:
        if (TPropsReglaCaras* r = Propio(v, v.nReglaCaras)) {
            json::object o;
            EscribeClaves(o, *r, aReglaCaras);
            Nodo["reglacaras"] = std::move(o);
            Nodo["flashcont"] = FlashCont("regla_faces.swf", FlashVarsReglaCaras(v, *r));
        }
        break;
    case 9:
        if (auto* s = dynamic_cast<TPropsSuperA*>(v.nSuper.get()); s && s->sNomVar == v.sNomVar)
            Nodo["supera"] = BloqueSuperA(*s);
        break;
    case 10:
        if (TPropsRank* r = Propio(v, v.nRank)) {
            json::object o;
            EscribeClaves(o, *r, aRank);
            o["marcas"] = LineasConTextos(v, r->ilLineas, sCtxRank, fEsMacro);
            Nodo["rank"] = std::move(o);
            Nodo["flashcont"] = FlashCont("rank.swf", FlashVarsRank(v, *r));
        }
        break;
    // Here the container is the stored content itself and not something derived: file name and
    // variables are written as the field holds them.
    case 14:
        if (v.nFlash)
            Nodo["flashcont"] = json::object{{"snomswf", AJson(v.nFlash->sNomSwf)}, {"flashvars", AJson(v.nFlash->sFlashVars)}};
        break;
    case 15:
        if (TPropsSlider* s = Propio(v, v.nSlider)) {
            // The constant type goes in when the object is created, before the table's keys and
            // the marks.
            json::object o{{"fvtipo", "basico"}};
            EscribeClaves(o, *s, aSlider);
            o["marcas"] = LineasConTextos(v, s->ilLineas, sCtxSlider, fEsMacro);
            Nodo["slider"] = std::move(o);
            Nodo["flashcont"] = FlashCont("slider.swf", FlashVarsSlider(v, *s));
        }
        break;
    case 16:
        // The scale has no object of its own; its keys go straight into the field's node, so their
        // names must not clash with the field's other keys.
        EscalaSlider(v, Nodo);
        break;
    case 17:
        if (v.nHTML5) Nodo["html5"] = json::object{{"tipo", AJson(v.nHTML5->sTipo)}, {"params", AJson(v.nHTML5->sParams)}};
        break;
    default:
        break;
    }
    if (!v.nCarrusel.isEmpty()) PonTexto(Nodo, "carrusel", v.nCarrusel);
}

// Only the writer is a template and needs these lines; the widget loaders take json::object and
// are ordinary functions.
template void GuardarBloquesWidget(TVariableQue&, json::object&, bool);
template void GuardarBloquesWidget(TVariableQue&, TObjetoTexto&, bool);

// Reads the keys written by EscalaSlider. CargarBloquesWidget does not call it, so a caller that
// needs both has to call both.
void CargarEscalaSlider(TVariableQue& v, const json::object& Nodo)
{
    // A missing key leaves the member alone, which matches the writer: it omits the mode when it
    // is -1.
    if (JTiene(Nodo, "mosetisup")) v.nSlidMosEtiSup = Ent(Nodo, "mosetisup");
    if (JTiene(Nodo, "etisup")) v.sSlidEtiSup = Txt(Nodo, "etisup");
    // The key's presence sets the scale and its value is not read. The lower scale and
    // "slidmosval" work in the same way.
    if (JTiene(Nodo, "escalasup")) v.nSlidMosEscalaSup = 1;
    if (JTiene(Nodo, "mosetiinf")) v.nSlidMosEtiInf = Ent(Nodo, "mosetiinf");
    if (JTiene(Nodo, "etiinf")) v.sSlidEtiInf = Txt(Nodo, "etiinf");
    if (JTiene(Nodo, "escalainf")) v.nSlidMosEscalaInf = 1;
    if (JTiene(Nodo, "slidvalini")) v.sSlidValIni = Txt(Nodo, "slidvalini");
    if (JTiene(Nodo, "slidmosval")) v.nSlidMostrarVal = true;
}

// Reads each block found in the node without looking at v.Metodo, so a block that does not belong
// to the current method is loaded too. Saving is stricter and writes only the block of that
// method.
void CargarBloquesWidget(TVariableQue& v, const json::object& Nodo, bool fComprobar)
{
    PorLinea(Nodo, "flash", [&](const json::object& m, int) {
        auto p = std::make_unique<TPropsFlash>();
        p->sPropiedad = Txt(m, "prop");
        LeeIdiomas(m, "valor", [&](int id, const QString& x) { p->GuardaProp(id, x); });
        // Properties are appended, so the field should arrive with an empty list.
        v.Flash.Add(std::move(p));
    });
    if (const json::object* o = JObjeto(Nodo, "regla")) LeeRegla(v, *o);
    // Should a node hold both "super" and "supera", the second takes the place of the first,
    // because both end in nSuper.
    if (const json::object* o = JObjeto(Nodo, "super")) LeeSuper(v, *o, fComprobar);
    if (const json::object* o = JObjeto(Nodo, "podium")) LeePodium(v, *o, fComprobar);
    if (const json::object* o = JObjeto(Nodo, "reglacaras")) v.nReglaCaras = LeeProps(v, *o, aReglaCaras);
    if (const json::object* o = JObjeto(Nodo, "supera")) LeeSuperA(v, *o);
    if (const json::object* o = JObjeto(Nodo, "rank")) {
        v.nRank = LeeProps(v, *o, aRank);
        // Has to follow the assignment, since the lines go into the list of the object just
        // created.
        LeeLineasConTextos(*o, v.nRank->ilLineas, sCtxRank, v, fComprobar);
    }
    // Loaded for any method that has the key, including those that build it from their own
    // properties. Only method 14 writes it back from nFlash; the others build it again.
    if (const json::object* o = JObjeto(Nodo, "flashcont")) {
        auto f = std::make_unique<TPropsFlashCont>();
        f->sNomVar = v.sNomVar;
        f->sNomSwf = Txt(*o, "snomswf");
        f->sFlashVars = Txt(*o, "flashvars");
        v.nFlash = std::move(f);
    }
    if (const json::object* o = JObjeto(Nodo, "slider")) {
        v.nSlider = LeeProps(v, *o, aSlider);
        // The table has no entry for the type, so it is set here to the constant that the writer
        // stores.
        v.nSlider->fVtipo = QStringLiteral("basico");
        LeeLineasConTextos(*o, v.nSlider->ilLineas, sCtxSlider, v, fComprobar);
    }
    if (const json::object* o = JObjeto(Nodo, "html5")) {
        auto h = std::make_unique<TPropsHTML5>();
        h->sNomVar = v.sNomVar;
        h->sTipo = Txt(*o, "tipo");
        h->sParams = Txt(*o, "params");
        v.nHTML5 = std::move(h);
    }
    // Read for every method, just as it is written, and left alone when the key is missing.
    if (JTiene(Nodo, "carrusel")) v.nCarrusel = Txt(Nodo, "carrusel");
}
