// The item-table and subtable nodes of the study file ("tabitems" of a
// question, "subtablas" inside it) and the clipboard text of one subtable.
#include "checking/ListasColeccion.h"
#include "editing/NombreMedia.h"
#include "checking/ValidaExpresion.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/TextoExpresion.h"
#include "model/EstudioActual.h"
#include "editing/FlujosModulos.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "model/TextosNodo.h"
#include "persistence/VariableDemanda.h"

#include <QFile>
#include <QRegularExpression>

namespace {

void AnyadeError(const QString& s)
{
    // With no current study the message is dropped, as there is no list to hold it.
    if (TEstudioQue* e = DameEstudio()) e->slErrores << s;
}

// The errors of the validator, each as "context: error".
void AnyadeErrores(const QString& sContexto, const QStringList& sl)
{
    for (const QString& s : sl) AnyadeError(sContexto + QStringLiteral(": ") + s);
}

// A condition through a temporary holder; its compiled code, empty when it
// does not compile.
QString CodigoCondicion(const QString& sCondicion, const QString& sContexto, const QByteArray* pRef = nullptr,
                        QByteArray* pMst = nullptr)
{
    // The holder is there because a text reference or a default value keeps its condition as plain
    // text, while CompilaCondicion needs an object to leave its results in. The caller's data is
    // not touched.
    TExpComp c;
    c.sCondicion = sCondicion;
    if (!CompilaCondicion(&c, sContexto, true, pRef)) return QString();
    // Filled only on success; after a failure *pMst stays as the caller had it, which for
    // GuardarValoresDefecto means empty and so no reference for the later values.
    if (pMst) *pMst = c.mst;
    return c.sCodComp;
}

void MarcaGPS(const QString& s)
{
    // The flag only goes from false to true here, so once one expression has used GPS the others
    // need not be examined.
    if (!gModelo.fUsaGPS) gModelo.fUsaGPS = UsaGPS(s);
}

void RecogeBotones(const QString& s)
{
    if (TieneDestinosBotones(s)) RecogeDestinosBotones(s);
}

// A text reference of a header, row, footer or code text.
json::object JsonReferencia(const TTXTRefer& ref, int i, const QString& sContexto)
{
    json::object o;
    o["id"] = i;
    // The text is stored with capitals outside quotes, but the compiled one is the text as typed.
    // When it does not compile, "cnd" is written without "codcomp".
    if (!ref.Condicion.isEmpty()) {
        PonTexto(o, "cnd", MayusculasFueraDeComillas(ref.Condicion));
        const QString sCod = CodigoCondicion(ref.Condicion, sContexto);
        if (!sCod.isEmpty()) PonTexto(o, "codcomp", sCod);
    }
    QString sCodigo;
    // A reference is written in one of two forms: a single expression as "xpr", or one per
    // language as "refer". Each expression has its own compiled code beside it.
    if (ref.ilRefer.IsEmpty()) {
        PonTexto(o, "xpr", ref.Referencia);
        CompilaExpReferencia(ref.Referencia, nullptr, sCodigo);
        if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
        AnalizaDependencias(ref.Referencia, QString());
        MarcaGPS(ref.Referencia);
        return o;
    }
    // r points into o, so nothing else may be inserted in o while the loop fills it; a new key
    // could move the array.
    json::array& r = o["refer"].emplace_array();
    for (const auto& e : ref.ilRefer) {
        json::object t{{"id", e->nIdioma}, {"trad", AJson(e->Referencia)}};
        CompilaExpReferencia(e->Referencia, nullptr, sCodigo);
        if (!sCodigo.isEmpty()) PonTexto(t, "codcomp", sCodigo);
        AnalizaDependencias(e->Referencia, QString());
        r.push_back(std::move(t));
    }
    return o;
}

// ctx builds the text that names the reference in an error message. It receives i + 1, as users
// count from 1, while the stored "id" starts at 0.
template <typename F>
json::array JsonReferencias(const TListaPropia<TTXTRefer>& l, F ctx)
{
    json::array a;
    for (int i = 0; i < l.Count(); ++i) a.push_back(JsonReferencia(*l[i], i, ctx(i + 1)));
    return a;
}

// Code orders {"id", "cnd", "codcomp", "ord"} of a table or subtable.
json::array JsonOrdenes(const TListaPropia<TOrdenCodQue>& l, const QString& sNombre)
{
    json::array a;
    for (int i = 0; i < l.Count(); ++i) {
        TOrdenCodQue& o = *l[i];
        json::object n{{"id", i}};
        if (!o.sCondicion.isEmpty()) {
            PonTexto(n, "cnd", MayusculasFueraDeComillas(o.sCondicion));
            // CompilaCondicion leaves its result in o.sCodComp, so that field is read only after a
            // true result; code left from an earlier compilation is not written.
            if (CompilaCondicion(&o, ContextoNodo("Orden de código %s en variable %s", QString::number(i + 1), sNombre),
                                 true))
                PonTexto(n, "codcomp", o.sCodComp);
        }
        PonTexto(n, "ord", o.sOrden);
        a.push_back(std::move(n));
    }
    return a;
}

// Neither "id" nor "codcomp" is read back: the place in the list is the id, and JsonOrdenes
// compiles the condition again on the next save.
template <class N>
void LeeOrdenes(const N& Nodo, TListaPropia<TOrdenCodQue>& l)
{
    if (const auto* a = JArray(Nodo, "ordcod"))
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            auto o = std::make_unique<TOrdenCodQue>();
            o->sOrden = JLeeTexto(v.get_object(), "ord");
            o->sCondicion = JLeeTexto(v.get_object(), "cnd");
            l.Add(std::move(o));
        }
}

// Jumps ("saltos", with "id") and filters ("filtros", without).
// The conditions compile directly and report nothing.
template <typename T>
json::array JsonSaltos(TListaPropia<T>& l, bool fConId, bool fEsMacro)
{
    json::array a;
    for (int i = 0; i < l.Count(); ++i) {
        T& s = *l[i];
        json::object o;
        // The index is taken from the list at the time of writing, so ids have no gaps after a
        // jump has been deleted.
        if (fConId) o["id"] = i;
        PonTexto(o, "nomvar", s.sNomVar);
        if (!s.sCondicion.isEmpty()) {
            PonTexto(o, "cnd", MayusculasFueraDeComillas(s.sCondicion));
            // The conditions of a macro template are stored as text and not compiled here.
            if (!fEsMacro && CompilaCondicionDirecta(s)) PonTexto(o, "codcomp", s.sCodComp);
        }
        if (!s.sDescrip.isEmpty()) PonTexto(o, "des", s.sDescrip);
        if (s.fSistema) o["sis"] = 1;
        a.push_back(std::move(o));
    }
    return a;
}

// N is the type of the node, json::object or TValorDemanda. The nested objects must be of the same
// type, which is why o is declared as N.
template <typename T, class N>
void LeeSaltos(const N& Nodo, std::string_view k, TListaPropia<T>& l)
{
    const auto* a = JArray(Nodo, k);
    if (!a) return;
    for (const auto& v : *a) {
        if (!v.is_object()) continue;
        const N& o = v.get_object();
        auto s = std::make_unique<T>();
        s->sNomVar = JLeeTexto(o, "nomvar");
        // An empty destination is stored in memory as the mark "@FINALIZAR@", so later code does
        // not meet a jump without a target. Filters go through here too and get the same mark.
        if (s->sNomVar.isEmpty()) s->sNomVar = QStringLiteral("@FINALIZAR@");
        s->sCondicion = JLeeTexto(o, "cnd");
        // The presence of the key is what counts and its value is not read; JsonSaltos writes it
        // only when the flag is set.
        if (JTiene(o, "sis")) s->fSistema = true;
        if (JTiene(o, "des")) s->sDescrip = JLeeTexto(o, "des");
        l.Add(std::move(s));
    }
}

