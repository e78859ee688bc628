#include "languages/OpcionesSistema.h"

#include "common/Config.h"
#include "common/FormatoRegional.h"
#include "common/Misc.h"
#include "common/Traduccion.h"

#include <algorithm>

namespace {

const json::object kVacio;

const json::object& Seccion(const json::object& doc, std::string_view s)
{
    const json::object* o = JObjeto(doc, s);
    return o ? *o : kVacio;
}

QString Texto(const json::object& o, std::string_view k, const QString& sDef = QString())
{
    const json::value* v = o.if_contains(k);
    return v && !v->is_null() ? JValorComoTexto(*v) : sDef;
}

// A text read as an integer; nDef when it is none.
int EnteroDeTexto(const QString& s, int nDef)
{
    bool fOk = false;
    const int n = s.trimmed().toInt(&fOk);
    return fOk ? n : nDef;
}

int Entero(const json::object& o, std::string_view k, int nDef = 0)
{
    const json::value* v = o.if_contains(k);
    if (!v || v->is_null()) return nDef;
    if (v->is_string()) return EnteroDeTexto(JValorComoTexto(*v), nDef);
    return int(JComoEntero(*v, nDef));
}

// An item index of a drop-down of n items: the default when absent or outside.
int Indice(const json::object& o, std::string_view k, int nItems, int nDef = 0)
{
    const int n = Entero(o, k, nDef);
    return n >= 0 && n < nItems ? n : nDef;
}

bool EsUno(const json::object& o, std::string_view k, bool fDef = false)
{
    return o.contains(k) ? Entero(o, k, 0) == 1 : fDef;
}

// A real in the program's number format, shown rounded to an integer; "0"
// when it is not a number.
QString RealRedondeado(const json::object& o, std::string_view k)
{
    QString s = Texto(o, k).trimmed();
    const QChar cSep = FormatoRegional().DecimalSeparator;
    bool fOk = !s.isEmpty();
    if (fOk && cSep != u'.') {
        fOk = !s.contains(u'.');
        s.replace(cSep, u'.');
    }
    const double x = fOk ? s.toDouble(&fOk) : 0.0;
    return QString::number(fOk ? RedondearEntero(x) : 0);
}

json::string J(const QString& s) { return AJson(s); }

const char* const kEstilosPan[] = {"IPHONE", "IPAD", "ANDROID", "BLACKBERRY", "CUSTOM"};
const char* const kTransiciones[] = {"", "SLIDE", "FADE"};
const char* const kCamp[] = {"posx", "posy", "longx", "longy"};
const char* const kClasesTabla[] = {"clasepregunta", "clasepie", "clasecol", "clasefil", "clasevar", "clasesubcol"};

struct TFuncionID {
    const char* sFuncion;
    const char* sVariable;
};
const TFuncionID kCamposID[23] = {
    {"COORDINADOR()", "IDCOORD"},       {"GPS(VALIDO)", "GPSVAL"},
    {"GPS(ALTITUD)", "GPSALT"},         {"GPS(LONG_GRADOSDEC)", "GPSLONG"},
    {"GPS(LAT_GRADOSDEC)", "GPSLAT"},   {"GPS(PRECISION)", "GPSPRECISION"},
    {"GUID()", "IDGUID"},               {"GUIDCONTACTO()", "IDGUIDCONTACTO"},
    {"GUIDREC()", "IDGUIDREC"},         {"ID_APK()", "IDAPK"},
    {"ID_BROWSER()", "IDBROWSER"},      {"ID_DEVICE()", "IDDEVICE"},
    {"ID_IP()", "IDIP"},                {"ID_MODE()", "IDMODE"},
    {"ID_MODEL()", "IDMODEL"},          {"ID_SCREEN()", "IDSCREEN"},
    {"ID_SO()", "IDSO"},                {"ID_PPI()", "IDPPI"},
    {"ID_VERBROWSER()", "IDVERBROWSER"}, {"ID_VERSO()", "IDVERSO"},
    {"VERSION()", "IDVERSION"},         {"USUARIO()", "IDUSUARIO"},
    {"ID_IMEI()", "IDIMEI"},
};

// The old font keys of one converted style.
struct TFuenteAntigua {
    const char* sNombre;
    const char* sSeccion;
    const char* sEfectos;
    const char* sPos[4];   // x, y, width, height; empty for the item-table styles
    const char* sFuente;
    const char* sAlin;
    const char* sTam;
    const char* sColor;
};
const TFuenteAntigua kFuentesAntiguas[] = {
    {"Estilo 1", "pregunta", "stifont", {"libreposx", "libreposy", "librelongx", "librelongy"}, "nomfont",
     "librealin", "tamfont", "colfont"},
    {"Estilo 2", "pregunta", "clavestifont", {"claveposx", "claveposy", "clavelongx", "clavelongy"}, "clavenomfont",
     "clavealin", "clavetamfont", "clavecolfont"},
    {"Estilo 3", "pregunta", "pregstifont", {"pregposx", "pregposy", "preglongx", "preglongy"}, "pregnomfont",
     "prealin", "pregtamfont", "pregcolfont"},
    {"Estilo 4", "pregunta", "inststifont", {"instposx", "instposy", "instlongx", "instlongy"}, "instnomfont",
     "instalin", "insttamfont", "instcolfont"},
    {"Estilo 5", "pregunta", "tipresstifont", {"tipresposx", "tipresposy", "tipreslongx", "tipreslongy"},
     "tipresnomfont", "tipresalin", "tiprestamfont", "tiprescolfont"},
    {"Pregunta tabla items", "tablasitems", "prestifont", {}, "prenomfont", nullptr, "pretamfont", "precolfont"},
    {"Filas tabla items", "tablasitems", "filstifont", {}, "filnomfont", nullptr, "filtamfont", "filcolfont"},
    {"Columnas tabla items", "tablasitems", "colstifont", {}, "colnomfont", nullptr, "coltamfont", "colcolfont"},
    {"Texto de  las variables", "cuestionario", "estilofontcode", {}, "fontcode", nullptr, "tamfontcode",
     "colfontcode"},
};

bool NombraEstilo(const std::vector<TEstilo>& estilos, const QString& s)
{
    return !s.isEmpty() && std::any_of(estilos.begin(), estilos.end(), [&](const TEstilo& e) { return e.Nombre == s; });
}

}   // namespace

