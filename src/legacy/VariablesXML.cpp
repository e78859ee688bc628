// The answer fields of a legacy study on the inline road: the study-level
// pass ("variables/*": attributes, extra texts and codes) and the page pass
// of one field element (attributes, then its code lists, logic and widgets).
#include "legacy/CargaXML.h"
#include "legacy/TablaXML.h"
#include "legacy/WidgetsXML.h"

#include "checking/ValidaExpresion.h"
#include "common/EstilosTexto.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "common/Paralelo.h"
#include "editing/Nombres.h"
#include "editing/RegistroVariables.h"
#include "editing/XMLReproductor.h"
#include "legacy/PaginasXML.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

#include <cstring>
#include <optional>
#include <unordered_map>

namespace {

enum class TPasada { Fija, Pagina };

// A template field read ahead on another thread: what its read left for the
// main thread, the steps that read or change the study.
struct TCampoAnticipadoXML {
    std::unique_ptr<TVariableQue> v;
    bool fEstilo = false;
    struct TAbierta {
        int nCodigo;
        QString s;
    };
    std::vector<TAbierta> abiertas;   // open fields to get a free name
    std::vector<int> imagenes;        // codes whose picture goes beside the study
    pugi::xml_node aFuente[8];        // the elements of its style, as found here
    // The plain texts of the first nTextosFuente (null: absent or not plain).
    static constexpr size_t nTextosFuente = 5;
    const char* aTextosFuente[nTextosFuente] = {};
    std::optional<std::vector<TDocumentoMarcas>> marcas;   // a ruler's brand files
    // The hidden fields of its widget, under the name and language given.
    std::vector<std::unique_ptr<TVariableQue>> generados;
    QString sWidget;
    int nIdioma = 0;
};
thread_local TCampoAnticipadoXML* gAnticipado = nullptr;
constexpr const char* aElementosEstilo[] = {"fontname", "fontsize",  "fontcolor", "bold",
                                            "italic",   "underline", "strikeout", "alineacion"};
static_assert(std::size(aElementosEstilo) == sizeof(TCampoAnticipadoXML::aFuente) / sizeof(pugi::xml_node));

std::unique_ptr<TExpComp> Condicion(const pugi::xml_node& n, const char* s)
{
    auto c = std::make_unique<TExpComp>();
    c->sCondicion = LeerTextoXML(n, s);
    return c;
}

// The field's font when no study style matches: the legacy font on the field.
void FuenteVariableFija(const pugi::xml_node& n, TVariableQue& v)
{
    const int nEstilo = BuscaEstiloFuenteXML(n, true, -1);
    if (nEstilo >= 0) {
        v.nEstilo = nEstilo;
        return;
    }
    v.Fuente.Name = RetornaFamiliaFuente(LeerTextoXML(n, "fontname"));
    v.Fuente.Size = LeerEnteroXML(n, "fontsize");
    v.Fuente.Color = LeerColorXML(n, "fontcolor");
    const std::pair<const char*, int> aEstilos[] = {
        {"bold", fsBold}, {"italic", fsItalic}, {"underline", fsUnderline}, {"strikeout", fsStrikeOut}};
    for (const auto& [s, f] : aEstilos)
        if (LeerFlagXML(n, s)) v.Fuente.Style |= f;
}

void CodigosFijos(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : NodosXML(n, "codigos/*")) {
        v.Codigos->Add(std::make_unique<TCodigoQue>());
        TCodigoQue& c = *v.Codigos->Last();
        c.DefCod = LeerTextoXML(k, "defcod");
        c.nFijo = LeerEnteroXML(k, "fijo");
        LecturaTolerante([&] { c.nExcluyente = LeerEnteroXML(k, "excluyente"); });
        if (ExisteXML(k, "varabierta")) c.sVarAbierta = LeerTextoXML(k, "varabierta");
        c.sCondicion = LeerTextoXML(k, "condicion");
        LeerTraduccionesXML(
            NodosXML(k, "nomcod/*"), [&](int nIdioma, const QString& s) { c.GuardaCodigo(nIdioma, s); }, false);
    }
}

// The list's log line, when the list has nodes.
std::vector<pugi::xml_node> Lista(const pugi::xml_node& n, const char* sRuta, const char* sLinea)
{
    std::vector<pugi::xml_node> v = NodosXML(n, sRuta);
    if (sLinea && !v.empty()) LineaCargaLog(QString::fromUtf8(sLinea));
    return v;
}

void CodigosPagina(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : Lista(n, "codigos/*", "      Carga de códigos ")) {
        v.Codigos->Add(std::make_unique<TCodigoQue>());
        TCodigoQue& c = *v.Codigos->Last();
        c.DefCod = LeerTextoXML(k, "defcod");
        c.nFijo = LeerEnteroXML(k, "fijo");
        if (ExisteXML(k, "excluyente")) c.nExcluyente = LeerEnteroXML(k, "excluyente");
        if (ExisteXML(k, "grupo")) c.nGrupo = LeerEnteroXML(k, "grupo");
        c.sCondicion = LeerTextoXML(k, "condicion");
        LecturaTolerante([&] {
            if (ExisteXML(k, "imagen")) c.Imagen = LeerTextoXML(k, "imagen");
            if (!c.Imagen.isEmpty()) c.Imagen = AjustarImagenPNG(c.Imagen);
            if (ExisteXML(k, "imatamx")) c.tamx = LeerEnteroXML(k, "imatamx");
            if (ExisteXML(k, "imatamy")) c.tamy = LeerEnteroXML(k, "imatamy");
        });
        if (ExisteXML(k, "varabierta")) c.sVarAbierta = LeerTextoXML(k, "varabierta");
        LeerTraduccionesXML(
            NodosXML(k, "nomcod/*"), [&](int nIdioma, const QString& s) { c.GuardaCodigo(nIdioma, s); }, true);
    }
}

