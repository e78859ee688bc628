/*
 * Fills a study's JSON document with the codes of selected fields, the rotations of question lists
 * and their groups, and the sections for quotas, incidents, languages and tables. The three Pon
 * functions are independent entry points that write under separate keys of the same document, and
 * most keys are left out when there is nothing to store. Writing also has effects on the study:
 * conditions are compiled on the way, the fields that rotations depend on are collected in
 * slListaVarsRota, and the shared list of code fields is reordered.
 */
#include "checking/SeccionesFlujo.h"

// The compiler's headers come before the translation function that hides
// the name of its argument type.
#include "expr/CompiladorCompartido.h"
#include "expr/MemoCompilacion.h"
#include "expr/TCompExpAri.h"

#include "checking/EstadoFlujo.h"
#include "checking/ListasColeccion.h"
#include "checking/PiezasFlujo.h"
#include "common/FormatoRegional.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "model/Compilacion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QSet>
#include <algorithm>

TEstadoFlujo gFlujo;

// Assigning a fresh object puts every member back to its initial value, so nothing from a previous
// run carries over.
void ReiniciarEstadoFlujo() { gFlujo = TEstadoFlujo(); }

namespace {

bool Contiene(const QStringList& sl, const QString& s)
{
    return std::any_of(sl.cbegin(), sl.cend(), [&](const QString& t) { return MismoNombre(t, s); });
}

// With fCondiciones the code's condition goes along with its compiled form. Compilation happens
// only while sCodComp is empty, so a code that already has one is not compiled again.
json::object CodigoCodVars(TCodigoQue& cod, bool fCondiciones)
{
    json::object o;
    o["def"] = AJson(cod.DefCod);
    o["noms"] = JSONTraducciones(cod.ilTxtCods, false);
    if (fCondiciones && !cod.sCondicion.isEmpty()) {
        if (cod.sCodComp.isEmpty()) CompilaCondicion(&cod, QString(), true);
        o["cnd"] = AJson(cod.sCondicion);
        o["codcomp"] = AJson(cod.sCodComp);
    }
    if (!cod.sVarAbierta.isEmpty()) o["varab"] = AJson(cod.sVarAbierta);
    return o;
}

// A number with the program's decimal separator.
bool EsNumero(const QString& sTexto, double& x)
{
    const QChar cSep = FormatoRegional().DecimalSeparator;
    QString s = sTexto.trimmed();
    if (cSep != u'.') {
        if (s.contains(u'.')) return false;
        s.replace(cSep, u'.');
    }
    bool fOk = false;
    x = s.toDouble(&fOk);
    return fOk;
}

// The rotation's text is either a plain percentage or a condition. A condition that does not
// compile adds an error to slErrores, yet the object is still returned, just without
// "pcent_codcomp".
json::object Rotacion(TEstudioQue& e, TRotListPreg& r, const QString& sLista, int nRot)
{
    json::object o;
    // The holder is dereferenced unconditionally, so every rotation must have one; having no
    // percentage or condition is expressed by an empty text.
    TExpComp& cond = *r.sPorcent_Cond;
    const QString sTexto = cond.sCondicion;
    double x = 0;
    // "30" is a percentage and stays uncompiled. "P1=2" is no number and is compiled, and so is
    // "-1", the one number treated as an expression.
    if (!sTexto.isEmpty() && (!EsNumero(sTexto, x) || x == -1)) {
        if (CompilaCondicionDirecta(cond)) {
            // The fields the condition uses are noted in the study; RESULT is left out, whatever
            // its case.
            for (const QString& s : CompilaExpresion(cond.sCondicion, false).slVarUtil)
                if (MayusculasAscii(s) != QLatin1String("RESULT")) AnyadeUnaVez(e.slListaVarsRota, s);
            o["pcent_codcomp"] = AJson(cond.sCodComp);
        } else {
            e.slErrores << QStringLiteral("[Error] -> ") +
                               Tr("La condición de la rotación %1 de %2 no es válida: %3").arg(nRot).arg(sLista, sTexto);
        }
    }
    // Without a condition the order itself may come from a field. Dropping the four characters of
    // "VAR(" and the last one turns "VAR(P1)", of size 7, into mid(4, 2), which is "P1".
    if (sTexto.isEmpty() && r.sOrden.startsWith(QLatin1String("VAR(")))
        AnyadeUnaVez(e.slListaVarsRota, r.sOrden.mid(4, r.sOrden.size() - 5));
    o["rot"] = AJson(r.sOrden);
    o["pcent"] = AJson(sTexto);
    o["nomvar"] = AJson(r.sVari);
    o["val"] = AJson(r.sValor);
    return o;
}

// Rotations are numbered from 1, the number shown in the error message.
json::array Rotaciones(TEstudioQue& e, TListaPropia<TRotListPreg>& l, const QString& sLista)
{
    json::array a;
    int k = 0;
    for (const auto& r : l) a.push_back(Rotacion(e, *r, sLista, ++k));
    return a;
}

}   // namespace

