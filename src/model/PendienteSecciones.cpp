// Placeholders of the sections not built yet (see PendienteSecciones.h) and
// of the runtime flow builder: a flow with no steps.
#include "model/PendienteSecciones.h"

#include "model/TEstudioQue.h"

void TEstudioQue::CrearFlujo(json::object& ResFlujo, bool)
{
    slListaVarsRota.clear();
    ResFlujo["flujo"] = json::array();
}
