/*
 * Builds a new study from the settings document, frees its lists in a set order, and looks up,
 * copies and renders its styles. The constructor resets shared counters and runs
 * LeerConfiguracion, which reads through TLectorConfig, so an absent key falls back to a fixed
 * default or to the member's initial value. Styles are loaded before the default classes because
 * some of those are taken from the first style. BuscarDiferenciasTxtAuto adds automatic texts that
 * the study lacks, and EstilosaCSS joins the rendered styles into one sheet.
 */
#include "model/TEstudioQue.h"

#include "common/Imagenes.h"
#include "common/Config.h"
#include "model/EstudioActual.h"
#include "common/Globales.h"
#include "model/GlobalesModelo.h"
#include "common/Log.h"
#include "common/TextosAutoArchivo.h"
#include "common/Traduccion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <algorithm>

namespace {

// Dotted-key reads of the settings document with the presence rules of a new
// study: "present" means a value other than null.
class TLectorConfig {
public:
    // Keeps a reference, so the document must outlive the reader.
    explicit TLectorConfig(const json::object& d) : doc(d) {}

    const json::value* Valor(std::string_view sec, std::string_view clave) const
    {
        return ValorConfig(doc, sec, clave);
    }
    bool Tiene(std::string_view sec, std::string_view clave) const { return Valor(sec, clave) != nullptr; }
    int Entero(std::string_view sec, std::string_view clave, int nDef = 0) const
    {
        const json::value* v = Valor(sec, clave);
        return v ? int(JComoEntero(*v)) : nDef;
    }
    QString Texto(std::string_view sec, std::string_view clave, const QString& sDef = QString()) const
    {
        const json::value* v = Valor(sec, clave);
        return v ? JValorComoTexto(*v) : sDef;
    }
    // fDef covers absence alone: a present value other than 1, such as 0 or 2, gives false even
    // when fDef is true.
    bool Uno(std::string_view sec, std::string_view clave, bool fDef) const
    {
        const json::value* v = Valor(sec, clave);
        return v ? JComoEntero(*v) == 1 : fDef;
    }
    // EnteroSi and TextoSi pass the member as its own default, so an absent key leaves its initial
    // value alone.
    void EnteroSi(std::string_view sec, std::string_view clave, int& n) const { n = Entero(sec, clave, n); }
    void TextoSi(std::string_view sec, std::string_view clave, QString& s) const { s = Texto(sec, clave, s); }
    // A text setting read as an integer; nDef when absent or not a number.
    int TextoEntero(std::string_view sec, std::string_view clave, int nDef) const
    {
        // The whole text must be an integer: " 40 " is trimmed and gives 40, while "40%" or an
        // absent key gives nDef.
        bool ok = false;
        const int n = Texto(sec, clave).trimmed().toInt(&ok);
        return ok ? n : nDef;
    }
    const json::value* Raiz(std::string_view clave) const
    {
        const json::value* v = doc.if_contains(clave);
        return v && !v->is_null() ? v : nullptr;
    }

private:
    const json::object& doc;
};

// The whole text of templates/<name> in the program folder; empty when the
// name is empty, leaves the folder or names no file.
QString LeerHojaEstilos(const QString& sNombre)
{
    // The name comes from the settings and is joined to a path, so it must pass this test before
    // the file is opened.
    if (!EsNombreArchivoPlano(sNombre)) return QString();
    QFile f(gComun.sCarpetaPrograma + QStringLiteral("templates/") + sNombre);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(f.readAll());
}

// The first "*.dot" file of the program folder, by name.
QString PrimeraPlantillaWord()
{
    const QStringList sl = QDir(gComun.sCarpetaPrograma).entryList({QStringLiteral("*.dot")}, QDir::Files, QDir::Name);
    return sl.isEmpty() ? QString() : sl.first();
}

// Pairs the key prefix of a field type with the index of its defaults in MetodoDef and the arrays
// beside it; another type with configurable defaults needs a row here.
struct TCampoPorTipo {
    const char* sPrefijo;
    TTipoVar tipo;
};
const TCampoPorTipo aCamposPorTipo[] = {
    {"cat", tvCatNom}, {"mul", tvMul}, {"nummet", tvNumMet}, {"numord", tvNumOrd}, {"alf", tvAlf},
};

// Joins the key parts: "cat" and "met" give "catmet". The result is a temporary that lasts for the
// call it is passed to, so no string_view of it may be kept.
std::string Clave(const char* sPrefijo, const char* sSufijo) { return std::string(sPrefijo) + sSufijo; }

}   // namespace

