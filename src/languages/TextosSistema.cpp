/*
 * Turns the JSON of the system and user texts into grid cells and back, and fills, edits, checks
 * and saves the incidence and observation grids. Row 0 holds the headers and column 0 the row
 * numbers; user languages stand to the right of the system ones. The pages grid has a description
 * in column 1, so a language sits one column further right there than in the texts grid.
 * CargaGridsTextos comes before saving, because the TTextosSistema it returns gives the document
 * functions the first user column and the ids by row.
 */
#include "languages/TextosSistema.h"

#include "common/ListasSistema.h"
#include "common/PaginasAuto.h"
#include "common/Traduccion.h"

#include <algorithm>

// Headers are built with this text and later matched against it, so Tr must give the same answer
// when a grid is filled and when it is read.
QString SufijoSistema() { return Tr(" [SISTEMA]"); }
QString SufijoUsuario() { return Tr(" [USUARIO]"); }

namespace {
QString Si() { return Tr("Sí"); }
QString No() { return Tr("No"); }

bool ObjetoDe(const QByteArray& bytes, json::value& doc) { return JsonDeBytes(bytes, doc) && doc.is_object(); }

const json::array& ListaDe(const json::object& o, std::string_view k)
{
    static const json::array vacia;
    const json::array* a = JArray(o, k);
    return a ? *a : vacia;
}

// The "trad" of the entries of one element's "txt", by position.
QStringList Traducciones(const json::value& el)
{
    QStringList r;
    if (!el.is_object()) return r;
    for (const json::value& t : ListaDe(el.as_object(), "txt"))
        r << (t.is_object() ? JLeeTexto(t.as_object(), "trad") : QString());
    return r;
}

// 0 stands for an element that is no object, so the id lists still get one entry per row.
qint64 IdDe(const json::value& el) { return el.is_object() ? JLeeEntero(el.as_object(), "id") : 0; }

// Language headers of a file's "idiomas" from column c0 on.
int CabecerasIdiomas(const json::object& doc, TCeldasGrid& g, int c0, const QString& sSufijo)
{
    const json::array& idiomas = ListaDe(doc, "idiomas");
    g.SetColCount(c0 + int(idiomas.size()));
    int c = c0;
    for (const json::value& i : idiomas)
        g.SetCell(c++, 0, (i.is_object() ? JLeeTexto(i.as_object(), "des") : QString()) + sSufijo);
    return int(idiomas.size());
}

// The translations of a list into columns c0..c0+n-1 of rows 1.. (only rows that exist).
void LlenarColumnas(const json::array& lista, TCeldasGrid& g, int c0, int n)
{
    // Elements go to rows by position, not by id, the first one to row 1. The caller must have set
    // the row count, since elements beyond it are dropped. An element with fewer translations than
    // n leaves its other cells as they are.
    int r = 1;
    for (const json::value& el : lista) {
        if (r >= g.RowCount()) break;
        const QStringList t = Traducciones(el);
        for (int m = 0; m < std::min<int>(n, int(t.size())); ++m) g.SetCell(c0 + m, r, t[m]);
        ++r;
    }
}

QString DescripcionCabecera(const QString& sCabecera, const QString& sSufijo)
{
    const qsizetype n = sCabecera.indexOf(sSufijo);
    return n < 0 ? QString() : sCabecera.left(n);
}

// Language ids are numbered afresh from 1 at cIni: user columns 3 and 4 become ids 1 and 2.
// ListaDoc counts the same way, which ties a translation to its language. A cFin below cIni gives
// an empty list.
json::array IdiomasDoc(const TCeldasGrid& g, int cIni, int cFin, const QString& sSufijo)
{
    json::array a;
    for (int c = cIni; c <= cFin; ++c)
        a.push_back(json::object{{"id", c - cIni + 1}, {"des", AJson(DescripcionCabecera(g.Cell(c, 0), sSufijo))}});
    return a;
}

json::array ListaDoc(const TCeldasGrid& g, const QList<qint64>& ids, int cIni, int cFin)
{
    json::array a;
    for (int r = 1; r < g.RowCount(); ++r) {
        json::array txt;
        for (int c = cIni; c <= cFin; ++c) txt.push_back(json::object{{"id", c - cIni + 1}, {"trad", AJson(g.Cell(c, r))}});
        a.push_back(json::object{{"id", r - 1 < ids.size() ? ids[r - 1] : 0}, {"txt", std::move(txt)}});
    }
    return a;
}

// Shifts the columns right of the range to the left, then cuts the count. Removing 2 to 3 of 6
// columns moves 4 and 5 to 2 and 3, empties 4 and 5 and leaves 4 columns. A range that touches
// column 0 or passes the last column is ignored.
void QuitarColumnas(TCeldasGrid& g, int nIzq, int nDer)
{
    const int nAncho = nDer - nIzq + 1, nCols = g.ColCount();
    if (nIzq < 1 || nAncho < 1 || nDer >= nCols) return;
    for (int r = 0; r < g.RowCount(); ++r) {
        for (int c = nIzq; c + nAncho < nCols; ++c) g.SetCell(c, r, g.Cell(c + nAncho, r));
        for (int c = nCols - nAncho; c < nCols; ++c) g.SetCell(c, r, QString());
    }
    g.SetColCount(nCols - nAncho);
}

bool Vacias(const TCeldasGrid& g, int r, int nUltima)
{
    for (int c = 1; c <= nUltima; ++c)
        if (!g.Cell(c, r).isEmpty()) return false;
    return true;
}

bool Llenas(const TCeldasGrid& g, int r, int nUltima)
{
    for (int c = 1; c <= nUltima; ++c)
        if (g.Cell(c, r).isEmpty()) return false;
    return true;
}

bool EsSiNo(const QString& s) { return s == Si() || s == No(); }

void AvisoFila(QStringList& avisos, const TCeldasGrid& g, int r, const char* sMensaje)
{
    avisos << g.Cell(1, r) + QStringLiteral(": ") + Tr(sMensaje);
}

// cCapi is the first of three adjacent columns: 3 in the incidences grid, 2 in the observations
// grid.
void ComprobarModos(QStringList& avisos, const TCeldasGrid& g, int r, int cCapi)
{
    const char* const modos[3] = {"Error en \"CAPI\"", "Error en \"CATI\"", "Error en \"CAWI\""};
    for (int i = 0; i < 3; ++i)
        if (!EsSiNo(g.Cell(cCapi + i, r))) AvisoFila(avisos, g, r, modos[i]);
}
}   // namespace

