// What the texts of a page give the collection lists of a simulation flow
// build: linked fields, expressions to analyse and button targets.
#include "checking/ListasColeccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "model/Compilacion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// The match is exact in letter case and accepts the tag anywhere in the text.
bool TieneBoton(const QString& s)
{
    return s.contains(QLatin1String("#BTN|")) || s.contains(QLatin1String("#BOTON|"));
}

void Botones(const QString& s)
{
    if (TieneBoton(s)) RecogeDestinosBotones(s);
}

// References: without language versions Referencia is analysed without
// owner; each non-empty version is analysed with sDueno (and, with
// fBotones, given to the button targets).
void Referencias(const TListaPropia<TTXTRefer>& l, const QString& sDueno, bool fBotones = false)
{
    for (const auto& r : l) {
        if (r->ilRefer.IsEmpty()) {
            // The plain Referencia counts only when there are no versions, and it is not searched
            // for buttons here.
            AnalizaDependencias(r->Referencia, QString());
            continue;
        }
        for (const auto& h : r->ilRefer) {
            if (h->Referencia.isEmpty()) continue;
            AnalizaDependencias(h->Referencia, sDueno);
            if (fBotones) Botones(h->Referencia);
        }
    }
}

void TablaItems(const TPregunta& q)
{
    // Linked fields are collected before the table is looked up, so a question without a table
    // still gives its own.
    for (const TVariableQue* v : q.ListVar)
        if (!v->sVarEnlaceCod.isEmpty()) AnyadeVarEnlazada(v->sVarEnlaceCod);
    const TTablaitems* t = DameTablaItemsPreg(&q);
    if (!t) return;
    // Item-table references are analysed without owner, every version.
    auto analiza = [](const TListaPropia<TTXTRefer>& l) {
        // Unlike Referencias, this passes empty versions on as well.
        for (const auto& r : l) {
            if (r->ilRefer.IsEmpty())
                AnalizaDependencias(r->Referencia, QString());
            else
                for (const auto& h : r->ilRefer) AnalizaDependencias(h->Referencia, QString());
        }
    };
    analiza(t->ilReferTip);
    analiza(t->ilReferTit);
    analiza(t->ilReferPie);
    // The table's own texts are searched for button targets only, not analysed as expressions.
    for (const auto& h : t->ilTextoPreg) Botones(h->sTexto);
    for (const auto& h : t->ilTextoPie) Botones(h->sTexto);
    for (const auto& s : t->ilSubtablas) {
        for (const auto& h : s->ilTextoBotones) Botones(h->sTexto);
        analiza(s->ilReferTic);
    }
}

void Variable(const TVariableQue& v)
{
    const QString& sDueno = v.sNomVar;
    if (!v.sVarEnlaceCod.isEmpty()) AnyadeVarEnlazada(v.sVarEnlaceCod);
    // Default values: the language versions replace sValDef when there are any. With versions "A"
    // and "", only "A" is analysed, with the variable as owner.
    for (const auto& vd : v.ValDefs) {
        if (vd->ilValDef.IsEmpty())
            AnalizaDependencias(vd->sValDef, sDueno);
        else
            for (const auto& h : vd->ilValDef)
                if (!h->sValDef.isEmpty()) AnalizaDependencias(h->sValDef, sDueno);
    }
    // Only a description that begins with the mark is analysed: "#EMAIL#x" is, "x #EMAIL#" is not.
    // The filters below follow the same rule.
    for (const auto& s : v.Saltos)
        if (s->sDescrip.startsWith(QLatin1String("#EMAIL#"))) AnalizaDependencias(s->sDescrip, sDueno);
    for (const auto& f : v.Filtros)
        if (f->sDescrip.startsWith(QLatin1String("#EMAIL#"))) AnalizaDependencias(f->sDescrip, sDueno);
    Referencias(v.ilRefCod, sDueno);
    Referencias(v.ilRefTexDeVar, sDueno, true);
    // Referencias gives only versioned references to the button search; the plain ones reach it
    // here, and only when the variable has texts.
    if (!v.ilTextDeVar.IsEmpty()) {
        for (const auto& t : v.ilTextDeVar)
            for (const auto& h : t->ilTextos)
                if (!h->sTexto.isEmpty()) Botones(h->sTexto);
        for (const auto& r : v.ilRefTexDeVar) {
            if (r->ilRefer.IsEmpty())
                Botones(r->Referencia);
            else
                for (const auto& h : r->ilRefer) Botones(h->Referencia);
        }
    }
    Referencias(v.ilRefControles, sDueno);
}

}   // namespace

// Walks the page's questions and feeds the collection lists through the helpers above; a page that
// is not found adds nothing.
void TEstudioQue::CrearCadEspeciales(int nPag)
{
    const TPagina* pag = DamePagina(nPag);
    if (!pag) return;
    for (const auto& q : pag->ListPreg) {
        // Questions of block 1 go through their item table and give only the linked fields of
        // their variables; in the others each variable is analysed in full.
        if (q->Bloque == 1)
            TablaItems(*q);
        else
            for (const TVariableQue* v : q->ListVar) Variable(*v);
        // The texts of every question, item tables included.
        for (const auto& t : q->ListText) {
            // Same course as Referencias with buttons, except that question texts have no owner,
            // so the versions are analysed with an empty one too.
            for (const auto& r : t->ilReferencias) {
                if (r->ilRefer.IsEmpty()) {
                    AnalizaDependencias(r->Referencia, QString());
                    continue;
                }
                for (const auto& h : r->ilRefer) {
                    if (h->Referencia.isEmpty()) continue;
                    AnalizaDependencias(h->Referencia, QString());
                    Botones(h->Referencia);
                }
            }
            // The texts themselves are searched for buttons whether or not they have references.
            for (const auto& h : t->ilTxtTextos) Botones(h->sTexto);
        }
    }
}
