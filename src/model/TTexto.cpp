/*
 * Loads, edits and saves a text component, and on the way feeds study-wide data such as
 * dependencies, button destinations and GPS use. CargarNodo fills the texts through GuardaTexto,
 * so they are normalised as they come in, and compiles the hide condition with a context message
 * built from sNombre. GuardarNodo compiles that condition again and hands the references to
 * GuardarReferenciasNodo. The templates serve two node types for reading and two for writing, and
 * the plain methods forward to them.
 */
#include "model/TTexto.h"

#include "model/Compilacion.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common/NodoDemanda.h"

namespace {

bool TieneBotones(const QString& s)
{
    return s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|"));
}

void AnalizaExpresionReferencia(const QString& sExpr)
{
    AnalizaDependencias(sExpr, QString());
    if (TieneBotones(sExpr)) RecogeDestinosBotones(sExpr);
    // The flag is only raised here: once an expression uses GPS, later ones skip the test and
    // cannot clear it.
    if (!gModelo.fUsaGPS) gModelo.fUsaGPS = UsaGPS(sExpr);
}

QString Contexto(const char* sPlantilla, const QString& a, const QString& b = QString())
{
    QString s = Tr(sPlantilla);
    // The first %s takes a and the second, if the template has one, takes b; a translated template
    // must therefore keep at least one.
    s.replace(s.indexOf(QLatin1String("%s")), 2, a);
    if (s.contains(QLatin1String("%s"))) s.replace(s.indexOf(QLatin1String("%s")), 2, b);
    return s;
}

}   // namespace

TTexto::TTexto(TPregunta*)
{
    Fuente.Name = QStringLiteral("Ms Sans Serif");
    Fuente.Size = 8;
    ID = -1;
}

void TTexto::GuardaTexto(int nIdioma, const QString& sTexto)
{
    GuardaTxt(ilTxtTextos, nIdioma, NormalizarTamanosFuenteHtml(sTexto, nullptr, false));
}

void TTexto::Borraidioma(int nIdioma)
{
    BorraTxtIdioma(ilTxtTextos, nIdioma);
    // Both loops run backwards so that a deletion does not shift the positions still to be
    // visited.
    for (int r = ilReferencias.Count() - 1; r >= 0; --r) {
        TTXTRefer* ref = ilReferencias[r];
        bool fQuitada = false;
        for (int i = ref->ilRefer.Count() - 1; i >= 0; --i) {
            if (ref->ilRefer[i]->nIdioma != nIdioma) continue;
            ref->ilRefer.Delete(i);
            fQuitada = true;
        }
        // fQuitada spares references that had no entry in this language, such as one holding only
        // Referencia.
        if (fQuitada && ref->ilRefer.IsEmpty()) ilReferencias.Delete(r);
    }
}

void TTexto::Cargar(const json::object& Nodo) { CargarNodo(Nodo); }

template <class N> void TTexto::CargarNodo(const N& Nodo)
{
    TEstudioQue* est = DameEstudio();
    if (JTiene(Nodo, "tex")) {
        nTex = int(JLeeEntero(Nodo, "tex"));
        // The study's counter is read before it grows: with 4 texts counted, this one is named
        // with number 5 and the counter becomes 5.
        const int nCont = est ? est->nTex : 0;
        sNombre = Tr("Texto") + u' ' + QString::number(nCont + 1);
        if (est) ++est->nTex;
    }
    if (JTiene(Nodo, "pre")) nPreg = int(JLeeEntero(Nodo, "pre"));
    nPag = int(JLeeEntero(Nodo, "pag"));
    sModulo = JLeeTexto(Nodo, "mod");
    CargarVisual(Nodo);
    nalineacion = int(JLeeEntero(Nodo, "alin"));
    sEnlace = JLeeTexto(Nodo, "link");
    nDestino = int(JLeeEntero(Nodo, "dest", -1));   // absent: no destination, as written
    if (!sEnlace.isEmpty()) nTipo = 6;
    if (const auto* a = JArray(Nodo, "txts"))
        for (const auto& v : *a)
            if (v.is_object()) GuardaTexto(int(JLeeEntero(v.get_object(), "id")), JLeeTexto(v.get_object(), "trad"));
    if (JTiene(Nodo, "oculta_cnd")) {
        Oculta = std::make_unique<TExpComp>();
        Oculta->sCondicion = JLeeTexto(Nodo, "oculta_cnd");
        CompilaCondicion(Oculta.get(), Contexto("Condición para ocultar el texto %s", sNombre), false);
    }
    if (const auto* a = JArray(Nodo, "refers")) {
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            auto ref = std::make_unique<TTXTRefer>();
            ref->Condicion = JLeeTexto(o, "cnd");
            // Referencia is read first because GuardaRefer can override it: a language-dependent
            // entry clears it and joins the list, while a plain one replaces it and empties the
            // list.
            ref->Referencia = JLeeTexto(o, "xpr");
            if (const auto* r = JArray(o, "refer"))
                for (const auto& e : *r)
                    if (e.is_object())
                        ref->GuardaRefer(int(JLeeEntero(e.get_object(), "id")), JLeeTexto(e.get_object(), "trad"));
            ilReferencias.Add(std::move(ref));
        }
    }
}

