/*
 * Describes compiled expression code as JSON differences from a reference code read from a device.
 * The answer is either the full listing of Mostrar, when the two codes cannot be matched piece by
 * piece, or a short "igual" object, or a "dif" list with the changed strings first and the changed
 * instructions after them. Two converters for expression text stand apart from this: one puts
 * quotes around names, the other takes them off with the help of the variable registry. The
 * TCompExpAri members at the end only forward to the free functions.
 */
#include "expr/CodigoOptimizado.h"

#include "model/EstudioActual.h"
#include "expr/RutinasEjecucion.h"
#include "expr/TAnaLex.h"
#include "expr/TCompExpAri.h"
#include "model/TVariableQue.h"

#include <QBuffer>

namespace {

// Control characters escaped, so that the piece stays JSON (the pool holds
// backslashes doubled already).
QString TextoJson(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        // Four hexadecimal digits padded with zeros: a line feed, 10, ends in 000a.
        if (c.unicode() < 0x20) r += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QLatin1Char('0'));
        else r += c;
    }
    return r;
}

// A null own argument never differs; labels count only as the result
// argument and reals are equal within 1e-5. The members a kind does not use
// stay zero, so the rest compare whole.
bool Difiere(const Tr& propio, const Tr& ref, bool fResultado)
{
    if (propio.t == nulo) return false;
    if (propio.t == ref.t && propio.t == reales) return !IgualReal(propio.r, ref.r);
    if (propio.t == ref.t && propio.t == etiqueta && !fResultado) return false;
    return !(propio == ref);
}

QString Fijo(double x, int nDecimales) { return FormatoFijo(x, 20, nDecimales, QLatin1Char('.')).trimmed(); }

QString Valores(const Tr& a)
{
    switch (a.t) {
    case enteros:
    case cadenas: return QStringLiteral("\"i\":%1").arg(a.i);
    case reales:
        // The three marker values are tested before the general case, which would write them as
        // ordinary numbers.
        if (IgualReal(a.r, dEspVacio)) return QStringLiteral("\"r\":\"\"");
        if (IgualReal(a.r, dEspGuion)) return QStringLiteral("\"r\":\"-\"");
        if (IgualReal(a.r, dEspAmpersand)) return QStringLiteral("\"r\":\"&\"");
        return QStringLiteral("\"r\": ") + Fijo(a.r, 5);
    case interval: return QStringLiteral("\"r1\":") + Fijo(a.r1, 2) + QStringLiteral(",\"r2\":") + Fijo(a.r2, 2);
    case posicion: return QStringLiteral("\"p\":%1,\"n\":%2").arg(a.p.pos).arg(a.p.niv);
    case intervalcad: return QStringLiteral("\"i1\":%1,\"i2\":%2").arg(a.i1).arg(a.i2);
    case etiqueta: return QStringLiteral("\"e\":%1").arg(a.e);
    case nulo: break;
    }
    return QString();
}

QString PiezaArgumento(const char* sClave, const Tr& propio, const Tr& ref)
{
    QString s = QLatin1Char('"') + QLatin1String(sClave) + QStringLiteral("\":{");
    // The type is told only when it changes. Called from MostrarJSONOptimizado this happens just
    // for the result, since MismaEstructura has already matched the types of arg1 and arg2.
    if (propio.t != ref.t) s += QStringLiteral("\"t\":%1,").arg(int(propio.t));
    return s + Valores(propio) + QStringLiteral("},");
}

bool EsConstanteComparable(TipoArg t)
{
    return t == enteros || t == reales || t == cadenas || t == interval || t == intervalcad;
}

// A field compared with one constant, or a plain value: always written whole.
bool EsFormaSimple(const TCodComp& c)
{
    const Instruccion* i = c.PtrCodigo();
    // The number of instructions is tested first, so the indexes up to 5 stay inside the code.
    if (c.NumLinCodComp() == 6)
        return i[0].cod == RIGUAL && i[0].arg1.t == posicion && EsConstanteComparable(i[0].arg2.t)
               && (i[1].cod == NADA || i[1].cod == GOTOS) && i[2].cod == RASIG && i[3].cod == GOTOS
               && i[4].cod == RASIG && i[5].cod == FIN;
    if (c.NumLinCodComp() == 2) return i[0].cod == RASIG && i[0].res.t == posicion && i[1].cod == FIN;
    return false;
}

