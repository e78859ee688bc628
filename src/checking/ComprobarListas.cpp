// The whole-study check of question lists: their order and recalculation,
// names, bounds, the jumps and filters that cross into or out of their
// rotating part, and their rotations; the names of the groups of lists.
#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/ListasPregCalculo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <algorithm>
#include <numeric>
#include <vector>

namespace {

// The lists in ascending order of their first question (lists that start
// together keep their order); the questions' links and the groups' bounds
// follow their lists.
void OrdenaListas(TEstudioQue& e)
{
    // Works in three stages: sort a vector of indexes, move the lists into that order, then
    // renumber whatever refers to a list by position. With starts 10, 3 and 7, vOrden becomes 1,
    // 2, 0 and vNueva, which maps old index to new, becomes 2, 0, 1.
    const int n = e.ListPreg.Count();
    bool fDesordenada = false;
    for (int i = 1; i < n; ++i)
        if (e.ListPreg[i]->nPregIni < e.ListPreg[i - 1]->nPregIni) fDesordenada = true;
    if (!fDesordenada) return;
    std::vector<int> vOrden(static_cast<size_t>(n));
    std::iota(vOrden.begin(), vOrden.end(), 0);
    // Sorting has to finish before the lists are taken out below, since the comparison reads them
    // through their old positions.
    std::stable_sort(vOrden.begin(), vOrden.end(),
                     [&e](int a, int b) { return e.ListPreg[a]->nPregIni < e.ListPreg[b]->nPregIni; });
    std::vector<int> vNueva(static_cast<size_t>(n));
    std::vector<std::unique_ptr<TListPreg>> vListas(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        vNueva[size_t(vOrden[size_t(i)])] = i;
        // Ownership moves out to vListas first, so that clearing the container does not destroy
        // the lists.
        vListas[size_t(i)] = e.ListPreg.Reemplazar(i, nullptr);
    }
    e.ListPreg.Clear();
    for (int i : vOrden) e.ListPreg.Add(std::move(vListas[size_t(i)]));
    // Question links are zero-based. A negative link, or one past the last list, is left as it is.
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg)
            if (q->nListPreg >= 0 && q->nListPreg < n) q->nListPreg = vNueva[size_t(q->nListPreg)];
    // Group bounds are one-based, hence the shifts by one, and a group with either bound out of
    // range is left alone.
    for (const auto& g : e.GrupListPreg)
        if (g->nGrupIni >= 1 && g->nGrupIni <= n && g->nGrupFin >= 1 && g->nGrupFin <= n) {
            const int a = vNueva[size_t(g->nGrupIni - 1)] + 1, b = vNueva[size_t(g->nGrupFin - 1)] + 1;
            // Sorting can swap the two ends, so they are put back in ascending order. In the
            // example above, a group 1 to 2 maps to 3 and 1 and is stored as 1 to 3.
            g->nGrupIni = std::min(a, b);
            g->nGrupFin = std::max(a, b);
        }
}

// A negative search result means the name is free. Otherwise the type the search fills in picks
// the message, and any type but the first three is reported as an image.
void NombreLista(TComprobacion& c, const QString& sNombre)
{
    QString sTipo;
    if (BuscaElemento(sNombre, sTipo) < 0) return;
    const char* sDonde = sTipo == QLatin1String("var")   ? "Ha sido utilizado en una variable"
                         : sTipo == QLatin1String("vid") ? "Ha sido utilizado en un vídeo"
                         : sTipo == QLatin1String("son") ? "Ha sido utilizado en un sonido"
                                                         : "Ha sido utilizado en una imagen";
    c.slErr << sNombre + u':' + Tr("El nombre del grupo no es válido.") + u' ' + Tr(sDonde);
}

// A jump or filter of one field, as the entries into a list see it.
struct TEntrada {
    int nVar;
    bool fFiltro;
};

