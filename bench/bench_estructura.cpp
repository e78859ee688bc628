// The structure import and the JSON survey export at size: a document of
// 2,000 questions (20,000 codes, 200 item tables) read into the grids and
// built into the initial study, and the export of a 15,000-field study.
#include "EstudioGenerado.h"
#include "common/Progreso.h"
#include "io/EncuestaJSON.h"
#include "io/EstructuraCSV.h"
#include "io/ExportaEncuesta.h"
#include "editing/FlujosModulos.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Times three steps apart: loadJson from a JSON document into grids, ConstruyeEstructura from the
// grids into the global study, and GuardarJSon from a study to a file. Documento makes the input
// for the first two, and each pass works on a fresh copy of it. Preparar puts the global state
// back to a one-page study before each build, so no pass builds on top of the last one.
json::array Textos(const QString& s)
{
    // One entry per language, in the order of the languages array written by Documento: es, then
    // en.
    return json::array{json::object{{"text", AJson(s)}}, json::object{{"text", AJson(s + QStringLiteral(" en"))}}};
}

// 1,800 single-choice questions of 10 codes, 200 matrices of 10 rows and 10 codes.
json::value Documento()
{
    json::array q;
    for (int i = 0; i < 2000; ++i) {
        // Picks questions 9, 19, ... 1999, which makes 200 matrices.
        const bool fMatriz = i % 10 == 9;
        json::object p{{"id", AJson(QStringLiteral("P%1").arg(i))}, {"type", fMatriz ? "matrix" : "single"},
                       {"text", Textos(QStringLiteral("Pregunta %1").arg(i))}};
        json::array op, filas;
        for (int k = 1; k <= 10; ++k) {
            op.push_back(json::object{{"value", k}, {"text", Textos(QStringLiteral("Código %1").arg(k))}});
            if (fMatriz) filas.push_back(json::object{{"text", Textos(QStringLiteral("Fila %1").arg(k))}});
        }
        p["options"] = std::move(op);
        if (fMatriz) p["rows"] = std::move(filas);
        // Multiples of 7 from P7 to P1995 jump to the next question (P7 to P8), so the target
        // exists even for the last of them, P1996.
        if (i > 0 && i % 7 == 0)
            p["flow"] = json::array{json::object{{"goto", AJson(QStringLiteral("P%1").arg(i + 1))}, {"condition", "X=1"}}};
        q.push_back(std::move(p));
    }
    return json::object{{"survey", json::object{{"languages", json::array{"es", "en"}}}}, {"questions", std::move(q)}};
}

void Preparar(QTemporaryDir& dir)
{
    gComun.sCarpetaPrograma = dir.path() + u'/';
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResAceptar; });
    EstablecerMostrarAvisosCarga([](const QStringList&) {});
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    EstudioUnaPagina();
}

}   // namespace

static void BM_LeerEncuesta2000(benchmark::State& state)
{
    const json::value original = Documento();
    for (auto _ : state) {
        state.PauseTiming();
        json::value doc = original;
        TRejillasEstructura r;
        // Copying the document is left out of the time, but doc and r are destroyed at the end of
        // the pass with the clock running, so freeing them is counted.
        state.ResumeTiming();
        benchmark::DoNotOptimize(loadJson(r, doc));
    }
}
BENCHMARK(BM_LeerEncuesta2000)->Unit(benchmark::kMillisecond);

static void BM_ConstruirEncuesta2000(benchmark::State& state)
{
    QTemporaryDir dir;
    const json::value original = Documento();
    for (auto _ : state) {
        state.PauseTiming();
        Preparar(dir);
        json::value doc = original;
        TRejillasEstructura r;
        // Filling the grids is only preparation here; BM_LeerEncuesta2000 measures it.
        loadJson(r, doc);
        QStringList errores;
        state.ResumeTiming();
        benchmark::DoNotOptimize(ConstruyeEstructura(r, {}, errores));
    }
    // Preparar resets the study on each pass, so these counts describe the last build and not a
    // sum of both.
    state.counters["campos"] = NumVariables();
    state.counters["tablas"] = NumTablasItems();
}
// A fixed count avoids calibration runs, which would repeat the costly untimed preparation.
BENCHMARK(BM_ConstruirEncuesta2000)->Unit(benchmark::kMillisecond)->Iterations(2);

static void BM_ExportarEstudio15000(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    for (auto& l : DameEstudio()->ListIdiomas) l->sISO = QStringLiteral("es");
    for (auto _ : state) benchmark::DoNotOptimize(GuardarJSon(dir.filePath(QStringLiteral("e.json")), {}));
}
BENCHMARK(BM_ExportarEstudio15000)->Unit(benchmark::kMillisecond)->Iterations(3);
