#pragma once
// What the two table managers share over their study list (auxiliary tables
// or hierarchies): the list of names with its buttons, the chosen table, and
// its deletion after the question.
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <QListWidget>
#include <QWidget>
#include <initializer_list>

// The table of the list's current entry; null without one.
template <class L>
auto TablaDeLista(const L& lista, const QListWidget* lb) -> decltype(lista[0])
{
    const int i = lb->currentRow();
    return i >= 0 && i < lista.Count() ? lista[i] : nullptr;
}

// The names into the list; the widgets of conTablas shown only when there is
// one. The row to show first: the entry named sInicial (the first one when
// it is empty), -1 when none.
template <class L>
int LlenarListaTablas(QListWidget* lb, const L& lista, const QString& sInicial, std::initializer_list<QWidget*> conTablas)
{
    lb->clear();
    for (const auto& t : lista) lb->addItem(t->sNombre);
    for (QWidget* w : conTablas) w->setVisible(lb->count() > 0);
    if (lb->count() == 0) return -1;
    if (sInicial.isEmpty()) return 0;
    const auto l = lb->findItems(sInicial, Qt::MatchExactly);
    return l.isEmpty() ? -1 : lb->row(l.first());
}

// "Desea eliminar la tabla %s" (titled "Gestión de tablas"); unless the
// answer is No the chosen table is freed and the study marked modified.
// True when it was deleted.
template <class L>
bool EliminarTablaDeLista(L& lista, const QListWidget* lb)
{
    const auto* t = TablaDeLista(lista, lb);
    if (!t) return false;
    const QString sNombre = t->sNombre;
    if (MostrarMensajeSiNo(Tr("Desea eliminar la tabla %s").replace(QLatin1String("%s"), sNombre),
                           Tr("Gestión de tablas")) == nResNo)
        return false;
    const int i = lb->currentRow();
    if (TablaDeLista(lista, lb) != t) return false;
    lista.Delete(i);
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    return true;
}
