// The study-wide list editors on large inputs: storing 2,000 validation rules
// (each compiled, the later ones against the first one's code) and a combined
// generation of 100 interview filters in a 15,000-field study.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/modules/FRFiltrosEntrevistas.h"
#include "dialogs/modules/LogicaConValidacion.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TImageListBox.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// The study, the grid and the name list are built once; each timed pass empties the study's rule
// list and stores all the rows again, so the clearing counts in the time too.
static void BM_GuardaControlesValidacion2000(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(50, dir);
    // Row 0 is the fixed header, rows 1 to 2000 take one rule each and row 2001 stays blank. The
    // count of exactly 2000 checked at the end holds only if the blank row is not stored as a
    // rule.
    TCeldasGrid celdas(5, 2002);
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    QStringList slVars;
    for (int r = 1; r <= 2000; ++r) {
        const QString a = QStringLiteral("P%1").arg(r % 50), b = QStringLiteral("P%1").arg((r * 7) % 50);
        celdas.SetCell(0, r, QString::number(r));
        // Row 8 gives "P8 = 4 Y NO P6 > 2". In row 50 both names come out as P0, so a rule can
        // name the same field twice; the remainders keep names within P0 to P49.
        celdas.SetCell(1, r, QStringLiteral("%1 = %2 Y NO %3 > %4").arg(a).arg(r % 5 + 1).arg(b).arg(r % 3));
        celdas.SetCell(2, r, r % 2 ? QStringLiteral("Duro") : QStringLiteral("Blando"));
        celdas.SetCell(3, r, QStringLiteral("Mensaje %1").arg(r));
        celdas.SetCell(4, r, a + u';' + b);
        slVars << a << b;
    }
    for (auto _ : state) {
        BorraControlesValidacion();
        GuardaControlesValidacion(celdas, slVars);
        benchmark::DoNotOptimize(DameEstudio()->ListControlesValidacion.Count());
    }
    if (DameEstudio()->ListControlesValidacion.Count() != 2000) state.SkipWithError("rules missing");
}
BENCHMARK(BM_GuardaControlesValidacion2000)->Unit(benchmark::kMillisecond);

// The dialog over the large study (its field list), then 10 x 10 combined filters.
static void BM_FiltrosCombinados100(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    const int a = BuscaVariable(QStringLiteral("P14998")), b = BuscaVariable(QStringLiteral("P14999"));
    // Added once, before the loop, so that repeated passes do not pile up codes and change the
    // number of combinations.
    for (int k = 6; k <= 10; ++k) {
        NuevoCodigo(a, QStringLiteral("Texto %1").arg(k), QString::number(k));
        NuevoCodigo(b, QStringLiteral("Texto %1").arg(k), QString::number(k));
    }
    for (auto _ : state) {
        TFormFiltrosEntrevistas f(nullptr);
        const int n = f.ImageListVar->count();
        // The fields are picked by position: the list has to end with the two that were given
        // codes 6 to 10, or the grid will not reach its 102 rows.
        f.ImageListVar->item(n - 2)->setSelected(true);
        f.ImageListVar->item(n - 1)->setSelected(true);
        f.btnAnaVarClick();
        if (f.grid->RowCount() != 102) state.SkipWithError("filters missing");
        benchmark::DoNotOptimize(f.grid->Cells(1, 100));
    }
}
BENCHMARK(BM_FiltrosCombinados100)->Unit(benchmark::kMillisecond);
