/*
 * Parses typed values out of a text with small readers that larger ones are built from: characters
 * and digits make up numbers, dates, times and quoted strings, LeeIntervalo joins two values with
 * "_", and LeeLista chains elements with ";". The composite readers advance a local copy of the
 * 1-based position and write it back only on success, so a caller can try another reader at the
 * same place. A true result from a positional reader means that a stretch of text was read, not
 * that the text is used up; EsFechaValida and EsHoraValida add that check. Nothing is kept between
 * calls, but results depend on the regional decimal separator and on the translated date order.
 */
#include "expr/ValoresTipados.h"

#include "common/FormatoRegional.h"
#include "common/Traduccion.h"

#include <QSet>

namespace {

constexpr QChar cSepLis(u';');
constexpr QChar cSepFec(u'/');
constexpr QChar cSepHor(u':');
constexpr QChar cMarcaIntervalo(u'_');
constexpr QChar cComilla(u'"');

// Positions are 1-based, so the character at nPos is sCad[nPos - 1] and a fully read text leaves
// nPos at size() + 1, which is outside.
bool Dentro(const QString& sCad, int nPos) { return nPos >= 1 && nPos <= sCad.size(); }

QChar CarEn(const QString& sCad, int nPos) { return Dentro(sCad, nPos) ? sCad[nPos - 1] : QChar(); }

// Accepts ASCII digits only. Digito subtracts u'0' from the character, so a digit of another
// script would give a wrong value if it passed here.
bool EsDigito(const QString& sCad, int nPos)
{
    const QChar c = CarEn(sCad, nPos);
    return Dentro(sCad, nPos) && c >= u'0' && c <= u'9';
}

// The naturals are read as reals; one too large for any date or time part
// becomes -1, which no check accepts.
int ParteFechaHora(double d) { return d <= 1e6 ? int(d) : -1; }

// Reads an interval "a", "a_b", "a_" or "_b" with the element reader fLeer.
// Without open bounds (pInfAbierto, pSupAbierto null) only "a" and "a_b" read.
template <typename T, typename FLeer>
bool LeeIntervalo(const QString& sCad, int& nPos, T& tInf, T& tSup, FLeer fLeer, const T* pInfAbierto,
                  const T* pSupAbierto, bool fOrden)
{
    // Relies on fLeer leaving n alone when it fails: the "_" of "_b" is then looked for at the
    // starting position, and in "a_" n stays just after the mark. For integers, "5" gives 5 to 5,
    // "5_" gives 5 to the upper bound, and "_5" gives the lower bound to 5.
    int n = nPos;
    T a{};
    T b{};
    bool fDosLimites = false;   // "a_b": the only form the order rule applies to
    if (fLeer(sCad, n, a)) {
        if (!TLectorValores::Car(sCad, n, cMarcaIntervalo))
            b = a;
        else if (fLeer(sCad, n, b))
            fDosLimites = true;
        else {
            if (!pSupAbierto) return false;
            b = *pSupAbierto;   // the position stays after the "_"
        }
    } else if (pInfAbierto && TLectorValores::Car(sCad, n, cMarcaIntervalo) && fLeer(sCad, n, b))
        a = *pInfAbierto;
    else
        return false;
    // Equal limits pass, so "5_5" is read and "5_3" is refused. An interval with an open side is
    // not checked for order.
    if (fOrden && fDosLimites && b < a) return false;
    tInf = a;
    tSup = b;
    nPos = n;
    return true;
}

// Reads up to nNum elements separated by ";".
template <typename T, typename FLeer>
bool LeeLista(const QString& sCad, int& nPos, int& nNum, QList<T>& aLista, FLeer fLeer)
{
    // nNum is both input and output, so the capacity must be saved before the count is reset. A
    // capacity of 0 reads nothing and returns false.
    const int nCapacidad = nNum;
    aLista.clear();
    nNum = 0;
    int n = nPos;
    T t{};
    while (nNum < nCapacidad && fLeer(sCad, n, t)) {
        aLista.append(t);
        ++nNum;
        // The separator is consumed before the next element is tried. "1;2;" therefore yields two
        // elements and leaves the position after the last ";", and the same happens when the
        // capacity runs out just after a separator.
        if (!TLectorValores::Car(sCad, n, cSepLis)) break;
    }
    // On failure the position is unchanged, but the list has already been emptied and nNum is 0.
    if (nNum == 0) return false;
    nPos = n;
    return true;
}

// Adapts an interval reader of two doubles to the list reader.
template <typename FIntervalo>
auto ComoIntervalo(FIntervalo fIntervalo)
{
    // LeeLista wants a reader with a single output, so the two limits go into one TIntervalo. The
    // reader is captured by value because the lambda outlives this call.
    return [fIntervalo](const QString& sCad, int& nPos, TIntervalo& t) {
        return fIntervalo(sCad, nPos, t.dInf, t.dSup);
    };
}

}   // namespace

