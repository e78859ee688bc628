/*
 * Exercises the configuration functions against real files: each test builds a temporary program
 * folder, plants a vorlith.json or an ini text in it, calls the functions and looks at what they
 * return and leave on disk. None of the calls is handed a path, so the folder object has to exist
 * before the first of them. Results are checked twice where it matters, through LeerConfig and by
 * parsing the written bytes again. The folder and port settings also end up in gComun, which the
 * last test inspects.
 */
#include "common/Config.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {
// A text that doesn't parse is recorded as a failure without stopping the test, and a document
// that isn't an object comes back as an empty one, so get_object is not reached on the wrong kind.
json::object leerJson(const TCarpetaProgramaTemporal& dir, const QString& sNombre = QStringLiteral("vorlith.json"))
{
    json::value v;
    EXPECT_TRUE(JsonDeBytes(dir.Leer(sNombre), v));
    return v.is_object() ? v.get_object() : json::object();
}

bool esAscii(const QByteArray& b)
{
    // The cast matters where char is signed: a byte such as 0xF1 would be negative there and pass
    // as less than 127.
    for (char c : b)
        if (uchar(c) > 127) return false;
    return true;
}

// The result points into o, so o must outlive its use; a missing key is reported and answered with
// a static empty object, which keeps the reference valid.
const json::object& obj(const json::object& o, std::string_view k)
{
    static const json::object vacio;
    const json::object* p = JObjeto(o, k);
    EXPECT_NE(p, nullptr) << k;
    return p ? *p : vacio;
}

// These are numbers as well as texts because they are built in; values that come from an ini are
// stored as text, as the longx check further down shows.
json::object defectosCuestionario()
{
    return json::object{{"estilo", "ESTANDAR"}, {"resolucion", 0}, {"transicion", ""}, {"ajustar", 0},
                        {"chkajustar", 1},      {"chkcentrar", 0}, {"estilopan", "CUSTOM"}};
}
}

TEST(Config, ReadAndWriteKeepTheRestAndEscapeNonAscii)
{
    TCarpetaProgramaTemporal dir;
    dir.Escribir("vorlith.json", R"({"depurar":{"activado":"1","n":7,"b":true,"o":{"x":1}},"otra":[1,2]})");

    EXPECT_EQ(LeerConfig("depurar", "activado"), "1");
    // Values that aren't strings are returned as their JSON text, so 7 reads as "7" and the nested
    // object as compact JSON.
    EXPECT_EQ(LeerConfig("depurar", "n"), "7");
    EXPECT_EQ(LeerConfig("depurar", "b"), "true");
    EXPECT_EQ(LeerConfig("depurar", "o"), R"({"x":1})");
    // An absent section and an absent key both read as empty text, which is why ExisteClaveConfig
    // is needed to tell absence from an empty value.
    EXPECT_EQ(LeerConfig("nohay", "clave"), "");
    EXPECT_EQ(LeerConfig("depurar", "nohay"), "");
    EXPECT_FALSE(ExisteClaveConfig("nohay", "clave"));

    const QString sEnie = QString::fromUtf8("Año ñ €");
    EXPECT_TRUE(EscribirConfig("nueva", "texto", sEnie));
    const QByteArray bytes = dir.Leer("vorlith.json");
    EXPECT_TRUE(esAscii(bytes));
    EXPECT_TRUE(bytes.contains("A\\u00f1o \\u00f1 \\u20ac"));
    EXPECT_TRUE(bytes.contains("\r\n  \"nueva\": {"));   // indented
    EXPECT_EQ(LeerConfig("nueva", "texto"), sEnie);
    EXPECT_TRUE(ExisteClaveConfig("nueva", "texto"));

    // Parsing again shows that writing one key left the other sections alone, kinds included: n is
    // still the number 7 and not the text "7".
    const json::object doc = leerJson(dir);
    EXPECT_EQ(doc.at("otra"), (json::array{1, 2}));
    EXPECT_EQ(obj(doc, "depurar").at("n"), json::value(7));
    EXPECT_EQ(LeerConfig("depurar", "activado"), "1");

    // Typed writer keeps numbers as numbers.
    EXPECT_TRUE(EscribirConfigValor("database", "portsocket", 7000));
    // The database section was not in the planted document, so the write has to create it along
    // with the key.
    EXPECT_EQ(obj(leerJson(dir), "database").at("portsocket"), json::value(7000));
}

