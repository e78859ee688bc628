/*
 * Keeps the macros and their run list (ListaEjeMacros) in step when pages are added, moved or
 * removed. Pages are known by their generation number, while neighbours are found by 1-based
 * position. In the run list an entry of nTipo 0 stands for a page and one of nTipo 1 for a macro.
 * An empty run list is left empty.
 */
#include "editing/OrdenMacros.h"

#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"

namespace {

int PosicionPagina(const TEstudioQue& e, int nGenPag)
{
    for (int i = 0; i < e.ListPag.Count(); ++i)
        if (e.ListPag[i]->nGeneraPag == nGenPag) return i + 1;
    return -1;
}

}   // namespace

TMacroQue* DameMacroNom(const QString& sNombre)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& m : e->ListaMacros)
            if (m->sNomMacro == sNombre) return m.get();
    return nullptr;
}

bool DesvinculaPaginaMacros(int nGenPag)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return true;
    bool fRes = true;
    TPagina* p = DamePaginaGen(nGenPag);
    for (const auto& m : e->ListaMacros) {
        // A macro placed after this page is hooked to the page before it: for a page at position
        // 4, that is DamePagina(3). Without such a page the result is false, but the other macros
        // are still handled.
        if (m->nGenPagAnt == nGenPag) {
            // The page's place in the study: nPagina is not kept up to date.
            const TPagina* pAnt = DamePagina(PosicionPagina(*e, nGenPag) - 1);
            if (p && pAnt)
                m->nGenPagAnt = pAnt->nGeneraPag;
            else
                fRes = false;
        }
        // Macros already run keep the page in their list.
        if (!m->fEjecutada && m->ilGenPag.IndexOf(nGenPag) >= 0) {
            m->ilGenPag.Remove(nGenPag);
            if (p) {
                p->fMacro = false;
                p->nIdMacro = -1;
                p->nEjeMacro = -1;
            }
        }
    }
    return fRes;
}

void RegistraPaginaEjeMacros(int nGenPag)
{
    TEstudioQue* e = DameEstudio();
    if (!e || e->ListaEjeMacros.IsEmpty()) return;
    auto x = std::make_unique<TEjeMacroQue>();
    x->nTipo = 0;
    x->nGenId = nGenPag;
    e->ListaEjeMacros.Add(std::move(x));
}

void MuevePaginaEjeMacros(int nGenPagA, int nGenPagB)
{
    TEstudioQue* e = DameEstudio();
    if (!e || e->ListaEjeMacros.IsEmpty()) return;
    const TPagina* pa = DamePaginaGen(nGenPagA);
    if (!pa || pa->nEjeMacro != -1 || pa->fMacro) return;
    const TListaPropia<TEjeMacroQue>& l = e->ListaEjeMacros;
    // The last matching entry counts, if there are several.
    int nCur = -1;
    for (int i = 0; i < l.Count(); ++i)
        if (l[i]->nTipo == 0 && l[i]->nGenId == nGenPagA) nCur = i;
    if (nCur < 0) return;
    for (;;) {
        const TPagina* pb = DamePaginaGen(nGenPagB);
        if (!pb) return;
        int nNuevo = -1;
        // nNuevo is the place just after B's last entry. With A at 1 and B at 4 it is 5, then 4
        // once A is taken out.
        for (int i = 0; i < l.Count(); ++i) {
            const TEjeMacroQue& x = *l[i];
            if (pb->fMacro ? (x.nTipo == 1 && x.nGenId == pb->nIdMacro) : (x.nTipo == 0 && x.nGenId == nGenPagB))
                nNuevo = i + 1;
        }
        if (nNuevo < 0) {
            if (!pb->fMacro) return;
            // A macro page without its run entry: follow the page before it.
            const TPagina* pAnt = DamePagina(BuscaPagina(pb->sNombre) - 1);
            if (!pAnt) return;
            nGenPagB = pAnt->nGeneraPag;
            continue;
        }
        // Taking the entry out first shifts the later places by one.
        if (nCur < nNuevo) --nNuevo;
        e->ListaEjeMacros.Move(nCur, nNuevo);
        return;
    }
}

void BorraPaginaEjeMacros(int nGenPag)
{
    TEstudioQue* e = DameEstudio();
    if (!e || e->ListaEjeMacros.IsEmpty()) return;
    // The entry of a macro page belongs to its macro, so it stays.
    if (const TPagina* p = DamePaginaGen(nGenPag); p && p->fMacro) return;
    TListaPropia<TEjeMacroQue>& l = e->ListaEjeMacros;
    // Going backwards, a deletion does not shift entries still to be checked.
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->nTipo == 0 && l[i]->nGenId == nGenPag) l.Delete(i);
}
