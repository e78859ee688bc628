// The study file's "paginas" (the fixed page of the 13 system fields, then
// the design pages), "encabezado" and "pie": the running field and text
// numbers, the generator numbers, the rebuilt codes of ESTADO and IDIOMA, the
// page renumbering and the header flags; on reading, the attaching of the
// fields to their questions.
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Progreso.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "editing/Codigos.h"
#include "model/EstudioActual.h"
#include "editing/Preguntas.h"
#include "persistence/BloquesVariableComun.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "persistence/LecturaEstudio.h"
#include "persistence/MediaArchivo.h"
#include "persistence/NodosPagina.h"
#include "persistence/PendienteSecciones.h"
#include "persistence/VariableDemanda.h"
#include "model/TEstudioQue.h"
#include "model/TPropsWidget.h"
#include "model/TVariableQue.h"

#include <QFileInfo>
#include <QHash>
#include <optional>
#include <stdexcept>

namespace {

// The system fields take registry positions 0 to 12, and design fields are numbered from 13 when
// written.
constexpr int nFijas = 13;

// Code definition and source text for the ESTADO field. The text goes through Tr when the codes
// are rebuilt, so the table keeps it untranslated.
const struct {
    const char* sDef;
    const char* sTexto;
} aCodigosEstado[] = {
    {"0", "Entrevista en curso"},
    {"1", "Finalizada"},
    {"2", "Aplazada"},
    {"3", "Rechazada por exceso cuotas"},
    {"4", "Rechazada en curso"},
    {"5", "Finalizada con exceso de cuotas"},
    {"6", "Finalizada (tarvik)"},
    {"7", "Rechazada (tarvik)"},
    {"8", "Rechazada por exceso de cuotas (tarvik)"},
    {"9", "Finalizada con exceso de cuotas offline (tarvik)"},
    {"10", "Rechazada por supervisión"},
    {"97", "Simulación de entrevista en curso"},
    {"98", "Finalizada en simulación"},
    {"99", "Rechazada en simulación"},
};

// Writes only while logging is on. Callers that run for every page or question test the same flag
// first, which spares building the string when it would be dropped.
void Log(const QString& s)
{
    if (gComun.fLogActivo) LogEstudio(s);
}

// Ends the load with an exception carrying the message in UTF-8. Being noreturn, it lets callers
// use a pointer right after a check that ends here.
[[noreturn]] void ErrorCarga(const QString& s) { throw std::runtime_error(s.toUtf8().toStdString()); }

// The counter holds the last number given out, so it is raised before being returned: from -1, the
// unset state, the first number is 0.
int SiguienteGenerador() { return ++gModelo.nMaxGenVar; }

// Duplicated generator numbers: the first field in the registry keeps its
// number, the later ones get new numbers when they are written. Then a
// counter not yet set starts above every number in use.
void ArreglaGeneradores(const TEstudioQue& e)
{
    // Gives -1 for an empty registry or when no field has a number, which matches the unset state
    // of the counter.
    auto maximo = [] {
        int n = -1;
        for (int i = 0; i < NumVariables(); ++i) n = std::max(n, DameVariable(i)->nGenerador);
        return n;
    };
    if (e.fGeneradoresRepetidos) {
        // The counter is raised to the highest number in use before any field gives its own up, so
        // replacements start above it. For fields numbered 5, 7, 5 and a counter at 6, the counter
        // becomes 7, the third field is set to -1 and later receives 8.
        gModelo.nMaxGenVar = std::max(gModelo.nMaxGenVar, maximo());
        QSet<int> vistos;
        for (int i = 0; i < NumVariables(); ++i) {
            TVariableQue* v = DameVariable(i);
            // Fields without a number are not duplicates of one another; they receive one when
            // written.
            if (v->nGenerador == -1) continue;
            if (vistos.contains(v->nGenerador))
                v->nGenerador = -1;
            else
                vistos.insert(v->nGenerador);
        }
    }
    if (gModelo.nMaxGenVar == -1) {
        int n = maximo();
        // Macros hold generator numbers too, so these also count towards the maximum; otherwise a
        // new field could take a number that a macro already uses.
        for (const auto& m : e.ListaMacros)
            for (int g : m->ilGeneradorVar) n = std::max(n, g);
        gModelo.nMaxGenVar = n;
    }
}

// Leaves the field with an empty code list. A linked field is given its own codes and loses its
// link name first, so that Clear does not act on the list it was linked to.
void RehaceCodigos(TVariableQue& v)
{
    if (v.CodigosEnlazados()) {
        v.NuevosCodigosPropios();
        v.sVarEnlaceCod.clear();
    }
    v.Codigos->Clear();
}

// Replaces the codes of these two fields on every save, from the table and from the study's
// languages, so changes made to them elsewhere do not last. nNum must be v's registry index, since
// NuevoCodigo receives the field by number. Other fields are left as they are.
void RehaceEstadoIdioma(const TEstudioQue& e, TVariableQue& v, int nNum)
{
    if (v.sNomVar == u"ESTADO") {
        RehaceCodigos(v);
        for (const auto& c : aCodigosEstado) NuevoCodigo(nNum, Tr(c.sTexto), QLatin1String(c.sDef));
    } else if (v.sNomVar == u"IDIOMA") {
        RehaceCodigos(v);
        // The language's number serves as the code definition and its description as the text.
        for (const auto& i : e.ListIdiomas) NuevoCodigo(nNum, i->sDescripcion, QString::number(i->nIdioma));
    }
}

// Builds the node of a system field. Identification, external texts and codes are written only
// when present. It must run after the generator number and the rebuilt codes are in place, because
// it copies both as they stand.
json::object NodoFijo(TVariableQue& v, int nId)
{
    json::object n;
    n["id"] = nId;
    n["nom"] = AJson(v.sNomVar);
    n["tip"] = int(v.Tipo);
    n["tam"] = v.nTamCamGra;
    n["ln1"] = v.nLon1;
    n["ln2"] = v.nLon2;
    n["vari"] = v.nVari;
    n["preg"] = v.nPreg;
    n["pag"] = v.nPag;
    n["gen"] = v.nGenerador;
    if (v.fIdentificativa) {
        n["identif"] = 1;
        // A side effect on the file-wide state: one identifying field is enough to set the flag,
        // and nothing here sets it back.
        gArchivo.fIdentif = true;
    }
    if (!v.ilTexExt.IsEmpty()) n["txtext"] = TextosBloque(v.ilTexExt, true);
    if (!v.Codigos->IsEmpty()) {
        json::array cods;
        for (const auto& c : *v.Codigos) {
            json::object o;
            o["def"] = AJson(c->DefCod);
            if (c->nFijo > 0) o["fijo"] = c->nFijo;
            if (c->nExcluyente == 1) o["exc"] = 1;
            // The condition is put in capitals except inside quotes, where the text is data and
            // its case matters.
            if (!c->sCondicion.isEmpty()) o["cnd"] = AJson(MayusculasFueraDeComillas(c->sCondicion));
            if (!c->Imagen.isEmpty()) {
                // Only the file name is stored, without its folder, and the sizes go with it: a
                // code with no image has none of the three keys.
                o["img"] = AJson(NombreSinCarpeta(c->Imagen));
                o["imgx"] = c->tamx;
                o["imgy"] = c->tamy;
            }
            o["noms"] = TextosBloque(c->ilTxtCods, true);
            cods.push_back(std::move(o));
        }
        n["cods"] = std::move(cods);
    }
    return n;
}

// Marks in the study the features that this field uses. It only adds marks, so the result for a
// study is the union over its fields, whatever their order.
void MarcaRasgosCampo(const TVariableQue& v)
{
    const int m = v.Metodo;
    if ((m >= 4 && m <= 10) || m == 14 || m == 15) MarcaRasgoEstudio(reFlash);
    if (v.fGrabarvid) MarcaRasgoEstudio(reGrabVideo);
    if (v.fGrabarimg) MarcaRasgoEstudio(reGrabFoto);
    if (v.fGrabar) MarcaRasgoEstudio(reGrabAudio);
    if (v.fEscritura) MarcaRasgoEstudio(reEscritura);
    if (v.fSubirFicheros) MarcaRasgoEstudio(reSubirFic);
    if (m == 16) MarcaRasgoEstudio(reSlider);
    // The first mark applies to any field of this method that is not tvMul; the second needs
    // fEstandar as well, so it never comes without the first.
    if (m == 2 && v.Tipo != tvMul) {
        MarcaRasgoEstudio(reComboBusquedaRwd);
        if (v.fEstandar) MarcaRasgoEstudio(reComboBusqueda);
    }
    // The cast gives null both when nHTML5 is empty and when it holds another kind of properties,
    // and either case ends the function before sTipo is read.
    const auto* h = dynamic_cast<const TPropsHTML5*>(v.nHTML5.get());
    if (m != 17 || !h) return;
    const std::pair<const char*, TRasgoEstudio> aWidgets[] = {{"fotopanel", reFotoPanel},   {"zonasimagen", reZonasImagen},
                                                              {"videoslider", reVideoSlider}, {"dragdrop", reDragDrop},
                                                              {"marcadortxt", reMarcadorTxt}, {"carrusel", reCarrusel}};
    // The type must match a name exactly. The names differ, so a field marks at most one of these
    // features, and an unlisted type marks none.
    for (const auto& [s, r] : aWidgets)
        if (h->sTipo == QLatin1String(s)) MarcaRasgoEstudio(r);
}

// Counts the texts of the header (-1) and footer (-2), the numbers that
// GuardarSeccionesEncabezadoPie uses up. Page texts start from this total: with 3 header and 2
// footer texts, those take 0 to 4 and the first page text gets 5.
int NumTextosEncabezadoPie()
{
    int n = 0;
    for (int t : {-1, -2})
        if (const TPregunta* q = DameEncabezadoPie(t)) n += q->ListText.Count();
    return n;
}

// The page's node; a field takes its running number and, when it has none,
// a new generator number.
template <class N> void NodoPagina(N& n, TPagina& p, int nPos, int& nVar, int& nTex)
{
    // nPos counts from 1 because page 0 belongs to the system fields.
    n["id"] = nPos;
    n["nom"] = AJson(p.sNombre);
    n["gnpag"] = p.nGeneraPag;
    if (p.fMacro) n["fmacro"] = 1;
    // For these numbers and for the orientation, -1 means not set and the key is omitted. An
    // orientation of 0 is written as "L" and other values as "P".
    if (p.nIdMacro != -1) n["idmacro"] = p.nIdMacro;
    if (p.nEjeMacro != -1) n["ejemacro"] = p.nEjeMacro;
    if (p.nOrientacion != -1) n["orientacion"] = p.nOrientacion == 0 ? "L" : "P";
    if (!p.sEntidad.isEmpty()) n["enti"] = AJson(p.sEntidad);
    if (p.ListPreg.IsEmpty()) return;
    // The callbacks capture q by reference, so the loop must point it at the current question
    // before GuardarNodo runs; one set of callbacks then serves the whole page.
    const TPregunta* q = nullptr;
    const TPregunta::TAnexosNodo<N> anexos{[&](N& o, int k) {
                                               // The file number comes from the running counter and
                                               // not from the field, so numbering follows page,
                                               // question and field order.
                                               o["id"] = nVar++;
                                               TVariableQue* v = q->ListVar[k];
                                               if (v->nGenerador == -1) {
                                                   // The new number is stored in the field as well as
                                                   // in the node, so a second save finds it and gives
                                                   // out no other.
                                                   v->nGenerador = SiguienteGenerador();
                                                   o["gen"] = v->nGenerador;
                                               }
                                           },
                                           [&](N& o) { o["id"] = nTex++; }};
    auto&& pregs = AbreLista(n, "pregs");
    for (const auto& pq : p.ListPreg) {
        q = pq.get();
        if (gComun.fLogActivo) Log(QStringLiteral("    Guarda Pregunta ") + QString::number(nPos - 1));
        {
            // This block ends the life of o before the next question's node is opened, which
            // matters when the node is being written straight into the text.
            auto&& o = NuevoObjeto(pregs);
            pq->GuardarNodo(o, false, false, false, &anexos);
        }
        // Marks are made for each field of the question, including those whose method needs no
        // mark; MarcaRasgosCampo decides.
        for (const TVariableQue* v : q->ListVar) MarcaRasgosCampo(*v);
        if (!q->ListVideo.IsEmpty()) MarcaRasgoEstudio(reVideo);
    }
}

// Loads the header (-1) or footer (-2). An absent or null section leaves the study without one,
// while a value of another type stops the load. Entries of "txts" and "imgs" that are not objects
// are skipped.
void LeeEncabezadoPie(const json::object& doc, std::string_view k, int nTipo)
{
    const json::value* val = doc.if_contains(k);
    if (!val || val->is_null()) return;
    if (!val->is_object())
        ErrorCarga(QStringLiteral("La sección \"%1\" no tiene el tipo esperado").arg(QLatin1String(k.data(), qsizetype(k.size()))));
    const json::object& n = val->get_object();
    Log(QStringLiteral("Carga encabezado/pie"));
    NuevoEncabezadoPie(nTipo, nTipo == -1 ? QStringLiteral("encabezado") : QStringLiteral("pie"), 15);
    TPregunta* q = DameEncabezadoPie(nTipo);
    if (!q) return;
    // The type stands in for both the question and page number. Being negative, it cannot clash
    // with design pages, which count from 1; the images below copy both values.
    q->nPregunta = nTipo;
    q->nPag = nTipo;
    q->sNomPre = q->sNombre = nTipo == -1 ? Tr("Encabezado") : Tr("Pie");
    q->PosX = 0;
    q->PosY = 0;
    q->LongX = 100;
    q->LongY = int(JLeeEntero(n, "ly"));
    q->color = TColor(JLeeEntero(n, "color"));
    if (const json::array* a = JArray(n, "txts"))
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            TTexto* t = new TTexto(q);
            q->ListText.Add(t);
            t->Cargar(v.get_object());
            // Each text and image also gets an entry in ListCompo that names it by index. The
            // index is read after Cargar, when the item has been registered or filled in.
            auto c = std::make_unique<TComp>();
            c->Tipo = Tctexto;
            c->nIndice = t->nTex;
            q->ListCompo.Add(std::move(c));
        }
    if (const json::array* a = JArray(n, "imgs"))
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            TImagen* i = new TImagen(q);
            q->ListImg.Add(i);
            // Registration comes before the numbers and the contents, and nImg is read only once
            // all of that is done.
            RegistraImagen(i);
            i->nPreg = q->nPreg;
            i->nPag = q->nPag;
            i->Cargar(v.get_object(), false, false);
            auto c = std::make_unique<TComp>();
            c->Tipo = TcImagen;
            c->nIndice = i->nImg;
            q->ListCompo.Add(std::move(c));
        }
}

}   // namespace

