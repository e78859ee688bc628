/*
 * Reads, appends and edits the jump and filter lists of fields, item tables, videos, sounds and
 * the outcome buttons of an entity. The kind string becomes a TClase, Saltos or Filtros picks the
 * list that the owner and kind stand for, and a shared template reads or writes one holder of it.
 * The templates take the list chooser as a function pointer, so jumps and filters follow the same
 * path and differ in holder type and in the kinds they serve. Appending and editing both go
 * through Rellena, which compiles the condition. No state is kept here; the lists belong to the
 * model objects.
 */
#include "editing/SaltosFiltros.h"

#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "model/RegistrosMenores.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"

namespace {

// The order carries meaning: kinds up to kSon have jumps and filters, those from kRech to kFin
// have jumps only, and the range tests and array indexes below depend on it. kNinguna stands last,
// for a string that names no kind.
enum TClase { kVar, kTab, kVid, kSon, kRech, kApla, kSalir, kFin, kNinguna };

// The position in aClases is the enum value, so both must keep the same order: "son" is found at
// 3, which is kSon. The comparison is exact, so "VAR" gives kNinguna.
TClase Clase(const QString& s)
{
    static const char* const aClases[] = {"var", "tab", "vid", "son", "entirech", "entiapla", "entisalir", "entifin"};
    for (int i = 0; i < int(std::size(aClases)); ++i)
        if (s == QLatin1String(aClases[i])) return TClase(i);
    return kNinguna;
}

// The list of jumps or filters that the owner and kind choose; null when the
// owner does not exist.
template <typename H>
TListaPropia<H>* ListaDe(const TPropietario& p, TClase k, TVariableQue* v, TListaPropia<H> TVariableQue::*mVar,
                         TListaPropia<H> TTablaitems::*mTab, TListaPropia<H> TVideo::*mVid,
                         TListaPropia<H> TSonido::*mSon)
{
    // v serves kVar alone and spares the registry lookup; the other kinds go by p.nNum. Entity
    // kinds and kNinguna reach the default branch, which is how Filtros refuses them.
    switch (k) {
    case kVar:
        if (!v) v = DameVariable(p.nNum);
        return v ? &(v->*mVar) : nullptr;
    case kTab: {
        TTablaitems* t = DameTablaItemsNum(p.nNum);
        return t ? &(t->*mTab) : nullptr;
    }
    case kVid: {
        TVideo* o = DameVideoRegistro(p.nNum);
        return o ? &(o->*mVid) : nullptr;
    }
    case kSon: {
        TSonido* o = DameSonidoRegistro(p.nNum);
        return o ? &(o->*mSon) : nullptr;
    }
    default:
        return nullptr;
    }
}

TListaPropia<TSaltoQue>* Saltos(const TPropietario& p, TClase k, TVariableQue* v = nullptr)
{
    // The entity's lists are picked by offset from kRech: "entiapla" gives 5 - 4 = 1, SalApla, so
    // the array must keep the enum order. An owner built from a number has a null pEntidad and
    // gets no list.
    if (k >= kRech && k <= kFin) {
        if (!p.pEntidad) return nullptr;
        TListaPropia<TSaltoQue>* a[] = {&p.pEntidad->SalRech, &p.pEntidad->SalApla, &p.pEntidad->SalIr,
                                        &p.pEntidad->SalFin};
        return a[k - kRech];
    }
    return ListaDe(p, k, v, &TVariableQue::Saltos, &TTablaitems::Saltos, &TVideo::Saltos, &TSonido::Saltos);
}

TListaPropia<TFiltroQue>* Filtros(const TPropietario& p, TClase k, TVariableQue* v = nullptr)
{
    return ListaDe(p, k, v, &TVariableQue::Filtros, &TTablaitems::Filtros, &TVideo::Filtros, &TSonido::Filtros);
}

// The holder that owner, index and kind address; null on any error.
template <typename H>
H* Holder(TListaPropia<H>* (*lista)(const TPropietario&, TClase, TVariableQue*), const TPropietario& p, int i,
          TClase k)
{
    // The third argument is written out because a function pointer does not carry the default
    // arguments of Saltos and Filtros.
    TListaPropia<H>* l = lista(p, k, nullptr);
    return l ? l->Dame(i) : nullptr;
}

// Holds as long as the kinds with filters come first in TClase; kNinguna is above kSon and so is
// refused too.
bool SirveFiltro(TClase k) { return k <= kSon; }
bool SirveSalto(TClase k) { return k != kNinguna; }

template <typename H, typename F>
void DameTexto(TListaPropia<H>* (*lista)(const TPropietario&, TClase, TVariableQue*), bool (*sirve)(TClase),
               const TPropietario& p, int i, const QString& sTipo, QString& s, F campo)
{
    const TClase k = Clase(sTipo);
    // A kind that is not served leaves s as the caller had it, while a served kind without such a
    // holder empties it.
    if (!sirve(k)) return;
    const H* h = Holder(lista, p, i, k);
    s = h ? campo(*h) : QString();
}

template <typename H>
int DameIncidencia(TListaPropia<H>* (*lista)(const TPropietario&, TClase, TVariableQue*), bool (*sirve)(TClase),
                   const TPropietario& p, int i, const QString& sTipo)
{
    const TClase k = Clase(sTipo);
    // Finding nothing has two answers: 0 for a kind not served, -1 for a missing owner or index.
    if (!sirve(k)) return 0;
    const H* h = Holder(lista, p, i, k);
    return h ? h->nIncidencia : -1;
}

template <typename H>
void PonCampo(TListaPropia<H>* (*lista)(const TPropietario&, TClase, TVariableQue*), const TPropietario& p, int i,
              TClase k, bool fSirve, auto pon)
{
    // The caller works out fSirve because some setters accept fewer kinds than have lists. A
    // refused kind or a missing holder is passed over silently.
    if (!fSirve) return;
    if (H* h = Holder(lista, p, i, k)) pon(*h);
}

// Target, condition, description and incidence, the condition compiled on
// entry.
template <typename H>
void Rellena(H& h, const QString& sVar, const QString& sCondicion, const QString& sDescrip, int nIncidencia,
             bool fSaltaMacro)
{
    h.sNomVar = sVar;
    h.sCondicion = sCondicion;
    h.sDescrip = sDescrip;
    h.nIncidencia = nIncidencia;
    // Comes last because it is given the holder itself, which must already have the new condition
    // text.
    CompilaEnEntrada(h, nullptr, fSaltaMacro);
}

}   // namespace

