/*
 * Reads the variable registry by index and turns it into entry texts, icon numbers, case numbers
 * and menu flags. Selections arrive as registry indices and are resolved through DameVariable on
 * each call, so they are valid only while the registry order stays the same. A drag has two
 * stages: AceptaArrastreLista answers silently whether a drop is possible, and SoltarEnLista then
 * applies its own, different checks with messages, asks the user and moves the fields.
 * SoltarEnLista is the only function here that asks for a change to the study.
 */
#include "app/ListaVariables.h"

#include "app/ArbolEstudio.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"

#include <map>

namespace {
// Matches these four names exactly, unlike the drag rules below, which refuse any name that starts
// with SIND_.
bool NombreSind(const QString& s)
{
    return s == QLatin1String("SIND_SELECCIONABLES") || s == QLatin1String("SIND_SELECCIONADO1") ||
           s == QLatin1String("SIND_SELECCIONADO2") || s == QLatin1String("SIND_DUMMY");
}

// Gives -1 for a field without a page or question, a value that matches none of the block numbers
// the callers compare with.
int BloqueDe(const TVariableQue* v)
{
    const TPregunta* q = v->nPag > 0 ? DamePregunta(v->nPag, v->nPreg) : nullptr;
    return q ? q->Bloque : -1;
}

bool DragDrop(const TVariableQue* v) { return v->nHTML5 && v->nHTML5->sTipo == QLatin1String("dragdrop"); }

// Another open-text field of the same semi-open field comes later in v's question.
bool SigueOtraAbierta(const TVariableQue* v)
{
    // Without this return, two ordinary fields would match each other, since both have an empty
    // sVarSemiabierta.
    if (v->sVarSemiabierta.isEmpty()) return false;
    const TPregunta* q = v->nPag > 0 ? DamePregunta(v->nPag, v->nPreg) : nullptr;
    if (!q) return false;
    // The cast only serves the search by pointer; the field is not changed. If the field is not
    // found, k is -1 and the loop condition ends the loop at once. With k = 2 and five fields,
    // positions 3 and 4 are examined.
    const int k = q->ListVar.IndexOf(const_cast<TVariableQue*>(v));
    for (int i = k + 1; k >= 0 && i < q->ListVar.Count(); ++i)
        if (q->ListVar[i]->sVarSemiabierta == v->sVarSemiabierta) return true;
    return false;
}

QString ConVariable(const char* s, const TVariableQue* v)
{
    return Tr(s) + QLatin1Char('\n') + Tr("Variable: ") + v->sNomVar;
}
}   // namespace

std::vector<TEntradaLista> EntradasLista(bool fGenerador)
{
    std::vector<TEntradaLista> r;
    // The clamp keeps a negative count from becoming a huge size_t.
    r.reserve(size_t(std::max(0, NumVariables())));
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        QString s = v->sNomVar;
        if (fGenerador)
            s += QLatin1Char('\t') + QString::number(v->nGenerador) + QStringLiteral(" - Pag ") +
                 QString::number(v->nPag);
        const int t = int(v->Tipo);
        // Hidden fields use a second run of icons seven places further on: Tipo 3 gives icon 2
        // when visible and 9 when hidden. Either of the two hidden flags is enough.
        r.push_back({s, (v->Oculta || v->fOculta) ? t + 6 : t - 1});
    }
    return r;
}

QStringList LineasGenerador()
{
    // The map sorts by generator number, while each name list keeps registry order. Fields with
    // generators 5, 2 and 5 give the line for 2 first and then the two for 5. Negative numbers are
    // left out.
    std::map<int, QStringList> porGenerador;
    for (int i = 0; i < NumVariables(); ++i) {
        const TVariableQue* v = DameVariable(i);
        if (v->nGenerador >= 0) porGenerador[v->nGenerador].append(v->sNomVar);
    }
    QStringList l;
    for (const auto& [g, nombres] : porGenerador)
        for (const QString& s : nombres) l.append(QString::number(g) + QStringLiteral("   ") + s);
    return l;
}

// The order of the tests is the rule: a semi-open field inside a table gives 2, not 3. Case 1 is
// the plain field and does not exclude Bloque 4, so 6 is reached only by fields of that block that
// case 1 turned down for their entity or widget method.
int CasoDobleClicLista(const TVariableQue* v)
{
    if (!v) return 0;
    const int nBloque = BloqueDe(v);
    if (v->nCuadro == -1 && v->sEntidad.isEmpty() && !EsMetodoWidget(v->Metodo) && v->sVarAbiertas.isEmpty() &&
        v->sVarSemiabierta.isEmpty() && v->nCarrusel.isEmpty() && !NombreSind(v->sNomVar) && nBloque != 2)
        return 1;
    if (v->nCuadro != -1) return 2;
    if (!v->sVarAbiertas.isEmpty() || !v->sVarSemiabierta.isEmpty()) return 3;
    if ((v->nHTML5 && v->Metodo == 17) || !v->nCarrusel.isEmpty()) return 4;
    if (nBloque == 2 || NombreSind(v->sNomVar)) return 5;
    if (nBloque == 4) return 6;
    return 0;
}

