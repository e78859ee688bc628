/*
 * Turns conditions with "#" placeholders, or lists of coded fields, into concrete filters, and
 * keeps the grid in which filters are edited. For an expansion SepararTokens cuts the text, the
 * first placeholder is replaced by each code in turn, and Rehacer joins the tokens again,
 * recursing while a "#" remains. The counting functions give the number of results without
 * building them. Combinations travel as two parallel flat lists, which FiltrosCombinados cuts into
 * one term per field. Adding, deleting, pasting and moving rows all end in NumerarFiltros, and
 * GuardarFiltros copies the filled rows into the current study.
 */
#include "dialogs/modules/LogicaFiltrosEntrev.h"

#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/OperacionesGrid.h"

#include <QRegularExpression>
#include <limits>

namespace {

// Stands for "this many or more": once a product reaches it, only a zero factor brings it down
// again.
constexpr uint64_t nMaximo = std::numeric_limits<uint64_t>::max();

uint64_t Multiplica(uint64_t a, uint64_t b)
{
    // Dividing first detects the overflow before it happens: with a and b both 2^32, nMaximo / a
    // is 2^32 - 1, b is greater, and the result saturates. The test for zero keeps the division
    // valid.
    if (a != 0 && b > nMaximo / a) return nMaximo;
    return a * b;
}

bool EsOperador(QChar c) { return c == u'<' || c == u'=' || c == u'>'; }
bool EsSeparador(QChar c) { return c == u' ' || c == u'\r' || c == u'\n' || c == u'\t'; }

// The list grid of the filters, numbered by this file.
TParamGrid ParamFiltros()
{
    // Delete, copy, paste and move share these settings, so they agree on the columns: 1 and 2
    // hold the condition and the name, and column 0 is left to NumerarFiltros.
    TParamGrid p;
    p.F = 1;
    p.fNumerar = false;
    p.pegado.fRecortar = true;
    p.pegado.nUltimaCol = 2;
    p.copia.columnas = {1, 2};
    p.borrado.forma = TBorradoGrid::QuitarFilas;
    return p;
}

// A placeholder token: the field it names when it is a field with codes, "=" and "#"; -1 otherwise.
int VariableDeComodin(const QString& sToken)
{
    // "A=#" splits into "A" and "#" and passes; "A=B=#" has three parts and is refused, as is a
    // "#" standing alone. A result other than -1 also guarantees at least one code, on which the
    // callers rely.
    const QStringList partes = sToken.split(QLatin1Char('='));
    if (partes.size() != 2 || partes[1] != QLatin1String("#")) return -1;
    const int n = BuscaVariable(partes[0]);
    return n != -1 && NumCodigos(n) > 0 ? n : -1;
}

// Puts a blank before every token, so the result starts with one and the original spacing and line
// breaks are not restored. The list of quotes runs parallel to the tokens, and a null entry means
// the token was bare.
QString Rehacer(const QStringList& tokens, const QList<QChar>& comillas)
{
    QString s;
    for (int i = 0; i < tokens.size(); ++i) {
        const QChar q = comillas.value(i);
        s += QLatin1Char(' ');
        if (q.isNull()) s += tokens[i];
        else if (q == u'[') s += QLatin1Char('[') + tokens[i] + QLatin1Char(']');
        else s += q + tokens[i] + q;
    }
    return s;
}

// A name with a blank needs the quotes to stay one identifier in the condition.
QString NombreSQL(const QString& s) { return s.contains(QLatin1Char(' ')) ? QLatin1Char('"') + s + QLatin1Char('"') : s; }

QString ValorCodigo(int nVar, int nCod)
{
    QString s;
    DameValorCodigo(nVar, nCod, s);
    return s;
}

}   // namespace