// ---- display methods of the answer types

const std::vector<TItemMetodo>& ItemsMetodoTipo(int nTipo)
{
    using I = TItemMetodo;
    static const std::vector<I> cat = {I::CuadroTexto, I::BotonesRadio, I::Botones, I::Desplegable, I::Lista, I::Slider};
    static const std::vector<I> mul = {I::CuadroTexto, I::BotonesRadio, I::Botones, I::Lista};
    static const std::vector<I> ord = {I::CuadroTexto, I::BotonesRadio, I::Botones, I::Desplegable, I::Lista};
    static const std::vector<I> alf = {I::CuadroTexto, I::CuadroMultilinea, I::BotonesRadio,
                                       I::Botones,     I::Desplegable,      I::Lista};
    static const std::vector<I> ninguno;
    switch (nTipo) {
    case 1: case 3: return cat;
    case 2: return mul;
    case 4: return ord;
    case 5: return alf;
    default: return ninguno;
    }
}

QString TextoItemMetodo(int nTipo, TItemMetodo item)
{
    switch (item) {
    case TItemMetodo::CuadroTexto: return Tr("Cuadro de texto");
    case TItemMetodo::CuadroMultilinea: return Tr("Cuadro de texto multilinea");
    case TItemMetodo::BotonesRadio: return nTipo == 2 ? Tr("Botones de check") : Tr("Botones de radio");
    case TItemMetodo::Botones: return Tr("Botones");
    case TItemMetodo::Desplegable: return Tr("Lista desplegable");
    case TItemMetodo::Lista: return Tr("Lista");
    case TItemMetodo::Slider: return Tr("Slider");
    case TItemMetodo::Ninguno: break;
    }
    return QString();
}

QString PrefijoMetodoTipo(int nTipo)
{
    static const char* const prefijos[] = {"cat", "mul", "nummet", "numord", "alf"};
    return nTipo >= 1 && nTipo <= 5 ? QString::fromLatin1(prefijos[nTipo - 1]) : QString();
}

