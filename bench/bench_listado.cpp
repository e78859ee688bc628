// The variable listing of a 15,000-field study and its "Copiar todo" text,
// and the scripts review's walk over that study (one text in ten with a
// script block).
#include "EstudioGenerado.h"

#include "dialogs/modules/ListadoVariables.h"
#include "dialogs/modules/RevisionScripts.h"
#include "model/TTexto.h"
#include "platform/CeldasGrid.h"

#include <benchmark/benchmark.h>

// Times filling the variable listing, copying it as text and collecting the scripts, each on a
// study prepared before the loop. Filling starts from a new two-row grid in every iteration, while
// copying reuses one filled grid.
static void BM_Listado15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    PreparaEstudio(15000, c.dir);
    for (auto _ : state) {
        TCeldasGrid celdas(nColsListado, 2);
        RellenarListado(celdas, 1, QStringLiteral("es"));
        benchmark::DoNotOptimize(celdas.RowCount());
    }
}
BENCHMARK(BM_Listado15000Campos)->Unit(benchmark::kMillisecond);

static void BM_CopiarTodoListado15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    PreparaEstudio(15000, c.dir);
    TCeldasGrid celdas(nColsListado, 2);
    RellenarListado(celdas, 1, QStringLiteral("es"));
    // Copies from row 1 to the last row, leaving out row 0; the filas counter below does include
    // it.
    for (auto _ : state) benchmark::DoNotOptimize(CopiaListado(celdas, 1, celdas.RowCount() - 1));
    state.counters["filas"] = celdas.RowCount();
}
BENCHMARK(BM_CopiarTodoListado15000Campos)->Unit(benchmark::kMillisecond);

static void BM_Scripts15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    PreparaEstudio(15000, c.dir);
    // Every tenth i gives the next page: 0 is page 1 and 14990 is page 1500, so 1,500 texts get a
    // script.
    for (int i = 0; i < 15000; i += 10) {
        const int nPag = i / 10 + 1;
        DameTexto(nPag, 1, 1)->GuardaTexto(1, QStringLiteral("Texto <script>var a = %1;</script> fin").arg(i));
    }
    // Declared outside the loop so that the last row count can be reported after timing.
    size_t nFilas = 0;
    for (auto _ : state) {
        const auto filas = FilasScripts(1);
        nFilas = filas.size();
        benchmark::DoNotOptimize(filas.data());
    }
    state.counters["filas"] = double(nFilas);
}
BENCHMARK(BM_Scripts15000Campos)->Unit(benchmark::kMillisecond);
