/*
 * Runs the local HTTP server on a thread of its own and answers each request with a status page, a
 * generated page or a file. Iniciar binds on the calling thread and starts the listener; each
 * request then reaches Atender, which checks it, lets AtenderPeticion choose the answer and sends
 * it. The study folder and the log switch are shared between threads behind mutexEstado_, so a
 * request works on a copy of them. Bodies travel as read functions that own their data and may
 * outlive the handler. Detener has to join the listener before the server object goes, because
 * that thread holds bare pointers.
 */
#include "browser/THiloWebServer.h"

#include "browser/ConexionesServidor.h"
#include "browser/GlobalesNavegador.h"
#include "browser/ServidorWeb.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"

#include <QFile>
#include <QMetaObject>
#include <QMutexLocker>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <httplib.h>
#include <thread>

TEstadoNavegador gNavegador;

// Replaces the whole state at once; the server it pointed to is neither stopped nor deleted.
void ReiniciarEstadoNavegador()
{
    gNavegador = TEstadoNavegador();
}

THiloWebServer* ServidorWeb()
{
    return gNavegador.pServidor;
}

// The callback keeps the bare pointer, so it is valid only while that server lives. Passing null
// swaps it for an empty function.
void PonerServidorWeb(THiloWebServer* pServidor)
{
    gNavegador.pServidor = pServidor;
    // The server keeps a guarded copy of the study folder and the log switch:
    // every change of them reaches it.
    gComun.fnEstadoCambiado = pServidor ? std::function<void()>([pServidor] { pServidor->SincronizarEstado(); })
                                        : std::function<void()>();
    // Changes made before the callback was installed are picked up here.
    if (pServidor) pServidor->SincronizarEstado();
}

namespace {

constexpr int nPuertoDefecto = 7051;
constexpr int nPuertosMas = 50;
constexpr int nSegundosEsperaDefecto = 5;
constexpr size_t nHilosPeticion = 32;   // only requests whose head has arrived take one
constexpr size_t nPeticionesPorConexion = 100;
// Largest piece a request thread writes in one go when it has to send the body itself.
constexpr qint64 nTrozo = 64 * 1024;

// The length is passed explicitly, so NUL bytes inside the data survive.
std::string Texto(const QByteArray& s)
{
    return std::string(s.constData(), size_t(s.size()));
}

// Only SO_REUSEADDR: SO_REUSEPORT would let a second program share the port.
void OpcionesSocket(socket_t sock)
{
    int si = 1;
    // Lets a restarted program bind its port again while old connections still linger in
    // TIME_WAIT.
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &si, sizeof(si));
}

void ResponderEstado(httplib::Response& res, int nEstado)
{
    res.status = nEstado;
    res.set_content(Texto(CuerpoEstado(nEstado)), "text/html");
}

