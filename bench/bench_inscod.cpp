// The variables tool's loading on a generated 15,000-field study: every
// grid's cell store and every two-list tab filled from the model.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/PestanasInsCod.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int nCamposInsCod = 15000;

void BM_InsCodCargar(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposInsCod, dir);
    for (auto _ : state) {
        std::array<TCeldasGrid, nPestanasInsCod> c;
        std::array<TDosListas, nPestanasInsCod> l;
        TDestinosInsCod d;
        for (int p = 0; p < nPestanasInsCod; ++p) {
            if (EsPestanaDosListas(p))
                d.listas[size_t(p)] = &l[size_t(p)];
            else
                d.grids[size_t(p)] = &c[size_t(p)];
        }
        const TResultadoCargaInsCod r = CargarInsCod(d, QStringLiteral("en"));
        benchmark::DoNotOptimize(r.nIdiomas);
        state.counters["filas_codigos"] = c[pcCodigos].RowCount();
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_InsCodCargar)->Unit(benchmark::kMillisecond);

}   // namespace
