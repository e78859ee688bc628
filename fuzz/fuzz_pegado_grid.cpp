// Clipboard text pasted into a grid: every variant of the paste, on a list and
// an element grid, then copied back; the store stays in its bounds.
#include "platform/OperacionesGrid.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 2) return 0;
    const uint8_t a = datos[0], b = datos[1];
    TParamGrid p;
    p.tipo = (a & 1) ? TTipoGrid::Elementos : TTipoGrid::Lista;
    p.F = 1 + ((a >> 1) & 1);
    p.pegado.fCortar = a & 4;
    p.pegado.fRecortar = a & 8;
    p.pegado.fTabEstricto = a & 16;
    p.pegado.fLFEnCampo = a & 32;
    p.pegado.fBlancoVacio = a & 64;
    p.pegado.filas = static_cast<TFilasPegado>(b % 3);
    p.pegado.tras = static_cast<TTrasPegar>((b >> 2) % 3);
    p.pegado.nUltimaCol = (b & 32) ? 3 : -1;
    p.copia.fRectangulo = b & 64;
    TCeldasGrid celdas(5, 4);
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    const QString sTexto = QString::fromUtf8(reinterpret_cast<const char*>(datos + 2), qsizetype(n - 2));
    const TCeldaGrid c = PegarGrid(celdas, p, sTexto, 1 + (b >> 7));
    if (c.nCol < 0 || c.nFila < 0 || celdas.RowCount() > 4 + int(n) + 1) std::abort();
    CopiarGrid(celdas, p, TRectGrid{1, 1, celdas.ColCount() - 1, celdas.RowCount() - 1});
    return 0;
}
