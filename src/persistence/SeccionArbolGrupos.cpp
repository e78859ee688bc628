// The study file's component tree ("arbol", "arbolflujo"), interview filters,
// question groups with their rotations (percentages that are conditions are
// compiled on saving), group lists and coding sets.
#include "common/Globales.h"
#include "common/Misc.h"
#include "model/EstudioActual.h"
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"
#include "model/GlobalesArchivo.h"
#include "persistence/NodosPagina.h"
#include "persistence/PendienteSecciones.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QHash>
#include <stdexcept>

namespace {

// Moves these sections between the model in TEstudioQue and the study's JSON: one function writes
// them and separate functions read them back. Saving also changes the model: it trims the groups'
// question counts, stores compiled rotation conditions and collects their variables in
// slListaVarsRota. Loading the tree and the question groups finds questions by number through
// IndicePreguntas, so the pages must be loaded first. A section that is absent or null gives no
// entries, one that is not a list stops the load with an exception, and list elements that are not
// objects are passed over.
void Log(const QString& s)
{
    if (gComun.fLogActivo) LogEstudio(s);
}

[[noreturn]] void ErrorCarga(const QString& s) { throw std::runtime_error(s.toUtf8().toStdString()); }

// Null means "nothing to load" and callers carry on; a value of another type throws, so a damaged
// section is not mistaken for an empty one. The pointer belongs to doc.
const json::array* Lista(const json::object& doc, std::string_view k)
{
    const json::value* v = doc.if_contains(k);
    if (!v || v->is_null()) return nullptr;
    if (!v->is_array())
        ErrorCarga(QStringLiteral("La sección \"%1\" no tiene el tipo esperado")
                       .arg(QLatin1String(k.data(), qsizetype(k.size()))));
    return &v->get_array();
}

template <class F>
void PorObjeto(const json::array& a, F f)
{
    for (const json::value& v : a)
        if (v.is_object()) f(v.get_object());
}

// One component as both tree sections write it. sTip is a borrowed C string: the literal "TI" for
// an item table, otherwise what LetraComponente returns.
struct TEntradaArbol {
    int nId;
    const char* sTip;
};

std::vector<TEntradaArbol> EntradasArbol(const TPregunta& q)
{
    std::vector<TEntradaArbol> v;
    // A question with Bloque 1 is described by its table's subtables, not by ListCompo. If its
    // table is not found, the single entry with id 1 remains.
    if (q.Bloque == 1) {
        v.push_back({1, "TI"});
        if (const TTablaitems* t = DameTablaItemsNum(q.nTitems)) {
            const int R = t->CuentaTextos();
            // H is R plus one for each text that carries a variable.
            int H = R;
            for (const auto& f : t->ilTextos)
                if (f->fVariable) ++H;
            // One entry per subtable after the first. With R = 3, one variable text (H = 4) and
            // three subtables, the ids are 1, then 3*0+4+1 = 5, then 3*1+4+1 = 8.
            for (int b = 0; b <= t->ilSubtablas.Count() - 2; ++b) v.push_back({R * b + H + 1, "TI"});
        }
        return v;
    }
    for (const auto& c : q.ListCompo) {
        const char* sTip = LetraComponente(c->Tipo);
        // nIndice counts from 1, hence the -1 into ListVar. An index outside the list leaves var
        // null and the component keeps its ordinary letter.
        if (c->Tipo == TcVariable)
            if (const TVariableQue* var = q.ListVar.Count() >= c->nIndice && c->nIndice >= 1 ? q.ListVar[c->nIndice - 1]
                                                                                            : nullptr;
                var && var->nCuadro >= 0) {
                // An item table's fields give one entry, at its first row.
                if (!var->sNomVar.endsWith(QLatin1String("_1")) && !var->sNomVar.endsWith(QLatin1String("_1_COD")))
                    continue;
                sTip = "TI";
            }
        v.push_back({c->nIndice, sTip});
    }
    return v;
}

// A percentage as a number, "," or "." as the decimal mark; -1 otherwise.
double LeePorcentaje(const QString& sTexto)
{
    QString s = sTexto.trimmed();
    s.replace(u',', u'.');
    bool ok = false;
    const double d = s.toDouble(&ok);
    return ok ? d : -1;
}

// Used for question groups and for group lists. Although the list is const, its entries are not:
// the compiled code goes back into each condition's TExpComp, and the variables used are added to
// e.slListaVarsRota.
json::array NodosRotacion(TEstudioQue& e, const TListaPropia<TRotListPreg>& l)
{
    json::array a;
    for (const auto& r : l) {
        json::object o;
        o["rot"] = AJson(r->sOrden);
        // Dereferenced without a test, so a rotation must own a TExpComp even when it has no
        // percentage; LeeRotaciones creates one for that reason.
        TExpComp& pc = *r->sPorcent_Cond;
        o["pcent"] = AJson(pc.sCondicion);
        // LeePorcentaje also gives -1 for an empty text, so emptiness is tested apart; what is
        // left is text to compile as a condition.
        if (LeePorcentaje(pc.sCondicion) == -1 && !pc.sCondicion.isEmpty()) {
            TCompExpAri& comp = CompiladorCompartido();
            // The compiler is given a complete assignment: the condition P1=2 becomes
            // "RESULT:=P1=2;".
            comp.NuevaExpresion(QStringLiteral("RESULT:=") + pc.sCondicion + u';');
            comp.OpeExpAri();
            pc.sCodComp = comp.Mostrar();
            // On a compile error "pcent" still carries the condition's text, but there is no
            // "pcent_codcomp" and no variables are collected.
            if (!comp.mal) {
                pc.mst = comp.Guardar();
                // RESULT is the target added above, not a study variable. The contains test keeps
                // one copy of a name used by several rotations or groups.
                for (const QString& s : comp.ListaVarUtil())
                    if (s != u"RESULT" && !e.slListaVarsRota.contains(s)) e.slListaVarsRota.append(s);
                o["pcent_codcomp"] = AJson(pc.sCodComp);
            }
        } else if (pc.sCondicion.isEmpty() && r->sOrden.startsWith(QLatin1String("VAR("))) {
            // Takes the name between "VAR(" and the final character: "VAR(P7)" has 7 characters,
            // so mid(4, 2) gives "P7".
            const QString s = r->sOrden.mid(4, r->sOrden.size() - 5);
            if (!e.slListaVarsRota.contains(s)) e.slListaVarsRota.append(s);
        }
        o["nomvar"] = AJson(r->sVari);
        o["val"] = AJson(r->sValor);
        a.push_back(std::move(o));
    }
    return a;
}

// Appends to l without clearing it. "pcent_codcomp" is not read: the condition's text is enough,
// since NodosRotacion compiles it again on saving.
void LeeRotaciones(const json::object& o, TListaPropia<TRotListPreg>& l)
{
    const json::array* a = JArray(o, "rota");
    if (!a) return;
    PorObjeto(*a, [&](const json::object& r) {
        auto rot = std::make_unique<TRotListPreg>();
        rot->sOrden = JLeeTexto(r, "rot");
        rot->sPorcent_Cond = std::make_unique<TExpComp>();
        rot->sPorcent_Cond->sCondicion = JLeeTexto(r, "pcent");
        rot->sVari = JLeeTexto(r, "nomvar");
        rot->sValor = JLeeTexto(r, "val");
        l.Add(std::move(rot));
    });
}

// Names joined by ";"; a name with a blank, ";" or a double quote goes in
// double quotes with its quotes doubled.
QString TextoDelimitado(const QStringList& sl)
{
    QStringList partes;
    for (const QString& s : sl) {
        // The names A, B C and D"E come out as A;"B C";"D""E". CargarSeccionConjuntosCod splits
        // this text again at ";", so the quoting keeps a name with a separator in one piece.
        if (s.contains(u' ') || s.contains(u';') || s.contains(u'"')) {
            QString c = s;
            c.replace(QStringLiteral("\""), QStringLiteral("\"\""));
            partes.append(u'"' + c + u'"');
        } else {
            partes.append(s);
        }
    }
    return partes.join(u';');
}

}   // namespace

