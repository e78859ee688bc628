/*
 * Converts between a field's Metodo, SubMetodo and fBotones and the texts of the grid by scanning
 * constant tables from the top. aIda leads from field to texts, aVuelta leads back, aPermitidos
 * gives the choice for a type and aExtra the positions in that choice with an extra text. The
 * tables hang together: aExtra counts positions in the lists CargarMetodos builds, and a text is
 * written back to Metodo and SubMetodo only if aVuelta holds it for the type.
 */
#include "dialogs/bulk/MetodosVariable.h"

#include "common/Traduccion.h"
#include "dialogs/bulk/HerramientasComunes.h"
#include "model/TVariableQue.h"

#include <initializer_list>

namespace {

// Bit sets over the types and over the SubMetodo values.
constexpr unsigned T(std::initializer_list<int> l)
{
    unsigned m = 0;
    // Each number sets its own bit: T({1, 3, 4}) gives 2 + 8 + 16 = 26. The numbers must be 0 to
    // 31 for the shift to be defined.
    for (int i : l) m |= 1u << i;
    return m;
}
// The range is tested before the shift, so -1 or a number from 32 up belongs to no set, not even
// to sTodos.
constexpr bool En(unsigned m, int i) { return i >= 0 && i < 32 && (m >> i) & 1u; }

constexpr unsigned tRadio = T({1, 3, 4}), tMul = T({2}), tAlf = T({5}), tFecha = T({6, 7});
constexpr unsigned sTodos = ~0u;

enum class TRequiere { Nada, CodigosOArbol, Codigos };
enum class TBotones { Cualquiera, No, Si };

// Forward. A row matches when its type, Metodo, SubMetodo, fBotones and
// requirement hold; the first match gives the text and, when sSi is not
// empty, the flag "Sí" for the SubMetodo values in sSi and "No" otherwise.
struct TFilaIda {
    unsigned tipos;
    int nMetodo;   // -1: any
    unsigned subs;
    TBotones botones;
    TRequiere req;
    const char* sTexto;
    unsigned sSi;   // 0: no flag line
    bool fFlag;
};
// With Metodo 1, an even SubMetodo is the vertical layout and an odd one the horizontal, and 2 and
// 3 add the extra text. For type 1 with codes, SubMetodo 3 and fBotones set, the row with T({1,
// 3}) and TBotones::Si gives kMetBotonesH, and 3 being in T({2, 3}) gives "Sí".
constexpr TFilaIda aIda[] = {
    // Types 1, 3, 4
    {tRadio, 0, T({0, 1}), TBotones::Cualquiera, TRequiere::Nada, kMetTexto, T({1}), true},
    {tRadio, 1, T({0, 2}), TBotones::No, TRequiere::CodigosOArbol, kMetRadioV, T({2, 3}), true},
    {tRadio, 1, T({1, 3}), TBotones::No, TRequiere::CodigosOArbol, kMetRadioH, T({2, 3}), true},
    {tRadio, 1, T({0, 2}), TBotones::Si, TRequiere::CodigosOArbol, kMetBotonesV, T({2, 3}), true},
    {tRadio, 1, T({1, 3}), TBotones::Si, TRequiere::CodigosOArbol, kMetBotonesH, T({2, 3}), true},
    {tRadio, 2, sTodos, TBotones::Cualquiera, TRequiere::CodigosOArbol, kMetDesplegable, 0, false},
    {tRadio, 3, sTodos, TBotones::Cualquiera, TRequiere::CodigosOArbol, kMetLista, 0, false},
    {tRadio, 16, sTodos, TBotones::Cualquiera, TRequiere::Nada, kMetSlider, T({2}), true},
    // Type 2
    {tMul, 0, T({0, 1}), TBotones::Cualquiera, TRequiere::Nada, kMetTexto, T({1}), true},
    {tMul, 1, T({0, 2}), TBotones::No, TRequiere::Codigos, kMetCheckV, T({2, 3}), true},
    {tMul, 1, T({1, 3}), TBotones::No, TRequiere::Codigos, kMetCheckH, T({2, 3}), true},
    {tMul, 1, T({0, 2}), TBotones::Si, TRequiere::Codigos, kMetBotonesV, T({2, 3}), true},
    {tMul, 1, T({1, 3}), TBotones::Si, TRequiere::Codigos, kMetBotonesH, T({2, 3}), true},
    {tMul, 2, sTodos, TBotones::Cualquiera, TRequiere::Codigos, kMetLista, 0, false},
    // Type 5
    {tAlf, 0, T({0, 1}), TBotones::Cualquiera, TRequiere::Nada, kMetTexto, T({1, 3}), true},
    {tAlf, 0, T({2, 3}), TBotones::Cualquiera, TRequiere::Nada, kMetMultilinea, T({1, 3}), true},
    {tAlf, 1, T({0, 2}), TBotones::No, TRequiere::CodigosOArbol, kMetRadioV, T({2, 3}), true},
    {tAlf, 1, T({1, 3}), TBotones::No, TRequiere::CodigosOArbol, kMetRadioH, T({2, 3}), true},
    {tAlf, 1, T({0, 2}), TBotones::Si, TRequiere::CodigosOArbol, kMetBotonesV, T({2, 3}), true},
    {tAlf, 1, T({1, 3}), TBotones::Si, TRequiere::CodigosOArbol, kMetBotonesH, T({2, 3}), true},
    {tAlf, 2, sTodos, TBotones::Cualquiera, TRequiere::CodigosOArbol, kMetDesplegable, 0, false},
    {tAlf, 3, sTodos, TBotones::Cualquiera, TRequiere::CodigosOArbol, kMetLista, 0, false},
    // Types 6, 7: no method, only the flag
    {tFecha, -1, sTodos, TBotones::Cualquiera, TRequiere::Nada, "", T({1}), true},
};

// Allowed: always, then with codes (or a tree where fArbol), then always.
struct TFilaPermitidos {
    unsigned tipos;
    // Each array has one place more than its longest list, and the places left over are nullptr. A
    // longer list needs a larger array, or the scan in CargarMetodos finds no end.
    const char* siempre[3];   // each list ends at the first nullptr
    TRequiere req;
    const char* conCodigos[8];
    const char* despues[2];
};
constexpr TFilaPermitidos aPermitidos[] = {
    {T({1}), {kMetTexto}, TRequiere::CodigosOArbol,
     {kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH, kMetDesplegable, kMetLista, kMetSlider}, {}},
    {T({2}), {kMetTexto}, TRequiere::Codigos, {kMetCheckV, kMetCheckH, kMetBotonesV, kMetBotonesH, kMetLista}, {}},
    {T({3, 4}), {kMetTexto}, TRequiere::Codigos,
     {kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH, kMetDesplegable, kMetLista}, {kMetSlider}},
    {T({5}), {kMetTexto, kMetMultilinea}, TRequiere::CodigosOArbol,
     {kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH, kMetDesplegable, kMetLista}, {}},
};

// Reverse: Metodo, SubMetodo with "Sí" / otherwise, fBotones.
struct TFilaVuelta {
    unsigned tipos;
    const char* sTexto;   // nullptr: any text
    int nMetodo;
    int nSubSi, nSubNo;
    bool fBotones;
};
// A horizontal radio text with "Sí" gives Metodo 1 and SubMetodo 3, and without it SubMetodo 1.
// The tFecha row takes any method text and writes Metodo 0, with the flag alone choosing SubMetodo
// 1 or 0.
constexpr TFilaVuelta aVuelta[] = {
    {tRadio, kMetTexto, 0, 1, 0, false},       {tRadio, kMetRadioV, 1, 2, 0, false},
    {tRadio, kMetBotonesV, 1, 2, 0, true},     {tRadio, kMetRadioH, 1, 3, 1, false},
    {tRadio, kMetBotonesH, 1, 3, 1, true},     {tRadio, kMetDesplegable, 2, 0, 0, false},
    {tRadio, kMetLista, 3, 0, 0, false},       {tRadio, kMetSlider, 16, 2, 0, false},
    {tMul, kMetTexto, 0, 1, 0, false},         {tMul, kMetCheckV, 1, 2, 0, false},
    {tMul, kMetBotonesV, 1, 2, 0, true},       {tMul, kMetCheckH, 1, 3, 1, false},
    {tMul, kMetBotonesH, 1, 3, 1, true},       {tMul, kMetLista, 2, 0, 0, false},
    {tAlf, kMetTexto, 0, 1, 0, false},         {tAlf, kMetMultilinea, 0, 3, 2, false},
    {tAlf, kMetRadioV, 1, 2, 0, false},        {tAlf, kMetBotonesV, 1, 2, 0, true},
    {tAlf, kMetRadioH, 1, 3, 1, false},        {tAlf, kMetBotonesH, 1, 3, 1, true},
    {tAlf, kMetDesplegable, 2, 0, 0, false},   {tAlf, kMetLista, 3, 0, 0, false},
    {tFecha, nullptr, 0, 1, 0, false},
};

// Positions of CargarMetodos' list that show an extra text, by type.
struct TFilaExtra {
    unsigned tipos;
    unsigned posiciones;   // sTodos: always, even without a method
};
// For types 1, 3 and 4, position 0 is the text box, 1 to 4 the radio and plain buttons and 7 the
// slider; the drop-down (5) and the list (6) show no extra text. Types 3 and 4 without codes have
// the slider at position 1, which is in the set too. Reordering aPermitidos means changing these
// numbers.
constexpr TFilaExtra aExtra[] = {
    {T({1, 3, 4}), T({0, 1, 2, 3, 4, 7})},
    {T({2}), T({0, 1, 2, 3, 4})},
    {T({5}), T({0, 1, 2, 3, 4, 5})},
    {tFecha, sTodos},
};

bool Cumple(TRequiere r, const TMetodoVar& m)
{
    switch (r) {
    case TRequiere::Nada: return true;
    case TRequiere::CodigosOArbol: return m.fCodigos || m.fArbol;
    case TRequiere::Codigos: return m.fCodigos;
    }
    return false;
}

// Types 1 to 4 holding a text box of several lines, which they read as one.
bool MultilineaSinTipo(const TMetodoVar& m)
{
    return En(T({1, 2, 3, 4}), m.nTipo) && m.Metodo == 0 && (m.SubMetodo == 2 || m.SubMetodo == 3);
}

}   // namespace

