/*
 * Text, number, date and drawing helpers, several of them built on FormatoGeneralReal: the digit
 * counters measure its output, taken with a point whatever the user's separator is. State lives in
 * two function-local statics without a lock, the remembered values of EstadoMisc and the
 * replaceable source of the system separator. SeparadorDecimalSistema compares the two and may
 * show a message, and NumDigitosEnteros and NumDigitosDecimales call it before counting, so they
 * can show one too.
 */
#include "common/Misc.h"

#include "common/FormatoRegional.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <algorithm>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <limits>

namespace {

TFuenteSeparadorSistema& fuenteSeparador()
{
    static TFuenteSeparadorSistema f;
    return f;
}

// Counts the characters before the point, sign removed: 1234.5 gives 4, and 0.5 gives 1 because
// the leading zero counts.
int digitosEnteros(double x)
{
    const QString s = FormatoGeneralReal(std::fabs(x), QLatin1Char('.'));
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    return int(p < 0 ? s.size() : p);
}

// One piece of a delimited text as a signed 32-bit integer: optional blanks and
// sign, then decimal digits or hexadecimal digits after "$" or "0x".
bool esEntero32(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == QLatin1Char(' ')) ++i;
    bool fNeg = false;
    if (i < s.size() && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))) fNeg = s[i++] == QLatin1Char('-');
    int nBase = 10;
    if (i < s.size() && s[i] == QLatin1Char('$')) {
        nBase = 16;
        ++i;
    } else if (i + 1 < s.size() && s[i] == QLatin1Char('0') && (s[i + 1] == QLatin1Char('x') || s[i + 1] == QLatin1Char('X'))) {
        nBase = 16;
        i += 2;
    }
    // An empty piece, a lone sign or a bare "$" has no digit and is refused.
    if (i >= s.size()) return false;
    qint64 n = 0;
    for (; i < s.size(); ++i) {
        const int d = s[i].isDigit() && s[i].unicode() < 128 ? s[i].unicode() - '0'
                      : nBase == 16 && QStringLiteral("abcdef").contains(s[i].toLower()) ? s[i].toLower().unicode() - 'a' + 10
                                                                                          : -1;
        if (d < 0) return false;
        n = n * nBase + d;
        // Leaving as soon as 32 bits are exceeded keeps n far from overflowing, however long the
        // piece is.
        if (n > 0xFFFFFFFFLL) return false;
    }
    if (nBase == 16) return true;   // hexadecimal takes the whole 32 bits
    // The negative side reaches one further: -2147483648 passes, 2147483648 does not.
    return fNeg ? n <= 0x80000000LL : n <= 0x7FFFFFFFLL;
}


}   // namespace

QString TMisc::LeerSepFec() { return QStringLiteral("/"); }
QString TMisc::LeerSepHor() { return QStringLiteral(":"); }

QString TMisc::LeerSepLis()
{
    EstadoMisc().sSepLis = QStringLiteral(";");
    return EstadoMisc().sSepLis;
}

QString TMisc::LeerSepDec() { return QString(FormatoRegional().DecimalSeparator); }
QString TMisc::LeerOrdFec() { return Tr("DMA"); }

