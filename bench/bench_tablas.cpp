// Auxiliary tables at size: a 200,000 × 10 sheet imported from the preview's
// cells into its table document (with the progress steps), and that table
// shown by the manager (its first 1000 records) and copied as text; a
// 3-level hierarchy built from 200,000 records, shown, copied, and the codes
// of its last level.
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "common/Progreso.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "editing/VariablesSistema.h"
#include "io/Jerarquias.h"
#include "io/TablasAuxiliares.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "persistence/AperturaEstudio.h"
#include "platform/CeldasGrid.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int nFilas = 200000, nColumnas = 10;

class TContador : public TIndicadorProgreso {
public:
    int n = 0;
    void Mostrar(const QString&, int) override {}
    void Inc() override { ++n; }
    void Dec() override {}
    void ActivarMen(const QString&) override {}
    void Men(const QString&) override {}
    void Actualizar(const QString&, int) override {}
    void Cerrar() override {}
};

const TCeldasGrid& Hoja()
{
    static const TCeldasGrid g = [] {
        TCeldasGrid c(nColumnas + 1, nFilas + 1);
        for (int k = 1; k <= nColumnas; ++k) c.SetCell(k, 0, QStringLiteral("Campo %1").arg(k));
        for (int r = 1; r <= nFilas; ++r) {
            c.SetCell(0, r, QString::number(r + 1));
            for (int k = 1; k <= nColumnas; ++k)
                c.SetCell(k, r, k % 3 ? QStringLiteral("valor %1-%2").arg(r).arg(k) : QStringLiteral("Señal %1").arg(r));
        }
        return c;
    }();
    return g;
}

const TTablaXML& Tabla()
{
    static const TTablaXML t = [] {
        TTablaXML x;
        x.sNombre = QStringLiteral("grande");
        NombresCamposRejilla(Hoja(), x.slCampos);
        x.XML = DocumentoTabla(Hoja(), x.slCampos);
        return x;
    }();
    return t;
}

void BM_ImportarHoja(benchmark::State& st)
{
    const TCeldasGrid& g = Hoja();
    TContador progreso;
    EstablecerIndicadorProgreso(&progreso);
    for (auto _ : st) {
        QStringList sl;
        NombresCamposRejilla(g, sl);
        ProgresoMostrar(QStringLiteral("Insertando datos...."), g.RowCount() - 1);
        QString s = DocumentoTabla(g, sl, [] { ProgresoInc(); });
        ProgresoCerrar();
        benchmark::DoNotOptimize(s);
    }
    EstablecerIndicadorProgreso(nullptr);
    st.counters["pasos"] = progreso.n / double(st.iterations());
}
BENCHMARK(BM_ImportarHoja)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MostrarTabla(benchmark::State& st)
{
    const TTablaXML& t = Tabla();
    for (auto _ : st) {
        const TVistaTabla v = VistaTabla(t);
        TCeldasGrid g(int(v.slCampos.size()) + 1, int(v.filas.size()) + 1);
        for (int r = 0; r < int(v.filas.size()); ++r)
            for (int c = 0; c < v.filas[size_t(r)].size(); ++c) g.SetCell(c + 1, r + 1, v.filas[size_t(r)][c]);
        benchmark::DoNotOptimize(EtiquetaCuenta(v.nRegistros));
    }
}
BENCHMARK(BM_MostrarTabla)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CopiarTabla(benchmark::State& st)
{
    const TTablaXML& t = Tabla();
    for (auto _ : st) {
        QString s = TextoCopiaTabla(t);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_CopiarTabla)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace

namespace {

// 200,000 flat records over 3 levels: 50 × 1,000 × 50,000 leaves, each leaf
// reached by four records.
const QString& Plana()
{
    static const QString s = [] {
        json::array reg;
        reg.reserve(200000);
        for (int r = 0; r < 200000; ++r) {
            const int h = r % 50000, m = h / 50, p = m / 20;
            reg.push_back(json::object{{"p", AJson(QStringLiteral("Provincia %1").arg(p))}, {"cp", std::to_string(p)},
                                       {"m", AJson(QStringLiteral("Municipio %1").arg(m))}, {"cm", std::to_string(m)},
                                       {"h", AJson(QStringLiteral("Hoja %1").arg(h))}, {"ch", std::to_string(h)},
                                       {"extra", std::to_string(r)}});
        }
        return QString::fromLatin1(JsonATextoAscii(json::object{{"registro", std::move(reg)}}));
    }();
    return s;
}

const std::vector<TNivelCampos> nivelesBench{{"p", "cp"}, {"m", "cm"}, {"h", "ch"}};

const TJerarquiaConstruida& Jerarquia()
{
    static const TJerarquiaConstruida j = ConstruyeJerarquia(Plana(), nivelesBench, {"extra"});
    return j;
}

void BM_Jerarquizar(benchmark::State& st)
{
    const QString& s = Plana();
    for (auto _ : st) {
        int nPasos = 0;
        TJerarquiaConstruida j = ConstruyeJerarquia(s, nivelesBench, {"extra"}, [&](int, int) { ++nPasos; });
        benchmark::DoNotOptimize(j);
    }
}
BENCHMARK(BM_Jerarquizar)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MostrarYCopiarJerarquia(benchmark::State& st)
{
    const TJerarquiaConstruida& j = Jerarquia();
    for (auto _ : st) {
        std::vector<TItemJerarquia> r;
        ArbolJerarquia(j.sXML, r);
        QString s = TextoCopiaJerarquia(j.sXML, j.nNiveles);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_MostrarYCopiarJerarquia)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_InsertaCodUltimoNivel(benchmark::State& st)
{
    QTemporaryDir programa;
    gComun.sCarpetaPrograma = programa.path() + QLatin1Char('/');
    NuevoEstudio(QStringLiteral("Bench"));
    CreaRegistros();
    CreaVariablesSistema();
    TTablaJerarquia* t = NuevaTablaJerarquia();
    t->sNombre = QStringLiteral("municipios");
    t->XML = Jerarquia().sXML;
    int n = 0;
    for (auto _ : st) {
        const int nVar = NuevaVariable(QStringLiteral("HOJA%1").arg(++n), tvCatNom, true);
        InsertaCod(nVar, 3, QStringLiteral("municipios"));
        if (NumCodigos(nVar) != 50000) st.SkipWithError("codes");
    }
}
BENCHMARK(BM_InsertaCodUltimoNivel)->Unit(benchmark::kMillisecond)->Iterations(3);

}   // namespace
