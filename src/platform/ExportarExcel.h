#pragma once
// A grid's selection, with the grid's heading rows and columns, into a new
// workbook, saved under a name or opened with the desktop's program; and a
// workbook opened for the importers.
#include "platform/OperacionesGrid.h"

#include <QString>

class TAdvStringGrid;
class TCeldasGrid;
class TMsExcel;

// The file written (the temporary copy opened, for an empty sTitulo); empty
// when none, after a warning.
QString ExportarSeleccionExcel(const TCeldasGrid& grid, const TRectGrid& sel, const QString& sTitulo);
QString ExportarSeleccionExcel(const TAdvStringGrid& grid, const QString& sTitulo);
// False with the reason in Excel.sError for a file that is no readable workbook.
bool AbrirDocExcel(const QString& sFich, TMsExcel& Excel);

// The selection's copy: the fixed columns and rows, then the selected ones,
// each CR turned into LF.
TCeldasGrid CopiaSeleccion(const TCeldasGrid& grid, const TRectGrid& sel);
// Step 4 and 5 of the export over a target name: the clean-up of the file
// name (never its folder), the 200-character cut keeping the extension and
// the kind; the name without ".xls"/".xlsx".
QString NombreExportacionExcel(const QString& sTitulo, int& nTipo);
