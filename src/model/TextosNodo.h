#pragma once
// Pieces shared by the item-table, selector and study-level nodes: arrays of
// per-language texts {"id", "trad"}, the context texts of compile errors and
// the button-target test.
#include "common/JsonUtil.h"
#include "common/Traduccion.h"
#include "model/TTXT.h"

// The holders as {"id", "trad"} elements, in list order; with
// fSoloConTexto the entries with an empty text are left out.
template <typename H>
json::array JsonTextos(const TListaTxt<H>& l, bool fSoloConTexto = false)
{
    json::array a;
    for (const auto& h : l) {
        if (fSoloConTexto && h->Texto().isEmpty()) continue;
        a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
    }
    return a;
}

// Each object element {"id", "trad"} of the array under k through the
// setter; true when the key holds an array.
template <class N, typename F>
bool LeeTextos(const N& o, std::string_view k, F guarda)
{
    const auto* a = JArray(o, k);
    if (!a) return false;
    for (const auto& v : *a)
        if (v.is_object()) guarda(int(JLeeEntero(v.get_object(), "id")), JLeeTexto(v.get_object(), "trad"));
    return true;
}

// The translated template with its first "%s" replaced by a and the second by b.
inline QString ContextoNodo(const char* sPlantilla, const QString& a, const QString& b = QString())
{
    QString s = Tr(sPlantilla);
    const qsizetype p = s.indexOf(QLatin1String("%s"));
    if (p >= 0) s.replace(p, 2, a);
    const qsizetype q = s.indexOf(QLatin1String("%s"), p >= 0 ? p + a.size() : 0);
    if (q >= 0) s.replace(q, 2, b);
    return s;
}

inline bool TieneDestinosBotones(const QString& s)
{
    return s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|"));
}

// Each object of the array under k as a new reference appended to l:
// "cnd", "xpr" and every "refer" element through GuardaRefer.
template <class N>
void LeeReferencias(const N& o, std::string_view k, TListaPropia<TTXTRefer>& l)
{
    const auto* a = JArray(o, k);
    if (!a) return;
    for (const auto& v : *a) {
        if (!v.is_object()) continue;
        const N& r = v.get_object();
        auto ref = std::make_unique<TTXTRefer>();
        ref->Condicion = JLeeTexto(r, "cnd");
        ref->Referencia = JLeeTexto(r, "xpr");
        LeeTextos(r, "refer", [&](int i, const QString& s) { ref->GuardaRefer(i, s); });
        l.Add(std::move(ref));
    }
}
