// The tables inside questions of the Word export: item tables, a field's
// surrounding texts, horizontal codes, default values and references, each
// filled into a grid and handed to the document's table builders.
#include "io/ExportarCuestionarioWord.h"

#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/Codigos.h"
#include "editing/ReferenciasValDef.h"
#include "model/EstudioActual.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"

namespace {

int Idioma() { return gEdicion.nIdiomaEdicion; }

// A surrounding text as the grid shows it; its line ends as line breaks.
QString TextoAlrededor(const TTXTDeVar& t, bool fSaltos)
{
    // The CR LF replacement has to come before HtmlATexto, which then receives each break as a
    // marker instead of a raw line end.
    QString s = ExtraerTextoHtml(t.RetornaTxtDeVar(Idioma()));
    if (fSaltos) s.replace(QLatin1String("\r\n"), QLatin1String("~|SALTO|~"));
    return HtmlATexto(s);
}

// The lone text at nCentro when every text at the two corners beside it is empty.
bool TextoUnico(const TVariableQue& v, int nIzq, int nCentro, int nDer, QString& sTexto)
{
    // Walks the texts once, in list order. A filled corner ends the search with false even if
    // sTexto was already written from the centre, so sTexto counts only when the result is true. A
    // centre text that exists but is empty still gives true.
    bool fCentro = false;
    for (const auto& t : v.ilTextDeVar) {
        if (t->nPos == nCentro) {
            fCentro = true;
            sTexto = TextoAlrededor(*t, false);
        } else if ((t->nPos == nIzq || t->nPos == nDer) && !TextoAlrededor(*t, false).isEmpty()) {
            return false;
        }
    }
    return fCentro;
}

// Reads the condition as written with Spanish operators and turns them into those of the interface
// language; the language being edited plays no part.
QString ConOperadores(const QString& sCondicion) { return TraducirOperadores(sCondicion, QStringLiteral("es"), IdiomaInterfazApp()); }

// Rows of reference text and condition appended to the two-column grid.
void FilasReferencias(TCeldasGrid& g, const TListaPropia<TTXTRefer>& refs)
{
    // Each row goes in at the old row count, so rows already in the grid, such as the heading,
    // stay above it.
    for (const auto& r : refs) {
        const int f = g.RowCount();
        g.SetRowCount(f + 1);
        g.SetCell(0, f, r->RetornaRefer(Idioma()));
        g.SetCell(1, f, r->Condicion);
    }
}

// Appends one row of two cells at the end; ExportarValoresDefecto uses it for its data rows too.
void FilaCabecera(TCeldasGrid& g, const QString& s0, const QString& s1)
{
    const int f = g.RowCount();
    g.SetRowCount(f + 1);
    g.SetCell(0, f, s0);
    g.SetCell(1, f, s1);
}

}   // namespace

