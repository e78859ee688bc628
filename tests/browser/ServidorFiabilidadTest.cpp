// The local web server under readers that take a large file a kilobyte at a
// time and under more connections than it keeps open: the views' requests
// are still answered, each answer ends within its budget, and the process
// keeps open files for itself. Also the heads HTTP/1.1 refuses, If-Range, and
// the settings file with no study open. Real loopback sockets, every wait
// bounded.
#include "ServidorPrueba.h"
#include "browser/ServidorWeb.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// A file of nTam bytes whose byte i is i % 251.
QByteArray Contenido(qsizetype nTam)
{
    QByteArray b(nTam, Qt::Uninitialized);
    for (qsizetype i = 0; i < nTam; ++i) b[i] = char(i % 251);
    return b;
}

std::string Peticion(int nPuerto, const std::string& sRuta, const std::string& sMas = std::string())
{
    return "GET " + sRuta + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(nPuerto) + "\r\n" + sMas + "\r\n";
}

int Estado(const std::string& sRespuesta)
{
    return sRespuesta.size() > 12 && sRespuesta.compare(0, 9, "HTTP/1.1 ") == 0 ? std::atoi(sRespuesta.c_str() + 9) : 0;
}

// Readers with a small receive buffer that ask for sRuta and then take 1 KB
// from each socket every nPausaMs while they run.
class TLectoresLentos {
public:
    TLectoresLentos(int nPuerto, int nLectores, const std::string& sRuta, int nPausaMs)
    {
        for (int i = 0; i < nLectores; ++i) {
            const int sock = ConectarLocal(nPuerto, 4096);
            if (sock < 0) continue;
            const std::string s = Peticion(nPuerto, sRuta);
            ::send(sock, s.data(), s.size(), MSG_NOSIGNAL);
            socks.push_back(sock);
        }
        recibidos.assign(socks.size(), 0);
        cerrados.assign(socks.size(), false);
        hilo = std::thread([this, nPausaMs] {
            char trozo[1024];
            while (!fFin) {
                for (size_t i = 0; i < socks.size(); ++i) {
                    if (cerrados[i]) continue;
                    const ssize_t n = ::recv(socks[i], trozo, sizeof(trozo), MSG_DONTWAIT);
                    if (n > 0) recibidos[i] += size_t(n);
                    else if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) cerrados[i] = true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(nPausaMs));
            }
        });
    }
    ~TLectoresLentos()
    {
        Parar();
        for (int sock : socks) ::close(sock);
    }
    void Parar()
    {
        fFin = true;
        if (hilo.joinable()) hilo.join();
    }
    int Cerrados() const { return int(std::count(cerrados.begin(), cerrados.end(), true)); }

    std::vector<int> socks;
    std::vector<size_t> recibidos;
    std::vector<bool> cerrados;

private:
    std::atomic<bool> fFin{false};
    std::thread hilo;
};

// Five requests of a view, each answered well before the client's 10 s.
void LaVistaEsAtendida(TServidorPrueba& s, const char* sMotivo)
{
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        EXPECT_EQ(s.Pedir("/entrevistas/scripts/app.js").nEstado, 200);
        EXPECT_LT(t.elapsed(), 2000) << "a view's request waited behind " << sMotivo;
    }
}

TEST(ServidorFiabilidadTest, LectoresLentosNoRetienenLosHilos)
{
    TServidorPrueba s;
    ASSERT_TRUE(s.servidor->Activo());
    TServidorPrueba::Escribir(s.Estudio() + "video.mp4", Contenido(12 << 20));
    TServidorPrueba::Escribir(s.Html() + "entrevistas/scripts/app.js", "var app = 1;");
    // More slow readers than request threads.
    TLectoresLentos lentos(s.Puerto(), 48, "/video.mp4", 100);
    ASSERT_EQ(lentos.socks.size(), 48u);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    LaVistaEsAtendida(s, "the slow readers");
    // A reader at full speed gets the whole file, byte for byte.
    const TRespuestaHttp r = s.Pedir("/video.mp4");
    EXPECT_EQ(r.nEstado, 200);
    EXPECT_TRUE(QByteArray::fromStdString(r.sCuerpo) == Contenido(12 << 20));
}

TEST(ServidorFiabilidadTest, UnaRespuestaTerminaDentroDeSuPlazo)
{
    TOpcionesServidor o;
    o.nEsperaRespuestaMs = 300;
    o.nRitmoMinimo = 64 << 20;
    TServidorPrueba s(o);
    TServidorPrueba::Escribir(s.Estudio() + "video.mp4", Contenido(8 << 20));
    TLectoresLentos lentos(s.Puerto(), 4, "/video.mp4", 100);
    QElapsedTimer t;
    t.start();
    while (lentos.Cerrados() < 4 && t.elapsed() < 4000) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    lentos.Parar();
    EXPECT_EQ(lentos.Cerrados(), 4) << "a slow reader was kept past the answer's budget";
    for (size_t n : lentos.recibidos) EXPECT_LT(n, size_t(8 << 20)) << n;
}

