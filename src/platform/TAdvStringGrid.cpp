/*
 * Shows a cell store as a table with fixed rows and columns. TModeloGrid gives the view the cells
 * and announces changes, TDelegadoGrid paints them by column kind, and store row 0 is drawn by the
 * horizontal header when there are fixed rows. Setters write the store first; Sincronizar then
 * brings model, header, widths and filter list into line, at once or at the end of an update
 * batch. Keys and mouse either act on the grid or become signals for the owner, which does the
 * editing and the clipboard work.
 */
#include "platform/TAdvStringGrid.h"

#include "common/Misc.h"

#include <QAbstractTableModel>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <algorithm>

namespace {
constexpr int nMargenAlto = 4;   // what a row adds to its text's height
}

// The view's window on the store. It reports the counts it last announced, so
// that a batch of changes to the store reaches the view as proper inserts and
// removals when it is synchronised.
class TModeloGrid : public QAbstractTableModel {
public:
    explicit TModeloGrid(TAdvStringGrid* g) : QAbstractTableModel(g), grid(g) {}

    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : nFilas; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : nColumnas; }

    QVariant data(const QModelIndex& i, int role) const override
    {
        if (!i.isValid()) return {};
        if (role == Qt::ToolTipRole) {
            const QString& s = grid->celdas.Cell(i.column(), i.row());
            return grid->fPistasCeldas && i.row() >= grid->FixedRows() && !s.isEmpty() ? QVariant(s) : QVariant();
        }
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        return grid->celdas.Cell(i.column(), i.row());
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        if (!i.isValid()) return Qt::NoItemFlags;
        // Fixed cells are enabled but not selectable, which keeps them out of the selection.
        if (grid->EsFija(i.column(), i.row())) return Qt::ItemIsEnabled;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Captions come from store row 0. Cells may separate lines with CR, but the header breaks them
    // at LF, so the line ends are converted.
    QVariant headerData(int s, Qt::Orientation o, int role) const override
    {
        if (o != Qt::Horizontal || role != Qt::DisplayRole || grid->FixedRows() < 1) return {};
        QString t = grid->celdas.Cell(s, 0);
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(u'\r', u'\n');
        return t;
    }

    // Growth and shrinkage are announced at the end of the table, wherever the store really
    // changed: 3 announced rows against 5 in the store insert rows 3 to 4. The dataChanged over
    // all cells then repaints whatever moved. Heights and hidden marks therefore stay with the row
    // number and do not follow the contents. Each count changes between its begin and end call, as
    // Qt requires.
    void Sincronizar()
    {
        const int nF = grid->celdas.RowCount(), nC = grid->celdas.ColCount();
        if (nC > nColumnas) {
            beginInsertColumns({}, nColumnas, nC - 1);
            nColumnas = nC;
            endInsertColumns();
        } else if (nC < nColumnas) {
            beginRemoveColumns({}, nC, nColumnas - 1);
            nColumnas = nC;
            endRemoveColumns();
        }
        if (nF > nFilas) {
            beginInsertRows({}, nFilas, nF - 1);
            nFilas = nF;
            endInsertRows();
        } else if (nF < nFilas) {
            beginRemoveRows({}, nF, nFilas - 1);
            nFilas = nF;
            endRemoveRows();
        }
        if (nFilas > 0 && nColumnas > 0) Q_EMIT dataChanged(index(0, 0), index(nFilas - 1, nColumnas - 1));
        if (nColumnas > 0) Q_EMIT headerDataChanged(Qt::Horizontal, 0, nColumnas - 1);
    }

    void CeldaCambiada(int c, int r)
    {
        // The view does not know cells beyond the announced counts; they reach it with the next
        // Sincronizar.
        if (c >= nColumnas || r >= nFilas) return;
        if (r == 0) Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
        Q_EMIT dataChanged(index(r, c), index(r, c));
    }

private:
    TAdvStringGrid* grid;
    int nFilas = 0;
    int nColumnas = 0;
};

