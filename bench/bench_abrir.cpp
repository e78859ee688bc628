// File › Open in the main window, offscreen, until page 1 is drawn, beside
// the bare load of the same file.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"
#include "GeneraEstudioArchivo.h"

#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Config.h"
#include "common/JsonUtil.h"
#include "persistence/AperturaEstudio.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <map>

namespace {

// A generated study saved a few times under the studies folder of the
// program folder; the files are made once per size and written again for
// every fixture.
struct TEstudioAbrir {
    TCarpetaBench carpeta;
    QString sFich;

    explicit TEstudioAbrir(int nCampos)
    {
        json::object db;
        db["pathestudios"] = AJson(gComun.sCarpetaPrograma + QStringLiteral("estudios"));
        db["pathhtml"] = AJson(QStringLiteral(VORLITH_RUNTIME_SRC "/"));
        EscribirArchivoBytes(JsonATextoAscii(json::object{{"database", db}}, true),
                             gComun.sCarpetaPrograma + QStringLiteral("vorlith.json"));
        const QString sCarpeta = QDir(CargarConfigRutas()).filePath(QStringLiteral("GEN")) + u'/';
        QDir().mkpath(sCarpeta);
        sFich = sCarpeta + QStringLiteral("GEN.KRM");
        static std::map<int, std::map<QString, QByteArray>> copias;
        std::map<QString, QByteArray>& copia = copias[nCampos];
        if (copia.empty()) {
            NuevoEstudio(QStringLiteral("Estudio de tamaño grande / pruebas"));
            generado::GeneraEstudio(*DameEstudio(), nCampos);
            DameEstudio()->sCodigo = QStringLiteral("GEN");
            for (int i = 0; i < 4; ++i) DameEstudio()->Guardar(sFich);
            for (const QString& sNombre : QDir(sCarpeta).entryList(QDir::Files))
                copia[sNombre] = LeerArchivoBytes(sCarpeta + sNombre);
            LiberaEstudio();
            LiberaRegistros();
        }
        for (const auto& [sNombre, bytes] : copia) EscribirArchivoBytes(bytes, sCarpeta + sNombre);
    }
};

void Tamanos(benchmark::internal::Benchmark* b)
{
    for (int n : {1000, 5000, 15000, 50000}) b->Arg(n);
}

// The whole road: free the study, load, check, tree and field list, page 1,
// the backups and the recent list, then the events that draw the window.
void BM_AbrirEnVentana(benchmark::State& st)
{
    AplicacionBench();
    TEstudioAbrir g(int(st.range(0)));
    TFormPrinc princ;
    gApp.FormPrinc = &princ;
    princ.show();
    QApplication::processEvents();
    for (auto _ : st) {
        if (!princ.AbrirKRM(g.sFich)) st.SkipWithError("no se ha abierto");
        QApplication::processEvents();
    }
    st.SetBytesProcessed(st.iterations() * QFileInfo(g.sFich).size());
    st.counters["MB"] = double(QFileInfo(g.sFich).size()) / 1e6;
    princ.hide();
    gApp.FormPrinc = nullptr;
}
BENCHMARK(BM_AbrirEnVentana)->Apply(Tamanos)->Iterations(3)->Unit(benchmark::kMillisecond);

// The anchor: the load alone of the same file.
void BM_CargarMismoFichero(benchmark::State& st)
{
    TEstudioAbrir g(int(st.range(0)));
    for (auto _ : st) {
        LiberaEstudio();
        LiberaRegistros();
        TCarpetaBench::Cargar(g.sFich);
    }
    st.SetBytesProcessed(st.iterations() * QFileInfo(g.sFich).size());
}
BENCHMARK(BM_CargarMismoFichero)->Apply(Tamanos)->Iterations(3)->Unit(benchmark::kMillisecond);

}   // namespace