TMetodoVar DatosMetodo(const TVariableQue& v)
{
    TMetodoVar m;
    m.nTipo = int(v.Tipo);
    m.Metodo = v.Metodo;
    m.SubMetodo = v.SubMetodo;
    m.fBotones = v.fBotones;
    // A null code list and an empty one both count as having no codes.
    m.fCodigos = v.Codigos && v.Codigos->Count() > 0;
    m.fArbol = !v.sArbol.isEmpty();
    return m;
}

QStringList TraducirMetodos(const TMetodoVar& mv)
{
    TMetodoVar m = mv;
    const QStringList slDefecto{Tr(kMetTexto), TextoNo()};
    const bool fConMetodo = En(T({1, 2, 3, 4, 5}), m.nTipo);
    // This comes before the scan because the rows with sTodos would accept a SubMetodo of 4 to 31.
    // Types 6 and 7 skip the test and go on to the tFecha row.
    if (fConMetodo && (m.SubMetodo < 0 || m.SubMetodo > 3)) return slDefecto;
    // A text box of several lines exists for type 5 only: the others read one line.
    if (MultilineaSinTipo(m)) m.SubMetodo = 0;
    for (const TFilaIda& f : aIda) {
        if (!En(f.tipos, m.nTipo) || (f.nMetodo >= 0 && f.nMetodo != m.Metodo) || !En(f.subs, m.SubMetodo)) continue;
        if ((f.botones == TBotones::No && m.fBotones) || (f.botones == TBotones::Si && !m.fBotones)) continue;
        // A field whose requirement fails just finds no row: type 1 with Metodo 1 and neither
        // codes nor tree ends as the text box with "No".
        if (!Cumple(f.req, m)) continue;
        // The first line is added even for a row without a method text, so the flag, when there is
        // one, is at index 1.
        QStringList sl{*f.sTexto ? Tr(f.sTexto) : QString()};
        if (f.fFlag) sl << SiNo(En(f.sSi, m.SubMetodo));
        return sl;
    }
    return slDefecto;
}

