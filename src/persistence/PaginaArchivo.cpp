// The nodes of questions and pages, the question's display order as JSON and
// the page's part of the runtime flow's component tree; the regeneration of
// an item-table question's row logic at every save.
#include "common/Globales.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "editing/Controles.h"
#include "model/EstudioActual.h"
#include "editing/ReferenciasValDef.h"
#include "editing/SaltosFiltros.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "persistence/MediaArchivo.h"
#include "persistence/BloquesVariable.h"
#include "persistence/NodosPagina.h"
#include "persistence/VariableDemanda.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "model/TPregunta.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"

#include <type_traits>

namespace {

// Several callers test the same flag before calling, because the text they pass would otherwise be
// built even with the log off.
void Log(const QString& s)
{
    if (gComun.fLogActivo) LogEstudio(s);
}

// The name goes in after the translation, so a translated sentence may place %s wherever its
// grammar needs it. The result is the context handed to CompilaCondicion when a question's hiding
// condition is compiled.
QString ContextoPanel(const QString& sNombre)
{
    return Tr("Condición para ocultar el panel %s").replace(QLatin1String("%s"), sNombre);
}

}   // namespace

// The letters are literals, so the caller owns nothing. This switch and TipoComponenteDeLetra must
// stay inverse to each other: a new kind needs its letter in both, or it is written as an empty
// text and comes back as an answer field.
const char* LetraComponente(TTipoComp t)
{
    switch (t) {
    case TcVariable: return "V";
    case Tctexto: return "T";
    case TcImagen: return "I";
    case TcSonido: return "S";
    case TcVideo: return "X";
    default: return "";
    }
}

TVariableQue* CargaVariableRegistrada(const json::object& Nodo, bool fComprobar)
{
    return CargaVariableNodo(Nodo, Nodo, fComprobar);
}

template <class N> void NodoTexto(N& o, TTexto& t)
{
    t.GuardarNodo(o);
    if (t.nalineacion != 0) o["alin"] = t.nalineacion;
}

// The template's body lives in this file, so each node type used from another source file has to
// be instantiated here; without its line the program does not link.
template void NodoTexto(json::object&, TTexto&);
template void NodoTexto(TObjetoTexto&, TTexto&);

json::object NodoTexto(TTexto& t)
{
    json::object o;
    NodoTexto(o, t);
    return o;
}

// The fall-through result is relied on: the two-letter mark "TI" of an item table also ends here
// as TcVariable, which is what CargarArbol needs for the rows it expands.
TTipoComp TipoComponenteDeLetra(const QString& s)
{
    if (s == u"T") return Tctexto;
    if (s == u"I") return TcImagen;
    if (s == u"S") return TcSonido;
    if (s == u"X") return TcVideo;
    return TcVariable;
}

