// The system options as the settings file holds them: every key read with
// its default and written back, the display-method coding, styles,
// identifier fields and memos.
#include "common/FormatoRegional.h"
#include "common/JsonUtil.h"
#include "languages/OpcionesSistema.h"

#include <gtest/gtest.h>

namespace {

// Malformed text throws from json::parse, so a slip in one of the literals below stops its test at
// once and does not pass as an empty document. The returned object is a copy that outlives the
// local value.
json::object Doc(const char* sJson)
{
    json::value v = json::parse(sJson);
    return v.as_object();
}

// The writer gets a copy of the document it was read from, not an empty object. It merges into
// that copy, so sections it does not handle should come out untouched and keys it drops must be
// removed by it explicitly.
json::object RoundTrip(const json::object& doc)
{
    json::object out = doc;
    EscribirOpcionesSistema(LeerOpcionesSistema(doc), out);
    return out;
}

// Comparing serialized text also compares the JSON kind: the number 255 gives 255, while the
// string "255" gives the same digits within quotes, so the two differ.
std::string Txt(const json::value& v) { return json::serialize(v); }

// Sets the process-wide number format for one scope. The destructor sets the decimal comma, not
// whatever format was in force before, so nested instances would not restore the outer one.
struct TFormato {
    explicit TFormato(QChar c) { EstablecerFormatoRegional(FormatoRegionalConDecimal(c)); }
    ~TFormato() { EstablecerFormatoRegional(FormatoRegionalConDecimal(QLatin1Char(','))); }
};

}   // namespace

