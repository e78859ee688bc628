/*
 * Keeps the quotas of the current study in the lists of its TEstudioQue and writes quota
 * conditions as SQL. The list work has an order: NuevaCuota fills the lists, AgrupaCuotas derives
 * the groups and each nGrp from the fields a condition names, and GeneraCuotasCompletas,
 * CompletaCuotasBorradas and CompruebaCuotas then rely on those groups. On the SQL side,
 * SqlTerminos walks conditions joined by " Y " and ConvierteTerminos those joined by " and "; both
 * end in IntervaloSql and ListaSql. An empty string from these helpers means that the text does
 * not have that form.
 */
#include "editing/AlmacenCuotas.h"
#include "common/Misc.h"

#include "editing/Codigos.h"
#include "model/Compilacion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/ReferenciasValDef.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/Traduccion.h"

#include <QRegularExpression>

namespace {

// Null without a study as well as for a position outside ListaCuotas, so callers test the pointer.
// The list keeps ownership of the quota.
TCuotas* Cuota(int n)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListaCuotas.Dame(n) : nullptr;
}

int NumCodigosNombre(const QString& sNombre)
{
    const int nVar = BuscaVariable(sNombre);
    return nVar < 0 ? 0 : NumCodigos(nVar);
}

// Product of the code counts of the key's fields (a name that is no field
// counts 0).
qint64 CombinacionesClave(const QString& sClave)
{
    qint64 n = 1;
    // Fields with 2 and 3 codes give 1*2*3 = 6. One unknown name brings in a factor 0 and makes
    // the whole product 0, which CompletaCuotasBorradas relies on to skip such keys.
    for (const QString& s : sClave.split(u','))
        n *= NumCodigosNombre(s);
    return n;
}

// ---- SQL forms of a term -------------------------------------------------

// A number (sign, digits, one decimal separator) in SQL form; empty otherwise.
QString NumeroSql(const QString& s)
{
    // Anchored at both ends and with digits required on each side of the separator: "1,5" passes,
    // while "5.", ".5" and "1.000,5" do not.
    static const QRegularExpression re(QStringLiteral("^[+-]?[0-9]+([.,][0-9]+)?$"));
    const QString t = s.trimmed();
    if (!re.match(t).hasMatch()) return QString();
    QString r = t;
    // A decimal comma would split the number in two inside an SQL list, so "1,5" is written 1.5.
    r.replace(u',', u'.');
    return r;
}

// A text as a quoted SQL literal: the code's own double quotes are dropped.
QString TextoSql(QString s)
{
    s = s.trimmed();
    // The size test keeps a lone double quote from counting as both opening and closing quote.
    // Doubled quotes inside a quoted text become single ones: "a""b" turns into a"b.
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"')) s = s.mid(1, s.size() - 2).replace(QLatin1String("\"\""), QLatin1String("\""));
    s.replace(u'\\', QLatin1String("\\\\"));
    // Doubling the apostrophe keeps it from ending the literal: O'Neil becomes 'O''Neil'.
    s.replace(u'\'', QLatin1String("''"));
    return u'\'' + s + u'\'';
}

// The even count makes sure that inner quotes come in pairs: "a""b" has four and passes, "a"b" has
// three and does not.
bool EsTextoCitado(const QString& s)
{
    const QString t = s.trimmed();
    return t.size() >= 2 && t.startsWith(u'"') && t.endsWith(u'"') && t.count(u'"') % 2 == 0;
}

// Accepts letters, digits and "_" with no leading digit, plus one "table." prefix when fConTabla
// is set. Names go into the SQL unquoted, so whatever fails here makes SqlTerminos drop the whole
// condition. An empty text splits into one empty part and is refused.
bool EsIdentificadorSql(const QString& s, bool fConTabla)
{
    const QStringList sl = s.split(u'.');
    if (sl.isEmpty() || sl.size() > (fConTabla ? 2 : 1)) return false;
    for (const QString& p : sl) {
        if (p.isEmpty() || p[0].isDigit()) return false;
        for (QChar c : p)
            if (!c.isLetterOrNumber() && c != u'_') return false;
    }
    return true;
}

