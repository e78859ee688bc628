// "config" of the study file: display options, styles and style sheets, and
// the defaults of questions, item tables and answer fields.
#include "model/GlobalesArchivo.h"
#include "model/TEstudioQue.h"

namespace {

// Saves and loads the study's configuration as one JSON object with a child object per area. Both
// directions share the tables below, which pair JSON keys with TEstudioQue members or field types,
// so a key changed there changes for both. Flags that are off and some empty values are left out
// on saving; on loading, a missing key gives false, a fixed default or the value the member
// already had, depending on the key. Loading has an order to keep: styles come before class names,
// because older files name a class by style number.
json::object& Hijo(json::object& o, std::string_view clave) { return o[clave].emplace_object(); }

// Keys read only when present.
void EnteroSi(const json::object& o, std::string_view k, int& n)
{
    // A missing key leaves n untouched, so the value it held before the load acts as the default.
    if (JTiene(o, k)) n = int(JLeeEntero(o, k));
}
void TextoSi(const json::object& o, std::string_view k, QString& s)
{
    if (JTiene(o, k)) s = JLeeTexto(o, k);
}
// A missing key and a value other than 1 both give false.
bool Es1(const json::object& o, std::string_view k) { return JTiene(o, k) && JLeeEntero(o, k) == 1; }

// Leaves the key out when the flag is off. Some of these keys are loaded by presence alone, so
// writing a 0 here would bring the flag back as true.
void Uno(json::object& o, std::string_view k, bool f)
{
    if (f) o[k] = 1;
}
void TextoNoVacio(json::object& o, std::string_view k, const QString& s)
{
    if (!s.isEmpty()) o[k] = AJson(s);
}

// A text that is just a pair of double quotes, with or without blanks around it, counts as no
// external files, both on saving and on loading.
bool EsExternoVacio(const QString& s) { return s.trimmed() == QLatin1String("\"\""); }

// One row per answer field type: tipo is the index into MetodoDef, SubmetodoDef, NoOscureceDef and
// BotonesDef, and the four strings are the keys those values have in "campo".
struct TTipoCampo {
    TTipoVar tipo;
    const char *sMet, *sSubMet, *sNoscuro, *sBotones;
};
// The keys are part of the file format, mixed case included; renaming one would make existing
// files lose that setting on loading.
const TTipoCampo aTiposCampo[] = {
    {tvCatNom, "CatMet", "CatSubMet", "CatNoscuro", "catbotones"},
    {tvMul, "MulMet", "MulSubMet", "MulNoscuro", "mulbotones"},
    {tvNumMet, "NumMetMet", "NumMetSubMet", "NumMetNoscuro", "nummetbotones"},
    {tvNumOrd, "NumOrdMet", "NumOrdSubMet", "NumOrdNoscuro", "numordbotones"},
    {tvAlf, "AlfMet", "AlfSubMet", "AlfNoscuro", "alfbotones"},
};

// Text fields of "tablasitems" written always and read when present.
struct TTextoTI {
    const char* sClave;
    // A pointer to member, so one table serves to write and to read through this->*campo.
    QString TEstudioQue::*campo;
};
const TTextoTI aTextosTI[] = {
    {"valintronormal", &TEstudioQue::valintronormal}, {"valintroval", &TEstudioQue::valintroval},
    {"valintrorep", &TEstudioQue::valintrorep},       {"valintroran", &TEstudioQue::valintroran},
    {"valintrotexto", &TEstudioQue::valintrotexto},   {"nsvaloracion", &TEstudioQue::nsvaloracion},
    {"nsreparto", &TEstudioQue::nsreparto},           {"nsranking", &TEstudioQue::nsranking},
    {"nstexto", &TEstudioQue::nstexto},               {"ncvaloracion", &TEstudioQue::ncvaloracion},
    {"ncreparto", &TEstudioQue::ncreparto},           {"ncranking", &TEstudioQue::ncranking},
    {"nctexto", &TEstudioQue::nctexto},
};
// Same scheme for whole numbers; the tables of this type differ in how they are read.
struct TEnteroTI {
    const char* sClave;
    int TEstudioQue::*campo;
};
// Read when present, so a file without one of these keys keeps the member's value. The same goes
// for aMedidasTI.
const TEnteroTI aTiposTI[] = {
    {"tiponormal", &TEstudioQue::ntiponormal},
    {"metodonormal", &TEstudioQue::nmetodonormal},
    {"tipovaloracion", &TEstudioQue::ntipovaloracion},
    {"metodovaloracion", &TEstudioQue::nmetodovaloracion},
    {"tipotexto", &TEstudioQue::ntipotexto},
};
const TEnteroTI aMedidasTI[] = {
    {"may", &TEstudioQue::may},           {"porencab", &TEstudioQue::porencab},
    {"porpie", &TEstudioQue::porpie},     {"porfilas", &TEstudioQue::porfilas},
    {"porfilasdcha", &TEstudioQue::porfilasdcha}, {"ancho", &TEstudioQue::ancho},
};
struct TMarcaTI {
    const char* sClave;
    bool TEstudioQue::*campo;
};
// Written when true and loaded by presence, whatever value the key has.
const TMarcaTI aMarcasTI[] = {
    {"plegado", &TEstudioQue::plegado},
    {"horiz", &TEstudioQue::horiz},
    {"separa", &TEstudioQue::separa},
    {"rad", &TEstudioQue::rad},
};
// The order matters: GuardarConfig writes entries 0 to 3 with the first field and 4 to 7 with the
// second, by index.
const TEnteroTI aRespuesta[] = {
    {"Camp1PosX", &TEstudioQue::Camp1PosX},   {"Camp1PosY", &TEstudioQue::Camp1PosY},
    {"Camp1LongX", &TEstudioQue::Camp1LongX}, {"Camp1LongY", &TEstudioQue::Camp1LongY},
    {"Camp2PosX", &TEstudioQue::Camp2PosX},   {"Camp2PosY", &TEstudioQue::Camp2PosY},
    {"Camp2LongX", &TEstudioQue::Camp2LongX}, {"Camp2LongY", &TEstudioQue::Camp2LongY},
};

// An older resolution code 1 to 7 as a custom size (code 3); other codes
// stay and take no size.
void ResolucionAntigua(const json::object& c, int& nCodigo, int& nHor, int& nVer)
{
    // Code 2, for example, takes row 1 of the table: 800 by 1024 with code 3. Code 7 has its size
    // in the file, and a missing "h" or "v" keeps the value already held.
    if (nCodigo >= 1 && nCodigo <= 7) {
        if (nCodigo == 7) {
            EnteroSi(c, "h", nHor);
            EnteroSi(c, "v", nVer);
        } else {
            static const int aTam[6][2] = {{1024, 800}, {800, 1024}, {800, 480}, {480, 800}, {480, 320}, {320, 480}};
            nHor = aTam[nCodigo - 1][0];
            nVer = aTam[nCodigo - 1][1];
        }
        // Set after the size is chosen, since the old code is the index into the table. An old 3
        // meant 800 by 480, not a custom size, so this conversion must not be run on newer files.
        nCodigo = 3;
    } else {
        nHor = -1;
        nVer = -1;
    }
}

}   // namespace

