#include "remote/TransferenciaEstudio.h"

#include "common/Config.h"
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "platform/ClienteHttp.h"
#include "platform/Secretos.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {
const char* const aClavesConex[8] = {"nom", "url", "proxy_ip", "proxy_port", "proxy_usu", "proxy_pass", "login", "plogin"};

QString MiembroRespuesta(const char* sClave, bool* fExiste = nullptr)
{
    const json::object* o = gRemoto.RespuestaWS.if_object();
    const json::value* v = o ? o->if_contains(sClave) : nullptr;
    if (fExiste) *fExiste = v && !v->is_null();
    return v && !v->is_null() ? JValorComoTexto(*v).trimmed() : QString();
}

bool MiembroEsUno(const char* sClave) { return MiembroRespuesta(sClave) == QLatin1String("1"); }

void Rechazo(const char* sTexto) { MostrarMensajeInfo(Tr(sTexto), Tr("Login")); }

// Sets login and plogin of every connection of sUrl.
bool EscribirLoginConexion(const QString& sUrl, const QString& sLogin, const QString& sPlogin)
{
    try {
        return ModificarConfig([&](json::object& doc) {
            json::value* v = doc.if_contains("conexiones");
            if (!v || !v->is_array()) return;
            for (json::value& e : v->as_array()) {
                json::object* o = e.if_object();
                if (!o || JLeeTexto(*o, "url") != sUrl) continue;
                (*o)["login"] = AJson(sLogin);
                (*o)["plogin"] = AJson(sPlogin);
            }
        });
    } catch (...) {
        return false;
    }
}
}   // namespace

bool ComprobarLogin(TDatosLogin& d, const QString& sLogin, const QString& sPassword)
{
    if (!comprobarUsuario(d.sUrl, sLogin, FormaPassword(sPassword))) {
        Rechazo("Login o password incorrectos");
        return false;
    }
    bool fNivel = false;
    const QString sNivel = MiembroRespuesta("id_nivel", &fNivel);
    bool fEntero = false;
    const int nNivel = sNivel.toInt(&fEntero);
    if (!fNivel || (fEntero && (nNivel == 1 || nNivel == 3 || nNivel == 4 || nNivel == 5))) {
        Rechazo("El nivel del usuario no puede realizar esta acción");
        return false;
    }
    d.sIdNivel = sNivel;
    if (fEntero && nNivel == 2 && d.fSubida) {
        Rechazo("El usuario de nivel diseñador sólo puede descargar ficheros");
        return false;
    }
    d.fInserta = d.fActualiza = true;
    if (fEntero && nNivel == 6) {
        d.fInserta = d.fActualiza = false;
        // The log-in reply's user id stands unless the permissions give one.
        d.sIdUsu = MiembroRespuesta("id_usuario");
        bool fConcedido = false;
        if (comprobarConfUsu(d.sUrl, d.sIdUsu) && MiembroEsUno("estudios")) {
            if (d.fSubida) {
                d.fInserta = MiembroEsUno("estinsertar");
                d.fActualiza = MiembroEsUno("estactualizar");
                fConcedido = d.fInserta || d.fActualiza;
            } else {
                fConcedido = MiembroEsUno("estdescargar");
            }
        }
        if (!fConcedido) {
            Rechazo("El usuario no tiene bastantes permisos para realizar esta acción");
            return false;
        }
    }
    if (d.fCompruebaEstudios) {
        bool fId = false;
        const QString sId = MiembroRespuesta("id_usuario", &fId);
        if (fId) d.sIdUsu = sId;
        const bool fEstudios = obtenerEstudiosUsuario(d.sUrl, d.sIdUsu) != -1;
        if (!fEstudios) {
            if (d.fDescarga || (d.fSubida && d.sIdNivel == QLatin1String("6") && !d.fInserta)) {
                Rechazo("El usuario introducido no está autorizado en ningun estudio");
                return false;
            }
            gRemoto.RespuestaWS = json::value();
        }
    }
    return true;
}

bool GuardarLoginConexion(const QString& sUrl, const QString& sLogin, const QString& sPassword)
{
    return EscribirLoginConexion(sUrl, sLogin, ProtegerValor(sPassword));
}

