/*
 * Turns date-times, numbers and texts into one another and compares them, with no state kept
 * between calls. Date and time reads share one split into day and milliseconds, and the
 * differences are built on those reads. Failure comes back as false or as the missing value, so
 * callers must test the result before using it.
 */
#include "expr/RutinasEjecucion.h"

#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/Traduccion.h"

#include <QDate>
#include <cmath>

namespace {

constexpr qint64 nMsDia = 86400000;
constexpr qint64 nJulianoOrigen = 2415019;   // 30 December 1899
constexpr double dDiaMinimo = -693593;       // 01/01/0001
constexpr double dDiaMaximo = 2958465;       // 31/12/9999

bool tieneComodin(const QString& s)
{
    return s.contains(QLatin1Char('?')) || s.contains(QLatin1Char('*'));
}

// Day number and milliseconds of the day, rounding the whole value to the millisecond.
bool partirFechaHora(TDateTime x, qint64& nDia, qint64& nMs)
{
    // NaN and huge values must leave before llround. The margin of one day admits times on the
    // boundary days; the exact range is tested after rounding.
    if (!std::isfinite(x) || x < dDiaMinimo - 1 || x > dDiaMaximo + 1) return false;
    const qint64 nTotal = std::llround(x * double(nMsDia));
    nDia = nTotal / nMsDia;
    // The time counts forward from the day even before the origin: -1.25 is day -1 at 06:00, hence
    // the absolute value.
    nMs = std::llabs(nTotal) % nMsDia;
    return nDia >= dDiaMinimo && nDia <= dDiaMaximo;
}

}   // namespace

// The tolerance is absolute whatever the size of the numbers, and NaN equals nothing.
bool IgualReal(double a, double b) { return std::fabs(b - a) < 1e-5; }

bool EsValorDefinido(double x) { return x > -1e300 && x < 1e300; }

bool CoincideComodin(const QString& A, const QString& B)
{
    // Identical texts match even when both hold wildcards.
    if (A == B) return true;
    const bool fA = tieneComodin(A);
    const bool fB = tieneComodin(B);
    if (fA == fB) return false;   // no wildcard, or wildcards on both sides
    const QString& P = fA ? A : B;
    const QString& T = fA ? B : A;
    bool fRes = false;
    if (P.contains(QLatin1Char('?'))) {
        fRes = P.size() == T.size();
        for (qsizetype k = 0; fRes && k < P.size(); ++k)
            fRes = P[k] == T[k] || P[k] == QLatin1Char('?') || T[k] == QLatin1Char('?');
    }
    const qsizetype nAst = P.indexOf(QLatin1Char('*'));
    if (nAst >= 0) {
        const QString sPrefijo = P.left(nAst);
        if (nAst == 0 || T.startsWith(sPrefijo)) {
            // The tail starts one character after the prefix: "*" before a
            // suffix stands for at least one character.
            const QString sSufijo = P.mid(nAst + 1);
            // "A*C" matches "ABC" but not "AC", whose tail is empty; "AB*" does match "AB",
            // because an empty suffix asks for nothing.
            const QString sCola = T.mid(nAst + 1);
            if (sSufijo.size() <= sCola.size()) fRes = sSufijo.isEmpty() || sCola.endsWith(sSufijo);
        }
    }
    return fRes;
}

bool DecodificaFecha(TDateTime x, int& nAnyo, int& nMes, int& nDia)
{
    qint64 nDias = 0, nMs = 0;
    if (!partirFechaHora(x, nDias, nMs)) return false;
    QDate::fromJulianDay(nJulianoOrigen + nDias).getDate(&nAnyo, &nMes, &nDia);
    return true;
}

bool DecodificaHora(TDateTime x, int& nHora, int& nMin, int& nSeg)
{
    qint64 nDias = 0, nMs = 0;
    if (!partirFechaHora(x, nDias, nMs)) return false;
    nHora = int(nMs / 3600000);
    nMin = int(nMs / 60000 % 60);
    nSeg = int(nMs / 1000 % 60);
    return true;
}