// A range value as SQL: a_b, a_ (or a_ followed by a blank) and _b over
// numbers; empty when the value is no such range.
QString IntervaloSql(const QString& sNombre, const QString& sValor)
{
    // Splits at the first "_". With the name EDAD, "18_25" gives (EDAD between 18 and 25), "18_"
    // gives EDAD>=18 and "_25" gives EDAD<=25.
    const qsizetype k = sValor.indexOf(u'_');
    if (k < 0) return QString();
    const QString sDesde = NumeroSql(sValor.left(k));
    if (k + 1 >= sValor.size() || sValor[k + 1] == u' ')
        return sDesde.isEmpty() ? QString() : sNombre + QStringLiteral(">=") + sDesde;
    const QString sResto = sValor.mid(k + 1);
    const QString sHasta = NumeroSql(sResto);
    if (sHasta.isEmpty()) return QString();
    // A blank left side means an open lower bound; a left side with text that is no number, as in
    // "A_5", has to reach the next test instead and is refused as a range.
    if (sValor.left(k).trimmed().isEmpty()) return sNombre + QStringLiteral("<=") + sHasta;
    if (sDesde.isEmpty()) return QString();
    return u'(' + sNombre + QStringLiteral(" between ") + sDesde + QStringLiteral(" and ") + sHasta + u')';
}

// A list value as an SQL "in" list of numbers or quoted texts; empty when an
// item is neither.
QString ListaSql(const QString& sNombre, const QString& sValor)
{
    QStringList sl;
    // The split ignores quotes, so the single text "a;b" falls into two halves that are neither
    // numbers nor quoted texts. The list form is then refused and TerminoSql writes 'a;b' as one
    // literal.
    for (const QString& item : sValor.split(u';')) {
        QString s = NumeroSql(item);
        if (s.isEmpty() && EsTextoCitado(item)) s = TextoSql(item);
        // One bad item refuses the whole list, including the empty item that a trailing ";"
        // leaves.
        if (s.isEmpty()) return QString();
        sl << s;
    }
    return sNombre + QStringLiteral(" in (") + sl.join(u',') + u')';
}

// One term NAME=VALUE as SQL: ranges first (so a "_" in a name is never
// read as a range), then lists, numbers, and any other value as a text.
QString TerminoSql(const QString& sNombre, const QString& sValor, bool fCeroComoTexto)
{
    const QString v = sValor.trimmed();
    // A "_" does not prove a range: for "A_B" IntervaloSql answers empty and the value falls
    // through to the later forms, ending as the text 'A_B'.
    if (v.contains(u'_'))
        if (QString s = IntervaloSql(sNombre, v); !s.isEmpty()) {
            // An open bound 0 (">=0", "<=0") is compared as a text, as "=0" is.
            if (fCeroComoTexto && (s.endsWith(QLatin1String(">=0")) || s.endsWith(QLatin1String("<=0"))))
                s = s.chopped(1) + QStringLiteral("'0'");
            return s;
        }
    if (v.contains(u';'))
        if (QString s = ListaSql(sNombre, v); !s.isEmpty()) return u' ' + s + u' ';
    const QString n = NumeroSql(v);
    if (n.isEmpty()) return sNombre + u'=' + TextoSql(v);
    // A numeric 0 compared with a text column matches every text: the code 0
    // is compared as a text.
    if (fCeroComoTexto && n == QLatin1String("0")) return sNombre + QStringLiteral("='0'");
    return sNombre + u'=' + n;
}

// Strips the outer quotes of a field name. Inner quotes are left alone, unlike in TextoSql,
// because the result is checked as an identifier or looked up as a field, not written as a
// literal.
QString SinComillas(QString s)
{
    s = s.trimmed();
    if (s.size() >= 2 && s.startsWith(u'"') && s.endsWith(u'"')) s = s.mid(1, s.size() - 2);
    return s;
}

// The auxiliary-table field that feeds the field: the one argument of its
// "TABAUX(" default values; empty when none or when two differ.
QString CampoTablaAux(int nVar)
{
    QString sCampo;
    for (int i = 0; i < NumValDefs(nVar, QStringLiteral("var")); ++i) {
        QString s;
        DameValDef(nVar, i, QStringLiteral("var"), s);
        if (!s.startsWith(QLatin1String("TABAUX("))) continue;
        // Takes what follows the "(" and drops the last character, which is taken to be the
        // closing ")": "TABAUX(ZONA)" gives ZONA.
        const QString sArg = s.mid(s.indexOf(u'(') + 1).chopped(1);
        // Two different arguments leave no single field to compare with; repeats of the same
        // argument are accepted.
        if (!sCampo.isEmpty() && sCampo != sArg) return QString();
        sCampo = sArg;
    }
    return sCampo;
}

