/*
 * Turns pages, questions and components into a JSON text under "copiado", and adds such a text to
 * the current study. The Documento functions write: small node helpers serialise each element, and
 * the study's styles usually travel along. PegaDocumento reads in a fixed order: styles, pages,
 * question, then single components. Its state for one paste lives in TPegado, where the readers
 * collect old and new field names in parallel lists. Once reading has begun, both the normal end
 * and a refusal pass through TPegado::Cierra, which reports bad file names, renames fields and
 * empties the temporary styles.
 */
#include "editing/NombreMedia.h"
#include "editing/DocumentoPortapapeles.h"

#include "editing/EnlacesEdicion.h"
#include "common/Imagenes.h"
#include "common/JsonUtil.h"
#include "common/Mensajes.h"
#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/ImportaPreguntas.h"
#include "editing/LectoresJSON.h"
#include "editing/ListasPreg.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RenombraPegadas.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TSelIndividuos.h"
#include "model/TVariableQue.h"

#include <QSet>

namespace {

json::array Estilos()
{
    json::array a;
    if (TEstudioQue* e = DameEstudio())
        for (int i = 0; i < e->ListEstilos.Count(); ++i) {
            json::object o;
            e->ListEstilos[i]->Guardar(o);
            a.push_back(std::move(o));
        }
    return a;
}

json::object NodoVariable(TVariableQue* v)
{
    json::object o;
    v->Guardar(o, 0, false, false);
    return o;
}

// Guardar writes the questions without their trees, so each tree is added to the question node
// with the same index; the loop stops at the shorter of the two lists.
json::object NodoPagina(TPagina* p)
{
    json::object o;
    p->Guardar(o, false);
    if (json::value* pregs = o.if_contains("pregs"))
        if (json::array* a = pregs->if_array())
            for (int i = 0; i < int(a->size()) && i < p->ListPreg.Count(); ++i)
                if (json::object* q = (*a)[size_t(i)].if_object()) {
                    json::array arbol;
                    p->ListPreg[i]->GuardarArbol(arbol);
                    (*q)["arbol"] = std::move(arbol);
                }
    // These keys tie the page to its macro run and its generation number in the study, which a
    // pasted copy must not share.
    for (const char* k : {"ejemacro", "idmacro", "fmacro", "gnpag"}) o.erase(k);
    return o;
}

bool WidgetNoCopiable(const TVariableQue* v)
{
    return v->nHTML5 && (v->nHTML5->sTipo == QLatin1String("dragdrop") || v->nHTML5->sTipo == QLatin1String("carrusel"));
}

QString Texto(const json::object& doc) { return QString::fromLatin1(JsonATextoAscii(doc)); }

}   // namespace