// Lets the loaders find a question by number without walking the pages each time. If a number is
// repeated, the first question in page order stays. The pointers are borrowed from the pages, and
// value() on an unknown number gives null.
QHash<int, TPregunta*> IndicePreguntas(const TEstudioQue& e)
{
    QHash<int, TPregunta*> h;
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg)
            if (!h.contains(q->nPregunta)) h.insert(q->nPregunta, q.get());
    return h;
}

// "arbol", "arbolflujo" and "filtrosentrev" are written even when empty; the other three keys
// appear when their list has elements.
void GuardarSeccionesArbolGrupos(TEstudioQue& e, json::object& doc)
{
    Log(QStringLiteral("Guarda arbol"));
    json::array arbol, arbolflujo;
    for (int p = 0; p < e.ListPag.Count(); ++p) {
        json::array pagina;
        for (const auto& q : e.ListPag[p]->ListPreg) {
            json::array preg;
            // The same entries feed both trees: "arbol" is flat and names page (from 1) and
            // question in each entry, while "arbolflujo" nests them by page and question, so
            // position tells where they belong. A question without components still adds an empty
            // list, which keeps the positions aligned.
            for (const TEntradaArbol& t : EntradasArbol(*q)) {
                arbol.push_back(json::object{{"pag", p + 1}, {"preg", q->nPregunta}, {"id", t.nId}, {"tip", t.sTip}});
                preg.push_back(json::object{{"id", t.nId}, {"tip", t.sTip}});
            }
            pagina.push_back(std::move(preg));
        }
        arbolflujo.push_back(std::move(pagina));
    }
    doc["arbol"] = std::move(arbol);
    doc["arbolflujo"] = std::move(arbolflujo);

    Log(QStringLiteral("Guarda filtros entrevista"));
    json::array filtros;
    for (const auto& f : e.ListFiltrosEntrev)
        filtros.push_back(json::object{{"id", f->nId}, {"cond", AJson(f->sCondicion)}, {"nom", AJson(f->sNombre)}});
    doc["filtrosentrev"] = std::move(filtros);

    if (!e.ListPreg.IsEmpty()) {
        Log(QStringLiteral("Guarda grupos de preg"));
        json::array grupos;
        for (const auto& g : e.ListPreg) {
            // Both ends are included, so a group from 4 to 6 holds 3 questions and a NumPreg of 5
            // is cut to 3. The cut stays in the model, not just in the file.
            g->NumPreg = std::min(g->NumPreg, g->nPregFin - g->nPregIni + 1);
            json::object o{{"nom", AJson(g->sNombre)}, {"pregini", g->nPregIni}, {"pregfin", g->nPregFin},
                           {"met", g->Metodo},         {"numpreg", g->NumPreg},   {"numfijas", g->NumFijas}};
            if (!g->ilRotacion.IsEmpty()) o["rota"] = NodosRotacion(e, g->ilRotacion);
            grupos.push_back(std::move(o));
        }
        doc["grupos"] = std::move(grupos);
    }
    if (!e.GrupListPreg.IsEmpty()) {
        json::array listas;
        for (const auto& g : e.GrupListPreg) {
            // Same limit as above, here counted in groups.
            g->NumPreg = std::min(g->NumPreg, g->nGrupFin - g->nGrupIni + 1);
            json::object o{{"nom", AJson(g->sNombre)}, {"grupini", g->nGrupIni}, {"grupfin", g->nGrupFin},
                           {"met", g->Metodo},         {"numpreg", g->NumPreg}};
            if (!g->ilRotacion.IsEmpty()) o["rota"] = NodosRotacion(e, g->ilRotacion);
            listas.push_back(std::move(o));
        }
        doc["listasgrupos"] = std::move(listas);
    }
    if (!e.ListGrupCodificacion.IsEmpty()) {
        Log(QStringLiteral("Guarda conjuntos de códigos"));
        json::array conjuntos;
        for (const auto& c : e.ListGrupCodificacion)
            conjuntos.push_back(json::object{{"nom", AJson(c->sNombre)},
                                             {"varprinci", AJson(c->VarPrincipal)},
                                             {"vars", AJson(TextoDelimitado(c->slVariables))},
                                             {"nmacro", c->nMacro}});
        doc["conjuntoscod"] = std::move(conjuntos);
    }
}