QString CadenaMaxima() { return QString(QChar(0x00FF)); }

TDateTime CodificaFecha(int nAnyo, int nMes, int nDia)
{
    TDateTime dt = 0;
    return CodificaFechaValida(nAnyo, nMes, nDia, dt) ? dt : 0;
}

TDateTime CodificaHora(int nHora, int nMin, int nSeg, int nMSeg)
{
    // Turns the time into milliseconds and divides by those in a day: 6:00:00 is 21600000 /
    // 86400000 = 0.25. The parts are not range-checked here.
    return (nHora * 3600000.0 + nMin * 60000.0 + nSeg * 1000.0 + nMSeg) / 86400000.0;
}

// Moves the position only on a match, which lets callers chain calls with && and test for optional
// marks without stepping back.
bool TLectorValores::Car(const QString& sCad, int& nPos, QChar cCar)
{
    if (!Dentro(sCad, nPos) || sCad[nPos - 1] != cCar) return false;
    ++nPos;
    return true;
}

bool TLectorValores::Cad(const QString& sCad, int& nPos, const QString& sCadEva)
{
    // Near the end of the text mid returns fewer characters, so a word that is cut short does not
    // match.
    if (nPos < 1 || sCad.mid(nPos - 1, sCadEva.size()) != sCadEva) return false;
    nPos += int(sCadEva.size());
    return true;
}

// Unlike the readers that leave their output alone on failure, this one sets it to -1.
bool TLectorValores::Digito(const QString& sCad, int& nPos, double& dResul)
{
    if (!EsDigito(sCad, nPos)) {
        dResul = -1;
        return false;
    }
    dResul = sCad[nPos - 1].unicode() - u'0';
    ++nPos;
    return true;
}

bool TLectorValores::NumNatural(const QString& sCad, int& nPos, double& dResul)
{
    // Checking the first digit here guarantees at least one digit and keeps dResul untouched on
    // failure. The -1 from the Digito call that ends the loop lands in dDig and is dropped.
    if (!EsDigito(sCad, nPos)) return false;
    // Accumulates in a double, so a long run of digits does not overflow an integer, though
    // exactness is lost beyond 2^53. "47;" goes 4, then 4 * 10 + 7 = 47, and stops at the ";".
    double d = 0;
    double dDig = 0;
    while (Digito(sCad, nPos, dDig)) d = d * 10 + dDig;
    dResul = d;
    return true;
}

bool TLectorValores::NumEntero(const QString& sCad, int& nPos, double& dResul)
{
    // The sign is consumed in the copy, so a "-" with no digit after it leaves nPos where it was.
    int n = nPos;
    const bool fNeg = Car(sCad, n, u'-');
    double d = 0;
    if (!NumNatural(sCad, n, d)) return false;
    dResul = fNeg ? -d : d;
    nPos = n;
    return true;
}

