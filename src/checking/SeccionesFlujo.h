#pragma once
// The study-wide sections of the runtime flow, written after its "flujo"
// walk: the codes the runtime reads, the rotations of question lists and the
// tables of a simulation.
#include "common/JsonUtil.h"

class TEstudioQue;

// "codvars" into doc when the code lists name a field.
void PonCodVars(json::object& doc);
// Walks every rotation: compiles its condition and gathers slListaVarsRota;
// with fEscribir also "grupos" and "listasgrupos".
void PonRotaciones(TEstudioQue& e, json::object& doc, bool fEscribir);
// The sections of a simulation after the rotations: selector, quotas,
// outcomes, observations, languages, self-administered texts and tables.
void PonSeccionesSimulacion(TEstudioQue& e, json::object& doc);
