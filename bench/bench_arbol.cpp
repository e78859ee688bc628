// Rebuilding the study tree and the variable list of a 15,000-field study.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "app/ArbolEstudio.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

static void BM_CrearArbol15000(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    gComun.sCarpetaPrograma = dir.path() + u'/';   // the window reads and writes its settings there
    TFormPrinc princ;
    gApp.FormPrinc = &princ;
    PreparaEstudio(15000, dir);
    for (auto _ : state) {
        princ.CrearArbol(true, true);
        benchmark::DoNotOptimize(princ.ArbolVis->topLevelItemCount());
    }
    state.counters["nodos"] = double(princ.ArbolVis->topLevelItemCount());
    gApp.FormPrinc = nullptr;
}
BENCHMARK(BM_CrearArbol15000)->Unit(benchmark::kMillisecond);

// The model part alone: the nodes and their write-backs.
static void BM_NodosArbol15000(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    size_t n = 0;
    for (auto _ : state) {
        n = NodosArbol().size();
        benchmark::DoNotOptimize(n);
    }
    state.counters["nodos"] = double(n);
}
BENCHMARK(BM_NodosArbol15000)->Unit(benchmark::kMillisecond);
