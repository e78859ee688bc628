// The expression validator: one hand-written rule per built-in function that
// a value expression may call.
#include "checking/ValidaExpresion.h"

// The code structures first: their argument type shares the name of Tr().
#include "expr/TCompExpAri.h"
#include "checking/FormatoMensaje.h"
#include "checking/Referencias.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/AlmacenCuotas.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/TablasAux.h"
#include "expr/MemoCompilacion.h"
#include "expr/ValoresTipados.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <initializer_list>

namespace {

// The translation is fetched on the first call and kept in a static, so every rule that reports
// this message shares one string.
const QString& MalExpresion()
{
    static const QString s = Tr("La expresión no es correcta");
    return s;
}

QString Lit(const char* s) { return QString::fromUtf8(s); }

// What stands between the call's opening parenthesis (nLon characters into
// the text) and the text's last character; empty when there is nothing.
QString Dentro(const QString& s, qsizetype nLon)
{
    // The last character is dropped without being looked at. Valida has already made sure that it
    // is ")" before the rules call this. With "VAR(P1)" and nLon 4 the result is "P1".
    return s.size() > nLon ? s.mid(nLon, s.size() - nLon - 1) : QString();
}

// As Dentro, but up to the first ")" of the text.
QString DentroHastaParentesis(const QString& s, qsizetype nLon)
{
    // For "LISTAVAL(1;10;3)" and nLon 9 the parenthesis is at 15, which gives the six characters
    // "1;10;3". Without a ")" the position is -1 and the result is empty.
    const qsizetype p = s.indexOf(u')');
    return p > nLon ? s.mid(nLon, p - nLon) : QString();
}

// The comparison respects case and the names are written in capitals, so a text whose case Valida
// has kept must be tested through an upper-case copy instead.
bool Empieza(const QString& s, std::initializer_list<const char*> l)
{
    for (const char* n : l)
        if (s.startsWith(QLatin1String(n))) return true;
    return false;
}

// Callers test the result for null to report a missing field, and TipoEn may be called only after
// that test.
TVariableQue* Campo(const QString& sNombre) { return DameVariable(BuscaVariable(sNombre)); }
bool EsCampo(const QString& sNombre) { return BuscaVariable(sNombre) >= 0; }
bool EsPH(const QString& s) { return EsIdentificadorMacro(s); }

bool Entero(const QString& s, int* pValor = nullptr)
{
    // On a failed conversion *pValor receives 0, so a caller must look at the returned flag and
    // not at the number.
    bool fOk = false;
    const int n = s.toInt(&fOk);
    if (pValor) *pValor = n;
    return fOk;
}
// The conversion with a default: a text equal to it is no integer either.
bool Entero(const QString& s, int nCentinela)
{
    // An int as second argument selects this overload, a pointer the other one. With -1 as
    // nCentinela, "7" is accepted while "-1" and "abc" are refused.
    int n = 0;
    return Entero(s, &n) && n != nCentinela;
}

// Reads v->Tipo directly, so v must not be null.
bool TipoEn(const TVariableQue* v, std::initializer_list<TTipoVar> l)
{
    for (TTipoVar t : l)
        if (v->Tipo == t) return true;
    return false;
}

QString NoExiste(const QString& sItem) { return sItem + QStringLiteral(": ") + Tr(" No existe. "); }
QString TipoMal(const QString& sItem) { return Tr("El tipo de variable es incorrecto") + QStringLiteral(" \"") + sItem + u'"'; }
QString NoAplicable() { return Tr("Expresión no aplicable al tipo de variable"); }
QString NumParametros() { return Tr("Número de parámetros incorrecto"); }

// Upper case outside the literals in single or double quotes.
QString MayusculasFueraDeLiterales(const QString& s)
{
    // Works character by character, so the length does not change. The open quote is remembered
    // and only the same kind closes it: in valor("a'b";x) the apostrophe is plain text and the
    // result is VALOR("a'b";X). A quote left open protects the rest of the text.
    QString r = s;
    QChar cComilla;
    for (QChar& c : r) {
        if (!cComilla.isNull()) {
            if (c == cComilla) cComilla = QChar();
        } else if (c == u'\'' || c == u'"') {
            cComilla = c;
        } else {
            c = c.toUpper();
        }
    }
    return r;
}

// Validates one expression and is used as a temporary. sTipo and slErr are references to the
// caller's objects, so an instance must not outlive them. Valida normalises the text, Medios
// settles the media types and Cadena applies the rule of the function called. Nested expressions
// get their own instance that writes to the same error list, so messages come out in the order
// they are found.
class TValidador {
public:
    TValidador(TVariableQue* v, const QString& sTipo, QStringList& sl, int nNivel = 0)
        : pVar(v), sTipo(sTipo), slErr(sl), nNivel(nNivel)
    {
    }
    void Valida(QString& s);

private:
    void Anyade(const QString& s) { slErr << s; }
    bool Medios(const QString& s);
    void Cadena(QString& s, const QString& sOriginal);
    void CampoDeTipo(const QString& sItem, std::initializer_list<TTipoVar> l);
    void Frecuencias(const QString& sDentro, std::initializer_list<TTipoVar> l);
    void FechaUHora(const QString& sItem, bool fFecha, bool fConComillas);
    void Extrae(const QString& sDentro, bool fFecha, bool fPH);
    void Estados(const QString& sDentro, bool fCuenta, bool fPH);
    void Cuotas(const QString& sDentro);
    void GrupoCuotas(const QString& sDentro, bool fSelCuota);
    const TArbolJerar* ArbolConVariables(const QStringList& sl, int nMinimo, int nFinales);
    void Arbol(const QString& sDentro);
    void VariablesArbol(const QString& sDentro);
    void Asignacion(const QString& sDentro, bool fPH);
    void Sql(const QString& s);

