/*
 * Carries field renames through the current study: conditions, value expressions, button markups,
 * lists of names and coding groups. RenombraVariables builds one TRenombrado from the pairs and
 * walks the study with it. A text is taken in one of three ways: Condicion replaces delimited
 * names, Valor renames the arguments of a known function, and SiIgual replaces a text that equals
 * the old name. Pairs run in order, so a later pair sees the result of an earlier one. The fields
 * must already bear their new names, because GruposCodificacion and BotonesTabla look them up by
 * these.
 */
#include "checking/RenombraVariable.h"

#include "checking/PiezasFlujo.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <vector>

#include <QHash>
#include <QSet>
#include <algorithm>

namespace {

// The two sets differ only in the parenthesis: "(" may stand before a name and ")" after it.
bool DelimitaAntes(QChar c) { return QStringLiteral(" (<>;+-*/=").contains(c); }
bool DelimitaDespues(QChar c) { return QStringLiteral(" )<>;+-*/=").contains(c); }

// How a function of a value expression takes field names.
enum class TArgs {
    Entero,            // the whole inside, renamed only when it matches
    HastaParentesis,   // the inside up to the first ")"
    Todos,
    MenosPrimero,
    // The items strictly between the first and the last.
    MenosExtremos,
    PrimeroHastaParentesis,
    Primero,
    Segundo,
    // Both sides of the "=" are compared with the old name.
    Cuota,         // name=value pairs
    CuotaBlanco,   // " name=" sequences, ignoring case
    Expresion,
    Concatenar,
    Pos,
    Duplicados,
    Cuenta,
};

struct TFuncionNombre {
    const char* sNombre;
    TArgs Args;
};

// The first entry that begins the expression wins. Each name ends in its "(", so none is the
// beginning of another, as "TREE(" is not of "TREE.LABEL(", and the order of the entries does not
// matter.
constexpr TFuncionNombre aFunciones[] = {
    {"VAR(", TArgs::Entero},
    {"COD(", TArgs::Entero},
    {"ULT(", TArgs::Entero},
    {"VALORANTERIOR(", TArgs::Entero},
    {"LOWERCASE(", TArgs::Entero},
    {"UPPERCASE(", TArgs::Entero},
    {"LENGTH(", TArgs::Entero},
    {"TRIM(", TArgs::Entero},
    {"DATE2NUMBER(", TArgs::Entero},
    {"NUMBER2TIME(", TArgs::Entero},
    {"TIME2NUMBER(", TArgs::Entero},
    {"SEMANA.ANYO(", TArgs::Entero},
    {"DIASEMANA(", TArgs::Entero},
    {"ORDMUL(", TArgs::HastaParentesis},
    {"ACUMVAL(", TArgs::Todos},
    {"ACUMETI(", TArgs::Todos},
    {"MAXORDEN(", TArgs::Todos},
    {"MINORDEN(", TArgs::Todos},
    {"MAXVALOR(", TArgs::Todos},
    {"MINVALOR(", TArgs::Todos},
    {"MAXFREC(", TArgs::MenosPrimero},
    {"MAXFRECVALOR(", TArgs::MenosPrimero},
    {"MAXFRECPCT(", TArgs::MenosPrimero},
    {"FRECABSOLUTA(", TArgs::MenosPrimero},
    {"TREE.LABEL(", TArgs::MenosPrimero},
    {"TREE.VALUE(", TArgs::MenosPrimero},
    {"TREE(", TArgs::MenosExtremos},
    {"DIVMUL(", TArgs::PrimeroHastaParentesis},
    {"CODMUL(", TArgs::PrimeroHastaParentesis},
    {"EVAL_SEL(", TArgs::PrimeroHastaParentesis},
    {"COMBINAR(", TArgs::PrimeroHastaParentesis},
    {"REC_COMBINACION(", TArgs::PrimeroHastaParentesis},
    {"SEL_COMBINACION(", TArgs::PrimeroHastaParentesis},
    {"COPY(", TArgs::Primero},
    {"NUMBER2STRING(", TArgs::Primero},
    {"EXTRAE.FECHA(", TArgs::Segundo},
    {"EXTRAE.HORA(", TArgs::Segundo},
    {"DIMECUOTA(", TArgs::Cuota},
    {"EVALUACUOTA(", TArgs::Cuota},
    {"CUOTA(", TArgs::CuotaBlanco},
    {"CUOTATEORICA(", TArgs::CuotaBlanco},
    {"EXP(", TArgs::Expresion},
    {"CONCATENAR(", TArgs::Concatenar},
    {"POS(", TArgs::Pos},
    {"DUPLICADOS(", TArgs::Duplicados},
    {"CUENTA(", TArgs::Cuenta},
};

const QChar cComilla(0x00D5);   // Õ stands for a double quote
const QChar cBlanco(0x00D6);    // Ö stands for a blank

QStringList Divide(const QString& s) { return DivideDelimitado(s, QLatin1Char(';'), false); }
QString Une(const QStringList& sl) { return UneDelimitado(sl, QLatin1Char(';'), false); }

void RenombraItems(QStringList& sl, int nDesde, int nHasta, const QString& sViejo, const QString& sNuevo)
{
    // The range is half open and clipped to the list: (1, 2) on a list of one item changes
    // nothing.
    for (int i = std::max(0, nDesde); i < nHasta && i < sl.size(); ++i)
        if (sl[i] == sViejo) sl[i] = sNuevo;
}

// Hides quotes and blanks from the split and join of delimited lists, which give them a meaning of
// their own. Desprotege has to be applied to the joined result.
QString Protege(QString s)
{
    s.replace(QLatin1Char('"'), cComilla);
    s.replace(QLatin1Char(' '), cBlanco);
    return s;
}

QString Desprotege(QString s)
{
    s.replace(cComilla, QLatin1Char('"'));
    s.replace(cBlanco, QLatin1Char(' '));
    return s;
}

void RenombraEnArboles(const QString& sViejo, const QString& sNuevo)
{
    // ReemplazaNombreFunciones calls this on each of its paths, so renaming in a value expression
    // also renames in the study's trees.
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    for (const auto& a : e->ListArbolJerar)
        for (QString& s : a->slVariables)
            if (s == sViejo) s = sNuevo;
}

}   // namespace

