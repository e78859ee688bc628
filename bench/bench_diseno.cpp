// The page designer's display of one page: 50 questions of 20 components.
#include "AplicacionBench.h"
#include "app/FRDisPag.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

// Builds the study once in global state, then times repeated ActPag(1) calls on a single form. The
// form is told only the page number, so the study has to be in place first. A callback in Sumidero
// adds up the size of each string it receives, and the total becomes a per-pass counter.
void EstudioGrande()
{
    // The library may call the benchmark function several times to settle the iteration count, so
    // each call starts again from an empty state.
    ReiniciarEstadoEdicion();
    NuevoEstudio(QStringLiteral("Bench"));
    CreaRegistros();
    AnyadePagina(QStringLiteral("Pantalla 1"));
    for (int q = 1; q <= 50; ++q) {
        NuevaPregunta(1, QStringLiteral("P%1").arg(q));
        for (int c = 0; c < 10; ++c) NuevoTexto(1, q, QStringLiteral("Texto %1 de la pregunta %2").arg(c).arg(q));
        for (int c = 0; c < 10; ++c)
            AnyadeVariablePreg(1, q, NuevaVariable(QStringLiteral("V%1_%2").arg(q).arg(c), tvCatNom, true));
    }
}
}   // namespace

static void BM_ActPag50x20(benchmark::State& state)
{
    AplicacionBench();
    EstudioGrande();
    TFormdisPag d;
    d.FCargado = true;
    qsizetype nBytes = 0;
    d.Sumidero = [&nBytes](const QString&, const QString& s) { nBytes += s.size(); };
    // The scripts are counted; the (blank) browser gets them as well.
    d.nav->hide();
    for (auto _ : state) {
        d.ActPag(1);
        benchmark::DoNotOptimize(nBytes);
    }
    // nBytes adds up over all passes, so the division gives the UTF-16 code units of one display.
    state.counters["caracteres"] = double(nBytes) / double(state.iterations());
}
BENCHMARK(BM_ActPag50x20)->Unit(benchmark::kMillisecond);
