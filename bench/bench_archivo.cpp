// Save and load of a generated study against a plain parse of the same file.
#include "editing/EstudioActual.h"
#include "common/Globales.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "common/Log.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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
        TEstudioQue& e = *DameEstudio();
        for (int l = 2; l <= 6; ++l) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = l;
            i->sDescripcion = QStringLiteral("Idioma %1").arg(l);
            e.ListIdiomas.Add(std::move(i));
        }
        for (int s = 0; s < 200; ++s) {
            auto st = std::make_unique<TEstilo>();
            st->ID = s + 1;
            st->Nombre = QStringLiteral("estilo_%1").arg(s);
            st->Name = QStringLiteral("Arial");
            st->Size = 10 + s % 8;
            e.ListEstilos.Add(std::move(st));
        }
        for (int n = 0; n < 300; ++n) {
            auto i = std::make_unique<TIncidencia>();
            i->nInci = n;
            for (int l = 1; l <= 6; ++l) i->GuardaTexto(l, QStringLiteral("Incidencia número %1 «%2»").arg(n).arg(l));
            e.ListInci.Add(std::move(i));
            auto o = std::make_unique<TObservacion>();
            o->nObs = n + 1;
            for (int l = 1; l <= 6; ++l) o->GuardaTexto(l, QStringLiteral("Observación %1").arg(n));
            e.ListObs.Add(std::move(o));
        }
        for (int v = 0; v < nCampos; ++v) {
            NuevaVariable(QStringLiteral("P%1_VARIABLE").arg(v), TTipoVar(1 + v % 5), true);
            DameVariable(v)->nGenerador = v;
        }
        for (int i = 0; i < 4; ++i) e.Guardar(sFich);
    }
    ~TEstudioGenerado()
    {
        CerrarLog();
        ReiniciarEstadoEdicion();
        ReiniciarEstadoArchivo();
        ReiniciarEstadoComun();
    }
};

void BM_GuardarEstudio(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray anterior = LeerArchivoBytes(g.sFich);
    const int nVersiones = DameEstudio()->ListVersiones.Count();
    for (auto _ : st) {
        // Every save replaces the same earlier file.
        st.PauseTiming();
        EscribirArchivoBytes(anterior, g.sFich);
        TEstudioQue& e = *DameEstudio();
        while (e.ListVersiones.Count() > nVersiones) e.ListVersiones.Delete(e.ListVersiones.Count() - 1);
        st.ResumeTiming();
        benchmark::DoNotOptimize(e.Guardar(g.sFich));
    }
    st.SetBytesProcessed(st.iterations() * QFileInfo(g.sFich).size());
}
BENCHMARK(BM_GuardarEstudio)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_CargarEstudio(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const qint64 nBytes = QFileInfo(g.sFich).size();
    for (auto _ : st) {
        LiberaEstudio();
        LiberaRegistros();
        NuevoEstudio(QStringLiteral("Nuevo"));
        benchmark::DoNotOptimize(DameEstudio()->CargarKRM(g.sFich));
    }
    st.SetBytesProcessed(st.iterations() * nBytes);
}
BENCHMARK(BM_CargarEstudio)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The reference: boost::json::parse of the same bytes, nothing else.
void BM_ParseBoostMismoFichero(benchmark::State& st)
{
    TEstudioGenerado g(int(st.range(0)));
    const QByteArray bytes = LeerArchivoBytes(g.sFich);
    for (auto _ : st)
        benchmark::DoNotOptimize(json::parse(std::string_view(bytes.constData(), size_t(bytes.size()))));
    st.SetBytesProcessed(st.iterations() * bytes.size());
}
BENCHMARK(BM_ParseBoostMismoFichero)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

}   // namespace
