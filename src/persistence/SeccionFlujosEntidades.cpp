// Study-level sections of the study file: "flujos", "acciones",
// "entidades" (with their modules), "validacion", "selind" and "camposid".
#include "common/TextoExpresion.h"
#include "model/EstudioActual.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "persistence/PendienteSecciones.h"
#include "persistence/SeccionesEstudio.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "model/TextosNodo.h"

#include <stdexcept>

namespace {

// A load that cannot go on: the section and the entry it stopped at.
[[noreturn]] void ErrorSeccion(const QString& sTexto) { throw std::runtime_error(sTexto.toStdString()); }

// Builds one jump of an outcome button. The target variable and the condition are written even
// when empty, the description and the system mark only when set, so the reader has to treat those
// two as optional.
json::object JsonSaltoEntidad(const TEstudioQue& e, const TSaltoQue& s)
{
    json::object o{{"nomvar", AJson(s.sNomVar)}, {"cnd", AJson(s.sCondicion)}};
    if (!s.sDescrip.isEmpty()) o["des"] = AJson(s.sDescrip);
    if (s.fSistema) o["sis"] = 1;
    // -1 stands for no incidence. Any other number is written only if an incidence with that
    // number is in the study's list: with incidences 1 and 2, a jump that refers to 5 is saved
    // without "inc".
    if (s.nIncidencia != -1)
        for (const auto& i : e.ListInci)
            if (i->nInci == s.nIncidencia) {
                o["inc"] = s.nIncidencia;
                break;
            }
    o["guiones"] = s.fSistema ? 0 : 1;
    return o;
}

// Shared by entities and modules. Entities pass fConVari as true because each of their controls
// names its own variable. Modules pass false, since LeeControles gives every module control the
// variable of the module.
json::array JsonControles(const TListaPropia<TControlQue>& l, bool fConVari)
{
    json::array a;
    for (const auto& c : l) {
        json::object o{{"cnd", AJson(c->sCondicion)}};
        if (fConVari) o["vari"] = AJson(c->Vari);
        o["acc"] = c->Accion;
        if (c->fSistema) o["sis"] = 1;
        // "mens" is written for every control, because LeeControles ends the load at a control
        // that lacks it.
        o["mens"] = JsonTextos(c->ilTxtControl, true);
        a.push_back(std::move(o));
    }
    return a;
}

// Each reference is saved in one of two forms: "refer" with its texts when ilRefer has entries,
// otherwise "xpr" with the single expression. The "id" is just the position in the list.
json::array JsonReferenciasEntidad(const TListaPropia<TTXTRefer>& l)
{
    json::array a;
    for (int i = 0; i < l.Count(); ++i) {
        const TTXTRefer& r = *l[i];
        json::object o{{"id", i}};
        if (!r.Condicion.isEmpty()) o["cnd"] = AJson(MayusculasFueraDeComillas(r.Condicion));
        if (r.ilRefer.IsEmpty())
            o["xpr"] = AJson(r.Referencia);
        else
            o["refer"] = JsonTextos(r.ilRefer);
        a.push_back(std::move(o));
    }
    return a;
}

// The parts of one outcome button of an entity.
struct TBotonEntidad {
    // Completes the JSON keys of the button through Clave: "rech" gives "btnrech", "conrech",
    // "conhabrech", "claserech", "salrech" and "incirech". Changing a suffix changes the file
    // format for both saving and loading.
    const char* sSufijo;   // "rech", "apla", "ir", "fin"
    // This member and the ones below that are references point into the TEntidad, which must
    // outlive the row. They also let the loader assign through a const TBotonEntidad, as const
    // does not reach what a reference refers to.
    std::unique_ptr<TCodigoQue>& btn;
    std::unique_ptr<TExpComp>& cond;
    std::unique_ptr<TExpComp>& condhab;
    QString& sClase;
    TListaPropia<TSaltoQue>& saltos;
    int& nInci;
    // Log texts: this one is used when the jumps are saved, the next when the button texts are
    // loaded.
    const char* sLogSaltos;
    const char* sLogCarga;
};

// Gives the four outcome buttons as one table, so that saving and loading run the same loop over
// them. The values are matched to the fields by position, and the order rech, apla, ir, fin must
// agree with the list of default classes in JsonEntidad.
std::array<TBotonEntidad, 4> Botones(TEntidad& en)
{
    return {{{"rech", en.btnrech, en.Condrech, en.Condhabrech, en.sClaseRecha, en.SalRech, en.incirech,
              "          Guarda saltos rechazo entidad ", "       Carga txt botón rechazo "},
             {"apla", en.btnapla, en.Condapla, en.Condhabapla, en.sClaseApla, en.SalApla, en.inciapla,
              "          Guarda saltos aplazamiento entidad ", "       Carga txt botón aplazamiento "},
             {"ir", en.btnir, en.Condir, en.Condhabir, en.sClaseir, en.SalIr, en.inciir,
              "          Guarda saltos salir entidad ", "       Carga txt botón saltar a variable "},
             {"fin", en.btnfin, en.CondFin, en.CondhabFin, en.sClaseFin, en.SalFin, en.incifin,
              "          Guarda saltos salir entidad ", "       Carga txt botón Finalizar "}}};
}

std::string Clave(const char* sPrefijo, const char* sSufijo) { return std::string(sPrefijo) + sSufijo; }

// Builds one module; i is its position in the entity and becomes its "id". Texts and names are
// always present, whereas conditions, display settings, references and controls appear only when
// there is something to say.
json::object JsonModulo(TModulos& m, int i)
{
    json::object o{{"id", i},
                   {"nom", AJson(m.nombre)},
                   {"vari", AJson(m.sVari)},
                   {"varini", AJson(m.VarIni)},
                   {"varfin", AJson(m.VarFin)}};
    if (m.CondOcultar) o["condoc"] = AJson(m.CondOcultar->sCondicion);
    if (m.CondHabilitar) o["condhab"] = AJson(m.CondHabilitar->sCondicion);
    o["txt"] = JsonTextos(m.ilTextoPreg);
    o["clasetxt"] = AJson(m.sClaseTexto);
    // Without a code object an empty array is written, so the key is there in both cases.
    // LeeModulo creates the code object only when a text arrives.
    o["txtbtn"] = m.sCod ? JsonTextos(m.sCod->ilTxtCods) : json::array();
    o["clasevar"] = AJson(m.sClaseVar);
    // The button's image and code display, each only when it is not the default.
    const TModulos def;
    // Leaving out a default loses nothing, because LeeModulo falls back on the value of a newly
    // built module. Changing a default in TModulos therefore changes what existing files without
    // the key load as.
    if (m.Imagen != def.Imagen) o["img"] = AJson(m.Imagen);
    if (m.Tam != def.Tam) o["tamimg"] = m.Tam;
    if (m.fMostrarCod != def.fMostrarCod) o["moscod"] = int(m.fMostrarCod);
    if (m.nPosMostrarCod != def.nPosMostrarCod) o["moscodpos"] = m.nPosMostrarCod;
    if (m.nTamText != def.nTamText) o["tamtextcod"] = m.nTamText;
    if (m.fCentrarCod != def.fCentrarCod) o["centimg"] = int(m.fCentrarCod);
    if (!m.ilReferPre.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda referencias módulo  ") + m.nombre);
        o["ref_pre"] = JsonReferenciasEntidad(m.ilReferPre);
    }
    if (!m.ilReferCod.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda referencias botón módulo  ") + m.nombre);
        o["ref_btn"] = JsonReferenciasEntidad(m.ilReferCod);
    }
    if (!m.Controles.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda controles módulo  ") + m.nombre);
        o["controles"] = JsonControles(m.Controles, false);
    }
    return o;
}

// Builds a whole entity: the buttons with their conditions, classes and jumps, then the
// incidences, controls, references and modules. LeeEntidad reads back the same keys.
json::object JsonEntidad(const TEstudioQue& e, TEntidad& en)
{
    json::object o{{"nom", AJson(en.nombre)}};
    // A class chosen for a button that has no text yet is kept too.
    const TEntidad def;
    // Same order as the rows of Botones, as the loop below walks both with one index. A new button
    // needs an entry in each.
    const QString* aDef[] = {&def.sClaseRecha, &def.sClaseApla, &def.sClaseir, &def.sClaseFin};
    int i = 0;
    for (const TBotonEntidad& b : Botones(en)) {
        const QString& sDef = *aDef[i++];
        if (!b.btn) {
            // Without a button, a class equal to the default is left out, since a new TEntidad
            // already has it. With a button, any class that is not empty is written.
            if (!b.sClase.isEmpty() && b.sClase != sDef) o[Clave("clase", b.sSufijo)] = AJson(b.sClase);
            // Conditions and jumps are written only for a button that exists. The incidences are
            // not subject to this, which is why they have a loop of their own further down.
            continue;
        }
        o[Clave("btn", b.sSufijo)] = JsonTextos(b.btn->ilTxtCods);
        if (b.cond) o[Clave("con", b.sSufijo)] = AJson(b.cond->sCondicion);
        if (b.condhab) o[Clave("conhab", b.sSufijo)] = AJson(b.condhab->sCondicion);
        if (!b.sClase.isEmpty()) o[Clave("clase", b.sSufijo)] = AJson(b.sClase);
        if (!b.saltos.IsEmpty()) {
            LogEstudio(QString::fromUtf8(b.sLogSaltos) + en.nombre);
            json::array& a = o[Clave("sal", b.sSufijo)].emplace_array();
            for (const auto& s : b.saltos) a.push_back(JsonSaltoEntidad(e, *s));
        }
    }
    // The buttons' incidences, kept so that a reload does not lose them.
    for (const TBotonEntidad& b : Botones(en))
        if (b.nInci != -1) o[Clave("inci", b.sSufijo)] = b.nInci;
    if (!en.Controles.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda controles entidad  ") + en.nombre);
        o["controles"] = JsonControles(en.Controles, true);
    }
    if (!en.ilRefer.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda referencias botón entidad  ") + en.nombre);
        o["ref_enti"] = JsonReferenciasEntidad(en.ilRefer);
    }
    // Taken last on purpose: adding another key to o could move its values and leave this
    // reference dangling. Nothing may be inserted into o while mods is in use.
    json::array& mods = o["modulos"].emplace_array();
    for (int i = 0; i < en.ListModulos.Count(); ++i) mods.push_back(JsonModulo(*en.ListModulos[i], i));
    return o;
}

// Controls of an entity or module; a control without "mens" ends the load.
void LeeControles(const json::object& o, TListaPropia<TControlQue>& l, const QString* pVari, const QString& sDueno)
{
    const json::array* a = ListaSeccion(o, "controles");
    if (!a) return;
    // The index is kept for the error message, which counts from 1 and includes skipped elements:
    // the element at index 2 is reported as control 3.
    for (size_t i = 0; i < a->size(); ++i) {
        if (!(*a)[i].is_object()) continue;
        const json::object& n = (*a)[i].get_object();
        if (!JArray(n, "mens"))
            ErrorSeccion(QStringLiteral("Sección \"entidades\": el control %1 de %2 no tiene \"mens\"")
                             .arg(i + 1)
                             .arg(sDueno));
        auto c = std::make_unique<TControlQue>();
        c->sCondicion = JLeeTexto(n, "cnd");
        // With pVari set, the control takes the variable of its module and any "vari" in the file
        // is ignored; with null it reads its own.
        c->Vari = pVari ? *pVari : JLeeTexto(n, "vari");
        c->Accion = int(JLeeEntero(n, "acc", c->Accion));
        if (JTiene(n, "sis")) c->fSistema = true;
        LeeTextos(n, "mens", [&](int id, const QString& s) { c->GuardaControl(id, s); });
        l.Add(std::move(c));
    }
}

// A module condition, compiled as it is read.
std::unique_ptr<TExpComp> CondicionModulo(const QString& sCondicion)
{
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = sCondicion;
    CompilaCondicionDirecta(*c);
    return c;
}

// Reads one module. The smart pointer owns it until it is returned, so an error in its controls
// releases the half-read module. sEntidad serves only to name the owner in that error.
std::unique_ptr<TModulos> LeeModulo(const json::object& o, const QString& sEntidad)
{
    auto m = std::make_unique<TModulos>();
    m->nombre = JLeeTexto(o, "nom");
    m->sVari = JLeeTexto(o, "vari");
    m->VarIni = JLeeTexto(o, "varini");
    m->VarFin = JLeeTexto(o, "varfin");
    if (JTiene(o, "condoc")) m->CondOcultar = CondicionModulo(JLeeTexto(o, "condoc"));
    if (JTiene(o, "condhab")) m->CondHabilitar = CondicionModulo(JLeeTexto(o, "condhab"));
    if (JTiene(o, "txt")) LogEstudio(QStringLiteral("       Carga txt  modulo "));
    LeeTextos(o, "txt", [&](int i, const QString& s) { m->GuardaTextoPreg(i, s); });
    if (JTiene(o, "ref_pre")) LogEstudio(QStringLiteral("       Carga ref_pre  "));
    LeeReferencias(o, "ref_pre", m->ilReferPre);
    if (JTiene(o, "txtbtn")) LogEstudio(QStringLiteral("       Carga txt botón modulo "));
    LeeTextos(o, "txtbtn", [&](int i, const QString& s) {
        // The code object is created at the first text, so a module without button texts keeps
        // sCod null.
        if (!m->sCod) m->sCod = std::make_unique<TCodigoQue>();
        m->sCod->GuardaCodigo(i, s);
    });
    if (JTiene(o, "ref_btn")) LogEstudio(QStringLiteral("       Carga ref_btn  "));
    LeeReferencias(o, "ref_btn", m->ilReferCod);
    m->sClaseTexto = JLeeTexto(o, "clasetxt");
    m->sClaseVar = JLeeTexto(o, "clasevar");
    // From here to the controls, the current value of the new module is passed as the fallback,
    // which restores what JsonModulo left out as default.
    m->Imagen = JLeeTexto(o, "img", m->Imagen);
    m->Tam = int(JLeeEntero(o, "tamimg", m->Tam));
    m->fMostrarCod = JLeeBool(o, "moscod", m->fMostrarCod);
    m->nPosMostrarCod = int(JLeeEntero(o, "moscodpos", m->nPosMostrarCod));
    m->nTamText = int(JLeeEntero(o, "tamtextcod", m->nTamText));
    m->fCentrarCod = JLeeBool(o, "centimg", m->fCentrarCod);
    // Must come after "vari" and "nom" have been read: the controls copy sVari, and the error text
    // uses the module's name.
    LeeControles(o, m->Controles, &m->sVari, QStringLiteral("%1 (módulo %2)").arg(sEntidad, m->nombre));
    return m;
}

// Reads one entity in three passes over its buttons: texts and jumps, then conditions, then
// classes and incidences. None of the passes requires the button to exist, so a class or an
// incidence saved without a button is read back too.
std::unique_ptr<TEntidad> LeeEntidad(const json::object& o)
{
    auto en = std::make_unique<TEntidad>();
    en->nombre = JLeeTexto(o, "nom");
    for (const TBotonEntidad& b : Botones(*en)) {
        if (JTiene(o, Clave("btn", b.sSufijo))) LogEstudio(QString::fromUtf8(b.sLogCarga));
        LeeTextos(o, Clave("btn", b.sSufijo), [&](int i, const QString& s) {
            if (!b.btn) b.btn = std::make_unique<TCodigoQue>();
            b.btn->GuardaCodigo(i, s);
        });
        if (const json::array* a = ListaSeccion(o, Clave("sal", b.sSufijo)))
            for (const json::value& v : *a) {
                if (!v.is_object()) continue;
                const json::object& n = v.get_object();
                auto s = std::make_unique<TSaltoQue>();
                s->sNomVar = JLeeTexto(n, "nomvar");
                s->sCondicion = JLeeTexto(n, "cnd");
                if (JTiene(n, "des")) s->sDescrip = JLeeTexto(n, "des");
                if (JTiene(n, "sis")) s->fSistema = true;
                if (JTiene(n, "inc")) s->nIncidencia = int(JLeeEntero(n, "inc"));
                b.saltos.Add(std::move(s));
            }
    }
    for (const TBotonEntidad& b : Botones(*en)) {
        // Stores only the text of the condition. Unlike the conditions of modules, these are not
        // compiled while reading. An absent key leaves the pointer null, which JsonEntidad takes
        // as no condition.
        const auto leeCondicion = [&](const std::string& k, std::unique_ptr<TExpComp>& c) {
            if (!JTiene(o, k)) return;
            c = std::make_unique<TExpComp>();
            c->sCondicion = JLeeTexto(o, k);
        };
        leeCondicion(Clave("con", b.sSufijo), b.cond);
        leeCondicion(Clave("conhab", b.sSufijo), b.condhab);
    }
    for (const TBotonEntidad& b : Botones(*en)) {
        // If the key is absent, the class that the new entity started with stays, which matches
        // the default omitted on saving.
        if (JTiene(o, Clave("clase", b.sSufijo))) b.sClase = JLeeTexto(o, Clave("clase", b.sSufijo));
        if (JTiene(o, Clave("inci", b.sSufijo))) b.nInci = int(JLeeEntero(o, Clave("inci", b.sSufijo)));
    }
    // A null variable pointer makes each control read its own "vari", the counterpart of
    // JsonControles with fConVari true.
    LeeControles(o, en->Controles, nullptr, en->nombre);
    if (JTiene(o, "ref_enti")) LogEstudio(QStringLiteral("       Carga ref_enti  "));
    LeeReferencias(o, "ref_enti", en->ilRefer);
    if (const json::array* a = ListaSeccion(o, "modulos"))
        for (const json::value& v : *a)
            if (v.is_object()) en->ListModulos.Add(LeeModulo(v.get_object(), en->nombre));
    return en;
}

// Each object element of the section.
template <typename F>
void ParaElementos(const json::object& doc, std::string_view k, F f)
{
    // An absent section means no calls at all, and elements that are not objects are skipped
    // without an error.
    if (const json::array* a = ListaSeccion(doc, k))
        for (const json::value& v : *a)
            if (v.is_object()) f(v.get_object());
}

}   // namespace

