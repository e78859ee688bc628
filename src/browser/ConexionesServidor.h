#pragma once
// The HTTP server of THiloWebServer. A connection waits for its whole request
// head in one polling thread, within a bounded time, and only a complete
// request reaches a request thread: slow or idle clients hold none of them.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct TLimitesConexion {
    int nEsperaCabeceraMs = 5000;    // from a request's first byte (or the accept) to the end of its head
    int nEsperaInactivaMs = 5000;    // a kept-alive connection waiting for its next request
    size_t nHilosPeticion = 32;
    size_t nMaxCabecera = 64 * 1024; // a longer head is refused
};

class TServidorHttp : public httplib::Server {
public:
    explicit TServidorHttp(const TLimitesConexion& limites);
    ~TServidorHttp() override;

    // Binds 127.0.0.1:nPuerto (0: any free port) with a listen queue deep
    // enough for the browsers' bursts of connections; the port bound, 0
    // when it could not be.
    int EnlazarLocal(int nPuerto);

    // Closes every waiting connection and joins the request threads; call
    // after stop(). Safe to call twice.
    void Parar();

private:
    using Reloj = std::chrono::steady_clock;
    struct TConexion {
        socket_t sock = INVALID_SOCKET;
        std::string sLeido;            // bytes received and not yet answered
        Reloj::time_point tLimite;
        bool fEmpezada = false;        // a byte of the current request has arrived
        size_t nAtendidas = 0;
    };

    bool process_and_close_socket(socket_t sock) override;
    void Esperar(TConexion c);         // hands a connection to the polling thread
    void Sondear();                    // the polling thread
    void Atender(TConexion c);         // a request thread: one request, then back to waiting
    void Cerrar(TConexion& c);

    TLimitesConexion limites_;
    std::mutex mutex_;
    std::vector<TConexion> nuevas_;
    bool fParando_ = false;
    bool fParado_ = false;
    int aAviso_[2] = {-1, -1};         // wakes the polling thread
    std::unique_ptr<httplib::ThreadPool> hilos_;
    std::thread sondeo_;
};