void CargaMetodoCampo(int nTipo, int nMet, int nSubmet, bool fBotones, TMetodoTipo& m)
{
    if (nTipo < 1 || nTipo > 5) return;
    m.nMetLeido = nMet;
    m.nSubmetLeido = nSubmet;
    m.fBotones = fBotones;
    m.item = TItemMetodo::Ninguno;
    m.nOrientacion = -1;
    m.fTextoExtra = false;
    const bool fAlf = nTipo == 5;
    if (nMet == 0 && nSubmet >= 0 && nSubmet <= (fAlf ? 3 : 1)) {
        m.item = nSubmet >= 2 ? TItemMetodo::CuadroMultilinea : TItemMetodo::CuadroTexto;
        m.fTextoExtra = nSubmet == 1 || nSubmet == 3;
    } else if (nMet == 1 && nSubmet >= 0 && nSubmet <= 3) {
        m.item = fBotones ? TItemMetodo::Botones : TItemMetodo::BotonesRadio;
        m.nOrientacion = nSubmet & 1;
        m.fTextoExtra = nSubmet >= 2;
    } else if (nMet == 2) {
        m.item = nTipo == 2 ? TItemMetodo::Lista : TItemMetodo::Desplegable;
    } else if (nMet == 3 && nTipo != 2) {
        m.item = TItemMetodo::Lista;
    } else if (nMet == 16 && (nTipo == 1 || nTipo == 3 || nTipo == 4)) {
        // "Numérica ordinal" has no slider item: nothing is selected, the box still follows.
        if (nTipo != 4) m.item = TItemMetodo::Slider;
        m.fTextoExtra = nSubmet == 2;
    }
    m.fTextoExtraVisible = nMet == 0 || nMet == 1 || (nMet == 16 && (nTipo == 1 || nTipo == 3 || nTipo == 4));
}

TNumerosMetodo NumerosMetodo(int nTipo, const TMetodoTipo& m)
{
    const int nBotones = (m.nOrientacion == 1 ? 1 : 0) + (m.fTextoExtra ? 2 : 0);
    switch (m.item) {
    case TItemMetodo::CuadroTexto: return {0, m.fTextoExtra ? 1 : 0, false};
    case TItemMetodo::CuadroMultilinea: return {0, m.fTextoExtra ? 3 : 2, false};
    case TItemMetodo::BotonesRadio: return {1, nBotones, false};
    case TItemMetodo::Botones: return {1, nBotones, true};
    case TItemMetodo::Desplegable: return {2, 0, false};
    case TItemMetodo::Lista: return {nTipo == 2 ? 2 : 3, 0, false};
    case TItemMetodo::Slider: return {16, 0, false};
    case TItemMetodo::Ninguno: break;
    }
    // Nothing chosen: the numbers it was opened with.
    return {m.nMetLeido, m.nSubmetLeido, m.fBotones};
}

void GuardaMetodosCampo(const std::array<TMetodoTipo, 5>& metodos, json::object& campo)
{
    for (int t = 1; t <= 5; ++t) {
        const TMetodoTipo& m = metodos[size_t(t - 1)];
        const TNumerosMetodo n = NumerosMetodo(t, m);
        const std::string p = PrefijoMetodoTipo(t).toStdString();
        campo[p + "met"] = J(QString::number(n.nMet));
        campo[p + "submet"] = J(QString::number(n.nSubmet));
        campo[p + "noscuro"] = m.fNoOscuro ? 1 : 0;
        if (n.fBotones) campo[p + "botones"] = 1;
        else campo.erase(p + "botones");
    }
}

// ---- identifier fields

TCamposIDOpciones CamposIDDefecto()
{
    TCamposIDOpciones c;
    for (size_t i = 0; i < c.size(); ++i)
        c[i] = {QString::fromLatin1(kCamposID[i].sFuncion), QString::fromLatin1(kCamposID[i].sVariable), false};
    return c;
}