// The file name of a stored image path (either separator).
QString NombreArchivo(const QString& s)
{
    // Without a separator p is -1 and mid(0) returns the whole text; "img\a.png" gives "a.png" on
    // any platform, and a text that ends in a separator gives an empty name.
    const qsizetype p = std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
    return s.mid(p + 1);
}

// An empty name and the two dot names stand for folders, so joining them to a path would not give
// a file.
bool EsNombreSimple(const QString& s) { return !s.isEmpty() && s != u"." && s != u".."; }

// A code image missing from the study folder: the stored name loses its
// folder and, when the study moved to a new folder, the file of that plain
// name is copied from the previous one.
void CopiaImagenCodigo(QString& sImagen)
{
    const QString sNombre = NombreArchivo(sImagen);
    const QString& sCarpeta = gEdicion.sDirEstudio;
    // If the image is already in the study folder, or the name is no file name, sImagen keeps its
    // stored path. The folder is joined to the name as it is, so sDirEstudio has to end in a
    // separator.
    if (!EsNombreSimple(sNombre) || QFile::exists(sCarpeta + sNombre)) return;
    sImagen = sNombre;
    const QString& sAnterior = gEdicion.sDirEstudioAnt;
    // The name is changed before this point, so it stays plain even when there is no previous
    // folder or the copy fails. QFile::copy does not overwrite an existing file.
    if (!sAnterior.isEmpty() && sAnterior != sCarpeta && EsArchivoDentroDe(sAnterior + sNombre, sAnterior))
        QFile::copy(sAnterior + sNombre, sCarpeta + sNombre);
}

// Class and style of a part of the table: a missing class takes the name of
// the style with that ID.
template <class N>
void LeeClaseEstilo(const N& Nodo, std::string_view kClase, std::string_view kEstilo, QString& sClase,
                    int& nEstilo)
{
    // A missing key leaves the current value of the member, so the defaults set on construction
    // remain.
    if (JTiene(Nodo, kClase)) sClase = JLeeTexto(Nodo, kClase);
    if (JTiene(Nodo, kEstilo)) nEstilo = int(JLeeEntero(Nodo, kEstilo));
    // An explicit class wins over the style. The lookup is also made when the key exists but holds
    // an empty text; if there is no study or no such style, the class stays empty.
    if (!sClase.isEmpty()) return;
    if (const TEstudioQue* e = DameEstudio())
        if (const TEstilo* st = e->RetornaEstilo(nEstilo)) sClase = st->Nombre;
}

// Writing leaves many keys out when they hold their default; reading them as 0 would wipe that
// default, so a missing key does not touch n.
template <class N>
void EnteroSi(const N& o, std::string_view k, int& n)
{
    if (JTiene(o, k)) n = int(JLeeEntero(o, k));
}

template <class N>
void TextoSi(const N& o, std::string_view k, QString& s)
{
    if (JTiene(o, k)) s = JLeeTexto(o, k);
}

template <class N>
int LeeFijo(const N& o)
{
    // Only 1, 2 and 3 are accepted and anything else becomes 0: a stored 7 loads as 0. The
    // subtable codes and the table rows are written with the same limits.
    const int n = int(JLeeEntero(o, "fijo"));
    return n >= 1 && n <= 3 ? n : 0;
}

// The header ("txt") or footer ("txtpie") texts; the header ones get
// "<br />" for every "<br>".
json::array JsonTextosCabecera(TListaTxt<TTXTTIPreg>& l, bool fBr)
{
    static const QRegularExpression reBr(QStringLiteral("<br>"), QRegularExpression::CaseInsensitiveOption);
    json::array a;
    for (const auto& h : l) {
        // Changes the text in the model and not just its written form, so the study in memory
        // matches the file. Capitals are accepted, "<BR>" included, while "<br />" does not match
        // and is not altered twice.
        if (fBr) h->sTexto.replace(reBr, QStringLiteral("<br />"));
        if (h->sTexto.contains(QLatin1String("<script"))) h->sTexto = QuitaSaltosLineaScript(h->sTexto);
        a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->sTexto)}});
        // Done on the final text, so the button destinations collected are those of what is
        // stored.
        RecogeBotones(h->sTexto);
    }
    return a;
}

}   // namespace

// ---------------------------------------------------------------- subtable

