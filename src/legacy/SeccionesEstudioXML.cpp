// The study-wide sections of the legacy reader: study settings and default
// styles, recorded errors, languages, protocol, quotas and versions.
#include "legacy/CargaXML.h"

#include "common/EstilosTexto.h"
#include "common/FormatoRegional.h"
#include "common/Paralelo.h"
#include "common/Progreso.h"
#include "editing/AlmacenCuotas.h"
#include "legacy/DocumentoXML.h"
#include "model/EstudioActual.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace {

constexpr const char* sEst = "/sulvane/cuestionario/";

// Every path in these sections is absolute: R("estudio/nombre") gives
// "/sulvane/cuestionario/estudio/nombre". So it is read from the document node that Doc returns,
// whichever node c.Raiz is.
std::string R(const char* s) { return std::string(sEst) + s; }
pugi::xml_node Doc(const TCargaXML& c) { return c.Raiz.root(); }

int Entero(const TCargaXML& c, const char* s) { return LeerEnteroXML(Doc(c), R(s)); }
bool Flag(const TCargaXML& c, const char* s) { return LeerFlagXML(Doc(c), R(s)); }
TColor Color(const TCargaXML& c, const char* s) { return LeerColorXML(Doc(c), R(s)); }

// Flags that only switch a style field on.
void FlagsEstilo(const pugi::xml_node& d, const std::string& sGrupo, TEstilo& s)
{
    // The names are appended straight to sGrupo, so it must end in "/". A flag read as false
    // leaves the field as the new style had it.
    if (LeerFlagXML(d, sGrupo + "bold")) s.bNegrita = true;
    if (LeerFlagXML(d, sGrupo + "italic")) s.bCursiva = true;
    if (LeerFlagXML(d, sGrupo + "underline")) s.bsub = true;
    if (LeerFlagXML(d, sGrupo + "strikeout")) s.btachado = true;
}

TEstilo& NuevoEstilo(TEstudioQue& e, int nID, const QString& sNombre)
{
    // The reference is taken before the pointer is moved: the list takes over the pointer while
    // the style itself stays at its address. Callers fill the style through the reference after it
    // is in the list, so a read that fails midway leaves a partly filled style there.
    auto s = std::make_unique<TEstilo>();
    s->ID = nID;
    s->Nombre = sNombre;
    TEstilo& r = *s;
    e.ListEstilos.Add(std::move(s));
    return r;
}