TEST(Config, MissingFileRaisesForReadsAndWrites)
{
    TCarpetaProgramaTemporal dir;
    EXPECT_THROW(LeerConfig("a", "b"), EErrorArchivo);
    EXPECT_THROW(LeerDocumentoConfig(), EErrorArchivo);
    EXPECT_THROW(EscribirConfig("a", "b", "c"), EErrorArchivo);
    EXPECT_THROW(GuardarArchivosRecientes(), EErrorArchivo);
    // This variant takes a missing file as an empty value, where LeerConfig raises.
    EXPECT_EQ(LeerConfigSiExiste("a", "b"), "");
    EXPECT_FALSE(ExisteConfig());
    // EXPECT_THROW checks the type alone, so the call is repeated here to look at the message,
    // which must name the file.
    try {
        LeerConfig("a", "b");
    } catch (const EErrorArchivo& e) {
        EXPECT_TRUE(e.Mensaje().contains("vorlith.json"));
    }
}

TEST(Config, BrokenFileReadsEmptySaysSoOnceAndIsNeverOverwritten)
{
    TCarpetaProgramaTemporal dir;
    TRegistroMensajes msgs;
    // Both closing braces are missing, which makes the whole text unparseable although the value
    // itself could be read by eye.
    const QByteArray roto = "{\"database\": {\"pathestudios\": \"x\"";
    dir.Escribir("vorlith.json", roto);

    EXPECT_EQ(LeerConfig("database", "pathestudios"), "");
    EXPECT_EQ(LeerConfig("database", "pathestudios"), "");
    EXPECT_TRUE(LeerDocumentoConfig().empty());
    // Three reads have gone by and a single message is expected. ASSERT stops the test here,
    // because the next lines index the list.
    ASSERT_EQ(msgs.mensajes.size(), 1);
    EXPECT_EQ(msgs.mensajes[0].nTipo, unsigned(nMsgAviso));
    EXPECT_TRUE(msgs.mensajes[0].sTexto.contains("vorlith.json"));

    EXPECT_FALSE(EscribirConfig("database", "pathestudios", "y"));
    EXPECT_FALSE(GuardarArchivosRecientes());
    EXPECT_FALSE(EscribirDocumentoConfig(json::object{{"a", 1}}));
    EXPECT_FALSE(CrearConfigDefecto());
    // Nothing is returned to check, so what counts is that the bytes compared below are unchanged.
    NormalizarEstilosConfig();
    EXPECT_EQ(CargarConfigRutas(), "");
    EXPECT_EQ(dir.Leer("vorlith.json"), roto);
    // One message came from the reads and three more from the six calls since; the total is
    // pinned, not which call spoke.
    EXPECT_EQ(msgs.mensajes.size(), 4);   // each refused write says so; reads only once
    EXPECT_TRUE(msgs.mensajes.last().sTexto.contains("vorlith.json"));

    // A JSON text that is not an object counts as broken as well.
    dir.Escribir("vorlith.json", "[1,2]");
    EXPECT_FALSE(EscribirConfig("a", "b", "c"));
    EXPECT_EQ(dir.Leer("vorlith.json"), QByteArray("[1,2]"));
}

TEST(Config, RecentFiles)
{
    TCarpetaProgramaTemporal dir;
    dir.Escribir("vorlith.json", R"({"archivos":{"archivo1":"viejo","otro":"x"}})");
    // Called without lists, it blanks the 24 numbered entries, archivo1 included, which loses
    // "viejo"; a key outside that set, such as otro, stays.
    ASSERT_TRUE(GuardarArchivosRecientes());
    // The section is copied, not bound by reference, because the document returned by leerJson is
    // gone at the end of this statement.
    json::object arch = obj(leerJson(dir), "archivos");
    for (int n = 1; n <= 12; ++n) {
        for (const char* k : {"archivo", "descrip"}) {
            const std::string key = k + std::to_string(n);
            // Checked first because at() throws on a missing key, which would hide which one it
            // was.
            ASSERT_TRUE(arch.contains(key)) << key;
            EXPECT_EQ(arch.at(key), json::value("")) << key;
        }
    }
    EXPECT_EQ(arch.at("otro"), json::value("x"));

    // Short lists leave the remaining entries empty.
    ASSERT_TRUE(GuardarArchivosRecientes({"/a/b.krm", "/c.krm"}, {"Uno"}));
    // Two paths and one description were given, so descrip1 is "Uno" and descrip2 is present but
    // empty.
    EXPECT_EQ(LeerConfig("archivos", "archivo1"), "/a/b.krm");
    EXPECT_EQ(LeerConfig("archivos", "archivo2"), "/c.krm");
    EXPECT_EQ(LeerConfig("archivos", "descrip1"), "Uno");
    EXPECT_EQ(LeerConfig("archivos", "descrip2"), "");
    EXPECT_TRUE(ExisteClaveConfig("archivos", "archivo12"));
}