bool AceptaArrastreLista(int nDestino, const TIntegerList& seleccion, bool fDesdeLista)
{
    const TVariableQue* d = DameVariable(nDestino);
    if (!d) return false;
    if (d->sNomVar.startsWith(QLatin1String("SIND_"))) return false;
    // Nothing may be dropped inside the run of ID variables. Behind one of them a drop is accepted
    // when it is the last field of the registry, or when it is not IDEND and the next field is
    // either not an ID variable or is IDEND itself.
    if (d->fVarID) {
        if (const TVariableQue* sig = DameVariable(nDestino + 1)) {
            if (d->sNomVar == QLatin1String("IDEND")) return false;
            if (sig->fVarID && sig->sNomVar != QLatin1String("IDEND")) return false;
        }
    }
    for (int i = 0; i < seleccion.Count(); ++i) {
        const TVariableQue* v = DameVariable(seleccion[i]);
        if (v && (v->sNomVar.startsWith(QLatin1String("SIND_")) || v->fVarID)) return false;
    }
    // The target must not be part of the selection. An empty selection passes here and is turned
    // down later by SoltarEnLista.
    return fDesdeLista && seleccion.IndexOf(nDestino) < 0;
}

bool SoltarEnLista(int nDestino, const TIntegerList& seleccion, const QString& sCaption, int* nPrimera)
{
    TVariableQue* d = DameVariable(nDestino);
    if (!d) return false;
    if (EsVariableSistema(d->sNomVar)) {
        MostrarMensajeInfo(Tr("Variable de destino incorrecta. Seleccione una variable no fija."), sCaption);
        return false;
    }
    // Refuses a place between a field with such a method and a following field that has sRank set.
    if (d->Metodo > 4) {
        if (const TVariableQue* sig = DameVariable(nDestino + 1); sig && !sig->sRank.isEmpty()) {
            MostrarMensajeInfo(Tr("Variable de destino incorrecta."), sCaption);
            return false;
        }
    }
    if (seleccion.Count() == 0) return false;
    const char* sSemi = "No se pueden mover las variables. Alguna forma parte de una variable semiabierta.";
    // Dropping behind a semi-open field that still has a later partner would split the group. The
    // last field of the group is accepted, provided its sVarAbiertas is empty.
    if (!d->sVarAbiertas.isEmpty() || SigueOtraAbierta(d)) {
        MostrarMensajeAviso(ConVariable(sSemi, d), sCaption);
        return false;
    }
    // The whole selection is checked before anything moves, so one refused field cancels the
    // entire drop. Pointers are collected instead of indices because the moves change the registry
    // order.
    std::vector<TVariableQue*> mover;
    for (int i = 0; i < seleccion.Count(); ++i) {
        TVariableQue* v = DameVariable(seleccion[i]);
        if (!v) continue;
        const char* s = nullptr;
        if (EsVariableSistema(v->sNomVar))
            s = "No se pueden mover las variables. Alguna forma parte de las variables fijas del cuestionario.";
        else if (v->nCuadro != -1)
            s = "No se pueden mover las variables. Alguna forma parte de una tabla de items.";
        else if (!v->sVarSemiabierta.isEmpty() || !v->sVarAbiertas.isEmpty())
            s = sSemi;
        else if (v->nFlujo != -1)
            s = "No se pueden mover las variables. Alguna forma parte de un flujo.";
        else if (DragDrop(v))
            s = "No se pueden mover las variables. Alguna forma parte de un HTML5 DragDrop";
        if (s) {
            MostrarMensajeAviso(ConVariable(s, v), sCaption);
            return false;
        }
        mover.push_back(v);
    }
    if (mover.empty()) return false;
    if (MostrarMensajeSiNo(Tr("¿Desea mover la/s variable/s seleccionada/s detrás de la variable %1?").arg(d->sNomVar),
                           Tr("Mover")) != nResSi)
        return false;
    // Each field goes behind the one moved just before it, which keeps the selection's order:
    // dropping A and B behind T gives T, A, B. Using T as the anchor every time would give T, B,
    // A. Pages and positions are read again for each move, as the earlier ones may have shifted
    // them.
    TVariableQue* ant = d;
    for (TVariableQue* v : mover) {
        MueveVariable(v->nPag, v->nPreg, PosicionCompo(v), ant->nPag, ant->nPreg, PosicionCompo(ant), false);
        ant = v;
    }
    // Looked up after the moves, when the field has its final place.
    if (nPrimera) *nPrimera = IndiceRegistro(mover.front());
    return true;
}

// The flags start as true, and the first field with a restriction settles them and ends the loop.
// A table field blocks copy, cut, paste and delete but leaves fAnyadirVisible; a field without a
// page clears that one as well. IDEND is the ID variable that does not hide it by itself. fBuscar
// is never changed.
TEstadoPopupVar EstadoPopupVar(const TIntegerList& seleccion)
{
    TEstadoPopupVar e;
    for (int i = 0; i < seleccion.Count(); ++i) {
        const TVariableQue* v = DameVariable(seleccion[i]);
        if (!v) continue;
        const int nBloque = BloqueDe(v);
        const bool fSinPagina = v->nPag < 1;
        const bool fSelector = nBloque == 2 || nBloque == 3;
        const bool fWidget = v->nRegla || v->nSuper || v->nPodium || v->nRank || v->nSlider || !v->sSuper.isEmpty() ||
                             !v->sPodium.isEmpty() || !v->sRank.isEmpty() || !v->sSlider.isEmpty();
        const bool fSemi = !v->sVarAbiertas.isEmpty() || !v->sVarSemiabierta.isEmpty();
        if (fSinPagina || fSelector || v->nCuadro != -1 || fWidget || fSemi || v->fVarID) {
            e.fCopiar = e.fCortar = e.fPegar = e.fBorrar = false;
            if (fSinPagina || fSelector || (v->fVarID && v->sNomVar != QLatin1String("IDEND")))
                e.fAnyadirVisible = false;
            break;
        }
    }
    if (seleccion.Count() == 0) {
        e.fCopiar = e.fCortar = e.fPegar = e.fBorrar = false;
        e.fAnyadirVisible = false;
    }
    return e;
}