// Merges three shared lists into one order: fields read, then slAcumEti, then slEvalSel. With read
// {A, B}, slAcumEti {C} and slEvalSel {B}, the result is A, C, B, where only C and B carry their
// conditions. Any of the lists may be null and then counts as empty.
void PonCodVars(json::object& doc)
{
    static const QStringList vacia;
    QStringList* pCodVars = gListas.slCodVars.get();
    const QStringList& slEvalSel = gListas.slEvalSel ? *gListas.slEvalSel : vacia;
    const QStringList& slAcumEti = gListas.slAcumEti ? *gListas.slAcumEti : vacia;
    QStringList slCodVars;
    if (pCodVars) {
        // Names also in slEvalSel are taken out first, so that they come back at the end and count
        // as not merely read.
        pCodVars->erase(std::remove_if(pCodVars->begin(), pCodVars->end(),
                                       [&](const QString& s) { return Contiene(slEvalSel, s); }),
                        pCodVars->end());
        slCodVars = *pCodVars;
    }
    if (slCodVars.isEmpty() && slEvalSel.isEmpty() && slAcumEti.isEmpty()) return;
    // Must be taken before the other two lists are appended, since it is what later tells the read
    // fields from the added ones.
    QSet<QString> hLeidas;
    for (const QString& s : slCodVars) hLeidas.insert(MayusculasAscii(s));
    for (const QString& s : slAcumEti) AnyadeUnaVez(slCodVars, s);
    for (const QString& s : slEvalSel) AnyadeUnaVez(slCodVars, s);
    if (pCodVars) {
        *pCodVars = slCodVars;
        // The index is redone because the shared list has just been replaced.
        IndexaCodVars();
    }

    json::array a;
    for (const QString& sNombre : slCodVars) {
        TVariableQue* v = DameVariable(BuscaVariable(sNombre));
        // A name without a registered field stays in the list but gets no entry in the document.
        if (!v) continue;
        json::object o;
        o["nom"] = AJson(sNombre);
        // A field linked to another one's codes stores only the link, not codes of its own.
        if (!v->sVarEnlaceCod.isEmpty()) {
            o["varenlacecod"] = AJson(v->sVarEnlaceCod);
            a.push_back(std::move(o));
            continue;
        }
        const bool fCondiciones = !hLeidas.contains(MayusculasAscii(sNombre));
        // Fill this array before adding another key to o: an insertion may move the object's
        // values and leave the reference dangling.
        json::array& cods = o["cods"].emplace_array();
        if (v->Codigos)
            for (const auto& cod : *v->Codigos) cods.push_back(CodigoCodVars(*cod, fCondiciones));
        if (!v->ilRefCod.IsEmpty() && v->nCuadro == -1) o["refcod"] = JSONRefCod(*v);
        a.push_back(std::move(o));
    }
    doc["codvars"] = std::move(a);
}

// The rotations are walked even when fEscribir is false, because that walk compiles the
// conditions, reports their errors and collects the fields they use. Only the storing in doc
// depends on the flag.
void PonRotaciones(TEstudioQue& e, json::object& doc, bool fEscribir)
{
    json::array grupos, listasgrupos;
    for (const auto& l : e.ListPreg) {
        json::array rota = Rotaciones(e, l->ilRotacion, l->sNombre);
        json::object o{{"nom", AJson(l->sNombre)}, {"pregini", l->nPregIni}, {"pregfin", l->nPregFin},
                       {"met", l->Metodo},          {"numpreg", l->NumPreg},  {"numfijas", l->NumFijas}};
        if (!rota.empty()) o["rota"] = std::move(rota);
        grupos.push_back(std::move(o));
    }
    for (const auto& g : e.GrupListPreg) {
        json::array rota = Rotaciones(e, g->ilRotacion, g->sNombre);
        json::object o{{"nom", AJson(g->sNombre)}, {"grupini", g->nGrupIni}, {"grupfin", g->nGrupFin},
                       {"met", g->Metodo},          {"numpreg", g->NumPreg}};
        if (!rota.empty()) o["rota"] = std::move(rota);
        listasgrupos.push_back(std::move(o));
    }
    // Without question lists nothing is stored, not even the groups of lists.
    if (!fEscribir || e.ListPreg.IsEmpty()) return;
    doc["grupos"] = std::move(grupos);
    if (!e.GrupListPreg.IsEmpty()) doc["listasgrupos"] = std::move(listasgrupos);
}

namespace {

// The stored text of a table parsed as JSON; null and a warning when it is
// not JSON.
json::value TablaJson(const QString& sTexto, const QString& sAviso)
{
    json::value v;
    if (JsonDeTexto(sTexto, v)) return v;
    AvisoFlujo(sAviso);
    return nullptr;
}

}   // namespace