TEST(Config, DefaultFileWithoutLegacyIni)
{
    TCarpetaProgramaTemporal dir;
    ASSERT_TRUE(CrearConfigDefecto());
    const json::object doc = leerJson(dir);
    // The whole document is compared, so an additional section fails the test too; member order
    // doesn't count in this equality.
    EXPECT_EQ(doc, (json::object{{"estilos", json::array()}, {"cuestionario", defectosCuestionario()}}));
    // Never replaces an existing file.
    EscribirConfig("x", "y", "z");
    EXPECT_FALSE(CrearConfigDefecto());
    EXPECT_EQ(LeerConfig("x", "y"), "z");
}

TEST(Config, DefaultFileFromIniWithOnlyIdiomas)
{
    TCarpetaProgramaTemporal dir;
    // Name and headings in other letter cases, as on Windows.
    dir.Escribir("vorlith.ini", "; legacy\r\n[IDIOMAS]\r\nIdioma = Espa\xf1ol\r\n");
    ASSERT_TRUE(CrearConfigDefecto());
    const json::object doc = leerJson(dir);
    // Section and key are stored in lower case, and with no style settings in the ini the style
    // list stays empty.
    EXPECT_EQ(doc, (json::object{{"idiomas", json::object{{"idioma", AJson(QString::fromUtf8("Español"))}}},
                                 {"estilos", json::array()},
                                 {"cuestionario", defectosCuestionario()}}));
}