void GuardarSeccionesFlujosAcciones(TEstudioQue& e, json::object& doc)
{
    if (!e.ListFlu.IsEmpty()) {
        // emplace_array discards whatever the key held, so saving again into the same document
        // does not duplicate flows.
        json::array& a = doc["flujos"].emplace_array();
        for (const auto& f : e.ListFlu) {
            // ilCodigos decides the number of entries. value(i) yields an empty string past the
            // end of a list: with 3 codes and 2 start variables, the third entry gets an empty
            // "varini".
            json::array varsec;
            for (int i = 0; i < f->ilCodigos.Count(); ++i)
                varsec.push_back(json::object{{"id", i},
                                              {"defcod", f->ilCodigos[i]},
                                              {"varini", AJson(f->slVarInicio.value(i))},
                                              {"varfin", AJson(f->slVarFin.value(i))}});
            a.push_back(json::object{{"varpri", AJson(f->slVarPri.value(0))}, {"varsec", std::move(varsec)}});
        }
    }
    if (!e.ListAcciones.IsEmpty()) {
        json::array& a = doc["acciones"].emplace_array();
        for (const auto& ac : e.ListAcciones) {
            json::object o{{"accion", AJson(ac->sAccion)}};
            // The compiled code goes with the condition and is written as it stands in the action;
            // nothing is compiled here.
            if (!ac->sCondicion.isEmpty()) {
                o["cnd"] = AJson(MayusculasFueraDeComillas(ac->sCondicion));
                o["codcomp"] = AJson(ac->sCodComp);
            }
            a.push_back(std::move(o));
        }
    }
}