bool TLectorValores::NumReal(const QString& sCad, int& nPos, double& dResul)
{
    int n = nPos;
    const bool fNeg = Car(sCad, n, u'-');
    const int nIniEnt = n;
    double d = 0;
    if (!NumNatural(sCad, n, d)) return false;
    // Only the regional separator starts a decimal part. With a decimal comma, "12.5" reads as 12
    // and the position stays on the ".".
    if (Dentro(sCad, n) && sCad[n - 1] == FormatoRegional().DecimalSeparator) {
        const int nIniDec = n + 1;
        int k = nIniDec;
        while (EsDigito(sCad, k)) ++k;
        // A separator must be followed by a digit: with a decimal comma, "12," fails as a whole
        // instead of reading 12.
        if (k == nIniDec) return false;
        // The decimal text converted as a whole, so 0,1 reads as the double nearest 0.1.
        bool fOk = false;
        const QString sDec = sCad.mid(nIniEnt - 1, n - nIniEnt) + u'.' + sCad.mid(nIniDec - 1, k - nIniDec);
        const double dDec = sDec.toDouble(&fOk);
        if (fOk) d = dDec;
        n = k;
    }
    dResul = fNeg ? -d : d;
    nPos = n;
    return true;
}

bool TLectorValores::Caracter(const QString& sCad, int& nPos, QChar& cResul)
{
    if (!Dentro(sCad, nPos) || sCad[nPos - 1] == cComilla) return false;
    cResul = sCad[nPos - 1];
    ++nPos;
    return true;
}

bool TLectorValores::ConCar(const QString& sCad, int& nPos, QString& sResul)
{
    int n = nPos;
    QChar c;
    while (Caracter(sCad, n, c)) {}
    // At least one character is required, so CadCar refuses a pair of quotes with nothing between
    // them. A quote cannot be part of the content either, because Caracter stops at it.
    if (n == nPos) return false;
    sResul = sCad.mid(nPos - 1, n - nPos);
    nPos = n;
    return true;
}

bool TLectorValores::CadCar(const QString& sCad, int& nPos, QString& sResul)
{
    int n = nPos;
    QString s;
    if (!(Car(sCad, n, cComilla) && ConCar(sCad, n, s) && Car(sCad, n, cComilla))) return false;
    sResul = s;
    nPos = n;
    return true;
}

bool TLectorValores::Fecha(const QString& sCad, int& nPos, TDateTime& dtResul)
{
    int n = nPos;
    double aNum[3] = {0, 0, 0};
    if (!(NumNatural(sCad, n, aNum[0]) && Car(sCad, n, cSepFec) && NumNatural(sCad, n, aNum[1]) &&
          Car(sCad, n, cSepFec) && NumNatural(sCad, n, aNum[2])))
        return false;
    // The translated text gives the order of the three numbers. Under "DMA", "3/4/25" is 3 April
    // 2025; under an order starting with M it would be 4 March.
    const QString sOrden = Tr("DMA");
    double dDia = 0;
    double dMes = 0;
    double dAnyo = 0;
    for (int i = 0; i < 3; ++i) {
        // Any letter other than D and M stands for the year, so the year's letter may differ
        // between languages. A missing position also counts as the year.
        const QChar c = i < sOrden.size() ? sOrden[i] : QChar(u'A');
        if (c == u'D')
            dDia = aNum[i];
        else if (c == u'M')
            dMes = aNum[i];
        else
            dAnyo = aNum[i];
    }
    // Short years fall between 1950 and 2049: 49 becomes 2049, 50 becomes 1950, and 100 stays as
    // it is. The years 0 to 99 themselves therefore cannot be entered.
    if (dAnyo < 50)
        dAnyo += 2000;
    else if (dAnyo < 100)
        dAnyo += 1900;
    TDateTime dt = 0;
    if (!CodificaFechaValida(ParteFechaHora(dAnyo), ParteFechaHora(dMes), ParteFechaHora(dDia), dt)) return false;
    dtResul = dt;
    nPos = n;
    return true;
}

