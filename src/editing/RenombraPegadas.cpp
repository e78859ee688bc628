/*
 * Carries a list of old and new field names through the logic held by a set of fields.
 * RenombraVariablesPegadas builds one TRenombrePegado with the name pairs and runs Campo for the
 * fields it finds in the registry. Conditions are rewritten as expressions through Condicion,
 * while a plain name (a target, a link) is looked up whole through Nuevo. The field's own codes,
 * jumps, filters and controls get their new conditions through the Modifica functions, by index;
 * open-text links, the item table and the drag-and-drop text are written in place.
 */
#include "editing/RenombraPegadas.h"

#include "common/JsonUtil.h"
#include "common/Misc.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "editing/Preguntas.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>

namespace {

// Keeps references to the two lists, not copies, so an instance must not outlive the lists it was
// built from.
class TRenombrePegado {
public:
    TRenombrePegado(const QStringList& v, const QStringList& n) : slViejos(v), slNuevos(n)
    {
        // Runs backwards because insert replaces an existing key: for the old names A, B, A the
        // entry for A ends as 0, so the first pair wins.
        for (int i = int(v.size()) - 1; i >= 0; --i) hViejos.insert(MayusculasAscii(v[i]), i);
    }

    // The new name of an old name (ignoring the case of ASCII letters); empty
    // when it is none.
    QString Nuevo(const QString& s) const
    {
        const auto it = hViejos.constFind(MayusculasAscii(s));
        // An old name with no partner at its index in slNuevos counts as unknown.
        return it == hViejos.constEnd() || *it >= slNuevos.size() ? QString() : slNuevos[*it];
    }
    QString Condicion(const QString& s) const
    {
        QString r = s;
        // Works on the result of the pair before, so the order of the pairs counts; surplus names
        // in the longer list are ignored.
        for (int i = 0; i < slViejos.size() && i < slNuevos.size(); ++i) {
            QString t;
            ReemplazaIdentificadorExp(r, slViejos[i], slNuevos[i], t);
            r = t;
        }
        return r;
    }
    // The condition renamed in place; true when it changed.
    bool Renombra(QString& s) const
    {
        if (s.isEmpty()) return false;
        const QString r = Condicion(s);
        if (r == s) return false;
        s = r;
        return true;
    }
    void Campo(int nVar) const;

private:
    // Serves jumps and filters alike, fModifica being the function that stores the change at index
    // i. An entry without a condition is skipped, target included. The target goes back in ASCII
    // upper case, even when only the condition changed.
    template <typename L, typename F>
    void SaltosFiltros(int nVar, const L& l, F fModifica) const
    {
        for (int i = 0; i < l.Count(); ++i) {
            auto* s = l[i];
            if (s->sCondicion.isEmpty()) continue;
            QString sCond = s->sCondicion;
            const bool fCond = Renombra(sCond);
            QString sDestino = MayusculasAscii(s->sNomVar);
            const QString sNuevo = Nuevo(sDestino);
            if (!sNuevo.isEmpty()) sDestino = sNuevo;
            if (fCond || !sNuevo.isEmpty()) fModifica(nVar, i, sDestino, sCond, s->sDescrip, s->nIncidencia);
        }
    }
    void DragDrop(TPropsHTML5& h) const;