QString UneDelimitado(const QStringList& sl, QChar cDelim, bool fEstricto)
{
    QString r;
    for (int i = 0; i < sl.size(); ++i) {
        if (i) r += cDelim;
        const QString& s = sl[i];
        bool fCita = s.contains(cDelim) || s.contains(QLatin1Char('"'));
        // Unless strict, a blank or control character also forces quotes: the items A and B C
        // joined by ";" give A;"B C", but A;B C when strict. Inner quotes are doubled in both
        // modes.
        if (!fEstricto)
            for (QChar c : s)
                if (c.unicode() >= 1 && c.unicode() <= 32) fCita = true;
        if (fCita) {
            QString t = s;
            t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            r += QLatin1Char('"') + t + QLatin1Char('"');
        } else {
            r += s;
        }
    }
    return r;
}

QString ReemplazaNombreCompleto(const QString& sTexto, const QString& sViejo, const QString& sNuevo)
{
    // An empty old name would be found at each position without moving i forward, and the loop
    // would not end.
    if (sViejo.isEmpty()) return sTexto;
    auto esNombre = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    QString r;
    qsizetype i = 0;
    while (true) {
        const qsizetype p = sTexto.indexOf(sViejo, i);
        if (p < 0) break;
        const qsizetype f = p + sViejo.size();
        // A name stands alone when no letter, digit or underscore touches it: with Q1 renamed to
        // P, "Q1,Q10" becomes "P,Q10". Any other character is a boundary, unlike in
        // ReemplazaNombre, where the comma is none.
        const bool fSolo = (p == 0 || !esNombre(sTexto[p - 1])) && (f >= sTexto.size() || !esNombre(sTexto[f]));
        if (fSolo) {
            r += sTexto.mid(i, p - i) + sNuevo;
            i = f;
        } else {
            // After a rejected match the search resumes one character later, not after the whole
            // match, so an overlapping occurrence is still found.
            r += sTexto.mid(i, p + 1 - i);
            i = p + 1;
        }
    }
    return r + sTexto.mid(i);
}

// Replaces the name where both neighbours are delimiters or the ends of the text. With Q1 renamed
// to P, "Q1=2 AND Q10=3" becomes "P=2 AND Q10=3", because the second match is followed by "0". The
// search goes on after the inserted name, so a new name that contains the old one is not replaced
// again. Without a replacement sTexto is not written.
bool ReemplazaNombre(QString& sTexto, const QString& sViejo, const QString& sNuevo)
{
    if (sTexto.isEmpty() || sViejo.isEmpty()) return false;
    QString r;
    bool fHecho = false;
    qsizetype i = 0;
    while (true) {
        const qsizetype p = sTexto.indexOf(sViejo, i, Qt::CaseSensitive);
        if (p < 0) break;
        const qsizetype f = p + sViejo.size();
        if ((p == 0 || DelimitaAntes(sTexto[p - 1])) && (f >= sTexto.size() || DelimitaDespues(sTexto[f]))) {
            r += sTexto.mid(i, p - i) + sNuevo;
            i = f;
            fHecho = true;
        } else {
            r += sTexto.mid(i, p + 1 - i);
            i = p + 1;
        }
    }
    if (fHecho) sTexto = r + sTexto.mid(i);
    return fHecho;
}

