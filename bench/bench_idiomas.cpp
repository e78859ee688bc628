// A language added to a 15,000-field study through its dialog (codes, default
// values, references and self-administered texts seeded), and the check that a
// language holds every text, walking the whole study.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "languages/FRIdioma.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <benchmark/benchmark.h>

namespace {
constexpr int nCampos = 15000;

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
    if (d.Textosidiomadef(1) != -3) state.SkipWithError("language 1 should hold every text");
}
BENCHMARK(BM_Textosidiomadef15000Campos)->Unit(benchmark::kMillisecond);
