/*
 * Numbers the pages, questions and elements of the current study, gives them default names and
 * puts the variable registry in the order of the design. OrdenarTodo writes positions into the
 * objects without moving them, and waits while a TOrdenDiferido is alive; the two share a counter
 * and a pending flag. OrdenaVariables works out the new order on plain pointers with TSecuencia
 * and hands it to AplicaOrden, which rebuilds the registry in one go. The remaining functions read
 * the same page and question tree to check that order, list jump targets, adjust question lists
 * that touch macro pages and mark the jumps that belong to flows.
 */
#include "editing/Renumeracion.h"

#include "common/Log.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace {

QString N(int n) { return QString::number(n); }

// pNum picks the member that takes the number, so one loop serves texts, images, sounds and
// videos. Numbers start at 1, one above the list index, and cada sees the element already
// numbered.
template <typename T, typename F>
void Numera(TListaPropia<T>& l, int nPag, int nPreg, int T::*pNum, F&& cada)
{
    for (int k = 1; k <= l.Count(); ++k) {
        T& x = *l[k - 1];
        x.nPag = nPag;
        x.nPreg = nPreg;
        x.*pNum = k;
        cada(x);
    }
}

// The question's texts in the order of their display entries, which are
// numbered 1, 2, ... in that order. Texts that no entry names follow them.
void OrdenaTextos(TPregunta& q)
{
    // Texts A, B, C with display entries 3, 1 end as C, A, B, and the entries become 1, 2. The
    // texts are first moved out of the list, so Clear destroys none of them; an emptied slot in
    // vTextos marks a text already placed. The nTex numbers are left for the caller to renew.
    const int n = q.ListText.Count();
    std::vector<std::unique_ptr<TTexto>> vTextos(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) vTextos[size_t(i)] = q.ListText.Reemplazar(i, nullptr);
    q.ListText.Clear();
    int k = 0;
    for (const auto& c : q.ListCompo) {
        if (c->Tipo != Tctexto || c->nIndice < 1 || c->nIndice > n || !vTextos[size_t(c->nIndice - 1)]) continue;
        q.ListText.Add(std::move(vTextos[size_t(c->nIndice - 1)]));
        c->nIndice = ++k;
    }
    for (auto& t : vTextos)
        if (t) q.ListText.Add(std::move(t));
}

// The header's or footer's texts and images named by their display entries.
void NombraEncabezadoPie(TPregunta& q, const QString& sTexto, const QString& sImagen)
{
    int t = 1, m = 1;
    for (const auto& c : q.ListCompo) {
        if (c->Tipo == Tctexto) {
            TTexto* x = q.ListText.Dame(c->nIndice - 1);
            // The entry must agree with the element's own number as well as its place in the list,
            // so nTex has to be up to date before this runs.
            if (x && x->nTex == c->nIndice) x->sNombre = sTexto + u' ' + N(t++);
        } else if (c->Tipo == TcImagen) {
            TImagen* x = q.ListImg.Dame(c->nIndice - 1);
            if (x && x->nImg == c->nIndice) x->sNombre = sImagen + N(m++);
        }
    }
}

// A valid name for a field: the normalised name, made to start with a letter
// and fit the length, then a free one when it is taken.
QString NombreValido(const QString& sActual)
{
    QString s;
    NormalizaNombre(sActual, s);
    // A normalised name 1EDAD becomes V1EDAD. The prefix goes in before the cut, so the result
    // stays within 20 characters.
    if (s.isEmpty() || !(s[0] >= u'A' && s[0] <= u'Z')) s.prepend(u'V');
    s.truncate(20);
    // The field itself is found under its folded name.
    const int nPropia = BuscaVariable(sActual);
    const int nOtra = BuscaVariable(s);
    if (nOtra >= 0 && nOtra != nPropia) {
        QString sLibre;
        // Shortens the stem one character at a time, from 20 down to 1, until the free name built
        // on it is also valid. If none is, the last one tried is returned.
        for (int nCorta = 0; nCorta < 20; ++nCorta) {
            DameNombreLibre(s.left(20 - nCorta), sLibre);
            if (EsNombreValido(sLibre)) break;
        }
        s = sLibre;
    }
    return s;
}

// The registry order as an order-statistic sequence: moving an entry to the
// end gives it a new key; positions come from a Fenwick tree over the keys.
class TSecuencia {
public:
    // Elements are the numbers 0 to n - 1, which start in that order; the empty vector is not read
    // because fInicio is true.
    explicit TSecuencia(int n) : nCuenta(n) { Compacta(std::vector<int>(), true); }