QString TMisc::LeerTextoPort()
{
    // The clipboard needs a running GUI application; without one the text reads as empty, and
    // EscribirTextoPort does nothing.
    if (!qGuiApp) return QString();
    QString s = QGuiApplication::clipboard()->text();
    // Text from programs that end lines with LF alone: the grids read rows by CR LF.
    if (!s.contains(QLatin1Char('\r'))) s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

void TMisc::EscribirTextoPort(const QString& sTexto)
{
    if (qGuiApp) QGuiApplication::clipboard()->setText(sTexto);
}

bool TMisc::EsDigito(QChar cCar) { return cCar >= QLatin1Char('0') && cCar <= QLatin1Char('9'); }

bool TMisc::FechaCorrecta(uint16_t wDia, uint16_t wMes, uint16_t wAnyo)
{
    // The month must be checked before it indexes dias below.
    if (wAnyo == 0 || wMes < 1 || wMes > 12) return false;
    static constexpr int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not.
    const bool fBisiesto = (wAnyo % 4 == 0 && wAnyo % 100 != 0) || wAnyo % 400 == 0;
    const int nMax = wMes == 2 && fBisiesto ? 29 : dias[wMes - 1];
    return wDia >= 1 && wDia <= nMax;
}

bool TMisc::HoraCorrecta(uint16_t wHora, uint16_t wMin, uint16_t wSeg) { return wHora <= 23 && wMin <= 59 && wSeg <= 59; }

int TMisc::NumDigEnt(double dNum) { return digitosEnteros(dNum); }

int TMisc::AnchoTexto(const QString& sTexto, const QPainter& canvas)
{
    const QFontMetrics fm(canvas.font());
    int nMax = 0;
    for (const QString& sLinea : sTexto.split(QLatin1Char('\r')))
        nMax = std::max(nMax, int(fm.horizontalAdvance(sLinea)));
    return nMax;
}

void TMisc::TextoRect(const QString& sTexto, QPainter& canvas, const QRect& rect, TTipoJusTex tjt, bool fTexDes)
{
    // rect's Right and Bottom are exclusive, as in a Windows RECT.
    const int nLeft = rect.x(), nTop = rect.y(), nRight = rect.x() + rect.width(), nBottom = rect.y() + rect.height();
    const int W = AnchoTexto(sTexto, canvas);
    // A text wider than the cell goes to the left whatever was asked, so that its beginning stays
    // visible and only its end is clipped.
    if (nRight - nLeft < W) tjt = tjtIzq;
    const int H = QFontMetrics(canvas.font()).height();
    const int n = ContarCaracter(sTexto, QLatin1Char('\r'));
    int y = (nTop + nBottom) / 2 - H * (n + 1) / 2;
    if (y < nTop) y = nTop + 1;
    int x = tjt == tjtIzq ? nLeft + 2 : tjt == tjtCen ? (nLeft + nRight) / 2 - W / 2 : nRight - W - 2;

    canvas.save();
    const QColor colorFondo = canvas.brush().color();
    // Disabled text is drawn twice: first in white, one pixel right and down, then in grey at the
    // original place, which gives the engraved look. The order matters, as the grey must lie on
    // top.
    if (fTexDes) {
        canvas.setPen(QColor(Qt::white));
        ++x;
        ++y;
    }
    // Doubled ampersands, drawn with mnemonics on, show as one ampersand.
    QString s = sTexto;
    ReemplazarTodo(s, QStringLiteral("&"), QStringLiteral("&&"));
    // CR LF has to go before the lone CR, or each pair would become two line breaks.
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    canvas.setBrush(QBrush(colorFondo, Qt::SolidPattern));
    canvas.fillRect(rect, colorFondo);
    const int nAlin = Qt::TextShowMnemonic | Qt::AlignTop |
                      (tjt == tjtIzq ? Qt::AlignLeft : tjt == tjtCen ? Qt::AlignHCenter : Qt::AlignRight);
    // Centred lines are centred within the widest line's box, so that the
    // block stays in the middle of the cell.
    const int nAncho = tjt == tjtCen ? W : nRight - 2 - x;
    canvas.setClipRect(rect);
    canvas.drawText(QRect(x, y, nAncho, nBottom - y), nAlin, s);
    if (fTexDes) {
        canvas.setPen(QColor(128, 128, 128));
        canvas.drawText(QRect(x - 1, y - 1, nAncho, nBottom - y), nAlin, s);
    }
    canvas.restore();
}

// Works on the rounded significant digits and the decimal exponent, then only places the
// separator. 1234.5 has digits 12345 and exponent 3, so four digits go before the separator. 1200
// has digits 12 and is padded with two zeros. 0.00012 has exponent -4, so three zeros follow the
// separator. 1.5E15 keeps its exponent form.
QString FormatoGeneralReal(double x, QChar cSep)
{
    if (std::isnan(x)) return QStringLiteral("NAN");
    if (std::isinf(x)) return x > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Negative zero also lands here and loses its sign.
    if (x == 0) return QStringLiteral("0");
    // Rounding happens here, before the exponent is read, so a carry is already counted:
    // 999999999999999.9 becomes 1E15 rather than sixteen digits in fixed notation.
    const QString sE = QString::number(std::fabs(x), 'e', 14);   // d.dddddddddddddde+XX
    const qsizetype nPosE = sE.indexOf(QLatin1Char('e'));
    QString sDig = sE.left(nPosE);
    sDig.remove(QLatin1Char('.'));
    const int nExp = sE.mid(nPosE + 1).toInt();
    while (sDig.size() > 1 && sDig.endsWith(QLatin1Char('0'))) sDig.chop(1);
    QString s = x < 0 ? QStringLiteral("-") : QString();
    if (nExp >= 15 || nExp < -5) {
        s += sDig.left(1);
        if (sDig.size() > 1) s += cSep + sDig.mid(1);
        return s + QLatin1Char('E') + QString::number(nExp);
    }
    if (nExp < 0) return s + QLatin1Char('0') + cSep + QString(-nExp - 1, QLatin1Char('0')) + sDig;
    if (sDig.size() <= nExp + 1) return s + sDig + QString(nExp + 1 - sDig.size(), QLatin1Char('0'));
    return s + sDig.left(nExp + 1) + cSep + sDig.mid(nExp + 1);
}

TEstadoMisc& EstadoMisc()
{
    static TEstadoMisc e;
    return e;
}

// Also forgets the separator last seen, so the next SeparadorDecimalSistema records the current
// one without a message.
void ReiniciarEstadoMisc() { EstadoMisc() = TEstadoMisc(); }

void EstablecerFuenteSeparadorSistema(TFuenteSeparadorSistema f) { fuenteSeparador() = std::move(f); }

QString SeparadorDecimalSistema()
{
    const auto& f = fuenteSeparador();
    QString s = f ? f() : QString(FormatoRegionalDelSistema().DecimalSeparator);
    if (s.isEmpty()) s = QStringLiteral(",");
    QString& sAnterior = EstadoMisc().sSepDecSistema;
    // The first call has nothing to compare with and stays silent; later ones tell the user only
    // when the separator differs from the one of the previous call.
    if (!sAnterior.isEmpty() && s != sAnterior)
        MostrarMensajeInfo(Tr("Se ha cambiado la configuración del sistema.") + QLatin1Char('\r') +
                               Tr("Debería adecuar los valores a la nueva información."),
                           Tr("Adecuar"));
    sAnterior = s;
    return s;
}

// The text is cut in loose mode, so "1 2" passes as well as "1;2". An empty text has no pieces and
// passes, while "1;2;" fails on the empty piece that its last delimiter adds.
bool EsListaEnteros(const QString& sTexto)
{
    for (const QString& s : DivideDelimitado(sTexto, QLatin1Char(';'), false))
        if (!esEntero32(s)) return false;
    return true;
}

// Returns the first character outside the accepted ranges, or an empty text when the whole name is
// valid. Quotes and "&" are refused; accented Latin-1 letters such as "é" (233) are accepted.
QString BuscarCaracterNoValido(const QString& sNombre)
{
    for (QChar c : sNombre) {
        const ushort u = c.unicode();
        if (!(u == 32 || (u >= 40 && u <= 125) || (u >= 191 && u <= 255))) return QString(c);
    }
    return QString();
}

bool ListasIguales(const QStringList& a, const QStringList& b) { return a == b; }

void ReemplazarCaracter(QString& sTexto, QChar cDe, QChar cA) { sTexto.replace(cDe, cA); }

void QuitarBlancosIniciales(QString& sTexto)
{
    // Everything below 33 counts as blank, so tabs and line ends go too.
    qsizetype i = 0;
    while (i < sTexto.size() && sTexto[i].unicode() < 33) ++i;
    sTexto.remove(0, i);
}

void ReemplazarTodo(QString& sTexto, const QString& sPatron, const QString& sReemplazo)
{
    // QString::replace resumes after each inserted replacement, never matching it again.
    if (!sPatron.isEmpty()) sTexto.replace(sPatron, sReemplazo);
}

int ContarCaracter(const QString& sTexto, QChar c) { return int(sTexto.count(c)); }

int ContarDigitos(const QString& sTexto)
{
    int n = 0;
    for (QChar c : sTexto)
        if (TMisc::EsDigito(c)) ++n;
    return n;
}

int PosDesde(const QString& sTexto, const QString& sParte, int nDesde)
{
    if (nDesde < 1 || nDesde > sTexto.size() || sParte.isEmpty()) return 0;
    // indexOf counts from 0 and answers -1 when nothing is found, so adding 1 gives both the
    // 1-based place and the 0. Looking for "c" in "abcabc" from 4 gives 6.
    return int(sTexto.indexOf(sParte, nDesde - 1)) + 1;
}

QString RepetirTexto(const QString& sTexto, int n) { return n > 0 ? sTexto.repeated(n) : QString(); }

QStringList DividirListaPuntoComa(const QString& sTexto)
{
    QStringList l = sTexto.split(QLatin1Char(';'));
    // Only one final empty item is dropped: "a;b;" gives two items, "a;;" gives "a" and an empty
    // one, and an empty text gives an empty list.
    if (l.last().isEmpty()) l.removeLast();
    return l;
}

// Takes off one apostrophe at each end, turns whatever is not an ASCII letter, digit or underscore
// into an underscore, and lower-cases the rest: "'Año 1'" becomes "a_o_1". Different names can
// meet in one result, as "a-b" and "a_b" do.
QString NormalizarIdentificador(const QString& sNombre)
{
    QString s = sNombre;
    if (s.startsWith(QLatin1Char('\''))) s.remove(0, 1);
    if (s.endsWith(QLatin1Char('\''))) s.chop(1);
    for (QChar& c : s) {
        const ushort u = c.unicode();
        const bool fValido = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
        if (!fValido) c = QLatin1Char('_');
    }
    return s.toLower();
}

int RedondearEntero(double x)
{
    const double t = std::trunc(x);
    return int(t) + (x - t >= 0.5 ? 1 : 0);
}

// nDecimales is a maximum, since trailing zeros are removed: with 2, 3.1 gives "3.1" and 3 gives
// "3". A value that is not finite gives an empty text.
QString FormatearReal(int nDecimales, double x)
{
    if (!std::isfinite(x)) return QString();
    QString s = QString::number(x, 'f', std::max(0, nDecimales));
    const QString sSep = TMisc::LeerSepDec();
    s.replace(QLatin1Char('.'), sSep);
    // Without this test the zeros of a whole number would be cut, turning 100 into 1.
    if (s.contains(sSep)) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(sSep)) s.chop(sSep.size());
    }
    // A small negative such as -0.001 with two decimals has shrunk to "-0" by now.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

