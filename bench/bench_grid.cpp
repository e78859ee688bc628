// The dialogs' grid: a paste of 20,000 lines of 10 fields into a list grid,
// and filling a grid of 15,000 rows, over the store and through the view.
#include "AplicacionBench.h"
#include "platform/OperacionesGrid.h"
#include "platform/TAdvStringGrid.h"

#include <benchmark/benchmark.h>

namespace {

// Measures pasting, filling and row sizing. The paste is timed twice with the same text and
// options, first on the bare cell store and then through a shown grid, so the difference is the
// cost of the view. The view runs process pending events inside the timed loop, so deferred work
// is counted too.
constexpr int nLineas = 20000;
constexpr int nCampos = 10;
constexpr int nFilasGrid = 15000;

QString TextoPegado()
{
    QString s;
    // An estimate, not a bound: 1,600,000 characters, while lines from 10000 on take 91 characters
    // each with their tabs and line end.
    s.reserve(nLineas * nCampos * 8);
    for (int l = 0; l < nLineas; ++l) {
        for (int c = 0; c < nCampos; ++c) {
            if (c > 0) s += u'\t';
            s += QStringLiteral("v%1_%2").arg(l).arg(c);
        }
        s += QStringLiteral("\r\n");
    }
    return s;
}

TParamGrid ParamLista()
{
    TParamGrid p;
    p.pegado.fCortar = true;
    p.pegado.fRecortar = true;
    return p;
}

void BM_PegarListaCeldas(benchmark::State& state)
{
    const QString s = TextoPegado();
    const TParamGrid p = ParamLista();
    for (auto _ : state) {
        TCeldasGrid g(nCampos + 1, 2);
        benchmark::DoNotOptimize(PegarGrid(g, p, s, 1));
        // The grid starts with 2 rows and must end with 20,002: the 20,000 lines plus two.
        if (g.RowCount() != nLineas + 2) state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_PegarListaCeldas)->Unit(benchmark::kMillisecond);

void BM_PegarListaGrid(benchmark::State& state)
{
    AplicacionBench();
    const QString s = TextoPegado();
    const TParamGrid p = ParamLista();
    for (auto _ : state) {
        TAdvStringGrid grid;
        grid.resize(800, 600);
        grid.SetColCount(nCampos + 1);
        grid.SetRowCount(2);
        grid.show();
        grid.BeginUpdate();
        const TCeldaGrid c = PegarGrid(grid.Celdas(), p, s, 1);
        grid.EndUpdate();
        // The paste returns a cell, which is selected only after the update block is closed.
        grid.SetCelda(c.nCol, c.nFila);
        QApplication::processEvents();
        if (grid.RowCount() != nLineas + 2) state.SkipWithError("wrong row count");
    }
}
BENCHMARK(BM_PegarListaGrid)->Unit(benchmark::kMillisecond);

// Filling cell by cell as a dialog's load does: within BeginUpdate/EndUpdate
// (range(0) = 1) or with every cell shown as it is written.
void BM_LlenarGrid(benchmark::State& state)
{
    AplicacionBench();
    const bool fLote = state.range(0) != 0;
    for (auto _ : state) {
        TAdvStringGrid grid;
        grid.resize(800, 600);
        grid.show();
        grid.SetColCount(6);
        if (fLote) grid.BeginUpdate();
        // Row 0 is extra and is left unfilled; the data goes in rows 1 to 15,000.
        grid.SetRowCount(nFilasGrid + 1);
        for (int r = 1; r <= nFilasGrid; ++r) {
            grid.SetCells(0, r, QString::number(r));
            for (int c = 1; c < 6; ++c) grid.SetCells(c, r, QStringLiteral("texto %1").arg(c));
            grid.SetCells(8, r, QString::number(r * 3));   // a hidden column
        }
        if (fLote) grid.EndUpdate();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_LlenarGrid)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_AjustarAltoFilas(benchmark::State& state)
{
    AplicacionBench();
    TAdvStringGrid grid;
    grid.resize(800, 600);
    grid.show();
    grid.SetColCount(4);
    grid.BeginUpdate();
    grid.SetRowCount(nFilasGrid + 1);
    // Rows whose number is a multiple of 3 get two lines, so 5,000 of the 15,000 need more height
    // than the rest.
    for (int r = 1; r <= nFilasGrid; ++r) grid.SetCells(1, r, r % 3 ? QStringLiteral("una") : QStringLiteral("dos\r\nlineas"));
    grid.EndUpdate();
    for (auto _ : state) {
        grid.AutoSizeRows();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AjustarAltoFilas)->Unit(benchmark::kMillisecond);

}   // namespace
