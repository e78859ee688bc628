// Save and load of a generated study against a plain parse of the same file.
#include "model/EstudioActual.h"
#include "common/Globales.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "common/JsonUtil.h"
#include "persistence/LecturaEstudio.h"
#include "common/Log.h"
#include "common/Mensajes.h"
#include "persistence/CondicionSQL.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "persistence/VersionesArchivo.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "expr/MemoCompilacion.h"
#include "checking/Comprobar.h"
#include "checking/ListasColeccion.h"

#include "GeneraEstudioArchivo.h"
#include "persistence/AperturaEstudio.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <optional>
#ifdef VORLITH_CON_SIMDJSON
#include "persistence/LecturaDemanda.h"
#endif

namespace {

using namespace generado;

// A study with many languages, styles, incidences, observations and fields
// (the fields fill the version entries), saved a few times so that earlier
// version entries are carried over.
struct TEstudioGenerado {
    QTemporaryDir dir;
    QString sFich;

    explicit TEstudioGenerado(int nCampos)
    {
        ReiniciarEstadoComun();
        gComun.sCarpetaPrograma = dir.path() + u'/';
        QDir().mkpath(dir.path() + QStringLiteral("/estudios/GEN"));
        sFich = dir.path() + QStringLiteral("/estudios/GEN/GEN.krm");
        ReiniciarEstadoEdicion();
        ReiniciarEstadoModelo();
        ReiniciarEstadoArchivo();
        NuevoEstudio(QStringLiteral("Estudio de tamaño grande / pruebas"));
        // Generated once per size; later fixtures load the files it left.
        static std::map<int, std::map<QString, QByteArray>> copias;
        std::map<QString, QByteArray>& copia = copias[nCampos];
        const QString sCarpeta = QFileInfo(sFich).absolutePath() + u'/';
        if (copia.empty()) {
            Genera(*DameEstudio(), nCampos);
            for (const QString& sNombre : QDir(sCarpeta).entryList(QDir::Files))
                copia[sNombre] = LeerArchivoBytes(sCarpeta + sNombre);
        }
        // Every fixture holds the study as loaded from the files.
        for (const auto& [sNombre, bytes] : copia) EscribirArchivoBytes(bytes, sCarpeta + sNombre);
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        DameEstudio()->CargarKRM(sFich);
    }
    ~TEstudioGenerado()
    {
        CerrarLog();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoArchivo();
        ReiniciarEstadoComun();
    }

    void Genera(TEstudioQue& e, int nCampos)
    {
        GeneraEstudio(e, nCampos);
        for (int i = 0; i < 4; ++i) e.Guardar(sFich);
    }
};

// Fields of the generated studies.
void Tamanos(benchmark::internal::Benchmark* b)
{
    for (int n : {1000, 5000, 15000, 50000}) b->Arg(n);
}

// Resident memory in bytes: the current size or its peak ("VmRSS", "VmHWM").
qint64 MemoriaResidente(const char* sClave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith(sClave)) return l.mid(int(std::strlen(sClave)) + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    return -1;
}

// Starts a new peak of resident memory from the current size.
void ReiniciaPicoMemoria()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly)) f.write("5");
}

// Arg 1: a save after a load or a save of the same file (the earlier version
// entries are at hand); Arg 0: the earlier file is parsed again for them.
void BM_GuardarEstudio(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray anterior = LeerArchivoBytes(g.sFich);
    const int nVersiones = DameEstudio()->ListVersiones.Count();
    const TVersionesArchivo versiones = gArchivo.versionesArchivo;
    // The loaded item tables give flow warnings; the save goes on as a user would let it.
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    for (auto _ : st) {
        // Every save replaces the same earlier file.
        st.PauseTiming();
        EscribirArchivoBytes(anterior, g.sFich);
        gArchivo.versionesArchivo = st.range(1) ? versiones : TVersionesArchivo{};
        TEstudioQue& e = *DameEstudio();
        while (e.ListVersiones.Count() > nVersiones) e.ListVersiones.Delete(e.ListVersiones.Count() - 1);
        e.slWarnings.clear();
        st.ResumeTiming();
        if (!e.Guardar(g.sFich)) st.SkipWithError("no se ha guardado");
    }
    EstablecerRespondedorMensajes({});
    st.SetBytesProcessed(st.iterations() * QFileInfo(g.sFich).size());
}
BENCHMARK(BM_GuardarEstudio)->ArgsProduct({{1000, 5000, 15000, 50000}, {0, 1}})->Unit(benchmark::kMillisecond);

