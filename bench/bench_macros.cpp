// A macro run in a study of 15,000 fields: 50 copies of a template of three
// pages behind the page before it, and the restore of the template.
#include "EstudioGenerado.h"

#include "dialogs/wizards/DisenoMacros.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

#include <benchmark/benchmark.h>

namespace {

// Used twice: as the number of identifier values and in the expected total of 50 x 3 = 150 pages.
constexpr int nCopias = 50;

// Pages 2 to 4 the template; their fields are named after the identifier.
void PreparaMacro(const QTemporaryDir& dir, TDisenoMacros& d)
{
    PreparaEstudio(15000, dir);
    TEstudioQue* e = DameEstudio();
    auto pm = std::make_unique<TMacroQue>();
    // The reference outlives the move of pm below, because only the pointer changes owner and the
    // macro object stays where it is. The template pages can thus be added after the list has
    // taken it.
    TMacroQue& m = *pm;
    m.sNomMacro = QStringLiteral("Macro 001");
    m.nId = 0;
    m.nGenPagAnt = DamePagina(1)->nGeneraPag;
    e->ListaMacros.Add(std::move(pm));
    for (int p = 2; p <= 4; ++p) {
        TPagina* pag = DamePagina(p);
        pag->fMacro = true;
        // Has to equal the macro's nId, set to 0 above; the macro in turn lists its pages by
        // nGeneraPag, not by position.
        pag->nIdMacro = 0;
        m.ilGenPag.Add(pag->nGeneraPag);
        for (const auto& q : pag->ListPreg)
            for (TVariableQue* v : q->ListVar) v->sNomVar = QStringLiteral("M__N__") + v->sNomVar;
    }
    // Called once the macro and its pages are in the study, and before d[1] is used, which takes
    // the identifier N with values 1 to 50.
    DisenoPorDefecto(d);
    auto v = std::make_unique<TIdentifMac>();
    v->sNom = QStringLiteral("N");
    for (int i = 1; i <= nCopias; ++i) v->slValores << QString::number(i);
    d[1]->ilValIdenti.Add(std::move(v));
}

void BM_EjecutarMacro(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        // A run changes the study, so each pass prepares a new one with the clock stopped.
        state.PauseTiming();
        TDisenoMacros d;
        PreparaMacro(dir, d);
        state.ResumeTiming();
        const TResultadoEjecucion r = EjecutaDiseno(d);
        benchmark::DoNotOptimize(r.nTotal);
        if (r.nTotal != nCopias * 3) state.SkipWithError("wrong page count");
    }
}
BENCHMARK(BM_EjecutarMacro)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_RestaurarMacro(benchmark::State& state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        TDisenoMacros d;
        PreparaMacro(dir, d);
        // Counted after the preparation and before the run, so it includes the three template
        // pages that the restore must bring back.
        const int nAntes = NumPaginas();
        EjecutaDiseno(d);
        state.ResumeTiming();
        RestauraMacros();
        if (NumPaginas() != nAntes) state.SkipWithError("the template did not come back");
    }
}
BENCHMARK(BM_RestaurarMacro)->Unit(benchmark::kMillisecond)->Iterations(2);

}   // namespace
