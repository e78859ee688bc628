// The rotations chosen for a simulation, as the simulator stores them.
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "model/TEstudioQue.h"

namespace {

// One item per list: its chosen rotation, following one level when it names
// another list; the values the rotations give to fields go to NodoRotVar.
template <typename L>
QString Elementos(const TListaPropia<L>& listas, json::object& NodoRotVar)
{
    auto busca = [&listas](const QString& sNombre) -> const L* {
        const QString sClave = MayusculasAscii(sNombre);
        for (const auto& l : listas)
            if (MayusculasAscii(l->sNombre) == sClave) return l.get();
        return nullptr;
    };
    json::array a;
    for (const auto& l : listas) {
        QString sItem;
        if (!l->sRotSeleccionada.isEmpty()) {
            const L* pOtra = busca(l->sRotSeleccionada);
            sItem = pOtra && !pOtra->sRotSeleccionada.isEmpty() ? pOtra->sRotSeleccionada : l->sRotSeleccionada;
            QString sValor = l->sValor;
            if (BuscaVariable(l->sValor) >= 0) {
                const json::value* v = NodoRotVar.if_contains(AJson(l->sValor));
                sValor = v && v->is_string() ? AQString(v->as_string()) : QString();
            }
            NodoRotVar[AJson(l->sVar)] = AJson(sValor);
        }
        sItem.remove(u'"');
        a.push_back(AJson(sItem));
    }
    return QString::fromUtf8(QByteArray::fromStdString(json::serialize(a)));
}

}   // namespace

void TEstudioQue::ReordenarPreguntas(QString& NodoRotGrp, QString& NodoRotList, json::object& NodoRotVar)
{
    NodoRotGrp = Elementos(ListPreg, NodoRotVar);
    NodoRotList = Elementos(GrupListPreg, NodoRotVar);
}
