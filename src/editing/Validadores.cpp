/*
 * Checks typed answers against a field's type and finds the codes whose value intervals contain an
 * answer. The validators pass the text to a TLectorValores reader and accept it only if the reader
 * consumes it to the end. The searches turn the answer into a number, date, time or string and
 * compare it with each code's intervals, read afresh from the code's value text on every call.
 * DameTextoValorVar repeats such a search from just after each hit to gather all matching texts.
 * Text positions count from 1, codes from 0, and -1 means no code.
 */
#include "editing/Validadores.h"

#include "model/EstudioActual.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "editing/Codigos.h"
#include "model/TVariableQue.h"

#include <QDate>
#include <QTime>

namespace {

// The first three are capacities given to the list readers. nMaxTextoValor is a threshold tested
// between values, not an exact cut.
constexpr int nMaxValoresMultiple = 1025;
constexpr int nMaxIntervalos = 127;
constexpr int nMaxIntervalosCadena = 63;
constexpr int nMaxTextoValor = 128;

// The comparison is exact, so a mark with a blank beside it is treated as an ordinary answer.
bool EsMarcaEspecial(const QString& s)
{
    return s.isEmpty() || s == QLatin1String("&") || s == QLatin1String("-") || s == QLatin1String("+");
}

QString SinBlancosIniciales(QString s)
{
    QuitarBlancosIniciales(s);
    return s;
}

// The whole text (after leading blanks) is read by fLeer from position 1.
template <typename T, typename FLeer>
bool LeeTodo(const QString& sResp, T& t, FLeer fLeer)
{
    // After a full read nPos stands one past the last character. "12" ends at 3, which is 2 + 1,
    // and passes; "12 " also stops at 3 but would need 4, so it is refused.
    const QString s = SinBlancosIniciales(sResp);
    int nPos = 1;
    return fLeer(s, nPos, t) && nPos == s.size() + 1;
}

TTipoVar TipoDe(int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->Tipo : tvNoDef;
}

// nNum goes to the reader as the capacity and comes back as the number of intervals read. If the
// reader fails, both count and list are emptied, so a search sees a code without intervals.
template <typename T, typename FLista>
void LeeIntervalos(int nVar, int nCod, int nCapacidad, QList<T>& aInt, int& nNum, FLista fLista)
{
    QString sValor;
    DameValorCodigo(nVar, nCod, sValor);
    int nPos = 1;
    nNum = nCapacidad;
    if (!fLista(sValor, nPos, nNum, aInt)) {
        nNum = 0;
        aInt.clear();
    }
}

// The first code from nDesde on with an interval low <= x <= high.
template <typename TInt, typename T>
int BuscaCodigo(int nVar, int nDesde, const T& x, void (*fDame)(int, int, QList<TInt>&, int&), T TInt::*pInf,
                T TInt::*pSup)
{
    // A negative start counts as 0. Both ends of an interval belong to it: if code 0 covers 1 to 5
    // and code 1 covers 5 to 9, answer 5 gives 0, and a search from 1 on gives 1.
    for (int nCod = qMax(nDesde, 0); nCod < NumCodigos(nVar); ++nCod) {
        QList<TInt> aInt;
        int nNum = 0;
        fDame(nVar, nCod, aInt, nNum);
        for (int k = 0; k < nNum; ++k)
            if (aInt[k].*pInf <= x && x <= aInt[k].*pSup) return nCod;
    }
    return -1;
}

// A date in the program-wide short date format, else as the date reader reads it.
bool TextoAFecha(const QString& s, TDateTime& dt)
{
    // Blanks at both ends are dropped here, unlike in the validators, which refuse trailing ones.
    const QDate d = QDate::fromString(s.trimmed(), FormatoRegional().ShortDateFormat);
    if (d.isValid()) return CodificaFechaValida(d.year(), d.month(), d.day(), dt);
    return EsFechaValida(s.trimmed(), dt);
}

bool TextoAHora(const QString& s, TDateTime& dt)
{
    // The long format is tried first, then the short one; a text that fits neither is left to
    // EsHoraValida.
    for (const QString& sFormato : {FormatoRegional().LongTimeFormat, FormatoRegional().ShortTimeFormat}) {
        const QTime t = QTime::fromString(s.trimmed(), sFormato);
        if (t.isValid()) return CodificaHoraValida(t.hour(), t.minute(), t.second(), dt);
    }
    return EsHoraValida(s.trimmed(), dt);
}

}   // namespace

