// The answer-code editor's Aceptar on a field of 5,000 conditioned codes: the
// row check (values, conditions evaluated) and the commit that rebuilds and
// compiles every code against the first one's code.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/fields/FRCodVar.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <benchmark/benchmark.h>

static void BM_AceptarCodigos5000(benchmark::State& state)
{
    AplicacionBench();
    TCarpetaBench carpeta;
    EstudioUnaPagina();
    NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true);
    const int n = NuevaVariable(QStringLiteral("P"), tvCatNom, true);
    for (int i = 1; i <= 5000; ++i)
        NuevoCodigo(n, QStringLiteral("Código %1").arg(i), QString::number(i),
                    QStringLiteral("EDAD>%1 Y EDAD<%2").arg(i).arg(i + 10));
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<TformCodVar>(nullptr, QList<int>{n});
        f->Cargar();
        state.ResumeTiming();
        if (!f->Comprobar() || !f->Aplicar()) state.SkipWithError("not accepted");
        benchmark::DoNotOptimize(DameVariable(n)->Codigos->Count());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AceptarCodigos5000)->Unit(benchmark::kMillisecond);
