#pragma once
// Run-time routines behind the interpreter's built-ins: the missing and special
// answer values, the tolerant real comparison, wildcard matching, date and time
// arithmetic over day numbers, and the number texts of the code forms.
#include "expr/Opcodes.h"

#include <QChar>
#include <QString>

// Days since 30 December 1899; the time of day is the fraction.
using TDateTime = double;

// At or below this a number counts as missing; the interpreter writes it for a
// missing result.
inline constexpr double dValorPerdido = -1e300;
// The special answers travel as reals below the missing bound.
inline constexpr double dEspVacio = -1.67e308;       // empty answer ""
inline constexpr double dEspAmpersand = -1.68e308;   // "&"
inline constexpr double dEspMas = -1.69e308;         // "+" (also "*")
inline constexpr double dEspGuion = -1.7e308;        // "-"

inline bool EsPerdido(double x) { return x <= dValorPerdido; }
// |b - a| < 1e-5.
bool IgualReal(double a, double b);
// -1e300 < x < 1e300.
bool EsValorDefinido(double x);

// Either side may be the pattern ("?" one character, one "*" a run of them).
bool CoincideComodin(const QString& A, const QString& B);

// Years, months or days (ANYOS, MESES, DIAS) from date x to date y, counting
// every month as 30 days and every year as 365; -1e300 when a date is invalid.
double DiferenciaFechas(Nemo cod, double x, double y);
// Hours, minutes or seconds (HORAS, MINUT, SEGUN) between the times of day of
// x and y; -1e300 when a value is not a date-time.
double DiferenciaHoras(Nemo cod, double x, double y);

// Calendar parts of a day number (years 1 to 9999); false outside that range.
bool DecodificaFecha(TDateTime x, int& nAnyo, int& nMes, int& nDia);
bool DecodificaHora(TDateTime x, int& nHora, int& nMin, int& nSeg);
// The day number of a valid calendar date; false for an impossible one.
bool CodificaFechaValida(int nAnyo, int nMes, int nDia, TDateTime& dt);
// The time of day as a day fraction; false for an impossible time.
bool CodificaHoraValida(int nHora, int nMin, int nSeg, TDateTime& dt);

// RedondearEntero when x fits in 32 bits; false otherwise (NaN, infinities, huge values).
bool RedondeoEntero(double x, int& n);

// printf's "%<ancho>.<decimales>f" with the given decimal separator. Values too
// large for fixed notation (1E18 and beyond) are written in the general number
// format (FormatoGeneralReal).
QString FormatoFijo(double x, int nAncho, int nDecimales, QChar cSep);
// A real written with the program-wide decimal separator (blanks around it
// allowed, exponent allowed, no thousands separators).
bool TextoAReal(const QString& sTexto, double& d);

// Why a run of compiled code stopped before its end, as the user reads it.
enum TErrorEjecucion { eeSaltoFuera, eeLimitePasos };
QString TextoErrorEjecucion(TErrorEjecucion e);