void SepararTokens(const QString& sTexto, QStringList& tokens, QList<QChar>* comillas)
{
    // One pass over the text, with i at the next unread character and sActual holding the bare
    // word being built. The branches are tried in order, and those that need an empty sActual
    // apply only at the start of a word, so "A=1" stays one token while "A = 1" gives three.
    const qsizetype n = sTexto.size();
    QString sActual;
    // Ends the pending word, if there is one. It has to run before another token is added, or the
    // tokens would come out of order.
    auto cerrar = [&] {
        if (sActual.isEmpty()) return;
        tokens << sActual;
        if (comillas) comillas->append(QChar());
        sActual.clear();
    };
    // Unlike cerrar, this also adds an empty token, so a quoted empty text survives. Both helpers
    // append to the two lists together, which keeps their indexes aligned.
    auto anadir = [&](const QString& s, QChar q) {
        tokens << s;
        if (comillas) comillas->append(q);
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = sTexto[i];
        if (EsSeparador(c)) {
            cerrar();
            ++i;
        } else if (c == u'/' && i + 1 < n && (sTexto[i + 1] == u'*' || sTexto[i + 1] == u'/')) {
            // A comment becomes a single token with its marks included. An unclosed block comment
            // runs to the end of the text, and a line comment stops before the line break.
            cerrar();
            qsizetype j;
            if (sTexto[i + 1] == u'*') {
                j = sTexto.indexOf(QLatin1String("*/"), i + 2);
                j = j < 0 ? n : j + 2;
            } else {
                j = i + 2;
                while (j < n && sTexto[j] != u'\r' && sTexto[j] != u'\n') ++j;
            }
            anadir(sTexto.mid(i, j - i), QChar());
            i = j;
        } else if (c == u',' || c == u'(') {
            // Commas and opening parentheses are tokens of their own, kept in the rebuilt condition.
            cerrar();
            anadir(QString(c), QChar());
            ++i;
        } else if (c == u'.') {
            // A point separates tokens and is itself dropped, except within a number that starts a
            // token.
            cerrar();
            ++i;
        } else if (sActual.isEmpty() && (c == u'"' || c == u'\'' || c == u'`' || c == u'[')) {
            // A bracket closes with its counterpart, a quote with itself. The token is stored
            // without the enclosing marks, which go to comillas; without a closing mark it takes
            // the rest of the text.
            const QChar cFin = c == u'[' ? QChar(u']') : c;
            qsizetype j = sTexto.indexOf(cFin, i + 1);
            if (j < 0) j = n;
            anadir(sTexto.mid(i + 1, j - i - 1), c);
            i = j < n ? j + 1 : n;
        } else if (sActual.isEmpty() && (c.isDigit() || EsOperador(c))) {
            // The first character decides the kind of run: digits and points make one number, as
            // in "12.5", and operators make one symbol, as in "<=".
            const bool fNumero = c.isDigit();
            qsizetype j = i;
            while (j < n && (fNumero ? (sTexto[j].isDigit() || sTexto[j] == u'.') : EsOperador(sTexto[j]))) ++j;
            anadir(sTexto.mid(i, j - i), QChar());
            i = j;
        } else {
            sActual += c;
            ++i;
        }
    }
    // The last word has no separator after it, so it is still pending here.
    cerrar();
}

void ExpandirCondicion(QStringList& lista)
{
    if (lista.isEmpty()) return;
    const QString sCondicion = lista.first();
    // The list is emptied before any check, so returning early on an invalid placeholder leaves it
    // empty, which is how the caller learns of the failure.
    lista.clear();
    if (!sCondicion.contains(QLatin1Char('#'))) {
        lista << sCondicion;
        return;
    }
    QStringList tokens;
    QList<QChar> comillas;
    SepararTokens(sCondicion, tokens, &comillas);
    // Only the first token with a "#" is handled at this level; the later ones are left to the
    // recursion.
    int k = -1;
    for (int i = 0; i < tokens.size() && k < 0; ++i)
        if (tokens[i].contains(QLatin1Char('#'))) k = i;
    const int nVar = k < 0 ? -1 : VariableDeComodin(tokens[k]);
    if (nVar < 0) return;
    const QString sNombre = tokens[k].section(QLatin1Char('='), 0, 0);
    // With two codes 1 and 2 for A and three for B, "A=# AND B=#" first gives " A=1 AND B=#",
    // whose recursive call adds three conditions, and then the same for A=2: six in all. The token
    // is overwritten in place, so its name is saved beforehand.
    for (int c = 0; c < NumCodigos(nVar); ++c) {
        tokens[k] = sNombre + QLatin1Char('=') + ValorCodigo(nVar, c);
        const QString sNueva = Rehacer(tokens, comillas);
        if (sNueva.contains(QLatin1Char('#'))) {
            QStringList sub{sNueva};
            ExpandirCondicion(sub);
            lista += sub;
        } else {
            lista << sNueva;
        }
    }
}

uint64_t CuentaExpansiones(const QString& sCondicion)
{
    // Text without a placeholder counts as one condition, just as ExpandirCondicion keeps it.
    if (!sCondicion.contains(QLatin1Char('#'))) return 1;
    QStringList tokens;
    SepararTokens(sCondicion, tokens);
    uint64_t n = 1;
    for (const QString& t : tokens) {
        if (!t.contains(QLatin1Char('#'))) continue;
        const int nVar = VariableDeComodin(t);
        // One invalid placeholder makes the whole count 0, matching the empty list of the
        // expansion.
        if (nVar < 0) return 0;
        n = Multiplica(n, uint64_t(NumCodigos(nVar)));
    }
    return n;
}

uint64_t CuentaCombinaciones(const QList<int>& variables)
{
    // The product starts at 1, so an empty list of fields gives 1. A negative code count is raised
    // to 0 before the cast, since it would otherwise turn into a huge unsigned number.
    uint64_t n = 1;
    for (int v : variables) n = Multiplica(n, uint64_t(std::max(0, NumCodigos(v))));
    return n;
}

