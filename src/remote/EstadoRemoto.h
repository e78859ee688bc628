#pragma once
// The remembered log-ins of the upload and download dialogs and the time
// they are kept, gathered in one place.
#include <QString>
#include <functional>

struct TLoginRecordado {
    bool fRecordado = false;
    int nConexion = -1;
    QString sLogin;
    QString sPass;
};

struct TEstadoRemoto {
    // database.tiempoconex in milliseconds, as the dialogs start the timers with it.
    int nTiempoConex = 600000;
    TLoginRecordado LoginSubida, LoginDescarga;
    // Set by the main window: (re)starts its timer of the upload (true) or download log-in.
    std::function<void(bool fSubida)> ArrancarTimerConex;
};

extern TEstadoRemoto gRemoto;

// Keep-alive minutes (database.tiempoconex) in milliseconds: missing, not a
// whole number, 0 or negative give 10 minutes; capped at the longest timer interval.
int MilisegundosTiempoConex(const QString& sMinutos, bool fExiste);
// Reads database.tiempoconex into gRemoto.nTiempoConex and returns it.
int LeerTiempoConex();
// Flag false, connection -1, login and password empty (the password's
// characters overwritten first).
void OlvidarLogin(TLoginRecordado& l);
void ReiniciarEstadoRemoto();
