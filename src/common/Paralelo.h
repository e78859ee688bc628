#pragma once
// Independent pieces of one job spread over the processors.
#include <functional>

// Runs f(k) for every k in [0, nTrozos), on the calling thread and on idle
// threads of the global pool, and returns once all have run. The caller
// takes pieces too, so a busy pool only makes it slower. An exception of a
// piece is thrown again once all have run (of several, the first piece's);
// on one thread the pieces after it do not run.
void EnParalelo(int nTrozos, const std::function<void(int)>& f);

// Threads EnParalelo may use at once, the calling one included.
int HilosParalelo();
