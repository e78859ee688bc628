// The web-service client against a fake platform on loopback: paths,
// headers, body bytes, replies, TLS, proxy, upload parts, downloads.
#include "PlataformaFalsa.h"
#include "TestSupport.h"
#include "common/Globales.h"
#include "platform/ClienteHttp.h"
#include "remote/ConexRemotaDat.h"
#include "remote/EstadoRemoto.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <httplib.h>

namespace {

// The method's name follows the last slash, so each call has a path of its own under this script.
const char* const sScript = "/html/sulvane_web_service/pelda_web_service.php/";

// The client keeps its state in gRemoto and AjustesHttp(), which outlive a single test. The
// fixture resets both before and after, so that a proxy, a CA file or a build number set by one
// test does not reach the next.
class ClienteRemoto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReiniciarEstadoRemoto();
        // Set after the reset so that the reset can't undo it. The answer is fixed, so the tests
        // do not depend on the machine's own network.
        gRemoto.HayConexion = [] { return true; };
        AjustesHttp() = TAjustesHttp();
    }
    void TearDown() override
    {
        ReiniciarEstadoRemoto();
        // This also drops the wire recorder, whose lambda refers to a local variable of the upload
        // test and must not be called once that test is over.
        AjustesHttp() = TAjustesHttp();
    }
    TPlataformaFalsa::TPeticion Ultima(const TPlataformaFalsa& p)
    {
        // With no request recorded the result is an empty one, so the comparison fails with a
        // message; last() must not be called on an empty list.
        const auto l = p.Peticiones();
        return l.isEmpty() ? TPlataformaFalsa::TPeticion() : l.last();
    }
    // The program folder for the test; downloads land in its temp subfolder.
    TCarpetaProgramaTemporal carpeta;
    // Collects the messages meant for the user, so that a test can check their text and caption.
    TRegistroMensajes mensajes;
};

TEST_F(ClienteRemoto, ConectaPideLaVersionYCadaLlamadaLlevaSusCabecerasYSuCuerpo)
{
    TPlataformaFalsa p;
    // The blank in front and the line end behind must be trimmed off before the reply is compared.
    p.Responde(QStringLiteral("conecta"), " \"conectado\"\r\n");
    // The part before the semicolon becomes the server's version and the part after it the build.
    p.Responde(QStringLiteral("comprobarWebService"), "\"4.1;2431\"");
    // One call makes two requests: the greeting first, then the version query.
    EXPECT_TRUE(conecta(p.Url()));
    EXPECT_EQ(gRemoto.sVersionServidor, QStringLiteral("4.1"));
    EXPECT_EQ(gRemoto.sBuildServidor, QStringLiteral("2431"));
    const auto l = p.Peticiones();
    // The checks below index both requests, so any other count has to stop the test.
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].ruta, QByteArray(sScript) + "conecta");
    EXPECT_EQ(l[0].cuerpo, "[\"conectado\"]");
    EXPECT_EQ(l[0].Cabecera("Accept"), "text/javascript");
    EXPECT_EQ(l[0].Cabecera("Content-Type"), "application/json");
    EXPECT_EQ(l[0].Cabecera("Content-Encoding"), "utf-8");
    EXPECT_EQ(l[0].Cabecera("User-Agent"), "Mozilla/5.0");
    EXPECT_EQ(l[0].Cabecera("Connection"), "keep-alive");
    EXPECT_TRUE(l[0].Cabecera("Authorization").isEmpty());
    EXPECT_TRUE(l[1].cuerpo.isEmpty());   // no array at all

    // Without its quotes the word is no greeting.
    p.Responde(QStringLiteral("conecta"), "conectado");
    EXPECT_FALSE(conecta(p.Url()));
    // "1": the build selects the MD5 form, the version stays.
    p.Responde(QStringLiteral("comprobarWebService"), "1");
    QString sBuild;
    comprobarWebService(p.Url(), sBuild);
    EXPECT_EQ(sBuild, QStringLiteral("1"));
    EXPECT_EQ(gRemoto.sVersionServidor, QStringLiteral("4.1"));
}

