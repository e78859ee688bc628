/*
 * Creates, finds, moves and deletes the questions of the pages, along with the header and footer,
 * which the study holds apart from its pages. Position searches go through RecorrePreguntas, whose
 * count gives the design-order position. Question lists store such positions as inclusive bounds
 * nPregIni..nPregFin with their size in NumPreg, so creation, deletion and moves finish by
 * correcting the lists. A deletion reads the position before the change, a creation after it, and
 * a move needs both.
 */
#include "editing/Preguntas.h"

#include "model/EstudioActual.h"
#include "common/Mensajes.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

#include <functional>

namespace {

// Walks the questions of all pages in design order until f answers true; the
// position reached, -1 when f never did.
int RecorrePreguntas(const std::function<bool(const TPregunta&)>& f)
{
    // n rises only after f has declined, so a match returns its 0-based position; an f that always
    // declines visits every question.
    int n = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg) {
            if (f(*q)) return n;
            ++n;
        }
    return -1;
}

bool UnirseAlGrupo(const TListPreg& l)
{
    QString s = Tr("Desea insertar la pregunta dentro del grupo %s");
    s.replace(QLatin1String("%s"), l.sNombre);
    return MostrarMensajeSiNo(s, Tr("Crear pregunta")) == nResSi;
}

// A question and its variables, texts and images one place earlier in the page.
void SubePregunta(TPregunta& q)
{
    --q.nPreg;
    for (TVariableQue* v : q.ListVar) --v->nPreg;
    for (const auto& t : q.ListText) --t->nPreg;
    for (const auto& im : q.ListImg) --im->nPreg;
}

}   // namespace

int OrdenPregunta(const TPregunta* q)
{
    return RecorrePreguntas([q](const TPregunta& r) { return &r == q; });
}

void NuevaPregunta(int nPag, const QString& sNombre)
{
    TEstudioQue* e = DameEstudio();
    TPagina* p = DamePagina(nPag);
    if (!p) return;
    // The global number comes from nPre, which BorraPregunta leaves alone while it lowers nMaxPre.
    auto q = std::make_unique<TPregunta>(sNombre, e->nPre + 1);
    q->ID = e->ID++;
    q->sNombre = sNombre;
    q->nPreg = p->ListPreg.Count() + 1;
    q->nPag = nPag;
    q->PosX = 0;
    q->PosY = 0;
    q->LongY = e->nPorcent;
    q->LongX = 100;
    q->Fuente = e->Fuente;
    const TPregunta* pNueva = q.get();
    p->ListPreg.Add(std::move(q));
    ++e->nPre;
    ++e->nMaxPre;
    e->fModificado = true;
    // The position exists only once the question is in its page, and q is empty after the move,
    // hence pNueva.
    const int b = OrdenPregunta(pNueva);
    for (const auto& l : e->ListPreg) {
        // For a question created at 5, list 0..3 stays, 5..7 becomes 6..8, 3..6 becomes 3..7, and
        // 2..4 becomes 2..5 if the user agrees.
        if (l->nPregFin + 1 < b) continue;
        if (l->nPregIni >= b) {
            ++l->nPregIni;
            ++l->nPregFin;
        } else if (b <= l->nPregFin) {
            ++l->nPregFin;
            ++l->NumPreg;
        } else if (UnirseAlGrupo(*l)) {   // the list ends right before the new question
            ++l->nPregFin;
            ++l->NumPreg;
        }
    }
}

void NuevoEncabezadoPie(int nTipo, const QString& sNombre, int nAlto)
{
    TEstudioQue* e = DameEstudio();
    if (!e || (nTipo != -1 && nTipo != -2)) return;
    auto q = std::make_unique<TPregunta>(sNombre, nTipo);
    // The study's running id, not advanced: the next page or question shares it.
    q->ID = e->ID;
    q->nPreg = 1;
    q->nPag = nTipo;
    q->PosX = 0;
    q->PosY = 0;
    q->LongY = nAlto;
    q->LongX = 100;
    q->Fuente = e->Fuente;
    if (nTipo == -1) {
        q->sNombre = Tr("Encabezado");
        // Assigning the pointer frees the previous header, so a pointer got earlier from
        // DameEncabezadoPie goes stale; the same holds for the footer.
        e->idEncabezado = std::move(q);
    } else {
        q->sNombre = Tr("Pie");
        e->idPie = std::move(q);
    }
    e->fModificado = true;
}

TPregunta* DameEncabezadoPie(int nTipo)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    if (nTipo == -1) return e->idEncabezado.get();
    if (nTipo == -2) return e->idPie.get();
    return nullptr;
}

TPregunta* DamePregunta(int nPag, int nPreg)
{
    if (nPag < 0) return DameEncabezadoPie(nPag);
    const TPagina* p = DamePagina(nPag);
    return p ? p->ListPreg.Dame(nPreg - 1) : nullptr;
}