void ConfiguracionXML(TCargaXML& c)
{
    TEstudioQue& e = c.e;
    const pugi::xml_node d = Doc(c);
    LecturaTolerante([&] { e.sPlantilla = LeerTextoXML(d, R("configuracion/cuestionario/plantilla")); });
    e.nPorcent = Entero(c, "configuracion/pregunta/porcentaje");
    e.ListEstilos.Clear();
    // The list has just been emptied, so an index built over the former styles must not be used
    // again.
    OlvidaIndiceEstilosXML();
    // Styles 1 to 5 come from numbered groups: k = 3 reads "configuracion/pregunta/texto3/..."
    // into the style with ID 3, named Estilo_3. The table below goes on with IDs 6 to 9.
    for (int k = 1; k <= 5; ++k) {
        TEstilo& s = NuevoEstilo(e, k, QStringLiteral("Estilo_") + QString::number(k));
        const std::string g = R("configuracion/pregunta/texto") + std::to_string(k) + "/";
        FlagsEstilo(d, g, s);
        s.PosX = LeerEnteroXML(d, g + "PosX");
        s.PosY = LeerEnteroXML(d, g + "PosY");
        s.LongX = LeerEnteroXML(d, g + "LongX");
        s.LongY = LeerEnteroXML(d, g + "LongY");
        s.Name = RetornaFamiliaFuente(LeerTextoXML(d, g + "NomFont"));
        s.nAlineacion = LeerEnteroXML(d, g + "Alin");
        s.Size = LeerEnteroXML(d, g + "TamFont");
        s.Color = LeerEnteroXML(d, g + "ColFont");
    }
    e.ColorInterlineado = Entero(c, "configuracion/tablasitems/ColorInterlineado");
    struct TEstiloTabla {
        const char* sNombre;
        int nID;
        int TEstudioQue::*pCampo;
        const char* sGrupo;
        const char *sFuente, *sTam, *sColor;
    };
    // Each row ties a fixed style ID to the study field that refers to it, so ID and pCampo must
    // stay paired. sGrupo ends in "/" because the element names are appended to it.
    static const TEstiloTabla aEstilos[] = {
        {"Pregunta_tablaitems", 6, &TEstudioQue::EstiloTIpre, "configuracion/tablasitems/pregunta/", "NomFont",
         "TamFont", "ColFont"},
        {"Filas_tablaitems", 7, &TEstudioQue::EstiloTIFil, "configuracion/tablasitems/filas/", "NomFont", "TamFont",
         "ColFont"},
        {"Columnas_tablaitems", 8, &TEstudioQue::EstiloTICol, "configuracion/tablasitems/columnas/", "NomFont",
         "TamFont", "ColFont"},
        {"Texto_de_las_variables", 9, &TEstudioQue::EstiloVar, "configuracion/cuestionario/", "FontCode",
         "TamFontCode", "/sulvane/cuestionario/estudio/colorfuente"},
    };
    for (const TEstiloTabla& t : aEstilos) {
        TEstilo& s = NuevoEstilo(e, t.nID, QString::fromLatin1(t.sNombre));
        // The field gets its ID before the style's elements are read, so it already points to the
        // listed style if one of those reads fails.
        e.*t.pCampo = t.nID;
        const std::string g = R(t.sGrupo);
        FlagsEstilo(d, g, s);
        s.Name = RetornaFamiliaFuente(LeerTextoXML(d, g + t.sFuente));
        s.Size = LeerEnteroXML(d, g + t.sTam);
        // A colour name that starts with "/" is a full path and is read as it stands. The
        // variables' style uses this to take its colour from estudio/colorfuente, outside its own
        // group; the other rows read ColFont under g.
        s.Color = t.sColor[0] == '/' ? LeerEnteroXML(d, t.sColor) : LeerEnteroXML(d, g + t.sColor);
    }
    const std::pair<const char*, int TEstudioQue::*> aRespuesta[] = {
        {"tipcamp1", &TEstudioQue::nTipCamp1},   {"Camp1PosX", &TEstudioQue::Camp1PosX},
        {"Camp1PosY", &TEstudioQue::Camp1PosY},  {"Camp1LongX", &TEstudioQue::Camp1LongX},
        {"Camp1LongY", &TEstudioQue::Camp1LongY}, {"Camp2PosX", &TEstudioQue::Camp2PosX},
        {"Camp2PosY", &TEstudioQue::Camp2PosY},  {"Camp2LongX", &TEstudioQue::Camp2LongX},
        {"Camp2LongY", &TEstudioQue::Camp2LongY}, {"tipcamp3", &TEstudioQue::nTipCamp3},
    };
    for (const auto& [sNom, pCampo] : aRespuesta)
        e.*pCampo = LeerEnteroXML(d, R("configuracion/respuesta/") + sNom);
    const std::pair<const char*, TTipoVar> aMetodos[] = {
        {"Cat", tvCatNom}, {"Mul", tvMul}, {"NumMet", tvNumMet}, {"NumOrd", tvNumOrd}, {"Alf", tvAlf}};
    // The type's short name is a prefix of the element name, not a group: "Cat" reads
    // configuracion/campo/CatMet and configuracion/campo/CatSubMet into the entries of tvCatNom.
    for (const auto& [sTipo, t] : aMetodos) {
        const std::string g = R("configuracion/campo/") + sTipo;
        e.MetodoDef[t] = LeerEnteroXML(d, g + "Met");
        e.SubmetodoDef[t] = LeerEnteroXML(d, g + "SubMet");
    }
}

}   // namespace

