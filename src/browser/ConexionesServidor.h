#pragma once
// The HTTP server of THiloWebServer. A connection waits for its whole request
// head in one polling thread, within a bounded time, and only a complete
// request reaches a request thread: slow or idle clients hold none of them.
// A file's body is sent by the polling thread too, within a time budget, so
// a slow reader holds no request thread either; the open connections are
// capped well below the process's limit of open files.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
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
    int nEsperaRespuestaMs = 10000;  // an answer's time budget: this, plus
    size_t nRitmoMinimo = 256 * 1024; // its body's length at this rate (bytes a second)
    size_t nMaxConexiones = 512;     // open at once (at most a quarter of the open-file limit)
};

// A body that the polling thread sends from a file or other source.
struct TCuerpoDiferido {
    size_t nLongitud = 0;
    // Up to nMax bytes from nDesde; empty on a failure, which ends the connection.
    std::function<std::string(size_t nDesde, size_t nMax)> leer;
};

// Raises the soft limit of open files to the hard one; the soft limit after it.
size_t ElevarLimiteArchivos();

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

    // From a content provider running on a request thread of this server:
    // the body is handed to the polling thread (the provider then returns
    // false, which ends the request thread's part). False elsewhere.
    static bool DiferirCuerpo(TCuerpoDiferido cuerpo);

    // Connections open now (waiting, answered or sending).
    size_t ConexionesAbiertas() const { return nAbiertas_; }

private:
    using Reloj = std::chrono::steady_clock;
    struct TConexion {
        socket_t sock = INVALID_SOCKET;
        std::string sLeido;            // bytes received and not yet answered
        Reloj::time_point tLimite;
        Reloj::time_point tDesde;      // since when it waits in its present state
        bool fEmpezada = false;        // a byte of the current request has arrived
        size_t nAtendidas = 0;
        // Sending a body (cuerpo.leer set): what of it is sent, the piece
        // read and not yet sent, and whether the connection ends after it.
        TCuerpoDiferido cuerpo;
        size_t nEnviado = 0;
        std::string sTrozo;
        size_t nPosTrozo = 0;
        bool fCerrarTras = false;
    };

    bool process_and_close_socket(socket_t sock) override;
    void Esperar(TConexion c);         // hands a connection to the polling thread
    void Sondear();                    // the polling thread
    void Atender(TConexion c);         // a request thread: one request, then back to waiting
    void Cerrar(TConexion& c, bool fCortar = false);   // fCortar: what is queued for it is dropped
    bool Enviar(TConexion& c);         // the polling thread: false when the connection is done with
    void Desalojar(std::vector<TConexion>& espera);   // over the cap: the oldest waiting go
    void EsperarPeticion(TConexion& c); // back to waiting for the next request

    TLimitesConexion limites_;
    std::mutex mutex_;
    std::vector<TConexion> nuevas_;
    bool fParando_ = false;
    bool fParado_ = false;
    std::atomic<size_t> nAbiertas_{0};
    size_t nMaxConexiones_ = 0;
    int aAviso_[2] = {-1, -1};         // wakes the polling thread
    std::unique_ptr<httplib::ThreadPool> hilos_;
    std::thread sondeo_;
};