QStringList TraducirMetodos(TVariableQue& v)
{
    const TMetodoVar m = DatosMetodo(v);
    // SubMetodo 2 and 3 both become 0, so a 3 also loses its extra text and the flag reads "No".
    // The other overload makes the same change on its own copy, so m can be taken beforehand.
    if (MultilineaSinTipo(m)) v.SubMetodo = 0;
    return TraducirMetodos(m);
}

QStringList CargarMetodos(const TMetodoVar& m, int nTipo)
{
    QStringList sl;
    for (const TFilaPermitidos& f : aPermitidos) {
        if (!En(f.tipos, nTipo)) continue;
        auto anadir = [&sl](const char* const* l) {
            for (; *l; ++l) sl << Tr(*l);
        };
        // The order of these three steps fixes the positions that aExtra and MuestraTextoExtra
        // work with.
        anadir(f.siempre);
        if (Cumple(f.req, m)) anadir(f.conCodigos);
        anadir(f.despues);
        break;
    }
    return sl;
}

QStringList CargarMetodos(const TVariableQue* v, int nTipo)
{
    // Without a field, type 1 is offered the text box alone, while types 3 and 4 get the text box
    // and the slider.
    return CargarMetodos(v ? DatosMetodo(*v) : TMetodoVar{}, nTipo);
}

