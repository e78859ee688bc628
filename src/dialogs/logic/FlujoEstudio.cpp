/*
 * Loads a study's jumps, filters, controls, default values and table references into five cell
 * grids, lets them be searched, copied, pasted and deleted there, checks them, and writes them
 * back to the model. Cargar sets up the headers and then fills each grid, recording on the way
 * which owners it visited. Comprobar gathers the problems grid by grid, and ValidarYGuardarLogica
 * turns them into text reports in the study folder. Escribir empties the lists of the recorded
 * owners and rebuilds them from the rows, so it depends on an earlier Cargar and on a check
 * without problems. Conditions are held in the model with Spanish operators and shown with those
 * of sIdioma, so they are translated on each crossing.
 */
#include "dialogs/logic/FlujoEstudio.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/TEvaluador.h"

#include "checking/Referencias.h"
#include "checking/ValidaExpresion.h"
#include "common/Codificacion.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TImagen.h"
#include "model/TPregunta.h"
#include "model/TSonido.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <unordered_map>

namespace {

// Hidden columns of the jump and filter grids only, right after the last visible one (4). In the
// control and default-value grids the columns past the visible ones hold texts per language
// instead, so these two numbers must not be used there.
constexpr int nColSistema = 5, nColIncidencia = 6;
const QString sEmail = QStringLiteral("@EMAIL@");
const QString sFiltroCodigos = QStringLiteral("Filtro por condiciones en códigos");

// Special targets, compared exactly: those of both grids, then the jumps' and the filters' own.
const char* const aEspeciales[] = {"@FINALIZAR@",     "@RECHAZAR@",      "@RECHAZARCALIDAD@", "@APLAZAR@",
                                   "@MODTEL@",        "@RECHAZARLISTA@", "@EMAIL@",           "@APLAZARLISTA@",
                                   "@STOPRECORDING@", "@STARTRECORDING@", "@URLEXTERNA@",     "@AUTOADMINISTRAR@"};

// The comparison is case-sensitive. "?" and "$" pass only as filter targets and "@CAMBIARIDIOMA@"
// only as a jump target; the table above holds for both grids.
bool EsEspecial(const QString& s, bool fFiltros)
{
    for (const char* e : aEspeciales)
        if (s == QLatin1String(e)) return true;
    if (fFiltros) return s == QLatin1String("?") || s == QLatin1String("$");
    return s == QLatin1String("@CAMBIARIDIOMA@");
}

bool TieneParametrosCorreo(const QString& s)
{
    // Only the presence of the three markers counts, in any order; what follows each "=" is not
    // looked at here.
    return s.contains(QLatin1String("#EMAIL#=")) && s.contains(QLatin1String("#ASUNTO#=")) &&
           s.contains(QLatin1String("#CUERPO#="));
}

QString Linea(const char* sMensaje, const QString& sEtiqueta)
{
    // The messages carry a literal "%s" that is also part of the translation key, so the label
    // goes in by replacement after Tr, not before it.
    return Tr(sMensaje).replace(QStringLiteral("%s"), sEtiqueta);
}

int Entero(const QString& s, int nDefecto)
{
    bool fOk = false;
    // Blanks around the number are accepted. An empty cell, as in a row typed by hand, gives
    // nDefecto.
    const int n = s.trimmed().toInt(&fOk);
    return fOk ? n : nDefecto;
}

// The action number of a cell's text; -1 for any other text.
int AccionDeTexto(const QString& s)
{
    // The cell is matched against the translated names, exactly, so the text put in by
    // CargarGridControl or chosen from Acciones must be in the language Tr gives now. A -1 is
    // reported by ComprobarControl and makes Escribir pass over the row.
    if (s == Tr("No admitir")) return nAccionNoAdmitir;
    if (s == Tr("Advertir")) return nAccionAdvertir;
    if (s == Tr("Envío de e-mail")) return nAccionEmail;
    return -1;
}

// Leading and trailing blanks removed.
QString SinBlancos(const QString& s)
{
    // Only the space character goes; tabs and other white space stay, unlike with
    // QString::trimmed. A text made up of spaces gives an empty one, since j stops at i.
    qsizetype i = 0, j = s.size();
    while (i < j && s[i] == u' ') ++i;
    while (j > i && s[j - 1] == u' ') --j;
    return s.mid(i, j - i);
}

// The length a pasted value is cut to in grid g, column c; 0: not cut.
int LimitePegado(int g, int c)
{
    switch (g) {
    case gfSaltos:
    case gfFiltros:
        // Names in columns 1 and 2 are cut to 40 characters, the condition to 4096, and the
        // description in column 4 is left whole because it may carry a complete mail text.
        return c <= 2 ? 40 : c == 3 ? 4096 : 0;
    case gfControl:
        // The message in column 4 is not cut, for the same reason as a jump's description.
        return c == 1 ? 40 : c <= 3 ? 4096 : 0;
    default:
        return c == 1 ? 40 : 4096;
    }
}

// The registry number of each field, by object, for the page walks.
std::unordered_map<const TVariableQue*, int> NumerosVariables()
{
    // Built once per walk so that each component is found by its address instead of by a search
    // through the registry. The numbers hold only while no field is added or removed, so the map
    // is not kept between walks.
    std::unordered_map<const TVariableQue*, int> m;
    const int n = NumVariables();
    m.reserve(size_t(n));
    for (int i = 0; i < n; ++i) m.emplace(DameVariable(i), i);
    return m;
}

// Calls f(kind, number, name) for every component of pages 1 .. n of the
// kinds the walk takes, in display order.
template <class F>
void RecorrerPaginas(bool fImagenes, F f)
{
    // Only what stands on a page reaches f: a registered field that no page shows is not visited.
    // The control and reference grids go through the registry instead, so their set of owners can
    // be larger.
    const auto numeros = NumerosVariables();
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int q = 1; q <= NumPreguntas(p); ++q) {
            const TPregunta* preg = DamePregunta(p, q);
            if (!preg) continue;
            for (const auto& c : preg->ListCompo) {
                switch (c->Tipo) {
                case TcVariable:
                    if (const TVariableQue* v = DameVariablePreg(p, q, c->nIndice)) {
                        const auto it = numeros.find(v);
                        // Excluded fields are left out here, which also keeps them out of the
                        // recorded owners, so Escribir does not empty their lists.
                        if (it != numeros.end() && !TFlujoEstudio::VariableExcluida(*v))
                            f(QStringLiteral("var"), it->second, v->sNomVar);
                    }
                    break;
                case TcSonido:
                    if (const TSonido* s = DameSonido(p, q, c->nIndice)) {
                        // A negative number means the object is not in its registry. Such an owner
                        // could not be looked up again when writing, so it is skipped.
                        const int n = IndiceRegistro(s);
                        if (n >= 0) f(QStringLiteral("son"), n, s->sNombre);
                    }
                    break;
                case TcVideo:
                    if (const TVideo* s = DameVideo(p, q, c->nIndice)) {
                        const int n = IndiceRegistro(s);
                        if (n >= 0) f(QStringLiteral("vid"), n, s->sNombre);
                    }
                    break;
                case TcImagen:
                    // Images are passed on only for the default values; the jump and filter walks
                    // ask for none, and Escribir has no branch that empties jumps of an image.
                    if (!fImagenes) break;
                    if (const TImagen* s = DameImagen(p, q, c->nIndice)) {
                        const int n = IndiceRegistro(s);
                        if (n >= 0) f(QStringLiteral("img"), n, s->sNombre);
                    }
                    break;
                default:
                    break;
                }
            }
        }
}

