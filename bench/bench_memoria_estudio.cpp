// Memory of a load and of a save against the file's size: a study of 10^6
// empty questions over 100 pages of 10,000, one of 10^6 empty pages, and the
// generated study of 15,000 fields. Reports the file's size, the peak
// resident memory of the load and of the save above what the process held
// before each (per byte of the file, and the save's over the load's), their
// times, and the size of a question and of a page object. Run it alone so
// that the peaks it reports are its own.
#include "EstudioGenerado.h"
#include "GeneraEstudioArchivo.h"
#include "common/JsonUtil.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstring>
#include <stdexcept>

namespace {

// Resident memory in bytes: the current size or its peak ("VmRSS:", "VmHWM:").
double MemoriaResidente(const char* sClave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(sClave)) return double(l.mid(int(std::strlen(sClave))).trimmed().split(' ').value(0).toLongLong()) * 1024;
    return -1;
}

// The current size after giving freed memory back; the peak starts again from it.
double EmpiezaPico()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
    return MemoriaResidente("VmRSS:");
}

QByteArray Leer(const QString& sFich)
{
    QFile f(sFich);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("the study cannot be read");
    return f.readAll();
}

void Escribir(const QString& sFich, const QByteArray& texto)
{
    QFile f(sFich);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(texto) != texto.size())
        throw std::runtime_error("the study was not rewritten");
}

// A saved study of one empty page whose pages are then replaced by nPaginas
// pages, each of nPreguntas empty questions ("{}"), or empty ("{}") when 0.
QString EscribirDegenerado(const QString& sCarpeta, int nPaginas, int nPreguntas)
{
    const QString sFich = sCarpeta + QStringLiteral("/estudios/DEG/DEG.krm");
    QDir().mkpath(QFileInfo(sFich).path());
    NuevoEstudio(QStringLiteral("Degenerado"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
    if (!DameEstudio()->Guardar(sFich)) throw std::runtime_error("the study was not written");
    json::value doc;
    if (!JsonDeBytes(Leer(sFich), doc) || !doc.is_object()) throw std::runtime_error("the study does not parse");
    json::array& paginas = doc.get_object()["paginas"].as_array();
    paginas.resize(1);   // the fixed page
    json::object pagina;
    if (nPreguntas > 0) pagina["pregs"] = json::array(size_t(nPreguntas), json::object());
    for (int p = 0; p < nPaginas; ++p) paginas.push_back(pagina);
    Escribir(sFich, JsonATextoAscii(doc));
    return sFich;
}

QString EscribirGenerado(const QString& sCarpeta, int nCampos)
{
    const QString sFich = sCarpeta + QStringLiteral("/estudios/GEN/GEN.krm");
    QDir().mkpath(QFileInfo(sFich).path());
    NuevoEstudio(QStringLiteral("Estudio de tamaño grande / pruebas"));
    generado::GeneraEstudio(*DameEstudio(), nCampos);
    if (!DameEstudio()->Guardar(sFich)) throw std::runtime_error("the study was not written");
    return sFich;
}

// Arg 0: 10^6 empty questions over 100 pages; 1: 10^6 empty pages; 2: the
// generated study of 15,000 fields.
void BM_MemoriaCargaGuardado(benchmark::State& st)
{
    TCarpetaBench carpeta;
    const QString sCarpeta = carpeta.dir.path();
    const QString sFich = st.range(0) == 0   ? EscribirDegenerado(sCarpeta, 100, 10000)
                          : st.range(0) == 1 ? EscribirDegenerado(sCarpeta, 1000000, 0)
                                             : EscribirGenerado(sCarpeta, 15000);
    const QByteArray original = Leer(sFich);
    const double nBytes = double(original.size());
    double nCarga = 0, nGuardado = 0, nMsCarga = 0, nMsGuardado = 0;
    for (auto _ : st) {
        LiberaEstudio();
        LiberaRegistros();
        Escribir(sFich, original);
        double nAntes = EmpiezaPico();
        QElapsedTimer t;
        t.start();
        TCarpetaBench::Cargar(sFich);
        nMsCarga = double(t.elapsed());
        nCarga = MemoriaResidente("VmHWM:") - nAntes;
        nAntes = EmpiezaPico();
        t.restart();
        if (!DameEstudio()->Guardar(sFich)) st.SkipWithError("no se ha guardado");
        nMsGuardado = double(t.elapsed());
        nGuardado = MemoriaResidente("VmHWM:") - nAntes;
    }
    st.counters["MB_fichero"] = nBytes / 1e6;
    st.counters["carga/fichero"] = nCarga / nBytes;
    st.counters["guardado/fichero"] = nGuardado / nBytes;
    st.counters["guardado/carga"] = nGuardado / nCarga;
    st.counters["ms_carga"] = nMsCarga;
    st.counters["ms_guardado"] = nMsGuardado;
    st.counters["bytes_TPregunta"] = double(sizeof(TPregunta));
    st.counters["bytes_TPagina"] = double(sizeof(TPagina));
    LiberaEstudio();
    LiberaRegistros();
}
BENCHMARK(BM_MemoriaCargaGuardado)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}   // namespace
