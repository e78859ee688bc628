#pragma once
// Small stateless helpers: separators of the expression language, date and time
// checks, counting and replacing characters, real formatting, ';' lists and the
// painter of multi-line grid-cell texts.
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QPainter;

enum TTipoJusTex { tjtIzq, tjtCen, tjtDer };

class TMisc {
public:
    TMisc() = delete;

    static QString LeerSepFec();   // "/"
    static QString LeerSepHor();   // ":"
    static QString LeerSepLis();   // ";" (also remembered program-wide)
    static QString LeerSepDec();   // decimal separator of the program-wide format
    static QString LeerOrdFec();   // "DMA"
    static QString LeerTextoPort();
    static void EscribirTextoPort(const QString& sTexto);   // replaces the clipboard's contents as Unicode text

    static bool EsDigito(QChar cCar);
    static bool FechaCorrecta(uint16_t wDia, uint16_t wMes, uint16_t wAnyo);
    static bool HoraCorrecta(uint16_t wHora, uint16_t wMin, uint16_t wSeg);
    static int NumDigEnt(double dNum);

    // Lines are separated by CR only. The painter's font, pen colour (text) and
    // brush colour (background) stand for the canvas.
    static int AnchoTexto(const QString& sTexto, const QPainter& canvas);
    static void TextoRect(const QString& sTexto, QPainter& canvas, const QRect& rect, TTipoJusTex tjt,
                          bool fTexDes);
};

// Program-wide values of these helpers.
struct TEstadoMisc {
    QString sSepDecSistema;   // decimal separator seen at the last SeparadorDecimalSistema
    QString sSepLis;          // list separator last returned by LeerSepLis
};
TEstadoMisc& EstadoMisc();
void ReiniciarEstadoMisc();

// Where SeparadorDecimalSistema learns the user's decimal separator; by default
// the system locale. Tests install their own; an empty function restores it.
using TFuenteSeparadorSistema = std::function<QString()>;
void EstablecerFuenteSeparadorSistema(TFuenteSeparadorSistema f);
QString SeparadorDecimalSistema();

bool EsListaEnteros(const QString& sTexto);
QString BuscarCaracterNoValido(const QString& sNombre);
bool ListasIguales(const QStringList& a, const QStringList& b);

void ReemplazarCaracter(QString& sTexto, QChar cDe, QChar cA);
void QuitarBlancosIniciales(QString& sTexto);
void ReemplazarTodo(QString& sTexto, const QString& sPatron, const QString& sReemplazo);
int ContarCaracter(const QString& sTexto, QChar c);
int ContarDigitos(const QString& sTexto);
int PosDesde(const QString& sTexto, const QString& sParte, int nDesde);   // 1-based, 0 when none
QString RepetirTexto(const QString& sTexto, int n);
QStringList DividirListaPuntoComa(const QString& sTexto);
QString NormalizarIdentificador(const QString& sNombre);

// The platform's general number format (15 significant digits): fixed notation
// from 1E-5 up to 15 integer digits, otherwise d.dddE[-]x; NAN, INF, -INF.
QString FormatoGeneralReal(double x, QChar cSep);
int RedondearEntero(double x);
QString FormatearReal(int nDecimales, double x);
int NumDigitosEnteros(double x);
int NumDigitosDecimales(double x);

// The text cut at cDelim as the system's string lists read delimited text: a
// quoted item runs to its closing quote (doubled quotes stand for one); in
// loose mode blanks and control characters separate items too; a delimiter at
// the very end adds an empty item.
QStringList DivideDelimitado(const QString& sTexto, QChar cDelim, bool fEstricto);

// Upper-cases the ASCII letters a to z only; name lookups fold both sides with
// it and then compare exactly, so "edad" finds EDAD but "ñ" and "Ñ" differ.
QString MayusculasAscii(const QString& sTexto);
bool MismoNombre(const QString& sNombre1, const QString& sNombre2);