// Takes the text as one call of a function in aFunciones and rebuilds it from its renamed
// arguments. The result says that the function was recognised, not that a name changed; only for
// the Entero functions does it also require the inside to equal the old name. The study's trees
// are renamed even when it returns false.
bool ReemplazaNombreFunciones(QString& sExpresion, const QString& sViejo, const QString& sNuevo)
{
    const TFuncionNombre* pF = nullptr;
    for (const TFuncionNombre& f : aFunciones) {
        const QString sNom = QLatin1String(f.sNombre);
        if (!sExpresion.startsWith(sNom)) continue;
        // This call has no field to rename; skipping the entry leaves pF null and the text as it
        // is.
        if (f.Args == TArgs::Entero && sExpresion.startsWith(QStringLiteral("DIASEMANA()"))) continue;
        pF = &f;
        break;
    }
    bool fRes = pF != nullptr;
    if (pF) {
        const QString sNom = QLatin1String(pF->sNombre);
        const qsizetype nIni = sNom.size();
        // The last character is taken as the closing parenthesis and dropped. The max keeps the
        // length at 0 for a bare "VAR(", since mid reads -1 as up to the end.
        const QString sDentro = sExpresion.mid(nIni, std::max<qsizetype>(0, sExpresion.size() - nIni - 1));
        const qsizetype nPar = sExpresion.indexOf(QLatin1Char(')'));
        // Ends at the first ")" of the expression; without one it falls back to the whole inside.
        const QString sHastaPar = nPar >= nIni ? sExpresion.mid(nIni, nPar - nIni) : sDentro;
        QString sArgs;
        switch (pF->Args) {
        case TArgs::Entero:
            // The inside must be the name and nothing else: "COD(Q1)" matches Q1,
            // "LENGTH(VAR(Q1))" does not. With fRes false the rebuild at the end is skipped.
            fRes = sDentro == sViejo;
            sArgs = sNuevo;
            break;
        case TArgs::HastaParentesis:
            sArgs = sHastaPar == sViejo ? sNuevo : sHastaPar;
            break;
        case TArgs::Todos:
        case TArgs::MenosPrimero:
        case TArgs::MenosExtremos:
        case TArgs::Primero:
        case TArgs::Segundo: {
            QStringList sl = Divide(sDentro);
            const int n = int(sl.size());
            // The ranges keep arguments that are not field names out of the comparison. With Q1
            // renamed to P, "MAXFREC(2;Q1;Q3)" becomes "MAXFREC(2;P;Q3)", and its first argument
            // would stay even if it read Q1.
            if (pF->Args == TArgs::Todos) RenombraItems(sl, 0, n, sViejo, sNuevo);
            else if (pF->Args == TArgs::MenosPrimero) RenombraItems(sl, 1, n, sViejo, sNuevo);
            else if (pF->Args == TArgs::MenosExtremos) RenombraItems(sl, 1, n - 1, sViejo, sNuevo);
            else if (pF->Args == TArgs::Primero) RenombraItems(sl, 0, 1, sViejo, sNuevo);
            else RenombraItems(sl, 1, 2, sViejo, sNuevo);
            sArgs = Une(sl);
            break;
        }
        case TArgs::PrimeroHastaParentesis: {
            QStringList sl = Divide(sHastaPar);
            RenombraItems(sl, 0, 1, sViejo, sNuevo);
            sArgs = Une(sl);
            break;
        }
        case TArgs::Cuota: {
            QStringList sl = Divide(sHastaPar);
            for (QString& s : sl) {
                QStringList partes = DivideDelimitado(s, QLatin1Char('='), false);
                RenombraItems(partes, 0, int(partes.size()), sViejo, sNuevo);
                s = UneDelimitado(partes, QLatin1Char('='), false);
            }
            sArgs = Une(sl);
            break;
        }
        case TArgs::CuotaBlanco: {
            // Case ignored for ASCII letters; the folding keeps positions.
            const QString s = QLatin1Char(' ') + sDentro;
            const QString sPlegado = MayusculasAscii(s);
            const QString sBusca = MayusculasAscii(QLatin1Char(' ') + sViejo + QLatin1Char('='));
            QString r;
            qsizetype i = 0;
            for (qsizetype p = sPlegado.indexOf(sBusca); p >= 0; p = sPlegado.indexOf(sBusca, i)) {
                r += s.mid(i, p - i) + QLatin1Char(' ') + sNuevo + QLatin1Char('=');
                i = p + sBusca.size();
            }
            r += s.mid(i);
            sArgs = r.mid(1);
            break;
        }
        case TArgs::Expresion:
            // The name is replaced by its delimiters over the whole text, in place. It must return
            // here: the rebuild below would write an empty sArgs over the expression.
            ReemplazaNombre(sExpresion, sViejo, sNuevo);
            RenombraEnArboles(sViejo, sNuevo);
            return true;
        case TArgs::Concatenar:
        case TArgs::Pos: {
            QStringList sl = Divide(Protege(sDentro));
            for (QString& s : sl) {
                if (pF->Args == TArgs::Pos) {
                    if (s == sViejo) s = sNuevo;
                    continue;
                }
                if (s.startsWith(cComilla) || s.endsWith(cComilla)) continue;
                const QString sCab = s.left(4).toUpper();
                // A nested VAR( or COD( call is renamed by this same function; other items stay as
                // they are.
                if (sCab == QLatin1String("VAR(") || sCab == QLatin1String("COD(")) {
                    QString t = s;
                    if (ReemplazaNombreFunciones(t, sViejo, sNuevo)) s = t;
                }
            }
            sArgs = Desprotege(Une(sl));
            break;
        }
        case TArgs::Duplicados: {
            const qsizetype p = sDentro.indexOf(QStringLiteral("ESTADO=("));
            // Without the ESTADO part the expression is left alone but still counts as recognised.
            if (p < 0) {
                RenombraEnArboles(sViejo, sNuevo);
                return true;
            }
            // p - 1 also drops the ";" before ESTADO, which is put back below. In
            // "DUPLICADOS(Q1;Q3;ESTADO=(1))" the inside has p = 6, so left(5) gives "Q1;Q3" and
            // the state part is appended untouched.
            QStringList sl = Divide(sDentro.left(std::max<qsizetype>(0, p - 1)));
            RenombraItems(sl, 0, int(sl.size()), sViejo, sNuevo);
            sArgs = sl.join(QLatin1Char(';')) + QLatin1Char(';') + sDentro.mid(p);
            break;
        }
        case TArgs::Cuenta: {
            QStringList sl = Divide(sDentro);
            for (QString& s : sl)
                if (s.contains(sViejo)) ReemplazaNombre(s, sViejo, sNuevo);
            sArgs = Une(sl);
            break;
        }
        }
        if (fRes) sExpresion = sNom + sArgs + QLatin1Char(')');
    }
    RenombraEnArboles(sViejo, sNuevo);
    return fRes;
}

