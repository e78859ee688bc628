/*
 * Searches an expression's text for known function names and records the fields, tables and
 * parameters they mention in gListas. AnalizaDependencias is the main path: it strips the wrappers
 * with Desenvuelve, hands the rest to AnalizaRefCodigos for the code fields, then tests for one
 * function after another, so one text can feed several lists. Nothing is parsed in full: arguments
 * are cut out by fixed offsets, mostly counted from the start of the text, so each offset has to
 * match the length of its function name. The dependency lists must have been created first;
 * without them AnalizaDependencias does nothing.
 */
#include "checking/Dependencias.h"
#include "common/Misc.h"

#include "checking/ListasColeccion.h"
#include "checking/Referencias.h"

namespace {

// The inside of a call that begins the text: from the nDesde-th character
// (1-based) up to the last but one.
QString Interior(const QString& s, int nDesde)
{
    // Both ends are dropped: for "COD(P1)" and nDesde 5, n is 7 - 5 = 2 and the result is "P1".
    // Text too short for the offset gives an empty string, which callers treat as nothing found.
    const qsizetype n = s.size() - nDesde;
    return n > 0 ? s.mid(nDesde - 1, n) : QString();
}

// From the nDesde-th character up to the first ")" of the whole text.
QString HastaParentesis(const QString& s, int nDesde)
{
    const qsizetype q = s.indexOf(u')');
    // "ACUMETI(A;B)" with nDesde 9 has its ")" at 11, so n is 11 - 8 = 3 and "A;B" comes back.
    const qsizetype n = q - (nDesde - 1);
    return q >= 0 && n > 0 ? s.mid(nDesde - 1, n) : QString();
}

bool EsCaracterNombre(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Position of "VALOR(" that is a call of its own (not the tail of a longer
// name such as MAXFRECVALOR); -1 when none.
qsizetype PosLlamadaValor(const QString& s)
{
    // In "MAXFRECVALOR(P1)+VALOR(P2)" the hit at 7 follows a "C" and is passed over; the one at 17
    // follows "+" and is returned.
    for (qsizetype p = s.indexOf(QLatin1String("VALOR(")); p >= 0; p = s.indexOf(QLatin1String("VALOR("), p + 1))
        if (p == 0 || !EsCaracterNombre(s[p - 1])) return p;
    return -1;
}

// The designer's wrappers taken off the expression, each on what the
// previous step left.
QString Desenvuelve(QString s)
{
    // Every wrapper's name holds one of these.
    const bool fExec = s.contains(QLatin1String("EXEC"));
    if (!fExec && !s.contains(QLatin1String("VALOR"))) return s;
    for (const char* f : {"EXECNUM", "EXECTXT", "EXECMUL"}) {
        if (!fExec) break;
        const qsizetype p = s.indexOf(QLatin1String(f));
        if (p < 0) continue;
        // Nine characters are the seven of the name plus two opening ones: EXECNUM["P1+2"] leaves
        // P1+2"] and then P1+2. A wrapper that is never closed empties the expression, so nothing
        // is collected from it.
        s = s.mid(p + 9);
        const qsizetype q = s.indexOf(QLatin1String("\"]"));
        s = q < 0 ? QString() : s.left(q);
    }
    // This has to come before the VALOR step, because "." is not a name character and
    // PosLlamadaValor would accept the tail of "ASIGNAR.VALOR(". Only what follows the first ";"
    // is kept: "ASIGNAR.VALOR(P1;COD(P2))" becomes "COD(P2)".
    if (const qsizetype p = s.indexOf(QLatin1String("ASIGNAR.VALOR")); p >= 0) {
        s = s.mid(p + 14);
        const qsizetype q = s.lastIndexOf(u')');
        s = q < 0 ? QString() : s.left(q);
        if (const qsizetype r = s.indexOf(u';'); r >= 0) s = s.mid(r + 1);
    }
    // A text with VALORANTERIOR stays whole, since AnalizaDependencias later takes its argument by
    // an offset from the start.
    if (!s.contains(QLatin1String("VALORANTERIOR")))
        if (const qsizetype p = PosLlamadaValor(s); p >= 0) {
            s = s.mid(p + 6);
            const qsizetype q = s.lastIndexOf(u')');
            s = q < 0 ? QString() : s.left(q);
        }
    return s;
}

// Ignores empty names and lists that do not exist, so callers need not test either.
void Anyade(std::unique_ptr<QStringList>& sl, const QString& s)
{
    if (sl && !s.isEmpty()) AnyadeUnaVez(*sl, s);
}

// The fields of a frequency function: its arguments after the first.
void CamposFrecuencia(const QString& s, const char* sFuncion, int nDesde)
{
    // The name comes with its "(", so "MAXFREC(" does not match inside "MAXFRECVALOR(". For
    // "MAXFREC(3;P1;P2)" the loop starts at 1 and adds P1 and P2.
    if (!s.contains(QLatin1String(sFuncion))) return;
    const QStringList sl = DivideDelimitado(HastaParentesis(s, nDesde), u';', true);
    for (qsizetype i = 1; i < sl.size(); ++i)
        if (gListas.slCodVars && !sl[i].isEmpty()) AnyadeUnaVezCodVars(*gListas.slCodVars, sl[i]);
}

// Reduces the conditions before "ESTADO=(" to their field names and keeps the rest as it is:
// "CUENTA(A=1;B=2;ESTADO=(3))" gives "A;B;ESTADO=(3)". The k - 1 leaves out the ";" before ESTADO,
// and qMax covers ESTADO standing first.
QString ResumenCuenta(const QString& s)
{
    const QString sDentro = Interior(s, 8);
    const qsizetype k = sDentro.indexOf(QLatin1String("ESTADO=("));
    if (k < 0) return sDentro;
    QString sRes;
    for (const QString& item : DivideDelimitado(sDentro.left(qMax<qsizetype>(k - 1, 0)), u';', false)) {
        const qsizetype e = item.indexOf(u'=');
        sRes += (e < 0 ? QString() : item.left(e)) + u';';
    }
    return sRes + sDentro.mid(k);
}

// The getters take no argument and answer for the reference just analysed, so they must be read
// before another one is. Entries have the form "table.field", which JSONTablasEnlaz splits again
// at the dot.
void TablasReferencia(const QString& s)
{
    QString sRef = s;
    if (!AnalizarReferencia(sRef) || sRef.contains(QLatin1String("TABAUX("))) return;
    const QString sTabla = DameTablaRef().toLower();
    for (int i = 0; i < NumCamposRef(); ++i) Anyade(gListas.slTablasEnlaz, sTabla + u'.' + DameCampoClaveRef(i));
    Anyade(gListas.slTablasEnlaz, sTabla + u'.' + DameCampoRef().toLower());
}

// The name inside "COD(" … ")" of every item that holds one.
void CodigosDeLista(const QString& sDentro, QStringList& sl)
{
    for (const QString& item : DivideDelimitado(sDentro, u';', true))
        if (item.contains(QLatin1String("COD("))) {
            const QString sNombre = Interior(item, 5);
            if (!sNombre.isEmpty()) AnyadeUnaVezCodVars(sl, sNombre);
        }
}

}   // namespace


void AnalizaRefCodigos(const QString& sExpresion, QStringList& sl)
{
    QString s = sExpresion;
    if (s.startsWith(QLatin1String("CONCATENAR("))) {
        // From here on s is only the inside of the call, so the quota test at the end looks at the
        // first argument and not at the outer name.
        s = Interior(s, 12);
        CodigosDeLista(s, sl);
    } else if (s.startsWith(QLatin1String("ASIGNAR.VALOR("))) {
        s = Interior(s, 15);
        CodigosDeLista(s, sl);
    } else if (!s.contains(QLatin1String("COD"))) {
        // Neither "COD(" nor "CODMUL(".
    } else if (const qsizetype p = s.indexOf(QLatin1String("COD(")); p >= 0) {
        if (p == 0) {
            const QString sNombre = Interior(s, 5);
            if (!sNombre.isEmpty()) AnyadeUnaVezCodVars(sl, sNombre);
        } else {
            // Searching from p + 5 demands a name of at least one character: in "X+COD(AB)" p is
            // 2, q is 8 and the name is the two characters from 6.
            qsizetype q = s.indexOf(u')', p + 5);
            const QString sNombre = q < 0 ? QString() : s.mid(p + 4, q - p - 4);
            if (!sNombre.isEmpty()) AnyadeUnaVezCodVars(sl, sNombre);
            if (s.startsWith(QLatin1String("#EMAIL#")) && q >= 0) {
                s = s.mid(q + 1);
                // Each turn cuts s after the ")" it used, or empties it when there is none, so the
                // loop must end.
                for (qsizetype r = s.indexOf(QLatin1String("COD(")); r >= 0; r = s.indexOf(QLatin1String("COD("))) {
                    q = s.indexOf(u')', r + 4);
                    const QString sOtro = q < 0 ? QString() : s.mid(r + 4, q - r - 4);
                    if (!sOtro.isEmpty()) AnyadeUnaVezCodVars(sl, sOtro);
                    s = q < 0 ? QString() : s.mid(q + 1);
                }
            }
        }
    } else if (s.contains(QLatin1String("CODMUL("))) {
        const qsizetype q = s.indexOf(u';');
        // The name runs from just after "CODMUL(" to the first ";": "CODMUL(P1;2)" has it at 9 and
        // gives "P1".
        const QString sNombre = q > 7 ? s.mid(7, q - 7) : QString();
        if (!sNombre.isEmpty()) AnyadeUnaVezCodVars(sl, sNombre);
    }
    // The flag is only raised here; ReiniciarListasColeccion lowers it.
    for (const char* f : {"CUOTASABIERTAS(", "DIMECUOTA(", "EVALUACUOTA(", "SELCUOTA("})
        if (s.startsWith(QLatin1String(f))) gListas.fUsaCuotas = true;
}

void AnalizaDependencias(const QString& sExpresion, const QString& sVariable)
{
    // The lists are created and released together, so this one test allows the unchecked
    // dereferences below.
    if (!HayListasDependencias()) return;
    const QString s = Desenvuelve(sExpresion);
    const bool fDueno = !sVariable.isEmpty();

    AnalizaRefCodigos(s, *gListas.slCodVars);
    if (!s.contains(u'(')) return;   // every function looked for below has one
    if (fDueno && s.contains(QLatin1String("TABAUX("))) {
        const qsizetype p = s.indexOf(QLatin1String("TABAUX("));
        const qsizetype q = s.indexOf(u')');
        // The field and its owner are added as a pair, repeats included, because JSONTabAux
        // matches the two lists by position. A ")" that comes before the call makes the length
        // test fail and nothing is added.
        QString sCampo = q > p + 7 ? s.mid(p + 7, q - p - 7) : QString();
        sCampo.remove(u'\n');
        if (!sCampo.isEmpty()) {
            *gListas.slTabAux << sCampo;
            *gListas.slTabAuxVars << sVariable;
        }
    }
    if (s.contains(QLatin1String("TABLE("))) TablasReferencia(s);
    if (fDueno && s.contains(QLatin1String("PARAM("))) {
        const qsizetype p = s.indexOf(u'"');
        const qsizetype q = p < 0 ? -1 : s.indexOf(u'"', p + 1);
        // The parameter is the first quoted text of the whole expression. As with TABAUX, both
        // lists grow together to stay aligned.
        const QString sParam = q < 0 ? QString() : s.mid(p + 1, q - p - 1);
        if (!sParam.isEmpty()) {
            *gListas.slParametros << sParam;
            *gListas.slParametrosVars << sVariable;
        }
    }
    if (s.contains(QLatin1String("VALORANTERIOR("))) Anyade(gListas.slValorAnt, Interior(s, 15));
    if (s.contains(QLatin1String("EVAL_SEL("))) {
        const QStringList sl = DivideDelimitado(HastaParentesis(s, 10), u';', false);
        if (!sl.isEmpty()) Anyade(gListas.slEvalSel, sl[0]);
    }
    if (s.contains(QLatin1String("ACUMETI(")))
        for (const QString& item : DivideDelimitado(HastaParentesis(s, 9), u';', false)) Anyade(gListas.slAcumEti, item);
    CamposFrecuencia(s, "MAXFREC(", 9);
    CamposFrecuencia(s, "MAXFRECVALOR(", 14);
    CamposFrecuencia(s, "MAXFRECPCT(", 12);
    CamposFrecuencia(s, "FRECABSOLUTA(", 14);
    // Here the variable that owns the expression is recorded, not an argument.
    if (fDueno && s.contains(QLatin1String("SELECCIONAR("))) Anyade(gListas.slEvalSel, sVariable);
    if (s.contains(QLatin1String("DUPLICADOS("))) *gListas.slDuplicados << Interior(s, 12);
    if (s.contains(QLatin1String("CUENTA("))) *gListas.slDuplicados << ResumenCuenta(s);
    if (s.contains(QLatin1String("ID_IMEI()"))) *gListas.slExisteImei << QStringLiteral("existe");
}

bool UsaGPS(const QString& sTexto) { return sTexto.contains(QLatin1String("GPS(")); }