TPregunta* DamePreguntaGlobal(int n)
{
    // Compares the number stored in the question, which may differ from its position.
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg)
            if (q->nPregunta == n + 1) return q.get();
    return nullptr;
}

int NumPreguntas(int nPag)
{
    const TPagina* p = DamePagina(nPag);
    return p ? p->ListPreg.Count() : 0;
}

int NumPreguntasTotal()
{
    int n = 0;
    for (int p = 1; p <= NumPaginas(); ++p) n += NumPreguntas(p);
    return n;
}

int NumComponentesTotal()
{
    int n = 0;
    RecorrePreguntas([&n](const TPregunta& q) {
        n += q.ListCompo.Numcomp();
        return false;
    });
    return n;
}

void BorraPregunta(int nPag, int nPreg)
{
    TEstudioQue* e = DameEstudio();
    // Header and footer cannot be deleted this way: only positive pages are looked up.
    TPregunta* q = nPag > 0 ? DamePregunta(nPag, nPreg) : nullptr;
    if (!q) return;
    // Taken before Delete frees the question.
    const int c = OrdenPregunta(q);
    TPagina* p = DamePagina(nPag);
    p->ListPreg.Delete(nPreg - 1);
    for (int i = nPreg - 1; i < p->ListPreg.Count(); ++i) SubePregunta(*p->ListPreg[i]);
    --e->nMaxPre;
    e->fModificado = true;
    QuitaDeListasPreg(c);
}

void QuitaDeListasPreg(int nOrden)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& l : e->ListPreg) {
        if (l->nPregFin < nOrden) continue;
        if (nOrden < l->nPregIni) {
            --l->nPregIni;
            --l->nPregFin;
        } else {
            // A list 4..4 that loses its question is left as 4..3 with NumPreg 0; it stays in
            // ListPreg.
            --l->nPregFin;
            --l->NumPreg;
        }
    }
}

int DameOrdenPregunta(int nPregunta)
{
    return RecorrePreguntas([nPregunta](const TPregunta& q) { return q.nPregunta == nPregunta; });
}

int BuscaOrdenPregunta(const QString& sNombre)
{
    return RecorrePreguntas([&sNombre](const TPregunta& q) { return q.sNombre == sNombre; });
}

void MuevePregunta(int a, int q, int b, int p)
{
    TEstudioQue* e = DameEstudio();
    TPagina* pa = DamePagina(a);
    TPagina* pb = DamePagina(b);
    if (!pa || !pb || q < 1 || q > pa->ListPreg.Count()) return;
    const TPregunta* pMovida = pa->ListPreg[q - 1];
    // Position before the move; the list correction below compares it with d, measured after it.
    const int c = OrdenPregunta(pMovida);
    if (a == b) {
        if (q < p) --p;
        if (p < 0 || p >= pa->ListPreg.Count()) return;
        if (pa->ListPreg.Count() > 1) pa->ListPreg.Move(q - 1, p);
    } else {
        if (p < 0 || p > pb->ListPreg.Count()) return;
        auto pq = pa->ListPreg.Extraer(q - 1);
        pb->ListPreg.Insert(p, pq.release());
        e->fModificado = true;
    }
    // The question now right before the moved one; the moved one itself at 0.
    const int d = OrdenPregunta(pb->ListPreg[p > 0 ? p - 1 : 0]);
    for (const auto& l : e->ListPreg) {
        int& ini = l->nPregIni;
        int& fin = l->nPregFin;
        if (c > fin) {
            // The question came from behind the list. With list 3..5: d 5 asks and a yes gives
            // 3..6, d 1 gives 4..6, d 4 gives 3..6 without asking.
            if (d == fin) {
                if (UnirseAlGrupo(*l)) {
                    ++fin;
                    ++l->NumPreg;
                }
            } else if (d < fin && d < ini) {
                ++ini;
                ++fin;
            } else if (ini <= d && d < fin) {
                ++fin;
                ++l->NumPreg;
            }
        } else if (c < ini) {
            // The question came from before the list, whose own questions now sit one lower if it
            // passed them. With list 3..5: d 4 asks, yes gives 2..5 and no 2..4; d 7 gives 2..4, d
            // 3 gives 2..5, d 1 changes nothing.
            if (d == fin - 1) {
                // Right behind the list's last question: in it, or the list
                // moves up one and the question stays after it.
                --ini;
                if (UnirseAlGrupo(*l))
                    ++l->NumPreg;
                else
                    --fin;
            } else if (ini - 1 <= d && d >= fin) {
                --ini;
                --fin;
            } else if (ini - 1 <= d && d < fin) {
                --ini;
                ++l->NumPreg;
            }
        } else {
            // The question was in the list. With list 3..5 and c 4: d 5 gives 3..4, d 1 gives
            // 4..5, and d 4 keeps it inside with the bounds unchanged.
            if (d >= fin) {
                --fin;
                --l->NumPreg;
            } else if (d < ini || (p == 0 && d == ini)) {   // before the list; behind its first question it stays in
                ++ini;
                --l->NumPreg;
            }
        }
    }
}
