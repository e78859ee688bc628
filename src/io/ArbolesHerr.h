#pragma once
// The tree tool without a display: every tree of the study as rows of one
// grid (tree, hierarchy, variable, "Sí"/"No"), the grid's delete, copy and
// paste, the check whose lines go to "arboles.txt", and the rebuild of the
// study's trees from the rows.
#include <QString>
#include <QStringList>
#include <vector>

class TCeldasGrid;

struct TFilaArbol {
    QString sArbol, sJerar, sVariable, sCodigos;
};

// Columns: 0 the row number, then tree, hierarchy, variable, codes.
inline constexpr int nColumnasArboles = 5;

// The study's trees, level by level.
std::vector<TFilaArbol> FilasArboles();
// Rows numbered from 1, one empty unnumbered row at the end.
void LlenarRejillaArboles(TCeldasGrid& g, const std::vector<TFilaArbol>& filas);
// The data rows (1 up to the closing row), empty ones included.
std::vector<TFilaArbol> FilasDeRejilla(const TCeldasGrid& g);
// Rows nDesde..nHasta removed, the closing row kept; the rest renumbered.
void BorrarFilasArboles(TCeldasGrid& g, int nDesde, int nHasta);
// Rows nDesde..nHasta, columns 0 to 4, TAB-separated with CR LF.
QString CopiaFilasArboles(const TCeldasGrid& g, int nDesde, int nHasta);
// The clipboard text from row nFila, column 1: a run of characters below 32
// separates cells (one with a CR also ends the line); the closing row, once
// passed, is numbered and a new one added.
void PegarEnRejillaArboles(TCeldasGrid& g, int nFila, const QString& sTexto);

// The check's lines, in the order of the check; empty when the rows pass.
QStringList ComprobarArboles(const std::vector<TFilaArbol>& filas);
// The study's trees rebuilt from the rows with a tree name. Tree names group
// as the check groups them (without letter case), the tree taking its first
// row's name.
void AplicarArboles(const std::vector<TFilaArbol>& filas);