QList<TFilaConex> FilasConexiones(const json::value& conexiones)
{
    QList<TFilaConex> regs;
    if (const json::array* a = conexiones.if_array())
        for (const json::value& e : *a) {
            TFilaConex f;
            if (const json::object* o = e.if_object())
                for (int k = 0; k < 8; ++k) {
                    const json::value* v = o->if_contains(aClavesConex[k]);
                    f[k] = v && !v->is_null() ? JValorComoTexto(*v) : QString();
                }
            regs.append(f);
        }
    return regs;
}

QString EntradaConexion(const TFilaConex& f) { return f[nConNom] + QStringLiteral(" - ") + f[nConUrl]; }

int IndiceConexion(const QList<TFilaConex>& regs, const QString& sEntrada)
{
    for (int i = 0; i < regs.size(); ++i)
        if (EntradaConexion(regs[i]) == sEntrada) return i;
    return -1;
}

void AjustarConexionElegida(const TFilaConex& c)
{
    TProxyHttp proxy;
    if (!c[nConProxyIp].trimmed().isEmpty()) {
        proxy.sDireccion = c[nConProxyIp].trimmed();
        proxy.nPuerto = gRemoto.Proxy.nPuerto;   // no port given: the earlier one stands
        const QString sPuerto = c[nConProxyPort].trimmed();
        if (!sPuerto.isEmpty()) {
            bool fOk = false;
            proxy.nPuerto = sPuerto.toInt(&fOk);
            if (!fOk) throw EErrorHttp(Tr("'%1' no es un valor entero válido").arg(sPuerto));
        }
        proxy.sUsuario = c[nConProxyUsu];
        proxy.sPassword = DesprotegerValor(c[nConProxyPass], TFormaAntigua::Plano);
    }
    gRemoto.Proxy = proxy;
    if (!c[nConLogin].isEmpty()) {
        gRemoto.sLoginRecordado = c[nConLogin];
        gRemoto.sPassRecordado = DesprotegerValor(c[nConPLogin], TFormaAntigua::Base64);
    } else {
        gRemoto.sLoginRecordado.clear();
        gRemoto.sPassRecordado.clear();
    }
}

QString CarpetaTemp()
{
    const QString s = gComun.sCarpetaPrograma + QStringLiteral("temp");
    QDir().mkpath(s);
    return s;
}

std::function<QDateTime()>& RelojPaquetes()
{
    static std::function<QDateTime()> reloj;
    if (!reloj) reloj = [] { return QDateTime::currentDateTime(); };
    return reloj;
}

QString NombrePaquete(const QString& sCodigo, bool fCompleto)
{
    if (!fCompleto) return sCodigo + QStringLiteral(".zip");
    const QDateTime t = RelojPaquetes()();
    return sCodigo + u'_' + t.toString(QStringLiteral("yyyyMMdd")) + u'_' + t.toString(QStringLiteral("HHmmss")) +
           QStringLiteral(".zip");
}

bool CrearPaquete(const QString& sZip, const QStringList& slFicheros)
{
    QList<QPair<QString, QString>> entradas;
    for (const QString& s : slFicheros) entradas.append({QFileInfo(s).fileName(), s});
    return EscribirZip(sZip, entradas);
}

TLimitesZip LimitesPaqueteEstudio(const QString& sCodigo)
{
    TLimitesZip l;
    l.nMaxEntradas = 100000;
    l.nMaxTotal = qint64(8) << 30;
    l.sFueraDeCarpeta = Tr("La entrada %1 del paquete está fuera de la carpeta del estudio");
    l.AceptaRuta = [sCodigo](QString& sRuta) {
        const qsizetype n = sRuta.indexOf(u'/');
        if (n <= 0 || sRuta.left(n).compare(sCodigo, Qt::CaseInsensitive) != 0) return false;
        sRuta = sCodigo + sRuta.mid(n);
        return true;
    };
    return l;
}

bool DescomprimirPaqueteEstudio(const QString& sZip, const QString& sCarpetaEstudios, const QString& sCodigo,
                                QString& sRazon)
{
    QString sCarpeta;
    if (!RutaEntradaZip(sCodigo, sCarpeta) || sCarpeta.contains(u'/')) {
        sRazon = Tr("Código de estudio no válido: %1").arg(sCodigo);
        return false;
    }
    return DescomprimirZip(sZip, sCarpetaEstudios, sRazon, LimitesPaqueteEstudio(sCodigo));
}

