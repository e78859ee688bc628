#pragma once
// The cells of a string grid without any widget: strings by (column, row),
// kept also in columns beyond the visible column count (hidden columns), with
// the fixed rows and columns and the row operations that carry every cell of
// a row, hidden ones included.
#include <QString>
#include <functional>
#include <vector>

// Compares two cell texts: < 0, 0 or > 0.
using TComparadorCeldas = std::function<int(const QString&, const QString&)>;

class TCeldasGrid {
public:
    TCeldasGrid(int nColumnas = 5, int nFilas = 5);

    // Visible columns and rows. Lowering ColCount keeps the cells beyond it
    // (they become hidden columns); lowering RowCount drops the rows cut off.
    int ColCount() const { return nColCount; }
    int RowCount() const { return int(filas.size()); }
    void SetColCount(int n);
    void SetRowCount(int n);
    int FixedCols() const { return nFixedCols; }
    int FixedRows() const { return nFixedRows; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    // Any column from 0 up (hidden ones too) of a row below RowCount; outside
    // the store a cell reads as empty, and a write is ignored.
    const QString& Cell(int c, int r) const;
    void SetCell(int c, int r, const QString& s);
    // One past the last column that holds a cell in any row (at least ColCount).
    int ColumnasUsadas() const;

    // Row operations: each moves whole rows, every column of them.
    void LimpiarFila(int r);                         // every cell of the row emptied
    void InsertarFilas(int r, int n);                // n empty rows before row r (r == RowCount appends)
    void QuitarFilas(int r, int n);                  // rows r .. r + n - 1
    void MoverFila(int nDesde, int nHasta);          // the row taken out and put back at nHasta
    // Stable sort of rows nPrimera .. nUltima by the given columns, the first
    // deciding; an empty comparer compares without letter case, then with it.
    void OrdenarFilas(int nPrimera, int nUltima, const std::vector<int>& columnas, TComparadorCeldas cmp = {});
    void Limpiar();                                  // every cell of every row emptied

    static int CompararTexto(const QString& a, const QString& b);

private:
    bool FilaValida(int r) const { return r >= 0 && r < RowCount(); }

    std::vector<std::vector<QString>> filas;   // filas[r][c]; a row holds only up to its last written cell
    int nColCount = 5;
    int nFixedCols = 1;
    int nFixedRows = 1;
};
