// The component grid over a range of pages on a study of 15,000 fields
// (45,000 rows): filling and applying the rows, over the cells and through
// the dialog with its grid.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/wizards/FRDefComp2.h"
#include "dialogs/wizards/FilasComponentes.h"
#include "platform/TAdvStringGrid.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int nCamposBench = 15000;

void Numerar()
{
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nNumVar = i;
}

// Every field's row gets a new Y, so every row is written back.
void Editar(TCeldasGrid& c, int nCol)
{
    for (int r = 1; r < c.RowCount(); ++r)
        if (c.Cell(2, r) == TipoVariable()) c.SetCell(nCol, r, QString::number(r % 400));
}

void BM_RangoCeldas(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaEstudio(nCamposBench, dir);
    Numerar();
    for (auto _ : state) {
        TFilasComp f;
        f.col = TColumnasComp::Cuestionario();
        CargaFilasRango(f, 1, NumPaginas(), {});
        Editar(f.C(), f.col.nX + 1);
        if (!AplicaFilas(f, 0, true)) state.SkipWithError("refused");
        state.counters["filas"] = f.C().RowCount() - 1;
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_RangoCeldas)->Unit(benchmark::kMillisecond);

void BM_RangoDialogo(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(nCamposBench, dir);
    for (auto _ : state) {
        TFormDefComp2 d;
        d.show();
        QApplication::processEvents();
        Editar(d.gridinfo->Celdas(), 5);
        d.btnAplicarClick();
        if (!d.correcto) state.SkipWithError("refused");
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_RangoDialogo)->Unit(benchmark::kMillisecond);

}   // namespace
