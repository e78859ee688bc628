/*
 * Reads, adds and changes the controls of answer fields and item tables, and adds final actions
 * and validation controls to the study. Lista picks the owner's control list and the other control
 * functions go through it, so a missing owner ends in a neutral answer or no change. Whatever is
 * added or changed stores its condition as text first and then passes through CompilaEnEntrada,
 * which reads that text from the object.
 */
#include "editing/Controles.h"

#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// For a table nNum is looked up by its table number and v plays no part. For a field v wins over
// nNum when given, which spares the lookup.
TListaPropia<TControlQue>* Lista(int nNum, bool fTabla, TVariableQue* v = nullptr)
{
    if (fTabla) {
        TTablaitems* t = DameTablaItemsNum(nNum);
        return t ? &t->Controles : nullptr;
    }
    if (!v) v = DameVariable(nNum);
    return v ? &v->Controles : nullptr;
}

const TControlQue* Control(int nNum, int i, bool fTabla)
{
    const TListaPropia<TControlQue>* l = Lista(nNum, fTabla);
    return l ? l->Dame(i) : nullptr;
}

const TAccFinales* AccionFinal(int i)
{
    const TEstudioQue* e = DameEstudio();
    return e ? e->ListAcciones.Dame(i) : nullptr;
}

}   // namespace

int NumControles(int nNum, bool fTabla)
{
    const TListaPropia<TControlQue>* l = Lista(nNum, fTabla);
    return l ? l->Count() : 0;
}

void DameCondicionControl(int nNum, int i, bool fTabla, QString& s)
{
    const TControlQue* c = Control(nNum, i, fTabla);
    s = c ? c->sCondicion : QString();
}

int DameAccionControl(int nNum, int i, bool fTabla)
{
    const TControlQue* c = Control(nNum, i, fTabla);
    return c ? c->Accion : -1;
}

void DameMensajeControl(int nNum, int i, bool fTabla, QString& s)
{
    const TControlQue* c = Control(nNum, i, fTabla);
    s = c ? c->RetornaControl(gEdicion.nIdiomaEdicion) : QString();
}

bool DameSistemaControl(int nVar, int i)
{
    const TControlQue* c = Control(nVar, i, false);
    return c && c->fSistema;
}

void NuevoControl(int nNum, const QString& sCondicion, int nAccion, const QString& sMensaje, bool fTabla,
                  const QByteArray* pRef, TVariableQue* v)
{
    TListaPropia<TControlQue>* l = Lista(nNum, fTabla, fTabla ? nullptr : v);
    if (!l) return;
    auto c = std::make_unique<TControlQue>();
    c->Accion = nAccion;
    c->GuardaControl(gEdicion.nIdiomaEdicion, sMensaje);
    c->sCondicion = sCondicion;
    // The condition must be set before this call. The last argument keeps a macro placeholder as
    // text without compiling it.
    CompilaEnEntrada(*c, pRef, true);
    l->Add(std::move(c));
}

void ModificaControl(int nVar, int i, const QString& sCondicion, int nAccion, const QString& sMensaje)
{
    TListaPropia<TControlQue>* l = Lista(nVar, false);
    if (!l || i < 0) return;
    // An index past the end appends instead: with two controls, 0 and 1 change an existing one,
    // while 2 or more adds a third. A negative index changes nothing.
    if (i >= l->Count()) {
        NuevoControl(nVar, sCondicion, nAccion, sMensaje, false);
        return;
    }
    TControlQue& c = *l->GetItems(i);
    c.Accion = nAccion;
    c.GuardaControl(gEdicion.nIdiomaEdicion, sMensaje);
    c.sCondicion = sCondicion;
    // Compiled again because the code stored for the previous condition would no longer match the
    // new text.
    CompilaEnEntrada(c);
}

void DameCondicionAccionFinal(int i, QString& s)
{
    const TAccFinales* a = AccionFinal(i);
    s = a ? a->sCondicion : QString();
}

void DameAccionFinal(int i, QString& s)
{
    const TAccFinales* a = AccionFinal(i);
    s = a ? a->sAccion : QString();
}

void NuevaAccionFinal(const QString& sCondicion, const QString& sAccion)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    auto a = std::make_unique<TAccFinales>();
    a->sAccion = sAccion;
    a->sCondicion = sCondicion;
    CompilaEnEntrada(*a);
    e->ListAcciones.Add(std::move(a));
}

// A method of the study, kept beside the other control operations.
void TEstudioQue::NuevoControlValidacion(const QString& sCon, int nTipo, const QString& sMen, const QString& sVar,
                                         const QByteArray* mstCodigo)
{
    // The message is stored as given, not under the editing language as in NuevoControl. mstCodigo
    // is the reference stream the condition is compiled against, and may be null.
    auto c = std::make_unique<TControlValidacionQue>();
    c->Tipo = nTipo;
    c->Mensaje = sMen;
    c->sVariable = sVar;
    c->sCondicion = sCon;
    CompilaEnEntrada(*c, mstCodigo);
    ListControlesValidacion.Add(std::move(c));
}
