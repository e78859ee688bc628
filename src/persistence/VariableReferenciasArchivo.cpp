// Text references of an answer field's node, both sides.
#include "persistence/ReferenciasVariable.h"

#include "checking/ListasColeccion.h"
#include "expr/TEvaluador.h"
#include "persistence/BloquesVariable.h"
#include "persistence/VariableDemanda.h"
#include "persistence/BloquesVariableComun.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TVariableQue.h"

namespace {

// p is already one-based here, unlike the index given to the logic blocks' helper. The text for
// controls has no place for a number, so p is ignored in that case.
QString Contexto(TTipoReferVar t, int p, const TVariableQue& v)
{
    switch (t) {
    case trCodigos: return ContextoBloque("Referencia en código %s de %s.", QString::number(p), v.sNomVar);
    case trTextosVar: return ContextoBloque("Referencia %s en texto auxiliar de variable %s.", QString::number(p), v.sNomVar);
    default: return ContextoBloque("Referencia en control de %s.", v.sNomVar);
    }
}

bool TieneBotones(const QString& s) { return s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|")); }

// The collections of one expression: dependencies, button targets, GPS.
void Recoge(const QString& s, const QString& sVar, TTipoReferVar t, bool fEsMacro)
{
    // The three collections are independent. Macros skip only the dependencies, and code
    // references skip only the button targets. The GPS flag is raised and never lowered here;
    // testing it first saves scanning further texts once it is set.
    if (HayListasDependencias() && !fEsMacro) AnalizaDependencias(s, sVar);
    if (t != trCodigos && TieneBotones(s)) RecogeDestinosBotones(s);
    if (!gModelo.fUsaGPS && UsaGPS(s)) gModelo.fUsaGPS = true;
}

}   // namespace

// Writes each reference in one of two shapes: a single expression with "xpr" and "xpr_codcomp", or
// a "refer" list where each language carries its own "trad" and "codcomp". Each expression is
// compiled on its own, with no reference shared between items.
template <class L> void GuardaReferencias(L& a, TVariableQue& v, TListaPropia<TTXTRefer>& l, TTipoReferVar t, bool fEsMacro)
{
    for (int i = 0; i < l.Count(); ++i) {
        TTXTRefer& r = *l[i];
        const QString sCtx = Contexto(t, i + 1, v);
        auto&& o = NuevoObjeto(a);
        if (!r.Condicion.isEmpty()) {
            PonTexto(o, "cnd", r.Condicion);
            // The reference keeps its condition as plain text, so a temporary TExpComp holds the
            // compiled form. If compilation fails, "cnd" is still saved, without "codcomp".
            TExpComp cond;
            cond.sCondicion = r.Condicion;
            if (!fEsMacro && CompilaCondicion(&cond, sCtx, true)) PonTexto(o, "codcomp", cond.sCodComp);
        }
        if (r.ilRefer.IsEmpty()) {
            PonTexto(o, "xpr", r.Referencia);
            QString sCodigo;
            CompilaExpReferencia(r.Referencia, nullptr, sCodigo);
            if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
            Recoge(r.Referencia, QString(), t, fEsMacro);
            LineasError(sCtx, ProblemasExpresion(r.Referencia, &v));
        } else {
            auto&& refer = AbreLista(o, "refer");
            for (const auto& e : r.ilRefer) {
                // Languages without text are left out. If none has text, "refer" is written as an
                // empty list, and the loader then takes no text from it.
                if (e->Referencia.isEmpty()) continue;
                auto&& eo = NuevoObjeto(refer);
                eo["id"] = e->nIdioma;
                PonTexto(eo, "trad", e->Referencia);
                QString sCodigo;
                CompilaExpReferencia(e->Referencia, nullptr, sCodigo);
                if (!sCodigo.isEmpty()) PonTexto(eo, "codcomp", sCodigo);
                Recoge(e->Referencia, v.sNomVar, t, fEsMacro);
                // The check works on a copy, so e->Referencia stays as it was whatever happens to
                // the argument. "trad" is written again from the copy only when no problem was
                // found.
                QString sTexto = e->Referencia;
                const QStringList sl = ProblemasExpresion(sTexto, &v);
                if (sl.isEmpty()) PonTexto(eo, "trad", sTexto);
                LineasError(sCtx, sl);
            }
        }
    }
}

// One instantiation per kind of list, since the definition stays in this .cpp.
template void GuardaReferencias(json::array&, TVariableQue&, TListaPropia<TTXTRefer>&, TTipoReferVar, bool);
template void GuardaReferencias(TListaTexto&, TVariableQue&, TListaPropia<TTXTRefer>&, TTipoReferVar, bool);

namespace {

// The text stored for a per-language element that the check did not pass.
// A text already wrapped in "TEXTO(" is not wrapped again.
QString Reparado(const QString& s, TTipoReferVar t)
{
    // Only code references may keep a leading "CONCATENAR(", with spaces before it ignored. Any
    // other text without the wrapper gets it: Hola becomes TEXTO(Hola).
    if (t == trCodigos && s.trimmed().startsWith(QLatin1String("CONCATENAR("))) return s;
    if (s.startsWith(QLatin1String("TEXTO("))) return s;
    return QStringLiteral("TEXTO(") + s + u')';
}

}   // namespace

// Appends one reference per object in the array. The number in its messages comes from l.Count() +
// 1, so entries that are not objects do not use up a number.
template <class A> void CargaReferencias(TVariableQue& v, const A& a, TListaPropia<TTXTRefer>& l, TTipoReferVar t, bool fComprobar)
{
    for (const auto& e : a) {
        if (!e.is_object()) continue;
        const auto& o = e.get_object();
        const QString sCtx = Contexto(t, l.Count() + 1, v);
        auto r = std::make_unique<TTXTRefer>();
        if (JTiene(o, "cnd")) {
            r->Condicion = JLeeTexto(o, "cnd");
            if (fComprobar) {
                TExpComp cond;
                cond.sCondicion = r->Condicion;
                CompilaCondicion(&cond, sCtx, false);
                // The value of the condition is not used. Only a failed evaluation matters, and it
                // adds an error line with the condition's text.
                bool fUno = false;
                if (!EvaluaCondicion(r->Condicion, fUno)) LineaError(sCtx, r->Condicion);
            }
        }
        if (JTiene(o, "xpr")) {
            r->Referencia = JLeeTexto(o, "xpr");
            if (fComprobar) LineasError(sCtx, ProblemasExpresion(r->Referencia, &v));
        }
        if (const auto* refer = JArray(o, "refer")) {
            // The whole language list is gathered before anything is stored, because the shape to
            // store depends on how many texts vary with the language.
            std::vector<std::pair<int, QString>> el;
            int nDep = 0;
            for (const auto& x : *refer) {
                if (!x.is_object()) continue;
                el.emplace_back(int(JLeeEntero(x.get_object(), "id")), JLeeTexto(x.get_object(), "trad"));
                if (EsValorDependienteIdioma(el.back().second)) ++nDep;
            }
            // When no text depends on the language, the first one becomes the single expression
            // and replaces an "xpr" read above. Three such entries leave ilRefer empty, so the
            // next save writes "xpr" instead of "refer".
            if (!el.empty() && nDep == 0) {
                r->Referencia = el.front().second;
            } else if (!el.empty()) {
                const bool fMezcla = nDep < int(el.size());
                for (const auto& x : el) {
                    const auto& [nId, sTrad] = fMezcla ? el.front() : x;
                    QString sTexto = sTrad;
                    // Runs even when fComprobar is false, because its result decides whether the
                    // text is stored as it is or goes through Reparado. Only the error lines
                    // depend on fComprobar.
                    const QStringList sl = ProblemasExpresion(sTexto, &v);
                    if (fComprobar) LineasError(sCtx, sl);
                    r->GuardaRefer(nId, sl.isEmpty() ? sTexto : Reparado(sTexto, t));
                }
            }
        }
        l.Add(std::move(r));
    }
}

// Texts of the variable and texts of its controls go under separate keys, and each key exists only
// when its list has items.
template <class N> void GuardarReferenciasTextosVar(TVariableQue& v, N& Nodo, bool fEsMacro)
{
    if (!v.ilRefTexDeVar.IsEmpty()) {
        LogBloqueVar("Guarda reftextosvar ");
        auto&& a = AbreLista(Nodo, "reftextosvar");
        GuardaReferencias(a, v, v.ilRefTexDeVar, trTextosVar, fEsMacro);
    }
    if (!v.ilRefControles.IsEmpty()) {
        LogBloqueVar("Guarda reftextosvar ");
        auto&& a = AbreLista(Nodo, "refcontrolesvar");
        GuardaReferencias(a, v, v.ilRefControles, trControles, fEsMacro);
    }
}

template void GuardarReferenciasTextosVar(TVariableQue&, json::object&, bool);
template void GuardarReferenciasTextosVar(TVariableQue&, TObjetoTexto&, bool);

// The control references are read first although they are written last. Each block fills its own
// list, so the order only affects the order of the error lines.
template <class N> void CargarReferenciasTextosVar(TVariableQue& v, const N& Nodo, bool fComprobar)
{
    if (const auto* a = JArray(Nodo, "refcontrolesvar")) CargaReferencias(v, *a, v.ilRefControles, trControles, fComprobar);
    if (const auto* a = JArray(Nodo, "reftextosvar")) CargaReferencias(v, *a, v.ilRefTexDeVar, trTextosVar, fComprobar);
}

template void CargaReferencias(TVariableQue&, const json::array&, TListaPropia<TTXTRefer>&, TTipoReferVar, bool);
template void CargaReferencias(TVariableQue&, const TValorDemanda&, TListaPropia<TTXTRefer>&, TTipoReferVar, bool);
template void CargarReferenciasTextosVar(TVariableQue&, const json::object&, bool);
template void CargarReferenciasTextosVar(TVariableQue&, const TValorDemanda&, bool);
