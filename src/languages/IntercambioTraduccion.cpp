#include "languages/IntercambioTraduccion.h"

#include "languages/FilasTraduccion.h"
#include "platform/CeldasGrid.h"

#include <QRegularExpression>

namespace {

const QString sCRLF = QStringLiteral("\r\n");

// The tags a spreadsheet would misread, and their escaped forms.
const std::pair<const char*, const char*> aEscapes[] = {
    {"<script", "<##scp##"}, {"</script", "<##/scp##"}, {"<table", "<##table##"}, {"</table", "<##/table##"}};

void Reemplazar(QString& s, const char* sDe, const char* sA)
{
    s.replace(QString::fromLatin1(sDe), QString::fromLatin1(sA), Qt::CaseInsensitive);
}

QString Vacio(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

QString EscapaCopia(const QString& s)
{
    QString r = Vacio(s);
    r.replace(u'"', QStringLiteral("\"\""));
    for (const auto& [sDe, sA] : aEscapes) Reemplazar(r, sDe, sA);
    r.remove(u'\n');
    return r;
}

QString FormaSeleccion(const QString& s)
{
    QString r = Vacio(s);
    r.replace(u'"', QStringLiteral("\"\""));
    if (r.contains(QLatin1String("<br>"))) {
        r.replace(QStringLiteral("<br>"), QStringLiteral("\n"), Qt::CaseInsensitive);
        return u'"' + r + u'"';
    }
    r.remove(u'\n');
    return r;
}

// One clipboard line as its cell value: quoting undone, escapes restored.
QString ValorLinea(const QString& sLinea)
{
    QString s;
    s.reserve(sLinea.size());
    for (int i = 0; i < sLinea.size(); ++i) {
        const QChar c = sLinea.at(i);
        if (c == u'\n') {
            s += QLatin1String("<br>");
        } else if (c == u'"') {
            if (i + 1 < sLinea.size() && sLinea.at(i + 1) == u'"') {
                s += u'"';
                ++i;
            }
        } else {
            s += c;
        }
    }
    Reemplazar(s, "chr(10)", "<br>");
    for (const auto& [sOriginal, sEscapado] : aEscapes) Reemplazar(s, sEscapado, sOriginal);
    const int nTab = s.indexOf(u'\t');
    return nTab >= 0 ? s.mid(nTab + 1) : s;
}

}   // namespace

QString TextoCopiar(const TCeldasGrid& filas, const std::vector<int>& ilFilas)
{
    QString s;
    for (int r : ilFilas) {
        s += filas.Cell(nColLinea, r) + u'\t' + filas.Cell(nColUbicacion, r) + u'\t' + filas.Cell(nColTipo, r) + u'\t' +
             EscapaCopia(filas.Cell(nColDefecto, r)) + u'\t' + EscapaCopia(filas.Cell(nColTraduccion, r)) + sCRLF;
    }
    return s;
}

QString TextoCopiarSeleccion(const TCeldasGrid& filas, const std::vector<int>& ilFilas)
{
    QString s;
    for (int r : ilFilas)
        s += FormaSeleccion(filas.Cell(nColDefecto, r)) + u'\t' + FormaSeleccion(filas.Cell(nColTraduccion, r)) + sCRLF;
    return s;
}

QStringList ValoresPegado(const QString& sTexto)
{
    // What follows the last CR LF is no line.
    QStringList sl = sTexto.split(sCRLF);
    sl.removeLast();
    for (QString& s : sl) s = ValorLinea(s);
    return sl;
}

int PegarValores(TCeldasGrid& filas, const std::vector<int>& ilFilas, int nDesde, const QStringList& slValores)
{
    // On the last row every further value replaces the one before.
    int n = nDesde;
    if (ilFilas.empty()) return n;
    for (int i = 0; i < slValores.size(); ++i) {
        n = std::min(nDesde + i, int(ilFilas.size()) - 1);
        filas.SetCell(nColTraduccion, ilFilas[size_t(n)], slValores[i]);
    }
    return n;
}

void RejillaExportacion(const TCeldasGrid& filas, TCeldasGrid& destino, const QStringList& slNombres, const QList<int>& ilIdiomas,
                        const std::function<void()>& fnPaso)
{
    destino.Limpiar();
    destino.SetRowCount(filas.RowCount());
    destino.SetColCount(nColTraduccion + int(slNombres.size()));
    destino.SetFixedRows(1);
    destino.SetFixedCols(3);
    for (int r = 0; r < filas.RowCount(); ++r)
        for (int c = nColLinea; c <= nColDefecto; ++c) destino.SetCell(c, r, filas.Cell(c, r));
    for (int i = 0; i < slNombres.size() && i < ilIdiomas.size(); ++i) {
        destino.SetCell(nColTraduccion + i, 0, slNombres[i]);
        RellenarTraduccion(filas, destino, nColTraduccion + i, ilIdiomas[i], fnPaso);
    }
}

QList<TCabeceraHoja> CabecerasHoja(const TCeldasGrid& hoja)
{
    QList<TCabeceraHoja> l;
    const int nCols = hoja.RowCount() > 0 ? hoja.ColumnasUsadas() : 0;
    for (int c = nColDefecto; c < nCols; ++c)
        if (!hoja.Cell(c, 0).trimmed().isEmpty()) l.append({hoja.Cell(c, 0), c});
    return l;
}

void ImportarColumna(const TCeldasGrid& hoja, int nColumna, TCeldasGrid& filas)
{
    for (int r = 1; r < filas.RowCount() && r < hoja.RowCount(); ++r) filas.SetCell(nColTraduccion, r, hoja.Cell(nColumna, r));
}