// A body sent by the server's own thread leaves the connection ready for the
// next request, and ranges of it arrive exact.
TEST(ServidorFiabilidadTest, TrasUnCuerpoLaConexionSigue)
{
    TServidorPrueba s;
    const QByteArray datos = Contenido(3 << 20);
    TServidorPrueba::Escribir(s.Estudio() + "video.mp4", datos);
    TServidorPrueba::Escribir(s.Estudio() + "a.txt", "hola");
    const std::string sResp =
        s.PedirCrudo(Peticion(s.Puerto(), "/video.mp4", "Range: bytes=1000-1999\r\n") + Peticion(s.Puerto(), "/video.mp4")
                         + Peticion(s.Puerto(), "/a.txt", "Connection: close\r\n"),
                     8000);
    const size_t n206 = sResp.find("HTTP/1.1 206");
    ASSERT_NE(n206, std::string::npos);
    const size_t nCuerpo = sResp.find("\r\n\r\n", n206) + 4;
    EXPECT_EQ(QByteArray::fromStdString(sResp.substr(nCuerpo, 1000)), datos.mid(1000, 1000));
    const size_t n200 = sResp.find("HTTP/1.1 200", nCuerpo + 1000);
    ASSERT_NE(n200, std::string::npos);
    const size_t nCuerpo2 = sResp.find("\r\n\r\n", n200) + 4;
    EXPECT_TRUE(QByteArray::fromStdString(sResp.substr(nCuerpo2, size_t(datos.size()))) == datos);
    const size_t nUltima = sResp.find("HTTP/1.1 200", nCuerpo2 + size_t(datos.size()));
    ASSERT_NE(nUltima, std::string::npos);
    EXPECT_EQ(sResp.substr(sResp.size() - 4), "hola");
}

// Sockets open in this process.
int DescriptoresAbiertos()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

TEST(ServidorFiabilidadTest, MasConexionesQueElTope)
{
    rlimit original{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &original), 0);
    if (original.rlim_max != RLIM_INFINITY && original.rlim_max < 2048) GTEST_SKIP() << "hard limit of open files too low";
    // The usual desktop soft limit; the server raises it to the hard one.
    rlimit bajo = original;
    bajo.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &bajo), 0);
    {
        TOpcionesServidor o;
        o.nMaxConexiones = 512;   // the server's own
        TServidorPrueba s(o);
        TServidorPrueba::Escribir(s.Html() + "entrevistas/scripts/app.js", "var app = 1;");
        rlimit ahora{};
        ::getrlimit(RLIMIT_NOFILE, &ahora);
        EXPECT_EQ(ahora.rlim_cur, original.rlim_max);

        const int nBase = DescriptoresAbiertos();
        // Idle clients that connect again as soon as they are cut, for 1.5 s.
        constexpr int nClientes = 1100;
        std::vector<int> socks(nClientes, -1);
        std::atomic<bool> fFin{false};
        std::atomic<int> nMaxServidor{0};
        std::thread hilo([&] {
            QElapsedTimer t;
            t.start();
            while (!fFin && t.elapsed() < 4000) {
                int nCliente = 0;
                for (int& sock : socks) {
                    if (sock >= 0) {
                        char c;
                        const ssize_t n = ::recv(sock, &c, 1, MSG_DONTWAIT | MSG_PEEK);
                        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                            ++nCliente;
                            continue;
                        }
                        ::close(sock);
                    }
                    sock = ConectarLocal(s.Puerto());
                    if (sock >= 0) ++nCliente;
                }
                // Server-side sockets: what is open beyond the clients' own.
                nMaxServidor = std::max(nMaxServidor.load(), DescriptoresAbiertos() - nBase - nCliente);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        LaVistaEsAtendida(s, "the idle connections");
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        fFin = true;
        hilo.join();
        // With the connections still open, the program can open its own files.
        std::vector<std::unique_ptr<QFile>> archivos;
        for (int i = 0; i < 100; ++i) {
            archivos.push_back(std::make_unique<QFile>(s.Html() + "entrevistas/scripts/app.js"));
            EXPECT_TRUE(archivos.back()->open(QIODevice::ReadOnly)) << i;
        }
        for (int sock : socks)
            if (sock >= 0) ::close(sock);
        EXPECT_LE(nMaxServidor.load(), 2 * 512 + 8 + 40) << "the server held more connections than its cap";
    }
    ::setrlimit(RLIMIT_NOFILE, &original);
}

TEST(ServidorFiabilidadTest, CabecerasQueHttpRechaza)
{
    TServidorPrueba s;
    TServidorPrueba::Escribir(s.Estudio() + "a.txt", "0123456789");
    const std::string sHost = "Host: 127.0.0.1:" + std::to_string(s.Puerto()) + "\r\n";
    const struct {
        const char* sCaso;
        std::string sPeticion;
        int nEstado;
    } casos[] = {
        {"válida", "GET /a.txt HTTP/1.1\r\n" + sHost + "Connection: close\r\n\r\n", 200},
        {"segundo Host vacío", "GET /a.txt HTTP/1.1\r\n" + sHost + "Host:\r\n\r\n", 400},
        {"Host vacío primero", "GET /a.txt HTTP/1.1\r\nHost: \r\n" + sHost + "\r\n", 400},
        {"blanco antes de los dos puntos", "GET /a.txt HTTP/1.1\r\nHost : 127.0.0.1:" + std::to_string(s.Puerto()) + "\r\n\r\n", 400},
        {"línea plegada", "GET /a.txt HTTP/1.1\r\n" + sHost + "X-Uno: a\r\n b\r\n\r\n", 400},
        {"línea plegada con tabulador", "GET /a.txt HTTP/1.1\r\n" + sHost + "X-Uno: a\r\n\tb\r\n\r\n", 400},
        {"línea sin dos puntos", "GET /a.txt HTTP/1.1\r\n" + sHost + "X-Uno\r\n\r\n", 400},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCaso);
        EXPECT_EQ(Estado(s.PedirCrudo(c.sPeticion)), c.nEstado);
    }
}

