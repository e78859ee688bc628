/*
 * Builds pages, panels, fields, item tables and their logic in the current study from the import
 * grids. TConstruccion does the work in passes: it checks the grids, sets the languages, creates
 * fields and tables from the rows, attaches codes, expands each table into fields, adds filters
 * and jumps, then calls the caller's hooks. Later passes find what earlier ones made by name, so
 * their order matters. CreaFiltros and CreaSaltos turn a logic cell into filters or jumps by
 * replacing its words with conditions from the logic grid. Rejected rows are collected as error
 * texts and do not stop the build.
 */
#include "io/EstructuraCSV.h"

#include "common/Log.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/Progreso.h"
#include "editing/Codigos.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "editing/SaltosFiltros.h"
#include "editing/TamCampo.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <QSet>

// Letter case is ignored for ASCII letters only. LogicaJson needs this test because such a
// destination is not a field name and must not get the "_1" ending.
bool EsRechazar(const QString& sDestino)
{
    return MayusculasAscii(sDestino) == QLatin1String("@RECHAZAR@");
}

namespace {

// A token of a logic reference: a word, or the text between words.
struct TPieza {
    // The exact source text, quotes included. Joining sTexto of all pieces gives the part back
    // unchanged, which is how Resuelve keeps blanks, parentheses and operators in place.
    QString sTexto;
    QString sPalabra;   // the word as looked up (quotes removed); empty for separators
};

// The part cut into words and what stands between them: words end at blanks
// and parentheses, a group in double quotes is one word. The operators O and
// Y (O only for jumps) are no words.
QList<TPieza> Piezas(const QString& sParte, bool fConY)
{
    QList<TPieza> l;
    int i = 0;
    const int n = int(sParte.size());
    auto separador = [](QChar c) { return c.isSpace() || c == u'(' || c == u')'; };
    while (i < n) {
        const int nIni = i;
        // A run of blanks and parentheses becomes one piece without a word. For filters, the part
        // F1 Y (F2) gives the pieces F1, blank, Y, blank with opening parenthesis, F2 and closing
        // parenthesis; only F1 and F2 carry a word.
        if (separador(sParte[i])) {
            while (i < n && separador(sParte[i])) ++i;
            l.append({sParte.mid(nIni, i - nIni), QString()});
            continue;
        }
        QString sPalabra;
        while (i < n && !separador(sParte[i])) {
            // A quoted group may stand inside a word and hold blanks or parentheses; its content
            // is joined to the characters around it. Without a closing quote the group runs to the
            // end of the part, so the loop still ends.
            if (sParte[i] == u'"') {
                const int nFin = sParte.indexOf(u'"', i + 1);
                const int nHasta = nFin < 0 ? n : nFin;
                sPalabra += sParte.mid(i + 1, nHasta - i - 1);
                i = nFin < 0 ? n : nFin + 1;
            } else {
                sPalabra += sParte[i++];
            }
        }
        const QString sTexto = sParte.mid(nIni, i - nIni);
        // The test uses the source text, not the word without quotes: a plain O is an operator,
        // while an O in double quotes is still looked up as a name. Case counts, so a small o is a
        // word too.
        const bool fOperador = sTexto == QLatin1String("O") || (fConY && sTexto == QLatin1String("Y"));
        l.append({sTexto, fOperador ? QString() : sPalabra});
    }
    return l;
}

// The first row of the grid with a cell that equals each text (data columns).
QHash<QString, int> IndiceCeldas(const TCeldasGrid& g)
{
    QHash<QString, int> h;
    // Row 0 and column 0 are headers and are left out. Rows are scanned from the top and a text
    // already present is not replaced, so with duplicates the upper row wins. A reference may
    // match a cell in any data column, not just an id column.
    for (int r = 1; r < g.RowCount(); ++r)
        for (int c = 1; c < g.ColCount(); ++c)
            if (!g.Cell(c, r).isEmpty() && !h.contains(g.Cell(c, r))) h.insert(g.Cell(c, r), r);
    return h;
}

// "(…)" as a whole: the parenthesis at the start closes at the end.
bool UnGrupo(const QString& s)
{
    // The first and last characters alone are not enough: (A) O (B) passes this line, but its
    // first parenthesis closes at position 2, so the loop returns false and the caller adds its
    // own pair.
    if (!s.startsWith(u'(') || !s.endsWith(u')')) return false;
    int nNivel = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s[i] == u'(') ++nNivel;
        else if (s[i] == u')' && --nNivel == 0) return i == s.size() - 1;
    }
    return false;
}

// One part of a logic cell after the lookup: the text with its references replaced by conditions,
// and the destination that goes with it.
struct TResuelta {
    QString sCondicion, sDestino;
};

// Turns a logic cell into one entry for each part between "~" signs. Words found in the grid are
// replaced by the condition of their row, the rest is copied as it stands. If F1 has the condition
// A=1 and F2 has B=2, the filter cell F1 Y F2 gives A=1 Y B=2; no parentheses are added around the
// inserted conditions.
QList<TResuelta> Resuelve(const TCeldasGrid& g, const QString& sCelda, bool fFiltro)
{
    const int cDestino = BuscaColumna(g, {QStringLiteral("DESTINO")});
    const int cCondicion = BuscaColumna(g, {QStringLiteral("CONDICION"), QStringLiteral("CONDICIÓN")});
    const QHash<QString, int> indice = IndiceCeldas(g);
    QList<TResuelta> l;
    // Declared outside the loop over the parts, so a part in which no word is found takes the
    // destination of the part before it. Within a part, the last word found decides.
    QString sDestino;
    for (const QString& sParte : sCelda.split(u'~')) {
        QString sTexto;
        for (const TPieza& p : Piezas(sParte, fFiltro)) {
            const int r = p.sPalabra.isEmpty() ? -1 : indice.value(p.sPalabra, -1);
            // A word without a row in the grid stays in the condition as text, which lets a cell
            // mix references with a condition written out in full.
            if (r < 0) {
                sTexto += p.sTexto;
                continue;
            }
            sTexto += g.Cell(cCondicion, r);
            sDestino = g.Cell(cDestino, r);
            // The grid marks special destinations with "#", the study with "@"; a cell #RECHAZAR#
            // becomes @RECHAZAR@, the form EsRechazar knows.
            sDestino.replace(u'#', u'@');
        }
        l.append({sTexto, sDestino});
    }
    return l;
}

}   // namespace

