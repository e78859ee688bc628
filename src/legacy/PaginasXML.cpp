// The pages of a legacy study on both roads.
#include "legacy/PaginasXML.h"

#include "common/Progreso.h"
#include "common/Traduccion.h"
#include "editing/Nombres.h"
#include "editing/Preguntas.h"
#include "editing/ReferenciasValDef.h"
#include "editing/RegistroVariables.h"
#include "editing/TamCampo.h"
#include "editing/XMLReproductor.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "model/TPropsWidget.h"
#include "legacy/MediosXML.h"
#include "legacy/TablasItemsXML.h"
#include "legacy/TextosXML.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TMacros.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"
#include "persistence/NodosPagina.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace {

// The test is by position: it looks at the first attribute, whatever its name. A page or question
// element marked this way creates nothing and adds its contents to the page or question already in
// hand.
bool EsCero(const pugi::xml_node& n) { return LeerAtributoXML(n, 0) == u"0"; }

// The list's log line, when it has nodes.
std::vector<pugi::xml_node> ListaXML(const pugi::xml_node& n, const char* sRuta, const char* sLinea)
{
    // The nodes are collected before the log line is written, so a question without this kind of
    // component leaves no line in the log.
    std::vector<pugi::xml_node> v = NodosXML(n, sRuta);
    if (!v.empty()) LineaCargaLog(QString::fromUtf8(sLinea));
    return v;
}

// The component lists of a question element, in their order; the text and
// media readers point the question in hand at their own question, and the
// item tables go to it.
void ComponentesPreguntaXML(TCargaXML& c, const pugi::xml_node& n)
{
    CargaVariablesPaginaXML(c, NodosXML(n, "variables/*"));
    for (const pugi::xml_node& k : ListaXML(n, "textos/*", "    Carga de textos")) CargaTextoPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "imagenes/*", "    Carga de imágenes")) CargaImagenPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "sonidos/*", "    Carga de sonidos")) CargaSonidoPaginaXML(c, k);
    for (const pugi::xml_node& k : ListaXML(n, "videos/*", "    Carga de videos")) CargaVideoPaginaXML(c, k);
    // The question in hand can still be null here, when a "0" question comes first and none of its
    // components named one. That matters only if there is a table to attach, so an element without
    // tables passes.
    if (ExisteXML(n, "tabitems/*") && !c.pPreguntaEnCurso)
        throw ECargaXML(RutaXML(n, "tabitems") + QStringLiteral(": una tabla de ítems sin pregunta"));
    LeerTablasItemsXML(n, c.pPreguntaEnCurso, TViaXML::Pagina);
}

// Creates a question and makes it the one in hand, or, for a "0" element, leaves the one in hand
// as it is. Both cases then read the component lists and both advance nPre, so nPre counts
// elements read and not questions created.
void PreguntaXML(TCargaXML& c, TPagina& p, const pugi::xml_node& n, int j)
{
    LineaCargaLog(QStringLiteral("    Carga de pregunta ") + QString::number(j + 1));
    if (!EsCero(n)) {
        p.ListPreg.Add(std::make_unique<TPregunta>(QString(), 0));
        TPregunta& q = *p.ListPreg.Last();
        // Set before the components are read, because the variables and item tables carry on with
        // this question unless a text or media node moves the pointer.
        c.pPreguntaEnCurso = &q;
        // The file's number is shifted by nBasePregs: "preg" 3 with a base of 10 is stored as 13.
        // CargaArbolXML adds the same base before it looks a question up, so the two must change
        // together.
        q.nPregunta = LeerEnteroXML(n, "preg") + c.nBasePregs;
        q.nPag = p.nPagina;
        // Taken from the same first attribute that EsCero tests, so a question created here never
        // comes from the text "0".
        q.nPreg = LeerEnteroAtributoXML(n, 0);
        q.sNomPre = LeerTextoXML(n, "nombre");
        q.sNombre = LeerTextoXML(n, "nombre");
        q.PosX = 0;
        q.PosY = LeerRealEnteroXML(n, "posy");
        q.LongX = LeerRealEnteroXML(n, "longx");
        q.LongY = LeerRealEnteroXML(n, "longy");
        // An absent or empty colour keeps the one the constructor gave. ColorXML then runs on
        // either value, so the default is converted as well.
        if (!LeerTextoXML(n, "color").isEmpty()) q.color = LeerEnteroXML(n, "color");
        q.color = ColorXML(q.color);
        // The default passed is the field's current value, so a missing "anterior" or "nbloque"
        // leaves what the constructor set.
        q.fAnterior = LeerConDefectoXML(n, "anterior", FlagXML, q.fAnterior);
        q.Bloque = LeerConDefectoXML(n, "nbloque", EnteroXML, q.Bloque);
    }
    ComponentesPreguntaXML(c, n);
    ++c.e.nPre;
}

