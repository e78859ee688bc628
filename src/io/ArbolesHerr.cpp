/*
 * Moves the study's trees between the model and an editable grid, with TFilaArbol rows as the form
 * in between. FilasArboles and LlenarRejillaArboles bring the trees to the grid, and
 * FilasDeRejilla reads them back for ComprobarArboles and AplicarArboles. The grid functions share
 * one layout: row 0 is the heading and the last row is a closing row without a number.
 * AplicarArboles does not run the check itself, so a caller that wants checked rows calls
 * ComprobarArboles first.
 */
#include "io/ArbolesHerr.h"

#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/TablasAux.h"
#include "io/Jerarquias.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <algorithm>

namespace {
const QString sSi = QStringLiteral("Sí");
const QString sNo = QStringLiteral("No");
}   // namespace

std::vector<TFilaArbol> FilasArboles()
{
    std::vector<TFilaArbol> r;
    for (int i = 0; i < NumArbolesJerar(); ++i) {
        const TArbolJerar* a = DameArbolJerar(i);
        // ilCods may be shorter than slVariables; a level without an entry, or with one other than
        // 1, shows "No".
        for (int k = 0; k < a->slVariables.size(); ++k)
            r.push_back({a->sNomArbol, a->sJerar, a->slVariables[k],
                         k < a->ilCods.Count() && a->ilCods[k] == 1 ? sSi : sNo});
    }
    return r;
}

void LlenarRejillaArboles(TCeldasGrid& g, const std::vector<TFilaArbol>& filas)
{
    g.SetColCount(nColumnasArboles);
    // Room for the heading and the closing row: 3 tree rows give RowCount 5, data in rows 1 to 3
    // and row 4 emptied.
    g.SetRowCount(int(filas.size()) + 2);
    for (int c = 0; c < nColumnasArboles; ++c) g.SetCell(c, g.RowCount() - 1, QString());
    for (int r = 0; r < int(filas.size()); ++r) {
        const TFilaArbol& f = filas[size_t(r)];
        const QString celdas[] = {QString::number(r + 1), f.sArbol, f.sJerar, f.sVariable, f.sCodigos};
        for (int c = 0; c < nColumnasArboles; ++c) g.SetCell(c, r + 1, celdas[c]);
    }
}

std::vector<TFilaArbol> FilasDeRejilla(const TCeldasGrid& g)
{
    std::vector<TFilaArbol> r;
    for (int f = 1; f < g.RowCount() - 1; ++f) r.push_back({g.Cell(1, f), g.Cell(2, f), g.Cell(3, f), g.Cell(4, f)});
    // A closing row that a paste filled still counts.
    if (const int u = g.RowCount() - 1; u >= 1)
        for (int c = 1; c < nColumnasArboles; ++c)
            if (!g.Cell(c, u).isEmpty()) {
                r.push_back({g.Cell(1, u), g.Cell(2, u), g.Cell(3, u), g.Cell(4, u)});
                break;
            }
    return r;
}

void BorrarFilasArboles(TCeldasGrid& g, int nDesde, int nHasta)
{
    // These limits keep the heading and the closing row: with RowCount 6, a request for 3 to 9
    // becomes 3 to 4 and removes two rows.
    nDesde = std::max(nDesde, 1);
    nHasta = std::min(nHasta, g.RowCount() - 2);
    if (nDesde > nHasta) return;
    g.QuitarFilas(nDesde, nHasta - nDesde + 1);
    g.LimpiarFila(g.RowCount() - 1);
    for (int r = 1; r < g.RowCount() - 1; ++r) g.SetCell(0, r, QString::number(r));
}

QString CopiaFilasArboles(const TCeldasGrid& g, int nDesde, int nHasta)
{
    QString s;
    for (int r = std::max(nDesde, 0); r <= nHasta && r < g.RowCount(); ++r) {
        QStringList sl;
        for (int c = 0; c < nColumnasArboles; ++c) sl << g.Cell(c, r);
        s += sl.join(u'\t') + QStringLiteral("\r\n");
    }
    return s;
}

