// Interpreter speed: a 50-instruction program (arithmetic on temporaries and
// comparisons whose jumps land on the next instruction) run a million times,
// and a condition that reads ten fields of a record; each through the decoded
// steps and, as the reference, through the general handlers only.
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

// RESULT := F1+...+F10 > 0 Y F1 < 100: ten numeric fields loaded per run.
class TFuenteDiez : public TFuenteDatos {
public:
    bool EsDatoMas(int, int) override { return false; }
    bool EsDatoAmpersand(int, int) override { return false; }
    bool EsDatoGuion(int, int) override { return false; }
    bool EsDatoVacio(int, int) override { return false; }
    double DameDatoNumero(int, int nVar) override { return nVar * 1.5; }
    void GuardaDatoReal(int, int, double d) override { dUltimo = d; }
    void GuardaDatoEntero(int, int, int n) override { dUltimo = n; }
    double dUltimo = 0;
};

void CondicionDiezCampos(TEjeCodComp& c)
{
    c.IniciaComp();
    c.VarUtil("RESULT", 1, tvBoolean);
    for (int k = 0; k < 10; ++k) c.VarUtil(QString("F%1").arg(k + 1), 10 + k, tvNumMet);
    int spos = 0;
    const Tr t = ArgPosicion(c.CreaVarTemp(spos, tvNumMet), nivTemporal);
    const Tr res = ArgPosicion(1, nivVariable);
    c.Emite(RSUM, ArgPosicion(10, nivVariable), ArgPosicion(11, nivVariable), t);
    for (int k = 2; k < 10; ++k) c.Emite(RSUM, t, ArgPosicion(10 + k, nivVariable), t);
    c.Emite(RMAY, t, ArgEntero(0), ArgEtiqueta(c.SI + 2));
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(c.SI + 5));
    c.Emite(RMEN, ArgPosicion(10, nivVariable), ArgEntero(100), ArgEtiqueta(c.SI + 2));
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(c.SI + 3));
    c.Emite(RASIG, ArgEntero(1), ArgNulo(), res);
    c.Emite(GOTOS, ArgNulo(), ArgNulo(), ArgEtiqueta(c.SI + 2));
    c.Emite(RASIG, ArgEntero(0), ArgNulo(), res);
    c.FinalComp();
}

void Ejecuta(benchmark::State& state, TEjeCodComp& c)
{
    c.fSoloGeneral = state.range(0) == 0;
    for (auto _ : state) {
        c.Ejecutar();
        benchmark::DoNotOptimize(c.Resultado);
    }
    state.SetLabel(c.fSoloGeneral ? "general" : "decodificado");
    state.counters["instrucciones"] = c.NumLinCodComp();
    state.counters["instr/s"] =
        benchmark::Counter(double(state.iterations()) * c.NumLinCodComp(), benchmark::Counter::kIsRate);
}

void BM_EjecutarPrograma50(benchmark::State& state)
{
    TEjeCodComp c;
    Programa50(c);
    Ejecuta(state, c);
}
BENCHMARK(BM_EjecutarPrograma50)->Arg(0)->Arg(1)->Iterations(1000000)->Unit(benchmark::kMillisecond);

void BM_CondicionDiezCampos(benchmark::State& state)
{
    TFuenteDiez fuente;
    TEjeCodComp c;
    c.PonFuenteDatos(&fuente);
    CondicionDiezCampos(c);
    Ejecuta(state, c);
    state.counters["condiciones/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CondicionDiezCampos)->Arg(0)->Arg(1)->Iterations(300000)->Unit(benchmark::kMillisecond);

}   // namespace