namespace {

// Both tests are needed: the method number and the HTML5 properties of the carousel type. The cast
// gives null when the field has no properties or has those of another kind, and the field then
// counts as no carousel.
bool MuestraCarrusel(const TVariableQue& v)
{
    const auto* h = dynamic_cast<const TPropsHTML5*>(v.nHTML5.get());
    return v.Metodo == 17 && h && h->sTipo == u"carrusel";
}

// Brings fBloque into line with the question's present contents just before it is written. One
// field with no sound or video, or two fields whose first has open variables, clear it; more than
// two fields with a carousel among them set it. In other cases the flag keeps its value, so three
// plain fields leave it as it was.
void ActualizaBloque(TPregunta& q)
{
    const int n = q.ListVar.Count();
    if (n == 1 && q.ListSon.IsEmpty() && q.ListVideo.IsEmpty())
        q.fBloque = false;
    else if (n == 2 && TieneVariablesAbiertas(q.ListVar[0]))
        q.fBloque = false;
    if (n > 2)
        for (const TVariableQue* v : q.ListVar)
            if (MuestraCarrusel(*v)) q.fBloque = true;
}

// The row field of row r (1-based) of subtable s.
QString NombreFila(const TTablaitems& t, int s, int r)
{
    // Fields are found by this name, so it must match the one they were given. With sNomTabla
    // "P5", row 3 is "P5_3" when there are fewer than two subtables; with two or more and s = 1
    // named "B" it is "P5_B_3". Note that s counts from 0 and r from 1.
    QString sNom = t.sNomTabla + u'_';
    if (t.ilSubtablas.Count() >= 2) sNom += t.ilSubtablas[s]->sNombre + u'_';
    return sNom + QString::number(r);
}

// The logic of an item table's row fields comes from the table's own
// definitions: filters on every row, jumps and controls on the last one,
// default values on the fields they name.
void RegeneraLogicaFilas(TPregunta& q, const TTablaitems& t)
{
    // Emptying comes first because the rest of the function adds entries: otherwise definitions
    // removed from the table would survive and repeated saves would pile up copies.
    for (TVariableQue* v : q.ListVar) {
        v->Controles.Clear();
        v->Saltos.Clear();
        v->Filtros.Clear();
        v->ValDefs.Clear();
    }
    const TEstudioQue* e = DameEstudio();
    const int nIdioma = gEdicion.nIdiomaEdicion;
    // A table without subtables still gets one pass, with s = 0; NombreFila does not index the
    // subtable list in that case.
    const int nSub = std::max(1, t.ilSubtablas.Count());
    const QString sFiltroFilas = Tr("Filtro por condiciones en filas");
    int nUltima = -1;
    for (int s = 0; s < nSub; ++s)
        for (int r = 1; r <= t.CuentaTextos(); ++r) {
            // Rows are looked up by name, not by their place in the question, and a row without a
            // field is skipped.
            const int nNum = BuscaVariable(NombreFila(t, s, r));
            if (nNum < 0) continue;
            // With two subtables of four rows this is s = 1, r = 4. If that very field is not
            // found, nUltima stays -1 and no jumps or controls are generated.
            if (s == nSub - 1 && r == t.CuentaTextos()) nUltima = nNum;
            // Filters carrying the row-condition description are left out. The comparison is with
            // the text as Tr returns it now, not with a fixed mark.
            for (const auto& f : t.Filtros)
                if (f->sDescrip != sFiltroFilas)
                    NuevoFiltro(nNum, f->sNomVar, f->sCondicion, f->sDescrip, QStringLiteral("var"), f->nIncidencia);
        }
    if (nUltima >= 0) {
        for (const auto& s : t.Saltos)
            NuevoSalto(nUltima, s->sNomVar, s->sCondicion, s->sDescrip, QStringLiteral("var"), s->nIncidencia, false);
        for (const auto& c : t.Controles) {
            // The control is created with the text of the editing language alone. The loop below
            // then takes the last control of the field as the new one and stores the texts of the
            // study's other languages in it, which is why nothing may be added in between.
            NuevoControl(nUltima, c->sCondicion, c->Accion, c->RetornaControl(nIdioma), false);
            TVariableQue* v = DameVariable(nUltima);
            if (!v || v->Controles.IsEmpty() || !e) continue;
            TControlQue* nuevo = v->Controles.Last();
            for (const auto& i : e->ListIdiomas)
                if (i->nIdioma != nIdioma) nuevo->GuardaControl(i->nIdioma, c->RetornaControl(i->nIdioma));
        }
    }
    // Default values do not follow the row loop: each entry names its own field, and a name that
    // is not in the registry is passed over.
    for (const auto& vv : t.ListVarValdef) {
        const int nNum = BuscaVariable(vv->sNombre);
        if (nNum < 0) continue;
        for (const auto& d : vv->ValDefs) {
            const QString sValor = d->RetornaValdef(nIdioma);
            NuevoValDef(nNum, sValor, d->sCondicion, QStringLiteral("var"));
            TVariableQue* v = DameVariable(nNum);
            // The other languages are filled in just for values that depend on the language; for
            // the rest the one value given to NuevoValDef is enough.
            if (!v || v->ValDefs.IsEmpty() || !e || d->ilValDef.IsEmpty() || !EsValorDependienteIdioma(sValor))
                continue;
            TValDefQue* nuevo = v->ValDefs.Last();
            for (const auto& i : e->ListIdiomas) {
                if (i->nIdioma == nIdioma) continue;
                const QString sOtro = d->RetornaValdef(i->nIdioma);
                // A language without its own value takes the one of the editing language, so it is
                // not left with an empty default.
                nuevo->GuardaValdef(i->nIdioma, sOtro.isEmpty() ? sValor : sOtro);
            }
        }
    }
}

template <class N, class C>
void GuardarMedia(N& n, std::string_view k, const TListaPropia<C>& l, const char* sLog, bool fImg)
{
    // An empty list leaves no key at all. CargarBloques depends on this, since the presence of
    // "imgs", "sons", "vids" or "txts" is what makes it read the display order.
    if (l.IsEmpty()) return;
    auto&& a = AbreLista(n, k);
    for (const auto& c : l) {
        if (gComun.fLogActivo) Log(QLatin1String(sLog) + c->sNombre);
        json::object o;
        // The node is built as a json::object for both kinds of target and then moved into the
        // list, so the media classes need a single way of writing themselves.
        c->Guardar(o, fImg);
        CopiaDeCarpetaAnterior(c->sFichero);
        NuevoElemento(a, std::move(o));
    }
}

template <class C, class N>
void CargarMedia(const N& n, std::string_view k, TListaPropia<C>& l, int (*registra)(C*), const char* sLog,
                 bool fComprobar)
{
    const auto* a = JArray(n, k);
    // A key that is missing or is not an array leaves the list as it was.
    if (!a) return;
    for (size_t i = 0; i < a->size(); ++i) {
        if (!(*a)[i].is_object()) continue;
        C* c = new C();
        // The object joins its list and is registered before it is read, so it already has a
        // holder if Cargar throws. Elements that are not objects create nothing.
        l.Add(c);
        registra(c);
        Log(QLatin1String(sLog) + QString::number(i));
        c->Cargar((*a)[i].get_object(), false, fComprobar);
    }
}

}   // namespace

