// The rotation and page tools on a generated 15,000-field study (1,500 pages)
// with 500 question groups, 100 lists of groups and 2,000 rotations: each
// tool's loading of its grids and its OK (check, report step and replacement).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/FRHerrPaginas.h"
#include "dialogs/bulk/RotacionesGrupos.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TListasPreg.h"
#include "model/TPagina.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int nCampos = 15000, nGrupos = 500, nListas = 100;

void Rotar(TListaPropia<TRotListPreg>& l, int k)
{
    auto r = std::make_unique<TRotListPreg>();
    r->sOrden = QStringLiteral("%1;1;2").arg(k + 3);
    r->sPorcent_Cond->sCondicion = QStringLiteral("25");
    r->sVari = QStringLiteral("P%1").arg(k);
    r->sValor = QString::number(k + 1);
    l.Add(std::move(r));
}

// Groups of 30 questions, lists of 5 groups; four rotations for each of the
// first 400 groups and of every list.
void PreparaRotaciones(const QTemporaryDir& dir)
{
    AplicacionBench();
    PreparaEstudio(nCampos, dir);
    gEdicion.sDirEstudio = dir.path() + u'/';
    const int nTam = nCampos / nGrupos;
    for (int g = 0; g < nGrupos; ++g) NuevaListPreg(QStringLiteral("G%1").arg(g), g * nTam + 1, (g + 1) * nTam);
    for (int l = 0; l < nListas; ++l) NuevoGrupListPreg(QStringLiteral("L%1").arg(l), l * 5 + 1, l * 5 + 5);
    for (int g = 1; g <= 400; ++g)
        for (int k = 0; k < 4; ++k) Rotar(DameListPreg(g)->ilRotacion, k);
    for (int l = 1; l <= nListas; ++l)
        for (int k = 0; k < 4; ++k) Rotar(DameGrupListPreg(l)->ilRotacion, k % 2);
    for (int i = 1; i <= NumPaginas(); ++i) DamePagina(i)->nOrientacion = i % 3 - 1;
}

void BM_RotacionesCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaRotaciones(dir);
    for (auto _ : state) {
        TCeldasGrid g, l;
        QStringList slG, slL;
        CargarRotaciones({&g, &l}, slG, slL, QStringLiteral("en"));
        state.counters["filas"] = g.RowCount() + l.RowCount() - 4;
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_RotacionesCargar)->Unit(benchmark::kMillisecond);

void BM_RotacionesAceptar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaRotaciones(dir);
    TCeldasGrid g, l;
    QStringList slG, slL;
    CargarRotaciones({&g, &l}, slG, slL, QStringLiteral("es"));
    for (auto _ : state) {
        if (!CompruebaRotaciones({&g, &l}, QStringLiteral("es"), QStringLiteral("bench")))
            state.SkipWithError("the generated rotations do not pass the check");
        AplicarRotaciones({&g, &l}, QStringLiteral("es"));
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_RotacionesAceptar)->Unit(benchmark::kMillisecond);

void BM_PaginasCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaRotaciones(dir);
    for (auto _ : state) {
        TCeldasGrid c;
        CargarOrientaciones(c);
        benchmark::DoNotOptimize(c.RowCount());
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PaginasCargar)->Unit(benchmark::kMillisecond);

void BM_PaginasAceptar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaRotaciones(dir);
    TCeldasGrid c;
    CargarOrientaciones(c);
    for (auto _ : state) AplicarOrientaciones(c);
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PaginasAceptar)->Unit(benchmark::kMillisecond);

}   // namespace
