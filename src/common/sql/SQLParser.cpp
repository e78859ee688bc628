/*
 * Turns the text of one SELECT into a tree of nodes in two passes: Tokeniza cuts the whole text
 * into tokens, then TParser walks them by recursive descent with an index that only moves forward.
 * Its grammar methods append what they read to the expression they are given, so parts stay flat
 * and no operator precedence is worked out here. A syntax error at any depth is thrown as
 * TErrorSQL and caught in Parse, which turns it into a message and a position. The
 * AcceptParserVisitor methods hand each finished node to a visitor, which has to descend into the
 * children itself.
 */
#include "common/sql/SQLParser.h"

#include "common/Traduccion.h"

void TgaSQLExpression::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpression(*this); }
void TgaSQLWhereExpression::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLWhereExpression(*this); }
void TgaSQLExpressionConstant::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpressionConstant(*this); }
void TgaSQLExpressionOperator::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpressionOperator(*this); }
void TgaSQLFieldReference::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLFieldReference(*this); }
void TgaSQLSubExpression::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLSubExpression(*this); }
void TgaSQLExpressionFunction::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpressionFunction(*this); }
void TgaSQLExpressionList::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpressionList(*this); }
void TgaSQLFieldList::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLFieldList(*this); }
void TgaSelectSQLStatement::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSelectSQLStatement(*this); }
void TgaSQLExpressionSubselect::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLExpressionSubselect(*this); }
void TgaCustomSQLStatement::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitCustomSQLStatement(*this); }
void TgaNoSQLStatement::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitNoSQLStatement(*this); }
void TgaListOfSQLTokenLists::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitListOfSQLTokenLists(*this); }
void TgaSecondaryFieldReference::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSecondaryFieldReference(*this); }
void TgaSQLMultipartExpression::AcceptParserVisitor(TgaCustomParserVisitor& v) const { v.VisitSQLMultipartExpression(*this); }