// fPorPartes false: the whole-document road, the reference of the reading
// by parts; fDemanda false: by parts, each page parsed into a document.
void CargaEstudio(benchmark::State& st, bool fPorPartes, bool fDemanda = true)
{
    TEstudioGenerado g(int(st.range(0)));
    PermiteLecturaPorPartes(fPorPartes);
    PermiteLecturaDemanda(fDemanda);
    const qint64 nBytes = QFileInfo(g.sFich).size();
    double dPico = 0, dEstudio = 0;
    for (auto _ : st) {
        st.PauseTiming();
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        malloc_trim(0);
        const qint64 nAntes = MemoriaResidente("VmRSS:");
        ReiniciaPicoMemoria();
        st.ResumeTiming();
        benchmark::DoNotOptimize(DameEstudio()->CargarKRM(g.sFich));
        st.PauseTiming();
        dPico = std::max(dPico, double(MemoriaResidente("VmHWM:") - nAntes));
        malloc_trim(0);
        dEstudio = double(MemoriaResidente("VmRSS:") - nAntes);
        st.ResumeTiming();
    }
    st.SetBytesProcessed(st.iterations() * nBytes);
    st.counters["MB"] = double(nBytes) / 1e6;
    // Peak resident memory of a load over the file size.
    st.counters["pico/fichero"] = dPico / double(nBytes);
    // What the loaded study keeps, over the file size.
    st.counters["estudio/fichero"] = dEstudio / double(nBytes);
    PermiteLecturaPorPartes(true);
    PermiteLecturaDemanda(true);
}
void BM_CargarEstudio(benchmark::State& st) { CargaEstudio(st, true); }
BENCHMARK(BM_CargarEstudio)->Apply(Tamanos)->Unit(benchmark::kMillisecond);
void BM_CargarEstudioDocumentoEntero(benchmark::State& st) { CargaEstudio(st, false); }
BENCHMARK(BM_CargarEstudioDocumentoEntero)->Apply(Tamanos)->Unit(benchmark::kMillisecond);
void BM_CargarEstudioDocumentoPorPagina(benchmark::State& st) { CargaEstudio(st, true, false); }
BENCHMARK(BM_CargarEstudioDocumentoPorPagina)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// Load, check before a save and the save's flow, as one road. Arg 1: each
// condition compiled once per operation; Arg 0: compiled at every use.
void BM_CargarComprobarFlujo(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    PermiteMemoCompilacion(st.range(1) != 0);
    for (auto _ : st) {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        if (!DameEstudio()->CargarKRM(g.sFich)) st.SkipWithError("no se ha cargado");
        ComprobarTodo(true, true);
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        benchmark::DoNotOptimize(flujo);
        LiberaListasDependencias();
    }
    PermiteMemoCompilacion(true);
    EstablecerRespondedorMensajes({});
}
BENCHMARK(BM_CargarComprobarFlujo)
    ->ArgsProduct({{1000, 15000}, {0}})
    ->ArgsProduct({{1000, 5000, 15000, 50000}, {1}})
    ->Unit(benchmark::kMillisecond);

// The check before a save alone, and the save's flow alone after it, of the
// loaded study: the growth of each with the study.
// Each check of a just-loaded study: nothing kept from the one before.
void BM_Comprobar(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    for (auto _ : st) {
        st.PauseTiming();
        OlvidaCompilaciones();
        st.ResumeTiming();
        ComprobarTodo(true, true);
    }
    EstablecerRespondedorMensajes({});
    st.counters["campos"] = double(st.range(0));
}
BENCHMARK(BM_Comprobar)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// The check again of an unchanged study: the compiles of the one before serve.
void BM_ComprobarOtraVez(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    ComprobarTodo(true, true);
    for (auto _ : st) ComprobarTodo(true, true);
    EstablecerRespondedorMensajes({});
    st.counters["campos"] = double(st.range(0));
    st.counters["MB guardados"] = double(BytesCompilacionesGuardadas()) / 1e6;
}
BENCHMARK(BM_ComprobarOtraVez)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// The flow right after a check of the loaded study.
void BM_Flujo(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    for (auto _ : st) {
        st.PauseTiming();
        OlvidaCompilaciones();
        ComprobarTodo(true, true);
        st.ResumeTiming();
        CreaListasDependencias();
        json::object flujo;
        DameEstudio()->CrearFlujo(flujo, true);
        benchmark::DoNotOptimize(flujo);
        LiberaListasDependencias();
    }
    EstablecerRespondedorMensajes({});
    st.counters["campos"] = double(st.range(0));
}
BENCHMARK(BM_Flujo)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// A check and then the save of the loaded study, with and without the kept
// compiles (Arg 1 / 0); Arg 2: both within one session, as the main window's
// save runs them.
void BM_ComprobarGuardar(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray anterior = LeerArchivoBytes(g.sFich);
    const int nVersiones = DameEstudio()->ListVersiones.Count();
    const TVersionesArchivo versiones = gArchivo.versionesArchivo;
    EstablecerRespondedorMensajes([](const TMensaje&) { return nResSi; });
    PermiteMemoCompilacion(st.range(1) != 0);
    for (auto _ : st) {
        st.PauseTiming();
        EscribirArchivoBytes(anterior, g.sFich);
        gArchivo.versionesArchivo = versiones;
        TEstudioQue& e = *DameEstudio();
        while (e.ListVersiones.Count() > nVersiones) e.ListVersiones.Delete(e.ListVersiones.Count() - 1);
        st.ResumeTiming();
        std::optional<TSesionCompilacion> sesion;
        if (st.range(1) == 2) sesion.emplace();
        ComprobarTodo(true, true);
        if (!e.Guardar(g.sFich)) st.SkipWithError("no se ha guardado");
    }
    PermiteMemoCompilacion(true);
    EstablecerRespondedorMensajes({});
}
BENCHMARK(BM_ComprobarGuardar)->ArgsProduct({{1000, 15000}, {0, 1, 2}})->Unit(benchmark::kMillisecond);

