/*
 * Turns the questionnaire's pages and macros into a list of nodes, stores that list in the study's
 * ListaEjeMacros and runs it. ConstruyeDiseno loads the nodes, the add, remove, move and grid
 * functions edit them, and GuardaDiseno writes them back. EjecutaDiseno stores the design first
 * and then works on the stored entries, because an execution takes its place from the entry before
 * it. RestauraMacros undoes a run, using the nMacro marks that the run leaves on the coding
 * groups. Neither of these two refreshes the screen; RefrescaDiseno does that afterwards.
 */
#include "dialogs/wizards/DisenoMacros.h"

#include "checking/Comprobar.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "dialogs/wizards/LibreriaMacros.h"
#include "editing/Codigos.h"
#include "editing/ListasPreg.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/RegistroVariables.h"
#include "editing/Renumeracion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/CeldasGrid.h"

#include <QApplication>
#include <QSet>

using ejemacros::TInfoNodo;

namespace {

const char* const sCaption = "Configurar ejecución";

// Gives the 1-based position, or -1 when no page has the id. Pasting pages shifts positions, so
// the run asks again for each execution instead of keeping the result.
int PosicionGen(int nGen)
{
    const TPagina* p = DamePaginaGen(nGen);
    return p ? DameEstudio()->ListPag.IndexOf(p) + 1 : -1;
}

// The number is worked out before the node goes in, so the new node does not count itself. nPos is
// clamped: with 5 nodes, 9 becomes 5 and appends. The returned pointer is for filling in the node,
// which belongs to the list.
TInfoNodo* InsertaEjecucion(TDisenoMacros& d, int nPos, const QString& sNomMacro)
{
    auto* n = new TInfoNodo;
    n->nTipo = 1;
    n->sNomMacro = sNomMacro;
    n->nGenEje = SiguienteEjecucion(d, sNomMacro);
    n->sTexto = TextoEjecucion(sNomMacro, n->nGenEje);
    d.Insert(std::clamp(nPos, 0, d.Count()), n);
    return n;
}

// Keeps the page's generator id, not its position, so the node still finds its page after others
// are inserted or moved.
void AnadePaginaNodo(TDisenoMacros& d, const TPagina& p)
{
    auto* n = new TInfoNodo;
    n->nGenEje = p.nGeneraPag;
    n->sTexto = p.sNombre;
    d.Add(n);
}

// Main variable P1 with P2 and P3 gives "P1;P2;P3", the form in which a variable's Cnjcod is read.
// The two are compared as plain text, so the same variables in another order count as another
// group.
QString ClaveGrupo(const TListGrupoCodificacion& g)
{
    return g.VarPrincipal + QLatin1Char(';') + g.slVariables.join(QLatin1Char(';'));
}

int MaxValores(const TListaPropia<TIdentifMac>& l)
{
    int n = 0;
    for (const auto& i : l) n = std::max(n, int(i->slValores.size()));
    return n;
}

}   // namespace

// The text is also a search key: the grid shows it as the previous screen of a following
// execution, and BuscaNodoPantalla looks it up again. Build it only here so both sides agree.
QString TextoEjecucion(const QString& sMacro, int n)
{
    return sMacro + QStringLiteral(" - ") + Tr("Ejecución") + QLatin1Char(' ') + QString::number(n);
}

// Creates separate objects, so later edits of one list do not reach the other. The target is
// emptied first, so the two arguments must be different lists.
void CopiaValores(const TListaPropia<TIdentifMac>& de, TListaPropia<TIdentifMac>& a)
{
    a.Clear();
    for (const auto& i : de) {
        auto n = std::make_unique<TIdentifMac>();
        n->sNom = i->sNom;
        n->slValores = i->slValores;
        a.Add(std::move(n));
    }
}

