/*
 * Appends a default-built object to one of the current study's lists, chosen by member pointer.
 */
#include "model/PendienteTablas.h"

#include "editing/EstudioActual.h"
#include "model/TEstudioQue.h"

namespace {

template <typename T>
T* Nuevo(TListaPropia<T> TEstudioQue::*lista)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    // The list keeps ownership; the caller gets a plain pointer to it.
    return (e->*lista)[(e->*lista).Add(std::make_unique<T>())];
}

}   // namespace

TTablaXML* NuevaTablaXML() { return Nuevo(&TEstudioQue::ListTablasXML); }
TTablaJerarquia* NuevaTablaJerarquia() { return Nuevo(&TEstudioQue::ListTablasJerarquia); }
TArbolJerar* NuevoArbolJerar() { return Nuevo(&TEstudioQue::ListArbolJerar); }
