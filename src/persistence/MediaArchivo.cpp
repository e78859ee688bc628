// The nodes of images, sounds and videos: file names with their repair,
// display flags, jumps, filters, default values and the embedded bytes.
#include "persistence/MediaArchivo.h"

#include "editing/NombreMedia.h"
#include "persistence/BloquesVariableComun.h"

#include "checking/ValidaExpresion.h"
#include "common/Globales.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Nombres.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "persistence/VariableDemanda.h"

#include <QDir>
#include <QFileInfo>

// A name passes only when it is a single path component: no separator of either kind, no colon,
// not a dot entry. So "a.png" passes while "img/a.png", "C:a.png" and the empty name are refused.
bool EsNombreArchivoSimple(const QString& sNombre)
{
    return !sNombre.isEmpty() && sNombre != u"." && sNombre != u".." && !sNombre.contains(u'/') &&
           !sNombre.contains(u'\\') && !sNombre.contains(u':') && !SaleDeCarpeta(sNombre);
}

QString NombreSinCarpeta(const QString& sNombre)
{
    // lastIndexOf gives -1 when a separator is absent, so a bare name has p = -1 and mid(0)
    // returns it whole. With mixed separators the later one wins: "C:\fotos/a.png" gives "a.png".
    // A name that ends in a separator gives an empty result.
    const qsizetype p = std::max(sNombre.lastIndexOf(u'/'), sNombre.lastIndexOf(u'\\'));
    return sNombre.mid(p + 1);
}

// Best effort: nothing is copied, and the caller is not told, when either folder is unset, both
// are the same once cleaned, the name is not a plain one, or the read or write throws
// EErrorArchivo.
void CopiaDeCarpetaAnterior(const QString& sFichero)
{
    const QString& sAnt = gEdicion.sDirEstudioAnt;
    const QString& sAct = gEdicion.sDirEstudio;
    if (sAnt.isEmpty() || sAct.isEmpty() || QDir::cleanPath(sAnt) == QDir::cleanPath(sAct)) return;
    if (!EsNombreArchivoSimple(sFichero)) return;
    const QString sOrigen = QDir(sAnt).filePath(sFichero);
    if (!EsArchivoDentroDe(sOrigen, sAnt)) return;
    try {
        EscribirArchivoBytes(LeerArchivoBytes(sOrigen), QDir(sAct).filePath(sFichero));
    } catch (const EErrorArchivo&) {
    }
}

// An empty result stands for a refused name, an unset study folder, a failed read and a file of
// zero bytes alike. EmbebeContenido relies on this: for it, empty means there is nothing to embed.
QByteArray LeeArchivoEstudio(const QString& sFichero)
{
    if (!EsNombreArchivoSimple(sFichero) || gEdicion.sDirEstudio.isEmpty()) return QByteArray();
    const QString sRuta = QDir(gEdicion.sDirEstudio).filePath(sFichero);
    if (!EsArchivoDentroDe(sRuta, gEdicion.sDirEstudio)) return QByteArray();
    try {
        return LeerArchivoBytes(sRuta);
    } catch (const EErrorArchivo&) {
        return QByteArray();
    }
}