// Opens a new page, or goes on with the current one for a "0" element, then reads the questions
// into it. The checks on page number and question limit throw, which ends the load.
void PaginaXML(TCargaXML& c, const pugi::xml_node& n, int nMaxPreguntas)
{
    // nPaginaEnCurso is 1-based and 0 means that no page exists yet. Without this test a leading
    // "0" page would index ListPag at -1 further down.
    if (EsCero(n)) {
        if (c.nPaginaEnCurso == 0)
            throw ECargaXML(RutaXML(n, "@0") + QStringLiteral(": una página \"0\" antes de cualquier página"));
    } else {
        c.e.ListPag.Add(std::make_unique<TPagina>());
        c.nPaginaEnCurso = c.e.ListPag.Count();
        TPagina& p = *c.e.ListPag.Last();
        p.sNombre = LeerTextoXML(n, "nombre");
        // The highest integer leaves the counter no next number.
        auto SinSiguiente = [&] {
            return ECargaXML(RutaXML(n, "gnpag") + QStringLiteral(": no queda número de página libre tras el ") +
                             QString::number(INT_MAX));
        };
        // A number from the file is kept as it is, and the global counter is pushed past it so
        // that later pages do not reuse it. With nSigGenPag at 5, a "gnpag" of 9 moves it to 10,
        // while a "gnpag" of 3 leaves it at 5.
        if (ExisteXML(n, "gnpag")) {
            p.nGeneraPag = LeerEnteroXML(n, "gnpag");
            if (p.nGeneraPag >= gModelo.nSigGenPag) {
                // Checked before the addition, since INT_MAX + 1 would overflow a signed integer.
                if (p.nGeneraPag == INT_MAX) throw SinSiguiente();
                gModelo.nSigGenPag = p.nGeneraPag + 1;
            }
            LineaCargaLog(QStringLiteral("Página: ") + p.sNombre + u' ' + QString::number(p.nGeneraPag));
        } else {
            // The counter is handed out and then incremented, so it must be below INT_MAX before
            // the number is taken.
            if (gModelo.nSigGenPag == INT_MAX) throw SinSiguiente();
            p.nGeneraPag = gModelo.nSigGenPag++;
        }
        // Only the presence of "fmacro" counts; its value is not read.
        p.fMacro = ExisteXML(n, "fmacro");
        if (ExisteXML(n, "idmacro")) p.nIdMacro = LeerEnteroXML(n, "idmacro");
        if (ExisteXML(n, "ejemacro")) p.nEjeMacro = LeerEnteroXML(n, "ejemacro");
    }
    // Both branches meet here: the page is the one just added or, for a "0" element, the one
    // opened earlier.
    TPagina& p = *c.e.ListPag[c.nPaginaEnCurso - 1];
    const std::vector<pugi::xml_node> preguntas = NodosXML(n, "preguntas/*");
    // The final number of questions is worked out before any is created, so a page over the limit
    // fails without being partly filled. It starts from those the page already holds: with 3 held
    // and first attributes "1", "0" and "2", the result is 5.
    qsizetype nNuevas = p.ListPreg.Count();
    for (const pugi::xml_node& k : preguntas) {
        const pugi::xml_attribute a = k.first_attribute();
        if (!a || std::string_view(a.value()) != "0") ++nNuevas;
    }
    // A page holding exactly nMaxPreguntas is accepted; the error comes from the next one on.
    if (nNuevas > nMaxPreguntas) throw ECargaXML(MensajeMaxPreguntasPagina(c.nPaginaEnCurso, nNuevas));
    for (size_t j = 0; j < preguntas.size(); ++j) PreguntaXML(c, p, preguntas[j], int(j));
    // The sum is made in 64 bits, because adding two int values could overflow before the
    // comparison.
    if (qint64(c.e.nMaxPre) + p.ListPreg.Count() > INT_MAX)
        throw ECargaXML(RutaXML(n, "preguntas") + QStringLiteral(": la cuenta de paneles del estudio pasa de ") +
                        QString::number(INT_MAX));
    c.e.nMaxPre += p.ListPreg.Count();
}

// The component lists a template question may hold; the macro-page
// reader reads them.
// One entry of a component tree: "id_compo" and the kind letter.
std::unique_ptr<TComp> EntradaArbolXML(const pugi::xml_node& n)
{
    auto comp = std::make_unique<TComp>();
    comp->nIndice = LeerEnteroXML(n, "id_compo");
    const QString sTipo = LeerTextoXML(n, "tipo");
    // The chain ends in a default: a kind that is not exactly T, I, S or X, an empty or lower-case
    // one included, becomes TcVariable.
    comp->Tipo = sTipo == u"T"   ? Tctexto
                 : sTipo == u"I" ? TcImagen
                 : sTipo == u"S" ? TcSonido
                 : sTipo == u"X" ? TcVideo
                                 : TcVariable;
    return comp;
}

