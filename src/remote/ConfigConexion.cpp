// The service settings of the connection object, read from the settings file
// at start-up.
#include "common/Codificacion.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "platform/Secretos.h"
#include "remote/TConexSulvane.h"

namespace {
// The default address of the AI service written when the settings have none.
const char* const sUrlIADefecto = "https://127.0.0.1:8443";

// A service record: a protected value (or its older Base64 form) holding a
// JSON object.
bool LeerRegistroServicio(const QString& sValor, json::object& o)
{
    const QString sTexto = DesprotegerValor(sValor, TFormaAntigua::Base64);
    json::value v;
    if (sTexto.isEmpty() || !JsonDeTexto(sTexto, v) || !v.is_object()) return false;
    o = v.as_object();
    return true;
}

QString Miembro(const json::object& o, const char* k)
{
    const json::value* v = o.if_contains(k);
    return v && v->is_string() ? QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size())) : QString();
}

void LeerServicio(const json::object& doc, const char* sClave, QString& api, QString& clientid, QString& instalid,
                  QString& apiprov)
{
    const json::value* v = ValorConfig(doc, "database", sClave);
    if (!v || !v->is_string() || v->as_string().empty()) return;
    json::object o;
    if (!LeerRegistroServicio(QString::fromUtf8(v->as_string().data(), qsizetype(v->as_string().size())), o)) {
        api.clear();
        clientid.clear();
        instalid.clear();
        apiprov.clear();
        return;
    }
    api = Miembro(o, "api");
    clientid = Miembro(o, "clientid");
    instalid = Miembro(o, "instalid");
    if (o.contains("apiprov")) apiprov = Miembro(o, "apiprov");
}
}   // namespace

void CargarConfigConexion(TConexSulvane& c)
{
    json::object doc;
    try {
        doc = LeerDocumentoConfig();
    } catch (...) {
        return;
    }
    const json::value* conex = doc.if_contains("conexiones");
    if (!conex || !conex->is_array() || conex->as_array().empty()) return;
    const json::value* url = ValorConfig(doc, "database", "urlapi");
    if (url && url->is_string() && !url->as_string().empty())
        c.urlia = QString::fromUtf8(url->as_string().data(), qsizetype(url->as_string().size()));
    LeerServicio(doc, "trad", c.tradapi, c.tradclientid, c.tradinstalid, c.tradapiprov);
    LeerServicio(doc, "pld_prompt", c.pld_prompt_api, c.pld_prompt_clientid, c.pld_prompt_instalid,
                 c.pld_prompt_apiprov);
    LeerServicio(doc, "pld_fic", c.pld_fic_api, c.pld_fic_clientid, c.pld_fic_instalid, c.pld_fic_apiprov);
    if (!url) {
        try {
            EscribirConfig(QStringLiteral("database"), QStringLiteral("urlapi"), QString::fromLatin1(sUrlIADefecto));
        } catch (...) {
        }
    }
}

namespace {
struct TServicio {
    const char* sClave;                  // database.<clave>
    const char *sApi, *sProv, *sCliente, *sInstal;   // the server's members
    QString TConexSulvane::*api, TConexSulvane::*prov, TConexSulvane::*cliente, TConexSulvane::*instal;
};
const TServicio aServicios[] = {
    {"trad", "trad_api", "trad_apiprov", "trad_client_id", "trad_instalation_id", &TConexSulvane::tradapi,
     &TConexSulvane::tradapiprov, &TConexSulvane::tradclientid, &TConexSulvane::tradinstalid},
    {"pld_prompt", "pld_prompt_api", "pld_prompt_apiprov", "pld_prompt_client", "pld_prompt_install",
     &TConexSulvane::pld_prompt_api, &TConexSulvane::pld_prompt_apiprov, &TConexSulvane::pld_prompt_clientid,
     &TConexSulvane::pld_prompt_instalid},
    {"pld_fic", "pld_fic_api", "pld_fic_apiprov", "pld_fic_client", "pld_fic_install", &TConexSulvane::pld_fic_api,
     &TConexSulvane::pld_fic_apiprov, &TConexSulvane::pld_fic_clientid, &TConexSulvane::pld_fic_instalid},
};
}   // namespace

bool GuardarServiciosConexion(TConexSulvane& c, const json::value& respuesta)
{
    const json::object* o = respuesta.if_object();
    const auto texto = [o](const char* k) {
        const json::value* v = o ? o->if_contains(k) : nullptr;
        return v ? JValorComoTexto(*v) : QString();
    };
    bool fBien = true;
    for (const TServicio& s : aServicios) {
        QString sValor;
        if (o && o->contains(s.sApi) && texto(s.sApi) != QLatin1String("nil")) {
            c.*s.api = texto(s.sApi);
            c.*s.prov = texto(s.sProv);
            c.*s.cliente = texto(s.sCliente);
            c.*s.instal = texto(s.sInstal);
            const json::object r{{"api", AJson(c.*s.api)},
                                 {"apiprov", AJson(c.*s.prov)},
                                 {"clientid", AJson(c.*s.cliente)},
                                 {"instalid", AJson(c.*s.instal)}};
            sValor = ProtegerValor(QString::fromLatin1(JsonATextoAscii(r)));
        } else {
            (c.*s.api).clear();
            (c.*s.prov).clear();
            (c.*s.cliente).clear();
            (c.*s.instal).clear();
        }
        try {
            fBien = EscribirConfig(QStringLiteral("database"), QLatin1String(s.sClave), sValor) && fBien;
        } catch (...) {
            fBien = false;
        }
    }
    // A first connection of this run: the AI address has not been read yet,
    // so the services the check just granted would have none until a restart.
    if (c.urlia.isEmpty()) {
        try {
            const json::object doc = LeerDocumentoConfig();
            const json::value* url = ValorConfig(doc, "database", "urlapi");
            c.urlia = url && url->is_string() && !url->as_string().empty()
                          ? QString::fromUtf8(url->as_string().data(), qsizetype(url->as_string().size()))
                          : QString::fromLatin1(sUrlIADefecto);
        } catch (...) {
        }
    }
    return fBien;
}
