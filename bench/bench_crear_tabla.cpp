// Creating a 200-row item table of three subtables, and renaming it with
// "Actualizar", in a study of 15,000 answer fields.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/itemtables/ActualizaTabla.h"
#include "dialogs/itemtables/CreaTabla.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int nFilas = 200;
constexpr int nSubtablas = 3;
// Leaves room for the 600 fields of the table (200 rows by 3 subtables) and for the system fields,
// so the study reaches its 15,000 once the table exists.
constexpr int nCamposEstudio = 15000 - nFilas * nSubtablas - nNumVariablesSistema;

QString NombreTipo(TTipoVar t)
{
    QString s;
    DameNombreTipoVar(int(t), s);
    return s;
}

// The record of a new table "T": three Normal subtables of five codes, 200
// rows, every row with a condition on a field of the study.
void Registro(TDatosCuadro& d, TEstadoCuadro& e)
{
    // Both records start from nothing, since the rows and subtable copies below are appended and
    // would pile up from one pass to the next.
    d = TDatosCuadro();
    e = TEstadoCuadro();
    d.sNombre = QStringLiteral("T");
    d.fMultiple = true;
    d.sMemoPreg = QStringLiteral("Valore");
    d.nPorFilas = 25;
    d.gen.sTipoCampo = NombreTipo(tvCatNom);
    for (const char* n : {"A", "B", "C"}) {
        TSubTablaitems* s = e.AnyadeCopia();
        s->sNombre = QString::fromLatin1(n);
        s->Tipo = tvCatNom;
        s->nespacio = 30;
        for (int c = 1; c <= 5; ++c) {
            s->NuevoCodigoSubTIQue(QStringLiteral("código %1").arg(c), QString::number(c), QString(), 0, 0, 0);
            s->Imagenes << QString();
        }
    }
    e.nSubTablaAux = 0;
    for (int r = 1; r <= nFilas; ++r) {
        TFilaCuadro f;
        f.sNumero = QString::number(r);
        f.sTexto = QStringLiteral("fila %1").arg(r);
        // Row 7 gets the condition P7=1, so the study must already hold P1 to P200.
        f.sCondicion = QStringLiteral("P%1=1").arg(r);
        f.sVariable = QStringLiteral("No");
        d.filas.push_back(f);
    }
    // An empty record closes the rows: 201 records for 200 rows, with a grid count of 202.
    d.filas.push_back({});
    d.nFilasRejilla = nFilas + 2;
}

// The editor's load of table t into the copies and the rows.
void Carga(TTablaitems& t, TDatosCuadro& d, TEstadoCuadro& e)
{
    e = TEstadoCuadro();
    e.CargaCopias(t);
    TEstadoCuadro::GeneradoresTabla(t);
    e.GeneradoresCopias(t.sNomTabla, t.ilTextos.Count());
    // Only the key of each record is renewed. The other row data stay as Registro() left them, so
    // d must already have at least one record for each text of the table.
    for (int r = 1; r <= t.ilTextos.Count(); ++r)
        d.filas[size_t(r - 1)].sClave = QString::number(e.NuevaLista(e.NombresFila(t.sNomTabla, r)));
    d.sNombre = t.sNomTabla;
}

void Estudio(TCarpetaBench& carpeta)
{
    PreparaEstudio(nCamposEstudio, carpeta.dir);
    // Fields of the study that name the table's fields.
    for (int r = 1; r <= nFilas; ++r) {
        TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("P%1").arg(r)));
        // P7 jumps on T_B_7=1, the field of row 7 in subtable B. These are the references a rename
        // has to rewrite, and the code relies on each of these fields having a first jump.
        v->Saltos[0]->sCondicion = QStringLiteral("T_B_%1=1").arg(r);
    }
}

void BorraTabla()
{
    if (TTablaitems* t = DameTablaItems(NumTablasItems() - 1))
        if (TPregunta* q = DamePreguntaTablaItems(t)) {
            // The page number is read before the deletion, because q is not to be used after it.
            // The page goes too when no question is left on it, so that passes do not add up
            // pages.
            const int nPag = q->nPag;
            BorraTablaItems(q, true);
            if (NumPreguntas(nPag) == 0) BorraPagina(nPag);
        }
}

}   // namespace

static void BM_CrearTabla200Filas3Subtablas(benchmark::State& state)
{
    AplicacionBench();
    TCarpetaBench carpeta;
    Estudio(carpeta);
    TDatosCuadro d;
    TEstadoCuadro e;
    const TContextoCuadro c;
    for (auto _ : state) {
        state.PauseTiming();
        Registro(d, e);
        state.ResumeTiming();
        const TResultadoCuadro r = CompruebaCrear(d, e, c);
        if (!r.fOk) {
            state.SkipWithError(r.aviso.sMensaje.toStdString().c_str());
            break;
        }
        QString sUltima;
        benchmark::DoNotOptimize(CreaTabla(d, e, sUltima));
        state.PauseTiming();
        // Counted before BorraTabla(), so the figure includes the fields of the table.
        state.counters["campos"] = NumVariables();
        BorraTabla();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CrearTabla200Filas3Subtablas)->Unit(benchmark::kMillisecond);

static void BM_RenombrarTabla200Filas3Subtablas(benchmark::State& state)
{
    AplicacionBench();
    TCarpetaBench carpeta;
    Estudio(carpeta);
    TDatosCuadro d;
    TEstadoCuadro e;
    const TContextoCuadro c;
    Registro(d, e);
    QString sUltima;
    if (!CompruebaCrear(d, e, c).fOk) {
        state.SkipWithError("the table is not created");
        return;
    }
    // The same table is updated in place through t in all the passes; only its first creation
    // stays outside the timing.
    TTablaitems* t = CreaTabla(d, e, sUltima);
    state.counters["campos"] = NumVariables();
    for (auto _ : state) {
        state.PauseTiming();
        Carga(*t, d, e);
        // The name alternates between T and U, so every pass is a real rename. It must come after
        // Carga(), which puts the current name in d.
        d.sNombre = t->sNomTabla == QLatin1String("T") ? QStringLiteral("U") : QStringLiteral("T");
        state.ResumeTiming();
        const TResultadoCuadro r = CompruebaActualizar(d, e, *t, c);
        if (!r.fOk) {
            state.SkipWithError(r.aviso.sMensaje.toStdString().c_str());
            break;
        }
        // The plan is drawn up from the same checked records and table that it is then applied to.
        const TPlanActualizacion p = PlanActualizacion(d, e, *t);
        benchmark::DoNotOptimize(AplicaActualizacion(d, e, *t, p));
    }
    // After an odd number of passes the table is called U, and the jump of P7 must begin with
    // U_B_7. One reference is checked, once, outside the timed loop.
    const TVariableQue* v = DameVariable(BuscaVariable(QStringLiteral("P7")));
    if (!v || !v->Saltos[0]->sCondicion.startsWith(t->sNomTabla + QStringLiteral("_B_7")))
        state.SkipWithError("the references did not follow the rename");
}
BENCHMARK(BM_RenombrarTabla200Filas3Subtablas)->Unit(benchmark::kMillisecond);
