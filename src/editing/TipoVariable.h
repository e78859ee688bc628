#pragma once
// Change of an answer field's type.
#include "model/Tipos.h"

class TVariableQue;

// Replaces v by a new field of type t that takes over its name, registry
// number, places in the questions, properties and logic; what no longer fits
// the new type is dropped. v is freed: callers fetch the field again by
// number or name.
void CambiaTipoVariable(TVariableQue* v, TTipoVar t);

// The parts of a field copy onto a field without them (the type change, the
// backup copy of the field dialog). Texts of one language and help entries
// are added, not replaced; w's lists are expected empty.
// The plain values (not the name, the type or the codes), the hide and enable
// condition texts, the extra text and placeholder of the editing language
// and the help of every language.
void CopiaPropiedadesVariable(const TVariableQue& v, TVariableQue& w);
// v's codes re-created in w's own list, with every language's label.
void CopiaCodigosVariable(const TVariableQue& v, TVariableQue& w);
// Code groups and the text references of codes, auxiliary texts and controls.
void CopiaGruposYReferencias(const TVariableQue& v, TVariableQue& w);
// Auxiliary texts with their grid sizes.
void CopiaTextosVariable(const TVariableQue& v, TVariableQue& w);
// Jumps, filters, controls, table references and default values, each
// condition compiled on entry.
void CopiaLogicaVariable(const TVariableQue& v, TVariableQue& w);