namespace {

struct TPar {
    QString sViejo, sNuevo;
    bool fSinDelimitadores = false;   // a whole-name match is then one piece of the text
};

// The pieces of a text between the name delimiters of either side.
QSet<QStringView> Piezas(const QString& s)
{
    // The views point into the buffer of s, so the caller must keep that buffer alive and
    // unchanged for as long as it uses the set.
    QSet<QStringView> l;
    qsizetype i = 0;
    // k runs one past the end to close the last piece. "Q1=2 AND Q3" gives Q1, 2, AND and Q3;
    // neighbouring delimiters give no empty piece.
    for (qsizetype k = 0; k <= s.size(); ++k)
        if (k == s.size() || DelimitaAntes(s[k]) || DelimitaDespues(s[k])) {
            if (k > i) l.insert(QStringView(s).mid(i, k - i));
            i = k + 1;
        }
    return l;
}

std::vector<TPar> MarcaPares(std::vector<TPar> l)
{
    for (TPar& p : l)
        p.fSinDelimitadores = std::none_of(p.sViejo.cbegin(), p.sViejo.cend(),
                                           [](QChar c) { return DelimitaAntes(c) || DelimitaDespues(c); });
    return l;
}

// One pass over the study for some renames, applied to each text in their
// order: the three ways a text is taken. A text without the old names'
// common beginning is passed over at once.
class TRenombrado {
public:
    explicit TRenombrado(std::vector<TPar> l) : pares(MarcaPares(std::move(l))), e(DameEstudio())
    {
        // Shrinks to the beginning shared by the old names: Q10 and Q12 give "Q1". If they share
        // nothing it is empty, and Toca then lets each non-empty text through.
        sAguja = pares.empty() ? QString() : pares[0].sViejo;
        for (const TPar& p : pares) {
            qsizetype n = 0;
            while (n < sAguja.size() && n < p.sViejo.size() && sAguja[n] == p.sViejo[n]) ++n;
            sAguja.truncate(n);
        }
        // Up to four pairs are simply tried in turn and hClaves stays empty, which PorPar takes as
        // its signal. Beyond that the key has 3 characters, or the length of the shortest old
        // name, so each old name fills a whole key. This relies on no old name being empty.
        if (pares.size() > 4) {
            nClave = 3;
            for (const TPar& p : pares) nClave = std::min(nClave, p.sViejo.size());
            for (int i = 0; i < int(pares.size()); ++i) hClaves[pares[size_t(i)].sViejo.left(nClave)].push_back(i);
        }
    }

