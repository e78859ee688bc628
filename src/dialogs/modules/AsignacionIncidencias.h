#pragma once
// The incidence assignments of the study's rejecting and postponing jumps and
// filters as grid rows, their check and their write-back into the model.
#include <QList>
#include <QString>
#include <QStringList>

class TExpComp;

// One assignment: "n - text", the element's name, "Salto: " or "Filtro: "
// with the condition in display form, and the incidence's position among
// the offered ones (-1 when the number is no offered incidence).
struct TFilaIncidencia {
    QString sInci, sVar, sSalFil;
    int nPosInci = -1;
    bool Completa() const { return !sInci.isEmpty() && !sVar.isEmpty() && !sSalFil.isEmpty(); }
    bool Vacia() const { return sInci.isEmpty() && sVar.isEmpty() && sSalFil.isEmpty(); }
};

struct TDatosIncidencias {
    QStringList slItems;      // the offered incidences, "n - text"
    QStringList slTipoinci;   // "Rechazo" or "Aplazada" per item
    QStringList slVarRech;    // elements with a rejecting jump or filter
    QStringList slVarApla;    // elements with a postponing one
    QList<TFilaIncidencia> filas;
    QStringList slVisitados;  // every element the walk looked at, by name
};

// Kinds 0, 1, 2, 3, 5 and 6 are offered.
bool TipoIncidenciaOfrecido(int nTipo);
// The walk over the pages' variables, sounds and videos.
TDatosIncidencias LlenarIncidencias(int nIdioma);
// The column-3 choices of an element for a rejection or a postponement.
QStringList OpcionesSalFil(const QString& sVar, bool fRechazo);
// Rows: the grid's rows, the entry row last. -1 when they may be written;
// else the 0-based row of the first incomplete one before the entry row, or
// the row count when one jump or filter is assigned twice.
int ComprobarAsignaciones(const QList<TFilaIncidencia>& filas);
// Resets the jumps and filters of the visited elements (and their entity
// mirrors), then writes the rows' incidences; the study is marked modified.
void EscribirAsignaciones(const QList<TFilaIncidencia>& filas, const QStringList& slVisitados);
