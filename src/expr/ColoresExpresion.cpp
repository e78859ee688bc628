/*
 * Runs the lexer over an expression and turns its tokens into coloured ranges, asking the field
 * registry only about string tokens.
 */
#include "expr/ColoresExpresion.h"

#include "model/EstudioActual.h"
#include "expr/TAnaLex.h"

#include <algorithm>

QList<TTramoColor> ColoresExpresion(const QString& sTexto)
{
    QList<TTramoColor> tramos;
    const int nLong = int(sTexto.size());
    TAnaLex lex;
    lex.IniAlex(sTexto + QLatin1Char(' '));
    lex.Obtsym();
    int nFinAnterior = 0;
    while (lex.sim != dolar && lex.nPosSig > nFinAnterior) {
        nFinAnterior = lex.nPosSig;
        QColor color = colSimbolo;
        bool fColorear = true;
        switch (lex.sim) {
        case falso:
        case verdadero: color = colConstanteLogica; break;
        case identificador: color = colIdentificador; break;
        case numero: color = colNumero; break;
        case cadena:
            color = colIdentificador;
            fColorear = BuscaVariable(lex.ident) != -1;
            break;
        default: break;
        }
        // The lexer was given one blank more than the text, so both ends are cut to nLong;
        // clamping the end from nIni keeps the length from going negative.
        const int nIni = std::clamp(lex.nPosAnt, 0, nLong);
        const int nFin = std::clamp(lex.nPosSig, nIni, nLong);
        if (fColorear && nFin > nIni) tramos.append({nIni, nFin - nIni, color});
        lex.Obtsym();
    }
    return tramos;
}
