/*
 * Holds a workbook as sheets of typed cells, gives their values as regional text and chooses the
 * reader for a file. LeerLibro goes by the first bytes, not by the extension, and takes what it
 * does not recognise as delimited text. Cells enter a sheet through Poner, which keeps it within
 * its limits; rows grow on demand and differ in length, so single cells are read through Valor,
 * which answers an empty cell beyond them.
 */
#include "platform/LibroExcel.h"

#include "common/FormatoRegional.h"
#include "platform/CeldasGrid.h"

#include <algorithm>
#include <QDateTime>
#include <QFile>
#include <cmath>

namespace {

QString NumeroATexto(double d)
{
    // A whole number below 1e15 in size goes through qint64 and gets no exponent; others get the
    // fewest digits that read back as the same value. NumeroExacto relies on this form.
    QString s = std::fabs(d) < 1e15 && d == std::floor(d) ? QString::number(qint64(d))
                                                           : QString::number(d, 'g', QLocale::FloatingPointShortest);
    if (FormatoRegional().DecimalSeparator != u'.') s.replace(u'.', FormatoRegional().DecimalSeparator);
    return s;
}

}   // namespace

QString TValorCelda::ComoTexto() const
{
    switch (tipo) {
    case Vacia: return QString();
    case Texto: return s;
    case Numero: return NumeroATexto(d);
    case Logico: return d != 0 ? QStringLiteral("VERDADERO") : QStringLiteral("FALSO");
    case Fecha: {
        if (!std::isfinite(d) || d < -693593 || d > 2958465) return NumeroATexto(d);
        const double dias = std::floor(d);
        // Day 0 is 30 December 1899 and the fraction is the time: 1.5 is 31 December at 43200
        // seconds, 12:00. A number beyond the accepted range is shown as a plain number, and
        // midnight adds no time.
        const QDate f = QDate(1899, 12, 30).addDays(qint64(dias));
        const int nSeg = int(std::lround((d - dias) * 86400.0));
        QString t = f.toString(FormatoRegional().ShortDateFormat);
        if (nSeg > 0 && nSeg < 86400)
            t += u' ' + QTime(0, 0).addSecs(nSeg).toString(FormatoRegional().LongTimeFormat);
        return t;
    }
    }
    return QString();
}

// Accepts a text only if the number, written back, gives the same text, so "007" is refused and
// keeps its zeros. d may have been overwritten even when the result is false.
bool NumeroExacto(const QString& s, double& d)
{
    const QChar cDec = FormatoRegional().DecimalSeparator;
    if (s.isEmpty() || s.size() > 40) return false;
    QString t = s;
    if (cDec != u'.') {
        if (t.contains(u'.')) return false;
        t.replace(cDec, u'.');
    }
    for (QChar ch : t)
        if (!(ch.isDigit() || ch == u'.' || ch == u'-' || ch == u'e' || ch == u'E' || ch == u'+')) return false;
    bool f = false;
    d = QLocale::c().toDouble(t, &f);
    return f && std::isfinite(d) && NumeroATexto(d) == s;
}

// The letters count in base 26 without a zero: AB is 1 * 26 + 2 = 28, so "AB7" gives r 6 and c 27.
// The limits are tested inside the loops, so a long text cannot overflow, and r and c are set only
// on success.
bool PosicionA1(const QString& sPos, int& r, int& c)
{
    int i = 0;
    qint64 nc = 0, nr = 0;
    while (i < sPos.size() && sPos[i].isLetter() && sPos[i].toLatin1() != 0) {
        nc = nc * 26 + (sPos[i].toUpper().toLatin1() - 'A' + 1);
        if (nc > THojaLibro::nMaxColumnas) return false;
        ++i;
    }
    if (i == 0 || i == sPos.size()) return false;
    for (; i < sPos.size(); ++i) {
        if (!sPos[i].isDigit()) return false;
        nr = nr * 10 + sPos[i].digitValue();
        if (nr > THojaLibro::nMaxFilas) return false;
    }
    if (nr < 1) return false;
    r = int(nr - 1);
    c = int(nc - 1);
    return true;
}

bool THojaLibro::Poner(int r, int c, TValorCelda v)
{
    if (r < 0 || c < 0 || r >= nMaxFilas || c >= nMaxColumnas) return false;
    // Storing an empty value beyond the stored cells succeeds without making room for it.
    if (v.tipo == TValorCelda::Vacia && (size_t(r) >= filas.size() || size_t(c) >= filas[size_t(r)].size())) return true;
    if (size_t(r) >= filas.size()) {
        // Tested before the resize, so the count never passes nMaxCeldas. In a new sheet Poner(2,
        // 3) counts 3 for the rows and 4 for the cells of the last, 7 in all.
        if (nCeldas + (size_t(r) + 1 - filas.size()) > nMaxCeldas) return false;
        nCeldas += size_t(r) + 1 - filas.size();   // an empty row counts as one
        filas.resize(size_t(r) + 1);
    }
    auto& f = filas[size_t(r)];
    if (size_t(c) >= f.size()) {
        if (nCeldas + (size_t(c) + 1 - f.size()) > nMaxCeldas) return false;
        nCeldas += size_t(c) + 1 - f.size();
        f.resize(size_t(c) + 1);
    }
    f[size_t(c)] = std::move(v);
    return true;
}