TEstudioQue::TEstudioQue()
{
    nCodAcc = 1;
    // These counters live outside the study, so building one restarts them for all code that
    // shares gModelo.
    gModelo.nMaxGenVar = -1;
    gModelo.nSigGenPag = 1;
    LeerConfiguracion();
}

// Fills a newly built study. Order matters: transparency is read first and may be switched on
// later, styles precede the classes, and ClaseVar precedes ClaseTIVar. Styles and ID fields are
// appended, so a second call on the same study would double them.
void TEstudioQue::LeerConfiguracion()
{
    if (!ExisteConfig()) CrearConfigDefecto();
    json::object doc;
    try {
        doc = LeerDocumentoConfig();
    } catch (const EErrorArchivo&) {
        // No settings file could be written: the fixed defaults stand.
    }
    // After a failed read doc is still empty, so the reads below give their defaults and no second
    // path is needed.
    const TLectorConfig c(doc);

    // Design view. A key missing inside "cuestionario" takes the value of a
    // missing "cuestionario".
    ColorFont = c.Entero("cuestionario", "colfontactiva", 0);
    ColorPre = c.Entero("cuestionario", "colpregactiva", 0xC2D8BE);
    ColorCmp = c.Entero("cuestionario", "colcampoactiva", 0xE1C7A2);
    ColorPreInac = c.Entero("cuestionario", "colpreginactiva", 0xC0C0C0);
    ColorFondo = c.Entero("cuestionario", "colfondo", ColorFondo);
    longX = c.Entero("cuestionario", "longx", 700);
    LongY = c.Entero("cuestionario", "longy", 525);
    c.EnteroSi("cuestionario", "nuevapag", nNuevaPag);
    fColorFondoTrans = c.Uno("cuestionario", "colfondotrans", false);
    fColorCmpTrans = c.Uno("cuestionario", "colcampotrans", false);
    Fuente.Name = c.Texto("cuestionario", "fontcode", QStringLiteral("Ms Sans Serif"));
    Fuente.Color = c.Entero("cuestionario", "colfontcode", 0);
    Fuente.Size = c.Entero("cuestionario", "tamfontcode", 8);
    Fuente.Style = 0;

    // The Word template is a design setting too: none without "cuestionario".
    if (c.Raiz("cuestionario"))
        sPlantilla = c.Tiene("cuestionario", "plantilla") ? c.Texto("cuestionario", "plantilla") : PrimeraPlantillaWord();
    // Size, position and repeat of the background are read together with an image; without one
    // they keep their initial values.
    if (c.Tiene("cuestionario", "fondo")) {
        sFondoImagen = c.Texto("cuestionario", "fondo");
        c.EnteroSi("cuestionario", "fondosize", nFondoSize);
        c.EnteroSi("cuestionario", "fondowidth", nFondoWidth);
        c.EnteroSi("cuestionario", "fondoheight", nFondoHeight);
        c.EnteroSi("cuestionario", "fondoposition", nFondoPosition);
        c.EnteroSi("cuestionario", "fondorepeat", nFondoRepeat);
    }
    // Runtime display; a key missing beside "estilo" keeps the default of a
    // missing "estilo" (no custom screen of 0 x 0).
    if (c.Tiene("cuestionario", "estilo")) {
        sVisEstilo = c.Texto("cuestionario", "estilo");
        c.TextoSi("cuestionario", "transicion", sVisTransicion);
        c.EnteroSi("cuestionario", "resolucion", nVisResolucion);
        c.EnteroSi("cuestionario", "h", nHor);
        c.EnteroSi("cuestionario", "v", nVer);
        c.TextoSi("cuestionario", "estilopan", sEstiloPan);
        c.EnteroSi("cuestionario", "ajustar", nAjustar);
        fAjustar = c.Uno("cuestionario", "chkajustar", fAjustar);
        fCentrar = c.Uno("cuestionario", "chkcentrar", fCentrar);
    }
    fVisSelSiempre = c.Uno("cuestionario", "opcvissiempre", true);
    fElimBarra = c.Uno("cuestionario", "ocultabarra", false);

    nPorcent = c.TextoEntero("pregunta", "porcentaje", 50);
    nSeparacion = c.TextoEntero("pregunta", "sep_componentes", 1);
    // Presence counts, not content: "autoalto" set to 0 still gives 1. Several flags of
    // "tablasitems" below are read the same way.
    nAltoAuto = c.Tiene("pregunta", "autoalto") ? 1 : 0;
    // Can switch transparency on but not off, and must follow the read of "colfondotrans", which
    // would overwrite it.
    if (c.Tiene("pregunta", "colorfondotrans")) fColorFondoTrans = true;

    if (const json::value* v = c.Raiz("estilos"); v && v->is_array()) {
        int n = 0;
        // IDs follow the position in the array, from 1. An element that isn't an object still
        // becomes a style with default values, so after a bad second element the third keeps ID 3.
        for (const json::value& e : v->get_array()) {
            ++n;
            auto st = std::make_unique<TEstilo>();
            if (e.is_object()) st->CargarConfig(e.get_object(), n);
            else st->ID = n;
            ListEstilos.Add(std::move(st));
        }
    }
    if (const json::value* v = c.Raiz("fichero_css")) CSS = LeerHojaEstilos(JValorComoTexto(*v));
    if (const json::value* v = c.Raiz("fichero_cssrwd")) CSSRWD = LeerHojaEstilos(JValorComoTexto(*v));
    if (const json::value* v = c.Raiz("ficheros_externos")) sFichExtern = JValorComoTexto(*v);
    if (const json::value* v = c.Raiz("palabras_prohibidas")) sPalabrasProhibidas = JValorComoTexto(*v);
    if (const json::value* v = c.Raiz("camposid"); v && v->is_array()) {
        for (const json::value& e : v->get_array()) {
            if (!e.is_object()) continue;
            auto id = std::make_unique<TVariablesID>();
            id->funcion = JLeeTexto(e.get_object(), "func");
            id->sVariable = JLeeTexto(e.get_object(), "nomvar");
            id->factiva = JLeeBool(e.get_object(), "activo");
            ilVarsID.Add(std::move(id));
        }
    }

    ColorInterlineado = c.Entero("tablasitems", "colorinterlineado");
    c.EnteroSi("tablasitems", "ninterlineado", nInterlineado);
    fNoOscurecerInterlin = c.Tiene("tablasitems", "noscuro");
    c.EnteroSi("tablasitems", "tiponormal", ntiponormal);
    c.EnteroSi("tablasitems", "metodonormal", nmetodonormal);
    // A negative value counts as absent: -1 in the file leaves ntipovaloracion at its initial
    // value, while 0 is taken.
    if (c.Entero("tablasitems", "tipovaloracion", -1) >= 0) ntipovaloracion = c.Entero("tablasitems", "tipovaloracion");
    c.EnteroSi("tablasitems", "metodovaloracion", nmetodovaloracion);
    c.EnteroSi("tablasitems", "tipotexto", ntipotexto);
    btextomulti = c.Uno("tablasitems", "ntextomulti", false);
    c.EnteroSi("tablasitems", "nlineasmulti", nlineasmulti);
    c.TextoSi("tablasitems", "valintronormal", valintronormal);
    c.TextoSi("tablasitems", "valintroval", valintroval);
    c.TextoSi("tablasitems", "valintrorep", valintrorep);
    c.TextoSi("tablasitems", "valintroran", valintroran);
    c.TextoSi("tablasitems", "valintrotexto", valintrotexto);
    c.TextoSi("tablasitems", "nsvaloracion", nsvaloracion);
    c.TextoSi("tablasitems", "nsreparto", nsreparto);
    c.TextoSi("tablasitems", "nsranking", nsranking);
    c.TextoSi("tablasitems", "nstexto", nstexto);
    c.TextoSi("tablasitems", "ncvaloracion", ncvaloracion);
    c.TextoSi("tablasitems", "ncreparto", ncreparto);
    c.TextoSi("tablasitems", "ncranking", ncranking);
    c.TextoSi("tablasitems", "nctexto", nctexto);
    if (c.Tiene("tablasitems", "nscroll")) nscroll = true;
    c.EnteroSi("tablasitems", "may", may);
    c.EnteroSi("tablasitems", "porencab", porencab);
    c.EnteroSi("tablasitems", "porpie", porpie);
    c.EnteroSi("tablasitems", "porfilas", porfilas);
    c.EnteroSi("tablasitems", "porfilasdcha", porfilasdcha);
    c.EnteroSi("tablasitems", "ancho", ancho);
    if (c.Tiene("tablasitems", "plegado")) plegado = true;
    if (c.Tiene("tablasitems", "horiz")) horiz = true;
    if (c.Tiene("tablasitems", "separa")) separa = true;
    if (c.Tiene("tablasitems", "rad")) rad = true;
    fImprescindibleTabla = c.Uno("tablasitems", "nece", true);

    // CSS classes of new components.
    const QString sPrimerEstilo = ListEstilos.IsEmpty() ? QString() : ListEstilos.First()->Nombre;
    // The inner call supplies the default of the outer one: "clasecampo" wins, then "estilocampo",
    // then the value ClaseVar already has. Table classes below chain in the same way.
    ClaseVar = c.Texto("pregunta", "clasecampo", c.Texto("pregunta", "estilocampo", ClaseVar));
    // Needs the style list filled above; without styles sPrimerEstilo is empty, and so are these
    // three classes unless a key names them.
    ClaseTexto = c.Texto("pregunta", "clasetexto", sPrimerEstilo);
    ClaseTextodo = c.Texto("pregunta", "clasetextodo", sPrimerEstilo);
    ClaseTextodor = c.Texto("pregunta", "clasetextodor", sPrimerEstilo);
    ClaseTIPre = c.Texto("tablasitems", "clasepregunta", c.Texto("tablasitems", "estilopregunta", ClaseTIPre));
    ClaseTIFil = c.Texto("tablasitems", "clasefil", c.Texto("tablasitems", "estilofil", ClaseTIFil));
    ClaseTICol = c.Texto("tablasitems", "clasecol", c.Texto("tablasitems", "estilocol", ClaseTICol));
    ClaseSubTICol = c.Texto("tablasitems", "clasesubcol",
                            c.Texto("tablasitems", "estiloscol", c.Texto("tablasitems", "estilocol")));
    ClaseTIPie = c.Texto("tablasitems", "clasepie",
                         c.Texto("tablasitems", "estilopie", c.Texto("tablasitems", "estilopregunta")));
    // Takes the field class settled above as its default, so a configured field class reaches the
    // tables too.
    ClaseTIVar = c.Texto("tablasitems", "clasecampo", ClaseVar);

    nTipCamp1 = c.TextoEntero("respuesta", "tipcamp1", 0);
    nTipCamp3 = c.TextoEntero("respuesta", "tipcamp3", 0);
    Camp1PosX = c.Entero("respuesta", "camp1posx");
    Camp1PosY = c.Entero("respuesta", "camp1posy");
    Camp1LongX = c.Entero("respuesta", "camp1longx");
    Camp1LongY = c.Entero("respuesta", "camp1longy");
    Camp2PosX = c.Entero("respuesta", "camp2posx");
    Camp2PosY = c.Entero("respuesta", "camp2posy");
    Camp2LongX = c.Entero("respuesta", "camp2longx");
    Camp2LongY = c.Entero("respuesta", "camp2longy");

    for (const TCampoPorTipo& t : aCamposPorTipo) {
        // Method and submethod become 0 when absent; the two reads after them keep the array's own
        // initial value.
        MetodoDef[t.tipo] = c.Entero("campo", Clave(t.sPrefijo, "met"));
        SubmetodoDef[t.tipo] = c.Entero("campo", Clave(t.sPrefijo, "submet"));
        c.EnteroSi("campo", Clave(t.sPrefijo, "noscuro"), NoOscureceDef[t.tipo]);
        c.EnteroSi("campo", Clave(t.sPrefijo, "botones"), BotonesDef[t.tipo]);
    }
    nTamRadCheck = c.Entero("campo", "tamradio");
    if (c.Tiene("campo", "transcolorcampo")) fColorCmpTrans = true;
    fImprescindibleCampo = c.Uno("campo", "nece", true);
}