TCamposIDOpciones LeerCamposID(const json::object& doc)
{
    const json::array* a = JArray(doc, "camposid");
    if (!a) return CamposIDDefecto();
    TCamposIDOpciones c;
    for (size_t i = 0; i < c.size(); ++i) c[i].sFuncion = QString::fromLatin1(kCamposID[i].sFuncion);
    for (size_t i = 0; i < a->size() && i < c.size(); ++i) {
        const json::object* o = (*a)[i].if_object();
        if (!o) continue;
        c[i].sFuncion = Texto(*o, "func", c[i].sFuncion);
        c[i].sVariable = Texto(*o, "nomvar");
        c[i].fActivo = JLeeBool(*o, "activo");
    }
    // A list written before the last function existed.
    if (c[22].sVariable.isEmpty()) c[22] = {c[22].sFuncion, QStringLiteral("IDIMEI"), false};
    return c;
}

json::array EscribirCamposID(const TCamposIDOpciones& campos)
{
    json::array a;
    for (size_t i = 0; i < campos.size(); ++i) {
        json::object o;
        o["id"] = int(i + 1);
        o["func"] = J(campos[i].sFuncion);
        o["nomvar"] = J(campos[i].sVariable);
        o["activo"] = campos[i].fActivo;
        a.push_back(std::move(o));
    }
    return a;
}

// ---- styles

std::vector<TEstilo> LeerEstilosOpciones(const json::object& doc)
{
    std::vector<TEstilo> estilos;
    if (const json::array* a = JArray(doc, "estilos")) {
        for (const json::value& v : *a) {
            const json::object* o = v.if_object();
            if (!o) continue;
            TEstilo e;
            e.CargarConfig(*o, int(estilos.size()) + 1);
            e.nMayus = Entero(*o, "mayus");
            estilos.push_back(std::move(e));
        }
    }
    return estilos;
}

json::array EscribirEstilosOpciones(const std::vector<TEstilo>& estilos)
{
    json::array a;
    int nID = 0;
    for (const TEstilo& e : estilos) a.push_back(e.NodoConfig(++nID));
    return a;
}

std::vector<TEstilo> ConvierteFuentesEstilos(const json::object& doc)
{
    std::vector<TEstilo> estilos;
    for (const TFuenteAntigua& f : kFuentesAntiguas) {
        const json::object& s = Seccion(doc, f.sSeccion);
        TEstilo e;
        const QString sEfectos = Texto(s, f.sEfectos);
        e.bNegrita = sEfectos.contains(u'B');
        e.bCursiva = sEfectos.contains(u'C');
        e.bsub = sEfectos.contains(u'S');
        e.btachado = sEfectos.contains(u'T');
        e.Nombre = QString::fromLatin1(f.sNombre);
        e.Name = Texto(s, f.sFuente);
        e.Size = Entero(s, f.sTam);
        e.Color = Entero(s, f.sColor);
        if (f.sPos[0]) {
            e.PosX = Entero(s, f.sPos[0]);
            e.PosY = Entero(s, f.sPos[1]);
            e.LongX = Entero(s, f.sPos[2]);
            e.LongY = Entero(s, f.sPos[3]);
            e.nAlineacion = Entero(s, f.sAlin) + 1;
        }
        estilos.push_back(std::move(e));
    }
    return estilos;
}

QString EfectosEstilo(const TEstilo& e)
{
    QStringList l;
    if (e.bNegrita) l << Tr("Negrita");
    if (e.bCursiva) l << Tr("Cursiva");
    if (e.bsub) l << Tr("Subrayado");
    if (e.btachado) l << Tr("Tachado");
    if (e.bsobre) l << Tr("Línea superior");
    return l.join(QLatin1Char(';'));
}

// ---- memos

QString UnirLineasMemo(QStringList& slLineas)
{
    QStringList partes;
    for (QString& s : slLineas) {
        s.replace(u'"', u'\'');
        partes << (s.contains(u';') ? QLatin1Char('"') + s + QLatin1Char('"') : s);
    }
    return partes.join(QLatin1Char(';'));
}

QStringList DividirLineasMemo(const QString& sTexto)
{
    QStringList l;
    QString s;
    bool fComillas = false;
    for (qsizetype i = 0; i < sTexto.size(); ++i) {
        const QChar c = sTexto[i];
        if (c == u'"' && (fComillas || s.isEmpty())) {
            // An opening quote at the start of a part, or its closing one.
            fComillas = !fComillas;
            continue;
        }
        if (c == u';' && !fComillas) {
            l << s;
            s.clear();
            continue;
        }
        s += c;
    }
    l << s;
    return l;
}

