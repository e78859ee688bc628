#pragma once
// Small steps shared by the generators of study content (the individual
// selector, the module page).
#include <QString>

class TVariableQue;

// The stored size of v computed from lengths 0 and 0, with the lengths found.
void DimensionaDesdeCero(TVariableQue& v);
// A new page "Pantalla n" recorded in the macro execution order; its number.
int NuevaPaginaGenerada();