// Opening and OK without changes: every valid value stays, but the keys
// that OK always writes its own way.
TEST(OpcionesSistema, AbrirYAceptarSinCambios)
{
    // The literal mixes strings and numbers on purpose of the format: most sizes and codes are
    // strings, while flags are numbers or booleans. Changing the kind of a value here changes what
    // the comparison below demands.
    const json::object doc = Doc(R"({
      "cuestionario": {"longx": "800", "longy": "600", "colpregactiva": 255, "colpreginactiva": 65280,
        "colcampoactiva": 16711680, "colfondo": "12345", "plantilla": "a.dotx", "nuevapag": 1, "estilo": "MOBILE",
        "resolucion": 3, "h": 1024, "v": 768, "estilopan": "IPAD", "transicion": "FADE", "ajustar": 0,
        "chkajustar": true, "chkcentrar": false, "chkfilcod": true, "autoguardado": 5, "opcvissiempre": 1,
        "ocultabarra": 0, "viejo": "x"},
      "pregunta": {"porcentaje": "40", "sep_componentes": "3", "ordenar": "0", "colorfondotrans": 0,
        "clasetexto": "T", "clasetextodo": "D", "clasecampo": "C"},
      "respuesta": {"tipcamp1": "2", "tipcamp2": "1", "tipcamp3": "4", "camp1posx": "5", "camp1posy": "6",
        "camp1longx": "70", "camp1longy": "8", "camp2posx": "1", "camp2posy": "2", "camp2longx": "3", "camp2longy": "4"},
      "campo": {"tamradio": 2, "transcolorcampo": 1, "nece": 0, "catmet": "1", "catsubmet": "3", "catnoscuro": 1,
        "catbotones": 1, "mulmet": "2", "mulsubmet": "0", "mulnoscuro": 0, "nummetmet": "16", "nummetsubmet": "0",
        "nummetnoscuro": 0, "numordmet": "0", "numordsubmet": "1", "numordnoscuro": 0, "alfmet": "0",
        "alfsubmet": "2", "alfnoscuro": 0},
      "tablasitems": {"tiponormal": 1, "metodonormal": 1, "tipovaloracion": 0, "metodovaloracion": 1,
        "tipotexto": 0, "ntextomulti": 1, "nlineasmulti": "4", "valintronormal": "9", "nsvaloracion": "NS",
        "ncvaloracion": "NC", "ninterlineado": "5", "colorinterlineado": "128", "nscroll": 7, "may": 2,
        "porencab": "25", "porpie": "5", "porfilas": "30", "porfilasdcha": "10", "ancho": "90", "plegado": 1,
        "nece": 1, "clasepregunta": "A", "clasepie": "B", "clasecol": "C", "clasefil": "D", "clasevar": "E",
        "clasesubcol": "F"},
      "database": {"pathestudios": "/e", "url": "https://x", "portserver": 7051, "portsocket": 7000,
        "pathhtml": ".", "conexint": "1", "proteccion": "p"},
      "fichero_css": "a.css", "fichero_cssrwd": "b.css", "ficheros_externos": "x.js;\"y;z.js\"",
      "palabras_prohibidas": "uno;dos",
      "idiomas": {"idioma": "es"}, "depurar": {"activado": "0"}, "archivos": {"archivo1": "/a.krm"},
      "desconocido": [1, 2]
    })");
    // The expectation starts as the input and is then altered key by key, so the assignments that
    // follow list the differences the round trip is allowed to make in the sections compared.
    json::object esperado = doc;
    json::object& c = esperado["cuestionario"].as_object();
    c["ajustar"] = 2;
    // The three colours enter as JSON numbers and leave as strings of decimal digits, 255 becoming
    // "255". "colfondo" was a string already and needs no change.
    c["colpregactiva"] = "255";
    c["colpreginactiva"] = "65280";
    c["colcampoactiva"] = "16711680";
    c.erase("viejo");   // a key the dialog does not show
    esperado["respuesta"].as_object()["tipcamp2"] = "4";
    esperado["pregunta"].as_object()["ordenar"] = "0";
    esperado["pregunta"].as_object()["colorfondotrans"] = 1;   // only-when-on comes back as 1
    // The stored 7 is read as a plain on/off flag, so what comes back is 1 and the original number
    // is gone.
    esperado["tablasitems"].as_object()["nscroll"] = 1;

    const json::object out = RoundTrip(doc);
    // Compared in both directions. The first inner loop finds values that were lost or changed;
    // the second finds keys that were added or should have gone, such as "viejo", which is missing
    // from the expectation. The second lets "campo" and "tablasitems" pass, as the writer may add
    // keys there.
    for (const char* s : {"cuestionario", "pregunta", "respuesta", "campo", "tablasitems"}) {
        const json::object& a = out.at(s).as_object();
        const json::object& b = esperado.at(s).as_object();
        for (const auto& kv : b) {
            // Must stop the test when the key is missing, because the at() on the next line would
            // throw and hide which key it was.
            ASSERT_TRUE(a.contains(kv.key())) << s << "." << kv.key();
            EXPECT_EQ(Txt(a.at(kv.key())), Txt(kv.value())) << s << "." << kv.key();
        }
        for (const auto& kv : a)
            EXPECT_TRUE(b.contains(kv.key()) || std::string(s) == "campo" || std::string(s) == "tablasitems")
                << s << "." << kv.key() << " written but not read";
    }
    // These are compared with the input itself, since no difference is allowed: sections outside
    // the dialog, an unknown array and the two memo strings whose quoting must survive being split
    // and joined again.
    for (const char* s : {"database", "idiomas", "depurar", "archivos", "desconocido", "fichero_css", "fichero_cssrwd",
                          "ficheros_externos", "palabras_prohibidas"})
        EXPECT_EQ(Txt(out.at(s)), Txt(doc.at(s))) << s;
}

