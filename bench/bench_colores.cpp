// Colouring while typing: the token ranges of a 4,096-character condition
// (fields, numbers, strings that name fields, truth constants), the pass
// that runs on every key press in the condition assistant.
#include "common/FormatoRegional.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "expr/ColoresExpresion.h"
#include "model/Tipos.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString Condicion4096()
{
    QString s;
    for (int i = 0; s.size() < 4096; ++i)
        s += QStringLiteral("(P%1=12,5 Y \"P%2\"<>\"ZZ\" O TRUE) Y NO ").arg(i % 50).arg((i + 7) % 50);
    return s.left(4096);
}

void BM_ColoresCondicion4096(benchmark::State& state)
{
    QTemporaryDir dir;   // whatever the study writes goes there
    gComun.sCarpetaPrograma = dir.path() + u'/';
    EstablecerFormatoRegional(FormatoRegionalConDecimal(QLatin1Char(',')));
    NuevoEstudio(QStringLiteral("bench"));
    for (int i = 0; i < 50; ++i) NuevaVariable(QStringLiteral("P%1").arg(i), tvCatNom, true);
    const QString s = Condicion4096();
    for (auto _ : state) benchmark::DoNotOptimize(ColoresExpresion(s));
    state.SetBytesProcessed(state.iterations() * s.size());
    ReiniciarEstadoEdicion();
    ReiniciarEstadoComun();
}
BENCHMARK(BM_ColoresCondicion4096)->Unit(benchmark::kMicrosecond);

}   // namespace