QString CodigoEstudioXML(const QString& sFichero)
{
    const QString sNombre = QFileInfo(sFichero).fileName();
    const qsizetype k = sNombre.lastIndexOf(u'.');
    if (k < 0) return sNombre.toUpper();
    // The name is cut at the first place where the extension's text occurs, not at the last dot:
    // "est01.v2.xml" gives "EST01.V2", but "a.xml.xml" gives "A". Without a dot the whole name is
    // the code.
    return sNombre.left(sNombre.indexOf(sNombre.mid(k))).toUpper();
}

int BuildEscritorXML(const QString& sVersion)
{
    // Up to four characters, such as "3.0", carry no build number and give 0. Longer texts must
    // have at least three parts: "3.0.12" splits into 3, 0 and 12 and returns 12, while "10.25"
    // has two parts and throws.
    if (sVersion.size() <= 4) return 0;
    static const QRegularExpression reSep(QStringLiteral("[.,\\s]+"));
    const QStringList sl = sVersion.split(reSep, Qt::SkipEmptyParts);
    const QString sRuta = QStringLiteral("/sulvane/cuestionario/estudio/version_pelda");
    if (sl.size() < 3) throw ECargaXML(sRuta, sVersion, true);
    return EnteroXML(sl[2], sRuta);
}

void CargaEstudioYConfigXML(TCargaXML& c)
{
    TEstudioQue& e = c.e;
    e.sCodigo = CodigoEstudioXML(c.sFichero);
    e.Fuente.Style = 0;
    const pugi::xml_node d = Doc(c);
    e.sNomEst = LeerTextoXML(d, R("estudio/nombre"));
    // The default "3.0" is short enough for BuildEscritorXML to return 0, and NumeroVersionXML
    // later reads it as 3.0. The text must be set before either of them uses it.
    e.version_pelda = LeerConDefecto([&] { return LeerTextoXML(d, R("estudio/version_pelda")); },
                                     QStringLiteral("3.0"));
    gArchivo.nBuildFichero = BuildEscritorXML(e.version_pelda);
    e.fCuotas = Flag(c, "estudio/cuotas");
    e.longX = Entero(c, "estudio/longx");
    e.LongY = Entero(c, "estudio/longy");
    e.nFinPanFij = Entero(c, "estudio/finpanfij");
    e.ColorPre = Color(c, "estudio/colorpre");
    LecturaTolerante([&] { gModelo.nMaxGenVar = Entero(c, "estudio/GeneradorVars"); });
    e.ColorCmp = Color(c, "estudio/colorcampo");
    e.ColorFont = Color(c, "estudio/colorfuente");
    e.ColorPreInac = Color(c, "estudio/colorinact");
    e.ColorFondo = Color(c, "estudio/colorfondo");
    // Without the element the study keeps the value it had, instead of the read failing on a
    // missing path.
    if (ExisteXML(d, R("estudio/colorfondotrans"))) e.fColorFondoTrans = Flag(c, "estudio/colorfondotrans");
    LecturaTolerante([&] { e.Fuente.Color = Color(c, "estudio/colorfuente2"); });
    e.sVisEstilo = QStringLiteral("ESTANDAR");
    e.sVisTransicion.clear();
    e.nVisResolucion = 0;
    e.fVisSelSiempre = true;
    // The configuration is read as one tolerant step: a failure inside skips the rest of that
    // section, but what was stored up to then remains in the study.
    LecturaTolerante([&] { ConfiguracionXML(c); });
    // Called outside the tolerant step so that it also runs when the configuration stopped
    // halfway. The styles were added and filled after the first call, so no index made meanwhile
    // may outlive them.
    OlvidaIndiceEstilosXML();
}

void CargaErroresXML(TCargaXML& c)
{
    c.e.slErrores.clear();
    for (const pugi::xml_node& n : NodosXML(Doc(c), R("errores/*"))) c.e.slErrores << LeerTextoXML(n, "descripcion");
}

