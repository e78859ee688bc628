#include "editing/ListasPreg.h"

#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <vector>

namespace {

// The current study's list held in member m, by 1-based position.
template <typename T>
using TMiembroLista = TListaPropia<T> TEstudioQue::*;

template <typename T>
T* DameDe(TMiembroLista<T> m, int n)
{
    const TEstudioQue* e = DameEstudio();
    return e ? (e->*m).Dame(n - 1) : nullptr;
}

template <typename T>
int NumDe(TMiembroLista<T> m)
{
    const TEstudioQue* e = DameEstudio();
    return e ? (e->*m).Count() : 0;
}

template <typename T>
int BuscaNombreDe(TMiembroLista<T> m, const QString& sNombre)
{
    if (const TEstudioQue* e = DameEstudio())
        for (int i = 0; i < (e->*m).Count(); ++i)
            if ((e->*m)[i]->sNombre == sNombre) return i + 1;
    return -1;
}

// Appends the object and marks the study modified.
template <typename T>
T* AnyadeDe(TMiembroLista<T> m, std::unique_ptr<T> p)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return nullptr;
    T* r = p.get();
    (e->*m).Add(std::move(p));
    e->fModificado = true;
    return r;
}

// Each question of pages a to b with its design-order position.
struct TPregOrden {
    TPregunta* q;
    int nOrden;
};

std::vector<TPregOrden> PreguntasPaginas(int a, int b)
{
    std::vector<TPregOrden> v;
    int n = 0;
    for (int p = 1; p <= NumPaginas(); ++p)
        for (const auto& q : DamePagina(p)->ListPreg) {
            if (p >= a && p <= b) v.push_back({q.get(), n});
            ++n;
        }
    return v;
}

}   // namespace

void NuevaListPreg(const QString& sNombre, int nPregIni, int nPregFin)
{
    auto l = std::make_unique<TListPreg>(sNombre);
    l->nPregIni = nPregIni;
    l->nPregFin = nPregFin;
    l->NumPreg = std::max(nPregFin - nPregIni + 1, 0);
    AnyadeDe(&TEstudioQue::ListPreg, std::move(l));
}

TListPreg* DameListPreg(int n) { return DameDe(&TEstudioQue::ListPreg, n); }

int NumListPreg() { return NumDe(&TEstudioQue::ListPreg); }

void BorraListPreg(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e || n < 1 || n > e->ListPreg.Count()) return;
    const int nIndice = n - 1;
    for (const auto& p : e->ListPag)
        for (const auto& q : p->ListPreg) {
            if (q->nListPreg == nIndice) {
                q->nListPreg = -1;
                q->sNomListPreg.clear();
                for (TVariableQue* v : q->ListVar) v->ngrupo = 0;
            } else if (q->nListPreg > nIndice) {
                --q->nListPreg;   // still the same list, one place earlier
            }
        }
    e->ListPreg.Delete(nIndice);
    e->fModificado = true;
}

int BuscaListPreg(const QString& sNombre) { return BuscaNombreDe(&TEstudioQue::ListPreg, sNombre); }

void NombreListPregUnico(const QString& sBase, QString& sNombre)
{
    sNombre = sBase;
    for (int i = 1; BuscaListPreg(sNombre) != -1; ++i) sNombre = sBase + QLatin1Char(' ') + QString::number(i);
}

void NuevoGrupListPreg(const QString& sNombre, int nGrupIni, int nGrupFin)
{
    auto g = std::make_unique<TGrupListPreg>(sNombre);
    g->nGrupIni = nGrupIni;
    g->nGrupFin = nGrupFin;
    AnyadeDe(&TEstudioQue::GrupListPreg, std::move(g));
}

TGrupListPreg* DameGrupListPreg(int n) { return DameDe(&TEstudioQue::GrupListPreg, n); }

int NumGrupListPreg() { return NumDe(&TEstudioQue::GrupListPreg); }

void BorraGrupListPreg(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e || n < 1 || n > e->GrupListPreg.Count()) return;
    e->GrupListPreg.Delete(n - 1);
    e->fModificado = true;
}

TGrupListPreg* DameGrupListPregNom(const QString& sNombre)
{
    return DameGrupListPreg(BuscaGrupListPreg(sNombre));
}

