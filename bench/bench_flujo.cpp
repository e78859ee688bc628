// The runtime flow of a large study in save and simulation mode: the build
// should grow linearly with the number of fields.
#include "checking/ListasColeccion.h"
#include "common/Globales.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TListasPreg.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// n fields, five per question and thirty questions per page, with codes,
// filters, jumps (half of their conditions repeated), hidden fields with
// default values and hide conditions, and a rotating list every ten
// questions.
void PreparaEstudio(int n, const QTemporaryDir& dir)
{
    // Each run of the benchmark builds its study again, so the global state of the previous run is
    // dropped before NuevoEstudio.
    gComun.sCarpetaPrograma = dir.path() + u'/';
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio(QStringLiteral("Sin título"));
    CreaRegistros();
    CreaVariablesSistema();
    TEstudioQue& e = *DameEstudio();
    int nCampo = 0;
    // All three loops stop on the same field counter, so the last page or question may be left
    // partly filled. At 150 fields a page, 1,500 fields give 10 pages and 300 questions, and
    // 15,000 give 100 pages and 3,000 questions.
    for (int p = 1; nCampo < n; ++p) {
        AnyadePagina(QStringLiteral("Pantalla %1").arg(p));
        for (int q = 1; q <= 30 && nCampo < n; ++q) {
            NuevaPregunta(p, QStringLiteral("Panel %1").arg(q));
            for (int k = 0; k < 5 && nCampo < n; ++k, ++nCampo) {
                const int nVar = NuevaVariable(QStringLiteral("V%1").arg(nCampo), tvCatNom, true);
                AnyadeVariablePreg(p, q, nVar);
                TVariableQue& v = *DameVariable(nVar);
                for (int c = 1; c <= 3; ++c) {
                    auto cod = std::make_unique<TCodigoQue>();
                    cod->DefCod = QString::number(c);
                    cod->GuardaCodigo(1, QStringLiteral("Código %1").arg(c));
                    v.Codigos->Add(std::move(cod));
                }
                // The first field has no predecessor to name in a condition, so V0 gets only its
                // codes; continue still advances both counters.
                if (nCampo == 0) continue;
                const QString sAnt = QStringLiteral("V%1").arg(nCampo - 1);
                auto f = std::make_unique<TFiltroQue>();
                f->sNomVar = v.sNomVar;
                f->sCondicion = sAnt + QStringLiteral("=1");
                v.Filtros.Add(std::move(f));
                auto s = std::make_unique<TSaltoQue>();
                s->sNomVar = QStringLiteral("V%1").arg(nCampo + 1);
                // Odd fields share one condition and even fields have their own: V7 jumps on V0=2,
                // V8 on V7=3.
                s->sCondicion = nCampo % 2 ? QStringLiteral("V0=2") : sAnt + QStringLiteral("=3");
                v.Saltos.Add(std::move(s));
                // V10, for example, is hidden and takes EXP(V9+1) as its default when V9>0. V0
                // never gets here because of the continue above.
                if (nCampo % 10 == 0) {
                    v.fOculta = true;
                    auto vd = std::make_unique<TValDefQue>();
                    vd->sValDef = QStringLiteral("EXP(%1+1)").arg(sAnt);
                    vd->sCondicion = sAnt + QStringLiteral(">0");
                    v.ValDefs.Add(std::move(vd));
                }
                // Independent of the test for tens, so V70 has both a default value and a hide
                // condition.
                if (nCampo % 7 == 0) {
                    v.Oculta = std::make_unique<TExpComp>();
                    v.Oculta->sCondicion = QStringLiteral("V0=1");
                }
            }
        }
    }
    const int nPreguntas = NumPreguntasTotal();
    // Lists start at question positions 0, 10, 20 and so on, and the bound keeps all three
    // positions inside the study: 300 questions give 30 lists, the last over 290 to 292.
    for (int i = 0; i + 2 < nPreguntas; i += 10) {
        auto l = std::make_unique<TListPreg>(QStringLiteral("L%1").arg(i));
        l->nPregIni = i;
        l->nPregFin = i + 2;
        // One rotation carries a percentage and the other a condition, both through the same
        // field.
        for (const char* sPct : {"50", "V0=1"}) {
            auto r = std::make_unique<TRotListPreg>();
            r->sOrden = QStringLiteral("1;2;3");
            r->sPorcent_Cond->sCondicion = QLatin1String(sPct);
            l->ilRotacion.Add(std::move(r));
        }
        e.ListPreg.Add(std::move(l));
    }
}

void BM_CrearFlujo(benchmark::State& st)
{
    QTemporaryDir dir;
    PreparaEstudio(int(st.range(0)), dir);
    const bool fGuardando = st.range(1) != 0;
    for (auto _ : st) {
        // Each mode needs its own lists before CrearFlujo. They are made inside the loop, so their
        // cost counts, and the save mode also frees its lists at the end of each pass.
        if (fGuardando)
            CreaListasDependencias();
        else
            CreaListaDestinosBotones();
        json::object doc;
        DameEstudio()->CrearFlujo(doc, fGuardando);
        benchmark::DoNotOptimize(doc);
        if (fGuardando) LiberaListasDependencias();
    }
    // The inverted rate is time per field: 30 ms for 15,000 fields shows as 2 microseconds. Linear
    // growth keeps this figure about equal between the two sizes.
    st.counters["por_campo"] = benchmark::Counter(double(st.iterations()) * double(st.range(0)),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_CrearFlujo)
    ->ArgNames({"campos", "guardando"})
    ->Args({1500, 1})
    ->Args({15000, 1})
    ->Args({1500, 0})
    ->Args({15000, 0})
    ->Unit(benchmark::kMillisecond);

}   // namespace
