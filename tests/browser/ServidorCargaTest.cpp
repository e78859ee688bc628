// The local web server under clients that trickle their request heads or send
// nothing: the views' requests are still answered, and such connections are
// closed once their time is up. Real loopback sockets, every wait bounded.
#include "ServidorPrueba.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <httplib.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Open sockets, closed at the end; a thread sends one more header byte to
// each trickling one every 100 ms while it runs.
class TClientesLentos {
public:
    TClientesLentos(int nPuerto, int nGoteo, int nMudos)
    {
        for (int i = 0; i < nGoteo + nMudos; ++i) {
            const int sock = ConectarLocal(nPuerto);
            if (sock < 0) continue;
            if (i < nGoteo) {
                const std::string s = "GET /img/a.png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(nPuerto) + "\r\nX-Lento: ";
                ::send(sock, s.data(), s.size(), MSG_NOSIGNAL);
                goteo.push_back(sock);
            } else {
                mudos.push_back(sock);
            }
        }
        hilo = std::thread([this] {
            while (!fFin) {
                for (int sock : goteo) ::send(sock, "a", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~TClientesLentos()
    {
        fFin = true;
        hilo.join();
        for (int sock : goteo) ::close(sock);
        for (int sock : mudos) ::close(sock);
    }
    // Sockets the server has not closed yet.
    static int Abiertos(const std::vector<int>& socks)
    {
        int n = 0;
        for (int sock : socks) {
            char c;
            const ssize_t r = ::recv(sock, &c, 1, MSG_DONTWAIT | MSG_PEEK);
            if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) ++n;
        }
        return n;
    }

    std::vector<int> goteo, mudos;

private:
    std::atomic<bool> fFin{false};
    std::thread hilo;
};

TEST(ServidorCargaTest, RespondeConDoscientosClientesLentosAbiertos)
{
    TServidorPrueba s;
    ASSERT_TRUE(s.servidor->Activo());
    TServidorPrueba::Escribir(s.Estudio() + "img/a.png", "PNG");
    TServidorPrueba::Escribir(s.Html() + "entrevistas/scripts/app.js", "var app = 1;");

    TClientesLentos lentos(s.Puerto(), 120, 120);
    ASSERT_EQ(lentos.goteo.size() + lentos.mudos.size(), 240u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const char* sRuta : {"/entrevistas/scripts/app.js", "/img/a.png", "/entrevistas/entrevista.html"}) {
        SCOPED_TRACE(sRuta);
        httplib::Client cliente("127.0.0.1", s.Puerto());
        cliente.set_connection_timeout(4);
        cliente.set_read_timeout(4);
        QElapsedTimer reloj;
        reloj.start();
        const auto r = cliente.Get(sRuta);
        // A generous ceiling: a stalled server would not answer at all.
        EXPECT_LT(reloj.elapsed(), 3000);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    // They were answered while the slow clients were still connected.
    EXPECT_GT(TClientesLentos::Abiertos(lentos.goteo), 100);
    EXPECT_GT(TClientesLentos::Abiertos(lentos.mudos), 100);
}

// Waits (at most nMs) until the server closes sock; what it sent meanwhile.
std::string HastaQueCierre(int sock, int nMs, bool& fCerrado)
{
    std::string s;
    fCerrado = false;
    QElapsedTimer reloj;
    reloj.start();
    char trozo[1024];
    while (reloj.elapsed() < nMs) {
        pollfd p{sock, POLLIN, 0};
        if (::poll(&p, 1, 100) != 1) continue;
        const ssize_t n = ::recv(sock, trozo, sizeof(trozo), 0);
        if (n <= 0) {
            fCerrado = true;
            break;
        }
        s.append(trozo, size_t(n));
    }
    return s;
}

TEST(ServidorCargaTest, CabezasLentasYConexionesInactivasSeCierran)
{
    TServidorPrueba s(QString(), 500, 500);
    ASSERT_TRUE(s.servidor->Activo());
    TServidorPrueba::Escribir(s.Estudio() + "img/a.png", "PNG");
    TClientesLentos lentos(s.Puerto(), 3, 3);

    // Still trickling: the head's time runs out, 408, closed.
    bool fCerrado = false;
    const std::string sGoteo = HastaQueCierre(lentos.goteo[0], 8000, fCerrado);
    EXPECT_TRUE(fCerrado);
    EXPECT_EQ(sGoteo.rfind("HTTP/1.1 408", 0), 0u) << sGoteo;
    HastaQueCierre(lentos.mudos[0], 8000, fCerrado);
    EXPECT_TRUE(fCerrado);

    // A kept-alive connection answers a second request, then idles out.
    const int sock = ConectarLocal(s.Puerto());
    ASSERT_GE(sock, 0);
    const std::string sPeticion = "GET /img/a.png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.Puerto()) + "\r\n\r\n";
    const std::string sDos = sPeticion + sPeticion;   // pipelined
    ::send(sock, sDos.data(), sDos.size(), MSG_NOSIGNAL);
    const std::string sRespuestas = HastaQueCierre(sock, 8000, fCerrado);
    ::close(sock);
    EXPECT_TRUE(fCerrado);
    size_t nRespuestas = 0;
    for (size_t i = sRespuestas.find("HTTP/1.1 200"); i != std::string::npos; i = sRespuestas.find("HTTP/1.1 200", i + 1))
        ++nRespuestas;
    EXPECT_EQ(nRespuestas, 2u) << sRespuestas;
}

}  // namespace