// Adds one filter to the owner for each part of the cell. With fEntrarEnPregunta the conditions
// say when to enter the question, so they are negated before being stored: A=1 becomes NO (A=1),
// (A=1) becomes NO (A=1), and (A) O (B) becomes NO ((A) O (B)). An empty destination is stored as
// "?".
void CreaFiltros(const TCeldasGrid& filtros, const QString& sCelda, const TDuenyoLogica& d, bool fEntrarEnPregunta)
{
    for (TResuelta f : Resuelve(filtros, sCelda, true)) {
        if (fEntrarEnPregunta)
            f.sCondicion = UnGrupo(f.sCondicion) ? QString(QStringLiteral("NO ") + f.sCondicion)
                                                 : QString(QStringLiteral("NO (") + f.sCondicion + QLatin1Char(')'));
        if (f.sDestino.isEmpty()) f.sDestino = QStringLiteral("?");
        NuevoFiltro(d.nNum, f.sDestino, f.sCondicion, QString(), d.sTipo, -1);
    }
}

// Adds one jump for each part that has a destination. Unlike a filter, a jump without one is
// dropped, and its condition is stored without negation.
void CreaSaltos(const TCeldasGrid& saltos, const QString& sCelda, const TDuenyoLogica& d)
{
    for (const TResuelta& s : Resuelve(saltos, sCelda, false))
        if (!s.sDestino.isEmpty()) NuevoSalto(d.nNum, s.sDestino, s.sCondicion, QString(), d.sTipo, -1, false);
}

namespace {

// What a type cell asks for: one field, a row of an item table, or nothing usable.
enum class TClaseTipo { Invalido, Campo, Tabla };

// A column that was not found has index -1 and reads as empty, so an optional column that is
// absent behaves like one with blank cells. This one trims the cell, Celda returns it raw.
QString Recortado(const TCeldasGrid& g, int c, int r) { return c < 0 ? QString() : g.Cell(c, r).trimmed(); }
QString Celda(const TCeldasGrid& g, int c, int r) { return c < 0 ? QString() : g.Cell(c, r); }

// Sorts a type cell into field or table and gives the field type in t. Field letters are compared
// with the cell as it is, table letters after trimming. For tables and invalid cells t is tvNoDef;
// AsignaTipoSubtabla picks the types of a table later.
TClaseTipo DameTipoVariable(const QString& sCelda, TTipoVar& t)
{
    static const std::pair<const char*, TTipoVar> campos[] = {
        {"C", tvCatNom}, {"M", tvMul}, {"N", tvNumMet}, {"O", tvNumOrd}, {"A", tvAlf}, {"F", tvFec}, {"H", tvHor}};
    for (const auto& [s, tipo] : campos)
        if (sCelda == QLatin1String(s)) {
            t = tipo;
            return TClaseTipo::Campo;
        }
    static const QStringList tablas = {"T", "TC", "TM", "V", "R", "K", "X"};
    t = tvNoDef;
    return tablas.contains(sCelda.trimmed()) ? TClaseTipo::Tabla : TClaseTipo::Invalido;
}

// A template because fields and item tables each pass their own order list. R gives order 1 and A
// order 2; a text of two or more characters also gives order 2 and is kept as the order
// specification. A blank cell or another single character leaves the owner unchanged.
template <class O>
void AsignaOrden(const QString& sCelda, int& nOrden, O& orden)
{
    if (sCelda.trimmed().isEmpty()) return;
    if (sCelda == QLatin1String("R")) nOrden = 1;
    else if (sCelda == QLatin1String("A")) nOrden = 2;
    else if (sCelda.size() >= 2) {
        nOrden = 2;
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = sCelda;
        orden.Add(std::move(o));
    }
}

// Sets how the field is answered. A blank cell takes the study's defaults for the field type, a
// known letter its pair from the table (D gives method 2, submethod 0), and an unknown text leaves
// method and submethod as they were. The last two flags come from the defaults in each case.
void AsignaMetodo(const QString& sCelda, TVariableQue& v)
{
    const TEstudioQue& e = *DameEstudio();
    // Types beyond the end of the default list use entry 0. The same index reads the other default
    // lists, so these must be at least as long as MetodoDef.
    const size_t t = size_t(v.Tipo) < e.MetodoDef.size() ? size_t(v.Tipo) : 0;
    if (sCelda.trimmed().isEmpty()) {
        v.Metodo = e.MetodoDef[t];
        v.SubMetodo = e.SubmetodoDef[t];
    } else {
        static const struct { const char* s; int m, sm; } tabla[] = {
            {"V", 1, 0}, {"H", 1, 1}, {"D", 2, 0}, {"L", 3, 0}, {"S", 16, 0}, {"M", 0, 2}};
        for (const auto& x : tabla)
            if (sCelda == QLatin1String(x.s)) {
                v.Metodo = x.m;
                v.SubMetodo = x.sm;
            }
    }
    v.fNoOscurecer = e.NoOscureceDef[t] == 1;
    v.fBotones = e.BotonesDef[t] == 1;
}

// Reads the controls cell according to the field type: a value range for numbers, a limit on the
// answers for multiple fields, and a length for text. Other types ignore it. The controls made
// here state the failing case, so a maximum is written with ">".
void CreaControles(const QString& sCelda, TVariableQue& v)
{
    if (sCelda.isEmpty()) return;
    const QString& n = v.sNomVar;
    // The search starts at the second character, so a leading "_" is not taken as a separator. For
    // a text field, 5_50 gives a minimum of 5 and a maximum of 50, while _50 has no separator and
    // sets the length 50.
    const int nSep = sCelda.indexOf(u'_', 1);
    auto longitud = [&](const QString& s) {
        bool fOk = false;
        const int l = s.toInt(&fOk);
        // Text that is not a whole number gives the length 1024.
        v.nLon1 = fOk ? l : 1024;
    };
    // Two controls for a range. For a multiple field P1 and the cell 2_4 they are MENCIONES(P1)<2
    // and MENCIONES(P1)>4.
    auto dos = [&](const char* sFuncion) {
        const QString f = QLatin1String(sFuncion) + n + QLatin1Char(')');
        NuevoControl(v.nNumVar, f + u'<' + sCelda.left(nSep), 0, QStringLiteral("Mínimo"), false);
        NuevoControl(v.nNumVar, f + u'>' + sCelda.mid(nSep + 1), 0, QStringLiteral("Máximo"), false);
    };
    switch (v.Tipo) {
    case tvNumMet:
    case tvNumOrd: v.sValores = sCelda; break;
    case tvMul:
        if (nSep > 0) dos("MENCIONES(");
        else
            NuevoControl(v.nNumVar, QStringLiteral("MENCIONES(") + n + QStringLiteral(")>") + sCelda, 0,
                         QStringLiteral("Número máximo de respuestas superado"), false);
        break;
    case tvAlf:
        if (nSep > 0) dos("CARACTERES(");
        else longitud(sCelda.startsWith(u'_') ? sCelda.mid(1) : sCelda);
        break;
    default: break;
    }
}

// An empty condition is passed on as given: Campo uses it that way for the contacts field, while
// PasoCodigos gives the VALOR cell as the condition.
void CreaValorDefecto(const QString& sValor, const QString& sCondicion, const TVariableQue& v)
{
    NuevoValDef(v.nNumVar, sValor, sCondicion, QStringLiteral("var"));
}

// The study's automatic text n in the language being edited, empty when the study has no entry n.
QString TextoAuto(int n)
{
    const TEstudioQue& e = *DameEstudio();
    const TTXTAuto* t = e.ilTextosAuto.Dame(n);
    return t ? t->RetornaTxtAuto(gEdicion.nIdiomaEdicion) : QString();
}

// The heading is stored as language 1, whichever editing language its text was taken from.
void AnyadeCabecera(TListaTxt<TTXTTIPreg>& l, int nAuto)
{
    auto t = std::make_unique<TTXTTIPreg>();
    t->nIdioma = 1;
    t->sTexto = TextoAuto(nAuto);
    l.Add(std::move(t));
}

// Sets field type, table kind and the NS and NC values of a subtable from the type letter. The
// controls cell means something else for each kind: the range for V, the total for R and the
// maximum for K, with defaults 0_999999, 100 and 10 when it is empty. For the other letters it is
// not used.
void AsignaTipoSubtabla(TSubTablaitems& s, const QString& sTipo, const QString& sControles)
{
    const TEstudioQue& e = *DameEstudio();
    const QString t = sTipo.trimmed();
    auto clase = [&](TTipoVar tipo, int nTipotabla, const QString& sValIntro, const QString& sNS, const QString& sNC) {
        s.Tipo = tipo;
        s.Tipotabla = nTipotabla;
        s.sValIntro = sValIntro;
        s.sNS = sNS;
        s.sNC = sNC;
    };
    auto oDefecto = [&](const char* sDef) { return sControles.isEmpty() ? QString::fromLatin1(sDef) : sControles; };
    if (t == QLatin1String("T") || t == QLatin1String("TC") || t == QLatin1String("TM")) {
        const bool fMul = t == QLatin1String("TM");
        clase(fMul ? tvMul : tvCatNom, nTablaNormal, e.valintronormal, QString(), QString());
        // Buttons apply to single and multiple tables alike; combo and slider only to the single
        // ones.
        if (e.nmetodonormal == 1) s.fBotones = true;
        if (!fMul && e.nmetodonormal == 2) s.nMosCombo = 1;
        if (!fMul && e.nmetodonormal == 3) s.nMosSlider = 1;
    } else if (t == QLatin1String("V")) {
        clase(tvNumMet, nTablaValoracion, e.valintroval, e.nsvaloracion, e.ncvaloracion);
        s.sRango = oDefecto("0_999999");
        if (e.nmetodovaloracion == 1) s.nMosSlider = 1;
    } else if (t == QLatin1String("R")) {
        clase(tvNumMet, nTablaReparto, e.valintrorep, e.nsreparto, e.ncreparto);
        s.sReparto = oDefecto("100");
        AnyadeCabecera(s.ilTexto2, 113);
        AnyadeCabecera(s.ilTextoControl, 114);
    } else if (t == QLatin1String("K")) {
        clase(tvNumOrd, nTablaRanking, e.valintroran, e.nsranking, e.ncranking);
        s.sMaximo = oDefecto("10");
        AnyadeCabecera(s.ilTextoControl, 115);
    } else if (t == QLatin1String("X")) {
        clase(tvAlf, nTablaTexto, e.valintrotexto, e.nstexto, e.nctexto);
    }
}

// Gives the name of the kind when a sharing or ranking table cannot be built because the study
// defines neither NS nor NC for it; one of the two is enough. Empty means the row may go on, as it
// does for the other kinds.
QString CompruebaNSNC(const QString& sTipo)
{
    const TEstudioQue& e = *DameEstudio();
    const QString t = sTipo.trimmed();
    if (t == QLatin1String("R") && e.nsreparto.isEmpty() && e.ncreparto.isEmpty()) return QStringLiteral("Reparto");
    if (t == QLatin1String("K") && e.nsranking.isEmpty() && e.ncranking.isEmpty()) return QStringLiteral("Ranking");
    return QString();
}

// "NO (" + the distinct "(" + condition + ")" joined by " O " + ")".
QString NingunaCondicion(const QStringList& condiciones)
{
    // True when none of the conditions holds. The conditions A=1, B=2 and A=1 give NO ((A=1) O
    // (B=2)): the repeated one is written once.
    QStringList l;
    for (const QString& c : condiciones) {
        const QString s = QLatin1Char('(') + c + QLatin1Char(')');
        if (!l.contains(s)) l.append(s);
    }
    return QStringLiteral("NO (") + l.join(QStringLiteral(" O ")) + QLatin1Char(')');
}

// Removes the automatic filters of one description, so that the caller can add a current one
// without piling up copies. Filters without the system mark stay, even with the same description.
// The loop runs backwards because a deletion shifts the items behind it.
void QuitaFiltrosSistema(TListaPropia<TFiltroQue>& l, const QString& sDescrip)
{
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->fSistema && l[i]->sDescrip == sDescrip) l.Delete(i);
}

