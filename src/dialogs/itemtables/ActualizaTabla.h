#pragma once
// "Actualizar" of the item-table editor without a window: the check sequence
// over the loaded table, the plan of generator numbers and renames made from
// the rows' loaded names before anything changes, and its application, which
// rebuilds the table and its answer fields in place.
#include "dialogs/itemtables/CreaTabla.h"

#include <vector>

struct TRenombre {
    QString sViejo, sNuevo;
    int nPrimera = 0;   // first registry number of the per-field pass
};

struct TGeneradorCampo {
    QString sCampo;      // the rebuilt field
    int nGenerador = -1;
};

struct TPlanActualizacion {
    QString sViejaTabla, sNuevaTabla;
    QStringList slViejosPrefijos;                // per copy; "$" for a new subtable
    std::vector<TGeneradorCampo> generadores;
    std::vector<TRenombre> renombres;            // in the order they are meant
    QStringList slCampos;                        // every field the update builds
};

// The update sequence over the loaded table t.
TResultadoCuadro CompruebaActualizar(TDatosCuadro& d, TEstadoCuadro& e, TTablaitems& t, const TContextoCuadro& c);
// What the update will restore and rename, from the state before it runs.
TPlanActualizacion PlanActualizacion(const TDatosCuadro& d, const TEstadoCuadro& e, const TTablaitems& t);
// Runs the renames one after another; when a new name is the old name of
// another rename, every rename goes through a temporary name no field holds.
void EjecutaRenombres(const std::vector<TRenombre>& renombres);
// Rebuilds t from the record and the copies following the plan; the name of
// the last row field built.
QString AplicaActualizacion(TDatosCuadro& d, TEstadoCuadro& e, TTablaitems& t, const TPlanActualizacion& p);