// ---- the whole options

TOpcionesSistema LeerOpcionesSistema(const json::object& doc)
{
    TOpcionesSistema o;
    // cuestionario
    if (const json::object* pc = JObjeto(doc, "cuestionario")) {
        const json::object& c = *pc;
        o.sLongX = Texto(c, "longx");
        o.sLongY = Texto(c, "longy");
        o.nColPregActiva = Entero(c, "colpregactiva");
        o.nColPregInactiva = Entero(c, "colpreginactiva");
        o.nColCampoActiva = Entero(c, "colcampoactiva");
        o.nColFondo = EnteroDeTexto(Texto(c, "colfondo"), 0xFFFFFF);
        o.nFondo = TOpcionesSistema::FondoColor;
        if (c.contains("fondo")) {
            o.nFondo = TOpcionesSistema::FondoImagen;
            o.sFondoImagen = Texto(c, "fondo");
            o.nFondoSize = Entero(c, "fondosize");
            o.nFondoWidth = Entero(c, "fondowidth");
            o.nFondoHeight = Entero(c, "fondoheight");
            o.nFondoPosition = Entero(c, "fondoposition");
            o.nFondoRepeat = Entero(c, "fondorepeat");
        }
        if (c.contains("clasefondo")) {
            o.nFondo = TOpcionesSistema::FondoEstilo;
            o.sClaseFondo = Texto(c, "clasefondo");
        }
        o.sPlantilla = Texto(c, "plantilla");
        o.nNuevaPag = Indice(c, "nuevapag", 2);
        const QString sEstilo = Texto(c, "estilo");
        if (sEstilo == u"ESTANDAR" || sEstilo == u"MOBILE" || sEstilo == u"RWD") o.sEstilo = sEstilo;
        o.nResolucion = Indice(c, "resolucion", 4);
        if (o.nResolucion == 3) {
            o.nH = Entero(c, "h", o.nH);
            o.nV = Entero(c, "v", o.nV);
        }
        const QString sPan = Texto(c, "estilopan");
        for (int i = 0; i < 5; ++i)
            if (sPan == QLatin1String(kEstilosPan[i])) o.nEstiloPan = i;
        if (c.contains("transicion")) {
            const QString sTrans = Texto(c, "transicion");
            for (int i = 0; i < 3; ++i)
                if (sTrans == QLatin1String(kTransiciones[i])) o.nTransicion = i;
        }
        o.fChkAjustar = JLeeBool(c, "chkajustar");
        o.fChkCentrar = JLeeBool(c, "chkcentrar");
        o.fChkFilCod = JLeeBool(c, "chkfilcod");
        o.nAutoguardado = std::clamp(Entero(c, "autoguardado"), 0, 500);
        o.fOpcVisSiempre = EsUno(c, "opcvissiempre");
        o.fOcultaBarra = EsUno(c, "ocultabarra");
    }

    // estilos: from the old font keys while the file still has them
    const json::object& p = Seccion(doc, "pregunta");
    const json::object& t = Seccion(doc, "tablasitems");
    // The hidden legacy drop-downs: field, item-table question, footer, columns, rows, sub-table titles.
    std::array<QString, 6> aAntiguos;
    if (p.contains("pregnomfont")) {
        o.estilos = ConvierteFuentesEstilos(doc);
        o.fEstilosDeFuentes = true;
        aAntiguos[0] = QStringLiteral("Texto de  las variables");
        aAntiguos[1] = QStringLiteral("Pregunta tabla items");
        aAntiguos[3] = QStringLiteral("Columnas tabla items");
        aAntiguos[4] = QStringLiteral("Filas tabla items");
    } else {
        o.estilos = LeerEstilosOpciones(doc);
        const std::pair<const json::object*, const char*> claves[] = {
            {&p, "estilocampo"}, {&t, "estilopregunta"}, {&t, "estilopie"},
            {&t, "estilocol"},   {&t, "estilofil"},      {&t, "estiloscol"}};
        for (size_t i = 0; i < aAntiguos.size(); ++i) {
            const QString s = Texto(*claves[i].first, claves[i].second);
            if (NombraEstilo(o.estilos, s)) aAntiguos[i] = s;
        }
    }

    // pregunta
    o.sPorcentaje = Texto(p, "porcentaje");
    if (o.sPorcentaje.isEmpty()) o.sPorcentaje = QStringLiteral("33");
    o.sSepComponentes = Texto(p, "sep_componentes", QStringLiteral("1"));
    o.fOrdenar = p.contains("ordenar") ? Texto(p, "ordenar") == u"1" : true;
    o.fColorFondoTrans = p.contains("colorfondotrans");
    o.sClaseTexto = Texto(p, "clasetexto");
    o.sClaseTextoDo = Texto(p, "clasetextodo");
    o.sClaseTextoDor = Texto(p, "clasetextodor");
    o.sClaseCampo = p.contains("clasecampo") ? Texto(p, "clasecampo") : aAntiguos[0];

    // respuesta
    const json::object& r = Seccion(doc, "respuesta");
    o.nTipCamp1 = std::clamp(EnteroDeTexto(Texto(r, "tipcamp1"), 0), 0, 8);
    o.nTipCamp3 = std::clamp(EnteroDeTexto(Texto(r, "tipcamp3"), 0), 0, 8);
    for (size_t i = 0; i < 4; ++i) {
        o.aCamp1[i] = RealRedondeado(r, std::string("camp1") + kCamp[i]);
        o.aCamp2[i] = RealRedondeado(r, std::string("camp2") + kCamp[i]);
    }

    // campo
    const json::object& cp = Seccion(doc, "campo");
    o.nTamRadio = Indice(cp, "tamradio", 4);
    o.fTransColorCampo = EsUno(cp, "transcolorcampo");
    o.fNeceCampo = EsUno(cp, "nece", true);
    for (int tipo = 1; tipo <= 5; ++tipo) {
        TMetodoTipo& m = o.metodos[size_t(tipo - 1)];
        const std::string pre = PrefijoMetodoTipo(tipo).toStdString();
        m.fNoOscuro = EsUno(cp, pre + "noscuro");
        const bool fBotones = EsUno(cp, pre + "botones");
        CargaMetodoCampo(tipo, EnteroDeTexto(Texto(cp, pre + "met"), 0), EnteroDeTexto(Texto(cp, pre + "submet"), 0),
                         fBotones, m);
    }

    // tablasitems
    o.nTipoNormal = Indice(t, "tiponormal", 4);
    o.nMetodoNormal = Indice(t, "metodonormal", o.nTipoNormal == 1 ? 2 : 4);
    o.nTipoValoracion = Indice(t, "tipovaloracion", 1);
    o.nMetodoValoracion = Indice(t, "metodovaloracion", 2);
    o.nTipoTexto = Indice(t, "tipotexto", 3);
    o.fTextoMulti = t.contains("ntextomulti");
    o.sNLineasMulti = Texto(t, "nlineasmulti", o.sNLineasMulti);
    QString* textos[] = {&o.sValIntroNormal, &o.sValIntroVal, &o.sValIntroRep, &o.sValIntroRan, &o.sValIntroTexto,
                         &o.sNsValoracion,   &o.sNsReparto,   &o.sNsRanking,   &o.sNsTexto,     &o.sNcValoracion,
                         &o.sNcReparto,      &o.sNcRanking,   &o.sNcTexto};
    const char* const clavesTexto[] = {"valintronormal", "valintroval", "valintrorep", "valintroran", "valintrotexto",
                                       "nsvaloracion",   "nsreparto",   "nsranking",   "nstexto",     "ncvaloracion",
                                       "ncreparto",      "ncranking",   "nctexto"};
    for (size_t i = 0; i < std::size(textos); ++i) *textos[i] = Texto(t, clavesTexto[i]);
    o.nInterlineado = EnteroDeTexto(Texto(t, "ninterlineado"), 2);
    o.nColorInterlineado = EnteroDeTexto(Texto(t, "colorinterlineado"), 0);
    o.fNoOscuroTabla = t.contains("noscuro");
    o.fScroll = t.contains("nscroll");
    o.nMay = Indice(t, "may", 3);
    o.sPorEncab = Texto(t, "porencab", o.sPorEncab);
    o.sPorPie = Texto(t, "porpie", o.sPorPie);
    o.sPorFilas = Texto(t, "porfilas", o.sPorFilas);
    o.sPorFilasDcha = Texto(t, "porfilasdcha", o.sPorFilasDcha);
    o.sAncho = Texto(t, "ancho", o.sAncho);
    o.fPlegado = t.contains("plegado");
    o.fHoriz = t.contains("horiz");
    o.fSepara = t.contains("separa");
    o.fRad = t.contains("rad");
    o.fNeceTabla = EsUno(t, "nece", true);
    // Rows of the item-table styles grid and the legacy drop-down of each.
    const size_t antiguoDeFila[6] = {1, 2, 3, 4, 5, 5};
    for (size_t i = 0; i < 6; ++i)
        o.aEstilosTabla[i] = t.contains(kClasesTabla[i]) ? Texto(t, kClasesTabla[i]) : aAntiguos[antiguoDeFila[i]];
    o.aEstilosAntiguos = aAntiguos;

    // database and the other members
    const json::object& db = Seccion(doc, "database");
    o.sPathEstudios = Texto(db, "pathestudios");
    o.sUrl = Texto(db, "url");
    o.sFicheroCss = Texto(doc, "fichero_css");
    o.sFicheroCssRwd = Texto(doc, "fichero_cssrwd");
    if (doc.contains("ficheros_externos")) o.slFicherosExternos = DividirLineasMemo(Texto(doc, "ficheros_externos"));
    if (doc.contains("palabras_prohibidas"))
        o.slPalabrasProhibidas = DividirLineasMemo(Texto(doc, "palabras_prohibidas"));
    o.camposID = LeerCamposID(doc);
    return o;
}