namespace {

// tkInvalido is kept as a token instead of being thrown at once, so an earlier syntax error in the
// text is reported first. Unclosed quotes and brackets are thrown while tokenizing, before any
// parsing.
enum TTipoToken { tkFin, tkNombre, tkNumero, tkCadena, tkSimbolo, tkInvalido };

struct TToken {
    TTipoToken Tipo = tkFin;
    QString sTexto;     // as written
    // Stays empty for quoted, bracketed and dotted names, and for tokens that are no name. So
    // "FROM" in quotes is never taken for the keyword.
    QString sPalabra;   // an unquoted name in capitals
    int nPos = 0;
    bool fPegado = false;   // no blank between it and the token before
};

struct TErrorSQL {
    QString sMensaje;
    int nPos;
};

bool EsInicioNombre(QChar c) { return c.isLetter() || c == u'_'; }
// Digits, $, # and @ may continue a name but not start one: t#1 is a single name, while #t begins
// with an invalid character.
bool EsParteNombre(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$' || c == u'#' || c == u'@'; }

// The list always ends in a tkFin token placed at the end of the text, so it is never empty, and
// an error at the end has a position equal to the length of the text.
std::vector<TToken> Tokeniza(const QString& s)
{
    std::vector<TToken> v;
    const int n = int(s.size());
    int i = 0;
    while (true) {
        // Remembers where the previous token ended. If skipping the blanks moves nothing, the new
        // token is glued to it.
        const int nAntes = i;
        while (i < n && s[i].unicode() <= u' ') ++i;
        TToken t;
        t.nPos = i;
        t.fPegado = i == nAntes;
        if (i >= n) {
            v.push_back(t);
            return v;
        }
        const QChar c = s[i];
        if (EsInicioNombre(c) || c == u'"' || c == u'[') {
            // A name, possibly quoted, with its dotted parts.
            t.Tipo = tkNombre;
            // Turns false at the first quote, bracket or dot, which keeps the name from matching a
            // keyword.
            bool fSimple = true;
            while (true) {
                if (i < n && s[i] == u'"') {
                    fSimple = false;
                    ++i;
                    while (i < n && s[i] != u'"') ++i;
                    if (i >= n) throw TErrorSQL{Tr("nombre entre comillas sin cerrar"), t.nPos};
                    ++i;
                } else if (i < n && s[i] == u'[') {
                    fSimple = false;
                    ++i;
                    while (i < n && s[i] != u']') ++i;
                    if (i >= n) throw TErrorSQL{Tr("nombre entre corchetes sin cerrar"), t.nPos};
                    ++i;
                } else if (i < n && EsInicioNombre(s[i])) {
                    while (i < n && EsParteNombre(s[i])) ++i;
                } else {
                    throw TErrorSQL{Tr("falta un nombre tras el punto"), i};
                }
                // A dot continues the name unless a digit follows: a.b is one token, a.1 gives the
                // name a and the number .1. In "a. b" the dot is taken and the error points at the
                // blank, position 2.
                if (i + 1 < n && s[i] == u'.' && !s[i + 1].isDigit()) {
                    fSimple = false;
                    ++i;
                    continue;
                }
                break;
            }
            t.sTexto = s.mid(t.nPos, i - t.nPos);
            if (fSimple) t.sPalabra = t.sTexto.toUpper();
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && s[i + 1].isDigit())) {
            t.Tipo = tkNumero;
            while (i < n && s[i].isDigit()) ++i;
            if (i < n && s[i] == u'.') {
                ++i;
                while (i < n && s[i].isDigit()) ++i;
            }
            // The exponent is taken only when a digit follows the optional sign. 2e-3 is one
            // number; in "2e+" the index stays at the e, giving the number 2, the name e and the
            // symbol +.
            if (i < n && (s[i] == u'e' || s[i] == u'E')) {
                int j = i + 1;
                if (j < n && (s[j] == u'+' || s[j] == u'-')) ++j;
                if (j < n && s[j].isDigit()) {
                    i = j;
                    while (i < n && s[i].isDigit()) ++i;
                }
            }
            t.sTexto = s.mid(t.nPos, i - t.nPos);
        } else if (c == u'\'') {
            t.Tipo = tkCadena;
            ++i;
            while (true) {
                if (i >= n) throw TErrorSQL{Tr("cadena sin cerrar"), t.nPos};
                if (s[i] == u'\'') {
                    // A doubled quote stands for a quote inside the string, so 'it''s' is one
                    // token. The token keeps the outer quotes and the doubling, as it is a slice
                    // of the text.
                    if (i + 1 < n && s[i + 1] == u'\'') {
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                ++i;
            }
            t.sTexto = s.mid(t.nPos, i - t.nPos);
        } else {
            static const char* const aDobles[] = {"<>", "!=", "<=", ">=", "||"};
            t.Tipo = tkSimbolo;
            // Two-character symbols are tried before single ones; otherwise "<=" would split into
            // "<" and "=", and Cola would find "=" where it needs a value.
            for (const char* d : aDobles)
                if (i + 1 < n && s[i] == QLatin1Char(d[0]) && s[i + 1] == QLatin1Char(d[1])) t.sTexto = QLatin1String(d);
            if (t.sTexto.isEmpty()) {
                if (QStringLiteral("=<>+-*/(),").contains(c))
                    t.sTexto = c;
                else {
                    t.Tipo = tkInvalido;
                    t.sTexto = c;
                }
            }
            i += int(t.sTexto.size());
        }
        v.push_back(std::move(t));
    }
}

// Moves through the tokens without going back, looking at most one token ahead. Each method starts
// at the first token of its construct and leaves n on the first token after it.
class TParser {
public:
    explicit TParser(const QString& s) : Tokens(Tokeniza(s)) {}

    std::unique_ptr<TgaSelectSQLStatement> Sentencia()
    {
        // Select stops at the first token it cannot use. What is left there decides the message:
        // an invalid character, a ")" without its opening, or any other surplus text.
        auto st = Select();
        if (Act().Tipo == tkInvalido) throw TErrorSQL{Tr("carácter no válido \"%1\"").arg(Act().sTexto), Act().nPos};
        if (Act().Tipo == tkSimbolo && Act().sTexto == QLatin1String(")"))
            throw TErrorSQL{Tr("paréntesis de cierre sin abrir"), Act().nPos};
        if (Act().Tipo != tkFin) throw TErrorSQL{Tr("texto de más tras la condición"), Act().nPos};
        return st;
    }

private:
    std::vector<TToken> Tokens;
    size_t n = 0;
    int nAnidamiento = 0;

    // Counts one open parenthesis or call for as long as it lives, so each return path and each
    // exception thrown later gives the level back. As the check follows the increment, 100 levels
    // may be open and the 101st is refused. This also bounds the recursion depth.
    struct TNivel {
        TParser& p;
        explicit TNivel(TParser& pp, int nPos) : p(pp)
        {
            if (++p.nAnidamiento > nMaxAnidamientoSQL) throw TErrorSQL{Tr("demasiados niveles de anidamiento"), nPos};
        }
        ~TNivel() { --p.nAnidamiento; }
    };

    const TToken& Act() const { return Tokens[n]; }
    // At the last token this returns that same token, so looking ahead never leaves the list.
    const TToken& Sig() const { return Tokens[std::min(n + 1, Tokens.size() - 1)]; }
    bool EsPalabra(const char* w) const { return Act().Tipo == tkNombre && Act().sPalabra == QLatin1String(w); }
    bool EsSimbolo(const char* s) const { return Act().Tipo == tkSimbolo && Act().sTexto == QLatin1String(s); }

    // An invalid character takes precedence over the "expected" message, since it is the real
    // cause. It never returns, so callers need no exit after it.
    [[noreturn]] void Espera(const QString& sQue) const
    {
        if (Act().Tipo == tkInvalido) throw TErrorSQL{Tr("carácter no válido \"%1\"").arg(Act().sTexto), Act().nPos};
        throw TErrorSQL{Tr("se esperaba %1").arg(sQue), Act().nPos};
    }
    void EsperaPalabra(const char* w)
    {
        if (!EsPalabra(w)) Espera(QLatin1String(w));
        ++n;
    }
    void Cierra()
    {
        if (!EsSimbolo(")")) {
            if (Act().Tipo == tkFin) throw TErrorSQL{Tr("falta el paréntesis de cierre"), Act().nPos};
            Espera(QStringLiteral("\")\""));
        }
        ++n;
    }
    // Words that cannot be a field, a table or an alias. A keyword added to the grammar belongs
    // here too, or it would be swallowed as the alias of the field or table before it. Quoted
    // names arrive with an empty word and pass as ordinary names.
    static bool EsPalabraReservada(const QString& w)
    {
        static const QStringList sl = {"AND", "OR", "NOT", "IN", "LIKE", "BETWEEN", "IS", "EXISTS", "ESCAPE",
                                       "NULL", "SELECT", "FROM", "WHERE", "AS", "DISTINCT"};
        return sl.contains(w);
    }
    static void Op(TgaSQLExpression& e, const QString& s)
    {
        e.Partes.push_back(std::make_unique<TgaSQLExpressionOperator>(s));
    }
    // The keyword in capitals, as the operator.
    void OpPalabra(TgaSQLExpression& e)
    {
        Op(e, Act().sPalabra);
        ++n;
    }

    // Serves the outer statement and sub-selects alike, so it doesn't check what follows:
    // Sentencia or Cierra does that.
    std::unique_ptr<TgaSelectSQLStatement> Select()
    {
        auto st = std::make_unique<TgaSelectSQLStatement>();
        EsperaPalabra("SELECT");
        // DISTINCT and the aliases are read and dropped; the tree keeps no trace of them.
        if (EsPalabra("DISTINCT")) ++n;
        // In the loop condition, "&& ++n" steps over the comma; n is then above zero, so it cannot
        // end the loop.
        do {
            auto e = std::make_unique<TgaSQLExpression>();
            if (EsSimbolo("*")) {
                e->Partes.push_back(std::make_unique<TgaSQLFieldReference>(Act().sTexto));
                ++n;
            } else {
                Valor(*e);
                if (EsPalabra("AS")) ++n;
                // An alias may come without AS. The reserved-word test keeps FROM from being read
                // as one.
                if (Act().Tipo == tkNombre && !EsPalabraReservada(Act().sPalabra)) ++n;
            }
            st->FFields->Elementos.push_back(std::move(e));
        } while (EsSimbolo(",") && ++n);
        EsperaPalabra("FROM");
        do {
            if (Act().Tipo != tkNombre || EsPalabraReservada(Act().sPalabra)) Espera(Tr("el nombre de una tabla"));
            st->slTablas << Act().sTexto;
            ++n;
            if (EsPalabra("AS")) ++n;
            if (Act().Tipo == tkNombre && !EsPalabraReservada(Act().sPalabra)) ++n;
        } while (EsSimbolo(",") && ++n);
        if (EsPalabra("WHERE")) {
            ++n;
            st->FWhereClause = std::make_unique<TgaSQLWhereExpression>();
            Condicion(*st->FWhereClause);
        }
        return st;
    }

    // AND and OR go into the same flat run: "a = 1 OR b = 2 AND c = 3" gives eleven parts, and
    // whoever reads them must apply the precedence. It also reads parenthesised bodies and
    // function arguments.
    void Condicion(TgaSQLExpression& e)
    {
        Termino(e);
        while (EsPalabra("AND") || EsPalabra("OR")) {
            OpPalabra(e);
            Termino(e);
        }
    }

    void Termino(TgaSQLExpression& e)
    {
        while (EsPalabra("NOT")) OpPalabra(e);
        if (EsPalabra("EXISTS")) {
            OpPalabra(e);
            // Checked before calling Operando, which would also accept a plain parenthesised
            // condition here.
            if (!EsSimbolo("(") || Sig().sPalabra != QLatin1String("SELECT")) Espera(Tr("una subconsulta"));
            Operando(e);
            return;
        }
        Valor(e);
        Cola(e);
    }

    // Reads the optional comparison after a value. Finding none is no error, which lets a bare
    // value serve as a function argument. Only one comparison is taken: in "a = b = c" the second
    // "=" is left unread.
    void Cola(TgaSQLExpression& e)
    {
        static const QStringList slComp = {"=", "<>", "!=", "<", ">", "<=", ">="};
        if (Act().Tipo == tkSimbolo && slComp.contains(Act().sTexto)) {
            Op(e, Act().sTexto);
            ++n;
            Valor(e);
            return;
        }
        if (EsPalabra("IS")) {
            OpPalabra(e);
            if (EsPalabra("NOT")) OpPalabra(e);
            if (!EsPalabra("NULL")) Espera(QStringLiteral("NULL"));
            // Keeps the case as written, unlike the operators: "is null" gives the operator IS and
            // the constant null.
            e.Partes.push_back(std::make_unique<TgaSQLExpressionConstant>(Act().sTexto));
            ++n;
            return;
        }
        if (EsPalabra("NOT")) {
            const QString w = Sig().sPalabra;
            if (w != QLatin1String("IN") && w != QLatin1String("LIKE") && w != QLatin1String("BETWEEN")) {
                // Steps past NOT first, so the error points at the word that doesn't fit.
                ++n;
                Espera(QStringLiteral("IN, LIKE o BETWEEN"));
            }
            OpPalabra(e);
        } else if (!EsPalabra("IN") && !EsPalabra("LIKE") && !EsPalabra("BETWEEN")) {
            return;
        }
        if (EsPalabra("IN")) {
            OpPalabra(e);
            if (!EsSimbolo("(")) Espera(QStringLiteral("\"(\""));
            // IN (SELECT …) becomes a sub-select node, read by Operando, which counts its own
            // level. Other contents become a list of at least one item, as Valor demands an
            // operand.
            if (Sig().sPalabra == QLatin1String("SELECT")) {
                Operando(e);
                return;
            }
            TNivel nivel(*this, Act().nPos);
            ++n;
            auto lista = std::make_unique<TgaSQLExpressionList>();
            do {
                auto item = std::make_unique<TgaSQLExpression>();
                Valor(*item);
                lista->Elementos.push_back(std::move(item));
            } while (EsSimbolo(",") && ++n);
            Cierra();
            e.Partes.push_back(std::move(lista));
        } else if (EsPalabra("LIKE")) {
            OpPalabra(e);
            Valor(e);
            if (EsPalabra("ESCAPE")) {
                OpPalabra(e);
                Valor(e);
            }
        } else {
            // Only BETWEEN is left here. Its AND is consumed now, so Condicion doesn't take it for
            // a joining one, yet both look alike in the tree: "a BETWEEN 1 AND 5 AND b = 2" holds
            // two AND operators, told apart only by the BETWEEN before them.
            OpPalabra(e);
            Valor(e);
            if (!EsPalabra("AND")) Espera(QStringLiteral("AND"));
            OpPalabra(e);
            Valor(e);
        }
    }

    // Arithmetic is flat too: "1 + 2 * 3" gives five parts in source order. After an operand a
    // sign is always an operator, so "a -1" is a subtraction and not a followed by the constant
    // -1.
    void Valor(TgaSQLExpression& e)
    {
        static const QStringList slAri = {"+", "-", "*", "/", "||"};
        Operando(e);
        while (Act().Tipo == tkSimbolo && slAri.contains(Act().sTexto)) {
            Op(e, Act().sTexto);
            ++n;
            Operando(e);
        }
    }

    void Operando(TgaSQLExpression& e)
    {
        // A sign: part of the number written right after it, else an operator.
        while (EsSimbolo("+") || EsSimbolo("-")) {
            // "-5" becomes one constant, while "- 5" becomes the operator "-" and the constant 5.
            if (Sig().Tipo == tkNumero && Sig().fPegado) {
                e.Partes.push_back(std::make_unique<TgaSQLExpressionConstant>(Act().sTexto + Sig().sTexto));
                n += 2;
                return;
            }
            Op(e, Act().sTexto);
            ++n;
        }
        const TToken& t = Act();
        // NULL has to be tested here, before the reserved-word check below, which would turn it
        // away as an operand.
        if (t.Tipo == tkNumero || t.Tipo == tkCadena || (t.Tipo == tkNombre && t.sPalabra == QLatin1String("NULL"))) {
            e.Partes.push_back(std::make_unique<TgaSQLExpressionConstant>(t.sTexto));
            ++n;
            return;
        }
        if (t.Tipo == tkNombre && !EsPalabraReservada(t.sPalabra)) {
            // A name before "(" is a call, even with a blank between them. Unlike an IN list, its
            // argument list may be empty.
            if (Sig().Tipo == tkSimbolo && Sig().sTexto == QLatin1String("(")) {
                TNivel nivel(*this, t.nPos);
                auto f = std::make_unique<TgaSQLExpressionFunction>();
                f->sNombre = t.sTexto;
                n += 2;
                if (!EsSimbolo(")")) {
                    do {
                        auto p = std::make_unique<TgaSQLExpression>();
                        Condicion(*p);
                        f->FFunctionParameters.push_back(std::move(p));
                    } while (EsSimbolo(",") && ++n);
                }
                Cierra();
                e.Partes.push_back(std::move(f));
                return;
            }
            e.Partes.push_back(std::make_unique<TgaSQLFieldReference>(t.sTexto));
            ++n;
            return;
        }
        if (EsSimbolo("(")) {
            TNivel nivel(*this, t.nPos);
            ++n;
            if (EsPalabra("SELECT")) {
                auto sub = std::make_unique<TgaSQLExpressionSubselect>();
                sub->FSelectStm = Select();
                Cierra();
                e.Partes.push_back(std::move(sub));
                return;
            }
            auto sub = std::make_unique<TgaSQLSubExpression>();
            Condicion(*sub->FExpressionBody);
            Cierra();
            e.Partes.push_back(std::move(sub));
            return;
        }
        Espera(Tr("un operando"));
    }
};

}   // namespace

// Drops the earlier statement first, so a pointer got from CurrentStatement before this call is no
// longer valid, whether or not the new text parses.
bool TgaAdvancedSQLParser::Parse(const QString& sSQL)
{
    pSentencia.reset();
    sError.clear();
    nPosError = -1;
    try {
        TParser p(sSQL);
        // Assigned only once the whole text has been accepted, so a failure never leaves a partial
        // tree.
        pSentencia = p.Sentencia();
        return true;
    } catch (const TErrorSQL& e) {
        sError = e.sMensaje;
        nPosError = e.nPos;
        return false;
    }
}
