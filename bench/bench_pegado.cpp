// Pasting into a study of 15,000 fields: 200 clipboard pages of 10 fields
// each through the readers, and a clipboard document of 500 fields copied
// from the study through the document reader; every pasted name is taken,
// so each paste renames and carries the renames into the pasted logic.
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "editing/Componentes.h"
#include "editing/DocumentoPortapapeles.h"
#include "model/EstudioActual.h"
#include "editing/LectoresJSON.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RenombraPegadas.h"
#include "editing/VariablesSistema.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int nCamposEstudio = 15000;
constexpr int nPaginasPegadas = 200;
constexpr int nCamposPagina = 10;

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

// Pages whose fields are named like fields of the study, each with a jump to
// its neighbour.
json::array Portapapeles()
{
    json::array paginas;
    for (int p = 0; p < nPaginasPegadas; ++p) {
        json::array vars;
        for (int i = 1; i <= nCamposPagina; ++i) {
            const int n = p * nCamposPagina + i;
            vars.push_back(json::object{
                {"nom", AJson(QStringLiteral("V%1").arg(n))},
                {"tip", 1},
                {"saltos", json::array{json::object{{"nomvar", AJson(QStringLiteral("V%1").arg(n + 1))},
                                                    {"cnd", AJson(QStringLiteral("V%1=1").arg(n))}}}}});
        }
        paginas.push_back(json::object{{"pregs", json::array{json::object{{"ly", 100}, {"vars", std::move(vars)}}}}});
    }
    return paginas;
}

void BM_PegaPaginas(benchmark::State& st)
{
    QTemporaryDir dir;
    const json::array paginas = Portapapeles();
    for (auto _ : st) {
        st.PauseTiming();
        PreparaEstudio(dir);
        st.ResumeTiming();
        QStringList slVarOri, slVar, slVarDes;
        bool fCambiaNom = false;
        for (const json::value& p : paginas)
            NuevaPaginaDesdeJSON(p.get_object(), fCambiaNom, slVarOri, slVar, slVarDes);
        RenombraVariablesPegadas(slVarDes, slVarOri, slVar);
        benchmark::DoNotOptimize(NumVariables());
    }
    ReiniciarEstadoEdicion();
}
BENCHMARK(BM_PegaPaginas)->Iterations(2)->Unit(benchmark::kMillisecond);

void BM_PegaCampos(benchmark::State& st)
{
    constexpr int nCamposPegados = 500;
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
