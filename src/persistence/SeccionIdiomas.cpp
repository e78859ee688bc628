// "idiomas", "protocolo", "instrucciones", "incidencias" and "observaciones"
// of the study file.
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "common/Log.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"

#include <stdexcept>

namespace {

// Saves and loads the languages of a study together with its texts by language: protocol,
// instructions, incidences and observations. Each text travels as a pair of language number and
// translation, written by TextosIdioma and handed back to the owner's setter by LeeTextosIdioma.
// GuardarIdiomas may add an observation to the study before writing the list. CargarIdiomas must
// read the languages first, because the default one sets the editing language that an incidence
// with a single description is stored under.
template <typename H>
json::array TextosIdioma(const TListaTxt<H>& l, bool fSoloConTexto)
{
    json::array a;
    for (const auto& h : l) {
        // With texts for languages 1 and 2 where the second is empty, true writes one element and
        // false writes two. Incidences and observations use true, protocol and instructions false.
        if (fSoloConTexto && h->Texto().isEmpty()) continue;
        a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->Texto())}});
    }
    return a;
}

// Each {"id", "trad"} element of the array through the setter.
template <typename F>
void LeeTextosIdioma(const json::array& a, F guarda)
{
    for (const json::value& v : a)
        if (v.is_object()) guarda(int(JLeeEntero(v.get_object(), "id")), JLeeTexto(v.get_object(), "trad"));
}

// The section as an array; nullptr when absent; a section of another type
// ends the load.
const json::array* Lista(const json::object& doc, std::string_view k)
{
    const json::value* v = doc.if_contains(k);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array()) throw std::runtime_error(std::string("La sección ") + std::string(k) + " no es una lista");
    return &v->get_array();
}

// Only 1 counts as true: a stored 0 or 2 gives false, and fDef applies solely when the key is
// missing.
bool Modo(const json::object& o, std::string_view k, bool fDef) { return JTiene(o, k) ? JLeeEntero(o, k) == 1 : fDef; }

// Empties the list, then one new element per object of the section.
template <typename T, typename F>
void LeeElementos(const json::object& doc, std::string_view k, TListaPropia<T>& l, F lee)
{
    l.Clear();
    if (const json::array* a = Lista(doc, k))
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            // The element joins the list only after it has been read, so an exception from the
            // reader discards it and leaves no half-filled entry.
            auto p = std::make_unique<T>();
            lee(*p, v.get_object());
            l.Add(std::move(p));
        }
}

// Stops at the first variable with fTarjeta set. GuardarIdiomas uses the answer to decide whether
// the card observation is needed.
bool HayCampoTarjeta()
{
    for (int i = 0; i < NumVariables(); ++i)
        if (DameVariable(i)->fTarjeta) return true;
    return false;
}

}   // namespace

void TEstudioQue::GuardarIdiomas(json::object& doc)
{
    LogEstudio(QStringLiteral("Guarda idiomas"));
    // This reference is used only until the next key is added to doc, since an insertion may move
    // the values. The arrays for incidences and observations follow the same rule.
    json::array& idiomas = doc["idiomas"].emplace_array();
    for (const auto& i : ListIdiomas) {
        // The flags are written as 1 or 0 because the loader compares them with 1.
        json::object o{{"id", i->nIdioma},
                       {"descripcion", AJson(i->sDescripcion)},
                       {"defecto", i->fdefecto ? 1 : 0},
                       {"activo", i->factivo ? 1 : 0},
                       {"idiauto", AJson(i->sIdiomaAuto)}};
        if (!i->sISO.isEmpty()) o["iso"] = AJson(i->sISO);
        idiomas.push_back(std::move(o));
    }
    // Protocol and instructions are left out when they have no entries, while languages,
    // incidences and observations are written even as empty arrays.
    if (ilProtocolo.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda protocolo"));
        doc["protocolo"] = TextosIdioma(ilProtocolo, false);
    }
    if (ilInstrucciones.Count() > 0) {
        LogEstudio(QStringLiteral("Guarda instrucciones"));
        doc["instrucciones"] = TextosIdioma(ilInstrucciones, false);
    }

    LogEstudio(QStringLiteral("Guarda incidencias"));
    json::array& inci = doc["incidencias"].emplace_array();
    for (const auto& i : ListInci)
        inci.push_back(json::object{{"id", i->nInci},
                                    {"txts", TextosIdioma(i->ilTxtInci, true)},
                                    {"tipo", i->Tipo},
                                    {"capi", i->fCapi ? 1 : 0},
                                    {"cati", i->fCati ? 1 : 0},
                                    {"cawi", i->fCawi ? 1 : 0},
                                    {"fuera", i->fuera ? 1 : 0},
                                    {"dentro", i->dentro ? 1 : 0}});

    LogEstudio(QStringLiteral("Guarda observaciones"));
    bool fHayObs0 = false;
    // Number 0 is looked for first, so a study that already has that observation does not get
    // another.
    for (const auto& o : ListObs) fHayObs0 = fHayObs0 || o->nObs == 0;
    if (!fHayObs0 && HayCampoTarjeta()) {
        auto o = std::make_unique<TObservacion>();
        for (const auto& i : ListIdiomas) o->GuardaTexto(i->nIdioma, Tr("Mostrar tarjeta"));
        // The insertion changes the study itself, not just the file. release() gives up ownership,
        // so from here on ListObs is responsible for the object. It must happen before the loop
        // below for the new entry to be saved.
        ListObs.Insert(0, o.release());
    }
    json::array& obs = doc["observaciones"].emplace_array();
    for (const auto& o : ListObs)
        obs.push_back(json::object{{"id", o->nObs},
                                   {"capi", o->fCapi ? 1 : 0},
                                   {"cati", o->fCati ? 1 : 0},
                                   {"cawi", o->fCawi ? 1 : 0},
                                   {"txts", TextosIdioma(o->ilTxtObs, true)}});
}

