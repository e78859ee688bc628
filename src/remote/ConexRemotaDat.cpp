#include "remote/ConexRemotaDat.h"

#include "common/Codificacion.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Traduccion.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

namespace {

QString TextoRespuesta(const json::value& v) { return JValorComoTexto(v); }

// A reply's bytes as text: UTF-8 when they are, else Windows-1252.
QString TextoDeBytes(const QByteArray& b)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8(b);
    return utf8.hasError() ? DeWindows1252(b) : s;
}

// The reply parsed as strict JSON into RespuestaWS; an error naming the
// method leaves RespuestaWS as it was.
void Analiza(const QString& sMetodo, const QString& sRespuesta)
{
    json::value v;
    QString sError;
    if (!JsonDeTexto(sRespuesta, v, &sError))
        throw EErrorHttp(Tr("Respuesta no válida del servicio web en %1: %2").arg(sMetodo, sError));
    gRemoto.RespuestaWS = std::move(v);
}

QString Llama(const QString& sUrl, const char* sMetodo, const QStringList& slItems, bool fBlanco = true)
{
    QString sRespuesta;
    LlamarWebService(DireccionServicio(sUrl), QLatin1String(sMetodo), CuerpoLlamada(slItems, fBlanco), sRespuesta);
    return sRespuesta;
}

// Methods whose reply is always parsed; RespuestaWS then holds it.
const json::value& LlamaYAnaliza(const QString& sUrl, const char* sMetodo, const QStringList& slItems,
                                 bool fBlanco = true)
{
    Analiza(QLatin1String(sMetodo), Llama(sUrl, sMetodo, slItems, fBlanco));
    return gRemoto.RespuestaWS;
}

// Methods that may refuse with "-1": false then, RespuestaWS untouched.
bool LlamaSalvoRechazo(const QString& sUrl, const char* sMetodo, const QStringList& slItems)
{
    const QString s = Llama(sUrl, sMetodo, slItems);
    if (s == QLatin1String("-1")) return false;
    Analiza(QLatin1String(sMetodo), s);
    return true;
}

QString MiembroTexto(const char* sClave)
{
    const json::object* o = gRemoto.RespuestaWS.if_object();
    const json::value* v = o ? o->if_contains(sClave) : nullptr;
    return v ? JValorComoTexto(*v) : QString();
}

// A bare file name: no separator, no "..", no control character.
bool EsNombreSimple(const QString& s)
{
    if (s.isEmpty() || s == QLatin1String(".") || s.contains(QLatin1String(".."))) return false;
    for (const QChar c : s)
        if (c.unicode() < 32 || c == u'/' || c == u'\\' || c == u':' || c.unicode() == 127) return false;
    return true;
}

QString Segmento(const QString& s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); }

TRespuestaHttp Ejecuta(const TPeticionHttp& p) { return gRemoto.Transporte ? gRemoto.Transporte(p) : EjecutarHttp(p); }

}   // namespace

QString DireccionServicio(const QString& sUrl)
{
    return sUrl + QStringLiteral("/html/sulvane_web_service/pelda_web_service.php/");
}

QString CuerpoLlamada(const QStringList& slItems, bool fBlanco)
{
    QString s = QStringLiteral("[");
    for (int i = 0; i < slItems.size(); ++i) {
        if (i > 0) s += fBlanco ? QStringLiteral(", ") : QStringLiteral(",");
        s += u'"';
        for (const QChar c : slItems[i]) {
            if (c == u'"' || c == u'\\') {
                s += u'\\';
                s += c;
            } else if (c.unicode() < 32) {
                s += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            } else {
                s += c;
            }
        }
        s += u'"';
    }
    return s + u']';
}

QString RecortaRespuesta(const QString& s)
{
    qsizetype i = 0, j = s.size();
    while (i < j && s[i].unicode() <= 32) ++i;
    while (j > i && s[j - 1].unicode() <= 32) --j;
    return s.mid(i, j - i);
}

QString LlamarWebService(const QString& sDireccion, const QString& sMetodo, const QString& sCuerpo,
                         QString& sRespuesta)
{
    TPeticionHttp p;
    p.sUrl = sDireccion + sMetodo;
    p.cabeceras = {"Connection: keep-alive", "Accept: text/javascript", "Content-Type: application/json",
                   "Content-Encoding: utf-8", "User-Agent: Mozilla/5.0"};
    p.cuerpo = AWindows1252(sCuerpo);
    p.proxy = gRemoto.Proxy;
    const TRespuestaHttp r = Ejecuta(p);
    sRespuesta = RecortaRespuesta(TextoDeBytes(r.cuerpo));
    return sRespuesta;
}

