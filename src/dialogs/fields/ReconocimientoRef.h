#pragma once
// How the reference builder reads a stored reference: the option it opens on,
// its values and the warning of an invalid value list or evaluate-and-select.
#include <QString>
#include <QStringList>

enum class TOpcionRef { Otra, Var, Cod, Ult, Expr, Cuota, CuotaTeor, Enlace, AcumVal, AcumEti, ListVal, EvalSel, Tabla };

// What a stored reference opens as: the option, its values (field; expression;
// quota; field; list; minimum, maximum, count; field, count; the normalised
// table reference) and the warning of an invalid one (fValida false, no values).
struct TReconocimientoRef {
    TOpcionRef opcion = TOpcionRef::Otra;
    QStringList valores;
    QString sMensaje;
    bool fValida = true;
};
// An empty text opens as "Valor de respuesta" with nothing chosen. A table
// reference goes through the parser, which shows its own messages.
TReconocimientoRef ReconocerReferencia(const QString& sTexto);

// The characters strictly between a keyword of nClave characters and the
// text's last character (empty, never a negative length).
QString EntreClaveYFinal(const QString& s, int nClave);
// An integer in the 32-bit range.
bool EnteroRef(const QString& s, qint64& n);
// The value-list rule (three integers, minimum below maximum, enough values,
// computed in 64 bits); empty when sound, else its message.
QString MensajeListaValores(const QString& sMin, const QString& sMax, const QString& sNum);