namespace {

QString Contexto(const char* sPlantilla, int n, const QString& sNombre)
{
    return ContextoBloque(sPlantilla, QString::number(n), sNombre);
}

void Log(const char* s)
{
    if (gComun.fLogActivo) LogEstudio(QString::fromUtf8(s));
}

// With the flag the bytes of a plain file name of the study folder are
// taken in; then any content is embedded.
void EmbebeContenido(json::object& n, std::string_view k, QByteArray& contenido, const QString& sFichero, bool fFlag)
{
    // Bytes already in memory win over the file on disk. contenido is a reference to the medium's
    // own field, so bytes read here stay in the object after the save.
    if (fFlag && contenido.isEmpty()) contenido = LeeArchivoEstudio(sFichero);
    // Bytes held are written even without the flag. With none the key is left out, and
    // LeeContenido then leaves its target as it was.
    if (!contenido.isEmpty()) n[k] = json::string(contenido.toBase64().constData());
}

// A string member's text as the document holds it.
bool TextoMiembro(const json::object& n, std::string_view k, std::string_view& s)
{
    // The view points into the document's own string, so it must be used while n is alive and
    // unchanged. s is set only when the result is true.
    const json::value* v = n.if_contains(k);
    if (!v || !v->is_string()) return false;
    s = v->get_string();
    return true;
}

// contenido changes only after a full decode: a missing key, a value that is not a string or bad
// base64 all keep what it held before.
template <class N> void LeeContenido(const N& n, std::string_view k, QByteArray& contenido)
{
    std::string_view s;
    if (!TextoMiembro(n, k, s)) return;
    // The abort option makes one invalid character fail the whole decode. Without it Qt skips such
    // characters and would give back altered bytes.
    auto r = QByteArray::fromBase64Encoding(QByteArray(s.data(), qsizetype(s.size())),
                                            QByteArray::AbortOnBase64DecodingErrors);
    if (r) contenido = std::move(*r);
}

// Jumps and filters of sounds and videos.
template <class C>
void GuardarCondiciones(json::object& n, std::string_view k, const TListaPropia<C>& l, const char* sCtx,
                        const QString& sNombre)
{
    // An empty list writes no key at all, which CargarCondiciones reads back as no entries.
    if (l.IsEmpty()) return;
    json::array a;
    for (int i = 0; i < l.Count(); ++i) {
        C* c = l[i];
        json::object o;
        PonTexto(o, "nomvar", c->sNomVar);
        PonTexto(o, "cnd", MayusculasFueraDeComillas(c->sCondicion));
        if (!c->sDescrip.isEmpty()) PonTexto(o, "des", c->sDescrip);
        // "sis" is written only when set, because the reader tests it with JTiene and not by its
        // value. "guiones" is its opposite, written in both cases, and CargarCondiciones does not
        // read it.
        if (c->fSistema) o["sis"] = 1;
        o["guiones"] = c->fSistema ? 0 : 1;
        // Kept so that the incidence read back is the one saved.
        if (c->nIncidencia != -1) o["inc"] = c->nIncidencia;
        // The compilation must come before sCodComp is read. When it fails the entry is still
        // saved with its text, only without "codcomp", so a faulty condition is not lost.
        if (CompilaCondicion(c, Contexto(sCtx, i + 1, sNombre), true)) PonTexto(o, "codcomp", c->sCodComp);
        a.push_back(std::move(o));
    }
    n[k] = std::move(a);
}

// N is both the node type and the type of its children, so one body serves the parsed document and
// the On-Demand values.
template <class C, class N>
void CargarCondiciones(const N& n, std::string_view k, TListaPropia<C>& l, const char* sCtx,
                       const QString& sNombre, bool fComprobar)
{
    const auto* a = JArray(n, k);
    if (!a) return;
    for (const auto& v : *a) {
        if (!v.is_object()) continue;
        const N& o = v.get_object();
        auto c = std::make_unique<C>();
        c->sNomVar = JLeeTexto(o, "nomvar");
        // An entry with no target variable gets this marker as its name, and the next save writes
        // the marker out.
        if (c->sNomVar.isEmpty()) c->sNomVar = QStringLiteral("@FINALIZAR@");
        c->sCondicion = JLeeTexto(o, "cnd");
        c->fSistema = JTiene(o, "sis");
        if (JTiene(o, "des")) c->sDescrip = JLeeTexto(o, "des");
        // The constructor's value stays when the key is missing, which pairs with the save leaving
        // out an incidence of -1.
        if (JTiene(o, "inc")) c->nIncidencia = int(JLeeEntero(o, "inc"));
        // The result is ignored on purpose of loading: a condition that does not compile is still
        // added. The number in the context counts accepted entries and not array positions, so in
        // [7, {...}] read into an empty list the object is number 1.
        if (fComprobar) CompilaCondicion(c.get(), Contexto(sCtx, l.Count() + 1, sNombre), false);
        l.Add(std::move(c));
    }
}

void ValidaValor(const QString& sValor, const QString& sTipo, const QString& sContexto)
{
    // ValidaExpresion takes its text by non-const reference, so it works on a copy and the value
    // held by the caller stays as written.
    QString s = sValor;
    QStringList sl;
    ValidaExpresion(s, nullptr, sTipo, sl);
    LineasError(sContexto, sl);
}

// The first entry serves as the reference for the later ones, separately for conditions (mstRef)
// and for values (mstExpRef). The entries must therefore be compiled in list order. Each entry
// stores either one text in "xpr" or its per-language texts in "refer", not both.
void GuardarValDefs(json::object& n, const TListaPropia<TValDefQue>& l, const QString& sNombre, const QString& sTipo)
{
    if (l.IsEmpty()) return;
    Log("          Guarda valdef ");
    json::array a;
    QByteArray mstRef, mstExpRef;
    for (int i = 0; i < l.Count(); ++i) {
        TValDefQue* v = l[i];
        json::object o;
        const QString sCtx = Contexto("Valor por defecto %s de %s ", i + 1, sNombre);
        if (!v->sCondicion.isEmpty()) {
            PonTexto(o, "cnd", MayusculasFueraDeComillas(v->sCondicion));
            // If entry 1 has no condition, or its condition does not compile, mstRef stays empty
            // and entries 2, 3 and so on are compiled without a reference; a later entry does not
            // take its place.
            const bool fConRef = i > 0 && !mstRef.isEmpty();
            if (CompilaCondicion(v, sCtx, true, fConRef ? &mstRef : nullptr)) {
                PonTexto(o, "codcomp", v->sCodComp);
                if (i == 0) mstRef = v->mst;
            }
        }
        Log("              Antes de esp. valdef ");
        if (v->ilValDef.IsEmpty()) {
            PonTexto(o, "xpr", v->sValDef);
            AnalizaDependencias(v->sValDef, sNombre);
            ValidaValor(v->sValDef, sTipo, sCtx);
        } else {
            // The per-language values, so that a reload finds them.
            json::array r;
            // Empty texts are skipped. With texts only for languages 1 and 3, "refer" holds two
            // objects; with none, the key is left out.
            for (const auto& t : v->ilValDef)
                if (!t->sValDef.isEmpty()) r.push_back(json::object{{"id", t->nIdioma}, {"trad", AJson(t->sValDef)}});
            if (!r.empty()) o["refer"] = std::move(r);
        }
        Log("              despues de esp. valdef ");
        QString sCodigo;
        // One code is stored per entry, that of the value for the current editing language, even
        // when "refer" holds several languages.
        const std::optional<QByteArray> mst = CompilaExpReferencia(v->RetornaValdef(gEdicion.nIdiomaEdicion),
                                                                   i > 0 && !mstExpRef.isEmpty() ? &mstExpRef : nullptr,
                                                                   sCodigo);
        // An empty optional from the first entry leaves mstExpRef empty, and the later values are
        // then compiled without a reference.
        if (i == 0 && mst) mstExpRef = *mst;
        if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
        Log("            Añade valdef ");
        a.push_back(std::move(o));
    }
    n["valdefs"] = std::move(a);
}

template <class N>
void CargarValDefs(const N& n, TListaPropia<TValDefQue>& l, const QString& sNombre, const QString& sTipo,
                   bool fComprobar)
{
    const auto* a = JArray(n, "valdefs");
    if (!a) return;
    for (const auto& e : *a) {
        if (!e.is_object()) continue;
        const N& o = e.get_object();
        auto v = std::make_unique<TValDefQue>();
        const QString sCtx = Contexto("Valor por defecto %s de %s ", l.Count() + 1, sNombre);
        v->sCondicion = JLeeTexto(o, "cnd");
        if (fComprobar && !v->sCondicion.isEmpty()) CompilaCondicion(v.get(), sCtx, false);
        if (JTiene(o, "xpr")) {
            // Language -1 selects the single text that belongs to no language; it is the one
            // validated next through sValDef. A node with both "xpr" and "refer" has both applied,
            // in this order.
            v->GuardaValdef(-1, JLeeTexto(o, "xpr"));
            if (fComprobar) ValidaValor(v->sValDef, sTipo, sCtx);
        }
        if (const auto* r = JArray(o, "refer"))
            for (const auto& t : *r)
                if (t.is_object()) v->GuardaValdef(int(JLeeEntero(t.get_object(), "id")), JLeeTexto(t.get_object(), "trad"));
        l.Add(std::move(v));
    }
}

// A name that is not valid or is a reserved word is rebuilt from the file:
// its name in upper case without extension, cut to 18 characters.
void ReparaNombre(QString& sNombre, const QString& sFichero, const char* sGenerico)
{
    // The medium being read is the newest of its registry; it was named after
    // it was registered, and may be named again here.
    const char cTipo = sGenerico[0];
    // A name that is kept returns just below, so this is its only notice. For a rebuilt name,
    // alSalir gives a second one from its destructor, on whichever path the function leaves, once
    // sNombre has its final value.
    NombradoUltimoMedio(cTipo);
    if (EsNombreValido(sNombre) && !EsPalabraReservada(sNombre)) return;
    struct TAlSalir {
        char c;
        ~TAlSalir() { NombradoUltimoMedio(c); }
    } alSalir{cTipo};
    // For example "fotos/logo_empresa_2024_final.png" gives "LOGO_EMPRESA_2024_". Only the last
    // extension is dropped, so "a.b.png" gives "A.B". The cut can leave a name that fails the
    // check below, which then falls back to the generic one.
    QString sCand = QFileInfo(NombreSinCarpeta(sFichero)).completeBaseName().toUpper().left(18);
    if (!EsNombreValido(sCand) || EsPalabraReservada(sCand)) {
        DameNombreLibre(Tr(sGenerico), sNombre);
        return;
    }
    QString sTipo;
    // -1 means that no element has the candidate as its name, so it can be taken as it is;
    // otherwise a free name is made from it.
    if (BuscaElemento(sCand, sTipo) == -1)
        sNombre = sCand;
    else
        DameNombreLibre(sCand, sNombre);
}

// With the flag the bare file name, else the name as held.
QString FicheroNodo(const QString& sFichero, bool fFlag) { return fFlag ? NombreSinCarpeta(sFichero) : sFichero; }

// The member pointer picks the counter to raise: images, sounds or videos. With the flag set, or
// with no current study, nothing is counted.
void SumaContador(int TEstudioQue::*pContador, bool fFlag)
{
    if (TEstudioQue* e = DameEstudio(); e && !fFlag) ++(e->*pContador);
}

// Sounds and videos: the advance options, the owner numbers, jumps and
// filters.
template <class M, class N>
void CargarAvanceYLogica(const N& n, M& m, bool fComprobar)
{
    // "autoplay" is always saved as 0 or 1, so its value is compared; "autoavance" and
    // "controlavance" are saved only when on, so their presence is enough.
    m.fAutoPlay = JLeeEntero(n, "autoplay") == 1;
    m.nVarAsociada = int(JLeeEntero(n, "varasociada", -1));
    m.fAutoavance = JTiene(n, "autoavance");
    m.fControlAvance = JTiene(n, "controlavance");
    // The current number is the default, so a node without "preg" or "pag" keeps the owner set
    // before the load.
    m.nPreg = int(JLeeEntero(n, "preg", m.nPreg));
    m.nPag = int(JLeeEntero(n, "pag", m.nPag));
    // The messages quote m.sNombre, so callers must run ReparaNombre first.
    CargarCondiciones(n, "saltos", m.Saltos, "Salto %s de %s", m.sNombre, fComprobar);
    CargarCondiciones(n, "filtros", m.Filtros, "Filtro %s de %s", m.sNombre, fComprobar);
}

template <class M>
void GuardarLogicaMedia(json::object& n, M& m, const QString& sTipo)
{
    if (!m.Saltos.IsEmpty()) Log("          Guarda saltos ");
    GuardarCondiciones(n, "saltos", m.Saltos, "Salto %s de %s", m.sNombre);
    if (!m.Filtros.IsEmpty()) Log("          Guarda filtros ");
    GuardarCondiciones(n, "filtros", m.Filtros, "Filtro %s de %s", m.sNombre);
    // The default values are saved here along with the logic, but CargarAvanceYLogica does not
    // read them: each Cargar calls CargarValDefs itself.
    GuardarValDefs(n, m.ValDefs, m.sNombre, sTipo);
}

}   // namespace

