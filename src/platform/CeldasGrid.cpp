#include "platform/CeldasGrid.h"

#include <algorithm>

namespace {
const QString sVacia;
}

TCeldasGrid::TCeldasGrid(int nColumnas, int nFilas)
{
    SetColCount(nColumnas);
    SetRowCount(nFilas);
}

void TCeldasGrid::SetColCount(int n) { nColCount = std::max(0, n); }

void TCeldasGrid::SetRowCount(int n) { filas.resize(size_t(std::max(0, n))); }

void TCeldasGrid::SetFixedCols(int n) { nFixedCols = std::max(0, n); }

void TCeldasGrid::SetFixedRows(int n) { nFixedRows = std::max(0, n); }

const QString& TCeldasGrid::Cell(int c, int r) const
{
    if (c < 0 || !FilaValida(r)) return sVacia;
    const auto& fila = filas[size_t(r)];
    return size_t(c) < fila.size() ? fila[size_t(c)] : sVacia;
}

void TCeldasGrid::SetCell(int c, int r, const QString& s)
{
    if (c < 0 || !FilaValida(r)) return;
    auto& fila = filas[size_t(r)];
    if (size_t(c) >= fila.size()) {
        if (s.isEmpty()) return;
        fila.resize(size_t(c) + 1);
    }
    fila[size_t(c)] = s;
}

int TCeldasGrid::ColumnasUsadas() const
{
    size_t n = size_t(nColCount);
    for (const auto& fila : filas) n = std::max(n, fila.size());
    return int(n);
}

void TCeldasGrid::LimpiarFila(int r)
{
    if (FilaValida(r)) filas[size_t(r)].clear();
}

void TCeldasGrid::InsertarFilas(int r, int n)
{
    if (r < 0 || r > RowCount() || n <= 0) return;
    filas.insert(filas.begin() + r, size_t(n), {});
}

void TCeldasGrid::QuitarFilas(int r, int n)
{
    if (!FilaValida(r) || n <= 0) return;
    n = std::min(n, RowCount() - r);
    filas.erase(filas.begin() + r, filas.begin() + r + n);
}

void TCeldasGrid::MoverFila(int nDesde, int nHasta)
{
    if (!FilaValida(nDesde) || !FilaValida(nHasta) || nDesde == nHasta) return;
    auto ini = filas.begin();
    if (nDesde < nHasta)
        std::rotate(ini + nDesde, ini + nDesde + 1, ini + nHasta + 1);
    else
        std::rotate(ini + nHasta, ini + nDesde, ini + nDesde + 1);
}

int TCeldasGrid::CompararTexto(const QString& a, const QString& b)
{
    const int n = a.compare(b, Qt::CaseInsensitive);
    return n != 0 ? n : a.compare(b, Qt::CaseSensitive);
}

void TCeldasGrid::OrdenarFilas(int nPrimera, int nUltima, const std::vector<int>& columnas, TComparadorCeldas cmp)
{
    nPrimera = std::max(nPrimera, 0);
    nUltima = std::min(nUltima, RowCount() - 1);
    if (nPrimera >= nUltima || columnas.empty()) return;
    if (!cmp) cmp = &TCeldasGrid::CompararTexto;
    auto celda = [](const std::vector<QString>& fila, int c) -> const QString& {
        return c >= 0 && size_t(c) < fila.size() ? fila[size_t(c)] : sVacia;
    };
    std::stable_sort(filas.begin() + nPrimera, filas.begin() + nUltima + 1,
                     [&](const std::vector<QString>& a, const std::vector<QString>& b) {
                         for (int c : columnas) {
                             const int n = cmp(celda(a, c), celda(b, c));
                             if (n != 0) return n < 0;
                         }
                         return false;
                     });
}

void TCeldasGrid::Limpiar()
{
    for (auto& fila : filas) fila.clear();
}
