/*
 * Runs a real web server over a temporary folder tree and sends it requests through loopback
 * sockets. Both constructors end in Crear, which builds the folders, overwrites the port and
 * folder options and starts the server, so a test can send requests as soon as the object exists.
 * Pedir goes through an HTTP client library and returns a parsed answer, while PedirCrudo writes
 * the given bytes on its own socket and returns the raw text, for requests that such a client
 * would not form.
 */
#include "ServidorPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QRandomGenerator>
#include <QElapsedTimer>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

TServidorPrueba::TServidorPrueba(const QString& sCarpetaHtml, int nEsperaCabeceraMs, int nEsperaInactivaMs)
{
    TOpcionesServidor o;
    if (nEsperaCabeceraMs > 0) o.nEsperaCabeceraMs = nEsperaCabeceraMs;
    if (nEsperaInactivaMs > 0) o.nEsperaInactivaMs = nEsperaInactivaMs;
    Crear(sCarpetaHtml, o);
}

TServidorPrueba::TServidorPrueba(const TOpcionesServidor& ajustes)
{
    Crear(QString(), ajustes);
}

void TServidorPrueba::Crear(const QString& sCarpetaHtml, TOpcionesServidor o)
{
    // The folders exist before the server starts. "fuera" is a sibling of the other three and is
    // handed to no option, so a test can put files there that must not be served.
    for (const char* s : {"programa", "html", "estudio", "fuera"}) QDir(dir.path()).mkpath(QString::fromLatin1(s));
    sHtml = sCarpetaHtml.isEmpty() ? Raiz() + QStringLiteral("html/") : sCarpetaHtml;
    // Port 0 lets the system choose a free port; Puerto() gives the real one.
    o.nPuerto = 0;
    o.sCarpetaHtml = sHtml;
    o.sCarpetaPrograma = Programa();
    servidor = std::make_unique<THiloWebServer>(o);
    servidor->PonerCarpetaEstudio(Estudio());
    servidor->Iniciar();
}

TServidorPrueba::~TServidorPrueba()
{
    // Members are destroyed in reverse order of declaration, so dir would go before servidor. The
    // reset ends the server while its folders still exist.
    servidor.reset();
}

QString TServidorPrueba::Raiz() const
{
    return dir.path() + QLatin1Char('/');
}

// Creates missing parent folders and replaces an existing file. A file that can't be opened is
// skipped silently, and the test then sees it as an unexpected answer.
void TServidorPrueba::Escribir(const QString& sArchivo, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(sArchivo).absolutePath());
    QFile f(sArchivo);
    if (f.open(QIODevice::WriteOnly)) f.write(contenido);
}

std::string TRespuestaHttp::Cabecera(const std::string& sNombre) const
{
    for (const auto& [sClave, sValor] : aCabeceras)
        if (QByteArray::fromStdString(sClave).compare(QByteArray::fromStdString(sNombre), Qt::CaseInsensitive) == 0)
            return sValor;
    return std::string();
}

TRespuestaHttp TServidorPrueba::Pedir(const std::string& sRuta, const std::string& sMetodo, const std::string& sHost,
                                      const TCabecerasHttp& aMas)
{
    httplib::Client cliente("127.0.0.1", Puerto());
    // Paths go out exactly as written; otherwise the client could re-encode the "%2e" and '\' that
    // the tests depend on.
    cliente.set_url_encode(false);
    cliente.set_connection_timeout(5);
    cliente.set_read_timeout(10);
    httplib::Headers cabeceras;
    if (!sHost.empty()) cabeceras.emplace("Host", sHost);
    for (const auto& c : aMas) cabeceras.emplace(c);
    auto pedir = [&]() -> httplib::Result {
        if (sMetodo == "HEAD") return cliente.Head(sRuta, cabeceras);
        if (sMetodo == "POST") return cliente.Post(sRuta, cabeceras, "x=1", "application/x-www-form-urlencoded");
        if (sMetodo == "PUT") return cliente.Put(sRuta, cabeceras, "x", "text/plain");
        if (sMetodo == "DELETE") return cliente.Delete(sRuta, cabeceras);
        if (sMetodo == "OPTIONS") return cliente.Options(sRuta, cabeceras);
        // Any method not listed above is sent as GET.
        return cliente.Get(sRuta, cabeceras);
    };
    const httplib::Result r = pedir();
    TRespuestaHttp resp;
    if (!r) return resp;
    resp.nEstado = r->status;
    resp.sTipo = r->get_header_value("Content-Type");
    resp.sCuerpo = r->body;
    resp.aCabeceras.assign(r->headers.begin(), r->headers.end());
    return resp;
}

int ConectarLocal(int nPuerto, int nBufRecepcion)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return -1;
    // Set before connect, because the TCP window scale is agreed during the handshake.
    if (nBufRecepcion > 0) ::setsockopt(sock, SOL_SOCKET, SO_RCVBUF, &nBufRecepcion, sizeof(nBufRecepcion));
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = htons(quint16(nPuerto));
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(sock, reinterpret_cast<const sockaddr*>(&dir), sizeof(dir)) != 0) {
        ::close(sock);
        return -1;
    }
    return sock;
}

std::string TServidorPrueba::PedirCrudo(const std::string& sPeticion, int nEsperaMs)
{
    const int sock = ConectarLocal(Puerto());
    if (sock < 0) return std::string();
    ::send(sock, sPeticion.data(), sPeticion.size(), MSG_NOSIGNAL);
    std::string sRespuesta;
    QElapsedTimer reloj;
    reloj.start();
    char trozo[4096];
    while (reloj.elapsed() < nEsperaMs) {
        pollfd p{sock, POLLIN, 0};
        // The time left may reach zero after the loop's test, and a negative timeout would make
        // poll wait forever, hence the minimum of 1 ms.
        if (::poll(&p, 1, int(qMax<qint64>(1, nEsperaMs - reloj.elapsed()))) != 1) break;
        const ssize_t n = ::recv(sock, trozo, sizeof(trozo), 0);
        if (n <= 0) break;
        sRespuesta.append(trozo, size_t(n));
    }
    ::close(sock);
    return sRespuesta;
}

std::string TServidorPrueba::Direccion(const QString& sRuta) const
{
    return "http://127.0.0.1:" + std::to_string(servidor->PuertoWeb()) + sRuta.toStdString();
}

// Tries up to 200 random bases from 20000 to 59999 and returns 0 if none fits. With nMas up to
// 5536 the last port stays within 65535. Each probe socket closes at the end of its turn, so the
// ports are free when checked but not reserved.
int PuertosLibres(int nMas)
{
    for (int intento = 0; intento < 200; ++intento) {
        const int nBase = 20000 + int(QRandomGenerator::global()->bounded(40000));
        bool fLibres = true;
        for (int p = nBase; p <= nBase + nMas && fLibres; ++p) {
            QTcpServer prueba;
            fLibres = prueba.listen(QHostAddress::LocalHost, quint16(p));
        }
        if (fLibres) return nBase;
    }
    return 0;
}