void GuardarSeccionesEncabezadoPie(TEstudioQue&, json::object& doc)
{
    // One counter runs through both sections, header first, so their texts never share a number.
    // It must stay in step with NumTextosEncabezadoPie, which tells the pages where to go on.
    int nTex = 0;
    for (const auto& [nTipo, k] : {std::pair{-1, "encabezado"}, std::pair{-2, "pie"}}) {
        TPregunta* q = DameEncabezadoPie(nTipo);
        // Without a header or footer its key is not written, and loading takes the missing key as
        // none.
        if (!q) continue;
        json::object n;
        n["ly"] = q->LongY;
        n["color"] = ColorARGB(q->color);
        if (!q->ListText.IsEmpty()) {
            json::array a;
            for (const auto& t : q->ListText) {
                json::object o = NodoTexto(*t);
                o["id"] = nTex++;
                a.push_back(std::move(o));
            }
            n["txts"] = std::move(a);
        }
        if (!q->ListImg.IsEmpty()) {
            json::array a;
            for (const auto& i : q->ListImg) {
                json::object o;
                i->Guardar(o, false);
                CopiaDeCarpetaAnterior(i->sFichero);
                a.push_back(std::move(o));
            }
            n["imgs"] = std::move(a);
        }
        doc[k] = std::move(n);
    }
}

