/*
 * Passes progress calls and load warnings on to whatever receiver is installed, and drops them
 * when there is none. Only the waiting text is kept here.
 */
#include "common/Progreso.h"

namespace {
TIndicadorProgreso* indicador = nullptr;
TMostrarAvisosCarga mostrarAvisos = nullptr;
QString sTextoMen;
}

void EstablecerIndicadorProgreso(TIndicadorProgreso* p)
{
    indicador = p;
    sTextoMen.clear();
}

void ProgresoMostrar(const QString& sTit, int nMax) { if (indicador) indicador->Mostrar(sTit, nMax); }
void ProgresoInc() { if (indicador) indicador->Inc(); }
void ProgresoDec() { if (indicador) indicador->Dec(); }
void ProgresoActivarMen(const QString& sMen)
{
    // Stored even without an indicator, so ProgresoTextoMen still answers with it.
    sTextoMen = sMen;
    if (indicador) indicador->ActivarMen(sMen);
}
void ProgresoMen(const QString& sMen)
{
    sTextoMen = sMen;
    if (indicador) indicador->Men(sMen);
}
QString ProgresoTextoMen() { return sTextoMen; }
void ProgresoActualizar(const QString& sTit, int nMax) { if (indicador) indicador->Actualizar(sTit, nMax); }
void ProgresoCerrar()
{
    // Cleared before Cerrar runs, so code called from there already reads an empty text.
    sTextoMen.clear();
    if (indicador) indicador->Cerrar();
}

void EstablecerMostrarAvisosCarga(TMostrarAvisosCarga f) { mostrarAvisos = f; }
void MostrarAvisosCarga(const QStringList& slLineas) { if (mostrarAvisos) mostrarAvisos(slLineas); }
