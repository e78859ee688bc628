#pragma once
// Program-wide values of the shared services, gathered in one place.
#include <QString>

struct TEstadoComun {
    QString sCarpetaPrograma;        // program folder, with a trailing '/'
    QString sCarpetaEstudios;        // studies folder (database.pathestudios)
    QString sCarpetaEstudiosCopia;
    QString sCarpetaHtml;            // survey runtime web files (database.pathhtml)
    int nPuertoServidor = 0;         // local web server port (database.portserver)
    bool fLogActivo = false;         // the log writer writes only while set
};

extern TEstadoComun gComun;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoComun();
