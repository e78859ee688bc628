// The whole-study check of special flows: branches that cross question
// lists or end the questionnaire, jumps and filters that leave or enter a
// flow, and the flow codes of the fields inside the branches.
#include "checking/ComprobarFlujos.h"

#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <algorithm>
#include <vector>

namespace {

// Flattens the pages into design order, so an index into the result is the zero-based question
// position that nPregIni and nPregFin of a list refer to. The pointers are borrowed from the
// study, so the result holds only while its questions stay as they are.
std::vector<TPregunta*> PreguntasDiseno(const TEstudioQue& e)
{
    std::vector<TPregunta*> v;
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg) v.push_back(q.get());
    return v;
}

// The fields of each list are stamped with ngrupo before the list is tested, and the first
// crossing ends the walk, so later lists are not stamped by that call. For the range 10 to 20, a
// list holding fields 15 to 25 or 5 to 15 crosses; one holding 12 to 18 or 5 to 25 does not.
bool Cruza(const TEstudioQue& e, const std::vector<TPregunta*>& vPreg, int nIni, int nFin)
{
    const int nPreg = int(vPreg.size());
    for (int n = 1; n <= e.ListPreg.Count(); ++n) {
        const TListPreg& l = *e.ListPreg[n - 1];
        // The bounds index vPreg, so they are clamped to the questions that exist; if nothing is
        // left, a exceeds b and the loops below do not run.
        const int a = std::max(l.nPregIni, 0), b = std::min(l.nPregFin, nPreg - 1);
        for (int i = a; i <= b; ++i)
            for (TVariableQue* v : vPreg[size_t(i)]->ListVar) v->ngrupo = n;
        // Questions without fields are skipped from both ends. If a first field is found, so is a
        // last one; a list with no fields cannot cross anything.
        int nPrimera = -1, nUltima = -1;
        for (int i = a; i <= b && nPrimera < 0; ++i)
            if (!vPreg[size_t(i)]->ListVar.IsEmpty()) nPrimera = vPreg[size_t(i)]->ListVar.First()->nNumVar;
        for (int i = b; i >= a && nUltima < 0; --i)
            if (!vPreg[size_t(i)]->ListVar.IsEmpty()) nUltima = vPreg[size_t(i)]->ListVar.Last()->nNumVar;
        if (nPrimera < 0) continue;
        if ((nIni < nPrimera && nPrimera < nFin && nUltima >= nFin) || (nIni < nUltima && nUltima < nFin && nPrimera <= nIni))
            return true;
    }
    return false;
}

// Entry j of each vector belongs to the jump or filter at index j of the same field, so both must
// be walked with one index.
struct TDestinos {
    std::vector<int> vSaltos, vFiltros;   // registry numbers of the targets; -1 not a field
};

// Holds what the checks of all flows share, resolved once in the constructor. Everything is
// reached by index, so the registry and the jumps and filters of its fields must not change while
// it is in use.
struct TFlujos {
    TComprobacion& c;
    std::vector<TPregunta*> vPreg;
    std::vector<TDestinos> vDestinos;
    int nUltimaPag = 0, nUltimaPreg = 0;

    explicit TFlujos(TComprobacion& cc) : c(cc), vPreg(PreguntasDiseno(cc.e))
    {
        const int n = NumVariables();
        vDestinos.resize(size_t(n));
        for (int i = 0; i < n; ++i) {
            const TVariableQue& v = *DameVariable(i);
            for (const auto& s : v.Saltos) vDestinos[size_t(i)].vSaltos.push_back(BuscaVariable(s->sNomVar));
            for (const auto& f : v.Filtros) vDestinos[size_t(i)].vFiltros.push_back(BuscaVariable(f->sNomVar));
        }
        nUltimaPag = c.e.ListPag.Count();
        nUltimaPreg = nUltimaPag > 0 ? c.e.ListPag.Last()->ListPreg.Count() : 0;
    }

    void Error(const TVariableQue& v, const char* sPatron, const QString& sDestino)
    {
        c.slErr << v.sNomVar + QStringLiteral(": ") + FormatoMensaje(Tr(sPatron), {sDestino});
    }