// elem arrives as void* and is cast by nTipo with no check, so the caller must pass a pointer of
// exactly the class that nTipo stands for: TPregunta for 2, TTexto for 3, TVariableQue for 6. An
// empty result means there is nothing to put on the clipboard.
QString DocumentoCopia(int nTipo, const void* elem, int nPag)
{
    TEstudioQue* e = DameEstudio();
    if (!e) return QString();
    json::object doc;
    json::object copiado;
    bool fEstilos = true;
    switch (nTipo) {
    case 1: {
        // The header and footer have negative numbers, so they are not copied as pages.
        TPagina* p = nPag > 0 ? DamePagina(nPag) : nullptr;
        if (!p) return QString();
        copiado["pagina"] = NodoPagina(p);
        // Written to doc and not to copiado: the question lists end up beside "copiado" at the
        // root, where PegaDocumento looks for them first.
        GuardaListPregJSON(nPag, nPag, doc);
        break;
    }
    case 2: {
        auto* q = static_cast<TPregunta*>(const_cast<void*>(elem));
        if (!q) return QString();
        // A question of Bloque 2 is represented by the study's nSelIndividuo, not by the
        // question's own data.
        if (q->Bloque == 2) {
            if (!e->nSelIndividuo) return QString();
            json::object o;
            e->nSelIndividuo->Guardar(o);
            copiado["selind"] = std::move(o);
        } else {
            json::object o;
            q->Guardar(o, false, false, true);
            copiado["pregunta"] = std::move(o);
        }
        break;
    }
    case 3: {
        auto* t = static_cast<TTexto*>(const_cast<void*>(elem));
        if (!t) return QString();
        json::object o;
        t->Guardar(o);
        copiado["texto"] = std::move(o);
        break;
    }
    case 5: case 7: case 8: {
        if (!elem) return QString();
        json::object o;
        const char* k = "imagen";
        if (nTipo == 5) {
            static_cast<TImagen*>(const_cast<void*>(elem))->Guardar(o, false);
        } else if (nTipo == 7) {
            static_cast<TSonido*>(const_cast<void*>(elem))->Guardar(o, false);
            k = "sonido";
        } else {
            static_cast<TVideo*>(const_cast<void*>(elem))->Guardar(o, false);
            k = "video";
        }
        copiado[k] = std::move(o);
        // Media nodes travel without the style list.
        fEstilos = false;
        break;
    }
    case 6: {
        auto* v = static_cast<TVariableQue*>(const_cast<void*>(elem));
        if (!v) return QString();
        if (WidgetNoCopiable(v)) {
            MostrarMensajeAviso(Tr("No se puede copiar.") + Tr(" Seleccione la pregunta completa para continuar."));
            return QString();
        }
        // A semi-open field and the fields it opens are copied as one group, whichever of them was
        // selected. A field with sVarAbiertas is the parent itself; one with sVarSemiabierta leads
        // to its parent by name. If that parent is not found, the field is copied alone as
        // "variable".
        TVariableQue* semi = nullptr;
        if (!v->sVarAbiertas.trimmed().isEmpty())
            semi = v;
        else if (!v->sVarSemiabierta.isEmpty())
            semi = DameVariable(BuscaVariable(v->sVarSemiabierta));
        if (semi) {
            json::array abiertas;
            for (const QString& s : semi->sVarAbiertas.split(u';', Qt::SkipEmptyParts))
                if (TVariableQue* a = DameVariable(BuscaVariable(s.trimmed()))) abiertas.push_back(NodoVariable(a));
            copiado["semiabierta"] = json::object{{"variable", NodoVariable(semi)}, {"varsemis", std::move(abiertas)}};
        } else {
            copiado["variable"] = NodoVariable(v);
        }
        break;
    }
    default: break;
    }
    if (fEstilos) copiado["estilos"] = Estilos();
    // "listpreg" (pages only) was written at the root; copiado goes first.
    json::object raiz;
    raiz["copiado"] = std::move(copiado);
    for (auto& kv : doc) raiz[kv.key()] = std::move(kv.value());
    return Texto(raiz);
}

QString DocumentoVariables(const QList<const TVariableQue*>& campos, bool fEstilos)
{
    json::array a;
    // Null entries are left out without shifting the order of the rest.
    for (const TVariableQue* v : campos)
        if (v) a.push_back(NodoVariable(const_cast<TVariableQue*>(v)));
    json::object copiado;
    copiado["variables"] = std::move(a);
    if (fEstilos) copiado["estilos"] = Estilos();
    return Texto(json::object{{"copiado", std::move(copiado)}});
}

QString DocumentoPaginas(const QList<int>& paginas)
{
    json::array a;
    QSet<int> posiciones;   // design-order positions of the copied questions
    for (int n : paginas)
        if (TPagina* p = DamePagina(n)) {
            a.push_back(NodoPagina(p));
            for (const auto& q : p->ListPreg) posiciones.insert(OrdenPregunta(q.get()));
        }
    json::object copiado;
    copiado["paginas"] = std::move(a);
    // Lists are first collected for the whole span from the first to the last page, so the page
    // numbers must come in ascending order. Pages skipped in between are dealt with by the filter
    // below.
    if (!paginas.isEmpty()) {
        json::object listas;
        GuardaListPregJSON(paginas.first(), paginas.last(), listas);
        json::array dentro;
        if (const json::array* l = JArray(listas, "listpreg"))
            for (const json::value& v : *l) {
                const json::object& o = v.as_object();
                // A list stays if each of its positions was copied. With positions 3, 4 and 8
                // copied, a list 3-4 is kept, while 4-8 is dropped because 5 is missing.
                bool fDentro = true;
                for (int k = int(JLeeEntero(o, "pregini")); fDentro && k <= int(JLeeEntero(o, "pregfin")); ++k)
                    fDentro = posiciones.contains(k);
                if (fDentro) dentro.push_back(v);
            }
        if (!dentro.empty()) copiado["listpreg"] = std::move(dentro);
    }
    copiado["estilos"] = Estilos();
    return Texto(json::object{{"copiado", std::move(copiado)}});
}