// With two system languages and one user language the texts grid has 4 columns, its user column
// being 3, and the pages grid has 5, its user column being 4. A null pSistema leaves only the
// header row, so user languages then get headers but no texts.
TTextosSistema CargaGridsTextos(const QByteArray* pSistema, const QByteArray* pUsuario, TCeldasGrid& textos,
                                TCeldasGrid& paginas)
{
    TTextosSistema t;
    textos.SetColCount(1);
    textos.SetRowCount(1);
    paginas.SetColCount(2);
    paginas.SetRowCount(1);
    textos.Limpiar();
    paginas.Limpiar();
    json::value sis, usu;
    if (pSistema && !ObjetoDe(*pSistema, sis)) {
        t.fSistemaIlegible = true;
        return t;
    }
    int k = 0;
    if (pSistema) {
        const json::object& doc = sis.as_object();
        k = CabecerasIdiomas(doc, textos, 1, SufijoSistema());
        paginas.SetColCount(k + 2);
        for (int c = 1; c <= k; ++c) paginas.SetCell(c + 1, 0, textos.Cell(c, 0));
        const json::array& lt = ListaDe(doc, "textos");
        textos.SetRowCount(int(lt.size()) + 1);
        for (const json::value& el : lt) t.ilIDIdioma << IdDe(el);
        LlenarColumnas(lt, textos, 1, k);
        const json::array& lp = ListaDe(doc, "pagaa");
        paginas.SetRowCount(int(lp.size()) + 1);
        for (const json::value& el : lp) t.ilIDIdioma2 << IdDe(el);
        LlenarColumnas(lp, paginas, 2, k);
    }
    for (int r = 1; r < textos.RowCount(); ++r) textos.SetCell(0, r, QString::number(r));
    for (int r = 1; r < paginas.RowCount(); ++r) {
        paginas.SetCell(0, r, QString::number(r));
        paginas.SetCell(1, r, DescripcionPaginaAuto(r));
    }
    // Set before the user file is looked at, so both early returns below carry the right first
    // user column.
    t.nIdiomasUsu = k + 1;
    if (!pUsuario) return t;
    if (!ObjetoDe(*pUsuario, usu)) {
        t.fUsuarioIlegible = true;
        return t;
    }
    const json::object& doc = usu.as_object();
    const int u = CabecerasIdiomas(doc, textos, k + 1, SufijoUsuario());
    paginas.SetColCount(k + 2 + u);
    for (int i = 0; i < u; ++i) paginas.SetCell(k + 2 + i, 0, textos.Cell(k + 1 + i, 0));
    // User texts join the system rows by position; their own ids are not read.
    LlenarColumnas(ListaDe(doc, "textos"), textos, k + 1, u);
    LlenarColumnas(ListaDe(doc, "pagaa"), paginas, k + 2, u);
    return t;
}