// Paints a cell by its column's kind; fixed cells look like buttons.
class TDelegadoGrid : public QStyledItemDelegate {
public:
    explicit TDelegadoGrid(TAdvStringGrid* g) : QStyledItemDelegate(g), grid(g) {}

    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& i) const override
    {
        const int c = i.column(), r = i.row();
        const QString& s = grid->celdas.Cell(c, r);
        const bool fFija = grid->EsFija(c, r);
        const bool fSel = !fFija && (opt.state & QStyle::State_Selected);
        QColor fondo = opt.palette.color(fFija ? QPalette::Button : fSel ? QPalette::Highlight : QPalette::Base);
        // The owner's background colour applies to cells neither fixed nor selected, and an
        // invalid colour means the default one.
        if (!fFija && !fSel && grid->fnColorFondo)
            if (const QColor c2 = grid->fnColorFondo(c, r); c2.isValid()) fondo = c2;
        const QColor texto =
            opt.palette.color(fFija ? QPalette::ButtonText : fSel ? QPalette::HighlightedText : QPalette::Text);
        // A fixed cell is drawn as plain text whatever its column's kind, unless PintaHtml allows
        // markup there; a caption over a check box column thus stays readable.
        const TTipoColumnaGrid tipo = grid->PintaHtml(c, r) ? TTipoColumnaGrid::Html
                                      : fFija               ? TTipoColumnaGrid::Texto
                                                            : grid->TipoColumna(c);
        const QFont fuente = grid->FuenteCelda(c, r);
        p->save();
        p->fillRect(opt.rect, fondo);
        switch (tipo) {
        case TTipoColumnaGrid::Color: {
            // The cell holds a decimal number with red in the low byte: 255 is red, 65280 green,
            // 16711680 blue. Text that is no number reads as 0, black.
            const uint v = s.toUInt();
            p->fillRect(opt.rect.adjusted(2, 2, -2, -2), QColor(int(v & 0xff), int((v >> 8) & 0xff), int((v >> 16) & 0xff)));
            break;
        }
        case TTipoColumnaGrid::Casilla: {
            QStyleOptionButton b;
            const QStyle* st = grid->style();
            const int w = st->pixelMetric(QStyle::PM_IndicatorWidth), h = st->pixelMetric(QStyle::PM_IndicatorHeight);
            b.rect = QRect(opt.rect.center().x() - w / 2, opt.rect.center().y() - h / 2, w, h);
            // Exactly "1" is ticked; any other text, the empty one too, is shown unticked.
            b.state = QStyle::State_Enabled | (s == QStringLiteral("1") ? QStyle::State_On : QStyle::State_Off);
            st->drawPrimitive(QStyle::PE_IndicatorCheckBox, &b, p, grid);
            break;
        }
        case TTipoColumnaGrid::Icono:
            // Any text at all brings up the icon; the text itself is not drawn.
            if (!s.isEmpty()) {
                const int n = std::min({16, opt.rect.width() - 2, opt.rect.height() - 2});
                const QIcon icono = grid->style()->standardIcon(QStyle::SP_FileDialogContentsView);
                icono.paint(p, QRect(opt.rect.center().x() - n / 2, opt.rect.center().y() - n / 2, n, n));
            }
            break;
        case TTipoColumnaGrid::Html:
            // With HTML display off the case falls through, and the markup is drawn as ordinary
            // text.
            if (grid->VerHtml()) {
                QTextDocument doc;
                doc.setDefaultFont(fuente);
                doc.setHtml(s);
                // AltoTexto takes off the same 4 pixels. Change both together, or row heights will
                // be measured for other line breaks than those painted.
                doc.setTextWidth(opt.rect.width() - 4);
                p->setClipRect(opt.rect);
                p->translate(opt.rect.left() + 2, opt.rect.top() + 1);
                QAbstractTextDocumentLayout::PaintContext ctx;
                ctx.palette.setColor(QPalette::Text, texto);
                doc.documentLayout()->draw(p, ctx);
                break;
            }
            [[fallthrough]];
        case TTipoColumnaGrid::Texto:
            p->setFont(fuente);
            p->setPen(texto);
            p->setBrush(fondo);
            TMisc::TextoRect(s, *p, opt.rect, tjtIzq, false);
            break;
        }
        p->restore();
    }

private:
    TAdvStringGrid* grid;
};

TAdvStringGrid::TAdvStringGrid(QWidget* AOwner) : QTableView(AOwner), modelo(new TModeloGrid(this))
{
    setModel(modelo);
    setItemDelegate(new TDelegadoGrid(this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setMouseTracking(true);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setDefaultSectionSize(24);
    horizontalHeader()->setMinimumSectionSize(4);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The signal comes for any width change. The flag filters out the grid's own, and a size of 0
    // on either side means a column hidden or shown. What remains marks the column as given, so
    // AjustarAnchos keeps its width from then on.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int c, int nAntes, int nAhora) {
        if (fAjustandoAnchos) return;
        if (nAntes > 0 && nAhora > 0) anchosDados.insert(c);   // dragged by the user
    });
    Sincronizar();
}