// The state of one build. It holds references to the caller's grids, options, error list and
// hooks, so it must not outlive the call that creates it.
class TConstruccion {
public:
    TConstruccion(TRejillasEstructura& r, const TOpcionesEstructura& o, QStringList& e, const TEnlacesEstructura& en)
        : rj(r), op(o), errores(e), enlaces(en), var(r.strvar), cod(r.strCod)
    {
    }
    bool Ejecuta();

private:
    bool Comprobaciones();
    void Idiomas();
    void PasoCampos();
    void Campo(int r, const QString& sId, TTipoVar t, int nPag, int nPreg, bool fOculta);
    void Tabla(int r, const QString& sId, int nPag, int nPreg);
    int NuevoTextoPanel(int nPag, int nPreg, const QString& sClase);
    void PasoCodigos();
    void CamposTablas();
    void LogicaJson();
    void FiltrosCodigos();
    void Final();

    TRejillasEstructura& rj;
    const TOpcionesEstructura& op;
    QStringList& errores;
    const TEnlacesEstructura& enlaces;
    TCeldasGrid& var;
    TCeldasGrid& cod;

    // Fields grid columns.
    int cId = -1, cTipo = -1, cDef = -1, cInstrDor = -1, cInstrDo = -1, cMetodo = -1, cOculta = -1, cOrden = -1,
        cControles = -1, cFiltro = -1, cSalto = -1, cTabla = -1, cContactos = -1, cRequerida = -1;
    // Text columns from left to right; entry i holds language i + 1. nombresIdioma runs parallel
    // to it.
    QList<int> textos;
    QStringList nombresIdioma;
    // Vertical position for the next element of the current panel. It returns to 5 with each new
    // page and is kept between rows that share a page.
    int Y = 0;
    // The table name given by the last table row handled, empty when that row named none.
    // PasoCampos compares it with the next row to keep the rows of one table on one page.
    QString T;
    TTablaitems* tabla = nullptr;   // the item table this build created last
    // Text of the row that created the table; later rows add their text to the heading only when
    // it differs from this one.
    QString sPrimerTexto;
    // Held in ASCII capitals. Codes and JSON logic of these ids are skipped, because a lookup by
    // name would attach them to the field that was there before.
    QSet<QString> duplicados;       // ids of rows rejected because a field had that name
};

