/*
 * Fills the five grids of a survey structure from a JSON document, and loads a single grid from
 * delimited text. loadJson lays out the headings, adds columns for further languages at the right,
 * walks the questions to fill fields, codes, filters and jumps, and then moves the language
 * columns beside the main text. Its column constants hold only until that move, so work that uses
 * them comes before it. Numbering and the search for empty columns come last, on the final layout.
 */
#include "io/EncuestaJSON.h"

#include "common/Misc.h"

#include <algorithm>

TRejillasEstructura::TRejillasEstructura()
{
    for (int n = 0; n < reNumRejillas; ++n) Vaciar(Rejilla(n));
}

TCeldasGrid& TRejillasEstructura::Rejilla(int n)
{
    switch (n) {
    case reCampos: return strvar;
    case reCodigos: return strCod;
    case reFiltros: return strfiltros;
    case reSaltos: return strsaltos;
    // Any other number also ends here, so an index out of range gives the notices grid.
    default: return stravisos;
    }
}

void TRejillasEstructura::Vaciar(TCeldasGrid& g)
{
    g = TCeldasGrid(1, 1);
    g.SetFixedCols(0);
    g.SetFixedRows(0);
}

int BuscaColumna(const TCeldasGrid& g, const QStringList& nombres)
{
    // The last matching column wins, and -1 means none. The heading is put in capitals but nombres
    // is not, so the names must be passed in capitals. Column 0 is not searched.
    int nCol = -1;
    for (int c = 1; c < g.ColCount(); ++c)
        if (nombres.contains(MayusculasAscii(g.Cell(c, 0)))) nCol = c;
    return nCol;
}

QList<int> ColumnasTexto(const TCeldasGrid& g)
{
    QList<int> l;
    // Stops at four, the number of languages loadJson reads. The match is case-sensitive and
    // accepts the word anywhere in the heading, as in "TEXTO es".
    for (int c = 1; c < g.ColCount() && l.size() < 4; ++c)
        if (g.Cell(c, 0).contains(QLatin1String("TEXTO"))) l.append(c);
    return l;
}

void NumeraFilas(TCeldasGrid& g)
{
    for (int r = 1; r < g.RowCount(); ++r) g.SetCell(0, r, QString::number(r));
}

QSet<int> ColumnasVacias(const TCeldasGrid& g)
{
    QSet<int> s;
    // Headings do not count as content and blanks count as empty, so a grid with just its heading
    // row returns all its columns from 1 on.
    for (int c = 1; c < g.ColCount(); ++c) {
        bool fVacia = true;
        for (int r = 1; r < g.RowCount() && fVacia; ++r) fVacia = g.Cell(c, r).trimmed().isEmpty();
        if (fVacia) s.insert(c);
    }
    return s;
}

// An unknown type gives an empty string. "TC" for a matrix is provisional: loadJson changes it
// when the question has no codes.
QString ConvierteTipoJson(const QString& sTipo)
{
    static const std::pair<const char*, const char*> tabla[] = {
        {"open", "A"}, {"numeric", "N"}, {"date", "F"}, {"time", "H"},
        {"single", "C"}, {"multiple", "M"}, {"matrix", "TC"}};
    for (const auto& [j, t] : tabla)
        if (sTipo.compare(QLatin1String(j), Qt::CaseInsensitive) == 0) return QString::fromLatin1(t);
    return QString();
}

QString DameValorJson(const json::object& o, std::string_view sMiembro)
{
    const json::value* v = o.if_contains(sMiembro);
    return v ? JValorComoTexto(*v) : QString();
}

// nIndice is the language's position in the survey's "languages" array. A missing text gives an
// empty string; there is no fallback to the first language.
QString DameTextoIdiomaJson(const json::object& o, std::string_view sMiembro, int nIndice)
{
    const json::value* v = o.if_contains(sMiembro);
    if (!v || !v->is_array() || nIndice < 0) return QString();
    const json::array& a = v->get_array();
    if (size_t(nIndice) >= a.size() || !a[size_t(nIndice)].is_object()) return QString();
    return DameValorJson(a[size_t(nIndice)].get_object(), "text");
}

