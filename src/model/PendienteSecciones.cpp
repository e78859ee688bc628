// Placeholders of the sections not built yet (see PendienteSecciones.h).
#include "model/PendienteSecciones.h"

#include "model/TEstudioQue.h"

void GuardarSeccionesArbolGrupos(TEstudioQue&, json::object&) {}
void GuardarSeccionesEncabezadoPie(TEstudioQue&, json::object&) {}
void GuardarSeccionesFlujosAcciones(TEstudioQue&, json::object&) {}
void GuardarSeccionEntidades(TEstudioQue&, json::object&) {}
void GuardarSeccionValidacion(TEstudioQue&, json::object&) {}
void GuardarSeccionSelInd(TEstudioQue&, json::object&) {}
void GuardarSeccionCamposId(TEstudioQue&, json::object&) {}
void GuardarSeccionPaginas(TEstudioQue&, json::object&) {}
void GuardarSeccionesMacros(TEstudioQue&, json::object&) {}

void CargarSeccionesMacros(TEstudioQue&, const json::object&) {}
void CargarSeccionPaginas(TEstudioQue&, const json::object&) {}
void CargarSeccionArbol(TEstudioQue&, const json::object&) {}
void CargarSeccionGrupos(TEstudioQue&, const json::object&) {}
void CargarSeccionListasGrupos(TEstudioQue&, const json::object&) {}
void CargarSeccionFiltrosEntrev(TEstudioQue&, const json::object&) {}
void CargarSeccionFlujos(TEstudioQue&, const json::object&) {}
void CargarSeccionConjuntosCod(TEstudioQue&, const json::object&) {}
void CargarSeccionAcciones(TEstudioQue&, const json::object&) {}
void CargarSeccionEntidades(TEstudioQue&, const json::object&) {}
void CargarSeccionValidacion(TEstudioQue&, const json::object&) {}
void CargarSeccionSelInd(TEstudioQue&, const json::object&) {}
void CargarSeccionEncabezado(TEstudioQue&, const json::object&) {}
void CargarSeccionPie(TEstudioQue&, const json::object&) {}
void CargarSeccionCamposId(TEstudioQue&, const json::object&) {}