    int Posicion(int e) const { return Suma(vClave[size_t(e)]) - 1; }
    int En(int p) const
    {
        // Descends the tree by powers of two to the last slot whose running count is still below p
        // + 1; the next key holds the element. With n = 3 after AlFinal(0), key 0 is free, so
        // En(0) stops at k = 1 and returns element 1. p must lie in 0 to n - 1.
        int k = 0, nResto = p + 1;
        for (int b = nBit; b > 0; b >>= 1)
            if (k + b <= nCapacidad && vArbol[size_t(k + b)] < nResto) {
                k += b;
                nResto -= vArbol[size_t(k)];
            }
        return vElem[size_t(k)];   // key k (0-based) = tree slot k + 1
    }
    void AlFinal(int e)
    {
        // Each move uses up a key. When they run out, the live elements are given keys 0 to n - 1
        // again, which leaves at least n + 16 moves before the next rebuild.
        if (nSiguiente >= nCapacidad) Compacta(Orden(), false);
        Suma1(vClave[size_t(e)], -1);
        vClave[size_t(e)] = nSiguiente;
        vElem[size_t(nSiguiente)] = e;
        Suma1(nSiguiente++, 1);
    }
    std::vector<int> Orden() const
    {
        std::vector<int> v;
        v.reserve(size_t(nCuenta));
        // AlFinal leaves the element in the cell of its old key, so a cell counts only when vClave
        // still points back to it. Without that test a moved element would appear twice.
        for (int k = 0; k < nSiguiente; ++k)
            if (vElem[size_t(k)] >= 0 && vClave[size_t(vElem[size_t(k)])] == k) v.push_back(vElem[size_t(k)]);
        return v;
    }

private:
    void Compacta(const std::vector<int>& vOrden, bool fInicio)
    {
        nCapacidad = 2 * nCuenta + 16;
        vArbol.assign(size_t(nCapacidad) + 1, 0);
        vElem.assign(size_t(nCapacidad), -1);
        vClave.resize(size_t(nCuenta));
        for (int i = 0; i < nCuenta; ++i) {
            const int e = fInicio ? i : vOrden[size_t(i)];
            vClave[size_t(e)] = i;
            vElem[size_t(i)] = e;
            vArbol[size_t(i) + 1] = 1;
        }
        for (int i = 1; i <= nCapacidad; ++i) {
            const int j = i + (i & -i);
            if (j <= nCapacidad) vArbol[size_t(j)] += vArbol[size_t(i)];
        }
        nSiguiente = nCuenta;
        for (nBit = 1; nBit * 2 <= nCapacidad; nBit *= 2) {}
    }
    int Suma(int k) const
    {
        int s = 0;
        for (int i = k + 1; i > 0; i -= i & -i) s += vArbol[size_t(i)];
        return s;
    }
    void Suma1(int k, int d)
    {
        for (int i = k + 1; i <= nCapacidad; i += i & -i) vArbol[size_t(i)] += d;
    }

    int nCuenta, nCapacidad = 0, nSiguiente = 0, nBit = 1;
    // vArbol counts the live keys and is 1-based (key k is slot k + 1); vElem goes from key to
    // element, -1 when unused; vClave goes from element to its current key.
    std::vector<int> vArbol, vElem, vClave;
};

// The registry takes the order of the fields in v.
void AplicaOrden(const std::vector<TVariableQue*>& v)
{
    auto& r = gEdicion.Variables;
    QHash<const TVariableQue*, int> hPos;
    for (int i = 0; i < r.Count(); ++i) hPos.insert(r[i], i);
    // Ownership passes through vPropios, so v must name each registered field exactly once: one
    // left out would be destroyed here, and one named twice would add an empty entry. hPos is
    // filled beforehand, while the registry still holds its pointers.
    std::vector<std::unique_ptr<TVariableQue>> vPropios(size_t(r.Count()));
    for (int i = 0; i < r.Count(); ++i) vPropios[size_t(i)] = r.Reemplazar(i, nullptr);
    r.Clear();
    for (TVariableQue* p : v) r.Add(std::move(vPropios[size_t(hPos.value(p))]));
    InvalidaIndiceVariables();
}

