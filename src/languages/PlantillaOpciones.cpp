/*
 * Moves the questionnaire options between two JSON layouts: a settings document and a template
 * with its values under "configuracion". PlantillaDeOpciones writes the options to a full document
 * and copies chosen keys of it into the template. AplicarPlantillaOpciones goes the other way,
 * section by section, changing the caller's document in place. A key passed through Copiar stays
 * untouched in the target when the source lacks it; keys set outside Copiar have their own
 * default, fallback or erase.
 */
#include "languages/PlantillaOpciones.h"

namespace {
// The fallback is static because a reference is returned: a missing group reads as an empty object
// that outlives the call, so callers need no null check.
const json::object& Grupo(const json::object& o, std::string_view k)
{
    static const json::object vacio;
    const json::object* g = JObjeto(o, k);
    return g ? *g : vacio;
}

// Replaces a value that is not an object, so get_object can be used. Adding a key to doc may move
// its values, so the code below finishes with one section's reference before asking for the next.
json::object& Seccion(json::object& doc, std::string_view k)
{
    json::value& v = doc[k];
    if (!v.is_object()) v = json::object();
    return v.get_object();
}

void Copiar(const json::object& desde, json::object& hacia, std::initializer_list<std::string_view> claves)
{
    for (std::string_view k : claves)
        if (const json::value* v = desde.if_contains(k)) hacia[k] = *v;
}

bool EsUno(const json::object& o, std::string_view k) { return o.contains(k) && JLeeEntero(o, k) == 1; }

const std::initializer_list<std::string_view> kClavesTablaTexto = {
    "valintronormal", "valintroval", "valintrorep", "valintroran", "valintrotexto", "nsvaloracion", "nsreparto",
    "nsranking",      "nstexto",     "ncvaloracion", "ncreparto",  "ncranking",     "nctexto",      "may",
    "porencab",       "porpie",      "porfilas",    "porfilasdcha", "ancho"};
const char* const kPrefijos[5] = {"cat", "mul", "nummet", "numord", "alf"};
}   // namespace

json::object PlantillaDeOpciones(const TOpcionesSistema& o, int nAjustar)
{
    json::object d;
    EscribirOpcionesSistema(o, d);
    json::object cfg;
    json::object c;
    Copiar(Grupo(d, "cuestionario"), c,
           {"longx", "longy", "colpregactiva", "colcampoactiva", "colpreginactiva", "plantilla", "nuevapag", "estilo",
            "transicion", "resolucion", "estilopan", "h", "v", "chkajustar", "chkcentrar"});
    // Taken from o as decimal text, so 255 becomes "255"; the key in d is not used.
    c["colfondo"] = AJson(QString::number(o.nColFondo));
    c["ajustar"] = nAjustar;
    cfg["cuestionario"] = std::move(c);
    cfg["estilos"] = EscribirEstilosOpciones(o.estilos);
    json::object p;
    Copiar(Grupo(d, "pregunta"), p, {"porcentaje", "sep_componentes", "clasecampo", "clasetexto", "clasetextodo", "clasetextodor"});
    cfg["pregunta"] = std::move(p);
    json::object t;
    Copiar(Grupo(d, "tablasitems"), t,
           {"clasepregunta", "clasepie", "clasecol", "clasefil", "clasevar", "clasesubcol", "colorinterlineado",
            "ninterlineado", "tiponormal", "tipovaloracion", "tipotexto", "metodonormal", "metodovaloracion",
            "ntextomulti", "nlineasmulti", "nscroll", "plegado", "horiz", "separa", "rad", "nece"});
    Copiar(Grupo(d, "tablasitems"), t, kClavesTablaTexto);
    // Written only when the flag is set, and under another name than in the document:
    // AplicarPlantillaOpciones turns the presence of "oscuro" into "noscuro" 1.
    if (o.fNoOscuroTabla) t["oscuro"] = 1;
    cfg["tablasitems"] = std::move(t);
    cfg["respuesta"] = Grupo(d, "respuesta");
    json::object cp = Grupo(d, "campo");
    // The no-alternation keys only when ticked.
    for (const char* s : kPrefijos) {
        const std::string k = std::string(s) + "noscuro";
        // Erased rather than stored as 0, because applying a template looks only at whether this
        // key is present: a stored 0 would switch the option on.
        if (!EsUno(cp, k)) cp.erase(k);
    }
    cfg["campo"] = std::move(cp);
    Copiar(d, cfg, {"palabras_prohibidas"});
    return json::object{{"configuracion", std::move(cfg)}};
}

