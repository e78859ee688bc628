// Applying a semi-open question of 50 open rows in a study of 15,000 fields:
// the dialog opened on the closed field (controls taken off, backup) and
// accepted (the 50 open fields deleted and rebuilt with their logic).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/fields/FRPropsSemiabierta.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "platform/TAdvStringGrid.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

void AbrirYAceptar(int nCerrada, bool fFilas)
{
    TFormPropsSemiabierta f;
    TVariableQue* v = DameVariable(nCerrada);
    f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
    f.MostrarVar(v);
    f.CargarControles();
    TFormPropsSemiabierta::Crearcopiavar(f.Variable(), f.VDes.get());
    if (fFilas)
        for (int k = 1; k <= 50; ++k) {
            const int r = f.grid->RowCount() - 1;
            f.grid->SetCells(1, r, QStringLiteral("OTRA%1").arg(k));
            f.grid->SetCells(2, r, QString::number(k));
            f.grid->SetCells(3, r, QStringLiteral("200"));
            f.grid->SetCells(4, r, QStringLiteral("Cuadro de texto"));
            f.grid->SetCells(5, r, QStringLiteral("No"));
            f.grid->SetCells(6, r, QStringLiteral("2"));
            f.grid->SetCells(0, r, QString::number(r));
            f.grid->SetRowCount(r + 2);
        }
    f.btnAceptarClick();
    if (f.result() != QDialog::Accepted) throw std::runtime_error("the semi-open question was not applied");
}

}   // namespace

static void BM_AplicarSemiabierta50Filas15000Campos(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    const int n = BuscaVariable(QStringLiteral("P0"));
    TVariableQue* v = DameVariable(n);
    v->Codigos->Clear();
    for (int k = 1; k <= 50; ++k) NuevoCodigo(n, QStringLiteral("Código %1").arg(k), QString::number(k));
    v->sVarAbiertas = QStringLiteral(" ");
    AbrirYAceptar(n, true);
    for (auto _ : state) {
        AbrirYAceptar(BuscaVariable(QStringLiteral("P0")), false);
        benchmark::DoNotOptimize(NumVariables());
    }
    state.counters["campos"] = NumVariables();
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
}
BENCHMARK(BM_AplicarSemiabierta50Filas15000Campos)->Unit(benchmark::kMillisecond)->Iterations(3);