// Collects the table column by column and copies it to a grid at the end, since the number of
// columns is known only after all subtables have been walked. Row labels come first, then the
// subtables' columns, then the right-hand texts if there are any. With 4 rows, two plain subtables
// of 3 codes each and right-hand texts, the grid has 1 + 6 + 1 = 8 columns and 5 rows.
void TExportacionWord::PrepararTablaItems(const TTablaitems& TablaItems)
{
    const int nFilas = TablaItems.CuentaTextos();
    std::vector<QStringList> columnas;   // each: heading, then one cell per row
    QStringList etiquetas{QString()};
    for (int r = 0; r < nFilas; ++r) {
        const TTXTTITextos& fila = *TablaItems.ilTextos[r];
        QString s = fila.RetornaTextoTI(Idioma());
        if (fila.fVariable) s += QStringLiteral("¬__________");
        s = ExtraerTextoHtml(s);
        // The condition is joined on after the HTML extraction, so its own characters do not pass
        // through it.
        if (p[pwCondFilTab] && !fila.sCondicion.isEmpty()) s += u'¬' + ConOperadores(fila.sCondicion);
        etiquetas << s.replace(QLatin1String("\r\n"), QLatin1String("¬"));
    }
    columnas.push_back(etiquetas);
    // The letter moves on only for subtables shown as a combo: if the first and third of three are
    // combos, their cells point to cards A and B.
    QChar cLetra = u'A';
    for (const auto& st : TablaItems.ilSubtablas) {
        if (st->nMosCombo == 1) {
            QStringList c{QString()};
            for (int r = 0; r < nFilas; ++r) c << Tr("Ver tarjeta ") + cLetra;
            cLetra = QChar(cLetra.unicode() + 1);
            columnas.push_back(c);
        } else if (st->Tipotabla == nTablaNormal || st->Tipotabla > nTablaTexto) {
            // One column per code: the code's text is the heading and DefCod is repeated in every
            // row.
            for (const auto& cod : st->Codigos) {
                QString sCab = ExtraerTextoHtml(cod->RetornaCodigoTI(Idioma())).replace(u'\n', u'\r');
                if (p[pwCondCodTab] && !cod->sCondicion.isEmpty()) sCab += u'¬' + ConOperadores(cod->sCondicion);
                QStringList c{sCab};
                for (int r = 0; r < nFilas; ++r) c << cod->DefCod;
                columnas.push_back(c);
            }
        } else {
            // Such a subtable takes a single column, with the same button text in each row, or
            // empty cells when it has no buttons.
            QStringList c{st->RetornaTexto2(Idioma())};
            const QString sBotones = st->ilTextoBotones.Count() > 0 ? HtmlATexto(st->RetornaTextoBotones(Idioma())) : QString();
            for (int r = 0; r < nFilas; ++r) c << sBotones;
            columnas.push_back(c);
        }
    }
    // Rows without a right-hand text still add an empty cell, which keeps the column aligned with
    // the others. The column is used only if at least one row has such a text.
    QStringList derecha{QString()};
    bool fDerecha = false;
    for (int r = 0; r < nFilas; ++r) {
        const bool fHay = TablaItems.HayTextoDerecha(r);
        derecha << (fHay ? ExtraerTextoHtml(TablaItems.ilTextos[r]->RetornaDerechaTI(Idioma())) : QString());
        fDerecha = fDerecha || fHay;
    }
    if (fDerecha) columnas.push_back(derecha);

    // The copy reads entries 0 to nFilas of every column, so each list pushed above must hold
    // exactly one heading and nFilas cells.
    TCeldasGrid g = Rejilla(int(columnas.size()), nFilas + 1);
    for (size_t c = 0; c < columnas.size(); ++c)
        for (int r = 0; r <= nFilas; ++r) g.SetCell(int(c), r, columnas[c][r]);
    Word.ExportarTablaItems(g, TablaItems, fDerecha);
}

bool TExportacionWord::TextoSuperiorUnico(const TVariableQue& Variable, QString& sTexto)
{
    return TextoUnico(Variable, 0, 1, 2, sTexto);
}

bool TExportacionWord::TextoInferiorUnico(const TVariableQue& Variable, QString& sTexto)
{
    return TextoUnico(Variable, 5, 6, 7, sTexto);
}

bool TExportacionWord::HayTextosLaterales(const TVariableQue& Variable)
{
    // Positions 1 and 6 are the centres above and below the answer and do not count here; a text
    // of blanks alone does not count either.
    for (const auto& t : Variable.ilTextDeVar)
        if (t->nPos != 1 && t->nPos != 6 && t->nPos >= 0 && t->nPos <= 7 &&
            !TextoAlrededor(*t, false).trimmed().isEmpty())
            return true;
    return false;
}

