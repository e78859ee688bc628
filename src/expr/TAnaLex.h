#pragma once
// The lexer of the expression language: splits an expression into tokens and
// writes the numbered error messages. Base of the expression compiler; other
// code runs a bare lexer to walk the tokens of a condition.
#include "expr/TablasCompilador.h"

#include <QString>

class TAnaLex {
public:
    TAnaLex() = default;
    virtual ~TAnaLex() = default;

    // Starts scanning lineas; always true.
    bool IniAlex(const QString& lineas);
    // Reads the next token into sim and the value fields; dolar at the end, for good.
    void Obtsym();
    // Counts an error; with verbosidad, appends "Posición <nCol>:<message>" and a CR.
    void MenError(int nerror);
    // A message that is not one of the numbered ones.
    void MenErrorTexto(const QString& sTexto);

    QString sCad;                  // the text, ASCII letters a-z upper-cased
    QString sMin;                  // the text as written; string literals come from here
    int nCol = 1;                  // 1-based scan column, in both texts
    int nLong = 0;
    QString ident;                 // identifier (upper case) or string; first string of a string interval
    QString ident1;                // second string of a string interval
    double num = 0;                // number, date or time; lower bound of a numeric interval
    double num1 = 0;               // upper bound of a numeric interval
    Simbolos antsim = vaciosim;    // kind of the previous token
    Simbolos sim = vaciosim;       // kind of the current token
    Simbolos tiponum = integersim; // integersim or realsim: whether num is whole
    int numerrores = 0;
    bool verbosidad = false;
    QString slErrores;             // error lines, each ended by CR
    bool fEsFecha = false;         // a date literal has been read (the compiler clears it)
    bool fEsHora = false;          // a time literal has been read
    QString sFecha;                // the last date literal in the short date format
    QString sHora;                 // the last time literal in the long time format
    int nPosAct = 0;               // base offset of the reported positions; always 0
    int nPosAnt = 0;               // 0-based start of the current token
    int nPosSig = 0;               // 0-based index one past the current token

private:
    // Everything a look-ahead may change, so that it leaves no trace.
    struct TEstadoLectura {
        int nCol, numerrores, nPosAnt, nPosSig;
        Simbolos antsim, sim, tiponum;
        QString ident, ident1, slErrores, sFecha, sHora;
        double num, num1;
        bool fEsFecha, fEsHora;
    };
    TEstadoLectura Estado() const;
    void Restablecer(const TEstadoLectura& e);

    QChar Car(int nColumna) const;
    void SaltaBlancos(int& nColumna) const;
    void LeeToken();
    bool LeeSimboloFijo();
    void LeeIdentificador();
    bool BuscaPalabraClave();
    void LeeNumero();
    Simbolos SimboloTrasGuion();
    double LeeValorNumero(bool fNegativo);
    void LeeComillasDobles();
    void LeeComillasSimples();
    QString CopiaCadena(QChar cCierre, bool& fCerrada);
    bool LeeFecha(int& nColumna, double& dValor);
    bool LeeHora(int& nColumna, double& dValor);
    bool LeeEntero(int& nColumna, int& nValor) const;
    bool LeeCampo(int& nColumna, int& nValor) const;
    bool LeeSeparador(int& nColumna, QChar cSeparador) const;

    bool fMirando = false;   // inside the look-ahead after a '-'
    int nColGuion = 0;       // column of a '-' met by the look-ahead
};