void TPregunta::Guardar(json::object& Nodo, bool fImg, bool fEsMacro, bool fArbol)
{
    GuardarNodo(Nodo, fImg, fEsMacro, fArbol);
}

// One body serves both targets, the json::object tree and the direct text of TObjetoTexto, so a
// key added here reaches both. When anexos is given, it is called after each field and each text
// to add its own data to that still open node.
template <class N>
void TPregunta::GuardarNodo(N& Nodo, bool fImg, bool fEsMacro, bool fArbol, const TAnexosNodo<N>* anexos)
{
    N& n = Nodo;
    n["preg"] = nPregunta;
    n["x"] = 0;
    n["y"] = PosY;
    n["lx"] = 100;
    n["ly"] = LongY;
    n["color"] = ColorARGB(color);
    // Must run before "bloque" here and "tipo" further down, since both are written from fBloque.
    ActualizaBloque(*this);
    if (fBloque) n["bloque"] = 1;
    if (fAnterior) n["ant"] = 1;
    const TPreguntaExtra& x = DameExtra();
    n["imggal"] = json::string(x.imggaleria.toBase64().constData());
    if (Oculta) {
        n["oculta_cnd"] = AJson(MayusculasFueraDeComillas(Oculta->sCondicion));
        // The compiled form is written just when the compilation succeeds, and a macro's node
        // carries the condition without it.
        if (!fEsMacro && CompilaCondicion(Oculta.get(), ContextoPanel(sNombre), true))
            n["oculta_codcomp"] = AJson(Oculta->sCodComp);
    }
    // Null unless the question is of the item-table kind and its table exists; the same pointer
    // decides later whether "tabitems" is written.
    TTablaitems* t = Bloque == 1 ? DameTablaItemsNum(nTitems) : nullptr;
    // Has to come before the fields are written, or their nodes would carry the logic of the
    // previous save.
    if (t && !fEsMacro) RegeneraLogicaFilas(*this, *t);
    if (!ListVar.IsEmpty()) {
        // The key tells Cargar what to do: fields under "varsreal" are put straight into the
        // question, while those under "vars" are just registered.
        auto&& a = AbreLista(n, fEsMacro ? "varsreal" : "vars");
        for (int i = 0; i < ListVar.Count(); ++i) {
            if (gComun.fLogActivo) Log(QStringLiteral("     Guarda variable ") + ListVar[i]->sNomVar);
            auto&& o = NuevoObjeto(a);
            if constexpr (std::is_same_v<N, json::object>) o.reserve(48);   // a field's node holds a few dozen keys
            // The field receives its position counted from 1, whereas the annex call below
            // receives the index counted from 0.
            ListVar[i]->GuardarNodo(o, i + 1, fImg, fEsMacro);
            if (anexos) anexos->variable(o, i);
        }
    }
    if (!ListText.IsEmpty()) {
        auto&& a = AbreLista(n, "txts");
        // This x hides the question's extra data of the same name for the length of the loop; the
        // background keys at the end use the outer one again.
        for (const auto& x : ListText) {
            if (gComun.fLogActivo) Log(QStringLiteral("     Guarda texto ") + x->sNombre);
            auto&& o = NuevoObjeto(a);
            NodoTexto(o, *x);
            if (anexos) anexos->texto(o);
        }
    }
    GuardarMedia(n, "imgs", ListImg, "     Guarda imagen ", fImg);
    GuardarMedia(n, "sons", ListSon, "     Guarda sonido ", fImg);
    GuardarMedia(n, "vids", ListVideo, "     Guarda video ", fImg);
    if (t) {
        Log(QStringLiteral("     Guarda tabla de items ") + t->sNomTabla);
        json::object o;
        t->Guardar(o, nPag, nPreg, fEsMacro);
        n["tabitems"] = std::move(o);
    }
    if (nListPreg != -1 || !sNomListPreg.isEmpty()) n["listpreg"] = AJson(sNomListPreg);
    // The kind is shifted by one to leave 1 for a plain block: Bloque 3 is written as 4, and
    // CargarCabecera turns 4 back into 3. A Bloque above 4 is also written as 1, which the reader
    // does not map to any kind.
    if (fBloque || Bloque > 0) n["tipo"] = Bloque >= 1 && Bloque <= 4 ? Bloque + 1 : 1;
    if (fArbol) {
        json::array a;
        GuardarArbol(a);
        n["arbol"] = std::move(a);
    }
    if (!x.sFondoImagen.isEmpty()) n["fondo"] = AJson(x.sFondoImagen);
    const std::pair<const char*, int> aFondo[] = {{"size", x.nFondoSize},
                                                  {"width", x.nFondoWidth},
                                                  {"height", x.nFondoHeight},
                                                  {"position", x.nFondoPosition},
                                                  {"repeat", x.nFondoRepeat}};
    // A negative number means not set and leaves no key; 0 is a real value and is written.
    for (const auto& [k, v] : aFondo)
        if (v >= 0) n[k] = v;
    if (!x.sClaseFondo.isEmpty()) n["clase"] = AJson(x.sClaseFondo);
}