// An open file read at any offset from any thread; closed with its last user.
class TArchivoAbierto {
public:
    // O_CLOEXEC keeps the descriptor out of child programs. A failed open leaves -1, which Abierto
    // reports.
    explicit TArchivoAbierto(const QString& sArchivo) : fd_(::open(QFile::encodeName(sArchivo).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~TArchivoAbierto()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    // A copy would close the same descriptor twice; sharing goes through shared_ptr instead.
    TArchivoAbierto(const TArchivoAbierto&) = delete;
    TArchivoAbierto& operator=(const TArchivoAbierto&) = delete;
    bool Abierto() const { return fd_ >= 0; }
    // Gives -1 for anything but a regular file. A folder can be opened with O_RDONLY, so this test
    // is what turns it away.
    qint64 Tam() const
    {
        struct stat st {};
        return ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode) ? qint64(st.st_size) : -1;
    }
    // pread takes its own offset and leaves the descriptor's position alone, so simultaneous reads
    // do not disturb each other. The result may be shorter than nMax; it is empty at the end of
    // the file and on an error.
    std::string Leer(qint64 nDesde, size_t nMax) const
    {
        std::string s(nMax, '\0');
        ssize_t n;
        // A signal may interrupt the read before any byte arrives; that is no failure, so it is
        // tried again.
        do {
            n = ::pread(fd_, s.data(), nMax, off_t(nDesde));
        } while (n < 0 && errno == EINTR);
        s.resize(n > 0 ? size_t(n) : 0);
        return s;
    }

private:
    int fd_;
};

// A body of nLongitud bytes read by leer (nDesde, nMax), handed to the
// server's polling thread where the server allows it, so a slow reader holds
// no request thread; else written here.
void ResponderCuerpo(httplib::Response& res, size_t nLongitud, const QByteArray& sTipo,
                     std::function<std::string(size_t, size_t)> leer)
{
    res.set_content_provider(nLongitud, Texto(sTipo),
                             [nLongitud, leer](size_t offset, size_t length, httplib::DataSink& sink) {
                                 TCuerpoDiferido cuerpo;
                                 // The deferred body is what remains from offset: with 100 bytes
                                 // in all and offset 40 it has 60, and its byte 0 is byte 40 of
                                 // the whole.
                                 cuerpo.nLongitud = nLongitud - offset;
                                 cuerpo.leer = [leer, offset](size_t n, size_t nMax) { return leer(offset + n, nMax); };
                                 // Once the body is handed over, false ends the sending on this
                                 // thread.
                                 if (TServidorHttp::DiferirCuerpo(cuerpo)) return false;
                                 // The fallback sends one piece for each call, and httplib calls
                                 // again with a higher offset: 150000 bytes go as 65536, 65536 and
                                 // 18928.
                                 const std::string trozo = leer(offset, std::min<size_t>(length, nTrozo));
                                 // An empty piece means the promised length can't be reached, for
                                 // example because the file has shrunk, so the transfer is broken
                                 // off.
                                 return !trozo.empty() && sink.write(trozo.data(), trozo.size());
                             });
}

// A generated page, answered as a file is.
void ResponderTexto(httplib::Response& res, const QByteArray& sTexto, const QByteArray& sTipo)
{
    res.status = 200;
    // The read function shares ownership of the text, which must last until the body is sent,
    // after this function has returned.
    auto texto = std::make_shared<const std::string>(Texto(sTexto));
    ResponderCuerpo(res, texto->size(), sTipo, [texto](size_t nDesde, size_t nMax) {
        // substr throws for a start beyond the end, hence the test.
        return nDesde < texto->size() ? texto->substr(nDesde, nMax) : std::string();
    });
}

// The file streamed to the connection, whole or the one byte range the
// request asks for; false when it cannot be opened. The body is sent by the
// server's polling thread, so a slow reader holds no request thread.
bool ResponderArchivo(const httplib::Request& req, httplib::Response& res, const QString& sArchivo,
                      const QByteArray& sTipo)
{
    // Opened once and kept by the read function, so size and content come from the same file even
    // if its path is replaced meanwhile.
    auto archivo = std::make_shared<TArchivoAbierto>(sArchivo);
    const qint64 nTam = archivo->Abierto() ? archivo->Tam() : -1;
    if (nTam < 0) return false;
    res.set_header("Accept-Ranges", "bytes");
    TRangoPedido rango;
    // An If-Range applies the Range only when it names the file's validator:
    // the server sends none, so with one the whole file goes.
    if (req.get_header_value_count("Range") == 1 && !req.has_header("If-Range"))
        rango = RangoPedido(QByteArray::fromStdString(req.get_header_value("Range")), nTam);
    qint64 nInicio = 0, nLongitud = nTam;
    switch (rango.clase) {
    case TRangoPedido::Insatisfacible:
        res.set_header("Content-Range", "bytes */" + std::to_string(nTam));
        ResponderEstado(res, 416);
        // True because the answer is already complete; false would make the caller overwrite it
        // with another status.
        return true;
    case TRangoPedido::Parcial:
        nInicio = rango.nInicio;
        // Both ends are inclusive: 100 to 199 of a 1000-byte file is 100 bytes, announced as
        // "bytes 100-199/1000".
        nLongitud = rango.nFin - rango.nInicio + 1;
        res.status = 206;
        res.set_header("Content-Range", "bytes " + std::to_string(rango.nInicio) + '-' + std::to_string(rango.nFin)
                                            + '/' + std::to_string(nTam));
        break;
    case TRangoPedido::Completo:
        res.status = 200;
        break;
    }
    ResponderCuerpo(res, size_t(nLongitud), sTipo, [archivo, nInicio](size_t nDesde, size_t nMax) {
        // nDesde counts from the start of the range: with nInicio 100, nDesde 50 reads byte 150 of
        // the file.
        return archivo->Leer(nInicio + qint64(nDesde), nMax);
    });
    return true;
}

}  // namespace