void VariablesSistemaEnSuSitio(std::vector<TVariableQue*>& v, bool& fMovido)
{
    // Goes upwards, so inserting at s leaves the places already settled below it alone. A system
    // variable that is not found is skipped, and the others are still placed.
    for (int s = 0; s < nNumVariablesSistema && s < int(v.size()); ++s) {
        const QLatin1String sNombre(aNombresVariablesSistema[s]);
        if (v[size_t(s)]->sNomVar == sNombre) continue;
        const QString sPlegado = MayusculasAscii(sNombre);
        auto it = std::find_if(v.begin(), v.end(), [&](const TVariableQue* p) { return MayusculasAscii(p->sNomVar) == sPlegado; });
        if (it == v.end()) continue;
        TVariableQue* p = *it;
        v.erase(it);
        v.insert(v.begin() + s, p);
        fMovido = true;
    }
}

// Number of TOrdenDiferido objects alive; they may be nested.
int nDiferidos = 0;
bool fOrdenPendiente = false;

}   // namespace

TOrdenDiferido::TOrdenDiferido() { ++nDiferidos; }

// Only the end of the outermost object runs the pass, and once, however many calls were held back.
// The counter has to be 0 by then, or OrdenarTodo would just set the flag again.
TOrdenDiferido::~TOrdenDiferido()
{
    if (--nDiferidos > 0 || !fOrdenPendiente) return;
    fOrdenPendiente = false;
    OrdenarTodo();
}

void OrdenarTodo()
{
    if (nDiferidos > 0) {
        fOrdenPendiente = true;
        return;
    }
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    EscribirLog(QStringLiteral("comprobartodo.txt"), QStringLiteral("Inicia OrdenarTodo"));
    // AplicaOrden does not touch nNumVar, so after a reorder the field numbers are stale until
    // this pass has run.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
    int nPregunta = 1;
    for (int i = 1; i <= e->ListPag.Count(); ++i) {
        TPagina& p = *e->ListPag[i - 1];
        p.nPagina = i;
        for (int j = 1; j <= p.ListPreg.Count(); ++j) {
            TPregunta& q = *p.ListPreg[j - 1];
            q.nPag = i;
            q.nPreg = j;
            // Runs on across pages: after a first page with 2 questions, the second page starts at
            // 3.
            q.nPregunta = nPregunta++;
            for (int k = 1; k <= q.ListVar.Count(); ++k) {
                TVariableQue& v = *q.ListVar[k - 1];
                v.nPag = i;
                v.nPreg = j;
                v.nVari = k;
            }
            const auto nada = [](auto&) {};
            Numera(q.ListText, i, j, &TTexto::nTex, nada);
            Numera(q.ListImg, i, j, &TImagen::nImg, nada);
            Numera(q.ListSon, i, j, &TSonido::nSon, nada);
            Numera(q.ListVideo, i, j, &TVideo::nVid, nada);
        }
    }
    EscribirLog(QStringLiteral("comprobartodo.txt"), QStringLiteral("fin comprobartodo"));
}

void RenombraPorDefecto()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Must come before the numbering below: it makes each entry's nIndice follow the text order,
    // which the names given through ListCompo depend on.
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) OrdenaTextos(*q);
    if (e->idPie) OrdenaTextos(*e->idPie);
    if (e->idEncabezado) OrdenaTextos(*e->idEncabezado);

    // The next panel and text numbers, not restarted per page; being one ahead, they are stored
    // less 1 at the end.
    int c = 1, t = 1, nImagenes = 0;
    const QString sPantalla = Tr("Pantalla "), sPanel = Tr("Panel "), sTexto = Tr("Texto");
    for (int j = 1; j <= e->ListPag.Count(); ++j) {
        TPagina& p = *e->ListPag[j - 1];
        p.sNombre = sPantalla + N(j);
        for (int k = 1; k <= p.ListPreg.Count(); ++k) {
            TPregunta& q = *p.ListPreg[k - 1];
            q.sNomPre = sPanel + N(c);
            q.sNombre = q.sNomPre;
            Numera(q.ListText, j, k, &TTexto::nTex, [](auto&) {});
            Numera(q.ListImg, j, k, &TImagen::nImg, [&nImagenes](auto&) { ++nImagenes; });
            Numera(q.ListSon, j, k, &TSonido::nSon, [](auto&) {});
            Numera(q.ListVideo, j, k, &TVideo::nVid, [](auto&) {});
            for (const auto& comp : q.ListCompo) {
                if (comp->Tipo != Tctexto) continue;
                TTexto* x = q.ListText.Dame(comp->nIndice - 1);
                if (x && x->nTex == comp->nIndice) x->sNombre = sTexto + u' ' + N(t++);
            }
            ++c;
        }
    }

    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (EsNombreValido(v->sNomVar) && MayusculasAscii(v->sNomVar) == v->sNomVar) continue;
        // The old name is copied because the rename overwrites it. The warning reads the new one
        // back from the field, and a refused rename leaves no warning.
        const QString sAntes = v->sNomVar, sNuevo = NombreValido(sAntes);
        if (RenombraVariableRegistro(n, sNuevo))
            e->slWarnings << sAntes + QStringLiteral(" -> ") + DameVariable(n)->sNomVar;
    }

    // Header and footer are not in ListPag, so the loops above did not number their texts;
    // NombraEncabezadoPie compares nTex and needs it set.
    for (TPregunta* q : {e->idPie.get(), e->idEncabezado.get()})
        if (q)
            for (int k = 1; k <= q->ListText.Count(); ++k) q->ListText[k - 1]->nTex = k;

    e->nPre = c - 1;
    e->nImg = nImagenes;
    e->nBot = 0;
    e->nTex = t - 1;
    e->fModificado = true;
    if (e->idEncabezado) NombraEncabezadoPie(*e->idEncabezado, Tr("Texto Encabezado "), Tr("Imagen encabezado "));
    if (e->idPie) NombraEncabezadoPie(*e->idPie, Tr("Texto Pie "), Tr("Imagen pie "));
}

