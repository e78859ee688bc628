// A language added to a 15,000-field study through its dialog (codes, default
// values, references and self-administered texts seeded), and the check that a
// language holds every text, walking the whole study; and the options dialog
// opened and accepted over 2,000 application texts in 8 languages and 27 pages.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "languages/FRIdioma.h"
#include "languages/FRValPref.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {
// Drives the language and options dialogs from code: fields are set and handlers called directly,
// with no user input. The two language benchmarks share one large study that is built on first
// use, while the options benchmark writes its own small one with large text files. Dialog
// construction is timed in the runs that open a dialog per iteration.
constexpr int nCampos = 15000;

// The directory is static, so it stays on disk until the program ends and later calls return at
// once with the study already built. Languages added by one benchmark are not removed here.
QTemporaryDir& EstudioIdiomas()
{
    static QTemporaryDir dir;
    static bool fHecho = false;
    if (!fHecho) {
        AplicacionBench();
        PreparaEstudio(nCampos, dir);
        QFile f(dir.path() + QStringLiteral("/textos.json"));
        if (f.open(QIODevice::WriteOnly))
            f.write(R"({"idiomas":[{"id":1,"des":"Espa\u00f1ol"},{"id":2,"des":"English"}],
              "textos":[{"id":7,"txt":[{"id":1,"trad":"Siguiente"},{"id":2,"trad":"Next"}]}]})");
        fHecho = true;
    }
    return dir;
}
}   // namespace

static void BM_AnyadirIdioma15000Campos(benchmark::State& state)
{
    EstudioIdiomas();
    int k = 0;
    for (auto _ : state) {
        TFormIdioma d;
        d.FormShow();
        // k gives each added language its own name, Idioma 1 to Idioma 5 in a run of five. The
        // study grows with each pass, which the fixed iteration count keeps bounded.
        d.Edtdescripcion->setText(QStringLiteral("Idioma %1").arg(++k));
        d.Cmbactivo->setCurrentIndex(1);
        d.CmbIdiomas->setCurrentIndex(d.CmbIdiomas->findText(QStringLiteral("English")));
        d.botoAccClick();
        benchmark::DoNotOptimize(DameEstudio()->ListIdiomas.Count());
    }
}
BENCHMARK(BM_AnyadirIdioma15000Campos)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_Textosidiomadef15000Campos(benchmark::State& state)
{
    EstudioIdiomas();
    TFormIdioma d;
    for (auto _ : state) benchmark::DoNotOptimize(d.Textosidiomadef(1));
    // Here -3 is the result expected when no text is missing; it is checked once, outside the
    // timed loop.
    if (d.Textosidiomadef(1) != -3) state.SkipWithError("language 1 should hold every text");
}
BENCHMARK(BM_Textosidiomadef15000Campos)->Unit(benchmark::kMillisecond);

static void BM_OpcionesTextos2000En8Idiomas(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    PreparaEstudio(1, dir);
    json::array idiomas, textos, paginas;
    for (int i = 1; i <= 8; ++i) idiomas.push_back(json::object{{"id", i}, {"des", AJson(QStringLiteral("Idioma %1").arg(i))}});
    // Builds n entries with ids from 1, each with 8 translations. Entry 3 in language 2 of the
    // first list reads "Texto 3 en 2<br>segunda"; 2,000 entries make 16,000 translations.
    auto lista = [](int n, const char* sQue) {
        json::array a;
        for (int t = 1; t <= n; ++t) {
            json::array txt;
            for (int i = 1; i <= 8; ++i)
                txt.push_back(json::object{{"id", i}, {"trad", AJson(QStringLiteral("%1 %2 en %3<br>segunda").arg(QLatin1String(sQue)).arg(t).arg(i))}});
            a.push_back(json::object{{"id", t}, {"txt", std::move(txt)}});
        }
        return a;
    };
    const json::object doc{{"idiomas", idiomas}, {"textos", lista(2000, "Texto")}, {"pagaa", lista(27, "Página")}};
    QFile cfg(dir.filePath(QStringLiteral("vorlith.json")));
    if (cfg.open(QIODevice::WriteOnly))
        cfg.write(R"J({"pregunta": {"clasetexto": "Normal", "clasecampo": "Normal"}, "tablasitems": {"clasepregunta": "A",
          "clasepie": "A", "clasecol": "A", "clasefil": "A", "clasevar": "A", "clasesubcol": "A"},
          "estilos": [{"id": 1, "nombre": "Normal"}]})J");
    // Closed explicitly because cfg stays in scope during the loop, and buffered bytes must be in
    // the file before a dialog opens.
    cfg.close();
    for (const char* s : {"textos.json", "textosuser.json"}) {
        QFile f(dir.filePath(QLatin1String(s)));
        if (f.open(QIODevice::WriteOnly)) f.write(JsonATextoAscii(doc, true));
    }
    for (auto _ : state) {
        TFormValPref d;
        d.FormShow();
        // Set by hand because no text is edited here.
        d.fModifTextos = true;
        d.btnAceptarClick();
        if (!d.fGuardado) state.SkipWithError("OK refused");
    }
}
BENCHMARK(BM_OpcionesTextos2000En8Idiomas)->Unit(benchmark::kMillisecond)->Iterations(3);
