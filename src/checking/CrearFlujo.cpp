// The runtime flow of the current study: its elements in design order, the
// shared code list and the study-wide sections.
#include "checking/CodigosFlujo.h"
#include "checking/EstadoFlujo.h"
#include "checking/ListasColeccion.h"
#include "checking/PiezasFlujo.h"
#include "checking/SeccionesFlujo.h"
#include "common/Log.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "editing/Nombres.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/Compilacion.h"
#include "expr/MemoCompilacion.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <QDir>

namespace {

// Turns the study into the JSON document that drives its run. CrearFlujo opens a compilation
// session and hands over to TConstructorFlujo, whose Construye walks pages and questions in order;
// Pregunta picks the builder for each question, and the builders append elements to flujo while
// the shared collector c gathers code and conditions. The study-wide sections are written after
// that walk. A semi-open group stays in semi across questions and pages until its last named
// member arrives. fGuardando leaves out the dependency lists, the flow tree and the simulation
// sections.
json::array AArray(const QStringList& sl)
{
    json::array a;
    a.reserve(size_t(sl.size()));
    for (const QString& s : sl) a.push_back(AJson(s));
    return a;
}

// Moves the entries of desde[sClave] to the end of hacia[sClave] (dropped
// with fDescartar) and removes the key from desde.
void Mueve(json::object& desde, json::object& hacia, const char* sClave, bool fDescartar = false)
{
    // desde and hacia must be different objects: adding the key to hacia could otherwise move the
    // entry that this iterator points to.
    auto it = desde.find(sClave);
    if (it == desde.end()) return;
    // A value that is not an array is removed without being moved, just as with fDescartar.
    if (!fDescartar && it->value().is_array()) {
        json::value& v = hacia[sClave];
        // A key just created holds null and becomes an array here; one that already holds an array
        // keeps its entries, so calls for several variables add up in order.
        if (!v.is_array()) v.emplace_array();
        for (json::value& e : it->value().as_array()) v.as_array().push_back(std::move(e));
    }
    desde.erase(it);
}

// True for a variable that names both its semi-open variable and the code there, and that does not
// open a group itself, which sVarAbiertas would show.
bool SemiabiertaCompleta(const TVariableQue& v)
{
    return !v.sVarSemiabierta.isEmpty() && !v.nCodSemiabierta.isEmpty() && v.sVarAbiertas.isEmpty();
}

// Use one object per flow: Construye moves the arrays out and does not restart the counters. The
// study is held by reference, and building also writes to it (nEnt, ilorden, slListaVarsRota).
class TConstructorFlujo {
public:
    TConstructorFlujo(TEstudioQue& est, bool fGuardar) : e(est), fGuardando(fGuardar)
    {
        c.fGuardando = fGuardar;
        fListas = !e.ListPreg.IsEmpty();
    }

    void Construye(json::object& doc);

private:
    TEstudioQue& e;
    const bool fGuardando;
    // Set when the study's ListPreg has entries; otherwise the order numbers of the questions are
    // neither cleared nor filled.
    bool fListas = false;
    TCodigosFlujo c;
    json::array flujo, arbolflujo;
    int nContOrden = 0;
    // Runs from 1 through the whole study and does not restart on each page; Pregunta raises it
    // once its question is done.
    int nPreg = 1;

    // The open semi-open group: its element, members (capitals) and nodes.
    struct TGrupoSemi {
        bool fAbierto = false;
        json::object el;
        json::array vars;
        QStringList slMiembros;
        // Kept for the warning about a group still open after the last page.
        QString sPadre;
    } semi;

    // Each call adds one number to the question, so a question with several components collects
    // several.
    void Orden(TPregunta& q)
    {
        if (fListas) q.CreaExtra().ilorden.Add(nContOrden++);
    }
    json::object Elemento(int p, const char* sTipo) const
    {
        json::object el{{"pag", p}, {"preg", nPreg}};
        // Without a type the key is left out, as Componentes does for a plain variable, whose own
        // Flujo then fills the element.
        if (sTipo) el["tipo"] = sTipo;
        return el;
    }
    // The last variable decides. A question without variables gets 0, a last value of 3 gives 3,
    // and a last value of 0 or below leaves the key out.
    static void PonFlujoPregunta(json::object& el, const TPregunta& q)
    {
        if (q.ListVar.IsEmpty())
            el["flujo"] = 0;
        else if (q.ListVar.Last()->nFlujo > 0)
            el["flujo"] = q.ListVar.Last()->nFlujo;
    }
    // Stands in for a question that has nothing visible to show, so that it still has an element
    // of its own in the flow.
    void AnyadeP(int p, const TPregunta& q)
    {
        json::object el = Elemento(p, "P");
        PonFlujoPregunta(el, q);
        flujo.push_back(std::move(el));
    }

