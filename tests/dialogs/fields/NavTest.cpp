/*
 * Exercises the round trip between a Qt dialog and a web page where zones are drawn on a picture.
 * SentenciasMapa turns the dialog's fields into JavaScript statements, LeeMensajeMapa reads the
 * page's answer from a console line, and TFormNav joins the two around a TNavegador. The first
 * tests take the two functions alone, the next feeds load and console events to the dialog by
 * hand, and the last runs the real page from a THiloWebServer. The dialog's fields are both input
 * and output, so they are set before the load and read after the message that closes it.
 */
#include "dialogs/fields/FRNav.h"

#include "AjusteTextos.h"
#include "ArranqueWeb.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"
#include "browser/THiloWebServer.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "platform/TNavegador.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A text that breaks a badly escaped statement.
const QString sRaro = QStringLiteral("a \"b\" \\c\r\nd") + QChar(0x2028) + QStringLiteral("e (f)");

}   // namespace

// Each value reaches its global as written: the statement is evaluated by a
// JavaScript reading of the literal (JSON reads the same escapes).
TEST(MapaZonas, Sentencias)
{
    // The list gives the code "1" before the tool "t", while the statements put tools at index 3
    // and codigos at index 4, so a swap of the two would show here.
    const QStringList s = SentenciasMapa(7051, {QStringLiteral("img.png"), QStringLiteral("1,2,3,4"), QStringLiteral("1"),
                                                QStringLiteral("t"), sRaro});
    ASSERT_EQ(s.size(), 7);
    EXPECT_EQ(s[0], QStringLiteral("puerto = \"7051\";"));
    EXPECT_EQ(s[1], QStringLiteral("imagen = \"img.png\";"));
    EXPECT_EQ(s[2], QStringLiteral("zonas = \"1,2,3,4\";"));
    EXPECT_EQ(s[3], QStringLiteral("tools = \"t\";"));
    EXPECT_EQ(s[4], QStringLiteral("codigos = \"1\";"));
    // A raw line break inside a quoted literal is a syntax error in JavaScript, and U+2028 counted
    // as one before ES2019, so CR, LF and U+2028 must all leave as escapes.
    EXPECT_EQ(s[5], QStringLiteral("textos = \"a \\\"b\\\" \\\\c\\r\\nd\\u2028e (f)\";"));
    // The call comes after the six assignments, so the globals already hold their values when it
    // runs.
    EXPECT_EQ(s[6], QStringLiteral("cargarmapa();"));
    for (const QString& l : s) EXPECT_FALSE(l.contains(QLatin1Char('\n')) || l.contains(QChar(0x2028))) << l.toStdString();
}

TEST(MapaZonas, MensajesDeConsola)
{
    // The two flags are independent: one line can carry both a cancel and an accept. A key absent
    // from the object reads as an empty string, and an argument that is not a complete JSON object
    // sets neither flag. The text "x (y) z)" shows that the first closing parenthesis cannot be
    // taken as the end of the message.
    struct {
        const char* sMensaje;
        bool fCancelar, fAceptar;
        const char *sPos, *sTools, *sCods, *sTextos;
    } casos[] = {
        {"mapa.cancelar()", true, false, "", "", "", ""},
        {"mapa.aceptar({\"pos\":\"1,2,3,4\",\"tools\":\"t\",\"cods\":\"5\",\"textos\":\"x (y) z)\"})", false, true,
         "1,2,3,4", "t", "5", "x (y) z)"},
        {"mapa.aceptar({\"pos\":\"1,2,3,4\",\"cods\":\"5\"})", false, true, "1,2,3,4", "", "5", ""},
        {"mapa.aceptar( {\"textos\":\"\\\"q\\\"\\r\\n\\u2028\"} )", false, true, "", "", "", "\"q\"\r\n\xe2\x80\xa8"},
        {"mapa.aceptar(nada)", false, false, "", "", "", ""},
        {"mapa.aceptar({\"pos\":\"1\"", false, false, "", "", "", ""},
        {"mapa.aceptar([1])", false, false, "", "", "", ""},
        {"hola mapa", false, false, "", "", "", ""},
        {"mapa.cancelar() mapa.aceptar({\"pos\":\"9\"})", true, true, "9", "", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sMensaje);
        const TMensajeMapa m = LeeMensajeMapa(QString::fromUtf8(c.sMensaje));
        EXPECT_EQ(m.fCancelar, c.fCancelar);
        EXPECT_EQ(m.fAceptar, c.fAceptar);
        EXPECT_EQ(m.z.sZonas, QString::fromUtf8(c.sPos));
        EXPECT_EQ(m.z.sTool, QString::fromUtf8(c.sTools));
        EXPECT_EQ(m.z.sCod, QString::fromUtf8(c.sCods));
        EXPECT_EQ(m.z.sTxt, QString::fromUtf8(c.sTextos));
    }
}

