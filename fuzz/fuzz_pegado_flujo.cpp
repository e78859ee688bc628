// Clipboard text pasted into one of the flow tools' grids, whose jumps and
// filters hold system rows: a refused paste leaves the grid as it was, and
// the grid stays in its bounds; the rows are then copied back.
#include "dialogs/logic/FlujoEstudio.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 2) return 0;
    std::array<TCeldasGrid, nGridsFlujo> c;
    TFlujoEstudio f({&c[0], &c[1], &c[2], &c[3], &c[4]}, QStringLiteral("es"));
    const int g = datos[0] % nGridsFlujo;
    TCeldasGrid& celdas = c[g];
    celdas.SetColCount(f.UltimaVisible(g) + 1);
    celdas.SetRowCount(4);
    for (int r = 1; r <= 2; ++r) {
        celdas.SetCell(0, r, QString::number(r));
        celdas.SetCell(1, r, QStringLiteral("P%1").arg(r));
        celdas.SetCell(5, r, (datos[1] >> r) & 1 ? QStringLiteral("1") : QStringLiteral("0"));
    }
    const TCeldasGrid antes = celdas;
    const QString sTexto = QString::fromUtf8(reinterpret_cast<const char*>(datos + 2), qsizetype(n - 2));
    TCeldaGrid nueva;
    int nSistema = 0;
    const bool fHecho = f.Pegar(g, sTexto, 1 + (datos[1] >> 6) % 3, nueva, nSistema);
    if (!fHecho && (nSistema <= 0 || celdas.RowCount() != antes.RowCount() || celdas.Cell(1, 1) != antes.Cell(1, 1)))
        std::abort();
    if (nueva.nFila < 1 || nueva.nFila >= celdas.RowCount() || celdas.RowCount() > 4 + int(n)) std::abort();
    for (int r = 1; r < celdas.RowCount(); ++r)
        if (celdas.Cell(1, r).size() > 40) std::abort();
    f.Copiar(g, TRectGrid{0, 0, celdas.ColCount() - 1, celdas.RowCount() - 1});
    return 0;
}