int ContenidoDocumento(const QString& sTexto)
{
    json::value doc;
    if (!JsonDeTexto(sTexto, doc) || !doc.is_object()) return -1;
    const json::object* c = JObjeto(doc.get_object(), "copiado");
    if (!c) return 0;
    // Pages and questions win over components, so a document holding both "pregunta" and "texto"
    // gives 3. A document with just "variables" or "semiabierta" gives 0.
    if (JArray(*c, "paginas")) return 1;
    if (JObjeto(*c, "pagina")) return 2;
    if (JObjeto(*c, "pregunta")) return 3;
    int n = 0;
    const struct {
        const char* k;
        int n;
    } comps[] = {{"texto", 4}, {"imagen", 5}, {"variable", 6}, {"sonido", 7}, {"video", 8}};
    for (const auto& x : comps)
        if (JObjeto(*c, x.k)) n = x.n;
    return n;
}

int PreguntaDestino(int nPag, int nPreAct)
{
    // A question that is already chosen is returned as it is, without testing that it exists; the
    // paste looks it up later. The fallback to question 1 does not apply to the header or footer.
    if (nPreAct != 0) return nPreAct;
    return nPag > 0 && NumPreguntas(nPag) == 1 ? 1 : 0;
}

namespace {

// One paste: the readers' name lists and what was added.
struct TPegado {
    QStringList slVarOri, slVar, slVarDes;
    bool fCambiaNom = false;
    TResultadoPegado r;
    QStringList slFicherosMalos;

    // A media file name that is not a plain name stays out of the study.
    template <class M>
    void RevisaFichero(M* m)
    {
        if (!m || m->sFichero.isEmpty() || EsNombreArchivoPlano(m->sFichero)) return;
        slFicherosMalos << m->sFichero;
        m->sFichero.clear();
    }
    void RevisaPregunta(TPregunta* q)
    {
        if (!q) return;
        for (int i = 0; i < q->ListImg.Count(); ++i) RevisaFichero(q->ListImg[i]);
        for (int i = 0; i < q->ListSon.Count(); ++i) RevisaFichero(q->ListSon[i]);
        for (int i = 0; i < q->ListVideo.Count(); ++i) RevisaFichero(q->ListVideo[i]);
    }
    void RevisaPagina(int n)
    {
        if (TPagina* p = DamePagina(n))
            for (int i = 0; i < p->ListPreg.Count(); ++i) RevisaPregunta(p->ListPreg[i]);
    }
    // Steps that follow any added content, also after a refusal.
    void Cierra()
    {
        TEstudioQue* e = DameEstudio();
        // Taking the names the readers refused also empties that store for the next paste; they
        // are listed before the ones found by RevisaFichero.
        slFicherosMalos = TomaNombresMediaRehusados() + slFicherosMalos;
        if (!slFicherosMalos.isEmpty())
            MostrarMensajeAviso(Tr("Estos nombres de archivo no son válidos y no se han guardado:") +
                                    QLatin1Char('\n') + slFicherosMalos.join(QLatin1Char('\n')),
                                Tr("Pegar"));
        if (r.fPegado && e) e->fModificado = true;
        // Waits until all fields exist, since the three name lists are complete only then.
        if (r.fPegado && (r.fCampos || fCambiaNom)) RenombraVariablesPegadas(slVarDes, slVarOri, slVar);
        if (e && !e->ListEstilosTemp.IsEmpty()) {
            r.fEstilos = true;
            // The temporary styles belong to a single paste; left over, they would be there for
            // the next one.
            e->ListEstilosTemp.Clear();
        }
    }
    TResultadoPegado Rechaza(const QString& sMen, const QString& sCaption)
    {
        MostrarMensajeInfo(sMen, sCaption);
        r.fRechazado = true;
        Cierra();
        return r;
    }
};

const json::object* Nodo(const json::object& c, const char* k) { return JObjeto(c, k); }

QString SeleccionVariable(const TVariableQue* v)
{
    if (!v) return QString();
    const char* const widgets[] = {"    Regla ", "    Supermercado ", "    Podium ", "    Regla caras "};
    // Metodo 5 to 8 selects the matching prefix: 7 takes element 2, "    Podium ". Other values
    // get the plain indented name.
    if (v->Metodo >= 5 && v->Metodo <= 8) return QString::fromUtf8(widgets[v->Metodo - 5]) + v->sNomVar;
    return QStringLiteral("    ") + v->sNomVar;
}

}   // namespace