TOpcionesServidor OpcionesServidorConfig()
{
    TOpcionesServidor o;
    o.sCarpetaPrograma = gComun.sCarpetaPrograma;
    o.nPuerto = nPuertoDefecto;
    QString sHtml;
    // Values already taken when an exception comes are kept; the folder is still worked out
    // afterwards.
    try {
        if (ExisteConfig()) {
            const json::object doc = LeerDocumentoConfig();
            // Only the low 16 bits count: 72587 gives 7051, and -1 gives 65535.
            if (const json::value* v = ValorConfig(doc, "database", "portserver"))
                o.nPuerto = int(quint32(JComoEntero(*v, nPuertoDefecto)) & 0xFFFFu);
            if (const json::value* v = ValorConfig(doc, "database", "pathhtml")) sHtml = JValorComoTexto(*v);
            // Clamped before the change to milliseconds: 0 becomes 1000 and 900 becomes 600000. A
            // missing key leaves nMs as it was.
            auto segundos = [&](const char* sClave, int& nMs) {
                if (const json::value* v = ValorConfig(doc, "database", sClave))
                    nMs = int(std::clamp<qint64>(JComoEntero(*v, nSegundosEsperaDefecto), 1, 600)) * 1000;
            };
            segundos("esperacabeceras", o.nEsperaCabeceraMs);
            segundos("esperainactiva", o.nEsperaInactivaMs);
        }
    } catch (const std::exception&) {
        // An unreadable settings file leaves the defaults.
    }
    if (sHtml.isEmpty() || sHtml == QLatin1String(".\\")) o.sCarpetaHtml = o.sCarpetaPrograma;
    else o.sCarpetaHtml = RutaAbsolutaPrograma(sHtml);
    // An empty folder stays empty, since a lone '/' would name the file system's root.
    if (!o.sCarpetaHtml.isEmpty() && !o.sCarpetaHtml.endsWith(QLatin1Char('/'))) o.sCarpetaHtml += QLatin1Char('/');
    return o;
}

// The listening thread and its end mark. The mark is atomic because the thread sets it while
// Detener reads it.
struct THiloWebServer::THilo {
    std::thread hilo;
    std::atomic<bool> fTerminado{false};
};

THiloWebServer::THiloWebServer(QObject* parent) : THiloWebServer(OpcionesServidorConfig(), parent) {}

THiloWebServer::THiloWebServer(const TOpcionesServidor& opciones, QObject* parent)
    : QObject(parent), opciones_(opciones), nPuerto_(opciones.nPuerto)
{
    SincronizarEstado();
}

THiloWebServer::~THiloWebServer()
{
    Detener();
    // Another server may have been registered since; its reference is left alone.
    if (gNavegador.pServidor == this) gNavegador.pServidor = nullptr;
}

bool THiloWebServer::Iniciar()
{
    if (fActivo_) return true;
    const int nBase = opciones_.nPuerto;
    for (int i = 0; i <= nPuertosMas; ++i) {
        const int nPuerto = nBase + i;
        // Set before the range test, so that giving up leaves the configured port + 50 here, even
        // above 65535.
        nPuerto_ = nPuerto;
        if (nPuerto > 0xFFFF) continue;
        TLimitesConexion limites;
        limites.nEsperaCabeceraMs = opciones_.nEsperaCabeceraMs;
        limites.nEsperaInactivaMs = opciones_.nEsperaInactivaMs;
        limites.nHilosPeticion = nHilosPeticion;
        if (opciones_.nEsperaRespuestaMs > 0) limites.nEsperaRespuestaMs = opciones_.nEsperaRespuestaMs;
        if (opciones_.nRitmoMinimo > 0) limites.nRitmoMinimo = size_t(opciones_.nRitmoMinimo);
        if (opciones_.nMaxConexiones > 0) limites.nMaxConexiones = size_t(opciones_.nMaxConexiones);
        auto servidor = std::make_unique<TServidorHttp>(limites);
        servidor->set_keep_alive_max_count(nPeticionesPorConexion);
        // No answer may be sniffed into another type (a study file run as a page).
        servidor->set_default_headers({{"X-Content-Type-Options", "nosniff"}});
        servidor->set_socket_options(OpcionesSocket);
        servidor->set_address_family(AF_INET);
        // Handled on every request keeps httplib's own routing from running, so Atender alone
        // decides the answer.
        servidor->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            Atender(req, res);
            return httplib::Server::HandlerResponse::Handled;
        });
        servidor->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
            ResponderEstado(res, 500);
        });
        const int nEnlazado = servidor->EnlazarLocal(nPuerto);
        if (nEnlazado == 0) continue;
        // Stored before the thread starts: Atender reads it without a lock to check the Host
        // header.
        nPuerto_ = nEnlazado;

        servidor_ = std::move(servidor);
        hilo_ = std::make_unique<THilo>();
        httplib::Server* s = servidor_.get();
        THilo* h = hilo_.get();
        h->hilo = std::thread([s, h] {
            s->listen_after_bind();
            h->fTerminado = true;
        });
        fActivo_ = true;
        return true;
    }
    return false;
}

int THiloWebServer::PuertoWeb() const
{
    return nPuerto_;
}

bool THiloWebServer::Activo() const
{
    return fActivo_;
}

