// The answer field's node: its frame (core keys, text-field keys, hide and
// enable conditions, placeholder, extra text, help, grid texts, log lines)
// and, at their places in the order, the blocks of BloquesVariable.h.
#include "checking/ListasColeccion.h"
#include "common/Globales.h"
#include "common/TextoExpresion.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "editing/Preguntas.h"
#include "persistence/BloquesVariable.h"
#include "persistence/VariableDemanda.h"
#include "persistence/BloquesVariableComun.h"
#include "model/Compilacion.h"
#include "model/GlobalesArchivo.h"
#include "model/TPregunta.h"
#include "model/TVariableQue.h"

namespace {

// Turns an answer field into its JSON node and back, one key at a time. Saving and loading are
// templates: saving goes to a document object or a text writer, loading reads a document object or
// an On-Demand table, and the same body serves both. Values that match a field's default are
// mostly left out, so loading treats a missing key as "keep what the constructor set" or as false.
// Saving also changes shared state: it cleans texts in the model, sets a flag in gArchivo and
// records linked fields. Loading reads name, type, method and link name early, because later steps
// depend on them.
QString Contexto(const char* sPlantilla, const QString& sNombre) { return ContextoBloque(sPlantilla, sNombre); }

template <class N> bool EsUno(const N& o, std::string_view k) { return JLeeEntero(o, k) == 1; }

// A false flag leaves no key instead of a 0. Several flags are read back with JTiene, by presence
// alone, so writing 0 for "botones" or "foco" would load as true.
template <class N> void PonSi(N& o, std::string_view k, bool f)
{
    if (f) o[k] = 1;
}

// The holders with a text as {"id", "trad"}; the key is not left behind
// when none has one (fSiempre keeps it, possibly empty).
template <class N, typename H>
void EscribeTxts(N& o, std::string_view k, const TListaTxt<H>& l, bool fSiempre = false)
{
    bool fAlguno = fSiempre;
    for (const auto& h : l) fAlguno = fAlguno || !h->Texto().isEmpty();
    if (fAlguno) PonTextosBloque(o, k, l, true);
}

// Derives "mostxt" from type and method; it is written for the node's consumers, and CargarNodo
// does not read it back. For example, a tvAlf field with Metodo 0 and SubMetodo 3 gives true,
// while tvCatNom with the same pair gives false. Dates and times look at SubMetodo only.
bool MuestraTexto(const TVariableQue& v)
{
    switch (v.Tipo) {
    case tvCatNom:
    case tvMul:
    case tvNumMet:
    case tvNumOrd:
        // The middle case also needs codes of the field's own list; the other two hold with an
        // empty list.
        return (v.Metodo == 0 && v.SubMetodo == 1) ||
               (!v.Codigos->IsEmpty() && v.Metodo == 1 && (v.SubMetodo == 2 || v.SubMetodo == 3)) ||
               (v.Metodo == 16 && v.SubMetodo == 2);
    case tvAlf:
        return v.Metodo == 0 && (v.SubMetodo == 1 || v.SubMetodo == 3);
    case tvFec:
    case tvHor:
        return v.SubMetodo == 1;
    default:
        return false;
    }
}

// Called for tvAlf fields only. Image, video and upload share the size keys "tamximg" and
// "tamyimg", since the field holds a single pair of sizes.
template <class N> void GuardarClavesTexto(const TVariableQue& v, N& n)
{
    PonSi(n, "grab", v.fGrabar);
    if (v.fGrabarimg || v.fGrabarvid) {
        PonSi(n, "grabimg", v.fGrabarimg);
        PonSi(n, "grabvid", v.fGrabarvid);
        n["tamximg"] = v.nTamXImg;
        n["tamyimg"] = v.nTamYImg;
        n["calimg"] = v.nCalidad;
    }
    PonSi(n, "grabesc", v.fEscritura);
    // Here a zero size is left out, unlike in the image and video case above, where both sizes and
    // the quality are written whatever their value.
    if (v.fSubirFicheros) {
        n["subirfic"] = 1;
        if (v.nTamXImg != 0) n["tamximg"] = v.nTamXImg;
        if (v.nTamYImg != 0) n["tamyimg"] = v.nTamYImg;
    }
    PonSi(n, "codbar", v.fQR);
    if (!v.sExtenfich.isEmpty()) n["extenfic"] = AJson(v.sExtenfich);
    if (v.nLimiteMB > 0) n["limitemb"] = v.nLimiteMB;
    if (v.nMayusculas != 0) n["may"] = v.nMayusculas;
}

// The mirror of GuardarClavesTexto. The order of the three size steps matters, because each one
// writes the same members and the last one to run wins.
template <class N> void CargarClavesTexto(TVariableQue& v, const N& n)
{
    // A size in the node wins; x, y and c are only the fallbacks for missing keys.
    auto tamanos = [&](int x, int y, int c) {
        v.nTamXImg = int(JLeeEntero(n, "tamximg", x));
        v.nTamYImg = int(JLeeEntero(n, "tamyimg", y));
        v.nCalidad = int(JLeeEntero(n, "calimg", c));
    };
    v.fGrabar = EsUno(n, "grab");
    v.fGrabarimg = EsUno(n, "grabimg");
    if (v.fGrabarimg) tamanos(640, 480, 80);
    v.fGrabarvid = EsUno(n, "grabvid");
    // With both "grabimg" and "grabvid" set and no sizes in the node, this second call leaves 320
    // x 240, not 640 x 480.
    if (v.fGrabarvid) tamanos(320, 240, 80);
    v.fEscritura = EsUno(n, "grabesc");
    v.fSubirFicheros = EsUno(n, "subirfic");
    // Tests presence, not the value 1, and reads the sizes again with no 640 or 320 fallback,
    // because saving omits a zero size for uploads.
    if (JTiene(n, "subirfic")) {
        v.nTamXImg = int(JLeeEntero(n, "tamximg"));
        v.nTamYImg = int(JLeeEntero(n, "tamyimg"));
    }
    v.fQR = EsUno(n, "codbar");
    if (JTiene(n, "extenfic")) v.sExtenfich = JLeeTexto(n, "extenfic");
    if (JTiene(n, "limitemb")) v.nLimiteMB = int(JLeeEntero(n, "limitemb"));
    if (JTiene(n, "may")) v.nMayusculas = int(JLeeEntero(n, "may"));
}

// A hide or enable condition with its compiled code (not for macros).
template <class N> void GuardarCondicion(TExpComp& c, N& n, std::string_view kCnd, std::string_view kCod,
                      const QString& sContexto, bool fEsMacro)
{
    // The text is stored even when it does not compile, so a condition with an error is kept and
    // can still be edited after loading.
    n[kCnd] = AJson(MayusculasFueraDeComillas(c.sCondicion));
    if (!fEsMacro && CompilaCondicion(&c, sContexto, true)) n[kCod] = AJson(c.sCodComp);
}

template <class N>
void CargarCondicion(std::unique_ptr<TExpComp>& c, const N& n, std::string_view k,
                     const QString& sContexto, bool fComprobar)
{
    // Without the key the pointer stays as it was, null for a new field, and saving then takes the
    // field to have no condition.
    if (!JTiene(n, k)) return;
    c = std::make_unique<TExpComp>();
    c->sCondicion = JLeeTexto(n, k);
    // The result is not used: on loading, compiling serves as a check, and the condition is kept
    // either way. The compiled code in the node is not read back here.
    if (fComprobar) CompilaCondicion(c.get(), sContexto, false);
}

// Writes the texts placed around the field, then the size of the grid they need. It edits the held
// texts on the way, so a save also changes the model.
template <class N> void GuardarTextosVar(TVariableQue& v, N& n)
{
    auto&& tv = AbreObjeto(n, "textosvar");
    // These gather, over all texts, which sides of the field are occupied; they must start false,
    // because the loop only ever turns them on.
    bool fArriba = false, fAbajo = false, fIzq = false, fDer = false;
    {
        // The inner braces end the list's handle before "filas" and "columnas" are added to the
        // enclosing object.
        auto&& txtvar = AbreLista(tv, "txtvar");
        for (const auto& t : v.ilTextDeVar) {
            auto&& o = NuevoObjeto(txtvar);
            o["pos"] = t->nPos;
            if (t->nAncho > 0) o["ancho"] = t->nAncho;
            if (!t->sClase.isEmpty()) o["clase"] = AJson(t->sClase);
            for (const auto& h : t->ilTextos) {
                // Done before EscribeTxts, so the node gets the cleaned script and the model keeps
                // that same text.
                if (h->sTexto.contains(QLatin1String("<script"))) h->sTexto = QuitaSaltosLineaScript(h->sTexto);
                if (h->sTexto.contains(QLatin1String("#BTN|")) || h->sTexto.contains(QLatin1String("#BOTON|"))) RecogeDestinosBotones(h->sTexto);
            }
            // The final true keeps "texto" even when all texts are empty, so each position entry
            // has the key.
            EscribeTxts(o, "texto", t->ilTextos, true);
            const int p = t->nPos;
            // Positions run 0 to 7 around the field: 0, 1, 2 above, 3 on the left, 4 on the right
            // and 5, 6, 7 below. A corner counts for two sides, so 0 sets both fArriba and fIzq.
            fArriba |= p >= 0 && p <= 2;
            fAbajo |= p >= 5 && p <= 7;
            fIzq |= p == 0 || p == 3 || p == 5;
            fDer |= p == 2 || p == 4 || p == 7;
        }
    }
    // The 1 is the field's own row or column. Texts at 0 and 4 set top, left and right, giving 2
    // rows and 3 columns; a single text at 1 gives 2 rows and 1 column.
    tv["filas"] = 1 + int(fArriba) + int(fAbajo);
    tv["columnas"] = 1 + int(fIzq) + int(fDer);
    // Only positive shares are written. CargarTextosVar has the same six keys in a table of
    // pointers; a key added here must be added there too.
    const std::pair<const char*, int> aPor[] = {{"porderecha", v.ncolTxtder},    {"porcentro", v.ncolTxtcent},
                                                {"porizquierda", v.ncolTxtizq},  {"porsuperior", v.nfilTxtsup},
                                                {"porfilcentro", v.nfilTxtcent}, {"porinferior", v.nfilTxtinf}};
    for (const auto& [k, nPor] : aPor)
        if (nPor > 0) tv[k] = nPor;
}

// Does not read "filas" and "columnas", which saving works out again from the positions. Entries
// are appended to ilTextDeVar, so the list must be empty beforehand.
template <class N> void CargarTextosVar(TVariableQue& v, const N& n)
{
    const auto* tv = JObjeto(n, "textosvar");
    if (!tv) return;
    if (const auto* a = JArray(*tv, "txtvar"))
        for (const auto& e : *a) {
            if (!e.is_object()) continue;
            const auto& o = e.get_object();
            auto t = std::make_unique<TTXTDeVar>();
            t->nPos = int(JLeeEntero(o, "pos"));
            if (JTiene(o, "clase")) t->sClase = JLeeTexto(o, "clase");
            if (JTiene(o, "ancho")) t->nAncho = int(JLeeEntero(o, "ancho"));
            LeeTextosBloque(o, "texto", [&](int i, const QString& s) { t->GuardaTxtDeVar(i, s); });
            v.ilTextDeVar.Add(std::move(t));
        }
    const std::pair<const char*, int*> aPor[] = {{"porderecha", &v.ncolTxtder},    {"porcentro", &v.ncolTxtcent},
                                                 {"porizquierda", &v.ncolTxtizq},  {"porsuperior", &v.nfilTxtsup},
                                                 {"porfilcentro", &v.nfilTxtcent}, {"porinferior", &v.nfilTxtinf}};
    // A missing key leaves the member at its initial value, which matches saving, where zero and
    // negative shares are skipped.
    for (const auto& [k, p] : aPor)
        if (JTiene(*tv, k)) *p = int(JLeeEntero(*tv, k));
}

// The range is checked on the 64-bit value before the cast, so -1 or nNumTiposVar itself becomes
// tvNoDef rather than an enum value outside the known types.
template <class N> TTipoVar TipoLeido(const N& n)
{
    const qint64 t = JLeeEntero(n, "tip");
    return t >= 0 && t < nNumTiposVar ? TTipoVar(t) : tvNoDef;
}

}   // namespace