json::object DocumentoTextos(const TCeldasGrid& textos, const TCeldasGrid& paginas, const TTextosSistema& t)
{
    const int k = t.nIdiomasUsu - 1;
    json::object o;
    o["idiomas"] = IdiomasDoc(textos, 1, k, SufijoSistema());
    o["textos"] = ListaDoc(textos, t.ilIDIdioma, 1, k);
    o["pagaa"] = ListaDoc(paginas, t.ilIDIdioma2, 2, k + 1);
    return o;
}

// Rows carry the ids of the system file. Without user columns the last column lies before the
// first user one, so "idiomas" and the "txt" lists come out empty while the rows are still
// written.
json::object DocumentoTextosUsuario(const TCeldasGrid& textos, const TCeldasGrid& paginas, const TTextosSistema& t)
{
    json::object o;
    o["idiomas"] = IdiomasDoc(textos, t.nIdiomasUsu, textos.ColCount() - 1, SufijoUsuario());
    o["textos"] = ListaDoc(textos, t.ilIDIdioma, t.nIdiomasUsu, textos.ColCount() - 1);
    o["pagaa"] = ListaDoc(paginas, t.ilIDIdioma2, t.nIdiomasUsu + 1, paginas.ColCount() - 1);
    return o;
}

namespace {
void CargaGridSistema(const QList<QStringList>& filas, TCeldasGrid& g, const QStringList& cabeceras, int nPrimero)
{
    g.SetColCount(int(cabeceras.size()));
    // One row for the headers and one blank row at the end: 3 rows of data give 5, with numbers in
    // rows 1 to 3 only.
    g.SetRowCount(int(filas.size()) + 2);
    g.Limpiar();
    for (int c = 0; c < cabeceras.size(); ++c) g.SetCell(c, 0, cabeceras[c]);
    for (int i = 0; i < filas.size(); ++i) {
        g.SetCell(0, i + 1, QString::number(nPrimero + i));
        for (int c = 0; c < filas[i].size() && c + 1 < cabeceras.size(); ++c) g.SetCell(c + 1, i + 1, filas[i][c]);
    }
}
}   // namespace

void CargaGridIncidencias(const QList<QStringList>& filas, TCeldasGrid& g)
{
    CargaGridSistema(filas, g,
                     {QString(), Tr("Descripción"), Tr("Tipo"), Tr("Capi"), Tr("Cati"), Tr("Cawi"), Tr("Mostrar fuera"),
                      Tr("Mostrar dentro")},
                     501);
}

void CargaGridObservaciones(const QList<QStringList>& filas, TCeldasGrid& g)
{
    CargaGridSistema(filas, g, {Tr("Nº"), Tr("Observaciones"), Tr("Capi"), Tr("Cati"), Tr("Cawi")}, 1);
}