// Saving also changes the image: sFichero may take its normalised name and nTipo returns to 0.
// With fImg the node gets the bare file name and the bytes are embedded.
void TImagen::Guardar(json::object& Nodo, bool fImg)
{
    json::object& n = Nodo;
    // Runtime-safe names: a plain name is normalised in the study folder too.
    if (EsNombreArchivoSimple(sFichero))
        sFichero = NormalizarNombreArchivo(sFichero, gEdicion.sDirEstudio);
    PonTexto(n, "fic", fImg ? NormalizarNombreArchivo(NombreSinCarpeta(sFichero), QString()) : sFichero);
    n["tamx"] = ImgTamW;
    n["tamy"] = ImgTamH;
    n["numimg"] = nImg;
    PonTexto(n, "nom", sNombre);
    TVisualComp::Guardar(n);
    n["preg"] = nPreg;
    n["pag"] = nPag;
    n["auto"] = AutoAjustar ? 1 : 0;
    n["trans"] = Transparente ? 1 : 0;
    n["prop"] = Proporcional ? 1 : 0;
    n["cent"] = Central ? 1 : 0;
    nTipo = 0;
    n["tip"] = 0;
    // These two are fixed translated labels, not data of the image, and Cargar does not read them.
    PonTexto(n, "nomvar", Tr("Variable"));
    PonTexto(n, "valor", Tr("Valor"));
    if (fZoom) n["zoom"] = 1;
    GuardarValDefs(n, ValDefs, sNombre, QStringLiteral("img"));
    // This comes after sFichero is normalised, so the file is looked up under its new name. A name
    // with a folder is refused by LeeArchivoEstudio, and then only bytes already in memory are
    // embedded.
    EmbebeContenido(n, "fichimg", fichimg, sFichero, fImg);
}