TAdvStringGrid::~TAdvStringGrid() = default;

void TAdvStringGrid::SetCells(int c, int r, const QString& s)
{
    celdas.SetCell(c, r, s);
    // Inside a batch only the store changes, and the closing EndUpdate refreshes everything.
    // Outside one, a single cell is repainted; a caption can also make the header appear or
    // vanish.
    if (nActualizando == 0) {
        modelo->CeldaCambiada(c, r);
        if (r == 0 && FixedRows() >= 1) {
            AjustarCabecera();
            AjustarAnchos();   // a caption may need more room
        }
    }
}

void TAdvStringGrid::Actualizar()
{
    if (nActualizando == 0) Sincronizar();
}

void TAdvStringGrid::EndUpdate()
{
    // Batches nest: only the outermost end synchronises, and an end without a beginning is
    // ignored.
    if (nActualizando > 0 && --nActualizando == 0) Sincronizar();
}

void TAdvStringGrid::Sincronizar()
{
    // The model comes first because the later steps work on the view's rows and columns, which
    // exist only once announced.
    modelo->Sincronizar();
    AjustarCabecera();
    AjustarAnchos();
    // The list is rebuilt from the hidden marks, without testing the filter again; rows added
    // meanwhile show until SetFiltroActivo runs.
    if (fFiltroActivo) ReconstruirMostradas();
    if (!currentIndex().isValid() && RowCount() > FixedRows() && ColCount() > FixedCols())
        SetCelda(FixedCols(), FixedRows());
}

void TAdvStringGrid::AjustarCabecera()
{
    const bool fCabecera = FixedRows() >= 1;
    // A header row without any caption is not drawn.
    bool fTexto = false;
    for (int c = 0; c < ColCount() && fCabecera && !fTexto; ++c) fTexto = !celdas.Cell(c, 0).isEmpty();
    horizontalHeader()->setVisible(fCabecera && fTexto);
    // The header already draws row 0, so the table's own copy is hidden; it comes back when no row
    // is fixed.
    if (RowCount() > 0) setRowHidden(0, fCabecera);
}

void TAdvStringGrid::SetColCount(int n)
{
    celdas.SetColCount(n);
    Actualizar();
}

void TAdvStringGrid::SetRowCount(int n)
{
    celdas.SetRowCount(n);
    Actualizar();
}

void TAdvStringGrid::SetFixedCols(int n)
{
    celdas.SetFixedCols(n);
    Actualizar();
}

void TAdvStringGrid::SetFixedRows(int n)
{
    celdas.SetFixedRows(n);
    Actualizar();
}

int TAdvStringGrid::Col() const
{
    // Without a current cell, Col and Row give the first cell that is not fixed.
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() : FixedCols();
}

int TAdvStringGrid::Row() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : FixedRows();
}

void TAdvStringGrid::SetCelda(int c, int r)
{
    const QModelIndex i = modelo->index(r, c);
    if (!i.isValid()) return;
    QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows) f |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(i, f);
    // The anchor is set here too, since currentChanged does not come when the cell was already
    // current.
    ancla = i;
    scrollTo(i);
}

// Gives the smallest rectangle around the whole selection, or the current cell alone when nothing
// is selected.
TRectGrid TAdvStringGrid::Selection() const
{
    const QItemSelection sel = selectionModel()->selection();
    if (sel.isEmpty()) return {Col(), Row(), Col(), Row()};
    TRectGrid r{sel.first().left(), sel.first().top(), sel.first().right(), sel.first().bottom()};
    for (const QItemSelectionRange& x : sel) {
        r.Left = std::min(r.Left, x.left());
        r.Top = std::min(r.Top, x.top());
        r.Right = std::max(r.Right, x.right());
        r.Bottom = std::max(r.Bottom, x.bottom());
    }
    return r;
}

