// One answer field read from its node, On-Demand and from a parsed document,
// over every field of a generated study; the time per field.
#include "common/Globales.h"
#include "editing/Paginas.h"
#include "editing/VariablesSistema.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "persistence/AperturaEstudio.h"
#include "persistence/NodosPagina.h"
#include "persistence/VariableDemanda.h"

#include "GeneraEstudioArchivo.h"
#include "../tests/model/CamposAmbosCaminos.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

void EstudioVacio()
{
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio(QStringLiteral("bench"));
    AnyadePagina(QStringLiteral("Pantalla 1"));
    CreaRegistros();
    CreaVariablesSistema();
}

// The field nodes of a generated study of nCampos fields, made once per size.
const std::vector<std::string>& Nodos(int nCampos)
{
    static std::map<int, std::vector<std::string>> nodos;
    std::vector<std::string>& r = nodos[nCampos];
    if (!r.empty()) return r;
    QTemporaryDir dir;
    ReiniciarEstadoComun();
    gComun.sCarpetaPrograma = dir.path() + u'/';
    QDir().mkpath(dir.path() + QStringLiteral("/estudios/GEN"));
    const QString sFich = dir.path() + QStringLiteral("/estudios/GEN/GEN.krm");
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    ReiniciarEstadoArchivo();
    NuevoEstudio(QStringLiteral("Estudio generado"));
    generado::GeneraEstudio(*DameEstudio(), nCampos);
    DameEstudio()->Guardar(sFich);
    QFile f(sFich);
    if (f.open(QIODevice::ReadOnly)) r = NodosCamposEstudio(f.readAll());
    return r;
}

void Resultado(benchmark::State& st, const std::vector<std::string>& nodos)
{
    size_t nBytes = 0;
    for (const std::string& s : nodos) nBytes += s.size();
    st.SetBytesProcessed(qint64(st.iterations() * nBytes));
    st.counters["campos"] = double(nodos.size());
    // Seconds per field.
    st.counters["s/campo"] = benchmark::Counter(double(nodos.size()), benchmark::Counter::kIsIterationInvariantRate |
                                                                          benchmark::Counter::kInvert);
}

// Arg 1: the field's conditions and expressions checked, as for a question's
// fields; 0 as for the fixed fields of page 0.

// Each node's bytes parsed into a document and read from it.
void BM_CampoDocumento(benchmark::State& st)
{
    const std::vector<std::string>& nodos = Nodos(int(st.range(0)));
    for (auto _ : st) {
        st.PauseTiming();
        EstudioVacio();
        st.ResumeTiming();
        for (const std::string& s : nodos) {
            json::error_code ec;
            const json::value doc = json::parse(s, ec, json::storage_ptr(), OpcionesLecturaEstudio());
            if (!ec && doc.is_object()) benchmark::DoNotOptimize(CargaVariableRegistrada(doc.get_object(), st.range(1) != 0));
        }
    }
    Resultado(st, nodos);
}
BENCHMARK(BM_CampoDocumento)->ArgsProduct({{1000, 15000}, {0, 1}})->Unit(benchmark::kMillisecond);

// Each node's bytes read On-Demand, the parser and padded storage reused.
void BM_CampoDemanda(benchmark::State& st)
{
    const std::vector<std::string>& nodos = Nodos(int(st.range(0)));
    TTextoRelleno texto;
    demanda::parser parser;
    for (auto _ : st) {
        st.PauseTiming();
        EstudioVacio();
        st.ResumeTiming();
        for (const std::string& s : nodos) {
            texto.Pon(s);
            demanda::document doc;
            demanda::value v;
            if (parser.iterate(texto.Datos(), texto.Tam(), texto.Capacidad()).get(doc) || doc.get_value().get(v)) continue;
            benchmark::DoNotOptimize(CargaVariableDemanda(v, st.range(1) != 0));
        }
    }
    Resultado(st, nodos);
}
BENCHMARK(BM_CampoDemanda)->ArgsProduct({{1000, 15000}, {0, 1}})->Unit(benchmark::kMillisecond);

}   // namespace