TEST_F(ClienteRemoto, CuerposConSusDosFormasEnWindows1252)
{
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("comprobarUsuario"), "{\"id_usuario\":\"7\",\"id_nivel\":3}");
    p.Responde(QStringLiteral("eliminarFichero"), "\"1\"");
    p.Responde(QStringLiteral("insertarAccionSis"), "1");
    // The password is a p, a quote and a backslash, so both characters that JSON must escape are
    // covered.
    EXPECT_TRUE(comprobarUsuario(p.Url(), QString::fromUtf8("año"), QStringLiteral("p\"\\")));
    // The ñ travels as the single byte F1, not as the two bytes of UTF-8. This method separates
    // its values with a comma and a blank and adds two empty strings; the two calls below use a
    // bare comma.
    EXPECT_EQ(Ultima(p).cuerpo, QByteArray("[\"a\xf1o\", \"p\\\"\\\\\", \"\", \"\"]"));
    // The parsed reply stays in gRemoto.RespuestaWS, where callers read its members after the
    // call.
    EXPECT_EQ(JLeeTexto(gRemoto.RespuestaWS.as_object(), "id_usuario"), QStringLiteral("7"));
    // The reply is "1" in quotes here and a bare 1 for the next call; both count as success.
    EXPECT_TRUE(eliminarFichero(p.Url(), QStringLiteral("EST1"), QStringLiteral("a.png")));
    EXPECT_EQ(Ultima(p).cuerpo, "[\"EST1\",\"a.png\"]");
    EXPECT_TRUE(insertarAccionSis(p.Url(), QStringLiteral("3"), QStringLiteral("EST1"), QStringLiteral("7"),
                                  QStringLiteral("38")));
    EXPECT_EQ(Ultima(p).cuerpo, "[\"3\",\"EST1\",\"7\",\"38\"]");
}

TEST_F(ClienteRemoto, RechazosRespuestasMalasYEstados)
{
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("comprobarUsuario"), "{\"id_usuario\":\"7\"}");
    // A good reply has to be stored first, or there would be nothing to see kept.
    ASSERT_TRUE(comprobarUsuario(p.Url(), QStringLiteral("u"), QStringLiteral("p")));
    const json::value antes = gRemoto.RespuestaWS;
    // "-1" refuses and keeps the earlier reply.
    p.Responde(QStringLiteral("comprobarUsuario"), "  -1 ");
    p.Responde(QStringLiteral("comprobarConfUsu"), "-1");
    p.Responde(QStringLiteral("obtenerEstudiosUsuario"), "-1");
    EXPECT_FALSE(comprobarUsuario(p.Url(), QStringLiteral("u"), QStringLiteral("p")));
    EXPECT_FALSE(comprobarConfUsu(p.Url(), QStringLiteral("7")));
    // This method returns a number, so a refusal comes back as -1 and not as false.
    EXPECT_EQ(obtenerEstudiosUsuario(p.Url(), QStringLiteral("7")), -1);
    EXPECT_EQ(gRemoto.RespuestaWS, antes);
    // Not JSON: an error naming the method, the reply kept.
    p.Responde(QStringLiteral("obtenerEstudiosUsuario"), "<html>oops");
    try {
        // The call has to throw; the line after it is reached only when it did not.
        obtenerEstudiosUsuario(p.Url(), QStringLiteral("7"));
        ADD_FAILURE() << "no error";
    } catch (const EErrorHttp& e) {
        EXPECT_TRUE(e.Mensaje().contains(QLatin1String("obtenerEstudiosUsuario"))) << e.Mensaje().toStdString();
    }
    EXPECT_EQ(gRemoto.RespuestaWS, antes);
    // A status outside 2xx names it; no route is a transport error.
    p.Responde(QStringLiteral("existeEstudio"), "{}", 500);
    try {
        existeEstudio(p.Url(), QStringLiteral("E"));
        ADD_FAILURE() << "no error";
    } catch (const EErrorHttp& e) {
        // The exception carries the HTTP status as a number besides naming it in the text.
        EXPECT_EQ(e.Estado(), 500);
        EXPECT_TRUE(e.Mensaje().contains(QLatin1String("500")));
    }
    // Nothing is expected to listen on port 1. A failed connection throws, whereas a wrong
    // greeting only makes conecta return false, so callers can tell the two apart.
    EXPECT_THROW(conecta(QStringLiteral("http://127.0.0.1:1")), EErrorHttp);
    // Missing members count as existing.
    p.Responde(QStringLiteral("existeEstudio"), "{}");
    p.Responde(QStringLiteral("existeDirectorioRemoto"), "{\"existe\":-1}");
    // The reply {} has no "existe" member and counts as yes; only the explicit -1 below counts as
    // no.
    EXPECT_TRUE(existeEstudio(p.Url(), QStringLiteral("E")));
    EXPECT_FALSE(existeDirectorioRemoto(p.Url(), QStringLiteral("E")));
}