TEST(OpcionesSistema, ValoresPorDefecto)
{
    // With no section at all the reader supplies the program's defaults. This is a different case
    // from a section that is present but lacks keys, tested further down with an empty
    // "cuestionario".
    const TOpcionesSistema o = LeerOpcionesSistema(json::object());
    EXPECT_EQ(o.sLongX, QStringLiteral("700"));
    EXPECT_EQ(o.sLongY, QStringLiteral("525"));
    EXPECT_EQ(o.nColPregActiva, 0xFFFFFF);
    EXPECT_EQ(o.nColCampoActiva, 0x0000FF);
    EXPECT_EQ(o.nFondo, TOpcionesSistema::FondoColor);
    EXPECT_EQ(o.nColFondo, 0xFFFFFF);
    EXPECT_EQ(o.nNuevaPag, 0);
    EXPECT_EQ(o.nEstiloPan, 4);
    // -1 stands for no transition chosen, which is why the writer leaves the key out below.
    EXPECT_EQ(o.nTransicion, -1);
    EXPECT_EQ(o.sPorcentaje, QStringLiteral("33"));
    EXPECT_EQ(o.sSepComponentes, QStringLiteral("1"));
    EXPECT_TRUE(o.fOrdenar);
    EXPECT_TRUE(o.fNeceCampo);
    EXPECT_TRUE(o.fNeceTabla);
    EXPECT_EQ(o.nInterlineado, 2);
    EXPECT_EQ(o.sPorEncab, QStringLiteral("20"));
    EXPECT_EQ(o.sAncho, QStringLiteral("100"));
    EXPECT_TRUE(o.estilos.empty());
    EXPECT_EQ(o.camposID[0].sVariable, QStringLiteral("IDCOORD"));
    // A present section: its missing keys read as empty or 0.
    const TOpcionesSistema p = LeerOpcionesSistema(Doc(R"({"cuestionario": {}})"));
    // The same field gave "700" when the whole section was absent. The default therefore depends
    // on the section being missing, not the key.
    EXPECT_TRUE(p.sLongX.isEmpty());
    EXPECT_EQ(p.nColPregActiva, 0);
    EXPECT_EQ(p.nColFondo, 0xFFFFFF);   // not a number: white
    // Written without a "transicion" and without "estilo" when none is chosen.
    json::object out;
    // The target is empty here, so the writer has to create the sections itself before it can fill
    // them.
    EscribirOpcionesSistema(o, out);
    EXPECT_FALSE(out.at("cuestionario").as_object().contains("transicion"));
    EXPECT_FALSE(out.at("cuestionario").as_object().contains("estilo"));
    EXPECT_FALSE(out.contains("ficheros_externos"));
    // The table of identifier fields is written in full, 23 rows, even though the document read
    // had no "camposid".
    EXPECT_EQ(out.at("camposid").as_array().size(), 23u);
}

// Numbers that are not numbers, indexes outside their drop-downs.
TEST(OpcionesSistema, ValoresFueraDeRango)
{
    // Each bad value is an index past its list, a negative index, a word where a number belongs,
    // or a name that no list contains. Reading must not throw on them; the expectations show which
    // fallback each field has.
    const TOpcionesSistema o = LeerOpcionesSistema(Doc(R"({
      "cuestionario": {"nuevapag": 7, "resolucion": 9, "colfondo": "x", "autoguardado": 9000, "estilo": "OTRO",
        "transicion": "RARA", "estilopan": "nada"},
      "campo": {"tamradio": -1, "catmet": "x"},
      "respuesta": {"tipcamp1": "x", "camp1posx": "x"},
      "tablasitems": {"tiponormal": 99, "ninterlineado": "x", "colorinterlineado": "y", "may": 5}})"));
    EXPECT_EQ(o.nNuevaPag, 0);
    EXPECT_EQ(o.nResolucion, 0);
    EXPECT_EQ(o.nColFondo, 0xFFFFFF);
    // Too large a number is cut to the upper limit, 9000 to 500, where an index out of range goes
    // back to a fixed choice instead.
    EXPECT_EQ(o.nAutoguardado, 500);
    EXPECT_TRUE(o.sEstilo.isEmpty());
    EXPECT_EQ(o.nTransicion, -1);
    // An unknown screen style gives the same 4 as an empty document, while an unknown transition
    // gives -1, none.
    EXPECT_EQ(o.nEstiloPan, 4);
    EXPECT_EQ(o.nTamRadio, 0);
    EXPECT_EQ(o.metodos[0].item, TItemMetodo::CuadroTexto);   // "x" reads as 0
    EXPECT_EQ(o.nTipCamp1, 0);
    EXPECT_EQ(o.aCamp1[0], QStringLiteral("0"));
    EXPECT_EQ(o.nTipoNormal, 0);
    // An unreadable line spacing falls back on its default 2, but the colour of that spacing on
    // the next line falls back on 0, unlike "colfondo", which becomes white.
    EXPECT_EQ(o.nInterlineado, 2);
    EXPECT_EQ(o.nColorInterlineado, 0);
    EXPECT_EQ(o.nMay, 0);
}