// Each section is written only when it has content, except "txtaa", which is always present, if
// need be as an empty array.
void PonSeccionesSimulacion(TEstudioQue& e, json::object& doc)
{
    // Hidden and completed quotas are stored only together with an individual selector; the quotas
    // themselves also when fUsaCuotas is set.
    if (e.nSelIndividuo) {
        e.nSelIndividuo->Guardar(doc["selind"].emplace_object());
        if (!e.ListaCuotasBorradas.IsEmpty()) e.GuardarcuotasBorradas(doc["cuotasocultas"].emplace_array());
        if (!e.ListaCuotasCompletas.IsEmpty()) e.GuardarcuotasCompletas(doc["cuotascpl"].emplace_array());
    }
    if ((gListas.fUsaCuotas || e.nSelIndividuo) && !e.ListaCuotas.IsEmpty()) e.Guardarcuotas(doc["cuotas"].emplace_array());

    if (!e.ListInci.IsEmpty()) {
        json::array& a = doc["incidencias"].emplace_array();
        for (const auto& i : e.ListInci)
            a.push_back(json::object{{"id", i->nInci},
                                     {"txts", JSONTraducciones(i->ilTxtInci, false)},
                                     {"tipo", i->Tipo},
                                     {"capi", i->fCapi ? 1 : 0},
                                     {"cati", i->fCati ? 1 : 0},
                                     {"cawi", i->fCawi ? 1 : 0},
                                     {"fuera", i->fuera ? 1 : 0},
                                     {"dentro", i->dentro ? 1 : 0}});
    }
    if (!e.ListObs.IsEmpty()) {
        json::array& a = doc["observaciones"].emplace_array();
        for (const auto& o : e.ListObs)
            a.push_back(json::object{{"id", o->nObs},
                                     {"capi", o->fCapi ? 1 : 0},
                                     {"cati", o->fCati ? 1 : 0},
                                     {"cawi", o->fCawi ? 1 : 0},
                                     {"txts", JSONTraducciones(o->ilTxtObs, false)}});
    }
    // A single language is not listed, so the key's absence means there is no choice of language.
    if (e.ListIdiomas.Count() > 1) {
        json::array& a = doc["idiomas"].emplace_array();
        for (const auto& i : e.ListIdiomas) {
            json::object o{{"id", i->nIdioma},
                           {"descripcion", AJson(i->sDescripcion)},
                           {"defecto", i->fdefecto ? 1 : 0},
                           {"activo", i->factivo ? 1 : 0}};
            if (!i->sISO.isEmpty()) o["iso"] = AJson(i->sISO);
            a.push_back(std::move(o));
        }
    }
    json::array& txtaa = doc["txtaa"].emplace_array();
    for (const auto& t : e.ilTextosAuto) txtaa.push_back(json::object{{"id", t->id}, {"txt", JSONTraducciones(t->ilTxt, true)}});

    if (!e.ListTablasJerarquia.IsEmpty()) {
        json::array& a = doc["tabjerar"].emplace_array();
        for (const auto& t : e.ListTablasJerarquia) {
            json::object o;
            // A table whose text does not parse keeps its entry, with null as its value.
            o[AJson(t->sNombre)] =
                TablaJson(t->XML, Tr("La tabla de jerarquía %1 no contiene un JSON válido.").arg(t->sNombre));
            a.push_back(std::move(o));
        }
    }
    if (!e.ListArbolJerar.IsEmpty()) {
        json::array& a = doc["arboles"].emplace_array();
        for (const auto& t : e.ListArbolJerar) {
            json::array vars;
            for (int i = 0; i < t->slVariables.size(); ++i) {
                json::object n;
                // Variables and codes are paired by position, and a variable beyond the end of the
                // codes gets 0: with three variables and two codes, the third is stored as 0.
                n[AJson(t->slVariables[i])] = i < t->ilCods.Count() ? t->ilCods[i] : 0;
                vars.push_back(std::move(n));
            }
            json::object o;
            o[AJson(t->sNomArbol)] = json::array{json::object{{"narbol", t->nArbol},
                                                              {"nomarbol", AJson(t->sNomArbol)},
                                                              {"njerar", AJson(t->sJerar)},
                                                              {"vars", std::move(vars)}}};
            a.push_back(std::move(o));
        }
    }
    if (!e.ListTablasXML.IsEmpty()) {
        // Unlike the hierarchy tables, these share one object keyed by name, so a repeated name
        // leaves only the last table.
        json::object& tablas = doc["tablas"].emplace_object();
        for (const auto& t : e.ListTablasXML) {
            const QString sAviso = Tr("La tabla auxiliar %1 no contiene un JSON válido.").arg(t->sNombre);
            json::value v = TablaJson(t->XML, sAviso);
            // Only the "registro" member of the parsed table is kept. It starts as null so that a
            // table lacking it still has its key.
            json::value registro = nullptr;
            if (const json::object* o = v.if_object()) {
                if (const json::value* r = o->if_contains("registro")) registro = *r;
                else AvisoFlujo(sAviso);
            } else if (!v.is_null()) {
                // Reached by valid JSON that is not an object, such as an array. Null is excluded
                // because TablaJson has already warned when parsing failed.
                AvisoFlujo(sAviso);
            }
            tablas[AJson(t->sNombre)] = std::move(registro);
        }
    }
}