void GuardarSeccionEntidades(TEstudioQue& e, json::object& doc)
{
    if (e.ListEntidades.IsEmpty()) return;
    json::array& a = doc["entidades"].emplace_array();
    for (const auto& en : e.ListEntidades) a.push_back(JsonEntidad(e, *en));
}

// Saves the validation controls and compiles their conditions on the way, so saving also changes
// the controls in memory. An empty study list writes no section.
void GuardarSeccionValidacion(TEstudioQue& e, json::object& doc)
{
    if (e.ListControlesValidacion.IsEmpty()) return;
    LogEstudio(QStringLiteral("Guarda control validacion"));
    json::object& v = doc["validacion"].emplace_object();
    json::array& a = v["controles"].emplace_array();
    // The first control that compiles is the reference of the later ones.
    QByteArray mstReferencia;
    for (int i = 0; i < e.ListControlesValidacion.Count(); ++i) {
        TControlValidacionQue& c = *e.ListControlesValidacion[i];
        json::object o{{"cnd", AJson(c.sCondicion)},
                       {"tipo", c.Tipo},
                       {"mens", AJson(c.Mensaje)},
                       {"variable", AJson(c.sVariable)}};
        if (!c.sCondicion.isEmpty()) {
            const QByteArray* pRef = mstReferencia.isEmpty() ? nullptr : &mstReferencia;
            // c.sCodComp may be read only after this call succeeds. A control whose condition does
            // not compile is still saved, just without "codcomp".
            if (CompilaCondicion(&c, QString(), true, pRef)) {
                o["codcomp"] = AJson(c.sCodComp);
                if (i == 0) mstReferencia = c.mst;
            }
        }
        a.push_back(std::move(o));
    }
    // Inserted after the loop because a new key in v may move the "controles" array that a refers
    // to.
    v["variables"] = AJson(e.SVariablesValidacion);
}

