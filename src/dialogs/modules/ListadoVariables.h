#pragma once
// The variable listing without widgets: every answer field of the study in
// 30 columns, one line per entry of its codes, references, default values,
// filters, jumps and controls, and its copy as tab-separated text.
#include <QString>
#include <QStringList>

class TCeldasGrid;

inline constexpr int nColsListado = 30;

// The 30 header texts, column 0 to 29.
QStringList CabecerasListado();
// The grid store filled: row 0 the headers, then the fields of the registry
// in order; no empty last row. Texts in nIdioma, conditions with the words
// of the interface language sIdiomaInterfaz.
void RellenarListado(TCeldasGrid& celdas, int nIdioma, const QString& sIdiomaInterfaz);
// The copy text: the header line, then rows nDesde .. nHasta, 30 fields each,
// every line ended by CR LF.
QString CopiaListado(const TCeldasGrid& celdas, int nDesde, int nHasta);
