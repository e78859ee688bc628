// The HTML editor window over the built editor page (TinyMCE) on the real
// local server: what the user sees, what "Aceptar" and "Cancelar" return,
// scripts of a text kept but never run, no request leaving the local server.
#include "EntornoApp.h"
#include "SalidaDialogo.h"

#include "app/FREditorHTML.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/JsonUtil.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"

#include <QFileInfo>
#include <QMutex>
#include <QTest>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestInterceptor>
#include <gtest/gtest.h>

namespace {
// Every address the page asks for.
class TEspiaPeticiones : public QWebEngineUrlRequestInterceptor {
public:
    // Only records the address and lets the request go on unchanged, so the page behaves as it
    // would without the spy.
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        QMutexLocker l(&m);
        urls << info.requestUrl();
    }
    // Returns a copy taken under the lock, so a caller can loop over it while new requests are
    // still being added.
    QList<QUrl> Urls()
    {
        QMutexLocker l(&m);
        return urls;
    }

private:
    QMutex m;
    QList<QUrl> urls;
};

// The built runtime (TinyMCE and jQuery copied in) lives beside the program.
QString RuntimeConstruido() { return QFileInfo(QStringLiteral(VORLITH_PROGRAMA)).absolutePath() + QLatin1Char('/'); }

// Each test gets a new window, server and spy. The tests drive the page with EjecutaJS and read it
// back through console lines collected in mensajes, which is why the helpers below print markers
// and wait for them.
class EditorHTMLNavegador : public ::testing::Test {
protected:
    // Declared first, so the environment with its pathhtml setting exists before the server and is
    // destroyed after it.
    TEntornoApp ent{[](boost::json::object& doc) { doc["database"].as_object()["pathhtml"] = AJson(RuntimeConstruido()); }};
    THiloWebServer servidor;
    TEspiaPeticiones espia;
    std::unique_ptr<TFormEditorHTML> ed;
    // Console lines of the page in order of arrival. Valor empties this list, so a test that needs
    // an earlier line must look at it before calling Valor or Mostrar.
    QStringList mensajes;

