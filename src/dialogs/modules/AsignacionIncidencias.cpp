/*
 * Turns the incidence numbers stored in jumps and filters into grid rows and writes them back.
 * LlenarIncidencias walks the pages and builds the rows, ComprobarAsignaciones finds incomplete or
 * repeated ones, and EscribirAsignaciones resets the visited elements and stores the rows'
 * numbers. No row keeps a pointer to its jump or filter: it is found again by element name, prefix
 * and condition in display form, so these texts must be built alike everywhere. Jumps of entity
 * button variables are also held by the entity, and both copies are kept in step.
 */
#include "dialogs/modules/AsignacionIncidencias.h"

#include "common/Traduccion.h"
#include "dialogs/modules/EntidadesModulos.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TEstudioQue.h"
#include "model/TPregunta.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {

// The jump and filter lists of an element found by name.
struct TListasElemento {
    TListaPropia<TSaltoQue>* saltos = nullptr;
    TListaPropia<TFiltroQue>* filtros = nullptr;
    QString sTipo;
    int nNum = -1;
    TVariableQue* var = nullptr;
};

TListasElemento Listas(const QString& sNombre)
{
    // Both list pointers are set together or stay null, so callers test saltos alone. They are
    // null when the name is unknown or belongs to another kind of element; var is set for
    // variables only.
    TListasElemento l;
    l.nNum = BuscaElemento(sNombre, l.sTipo);
    if (l.nNum < 0) return l;
    if (l.sTipo == QLatin1String("var")) {
        if ((l.var = DameVariable(l.nNum))) l.saltos = &l.var->Saltos, l.filtros = &l.var->Filtros;
    } else if (l.sTipo == QLatin1String("son")) {
        if (TSonido* s = DameSonidoRegistro(l.nNum)) l.saltos = &s->Saltos, l.filtros = &s->Filtros;
    } else if (l.sTipo == QLatin1String("vid")) {
        if (TVideo* v = DameVideoRegistro(l.nNum)) l.saltos = &v->Saltos, l.filtros = &v->Filtros;
    }
    return l;
}

bool EsRechazo(const QString& s) { return s == QLatin1String("@RECHAZAR@") || s == QLatin1String("@RECHAZARCALIDAD@"); }
bool EsAplazar(const QString& s) { return s == QLatin1String("@APLAZAR@"); }

QString Prefijo(bool fSalto) { return fSalto ? Tr("Salto: ") : Tr("Filtro: "); }

// The mirrored jumps of an entity's button field: the list of the entity's
// button that the variable names.
TListaPropia<TSaltoQue>* Espejo(const TVariableQue& v, TEntidad& e)
{
    // The order must follow SufijoBoton's indexes: for an entity "E1", the variable "E1APLAZ"
    // matches index 1 and gets SalApla.
    TListaPropia<TSaltoQue>* l[] = {&e.SalRech, &e.SalApla, &e.SalIr, &e.SalFin};
    for (int i = 0; i < nBotones; ++i)
        if (e.nombre + SufijoBoton(i) == v.sNomVar) return l[i];
    return nullptr;
}

bool EnBloqueEntidad(const TVariableQue& v)
{
    // A variable without a page number above 0 has no question to look up and counts as outside
    // the block.
    const TPregunta* q = v.nPag > 0 ? DamePregunta(v.nPag, v.nPreg) : nullptr;
    return q && q->Bloque == 4;
}

}   // namespace

bool TipoIncidenciaOfrecido(int nTipo) { return nTipo == 0 || nTipo == 1 || nTipo == 2 || nTipo == 3 || nTipo == 5 || nTipo == 6; }