template void TPregunta::GuardarNodo(json::object&, bool, bool, bool, const TAnexosNodo<json::object>*);
template void TPregunta::GuardarNodo(TObjetoTexto&, bool, bool, bool, const TAnexosNodo<TObjetoTexto>*);

// Reads in three steps: the header, the fields, then the rest. CargarBloques has to follow the
// header because an item table found there overrides the kind and the block flag read from it.
void TPregunta::Cargar(const json::object& Nodo, QStringList&, QStringList&, QStringList& slVarDes, bool, bool,
                       bool fEsMacro)
{
    const json::object& n = Nodo;
    TEstudioQue* e = DameEstudio();
    const bool fCargando = e && e->fCargando;
    CargarCabecera(n);
    const bool fReal = JTiene(n, "varsreal");
    if (const json::array* a = JArray(n, fReal ? "varsreal" : "vars")) {
        // Checking is asked for just while a study is being loaded, for fields under "vars", and
        // not when the study has entities.
        const bool fComprobar = !fReal && fCargando && !(e && e->fConEntidades);
        for (size_t i = 0; i < a->size(); ++i) {
            if (!(*a)[i].is_object()) continue;
            const json::object& o = (*a)[i].get_object();
            Log(QStringLiteral("       Carga variable: ") + QString::number(i));
            TVariableQue* v = CargaVariableRegistrada(o, fComprobar);
            // Real fields are attached to this question and their names reported to the caller
            // through slVarDes. Fields under "vars" are not added to ListVar here.
            if (fReal) {
                ListVar.Add(v);
                slVarDes.append(v->sNomVar);
            }
        }
    }
    CargarBloques(n, fReal, fEsMacro);
}