// Replaces a "config" already in doc. Each child is filled before the next key is added to cfg,
// because an insertion in a Boost.JSON object can move its elements and invalidate references to
// them; keep that order when adding keys.
void TEstudioQue::GuardarConfig(json::object& doc)
{
    json::object& cfg = Hijo(doc, "config");

    json::object& c = Hijo(cfg, "cuestionario");
    c["TamFontCode"] = Fuente.Size;
    c["FontCode"] = AJson(Fuente.Name);
    Uno(c, "bold", Fuente.Style & fsBold);
    Uno(c, "italic", Fuente.Style & fsItalic);
    Uno(c, "underline", Fuente.Style & fsUnderline);
    Uno(c, "strikeout", Fuente.Style & fsStrikeOut);
    c["plantilla"] = AJson(sPlantilla);
    c["estilo"] = AJson(sVisEstilo);
    c["transicion"] = AJson(sVisTransicion);
    c["resolucion"] = nVisResolucion;
    c["opcvissiempre"] = fVisSelSiempre ? 1 : 0;
    c["estilopan"] = AJson(sEstiloPan);
    // The size goes with code 3 alone; for other codes CargarConfig does not look for it.
    if (nVisResolucion == 3) {
        c["h"] = nHor;
        c["v"] = nVer;
    }
    c["ajustar"] = nAjustar;
    c["chkajustar"] = fAjustar;
    c["chkcentrar"] = fCentrar;

    // Written even when empty: on loading, an empty list clears the styles, while a missing key
    // leaves them as they were.
    json::array& estilos = cfg["estilos"].emplace_array();
    for (const auto& s : ListEstilos) {
        json::object nodo;
        s->Guardar(nodo);
        estilos.push_back(std::move(nodo));
    }
    TextoNoVacio(cfg, "css", CSS);
    TextoNoVacio(cfg, "cssrwd", CSSRWD);
    // Derived from the styles just written. CargarConfig does not read it back; it rebuilds the
    // styles from "estilos".
    cfg["cssestilos"] = AJson(EstilosaCSS());
    if (!sFichExtern.isEmpty() && !EsExternoVacio(sFichExtern)) cfg["externos"] = AJson(sFichExtern);
    TextoNoVacio(cfg, "palabras_prohibidas", sPalabrasProhibidas);
    Uno(cfg, "ocultabarra", fElimBarra);

    json::object& p = Hijo(cfg, "preg");
    p["porcentaje"] = nPorcent;
    p["clasecampo"] = AJson(ClaseVar);
    p["clasetexto"] = AJson(ClaseTexto);
    p["clasetextodo"] = AJson(ClaseTextodo);
    p["clasetextodor"] = AJson(ClaseTextodor);
    if (nSeparacion != 0) p["sep_componentes"] = nSeparacion;
    if (nAltoAuto != 0) p["altoauto"] = nAltoAuto;
    TextoNoVacio(p, "claseradio", ClaseRadio);
    TextoNoVacio(p, "clasecheck", ClaseCheck);
    TextoNoVacio(p, "clasebotones", ClaseBotones);
    TextoNoVacio(p, "claseslider", ClaseSlider);
    if (nTamRadCheck != 0) p["tamradcheck"] = nTamRadCheck;

    json::object& t = Hijo(cfg, "tablasitems");
    t["clasepregunta"] = AJson(ClaseTIPre);
    t["clasefil"] = AJson(ClaseTIFil);
    t["clasecol"] = AJson(ClaseTICol);
    t["clasesubcol"] = AJson(ClaseSubTICol);
    t["clasepie"] = AJson(ClaseTIPie);
    t["clasevar"] = AJson(ClaseTIVar);
    t["ColorInterlineado"] = ColorARGB(ColorInterlineado);
    t["interlineado"] = nInterlineado;
    Uno(t, "noscuro", fNoOscurecerInterlin);
    for (const auto& k : aTiposTI) t[k.sClave] = this->*k.campo;
    Uno(t, "ntextomulti", btextomulti);
    t["nlineasmulti"] = nlineasmulti;
    for (const auto& k : aTextosTI) t[k.sClave] = AJson(this->*k.campo);
    Uno(t, "nscroll", nscroll);
    for (const auto& k : aMedidasTI) t[k.sClave] = this->*k.campo;
    for (const auto& k : aMarcasTI) Uno(t, k.sClave, this->*k.campo);
    t["nece"] = fImprescindibleTabla ? 1 : 0;

    json::object& r = Hijo(cfg, "respuesta");
    r["tipcamp1"] = nTipCamp1;
    for (int i = 0; i < 4; ++i) r[aRespuesta[i].sClave] = this->*aRespuesta[i].campo;
    // A fixed value with no member behind it, and CargarConfig does not read it.
    r["tipcamp2"] = 4;
    for (int i = 4; i < 8; ++i) r[aRespuesta[i].sClave] = this->*aRespuesta[i].campo;
    r["tipcamp3"] = nTipCamp3;

    json::object& f = Hijo(cfg, "campo");
    for (const auto& k : aTiposCampo) {
        f[k.sMet] = MetodoDef[k.tipo];
        f[k.sSubMet] = SubmetodoDef[k.tipo];
        f[k.sNoscuro] = NoOscureceDef[k.tipo];
        f[k.sBotones] = BotonesDef[k.tipo];
    }
    // The same member as "tamradcheck" in "preg", which is the key CargarConfig reads.
    f["tamradio"] = nTamRadCheck;
    Uno(f, "transcolorcampo", fColorCmpTrans);
    // The 0 has to be written: in "campo" a missing "nece" loads as true.
    f["nece"] = fImprescindibleCampo ? 1 : 0;
}