void TAdvStringGrid::SetSelection(const TRectGrid& s)
{
    const QModelIndex a = modelo->index(s.Top, s.Left), b = modelo->index(s.Bottom, s.Right);
    if (!a.isValid() || !b.isValid()) return;
    // The top left cell becomes current without touching the selection; the whole block then
    // replaces it.
    selectionModel()->setCurrentIndex(a, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
}

void TAdvStringGrid::SetSeleccionFilas(bool f)
{
    setSelectionBehavior(f ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Choosing the current cell again gives the selection its new shape, a whole row or a single
    // cell.
    if (currentIndex().isValid()) SetCelda(Col(), Row());
}

bool TAdvStringGrid::RowSelected(int r) const
{
    const TRectGrid s = Selection();
    return r >= s.Top && r <= s.Bottom;
}

// The result is in the grid's own coordinates, not the viewport's: header cells and table cells
// are each shifted by the position of the widget that draws them.
QRect TAdvStringGrid::CellRect(int c, int r) const
{
    if (r == 0 && FixedRows() >= 1) {
        const QHeaderView* h = horizontalHeader();
        return QRect(h->sectionViewportPosition(c), 0, h->sectionSize(c), h->height()).translated(h->geometry().topLeft());
    }
    return visualRect(modelo->index(r, c)).translated(viewport()->geometry().topLeft());
}

QRect TAdvStringGrid::CellRectEn(const QWidget* destino, int c, int r) const
{
    const QRect rc = CellRect(c, r);
    if (!destino) return rc;
    // The way through global coordinates works for a destination anywhere, also in another window.
    return QRect(destino->mapFromGlobal(mapToGlobal(rc.topLeft())), rc.size());
}

void TAdvStringGrid::SetDefaultColWidth(int n)
{
    // From here on AjustarAnchos leaves the columns alone, and they are no longer stretched to
    // fill the view.
    fAnchoDefectoDado = true;
    horizontalHeader()->setDefaultSectionSize(n);
}

void TAdvStringGrid::SetColWidths(int c, int n)
{
    // A width given in code counts like one dragged by the user. The flag holds back the reactions
    // to this resize, and the remaining columns then share what is left.
    anchosDados.insert(c);
    fAjustandoAnchos = true;
    setColumnWidth(c, n);
    fAjustandoAnchos = false;
    AjustarAnchos();
}

int TAdvStringGrid::AnchoMinimo(int c) const
{
    int n = FixedRows() >= 1 ? horizontalHeader()->sectionSizeHint(c) : 0;
    if (c < FixedCols()) {
        // A fixed column fits its cells (row numbers, names).
        const QFontMetrics fm(font());
        // Only the first 2000 rows are measured, so a longer text further down does not widen the
        // column.
        const int nFilas = std::min(RowCount(), 2000);
        for (int r = FixedRows(); r < nFilas; ++r) n = std::max(n, fm.horizontalAdvance(celdas.Cell(c, r)) + 10);
    }
    return std::max(n, 16);
}

// Gives columns with a set width that width, fixed ones their minimum, and shares the rest among
// the others. With a view of 500, a fixed column of 40 and three free ones, 460 remain: 153, 153
// and, for the last, the 154 left over. A column whose minimum exceeds its share takes it from
// those after it, and when the minimums do not fit the table scrolls sideways.
void TAdvStringGrid::AjustarAnchos()
{
    if (fAnchoDefectoDado || fAjustandoAnchos || ColCount() == 0) return;
    // Setting widths leads back here through resize and geometry events; the flag stops that, so
    // it must be cleared on leaving.
    fAjustandoAnchos = true;
    std::vector<int> libres;
    int nOcupado = 0;
    // updateGeometries compares this count with the header's to notice that a column was hidden or
    // shown.
    nColumnasVistas = 0;
    for (int c = 0; c < ColCount(); ++c) {
        if (isColumnHidden(c)) continue;
        ++nColumnasVistas;
        if (anchosDados.count(c)) {
            nOcupado += columnWidth(c);
        } else if (c < FixedCols()) {
            const int n = AnchoMinimo(c);
            setColumnWidth(c, n);
            nOcupado += n;
        } else {
            libres.push_back(c);
        }
    }
    if (!libres.empty()) {
        int nResto = std::max(0, viewport()->width() - nOcupado);
        const int nCada = nResto / int(libres.size());
        for (size_t i = 0; i < libres.size(); ++i) {
            const int c = libres[i];
            const int n = std::max(AnchoMinimo(c), i + 1 < libres.size() ? nCada : nResto);
            setColumnWidth(c, n);
            nResto = std::max(0, nResto - n);
        }
    }
    fAjustandoAnchos = false;
}

void TAdvStringGrid::resizeEvent(QResizeEvent* e)
{
    QTableView::resizeEvent(e);
    AjustarAnchos();
}

void TAdvStringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    // A column hidden or shown.
    if (!fAjustandoAnchos && horizontalHeader()->count() - horizontalHeader()->hiddenSectionCount() != nColumnasVistas)
        AjustarAnchos();
}

bool TAdvStringGrid::viewportEvent(QEvent* e)
{
    // The viewport narrows when a scroll bar comes.
    if (e->type() == QEvent::Resize) AjustarAnchos();
    return QTableView::viewportEvent(e);
}

int TAdvStringGrid::RowHeights(int r) const
{
    if (r == 0 && FixedRows() >= 1) return horizontalHeader()->height();
    return rowHeight(r);
}

void TAdvStringGrid::SetRowHeights(int r, int n)
{
    if (r == 0 && FixedRows() >= 1)
        horizontalHeader()->setFixedHeight(std::max(n, 4));
    else if (r >= 0 && r < RowCount())
        setRowHeight(r, std::max(n, 4));
}

void TAdvStringGrid::SetDefaultRowHeight(int n)
{
    verticalHeader()->setDefaultSectionSize(n);
    for (int r = 0; r < RowCount(); ++r) setRowHeight(r, n);
}

bool TAdvStringGrid::PintaHtml(int c, int r) const
{
    // Markup needs the global switch and a column of kind Html. In fixed cells it also needs
    // fHtmlEnFijas, and it is refused in the fixed rows on top.
    if (!fVerHtml || TipoColumna(c) != TTipoColumnaGrid::Html) return false;
    if (!EsFija(c, r)) return true;
    return fHtmlEnFijas && r >= FixedRows();
}

QFont TAdvStringGrid::FuenteCelda(int c, int r) const
{
    QFont f = font();
    // Fixed rows take their boldness from the header's font, other rows from the set of bold
    // columns. Painting and AltoTexto both ask here, so text is measured in the font it is drawn
    // with.
    if (r < FixedRows() ? horizontalHeader()->font().bold() : columnasNegrita.count(c) > 0) f.setBold(true);
    return f;
}

void TAdvStringGrid::SetHtmlEnFijas(bool f)
{
    fHtmlEnFijas = f;
    viewport()->update();
}

void TAdvStringGrid::SetNegritaCabecera(bool f)
{
    QFont fuente = horizontalHeader()->font();
    fuente.setBold(f);
    horizontalHeader()->setFont(fuente);
}

void TAdvStringGrid::SetColumnaNegrita(int c, bool f)
{
    if (f)
        columnasNegrita.insert(c);
    else
        columnasNegrita.erase(c);
    viewport()->update();
}

int TAdvStringGrid::AltoTexto(int c, int r) const
{
    const QString& s = celdas.Cell(c, r);
    const QFont fuente = FuenteCelda(c, r);
    const QFontMetrics fm(fuente);
    if (PintaHtml(c, r)) {
        QTextDocument doc;
        doc.setDefaultFont(fuente);
        doc.setHtml(s);
        doc.setTextWidth(columnWidth(c) - 4);
        return int(doc.size().height()) + 2;
    }
    // CR marks the line breaks, so CR LF counts once. "a\rb" in a font 16 high gives 2 * 16 + 4 =
    // 36.
    const int nLineas = ContarCaracter(s, u'\r') + 1;
    return nLineas * fm.height() + nMargenAlto;
}

void TAdvStringGrid::AutoSizeRow(int r)
{
    if (r < 0 || r >= RowCount()) return;
    // Starts from one line of the grid's font, so a row of empty cells keeps a usable height.
    int h = QFontMetrics(font()).height() + nMargenAlto;
    for (int c = 0; c < ColCount(); ++c)
        if (!isColumnHidden(c)) h = std::max(h, AltoTexto(c, r));
    SetRowHeights(r, h);
}

void TAdvStringGrid::AutoSizeRows()
{
    for (int r = 0; r < RowCount(); ++r) AutoSizeRow(r);
}

void TAdvStringGrid::SetColumnasRedimensionables(bool f)
{
    horizontalHeader()->setSectionResizeMode(f ? QHeaderView::Interactive : QHeaderView::Fixed);
}

void TAdvStringGrid::SetFilasRedimensionables(bool f)
{
    fFilasRedimensionables = f;
    if (!f) unsetCursor();
}

// The owner's function, if set, moves the row itself and returns where it landed, negative for a
// refusal. Otherwise the target is held within the rows that are not fixed: with 5 rows, one of
// them fixed, moving row 2 to 9 lands on 4. The current cell follows the row, and FilaMovida goes
// out last, when the grid is up to date.
int TAdvStringGrid::MoverFila(int nDesde, int nHasta)
{
    int nFila = -1;
    if (fnMoverFila) {
        nFila = fnMoverFila(celdas, nDesde, nHasta);
    } else if (nDesde >= FixedRows() && nDesde < RowCount()) {
        nFila = std::clamp(nHasta, FixedRows(), RowCount() - 1);
        if (nFila == nDesde) nFila = -1;
        if (nFila >= 0) celdas.MoverFila(nDesde, nFila);
    }
    if (nFila < 0) return -1;
    Actualizar();
    SetCelda(Col(), nFila);
    Q_EMIT FilaMovida(nDesde, nFila);
    return nFila;
}

void TAdvStringGrid::SetTipoColumna(int c, TTipoColumnaGrid t)
{
    tiposColumna[c] = t;
    viewport()->update();
}

TTipoColumnaGrid TAdvStringGrid::TipoColumna(int c) const
{
    const auto it = tiposColumna.find(c);
    return it == tiposColumna.end() ? TTipoColumnaGrid::Texto : it->second;
}

void TAdvStringGrid::SetVerHtml(bool f)
{
    fVerHtml = f;
    viewport()->update();
}

void TAdvStringGrid::SetCasilla(int c, int r, bool f)
{
    // A box already in the wanted state raises no signal, so a listener may set it again without
    // starting a loop.
    if (r < 0 || r >= RowCount() || Casilla(c, r) == f) return;
    SetCells(c, r, f ? QStringLiteral("1") : QStringLiteral("0"));
    Q_EMIT CasillaCambiada(c, r, f);
}

// Only stores the conditions; SetFiltroActivo applies them. Each condition gets a pattern, used or
// not, because FilaCumpleFiltro finds it by the same index.
void TAdvStringGrid::SetFiltro(const std::vector<TFiltroGrid>& filtro)
{
    filtroGrid = filtro;
    patrones.clear();
    for (const TFiltroGrid& f : filtroGrid) {
        // The text is escaped so that its signs count literally, and then the escaped asterisk
        // becomes ".*". "ab*" ends as \A(?:ab.*)\z: the whole cell has to match, in any case of
        // letters and across line breaks.
        QString s = QRegularExpression::escape(f.sPatron);
        s.replace(QLatin1String("\\*"), QLatin1String(".*"));
        patrones.emplace_back(QStringLiteral("\\A(?:") + s + QStringLiteral(")\\z"),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    }
}

// All conditions have to hold, so an empty filter lets every row through. A cell of blanks counts
// as empty.
bool TAdvStringGrid::FilaCumpleFiltro(int r) const
{
    for (size_t k = 0; k < filtroGrid.size(); ++k) {
        const TFiltroGrid& f = filtroGrid[k];
        const QString& s = celdas.Cell(f.nCol, r);
        switch (f.cond) {
        case TFiltroGrid::Vacia:
            if (!s.trimmed().isEmpty()) return false;
            break;
        case TFiltroGrid::NoVacia:
            if (s.trimmed().isEmpty()) return false;
            break;
        case TFiltroGrid::Patron:
            if (!patrones[k].match(s).hasMatch()) return false;
            break;
        }
    }
    return true;
}

void TAdvStringGrid::SetFiltroActivo(bool f)
{
    fFiltroActivo = f;
    // Rows are hidden in the view and stay in the store, so their numbers do not change. Switching
    // the filter off shows them all again.
    for (int r = FixedRows(); r < RowCount(); ++r) setRowHidden(r, f && !FilaCumpleFiltro(r));
    ReconstruirMostradas();
    // A current row that has just been hidden would leave the cursor out of sight, so it goes to
    // the first row shown.
    if (f && isRowHidden(Row()) && !filasMostradas.empty()) SetCelda(Col(), filasMostradas.front());
}

void TAdvStringGrid::ReconstruirMostradas()
{
    filasMostradas.clear();
    if (!fFiltroActivo) return;
    // The list comes out ascending, which the binary search in FilaMostrada relies on.
    for (int r = FixedRows(); r < RowCount(); ++r)
        if (!isRowHidden(r)) filasMostradas.push_back(r);
}

int TAdvStringGrid::FilasMostradas() const
{
    return fFiltroActivo ? std::min(FixedRows(), RowCount()) + int(filasMostradas.size()) : RowCount();
}

// Turns a position among the shown rows into a store row. With one fixed row and rows 3, 5 and 8
// shown, position 0 is row 0, position 2 is row 5 and position 4 gives -1.
int TAdvStringGrid::FilaReal(int nMostrada) const
{
    if (nMostrada < 0) return -1;
    if (!fFiltroActivo || nMostrada < FixedRows()) return nMostrada < RowCount() ? nMostrada : -1;
    const size_t i = size_t(nMostrada - FixedRows());
    return i < filasMostradas.size() ? filasMostradas[i] : -1;
}

// The inverse of FilaReal: in that example row 5 gives 1 + 1 = 2, and row 4, being hidden, gives
// -1.
int TAdvStringGrid::FilaMostrada(int nReal) const
{
    if (nReal < 0 || nReal >= RowCount()) return -1;
    if (!fFiltroActivo || nReal < FixedRows()) return nReal;
    const auto it = std::lower_bound(filasMostradas.begin(), filasMostradas.end(), nReal);
    return it != filasMostradas.end() && *it == nReal ? FixedRows() + int(it - filasMostradas.begin()) : -1;
}

void TAdvStringGrid::keyPressEvent(QKeyEvent* e)
{
    const bool fCtrl = e->modifiers() & Qt::ControlModifier;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        Q_EMIT TeclaEnter();
        return;
    }
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        e->accept();
        Q_EMIT TeclaF2();
        return;
    }
    if (fCtrl && (e->key() == Qt::Key_C || e->key() == Qt::Key_V)) {
        e->accept();
        if (e->key() == Qt::Key_C)
            Q_EMIT CopiarPedido();
        else
            Q_EMIT PegarPedido();
        return;
    }
    // This comes before the typed characters, as a space is printable and would otherwise start an
    // edit on a check box.
    if (e->key() == Qt::Key_Space && e->modifiers() == Qt::NoModifier && TipoColumna(Col()) == TTipoColumnaGrid::Casilla &&
        !EsFija(Col(), Row())) {
        e->accept();
        SetCasilla(Col(), Row(), !Casilla(Col(), Row()));
        return;
    }
    // A character typed on a cell starts its editing, as in a spreadsheet.
    const QString sTexto = e->text();
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) && !sTexto.isEmpty() &&
        sTexto.at(0).isPrint() && currentIndex().isValid() && !EsFija(Col(), Row())) {
        e->accept();
        Q_EMIT TextoTecleado(sTexto);
        return;
    }
    if (ExtiendeSeleccion(e)) return;
    QTableView::keyPressEvent(e);
}

