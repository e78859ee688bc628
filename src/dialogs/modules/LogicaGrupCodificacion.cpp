/*
 * Decides which fields may form a coding group, checks the group and links its members to the
 * codes of the first one. Membership is recorded in each field's Cnjcod, the member names joined
 * with ";", which GuardaGrupCodificacion writes and DisponibleParaCodificacion reads to leave out
 * fields already grouped. The checks do not run on saving, so a caller has to call
 * CompruebaGrupCodificacion first.
 */
#include "dialogs/modules/LogicaGrupCodificacion.h"

#include "common/Traduccion.h"
#include "dialogs/modules/LogicaGrupListPreg.h"
#include "editing/Codigos.h"
#include "editing/ListasPreg.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TExpComp.h"
#include "model/TListasPreg.h"
#include "model/TVariableQue.h"

#include <algorithm>

namespace {
constexpr int nPrimeraVariable = 13;   // after the system fields
}

bool DisponibleParaCodificacion(const TVariableQue& v)
{
    static const int aMetodos[] = {5, 6, 7, 8, 9, 10, 14, 15, 17};
    static const char* aSind[] = {"SIND_SELECCIONABLES", "SIND_SELECCIONADO1", "SIND_SELECCIONADO2", "SIND_DUMMY"};
    if (v.nCuadro != -1 || !v.sEntidad.isEmpty()) return false;
    if (std::find(std::begin(aMetodos), std::end(aMetodos), v.Metodo) != std::end(aMetodos)) return false;
    if (!v.sVarAbiertas.isEmpty() || !v.sVarSemiabierta.isEmpty()) return false;
    for (const char* s : aSind)
        if (v.sNomVar == QLatin1String(s)) return false;
    // A non-empty key means the field already belongs to a group, so each field is in one group at
    // most.
    return v.Cnjcod.isEmpty();
}

QList<int> VariablesCodificables()
{
    QList<int> r;
    for (int i = nPrimeraVariable; i < NumVariables(); ++i)
        if (const TVariableQue* v = DameVariable(i); v && DisponibleParaCodificacion(*v)) r << i;
    return r;
}

QList<int> OrdenMiembros(const QList<int>& actuales, const QList<int>& anadidos)
{
    // Sorting has to come first, because unique removes only adjacent repeats: 20, 15 with 15, 30
    // becomes 15, 20, 30, and 15 is the main field.
    QList<int> r = actuales + anadidos;
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

int IconoTipoVariable(const TVariableQue& v)
{
    // The condition covers both hide members, since || binds tighter than the ternary. A field of
    // type 3 gets icon 2 when shown and 9 when hidden.
    return v.fOculta || v.Oculta ? int(v.Tipo) + 6 : int(v.Tipo) - 1;
}

QString CompruebaGrupCodificacion(const QString& sNombre, int nGrupo, const QStringList& miembros)
{
    if (sNombre.isEmpty()) return Tr("Hay que introducir un nombre");
    if (sNombre.contains(QLatin1Char(';')) || NombreEsEntero(sNombre)) return Tr("El nombre no es válido");
    // Skipping nGrupo lets an edited group keep its own name; with -1 every group is compared.
    for (int g = 1; g <= NumGrupCodificacion(); ++g)
        if (g != nGrupo && DameGrupCodificacion(g)->sNombre == sNombre) return Tr("El nombre del grupo ya ha sido utilizado.");
    // This comes before the check on codes, which reads the first member and needs the list not to
    // be empty.
    if (miembros.size() < 2) return Tr("Hay que seleccionar al menos dos variables");
    if (NumCodigos(BuscaVariable(miembros.first())) == 0) return Tr("La primera variable del grupo necesita tener códigos.");
    return QString();
}

void GuardaGrupCodificacion(TListGrupoCodificacion*& g, const QString& sNombre, const QStringList& miembros)
{
    if (miembros.isEmpty()) return;
    if (g) {
        g->sNombre = sNombre;
        // The former members are released before the new key is written, so a field dropped from
        // the group loses its key and one that stays gets it back below. An entry of slVariables
        // may hold several names joined with ";", hence the split.
        QStringList antes{g->VarPrincipal};
        for (const QString& s : g->slVariables) antes += s.split(QLatin1Char(';'));
        for (const QString& s : antes)
            if (TVariableQue* v = DameVariable(BuscaVariable(s))) v->Cnjcod.clear();
    } else {
        NuevoGrupCodificacion(sNombre);
        // The group just created is taken as the last one, and since g is a reference the caller
        // receives it.
        g = DameGrupCodificacion(NumGrupCodificacion());
    }
    g->VarPrincipal = miembros.first();
    g->slVariables = miembros.mid(1);
    const QString sClave = miembros.join(QLatin1Char(';'));
    TVariableQue* p = DameVariable(BuscaVariable(miembros.first()));
    if (!p) return;
    // A main field that borrowed its codes takes its own copy and drops the link. This must
    // precede the loop, where the other members copy from it.
    if (!p->sVarEnlaceCod.isEmpty()) {
        CopiaCodigos(p->sNomVar, p->sVarEnlaceCod, true);
        p->sVarEnlaceCod.clear();
    }
    p->Cnjcod = sClave;
    for (int i = 1; i < miembros.size(); ++i) {
        TVariableQue* m = DameVariable(BuscaVariable(miembros[i]));
        // Skips unknown names and a repeated main field, which would otherwise be linked to
        // itself.
        if (!m || m == p) continue;
        CopiaCodigos(m->sNomVar, p->sNomVar, false);
        m->sVarEnlaceCod = p->sNomVar;
        m->Cnjcod = sClave;
    }
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
}