// Takes the "config" object itself, whereas GuardarConfig takes the whole document.
void TEstudioQue::CargarConfig(const json::object& cfg)
{
    // Stands in for a missing child object, so the code below reads keys without testing for null.
    // It is static because the lambda returns a reference to it.
    static const json::object vacio;
    auto objeto = [&](std::string_view k) -> const json::object& {
        const json::object* o = JObjeto(cfg, k);
        return o ? *o : vacio;
    };
    const json::object& c = objeto("cuestionario");
    const json::object& p = objeto("preg");
    const json::object& t = objeto("tablasitems");
    const json::object& r = objeto("respuesta");
    const json::object& f = objeto("campo");

    sPlantilla = JLeeTexto(c, "plantilla");
    // The presence of "estilo" decides for the whole display group: without it the standard style,
    // no transition and resolution 0 are set, and the other members of the group are not touched.
    if (JTiene(c, "estilo")) {
        sVisEstilo = JLeeTexto(c, "estilo");
        sVisTransicion = JLeeTexto(c, "transicion");
        nVisResolucion = int(JLeeEntero(c, "resolucion"));
        fVisSelSiempre = JLeeEntero(c, "opcvissiempre") == 1;
        TextoSi(c, "estilopan", sEstiloPan);
        // Files before build 1814 use the old resolution codes, in which 3 is a fixed size, so
        // they are converted before code 3 is treated as custom.
        if (gArchivo.nBuildFichero < 1814) {
            ResolucionAntigua(c, nVisResolucion, nHor, nVer);
        } else if (nVisResolucion == 3) {
            nHor = int(JLeeEntero(c, "h"));
            nVer = int(JLeeEntero(c, "v"));
        }
        // A custom resolution needs both measures. If either is 0 or -1, as when an old code 7 has
        // no "h" and nHor still holds -1, the code falls back to 0.
        if (nVisResolucion == 3 && (nHor == 0 || nHor == -1 || nVer == 0 || nVer == -1)) nVisResolucion = 0;
        EnteroSi(c, "ajustar", nAjustar);
        if (JTiene(c, "chkajustar")) fAjustar = JLeeBool(c, "chkajustar");
        if (JTiene(c, "chkcentrar")) fCentrar = JLeeBool(c, "chkcentrar");
    } else {
        sVisEstilo = QStringLiteral("ESTANDAR");
        sVisTransicion.clear();
        nVisResolucion = 0;
        fVisSelSiempre = true;
    }

    if (JTiene(cfg, "estilos")) {
        const json::array* estilos = JArray(cfg, "estilos");
        if (!estilos) throw std::runtime_error("config.estilos no es una lista");
        ListEstilos.Clear();
        for (const json::value& v : *estilos) {
            auto s = std::make_unique<TEstilo>();
            // Kept because s is empty after the move; the list owns the style from then on.
            TEstilo* ps = s.get();
            ListEstilos.Add(std::move(s));
            if (v.is_object()) ps->Cargar(v.get_object());
            // The number is the position from 1 and replaces whatever Cargar may have set. An
            // element that is not an object still takes a place, so the styles after it keep their
            // numbers.
            ps->ID = ListEstilos.Count();
        }
    }
    CSS = JLeeTexto(cfg, "css");
    CSSRWD = JLeeTexto(cfg, "cssrwd");
    sFichExtern = JLeeTexto(cfg, "externos");
    if (EsExternoVacio(sFichExtern)) sFichExtern.clear();
    sPalabrasProhibidas = JLeeTexto(cfg, "palabras_prohibidas");
    // Presence alone turns it on, which matches Uno leaving the key out when it is off.
    fElimBarra = JTiene(cfg, "ocultabarra");

    nPorcent = int(JLeeEntero(p, "porcentaje"));
    TextoSi(p, "clasetexto", ClaseTexto);
    TextoSi(p, "clasetextodo", ClaseTextodo);
    TextoSi(p, "clasetextodor", ClaseTextodor);
    nSeparacion = JTiene(p, "sep_componentes") ? int(JLeeEntero(p, "sep_componentes")) : 1;
    nAltoAuto = int(JLeeEntero(p, "altoauto"));
    TextoSi(p, "claseradio", ClaseRadio);
    TextoSi(p, "clasecheck", ClaseCheck);
    TextoSi(p, "clasebotones", ClaseBotones);
    TextoSi(p, "claseslider", ClaseSlider);
    nTamRadCheck = int(JLeeEntero(p, "tamradcheck"));

    ColorInterlineado = TColor(JLeeEntero(t, "ColorInterlineado"));
    EnteroSi(t, "interlineado", nInterlineado);
    fNoOscurecerInterlin = Es1(t, "noscuro");
    // Older files name the default classes by style number.
    EstiloVar = int(JLeeEntero(p, "estilocampo"));
    EstiloTIpre = int(JLeeEntero(t, "estilopregunta"));
    EstiloTIFil = int(JLeeEntero(t, "estilofil"));
    EstiloTICol = int(JLeeEntero(t, "estilocol"));
    EnteroSi(t, "estiloscol", EstiloSTICol);
    EnteroSi(t, "estilopie", EstiloTIPie);
    // Needs the styles loaded and numbered above. A number without a style gives an empty name.
    auto nombreEstilo = [this](int nID) {
        const TEstilo* s = RetornaEstilo(nID);
        return s ? s->Nombre : QString();
    };
    // A class name in the file wins over the style number: with no "clasefil" and "estilofil" 4,
    // the class is the name of style 4.
    auto clase = [&](const json::object& o, std::string_view k, int nEstilo) {
        return JTiene(o, k) ? JLeeTexto(o, k) : nombreEstilo(nEstilo);
    };
    ClaseVar = clase(p, "clasecampo", EstiloVar);
    ClaseTIPre = clase(t, "clasepregunta", EstiloTIpre);
    ClaseTIFil = clase(t, "clasefil", EstiloTIFil);
    ClaseTICol = clase(t, "clasecol", EstiloTICol);
    // Assigned when the file has the name or the number; with neither, the class keeps its value.
    // "clasepie" follows the same rule.
    if (JTiene(t, "clasesubcol") || JTiene(t, "estiloscol")) ClaseSubTICol = clase(t, "clasesubcol", EstiloSTICol);
    if (JTiene(t, "clasepie") || JTiene(t, "estilopie")) ClaseTIPie = clase(t, "clasepie", EstiloTIPie);
    // Falls back to the class of ordinary fields, so ClaseVar must be settled first.
    ClaseTIVar = JTiene(t, "clasevar") ? JLeeTexto(t, "clasevar") : ClaseVar;

    for (const auto& k : aTiposTI) EnteroSi(t, k.sClave, this->*k.campo);
    btextomulti = Es1(t, "ntextomulti");
    EnteroSi(t, "nlineasmulti", nlineasmulti);
    for (const auto& k : aTextosTI) TextoSi(t, k.sClave, this->*k.campo);
    nscroll = JTiene(t, "nscroll");
    for (const auto& k : aMedidasTI) EnteroSi(t, k.sClave, this->*k.campo);
    for (const auto& k : aMarcasTI) this->*k.campo = JTiene(t, k.sClave);
    fImprescindibleTabla = Es1(t, "nece");

    nTipCamp1 = int(JLeeEntero(r, "tipcamp1"));
    for (const auto& k : aRespuesta) this->*k.campo = int(JLeeEntero(r, k.sClave));
    nTipCamp3 = int(JLeeEntero(r, "tipcamp3"));

    for (const auto& k : aTiposCampo) {
        MetodoDef[k.tipo] = int(JLeeEntero(f, k.sMet));
        SubmetodoDef[k.tipo] = int(JLeeEntero(f, k.sSubMet));
        // Missing "Noscuro" and button keys keep the defaults held, whereas method and submethod
        // are assigned without that test.
        EnteroSi(f, k.sNoscuro, NoOscureceDef[k.tipo]);
        EnteroSi(f, k.sBotones, BotonesDef[k.tipo]);
    }
    // Fields are required unless the file says otherwise, the opposite of "nece" in "tablasitems",
    // where a missing key means false.
    fImprescindibleCampo = !JTiene(f, "nece") || JLeeEntero(f, "nece") == 1;
}
