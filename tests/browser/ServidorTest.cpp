// The local web server over real HTTP: request classes, generated pages,
// fall-backs, content types, containment and refused requests.
#include "ServidorPrueba.h"
#include "browser/ServidorWeb.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QNetworkInterface>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <httplib.h>

namespace {

// Gives each test its own server and a fresh tree of small files. Files that could answer the same
// path hold different text, so the body received tells which folder the server took it from.
class ServidorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so a server that did not start is
        // reported once and not as a series of failed requests.
        ASSERT_TRUE(s.servidor->Activo());
        const QString h = s.Html(), e = s.Estudio();
        TServidorPrueba::Escribir(h + "entrevistas/scripts/app.js", "var app = 1;");
        // The text differs from the generated page, so PaginasGeneradas can tell that this file is
        // not what the server sends for the lower-case path.
        TServidorPrueba::Escribir(h + "entrevistas/entrevista.html", "FICHERO-ENTREVISTA");
        TServidorPrueba::Escribir(h + "entrevistas/files/flash/videoPlayer.swf", "VIDEOPLAYER");
        TServidorPrueba::Escribir(h + "entrevistas/files/flash/audioplayer.swf", "AUDIOPLAYER");
        TServidorPrueba::Escribir(h + "entrevistas/estilo.css", "b{}");
        TServidorPrueba::Escribir(h + "tarvik/t.txt", "TARVIK");
        TServidorPrueba::Escribir(h + "sulvane/rwd/r.txt", "RWD");
        // Differs from the runtime folder's "entrevistas" only in its capital letter, which needs
        // a file system that distinguishes case.
        TServidorPrueba::Escribir(e + "Entrevistas/x.png", "PNG-ESTUDIO-MAYUS");
        TServidorPrueba::Escribir(e + "img/logo.png", "LOGO");
        TServidorPrueba::Escribir(e + "img/otro.png", "OTRO");
        // The same relative name as img/logo.png above. "/img/logo.png" must return this copy,
        // while "/img/otro.png", which has no copy here, comes from img/.
        TServidorPrueba::Escribir(e + "original_files/img/logo.png", "LOGO-ORIGINAL");
        TServidorPrueba::Escribir(e + "anim.swf", "ANIM");
        TServidorPrueba::Escribir(e + "entrevistas/foto.jpg", "FOTO");
        TServidorPrueba::Escribir(e + "Foto Mayus.JPG", "FOTO-MAYUS");
        TServidorPrueba::Escribir(e + "video.mp4", QByteArray(1000, 'v'));
        TServidorPrueba::Escribir(e + "entrevistas/scripts/solo-min.js", "SOLO-MIN");
        TServidorPrueba::Escribir(s.Raiz() + "fuera/secreto.txt", "SECRETO");
        TServidorPrueba::Escribir(s.Raiz() + "fuera/secreto.mp4", "SECRETO");
        TServidorPrueba::Escribir(s.Raiz() + "fuera/secreto.png", "SECRETO");
        // Links from inside the served folders to "fuera": two to single files and two to the
        // whole folder, one of these in the study and one in the runtime folder. The .mp4 has a
        // link of its own because videos are answered differently, as a missing one gives 500 and
        // not 404.
        QFile::link(s.Raiz() + "fuera/secreto.txt", e + "enlace.txt");
        QFile::link(s.Raiz() + "fuera/secreto.mp4", e + "enlace.mp4");
        QFile::link(s.Raiz() + "fuera", e + "original_files/fuera");
        QFile::link(s.Raiz() + "fuera", h + "entrevistas/fuera");
    }

    TServidorPrueba s;
};

// One request and its expected answer. The content type is compared as a whole, charset included.
struct TCaso {
    const char* sRuta;
    int nEstado;
    const char* sTipo;
    const char* sCuerpo;   // nullptr: not compared
};

// Sends the requests in order over the same server. The checks are not fatal, so a wrong answer
// does not hide the later ones, and the trace adds the path to the failure message.
void ComprobarCasos(TServidorPrueba& s, std::initializer_list<TCaso> casos)
{
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sRuta);
        const TRespuestaHttp r = s.Pedir(c.sRuta);
        EXPECT_EQ(r.nEstado, c.nEstado);
        EXPECT_EQ(r.sTipo, c.sTipo);
        if (c.sCuerpo) {
            EXPECT_EQ(r.sCuerpo, c.sCuerpo);
        }
    }
}

