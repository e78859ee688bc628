#pragma once
// The translation workbook as a file: written from the export grid, and
// read back as the cells of each of its sheets (A1 at column 0, row 0).
#include "platform/CeldasGrid.h"

#include <QList>
#include <QString>

struct THojaLibro {
    QString sNombre;
    TCeldasGrid celdas{0, 0};
};

// Writes the grid as one sheet of an .xlsx workbook: texts trimmed, a CR as a
// line feed, empty texts as empty cells. False with the reason otherwise
// (another format, a folder that cannot be written); the target is then as it was.
bool EscribirLibroTraduccion(const QString& sRuta, const TCeldasGrid& rejilla, QString& sError);

// Reads every sheet of an .xlsx workbook, in workbook order; false with the
// reason when it is no readable workbook.
bool LeerLibroTraduccion(const QString& sRuta, QList<THojaLibro>& hojas, QString& sError);
// The same over the workbook's bytes.
bool LeerLibroTraduccion(const QByteArray& datos, QList<THojaLibro>& hojas, QString& sError);