// Each page is handed to pon as the writer of its node, which pon runs on a
// node of its own.
template <typename F> static void GuardaPaginas(TEstudioQue& e, F&& pon)
{
    // Has to come first: numbers are given out from here on, both to the system fields and inside
    // NodoPagina, and the counter must already be above those in use.
    ArreglaGeneradores(e);

    Log(QStringLiteral("Variables fijas, pantalla 0"));
    // Copies the study's name into the text of the first field, in the editing language, so that
    // the field written below carries the current name.
    if (TVariableQue* v = DameVariable(0); v && v->sNomVar == u"ESTUDIO") v->GuardaTexExt(gEdicion.nIdiomaEdicion, e.sNomEst);
    json::array fijas;
    // The minimum guards a registry with fewer than 13 entries.
    for (int i = 0; i < std::min(nFijas, NumVariables()); ++i) {
        TVariableQue* v = DameVariable(i);
        // A registry without the system fields: a design field is written
        // with its page only.
        if (v->nPag != 0) continue;
        // Number and codes are settled before NodoFijo takes its copy of the field.
        if (v->nGenerador == -1) v->nGenerador = SiguienteGenerador();
        RehaceEstadoIdioma(e, *v, i);
        fijas.push_back(NodoFijo(*v, i));
    }
    // Page 0 consists of one question of zero size that holds the system fields, the shape in
    // which CargaFijas looks for them. The list is moved out, so pon must run this writer once
    // only.
    pon([&](auto& n) {
        n["id"] = 0;
        n["nom"] = "Pag 0";
        auto&& pregs = AbreLista(n, "pregs");
        auto&& preg0 = NuevoObjeto(pregs);
        preg0["x"] = 0;
        preg0["y"] = 0;
        preg0["lx"] = 0;
        preg0["ly"] = 0;
        preg0["vars"] = std::move(fijas);
    });

    Log(QStringLiteral("Guarda Páginas"));
    // Starts at 13 even if fewer system fields were written, so design fields never take a number
    // from that range.
    int nVar = nFijas;
    int nTex = NumTextosEncabezadoPie();
    // With no macros in the study, the generator numbers of pages are reset to their 0-based
    // position and the macro flag is cleared: the third page gets "gnpag" 2 and "id" 3. With
    // macros present they are kept as they are.
    const bool fSinMacros = e.ListaMacros.IsEmpty();
    for (int p = 0; p < e.ListPag.Count(); ++p) {
        TPagina* pag = e.ListPag[p];
        if (fSinMacros) {
            pag->nGeneraPag = p;
            pag->fMacro = false;
        }
        if (gComun.fLogActivo) Log(QStringLiteral("  Guarda Página ") + QString::number(p + 1));
        // nVar and nTex are passed by reference, so their numbering continues from one page to the
        // next.
        pon([&](auto& n) { NodoPagina(n, *pag, p + 1, nVar, nTex); });
    }
}