    void SetUp() override
    {
        // A missing TinyMCE copy stops the test here, instead of showing up later as a long wait
        // for an editor that never starts.
        ASSERT_TRUE(QFileInfo::exists(RuntimeConstruido() + QStringLiteral("entrevistas/lib/tinymce/tinymce.min.js")));
        ASSERT_TRUE(servidor.Iniciar());
        PonerServidorWeb(&servidor);
        // Set before the page is loaded, so the very first request is recorded too.
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(&espia);
        NuevoEstudio(QStringLiteral("Prueba"));
        // Filled in before InitEditor, because the first test expects these two names in the style
        // menu.
        DameEstudio()->slClasses = QStringList{QStringLiteral("A"), QStringLiteral("b")};
        ed = std::make_unique<TFormEditorHTML>();
        gApp.FormEditorHTML = ed.get();
        // Connected before Cargar, so script errors during loading end up in the failure text of
        // the asserts below.
        QObject::connect(ed->nav, &TNavegador::MensajeConsola, [this](const QString& s) { mensajes << s; });
        bool fCargada = false;
        QObject::connect(ed->nav, &TNavegador::CargaTerminada, [&](bool f) { fCargada = f; });
        ed->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/entrevistas/editor.html").arg(servidor.PuertoWeb())));
        ASSERT_TRUE(EsperarHasta([&] { return fCargada; }, 60000));
        ASSERT_TRUE(Listo()) << mensajes.join(QLatin1Char('\n')).toStdString();
        // The editor has to be waited for again after this call, since the earlier Listo only
        // answers for the one created by the page load.
        ed->InitEditor();
        ASSERT_TRUE(Listo()) << mensajes.join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override
    {
        // The global pointer is cleared before the window is destroyed, so nothing can reach a
        // deleted window through gApp.
        gApp.FormEditorHTML = nullptr;
        ed.reset();
        QCoreApplication::processEvents();
        // The default profile outlives the fixture and does not own the interceptor. Left in
        // place, it would point to a destroyed espia in the next test. The server pointer is
        // cleared for the same reason.
        QWebEngineProfile::defaultProfile()->setUrlRequestInterceptor(nullptr);
        PonerServidorWeb(nullptr);
    }
    // The editor is up (after a load or a re-creation).
    bool Listo()
    {
        // The page polls itself every 50 ms and prints the marker once, after stopping its timer.
        // This also covers the time when tinymce.get still returns null.
        ed->nav->EjecutaJS(QStringLiteral(
            "(function(){ var iv = setInterval(function(){ var e = tinymce.get('texto');"
            " if (e && e.initialized) { clearInterval(iv); console.log('prueba.listo'); } }, 50); })();"));
        const bool f = EsperarHasta([&] { return mensajes.contains(QStringLiteral("prueba.listo")); }, 30000);
        // Removes the marker so that the next call waits for a new one instead of accepting this
        // one.
        mensajes.removeAll(QStringLiteral("prueba.listo"));
        return f;
    }
    // A value the page computes, through a console line.
    QString Valor(const QString& sExpr)
    {
        const QString sMarca = QStringLiteral("prueba.valor:");
        mensajes.clear();
        // Joining to a string turns every result into text: a length of 0 comes back as "0" and a
        // boolean as "true". The brackets keep an expression with its own operators in one piece.
        // If it throws, no marker is printed and the wait runs out.
        ed->nav->EjecutaJS(QStringLiteral("console.log('prueba.valor:' + (") + sExpr + QStringLiteral("));"));
        if (!EsperarHasta([&] {
                for (const QString& m : mensajes)
                    if (m.startsWith(sMarca)) return true;
                return false;
            }, 20000))
            return QStringLiteral("<sin respuesta>");
        for (const QString& m : mensajes)
            if (m.startsWith(sMarca)) return m.mid(sMarca.size());
        return QString();
    }
    // Shows the text and waits until the editor holds it.
    void Mostrar(const QString& sTexto)
    {
        // Texto is set before open(). The text must not be empty, because the wait ends only when
        // the content length is no longer "0".
        ed->Texto = sTexto;
        ed->open();
        ASSERT_TRUE(EsperarHasta([&] { return Valor(QStringLiteral("tinymce.get('texto').getContent().length")) != QLatin1String("0"); }, 20000));
    }
    void Pulsar(const char* sBoton)
    {
        // The id goes into the script without escaping, so pass plain ids only. The click runs the
        // page's own handler, and the window being hidden is the sign that the answer has arrived.
        ed->nav->EjecutaJS(QStringLiteral("document.getElementById('%1').click();").arg(QLatin1String(sBoton)));
        EsperarHasta([&] { return !ed->isVisible(); }, 20000);
    }
};
}   // namespace