int NumDigitosEnteros(double x)
{
    // Called for its possible message alone; the count uses a point and does not depend on the
    // result.
    SeparadorDecimalSistema();
    return digitosEnteros(x);
}

int NumDigitosDecimales(double x)
{
    SeparadorDecimalSistema();
    const QString s = FormatoGeneralReal(std::fabs(x), QLatin1Char('.'));
    const qsizetype p = s.indexOf(QLatin1Char('.'));
    return p < 0 ? 0 : int(s.size() - p - 1);
}

// Each pass reads one item, quoted or plain, then skips blanks and at most one delimiter. So
// "a;;b" gives "a", an empty item and "b", and a quoted item written "a""b" gives a"b.
QStringList DivideDelimitado(const QString& sTexto, QChar cDelim, bool fEstricto)
{
    QStringList sl;
    const qsizetype n = sTexto.size();
    // Holds the bounds check for the loops that use it, and is false throughout in strict mode,
    // where blanks belong to the items.
    auto blanco = [&](qsizetype i) { return !fEstricto && i < n && sTexto[i].unicode() <= 32; };
    qsizetype i = 0;
    while (blanco(i)) ++i;
    while (i < n) {
        const qsizetype nInicio = i;
        QString s;
        if (sTexto[i] == u'"') {
            ++i;
            // A quote that is never closed takes the rest of the text, delimiters included.
            while (i < n) {
                if (sTexto[i] == u'"') {
                    if (i + 1 < n && sTexto[i + 1] == u'"') {
                        s += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                s += sTexto[i++];
            }
        } else {
            const qsizetype p = i;
            while (i < n && sTexto[i] != cDelim && (fEstricto || sTexto[i].unicode() > 32)) ++i;
            s = sTexto.mid(p, i - p);
        }
        sl << s;
        while (blanco(i)) ++i;
        if (i < n && sTexto[i] == cDelim) {
            // The loop ends once the text is used up, so the empty item after a final delimiter
            // must be added here.
            if (i + 1 == n) sl << QString();
            do ++i;
            while (blanco(i));
        }
        if (i == nInicio) ++i;   // every pass moves on
    }
    return sl;
}

namespace {
bool EsMinusculaAscii(QChar c) { return c >= u'a' && c <= u'z'; }
QChar MayusculaAscii(QChar c) { return EsMinusculaAscii(c) ? QChar(c.unicode() - 32) : c; }
}   // namespace

// Since only a to z change, the length stays the same, which toUpper does not promise ("ß" grows
// to "SS").
QString MayusculasAscii(const QString& sTexto)
{
    // A text with nothing to change is shared, not copied.
    if (std::none_of(sTexto.cbegin(), sTexto.cend(), EsMinusculaAscii)) return sTexto;
    QString s = sTexto;
    for (QChar& c : s) c = MayusculaAscii(c);
    return s;
}

// Gives the same answer as comparing both names through MayusculasAscii, without building either
// copy. The size test also keeps the second index in range.
bool MismoNombre(const QString& sNombre1, const QString& sNombre2)
{
    if (sNombre1.size() != sNombre2.size()) return false;
    for (qsizetype i = 0; i < sNombre1.size(); ++i)
        if (MayusculaAscii(sNombre1[i]) != MayusculaAscii(sNombre2[i])) return false;
    return true;
}