bool EsRespuestaEntera(const QString& sResp)
{
    // Read into a double and then tested for sign, so "-5" is refused although it is a well-formed
    // integer.
    double d = 0;
    return LeeTodo(sResp, d, TLectorValores::NumEntero) && d >= 0;
}

bool EsRespuestaMultiple(const QString& sResp)
{
    QList<double> aValores;
    int nNum = nMaxValoresMultiple;
    // Adapts LisEnteros, which also wants a capacity, to the three-argument reader that LeeTodo
    // calls.
    const auto fLista = [&nNum](const QString& s, int& nPos, QList<double>& a) {
        return TLectorValores::LisEnteros(s, nPos, nNum, a);
    };
    if (!LeeTodo(sResp, aValores, fLista)) return false;
    for (double d : aValores)
        if (d < 0) return false;
    return true;
}

bool EsRespuestaNumerica(const QString& sResp, int nVar)
{
    double d = 0;
    if (!LeeTodo(sResp, d, TLectorValores::NumReal)) return false;
    // Without a field only the form of the number is checked; a number that belongs to no
    // registered field is refused.
    if (nVar < 0) return true;
    const TVariableQue* v = DameVariable(nVar);
    if (!v) return false;
    // With nLon1 3 and nLon2 1, 123.4 fits, 1234 has too many integer digits and 1.25 too many
    // decimals.
    if (NumDigitosEnteros(d) > v->nLon1 || NumDigitosDecimales(d) > v->nLon2) return false;
    return !((v->Tipo == tvCatNom || v->Tipo == tvMul || v->Tipo == tvNumOrd) && d < 0);
}

bool EsRespuestaFecha(const QString& sResp)
{
    TDateTime dt = 0;
    return LeeTodo(sResp, dt, TLectorValores::Fecha);
}

bool EsRespuestaHora(const QString& sResp)
{
    TDateTime dt = 0;
    return LeeTodo(sResp, dt, TLectorValores::Hora);
}

bool ValidaRespuestaVar(const QString& sResp, int nVar)
{
    // Tested before the field is looked up, so a special mark passes even when nVar is not
    // registered.
    if (EsMarcaEspecial(sResp)) return true;
    if (!DameVariable(nVar)) return false;
    switch (TipoDe(nVar)) {
    case tvCatNom: return EsRespuestaEntera(sResp);
    case tvMul: return EsRespuestaMultiple(sResp);
    case tvNumMet:
    case tvNumOrd:
    case tvExpAri:
    case tvAlea: return EsRespuestaNumerica(sResp, nVar);
    case tvAlf: return true;
    case tvFec: return EsRespuestaFecha(sResp);
    case tvHor: return EsRespuestaHora(sResp);
    default: return false;
    }
}

// There is no field here, hence no digit limits. tvNumOrd must be an integer, whereas
// ValidaRespuestaVar reads it as a real within the field's decimals.
bool ValidaRespuestaTipo(const QString& sResp, int nTipo)
{
    if (EsMarcaEspecial(sResp)) return true;
    switch (nTipo) {
    case tvCatNom:
    case tvNumOrd: return EsRespuestaEntera(sResp);
    case tvMul: return EsRespuestaMultiple(sResp);
    case tvNumMet: return EsRespuestaNumerica(sResp);
    case tvAlf: return true;
    case tvFec: return EsRespuestaFecha(sResp);
    case tvHor: return EsRespuestaHora(sResp);
    default: return false;
    }
}

bool EsCadenaEntreComillas(const QString& sCad)
{
    // nPos is not compared with the length, so text after the closing quote does not matter.
    int nPos = 1;
    QString s;
    return TLectorValores::CadCar(sCad, nPos, s);
}

double DameValorReal(const QString& sCad)
{
    int nPos = 1;
    double d = 0;
    return TLectorValores::NumReal(sCad, nPos, d) ? d : 0;
}

void DameIntervalosReales(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum)
{
    LeeIntervalos(nVar, nCod, nMaxIntervalos, aInt, nNum, TLectorValores::LisIntervalReales);
}

void DameIntervalosCadenas(int nVar, int nCod, QList<TIntervaloCad>& aInt, int& nNum)
{
    LeeIntervalos(nVar, nCod, nMaxIntervalosCadena, aInt, nNum, TLectorValores::LisIntervalCadCar);
}

