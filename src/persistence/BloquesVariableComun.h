#pragma once
// What the code, logic and text-reference blocks of an answer field's node
// share: context texts, error lines, the expression check and the arrays of
// per-language texts.
#include "common/JsonUtil.h"
#include "model/TTXT.h"

#include <QString>
#include <QStringList>

class TVariableQue;

// The expression check that the blocks call; tests may replace it.
using TValidaExpresionFn = void (*)(QString& sExpresion, TVariableQue* pVar, const QString& sTipo, QStringList& slErrores);
extern TValidaExpresionFn pValidaExpresionBloques;
// The problems the check finds in the text (which it may rewrite).
QStringList ProblemasExpresion(QString& sTexto, TVariableQue* pVar);

// The template, translated, with its "%s" filled with a, then b.
QString ContextoBloque(const char* sPlantilla, const QString& a, const QString& b = QString());
// One line "context: text" in the current study's error list.
void LineaError(const QString& sContexto, const QString& sTexto);
// A line per problem.
void LineasError(const QString& sContexto, const QStringList& slProblemas);

// The save log's line before a block: ten blanks and the text (UTF-8).
void LogBloqueVar(const char* sBloque);

// {"id", "trad"} of every holder; with fSoloConTexto the empty ones are left out.
template <typename H>
json::array TextosBloque(const TListaTxt<H>& l, bool fSoloConTexto)
{
    json::array a;
    for (const auto& h : l)
        if (!fSoloConTexto || !h->Texto().isEmpty())
            a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
    return a;
}

// The same array under k of o, its elements written as they are made (o a
// json::object or a TObjetoTexto).
template <class N, typename H>
void PonTextosBloque(N& o, std::string_view k, const TListaTxt<H>& l, bool fSoloConTexto)
{
    auto&& a = AbreLista(o, k);
    for (const auto& h : l)
        if (!fSoloConTexto || !h->Texto().isEmpty()) {
            auto&& e = NuevoObjeto(a);
            e["id"] = h->nIdioma;
            PonTexto(e, "trad", h->Texto());
        }
}

// Each {"id", "trad"} element of the array under k through the setter.
template <class N, typename F>
void LeeTextosBloque(const N& o, std::string_view k, F guarda)
{
    if (const auto* a = JArray(o, k))
        for (const auto& v : *a)
            if (v.is_object()) guarda(int(JLeeEntero(v.get_object(), "id")), JLeeTexto(v.get_object(), "trad"));
}
