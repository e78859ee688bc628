// A whole study of 15,000 fields with rotating question lists, special
// flows, item tables, quotas and an entity: its load, the whole-study check
// with compiling, the runtime flow in save mode, each and together.
#include "EstudioGenerado.h"
#include "checking/Comprobar.h"
#include "checking/ListasColeccion.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "editing/AlmacenCuotas.h"
#include "model/GlobalesArchivo.h"
#include "model/TListasPreg.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <stdexcept>
#include <benchmark/benchmark.h>

namespace {

// Times loading, checking and flow building on one large study held in global state.
// TEstudioCompleto generates the fields, adds the structures, checks the study and saves it to a
// temporary file; Carga then drops what is in memory and reads that file back. The steps follow
// the order Carga, ComprobarTodo, Flujo, and each benchmark places the ones it does not measure
// before its loop. The destructor resets the handlers and the global state for the next benchmark.
constexpr int nCampos = 15000;

QString Campo(int i) { return QStringLiteral("P%1").arg(i); }

// Lists, flows, item tables, quotas and an entity over the generated study.
void AnyadeEstructuras()
{
    TEstudioQue& e = *DameEstudio();
    // A rotating list of three questions every fifty.
    for (int i = 20; i + 3 < nCampos; i += 50) {
        // Lists start at 20, 70, ... 14970, which makes 300 of them, each over three consecutive
        // question positions.
        auto l = std::make_unique<TListPreg>(QStringLiteral("L%1").arg(i));
        l->nPregIni = i;
        l->nPregFin = i + 2;
        l->NumPreg = 3;
        for (const char* sPct : {"50", "50"}) {
            auto r = std::make_unique<TRotListPreg>();
            r->sOrden = QStringLiteral("1;2;3");
            r->sPorcent_Cond->sCondicion = QLatin1String(sPct);
            l->ilRotacion.Add(std::move(r));
        }
        // Question positions count from 0 with ten to a page, so q = 20 is page 3, question 1. The
        // count is read before the list is added and is therefore its zero-based index; adding the
        // list first would shift it by one.
        for (int q = i; q <= i + 2; ++q) DamePregunta(q / 10 + 1, q % 10 + 1)->nListPreg = e.ListPreg.Count();
        e.ListPreg.Add(std::move(l));
    }
    // A flow of two branches every five hundred fields.
    for (int i = 5; i + 6 < nCampos; i += 500) {
        auto f = std::make_unique<TFlujo>();
        // Unlike the list index above, flow numbers start at 1.
        f->nFlujo = e.ListFlu.Count() + 1;
        f->slVarPri << Campo(i);
        // Starts, ends and codes pair up by position. For i = 5, code 1 covers P6 to P7 and code 2
        // covers P8 to P9, with P5 as the main variable.
        f->slVarInicio << Campo(i + 1) << Campo(i + 3);
        f->slVarFin << Campo(i + 2) << Campo(i + 4);
        f->ilCodigos.Add(1);
        f->ilCodigos.Add(2);
        for (int k = i + 1; k <= i + 4; ++k) {
            TVariableQue* v = DameVariable(BuscaVariable(Campo(k)));
            v->nFlujo = f->nFlujo;
            // Must agree with the ranges above: the first two fields belong to code 1, the last
            // two to code 2.
            v->nDefCodFlujo = k <= i + 2 ? 1 : 2;
        }
        e.ListFlu.Add(std::move(f));
    }
    // A hundred item tables of two sub-tables with header references.
    for (int t = 0; t < 100; ++t) {
        auto tab = std::make_unique<TTablaitems>();
        tab->sNomTabla = QStringLiteral("TI%1").arg(t);
        tab->nTablaitems = t + 1;
        tab->GuardaTextoPreg(1, QStringLiteral("Cabecera @1"));
        for (int s = 0; s < 2; ++s) {
            auto st = std::make_unique<TSubTablaitems>();
            st->sNombre = QStringLiteral("S%1").arg(s);
            st->sCondicion = Campo(t) + QStringLiteral("=1");
            tab->ilSubtablas.Add(std::move(st));
        }
        for (int f = 0; f < 5; ++f) {
            auto fila = std::make_unique<TTXTTITextos>();
            fila->GuardaTextoTI(1, QStringLiteral("Fila %1").arg(f));
            // Row conditions move along the fields: table 7 uses P7 to P11, so neighbouring tables
            // share most of their condition fields.
            fila->sCondicion = Campo(t + f) + QStringLiteral("<>2");
            tab->ilTextos.Add(std::move(fila));
        }
        auto r = std::make_unique<TTXTRefer>();
        r->Referencia = QStringLiteral("VAR(%1)").arg(Campo(t));
        r->Condicion = Campo(t) + QStringLiteral("=1");
        tab->ilReferTip.Add(std::move(r));
        e.ListTablasItems.Add(std::move(tab));
    }
    // Quotas of two fields crossed, and a final action.
    for (int a = 1; a <= 5; ++a)
        for (int b = 1; b <= 5; ++b)
            NuevaCuota(QStringLiteral("P1=%1 Y P2=%2").arg(a).arg(b), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    // Both calls come after the loop so that all 25 quotas, five values by five, are already in.
    AgrupaCuotas();
    GeneraCuotasCompletas();
    auto acc = std::make_unique<TAccFinales>();
    acc->sCondicion = QStringLiteral("P3=1");
    e.ListAcciones.Add(std::move(acc));
    // An entity of two modules.
    auto ent = std::make_unique<TEntidad>();
    ent->nombre = QStringLiteral("ENT");
    for (int m = 0; m < 2; ++m) {
        auto mod = std::make_unique<TModulos>();
        mod->nombre = QStringLiteral("M%1").arg(m);
        mod->sVari = QStringLiteral("MOD%1").arg(m);
        // The modules take five fields each without overlap: P100 to P104, then P105 to P109.
        mod->VarIni = Campo(100 + 5 * m);
        mod->VarFin = Campo(104 + 5 * m);
        mod->sClaseTexto = mod->sClaseVar = QStringLiteral("c");
        mod->sCod->GuardaCodigo(1, QStringLiteral("Módulo"));
        ent->ListModulos.Add(std::move(mod));
    }
    e.ListEntidades.Add(std::move(ent));
}

struct TEstudioCompleto {
    QTemporaryDir dir;
    QString sFich;

    TEstudioCompleto()
    {
        PreparaEstudio(nCampos, dir);
        EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
        EstablecerMostrarAvisosCarga([](const QStringList&) {});
        AnyadeEstructuras();
        // Runs before Guardar, so the file holds the study as the check leaves it.
        ComprobarTodo(true, true);
        QDir().mkpath(dir.path() + QStringLiteral("/estudios/GEN"));
        sFich = dir.path() + QStringLiteral("/estudios/GEN/GEN.krm");
        DameEstudio()->Guardar(sFich);
    }
    ~TEstudioCompleto()
    {
        // Members are destroyed after this body, so the log is closed before the temporary folder
        // is removed.
        CerrarLog();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoArchivo();
        EstablecerRespondedorMensajes({});
        EstablecerMostrarAvisosCarga(nullptr);
    }
    // Into a fresh study, as the open command does.
    void Carga() const
    {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        // Throwing stops the run, so a failed load is never reported as a fast one.
        if (!CargaEstudioKRM(sFich)) throw std::runtime_error("the generated study does not load");
    }
};

void Flujo()
{
    // The dependency lists are made and freed around each build, so every call stands alone and
    // their cost is part of the measured time.
    CreaListasDependencias();
    json::object doc;
    DameEstudio()->CrearFlujo(doc, true);
    benchmark::DoNotOptimize(doc);
    LiberaListasDependencias();
}

void Contadores(benchmark::State& st)
{
    st.counters["campos"] = double(NumVariables());
    st.counters["errores"] = double(DameEstudio()->slErrores.size());
}

void BM_Cargar(benchmark::State& st)
{
    TEstudioCompleto g;
    // Each pass also pays for releasing the previous study; the first one releases the study the
    // constructor left in memory.
    for (auto _ : st) g.Carga();
    Contadores(st);
}
BENCHMARK(BM_Cargar)->Unit(benchmark::kMillisecond);

void BM_Comprobar(benchmark::State& st)
{
    TEstudioCompleto g;
    g.Carga();
    for (auto _ : st) benchmark::DoNotOptimize(ComprobarTodo(true, true));
    Contadores(st);
}
BENCHMARK(BM_Comprobar)->Unit(benchmark::kMillisecond);

void BM_CrearFlujoGuardando(benchmark::State& st)
{
    TEstudioCompleto g;
    g.Carga();
    // Done once outside the loop, so that the time covers Flujo alone.
    ComprobarTodo(true, true);
    for (auto _ : st) Flujo();
    Contadores(st);
}
BENCHMARK(BM_CrearFlujoGuardando)->Unit(benchmark::kMillisecond);

void BM_CargarComprobarFlujo(benchmark::State& st)
{
    TEstudioCompleto g;
    for (auto _ : st) {
        g.Carga();
        ComprobarTodo(true, true);
        Flujo();
    }
    Contadores(st);
}
BENCHMARK(BM_CargarComprobarFlujo)->Unit(benchmark::kMillisecond);

}   // namespace