void DameIntervalosFechas(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum)
{
    LeeIntervalos(nVar, nCod, nMaxIntervalos, aInt, nNum, TLectorValores::LisIntervalFechas);
}

void DameIntervalosHoras(int nVar, int nCod, QList<TIntervalo>& aInt, int& nNum)
{
    LeeIntervalos(nVar, nCod, nMaxIntervalos, aInt, nNum, TLectorValores::LisIntervalHoras);
}

int BuscaCodigoNumerico(int nVar, int nDesde, const QString& sResp)
{
    if (EsMarcaEspecial(sResp)) return -1;
    return BuscaCodigo(nVar, nDesde, DameValorReal(sResp), DameIntervalosReales, &TIntervalo::dInf, &TIntervalo::dSup);
}

int BuscaCodigoCadena(int nVar, int nDesde, const QString& sResp)
{
    if (EsMarcaEspecial(sResp)) return -1;
    // QString's <= compares character codes, so case counts and "Z" comes before "a". The answer
    // is compared as it came, blanks included.
    return BuscaCodigo(nVar, nDesde, sResp, DameIntervalosCadenas, &TIntervaloCad::sInf, &TIntervaloCad::sSup);
}

int BuscaCodigoFecha(int nVar, int nDesde, const QString& sResp)
{
    TDateTime dt = 0;
    if (EsMarcaEspecial(sResp) || !TextoAFecha(sResp, dt)) return -1;
    return BuscaCodigo(nVar, nDesde, dt, DameIntervalosFechas, &TIntervalo::dInf, &TIntervalo::dSup);
}

int BuscaCodigoHora(int nVar, int nDesde, const QString& sResp)
{
    TDateTime dt = 0;
    if (EsMarcaEspecial(sResp) || !TextoAHora(sResp, dt)) return -1;
    return BuscaCodigo(nVar, nDesde, dt, DameIntervalosHoras, &TIntervalo::dInf, &TIntervalo::dSup);
}

int BuscaCodigoValor(int nVar, int nDesde, const QString& sResp)
{
    const TTipoVar t = TipoDe(nVar);
    switch (t) {
    case tvAlf: return BuscaCodigoCadena(nVar, nDesde, sResp);
    case tvFec: return BuscaCodigoFecha(nVar, nDesde, sResp);
    case tvHor: return BuscaCodigoHora(nVar, nDesde, sResp);
    default: break;
    }
    // Relies on the order of TTipoVar: types from tvVir on have no search, and the remaining ones,
    // multiple included, are searched as a single number.
    if (t == tvNoDef || t >= tvVir) return -1;
    return BuscaCodigoNumerico(nVar, nDesde, sResp);
}

void DameTextoValorVar(int nVar, const QString& sResp, QString& sResul, bool fMantener)
{
    sResul.clear();
    // These marks give an empty result even with fMantener.
    if (sResp == QLatin1String("&") || sResp == QLatin1String("+") || sResp == QLatin1String("-")) return;
    if (NumCodigos(nVar) == 0) {
        if (fMantener) sResul = sResp;
        return;
    }
    // Only a multiple answer is split; in other types a ";" is part of the value.
    const QStringList slPiezas =
        TipoDe(nVar) == tvMul ? sResp.split(QLatin1Char(';')) : QStringList{sResp};
    for (const QString& sPieza : slPiezas) {
        // Both tests come before a value is searched. An empty value ends the walk, and once the
        // result is longer than 128 no further value is added, but the one that crosses the limit
        // is written whole.
        if (sPieza.isEmpty() || sResul.size() > nMaxTextoValor) break;
        // Restarting at nCod + 1 collects overlapping codes and guarantees an end. A value held by
        // codes "Low" and "Mid" yields "Low;Mid".
        for (int nCod = BuscaCodigoValor(nVar, 0, sPieza); nCod >= 0; nCod = BuscaCodigoValor(nVar, nCod + 1, sPieza)) {
            QString sTexto;
            DameTextoCodigo(nVar, nCod, sTexto);
            if (!sResul.isEmpty()) sResul += QLatin1Char(';');
            sResul += sTexto;
        }
        sResul.remove(QLatin1Char('^'));
    }
    // Also reached when codes matched but their texts were all empty.
    if (sResul.isEmpty() && fMantener) sResul = sResp;
}
