#include "platform/ClienteHttp.h"

#include "common/Config.h"
#include "common/Traduccion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QSaveFile>
#include <QThread>
#include <QTimer>

#include <curl/curl.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

EErrorHttp::EErrorHttp(const QString& s, long n, bool f)
    : std::runtime_error(s.toStdString()), sMensaje(s), nEstado(n), fExcedido(f)
{
}

namespace {

std::atomic<bool> fCancelar{false};

void IniciarCurl()
{
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct TTransferencia {
    const TPeticionHttp* p = nullptr;
    QByteArray cuerpo;
    QSaveFile* destino = nullptr;
    QByteArray cable;
    bool fErrorEscritura = false;
    bool fExcedido = false;
    bool fCancelable = false;   // Esc and CancelarHttp reach it (main-thread calls)
    qint64 nEscritos = 0;
    // Progress is handed over through these and reported on the caller's thread.
    std::atomic<qint64> nTotalSub{0}, nSub{0}, nTotalBaj{0}, nBaj{0};
};

size_t Escribir(char* datos, size_t n, size_t m, void* u)
{
    auto* t = static_cast<TTransferencia*>(u);
    const qint64 nBytes = qint64(n * m);
    t->nEscritos += nBytes;
    if (t->p->nMaxBytes > 0 && t->nEscritos > t->p->nMaxBytes) {
        t->fExcedido = true;
        return 0;
    }
    if (t->destino) {
        if (t->destino->write(datos, nBytes) != nBytes) {
            t->fErrorEscritura = true;
            return 0;
        }
    } else {
        t->cuerpo.append(datos, nBytes);
    }
    return size_t(nBytes);
}

int Progreso(void* u, curl_off_t nTotalBaj, curl_off_t nBaj, curl_off_t nTotalSub, curl_off_t nSub)
{
    auto* t = static_cast<TTransferencia*>(u);
    t->nTotalBaj = qint64(nTotalBaj);
    t->nBaj = qint64(nBaj);
    t->nTotalSub = qint64(nTotalSub);
    t->nSub = qint64(nSub);
    if (t->p->pAbortar && *t->p->pAbortar) return 1;
    return t->fCancelable && fCancelar ? 1 : 0;
}

int Depurar(CURL*, curl_infotype tipo, char* datos, size_t n, void* u)
{
    if (tipo == CURLINFO_HEADER_OUT || tipo == CURLINFO_DATA_OUT)
        static_cast<TTransferencia*>(u)->cable.append(datos, qsizetype(n));
    return 0;
}

struct TBorraCurl {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};
struct TBorraLista {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};
struct TBorraMime {
    void operator()(curl_mime* m) const { curl_mime_free(m); }
};

// The transfer itself; the error text, empty when it went through.
QString Transferir(TTransferencia& t, long& nEstado, bool& fExcedido)
{
    const TPeticionHttp& p = *t.p;
    const TAjustesHttp& a = AjustesHttp();
    std::unique_ptr<CURL, TBorraCurl> c(curl_easy_init());
    if (!c) return Tr("No se pudo iniciar la conexión");
    char sError[CURL_ERROR_SIZE] = {0};
    const QByteArray url = p.sUrl.toUtf8();
    CURL* h = c.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, sError);
    curl_easy_setopt(h, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = a.sFicheroCA.toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, long(qMax(1, a.nSegundosConexion)));
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME,
                     long(qMax(1, p.nSegundosSinDatos > 0 ? p.nSegundosSinDatos : a.nSegundosSinDatos)));
    if (p.fHttp11) curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    if (p.nSegundosTotal > 0) curl_easy_setopt(h, CURLOPT_TIMEOUT, long(p.nSegundosTotal));
    if (p.nMaxBytes > 0) curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(p.nMaxBytes));
    if (p.fRedirecciones) {
        curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, Escribir);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, Progreso);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &t);
    if (a.GrabadorCable) {
        curl_easy_setopt(h, CURLOPT_DEBUGFUNCTION, Depurar);
        curl_easy_setopt(h, CURLOPT_DEBUGDATA, &t);
        curl_easy_setopt(h, CURLOPT_VERBOSE, 1L);
    }

    QByteArray proxy, usuario, password;
    if (p.proxy) {
        proxy = p.proxy->sDireccion.toUtf8();
        curl_easy_setopt(h, CURLOPT_PROXY, proxy.constData());   // "" turns the environment's proxy off
        if (!proxy.isEmpty()) {
            if (p.proxy->nPuerto >= 0) curl_easy_setopt(h, CURLOPT_PROXYPORT, long(p.proxy->nPuerto));
            if (!p.proxy->sUsuario.isEmpty()) {
                usuario = p.proxy->sUsuario.toUtf8();
                curl_easy_setopt(h, CURLOPT_PROXYUSERNAME, usuario.constData());
                if (!p.proxy->sPassword.isEmpty()) {
                    password = p.proxy->sPassword.toUtf8();
                    curl_easy_setopt(h, CURLOPT_PROXYPASSWORD, password.constData());
                }
            }
        }
    }

    std::unique_ptr<curl_slist, TBorraLista> cabeceras;
    for (const QByteArray& s : p.cabeceras) cabeceras.reset(curl_slist_append(cabeceras.release(), s.constData()));
    if (cabeceras) curl_easy_setopt(h, CURLOPT_HTTPHEADER, cabeceras.get());

    std::unique_ptr<curl_mime, TBorraMime> mime;
    QList<QByteArray> guardados;   // the texts libcurl reads while it sends
    if (p.metodo == TPeticionHttp::Post) {
        if (!p.partes.isEmpty()) {
            mime.reset(curl_mime_init(h));
            for (const TParteHttp& parte : p.partes) {
                curl_mimepart* m = curl_mime_addpart(mime.get());
                curl_mime_name(m, parte.nombre.constData());
                if (parte.sFichero.isEmpty()) {
                    curl_mime_data(m, parte.texto.constData(), size_t(parte.texto.size()));
                } else {
                    guardados << parte.sFichero.toLocal8Bit();
                    if (curl_mime_filedata(m, guardados.last().constData()) != CURLE_OK)
                        return Tr("No se puede leer el fichero %1").arg(parte.sFichero);
                    curl_mime_filename(m, parte.nombreFichero.constData());
                }
                if (!parte.tipo.isEmpty()) curl_mime_type(m, parte.tipo.constData());
                if (!parte.codificacion.isEmpty()) curl_mime_encoder(m, parte.codificacion.constData());
            }
            curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
        } else {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(p.cuerpo.size()));
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, p.cuerpo.constData());
        }
    }

    const CURLcode r = curl_easy_perform(h);
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &nEstado);
    if (a.GrabadorCable) a.GrabadorCable(t.cable);
    fExcedido = t.fExcedido || r == CURLE_FILESIZE_EXCEEDED;
    if (fExcedido) return Tr("El fichero descargado supera el tamaño permitido");
    if (r == CURLE_ABORTED_BY_CALLBACK) return Tr("Operación cancelada");
    if (t.fErrorEscritura) return Tr("No se puede escribir el fichero %1").arg(p.sDestino);
    if (r != CURLE_OK) return sError[0] ? QString::fromUtf8(sError) : QString::fromUtf8(curl_easy_strerror(r));
    return QString();
}