// The template bodies live in this source file, so other sources can link only against the
// instantiations named here.
template void TTexto::CargarNodo(const json::object&);
template void TTexto::CargarNodo(const TValorDemanda&);

void TTexto::Guardar(json::object& Nodo) { GuardarNodo(Nodo); }

template <class N> void TTexto::GuardarNodo(N& Nodo)
{
    Nodo["pre"] = nPreg;
    Nodo["pag"] = nPag;
    Nodo["tex"] = nTex;
    GuardarVisual(Nodo);
    if (ID >= 0) Nodo["id"] = ID;
    if (!sEnlace.isEmpty()) Nodo["link"] = AJson(sEnlace);
    if (nDestino != -1) Nodo["dest"] = nDestino;
    if (!sModulo.isEmpty()) Nodo["mod"] = AJson(sModulo);
    {
        auto&& txts = AbreLista(Nodo, "txts");
        for (const auto& t : ilTxtTextos) {
            // This changes the text in memory too, not just the node, and comes before the empty
            // check so that the check sees the final text.
            if (t->sTexto.contains(QLatin1String("<script"))) t->sTexto = QuitaSaltosLineaScript(t->sTexto);
            if (t->sTexto.isEmpty()) continue;
            if (TieneBotones(t->sTexto)) RecogeDestinosBotones(t->sTexto);
            auto&& o = NuevoObjeto(txts);
            o["id"] = t->nIdioma;
            o["trad"] = AJson(t->sTexto);
        }
    }
    if (Oculta) {
        // The condition is written even when it does not compile; oculta_codcomp is present only
        // on success.
        Nodo["oculta_cnd"] = AJson(MayusculasFueraDeComillas(Oculta->sCondicion));
        if (CompilaCondicion(Oculta.get(), Contexto("Condición para ocultar el texto %s", sNombre), true))
            Nodo["oculta_codcomp"] = AJson(Oculta->sCodComp);
    }
    if (!ilReferencias.IsEmpty()) GuardarReferenciasNodo(Nodo);
    const TEstudioQue* est = DameEstudio();
    if (est && est->nAltoAuto == 1) Nodo["calcauto"] = 1;
}

template void TTexto::GuardarNodo(json::object&);
template void TTexto::GuardarNodo(TObjetoTexto&);

void TTexto::GuardarReferencias(json::object& Nodo) { GuardarReferenciasNodo(Nodo); }

template <class N> void TTexto::GuardarReferenciasNodo(N& Nodo)
{
    auto&& refers = AbreLista(Nodo, "refers");
    // Keeps the first reference's mst once its condition compiles, and later conditions are
    // compiled with it. When the first has no condition or fails, this stays empty and the later
    // ones get a null pointer.
    QByteArray mstPrimera;
    for (int i = 0; i < ilReferencias.Count(); ++i) {
        const TTXTRefer* ref = ilReferencias[i];
        auto&& o = NuevoObjeto(refers);
        // The id is 0-based, unlike the number in the context message: the third reference has id
        // 2 and is reported as 3.
        o["id"] = i;
        if (!ref->Condicion.isEmpty()) {
            o["cnd"] = AJson(ref->Condicion);
            TExpComp cond;
            cond.sCondicion = ref->Condicion;
            const QString sCtx = Contexto("Referencia %s en texto %s", QString::number(i + 1), sNombre);
            const bool fConRef = i > 0 && !mstPrimera.isEmpty();
            if (CompilaCondicion(&cond, sCtx, true, fConRef ? &mstPrimera : nullptr)) {
                o["codcomp"] = AJson(cond.sCodComp);
                if (i == 0) mstPrimera = cond.mst;
            }
        }
        // A reference is written in one form or the other. The shared expression also gets its
        // compiled code when there is any; per-language ones are only written and analysed.
        if (ref->ilRefer.IsEmpty()) {
            o["xpr"] = AJson(ref->Referencia);
            QString sCodigo;
            CompilaExpReferencia(ref->Referencia, nullptr, sCodigo);
            if (!sCodigo.isEmpty()) o["xpr_codcomp"] = AJson(sCodigo);
            AnalizaExpresionReferencia(ref->Referencia);
        } else {
            auto&& r = AbreLista(o, "refer");
            for (const auto& e : ref->ilRefer) {
                if (e->Referencia.isEmpty()) continue;
                auto&& t = NuevoObjeto(r);
                t["id"] = e->nIdioma;
                t["trad"] = AJson(e->Referencia);
                AnalizaExpresionReferencia(e->Referencia);
            }
        }
    }
}

template void TTexto::GuardarReferenciasNodo(json::object&);
template void TTexto::GuardarReferenciasNodo(TObjetoTexto&);
