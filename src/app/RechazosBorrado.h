#pragma once
// The checks that refuse deleting an answer field, with the warning of the
// command that makes them.
#include <QString>

class TVariableQue;

// The command: its captions and texts differ.
enum class TDonde { Pagina, Pregunta, Campo, Lista };
enum class TCheck { Ruta, Identificador, Flujo, Enlaces, GrupoCodif, Modulo };

// True, after the warning, when the check refuses the field.
bool RechazaBorrado(TCheck c, TDonde d, const TVariableQue* v);
