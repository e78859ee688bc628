// The question groups and questions tools on a generated 15,000-field study
// (1,500 pages) with 500 question groups, 100 lists of groups and 50 flows of
// three blocks: each tool's loading of its grids and its Accept.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/FRHerrPreg.h"
#include "dialogs/bulk/FlujosHerrGrupPreg.h"
#include "dialogs/bulk/GruposHerrGrupPreg.h"
#include "editing/FlujosModulos.h"
#include "editing/ListasPreg.h"
#include "model/RegistrosMenores.h"
#include "model/TListasPreg.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one study with groups, lists and flows, then times the tools' load and Accept steps on
// it. The Accept runs load their grids once and apply the same contents in each iteration, so the
// grids must stay valid for the study as it is rebuilt. The temporary directory belongs to the
// caller and has to outlive the study that refers to it.
constexpr int nCampos = 15000, nGrupos = 500, nListas = 100, nFlujos = 50;

// Groups of 30 questions, lists of 5 groups; flow k over P(300k) with blocks
// of two fields for its codes 1 to 3.
void PreparaGrupos(const QTemporaryDir& dir)
{
    AplicacionBench();
    PreparaEstudio(nCampos, dir);
    // QTemporaryDir gives its path without a final slash, so one is added here.
    gEdicion.sDirEstudio = dir.path() + u'/';
    const int nTam = nCampos / nGrupos;
    for (int g = 0; g < nGrupos; ++g) {
        // Both ends are included and count from 0: group 0 covers 0 to 29, group 499 covers 14970
        // to 14999.
        NuevaListPreg(QStringLiteral("G%1").arg(g), g * nTam, (g + 1) * nTam - 1);
        // Group numbers start at 1, so the group just made in pass g is g + 1.
        DameListPreg(g + 1)->NumPreg = 2;
    }
    // L0 takes groups 1 to 5 and L99 takes 496 to 500, so each group is in exactly one list.
    for (int l = 0; l < nListas; ++l) NuevoGrupListPreg(QStringLiteral("L%1").arg(l), l * 5 + 1, l * 5 + 5);
    for (int k = 0; k < nFlujos; ++k) {
        const int m = k * 300;
        DameVariable(BuscaVariable(QStringLiteral("P%1").arg(m)))->Tipo = tvMul;
        TFlujo* f = NuevoFlujo();
        f->slVarPri << QStringLiteral("P%1").arg(m);
        // The three lists run in parallel, one entry per code. For k = 1, m is 300 and the blocks
        // are P301-P302, P303-P304 and P305-P306.
        for (int c = 1; c <= 3; ++c) {
            f->ilCodigos.Add(c);
            f->slVarInicio << QStringLiteral("P%1").arg(m + 2 * c - 1);
            f->slVarFin << QStringLiteral("P%1").arg(m + 2 * c);
        }
    }
}

void BM_GruposCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaGrupos(dir);
    for (auto _ : state) {
        TCeldasGrid g, l, f;
        CargarGrupos(g, l);
        CargarFlujos(f);
        // Two rows are taken off for each of the three grids.
        state.counters["filas"] = g.RowCount() + l.RowCount() + f.RowCount() - 6;
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_GruposCargar)->Unit(benchmark::kMillisecond);

void BM_GruposAceptar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaGrupos(dir);
    TCeldasGrid g, l, f;
    CargarGrupos(g, l);
    CargarFlujos(f);
    for (auto _ : state) {
        if (!ErrorGrupos(g, l).isEmpty()) state.SkipWithError("the generated groups do not pass the check");
        BorrarGrupos();
        // Filled by the flow check and then used to create the flows. The groups are created
        // first, and the check runs only if that succeeded.
        TFlujosComprobados t;
        if (!CrearGrupos(g, l, QStringLiteral("bench")) || !ComprobarFlujos(f, QStringLiteral("bench"), t))
            state.SkipWithError("the generated groups or flows are refused");
        DeshacerFlujos();
        CrearFlujos(f, t);
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_GruposAceptar)->Unit(benchmark::kMillisecond);

void BM_PreguntasCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaGrupos(dir);
    for (auto _ : state) {
        TListasHerrPreg l;
        TCeldasGrid c;
        CargarHerrPreg(l, c);
        benchmark::DoNotOptimize(c.RowCount());
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PreguntasCargar)->Unit(benchmark::kMillisecond);

void BM_PreguntasAceptar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaGrupos(dir);
    TListasHerrPreg l;
    TCeldasGrid c;
    CargarHerrPreg(l, c);
    // Rows 1, 4, 7 and so on are changed, once and before timing; later iterations apply the same
    // grid again.
    for (int r = 1; r < c.RowCount(); r += 3) c.SetCell(cfoTipo, r, QStringLiteral("Estilo"));
    for (auto _ : state) AplicarHerrPreg(l.bloque, l.anteriorSel, c);
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PreguntasAceptar)->Unit(benchmark::kMillisecond);

}   // namespace
