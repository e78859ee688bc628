// The answer field's node of the runtime flow.
#include "checking/PiezasFlujo.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/TVariableQue.h"

namespace {

bool UsaValor(const TListaPropia<TValDefQue>& l)
{
    for (const auto& vd : l)
        if (vd->sValDef.contains(QLatin1String("VALOR("))) return true;
    return false;
}

}   // namespace

// Builds the node of one field, either standing alone or, with fEsBloque, as part of a block,
// where the flow keys such as "cuotas", "flujo" and "grupo" are left out. fEsSemi drops the
// filters and jumps but keeps the controls.
void TVariableQue::Flujo(json::object& Nodo, TCodigosFlujo& Codigos, bool fEsBloque, bool fEsSemi)
{
    TCodigosFlujo& c = Codigos;
    if (!fEsSemi) {
        PonPiezas(Nodo, "filtros", Filtros, [&c](TFiltroQue& f) { return JSONSaltoFiltro(f, c); });
        PonPiezas(Nodo, "saltos", Saltos, [&c](TSaltoQue& s) { return JSONSaltoFiltro(s, c); });
    }
    PonPiezas(Nodo, "controles", Controles, [&c](TControlQue& ctl) { return JSONControl(ctl, c); });
    PonPiezas(Nodo, "refcontrolesvar", ilRefControles, [&c](TTXTRefer& r) { return JSONReferencia(r, c); });

    Nodo["nom"] = AJson(sNomVar);
    Nodo["tip"] = int(Tipo);
    if (fIdentificativa) {
        Nodo["identif"] = 1;
        // Only ever set here, so one identifying field is enough to mark the whole file.
        gArchivo.fIdentif = true;
    }
    if (!fEsBloque) {
        Nodo["tipo"] = "V";
        if (nCuotas != -1) Nodo["cuotas"] = nCuotas;
        Nodo["flujo"] = nFlujo == -1 ? 0 : nFlujo;
        if (nDefCodFlujo != -1) Nodo["defflujo"] = nDefCodFlujo;
        if (Tipo == tvMul && fMultEsp) Nodo["multesp"] = 1;
        if (ngrupo > 0) Nodo["grupo"] = ngrupo;
    }
    if (HayTexExt()) Nodo["txtext"] = JSONTraducciones(ilTexExt, false);
    if (fNecesarea) Nodo["nece"] = 1;
    if (fprohibidas) Nodo["prohi"] = 1;
    Nodo["intro"] = AJson(sValIntro);
    Nodo["met"] = Metodo;
    if (!sArbol.isEmpty()) Nodo["sarb"] = AJson(sArbol);
    // Written only when recalculation is off; a missing key therefore stands for on.
    if (!fRecalcular) Nodo["recal"] = 0;
    // A field on its own always gets its sizes; inside a block they are written only for method 0.
    if (!fEsBloque || Metodo == 0) {
        Nodo["tam"] = nTamCamGra;
        Nodo["ln1"] = nLon1;
        if (nLon2 != 0) Nodo["ln2"] = nLon2;
        if (!sValores.isEmpty()) Nodo["valp"] = AJson(sValores);
    }
    if (nHTML5) Nodo["html5"] = AJson(nHTML5->sTipo);
    if (fOculta) {
        Nodo["oculta"] = 1;
        if (nMayusculas != 0) Nodo["may"] = nMayusculas;
    }
    if (Oculta) {
        // The condition's text is written even when it does not compile; only the compiled code
        // depends on success.
        Nodo["oculta_cnd"] = AJson(Oculta->sCondicion);
        if (CompilaCondicion(Oculta.get(), QString(), true))
            Nodo["oculta_codcomp"] = c.DameIndiceCodComp(Oculta->sCondicion, Oculta->sCodComp);
        if (nMayusculas != 0) Nodo["may"] = nMayusculas;
    }
    // Default values are written only for a field that is hidden, outright or by condition, or
    // when some default uses "VALOR(". Other fields end here with no "valdefs" key.
    if (!fOculta && !Oculta && !UsaValor(ValDefs)) return;

    json::array& valdefs = Nodo["valdefs"].emplace_array();
    for (const auto& vd : ValDefs) {
        json::object o;
        if (!vd->sCondicion.isEmpty()) {
            o["cnd"] = AJson(vd->sCondicion);
            if (CompilaCondicion(vd.get(), QString(), true))
                o["codcomp"] = c.DameIndiceCodComp(vd->sCondicion, vd->sCodComp);
        }
        if (vd->ilValDef.IsEmpty()) {
            // The field is passed as owner; without one, the analysis would skip the auxiliary
            // tables, parameters and selections.
            AnalizaDependencias(vd->sValDef, sNomVar);
            MarcaUsoGPS(vd->sValDef);
            o["xpr"] = AJson(vd->sValDef);
            QString sCodigo;
            CompilaExpReferencia(vd->sValDef, nullptr, sCodigo);
            // Failure shows as an empty sCodigo. The key is written either way, as "" or as the
            // index in the code table.
            if (sCodigo.isEmpty())
                o["xpr_codcomp"] = "";
            else
                o["xpr_codcomp"] = c.DameIndiceCodComp(vd->sValDef, sCodigo);
        } else {
            // With texts per language nothing is compiled: each non-empty one is written as it
            // stands, but still analysed for its dependencies. If all are empty, "refer" is an
            // empty array.
            json::array& refer = o["refer"].emplace_array();
            for (const auto& h : vd->ilValDef) {
                if (h->sValDef.isEmpty()) continue;
                refer.push_back(Traduccion(h->nIdioma, h->sValDef));
                AnalizaDependencias(h->sValDef, sNomVar);
                MarcaUsoGPS(h->sValDef);
            }
        }
        valdefs.push_back(std::move(o));
    }
}