const char* const sJs = "application/x-javascript; charset=utf-8";
// The type expected for extensions without one of their own; .txt counts among them.
const char* const sBinario = "application/octet-stream";

TEST_F(ServidorTest, ClasesYRespaldos)
{
    // Shows where a file comes from when the path does not name it directly. No app-min.js is
    // written, so "/entrevistas/scripts/app-min.js" has to come from app.js beside it.
    // "/a/b/anim.swf" names folders that don't exist and is found by its file name in the study
    // root, while the two players come from files/flash of the runtime folder.
    ComprobarCasos(s, {
        {"/entrevistas/scripts/app-min.js", 200, sJs, "var app = 1;"},
        {"/entrevistas/scripts/app.js", 200, sJs, "var app = 1;"},
        // The file of that name is ignored; another letter case is a file.
        {"/entrevistas/Entrevista.html", 200, "text/html", "FICHERO-ENTREVISTA"},
        {"/Entrevistas/x.png", 200, "image/png", "PNG-ESTUDIO-MAYUS"},
        {"/img/logo.png", 200, "image/png", "LOGO-ORIGINAL"},
        {"/img/otro.png", 200, "image/png", "OTRO"},
        {"/a/b/anim.swf", 200, "application/x-shockwave-flash", "ANIM"},
        {"/x/videoPlayer.swf", 200, "application/x-shockwave-flash", "VIDEOPLAYER"},
        {"/y/audioplayer.swf", 200, "application/x-shockwave-flash", "AUDIOPLAYER"},
        {"/entrevistas/foto.jpg", 200, "image/jpeg", "FOTO"},
        {"/tarvik/t.txt", 200, sBinario, "TARVIK"},
        {"/sulvane/rwd/r.txt", 200, sBinario, "RWD"},
        // The study fall-back keeps "-min.js".
        {"/entrevistas/scripts/solo-min.js", 200, sJs, "SOLO-MIN"},
        // A missing exact name is looked up once more without letter case;
        // '\' separates.
        {"/foto%20mayus.jpg", 200, "image/jpeg", "FOTO-MAYUS"},
        {"/img\\logo.png", 200, "image/png", "LOGO-ORIGINAL"},
        {"/entrevistas\\scripts\\app.js", 200, sJs, "var app = 1;"},
        {"/nada.png", 404, "text/html", "<HTML><BODY><B>404 Not Found</B></BODY></HTML>"},
        {"/entrevistas/nada.js", 404, "text/html", nullptr},
        {"/", 404, "text/html", nullptr},
    });
}

TEST_F(ServidorTest, PaginasGeneradas)
{
    // SetUp wrote a file with exactly this path, yet the answer must be the generated page. Asking
    // twice shows that the page does not change between requests.
    const TRespuestaHttp dis1 = s.Pedir("/entrevistas/entrevista.html");
    const TRespuestaHttp dis2 = s.Pedir("/entrevistas/entrevista.html");
    EXPECT_EQ(dis1.nEstado, 200);
    EXPECT_EQ(dis1.sTipo, "text/html");
    EXPECT_EQ(dis1.sCuerpo, dis2.sCuerpo);
    EXPECT_EQ(dis1.sCuerpo, THiloWebServer::CrearStreamDis().toStdString());
    EXPECT_NE(dis1.sCuerpo.find("id=\"disetarvik\""), std::string::npos);

    // Without the file the simulation page is generated, with it the file is served.
    const TRespuestaHttp sim1 = s.Pedir("/entrevistas/simulacion.html");
    const TRespuestaHttp sim2 = s.Pedir("/entrevistas/simulacion.html");
    EXPECT_EQ(sim1.nEstado, 200);
    EXPECT_EQ(sim1.sCuerpo, sim2.sCuerpo);
    EXPECT_EQ(sim1.sCuerpo, THiloWebServer::CrearStreamSim().toStdString());
    // Written while the server is running, so the next request must notice the file; an answer
    // remembered from the two requests above would fail here.
    TServidorPrueba::Escribir(s.Html() + "entrevistas/simulacion.html", "SIMULACION-FICHERO");
    EXPECT_EQ(s.Pedir("/entrevistas/simulacion.html").sCuerpo, "SIMULACION-FICHERO");

    // The pages are sent as "text/html" with no charset, so plain ASCII keeps their text the same
    // under UTF-8 or a Latin code page. The cast matters where char is signed: there a byte such
    // as 0xE9 is negative and would pass the comparison.
    for (const QByteArray& pagina : {THiloWebServer::CrearStreamDis(), THiloWebServer::CrearStreamSim()})
        for (char c : pagina) ASSERT_TRUE(static_cast<unsigned char>(c) < 0x80);
}

