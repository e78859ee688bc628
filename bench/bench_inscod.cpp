// The variables tool on a generated 15,000-field study: the loading of every
// grid's cell store and two-list tab, the check pass over them, and Accept
// (unchanged, and with 200 renames).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/AplicarInsCod.h"
#include "dialogs/bulk/PestanasInsCod.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"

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

// The first n rows of the names tab take another name (P<i> and R<i> in turn).
void Renombrar(TInsCodSinVentana& g, int n)
{
    TCeldasGrid& c = g.celdas[pcNombres];
    for (int f = 1; f <= n && f < c.RowCount(); ++f) {
        QString s = c.Cell(1, f);
        s[0] = s[0] == u'P' ? u'R' : u'P';
        c.SetCell(2, f, s);
    }
}

// Each iteration loads the grids and renames state.range(0) fields untimed,
// then times fn (fCheckFirst: the check pass runs untimed first).
template <class F>
void MideInsCod(benchmark::State& state, bool fCheckFirst, F fn)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposInsCod, dir);
    for (int n = 0; n < NumVariables(); ++n) DameVariable(n)->sClase = QStringLiteral("estilo");
    TInsCodSinVentana g;
    TCuotasInsCod cuotas;
    for (auto _ : state) {
        state.PauseTiming();
        g.Cargar(QStringLiteral("es"));
        Renombrar(g, int(state.range(0)));
        if (fCheckFirst) ComprobarRejillasInsCod(g.rejillas, cuotas, QStringLiteral("es"), &g.listados);
        state.ResumeTiming();
        fn(g, cuotas);
    }
    ReiniciarEstadoEdicion();
}

void BM_InsCodComprobar(benchmark::State& state)
{
    MideInsCod(state, false, [&](TInsCodSinVentana& g, TCuotasInsCod& cuotas) {
        const TLineasInsCod l = ComprobarRejillasInsCod(g.rejillas, cuotas, QStringLiteral("es"), &g.listados);
        int nLineas = 0;
        for (const QStringList& x : l) nLineas += int(x.size());
        if (nLineas != 0) state.SkipWithError("the generated study does not pass the check");
        state.counters["filas_codigos"] = g.celdas[pcCodigos].RowCount();
    });
}
BENCHMARK(BM_InsCodComprobar)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

void BM_InsCodAplicar(benchmark::State& state)
{
    MideInsCod(state, true, [](TInsCodSinVentana& g, TCuotasInsCod& cuotas) { AplicarInsCod(g.entrada, cuotas); });
}
BENCHMARK(BM_InsCodAplicar)->Arg(0)->Arg(200)->Unit(benchmark::kMillisecond);

}   // namespace