TDatosIncidencias LlenarIncidencias(int nIdioma)
{
    TDatosIncidencias d;
    const TEstudioQue* e = DameEstudio();
    if (!e) return d;
    // Runs parallel to d.slItems, so a position found here by number also picks the item's text.
    // Both lists must be filled under the same condition.
    QList<int> ilNumeros;
    for (const auto& i : e->ListInci)
        if (TipoIncidenciaOfrecido(i->Tipo)) {
            d.slItems << QString::number(i->nInci) + QStringLiteral(" - ") + i->RetornaTexto(nIdioma);
            d.slTipoinci << (i->Tipo == 0 ? Tr("Rechazo") : Tr("Aplazada"));
            ilNumeros << i->nInci;
        }
    const auto fila = [&](const QString& sNombre, const TExpComp& x, int nInci, bool fSalto) {
        TFilaIncidencia f;
        f.sVar = sNombre;
        f.nPosInci = int(ilNumeros.indexOf(nInci));
        // A number no offered incidence has shows alone, with no editor behind it.
        f.sInci = f.nPosInci >= 0 ? d.slItems[f.nPosInci] : QString::number(nInci) + QStringLiteral(" - ");
        f.sSalFil = Prefijo(fSalto) + OperadoresDeEs(x.sCondicion);
        d.filas << f;
    };
    // Notes each element once per kind, whether or not its jump or filter already has an
    // incidence, so elements still without an assignment are listed too.
    const auto anotar = [&](const QString& sNombre, const QString& sDestino) {
        if (EsRechazo(sDestino) && !d.slVarRech.contains(sNombre)) d.slVarRech << sNombre;
        if (EsAplazar(sDestino) && !d.slVarApla.contains(sNombre)) d.slVarApla << sNombre;
    };
    for (int p = 1; p <= NumPaginas(); ++p)
        for (int nq = 1; nq <= NumPreguntas(p); ++nq) {
            const TPregunta* q = DamePregunta(p, nq);
            if (!q) continue;
            for (const auto& c : q->ListCompo) {
                QString sNombre;
                const TListaPropia<TSaltoQue>* saltos = nullptr;
                const TListaPropia<TFiltroQue>* filtros = nullptr;
                if (c->Tipo == TcVariable) {
                    if (const TVariableQue* v = DameVariablePreg(p, nq, c->nIndice))
                        sNombre = v->sNomVar, saltos = &v->Saltos, filtros = &v->Filtros;
                } else if (c->Tipo == TcSonido) {
                    if (const TSonido* s = DameSonido(p, nq, c->nIndice))
                        sNombre = s->sNombre, saltos = &s->Saltos, filtros = &s->Filtros;
                } else if (c->Tipo == TcVideo) {
                    if (const TVideo* v = DameVideo(p, nq, c->nIndice))
                        sNombre = v->sNombre, saltos = &v->Saltos, filtros = &v->Filtros;
                }
                // A null saltos means a component of another kind, or one whose record was not
                // found. The visited names collected after this test are those whose assignments
                // can be reset later, so every element that yields a row must be among them.
                if (!saltos || (saltos->IsEmpty() && filtros->IsEmpty())) continue;
                d.slVisitados << sNombre;
                for (const auto& s : *saltos) {
                    // -1 means that no incidence is assigned: the jump gives no row, but its
                    // destination is still noted.
                    if (s->nIncidencia != -1) fila(sNombre, *s, s->nIncidencia, true);
                    anotar(sNombre, s->sNomVar);
                }
                for (const auto& f : *filtros) {
                    if (f->nIncidencia != -1) fila(sNombre, *f, f->nIncidencia, false);
                    anotar(sNombre, f->sNomVar);
                }
            }
        }
    return d;
}

QStringList OpcionesSalFil(const QString& sVar, bool fRechazo)
{
    QStringList sl;
    const TListasElemento l = Listas(sVar);
    if (!l.saltos) return sl;
    // Picks destinations of the requested kind; a rejection covers both the plain and the quality
    // marker. The texts produced have the form that EscribirAsignaciones compares with.
    const auto vale = [fRechazo](const QString& s) { return fRechazo ? EsRechazo(s) : EsAplazar(s); };
    for (const auto& s : *l.saltos)
        if (vale(s->sNomVar)) sl << Prefijo(true) + OperadoresDeEs(s->sCondicion);
    for (const auto& f : *l.filtros)
        if (vale(f->sNomVar)) sl << Prefijo(false) + OperadoresDeEs(f->sCondicion);
    return sl;
}