void OrdenaVariables()
{
    TEstudioQue* e = DameEstudio();
    const int n = NumVariables();
    if (!e || n == 0) return;
    std::vector<TVariableQue*> vInicial(static_cast<size_t>(n));
    QHash<const TVariableQue*, int> hElem;
    for (int i = 0; i < n; ++i) {
        vInicial[size_t(i)] = DameVariable(i);
        hElem.insert(vInicial[size_t(i)], i);
    }
    // Fields of no page with the field before them.
    std::vector<std::pair<TVariableQue*, TVariableQue*>> vPares;
    // Taken from the initial order, before any move, so the old neighbour is still known
    // afterwards.
    for (int i = 1; i < n; ++i)
        if (vInicial[size_t(i)]->nPag == 0) vPares.emplace_back(vInicial[size_t(i)], vInicial[size_t(i - 1)]);
    // The design's fields in order.
    std::vector<int> vDiseno;
    std::vector<bool> vEnDiseno(size_t(n), false);
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg)
            for (const auto& c : q->ListCompo) {
                if (c->Tipo != TcVariable) continue;
                TVariableQue* v = q->ListVar.Count() >= c->nIndice && c->nIndice > 0 ? q->ListVar[c->nIndice - 1] : nullptr;
                const int x = v ? hElem.value(v, -1) : -1;
                if (x < 0) continue;
                vDiseno.push_back(x);
                vEnDiseno[size_t(x)] = true;
            }
    // Each design field to the end, then the run of fields not in the design
    // found at its old place, every other one, as single moves would leave it.
    bool fMovido = false;
    TSecuencia s(n);
    // With fields 0 1 2 3 and 0 and 3 in the design, 0 goes to the end (1 2 3 0) and 1 follows it
    // (2 3 0 1); position 1 now holds 3, a design field, so the run stops. Then 3 goes to the end,
    // which gives 2 0 1 3. A removal shifts the rest down while p goes up, hence every other one.
    for (int x : vDiseno) {
        int p = s.Posicion(x);
        s.AlFinal(x);
        fMovido = true;
        while (p < n && !vEnDiseno[size_t(s.En(p))]) {
            s.AlFinal(s.En(p));
            ++p;
        }
    }
    std::vector<TVariableQue*> v;
    v.reserve(size_t(n));
    for (int x : s.Orden()) v.push_back(vInicial[size_t(x)]);
    VariablesSistemaEnSuSitio(v, fMovido);
    for (const auto& [pCampo, pAntes] : vPares) {
        // Both places are searched anew for each pair, as the moves before may have shifted them.
        const int a = int(std::find(v.begin(), v.end(), pCampo) - v.begin());
        const int b = int(std::find(v.begin(), v.end(), pAntes) - v.begin());
        if (a < 12 || a == b + 1) continue;
        v.erase(v.begin() + a);
        v.insert(v.begin() + b, pCampo);
        fMovido = true;
    }
    // Repeated because the moves of the pairs can push a system variable out of its place.
    VariablesSistemaEnSuSitio(v, fMovido);
    AplicaOrden(v);
    if (fMovido) e->fModificado = true;
}