    // A nested expression (the value of an assignment, the inside of
    // "VALOR(", a segment of "SQL(") is validated one level deeper.
    void Anidada(QString& s, TVariableQue* v, const QString& sTipoAnidada);

    // May be null, for instance when the destination of an assignment is unknown. Most rules then
    // skip the check of the owner's type, while "SQL(" and "SELCUOTA(" report an error.
    TVariableQue* pVar;
    const QString& sTipo;
    QStringList& slErr;
    int nNivel;
};

// Nesting deeper than this is refused rather than followed.
constexpr int nMaxNivelAnidado = 64;

void TValidador::Anidada(QString& s, TVariableQue* v, const QString& sTipoAnidada)
{
    // The outermost expression is at level 0. The limit bounds the recursion, since each level of
    // text such as "VALOR(VALOR(...))" adds further calls to the stack.
    if (nNivel >= nMaxNivelAnidado) {
        Anyade(MalExpresion());
        return;
    }
    // The nested validator normalises s too, but the callers pass a local copy, so the outer
    // expression does not receive that change.
    TValidador(v, sTipoAnidada, slErr, nNivel + 1).Valida(s);
}

void TValidador::Valida(QString& s)
{
    // Kept from before any change, because Cadena gives this text back when it does not recognise
    // the function.
    const QString sOriginal = s;
    const QString sMay = s.toUpper();
    bool fConserva = false;
    // One of these names anywhere in the text keeps the case of the whole text, since their
    // arguments may hold free text, file names or parameter names. Otherwise "var(p1)" becomes
    // "VAR(P1)".
    for (const char* n : {"TEXTO(", "PARAM(", "TABLE(", "CONCATENAR(", "VIDEO(", "SONIDO(", "IMAGEN("})
        if (sMay.contains(QLatin1String(n))) fConserva = true;
    if (!fConserva) s = MayusculasFueraDeLiterales(s);
    // As the case was kept, only the leading function name is put in capitals here, which lets
    // Medios find it with a case-sensitive search while the file name stays as typed.
    for (const char* n : {"VIDEO(", "SONIDO(", "IMAGEN("}) {
        const QLatin1String l(n);
        if (sMay.startsWith(l)) s.replace(0, l.size(), l);
    }
    // This must come before the rules: they take the argument with Dentro, which cuts off the last
    // character on the assumption that it is the closing parenthesis.
    if (!s.endsWith(u')')) {
        Anyade(MalExpresion());
        return;
    }
    if (Medios(s)) return;
    Cadena(s, sOriginal);
}

// The media kinds end the validation.
bool TValidador::Medios(const QString& s)
{
    struct TMedio {
        const char* sTipo;
        QLatin1String sFuncion;
        std::initializer_list<const char*> lExt;
        const char* sSufijo;
        const char* sFormato;
    };
    static const TMedio aMedios[] = {
        {"vid", QLatin1String("VIDEO("), {".MP4", ".WEBM"}, " para el video", " Formato de vídeo incorrecto."},
        {"son", QLatin1String("SONIDO("), {".MP3", ".OGG"}, " para el sonido", " Formato de sonido incorrecto."},
        {"img", QLatin1String("IMAGEN("), {".PNG"}, " para la imagen", " Formato de imagen incorrecto."},
    };
    // The choice depends on sTipo, not on the function in the text. Once the type is a media one
    // the result is true, with or without errors, so Cadena does not run. A "VIDEO(" text under
    // another type goes on to Cadena, which has no rule for it.
    for (const TMedio& m : aMedios) {
        if (sTipo != QLatin1String(m.sTipo)) continue;
        if (!s.contains(m.sFuncion)) {
            Anyade(MalExpresion() + QLatin1String(m.sSufijo));
            return true;
        }
        if (EsPH(s)) return true;
        const QString sFich = Dentro(s, m.sFuncion.size()).trimmed();
        // The last dot decides and the extension is compared in capitals: "IMAGEN(logo.v2.png)"
        // gives ".PNG" and is accepted. A name without a dot has an empty extension and is
        // reported.
        const qsizetype p = sFich.lastIndexOf(u'.');
        const QString sExt = p < 0 ? QString() : sFich.mid(p).toUpper();
        bool fBien = false;
        for (const char* e : m.lExt)
            if (sExt == QLatin1String(e)) fBien = true;
        if (!fBien) Anyade(Tr(m.sFormato));
        return true;
    }
    return false;
}

void TValidador::CampoDeTipo(const QString& sItem, std::initializer_list<TTipoVar> l)
{
    const TVariableQue* v = Campo(sItem);
    if (!v) Anyade(NoExiste(sItem));
    else if (!TipoEn(v, l)) Anyade(TipoMal(sItem));
}

void TValidador::Frecuencias(const QString& sDentro, std::initializer_list<TTipoVar> l)
{
    // The first item is an integer and the rest are fields, as in "MAXFREC(1;P1;P2)". Each field
    // is checked by itself, so several bad ones give several messages.
    const QStringList sl = DivideDelimitado(sDentro, u';', true);
    if (sl.size() <= 1) {
        Anyade(NumParametros());
        return;
    }
    if (!Entero(sl[0])) Anyade(Tr("El primer parámetro es incorrecto"));
    for (qsizetype i = 1; i < sl.size(); ++i) CampoDeTipo(sl[i], l);
}

// A quoted date or time: without its first and last characters it must have
// at least 10 (8) characters and read as a date (time).
void TValidador::FechaUHora(const QString& sItem, bool fFecha, bool fConComillas)
{
    const QString sMen = fFecha ? Tr("La fecha introducida es incorrecta") : Tr("La hora introducida es incorrecta");
    // Without fConComillas the value stays empty and cannot pass the length test. A quoted
    // "12:30:00" has ten characters, and taking off both ends leaves the eight that a time needs.
    const QString sValor = fConComillas && sItem.size() >= 2 ? sItem.mid(1, sItem.size() - 2) : QString();
    if (sValor.size() < (fFecha ? 10 : 8)) Anyade(sMen);
    TDateTime dt = 0;
    if (!(fFecha ? EsFechaValida(sValor, dt) : EsHoraValida(sValor, dt))) Anyade(sMen);
}

void TValidador::Extrae(const QString& sDentro, bool fFecha, bool fPH)
{
    QString sBarras = sDentro;
    // The quotes become bars before the split, so HH24;"12:30:00" gives the item |12:30:00|.
    // FechaUHora later removes one character at each end, whichever mark it is.
    sBarras.replace(u'"', u'|');
    const QStringList sl = DivideDelimitado(sBarras, u';', false);
    if (sl.size() != 2) {
        Anyade(NumParametros());
        return;
    }
    static const QStringList slFecha = {"AA", "AAAA", "M", "MM", "D", "DD"};
    static const QStringList slHora = {"H24", "HH24", "H", "HH", "M", "MM", "S", "SS"};
    // The units are compared exactly, and "M" and "MM" appear in both lists. This test and the
    // count of items also apply when fPH is set; only the check of the second item is skipped
    // then.
    if (!(fFecha ? slFecha : slHora).contains(sl[0])) Anyade(Lit(" Error en la sintaxis de la función"));
    const QString& sItem = sl[1];
    if (fPH) return;
    // A field is looked for first, then the function for the current date or time, and only what
    // is neither is read as a literal.
    if (EsCampo(sItem)) CampoDeTipo(sItem, {fFecha ? tvFec : tvHor});
    else if (sItem != QLatin1String(fFecha ? "FECHAACTUAL()" : "HORAACTUAL()")) FechaUHora(sItem, fFecha, true);
}

void TValidador::Estados(const QString& sDentro, bool fCuenta, bool fPH)
{
    // Traced with P1;P2;ESTADO=(1;3_5): the mark is at 6, left(5) gives "P1;P2" without the
    // separator, and the states start at 6 + 8 = 14, which leaves "1;3_5" once the closing
    // parenthesis is dropped.
    const qsizetype p = sDentro.indexOf(QLatin1String("ESTADO=("));
    if (p < 0) Anyade(MalExpresion());
    if (fPH) return;
    // When the mark is missing, the error is already noted and the whole text is still checked as
    // fields. When it comes first, there is nothing before it and left(p - 1) must not be used.
    const QString sAntes = p < 0 ? sDentro : (p > 0 ? sDentro.left(p - 1) : QString());
    for (const QString& sItem : DivideDelimitado(sAntes, u';', false)) {
        if (!fCuenta) {
            if (!EsCampo(sItem)) Anyade(MalExpresion());
            continue;
        }
        // For "CUENTA(" each item pairs a field with its values: "P1=(1,2)" gives "P1" and
        // "(1,2)", which the comma splits into "(1" and "2)". The parentheses are removed from
        // each piece before the integer test.
        const QStringList slPartes = DivideDelimitado(sItem, u'=', false);
        if (slPartes.size() != 2) {
            Anyade(MalExpresion());
            continue;
        }
        if (!EsCampo(slPartes[0])) Anyade(MalExpresion());
        for (QString sValor : DivideDelimitado(slPartes[1], u',', false)) {
            sValor.remove(u'(').remove(u')');
            if (!Entero(sValor, -1)) Anyade(MalExpresion());
        }
    }
    if (p < 0) return;
    const qsizetype nIni = p + 8;
    const QString sEstados = sDentro.size() > nIni ? sDentro.mid(nIni, sDentro.size() - nIni - 1) : QString();
    for (const QString& sEstado : DivideDelimitado(sEstados, u';', false)) {
        const qsizetype g = sEstado.indexOf(u'_');
        // A state is a single integer or two integers joined by an underscore, so "1" and "3_5"
        // pass while "3_" does not.
        const bool fBien = g < 0 ? Entero(sEstado) : Entero(sEstado.left(g)) && Entero(sEstado.mid(g + 1));
        if (!fBien) Anyade(MalExpresion());
    }
}

// Every quota text that the arithmetic names must be a quota of the study.
void TValidador::Cuotas(const QString& sDentro)
{
    // Without a current study there is no quota list to compare with, and nothing is reported.
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    TCompExpAri comp(e);
    // The expression is compiled as an assignment closed by ";", and the compiled code is then
    // searched for quota instructions. This finds the quotas wherever they stand in the
    // arithmetic, without parsing the text again.
    comp.NuevaExpresion(QStringLiteral("RESULT:=") + sDentro + u';');
    comp.OpeExpAri();
    // No message is added here because the caller has already compiled and accepted the same
    // arithmetic.
    if (comp.mal) return;
    const TCodComp& cod = comp.CodComp();
    for (int i = 0; i < cod.NumLinCodComp(); ++i) {
        const Instruccion& ins = cod.PtrCodigo()[i];
        if (ins.cod != CUOTAR && ins.cod != CUOTAT) continue;
        const QString sCuota = cod.LeerCadena(ins.arg1.i);
        // The quota text is compiled as well, so it can match a quota either by identical text or
        // by equal compiled code when the two are written differently. The second way needs a
        // compile without errors and a quota whose mst is not empty.
        TCompExpAri comp2(e);
        comp2.NuevaExpresion(QStringLiteral("RESULT:=") + sCuota + u';');
        comp2.OpeExpAri();
        bool fExiste = false;
        for (const auto& q : e->ListaCuotas) {
            if (q->sCondicion == sCuota || (!q->mst.isEmpty() && !comp2.mal && comp2.Comparar(q->mst))) {
                fExiste = true;
                break;
            }
        }
        if (!fExiste) {
            Anyade(Tr("La cuota utilizada no existe."));
            // The first unknown quota ends the search, so an expression adds this message once at
            // most.
            return;
        }
    }
}

void TValidador::GrupoCuotas(const QString& sDentro, bool fSelCuota)
{
    QStringList sl = DivideDelimitado(sDentro, u';', true);
    if (sl.isEmpty() && !fSelCuota) return;
    static const QStringList slMarcas = {"0", "1", "2", "3", "4"};
    // A last item from "0" to "4" is an option and not a field, so it is removed before the
    // comparison. For "SELCUOTA(P1;P2;3)" in field P5 the list becomes P1, P2 and then P5.
    if (!sl.isEmpty() && slMarcas.contains(sl.last())) sl.removeLast();
    // Here pVar is read without a test, so callers must not ask for fSelCuota with a null owner.
    if (fSelCuota) sl << pVar->sNomVar;
    // Joined back as a string list writes delimited text: an item holding
    // the delimiter or a double quote goes quoted.
    for (QString& sItem : sl)
        if (sItem.contains(u';') || sItem.contains(u'"')) sItem = u'"' + sItem.replace(u'"', QLatin1String("\"\"")) + u'"';
    const QString sVars = sl.join(u';');
    if (sVars.isEmpty()) return;
    // Must run before ListaGrpCuotas is read, so that the loop below looks at the groups it leaves
    // there.
    AgrupaCuotas();
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& g : e->ListaGrpCuotas) {
        // Works on a copy because replace changes the string, and the group itself must keep its
        // commas. A group "P1,P2,P5" matches "P1;P2;P5", but the same fields in another order do
        // not match.
        QString s = g->Vars;
        if (s.replace(u',', u';') == sVars) return;
    }
    Anyade(Lit("Parámetros incorrectos"));
}