// Gaps are not filled: with executions 1 and 3 left, the next is 4. The first execution of a macro
// gets 1.
int SiguienteEjecucion(const TDisenoMacros& d, const QString& sNomMacro)
{
    int n = 0;
    for (const auto& x : d)
        if (x->nTipo == 1 && x->sNomMacro == sNomMacro) n = std::max(n, x->nGenEje);
    return n + 1;
}

int AnadeEjecucion(TDisenoMacros& d, int nSel, const QString& sNomMacro)
{
    // InsertaEjecucion does not check the macro name, so an unknown one has to be turned away
    // here.
    if (nSel < 0 || nSel >= d.Count() || !DameMacroNom(sNomMacro)) return -1;
    InsertaEjecucion(d, nSel + 1, sNomMacro);
    return nSel + 1;
}

bool QuitaEjecucion(TDisenoMacros& d, int nSel)
{
    // Page nodes mirror the questionnaire and cannot be removed this way. The remaining executions
    // keep their numbers.
    if (nSel < 0 || nSel >= d.Count() || d[nSel]->nTipo != 1) return false;
    d.Delete(nSel);
    return true;
}

bool PuedeArrastrar(const TDisenoMacros& d, int nDrag) { return nDrag >= 0 && nDrag < d.Count() && d[nDrag]->nTipo == 1; }

int MueveEjecucion(TDisenoMacros& d, int nDrag, int nSobre)
{
    if (!PuedeArrastrar(d, nDrag) || nSobre < 0 || nSobre >= d.Count() || nSobre == nDrag) return -1;
    // Taking the node out moves the later ones up by one. Dragging node 1 onto node 3 therefore
    // ends at 3, since the target slides to 2; dragging node 3 onto node 1 ends at 2.
    const int nDestino = nSobre > nDrag ? nSobre : nSobre + 1;
    d.Move(nDrag, nDestino);
    return nDestino;
}

// Each flag stops scrolling in its own direction. With nAlto 300, y 17 scrolls up, 265 scrolls
// down and 264 does nothing.
int DesplazaArrastre(int y, int nAlto, bool fArribaPrimero, bool fArribaUltimo)
{
    if (y < 18 && !fArribaPrimero) return -1;
    if (y > nAlto - 36 && !fArribaUltimo) return 1;
    return 0;
}

// Execution texts match as well as page names, which lets GridADiseno place one execution behind
// another.
int BuscaNodoPantalla(const TDisenoMacros& d, const QString& sNombre)
{
    for (int i = d.Count() - 1; i >= 0; --i)
        if (d[i]->sTexto == sNombre) return i;
    return -1;
}

// Plain pages become nodes, and the pages of a macro shrink to one execution behind the last plain
// page. Plain page 1, pages 2 and 3 of macro M and plain page 4 give three nodes: page 1, M's
// execution 1, page 4.
bool DisenoPorDefecto(TDisenoMacros& d, int* pnUltima)
{
    d.Clear();
    if (pnUltima) *pnUltima = -1;
    const TMacroQue* ult = nullptr;
    int nUltPag = -1;
    bool fEje = false;
    for (int n = 1; n <= NumPaginas(); ++n) {
        const TPagina* p = DamePagina(n);
        if (!p->fMacro) {
            AnadePaginaNodo(d, *p);
            nUltPag = d.Count() - 1;
            continue;
        }
        const TMacroQue* m = MacroPorId(p->nIdMacro);
        // Plain pages do not reset ult, so a macro whose pages are split by a plain page still
        // gets one execution, placed at its first page.
        if (!m || m == ult) continue;
        ult = m;
        // nUltPag starts at -1, so a macro ahead of the first plain page goes in at index 0. The
        // execution starts with a copy of the macro's own values.
        CopiaValores(m->ilValIdenti, InsertaEjecucion(d, nUltPag + 1, m->sNomMacro)->ilValIdenti);
        // Nothing is inserted before it later: later executions follow later pages.
        if (pnUltima) *pnUltima = nUltPag + 1;
        fEje = true;
    }
    return fEje;
}

