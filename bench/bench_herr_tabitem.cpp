// The item-tables tool on a generated 15,000-field study with 300 item
// tables added (three rows, two Normal subtables, a jump, a filter and a
// control each): the load, and Accept unchanged and with 20 tables renamed.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/bulk/ComprobarTabItem.h"
#include "dialogs/itemtables/EstadoCuadro.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "model/EstudioActual.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"

#include <benchmark/benchmark.h>

namespace {

// Adds item tables to a generated study, then times loading the tool's grids and accepting them.
// Accept changes the study itself, so each iteration reloads the grids with the clock stopped
// before it checks and applies. The renames alternate between two sets of names, which lets any
// number of iterations run on one study.
constexpr int nCamposBench = 15000;
constexpr int nTablasBench = 300;

void PreparaTablas(const QTemporaryDir& dir)
{
    AplicacionBench();
    PreparaEstudio(nCamposBench, dir);
    gEdicion.sDirEstudio = dir.path() + u'/';
    AnyadePagina(QStringLiteral("Tablas"));
    // The page was just appended, so the page count is also its number; the question's number is
    // found the same way below.
    const int nPag = NumPaginas();
    for (int i = 0; i < nTablasBench; ++i) {
        NuevaPregunta(nPag, QStringLiteral("QT%1").arg(i));
        const int nPreg = NumPreguntas(nPag);
        TTablaitems* t = NuevaTablaItems();
        t->sNomTabla = QStringLiteral("TB%1").arg(i);
        TPregunta* q = DamePregunta(nPag, nPreg);
        q->Bloque = 1;
        q->nTitems = t->nTablaitems;
        for (int r = 1; r <= 3; ++r)
            NuevoTextoTI(t, QStringLiteral("fila %1").arg(r), QString(), QString(), 1, 0, false, 0, false);
        for (const char* sSub : {"A", "B"}) {
            auto* s = new TSubTablaitems();
            s->sNombre = QLatin1String(sSub);
            // Each code gets one entry in Imagenes, tamx and tamy as well, which keeps these lists
            // the same length as the codes.
            for (int k = 1; k <= 3; ++k) {
                s->NuevoCodigoSubTIQue(QStringLiteral("cod %1").arg(k), QString::number(k), QString(), 0, 0, 0);
                s->Imagenes << QString();
                s->tamx.Add(0);
                s->tamy.Add(0);
            }
            t->ilSubtablas.Add(s);
        }
        // Two subtables of three rows give 6 fields per table, 1,800 in all. Each is registered,
        // attached to the question and then tied to its table through nCuadro.
        for (int j = 0; j < 2; ++j)
            for (int r = 1; r <= 3; ++r) {
                const int n = NuevaVariable(NombreCampoFila(t->sNomTabla, t->ilSubtablas[j]->sNombre, 2, r), tvCatNom, true);
                AnyadeVariablePreg(nPag, nPreg, n);
                DameVariable(n)->nCuadro = t->nTablaitems;
            }
        // Same arguments as the field made above for subtable A, row 1, so the jump and the
        // control refer to a field that exists.
        const QString sCampo = NombreCampoFila(t->sNomTabla, QStringLiteral("A"), 2, 1);
        NuevoSalto(TPropietario(t->nTablaitems), QStringLiteral("@FINALIZAR@"), sCampo + QStringLiteral("=1"), QString(),
                   QStringLiteral("tab"), -1, false);
        NuevoFiltro(t->nTablaitems, QStringLiteral("$"), QStringLiteral("P1=1"), QString(), QStringLiteral("tab"), -1);
        NuevoControl(t->nTablaitems, sCampo + QStringLiteral("=2"), 0, QStringLiteral("no"), true);
    }
}

// Owns the grids and lists for one load. R() hands out pointers into this object, so its result
// must not be used after the object is gone.
struct TRejillasBench {
    std::array<TCeldasGrid, nPestanasTabItem> g;
    TItemsLista sinFoco, conFoco;
    TRejillasTabItem R()
    {
        TRejillasTabItem r;
        for (int p = 0; p < nPestanasTabItem; ++p)
            if (p != ptiFoco) r.grids[size_t(p)] = &g[size_t(p)];
        r.ListVarSinFoco = &sinFoco;
        r.ListVarConfoco = &conFoco;
        return r;
    }
};

void BM_HerrTabItemCargar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTablas(dir);
    for (auto _ : state) {
        TRejillasBench b;
        benchmark::DoNotOptimize(CargarTablas(b.R(), QStringLiteral("es")).nIdiomas);
        state.counters["filas_codigos"] = b.g[ptiCodigos].RowCount();
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_HerrTabItemCargar)->Unit(benchmark::kMillisecond);

// Accept (lists, checks, apply) with the first state.range(0) tables renamed
// to a new name (and back on the next iteration).
void BM_HerrTabItemAceptar(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaTablas(dir);
    // Counts the applied passes. Even passes write TR0, TR1 and so on, odd ones TB0, TB1 and so
    // on, so the second pass brings back the names the tables were created with.
    int nVuelta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Loaded untimed, but destroyed at the end of the iteration when the clock is running
        // again, so freeing the grids is part of the measured time.
        TRejillasBench b;
        CargarTablas(b.R(), QStringLiteral("es"));
        TCeldasGrid& n = b.g[ptiNombre];
        int nRenombradas = 0;
        // Only rows with an empty column 2 count as tables to rename. Column 1 holds the current
        // name and column 4 the new one. With an argument of 0 the loop does nothing.
        for (int f = 1; f < n.RowCount() && nRenombradas < state.range(0); ++f)
            if (n.Cell(2, f).isEmpty()) {
                n.SetCell(4, f, QStringLiteral("%1%2").arg(nVuelta % 2 ? "TB" : "TR").arg(nRenombradas));
                // The code rows carry the names after the renames.
                for (int c = 1; c < b.g[ptiCodigos].RowCount(); ++c)
                    if (b.g[ptiCodigos].Cell(1, c) == n.Cell(1, f)) b.g[ptiCodigos].SetCell(1, c, n.Cell(4, f));
                ++nRenombradas;
            }
        state.ResumeTiming();
        const TRenombresTabItem ren = ListasRenombres(n);
        const QString sCaption = QStringLiteral("Herramientas tabla de items");
        if (!ComprobarTablas(b.R(), ren, QStringLiteral("es"), sCaption) ||
            !ComprobarCodigos(b.g[ptiCodigos], ren, sCaption)) {
            state.SkipWithError("the generated tables do not pass the check");
            // SkipWithError does not leave a range-based loop by itself; without the break, tables
            // that failed the check would be applied.
            break;
        }
        AplicarTablas(b.R(), ren, QStringLiteral("es"));
        // Advanced only after applying, so its parity matches the names now in the study.
        ++nVuelta;
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_HerrTabItemAceptar)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}   // namespace