QString ArbolNoDefinido(const QString& s) { return FormatoMensaje(Tr("El árbol %s no se encuentra definido"), {s}); }

bool EnArbol(const TArbolJerar& a, const QString& sVar)
{
    return a.slVariables.contains(sVar, Qt::CaseInsensitive);
}

// The items of a tree call: more than nMinimo of them, the first a tree, the
// following ones (all but the last nFinales) its fields. Null when it stops.
const TArbolJerar* TValidador::ArbolConVariables(const QStringList& sl, int nMinimo, int nFinales)
{
    if (sl.size() <= nMinimo) {
        Anyade(NumParametros());
        return nullptr;
    }
    const TArbolJerar* a = DameArbolJerarNom(sl[0]);
    if (!a) {
        Anyade(ArbolNoDefinido(sl[0]));
        return nullptr;
    }
    // With "TREE(A;V1;V2;F)" and nFinales 1 the loop covers V1 and V2 and leaves F to the caller.
    // An unknown field is reported but does not stop the check, so the tree is still returned.
    for (qsizetype i = 1; i + nFinales < sl.size(); ++i)
        if (!EnArbol(*a, sl[i])) Anyade(FormatoMensaje(Tr("Variable %s no definida en el árbol %s"), {sl[i], sl[0]}));
    return a;
}

