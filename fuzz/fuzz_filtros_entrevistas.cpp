// Clipboard text pasted into the interview-filter grid: the rows it fills,
// the OK check, and every pasted condition split into SQL tokens, counted and
// (when small) expanded, checked as a calculator condition and run through
// the validation rules' wildcard generator.
#include "EntornoFuzz.h"
#include "dialogs/modules/LogicaConValidacion.h"
#include "dialogs/modules/LogicaFiltrosEntrev.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    NuevaPregunta(1, QStringLiteral("Q"));
    for (const char* s : {"P1", "P2", "P1_1", "P1_2"}) {
        const int v = NuevaVariable(QString::fromLatin1(s), tvCatNom, true);
        AnyadeVariablePreg(1, 1, v);
        for (int k = 1; k <= 3; ++k) NuevoCodigo(v, QStringLiteral("c %1").arg(k), QString::number(k));
    }
    TCeldasGrid celdas(3, 2);
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    const int r = PegarFiltros(celdas, 1, TextoDe(datos, n));
    if (r < 1 || r >= celdas.RowCount()) __builtin_trap();
    ComprobarFiltros(celdas);
    for (int f = 1; f < celdas.RowCount() && f < 50; ++f) {
        const QString s = celdas.Cell(1, f);
        QStringList tokens;
        SepararTokens(s, tokens);
        QStringList terminos;
        CondicionCalculadoraValida(s, terminos);
        const uint64_t nCuantas = CuentaExpansiones(s);
        if (nCuantas <= 1000) {
            QStringList l{s};
            ExpandirCondicion(l);
            if (uint64_t(l.size()) != nCuantas) __builtin_trap();
        }
        GeneraCondicionesComodin(s);
    }
    BorrarFiltros(celdas, 1, celdas.RowCount() - 1);
    if (celdas.RowCount() != 2) __builtin_trap();
    return 0;
}