void GeneraCombinaciones(const QList<int>& variables, QList<int>& ListaVar, QList<int>& ListaCod)
{
    // The loop below writes a combination before it tests the limits, so an empty list or a field
    // without codes has to be turned away first. Results are appended; the output lists are not
    // cleared.
    if (variables.isEmpty()) return;
    for (int v : variables)
        if (NumCodigos(v) <= 0) return;
    // An odometer over the code indexes, the last field turning fastest.
    QList<int> codigos(variables.size(), 0);
    for (;;) {
        for (int i = 0; i < variables.size(); ++i) {
            ListaVar << variables[i];
            ListaCod << codigos[i];
        }
        // Advances the last index and, on reaching its code count, resets it and carries to the
        // field before. With 2 and 3 codes the pairs run 0,0 0,1 0,2 1,0 1,1 1,2; the next carry
        // passes the first field, k becomes -1 and the loop ends.
        int k = int(variables.size()) - 1;
        while (k >= 0 && ++codigos[k] >= NumCodigos(variables[k])) codigos[k--] = 0;
        if (k < 0) return;
    }
}

QString DameTextoCodigoCorto(int nVar, int nCod)
{
    QString s;
    DameTextoCodigo(nVar, nCod, s);
    if (s.size() > 250) {
        // The blank found is kept in the cut: one at index 240 leaves 241 characters plus the
        // dots. A blank at index 0 is ignored because almost nothing would remain, and the text is
        // cut at 250 instead.
        const qsizetype nBlanco = s.lastIndexOf(QLatin1Char(' '), 249);   // 1-based position at most 250
        s = (nBlanco >= 1 ? s.left(nBlanco + 1) : s.left(250)) + QStringLiteral("...");
    }
    return s.isEmpty() ? s : QLatin1Char('"') + s + QLatin1Char('"');
}

QList<TFiltroGenerado> FiltrosUnitarios(const QList<int>& variables)
{
    QList<TFiltroGenerado> r;
    for (int v : variables) {
        // A number without a field is skipped, so the result may cover fewer fields than were
        // given.
        const TVariableQue* var = DameVariable(v);
        if (!var) continue;
        for (int c = 0; c < NumCodigos(v); ++c)
            r << TFiltroGenerado(QString(var->sNomVar + QLatin1Char('=') + ValorCodigo(v, c)).trimmed(),
                                 QString(var->sNomVar + QLatin1Char('=') + DameTextoCodigoCorto(v, c)).trimmed());
    }
    return r;
}

QList<TFiltroGenerado> FiltrosCombinados(const QList<int>& variables, bool fY)
{
    QList<TFiltroGenerado> r;
    if (variables.isEmpty()) return r;
    QList<int> ListaVar, ListaCod;
    GeneraCombinaciones(variables, ListaVar, ListaCod);
    // The condition needs the SQL words whatever the language; only the visible name uses
    // translated ones.
    const QString sUnion1 = fY ? QStringLiteral(" AND ") : QStringLiteral(" OR ");
    const QString sUnion2 = fY ? Tr(" Y ") : Tr(" O ");
    const int nTerminos = int(variables.size());
    // Each stride of nTerminos entries is one combination, in step across both lists. Two fields
    // with 2 and 3 codes give 12 entries and so 6 filters.
    for (int i = 0; i + nTerminos <= ListaVar.size(); i += nTerminos) {
        QStringList cond, nom;
        for (int t = i; t < i + nTerminos; ++t) {
            const QString sNom = NombreSQL(DameVariable(ListaVar[t])->sNomVar);
            cond << sNom + QLatin1Char('=') + ValorCodigo(ListaVar[t], ListaCod[t]);
            nom << sNom + QLatin1Char('=') + DameTextoCodigoCorto(ListaVar[t], ListaCod[t]);
        }
        r << TFiltroGenerado(cond.join(sUnion1), nom.join(sUnion2));
    }
    return r;
}

