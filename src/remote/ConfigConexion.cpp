// The service settings of the connection object, read from the settings file
// at start-up.
#include "common/Codificacion.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "remote/TConexSulvane.h"

namespace {
// The default address of the AI service written when the settings have none.
const char* const sUrlIADefecto = "https://127.0.0.1:8443";

// A service record in its older form: Base64 (line breaks ignored) of the
// Windows-1252 JSON text. Records in the protected form are not read yet.
bool LeerRegistroServicio(const QString& sValor, json::object& o)
{
    QByteArray b = sValor.toLatin1();
    b.replace("\r", "").replace("\n", "");
    const auto r = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
    if (!r) return false;
    json::value v;
    if (!JsonDeTexto(DeWindows1252(*r), v) || !v.is_object()) return false;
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
