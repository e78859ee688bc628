/*
 * Reads a workbook into memory and copies one of its sheets into a cell store, turning the 1-based
 * sheet start into 0-based offsets; sheets can be listed or imported only after Abrir has loaded
 * the file.
 */
#include "platform/TAdvGridExcelIO.h"

#include "platform/CeldasGrid.h"

#include <algorithm>

bool TAdvGridExcelIO::Abrir(const QString& sRuta)
{
    sError.clear();
    return LeerLibro(sRuta, libro, sError);
}

QStringList TAdvGridExcelIO::NombresHojas() const
{
    QStringList sl;
    for (const auto& h : libro.hojas) sl << h->sNombre;
    return sl;
}

bool TAdvGridExcelIO::XLSImport(TCeldasGrid& celdas, const QString& sHoja) const
{
    celdas.Limpiar();
    const auto it = std::find_if(libro.hojas.begin(), libro.hojas.end(),
                                 [&](const auto& h) { return h->sNombre == sHoja; });
    const int nFila = std::max(GridStartRow, 0), nCol = std::max(GridStartCol, 0);
    celdas.SetRowCount(nFila + 1);
    celdas.SetColCount(nCol + 1);
    if (it == libro.hojas.end()) return false;
    const THojaLibro& h = **it;
    const int nDesdeFila = std::max(XLSImportSheetStartRow - 1, 0), nDesdeCol = std::max(XLSImportSheetStartCol - 1, 0);
    h.CopiarACeldas(celdas, nFila, nCol, nDesdeFila, nDesdeCol);
    // Example: 10 sheet rows read from sheet row 2 into store row 1 give 1 + 9 + 1 = 11 rows.
    celdas.SetRowCount(nFila + std::max(h.NumFilas() - nDesdeFila, 0) + 1);
    celdas.SetColCount(nCol + std::max(h.NumColumnas() - nDesdeCol, 1));
    return true;
}