void TValidador::Arbol(const QString& sDentro)
{
    const QStringList sl = DivideDelimitado(sDentro, u';', true);
    const TArbolJerar* a = ArbolConVariables(sl, 2, 1);
    if (!a) return;
    const TTablaJerarquia* t = DameTablaJerarquiaNom(a->sJerar);
    if (!t) {
        Anyade(FormatoMensaje(Tr("La tabla de jerarquía %s del árbol %s no existe"), {a->sJerar, sl[0]}));
        return;
    }
    // The call holds the tree's name, one field for each level and the field sought, so a
    // hierarchy of 2 levels needs 4 items.
    if (sl.size() != t->nNiveles + 2) Anyade(Lit("Número de parámetros erroneo"));
    // The last item is looked up among the final fields of the hierarchy table, not among the
    // tree's variables, which is why the call above excludes it.
    if (!DivideDelimitado(t->sFinales, u';', true).contains(sl.last(), Qt::CaseInsensitive))
        Anyade(Lit("El campo buscado no se encuentra en el árbol"));
}

void TValidador::VariablesArbol(const QString& sDentro)
{
    // At least one field must follow the tree, and every item after the first is checked against
    // it.
    ArbolConVariables(DivideDelimitado(sDentro, u';', true), 1, 0);
}

void TValidador::Asignacion(const QString& sDentro, bool fPH)
{
    const qsizetype p = sDentro.indexOf(u';');
    if (p < 0) {
        Anyade(NumParametros());
        return;
    }
    QString s = sDentro;
    // Only the first ";" separates the destination from the value. Turning it into a bar keeps the
    // separators of the value whole: "P1;CODMUL(P2;3)" gives "P1" and "CODMUL(P2;3)".
    s[p] = u'|';
    const QStringList sl = DivideDelimitado(s, u'|', true);
    if (sl.size() < 2) {
        Anyade(NumParametros());
        return;
    }
    TVariableQue* pDestino = nullptr;
    if (!fPH) {
        pDestino = Campo(sl[0]);
        if (!pDestino) Anyade(NoExiste(sl[0]));
    }
    QString sValor = sl[1];
    // The value is judged against the destination field, not the field that owns the call. If the
    // destination is unknown or fPH is set the owner is null, and the rules that depend on its
    // type are mostly skipped. The type "var" keeps the media rules out.
    Anidada(sValor, pDestino, QStringLiteral("var"));
}

