/*
 * Builds a one-sheet workbook in memory from a cell store and writes it in a single call at the
 * end, so a sheet that proves too large touches no file.
 */
#include "platform/HojaXlsx.h"

#include "platform/LibroExcel.h"

#include <algorithm>

bool EscribirHojaXlsx(const QString& sRuta, const TCeldasGrid& celdas, const TOpcionesHojaXlsx& o, QString& sError)
{
    TLibroExcel libro;
    THojaLibro& h = libro.NuevaHoja(o.sHoja);
    for (int r = 0; r < celdas.RowCount(); ++r)
        for (int c = 0; c < celdas.ColCount(); ++c) {
            const QString& s = celdas.Cell(c, r);
            if (o.fnPaso) o.fnPaso();
            if (s.isEmpty()) continue;
            bool fNumero = false;
            const double d = std::find(o.columnasNumero.begin(), o.columnasNumero.end(), c) != o.columnasNumero.end()
                                 ? s.toDouble(&fNumero)
                                 : 0.0;
            if (!h.Poner(r, c, fNumero ? TValorCelda{TValorCelda::Numero, d, {}} : TValorCelda{TValorCelda::Texto, 0, s})) {
                sError = QStringLiteral("la hoja es demasiado grande");
                return false;
            }
        }
    return EscribirLibroXlsx(sRuta, libro, sError);
}
