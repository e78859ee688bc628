// Creating a semi-open question of 20 open fields with the assistant in a
// study of 15,000 fields: the dialog opened (closed field registered), its
// codes and rows filled, and accepted (checks, the 20 fields with their
// filters, texts and controls, the final order).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/wizards/FRSemiabierta.h"
#include "editing/Codigos.h"
#include "platform/TAdvStringGrid.h"

#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

void CrearSemiabierta(int nVez)
{
    TFormSemiabierta f(nullptr, 1, 1);
    for (int k = 1; k <= 20; ++k) NuevoCodigo(f.nNumVarAnt, QStringLiteral("Código %1").arg(k), QString::number(k));
    f.EditNomVar->setText(QStringLiteral("SEMI%1").arg(nVez));
    for (int k = 1; k <= 20; ++k) {
        const int r = f.grid->RowCount() - 1;
        f.grid->SetCells(1, r, QStringLiteral("S%1_O%2").arg(nVez).arg(k));
        f.grid->SetCells(2, r, QString::number(k));
        f.grid->SetCells(3, r, QStringLiteral("3"));
        f.grid->SetCells(0, r, QString::number(r));
        f.grid->SetRowCount(r + 2);
    }
    f.btnTermClick();
    if (f.result() != QDialog::Accepted) throw std::runtime_error("the semi-open question was not created");
}

}   // namespace

static void BM_CrearSemiabierta20Abiertas15000Campos(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    int nVez = 0;
    for (auto _ : state) {
        CrearSemiabierta(++nVez);
        benchmark::DoNotOptimize(NumVariables());
    }
    state.counters["campos"] = NumVariables();
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
}
BENCHMARK(BM_CrearSemiabierta20Abiertas15000Campos)->Unit(benchmark::kMillisecond)->Iterations(5);