// The default-value list of an owner; null when it has none.
TListaPropia<TValDefQue>* ListaValdef(const QString& sTipo, int n)
{
    // The pointer leads to the list inside the owner, which keeps it; callers may clear or read it
    // but must not delete it. An unknown kind or a number without an object gives null.
    if (sTipo == QLatin1String("var")) {
        TVariableQue* v = DameVariable(n);
        return v ? &v->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("img")) {
        TImagen* o = DameImagenRegistro(n);
        return o ? &o->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("son")) {
        TSonido* o = DameSonidoRegistro(n);
        return o ? &o->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("vid")) {
        TVideo* o = DameVideoRegistro(n);
        return o ? &o->ValDefs : nullptr;
    }
    return nullptr;
}

// The prepared condition of a jump, filter or control: Spanish operators, upper case outside quotes.
QString CondicionGuardar(const QString& s) { return MayusculasFueraDeComillas(s); }

}   // namespace

TFlujoEstudio::TFlujoEstudio(const std::array<TCeldasGrid*, nGridsFlujo>& c, const QString& sIdi)
    : celdas(c), sIdioma(sIdi)
{
    // Settings shared by the five grids; nClave is the one key column and differs by grid: the
    // target for jumps, the condition for filters, the owner for controls and column 2 for the
    // other two.
    const auto comun = [](int nClave) {
        TParamGrid p;
        p.F = 1;
        p.columnasClave = {nClave};
        p.fAtajos = false;
        p.borrado.forma = TBorradoGrid::QuitarFilas;
        return p;
    };
    for (int g : {gfSaltos, gfFiltros}) {
        TParamGrid p = comun(g == gfSaltos ? 2 : 3);
        p.editores[1] = TEditorColumna::Texto(255);
        p.editores[2] = TEditorColumna::Texto(255);
        p.editores[3] = TEditorColumna::Texto(1024);
        p.editores[4] = TEditorColumna::Texto(255);
        p.nUltimaColMovil = 4;
        // The hidden columns 5 and 6 are not in the list, so the system mark and the incidence
        // number are not among the columns to copy. A row without them is written back as a
        // non-system one with incidence -1.
        p.copia.columnas = {1, 2, 3, 4};
        p.copia.conBlanco = {2, 4};
        params[g] = p;
    }
    {
        TParamGrid p = comun(1);
        p.editores[1] = TEditorColumna::Texto();
        p.editores[2] = TEditorColumna::Texto(4096);
        p.editores[3] = TEditorColumna::Lista(QStringLiteral("ComboAcc"));
        p.editores[4] = TEditorColumna::Texto();
        // The drop-down's store leaves the trailing row as it is.
        p.columnasQuePrueban = {1, 2, 4};
        p.nUltimaColMovil = 4;
        p.copia.columnas = {1, 2, 3, 4};
        params[gfControl] = p;
    }
    {
        TParamGrid p = comun(2);
        p.editores[1] = TEditorColumna::Texto(255);
        p.editores[2] = TEditorColumna::Texto(4096);
        p.editores[3] = TEditorColumna::Texto(4096);
        p.nUltimaColMovil = 3;
        p.copia.columnas = {1, 2, 3};
        p.copia.conBlanco = {2, 3};
        params[gfValdef] = p;
    }
    {
        TParamGrid p = comun(2);
        for (int c = 1; c <= 3; ++c) p.editores[c] = TEditorColumna::Texto(255);
        for (int c = 4; c <= 7; ++c) p.editores[c] = TEditorColumna::Texto(4096);
        p.nUltimaColMovil = 7;
        p.copia.columnas = {1, 2, 3, 4, 5, 6, 7};
        p.copia.conBlanco = {4, 5, 6, 7};
        params[gfRef] = p;
    }
}

bool TFlujoEstudio::VariableExcluida(const TVariableQue& v)
{
    // Two conventions for "none" meet in these tests: nCuadro, nFotoPanel and nScroll use -1,
    // while the numbers on the next line use 0. Mixing them up would exclude every field or let
    // grouped ones through.
    if (v.nCuadro != -1 || v.fVarID) return true;
    if (v.nRegla || v.nSuper || v.nPodium || v.nReglaCaras || v.nRank || v.nSlider || v.nFlash) return true;
    if (v.nFotoPanel != -1 || v.nScroll != -1) return true;
    return !v.nCarrusel.isEmpty() || !v.sRegla.isEmpty() || !v.sSuper.isEmpty() || !v.sPodium.isEmpty() ||
           !v.sRank.isEmpty() || !v.sSlider.isEmpty();
}