// Runs for both the document tree and the On-Demand reader. Flags and the list name change only if
// their key is present, so a missing key keeps the value the question already has.
template <class N> void TPregunta::CargarCabecera(const N& Nodo)
{
    const N& n = Nodo;
    CargarVisual(n);
    nPregunta = int(JLeeEntero(n, "preg"));
    color = TColor(JLeeEntero(n, "color"));
    if (JTiene(n, "bloque")) fBloque = JLeeEntero(n, "bloque") == 1;
    if (JTiene(n, "ant")) fAnterior = JLeeEntero(n, "ant") == 1;
    if (JTiene(n, "listpreg")) sNomListPreg = JLeeTexto(n, "listpreg");
    // The inverse of the shift made in GuardarNodo. Any other number, including the 1 of a plain
    // block, leaves Bloque untouched.
    switch (JLeeEntero(n, "tipo")) {
    case 5: Bloque = 4; break;
    case 4: Bloque = 3; break;
    case 3: Bloque = 2; break;
    case 2: Bloque = 1; break;
    default: break;
    }
}

template <class N> void TPregunta::CargarBloques(const N& Nodo, bool fReal, bool fEsMacro)
{
    const N& n = Nodo;
    TEstudioQue* e = DameEstudio();
    const bool fCargando = e && e->fCargando;
    const bool fComprobar = !fEsMacro && fCargando;
    if (JTiene(n, "oculta_cnd")) {
        // The object exists only for questions with a condition: GuardarNodo takes a non-null
        // Oculta as the sign to write the key.
        Oculta = std::make_unique<TExpComp>();
        Oculta->sCondicion = JLeeTexto(n, "oculta_cnd");
        // The compiled code in the file is not read here; while a study loads, the condition is
        // compiled again, except for macros.
        if (fComprobar) CompilaCondicion(Oculta.get(), ContextoPanel(sNombre), false);
    }
    if (const auto* a = JArray(n, "txts"))
        for (size_t i = 0; i < a->size(); ++i) {
            if (!(*a)[i].is_object()) continue;
            TTexto* x = new TTexto(this);
            ListText.Add(x);
            Log(QStringLiteral("       Carga texto: ") + QString::number(i));
            x->CargarNodo((*a)[i].get_object());
        }
    CargarMedia(n, "imgs", ListImg, &RegistraImagen, "       Carga imagen: ", fComprobar);
    CargarMedia(n, "sons", ListSon, &RegistraSonido, "       Carga sonido: ", fComprobar);
    CargarMedia(n, "vids", ListVideo, &RegistraVideo, "       Carga video: ", fComprobar);
    if (const N* ti = JObjeto(n, "tabitems"); ti && e) {
        auto t = std::make_unique<TTablaitems>();
        // The plain pointer is taken before ownership moves to the study's list, and it stays
        // usable because the list then holds the same object.
        TTablaitems* p = t.get();
        e->ListTablasItems.Add(std::move(t));
        // The number is the table's position counted from 1: the first table added gets 1, the
        // next one 2. The question keeps it in nTitems to find the table again, so tables must not
        // be reordered without renumbering.
        p->nTablaitems = e->ListTablasItems.Count();
        // The presence of the table decides the kind, whatever "tipo" said; likewise the block
        // flag is cleared below once the table is read.
        Bloque = 1;
        nTitems = p->nTablaitems;
        Log(QStringLiteral("       Carga tabla de items"));
        p->Cargar(*ti);
        fBloque = false;
    }
    // The order is read when the question has real fields or its node has media or texts.
    // Otherwise ListCompo is left alone. This must stay after the table is read, because
    // CargarArbol looks it up through nTitems.
    if (const auto* a = JArray(n, "arbol"))
        if (fReal || JTiene(n, "imgs") || JTiene(n, "vids") || JTiene(n, "sons") || JTiene(n, "txts")) CargarArbol(*a);
    if (JTiene(n, "fondo")) CreaExtra().sFondoImagen = JLeeTexto(n, "fondo");
    const std::pair<const char*, int TPreguntaExtra::*> aFondo[] = {{"size", &TPreguntaExtra::nFondoSize},
                                                                    {"width", &TPreguntaExtra::nFondoWidth},
                                                                    {"height", &TPreguntaExtra::nFondoHeight},
                                                                    {"position", &TPreguntaExtra::nFondoPosition},
                                                                    {"repeat", &TPreguntaExtra::nFondoRepeat}};
    for (const auto& [k, p] : aFondo)
        if (JTiene(n, k)) CreaExtra().*p = int(JLeeEntero(n, k));
    if (JTiene(n, "clase")) CreaExtra().sClaseFondo = JLeeTexto(n, "clase");
}

