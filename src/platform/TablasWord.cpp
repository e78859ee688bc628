// The document's tables built from grids: the blocks a wide grid is cut
// into, each builder's widths, styles and rows, and the cell operations.
#include "platform/TMsWord.h"

#include "common/Mensajes.h"
#include "model/EstudioActual.h"
#include "model/TTablaItems.h"
#include "platform/CeldasGrid.h"

namespace {

TCeldaWord Celda(const QString& s)
{
    TCeldaWord c;
    c.parrafos = {s};
    return c;
}

// Every cell's "~|SALTO|~" as a line break.
void SaltosDeLinea(TTablaWord& t)
{
    for (TFilaWord& f : t.filas)
        for (TCeldaWord& c : f.celdas) {
            for (QString& p : c.parrafos) p.replace(QLatin1String("~|SALTO|~"), QString(QChar(0x0B)));
            if (c.anidada) SaltosDeLinea(*c.anidada);
        }
}

TTablaWord UnaTabla(const std::vector<std::vector<TFilaWord>>& bloques, bool fBordes, int nAnchoPct)
{
    TTablaWord t;
    t.fBordes = fBordes;
    t.nAnchoPct = nAnchoPct;
    for (const auto& b : bloques) t.filas.insert(t.filas.end(), b.begin(), b.end());
    return t;
}

void SinPartir(TTablaWord& t)
{
    for (TFilaWord& f : t.filas) f.fNoPartir = true;
}

// Column k (0-based) of every row: width in percent and style.
void Columna(TTablaWord& t, size_t k, double nPct, const QString& sEstilo)
{
    for (TFilaWord& f : t.filas)
        if (k < f.celdas.size()) {
            f.celdas[k].nAnchoPct = nPct;
            if (!sEstilo.isEmpty()) f.celdas[k].sEstilo = sEstilo;
        }
}

}   // namespace

std::vector<std::vector<TFilaWord>> TMsWord::BloquesDeGrid(const TCeldasGrid& grid, int nFijas, int W)
{
    nFijas = std::clamp(nFijas, 0, grid.ColCount());
    const int a = std::max(1, W - nFijas);
    const int nDatos = grid.ColCount() - nFijas;
    const int b = nDatos > 0 ? (nDatos - 1) / a : 0;
    const int nColumnas = a < nDatos ? nFijas + a : grid.ColCount();
    std::vector<std::vector<TFilaWord>> bloques;
    for (int j = 0; j <= b; ++j) {
        const int e = nDatos <= 0 ? -1 : j < b ? a - 1 : (nDatos - 1) % a;
        std::vector<TFilaWord> filas;
        for (int r = 0; r < grid.RowCount(); ++r) {
            TFilaWord f;
            for (int c = 0; c < nFijas; ++c) f.celdas.push_back(Celda(grid.Cell(c, r)));
            for (int c = nFijas + j * a; c <= nFijas + j * a + e; ++c) f.celdas.push_back(Celda(grid.Cell(c, r)));
            while (int(f.celdas.size()) < nColumnas) f.celdas.push_back(Celda(QString()));
            filas.push_back(std::move(f));
        }
        bloques.push_back(std::move(filas));
    }
    return bloques;
}

bool TMsWord::Informar(bool fBien, const char* sPrefijo)
{
    if (!fBien) MostrarMensajeError(QString::fromUtf8(sPrefijo) + sError);
    return fBien;
}

bool TMsWord::ExportarTabla(const TCeldasGrid& grid)
{
    bool fBien = true;
    for (auto& b : BloquesDeGrid(grid, grid.FixedCols(), 15)) {
        TTablaWord t = UnaTabla({b}, true, 100);
        for (size_t r = 0; r < t.filas.size(); ++r)
            for (size_t c = 0; c < t.filas[r].celdas.size(); ++c) {
                TCeldaWord& x = t.filas[r].celdas[c];
                x.fNegrita = int(r) < grid.FixedRows() || int(c) < grid.FixedCols();
                if (c == 0) x.nAnchoPt = 100;
            }
        fBien = InsTabla(t) && fBien;
    }
    return fBien;
}