// Holds user input while a main-thread call runs; Esc cancels it, and so
// does a click on a cancel button of the program.
class TRetenEntrada : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) CancelarHttp();
            return true;
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            const auto* b = qobject_cast<QAbstractButton*>(o);
            return !(b && b->objectName().startsWith(QLatin1String("btnCancel")));
        }
        default:
            return false;
        }
    }
};

void Informa(TTransferencia& t)
{
    if (t.p->ProgresoSubida && t.nTotalSub > 0) t.p->ProgresoSubida(t.nTotalSub, t.nSub);
    if (t.p->ProgresoBajada && (t.nTotalBaj > 0 || t.nBaj > 0)) t.p->ProgresoBajada(t.nTotalBaj, t.nBaj);
}

}   // namespace

TAjustesHttp& AjustesHttp()
{
    static TAjustesHttp a;
    return a;
}

void LeerAjustesHttp()
{
    bool fOk = false;
    const int n = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("esperahttp")).toInt(&fOk);
    if (fOk && n > 0) AjustesHttp().nSegundosSinDatos = n;
}

void CancelarHttp() { fCancelar = true; }

TRespuestaHttp EjecutarHttp(const TPeticionHttp& p)
{
    IniciarCurl();
    const QString sEsquema = p.sUrl.section(QLatin1Char(':'), 0, 0).toLower();
    if (sEsquema != QLatin1String("http") && sEsquema != QLatin1String("https"))
        throw EErrorHttp(Tr("Dirección no válida: %1").arg(p.sUrl));
    TTransferencia t;
    t.p = &p;
    std::unique_ptr<QSaveFile> destino;
    if (!p.sDestino.isEmpty()) {
        destino = std::make_unique<QSaveFile>(p.sDestino);
        if (!destino->open(QIODevice::WriteOnly))
            throw EErrorHttp(Tr("No se puede escribir el fichero %1").arg(p.sDestino));
        t.destino = destino.get();
    }
    long nEstado = 0;
    bool fExcedido = false;
    QString sError;
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) {
        fCancelar = false;
        t.fCancelable = true;
        QEventLoop bucle;
        std::atomic<bool> fHecho{false};
        TRetenEntrada reten;
        app->installEventFilter(&reten);
        std::thread hilo([&] {
            sError = Transferir(t, nEstado, fExcedido);
            fHecho = true;
            QMetaObject::invokeMethod(&bucle, "quit", Qt::QueuedConnection);
        });
        QTimer* reloj = new QTimer(&bucle);
        QObject::connect(reloj, &QTimer::timeout, &bucle, [&t] { Informa(t); });
        reloj->start(100);
        while (!fHecho) bucle.exec();
        hilo.join();
        app->removeEventFilter(&reten);
    } else {
        sError = Transferir(t, nEstado, fExcedido);
    }
    Informa(t);
    if (!sError.isEmpty()) throw EErrorHttp(sError, nEstado, fExcedido);
    if (nEstado < 200 || nEstado >= 300) throw EErrorHttp(Tr("El servidor respondió con el estado HTTP %1").arg(nEstado), nEstado);
    if (destino && !destino->commit()) throw EErrorHttp(Tr("No se puede escribir el fichero %1").arg(p.sDestino));
    return {nEstado, t.cuerpo};
}