void GuardarSeccionSelInd(TEstudioQue& e, json::object& doc)
{
    // The pointer doubles as the mark that the study has a selector; when it is null no key is
    // created.
    if (!e.nSelIndividuo) return;
    LogEstudio(QStringLiteral("Guarda selector individuo"));
    e.nSelIndividuo->Guardar(doc["selind"].emplace_object());
}

void GuardarSeccionCamposId(TEstudioQue& e, json::object& doc)
{
    if (e.ilVarsID.IsEmpty()) return;
    LogEstudio(QStringLiteral("Guarda campos ID"));
    json::array& a = doc["camposid"].emplace_array();
    for (int i = 0; i < e.ilVarsID.Count(); ++i) {
        const TVariablesID& v = *e.ilVarsID[i];
        a.push_back(json::object{
            {"id", i}, {"func", AJson(v.funcion)}, {"nomvar", AJson(v.sVariable)}, {"activo", v.factiva}});
    }
}

void CargarSeccionFlujos(TEstudioQue& e, const json::object& doc)
{
    if (doc.contains("flujos")) LogEstudio(QStringLiteral("Carga flujos"));
    ParaElementos(doc, "flujos", [&](const json::object& o) {
        auto f = std::make_unique<TFlujo>();
        // Flows are numbered from 1 in reading order. The count is taken before the Add below, so
        // the first flow of an empty list gets 1.
        f->nFlujo = e.ListFlu.Count() + 1;
        f->slVarPri << JLeeTexto(o, "varpri");
        if (const json::array* a = JArray(o, "varsec"))
            for (const json::value& v : *a) {
                if (!v.is_object()) continue;
                // The three lists grow together, one entry per object, so the same index gives a
                // code and its start and end variables.
                f->ilCodigos.Add(int(JLeeEntero(v.get_object(), "defcod")));
                f->slVarInicio << JLeeTexto(v.get_object(), "varini");
                f->slVarFin << JLeeTexto(v.get_object(), "varfin");
            }
        e.ListFlu.Add(std::move(f));
    });
}

