/*
 * Lays the study's fields out as a flat table in a cell store and turns rows of that table into
 * text. RellenarListado goes over the fields twice: the first pass works out how many lines each
 * one needs, the second writes them with one running row number. A field's lists sit side by side,
 * entry i of each on the same line, so the longest list sets the number of lines. CopiaListado
 * reads only the store, so it has to come after RellenarListado.
 */
#include "dialogs/modules/ListadoVariables.h"

#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <algorithm>
#include <functional>

namespace {

// RellenarListado writes to columns by literal number, so moving a text here without changing its
// number puts values under the wrong header. The texts stay untranslated until CabecerasListado
// passes them through Tr.
const char* const aCabeceras[nColsListado] = {
    "IDORDEN", "IDVAR", "IDORDENVAR", "Variable", "Texto extra", "Valores permitidos", "Etiqueta código", "Código",
    "Tarjetas", "Referencias cod.", "Referencias cod. (condición)", "Referencias filas",
    "Referencias filas (condición)", "Valor por defecto", "Valor por defecto (condición)", "Filtro",
    "Filtro (condición)", "Salto", "Salto (condición)", "Condición del control", "Acción", "Mensaje",
    "Texto superior izquierda", "Texto superior centro", "Texto superior derecha", "Texto izquierda",
    "Texto derecha", "Texto inferior izquierda", "Texto inferior centro", "Texto inferior derecha"};

const char* const aAcciones[] = {"No admitir", "Advertir", "Envío de e-mail"};

constexpr int nColTextos = 22;   // the auxiliary text at position 0; positions 0 to 7 follow

}   // namespace

QStringList CabecerasListado()
{
    QStringList sl;
    for (const char* s : aCabeceras) sl << Tr(s);
    return sl;
}