// Selects from the anchor to the cell the key leads to. With the anchor on row 3, Shift+Down twice
// selects 3-4 and then 3-5, and Shift+Up goes back to 3-4. False leaves the key to the base class.
bool TAdvStringGrid::ExtiendeSeleccion(QKeyEvent* e)
{
    if (!(e->modifiers() & Qt::ShiftModifier) || selectionMode() == QAbstractItemView::SingleSelection) return false;
    static const std::pair<int, CursorAction> aMovimientos[] = {
        {Qt::Key_Up, MoveUp},     {Qt::Key_Down, MoveDown},         {Qt::Key_Left, MoveLeft},
        {Qt::Key_Right, MoveRight}, {Qt::Key_Home, MoveHome},       {Qt::Key_End, MoveEnd},
        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown}};
    const auto* m = std::find_if(std::begin(aMovimientos), std::end(aMovimientos), [&](const auto& x) { return x.first == e->key(); });
    if (m == std::end(aMovimientos)) return false;
    const QModelIndex n = moveCursor(m->second, e->modifiers());
    if (!n.isValid()) return false;
    e->accept();
    const QModelIndex a = ancla.isValid() ? QModelIndex(ancla) : currentIndex();
    QItemSelectionModel::SelectionFlags f = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows) f |= QItemSelectionModel::Rows;
    // currentChanged would otherwise move the anchor to the new cell, and the block could not grow
    // beyond one step.
    fExtendiendo = true;
    selectionModel()->setCurrentIndex(n, QItemSelectionModel::NoUpdate);
    selectionModel()->select(QItemSelection(a.isValid() ? a : n, n), f);
    fExtendiendo = false;
    scrollTo(n);
    return true;
}