// This bounds the search, the wrap of a paste and the column count. Hidden data begins in the next
// column, so another visible column means moving the constants for the hidden ones and the 4 + and
// 3 + sums in the load methods.
int TFlujoEstudio::UltimaVisible(int g) const { return g == gfValdef ? 3 : g == gfRef ? 7 : 4; }

// The order is that of the list shown and is unrelated to the action numbers; AccionDeTexto goes
// back from text to number.
QStringList TFlujoEstudio::Acciones() { return {Tr("Advertir"), Tr("No admitir"), Tr("Envío de e-mail")}; }

QString TFlujoEstudio::DeEs(const QString& s) const { return TraducirOperadores(s, QStringLiteral("es"), sIdioma); }
QString TFlujoEstudio::AEs(const QString& s) const { return TraducirOperadores(s, sIdioma, QStringLiteral("es")); }

QList<int> TFlujoEstudio::IdiomasExtra() const
{
    // The editing language is left out because it has a visible column of its own. The order of
    // this list decides which hidden column each language gets; without a study the list is empty.
    QList<int> il;
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->nIdioma != gEdicion.nIdiomaEdicion) il << i->nIdioma;
    return il;
}

void TFlujoEstudio::PonerCabeceras()
{
    // The entries follow the numbers of the grids, as do the arrays of questions, report names and
    // messages below; a new grid or another order has to be carried through all of them.
    const QStringList cab[nGridsFlujo] = {
        {Tr("Variable"), Tr("Variable destino"), Tr("Condición"), Tr("Descripción")},
        {Tr("Variable"), Tr("Variable destino"), Tr("Condición"), Tr("Descripción")},
        {Tr("Variable"), Tr("Condición del control"), Tr("Acción"), Tr("Mensaje")},
        {Tr("Variable"), Tr("Referencia"), Tr("Condición")},
        {Tr("Variable"), Tr("Tabla "), Tr("Campos a mostrar"), Tr("Dato a obtener"), Tr("Campo ordenación"),
         Tr("Condición"), Tr("Where de SQL")}};
    for (int g = 0; g < nGridsFlujo; ++g) {
        TCeldasGrid& c = *celdas[g];
        // Each grid is emptied down to its header and one blank row. The hidden language headers
        // go too, which is why the load methods write them afterwards.
        c.Limpiar();
        c.SetFixedRows(1);
        c.SetFixedCols(1);
        c.SetColCount(UltimaVisible(g) + 1);
        c.SetRowCount(2);
        c.SetCell(0, 0, QString());
        for (int k = 0; k < cab[g].size(); ++k) c.SetCell(k + 1, 0, cab[g][k]);
    }
}

void TFlujoEstudio::NuevaFila(int g, const QStringList& valores)
{
    TCeldasGrid& c = *celdas[g];
    // The last row is kept blank as the place for new entries, so it is filled and another blank
    // one is added. With only the header and the blank row, RowCount is 2: the values go to row 1,
    // the count becomes 3 and row 2 is cleared. Cell 0 of the new last row stays empty, which is
    // how Pegar recognises it.
    const int r = c.RowCount() - 1;
    c.SetCell(0, r, QString::number(r));
    for (int k = 0; k < valores.size(); ++k) c.SetCell(k + 1, r, valores[k]);
    c.SetRowCount(r + 2);
    c.LimpiarFila(r + 1);
}

void TFlujoEstudio::Cargar()
{
    // The headers must come first: they clear the grids, and NuevaFila needs the blank last row
    // they leave.
    PonerCabeceras();
    CargarGridSaltos();
    CargarGridFiltros();
    CargarGridControl();
    CargarGridValdef();
    CargarGridRef();
}

void TFlujoEstudio::CargarGridSaltos()
{
    // The owners recorded here serve for the filters as well, since CargarGridFiltros makes the
    // same walk. Each one is recorded even if it has no jumps, so that Escribir empties its
    // filters before adding the rows again; an owner left out would end up with them twice.
    duenosSalFil.clear();
    RecorrerPaginas(false, [this](const QString& sTipo, int n, const QString& sNombre) {
        duenosSalFil.push_back({sTipo, n});
        const int nSaltos = NumSaltos(n, sTipo);
        for (int i = 0; i < nSaltos; ++i) {
            QString sDestino, sCondicion, sDescrip;
            DameDestinoSalto(n, i, sTipo, sDestino);
            DameCondicionSalto(n, i, sTipo, sCondicion);
            DameDescripSalto(n, i, sTipo, sDescrip);
            // The six values fall into cells 1 to 6, so the last two land in the hidden
            // nColSistema and nColIncidencia. The row keeps its system mark and incidence number
            // through an edit that way.
            NuevaFila(gfSaltos, {sNombre, sDestino, DeEs(sCondicion), sDescrip,
                                 DameSistemaSalto(n, i, sTipo) ? QStringLiteral("1") : QStringLiteral("0"),
                                 QString::number(DameIncidenciaSalto(n, i, sTipo))});
        }
    });
}

void TFlujoEstudio::CargarGridFiltros()
{
    RecorrerPaginas(false, [this](const QString& sTipo, int n, const QString& sNombre) {
        const int nFiltros = NumFiltros(n, sTipo);
        for (int i = 0; i < nFiltros; ++i) {
            QString sDestino, sCondicion, sDescrip;
            DameDestinoFiltro(n, i, sTipo, sDestino);
            DameCondicionFiltro(n, i, sTipo, sCondicion);
            DameDescripFiltro(n, i, sTipo, sDescrip);
            NuevaFila(gfFiltros, {sNombre, sDestino, DeEs(sCondicion), sDescrip,
                                  DameSistemaFiltro(n, i, sTipo) ? QStringLiteral("1") : QStringLiteral("0"),
                                  QString::number(DameIncidenciaFiltro(n, i, sTipo))});
        }
    });
}