// Empties the lists explicitly, since plain member destruction would follow the reverse order of
// declaration. A new list whose objects are reached by others while they are destroyed needs a
// place in this order.
TEstudioQue::~TEstudioQue()
{
    sNomEst.clear();
    sFiltro.clear();
    sDesFil.clear();
    // Pages first; what is freed afterwards never reaches back into them.
    ListPag.Clear();
    idEncabezado.reset();
    idPie.reset();
    ListaMacros.Clear();
    ListPreg.Clear();
    GrupListPreg.Clear();
    ListGrupCodificacion.Clear();
    ListTablasXML.Clear();
    ListTablasJerarquia.Clear();
    ListaCuotas.Clear();
    ilCuota.Clear();
    ilCuotaReal.Clear();
    ListaCuotasBorradas.Clear();
    ListaCuotasCompletas.Clear();
    ListaGrpCuotas.Clear();
    ListFlu.Clear();
    ListAcciones.Clear();
    ListInci.Clear();
    ListObs.Clear();
    ListTablasItems.Clear();
    ListArbolJerar.Clear();
    ListEntidades.Clear();
    ListMedia.Clear();
    ListIdiomas.Clear();
    ListEstilos.Clear();
    ListEstilosTemp.Clear();
    ListControlesValidacion.Clear();
    ilProtocolo.Clear();
    ilInstrucciones.Clear();
    ListFiltrosEntrev.Clear();
    ilVarsID.Clear();
    slListaVarsRota.clear();
    ListVersiones.Clear();
    nSelIndividuo.reset();
    // The remaining lists go with the members.
}

