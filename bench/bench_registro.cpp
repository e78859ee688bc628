// Name lookups in the variable registry of a large study: the time per lookup
// should not grow with the number of fields.
#include "model/EstudioActual.h"
#include "common/Globales.h"
#include "model/GlobalesModelo.h"
#include "editing/Nombres.h"
#include "model/TVariableQue.h"
#include "editing/VariablesSistema.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A study with the system variables and n fields V1..Vn.
QStringList PreparaEstudio(int n, const QTemporaryDir& dir)
{
    gComun.sCarpetaPrograma = dir.path() + u'/';
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio(QStringLiteral("Sin título"));
    CreaRegistros();
    CreaVariablesSistema();
    QStringList sl;
    for (int i = 1; i <= n; ++i) {
        sl << QStringLiteral("v%1").arg(i);
        NuevaVariable(sl.back(), tvCatNom, true);
    }
    return sl;
}

void BM_BuscaVariable(benchmark::State& st)
{
    QTemporaryDir dir;
    const QStringList sl = PreparaEstudio(int(st.range(0)), dir);
    for (auto _ : st)
        for (const QString& s : sl) benchmark::DoNotOptimize(BuscaVariable(s));
    st.counters["por_busqueda"] =
        benchmark::Counter(double(st.iterations()) * double(sl.size()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_BuscaVariable)->Arg(1000)->Arg(5000)->Arg(15000)->Unit(benchmark::kMicrosecond);

// An import: each new field checks that its name is free, then is registered;
// appending keeps the index, so this stays linear.
void BM_AltaConNombreLibre(benchmark::State& st)
{
    QTemporaryDir dir;
    for (auto _ : st) {
        st.PauseTiming();
        PreparaEstudio(0, dir);
        st.ResumeTiming();
        QString sNombre;
        for (int i = 0; i < st.range(0); ++i) {
            DameNombreLibre(QStringLiteral("P%1").arg(i), sNombre);
            NuevaVariable(sNombre, tvCatNom, true);
        }
    }
    st.counters["por_alta"] = benchmark::Counter(double(st.iterations()) * double(st.range(0)),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_AltaConNombreLibre)->Arg(1000)->Arg(15000)->Unit(benchmark::kMillisecond);

}   // namespace
