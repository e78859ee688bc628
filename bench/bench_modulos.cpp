// An entity of 20 modules over a study of 15,000 fields: its check and its
// store (hub page rebuilt, registry reordered); and the incidence grid of
// that study filled from its jumps and filters.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/modules/AsignacionIncidencias.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "dialogs/modules/FRTxtAutoadministradas.h"
#include "model/TEstudioQue.h"
#include "model/RegistrosMenores.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Builds the study shared by the three benchmarks of 15,000 fields: one incidence, numbered 1, and
// 1,500 jumps that refer to it or to none.
void Estudio(TCarpetaBench& c)
{
    PreparaEstudio(15000, c.dir);
    auto i = std::make_unique<TIncidencia>();
    i->nInci = 1;
    i->GuardaTexto(1, QStringLiteral("Rechazo"));
    DameEstudio()->ListInci.Add(std::move(i));
    // Every tenth field rejects, half of those with the incidence assigned.
    for (int n = 0; n < 15000; n += 10) {
        // The result is used without a null test, so the generated study must name its fields P0,
        // P1 and so on up to at least P14990.
        TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("P%1").arg(n)));
        auto s = std::make_unique<TSaltoQue>();
        s->sNomVar = QStringLiteral("@RECHAZAR@");
        // Each condition tests the field that owns the jump: P20 gets "P20=5".
        s->sCondicion = v->sNomVar + QStringLiteral("=5");
        // Fields P0, P20, P40 get incidence 1, the nInci set above; P10, P30, P50 get -1. That
        // makes 750 jumps of each kind.
        s->nIncidencia = n % 20 == 0 ? 1 : -1;
        v->Saltos.Add(std::move(s));
    }
}

void Entidad(TEntidadEditada& ed)
{
    ed.sNombre = QStringLiteral("HOGAR");
    for (int m = 0; m < 20; ++m) {
        auto w = std::make_unique<TModulos>();
        w->nombre = QStringLiteral("M%1").arg(m);
        w->sVari = QStringLiteral("BM%1").arg(m);
        // Modules take consecutive blocks of five fields that do not overlap: module 0 has P100 to
        // P104, module 19 has P195 to P199.
        w->VarIni = QStringLiteral("P%1").arg(100 + 5 * m);
        w->VarFin = QStringLiteral("P%1").arg(104 + 5 * m);
        w->sClaseTexto = w->sClaseVar = QStringLiteral("c");
        w->sCod->GuardaCodigo(1, QStringLiteral("Ir"));
        // The expression object has to be created here before its condition can be set.
        w->CondOcultar = std::make_unique<TExpComp>();
        w->CondOcultar->sCondicion = QStringLiteral("P1=1 Y P2=2");
        ed.ListaMod.Add(std::move(w));
    }
    // Only the button at nBotFin is filled in; the others keep what TEntidadEditada gives them.
    ed.botones[nBotFin] = {QStringLiteral("Fin"), QStringLiteral("c"), QStringLiteral("P3=1"), QString()};
}

}   // namespace

static void BM_ComprobarEntidad20Modulos15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    Estudio(c);
    TEntidadEditada ed;
    Entidad(ed);
    for (auto _ : state) benchmark::DoNotOptimize(ComprobarEntidad(ed, 1));
}
BENCHMARK(BM_ComprobarEntidad20Modulos15000Campos)->Unit(benchmark::kMillisecond);

static void BM_GuardarEntidad20Modulos15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    Estudio(c);
    TEntidadEditada ed;
    Entidad(ed);
    // Nothing undoes the store between passes, so from the second one on the same entity is stored
    // into a study that has already taken it.
    for (auto _ : state) benchmark::DoNotOptimize(GuardarEntidad(ed, 1, 1));
}
BENCHMARK(BM_GuardarEntidad20Modulos15000Campos)->Unit(benchmark::kMillisecond);

static void BM_LlenarIncidencias15000Campos(benchmark::State& state)
{
    TCarpetaBench c;
    Estudio(c);
    // The whole result is built and destroyed in each pass, though only its row count is kept.
    for (auto _ : state) benchmark::DoNotOptimize(LlenarIncidencias(1).filas.size());
}
BENCHMARK(BM_LlenarIncidencias15000Campos)->Unit(benchmark::kMillisecond);

// The application texts dialog over 2,000 texts in four languages: a change
// of the target language stores the column and fills it again.
static void BM_CambioIdiomaDestino2000Textos(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(1, dir);
    TEstudioQue* e = DameEstudio();
    // The study's own languages are dropped so that the list holds just 1 to 4, the same numbers
    // under which each text is stored below.
    e->ListIdiomas.Clear();
    for (int n = 1; n <= 4; ++n) {
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = n;
        i->sDescripcion = QStringLiteral("Idioma %1").arg(n);
        e->ListIdiomas.Add(std::move(i));
    }
    for (int t = 0; t < 2000; ++t) {
        auto a = std::make_unique<TTXTAuto>();
        a->id = t + 1;
        for (int n = 1; n <= 4; ++n) a->GuardaTxtAuto(n, QStringLiteral("Texto %1 del idioma %2<br>segunda línea").arg(t).arg(n));
        e->ilTextosAuto.Add(std::move(a));
    }
    TFormTxtAutoadministradas f;
    // The dialog is not put on screen, so its show handler is called directly, outside the timed
    // loop.
    f.FormShow();
    int n = 0;
    for (auto _ : state) {
        // The index runs 0, 1, 2, 3, 0 and so on. A combo box signals a change only when the index
        // differs from the current one, so a constant index would soon measure nothing.
        f.CmbIdioma2->setCurrentIndex(n++ % 4);
        benchmark::DoNotOptimize(f.nIdioma2);
    }
}
BENCHMARK(BM_CambioIdiomaDestino2000Textos)->Unit(benchmark::kMillisecond);