// Code groups; on a page an order 1 becomes 2.
void Grupos(const pugi::xml_node& n, TVariableQue& v, bool fPag)
{
    for (const pugi::xml_node& k : Lista(n, "grupcod/*", fPag ? "      Carga de grupos de códigos " : nullptr)) {
        v.GrupCod.Add(std::make_unique<TGrupoCodigos>());
        TGrupoCodigos& g = *v.GrupCod.Last();
        g.idgrupo = LeerEnteroXML(k, "id");
        g.sCondicion = LeerTextoXML(k, "condicion");
        g.nFijo = LeerEnteroXML(k, "fijo");
        g.Orden = LeerEnteroXML(k, "orden");
        if (fPag && g.Orden == 1) g.Orden = 2;
        LeerTraduccionesXML(
            NodosXML(k, "titulo/*"), [&](int nIdioma, const QString& s) { g.GuardaTitulo(nIdioma, s); }, false);
    }
}

// Conditional code orders; a page reads the order first, a macro page the condition.
void Ordenes(const pugi::xml_node& n, TVariableQue& v, bool fPag)
{
    for (const pugi::xml_node& k : Lista(n, "orden_cod/*", fPag ? "      Carga de orden de códigos " : nullptr)) {
        v.OrdenCods.Add(std::make_unique<TOrdenCodQue>());
        TOrdenCodQue& o = *v.OrdenCods.Last();
        if (!fPag) o.sCondicion = LeerTextoXML(k, "condicion");
        o.sOrden = LeerTextoXML(k, "ord");
        if (fPag) o.sCondicion = LeerTextoXML(k, "condicion");
    }
}

void ReferenciasPagina(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : NodosXML(n, "ref_cod/*")) {
        v.ilRefCod.Add(std::make_unique<TTXTRefer>());
        TTXTRefer& r = *v.ilRefCod.Last();
        r.Condicion = LeerTextoXML(k, "condicion");
        for (const pugi::xml_node& t : NodosXML(k, "referencia/*")) {
            const QString sTexto = LeerTextoXML(t, "traduccion");
            r.GuardaRefer(LeerEnteroAtributoXML(t, 0), ReferenciaComprobada(sTexto));
        }
    }
}

// Controls; on a page a field in a box keeps no system control.
void Controles(const pugi::xml_node& n, TVariableQue& v, bool fPag)
{
    for (const pugi::xml_node& k : Lista(n, "controles/*", fPag ? "      Carga de controles" : nullptr)) {
        v.Controles.Add(std::make_unique<TControlQue>());
        TControlQue& t = *v.Controles.Last();
        t.Accion = LeerEnteroXML(k, "accion");
        if (fPag) t.fSistema = LeerConDefectoXML(k, "sistema", FlagXML, false);
        else if (ExisteXML(k, "sistema")) t.fSistema = LeerFlagXML(k, "sistema");
        t.sCondicion = LeerTextoXML(k, "condicion");
        LeerTraduccionesXML(
            NodosXML(k, "mensaje/*"), [&](int nIdioma, const QString& s) { t.GuardaControl(nIdioma, s); }, false);
        if (fPag && v.nCuadro >= 0 && t.fSistema) v.Controles.Delete(v.Controles.Count() - 1);
    }
}

void ReferenciasTablaPagina(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : Lista(n, "reftabs/*", "      Carga de referencias")) {
        v.RefTabs.Add(std::make_unique<TRefTabQue>());
        TRefTabQue& r = *v.RefTabs.Last();
        try {
            const QString s = LeerTextoXML(k, "defcodref");
            const qsizetype p = s.indexOf(u'.');
            r.sCampoMostrar = p < 0 ? s : s.mid(p + 1);
            r.sCamposAVisualizar = QStringLiteral("*");
            r.sTabla = p < 0 ? QString() : s.left(p);
        } catch (const std::exception&) {
            r.sCampoMostrar = LeerTextoXML(k, "campomostrar");
            r.sCamposAVisualizar = LeerTextoXML(k, "camposavisualizar");
            r.sTabla = LeerTextoXML(k, "tabla");
        }
        r.sOrden = LeerConDefectoXML(k, "campoorden", TextoConv, r.sCampoMostrar);
        r.sCondicion = LeerTextoXML(k, "condicion");
        r.sCondicionSQL = LeerTextoXML(k, "condicionsql");
    }
}

// A default value as the check leaves it; the old quota forms are wrapped
// in EXP(; auxiliary-table forms wait for their conversion after the load;
// a value that fails the check is kept as literal text.
QString ValorDefectoComprobado(const QString& sTexto)
{
    QString t = sTexto;
    if (t.startsWith(QLatin1String("CUOTA(")) || t.startsWith(QLatin1String("CUOTATEORICA(")))
        t = QStringLiteral("EXP(") + t + u')';
    if (t.contains(QLatin1String("TABLE")) || t.contains(QLatin1String("TAB_AUX"))) return t;
    QStringList slErrores;
    ValidaExpresion(t, nullptr, QString(), slErrores);
    return slErrores.isEmpty() ? t : QStringLiteral("TEXTO(") + sTexto + u')';
}