// Only the action and its condition are read; the "codcomp" that saving writes is not taken back
// from the file.
void CargarSeccionAcciones(TEstudioQue& e, const json::object& doc)
{
    if (doc.contains("acciones")) LogEstudio(QStringLiteral("Carga acciones finales"));
    ParaElementos(doc, "acciones", [&](const json::object& o) {
        auto a = std::make_unique<TAccFinales>();
        a->sAccion = JLeeTexto(o, "accion");
        a->sCondicion = JLeeTexto(o, "cnd");
        e.ListAcciones.Add(std::move(a));
    });
}

void CargarSeccionEntidades(TEstudioQue& e, const json::object& doc)
{
    if (doc.contains("entidades")) LogEstudio(QStringLiteral("Carga entidades"));
    ParaElementos(doc, "entidades", [&](const json::object& o) { e.ListEntidades.Add(LeeEntidad(o)); });
}

void CargarSeccionValidacion(TEstudioQue& e, const json::object& doc)
{
    // Cleared before any return, so a study without validation does not inherit the flag of the
    // previous one. CargarSeccionSelInd may set it, so that function has to run after this one or
    // its result is lost.
    gModelo.fRevisarSelIndividuo = false;
    const json::value* v = doc.if_contains("validacion");
    if (!v || v->is_null()) return;
    if (!v->is_object()) ErrorSeccion(QStringLiteral("La sección \"validacion\" no es un objeto"));
    const json::object& val = v->get_object();
    const json::array* a = ListaSeccion(val, "controles");
    // An absent or null section is accepted, but one that exists must have its controls list.
    // GuardarSeccionValidacion always writes both.
    if (!a) ErrorSeccion(QStringLiteral("La sección \"validacion\" no tiene \"controles\""));
    for (const json::value& c : *a) {
        if (!c.is_object()) continue;
        const json::object& o = c.get_object();
        auto cv = std::make_unique<TControlValidacionQue>();
        cv->sCondicion = JLeeTexto(o, "cnd");
        cv->Tipo = int(JLeeEntero(o, "tipo"));
        cv->Mensaje = JLeeTexto(o, "mens");
        cv->sVariable = JLeeTexto(o, "variable");
        e.ListControlesValidacion.Add(std::move(cv));
    }
    e.SVariablesValidacion = JLeeTexto(val, "variables");
}