void THiloWebServer::Detener()
{
    // Makes a second call, or one without a start, do nothing.
    if (!servidor_) return;
    if (hilo_ && hilo_->hilo.joinable()) {
        // stop() reaches only a server that has started listening: wait for it.
        while (!servidor_->is_running() && !hilo_->fTerminado)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // If listening has already ended by itself there is nothing to stop, only the thread to
        // join.
        if (!hilo_->fTerminado) servidor_->stop();
        hilo_->hilo.join();
    }
    servidor_->Parar();
    // Released only after the join, since the thread uses both objects to its last step.
    hilo_.reset();
    servidor_.reset();
    fActivo_ = false;
}

void THiloWebServer::PonerCarpetaEstudio(const QString& sCarpeta)
{
    QMutexLocker bloqueo(&mutexEstado_);
    sCarpetaEstudio_ = sCarpeta;
}

void THiloWebServer::PonerLogActivo(bool fActivo)
{
    QMutexLocker bloqueo(&mutexEstado_);
    fLog_ = fActivo;
}

// The mutex guards the copies, not the globals read here, which is why this belongs to the main
// thread.
void THiloWebServer::SincronizarEstado()
{
    QMutexLocker bloqueo(&mutexEstado_);
    sCarpetaEstudio_ = gEdicion.sDirEstudio;
    fLog_ = gComun.fLogActivo;
}

TCarpetasServidor THiloWebServer::CarpetasActuales() const
{
    TCarpetasServidor c;
    c.sCarpetaHtml = opciones_.sCarpetaHtml;
    c.sCarpetaPrograma = opciones_.sCarpetaPrograma;
    // The folders above are set in the constructor and need no lock; the two values below are read
    // together under one.
    QMutexLocker bloqueo(&mutexEstado_);
    c.sCarpetaEstudio = sCarpetaEstudio_;
    c.fLog = fLog_;
    return c;
}

void THiloWebServer::EnviarDepuracion(const QString& sLinea)
{
    // Queued, so a request thread never runs the signal's receivers; the line travels as a copy.
    QMetaObject::invokeMethod(
        this, [this, sLinea] { Q_EMIT LineaDepuracion(sLinea); }, Qt::QueuedConnection);
}

void THiloWebServer::Atender(const httplib::Request& req, httplib::Response& res)
{
    QList<QByteArray> aHosts;
    // All Host lines are collected, because more than one is a reason to refuse.
    const auto [ini, fin] = req.headers.equal_range("Host");
    for (auto it = ini; it != fin; ++it) aHosts.append(QByteArray::fromStdString(it->second));
    const int nRechazo = ComprobarPeticion(QByteArray::fromStdString(req.method), aHosts, nPuerto_);
    if (nRechazo != 0) {
        if (nRechazo == 405) res.set_header("Allow", "GET, HEAD");
        res.set_header("Connection", "close");
        ResponderEstado(res, nRechazo);
        return;
    }
    const TRespuestaServidor r = AtenderPeticion(QByteArray::fromStdString(req.path), CarpetasActuales());
    for (const QString& sLinea : r.slDepuracion) EnviarDepuracion(sLinea);
    switch (r.origen) {
    case TOrigenRespuesta::PaginaDis:
        ResponderTexto(res, CrearStreamDis(), r.sTipoContenido);
        return;
    case TOrigenRespuesta::PaginaSim:
        ResponderTexto(res, CrearStreamSim(), r.sTipoContenido);
        return;
    case TOrigenRespuesta::Archivo:
        // The file may have gone since AtenderPeticion chose it, so a failed open is answered as
        // not found.
        if (!ResponderArchivo(req, res, r.sArchivo, r.sTipoContenido)) ResponderEstado(res, 404);
        return;
    case TOrigenRespuesta::ArchivoCompartido:
        if (!ResponderArchivo(req, res, r.sArchivo, "video/mp4")) ResponderEstado(res, 500);
        return;
    case TOrigenRespuesta::Nada:
        break;
    }
    ResponderEstado(res, r.nEstado);
}

bool PuertoOcupado(quint16 nPuerto, const QByteArray& sHost, int nEsperaMs)
{
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = htons(nPuerto);
    // Every form inet_addr takes ("127.1", one number); nothing else.
    if (inet_aton(sHost.constData(), &dir.sin_addr) == 0) return false;
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (sock < 0) return false;
    bool fConectado = false;
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&dir), sizeof(dir)) == 0) {
        fConectado = true;
    } else if (errno == EINPROGRESS) {
        // The connection is still under way; a timeout leaves the answer at false.
        pollfd p{sock, POLLOUT, 0};
        if (::poll(&p, 1, nEsperaMs) == 1) {
            int nError = 0;
            socklen_t nLong = sizeof(nError);
            // A refused connection also wakes poll, so only a zero SO_ERROR proves success.
            fConectado = ::getsockopt(sock, SOL_SOCKET, SO_ERROR, &nError, &nLong) == 0 && nError == 0;
        }
    }
    ::close(sock);
    return fConectado;
}
