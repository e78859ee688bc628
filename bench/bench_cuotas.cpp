// The quota designer: generating the combinations of three fields of 22
// codes each (10,648 rows) into a working copy and committing them.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/logic/quotas/DisenoCuotas.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"

#include <benchmark/benchmark.h>

namespace {

// The names must match slCampos, through which the designer is told its fields.
void PreparaCampos(QTemporaryDir& dir)
{
    PreparaEstudio(0, dir);
    for (const char* s : {"ZONA", "EDAD", "ESTUDIOS"}) {
        const int v = NuevaVariable(QLatin1String(s), tvCatNom, true);
        for (int k = 1; k <= 22; ++k) NuevoCodigo(v, QStringLiteral("Código %1").arg(k), QString::number(k));
    }
}

const QStringList slCampos{QStringLiteral("ZONA"), QStringLiteral("EDAD"), QStringLiteral("ESTUDIOS")};

void BM_GenerarCuotas3x22(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaCampos(dir);
    for (auto _ : state) {
        TDisenoCuotas d;
        // 22 x 22 x 22 = 10,648, so another count means the generation did not combine all the
        // codes. Each pass uses a new designer and carries no rows over.
        if (d.GenerarCuotas(slCampos, true, 2, 0, false) != 10648) state.SkipWithError("not 10,648 rows");
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_GenerarCuotas3x22)->Unit(benchmark::kMillisecond);

void BM_AplicarCuotas3x22(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaCampos(dir);
    TDisenoCuotas d;
    // Generated once, outside the timing. The same working copy is committed in every pass, and
    // the study is not reset in between.
    d.GenerarCuotas(slCampos, true, 2, 0, false);
    for (auto _ : state) {
        // Set again for each pass, so no value is left from the one before.
        int nMala = -1;
        if (!d.AplicarCuotas(nMala)) state.SkipWithError("the commit failed");
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_AplicarCuotas3x22)->Unit(benchmark::kMillisecond);

}   // namespace
