#pragma once
// The remembered log-ins of the upload and download dialogs and the time
// they are kept, gathered in one place.
#include "common/JsonUtil.h"
#include "platform/ClienteHttp.h"
#include "remote/TConexSulvane.h"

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
    // Set by the main window: stops the timer of the upload (true) or download log-in.
    std::function<void(bool fSubida)> PararTimerConex;
    // The login and decoded password of the connection chosen last.
    QString sLoginRecordado, sPassRecordado;

    // The web-service client's state: the last reply parsed, the server's
    // version and build (empty before the first contact), the proxy of every
    // call but the upload (port 0 until something sets it).
    json::value RespuestaWS;
    QString sVersionServidor, sBuildServidor;
    TProxyHttp Proxy{QString(), 0, QString(), QString()};
    // The one connection record of the program (filled at start-up).
    TConexSulvane ConexSulvane;
    // Replaces the system's network state (tests); empty: the real one.
    std::function<bool()> HayConexion;
    // Replaces the HTTP client (the fuzz target's replies); empty: EjecutarHttp.
    std::function<TRespuestaHttp(const TPeticionHttp&)> Transporte;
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