int NumSaltos(TPropietario p, const QString& sTipo)
{
    const TListaPropia<TSaltoQue>* l = Saltos(p, Clase(sTipo));
    return l ? l->Count() : 0;
}

void DameDestinoSalto(TPropietario p, int i, const QString& sTipo, QString& s)
{
    DameTexto(Saltos, SirveSalto, p, i, sTipo, s, [](const TSaltoQue& h) { return h.sNomVar; });
}
void DameCondicionSalto(TPropietario p, int i, const QString& sTipo, QString& s)
{
    DameTexto(Saltos, SirveSalto, p, i, sTipo, s, [](const TSaltoQue& h) { return h.sCondicion; });
}
void DameDescripSalto(TPropietario p, int i, const QString& sTipo, QString& s)
{
    DameTexto(Saltos, SirveSalto, p, i, sTipo, s, [](const TSaltoQue& h) { return h.sDescrip; });
}
int DameIncidenciaSalto(TPropietario p, int i, const QString& sTipo)
{
    return DameIncidencia(Saltos, SirveSalto, p, i, sTipo);
}
bool DameSistemaSalto(TPropietario p, int i, const QString& sTipo)
{
    // Needs no kind test, as kNinguna yields no list and so false. Entity kinds are answered too,
    // unlike in DameSistemaFiltro.
    const TSaltoQue* h = Holder(Saltos, p, i, Clase(sTipo));
    return h && h->fSistema;
}

void NuevoSalto(TPropietario p, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                const QString& sTipo, int nIncidencia, bool fSistema, TVariableQue* v)
{
    TListaPropia<TSaltoQue>* l = Saltos(p, Clase(sTipo), v);
    if (!l) return;
    // The holder is filled before it is handed over: after std::move the list owns it and h is
    // empty.
    auto h = std::make_unique<TSaltoQue>();
    h->fSistema = fSistema;
    Rellena(*h, sVar, sCondicion, sDescrip, nIncidencia, true);
    l->Add(std::move(h));
}

