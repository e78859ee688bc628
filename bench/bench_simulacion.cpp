// The set-up scripts that hand a 15,000-field study to the simulator page:
// the standard set-up with the flow built afresh and with a kept flow, and
// the responsive one. Counters give the scripts' number and total size.
#include "EstudioGenerado.h"

#include "browser/ParamsSimulacion.h"

#include <benchmark/benchmark.h>

namespace {
constexpr int nCampos = 15000;

struct TEstudioSimulacion {
    TEstudioSimulacion() { PreparaEstudio(nCampos, dir); }
    QTemporaryDir dir;
};

TEstudioSimulacion& Estudio()
{
    static TEstudioSimulacion e;
    return e;
}

void Contadores(benchmark::State& st, const QList<TScriptSimul>& l)
{
    qint64 n = 0;
    for (const TScriptSimul& s : l) n += s.sScript.size();
    st.counters["scripts"] = double(l.size());
    st.counters["caracteres"] = double(n);
    st.counters["pico_MB"] = PicoMemoriaBytes() / 1048576.0;
}

TCamposSimul Campos(const char* sEstilo)
{
    TCamposSimul c;
    c.sEstilo = QString::fromLatin1(sEstilo);
    c.sEstiloConfig = QStringLiteral("IPHONE");
    return c;
}

void BM_ScriptsEstandarFlujoNuevo(benchmark::State& st)
{
    Estudio();
    QList<TScriptSimul> l;
    for (auto _ : st) {
        json::object flujo;
        TCamposSimul c = Campos("ESTANDAR");
        l = ScriptsSimulacion(*DameEstudio(), c, 8080, flujo);
        benchmark::DoNotOptimize(l);
    }
    Contadores(st, l);
}
BENCHMARK(BM_ScriptsEstandarFlujoNuevo)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScriptsEstandarFlujoConservado(benchmark::State& st)
{
    Estudio();
    json::object flujo;
    TCamposSimul c0 = Campos("MOBILE");
    ScriptsSimulacion(*DameEstudio(), c0, 8080, flujo);
    QList<TScriptSimul> l;
    for (auto _ : st) {
        TCamposSimul c = Campos("MOBILE");
        l = ScriptsSimulacion(*DameEstudio(), c, 8080, flujo);
        benchmark::DoNotOptimize(l);
    }
    Contadores(st, l);
}
BENCHMARK(BM_ScriptsEstandarFlujoConservado)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ScriptsResponsivo(benchmark::State& st)
{
    Estudio();
    QList<TScriptSimul> l;
    for (auto _ : st) {
        l = ScriptsSimulacionRWD(*DameEstudio(), Campos("RWD"), 8080);
        benchmark::DoNotOptimize(l);
    }
    Contadores(st, l);
}
BENCHMARK(BM_ScriptsResponsivo)->Unit(benchmark::kMillisecond)->Iterations(3);
}   // namespace