bool CodificaFechaValida(int nAnyo, int nMes, int nDia, TDateTime& dt)
{
    // The ranges come before the casts to 16 bits, where a year of 65537 would wrap to 1.
    if (nAnyo < 1 || nAnyo > 9999 || nMes < 1 || nMes > 12 || nDia < 1 || nDia > 31) return false;
    if (!TMisc::FechaCorrecta(uint16_t(nDia), uint16_t(nMes), uint16_t(nAnyo))) return false;
    // 1 January 1900 gives 2; dt is left untouched on failure.
    dt = TDateTime(QDate(nAnyo, nMes, nDia).toJulianDay() - nJulianoOrigen);
    return true;
}

bool CodificaHoraValida(int nHora, int nMin, int nSeg, TDateTime& dt)
{
    if (nHora < 0 || nMin < 0 || nSeg < 0 || nHora > 23 || nMin > 59 || nSeg > 59) return false;
    dt = (nHora * 3600000.0 + nMin * 60000.0 + nSeg * 1000.0) / double(nMsDia);
    return true;
}

double DiferenciaFechas(Nemo cod, double x, double y)
{
    int y1 = 0, m1 = 0, d1 = 0, y2 = 0, m2 = 0, d2 = 0;
    if (!DecodificaFecha(x, y1, m1, d1) || !DecodificaFecha(y, y2, m2, d2)) return dValorPerdido;
    switch (cod) {
    case ANYOS: return y2 - y1;
    // Only calendar fields count: 31 January to 1 February is one month.
    case MESES: return (m2 - m1) + 12 * (y2 - y1);
    // From 31/01 to 01/03 of one year: (1 - 31) + 30 * 2 = 30 days.
    case DIAS: return (d2 - d1) + 30 * (m2 - m1) + 365 * (y2 - y1);
    default: return dValorPerdido;
    }
}

double DiferenciaHoras(Nemo cod, double x, double y)
{
    int hx = 0, mx = 0, sx = 0, hy = 0, my = 0, sy = 0;
    if (!DecodificaHora(x, hx, mx, sx) || !DecodificaHora(y, hy, my, sy)) return dValorPerdido;
    switch (cod) {
    // The days are ignored, so 23:00 to 01:00 of the next day gives -22.
    case HORAS: return hy - hx;
    case MINUT: return (my - mx) + 60 * (hy - hx);
    case SEGUN: return (sy - sx) + 60 * (my - mx) + 3600 * (hy - hx);
    default: return dValorPerdido;
    }
}

bool RedondeoEntero(double x, int& n)
{
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(x > -2147483649.0 && x < 2147483648.0)) return false;
    n = RedondearEntero(x);
    return true;
}

QString FormatoFijo(double x, int nAncho, int nDecimales, QChar cSep)
{
    QString s;
    if (!std::isfinite(x) || std::fabs(x) >= 1e18) {
        s = FormatoGeneralReal(x, cSep);
    } else {
        s = QString::asprintf("%.*f", nDecimales, x);
        // asprintf writes a point whatever the locale, so replacing it is enough.
        s.replace(QLatin1Char('.'), cSep);
    }
    // The width is a minimum: longer text is kept whole.
    return s.rightJustified(nAncho, QLatin1Char(' '));
}

bool TextoAReal(const QString& sTexto, double& d)
{
    const QChar cSep = FormatoRegional().DecimalSeparator;
    const QString s = sTexto.trimmed();
    if (s.isEmpty()) return false;
    QByteArray b;
    b.reserve(s.size());
    for (QChar c : s) {
        if (c == cSep) b += '.';
        else if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char('-')
                 || c == QLatin1Char('e') || c == QLatin1Char('E'))
            b += char(c.unicode());
        else return false;
    }
    bool ok = false;
    const double v = b.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    // d changes only on success, so a caller's earlier value survives a bad text.
    d = v;
    return true;
}

QString TextoErrorEjecucion(TErrorEjecucion e)
{
    return e == eeSaltoFuera ? Tr("La ejecución se detuvo: el código salta fuera de sus instrucciones.")
                             : Tr("La ejecución se detuvo: el código superó el límite de pasos.");
}