void ModificaSalto(int nVar, int i, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                   int nIncidencia)
{
    TListaPropia<TSaltoQue>* l = Saltos(nVar, kVar);
    if (!l || i < 0) return;
    // An index past the end is not kept: index 10 on a list of 2 puts the new jump at 2. The new
    // one is not a system jump, whereas an edit leaves fSistema as it was.
    if (i >= l->Count())
        NuevoSalto(nVar, sVar, sCondicion, sDescrip, QStringLiteral("var"), nIncidencia, false);
    else
        Rellena(*l->GetItems(i), sVar, sCondicion, sDescrip, nIncidencia, false);
}

void PonSistemaSalto(TPropietario p, int i, const QString& sTipo, bool fSistema)
{
    const TClase k = Clase(sTipo);
    // For videos, sounds and entity buttons the call does nothing.
    PonCampo(Saltos, p, i, k, k == kVar || k == kTab, [&](TSaltoQue& h) { h.fSistema = fSistema; });
}

void PonIncidenciaSalto(TPropietario p, int i, const QString& sTipo, int nIncidencia)
{
    const TClase k = Clase(sTipo);
    // The filter test limits this to the kinds addressed by number, so the incidence of an
    // entity's jumps is not changed here, although DameIncidenciaSalto reads it.
    PonCampo(Saltos, p, i, k, SirveFiltro(k), [&](TSaltoQue& h) { h.nIncidencia = nIncidencia; });
}

int NumFiltros(int nNum, const QString& sTipo)
{
    const TListaPropia<TFiltroQue>* l = Filtros(nNum, Clase(sTipo));
    return l ? l->Count() : 0;
}

void DameDestinoFiltro(int nNum, int i, const QString& sTipo, QString& s)
{
    DameTexto(Filtros, SirveFiltro, nNum, i, sTipo, s, [](const TFiltroQue& h) { return h.sNomVar; });
}
void DameCondicionFiltro(int nNum, int i, const QString& sTipo, QString& s)
{
    DameTexto(Filtros, SirveFiltro, nNum, i, sTipo, s, [](const TFiltroQue& h) { return h.sCondicion; });
}
void DameDescripFiltro(int nNum, int i, const QString& sTipo, QString& s)
{
    DameTexto(Filtros, SirveFiltro, nNum, i, sTipo, s, [](const TFiltroQue& h) { return h.sDescrip; });
}
int DameIncidenciaFiltro(int nNum, int i, const QString& sTipo)
{
    return DameIncidencia(Filtros, SirveFiltro, nNum, i, sTipo);
}

void NuevoFiltro(int nNum, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                 const QString& sTipo, int nIncidencia, TVariableQue* v)
{
    TListaPropia<TFiltroQue>* l = Filtros(nNum, Clase(sTipo), v);
    if (!l) return;
    // There is no fSistema argument, so a new filter keeps the holder's own default until
    // PonSistemaFiltro changes it.
    auto h = std::make_unique<TFiltroQue>();
    Rellena(*h, sVar, sCondicion, sDescrip, nIncidencia, true);
    l->Add(std::move(h));
}

void ModificaFiltro(int nVar, int i, const QString& sVar, const QString& sCondicion, const QString& sDescrip,
                    int nIncidencia)
{
    TListaPropia<TFiltroQue>* l = Filtros(nVar, kVar);
    if (!l || i < 0) return;
    // Same rule as in ModificaSalto: a negative index does nothing and one past the end appends.
    if (i >= l->Count())
        NuevoFiltro(nVar, sVar, sCondicion, sDescrip, QStringLiteral("var"), nIncidencia);
    else
        Rellena(*l->GetItems(i), sVar, sCondicion, sDescrip, nIncidencia, false);
}

void PonSistemaFiltro(int nNum, int i, const QString& sTipo, bool fSistema)
{
    const TClase k = Clase(sTipo);
    PonCampo(Filtros, nNum, i, k, k == kVar || k == kTab, [&](TFiltroQue& h) { h.fSistema = fSistema; });
}

bool DameSistemaFiltro(int nNum, int i, const QString& sTipo)
{
    const TClase k = Clase(sTipo);
    // The same two kinds that PonSistemaFiltro writes; the others answer false without a lookup.
    if (k != kVar && k != kTab) return false;
    const TFiltroQue* h = Holder(Filtros, nNum, i, k);
    return h && h->fSistema;
}

void PonIncidenciaFiltro(int nNum, int i, const QString& sTipo, int nIncidencia)
{
    const TClase k = Clase(sTipo);
    PonCampo(Filtros, nNum, i, k, SirveFiltro(k), [&](TFiltroQue& h) { h.nIncidencia = nIncidencia; });
}