void CargaIdiomasXML(TCargaXML& c)
{
    LineaCargaLog(QStringLiteral("Carga de idiomas"));
    c.e.ListIdiomas.Clear();
    for (const pugi::xml_node& n : NodosXML(Doc(c), R("idiomas/*"))) {
        auto i = std::make_unique<TIdiomas>();
        TIdiomas& l = *i;
        // The language joins the list before its fields are read; l stays valid because only the
        // pointer moves. A failed read therefore leaves the language in the list with the fields
        // read so far.
        c.e.ListIdiomas.Add(std::move(i));
        l.nIdioma = LeerEnteroAtributoXML(n, 0);
        l.sDescripcion = LeerTextoXML(n, "descripcion");
        l.fdefecto = LeerFlagXML(n, "defecto");
        l.factivo = LeerFlagXML(n, "activo");
        // If several languages are marked as default, the last in document order sets the editing
        // language. If none is, the editing language keeps its earlier value.
        if (l.fdefecto) gEdicion.nIdiomaEdicion = l.nIdioma;
    }
}

void CargaProtocoloXML(TCargaXML& c)
{
    LineaCargaLog(QStringLiteral("Carga de protocolo"));
    // The final true asks for the media paths inside the texts to be adjusted, as fRutas does in
    // TraduccionXML.
    LeerTraduccionesXML(
        NodosXML(Doc(c), R("protocolo/*")), [&](int nIdioma, const QString& s) { c.e.GuardaProtocolo(nIdioma, s); },
        true);
}