template void TPregunta::CargarCabecera(const json::object&);
template void TPregunta::CargarCabecera(const TValorDemanda&);
template void TPregunta::CargarBloques(const json::object&, bool, bool);
template void TPregunta::CargarBloques(const TValorDemanda&, bool, bool);

// The order of the array is the display order itself. CargarArbol restores it from the sequence
// and reads back "id" and "tip", not "pag" or "preg".
void TPregunta::GuardarArbol(json::array& Nodo) const
{
    for (const auto& c : ListCompo)
        Nodo.push_back(json::object{
            {"pag", nPag}, {"preg", nPregunta}, {"id", c->nIndice}, {"tip", LetraComponente(c->Tipo)}});
}

template <class A> void TPregunta::CargarArbol(const A& Nodo)
{
    const TTablaitems* t = DameTablaItemsNum(nTitems);
    for (const auto& v : Nodo) {
        if (!v.is_object()) continue;
        const auto& o = v.get_object();
        const int nId = int(JLeeEntero(o, "id"));
        const QString sTip = JLeeTexto(o, "tip");
        // A "TI" entry stands for all the rows of the table and is opened into one component per
        // row text. With id 4 and three texts it gives answer fields 4, 5 and 6; with no table or
        // no texts it still gives one.
        const int nEntradas = sTip == u"TI" && t ? std::max(1, t->CuentaTextos()) : 1;
        for (int k = 0; k < nEntradas; ++k) {
            auto c = std::make_unique<TComp>();
            c->nIndice = nId + k;
            c->Tipo = TipoComponenteDeLetra(sTip);
            ListCompo.Add(std::move(c));
        }
    }
}

template void TPregunta::CargarArbol(const json::array&);
template void TPregunta::CargarArbol(const TValorDemanda&);

void TPagina::Guardar(json::object& Nodo, bool fEsMacro)
{
    json::object& n = Nodo;
    n["nom"] = AJson(sNombre);
    n["gnpag"] = nGeneraPag;
    if (fMacro) n["fmacro"] = 1;
    // For the macro numbers and the orientation, -1 means not set and leaves no key. An
    // orientation of 0 is "L" and any other value is "P".
    if (nIdMacro != -1) n["idmacro"] = nIdMacro;
    if (nEjeMacro != -1) n["ejemacro"] = nEjeMacro;
    if (nOrientacion != -1) n["orientacion"] = nOrientacion == 0 ? "L" : "P";
    // A page without questions gets no "pregs" key; anything written after this point would be
    // missing from such pages.
    if (ListPreg.IsEmpty()) return;
    json::array a;
    for (const auto& q : ListPreg) {
        json::object o;
        q->Guardar(o, false, fEsMacro, false);
        a.push_back(std::move(o));
    }
    n["pregs"] = std::move(a);
}