bool CompruebaOrdenVariables()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return true;
    for (int s = 0; s < nNumVariablesSistema; ++s) {
        const TVariableQue* v = DameVariable(s);
        if (!v || v->sNomVar != QLatin1String(aNombresVariablesSistema[s])) return false;
    }
    QHash<const TVariableQue*, int> hNum;
    for (int i = 0; i < NumVariables(); ++i) hNum.insert(DameVariable(i), i);
    int nAntes = -1;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg)
            for (const TVariableQue* v : q->ListVar) {
                const int nNum = hNum.value(v, -1);
                // Gaps are allowed, a step back is not: registry numbers 20, 23, 31 pass, while
                // 20, 31, 23 fail. The walk follows ListVar, not the display entries that
                // OrdenaVariables uses.
                if (nNum < nAntes) return false;
                nAntes = nNum;
            }
    return true;
}

QStringList DameListaDestinos()
{
    QStringList sl;
    const TEstudioQue* e = DameEstudio();
    if (!e) return sl;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) {
            if (q->Bloque == 2) continue;
            for (const auto& c : q->ListCompo) {
                const int i = c->nIndice - 1;
                if (c->Tipo == TcVariable) {
                    const TVariableQue* v = i >= 0 && i < q->ListVar.Count() ? q->ListVar[i] : nullptr;
                    // Of the fields whose nCuadro is not -1, those with a name ending in _1 are
                    // listed: P5_1 is, P5_2 is not.
                    if (v && (v->nCuadro == -1 || v->sNomVar.endsWith(QLatin1String("_1")))) sl << v->sNomVar;
                } else if (c->Tipo == TcSonido) {
                    if (const TSonido* s = q->ListSon.Dame(i)) sl << s->sNombre;
                } else if (c->Tipo == TcVideo) {
                    if (const TVideo* v = q->ListVideo.Dame(i)) sl << v->sNombre;
                }
            }
        }
    return sl;
}

bool AjustaListPregMacros()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return false;
    // Stored position n is the first question, in design order, whose running
    // number nPregunta is n + 1 (DamePreguntaGlobal); its page's macro flag.
    QHash<int, bool> hMacro;
    int nMayor = 0;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg)
            if (!hMacro.contains(q->nPregunta)) {
                hMacro.insert(q->nPregunta, p->fMacro);
                nMayor = std::max(nMayor, q->nPregunta);
            }
    const auto hayMacro = [&hMacro, nMayor](int a, int b) {
        // Positions are 0-based and nPregunta starts at 1, so a list from 3 to 5 looks up
        // questions 4, 5 and 6. The limits keep a range that overshoots the study from being
        // walked in full.
        for (int i = std::max(a, 0); i <= b && i < nMayor; ++i)
            if (hMacro.value(i + 1, false)) return true;
        return false;
    };
    bool fCambio = false;
    for (const auto& l : e->ListPreg)
        if (hayMacro(l->nPregIni, l->nPregFin)) {
            // Both ends count: 3 to 5 gives 3, and all of them become fixed.
            l->NumPreg = l->nPregFin - l->nPregIni + 1;
            l->NumFijas = l->NumPreg;
            fCambio = true;
        }
    for (const auto& g : e->GrupListPreg) {
        // Group ends are list numbers from 1. The range tested runs from the first question of the
        // first list to the last of the last; NumPreg here counts lists, not questions.
        const TListPreg* a = e->ListPreg.Dame(g->nGrupIni - 1);
        const TListPreg* b = e->ListPreg.Dame(g->nGrupFin - 1);
        if (a && b && hayMacro(a->nPregIni, b->nPregFin)) {
            g->NumPreg = g->nGrupFin - g->nGrupIni + 1;
            fCambio = true;
        }
    }
    return fCambio;
}

void MarcaSaltosFlujos()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& f : e->ListFlu) {
        if (f->slVarPri.isEmpty()) continue;
        const QString sPri = f->slVarPri.first();
        const QString sLast = QStringLiteral("LAST(") + sPri + QStringLiteral(")=");
        // Marks the jumps from the flow's first main field to a start field whose condition
        // contains LAST(name)=, and below, those from an end field back to it whose condition is
        // exactly TRUE. Names are compared with case, and the mark is set here but never cleared.
        if (TVariableQue* v = DameVariable(BuscaVariable(sPri)))
            for (const QString& sIni : f->slVarInicio)
                for (const auto& s : v->Saltos)
                    if (s->sNomVar == sIni && s->sCondicion.contains(sLast)) s->fSistema = true;
        for (const QString& sFin : f->slVarFin)
            if (TVariableQue* v = DameVariable(BuscaVariable(sFin)))
                for (const auto& s : v->Saltos)
                    if (s->sNomVar == sPri && s->sCondicion == QLatin1String("TRUE")) s->fSistema = true;
    }
}