void AplicarPlantillaOpciones(const json::object& cfg, json::object& doc)
{
    const json::object& c = Grupo(cfg, "cuestionario");
    json::object& dc = Seccion(doc, "cuestionario");
    Copiar(c, dc, {"longx", "longy", "colpregactiva", "colcampoactiva", "colpreginactiva", "colfondo", "nuevapag", "plantilla"});
    const QString sEstilo = JLeeTexto(c, "estilo");
    // Erased first, so a template with an unknown style leaves the document with none instead of
    // its former one.
    dc.erase("estilo");
    if (sEstilo == QLatin1String("ESTANDAR") || sEstilo == QLatin1String("MOBILE") || sEstilo == QLatin1String("RWD"))
        dc["estilo"] = AJson(sEstilo);
    const QString sTrans = JLeeTexto(c, "transicion");
    // An empty transition counts as a choice and is written; an unknown text such as "ZOOM" leaves
    // the document's value.
    if (sTrans.isEmpty() || sTrans == QLatin1String("SLIDE") || sTrans == QLatin1String("FADE")) dc["transicion"] = AJson(sTrans);
    dc["resolucion"] = c.contains("resolucion") ? c.at("resolucion") : json::value(0);
    Copiar(c, dc, {"h", "v"});
    const QString sPan = JLeeTexto(c, "estilopan");
    for (const char* s : {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"})
        if (sPan == QLatin1String(s)) dc["estilopan"] = s;
    dc["chkajustar"] = JLeeBool(c, "chkajustar");
    dc["chkcentrar"] = JLeeBool(c, "chkcentrar");

    const json::object& p = Grupo(cfg, "pregunta");
    json::object& dp = Seccion(doc, "pregunta");
    Copiar(p, dp, {"porcentaje", "clasetexto", "clasetextodo", "clasetextodor"});
    dp["sep_componentes"] = p.contains("sep_componentes") ? p.at("sep_componentes") : json::value("1");
    if (p.contains("clasecampo")) dp["clasecampo"] = p.at("clasecampo");
    else if (p.contains("estilocampo")) dp["clasecampo"] = p.at("estilocampo");

    const json::object& t = Grupo(cfg, "tablasitems");
    json::object& dt = Seccion(doc, "tablasitems");
    // The item-table styles: the class key, else the older style keys.
    auto primera = [&t](std::initializer_list<std::string_view> claves) -> const json::value* {
        // The order of the list is the priority, and a key that is present wins even if its value
        // is empty.
        for (std::string_view k : claves)
            if (const json::value* v = t.if_contains(k)) return v;
        return nullptr;
    };
    const json::value vacio = json::string();
    auto estilo = [&](std::string_view k, std::initializer_list<std::string_view> claves, bool fVacioSiNada) {
        if (const json::value* v = primera(claves)) dt[k] = *v;
        else if (fVacioSiNada) dt[k] = vacio;
    };
    estilo("clasepregunta", {"clasepregunta", "estilopregunta"}, false);
    estilo("clasefil", {"clasefil", "estilofil"}, false);
    estilo("clasecol", {"clasecol", "estilocol"}, false);
    estilo("clasevar", {"clasevar", "estilocol"}, true);
    // A template whose only column style is estilocol "A" gives "A" to clasecol, clasevar and
    // clasesubcol alike. With none of these three keys, the true writes an empty text instead of
    // keeping the old class.
    estilo("clasesubcol", {"clasesubcol", "estiloscol", "estilocol"}, true);
    estilo("clasepie", {"clasepie", "estilopie", "estilopregunta"}, true);
    Copiar(t, dt, {"colorinterlineado", "tiponormal", "metodonormal", "tipovaloracion", "metodovaloracion", "tipotexto",
                   "nlineasmulti"});
    Copiar(t, dt, kClavesTablaTexto);
    dt["ninterlineado"] = t.contains("ninterlineado") ? t.at("ninterlineado") : json::value("2");
    // Presence decides here, not the value, and absence removes the key from the document.
    if (t.contains("oscuro")) dt["noscuro"] = 1;
    else dt.erase("noscuro");
    if (t.contains("ntextomulti")) dt["ntextomulti"] = 1;
    else dt.erase("ntextomulti");
    for (const char* s : {"nscroll", "plegado", "horiz", "separa", "rad"})
        if (t.contains(s)) dt[s] = 1;
    dt["nece"] = EsUno(t, "nece") ? 1 : 0;

    const json::object& r = Grupo(cfg, "respuesta");
    json::object& dr = Seccion(doc, "respuesta");
    Copiar(r, dr, {"tipcamp1", "tipcamp3", "camp1posx", "camp1posy", "camp1longx", "camp1longy", "camp2posx", "camp2posy",
                   "camp2longx", "camp2longy"});

    const json::object& cp = Grupo(cfg, "campo");
    json::object& dcp = Seccion(doc, "campo");
    for (const char* s : kPrefijos) {
        const std::string sP(s);
        // The joined strings are temporaries that live until the call ends, which is long enough
        // because Copiar keeps none of the views.
        Copiar(cp, dcp, {sP + "met", sP + "submet"});
        if (EsUno(cp, sP + "botones")) dcp[sP + "botones"] = 1;
        else dcp.erase(sP + "botones");
        if (cp.contains(sP + "noscuro")) dcp[sP + "noscuro"] = 1;
    }
    dcp["tamradio"] = cp.contains("tamradio") ? cp.at("tamradio") : json::value(0);
    if (cp.contains("transcolorcampo")) dcp["transcolorcampo"] = EsUno(cp, "transcolorcampo") ? 1 : 0;
    // An absent key means 1 here, while the item-table nece above is 0 when absent.
    dcp["nece"] = !cp.contains("nece") || EsUno(cp, "nece") ? 1 : 0;

    const json::array* estilos = JArray(cfg, "estilos");
    doc["estilos"] = estilos ? *estilos : json::array();
    // Copiar would leave the old words in place when the template has none, so they are erased
    // first.
    doc.erase("palabras_prohibidas");
    Copiar(cfg, doc, {"palabras_prohibidas"});
}