TEST_F(ServidorTest, TiposDeContenido)
{
    // The second column is the type expected from the extension alone, as every file holds just
    // "x". The mixed case of "a.PNG", "a.Css", "a.HTM" and "estudio.KRM" checks that letter case
    // does not matter, and the last row has no extension at all.
    const char* aFilas[][2] = {
        {"a.gif", "image/gif"},          {"a.PNG", "image/png"},
        {"a.mp3", "audio/mp3"},          {"a.ogg", "audio/ogg"},
        {"a.ogv", "video/ogg"},          {"a.webm", "video/webm"},
        {"a.svg", "image/svg+xml"},      {"a.js", sJs},
        {"a.Css", "text/css; charset=utf-8"}, {"a.ttf", "font/opentype"},
        {"a.woff", "application/x-font-woff"}, {"a.html", "text/html"},
        {"a.HTM", "text/html"},          {"a.jpg", "image/jpeg"},
        {"a.jpeg", "image/jpeg"},        {"a.json", "application/json"},
        {"estudio.KRM", "application/json"}, {"a.txt", sBinario},
        {"a.exe", sBinario},             {"sin_extension", sBinario},
    };
    for (const auto& fila : aFilas) {
        SCOPED_TRACE(fila[0]);
        TServidorPrueba::Escribir(s.Estudio() + fila[0], "x");
        const TRespuestaHttp r = s.Pedir(std::string("/") + fila[0]);
        EXPECT_EQ(r.nEstado, 200);
        EXPECT_EQ(r.sTipo, fila[1]);
    }
}

TEST_F(ServidorTest, Videos)
{
    const TRespuestaHttp r = s.Pedir("/video.mp4");
    EXPECT_EQ(r.nEstado, 200);
    EXPECT_EQ(r.sTipo, "video/mp4");
    EXPECT_EQ(r.sCuerpo.size(), 1000u);
    // A video that cannot be opened is a failed handler.
    EXPECT_EQ(s.Pedir("/falta.mp4").nEstado, 500);

    // Uses the client library directly for one partial request. Both ends of a byte range count,
    // so 10-19 is 10 bytes.
    httplib::Client cliente("127.0.0.1", s.Puerto());
    const auto parcial = cliente.Get("/video.mp4", {{"Range", "bytes=10-19"}});
    // Fatal, because the result holds no response to read when the connection failed.
    ASSERT_TRUE(parcial);
    EXPECT_EQ(parcial->status, 206);
    EXPECT_EQ(parcial->body, std::string(10, 'v'));
}