// Lookup tables for checking the lists, built once from the pages and the registry. They hold
// registry indexes, so the registry must not change while the lists are checked.
struct TListas {
    TComprobacion& c;
    int nTotal = 0;
    // Design-order position (1-based) of each registered field; 0 off the pages.
    std::vector<int> vPosicion;
    // Target name to the jumps and filters that lead there, in registry
    // order, the filters of a field before its jumps.
    QHash<QString, std::vector<TEntrada>> hEntradas;

    explicit TListas(TComprobacion& cc) : c(cc)
    {
        // Running totals of questions before each page. Pages of 3, 2 and 4 questions give 0, 3,
        // 5, 9, so the first question of page 2 has position 3 + 1 = 4, and the last total is the
        // size of the questionnaire.
        std::vector<int> vAntes(1, 0);
        for (const auto& p : c.e.ListPag) vAntes.push_back(vAntes.back() + p->ListPreg.Count());
        nTotal = vAntes.back();
        const int n = NumVariables();
        vPosicion.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            const TVariableQue& v = *DameVariable(i);
            if (v.nPag > 0 && v.nPag < int(vAntes.size())) vPosicion[size_t(i)] = vAntes[size_t(v.nPag - 1)] + v.nPreg;
            for (const auto& f : v.Filtros) hEntradas[f->sNomVar].push_back({i, true});
            for (const auto& s : v.Saltos) hEntradas[s->sNomVar].push_back({i, false});
        }
    }

    static bool MismaPregunta(const TVariableQue& a, const TVariableQue& b) { return a.nPag == b.nPag && a.nPreg == b.nPreg; }

    // A target inside the field's own question, at or after the field.
    static bool Permitido(const TVariableQue& v, int nDestino)
    {
        // A target that is not found is refused, so links to unknown names are reported by the
        // caller.
        const TVariableQue* t = DameVariable(nDestino);
        return t && MismaPregunta(*t, v) && t->nNumVar >= v.nNumVar;
    }

    // Checks one field of the rotating part in both directions: first the links it holds, then the
    // links that reach it. Rotation moves whole questions, so only forward links within one
    // question are accepted.
    void Rotante(const TVariableQue& v)
    {
        for (const auto& f : v.Filtros) {
            if (f->sNomVar == QLatin1String("?")) continue;
            if (!Permitido(v, BuscaVariable(f->sNomVar)))
                c.slErr << v.sNomVar + QStringLiteral(": ") + Tr(" se encuentra en un grupo de preguntas y contiene un filtro no válido");
        }
        for (const auto& s : v.Saltos) {
            if (s->sNomVar == QLatin1String("?") || s->sNomVar.startsWith(u'@')) continue;
            if (!Permitido(v, BuscaVariable(s->sNomVar)))
                c.slErr << v.sNomVar + QStringLiteral(": ") + Tr(" se encuentra en un grupo de preguntas y contiene un salto no válido");
        }
        const auto it = hEntradas.constFind(v.sNomVar);
        if (it == hEntradas.constEnd()) return;
        // The mirror image of the test above: the source must be in the same question, at or
        // before this field. A backward filter from field 14 to field 13 of one question is thus
        // reported twice, once from each side and with different texts.
        for (const TEntrada& x : *it) {
            const TVariableQue& f = *DameVariable(x.nVar);
            if (MismaPregunta(f, v) && v.nNumVar >= f.nNumVar) continue;
            const char* sPatron = x.fFiltro ? " Tiene filtros que van a la variable %s que está incluida en un grupo de preguntas."
                                            : " Tiene saltos que van a la variable %s que está incluida en un grupo de preguntas.";
            c.slErr << f.sNomVar + QStringLiteral(": ") + FormatoMensaje(Tr(sPatron), {v.sNomVar});
        }
    }

    // Walks the rotations from last to first, so messages come out in that order, and adds up the
    // percentages for the check at the end.
    void Rotaciones(const TListPreg& l)
    {
        if (l.ilRotacion.IsEmpty()) return;
        const int n = l.nPregFin - l.nPregIni + 1;
        int nSuma = 0;
        for (int r = l.ilRotacion.Count() - 1; r >= 0; --r) {
            const TRotListPreg& rot = *l.ilRotacion[r];
            const QString& sOrden = rot.sOrden;
            const QString sPorcent = rot.sPorcent_Cond ? rot.sPorcent_Cond->sCondicion : QString();
            bool fOk = false;
            const int nPorcent = sPorcent.trimmed().toInt(&fOk);
            // Only percentages that are whole numbers are added; a condition in their place counts
            // for nothing.
            if (fOk) nSuma += nPorcent;
            const QString sMal = QStringLiteral("Revise la rotación ") + sOrden + QStringLiteral(" ya que no es correcta.");
            bool fEntero = false;
            sOrden.toInt(&fEntero);
            // A single number is an order too. In a list of 3 questions, 3;1;2 passes, while 3;1;4
            // is reported because 4 exceeds the list, and 1;2;3;4 is reported twice, for its
            // length and for its highest number.
            if (sOrden.contains(u';') || fEntero) {
                const QStringList sl = sOrden.split(u';');
                int nMayor = 0;
                bool fNumeros = true;
                for (const QString& s : sl) {
                    bool fPieza = false;
                    nMayor = std::max(nMayor, s.toInt(&fPieza));
                    fNumeros = fNumeros && fPieza;
                }
                if (!fNumeros) {
                    c.slErr << sMal;
                    continue;
                }
                if (sl.size() > n) c.slErr << sMal;
                if (nMayor > n) c.slErr << sMal;
            } else if (sOrden.startsWith(QLatin1String("VAR(")) && !EsIdentificadorMacro(sOrden)) {
                // Drops the four leading characters and the closing one, so VAR(P7) looks up P7.
                if (BuscaVariable(sOrden.mid(4, sOrden.size() - 5)) < 0) c.slErr << sMal;
            } else if (!DameListPregNom(sOrden) || sPorcent != QLatin1String("100")) {
                c.slErr << QStringLiteral("AA ") + sMal;
            }
        }
        // A sum of zero is accepted, as when no rotation has a numeric percentage. Shares of 50,
        // 30 and 20 pass; 50 and 30 alone are reported.
        if (nSuma != 100 && nSuma != 0)
            c.slErr << QStringLiteral("Los porcentajes del grupo ") + l.sNombre + QStringLiteral(" no suman 100.");
    }

    void Lista(const TListPreg& l)
    {
        NombreLista(c, l.sNombre);
        const QString sMal = Tr("La lista de preguntas está mal definida");
        // List bounds are zero-based, so the highest valid one is nTotal - 1.
        if (l.nPregIni >= nTotal || l.nPregFin >= nTotal || l.nPregFin < l.nPregIni)
            c.slErr << l.sNombre + u':' + sMal;
        // The list's name follows the message without a blank.
        if (l.nPregIni == 0) c.slErr << sMal + l.sNombre + u':' + Tr(" No puede estar al inicio del cuestionario");
        if (l.nPregFin + 1 == nTotal)
            c.slErr << sMal + l.sNombre + u':' + Tr(" No puede estar al final del cuestionario");
        for (int i = 0; i < int(vPosicion.size()); ++i) {
            const int nPos = vPosicion[size_t(i)];
            // Positions count from one and list bounds from zero. With nPregIni 4, nPregFin 8 and
            // one fixed question, the list covers positions 5 to 9 and only 6 to 9 are checked.
            // Fields off the pages have position 0 and are skipped.
            if (nPos > 0 && l.nPregIni + l.NumFijas < nPos && nPos <= l.nPregFin + 1) Rotante(*DameVariable(i));
        }
        Rotaciones(l);
    }
};

}   // namespace

// This check also changes the study: lists are sorted and recalculated first, so the checks and
// their messages follow the final order. Group names go through the same name test as list names.
void ComprobarListasPreguntas(TComprobacion& c)
{
    TEstudioQue& e = c.e;
    OrdenaListas(e);
    RecalculaListPreg();
    TListas t(c);
    for (const auto& l : e.ListPreg) {
        t.Lista(*l);
        ProgresoInc();
    }
    for (const auto& g : e.GrupListPreg) NombreLista(c, g->sNombre);
}
