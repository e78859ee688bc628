#pragma once
// The 13 system variables that the survey runtime fills by itself; every new
// study holds them in registry slots 0 to 12.
#include "editing/Nombres.h"
#include "model/Tipos.h"

struct TVariableSistema {
    TTipoVar Tipo;
    int nTam;             // stored size and length; no decimals
    bool fNecesarea;      // false: the study's default
    const char* sDescripcion;
};

// In registry order; the names are aNombresVariablesSistema (Nombres.h).
extern const TVariableSistema aVariablesSistema[nNumVariablesSistema];

// Slot of the system variable that bears exactly this name; -1 for any other.
int SlotVariableSistema(const QString& sNombre);

// Appends the 13 variables to the registry (empty, so that they take 0 to 12),
// with their descriptions in the editing language, ESTADO's 14 codes and one
// IDIOMA code per study language.
void CreaVariablesSistema();