void TEstudioQue::Borraidioma(int nidioma)
{
    BorraTxtIdioma(ilProtocolo, nidioma);
    BorraTxtIdioma(ilInstrucciones, nidioma);
}

// Adds the automatic texts and page texts whose ids the study lacks, filled in one language. False
// means that there is no language or the base file can't be read; true says the comparison ran,
// even if nothing was added.
bool TEstudioQue::BuscarDiferenciasTxtAuto()
{
    if (ListIdiomas.IsEmpty()) return false;
    // The last language stays chosen when none matches the one being edited; the list isn't empty
    // here, so the pointer is valid.
    const TIdiomas* idioma = ListIdiomas.Last();
    for (const auto& i : ListIdiomas)
        if (i->nIdioma == gEdicion.nIdiomaEdicion) {
            idioma = i.get();
            break;
        }
    json::object base;
    try {
        base = LeerArchivoTextosAuto(nTextosBase);
    } catch (const EErrorArchivo&) {
        return false;
    }
    // The picked language's translations, by kind and id; the last match wins
    // as in LeerTextoAutoIdioma.
    QHash<qint64, QString> txt, pag;
    try {
        // A system language finds its translations in the base document already read; others need
        // the user file. A failure there is caught apart from the first read, so that missing
        // translations don't stop ids from being added.
        const json::object fuente = idioma->fSistema ? base : LeerArchivoTextosAuto(nTextosUsuario);
        if (const auto nLeng = BuscarIdiomaTextos(fuente, idioma->sIdiomaAuto)) {
            RecorrerTraduccionesIdioma(fuente, "textos", *nLeng, [&](qint64 id, const QString& s) { txt[id] = s; });
            RecorrerTraduccionesIdioma(fuente, "pagaa", *nLeng, [&](qint64 id, const QString& s) { pag[id] = s; });
        }
    } catch (const EErrorArchivo&) {
        // No user texts file: the new texts stay empty.
    }
    auto completar = [&](std::string_view sLista, TListaPropia<TTXTAuto>& lista, const QHash<qint64, QString>& trad) {
        const json::array* a = JArray(base, sLista);
        if (!a) return;
        for (const json::value& v : *a) {
            if (!v.is_object()) continue;
            const int id = int(JLeeEntero(v.get_object(), "id"));
            bool fTiene = false;
            // The check also sees texts added by this loop, so an id repeated in the base is added
            // once and a second run adds nothing.
            for (const auto& t : lista)
                if (t->id == id) fTiene = true;
            if (fTiene) continue;
            auto t = std::make_unique<TTXTAuto>();
            t->id = id;
            // An id without a translation gets an empty string from value().
            t->GuardaTxtAuto(idioma->nIdioma, trad.value(id));
            lista.Add(std::move(t));
        }
    };
    completar("textos", ilTextosAuto, txt);
    completar("pagaa", ilPagAuto, pag);
    return true;
}

