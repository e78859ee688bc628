/*
 * Serves many HTTP connections with one polling thread and a small pool of request threads. The
 * accepting thread passes each socket to the polling thread, which gathers the request head
 * without blocking and then hands the connection to the pool. A request thread answers it and
 * gives it back, either to await its next request or to have a deferred body sent piece by piece.
 * A connection has one owner at a time, which alone may close it. The mutex guards the list of
 * handed-over connections and the stop flags, and a pipe wakes the polling thread.
 */
#include "browser/ConexionesServidor.h"

#include "browser/ServidorWeb.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

// The accepting thread hands each new socket straight to the polling thread.
class TEnElActo : public httplib::TaskQueue {
public:
    // Running the task in place is enough, because process_and_close_socket only queues the
    // connection and returns without waiting.
    void enqueue(std::function<void()> fn) override { fn(); }
    void shutdown() override {}
};

int MsHasta(std::chrono::steady_clock::time_point t)
{
    // A moment already past gives 0, and the wait is capped at one hour, 3,600,000 ms, which fits
    // an int.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t - std::chrono::steady_clock::now()).count();
    return int(std::clamp<long long>(ms, 0, 60 * 60 * 1000));
}

bool Esperar(socket_t sock, short nEvento, int nMs)
{
    pollfd p{sock, nEvento, 0};
    int n;
    do {
        n = ::poll(&p, 1, nMs);
    } while (n < 0 && errno == EINTR);
    // A hang-up or an error counts as ready too, so that the following recv or send reports it
    // instead of the wait running out.
    return n == 1 && (p.revents & (nEvento | POLLHUP | POLLERR));
}

void Direccion(socket_t sock, bool fRemota, std::string& sIp, int& nPuerto)
{
    sockaddr_storage dir{};
    socklen_t nLong = sizeof(dir);
    const int n = fRemota ? ::getpeername(sock, reinterpret_cast<sockaddr*>(&dir), &nLong)
                          : ::getsockname(sock, reinterpret_cast<sockaddr*>(&dir), &nLong);
    // On failure, or for an address that is not IPv4, the caller's values stay as they were.
    if (n != 0 || dir.ss_family != AF_INET) return;
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&dir);
    char s[INET_ADDRSTRLEN] = {};
    if (::inet_ntop(AF_INET, &v4->sin_addr, s, sizeof(s))) sIp = s;
    nPuerto = ntohs(v4->sin_port);
}

