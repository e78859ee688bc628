// "Todos" of the AI translation over 20,000 grid rows against an instant fake
// service on loopback: 200 requests, each with its request and reply files
// and the write-back into the grid.
#include "AplicacionBench.h"
#include "ServicioFalso.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "languages/TraduccionIA.h"
#include "platform/CeldasGrid.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// RecogerTextosIA gathers the texts from the grid, TraducirLotes sends them in batches through
// t.Llamar, and Eco answers from the fake service. With 200 requests for 20,000 rows, a batch is
// 100 texts. The program folder and its configuration file are set up before EscribirConfig stores
// the service address, which must happen before the first call. The grid is shared by all rounds.
constexpr int nFilas = 20000;

// Returns one result per received text, in the same order and unchanged: texts a and b come back
// as two translated_text entries, a and b. A body without a texts array yields an empty results
// list.
TServicioFalso::TRespuesta Eco(const TServicioFalso::TPeticion& p)
{
    json::value v;
    JsonDeBytes(p.cuerpo, v);
    json::array res;
    if (const json::array* a = v.is_object() ? JArray(v.get_object(), "texts") : nullptr)
        for (const json::value& t : *a) res.push_back(json::object{{"translated_text", t}});
    return {200, JsonATextoAscii(json::value(json::object{{"results", std::move(res)}})), 0};
}
}   // namespace

static void BM_TraducirTodosIA20000Filas(benchmark::State& state)
{
    AplicacionBench();
    QTemporaryDir dir;
    gComun.sCarpetaPrograma = dir.path() + QLatin1Char('/');
    QFile f(dir.filePath(QStringLiteral("vorlith.json")));
    if (!f.open(QIODevice::WriteOnly) || f.write("{}") != 2) return state.SkipWithError("vorlith.json");
    // Closing flushes the two buffered bytes, so whoever opens the file by its path finds it
    // complete.
    f.close();
    TServicioFalso servicio;
    servicio.Maneja(Eco);
    EscribirConfig(QStringLiteral("database"), QStringLiteral("urltraduccion"), servicio.Url());
    // Texts start at row 1, so 20,000 of them need 20,001 rows.
    TCeldasGrid g(13, nFilas + 1);
    std::vector<int> filas;
    for (int r = 1; r <= nFilas; ++r) {
        g.SetCell(3, r, QStringLiteral("Texto número %1 de la encuesta<br>con dos líneas").arg(r));
        filas.push_back(r);
    }
    const json::object base = PeticionTraduccion(QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("1"), QStringLiteral("2"));
    TTraduccionTodos t;
    t.Llamar = [](const QByteArray& b) { return PostTraduccionIA(QStringLiteral("todas"), QStringLiteral("k"), b); };
    int n = 0;
    for (auto _ : state) {
        n = TraducirLotes(base, RecogerTextosIA(g, filas, false), dir.path(), g, t);
        benchmark::DoNotOptimize(n);
    }
    state.counters["textos"] = n;
    // The service counts over the whole run; 600 requests in 3 rounds are reported as 200.
    state.counters["peticiones"] = double(servicio.NumPeticiones()) / double(state.iterations());
}
BENCHMARK(BM_TraducirTodosIA20000Filas)->Unit(benchmark::kMillisecond)->Iterations(3);