// Checks the grids and finds the columns. It runs before anything is created, so a false result
// leaves the study as it was. Only the id and type columns are required; the others keep -1 when
// absent and read as blank.
bool TConstruccion::Comprobaciones()
{
    if (TRejillasEstructura::Vacia(var)) {
        MostrarMensajeAviso(QStringLiteral("No se han cargado campos/variables"), QStringLiteral("Carga CSV"));
        return false;
    }
    if (TRejillasEstructura::Vacia(cod) &&
        MostrarMensajeSiNo(QStringLiteral("No se han cargado códigos, ¿desea continuar?")) != nResSi)
        return false;
    errores.clear();
    if (rj.fJson) {
        rj.ocultasVar.clear();
        rj.ocultasCod.clear();
    }
    cId = BuscaColumna(var, {"ID_PREGUNTA"});
    cTipo = BuscaColumna(var, {"TIPO"});
    if (cId < 0) {
        MostrarMensajeError(QStringLiteral("Columna ID_PREGUNTA no existe. El proceso no puede continuar"),
                            QStringLiteral("Error"));
        return false;
    }
    if (cTipo < 0) {
        MostrarMensajeError(QStringLiteral("Columna TIPO no existe. El proceso no puede continuar"), QStringLiteral("Error"));
        return false;
    }
    cDef = BuscaColumna(var, {"DEFINICION", QStringLiteral("DEFINICIÓN")});
    cInstrDor = BuscaColumna(var, {"INSTRUCCIONES ENTREVISTADOR", "INSTRUCCIONES_ENTREVISTADOR"});
    cInstrDo = BuscaColumna(var, {"INSTRUCCIONES ENTREVISTADO", "INSTRUCCIONES_ENTREVISTADO"});
    cMetodo = BuscaColumna(var, {"METODO"});
    cOculta = BuscaColumna(var, {"OCULTA"});
    cOrden = BuscaColumna(var, {"RANDOM", "ORDEN"});
    cControles = BuscaColumna(var, {"CONTROLES"});
    cFiltro = BuscaColumna(var, {"FILTRO"});
    cSalto = BuscaColumna(var, {"SALTO"});
    cTabla = BuscaColumna(var, {"TABLA"});
    cContactos = BuscaColumna(var, {"CAMPO TABLA CONTACTOS", "CAMPO_TABLA_CONTACTOS"});
    cRequerida = BuscaColumna(var, {"IMPRESCINDIBLE", "REQUIRED"});
    textos = ColumnasTexto(var);
    // The language name is what follows the first blank of the header: "TEXTO Inglés" names the
    // language Inglés. A header without a blank is used whole.
    for (int c : textos) {
        const QString h = var.Cell(c, 0);
        const int nBlanco = h.indexOf(u' ');
        nombresIdioma.append(nBlanco < 0 ? h : h.mid(nBlanco + 1));
    }
    // The code column is demanded only when the codes grid has data, since the user may have
    // agreed to go on without codes.
    if (cod.ColCount() > 1 && cod.RowCount() > 1 &&
        BuscaColumna(cod, {"COD", "CODIGO", QStringLiteral("CÓDIGO")}) < 0) {
        MostrarMensajeError(QStringLiteral("Columna CODIGO no existe en códigos. El proceso no puede continuar"),
                            QStringLiteral("Error"));
        return false;
    }
    return true;
}

// Text column i describes language i + 1. The first renames the first entry of the list; for the
// others a language with that number is renamed, or added as active when there is none. Languages
// beyond the number of text columns are left alone.
void TConstruccion::Idiomas()
{
    TEstudioQue& e = *DameEstudio();
    // Without text columns the first language keeps its name.
    if (TIdiomas* l = e.ListIdiomas.Dame(0); l && !nombresIdioma.isEmpty()) l->sDescripcion = nombresIdioma[0];
    for (int i = 1; i < nombresIdioma.size(); ++i) {
        TIdiomas* existente = nullptr;
        for (int k = 0; k < e.ListIdiomas.Count(); ++k)
            if (e.ListIdiomas[k]->nIdioma == i + 1) existente = e.ListIdiomas[k];
        if (existente) {
            existente->sDescripcion = nombresIdioma[i];
            continue;
        }
        auto l = std::make_unique<TIdiomas>();
        l->nIdioma = i + 1;
        l->sDescripcion = nombresIdioma[i];
        l->factivo = true;
        e.ListIdiomas.Add(std::move(l));
    }
}

// Returns the number of the new text within the panel, counted from 1. It is read from the count
// after the insertion, which relies on new texts being added at the end.
int TConstruccion::NuevoTextoPanel(int nPag, int nPreg, const QString& sClase)
{
    NuevoTexto(nPag, nPreg, QStringLiteral("Texto ") + QString::number(DameEstudio()->nTex + 1));
    const int n = NumTextos(nPag, nPreg);
    if (TTexto* t = DameTexto(nPag, nPreg, n)) t->sClase = sClase;
    return n;
}