// Byte ranges of a file of 1 MiB: cut to its end, 416 with the size when
// nothing of it is left, ignored when they are not one valid range.
TEST_F(ServidorTest, Rangos)
{
    // The body repeats every 251 bytes, a prime, so a block sent from the wrong place shows up: an
    // offset wrong by 4096 changes each byte, since 4096 % 251 is 80. Only a shift by a multiple
    // of 251 would look the same.
    const qint64 N = 1048576;
    QByteArray datos(N, Qt::Uninitialized);
    for (qint64 i = 0; i < N; ++i) datos[i] = char(i % 251);
    TServidorPrueba::Escribir(s.Estudio() + "grande.mp4", datos);
    // The same bytes under a video and an image name, so that both kinds of answer go through the
    // whole table.
    TServidorPrueba::Escribir(s.Estudio() + "grande.png", datos);
    TServidorPrueba::Escribir(s.Estudio() + "vacio.mp4", QByteArray());
    const std::string sN = std::to_string(N);
    // Both ends are inclusive and the last byte is N - 1 = 1048575. "bytes=1048570-2000000" is cut
    // to that end and leaves 1048575 - 1048570 + 1 = 6 bytes. "bytes=-10" means the last ten and
    // starts at 1048576 - 10 = 1048566. A start at or beyond N gives 416, even when the number is
    // too long for 64 bits, whereas a reversed, multiple or malformed range is ignored and the
    // whole file comes with 200.
    struct {
        const char* sRango;
        int nEstado;
        std::string sContentRange;   // empty: none
        qint64 nInicio, nLongitud;   // the body expected (206 and 200)
    } aCasos[] = {
        {"bytes=0-9", 206, "bytes 0-9/" + sN, 0, 10},
        {"bytes=10-19", 206, "bytes 10-19/" + sN, 10, 10},
        {"bytes=1048570-2000000", 206, "bytes 1048570-1048575/" + sN, 1048570, 6},
        {"bytes=1048575-", 206, "bytes 1048575-1048575/" + sN, 1048575, 1},
        {"bytes=0-", 206, "bytes 0-1048575/" + sN, 0, N},
        {"bytes=-10", 206, "bytes 1048566-1048575/" + sN, 1048566, 10},
        {"bytes=-2000000", 206, "bytes 0-1048575/" + sN, 0, N},
        {"bytes= 5-6", 206, "bytes 5-6/" + sN, 5, 2},
        {"bytes=99999999999999999999999-", 416, "bytes */" + sN, 0, 0},
        {"bytes=2000000-2000010", 416, "bytes */" + sN, 0, 0},
        {"bytes=1048576-", 416, "bytes */" + sN, 0, 0},
        {"bytes=1048576-1048577", 416, "bytes */" + sN, 0, 0},
        {"bytes=-0", 416, "bytes */" + sN, 0, 0},
        {"bytes=5-3", 200, "", 0, N},
        {"bytes=0-1,5-6", 200, "", 0, N},
        {"items=0-5", 200, "", 0, N},
        {"bytes=abc", 200, "", 0, N},
        {"bytes=-", 200, "", 0, N},
    };
    for (const char* sRuta : {"/grande.mp4", "/grande.png"})
        for (const auto& c : aCasos) {
            SCOPED_TRACE(std::string(sRuta) + " " + c.sRango);
            const TRespuestaHttp r = s.Pedir(sRuta, "GET", std::string(), {{"Range", c.sRango}});
            EXPECT_EQ(r.nEstado, c.nEstado);
            // Cabecera returns an empty string for a header that is absent, so the empty value in
            // the table also checks that a 200 carries no Content-Range.
            EXPECT_EQ(r.Cabecera("Content-Range"), c.sContentRange);
            // For a 416 the table gives no body, so its length and content are not compared.
            if (c.nEstado == 416) continue;
            EXPECT_EQ(r.Cabecera("Content-Length"), std::to_string(c.nLongitud));
            // Compared inside EXPECT_TRUE so that a failure does not print a megabyte of binary
            // data.
            EXPECT_TRUE(r.sCuerpo == datos.mid(c.nInicio, c.nLongitud).toStdString());
        }
    // An empty file has no byte to give, so even the suffix form "bytes=-1", which is cut to fit
    // in a file with content, ends in 416 with size 0.
    for (const char* sRango : {"bytes=0-", "bytes=-1", "bytes=0-0"}) {
        SCOPED_TRACE(sRango);
        const TRespuestaHttp r = s.Pedir("/vacio.mp4", "GET", std::string(), {{"Range", sRango}});
        EXPECT_EQ(r.nEstado, 416);
        EXPECT_EQ(r.Cabecera("Content-Range"), "bytes */0");
    }
    // Two Range headers are no single range; the generated pages are whole.
    const std::string sDos = s.PedirCrudo("GET /grande.png HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(s.Puerto())
                                          + "\r\nRange: bytes=0-1\r\nRange: bytes=2-3\r\nConnection: close\r\n\r\n");
    // rfind with position 0 can match only at the start, which makes it a test of the prefix, here
    // the status line.
    EXPECT_EQ(sDos.rfind("HTTP/1.1 200", 0), 0u) << sDos.substr(0, 200);
    EXPECT_EQ(s.Pedir("/entrevistas/entrevista.html", "GET", std::string(), {{"Range", "bytes=0-3"}}).nEstado, 200);
}

