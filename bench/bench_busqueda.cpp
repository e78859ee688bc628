// The text search over a 15,000-field study: every page, question, text,
// field and reference is walked once and compared in capitals.
#include "EstudioGenerado.h"

#include "app/BusquedaEstudio.h"
#include "editing/Renumeracion.h"

#include <benchmark/benchmark.h>

namespace {
void BM_BuscarTexto15000(benchmark::State& st, const char* sBuscado)
{
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    // One field in a hundred holds the word in its extra text.
    for (int i = 0; i < NumVariables(); i += 100)
        GuardaTxt(DameVariable(i)->ilTexExt, 1, QStringLiteral("Texto extra con la palabra Año"));
    OrdenarTodo();
    const QString S = AnsiUpperCase(QString::fromUtf8(sBuscado));
    int nAciertos = 0;
    for (auto _ : st) {
        const TResultadoBusqueda r = BuscarTextoEstudio(*DameEstudio(), S, 1);
        nAciertos = r.Count();
        benchmark::DoNotOptimize(nAciertos);
    }
    st.counters["aciertos"] = nAciertos;
    ReiniciarEstadoEdicion();
}
}   // namespace

BENCHMARK_CAPTURE(BM_BuscarTexto15000, ausente, "inexistente")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuscarTexto15000, cien_aciertos, "año")->Unit(benchmark::kMillisecond);