namespace {

// A quota's texts in one walk over its children. A text equal to the same
// text of the quota before (the SQL texts mostly are) shares its string.
class TLectorCuotasXML {
public:
    // The quota of element n, handed to anade before it is filled.
    template <class F>
    void Lee(const pugi::xml_node& n, F&& anade)
    {
        // Default-initialised: its members' own initialisers, no zeroing first.
        std::unique_ptr<TCuotas> q(new TCuotas);
        TCuotas& k = *q;
        // The receiver owns the quota from here on and must keep it alive at the same address,
        // since k and the remembered strings point into it. Handing it over first also means that
        // a missing field leaves the unfinished quota with the receiver.
        anade(std::move(q));
        pugi::xml_node_struct* hallados[nCampos] = {};
        unsigned nHallados = 0;
        // Of the children only elements have a name (the parse keeps no
        // processing instruction): a text child is no field.
        for (pugi::xml_node h = n.first_child(); nHallados < nCampos && h; h = h.next_sibling()) {
            const int i = Campo(h.name());
            // The first child of each name wins and repeats are ignored. The walk ends as soon as
            // the four fields are found.
            if (i >= 0 && !hallados[i]) {
                hallados[i] = h.internal_object();
                ++nHallados;
            }
        }
        // The order must match aNombres and the numbers returned by Campo, as one index serves
        // these arrays and anteriores.
        QString* destinos[nCampos] = {&k.sCondicion, &k.sDescrip, &k.SqlCuota, &k.Sqltabaux};
        for (int i = 0; i < nCampos; ++i) {
            // Fields are checked and stored in turn, so a quota without sql_cuota already has its
            // condition and description when this throws.
            if (!hallados[i]) throw ECargaXML(RutaXML(n, aNombres[i]), QString(), false);
            Texto(i, pugi::xml_node(hallados[i]), *destinos[i]);
        }
        k.nSistema = 0;
        k.nTipo = 2;
    }

private:
    static constexpr int nCampos = 4;
    static constexpr std::string_view aNombres[nCampos] = {"cond_cuota", "desc_cuota", "sql_cuota", "sql_tab_aux"};
    // Whether the NUL-terminated s is the literal; it reads no byte of s past a difference.
    template <size_t N>
    static bool Es(const char* s, const char (&lit)[N])
    {
        // N counts the literal's closing NUL, so both ends must meet: "cond_cuota2" fails at its
        // last character, and a shorter "cond" fails at its own NUL before anything beyond it is
        // read.
        for (size_t i = 0; i < N; ++i)
            if (s[i] != lit[i]) return false;
        return true;
    }
    static bool Iguales(const char* a, const char* b)
    {
        for (;; ++a, ++b) {
            if (*a != *b) return false;
            if (!*a) return true;
        }
    }
    static int Campo(const char* s)
    {
        if (s[0] == 'c') return Es(s, "cond_cuota") ? 0 : -1;
        if (s[0] == 'd') return Es(s, "desc_cuota") ? 1 : -1;
        if (s[0] != 's') return -1;
        if (Es(s, "sql_cuota")) return 2;
        return Es(s, "sql_tab_aux") ? 3 : -1;
    }
    // The text of h into destino; the same text as the quota before shares
    // that quota's string, which stays where it is while the reader lives.
    void Texto(int i, const pugi::xml_node& h, QString& destino)
    {
        TAnterior& a = anteriores[i];
        // Of no child (""), or of one text node: its bytes; null for any other.
        const pugi::xml_node c = h.first_child();
        const pugi::xml_node_type t = c.type();
        const bool fSinHijos = t == pugi::node_null;
        const char* p = "";
        // Mixed or nested content, or several text nodes, gives null. Such a text goes through
        // TextoXML below and is never shared.
        if (!fSinHijos)
            p = (t == pugi::node_pcdata || t == pugi::node_cdata) && !c.next_sibling() ? c.value() : nullptr;
        // Shared only with a text read the same way (no child, or one text node).
        if (p && a.p && a.fSinHijos == fSinHijos && Iguales(p, a.p)) {
            // Copying a QString shares its data, so a repeated text is neither converted nor
            // allocated again. The remembered entry stays as it is: it still points to an earlier
            // quota with the same text.
            destino = *a.ps;
            return;
        }
        destino = p && !fSinHijos ? TextoUtf8XML(p) : TextoXML(h);
        // Both pointers are borrowed: p from the parsed document, ps from the quota just filled.
        // Neither may be released or changed while this reader is in use. A null p clears the
        // entry, so the next quota converts its own text.
        a = {p, fSinHijos, p ? &destino : nullptr};
    }
    struct TAnterior {
        const char* p = nullptr;   // its text's bytes; null: none to share
        bool fSinHijos = false;
        const QString* ps = nullptr;   // the quota's string
    };
    TAnterior anteriores[nCampos];
};

// Quotas from this many on are read in pieces at once.
constexpr size_t nMinCuotasParalelo = 4096;

// The quotas of the elements, appended to the study in order. A failure
// leaves those before it, and the one it stopped, in the study, as a read
// one at a time does.
void LeeCuotas(TEstudioQue& e, const std::vector<pugi::xml_node>& nodos)
{
    // Each quota adds one zero to both counter lists, which keeps the additions to the three lists
    // in step by position.
    auto anade = [&](std::unique_ptr<TCuotas> q) {
        e.ListaCuotas.Add(std::move(q));
        e.ilCuota.Add(0);
        e.ilCuotaReal.Add(0);
    };
    if (nodos.size() < nMinCuotasParalelo) {
        TLectorCuotasXML l;
        for (const pugi::xml_node& n : nodos) l.Lee(n, anade);
        return;
    }
    struct TTrozo {
        std::vector<std::unique_ptr<TCuotas>> cuotas;
        std::exception_ptr error;
    };
    // Pieces hold at least 1024 quotas, and there are at most four per thread. With 10000 quotas
    // and 8 threads this is min(9, 32) = 9 pieces.
    const size_t nTrozos = std::min(nodos.size() / 1024, size_t(HilosParalelo()) * 4);
    std::vector<TTrozo> trozos(nTrozos);
    EnParalelo(int(nTrozos), [&](int k) {
        TTrozo& t = trozos[size_t(k)];
        // The end of one piece is computed exactly as the start of the next, so no quota is
        // skipped or read twice. For 10000 quotas in 9 pieces, the first covers 0 to 1110 and the
        // last 8888 to 9999.
        const size_t a = nodos.size() * size_t(k) / nTrozos, b = nodos.size() * size_t(k + 1) / nTrozos;
        t.cuotas.reserve(b - a);
        // A reader remembers the previous quota, so it cannot be shared between threads. Each
        // piece has its own, and sharing of texts starts afresh in it.
        TLectorCuotasXML l;
        try {
            for (size_t i = a; i < b; ++i) l.Lee(nodos[i], [&](std::unique_ptr<TCuotas> q) { t.cuotas.push_back(std::move(q)); });
        } catch (...) {
            // The error is kept with its piece instead of leaving the parallel body, so that it
            // can be raised in document order below.
            t.error = std::current_exception();
        }
    });
    // The study's lists are touched only here, after the parallel work, and piece by piece. A
    // failed piece first hands over what it read, then its error ends the loop; quotas of later
    // pieces are dropped even if they were read well.
    for (TTrozo& t : trozos) {
        for (std::unique_ptr<TCuotas>& q : t.cuotas) anade(std::move(q));
        if (t.error) std::rethrow_exception(t.error);
    }
}

}   // namespace