bool conecta(const QString& sUrl)
{
    if (Llama(sUrl, "conecta", {QStringLiteral("conectado")}) != QLatin1String("\"conectado\"")) return false;
    QString sBuild;
    comprobarWebService(sUrl, sBuild);
    return true;
}

void comprobarWebService(const QString& sUrl, QString& sBuild)
{
    QString sRespuesta;
    LlamarWebService(DireccionServicio(sUrl), QStringLiteral("comprobarWebService"), QString(), sRespuesta);
    if (sRespuesta == QLatin1String("1")) {
        gRemoto.sBuildServidor = sBuild = QStringLiteral("1");
        return;
    }
    Analiza(QStringLiteral("comprobarWebService"), sRespuesta);
    const QStringList sl = DivideDelimitado(TextoRespuesta(gRemoto.RespuestaWS), QLatin1Char(';'), false);
    if (sl.size() < 2) throw EErrorHttp(Tr("Respuesta no válida del servicio web en %1: %2")
                                            .arg(QStringLiteral("comprobarWebService"), sRespuesta));
    gRemoto.sVersionServidor = sl[0];
    gRemoto.sBuildServidor = sBuild = sl[1];
}

bool comprobarUsuario(const QString& sUrl, const QString& sLogin, const QString& sPassword)
{
    return LlamaSalvoRechazo(sUrl, "comprobarUsuario", {sLogin, sPassword, QString(), QString()});
}

bool comprobarConfUsu(const QString& sUrl, const QString& sIdUsuario)
{
    return LlamaSalvoRechazo(sUrl, "comprobarConfUsu", {sIdUsuario});
}

int obtenerEstudiosUsuario(const QString& sUrl, const QString& sIdUsuario)
{
    return LlamaSalvoRechazo(sUrl, "obtenerEstudiosUsuario", {sIdUsuario}) ? 1 : -1;
}

void obtenerKRMZip(const QString& sUrl, const QString& sCodEstudio, QString& sNombre)
{
    sNombre = TextoRespuesta(LlamaYAnaliza(sUrl, "obtenerKRMZip", {sCodEstudio}));
}

void obtenerEstudioZip(const QString& sUrl, const QString& sCodEstudio, QString& sNombre)
{
    sNombre = TextoRespuesta(LlamaYAnaliza(sUrl, "obtenerEstudioZip", {sCodEstudio}));
}

void obtenerArchivosEst(const QString& sUrl, const QString& sCodEstudio, QString& sTexto)
{
    sTexto = QString::fromLatin1(JsonATextoAscii(LlamaYAnaliza(sUrl, "obtenerArchivosEst", {sCodEstudio})));
}

bool eliminarFichero(const QString& sUrl, const QString& sCodEstudio, const QString& sFichero)
{
    return TextoRespuesta(LlamaYAnaliza(sUrl, "eliminarFichero", {sCodEstudio, sFichero}, false)) ==
           QLatin1String("1");
}

bool insertarAccionSis(const QString& sUrl, const QString& sIdEstudio, const QString& sCodEstudio,
                       const QString& sIdUsuario, const QString& sAccion)
{
    return TextoRespuesta(LlamaYAnaliza(sUrl, "insertarAccionSis", {sIdEstudio, sCodEstudio, sIdUsuario, sAccion},
                                        false)) == QLatin1String("1");
}

bool existeEstudio(const QString& sUrl, const QString& sCodEstudio)
{
    LlamaYAnaliza(sUrl, "existeEstudio", {sCodEstudio});
    return MiembroTexto("cod_estudio") != QLatin1String("-1");
}

bool existeDirectorioRemoto(const QString& sUrl, const QString& sCodEstudio)
{
    LlamaYAnaliza(sUrl, "existeDirectorioRemoto", {sCodEstudio});
    const json::object* o = gRemoto.RespuestaWS.if_object();
    return !o || JLeeEntero(*o, "existe", 0) != -1;
}

