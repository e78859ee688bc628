#include "common/Misc.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// Calls f on every class list of the study, in the order the renaming walks
// them, until f answers true.
template <typename E, typename F>
void RecorreClases(E& e, F f)
{
    const auto tabla = [&e](int n) -> TTablaitems* {
        for (const auto& t : e.ListTablasItems)
            if (t->nTablaitems == n) return t.get();
        return nullptr;
    };
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg) {
            for (const auto& t : q->ListText)
                if (f(t->sClase)) return;
            for (TVariableQue* v : q->ListVar)
                if (f(v->sClase)) return;
            if (TTablaitems* t = q->nTitems >= 0 ? tabla(q->nTitems) : nullptr)
                for (QString* s : {&t->sClasePre, &t->sClaseCod, &t->sClaseText, &t->sClaseVars, &t->sClasePie})
                    if (f(*s)) return;
        }
    for (const TPregunta* q : {e.idEncabezado.get(), e.idPie.get()})
        if (q)
            for (const auto& t : q->ListText)
                if (f(t->sClase)) return;
    for (auto* s : {&e.ClaseVar, &e.ClaseTIPre, &e.ClaseTIPie, &e.ClaseTICol, &e.ClaseTIFil, &e.ClaseSubTICol,
                    &e.ClaseTIVar})
        if (!s->isEmpty() && f(*s)) return;
}

bool EsCaracterNombreClase(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_');
}

}   // namespace

void TEstudioQue::CargaClasses(const QString& sCad)
{
    slClasses.clear();
    for (const QString& sPieza : sCad.split(QLatin1Char(';'))) {
        if (sPieza.contains(QLatin1Char('+')) || sPieza.contains(QLatin1Char('>')) || sPieza.contains(QLatin1Char('#')))
            continue;
        qsizetype n = sPieza.indexOf(QLatin1Char(':'));
        if (n < 0) n = sPieza.indexOf(QLatin1Char(' '));
        QString s = n < 0 ? sPieza : sPieza.left(n);
        if (const qsizetype p = s.indexOf(QLatin1Char('.')); p >= 0) s.remove(p, 1);
        if (!s.isEmpty() && !slClasses.contains(s)) slClasses += s;
    }
}

QString ReglaClaseCSS(const QString& sCss, const QString& snom)
{
    const QString sBusca = QLatin1Char('.') + snom;
    for (qsizetype i = sCss.indexOf(sBusca); i >= 0 && !snom.isEmpty(); i = sCss.indexOf(sBusca, i + 1)) {
        const qsizetype nFinNombre = i + sBusca.size();
        if (nFinNombre < sCss.size() && EsCaracterNombreClase(sCss[nFinNombre])) continue;   // a longer name
        const qsizetype nFin = sCss.indexOf(QLatin1Char('}'), nFinNombre);
        return nFin < 0 ? QString() : sCss.mid(i, nFin - i + 1);
    }
    return QString();
}

QString TEstudioQue::DameClaseCSS(const QString& snom) const { return ReglaClaseCSS(CSS, snom); }

void TEstudioQue::ActNomClases(const QStringList& slNomAnt, const QStringList& slNomNew)
{
    RecorreClases(*this, [&](QString& sLista) {
        QStringList sl = sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool fCambia = false;
        for (QString& s : sl) {
            for (qsizetype k = 0; k < slNomAnt.size() && k < slNomNew.size(); ++k)
                if (MismoNombre(s, slNomAnt[k])) {
                    s = slNomNew[k];
                    fCambia = true;
                    break;
                }
        }
        if (fCambia) sLista = sl.join(QLatin1Char(' '));
        return false;
    });
}

bool TEstudioQue::ClaseUsada(const QStringList& slNom) const
{
    bool fUsada = false;
    RecorreClases(*this, [&](const QString& sLista) {
        for (const QString& s : sLista.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            if (slNom.contains(s, Qt::CaseInsensitive)) return fUsada = true;
        return false;
    });
    return fUsada;
}

int TEstudioQue::CuentaVariablesID() const
{
    int n = 0;
    for (const auto& v : ilVarsID)
        if (v->factiva) ++n;
    return n;
}