// The same window is opened four times in a row, so each step starts from the state the previous
// one left.
TEST_F(EditorHTMLNavegador, MuestraAceptaYCancela)
{
    // Before the program hands a text in, "Aceptar" sends nothing.
    mensajes.clear();
    // The marker is printed by the same script after the click, so a line sent directly by the
    // click would already be in mensajes when the wait ends.
    ed->nav->EjecutaJS(QStringLiteral("iniciarEdicion(); document.getElementById('btnAceptar').click();"
                                      " console.log('prueba.pulsado');"));
    ASSERT_TRUE(EsperarHasta([&] { return mensajes.contains(QStringLiteral("prueba.pulsado")); }, 10000));
    EXPECT_TRUE(mensajes.filter(QStringLiteral("editor.ProcesaObj(")).isEmpty());
    // Tags, an apostrophe and double quotes together check that the text survives quoting on the
    // way into the page and back.
    Mostrar(QStringLiteral("<b>hola</b> it's \"x\""));
    EXPECT_EQ(Valor(QStringLiteral("tinymce.get('texto').getBody().textContent")), QStringLiteral("hola it's \"x\""));
    // The style menu holds the study's classes.
    EXPECT_EQ(Valor(QStringLiteral("JSON.stringify(tinymce.get('texto').options.get('style_formats')[0].items.map("
                                   "function(i){ return i.title + '=' + i.classes; }))")),
              QStringLiteral("[\"A=A\",\"b=b\"]"));
    // Sized as the program asked.
    EXPECT_EQ(Valor(QStringLiteral("tinymce.get('texto').getContainer().style.width")),
              QString::number(ed->frameGeometry().width() - 20) + QStringLiteral("px"));
    Pulsar("btnAceptar");
    EXPECT_FALSE(ed->isVisible());
    EXPECT_FALSE(ed->fcancelar);
    // Loose text comes back wrapped in one div, with its quotes still plain characters.
    EXPECT_EQ(ed->Texto, QStringLiteral("<div><b>hola</b> it's \"x\"</div>")) << ed->Texto.toStdString();

    Mostrar(QStringLiteral("otro"));
    Pulsar("btnCancelar");
    EXPECT_FALSE(ed->isVisible());
    EXPECT_TRUE(ed->fcancelar);
    // No div around it: after Cancel, Texto is what was handed in, not the editor's content.
    EXPECT_EQ(ed->Texto, QStringLiteral("otro"));

    // A text of one megabyte comes back whole.
    const QString sGrande = QString(1000000, QLatin1Char('x'));
    Mostrar(sGrande);
    Pulsar("btnAceptar");
    EXPECT_FALSE(ed->fcancelar);
    // The wrapper adds 11 characters, so 1000000 go in and 1000011 are expected back.
    EXPECT_EQ(ed->Texto, QStringLiteral("<div>") + sGrande + QStringLiteral("</div>"));

    // With the page up and the keyboard in it, Escape and the close box are Cancel.
    Mostrar(QStringLiteral("tercero"));
    const QStringList salidas = SalidasQueFallan(ed.get());
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
    // The accept before this left fcancelar false, so true here comes from the later opening.
    EXPECT_TRUE(ed->fcancelar);
    EXPECT_EQ(ed->Texto, QStringLiteral("tercero"));

    // Nothing left the local server.
    for (const QUrl& u : espia.Urls())
        EXPECT_TRUE(u.scheme() == QLatin1String("data") || u.scheme() == QLatin1String("blob") ||
                    u.scheme() == QLatin1String("about") || u.host() == QLatin1String("127.0.0.1"))
            << u.toString().toStdString();
    // Without this, a spy that was never called would let the loop above pass on an empty list.
    EXPECT_FALSE(espia.Urls().isEmpty());
}

TEST_F(EditorHTMLNavegador, ScriptsDelTextoNoSeEjecutan)
{
    const QString sTexto = QStringLiteral("<img src=\"no-existe.png\" onerror=\"console.log('prueba.disparado')\">"
                                          "<script>console.log('prueba.ejecutado')</script>fin");
    Mostrar(sTexto);
    // onerror fires only after the image request has failed, so the page gets a second to do so.
    // mensajes is then read directly, because Valor would clear it.
    QTest::qWait(1000);
    EXPECT_FALSE(mensajes.contains(QStringLiteral("prueba.disparado")));
    EXPECT_FALSE(mensajes.contains(QStringLiteral("prueba.ejecutado")));
    Pulsar("btnAceptar");
    EXPECT_FALSE(mensajes.contains(QStringLiteral("prueba.disparado")));
    EXPECT_FALSE(mensajes.contains(QStringLiteral("prueba.ejecutado")));
    EXPECT_FALSE(ed->fcancelar);
    EXPECT_TRUE(ed->Texto.contains(QStringLiteral("onerror=\"console.log('prueba.disparado')\""))) << ed->Texto.toStdString();
    EXPECT_TRUE(ed->Texto.contains(QStringLiteral("<script>console.log('prueba.ejecutado')</script>")))
        << ed->Texto.toStdString();
}

