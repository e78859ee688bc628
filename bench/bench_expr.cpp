// Interpreter speed: a 50-instruction program (arithmetic on temporaries and
// comparisons whose jumps land on the next instruction) run a million times.
#include "expr/TEjeCodComp.h"

#include <benchmark/benchmark.h>

namespace {

void Programa50(TEjeCodComp& c)
{
    c.IniciaComp();
    c.VarUtil("RESULT", -2, tvNumMet);
    int spos = 0;
    const Tr t1 = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
    const Tr t2 = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
    c.Emite(RASIG, ArgReal(1.5), ArgNulo(), t1);
    for (int k = 0; k < 12; ++k) {
        c.Emite(RSUM, t1, ArgEntero(k), t2);
        c.Emite(RMULT, t2, ArgReal(1.01), t1);
        c.Emite(RMEN, t1, ArgReal(1e9), ArgEtiqueta(c.SI + 1));
        c.Emite(RDIF, t1, ArgReal(0.5), k == 11 ? ArgPosicion(-2, nivVariable) : t1);
    }
    c.FinalComp();
}

void BM_EjecutarPrograma50(benchmark::State& state)
{
    TEjeCodComp c;
    Programa50(c);
    for (auto _ : state) {
        c.Ejecutar();
        benchmark::DoNotOptimize(c.Resultado);
    }
    state.counters["instrucciones"] = c.NumLinCodComp();
    state.counters["instr/s"] =
        benchmark::Counter(double(state.iterations()) * c.NumLinCodComp(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EjecutarPrograma50)->Iterations(1000000)->Unit(benchmark::kMillisecond);

}   // namespace