// The reference: boost::json::parse of the same bytes, nothing else.
void BM_ParseBoostMismoFichero(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    for (auto _ : st)
        benchmark::DoNotOptimize(json::parse(std::string_view(bytes.constData(), size_t(bytes.size()))));
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_ParseBoostMismoFichero)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

#ifdef VORLITH_CON_SIMDJSON
// The load's reference: a simdjson DOM parse of the same bytes.
void BM_ParseSimdjsonMismoFichero(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    const simdjson::padded_string texto(bytes.constData(), size_t(bytes.size()));
    simdjson::dom::parser parser;
    for (auto _ : st) {
        simdjson::dom::element raiz;
        if (parser.parse(texto).get(raiz) != simdjson::SUCCESS) st.SkipWithError("simdjson no lee el fichero");
        benchmark::DoNotOptimize(raiz);
    }
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_ParseSimdjsonMismoFichero)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// Every value of every page read On-Demand, each scalar decoded into a
// QString: the floor of a page reader without a document, nothing built.
qint64 RecorreDemanda(demanda::value v)
{
    switch (v.type().value_unsafe()) {
    case demanda::json_type::object: {
        qint64 n = 0;
        for (auto m : v.get_object().value_unsafe()) n += RecorreDemanda(m.value().value_unsafe());
        return n;
    }
    case demanda::json_type::array: {
        qint64 n = 0;
        for (auto e : v.get_array().value_unsafe()) n += RecorreDemanda(e.value_unsafe());
        return n;
    }
    default: return DTexto(v).size();
    }
}
void BM_RecorridoDemandaPaginas(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    TTextoRelleno texto;
    texto.Pon(std::string_view(bytes.constData(), size_t(bytes.size())));
    demanda::parser parser;
    for (auto _ : st) {
        demanda::document doc;
        demanda::value paginas;
        if (parser.iterate(texto.Datos(), texto.Tam(), texto.Capacidad()).get(doc) || doc["paginas"].get(paginas)) {
            st.SkipWithError("simdjson no lee el fichero");
            break;
        }
        benchmark::DoNotOptimize(RecorreDemanda(paginas));
    }
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_RecorridoDemandaPaginas)->Apply(Tamanos)->Unit(benchmark::kMillisecond);
#endif

// The writer alone on the parsed file; the label says whether it gives the
// file back byte for byte.
void BM_EscribirTextoAscii(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    json::value doc;
    JsonDeBytes(bytes, doc);
    st.SetLabel(JsonATextoAscii(doc) == bytes ? "igual al fichero" : "DISTINTO DEL FICHERO");
    for (auto _ : st) benchmark::DoNotOptimize(JsonATextoAscii(doc));
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_EscribirTextoAscii)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// The save reference: boost::json::serialize of the parsed file.
void BM_SerializaBoostMismoFichero(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    const json::value doc = json::parse(std::string_view(bytes.constData(), size_t(bytes.size())));
    for (auto _ : st) benchmark::DoNotOptimize(json::serialize(doc));
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_SerializaBoostMismoFichero)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// What a save pays for the earlier file's version entries when none are kept:
// a parse that builds only them.
void BM_VersionesFicheroAnterior(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    for (auto _ : st) benchmark::DoNotOptimize(VersionesDeTexto(bytes));
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_VersionesFicheroAnterior)->Apply(Tamanos)->Unit(benchmark::kMillisecond);

// The "where" tree of one table reference's SQL condition (kept after the first parse).
void BM_WhereSQL(benchmark::State& st)
{
    const QString sCond = QStringLiteral("ZONA = 1 AND (TIPO IN (1, 2, 3) OR UPPER(NOMBRE) LIKE 'A%') AND "
                                         "CODIGO IN (SELECT C FROM T2 WHERE D > -5) AND E <> 'x''y'");
    for (auto _ : st) {
        json::object ref;
        QString sError;
        benchmark::DoNotOptimize(GuardaWhereSQL(sCond, ref, sError));
    }
}
BENCHMARK(BM_WhereSQL)->Unit(benchmark::kMicrosecond);

}   // namespace
