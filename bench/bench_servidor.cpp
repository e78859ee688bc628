#include "browser/ServidorWeb.h"
#include "browser/THiloWebServer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// A page-like JSON of about 1 MB holding 5,000 media references of every
// kind the rewrite looks for.
static QString TextoConMedios()
{
    QString t = QStringLiteral("{\"pags\":[");
    for (int i = 0; i < 5000; ++i) {
        switch (i % 5) {
        case 0: t += QStringLiteral("{\"fic\":\"img%1.png\",").arg(i); break;
        case 1: t += QStringLiteral("{\"t\":\"<img src=\\\"f%1.jpg\\\"> <img src=\\\"http://h/x.png\\\">\",").arg(i); break;
        case 2: t += QStringLiteral("{\"exp\":\"IMAGEN(\\\"m%1.png\\\")\",").arg(i); break;
        case 3: t += QStringLiteral("{\"t\":\"<a href=\\\"d%1.pdf\\\">\",").arg(i); break;
        case 4: t += QStringLiteral("{\"img\":\"estudios\\/ABC\\/e%1.png\",").arg(i); break;
        }
        t += QStringLiteral("\"txt\":\"") + QString(170, QLatin1Char('x')) + QStringLiteral("\",\"cnd\":\"A=1\"},");
    }
    t += QStringLiteral("{}]}");
    return t;
}

static void BM_AjustarRutasJSON_1MB(benchmark::State& st)
{
    const QString original = TextoConMedios();
    for (auto _ : st) {
        QString t = original;
        AjustarRutasJSON(t, 7051, QStringLiteral("ABC"));
        benchmark::DoNotOptimize(t);
    }
    st.SetBytesProcessed(int64_t(st.iterations()) * original.size() * 2);
    st.counters["chars"] = double(original.size());
}
BENCHMARK(BM_AjustarRutasJSON_1MB)->Unit(benchmark::kMillisecond);

static void BM_DesactivarCondicionesJSON_1MB(benchmark::State& st)
{
    const QString original = TextoConMedios();
    for (auto _ : st) {
        QString t = original;
        DesactivarCondicionesJSON(t);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_DesactivarCondicionesJSON_1MB)->Unit(benchmark::kMillisecond);

// One request path answered from the folders (file system look-ups included).
static void BM_AtenderPeticion(benchmark::State& st)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    QDir(r).mkpath(QStringLiteral("html/entrevistas/scripts"));
    QDir(r).mkpath(QStringLiteral("estudio/img"));
    for (const char* s : {"html/entrevistas/scripts/app.js", "estudio/img/a.png"}) {
        QFile f(r + QString::fromLatin1(s));
        if (f.open(QIODevice::WriteOnly)) f.write("x");
    }
    const TCarpetasServidor c{r + "html/", r + "estudio/", r, false};
    const QByteArray rutas[] = {"/entrevistas/scripts/app-min.js", "/img/a.png", "/IMG/A.PNG", "/falta.png"};
    size_t i = 0;
    for (auto _ : st) {
        benchmark::DoNotOptimize(AtenderPeticion(rutas[i % 4], c));
        ++i;
    }
}
BENCHMARK(BM_AtenderPeticion);
