#pragma once
// Clipboard text pasted into the open-field grid of the semi-open question:
// each run of printable characters is one cell (trimmed); control characters
// other than CR are skipped; a CR, or filling the last column, starts the
// next row, appending a numbered row when the trailing row was filled.
#include "platform/CeldasGrid.h"

// Columns 1 .. nUltimaCol from row nFila; returns the row reached.
int PegarFilasAbiertas(TCeldasGrid& celdas, const QString& sTexto, int nFila, int nUltimaCol);