void TVariableQue::Guardar(json::object& Nodo, int nContVar, bool fImg, bool fEsMacro)
{
    GuardarNodo(Nodo, nContVar, fImg, fEsMacro);
}

// Shared body for both kinds of target. The unnamed second parameter is not used. It is not a pure
// read of the field: it may set gArchivo.fIdentif, call AnyadeVarEnlazada and shorten the extra
// texts.
template <class N> void TVariableQue::GuardarNodo(N& Nodo, int, bool fImg, bool fEsMacro)
{
    N& n = Nodo;
    n["nom"] = AJson(sNomVar);
    n["tip"] = int(Tipo);
    n["tam"] = nTamCamGra;
    n["ln1"] = nLon1;
    n["ln2"] = nLon2;
    n["intro"] = AJson(sValIntro);
    n["met"] = Metodo;
    n["sbmet"] = SubMetodo;
    if (MuestraTexto(*this)) n["mostxt"] = 1;
    if (!ilplaceholder.IsEmpty()) {
        LogBloqueVar("Guarda placeholder ");
        EscribeTxts(n, "pholder", ilplaceholder);
    }
    PonSi(n, "fvarid", fVarID);
    if (!Cnjcod.isEmpty()) n["cnj_cod"] = AJson(Cnjcod);
    // -1 means not set and is omitted; -2 selects the explicit position list, the only case in
    // which "poscod" is written or read.
    if (nNumdiv != -1) n["numdiv"] = nNumdiv;
    if (nNumdiv == -2 && !ilPosiciones.IsEmpty()) {
        LogBloqueVar("Guarda posiciones de los códigos ");
        json::array a;
        for (const auto& p : ilPosiciones) a.push_back(json::object{{"ncd", AJson(p->nCodigos)}, {"filcol", p->nFilasCol}});
        n["poscod"] = std::move(a);
    }
    n["ord"] = Orden;
    n["vari"] = nVari;
    n["preg"] = nPreg;
    n["pag"] = nPag;
    if (!sValores.isEmpty()) n["valp"] = AJson(sValores);
    if (nCuotas != -1) n["cuotas"] = nCuotas;
    if (nFlujo != -1) n["flujo"] = nFlujo;
    if (nDefCodFlujo != -1) n["defflujo"] = nDefCodFlujo;
    PonSi(n, "botones", fBotones);
    PonSi(n, "prohi", fprohibidas);
    PonSi(n, "noscuro", fNoOscurecer);
    if (!sEntidad.isEmpty()) n["ent"] = AJson(sEntidad);
    if (!sModulo.isEmpty()) n["mod"] = AJson(sModulo);
    PonSi(n, "foco", fFoco);
    if (fIdentificativa) {
        n["identif"] = 1;
        // Raised for the whole file as soon as one identifying field is saved; nothing here lowers
        // it again.
        gArchivo.fIdentif = true;
    }
    PonSi(n, "busqueda", fBusqueda);
    PonSi(n, "orden", fOrden);
    if (nmaxorden > 0) n["maxorden"] = nmaxorden;
    PonSi(n, "interactiva", fInteractiva);
    if (ngrupo > 0) n["grupo"] = ngrupo;
    PonSi(n, "nece", fNecesarea);
    PonSi(n, "multesp", fMultEsp);
    // Written the other way round from the flags above: only the false value gets a key, and
    // loading leaves fRecalcular untouched when it is missing.
    if (!fRecalcular) n["recal"] = 0;
    if (Tipo == tvAlf) GuardarClavesTexto(*this, n);
    // A card without codes is not stored, so the flag and its sizes are lost on a save with an
    // empty list.
    if (fTarjeta && !Codigos->IsEmpty()) {
        n["trj"] = 1;
        n["trjx"] = nTarjetaX;
        n["trjy"] = nTarjetaY;
    }
    PonSi(n, "std", fEstandar);
    // Display keys go out only for a field outside any grid, marked by nCuadro == -1.
    if (nCuadro == -1) GuardarVisual(n);

    // Read back by CargaVariableNodo, not by CargarNodo.
    n["gen"] = nGenerador;
    if (nCuadro >= 0) n["cuadro"] = nCuadro;
    if (!sArbol.isEmpty()) n["arbjer"] = AJson(sArbol);
    if (nPosicionTextoCod > 0) n["postext"] = nPosicionTextoCod;
    // A fixed hide wins: when fOculta is set, a condition that the field also holds is not
    // written.
    if (fOculta)
        n["oculta"] = 1;
    else if (Oculta)
        GuardarCondicion(*Oculta, n, "oculta_cnd", "oculta_codcomp",
                         Contexto("Condición para ocultar la variable %s", sNomVar), fEsMacro);
    // An enabled field writes nothing. A disabled one writes its condition if it has one, and
    // otherwise a plain 0, so "habil" and "habil_cnd" do not appear together.
    if (!fHabil) {
        if (Habil)
            GuardarCondicion(*Habil, n, "habil_cnd", "habil_codcomp",
                             Contexto("Condición para deshabilitar la variable %s", sNomVar), fEsMacro);
        else
            n["habil"] = 0;
    }
    PonSi(n, "centimg", fCentrarCod);
    PonSi(n, "numerar", fNumerar);
    PonSi(n, "ordennumerar", nOrdenNumerar == 1);
    if (!sVarSemiabierta.isEmpty()) n["varsemi"] = AJson(sVarSemiabierta);
    if (!nCodSemiabierta.isEmpty()) n["codsemi"] = AJson(nCodSemiabierta);
    // "integrada" has a meaning only beside "varabiertas", so it is skipped without it.
    if (!sVarAbiertas.isEmpty()) {
        n["varabiertas"] = AJson(sVarAbiertas.toUpper());
        PonSi(n, "integrada", fIntegrada);
    }
    if (!sVarEnlaceCod.isEmpty()) {
        n["svarenlacecod"] = AJson(sVarEnlaceCod);
        AnyadeVarEnlazada(sVarEnlaceCod);
    }
    if (!sNS.isEmpty()) n["ns"] = AJson(sNS);
    if (!sNC.isEmpty()) n["nc"] = AJson(sNC);
    if (!ilTexExt.IsEmpty()) {
        LogBloqueVar("Guarda textos extra ");
        // Cuts the held text at the first "<script>", dropping all that follows: "Nota<script>x"
        // becomes "Nota". If this empties every text, "txtext" is not written at all.
        for (const auto& t : ilTexExt) {
            const qsizetype p = t->sTexExt.indexOf(QLatin1String("<script>"));
            if (p >= 0) t->sTexExt.truncate(p);
        }
        EscribeTxts(n, "txtext", ilTexExt);
    }

    GuardarBloquesCodigos(*this, n, fImg, fEsMacro);
    GuardarBloquesLogica(*this, n, fEsMacro);
    GuardarBloquesWidget(*this, n, fEsMacro);
    if (!ilAyuda.IsEmpty()) {
        LogBloqueVar("Guarda ayuda ");
        EscribeTxts(n, "ayuda", ilAyuda, true);
    }
    if (!ilTextDeVar.IsEmpty()) {
        LogBloqueVar("Guarda textos de variable ");
        GuardarTextosVar(*this, n);
    }
    GuardarReferenciasTextosVar(*this, n, fEsMacro);
}

