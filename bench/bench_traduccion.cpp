// The translation dialog over a 15,000-field study of three languages: its
// show (grid built and first language filled), a change of target language
// (the column stored, then filled again) and "&Aceptar" (store and copies).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "languages/FRTraduccion.h"
#include "languages/IntercambioTraduccion.h"
#include "platform/CeldasGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {
// The benchmarks drive TFormTraduccion by calling its handlers directly. They share one study,
// which EstudioTraduccion builds on the first call; each benchmark calls it first, so any of them
// can run alone or in another order. FormShow has to run before the other handlers, since it fills
// the grid they work on.
constexpr int nCampos = 15000;

void EstudioTraduccion()
{
    // Static, so that the study's folder lasts as long as the study that later benchmarks reuse.
    static QTemporaryDir dir;
    static bool fHecho = false;
    // Several benchmarks come through here, and the library may also call one function more than
    // once; only the first call pays for the study.
    if (fHecho) return;
    AplicacionBench();
    PreparaEstudio(nCampos, dir);
    // Adds languages 2 and 3 to the one the generated study already has, which makes the three.
    for (int n : {2, 3}) {
        auto l = std::make_unique<TIdiomas>();
        l->nIdioma = n;
        l->sDescripcion = n == 2 ? QStringLiteral("English") : QStringLiteral("Deutsch");
        l->sISO = n == 2 ? QStringLiteral("en") : QStringLiteral("de");
        DameEstudio()->ListIdiomas.Add(std::move(l));
    }
    fHecho = true;
}
}   // namespace

static void BM_MostrarTraduccion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    for (auto _ : state) {
        TFormTraduccion d;
        d.FormShow();
        benchmark::DoNotOptimize(d.gridInfo->RowCount());
    }
    // The timed dialogs end with their rounds, so one more is shown after the clock to read the
    // row count.
    TFormTraduccion d;
    d.FormShow();
    state.counters["filas"] = d.gridInfo->RowCount();
}
BENCHMARK(BM_MostrarTraduccion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_CambioIdiomaTraduccion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    TFormTraduccion d;
    d.FormShow();
    int i = 0;
    for (auto _ : state) {
        // The index runs 1, 0, 1, 0, so each round selects a different entry from the round
        // before.
        d.CmbIdiomas->setCurrentIndex(++i % 2);
        d.CmbIdiomasChange();
    }
}
BENCHMARK(BM_CambioIdiomaTraduccion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(4);

static void BM_AceptarTraduccion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    for (auto _ : state) {
        // Building and showing the dialog stay off the clock. Its destructor runs after
        // ResumeTiming, so the teardown counts along with the accept.
        state.PauseTiming();
        TFormTraduccion d;
        d.FormShow();
        state.ResumeTiming();
        d.btnAceptarClick();
    }
}
BENCHMARK(BM_AceptarTraduccion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Copiar" of every row, the paste of every row back, and the export grid
// of the three languages.
static void BM_CopiarTraduccion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    TFormTraduccion d;
    d.FormShow();
    for (auto _ : state) d.btnCopiarClick();
}
BENCHMARK(BM_CopiarTraduccion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_PegarTraduccion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    TFormTraduccion d;
    d.FormShow();
    // One copy before the clock supplies what every round pastes.
    d.btnCopiarClick();
    for (auto _ : state) {
        // A paste leaves the current row at the end of the grid, so the start cell is set again
        // each round; otherwise the second paste would begin on the last row.
        d.gridInfo->SetCelda(4, 1);
        d.btnPegarClick();
    }
    // Rows count from 0, so the last is RowCount() - 1. Ending elsewhere would mean that the time
    // does not cover a paste of the whole grid.
    if (d.gridInfo->Row() != d.gridInfo->RowCount() - 1) state.SkipWithError("the paste should end on the last row");
}
BENCHMARK(BM_PegarTraduccion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_RejillaExportacion15000Campos(benchmark::State& state)
{
    EstudioTraduccion();
    TFormTraduccion d;
    d.FormShow();
    // Declared outside the loop, so rounds after the first write into a grid that already holds an
    // export.
    TCeldasGrid exp;
    for (auto _ : state) {
        RejillaExportacion(d.gridInfo->Celdas(), exp, {QStringLiteral("English"), QStringLiteral("Deutsch")}, d.ilIdiomasCombo);
        benchmark::DoNotOptimize(exp.RowCount());
    }
}
BENCHMARK(BM_RejillaExportacion15000Campos)->Unit(benchmark::kMillisecond)->Iterations(5);