// Needs the questions and their fields already loaded. Components are added to ListCompo without
// clearing it, so a second call on the same study would duplicate them.
void CargarSeccionArbol(TEstudioQue& e, const json::object& doc)
{
    if (const json::array* a = Lista(doc, "arbol")) {
        Log(QStringLiteral("Carga árbol"));
        const QHash<int, TPregunta*> preguntas = IndicePreguntas(e);
        for (size_t i = 0; i < a->size(); ++i) {
            if (!(*a)[i].is_object()) continue;
            const json::object& o = (*a)[i].get_object();
            const int nPreg = int(JLeeEntero(o, "preg"));
            TPregunta* q = preguntas.value(nPreg);
            // An entry for an unknown question has nowhere to go, so the load stops here.
            if (!q) ErrorCarga(QStringLiteral("La entrada %1 del árbol nombra la pregunta %2, que no existe").arg(i).arg(nPreg));
            const QString sTip = JLeeTexto(o, "tip");
            // A "TI" entry stands for a table or subtable, and its id may be a computed row, so it
            // does not become a component.
            if (sTip == u"TI") continue;
            auto c = std::make_unique<TComp>();
            c->nIndice = int(JLeeEntero(o, "id"));
            c->Tipo = TipoComponenteDeLetra(sTip);
            q->ListCompo.Add(std::move(c));
        }
    }
    // Questions with Bloque 1 get one component per field, numbered from 1 as EntradasArbol
    // expects. This runs even when the document has no "arbol".
    for (const auto& p : e.ListPag)
        for (const auto& q : p->ListPreg) {
            if (q->Bloque != 1) continue;
            for (int i = 1; i <= q->ListVar.Count(); ++i) {
                auto c = std::make_unique<TComp>();
                c->nIndice = i;
                c->Tipo = TcVariable;
                q->ListCompo.Add(std::move(c));
            }
        }
}

