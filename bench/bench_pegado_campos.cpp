// Pasting a clipboard document of 500 fields (copied from the study, so
// every name is taken) into one question of a study of 15,000 fields: the
// document reader, the renames and the placement.
#include "editing/DocumentoPortapapeles.h"
#include "common/Globales.h"
#include "editing/Componentes.h"
#include "editing/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int nCamposEstudio = 15000;
constexpr int nCamposPegados = 500;

// 150 pages of 100 fields V1..V15000.
void PreparaEstudio(const QTemporaryDir& dir)
{
    gComun.sCarpetaPrograma = dir.path() + u'/';
    ReiniciarEstadoEdicion();
    ReiniciarEstadoModelo();
    NuevoEstudio(QStringLiteral("Grande"));
    CreaRegistros();
    CreaVariablesSistema();
    for (int p = 1; p <= nCamposEstudio / 100; ++p) {
        AnyadePagina(QStringLiteral("Pantalla ") + QString::number(p));
        NuevaPregunta(p, QStringLiteral("Q"));
        for (int i = 1; i <= 100; ++i)
            AnyadeVariablePreg(p, 1, NuevaVariable(QStringLiteral("V%1").arg((p - 1) * 100 + i), tvCatNom, true));
    }
}

void BM_PegaCampos(benchmark::State& st)
{
    QTemporaryDir dir;
    for (auto _ : st) {
        st.PauseTiming();
        PreparaEstudio(dir);
        QList<const TVariableQue*> campos;
        for (int i = 1; i <= nCamposPegados; ++i) campos << DameVariable(BuscaVariable(QStringLiteral("V%1").arg(i)));
        const QString sDoc = DocumentoVariables(campos, true);
        st.ResumeTiming();
        const TResultadoPegado r = PegaDocumento(sDoc, 1, 1, QString());
        benchmark::DoNotOptimize(r.fPegado);
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PegaCampos)->Iterations(2)->Unit(benchmark::kMillisecond);

}   // namespace