void TFlujoEstudio::CargarGridControl()
{
    ilIdiomasC = IdiomasExtra();
    // This is the number of the last language column, not a count of languages: with two extra
    // ones, columns 5 and 6 are used and nIdiomas is 6. The header row of those columns holds the
    // language number, which Escribir reads back to know where each text belongs.
    nIdiomas = 4 + int(ilIdiomasC.size());
    TCeldasGrid& c = *celdas[gfControl];
    for (int k = 0; k < ilIdiomasC.size(); ++k) c.SetCell(5 + k, 0, QString::number(ilIdiomasC[k]));
    duenosRegistro.clear();
    for (int n = 0; n < NumVariables(); ++n) {
        const TVariableQue* v = DameVariable(n);
        // This goes through the whole registry, so fields on no page are included. CargarGridRef
        // applies the same test, and for that reason duenosRegistro is enough for emptying both
        // the controls and the references.
        if (!v || VariableExcluida(*v)) continue;
        duenosRegistro.push_back(n);
        for (const auto& ctl : v->Controles) {
            QStringList fila{v->sNomVar, DeEs(ctl->sCondicion), NombreAccionControl(ctl->Accion),
                             ctl->RetornaControl(gEdicion.nIdiomaEdicion)};
            for (int nIdi : ilIdiomasC) fila << ctl->RetornaControl(nIdi);
            NuevaFila(gfControl, fila);
        }
    }
}

void TFlujoEstudio::CargarGridValdef()
{
    ilIdiomasV = IdiomasExtra();
    // As in the control grid, this is the last hidden language column; here they start at 4
    // because only three are visible.
    nIdiomasV = 3 + int(ilIdiomasV.size());
    TCeldasGrid& c = *celdas[gfValdef];
    for (int k = 0; k < ilIdiomasV.size(); ++k) c.SetCell(4 + k, 0, QString::number(ilIdiomasV[k]));
    duenosValdef.clear();
    RecorrerPaginas(true, [this](const QString& sTipo, int n, const QString& sNombre) {
        // Recorded before the list is looked at, so that an owner without default values is still
        // emptied when writing.
        duenosValdef.push_back({sTipo, n});
        const TListaPropia<TValDefQue>* l = ListaValdef(sTipo, n);
        if (!l) return;
        const bool fVar = sTipo == QLatin1String("var");
        for (const auto& d : *l) {
            QStringList fila{sNombre, d->RetornaValdef(gEdicion.nIdiomaEdicion), DeEs(d->sCondicion)};
            // Only a field's value with texts per language fills the hidden columns. In the other
            // rows they stay empty, and Escribir passes over empty ones.
            if (fVar && !d->ilValDef.IsEmpty())
                for (int nIdi : ilIdiomasV) fila << d->RetornaValdef(nIdi);
            NuevaFila(gfValdef, fila);
        }
    });
}

void TFlujoEstudio::CargarGridRef()
{
    for (int n = 0; n < NumVariables(); ++n) {
        const TVariableQue* v = DameVariable(n);
        if (!v || VariableExcluida(*v)) continue;
        for (const auto& r : v->RefTabs)
            NuevaFila(gfRef, {v->sNomVar, r->sTabla, r->sCamposAVisualizar, r->sCampoMostrar, r->sOrden,
                              DeEs(r->sCondicion), r->sCondicionSQL});
    }
}

bool TFlujoEstudio::Buscar(int g, const QString& sTexto, int nDir, TCeldaGrid& actual) const
{
    // Only the cells are turned to upper case, so the caller has to pass sTexto in upper case
    // already. When nothing is found, actual keeps its value; the search does not wrap round.
    if (sTexto.isEmpty()) return false;
    const TCeldasGrid& c = *celdas[g];
    const int nUlt = UltimaVisible(g), nFilas = c.RowCount();
    const auto coincide = [&](int col, int r) { return c.Cell(col, r).toUpper().contains(sTexto); };
    if (nDir == 0) {
        for (int r = 1; r < nFilas; ++r)
            for (int col = 1; col <= nUlt; ++col)
                if (coincide(col, r)) {
                    actual = {col, r};
                    return true;
                }
        return false;
    }
    if (nDir > 0) {
        // The search goes on just after the current cell. From column 4 of row 3 in the jump grid,
        // the first column tried would be 5, past the last visible one, so row 3 gives nothing and
        // row 4 is read from column 1.
        for (int r = std::max(1, actual.nFila); r < nFilas; ++r)
            for (int col = r == actual.nFila ? actual.nCol + 1 : 1; col <= nUlt; ++col)
                if (coincide(col, r)) {
                    actual = {col, r};
                    return true;
                }
        return false;
    }
    // A current row beyond the end, as after a deletion, is brought down to the last one. It then
    // differs from actual.nFila, so that row is read in full from its last visible column.
    for (int r = std::min(actual.nFila, nFilas - 1); r >= 1; --r)
        for (int col = r == actual.nFila ? actual.nCol - 1 : nUlt; col >= 1; --col)
            if (coincide(col, r)) {
                actual = {col, r};
                return true;
            }
    return false;
}

QString TFlujoEstudio::Copiar(int g, const TRectGrid& sel) const { return CopiarGrid(*celdas[g], params[g], sel); }

