/*
 * Turns a rectangle of spreadsheet cells into a table document and reads such documents back for
 * display or copying. On the way in, ComprobarRango checks the typed range, DimensionarRejilla
 * shapes the grid, NombresCamposRejilla takes the field names from its heading row and
 * DocumentoTabla writes the JSON. On the way out, VistaTabla and TextoCopiaTabla share
 * RecorrerRegistros, which differs for them just in its row limit.
 */
#include "io/TablasAuxiliares.h"

#include "common/JsonUtil.h"
#include "common/Misc.h"
#include "common/Traduccion.h"
#include "model/RegistrosMenores.h"
#include "platform/CeldasGrid.h"

#include <QSet>
#include <algorithm>
#include <climits>

bool EsLetraColumna(const QString& s)
{
    if (s.isEmpty()) return false;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        if (!((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) return false;
    }
    return true;
}

int ColumnaANumero(const QString& s)
{
    if (!EsLetraColumna(s)) return -1;
    qint64 n = 0;
    for (const QChar c : s) {
        // Letters count as base 26 digits from 1 to 26, with no zero: "A" gives 0, "Z" 25 and "AA"
        // 1 * 26 + 1 - 1 = 26.
        n = n * 26 + (c.toUpper().unicode() - 64);
        // Leaving early keeps a long run of letters from overflowing n.
        if (n > nColumnaDesbordada) return nColumnaDesbordada;
    }
    return int(n - 1);
}

QString LetrasColumna(int n)
{
    QString s;
    // The inverse of ColumnaANumero. For 26, m is 27: 26 % 26 gives "A", m becomes 1 and gives
    // another "A", hence "AA". A negative number gives an empty text.
    for (qint64 m = qint64(n) + 1; m > 0; m = (m - 1) / 26) s.prepend(QChar(u'A' + int((m - 1) % 26)));
    return s;
}

QString ComprobarRango(const QString& sColIni, const QString& sFilIni, const QString& sColFin, const QString& sFilFin,
                       bool fNombres, TRangoImportacion& r)
{
    r.nColIni = ColumnaANumero(sColIni);
    if (r.nColIni == -1 || r.nColIni > nMaxColumnaRango) return Tr("Error en la columna de inicio");
    r.nColFin = ColumnaANumero(sColFin);
    if (r.nColFin == -1 || r.nColFin > nMaxColumnaRango) return Tr("Error en la columna de fin");
    // Text that is not a number becomes 0, which the lower limit on the first row then refuses.
    r.nFilIni = sFilIni.trimmed().toInt();
    r.nFilFin = sFilFin.trimmed().toInt();
    // One row of the range holds the names. Rows 5 to 5 become 5 to 4 and fail the order test
    // below, so a range with nothing but names is refused.
    if (fNombres) --r.nFilFin;
    if (r.nColIni > r.nColFin || r.nFilIni > r.nFilFin) return Tr("Error en los rangos");
    if (r.nFilIni < 1 || r.nFilIni > 64000 || r.nFilFin < 0 || r.nFilFin > 264000)
        return Tr("Error en los rangos");
    return QString();
}

void DimensionarRejilla(TCeldasGrid& g, const TRangoImportacion& r, bool fNombres)
{
    // One column more than the range has, as column 0 holds the row numbers: C to E is 2 to 4,
    // giving 4 columns.
    g.SetColCount(r.nColFin - r.nColIni + 2);
    g.SetRowCount(r.nFilFin - r.nFilIni + 1);
    if (!fNombres)
        for (int n = r.nColIni; n <= r.nColFin; ++n) g.SetCell(n - r.nColIni + 1, 0, LetrasColumna(n));
    // Labels are row numbers of the source; with names, the first data row is the one after
    // nFilIni.
    for (int f = 1; f < g.RowCount(); ++f)
        g.SetCell(0, f, QString::number(fNombres ? r.nFilIni + f : r.nFilIni + f - 1));
}

bool NombresCamposRejilla(const TCeldasGrid& g, QStringList& slCampos)
{
    slCampos.clear();
    QSet<QString> vistos;
    for (int c = 1; c < g.ColCount(); ++c) {
        // Names are compared after lowering and normalizing, so "Edad" and "EDAD" clash. On
        // failure slCampos keeps the names accepted so far.
        const QString s = NormalizarIdentificador(g.Cell(c, 0).toLower());
        if (s.isEmpty() || vistos.contains(s)) return false;
        vistos.insert(s);
        slCampos << s;
    }
    return true;
}

// slCampos must follow the grid's column order, since field c is read from column c + 1, and its
// names must be distinct because they become object keys.
QString DocumentoTabla(const TCeldasGrid& g, const QStringList& slCampos, const std::function<void()>& fnFila)
{
    const int nCols = int(slCampos.size());
    std::vector<std::string> claves;
    claves.reserve(size_t(nCols));
    for (const QString& s : slCampos) claves.push_back(s.toStdString());
    json::array campos;
    for (int c = 0; c < nCols; ++c) {
        qsizetype nMax = 0;
        for (int r = 1; r < g.RowCount(); ++r) nMax = std::max(nMax, g.Cell(c + 1, r).size());
        json::object o;
        // Each field is stored with the length of its longest cell, as text: "Ana" and "Luis" give
        // "4".
        o.emplace(claves[size_t(c)], std::to_string(nMax));
        campos.push_back(std::move(o));
    }
    json::array registro;
    registro.reserve(size_t(std::max(g.RowCount() - 1, 0)));
    for (int r = 1; r < g.RowCount(); ++r) {
        json::object o;
        o.reserve(size_t(nCols));
        for (int c = 0; c < nCols; ++c) o.emplace(claves[size_t(c)], AJson(g.Cell(c + 1, r)));
        registro.push_back(std::move(o));
        if (fnFila) fnFila();
    }
    json::object doc;
    doc.emplace("campos", std::move(campos));
    doc.emplace("registro", std::move(registro));
    return QString::fromLatin1(JsonATextoAscii(doc));
}

// Whole units of 1048576 characters are counted, so the result turns true at 2097152.
bool DocumentoGrande(const QString& sXML) { return sXML.size() / 1048576 >= 2; }

namespace {
QString ValorCelda(const json::object& o, const std::string& k)
{
    const json::value* v = o.if_contains(k);
    if (!v) return QString();
    QString s = JValorComoTexto(*v);
    return s == QLatin1String("{}") ? QString() : s;
}

// Each record of the document, up to nMax, as its values in field order.
template <typename F>
bool RecorrerRegistros(const TTablaXML& t, int nMax, int& nRegistros, F&& fn)
{
    nRegistros = 0;
    json::value doc;
    if (!JsonDeTexto(t.XML, doc) || !doc.is_object()) return false;
    const json::value* reg = doc.get_object().if_contains("registro");
    // An absent or null record list is a valid empty table; another type in its place makes the
    // document invalid.
    if (!reg || !reg->is_array()) return reg == nullptr || reg->is_null();
    const json::array& a = reg->get_array();
    nRegistros = int(std::min<size_t>(a.size(), size_t(INT_MAX)));
    std::vector<std::string> claves;
    for (const QString& s : t.slCampos) claves.push_back(s.toStdString());
    static const json::object vacio;
    // nRegistros keeps the full count even when fewer rows are passed on, which lets
    // EtiquetaCuenta say that the view is cut.
    const int n = std::min(nRegistros, nMax);
    for (int i = 0; i < n; ++i) {
        const json::object& o = a[size_t(i)].is_object() ? a[size_t(i)].get_object() : vacio;
        QStringList fila;
        fila.reserve(qsizetype(claves.size()));
        for (const std::string& k : claves) fila << ValorCelda(o, k);
        fn(std::move(fila));
    }
    return true;
}
}   // namespace

TVistaTabla VistaTabla(const TTablaXML& t)
{
    TVistaTabla v;
    v.slCampos = t.slCampos;
    v.fValido = RecorrerRegistros(t, nMaxFilasGestor, v.nRegistros,
                                  [&](QStringList&& fila) { v.filas.push_back(std::move(fila)); });
    return v;
}

QString EtiquetaCuenta(int nRegistros)
{
    QString s = QString::number(nRegistros) + Tr(" Registros.");
    if (nRegistros > nMaxFilasGestor) s += Tr(" Visualizados los 1000 primeros.");
    return s;
}

QString TextoCopiaTabla(const TTablaXML& t)
{
    const QString sFin = QStringLiteral("\r\n");
    const auto linea = [&](QStringList fila) -> QString {
        // Tabs and line breaks inside a value would split its cell or row on pasting, so they are
        // dropped.
        for (QString& v : fila) v.remove(u'\t').remove(u'\r').remove(u'\n');
        return fila.join(u'\t') + sFin;
    };
    QString s = linea(t.slCampos);
    int n = 0;
    // An unreadable document leaves just the heading line.
    RecorrerRegistros(t, INT_MAX, n, [&](QStringList&& fila) { s += linea(std::move(fila)); });
    return s;
}

QString ExpresionEnlace(const QString& sTabla, const QString& sCampoEnlace, const QString& sVarEnlace,
                        const QString& sCampo)
{
    // Table "paises", link field "cod", variable "P1" and field "nombre" give
    // TABLE(paises[cod=P1].nombre).
    return QStringLiteral("TABLE(") + sTabla + u'[' + sCampoEnlace + u'=' + sVarEnlace + QStringLiteral("].") + sCampo +
           u')';
}