void ValoresDefectoPagina(const pugi::xml_node& n, TVariableQue& v)
{
    for (const pugi::xml_node& k : Lista(n, "valdefs/*", "      Carga de valores por defecto")) {
        v.ValDefs.Add(std::make_unique<TValDefQue>());
        TValDefQue& d = *v.ValDefs.Last();
        d.sCondicion = LeerTextoXML(k, "condicion");
        for (const pugi::xml_node& t : NodosXML(k, "referencia/*")) {
            const QString sTexto = LeerTextoXML(t, "traduccion");
            d.GuardaValdef(LeerEnteroAtributoXML(t, 0), ValorDefectoComprobado(sTexto));
        }
    }
}

// ---- the attributes of a field element, one row per element in reading
// order: the page pass, the macro road, the study-level pass (as the page
// pass unless the row says).

using V = TVariableQue;

// NodoXML(n, s) for a single step, through n's living index when it has one.
pugi::xml_node HijoCampo(const pugi::xml_node& n, const char* s)
{
    if (const TIndiceHijosXML* ix = TIndiceHijosXML::De(n)) return ix->Primero(s);
    return HijoXML(n, s);
}

void NombreLeido(V& v, const pugi::xml_node&, TCaminoXML k)
{
    if (k == TCaminoXML::Pagina) LineaCargaLog(QStringLiteral("      Carga de variable ") + v.sNomVar);
    InvalidaIndiceVariables();
}

void TipoXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    const int nTipo = EnteroHijoXML(HijoCampo(n, "tipovar"), n, "tipovar");
    if (nTipo < 0 || nTipo >= nNumTiposVar) throw ECargaXML(RutaXML(n, "tipovar"), QString::number(nTipo), true);
    v.Tipo = TTipoVar(nTipo);
}

// The two system fields take fixed sizes (names in any case).
void TamanyosXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    const QString sSistema = v.sNomVar.toUpper();
    if (sSistema == u"ESTUDIO") {
        v.nTamCamGra = 20;
        v.nLon1 = 20;
    } else if (sSistema == u"ENTREVISTADOR") {
        v.Tipo = tvNumMet;
        v.nTamCamGra = 5;
        v.nLon1 = 5;
    } else {
        v.nTamCamGra = LeerEnteroXML(n, "tamcampgra");
        v.nLon1 = LeerEnteroXML(n, "long1");
    }
}

// Only a size above 0 counts on a page, and then shows the codes at 0.
void TamanyoPaginaXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    if (!ExisteXML(n, "tamanyo")) return;
    if (const int t = LeerEnteroXML(n, "tamanyo"); t > 0) {
        v.ntamanyo = t;
        v.nPosMostrarCod = 0;
    }
}

void MetodoXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    v.Metodo = v.Tipo == tvFec || v.Tipo == tvHor ? 0 : LeerEnteroXML(n, "metodo");
}

// The page as the file numbers it (the load's page base is added after).
void PaginaXML(V& v, const pugi::xml_node& n, TCaminoXML) { v.nPag = v.nVari > 0 ? LeerEnteroXML(n, "pag") : 0; }

void OcultaXML(V& v, const pugi::xml_node& n, TCaminoXML) { v.fOculta = ExisteXML(n, "oculta") && LeerFlagXML(n, "oculta"); }

void CondOcultaXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    if (HijoCampo(n, "condoculta")) v.Oculta = Condicion(n, "condoculta");
}

void CondHabilXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    if (HijoCampo(n, "condhabil")) v.Habil = Condicion(n, "condhabil");
}

// A named style on a page, the legacy font on a study-level field, a
// numbered style on a macro page.
void EstiloXML(V& v, const pugi::xml_node& n, TCaminoXML k)
{
    if (k == TCaminoXML::Pagina) {
        const TEstiloXML st = EstiloDesdeFuenteXML(n, 8, true, TFormaEstilo::Nombrada);
        v.nEstilo = st.nEstilo;
        v.sClase = st.sClase;
    } else if (k == TCaminoXML::Fija) {
        FuenteVariableFija(n, v);
    } else if (gAnticipado) {
        gAnticipado->fEstilo = true;
        for (size_t i = 0; i < std::size(aElementosEstilo); ++i)
            gAnticipado->aFuente[i] = HijoCampo(n, aElementosEstilo[i]);
        for (size_t i = 0; i < TCampoAnticipadoXML::nTextosFuente; ++i)
            if (const pugi::xml_node e = gAnticipado->aFuente[i]) gAnticipado->aTextosFuente[i] = TextoPlanoXML(e);
    } else {
        v.nEstilo = EstiloDesdeFuenteXML(n, -1, true, TFormaEstilo::Numerada).nEstilo;
    }
}

void EnlaceCodigosXML(V& v, const pugi::xml_node& n, TCaminoXML)
{
    if (const pugi::xml_node e = HijoCampo(n, "sVarEnlaceCod")) v.sVarEnlaceCod = TextoHijoXML(e, n, "sVarEnlaceCod");
    else if (const pugi::xml_node m = HijoCampo(n, "svarenlacecod"))
        v.sVarEnlaceCod = TextoHijoXML(m, n, "svarenlacecod");
}