// Straight into the text; on the reference road each page as a tree.
void GuardarSeccionPaginas(TEstudioQue& e, TTextoJsonPorPartes& texto)
{
    texto.AbreLista("paginas");
    if (texto.Entero()) {
        // The writer fills a tree, which is then handed over as one element of the list.
        GuardaPaginas(e, [&](auto&& escribe) {
            json::object n;
            escribe(n);
            texto.Elemento(std::move(n));
        });
    } else {
        GuardaPaginas(e, [&](auto&& escribe) {
            // The node writes into the open list and lives until the end of the lambda, so one
            // page is finished before the next begins.
            TObjetoTexto n = texto.ObjetoElemento();
            escribe(n);
        });
    }
    texto.CierraLista();
}

namespace {

constexpr int nMaxPreguntasPaginaDefecto = 10000;

}   // namespace

// A missing setting, text that is not a number, zero and negatives all give the default: "250"
// yields 250, while "0" and "abc" yield 10000.
int MaxPreguntasPagina()
{
    bool fOk = false;
    const int n = LeerConfigSiExiste(QStringLiteral("cuestionario"), QStringLiteral("maxpreguntaspagina")).toInt(&fOk);
    return fOk && n > 0 ? n : nMaxPreguntasPaginaDefecto;
}

// Shared by both ways of reading pages, so the same excess gives the same message. The limit is
// read again from the configuration here.
QString MensajeMaxPreguntasPagina(int nPagina, qsizetype nPreguntas)
{
    return Tr("La página %1 tiene %2 preguntas, más de las %3 que admite una página "
              "(cuestionario.maxpreguntaspagina).")
        .arg(nPagina)
        .arg(nPreguntas)
        .arg(MaxPreguntasPagina());
}