TEST(Config, DefaultFileSeedsStylesAndSectionsFromIni)
{
    TCarpetaProgramaTemporal dir;
    // Keys without a prefix in [Pregunta] feed the first style, those with Clave the second and
    // those with Preg the third. The seventh takes its font from filnomfont and the ninth from
    // fontcode and tamfontcode.
    dir.Escribir("Vorlith.ini",
                 "[Pregunta]\r\nPorcentaje=60\r\nNomFont=Verdana\r\nTamFont=12\r\nColFont=$000000FF\r\n"
                 "StiFont=BT\r\nLibreAlin=2\r\nLibrePosX=10\r\nLibrePosY=20\r\nLibreLongX=300\r\nLibreLongY=40\r\n"
                 "ClaveNomFont=Arial\r\nClaveStiFont=b\r\nClaveTamFont=no es numero\r\n"
                 "PregStiFont=CS\r\n"
                 "[DataBase]\r\npathestudios=estudios\\\r\nurl=\"http://x\"\r\n"
                 "[Respuesta]\r\nTipCamp2=3\r\nCamp2PosX=15\r\n"
                 "[TablasItems]\r\ncolorinterlineado=255\r\nfilnomfont=Tahoma\r\n"
                 "[Cuestionario]\r\nlongx=700\r\nfontcode=Courier\r\ntamfontcode=9\r\n"
                 "[Archivos]\r\nArchivo1=c:\\a.krm\r\n");
    ASSERT_TRUE(CrearConfigDefecto());
    const json::object doc = leerJson(dir);

    const json::array& est = doc.at("estilos").as_array();
    ASSERT_EQ(est.size(), 9u);
    const json::object& e1 = est[0].as_object();
    EXPECT_EQ(e1.at("nombre"), json::value("Estilo 1"));
    // The plain font name is widened to its full web family, and a few lines on the $000000FF of
    // the ini becomes the number 255.
    EXPECT_EQ(e1.at("name"), json::value("Verdana, Geneva, sans-serif"));
    EXPECT_EQ(e1.at("size"), json::value(12));
    EXPECT_EQ(e1.at("color"), json::value(255));
    EXPECT_EQ(e1.at("alinea"), json::value(2));
    EXPECT_EQ(e1.at("longx"), json::value(300));
    EXPECT_EQ(e1.at("opacidad"), json::value(1000));
    EXPECT_EQ(e1.at("grosortop"), json::value(0));
    EXPECT_FALSE(e1.contains("grosorTop"));
    // The member count is fixed, so adding or dropping a style field has to be followed here.
    EXPECT_EQ(e1.size(), 40u);

    // Each letter of the ini text sets one flag: B negrita, C cursiva, S sub and T tachado. "BT"
    // thus gives true, false, false, true.
    struct Caso { size_t n; bool negrita, cursiva, sub, tachado; };
    for (const Caso& c : {Caso{0, true, false, false, true},     // "BT"
                          Caso{1, false, false, false, false},   // "b": lower case sets nothing
                          Caso{2, false, true, true, false}}) {  // "CS"
        const json::object& e = est[c.n].as_object();
        EXPECT_EQ(e.at("negrita").as_bool(), c.negrita) << c.n;
        EXPECT_EQ(e.at("cursiva").as_bool(), c.cursiva) << c.n;
        EXPECT_EQ(e.at("sub").as_bool(), c.sub) << c.n;
        EXPECT_EQ(e.at("tachado").as_bool(), c.tachado) << c.n;
    }
    EXPECT_EQ(est[1].as_object().at("size"), json::value(0));   // not a number: 0
    EXPECT_EQ(est[6].as_object().at("nombre"), json::value("Filas tabla items"));
    EXPECT_EQ(est[6].as_object().at("name"), json::value("Tahoma, Geneva, sans-serif"));
    EXPECT_EQ(est[8].as_object().at("nombre"), json::value("Texto de las variables"));
    EXPECT_EQ(est[8].as_object().at("id"), json::value(9));
    EXPECT_EQ(est[8].as_object().at("size"), json::value(9));
    EXPECT_EQ(est[8].as_object().at("name"), json::value("\"Courier New\",Courier,monospace"));

    // An exact comparison: the font keys went to the styles and must not stay in this section, and
    // porcentaje is kept as the text "60".
    EXPECT_EQ(obj(doc, "pregunta"), (json::object{{"estilocampo", "Texto de las variables"}, {"porcentaje", "60"}}));
    const json::object& db = obj(doc, "database");
    // The trailing backslash is part of the value, while the quotes around url are stripped. Keys
    // the ini lacks, such as pathhtml and the ports, get defaults, and the ports are numbers.
    EXPECT_EQ(db.at("pathestudios"), json::value("estudios\\"));
    EXPECT_EQ(db.at("url"), json::value("http://x"));
    EXPECT_EQ(db.at("pathhtml"), json::value(".\\\\"));
    EXPECT_EQ(db.at("portsocket"), json::value(7000));
    EXPECT_EQ(db.at("portserver"), json::value(7051));
    EXPECT_EQ(obj(doc, "respuesta").at("tipcamp2"), json::value("3"));
    EXPECT_EQ(obj(doc, "respuesta").at("camp2posx"), json::value("15"));
    // A section present in the ini gets its missing keys as empty texts; a section the ini lacks,
    // such as campo, is not created.
    EXPECT_EQ(obj(doc, "respuesta").at("tipcamp1"), json::value(""));
    EXPECT_FALSE(doc.contains("campo"));
    EXPECT_EQ(obj(doc, "tablasitems").at("colorinterlineado"), json::value("255"));
    EXPECT_EQ(obj(doc, "tablasitems").at("estilopregunta"), json::value("Pregunta tabla items"));
    const json::object& cu = obj(doc, "cuestionario");
    // Ini text and built-in defaults meet in one section: longx is the text "700", chkajustar the
    // number 1.
    EXPECT_EQ(cu.at("longx"), json::value("700"));
    EXPECT_EQ(cu.at("chkajustar"), json::value(1));
    EXPECT_EQ(cu.at("estilopan"), json::value("CUSTOM"));
    EXPECT_EQ(obj(doc, "archivos").at("archivo1"), json::value("c:\\a.krm"));
    EXPECT_EQ(obj(doc, "archivos").at("archivo6"), json::value(""));
    // Ini lookups ignore letter case in both section and key: [TablasItems] and url are found
    // under other spellings.
    EXPECT_TRUE(IniSeccionExiste("tablasitems"));
    EXPECT_EQ(LeerIni("database", "URL"), "http://x");
}