namespace {

const json::array* ArrayDe(const json::object& o, std::string_view k)
{
    const json::value* v = o.if_contains(k);
    return v && v->is_array() ? &v->get_array() : nullptr;
}

void Cabeceras(TCeldasGrid& g, const QStringList& cab)
{
    // The second row starts empty. In the codes, filters and jumps grids the last row is the one
    // to fill next, and a new one is added after it.
    g = TCeldasGrid(int(cab.size()) + 1, 2);
    g.SetFixedCols(1);
    g.SetFixedRows(1);
    for (int c = 0; c < cab.size(); ++c) g.SetCell(c + 1, 0, cab[c]);
}

// Puts the columns desde.. (in order) at nDestino, shifting the others right.
void MueveColumnas(TCeldasGrid& g, const QList<int>& desde, int nDestino)
{
    // desde must be in ascending order, since removal runs from the back to keep the earlier
    // positions valid, and nDestino must lie before them, as insertion follows removal. With two
    // further languages in the fields grid, columns 15 and 16 go to 4 and 5, and the interviewer
    // column moves from 4 to 6.
    if (desde.isEmpty()) return;
    for (int r = 0; r < g.RowCount(); ++r) {
        QStringList fila;
        for (int c = 0; c < g.ColCount(); ++c) fila.append(g.Cell(c, r));
        QStringList movidas;
        for (int c : desde) movidas.append(fila[c]);
        for (int i = int(desde.size()) - 1; i >= 0; --i) fila.removeAt(desde[i]);
        for (int i = 0; i < movidas.size(); ++i) fila.insert(nDestino + i, movidas[i]);
        for (int c = 0; c < fila.size(); ++c) g.SetCell(c, r, fila[c]);
    }
}

int AnyadeColumna(TCeldasGrid& g, const QString& sCab)
{
    const int c = g.ColCount();
    g.SetColCount(c + 1);
    g.SetCell(c, 0, sCab);
    return c;
}

// Fills the last row of a logic grid and adds a row.
void FilaLogica(TCeldasGrid& g, const QString& a, const QString& b, const QString& c)
{
    const int r = g.RowCount() - 1;
    g.SetCell(1, r, a);
    g.SetCell(2, r, b);
    g.SetCell(3, r, c);
    g.SetRowCount(r + 2);
}

}   // namespace

