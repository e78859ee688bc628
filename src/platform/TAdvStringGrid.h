#pragma once
// The string grid of the dialogs: a table view over its own cell store
// (CeldasGrid.h) with fixed rows and columns, the current cell and the
// rectangular or whole-row selection, per-column painting (plain text, HTML,
// colour swatch, check box), row heights fitted to their text, rows dragged by
// their fixed cells and a row filter. Its own in-place editing is off: the
// editors of a dialog come from TEdicionGrid (EdicionGrid.h), which the grid's
// key signals (Enter, F2, a typed character) open.
#include "platform/CeldasGrid.h"

#include <QColor>
#include "platform/OperacionesGrid.h"

#include <QRegularExpression>
#include <QTableView>
#include <functional>
#include <map>
#include <set>
#include <vector>

class TModeloGrid;

enum class TTipoColumnaGrid {
    Texto,     // plain text, lines separated by CR (or CR LF)
    Html,      // rendered HTML while VerHtml() is on, else its source as plain text (fixed columns too)
    Color,     // a swatch of the colour whose Windows value (red in the low byte) is the cell's text
    Casilla,   // a check box, checked when the cell reads "1"
    Icono      // a small document image, in cells that are not empty
};

// A row filter condition on one column; a row is shown when all hold.
struct TFiltroGrid {
    enum TCondicion { Vacia, NoVacia, Patron };
    int nCol = 0;
    TCondicion cond = NoVacia;   // Vacia, NoVacia: the trimmed cell is (not) empty
    QString sPatron;             // Patron: '*' stands for any run, letter case ignored
};

class TAdvStringGrid : public QTableView {
    Q_OBJECT
public:
    explicit TAdvStringGrid(QWidget* AOwner = nullptr);
    ~TAdvStringGrid() override;

    // Cells: any column (hidden ones too) of a row below RowCount; outside
    // they read as empty and a write is ignored.
    QString Cells(int c, int r) const { return celdas.Cell(c, r); }
    void SetCells(int c, int r, const QString& s);
    // The store itself, for the plain functions of OperacionesGrid.h; call
    // Actualizar() after changing it.
    TCeldasGrid& Celdas() { return celdas; }
    const TCeldasGrid& Celdas() const { return celdas; }
    void Actualizar();
    // Changes between the two are shown once, at EndUpdate (nested calls count).
    void BeginUpdate() { ++nActualizando; }
    void EndUpdate();

    int ColCount() const { return celdas.ColCount(); }
    int RowCount() const { return celdas.RowCount(); }
    int FixedCols() const { return celdas.FixedCols(); }
    int FixedRows() const { return celdas.FixedRows(); }
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetFixedCols(int n);
    void SetFixedRows(int n);
    bool EsFija(int c, int r) const { return c < FixedCols() || r < FixedRows(); }

    // The current cell; setting it makes it the whole selection.
    int Col() const;
    int Row() const;
    void SetCelda(int c, int r);
    // The selected rectangle (the current cell when nothing is selected).
    TRectGrid Selection() const;
    void SetSelection(const TRectGrid& sel);
    void SetSeleccionFilas(bool f);   // a click selects whole rows
    bool RowSelected(int r) const;    // inside the selection's rows (the current row counts)

    // A cell's rectangle in the grid's coordinates, or in those of another widget.
    QRect CellRect(int c, int r) const;
    QRect CellRectEn(const QWidget* destino, int c, int r) const;

    // Column widths: a width given here (or by SetDefaultColWidth for every
    // column, or by the user's drag) stays; the other visible columns share
    // what is left of the grid's width, the last of them taking the rest, and
    // none narrower than its header text.
    int ColWidths(int c) const { return columnWidth(c); }
    int AnchoMinimo(int c) const;   // what column c needs to show its header (a fixed column: its cells too)
    void SetColWidths(int c, int n);
    void SetDefaultColWidth(int n);
    void AjustarAnchos();
    int RowHeights(int r) const;
    void SetRowHeights(int r, int n);
    void SetDefaultRowHeight(int n);
    void AutoSizeRow(int r);           // the row's height fitted to its tallest visible text
    void AutoSizeRows();               // every row, the header row included
    void SetColumnasRedimensionables(bool f);
    void SetFilasRedimensionables(bool f);

