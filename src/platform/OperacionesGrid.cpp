/*
 * Works on grids held as a TCeldasGrid plus the TParamGrid that states their variant: moving,
 * copying, pasting, deleting, sorting and dragging rows. A list grid keeps one unfinished row at
 * the bottom, which EsFilaFinal recognises and ConvertirEnEntrada turns into an entry while
 * appending the next one. ProbarEntrada and PegarGrid grow the grid through that step, and sort
 * and drag stop above that row. No state is kept here between calls: the cells are the only thing
 * changed, and row and column bounds are inclusive.
 */
#include "platform/OperacionesGrid.h"

#include <algorithm>

namespace {

constexpr QChar cTab = u'\t';
constexpr QChar cCR = u'\r';
constexpr QChar cLF = u'\n';
const QString sCRLF = QStringLiteral("\r\n");

bool Contiene(const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); }

bool EsControl(QChar ch) { return ch.unicode() < 0x20; }

// Blanks and control characters at both ends removed, as the platform's trim did.
QString Recortar(const QString& s)
{
    qsizetype i = 0, j = s.size();
    while (i < j && s[i].unicode() <= 0x20) ++i;
    while (j > i && s[j - 1].unicode() <= 0x20) --j;
    return s.mid(i, j - i);
}

// Numbers restart at 1 under the fixed rows and must leave the last row alone: with numbering on,
// a number in its column 0 would stop EsFilaFinal from recognising it.
void Renumerar(TCeldasGrid& celdas, const TParamGrid& p)
{
    if (!p.fNumerar) return;
    const int nUltima = celdas.RowCount() - 2;   // the trailing row stays without number
    for (int r = celdas.FixedRows(); r <= nUltima; ++r)
        celdas.SetCell(0, r, QString::number(r - celdas.FixedRows() + 1));
}

// The last row of the data rows that a sort or a drag may reach.
int UltimaFilaDatos(const TCeldasGrid& celdas, const TParamGrid& p)
{
    // The last row is left out only while it is still unfinished; once numbered it counts as data.
    // With 5 rows and an unfinished row 4, the result is 3.
    const int nUltima = celdas.RowCount() - 1;
    return p.tipo == TTipoGrid::Lista && EsFilaFinal(celdas, p, nUltima) ? nUltima - 1 : nUltima;
}

}   // namespace

bool EsFilaFinal(const TCeldasGrid& celdas, const TParamGrid& p, int r)
{
    // Where entries are not numbered there is no number cell to tell them apart, so the last row
    // below the fixed ones always counts as the trailing row.
    return p.tipo == TTipoGrid::Lista && r >= celdas.FixedRows() && r == celdas.RowCount() - 1 &&
           (!p.fNumerar || celdas.Cell(0, r).isEmpty());
}

void ConvertirEnEntrada(TCeldasGrid& celdas, const TParamGrid& p)
{
    const int r = celdas.RowCount() - 1;
    // A grid with nothing but fixed rows has no row to convert.
    if (r < celdas.FixedRows()) return;
    if (p.fNumerar) celdas.SetCell(0, r, QString::number(r));
    celdas.SetRowCount(r + 2);
    // The new last row needs an empty column 0, or EsFilaFinal would not find it in a numbered
    // grid.
    celdas.LimpiarFila(r + 1);
}

bool ProbarEntrada(TCeldasGrid& celdas, const TParamGrid& p, int c)
{
    const int r = celdas.RowCount() - 1;
    // Returns true only when the grid has grown by a row, so a caller can tell a new entry from a
    // plain edit.
    if (p.tipo != TTipoGrid::Lista || !EsFilaFinal(celdas, p, r)) return false;
    if (!p.columnasQuePrueban.empty() && !Contiene(p.columnasQuePrueban, c)) return false;
    // Without key columns of its own, the grid asks only for column F to be filled.
    const std::vector<int> claves = p.columnasClave.empty() ? std::vector<int>{p.F} : p.columnasClave;
    for (int k : claves)
        if (celdas.Cell(k, r).isEmpty()) return false;
    ConvertirEnEntrada(celdas, p);
    return true;
}