// Creates a field or a table part for each row of the fields grid. Rows are checked before a page
// or panel is made for them, so a row rejected here leaves no empty page behind; it is reported
// with its row number and the loop goes on.
void TConstruccion::PasoCampos()
{
    TEstudioQue& e = *DameEstudio();
    for (int r = 1; r < var.RowCount(); ++r) {
        const QString sId = var.Cell(cId, r).trimmed();
        if (enlaces.Progreso) enlaces.Progreso(sId);
        TTipoVar t = tvNoDef;
        const TClaseTipo k = DameTipoVariable(var.Cell(cTipo, r), t);
        if (sId.isEmpty() || !EsNombreValido(sId)) {
            errores.append(QStringLiteral("Campos: Lin. ") + QString::number(r) + QStringLiteral(" ID_PREGUNTA incorrecto"));
            continue;
        }
        if (k == TClaseTipo::Invalido) {
            errores.append(QStringLiteral("Campos: Lin. ") + QString::number(r) + u' ' + sId +
                           QStringLiteral(" TIPO incorrecto ") + var.Cell(cTipo, r));
            continue;
        }
        // Only fields are refused as duplicates. Table rows may share a name, and Tabla decides
        // what to do with them.
        if (k == TClaseTipo::Campo && BuscaVariable(sId) >= 0) {
            errores.append(QStringLiteral("Campos: Lin. ") + QString::number(r) + u' ' + sId + QStringLiteral(" ya existe"));
            duplicados.insert(MayusculasAscii(sId));
            continue;
        }
        const bool fOculta = cOculta >= 0 && !var.Cell(cOculta, r).trimmed().isEmpty();
        const QString sTexto1 = textos.isEmpty() ? QString() : var.Cell(textos[0], r);
        // A row opens a page when it is visible, has text in the first language and does not
        // continue the table of the last table row. With the rows P1 with text, P2 without text
        // and P3 with text, P1 and P2 share a page and P3 starts the next. The first row gets a
        // page in any case if the study has none.
        const bool fNuevaPagina = !(fOculta || sTexto1.trimmed().isEmpty() ||
                                    (!T.isEmpty() && cTabla >= 0 && var.Cell(cTabla, r).trimmed() == T));
        if (fNuevaPagina || NumPaginas() == 0) {
            AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
            RegistraPaginaEjeMacros(DamePagina(NumPaginas())->nGeneraPag);
            NuevaPregunta(NumPaginas(), QStringLiteral("Panel ") + QString::number(e.nMaxPre + 1));
            Y = 5;
        } else if (NumPreguntas(NumPaginas()) == 0) {
            NuevaPregunta(NumPaginas(), QStringLiteral("Panel ") + QString::number(e.nMaxPre + 1));
        }
        const int nPag = NumPaginas();
        const int nPreg = NumPreguntas(nPag);
        // The id is logged before the row is built, so the log ends with the row being worked on
        // if the build breaks off.
        EscribirLog(QStringLiteral("impcsv.txt"), var.Cell(cId, r));
        if (k == TClaseTipo::Campo) Campo(r, sId, t, nPag, nPreg, fOculta);
        else Tabla(r, sId, nPag, nPreg);
    }
}

// Builds one field with its texts, label, order, method, controls and logic. The question text
// goes either to a text element on the panel or, with fTextosAux, to a text attached to the field
// itself. Elements are stacked from top to bottom through Y, and the field takes the last
// position.
void TConstruccion::Campo(int r, const QString& sId, TTipoVar tipo, int nPag, int nPreg, bool fOculta)
{
    TEstudioQue& e = *DameEstudio();
    const QString sTexto1 = textos.isEmpty() ? QString() : var.Cell(textos[0], r).trimmed();
    if (!sTexto1.isEmpty() && !op.fTextosAux) {
        const int n = NuevoTextoPanel(nPag, nPreg, e.ClaseTexto);
        TTexto* t = DameTexto(nPag, nPreg, n);
        for (int i = 0; i < textos.size(); ++i) t->GuardaTexto(i + 1, var.Cell(textos[i], r).trimmed());
        t->LongX = 90;
        t->LongY = 15;
        t->PosX = 5;
        t->PosY = 5;
        // Next free position below the text: with a separation of 2 this is 2 + 5 + 15 = 22.
        Y = e.nSeparacion + t->PosY + t->LongY;
    }
    // Adds an instruction text at Y and moves Y below it. The condition states when the text is
    // hidden, so the two calls below use opposite conditions and only one of the texts shows at a
    // time. Only language 1 is filled.
    auto instrucciones = [&](int c, const QString& sClase, const char* sOculta) {
        if (c < 0 || var.Cell(c, r).isEmpty()) return;
        const int n = NuevoTextoPanel(nPag, nPreg, sClase);
        TTexto* t = DameTexto(nPag, nPreg, n);
        t->GuardaTexto(1, var.Cell(c, r).trimmed());
        t->Oculta = std::make_unique<TExpComp>();
        t->Oculta->sCondicion = QLatin1String(sOculta);
        t->LongX = 90;
        t->LongY = 10;
        t->PosX = 5;
        t->PosY = Y;
        Y = e.nSeparacion + t->PosY + t->LongY;
    };
    instrucciones(cInstrDor, e.ClaseTextodor, "NO ENTREVISTADOR>0");
    instrucciones(cInstrDo, e.ClaseTextodo, "ENTREVISTADOR>0");

    const int nNum = NuevaVariable(sId, tipo, true);
    if (nNum < 0) return;
    AnyadeVariablePreg(nPag, nPreg, nNum);
    TVariableQue* v = DameVariable(nNum);
    v->fOculta = fOculta;
    // Only the exact texts 1 and Si make the field required; other contents clear the flag.
    // Without the column the field keeps the value it was created with.
    if (cRequerida >= 0) v->fNecesarea = var.Cell(cRequerida, r) == QLatin1String("1") || var.Cell(cRequerida, r) == QLatin1String("Si");
    // A definition replaces the question text in the label and is stored for language 1 only.
    // Without one, each language gets its own text. For P1 and the definition Edad the label is
    // "P1. Edad".
    const QString sDef = Recortado(var, cDef, r);
    if (!sDef.isEmpty()) {
        v->GuardaTexExt(1, sId + QStringLiteral(". ") + sDef);
    } else {
        for (int i = 0; i < textos.size(); ++i)
            v->GuardaTexExt(i + 1, sId + QStringLiteral(". ") + var.Cell(textos[i], r).trimmed());
        if (textos.isEmpty()) v->GuardaTexExt(1, sId + QStringLiteral(". "));
    }
    if (!sTexto1.isEmpty() && op.fTextosAux) {
        auto a = std::make_unique<TTXTDeVar>();
        for (int i = 0; i < textos.size(); ++i) a->GuardaTxtDeVar(i + 1, var.Cell(textos[i], r).trimmed());
        a->nPos = 1;
        a->sClase = e.ClaseTexto;
        v->ilTextDeVar.Add(std::move(a));
        v->nfilTxtsup = 10;
        v->nfilTxtcent = 90;
    }
    AsignaOrden(Celda(var, cOrden, r), v->Orden, v->OrdenCods);
    AsignaMetodo(Celda(var, cMetodo, r), *v);
    if (cControles >= 0) CreaControles(var.Cell(cControles, r), *v);
    const TDuenyoLogica d{nNum, QStringLiteral("var")};
    // The cell holds references into the filters grid, so it is used only when a filters file was
    // loaded; the same goes for jumps.
    if (rj.fCargaFil && cFiltro >= 0 && !var.Cell(cFiltro, r).isEmpty())
        CreaFiltros(rj.strfiltros, var.Cell(cFiltro, r).trimmed(), d, op.fEntrarEnPregunta);
    if (rj.fCargaSal && cSalto >= 0 && !var.Cell(cSalto, r).isEmpty())
        CreaSaltos(rj.strsaltos, var.Cell(cSalto, r).trimmed(), d);
    if (cContactos >= 0 && !var.Cell(cContactos, r).isEmpty())
        CreaValorDefecto(QStringLiteral("TABAUX(") + var.Cell(cContactos, r) + u')', QString(), *v);
    // Fetched again by number after the calls that add controls and logic, so the position is not
    // written through the earlier pointer.
    v = DameVariable(nNum);
    v->PosX = e.Camp1PosX > 5 ? e.Camp1PosX : 5;
    v->LongX = e.Camp1LongX;
    // Still 0 when rows went onto a page the study already had, without a new page or a text to
    // set it.
    if (Y == 0) Y = 5;
    v->PosY = Y;
}

