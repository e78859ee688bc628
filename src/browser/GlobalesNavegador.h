#pragma once
// Program-wide values of the embedded browser subsystem.
class THiloWebServer;

struct TEstadoNavegador {
    THiloWebServer* pServidor = nullptr;   // the one local web server, owned by the main window
};

extern TEstadoNavegador gNavegador;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoNavegador();
