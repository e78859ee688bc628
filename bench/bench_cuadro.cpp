// Loading a 300-row item table of four subtables in three languages into the
// item-table editor, in a study of 15,000 answer fields.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "dialogs/itemtables/EstadoCuadro.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/VariablesSistema.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QListWidget>
#include <benchmark/benchmark.h>

static void BM_CargarTabla300Filas4Subtablas(benchmark::State& state)
{
    AplicacionBench();
    TCarpetaBench carpeta;
    EstudioUnaPagina();
    // Languages 2 and 3 join the study here; the codes and rows below then get a text for each
    // language from 1 to 3.
    for (int n : {2, 3}) {
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = n;
        DameEstudio()->ListIdiomas.Add(std::move(i));
    }
    // These 13,800 fields and the 1,200 of the table (300 rows by 4 subtables) make the 15,000.
    for (int i = 0; i < 13800; ++i) NuevaVariable(QStringLiteral("V%1").arg(i), tvCatNom, true);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("T");
    const QStringList subs = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")};
    for (const QString& s : subs) {
        t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        t->ilSubtablas.Last()->sNombre = s;
        t->ilSubtablas.Last()->Tipo = tvCatNom;
        for (int c = 1; c <= 5; ++c) {
            auto k = std::make_unique<TTXTTICod>();
            for (int l = 1; l <= 3; ++l) k->GuardaCodigoTI(l, QStringLiteral("código %1").arg(c));
            k->DefCod = QString::number(c);
            // The code is filled in before this line because the move hands it to the list and
            // leaves k empty.
            t->ilSubtablas.Last()->Codigos.Add(std::move(k));
            // One entry, here an empty one, goes with each code, so Imagenes stays as long as
            // Codigos.
            t->ilSubtablas.Last()->Imagenes << QString();
        }
    }
    NuevaPregunta(1, QStringLiteral("P"));
    TPregunta* q = DamePregunta(1, 1);
    q->Bloque = 1;
    // The question is tied to the table by its number, not by a pointer.
    q->nTitems = t->nTablaitems;
    for (int r = 1; r <= 300; ++r) {
        NuevoTextoTI(t, QStringLiteral("fila %1").arg(r), QString(), QStringLiteral("V1 = %1").arg(r), 1, 0, false, 0, r % 10 == 0);
        // The row must exist first: the other languages are written into the last text of the
        // list, the one just added.
        for (int l = 2; l <= 3; ++l) t->ilTextos.Last()->GuardaTextoTI(l, QStringLiteral("row %1").arg(r));
        for (const QString& s : subs) {
            const int n = NuevaVariable(NombreCampoFila(QStringLiteral("T"), s, 4, r), tvCatNom, true);
            // Each field is tied twice, to the table by number and to the question by the call
            // below. The order is row by row: A, B, C and D of row 1, then those of row 2.
            DameVariable(n)->nCuadro = t->nTablaitems;
            AnyadeVariablePreg(1, 1, n);
        }
    }
    state.counters["campos"] = NumVariables();
    TFormCuadro f(nullptr);
    f.nCuadro = 1;
    // Called directly, once and outside the timing, after the table number is set. The loop then
    // measures only picking the table and loading it.
    f.FormShow();
    for (auto _ : state) {
        f.ListBoxTablas->setCurrentRow(0);
        f.CargaTabla();
        benchmark::DoNotOptimize(f.estado.NumCopias());
    }
}
BENCHMARK(BM_CargarTabla300Filas4Subtablas)->Unit(benchmark::kMillisecond);