// Replaces the selector when the section is present and leaves it as it was otherwise. The check
// at the end looks up a variable by name, so the variables must be loaded by then for the flag to
// be set.
void CargarSeccionSelInd(TEstudioQue& e, const json::object& doc)
{
    const json::value* v = doc.if_contains("selind");
    if (!v || v->is_null()) return;
    if (!v->is_object()) ErrorSeccion(QStringLiteral("La sección \"selind\" no es un objeto"));
    LogEstudio(QStringLiteral("Carga selector individuo"));
    e.nSelIndividuo = std::make_unique<TSelIndividuos>();
    e.nSelIndividuo->Cargar(v->get_object());
    // A selector of the older form, with a numeric selected member, has to
    // be accepted again in its dialog.
    if (const TVariableQue* s = DameVariable(BuscaVariable(QStringLiteral("SIND_SELECCIONADO1"))))
        if (s->Tipo == tvNumMet) gModelo.fRevisarSelIndividuo = true;
}

void CargarSeccionCamposId(TEstudioQue& e, const json::object& doc)
{
    // Emptied even when the section is absent, so no ID fields remain from an earlier load. The
    // saved "id" is not read; the order of the array gives the position.
    e.ilVarsID.Clear();
    if (doc.contains("camposid")) LogEstudio(QStringLiteral("Carga campos ID"));
    ParaElementos(doc, "camposid", [&](const json::object& o) {
        auto v = std::make_unique<TVariablesID>();
        v->funcion = JLeeTexto(o, "func");
        v->sVariable = JLeeTexto(o, "nomvar");
        v->factiva = JLeeBool(o, "activo");
        e.ilVarsID.Add(std::move(v));
    });
}