bool TFlujoEstudio::Pegar(int g, const QString& sTexto, int nFila, TCeldaGrid& nueva, int& nSistema)
{
    nSistema = 0;
    TCeldasGrid& orig = *celdas[g];
    nueva = {1, nFila};
    // Nothing to paste, or a target on the header or outside the grid, counts as done and changes
    // nothing; false is kept for a paste refused because of system rows.
    if (sTexto.isEmpty() || nFila < 1 || nFila >= orig.RowCount()) return true;
    // The paste runs on a copy: a refused one leaves the grid as it was.
    TCeldasGrid c = orig;
    const int nFilasAntes = orig.RowCount();
    const bool fSistema = g == gfSaltos || g == gfFiltros;
    std::vector<int> escritas;
    const int nUlt = UltimaVisible(g);
    const QChar cCR = u'\r';
    const qsizetype n = sTexto.size();
    int col = 1, r = nFila;
    qsizetype i = 0;
    // Control characters below 32 separate values and a CR ends the row. "A", tab, "B", CR, "C"
    // pasted at row 2 puts A and B in columns 1 and 2 of row 2 and C in column 1 of row 3.
    // Separators in a run are skipped together, so two tabs do not leave an empty cell between
    // them; a blank has to hold its place.
    while (true) {
        while (i < n && sTexto[i].unicode() < 32 && sTexto[i] != cCR) ++i;
        if (i >= n) break;
        if (sTexto[i] != cCR) {
            const qsizetype nIni = i;
            while (i < n && sTexto[i].unicode() >= 32) ++i;
            QString sValor = sTexto.mid(nIni, i - nIni);
            // The cut comes before the blanks are removed, so in the default-value grid leading
            // blanks count towards the limit.
            if (const int nMax = LimitePegado(g, col); nMax > 0) sValor.truncate(nMax);
            if (g == gfValdef) sValor = SinBlancos(sValor);
            c.SetCell(col, r, sValor);
            // The row never goes back during a paste, so comparing with the last entry is enough
            // to list each row once and count it once below.
            if (escritas.empty() || escritas.back() != r) escritas.push_back(r);
        }
        // A full row moves on by itself, and a CR right after its last value is taken in the same
        // step; left for the next turn, it would skip a row.
        if (col == nUlt || (i < n && sTexto[i] == cCR)) {
            if (i < n && sTexto[i] == cCR) ++i;
            col = 1;
            // An empty number in cell 0 marks the blank last row. Once filled it gets its number
            // and a new blank row follows, as in NuevaFila; in other rows the paste overwrites
            // what is there.
            if (r == c.RowCount() - 1 && c.Cell(0, r).isEmpty()) {
                c.SetCell(0, r, QString::number(r));
                c.SetRowCount(r + 2);
                c.LimpiarFila(r + 1);
                r = r + 1;
            } else {
                r = std::min(r + 1, c.RowCount() - 1);
            }
        } else {
            ++col;
        }
    }
    // The marks are read from the original grid, and only for rows it had, because the copy may
    // have grown. One system row among those written refuses the whole paste, and nSistema tells
    // the caller how many there were.
    if (fSistema)
        for (int rr : escritas)
            if (rr < nFilasAntes && orig.Cell(nColSistema, rr) == QLatin1String("1")) ++nSistema;
    if (nSistema > 0) return false;
    orig = std::move(c);
    // The position after the last value, where a further one would go; after a refusal nueva stays
    // at the first column of the target row.
    nueva = {col, r};
    return true;
}

int TFlujoEstudio::FilasSistema(int g, int nTop, int nBottom) const
{
    // Only these two grids hold a system mark; in the control grid column 5 is a language text,
    // and "1" there would be taken for one.
    if (g != gfSaltos && g != gfFiltros) return 0;
    const TCeldasGrid& c = *celdas[g];
    int n = 0;
    // The range is clipped to the rows that exist, leaving the header out. A system filter whose
    // description is exactly sFiltroCodigos is not counted, so it can be deleted; the paste makes
    // no such exception.
    for (int r = std::max(1, nTop); r <= std::min(nBottom, c.RowCount() - 1); ++r)
        if (c.Cell(nColSistema, r) == QLatin1String("1") && (g == gfSaltos || c.Cell(4, r) != sFiltroCodigos)) ++n;
    return n;
}

bool TFlujoEstudio::Eliminar(int g, int nTop, int nBottom, const QString& sCaption, const std::function<void()>& fnGuardar)
{
    // One system row in the selection cancels the whole deletion before anything is asked.
    if (const int nSis = FilasSistema(g, nTop, nBottom); nSis > 0) {
        const char* sMen = g == gfSaltos ? "Entre los saltos seleccionados hay %s saltos de sistema. Proceso cancelado."
                                         : "Entre los filtros seleccionados hay %s filtros de sistema. Proceso cancelado.";
        MostrarMensajeAviso(Tr(sMen).replace(QStringLiteral("%s"), QString::number(nSis)), sCaption);
        return false;
    }
    const char* const aPreguntas[] = {"Se van a eliminar los saltos", "Se van a eliminar los filtros",
                                      "Se van a eliminar los controles", "Se van a eliminar los valores por defecto",
                                      "Se van a eliminar las referencias"};
    if (MostrarMensajeSiNo(Tr(aPreguntas[g]) + QStringLiteral("\r\n") + Tr("¿Desea continuar?"), sCaption) != nResSi)
        return false;
    // Called after the user agrees and before any row goes, so it still finds the grid as it was.
    // It does not run when the deletion is cancelled.
    if (fnGuardar) fnGuardar();
    TCeldasGrid& c = *celdas[g];
    const int nAntes = c.RowCount();
    QuitarFilasGrid(c, params[g], nTop, nBottom);
    // True only if rows really went, which tells the caller whether the grid changed.
    return c.RowCount() != nAntes;
}

// ---- The check ----

void TFlujoEstudio::ComprobarSaltos(int g, QStringList& l)
{
    const bool fFiltros = g == gfFiltros;
    const TCeldasGrid& c = *celdas[g];
    for (int r = 1; r < c.RowCount(); ++r) {
        const QString sDueno = c.Cell(1, r), sDestino = c.Cell(2, r);
        // A row is left alone only if both names are empty; with just one of them it is checked
        // and reported. Escribir uses the same test, so both treat the same rows as blank.
        if (sDueno.isEmpty() && sDestino.isEmpty()) continue;
        const QString sEt = Etiqueta(g, r);
        QString sTipo;
        const int n = BuscaElemento(sDueno, sTipo);
        // Each problem ends the checks of its row, so a row adds at most one line, and the later
        // tests can count on a known owner.
        if (n < 0) {
            l << Linea("Variable erronea en línea %s", sEt);
            continue;
        }
        if (sTipo == QLatin1String("var")) {
            const TVariableQue* v = DameVariable(n);
            if (v && v->nCuadro != -1) {
                l << Linea("Variable perteneciente a tabla de items en línea %s", sEt);
                continue;
            }
        }
        QString sTipoD;
        // A target may be an element of the study, a special target of this grid or a macro
        // identifier; only a text that is none of these is reported.
        if (BuscaElemento(sDestino, sTipoD) < 0 && !EsEspecial(sDestino, fFiltros) && !EsIdentificadorMacro(sDestino)) {
            l << Linea(fFiltros ? "Variable de filtro erronea en línea %s" : "Variable de salto erronea en línea %s", sEt);
            continue;
        }
        const QString sCond = c.Cell(3, r);
        // The condition is translated to Spanish operators before it is parsed, since the cell
        // shows those of sIdioma. An empty one is not let through beforehand, unlike in the
        // default-value and reference grids; EsCondicionValida decides on it.
        if (!EsIdentificadorMacro(sCond) && !EsCondicionValida(AEs(sCond))) {
            l << Linea("La condición de salto no es correcta en la línea %s", sEt);
            continue;
        }
        // For a mail jump the description holds the address, subject and body, so it is checked as
        // data here and not taken as a free remark.
        if (sDestino == sEmail) {
            const QString sDescrip = c.Cell(4, r);
            if (!TieneParametrosCorreo(sDescrip)) {
                l << Linea("Número de parámetros incorrecto en descripcion: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en "
                           "la línea %s",
                           sEt);
                continue;
            }
            if (!ComprobarVariablesReferidas(sDescrip)) l << Tr("Hay errores en las referencias a variable usadas en el mensaje.");
        }
    }
}

