#pragma once
// Independent pieces of one job spread over the processors.
#include <functional>
#include <memory>

// Runs f(k) for every k in [0, nTrozos), on the calling thread and on idle
// threads of the global pool, and returns once all have run. The caller
// takes pieces too, so a busy pool only makes it slower. An exception of a
// piece is thrown again once all have run (of several, the first piece's);
// on one thread the pieces after it do not run.
void EnParalelo(int nTrozos, const std::function<void(int)>& f);

// Threads EnParalelo may use at once, the calling one included.
int HilosParalelo();

// Runs f once on a thread of the global pool, the caller not waiting for it
// (at once on the caller when the pool has no thread). f must not throw.
// Frees, off the caller's way, objects other threads made.
void EnSegundoPlano(std::function<void()> f);

// The pieces [0, nTrozos) of a job begun at once, in order, on idle threads
// of the global pool, while the caller goes on with other work. f must not
// throw. Before the caller needs piece k it calls Toma(k): true once the
// piece is done (it waits for one in course); false when no thread had
// begun it, and then none will: the caller does it its own way. The
// destructor hands out no more pieces and waits for those in course. nHilos:
// the threads to use, the caller's included (as HilosParalelo counts them).
class TTrozosAnticipados {
public:
    TTrozosAnticipados(int nTrozos, std::function<void(int)> f, int nHilos = HilosParalelo());
    ~TTrozosAnticipados();
    TTrozosAnticipados(const TTrozosAnticipados&) = delete;
    TTrozosAnticipados& operator=(const TTrozosAnticipados&) = delete;
    bool Toma(int k);
    struct TEstado;

private:
    std::shared_ptr<TEstado> p;
};