// Every answer forbids sniffing, the server's own 400 for a broken request
// line included.
TEST_F(ServidorTest, NingunaRespuestaSeOlfatea)
{
    TServidorPrueba::Escribir(s.Estudio() + "estudio.krm", "{}");
    // These paths reach a served file, a missing one, both generated pages, a video and a failed
    // video. The requests after the loop add a refused method, a foreign Host and a range beyond
    // the end.
    for (const char* sRuta : {"/img/otro.png", "/estudio.krm", "/nada.png", "/entrevistas/entrevista.html",
                              "/entrevistas/simulacion.html", "/video.mp4", "/falta.mp4"}) {
        SCOPED_TRACE(sRuta);
        EXPECT_EQ(s.Pedir(sRuta).Cabecera("X-Content-Type-Options"), "nosniff");
    }
    EXPECT_EQ(s.Pedir("/img/otro.png", "POST").Cabecera("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(s.Pedir("/img/otro.png", "GET", "ejemplo.com").Cabecera("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(s.Pedir("/video.mp4", "GET", std::string(), {{"Range", "bytes=5000-"}}).Cabecera("X-Content-Type-Options"),
              "nosniff");
    // Sent raw, since the client library always forms a proper request line. The answer is checked
    // as text because Pedir's parsed result is not available on this route.
    const std::string sMala = s.PedirCrudo("BASURA\r\n\r\n");
    EXPECT_EQ(sMala.rfind("HTTP/1.1 400", 0), 0u) << sMala;
    EXPECT_NE(sMala.find("X-Content-Type-Options: nosniff"), std::string::npos) << sMala;
}

// The study folder's backups, logs and length reports are never served;
// what is beside them is.
TEST_F(ServidorTest, CopiasYRegistrosDelEstudioNoSeSirven)
{
    // The names cover extensions, whole file names and the BAK folder, in both letter cases and
    // also in subfolders. The same text goes into each file, so one search of the body detects any
    // of them.
    const QString e = s.Estudio();
    for (const char* sNombre : {"estudio.bak", "Estudio.BAK", "vorlith.log", "longitudvars.txt", "BAK/v1.zip",
                                "bak/v2.png", "tablas.json.anterior", "estudio.krm.anterior", "entrevistas/x.log",
                                "img/BAK/v3.mp4", "copia.mp4.bak"})
        TServidorPrueba::Escribir(e + sNombre, "RESERVADO");
    // A harmless name on a reserved file: the request for "/enlace-copia.png" must be judged by
    // what the link points to, not by its own extension.
    QFile::link(e + "estudio.bak", e + "enlace-copia.png");
    // Some paths use a letter case that no file has, such as "/Estudio.bak", so the lookup without
    // letter case must not bring a reserved file back. "/BAK/falta.mp4" does not exist and would
    // be a 500 as an ordinary missing video; the 404 shows that the folder is refused before any
    // attempt to open it.
    for (const char* sRuta : {"/estudio.bak", "/estudio.BAK", "/Estudio.bak", "/vorlith.log", "/longitudvars.txt",
                              "/LongitudVars.txt", "/BAK/v1.zip", "/bak/v1.zip", "/bak/v2.png", "/img/../BAK/v1.zip",
                              "/tablas.json.anterior", "/estudio.krm.anterior", "/entrevistas/x.log",
                              "/img/BAK/v3.mp4", "/copia.mp4.bak", "/enlace-copia.png", "/BAK/falta.mp4"}) {
        SCOPED_TRACE(sRuta);
        const TRespuestaHttp r = s.Pedir(sRuta);
        EXPECT_EQ(r.nEstado, 404);
        EXPECT_EQ(r.sCuerpo.find("RESERVADO"), std::string::npos);
    }
    // The live files that sit beside the reserved copies "estudio.krm.anterior" and
    // "tablas.json.anterior": the rule must catch the suffix without catching these.
    TServidorPrueba::Escribir(e + "estudio.krm", "{}");
    TServidorPrueba::Escribir(e + "tablas.json", "{}");
    for (const char* sRuta : {"/estudio.krm", "/tablas.json"}) {
        SCOPED_TRACE(sRuta);
        const TRespuestaHttp r = s.Pedir(sRuta);
        EXPECT_EQ(r.nEstado, 200);
        EXPECT_EQ(r.sTipo, "application/json");
    }
}

TEST_F(ServidorTest, NadaSaleDeLasCarpetas)
{
    // Absolute and so already starting with '/'. The two paths built from it below begin with two
    // and three slashes, which must not turn them into paths from the root of the disk.
    const std::string sAbsoluta = QString(s.Raiz() + "fuera/secreto.txt").toStdString();
    // The ways out tried here are "..", plain or as %2e; the backslash, plain or as %5c; absolute
    // paths; links; and a zero byte, which would cut the name short if it were taken as a C
    // string. They start from the study root and from /entrevistas/, as the two are served from
    // different folders.
    for (const std::string& ruta : std::vector<std::string>{
             "/../fuera/secreto.txt", "/%2e%2e/fuera/secreto.txt", "/img/%2E%2E/%2e%2e/fuera/secreto.txt",
             "/..\\fuera\\secreto.txt", "/img%5c..%5c..%5cfuera%5csecreto.txt", "/" + sAbsoluta,
             "//" + sAbsoluta, "/enlace.txt", "/enlace.mp4", "/../fuera/secreto.mp4", "/%2e%2e/fuera/secreto.png",
             "/fuera/secreto.png", "/entrevistas/fuera/secreto.txt", "/entrevistas/../../fuera/secreto.txt",
             "/entrevistas/%2e%2e/%2e%2e/fuera/secreto.txt", "/entrevistas/../../../fuera/secreto-min.js",
             "/secreto.txt%00.png", "/entrevistas/x%00/../../fuera/secreto.txt"}) {
        SCOPED_TRACE(ruta);
        const TRespuestaHttp r = s.Pedir(ruta);
        // Any status but 200 will do, because a refused video and a refused plain file need not
        // share a code. The body is searched as well, so an error page that carried the file's
        // text would fail too.
        EXPECT_NE(r.nEstado, 200);
        EXPECT_EQ(r.sCuerpo.find("SECRETO"), std::string::npos);
    }
    // Resolved segments that stay inside are served.
    EXPECT_EQ(s.Pedir("/img/../img/otro.png").sCuerpo, "OTRO");
    EXPECT_EQ(s.Pedir("/entrevistas/scripts/../scripts/app.js").sCuerpo, "var app = 1;");
}

TEST_F(ServidorTest, PeticionesRechazadas)
{
    const std::string p = std::to_string(s.Puerto());
    // The path exists and GET serves it, so the 405 is due to the method alone.
    for (const char* m : {"POST", "PUT", "DELETE", "OPTIONS"}) {
        SCOPED_TRACE(m);
        EXPECT_EQ(s.Pedir("/img/otro.png", m).nEstado, 405);
    }
    const TRespuestaHttp cabeza = s.Pedir("/img/otro.png", "HEAD");
    EXPECT_EQ(cabeza.nEstado, 200);
    EXPECT_TRUE(cabeza.sCuerpo.empty());

    // The Host must match in both name and port. "localhost" with no port and "localhost:1" fail
    // although the name is right, and "localhost.ejemplo.com" fails although it begins with an
    // accepted name. Letter case is ignored, and the IPv6 form is accepted even though the client
    // connects through 127.0.0.1.
    struct {
        std::string sHost;
        int nEstado;
    } aHosts[] = {
        {"localhost:" + p, 200}, {"LocalHost:" + p, 200}, {"127.0.0.1:" + p, 200}, {"[::1]:" + p, 200},
        {"ejemplo.com:" + p, 403}, {"localhost", 403}, {"localhost:1", 403}, {"127.0.0.2:" + p, 403},
        {"localhost.ejemplo.com:" + p, 403},
    };
    for (const auto& h : aHosts) {
        SCOPED_TRACE(h.sHost);
        const TRespuestaHttp r = s.Pedir("/img/otro.png", "GET", h.sHost);
        EXPECT_EQ(r.nEstado, h.nEstado);
        if (h.nEstado == 403) {
            EXPECT_EQ(r.sCuerpo, "<HTML><BODY><B>403 Forbidden</B></BODY></HTML>");
        }
    }

    // More than one Host is refused, whichever comes first.
    const std::string sBuena = "Host: 127.0.0.1:" + p + "\r\n";
    // Even two identical valid headers are refused, and "host" in lower case counts as a second
    // one. These go out raw so that the number and order of the headers are exactly those written
    // here.
    for (const std::string& sHosts : {sBuena + "Host: ejemplo.com\r\n", "Host: ejemplo.com\r\n" + sBuena,
                                      sBuena + sBuena, sBuena + "host: localhost:" + p + "\r\n"}) {
        SCOPED_TRACE(sHosts);
        const std::string r = s.PedirCrudo("GET /img/otro.png HTTP/1.1\r\n" + sHosts + "Connection: close\r\n\r\n");
        EXPECT_EQ(r.rfind("HTTP/1.1 400", 0), 0u) << r.substr(0, 100);
        EXPECT_EQ(r.find("OTRO"), std::string::npos);
    }
    // The same raw request with a single Host succeeds, so the 400s above come from the repeated
    // header and not from how the request is built.
    const std::string r = s.PedirCrudo("GET /img/otro.png HTTP/1.1\r\n" + sBuena + "Connection: close\r\n\r\n");
    EXPECT_EQ(r.rfind("HTTP/1.1 200", 0), 0u) << r.substr(0, 100);
}

TEST_F(ServidorTest, SoloEnLaInterfazLocal)
{
    QHostAddress externa;
    // Keeps the last IPv4 address that is not loopback; which one it is does not matter, since the
    // server must be unreachable through any of them.
    for (const QHostAddress& a : QNetworkInterface::allAddresses())
        if (a.protocol() == QAbstractSocket::IPv4Protocol && !a.isLoopback()) externa = a;
    if (externa.isNull()) GTEST_SKIP() << "no address other than loopback";
    QTcpSocket sock;
    sock.connectToHost(externa, quint16(s.Puerto()));
    // False both when the connection is refused at once and when nothing answers within 2 s.
    EXPECT_FALSE(sock.waitForConnected(2000));
}

TEST_F(ServidorTest, CarpetaDeEstudioVaciaEsLaDelPrograma)
{
    TServidorPrueba::Escribir(s.Programa() + "img/prog.png", "PROGRAMA");
    // While a study folder is set, the program folder is not searched, not even for a file that
    // the study lacks.
    EXPECT_EQ(s.Pedir("/img/prog.png").nEstado, 404);
    s.servidor->PonerCarpetaEstudio(QString());
    EXPECT_EQ(s.Pedir("/img/prog.png").sCuerpo, "PROGRAMA");
    // The program folder takes the place of the study and is not added to it: a file served before
    // the change is now missing.
    EXPECT_EQ(s.Pedir("/img/otro.png").nEstado, 404);
}

TEST_F(ServidorTest, LineasDeDepuracionSoloConElLog)
{
    QSignalSpy espia(s.servidor.get(), &THiloWebServer::LineaDepuracion);
    s.Pedir("/img/otro.png");
    // Lets any delivery still queued for this thread arrive, so that the zero below is not read
    // too early.
    QCoreApplication::processEvents();
    EXPECT_EQ(espia.count(), 0);

    s.servidor->PonerLogActivo(true);
    s.Pedir("/img/otro.png");
    s.Pedir("/entrevistas/scripts/app.js");
    s.Pedir("/entrevistas/foto.jpg");   // the study path is logged before the test
    // wait() reports only signals that arrive after it is called, so lines already recorded make
    // it time out; the count covers that case. The loop then allows up to 50 waits of 100 ms for
    // the remaining lines.
    ASSERT_TRUE(espia.wait(5000) || espia.count() > 0);
    for (int i = 0; i < 50 && espia.count() < 3; ++i) espia.wait(100);
    // Three requests must give exactly three lines, one for each and none left from the request
    // made with the log off. It is fatal because the lines below index the list.
    ASSERT_EQ(espia.count(), 3);
    EXPECT_EQ(espia[0][0].toString(), s.Estudio() + "img/otro.png");
    EXPECT_EQ(espia[1][0].toString(), s.Html() + "entrevistas/scripts/app.js");
    EXPECT_EQ(espia[2][0].toString(), s.Estudio() + "entrevistas/foto.jpg");
}

// Checks the parsing of the header apart from HTTP, with file sizes small enough to follow by
// hand. nFin is the last byte included: "BYTES=3-" on 10 bytes gives 3 to 9, and "bytes=-3" on a
// file of 2 is cut to 0 to 1. An end too large for 64 bits is cut to the last byte in the same
// way. A sign, a trailing comma or a stray letter makes the header count as absent, which gives
// Completo.
TEST(RangoPedidoTest, FormasDeRango)
{
    struct {
        const char* sRango;
        qint64 nTam;
        TRangoPedido::TClase clase;
        qint64 nInicio, nFin;
    } aCasos[] = {
        {"bytes=0-0", 1, TRangoPedido::Parcial, 0, 0},
        {"BYTES=3-", 10, TRangoPedido::Parcial, 3, 9},
        {"bytes=-3", 2, TRangoPedido::Parcial, 0, 1},
        {"bytes=9-99999999999999999999999", 10, TRangoPedido::Parcial, 9, 9},
        {"bytes=10-", 10, TRangoPedido::Insatisfacible, 0, -1},
        {"bytes=-0", 0, TRangoPedido::Insatisfacible, 0, -1},
        {"bytes=0-", 0, TRangoPedido::Insatisfacible, 0, -1},
        {"bytes=", 10, TRangoPedido::Completo, 0, -1},
        {"bytes=1-2,", 10, TRangoPedido::Completo, 0, -1},
        {"bytes=+1-2", 10, TRangoPedido::Completo, 0, -1},
        {"bytes=1-2x", 10, TRangoPedido::Completo, 0, -1},
        {"", 10, TRangoPedido::Completo, 0, -1},
    };
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sRango);
        const TRangoPedido r = RangoPedido(c.sRango, c.nTam);
        EXPECT_EQ(r.clase, c.clase);
        // The bounds have a meaning only for a partial range, so the 0 and -1 in the other rows
        // are fillers that are never compared.
        if (r.clase != TRangoPedido::Parcial) continue;
        EXPECT_EQ(r.nInicio, c.nInicio);
        EXPECT_EQ(r.nFin, c.nFin);
    }
}