void DisenoGuardado(TDisenoMacros& d)
{
    d.Clear();
    TListaPropia<TEjeMacroQue>& l = DameEstudio()->ListaEjeMacros;
    for (int i = 0; i < l.Count();) {
        const TEjeMacroQue& x = *l[i];
        bool fNodo = false;
        if (x.nTipo == 0) {
            // A page that has since become part of a macro no longer counts as a plain page, so
            // its entry is dropped.
            if (const TPagina* p = DamePaginaGen(x.nGenId); p && !p->fMacro) {
                AnadePaginaNodo(d, *p);
                fNodo = true;
            }
        } else if (x.nTipo == 1) {
            if (const TMacroQue* m = MacroPorId(x.nGenId)) {
                auto* n = new TInfoNodo;
                n->nTipo = 1;
                n->sNomMacro = m->sNomMacro;
                n->nGenEje = x.nGenEje;
                n->sTexto = TextoEjecucion(m->sNomMacro, x.nGenEje);
                CopiaValores(x.ilValIdenti, n->ilValIdenti);
                d.Add(n);
                fNodo = true;
            }
        }
        // The index stays put after a deletion because the next entry has moved into its place.
        // The deletion is made in the study's own list, so merely loading the design can shorten
        // it.
        if (fNodo)
            ++i;
        else
            l.Delete(i);
    }
}

void ConstruyeDiseno(TDisenoMacros& d, bool fLimpiar, int* pnUltima)
{
    if (pnUltima) *pnUltima = -1;
    if (DameEstudio()->ListaEjeMacros.IsEmpty() || fLimpiar) {
        // A default design with pages only is not written, so the stored order stays as it was.
        if (DisenoPorDefecto(d, pnUltima)) GuardaDiseno(d);
    } else {
        DisenoGuardado(d);
    }
}

// Rebuilds the stored list from nothing. Pointers to old entries become invalid, and the
// nGenPagUlt values of an earlier run are lost.
void GuardaDiseno(const TDisenoMacros& d)
{
    TListaPropia<TEjeMacroQue>& l = DameEstudio()->ListaEjeMacros;
    l.Clear();
    for (const auto& n : d) {
        auto x = std::make_unique<TEjeMacroQue>();
        x->nTipo = n->nTipo;
        if (n->nTipo == 0) {
            // The id changes field here: a page's generator id sits in the node's nGenEje but in
            // the entry's nGenId, which for an execution holds the macro's id.
            x->nGenId = n->nGenEje;
        } else {
            const TMacroQue* m = DameMacroNom(n->sNomMacro);
            // An execution whose macro no longer exists by that name is left out of the stored
            // order.
            if (!m) continue;
            x->nGenId = m->nId;
            x->nGenEje = n->nGenEje;
            CopiaValores(n->ilValIdenti, x->ilValIdenti);
        }
        l.Add(std::move(x));
    }
}

bool CompruebaValores(const TDisenoMacros& d)
{
    // Tests only that the identifier objects exist. Their value lists may still be empty, as
    // GridAValores leaves them when the grid is blank.
    for (const auto& n : d)
        if (n->nTipo == 1 && n->ilValIdenti.IsEmpty()) return false;
    return true;
}

bool CompruebaContiguas(const TDisenoMacros& d)
{
    for (int i = 1; i < d.Count(); ++i)
        if (d[i]->nTipo == 1 && d[i - 1]->nTipo == 1) return false;
    return true;
}

