// Load of a degenerate study file: one page holding a great many empty
// questions ("{}"). Reports the file's size, whether it loaded (a page with
// more questions than cuestionario.maxpreguntaspagina, 10,000 by default, is
// refused) and the memory the loaded study keeps, per byte of the file and
// per question, and the process's peak per byte. VORLITH_PREGUNTAS_VACIAS sets
// the number of questions (default 1,000,000). Run it alone so that the peak
// it reports is its own.
#include "EstudioGenerado.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <stdexcept>

namespace {

// A saved one-page study whose page gets nPreguntas empty questions.
QString EscribirEstudioDegenerado(const QTemporaryDir& dir, int nPreguntas)
{
    const QString sFich = dir.path() + QStringLiteral("/estudios/DEG/DEG.krm");
    QDir().mkpath(QFileInfo(sFich).path());
    NuevoEstudio(QStringLiteral("Degenerado"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
    NuevaPregunta(NumPaginas(), QStringLiteral("P1"));
    if (!DameEstudio()->Guardar(sFich)) throw std::runtime_error("the study was not written");
    QFile f(sFich);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the study cannot be read");
    QByteArray texto = f.readAll();
    f.close();
    const qsizetype i = texto.lastIndexOf("\"pregs\"");   // the last page's
    const qsizetype j = i < 0 ? -1 : texto.indexOf('[', i);
    if (j < 0) throw std::runtime_error("the page has no question list");
    QByteArray vacias;
    vacias.reserve(qsizetype(nPreguntas) * 3);
    for (int n = 0; n < nPreguntas; ++n) vacias += n ? ",{}" : "{}";
    const bool fVacia = texto.mid(j + 1).trimmed().startsWith(']');
    texto.insert(j + 1, fVacia ? vacias : vacias + ',');
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size())
        throw std::runtime_error("the study was not rewritten");
    return sFich;
}

void BM_CargaPaginaDegenerada(benchmark::State& st)
{
    TCarpetaBench carpeta;
    const QTemporaryDir& dir = carpeta.dir;
    bool fOk = false;
    const int nPreguntas = qEnvironmentVariableIntValue("VORLITH_PREGUNTAS_VACIAS", &fOk);
    const int nVacias = fOk && nPreguntas > 0 ? nPreguntas : 1000000;
    const QString sFich = EscribirEstudioDegenerado(dir, nVacias);
    const double nBytes = double(QFile(sFich).size());
    double nRetenido = 0;
    bool fCargado = false;
    for (auto _ : st) {
        LiberaEstudio();
        malloc_trim(0);
        const double nAntes = double(mallinfo2().uordblks);
        NuevoEstudio(QStringLiteral("Nuevo"));
        fCargado = CargaEstudioKRM(sFich);
        nRetenido = double(mallinfo2().uordblks) - nAntes;
    }
    st.counters["MB_fichero"] = nBytes / (1024.0 * 1024.0);
    st.counters["cargado"] = fCargado ? 1 : 0;
    st.counters["retenido_por_byte"] = nRetenido / nBytes;
    st.counters["retenido_por_pregunta"] = nRetenido / nVacias;
    st.counters["pico_por_byte"] = PicoMemoriaBytes() / nBytes;
    LiberaEstudio();
}
BENCHMARK(BM_CargaPaginaDegenerada)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace
