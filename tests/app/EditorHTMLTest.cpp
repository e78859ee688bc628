// The HTML editor window: the scripts it sends the page, the page's answers,
// its ways out, the protocol and instructions commands over it.
#include "AjusteTextos.h"
#include "EntornoApp.h"
#include "SalidaDialogo.h"

#include "app/FRDebug.h"
#include "app/FREditorHTML.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"

#include <QAction>
#include <QApplication>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {
// Members are built in declaration order, so the environment has reset the global state and loaded
// its settings before the window exists, and the window is destroyed before the environment is
// torn down. Scripts are recorded only from the connection in the constructor body onwards, in the
// order the navigator emits them.
struct TEditor {
    TEntornoApp ent;
    TFormEditorHTML ed;
    QStringList enviados;
    TEditor()
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        QObject::connect(ed.nav, &TNavegador::ScriptEnviado, [this](const QString& s) { enviados << s; });
    }
};
}   // namespace

TEST(EditorHTML, GuionesAlMostrar)
{
    TEditor t;
    TEstudioQue* e = DameEstudio();
    // Holds one of each awkward piece. The quote becomes @@0@@, backslash plus f becomes @@f@@,
    // and the CR LF pair and the final LF become one space each, which gives a@@0@@b@@f@@ .c{}
    // with a trailing space.
    e->CSS = QStringLiteral("a\"b\\f\r\n.c{}\n");
    e->fModificado = false;
    t.ed.Texto = QStringLiteral("it's \"x\"");
    t.ed.Clase.clear();
    t.ed.fCambiaImg = true;
    t.ed.FormShow();
    const QString sResize = QStringLiteral("tinymce.activeEditor.theme.resizeTo(979,467);");
    const QString sAlto = QStringLiteral("$(\"#divsrc\").css(\"height\",$(\"#divedit\").css(\"height\"));");
    // Comparing the whole list checks the order and also that nothing extra is sent. The size is
    // the unshown window's 999 x 662 less 20 and 195, hence 979 and 467. The resize pair is
    // expected twice, after the editor starts and again after the text is loaded.
    EXPECT_EQ(t.enviados,
              (QStringList{QStringLiteral("iniciarEdicion();"), sResize, sAlto,
                           QStringLiteral("console.log(\"cargar csspelda\")"),
                           QStringLiteral("cargaCSS(\"csspelda\",\"a@@0@@b@@f@@ .c{} \")"),
                           QStringLiteral("console.log(\"cargar cssestilos\")"),
                           QStringLiteral("cargaCSS(\"cssestilos\",\"\");"),
                           QStringLiteral("console.log(\"asignar clase\")"), QStringLiteral("asignaCSS(\"\");"),
                           QStringLiteral("cambiaImgBase=true;"),
                           QStringLiteral("console.log(\"cargar texto it@@1@@s @@0@@x@@0@@\")"),
                           QStringLiteral("cargaTexto(\"it@@1@@s @@0@@x@@0@@\");"), sResize, sAlto}));
    // The study keeps its CSS and is not marked.
    EXPECT_EQ(e->CSS, QStringLiteral("a\"b\\f\r\n.c{}\n"));
    EXPECT_FALSE(e->fModificado);
    // Showing the window leaves it marked as cancelled, so it counts as accepted only if the page
    // later delivers a text.
    EXPECT_TRUE(t.ed.fcancelar);

    // No CSS: the empty call; a class with a quote and a backslash stays inside its literal.
    e->CSS.clear();
    // The class is a, backslash, quote, b. Each special character gains a backslash of its own, so
    // three backslashes precede the quote in the script; the @@ marks used for CSS and text play
    // no part here.
    t.ed.Clase = QStringLiteral("a\\\"b");
    t.ed.fCambiaImg = false;
    // Without this, the checks below could be met by scripts left over from the first FormShow.
    t.enviados.clear();
    t.ed.FormShow();
    EXPECT_TRUE(t.enviados.contains(QStringLiteral("cargaCSS(\"csspelda\",\"\");")));
    EXPECT_TRUE(t.enviados.contains(QStringLiteral("asignaCSS(\"a\\\\\\\"b\");")));
    EXPECT_TRUE(t.enviados.contains(QStringLiteral("cambiaImgBase=false;")));
}

TEST(EditorHTML, TextoYCSSDentroDeSusLiterales)
{
    // Line breaks and tabs vanish without leaving a space, so l1, CR LF, l2 joins into l1l2. A
    // lone backslash is doubled, but one standing before a quote is absorbed with it into a single
    // @@0@@. U+2028 and U+2029 must go as written escapes because older JavaScript engines end a
    // string literal at them.
    const struct {
        const char* sTexto;
        const char* sPagina;
    } textos[] = {
        {"it's \"x\"", "it@@1@@s @@0@@x@@0@@"},
        {"l1\r\nl2\tfin", "l1l2fin"},
        {"C:\\temp\\", "C:\\\\temp\\\\"},
        {"dice \\\"hola\\\"", "dice @@0@@hola@@0@@"},   // the protocol's escaped quotes
        {"a\u2028b\u2029c\u0001", "a\\u2028b\\u2029c\\u0001"},
    };
    for (const auto& c : textos)
        EXPECT_EQ(TFormEditorHTML::TextoParaPagina(QString::fromUtf8(c.sTexto)), QString::fromUtf8(c.sPagina))
            << c.sTexto;
    // Unlike the text, a CSS line break turns into one space, whether it is LF, CR or CR LF, so
    // neighbouring selectors stay apart. Backslash plus f has its own mark, so \f101 gives
    // @@f@@101, while the backslash in a\b is just doubled.
    const struct {
        const char* sCss;
        const char* sPagina;
    } css[] = {
        {"p{font-family:\"Arial Black\"}", "p{font-family:@@0@@Arial Black@@0@@}"},
        {".a\n.b", ".a .b"},
        {".a\r\n.b\r.c", ".a .b .c"},
        {".x{content:\"\\f101\"}", ".x{content:@@0@@@@f@@101@@0@@}"},
        {"a\\b", "a\\\\b"},
    };
    for (const auto& c : css)
        EXPECT_EQ(TFormEditorHTML::CSSParaPagina(QString::fromUtf8(c.sCss)), QString::fromUtf8(c.sPagina)) << c.sCss;
}

TEST(EditorHTML, MenuDeEstilosConNombresRaros)
{
    TEditor t;
    // DameEstilosMenu is static and reads the current study, so the names go there and not into
    // the window. The third one shows that a quote must be escaped in both title and classes, or
    // it would end the literal early.
    DameEstudio()->slClasses = QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("x\"y")};
    EXPECT_EQ(TFormEditorHTML::DameEstilosMenu(),
              QStringLiteral("{title: \"Estilos\", items: [  {title:  \"A\",inline:  \"span\",classes:  \"A\"} , "
                             "{title:  \"b\",inline:  \"span\",classes:  \"b\"} , "
                             "{title:  \"x\\\"y\",inline:  \"span\",classes:  \"x\\\"y\"} ]}"));
}

TEST(EditorHTML, RespuestasDeLaPagina)
{
    TEditor t;
    TFormPrinc* p = t.ent.CrearPrinc();
    // A text is accepted only between both marks, with its line breaks turned into spaces. When
    // the end mark is missing the window stays open and Texto keeps its old value. The closing
    // command counts only as a message of its own: inside a delivered text, or after other words,
    // it closes nothing by itself.
    const struct {
        const char* sMensaje;
        bool fCierra;
        bool fCancelar;
        const char* sTexto;   // Texto afterwards
    } casos[] = {
        {"editor.ProcesaObj(##INI_DISE##<p>a\nb</p>\n##FIN_DISE##)", true, false, "<p>a b</p> "},
        {"editor.ProcesaObj(##INI_DISE##<p>corte", false, true, "antes"},
        {"editor.ProcesaObj(##INI_DISE##dice editor.cierra()##FIN_DISE##)", true, false, "dice editor.cierra()"},
        {"editor.cierra()", true, true, "antes"},
        {"cargar texto editor.cierra()", false, true, "antes"},
        {"editor.ProcesaObj(sin marcas)", false, true, "antes"},
    };
    for (const auto& c : casos) {
        t.ed.Texto = QStringLiteral("antes");
        t.ed.fcancelar = true;
        // QDialog::open returns at once, so the page's message can be handed over directly while
        // the window is up.
        t.ed.open();
        t.ed.navConsoleMessage(QString::fromUtf8(c.sMensaje));
        EXPECT_EQ(!t.ed.isVisible(), c.fCierra) << c.sMensaje;
        EXPECT_EQ(t.ed.fcancelar, c.fCancelar) << c.sMensaje;
        EXPECT_EQ(t.ed.Texto, QString::fromUtf8(c.sTexto)) << c.sMensaje;
        if (c.fCierra) {
            EXPECT_EQ(t.ed.result(), c.fCancelar ? int(QDialog::Rejected) : int(QDialog::Accepted));
        }
        // Closes the window for the rows whose message left it open, so the next row starts from a
        // hidden one.
        t.ed.reject();
    }
    // The cut-off answer is not lost silently: it ends up in the main window's debug memo, which
    // is why this test creates that window.
    EXPECT_TRUE(p->memdepur->toPlainText().contains(QStringLiteral("Error editor - editor.ProcesaObj(##INI_DISE##<p>corte")));
}

TEST(EditorHTML, TamanoYSalidas)
{
    TEditor t;
    EXPECT_EQ(t.ed.size(), QSize(999, 662));
    EXPECT_EQ(t.ed.minimumSize(), QSize(690, 366));
    EXPECT_EQ(t.ed.windowTitle(), QStringLiteral("Editor HTML"));
    t.ed.Texto = QStringLiteral("guardado");
    // Runs through the window's ways out and collects the ones that fail. Afterwards the editor
    // must still count as cancelled and hold the text it was given.
    const QStringList salidas = SalidasQueFallan(&t.ed);
    EXPECT_TRUE(salidas.isEmpty()) << salidas.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t.ed.fcancelar);
    EXPECT_EQ(t.ed.Texto, QStringLiteral("guardado"));
    t.ed.show();
    const QStringList fallos = TextosQueNoCaben(&t.ed);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
    t.ed.hide();
}

// The editor is fitted to the window's outer size, frame included.
TEST(EditorHTML, AjusteAlTamanoExterior)
{
    TEditor t;
    t.ed.show();
    t.ed.resize(800, 500);
    // Lets pending resize and frame events arrive before the outer geometry is read.
    QApplication::processEvents();
    const QRect r = t.ed.frameGeometry();
    // Drops the scripts sent by showing and resizing, so the first one left comes from the direct
    // FormResize call. With no frame, 800 x 500 would give 780 and 305.
    t.enviados.clear();
    t.ed.FormResize();
    ASSERT_FALSE(t.enviados.isEmpty());
    EXPECT_EQ(t.enviados.first().toStdString(),
              QStringLiteral("tinymce.activeEditor.theme.resizeTo(%1,%2);")
                  .arg(r.width() - 20)
                  .arg(r.height() - 195)
                  .toStdString());
    t.ed.hide();
}

TEST(EditorHTML, ProtocoloEInstrucciones)
{
    TEditor t;
    TFormPrinc* p = t.ent.CrearPrinc();
    gApp.FormEditorHTML = &t.ed;
    RegistrarDialogosEditor();
    TEstudioQue* e = DameEstudio();
    // The commands work on the texts of this language, so language 1 must still be empty at the
    // end.
    gEdicion.nIdiomaEdicion = 2;
    e->GuardaProtocolo(2, QStringLiteral("dice \"sí\"\r\nsegunda"));
    e->GuardaInstrucciones(2, QStringLiteral("inst"));
    for (const bool fProtocolo : {true, false}) {
        // The cancelled pass goes first, while the original text is still stored; the accepted
        // pass then overwrites it. That is why the received protocol is checked only when
        // cancelling.
        for (const bool fCancelar : {true, false}) {
            // The class starts non-empty so that finding it empty later proves the executor ran.
            QString sRecibido, sClase = QStringLiteral("sin tocar");
            bool fImgAlMostrar = false;
            // Stands in for the user: it copies what the window was given, then leaves a new text
            // even when cancelling, so the command must discard it because of the cancellation and
            // not because nothing changed.
            EstablecerEjecutorModal([&](QDialog& d) {
                EXPECT_EQ(&d, &t.ed);
                sRecibido = t.ed.Texto;
                sClase = t.ed.Clase;
                fImgAlMostrar = t.ed.fCambiaImg;
                t.ed.Texto = QStringLiteral("<p>nuevo</p>");
                t.ed.fcancelar = fCancelar;
                return fCancelar ? int(QDialog::Rejected) : int(QDialog::Accepted);
            });
            e->fModificado = false;
            const QString sAntes = fProtocolo ? e->RetornaProtocolo(2) : e->RetornaInstrucciones(2);
            if (fProtocolo)
                p->BtnProtocoloItemClick();
            else
                p->BtnInstruccionesItemClick();
            if (fProtocolo && fCancelar) {
                EXPECT_EQ(sRecibido, QStringLiteral("dice \\\"sí\\\"<br>segunda"));
            }
            EXPECT_TRUE(sClase.isEmpty());
            EXPECT_TRUE(fImgAlMostrar);
            // The image flag is on only while the dialog runs; the command has to switch it off
            // again on both outcomes.
            EXPECT_FALSE(t.ed.fCambiaImg);
            const QString sDespues = fProtocolo ? e->RetornaProtocolo(2) : e->RetornaInstrucciones(2);
            EXPECT_EQ(sDespues, fCancelar ? sAntes : QStringLiteral("<p>nuevo</p>"));
            EXPECT_EQ(e->fModificado, !fCancelar);
        }
    }
    // Only the editing language's texts changed.
    EXPECT_TRUE(e->RetornaProtocolo(1).isEmpty());
    // The menu entries reach the same commands.
    EstablecerEjecutorModal([&](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_TRUE(p->EjecutarItemTransferencia(QStringLiteral("omProtocolo")));
    // The executor, the registration and the pointer are global, yet refer to objects local to
    // this test, so they are reset before those objects go.
    EstablecerEjecutorModal(nullptr);
    RegistrarDialogo(QStringLiteral("TFormEditorHTML"), nullptr);
    gApp.FormEditorHTML = nullptr;
}

TEST(EditorHTML, ConsolaDosVecesUnaSolaVentana)
{
    TEditor t;
    // Filters by title as well as type, so debug windows opened for something else are not
    // counted.
    auto ventanas = [] {
        QList<TFormDebug*> l;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<TFormDebug*>(w); d && d->windowTitle() == QStringLiteral("Editor")) l << d;
        return l;
    };
    t.ed.depurnav->trigger();
    ASSERT_EQ(ventanas().size(), 1);
    EXPECT_TRUE(t.ed.FDevToolLoaded);
    ventanas().first()->close();
    // Triggering again after a close must end with one visible window, not a second one beside a
    // hidden first.
    t.ed.depurnav->trigger();
    ASSERT_EQ(ventanas().size(), 1);
    EXPECT_TRUE(ventanas().first()->isVisible());
    EXPECT_EQ(t.ed.depurnav->shortcut(), QKeySequence(QStringLiteral("Ctrl+F12")));
}
