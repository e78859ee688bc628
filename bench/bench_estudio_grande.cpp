// Load and save of a study of about 200 MB. VORLITH_ESTUDIO_GRANDE names the
// study file (default estudio_grande/GEN.krm under the working folder);
// BM_GenerarEstudioGrande writes it when it is missing (VORLITH_CAMPOS_GRANDE
// fields, default 130,000). Run each benchmark alone
// (--benchmark_filter=...) so that the peak memory it reports is its own.
#include "EstudioGenerado.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "model/GlobalesArchivo.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <stdexcept>
#include <sys/resource.h>
#include <benchmark/benchmark.h>

namespace {

QString FicheroGrande()
{
    const QString s = qEnvironmentVariable("VORLITH_ESTUDIO_GRANDE");
    return s.isEmpty() ? QDir::currentPath() + QStringLiteral("/estudio_grande/GEN.krm") : s;
}

void Contadores(benchmark::State& st, const QString& sFich)
{
    st.counters["MB_fichero"] = double(QFileInfo(sFich).size()) / (1024.0 * 1024.0);
    st.counters["MB_pico"] = PicoMemoriaBytes() / (1024.0 * 1024.0);
    st.counters["campos"] = double(NumVariables());
}

void BM_GenerarEstudioGrande(benchmark::State& st)
{
    const QString sFich = FicheroGrande();
    for (auto _ : st) {
        if (QFileInfo::exists(sFich)) continue;
        TCarpetaBench c;
        bool fOk = false;
        const int nCampos = qEnvironmentVariableIntValue("VORLITH_CAMPOS_GRANDE", &fOk);
        PreparaEstudio(fOk && nCampos > 0 ? nCampos : 130000, c.dir);
        QDir().mkpath(QFileInfo(sFich).path());
        if (!DameEstudio()->Guardar(sFich)) throw std::runtime_error("the large study was not written");
    }
    Contadores(st, sFich);
}
BENCHMARK(BM_GenerarEstudioGrande)->Iterations(1)->Unit(benchmark::kSecond);

void BM_CargarEstudioGrande(benchmark::State& st)
{
    const QString sFich = FicheroGrande();
    TCarpetaBench c;
    for (auto _ : st) TCarpetaBench::Cargar(sFich);
    Contadores(st, sFich);
}
BENCHMARK(BM_CargarEstudioGrande)->Iterations(1)->Unit(benchmark::kMillisecond);

// Load, then save into a copy of the study's folder (the original stays).
void BM_CargarGuardarEstudioGrande(benchmark::State& st)
{
    const QString sFich = FicheroGrande();
    TCarpetaBench c;
    const QString sCopia = c.dir.path() + QStringLiteral("/estudios/GEN/GEN.krm");
    QDir().mkpath(QFileInfo(sCopia).path());
    double fCarga = 0, fGuardado = 0;
    for (auto _ : st) {
        QElapsedTimer t;
        t.start();
        TCarpetaBench::Cargar(sFich);
        fCarga = double(t.restart()) / 1000.0;
        if (!DameEstudio()->Guardar(sCopia)) throw std::runtime_error("the large study was not saved");
        fGuardado = double(t.elapsed()) / 1000.0;
    }
    Contadores(st, sCopia);
    st.counters["s_carga"] = fCarga;
    st.counters["s_guardado"] = fGuardado;
}
BENCHMARK(BM_CargarGuardarEstudioGrande)->Iterations(1)->Unit(benchmark::kMillisecond);

}   // namespace
