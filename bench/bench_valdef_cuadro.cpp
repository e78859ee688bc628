// Accepting the default-values dialog of an item table with 2,000 rows (each
// a reference and a condition, checked, compiled and stored) in a study of
// 15,000 answer fields.
#include "AplicacionBench.h"
#include "EstudioGenerado.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/itemtables/FRValDefTabItems.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "platform/TAdvStringGrid.h"
#include "editing/RegistroVariables.h"

#include <benchmark/benchmark.h>
#include <stdexcept>

// Adds a page with a 200-row item table to a generated study, then times the construction of
// TFormValDefTabItems. The constructor runs the dialog through the modal hook, where the lambda
// fills the grid and accepts in place of a user, and the outcome returns in fAcep. The hook must
// be set before the loop and cleared before returning, because it refers to local variables.
static void BM_AceptarValoresPorDefecto2000Filas(benchmark::State& state)
{
    AplicacionBench();
    TCarpetaBench carpeta;
    const int nFilasTabla = 200, nValores = 2000;
    // Generates 14,800 fields, leaving room for the 200 row fields that bring the study to 15,000.
    PreparaEstudio(15000 - nFilasTabla, carpeta.dir);
    TTablaitems* t = NuevaTablaItems();
    t->sNomTabla = QStringLiteral("T");
    t->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    // Read before the page is added: the new page goes last, so its number is the old count plus
    // one.
    const int nPag = DameEstudio()->ListPag.Count() + 1;
    AnyadePagina(QStringLiteral("Tabla"));
    NuevaPregunta(nPag, QStringLiteral("QT"));
    TPregunta* q = DamePregunta(nPag, 1);
    q->Bloque = 1;
    // Table, question and fields are linked by the table's number: here from the question, and
    // through nCuadro from each row field.
    q->nTitems = t->nTablaitems;
    QStringList slCampos;
    for (int r = 1; r <= nFilasTabla; ++r) {
        NuevoTextoTI(t, QStringLiteral("fila %1").arg(r), QString(), QString(), 1, 0, false, 0, false);
        const int n = NuevaVariable(QStringLiteral("T_%1").arg(r), tvCatNom, true);
        DameVariable(n)->nCuadro = t->nTablaitems;
        AnyadeVariablePreg(nPag, 1, n);
        slCampos << QStringLiteral("T_%1").arg(r);
    }
    state.counters["campos"] = NumVariables();
    EstablecerEjecutorModal([&](QDialog& d) {
        // The cast is unchecked, so no other kind of dialog may open while this hook is set.
        auto& f = static_cast<TFormValDefTabItems&>(d);
        TAdvStringGrid* g = f.gridCod;
        // Only a dialog that opens empty is filled; one that already shows stored values is
        // accepted as it stands.
        if (f.NumFilas() == 0) {
            // Rows 1 to 2,000 receive values; row 0 and the last row are left as they are.
            g->SetRowCount(nValores + 2);
            for (int i = 1; i <= nValores; ++i) {
                g->SetCells(0, i, QString::number(i));
                // Spreads the values evenly, 10 per field: i = 1 takes T_2, and i = 200 wraps to
                // index 0, T_1.
                g->SetCells(1, i, slCampos[i % nFilasTabla]);
                // References reach P14000 and the conditions below P6000, both under the 14,800
                // generated fields.
                g->SetCells(2, i, QStringLiteral("VAR(P%1)").arg(i * 7));
                g->SetCells(3, i, QStringLiteral("P%1=1 Y P%2<>2").arg(i).arg(i * 3));
            }
        }
        f.btnAceptarClick();
        return f.result();
    });
    for (auto _ : state) {
        QStringList sl = slCampos;
        bool fAcep = false;
        TFormValDefTabItems f(nullptr, t->nTablaitems, sl, fAcep, false, QStringLiteral("tab"));
        if (!fAcep) throw std::runtime_error("the dialog was not accepted");
    }
    int n = 0;
    for (const auto& v : t->ListVarValdef) n += v->ValDefs.Count();
    state.counters["valores"] = n;
    EstablecerEjecutorModal({});
}
BENCHMARK(BM_AceptarValoresPorDefecto2000Filas)->Unit(benchmark::kMillisecond);