TEST_F(ClienteRemoto, FormaDelPasswordSegunElBuild)
{
    // These are 32 hexadecimal digits in mixed case, the length of an MD5 in text form. Such a
    // password is sent as it stands, neither hashed again nor changed in case.
    const QString sHex = QStringLiteral("0123456789abcdefABCDEF0123456789");
    // Builds 2431 and 1 get the MD5 of the password, build 2432 the password itself.
    struct {
        const char* sBuild;
        QString sPass;
        QString sEnviado;
    } casos[] = {
        {"2431", QStringLiteral("secreto"), MD5Hex(QStringLiteral("secreto"))},
        {"2431", sHex, sHex},
        {"2432", QStringLiteral("secreto"), QStringLiteral("secreto")},
        {"1", QStringLiteral("x"), QStringLiteral("9dd4e461268c8034f5c8564e155c67a6")},
    };
    for (const auto& c : casos) {
        // FormaPassword takes the build from the shared state and not from an argument, so it has
        // to be set before each call.
        gRemoto.sBuildServidor = QLatin1String(c.sBuild);
        EXPECT_EQ(FormaPassword(c.sPass), c.sEnviado) << c.sBuild;
    }
    // With no build known there is no way to choose the form, so the call throws instead of
    // sending either one.
    gRemoto.sBuildServidor.clear();
    EXPECT_THROW(FormaPassword(QStringLiteral("x")), EErrorHttp);
    // Characters outside ASCII count as '?'.
    EXPECT_EQ(MD5Hex(QString::fromUtf8("ñ")), MD5Hex(QStringLiteral("?")));
}

TEST_F(ClienteRemoto, FicherosPermitidos)
{
    // An extension in capitals passes but the mixed "c.Js" does not. In "dir.png/x" the dot
    // belongs to the folder, so the name counts as having no allowed extension.
    const struct {
        const char* s;
        bool f;
    } casos[] = {{"a.krm", true}, {"B.JS", true}, {"c.Js", false}, {"sin", false}, {"d.j", true},
                 {"e.woff2", true}, {"f.exe", false}, {"dir.png/x", false}};
    for (const auto& c : casos) EXPECT_EQ(EsFicheroPermitido(QLatin1String(c.s)), c.f) << c.s;
}

TEST_F(ClienteRemoto, TlsConLaCAdeLaPruebaYCertificadoNoConfiableRechazado)
{
    QTemporaryDir dir;
    TCertificadosPrueba buenos, malos;
    ASSERT_TRUE(buenos.Crear(dir.filePath(QStringLiteral("buenos"))));
    ASSERT_TRUE(malos.Crear(dir.filePath(QStringLiteral("malos")), false));
    // The servers are given pointers to the certificates, which are declared first and so outlive
    // them.
    TPlataformaFalsa p(&buenos), q(&malos);
    for (TPlataformaFalsa* x : {&p, &q}) {
        // Both servers would answer correctly, so a failure below can only come from the TLS
        // check.
        x->Responde(QStringLiteral("conecta"), "\"conectado\"");
        x->Responde(QStringLiteral("comprobarWebService"), "1");
    }
    // Without the test's CA nothing is trusted.
    EXPECT_THROW(conecta(p.Url()), EErrorHttp);
    // From here on the first server's CA is trusted; the second server's certificate comes from a
    // separate set.
    AjustesHttp().sFicheroCA = buenos.sCA;
    EXPECT_TRUE(conecta(p.Url()));
    EXPECT_THROW(conecta(q.Url()), EErrorHttp);
    // The refusal comes during the handshake, before any request is sent, so no body reaches a
    // server that was not accepted.
    EXPECT_TRUE(q.Peticiones().isEmpty());
}