    const std::vector<TPar> pares;
    QString sAguja;
    // Many renames: the pairs indexed by the beginning of their old name, so a
    // text is matched only against the pairs whose old name may occur in it.
    qsizetype nClave = 0;
    QHash<QString, std::vector<int>> hClaves;
    TEstudioQue* e;
    // The editing language at the time of construction; button texts and the bracket form of
    // default values are renamed in this language only.
    const int nIdioma = gEdicion.nIdiomaEdicion;

    bool Toca(const QString& s, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        // A text without sAguja can hold none of the old names, so a false here spares the work
        // per pair.
        return !s.isEmpty() && s.contains(sAguja, cs);
    }
    void Condicion(QString& s) const
    {
        if (!Toca(s)) return;
        // Many renames: a pair whose name is no piece of the text cannot match.
        const bool fFiltra = pares.size() > 4;
        QString sLeido;
        QSet<QStringView> piezas;
        for (const TPar& p : pares) {
            if (fFiltra && p.fSinDelimitadores) {
                // A replacement assigns a new string to s, which then no longer shares its buffer
                // with sLeido, and the pieces are taken again. sLeido also keeps alive the buffer
                // that the views point into.
                if (sLeido.isNull() || !sLeido.isSharedWith(s)) {
                    sLeido = s;
                    piezas = Piezas(sLeido);
                }
                if (!piezas.contains(QStringView(p.sViejo))) continue;
            }
            QString t = s;
            if (ReemplazaNombre(t, p.sViejo, p.sNuevo)) s = t;
        }
    }
    void Condicion(TExpComp* c) const
    {
        if (c) Condicion(c->sCondicion);
    }
    template <typename L>
    void Condiciones(const L& l) const
    {
        for (const auto& c : l) Condicion(c->sCondicion);
    }
    // The pairs, in their order, whose old name may occur in s (case sensitive):
    // f(pair) is called for each; when it changes s the rest are found again.
    template <typename F>
    void PorPar(QString& s, F f) const
    {
        // f must work on the same string that is passed as s, because the search below notices
        // changes by comparing s.
        if (hClaves.isEmpty()) {
            for (const TPar& p : pares) f(p);
            return;
        }
        int nDesde = 0;
        // nDesde is the first pair not yet dealt with. A text shorter than the key cannot hold any
        // old name.
        while (nDesde < int(pares.size()) && s.size() >= nClave) {
            std::vector<int> v;
            // Looks up each stretch of nClave characters in the index. Finding one only makes its
            // pairs candidates, so f still has to test for the full name.
            for (qsizetype k = 0; k + nClave <= s.size(); ++k) {
                const auto it = hClaves.constFind(s.mid(k, nClave));
                if (it == hClaves.cend()) continue;
                for (const int i : *it)
                    if (i >= nDesde) v.push_back(i);
            }
            // Restores the order of the pairs and drops repeats, since candidates are found by
            // their position in the text.
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            if (v.empty()) return;
            const QString sAntes = s;
            // Ends the outer loop unless a pair changes s. If pair 2 does, nDesde becomes 3 and
            // the candidates are sought again in the new text, so later pairs see the new name and
            // earlier ones are not repeated.
            nDesde = int(pares.size());
            for (const int i : v) {
                f(pares[size_t(i)]);
                if (s != sAntes) {
                    nDesde = i + 1;
                    break;
                }
            }
        }
    }
    void Valor(QString& s) const
    {
        if (!Toca(s)) return;
        PorPar(s, [&s](const TPar& p) {
            // The whole old name must occur before the expression is parsed, and with it the
            // study's trees renamed.
            if (!s.contains(p.sViejo)) return;
            QString t = s;
            if (ReemplazaNombreFunciones(t, p.sViejo, p.sNuevo)) s = t;
        });
    }
    void SiIgual(QString& s) const
    {
        if (!Toca(s)) return;
        PorPar(s, [&s](const TPar& p) {
            // Renames chain in pair order: with A to B followed by B to C, a text A ends as C.
            if (s == p.sViejo) s = p.sNuevo;
        });
    }
    void Referencia(TTXTRefer& r) const
    {
        Condicion(r.Condicion);
        if (r.ilRefer.IsEmpty()) {
            Valor(r.Referencia);
            return;
        }
        for (const auto& id : e->ListIdiomas) {
            QString t = r.RetornaRefer(id->nIdioma);
            const QString sAntes = t;
            Valor(t);
            // Stores only a changed text, so GuardaRefer is not called for a language that the
            // renames leave alone.
            if (t != sAntes) r.GuardaRefer(id->nIdioma, t);
        }
    }
    void Referencias(const TListaPropia<TTXTRefer>& l) const
    {
        for (const auto& r : l) Referencia(*r);
    }
    template <typename L>
    void SaltosFiltros(const L& l) const
    {
        for (const auto& s : l) {
            SiIgual(s->sNomVar);
            Condicion(s->sCondicion);
        }
    }
    QString Botones(const QString& sTexto) const
    {
        // Every markup is rebuilt (its double quotes turn into single ones),
        // so a text with one is rewritten even when it names no old name.
        if (!sTexto.contains(QLatin1String("#BTN|")) && !sTexto.contains(QLatin1String("#BOTON|"))) return sTexto;
        QString r = sTexto;
        for (const TPar& p : pares) r = RenombraEnBotones(p.sViejo, p.sNuevo, r);
        return r;
    }
    void ValorDefecto(TValDefQue& d) const
    {
        Condicion(d.sCondicion);
        // Handles a field used as a key value in brackets, as in "[k=Q1]", by replacing "=Q1]"
        // literally. The result is stored before the code below reads the default value again to
        // rename function arguments.
        if (QString t = d.RetornaValdef(nIdioma); t.contains(QLatin1Char(']'))) {
            const QString sAntes = t;
            PorPar(t, [&t](const TPar& p) {
                const QString sClave = QLatin1Char('=') + p.sViejo + QLatin1Char(']');
                if (t.contains(sClave)) t.replace(sClave, QLatin1Char('=') + p.sNuevo + QLatin1Char(']'));
            });
            if (t != sAntes) d.GuardaValdef(nIdioma, t);
        }
        if (d.ilValDef.IsEmpty()) {
            Valor(d.sValDef);
            return;
        }
        for (const auto& id : e->ListIdiomas) {
            // Languages without a text of their own are skipped, so renaming adds no versions.
            if (IndiceTxt(d.ilValDef, id->nIdioma) < 0) continue;
            QString v = d.RetornaValdef(id->nIdioma);
            const QString sAntes = v;
            Valor(v);
            if (v != sAntes) d.GuardaValdef(id->nIdioma, v);
        }
    }