// The SQL walk over the " Y "-joined terms; fCampo names each term's SQL
// field (empty: no safe form at all).
template <typename F>
QString SqlTerminos(const QString& sCondicion, bool fCeroComoTexto, F fCampo)
{
    QString sRes;
    // The joiner must be an uppercase Y with a blank on each side. For example SEXO=1 Y EDAD=18_25
    // becomes SEXO=1 AND (EDAD between 18 and 25).
    const QStringList slTerminos = sCondicion.split(QLatin1String(" Y "));
    for (qsizetype i = 0; i < slTerminos.size(); ++i) {
        const QString& t = slTerminos[i];
        // The first "=" ends the name, so further "=" signs belong to the value.
        const qsizetype p = t.indexOf(u'=');
        if (p < 0) return QString();
        const QString sCampo = fCampo(SinComillas(t.left(p)));
        // Leaving out just this term would widen the predicate to rows the condition excludes, so
        // the whole form is given up.
        if (sCampo.isEmpty()) return QString();
        sRes += TerminoSql(sCampo, t.mid(p + 1), fCeroComoTexto);
        if (i + 1 < slTerminos.size()) sRes += QStringLiteral(" AND ");
    }
    return sRes;
}

// Calls f(raw term, name, value) for each " and "-joined term with an "=".
template <typename F>
void ParaTerminosAnd(const QString& s, F f)
{
    // Both the raw and the trimmed term are needed: f reads name and value from the trimmed one,
    // while ConvierteTerminos has to find the raw one again in the full text.
    for (const QString& sCrudo : s.trimmed().split(QLatin1String(" and "))) {
        const QString t = sCrudo.trimmed();
        const qsizetype p = t.indexOf(u'=');
        if (p >= 0) f(sCrudo, t.left(p), t.mid(p + 1));
    }
}

}   // namespace

int NumCuotas()
{
    const TEstudioQue* e = DameEstudio();
    // ilCuota runs parallel to ListaCuotas: NuevaCuota adds to both and BorraCuotas clears both,
    // so its count is the number of quotas.
    return e ? e->ilCuota.Count() : 0;
}

QString DameCondicionCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->sCondicion : QString(); }
QString DameDescripCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->sDescrip : QString(); }
QString DameSqlCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->SqlCuota : QString(); }
QString DameSqlTabAuxCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->Sqltabaux : QString(); }
int DameTipoCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->nTipo : -1; }
int DameSistemaCuota(int n) { const TCuotas* c = Cuota(n); return c ? c->nSistema : -1; }

// The number set here lasts until the next AgrupaCuotas, which renumbers the quotas. A position
// outside the list is ignored.
void GuardaGrupoCuota(int n, int nGrupo)
{
    if (TCuotas* c = Cuota(n)) c->nGrp = nGrupo;
}

void BorraCuotas()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // -1 marks a field as being in no quota; the fields outlive the quotas, so the mark has to be
    // reset here.
    for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nCuotas = -1;
    // ilCuota, ilCuotaReal and ListaCuotas are matched by position and have to be emptied
    // together.
    e->ilCuota.Clear();
    e->ilCuotaReal.Clear();
    e->ListaCuotas.Clear();
    e->ListaCuotasBorradas.Clear();
    e->ListaCuotasCompletas.Clear();
}

// Stores the values as given: the condition is not compiled and the two SQL forms are not derived
// from it, so the caller supplies texts that agree.
void NuevaCuota(const QString& sCondicion, const QString& sDescrip, const QString& sSql, const QString& sSqlTabAux,
                int nTipo, int nSistema, int nCuota, int nCuotaReal, int nGrupo)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto c = std::make_unique<TCuotas>();
    c->sCondicion = sCondicion;
    c->sDescrip = sDescrip;
    c->SqlCuota = sSql;
    c->Sqltabaux = sSqlTabAux;
    c->nTipo = nTipo;
    c->nSistema = nSistema;
    c->nGrp = nGrupo;
    // The three additions belong together, since position n in each list describes the same quota.
    e->ListaCuotas.Add(std::move(c));
    e->ilCuota.Add(nCuota);
    e->ilCuotaReal.Add(nCuotaReal);
}

