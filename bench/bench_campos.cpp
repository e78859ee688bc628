// Opening the answer-field dialog on a field of 2,000 conditioned codes (the
// backup copy, the field shown) and cancelling it (the backup written back).
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/fields/FRPropsVar.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <benchmark/benchmark.h>

static void BM_AbrirCancelarCampo2000Codigos(benchmark::State& state)
{
    AplicacionBench();
    ReiniciarEstadoEdicion();
    EstudioUnaPagina();
    NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true);
    const int n = NuevaVariable(QStringLiteral("P"), tvCatNom, true);
    // EDAD is created before P, so the conditions name a field that exists: code 7 gets EDAD>7.
    for (int i = 1; i <= 2000; ++i)
        NuevoCodigo(n, QStringLiteral("Código %1").arg(i), QString::number(i), QStringLiteral("EDAD>%1").arg(i));
    for (auto _ : state) {
        TFormPropsVar f;
        TVariableQue* v = DameVariable(n);
        // There is no exec() here, so the backup is made by hand. It has to be complete before
        // reject(), which writes it back and so leaves the same 2,000 codes for the next pass.
        f.VDes = std::make_unique<TVariableQue>(QStringLiteral("%copia%"), v->Tipo);
        TFormPropsVar::Crearcopiavar(v, f.VDes.get());
        f.MostrarVar(v);
        f.reject();
        // The field is looked up by its number again after the cancel, not through v.
        benchmark::DoNotOptimize(DameVariable(n)->Codigos->Count());
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_AbrirCancelarCampo2000Codigos)->Unit(benchmark::kMillisecond);