bool SigCeldaGrid(const TCeldasGrid& celdas, int F, TCeldaGrid actual, int nIncCol, int nIncFil, TCeldaGrid& nueva,
                  int nUltima)
{
    const int R = celdas.RowCount();
    // From here C is one past the last column a move may reach, not necessarily the grid's own
    // column count.
    const int C = nUltima >= 0 ? std::min(nUltima + 1, celdas.ColCount()) : celdas.ColCount();
    // At least two rows are needed because the clamp below runs from 1 to R - 1 and its bounds
    // must not cross.
    if (F < 0 || C - 1 < F || R < 2) return false;
    int c = actual.nCol + nIncCol;
    int d = nIncFil;
    // A step left of F wraps to the last column of the row above. With F = 1 and columns up to 3,
    // one step back from column 1 of row 2 gives column 3 of row 1; from row 1 the clamp keeps the
    // row, so it gives column 3 of row 1 too.
    if (c < F) {
        c = C - 1;
        --d;
    }
    // A step past the last column wraps the other way, to column F one row down. On the last row
    // the clamp holds the row, so the move returns to that row's first editable column.
    const bool fPasa = c > C - 1;
    if (fPasa) ++d;
    nueva.nFila = std::clamp(actual.nFila + d, 1, R - 1);
    nueva.nCol = fPasa ? F : c;
    return true;
}

QString CopiarGrid(const TCeldasGrid& celdas, const TParamGrid& p, const TRectGrid& sel)
{
    const int C = celdas.ColCount();
    const TParamCopia& pc = p.copia;
    std::vector<int> columnas;
    if (pc.fRectangulo)
        for (int c = std::max(sel.Left, 0); c <= std::min(sel.Right, C - 1); ++c) columnas.push_back(c);
    else if (pc.columnas.empty())
        for (int c = 1; c < C; ++c) columnas.push_back(c);
    else
        for (int c : pc.columnas)
            if (c >= 0 && c < C) columnas.push_back(c);   // hidden columns never travel

    // Fixed rows are never copied, and a selection entirely outside the data rows gives an empty
    // text.
    const int nTop = std::max(sel.Top, celdas.FixedRows());
    const int nBottom = std::min(sel.Bottom, celdas.RowCount() - 1);
    QString s;
    for (int r = nTop; r <= nBottom; ++r) {
        for (size_t i = 0; i < columnas.size(); ++i) {
            if (i > 0) s += cTab;
            const QString& sCelda = celdas.Cell(columnas[i], r);
            // With columns 1 and 2 copied, column 2 in conBlanco, and cells A and empty, the line
            // is A, TAB, one blank, CR LF. A column that is also in blancoDetras gets a second
            // blank.
            if (sCelda.isEmpty() && (pc.fRectangulo || Contiene(pc.conBlanco, columnas[i])))
                s += u' ';
            else
                s += sCelda;
            if (Contiene(pc.blancoDetras, columnas[i])) s += u' ';
        }
        if (pc.fTabFinal) s += cTab;
        s += sCRLF;
    }
    return s;
}

bool VaciarBlancosCopiados(TCeldasGrid& celdas, const TParamGrid& p, const TRectGrid& sel)
{
    // The rectangle form puts blanks in the text for any empty cell and does not use conBlanco, so
    // there is nothing to undo in the cells.
    if (p.copia.fRectangulo) return false;
    bool fCambio = false;
    for (int r = std::max(sel.Top, celdas.FixedRows()); r <= std::min(sel.Bottom, celdas.RowCount() - 1); ++r)
        for (int c : p.copia.conBlanco)
            if (c >= 0 && c < celdas.ColCount() && celdas.Cell(c, r) == QLatin1String(" ")) {
                celdas.SetCell(c, r, QString());
                fCambio = true;
            }
    return fCambio;
}