    void Pregunta(TPagina& pag, int p, TPregunta& q);
    void Bloque(int p, TPregunta& q);
    void Entidad(TPagina& pag, int p, TPregunta& q);
    void Componentes(int p, TPregunta& q);
    void AbreSemi(int p, TPregunta& q, TVariableQue& v, int& nCont);
    void MiembroSemi(TVariableQue& v);
    void CierraSemi();
    void EncabezadoPie();
    void CopiasDepuracion(const json::object& doc) const;
};

// Puts the whole question into one element: the variables become nodes under "vars", and what must
// act on the block as a whole is lifted from the nodes to the element.
void TConstructorFlujo::Bloque(int p, TPregunta& q)
{
    json::object el = Elemento(p, "B");
    el["nom"] = AJson(QStringLiteral("BLOQUE_PREG_") + QString::number(nPreg));
    if (!q.ListVar.IsEmpty()) {
        // The first variable speaks for the block in group and flow; a flow of -1 is written as 0.
        const TVariableQue* v0 = q.ListVar[0];
        el["grupo"] = v0->ngrupo;
        el["flujo"] = v0->nFlujo == -1 ? 0 : v0->nFlujo;
        if (v0->nDefCodFlujo >= 0) el["defflujo"] = v0->nDefCodFlujo;
    }
    int nCont = 0;
    json::array vars;
    for (TVariableQue* v : q.ListVar) {
        json::object nodo;
        v->Flujo(nodo, c, true, false);
        // Each variable with a quota overwrites the key, so the last one wins.
        if (v->nCuotas != -1) el["cuotas"] = v->nCuotas;
        if (SemiabiertaCompleta(*v)) {
            nodo["varsemi"] = AJson(v->sVarSemiabierta);
            nodo["codsemi"] = AJson(v->nCodSemiabierta);
        }
        // Filters of a variable tied to a semi-open one are dropped instead of lifted, since on
        // the element they would govern the whole block and not just that variable.
        Mueve(nodo, el, "filtros", !v->sVarSemiabierta.isEmpty() || !v->nCodSemiabierta.isEmpty());
        for (const char* k : {"saltos", "controles", "refcontrolesvar"}) Mueve(nodo, el, k);
        vars.push_back(std::move(nodo));
        // Hidden variables do not count as content. A block of hidden variables alone, without
        // videos or sounds, has nCont 0 and gets a "P" element after its own.
        if (!v->fOculta) ++nCont;
    }
    el["vars"] = std::move(vars);
    // Generic because videos and sounds are lists of different types. An empty list writes no key.
    auto media = [&](auto& lista, const char* sClave) {
        if (lista.IsEmpty()) return;
        json::array a;
        for (const auto& m : lista) {
            json::object nodo;
            m->Flujo(nodo, c);
            Mueve(nodo, el, "filtros");
            Mueve(nodo, el, "saltos");
            a.push_back(std::move(nodo));
            ++nCont;
        }
        el[sClave] = std::move(a);
    };
    media(q.ListVideo, "videos");
    media(q.ListSon, "sonidos");
    flujo.push_back(std::move(el));
    Orden(q);
    if (nCont == 0) AnyadeP(p, q);
}

// Adds the element of the entity and then marks the variables of its modules with the position of
// that element, which elements built later write as "ent".
void TConstructorFlujo::Entidad(TPagina& pag, int p, TPregunta& q)
{
    json::object el = Elemento(p, "E");
    el["nom"] = AJson(QStringLiteral("ENTIDAD_PREG_") + QString::number(nPreg));
    Orden(q);
    json::array vars;
    for (TVariableQue* v : q.ListVar) {
        json::object nodo;
        v->Flujo(nodo, c, true, false);
        if (v->nCuotas != -1) el["cuotas"] = v->nCuotas;
        vars.push_back(std::move(nodo));
    }
    el["vars"] = std::move(vars);
    flujo.push_back(std::move(el));
    // Taken after the push, so it is the index of the element just added: with 8 elements in
    // flujo, nPos is 7.
    const int nPos = int(flujo.size()) - 1;
    for (const auto& ent : e.ListEntidades) {
        if (ent->nombre != pag.sEntidad) continue;
        for (const auto& m : ent->ListModulos) {
            // The module is a run of variables in study order, both ends included. If either end
            // does not exist the module is skipped, and a start after the end marks none.
            const int a = BuscaVariable(m->VarIni), b = BuscaVariable(m->VarFin);
            if (a < 0 || b < 0) continue;
            for (int i = a; i <= b; ++i)
                if (TVariableQue* v = DameVariable(i)) v->nEnt = nPos;
        }
        // Only the first entity with the page's name is used.
        break;
    }
}

void TConstructorFlujo::CierraSemi()
{
    // Lets callers close without asking first whether a group is open.
    if (!semi.fAbierto) return;
    semi.el["vars"] = std::move(semi.vars);
    flujo.push_back(std::move(semi.el));
    // The element and its nodes were moved out, so a fresh object is needed before another group
    // can open.
    semi = TGrupoSemi();
}

void TConstructorFlujo::AbreSemi(int p, TPregunta& q, TVariableQue& v, int& nCont)
{
    // Groups do not nest: opening one closes whichever is still open, even if some of its members
    // have not appeared.
    CierraSemi();
    semi.fAbierto = true;
    semi.sPadre = v.sNomVar;
    semi.el = Elemento(p, "M");
    semi.el["nom"] = AJson(v.sNomVar);
    if (v.nCuotas != -1) semi.el["cuotas"] = v.nCuotas;
    if (v.HayTexExt()) semi.el["txtext"] = JSONTraducciones(v.ilTexExt, false);
    // Splitting gives at least one entry, so the later calls to last() have something to read.
    // "a1;a2" gives the members A1 and A2, compared in capitals.
    for (const QString& s : v.sVarAbiertas.split(u';')) semi.slMiembros << MayusculasAscii(s);
    json::object nodo;
    v.Flujo(nodo, c, true, false);
    Orden(q);
    // Filters and jumps go up to the group element, where they apply to the group and not just to
    // the variable that opens it.
    Mueve(nodo, semi.el, "filtros");
    Mueve(nodo, semi.el, "saltos");
    semi.el["flujo"] = v.nFlujo == -1 ? 0 : v.nFlujo;
    if (v.nDefCodFlujo >= 0) semi.el["defflujo"] = v.nDefCodFlujo;
    semi.el["grupo"] = v.ngrupo;
    semi.vars.push_back(std::move(nodo));
    if (v.nEnt != -1) semi.el["ent"] = v.nEnt;
    ++nCont;
    // If the opening variable is also the last name in its own list, no further member is awaited
    // and the group closes with this single node.
    if (MayusculasAscii(v.sNomVar) == semi.slMiembros.last()) CierraSemi();
}

void TConstructorFlujo::MiembroSemi(TVariableQue& v)
{
    // Worked out first, because CierraSemi empties the member list.
    const bool fUltimo = MayusculasAscii(v.sNomVar) == semi.slMiembros.last();
    json::object nodo;
    v.Flujo(nodo, c, true, true);
    // Only the last member passes its controls to the group, once the whole group is there to be
    // checked. They are copied, not moved, so its node keeps them too.
    if (fUltimo)
        for (const char* k : {"controles", "refcontrolesvar"})
            if (const json::value* pv = nodo.if_contains(k)) semi.el[k] = *pv;
    nodo["varsemi"] = AJson(v.sVarSemiabierta);
    nodo["codsemi"] = AJson(v.nCodSemiabierta);
    semi.vars.push_back(std::move(nodo));
    if (v.nEnt != -1) semi.el["ent"] = v.nEnt;
    if (fUltimo) CierraSemi();
}

void TConstructorFlujo::Componentes(int p, TPregunta& q)
{
    int nCont = 0;
    for (const auto& comp : q.ListCompo) {
        // nIndice counts from 1 within the list of the component's own kind, so variable 2 and
        // video 2 are unrelated.
        const int i = comp->nIndice - 1;
        if (comp->Tipo == TcVariable) {
            // An index outside the list gives null, and the component is passed over without
            // adding an element.
            TVariableQue* v = q.ListVar.IsEmpty() || i < 0 || i >= q.ListVar.Count() ? nullptr : q.ListVar[i];
            if (!v) continue;
            if (!v->sVarAbiertas.isEmpty()) {
                // Tested before membership, so a variable with its own list opens a new group even
                // when the open one names it.
                AbreSemi(p, q, *v, nCont);
            } else if (semi.fAbierto && semi.slMiembros.contains(MayusculasAscii(v->sNomVar))) {
                MiembroSemi(*v);
                ++nCont;
            } else {
                // A variable outside the open group goes straight into flujo and leaves the group
                // open. The group's element enters only on closing, so such a variable comes
                // before it.
                json::object el = Elemento(p, nullptr);
                v->Flujo(el, c, false, false);
                if (v->nEnt != -1) el["ent"] = v->nEnt;
                flujo.push_back(std::move(el));
                if (!v->fOculta) ++nCont;
                Orden(q);
            }
        } else if (comp->Tipo == TcVideo || comp->Tipo == TcSonido) {
            const bool fVideo = comp->Tipo == TcVideo;
            json::object el = Elemento(p, fVideo ? "X" : "S");
            if (fVideo) {
                TVideo* m = q.ListVideo.Dame(i);
                if (!m) continue;
                m->Flujo(el, c);
            } else {
                TSonido* m = q.ListSon.Dame(i);
                if (!m) continue;
                m->Flujo(el, c);
            }
            PonFlujoPregunta(el, q);
            flujo.push_back(std::move(el));
            ++nCont;
            Orden(q);
        }
    }
    // Nothing visible was added: the components were hidden plain variables, could not be found,
    // or were of a kind not handled here.
    if (nCont == 0) {
        AnyadeP(p, q);
        Orden(q);
    }
}

void TConstructorFlujo::Pregunta(TPagina& pag, int p, TPregunta& q)
{
    // Cleared before any builder calls Orden; otherwise the numbers of an earlier build would stay
    // in front of the new ones.
    if (TPreguntaExtra* x = q.Extra(); fListas && x) x->ilorden.Clear();
    // The order of the tests matters: fBloque wins over whatever value Bloque holds.
    if (q.fBloque)
        Bloque(p, q);
    else if (q.Bloque == 4)
        Entidad(pag, p, q);
    else if (q.Bloque == 1) {
        json::object el = Elemento(p, "T");
        // The element is added even when the question has no item table; it then carries just
        // page, question and type.
        if (TTablaitems* t = DameTablaItemsPreg(&q)) t->Flujo(el, q, c);
        flujo.push_back(std::move(el));
        Orden(q);
    } else
        Componentes(p, q);
    ++nPreg;
}

// The header and footer are not among the pages walked by Construye, so the dependencies in their
// references and the targets of their buttons are gathered here.
void TConstructorFlujo::EncabezadoPie()
{
    for (int nTipo : {-1, -2}) {
        const TPregunta* q = DameEncabezadoPie(nTipo);
        if (!q) continue;
        for (const auto& t : q->ListText) {
            for (const auto& r : t->ilReferencias) {
                // The common text counts only when there are no entries per language, and empty
                // entries are skipped.
                if (r->ilRefer.IsEmpty())
                    AnalizaDependencias(r->Referencia, QString());
                else
                    for (const auto& h : r->ilRefer)
                        if (!h->Referencia.isEmpty()) AnalizaDependencias(h->Referencia, QString());
            }
            for (const auto& h : t->ilTxtTextos)
                if (h->sTexto.contains(QLatin1String("#BTN|")) || h->sTexto.contains(QLatin1String("#BOTON|")))
                    RecogeDestinosBotones(h->sTexto);
        }
    }
}

void TConstructorFlujo::CopiasDepuracion(const json::object& doc) const
{
    if (!gFlujo.fDepurGuarda) return;
    const QString sDir = gEdicion.sDirEstudio;
    auto escribe = [&sDir](const json::value& v, const char* sFichero) {
        const QString sRuta = QDir(sDir).filePath(QString::fromLatin1(sFichero));
        try {
            // A failed write is logged and goes no further, so a debug copy that cannot be written
            // does not make CrearFlujo discard the flow.
            EscribirArchivoBytes(JsonATextoAscii(v), sRuta);
        } catch (const EErrorArchivo& ex) {
            EscribirLog(QString(), ex.Mensaje());
        }
    };
    escribe(doc, "simular.json");
    const std::pair<const char*, const char*> secciones[] = {
        {"codvars", "codvars_new.json"},         {"varenlazadas", "varenlazadas_new.json"},
        {"flujo", "flujo_new.json"},             {"arbolflujo", "arbolflujo_new.json"},
        {"codcomp", "codcomp_new.json"},         {"condiciones", "condiciones_new.json"},
        {"varsnav", "varsnav_new.json"}};
    // Sections left out of this document, such as an empty flow tree, write no copy.
    for (const auto& [k, f] : secciones)
        if (const json::value* v = doc.if_contains(k)) escribe(*v, f);
}

void TConstructorFlujo::Construye(json::object& doc)
{
    // Entidad sets these marks again during the walk; positions from an earlier build would point
    // at the wrong elements.
    if (!e.ListEntidades.IsEmpty())
        for (int i = 0; i < NumVariables(); ++i) DameVariable(i)->nEnt = -1;
    const int nPaginas = NumPaginas();
    ProgresoMostrar(Tr("Creación de flujo"), nPaginas);
    ProgresoActivarMen(Tr("Creación de flujo"));
    // Must come before the walk and is paired with the release at the end, or with the one in
    // CrearFlujo's handler if building fails.
    if (!fGuardando) CreaListasDependencias();
    e.slListaVarsRota.clear();

    for (int p = 1; p <= nPaginas; ++p) {
        TPagina* pag = DamePagina(p);
        for (const auto& q : pag->ListPreg) Pregunta(*pag, p, *q);
        if (!fGuardando) {
            pag->GuardarArbolFlujo(arbolflujo);
            e.CrearCadEspeciales(p);
        }
        ProgresoInc();
    }
    if (semi.fAbierto) {
        // A group whose last named member is never shown keeps its fields:
        // it closes after the last page.
        AvisoFlujo(Tr("El grupo semiabierto de la variable %1 no muestra todas las variables que nombra; se cierra "
                      "al final del flujo.")
                       .arg(semi.sPadre));
        CierraSemi();
    }
    if (!fGuardando) EncabezadoPie();   // a save's writer gathers them itself

    if (gListas.slVarEnlazadas && !gListas.slVarEnlazadas->isEmpty()) {
        json::value v;
        // The section is added only if its text parses. The call receives c, so it stands before
        // the code and condition lists are written out.
        if (JsonDeTexto(JSONVarEnlazadas(&c), v)) doc["varenlazadas"] = std::move(v);
    }
    PonCodVars(doc);
    doc["flujo"] = std::move(flujo);
    if (!arbolflujo.empty()) doc["arbolflujo"] = std::move(arbolflujo);
    // Written after the walk, when the collector holds what the elements added to it.
    doc["codcomp"] = AArray(c.slCodComp);
    doc["condiciones"] = AArray(c.slCond);

    PonRotaciones(e, doc, !fGuardando);
    if (!fGuardando) {
        PonSeccionesSimulacion(e, doc);
        if (gListas.slDestinosBotones && !gListas.slDestinosBotones->isEmpty()) doc["varsnav"] = JSONVarsNav();
    }
    // The list lives in the study but serves only this build: it is emptied before the walk, read
    // here and emptied again below.
    if (!e.slListaVarsRota.isEmpty()) {
        json::array a;
        for (const QString& s : e.slListaVarsRota) a.push_back(json::object{{"nom", AJson(s)}});
        doc["varsrota"] = std::move(a);
    }
    // Comes after the last section is in place, so the copies show the finished document.
    CopiasDepuracion(doc);
    e.slListaVarsRota.clear();
    if (!fGuardando) LiberaListasDependencias();
    ProgresoCerrar();
}

}   // namespace

void TEstudioQue::CrearFlujo(json::object& ResFlujo, bool fGuardando)
{
    // Declared outside the try, so the session also covers the handler and ends when the function
    // returns.
    const TSesionCompilacion sesion;   // each condition compiled once for the whole flow
    try {
        TConstructorFlujo(*this, fGuardando).Construye(ResFlujo);
    } catch (const std::exception& ex) {
        // A flow that cannot be built is reported, never half written.
        slErrores << QStringLiteral("[Error] -> ") + Tr("No se ha podido crear el flujo: %1").arg(QString::fromUtf8(ex.what()));
        // Whatever was already written is thrown away, and an empty "flujo" is left so that
        // readers still find the key.
        ResFlujo.clear();
        ResFlujo["flujo"] = json::array();
        // Repeats the closing steps of Construye, which the exception skipped: the scratch list,
        // the dependency lists of a build that is not a save, and the progress display.
        slListaVarsRota.clear();
        if (!fGuardando) LiberaListasDependencias();
        ProgresoCerrar();
    }
}