int TAdvStringGrid::FilaBordeEn(const QPoint& p) const
{
    if (!fFilasRedimensionables) return -1;
    const int c = columnAt(p.x());
    if (c < 0 || c >= FixedCols()) return -1;
    // Just below an edge the pointer is already over the next row, so nearby heights are probed
    // too, from above first. For a row from y 48 to 72, a pointer at 73 probes 71, finds that row
    // and is 1 pixel from its edge.
    for (int dy : {-2, -1, 0, 1, 2}) {
        const int r = rowAt(p.y() + dy);
        if (r < 0) continue;
        const int nBorde = rowViewportPosition(r) + rowHeight(r);
        if (std::abs(p.y() - nBorde) <= 2) return r;
    }
    return -1;
}

void TAdvStringGrid::mousePressEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    const QModelIndex i = indexAt(p);
    if (e->button() == Qt::LeftButton) {
        // The edge is tested before the fixed cell it lies on, or the press would start dragging
        // the row instead of changing its height.
        const int rBorde = FilaBordeEn(p);
        if (rBorde >= 0) {
            nFilaMedida = rBorde;
            nYMedida = p.y();
            nAltoMedida = rowHeight(rBorde);
            e->accept();
            return;
        }
    }
    if (i.isValid() && EsFija(i.column(), i.row())) {
        // Fixed cells never become current; a row is dragged by them.
        if (fMoverFilas && e->button() == Qt::LeftButton && i.row() >= FixedRows()) nFilaArrastre = i.row();
        e->accept();
        if (e->button() == Qt::LeftButton && i.row() >= FixedRows()) Q_EMIT FijaPulsada(i.column(), i.row(), e->modifiers());
        return;
    }
    QTableView::mousePressEvent(e);
    // Without fixed columns a row is dragged by any of its cells. The base class has had the press
    // already, so the cell is selected as well.
    if (fMoverFilas && FixedCols() == 0 && e->button() == Qt::LeftButton && i.isValid() && i.row() >= FixedRows())
        nFilaArrastre = i.row();
    if (i.isValid() && e->button() == Qt::LeftButton && TipoColumna(i.column()) == TTipoColumnaGrid::Casilla)
        SetCasilla(i.column(), i.row(), !Casilla(i.column(), i.row()));
}