TEST_F(ClienteRemoto, ProxyConPuertoYCredencialesYSinProxyEnLaSubida)
{
    TPlataformaFalsa proxy;
    proxy.Responde(QStringLiteral("conecta"), "\"conectado\"");
    proxy.Responde(QStringLiteral("comprobarWebService"), "1");
    proxy.Responde(QStringLiteral("uploadKRM"), "\"subido\"");
    // A second fake platform plays the proxy and answers the calls itself.
    gRemoto.Proxy = TProxyHttp{QStringLiteral("127.0.0.1"), proxy.Puerto(), QStringLiteral("usu"), QStringLiteral("pw")};
    // Names under .invalid never resolve, so the call can only succeed if it goes through the
    // proxy.
    const QString sDestino = QStringLiteral("http://servidor.invalid");
    EXPECT_TRUE(conecta(sDestino));
    const auto l = proxy.Peticiones();
    ASSERT_FALSE(l.isEmpty());
    // A proxy gets the whole URL in the request line, not just the path.
    EXPECT_EQ(l[0].ruta, QByteArray("http://servidor.invalid") + sScript + "conecta");
    EXPECT_EQ(l[0].Cabecera("Proxy-Authorization"), "Basic " + QByteArray("usu:pw").toBase64());
    // A user without a password sends no password; no user sends no credentials.
    gRemoto.Proxy.sPassword.clear();
    conecta(sDestino);
    // The colon stays even when the password is empty, as Basic credentials need it.
    EXPECT_EQ(Ultima(proxy).Cabecera("Proxy-Authorization"), "Basic " + QByteArray("usu:").toBase64());
    gRemoto.Proxy.sUsuario.clear();
    // A password alone must not produce the header; the user name decides.
    gRemoto.Proxy.sPassword = QStringLiteral("pw");
    conecta(sDestino);
    EXPECT_TRUE(Ultima(proxy).Cabecera("Proxy-Authorization").isEmpty());

    // The upload never goes through the client's proxy.
    TPlataformaFalsa p;
    p.Responde(QStringLiteral("uploadKRM"), "\"subido\"");
    QFile f(carpeta.Archivo(QStringLiteral("E1_20261227.zip")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("PK\x03\x04zip");
    f.close();
    QByteArray cable;
    // Keeps the raw bytes sent, since the order of the parts can only be seen on the wire.
    AjustesHttp().GrabadorCable = [&cable](const QByteArray& b) { cable += b; };
    QString sRespuesta;
    // The proxy is still set in gRemoto at this point, so an unchanged count shows that the upload
    // went past it.
    const int nAntes = int(proxy.Peticiones().size());
    EXPECT_EQ(SubirKRM(p.Url(), QStringLiteral("7"), QStringLiteral("E1"), QStringLiteral("0"), QStringLiteral("3"),
                       f.fileName(), true, true, nullptr, sRespuesta),
              QStringLiteral("subido"));
    EXPECT_EQ(proxy.Peticiones().size(), nAntes);
    ASSERT_EQ(p.Peticiones().size(), 1);
    // The parts in their order, the package first.
    qsizetype nPos = -1;
    for (const char* s : {"name=\"data\"; filename=\"E1_20261227.zip\"", "application/octet-stream", "name=\"idusu\"",
                          "name=\"codest\"", "name=\"eskrm\"", "name=\"esnuevo\"", "name=\"idest\"", "name=\"idnivel\""}) {
        const qsizetype n = cable.indexOf(s);
        // Each search starts at the beginning of the bytes, so a part out of order gives a smaller
        // position than the one before. A missing part gives -1, which fails as well because nPos
        // is never below -1.
        EXPECT_GT(n, nPos) << s;
        nPos = n;
    }
    EXPECT_FALSE(cable.contains("Proxy-Authorization"));

    // A failed POST says so and gives nothing back.
    EXPECT_TRUE(SubirKRM(QStringLiteral("http://127.0.0.1:1"), QStringLiteral("7"), QStringLiteral("E1"),
                         QStringLiteral("0"), QStringLiteral("3"), f.fileName(), true, true, nullptr, sRespuesta)
                    .isEmpty());
    // Unlike the calls that throw, a failed upload is told to the user in a message and shows to
    // the caller only as an empty result.
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.startsWith(QLatin1String("Error encountered during POST: ")));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Error subiendo"));
}

TEST_F(ClienteRemoto, DescargaSoloNombresDeFicheroAlCarpetaTemp)
{
    TPlataformaFalsa p;
    p.Fichero(QStringLiteral("E1"), QStringLiteral("a b.png"), "imagen");
    qint64 nUltimo = 0;
    EXPECT_TRUE(DescargarFichero(p.Url(), QStringLiteral("E1"), QStringLiteral("a b.png"),
                                 [&nUltimo](qint64, qint64 n) { nUltimo = n; }));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("temp/a b.png")), "imagen");
    // The callback's second number has reached 6 at the end, the length of "imagen".
    EXPECT_EQ(nUltimo, 6);
    // The blank is encoded in the URL only; the file on disk keeps it.
    EXPECT_EQ(Ultima(p).ruta, "/html/view/estudios/E1/a%20b.png");
    // 404: the warning, nothing written.
    EXPECT_FALSE(DescargarFichero(p.Url(), QStringLiteral("E1"), QStringLiteral("no.png"), nullptr));
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("temp/no.png"))));
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().sCaption, QStringLiteral("Error al descargar fichero"));
    // Names from the server that are not bare file names are never fetched.
    const int nPeticiones = int(p.Peticiones().size());
    // The names try a step up, a subfolder, the parent folder itself, a backslash, a control
    // character and an empty name.
    for (const char* s : {"../fuera.txt", "sub/x.png", "..", "a\\b.png", "c\x01.png", ""})
        EXPECT_FALSE(DescargarFichero(p.Url(), QStringLiteral("E1"), QString::fromLatin1(s), nullptr)) << s;
    // An unchanged count shows that the names were refused before any request was made.
    EXPECT_EQ(p.Peticiones().size(), nPeticiones);
    // From the temp folder, "../fuera.txt" would have landed right here in the program folder.
    EXPECT_FALSE(QFile::exists(carpeta.Archivo(QStringLiteral("fuera.txt"))));
}