constexpr TLee No = TLee::No, Pl = TLee::Plana, Gu = TLee::Guardada, De = TLee::Defecto;
constexpr TConv Txt = TConv::Texto, May = TConv::Mayusculas, Ent = TConv::Entero, Flg = TConv::Flag,
                Vac = TConv::EnteroSalvoVacio, Paso = TConv::Elementos;
constexpr int V::*Caja(int TVisualComp::*p) { return static_cast<int V::*>(p); }

const TFilaXML<V> aAtributos[] = {
    {.sPag = "generador", .c = Ent, .m = &V::nGenerador, .lMac = No},
    {.sPag = "nomvar", .c = May, .m = &V::sNomVar, .lFij = No},
    {.sPag = "nomvar", .c = Txt, .m = &V::sNomVar, .lPag = No, .lMac = No, .lFij = Pl},
    {.sPag = "nomvar", .c = Paso, .m = &NombreLeido, .lMac = No},
    {.sPag = "tipovar", .c = Paso, .m = &TipoXML},
    {.sPag = "valintro", .c = Txt, .m = &V::sValIntro},
    {.sPag = "valoresperm", .c = Txt, .m = &V::sValores},
    {.sPag = "tamcampgra", .c = Paso, .m = &TamanyosXML, .lMac = No},
    {.sPag = "tamcampgra", .c = Ent, .m = &V::nTamCamGra, .lPag = No},
    {.sPag = "long1", .c = Ent, .m = &V::nLon1, .lPag = No},
    {.sPag = "long2", .c = Ent, .m = &V::nLon2},
    {.sPag = "tamanyo", .c = Paso, .m = &TamanyoPaginaXML, .lMac = No, .lFij = No},
    {.sPag = "tamanyo", .c = Ent, .m = &V::ntamanyo, .lPag = No},
    {.sPag = "maxim", .c = Vac, .m = &V::nMax},
    {.sPag = "minim", .c = Vac, .m = &V::nMin},
    {.sPag = "metodo", .c = Paso, .m = &MetodoXML, .lMac = No},
    {.sPag = "metodo", .c = Ent, .m = &V::Metodo, .lPag = No},
    {.sPag = "submetodo", .c = Ent, .m = &V::SubMetodo},
    {.sPag = "orden", .c = Ent, .m = &V::Orden},
    {.sPag = "vari", .c = Ent, .m = &V::nVari, .lMac = No},
    {.sPag = "preg", .c = Ent, .m = &V::nPreg, .lMac = No},
    {.sPag = "pag", .c = Paso, .m = &PaginaXML, .lMac = No},
    {.sPag = "cuotas", .c = Ent, .m = &V::nCuotas},
    {.sPag = "flujo", .c = Ent, .m = &V::nFlujo},
    {.sPag = "necesaria", .c = Flg, .m = &V::fNecesarea},
    {.sPag = "multesp", .c = Flg, .m = &V::fMultEsp},
    {.sPag = "grabar", .c = Flg, .m = &V::fGrabar},
    {.sPag = "grabarimg", .c = Flg, .m = &V::fGrabarimg, .lPag = Gu, .lMac = Gu},
    {.sPag = "grabarvid", .c = Flg, .m = &V::fGrabarvid, .lPag = Gu, .lMac = Gu},
    {.sPag = "oculta", .c = Paso, .m = &OcultaXML, .lMac = No},
    {.sPag = "oculta", .c = Flg, .m = &V::fOculta, .lPag = No},
    {.sPag = "condoculta", .c = Paso, .m = &CondOcultaXML},
    {.sPag = "recal", .c = Flg, .m = &V::fRecalcular, .lPag = Gu, .lMac = No, .lFij = No},
    {.sPag = "habil", .c = Flg, .m = &V::fHabil, .lPag = De, .sDefecto = "1"},
    {.sPag = "condhabil", .c = Paso, .m = &CondHabilXML},
    {.sPag = "mostrarcod", .c = Flg, .m = &V::fMostrarcod, .lPag = De, .sDefecto = "1", .lFij = No},
    {.sPag = "centrarimg", .c = Flg, .m = &V::fCentrarCod, .lPag = De, .sDefecto = "0", .lFij = No},
    {.sPag = "numerar", .c = Flg, .m = &V::fNumerar, .lPag = De, .sDefecto = "0", .lFij = No},
    {.sPag = "varsemiabierta", .c = Txt, .m = &V::sVarSemiabierta, .lPag = De, .sDefecto = "", .lFij = No},
    {.sPag = "codsemiabierta", .c = Txt, .m = &V::nCodSemiabierta, .lPag = De, .sDefecto = "", .lFij = No},
    {.sPag = "varabiertas", .c = Txt, .m = &V::sVarAbiertas, .lPag = De, .sDefecto = "", .lFij = No},
    {.sPag = "ns", .c = Txt, .m = &V::sNS, .lPag = Gu, .lMac = Gu, .lFij = No},
    {.sPag = "nc", .c = Txt, .m = &V::sNC, .lPag = Gu, .lMac = Gu, .lFij = No},
    {.sPag = "posx", .c = TConv::RealReintento, .m = Caja(&TVisualComp::PosX), .lMac = No, .lFij = No},
    {.sPag = "posx", .c = TConv::RealEntero, .m = Caja(&TVisualComp::PosX), .lPag = No, .lMac = No, .lFij = Pl},
    {.sPag = "posx", .c = Ent, .m = Caja(&TVisualComp::PosX), .lPag = No},
    {.sPag = "posy", .c = TConv::RealReintento, .m = Caja(&TVisualComp::PosY), .lMac = No, .lFij = No},
    {.sPag = "posy", .c = TConv::RealEntero, .m = Caja(&TVisualComp::PosY), .lPag = No, .lMac = No, .lFij = Pl},
    {.sPag = "posy", .c = Ent, .m = Caja(&TVisualComp::PosY), .lPag = No},
    {.sPag = "longx", .c = TConv::RealReintento, .m = Caja(&TVisualComp::LongX), .lMac = No, .lFij = No},
    {.sPag = "longx", .c = TConv::RealEntero, .m = Caja(&TVisualComp::LongX), .lPag = No, .lMac = No, .lFij = Pl},
    {.sPag = "longx", .c = Ent, .m = Caja(&TVisualComp::LongX), .lPag = No},
    {.sPag = "longy", .c = TConv::RealReintento, .m = Caja(&TVisualComp::LongY), .lMac = No, .lFij = No},
    {.sPag = "longy", .c = TConv::RealEntero, .m = Caja(&TVisualComp::LongY), .lPag = No, .lMac = No, .lFij = Pl},
    {.sPag = "longy", .c = Ent, .m = Caja(&TVisualComp::LongY), .lPag = No},
    {.sPag = "fontname", .c = Paso, .m = &EstiloXML},
    {.sPag = "cuadro", .c = Ent, .m = &V::nCuadro, .lPag = De, .sDefecto = "-1"},
    {.sPag = "sregla", .c = Txt, .m = &V::sRegla, .lPag = De, .lMac = No, .sDefecto = "", .lFij = No},
    {.sPag = "ssuper", .c = Txt, .m = &V::sSuper, .lPag = De, .lMac = No, .sDefecto = "", .lFij = No},
    {.sPag = "spodium", .c = Txt, .m = &V::sPodium, .lPag = De, .lMac = No, .sDefecto = "", .lFij = No},
    {.sPag = "srank", .c = Txt, .m = &V::sRank, .lPag = De, .lMac = No, .sDefecto = "", .lFij = No},
    {.sPag = "sslider", .c = Txt, .m = &V::sSlider, .lPag = De, .lMac = No, .sDefecto = "", .lFij = No},
    {.sPag = "sVarEnlaceCod", .c = Paso, .m = &EnlaceCodigosXML, .lFij = No},
};