    void Campo(TVariableQue& v) const;
    void Texto(TTexto& t) const;
    void TablaItems(TTablaitems& t) const;
    void GruposCodificacion(const TPar& p) const;
    void BotonesTabla(const TPar& p) const;
    void Rotaciones(const TListaPropia<TRotListPreg>& l) const
    {
        for (const auto& r : l) {
            Condicion(r->sOrden);
            Condicion(r->sVari);
            Condicion(r->sPorcent_Cond.get());
        }
    }
};

void TRenombrado::Campo(TVariableQue& v) const
{
    if (v.Codigos)
        for (const auto& c : *v.Codigos) {
            Condicion(c->sCondicion);
            SiIgual(c->sVarAbierta);
        }
    Referencias(v.ilRefCod);
    for (const auto& o : v.OrdenCods) {
        Condicion(o->sCondicion);
        // sOrden holds either a VAR( expression or a bare field name, and each form needs its own
        // comparison.
        if (o->sOrden.startsWith(QLatin1String("VAR("))) Valor(o->sOrden);
        else SiIgual(o->sOrden);
    }
    Condiciones(v.GrupCod);
    for (const auto& t : v.ilTextDeVar) {
        const QString s = t->RetornaTxtDeVar(nIdioma);
        const QString r = Botones(s);
        if (r != s) t->GuardaTxtDeVar(nIdioma, r);
    }
    Referencias(v.ilRefTexDeVar);
    SiIgual(v.sVarSemiabierta);
    // Toca ignores case here, so a list that writes the name in another case still reaches
    // MismoNombre. The list is split anew for each pair because an earlier pair may have rewritten
    // it, and a pair replaces only the first item it matches.
    if (Toca(v.sVarAbiertas, Qt::CaseInsensitive))
        for (const TPar& p : pares) {
            QStringList sl = DividirListaPuntoComa(v.sVarAbiertas);
            for (QString& s : sl)
                if (MismoNombre(s, p.sViejo)) {
                    s = p.sNuevo;
                    v.sVarAbiertas = sl.join(QLatin1Char(';'));
                    break;
                }
        }
    Condicion(v.Oculta.get());
    Condicion(v.Habil.get());
    SaltosFiltros(v.Saltos);
    SaltosFiltros(v.Filtros);
    Condiciones(v.Controles);
    for (const auto& r : v.RefTabs) {
        Condicion(r->sCondicion);
        if (!Toca(r->sCondicionSQL)) continue;
        for (const TPar& p : pares) {
            QString t = r->sCondicionSQL;
            // With "VAR(" as part of the searched text, only field calls change: "NAME=VAR(Q1)"
            // becomes "NAME=VAR(P)", while a bare Q1 in the SQL stays.
            if (ReemplazaNombre(t, QStringLiteral("VAR(") + p.sViejo, QStringLiteral("VAR(") + p.sNuevo)) r->sCondicionSQL = t;
        }
    }
    for (const auto& d : v.ValDefs) ValorDefecto(*d);
    Referencias(v.ilRefControles);
    if (v.nRegla)
        for (const auto& p : v.nRegla->ilFlash)
            if (p->sPropiedad.startsWith(QLatin1String("marcas"))) Condicion(p->sCondicion);
    if (v.Metodo == 6)
        if (auto* s = dynamic_cast<TPropsSuper*>(v.nSuper.get())) Condiciones(s->ilLineas);
    if (v.nPodium) Condiciones(v.nPodium->ilLineas);
    if (v.nRank) Condiciones(v.nRank->ilLineas);
    if (v.nSlider) Condiciones(v.nSlider->ilLineas);
    if (v.nHTML5 && Toca(v.nHTML5->sParams))
        for (const TPar& p : pares) v.nHTML5->sParams = ReemplazaNombreCompleto(v.nHTML5->sParams, p.sViejo, p.sNuevo);
}

void TRenombrado::Texto(TTexto& t) const
{
    const QString s = t.RetornaTexto(nIdioma);
    const QString r = Botones(s);
    if (r != s) t.GuardaTexto(nIdioma, r);
    Referencias(t.ilReferencias);
    Condicion(t.Oculta.get());
}

void TRenombrado::TablaItems(TTablaitems& t) const
{
    Referencias(t.ilReferTip);
    Referencias(t.ilReferPie);
    for (const auto& s : t.ilSubtablas) {
        // sReparto is taken as a field name only in tables of this type; in the others it is left
        // alone.
        if (s->Tipotabla == nTablaReparto) SiIgual(s->sReparto);
        Condicion(s->sCondicion);
        Condiciones(s->Codigos);
        Referencias(s->ilReferTic);
    }
    Condiciones(t.ilTextos);
    Referencias(t.ilReferTit);
    SaltosFiltros(t.Saltos);
    SaltosFiltros(t.Filtros);
    Condiciones(t.Controles);
    for (const auto& d : t.ListVarValdef) {
        SiIgual(d->sNombre);
        Condiciones(d->ValDefs);
    }
}

void TRenombrado::GruposCodificacion(const TPar& p) const
{
    const QString& sViejo = p.sViejo;
    const QString& sNuevo = p.sNuevo;
    // The field is looked up by its new name, while its Cnjcod and the group still hold the old
    // one.
    const int n = BuscaVariable(sNuevo);
    TVariableQue* v = DameVariable(n);
    if (!v || v->Cnjcod.isEmpty()) return;
    for (const auto& g : e->ListGrupCodificacion) {
        // Cnjcod is the main field and the other fields joined by ";", and that text is what ties
        // a field to its group. Comparing comes before any change, while both sides still agree.
        if (g->VarPrincipal + QLatin1Char(';') + g->slVariables.join(QLatin1Char(';')) != v->Cnjcod) continue;
        if (g->VarPrincipal != sViejo) {
            for (QString& s : g->slVariables)
                if (s == sViejo) s = sNuevo;
        } else {
            g->VarPrincipal = sNuevo;
            v->Cnjcod = sNuevo + QLatin1Char(';') + g->slVariables.join(QLatin1Char(';'));
        }
        // Rebuilds the text from the renamed group and gives it to each member that exists. With
        // Q2 renamed to P, the group Q1;Q2;Q3 becomes Q1;P;Q3 in the fields Q1, P and Q3; a member
        // left with the old text would no longer find its group.
        const QString sCnj = g->VarPrincipal + QLatin1Char(';') + g->slVariables.join(QLatin1Char(';'));
        QStringList slTodas = g->slVariables;
        slTodas.prepend(g->VarPrincipal);
        for (const QString& s : slTodas)
            if (TVariableQue* w = DameVariable(BuscaVariable(s))) w->Cnjcod = sCnj;
        return;
    }
}

void TRenombrado::BotonesTabla(const TPar& p) const
{
    const QString& sViejo = p.sViejo;
    const QString& sNuevo = p.sNuevo;
    TVariableQue* v = DameVariable(BuscaVariable(sNuevo));
    // Only the field of a table whose name ends in "_1" goes on, so one field stands for its table
    // and the texts are not rewritten for its other fields.
    if (!v || v->nCuadro == -1 || !v->sNomVar.endsWith(QLatin1String("_1"))) return;
    TTablaitems* t = nullptr;
    TSubTablaitems* s = nullptr;
    // Without the "_1" the field name is the name to look up. If that finds a table but no
    // subtable, the first subtable is used.
    DameTablaSubTablaNom(v->sNomVar.left(v->sNomVar.size() - 2), t, s);
    if (!s && t && !t->ilSubtablas.IsEmpty()) s = t->ilSubtablas[0];
    if (!s) return;
    const QString sTexto = s->RetornaTextoBotones(nIdioma);
    if (!sTexto.contains(QLatin1String("#BTN|")) && !sTexto.contains(QLatin1String("#BOTON|"))) return;
    // Buttons name the table, not the field, so both names lose their last two characters: T5_1
    // renamed to R5_1 turns the target T5 into R5. The min covers names shorter than two
    // characters, which chopped does not accept.
    s->GuardaTextoBotones(nIdioma, RenombraEnBotones(sViejo.chopped(std::min<qsizetype>(2, sViejo.size())),
                                                     sNuevo.chopped(std::min<qsizetype>(2, sNuevo.size())), sTexto));
}

}   // namespace