    static bool Visible(const TVariableQue& v) { return !v.Oculta && !v.fOculta; }

    void Flujo(const TFlujo& f, const QString& sEtiqueta)
    {
        const char* const sSaltosOrden = " Tiene saltos que van a la variable %s que interfieren el orden del flujo especial.";
        const char* const sFiltrosOrden = " Tiene filtros que van a la variable %s que interfieren el orden del flujo especial.";
        // Every field the flow names must be registered.
        const QString sPri = f.slVarPri.value(0);
        // Starts and ends are paired by index; a surplus name in the longer list makes no branch
        // and is not looked up.
        const int nRamas = int(std::min(f.slVarInicio.size(), f.slVarFin.size()));
        QStringList slNombres{sPri};
        for (int b = 0; b < nRamas; ++b) slNombres << f.slVarInicio[b] << f.slVarFin[b];
        for (const QString& s : slNombres)
            if (BuscaVariable(s) < 0) {
                c.slErr << sEtiqueta + QStringLiteral(": ") + s + Tr(" No existe. ");
                // One unknown name ends the check of this flow, because the code below
                // dereferences each lookup without testing it.
                return;
            }
        const int nPri = BuscaVariable(sPri);
        const TVariableQue& pri = *DameVariable(nPri);
        int nUltimoFin = 0;
        for (int b = 0; b < nRamas; ++b) nUltimoFin = std::max(nUltimoFin, DameVariable(BuscaVariable(f.slVarFin[b]))->nNumVar);
        // The first visible field after the furthest branch end. If that end is 12 and fields 13
        // and 14 are hidden, this becomes 15; with no visible field left it stays at 12.
        int nSiguiente = nUltimoFin;
        for (int i = nUltimoFin + 1; i < NumVariables(); ++i)
            if (Visible(*DameVariable(i))) {
                nSiguiente = i;
                break;
            }
        // Starting values that any branch replaces. With no branches they leave an empty range, so
        // the last loop does nothing.
        int nMenor = NumVariables(), nMayor = -1;
        for (int b = 0; b < nRamas; ++b) {
            const int s = BuscaVariable(f.slVarInicio[b]), e = BuscaVariable(f.slVarFin[b]);
            nMenor = std::min(nMenor, s);
            nMayor = std::max(nMayor, e);
            if (Cruza(c.e, vPreg, s, e)) c.slErr << sEtiqueta + u':' + Tr(" Se encuentra cruzado con un grupo de preguntas");
            const TVariableQue& ve = *DameVariable(e);
            // nPag and nPreg count from one, so equality with the two totals means the branch ends
            // in the last question of the last page.
            if (ve.nPag == nUltimaPag && ve.nPreg == nUltimaPreg)
                c.slErr << sEtiqueta + u':' + Tr(" No puede estar al final del cuestionario");
            // A branch without a code of its own counts as not exclusive. The stored code is one
            // higher than the index passed here.
            const bool fExcluyente = b < f.ilCodigos.Count() && DameExcluyenteCodigo(nPri, f.ilCodigos[b] - 1) == 1;
            for (int k = s; k <= e; ++k) {
                const TVariableQue& v = *DameVariable(k);
                for (int j = 0; j < v.Saltos.Count(); ++j) {
                    const int t = vDestinos[size_t(k)].vSaltos[size_t(j)];
                    // Three kinds of jump pass: inside the branch, from its last field back to the
                    // main field, and from an exclusive branch to the field after the flow. With a
                    // branch 5 to 8 and main field 4, a jump from 8 to 4 passes but one from 6 to
                    // 4 is reported. An unresolved target is -1, fits none of these and is
                    // reported too.
                    if ((s <= t && t <= e) || (k == e && t == nPri) || (t == nSiguiente && fExcluyente)) continue;
                    Error(v, sSaltosOrden, v.Saltos[j]->sNomVar);
                }
            }
            // The filters of the branch after all of its jumps.
            for (int k = s; k <= e; ++k) {
                const TVariableQue& v = *DameVariable(k);
                for (int j = 0; j < v.Filtros.Count(); ++j) {
                    const int t = vDestinos[size_t(k)].vFiltros[size_t(j)];
                    // The last field of the branch gets no exemption: each filter on it is
                    // reported, even one that stays inside the branch.
                    if (k != e && ((s <= t && t <= e) || v.Filtros[j]->sNomVar == QLatin1String("?"))) continue;
                    Error(v, sFiltrosOrden, v.Filtros[j]->sNomVar);
                }
            }
        }
        // A jump from the main field into a flow is accepted only if its condition contains this
        // exact text, for instance LAST(P4)= for a field named P4.
        const QString sLast = QStringLiteral("LAST(") + pri.sNomVar + QStringLiteral(")=");
        // True for a field of any flow, not just the one being checked. Unresolved targets are
        // ruled out before the lookup.
        const auto enFlujo = [](int t) { return t >= 0 && DameVariable(t)->nFlujo > 0; };
        for (int j = 0; j < pri.Saltos.Count(); ++j)
            if (!pri.Saltos[j]->sCondicion.contains(sLast) && enFlujo(vDestinos[size_t(nPri)].vSaltos[size_t(j)]))
                Error(pri, sSaltosOrden, pri.Saltos[j]->sNomVar);
        for (int j = 0; j < pri.Filtros.Count(); ++j)
            if (pri.Filtros[j]->sNomVar == QLatin1String("?") || enFlujo(vDestinos[size_t(nPri)].vFiltros[size_t(j)]))
                Error(pri, sFiltrosOrden, pri.Filtros[j]->sNomVar);
        if (nRamas > 0) {
            const int nPrimera = BuscaVariable(f.slVarInicio[0]), nFin = BuscaVariable(f.slVarFin[nRamas - 1]);
            for (int k = 0; k < NumVariables(); ++k) {
                // The main field and the branches were judged above; from here on, only fields
                // outside that span are checked for links into it.
                if (k >= nPri && k <= nFin) continue;
                const TVariableQue& v = *DameVariable(k);
                const TDestinos& d = vDestinos[size_t(k)];
                for (size_t j = 0; j < d.vFiltros.size(); ++j)
                    if (nPrimera <= d.vFiltros[j] && d.vFiltros[j] <= nFin)
                        Error(v, " Tiene filtros que van a la variable %s que está incluida en un flujo especial.",
                              v.Filtros[int(j)]->sNomVar);
                for (size_t j = 0; j < d.vSaltos.size(); ++j)
                    if (nPrimera <= d.vSaltos[j] && d.vSaltos[j] <= nFin)
                        Error(v, " Tiene saltos que van a la variable %s que está incluida en un flujo especial.",
                              v.Saltos[int(j)]->sNomVar);
            }
        }
        // The span runs from the lowest start to the highest end, so fields lying between two
        // branches must have a valid code as well.
        for (int k = nMenor; k <= nMayor; ++k)
            if (DameVariable(k)->nDefCodFlujo == -1)
                c.slErr << DameVariable(k)->sNomVar + QStringLiteral(": ") + QStringLiteral("Flujo erroneo ") + sEtiqueta;
    }
};

}   // namespace

// With no current study there is nothing to cross and the answer is false. The question list is
// rebuilt on each call.
bool CruzaGrupoPreguntas(int nIni, int nFin)
{
    const TEstudioQue* e = DameEstudio();
    return e && Cruza(*e, PreguntasDiseno(*e), nIni, nFin);
}

void ComprobarFlujosEspeciales(TComprobacion& c)
{
    if (c.e.ListFlu.IsEmpty()) return;
    // One object serves all flows, so the targets of the whole registry are looked up only once.
    TFlujos t(c);
    for (int f = 0; f < c.e.ListFlu.Count(); ++f)
        t.Flujo(*c.e.ListFlu[f], FormatoMensaje(Tr("Flujo nº %s"), {QString::number(f + 1)}));
}