TEST(MapaZonas, VentanaSinPagina)
{
    // CargarMapa is not called here, so load and console events are passed straight to the
    // dialog's handlers.
    TFormNav f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Navegador"));
    EXPECT_EQ(f.Depurar->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F12));
    EXPECT_EQ(f.Reload->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F5));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    QStringList scripts;
    // Each statement sent to the page arrives here as one signal, which makes the count of seven
    // below the length of the SentenciasMapa list.
    QObject::connect(f.nav, &TNavegador::ScriptEnviado, [&](const QString& s) { scripts << s; });
    f.sTxt = sRaro;
    // Another address (an error page) gets nothing.
    f.CargaTerminada(QUrl(QStringLiteral("http://localhost:1/otra.html")));
    EXPECT_TRUE(scripts.isEmpty());
    // With no map loaded the dialog's port is still 0, so the address for port 0 is the one it
    // takes as its own.
    f.CargaTerminada(TFormNav::DireccionMapa(0));
    ASSERT_EQ(scripts.size(), 7);
    EXPECT_EQ(scripts[5], SentenciasMapa(0, {QString(), QString(), QString(), QString(), sRaro})[5]);
    // Console messages: an answer without an object keeps the window open.
    f.open();
    f.MensajeConsola(QStringLiteral("mapa.aceptar(sin objeto)"));
    f.MensajeConsola(QStringLiteral("otra cosa"));
    EXPECT_TRUE(f.isVisible());
    // The answer below has no "tools" key, so this old value must be replaced by an empty one and
    // not survive.
    f.sTool = QStringLiteral("viejo");
    // When cancel and accept share a line, accept decides the result.
    f.MensajeConsola(QStringLiteral("mapa.cancelar()mapa.aceptar({\"pos\":\"1,1,9,9\"})"));
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.sZonas, QStringLiteral("1,1,9,9"));
    EXPECT_EQ(f.sTool, QString());
    // The accepted answer hid the dialog, so it is opened again to receive the cancel.
    f.open();
    f.MensajeConsola(QStringLiteral("mapa.cancelar()"));
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // "Depurar" asks for the developer tools titled "Mapa", once loaded.
    QStringList titulos;
    // The flag comes by reference and the dialog keeps it between calls: the first trigger sees
    // false and sets it, the second sees true and adds the "+".
    gEnlacesApp.AbrirDevTools = [&](TNavegador*, const QString& s, bool& fCargado) {
        titulos << s + (fCargado ? QStringLiteral("+") : QString());
        fCargado = true;
    };
    f.Depurar->trigger();
    f.Depurar->trigger();
    EXPECT_EQ(titulos, (QStringList{"Mapa", "Mapa+"}));
    // The hook set above is global and captures titulos by reference, so it must not outlive this
    // test.
    ReiniciarEnlacesApp();
}