void RenombraVariable(const QString& sViejo, const QString& sNuevo, int nPrimera)
{
    RenombraVariables({{sViejo, sNuevo}}, nPrimera);
}

void RenombraVariables(const QList<QPair<QString, QString>>& renombres, int nPrimera)
{
    TEstudioQue* e = DameEstudio();
    std::vector<TPar> l;
    // Pairs with an empty old name are dropped here; the index of TRenombrado needs at least one
    // character in each.
    for (const auto& [sViejo, sNuevo] : renombres)
        if (!sViejo.isEmpty()) l.push_back({sViejo, sNuevo});
    if (!e || l.empty()) return;
    const TRenombrado r(l);

    // nPrimera limits only this pass over the fields, and a negative value counts as 0. The rest
    // of the study is walked in full.
    for (int i = std::max(0, nPrimera); i < NumVariables(); ++i)
        if (TVariableQue* v = DameVariable(i)) r.Campo(*v);

    for (int i = 0; i < NumSonidosRegistro(); ++i)
        if (TSonido* s = DameSonidoRegistro(i)) {
            r.SaltosFiltros(s->Saltos);
            r.SaltosFiltros(s->Filtros);
            r.Condiciones(s->ValDefs);
        }
    for (int i = 0; i < NumVideosRegistro(); ++i)
        if (TVideo* s = DameVideoRegistro(i)) {
            r.SaltosFiltros(s->Saltos);
            r.SaltosFiltros(s->Filtros);
            r.Condiciones(s->ValDefs);
        }
    for (int i = 0; i < NumImagenesRegistro(); ++i)
        if (TImagen* s = DameImagenRegistro(i)) r.Condiciones(s->ValDefs);

    // The footer and the heading are kept outside ListPag and may be null, so they need a pass of
    // their own.
    for (TPregunta* q : {e->idPie.get(), e->idEncabezado.get()})
        if (q)
            for (const auto& t : q->ListText) r.Texto(*t);
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) {
            for (const auto& t : q->ListText) r.Texto(*t);
            r.Condicion(q->Oculta.get());
        }

    for (const auto& f : e->ListFlu) {
        if (!f->slVarPri.isEmpty()) r.SiIgual(f->slVarPri[0]);
        for (QString& s : f->slVarInicio) r.SiIgual(s);
        for (QString& s : f->slVarFin) r.SiIgual(s);
    }
    for (const auto& c : e->ListaCuotas)
        for (const TPar& p : r.pares)
            if (c->sCondicion.contains(p.sViejo)) {
                const TRenombrado u({p});
                u.Condicion(c->sCondicion);
                u.Condicion(c->sDescrip);
            }
    if (TSelIndividuos* s = e->nSelIndividuo.get()) {
        r.SiIgual(s->sSexo);
        r.SiIgual(s->sEdad);
        r.SiIgual(s->sOtra);
    }
    for (const auto& t : e->ListTablasItems) r.TablaItems(*t);
    r.Condiciones(e->ListAcciones);
    // Starts at 0 whatever nPrimera is, because a field before it may also take its codes from a
    // renamed one.
    for (int i = 0; i < NumVariables(); ++i)
        if (TVariableQue* v = DameVariable(i)) r.SiIgual(v->sVarEnlaceCod);
    for (const auto& ent : e->ListEntidades)
        for (const auto& m : ent->ListModulos) {
            r.SiIgual(m->VarIni);
            r.SiIgual(m->VarFin);
        }
    // These two work on one pair at a time, since they start from the field that already bears the
    // pair's new name.
    for (const TPar& p : r.pares) {
        r.GruposCodificacion(p);
        r.BotonesTabla(p);
    }
    for (const auto& l : e->ListPreg) r.Rotaciones(l->ilRotacion);
    for (const auto& g : e->GrupListPreg) r.Rotaciones(g->ilRotacion);
}
