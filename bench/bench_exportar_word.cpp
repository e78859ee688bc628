// The generated 15,000-field study written to a Word document with every
// optional part, and the document read back.
#include "EstudioGenerado.h"
#include "io/ExportarCuestionarioWord.h"
#include "platform/PaqueteZip.h"
#include "platform/TMsWord.h"

#include <QFile>

#include <QFileInfo>
#include <benchmark/benchmark.h>

// Times a single export, then reads the file back outside the timed loop to confirm that it opens
// and to report its contents and size. Peak memory is sampled after the study is built, after the
// export and after the reading. A peak cannot fall, so each figure includes the stages before it
// and only the increases belong to the later ones.
static void BM_ExportarWord15000Campos(benchmark::State& state)
{
    QTemporaryDir dir;
    PreparaEstudio(15000, dir);
    const double fPicoEstudio = PicoMemoriaBytes();
    TPartesWord todas;
    todas.fill(true);
    const QString sRuta = dir.filePath(QStringLiteral("cuestionario.docx"));
    for (auto _ : state)
        if (!ExportarCuestionarioWord(sRuta, todas)) state.SkipWithError("the document was not written");
    const double fPicoExportacion = PicoMemoriaBytes();
    TDocumentoLeido doc;
    QString e;
    if (!LeerDocumentoWord(sRuta, doc, e)) state.SkipWithError("the document does not read");
    state.counters["parrafos"] = double(doc.parrafos.size());
    state.counters["tablas"] = double(doc.tablas.size());
    state.counters["MB"] = double(QFileInfo(sRuta).size()) / 1e6;
    QFile f(sRuta);
    TPaqueteZipLectura z;
    QByteArray xml;
    // The steps run left to right and stop at the first failure; if the file or the package does
    // not open, xml stays empty and xml_MB is 0.
    if (f.open(QIODevice::ReadOnly) && z.Abrir(f.readAll(), e)) z.Leer("word/document.xml", xml, e);
    state.counters["xml_MB"] = double(xml.size()) / 1e6;
    state.counters["pico_estudio_MB"] = fPicoEstudio / 1e6;
    state.counters["pico_MB"] = fPicoExportacion / 1e6;
    state.counters["pico_lectura_MB"] = PicoMemoriaBytes() / 1e6;
}
BENCHMARK(BM_ExportarWord15000Campos)->Unit(benchmark::kMillisecond)->Iterations(1);