bool MismaEstructura(const TCodComp& a, const TCodComp& b)
{
    // Equal counts let the caller walk both codes and both string lists with a single index.
    // Result types are not compared here; a difference in them is reported by RegistroInstruccion.
    if (a.NumLinCodComp() != b.NumLinCodComp() || a.ListaCadenas().size() != b.ListaCadenas().size()) return false;
    for (int k = 0; k < a.NumLinCodComp(); ++k) {
        const Instruccion& x = a.PtrCodigo()[k];
        const Instruccion& y = b.PtrCodigo()[k];
        if (x.cod != y.cod || x.arg1.t != y.arg1.t || x.arg2.t != y.arg2.t) return false;
    }
    return true;
}

// The record of one instruction; empty when it has no differences.
QString RegistroInstruccion(int k, const Instruccion& x, const Instruccion& y)
{
    QString s;
    const QString sInicio = QStringLiteral("{\"l\":%1,").arg(k);
    if (Difiere(x.arg1, y.arg1, false)) s = sInicio + PiezaArgumento("a1", x.arg1, y.arg1);
    if (Difiere(x.arg2, y.arg2, false))
        s += (s.isEmpty() ? QStringLiteral("{ \"l\":%1,").arg(k) : QString()) + PiezaArgumento("a2", x.arg2, y.arg2);
    if (Difiere(x.res, y.res, true)) s += (s.isEmpty() ? sInicio : QString()) + PiezaArgumento("r", x.res, y.res);
    if (x.cod != FIN && x.btipo != y.btipo && x.btipo <= ctTexto)
        s += (s.isEmpty() ? sInicio : QString()) + QStringLiteral("\"tr\":\"") + LetraClase(x.btipo)
             + QStringLiteral("\" ");
    if (!s.isEmpty()) {
        // The last piece ends in a comma, or in a blank after "tr", and that one character goes
        // before the brace closes. For instruction 3 with integer 5 where the reference has 7 in
        // arg1, the record is {"l":3,"a1":{"i":5}} and a comma.
        s.chop(1);
        s += QStringLiteral("},");
    }
    return s;
}

bool EsMarcador(Simbolos s)
{
    return s == ampersand || s == vaciosim || s == guionsim || s == noconsim || s == vaciocadsim;
}

}   // namespace

QString MostrarJSONOptimizado(TCompExpAri& comp, QIODevice* mst)
{
    // The reference is read from the start wherever the device stood. With no device, or one that
    // cannot be repositioned, the whole code is shown.
    if (!mst || !mst->seek(0)) return comp.Mostrar();
    TCompExpAri R(comp.Estudi);
    R.Abrir(*mst);
    auto& propio = static_cast<TCodigoCompilador&>(comp.CodComp());
    const TCodComp& ref = R.CodComp();
    if (EsFormaSimple(ref) || !MismaEstructura(propio, ref)) return comp.Mostrar();

    const QString sApertura = QStringLiteral("{\"dif\":[");
    QString s = sApertura;
    for (int k = 0; k < propio.ListaCadenas().size(); ++k) {
        if (propio.ListaCadenas()[k] == ref.ListaCadenas()[k]) continue;
        // propio is comp's own code and not a copy, so the normalised string stays in it after the
        // call. The second comparison drops strings that differed only by normalisation.
        propio.PonCadena(k, NormalizaCadenaPool(propio.ListaCadenas()[k]));
        if (propio.ListaCadenas()[k] != ref.ListaCadenas()[k])
            s += QStringLiteral("{\"cad\":%1,\"valor\":\"").arg(k) + TextoJson(propio.ListaCadenas()[k])
                 + QStringLiteral("\"},");
    }
    for (int k = 0; k < propio.NumLinCodComp(); ++k)
        s += RegistroInstruccion(k, propio.PtrCodigo()[k], ref.PtrCodigo()[k]);
    if (s.size() == sApertura.size()) return QStringLiteral("{\"igual\":1}");
    // Takes off the comma after the last record.
    s.chop(1);
    return s + QStringLiteral("]}");
}