void TExportacionWord::ExportarTextosVariable(const TVariableQue& Variable)
{
    const TVariableQue& v = Variable;
    // Three widths of -1 mean that none was set, and equal ones are taken. Otherwise a negative
    // side width becomes 0.
    std::vector<int> anchos = v.ncolTxtizq == -1 && v.ncolTxtcent == -1 && v.ncolTxtder == -1
                                  ? std::vector<int>{33, 33, 33}
                                  : std::vector<int>{std::max(0, v.ncolTxtizq), v.ncolTxtcent, std::max(0, v.ncolTxtder)};
    // celdas[fila][columna] of the 3 x 3 grid; the answer in the middle.
    static constexpr int posiciones[8][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    // Positions 0 to 7 run row by row and skip the middle cell: 3 lands left of the answer and 4,
    // in celdas[1][2], right of it. Other positions are dropped, and of two texts with the same
    // position the later one stays.
    QString celdas[3][3];
    for (const auto& t : v.ilTextDeVar)
        if (t->nPos >= 0 && t->nPos <= 7) celdas[posiciones[t->nPos][0]][posiciones[t->nPos][1]] = TextoAlrededor(*t, true);
    // A top centre text without corners beside it is left out of the grid; this is the case in
    // which TextoSuperiorUnico can return it by itself.
    if (celdas[0][0].isEmpty() && celdas[0][2].isEmpty()) celdas[0][1].clear();
    // Only outer rows and columns can be removed, so index 1, the answer's, stays in both lists.
    // The lists keep the original indices, which the copy to the grid needs.
    std::vector<int> filas{0, 1, 2}, cols{0, 1, 2};
    auto filaVacia = [&](int f) { return celdas[f][0].isEmpty() && celdas[f][1].isEmpty() && celdas[f][2].isEmpty(); };
    auto colVacia = [&](int c) {
        for (int f : filas)
            if (!celdas[f][c].isEmpty()) return false;
        return true;
    };
    if (filaVacia(0)) filas.erase(filas.begin());
    if (filaVacia(2)) filas.pop_back();
    // anchos must lose the same entry as cols, or the widths would belong to the wrong columns.
    if (colVacia(0)) {
        cols.erase(cols.begin());
        anchos.erase(anchos.begin());
    }
    if (colVacia(2)) {
        cols.pop_back();
        anchos.pop_back();
    }

    const int n = BuscaVariable(v.sNomVar);
    const int nCods = NumCodigos(n);
    QString sRespuesta;
    QStringList items;
    if (v.Metodo > 0) {
        for (int i = 0; i < nCods; ++i) {
            // In the horizontal case sRespuesta keeps just the last item, while the whole list
            // goes to ExportarVarHorizontal.
            if (Horizontal(v.SubMetodo)) {
                items << ItemHorizontal(n, i);
                sRespuesta = items.last();
            } else {
                QString sTexto, sValor;
                DameTextoCodigo(n, i, sTexto);
                DameValorCodigo(n, i, sValor);
                if (i > 0) sRespuesta += u'\r';
                sRespuesta += ExtraerTextoHtml(sTexto) + u'\t' + sValor;
            }
        }
    }
    // Without an answer text a blank line to fill in is printed. If the variable has codes it also
    // gets a card, numbered after being added to ilTarjetas, so the first card is 1.
    if (sRespuesta.isEmpty()) {
        celdas[1][1] = QStringLiteral("__________\r");
        sRespuesta = QStringLiteral("__________");
        if (nCods > 0) {
            ilTarjetas.push_back(n);
            Parrafo(Tr("Tarjeta ") + QString::number(ilTarjetas.size()), QStringLiteral("Nombre de Campo"));
        }
    }
    int nSuma = 0;
    for (int w : anchos) nSuma += w;
    // Widths adding up to less than 100 are scaled to fill it: with one side column gone, 33 and
    // 33 add up to 66 and become 50 each. If all are 0 the space is shared equally.
    if (nSuma < 100)
        for (int& w : anchos) w = nSuma > 0 ? RedondearEntero(w * 100.0 / nSuma) : RedondearEntero(100.0 / anchos.size());

    TCeldasGrid g = Rejilla(int(cols.size()), int(filas.size()));
    // The answer's place depends on what was removed: without the top row and left column it is 0,
    // 0 instead of 1, 1.
    int nColRes = 0, nFilaRes = 0;
    for (size_t f = 0; f < filas.size(); ++f)
        for (size_t c = 0; c < cols.size(); ++c) {
            g.SetCell(int(c), int(f), celdas[filas[f]][cols[c]]);
            if (filas[f] == 1 && cols[c] == 1) {
                nFilaRes = int(f);
                nColRes = int(c);
            }
        }
    if (Horizontal(v.SubMetodo)) Word.ExportarVarHorizontal(g, nColRes, nFilaRes, sRespuesta, anchos, false, items);
    else Word.ExportarTextosAux(g, nColRes, nFilaRes, sRespuesta, anchos, false);
}

void TExportacionWord::ExportarCodigosHorizontal(const QStringList& items)
{
    const int nItems = int(items.size());
    // Also keeps the width calculation below from dividing by zero.
    if (nItems == 0) return;
    TCeldasGrid g = Rejilla(nItems, 1);
    for (int i = 0; i < nItems; ++i) g.SetCell(i, 0, items[i]);
    const std::vector<int> anchos(size_t(nItems), RedondearEntero(100.0 / nItems));
    // The answer column nItems lies one past the last cell, so no item is marked as the answer.
    // Three items get a width of 33 each.
    Word.ExportarTextosAux(g, nItems, 0, QString(), anchos, true);
}

void TExportacionWord::TablaDeReferencias(const QString& sTitulo, const TCeldasGrid& g, const QString& sEstilo)
{
    Parrafo(sTitulo, QStringLiteral("Salto"));
    Word.ExportarOtrasTablas(g, sEstilo);
    Parrafo(QString(), QString());
}

void TExportacionWord::ExportarValoresDefecto(int n, const QString& sTipo)
{
    TCeldasGrid g = Rejilla(2, 0);
    FilaCabecera(g, Tr("Referencia"), Tr("Condición"));
    // With no default values the table still goes out, with its heading row alone.
    for (int i = 0; i < NumValDefs(n, sTipo, 0); ++i) {
        QString sValor, sCondicion;
        DameValDef(n, i, sTipo, sValor, 0);
        DameCondicionValDef(n, i, sTipo, sCondicion, 0);
        FilaCabecera(g, sValor, sCondicion);
    }
    TablaDeReferencias(Tr("Valores por defecto:"), g, QStringLiteral("Salto"));
}

void TExportacionWord::ExportarReferenciasCodigos(int n)
{
    TCeldasGrid g = Rejilla(2, 0);
    FilaCabecera(g, Tr("Referencia"), Tr("Condición"));
    FilasReferencias(g, DameVariable(n)->ilRefCod);
    TablaDeReferencias(Tr("Referencias en códigos:"), g, QStringLiteral("Estilo referencias"));
}

void TExportacionWord::ExportarReferenciasTexto(const TTexto& Texto)
{
    TCeldasGrid g = Rejilla(2, 0);
    FilaCabecera(g, Tr("Referencia"), Tr("Condición"));
    FilasReferencias(g, Texto.ilReferencias);
    TablaDeReferencias(Tr("Referencias en texto:"), g, QStringLiteral("Estilo referencias"));
}

void TExportacionWord::ExportarReferenciasTablaItems(const TTablaitems& TablaItems)
{
    // All sections share one grid, each with its own heading row. Empty lists add nothing, and if
    // all are empty no title or table is written.
    TCeldasGrid g = Rejilla(2, 0);
    const auto seccion = [&](const QString& sTitulo, const TListaPropia<TTXTRefer>& refs) {
        if (refs.Count() == 0) return;
        FilaCabecera(g, sTitulo, Tr("Condición"));
        FilasReferencias(g, refs);
    };
    seccion(Tr("Referencias en texto cabecera"), TablaItems.ilReferTip);
    seccion(Tr("Referencias en filas "), TablaItems.ilReferTit);
    seccion(Tr("Referencias en texto de pie "), TablaItems.ilReferPie);
    // The subtable's name is added to the heading only when there are two or more to tell apart.
    for (const auto& st : TablaItems.ilSubtablas)
        seccion(TablaItems.ilSubtablas.Count() < 2 ? Tr("Referencias códigos ") : Tr("Referencias códigos ") + st->sNombre,
                st->ilReferTic);
    if (g.RowCount() == 0) return;
    TablaDeReferencias(Tr("Referencias tablas de items"), g, QStringLiteral("Estilo referencias"));
}