// The order matters: sFichero is read first because ReparaNombre may build the name from it, and
// the name must be final before CargarValDefs quotes it in its messages.
template <class N> void TImagen::Cargar(const N& Nodo, bool fImg, bool fComprobar)
{
    const N& n = Nodo;
    CargarVisual(n);
    sFichero = JLeeTexto(n, "fic");
    AceptaNombreMedia(sFichero);
    // Without "nom" the name held before the load stays and goes through the same repair.
    if (JTiene(n, "nom")) sNombre = JLeeTexto(n, "nom");
    nImg = int(JLeeEntero(n, "numimg"));
    ReparaNombre(sNombre, sFichero, "IMAGEN");
    ImgTamW = int(JLeeEntero(n, "tamx"));
    ImgTamH = int(JLeeEntero(n, "tamy"));
    AutoAjustar = JLeeEntero(n, "auto") == 1;
    Transparente = JLeeEntero(n, "trans") == 1;
    Proporcional = JLeeEntero(n, "prop") == 1;
    Central = JLeeEntero(n, "cent") == 1;
    nTipo = int(JLeeEntero(n, "tip"));
    fZoom = JTiene(n, "zoom");
    nPreg = int(JLeeEntero(n, "preg", nPreg));
    nPag = int(JLeeEntero(n, "pag", nPag));
    CargarValDefs(n, ValDefs, sNombre, QStringLiteral("img"), fComprobar);
    SumaContador(&TEstudioQue::nImg, fImg);
    LeeContenido(n, "fichimg", fichimg);
}