TEST_F(ClienteRemoto, EscapeCancelaUnaLlamadaDelHiloPrincipal)
{
    httplib::Server lento;
    lento.Post(".*", [](const httplib::Request&, httplib::Response& r) {
        // The reply takes 1500 ms and the key is posted after 200 ms, so Escape arrives while the
        // call is still waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        r.set_content("\"conectado\"", "text/plain");
    });
    // The system picks a free port. Binding before the thread starts makes the number known here.
    const int nPuerto = lento.bind_to_any_port("127.0.0.1");
    // Listening blocks until the server is stopped, so it needs a thread of its own.
    std::thread hilo([&] { lento.listen_after_bind(); });
    while (!lento.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    QWidget ventana;
    bool fPintado = false;   // the loop kept running while the call waited
    // The timer can only fire if conecta keeps the event loop running while it waits.
    QTimer::singleShot(200, &ventana, [&] {
        fPintado = true;
        // Qt takes ownership of a posted event and deletes it, so it has to come from new and must
        // not be deleted here.
        QCoreApplication::postEvent(&ventana, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    });
    try {
        conecta(QStringLiteral("http://127.0.0.1:%1").arg(nPuerto));
        ADD_FAILURE() << "not cancelled";
    } catch (const EErrorHttp& e) {
        // Cancelling throws the same type as a transport error; only the message tells them apart.
        EXPECT_EQ(e.Mensaje(), QStringLiteral("Operación cancelada"));
    }
    EXPECT_TRUE(fPintado);
    // The server must stop before the join, because the thread ends only when listening does.
    lento.stop();
    hilo.join();
}

TEST_F(ClienteRemoto, UnServidorMudoNoColgaraElPrograma)
{
    httplib::Server mudo;
    mudo.Post(".*", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        r.set_content("\"conectado\"", "text/plain");
    });
    const int nPuerto = mudo.bind_to_any_port("127.0.0.1");
    std::thread hilo([&] { mudo.listen_after_bind(); });
    while (!mudo.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The limit of one second without data runs out well before the server's 2500 ms are over, so
    // the call gives up first.
    AjustesHttp().nSegundosSinDatos = 1;
    EXPECT_THROW(conecta(QStringLiteral("http://127.0.0.1:%1").arg(nPuerto)), EErrorHttp);
    // Stopping comes first here too, or the join would wait for ever.
    mudo.stop();
    hilo.join();
}

}   // namespace