void TSubTablaitems::Guardar(json::object& NodoA, int nCont, int nSubtablas, bool)
{
    LogEstudio(QStringLiteral("               Guarda subtabla ") + sNombre);
    // A table with a single subtable needs no name for it and gives it the full width, whatever
    // sNombre and nespacio hold. TextoCopiaSubtabla depends on this and puts the real values back.
    const bool fUna = nSubtablas == 1;
    NodoA["id"] = nCont;
    if (!sNombre.isEmpty() && !fUna) PonTexto(NodoA, "nomvar", sNombre);
    NodoA["tipotabla"] = Tipotabla;
    NodoA["tipovar"] = int(Tipo);
    NodoA["necesaria"] = fImprescindible ? 1 : 0;
    NodoA["ordencods"] = nOrdenCods;
    if (fBotones) NodoA["botones"] = 1;
    if (!sNS.isEmpty()) PonTexto(NodoA, "ns", sNS);
    if (!sNC.isEmpty()) PonTexto(NodoA, "nc", sNC);
    if (!sValIntro.isEmpty()) PonTexto(NodoA, "valintro", sValIntro);
    if (fprohibidas) NodoA["prohi"] = 1;
    if (nTamAlfa > 0) NodoA["tamalfa"] = nTamAlfa;
    // The number of lines goes only with a multi-line text table; for other types the flag is not
    // written even if it is set.
    if (fmultilinea && Tipotabla == nTablaTexto) {
        NodoA["mlin"] = 1;
        NodoA["nlin"] = nlineas;
    }
    // Only the value 1 is written. Cargar turns a missing key into -1, so any other value comes
    // back as -1.
    if (nMosSlider == 1) NodoA["mosslider"] = 1;
    if (nMosCombo == 1) NodoA["moscombo"] = 1;
    if (fEstandar) NodoA["std"] = 1;
    if (!sSlidValIni.isEmpty()) PonTexto(NodoA, "slidvalini", sSlidValIni);
    if (nSlidMostrarVal) NodoA["slidmosval"] = 1;
    // These three settings depend on the type of table, and Cargar reads each under the same test.
    // A text left over from another type is not stored.
    if (Tipotabla == nTablaValoracion) PonTexto(NodoA, "rango", sRango);
    if (Tipotabla == nTablaReparto) PonTexto(NodoA, "reparto", sReparto);
    if (Tipotabla == nTablaRanking) PonTexto(NodoA, "maximo", sMaximo);
    NodoA["espacio"] = fUna ? 100 : nespacio;
    NodoA["fstic"] = nEstiloCol;
    PonTexto(NodoA, "clasetic", sClaseCol);
    if (!ilplaceholder.IsEmpty()) {
        LogEstudio(QStringLiteral("          Guarda placeholder "));
        json::array a = JsonTextos(ilplaceholder, true);
        // JsonTextos can return an empty list although ilplaceholder has elements, so the result
        // is tested before the key is created.
        if (!a.empty()) NodoA["pholder"] = std::move(a);
    }
    if (!sCondicion.isEmpty()) {
        PonTexto(NodoA, "cnd", MayusculasFueraDeComillas(sCondicion));
        if (CompilaCondicionDirecta(*this)) PonTexto(NodoA, "codcomp", sCodComp);
    }
    LogEstudio(QStringLiteral("                   Guarda sbti  txt_subtab"));
    if (!ilDescrip.IsEmpty()) NodoA["txt_subtab"] = JsonTextos(ilDescrip);
    LogEstudio(QStringLiteral("                   Guarda sbti  txt_col"));
    if (!ilTexto2.IsEmpty()) NodoA["txt_col"] = JsonTextos(ilTexto2);
    LogEstudio(QStringLiteral("                   Guarda sbti  txt_control"));
    // Written even when the list is empty: the key depends on the type of table and not on there
    // being texts.
    if (Tipotabla == nTablaReparto || Tipotabla == nTablaRanking) NodoA["txt_control"] = JsonTextos(ilTextoControl);
    LogEstudio(QStringLiteral("                   Guarda sbti  txt_bot"));
    if (!ilTextoBotones.IsEmpty()) {
        json::array& a = NodoA["txt_bot"].emplace_array();
        for (const auto& h : ilTextoBotones) {
            // Texts of blanks alone are left out, but the "txt_bot" key is already there, so it
            // can hold an empty list.
            if (h->sTexto.trimmed().isEmpty()) continue;
            a.push_back(json::object{{"id", h->nIdioma}, {"trad", AJson(h->sTexto)}});
            RecogeBotones(h->sTexto);
        }
    }
    LogEstudio(QStringLiteral("                   Guarda sbti  codsti"));
    // Codes belong to the normal table type only; the codes of a subtable of another type are not
    // written.
    if (Tipotabla == nTablaNormal) {
        const TEstudioQue* e = DameEstudio();
        json::array& cods = NodoA["cods"].emplace_array();
        for (int i = 0; i < Codigos.Count(); ++i) {
            TTXTTICod& c = *Codigos[i];
            json::object o;
            // Imagenes, tamx and tamy go by the index of the code and may be shorter than Codigos:
            // a missing image writes no keys, and a missing size is written as 0.
            if (i < Imagenes.size() && !Imagenes[i].isEmpty()) {
                // Has to run before the name is written, since it may replace the stored path in
                // Imagenes and bring the file into the study folder.
                CopiaImagenCodigo(Imagenes[i]);
                PonTexto(o, "img", NombreArchivo(Imagenes[i]));
                o["imgx"] = i < tamx.Count() ? tamx[i] : 0;
                o["imgy"] = i < tamy.Count() ? tamy[i] : 0;
            }
            PonTexto(o, "def", c.DefCod);
            // A value outside 1 to 3 is left out, and LeeFijo reads the missing key as not fixed
            // if JLeeEntero gives no value in that range.
            if (c.nFijo >= 1 && c.nFijo <= 3) o["fijo"] = c.nFijo;
            if (c.nExcluyente == 1) o["exc"] = 1;
            if (c.nOculta == 1) o["oct"] = 1;
            if (!c.sCondicion.isEmpty()) {
                PonTexto(o, "cnd", MayusculasFueraDeComillas(c.sCondicion));
                if (CompilaCondicionDirecta(c)) PonTexto(o, "codcomp", c.sCodComp);
            }
            // Goes through the study's languages and not the code's own texts, so names in a
            // language the study no longer has are dropped. Without a current study the list is
            // written empty.
            json::array& noms = o["noms"].emplace_array();
            if (e)
                for (const auto& idioma : e->ListIdiomas) {
                    const QString s = c.RetornaCodigoTI(idioma->nIdioma);
                    if (!s.isEmpty()) noms.push_back(json::object{{"id", idioma->nIdioma}, {"trad", AJson(s)}});
                }
            cods.push_back(std::move(o));
        }
    }
    LogEstudio(QStringLiteral("                   Guarda sbti  ref_tic"));
    if (!ilReferTic.IsEmpty())
        NodoA["ref_tic"] = JsonReferencias(ilReferTic, [&](int n) {
            return ContextoNodo("Referencia en código %s de %s.", QString::number(n), sNombre);
        });
    LogEstudio(QStringLiteral("          Guarda textos extra "));
    if (!ilTexExt.IsEmpty()) {
        json::array a = JsonTextos(ilTexExt, true);
        if (!a.empty()) NodoA["txtext"] = std::move(a);
    }
    LogEstudio(QStringLiteral("          Guarda ordcod "));
    if (!OrdenCods.IsEmpty()) NodoA["ordcod"] = JsonOrdenes(OrdenCods, sNombre);
}

// Reads the node that Guardar writes, for either node type. It adds to the lists without clearing
// them, so it is meant for a newly created subtable; on one already filled the codes would pile
// up.
template <class N> void TSubTablaitems::Cargar(const N& JNodo)
{
    sNombre = JLeeTexto(JNodo, "nomvar");
    Tipotabla = int(JLeeEntero(JNodo, "tipotabla"));
    const qint64 nTipo = JLeeEntero(JNodo, "tipovar");
    // The number is checked before the cast, because a value outside the enumeration would be
    // carried on as a type; such values become tvNoDef.
    Tipo = nTipo >= 0 && nTipo < nNumTiposVar ? TTipoVar(nTipo) : tvNoDef;
    fImprescindible = JLeeEntero(JNodo, "necesaria") == 1;
    nOrdenCods = int(JLeeEntero(JNodo, "ordencods"));
    // A flag set by presence: the value is ignored, and a stored 0 would count as true. Guardar
    // therefore leaves the key out when the flag is off.
    fBotones = JTiene(JNodo, "botones");
    TextoSi(JNodo, "ns", sNS);
    TextoSi(JNodo, "nc", sNC);
    TextoSi(JNodo, "valintro", sValIntro);
    if (JTiene(JNodo, "prohi")) fprohibidas = true;
    EnteroSi(JNodo, "tamalfa", nTamAlfa);
    if (JTiene(JNodo, "mlin")) fmultilinea = true;
    EnteroSi(JNodo, "nlin", nlineas);
    nespacio = int(JLeeEntero(JNodo, "espacio"));
    // Needs Tipotabla, so the type must be read before these settings.
    if (Tipotabla == nTablaValoracion) sRango = JLeeTexto(JNodo, "rango");
    if (Tipotabla == nTablaReparto) sReparto = JLeeTexto(JNodo, "reparto");
    if (Tipotabla == nTablaRanking) sMaximo = JLeeTexto(JNodo, "maximo");
    LeeTextos(JNodo, "pholder", [&](int i, const QString& s) { GuardaPHolder(i, s); });
    TextoSi(JNodo, "cnd", sCondicion);
    LeeTextos(JNodo, "txt_subtab", [&](int i, const QString& s) { Guardacabecera(i, s); });
    LeeTextos(JNodo, "txt_col", [&](int i, const QString& s) { GuardaTexto2(i, s); });
    if (Tipotabla == nTablaReparto || Tipotabla == nTablaRanking)
        LeeTextos(JNodo, "txt_control", [&](int i, const QString& s) { GuardaTextoControl(i, s); });
    LeeTextos(JNodo, "txt_bot", [&](int i, const QString& s) { GuardaTextoBotones(i, s); });
    if (Tipotabla == nTablaNormal)
        if (const auto* a = JArray(JNodo, "cods"))
            for (const auto& v : *a) {
                if (!v.is_object()) continue;
                const N& o = v.get_object();
                auto c = std::make_unique<TTXTTICod>();
                c->DefCod = JLeeTexto(o, "def");
                c->sCondicion = JLeeTexto(o, "cnd");
                // The conditions of codes are compiled while loading, unlike the subtable's own,
                // which is only read as text. A successful compilation marks the study as
                // modified.
                if (!c->sCondicion.isEmpty() && CompilaCondicionDirecta(*c))
                    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
                c->nFijo = LeeFijo(o);
                c->nExcluyente = JTiene(o, "exc") ? 1 : 0;
                c->nOculta = JTiene(o, "oct") ? 1 : 0;
                // The reference is taken before the pointer is moved into the list. The object
                // itself does not move, so it can still receive its names afterwards.
                TTXTTICod& cod = *c;
                Codigos.Add(std::move(c));
                LeeTextos(o, "noms", [&](int i, const QString& s) { cod.GuardaCodigoTI(i, s); });
                // A code without an image still adds an empty name and two zeros. Skipping them
                // would shift the images of all the codes that follow.
                const bool fImg = JTiene(o, "img");
                QString sImg = fImg ? JLeeTexto(o, "img") : QString();
                AceptaNombreMedia(sImg);
                Imagenes << sImg;
                tamx.Add(fImg ? int(JLeeEntero(o, "imgx")) : 0);
                tamy.Add(fImg ? int(JLeeEntero(o, "imgy")) : 0);
            }
    LeeReferencias(JNodo, "ref_tic", ilReferTic);
    LeeTextos(JNodo, "txtext", [&](int i, const QString& s) { GuardaTexExt(i, s); });
    // A missing key is -1 and not 0. Guardar writes the key for the value 1 alone.
    nMosSlider = JTiene(JNodo, "mosslider") ? 1 : -1;
    nMosCombo = JTiene(JNodo, "moscombo") ? 1 : -1;
    if (JTiene(JNodo, "std")) fEstandar = JLeeEntero(JNodo, "std") == 1;
    TextoSi(JNodo, "slidvalini", sSlidValIni);
    if (JTiene(JNodo, "slidmosval")) nSlidMostrarVal = true;
    EnteroSi(JNodo, "fstic", nEstiloCol);
    // Here the key decides: a stored empty class is kept as it is, and the style's name is taken
    // only when "clasetic" is missing and "fstic" is present. LeeClaseEstilo, used for the table,
    // also replaces an empty class.
    if (JTiene(JNodo, "clasetic"))
        sClaseCol = JLeeTexto(JNodo, "clasetic");
    else if (JTiene(JNodo, "fstic"))
        if (const TEstudioQue* e = DameEstudio())
            if (const TEstilo* st = e->RetornaEstilo(nEstiloCol)) sClaseCol = st->Nombre;
    LeeOrdenes(JNodo, OrdenCods);
}

