#pragma once
// A workbook of one sheet written from a cell store: every cell of the
// visible columns as a text cell, or as a number in the columns asked for
// when it reads as one. The file is written beside the target and replaces
// it only when the library reports success.
#include "platform/CeldasGrid.h"

#include <QString>
#include <functional>
#include <vector>

struct TOpcionesHojaXlsx {
    QString sHoja = QStringLiteral("Hoja1");
    std::vector<int> columnasNumero;   // cells that read as numbers are written as numbers
    std::function<void()> fnPaso;      // called once per cell
};

// False with the reason when the workbook could not be written; the target
// is then as it was.
bool EscribirHojaXlsx(const QString& sRuta, const TCeldasGrid& celdas, const TOpcionesHojaXlsx& o, QString& sError);