// The reference may point into a row, so it must not be kept across a call to Poner, which can
// move the cells.
const TValorCelda& THojaLibro::Valor(int r, int c) const
{
    static const TValorCelda vacia;
    if (r < 0 || c < 0 || size_t(r) >= filas.size() || size_t(c) >= filas[size_t(r)].size()) return vacia;
    return filas[size_t(r)][size_t(c)];
}

int THojaLibro::NumColumnas() const
{
    size_t n = 0;
    for (const auto& f : filas) n = std::max(n, f.size());
    return int(n);
}

int THojaLibro::PrimeraFila() const
{
    for (size_t r = 0; r < filas.size(); ++r)
        for (const TValorCelda& v : filas[r])
            if (v.tipo != TValorCelda::Vacia) return int(r);
    return 0;
}

int THojaLibro::PrimeraColumna() const
{
    // n shrinks as rows are read, so later rows are searched only to the left of the best column
    // so far.
    size_t n = size_t(nMaxColumnas);
    bool fAlguna = false;
    for (const auto& f : filas)
        for (size_t c = 0; c < f.size() && c < n; ++c)
            if (f[c].tipo != TValorCelda::Vacia) {
                n = c;
                fAlguna = true;
                break;
            }
    return fAlguna ? int(n) : 0;
}

// Counts from 1 at the first used row and column, not at the sheet's corner: if C5 is the only
// cell filled, (1, 1) reads C5.
QString THojaLibro::ValorUsado(int nFila, int nCol) const
{
    if (nFila < 1 || nCol < 1) return QString();
    return Valor(PrimeraFila() + nFila - 1, PrimeraColumna() + nCol - 1).ComoTexto();
}

QString THojaLibro::CeldaA1(const QString& sPos) const
{
    int r = 0, c = 0;
    return PosicionA1(sPos, r, c) ? Valor(r, c).ComoTexto() : QString();
}

// The sheet's cell at nDesdeFila, nDesdeCol lands at nFila, nCol. The target is enlarged when
// needed but never shrunk, and empty cells are skipped, so what it held in their place stays.
void THojaLibro::CopiarACeldas(TCeldasGrid& celdas, int nFila, int nCol, int nDesdeFila, int nDesdeCol) const
{
    nDesdeFila = std::max(nDesdeFila, 0);
    nDesdeCol = std::max(nDesdeCol, 0);
    const int nLeidas = std::max(NumFilas() - nDesdeFila, 0), nColsLeidas = std::max(NumColumnas() - nDesdeCol, 0);
    if (celdas.RowCount() < nFila + nLeidas) celdas.SetRowCount(nFila + nLeidas);
    if (celdas.ColCount() < nCol + nColsLeidas) celdas.SetColCount(nCol + nColsLeidas);
    for (int r = nDesdeFila; r < NumFilas(); ++r) {
        const auto& f = filas[size_t(r)];
        for (int c = nDesdeCol; c < int(f.size()); ++c)
            if (f[size_t(c)].tipo != TValorCelda::Vacia)
                celdas.SetCell(nCol + c - nDesdeCol, nFila + r - nDesdeFila, f[size_t(c)].ComoTexto());
    }
}

// A flag set by either the column or the row holds; a line without a stored format adds nothing.
TFormatoLinea THojaLibro::Formato(int r, int c) const
{
    TFormatoLinea f;
    for (const auto* l : {size_t(c) < formatoColumnas.size() ? &formatoColumnas[size_t(c)] : nullptr,
                          size_t(r) < formatoFilas.size() ? &formatoFilas[size_t(r)] : nullptr})
        if (l) {
            f.fNegrita |= l->fNegrita;
            f.fTexto |= l->fTexto;
            f.fDerecha |= l->fDerecha;
            f.fAjuste |= l->fAjuste;
        }
    return f;
}

// The sheet is held by pointer, so the reference stays good when further sheets are added.
THojaLibro& TLibroExcel::NuevaHoja(const QString& sNombre)
{
    hojas.push_back(std::make_unique<THojaLibro>());
    hojas.back()->sNombre = sNombre;
    return *hojas.back();
}

bool LeerLibro(const QString& sRuta, TLibroExcel& libro, QString& sError)
{
    libro.hojas.clear();
    QFile f(sRuta);
    if (!f.open(QIODevice::ReadOnly)) {
        sError = f.errorString();
        return false;
    }
    constexpr qint64 nMaxFichero = qint64(512) << 20;
    if (f.size() > nMaxFichero) {
        sError = QStringLiteral("el fichero es demasiado grande");
        return false;
    }
    // peek leaves the reading position at the start, so the readAll calls below still get the
    // whole file.
    const QByteArray cabecera = f.peek(8);
    if (cabecera.startsWith("PK\x03\x04")) {
        // A workbook's parts inflate to far more than the file; the reader bounds them.
        const QByteArray datos = f.readAll();
        return LeerLibroXlsx(datos, libro, sError);
    }
    if (cabecera.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"))) {
        // This reader takes the path instead of the data, so the file is closed first.
        f.close();
        return LeerLibroXls(sRuta, libro, sError);
    }
    return LeerLibroCsv(f.readAll(), libro, sError);
}