TResultadoPegado PegaDocumento(const QString& sTexto, int nPag, int nPreAct, const QString& sTitulo)
{
    TomaNombresMediaRehusados();   // only this paste's
    TPegado p;
    // An alias, not a copy: what is set through r here is what Cierra and Rechaza see, and what
    // they set is in the returned value.
    TResultadoPegado& r = p.r;
    r.nPreAct = nPreAct;
    TEstudioQue* e = DameEstudio();
    json::value doc;
    // With r untouched, fDocumento stays false, which tells the caller that the text was not such
    // a document and that nothing was changed.
    if (!e || !JsonDeTexto(sTexto, doc) || !doc.is_object()) return r;
    const json::object& raiz = doc.get_object();
    const json::object* pc = JObjeto(raiz, "copiado");
    if (!pc) return r;
    const json::object& c = *pc;
    r.fDocumento = true;
    const bool fPaginas = JTiene(c, "paginas") || JTiene(c, "pagina") || JTiene(c, "pregunta");
    const int nDestino = PreguntaDestino(nPag, nPreAct);
    // Refused before styles or content are touched. On page 3 with two questions and nPreAct 0
    // there is no target; with a single question the target would be 1.
    if (nPag > 0 && !fPaginas && nDestino == 0)
        return p.Rechaza(Tr("Seleccione la pregunta sobre la que insertar"), Tr("Pegar"));

    // The styles must be in the temporary list before any reader runs; Cierra empties it at the
    // end.
    if (const json::array* a = JArray(c, "estilos")) {
        e->ListEstilosTemp.Clear();
        for (const json::value& v : *a)
            if (v.is_object()) {
                auto* s = new TEstilo();
                s->Cargar(v.get_object());
                e->ListEstilosTemp.Add(s);
            }
    }

    // Pages: "listpreg" at the root (as written) or under "copiado".
    bool fComprobar = false;
    // Pasted pages are appended, so a study of 5 pages gives nPrimera 6, and two pasted pages are
    // 6 and 7. If NumPaginas() stays below nPrimera, no page came in and no question list is
    // loaded.
    const int nPrimera = NumPaginas() + 1;
    auto pegaPagina = [&](const json::value& n) {
        // A page of the wrong form is skipped and the remaining ones are still pasted.
        if (!ComprobarFormaPagina(n).isEmpty()) return;
        if (NuevaPaginaDesdeJSON(n.get_object(), p.fCambiaNom, p.slVarOri, p.slVar, p.slVarDes)) {
            r.fPegado = fComprobar = true;
            p.RevisaPagina(NumPaginas());
        }
    };
    if (const json::value* n = c.if_contains("pagina")) pegaPagina(*n);
    if (const json::array* a = JArray(c, "paginas")) {
        ProgresoMostrar(Tr("Pegando páginas"), int(a->size()));
        for (const json::value& n : *a) {
            pegaPagina(n);
            ProgresoInc();
        }
        ProgresoCerrar();
    }
    if (NumPaginas() >= nPrimera) {
        const json::array* l = JArray(raiz, "listpreg");
        if (!l) l = JArray(c, "listpreg");
        if (l) CargaListPregJSON(nPrimera, NumPaginas(), *l);
    }
    if (const json::value* n = c.if_contains("pregunta"); n && nPag > 0 && ComprobarFormaPregunta(*n).isEmpty()) {
        if (TPregunta* q = NuevaPreguntaDesdeJSON(n->get_object(), nPag, p.fCambiaNom, p.slVarOri, p.slVar,
                                                  p.slVarDes)) {
            r.fPegado = fComprobar = true;
            p.RevisaPregunta(q);
        }
    }
    // Comes after all pages and the question, because a field and the one that opens it may lie on
    // different pages. It also comes before the components, so the name lists hold just the fields
    // pasted so far.
    if (r.fPegado) ReenlazaAbiertas(p.slVarOri, p.slVar);

    // Components, each at the end of the target question.
    auto destino = [&](const char* sMen, int nQ) -> TPregunta* {
        TPregunta* q = nQ != 0 ? DamePregunta(nPag, nQ) : nullptr;
        if (!q) {
            p.Rechaza(Tr("No existe pregunta sobre la que pegar"), sTitulo);
            return nullptr;
        }
        if (q->Bloque != 0) {
            p.Rechaza(Tr(sMen), Tr("Pegar"));
            return nullptr;
        }
        return q;
    };
    if (const json::object* n = Nodo(c, "texto")) {
        // On the header or footer the text goes to that question.
        if (nPag < 0) r.nPreAct = nPag;
        // For the header or footer, nPag itself serves as the question number.
        TPregunta* q = destino("No es posible pegar un texto en este tipo de pregunta.", nPag < 0 ? nPag : nDestino);
        if (!q) return r;
        if (TTexto* t = NuevoTextoDesdeJSON(*n, nPag, q->nPreg)) {
            r.fPegado = true;
            if (t->ilReferencias.Count() > 0) fComprobar = true;
            r.sSeleccion = QStringLiteral("    ") + t->sNombre;
        }
    }
    // False means refused. A missing key and a reader that returns nothing both give true, so the
    // next kind is tried. The reader is an auto parameter because each one returns a different
    // component class.
    auto medio = [&](const char* k, const char* sMen, auto lector) -> bool {
        const json::object* n = Nodo(c, k);
        if (!n) return true;
        TPregunta* q = destino(sMen, nDestino);
        if (!q) return false;
        if (auto* m = lector(*n, nPag, q->nPreg, p.fCambiaNom, p.slVarOri, p.slVar, p.slVarDes)) {
            r.fPegado = true;
            p.RevisaFichero(m);
            // Default values can refer to other parts of the study, so a component that has some
            // asks for the whole check.
            if (m->ValDefs.Count() > 0) fComprobar = true;
            r.sSeleccion = QStringLiteral("    ") + m->sNombre;
        }
        return true;
    };
    if (!medio("imagen", "No es posible pegar una imagen en este tipo de pregunta.", NuevaImagenDesdeJSON)) return r;
    if (!medio("video", "No es posible pegar un sonido en este tipo de pregunta.", NuevoVideoDesdeJSON)) return r;
    if (!medio("sonido", "No es posible pegar un sonido en este tipo de pregunta.", NuevoSonidoDesdeJSON)) return r;
    // Setting fCampos is what makes Cierra run the renaming even when no reader reported a changed
    // name.
    auto campo = [&](const json::value& n, int nPreg) -> TVariableQue* {
        if (!n.is_object()) return nullptr;
        TVariableQue* v =
            NuevaVariableDesdeJSON(n.get_object(), nPag, nPreg, nullptr, p.fCambiaNom, p.slVarOri, p.slVar, p.slVarDes);
        if (v) r.fPegado = r.fCampos = true;
        return v;
    };
    if (const json::value* n = c.if_contains("variable")) {
        TPregunta* q = destino("No es posible pegar una variable en este tipo de pregunta.", nDestino);
        if (!q) return r;
        if (TVariableQue* v = campo(*n, q->nPreg)) r.sSeleccion = SeleccionVariable(v);
    }
    if (const json::array* a = JArray(c, "variables")) {
        TPregunta* q = nDestino != 0 ? DamePregunta(nPag, nDestino) : nullptr;
        if (!q) return p.Rechaza(Tr("No existe pregunta sobre la que pegar"), sTitulo);
        ProgresoMostrar(Tr("Pegando variables"), int(a->size()));
        for (const json::value& n : *a) {
            campo(n, q->nPreg);
            ProgresoInc();
        }
        ProgresoCerrar();
    }
    if (const json::object* s = Nodo(c, "semiabierta")) {
        TPregunta* q = destino("No es posible pegar una variable en este tipo de pregunta.", nDestino);
        if (!q) return r;
        // Marks where this group's names begin. If two names were there before, the parent and its
        // open fields start at index 2, and mid(2) hands over just those.
        const int nAntes = p.slVarOri.size();
        TVariableQue* semi = s->if_contains("variable") ? campo(s->at("variable"), q->nPreg) : nullptr;
        // The name is kept so that the parent can be looked up again once the open fields have
        // been added.
        const QString sSemi = semi ? semi->sNomVar : QString();
        if (const json::array* a = JArray(*s, "varsemis"))
            for (const json::value& n : *a) campo(n, q->nPreg);
        if (TVariableQue* v = DameVariable(BuscaVariable(sSemi))) {
            ReenlazaAbiertas(p.slVarOri.mid(nAntes), p.slVar.mid(nAntes));
            for (int k = nAntes; k < p.slVar.size(); ++k)
                if (TVariableQue* a = DameVariable(BuscaVariable(p.slVar[k])); a && a != v && !a->sVarSemiabierta.isEmpty())
                    a->sVarSemiabierta = v->sNomVar;
            r.sSeleccion = SeleccionVariable(v);
        }
    }

    if (r.fPegado) e->fModificado = true;
    // Asked for by pages, questions, texts with references and media with default values. Pasted
    // fields alone do not cause the check.
    if (fComprobar) {
        ComprobarTodoEdicion(false, false);
        r.fComprobado = true;
    }
    // Runs last, so the renaming works on the fully pasted and checked study.
    p.Cierra();
    return r;
}