void TFlujoEstudio::ComprobarControl(QStringList& l)
{
    const TCeldasGrid& c = *celdas[gfControl];
    for (int r = 1; r < c.RowCount(); ++r) {
        const QString sVar = c.Cell(1, r);
        if (sVar.isEmpty()) continue;
        const QString sEt = Etiqueta(gfControl, r);
        // An owner that names no field, placeholder or not, could not be written back.
        const int n = BuscaVariable(sVar);
        if (n < 0) {
            l << Linea("Variable de control erronea en línea %s", sEt);
            continue;
        }
        if (const TVariableQue* v = DameVariable(n); v && v->nCuadro != -1) {
            l << Linea("Variable perteneciente a tabla de items en línea %s", sEt);
            continue;
        }
        const QString sCond = c.Cell(2, r);
        if (!EsIdentificadorMacro(sCond) && !EsCondicionValida(AEs(sCond))) {
            l << Linea("Condición del control errónea en la línea %s", sEt);
            continue;
        }
        // The action is checked by its text because Escribir also works from it; a row whose text
        // matches no action would be lost there.
        const int nAccion = AccionDeTexto(c.Cell(3, r));
        if (nAccion < 0) {
            l << Linea("Error en la acción del control en la línea %s", sEt);
            continue;
        }
        if (nAccion == nAccionEmail) {
            const QString sMensaje = c.Cell(4, r);
            if (!TieneParametrosCorreo(sMensaje)) {
                l << Linea("Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la "
                           "línea %s",
                           sEt);
                continue;
            }
            if (!ComprobarVariablesReferidas(sMensaje)) l << Tr("Hay errores en las referencias a variable usadas en el mensaje.");
        }
    }
}

void TFlujoEstudio::ComprobarValdef(QStringList& l)
{
    // Not const, because this check also tidies the grid: values are written back without outer
    // blanks, and Escribir then takes them from the cells.
    TCeldasGrid& c = *celdas[gfValdef];
    for (int r = 1; r < c.RowCount(); ++r) {
        const QString sDueno = c.Cell(1, r);
        if (sDueno.isEmpty()) continue;
        const QString sEt = Etiqueta(gfValdef, r);
        QString sTipo;
        const int n = BuscaElemento(sDueno, sTipo);
        if (n < 0) {
            l << Linea("Variable de Valor por defecto erronea en línea %s", sEt);
            continue;
        }
        const QString sCond = c.Cell(3, r);
        bool fResul = false;
        // An empty condition is allowed for a default value. The evaluation only serves to see
        // whether the condition can be worked out; fResul is not used.
        if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond) && !EvaluaCondicion(AEs(sCond), fResul)) {
            l << Linea("La condición no es correcta en la línea %s", sEt);
            continue;
        }
        TVariableQue* v = sTipo == QLatin1String("var") ? DameVariable(n) : nullptr;
        QString sValor = c.Cell(2, r);
        if (v && v->Tipo == tvExpAri) {
            double d = 0;
            // The value of an arithmetic field is an expression, so it is wrapped as an assignment
            // and evaluated: "2+3" becomes "RESULT:=2+3;". Only success matters, and the tests for
            // plain values further down are skipped.
            if (!EvaluaExpAri(QStringLiteral("RESULT:=") + sValor + QStringLiteral(";"), d))
                l << Linea("La expresión aritmética no es correcta en la línea %s", sEt);
            continue;
        }
        if (EsIdentificadorMacro(sValor)) continue;
        sValor = SinBlancos(sValor);
        c.SetCell(2, r, sValor);
        QStringList slErrores;
        // Only the first of the errors found is shown with the line's label; the others are
        // dropped so that a row gives a single line.
        ValidaExpresion(sValor, v, sTipo, slErrores);
        if (!slErrores.isEmpty())
            l << Linea("Línea %s :", sEt) + slErrores.first();
        else
            c.SetCell(2, r, sValor);
    }
}

void TFlujoEstudio::ComprobarRef(QStringList& l)
{
    const TCeldasGrid& c = *celdas[gfRef];
    for (int r = 1; r < c.RowCount(); ++r) {
        const QString sVar = c.Cell(1, r);
        if (sVar.isEmpty()) continue;
        const QString sEt = Etiqueta(gfRef, r);
        if (BuscaVariable(sVar) < 0) {
            l << Linea("Variable de Referencia erronea en línea %s", sEt);
            continue;
        }
        const QString sCond = c.Cell(6, r);
        bool fResul = false;
        if (!sCond.isEmpty() && !EsIdentificadorMacro(sCond) && !EvaluaCondicion(AEs(sCond), fResul)) {
            l << Linea("La condición no es correcta en la línea %s", sEt);
            continue;
        }
        const QString sTabla = c.Cell(2, r);
        const QString sMal = Linea("Etiqueta de referencia a tabla incorrecto en la línea %s", sEt);
        // The table is tested first, and the fields are looked up in it only if it exists. Columns
        // 4 and 5 are the value to obtain and the order field.
        if (!ExisteTablaXML(sTabla) || !ExisteCampoTablaXML(sTabla, c.Cell(4, r), false) ||
            !ExisteCampoTablaXML(sTabla, c.Cell(5, r), false)) {
            l << sMal;
            continue;
        }
        const QString sCampos = c.Cell(3, r);
        // "*" stands for all the fields, so there are no names to look up. Otherwise the list is
        // split at ";", and "A;B" looks up A and B; each missing one adds the same line, so it can
        // appear more than once.
        if (sCampos == QLatin1String("*")) continue;
        for (const QString& sCampo : DivideDelimitado(sCampos, u';', false))
            if (!ExisteCampoTablaXML(sTabla, sCampo, false)) l << sMal;
    }
}

