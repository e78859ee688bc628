// The study-wide flow tools on a generated 15,000-field study: loading the
// five grids, checking every row, and writing the lists back.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/logic/FlujoEstudio.h"

#include <benchmark/benchmark.h>

namespace {

// Times loading, checking and writing separately, each on a study built before its timed loop. The
// load run makes new grids in every iteration, so their construction and destruction count in its
// time. The other two runs load once and go on using the same grids. Cleanup comes after the loop,
// outside the measurement.
constexpr int nCamposFlujo = 15000;

// f keeps the addresses of this object's own grids, so a copy would still point at the original's.
// c is declared first so that its elements exist when f's initialiser takes them.
struct TGridsFlujo {
    std::array<TCeldasGrid, nGridsFlujo> c;
    TFlujoEstudio f{{&c[0], &c[1], &c[2], &c[3], &c[4]}, QStringLiteral("es")};
};

void BM_FlujoCargar(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposFlujo, dir);
    for (auto _ : state) {
        TGridsFlujo g;
        g.f.Cargar();
        benchmark::DoNotOptimize(g.c[gfSaltos].RowCount());
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_FlujoCargar)->Unit(benchmark::kMillisecond);

void BM_FlujoComprobar(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposFlujo, dir);
    TGridsFlujo g;
    g.f.Cargar();
    for (auto _ : state) {
        const TComprobacionFlujo r = g.f.Comprobar();
        if (!r.Correcta()) state.SkipWithError("the generated study does not pass");
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_FlujoComprobar)->Unit(benchmark::kMillisecond);

void BM_FlujoEscribir(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposFlujo, dir);
    TGridsFlujo g;
    g.f.Cargar();
    for (auto _ : state) g.f.Escribir();
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_FlujoEscribir)->Unit(benchmark::kMillisecond);

}   // namespace