TResultadoEjecucion EjecutaDiseno(const TDisenoMacros& d)
{
    TResultadoEjecucion r;
    TEstudioQue* e = DameEstudio();
    // Storing and deleting the old runs come before the test for executions, so both have taken
    // effect even when the function returns early.
    GuardaDiseno(d);
    for (const auto& m : e->ListaMacros)
        if (m->fEjecutada) m->BorrarEjeMacro();
    QList<TMacroQue*> aEjecutar;
    // Each macro is listed once, however many executions it has, because its templates are put
    // away once.
    for (const auto& n : d)
        if (TMacroQue* m = n->nTipo == 1 ? DameMacroNom(n->sNomMacro) : nullptr; m && !aEjecutar.contains(m)) aEjecutar << m;
    if (aEjecutar.isEmpty()) {
        MostrarMensajeInfo(Tr("No se ha definido ninguna ejecucción para las macros actuales"), Tr(sCaption));
        return r;
    }
    r.fHayEjecuciones = true;

    // Groups used by variables on macro pages get nMacro 1, which RestauraMacros sets back to 0.
    // This is done while the template pages can still be found through their variables.
    QSet<QString> setCnj;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (const TPagina* p = DamePagina(v->nPag); p && p->fMacro && !v->Cnjcod.isEmpty()) setCnj.insert(v->Cnjcod);
    }
    for (const auto& g : e->ListGrupCodificacion)
        if (setCnj.contains(ClaveGrupo(*g))) g->nMacro = 1;

    for (TMacroQue* m : aEjecutar) {
        if (m->fEjecutada || m->ilGenPag.IsEmpty()) continue;
        // Starts at the page before the macro's first template and walks back over macro pages.
        // With the template on page 5 and page 4 also in a macro, page 3 is remembered. A template
        // on page 1 has nothing before it and is skipped.
        int n = PosicionGen(m->ilGenPag[0]) - 1;
        if (n < 1) continue;
        while (n > 1 && DamePagina(n)->fMacro) --n;
        m->nGenPagAnt = DamePagina(n)->nGeneraPag;
    }

    ProgresoMostrar(Tr("Crear cuestionario"), int(aEjecutar.size()));
    ProgresoActivarMen(Tr("Guardando paginas originales"));
    for (TMacroQue* m : aEjecutar) {
        // A macro already run has its templates put away, so saving again is skipped.
        if (!m->fEjecutada) {
            m->GuardarPagMacro();
            m->fEjecutada = true;
        }
        ProgresoInc();
    }
    ProgresoCerrar();
    OrdenarTodo();

    // The entries as they stand now: a paste may append plain-page entries.
    QList<TEjeMacroQue*> entradas;
    for (const auto& x : e->ListaEjeMacros) entradas << x.get();
    int nEje = 0;
    for (const TEjeMacroQue* x : entradas)
        if (x->nTipo == 1 && !x->ilValIdenti.IsEmpty()) ++nEje;
    ProgresoMostrar(Tr("Crear cuestionario"), nEje);
    for (int i = 0; i < entradas.size(); ++i) {
        TEjeMacroQue* x = entradas[i];
        if (x->nTipo != 1 || x->ilValIdenti.IsEmpty()) continue;
        TMacroQue* m = MacroPorId(x->nGenId);
        if (!m) continue;
        int nPag = -1;
        // The place is the page of the previous entry, or the last page generated when that entry
        // is an execution. The first entry has no predecessor, so an execution there ends up in
        // slSinPagina.
        if (i > 0) {
            const TEjeMacroQue* a = entradas[i - 1];
            nPag = PosicionGen(a->nTipo == 0 ? a->nGenId : a->nGenPagUlt);
        }
        if (nPag < 1) {
            r.slSinPagina << TextoEjecucion(m->sNomMacro, x->nGenEje);
            continue;
        }
        ProgresoActivarMen(Tr("Ejecutando %1").arg(m->sNomMacro));
        ProgresoInc();
        // nGenPagUlt is handed over for the next entry to read as its place, so the executions
        // must run in stored order.
        r.nTotal += m->EjecutaMacro(nPag, x->ilValIdenti, x->nGenPagUlt, x->nGenEje);
    }
    ProgresoCerrar();
    for (const auto& m : e->ListaMacros) {
        m->slGeneradorVar.clear();
        m->ilGeneradorVar.Clear();
    }
    if (!r.slSinPagina.isEmpty())
        MostrarMensajeAviso(Tr("No se encuentra la página anterior de estas ejecuciones, que no se han realizado:") +
                                QStringLiteral("\r\n") + r.slSinPagina.join(QStringLiteral("\r\n")),
                            Tr("Ejecutando macro"));
    if (r.nTotal > 0) MostrarMensajeInfo(Tr("Páginas generadas:") + QLatin1Char(' ') + QString::number(r.nTotal), Tr("Macro "));
    GruposCodificacionCopias();
    return r;
}