// previos: the widget blocks read ahead, n being its element i, with the
// decimal separator of nCambios switches.
int LeeVariable(TCargaXML& c, const pugi::xml_node& n, TPasada p, TWidgetsPreviosXML* previos = nullptr, size_t i = 0,
                unsigned nCambios = 0)
{
    const bool fPag = p == TPasada::Pagina;
    const int nPos = RegistraVariable(std::make_unique<TVariableQue>(QString(), tvNoDef));
    const int nNum = LeerEnteroAtributoXML(n, 0) + c.nBaseVars;
    if (nNum != nPos)
        throw ECargaXML(RutaXML(n, "@0") + QStringLiteral(": el número ") + QString::number(nNum) +
                        QStringLiteral(" no es el de la posición del campo, ") + QString::number(nPos));
    TVariableQue& v = *DameVariable(nPos);
    v.nNumVar = nNum;
    v.Fuente = c.e.Fuente;
    const TIndiceHijosXML ix(n);
    LeeTablaXML<V>(v, n, aAtributos, fPag ? TCaminoXML::Pagina : TCaminoXML::Fija);
    if (v.nVari > 0) v.nPag += c.nBasePags;
    if (fPag) LineaCargaLog(QStringLiteral("      Carga de textos extra"));
    LeerTraduccionesXML(
        NodosXML(n, "textoextra/*"), [&](int nIdioma, const QString& s) { v.GuardaTexExt(nIdioma, s); }, false);
    if (fPag) {
        CodigosPagina(n, v);
        Grupos(n, v, true);
        Ordenes(n, v, true);
        ReferenciasPagina(n, v);
        LeerDestinosXML(n, "saltos/*", "      Carga de saltos", v.Saltos);
        LeerDestinosXML(n, "filtros/*", "      Carga de filtros", v.Filtros);
        Controles(n, v, true);
        ReferenciasTablaPagina(n, v);
        ValoresDefectoPagina(n, v);
        // Once a position has switched the separator, the blocks are read here in the new one.
        if (previos && gLegado.nCambiosDecimal == nCambios) previos->Carga(i, v);
        else CargaWidgetsXML(v, n, TCaminoXML::Pagina);
    } else {
        CodigosFijos(n, v);
    }
    return nPos;
}

}   // namespace

QString ReferenciaComprobada(const QString& sTexto)
{
    QString s = sTexto;
    QStringList slErrores;
    ValidaExpresion(s, nullptr, QString(), slErrores);
    return slErrores.isEmpty() ? s : QStringLiteral("TEXTO(") + sTexto + u')';
}

void CargaVariablesFijasXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/variables/*"))
        LeeVariable(c, n, TPasada::Fija);
}

int CargaVariablePaginaXML(TCargaXML& c, const pugi::xml_node& n) { return LeeVariable(c, n, TPasada::Pagina); }

void CargaVariablesPaginaXML(TCargaXML& c, const std::vector<pugi::xml_node>& nodos)
{
    const unsigned nCambios = gLegado.nCambiosDecimal;
    TWidgetsPreviosXML previos(nodos);
    for (size_t i = 0; i < nodos.size(); ++i) LeeVariable(c, nodos[i], TPasada::Pagina, &previos, i, nCambios);
}

namespace {

// The macro road's codes: plain reads, open fields under a free name, the
// image bytes (written beside the study when fImagenes) read last.
// The children a template code reads.
enum THijoCodigo { hDefCod, hFijo, hExcluyente, hGrupo, hCondicion, hImagen, hTamX, hTamY, hVarAbierta, hNomCod, hFichImg };
constexpr const char* aHijosCodigo[] = {"defcod",  "fijo",    "excluyente", "grupo",  "condicion", "imagen",
                                        "imatamx", "imatamy", "varabierta", "nomcod", "fichimg"};

void CodigoMacro(const pugi::xml_node& k, TVariableQue& v, bool fImagenes)
{
    const TRanurasXML h(k, aHijosCodigo);
    v.Codigos->Add(std::make_unique<TCodigoQue>());
    TCodigoQue& c = *v.Codigos->Last();
    c.DefCod = TextoHijoXML(h[hDefCod], k, "defcod");
    c.nFijo = EnteroHijoXML(h[hFijo], k, "fijo");
    c.nExcluyente = EnteroHijoXML(h[hExcluyente], k, "excluyente");
    if (const pugi::xml_node g = h[hGrupo]) c.nGrupo = EnteroHijoXML(g, k, "grupo");
    c.sCondicion = TextoHijoXML(h[hCondicion], k, "condicion");
    c.Imagen = TextoHijoXML(h[hImagen], k, "imagen");
    c.tamx = EnteroHijoXML(h[hTamX], k, "imatamx");
    c.tamy = EnteroHijoXML(h[hTamY], k, "imatamy");
    if (const QString s = TextoHijoXML(h[hVarAbierta], k, "varabierta"); !s.isEmpty()) {
        if (gAnticipado) gAnticipado->abiertas.push_back({v.Codigos->Count() - 1, s});
        else DameNombreLibre(s, c.sVarAbierta);
    }
    // "nomcod/*" from the first "nomcod".
    for (pugi::xml_node t = h[hNomCod]; t; t = t.next_sibling("nomcod"))
        if (t.type() == pugi::node_element)
            ParaCadaHijoXML(t, [&](const pugi::xml_node& e) {
                TraduccionXML(e, [&](int nIdioma, const QString& s) { c.GuardaCodigo(nIdioma, s); }, true);
            });
    // Most codes carry no embedded picture: skip the failing read.
    if (h[hFichImg]) LecturaTolerante([&] {
        // Whole groups of four only; a bad text stops here.
        auto r = Base64MimeXML(LeerTextoXML(k, "fichimg"), true);
        if (!r) return;
        c.fichimg = std::move(*r);
        // Only a plain file name, inside the study folder.
        if (!fImagenes || !EsNombreArchivoPlano(c.Imagen)) return;
        if (gAnticipado) gAnticipado->imagenes.push_back(v.Codigos->Count() - 1);
        else EscribirArchivoBytes(c.fichimg, gEdicion.sDirEstudio + c.Imagen);
    });
}

void ImagenCodigoMacro(const TVariableQue& v, int nCodigo)
{
    const TCodigoQue& c = *(*v.Codigos)[nCodigo];
    LecturaTolerante([&] { EscribirArchivoBytes(c.fichimg, gEdicion.sDirEstudio + c.Imagen); });
}

// A field with no codes of its own shares those of the field it names.
void EnlaceCodigosMacro(TVariableQue& v)
{
    if (v.sVarEnlaceCod.isEmpty() || !v.Codigos->IsEmpty()) return;
    if (TVariableQue* l = DameVariable(BuscaVariable(v.sVarEnlaceCod)); l && l != &v) {
        const QString sEnlace = v.sVarEnlaceCod;
        v.EnlazaCodigos(*l);
        v.sVarEnlaceCod = sEnlace;
    }
}

// NodosXML(n, "codigos/*") through the field's index, without the list.
void CodigosMacro(const TIndiceHijosXML& ix, TVariableQue& v, bool fImagenes)
{
    ix.Recorre("codigos", [&](const pugi::xml_node& l) {
        ParaCadaHijoXML(l, [&](const pugi::xml_node& k) { CodigoMacro(k, v, fImagenes); });
        return false;
    });
}

}   // namespace

void CargarVariableXML(TVariableQue& v, const pugi::xml_node& n, bool, bool fImagenes)
{
    const TIndiceHijosXML ix(n);
    LeeTablaXML<V>(v, n, aAtributos, TCaminoXML::Macro);
    ix.Recorre("textoextra", [&](const pugi::xml_node& l) {
        ParaCadaHijoXML(l, [&](const pugi::xml_node& t) {
            TraduccionXML(t, [&](int nIdioma, const QString& s) { v.GuardaTexExt(nIdioma, s); }, false);
        });
        return false;
    });
    CodigosMacro(ix, v, fImagenes);
    // The lists a template field seldom has are looked for in the index
    // before their reading walks the path.
    const auto hay = [&](const char* s) { return bool(ix.Primero(s)); };
    if (hay("grupcod")) Grupos(n, v, false);
    if (!gAnticipado) EnlaceCodigosMacro(v);
    if (hay("ref_cod")) for (const pugi::xml_node& k : NodosXML(n, "ref_cod/*")) {
        v.ilRefCod.Add(std::make_unique<TTXTRefer>());
        TTXTRefer& r = *v.ilRefCod.Last();
        r.Condicion = LeerTextoXML(k, "condicion");
        for (const pugi::xml_node& t : NodosXML(k, "referencia/*")) {
            auto i = std::make_unique<TTXTReferIdiomas>();
            i->Referencia = LeerTextoXML(t, "traduccion");
            i->nIdioma = LeerEnteroAtributoXML(t, 0);
            r.ilRefer.Add(std::move(i));
        }
    }
    if (hay("orden_cod")) Ordenes(n, v, false);
    if (hay("saltos")) LeerDestinosXML(n, "saltos/*", nullptr, v.Saltos);
    if (hay("filtros")) LeerDestinosXML(n, "filtros/*", nullptr, v.Filtros);
    if (hay("controles")) Controles(n, v, false);
    if (hay("reftabs")) for (const pugi::xml_node& k : NodosXML(n, "reftabs/*")) {
        v.RefTabs.Add(std::make_unique<TRefTabQue>());
        TRefTabQue& r = *v.RefTabs.Last();
        r.sCampoMostrar = LeerTextoXML(k, "campomostrar");
        r.sCamposAVisualizar = LeerTextoXML(k, "camposavisualizar");
        r.sOrden = LeerConDefectoXML(k, "campoorden", TextoConv, r.sCampoMostrar);
        r.sTabla = LeerTextoXML(k, "tabla");
        r.sCondicion = LeerTextoXML(k, "condicion");
        r.sCondicionSQL = LeerTextoXML(k, "condicionsql");
    }
    if (hay("valdefs")) for (const pugi::xml_node& k : NodosXML(n, "valdefs/*")) {
        v.ValDefs.Add(std::make_unique<TValDefQue>());
        TValDefQue& d = *v.ValDefs.Last();
        d.sCondicion = LeerTextoXML(k, "condicion");
        for (const pugi::xml_node& t : NodosXML(k, "referencia/*")) {
            const QString sTexto = LeerTextoXML(t, "traduccion");
            d.GuardaValdef(LeerEnteroAtributoXML(t, 0), sTexto);
        }
    }
    CargaWidgetsXML(v, n, TCaminoXML::Macro);
}

namespace {

// Lists of fewer fields are read in place.
constexpr size_t nMinAnticipados = 16;

TCamposMacroAnticipadosXML* gCamposAnticipados = nullptr;

}   // namespace

// The style of the last field read ahead whose font elements were all plain
// texts: another field with the same texts finds the same style while the
// study's style list keeps its count (a lookup that matches none adds one).
struct TUltimoEstiloXML {
    const TEstudioQue* e = nullptr;
    int nEstilos = -1;
    const QString* pFuentes = nullptr;
    qsizetype nFuentes = 0;
    const char* aTextos[TCampoAnticipadoXML::nTextosFuente] = {};
    int nEstilo = -1;

    bool Vigente(const TEstudioQue* x) const
    {
        return x && x == e && x->ListEstilos.Count() == nEstilos && gComun.slFuentes.constData() == pFuentes &&
               gComun.slFuentes.size() == nFuentes;
    }
    bool Toma(const TCampoAnticipadoXML& a, TVariableQue& v) const
    {
        if (!Vigente(DameEstudio())) return false;
        for (size_t i = 0; i < std::size(aTextos); ++i)
            if (!a.aTextosFuente[i] || std::strcmp(a.aTextosFuente[i], aTextos[i]) != 0) return false;
        v.nEstilo = nEstilo;
        return true;
    }
    void Guarda(const TCampoAnticipadoXML& a, const TVariableQue& v)
    {
        e = nullptr;
        for (size_t i = 0; i < std::size(aTextos); ++i)
            if (!(aTextos[i] = a.aTextosFuente[i])) return;
        if (!(e = DameEstudio())) return;
        nEstilos = e->ListEstilos.Count();
        pFuentes = gComun.slFuentes.constData();
        nFuentes = gComun.slFuentes.size();
        nEstilo = v.nEstilo;
    }
};

struct TCamposMacroAnticipadosXML::TDatos {
    TUltimoEstiloXML estilo;
    std::vector<pugi::xml_node> campos;
    // The position of element n among the fields; -1 when none. The road
    // asks for them in order: the position by element is made only when an
    // element comes out of it.
    int Posicion(const pugi::xml_node& n)
    {
        if (nSiguiente < campos.size() && campos[nSiguiente] == n) return int(nSiguiente++);
        if (posicion.empty()) {
            posicion.reserve(campos.size());
            for (size_t i = 0; i < campos.size(); ++i) posicion.emplace(campos[i].internal_object(), int(i));
        }
        const auto it = posicion.find(n.internal_object());
        if (it == posicion.end()) return -1;
        nSiguiente = size_t(it->second) + 1;
        return it->second;
    }
    size_t nSiguiente = 0;
    std::unordered_map<const void*, int> posicion;
    std::vector<std::unique_ptr<TCampoAnticipadoXML>> leidos;
    std::unique_ptr<TTrozosAnticipados> antes;
    // Those taken with brand files or hidden fields still to be used.
    std::unordered_map<const TVariableQue*, TCampoAnticipadoXML*> tomados;
};

TCamposMacroAnticipadosXML::TCamposMacroAnticipadosXML(std::vector<pugi::xml_node> campos)
    : d(std::make_unique<TDatos>()), anterior(gCamposAnticipados)
{
    gCamposAnticipados = this;
    if (campos.size() < nMinAnticipados || gComun.fLogActivo || HilosParalelo() < 2) return;
    d->campos = std::move(campos);
    d->leidos.resize(d->campos.size());
    TDatos& x = *d;
    const int nIdioma = gEdicion.nIdiomaEdicion;
    d->antes = std::make_unique<TTrozosAnticipados>(int(d->campos.size()), [&x, nIdioma](int k) {
        auto a = std::make_unique<TCampoAnticipadoXML>();
        gAnticipado = a.get();
        try {
            a->v = NuevaVariableSinRegistro(QStringLiteral("%papap"), tvNoDef);
            CargarVariableXML(*a->v, x.campos[size_t(k)], false, true);
            if (a->v->Metodo == 5 && a->v->nRegla) a->marcas = DocumentosXMLMarcas(*a->v->nRegla);
            a->sWidget = a->v->sNomVar;
            a->nIdioma = nIdioma;
            a->generados = CamposGeneradosWidgetXML(*a->v, a->sWidget, nIdioma);
            x.leidos[size_t(k)] = std::move(a);
        } catch (...) {
            // read again in place, where its failure is raised
        }
        gAnticipado = nullptr;
    }, HilosAnticipadosXML());
}

// The records, with the fields read ahead and not taken (a failure ended the
// load), are freed on a pool thread, off the reader's way: freeing what
// another thread allocated would make the reader wait on that thread's heap.
TCamposMacroAnticipadosXML::~TCamposMacroAnticipadosXML()
{
    gCamposAnticipados = anterior;
    d->antes.reset();
    std::vector<std::unique_ptr<TCampoAnticipadoXML>> resto;
    for (auto& a : d->leidos)
        if (a) resto.push_back(std::move(a));
    if (!resto.empty()) EnSegundoPlano([r = std::make_shared<decltype(resto)>(std::move(resto))] { r->clear(); });
}

int CampoMacroAnticipadoXML(const pugi::xml_node& n)
{
    TCamposMacroAnticipadosXML* p = gCamposAnticipados;
    if (!p || !p->d->antes) return -1;
    TCamposMacroAnticipadosXML::TDatos& x = *p->d;
    const int k = x.Posicion(n);
    if (k < 0 || !x.antes->Toma(k)) return -1;
    // The record stays with the others, freed off the reader's way.
    TCampoAnticipadoXML* a = x.leidos[size_t(k)].get();
    if (!a || !a->v) return -1;
    // Registered as NuevaVariable registers the placeholder, then the steps
    // left for this thread in the order the read runs them. A field that looks
    // up no name before the caller reports its name read is registered under
    // that name at once: the index ends the same.
    TVariableQue& v = *a->v;
    const bool fPlaceholder = !a->abiertas.empty() || !v.sVarEnlaceCod.isEmpty();
    QString sNombre = fPlaceholder ? std::exchange(v.sNomVar, QStringLiteral("%PAPAP")) : QString();
    const int nNum = RegistraVariable(std::move(a->v));
    if (TEstudioQue* e = DameEstudio()) e->fModificado = true;
    if (fPlaceholder) v.sNomVar = std::move(sNombre);
    if (a->fEstilo && !x.estilo.Toma(*a, v)) {
        const THijosConocidosXML h(n, aElementosEstilo, a->aFuente, std::size(aElementosEstilo));
        EstiloXML(v, n, TCaminoXML::Macro);
        x.estilo.Guarda(*a, v);
    }
    size_t j = 0;
    for (const TCampoAnticipadoXML::TAbierta& o : a->abiertas) {
        for (; j < a->imagenes.size() && a->imagenes[j] < o.nCodigo; ++j) ImagenCodigoMacro(v, a->imagenes[j]);
        DameNombreLibre(o.s, (*v.Codigos)[o.nCodigo]->sVarAbierta);
    }
    for (; j < a->imagenes.size(); ++j) ImagenCodigoMacro(v, a->imagenes[j]);
    EnlaceCodigosMacro(v);
    if (a->marcas || !a->generados.empty()) x.tomados.emplace(&v, a);
    return nNum;
}

std::vector<std::unique_ptr<TVariableQue>>* GeneradosAnticipadosXML(const TVariableQue& v, const QString& w, int nIdioma)
{
    const TCamposMacroAnticipadosXML* p = gCamposAnticipados;
    if (!p) return nullptr;
    const auto it = p->d->tomados.find(&v);
    if (it == p->d->tomados.end()) return nullptr;
    TCampoAnticipadoXML& a = *it->second;
    return !a.generados.empty() && a.sWidget == w && a.nIdioma == nIdioma ? &a.generados : nullptr;
}

const std::vector<TDocumentoMarcas>* MarcasAnticipadasXML(const TVariableQue& v)
{
    const TCamposMacroAnticipadosXML* p = gCamposAnticipados;
    if (!p) return nullptr;
    const auto it = p->d->tomados.find(&v);
    return it == p->d->tomados.end() || !it->second->marcas ? nullptr : &*it->second->marcas;
}
