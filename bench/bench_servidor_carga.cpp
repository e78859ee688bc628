// The local web server under load, over loopback: how long a view's request
// takes while 200 readers take a 32 MB video 1 KB every half second, and
// while 1,100 idle clients reconnect as they are cut under the usual desktop
// limit of 1,024 open files. Each iteration is one request of a view.
#include "browser/THiloWebServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

int Conectar(int nPuerto, int nBufRecepcion = 0)
{
    const int sock = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (sock < 0) return -1;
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

std::string Peticion(int nPuerto, const char* sRuta, bool fCerrar)
{
    return std::string("GET ") + sRuta + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(nPuerto) + "\r\n"
           + (fCerrar ? "Connection: close\r\n" : "") + "\r\n";
}

// One request of a view, answered whole within 20 s; its milliseconds (20000 when it failed).
double MsPeticion(int nPuerto)
{
    QElapsedTimer t;
    t.start();
    const int sock = Conectar(nPuerto);
    if (sock < 0) return 20000;
    const std::string s = Peticion(nPuerto, "/entrevistas/scripts/app.js", true);
    ::send(sock, s.data(), s.size(), MSG_NOSIGNAL);
    std::string r;
    char trozo[4096];
    while (t.elapsed() < 20000) {
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 100) < 1) continue;
        const ssize_t n = ::recv(sock, trozo, sizeof(trozo), 0);
        if (n <= 0) break;
        r.append(trozo, size_t(n));
    }
    ::close(sock);
    return r.compare(0, 12, "HTTP/1.1 200") == 0 ? double(t.nsecsElapsed()) / 1e6 : 20000;
}

struct TEntorno {
    QTemporaryDir dir;
    std::unique_ptr<THiloWebServer> servidor;
    int nPuerto = 0;
    TEntorno()
    {
        const QString r = dir.path() + QLatin1Char('/');
        QDir(r).mkpath(QStringLiteral("html/entrevistas/scripts"));
        QDir(r).mkpath(QStringLiteral("estudio"));
        QFile js(r + QStringLiteral("html/entrevistas/scripts/app.js"));
        if (js.open(QIODevice::WriteOnly)) js.write("var app = 1;");
        QFile v(r + QStringLiteral("estudio/video.mp4"));
        if (v.open(QIODevice::WriteOnly)) v.resize(32 << 20);
        TOpcionesServidor o;
        o.nPuerto = 0;
        o.sCarpetaHtml = r + QStringLiteral("html/");
        o.sCarpetaPrograma = r;
        servidor = std::make_unique<THiloWebServer>(o);
        servidor->PonerCarpetaEstudio(r + QStringLiteral("estudio/"));
        servidor->Iniciar();
        nPuerto = servidor->PuertoWeb();
    }
};

void Informar(benchmark::State& st, std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    st.counters["ms_mediana"] = ms.empty() ? 0 : ms[ms.size() / 2];
    st.counters["ms_peor"] = ms.empty() ? 0 : ms.back();
}

}   // namespace

static void BM_PeticionConLectoresLentos(benchmark::State& st)
{
    TEntorno e;
    std::vector<int> lectores;
    for (int i = 0; i < 200; ++i) {
        const int sock = Conectar(e.nPuerto, 4096);
        if (sock < 0) continue;
        const std::string s = Peticion(e.nPuerto, "/video.mp4", false);
        ::send(sock, s.data(), s.size(), MSG_NOSIGNAL);
        lectores.push_back(sock);
    }
    std::atomic<bool> fFin{false};
    std::thread hilo([&] {
        char trozo[1024];
        while (!fFin) {
            for (int sock : lectores) [[maybe_unused]] ssize_t n = ::recv(sock, trozo, sizeof(trozo), MSG_DONTWAIT);
            for (int i = 0; i < 10 && !fFin; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(1000));
    std::vector<double> ms;
    for (auto _ : st) ms.push_back(MsPeticion(e.nPuerto));
    fFin = true;
    hilo.join();
    for (int sock : lectores) ::close(sock);
    st.counters["lectores"] = double(lectores.size());
    Informar(st, ms);
}
BENCHMARK(BM_PeticionConLectoresLentos)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();

static void BM_PeticionConMilCienConexionesInactivas(benchmark::State& st)
{
    rlimit original{};
    ::getrlimit(RLIMIT_NOFILE, &original);
    rlimit escritorio = original;
    escritorio.rlim_cur = std::min<rlim_t>(1024, original.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &escritorio);
    {
        TEntorno e;   // raises the soft limit as the program does at start-up
        std::vector<int> socks(1100, -1);
        std::atomic<bool> fFin{false};
        std::atomic<int> nFallidas{0};
        std::thread hilo([&] {
            while (!fFin) {
                for (int& sock : socks) {
                    if (sock >= 0) {
                        char c;
                        const ssize_t n = ::recv(sock, &c, 1, MSG_DONTWAIT | MSG_PEEK);
                        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
                        ::close(sock);
                    }
                    sock = Conectar(e.nPuerto);
                    if (sock < 0) ++nFallidas;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        std::vector<double> ms;
        for (auto _ : st) ms.push_back(MsPeticion(e.nPuerto));
        // The program can open its own files meanwhile.
        int nAbiertos = 0;
        std::vector<std::unique_ptr<QFile>> archivos;
        for (int i = 0; i < 100; ++i) {
            archivos.push_back(std::make_unique<QFile>(e.dir.path() + QStringLiteral("/html/entrevistas/scripts/app.js")));
            nAbiertos += archivos.back()->open(QIODevice::ReadOnly) ? 1 : 0;
        }
        fFin = true;
        hilo.join();
        for (int sock : socks)
            if (sock >= 0) ::close(sock);
        st.counters["archivos_propios_abiertos"] = nAbiertos;
        st.counters["conexiones_fallidas"] = nFallidas.load();
        Informar(st, ms);
    }
    ::setrlimit(RLIMIT_NOFILE, &original);
}
BENCHMARK(BM_PeticionConMilCienConexionesInactivas)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