bool loadJson(TRejillasEstructura& rj, json::value& doc, QString* sError)
{
    // Fields grid columns.
    enum { cId = 1, cDef, cTexto, cInstr, cTipo, cTabla, cOculta, cOrden, cMetodo, cControles, cSalto, cFiltro,
           cTabAux, cRequired };
    // Codes grid columns.
    enum { kId = 1, kTexto, kCodigo, kCondicion, kSemi, kExcl, kFijo, kImagen, kFilaCol, kValor };

    // The grids are rebuilt from here on, so a return of false leaves them partly filled. doc
    // changes too: a value that is no object is replaced by an empty one, and SCREENOUT questions
    // are erased from it.
    rj.fJson = true;
    TCeldasGrid& var = rj.strvar;
    TCeldasGrid& cod = rj.strCod;
    Cabeceras(var, {"ID_PREGUNTA", "DEFINICION", "TEXTO", "INSTRUCCIONES_ENTREVISTADOR", "TIPO", "TABLA", "OCULTA",
                    "ORDEN", "METODO", "CONTROLES", "SALTO", "FILTRO", "TABAUX", "REQUIRED"});
    Cabeceras(cod, {"ID_PREGUNTA", "TEXTO", QStringLiteral("CÓDIGO"), QStringLiteral("CONDICIÓN"), "SEMIABIERTA",
                    "EXCLUYENTE", "FIJO", "IMAGEN", "FILA_COLUMNA", "VALOR"});
    Cabeceras(rj.strsaltos, {"VARIABLE", "DESTINO", "CONDICION"});
    Cabeceras(rj.strfiltros, {"VARIABLE", "DESTINO", "CONDICION"});
    Cabeceras(rj.stravisos, {"VARIABLE", "TIPO", "AVISO"});
    rj.ocultasVar.clear();
    rj.ocultasCod.clear();

    if (!doc.is_object()) doc.emplace_object();
    json::object& raiz = doc.get_object();

    // Further languages: their position in "languages" and their columns.
    struct TIdiomaCol { int nPos, nColVar, nColCod; };
    // At most four languages are read. The first uses the existing text column and the others get
    // a column at the right end of both grids, so the constants above stay valid while the rows
    // are filled. nPos indexes the "text" arrays, and the two column numbers differ because the
    // grids have different widths.
    QList<TIdiomaCol> idiomas;
    if (const json::value* s = raiz.if_contains("survey"); s && s->is_object())
        if (const json::array* l = ArrayDe(s->get_object(), "languages"))
            for (size_t i = 0; i < l->size() && i < 4; ++i) {
                const QString sCod = JValorComoTexto((*l)[i]);
                if (i == 0)
                    var.SetCell(cTexto, 0, QStringLiteral("TEXTO ") + sCod);
                else
                    idiomas.append({int(i), AnyadeColumna(var, QStringLiteral("TEXTO ") + sCod),
                                    AnyadeColumna(cod, QStringLiteral("TEXTO ") + sCod)});
            }

    auto textoCodigo = [&](int r, const json::object& o) {
        cod.SetCell(kTexto, r, DameTextoIdiomaJson(o, "text", 0));
        for (const TIdiomaCol& l : idiomas) cod.SetCell(l.nColCod, r, DameTextoIdiomaJson(o, "text", l.nPos));
        const QString sAbierta = DameValorJson(o, "open");
        // Anything but "false" is copied as it stands; a missing member leaves the cell empty.
        if (sAbierta != QLatin1String("false")) cod.SetCell(kSemi, r, sAbierta);
        const QString sFiltro = MayusculasAscii(DameValorJson(o, "filter"));
        if (!sFiltro.isEmpty()) cod.SetCell(kCondicion, r, sFiltro);
    };

    if (json::value* q = raiz.if_contains("questions"); q && q->is_array()) {
        json::array& preguntas = q->get_array();
        // Runs backwards so that an erase does not shift the elements still to be looked at. This
        // must precede SetRowCount, which sizes the grid to the questions that remain.
        for (size_t i = preguntas.size(); i-- > 0;)
            if (preguntas[i].is_object() &&
                MayusculasAscii(DameValorJson(preguntas[i].get_object(), "id")) == QLatin1String("SCREENOUT"))
                preguntas.erase(preguntas.begin() + std::ptrdiff_t(i));
        var.SetRowCount(int(preguntas.size()) + 1);
        static const json::object vacio;
        for (size_t i = 0; i < preguntas.size(); ++i) {
            // An element that is no object is read as an empty one and still takes its row, which
            // keeps question i in row i + 1.
            const json::object& p = preguntas[i].is_object() ? preguntas[i].get_object() : vacio;
            const int r = int(i) + 1;
            const QString sId = MayusculasAscii(DameValorJson(p, "id"));
            var.SetCell(cId, r, sId);
            var.SetCell(cTexto, r, DameTextoIdiomaJson(p, "text", 0));
            for (const TIdiomaCol& l : idiomas) var.SetCell(l.nColVar, r, DameTextoIdiomaJson(p, "text", l.nPos));
            var.SetCell(cInstr, r, DameTextoIdiomaJson(p, "interviewer", 0));
            var.SetCell(cTipo, r, ConvierteTipoJson(DameValorJson(p, "type")));
            if (DameValorJson(p, "required") == QLatin1String("true")) var.SetCell(cRequired, r, QStringLiteral("Si"));
            if (DameValorJson(p, "order") == QLatin1String("rotate")) var.SetCell(cOrden, r, QStringLiteral("R"));
            if (const json::value* v = p.if_contains("validation")) {
                // A minimum of 1 and a maximum of 10 become "1_10". The matrix step further down
                // tests whether this cell is empty.
                const json::object& o = v->is_object() ? v->get_object() : vacio;
                var.SetCell(cControles, r, QString::number(JLeeEntero(o, "min")) + QLatin1Char('_') +
                                               QString::number(JLeeEntero(o, "max")));
            }
            // The condition is stored negated: the filter "p1=2" is written as "NO (P1=2)".
            if (p.contains("filter"))
                FilaLogica(rj.strfiltros, sId, QStringLiteral("?"),
                           QStringLiteral("NO (") + MayusculasAscii(DameValorJson(p, "filter")) + QLatin1Char(')'));
            if (const json::array* f = ArrayDe(p, "flow"))
                for (const json::value& s : *f) {
                    const json::object& o = s.is_object() ? s.get_object() : vacio;
                    QString sDestino = MayusculasAscii(DameValorJson(o, "goto"));
                    // The SCREENOUT question was erased above, so a jump to it needs this special
                    // destination in place of a variable name.
                    if (sDestino == QLatin1String("SCREENOUT")) sDestino = QStringLiteral("@RECHAZAR@");
                    FilaLogica(rj.strsaltos, sId, sDestino, MayusculasAscii(DameValorJson(o, "condition")));
                }
            if (const json::array* op = ArrayDe(p, "options"))
                for (const json::value& e : *op) {
                    const json::object& o = e.is_object() ? e.get_object() : vacio;
                    const int rc = cod.RowCount() - 1;
                    cod.SetCell(kId, rc, sId);
                    textoCodigo(rc, o);
                    QString sValor = DameValorJson(o, "value");
                    // An open option with value -1 takes the code after the previous one: options
                    // 1, 2 and -1 become 1, 2 and 3. The row before must belong to the same
                    // question and have a code, and rc > 1 keeps the heading from being taken for
                    // it. Otherwise -1 stays.
                    if (DameValorJson(o, "open") == QLatin1String("true") && sValor == QLatin1String("-1") && rc > 1 &&
                        cod.Cell(kId, rc - 1) == sId && !cod.Cell(kCodigo, rc - 1).isEmpty()) {
                        bool fOk = false;
                        const int nPrevio = cod.Cell(kCodigo, rc - 1).toInt(&fOk);
                        if (!fOk) {
                            if (sError)
                                *sError = QStringLiteral("Pregunta ") + sId + QStringLiteral(": el código ") +
                                          cod.Cell(kCodigo, rc - 1) + QStringLiteral(" no es un número entero");
                            return false;
                        }
                        sValor = QString::number(nPrevio + 1);
                    }
                    cod.SetCell(kCodigo, rc, sValor);
                    cod.SetRowCount(rc + 2);
                }
            if (const json::array* fl = ArrayDe(p, "rows"))
                for (const json::value& e : *fl) {
                    const json::object& o = e.is_object() ? e.get_object() : vacio;
                    // Matrix rows go to the same grid as the options but get no code, and that
                    // empty cell is what tells them apart below.
                    const int rc = cod.RowCount() - 1;
                    cod.SetCell(kId, rc, sId);
                    textoCodigo(rc, o);
                    cod.SetRowCount(rc + 2);
                }
        }
    }

    // Matrices without codes become values or text tables.
    QSet<QString> conCodigos;
    // A question counts as having codes when at least one of its rows has both text and code. A
    // matrix with "rows" and no such option becomes "V" if it has a validation range and "X" if
    // not.
    for (int r = 1; r < cod.RowCount(); ++r)
        if (!cod.Cell(kTexto, r).isEmpty() && !cod.Cell(kCodigo, r).isEmpty()) conCodigos.insert(cod.Cell(kId, r));
    for (int r = 1; r < var.RowCount(); ++r)
        if (var.Cell(cTipo, r) == QLatin1String("TC") && !conCodigos.contains(var.Cell(cId, r)))
            var.SetCell(cTipo, r, var.Cell(cControles, r).isEmpty() ? QStringLiteral("X") : QStringLiteral("V"));

    QList<int> colVar, colCod;
    for (const TIdiomaCol& l : idiomas) {
        colVar.append(l.nColVar);
        colCod.append(l.nColCod);
    }
    // From here on the column constants no longer match for columns to the right of the text.
    MueveColumnas(var, colVar, cTexto + 1);
    MueveColumnas(cod, colCod, kTexto + 1);

    rj.fTabAvisos = false;
    if (const json::array* a = ArrayDe(raiz, "avisos")) {
        // Sized exactly, without a spare row; an empty array leaves the heading alone and
        // fTabAvisos false.
        rj.stravisos.SetRowCount(int(a->size()) + 1);
        static const json::object vacio;
        for (size_t i = 0; i < a->size(); ++i) {
            const json::object& o = (*a)[i].is_object() ? (*a)[i].get_object() : vacio;
            rj.stravisos.SetCell(1, int(i) + 1, DameValorJson(o, "pregunta"));
            rj.stravisos.SetCell(2, int(i) + 1, DameValorJson(o, "tipo"));
            rj.stravisos.SetCell(3, int(i) + 1, DameValorJson(o, "mensaje"));
        }
        rj.fTabAvisos = !a->empty();
    }

    // Drops the spare row left after the last code, before the rows are numbered. The filters and
    // jumps grids keep theirs, so a filters grid with 2 rows, the heading and the spare, has no
    // filters, and one filter makes 3.
    cod.SetRowCount(cod.RowCount() - 1);
    for (int n = 0; n < reNumRejillas; ++n) NumeraFilas(rj.Rejilla(n));
    rj.fTabFiltros = rj.strfiltros.RowCount() != 2;
    // Taken after the move, so the sets hold final column positions.
    rj.ocultasVar = ColumnasVacias(var);
    rj.ocultasCod = ColumnasVacias(cod);
    return true;
}

bool CargaTextoEnRejilla(TCeldasGrid& g, const QByteArray& datos, const TOpcionesImportacionTexto& op,
                         QString& sError)
{
    // The import goes to a separate grid, so g keeps its content when the text cannot be read. The
    // heading row is fixed only if another row follows it.
    TCeldasGrid nueva;
    if (!ImportaTextoRejilla(datos, op, nueva, 1, sError)) return false;
    nueva.SetFixedCols(1);
    nueva.SetFixedRows(nueva.RowCount() > 1 ? 1 : 0);
    NumeraFilas(nueva);
    g = std::move(nueva);
    return true;
}
