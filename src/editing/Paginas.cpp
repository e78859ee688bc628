/*
 * Keeps the pages of the current study, found by 1-based position or by generator id. Moves and
 * deletions carry the macro data along, since macros and their execution order refer to pages by
 * generator id. PuedeMoverPagina is the check to run before MuevePagina, which does not look at
 * question lists itself. VaciaPagina likewise comes before BorraPagina: it needs the questions
 * still in place, and BorraPagina does not correct the question lists.
 */
#include "editing/Paginas.h"

#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "common/Mensajes.h"
#include "editing/OrdenMacros.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"
#include "model/TPagina.h"
#include "editing/RegistroVariables.h"
#include "editing/Componentes.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

#include <algorithm>
#include <functional>

void AnyadePagina(const QString& sNombre)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto p = std::make_unique<TPagina>();
    p->sNombre = sNombre;
    p->ID = e->ID++;
    p->Fuente = e->Fuente;
    p->nGeneraPag = gModelo.nSigGenPag++;
    e->ListPag.Add(std::move(p));
    e->fModificado = true;
}

TPagina* DamePagina(int nPag)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListPag.Dame(nPag - 1) : nullptr;
}

TPagina* DamePaginaGen(int nGeneraPag)
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& p : e->ListPag)
            if (p->nGeneraPag == nGeneraPag) return p.get();
    return nullptr;
}

int NumPaginas()
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListPag.Count() : 0;
}

int BuscaPagina(const QString& sNombre)
{
    for (int i = NumPaginas(); i >= 1; --i)
        if (DamePagina(i)->sNombre == sNombre) return i;
    return -1;
}

void BorraPagina(int nPag)
{
    TEstudioQue* e = DameEstudio();
    TPagina* p = DamePagina(nPag);
    if (!p) return;
    e->nMaxPre -= p->ListPreg.Count();
    // The macro entry goes first, because Delete frees the page that p points to.
    BorraPaginaEjeMacros(p->nGeneraPag);
    e->ListPag.Delete(nPag - 1);
    // Position nPag now holds the page that followed: deleting page 2 of 4 leaves old page 3 at
    // position 2, still numbered 3.
    for (int i = nPag; i <= NumPaginas(); ++i) {
        TPagina* s = DamePagina(i);
        --s->nPagina;
        for (const auto& q : s->ListPreg) {
            --q->nPag;
            for (TVariableQue* v : q->ListVar) --v->nPag;
            for (const auto& t : q->ListText) --t->nPag;
            for (const auto& im : q->ListImg) --im->nPag;
        }
    }
    e->fModificado = true;
}

void MuevePagina(int a, int b)
{
    TEstudioQue* e = DameEstudio();
    TPagina* pa = DamePagina(a);
    if (!pa || b < 0 || b > NumPaginas()) return;
    if (a == 1 && DamePagina(2) && DamePagina(2)->fMacro) return;
    TPagina* pb = DamePagina(b);
    for (const auto& m : e->ListaMacros) {
        if (m->nGenPagAnt == pa->nGeneraPag) {
            // The macro now follows the nearest earlier page that no macro made.
            int nPos = a - 1;
            if (!DamePagina(nPos)) return;
            while (DamePagina(nPos)->fMacro && nPos > 1) --nPos;
            m->nGenPagAnt = DamePagina(nPos)->nGeneraPag;
        }
        // The moved page comes between pb and the pages of a macro anchored there, so the macro
        // now follows it. With plain pages, a 3 and b 2, the anchor steps back to page 2 above and
        // returns to page 3 here.
        if (pb && m->nGenPagAnt == pb->nGeneraPag && !pa->fMacro) m->nGenPagAnt = pa->nGeneraPag;
    }
    if (pb && a != (a > b ? b + 1 : b)) MuevePaginaEjeMacros(pa->nGeneraPag, pb->nGeneraPag);
    // Going forward, taking the page out shifts page b back one: a 2, b 4 is Move(1, 3), while a
    // 4, b 2 is Move(3, 2).
    if (a > b)
        e->ListPag.Move(a - 1, b);
    else if (a < b)
        e->ListPag.Move(a - 1, b - 1);
    e->fModificado = true;
}

namespace {

// Design-order position of the first question of page n: the questions of the
// pages before it.
int PrimeraPosicion(int nPag)
{
    int n = 0;
    for (int i = 1; i < nPag; ++i) n += NumPreguntas(i);
    return n;
}

}   // namespace

bool PuedeMoverPagina(int a, int b)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || !DamePagina(a)) return false;
    bool fPuede = true;
    const QString sCaption = Tr("Mover página");
    if (NumPreguntas(a) > 0) {
        const int c = PrimeraPosicion(a), d = c + NumPreguntas(a) - 1;
        for (const auto& l : e->ListPreg) {
            // With page a at positions 3 to 6, a list 2..3 or 3..6 is refused; a list 4..5,
            // strictly inside, passes.
            const bool fCorta = (l->nPregIni <= c && c <= l->nPregFin) || (l->nPregIni <= d && d <= l->nPregFin);
            if (!fCorta) continue;
            MostrarMensajeAviso(Tr("Acción cancelada. La página movida contiene un grupo de preguntas.") +
                                    Tr(" Elimine el grupo y vuelva a intentarlo"),
                                sCaption);
            fPuede = false;
        }
    }
    if (!fPuede) return false;
    // The last question on or before page b (none for b 0).
    const int eFin = PrimeraPosicion(b + 1) - 1;
    for (const auto& l : e->ListPreg) {
        // A list that ends exactly at eFin is not split, hence the strict test.
        if (l->nPregIni <= eFin && eFin < l->nPregFin) {
            MostrarMensajeAviso(Tr("Acción cancelada. El movimiento de páginas afecta a un grupo de preguntas"),
                                sCaption);
            fPuede = false;
        }
    }
    return fPuede;
}

void VaciaPagina(int nPag)
{
    TPagina* pag = DamePagina(nPag);
    if (!pag) return;
    for (int j = 1; j <= pag->ListPreg.Count(); ++j) {
        TPregunta* q = pag->ListPreg[j - 1];
        for (int i = q->ListVar.Count(); i >= 1; --i) {
            // Looked up by name for each field, as a registry deletion shifts the later numbers.
            // BorraVariableRegistro keeps a field that is still placed, so the field leaves its
            // question first.
            const int nNum = BuscaVariable(q->ListVar[i - 1]->sNomVar);
            QuitaVariablePreg(nPag, j, i);
            if (nNum >= 0) BorraVariableRegistro(nNum);
        }
    }
    QList<int> orden;
    for (const auto& q : pag->ListPreg) orden << OrdenPregunta(q.get());
    // With questions 4 and 5 on the page, a list 2..6 becomes 2..5 and then 2..4.
    std::sort(orden.begin(), orden.end(), std::greater<int>());
    for (int k : orden) QuitaDeListasPreg(k);
}
