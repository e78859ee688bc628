// Interpreter speed: a 50-instruction program (arithmetic on temporaries and
// comparisons whose jumps land on the next instruction) run a million times,
// and a condition that reads ten fields of a record; each through the decoded
// steps and, as the reference, through the general handlers only. Beside
// them, Lua 5.4 running the same 50 steps as a compiled function.
#include "expr/TEjeCodComp.h"

#include <benchmark/benchmark.h>

#ifdef VORLITH_CON_LUA
#include <lua.hpp>

#include <chrono>
#include <string>
#endif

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

#ifdef VORLITH_CON_LUA
// Programa50 as a Lua function: the temporaries are locals (registers of the
// function's frame, as ours are slots the steps point at), every constant a
// float as our numbers are, the comparison an empty branch (a test and a
// jump to the next statement) and RESULT the value returned to the caller.
// The chunk only hands the function out, so no vararg set-up runs per call.
std::string Programa50Lua()
{
    std::string s = "return function()\nlocal t1, t2\nt1 = 1.5\n";
    for (int k = 0; k < 12; ++k) {
        s += "t2 = t1 + " + std::to_string(k) + ".0\n";
        s += "t1 = t2 * 1.01\n";
        s += "if t1 < 1e9 then end\n";
        s += k == 11 ? "return t1 - 0.5\n" : "t1 = t1 - 0.5\n";
    }
    return s + "end\n";
}

// The function compiled once; Llama runs it once, as Ejecutar runs ours.
class TLuaPrograma50 {
public:
    TLuaPrograma50() : L(luaL_newstate())
    {
        if (luaL_loadstring(L, Programa50Lua().c_str()) != LUA_OK || lua_pcall(L, 0, 1, 0) != LUA_OK)
            sError = lua_tostring(L, -1);
    }
    ~TLuaPrograma50() { lua_close(L); }
    TLuaPrograma50(const TLuaPrograma50&) = delete;
    TLuaPrograma50& operator=(const TLuaPrograma50&) = delete;
    double Llama()
    {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        const double d = lua_tonumber(L, -1);
        lua_pop(L, 1);
        return d;
    }
    std::string sError;

private:
    lua_State* L;
};

void BM_LuaPrograma50(benchmark::State& state)
{
    TLuaPrograma50 lua;
    if (!lua.sError.empty()) {
        state.SkipWithError(lua.sError.c_str());
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(lua.Llama());
    state.SetLabel("lua");
    state.counters["instrucciones"] = 50;
    state.counters["instr/s"] = benchmark::Counter(double(state.iterations()) * 50, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LuaPrograma50)->Iterations(1000000)->Unit(benchmark::kNanosecond);

// Both in one loop, in alternate blocks of 1,000 runs so that both see the
// same machine: veces_lua is Lua's time over the decoded steps' (above 1,
// ours is faster).
void BM_Programa50FrenteALua(benchmark::State& state)
{
    TEjeCodComp c;
    Programa50(c);
    TLuaPrograma50 lua;
    if (!lua.sError.empty()) {
        state.SkipWithError(lua.sError.c_str());
        return;
    }
    using Reloj = std::chrono::steady_clock;
    Reloj::duration tNuestro{}, tLua{};
    for (auto _ : state) {
        const auto t0 = Reloj::now();
        for (int k = 0; k < 1000; ++k) {
            c.Ejecutar();
            benchmark::DoNotOptimize(c.Resultado);
        }
        const auto t1 = Reloj::now();
        for (int k = 0; k < 1000; ++k) benchmark::DoNotOptimize(lua.Llama());
        const auto t2 = Reloj::now();
        tNuestro += t1 - t0;
        tLua += t2 - t1;
    }
    state.counters["veces_lua"] = double(tLua.count()) / double(tNuestro.count());
    state.counters["ns_nuestro"] = double(tNuestro.count()) / double(state.iterations()) / 1000;
    state.counters["ns_lua"] = double(tLua.count()) / double(state.iterations()) / 1000;
}
BENCHMARK(BM_Programa50FrenteALua)->Iterations(1000)->Unit(benchmark::kMillisecond);
#endif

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
BENCHMARK(BM_EjecutarPrograma50)->Arg(0)->Arg(1)->Iterations(1000000)->Unit(benchmark::kNanosecond);

void BM_CondicionDiezCampos(benchmark::State& state)
{
    TFuenteDiez fuente;
    TEjeCodComp c;
    c.PonFuenteDatos(&fuente);
    CondicionDiezCampos(c);
    Ejecuta(state, c);
    state.counters["condiciones/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CondicionDiezCampos)->Arg(0)->Arg(1)->Iterations(300000)->Unit(benchmark::kNanosecond);

}   // namespace
