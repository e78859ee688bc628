// Placeholders of the sections not built yet (see PendienteSecciones.h) and
// of the runtime flow builder: a flow with no steps.
#include "model/PendienteSecciones.h"

#include "model/TEstudioQue.h"

void GuardarSeccionesArbolGrupos(TEstudioQue&, json::object&) {}
void GuardarSeccionesEncabezadoPie(TEstudioQue&, json::object&) {}
void GuardarSeccionPaginas(TEstudioQue&, json::object&) {}

void CargarSeccionPaginas(TEstudioQue&, const json::object&) {}
void CargarSeccionArbol(TEstudioQue&, const json::object&) {}
void CargarSeccionGrupos(TEstudioQue&, const json::object&) {}
void CargarSeccionListasGrupos(TEstudioQue&, const json::object&) {}
void CargarSeccionFiltrosEntrev(TEstudioQue&, const json::object&) {}
void CargarSeccionConjuntosCod(TEstudioQue&, const json::object&) {}
void CargarSeccionEncabezado(TEstudioQue&, const json::object&) {}
void CargarSeccionPie(TEstudioQue&, const json::object&) {}

void TEstudioQue::CrearFlujo(json::object& ResFlujo, bool)
{
    slListaVarsRota.clear();
    ResFlujo["flujo"] = json::array();
}