// The template body lives in this file, so the two node types other files may call it with have to
// be instantiated here; another type would fail at link time.
template void TSubTablaitems::Cargar(const json::object&);
template void TSubTablaitems::Cargar(const TValorDemanda&);

QString TextoCopiaSubtabla(TSubTablaitems& s)
{
    json::object nodo;
    // Saved as the only subtable, the node comes out without a name and with a width of 100. The
    // two lines that follow store the real values, so pasting gives back the subtable as it was.
    s.Guardar(nodo, 1, 1);
    nodo["espacio"] = s.nespacio;
    PonTexto(nodo, "nomvar", s.sNombre);
    json::object doc{{"copiado", json::object{{"subtabla", json::array{std::move(nodo)}}}}};
    return QString::fromLatin1(JsonATextoAscii(doc));
}

bool PegaSubtablaTexto(const QString& sTexto, TSubTablaitems& s)
{
    json::value v;
    if (!JsonDeTexto(sTexto, v) || !v.is_object()) return false;
    const json::object* copiado = JObjeto(v.get_object(), "copiado");
    const json::array* a = copiado ? JArray(*copiado, "subtabla") : nullptr;
    // Only the first subtable of the list is pasted. Up to the call of Cargar nothing is written
    // to s, so a false result leaves it as it was.
    if (!a || a->empty() || !a->front().is_object()) return false;
    // Text from outside: a node of no known table or field type is no subtable.
    const json::object& nodo = a->front().get_object();
    const qint64 nTabla = JLeeEntero(nodo, "tipotabla"), nTipo = JLeeEntero(nodo, "tipovar");
    // Both bounds are included in each range. This is stricter than Cargar, which accepts an
    // unknown field type as tvNoDef and does not check the table type.
    if (nTabla < nTablaNormal || nTabla > nTablaTexto || nTipo < tvCatNom || nTipo > tvHor) return false;
    // s should be new or empty: Cargar adds codes, images and orders to the lists it finds.
    s.Cargar(nodo);
    return true;
}

// ---------------------------------------------------------------- table

namespace {

// "varvaldef": the default values of the row fields.
void GuardarValoresDefecto(TTablaitems& t, json::object& Nodo, bool fEsMacro)
{
    const TEstudioQue* est = DameEstudio();
    const int nIdiomas = est ? est->ListIdiomas.Count() : 0;
    json::array& a = Nodo["varvaldef"].emplace_array();
    for (const auto& vt : t.ListVarValdef) {
        const QString& sVar = vt->sNombre;
        TVariableQue* pVar = DameVariable(BuscaVariable(sVar));
        json::array valdefs;
        // Compiled forms of the first value of this variable. They are declared inside the loop,
        // so one variable's reference does not reach the next.
        QByteArray mstCondicion, mstValor;
        for (int m = 1; m <= vt->ValDefs.Count(); ++m) {
            TValDefQue& vd = *vt->ValDefs[m - 1];
            const QString sCtx = ContextoNodo("Valor por defecto %s de %s ", QString::number(m), sVar);
            json::object o;
            if (!vd.sCondicion.isEmpty()) {
                PonTexto(o, "cnd", vd.sCondicion);
                if (!fEsMacro) {
                    // The first condition is the reference for the rest: with three values, the
                    // second and third receive the form of the first. If the first has no
                    // condition or does not compile, they are compiled without a reference.
                    const QByteArray* pRef = m > 1 && !mstCondicion.isEmpty() ? &mstCondicion : nullptr;
                    const QString sCod = CodigoCondicion(vd.sCondicion, sCtx, pRef, m == 1 ? &mstCondicion : nullptr);
                    if (!sCod.isEmpty()) PonTexto(o, "codcomp", sCod);
                }
            }
            // Dependencies and GPS use of one value text.
            auto analiza = [&](const QString& s) {
                LogEstudio(QStringLiteral("              Antes de esp. valdef ") + QString::number(m - 1));
                if (!fEsMacro) AnalizaDependencias(s, sVar);
                if (UsaGPS(s)) {
                    gModelo.fUsaGPS = true;
                    // The variable itself is registered, besides the study's general flag, because
                    // it is this row whose default depends on the position.
                    AnyadeVarGPS(sVar);
                }
                LogEstudio(QStringLiteral("              despues de esp. valdef ") + QString::number(m - 1));
            };
            if (vd.ilValDef.IsEmpty()) {
                // Without dependency lists the whole analysis is skipped, and with it the GPS
                // check inside the lambda.
                if (HayListasDependencias()) analiza(vd.sValDef);
                PonTexto(o, "xpr", vd.sValDef);
                if (!fEsMacro) {
                    QStringList slErr;
                    ValidaExpresion(vd.sValDef, pVar, QString(), slErr);
                    AnyadeErrores(sCtx, slErr);
                }
            } else {
                json::array& r = o["refer"].emplace_array();
                for (const auto& e : vd.ilValDef) {
                    // An empty translation is not stored; the count check after the loop is where
                    // a missing language can be reported.
                    if (e->sValDef.isEmpty()) continue;
                    r.push_back(json::object{{"id", e->nIdioma}, {"trad", AJson(e->sValDef)}});
                    if (HayListasDependencias()) analiza(e->sValDef);
                    QStringList slErr;
                    ValidaExpresion(e->sValDef, pVar, QString(), slErr);
                    AnyadeErrores(sCtx, slErr);
                }
                // The languages are gone through only if the counts differ. With three languages
                // in the study and two texts, the one whose text is empty gets an error line with
                // its description.
                if (est && nIdiomas != vd.ilValDef.Count())
                    for (const auto& idioma : est->ListIdiomas)
                        if (vd.RetornaValdef(idioma->nIdioma).isEmpty())
                            AnyadeError(sCtx + QStringLiteral(": ") +
                                        ContextoNodo(" Falta traduccion en %s", idioma->sDescripcion));
            }
            // Depends on sValDef and not on the form written above, and it runs for macro
            // templates as well.
            if (!vd.sValDef.isEmpty()) {
                QString sCodigo;
                // Works like the reference for conditions, but with the value expressions: only
                // the first value fills mstValor, and only if it compiles.
                const QByteArray* pRef = m > 1 && !mstValor.isEmpty() ? &mstValor : nullptr;
                const std::optional<QByteArray> bin = CompilaExpReferencia(vd.sValDef, pRef, sCodigo);
                if (m == 1 && bin) mstValor = *bin;
                if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
            }
            valdefs.push_back(std::move(o));
            LogEstudio(QStringLiteral("            Añade valdef ") + QString::number(m - 1));
        }
        // Rows are identified by name, which Cargar reads back into sNombre; the order of the
        // values is kept, as the first one has a special part in compiling.
        a.push_back(json::object{{"vari", AJson(sVar)}, {"valdefs", std::move(valdefs)}});
    }
}

}   // namespace