void TEstudioQue::CargarIdiomas(const json::object& doc)
{
    LogEstudio(QStringLiteral("Carga idiomas"));
    const json::array* idiomas = Lista(doc, "idiomas");
    // Checked before the list is emptied: when the section is missing, the languages already in
    // memory stay as they were.
    if (!idiomas) throw std::runtime_error("Falta la sección idiomas");
    ListIdiomas.Clear();
    for (const json::value& v : *idiomas) {
        static const json::object vacio;
        // An element that is not an object still produces a language, read from an empty object,
        // so positions in the list match those in the file. The other sections skip such elements.
        const json::object& o = v.is_object() ? v.get_object() : vacio;
        auto i = std::make_unique<TIdiomas>();
        i->nIdioma = int(JLeeEntero(o, "id"));
        i->sDescripcion = JLeeTexto(o, "descripcion");
        i->fdefecto = JLeeEntero(o, "defecto") == 1;
        i->factivo = JLeeEntero(o, "activo") == 1;
        i->sIdiomaAuto = JLeeTexto(o, "idiauto");
        if (JTiene(o, "iso")) i->sISO = JLeeTexto(o, "iso");
        // If several languages are marked as default, the last one read wins; if none is, the
        // editing language keeps its previous value.
        if (i->fdefecto) gEdicion.nIdiomaEdicion = i->nIdioma;
        try {
            i->fSistema = ExisteIdiomaTextos(i->sIdiomaAuto);
        } catch (const EErrorArchivo&) {
            i->fSistema = false;   // no application texts file
        }
        ListIdiomas.Add(std::move(i));
    }

    LogEstudio(QStringLiteral("Carga protocolo"));
    if (const json::array* a = Lista(doc, "protocolo"))
        LeeTextosIdioma(*a, [this](int n, const QString& s) { GuardaProtocolo(n, s); });
    LogEstudio(QStringLiteral("Carga instrucciones"));
    if (const json::array* a = Lista(doc, "instrucciones"))
        LeeTextosIdioma(*a, [this](int n, const QString& s) { GuardaInstrucciones(n, s); });

    LogEstudio(QStringLiteral("Carga incidencias"));
    LeeElementos(doc, "incidencias", ListInci, [](TIncidencia& i, const json::object& o) {
        i.nInci = int(JLeeEntero(o, "id"));
        // A single "descripcion" takes precedence over "txts" and is stored under the editing
        // language chosen above.
        if (JTiene(o, "descripcion"))
            i.GuardaTexto(gEdicion.nIdiomaEdicion, JLeeTexto(o, "descripcion"));
        else if (const json::array* t = JArray(o, "txts"))
            LeeTextosIdioma(*t, [&i](int n, const QString& s) { i.GuardaTexto(n, s); });
        i.Tipo = int(JLeeEntero(o, "tipo"));
        // When the keys are missing, incidences apply to capi and cati but not to cawi; for
        // observations all three start as false.
        i.fCapi = Modo(o, "capi", true);
        i.fCati = Modo(o, "cati", true);
        i.fCawi = Modo(o, "cawi", false);
        i.fuera = JLeeEntero(o, "fuera") == 1;
        i.dentro = JLeeEntero(o, "dentro") == 1;
    });

    LogEstudio(QStringLiteral("Carga observaciones"));
    LeeElementos(doc, "observaciones", ListObs, [](TObservacion& ob, const json::object& o) {
        ob.nObs = int(JLeeEntero(o, "id"));
        ob.fCapi = Modo(o, "capi", false);
        ob.fCati = Modo(o, "cati", false);
        ob.fCawi = Modo(o, "cawi", false);
        if (const json::array* t = JArray(o, "txts"))
            LeeTextosIdioma(*t, [&ob](int n, const QString& s) { ob.GuardaTexto(n, s); });
    });
}
