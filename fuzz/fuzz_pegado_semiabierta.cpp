// Clipboard text pasted into the open-field grid of the semi-open question
// dialog: the store stays in its bounds and the row reached is a row.
#include "dialogs/fields/PegadoSemiabierta.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    TCeldasGrid celdas(8, 3);
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    const QString sTexto = QString::fromUtf8(reinterpret_cast<const char*>(datos + 1), qsizetype(n - 1));
    const int r = PegarFilasAbiertas(celdas, sTexto, datos[0] % 4, 7);
    if (r < 1 || r >= celdas.RowCount() || celdas.RowCount() > 3 + int(n) + 1) std::abort();
    for (int f = 0; f < celdas.RowCount(); ++f)
        for (int c = 1; c <= 7; ++c)
            if (celdas.Cell(c, f).startsWith(u' ') || celdas.Cell(c, f).endsWith(u' ')) std::abort();
    return 0;
}