bool CondicionCalculadoraValida(const QString& sTexto, QStringList& slCadena)
{
    // Connectives become points and parentheses vanish, so splitting at points and blanks leaves
    // the bare terms: "(A=1 OR B=#)" yields "A=1" and "B=#". The structure of the expression is
    // not checked, and an empty text passes with no terms.
    QString s = sTexto;
    s.replace(QLatin1String(" AND "), QLatin1String(" . "), Qt::CaseInsensitive);
    s.replace(QLatin1String(" OR "), QLatin1String(" . "), Qt::CaseInsensitive);
    s.replace(QLatin1String("NOT "), QLatin1String(" "), Qt::CaseInsensitive);
    s.remove(QLatin1Char('('));
    s.remove(QLatin1Char(')'));
    slCadena.clear();
    for (const QString& t : s.split(QRegularExpression(QStringLiteral("[. ]")), Qt::SkipEmptyParts)) slCadena << t;
    // slCadena is already complete here, so it holds all the terms even when the result is false.
    for (const QString& t : slCadena) {
        const QString sTermino = t.trimmed();
        const qsizetype nIgual = sTermino.indexOf(QLatin1Char('='));
        const QString sNombre = nIgual < 0 ? sTermino : sTermino.left(nIgual);
        const QString sValor = nIgual < 0 ? QString() : sTermino.mid(nIgual + 1);
        if (BuscaVariable(sNombre) == -1) return false;
        bool fNumero = false;
        const int nValor = sValor.toInt(&fNumero);
        // A term without "=" has an empty value, which does not convert and is refused. So is -1,
        // although it is a whole number.
        if (sValor != QLatin1String("#") && (!fNumero || nValor == -1)) return false;
    }
    return true;
}

void NumerarFiltros(TCeldasGrid& celdas)
{
    // The loop stops before the entry row, which is treated apart. With only the header row
    // nUltima is 0 and nothing is written.
    const int nUltima = celdas.RowCount() - 1;
    for (int r = 1; r < nUltima; ++r) celdas.SetCell(0, r, QString::number(r));
    // The entry row: "1" when it is the first row, empty otherwise.
    if (nUltima >= 1) celdas.SetCell(0, nUltima, nUltima == 1 ? QStringLiteral("1") : QString());
}

void AnadirFiltro(TCeldasGrid& celdas, const QString& sCondicion, const QString& sNombre)
{
    // The filter fills the present entry row, and a new blank row is added below to take its
    // place. With 3 rows, r is 2, the grid grows to 4 and row 3 is cleared.
    const int r = celdas.RowCount() - 1;
    celdas.SetCell(1, r, sCondicion);
    celdas.SetCell(2, r, sNombre);
    celdas.SetRowCount(r + 2);
    celdas.LimpiarFila(r + 1);
    NumerarFiltros(celdas);
}

void BorrarFiltros(TCeldasGrid& celdas, int nTop, int nBottom)
{
    QuitarFilasGrid(celdas, ParamFiltros(), nTop, nBottom);
    // Rows below the deleted ones have moved up, so their numbers must be written again.
    NumerarFiltros(celdas);
}

QString CopiarFiltros(const TCeldasGrid& celdas, int nTop, int nBottom)
{
    return CopiarGrid(celdas, ParamFiltros(), TRectGrid{1, nTop, 2, nBottom});
}

int PegarFiltros(TCeldasGrid& celdas, int nFila, const QString& sTexto)
{
    const TCeldaGrid c = PegarGrid(celdas, ParamFiltros(), sTexto, nFila);
    NumerarFiltros(celdas);
    return c.nFila;
}

int MoverFiltro(TCeldasGrid& celdas, int nDesde, int nHasta)
{
    const int r = MoverFilaGrid(celdas, ParamFiltros(), nDesde, nHasta);
    NumerarFiltros(celdas);
    return r;
}

namespace {
// One filled cell is enough; this lets the check report half-filled rows while blank ones, such as
// an unused entry row, are passed over.
bool FilaConFiltro(const TCeldasGrid& celdas, int r) { return !celdas.Cell(1, r).isEmpty() || !celdas.Cell(2, r).isEmpty(); }
}

QStringList ComprobarFiltros(const TCeldasGrid& celdas)
{
    QStringList avisos;
    // The entry row is included, so text typed there is checked too. A row gives at most one
    // warning, since rows with both cells empty are skipped.
    for (int r = 1; r < celdas.RowCount(); ++r) {
        if (!FilaConFiltro(celdas, r)) continue;
        if (celdas.Cell(1, r).isEmpty()) avisos << Tr("Falta condición sql en fila ") + QString::number(r);
        if (celdas.Cell(2, r).isEmpty()) avisos << Tr("Nombre de condición en fila ") + QString::number(r);
    }
    return avisos;
}

void GuardarFiltros(const TCeldasGrid& celdas)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // The old filters go first, so the list ends up holding just what the grid shows.
    e->ListFiltrosEntrev.Clear();
    for (int r = 1; r < celdas.RowCount(); ++r) {
        if (!FilaConFiltro(celdas, r)) continue;
        auto f = std::make_unique<TFiltroEntrev>();
        // The id is the grid row and not a running count: with rows 1 and 3 filled and row 2
        // blank, the ids are 1 and 3.
        f->nId = r;
        f->sCondicion = celdas.Cell(1, r);
        f->sNombre = celdas.Cell(2, r);
        e->ListFiltrosEntrev.Add(std::move(f));
    }
    e->fModificado = true;
}
