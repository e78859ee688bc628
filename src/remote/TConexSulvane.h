#pragma once
// The selected server-platform connection and the service data that comes
// with it. Every field starts empty.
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