// One pass over the text, each turn writing one field or taking one line end. A line also ends at
// nUltCol, so extra fields spill over: with columns 1 to 2 and the text a TAB b TAB d pasted at
// entry row 3, a and b fill row 3 and d lands in column 1 of row 4. Cells that a short line does
// not reach keep their text.
TCeldaGrid PegarGrid(TCeldasGrid& celdas, const TParamGrid& p, const QString& sTexto, int nFila)
{
    const TParamPegado& pp = p.pegado;
    const int nCol0 = pp.nColInicio >= 0 ? pp.nColInicio : p.F;
    const int nUltCol = pp.nUltimaCol >= 0 ? std::min(pp.nUltimaCol, celdas.ColCount() - 1) : celdas.ColCount() - 1;
    // A start outside the data rows or past the last column writes nothing.
    if (nFila < celdas.FixedRows() || nFila >= celdas.RowCount() || nCol0 > nUltCol) return {nCol0, nFila};

    // The special first column holds for the first line alone, since finLinea goes back to nCol0.
    int c = pp.nColPrimera >= 0 ? std::min(pp.nColPrimera, nUltCol) : nCol0, r = nFila;
    const qsizetype n = sTexto.size();
    qsizetype i = 0;
    bool fParar = false;
    // AlFinalConCampo: a line ended; the next field goes to the end of the grid.
    bool fAlFinal = false;
    auto ultimaConTexto = [&] {
        const int u = celdas.RowCount() - 1;
        for (int k = nCol0; k <= nUltCol; ++k)
            if (!celdas.Cell(k, u).isEmpty()) return true;
        return false;
    };
    // The last row, once it holds text, becomes an entry and the paste goes on below it.
    auto irAlFinal = [&] {
        if (ultimaConTexto()) ConvertirEnEntrada(celdas, p);
        r = celdas.RowCount() - 1;
        fAlFinal = false;
    };

    // A line end: the position goes to the first column of the next row.
    auto finLinea = [&] {
        c = nCol0;
        const int nUltima = celdas.RowCount() - 1;
        switch (pp.filas) {
        case TFilasPegado::AlFinal:
            r = std::min(r + 1, nUltima);
            ConvertirEnEntrada(celdas, p);
            r = celdas.RowCount() - 1;
            break;
        case TFilasPegado::AlFinalConCampo:
            // Nothing grows until a further field comes.
            fAlFinal = true;
            break;
        case TFilasPegado::Abajo:
        case TFilasPegado::Para:
            // A list grid grows only when the line ended on its trailing row; a paste over
            // existing entries walks down through them first.
            if (p.tipo == TTipoGrid::Lista) {
                if (EsFilaFinal(celdas, p, r)) {
                    ConvertirEnEntrada(celdas, p);
                    r = celdas.RowCount() - 1;
                } else {
                    r = std::min(r + 1, nUltima);
                }
            } else if (r < nUltima) {
                ++r;
            } else if (pp.filas == TFilasPegado::Para) {
                fParar = true;
            }
            break;
        }
    };
    // The field's end: a separator in the loose reading, TAB or LF in the strict one.
    auto finCampo = [&](QChar ch) {
        if (!EsControl(ch)) return false;
        if (ch == cLF && pp.fLFEnCampo) return false;
        return true;
    };

    // Each turn must use up at least one character, which is what brings the loop to its end.
    while (!fParar) {
        if (pp.fTabEstricto) {
            // Only control characters that neither end a field nor a line are passed over.
            while (i < n && EsControl(sTexto[i]) && sTexto[i] != cTab && sTexto[i] != cCR && sTexto[i] != cLF) ++i;
        } else {
            while (i < n && EsControl(sTexto[i]) && sTexto[i] != cCR) ++i;
        }
        if (i >= n) break;

        const bool fCampo = sTexto[i] != cCR;
        if (fCampo) {
            // The pending move to the end has to come before the write, or the field would
            // overwrite the line just finished.
            if (fAlFinal) irAlFinal();
            const qsizetype nIni = i;
            while (i < n && !finCampo(sTexto[i])) ++i;
            QString sCampo = sTexto.mid(nIni, i - nIni);
            if (pp.fLFEnCampo) sCampo.replace(cLF, sCRLF);
            // The cut comes before the trim, so leading blanks count towards the length.
            if (pp.fCortar) sCampo.truncate(c == 1 ? 40 : 4096);
            if (pp.fRecortar) sCampo = Recortar(sCampo);
            if (pp.fBlancoVacio && sCampo == QStringLiteral(" ")) sCampo.clear();
            celdas.SetCell(c, r, sCampo);
            // In the strict reading this step also moves past an empty field: for a TAB TAB b, the
            // second TAB is met as a field of no length, written empty and then passed. A CR is
            // left for the line-end test below.
            if (pp.fTabEstricto && i < n && sTexto[i] != cCR) ++i;   // the one separator that ended it
        }
        // A CR right after the last column is taken in the same step, so both reasons together
        // make one line end.
        if (c == nUltCol || (i < n && sTexto[i] == cCR)) {
            if (i < n && sTexto[i] == cCR) {
                ++i;
                if (pp.fTabEstricto && i < n && sTexto[i] == cLF) ++i;
            }
            finLinea();
        } else {
            ++c;
        }
    }

    // A text that closes with a line end still has its move pending: the last row, if it holds
    // text, becomes an entry now.
    if (fAlFinal) irAlFinal();

    switch (pp.tras) {
    case TTrasPegar::Sigue:
        return {c, r};
    case TTrasPegar::FilaInicial:
        // Rows are only ever appended at the bottom, so nFila still names the row where the paste
        // began.
        return {p.F, nFila};
    case TTrasPegar::ColumnaF:
        return {p.F, r};
    }
    return {c, r};
}