void EscribirOpcionesSistema(const TOpcionesSistema& o, json::object& doc)
{
    auto decimal = [](qint64 n) { return J(QString::number(n)); };
    json::object c;
    c["longx"] = J(o.sLongX);
    c["longy"] = J(o.sLongY);
    c["colpregactiva"] = decimal(o.nColPregActiva);
    c["colpreginactiva"] = decimal(o.nColPregInactiva);
    c["colcampoactiva"] = decimal(o.nColCampoActiva);
    switch (o.nFondo) {
    case TOpcionesSistema::FondoColor: c["colfondo"] = decimal(o.nColFondo); break;
    case TOpcionesSistema::FondoImagen:
        c["fondo"] = J(o.sFondoImagen);
        c["fondosize"] = o.nFondoSize;
        c["fondowidth"] = o.nFondoWidth;
        c["fondoheight"] = o.nFondoHeight;
        c["fondoposition"] = o.nFondoPosition;
        c["fondorepeat"] = o.nFondoRepeat;
        break;
    case TOpcionesSistema::FondoEstilo: c["clasefondo"] = J(o.sClaseFondo); break;
    }
    c["plantilla"] = J(o.sPlantilla);
    c["nuevapag"] = o.nNuevaPag;
    if (!o.sEstilo.isEmpty()) c["estilo"] = J(o.sEstilo);
    c["resolucion"] = o.nResolucion;
    if (o.nResolucion == 3) {
        c["h"] = o.nH;
        c["v"] = o.nV;
    }
    c["estilopan"] = kEstilosPan[std::clamp(o.nEstiloPan, 0, 4)];
    if (o.nTransicion >= 0 && o.nTransicion < 3) c["transicion"] = kTransiciones[o.nTransicion];
    c["ajustar"] = 2;
    c["chkajustar"] = o.fChkAjustar;
    c["chkcentrar"] = o.fChkCentrar;
    c["chkfilcod"] = o.fChkFilCod;
    c["autoguardado"] = o.nAutoguardado;
    c["opcvissiempre"] = o.fOpcVisSiempre ? 1 : 0;
    c["ocultabarra"] = o.fOcultaBarra ? 1 : 0;

    json::object p;
    p["porcentaje"] = J(o.sPorcentaje);
    p["sep_componentes"] = J(o.sSepComponentes);
    p["ordenar"] = o.fOrdenar ? "1" : "0";
    if (o.fColorFondoTrans) p["colorfondotrans"] = 1;
    p["clasetexto"] = J(o.sClaseTexto);
    if (!o.sClaseTextoDo.isEmpty()) p["clasetextodo"] = J(o.sClaseTextoDo);
    if (!o.sClaseTextoDor.isEmpty()) p["clasetextodor"] = J(o.sClaseTextoDor);
    p["clasecampo"] = J(o.sClaseCampo);

    json::object r;
    r["tipcamp1"] = J(QString::number(o.nTipCamp1));
    r["tipcamp2"] = "4";
    r["tipcamp3"] = J(QString::number(o.nTipCamp3));
    for (size_t i = 0; i < 4; ++i) {
        r[std::string("camp1") + kCamp[i]] = J(o.aCamp1[i]);
        r[std::string("camp2") + kCamp[i]] = J(o.aCamp2[i]);
    }

    json::object cp;
    cp["tamradio"] = o.nTamRadio;
    cp["transcolorcampo"] = o.fTransColorCampo ? 1 : 0;
    cp["nece"] = o.fNeceCampo ? 1 : 0;
    GuardaMetodosCampo(o.metodos, cp);

    json::object t;
    t["tiponormal"] = o.nTipoNormal;
    t["metodonormal"] = o.nMetodoNormal;
    t["tipovaloracion"] = o.nTipoValoracion;
    t["metodovaloracion"] = o.nMetodoValoracion;
    t["tipotexto"] = o.nTipoTexto;
    if (o.fTextoMulti && o.nTipoTexto == 0) {
        t["ntextomulti"] = 1;
        t["nlineasmulti"] = J(o.sNLineasMulti);
    }
    const std::pair<const char*, const QString*> textos[] = {
        {"valintronormal", &o.sValIntroNormal}, {"valintroval", &o.sValIntroVal}, {"valintrorep", &o.sValIntroRep},
        {"valintroran", &o.sValIntroRan},       {"valintrotexto", &o.sValIntroTexto},
        {"nsvaloracion", &o.sNsValoracion},     {"nsreparto", &o.sNsReparto},     {"nsranking", &o.sNsRanking},
        {"nstexto", &o.sNsTexto},               {"ncvaloracion", &o.sNcValoracion}, {"ncreparto", &o.sNcReparto},
        {"ncranking", &o.sNcRanking},           {"nctexto", &o.sNcTexto},         {"porencab", &o.sPorEncab},
        {"porpie", &o.sPorPie},                 {"porfilas", &o.sPorFilas},       {"porfilasdcha", &o.sPorFilasDcha},
        {"ancho", &o.sAncho}};
    for (const auto& [k, s] : textos) t[k] = J(*s);
    t["ninterlineado"] = decimal(o.nInterlineado);
    t["colorinterlineado"] = decimal(o.nColorInterlineado);
    if (o.fNoOscuroTabla) t["noscuro"] = 1;
    if (o.fScroll) t["nscroll"] = 1;
    t["may"] = o.nMay;
    if (o.fPlegado) t["plegado"] = 1;
    if (o.fHoriz) t["horiz"] = 1;
    if (o.fSepara) t["separa"] = 1;
    if (o.fRad) t["rad"] = 1;
    t["nece"] = o.fNeceTabla ? 1 : 0;
    for (size_t i = 0; i < 6; ++i) t[kClasesTabla[i]] = J(o.aEstilosTabla[i]);

    doc["cuestionario"] = std::move(c);
    doc["pregunta"] = std::move(p);
    doc["respuesta"] = std::move(r);
    doc["campo"] = std::move(cp);
    doc["tablasitems"] = std::move(t);
    doc["estilos"] = EscribirEstilosOpciones(o.estilos);
    doc["camposid"] = EscribirCamposID(o.camposID);
    doc["fichero_css"] = J(o.sFicheroCss);
    doc["fichero_cssrwd"] = J(o.sFicheroCssRwd);
    auto memo = [&doc](std::string_view k, QStringList l) {
        const bool fVacio = l.isEmpty() || (l.size() == 1 && l[0].isEmpty());
        if (fVacio) doc.erase(k);
        else doc[k] = J(UnirLineasMemo(l));
    };
    memo("ficheros_externos", o.slFicherosExternos);
    memo("palabras_prohibidas", o.slPalabrasProhibidas);
    json::value& db = doc["database"];
    if (!db.is_object()) db = json::object();
    db.get_object()["pathestudios"] = J(o.sPathEstudios);
    db.get_object()["url"] = J(o.sUrl);
}