void CargarSeccionGrupos(TEstudioQue& e, const json::object& doc)
{
    const json::array* a = Lista(doc, "grupos");
    if (!a) return;
    Log(QStringLiteral("Carga grupos de preguntas"));
    const QHash<int, TPregunta*> preguntas = IndicePreguntas(e);
    PorObjeto(*a, [&](const json::object& o) {
        auto g = std::make_unique<TListPreg>(QString());
        g->sNombre = JLeeTexto(o, "nom");
        g->nPregIni = int(JLeeEntero(o, "pregini"));
        g->nPregFin = int(JLeeEntero(o, "pregfin"));
        g->Metodo = int(JLeeEntero(o, "met"));
        g->NumPreg = int(JLeeEntero(o, "numpreg"));
        g->NumFijas = int(JLeeEntero(o, "numfijas"));
        LeeRotaciones(o, g->ilRotacion);
        // The index this group will have once added, so it is read before the Add below.
        const int nGrupo = e.ListPreg.Count();
        for (int q = g->nPregIni; q <= g->nPregFin; ++q) {
            // Group bounds count from 0 and question numbers from 1: pregini 0 and pregfin 2 cover
            // questions 1, 2 and 3. Where groups overlap, the later one overwrites the question's
            // group.
            TPregunta* p = preguntas.value(q + 1);
            if (!p)
                ErrorCarga(QStringLiteral("El grupo de preguntas \"%1\" nombra la pregunta %2, que no existe").arg(g->sNombre).arg(q));
            p->nListPreg = nGrupo;
            p->sNomListPreg = g->sNombre;
        }
        e.ListPreg.Add(std::move(g));
    });
}

// The bounds are taken as read and no question is marked, so unlike CargarSeccionGrupos this needs
// no question index.
void CargarSeccionListasGrupos(TEstudioQue& e, const json::object& doc)
{
    const json::array* a = Lista(doc, "listasgrupos");
    if (!a) return;
    Log(QStringLiteral("Carga listas de grupos de preguntas"));
    PorObjeto(*a, [&](const json::object& o) {
        auto g = std::make_unique<TGrupListPreg>(QString());
        g->sNombre = JLeeTexto(o, "nom");
        g->nGrupIni = int(JLeeEntero(o, "grupini"));
        g->nGrupFin = int(JLeeEntero(o, "grupfin"));
        g->Metodo = int(JLeeEntero(o, "met"));
        g->NumPreg = int(JLeeEntero(o, "numpreg"));
        LeeRotaciones(o, g->ilRotacion);
        e.GrupListPreg.Add(std::move(g));
    });
}

void CargarSeccionFiltrosEntrev(TEstudioQue& e, const json::object& doc)
{
    Log(QStringLiteral("Carga filtros en consulta de entrevistas"));
    // Cleared before the section is looked up, so a document without filters also leaves the study
    // without them.
    e.ListFiltrosEntrev.Clear();
    const json::array* a = Lista(doc, "filtrosentrev");
    if (!a) return;
    PorObjeto(*a, [&](const json::object& o) {
        auto f = std::make_unique<TFiltroEntrev>();
        f->nId = int(JLeeEntero(o, "id"));
        f->sCondicion = JLeeTexto(o, "cond");
        f->sNombre = JLeeTexto(o, "nom");
        e.ListFiltrosEntrev.Add(std::move(f));
    });
}

void CargarSeccionConjuntosCod(TEstudioQue& e, const json::object& doc)
{
    const json::array* a = Lista(doc, "conjuntoscod");
    if (!a) return;
    Log(QStringLiteral("Carga conjunto de códigos"));
    PorObjeto(*a, [&](const json::object& o) {
        auto c = std::make_unique<TListGrupoCodificacion>(QString());
        c->sNombre = JLeeTexto(o, "nom");
        c->nMacro = int(JLeeEntero(o, "nmacro"));
        c->VarPrincipal = JLeeTexto(o, "varprinci");
        // Undoes TextoDelimitado, so the separator must be the same in both.
        c->slVariables = DivideDelimitado(JLeeTexto(o, "vars"), u';', false);
        e.ListGrupCodificacion.Add(std::move(c));
    });
}
