// "cuotascpl", "cuotas" and "cuotasocultas" of the study file.
#include "editing/AlmacenCuotas.h"
#include "model/GlobalesArchivo.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TEstudioQue.h"

namespace {

// Writes the quotas, complete quotas and hidden quotas of a study to its JSON document and reads
// them back. When saving, GuardarSeccionesCuotas resets each array and calls the TEstudioQue
// overloads: the object form finds the array, the array form appends the entries. Loading takes
// two steps in a fixed order: CargarSeccionCuotas fills ListaCuotas, then
// CargarCuotasCompletasYOcultas groups those quotas, generates the complete ones and obtains the
// hidden ones. The second step returns at once if the first left the list empty.
json::array& ArrayDe(json::object& doc, std::string_view k)
{
    json::value& v = doc[k];
    // operator[] has just created a missing key as null, so that case becomes an empty array here
    // too. An existing array keeps its elements, and callers append to them.
    if (!v.is_array()) v.emplace_array();
    return v.get_array();
}

// Elements of "cuotasocultas" and "cuotascpl".
void GuardaCondiciones(const TListaPropia<TCuotas>& l, json::array& a)
{
    for (int i = 0; i < l.Count(); ++i) {
        const TCuotas& c = *l[i];
        a.push_back(json::object{{"id", i},
                                 {"cond_cuota", AJson(c.sCondicion)},
                                 {"grp", c.nGrp},
                                 {"codcomp", AJson(c.sCodComp)}});
    }
}

}   // namespace

void TEstudioQue::Guardarcuotas(json::array& nodo)
{
    for (int i = 0; i < ListaCuotas.Count(); ++i) {
        const TCuotas& c = *ListaCuotas[i];
        // The SQL is derived from the condition again on each save; the SqlCuota read from an
        // earlier file is not what gets written.
        json::object o{{"id", i},
                       {"cond_cuota", AJson(c.sCondicion)},
                       {"desc_cuota", AJson(c.sDescrip)},
                       {"tp_cuota", c.nTipo},
                       {"sys_cuota", c.nSistema},
                       {"grp", c.nGrp},
                       {"sql_cuota", AJson(SqlCondicionCuota(c.sCondicion))}};
        const QString sTabAux = SqlTabAuxCondicionCuota(c.sCondicion);
        if (!sTabAux.isEmpty()) o["sql_tab_aux"] = AJson(sTabAux);
        o["codcomp"] = AJson(c.sCodComp);
        nodo.push_back(std::move(o));
    }
}

void TEstudioQue::GuardarcuotasBorradas(json::array& nodo) { GuardaCondiciones(ListaCuotasBorradas, nodo); }
void TEstudioQue::GuardarcuotasCompletas(json::array& nodo) { GuardaCondiciones(ListaCuotasCompletas, nodo); }
void TEstudioQue::Guardarcuotas(json::object& doc) { Guardarcuotas(ArrayDe(doc, "cuotas")); }
void TEstudioQue::GuardarcuotasBorradas(json::object& doc) { GuardarcuotasBorradas(ArrayDe(doc, "cuotasocultas")); }
void TEstudioQue::GuardarcuotasCompletas(json::object& doc) { GuardarcuotasCompletas(ArrayDe(doc, "cuotascpl")); }

void GuardarSeccionesCuotas(TEstudioQue& e, json::object& doc)
{
    if (e.ListaCuotasCompletas.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda cuotas completas"));
        // The reset matters because the save methods only append: without it, saving 3 quotas
        // twice into the same document would leave 6 entries.
        doc["cuotascpl"] = json::array();
        e.GuardarcuotasCompletas(doc);
    }
    if (e.ListaCuotas.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda cuotas"));
        doc["cuotas"] = json::array();
        e.Guardarcuotas(doc);
        // Hidden quotas go with the quotas: without quotas there are none.
        LogEstudio(QStringLiteral("Guarda cuotas borradas"));
        doc["cuotasocultas"] = json::array();
        e.GuardarcuotasBorradas(doc);
    }
}

void CargarSeccionCuotas(TEstudioQue& e, const json::object& doc)
{
    const json::array* a = ListaSeccion(doc, "cuotas");
    if (!a) return;
    LogEstudio(QStringLiteral("Carga cuotas"));
    bool fSinGrupo = false;
    for (const json::value& v : *a) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        auto c = std::make_unique<TCuotas>();
        c->sCondicion = JLeeTexto(o, "cond_cuota");
        c->sDescrip = JLeeTexto(o, "desc_cuota");
        c->nTipo = int(JLeeEntero(o, "tp_cuota"));
        c->nSistema = int(JLeeEntero(o, "sys_cuota"));
        // One quota without "grp" is enough to have all of them regrouped after the loop.
        if (JTiene(o, "grp")) c->nGrp = int(JLeeEntero(o, "grp"));
        else fSinGrupo = true;
        c->SqlCuota = JLeeTexto(o, "sql_cuota");
        c->Sqltabaux = JLeeTexto(o, "sql_tab_aux");
        e.ListaCuotas.Add(std::move(c));
        // Both counter lists get one zero per quota, so index i means the same quota in all three
        // lists. Skipped elements add to none of them.
        e.ilCuota.Add(0);
        e.ilCuotaReal.Add(0);
    }
    if (fSinGrupo) AgrupaCuotas();
}

void CargarCuotasCompletasYOcultas(TEstudioQue& e, const json::object& doc)
{
    if (e.ListaCuotas.Count() == 0) return;
    AgrupaCuotas();
    GeneraCuotasCompletas();
    // A file of build 1625 still has its hidden quotas worked out by CompletaCuotasBorradas; from
    // 1626 on they are read from "cuotasocultas".
    if (gArchivo.nBuildFichero <= 1625) {
        CompletaCuotasBorradas();
        return;
    }
    const json::array* a = ListaSeccion(doc, "cuotasocultas");
    if (!a) return;
    LogEstudio(QStringLiteral("Carga cuotas ocultas"));
    for (const json::value& v : *a) {
        if (!v.is_object()) continue;
        const json::object& o = v.get_object();
        auto c = std::make_unique<TCuotas>();
        c->sCondicion = JLeeTexto(o, "cond_cuota");
        if (JTiene(o, "grp")) c->nGrp = int(JLeeEntero(o, "grp"));
        e.ListaCuotasBorradas.Add(std::move(c));
    }
}