void RellenarListado(TCeldasGrid& celdas, int nIdioma, const QString& sIdiomaInterfaz)
{
    const auto cond = [&sIdiomaInterfaz](const QString& s) {
        return TraducirOperadores(s, QStringLiteral("es"), sIdiomaInterfaz);
    };
    const QString sVar = QStringLiteral("var");
    celdas.SetFixedRows(1);
    celdas.SetFixedCols(1);
    celdas.SetColCount(nColsListado);
    celdas.SetRowCount(1);
    const QStringList cab = CabecerasListado();
    for (int c = 0; c < nColsListado; ++c) celdas.SetCell(c, 0, cab.at(c));

    // Lines are counted first, so the store grows once.
    const int nVars = NumVariables();
    // Carries the first pass's result to the second, so that the row count and the rows written
    // agree. After the first pass t and s are either both set or both null.
    struct TCampo {
        TVariableQue* v = nullptr;
        TTablaitems* t = nullptr;
        TSubTablaitems* s = nullptr;
        int nLineas = 0;
    };
    std::vector<TCampo> campos(size_t(std::max(0, nVars)));
    int nTotal = 1;
    for (int p = 0; p < nVars; ++p) {
        TCampo& f = campos[size_t(p)];
        f.v = DameVariable(p);
        // A null variable takes no line in either pass, yet it uses up its number, since column 1
        // shows p + 1.
        if (!f.v) continue;
        int n = std::max({std::max(0, NumCodigos(p)), NumValDefs(p, sVar), NumFiltros(p, sVar), NumSaltos(p, sVar),
                          NumControles(p, false), f.v->ilRefCod.Count()});
        if (f.v->nCuadro != -1) {
            f.t = DameTablaItemsNum(f.v->nCuadro);
            f.s = f.t ? DameSubTablaVar(f.v, f.t) : nullptr;
            if (f.s) n = std::max({n, f.s->ilReferTic.Count(), f.t->ilReferTit.Count()});
            else f.t = nullptr;
        }
        f.nLineas = n;
        nTotal += std::max(1, n);
    }
    celdas.SetRowCount(nTotal);

    int L = 1;
    QString s;
    for (int p = 0; p < nVars; ++p) {
        const TCampo& f = campos[size_t(p)];
        if (!f.v) continue;
        const TVariableQue& v = *f.v;
        const QString sNum = QString::number(p + 1);
        celdas.SetCell(0, L, QString::number(L));
        celdas.SetCell(1, L, sNum);
        celdas.SetCell(2, L, QStringLiteral("1"));
        celdas.SetCell(3, L, v.sNomVar);
        celdas.SetCell(4, L, v.RetornaTexExt(nIdioma));
        celdas.SetCell(5, L, v.sValores);
        celdas.SetCell(8, L, v.fTarjeta ? Tr("Sí") : Tr("No"));
        // A position outside the eight (a file from elsewhere) has no column.
        for (const auto& t : v.ilTextDeVar)
            if (t->nPos >= 0 && t->nPos <= 7) celdas.SetCell(nColTextos + t->nPos, L, t->RetornaTxtDeVar(nIdioma));
        if (f.nLineas == 0) {
            ++L;
            continue;
        }
        // The lists with a pair of columns each: the entry's value, then its
        // value or condition (conditions in the interface language's words).
        using TDame = std::function<void(int i, QString& s)>;
        const struct {
            int nCol, nNum;
            TDame primero, segundo;
            bool fCondicion;
        } listas[] = {
            {6, NumCodigos(p), [p](int i, QString& t) { DameTextoCodigo(p, i, t); },
             [p](int i, QString& t) { DameValorCodigo(p, i, t); }, false},
            {13, NumValDefs(p, sVar), [&](int i, QString& t) { DameValDef(p, i, sVar, t); },
             [&](int i, QString& t) { DameCondicionValDef(p, i, sVar, t); }, true},
            {15, NumFiltros(p, sVar), [&](int i, QString& t) { DameDestinoFiltro(p, i, sVar, t); },
             [&](int i, QString& t) { DameCondicionFiltro(p, i, sVar, t); }, true},
            {17, NumSaltos(p, sVar), [&](int i, QString& t) { DameDestinoSalto(p, i, sVar, t); },
             [&](int i, QString& t) { DameCondicionSalto(p, i, sVar, t); }, true},
        };
        const int nControles = NumControles(p, false);
        // s is shared by all calls, so it is emptied first; otherwise a getter that leaves it
        // alone would repeat the previous cell's text. L is captured by reference and so means the
        // current line.
        const auto pon = [&](int c, const TDame& dame, int i, bool fCondicion) {
            s.clear();
            dame(i, s);
            celdas.SetCell(c, L, fCondicion ? cond(s) : s);
        };
        // The first turn lands on the line already begun above and rewrites its columns 0 to 3
        // with the same values. Columns 4, 5, 8 and 22 to 29 are filled on that first line only.
        for (int k = 1; k <= f.nLineas; ++k, ++L) {
            const int i = k - 1;
            celdas.SetCell(0, L, QString::number(L));
            celdas.SetCell(1, L, sNum);
            celdas.SetCell(2, L, QString::number(k));
            celdas.SetCell(3, L, v.sNomVar);
            for (const auto& l : listas) {
                if (i >= l.nNum) continue;
                pon(l.nCol, l.primero, i, false);
                pon(l.nCol + 1, l.segundo, i, l.fCondicion);
            }
            const TTXTRefer* r = i < v.ilRefCod.Count() ? v.ilRefCod[i] : nullptr;
            if (f.s && i < f.s->ilReferTic.Count()) r = f.s->ilReferTic[i];
            if (r) {
                celdas.SetCell(9, L, r->RetornaRefer(nIdioma));
                celdas.SetCell(10, L, cond(r->Condicion));
            }
            if (f.t && i < f.t->ilReferTit.Count()) {
                const TTXTRefer* rf = f.t->ilReferTit[i];
                celdas.SetCell(11, L, rf->RetornaRefer(nIdioma));
                celdas.SetCell(12, L, cond(rf->Condicion));
            }
            if (i < nControles) {
                pon(19, [p](int j, QString& t) { DameCondicionControl(p, j, false, t); }, i, true);
                const int nAccion = DameAccionControl(p, i, false);
                celdas.SetCell(20, L, nAccion >= 0 && nAccion <= 2 ? Tr(aAcciones[nAccion]) : QString());
                pon(21, [p](int j, QString& t) { DameMensajeControl(p, j, false, t); }, i, false);
            }
        }
    }
    // L stands one past the last written row, which makes it the row count; with no fields it is
    // 1, the header alone.
    celdas.SetRowCount(L);
}

QString CopiaListado(const TCeldasGrid& celdas, int nDesde, int nHasta)
{
    const QString sFin = QStringLiteral("\r\n");
    QString sTexto;
    for (int c = 0; c < nColsListado; ++c) {
        if (c > 0) sTexto += u'\t';
        sTexto += celdas.Cell(c, 0);
    }
    sTexto += sFin;
    // Starting no earlier than the fixed rows keeps the header from being copied twice. A range
    // left empty by these limits gives the header line alone.
    nDesde = std::max(nDesde, celdas.FixedRows());
    nHasta = std::min(nHasta, celdas.RowCount() - 1);
    QString sLinea;
    for (int r = nDesde; r <= nHasta; ++r) {
        sLinea.clear();
        for (int c = 0; c < nColsListado; ++c) {
            if (c > 0) sLinea += u'\t';
            const QString& s = celdas.Cell(c, r);
            if (s.isEmpty() && c >= 6) sLinea += u' ';
            else sLinea += s;
        }
        // A text on several lines joins into one line; a lone CR stays.
        sLinea.remove(sFin);
        // Single LFs go only after the CR LF pairs: the other way round, each pair would leave its
        // CR behind.
        sLinea.remove(u'\n');
        sTexto += sLinea;
        sTexto += sFin;
    }
    return sTexto;
}
