/*
 * Exercises two things: the probe that tells whether a web address answers, and the showing of a
 * help topic as a message, a local page or an online page. The probe tests talk to a local server
 * whose prepared reply decides the result. The topic tests share a fixture with a temporary
 * program folder, and what they write there before calling MostrarAyuda selects the route. Help
 * windows outlive that call, so the tests look them up among the application's top-level widgets.
 */
#include "common_ui/Ayuda.h"
#include "common_ui/EstadoComunUI.h"
#include "common_ui/FRAyuda.h"
#include "ServidorPrueba.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

QList<TFormAyuda*> VentanasAyuda()
{
    QList<TFormAyuda*> l;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TFormAyuda*>(w)) l << f;
    return l;
}

void CerrarVentanasAyuda()
{
    for (TFormAyuda* f : VentanasAyuda()) f->close();
    // Deferred deletions need an event loop, and none runs during teardown, so they are delivered
    // by hand. A window still pending would stay among the top-level widgets and upset the counts
    // of the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class Ayuda : public ::testing::Test {
protected:
    void TearDown() override
    {
        CerrarVentanasAyuda();
        ReiniciarEstadoComunUI();
    }
    TCarpetaProgramaTemporal programa;
    TRegistroMensajes registro;
};

}

TEST(UrlAccesible, AnswersByTheFirst130Bytes)
{
    struct Caso {
        const char* nombre;
        QByteArray respuesta;
        bool fEsperado;
    };
    // The 404 row answers true, so an error status alone does not make an address unreachable; the
    // text at the start of the body matters. In the 130-byte row, 200 filler characters push
    // "Access Denied" past the part that is examined.
    const QList<Caso> casos = {
        {"page", TServidorPrueba::Http("<html>Ayuda</html>"), true},
        {"error page still answers", TServidorPrueba::Http("<html>No existe</html>", "404 Not Found"), true},
        {"denied", TServidorPrueba::Http("<html><body>Access Denied</body></html>", "403 Forbidden"), false},
        {"denied beyond 130 bytes", TServidorPrueba::Http(QByteArray(200, 'x') + "Access Denied"), true},
        {"empty body", TServidorPrueba::Http(""), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TServidorPrueba servidor(c.respuesta);
        EXPECT_EQ(UrlAccesible(servidor.Url(), 5000), c.fEsperado);
        EXPECT_TRUE(servidor.peticion.contains("User-Agent: VarEdu\r\n")) << servidor.peticion.toStdString();
    }
}

TEST(UrlAccesible, SilentServerRefusedPortAndBadAddressesAnswerFalse)
{
    TServidorPrueba mudo{QByteArray()};
    EXPECT_FALSE(UrlAccesible(mudo.Url(), 300));

    quint16 nPuerto;
    {
        // Port 0 lets the system pick a free port. The listener dies at the end of the block,
        // leaving a known port where connections are refused.
        QTcpServer s;
        ASSERT_TRUE(s.listen(QHostAddress::LocalHost, 0));
        nPuerto = s.serverPort();
    }
    EXPECT_FALSE(UrlAccesible(QStringLiteral("http://127.0.0.1:%1/").arg(nPuerto), 2000));

    for (const char* s : {"", "no es una url", "ftp://127.0.0.1/", "file:///etc/passwd"})
        EXPECT_FALSE(UrlAccesible(QString::fromLatin1(s), 300)) << s;
}

TEST_F(Ayuda, WithoutHelpSiteOrFolderTheUserIsTold)
{
    // True does not mean that a window opened: it is also the answer when the user only gets a
    // message.
    EXPECT_TRUE(MostrarAyuda(10031));
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
    // One sentence naming the topic, then the folder alone on the second line.
    const QStringList sl = registro.mensajes[0].sTexto.split(u'\r');
    ASSERT_EQ(sl.size(), 2) << registro.mensajes[0].sTexto.toStdString();
    EXPECT_EQ(sl[0], QStringLiteral("La ayuda no está instalada (tema 10031): copie sus páginas en la carpeta"));
    EXPECT_EQ(QDir::fromNativeSeparators(sl[1]), CarpetaAyudaLocal());
    EXPECT_TRUE(VentanasAyuda().isEmpty());
}

TEST_F(Ayuda, LocalFolderShowsTheTopicPage)
{
    programa.Escribir("ayuda/10031.html", "<html><body><p>Tema de prueba</p></body></html>");
    EstablecerArchivoAyuda();
    EXPECT_EQ(gComunUI.sCarpetaAyuda, programa.Ruta() + "ayuda/");

    EXPECT_TRUE(MostrarAyuda(10031));
    ASSERT_EQ(VentanasAyuda().size(), 1);
    TFormAyuda* f = VentanasAyuda()[0];
    EXPECT_EQ(f->ncontext, 10031);
    EXPECT_EQ(f->windowTitle(), "Ayuda");
    EXPECT_TRUE(f->Browser->toPlainText().contains("Tema de prueba"));
    EXPECT_TRUE(registro.mensajes.isEmpty());

    // A topic without a page still opens its own window, beside the first one, and reports the
    // error there. The loop finds it by ncontext because the order of top-level widgets is not
    // fixed.
    EXPECT_TRUE(MostrarAyuda(99));
    ASSERT_EQ(VentanasAyuda().size(), 2);
    for (TFormAyuda* g : VentanasAyuda())
        if (g->ncontext == 99) {
            EXPECT_EQ(g->edit1->text(), "Error en la página");
        }
}

TEST_F(Ayuda, OnlineSiteShowsIndexPageOfTheTopic)
{
    TServidorPrueba servidor(TServidorPrueba::Http("<html><body><p>Ayuda en linea</p></body></html>"));
    // The address is stored without its final slash, and RaizAyudaEnLinea must give it back with
    // one, since the page name is appended directly.
    programa.Escribir("vorlith.json", "{\"ayuda\": {\"url\": \"" + servidor.Url().chopped(1).toUtf8() + "\"}}");
    ASSERT_EQ(RaizAyudaEnLinea(), servidor.Url());

    EXPECT_TRUE(MostrarAyuda(10182));
    ASSERT_EQ(VentanasAyuda().size(), 1);
    TFormAyuda* f = VentanasAyuda()[0];
    EXPECT_EQ(f->DireccionTema().toString(), servidor.Url() + "index.html?10182.html");
    // The page arrives asynchronously, so events are processed for up to five seconds until its
    // text appears.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->Browser->toPlainText().contains("Ayuda en linea"); }, 5000));
    EXPECT_TRUE(servidor.peticion.contains("GET /index.html?10182.html "));
}