// Every text between a pair of "##" marks is validated as an expression of
// the owning field.
void TValidador::Sql(const QString& s)
{
    if (!pVar) {
        Anyade(MalExpresion());
        return;
    }
    const QLatin1String sMarca("##");
    // The marks are taken in pairs: in "SQL(A=##VAR(P1)## AND B=##VAR(P2)##)" the segments are
    // "VAR(P1)" and "VAR(P2)", and the search goes on after each closing mark. Text without marks
    // is accepted as it is, while an opening mark without its pair ends the check with an error.
    qsizetype p = s.indexOf(sMarca);
    while (p >= 0) {
        const qsizetype q = s.indexOf(sMarca, p + 2);
        if (q < 0) {
            Anyade(MalExpresion());
            return;
        }
        QString sSegmento = s.mid(p + 2, q - p - 2);
        Anidada(sSegmento, pVar, QStringLiteral("var"));
        p = s.indexOf(sMarca, q + 2);
    }
}

// The first matching prefix decides the rule. Nearly all the names include their opening
// parenthesis, so "VALOR(" does not also catch "VALOR.MD5(" or "VALORANTERIOR(". A new function
// needs its own branch, or it falls into the last one and is refused.
void TValidador::Cadena(QString& s, const QString& sOriginal)
{
    const QString sMay = s.toUpper();
    // Tested on the whole text. When it holds, most branches leave out the lookup of fields,
    // though some still check the number of items or the type of the owner.
    const bool fPH = EsPH(s);
    const auto dentro = [&s](const char* n) { return Dentro(s, qsizetype(qstrlen(n))); };
    // Gives false when there is no owner, so an expression without a field is not refused for its
    // type.
    const auto tipoNoEs = [this](TTipoVar t) { return pVar && pVar->Tipo != t; };

    if (Empieza(s, {"VAR(", "COD(", "ULT("})) {
        // One length serves the three names because each has four characters up to and including
        // the parenthesis.
        if (!fPH && !EsCampo(Dentro(s, 4))) Anyade(MalExpresion());
    } else if (Empieza(s, {"CONTROL.DURACION"})) {
        if (!fPH && !EsCampo(dentro("CONTROL.DURACION("))) Anyade(MalExpresion());
    } else if (sMay.startsWith(QLatin1String("PCT.DURACION()")) || sMay.startsWith(QLatin1String("PAGINA()"))) {
        if (tipoNoEs(tvNumMet)) Anyade(NoAplicable());
    } else if (sMay.startsWith(QLatin1String("MAESTRO.VAR("))) {
        const QString sNom = dentro("MAESTRO.VAR(");
        if (!EsNombreValido(sNom)) Anyade(Tr("El nombre no es correcto."));
        if (EsPalabraReservada(sNom))
            Anyade(Tr("El nombre de la variable está reservado y no es posible su utilización"));
    } else if (sMay.startsWith(QLatin1String("TABLE("))) {
        if (!fPH) {
            // AnalizarReferencia receives a copy, and its text replaces s only when it succeeds,
            // so a rejected reference stays as it was.
            QString sRef = s;
            if (AnalizarReferencia(sRef)) s = sRef;
            else Anyade(Tr("No es una referencia válida"));
        }
    } else if (Empieza(s, {"TABAUX("})) {
    } else if (Empieza(s, {"VALOR.MD5("})) {
        if (!fPH && !EsCampo(dentro("VALOR.MD5("))) Anyade(MalExpresion());
        if (tipoNoEs(tvAlf)) Anyade(NoAplicable());
    } else if (Empieza(s, {"EXP("})) {
        if (fPH) return;
        const QString sDentro = dentro("EXP(");
        // A value, not a condition: what a trial evaluation tells, from the
        // kept compile.
        const TCompilado& r = CompilaExpresion(sDentro, false);
        // A condition gives a boolean and is refused just like a failed compile. The quota check
        // compiles the arithmetic again, so it is made only when the text mentions a quota
        // function.
        if (r.fMal || r.nTipoRes == int(tboolean)) Anyade(Tr("La expresión aritmética no es correcta"));
        else if (s.contains(QLatin1String("CUOTA(")) || s.contains(QLatin1String("CUOTATEORICA(")))
            Cuotas(sDentro);
    } else if (sMay.startsWith(QLatin1String("PARAM("))) {
        const QString sDentro = dentro("PARAM(").trimmed();
        if (sDentro.isEmpty()) Anyade(Tr("No es una referencia válida"));
        if (!sDentro.startsWith(u'"') || !sDentro.endsWith(u'"'))
            Anyade(Tr("El parámetro tiene que ir encerrado entre comillas dobles"));
        if (sDentro == QLatin1String("\"pid\"") || sDentro == QLatin1String("\"survey\"") ||
            sDentro == QLatin1String("\"cod_estudio\""))
            Anyade(Tr("Parámetro incorrecto"));
    } else if (Empieza(s, {"ACUMVAL(", "ACUMETI("})) {
        if (fPH) return;
        const bool fVal = s.startsWith(QLatin1String("ACUMVAL("));
        // "ACUMVAL(" accepts an owner of type tvMul or tvAlf, while "ACUMETI(" accepts only tvAlf.
        // Both rules use the expression itself as the message.
        if (pVar && !(fVal ? TipoEn(pVar, {tvMul, tvAlf}) : pVar->Tipo == tvAlf)) Anyade(s);
        for (const QString& sPieza : Dentro(s, 8).split(u';'))
            if (!EsCampo(sPieza)) Anyade(s);
    } else if (Empieza(s, {"DIVMUL(", "CODMUL("})) {
        if (fPH) return;
        const QStringList sl = DivideDelimitado(Dentro(s, 7), u';', true);
        if (sl.size() != 2) {
            Anyade(NumParametros());
            return;
        }
        CampoDeTipo(sl[0], {tvMul, tvAlf});
        if (!Entero(sl[1])) Anyade(MalExpresion());
    } else if (Empieza(s, {"MAXFREC(", "MAXFRECVALOR(", "MAXFRECPCT("})) {
        if (!fPH) Frecuencias(Dentro(s, s.indexOf(u'(') + 1), {tvCatNom, tvMul, tvNumMet, tvNumOrd});
    } else if (Empieza(s, {"FRECABSOLUTA("})) {
        if (!fPH) Frecuencias(dentro("FRECABSOLUTA("), {tvCatNom, tvNumMet, tvNumOrd});
    } else if (Empieza(s, {"REC_COMBINACION(", "SEL_COMBINACION("})) {
        const bool fSel = s.startsWith(QLatin1String("SEL_"));
        if (fSel && tipoNoEs(tvAlf)) Anyade(NoAplicable());
        if (fPH) return;
        // "SEL_COMBINACION(" takes one parameter more than "REC_COMBINACION(", a final 0 or 1. The
        // early return on a wrong count protects the indexing that follows.
        const QStringList sl = DivideDelimitado(Dentro(s, s.indexOf(u'(') + 1), u';', true);
        if (sl.size() != (fSel ? 3 : 2)) {
            Anyade(NumParametros());
            return;
        }
        if (!EsCampo(sl[0])) Anyade(NoExiste(sl[0]));
        if (!Entero(sl[1])) Anyade(MalExpresion());
        if (fSel && sl[2] != QLatin1String("0") && sl[2] != QLatin1String("1"))
            Anyade(Tr("El tercer parámetro es incorrecto"));
    } else if (Empieza(s, {"COMBINAR("})) {
    } else if (Empieza(s, {"GPS("})) {
        static const QStringList sl = {"VALIDO", "ALTITUD", "LONG_GRADOSDEC", "LAT_GRADOSDEC", "DIRECCION", "PRECISION"};
        if (!sl.contains(dentro("GPS(").trimmed())) Anyade(Lit("El parámetro utilizado no es correcto"));
    } else if (Empieza(s, {"LISTAVAL("})) {
        const QStringList sl = DivideDelimitado(DentroHastaParentesis(s, 9), u';', false);
        int nMin = 0, nMax = 0, nCuenta = 0;
        // The count is tested first, so the items are read only when there are three of them, and
        // the conversions fill the limits used below.
        if (sl.size() != 3 || !Entero(sl[0], &nMin) || !Entero(sl[1], &nMax) || !Entero(sl[2], &nCuenta)) {
            Anyade(Tr("La lista no se encuentra correctamente definida."));
            return;
        }
        if (nMin >= nMax) Anyade(Tr("El valor mínimo no puede ser igual o mayor que el valor máximo."));
        // The size of the range is worked out in 64 bits, since the difference of two int limits
        // can overflow. From 1 to 5 there are 5 values: asking for 5 is accepted and asking for 6
        // is not.
        if (qint64(nMax) - nMin + 1 < nCuenta) Anyade(Tr("El número de valores a seleccionar es demasiado grande."));
    } else if (Empieza(s, {"EVAL_SEL("})) {
        if (fPH) return;
        const QStringList sl = DivideDelimitado(DentroHastaParentesis(s, 9), u';', false);
        if (sl.size() != 2 || !Entero(sl[1])) {
            Anyade(Tr("La lista no se encuentra correctamente definida."));
            return;
        }
        const TVariableQue* v = Campo(sl[0]);
        if (!v) Anyade(Tr("La variable seleccionada no existe."));
        else if (v->Tipo != tvMul) Anyade(Tr("La variable seleccionada no es de tipo múltiple."));
    } else if (sMay.startsWith(QLatin1String("TEXTO("))) {
        if (pVar && !TipoEn(pVar, {tvAlf, tvMul, tvFec, tvHor})) {
            Anyade(Tr("La variable seleccionada no es de tipo alfanumérica o múltiple."));
            return;
        }
        // The keeping of case in Valida leaves the name as typed, so only its six characters are
        // put in capitals and the free text is not touched.
        if (!s.startsWith(QLatin1String("TEXTO("))) s.replace(0, 6, QStringLiteral("TEXTO("));
    } else if (Empieza(s, {"DIMECUOTA(", "EVALUACUOTA("})) {
        const TEstudioQue* e = DameEstudio();
        // The arguments are not checked while the study has fCargando set. With no current study
        // they are.
        if (!(e && e->fCargando) && !ValidaArgumentosCuota(Dentro(s, s.indexOf(u'(') + 1))) Anyade(MalExpresion());
    } else if (Empieza(s, {"VALORANTERIOR("})) {
        if (!EsCampo(dentro("VALORANTERIOR("))) Anyade(MalExpresion());
    } else if (Empieza(s, {"PULSACIONES("})) {
        const QString sDentro = dentro("PULSACIONES(");
        if (sDentro != QLatin1String("0") && sDentro != QLatin1String("1")) Anyade(MalExpresion());
    } else if (Empieza(s, {"CONCATENAR("})) {
        // The whole call is passed because the function removes the name and the parenthesis
        // itself.
        if (!ValidaArgumentosConcatenar(s)) Anyade(MalExpresion());
    } else if (Empieza(s, {"ORDMUL("})) {
        if (fPH) return;
        const TVariableQue* v = Campo(dentro("ORDMUL("));
        if (!v || v->Tipo != tvMul) Anyade(MalExpresion());
    } else if (Empieza(s, {"DUPLICADOS("})) {
        Estados(dentro("DUPLICADOS("), false, fPH);
    } else if (Empieza(s, {"CUENTA("})) {
        Estados(dentro("CUENTA("), true, fPH);
    } else if (Empieza(s, {"USUARIO("})) {
        if (tipoNoEs(tvAlf)) Anyade(NoAplicable());
    } else if (Empieza(s, {"EXTRAE.FECHA("})) {
        Extrae(dentro("EXTRAE.FECHA("), true, fPH);
    } else if (Empieza(s, {"EXTRAE.HORA("})) {
        Extrae(dentro("EXTRAE.HORA("), false, fPH);
    } else if (Empieza(s, {"COPY("})) {
        const QStringList sl = DivideDelimitado(dentro("COPY("), u';', false);
        if (sl.size() != 3) Anyade(NumParametros());
        if (sl.size() > 0 && !fPH && !EsCampo(sl[0])) Anyade(NoExiste(sl[0]));
        // The limit of 3 keeps the loop inside a short list and ignores extra items, whose number
        // has already been reported. The value -999 is refused like a text that is not an integer.
        for (qsizetype i = 1; i < std::min<qsizetype>(sl.size(), 3); ++i)
            if (!Entero(sl[i], -999)) Anyade(Tr("La expresión aritmética no es correcta"));
    } else if (Empieza(s, {"LOWERCASE(", "UPPERCASE(", "LENGTH(", "TRIM(", "NUMBER2TIME(", "TIME2NUMBER("})) {
        const QString sDentro = Dentro(s, s.indexOf(u'(') + 1);
        if (!fPH && !EsCampo(sDentro)) Anyade(NoExiste(sDentro));
    } else if (Empieza(s, {"POS("})) {
        QString sDentro = dentro("POS(");
        // Quotes and blanks both become bars for the split, and every bar comes back as a quote in
        // t. That copy serves only to decide whether the item is a literal; s does not change.
        sDentro.replace(u'"', u'|').replace(u' ', u'|');
        const QStringList sl = DivideDelimitado(sDentro, u';', false);
        if (sl.size() != 2) Anyade(NumParametros());
        for (qsizetype i = 0; i < std::min<qsizetype>(sl.size(), 2); ++i) {
            QString t = sl[i];
            t.replace(u'|', u'"');
            const bool fComilla = t.startsWith(u'"') || (t.size() >= 2 && t[t.size() - 2] == u'"');
            if (!fComilla && !EsPH(t) && !EsCampo(t)) Anyade(NoExiste(t));
        }
    } else if (Empieza(s, {"NUMBER2STRING("})) {
        const QStringList sl = DivideDelimitado(dentro("NUMBER2STRING("), u';', false);
        if (sl.size() != 3) {
            Anyade(NumParametros());
            return;
        }
        if (!fPH && !EsCampo(sl[0])) Anyade(NoExiste(sl[0]));
        // Items 1 and 2 must be integers other than -1, as in "NUMBER2STRING(P1;8;2)". The return
        // above guarantees that both exist.
        for (int i : {1, 2})
            if (!Entero(sl[i], -1)) Anyade(MalExpresion());
    } else if (Empieza(s, {"STRING2NUMBER"})) {
    } else if (Empieza(s, {"NUMBER2DATE("})) {
        const QString sDentro = dentro("NUMBER2DATE(");
        if (!Entero(sDentro, -99999) && !EsPH(sDentro) && !EsCampo(sDentro)) Anyade(NoExiste(sDentro));
    } else if (Empieza(s, {"DATE2NUMBER("})) {
        const QString sDentro = dentro("DATE2NUMBER(");
        if (fPH) return;
        if (EsCampo(sDentro)) CampoDeTipo(sDentro, {tvFec});
        else if (sDentro != QLatin1String("FECHAACTUAL()")) FechaUHora(sDentro, true, true);
    } else if (Empieza(s, {"ID_IP("})) {
    } else if (Empieza(s, {"SEMANA.ANYO("})) {
        const QString sDentro = dentro("SEMANA.ANYO(");
        TDateTime dt = 0;
        // An empty argument is accepted, and a date is read here without quotes, unlike in
        // "DATE2NUMBER(" and "DIASEMANA(". Only what is not a date is tried as a field.
        if (sDentro.isEmpty() || EsFechaValida(sDentro, dt) || fPH) return;
        if (EsCampo(sDentro)) CampoDeTipo(sDentro, {tvFec});
        else Anyade(Tr("La fecha introducida es incorrecta"));
    } else if (Empieza(s, {"CUOTASABIERTAS("})) {
        if (tipoNoEs(tvMul)) Anyade(Tr("La variable seleccionada no es de tipo múltiple."));
        GrupoCuotas(dentro("CUOTASABIERTAS("), false);
    } else if (Empieza(s, {"SELCUOTA("})) {
        // This test must come first because GrupoCuotas adds the owner's name to the list.
        if (!pVar) Anyade(MalExpresion());
        else GrupoCuotas(dentro("SELCUOTA("), true);
    } else if (Empieza(s, {"VALOR("})) {
        if (fPH) return;
        QString sDentro = dentro("VALOR(");
        // A list of integers is a complete value only for an owner of type tvMul. For other owners
        // it goes on to the tests below.
        if (EsListaEnteros(sDentro) && pVar && pVar->Tipo == tvMul) return;
        // "VALOR(5)" ends here, while "VALOR(VAR(P1))" validates "VAR(P1)" one level deeper with
        // the same owner. sTipo cannot be a media type at this point, since Medios would have
        // ended the validation.
        if (!Entero(sDentro, -9999999)) Anidada(sDentro, pVar, sTipo);
    } else if (Empieza(s, {"SELECCIONAR("})) {
        if (!Entero(dentro("SELECCIONAR("))) Anyade(MalExpresion());
    } else if (Empieza(s, {"DIASEMANA("})) {
        if (s == QLatin1String("DIASEMANA()")) return;
        const QString sDentro = dentro("DIASEMANA(");
        if (EsCampo(sDentro)) CampoDeTipo(sDentro, {tvFec});
        else if (sDentro != QLatin1String("FECHAACTUAL()") && !fPH) FechaUHora(sDentro, true, true);
    } else if (Empieza(s, {"MAXORDEN(", "MINORDEN(", "MAXVALOR(", "MINVALOR("})) {
        if (!fPH) Frecuencias(Dentro(s, s.indexOf(u'(') + 1), {tvCatNom, tvMul, tvNumMet, tvNumOrd});
    } else if (Empieza(s, {"TREE("})) {
        Arbol(dentro("TREE("));
    } else if (Empieza(s, {"TREE.LABEL("})) {
        if (tipoNoEs(tvAlf)) Anyade(NoAplicable());
        VariablesArbol(dentro("TREE.LABEL("));
    } else if (Empieza(s, {"TREE.VALUE("})) {
        VariablesArbol(dentro("TREE.VALUE("));
    } else if (Empieza(s, {"ASIGNAR.VALOR(", "ELIMINAR.VALOR("})) {
        Asignacion(Dentro(s, s.indexOf(u'(') + 1), fPH);
    } else if (Empieza(s, {"SQL("})) {
        // Receives the whole call, because the marks are searched for by position and the
        // surrounding SQL is not examined.
        Sql(s);
    } else if (Empieza(s, {"LIMPIAR()", "ID_DEVICE()", "ID_APK()", "ID_SCREEN()", "ID_BROWSER()", "ID_VERBROWSER()",
                           "ID_MODEL()", "ID_SO()", "ID_VERSO()", "ID_PPI()", "ID_MODE()", "GUIDREC()", "GUID()",
                           "GUIDCONTACTO()", "HORAACTUAL()", "FECHAACTUAL()", "COORDINADOR()", "VERSION()",
                           "ID_IMEI()", "ID_IDESTUDIO()", "STARTRECORDING()", "STOPRECORDING()"})) {
    } else if (!fPH) {
        // The function is unknown, so the caller gets back the text exactly as typed, without the
        // change to capitals.
        s = sOriginal;
        Anyade(MalExpresion());
    }
}

}   // namespace

