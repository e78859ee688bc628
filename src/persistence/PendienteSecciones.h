#pragma once
// Sections of the study file that the frame calls but that are not built
// yet: pages, header and footer, component tree and groups, flows and final
// actions, entities, validation, selector, ID fields and macros. Until then
// they write nothing and read nothing.
#include "common/JsonUtil.h"

class TEstudioQue;

// "arbol", "arbolflujo", "filtrosentrev", "grupos", "listasgrupos", "conjuntoscod".
void GuardarSeccionesArbolGrupos(TEstudioQue& e, json::object& doc);
// "encabezado", "pie".
void GuardarSeccionesEncabezadoPie(TEstudioQue& e, json::object& doc);
// "flujos", "acciones".
void GuardarSeccionesFlujosAcciones(TEstudioQue& e, json::object& doc);
void GuardarSeccionEntidades(TEstudioQue& e, json::object& doc);
void GuardarSeccionValidacion(TEstudioQue& e, json::object& doc);
void GuardarSeccionSelInd(TEstudioQue& e, json::object& doc);
void GuardarSeccionCamposId(TEstudioQue& e, json::object& doc);
// "paginas": page 0 with the system fields, then every page, each written
// into texto as it is made.
void GuardarSeccionPaginas(TEstudioQue& e, TTextoJsonPorPartes& texto);
// "macros", "ejemacros".
void GuardarSeccionesMacros(TEstudioQue& e, json::object& doc);

void CargarSeccionesMacros(TEstudioQue& e, const json::object& doc);
// Advances the progress window one step per page.
void CargarSeccionPaginas(TEstudioQue& e, const json::object& doc);
void CargarSeccionArbol(TEstudioQue& e, const json::object& doc);
void CargarSeccionGrupos(TEstudioQue& e, const json::object& doc);
void CargarSeccionListasGrupos(TEstudioQue& e, const json::object& doc);
void CargarSeccionFiltrosEntrev(TEstudioQue& e, const json::object& doc);
void CargarSeccionFlujos(TEstudioQue& e, const json::object& doc);
void CargarSeccionConjuntosCod(TEstudioQue& e, const json::object& doc);
void CargarSeccionAcciones(TEstudioQue& e, const json::object& doc);
void CargarSeccionEntidades(TEstudioQue& e, const json::object& doc);
void CargarSeccionValidacion(TEstudioQue& e, const json::object& doc);
void CargarSeccionSelInd(TEstudioQue& e, const json::object& doc);
void CargarSeccionEncabezado(TEstudioQue& e, const json::object& doc);
void CargarSeccionPie(TEstudioQue& e, const json::object& doc);
void CargarSeccionCamposId(TEstudioQue& e, const json::object& doc);
