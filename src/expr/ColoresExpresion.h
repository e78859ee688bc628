#pragma once
// The colours of an expression while it is typed in the builder dialogs: each
// token of the bare lexer in the colour of its kind. Nothing is compiled.
#include <QColor>
#include <QList>
#include <QString>

struct TTramoColor {
    int nIni = 0;    // 0-based position in the text
    int nLong = 0;
    QColor color;
    bool operator==(const TTramoColor&) const = default;
};

inline const QColor colConstanteLogica(0, 128, 0);   // TRUE and FALSE
inline const QColor colIdentificador(0, 0, 255);     // names, and strings that name a field
inline const QColor colNumero(255, 0, 0);
inline const QColor colSimbolo(0, 0, 0);             // every other token

// The ranges of the tokens of sTexto, in text order and inside the text,
// read up to the end mark. A string that names no registered field has no
// range: it keeps the colour it has. The pass stops when a token does not
// advance, so every text ends.
QList<TTramoColor> ColoresExpresion(const QString& sTexto);
