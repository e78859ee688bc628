/*
 * Keeps the macros, the pages they use as templates and the execution order of the current study
 * in step with one another. HazPlantilla marks a page as belonging to a macro and
 * LiberaPaginasMacro undoes it; storing, deleting and redefining macros are all built on these
 * two. The checks change nothing in the study and the storing functions do not repeat them, so
 * CompruebaPantallas belongs before GuardaMacro and CompruebaFilasMacros before
 * DefineMacrosRejilla. Changes set fModificado but leave the screen alone; RefrescaPrincipal is a
 * separate call.
 */
#include "dialogs/wizards/LibreriaMacros.h"

#include "common/Traduccion.h"
#include "common_ui/EnlacesApp.h"
#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/Renumeracion.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"

#include <QApplication>
#include <QCursor>

namespace {

// Turns a generator id into a 1-based page number; IndexOf counts from 0, hence the + 1. Gives -1
// when no page has the id.
int PosicionGen(int nGen)
{
    const TPagina* p = DamePaginaGen(nGen);
    return p ? DameEstudio()->ListPag.IndexOf(p) + 1 : -1;
}

// The page becomes a template page of m (its plain-page entries go).
void HazPlantilla(TMacroQue& m, TPagina& p)
{
    // ilGenPag receives the pages in call order, so callers go through them in page order.
    m.ilGenPag.Add(p.nGeneraPag);
    BorraPaginaEjeMacros(p.nGeneraPag);
    p.fMacro = true;
    p.nIdMacro = m.nId;
}

// Goes from the end so that a deletion does not shift the entries still to be looked at. Entries
// with another nTipo stay, even if their nGenId happens to equal k.
void QuitaEjecuciones(int k)
{
    TListaPropia<TEjeMacroQue>& l = DameEstudio()->ListaEjeMacros;
    for (int i = l.Count() - 1; i >= 0; --i)
        if (l[i]->nTipo == 1 && l[i]->nGenId == k) l.Delete(i);
}

QString NombreNumero(int n) { return Tr("Macro ") + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

}   // namespace

TMacroQue* MacroPorId(int nId)
{
    const TEstudioQue* e = DameEstudio();
    if (!e || nId < 0 || nId >= e->ListaMacros.Count()) return nullptr;
    return e->ListaMacros[nId];
}

QString DameNombreMacro()
{
    const TEstudioQue* e = DameEstudio();
    if (!e || e->ListaMacros.IsEmpty()) return NombreNumero(1);
    const QString sUltimo = e->ListaMacros.Last()->sNomMacro;
    const QString sMarca = Tr("Macro ");
    const qsizetype p = sUltimo.indexOf(sMarca);
    bool fBien = false;
    // After "Macro 007" n is 7 and the first name tried is "Macro 008"; if that is taken, "Macro
    // 009" follows. A last name such as "Macro final" fails the conversion and gives an empty
    // string.
    int n = p >= 0 ? sUltimo.mid(p + sMarca.size()).toInt(&fBien) : 0;
    if (!fBien) return QString();
    QString s = NombreNumero(++n);
    while (DameMacroNom(s)) s = NombreNumero(++n);
    return s;
}

// Each identifier gets a new TIdentifMac, so editing the copy's values does not touch the stored
// macro. Values whose name is no longer in slIdenti are dropped. ListPag is not carried over.
std::unique_ptr<TMacroQue> CopiaTrabajoMacro(const TMacroQue& m)
{
    auto c = std::make_unique<TMacroQue>();
    c->nId = m.nId;
    c->sNomMacro = m.sNomMacro;
    c->fEjecutada = m.fEjecutada;
    c->nGenPagAnt = m.nGenPagAnt;
    c->ilGenPag = m.ilGenPag;
    c->slIdenti = m.slIdenti;
    for (const auto& i : m.ilValIdenti) {
        if (!m.slIdenti.contains(i->sNom)) continue;
        auto n = std::make_unique<TIdentifMac>();
        n->sNom = i->sNom;
        n->slValores = i->slValores;
        c->ilValIdenti.Add(std::move(n));
    }
    c->ilGeneradorVar = m.ilGeneradorVar;
    c->slGeneradorVar = m.slGeneradorVar;
    return c;
}

QList<int> PantallasOfrecidas(const QString& sMacro, const QStringList& slListadas)
{
    const TMacroQue* m = DameMacroNom(sMacro);
    QList<int> l;
    for (int n = 2; n <= NumPaginas(); ++n) {
        const TPagina* p = DamePagina(n);
        if (slListadas.contains(p->sNombre)) continue;
        // Either mark is enough to count a page as taken. When no macro is called sMacro, m is
        // null and every template page is left out.
        if ((p->fMacro || p->nIdMacro != -1) && !(m && m->ilGenPag.IndexOf(p->nGeneraPag) >= 0)) continue;
        l << n;
    }
    return l;
}

TRangoPantallas RangoPantallas(const QStringList& slElegidas, QStringList& slRango)
{
    slRango.clear();
    if (slElegidas.isEmpty()) return TRangoPantallas::Vacio;
    // The starting values form an inverted range, so if no chosen name matches a page, b < a still
    // holds below and the result is Vacio.
    int a = NumPaginas() + 1, b = 0;
    for (const QString& s : slElegidas) {
        // The position among the names of every page: the first page of that name.
        for (int n = 1; n <= NumPaginas(); ++n)
            if (DamePagina(n)->sNombre == s) {
                // The order of choosing does not matter: pages 5 and 3 give a = 3 and b = 5, and
                // the range lists 3, 4 and 5.
                a = std::min(a, n);
                b = std::max(b, n);
                break;
            }
    }
    if (b < a) return TRangoPantallas::Vacio;
    // Every page in between, offered or not: storing checks them.
    for (int n = a; n <= b; ++n) slRango << DamePagina(n)->sNombre;
    return TRangoPantallas::Bien;
}

bool CompruebaPantallas(int nId, const QStringList& slPantallas, QString& sAviso)
{
    const TEstudioQue* e = DameEstudio();
    for (const auto& m : e->ListaMacros) {
        // The macro being edited may keep its own pages.
        if (m->nId == nId) continue;
        for (const QString& s : slPantallas)
            if (const TPagina* p = DamePagina(BuscaPagina(s)); p && m->ilGenPag.IndexOf(p->nGeneraPag) >= 0) {
                sAviso = Tr("Hay pantallas en otras macros.");
                return false;
            }
    }
    if (slPantallas.isEmpty()) return true;
    // Every entry at its place after the first: no repeat, gap or disorder.
    const int a = BuscaPagina(slPantallas.first());
    // With the first page at 4, the third entry (i = 2) has to be page 6. A first name that is not
    // found gives a < 1 and fails at once.
    for (int i = 0; i < slPantallas.size(); ++i)
        if (a < 1 || BuscaPagina(slPantallas[i]) != a + i) {
            sAviso = Tr("Las pantallas de la macro no son consecutivas.");
            return false;
        }
    return true;
}

// Resets the marks on the pages but leaves m.ilGenPag as it is; a caller that goes on using the
// macro clears the list itself, as GuardaMacro does.
void LiberaPaginasMacro(TMacroQue& m)
{
    const bool fOrden = !DameEstudio()->ListaEjeMacros.IsEmpty();
    for (int g : m.ilGenPag) {
        TPagina* p = DamePaginaGen(g);
        if (!p) continue;
        p->fMacro = false;
        p->nIdMacro = -1;
        if (!fOrden) continue;
        RegistraPaginaEjeMacros(g);
        // A page without a predecessor stays where it was registered. For template pages 4 and 5
        // in that order, 4 already has its entry when 5 is moved behind it.
        if (const TPagina* pAnt = DamePagina(PosicionGen(g) - 1)) MuevePaginaEjeMacros(g, pAnt->nGeneraPag);
    }
}

void GuardaMacro(TMacroQue& copia, const QStringList& slPantallas, bool fNueva)
{
    TEstudioQue* e = DameEstudio();
    // An existing macro is found by name, not by nId; if the name is not found, the copy is stored
    // as a new macro even when fNueva is false.
    TMacroQue* m = fNueva ? nullptr : DameMacroNom(copia.sNomMacro);
    if (!m) {
        auto n = std::make_unique<TMacroQue>();
        n->sNomMacro = copia.sNomMacro;
        n->nId = e->ListaMacros.Count();
        // The caller's copy learns the number its macro was given.
        copia.nId = n->nId;
        // The raw pointer is taken before ownership moves into the list.
        m = n.get();
        e->ListaMacros.Add(std::move(n));
    } else {
        m->fEjecutada = copia.fEjecutada;
        m->nGenPagAnt = copia.nGenPagAnt;
    }
    // An executed macro keeps its pages, and slPantallas is ignored; only identifiers and
    // generator data are replaced below.
    if (!m->fEjecutada) {
        // All old pages are released before the new ones are marked, so a page dropped from the
        // list ends up plain again.
        LiberaPaginasMacro(*m);
        m->ilGenPag.Clear();
        m->ListPag.Clear();
        for (int i = 0; i < slPantallas.size(); ++i) {
            const int n = BuscaPagina(slPantallas[i]);
            TPagina* p = DamePagina(n);
            if (!p) continue;
            // nGenPagAnt remembers the page before the first one: for a macro starting at page 4
            // it is the id of page 3, and -1 when it starts at page 1.
            if (i == 0) m->nGenPagAnt = n > 1 ? DamePagina(n - 1)->nGeneraPag : -1;
            HazPlantilla(*m, *p);
        }
    }
    m->slIdenti = copia.slIdenti;
    // The values are moved, not copied: copia.ilValIdenti is empty afterwards. Taking from the
    // front keeps their order.
    m->ilValIdenti.Clear();
    while (!copia.ilValIdenti.IsEmpty()) m->ilValIdenti.Add(copia.ilValIdenti.Extraer(0));
    m->ilGeneradorVar = copia.ilGeneradorVar;
    m->slGeneradorVar = copia.slGeneradorVar;
    e->fModificado = true;
}

void BorraMacro(int k)
{
    TEstudioQue* e = DameEstudio();
    TMacroQue* m = MacroPorId(k);
    if (!m) return;
    // Must come before the renumbering, which would give number k to the next macro's entries. It
    // also comes before the release, so that no page entries are added if the order held nothing
    // but this macro.
    QuitaEjecuciones(k);
    LiberaPaginasMacro(*m);
    e->ListaMacros.Delete(k);
    // Numbers stay positions: the later macros, their pages and entries move down.
    for (int i = k; i < e->ListaMacros.Count(); ++i) e->ListaMacros[i]->nId = i;
    // Deleting macro 1 turns 2 into 1 and 3 into 2, while 0 and the -1 of plain pages stay.
    const auto baja = [k](int& nId) {
        if (nId > k) --nId;
    };
    for (const auto& p : e->ListPag)
        if (p->nIdMacro > k) baja(p->nIdMacro);
    // The pages held in a macro's own ListPag carry a macro number too.
    for (const auto& x : e->ListaMacros)
        for (const auto& p : x->ListPag) baja(p->nIdMacro);
    for (const auto& x : e->ListaEjeMacros)
        if (x->nTipo == 1) baja(x->nGenId);
    if (e->ListaMacros.IsEmpty()) e->ListaEjeMacros.Clear();
    e->fModificado = true;
}

int CompruebaFilasMacros(const QList<TFilaDefMacro>& filas, int& nCol, QString& sMensaje)
{
    QStringList slNombres;
    QList<std::pair<int, int>> rangos;
    for (int i = 0; i < filas.size(); ++i) {
        const TFilaDefMacro& f = filas[i];
        const QString sNom = f.sNombre.trimmed();
        if (sNom.isEmpty() || slNombres.contains(f.sNombre)) {
            nCol = 1;
            sMensaje = Tr("Nombre de macro incorrecto ") + f.sNombre;
            return i;
        }
        slNombres << f.sNombre;
        // Page 1 cannot start a macro, so a has to be 2 or more; an end before the start is
        // reported on the end column.
        const int a = BuscaPagina(f.sInicio), b = BuscaPagina(f.sFin);
        if (a < 2) {
            nCol = 2;
            sMensaje = Tr("Nombre de pantalla incorrecto ") + f.sInicio;
            return i;
        }
        if (b < a) {
            nCol = 3;
            sMensaje = Tr("Nombre de pantalla incorrecto ") + f.sFin;
            return i;
        }
        // Two ranges overlap when each starts no later than the other ends: 4 to 6 and 6 to 8
        // share page 6 and are refused, while 4 to 6 and 7 to 8 pass.
        for (const auto& r : rangos)
            if (a <= r.second && r.first <= b) {
                nCol = 2;
                sMensaje = Tr("Nombre de pantalla incorrecto ") + f.sInicio;
                return i;
            }
        rangos << std::pair{a, b};
    }
    return -1;
}

void DefineMacrosRejilla(const QList<TFilaDefMacro>& filas)
{
    TEstudioQue* e = DameEstudio();
    // Pages are released while the macros still exist, since their ids are read from ilGenPag.
    for (int k = e->ListaMacros.Count() - 1; k >= 0; --k) {
        QuitaEjecuciones(k);
        LiberaPaginasMacro(*e->ListaMacros[k]);
    }
    e->ListaEjeMacros.Clear();
    e->ListaMacros.Clear();
    // The pages are read first: making templates changes no name.
    for (const TFilaDefMacro& f : filas) {
        auto n = std::make_unique<TMacroQue>();
        n->sNomMacro = f.sNombre;
        n->nId = e->ListaMacros.Count();
        // The reference stays good after the move, because only ownership of the object changes
        // hands.
        TMacroQue& m = *n;
        e->ListaMacros.Add(std::move(n));
        const int a = BuscaPagina(f.sInicio), b = BuscaPagina(f.sFin);
        for (int p = std::max(a, 2); a > 0 && p <= b; ++p) HazPlantilla(m, *DamePagina(p));
        m.ObtenIdentif(false);
    }
    e->fModificado = true;
}

bool HayMacrosEjecutadas()
{
    for (const auto& m : DameEstudio()->ListaMacros)
        if (m->fEjecutada) return true;
    return false;
}

void RefrescaPrincipal()
{
    // Under a plain QCoreApplication the cast gives null and the cursor calls are skipped, as they
    // need a GUI application.
    const bool fCursor = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (fCursor) QApplication::setOverrideCursor(Qt::WaitCursor);
    OrdenarTodo();
    OrdenaVariables();
    RenombraPorDefecto();
    MostrarPaginaApp();
    // The tree is rebuilt only if a function has been linked in, and after the renumbering and
    // renaming.
    if (gEnlacesApp.CrearArbol) gEnlacesApp.CrearArbol(true, true);
    if (fCursor) QApplication::restoreOverrideCursor();
}
