// The whole-folder upload's media scan and file choice: a 20 MB study line
// with 10,000 media references over a folder of 5,000 files.
#include "remote/TransferenciaEstudio.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// ReferenciasMedios extracts media names from an upper-cased study line, and
// FicherosDirectorioCompleto then picks files of the folder by those names. The line repeats 2,100
// filler characters 10,000 times, which with the references stays within the 21 << 20 characters
// reserved. The four reference forms take turns by i % 4, so item 5 yields SONIDO(S5.MP3).
QString LineaEstudio()
{
    QString s;
    s.reserve(21 << 20);
    s += QStringLiteral("{\"PREGUNTAS\":[");
    const QString sRelleno(2100, u'a');
    for (int i = 0; i < 10000; ++i) {
        static const char* const formas[] = {"\"IMAGEN(FOTO%1.PNG)\"", "\"SONIDO(S%1.MP3)\"", "\"VIDEO(V%1.MP4)\"",
                                             "\"<IMG SRC='ESTUDIOS/E1/I%1.PNG'>\""};
        s += QStringLiteral("{\"TEXTO\":\"") + sRelleno + QStringLiteral("\",\"M\":") +
             QString::fromLatin1(formas[i % 4]).arg(i) + QStringLiteral("},");
    }
    return s + QStringLiteral("]}");
}

void BM_EscaneoYEleccion(benchmark::State& st)
{
    QTemporaryDir dir;
    for (int i = 0; i < 5000; ++i) {
        // FOTO references carry multiples of 4, so 1,250 of these files, 0 to 4996, have a
        // counterpart that differs only in case.
        QFile f(dir.path() + QStringLiteral("/foto%1.png").arg(i));
        f.open(QIODevice::WriteOnly);
    }
    const QByteArray sLinea = LineaEstudio().toLatin1();
    for (auto _ : st) {
        // Upper-casing is timed here but not in BM_SoloEscaneo, so the two results differ by more
        // than the file choice.
        QStringList nombres = ReferenciasMedios(sLinea.toUpper());
        nombres << QStringLiteral("E1.KRM");
        benchmark::DoNotOptimize(FicherosDirectorioCompleto(dir.path(), nombres));
    }
    st.counters["MB"] = double(sLinea.size()) / (1 << 20);
}
BENCHMARK(BM_EscaneoYEleccion)->Unit(benchmark::kMillisecond);

void BM_SoloEscaneo(benchmark::State& st)
{
    const QByteArray sLinea = LineaEstudio().toLatin1().toUpper();
    for (auto _ : st) benchmark::DoNotOptimize(ReferenciasMedios(sLinea));
}
BENCHMARK(BM_SoloEscaneo)->Unit(benchmark::kMillisecond);
}   // namespace
