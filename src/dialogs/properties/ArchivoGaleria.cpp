#include "dialogs/properties/ArchivoGaleria.h"

#include "common/Config.h"
#include "common/Traduccion.h"

#include "platform/ArchivoZip.h"
#include "platform/ClienteHttp.h"

namespace {
TLimitesZip LimitesZip(const TLimitesGaleria& l)
{
    TLimitesZip z;
    z.nMaxEntradas = l.nMaxEntradas;
    z.nMaxTotal = l.nMaxTotal;
    z.sFueraDeCarpeta = Tr("La entrada %1 del archivo sale de la carpeta de la galería");
    return z;
}
}   // namespace

bool RutaEntradaGaleria(const QString& sNombre, QString& sRuta) { return RutaEntradaZip(sNombre, sRuta); }

bool DescomprimirGaleria(const QString& sZip, const QString& sDestino, QString& sRazon, const TLimitesGaleria& limites,
                         QStringList* slRutas)
{
    return DescomprimirZip(sZip, sDestino, sRazon, LimitesZip(limites), slRutas);
}

bool DescomprimirDatosGaleria(const QByteArray& datos, const QString& sDestino, QString& sRazon,
                              const TLimitesGaleria& limites, QStringList* slRutas)
{
    return DescomprimirDatosZip(datos, sDestino, sRazon, LimitesZip(limites), slRutas);
}

bool DescargarArchivo(const QString& sUrl, const QString& sDestino, int nSegundos, QString& sRazon, qint64 nMaxBytes)
{
    const QString sEsquema = sUrl.section(QLatin1Char(':'), 0, 0).toLower();
    if (sEsquema != QLatin1String("http") && sEsquema != QLatin1String("https")) {
        sRazon = Tr("Dirección de descarga no válida: %1").arg(sUrl);
        return false;
    }
    TPeticionHttp p;
    p.metodo = TPeticionHttp::Get;
    p.sUrl = sUrl;
    p.proxy.reset();   // the system's proxy settings
    p.sDestino = sDestino;
    p.nMaxBytes = nMaxBytes;
    p.nSegundosTotal = nSegundos > 0 ? nSegundos : 60;
    p.fRedirecciones = true;
    try {
        EjecutarHttp(p);
    } catch (const EErrorHttp& e) {
        sRazon = e.Estado() && !e.Excedido() ? QStringLiteral("HTTP %1").arg(e.Estado()) : e.Mensaje();
        return false;
    }
    return true;
}

QString UrlDescargaGaleria()
{
    const QString s = LeerConfigSiExiste(QStringLiteral("galeria"), QStringLiteral("urldescarga")).trimmed();
    return s.isEmpty() ? QStringLiteral("http://descargas.vorlith.com/galeria/galeriacss.zip") : s;
}

int TiempoDescargaGaleria()
{
    bool fOk = false;
    const int n = LeerConfigSiExiste(QStringLiteral("galeria"), QStringLiteral("tiempodescarga")).trimmed().toInt(&fOk);
    return fOk && n > 0 && n <= 3600 ? n : 60;
}
