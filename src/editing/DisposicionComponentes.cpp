/*
 * Places a question's components and keeps ListCompo sorted by those positions; apart from that,
 * it deletes the fields that a widget's JSON parameters name. An entry of ListCompo holds just a
 * kind and an index, so both layout functions go through ComponenteEntrada to reach the real
 * component in the question's typed lists. The two deleting functions parse the parameters first
 * and delete afterwards, by name.
 */
#include "editing/DisposicionComponentes.h"

#include "common/JsonUtil.h"
#include "editing/BusquedasNumero.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <climits>
#include <vector>

namespace {

// The component an order entry stands for; null for other kinds.
TVisualComp* ComponenteEntrada(const TPregunta& q, const TComp& c)
{
    // nIndice counts from 1, so an entry with nIndice 1 stands for element 0 of its list.
    const int i = c.nIndice - 1;
    switch (c.Tipo) {
    case TcVariable: return i >= 0 && i < q.ListVar.Count() ? q.ListVar[i] : nullptr;
    case Tctexto: return q.ListText.Dame(i);
    case TcImagen: return q.ListImg.Dame(i);
    case TcSonido: return q.ListSon.Dame(i);
    case TcVideo: return q.ListVideo.Dame(i);
    default: return nullptr;
    }
}

// The objects of the widget parameters' array; empty when the text is no array.
std::vector<const json::object*> ObjetosParametros(const json::value& v)
{
    // The pointers look into v, so v has to outlive the result; both callers keep the parsed
    // document in a local.
    std::vector<const json::object*> res;
    if (const json::array* a = v.if_array())
        for (const json::value& e : *a)
            if (const json::object* o = e.if_object()) res.push_back(o);
    return res;
}

QStringList Destinos(const json::object& o)
{
    // "A##B" splits into A, an empty piece and B; empty pieces are dropped so that no deletion is
    // tried with an empty name.
    QStringList sl = JLeeTexto(o, "varsdestino").split(QLatin1Char('#'));
    sl.removeAll(QString());
    return sl;
}

}   // namespace

void PosicionaComponenteNuevo(int nPag, int nPreg, TVisualComp* c, int n)
{
    const TEstudioQue* e = DameEstudio();
    const TPregunta* q = DamePregunta(nPag, nPreg);
    if (!e || !q || !c || q->ListCompo.Count() < 2) return;
    // The new component is the last entry. With 4 entries and n = 1 the reference is entry 2, the
    // one just before it.
    const int nRef = q->ListCompo.Count() - 1 - n;
    if (nRef < 0 || nRef >= q->ListCompo.Count()) return;
    const TVisualComp* r = ComponenteEntrada(*q, *q->ListCompo[nRef]);
    if (!r) return;
    const int nY = e->nSeparacion + r->PosY + r->LongY;
    // When the lower edge would reach 100, the component keeps the PosY it came with.
    if (nY + c->LongY < 100) c->PosY = nY;
}

void OrdenaComponentesPagina(int nPag)
{
    const TPagina* p = DamePagina(nPag);
    if (!p) return;
    for (const auto& pq : p->ListPreg) {
        TPregunta& q = *pq;
        if (q.Bloque == 3) continue;
        for (int i = 0; i < q.ListVar.Count(); ++i) {
            TVariableQue* v = q.ListVar[i];
            // Hidden fields line up from the field before them in ListVar: after one at PosX 10,
            // two hidden ones get 15 and 20 on the same PosY. This relies on walking the list
            // forwards.
            if (v->fOculta) {
                const TVariableQue* a = i > 0 ? q.ListVar[i - 1] : nullptr;
                v->PosX = a ? a->PosX + 5 : 0;
                v->PosY = a ? a->PosY : 0;
            }
            // Comes after the hidden rule and so overrides it. The offset of 1 also makes the
            // field sort after its parent when both are in the same question.
            if (!v->sVarSemiabierta.isEmpty()) {
                int nPregPadre = 0;
                const TVariableQue* padre = BuscaVariablePagina(nPag, v->sVarSemiabierta, nPregPadre);
                if (padre && padre->fIntegrada) {
                    v->PosX = padre->PosX + 1;
                    v->PosY = padre->PosY + 1;
                }
            }
        }
        // Stable selection by (PosY, PosX); entries of no placed kind go last.
        const auto clave = [&q](const TComp& c) {
            const TVisualComp* v = ComponenteEntrada(q, c);
            return v ? std::pair(v->PosY, v->PosX) : std::pair(INT_MAX, INT_MAX);
        };
        for (int i = 0; i < q.ListCompo.Count(); ++i) {
            int nMin = i;
            for (int j = i + 1; j < q.ListCompo.Count(); ++j)
                if (clave(*q.ListCompo[j]) < clave(*q.ListCompo[nMin])) nMin = j;
            q.ListCompo.Move(nMin, i);
        }
    }
}

void BorraVariablesDragDrop(const QString& sParams)
{
    json::value doc;
    if (!JsonDeTexto(sParams, doc)) return;
    QStringList slDestinos, slCodigos;
    for (const json::object* o : ObjetosParametros(doc)) {
        for (const auto& kv : *o) {
            if (kv.key() == "varorigen") {
                const TVariableQue* v = DameVariable(BuscaVariable(JValorComoTexto(kv.value())));
                if (!v || v->sVarAbiertas.isEmpty()) continue;
                slCodigos.clear();
                for (const QString& s : v->sVarAbiertas.split(QLatin1Char(';'), Qt::SkipEmptyParts))
                    if (const TVariableQue* a = DameVariable(BuscaVariable(s))) slCodigos += a->nCodSemiabierta;
            } else if (kv.key() == "varsdestino") {
                slDestinos = Destinos(*o);
            }
        }
    }
    // Destinations A and B with codes 3 and 5 delete A, A_3, A_5, B, B_3 and B_5.
    for (const QString& d : slDestinos) {
        BorraVariable(d);
        for (const QString& k : slCodigos) BorraVariable(d + QLatin1Char('_') + k);
    }
}

void BorraVariablesCarrusel(const QString& sParams)
{
    json::value doc;
    if (!JsonDeTexto(sParams, doc)) return;
    QStringList slDestinos;
    for (const json::object* o : ObjetosParametros(doc))
        if (JTiene(*o, "varsdestino")) slDestinos = Destinos(*o);
    for (const QString& d : slDestinos) BorraVariable(d);
}