// Besides writing the node it compiles conditions and expressions and collects button
// destinations, dependencies, GPS use and errors, so a save has effects outside Nodo. With
// fEsMacro most conditions are stored uncompiled; the rows, and the subtables, which do not use
// the flag, are compiled all the same. It also changes the header and footer texts through
// JsonTextosCabecera.
void TTablaitems::Guardar(json::object& Nodo, int nPag, int nPreg, bool fEsMacro)
{
    TEstudioQue* est = DameEstudio();
    PonTexto(Nodo, "nom", sNomTabla);
    Nodo["preg"] = nPreg;
    Nodo["pag"] = nPag;
    Nodo["color"] = ColorARGB(Color);
    Nodo["padd"] = nInterlin;
    if (nMayusculas > 0) Nodo["may"] = nMayusculas;
    // The colour, width and type of the border are written only with the border on, so switching
    // it off and saving drops them.
    if (fBorde) {
        Nodo["borde"] = 1;
        Nodo["bcolor"] = ColorARGB(ColorBorde);
        Nodo["wborde"] = nAnchoBorde;
        PonTexto(Nodo, "tborde", sTipoBorde);
    }
    const std::pair<const char*, bool> aMarcas[] = {{"scroll", fScroll},   {"tabh", fTabHorizontal},
                                                    {"plegado", fPlegado}, {"horiz", fHoriz},
                                                    {"radbtn", fRadBtn},   {"separar", fSeparar},
                                                    {"noscuro", fNoOscurecer}};
    // Flags that are off are left out and not written as 0: Cargar looks at the presence of the
    // key, so "scroll": 0 would load as true.
    for (const auto& [k, f] : aMarcas)
        if (f) Nodo[k] = 1;
    Nodo["porcentaje"] = Porcent;
    Nodo["porcender"] = PorcentDerecha;
    Nodo["orden"] = nOrden;
    if (nPosicionTexto > 0) Nodo["posiciontexto"] = nPosicionTexto;
    if (nColumnas > 1) Nodo["columnas"] = nColumnas;
    // Any value from 0 up is stored as 1 and loads as 1; negative means off. A member holding 0
    // therefore comes back as 1, with the same meaning for this test.
    if (nTransponerFilas >= 0) Nodo["transponer"] = 1;
    if (nMaxdiff >= 0) Nodo["maxdiff"] = 1;
    // Fixed values: Cargar does not read these two keys, and the position of the text comes from
    // "pposx" and "pposy".
    Nodo["txt_x"] = 0;
    Nodo["txt_y"] = 0;
    Nodo["txt_lx"] = PorcentAncho;
    Nodo["txt_ly"] = PorcentTxtPreg;
    Nodo["txtpie_ly"] = PorcentTxtPie;
    if (fTarjeta) {
        Nodo["trj"] = 1;
        Nodo["trjx"] = nTarjetaX;
        Nodo["trjy"] = nTarjetaY;
    }
    // Written only when off, the opposite of the flags above. A missing key leaves fRecalcular at
    // the value the object was created with.
    if (!fRecalcular) Nodo["recal"] = 0;
    if (fFoco) Nodo["foco"] = 1;

    LogEstudio(QStringLiteral("        Guarda TI txt  ") + sNomTabla);
    Nodo["txt"] = JsonTextosCabecera(ilTextoPreg, true);
    Nodo["pposx"] = PrePosX;
    Nodo["pposy"] = PrePosY;
    Nodo["plongx"] = PreLongX;
    Nodo["plongy"] = PreLongY;
    // Kept in a variable because it also decides, further down, whether the footer's style and
    // class are written.
    const bool fPie = !ilTextoPie.IsEmpty();
    if (fPie) {
        LogEstudio(QStringLiteral("        Guarda TI txtpie  ") + sNomTabla);
        Nodo["txtpie"] = JsonTextosCabecera(ilTextoPie, false);
        Nodo["pieposx"] = PiePosX;
        Nodo["pieposy"] = PiePosY;
        Nodo["pielongx"] = PieLongX;
        Nodo["pielongy"] = PieLongY;
    }

    if (!ilTextos.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda TI txtti  ") + sNomTabla);
        json::array& filas = Nodo["txtti"].emplace_array();
        // The index is the row's "id" and is also what HayTextoDerecha is asked about, so rows
        // must be written in list order with none skipped.
        for (int i = 0; i < ilTextos.Count(); ++i) {
            TTXTTITextos& f = *ilTextos[i];
            json::object o{{"id", i}};
            if (!f.sCondicion.isEmpty()) {
                PonTexto(o, "cnd", MayusculasFueraDeComillas(f.sCondicion));
                // Rows compile also in macro templates; a failure is not reported.
                if (CompilaCondicionDirecta(f)) PonTexto(o, "codcomp", f.sCodComp);
            }
            if (f.nFijo >= 1 && f.nFijo <= 3) o["fijo"] = f.nFijo;
            if (f.fVariable) o["varab"] = 1;
            if (f.nGrupo != 0) o["grupo"] = f.nGrupo;
            json::array& txt = o["txt"].emplace_array();
            // As with the codes of a subtable, only the study's current languages are written and
            // empty texts are left out; a row with no text at all still gets an empty "txt", which
            // Cargar accepts.
            if (est)
                for (const auto& idioma : est->ListIdiomas) {
                    const QString s = f.RetornaTextoTI(idioma->nIdioma);
                    if (!s.isEmpty()) txt.push_back(json::object{{"id", idioma->nIdioma}, {"trad", AJson(s)}});
                }
            // The right-hand texts are a separate list, so a table without them stays smaller.
            if (HayTextoDerecha(i)) {
                json::array& der = o["txtder"].emplace_array();
                for (const auto& idioma : est->ListIdiomas) {
                    const QString s = f.RetornaDerechaTI(idioma->nIdioma);
                    if (!s.isEmpty()) der.push_back(json::object{{"id", idioma->nIdioma}, {"trad", AJson(s)}});
                }
            }
            filas.push_back(std::move(o));
        }
        // Inside the block of the rows: a table without rows writes no groups even if GrupCod has
        // some.
        if (!GrupCod.IsEmpty()) {
            json::array& grupos = Nodo["grupcod"].emplace_array();
            for (int i = 0; i < GrupCod.Count(); ++i) {
                TGrupoCodigos& g = *GrupCod[i];
                // The group keeps its own idgrupo and not its index, because rows refer to a group
                // by number in "grupo"; renumbering here would break that link.
                json::object o{{"id", g.idgrupo}};
                if (!g.sCondicion.isEmpty()) {
                    PonTexto(o, "cnd", MayusculasFueraDeComillas(g.sCondicion));
                    if (!fEsMacro &&
                        CompilaCondicion(&g, ContextoNodo("Grupo %s de variable %s", QString::number(i + 1), sNomTabla),
                                         true))
                        PonTexto(o, "codcomp", g.sCodComp);
                }
                if (g.nFijo > 0) o["fijo"] = g.nFijo;
                if (g.Orden > 0) o["ord"] = g.Orden;
                o["tit"] = JsonTextos(g.ilTxtTitulos);
                grupos.push_back(std::move(o));
            }
        }
    }

    // The three lists differ only in key, log text and message, so they share one loop. sContexto
    // gets the number of the reference and then the table's name.
    const struct {
        const char* sClave;
        const char* sLog;
        const char* sContexto;
        const TListaPropia<TTXTRefer>* l;
    } aRefs[] = {{"ref_tip", "        Guarda TI ref_tip  ", "Referencia %s en texto %s", &ilReferTip},
                 {"ref_tit", "        Guarda TI ref_tit  ", "Referencia %s en texto %s", &ilReferTit},
                 {"ref_pie", "        Guarda TI ref_pie  ", "Referencia %s en pie de %s", &ilReferPie}};
    for (const auto& r : aRefs) {
        if (r.l->IsEmpty()) continue;
        LogEstudio(QString::fromUtf8(r.sLog) + sNomTabla);
        Nodo[r.sClave] = JsonReferencias(*r.l, [&](int n) { return ContextoNodo(r.sContexto, QString::number(n), sNomTabla); });
    }
    if (!OrdenCods.IsEmpty()) {
        LogEstudio(QStringLiteral("          Guarda ordcod "));
        Nodo["ordcod"] = JsonOrdenes(OrdenCods, sNomTabla);
    }
    if (!ilAyuda.IsEmpty()) {
        LogEstudio(QStringLiteral("          Guarda ayuda "));
        Nodo["ayuda"] = JsonTextos(ilAyuda, true);
    }
    LogEstudio(QStringLiteral("        Guarda TI fuentes  ") + sNomTabla);
    // Each part stores both the style's number and the class name. On loading the class wins, and
    // the number serves to find a name when there is none.
    Nodo["ftip"] = nEstiloPre;
    PonTexto(Nodo, "clasetip", sClasePre);
    Nodo["ftic"] = nEstiloCod;
    PonTexto(Nodo, "clasetic", sClaseCod);
    Nodo["ftit"] = nEstiloText;
    PonTexto(Nodo, "clasetit", sClaseText);
    Nodo["ftiv"] = nEstiloVars;
    PonTexto(Nodo, "clasetiv", sClaseVars);
    if (fPie) {
        Nodo["ftipie"] = nEstiloPie;
        PonTexto(Nodo, "clasepie", sClasePie);
    }
    if (!Saltos.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda TI saltos  ") + sNomTabla);
        // The jumps carry an "id" and the filters do not; otherwise both lists have the same form
        // and LeeSaltos reads either.
        Nodo["saltos"] = JsonSaltos(Saltos, true, fEsMacro);
    }
    if (!Filtros.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda TI filtros  ") + sNomTabla);
        Nodo["filtros"] = JsonSaltos(Filtros, false, fEsMacro);
    }
    if (!Controles.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda TI controles  ") + sNomTabla);
        json::array& a = Nodo["controles"].emplace_array();
        // Compiled form of the first control's condition, handed to the later ones as a reference.
        // It stays empty when the first has no condition or fails, or in a macro template.
        QByteArray mstPrimero;
        for (int i = 0; i < Controles.Count(); ++i) {
            TControlQue& c = *Controles[i];
            json::object o;
            if (!c.sCondicion.isEmpty()) {
                PonTexto(o, "cnd", MayusculasFueraDeComillas(c.sCondicion));
                const QByteArray* pRef = i > 0 && !mstPrimero.isEmpty() ? &mstPrimero : nullptr;
                if (!fEsMacro &&
                    CompilaCondicion(&c, ContextoNodo("Control %s de %s", QString::number(i + 1), sNomTabla), true,
                                     pRef)) {
                    PonTexto(o, "codcomp", c.sCodComp);
                    if (i == 0) mstPrimero = c.mst;
                }
            }
            // Action and messages are written whether or not the condition compiled, so a faulty
            // condition does not cost the control its texts.
            o["acc"] = c.Accion;
            if (c.fSistema) o["sis"] = 1;
            o["mens"] = JsonTextos(c.ilTxtControl);
            a.push_back(std::move(o));
        }
    }
    if (!ilRefControles.IsEmpty()) {
        LogEstudio(QStringLiteral("          Guarda reftextosvar "));
        const QString sCtx = ContextoNodo("Referencia en control de %s.", sNomTabla);
        json::array& a = Nodo["refcontrolesvar"].emplace_array();
        for (const auto& ref : ilRefControles) {
            json::object o;
            if (!ref->Condicion.isEmpty()) {
                // Stored exactly as typed, without the change to capitals that the other
                // references get.
                PonTexto(o, "cnd", ref->Condicion);
                if (!fEsMacro) {
                    const QString sCod = CodigoCondicion(ref->Condicion, sCtx);
                    if (!sCod.isEmpty()) PonTexto(o, "codcomp", sCod);
                }
            }
            QString sCodigo;
            if (ref->ilRefer.IsEmpty()) {
                PonTexto(o, "xpr", ref->Referencia);
                CompilaExpReferencia(ref->Referencia, nullptr, sCodigo);
                if (!sCodigo.isEmpty()) PonTexto(o, "xpr_codcomp", sCodigo);
                // Unlike JsonReferencia, this leaves out the dependency analysis for a macro
                // template; compiling, GPS marking and validation are done in either case.
                if (!fEsMacro) AnalizaDependencias(ref->Referencia, QString());
                RecogeBotones(ref->Referencia);
                MarcaGPS(ref->Referencia);
                QStringList slErr;
                ValidaExpresion(ref->Referencia, nullptr, QString(), slErr);
                AnyadeErrores(sCtx, slErr);
            } else {
                json::array& r = o["refer"].emplace_array();
                for (const auto& e : ref->ilRefer) {
                    // An empty translation writes no element, so the list can be shorter than the
                    // number of languages.
                    if (e->Referencia.isEmpty()) continue;
                    json::object t{{"id", e->nIdioma}, {"trad", AJson(e->Referencia)}};
                    CompilaExpReferencia(e->Referencia, nullptr, sCodigo);
                    if (!sCodigo.isEmpty()) PonTexto(t, "codcomp", sCodigo);
                    if (!fEsMacro) AnalizaDependencias(e->Referencia, sNomTabla);
                    RecogeBotones(e->Referencia);
                    MarcaGPS(e->Referencia);
                    // Validation works on a copy, so the reference in memory stays as it is. The
                    // text is written again from the copy when there are no errors; otherwise the
                    // first "trad" remains and the errors are listed.
                    QString sTrad = e->Referencia;
                    QStringList slErr;
                    ValidaExpresion(sTrad, nullptr, QString(), slErr);
                    if (slErr.isEmpty())
                        PonTexto(t, "trad", sTrad);
                    else
                        AnyadeErrores(sCtx, slErr);
                    r.push_back(std::move(t));
                }
            }
            a.push_back(std::move(o));
        }
    }
    if (!ListVarValdef.IsEmpty()) {
        LogEstudio(QStringLiteral("        Guarda TI valores por defecto  ") + sNomTabla);
        GuardarValoresDefecto(*this, Nodo, fEsMacro);
    }
    if (!ilTexExt.IsEmpty()) {
        LogEstudio(QStringLiteral("          Guarda textos extra "));
        json::array a = JsonTextos(ilTexExt, true);
        if (!a.empty()) Nodo["txtext"] = std::move(a);
    }
    LogEstudio(QStringLiteral("        Guarda TI subtablas ") + sNomTabla);
    json::array& subs = Nodo["subtablas"].emplace_array();
    for (int i = 0; i < ilSubtablas.Count(); ++i) {
        json::object o;
        // Subtables are numbered from 1, and the count goes along because a single one is written
        // without name and with full width.
        ilSubtablas[i]->Guardar(o, i + 1, ilSubtablas.Count(), fEsMacro);
        subs.push_back(std::move(o));
    }
}

