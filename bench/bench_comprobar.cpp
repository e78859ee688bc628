// The whole-study check with compiling on a large generated study: 1,500
// pages of 10 questions, each with a coded field (codes, a jump, a filter,
// a control, a default value and a code reference) and a text with a reference.
#include "EstudioGenerado.h"
#include "checking/Comprobar.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ComprobarTodo(benchmark::State& st)
{
    QTemporaryDir dir;
    PreparaEstudio(int(st.range(0)), dir);
    for (auto _ : st) benchmark::DoNotOptimize(ComprobarTodo(true, true));
    st.counters["campos"] = double(NumVariables());
    st.counters["errores"] = double(DameEstudio()->slErrores.size());
    ReiniciarEstadoEdicion();
    EstablecerRespondedorMensajes({});
}
BENCHMARK(BM_ComprobarTodo)->Arg(1500)->Arg(15000)->Unit(benchmark::kMillisecond);

}   // namespace
