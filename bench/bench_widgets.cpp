// OK of the carousel widget dialog with 200 questions in a study of 15,000
// fields: the 400 per-question fields of the last OK are deleted and built
// again from the answers field's template.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/fields/FRPropsVarHTML5.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <benchmark/benchmark.h>

// Fills one page with 150 questions, puts the carousel field P with its 200 codes on the last one,
// and times opening the properties dialog on P and accepting it. Each OK leaves its fields in the
// study for the next round to delete, so the first round has none to remove.
static void BM_AceptarCarrusel200En15000(benchmark::State& state)
{
    AplicacionBench();
    ReiniciarEstadoEdicion();
    EstudioUnaPagina();
    for (int q = 1; q <= 150; ++q) {
        NuevaPregunta(1, QStringLiteral("Q%1").arg(q));
        // 150 questions of 100 fields give the 15,000; P and P_RES come on top.
        for (int i = 1; i <= 100; ++i) AnyadeVariablePreg(1, q, NuevaVariable(QStringLiteral("V%1_%2").arg(q).arg(i), tvCatNom, true));
    }
    const int w = NuevaVariable(QStringLiteral("P"), tvCatNom, true);
    AnyadeVariablePreg(1, 150, w);
    AnyadeVariablePreg(1, 150, NuevaVariable(QStringLiteral("P_RES"), tvCatNom, true));
    for (int i = 1; i <= 200; ++i) NuevoCodigo(w, QStringLiteral("Pregunta %1").arg(i), QString::number(i));
    TVariableQue* v = DameVariable(w);
    v->Metodo = 17;
    v->nHTML5 = std::make_unique<TPropsHTML5>();
    v->nHTML5->sNomVar = QStringLiteral("P");
    v->nHTML5->sTipo = QStringLiteral("carrusel");
    // Starts from the type's own default parameters, so the entry dropped next depends on the
    // order of that list.
    TListaParamsHTML5 l = ParamsDeLista(QString::fromUtf8(aTiposHTML5[thCarrusel].sDefectos));
    l.removeLast();   // no time fields: 200 per-question fields
    // sParams holds text, so the list is written back only after the removal.
    v->nHTML5->sParams = EscribeParamsHTML5(l);
    for (auto _ : state) {
        TFormPropsVarHTML5 f(nullptr, QStringLiteral("P"), 0, 0);
        f.Mostrar();
        if (!f.Aceptar()) state.SkipWithError("OK refused");
        benchmark::DoNotOptimize(NumVariables());
    }
    // Counted after the loop, so it includes the fields built by the last OK.
    state.counters["campos"] = NumVariables();
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_AceptarCarrusel200En15000)->Unit(benchmark::kMillisecond);
