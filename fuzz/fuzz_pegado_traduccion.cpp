// Clipboard text pasted into the translation column: the reader, then the
// writing down the rows shown; the grid keeps its rows and no value ends a line.
#include "languages/IntercambioTraduccion.h"
#include "platform/CeldasGrid.h"

#include <QString>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n < 1) return 0;
    const QString sTexto = QString::fromUtf8(reinterpret_cast<const char*>(datos + 1), qsizetype(n - 1));
    const QStringList sl = ValoresPegado(sTexto);
    if (sl.size() > sTexto.count(QStringLiteral("\r\n")) + 1) std::abort();
    for (const QString& s : sl)
        if (s.contains(QStringLiteral("\r\n")) || s.contains(u'\n')) std::abort();
    TCeldasGrid g(13, 6);
    const std::vector<int> filas = {1, 3, 4, 5};
    const int nDesde = datos[0] % 4;
    const int nFin = PegarValores(g, filas, nDesde, sl);
    if (nFin < nDesde || nFin > 3 || g.RowCount() != 6) std::abort();
    return 0;
}