// How a widget of a template field expands: its object (null when the field
// has none), its element count, the sizes of each generated field, its link
// field and the player file written after.
struct TExpansionWidget {
    int nMetodo;
    // Returns the address of the name inside the widget object, so one call both tells whether the
    // object exists and gives the place to write the name. The other functions of a row
    // dereference the object unchecked, so call this one first.
    QString* (*Objeto)(TVariableQue&);        // the object's sNomVar
    int (*Elementos)(const TVariableQue&);
    // Receives the template field, the generated field and the latter's registration number, and
    // can therefore run only after RegistraVariable.
    void (*Tamanos)(const TVariableQue&, TVariableQue&, int nNum);
    // When this is null, Elementos and Tamanos may be null too, as in the rows for methods 8 and
    // 14. Callers must test it before they use either.
    QString TVariableQue::*pEnlace;           // null: no generated fields
    void (*Escribir)(const TVariableQue&);    // null: no file
};

template <class L>
int Cuenta(const L& l) { return l.Count(); }

// Counts the run "marcas0", "marcas1" and so on in a single pass, looking for one number at a
// time. The properties marcas0, marcas1, marcas3 give 2, because marcas2 is never met; marcas1
// followed by marcas0 gives 1, so the order of the list matters.
int MarcasRegla(const TVariableQue& f)
{
    int m = 1;
    char s[24] = "marcas";
    for (const auto& p : f.nRegla->ilFlash) {
        // Digits are written after the six letters of "marcas". to_chars adds no terminator, hence
        // the explicit length in the comparison; the 18 characters left are enough for any 32-bit
        // int.
        const char* fin = std::to_chars(s + 6, s + sizeof s, m - 1).ptr;
        if (p->sPropiedad == QLatin1String(s, fin - s)) ++m;
    }
    return m - 1;
}

// Shared by methods 6, 7 and 10, whose generated fields have a fixed width of 3 and no decimals.
void TamanoTres(const TVariableQue&, TVariableQue& g, int)
{
    g.nLon1 = 3;
    g.nLon2 = 0;
    g.nTamCamGra = 3;
}

const TExpansionWidget aExpansiones[] = {
    {5, [](TVariableQue& f) { return f.nRegla ? &f.nRegla->sNomVar : nullptr; }, MarcasRegla,
     [](const TVariableQue& f, TVariableQue& g, int) {
         // The total width follows the decimals of the ruler: with fVdecimals at 2 the field gets
         // nLon1 3, nLon2 2 and nTamCamGra 6.
         g.nLon1 = 3;
         g.nLon2 = f.nRegla->fVdecimals;
         g.nTamCamGra = f.nRegla->fVdecimals + 4;
     },
     &TVariableQue::sRegla,
     [](const TVariableQue& f) {
         // Documents already made when the field was read ahead are passed on; otherwise XMLMarcas
         // is called with the ruler alone.
         if (const auto* d = MarcasAnticipadasXML(f)) XMLMarcas(*f.nRegla, *d);
         else XMLMarcas(*f.nRegla);
     }},
    {6,
     [](TVariableQue& f) {
         // An nSuper of another class counts as a missing object, because the pointer cast gives
         // null. The reference casts in the rest of this row would throw std::bad_cast on it, so
         // they rely on this check having been made.
         auto* p = dynamic_cast<TPropsSuper*>(f.nSuper.get());
         return p ? &p->sNomVar : nullptr;
     },
     [](const TVariableQue& f) { return Cuenta(dynamic_cast<const TPropsSuper&>(*f.nSuper).ilLineas); }, TamanoTres,
     &TVariableQue::sSuper, [](const TVariableQue& f) { XMLSuper(dynamic_cast<const TPropsSuper&>(*f.nSuper)); }},
    {7, [](TVariableQue& f) { return f.nPodium ? &f.nPodium->sNomVar : nullptr; },
     [](const TVariableQue& f) { return Cuenta(f.nPodium->ilLineas); }, TamanoTres, &TVariableQue::sPodium,
     [](const TVariableQue& f) { XMLPodium(*f.nPodium); }},
    {8, [](TVariableQue& f) { return f.nReglaCaras ? &f.nReglaCaras->sNomVar : nullptr; }, nullptr, nullptr, nullptr,
     nullptr},
    {10, [](TVariableQue& f) { return f.nRank ? &f.nRank->sNomVar : nullptr; },
     [](const TVariableQue& f) { return Cuenta(f.nRank->ilLineas); }, TamanoTres, &TVariableQue::sRank, nullptr},
    {14, [](TVariableQue& f) { return f.nFlash ? &f.nFlash->sNomVar : nullptr; }, nullptr, nullptr, nullptr, nullptr},
    {15, [](TVariableQue& f) { return f.nSlider ? &f.nSlider->sNomVar : nullptr; },
     [](const TVariableQue& f) { return Cuenta(f.nSlider->ilLineas); },
     [](const TVariableQue& f, TVariableQue& g, int nNum) {
         // The width is the length of the upper value written as text, so every character of that
         // text counts, a decimal separator included.
         g.nLon1 = int(FormatoGeneralReal(f.nSlider->fVvfin, FormatoRegional().DecimalSeparator).size());
         g.nLon2 = f.nSlider->fVnumDecimals;
         g.nTamCamGra = CalculaTamCamGra(nNum, g.nLon1, g.nLon2, &g);
     },
     &TVariableQue::sSlider, nullptr},
};