// A hidden quota carries just its condition and group. It lives outside ListaCuotas, so NumCuotas
// and the getters do not see it, but CompruebaCuotas counts it.
void NuevaCuotaBorrada(const QString& sCondicion, int nGrupo)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto c = std::make_unique<TCuotas>();
    c->sCondicion = sCondicion;
    c->nGrp = nGrupo;
    e->ListaCuotasBorradas.Add(std::move(c));
}

// The order of the names is part of the key: SEXO=1 Y EDAD=2 gives "SEXO,EDAD", and the same terms
// the other way round give "EDAD,SEXO", which is another group.
QString ClaveVariablesCuota(const QString& sCondicion) { return DameVariablesExpresion(sCondicion).join(u','); }

TGruposCuotas* DameGrupoCuota(const QString& sVars)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    for (int i = e->ListaGrpCuotas.Count() - 1; i >= 0; --i)
        if (e->ListaGrpCuotas[i]->Vars == sVars) return e->ListaGrpCuotas[i];
    return nullptr;
}

QList<QPair<QString, int>> CuentaGruposCuotas()
{
    QList<QPair<QString, int>> l;
    const TEstudioQue* e = DameEstudio();
    if (!e) return l;
    for (const auto& c : e->ListaCuotas) {
        const QString sClave = ClaveVariablesCuota(c->sCondicion);
        // A linear search rather than a map keeps the keys in order of first appearance, and the
        // first spelling found stands for the group.
        auto it = std::find_if(l.begin(), l.end(), [&](const auto& p) { return p.first.compare(sClave, Qt::CaseInsensitive) == 0; });
        if (it == l.end()) l.append({sClave, 1});
        else ++it->second;
    }
    return l;
}

// Numbers groups from 1 in order of first appearance: the keys A, B, A give the quotas nGrp 1, 2,
// 1. The old groups are freed first, so pointers from DameGrupoCuota do not survive this call.
void AgrupaCuotas()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    e->ListaGrpCuotas.Clear();
    QStringList slClaves;
    for (const auto& c : e->ListaCuotas) {
        const QString sClave = ClaveVariablesCuota(c->sCondicion);
        qsizetype n = -1;
        for (qsizetype i = 0; i < slClaves.size() && n < 0; ++i)
            if (slClaves[i].compare(sClave, Qt::CaseInsensitive) == 0) n = i;
        if (n < 0) {
            slClaves << sClave;
            n = slClaves.size() - 1;
            auto g = std::make_unique<TGruposCuotas>();
            g->Grupo = int(n) + 1;
            g->Vars = sClave;
            e->ListaGrpCuotas.Add(std::move(g));
        }
        c->nGrp = int(n) + 1;
    }
}

// Picks by nGrp and not by key, so the group numbers must be up to date before the call. Quotas
// with a group below 1 are passed over.
void GeneraCuotasCompletas()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    e->ListaCuotasCompletas.Clear();
    int m = 0;
    for (const auto& c : e->ListaCuotas) m = qMax(m, c->nGrp);
    for (int i = 1; i <= m; ++i) {
        auto it = std::find_if(e->ListaCuotas.begin(), e->ListaCuotas.end(), [i](const auto& c) { return c->nGrp == i; });
        // Group numbers may have gaps, since GuardaGrupoCuota can set them freely: with groups 1
        // and 3, number 2 yields nothing.
        if (it == e->ListaCuotas.end()) continue;
        auto c = std::make_unique<TCuotas>();
        c->sCondicion = (*it)->sCondicion;
        c->nGrp = i;
        // The copy is compiled and the quota in ListaCuotas stays untouched.
        if (!c->sCondicion.isEmpty()) CompilaCondicionDirecta(*c);
        e->ListaCuotasCompletas.Add(std::move(c));
    }
}