TEST(ApartarCabecerasTest, SoloLasDeEseNombreDeLaCabeza)
{
    // Two requests in one buffer, as a client that does not wait for answers sends them. Only the
    // first head may be touched: its two Range headers are taken out in order, with or without a
    // blank after the colon and in any letter case. "X-Range" merely ends in that name, and
    // "/range:" belongs to the request line, so both stay, as does the Range of the second
    // request.
    QByteArray s = "GET /range: HTTP/1.1\r\nHost: a\r\nRange: bytes=1-2\r\nX-Range: 3\r\nrange:bytes=4-\r\n\r\n"
                   "GET / HTTP/1.1\r\nRange: bytes=9-\r\n\r\n";
    EXPECT_EQ(ApartarCabeceras(s, "Range"), (QList<QByteArray>{"bytes=1-2", "bytes=4-"}));
    EXPECT_EQ(s, "GET /range: HTTP/1.1\r\nHost: a\r\nX-Range: 3\r\n\r\nGET / HTTP/1.1\r\nRange: bytes=9-\r\n\r\n");
    // This head lacks the blank line that ends it, so no value is reported from it yet.
    QByteArray sIncompleta = "GET / HTTP/1.1\r\nRange: bytes=1-2\r\n";
    EXPECT_TRUE(ApartarCabeceras(sIncompleta, "Range").isEmpty());
}