void PegarEnRejillaArboles(TCeldasGrid& g, int nFila, const QString& sTexto)
{
    int r = std::max(nFila, 1), c = 1;
    if (r >= g.RowCount()) r = g.RowCount() - 1;
    QString sCelda;
    bool fCelda = false;
    // Writes the pending cell, then moves to the next column, or to column 1 of the next row after
    // the last column or a CR. An empty number cell marks the closing row; leaving it numbers it
    // and appends a new one before r advances.
    auto poner = [&](bool fCR) {
        g.SetCell(c, r, sCelda);
        sCelda.clear();
        fCelda = false;
        if (c != nColumnasArboles - 1 && !fCR) {
            ++c;
            return;
        }
        c = 1;
        if (r == g.RowCount() - 1 && g.Cell(0, r).isEmpty()) {
            g.SetCell(0, r, QString::number(r));
            g.InsertarFilas(g.RowCount(), 1);
        }
        ++r;
    };
    bool fCR = false, fSeparando = false;
    for (const QChar ch : sTexto) {
        if (ch.unicode() < 32) {
            fSeparando = true;
            fCR = fCR || ch == u'\r';
            continue;
        }
        // A cell is written when the next printable character arrives, so a run such as CR LF
        // counts once. Two TABs in a row also act as one separator and leave no empty cell
        // between.
        if (fSeparando && fCelda) poner(fCR);
        fSeparando = fCR = false;
        sCelda += ch;
        fCelda = true;
    }
    // A final CR moves past the row here; without one, a partly filled closing row stays
    // unnumbered, and FilasDeRejilla still reads it.
    if (fCelda) poner(fCR);
}

QStringList ComprobarArboles(const std::vector<TFilaArbol>& filas)
{
    struct TVisto {
        QString sArbol, sJerar;
        int nNiveles;
    };
    std::vector<TVisto> vistos;
    QStringList lineas;
    for (size_t i = 0; i < filas.size(); ++i) {
        const TFilaArbol& f = filas[i];
        if (f.sArbol.isEmpty()) continue;
        if (BuscaVariable(f.sVariable) < 0) {
            lineas << f.sVariable + u':' + Tr("Variable inexistente");
        } else if (DameTablaJerarquiaNom(f.sJerar)) {
            if (f.sCodigos != sSi && f.sCodigos != sNo) {
                lineas << Tr("Fila ") + QString::number(i + 1) + Tr("Valor incorrecto en la columna \"Códigos\"");
                continue;
            }
            const auto it = std::find_if(vistos.begin(), vistos.end(), [&](const TVisto& v) {
                return v.sArbol.compare(f.sArbol, Qt::CaseInsensitive) == 0;
            });
            // Rows that failed an earlier test are not counted as levels: three rows of a
            // three-level hierarchy, one with an unknown variable, count 2 and also produce the
            // level line below.
            if (it == vistos.end()) vistos.push_back({f.sArbol, f.sJerar, 1});
            else if (it->sJerar != f.sJerar)
                lineas << f.sArbol + QStringLiteral(": ") + Tr("Estás asignando varias jerarquías diferentes al mismo árbol");
            else ++it->nNiveles;
        } else {
            lineas << f.sJerar + u':' + Tr("Tabla jerárquica inexistente");
        }
    }
    for (const TVisto& v : vistos) {
        const TTablaJerarquia* j = DameTablaJerarquiaNom(v.sJerar);
        if (j && v.nNiveles != j->nNiveles) lineas << v.sArbol + QStringLiteral(": ") + Tr("Los niveles no son los correctos");
    }
    return lineas;
}

void AplicarArboles(const std::vector<TFilaArbol>& filas)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Variables that had a tree; those that get none from the new rows have Metodo set to 0 at the
    // end, while those assigned again keep theirs.
    std::vector<int> recordadas;
    for (int i = 13; i < NumVariables(); ++i)
        if (TVariableQue* v = DameVariable(i); v && !v->sArbol.isEmpty()) {
            QuitaCodigosArbol(i);
            v->sArbol.clear();
            recordadas.push_back(i);
        }
    e->ListArbolJerar.Clear();
    for (const TFilaArbol& f : filas) {
        if (f.sArbol.isEmpty()) continue;
        TArbolJerar* a = nullptr;
        for (int i = 0; i < NumArbolesJerar() && !a; ++i)
            if (DameArbolJerar(i)->sNomArbol.compare(f.sArbol, Qt::CaseInsensitive) == 0) a = DameArbolJerar(i);
        if (!a) {
            a = NuevoArbolJerar();
            a->nArbol = NumArbolesJerar();
            a->sNomArbol = f.sArbol;
            a->sJerar = f.sJerar;
        }
        // slVariables and ilCods grow together, one entry per row, because FilasArboles pairs them
        // by index. The size after this append is also the level given to InsertaCod, so a tree's
        // third row is level 3.
        a->slVariables << f.sVariable;
        const int n = BuscaVariable(f.sVariable);
        if (TVariableQue* v = DameVariable(n)) {
            QuitaCodigosArbol(n);
            v->sArbol = a->sNomArbol;
        }
        if (f.sCodigos == sSi) {
            a->ilCods.Add(1);
            if (n >= 0) InsertaCod(n, int(a->slVariables.size()), a->sJerar);
        } else {
            a->ilCods.Add(0);
        }
    }
    for (int n : recordadas)
        if (TVariableQue* v = DameVariable(n); v && v->sArbol.isEmpty()) v->Metodo = 0;
    e->fModificado = true;
}