QList<QList<int>> GeneraCombinacionesCodigos(const QList<int>& ilVariables)
{
    QList<QList<int>> res;
    QList<int> ilCuenta;
    for (int nVar : ilVariables) {
        ilCuenta << NumCodigos(nVar);
        // A field without codes leaves no combination at all. It must also stop here because the
        // counter below wraps on reaching the count, and a count of 0 would be stepped over.
        if (ilCuenta.last() <= 0) return res;
    }
    if (ilCuenta.isEmpty()) return res;
    QList<int> t(ilCuenta.size(), 0);
    for (;;) {
        res << t;
        // Adds one at the last position and carries to the left. With counts 2 and 3, [0,2] goes
        // to [0,3], wraps to 0 and carries into [1,0]; when the first position wraps too, k falls
        // below 0 and all 6 tuples are done.
        qsizetype k = t.size() - 1;
        while (k >= 0 && ++t[k] == ilCuenta[k]) t[k--] = 0;
        if (k < 0) return res;
    }
}

// Needs the groups of AgrupaCuotas, as a key without a group gets no hidden quotas.
void CompletaCuotasBorradas()
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& [sClave, nCuotas] : CuentaGruposCuotas()) {
        // Also skips keys with an unknown field or one without codes, whose product is 0. The
        // field indexes looked up below are therefore valid.
        if (nCuotas >= CombinacionesClave(sClave)) continue;
        const QStringList slNombres = sClave.split(u',');
        QList<int> ilVars;
        for (const QString& s : slNombres) ilVars << BuscaVariable(s);
        // The first group of the key takes the combinations.
        const TGruposCuotas* g = nullptr;
        for (int i = 0; i < e->ListaGrpCuotas.Count() && !g; ++i)
            if (e->ListaGrpCuotas[i]->Vars == sClave) g = e->ListaGrpCuotas[i];
        for (const QList<int>& t : GeneraCombinacionesCodigos(ilVars)) {
            QStringList slTerminos;
            for (qsizetype k = 0; k < t.size(); ++k) {
                QString sValor;
                DameValorCodigo(ilVars[k], t[k], sValor);
                const QString& n = slNombres[k];
                // A name with a blank is quoted so that it reads as one name in the condition.
                slTerminos << (n.contains(u' ') ? u'"' + n + u'"' : n) + u'=' + sValor;
            }
            const QString sCond = slTerminos.join(QLatin1String(" Y "));
            // Whole texts are compared, so a quota counts as present when its terms follow the
            // key's order, are joined by " Y " and spell each value as the code stores it.
            const bool fExiste = std::any_of(e->ListaCuotas.begin(), e->ListaCuotas.end(),
                                             [&](const auto& c) { return c->sCondicion == sCond; });
            if (!fExiste && g) NuevaCuotaBorrada(sCond, g->Grupo);
        }
    }
}

QList<TTerminoCuota> DivideTerminosCuota(const QString& sCondicion)
{
    // The joiners become a control character, so that only they (and blanks)
    // separate terms and a point inside a value stays in it.
    static const QRegularExpression reY(QStringLiteral(" Y "), QRegularExpression::CaseInsensitiveOption);
    QString s = sCondicion;
    s.replace(reY, QStringLiteral(" \x1f "));
    QList<TTerminoCuota> l;
    for (const QString& p : DivideDelimitado(s, QChar(0x1f), false)) {
        const QString t = p.trimmed();
        if (t.isEmpty()) continue;
        const qsizetype k = t.indexOf(u'=');
        // A term without "=" keeps an empty name and its full text as value, so that
        // CompruebaCuotas can still name it in its message.
        l << (k < 0 ? TTerminoCuota{QString(), t, t} : TTerminoCuota{t.left(k), t.mid(k + 1), t});
    }
    return l;
}