// Null means that the method has no row in the table, which both callers take as nothing to
// expand.
const TExpansionWidget* ExpansionWidget(int nMetodo)
{
    const auto it = std::find_if(std::begin(aExpansiones), std::end(aExpansiones),
                                 [&](const TExpansionWidget& x) { return x.nMetodo == nMetodo; });
    return it == std::end(aExpansiones) ? nullptr : it;
}

// A hidden field of the widget w, not registered. The sizes a new field
// gets are left to the widget's, which replace them, but for a ruler's
// position field, which keeps them.
std::unique_ptr<TVariableQue> CampoGenerado(const QString& sNombre, TTipoVar tipo, int nMetodo,
                                            QString TVariableQue::*pEnlace, const QString& w)
{
    std::unique_ptr<TVariableQue> g;
    // The two kinds are built differently: the alphanumeric one comes from
    // NuevaVariableSinRegistro with its sizes, while the numeric one is built bare and gets its
    // sizes from the widget's Tamanos after registration.
    if (tipo == tvAlf) {
        g = NuevaVariableSinRegistro(sNombre, tipo);
    } else {
        g = std::make_unique<TVariableQue>(MayusculasAscii(sNombre), tipo);
        g->sValIntro = QStringLiteral("&");
    }
    g->fOculta = true;
    // The generated field carries the method of its widget, and the line after it stores the
    // widget name in the link member for that method, such as sRegla or sSlider.
    g->Metodo = nMetodo;
    (*g).*pEnlace = w;
    return g;
}

}   // namespace

std::vector<std::unique_ptr<TVariableQue>> CamposGeneradosWidgetXML(TVariableQue& f, const QString& w, int nIdioma)
{
    std::vector<std::unique_ptr<TVariableQue>> v;
    const TExpansionWidget* x = ExpansionWidget(f.Metodo);
    // Three cases give an empty result: no row for the method, a row that generates no fields, and
    // a missing widget object. The last must be ruled out before Elementos, which dereferences the
    // object.
    if (!x || !x->pEnlace || !x->Objeto(f)) return v;
    // The ruler's position field bears no registered name; the macros section
    // still takes it out of the registry with the page's other entries.
    if (f.Metodo == 5) v.push_back(CampoGenerado(w + QStringLiteral("_POS"), tvAlf, 5, &TVariableQue::sRegla, w));
    const int nElementos = x->Elementos(f);
    // The count is held at zero or above before the conversion, since a negative int would turn
    // into an enormous size_t.
    v.reserve(v.size() + size_t(std::max(nElementos, 0)));
    // Elements are numbered from 1. A ruler named R with two marks gives R_POS, R_1 and R_2 in
    // that order, and R_2 has the default value REC_COMBINACION(R;2). ExpandirWidgetMacroXML
    // counts on the position field being at index 0.
    for (int k = 1; k <= nElementos; ++k) {
        v.push_back(CampoGenerado(w + u'_' + QString::number(k), tvNumMet, f.Metodo, x->pEnlace, w));
        auto d = std::make_unique<TValDefQue>();   // as NuevoValDef leaves a value without condition
        d->GuardaValdef(nIdioma, QStringLiteral("REC_COMBINACION(") + w + u';' + QString::number(k) + u')');
        v.back()->ValDefs.Add(std::move(d));
    }
    return v;
}

void ExpandirWidgetMacroXML(TPregunta& q, TVariableQue& f, QStringList& slRegistrados)
{
    // A field whose method has no row is an ordinary one and is left untouched, without error.
    const TExpansionWidget* it = ExpansionWidget(f.Metodo);
    if (!it) return;
    // The object takes the field's name even when the method generates no fields, so this comes
    // before the test of pEnlace. The field must therefore already have its final name.
    QString* pNombre = it->Objeto(f);
    if (!pNombre)
        throw ECargaXML(f.sNomVar + Tr(": el campo no tiene las propiedades del método ") + QString::number(f.Metodo));
    *pNombre = f.sNomVar;
    if (!it->pEnlace) return;
    const QString w = f.sNomVar;
    std::vector<std::unique_ptr<TVariableQue>> generados;
    // Fields prepared ahead are used only if they were made under this same name and language; a
    // field renamed since then has them made again here. The vector is moved out, so it can be
    // taken once.
    if (auto* p = GeneradosAnticipadosXML(f, w, gEdicion.nIdiomaEdicion)) generados = std::move(*p);
    else generados = CamposGeneradosWidgetXML(f, w, gEdicion.nIdiomaEdicion);
    TEstudioQue* e = DameEstudio();
    for (size_t i = 0; i < generados.size(); ++i) {
        // The reference is taken before the pointer is moved into the registry, since generados[i]
        // must not be used after that.
        TVariableQue& g = *generados[i];
        const bool fPosicion = f.Metodo == 5 && i == 0;
        const int nNum = RegistraVariable(std::move(generados[i]));
        if (e) e->fModificado = true;
        q.ListVar.Add(&g);
        // A ruler's position field is registered and listed in the question but stops here: it
        // gets no ID, numbers or new sizes, and its name stays out of slRegistrados.
        if (fPosicion) continue;
        slRegistrados << g.sNomVar;
        if (e) g.ID = ++e->ID;
        // The field is already in the list, so this is its 1-based position. The position field
        // takes a place as well: with a ruler first in the list, R_POS is second and R_1 gets 3.
        g.nVari = q.ListVar.Count();
        g.nPreg = q.nPreg;
        g.nPag = q.nPag;
        it->Tamanos(f, g, nNum);
    }
    // Runs last, once the object has its name and the fields exist. Methods 10 and 15 generate
    // fields but write no file.
    if (it->Escribir) it->Escribir(f);
}