bool TMsWord::ExportarTextosAux(const TCeldasGrid& grid, int nColumna, int nFila, const QString& sCadena,
                                const std::vector<int>&, bool fBorde)
{
    // A row wider than a block goes on in the same table.
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, grid.FixedCols(), 15), fBorde, 0);
    SaltosDeLinea(t);
    // An answer cell outside the table leaves the table as the grid had it.
    if (!sCadena.isEmpty()) SetTextToTable(t, nFila + 1, nColumna + 1, sCadena, QStringLiteral("RespuestaTexto"));
    SinPartir(t);
    if (!Informar(InsTabla(t), "Error en ExportarTextosAux: ")) return false;
    RegistrarTablaAutoFit();
    return true;
}

bool TMsWord::ExportarVarHorizontal(const TCeldasGrid& grid, int nColumna, int nFila, const QString&,
                                    const std::vector<int>& ilTamcol, bool fBorde, const QStringList& aCodigos)
{
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, grid.FixedCols(), 15), fBorde, 100);
    SinPartir(t);
    if (grid.ColCount() > 1)
        for (size_t i = 0; i < ilTamcol.size(); ++i) Columna(t, i, ilTamcol[i], QString());
    if (!aCodigos.isEmpty()) InsertarTablaInterior(t, nFila + 1, nColumna + 1, aCodigos);
    SaltosDeLinea(t);
    return InsTabla(t);
}

bool TMsWord::ExportarTablaItems(const TCeldasGrid& grid, const TTablaitems& TablaItems, bool fDerecha)
{
    auto bloques = BloquesDeGrid(grid, 1, 25);
    bool fBien = true;
    for (size_t j = 0; j < bloques.size() && fBien; ++j) {
        TTablaWord t = UnaTabla({bloques[j]}, true, 100);
        SinPartir(t);
        const size_t nCols = t.filas.empty() ? 0 : t.filas[0].celdas.size();
        int w0 = TablaItems.Porcent;
        Columna(t, 0, TablaItems.Porcent, QStringLiteral("Fila"));
        size_t nFinDatos = nCols;
        if (fDerecha && nCols > 1) {
            Columna(t, nCols - 1, TablaItems.PorcentDerecha, QStringLiteral("Fila"));
            w0 += TablaItems.PorcentDerecha;
            --nFinDatos;
        }
        const int nDatos = int(nFinDatos) - 1;
        const double w = nDatos > 0 ? std::max(0, 100 - w0) / double(nDatos) : 0;
        for (size_t k = 1; k < nFinDatos; ++k) {
            Columna(t, k, w, QStringLiteral("Celda"));
            for (TFilaWord& f : t.filas) {
                f.celdas[k].fNegrita = true;
                f.celdas[k].fCentrado = true;
            }
        }
        for (int r = 0; r < grid.FixedRows() && size_t(r) < t.filas.size(); ++r)
            for (TCeldaWord& c : t.filas[size_t(r)].celdas) c.sEstilo = QStringLiteral("Cabecera");
        // A heading row of the sub-tables over their own columns, in the first block.
        if (j == 0 && TablaItems.ilSubtablas.Count() > 1) {
            TFilaWord cab;
            cab.fNoPartir = true;
            cab.celdas.push_back(Celda(QString()));
            int nUsadas = 1;
            for (int k = 0; k < TablaItems.ilSubtablas.Count() && size_t(nUsadas) < nCols; ++k) {
                const TSubTablaitems& s = *TablaItems.ilSubtablas[k];
                const bool fUna = (s.Tipotabla >= 1 && s.Tipotabla <= 4) || s.nMosCombo == 1;
                TCeldaWord c = Celda(TablaItems.RetornaCabecera(k, gEdicion.nIdiomaEdicion));
                c.nUnirColumnas = std::clamp(fUna ? 1 : TablaItems.CuentaCodigosTI(k), 1, int(nCols) - nUsadas);
                nUsadas += c.nUnirColumnas;
                cab.celdas.push_back(std::move(c));
            }
            t.filas.insert(t.filas.begin(), std::move(cab));
        }
        // "¬" breaks a cell into paragraphs.
        for (TFilaWord& f : t.filas)
            for (TCeldaWord& c : f.celdas) {
                QStringList l;
                for (const QString& p : c.parrafos) l << p.split(QChar(0x00AC));
                c.parrafos = l;
            }
        fBien = InsTabla(t);
    }
    return Informar(fBien);
}