void CargarSeccionPaginas(TEstudioQue& e, const json::object& doc)
{
    const json::value* val = doc.if_contains("paginas");
    // A document without the section loads nothing and raises no error, but an empty array goes on
    // to CargaPaginasCon, which rejects it for lacking page 0.
    if (!val || val->is_null()) return;
    if (!val->is_array()) ErrorCarga(QStringLiteral("La sección \"paginas\" no tiene el tipo esperado"));
    const json::array& paginas = val->get_array();
    CargarPaginas(e, paginas.size(), [&](size_t i) -> const json::value& { return paginas[i]; });
}

namespace {

// A road's reading of the pages: the fixed fields of page 0 (false when it
// has no question of them); page i's own members into p, once its question
// count is found within the limit; then, p in the study, its questions.
class TLectorPaginas {
public:
    virtual ~TLectorPaginas() = default;
    virtual bool CargaFijas() = 0;
    // Prepara and CargaPreguntas must be called in pairs for the same page: both implementations
    // keep the page found by the first for use in the second.
    virtual void Prepara(size_t i, TPagina& p, int nMaxPreguntas) = 0;
    virtual void CargaPreguntas(TPagina& p) = 0;
};

void CargaPaginasCon(TEstudioQue& e, size_t nPaginas, TLectorPaginas& lector)
{
    Log(QStringLiteral("Carga páginas"));
    // Fields registered before this load lie below this index and are not attached again at the
    // end.
    const int nPrimera = NumVariables();
    if (nPaginas == 0 || !lector.CargaFijas()) ErrorCarga(QStringLiteral("La página 0 no tiene la pregunta de las variables fijas"));

    const int nMaxPreguntas = MaxPreguntasPagina();
    for (size_t i = 1; i < nPaginas; ++i) {
        auto pagina = std::make_unique<TPagina>(int(i));
        TPagina* p = pagina.get();
        p->nPagina = int(i);
        // Runs while the page is still outside the study, so one with too many questions stops the
        // load before it is added or its questions are read.
        lector.Prepara(i, *p, nMaxPreguntas);
        Log(QStringLiteral("   Carga página: ") + QString::number(i));
        e.ListPag.Add(std::move(pagina));
        lector.CargaPreguntas(*p);
        e.nMaxPre += p->ListPreg.Count();
        // Keeps the next number above every one loaded: at 4, a page with 7 moves it to 8. It has
        // to follow CargaPreguntas, because the document reader fills in the page's members only
        // there.
        if (p->nGeneraPag >= gModelo.nSigGenPag) gModelo.nSigGenPag = p->nGeneraPag + 1;
        ProgresoInc();
    }

    // Fields are attached to the questions their page and question numbers
    // name; a field naming none makes the file unloadable.
    for (int i = nPrimera; i < NumVariables(); ++i) {
        TVariableQue* v = DameVariable(i);
        Log(QString::number(i));
        // Fields of page 0 belong to no design question and stay unattached.
        if (v->nPag == 0) continue;
        // A negative page number is treated like a question that does not exist, and the load
        // stops.
        TPregunta* q = v->nPag > 0 ? DamePregunta(v->nPag, v->nPreg) : nullptr;
        if (!q)
            ErrorCarga(QStringLiteral("La variable %1 está en la pregunta %2 de la página %3, que no existe")
                           .arg(v->sNomVar)
                           .arg(v->nPreg)
                           .arg(v->nPag));
        // Fields join their question in registry order. One identifying field (fVarID) is enough
        // to mark the whole question.
        q->ListVar.Add(v);
        if (v->fVarID) q->fVarid = true;
    }
}

class TPaginasDocumento : public TLectorPaginas {
public:
    // Keeps a reference to the function, not a copy, so the function must outlive the reader.
    explicit TPaginasDocumento(const std::function<const json::value&(size_t)>& pagina) : pagina(pagina) {}
    bool CargaFijas() override
    {
        const json::array* vars = nullptr;
        const json::value& cero = pagina(0);
        if (cero.is_object())
            if (const json::array* pregs = JArray(cero.get_object(), "pregs"); pregs && !pregs->empty() && (*pregs)[0].is_object())
                vars = JArray((*pregs)[0].get_object(), "vars");
        // A missing "vars" is a failure for the caller, but an empty array is accepted and loads
        // no fields.
        if (!vars) return false;
        for (size_t i = 0; i < vars->size(); ++i) {
            if (!(*vars)[i].is_object()) continue;
            Log(QStringLiteral("       Carga variable fija: ") + QString::number(i));
            CargaVariableRegistrada((*vars)[i].get_object(), false);
        }
        return true;
    }
    void Prepara(size_t i, TPagina&, int nMaxPreguntas) override
    {
        const json::value& vPagina = pagina(i);
        if (!vPagina.is_object()) ErrorCarga(QStringLiteral("La página %1 no es un objeto").arg(i));
        // Points into the value returned by pagina(i), which must therefore stay valid until
        // CargaPreguntas has read it.
        n = &vPagina.get_object();
        if (const json::array* pregs = JArray(*n, "pregs"); pregs && pregs->size() > size_t(nMaxPreguntas))
            ErrorCarga(MensajeMaxPreguntasPagina(int(i), qsizetype(pregs->size())));
    }
    void CargaPreguntas(TPagina& p) override { CargarPaginaDocumento(*n, p, slVarOri, slVar, slVarDes); }

private:
    const std::function<const json::value&(size_t)>& pagina;
    const json::object* n = nullptr;
    // These lists are shared by all pages of one load, so what Cargar leaves in them for one page
    // is there for the next.
    QStringList slVarOri, slVar, slVarDes;
};

// A fault the On-Demand parser finds in a page's text.
[[noreturn]] void ErrorPaginaDemanda(size_t i, const EErrorDemanda& ex)
{
    ErrorCarga(QStringLiteral("La página %1 no se puede leer: %2").arg(i).arg(QString::fromUtf8(ex.what())));
}

class TPaginasDemanda : public TLectorPaginas {
public:
    explicit TPaginasDemanda(TLecturaEstudio& l) : lectura(l) {}
    // Walks down to the first question's "vars" step by step, since On-Demand values are read from
    // the text as they are reached. A missing key, a wrong type or an empty "pregs" gives false; a
    // parser fault becomes a load error naming page 0.
    bool CargaFijas() override
    {
        try {
            demanda::object& o = lectura.PaginaDemanda(0);
            demanda::value pregs, vars;
            if (!DMiembro(o, "pregs", pregs) || DTipo(pregs) != demanda::json_type::array) return false;
            demanda::array a = DToma(pregs.get_array());
            auto it = a.begin();
            if (it == a.end()) return false;
            demanda::value q = DToma(*it);
            if (DTipo(q) != demanda::json_type::object) return false;
            demanda::object qo = DToma(q.get_object());
            if (!DMiembro(qo, "vars", vars) || DTipo(vars) != demanda::json_type::array) return false;
            // Counts every element, also those skipped for not being objects, so the logged index
            // matches the position in the file.
            size_t nSig = 0;
            for (auto x : DToma(vars.get_array())) {
                demanda::value v = DToma(std::move(x));
                const size_t i = nSig++;
                if (DTipo(v) != demanda::json_type::object) continue;
                Log(QStringLiteral("       Carga variable fija: ") + QString::number(i));
                CargaVariableDemanda(v, false);
            }
            return true;
        } catch (const EErrorDemanda& ex) {
            ErrorPaginaDemanda(0, ex);
        }
    }
    void Prepara(size_t i, TPagina& p, int nMaxPreguntas) override
    {
        nPagina = i;
        std::optional<size_t> nPregs;
        try {
            n = &lectura.PaginaDemanda(i);
            // Its own members first; "pregs" is counted and left for later.
            CargarPaginaDemanda(*n, p, [&](demanda::value& v) {
                // Clearing first means that if "pregs" turns up again, only the latest one counts,
                // and one that is not an array leaves no count to check.
                nPregs.reset();
                if (DTipo(v) != demanda::json_type::array) return;
                demanda::array a = DToma(v.get_array());
                // Counting goes through the array without loading the questions, so the limit is
                // checked before any of them is created.
                nPregs = DToma(a.count_elements());
            });
        } catch (const EErrorDemanda& ex) {
            ErrorPaginaDemanda(i, ex);
        }
        // Stands outside the try, so this message is not caught there and wrapped as a parser
        // fault. Without a count there is nothing to compare.
        if (nPregs && *nPregs > size_t(nMaxPreguntas)) ErrorCarga(MensajeMaxPreguntasPagina(int(i), qsizetype(*nPregs)));
    }
    void CargaPreguntas(TPagina& p) override
    {
        try {
            demanda::value pregs;
            // A page without "pregs" is valid and simply has no questions.
            if (DMiembro(*n, "pregs", pregs)) CargarPreguntasDemanda(pregs, p);
        } catch (const EErrorDemanda& ex) {
            ErrorPaginaDemanda(nPagina, ex);
        }
    }

private:
    TLecturaEstudio& lectura;
    demanda::object* n = nullptr;
    // Kept from Prepara so that a fault met while reading the questions can name its page.
    size_t nPagina = 0;
};

}   // namespace