// Adds one subtable. Rows with the same TABLA cell share one item table, created by the first of
// them, while a row without that cell forms a table under its own id. The rows P1 and P2 with
// TABLA T1 give the table T1 with the subtables P1 and P2. The fields themselves are made later by
// CamposTablas.
void TConstruccion::Tabla(int r, const QString& sId, int nPag, int nPreg)
{
    const QString sKind = CompruebaNSNC(var.Cell(cTipo, r));
    if (!sKind.isEmpty()) {
        errores.append(QStringLiteral("No se han asignado valores para NS o NC en las tablas de tipo ") + sKind);
        return;
    }
    QString sNombre = sId;
    if (cTabla >= 0 && !var.Cell(cTabla, r).trimmed().isEmpty()) {
        T = var.Cell(cTabla, r);
        sNombre = T;
    } else {
        T.clear();
    }
    const QString sTexto1 = textos.isEmpty() ? QString() : var.Cell(textos[0], r).trimmed();
    if (BuscaTablaItems(sNombre) < 0) {
        tabla = NuevaTablaItems();
        tabla->sNomTabla = sNombre;
        // Turns the panel into a table panel. CamposTablas recognises it by Bloque 1 and finds the
        // table through this link.
        TPregunta* q = DamePregunta(nPag, nPreg);
        q->Bloque = 1;
        q->fBloque = false;
        q->nTitems = tabla->nTablaitems;
        sPrimerTexto = sTexto1;
        const QString sInstr = Recortado(var, cInstrDor, r);
        // Interviewer instructions go into the heading in red, below the question text, as a table
        // has no separate text element for them.
        tabla->GuardaTextoPreg(1, sInstr.isEmpty() ? sTexto1
                                                   : sTexto1 + QStringLiteral("<br><span style=\"color:#FF0000\">") +
                                                         sInstr + QStringLiteral("</span>"));
        const QString sDef = Recortado(var, cDef, r);
        if (!sDef.isEmpty()) tabla->GuardaTexExt(1, sNombre + QStringLiteral(". ") + sDef);
        AsignaOrden(Celda(var, cOrden, r), tabla->nOrden, tabla->OrdenCods);
        const TDuenyoLogica d{tabla->nTablaitems, QStringLiteral("tab")};
        if (rj.fCargaFil && cFiltro >= 0 && !var.Cell(cFiltro, r).isEmpty())
            CreaFiltros(rj.strfiltros, var.Cell(cFiltro, r).trimmed(), d, op.fEntrarEnPregunta);
        if (rj.fCargaSal && cSalto >= 0 && !var.Cell(cSalto, r).isEmpty())
            CreaSaltos(rj.strsaltos, var.Cell(cSalto, r).trimmed(), d);
    } else if (!tabla) {
        return;
    }
    auto s = std::make_unique<TSubTablaitems>();
    // A subtable gets a name only inside a named table; PasoCodigos needs it to find the subtable
    // from the id of its row. A question text other than the first is added to the heading on a
    // line of its own.
    if (!T.isEmpty()) {
        s->sNombre = sId;
        if (sTexto1 != sPrimerTexto)
            tabla->GuardaTextoPreg(1, tabla->RetornaTextoPreg(1) + QStringLiteral("<br>") + sTexto1);
    }
    AsignaTipoSubtabla(*s, var.Cell(cTipo, r), Celda(var, cControles, r));
    const QString sMetodo = Celda(var, cMetodo, r);
    if (sMetodo == QLatin1String("D")) s->nMosCombo = 1;
    else if (sMetodo == QLatin1String("M")) {
        s->fmultilinea = true;
        s->nlineas = 5;
    }
    tabla->ilSubtablas.Add(std::move(s));
}