TMetodoEscrito MetodoDeTextos(int nTipo, const QString& sMetodo, const QString& sExtra)
{
    // Only the exact interface text counts as yes; an empty cell or any other word reads as no.
    const bool fSi = sExtra == TextoSi();
    for (const TFilaVuelta& f : aVuelta)
        if (En(f.tipos, nTipo) && (!f.sTexto || sMetodo == Tr(f.sTexto)))
            return {true, f.nMetodo, fSi ? f.nSubSi : f.nSubNo, f.fBotones};
    return {};
}

void EscribirMetodo(TVariableQue& v, int nTipo, const QString& sMetodo, const QString& sExtra)
{
    const TMetodoEscrito e = MetodoDeTextos(nTipo, sMetodo, sExtra);
    // Written before the early return, so a text that the type does not know still clears fBotones
    // while Metodo and SubMetodo stay.
    v.fBotones = e.fBotones;
    if (!e.fCambia) return;
    v.Metodo = e.Metodo;
    v.SubMetodo = e.SubMetodo;
}

bool MuestraTextoExtra(int nTipo, int nPos)
{
    // sTodos is compared as a whole because En refuses -1, and types 6 and 7 show the extra text
    // with no method chosen.
    for (const TFilaExtra& f : aExtra)
        if (En(f.tipos, nTipo)) return f.posiciones == sTodos || En(f.posiciones, nPos);
    return false;
}

QString ComprobarTextoExtra(int nTipo, int nPos, const QString& sCelda)
{
    if (!MuestraTextoExtra(nTipo, nPos)) return QString();
    return sCelda.isEmpty() ? TextoNo() : sCelda;
}

QString ComprobarTextoExtra2(int nTipo, const QStringList& metodos, const QString& sMetodo, const QString& sCelda)
{
    // metodos must be the list CargarMetodos gave for this nTipo, since the index found is read as
    // a position in it. A text that is not in the list gives -1, just as an empty one does.
    return ComprobarTextoExtra(nTipo, sMetodo.isEmpty() ? -1 : int(metodos.indexOf(sMetodo)), sCelda);
}

bool EsMetodoConBotones(const QString& sMetodo)
{
    for (const char* s : {kMetRadioV, kMetRadioH, kMetBotonesV, kMetBotonesH, kMetCheckV, kMetCheckH})
        if (sMetodo == Tr(s)) return true;
    return false;
}