namespace {

// The fields of a template question: each registered under a placeholder
// and read by the macro road; a table's fields take its free names, the
// others a free name when theirs is taken, then their widgets expand.
void CamposMacroXML(TPregunta& q, const pugi::xml_node& n, const QStringList& slNombresTabla,
                    QStringList& slLeidos, QStringList& slFinales, QStringList& slRegistrados)
{
    // "var_reales" is a fallback for an empty "variables" list; the two are never combined.
    std::vector<pugi::xml_node> campos = NodosXML(n, "variables/*");
    if (campos.empty()) campos = NodosXML(n, "var_reales/*");
    // Left null outside a table question. If a table question finds no table, the first field
    // raises the error below.
    const TTablaitems* t = q.Bloque == 1 ? DameTablaItemsNum(q.nTitems) : nullptr;
    for (size_t i = 0; i < campos.size(); ++i) {
        // A field read ahead comes back already registered. For -1 it is read here into a fresh
        // placeholder, and both ways end with a valid number in nNum.
        int nNum = CampoMacroAnticipadoXML(campos[i]);
        if (nNum < 0) {
            nNum = NuevaVariable(QStringLiteral("%papap"), tvNoDef, true);
            CargarVariableXML(*DameVariable(nNum), campos[i], false, true);
        }
        TVariableQue& f = *DameVariable(nNum);
        // The placeholder's entry now bears the name read; the index follows
        // it instead of being rebuilt at the next lookup.
        gEdicion.IndiceVariables.RenombradoUltimo();
        // Table fields take their names by position, field 0 the first name and so on, so more
        // fields than names is an error. Their names go to slFinales but not to slLeidos, which
        // leaves the two lists with different lengths; the rewrite of references allows for that.
        if (q.Bloque == 1) {
            if (qsizetype(i) >= slNombresTabla.size() || !t)
                throw ECargaXML(RutaXML(campos[i], "nomvar") + Tr(": la tabla de ítems no tiene nombre para este campo."));
            f.sNomVar = slNombresTabla[qsizetype(i)];
            f.nCuadro = t->nTablaitems;
            // The name was changed directly in the field, so the lookup index still holds the old
            // one and has to be dropped before the next search. The same goes for the renaming
            // further down.
            InvalidaIndiceVariables();
            slFinales << f.sNomVar;
            slRegistrados << f.sNomVar;
            // Table fields with a method of 5 or more stay registered but are not listed in the
            // question, and no table field has its widget expanded.
            if (f.Metodo < 5) q.ListVar.Add(&f);
            continue;
        }
        slLeidos << f.sNomVar;
        // The field itself already bears the name, so a search that ends at a lower number has
        // found an earlier field with it. With nNum 12, a result of 4 means the name is taken and
        // 12 means it is free.
        if (BuscaVariable(f.sNomVar) < nNum) {
            QString sLibre;
            DameNombreLibre(f.sNomVar, sLibre);
            f.sNomVar = sLibre.toUpper();
            InvalidaIndiceVariables();
        }
        slFinales << f.sNomVar;
        slRegistrados << f.sNomVar;
        q.ListVar.Add(&f);
        // Comes after the renaming, because the names of the generated fields are built from the
        // final name, and after the listing, so that they follow their field.
        ExpandirWidgetMacroXML(q, f, slRegistrados);
    }
}

// The references of a field rewritten to the final names; true when no name
// the page reads later can change them again (each name they hold is final).
bool ReescribeReferenciasCampo(TVariableQue& f, const QHash<QString, QString>& finales)
{
    // Keys are stored in upper case, so the search ignores case. The pointer leads into the hash
    // and is valid only while the hash is not changed.
    const auto Final = [&](const QString& s) {
        const auto it = s.isEmpty() ? finales.constEnd() : finales.constFind(s.toUpper());
        return it == finales.constEnd() ? nullptr : &*it;
    };
    // The known names of a list; fFijos is cleared when one is not known yet.
    const auto Finales = [&](const QString& sLista, bool& fFijos) {
        QStringList sl;
        for (const QString& s : DivideDelimitado(sLista, u';', false)) {
            if (const QString* p = Final(s)) sl << *p;
            else if (!s.isEmpty()) fFijos = false;
        }
        return sl;
    };
    bool fFijas = true;
    if (!f.sVarAbiertas.isEmpty()) {
        // When none of the names is known yet the list stays as it was, and the cleared flag keeps
        // the field pending.
        if (const QStringList sl = Finales(f.sVarAbiertas, fFijas); !sl.isEmpty()) {
            f.sVarAbiertas = sl.join(u';');
            fFijas = true;
            // The rewritten list is looked up again, and it is settled only if each name is known
            // and stands for itself. If A became A1 and no field has been read as A1, the field
            // stays pending, as a later question may still bring one.
            const QStringList slOtraVez = Finales(f.sVarAbiertas, fFijas);
            fFijas = fFijas && (slOtraVez.isEmpty() || slOtraVez.join(u';') == f.sVarAbiertas);
        }
    }
    if (const QString* p = Final(f.sVarSemiabierta)) f.sVarSemiabierta = *p;
    // The same rule for the single reference: it is settled when its name is known and maps to
    // itself, and an empty one needs nothing.
    if (!f.sVarSemiabierta.isEmpty()) {
        const QString* p = Final(f.sVarSemiabierta);
        fFijas = fFijas && p && *p == f.sVarSemiabierta;
    }
    return fFijas;
}

// Open and semi-open references between the fields of the template page
// follow their renaming. The page's fields are the last registered ones,
// from its first registered name on (a template field, whose name is free).
// What r kept from the page's earlier questions is not looked at again.
void ReescribeReferenciasMacroXML(const QStringList& slLeidos, const QStringList& slFinales,
                                  const QStringList& slRegistrados, TReferenciasMacroXML& r)
{
    if (slRegistrados.isEmpty()) return;
    const int nDesde = BuscaVariable(slRegistrados.first());
    if (nDesde < 0) return;
    // Progress is kept for one page at a time. A different first field, or a registry shorter than
    // the part already seen, means that the stored numbers no longer apply, so the scan starts
    // again from nDesde.
    if (nDesde != r.nDesde || r.nVistos > NumVariables()) {
        r.nDesde = r.nVistos = nDesde;
        r.pendientes.clear();
    }
    // Only fields registered since the last call are looked at, and of those only the ones with
    // some reference are kept, so later questions do not go through the whole page.
    for (; r.nVistos < NumVariables(); ++r.nVistos) {
        const TVariableQue& f = *DameVariable(r.nVistos);
        if (!f.sVarAbiertas.isEmpty() || !f.sVarSemiabierta.isEmpty()) r.pendientes.push_back(r.nVistos);
    }
    if (r.pendientes.empty()) return;
    // The final name of each ordinary field by its name as read (the first
    // of a name wins); a table's fields were read under no name. An ordinary
    // field may bring a box number of its own from the file, so a table's
    // field is told by its table's name as well.
    auto CampoDeTabla = [](const TVariableQue* v) {
        // Both signs are required: a box number, and a name that starts with the table's name and
        // an underscore, as T1_3 does for table T1.
        if (!v || v->nCuadro <= 0) return false;
        const TTablaitems* t = DameTablaItemsNum(v->nCuadro);
        return t && v->sNomVar.startsWith(t->sNomTabla + u'_', Qt::CaseInsensitive);
    };
    // Leaving out the table fields lines the final names up with slLeidos again. With slLeidos
    // {EDAD} and slFinales {T1_1, EDAD2}, slOrdinarios is {EDAD2} and EDAD pairs with EDAD2.
    for (; r.nFinales < slFinales.size(); ++r.nFinales)
        if (!CampoDeTabla(DameVariable(BuscaVariable(slFinales[r.nFinales])))) r.slOrdinarios << slFinales[r.nFinales];
    // Stops at the shorter list, and nLeidos remembers where, so that each pair is added once.
    for (const qsizetype n = std::min(r.slOrdinarios.size(), slLeidos.size()); r.nLeidos < n; ++r.nLeidos)
        if (QString k = slLeidos[r.nLeidos].toUpper(); !r.finales.contains(k))
            r.finales.insert(std::move(k), r.slOrdinarios[r.nLeidos]);
    // The predicate does the work: it rewrites the references of each pending field, and those
    // reported as settled are dropped from the list. It must run after the new names are in
    // finales.
    std::erase_if(r.pendientes, [&](int i) { return ReescribeReferenciasCampo(*DameVariable(i), r.finales); });
}

// The components of one kind of a template question, numbered within it.
template <class T, class F>
void ComponentesMacroXML(TPregunta& q, const pugi::xml_node& n, const char* sRuta, TListaPropia<T>& l, int T::*pNumero,
                         F leer)
{
    // Each component is read first and then given the question and page of q, which replace
    // whatever the reader left there. Its number is the count before it is added plus one, so each
    // kind starts at 1 in an empty list.
    for (const pugi::xml_node& k : NodosXML(n, sRuta)) {
        auto c = std::make_unique<T>(&q);
        leer(*c, k);
        c->nPreg = q.nPreg;
        c->nPag = q.nPag;
        (*c).*pNumero = l.Count() + 1;
        l.Add(std::move(c));
    }
}

// The media readers run with fSinListas false and fUsarIncrustado true: media lists are followed
// and the embedded content is used.
void MediosMacroXML(TPregunta& q, const pugi::xml_node& n)
{
    ComponentesMacroXML(q, n, "textos/*", q.ListText, &TTexto::nTex,
                        [](TTexto& t, const pugi::xml_node& k) { CargarTextoXML(t, k); });
    ComponentesMacroXML(q, n, "imagenes/*", q.ListImg, &TImagen::nImg,
                        [](TImagen& m, const pugi::xml_node& k) { CargarImagenXML(m, k, false, true); });
    ComponentesMacroXML(q, n, "sonidos/*", q.ListSon, &TSonido::nSon,
                        [](TSonido& m, const pugi::xml_node& k) { CargarSonidoXML(m, k, false, true); });
    ComponentesMacroXML(q, n, "videos/*", q.ListVideo, &TVideo::nVid,
                        [](TVideo& m, const pugi::xml_node& k) { CargarVideoXML(m, k, false, true); });
}

}   // namespace

void CargaPaginasXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> paginas = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/paginas/*");
    ProgresoActualizar(Tr("Cargando KRX"), int(paginas.size()));
    // Fetched once for the whole load and passed down to each page.
    const int nMaxPreguntas = MaxPreguntasPagina();
    for (size_t i = 0; i < paginas.size(); ++i) {
        ProgresoInc();
        LineaCargaLog(QStringLiteral("  Carga de página ") + QString::number(i + 1));
        PaginaXML(c, paginas[i], nMaxPreguntas);
    }
}

void CargarPaginaXML(TPagina& pagina, const pugi::xml_node& n, QStringList& slLeidos, QStringList& slFinales,
                     QStringList& slRegistrados)
{
    if (ExisteXML(n, "genpag")) pagina.nGeneraPag = LeerEnteroXML(n, "genpag");
    TEstudioQue* e = DameEstudio();
    // Lives as long as the page and is shared by its questions, so each one carries on the rewrite
    // of references where the previous one stopped.
    TReferenciasMacroXML r;
    for (const pugi::xml_node& k : NodosXML(n, "preguntas/*")) {
        pagina.ListPreg.Add(std::make_unique<TPregunta>(QString(), 0));
        TPregunta& q = *pagina.ListPreg.Last();
        q.nPreg = NumPreguntas(pagina.nPagina);
        q.nPag = pagina.nPagina;
        CargarComponentesPreguntaXML(q, k, slLeidos, slFinales, slRegistrados, &r);
        // Without a study there is no panel counter, so the question keeps the names it has.
        if (!e) continue;
        // The name uses the next number and the counter moves afterwards: with nMaxPre at 7 the
        // question is number 8 and nMaxPre becomes 8.
        q.sNomPre = Tr("Panel ") + QString::number(e->nMaxPre + 1);
        q.sNombre = q.sNomPre;
        ++e->nMaxPre;
    }
}

void CargarComponentesPreguntaXML(TPregunta& q, const pugi::xml_node& n, QStringList& slLeidos,
                                  QStringList& slFinales, QStringList& slRegistrados, TReferenciasMacroXML* pReferencias)
{
    q.PosX = 0;
    q.PosY = LeerEnteroXML(n, "posy");
    q.LongX = LeerEnteroXML(n, "longx");
    q.LongY = LeerEnteroXML(n, "longy");
    q.color = LeerEnteroXML(n, "color");
    q.fBloque = LeerFlagXML(n, "bloque");
    q.fAnterior = LeerConDefectoXML(n, "anterior", FlagXML, false);
    // Has to come before the fields, because it returns the free names that the fields of a table
    // question take by position.
    const QStringList slNombresTabla = LeerTablasItemsXML(n, &q, TViaXML::Macro);
    CamposMacroXML(q, n, slNombresTabla, slLeidos, slFinales, slRegistrados);
    // Used when the caller keeps no state between questions; being new, it makes the rewrite go
    // over the page from its first field.
    TReferenciasMacroXML rPregunta;
    ReescribeReferenciasMacroXML(slLeidos, slFinales, slRegistrados, pReferencias ? *pReferencias : rPregunta);
    // A table question copies the logic of its fields from the last "tabitems" node and reads no
    // texts or media; the other questions do the opposite.
    if (q.Bloque == 1) {
        if (TTablaitems* t = DameTablaItemsNum(q.nTitems))
            CopiarLogicaCamposTabla(*t, NodosXML(n, "tabitems/*").back(), TViaXML::Macro);
    } else {
        MediosMacroXML(q, n);
    }
    if (ExisteXML(n, "listpreg")) q.sNomListPreg = LeerTextoXML(n, "listpreg");
    for (const pugi::xml_node& k : NodosXML(n, "arbol/*")) q.ListCompo.Add(EntradaArbolXML(k));
    // A broken gallery image leaves what was decoded.
    try {
        // The try block covers just the gallery image, so an exception here does not undo the
        // question read so far. CreaExtra is called only when there is decoded content to store.
        const pugi::xml_node g = NodoXML(n, "imggaleria");
        if (g)
            if (auto r = Base64MimeXML(TextoXML(g))) q.CreaExtra().imggaleria = std::move(*r);
    } catch (const std::exception&) {
    }
}

void CargaArbolXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> entradas = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/arbol/*");
    // Leaves before the index of questions is built, which would be wasted work for a study
    // without a tree.
    if (entradas.empty()) return;
    const QHash<int, TPregunta*> preguntas = IndicePreguntas(c.e);
    for (const pugi::xml_node& n : entradas) {
        const int nPreg = LeerEnteroXML(n, "preg");
        // Uses the same offset PreguntaXML added. The error message gives the number as it stands
        // in the file, without the base.
        TPregunta* q = preguntas.value(nPreg + c.nBasePregs);
        if (!q) throw ECargaXML(RutaXML(n, "preg") + QStringLiteral(": no hay pregunta ") + QString::number(nPreg));
        q->ListCompo.Add(EntradaArbolXML(n));
    }
}

void CargaGruposXML(TCargaXML& c)
{
    const std::vector<pugi::xml_node> grupos = NodosXML(c.Raiz.root(), "/sulvane/cuestionario/grupos/*");
    if (grupos.empty()) return;
    const QHash<int, TPregunta*> preguntas = IndicePreguntas(c.e);
    for (const pugi::xml_node& n : grupos) {
        c.e.ListPreg.Add(std::make_unique<TListPreg>(QString()));
        // A 0-based position in ListPreg, taken after the group is added; each question of the
        // group stores it in nListPreg.
        const int nGrupo = c.e.ListPreg.Count() - 1;
        TListPreg& g = *c.e.ListPreg.Last();
        g.sNombre = LeerTextoXML(n, "nombre");
        g.nPregIni = LeerEnteroXML(n, "pregini");
        g.nPregFin = LeerEnteroXML(n, "pregfin");
        g.Metodo = LeerEnteroXML(n, "metodo");
        g.NumPreg = LeerEnteroXML(n, "numpreg");
        g.NumFijas = LeerConDefectoXML(n, "numfijas", EnteroXML, 0);
        // A range longer than the questions held names a missing one first.
        for (qint64 p = g.nPregIni; p <= g.nPregFin; ++p) {
            // Group positions start at 0 and question numbers at 1, so "pregini" 0 and "pregfin" 2
            // cover questions 1, 2 and 3. The loop variable has 64 bits so that it can pass
            // INT_MAX without overflow, and the sum is checked before it is narrowed to int.
            TPregunta* q = p + 1 <= INT_MAX ? preguntas.value(int(p + 1)) : nullptr;
            if (!q)
                throw ECargaXML(RutaXML(n, "pregini") + QStringLiteral(": el grupo ") + g.sNombre +
                                QStringLiteral(" nombra la posición ") + QString::number(p) +
                                QStringLiteral(", que no es de ninguna pregunta"));
            // A question that falls in two groups ends up with the later one, as both fields are
            // simply overwritten.
            q->nListPreg = nGrupo;
            q->sNomListPreg = g.sNombre;
        }
    }
}

// The bounds are kept as the numbers read; unlike CargaGruposXML, nothing is marked in the groups
// they cover.
void CargaListasGruposXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/listasgrupos/*")) {
        c.e.GrupListPreg.Add(std::make_unique<TGrupListPreg>(QString()));
        TGrupListPreg& g = *c.e.GrupListPreg.Last();
        g.sNombre = LeerTextoXML(n, "nombre");
        g.nGrupIni = LeerEnteroXML(n, "grupini");
        g.nGrupFin = LeerEnteroXML(n, "grupfin");
        g.Metodo = LeerEnteroXML(n, "metodo");
        g.NumPreg = LeerEnteroXML(n, "numpreg");
    }
}

void CargaFlujosXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/flujos/*")) {
        c.e.ListFlu.Add(std::make_unique<TFlujo>());
        TFlujo& f = *c.e.ListFlu.Last();
        // Numbered from 1, because the count is taken after the flow is added.
        f.nFlujo = c.e.ListFlu.Count();
        f.slVarPri << LeerTextoXML(n, "nomvarpri");
        for (const pugi::xml_node& k : NodosXML(n, "varsec/*")) {
            const int nCod = LeerEnteroXML(k, "defcod");
            // ilCodigos, slVarInicio and slVarFin are parallel lists: the same index in the three
            // describes one "varsec" entry, so they must grow together.
            f.ilCodigos.Add(nCod);
            f.slVarInicio << LeerTextoXML(k, "nomvarini");
            f.slVarFin << LeerTextoXML(k, "nomvarfin");
            // Fields are found by name in the registry, so they must already be loaded under these
            // names when the flows are read.
            const int a = BuscaVariable(f.slVarInicio.back());
            if (a < 0)
                throw ECargaXML(RutaXML(k, "nomvarini") + QStringLiteral(": no existe el campo ") +
                                f.slVarInicio.back());
            const int b = BuscaVariable(f.slVarFin.back());
            // The range follows registration order and includes both ends: from 4 to 6, fields 4,
            // 5 and 6 get the code. If the end comes before the start no field is marked, and
            // where ranges overlap the last one read wins.
            for (int i = a; i <= b; ++i) DameVariable(i)->nDefCodFlujo = nCod;
        }
    }
}