// The position boxes take a real in the program's number format, rounded.
TEST(OpcionesSistema, PosicionesRealesRedondeadas)
{
    // With a decimal comma "12,6" is 12.6 and rounds to 13, but "12.6" is not a number and gives
    // 0. With a decimal point "12.6" gives 13. An empty value gives 0 as well.
    const struct {
        QChar cSep;
        const char* sValor;
        const char* sCaja;
    } casos[] = {{u',', "12,6", "13"}, {u',', "12.6", "0"}, {u'.', "12.6", "13"}, {u'.', "7", "7"}, {u',', "", "0"}};
    for (const auto& c : casos) {
        // Lives for one pass of the loop, so the decimal comma is back before the next case and
        // after a failed one.
        TFormato f(c.cSep);
        json::object doc;
        doc["respuesta"] = json::object{{"camp2longy", c.sValor}};
        // The four boxes are held in the order posx, posy, longx, longy, so index 3 is the
        // "camp2longy" set above.
        EXPECT_EQ(LeerOpcionesSistema(doc).aCamp2[3], QString::fromLatin1(c.sCaja)) << c.sValor;
    }
}

TEST(OpcionesSistema, FondoYResolucion)
{
    // Image and colour are both present, and the resolution is not the custom one although "h" and
    // "v" are there. The test thus shows which key wins and which are ignored.
    json::object doc = Doc(R"({"cuestionario": {"fondo": "f.png", "fondosize": 2, "fondowidth": 3,
        "fondoheight": 4, "fondoposition": 5, "fondorepeat": 6, "colfondo": "99", "resolucion": 2, "h": 5, "v": 6}})");
    TOpcionesSistema o = LeerOpcionesSistema(doc);
    EXPECT_EQ(o.nFondo, TOpcionesSistema::FondoImagen);
    EXPECT_EQ(o.nFondoRepeat, 6);
    EXPECT_EQ(o.nH, 800);   // read only with "Personalizada"
    // Starting from the full document matters: "colfondo" and "h" are in the target beforehand, so
    // their absence afterwards shows that the writer erased them.
    json::object out = doc;
    EscribirOpcionesSistema(o, out);
    const json::object& c = out.at("cuestionario").as_object();
    EXPECT_EQ(Txt(c.at("fondo")), "\"f.png\"");
    EXPECT_FALSE(c.contains("colfondo"));
    EXPECT_FALSE(c.contains("h"));
    // "Color:" chosen: the image, its numbers and the style go.
    o.nFondo = TOpcionesSistema::FondoColor;
    // Index 3 is the custom resolution, the one for which "h" and "v" are written and read. With
    // it the 1024 set next survives; with 2 the earlier read gave 800.
    o.nResolucion = 3;
    o.nH = 1024;
    EscribirOpcionesSistema(o, out);
    const json::object& c2 = out.at("cuestionario").as_object();
    for (const char* k : {"fondo", "fondosize", "fondowidth", "fondoheight", "fondoposition", "fondorepeat", "clasefondo"})
        EXPECT_FALSE(c2.contains(k)) << k;
    // The first write had erased this key from the target. It can come back as "99" because the
    // reader kept the colour in the options even while the image was the one in use.
    EXPECT_EQ(Txt(c2.at("colfondo")), "\"99\"");
    EXPECT_EQ(c2.at("h").as_int64(), 1024);
    EXPECT_EQ(LeerOpcionesSistema(out).nH, 1024);
}

TEST(OpcionesSistema, CasillasSoloSiMarcadas)
{
    // Both ways of storing a cleared box appear here: "nscroll" is removed, while "nece" stays
    // with the value 0. A reader of the file must not treat the two alike.
    json::object doc = Doc(R"({"tablasitems": {"nscroll": 1, "nece": 1, "ntextomulti": 1, "tipotexto": 1}})");
    TOpcionesSistema o = LeerOpcionesSistema(doc);
    EXPECT_TRUE(o.fScroll);
    o.fScroll = false;
    o.fNeceTabla = false;
    json::object out = doc;
    EscribirOpcionesSistema(o, out);
    const json::object& t = out.at("tablasitems").as_object();
    EXPECT_FALSE(t.contains("nscroll"));
    EXPECT_EQ(t.at("nece").as_int64(), 0);
    EXPECT_FALSE(t.contains("ntextomulti"));   // "Multilinea" counts only for "Alfanumérica"
    EXPECT_FALSE(t.contains("nlineasmulti"));
}