QStringList TiposIncidenciaLista()
{
    QStringList l;
    // Code 3 comes last, so a position in this list is not a type code: position 3 holds code 4.
    // CodigoTipoIncidencia maps back by the text.
    for (int n : {0, 1, 2, 4, 5, 6, 3}) l << NombreTipoIncidencia(n);
    return l;
}

int CodigoTipoIncidencia(const QString& sTipo)
{
    for (int n = 0; n < 7; ++n)
        if (NombreTipoIncidencia(n) == sTipo) return n;
    return -1;
}

json::object DocumentoIncidencias(const TCeldasGrid& g)
{
    json::array a;
    for (int r = 1; r < g.RowCount(); ++r) {
        // A row with an empty cell is left out without a message, and so is the blank last row.
        if (!Llenas(g, r, 7)) continue;
        json::object o;
        o["des"] = AJson(g.Cell(1, r));
        const int nTipo = CodigoTipoIncidencia(g.Cell(2, r));
        if (nTipo >= 0) o["tip"] = nTipo;
        const char* const claves[5] = {"capi", "cati", "cawi", "fue", "den"};
        // The keys follow columns 3 to 7; a cell that is not exactly the "Sí" text is stored as
        // false.
        for (int i = 0; i < 5; ++i) o[claves[i]] = g.Cell(3 + i, r) == Si();
        a.push_back(std::move(o));
    }
    return json::object{{"incidencias", std::move(a)}};
}

json::object DocumentoObservaciones(const TCeldasGrid& g)
{
    json::array a;
    for (int r = 1; r < g.RowCount(); ++r) {
        if (!Llenas(g, r, 4)) continue;
        a.push_back(json::object{{"des", AJson(g.Cell(1, r))},
                                 {"capi", g.Cell(2, r) == Si()},
                                 {"cati", g.Cell(3, r) == Si()},
                                 {"cawi", g.Cell(4, r) == Si()}});
    }
    return json::object{{"observaciones", std::move(a)}};
}

// Splits the text at control characters, with CR as the end of a line. TAB and LF only separate
// cells, and a run of them counts once, so the LF of a CR LF falls away. With room in the grid,
// "a", TAB, "b", CR LF, "c" pasted at column 2, row 5 fills (2, 5), (3, 5) and (2, 6). On the last
// row bajar stays put, so further lines overwrite that row.
int PegarColumnaTextos(TCeldasGrid& g, int c0, int r, const QString& sTexto)
{
    const qsizetype n = sTexto.size();
    const int nUltimaFila = g.RowCount() - 1, nUltimaCol = g.ColCount() - 1;
    auto control = [&](qsizetype i) { return sTexto[i].unicode() < 32; };
    auto bajar = [&] {
        if (r < nUltimaFila) ++r;
    };
    int c = c0;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && control(i) && sTexto[i] != QLatin1Char('\r')) ++i;
        if (i >= n) break;
        if (sTexto[i] == QLatin1Char('\r')) {   // an empty line
            ++i;
            c = c0;
            bajar();
            continue;
        }
        const qsizetype nIni = i;
        while (i < n && !control(i)) ++i;
        g.SetCell(c, r, sTexto.mid(nIni, i - nIni).trimmed());
        // The last column also ends a line, so TAB-separated cells pasted into it run downwards. A
        // CR found there is taken now, or it would count as an empty line and skip a row.
        if ((i < n && sTexto[i] == QLatin1Char('\r')) || c >= nUltimaCol) {
            if (i < n && sTexto[i] == QLatin1Char('\r')) ++i;
            c = c0;
            bajar();
        } else if (i < n) {
            ++c;
        }
    }
    return r;
}

int PegarColumnaPaginas(TCeldasGrid& g, int c, int r, const QString& sTexto)
{
    const QStringList valores = LineasPegadoPaginas(sTexto);
    for (const QString& v : valores) {
        g.SetCell(c, r, v);
        if (r < g.RowCount() - 1) ++r;
    }
    return r;
}

