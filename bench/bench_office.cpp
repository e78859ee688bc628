// A selection of 150,000 rows by 6 columns written to a workbook by the grid
// export, and that workbook read back.
#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "platform/CeldasGrid.h"
#include "platform/ExportarExcel.h"
#include "platform/LibroExcel.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TCeldasGrid Seleccion()
{
    constexpr int nFilas = 150000, nCols = 6;
    // The extra column and row hold the row numbers and the column titles, both at index 0,
    // outside the exported selection.
    TCeldasGrid g(nCols + 1, nFilas + 1);
    for (int c = 1; c <= nCols; ++c) g.SetCell(c, 0, QStringLiteral("Columna %1").arg(c));
    for (int r = 1; r <= nFilas; ++r) {
        g.SetCell(0, r, QString::number(r));
        // Names repeat every 997 rows: row 997 gives P0 and row 998 gives P1. The text in column 2
        // is different in each row.
        g.SetCell(1, r, QStringLiteral("P%1").arg(r % 997));
        g.SetCell(2, r, QStringLiteral("Texto de la fila %1").arg(r));
        g.SetCell(3, r, QString::number(r % 5));
        // Row 150 gives "50,5", written with the decimal comma that both benchmarks set as
        // regional format before they export.
        g.SetCell(4, r, QStringLiteral("%1,5").arg(r % 100));
        g.SetCell(5, r, r % 3 ? QStringLiteral("Sí") : QStringLiteral("No"));
        // Row 7 gives "07", whose leading zero would be lost if the cell were turned into a
        // number.
        g.SetCell(6, r, QStringLiteral("0%1").arg(r % 10));
    }
    return g;
}

}   // namespace

static void BM_ExportarSeleccion150000x6(benchmark::State& state)
{
    EstablecerFormatoRegional(FormatoRegionalConDecimal(u','));
    // Answers each message with nResAceptar, so that the run does not wait for a user.
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    QTemporaryDir dir;
    const TCeldasGrid g = Seleccion();
    // The grid has 150,001 rows, so the selection ends at row 150,000. Each pass writes to the
    // same file name.
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportarSeleccionExcel(g, {1, 1, 6, g.RowCount() - 1}, dir.filePath(QStringLiteral("b.xlsx"))));
}
BENCHMARK(BM_ExportarSeleccion150000x6)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_LeerLibro150000x6(benchmark::State& state)
{
    EstablecerFormatoRegional(FormatoRegionalConDecimal(u','));
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    QTemporaryDir dir;
    const TCeldasGrid g = Seleccion();
    // Exported once, before the loop, so only the reading is timed.
    const QString sRuta = ExportarSeleccionExcel(g, {1, 1, 6, g.RowCount() - 1}, dir.filePath(QStringLiteral("b.xlsx")));
    for (auto _ : state) {
        // A new workbook object for each pass, so that no sheets carry over from the last read.
        TLibroExcel l;
        QString e;
        if (!LeerLibro(sRuta, l, e)) state.SkipWithError("the workbook does not read");
        benchmark::DoNotOptimize(l.hojas.size());
    }
}
BENCHMARK(BM_LeerLibro150000x6)->Unit(benchmark::kMillisecond)->Iterations(3);
