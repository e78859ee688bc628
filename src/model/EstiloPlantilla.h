#pragma once
// The style objects of a settings-template file (.jtpl).
#include "common/JsonUtil.h"
#include "common/TIntegerList.h"
#include "model/TEstilo.h"

// The template object of a style; nId is its 1-based position.
json::object EstiloPlantilla(const TEstilo& e, int nId);
// Merges the style objects into the list: a style whose name equals
// "nombre" exactly is overwritten in place (its ID kept), otherwise a new
// one is appended with the ID above the highest. The name is then made a
// class name; every other field comes from its member (0 or off when
// missing). Elements that are not objects are skipped.
void FusionarEstilosPlantilla(TListaPropia<TEstilo>& l, const json::array& estilos);
