#pragma once
// The answer-code editor's rules that need no window: the value proposed for
// a new code, the group numbers in use and their check.
#include "model/Tipos.h"

#include <QList>
#include <QString>
#include <QStringList>

class TformCodVar {
public:
    // The largest integer of the value cells read as interval lists (open ends
    // not counted, at most 255 intervals a cell) plus 1; 1 when there is none.
    // Empty when the next value would not fit an integer.
    static QString SiguienteValor(const QStringList& slValores);
    // The distinct group numbers of the group cells (a cell that is not a
    // number counts as 0), ascending.
    static QList<int> DameListaGrupos(const QStringList& slGrupos);
    // The group check over those numbers; the message shown names the failure.
    // fAvisar: a list with no groups fails with its own message.
    static bool ComprobarGrupos(const QList<int>& ilGrupos, bool fAvisar, const QString& sCaption);
    // Whether a value cell suits the field's type, and the text stored for it.
    static bool ValorCodigo(TTipoVar Tipo, const QString& sValor, QString& sGuardado);
};
