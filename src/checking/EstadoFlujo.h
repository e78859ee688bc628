#pragma once
// Program-wide values of the runtime-flow builder.

struct TEstadoFlujo {
    // The main window's "Guardar JSon": debug copies of each flow built.
    bool fDepurGuarda = false;
};

extern TEstadoFlujo gFlujo;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoFlujo();