void CargaCuotasXML(TCargaXML& c)
{
    LineaCargaLog(QStringLiteral("Carga de cuotas"));
    // The elements of cuotas/*, in document order.
    std::vector<pugi::xml_node> nodos;
    auto elemento = [](const pugi::xml_node& x) { return x.type() == pugi::node_element; };
    for (pugi::xml_node s = Doc(c).child("sulvane"); s; s = s.next_sibling("sulvane")) {
        // pugixml's search by name can also return nodes that are not elements, such as a
        // declaration, hence the type check at each level. Repeated elements of the same name are
        // all visited.
        if (!elemento(s)) continue;
        for (pugi::xml_node q = s.child("cuestionario"); q; q = q.next_sibling("cuestionario")) {
            if (!elemento(q)) continue;
            for (pugi::xml_node k = q.child("cuotas"); k; k = k.next_sibling("cuotas")) {
                if (!elemento(k)) continue;
                for (pugi::xml_node n = k.first_child();; n = n.next_sibling()) {
                    const pugi::xml_node_type t = n.type();
                    // A null handle reports node_null, so this one type read serves as both the
                    // end test and the element test.
                    if (t == pugi::node_null) break;
                    if (t == pugi::node_element) nodos.push_back(n);
                }
            }
        }
    }
    LeeCuotas(c.e, nodos);
    ProgresoInc();
}

void AgrupaCuotasXML(TCargaXML& c)
{
    // Runs on the list that CargaCuotasXML fills, so it must come after it. A study without quotas
    // skips the three steps.
    if (c.e.ListaCuotas.IsEmpty()) return;
    AgrupaCuotas();
    GeneraCuotasCompletas();
    CompletaCuotasBorradas();
}

void NumeroVersionXML(TCargaXML& c)
{
    // Only the first three characters count: "3.0.12" becomes "3.0". It is tried as "3,0" first
    // and then with the point, and the load fails only if neither form converts. version_pelda
    // must have been read before.
    const QString s3 = c.e.version_pelda.left(3);
    QString sComa = s3;
    sComa.replace(u'.', u',');
    const QChar cDec = FormatoRegional().DecimalSeparator;
    double d = 0;
    if (!TextoARealXML(sComa, cDec, d) && !TextoARealXML(s3, cDec, d))
        throw ECargaXML(QStringLiteral("/sulvane/cuestionario/estudio/version_pelda"), c.e.version_pelda, true);
    c.dVersion = d;
}

void CargaVersionesXML(TCargaXML& c)
{
    LineaCargaLog(QStringLiteral("Carga de versiones"));
    // The entry is added before the elements are looked up, so it is in the list even when the
    // section is empty and this throws.
    c.e.ListVersiones.Add(std::make_unique<TVersiones>());
    TVersiones& v = *c.e.ListVersiones.Last();
    const std::vector<pugi::xml_node> nodos = NodosXML(Doc(c), R("versiones/*"));
    if (nodos.empty()) throw ECargaXML(QString::fromStdString(R("versiones/*")), QString(), false);
    // Only the last element in document order is read; earlier versions in the file are passed
    // over.
    v.guid = LeerTextoXML(nodos.back(), "guid");
    v.version = LeerEnteroAtributoXML(nodos.back(), 0);
}