// With rows 1 to 3 as entries and row 4 trailing, removing 2 to 4 empties row 4, removes rows 2
// and 3, and leaves row 1 with the trailing row now at 2.
void QuitarFilasGrid(TCeldasGrid& celdas, const TParamGrid& p, int nTop, int nBottom)
{
    nTop = std::max(nTop, celdas.FixedRows());
    nBottom = std::min(nBottom, celdas.RowCount() - 1);
    if (nBottom >= nTop && EsFilaFinal(celdas, p, nBottom)) {
        // The trailing row stays; what a drop-down left in it goes.
        celdas.LimpiarFila(nBottom);
        --nBottom;
    }
    if (nBottom >= nTop) {
        const int nQuitar = nBottom - nTop + 1;
        celdas.QuitarFilas(nTop, nQuitar);
        // At least one row stays below the fixed ones.
        if (celdas.RowCount() <= celdas.FixedRows()) celdas.SetRowCount(celdas.FixedRows() + 1);
        celdas.LimpiarFila(celdas.RowCount() - 1);
    }
    Renumerar(celdas, p);
}

void BorrarGrid(TCeldasGrid& celdas, const TParamGrid& p, int nTop, int nBottom)
{
    switch (p.borrado.forma) {
    case TBorradoGrid::Nada:
        return;
    case TBorradoGrid::QuitarFilas:
        QuitarFilasGrid(celdas, p, nTop, nBottom);
        return;
    case TBorradoGrid::VaciarColumnas:
        for (int r = std::max(nTop, celdas.FixedRows()); r <= std::min(nBottom, celdas.RowCount() - 1); ++r)
            for (int c : p.borrado.columnas)
                if (c >= celdas.FixedCols()) celdas.SetCell(c, r, QString());
        return;
    }
}

void OrdenarGrid(TCeldasGrid& celdas, const TParamGrid& p, const std::vector<int>& columnas, TComparadorCeldas cmp)
{
    celdas.OrdenarFilas(celdas.FixedRows(), UltimaFilaDatos(celdas, p), columnas, std::move(cmp));
}

int MoverFilaGrid(TCeldasGrid& celdas, const TParamGrid& p, int nDesde, int nHasta)
{
    const int nPrimera = celdas.FixedRows(), nUltima = UltimaFilaDatos(celdas, p);
    // This test also rejects a grid without data rows, where the bounds of the clamp below would
    // cross.
    if (nDesde < nPrimera || nDesde > nUltima) return -1;
    // A drop on the trailing row or beyond lands on the last entry: with entries 1 to 3, dragging
    // row 1 to 4 gives 3, and dragging row 3 to 4 moves nothing.
    nHasta = std::clamp(nHasta, nPrimera, nUltima);
    if (nHasta == nDesde) return -1;
    celdas.MoverFila(nDesde, nHasta);
    return nHasta;
}