TComprobacionFlujo TFlujoEstudio::Comprobar()
{
    // The five checks always all run, whatever the earlier ones find, so that one pass gives the
    // problems of every grid. Nothing is written to the model here, though the default-value grid
    // may have its values trimmed.
    TComprobacionFlujo res;
    ComprobarSaltos(gfSaltos, res.lineas[gfSaltos]);
    ComprobarSaltos(gfFiltros, res.lineas[gfFiltros]);
    ComprobarControl(res.lineas[gfControl]);
    ComprobarValdef(res.lineas[gfValdef]);
    ComprobarRef(res.lineas[gfRef]);
    return res;
}

const char* TFlujoEstudio::NombreInforme(int g)
{
    // MensajeInforme repeats these names inside its texts, so a change here has to be made there
    // as well.
    static const char* const a[] = {"saltos.txt", "filtros.txt", "control.txt", "valdef.txt", "referencias.txt"};
    return a[g];
}

QString TFlujoEstudio::MensajeInforme(int g)
{
    static const char* const a[] = {
        "Existen errores en saltos, por lo que no se han asociado los mismos. Generado fichero \"saltos.txt\" en la "
        "carpeta del estudio. Cancele el proceso y corrija los errores.",
        "Existen errores en filtros,  por lo que no se han asociado los mismos. Generado fichero \"filtros.txt\" en la "
        "carpeta del estudio. Cancele el proceso y corrija los errores.",
        "Existen errores en controles,  por lo que no se han asociado los mismos. Generado fichero \"control.txt\" en "
        "la carpeta del estudio. Cancele el proceso y corrija los errores.",
        "Existen errores en valores por defecto,  por lo que no se han asociado los mismos. Generado fichero "
        "\"valdef.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores.",
        "Existen errores en referencias,  por lo que no se han asociado los mismos. Generado fichero "
        "\"referencias.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."};
    return Tr(a[g]);
}

bool TFlujoEstudio::EscribirInforme(const QString& sRuta, const QStringList& lineas, QString& sRazon)
{
    // No problems means there must be no report: an old one is removed, so that it does not stand
    // for errors already corrected. When there was none, this is a success.
    if (lineas.isEmpty()) {
        if (QFile::exists(sRuta) && !QFile::remove(sRuta)) {
            sRazon = QFile(sRuta).errorString();
            return false;
        }
        return true;
    }
    QByteArray datos;
    for (const QString& s : lineas) datos += AWindows1252(s) + "\r\n";
    // QSaveFile writes to a temporary file and replaces the target only in commit, so a failure
    // halfway leaves the earlier report whole.
    QSaveFile f(sRuta);
    if (!f.open(QIODevice::WriteOnly) || f.write(datos) != datos.size() || !f.commit()) {
        // The reason is read before cancelling, while it still belongs to the step that failed.
        sRazon = f.errorString();
        f.cancelWriting();
        return false;
    }
    return true;
}

bool TFlujoEstudio::ValidarYGuardarLogica(const QString& sCarpeta, const QString& sCaption, QStringList& slNoEscritos)
{
    // The grids are checked once and the result is used for the reports, the messages and the
    // return value. What is saved here is the reports; the model is written by Escribir.
    const TComprobacionFlujo res = Comprobar();
    std::array<bool, nGridsFlujo> escrito{};
    for (int g = 0; g < nGridsFlujo; ++g) {
        const QString sNombre = QLatin1String(NombreInforme(g));
        QString sRazon;
        if (sCarpeta.isEmpty()) {
            escrito[g] = false;
            sRazon = Tr("el estudio no tiene carpeta; guárdelo primero");
        } else {
            escrito[g] = EscribirInforme(QDir(sCarpeta).filePath(sNombre), res.lineas[g], sRazon);
        }
        // Without problems a missing folder matters not: there is nothing to keep.
        if (!escrito[g] && !res.lineas[g].isEmpty()) {
            // Problems that could not reach a file are handed to the caller, followed by the
            // reason, so that they are not lost.
            slNoEscritos << res.lineas[g];
            slNoEscritos << Tr("No se ha podido escribir el fichero \"%1\": %2").arg(sNombre, sRazon);
        }
    }
    // The messages come after all the reports have been dealt with. They say that the file was
    // generated, so they appear only for grids whose report was really written.
    for (int g = 0; g < nGridsFlujo; ++g)
        if (!res.lineas[g].isEmpty() && escrito[g]) MostrarMensajeAviso(MensajeInforme(g), sCaption);
    // The result depends on the check alone; failing to write a report does not change it.
    return res.Correcta();
}

// ---- The write-back ----