// The template's body is only in this source file, so other sources can link only to the node
// types instantiated here. A new node type needs its own line, as for sounds and videos below.
template void TImagen::Cargar(const json::object&, bool, bool);
template void TImagen::Cargar(const TValorDemanda&, bool, bool);

void TSonido::Guardar(json::object& Nodo, bool fSon)
{
    json::object& n = Nodo;
    // Only the name in the node loses its folder; sFichero itself is left alone, and the embedding
    // below still looks it up in full.
    PonTexto(n, "fichero", FicheroNodo(sFichero, fSon));
    PonTexto(n, "nombre", sNombre);
    PonTexto(n, "descrip", sDescrip);
    n["numson"] = nSon;
    n["preg"] = nPreg;
    n["pag"] = nPag;
    TVisualComp::Guardar(n);
    n["varasociada"] = nVarAsociada;
    n["autoplay"] = fAutoPlay ? 1 : 0;
    if (fAutoavance) n["autoavance"] = 1;
    if (fControlAvance) n["controlavance"] = 1;
    GuardarLogicaMedia(n, *this, QStringLiteral("son"));
    EmbebeContenido(n, "fichson", fichson, sFichero, fSon);
}

template <class N> void TSonido::Cargar(const N& Nodo, bool fSon, bool fComprobar)
{
    const N& n = Nodo;
    CargarVisual(n);
    sFichero = JLeeTexto(n, "fichero");
    AceptaNombreMedia(sFichero);
    // Unlike an image's, this name is replaced even when the key is missing; ReparaNombre then
    // deals with an unusable one.
    sNombre = JLeeTexto(n, "nombre");
    nSon = int(JLeeEntero(n, "numson"));
    ReparaNombre(sNombre, sFichero, "SONIDO");
    sDescrip = JLeeTexto(n, "descrip");
    CargarAvanceYLogica(n, *this, fComprobar);
    CargarValDefs(n, ValDefs, sNombre, QStringLiteral("son"), fComprobar);
    SumaContador(&TEstudioQue::nSon, fSon);
    LeeContenido(n, "fichson", fichson);
}