// Attaches the rows of the codes grid to their owners. Consecutive rows with the same id form a
// block whose owner is looked up once, at its first row. For a field each row is a code; for a
// table, a row with a code is an answer column of the subtable and a row without one is a row text
// of the whole table.
void TConstruccion::PasoCodigos()
{
    if (cod.ColCount() < 2 || cod.RowCount() < 2 || cod.Cell(1, 1).isEmpty()) return;
    int kId = BuscaColumna(cod, {"ID_PREGUNTA"});
    // Without an id column of its own, the codes grid is read at the column position the id has in
    // the fields grid.
    if (kId < 0) kId = cId;
    const int kCod = BuscaColumna(cod, {"COD", "CODIGO", QStringLiteral("CÓDIGO")});
    const int kImagen = BuscaColumna(cod, {"IMAGEN"});
    const int kSemi = BuscaColumna(cod, {"SEMIABIERTA", "COD_SEMI"});
    const int kExcl = BuscaColumna(cod, {"EXCLUYENTE"});
    const int kFijo = BuscaColumna(cod, {"FIJO"});
    const int kValor = BuscaColumna(cod, {"VALOR"});
    const int kCond = BuscaColumna(cod, {"CONDICION", QStringLiteral("CONDICIÓN")});
    const QList<int> kTextos = ColumnasTexto(cod);
    auto texto = [&](int i, int r) { return i < kTextos.size() ? cod.Cell(kTextos[i], r).trimmed() : QString(); };

    QString sActual, sCeldaActual;
    QSet<int> conCodigos;
    int nVar = -1;
    TTablaitems* t = nullptr;
    TSubTablaitems* s = nullptr;
    for (int r = 1; r < cod.RowCount(); ++r) {
        if (r == 1 || cod.Cell(kId, r) != sCeldaActual) {
            sCeldaActual = cod.Cell(kId, r);
            nVar = -1;
            t = nullptr;
            s = nullptr;
            sActual = sCeldaActual.trimmed();
            if (sActual.isEmpty()) continue;
            // The owner is sought first as a field, then as a table, which gives its first
            // subtable, and last as a named subtable in any table. An empty sActual marks a block
            // without owner, and its remaining rows are skipped.
            if (duplicados.contains(MayusculasAscii(sActual))) {
                sActual.clear();
            } else if ((nVar = BuscaVariable(sActual)) >= 0) {
            } else if (const int nT = BuscaTablaItems(sActual); nT >= 0) {
                t = DameTablaItems(nT);
                s = t->ilSubtablas.Dame(0);
            } else {
                for (int i = 0; i < NumTablasItems() && !s; ++i) {
                    TTablaitems* ti = DameTablaItems(i);
                    for (int j = 0; j < ti->ilSubtablas.Count() && !s; ++j)
                        if (ti->ilSubtablas[j]->sNombre == sActual) {
                            t = ti;
                            s = ti->ilSubtablas[j];
                            // Kept only as a non-empty mark here; the lookup for the next block
                            // starts from its own cell.
                            sActual = ti->sNomTabla + u'_' + sActual;
                        }
                }
                if (!s) sActual.clear();
            }
        }
        if (sActual.isEmpty()) continue;
        const QString sCodigo = Recortado(cod, kCod, r);
        const QString sCond = Recortado(cod, kCond, r);
        const bool fFijo = !Celda(cod, kFijo, r).isEmpty();
        const bool fExcl = !Celda(cod, kExcl, r).isEmpty();
        if (t) {
            if (!sCodigo.isEmpty()) {
                if (!s) continue;
                auto c = std::make_unique<TTXTTICod>();
                for (int i = 0; i < 4; ++i)
                    if (i == 0 || i < kTextos.size()) c->GuardaCodigoTI(i + 1, texto(i, r));
                c->DefCod = cod.Cell(kCod, r);
                c->nFijo = fFijo ? 1 : 0;
                c->nExcluyente = fExcl ? 1 : 0;
                if (!sCond.isEmpty()) c->sCondicion = sCond;
                s->Codigos.Add(std::move(c));
                // Images and sizes are lists parallel to the codes, so each code must add one
                // entry to each of them, even an empty one.
                s->Imagenes.append(Celda(cod, kImagen, r));
                s->tamx.Add(0);
                s->tamy.Add(0);
            } else {
                NuevoTextoTI(t, texto(0, r), QString(), sCond, 1, fFijo ? 1 : 0, false, 0,
                             !Recortado(cod, kSemi, r).isEmpty());
            }
            continue;
        }
        // Unlike a table, a field has no use for a row without a code, so the row is reported and
        // skipped.
        if (sCodigo.isEmpty()) {
            errores.append(QStringLiteral("Falta definición de código para la variable: ") + sActual +
                           QStringLiteral(" Línea: ") + QString::number(r));
            continue;
        }
        NuevoCodigo(nVar, texto(0, r), sCodigo, sCond, fFijo ? 1 : 0, fExcl ? 1 : 0, Celda(cod, kImagen, r), -1, -1);
        conCodigos.insert(nVar);
        TVariableQue* v = DameVariable(nVar);
        // The code just added is the last of the list. NuevoCodigo took the text of language 1;
        // the other languages are filled in here.
        TCodigoQue* c = v->Codigos->Last();
        for (int i = 1; i < kTextos.size(); ++i) c->GuardaCodigo(i + 1, texto(i, r));
        // A half-open code gets a text field for the written answer: code 99 of P1 makes P1_COD99.
        // It goes on the same panel, and the field, the code and the new field are linked by name
        // and code.
        if (!Recortado(cod, kSemi, r).isEmpty()) {
            const QString sNom = v->sNomVar + QStringLiteral("_COD") + sCodigo;
            const int nAb = NuevaVariable(sNom, tvAlf, true);
            if (nAb >= 0) {
                // Fetched again because a variable was created since the pointer was taken.
                v = DameVariable(nVar);
                AnyadeVariablePreg(v->nPag, v->nPreg, nAb);
                TVariableQue* a = DameVariable(nAb);
                a->sVarSemiabierta = sActual;
                a->nCodSemiabierta = cod.Cell(kCod, r);
                v->sVarAbiertas = a->sNomVar;
                v->fIntegrada = true;
                v->Codigos->Last()->sVarAbierta = a->sNomVar;
            }
        }
        // The VALOR cell is a condition: when it holds, this code is the default. Code 2 with the
        // cell A=1 gives the value EXP(2) under the condition A=1.
        const QString sValor = Recortado(cod, kValor, r);
        if (!sValor.isEmpty()) CreaValorDefecto(QStringLiteral("EXP(") + sCodigo + u')', sValor, *DameVariable(nVar));
    }
    // Fields given codes take the stored size of their codes.
    for (int n : std::as_const(conCodigos)) AjustaTamCamGra(n, nullptr);
}

// Makes the real fields of the table panels, one for each pair of subtable and row text, named
// from the subtable's base name and the row number: with base T1 and three rows, T1_1, T1_2 and
// T1_3. It goes through all pages of the study, so tables that were there before are visited too.
void TConstruccion::CamposTablas()
{
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q) {
            TPregunta* pr = DamePregunta(p, q);
            if (!pr || pr->Bloque != 1) continue;
            TTablaitems* t = DameTablaItemsPreg(pr);
            if (!t) continue;
            QuitaFiltrosSistema(t->Filtros, QStringLiteral("Filtro por condiciones en filas"));
            // Starts false for a table without rows, which must not get a filter made of no
            // conditions.
            bool fTodasCondicion = t->CuentaTextos() > 0;
            for (int i = 0; i < t->ilSubtablas.Count(); ++i) {
                const TSubTablaitems* s = t->ilSubtablas[i];
                const QString sBase = NombreBase(*t, *s);
                for (int k = 1; k <= t->CuentaTextos(); ++k) {
                    const TTXTTITextos* fila = t->ilTextos[k - 1];
                    // Row conditions belong to the table, so looking at them during the first
                    // subtable is enough.
                    if (i == 0 && fila->sCondicion.trimmed().isEmpty()) fTodasCondicion = false;
                    const QString sNom = sBase + u'_' + QString::number(k);
                    // A field with this name is left as it is, so tables already expanded do not
                    // get their fields twice.
                    if (BuscaVariable(sNom) >= 0) continue;
                    // The text field of an open row serves the whole row and is made once, with
                    // the first subtable.
                    if (fila->fVariable && i == 0) {
                        const int nAb = NuevaVariable(sNom + QStringLiteral("_COD"), tvAlf, true);
                        if (nAb >= 0) {
                            AnyadeVariablePreg(p, q, nAb);
                            TVariableQue* a = DameVariable(nAb);
                            a->nEstilo = t->nEstiloVars;
                            a->nCuadro = t->nTablaitems;
                            a->nFlujo = -1;
                            a->sValIntro.clear();
                            a->fNecesarea = false;
                        }
                    }
                    const int n = NuevaVariable(sNom, s->Tipo, true);
                    if (n < 0) continue;
                    AnyadeVariablePreg(p, q, n);
                    TVariableQue* v = DameVariable(n);
                    v->nCuadro = t->nTablaitems;
                    const int m = s->Tipotabla >= 1 && s->Tipotabla <= 4 ? 0 : 1;
                    v->Metodo = m;
                    v->SubMetodo = m;
                    // Each field gets its own copy of the subtable's codes. Their condition is
                    // left empty, so FiltrosCodigos adds no filter to these fields.
                    for (int c = 0; c < s->Codigos.Count(); ++c) {
                        const TTXTTICod* k2 = s->Codigos[c];
                        NuevoCodigo(n, k2->RetornaCodigoTI(1), k2->DefCod, QString(), k2->nFijo, k2->nExcluyente,
                                    QString(), 0, 0);
                    }
                }
            }
            // When each row depends on a condition, the table would be empty if none held; the
            // filter covers that case. One row without a condition is enough to make it needless.
            if (fTodasCondicion) {
                QStringList l;
                for (int k = 0; k < t->CuentaTextos(); ++k) l.append(t->ilTextos[k]->sCondicion);
                NuevoFiltro(t->nTablaitems, QStringLiteral("?"), NingunaCondicion(l),
                            QStringLiteral("Filtro por condiciones en filas"), QStringLiteral("tab"), -1);
                // Marks the filter just added, which must be the last of the list. The mark and
                // the description let QuitaFiltrosSistema find it on the next build.
                PonSistemaFiltro(t->nTablaitems, t->Filtros.Count() - 1, QStringLiteral("tab"), true);
            }
        }
}

