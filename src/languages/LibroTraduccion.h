#pragma once
// The translation workbook as a file: written from the export grid through
// the grid export, and read back through the workbook layer as the cells of
// each of its sheets (A1 at column 0, row 0).
#include "platform/CeldasGrid.h"

#include <QList>
#include <QString>

struct THojaTraduccion {
    QString sNombre;
    TCeldasGrid celdas{0, 0};
};

// Writes the whole grid, its fixed rows and columns bold, as text and frozen:
// the file written, or empty after the export's own warning.
QString EscribirLibroTraduccion(const QString& sRuta, const TCeldasGrid& rejilla);

// Reads every sheet of a workbook, in workbook order; false with the reason
// when it is no readable workbook.
bool LeerLibroTraduccion(const QString& sRuta, QList<THojaTraduccion>& hojas, QString& sError);
// The same over an .xlsx workbook's bytes.
bool LeerLibroTraduccion(const QByteArray& datos, QList<THojaTraduccion>& hojas, QString& sError);