template void TSonido::Cargar(const json::object&, bool, bool);
template void TSonido::Cargar(const TValorDemanda&, bool, bool);

void TVideo::Guardar(json::object& Nodo, bool fVid)
{
    json::object& n = Nodo;
    TVisualComp::Guardar(n);
    PonTexto(n, "fichero", FicheroNodo(sFichero, fVid));
    PonTexto(n, "nombre", sNombre);
    n["numvid"] = nVid;
    n["preg"] = nPreg;
    n["pag"] = nPag;
    n["autoplay"] = fAutoPlay ? 1 : 0;
    n["varasociada"] = nVarAsociada;
    if (fAutoavance) n["autoavance"] = 1;
    if (fControlAvance) n["controlavance"] = 1;
    n["tipvisual"] = nTipoVisual;
    GuardarLogicaMedia(n, *this, QStringLiteral("vid"));
    EmbebeContenido(n, "fichvid", fichvid, sFichero, fVid);
    // Written only when on, since Cargar takes the presence of the key as true.
    if (fHTML5) n["html5"] = 1;
}

template <class N> void TVideo::Cargar(const N& Nodo, bool fVid, bool fComprobar)
{
    const N& n = Nodo;
    sFichero = JLeeTexto(n, "fichero");
    AceptaNombreMedia(sFichero);
    sNombre = JLeeTexto(n, "nombre");
    CargarVisual(n);
    nVid = int(JLeeEntero(n, "numvid"));
    // Must stay after both names are read and before the jumps, filters and default values, whose
    // messages use the repaired name.
    ReparaNombre(sNombre, sFichero, "VIDEO");
    CargarAvanceYLogica(n, *this, fComprobar);
    nTipoVisual = int(JLeeEntero(n, "tipvisual"));
    CargarValDefs(n, ValDefs, sNombre, QStringLiteral("vid"), fComprobar);
    SumaContador(&TEstudioQue::nVid, fVid);
    LeeContenido(n, "fichvid", fichvid);
    fHTML5 = JTiene(n, "html5");
}

template void TVideo::Cargar(const json::object&, bool, bool);
template void TVideo::Cargar(const TValorDemanda&, bool, bool);