// Loads pages already parsed as trees; pagina is called with 0 for the system fields and then with
// each design page in order.
void CargarPaginas(TEstudioQue& e, size_t nPaginas, const std::function<const json::value&(size_t)>& pagina)
{
    TPaginasDocumento lector(pagina);
    CargaPaginasCon(e, nPaginas, lector);
}

void CargarPaginasPorPartes(TEstudioQue& e, TLecturaEstudio& l)
{
    // When On-Demand reading is not permitted, the pages are still taken one at a time from l, but
    // as trees through the document reader. Both ways end in CargaPaginasCon, so page checks and
    // field attachment are the same.
    if (!LecturaDemandaPermitida()) {
        CargarPaginas(e, l.NumPaginas(), [&](size_t i) -> const json::value& { return l.Pagina(i); });
        return;
    }
    TPaginasDemanda lector(l);
    CargaPaginasCon(e, l.NumPaginas(), lector);
}

void CargarPaginaDocumento(const json::object& n, TPagina& p, QStringList& slVarOri, QStringList& slVar,
                           QStringList& slVarDes)
{
    p.sNombre = JLeeTexto(n, "nom");
    // The presence of the key is enough, whatever its value, which fits the saving side:
    // NodoPagina writes it only for macro pages. Without "idmacro" or "ejemacro" the page keeps
    // its initial values.
    if (JTiene(n, "fmacro")) p.fMacro = true;
    if (JTiene(n, "idmacro")) p.nIdMacro = int(JLeeEntero(n, "idmacro"));
    if (JTiene(n, "ejemacro")) p.nEjeMacro = int(JLeeEntero(n, "ejemacro"));
    p.Cargar(n, slVarOri, slVar, slVarDes, false);
}

// The numbers -1 and -2 must match those used when saving, since they identify the header and the
// footer throughout.
void CargarSeccionEncabezado(TEstudioQue&, const json::object& doc) { LeeEncabezadoPie(doc, "encabezado", -1); }
void CargarSeccionPie(TEstudioQue&, const json::object& doc) { LeeEncabezadoPie(doc, "pie", -2); }