// The real page through the real local server: the values go in, a zone is
// drawn by script, and the answer comes back on the console.
TEST(MapaZonas, PaginaDelServidor)
{
    TCarpetaProgramaTemporal carpeta;
    TOpcionesServidor o;
    // Port 0 lets the system pick a free one; the real number is read from PuertoWeb() once the
    // server has started.
    o.nPuerto = 0;
    o.sCarpetaHtml = QStringLiteral(VORLITH_RUNTIME_DIR "/");
    o.sCarpetaPrograma = carpeta.Ruta();
    THiloWebServer servidor(o);
    ASSERT_TRUE(servidor.Iniciar());
    // At 200 x 150 the picture holds both the starting zone and the drag that ends at (120, 110).
    QImage img(200, 150, QImage::Format_RGB32);
    img.fill(Qt::white);
    QByteArray png;
    QBuffer b(&png);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");

    auto f = std::make_unique<TFormNav>();
    f->sImg = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    f->sZonas = QStringLiteral("10,10,50,40");
    f->sCod = QStringLiteral("7");
    f->sTool = QStringLiteral("consejo");
    f->sTxt = sRaro;
    // The fields are filled first because they become statements when the page finishes loading.
    f->CargarMapa(servidor.PuertoWeb());
    f->open();
    QWebEnginePage* p = f->nav->Pagina();
    // runJavaScript answers through a callback, so the helper waits for it, up to 10 seconds, to
    // hand the value back as a plain return.
    auto evaluar = [&](const QString& s) {
        QVariant r;
        bool fHecho = false;
        p->runJavaScript(s, [&](const QVariant& v) {
            r = v;
            fHecho = true;
        });
        EsperarHasta([&] { return fHecho; }, 10000);
        return r;
    };
    // The typeof guard makes the expression false, read as 0, until the page's script exists; it
    // becomes 1 once the single starting zone has been taken.
    ASSERT_TRUE(EsperarHasta(
        [&] { return evaluar(QStringLiteral("typeof mapa === 'object' && mapa.zonas().length")).toInt() == 1; }, 30000))
        << "the page did not take the zones";
    EXPECT_EQ(evaluar(QStringLiteral("textos")).toString(), sRaro);
    EXPECT_EQ(evaluar(QStringLiteral("puerto")).toString(), QString::number(servidor.PuertoWeb()));
    // The page's pure part, in the same view.
    EXPECT_EQ(evaluar(QStringLiteral("JSON.stringify(ZonasMapa.leer('5,5,1,1#x#2,2,8,8', 'a#b#c', '', 't1##t3'))")).toString(),
              QStringLiteral("[{\"x1\":1,\"y1\":1,\"x2\":5,\"y2\":5,\"cod\":\"a\",\"tool\":\"\",\"txt\":\"t1\"},"
                             "{\"x1\":2,\"y1\":2,\"x2\":8,\"y2\":8,\"cod\":\"c\",\"tool\":\"\",\"txt\":\"t3\"}]"));
    // "#" separates the zones' values in the answer, so one inside a tool text is turned into a
    // space: "a#b" leaves as "a b".
    EXPECT_EQ(evaluar(QStringLiteral("ZonasMapa.mensajeAceptar([{x1:1,y1:2,x2:3,y2:4,cod:'1',tool:'a#b',txt:''}])")).toString(),
              QStringLiteral("mapa.aceptar({\"pos\":\"1,2,3,4\",\"tools\":\"a b\",\"cods\":\"1\",\"textos\":\"\"})"));
    // The point (7, 7) lies in both zones, and the later one wins; a point outside them all gives
    // -1.
    EXPECT_EQ(evaluar(QStringLiteral("ZonasMapa.zonaEn(ZonasMapa.leer('0,0,10,10#5,5,20,20'), 7, 7)")).toInt(), 1);
    EXPECT_EQ(evaluar(QStringLiteral("ZonasMapa.zonaEn(ZonasMapa.leer('0,0,10,10'), 30, 7)")).toInt(), -1);
    // The next code is one above the highest numeric code: "4" and "x" give 5, with "x" ignored.
    EXPECT_EQ(evaluar(QStringLiteral("ZonasMapa.siguienteCodigo(ZonasMapa.leer('0,0,9,9#0,0,9,9', '4#x'))")).toString(),
              QStringLiteral("5"));
    // A drag from (60, 70) to (120, 110) over the picture.
    evaluar(QStringLiteral(
        "(function () { var l = document.getElementById('lienzo'), r = l.getBoundingClientRect();"
        "  function ev(t, x, y, d) { (d || l).dispatchEvent(new MouseEvent(t, {bubbles: true, button: 0,"
        "    clientX: r.left + x, clientY: r.top + y})); }"
        "  ev('mousedown', 60, 70); ev('mousemove', 90, 90); ev('mouseup', 120, 110, document);"
        "  document.getElementById('ztxt').value = 'nueva (2)';"
        "  document.getElementById('btnAceptar').click(); })()"));
    ASSERT_TRUE(EsperarHasta([&] { return !f->isVisible(); }, 10000));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    // The new zone is appended after a "#". Its code follows from the starting one, 7 giving 8.
    EXPECT_EQ(f->sZonas, QStringLiteral("10,10,50,40#60,70,120,110"));
    EXPECT_EQ(f->sCod, QStringLiteral("7#8"));
    // The trailing "#" stands for the new zone's empty tool, which keeps the tools in step with
    // the zones by position.
    EXPECT_EQ(f->sTool, QStringLiteral("consejo#"));
    EXPECT_EQ(f->sTxt, sRaro + QStringLiteral("#nueva (2)"));
    // The dialog and its page go before the server that feeds them stops.
    f.reset();
    servidor.Detener();
}