int BuscaGrupListPreg(const QString& sNombre)
{
    return BuscaNombreDe(&TEstudioQue::GrupListPreg, sNombre);
}

bool HayRotaciones()
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return false;
    for (const auto& l : e->ListPreg)
        if (!l->ilRotacion.IsEmpty()) return true;
    for (const auto& g : e->GrupListPreg)
        if (!g->ilRotacion.IsEmpty()) return true;
    return false;
}

void GuardaListPregJSON(int a, int b, json::object& Doc)
{
    const TEstudioQue* e = DameEstudio();
    if (!e) return;
    int nMin = 65000, nMax = 0;
    for (const TPregOrden& p : PreguntasPaginas(a, b)) {
        nMin = std::min(nMin, p.nOrden);
        nMax = std::max(nMax, p.nOrden);
    }
    json::array lista;
    for (const auto& l : e->ListPreg) {
        if (l->nPregIni < nMin || l->nPregFin > nMax) continue;
        lista.push_back(json::object{{"nom", AJson(l->sNombre)}, {"pregini", l->nPregIni}, {"pregfin", l->nPregFin},
                                     {"met", l->Metodo}, {"numpreg", l->NumPreg}, {"numfij", l->NumFijas}});
    }
    if (!lista.empty()) Doc["listpreg"] = std::move(lista);
}

void CargaListPregJSON(int a, int b, const json::array& Lista)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return;
    std::vector<TPregOrden> pendientes;
    for (const TPregOrden& p : PreguntasPaginas(a, b))
        if (!p.q->sNomListPreg.isEmpty()) pendientes.push_back(p);
    for (const json::value& v : Lista) {
        const json::object* o = v.if_object();
        if (!o) continue;
        const QString sNom = JLeeTexto(*o, "nom");
        QString sNuevo;
        NombreListPregUnico(sNom, sNuevo);
        auto l = std::make_unique<TListPreg>(sNuevo);
        l->NumPreg = int(JLeeEntero(*o, "numpreg"));
        l->NumFijas = int(JLeeEntero(*o, "numfij"));
        l->Metodo = int(JLeeEntero(*o, "met"));
        l->nPregIni = -1;
        TListPreg* pl = l.get();
        const int nIndice = e->ListPreg.Add(std::move(l));
        // A relinked question leaves the pending ones, so a later list of the
        // same name does not take it again.
        std::erase_if(pendientes, [&](const TPregOrden& p) {
            if (p.q->sNomListPreg != sNom) return false;
            p.q->sNomListPreg = sNuevo;
            p.q->nListPreg = nIndice;
            if (pl->nPregIni == -1) pl->nPregIni = p.nOrden;
            pl->nPregFin = p.nOrden;   // a single question ends where it starts
            return true;
        });
    }
}

int NumGrupCodificacion() { return NumDe(&TEstudioQue::ListGrupCodificacion); }

TListGrupoCodificacion* DameGrupCodificacion(int n)
{
    return DameDe(&TEstudioQue::ListGrupCodificacion, n);
}

void NuevoGrupCodificacion(const QString& sNombre)
{
    AnyadeDe(&TEstudioQue::ListGrupCodificacion, std::make_unique<TListGrupoCodificacion>(sNombre));
}

TListGrupoCodificacion* DameGrupCodificacionNom(const QString& sNombre)
{
    return DameGrupCodificacion(BuscaGrupCodificacion(sNombre));
}

int BuscaGrupCodificacion(const QString& sNombre)
{
    return BuscaNombreDe(&TEstudioQue::ListGrupCodificacion, sNombre);
}

void BorraGrupCodificacion(int n)
{
    TEstudioQue* e = DameEstudio();
    if (!e || n < 1 || n > e->ListGrupCodificacion.Count()) return;
    const TListGrupoCodificacion& g = *e->ListGrupCodificacion[n - 1];
    QStringList slNombres{g.VarPrincipal};
    for (const QString& s : g.slVariables) slNombres += s.split(QLatin1Char(';'));
    for (const QString& s : slNombres)
        if (TVariableQue* v = DameVariable(BuscaVariable(s))) v->Cnjcod.clear();
    e->ListGrupCodificacion.Delete(n - 1);
    e->fModificado = true;
}