// In JSON mode the logic grids hold ready rows instead of references: field, destination and
// condition in columns 1 to 3. Incomplete rows, unknown fields and ids rejected as duplicates are
// skipped.
void TConstruccion::LogicaJson()
{
    for (int r = 1; r < rj.strsaltos.RowCount(); ++r) {
        const QString sVar = rj.strsaltos.Cell(1, r), sDestino = rj.strsaltos.Cell(2, r);
        if (sVar.isEmpty() || sDestino.isEmpty() || duplicados.contains(MayusculasAscii(sVar))) continue;
        const int n = BuscaVariable(sVar);
        if (n < 0) continue;
        QString sT = sDestino;
        // A destination that is not a field is taken as a table, whose first field ends in "_1":
        // P5 becomes P5_1. CamposTablas must have run, or the lookup would not know the table
        // fields.
        if (!EsRechazar(sT) && BuscaVariable(sT) < 0) sT += QStringLiteral("_1");
        NuevoSalto(n, sT, rj.strsaltos.Cell(3, r), QString(), QStringLiteral("var"), -1, false);
    }
    for (int r = 1; r < rj.strfiltros.RowCount(); ++r) {
        const QString sVar = rj.strfiltros.Cell(1, r), sDestino = rj.strfiltros.Cell(2, r);
        if (sVar.isEmpty() || sDestino.isEmpty() || duplicados.contains(MayusculasAscii(sVar))) continue;
        const int n = BuscaVariable(sVar);
        if (n >= 0) NuevoFiltro(n, sDestino, rj.strfiltros.Cell(3, r), QString(), QStringLiteral("var"), 1);
    }
}

// Adds an automatic filter to each field whose codes all carry a condition, for the case where
// none of them holds. It covers the whole study, and the earlier automatic filter is removed first
// so that it reflects the present codes.
void TConstruccion::FiltrosCodigos()
{
    for (int n = 0; n < NumVariables(); ++n) {
        TVariableQue* v = DameVariable(n);
        if (!v) continue;
        if (!v->Codigos || v->Codigos->Count() == 0) {
            v->Metodo = 0;   // also a field the study had before
            continue;
        }
        QuitaFiltrosSistema(v->Filtros, QStringLiteral("Filtro por condiciones en códigos"));
        QStringList l;
        bool fTodas = true;
        // Stops at the first code without a condition, since that code can be offered in any case.
        // The list is then incomplete, but it is used only when the loop reached the end.
        for (int c = 0; c < v->Codigos->Count() && fTodas; ++c) {
            const QString s = (*v->Codigos)[c]->sCondicion;
            fTodas = !s.trimmed().isEmpty();
            l.append(s);
        }
        if (!fTodas) continue;
        NuevoFiltro(n, QStringLiteral("?"), NingunaCondicion(l), QStringLiteral("Filtro por condiciones en códigos"),
                    QStringLiteral("var"), -1);
        PonSistemaFiltro(n, DameVariable(n)->Filtros.Count() - 1, QStringLiteral("var"), true);
    }
}

// Names are settled before the hooks run, so that the tree and lists are built from the final
// ones. Each hook is optional. The closing message is the list of rejected rows if there are any,
// otherwise a plain notice.
void TConstruccion::Final()
{
    RenombraPorDefecto();
    if (enlaces.RenumerarVar) enlaces.RenumerarVar();
    if (enlaces.CrearArbol) enlaces.CrearArbol();
    if (enlaces.CargarListaIdiomas) enlaces.CargarListaIdiomas();
    if (enlaces.Progreso) enlaces.Progreso(QStringLiteral("Finalizado"));
    if (!op.fNoAutoAjustar && enlaces.AutoPosicionar) enlaces.AutoPosicionar();
    if (!errores.isEmpty()) MostrarAvisosCarga(errores);
    else MostrarMensajeInfo(QStringLiteral("Importación finalizada"), QStringLiteral("Importar estructura"));
}

// The order is fixed by what each pass looks up: codes need their fields and tables, table fields
// need the rows and codes from PasoCodigos, JSON jumps need the table fields, and the code filters
// need all codes in place. False means only that the checks stopped the build; rejected rows still
// give true.
bool TConstruccion::Ejecuta()
{
    if (!Comprobaciones()) return false;
    Idiomas();
    if (enlaces.Progreso) enlaces.Progreso(QStringLiteral("Creando campos"));
    PasoCampos();
    PasoCodigos();
    CamposTablas();
    if (rj.fJson) LogicaJson();
    FiltrosCodigos();
    Final();
    return true;
}

}   // namespace

// The builder is a temporary that lives for this one call. slErrores is emptied once the first
// checks have passed and then holds the messages of this build.
bool ConstruyeEstructura(TRejillasEstructura& r, const TOpcionesEstructura& op, QStringList& slErrores,
                         const TEnlacesEstructura& enlaces)
{
    return TConstruccion(r, op, slErrores, enlaces).Ejecuta();
}
