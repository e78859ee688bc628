/*
 * Reads and appends two kinds of records that hang from registry elements: table references of
 * variables, and default values of several element kinds. Getters resolve their target through
 * RefTab or ValDefs, and a null target becomes an empty string or a zero. Both append functions
 * fill a record, have its condition compiled and only then hand it to the list; without a target
 * they do nothing. Default values are read and written in the current editing language.
 */
#include "editing/ReferenciasValDef.h"

#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

namespace {

const TRefTabQue* RefTab(int nVar, int i)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->RefTabs.Dame(i) : nullptr;
}

template <typename F>
void DameRefTab(int nVar, int i, QString& s, F campo)
{
    // s is overwritten in either case, so an earlier text does not survive a failed lookup; campo
    // picks the field to copy.
    const TRefTabQue* r = RefTab(nVar, i);
    s = r ? campo(*r) : QString();
}

TListaPropia<TValDefQue>* ValDefs(int nNum, const QString& sTipo, int nEntrada, TVariableQue* v = nullptr)
{
    // v stands in for the number with "var" alone, and nEntrada counts for "tab" alone. The kind
    // must match in exact lower case; another one gives null.
    if (sTipo == QLatin1String("var")) {
        if (!v) v = DameVariable(nNum);
        return v ? &v->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("tab")) {
        const TTablaitems* t = DameTablaItemsNum(nNum);
        TVarTabItems* e = t ? t->ListVarValdef.Dame(nEntrada) : nullptr;
        return e ? &e->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("vid")) {
        TVideo* o = DameVideoRegistro(nNum);
        return o ? &o->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("son")) {
        TSonido* o = DameSonidoRegistro(nNum);
        return o ? &o->ValDefs : nullptr;
    }
    if (sTipo == QLatin1String("img")) {
        TImagen* o = DameImagenRegistro(nNum);
        return o ? &o->ValDefs : nullptr;
    }
    return nullptr;
}

const TValDefQue* ValDef(int nNum, int i, const QString& sTipo, int nEntrada)
{
    const TListaPropia<TValDefQue>* l = ValDefs(nNum, sTipo, nEntrada);
    return l ? l->Dame(i) : nullptr;
}

}   // namespace

int NumRefCodigos(int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->ilRefCod.Count() : 0;
}

int NumRefTabs(int nVar)
{
    const TVariableQue* v = DameVariable(nVar);
    return v ? v->RefTabs.Count() : 0;
}

void NuevaRefTab(int nVar, const QString& sCampoMostrar, const QString& sCamposAVisualizar, const QString& sTabla,
                 const QString& sOrden, const QString& sCondicion, const QString& sCondicionSQL, TVariableQue* v)
{
    // A given v wins over nVar, which allows a field that is not in the registry yet, such as one
    // from NuevaVariableSinRegistro.
    if (!v) v = DameVariable(nVar);
    if (!v) return;
    auto r = std::make_unique<TRefTabQue>();
    r->sCampoMostrar = sCampoMostrar;
    r->sCamposAVisualizar = sCamposAVisualizar;
    r->sTabla = sTabla;
    r->sOrden = sOrden;
    r->sCondicionSQL = sCondicionSQL;
    r->sCondicion = sCondicion;
    // Compiled after its texts are set and before the list takes it: an exception here leaves
    // RefTabs as it was and frees the record.
    CompilaEnEntrada(*r);
    v->RefTabs.Add(std::move(r));
}

void DameCampoMostrarRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sCampoMostrar; });
}
void DameCamposVisualizarRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sCamposAVisualizar; });
}
void DameTablaRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sTabla; });
}
void DameCondicionRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sCondicion; });
}
void DameOrdenRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sOrden; });
}
void DameCondicionSQLRefTab(int nVar, int i, QString& s)
{
    DameRefTab(nVar, i, s, [](const TRefTabQue& r) { return r.sCondicionSQL; });
}

int NumValDefs(int nNum, const QString& sTipo, int nEntrada)
{
    const TListaPropia<TValDefQue>* l = ValDefs(nNum, sTipo, nEntrada);
    // 0 covers both an empty list and a target that does not exist.
    return l ? l->Count() : 0;
}

void NuevoValDef(int nNum, const QString& sValor, const QString& sCondicion, const QString& sTipo,
                 const QByteArray* pRef, int nEntrada, TVariableQue* v)
{
    TListaPropia<TValDefQue>* l = ValDefs(nNum, sTipo, nEntrada, v);
    if (!l) return;
    auto d = std::make_unique<TValDefQue>();
    // The text belongs to the editing language of this moment; DameValDef reads with the one
    // current at its own call.
    d->GuardaValdef(gEdicion.nIdiomaEdicion, sValor);
    d->sCondicion = sCondicion;
    CompilaEnEntrada(*d, pRef, true);
    l->Add(std::move(d));
}

void DameValDef(int nNum, int i, const QString& sTipo, QString& s, int nEntrada)
{
    const TValDefQue* d = ValDef(nNum, i, sTipo, nEntrada);
    s = d ? d->RetornaValdef(gEdicion.nIdiomaEdicion) : QString();
}

void DameCondicionValDef(int nNum, int i, const QString& sTipo, QString& s, int nEntrada)
{
    const TValDefQue* d = ValDef(nNum, i, sTipo, nEntrada);
    // Unlike the value, the condition is read without regard to the language.
    s = d ? d->sCondicion : QString();
}
