// The generated 15,000-field study written to a Word document with every
// optional part, and the document read back.
#include "EstudioGenerado.h"
#include "io/ExportarCuestionarioWord.h"
#include "platform/TMsWord.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

static void BM_ExportarWord15000Campos(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    TPartesWord todas;
    todas.fill(true);
    const QString sRuta = dir.filePath(QStringLiteral("cuestionario.docx"));
    for (auto _ : state)
        if (!ExportarCuestionarioWord(sRuta, todas)) state.SkipWithError("the document was not written");
    TDocumentoLeido doc;
    QString e;
    if (!LeerDocumentoWord(sRuta, doc, e)) state.SkipWithError("the document does not read");
    state.counters["parrafos"] = double(doc.parrafos.size());
    state.counters["tablas"] = double(doc.tablas.size());
    state.counters["MB"] = double(QFileInfo(sRuta).size()) / 1e6;
    state.counters["pico_MB"] = PicoMemoriaBytes() / 1e6;
}
BENCHMARK(BM_ExportarWord15000Campos)->Unit(benchmark::kMillisecond)->Iterations(1);