QString TEstudioQue::CrearEstilosjSon() const
{
    json::array a;
    for (const auto& e : ListEstilos) {
        json::object o;
        e->Guardar(o);
        a.push_back(std::move(o));
    }
    // The JSON text is pure ASCII, so fromLatin1 converts it without loss.
    return QString::fromLatin1(JsonATextoAscii(a));
}

// Returns the style's ID, not its position, and the two can differ; -1 means no such name.
int TEstudioQue::BuscarEstilo(const QString& sEstilo) const
{
    const int i = BuscarIndexEstilo(sEstilo);
    return i < 0 ? -1 : ListEstilos[i]->ID;
}

int TEstudioQue::BuscarIndexEstilo(const QString& sEstilo) const
{
    // The comparison is exact and case-sensitive; with duplicate names the first wins.
    for (int i = 0; i < ListEstilos.Count(); ++i)
        if (ListEstilos[i]->Nombre == sEstilo) return i;
    return -1;
}

TEstilo* TEstudioQue::RetornaEstilo(int nInd) const
{
    for (const auto& e : ListEstilos)
        if (e->ID == nInd) return e.get();
    return nullptr;
}

TEstilo* TEstudioQue::BuscarEstiloTemp(int nEst) const
{
    for (const auto& e : ListEstilosTemp)
        if (e->ID == nEst) return e.get();
    return nullptr;
}

