/*
 * Spreads numbered pieces of work over the caller and the threads of Qt's global pool. Piece
 * numbers come from an atomic counter, so threads share no queue. EnParalelo blocks until a count
 * of finished pieces is complete, while TTrozosAnticipados gives each piece its own state, so that
 * the caller can claim one not yet begun. In both, pool tasks hold the shared state through a
 * shared_ptr, which keeps it alive for a task that starts late.
 */
#include "common/Paralelo.h"

#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <exception>
#include <mutex>
#include <vector>

namespace {

// Shared with the pool's tasks, which may start after the call returned:
// then every piece is taken and they leave without touching f.
struct TReparto {
    std::function<void(int)> f;
    int nTrozos = 0;
    // One slot per piece lets threads write without a lock; the slots are read only once nHechos
    // has reached nTrozos.
    std::vector<std::exception_ptr> errores;
    std::atomic<int> nSiguiente{0};
    std::atomic<int> nHechos{0};
    std::mutex m;
    std::condition_variable cv;

    void Trabaja()
    {
        for (int k; (k = nSiguiente.fetch_add(1, std::memory_order_relaxed)) < nTrozos;) {
            try {
                f(k);
            } catch (...) {
                errores[size_t(k)] = std::current_exception();
            }
            if (nHechos.fetch_add(1, std::memory_order_acq_rel) + 1 == nTrozos) {
                // Without the lock the notice could fall between the waiter's test of nHechos and
                // its sleep, and be lost.
                const std::lock_guard<std::mutex> l(m);
                cv.notify_all();
            }
        }
    }
};

}   // namespace

void EnSegundoPlano(std::function<void()> f)
{
    if (QThreadPool::globalInstance()->maxThreadCount() < 1) return f();
    QThreadPool::globalInstance()->start(std::move(f));
}

int HilosParalelo() { return std::clamp(QThreadPool::globalInstance()->maxThreadCount(), 1, 8); }

void EnParalelo(int nTrozos, const std::function<void(int)>& f)
{
    if (nTrozos <= 0) return;
    // The caller is one of the threads: 10 pieces with 4 threads need 3 helpers.
    const int nAyudantes = std::min(nTrozos, HilosParalelo()) - 1;
    if (nAyudantes <= 0) {
        for (int k = 0; k < nTrozos; ++k) f(k);
        return;
    }
    auto r = std::make_shared<TReparto>();
    r->f = f;
    r->nTrozos = nTrozos;
    r->errores.resize(size_t(nTrozos));
    for (int i = 0; i < nAyudantes; ++i) QThreadPool::globalInstance()->start([r] { r->Trabaja(); });
    r->Trabaja();
    std::unique_lock<std::mutex> l(r->m);
    r->cv.wait(l, [&] { return r->nHechos.load(std::memory_order_acquire) == nTrozos; });
    for (const std::exception_ptr& e : r->errores)
        if (e) std::rethrow_exception(e);
}

// Shared with the pool's tasks, which may start after the object is gone:
// then every piece is taken and they leave without touching f.
struct TTrozosAnticipados::TEstado {
    // A piece goes from Libre to EnCurso to Hecho on a thread, or from Libre to DelLlamador; the
    // compare-exchange that wins decides which.
    enum : int { Libre, EnCurso, Hecho, DelLlamador };
    std::function<void(int)> f;
    std::unique_ptr<std::atomic<int>[]> estados;
    int nTrozos = 0;
    std::atomic<int> nSiguiente{0};

    void Trabaja()
    {
        for (int k; (k = nSiguiente.fetch_add(1, std::memory_order_relaxed)) < nTrozos;) {
            int e = Libre;
            if (!estados[size_t(k)].compare_exchange_strong(e, EnCurso, std::memory_order_acq_rel)) continue;
            try {
                f(k);
            } catch (...) {
            }
            // Reached after an exception too, so a caller waiting in Toma is released.
            estados[size_t(k)].store(Hecho, std::memory_order_release);
            estados[size_t(k)].notify_all();
        }
    }
    // Piece k the caller's when free; whether a thread did it.
    bool Toma(int k)
    {
        std::atomic<int>& a = estados[size_t(k)];
        int e = Libre;
        if (a.compare_exchange_strong(e, DelLlamador, std::memory_order_acq_rel)) return false;
        while ((e = a.load(std::memory_order_acquire)) == EnCurso) a.wait(EnCurso, std::memory_order_acquire);
        return e == Hecho;
    }
};

TTrozosAnticipados::TTrozosAnticipados(int nTrozos, std::function<void(int)> f, int nHilos)
    : p(std::make_shared<TEstado>())
{
    p->f = std::move(f);
    p->nTrozos = std::max(nTrozos, 0);
    p->estados = std::make_unique<std::atomic<int>[]>(size_t(p->nTrozos));
    for (int k = 0; k < p->nTrozos; ++k) p->estados[size_t(k)].store(TEstado::Libre, std::memory_order_relaxed);
    // With nHilos at 1 there is no helper, and Toma answers false for each piece.
    const int nAyudantes = std::min(p->nTrozos, nHilos - 1);
    for (int i = 0; i < nAyudantes; ++i) {
        auto r = p;
        QThreadPool::globalInstance()->start([r] { r->Trabaja(); });
    }
}

TTrozosAnticipados::~TTrozosAnticipados()
{
    // Claims the free pieces and waits for the running ones, so no thread is inside f once this
    // loop ends.
    for (int k = 0; k < p->nTrozos; ++k) p->Toma(k);
}

bool TTrozosAnticipados::Toma(int k) { return k >= 0 && k < p->nTrozos && p->Toma(k); }