void TAdvStringGrid::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint p = e->position().toPoint();
    if (nFilaMedida >= 0) {
        // The height is worked out from the press, not from the last move, so no error adds up: 24
        // pressed at y 100 and moved to 110 gives 34.
        setRowHeight(nFilaMedida, std::max(4, nAltoMedida + p.y() - nYMedida));
        return;
    }
    // The base class does not see these moves, so dragging a row does not stretch the selection.
    if (nFilaArrastre >= 0) {
        setCursor(Qt::ClosedHandCursor);
        return;
    }
    // Mouse tracking brings moves without a button, which show the resize cursor near a row edge
    // and take it away again.
    if (e->buttons() == Qt::NoButton) {
        if (FilaBordeEn(p) >= 0)
            setCursor(Qt::SplitVCursor);
        else
            unsetCursor();
    }
    QTableView::mouseMoveEvent(e);
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (nFilaMedida >= 0) {
        nFilaMedida = -1;
        return;
    }
    if (nFilaArrastre >= 0) {
        const int nDesde = nFilaArrastre;
        nFilaArrastre = -1;
        unsetCursor();
        const int y = e->position().toPoint().y();
        int nHasta = rowAt(y);
        // A release above the rows aims at the first one not fixed, a release below them at the
        // last.
        if (nHasta < 0) nHasta = y < 0 ? FixedRows() : RowCount() - 1;
        if (nHasta != nDesde) MoverFila(nDesde, nHasta);
        // The press reached the base class only when there are no fixed columns, and then it needs
        // the matching release.
        if (FixedCols() == 0) QTableView::mouseReleaseEvent(e);
        return;
    }
    QTableView::mouseReleaseEvent(e);
}

void TAdvStringGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    // A double click on a fixed cell or on empty space is swallowed, so DobleClic always refers to
    // an ordinary cell.
    if (!i.isValid() || EsFija(i.column(), i.row())) {
        e->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(e);
    Q_EMIT DobleClic();
}

QModelIndex TAdvStringGrid::moveCursor(CursorAction accion, Qt::KeyboardModifiers mods)
{
    const QModelIndex i = QTableView::moveCursor(accion, mods);
    if (!i.isValid()) return i;
    // The base class may land on a fixed cell, as Home does in a grid with a fixed first column;
    // the move is pushed on to the first free row and column. If the grid has none, the cursor
    // stays where it is.
    const int c = std::max(i.column(), FixedCols()), r = std::max(i.row(), FixedRows());
    const QModelIndex j = modelo->index(r, c);
    return j.isValid() ? j : currentIndex();
}

void TAdvStringGrid::currentChanged(const QModelIndex& actual, const QModelIndex& anterior)
{
    QTableView::currentChanged(actual, anterior);
    // The anchor follows the current cell except while ExtiendeSeleccion moves it.
    if (!fExtendiendo) ancla = actual;
    if (actual.isValid()) Q_EMIT CeldaCambiada(actual.column(), actual.row());
}
