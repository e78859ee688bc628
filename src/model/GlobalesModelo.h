#pragma once
// Program-wide values of the study model, gathered in one place.

struct TEstadoModelo {
    int nMaxGenVar = -1;    // highest generator number handed to an answer field
    int nSigGenPag = 1;     // next nGeneraPag of a new page
    bool fUsaGPS = false;   // the save being written uses GPS(
    bool fRevisarSelIndividuo = false;   // the loaded individual selector must be accepted again
    bool fGeneradoresRepetidos = false;  // two fields share a content-generator number
};

extern TEstadoModelo gModelo;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoModelo();