    // Rows dragged by their fixed cells, or by any cell in a grid without fixed
    // columns. The drop calls MoverFila, which calls fnMoverFila (by default a
    // move among the rows below the fixed ones): the row landed on, or -1.
    void SetMoverFilas(bool f) { fMoverFilas = f; }
    int MoverFila(int nDesde, int nHasta);
    std::function<int(TCeldasGrid&, int nDesde, int nHasta)> fnMoverFila;
    // The background of a data cell that is not selected; an invalid colour
    // (or no function) leaves the palette's.
    std::function<QColor(int c, int r)> fnColorFondo;

    void SetTipoColumna(int c, TTipoColumnaGrid t);
    TTipoColumnaGrid TipoColumna(int c) const;
    bool VerHtml() const { return fVerHtml; }
    void SetVerHtml(bool f);           // HTML columns rendered, or their source shown
    // Fixed cells (not of the heading row) of an HTML column drawn and
    // measured as HTML too.
    void SetHtmlEnFijas(bool f);
    // The heading row, and the cells of a column, drawn in bold.
    void SetNegritaCabecera(bool f);
    void SetColumnaNegrita(int c, bool f);
    bool ColumnaNegrita(int c) const { return columnasNegrita.count(c) > 0; }
    // Every cell that holds a text shows it whole as its hint (HTML rendered).
    void SetPistasCeldas(bool f) { fPistasCeldas = f; }
    bool Casilla(int c, int r) const { return Cells(c, r) == QStringLiteral("1"); }
    void SetCasilla(int c, int r, bool f);

    // Row filter: the conditions are applied, or all rows shown again, as a whole.
    void SetFiltro(const std::vector<TFiltroGrid>& filtro);
    void SetFiltroActivo(bool f);
    bool FiltroActivo() const { return fFiltroActivo; }
    // Rows as shown: their count (fixed rows included), the real row of a
    // shown row, and the shown row of a real one (-1 when hidden).
    int FilasMostradas() const;
    int FilaReal(int nMostrada) const;
    int FilaMostrada(int nReal) const;

    bool FilaCumpleFiltro(int r) const;

Q_SIGNALS:
    void TeclaEnter();                        // Enter typed in the grid
    void TeclaF2();                           // F2 typed in the grid
    void TextoTecleado(const QString& s);     // a character typed on a cell that is not fixed
    void DobleClic();                         // double-click on a cell that is not fixed
    void CopiarPedido();                      // Ctrl+C
    void PegarPedido();                       // Ctrl+V
    void CasillaCambiada(int c, int r, bool fMarcada);
    void CeldaCambiada(int c, int r);         // the current cell changed
    void FilaMovida(int nDesde, int nHasta);
    // Left press on a fixed cell of a data row (which stays not current).
    void FijaPulsada(int c, int r, Qt::KeyboardModifiers mods);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers mods) override;
    void currentChanged(const QModelIndex& actual, const QModelIndex& anterior) override;
    void resizeEvent(QResizeEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void updateGeometries() override;

private:
    friend class TModeloGrid;
    friend class TDelegadoGrid;
    void Sincronizar();
    void AjustarCabecera();
    void ReconstruirMostradas();
    int AltoTexto(int c, int r) const;
    // Shift with a move key: the selection runs from the anchor (the cell
    // made current last without Shift) to the new current cell.
    bool ExtiendeSeleccion(QKeyEvent* e);
    bool PintaHtml(int c, int r) const;   // the cell is drawn as rendered HTML
    QFont FuenteCelda(int c, int r) const;
    int FilaBordeEn(const QPoint& p) const;   // the row whose bottom edge is under p in a fixed column, or -1

    TCeldasGrid celdas{5, 5};
    TModeloGrid* modelo = nullptr;
    int nActualizando = 0;
    bool fMoverFilas = false;
    bool fFilasRedimensionables = true;
    int nFilaArrastre = -1;       // the row being dragged
    int nFilaMedida = -1;         // the row whose height is being dragged
    int nYMedida = 0;
    int nAltoMedida = 0;
    bool fVerHtml = true;
    bool fHtmlEnFijas = false;
    QPersistentModelIndex ancla;
    bool fExtendiendo = false;
    std::set<int> columnasNegrita;
    bool fPistasCeldas = false;
    std::map<int, TTipoColumnaGrid> tiposColumna;
    std::set<int> anchosDados;       // columns whose width was given
    bool fAnchoDefectoDado = false;  // every column's width was given
    bool fAjustandoAnchos = false;
    int nColumnasVistas = -1;        // the visible columns when the widths were last shared
    std::vector<TFiltroGrid> filtroGrid;
    std::vector<QRegularExpression> patrones;   // one per condition of filtroGrid
    bool fFiltroActivo = false;
    std::vector<int> filasMostradas;   // the real data rows shown, while the filter is on
};
