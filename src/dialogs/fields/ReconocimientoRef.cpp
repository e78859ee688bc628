/*
 * Sorts a reference text by its opening keyword and takes its arguments apart into a
 * TReconocimientoRef. Simple forms have their inside copied as it stands, while TABLE, LISTAVAL
 * and EVAL_SEL are also checked, which sets fValida and, for the last two, the warning in
 * sMensaje. EVAL_SEL looks its variable up in the current study, so the answer for the same text
 * can change with the study.
 */
#include "dialogs/fields/ReconocimientoRef.h"

#include "checking/Referencias.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TVariableQue.h"

#include <QRegularExpression>
#include <climits>

// The characters strictly between the keyword and the last character.
QString EntreClaveYFinal(const QString& s, int nClave)
{
    // nClave includes the opening bracket: "COD(P1)" has 7 characters, so 7 - 4 - 1 = 2 are taken,
    // "P1". A bare "COD(" gives -1 and so an empty text.
    const qsizetype n = s.size() - nClave - 1;
    return n > 0 ? s.mid(nClave, n) : QString();
}

namespace {

// The items between the keyword and the first ")", split at ";" and blanks.
QStringList Items(const QString& s, int nClave)
{
    // "LISTAVAL(1;10;3)" gives 1, 10 and 3; without a ")" the items run to the end of the text.
    QString sDentro = s.mid(nClave);
    const qsizetype i = sDentro.indexOf(u')');
    if (i >= 0) sDentro.truncate(i);
    return sDentro.split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
}

}   // namespace

bool EnteroRef(const QString& s, qint64& n)
{
    bool fOk = false;
    // Read in 64 bits and then held to the int range; n is written even when the answer is false.
    n = s.trimmed().toLongLong(&fOk);
    return fOk && n >= INT_MIN && n <= INT_MAX;
}

// The value-list rule; empty when the three values are sound.
QString MensajeListaValores(const QString& sMin, const QString& sMax, const QString& sNum)
{
    qint64 nMin = 0, nMax = 0, nNum = 0;
    if (!EnteroRef(sMin, nMin) || !EnteroRef(sMax, nMax) || !EnteroRef(sNum, nNum))
        return Tr("La lista no se encuentra correctamente definida.");
    // Equal limits fail too. Minimum 1 and maximum 10 offer ten values, so 10 may be asked for and
    // 11 is refused below.
    if (nMin >= nMax) return Tr("El valor mínimo no puede ser igual o mayor que el valor máximo.");
    // In 64 bits: no overflow near the integer limits.
    if (nMax - nMin + 1 < nNum) return Tr("El número de valores a seleccionar es demasiado grande.");
    return QString();
}

// Keywords are matched with their bracket, in upper case and at the very start of the text. An
// unknown one leaves the result as constructed.
TReconocimientoRef ReconocerReferencia(const QString& s)
{
    TReconocimientoRef r;
    const auto empieza = [&s](const char* sClave) { return s.startsWith(QLatin1String(sClave)); };
    if (s.isEmpty()) {
        r.opcion = TOpcionRef::Var;
    } else if (empieza("TABAUX(")) {
        r.opcion = TOpcionRef::Enlace;
        r.valores << EntreClaveYFinal(s, 7);
    } else if (empieza("TABLE(")) {
        r.opcion = TOpcionRef::Tabla;
        // s is const, so the analysis gets a copy, and valores takes that copy as it stands after
        // the call.
        QString sRef = s;
        r.fValida = AnalizarReferencia(sRef);
        if (r.fValida) r.valores << sRef;
    } else if (empieza("COD(")) {
        r.opcion = TOpcionRef::Cod;
        r.valores << EntreClaveYFinal(s, 4);
    } else if (empieza("ULT(")) {
        r.opcion = TOpcionRef::Ult;
        r.valores << EntreClaveYFinal(s, 4);
    } else if (empieza("VAR(")) {
        r.opcion = TOpcionRef::Var;
        r.valores << EntreClaveYFinal(s, 4);
    } else if (empieza("EXP(")) {
        // Two layers come off: "EXP(CUOTA(X))" gives "CUOTA(X)" and then "X".
        const QString sDentro = EntreClaveYFinal(s, 4);
        if (sDentro.startsWith(QLatin1String("CUOTA("))) {
            r.opcion = TOpcionRef::Cuota;
            r.valores << EntreClaveYFinal(sDentro, 6);
        } else if (sDentro.startsWith(QLatin1String("CUOTATEORICA("))) {
            r.opcion = TOpcionRef::CuotaTeor;
            r.valores << EntreClaveYFinal(sDentro, 13);
        } else {
            r.opcion = TOpcionRef::Expr;
            r.valores << sDentro;
        }
    } else if (empieza("ACUMVAL(") || empieza("ACUMETI(")) {
        r.opcion = empieza("ACUMVAL(") ? TOpcionRef::AcumVal : TOpcionRef::AcumEti;
        r.valores << EntreClaveYFinal(s, 8);
    } else if (empieza("LISTAVAL(")) {
        r.opcion = TOpcionRef::ListVal;
        const QStringList sl = Items(s, 9);
        r.sMensaje = sl.size() == 3 ? MensajeListaValores(sl[0], sl[1], sl[2]) : Tr("La lista no se encuentra correctamente definida.");
        r.fValida = r.sMensaje.isEmpty();
        if (r.fValida) r.valores = sl;
    } else if (empieza("EVAL_SEL(")) {
        r.opcion = TOpcionRef::EvalSel;
        const QStringList sl = Items(s, 9);
        qint64 n = 0;
        // The count is tested first, since sl[1] may not exist otherwise.
        if (sl.size() != 2 || !EnteroRef(sl[1], n)) {
            r.sMensaje = Tr("La función no se encuentra correctamente definida.");
        } else {
            const TVariableQue* v = DameVariable(BuscaVariable(sl[0]));
            if (!v)
                r.sMensaje = Tr("La variable seleccionada no existe.");
            else if (v->Tipo != tvMul)
                r.sMensaje = Tr("La variable seleccionada no es de tipo múltiple.");
            else
                r.valores = QStringList{v->sNomVar, sl[1].trimmed()};
        }
        // Valid exactly when no branch above left a warning, which is also the only case where
        // valores is filled.
        r.fValida = r.sMensaje.isEmpty();
    }
    return r;
}
