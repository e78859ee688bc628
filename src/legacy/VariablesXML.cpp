// The answer fields of a legacy study on the inline road: the study-level
// pass ("variables/*": attributes, extra texts and codes) and the page pass
// of one field element (attributes, then its code lists, logic and widgets).
#include "legacy/CargaXML.h"
#include "legacy/WidgetsXML.h"

#include "checking/ValidaExpresion.h"
#include "common/EstilosTexto.h"
#include "common/Imagenes.h"
#include "common/Log.h"
#include "editing/Nombres.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"

namespace {

enum class TPasada { Fija, Pagina };

using TCampoEntero = int TVariableQue::*;
using TCampoFlag = bool TVariableQue::*;
using TCampoTexto = QString TVariableQue::*;

void Enteros(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoEntero>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerEnteroXML(n, s);
}
void Flags(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoFlag>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerFlagXML(n, s);
}
void Textos(const pugi::xml_node& n, TVariableQue& v, std::initializer_list<std::pair<const char*, TCampoTexto>> l)
{
    for (const auto& [s, p] : l) v.*p = LeerTextoXML(n, s);
}

// An integer unless the text is empty (which leaves the target).
void EnteroSalvoVacio(const pugi::xml_node& n, const char* s, int& nDestino)
{
    const QString t = LeerTextoXML(n, s);
    if (!t.isEmpty()) nDestino = EnteroXML(t, RutaXML(n, s));
}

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

// A reference's expression as the check leaves it; one that fails it is
// kept as literal text.
QString ReferenciaComprobada(const QString& sTexto)
{
    QString s = sTexto;
    QStringList slErrores;
    ValidaExpresion(s, nullptr, QString(), slErrores);
    return slErrores.isEmpty() ? s : QStringLiteral("TEXTO(") + sTexto + u')';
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

// Jumps and filters alike: target (empty: the end of the interview),
// system flag, condition, description.
template <class T>
void Destinos(const pugi::xml_node& n, const char* sRuta, const char* sLinea, TListaPropia<T>& l)
{
    for (const pugi::xml_node& k : Lista(n, sRuta, sLinea)) {
        l.Add(std::make_unique<T>());
        T& d = *l.Last();
        d.sNomVar = LeerTextoXML(k, "nomvarsal");
        if (d.sNomVar.isEmpty()) d.sNomVar = QStringLiteral("@FINALIZAR@");
        d.fSistema = LeerFlagXML(k, "sistema");
        d.sCondicion = LeerTextoXML(k, "condicion");
        d.sDescrip = LeerTextoXML(k, "descripcion");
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

int LeeVariable(TCargaXML& c, const pugi::xml_node& n, TPasada p)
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
    v.nGenerador = LeerEnteroXML(n, "generador");
    v.sNomVar = LeerTextoXML(n, "nomvar");
    if (fPag) {
        v.sNomVar = v.sNomVar.toUpper();
        LineaCargaLog(QStringLiteral("      Carga de variable ") + v.sNomVar);
    }
    InvalidaIndiceVariables();
    const int nTipo = LeerEnteroXML(n, "tipovar");
    if (nTipo < 0 || nTipo >= nNumTiposVar)
        throw ECargaXML(RutaXML(n, "tipovar"), QString::number(nTipo), true);
    v.Tipo = TTipoVar(nTipo);
    Textos(n, v, {{"valintro", &TVariableQue::sValIntro}, {"valoresperm", &TVariableQue::sValores}});
    const QString sSistema = v.sNomVar.toUpper();
    if (sSistema == u"ESTUDIO") {
        v.nTamCamGra = 20;
        v.nLon1 = 20;
    } else if (sSistema == u"ENTREVISTADOR") {
        v.Tipo = tvNumMet;
        v.nTamCamGra = 5;
        v.nLon1 = 5;
    } else {
        Enteros(n, v, {{"tamcampgra", &TVariableQue::nTamCamGra}, {"long1", &TVariableQue::nLon1}});
    }
    v.nLon2 = LeerEnteroXML(n, "long2");
    if (fPag && ExisteXML(n, "tamanyo"))
        if (const int t = LeerEnteroXML(n, "tamanyo"); t > 0) {
            v.ntamanyo = t;
            v.nPosMostrarCod = 0;
        }
    EnteroSalvoVacio(n, "maxim", v.nMax);
    EnteroSalvoVacio(n, "minim", v.nMin);
    if (v.Tipo == tvFec || v.Tipo == tvHor) v.Metodo = 0;
    else v.Metodo = LeerEnteroXML(n, "metodo");
    Enteros(n, v, {{"submetodo", &TVariableQue::SubMetodo}, {"orden", &TVariableQue::Orden},
                   {"vari", &TVariableQue::nVari}, {"preg", &TVariableQue::nPreg}});
    v.nPag = v.nVari > 0 ? LeerEnteroXML(n, "pag") + c.nBasePags : 0;
    Enteros(n, v, {{"cuotas", &TVariableQue::nCuotas}, {"flujo", &TVariableQue::nFlujo}});
    Flags(n, v, {{"necesaria", &TVariableQue::fNecesarea}, {"multesp", &TVariableQue::fMultEsp},
                 {"grabar", &TVariableQue::fGrabar}});
    if (ExisteXML(n, "grabarimg")) v.fGrabarimg = LeerFlagXML(n, "grabarimg");
    if (ExisteXML(n, "grabarvid")) v.fGrabarvid = LeerFlagXML(n, "grabarvid");
    v.fOculta = ExisteXML(n, "oculta") && LeerFlagXML(n, "oculta");
    if (ExisteXML(n, "condoculta")) v.Oculta = Condicion(n, "condoculta");
    if (fPag && ExisteXML(n, "recal")) v.fRecalcular = LeerFlagXML(n, "recal");
    v.fHabil = LeerConDefectoXML(n, "habil", FlagXML, true);
    if (ExisteXML(n, "condhabil")) v.Habil = Condicion(n, "condhabil");
    if (fPag) {
        v.fMostrarcod = LeerConDefectoXML(n, "mostrarcod", FlagXML, true);
        v.fCentrarCod = LeerConDefectoXML(n, "centrarimg", FlagXML, false);
        v.fNumerar = LeerConDefectoXML(n, "numerar", FlagXML, false);
        const std::pair<const char*, TCampoTexto> aDefecto[] = {{"varsemiabierta", &TVariableQue::sVarSemiabierta},
                                                                {"codsemiabierta", &TVariableQue::nCodSemiabierta},
                                                                {"varabiertas", &TVariableQue::sVarAbiertas}};
        for (const auto& [sE, pC] : aDefecto) v.*pC = LeerConDefectoXML(n, sE, TextoConv, QString());
        if (ExisteXML(n, "ns")) v.sNS = LeerTextoXML(n, "ns");
        if (ExisteXML(n, "nc")) v.sNC = LeerTextoXML(n, "nc");
    }
    const std::pair<const char*, int TVisualComp::*> aCaja[] = {
        {"posx", &TVisualComp::PosX}, {"posy", &TVisualComp::PosY}, {"longx", &TVisualComp::LongX},
        {"longy", &TVisualComp::LongY}};
    for (const auto& [sE, pC] : aCaja) v.*pC = fPag ? LeerRealXML(n, sE) : LeerRealEnteroXML(n, sE);
    if (fPag) {
        const TEstiloXML st = EstiloDesdeFuenteXML(n, 8, true, TFormaEstilo::Nombrada);
        v.nEstilo = st.nEstilo;
        v.sClase = st.sClase;
    } else {
        FuenteVariableFija(n, v);
    }
    v.nCuadro = LeerConDefectoXML(n, "cuadro", EnteroXML, -1);
    if (fPag) {
        const std::pair<const char*, TCampoTexto> aEnlaces[] = {
            {"sregla", &TVariableQue::sRegla}, {"ssuper", &TVariableQue::sSuper}, {"spodium", &TVariableQue::sPodium},
            {"srank", &TVariableQue::sRank},   {"sslider", &TVariableQue::sSlider}};
        for (const auto& [sE, pC] : aEnlaces) v.*pC = LeerConDefectoXML(n, sE, TextoConv, QString());
        if (ExisteXML(n, "sVarEnlaceCod")) v.sVarEnlaceCod = LeerTextoXML(n, "sVarEnlaceCod");
        else if (ExisteXML(n, "svarenlacecod")) v.sVarEnlaceCod = LeerTextoXML(n, "svarenlacecod");
        LineaCargaLog(QStringLiteral("      Carga de textos extra"));
    }
    LeerTraduccionesXML(
        NodosXML(n, "textoextra/*"), [&](int nIdioma, const QString& s) { v.GuardaTexExt(nIdioma, s); }, false);
    if (fPag) {
        CodigosPagina(n, v);
        Grupos(n, v, true);
        Ordenes(n, v, true);
        ReferenciasPagina(n, v);
        Destinos(n, "saltos/*", "      Carga de saltos", v.Saltos);
        Destinos(n, "filtros/*", "      Carga de filtros", v.Filtros);
        Controles(n, v, true);
        ReferenciasTablaPagina(n, v);
        ValoresDefectoPagina(n, v);
        CargaWidgetsXML(v, n, TCaminoXML::Pagina);
    } else {
        CodigosFijos(n, v);
    }
    return nPos;
}

}   // namespace

void CargaVariablesFijasXML(TCargaXML& c)
{
    for (const pugi::xml_node& n : NodosXML(c.Raiz.root(), "/sulvane/cuestionario/variables/*"))
        LeeVariable(c, n, TPasada::Fija);
}

int CargaVariablePaginaXML(TCargaXML& c, const pugi::xml_node& n) { return LeeVariable(c, n, TPasada::Pagina); }

namespace {

// The macro road's codes: plain reads, open fields under a free name, the
// image bytes (written beside the study when fImagenes) read last.
void CodigosMacro(const pugi::xml_node& n, TVariableQue& v, bool fImagenes)
{
    for (const pugi::xml_node& k : NodosXML(n, "codigos/*")) {
        v.Codigos->Add(std::make_unique<TCodigoQue>());
        TCodigoQue& c = *v.Codigos->Last();
        c.DefCod = LeerTextoXML(k, "defcod");
        c.nFijo = LeerEnteroXML(k, "fijo");
        c.nExcluyente = LeerEnteroXML(k, "excluyente");
        if (ExisteXML(k, "grupo")) c.nGrupo = LeerEnteroXML(k, "grupo");
        c.sCondicion = LeerTextoXML(k, "condicion");
        c.Imagen = LeerTextoXML(k, "imagen");
        c.tamx = LeerEnteroXML(k, "imatamx");
        c.tamy = LeerEnteroXML(k, "imatamy");
        if (const QString s = LeerTextoXML(k, "varabierta"); !s.isEmpty()) DameNombreLibre(s, c.sVarAbierta);
        LeerTraduccionesXML(
            NodosXML(k, "nomcod/*"), [&](int nIdioma, const QString& s) { c.GuardaCodigo(nIdioma, s); }, true);
        LecturaTolerante([&] {
            c.fichimg = QByteArray::fromBase64(LeerTextoXML(k, "fichimg").toLatin1(),
                                               QByteArray::AbortOnBase64DecodingErrors);
            // Only a plain file name, inside the study folder.
            if (fImagenes && EsNombreArchivoPlano(c.Imagen))
                EscribirArchivoBytes(c.fichimg, gEdicion.sDirEstudio + c.Imagen);
        });
    }
}

}   // namespace

void CargarVariableXML(TVariableQue& v, const pugi::xml_node& n, bool, bool fImagenes)
{
    v.sNomVar = LeerTextoXML(n, "nomvar").toUpper();
    const int nTipo = LeerEnteroXML(n, "tipovar");
    if (nTipo < 0 || nTipo >= nNumTiposVar) throw ECargaXML(RutaXML(n, "tipovar"), QString::number(nTipo), true);
    v.Tipo = TTipoVar(nTipo);
    Textos(n, v, {{"valintro", &TVariableQue::sValIntro}, {"valoresperm", &TVariableQue::sValores}});
    Enteros(n, v, {{"tamcampgra", &TVariableQue::nTamCamGra}, {"long1", &TVariableQue::nLon1},
                   {"long2", &TVariableQue::nLon2}, {"tamanyo", &TVariableQue::ntamanyo}});
    EnteroSalvoVacio(n, "maxim", v.nMax);
    EnteroSalvoVacio(n, "minim", v.nMin);
    Enteros(n, v, {{"metodo", &TVariableQue::Metodo}, {"submetodo", &TVariableQue::SubMetodo},
                   {"orden", &TVariableQue::Orden}, {"cuotas", &TVariableQue::nCuotas},
                   {"flujo", &TVariableQue::nFlujo}});
    Flags(n, v, {{"necesaria", &TVariableQue::fNecesarea}, {"multesp", &TVariableQue::fMultEsp},
                 {"grabar", &TVariableQue::fGrabar}});
    if (ExisteXML(n, "grabarimg")) v.fGrabarimg = LeerFlagXML(n, "grabarimg");
    if (ExisteXML(n, "grabarvid")) v.fGrabarvid = LeerFlagXML(n, "grabarvid");
    v.fOculta = LeerFlagXML(n, "oculta");
    if (ExisteXML(n, "condoculta")) v.Oculta = Condicion(n, "condoculta");
    v.fHabil = LeerFlagXML(n, "habil");
    if (ExisteXML(n, "condhabil")) v.Habil = Condicion(n, "condhabil");
    Flags(n, v, {{"mostrarcod", &TVariableQue::fMostrarcod}, {"centrarimg", &TVariableQue::fCentrarCod},
                 {"numerar", &TVariableQue::fNumerar}});
    Textos(n, v, {{"varsemiabierta", &TVariableQue::sVarSemiabierta}, {"codsemiabierta", &TVariableQue::nCodSemiabierta},
                  {"varabiertas", &TVariableQue::sVarAbiertas}});
    if (ExisteXML(n, "ns")) v.sNS = LeerTextoXML(n, "ns");
    if (ExisteXML(n, "nc")) v.sNC = LeerTextoXML(n, "nc");
    v.PosX = LeerEnteroXML(n, "posx");
    v.PosY = LeerEnteroXML(n, "posy");
    v.LongX = LeerEnteroXML(n, "longx");
    v.LongY = LeerEnteroXML(n, "longy");
    v.nEstilo = EstiloDesdeFuenteXML(n, -1, true, TFormaEstilo::Numerada).nEstilo;
    v.nCuadro = LeerEnteroXML(n, "cuadro");
    if (ExisteXML(n, "sVarEnlaceCod")) v.sVarEnlaceCod = LeerTextoXML(n, "sVarEnlaceCod");
    else if (ExisteXML(n, "svarenlacecod")) v.sVarEnlaceCod = LeerTextoXML(n, "svarenlacecod");

    LeerTraduccionesXML(
        NodosXML(n, "textoextra/*"), [&](int nIdioma, const QString& s) { v.GuardaTexExt(nIdioma, s); }, false);
    CodigosMacro(n, v, fImagenes);
    Grupos(n, v, false);
    if (!v.sVarEnlaceCod.isEmpty() && v.Codigos->IsEmpty())
        if (TVariableQue* l = DameVariable(BuscaVariable(v.sVarEnlaceCod)); l && l != &v) {
            const QString sEnlace = v.sVarEnlaceCod;
            v.EnlazaCodigos(*l);
            v.sVarEnlaceCod = sEnlace;
        }
    for (const pugi::xml_node& k : NodosXML(n, "ref_cod/*")) {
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
    Ordenes(n, v, false);
    Destinos(n, "saltos/*", nullptr, v.Saltos);
    Destinos(n, "filtros/*", nullptr, v.Filtros);
    Controles(n, v, false);
    for (const pugi::xml_node& k : NodosXML(n, "reftabs/*")) {
        v.RefTabs.Add(std::make_unique<TRefTabQue>());
        TRefTabQue& r = *v.RefTabs.Last();
        r.sCampoMostrar = LeerTextoXML(k, "campomostrar");
        r.sCamposAVisualizar = LeerTextoXML(k, "camposavisualizar");
        r.sOrden = LeerConDefectoXML(k, "campoorden", TextoConv, r.sCampoMostrar);
        r.sTabla = LeerTextoXML(k, "tabla");
        r.sCondicion = LeerTextoXML(k, "condicion");
        r.sCondicionSQL = LeerTextoXML(k, "condicionsql");
    }
    for (const pugi::xml_node& k : NodosXML(n, "valdefs/*")) {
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
