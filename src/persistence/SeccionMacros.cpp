// Study-file sections "macros" and "ejemacros".
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "persistence/PendienteSecciones.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

// Builds the node of one stored macro page. Its name goes under "nombre", while a design page's
// goes under "nom", and "fmacro" is a constant 1 here. "pregs" is left out when the page has no
// questions, a case CargaPaginaMacro meets by stopping before it touches any registry.
json::object PaginaMacro(TPagina& p)
{
    json::object o;
    o["nombre"] = AJson(p.sNombre);
    o["gnpag"] = p.nGeneraPag;
    o["fmacro"] = 1;
    if (!p.ListPreg.IsEmpty()) {
        json::array pregs;
        for (const auto& q : p.ListPreg) {
            json::object n;
            q->Guardar(n, false, true, true);
            pregs.push_back(std::move(n));
        }
        o["pregs"] = std::move(pregs);
    }
    return o;
}

// Optional lists are left out when empty. On loading, PorObjeto passes over a missing key, so the
// list simply stays empty and the round trip holds.
json::object NodoMacro(TEstudioQue& e, TMacroQue& m)
{
    json::object o;
    o["id"] = m.nId;
    o["nombre"] = AJson(m.sNomMacro);
    o["genpagant"] = m.nGenPagAnt;
    o["ejecutada"] = m.fEjecutada ? 1 : 0;
    if (!m.slIdenti.isEmpty()) {
        json::array a;
        for (const QString& s : m.slIdenti) a.push_back(json::object{{"nombre", AJson(s)}});
        o["listaident"] = std::move(a);
    }
    if (!m.ilGenPag.IsEmpty()) {
        json::array a;
        for (int g : m.ilGenPag) a.push_back(json::object{{"genpag", g}});
        o["listgenpag"] = std::move(a);
    }
    if (!m.ListPag.IsEmpty()) {
        // What the stored pages report stays out of the save's error list.
        const QStringList slErrores = e.slErrores;
        json::array a;
        for (const auto& p : m.ListPag) a.push_back(PaginaMacro(*p));
        // The earlier list is put back only for a macro already executed. For one not executed,
        // whatever its pages added to e.slErrores remains.
        if (m.fEjecutada) e.slErrores = slErrores;
        o["pagsmacro"] = std::move(a);
    }
    if (!m.GrupoPreg.IsEmpty()) {
        json::array a;
        for (const auto& l : m.GrupoPreg)
            a.push_back(json::object{
                {"nom", AJson(l->sNombre)}, {"met", l->Metodo}, {"numpreg", l->NumPreg}, {"numfijas", l->NumFijas}});
        o["listpregmacro"] = std::move(a);
    }
    // Numbers and names go out as two arrays paired by position. The number list sets the length,
    // and value(i) gives an empty string past the end of the names: numbers 40 and 41 with the
    // single name "A" give names "A" and "".
    if (!m.ilGeneradorVar.IsEmpty()) {
        json::array g, n;
        for (int i = 0; i < m.ilGeneradorVar.Count(); ++i) {
            g.push_back(json::object{{"genvar", m.ilGeneradorVar[i]}});
            n.push_back(json::object{{"nomvar", AJson(m.slGeneradorVar.value(i))}});
        }
        o["listgenvar"] = std::move(g);
        o["listnomvar"] = std::move(n);
    }
    return o;
}

// A stored page: its fields, media and item tables leave the study's
// registries and lists for the macro; the errors found earlier in the load
// are kept, those of the page are not.
void CargaPaginaMacro(TEstudioQue& e, TMacroQue& m, const json::object& o)
{
    auto p = std::make_unique<TPagina>();
    p->sNombre = JLeeTexto(o, "nombre");
    p->nGeneraPag = int(JLeeEntero(o, "gnpag"));
    // "L" becomes 0 and any other text 1. Without the key the page keeps the value its constructor
    // gave it.
    if (JTiene(o, "orientacion")) p->nOrientacion = JLeeTexto(o, "orientacion") == QLatin1String("L") ? 0 : 1;
    TPagina& pag = *p;
    // The list takes ownership, but the page object itself does not move, so pag stays valid for
    // the rest of the load.
    m.ListPag.Add(std::move(p));
    if (!JArray(o, "pregs")) return;
    const QStringList slErrores = e.slErrores;
    // These counts mark where the registries ended before Cargar, so whatever lies beyond them
    // afterwards belongs to this page. The table loop extracts at the same index nTablas because
    // later entries shift down after each extraction.
    const int nTablas = e.ListTablasItems.Count();
    const int nVars = NumVariables();
    QStringList slVarOri, slVar, slVarDes;
    pag.Cargar(o, slVarOri, slVar, slVarDes, true);
    while (e.ListTablasItems.Count() > nTablas) m.ListTabItems.Add(e.ListTablasItems.Extraer(nTablas));
    // Going backwards keeps the indices still to be visited unchanged by the removals, and
    // inserting at 0 restores the order. With nVars at 20 and three new fields, 22, 21 and 20 are
    // removed in turn and end up stored as 20, 21, 22.
    for (int i = NumVariables() - 1; i >= nVars; --i) {
        TVariableQue* v = DameVariable(i);
        QuitaVariableRegistro(i);
        m.ListVarGuardadas.Insert(0, v);
    }
    // Only the registry entries go; the questions keep their media in their own lists. The index
    // is looked up for each item because every removal can shift the others.
    for (const auto& q : pag.ListPreg) {
        for (const auto& x : q->ListImg) QuitaImagenRegistro(IndiceRegistro(x.get()));
        for (const auto& x : q->ListVideo) QuitaVideoRegistro(IndiceRegistro(x.get()));
        for (const auto& x : q->ListSon) QuitaSonidoRegistro(IndiceRegistro(x.get()));
    }
    e.slErrores = slErrores;
}