// Writes the first line at r and each further one into a row added at the end. A line ends at a CR
// or once nUltimaCol is filled. Started on the blank row 4 of a grid with 5 rows, one full line
// fills row 4, adds a blank row 5 and returns 5. An empty line writes an empty cell and adds a row
// too.
int PegarFilasSistema(TCeldasGrid& g, int r, const QString& sTexto, int nUltimaCol, bool fNumerar)
{
    const qsizetype n = sTexto.size();
    auto control = [&](qsizetype i) { return sTexto[i].unicode() < 32; };
    int c = 1;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && control(i) && sTexto[i] != QLatin1Char('\r')) ++i;
        if (i >= n) break;
        const qsizetype nIni = i;
        while (i < n && !control(i)) ++i;
        g.SetCell(c, r, sTexto.mid(nIni, i - nIni).trimmed());
        const bool fCR = i < n && sTexto[i] == QLatin1Char('\r');
        // A text that stops before nUltimaCol without a CR leaves through here, so no new row is
        // added.
        if (!fCR && c < nUltimaCol) {
            ++c;
            continue;
        }
        if (fCR) ++i;
        c = 1;
        const int nUltima = g.RowCount() - 1;
        if (fNumerar) g.SetCell(0, nUltima, QString::number(nUltima));
        g.SetRowCount(nUltima + 2);
        g.LimpiarFila(nUltima + 1);
        r = nUltima + 1;
    }
    return r;
}

