#pragma once
// Program-wide values of the study model, gathered in one place.

struct TEstadoModelo {
    int nMaxGenVar = -1;    // highest generator number handed to an answer field
    int nSigGenPag = 1;     // next nGeneraPag of a new page
    bool fUsaGPS = false;   // the save being written uses GPS(
    bool fSelectorPendiente = false;   // the loaded selector must be accepted again in its dialog
};

extern TEstadoModelo gModelo;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoModelo();