// Starts at level 0 and adds to slErrores without clearing it, so a caller that wants to know
// whether this expression failed must compare the size before and after. sExpresion may come back
// normalised even when there are errors.
void ValidaExpresion(QString& sExpresion, TVariableQue* pVar, const QString& sTipo, QStringList& slErrores)
{
    TValidador(pVar, sTipo, slErrores).Valida(sExpresion);
}

bool ValidaArgumentosConcatenar(const QString& sExpresion)
{
    QString sDentro = Dentro(sExpresion, 11);
    // Quotes and blanks are swapped for two other characters so that DivideDelimitado does not
    // meet them. In CONCATENAR("Sr. ";VAR(P1)) the first item still begins and ends with the
    // substitute for the quote, which is how a literal is recognised below.
    sDentro.replace(u'"', QChar(0xD5)).replace(u' ', QChar(0xD6));
    const QChar cComilla(0xD5);
    for (const QString& sItem : DivideDelimitado(sDentro, u';', false)) {
        if (EsPH(sItem)) continue;
        const bool fIni = sItem.startsWith(cComilla), fFin = sItem.endsWith(cComilla);
        if (fIni && fFin) continue;
        // A quote at one end only means a broken literal, and the whole call is refused.
        if (fIni || fFin) return false;
        // Compared in capitals because Valida keeps the case of a "CONCATENAR(" text, so "var(" is
        // as good as "VAR(".
        const QString sMay = sItem.left(4).toUpper();
        if (sMay != QLatin1String("VAR(") && sMay != QLatin1String("COD(")) return false;
        if (!EsCampo(Dentro(sItem, 4))) return false;
    }
    return true;
}

bool ValidaArgumentosCuota(const QString& sArgumentos)
{
    for (const QString& sItem : DivideDelimitado(sArgumentos, u';', false)) {
        // Each item is cut at its first "=". In "P1=3;P2=P4" the left sides must be fields, and
        // each right side a field or an integer other than -1. The first item that fails ends the
        // check.
        const qsizetype p = sItem.indexOf(u'=');
        if (p < 0 || !EsCampo(sItem.left(p).trimmed())) return false;
        const QString sValor = sItem.mid(p + 1).trimmed();
        if (!EsCampo(sValor) && !Entero(sValor, -1)) return false;
    }
    return true;
}