bool TLectorValores::Hora(const QString& sCad, int& nPos, TDateTime& dtResul)
{
    int n = nPos;
    double dHora = 0;
    double dMin = 0;
    double dSeg = 0;
    if (!NumNatural(sCad, n, dHora)) return false;
    // Minutes and seconds are optional and default to 0, so "8" and "8:30" are both read. Once a
    // ":" is consumed, digits must follow, and "8:" fails.
    if (Car(sCad, n, cSepHor)) {
        if (!NumNatural(sCad, n, dMin)) return false;
        if (Car(sCad, n, cSepHor) && !NumNatural(sCad, n, dSeg)) return false;
    }
    TDateTime dt = 0;
    if (!CodificaHoraValida(ParteFechaHora(dHora), ParteFechaHora(dMin), ParteFechaHora(dSeg), dt)) return false;
    dtResul = dt;
    nPos = n;
    return true;
}

bool TLectorValores::AbrirPar(const QString& sCad, int& nPos)
{
    // The caller learns that a bracket was read, but not which kind.
    return Car(sCad, nPos, u'(') || Car(sCad, nPos, u'[') || Car(sCad, nPos, u'{');
}

bool TLectorValores::CerrarPar(const QString& sCad, int& nPos)
{
    return Car(sCad, nPos, u')') || Car(sCad, nPos, u']') || Car(sCad, nPos, u'}');
}

bool TLectorValores::IntervalEntero(const QString& sCad, int& nPos, double& dRes1, double& dRes2)
{
    return LeeIntervalo(sCad, nPos, dRes1, dRes2, NumEntero, &dValorMinimo, &dValorMaximo, true);
}

bool TLectorValores::IntervalReal(const QString& sCad, int& nPos, double& dRes1, double& dRes2)
{
    return LeeIntervalo(sCad, nPos, dRes1, dRes2, NumReal, &dValorMinimo, &dValorMaximo, true);
}

bool TLectorValores::IntervalFecha(const QString& sCad, int& nPos, TDateTime& dtRes1, TDateTime& dtRes2)
{
    return LeeIntervalo(sCad, nPos, dtRes1, dtRes2, Fecha, &dtFechaMinima, &dtFechaMaxima, true);
}

bool TLectorValores::IntervalHora(const QString& sCad, int& nPos, TDateTime& dtRes1, TDateTime& dtRes2)
{
    // A time interval may run past midnight (22:00_02:00), so no order rule.
    return LeeIntervalo(sCad, nPos, dtRes1, dtRes2, Hora, &dtHoraMinima, &dtHoraMaxima, false);
}

bool TLectorValores::IntervalCadCar(const QString& sCad, int& nPos, QString& sRes1, QString& sRes2)
{
    // Both bounds are locals whose addresses are valid only during the call, which is enough
    // because LeeIntervalo copies the values.
    const QString sMin;
    const QString sMax = CadenaMaxima();
    return LeeIntervalo(sCad, nPos, sRes1, sRes2, CadCar, &sMin, &sMax, true);
}

bool TLectorValores::IntervalEnteroConLimites(const QString& sCad, int& nPos, double& dRes1, double& dRes2,
                                              bool fAdmitirNega)
{
    int n = nPos;
    double a = 0;
    double b = 0;
    // The type is given explicitly because it cannot be deduced from nullptr. The null bounds make
    // "7_" and "_7" fail.
    if (!LeeIntervalo<double>(sCad, n, a, b, NumEntero, nullptr, nullptr, true)) return false;
    // Tested on the local copies, so a refused "-3_5" leaves the outputs and the position
    // untouched.
    if (!fAdmitirNega && (a < 0 || b < 0)) return false;
    dRes1 = a;
    dRes2 = b;
    nPos = n;
    return true;
}

bool TLectorValores::IntervalRealConLimites(const QString& sCad, int& nPos, double& dRes1, double& dRes2)
{
    return LeeIntervalo<double>(sCad, nPos, dRes1, dRes2, NumReal, nullptr, nullptr, true);
}