bool TMsWord::ExportarIncidencias(const TCeldasGrid& grid)
{
    UnaColumnaEnSeccion();
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, 2, 3), true, 100);
    SinPartir(t);
    Columna(t, 0, 3, QStringLiteral("Fila"));
    Columna(t, 1, 25, QStringLiteral("Fila"));
    return Informar(InsTabla(t));
}

bool TMsWord::ExportarObservaciones1(const TCeldasGrid& grid)
{
    UnaColumnaEnSeccion();
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, 1, 2), true, 100);
    SinPartir(t);
    return Informar(InsTabla(t));
}

bool TMsWord::ExportarObservaciones(const TCeldasGrid& grid)
{
    UnaColumnaEnSeccion();
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, 0, 1), true, 100);
    SinPartir(t);
    if (!t.filas.empty()) t.filas[0].nAltoPt = 600;
    return Informar(InsTabla(t));
}

bool TMsWord::ExportarOtrasTablas(const TCeldasGrid& grid, const QString& sStyl)
{
    TTablaWord t = UnaTabla(BloquesDeGrid(grid, 1, 2), true, 100);
    if (!sStyl.isEmpty())
        for (TFilaWord& f : t.filas)
            for (TCeldaWord& c : f.celdas) c.sEstilo = sStyl;
    return Informar(InsTabla(t));
}

void TMsWord::InsertarTablaInterior(TTablaWord& Tabla, int nFila, int nColumna, const QStringList& aTextos)
{
    if (nFila < 1 || size_t(nFila) > Tabla.filas.size() || nColumna < 1 ||
        size_t(nColumna) > Tabla.filas[size_t(nFila - 1)].celdas.size() || aTextos.isEmpty())
        return;
    auto interior = std::make_shared<TTablaWord>();
    interior->fBordes = true;
    interior->nAnchoPct = 100;
    TFilaWord f;
    for (const QString& s : aTextos) f.celdas.push_back(Celda(s));
    interior->filas.push_back(std::move(f));
    Tabla.filas[size_t(nFila - 1)].celdas[size_t(nColumna - 1)].anidada = interior;
}

bool TMsWord::SetTextToTable(TTablaWord& Table, int Row, int Column, const QString& text, const QString& sStyl)
{
    if (Row < 1 || size_t(Row) > Table.filas.size() || Column < 1 || size_t(Column) > Table.filas[size_t(Row - 1)].celdas.size())
        return false;
    TCeldaWord& c = Table.filas[size_t(Row - 1)].celdas[size_t(Column - 1)];
    // A CR (or CR LF) in the text begins a paragraph of the cell.
    c.parrafos = QString(text).replace(QLatin1String("\r\n"), QLatin1String("\r")).split(u'\r');
    if (!sStyl.isEmpty()) c.sEstilo = sStyl;
    return true;
}

bool TMsWord::SetWidthColumnTable(TTablaWord& Table, int Column, double ColumnWidth)
{
    if (Column < 1 || ColumnWidth <= 0) return false;
    bool fAlguna = false;
    for (TFilaWord& f : Table.filas)
        if (size_t(Column) <= f.celdas.size()) {
            f.celdas[size_t(Column - 1)].nAnchoPt = int(ColumnWidth + 0.5);
            fAlguna = true;
        }
    return fAlguna;
}

bool TMsWord::GetSizeTable(const TTablaWord& Table, double& RowsHeight, double& ColumnsWidth)
{
    // Only what the table fixes: the layout of the rest is the reader's.
    RowsHeight = ColumnsWidth = 0;
    for (const TFilaWord& f : Table.filas) RowsHeight += f.nAltoPt;
    if (!Table.filas.empty())
        for (const TCeldaWord& c : Table.filas[0].celdas) ColumnsWidth += c.nAnchoPt;
    return true;
}