TEstilo* TEstudioQue::BuscarClaseTemp(const QString& sClase) const
{
    for (const auto& e : ListEstilosTemp)
        if (e->Nombre == sClase) return e.get();
    return nullptr;
}

int TEstudioQue::SiguienteIDEstilo() const
{
    // Highest ID plus one: 1, 2 and 5 give 6, and an empty list gives 1. Gaps are not filled.
    int nMax = 0;
    for (const auto& e : ListEstilos) nMax = std::max(nMax, e->ID);
    return nMax + 1;
}

int TEstudioQue::ReplicarEstilo(const TEstilo& EstiloTemp)
{
    // ID and name are set before CopiaAspecto, which keeps them; letter case and line height stay
    // at the defaults of a new style. The ID is copied out before the move leaves e empty.
    auto e = std::make_unique<TEstilo>();
    e->ID = SiguienteIDEstilo();
    e->Nombre = Tr("Estilo_copiado_%s").replace(QLatin1String("%s"), QString::number(e->ID));
    e->CopiaAspecto(EstiloTemp);
    const int nID = e->ID;
    ListEstilos.Add(std::move(e));
    return nID;
}

QString TEstudioQue::EstilosaCSS() const
{
    QString s;
    // The style name becomes the class selector as it stands. Double quotes in the declarations
    // turn into single ones, which CSS accepts equally around strings.
    for (const auto& e : ListEstilos)
        s += QStringLiteral(" .") + e->Nombre + QStringLiteral(" {") + e->EstiloaCSS().replace(u'"', u'\'') +
             QStringLiteral("} ");
    if (nTamRadCheck >= 1 && nTamRadCheck <= 3) {
        // Settings 1, 2 and 3 give 14, 20 and 26 px; a value outside that range adds no rule. The
        // checkbox font is one pixel smaller: 13, 19 or 25.
        const int n = 14 + 6 * (nTamRadCheck - 1);
        const QString t = QString::number(n);
        s += QStringLiteral(" input[type='radio']{width: ") + t + QStringLiteral("px !important;height: ") + t +
             QStringLiteral("px !important;cursor:pointer;font-size:") + t + QStringLiteral("px} ") +
             QStringLiteral(".mblradiobutton{border-radius: ") + t + QStringLiteral("px !important;}");
        s += QStringLiteral(" input[type='checkbox']{width: ") + t + QStringLiteral("px !important;height: ") + t +
             QStringLiteral("px !important;cursor:pointer;font-size:") + QString::number(n - 1) +
             QStringLiteral("px} ");
    }
    return s;
}