TEST(Config, NormalizesStyleNames)
{
    TCarpetaProgramaTemporal dir;
    dir.Escribir("vorlith.json",
                 R"({"pregunta":{"estilocampo":"Texto de las variables"},"tablasitems":{"estilofil":"1 Filas.A"},)"
                 R"("estilos":[{"nombre":"Estilo 1","grosortop":3},{"nombre":"B.c","grosorTop":2},7]})");
    NormalizarEstilosConfig();
    const json::object doc = leerJson(dir);
    EXPECT_EQ(obj(doc, "pregunta").at("estilocampo"), json::value("Textodelasvariables"));
    const json::object& ti = obj(doc, "tablasitems");
    // Traced: "1 Filas.A" loses its space, the dot turns into an underscore, and the leading digit
    // gets one in front, giving "_1Filas_A". References and style names go through the same
    // change, so they keep matching.
    EXPECT_EQ(ti.at("estilofil"), json::value("_1Filas_A"));
    // Style references missing from the section are added as empty texts.
    for (const char* k : {"estilopregunta", "estilocol", "estiloscol", "estilopie"})
        EXPECT_EQ(ti.at(k), json::value("")) << k;
    const json::array& est = doc.at("estilos").as_array();
    EXPECT_EQ(est[0].as_object().at("nombre"), json::value("Estilo1"));
    EXPECT_EQ(est[1].as_object().at("nombre"), json::value("B_c"));
    // An element that isn't an object is passed over and kept in its place.
    EXPECT_EQ(est[2], json::value(7));
    // Only the names change; the top width is read under either spelling.
    EXPECT_EQ(est[0].as_object(), (json::object{{"nombre", "Estilo1"}, {"grosortop", 3}}));
    EXPECT_EQ(est[1].as_object(), (json::object{{"nombre", "B_c"}, {"grosorTop", 2}}));
    EXPECT_EQ(LeerGrosorTopEstiloConfig(est[0].as_object()), 3);
    EXPECT_EQ(LeerGrosorTopEstiloConfig(est[1].as_object()), 2);

    // Without a style array only the six keys are written.
    dir.Escribir("vorlith.json", R"({"estilos":"no"})");
    NormalizarEstilosConfig();
    EXPECT_EQ(LeerConfig("tablasitems", "estilopie"), "");
    // A value of the wrong kind is left as it was, not replaced by an array.
    EXPECT_EQ(leerJson(dir).at("estilos"), json::value("no"));
}

TEST(Config, LoadsFolderAndPortSettings)
{
    TCarpetaProgramaTemporal dir;
    const QString p = dir.Ruta();
    struct Caso { const char* sEstudios; QString sEsperado; };
    // Backslashes become slashes, then a path that starts with a slash or holds a drive stays as
    // it is and the others hang from the program folder. A trailing separator is neither added nor
    // removed.
    const Caso casos[] = {
        {"estudios\\", p + "estudios/"},
        {"D:\\estudios", "D:/estudios"},
        {"/srv/estudios/", "/srv/estudios/"},
        {"a\\b", p + "a/b"},
        {"\\\\servidor\\estudios", p + "servidor/estudios"},   // no ":\": relative
        {"", ""},
    };
    for (const Caso& c : casos) {
        json::object doc{{"database", json::object{{"pathestudios", c.sEstudios}, {"pathhtml", ".\\\\"}, {"portserver", 7051}}}};
        dir.Escribir("vorlith.json", JsonATextoAscii(doc));
        // The study folder is returned and also stored twice in gComun. An empty setting stays
        // empty instead of turning into the program folder.
        EXPECT_EQ(CargarConfigRutas(), c.sEsperado) << c.sEstudios;
        EXPECT_EQ(gComun.sCarpetaEstudios, c.sEsperado);
        EXPECT_EQ(gComun.sCarpetaEstudiosCopia, c.sEsperado);
        EXPECT_EQ(gComun.sCarpetaHtml, p);
        EXPECT_EQ(gComun.nPuertoServidor, 7051);
    }

    // Missing file: the default one is written; it has no database section.
    QFile::remove(dir.Archivo("vorlith.json"));
    EXPECT_EQ(CargarConfigRutas(), "");
    EXPECT_TRUE(ExisteConfig());
    // The cases above left the program folder and 7051 here, so empty and 0 show that loading
    // resets settings the file doesn't hold.
    EXPECT_EQ(gComun.sCarpetaHtml, "");
    EXPECT_EQ(gComun.nPuertoServidor, 0);
}