// Mirrors Guardar for both node types. It is meant for a new table: lists are added to without
// clearing, and a missing key mostly leaves the member as constructed. Conditions are only read
// here, except those of the subtable codes, which TSubTablaitems::Cargar compiles. The build
// number in gArchivo must be set before, as the groups depend on it.
template <class N> void TTablaitems::Cargar(const N& Nodo)
{
    const TEstudioQue* est = DameEstudio();
    LogEstudio(QStringLiteral("    Carga de tablas de items"));
    sNomTabla = JLeeTexto(Nodo, "nom");
    EnteroSi(Nodo, "color", Color);
    // Here a missing key has a value of its own, 2, whatever the member held.
    nInterlin = JTiene(Nodo, "padd") ? int(JLeeEntero(Nodo, "padd")) : 2;
    fScroll = JTiene(Nodo, "scroll");
    fTabHorizontal = JTiene(Nodo, "tabh");
    // These four are only switched on: without the key the member keeps its value, whereas fScroll
    // and fTabHorizontal are set to false.
    for (auto [k, f] : {std::pair<const char*, bool*>{"plegado", &fPlegado},
                        {"horiz", &fHoriz},
                        {"radbtn", &fRadBtn},
                        {"separar", &fSeparar}})
        if (JTiene(Nodo, k)) *f = true;
    fNoOscurecer = JTiene(Nodo, "noscuro");
    EnteroSi(Nodo, "may", nMayusculas);
    fBorde = JTiene(Nodo, "borde");
    // Without a border the colour is reset to 0, while width and type keep what they had unless
    // their keys are present.
    ColorBorde = fBorde ? TColor(JLeeEntero(Nodo, "bcolor")) : 0;
    EnteroSi(Nodo, "wborde", nAnchoBorde);
    TextoSi(Nodo, "tborde", sTipoBorde);
    EnteroSi(Nodo, "txt_lx", PorcentAncho);
    EnteroSi(Nodo, "txt_ly", PorcentTxtPreg);
    EnteroSi(Nodo, "txtpie_ly", PorcentTxtPie);
    EnteroSi(Nodo, "porcentaje", Porcent);
    EnteroSi(Nodo, "porcender", PorcentDerecha);
    EnteroSi(Nodo, "posiciontexto", nPosicionTexto);
    EnteroSi(Nodo, "columnas", nColumnas);
    if (JTiene(Nodo, "transponer")) nTransponerFilas = 1;
    if (JTiene(Nodo, "maxdiff")) nMaxdiff = 1;
    // The value is compared because Guardar writes 0 to switch it off; testing presence, as for
    // the other flags, would turn that around.
    if (JTiene(Nodo, "recal")) fRecalcular = JLeeEntero(Nodo, "recal") == 1;
    fFoco = JTiene(Nodo, "foco");
    nOrden = int(JLeeEntero(Nodo, "orden"));

    if (JTiene(Nodo, "txt")) LogEstudio(QStringLiteral("       Carga TI txt  "));
    LeeTextos(Nodo, "txt", [&](int i, const QString& s) { GuardaTextoPreg(i, s); });
    EnteroSi(Nodo, "pposx", PrePosX);
    EnteroSi(Nodo, "pposy", PrePosY);
    EnteroSi(Nodo, "plongx", PreLongX);
    EnteroSi(Nodo, "plongy", PreLongY);
    // The position keys are read only along with the footer text, as they are written. A footer
    // without them takes whatever JLeeEntero gives for a missing key.
    if (JTiene(Nodo, "txtpie")) {
        LogEstudio(QStringLiteral("       Carga TI txtpie  "));
        LeeTextos(Nodo, "txtpie", [&](int i, const QString& s) { GuardaTextoPie(i, s); });
        PiePosX = int(JLeeEntero(Nodo, "pieposx"));
        PiePosY = int(JLeeEntero(Nodo, "pieposy"));
        PieLongX = int(JLeeEntero(Nodo, "pielongx"));
        PieLongY = int(JLeeEntero(Nodo, "pielongy"));
    }
    if (JTiene(Nodo, "trj")) {
        fTarjeta = JLeeEntero(Nodo, "trj") == 1;
        nTarjetaX = int(JLeeEntero(Nodo, "trjx"));
        nTarjetaY = int(JLeeEntero(Nodo, "trjy"));
    }
    if (JTiene(Nodo, "ref_tip")) LogEstudio(QStringLiteral("       Carga TI ref_tip  "));
    LeeReferencias(Nodo, "ref_tip", ilReferTip);
    if (JTiene(Nodo, "ref_pie")) LogEstudio(QStringLiteral("       Carga TI ref_pie  "));
    LeeReferencias(Nodo, "ref_pie", ilReferPie);

    if (const auto* a = JArray(Nodo, "txtti")) {
        LogEstudio(QStringLiteral("       Carga TI txtti  "));
        // The language for rows that have no text of their own; 1 when there is no study or its
        // language list is still empty. The study's languages should be loaded before its tables.
        const int nPrimerIdioma = est && !est->ListIdiomas.IsEmpty() ? est->ListIdiomas[0]->nIdioma : 1;
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            const auto* txt = JArray(o, "txt");
            // A row left without texts is created empty in the study's first language.
            const N* primero =
                txt && !txt->empty() && txt->front().is_object() ? &txt->front().get_object() : nullptr;
            const int nIdioma = primero ? int(JLeeEntero(*primero, "id")) : nPrimerIdioma;
            // Adds the row to ilTextos, which is why Last() right after it is this row. The first
            // text goes in here with its language, together with condition, group and marks.
            NuevoTextoTI(this, primero ? JLeeTexto(*primero, "trad") : QString(), QString(), JLeeTexto(o, "cnd"),
                         nIdioma, LeeFijo(o), false, int(JLeeEntero(o, "grupo")), JLeeEntero(o, "varab") == 1);
            TTXTTITextos& fila = *ilTextos.Last();
            if (txt)
                for (size_t i = 1; i < txt->size(); ++i)
                    if ((*txt)[i].is_object())
                        fila.GuardaTextoTI(int(JLeeEntero((*txt)[i].get_object(), "id")),
                                           JLeeTexto((*txt)[i].get_object(), "trad"));
            // Every right-hand text under its own language, the first one too.
            LeeTextos(o, "txtder", [&](int i, const QString& s) { fila.GuardaDerechaTI(i, s); });
        }
    }
    if (const auto* a = JArray(Nodo, "grupcod"))
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            auto g = std::make_unique<TGrupoCodigos>();
            g->idgrupo = int(JLeeEntero(o, "id"));
            TextoSi(o, "cnd", g->sCondicion);
            g->nFijo = int(JLeeEntero(o, "fijo"));
            g->Orden = int(JLeeEntero(o, "ord"));
            // In files up to build 1326 an order of 1 is taken as 2: build 1326 with "ord" 1 loads
            // as 2, build 1327 with the same value stays at 1. Other values are not changed.
            if (g->Orden == 1 && gArchivo.nBuildFichero <= 1326) g->Orden = 2;
            TGrupoCodigos& grupo = *g;
            GrupCod.Add(std::move(g));
            LeeTextos(o, "tit", [&](int i, const QString& s) { grupo.GuardaTitulo(i, s); });
        }
    if (JTiene(Nodo, "ref_tit")) LogEstudio(QStringLiteral("       Carga TI ref_tit  "));
    LeeReferencias(Nodo, "ref_tit", ilReferTit);

    LogEstudio(QStringLiteral("       Carga TI fuentes"));
    // Order matters inside the call: class first, then number, and then the name looked up from
    // the number just read.
    LeeClaseEstilo(Nodo, "clasetip", "ftip", sClasePre, nEstiloPre);
    LeeClaseEstilo(Nodo, "clasepie", "ftipie", sClasePie, nEstiloPie);
    LeeClaseEstilo(Nodo, "clasetic", "ftic", sClaseCod, nEstiloCod);
    LeeClaseEstilo(Nodo, "clasetit", "ftit", sClaseText, nEstiloText);
    LeeClaseEstilo(Nodo, "clasetiv", "ftiv", sClaseVars, nEstiloVars);

    if (JTiene(Nodo, "saltos")) LogEstudio(QStringLiteral("       Carga TI saltos"));
    // A missing key leaves the list as it is; the tests on the key only decide whether a log line
    // is written.
    LeeSaltos(Nodo, "saltos", Saltos);
    if (JTiene(Nodo, "filtros")) LogEstudio(QStringLiteral("       Carga TI filtros"));
    LeeSaltos(Nodo, "filtros", Filtros);
    if (const auto* a = JArray(Nodo, "controles")) {
        LogEstudio(QStringLiteral("       Carga TI controles"));
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            auto c = std::make_unique<TControlQue>();
            c->sCondicion = JLeeTexto(o, "cnd");
            c->Accion = int(JLeeEntero(o, "acc"));
            if (JTiene(o, "sis")) c->fSistema = true;
            // Taken before the move, like the codes of a subtable: the list owns the control from
            // then on and the messages are added through the reference.
            TControlQue& ctrl = *c;
            Controles.Add(std::move(c));
            LeeTextos(o, "mens", [&](int i, const QString& s) { ctrl.GuardaControl(i, s); });
        }
    }
    if (const auto* a = JArray(Nodo, "refcontrolesvar"))
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            auto ref = std::make_unique<TTXTRefer>();
            ref->Condicion = JLeeTexto(o, "cnd");
            ref->Referencia = JLeeTexto(o, "xpr");
            // A "refer" list takes over from "xpr", which was read first. The loop only sorts the
            // texts into those whose value depends on the language and those whose value does not,
            // and keeps the first object.
            if (const auto* r = JArray(o, "refer")) {
                bool fConIdioma = false, fSinIdioma = false;
                const N* primero = nullptr;
                for (const auto& e : *r) {
                    if (!e.is_object()) continue;
                    if (!primero) primero = &e.get_object();
                    (EsValorDependienteIdioma(JLeeTexto(e.get_object(), "trad")) ? fConIdioma : fSinIdioma) = true;
                }
                // Three outcomes. If no text depends on the language, the first becomes the single
                // expression, so the next save writes "xpr". If some do and some do not, only the
                // first is kept, under its language. If all do, each is kept under its own.
                if (primero && !fConIdioma)
                    ref->Referencia = JLeeTexto(*primero, "trad");
                else if (primero && fSinIdioma)
                    ref->GuardaRefer(int(JLeeEntero(*primero, "id")), JLeeTexto(*primero, "trad"));
                else if (primero)
                    LeeTextos(o, "refer", [&](int i, const QString& s) { ref->GuardaRefer(i, s); });
            }
            ilRefControles.Add(std::move(ref));
        }
    if (const auto* a = JArray(Nodo, "varvaldef")) {
        LogEstudio(QStringLiteral("       Carga TI valores por defecto"));
        for (const auto& v : *a) {
            if (!v.is_object()) continue;
            const N& o = v.get_object();
            auto vt = std::make_unique<TVarTabItems>();
            vt->sNombre = JLeeTexto(o, "vari");
            if (const auto* vals = JArray(o, "valdefs"))
                for (const auto& e : *vals) {
                    if (!e.is_object()) continue;
                    const N& n = e.get_object();
                    auto vd = std::make_unique<TValDefQue>();
                    TextoSi(n, "cnd", vd->sCondicion);
                    // -1 stands in the place of the language for the single expression; the texts
                    // of "refer" follow with their real language numbers.
                    if (JTiene(n, "xpr")) vd->GuardaValdef(-1, JLeeTexto(n, "xpr"));
                    LeeTextos(n, "refer", [&](int i, const QString& s) { vd->GuardaValdef(i, s); });
                    // The order of the file is kept, since GuardarValoresDefecto treats the first
                    // value as the reference for the rest.
                    vt->ValDefs.Add(std::move(vd));
                }
            ListVarValdef.Add(std::move(vt));
        }
    }
    LeeOrdenes(Nodo, OrdenCods);
    LeeTextos(Nodo, "txtext", [&](int i, const QString& s) { GuardaTexExt(i, s); });
    LeeTextos(Nodo, "ayuda", [&](int i, const QString& s) { GuardaAyuda(i, s); });
    if (const auto* a = JArray(Nodo, "subtablas"))
        for (size_t i = 0; i < a->size(); ++i) {
            // Elements that are no object are skipped, so the number in the log is the place in
            // the file and may differ from the index in ilSubtablas.
            if (!(*a)[i].is_object()) continue;
            LogEstudio(QStringLiteral("       Carga subtabla ") + QString::number(i));
            // The subtable is put in the list first and loaded there, so if loading throws, it is
            // already owned by the table and gets released with it.
            ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            ilSubtablas.Last()->Cargar((*a)[i].get_object());
        }
}

// Needed for the same reason as the pair for TSubTablaitems: callers in other files link against
// these two instances.
template void TTablaitems::Cargar(const json::object&);
template void TTablaitems::Cargar(const TValorDemanda&);
