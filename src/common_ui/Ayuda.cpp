/*
 * Picks where help is read from and opens the help window there. MostrarAyuda first probes the
 * online root with UrlAccesible, which fetches the first bytes of the page within a time limit,
 * and falls back to the local folder held in gComunUI.sCarpetaAyuda. The online setting is read on
 * each call, while the folder is worked out once and then kept. When neither source is usable, a
 * warning names the folder.
 */
#include "common_ui/Ayuda.h"

#include "common/Config.h"
#include "common_ui/EstadoComunUI.h"
#include "common_ui/FRAyuda.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int nEsperaDefecto = 5000;
constexpr qsizetype nBytesPrueba = 130;

QString LeerAjusteAyuda(const char* clave)
{
    return LeerConfigSiExiste(QStringLiteral("ayuda"), QLatin1String(clave)).trimmed();
}

// An empty string stays empty, because MostrarAyuda takes an empty root as "no online help set".
QString ConBarraFinal(QString s)
{
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

bool EsLocal(const QUrl& url)
{
    const QString sHost = url.host();
    if (sHost.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress dir(sHost);
    return !dir.isNull() && dir.isLoopback();
}

void AbrirVentanaAyuda(const QString& sRaiz, int Context)
{
    auto* f = new TFormAyuda(sRaiz);
    f->ncontext = Context;
    f->showMaximized();
}

}

QString RaizAyudaEnLinea() { return ConBarraFinal(LeerAjusteAyuda("url")); }

QString CarpetaAyudaLocal()
{
    const QString s = LeerAjusteAyuda("carpeta");
    return ConBarraFinal(RutaAbsolutaPrograma(s.isEmpty() ? QStringLiteral("ayuda") : s));
}

// Text that is no number, zero and negative values fall back to the default: "abc" or "0" gives
// 5000, "800" gives 800.
int EsperaRedAyuda()
{
    bool fOk = false;
    const int n = LeerAjusteAyuda("espera").toInt(&fOk);
    return fOk && n > 0 ? n : nEsperaDefecto;
}

void EstablecerArchivoAyuda() { gComunUI.sCarpetaAyuda = CarpetaAyudaLocal(); }

bool MostrarAyuda(int Context)
{
    const QString sRaiz = RaizAyudaEnLinea();
    if (!sRaiz.isEmpty() && UrlAccesible(sRaiz)) {
        AbrirVentanaAyuda(sRaiz, Context);
        return true;
    }
    // Covers a call made before the main window has set the folder.
    if (gComunUI.sCarpetaAyuda.isEmpty()) EstablecerArchivoAyuda();
    if (QFileInfo(gComunUI.sCarpetaAyuda).isDir()) {
        AbrirVentanaAyuda(gComunUI.sCarpetaAyuda, Context);
        return true;
    }
    // One sentence, the folder on a line of its own.
    const QString sMotivo = sRaiz.isEmpty()
                                ? Tr("La ayuda no está instalada (tema %1): copie sus páginas en la carpeta").arg(Context)
                                : Tr("La ayuda no está instalada (tema %1) y el sitio %2 no responde: copie sus páginas en la carpeta")
                                      .arg(Context)
                                      .arg(sRaiz);
    MostrarMensajeAviso(sMotivo + QLatin1Char('\r') + QDir::toNativeSeparators(gComunUI.sCarpetaAyuda),
                        Tr("Ayuda"));
    return true;
}

bool UrlAccesible(const QString& sUrl, int nMsEspera)
{
    const QUrl url(sUrl, QUrl::StrictMode);
    const QString sEsquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (sEsquema != QLatin1String("http") && sEsquema != QLatin1String("https")))
        return false;
    if (nMsEspera < 0) nMsEspera = EsperaRedAyuda();

    QNetworkAccessManager red;
    // A loopback site is reached directly, since a system proxy would look for it on its own
    // machine.
    red.setProxy(EsLocal(url) ? QNetworkProxy(QNetworkProxy::NoProxy)
                              : QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0));
    QNetworkRequest peticion(url);
    peticion.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("VarEdu"));
    peticion.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    peticion.setTransferTimeout(nMsEspera);

    QByteArray datos;
    QEventLoop bucle;
    QTimer reloj;
    reloj.setSingleShot(true);
    QNetworkReply* r = red.get(peticion);
    // Keeps at most nBytesPrueba bytes: after a first chunk of 100, only 30 more are read, and
    // then the wait ends.
    auto leer = [&] {
        if (datos.size() < nBytesPrueba) datos += r->read(nBytesPrueba - datos.size());
        if (datos.size() >= nBytesPrueba) bucle.quit();
    };
    QObject::connect(r, &QNetworkReply::readyRead, &bucle, leer);
    QObject::connect(r, &QNetworkReply::finished, &bucle, &QEventLoop::quit);
    QObject::connect(&reloj, &QTimer::timeout, &bucle, &QEventLoop::quit);
    reloj.start(nMsEspera);
    // A quit sent before exec is lost, so a reply already finished must not enter the loop. User
    // input stays queued meanwhile, so no second help call can start from here.
    if (!r->isFinished()) bucle.exec(QEventLoop::ExcludeUserInputEvents);
    // Collects bytes that were still unread when the loop ended.
    leer();
    r->abort();
    delete r;
    return !datos.isEmpty() && !datos.contains("Access Denied");
}