// The display methods both ways: stored numbers -> controls -> numbers.
TEST(OpcionesSistema, MetodosDeLosTipos)
{
    using I = TItemMetodo;
    // Each row gives the stored numbers, the controls they must produce and the numbers written
    // back. For buttons the sub-method is the orientation plus 2 for the extra text: 3 is
    // orientation 1 with extra text, 2 is orientation 0 with it. A multi-line box uses 2 and 3
    // instead. For the slider of type 1 the stored 2 is written back as 0.
    const struct {
        int nTipo, nMet, nSubmet;
        bool fBotones;
        I item;
        int nOrientacion;
        bool fExtra, fExtraVisible;
        int nMetEscrito, nSubmetEscrito;
        bool fBotonesEscrito;
    } casos[] = {
        {1, 1, 3, true, I::Botones, 1, true, true, 1, 3, true},
        {1, 1, 0, false, I::BotonesRadio, 0, false, true, 1, 0, false},
        {1, 0, 1, false, I::CuadroTexto, -1, true, true, 0, 1, false},
        {1, 3, 0, false, I::Lista, -1, false, false, 3, 0, false},
        {1, 16, 2, false, I::Slider, -1, true, true, 16, 0, false},
        {2, 2, 0, false, I::Lista, -1, false, false, 2, 0, false},
        {2, 1, 2, false, I::BotonesRadio, 0, true, true, 1, 2, false},
        {3, 2, 0, false, I::Desplegable, -1, false, false, 2, 0, false},
        {4, 16, 0, false, I::Ninguno, -1, false, true, 16, 0, false},   // no slider: kept as read
        {4, 16, 2, false, I::Ninguno, -1, true, true, 16, 2, false},
        {5, 0, 2, false, I::CuadroMultilinea, -1, false, true, 0, 2, false},
        {5, 0, 3, false, I::CuadroMultilinea, -1, true, true, 0, 3, false},
        {5, 1, 1, true, I::Botones, 1, false, true, 1, 1, true},
        {3, 1, 7, false, I::Ninguno, -1, false, true, 1, 7, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nTipo << " " << c.nMet << " " << c.nSubmet);
        // NumerosMetodo receives just the type and this structure. For a combination that matches
        // no control, as in type 3 with 1 and 7, the structure must therefore carry the numbers it
        // was loaded from, or saving would destroy them.
        TMetodoTipo m;
        CargaMetodoCampo(c.nTipo, c.nMet, c.nSubmet, c.fBotones, m);
        EXPECT_EQ(m.item, c.item);
        EXPECT_EQ(m.nOrientacion, c.nOrientacion);
        EXPECT_EQ(m.fTextoExtra, c.fExtra);
        EXPECT_EQ(m.fTextoExtraVisible, c.fExtraVisible);
        const TNumerosMetodo n = NumerosMetodo(c.nTipo, m);
        EXPECT_EQ(n.nMet, c.nMetEscrito);
        EXPECT_EQ(n.nSubmet, c.nSubmetEscrito);
        EXPECT_EQ(n.fBotones, c.fBotonesEscrito);
    }
    // "Botones de radio" after "Botones" drops the buttons key.
    json::object doc = Doc(R"({"campo": {"catmet": "1", "catsubmet": "0", "catbotones": 1}})");
    TOpcionesSistema o = LeerOpcionesSistema(doc);
    EXPECT_EQ(o.metodos[0].item, I::Botones);
    // Buttons and radio buttons share method 1, so "catbotones" alone tells them apart. If the old
    // key stayed in the document, the next read would show buttons again.
    o.metodos[0].item = I::BotonesRadio;
    EscribirOpcionesSistema(o, doc);
    EXPECT_FALSE(doc.at("campo").as_object().contains("catbotones"));
    EXPECT_EQ(ItemsMetodoTipo(2).size(), 4u);
    // The wording depends on the type: the same item is named for radio buttons in type 1 and for
    // check boxes in type 2. Look items up by value, not by text alone.
    EXPECT_EQ(TextoItemMetodo(2, I::BotonesRadio), QStringLiteral("Botones de check"));
}