QString SubirKRM(const QString& sUrl, const QString& sIdUsuario, const QString& sCodEstudio,
                 const QString& sIdEstudio, const QString& sIdNivel, const QString& sFichero, bool fEsKRM,
                 bool fEsNuevo, const std::function<void(qint64, qint64)>& progreso, QString& sRespuesta)
{
    const auto texto = [](const char* sNombre, const QString& s) {
        return TParteHttp{sNombre, AWindows1252(s), QString(), QByteArray(), "text/plain; charset=windows-1252", "8bit"};
    };
    TPeticionHttp p;
    p.sUrl = DireccionServicio(sUrl) + QStringLiteral("uploadKRM");
    p.proxy = TProxyHttp();   // never the client's proxy
    p.partes = {TParteHttp{"data", QByteArray(), sFichero, QFileInfo(sFichero).fileName().toUtf8(),
                           "application/octet-stream", "binary"},
                texto("idusu", sIdUsuario),
                texto("codest", sCodEstudio),
                texto("eskrm", fEsKRM ? QStringLiteral("1") : QStringLiteral("0")),
                texto("esnuevo", fEsNuevo ? QStringLiteral("1") : QStringLiteral("0")),
                texto("idest", sIdEstudio),
                texto("idnivel", sIdNivel)};
    p.ProgresoSubida = progreso;
    sRespuesta.clear();
    try {
        const TRespuestaHttp r = Ejecuta(p);
        Analiza(QStringLiteral("uploadKRM"), RecortaRespuesta(TextoDeBytes(r.cuerpo)));
        sRespuesta = TextoRespuesta(gRemoto.RespuestaWS);
    } catch (const EErrorHttp& e) {
        MostrarMensajeInfo(QStringLiteral("Error encountered during POST: ") + e.Mensaje(), Tr("Error subiendo"));
        sRespuesta.clear();
    }
    return sRespuesta;
}

bool DescargarFichero(const QString& sUrl, const QString& sCodEstudio, const QString& sFichero,
                      const std::function<void(qint64, qint64)>& progreso)
{
    const QString sTitulo = Tr("Error al descargar fichero");
    if (!EsNombreSimple(sFichero) || !EsNombreSimple(sCodEstudio)) {
        MostrarMensajeAviso(sTitulo + u'\n' + Tr("Nombre de fichero no válido: %1").arg(sFichero), sTitulo);
        return false;
    }
    const QString sTemp = gComun.sCarpetaPrograma + QStringLiteral("temp");
    if (!QDir().mkpath(sTemp)) {
        MostrarMensajeAviso(sTitulo + u'\n' + Tr("No se puede crear la carpeta %1").arg(sTemp), sTitulo);
        return false;
    }
    TPeticionHttp p;
    p.metodo = TPeticionHttp::Get;
    p.sUrl = sUrl + QStringLiteral("/html/view/estudios/") + Segmento(sCodEstudio) + u'/' + Segmento(sFichero);
    p.proxy.reset();   // the system's proxy settings
    p.sDestino = sTemp + u'/' + sFichero;
    p.ProgresoBajada = progreso;
    try {
        EjecutarHttp(p);
    } catch (const EErrorHttp& e) {
        MostrarMensajeAviso(sTitulo + u'\n' + e.Mensaje(), sTitulo);
        return false;
    }
    return true;
}

QString FormaPassword(const QString& sPassword)
{
    bool fOk = false;
    const qint64 nBuild = gRemoto.sBuildServidor.toLongLong(&fOk);
    if (!fOk) throw EErrorHttp(Tr("El servidor no ha indicado su versión"));
    static const QRegularExpression hex(QStringLiteral("^[a-fA-F0-9]{32}$"));
    if (nBuild > 2431 || hex.match(sPassword).hasMatch()) return sPassword;
    return MD5Hex(sPassword);
}

QString MD5Hex(const QString& sTexto)
{
    QByteArray b;
    b.reserve(sTexto.size());
    for (const QChar c : sTexto) b.append(c.unicode() < 128 ? char(c.unicode()) : '?');
    return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
}

bool HayConexionInternet()
{
    if (gRemoto.HayConexion) return gRemoto.HayConexion();
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        const auto f = i.flags();
        if (f.testFlag(QNetworkInterface::IsUp) && f.testFlag(QNetworkInterface::IsRunning) &&
            !f.testFlag(QNetworkInterface::IsLoopBack))
            return true;
    }
    return false;
}

bool EsFicheroPermitido(const QString& sFichero)
{
    static const QString sLista = QStringLiteral(
        ".krm;.png;.mp3;.ogg;.mp4;.webm;.swf;.json;.js;.css;.eot;.otf;.svg;.ttf;.woff;.woff2;.pdf;.html;.htm;.gif;"
        ".docx;.xlsx;.KRM;.PNG;.MP3;.OGG;.MP4;.WEBM;.SWF;.JSON;.JS;.CSS;.EOT;.OTF;.SVG;.TTF;.WOFF;.WOFF2;.PDF;"
        ".HTML;.HTM;.GIF;.DOCX;.XLSX");
    const qsizetype nBarra = qMax(sFichero.lastIndexOf(u'/'), sFichero.lastIndexOf(u'\\'));
    const qsizetype nPunto = sFichero.lastIndexOf(u'.');
    if (nPunto < 0 || nPunto < nBarra) return false;
    return sLista.contains(sFichero.mid(nPunto));
}
