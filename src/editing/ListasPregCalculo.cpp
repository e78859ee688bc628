/*
 * Rebuilds the bounds of the question lists, and the list names kept in the questions, from the
 * questions of the current study, then deletes the lists that no question uses. One pass numbers
 * the questions in page order, a second marks the used lists and sets their positions, and a last
 * loop deletes the others. Without a current study nothing is changed.
 */
#include "editing/ListasPregCalculo.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/ListasPreg.h"
#include "model/TEstudioQue.h"

#include <QHash>
#include <vector>

TListPreg* DameListPregNom(const QString& sNombre)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    for (const auto& l : e->ListPreg)
        if (l->sNombre == sNombre) return l.get();
    return nullptr;
}

void RecalculaListPreg()
{
    QStringList slListas, slGrupos;
    RecalculaListPreg(slListas, slGrupos);
}

void RecalculaListPreg(QStringList& slListasBorradas, QStringList& slGruposBorrados)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Design-order position of the first question of each creation name.
    QHash<QString, int> hOrden;
    int nOrden = 0;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) {
            if (!hOrden.contains(q->sNomPre)) hOrden.insert(q->sNomPre, nOrden);
            ++nOrden;
        }
    std::vector<bool> vUsada(size_t(e->ListPreg.Count()), false);
    int nActual = -1;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) {
            TListPreg* l = e->ListPreg.Dame(q->nListPreg);
            if (!l) continue;
            q->sNomListPreg = l->sNombre;
            vUsada[size_t(q->nListPreg)] = true;
            const int nPos = hOrden.value(q->sNomPre, -1);
            // Consecutive questions on one list form a run: positions 4, 5 and 6 set nPregIni to
            // 4, then nPregFin to 5 and to 6.
            if (q->nListPreg == nActual) {
                l->nPregFin = nPos;
            } else {
                l->nPregIni = nPos;
                nActual = q->nListPreg;
            }
        }
    // Going down keeps vUsada in step with the lists, as a deletion shifts only places already
    // visited.
    for (int n = e->ListPreg.Count(); n >= 1; --n) {
        if (vUsada[size_t(n - 1)]) continue;
        slListasBorradas << e->ListPreg[n - 1]->sNombre;
        BorraListPreg(n);
        if (NumGrupListPreg() > 0) {
            MostrarMensajeInfo(Tr("Para un correcto funcionamiento del cuestionario las listas de grupos de preguntas serán eliminadas."),
                               Tr("Aviso"));
            for (int g = NumGrupListPreg(); g >= 1; --g) {
                // Prepending undoes the backward walk, so the names come out in group order.
                slGruposBorrados.prepend(DameGrupListPreg(g)->sNombre);
                BorraGrupListPreg(g);
            }
        }
    }
}
