// The texts and images tools on a generated 15,000-field study (a text with a
// reference on every question, one image on every page): each tool's load,
// and its check and apply.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/ComprobarTextos.h"
#include "dialogs/bulk/FRCambiaImagen.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"

#include <QImage>
#include <benchmark/benchmark.h>

namespace {

// Each benchmark calls the tools' load, check and apply functions straight on cell grids, without
// building a dialog here. The study is global state: PreparaTextos builds it before the loop, and
// ReiniciarEstadoEdicion resets it afterwards for the next benchmark. All rounds of one loop share
// that study, so what an apply stores is what the next round loads.
constexpr int nCamposTextos = 15000;

void PreparaTextos(const QTemporaryDir& dir)
{
    AplicacionBench();
    PreparaEstudio(nCamposTextos, dir);
    // The trailing slash matters, because file names are appended to this folder directly, as
    // sFoto is below.
    gEdicion.sDirEstudio = dir.path() + u'/';
    QImage im(8, 6, QImage::Format_RGB32);
    im.fill(Qt::blue);
    const QString sFoto = gEdicion.sDirEstudio + QStringLiteral("foto.png");
    im.save(sFoto);
    // Pages count from 1, so the loop includes NumPaginas() itself.
    for (int p = 1; p <= NumPaginas(); ++p) NuevaImagen(p, 1, sFoto);
}

// Owns one cell grid per tab. R() returns pointers into c, so the struct must outlive every use of
// that result.
struct TGridsTextos {
    TCeldasGrid c[nPestanasTextos];
    TRejillasTextos R() { return {&c[ptCambio], &c[ptRefer], &c[ptEstilos], &c[ptPosicion], &c[ptOcultas]}; }
};

void BM_TextosCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTextos(dir);
    for (auto _ : state) {
        // New grids each round keep the load from finding earlier rows; building and destroying
        // them is part of the measured time.
        TGridsTextos g;
        benchmark::DoNotOptimize(CargarTextos(g.R(), QStringLiteral("es")));
        state.counters["filas"] = g.c[ptCambio].RowCount();
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_TextosCargar)->Unit(benchmark::kMillisecond);

void BM_TextosComprobarYAplicar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTextos(dir);
    for (auto _ : state) {
        // Loading is only setup here, so it runs with the clock stopped; the check and the apply
        // are timed together.
        state.PauseTiming();
        TGridsTextos g;
        CargarTextos(g.R(), QStringLiteral("es"));
        state.ResumeTiming();
        if (!ComprobarTextos(g.R(), QStringLiteral("es"), QStringLiteral("Herramientas sobre textos")))
            state.SkipWithError("the generated study does not pass the check");
        AplicarTextos(g.R(), QStringLiteral("es"));
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_TextosComprobarYAplicar)->Unit(benchmark::kMillisecond);

void BM_ImagenesCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTextos(dir);
    for (auto _ : state) {
        TCeldasGrid c;
        CargarImagenes(c);
        state.counters["filas"] = c.RowCount();
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_ImagenesCargar)->Unit(benchmark::kMillisecond);

// Every image moves by one pixel, so the apply changes them all.
void BM_ImagenesComprobarYAplicar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTextos(dir);
    for (auto _ : state) {
        state.PauseTiming();
        TCeldasGrid c;
        CargarImagenes(c);
        // Row 0 is left alone. The shift accumulates over the rounds: an image at 10 is applied at
        // 11, loaded as 11 and applied at 12, so no round is without changes.
        for (int f = 1; f < c.RowCount(); ++f) c.SetCell(ciPosX, f, QString::number(c.Cell(ciPosX, f).toInt() + 1));
        state.ResumeTiming();
        if (!ComprobarImagenes(c, QStringLiteral("Herramientas sobre imágenes")))
            state.SkipWithError("the generated study does not pass the check");
        AplicarImagenes(c);
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_ImagenesComprobarYAplicar)->Unit(benchmark::kMillisecond);

}   // namespace
