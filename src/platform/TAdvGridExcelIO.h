#pragma once
// The grid's workbook reader: a workbook's sheet names, and one sheet by name
// into a cell store from a start row and column of the sheet, at a start row
// and column of the store.
#include "platform/LibroExcel.h"

#include <QStringList>

class TCeldasGrid;

class TAdvGridExcelIO {
public:
    // 1-based sheet positions, as the grid component counts them.
    int XLSImportSheetStartRow = 1, XLSImportSheetStartCol = 1;
    // 0-based store positions.
    int GridStartRow = 0, GridStartCol = 1;
    QString sError;

    // False with sError for a file that is no readable workbook.
    bool Abrir(const QString& sRuta);
    bool Abierto() const { return !libro.hojas.empty(); }
    QStringList NombresHojas() const;
    // The store emptied, then the sheet read into it. Its extent: the rows
    // read after GridStartRow plus one (as a record count plus the header
    // and one), the columns read after GridStartCol. False, the store empty, for a sheet that is not in the workbook.
    bool XLSImport(TCeldasGrid& celdas, const QString& sHoja) const;

private:
    TLibroExcel libro;
};