int ComprobarAsignaciones(const QList<TFilaIncidencia>& filas)
{
    // The entry row may hold what an open drop-down wrote into it on OK.
    for (int i = 0; i + 1 < filas.size(); ++i)
        if (!filas[i].Completa()) return i;
    // Each key joins element type and number, jump or filter, and condition, as in "var12", "s",
    // "P1=1". The control character keeps neighbouring parts from running together, and the letter
    // lets a jump and a filter share a condition without counting as repeated.
    QStringList claves;
    for (const TFilaIncidencia& f : filas) {
        if (f.Vacia()) continue;
        QString sTipo;
        const int n = BuscaElemento(f.sVar, sTipo);
        const bool fSalto = f.sSalFil.startsWith(Prefijo(true));
        claves << sTipo + QString::number(n) + u'\x1f' + (fSalto ? u's' : u'f') + u'\x1f' +
                      f.sSalFil.mid(Prefijo(fSalto).size());
    }
    // Sorting brings equal keys together, so comparing neighbours is enough. The row count
    // returned for a repetition cannot be mistaken for a row, since row indexes end one below it.
    std::sort(claves.begin(), claves.end());
    for (int i = 1; i < claves.size(); ++i)
        if (claves[i] == claves[i - 1]) return int(filas.size());
    return -1;
}

void EscribirAsignaciones(const QList<TFilaIncidencia>& filas, const QStringList& slVisitados)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    // Only what the grid shows is reset: assignments elsewhere stay.
    for (const QString& sNombre : slVisitados) {
        const TListasElemento l = Listas(sNombre);
        if (!l.saltos) continue;
        // The reset comes before any row is written, so an assignment whose row was removed ends
        // as -1. The entity's copies are matched by the stored condition, as both sides hold it in
        // that form.
        for (const auto& s : *l.saltos) {
            if (l.var && EnBloqueEntidad(*l.var))
                for (const auto& ent : e->ListEntidades)
                    if (TListaPropia<TSaltoQue>* m = Espejo(*l.var, *ent))
                        for (const auto& j : *m)
                            if (j->sCondicion == s->sCondicion) j->nIncidencia = -1;
            s->nIncidencia = -1;
        }
        for (const auto& f : *l.filtros) f->nIncidencia = -1;
    }
    for (const TFilaIncidencia& f : filas) {
        if (f.Vacia()) continue;
        const TListasElemento l = Listas(f.sVar);
        if (!l.saltos) continue;
        // Reads the number in front of the first " -": "12 - Sin respuesta" gives 12. The item
        // texts must therefore keep starting with the number and that separator.
        const int n = f.sInci.left(f.sInci.indexOf(QLatin1String(" -"))).trimmed().toInt();
        if (f.sSalFil.startsWith(Prefijo(true))) {
            const QString sCond = f.sSalFil.mid(Prefijo(true).size());
            // The row holds the condition with the interface's operators, so the stored one is
            // converted before comparing. The first match takes the number.
            for (const auto& s : *l.saltos)
                if (OperadoresDeEs(s->sCondicion) == sCond) {
                    s->nIncidencia = n;
                    break;
                }
            // Repeats the number in the entity's own jump list; otherwise the entity and its
            // button variable would disagree about the same condition.
            if (l.var && EnBloqueEntidad(*l.var))
                for (const auto& ent : e->ListEntidades)
                    if (TListaPropia<TSaltoQue>* m = Espejo(*l.var, *ent))
                        for (const auto& j : *m)
                            if (OperadoresDeEs(j->sCondicion) == sCond) j->nIncidencia = n;
        } else if (f.sSalFil.startsWith(Prefijo(false))) {
            const QString sCond = f.sSalFil.mid(Prefijo(false).size());
            for (const auto& x : *l.filtros)
                if (OperadoresDeEs(x->sCondicion) == sCond) {
                    x->nIncidencia = n;
                    break;
                }
        }
    }
    e->fModificado = true;
}