// Calls f on the object elements of the array under k. Elements of another type are passed over
// without an error, and without an array nothing is called.
template <typename F>
void PorObjeto(const json::object& o, std::string_view k, F f)
{
    if (const json::array* a = JArray(o, k))
        for (const json::value& v : *a)
            if (v.is_object()) f(v.get_object());
}

}   // namespace

void GuardarSeccionesMacros(TEstudioQue& e, json::object& doc)
{
    // With no macros neither section is written, so executions in ListaEjeMacros are saved only
    // alongside at least one macro.
    if (e.ListaMacros.IsEmpty()) return;
    LogEstudio(QStringLiteral("Guarda Macros"));
    json::array macros;
    for (const auto& m : e.ListaMacros) {
        LogEstudio(QStringLiteral("  Guarda Macro ") + m->sNomMacro);
        macros.push_back(NodoMacro(e, *m));
    }
    doc["macros"] = std::move(macros);
    if (e.ListaEjeMacros.IsEmpty()) return;
    LogEstudio(QStringLiteral("  Guarda EjeMacros "));
    json::array eje;
    for (const auto& x : e.ListaEjeMacros) {
        json::object o{{"tip", x->nTipo}, {"genid", x->nGenId}, {"geneje", x->nGenEje}};
        if (!x->ilValIdenti.IsEmpty()) {
            json::array a;
            // An identifier's values are joined into one string here; loading splits it again with
            // SeparaValoresIdentif, so the two functions must agree on the format.
            for (const auto& i : x->ilValIdenti)
                a.push_back(json::object{{"nom", AJson(i->sNom)}, {"val", AJson(UneValoresIdentif(i->slValores))}});
            o["listavalidenti"] = std::move(a);
        }
        eje.push_back(std::move(o));
    }
    doc["ejemacros"] = std::move(eje);
}

// Appends to the study's lists without clearing them first. Unlike saving, it reads "ejemacros"
// even when "macros" is absent.
void CargarSeccionesMacros(TEstudioQue& e, const json::object& doc)
{
    if (JArray(doc, "macros")) LogEstudio(QStringLiteral("Carga macros"));
    PorObjeto(doc, "macros", [&](const json::object& o) {
        auto nueva = std::make_unique<TMacroQue>();
        TMacroQue& m = *nueva;
        // The macro joins the study before its members are read; m refers to the heap object,
        // which the move of the pointer leaves in place.
        e.ListaMacros.Add(std::move(nueva));
        m.nId = int(JLeeEntero(o, "id"));
        m.sNomMacro = JLeeTexto(o, "nombre");
        m.nGenPagAnt = int(JLeeEntero(o, "genpagant"));
        // Only the value 1 counts as executed.
        m.fEjecutada = JLeeEntero(o, "ejecutada") == 1;
        PorObjeto(o, "listaident", [&](const json::object& x) { m.slIdenti << JLeeTexto(x, "nombre"); });
        PorObjeto(o, "listgenpag", [&](const json::object& x) { m.ilGenPag.Add(int(JLeeEntero(x, "genpag"))); });
        PorObjeto(o, "pagsmacro", [&](const json::object& x) { CargaPaginaMacro(e, m, x); });
        PorObjeto(o, "listpregmacro", [&](const json::object& x) {
            auto l = std::make_unique<TListPreg>(JLeeTexto(x, "nom"));
            l->Metodo = int(JLeeEntero(x, "met"));
            l->NumPreg = int(JLeeEntero(x, "numpreg"));
            l->NumFijas = int(JLeeEntero(x, "numfijas"));
            m.GrupoPreg.Add(std::move(l));
        });
        // Numbers and names are read separately and matched by position later, so the order within
        // both arrays matters.
        PorObjeto(o, "listgenvar", [&](const json::object& x) { m.ilGeneradorVar.Add(int(JLeeEntero(x, "genvar"))); });
        PorObjeto(o, "listnomvar", [&](const json::object& x) { m.slGeneradorVar << JLeeTexto(x, "nomvar"); });
    });
    if (JArray(doc, "ejemacros")) LogEstudio(QStringLiteral("Carga ejemacros"));
    PorObjeto(doc, "ejemacros", [&](const json::object& o) {
        auto x = std::make_unique<TEjeMacroQue>();
        x->nTipo = int(JLeeEntero(o, "tip"));
        x->nGenId = int(JLeeEntero(o, "genid"));
        x->nGenEje = int(JLeeEntero(o, "geneje"));
        PorObjeto(o, "listavalidenti", [&](const json::object& v) {
            auto i = std::make_unique<TIdentifMac>();
            i->sNom = JLeeTexto(v, "nom");
            i->slValores = SeparaValoresIdentif(JLeeTexto(v, "val"));
            x->ilValIdenti.Add(std::move(i));
        });
        e.ListaEjeMacros.Add(std::move(x));
    });
}