void TPagina::Cargar(const json::object& Nodo, QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes,
                     bool fEsMacro)
{
    const json::object& n = Nodo;
    // An absent, null or empty "gnpag" keeps the value the page already has instead of turning it
    // into 0.
    if (const json::value* g = n.if_contains("gnpag"); g && !JValorComoTexto(*g).isEmpty())
        nGeneraPag = int(JLeeEntero(n, "gnpag", nGeneraPag));
    if (JTiene(n, "fmacro")) fMacro = true;
    if (JTiene(n, "orientacion")) nOrientacion = JLeeTexto(n, "orientacion") == u"L" ? 0 : 1;
    if (JTiene(n, "enti")) sEntidad = JLeeTexto(n, "enti");
    const json::array* a = JArray(n, "pregs");
    if (!a) return;
    TEstudioQue* e = DameEstudio();
    QString sNom;
    int nNumNombre = 0;
    // The index passed on is the place in the file's array, so an element that is not an object
    // leaves a gap in nPreg. The name and its number live outside the loop so that they carry over
    // from one question to the next.
    for (size_t i = 0; i < a->size(); ++i) {
        if (!(*a)[i].is_object()) continue;
        const json::object& o = (*a)[i].get_object();
        TPregunta* p = NuevaPreguntaDePagina(*this, int(JLeeEntero(o, "preg")), i, sNom, nNumNombre);
        p->Cargar(o, slVarOri, slVar, slVarDes, false, false, fEsMacro);
        if (e) ++e->nPre;
    }
}

TPregunta* NuevaPreguntaDePagina(TPagina& p, int nNum, size_t i, QString& sNom, int& nNumNombre)
{
    // For the numbers 3, 3, 4 the text "Panel 3" is built once and reused, then "Panel 4" replaces
    // it. The test for an empty name forces the first build even when nNum equals the caller's
    // initial number.
    if (sNom.isEmpty() || nNum != nNumNombre) {
        sNom = Tr("Panel ") + QString::number(nNum);
        nNumNombre = nNum;
    }
    auto q = std::make_unique<TPregunta>(sNom, nNum);
    // Taken before the move, after which q is null; the page's list owns the question and the
    // caller gets a plain pointer to fill in.
    TPregunta* r = q.get();
    p.ListPreg.Add(std::move(q));
    r->nPag = p.nPagina;
    r->nPreg = int(i);
    r->sNombre = sNom;
    if (gComun.fLogActivo) Log(QStringLiteral("     Carga pregunta: ") + QString::number(i));
    return r;
}

// Appends one array for the page, holding one array per question, with one object per component
// inside. A question without components still adds an empty array, so positions keep matching
// those of ListPreg.
void TPagina::GuardarArbolFlujo(json::array& Nodo)
{
    json::array pagina;
    for (const auto& q : ListPreg) {
        json::array preg;
        if (q->Bloque == 1) {
            preg.push_back(json::object{{"id", 1}, {"tip", "TI"}});
            if (const TTablaitems* t = DameTablaItemsNum(q->nTitems)) {
                const int nFilas = t->CuentaTextos();
                int nVar = 0;
                for (const auto& f : t->ilTextos)
                    if (f->fVariable) ++nVar;
                // Each further subtable is one entry whose id is that of its first row. With 2
                // texts marked fVariable, 5 rows and 3 subtables the ids are 1, then 2 + 5 + 1 =
                // 8, then 2 + 10 + 1 = 13.
                for (int s = 2; s <= t->ilSubtablas.Count(); ++s)
                    preg.push_back(json::object{{"id", nVar + nFilas * (s - 1) + 1}, {"tip", "TI"}});
            }
        } else {
            for (const auto& c : q->ListCompo) preg.push_back(json::object{{"id", c->nIndice}, {"tip", LetraComponente(c->Tipo)}});
        }
        pagina.push_back(std::move(preg));
    }
    Nodo.push_back(std::move(pagina));
}