    const QStringList& slViejos;
    const QStringList& slNuevos;
    QHash<QString, int> hViejos;
};

void TRenombrePegado::Campo(int nVar) const
{
    TVariableQue* v = DameVariable(nVar);
    if (!v) return;
    bool fAbierta = false;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    if (v->Codigos)
        for (int i = 0; i < v->Codigos->Count(); ++i) {
            TCodigoQue* c = (*v->Codigos)[i];
            const QString sAbierta = Nuevo(c->sVarAbierta);
            if (!c->sVarAbierta.isEmpty() && !sAbierta.isEmpty()) {
                c->sVarAbierta = sAbierta;
                fAbierta = true;
            }
            QString sCond = c->sCondicion;
            if (Renombra(sCond)) ModificaCodigo(nVar, i, c->RetornaCodigo(nIdioma), c->DefCod, sCond);
        }
    SaltosFiltros(nVar, v->Saltos, ModificaSalto);
    // Looked up again so that the old pointer is not relied on after ModificaSalto has run; the
    // same is done after the filters and the controls.
    v = DameVariable(nVar);
    SaltosFiltros(nVar, v->Filtros, ModificaFiltro);
    v = DameVariable(nVar);
    for (int i = 0; i < v->Controles.Count(); ++i) {
        TControlQue* c = v->Controles[i];
        QString sCond = c->sCondicion;
        if (Renombra(sCond)) ModificaControl(nVar, i, sCond, c->Accion, c->RetornaControl(nIdioma));
    }
    v = DameVariable(nVar);
    if (const QString s = Nuevo(v->sVarSemiabierta); !v->sVarSemiabierta.isEmpty() && !s.isEmpty())
        v->sVarSemiabierta = s;
    // The field's joined list is touched only when the link of some code changed: with P1 renamed
    // to Q1, P1;P2 becomes Q1;P2.
    if (fAbierta) {
        QStringList sl = DivideDelimitado(v->sVarAbiertas, QLatin1Char(';'), false);
        for (QString& s : sl)
            if (const QString n = Nuevo(s); !n.isEmpty()) s = n;
        v->sVarAbiertas = sl.join(QLatin1Char(';'));
    }
    if (v->Oculta) Renombra(v->Oculta->sCondicion);
    if (v->Habil) Renombra(v->Habil->sCondicion);
    if (const TPregunta* q = DamePregunta(v->nPag, v->nPreg); q && q->nTitems != -1)
        if (TTablaitems* t = DameTablaItemsNum(q->nTitems)) {
            auto destinos = [&](auto& l) {
                for (const auto& s : l) {
                    if (s->sCondicion.isEmpty()) continue;
                    Renombra(s->sCondicion);
                    if (const QString n = Nuevo(s->sNomVar); !n.isEmpty()) s->sNomVar = n;
                }
            };
            destinos(t->Saltos);
            destinos(t->Filtros);
            for (const auto& c : t->Controles) Renombra(c->sCondicion);
            for (const auto& d : t->ListVarValdef) {
                if (const QString n = Nuevo(d->sNombre); !n.isEmpty()) d->sNombre = n;
                for (const auto& vd : d->ValDefs) Renombra(vd->sCondicion);
            }
        }
    if (v->nHTML5 && v->nHTML5->sTipo == QLatin1String("dragdrop")) DragDrop(*v->nHTML5);
}

void TRenombrePegado::DragDrop(TPropsHTML5& h) const
{
    json::value doc;
    if (!JsonDeTexto(h.sParams, doc) || !doc.is_array()) return;
    json::array& a = doc.get_array();
    std::size_t nDestinos = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].is_object()) continue;
        const json::object& o = a[i].get_object();
        if (JTiene(o, "varorigen")) {
            const QString n = Nuevo(JLeeTexto(o, "varorigen"));
            if (!n.isEmpty()) a[i] = json::object{{"varorigen", AJson(n)}};
        }
        // Reads a[i] again, since the assignment above may have replaced the object that o refers
        // to. The last object with varsdestino is the one used; nDestinos equal to a.size() means
        // there is none.
        if (a[i].is_object() && JTiene(a[i].get_object(), "varsdestino")) nDestinos = i;
    }
    if (nDestinos < a.size()) {
        QStringList sl = DivideDelimitado(JLeeTexto(a[nDestinos].get_object(), "varsdestino"), QLatin1Char('#'), false);
        for (QString& s : sl)
            if (const QString n = Nuevo(s); !n.isEmpty()) s = n;
        a[nDestinos] = json::object{{"varsdestino", AJson(sl.join(QLatin1Char('#')))}};
    }
    h.sParams = QString::fromLatin1(JsonATextoAscii(doc));
}

}   // namespace

void RenombraVariablesPegadas(const QStringList& slCampos, const QStringList& slViejos, const QStringList& slNuevos)
{
    const TRenombrePegado r(slViejos, slNuevos);
    for (const QString& s : slCampos) {
        const int n = BuscaVariable(s);
        if (n >= 0) r.Campo(n);
    }
}