TEST(ServidorFiabilidadTest, IfRangeSinCoincidenciaDaElArchivoEntero)
{
    TServidorPrueba s;
    TServidorPrueba::Escribir(s.Estudio() + "a.txt", "0123456789");
    const TRespuestaHttp r = s.Pedir("/a.txt", "GET", std::string(), {{"Range", "bytes=2-4"}});
    EXPECT_EQ(r.nEstado, 206);
    EXPECT_EQ(r.sCuerpo, "234");
    for (const char* sValidador : {"\"otro\"", "Wed, 21 Oct 2015 07:28:00 GMT"}) {
        SCOPED_TRACE(sValidador);
        const TRespuestaHttp w = s.Pedir("/a.txt", "GET", std::string(), {{"Range", "bytes=2-4"}, {"If-Range", sValidador}});
        EXPECT_EQ(w.nEstado, 200);
        EXPECT_EQ(w.sCuerpo, "0123456789");
    }
}

TEST(ServidorFiabilidadTest, SinEstudioNoSeSirvenLosAjustes)
{
    TServidorPrueba s;
    TServidorPrueba::Escribir(s.Programa() + "vorlith.json", "{\"clave\":1}");
    TServidorPrueba::Escribir(s.Programa() + "img/a.png", "PNG");
    TServidorPrueba::Escribir(s.Estudio() + "tablas.json.anterior1", "{}");
    EXPECT_EQ(s.Pedir("/tablas.json.anterior1").nEstado, 404);
    s.servidor->PonerCarpetaEstudio(QString());
    for (const char* sRuta : {"/vorlith.json", "/VORLITH.JSON", "/img/../vorlith.json", "/entrevistas/../vorlith.json"}) {
        SCOPED_TRACE(sRuta);
        EXPECT_EQ(s.Pedir(sRuta).nEstado, 404);
    }
    EXPECT_EQ(s.Pedir("/img/a.png").nEstado, 200);
}

// The runtime folder of ".\" is the program folder: its settings file and
// logs stay unserved there too.
TEST(ServidorFiabilidadTest, CarpetaHtmlDelProgramaNoSirveLosAjustes)
{
    TServidorPrueba s;
    TServidorPrueba::Escribir(s.Programa() + "vorlith.json", "{\"clave\":1}");
    TServidorPrueba::Escribir(s.Programa() + "cierra.log", "LOG");
    TServidorPrueba::Escribir(s.Programa() + "dise_load.txt", "LOG");
    TServidorPrueba::Escribir(s.Programa() + "simul_load.txt", "LOG");
    TServidorPrueba::Escribir(s.Programa() + "entrevistas/scripts/a.js", "A");
    const TCarpetasServidor c{s.Programa(), s.Estudio(), s.Programa(), false};
    for (const char* sRuta : {"/entrevistas/../vorlith.json", "/tarvik/../VORLITH.JSON", "/entrevistas/../cierra.log",
                              "/entrevistas/../dise_load.txt"}) {
        SCOPED_TRACE(sRuta);
        EXPECT_EQ(AtenderPeticion(QByteArray(sRuta), c).nEstado, 404);
    }
    // Without a study the program folder stands for it, with the same files kept back.
    const TCarpetasServidor sinEstudio{s.Html(), QString(), s.Programa(), false};
    EXPECT_EQ(AtenderPeticion(QByteArray("/simul_load.txt"), sinEstudio).nEstado, 404);
    EXPECT_EQ(AtenderPeticion(QByteArray("/entrevistas/scripts/a-min.js"), c).nEstado, 200);
}

}   // namespace