void TFlujoEstudio::Escribir()
{
    // 1. The walked owners' lists are emptied.
    for (const TDueno& d : duenosSalFil) {
        // Only the owners recorded by Cargar are emptied; those it did not visit keep their jumps
        // and filters, since no row of the grids stands for them. All lists are emptied before any
        // row is added, because a row may name another owner than the one it was loaded from.
        if (d.sTipo == QLatin1String("var")) {
            if (TVariableQue* v = DameVariable(d.nNum)) {
                v->Saltos.Clear();
                v->Filtros.Clear();
            }
        } else if (d.sTipo == QLatin1String("son")) {
            if (TSonido* s = DameSonidoRegistro(d.nNum)) {
                s->Saltos.Clear();
                s->Filtros.Clear();
            }
        } else if (d.sTipo == QLatin1String("vid")) {
            if (TVideo* s = DameVideoRegistro(d.nNum)) {
                s->Saltos.Clear();
                s->Filtros.Clear();
            }
        }
    }
    for (int n : duenosRegistro)
        if (TVariableQue* v = DameVariable(n)) {
            v->Controles.Clear();
            v->RefTabs.Clear();
        }
    for (const TDueno& d : duenosValdef)
        if (TListaPropia<TValDefQue>* l = ListaValdef(d.sTipo, d.nNum)) l->Clear();

    // 2. Filters, 3. jumps.
    for (int g : {gfFiltros, gfSaltos}) {
        const TCeldasGrid& c = *celdas[g];
        for (int r = 1; r < c.RowCount(); ++r) {
            const QString sDueno = c.Cell(1, r), sDestino = c.Cell(2, r);
            if (sDueno.isEmpty() && sDestino.isEmpty()) continue;
            QString sTipo;
            const int n = BuscaElemento(sDueno, sTipo);
            // An owner that is not found makes the row disappear without notice, its old entry
            // being already cleared. Hence the need for a clean Comprobar beforehand.
            if (n < 0) continue;
            // The operators go back to Spanish first and the text outside quotes is put in upper
            // case afterwards; quoted values keep their case.
            const QString sCond = CondicionGuardar(AEs(c.Cell(3, r)));
            const int nInci = Entero(c.Cell(nColIncidencia, r), -1);
            const bool fSis = c.Cell(nColSistema, r) == QLatin1String("1");
            if (g == gfFiltros) {
                NuevoFiltro(n, sDestino.toUpper(), sCond, c.Cell(4, r), sTipo, nInci);
                // NuevoFiltro takes no system mark, so it is set afterwards on the last filter of
                // the owner, the one just added. For jumps the mark goes in the call itself.
                if (fSis) PonSistemaFiltro(n, NumFiltros(n, sTipo) - 1, sTipo, true);
            } else {
                NuevoSalto(n, sDestino.toUpper(), sCond, c.Cell(4, r), sTipo, nInci, fSis);
            }
        }
    }

    // 4. Controls, grouped by action.
    {
        const TCeldasGrid& c = *celdas[gfControl];
        // One pass per action, so a field's controls are stored with the rejecting ones first,
        // then the warnings and then the mails, each group in row order. Loading the grid again
        // can therefore show them in another order than they had.
        for (int nAccion : {nAccionNoAdmitir, nAccionAdvertir, nAccionEmail})
            for (int r = 1; r < c.RowCount(); ++r) {
                if (c.Cell(1, r).isEmpty() || AccionDeTexto(c.Cell(3, r)) != nAccion) continue;
                const int n = BuscaVariable(c.Cell(1, r));
                TVariableQue* v = DameVariable(n);
                if (!v) continue;
                NuevoControl(n, CondicionGuardar(AEs(c.Cell(2, r))), nAccion, c.Cell(4, r), false);
                if (v->Controles.IsEmpty()) continue;
                TControlQue* ctl = v->Controles.Last();
                // The extra texts go to the control just added, each under the language number in
                // the header of its column. Empty ones are stored too, unlike with the default
                // values.
                for (int k = 5; k <= nIdiomas; ++k) ctl->GuardaControl(c.Cell(k, 0).toInt(), c.Cell(k, r));
            }
    }

    // 5. Default values.
    {
        TCeldasGrid& c = *celdas[gfValdef];
        for (int r = 1; r < c.RowCount(); ++r) {
            if (c.Cell(1, r).isEmpty()) continue;
            QString sTipo;
            const int n = BuscaElemento(c.Cell(1, r), sTipo);
            if (n < 0) continue;
            // The cell gets the condition in upper case but still with the operators of sIdioma;
            // only the copy passed to NuevoValDef is translated to Spanish.
            const QString sCondMay = MayusculasFueraDeComillas(c.Cell(3, r));
            c.SetCell(3, r, sCondMay);
            QString sValor = c.Cell(2, r);
            // Only the keyword is put in upper case and the name inside keeps its own:
            // "video(Clip)" gives "VIDEO(C" as its first seven characters and becomes
            // "VIDEO(Clip)". VIDEO( has six characters and the other two seven, hence the two
            // different tests.
            const QString sIni = sValor.left(7).toUpper();
            if (sIni.startsWith(QLatin1String("VIDEO(")))
                sValor.replace(0, 6, QStringLiteral("VIDEO("));
            else if (sIni == QLatin1String("SONIDO(") || sIni == QLatin1String("IMAGEN("))
                sValor.replace(0, 7, sIni);
            c.SetCell(2, r, sValor);
            TListaPropia<TValDefQue>* l = ListaValdef(sTipo, n);
            if (!l) continue;
            NuevoValDef(n, sValor, AEs(sCondMay), sTipo);
            // Texts per language are kept only for a field whose value depends on the language.
            // For other values the hidden cells are ignored, even if they still hold texts from
            // before an edit.
            if (sTipo != QLatin1String("var") || !EsValorDependienteIdioma(sValor) || l->IsEmpty()) continue;
            TValDefQue* d = l->Last();
            for (int k = 4; k <= nIdiomasV; ++k)
                if (!c.Cell(k, r).isEmpty()) d->GuardaValdef(c.Cell(k, 0).toInt(), c.Cell(k, r));
        }
    }

    // 6. Table references.
    {
        TCeldasGrid& c = *celdas[gfRef];
        for (int r = 1; r < c.RowCount(); ++r) {
            if (c.Cell(1, r).isEmpty()) continue;
            const int n = BuscaVariable(c.Cell(1, r));
            if (n < 0) continue;
            const QString sCondMay = MayusculasFueraDeComillas(c.Cell(6, r));
            c.SetCell(6, r, sCondMay);
            // The arguments do not follow the columns: the value to obtain (4) and the fields to
            // show (3) go before the table (2). The SQL condition in column 7 is passed just as
            // typed, without translation or upper case.
            NuevaRefTab(n, c.Cell(4, r), c.Cell(3, r), c.Cell(2, r), c.Cell(5, r), AEs(sCondMay), c.Cell(7, r));
        }
    }
}