void GruposCodificacionCopias()
{
    TEstudioQue* e = DameEstudio();
    QSet<QString> setClaves;
    // Groups already defined need no copy, so only Cnjcod texts without a matching group go on,
    // each text once.
    for (const auto& g : e->ListGrupCodificacion) setClaves.insert(ClaveGrupo(*g));
    QStringList slTextos;
    for (int i = 0; i < NumVariables(); ++i) {
        const QString& s = DameVariable(i)->Cnjcod;
        if (!s.isEmpty() && !slTextos.contains(s) && !setClaves.contains(s)) slTextos << s;
    }
    int nGrupo = 0;
    for (const QString& sTexto : slTextos) {
        // "P1;P2;P3" splits into main variable P1 and members P2 and P3. Without the main variable
        // no group is made.
        QStringList sl = sTexto.split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (sl.isEmpty()) continue;
        const QString sPrincipal = sl.takeFirst();
        TVariableQue* vp = DameVariable(BuscaVariable(sPrincipal));
        if (!vp) continue;
        QString sNombre;
        do
            sNombre = QStringLiteral("GrupoMacro") + QString::number(++nGrupo);
        while (DameGrupCodificacionNom(sNombre));
        NuevoGrupCodificacion(sNombre);
        TListGrupoCodificacion* g = DameGrupCodificacion(NumGrupCodificacion());
        g->VarPrincipal = sPrincipal;
        g->slVariables = sl;
        // The mark 2, together with the GrupoMacro name, tells RestauraMacros that the group came
        // from a run and can be deleted.
        g->nMacro = 2;
        // A main variable that borrows its codes gets its own copy, and its link is cleared only
        // afterwards. This must come before the members, which copy from it and link to it.
        if (!vp->sVarEnlaceCod.isEmpty()) {
            const QString sOrigen = vp->sVarEnlaceCod;
            vp->NuevosCodigosPropios();
            CopiaCodigos(vp->sNomVar, sOrigen, true);
            vp->sVarEnlaceCod.clear();
        }
        vp->Cnjcod = sTexto;
        for (const QString& sMiembro : sl) {
            TVariableQue* v = DameVariable(BuscaVariable(sMiembro));
            if (!v) continue;
            if (!v->sVarEnlaceCod.isEmpty()) v->NuevosCodigosPropios();
            CopiaCodigos(v->sNomVar, vp->sNomVar, false);
            v->sVarEnlaceCod = vp->sNomVar;
            v->Cnjcod = sTexto;
        }
    }
}

bool HayMacroEjecutada() { return HayMacrosEjecutadas(); }

void RestauraMacros()
{
    TEstudioQue* e = DameEstudio();
    // Runs backwards because deleting a group shifts those behind it; BorraGrupCodificacion counts
    // from 1, hence i + 1.
    for (int i = e->ListGrupCodificacion.Count() - 1; i >= 0; --i) {
        TListGrupoCodificacion* g = e->ListGrupCodificacion[i];
        if (g->nMacro == 1)
            g->nMacro = 0;
        else if (g->nMacro == 2 && g->sNombre.startsWith(QLatin1String("GrupoMacro")))
            BorraGrupCodificacion(i + 1);
    }
    const TListaPropia<TMacroQue>& l = e->ListaMacros;
    ProgresoMostrar(Tr("Restaurando macros"), l.Count());
    ProgresoActivarMen(Tr("Restaurando macros"));
    for (int i = l.Count() - 1; i >= 0; --i) {
        if (l[i]->fEjecutada) l[i]->BorrarEjeMacro();
        ProgresoInc();
    }
    // A second pass, so the generated pages of all macros are gone before the first template
    // returns.
    for (const auto& m : l)
        if (m->fEjecutada) m->RestauraMacro();
    ProgresoCerrar();
}