QStringList ReferenciasMedios(const QByteArray& sLinea)
{
    struct TPasada {
        const char* sExt;
        const char* sFin;
        const char* sPrefijo;
        const char* sCompanero;
    };
    // Every name is cut at '/' too, so a reference with a path gives its file.
    static const TPasada pasadas[] = {{".PNG", "\";#|'/", "IMAGEN(", nullptr},
                                      {".MP3", "\";#/", "SONIDO(", nullptr},
                                      {".OGG", "\";#/", "SONIDO(", nullptr},
                                      {".MP4", "\";#/", "VIDEO(", ".WEBM"},
                                      {".WEBM", "\";#/", "VIDEO(", ".MP4"}};
    QStringList sl;
    QSet<QString> vistos;
    const auto anadir = [&](const QString& s) {
        if (vistos.contains(s)) return false;
        vistos.insert(s);
        sl.append(s);
        return true;
    };
    const char* const d = sLinea.constData();
    for (const TPasada& p : pasadas) {
        const QByteArrayView ext(p.sExt), fin(p.sFin), prefijo(p.sPrefijo);
        qsizetype nDesde = 0;
        for (;;) {
            const qsizetype n = sLinea.indexOf(ext, nDesde);
            if (n < 0) break;
            qsizetype i = n;
            while (i > 0 && !fin.contains(d[i - 1])) --i;
            QByteArrayView nombre(d + i, n - i + ext.size());
            if (nombre.contains(prefijo)) nombre = nombre.sliced(prefijo.size());
            const QString sNombre = QString::fromLatin1(nombre);
            if (anadir(sNombre) && p.sCompanero)
                anadir(sNombre.left(sNombre.size() - ext.size()) + QLatin1String(p.sCompanero));
            nDesde = n + ext.size();
        }
    }
    return sl;
}

QStringList FicherosDirectorioCompleto(const QString& sCarpeta, const QStringList& slNombres)
{
    static const char* const aWeb[] = {".JS",  ".CSS",  ".EOT", ".OTF",  ".SVG",  ".TTF",  ".WOFF",
                                       ".WOFF2", ".HTML", ".HTM", ".GIF", ".XLSX", ".DOCX", ".PDF"};
    const QSet<QString> lista(slNombres.begin(), slNombres.end());
    QStringList sl;
    const QFileInfoList fis = QDir(sCarpeta).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& fi : fis) {
        const QString s = fi.fileName().toUpper();
        bool f = lista.contains(s);
        for (const char* e : aWeb)
            if (!f && s.contains(QLatin1String(e))) f = true;
        if (f) sl.append(fi.absoluteFilePath());
    }
    return sl;
}

QString DameTamano(qint64 nBytes)
{
    double d = double(nBytes);
    const char* sUnidad = " KB";
    if (nBytes > (qint64(1) << 30)) {
        d /= double(qint64(1) << 30);
        sUnidad = " GB";
    } else if (nBytes > (qint64(1) << 20)) {
        d /= double(qint64(1) << 20);
        sUnidad = " MB";
    } else if (nBytes <= 1024) {
        sUnidad = " bytes";
    } else {
        d /= 1024.0;
    }
    QString s = QString::number(d, 'f', 2);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    s.replace(u'.', FormatoRegional().DecimalSeparator);
    return s + QLatin1String(sUnidad);
}

qint64 DameTamanoFichero(const QString& sFichero)
{
    const QFileInfo fi(sFichero);
    return fi.exists() && fi.isFile() ? fi.size() : -1;
}

bool ComprobarSubida(const QString& sUrl, const QString& sCodEstudio, int nVersionLocal, bool fExistente,
                     const QString& sCodFila, const QString& sVersionFila)
{
    const QString sTitulo = Tr("Subir fichero");
    if (!fExistente) {
        if (existeEstudio(sUrl, sCodEstudio)) {
            MostrarMensajeAviso(Tr("El cuestionario seleccionado ya está dado de alta en el servidor"), sTitulo);
            return false;
        }
        return true;
    }
    if (sCodEstudio != sCodFila) {
        MostrarMensajeAviso(Tr("El estudo seleccionado y el que intenta subir no son el mismo"), sTitulo);
        return false;
    }
    if (sVersionFila.trimmed().toInt() >= nVersionLocal) {
        MostrarMensajeAviso(Tr("La versión actual del cuestionario es inferior o igual. Imposible continuar"), sTitulo);
        return false;
    }
    return true;
}