QString CopiaFilas(const TCeldasGrid& g, int nDesde, int nHasta, int nColIni, int nColFin)
{
    QString s;
    // Starts at row 1 at the earliest, so the headers are not copied, and an nHasta beyond the
    // grid is harmless.
    for (int r = std::max(nDesde, 1); r <= nHasta && r < g.RowCount(); ++r) {
        QStringList celdas;
        for (int c = nColIni; c <= nColFin; ++c) celdas << g.Cell(c, r);
        s += celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return s;
}

QString CopiaFilasPaginas(const TCeldasGrid& g, int nDesde, int nHasta, int nColIni, int nColFin)
{
    QString s;
    for (int r = std::max(nDesde, 1); r <= nHasta && r < g.RowCount(); ++r) {
        QStringList celdas{DescripcionCopiada(g.Cell(1, r))};
        for (int c = nColIni; c <= nColFin; ++c) celdas << g.Cell(c, r);
        s += celdas.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    }
    return s;
}

bool SonIdiomasUsuario(const TCeldasGrid& g, int nIzq, int nDer)
{
    // An empty or out-of-range selection is refused here, since the loop would accept a range in
    // which it has nothing to look at.
    if (nIzq < 1 || nDer < nIzq || nDer >= g.ColCount()) return false;
    for (int c = nIzq; c <= nDer; ++c)
        if (!g.Cell(c, 0).endsWith(SufijoUsuario())) return false;
    return true;
}

void QuitarIdiomasUsuario(TCeldasGrid& textos, TCeldasGrid& paginas, bool fPaginas, int nIzq, int nDer)
{
    // Going from texts to pages is one column right, going back one left: texts 3 to 4 match pages
    // 4 to 5.
    const int nDesp = fPaginas ? -1 : 1;
    QuitarColumnas(fPaginas ? paginas : textos, nIzq, nDer);
    QuitarColumnas(fPaginas ? textos : paginas, nIzq + nDesp, nDer + nDesp);
}

void AnadirIdiomaUsuario(TCeldasGrid& textos, TCeldasGrid& paginas, const QString& sDes, const QString& sBase,
                         const json::object* doc)
{
    const int ct = textos.ColCount(), cp = paginas.ColCount();
    textos.SetColCount(ct + 1);
    paginas.SetColCount(cp + 1);
    for (int r = 0; r < textos.RowCount(); ++r) textos.SetCell(ct, r, QString());
    for (int r = 0; r < paginas.RowCount(); ++r) paginas.SetCell(cp, r, QString());
    textos.SetCell(ct, 0, sDes + SufijoUsuario());
    paginas.SetCell(cp, 0, sDes + SufijoUsuario());
    if (!doc) return;
    std::optional<qint64> nBase;
    for (const json::value& i : ListaDe(*doc, "idiomas"))
        if (i.is_object() && JLeeTexto(i.as_object(), "des") == sBase) {
            nBase = JLeeEntero(i.as_object(), "id");
            break;
        }
    if (!nBase) return;
    // Rows match by position, but the translation is picked by the base language's id, so its
    // place inside "txt" does not matter. r also advances for an element that is no object, which
    // keeps later texts on their rows.
    auto llenar = [&](std::string_view sLista, TCeldasGrid& g, int c) {
        int r = 1;
        for (const json::value& el : ListaDe(*doc, sLista)) {
            if (r >= g.RowCount()) break;
            if (el.is_object())
                for (const json::value& t : ListaDe(el.as_object(), "txt"))
                    if (t.is_object() && JLeeEntero(t.as_object(), "id", -1) == *nBase)
                        g.SetCell(c, r, JLeeTexto(t.as_object(), "trad"));
            ++r;
        }
    };
    llenar("textos", textos, ct);
    llenar("pagaa", paginas, cp);
}

QStringList IdiomasDeCabecera(const TCeldasGrid& textos, bool fUsuario)
{
    const QString sSufijo = fUsuario ? SufijoUsuario() : SufijoSistema();
    QStringList l;
    for (int c = 1; c < textos.ColCount(); ++c)
        if (textos.Cell(c, 0).endsWith(sSufijo)) l << textos.Cell(c, 0).chopped(sSufijo.size());
    return l;
}

void QuitarFilasSistema(TCeldasGrid& g, int nDesde, int nHasta)
{
    const int nUltima = g.RowCount() - 1;
    nDesde = std::max(nDesde, 1);
    // Keeps the blank last row out of the range. In a grid of 5 rows, removing 2 to 4 becomes 2 to
    // 3 and leaves the header, row 1 and the blank row.
    nHasta = std::min(nHasta, nUltima - 1);
    if (nHasta >= nDesde) {
        g.QuitarFilas(nDesde, nHasta - nDesde + 1);
        g.LimpiarFila(g.RowCount() - 1);
    }
    for (int r = 1; r < g.RowCount() - 1; ++r) g.SetCell(0, r, QString::number(r));
}

QStringList ComprobarIncidencias(const TCeldasGrid& g)
{
    QStringList avisos;
    const QStringList tipos = TiposIncidenciaLista();
    auto enLista = [](const QStringList& l, const QString& s) { return l.contains(s, Qt::CaseInsensitive); };
    for (int r = 1; r < g.RowCount(); ++r) {
        if (Vacias(g, r, 7)) continue;
        const QString sTipo = g.Cell(2, r);
        if (!enLista(tipos, sTipo)) AvisoFila(avisos, g, r, "Error en \"Tipo\"");
        if (!enLista({Si(), No()}, g.Cell(6, r))) AvisoFila(avisos, g, r, "Error en \"Mostrar fuera\"");
        // "Sí" is accepted in column 7 only for types 0 and 4; for the others "No" is the one
        // valid answer.
        const bool fDentroSi = sTipo == NombreTipoIncidencia(0) || sTipo == NombreTipoIncidencia(4);
        const QString sDentro = g.Cell(7, r);
        if (!(sDentro == No() || (fDentroSi && sDentro == Si()))) AvisoFila(avisos, g, r, "Error en \"Mostrar dentro\"");
        ComprobarModos(avisos, g, r, 3);
    }
    return avisos;
}

QStringList ComprobarObservaciones(const TCeldasGrid& g)
{
    QStringList avisos;
    // One filled cell is enough for a row to be checked, and a row with three valid answers but no
    // text gives no warning.
    for (int r = 1; r < g.RowCount(); ++r)
        if (!Vacias(g, r, 4)) ComprobarModos(avisos, g, r, 2);
    return avisos;
}