void RefrescaDiseno()
{
    // Without a QApplication, as in a program with no windows, there is no cursor to change. The
    // override cursors form a stack, so the set and the restore must stay paired.
    const bool fCursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (fCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
    OrdenarTodo();
    OrdenaVariables();
    RenombraPorDefecto();
    ComprobarTodo(false, false);
    if (AjustaListPregMacros())
        MostrarMensajeInfo(Tr("La modificación de las macros ha podido afectar a los grupos de preguntas o listas de grupos.") +
                               QLatin1Char('\n') + Tr("Revise su correcta configuración."),
                           Tr("Macro "));
    MostrarPaginaApp();
    if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(true, true);
    if (fCursor) QApplication::restoreOverrideCursor();
}

// Column 0 holds row numbers and row 0 the identifier names. Rows grow with the longest list:
// lists of 3 and 5 values need 6 rows, header included.
void ValoresAGrid(TMacroQue& m, const TInfoNodo& n, TCeldasGrid& c)
{
    m.ObtenIdentif(false);
    c.SetFixedCols(1);
    c.SetColCount(int(m.slIdenti.size()) + 1);
    int nMax = 0;
    for (int k = 0; k < m.slIdenti.size(); ++k) {
        c.SetCell(k + 1, 0, m.slIdenti[k]);
        const TIdentifMac* v = DameIdentifMac(n.ilValIdenti, m.slIdenti[k]);
        if (!v) continue;
        nMax = std::max(nMax, int(v->slValores.size()));
        if (c.RowCount() < nMax + 1) c.SetRowCount(nMax + 1);
        for (int i = 0; i < v->slValores.size(); ++i) c.SetCell(k + 1, i + 1, v->slValores[i]);
    }
    // One row per value; the grid keeps at least one row.
    c.SetRowCount(std::max(2, nMax + 1));
    if (nMax == 0) c.LimpiarFila(1);
    for (int r = 1; r <= nMax; ++r) c.SetCell(0, r, QString::number(r));
}

// The macro's own slIdenti is rewritten from the header row too, so its order follows the grid's
// columns.
void GridAValores(TMacroQue& m, TInfoNodo& n, const TCeldasGrid& c)
{
    int nUltima = c.RowCount() - 1;
    bool fVacia = nUltima >= 1;
    // Only one trailing row is dropped, and only if blank in every identifier column. With 5 rows
    // and the last one blank, rows 1 to 3 are read.
    for (int k = 1; k < c.ColCount() && fVacia; ++k) fVacia = c.Cell(k, nUltima).isEmpty();
    if (fVacia) --nUltima;
    m.slIdenti.clear();
    n.ilValIdenti.Clear();
    for (int k = 1; k < c.ColCount(); ++k) {
        auto v = std::make_unique<TIdentifMac>();
        v->sNom = c.Cell(k, 0);
        for (int r = 1; r <= nUltima; ++r) {
            const QString& s = c.Cell(k, r);
            // A blank cell becomes a single space, so all identifiers get lists of equal length
            // and values stay aligned by row.
            v->slValores << (s.isEmpty() ? QStringLiteral(" ") : s);
        }
        m.slIdenti << v->sNom;
        n.ilValIdenti.Add(std::move(v));
    }
}

void DisenoAGrid(const TDisenoMacros& d, TCeldasGrid& c, QStringList& slNomMacros, QStringList& slNomPantallas,
                 QList<TNotaCelda>& notas)
{
    c.SetFixedCols(1);
    c.SetColCount(4);
    c.SetRowCount(2);
    c.SetCell(1, 0, QStringLiteral("Macro"));
    c.SetCell(2, 0, QStringLiteral("Pantalla ant"));
    c.SetCell(3, 0, QStringLiteral("Eje."));
    for (const auto& m : DameEstudio()->ListaMacros) slNomMacros << m->sNomMacro;
    for (const auto& n : d)
        if (n->nTipo == 0) slNomPantallas << n->sTexto;
    int nFin = 1;
    for (int i = 0; i < d.Count(); ++i) {
        const TInfoNodo& n = *d[i];
        if (n.nTipo != 1) continue;
        TMacroQue* m = DameMacroNom(n.sNomMacro);
        if (!m) continue;
        m->ObtenIdentif(false);
        c.SetColCount(std::max(c.ColCount(), int(m->slIdenti.size()) + 4));
        const int nMax = MaxValores(n.ilValIdenti);
        // An execution without values still takes one row, so its macro and place are shown.
        // Executions with 3 and 0 values fill rows 1 to 3 and row 4, leaving nFin at 5.
        const int nFilas = std::max(1, nMax);
        c.SetRowCount(nFin + nFilas);
        // The previous node may itself be an execution; its text then stands in the screen column.
        const QString sAnt = i > 0 ? d[i - 1]->sTexto : QString();
        for (int k = 0; k < nFilas; ++k) {
            const int r = nFin + k;
            c.SetCell(1, r, n.sNomMacro);
            c.SetCell(2, r, sAnt);
            if (k >= nMax) continue;
            c.SetCell(3, r, QString::number(k + 1));
            for (int j = 0; j < m->slIdenti.size(); ++j)
                if (const TIdentifMac* v = DameIdentifMac(n.ilValIdenti, m->slIdenti[j]))
                    c.SetCell(j + 4, r, v->slValores.value(k));
        }
        for (int j = 0; j < m->slIdenti.size(); ++j) notas << TNotaCelda{j + 4, nFin, m->slIdenti[j]};
        nFin += nFilas;
    }
    // The blocks' rows numbered; without executions one empty row.
    c.SetRowCount(std::max(2, nFin));
    if (nFin == 1) c.LimpiarFila(1);
    for (int r = 1; r < nFin; ++r) c.SetCell(0, r, QString::number(r));
}

void GridADiseno(TDisenoMacros& d, const TCeldasGrid& c)
{
    // Only executions are removed, backwards so the indexes stay right. The page nodes remain as
    // anchors, and numbering starts again from 1.
    for (int i = d.Count() - 1; i >= 0; --i)
        if (d[i]->nTipo == 1) d.Delete(i);
    TInfoNodo* act = nullptr;
    QString sMacroAnt, sPagAnt;
    const TMacroQue* m = nullptr;
    for (int r = 1; r < c.RowCount(); ++r) {
        const QString& sMacro = c.Cell(1, r);
        const QString& sPag = c.Cell(2, r);
        // Consecutive rows with the same macro and previous screen form one execution; a change in
        // either starts another. Rows of an unknown macro leave act null and are skipped.
        if (!act || sMacro != sMacroAnt || sPag != sPagAnt) {
            sMacroAnt = sMacro;
            sPagAnt = sPag;
            m = DameMacroNom(sMacro);
            act = nullptr;
            if (!m) continue;
            const int nPos = BuscaNodoPantalla(d, sPag);
            act = InsertaEjecucion(d, nPos < 0 ? d.Count() : nPos + 1, sMacro);
            // The identifiers come from slIdenti as it stands, since it is not refreshed here. Its
            // order must match columns 4 onwards as DisenoAGrid laid them out.
            for (const QString& s : m->slIdenti) {
                auto v = std::make_unique<TIdentifMac>();
                v->sNom = s;
                act->ilValIdenti.Add(std::move(v));
            }
        }
        if (!act) continue;
        for (int k = 0; k < act->ilValIdenti.Count(); ++k) act->ilValIdenti[k]->slValores << c.Cell(k + 4, r);
    }
}