QString MostrarJSONOptimizado(TCompExpAri& comp, const QByteArray* mst)
{
    if (!mst) return MostrarJSONOptimizado(comp, static_cast<QIODevice*>(nullptr));
    // QBuffer wants a non-const array, hence the copy.
    QByteArray copia = *mst;
    QBuffer buf(&copia);
    buf.open(QIODevice::ReadOnly);
    return MostrarJSONOptimizado(comp, &buf);
}

QString ConvExp4a3(const QString& sCad)
{
    TAnaLex lex;
    lex.IniAlex(sCad);
    QString s;
    // Every token consumes at least one character; the bound only guards the loop.
    for (qsizetype nVuelta = 0; nVuelta <= sCad.size() + 1; ++nVuelta) {
        lex.Obtsym();
        if (lex.sim == dolar) break;
        // Cut from the source by position, so the token keeps its spelling. Each one is followed
        // by a blank, the last included.
        const QString sTexto = sCad.mid(lex.nPosAnt, lex.nPosSig - lex.nPosAnt);
        if (lex.sim == identificador || EsMarcador(lex.sim)) s += QLatin1Char('"') + sTexto + QStringLiteral("\" ");
        else s += sTexto + QLatin1Char(' ');
    }
    return s;
}

QString ConvExp3a4(const QString& sCad)
{
    QString s = sCad;
    int nUltimo = -1;   // registry number of the last quoted name
    for (qsizetype k = 0; k < s.size(); ++k) {
        const QChar c = s[k];
        if (c == u'[' || c == u'{') s[k] = u'(';
        else if (c == u']' || c == u'}') s[k] = u')';
        else if (c == u'"') {
            const qsizetype nCierre = s.indexOf(u'"', k + 1);
            // An unclosed quote ends the conversion, and the rest stays as it is, brackets
            // included.
            if (nCierre < 0) break;
            const QString sDentro = s.mid(k + 1, nCierre - k - 1);
            const TVariableQue* v = DameVariable(nUltimo);
            // After a variable of type tvAlf a quoted "-" or "&" keeps its quotes, as a text
            // constant. After another type, or with no variable known, the quotes become blanks
            // and the sign stands bare.
            if ((sDentro == QLatin1String("&") || sDentro == QLatin1String("-")) && (!v || v->Tipo != tvAlf)) {
                s[k] = u' ';
                s[nCierre] = u' ';
            } else {
                QString sNombre = sDentro;
                // "EDAD-1" is looked up as EDAD_1 and, if registered, is replaced by it without
                // quotes. One character replaces another and quotes turn into blanks, so the
                // length does not change and nCierre stays right.
                sNombre.replace(u'-', u'_').replace(u'.', u'_');
                nUltimo = BuscaVariable(sNombre);
                if (!sDentro.contains(u' ') && nUltimo >= 0) {
                    s.replace(k + 1, sNombre.size(), sNombre);
                    s[k] = u' ';
                    s[nCierre] = u' ';
                }
            }
            // Jumps to the closing quote, so that brackets inside quotes are kept and that quote
            // is not taken for an opening one.
            k = nCierre;
        }
    }
    return s.trimmed();
}

// The leading :: picks the free function; without it the member would call itself.
QString TCompExpAri::MostrarJSONOptimizado(QIODevice* mst) { return ::MostrarJSONOptimizado(*this, mst); }
QString TCompExpAri::MostrarJSONOptimizado(const QByteArray* mst) { return ::MostrarJSONOptimizado(*this, mst); }
QString TCompExpAri::ConvExp3a4(const QString& sCad) const { return ::ConvExp3a4(sCad); }
QString TCompExpAri::ConvExp4a3(const QString& sCad) const { return ::ConvExp4a3(sCad); }