TEST_F(EditorHTMLNavegador, ImagenDeFicheroComoDataURL)
{
    // atob gives one character per byte, which the loop copies into a real File. The first 21
    // characters of the result are exactly "data:image/png;base64", ending before the comma. A
    // false return from leeImagen prints "no" instead.
    const QString sLeer = QStringLiteral(
        "(function(){ var b = atob('iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==');"
        " var a = new Uint8Array(b.length); for (var i = 0; i < b.length; i++) a[i] = b.charCodeAt(i);"
        " var f = new File([a], 'p.png', {type: 'image/png'});"
        " if (!EditorPagina.leeImagen(f, function(u){ console.log('prueba.img:' + u.substring(0, 21)); }))"
        " console.log('prueba.img:no'); })();");
    for (const bool fCambia : {true, false}) {
        // Set before the window opens; the page's cambiaImgBase is then expected to show the same
        // value.
        ed->fCambiaImg = fCambia;
        Mostrar(QStringLiteral("texto"));
        EXPECT_EQ(Valor(QStringLiteral("cambiaImgBase")), fCambia ? QStringLiteral("true") : QStringLiteral("false"));
        mensajes.clear();
        ed->nav->EjecutaJS(sLeer);
        ASSERT_TRUE(EsperarHasta([&] { return !mensajes.filter(QStringLiteral("prueba.img:")).isEmpty(); }, 10000));
        EXPECT_EQ(mensajes.filter(QStringLiteral("prueba.img:")).first(),
                  fCambia ? QStringLiteral("prueba.img:data:image/png;base64") : QStringLiteral("prueba.img:no"));
        // Closes the window without a page button, so the next round opens it afresh with the
        // other flag value.
        ed->reject();
    }
}

// The editor's own texts are Spanish: the language pack is loaded and its
// toolbar shows no English word of a short list.
TEST_F(EditorHTMLNavegador, EditorEnEspanol)
{
    Mostrar(QStringLiteral("<p>hola</p>"));
    EXPECT_EQ(Valor(QStringLiteral("tinymce.get('texto').options.get('language')")), QStringLiteral("es"));
    const QString sBarra =
        Valor(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.tox-editor-header [aria-label], "
                             ".tox-tbtn__select-label'), function(e){ return (e.getAttribute('aria-label') || '') + '|' + "
                             "e.textContent; }).join(';')"));
    // The positive check matters: an empty toolbar text would pass all the English-word checks
    // below.
    EXPECT_TRUE(sBarra.contains(QStringLiteral("Deshacer"))) << sBarra.toStdString();
    for (const char* s : {"Paragraph", "Undo", "Redo", "Bold", "Italic", "Underline", "Bullet list", "Insert/edit link"})
        EXPECT_FALSE(sBarra.contains(QLatin1String(s))) << s << " in " << sBarra.toStdString();
    // A picture is saved only when the variable names a folder, which must already exist.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        ed->grab().save(sDir + QStringLiteral("/editorhtml.png"));
    Pulsar("btnCancelar");
}

// The editor and its buttons fill the window: no empty band below them, at
// the default size and after a resize.
TEST_F(EditorHTMLNavegador, SinFranjaVaciaBajoLosBotones)
{
    Mostrar(QStringLiteral("<p>hola</p>"));
    // Distance from the bottom of the buttons to the bottom of the page. With a height of 662, a
    // bottom at 650 gives 12 and passes; one at 670 gives -8, meaning the buttons are cut off, and
    // fails.
    const QString sHueco = QStringLiteral(
        "String(window.innerHeight - document.getElementById('botones').getBoundingClientRect().bottom)");
    // The first size is repeated at the end to check growing again after shrinking.
    for (const QSize t : {QSize(999, 662), QSize(800, 500), QSize(999, 662)}) {
        SCOPED_TRACE(t.height());
        ed->resize(t);
        // The page learns its new height some time after resize(), so FormResize is called only
        // once both agree.
        EXPECT_TRUE(EsperarHasta([&] { return Valor(QStringLiteral("String(window.innerHeight)")) == QString::number(t.height()); }, 10000));
        ed->FormResize();
        bool fOk = false;
        EXPECT_TRUE(EsperarHasta([&] {
            // fOk tells a real 0 from text that is not a whole number, which toInt also returns as
            // 0.
            const int n = Valor(sHueco).toInt(&fOk);
            return fOk && n >= 0 && n <= 20;
        }, 10000)) << Valor(sHueco).toStdString();
        // The source view takes the editor's height.
        EXPECT_EQ(Valor(QStringLiteral("document.getElementById('divsrc').style.height")),
                  Valor(QStringLiteral("getComputedStyle(document.getElementById('divedit')).height")));
    }
    Pulsar("btnCancelar");
}
