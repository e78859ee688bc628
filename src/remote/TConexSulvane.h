#pragma once
// The selected server-platform connection and the service data that comes
// with it. Every field starts empty.
#include "common/JsonUtil.h"

#include <QString>

class TConexSulvane {
public:
    QString Nom, Url, Login, Pass, ProxyIp, ProxyPort, ProxyLogin, ProxyPass;
    QString UUID, Version;
    QString tradapi, tradclientid, tradinstalid, tradapiprov;
    QString pld_prompt_api, pld_prompt_clientid, pld_prompt_instalid, pld_prompt_apiprov;
    QString pld_fic_api, pld_fic_clientid, pld_fic_instalid, pld_fic_apiprov;
    QString urlia;
};

// Fills the connection settings from the settings file.
void CargarConfigConexion(TConexSulvane& conex);
// After a successful user check: the service fields take the reply's values
// (a service whose API member is missing or "nil" is emptied) and each record
// is stored protected under database.trad, pld_prompt and pld_fic. False when
// the settings file could not be written.
bool GuardarServiciosConexion(TConexSulvane& conex, const json::value& respuesta);