// The plain answer for paths no HTTP client sends.
TEST(AtenderPeticionTest, RutasQueNingunClienteEnvia)
{
    TServidorPrueba s;
    TServidorPrueba::Escribir(s.Estudio() + "a.png", "A");
    // The folders are passed by hand and AtenderPeticion is called directly, so neither the client
    // nor the server's own parsing can reject or alter the path first.
    TCarpetasServidor c{s.Html(), s.Estudio(), s.Programa(), true};
    EXPECT_EQ(AtenderPeticion(QByteArray("/a.png"), c).nEstado, 200);
    // The length is given because a QByteArray built from the literal alone would stop at the zero
    // byte and become "/a.png", which is served. The 8 bytes are the six of "/a.png", the zero and
    // the 'x'.
    EXPECT_EQ(AtenderPeticion(QByteArray("/a.png\0x", 8), c).nEstado, 404);
    EXPECT_EQ(AtenderPeticion(QByteArray(), c).nEstado, 404);
    EXPECT_EQ(AtenderPeticion(QByteArray("a.png"), c).nEstado, 404);   // no leading '/': "" + ".png"
    const TRespuestaHttp r = s.Pedir("/a.png");
    EXPECT_EQ(r.sCuerpo, "A");
}

}  // namespace

namespace {

// The folder and log switch that the program sets reach the running server.
TEST(ServidorEstado, LaCarpetaDelEstudioLlegaAlServidor)
{
    TServidorPrueba s;
    ASSERT_TRUE(s.servidor->Activo());
    QTemporaryDir otro;
    TServidorPrueba::Escribir(s.Estudio() + "img/cual.png", "PRIMERO");
    TServidorPrueba::Escribir(otro.path() + "/img/cual.png", "SEGUNDO");
    PonerServidorWeb(s.servidor.get());
    // Crear already gave the server this folder, so the first answer only sets the starting point;
    // the change to the second folder is what shows that the program's setting arrives.
    PonCarpetaEstudio(s.Estudio());
    EXPECT_EQ(s.Pedir("/img/cual.png").sCuerpo, "PRIMERO");
    // The separator is added because path() has none at the end, and the folder paths used here
    // end in one.
    PonCarpetaEstudio(otro.path() + '/');
    EXPECT_EQ(s.Pedir("/img/cual.png").sCuerpo, "SEGUNDO");
    // Withdraws the server before s is destroyed, since the global state outlives this test and
    // later ones would otherwise notify a server that is gone. The check below confirms that the
    // callback was removed too.
    PonerServidorWeb(nullptr);
    EXPECT_FALSE(bool(gComun.fnEstadoCambiado));
}

}   // namespace