void CompruebaCuotas(QStringList& slErrores)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // nNumero is a running count for this check; without the reset a second check would add to the
    // first.
    for (const auto& g : e->ListaGrpCuotas) g->nNumero = 0;
    QStringList slVistos;
    for (const auto& c : e->ListaCuotas) {
        if (TGruposCuotas* g = DameGrupoCuota(ClaveVariablesCuota(c->sCondicion))) ++g->nNumero;
        for (const TTerminoCuota& t : DivideTerminosCuota(c->sCondicion)) {
            const QString& sTermino = t.sTermino;
            // A term usually recurs in many quotas; remembering it gives one message per faulty
            // term.
            if (slVistos.contains(sTermino, Qt::CaseInsensitive)) continue;
            slVistos << sTermino;
            const int nVar = BuscaVariable(t.sNombre);
            if (nVar < 0 || BuscaCodigo(nVar, t.sValor) < 0)
                slErrores << Tr("Variable de cuotas - %s - El código de la variable no existe.").replace(QLatin1String("%s"), sTermino);
        }
    }
    // Hidden combinations count as defined. With fields of 2 and 3 codes, 5 quotas and 1 hidden
    // one reach the 6 expected; a code added later to the second field raises that to 8 and the
    // group is reported.
    for (const auto& c : e->ListaCuotasBorradas)
        if (TGruposCuotas* g = DameGrupoCuota(ClaveVariablesCuota(c->sCondicion))) ++g->nNumero;
    for (const auto& g : e->ListaGrpCuotas)
        if (g->nNumero != CombinacionesClave(g->Vars))
            slErrores << Tr("El número de combinaciones de cuotas de la variable %s no se corresponde con el número de "
                            "códigos de esta variable. Revise si hay algún código que no esté definido en las cuotas "
                            "(añadido posteriormente a la definición de cuotas)")
                             .replace(QLatin1String("%s"), g->Vars);
}

namespace {

// The text with each " and "-joined term whose value holds cMarca replaced
// by fConvierte(name, value) (unless that is empty), found without regard
// to letter case.
template <typename F>
QString ConvierteTerminos(const QString& sCondicion, QChar cMarca, F fConvierte)
{
    QString sRes = sCondicion;
    if (!sCondicion.contains(cMarca) && !sCondicion.contains(QLatin1String(" and "))) return sRes;
    // The walk runs over the original text while the replacements go into sRes, so a converted
    // term does not disturb the splitting.
    ParaTerminosAnd(sCondicion, [&](const QString& sCrudo, const QString& sNombre, const QString& sValor) {
        // Looks at the value alone: a "_" in a field name, as in P_1=3, is no range.
        if (!sValor.contains(cMarca)) return;
        const QString s = fConvierte(sNombre, sValor);
        if (!s.isEmpty()) sRes.replace(cMarca == u'_' ? sCrudo.trimmed() : sCrudo, s, Qt::CaseInsensitive);
    });
    return sRes;
}

}   // namespace

// Example: EDAD=18_25 and SEXO=1 becomes (EDAD between 18 and 25) and SEXO=1. The result is built
// apart and assigned last, so both arguments may be the same string.
void ConvertirIntervalosCondicion(const QString& sCondicion, QString& sResultado)
{
    sResultado = ConvierteTerminos(sCondicion, u'_', IntervaloSql);
}

void ConvertirListasCondicion(const QString& sCondicion, QString& sResultado)
{
    sResultado = ConvierteTerminos(sCondicion, u';', [](const QString& sNombre, const QString& sValor) {
        const QString s = ListaSql(sNombre, sValor);
        return s.isEmpty() ? s : u' ' + s + u' ';
    });
}

// Names are checked for form but not looked up in the study. A code 0 is written as a text: SEXO=0
// gives SEXO='0'.
QString SqlCondicionCuota(const QString& sCondicion)
{
    return SqlTerminos(sCondicion, true, [](const QString& sNombre) { return EsIdentificadorSql(sNombre, false) ? sNombre : QString(); });
}

QString SqlTabAuxCondicionCuota(const QString& sCondicion)
{
    return SqlTabAuxCondicionCuota(sCondicion, CampoTablaAux);
}

QString SqlTabAuxCondicionCuota(const QString& sCondicion, const std::function<QString(int nVar)>& campoTablaAux)
{
    return SqlTerminos(sCondicion, false, [&campoTablaAux](const QString& sNombre) {
        const int nVar = BuscaVariable(sNombre);
        // An unknown field yields an empty name, which makes SqlTerminos give up the whole
        // condition. The field found may carry a table prefix, and here a 0 stays a number.
        const QString sCampo = nVar < 0 ? QString() : campoTablaAux(nVar).trimmed();
        return EsIdentificadorSql(sCampo, true) ? sCampo : QString();
    });
}