// The body lives in this source file, so other units can link only against the versions
// instantiated here; a new target type needs its own line.
template void TVariableQue::GuardarNodo(json::object&, int, bool, bool);
template void TVariableQue::GuardarNodo(TObjetoTexto&, int, bool, bool);

// With a whole document at hand, the same object serves as the node and as the source for the
// display readers.
void TVariableQue::Cargar(const json::object& Nodo, bool, bool fCreaImg, bool fComprobar)
{
    CargarNodo(Nodo, Nodo, fCreaImg, fComprobar);
}

// Expects a newly built field: many members change only when their key is present, and the lists
// are appended to. "visual" must be a document object holding the display, widget and slider keys,
// because those readers do not take the On-Demand table.
template <class N> void TVariableQue::CargarNodo(const N& Nodo, const json::object& visual, bool fCreaImg, bool fComprobar)
{
    const N& n = Nodo;
    // Read first, since the error contexts of the conditions and blocks below contain the name.
    sNomVar = JLeeTexto(n, "nom");
    Tipo = TipoLeido(n);
    nTamCamGra = int(JLeeEntero(n, "tam"));
    // A node without "ln1" takes the total size: "tam" 8 gives nLon1 8.
    nLon1 = JTiene(n, "ln1") ? int(JLeeEntero(n, "ln1")) : nTamCamGra;
    if (JTiene(n, "ln2")) nLon2 = int(JLeeEntero(n, "ln2"));
    sValIntro = JLeeTexto(n, "intro");
    sValores = JLeeTexto(n, "valp");
    Metodo = int(JLeeEntero(n, "met"));
    SubMetodo = int(JLeeEntero(n, "sbmet"));
    Orden = int(JLeeEntero(n, "ord"));
    // Files up to build 1326 have order 1 read as 2; from 1327 on, 1 stays 1.
    // gArchivo.nBuildFichero must therefore be known before any field is read.
    if (Orden == 1 && gArchivo.nBuildFichero <= 1326) Orden = 2;
    LeeTextosBloque(n, "pholder", [&](int i, const QString& s) { GuardaPHolder(i, s); });
    if (JTiene(n, "cnj_cod")) Cnjcod = JLeeTexto(n, "cnj_cod");
    nVari = int(JLeeEntero(n, "vari"));
    nPreg = int(JLeeEntero(n, "preg"));
    nPag = int(JLeeEntero(n, "pag"));
    if (JTiene(n, "cuotas")) nCuotas = int(JLeeEntero(n, "cuotas"));
    if (JTiene(n, "flujo")) nFlujo = int(JLeeEntero(n, "flujo"));
    if (JTiene(n, "defflujo")) nDefCodFlujo = int(JLeeEntero(n, "defflujo"));
    // Presence is enough here, whatever the value, which relies on PonSi leaving out false flags.
    fBotones = JTiene(n, "botones");
    fprohibidas = JTiene(n, "prohi");
    if (JTiene(n, "ent")) sEntidad = JLeeTexto(n, "ent");
    if (JTiene(n, "mod")) sModulo = JLeeTexto(n, "mod");
    fFoco = JTiene(n, "foco");
    fIdentificativa = JTiene(n, "identif");
    fVarID = JTiene(n, "fvarid");
    // The question may not exist yet: the study reader sets its flag again
    // when it attaches the field.
    if (fVarID)
        if (TPregunta* q = DamePregunta(nPag, nPreg)) q->fVarid = true;
    fNoOscurecer = JTiene(n, "noscuro");
    fNecesarea = EsUno(n, "nece");
    fMultEsp = EsUno(n, "multesp");
    if (JTiene(n, "recal")) fRecalcular = EsUno(n, "recal");
    if (Tipo == tvAlf) CargarClavesTexto(*this, n);
    fBusqueda = JTiene(n, "busqueda");
    fOrden = JTiene(n, "orden");
    if (JTiene(n, "maxorden")) nmaxorden = int(JLeeEntero(n, "maxorden"));
    fInteractiva = JTiene(n, "interactiva");
    if (JTiene(n, "trj")) {
        fTarjeta = EsUno(n, "trj");
        nTarjetaX = int(JLeeEntero(n, "trjx"));
        nTarjetaY = int(JLeeEntero(n, "trjy"));
    }
    fEstandar = EsUno(n, "std");
    CargarClavesVisualCodigos(*this, n);
    if (JTiene(n, "postext")) nPosicionTextoCod = int(JLeeEntero(n, "postext"));
    fCentrarCod = EsUno(n, "centimg");
    if (JTiene(n, "numdiv")) nNumdiv = int(JLeeEntero(n, "numdiv"));
    if (nNumdiv == -2)
        if (const auto* a = JArray(n, "poscod"))
            for (const auto& e : *a) {
                if (!e.is_object()) continue;
                auto p = std::make_unique<TPosCodigos>();
                p->nCodigos = JLeeTexto(e.get_object(), "ncd");
                p->nFilasCol = int(JLeeEntero(e.get_object(), "filcol"));
                ilPosiciones.Add(std::move(p));
            }
    // The base class reads its own display keys; the qualified name is needed because this class's
    // Cargar hides it.
    TVisualComp::Cargar(visual);
    fOculta = EsUno(n, "oculta");
    CargarCondicion(Oculta, n, "oculta_cnd", Contexto("Condición para ocultar la variable %s", sNomVar), fComprobar);
    // A node with only "habil_cnd" must also switch fHabil off, since saving looks at the Habil
    // condition only for a field that is not enabled.
    if (JTiene(n, "habil") || JTiene(n, "habil_cnd")) fHabil = EsUno(n, "habil");
    CargarCondicion(Habil, n, "habil_cnd", Contexto("Condición para deshabilitar la variable %s", sNomVar),
                    fComprobar);
    fNumerar = EsUno(n, "numerar");
    if (JTiene(n, "ordennumerar")) nOrdenNumerar = 1;
    if (JTiene(n, "varsemi")) sVarSemiabierta = JLeeTexto(n, "varsemi");
    if (JTiene(n, "codsemi")) nCodSemiabierta = JLeeTexto(n, "codsemi");
    if (JTiene(n, "varabiertas")) {
        sVarAbiertas = JLeeTexto(n, "varabiertas").toUpper();
        // With methods 2 and 3 the flag keeps its earlier value. Metodo has been read by now.
        if (Metodo != 2 && Metodo != 3) fIntegrada = JTiene(n, "integrada");
    }
    if (JTiene(n, "svarenlacecod")) sVarEnlaceCod = JLeeTexto(n, "svarenlacecod");
    if (JTiene(n, "ns")) sNS = JLeeTexto(n, "ns");
    if (JTiene(n, "nc")) sNC = JLeeTexto(n, "nc");
    CargarReferenciasTextosVar(*this, n, fComprobar);
    CargarEscalaSlider(*this, visual);
    if (JTiene(n, "cuadro")) nCuadro = int(JLeeEntero(n, "cuadro"));
    if (JTiene(n, "arbjer")) sArbol = JLeeTexto(n, "arbjer");
    LeeTextosBloque(n, "txtext", [&](int i, const QString& s) { GuardaTexExt(i, s); });
    // Has to follow "svarenlacecod", because the code blocks use that name to take over another
    // field's list.
    CargarBloquesCodigos(*this, n, fCreaImg, fComprobar);
    CargarBloquesLogica(*this, n, fComprobar);
    CargarBloquesWidget(*this, visual, fComprobar);
    LeeTextosBloque(n, "ayuda", [&](int i, const QString& s) { GuardaAyuda(i, s); });
    CargarTextosVar(*this, n);
}

template void TVariableQue::CargarNodo(const json::object&, const json::object&, bool, bool);
template void TVariableQue::CargarNodo(const TValorDemanda&, const json::object&, bool, bool);

// Builds, reads and registers a field. The registry owns it; the caller gets a plain pointer that
// it must not delete.
template <class N> TVariableQue* CargaVariableNodo(const N& Nodo, const json::object& visual, bool fComprobar)
{
    auto v = std::make_unique<TVariableQue>(QString(), tvNoDef);
    TVariableQue* p = v.get();
    // Its registry number while it reads; registered once its name is known.
    p->nNumVar = NumVariables();
    // The false means that embedded code images are not written into the study folder on this
    // path.
    p->CargarNodo(Nodo, visual, false, fComprobar);
    if (JTiene(Nodo, "gen")) p->nGenerador = int(JLeeEntero(Nodo, "gen"));
    // Registered last: if reading throws, the unique_ptr frees the half-read field and the
    // registry is unchanged. The move empties v, hence the pointer p taken before.
    RegistraVariable(std::move(v));
    return p;
}

template TVariableQue* CargaVariableNodo(const json::object&, const json::object&, bool);
template TVariableQue* CargaVariableNodo(const TValorDemanda&, const json::object&, bool);
