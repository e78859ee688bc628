#pragma once
// Hand-written readers of typed values: integers, reals, dates, times, quoted
// strings, intervals of these and lists of intervals. They read the value
// definitions of codes, valid values, limits and typed answers.
//
// Every reader takes the text and a 1-based position. On success the position
// moves past what was read; on failure it stays where it was and the outputs
// are left untouched. The decimal separator is the program-wide one
// (FormatoRegional); the list separator ";", the date separator "/", the time
// separator ":" and the interval mark "_" are fixed.
#include "expr/RutinasEjecucion.h"   // TDateTime
#include "common/TIntegerList.h"

#include <QChar>
#include <QList>
#include <QString>

// Bounds that an open interval takes.
inline constexpr double dValorMinimo = -1e300;
inline constexpr double dValorMaximo = 1e300;
inline constexpr TDateTime dtFechaMinima = -693593.0;          // 01/01/0001
inline constexpr TDateTime dtFechaMaxima = 402133.0;           // 31/12/3000
inline constexpr TDateTime dtHoraMinima = 0.0;                 // 00:00:00.000
inline constexpr TDateTime dtHoraMaxima = 86399999.0 / 86400000.0;  // 23:59:59.999
QString CadenaMaxima();                                        // "ÿ" (U+00FF)

// The date at midnight (0 for an impossible date) and the time of day.
TDateTime CodificaFecha(int nAnyo, int nMes, int nDia);
TDateTime CodificaHora(int nHora, int nMin, int nSeg, int nMSeg = 0);

struct TIntervalo {
    double dInf = 0;   // also dates and times
    double dSup = 0;
    bool operator==(const TIntervalo&) const = default;
};

struct TIntervaloCad {
    QString sInf;
    QString sSup;
    bool operator==(const TIntervaloCad&) const = default;
};

// The readers. The evaluator offers them as its own methods.
class TLectorValores {
public:
    static bool Car(const QString& sCad, int& nPos, QChar cCar);
    static bool Cad(const QString& sCad, int& nPos, const QString& sCadEva);
    static bool Digito(const QString& sCad, int& nPos, double& dResul);
    static bool NumNatural(const QString& sCad, int& nPos, double& dResul);
    static bool NumEntero(const QString& sCad, int& nPos, double& dResul);
    static bool NumReal(const QString& sCad, int& nPos, double& dResul);
    static bool Caracter(const QString& sCad, int& nPos, QChar& cResul);
    static bool ConCar(const QString& sCad, int& nPos, QString& sResul);
    static bool CadCar(const QString& sCad, int& nPos, QString& sResul);
    static bool Fecha(const QString& sCad, int& nPos, TDateTime& dtResul);
    static bool Hora(const QString& sCad, int& nPos, TDateTime& dtResul);
    static bool AbrirPar(const QString& sCad, int& nPos);
    static bool CerrarPar(const QString& sCad, int& nPos);

    // One interval "a", "a_b", "a_" or "_b".
    static bool IntervalEntero(const QString& sCad, int& nPos, double& dRes1, double& dRes2);
    static bool IntervalReal(const QString& sCad, int& nPos, double& dRes1, double& dRes2);
    static bool IntervalFecha(const QString& sCad, int& nPos, TDateTime& dtRes1, TDateTime& dtRes2);
    static bool IntervalHora(const QString& sCad, int& nPos, TDateTime& dtRes1, TDateTime& dtRes2);
    static bool IntervalCadCar(const QString& sCad, int& nPos, QString& sRes1, QString& sRes2);
    // Closed intervals only ("a" or "a_b").
    static bool IntervalEnteroConLimites(const QString& sCad, int& nPos, double& dRes1, double& dRes2,
                                         bool fAdmitirNega);
    static bool IntervalRealConLimites(const QString& sCad, int& nPos, double& dRes1, double& dRes2);

    // Lists separated by ";". nNum holds the capacity on entry and the number
    // read on return; the list is filled from its start.
    static bool LisEnteros(const QString& sCad, int& nPos, int& nNum, QList<double>& aValores);
    static bool LisReales(const QString& sCad, int& nPos, int& nNum, QList<double>& aValores);
    static bool LisIntervalEnteros(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt);
    static bool LisIntervalReales(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt);
    static bool LisIntervalRealesConLimites(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt);
    static bool LisIntervalFechas(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt);
    static bool LisIntervalHoras(const QString& sCad, int& nPos, int& nNum, QList<TIntervalo>& aInt);
    static bool LisIntervalCadCar(const QString& sCad, int& nPos, int& nNum, QList<TIntervaloCad>& aInt);
    // Succeeds only when every ";"-separated item of the whole text was read.
    static bool LisIntervalEnterosConLimites(const QString& sCad, int& nPos, bool fAdmitirNega, int& nNum,
                                             QList<TIntervalo>& aInt);

    // Distinct integers of a ";"-separated text, in the order of their first
    // occurrence; an empty text gives the empty list. The list is cleared first
    // and keeps the values read before a piece that is not an integer.
    static bool LisEnterosLI(const QString& sCad, TIntegerList& il);
};

// True when the whole text is one date (time).
bool EsFechaValida(const QString& sCad, TDateTime& dtFecha);
bool EsHoraValida(const QString& sCad, TDateTime& dtHora);
