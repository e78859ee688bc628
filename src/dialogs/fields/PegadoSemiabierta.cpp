/*
 * Walks the text once and writes its pieces into the grid from row nFila on, adding rows as they
 * are needed.
 */
#include "dialogs/fields/PegadoSemiabierta.h"

#include <algorithm>

int PegarFilasAbiertas(TCeldasGrid& celdas, const QString& s, int nFila, int nUltimaCol)
{
    if (celdas.RowCount() < 2) celdas.SetRowCount(2);
    int r = std::clamp(nFila, 1, celdas.RowCount() - 1);
    int c = 1;
    auto vuelta = [&] {
        c = 1;
        // The last row stays a spare: leaving row 1 of a two-row grid numbers it 1, adds a row and
        // moves to row 2.
        if (r == celdas.RowCount() - 1) {
            celdas.SetCell(0, r, QString::number(r));
            celdas.SetRowCount(r + 2);
            r = celdas.RowCount() - 1;
        } else {
            ++r;
        }
    };
    qsizetype i = 0;
    while (i < s.size()) {
        if (s[i] == u'\r') {
            ++i;
            vuelta();
            continue;
        }
        if (s[i].unicode() < 32) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < s.size() && s[j].unicode() >= 32) ++j;
        celdas.SetCell(c, r, s.mid(i, j - i).trimmed());
        i = j;
        // The CR is taken together with its cell, so a filled last column followed by CR moves
        // down one row and not two.
        if (i < s.size() && s[i] == u'\r') {
            ++i;
            vuelta();
        } else if (c >= nUltimaCol) {
            vuelta();
        } else {
            ++c;
        }
    }
    return r;
}