// A connection whose head has already been read: the head (and whatever
// followed it) is read from memory first, then the socket, each wait bounded.
// Every write of the answer ends by tFin, whatever each one waits.
class TFlujoConexion : public httplib::Stream {
public:
    TFlujoConexion(socket_t sock, std::string sLeido, int nLecturaMs, int nEscrituraMs,
                   std::chrono::steady_clock::time_point tFin)
        : sock_(sock), sLeido_(std::move(sLeido)), nLecturaMs_(nLecturaMs), nEscrituraMs_(nEscrituraMs), tFin_(tFin)
    {
    }
    bool is_readable() const override { return nPos_ < sLeido_.size() || Esperar(sock_, POLLIN, nLecturaMs_); }
    bool is_writable() const override
    {
        // The shorter of the two waits applies: with 5000 ms per write but 1200 ms left until
        // tFin, it waits 1200.
        const int nResto = MsHasta(tFin_);
        return nResto > 0 && Esperar(sock_, POLLOUT, std::min(nEscrituraMs_, nResto));
    }
    ssize_t read(char* ptr, size_t size) override
    {
        // Bytes in memory go out first and are not mixed with socket data in one call, so a read
        // may return less than was asked.
        if (nPos_ < sLeido_.size()) {
            const size_t n = std::min(size, sLeido_.size() - nPos_);
            std::copy_n(sLeido_.data() + nPos_, n, ptr);
            nPos_ += n;
            return ssize_t(n);
        }
        // No data in time is reported as an error; a 0 from recv below means that the client
        // closed its side.
        if (!Esperar(sock_, POLLIN, nLecturaMs_)) return -1;
        ssize_t n;
        do {
            n = ::recv(sock_, ptr, size, MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        return n;
    }
    ssize_t write(const char* ptr, size_t size) override
    {
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            n = ::send(sock_, ptr, size, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        // A full send queue despite the poll counts as nothing written, not as a failure.
        return n < 0 && errno == EAGAIN ? 0 : n;
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override { Direccion(sock_, true, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Direccion(sock_, false, ip, port); }
    socket_t socket() const override { return sock_; }

    // What the client sent beyond the request answered (a pipelined request).
    std::string Resto() const { return sLeido_.substr(std::min(nPos_, sLeido_.size())); }

private:
    // Borrowed from the connection: this class never closes it.
    socket_t sock_;
    std::string sLeido_;
    size_t nPos_ = 0;
    int nLecturaMs_;
    int nEscrituraMs_;
    std::chrono::steady_clock::time_point tFin_;
};

// The body slot of the request thread's current answer (DiferirCuerpo).
thread_local TCuerpoDiferido* tlCuerpo = nullptr;

// At most one piece of 64 KiB of a deferred body is held in memory for each connection.
constexpr size_t nTrozoEnvio = 64 * 1024;
constexpr size_t nColaEnvio = 256 * 1024;

bool CabezaCompleta(const std::string& s)
{
    return s.find("\r\n\r\n") != std::string::npos;
}

void EnviarEstado(socket_t sock, int nEstado)
{
    // The answer is written by hand, as these requests never reach the library's own processing.
    // Connection: close announces what the callers do right after it.
    const QByteArray sCuerpo = CuerpoEstado(nEstado);
    const std::string s = "HTTP/1.1 " + std::to_string(nEstado) + " \r\nConnection: close\r\nContent-Type: text/html\r\n"
                          "X-Content-Type-Options: nosniff\r\nContent-Length: " + std::to_string(sCuerpo.size())
                          + "\r\n\r\n" + sCuerpo.toStdString();
    // Best effort: a client that does not read gets nothing.
    [[maybe_unused]] const ssize_t n = ::send(sock, s.data(), s.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

}  // namespace

size_t ElevarLimiteArchivos()
{
    // Raises the soft limit on open files to the hard one and returns the limit in force. If
    // raising fails the soft value stands, if it cannot be read 1024 is assumed, and no limit
    // counts as 1048576.
    rlimit l{};
    if (::getrlimit(RLIMIT_NOFILE, &l) != 0) return 1024;
    if (l.rlim_cur < l.rlim_max) {
        rlimit m = l;
        m.rlim_cur = l.rlim_max;
        if (::setrlimit(RLIMIT_NOFILE, &m) == 0) l = m;
    }
    return l.rlim_cur == RLIM_INFINITY ? size_t(1) << 20 : size_t(l.rlim_cur);
}

bool TServidorHttp::DiferirCuerpo(TCuerpoDiferido cuerpo)
{
    // The slot exists only while Atender processes a request on this same thread; elsewhere, or
    // without a reader, the body is not taken.
    if (!tlCuerpo || !cuerpo.leer) return false;
    *tlCuerpo = std::move(cuerpo);
    return true;
}

TServidorHttp::TServidorHttp(const TLimitesConexion& limites) : limites_(limites)
{
    new_task_queue = [] { return new TEnElActo(); };
    // Non-blocking at both ends: a full pipe does not hold up the writer, as a single waiting byte
    // is enough to wake the reader, and the reader can drain it until it is empty.
    if (::pipe2(aAviso_, O_CLOEXEC | O_NONBLOCK) != 0) aAviso_[0] = aAviso_[1] = -1;
    // Past the cap the oldest waiting connections are closed, and only past
    // twice the cap are new ones refused: half the open files at least stay
    // the program's own.
    nMaxConexiones_ = std::max<size_t>(1, std::min(limites_.nMaxConexiones, ElevarLimiteArchivos() / 4));
    hilos_ = std::make_unique<httplib::ThreadPool>(std::max<size_t>(1, limites_.nHilosPeticion));
    // Started last, because the thread uses the pipe, the connection cap and the pool from its
    // first turn.
    sondeo_ = std::thread([this] { Sondear(); });
}

TServidorHttp::~TServidorHttp()
{
    Parar();
}

void TServidorHttp::Parar()
{
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        // A second call, such as the destructor's after an explicit stop, ends here.
        if (fParado_) return;
        fParando_ = fParado_ = true;
    }
    if (aAviso_[1] >= 0) {
        [[maybe_unused]] const ssize_t n = ::write(aAviso_[1], "x", 1);
    }
    // The polling thread ends before the pool shuts down, since it is the one that queues work
    // there. Requests still queued find fParando_ set and only close their connection. The pipe
    // goes last, when nobody uses it any more.
    if (sondeo_.joinable()) sondeo_.join();
    hilos_->shutdown();
    for (int& fd : aAviso_)
        if (fd >= 0) ::close(fd), fd = -1;
}

int TServidorHttp::EnlazarLocal(int nPuerto)
{
    // Binds to the loopback address only. Port 0 lets the system choose one; the result is the
    // bound port, or 0 on failure.
    const int n = nPuerto == 0 ? bind_to_any_port("127.0.0.1") : (bind_to_port("127.0.0.1", nPuerto) ? nPuerto : 0);
    // The server listens with a queue of 5: a burst of connections beyond it
    // would wait a second for the retry of its SYN.
    if (n > 0) ::listen(svr_sock_, SOMAXCONN);
    return n > 0 ? n : 0;
}

// Called for each accepted socket, and despite its name it neither processes nor waits. With 1024
// open files allowed the cap is at most 256, and sockets are refused from 2 * 256 + 8 = 520 open
// ones on.
bool TServidorHttp::process_and_close_socket(socket_t sock)
{
    // Far past the cap (the polling thread closes the oldest waiting ones
    // down to it): refused at once.
    if (nAbiertas_ >= 2 * nMaxConexiones_ + 8) {
        ::close(sock);
        return true;
    }
    // Counted once here and taken off once in Cerrar; passing the connection between threads does
    // not touch the count.
    ++nAbiertas_;
    TConexion c;
    c.sock = sock;
    c.tDesde = Reloj::now();
    c.tLimite = c.tDesde + std::chrono::milliseconds(limites_.nEsperaCabeceraMs);
    Esperar(std::move(c));
    return true;
}

void TServidorHttp::Cerrar(TConexion& c, bool fCortar)
{
    // A second call on the same connection does nothing, so the count cannot drop twice.
    if (c.sock == INVALID_SOCKET) return;
    if (fCortar) {
        // What is still queued for the client goes with the connection.
        linger l{1, 0};
        ::setsockopt(c.sock, SOL_SOCKET, SO_LINGER, &l, sizeof(l));
    }
    ::shutdown(c.sock, SHUT_RDWR);
    ::close(c.sock);
    c.sock = INVALID_SOCKET;
    c.cuerpo = TCuerpoDiferido();
    --nAbiertas_;
}

// Readies the connection for its next request. sLeido must already hold what came after the last
// one: if there is something, the next head has begun and gets the shorter-lived head limit,
// otherwise the idle limit applies.
void TServidorHttp::EsperarPeticion(TConexion& c)
{
    c.cuerpo = TCuerpoDiferido();
    c.sTrozo.clear();
    c.nEnviado = c.nPosTrozo = 0;
    c.nAtendidas++;
    c.fEmpezada = !c.sLeido.empty();
    c.tDesde = Reloj::now();
    c.tLimite = c.tDesde
                + std::chrono::milliseconds(c.fEmpezada ? limites_.nEsperaCabeceraMs : limites_.nEsperaInactivaMs);
}

// Sends as much of the body as the socket takes now. False tells the caller to close; true keeps
// the connection, either with more to send or already waiting for its next request.
bool TServidorHttp::Enviar(TConexion& c)
{
    for (;;) {
        if (c.nPosTrozo >= c.sTrozo.size()) {
            if (c.nEnviado >= c.cuerpo.nLongitud) {
                if (c.fCerrarTras) return false;
                EsperarPeticion(c);
                return true;
            }
            // The body is read in pieces: 150000 bytes come as 65536, 65536 and 18928. The next
            // piece is read only when the last one has gone out whole.
            c.sTrozo = c.cuerpo.leer(c.nEnviado, std::min(nTrozoEnvio, c.cuerpo.nLongitud - c.nEnviado));
            c.nPosTrozo = 0;
            // A reader that yields nothing before nLongitud is reached ends the connection, as the
            // rest of the answer cannot follow.
            if (c.sTrozo.empty()) return false;
        }
        ssize_t n;
        do {
            n = ::send(c.sock, c.sTrozo.data() + c.nPosTrozo, c.sTrozo.size() - c.nPosTrozo, MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        // The queue is full: the position is kept and the next POLLOUT goes on from there.
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        if (n <= 0) return false;
        c.nPosTrozo += size_t(n);
        c.nEnviado += size_t(n);
    }
}

void TServidorHttp::Desalojar(std::vector<TConexion>& espera)
{
    // After the reads: the oldest first of those that sent nothing, then of
    // those whose head is incomplete, then of those being sent a body.
    auto clase = [](const TConexion& c) { return c.cuerpo.leer ? 2 : c.fEmpezada ? 1 : 0; };
    while (nAbiertas_ > nMaxConexiones_) {
        TConexion* pMayor = nullptr;
        for (TConexion& c : espera) {
            // A connection with a complete head is about to be answered and is passed over.
            if (c.sock == INVALID_SOCKET || CabezaCompleta(c.sLeido)) continue;
            // The class counts before the age: a silent connection of one second goes before a
            // half-sent head of ten.
            if (!pMayor || clase(c) < clase(*pMayor) || (clase(c) == clase(*pMayor) && c.tDesde < pMayor->tDesde))
                pMayor = &c;
        }
        // The remaining connections are with request threads or about to be, so the count may stay
        // above the cap for now.
        if (!pMayor) return;
        Cerrar(*pMayor);
    }
}

void TServidorHttp::Esperar(TConexion c)
{
    {
        // The flag is checked and the connection added under one lock, the same that Sondear takes
        // for its last emptying. So a connection is either found there or closed here, and none is
        // left open.
        std::lock_guard<std::mutex> bloqueo(mutex_);
        if (!fParando_) {
            nuevas_.push_back(std::move(c));
            if (aAviso_[1] >= 0) {
                [[maybe_unused]] const ssize_t n = ::write(aAviso_[1], "x", 1);
            }
            return;
        }
    }
    Cerrar(c);
}

void TServidorHttp::Sondear()
{
    // Only this thread touches the list, so it needs no lock; other threads add through nuevas_.
    std::vector<TConexion> espera;
    std::vector<pollfd> sondeos;
    char trozo[4096];
    for (;;) {
        {
            std::lock_guard<std::mutex> bloqueo(mutex_);
            if (fParando_) break;
            for (TConexion& c : nuevas_) espera.push_back(std::move(c));
            nuevas_.clear();
        }
        // A connection whose next request is already in memory goes on at once.
        const auto tAhora = Reloj::now();
        // Collects the nearest deadline, which sets how long the poll may sleep.
        auto tProximo = Reloj::time_point::max();
        for (TConexion& c : espera) {
            if (c.sock == INVALID_SOCKET) continue;
            if (c.cuerpo.leer) {
                // A body past its limit is cut off with a reset, because the client may have a
                // full queue it never reads.
                if (c.tLimite <= tAhora) Cerrar(c, true);
                else tProximo = std::min(tProximo, c.tLimite);
            } else if (CabezaCompleta(c.sLeido)) {
                // The worker gets a copy, and the entry here is marked invalid without Cerrar: the
                // socket stays open and counted, but now belongs to the worker alone.
                hilos_->enqueue([this, c]() mutable { Atender(std::move(c)); });
                c.sock = INVALID_SOCKET;
            } else if (c.tLimite <= tAhora) {
                // Only a client that began a request is told of the timeout; an idle one is closed
                // without an answer.
                if (c.fEmpezada) EnviarEstado(c.sock, 408);
                Cerrar(c);
            } else {
                tProximo = std::min(tProximo, c.tLimite);
            }
        }
        espera.erase(std::remove_if(espera.begin(), espera.end(), [](const TConexion& c) { return c.sock == INVALID_SOCKET; }),
                     espera.end());

        // Entry 0 is the wake-up pipe, so entry i belongs to espera[i - 1]. Both lists must keep
        // this match until the events are handled, which is why closed connections are removed
        // before and not in between.
        sondeos.assign(1, pollfd{aAviso_[0], POLLIN, 0});
        for (const TConexion& c : espera) sondeos.push_back(pollfd{c.sock, short(c.cuerpo.leer ? POLLOUT : POLLIN), 0});
        // MsHasta drops fractions of a millisecond; the extra one keeps the poll from waking just
        // before the deadline and spinning. Without any deadline, -1 sleeps until an event.
        int nMs = tProximo == Reloj::time_point::max() ? -1 : MsHasta(tProximo) + 1;
        if (nAbiertas_ > nMaxConexiones_) nMs = nMs < 0 ? 100 : std::min(nMs, 100);   // the next to close over the cap
        if (::poll(sondeos.data(), nfds_t(sondeos.size()), nMs) < 0 && errno != EINTR) break;
        if (sondeos[0].revents & POLLIN)
            while (::read(aAviso_[0], trozo, sizeof(trozo)) > 0) {
            }
        for (size_t i = 1; i < sondeos.size(); ++i) {
            if (!sondeos[i].revents) continue;
            TConexion& c = espera[i - 1];
            if (c.cuerpo.leer) {
                if (!Enviar(c)) Cerrar(c);
                continue;
            }
            // Reads until the head is complete, the socket is empty or the connection ends.
            for (;;) {
                const ssize_t n = ::recv(c.sock, trozo, sizeof(trozo), MSG_DONTWAIT);
                if (n > 0) {
                    // The first byte changes the idle limit for the head limit. Later bytes do not
                    // renew it, so sending slowly gains no time.
                    if (!c.fEmpezada) {
                        c.fEmpezada = true;
                        c.tLimite = Reloj::now() + std::chrono::milliseconds(limites_.nEsperaCabeceraMs);
                    }
                    c.sLeido.append(trozo, size_t(n));
                    if (CabezaCompleta(c.sLeido)) break;
                    // Checked only while the head is incomplete, after each read of up to 4096
                    // bytes.
                    if (c.sLeido.size() > limites_.nMaxCabecera) {
                        EnviarEstado(c.sock, 431);
                        Cerrar(c);
                        break;
                    }
                    continue;
                }
                if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
                if (n < 0 && errno == EINTR) continue;
                Cerrar(c);   // closed by the client, or failed
                break;
            }
        }
        Desalojar(espera);
    }
    // On leaving, the thread closes its own connections and then those handed over but not yet
    // collected.
    for (TConexion& c : espera) Cerrar(c);
    std::lock_guard<std::mutex> bloqueo(mutex_);
    for (TConexion& c : nuevas_) Cerrar(c);
    nuevas_.clear();
}

void TServidorHttp::Atender(TConexion c)
{
    {
        std::lock_guard<std::mutex> bloqueo(mutex_);
        if (fParando_) {
            Cerrar(c);
            return;
        }
    }
    // The server's own range handling is bypassed: the handler reads the
    // Range header back and answers it (see THiloWebServer).
    QByteArray sCabeza = QByteArray::fromStdString(c.sLeido);
    // The part checked runs up to the line break that ends the last header, without the blank
    // line. A result other than 0 is the status to answer before closing.
    if (const int nEstado = ComprobarCabeza(sCabeza.left(sCabeza.indexOf("\r\n\r\n") + 2))) {
        EnviarEstado(c.sock, nEstado);
        Cerrar(c);
        return;
    }
    const QList<QByteArray> aRangos = ApartarCabeceras(sCabeza, "Range");
    const auto tInicio = Reloj::now();
    TFlujoConexion flujo(c.sock, sCabeza.toStdString(), int(read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000),
                         int(write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000),
                         tInicio + std::chrono::milliseconds(limites_.nEsperaRespuestaMs));
    // nAtendidas counts the requests before this one: with a maximum of 5, the one that finds 4 is
    // the last.
    const bool fUltima = c.nAtendidas + 1 >= keep_alive_max_count_;
    bool fCerrada = false;
    TCuerpoDiferido cuerpo;
    // Points to a local variable, so it is cleared right after the request; the thread will serve
    // other connections.
    tlCuerpo = &cuerpo;
    // The callback puts the Range headers back once the library has read the head without them.
    const bool fBien = process_request(flujo, fUltima, fCerrada, [&aRangos](httplib::Request& req) {
        for (const QByteArray& s : aRangos) req.headers.emplace("Range", s.toStdString());
    });
    tlCuerpo = nullptr;
    // Kept before either path below, because the next request may already be in these bytes.
    c.sLeido = flujo.Resto();
    if (cuerpo.leer) {
        // The head is sent; the polling thread sends the body within the
        // answer's budget.
        const size_t nRitmo = std::max<size_t>(1, limites_.nRitmoMinimo);
        // The limit grows with the length at the minimum rate: 2500 bytes at 1000 per second add
        // 2000 + 500 = 2500 ms. Taking quotient and remainder apart keeps the fraction and avoids
        // multiplying the whole length by 1000.
        c.tLimite = tInicio + std::chrono::milliseconds(limites_.nEsperaRespuestaMs)
                    + std::chrono::milliseconds(cuerpo.nLongitud / nRitmo * 1000 + cuerpo.nLongitud % nRitmo * 1000 / nRitmo);
        c.tDesde = Reloj::now();
        c.cuerpo = std::move(cuerpo);
        // Whether to close is only noted here, as it can be done only after the polling thread has
        // sent the last byte.
        c.fCerrarTras = fUltima || fCerrada;
        // A modest send queue: the polling thread's turns stay short with
        // many readers, and a loopback reader still goes at full speed.
        int nCola = int(nColaEnvio);
        ::setsockopt(c.sock, SOL_SOCKET, SO_SNDBUF, &nCola, sizeof(nCola));
        Esperar(std::move(c));
        return;
    }
    if (!fBien || fUltima || fCerrada) {
        Cerrar(c);
        return;
    }
    EsperarPeticion(c);
    Esperar(std::move(c));
}
