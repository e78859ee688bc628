// The whole-study check of content generators, field names against each
// other and against item tables, self-administered texts, the individual
// selector, and the compiled code of quotas and final actions.
#include "checking/FormatoMensaje.h"
#include "checking/SeccionesComprobar.h"
#include "common/Traduccion.h"
#include "editing/AlmacenCuotas.h"
#include "model/EstudioActual.h"
#include "editing/Preguntas.h"
#include "expr/CodigoOptimizado.h"
#include "expr/CompiladorCompartido.h"
#include "expr/MemoCompilacion.h"
#include "model/Compilacion.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace {

QString N(int n) { return QString::number(n); }

void Generadores(TComprobacion& c)
{
    std::vector<int> v;
    for (int i = 0; i < NumVariables(); ++i)
        if (DameVariable(i)->nGenerador != -1) v.push_back(DameVariable(i)->nGenerador);
    std::sort(v.begin(), v.end());
    int m = 0;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i] == v[i - 1]) ++m;
    c.e.fGeneradoresRepetidos = m != 0;
    gModelo.fGeneradoresRepetidos = m != 0;
    if (m != 0)
        c.slErr << FormatoMensaje(QStringLiteral("Hay %s generadores repetidos por lo que se pueden producir problemas en la base de datos. Guarde para intentar solucionarlo."),
                                  {N(m)});
}

// Names sorted by their folded form, then by the exact text, so that equal
// names always stand side by side.
void Nombres(TComprobacion& c)
{
    std::vector<std::pair<QString, QString>> v;
    v.reserve(size_t(NumVariables()));
    for (int i = 0; i < NumVariables(); ++i) v.emplace_back(Plegado(DameVariable(i)->sNomVar), DameVariable(i)->sNomVar);
    std::sort(v.begin(), v.end());
    QSet<QString> setTablas, setSubtablas;
    for (const auto& t : c.e.ListTablasItems) {
        setTablas.insert(t->sNomTabla);
        if (t->ilSubtablas.Count() >= 2)
            for (const auto& s : t->ilSubtablas) setSubtablas.insert(t->sNomTabla + u'_' + s->sNombre);
    }
    for (size_t i = 0; i < v.size(); ++i) {
        const QString& s = v[i].second;
        if (i + 1 < v.size() && v[i + 1].second == s) {
            c.slErr << Tr("Nombre de variable repetido: ") + v[i + 1].second;
            continue;
        }
        if (setTablas.contains(s))
            c.slErr << FormatoMensaje(QStringLiteral("La variable %s ya existe como nombre de tabla de items"), {s});
        if (setSubtablas.contains(s))
            c.slErr << FormatoMensaje(QStringLiteral("La variable %s ya existe como nombre de subtabla de items"), {s});
    }
}

void Selector(TComprobacion& c)
{
    const TSelIndividuos* sel = c.e.nSelIndividuo.get();
    if (!sel || !DamePregunta(1, 1) || c.e.ListPag.IsEmpty() || c.e.ListPag.Last()->ListPreg.IsEmpty()) return;
    const TIntegerList& il = c.ilSelector;
    if (il.Count() < 3 || il[0] != 2 || il[1] != 3 || il[2] != 0)
        c.slErr << Tr("El orden del selector del individuo no es correcto.");
    int w = 0;
    for (const QString* s : {&sel->sSexo, &sel->sEdad, &sel->sOtra})
        if (!s->isEmpty()) ++w;
    const auto combina = [&](const QString& sCondicion) {
        if (sCondicion.count(QLatin1String(" Y ")) != w - 1) return false;
        const QString s = u' ' + sCondicion;
        return s.contains(u' ' + sel->sSexo + u'=') && s.contains(u' ' + sel->sEdad + u'=') &&
               (w != 3 || s.contains(u' ' + sel->sOtra + u'='));
    };
    for (int n = 0; n < NumCuotas(); ++n)
        if (combina(DameCondicionCuota(n))) return;
    c.slErr << FormatoMensaje(Tr("No existe cuota combinada entre las variables %s y %s."), {sel->sSexo, sel->sEdad});
}

// Compiled directly; with a reference code the JSON text is written against
// it. Without an error the binary code is the holder's own; with one the
// holder keeps its binary code.
bool Compila(TExpComp& x, const QByteArray* pRef)
{
    if (!CompilaCondicionDirecta(x, TFalloDirecta::ConservaBinario)) return false;
    if (pRef && !pRef->isEmpty()) x.sCodComp = CompiladoOptimizado(x.sCondicion, *pRef, true);
    return true;
}

void Cuotas(TComprobacion& c)
{
    const QString sCuota = Tr("Cuota ");
    const auto error = [&](const TExpComp& x, int nPos) {
        c.slErr << sCuota + N(nPos) + QStringLiteral(": ") + x.sCondicion;
    };
    QSet<const TExpComp*> compiladas;
    const auto compila = [&](TExpComp& x, int nPos, const QByteArray* pRef) {
        if (x.sCondicion.isEmpty()) return true;
        const bool fPrimera = !compiladas.contains(&x);
        compiladas.insert(&x);
        const bool fBien = Compila(x, pRef);
        if (!fBien && fPrimera) error(x, nPos);
        return fBien;
    };
    for (int v = 0; v < c.e.ListaCuotasCompletas.Count(); ++v) {
        TCuotas& k = *c.e.ListaCuotasCompletas[v];
        // A complete quota that does not compile keeps its old code, which
        // its group's quotas are then not written against.
        const QByteArray* pRef = compila(k, v + 1, nullptr) ? &k.mst : nullptr;
        for (const TListaPropia<TCuotas>* l : {&c.e.ListaCuotas, &c.e.ListaCuotasBorradas})
            for (int p = 0; p < l->Count(); ++p) {
                TCuotas& q = *(*l)[p];
                if (q.nGrp == k.nGrp) compila(q, p + 1, pRef);
            }
    }
    // A quota of a group without a complete quota keeps its code, but a
    // condition that does not compile is reported all the same.
    for (const TListaPropia<TCuotas>* l : {&c.e.ListaCuotas, &c.e.ListaCuotasBorradas})
        for (int p = 0; p < l->Count(); ++p) {
            const TCuotas& q = *(*l)[p];
            if (q.sCondicion.isEmpty() || compiladas.contains(&q)) continue;
            TExpComp prueba;
            prueba.sCondicion = q.sCondicion;
            if (!CompilaCondicionDirecta(prueba)) error(q, p + 1);
        }
}

void AccionesFinales(TComprobacion& c)
{
    for (int i = 0; i < c.e.ListAcciones.Count(); ++i) {
        TAccFinales& a = *c.e.ListAcciones[i];
        if (!a.sCondicion.isEmpty() && !CompilaCondicionDirecta(a, TFalloDirecta::ConservaBinario))
            c.slErr << Tr("Acción final ") + N(i + 1) + QStringLiteral(": ") + a.sCondicion;
    }
}

}   // namespace

void ComprobarNombresCuotasAcciones(TComprobacion& c)
{
    Generadores(c);
    Nombres(c);
    for (const auto& l : c.e.ListIdiomas)
        if (l->sIdiomaAuto.isEmpty())
            c.slErr << FormatoMensaje(Tr("El idioma %S no tiene definidos los textos autoadministrados"), {l->sDescripcion});
    Selector(c);
    Cuotas(c);
    AccionesFinales(c);
}