TEST(OpcionesSistema, Memos)
{
    // The list is changed in place by the join. A line that contains the separator is put within
    // double quotes, so double quotes inside a line cannot stay and become single ones; splitting
    // does not turn them back.
    QStringList l = {QStringLiteral("a"), QStringLiteral("b;c"), QStringLiteral("di\"jo")};
    const QString s = UnirLineasMemo(l);
    EXPECT_EQ(s, QStringLiteral("a;\"b;c\";di'jo"));
    EXPECT_EQ(l[2], QStringLiteral("di'jo"));   // the memo shows the change
    EXPECT_EQ(DividirLineasMemo(s), l);
    EXPECT_EQ(DividirLineasMemo(QStringLiteral("uno")), QStringList{QStringLiteral("uno")});
}

TEST(OpcionesSistema, EstilosIdaYVuelta)
{
    // Covers three irregularities at once: an id that does not match the position, an array
    // element that is no object, and a border key in the old mixed-case spelling.
    json::object doc = Doc(R"({"estilos": [
      {"id": 9, "nombre": "Uno", "name": "Arial", "size": 12, "color": 255, "negrita": true, "sobre": true,
       "mayus": 2, "grosortop": 3, "alinea": 1, "padleft": 4},
      "no es un estilo",
      {"nombre": "Dos", "grosorTop": 2}]})");
    const TOpcionesSistema o = LeerOpcionesSistema(doc);
    // The string in the middle is skipped and takes no place, so "Dos" is the second style, not
    // the third.
    ASSERT_EQ(o.estilos.size(), 2u);
    EXPECT_EQ(o.estilos[0].nGrosorTop, 3);
    EXPECT_EQ(o.estilos[0].nMayus, 2);
    EXPECT_EQ(o.estilos[1].nGrosorTop, 2);
    EXPECT_EQ(EfectosEstilo(o.estilos[0]), QStringLiteral("Negrita;Línea superior"));
    json::object out = doc;
    EscribirOpcionesSistema(o, out);
    const json::array& a = out.at("estilos").as_array();
    ASSERT_EQ(a.size(), 2u);
    // Ids are given out again by position when writing: 9 becomes 1.
    EXPECT_EQ(a[0].as_object().at("id").as_int64(), 1);
    EXPECT_EQ(a[0].as_object().at("grosortop").as_int64(), 3);
    EXPECT_EQ(a[0].as_object().at("padleft").as_int64(), 4);
    // Whichever spelling was read, the lower-case key is the one written.
    EXPECT_EQ(a[1].as_object().at("grosortop").as_int64(), 2);
    EXPECT_EQ(LeerOpcionesSistema(out).estilos[0].nMayus, 2);
}

TEST(OpcionesSistema, EstilosDeLasFuentesAntiguas)
{
    // There is no "estilos" array, so the nine styles are made from the old font keys scattered
    // over three sections.
    json::object doc = Doc(R"({
      "pregunta": {"pregnomfont": "Tahoma", "stifont": "BT", "nomfont": "Verdana", "tamfont": 10, "colfont": 5,
        "libreposx": 1, "libreposy": 2, "librelongx": 3, "librelongy": 4, "librealin": 0, "prealin": 2,
        "clavetamfont": 8},
      "tablasitems": {"prestifont": "C", "prenomfont": "Arial"},
      "cuestionario": {"fontcode": "Courier"}})");
    const TOpcionesSistema o = LeerOpcionesSistema(doc);
    ASSERT_EQ(o.estilos.size(), 9u);
    const TEstilo& e1 = o.estilos[0];
    EXPECT_EQ(e1.Nombre, QStringLiteral("Estilo 1"));
    // The old style string holds one letter per effect: B for bold and T for struck out here, C
    // for italic in "prestifont" below.
    EXPECT_TRUE(e1.bNegrita && e1.btachado);
    EXPECT_FALSE(e1.bCursiva || e1.bsub);
    EXPECT_EQ(e1.Name, QStringLiteral("Verdana"));
    // Old alignments count from 0 and the new ones from 1, so "librealin" 0 becomes 1 and
    // "prealin" 2 becomes 3.
    EXPECT_EQ(e1.nAlineacion, 1);
    EXPECT_EQ(e1.LongY, 4);
    // A style is created even when its font name is missing; it then has just the parts that were
    // found, here the size 8.
    EXPECT_TRUE(o.estilos[1].Name.isEmpty());
    EXPECT_EQ(o.estilos[1].Size, 8);
    EXPECT_EQ(o.estilos[2].nAlineacion, 3);   // "prealin"
    EXPECT_EQ(o.estilos[5].Name, QStringLiteral("Arial"));
    EXPECT_TRUE(o.estilos[5].bCursiva);
    // The double space is part of the name. The class on the next line refers to the style by this
    // exact text, so correcting one without the other would break the link.
    EXPECT_EQ(o.estilos[8].Nombre, QStringLiteral("Texto de  las variables"));
    EXPECT_EQ(o.sClaseCampo, QStringLiteral("Texto de  las variables"));
    EXPECT_EQ(o.aEstilosTabla[0], QStringLiteral("Pregunta tabla items"));
    EXPECT_EQ(o.aEstilosTabla[3], QStringLiteral("Filas tabla items"));
    json::object out = doc;
    EscribirOpcionesSistema(o, out);
    // The old keys have to go once the styles are written, so that a later read has one source for
    // them. The last line confirms that reading again still gives nine.
    EXPECT_FALSE(out.at("pregunta").as_object().contains("pregnomfont"));
    EXPECT_EQ(out.at("estilos").as_array().size(), 9u);
    EXPECT_EQ(LeerOpcionesSistema(out).estilos.size(), 9u);
}