bool TLectorValores::LisEnteros(const QString& sCad, int& nPos, int& nNum, QList<double>& aValores)
{
    // Reading stops quietly at the first character that does not fit: "1,5;2" succeeds with the
    // single value 1 and leaves the position on the ",". Callers that need the whole text must
    // check nPos.
    return LeeLista(sCad, nPos, nNum, aValores, NumEntero);
}

bool TLectorValores::LisReales(const QString& sCad, int& nPos, int& nNum, QList<double>& aValores)
{
    return LeeLista(sCad, nPos, nNum, aValores, NumReal);
}

bool TLectorValores::LisIntervalEnteros(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, ComoIntervalo(IntervalEntero));
}

bool TLectorValores::LisIntervalReales(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, ComoIntervalo(IntervalReal));
}

bool TLectorValores::LisIntervalRealesConLimites(const QString& sCad, int& nPos, int& nNum,
                                                 QList<TIntervalo>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, ComoIntervalo(IntervalRealConLimites));
}

bool TLectorValores::LisIntervalFechas(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, ComoIntervalo(IntervalFecha));
}

bool TLectorValores::LisIntervalHoras(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, ComoIntervalo(IntervalHora));
}

bool TLectorValores::LisIntervalCadCar(const QString& sCad, int& nPos, int& nNum, QList<TIntervaloCad>& aInt)
{
    return LeeLista(sCad, nPos, nNum, aInt, [](const QString& s, int& n, TIntervaloCad& t) {
        return IntervalCadCar(s, n, t.sInf, t.sSup);
    });
}

bool TLectorValores::LisIntervalEnterosConLimites(const QString& sCad, int& nPos, bool fAdmitirNega, int& nNum,
                                                  QList<TIntervalo>& aInt)
{
    int n = nPos;
    const bool fLeida = LeeLista(sCad, n, nNum, aInt, [fAdmitirNega](const QString& s, int& k, TIntervalo& t) {
        return IntervalEnteroConLimites(s, k, t.dInf, t.dSup, fAdmitirNega);
    });
    // An item that could not be read, or did not fit the capacity, leaves the count short. "1;2;"
    // has two separators and so needs three items, but only two are read. The separators are
    // counted over the whole text, even before nPos, and on this failure nNum and aInt keep what
    // was read.
    if (!fLeida || nNum < sCad.count(cSepLis) + 1) return false;
    nPos = n;
    return true;
}

bool TLectorValores::LisEnterosLI(const QString& sCad, TIntegerList& il)
{
    il.Clear();
    // Splitting an empty text would give one empty piece, which toInt rejects, so this case is
    // answered first.
    if (sCad.isEmpty()) return true;
    QSet<int> vistos;
    for (const QString& sPieza : sCad.split(cSepLis)) {
        bool fOk = false;
        // toInt must accept the entire piece, so "1;;2" fails at the empty piece with 1 already in
        // the list, as does a value outside the int range.
        const int nValor = sPieza.toInt(&fOk);
        if (!fOk) return false;
        if (!vistos.contains(nValor)) {
            vistos.insert(nValor);
            il.Add(nValor);
        }
    }
    return true;
}

namespace {

// True when fLeer reads the whole text from its first character.
template <typename FLeer>
bool LeeTextoEntero(const QString& sCad, TDateTime& dtResul, FLeer fLeer)
{
    int nPos = 1;
    TDateTime dt = 0;
    // Success needs the position just past the last character, so a valid date followed by a space
    // is refused and dtResul is left untouched.
    if (!fLeer(sCad, nPos, dt) || nPos != sCad.size() + 1) return false;
    dtResul = dt;
    return true;
}

}   // namespace

bool EsFechaValida(const QString& sCad, TDateTime& dtFecha)
{
    return LeeTextoEntero(sCad, dtFecha, TLectorValores::Fecha);
}

bool EsHoraValida(const QString& sCad, TDateTime& dtHora) { return LeeTextoEntero(sCad, dtHora, TLectorValores::Hora); }
