// A translation workbook read for the import: every sheet's cells, its
// language headings, and each heading's column imported into a grid.
#include "languages/FilasTraduccion.h"
#include "languages/IntercambioTraduccion.h"
#include "languages/LibroTraduccion.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    const QByteArray libro(reinterpret_cast<const char*>(datos), qsizetype(n));
    QList<THojaTraduccion> hojas;
    QString sError;
    if (!LeerLibroTraduccion(libro, hojas, sError)) {
        if (sError.isEmpty() || !hojas.isEmpty()) std::abort();
        return 0;
    }
    for (const THojaTraduccion& h : hojas) {
        TCeldasGrid filas(13, 8);
        for (const TCabeceraHoja& c : CabecerasHoja(h.celdas)) {
            if (c.nColumna < nColDefecto || c.sTexto.trimmed().isEmpty()) std::abort();
            ImportarColumna(h.celdas, c.nColumna, filas);
        }
        if (filas.RowCount() != 8) std::abort();
    }
    return 0;
}