// The legacy style keys stand in for missing new ones, when they name a style.
TEST(OpcionesSistema, EstilosAntiguosDeTablas)
{
    // "estiloscol" fills both column entries, 4 and 5. "estilofil" names a style that is not in
    // the array, so entry 3 stays empty. A new key such as "clasepie" is taken as it is, though no
    // style is called "P".
    const TOpcionesSistema o = LeerOpcionesSistema(Doc(R"({"estilos": [{"nombre": "S"}],
        "tablasitems": {"estiloscol": "S", "estilofil": "no existe", "clasepie": "P"},
        "pregunta": {"estilocampo": "S"}})"));
    EXPECT_EQ(o.aEstilosTabla[4], QStringLiteral("S"));
    EXPECT_EQ(o.aEstilosTabla[5], QStringLiteral("S"));
    EXPECT_TRUE(o.aEstilosTabla[3].isEmpty());
    EXPECT_EQ(o.aEstilosTabla[1], QStringLiteral("P"));
    EXPECT_EQ(o.sClaseCampo, QStringLiteral("S"));
}

TEST(OpcionesSistema, CamposIdentificador)
{
    TCamposIDOpciones c = LeerCamposID(json::object());
    EXPECT_EQ(c[22].sFuncion, QStringLiteral("ID_IMEI()"));
    EXPECT_FALSE(c[5].fActivo);
    json::array a;
    // One row short of the 23 slots, so the last slot has nothing to read. Only the second row is
    // active.
    for (int i = 0; i < 22; ++i) a.push_back(json::object{{"id", i + 1}, {"func", "F"}, {"nomvar", "V"}, {"activo", i == 1}});
    a[3] = "no es un objeto";
    json::object doc;
    doc["camposid"] = a;
    c = LeerCamposID(doc);
    EXPECT_EQ(c[22].sVariable, QStringLiteral("IDIMEI"));
    // A slot without a row keeps its default function and variable name but is not active.
    EXPECT_FALSE(c[22].fActivo);
    EXPECT_TRUE(c[1].fActivo);
    // A row that is no object is treated differently from one that is missing: the function keeps
    // its default, but the variable name is empty.
    EXPECT_EQ(c[3].sFuncion, QStringLiteral("GPS(LONG_GRADOSDEC)"));
    EXPECT_TRUE(c[3].sVariable.isEmpty());
    const json::array out = EscribirCamposID(c);
    ASSERT_EQ(out.size(), 23u);
    EXPECT_EQ(out[1].as_object().at("id").as_int64(), 2);
    EXPECT_TRUE(out[1].as_object().at("activo").as_bool());
    EXPECT_EQ(Txt(out[3].as_object().at("nomvar")), "\"\"");   // every row, an empty name too
}
