// The page designer: scripts it sends through its sink, the page's console
// commands and the main window's component list.
#include "DisenoPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common/Mensajes.h"
#include "editing/BusquedasNumero.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TPagina.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "model/TVideo.h"
#include "platform/TNavegador.h"

#include <QWebEngineView>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include "common_ui/RegistroDialogos.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// Takes the question's position on the page, counted from 1, not its nPregunta number. The element
// ids and JSON reports below carry nPregunta, so tests read that field from the returned object.
TPregunta* Pregunta(int nPag, int nPreg) { return DamePregunta(nPag, nPreg); }
}   // namespace

// The value handed to SetItemNav and SetItemSessionNav is already a JavaScript literal. The key
// gets quotes added, the value goes in as it comes, so a string needs its own quotes: "ABC" with
// quotes in, setItem("CODESTUDIO", "ABC"); out.
TEST(Diseno, FormasDeSetItemYFireEvent)
{
    // The fixture gives the designer as t.d, the main window as t.p and the captured scripts as
    // t.scripts. Textos with a frame name picks that frame's scripts, and an empty QString picks
    // the main frame's.
    TDiseno t;
    t.d->SetItemNav(QStringLiteral("CODESTUDIO"), QStringLiteral("\"ABC\""));
    t.d->SetItemSessionNav(QStringLiteral("CLASERADIO"), QStringLiteral("\"\""));
    t.d->FireEvnt(QStringLiteral("DIV_PREG_3"), QStringLiteral("dblclick"));
    QStringList l = t.Textos(QStringLiteral("disetarvik"));
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0], QStringLiteral("setItem(\"CODESTUDIO\", \"ABC\");"));
    EXPECT_EQ(l[1], QStringLiteral("setItemSession(\"CLASERADIO\", \"\");"));
    EXPECT_EQ(l[2], QStringLiteral("fireEvent(getElement('DIV_PREG_3'),'dblclick');"));
    // The first script selected frame 1 and showed it in the main frame.
    ASSERT_FALSE(t.Textos(QString()).isEmpty());
    EXPECT_TRUE(t.Textos(QString()).first().startsWith(
        QStringLiteral("document.getElementById(\"disetarvik\").style.display=\"block\"")));
}

TEST(Diseno, SelFrameSoloCambiaUnaVezYNadaAntesDeCargar)
{
    TDiseno t;
    // Three calls give two scripts: the first shows diserwd and hides disetarvik, the repeat finds
    // frame 1 already current and sends nothing, and the last one switches back.
    t.d->SelFrame(1);
    t.d->SelFrame(1);
    t.d->SelFrame(0);
    QStringList l = t.Textos(QString());
    ASSERT_EQ(l.size(), 2);
    EXPECT_TRUE(l[0].startsWith(QStringLiteral("document.getElementById(\"diserwd\").style.display=\"block\"")));
    EXPECT_TRUE(l[0].contains(QStringLiteral("getElementById(\"disetarvik\").style.display=\"none\"")));
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("document.getElementById(\"disetarvik\").style.display=\"block\"")));
    t.scripts.clear();
    // With FCargado false a script is dropped before it reaches the sink, so callers cannot count
    // on EjecutaJS having run anything until the page has loaded.
    t.d->FCargado = false;
    t.d->EjecutaJS(QStringLiteral("x();"));
    EXPECT_TRUE(t.scripts.isEmpty());
}

// Runs the study set-up once per visual style, since frame 1 gets a different ESTILO value for
// each while the rest of the sequence stays the same.
TEST(Diseno, ParamsEstudioSinEncabezadoNiPie)
{
    for (const char* sEstilo : {"ESTANDAR", "RWD"}) {
        TDiseno t;
        // The style is set after the fixture is built and before ParamsEstudio, which reads it
        // during the call.
        DameEstudio()->sVisEstilo = QString::fromLatin1(sEstilo);
        t.d->ParamsEstudio();
        QStringList rwd = t.Textos(QStringLiteral("diserwd")), f1 = t.Textos(QStringLiteral("disetarvik"));
        ASSERT_FALSE(rwd.isEmpty());
        // The clearing call has to be the first script of each frame, ahead of the setItem calls.
        // Both frames are checked for it.
        EXPECT_EQ(rwd.first(), QStringLiteral("limpiarLocalStorage(\"NUEVO\",false);"));
        EXPECT_TRUE(rwd.contains(QStringLiteral("iniciadise();")));
        EXPECT_TRUE(rwd.contains(QStringLiteral("setItem(\"OCULTABARRA\", \"1\");")));
        ASSERT_FALSE(f1.isEmpty());
        EXPECT_EQ(f1.first(), QStringLiteral("limpiarLocalStorage(\"NUEVO\",false);"));
        // Frame 2 is prepared first.
        EXPECT_LT(t.Posicion(QStringLiteral("iniciadise();")), t.Posicion(QStringLiteral("$(\"body\").css(\"height\",\"100%\");")));
        // Both frames get the same study values. Note IDIOMADEFECTO, which goes out as a bare
        // number while its neighbours are quoted strings.
        for (const QStringList* l : {&rwd, &f1}) {
            EXPECT_TRUE(l->contains(QStringLiteral("setItem(\"CODESTUDIO\", \"ABC\");")));
            EXPECT_TRUE(l->contains(QStringLiteral("setItem(\"MODO\", \"Q\");")));
            EXPECT_TRUE(l->contains(QStringLiteral("setItem(\"URLREF\", \"http://127.0.0.1:\");")));
            EXPECT_TRUE(l->contains(QStringLiteral("setItem(\"IDIOMADEFECTO\", 1);")));
            EXPECT_TRUE(l->contains(QStringLiteral("cargaExtern(\"\");")));
            for (const QString& s : *l) {
                // With no header or footer in the study their height keys are left out of this
                // set-up altogether. ActPag is the one that sends them as 0.
                EXPECT_FALSE(s.contains(QLatin1String("ALTOENCABEZADO")));
                EXPECT_FALSE(s.contains(QLatin1String("ALTOPIE")));
            }
        }
        // Frame 1 receives RWD under the name MOBILE, and ESTANDAR goes through unchanged.
        const QString sEstiloEsperado = QString::fromLatin1(sEstilo) == QLatin1String("RWD")
                                            ? QStringLiteral("setItem(\"ESTILO\", \"MOBILE\");")
                                            : QStringLiteral("setItem(\"ESTILO\", \"ESTANDAR\");");
        EXPECT_TRUE(f1.contains(sEstiloEsperado)) << sEstilo;
        // The responsive frame gets no ESTILO key here in either style. It receives one when the
        // style is switched, as the actvis test shows.
        for (const QString& s : rwd) EXPECT_FALSE(s.contains(QLatin1String("\"ESTILO\""))) << s.toStdString();
        // The list is searched for whole strings, so the two spaces after the semicolon are part
        // of what must match.
        EXPECT_TRUE(f1.contains(QStringLiteral("window.localStorage.setItem('VistaActual','Entrevista');  ")));
        // Order of the values of frame 1.
        int a = int(f1.indexOf(QStringLiteral("setItem(\"CODESTUDIO\", \"ABC\");")));
        int b = int(f1.indexOf(QStringLiteral("console.log(\"carga modo Q\");")));
        int c = int(f1.indexOf(sEstiloEsperado));
        int d = int(f1.indexOf(QStringLiteral("setItem(\"TRANSICIONES\", \"\");")));
        // indexOf gives -1 for a script that was not sent. For b, c or d that breaks the chain of
        // comparisons, and a was already shown to be present by the loop above.
        EXPECT_TRUE(a < b && b < c && c < d);
    }
}

TEST(Diseno, EscapesDeCSSYTextos)
{
    // A double quote becomes @@0@@, and \f with one or with two backslashes becomes @@f@@. The
    // carriage return and line feed vanish, while braces pass through untouched.
    EXPECT_EQ(EscapaCSS(QStringLiteral("a\"b\\f{}\r\n\\\\f")), QStringLiteral("a@@0@@b@@f@@{}@@f@@"));
    // What the codes leave cannot end or change the literal.
    EXPECT_EQ(EscapaCSS(QStringLiteral("x\\y")), QStringLiteral("x\\\\y"));
    EXPECT_EQ(EscapaLiteralJS(QStringLiteral("a\\b\nc\"d") + QChar(0x2028) + QChar(1)),
              QStringLiteral("a\\\\b\\nc\\\"d\\u2028\\u0001"));
    TDiseno t;
    DameEstudio()->CSS = QStringLiteral(".c{color:\"red\"}\n");
    t.d->ActCSSDise();
    // The style sheet travels as one literal, so its inner quotes are coded as @@0@@ and its final
    // newline is gone.
    EXPECT_TRUE(t.Hay(QStringLiteral("cargaCSS(\"csspelda\",\".c{color:@@0@@red@@0@@}\");")));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevoTexto(1, 1, QStringLiteral("uno"));
    TTexto* tx = DameTexto(1, 1, 1);
    // The text holds double quotes and ends in a backslash. Sent raw, the quotes would close the
    // script's literal early and the backslash would swallow the closing quote.
    tx->GuardaTexto(gEdicion.nIdiomaEdicion, QStringLiteral("di \"hola\"\\"));
    t.scripts.clear();
    t.d->ActText(tx, true, false);
    // The element id joins the question's nPregunta and the text's nTex with an underscore.
    // Neither is a list position.
    const QString sId = QStringLiteral("DIV_TEXTO_PREG_") + QString::number(Pregunta(1, 1)->nPregunta) +
                        QLatin1Char('_') + QString::number(tx->nTex);
    ASSERT_EQ(t.Textos().size(), 1);
    EXPECT_TRUE(t.Textos().first().startsWith(QStringLiteral("actualizarTexto('") + sId + QStringLiteral("',\"")));
    // Double quotes in a text reach the page as single quotes, unlike the style sheet, where they
    // are coded. The check on the script's ending then shows that the trailing backslash did not
    // escape the literal.
    EXPECT_TRUE(t.Textos().first().contains(QStringLiteral("di 'hola'"))) << t.Textos().first().toStdString();
    EXPECT_TRUE(t.Textos().first().endsWith(QStringLiteral(",\"\");")));
}

// Follows one rule through find, split, edit and put back. ReglaClaseCSS cuts the rule of a class
// out of the sheet, PartesReglaCSS separates selector and body, and ReemplazaReglaCSS writes the
// edited parts over the old rule.
TEST(Diseno, ReglasCSSComoFunciones)
{
    const QString css = QStringLiteral(".a{x:1}.boton {color:red;margin:0}.c{}");
    QString sSel, sCuerpo;
    PartesReglaCSS(ReglaClaseCSS(css, QStringLiteral("boton")), sSel, sCuerpo);
    // The selector keeps the space that stood before the brace, and each declaration in the body
    // goes on its own line for editing.
    EXPECT_EQ(sSel, QStringLiteral(".boton "));
    EXPECT_EQ(sCuerpo, QStringLiteral("color:red;\nmargin:0"));
    // The line break added for editing is taken out again and the neighbouring rules stay as they
    // were. A space is written before the brace on top of the one the selector already carries,
    // hence two.
    EXPECT_EQ(ReemplazaReglaCSS(css, ReglaClaseCSS(css, QStringLiteral("boton")), sSel,
                                QStringLiteral("color:blue;\nmargin:1")),
              QStringLiteral(".a{x:1}.boton  {color:blue;margin:1}.c{}"));
    PartesReglaCSS(ReglaClaseCSS(css, QStringLiteral("c")), sSel, sCuerpo);
    EXPECT_TRUE(sCuerpo.isEmpty());
    // A class that has no rule gives an empty string, not an error.
    EXPECT_TRUE(ReglaClaseCSS(css, QStringLiteral("nada")).isEmpty());
}

// Draws page 1 of a study without header or footer, then the header itself, to compare what each
// sends to the frame.
TEST(Diseno, ActPagDeUnaPaginaYDelEncabezado)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    // Drawing a page must leave the modified flag alone. It starts as true so that a call that
    // cleared it would be noticed.
    DameEstudio()->fModificado = true;
    // Starting from a number other than the page's own proves that ActPag rewrites the box: 7 must
    // turn into 1.
    t.p->EditPag->setText(QStringLiteral("7"));
    t.d->fEditandoTexto = true;
    t.d->ActPag(1);
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_FALSE(t.d->fEditandoTexto);
    QStringList l = t.Textos(QStringLiteral("disetarvik"));
    // Absent header and footer are not just skipped. Their stored objects are removed and their
    // heights set to 0, so that those of a study or page shown earlier do not linger in the frame.
    for (const char* s : {"removeItem('ENCABEZADO');", "removeItem('PIE');", "varenlaz=null;",
                          "setItem(\"ALTOENCABEZADO\",0);", "setItem(\"ALTOENCABEZADOQ\",0);", "setItem(\"ALTOPIE\",0);",
                          "setItem(\"ALTOPIEQ\",0);", "setItem(\"AJUSTAR\",0);", "mostrarNuevaPagina(1, 0, 0);"})
        EXPECT_TRUE(l.contains(QString::fromLatin1(s))) << s;
    EXPECT_TRUE(t.HayEmpieza(QStringLiteral("objPagina = {")));
    EXPECT_TRUE(t.HayEmpieza(QStringLiteral("setItemSession('ARBOLFLUJO',[[")));
    // The stored values have to be in place before mostrarNuevaPagina asks the frame to draw the
    // page.
    EXPECT_LT(t.Posicion(QStringLiteral("setItem(\"AJUSTAR\",0);")), t.Posicion(QStringLiteral("mostrarNuevaPagina(1, 0, 0);")));
    EXPECT_EQ(t.p->EditPag->text(), QStringLiteral("1"));
    EXPECT_EQ(t.p->LabelPag->text(), QStringLiteral("1"));
    // The header: its own keys, no tree, the page box untouched.
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 40);
    t.scripts.clear();
    t.p->EditPag->setText(QStringLiteral("1"));
    // Page number -1 stands for the header and -2 for the footer. The 40 given on creation comes
    // back both as the stored height and as the container's height in pixels.
    t.d->ActPag(-1);
    EXPECT_TRUE(t.HayEmpieza(QStringLiteral("setItem('ENCABEZADO',{")));
    EXPECT_TRUE(t.Hay(QStringLiteral("setItem(\"ALTOENCABEZADO\", 40);")));
    EXPECT_TRUE(t.Hay(QStringLiteral("divContenedor.style.height = \"40px\";")));
    EXPECT_TRUE(t.Hay(QStringLiteral("mostrarEncabezado();")));
    for (const QString& s : t.Textos()) EXPECT_FALSE(s.contains(QLatin1String("ARBOLFLUJO")));
    // The designer's current page does become -1, so nPag and the number in the page box differ
    // while the header is being edited.
    EXPECT_EQ(t.d->nPag, -1);
    EXPECT_EQ(t.p->EditPag->text(), QStringLiteral("1"));
}

// Works out when the study's width and height are swapped. Orientation 1 wants a tall page, 0 a
// wide one, and -1 takes the study's size, turned if the main window is set to rotated.
TEST(Diseno, OrientacionDeLaPagina)
{
    struct {
        int nAncho, nAlto;
        bool fRotPrinc;
        QList<int> orient;
        // The pair is height first, width second, the reverse of nAncho and nAlto above. For an
        // 800 by 600 study, {800, 600} therefore means swapped and {600, 800} means its natural
        // size.
        QList<QPair<int, int>> esperado;   // ALTO, ANCHO per page; (-1,-1) no size
        QList<bool> rotado;
    } casos[] = {
        {800, 600, false, {1, -1}, {{800, 600}, {600, 800}}, {true, false}},
        {600, 800, false, {0}, {{600, 800}}, {true}},
        {600, 800, false, {-1}, {{-1, -1}}, {false}},
        {800, 600, true, {-1}, {{800, 600}}, {true}},
    };
    // In the first case page 1 is swapped to 800 high. Page 2 asks for no orientation, yet its
    // size is still sent, 600 high and 800 wide, to undo the turn left by page 1. The third case
    // starts unturned, so -1 sends no size.
    for (const auto& c : casos) {
        TDiseno t;
        DameEstudio()->longX = c.nAncho;
        DameEstudio()->LongY = c.nAlto;
        t.p->fRotado = c.fRotPrinc;
        for (int i = 0; i < c.orient.size(); ++i) {
            // The fixture already has page 1, so pages are added from the second round on.
            if (i > 0) AnyadePagina(QStringLiteral("P"));
            DamePagina(i + 1)->nOrientacion = c.orient[i];
            // Emptying the list ties the size scripts checked below to this page. The designer
            // itself is kept between pages, because its fRotado from the last page takes part in
            // the decision.
            t.scripts.clear();
            t.d->ActPag(i + 1);
            const auto [nAlto, nAncho] = c.esperado[i];
            // The pair (-1, -1) marks a page for which no ALTOQ may be sent at all.
            if (nAlto < 0) {
                for (const QString& s : t.Textos()) EXPECT_FALSE(s.contains(QLatin1String("\"ALTOQ\"")));
            } else {
                // The leading space here, and the tab further down, belong to the expected script
                // text.
                EXPECT_TRUE(t.Hay(QStringLiteral(" setItem(\"ALTO\",%1);").arg(nAlto)));
                EXPECT_TRUE(t.Hay(QStringLiteral(" setItem(\"ANCHO\",%1);").arg(nAncho)));
                EXPECT_TRUE(t.Hay(QStringLiteral(" setItem(\"ANCHOQ\",%1);").arg(nAncho)));
                EXPECT_TRUE(t.Hay(QStringLiteral("\tsetItem(\"ALTOQ\",%1);").arg(nAlto)));
            }
            EXPECT_EQ(t.d->fRotado, c.rotado[i]) << c.nAncho << " " << i;
        }
    }
}

// First checks the script that updates an image in a question and in the footer, then how SelComp
// turns each kind of component into the id of its page element.
TEST(Diseno, ActImgYSelCompPorClase)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    // The image goes into the second question so that position and index differ: question 2 is
    // pregs[1] in the page's object.
    NuevaImagen(1, 2, QStringLiteral("a.png"));
    TImagen* img = DameImagen(1, 2, 1);
    ASSERT_NE(img, nullptr);
    img->ImgTamW = 30;
    img->ImgTamH = 20;
    const QString nP = QString::number(Pregunta(1, 2)->nPregunta), nI = QString::number(img->nImg);
    t.d->ActImg(img);
    t.scripts.removeFirst();   // frame 1 shown in the main frame
    // The question is indexed by its position less one, but the image by its own number nImg less
    // one.
    const QString r = QStringLiteral("objPagina.pregs[1].imgs[") + QString::number(img->nImg - 1) + QLatin1Char(']');
    ASSERT_EQ(t.Textos().size(), 1);
    EXPECT_EQ(t.Textos().first(),
              r + QStringLiteral(".tamx=\"30\"; ") + r + QStringLiteral(".tamy=\"20\"; ") + r +
                  QStringLiteral(".auto=\"1\"; ") + r + QStringLiteral(".prop=\"0\"; ") + r +
                  QStringLiteral(".cent=\"0\"; ") + r + QStringLiteral(".zoom=\"0\"; redimenImagen(getElement('IMG_PREG_") +
                  nP + QLatin1Char('_') + nI + QStringLiteral("'), getElement('DIV_IMG_PREG_") + nP + QLatin1Char('_') +
                  nI + QStringLiteral("'));"));
    // In the footer.
    NuevoEncabezadoPie(-2, QStringLiteral("Pie"), 30);
    // Header and footer hold their components directly, with no question between, so the question
    // argument is 0.
    NuevaImagen(-2, 0, QStringLiteral("b.png"));
    TImagen* ip = DameImagen(-2, 0, 1);
    ASSERT_NE(ip, nullptr);
    t.scripts.clear();
    t.d->ActImg(ip);
    const QString sId = QStringLiteral("DIV_IMG_PIE_") + QString::number(ip->nImg);
    // The footer lives in the frame's storage as JSON, not in objPagina. The script must read it,
    // change the image and store it again before resizing, or the change would be missing when the
    // footer is next read.
    EXPECT_TRUE(t.Textos().first().startsWith(QStringLiteral("encabpie = JSON.parse(getItem(\"PIE\")); encabpie.imgs[")));
    EXPECT_TRUE(t.Textos().first().contains(QStringLiteral("setItem(\"PIE\",encabpie); redimenImagen(")));
    EXPECT_TRUE(t.Textos().first().endsWith(QStringLiteral("getElement('") + sId + QStringLiteral("'));")));
    // Selection ids by kind.
    TPregunta* q = Pregunta(1, 2);
    TVariableQue* v = Campo(1, 2, "V1");
    NuevoTexto(1, 2, QStringLiteral("t"));
    TTexto* tx = DameTexto(1, 2, 1);
    // Kind 2 is a question, 3 a text, 5 an image and 6 a field. Kind 9 yields an empty id but
    // still sends its event, and kind 10 needs no component because the selector has a fixed id.
    struct {
        int nTipo;
        const TVisualComp* vc;
        const TPregunta* preg;
        QString sId;
    } casos[] = {{2, q, q, QStringLiteral("DIV_PREG_") + nP},
                 {3, tx, q, QStringLiteral("DIV_TEXTO_PREG_") + nP + QLatin1Char('_') + QString::number(tx->nTex)},
                 {5, img, q, QStringLiteral("DIV_IMG_PREG_") + nP + QLatin1Char('_') + nI},
                 {5, ip, DameEncabezadoPie(-2), sId},
                 {6, v, q, QStringLiteral("DIV_VAR_V1")},
                 {9, v, q, QString()},
                 {10, nullptr, q, QStringLiteral("DIV_SELECTOR")}};
    for (const auto& c : casos) {
        t.scripts.clear();
        t.d->SelComp(c.nTipo, c.vc, c.preg);
        ASSERT_EQ(t.Textos().size(), 2) << c.nTipo;
        EXPECT_EQ(t.Textos()[0], QStringLiteral("console.log(\"firevent\");"));
        EXPECT_EQ(t.Textos()[1], QStringLiteral("fireEvent(getElement('") + c.sId + QStringLiteral("'),'dblclick');"));
    }
    // Kinds 1 and 4 have nothing to select in the page, so no script at all goes out, not even the
    // log line.
    for (int nTipo : {1, 4}) {
        t.scripts.clear();
        t.d->SelComp(nTipo, q, q);
        EXPECT_TRUE(t.scripts.isEmpty());
    }
    // The component the page reported last is not selected again.
    t.d->SelVC = tx;
    t.scripts.clear();
    t.d->SelComp(3, tx, q);
    EXPECT_TRUE(t.scripts.isEmpty());
    t.d->ParamsEstudio();
    // Setting up the study again forgets the remembered component, so the next SelComp is sent
    // even for the same one.
    EXPECT_EQ(t.d->SelVC, nullptr);
}

// OrdenesDise cuts a console message into orders without carrying them out. An order with an
// argument keeps the opening parenthesis in its name, and one without keeps both.
TEST(Diseno, DespachadorDeOrdenes)
{
    struct {
        const char* sMensaje;
        QStringList nombres;
        QStringList args;
    } casos[] = {
        {"dise.procesaObj({\"a\":1})", {"dise.procesaObj("}, {"{\"a\":1}"}},
        {"dise.actTexto({\"p\":1});", {"dise.actTexto("}, {"{\"p\":1}"}},
        {"dise.rwd.actTexto({\"p\":1});", {"dise.rwd.actTexto("}, {"{\"p\":1}"}},
        {"dise.visCSS(boton)", {"dise.visCSS("}, {"boton"}},
        {"dise.hotkey(-)", {"dise.hotkey("}, {"-"}},
        {"actvis(3)", {"actvis("}, {"3"}},
        {"dise.finrecalc([])", {"dise.finrecalc("}, {"[]"}},
        {"dise.editando_texto()", {"dise.editando_texto()"}, {""}},
        {"dise.salir_editando_texto()", {"dise.salir_editando_texto()"}, {""}},
        {"dise.cargado() recuperarfoco() diserwd.recarga()", {"dise.cargado()", "recuperarfoco()", "diserwd.recarga()"},
         {"", "", ""}},
        {"dise.actTexto(", {"dise.actTexto("}, {""}},
        {"nada", {}, {}},
    };
    for (const auto& c : casos) {
        QList<TOrdenDise> o = TFormdisPag::OrdenesDise(QString::fromUtf8(c.sMensaje));
        // The sizes must agree before the loop, which indexes the expected names and arguments by
        // the position of the order found.
        ASSERT_EQ(o.size(), c.nombres.size()) << c.sMensaje;
        for (int i = 0; i < o.size(); ++i) {
            EXPECT_EQ(o[i].sNombre, c.nombres[i]) << c.sMensaje;
            EXPECT_EQ(o[i].sArgumento, c.args[i]) << c.sMensaje;
        }
    }
}

// Sends orders through navConsoleMessage, the way the page does, and checks their effect on the
// shortcuts, the visual style and the hide dialog.
TEST(Diseno, OrdenesActuan)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    t.d->navConsoleMessage(QStringLiteral("dise.editando_texto()"));
    EXPECT_TRUE(t.d->fEditandoTexto);
    // While a text is being edited in the page these actions lose their keys, so that copying or
    // deleting acts on the text and not on the selected component.
    EXPECT_TRUE(t.p->Accion(QStringLiteral("Copiar"))->shortcut().isEmpty());
    EXPECT_TRUE(t.p->Accion(QStringLiteral("Suprimir"))->shortcut().isEmpty());
    t.d->navConsoleMessage(QStringLiteral("dise.salir_editando_texto()"));
    EXPECT_FALSE(t.d->fEditandoTexto);
    EXPECT_EQ(t.p->Accion(QStringLiteral("Pegar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
    EXPECT_EQ(t.p->Accion(QStringLiteral("Suprimir"))->shortcut(), QKeySequence(Qt::Key_Delete));
    // actvis(3): responsive frame, ESTILO "MOBILE", study RWD.
    t.scripts.clear();
    t.d->navConsoleMessage(QStringLiteral("actvis(3)"));
    EXPECT_EQ(t.d->FrameAct, QStringLiteral("diserwd"));
    EXPECT_EQ(DameEstudio()->sVisEstilo, QStringLiteral("RWD"));
    ASSERT_FALSE(t.Textos(QStringLiteral("diserwd")).isEmpty());
    EXPECT_EQ(t.Textos(QStringLiteral("diserwd")).first(), QStringLiteral("setItem(\"ESTILO\", \"MOBILE\");"));
    // Nothing while reloading.
    t.d->fReload = true;
    // Style 1 is requested during a reload and must be ignored, so the study stays RWD from the
    // order before.
    t.d->navConsoleMessage(QStringLiteral("actvis(1)"));
    EXPECT_EQ(DameEstudio()->sVisEstilo, QStringLiteral("RWD"));
    t.d->fReload = false;
    // dise.hotkey(-): the hide command after the event, once; sSegundatecla emptied.
    t.p->MostrarPag(1);
    t.p->CombListContr->setCurrentIndex(0);
    QStringList captions;
    EstablecerAbridor(QStringLiteral("TFormOcultar"), [&](QWidget*, QVariantMap& par) {
        captions << par.value(QStringLiteral("sCaption")).toString();
        return int(QDialog::Rejected);
    });
    t.d->navConsoleMessage(QStringLiteral("dise.hotkey(-)"));
    // The command may not run inside the console handler itself. It is left for the event loop, so
    // nothing has been captured yet at this point.
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_TRUE(EsperarHasta([&] { return !captions.isEmpty(); }, 2000));
    // The condition never holds, so this just runs events for another 50 ms. A second, unwanted
    // opening would then show up as an extra caption.
    EsperarHasta([] { return false; }, 50);
    ReiniciarAbridores();
    EXPECT_EQ(captions, QStringList({"Ocultar panel"}));
    EXPECT_TRUE(t.p->sSegundatecla.isEmpty());
}

// Feeds ProcesaObj the reports the page makes when an element is moved (tipo M) or resized (tipo
// S), including ones that cannot be resolved.
TEST(Diseno, ProcesaObjMueveYRedimensiona)
{
    TDiseno t;
    for (int i = 0; i < 12; ++i) NuevaPregunta(1, QStringLiteral("P%1").arg(i + 1));
    // Uses the last of twelve questions and the last of three texts, so a lookup that fell back to
    // the first entry would change the wrong object and fail.
    TPregunta* q = Pregunta(1, 12);
    const QString nP = QString::number(q->nPregunta);
    for (int i = 0; i < 3; ++i) NuevoTexto(1, 12, QStringLiteral("t"));
    TTexto* tx = q->ListText[2];
    const QString sMov = QStringLiteral("{\"nom\":\"DIV_TEXTO_PREG_") + nP + QLatin1Char('_') +
                         QString::number(tx->nTex) + QStringLiteral("\",\"tipo\":\"M\",\"posx\":10,\"posy\":20}");
    DameEstudio()->fModificado = false;
    t.d->ProcesaObj(sMov);
    EXPECT_EQ(tx->PosX, 10);
    EXPECT_EQ(tx->PosY, 20);
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_EQ(t.d->SelVC, tx);
    DameEstudio()->fModificado = false;
    // The same position reported again is no change, so a click that ends a drag where it began
    // does not mark the study as modified.
    t.d->ProcesaObj(sMov);
    EXPECT_FALSE(DameEstudio()->fModificado);

    // The question from 100 to 200 high: yes, no, and to 0.
    struct {
        int nNuevo;
        int nRespuesta;
        int nPosY, nLongY;
        bool fPregunta;
    } casos[] = {{200, nResSi, 15, 13, true}, {200, nResNo, 30, 25, true}, {0, nResSi, 30, 25, false}};
    // On yes, the texts keep their absolute place as the question doubles from 100 to 200: 30
    // becomes 15, and 25 becomes 12.5, rounded to 13. On no they stay. A new height of 0 offers no
    // ratio to scale by, so no question is put even though yes is ready as the answer.
    for (const auto& c : casos) {
        // Each round resizes the question and may rescale the texts, so the starting values are
        // restored first.
        q->LongY = 100;
        for (TTexto* x : {q->ListText[0], q->ListText[1]}) {
            x->PosY = 30;
            x->LongY = 25;
        }
        t.ent.men.mensajes.clear();
        t.ent.men.Responder(c.nRespuesta);
        t.scripts.clear();
        // The width sent is the current one, which leaves the height as the only change.
        t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_PREG_") + nP + QStringLiteral("\",\"tipo\":\"S\",\"longx\":") +
                        QString::number(q->LongX) + QStringLiteral(",\"longy\":") + QString::number(c.nNuevo) +
                        QLatin1Char('}'));
        EXPECT_EQ(q->LongY, c.nNuevo);
        EXPECT_EQ(q->ListText[0]->PosY, c.nPosY) << c.nNuevo << " " << c.nRespuesta;
        EXPECT_EQ(q->ListText[1]->LongY, c.nLongY);
        EXPECT_EQ(t.ent.men.mensajes.size(), c.fPregunta ? 1 : 0);
        if (c.fPregunta) {
            EXPECT_EQ(t.ent.men.mensajes.first().sCaption, QStringLiteral("Recalcular"));
        }
        EXPECT_TRUE(t.HayEmpieza(QStringLiteral("objPagina = ")));   // redrawn
        EXPECT_EQ(t.d->SelVC, nullptr);
    }

    // An item table's areas.
    auto* tabla = new TTablaitems();
    tabla->sNomTabla = QStringLiteral("TI");
    tabla->nTablaitems = 5;
    DameEstudio()->ListTablasItems.Add(tabla);
    // The end of the id is the table's name, not its number 5. TXTTI addresses the Pre fields and
    // PIETI the Pie fields.
    t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_TXTTI_TI\",\"tipo\":\"M\",\"posx\":3,\"posy\":4}"));
    t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_PIETI_TI\",\"tipo\":\"S\",\"longx\":7,\"longy\":8}"));
    EXPECT_EQ(tabla->PrePosX, 3);
    EXPECT_EQ(tabla->PrePosY, 4);
    EXPECT_EQ(tabla->PieLongX, 7);
    EXPECT_EQ(tabla->PieLongY, 8);
    // These areas belong to the table and are not components of their own, so there is nothing to
    // remember as selected.
    EXPECT_EQ(t.d->SelVC, nullptr);

    // Unresolved and malformed reports change nothing and leave the line.
    t.p->memdepur->clear();
    // The five cases are an unknown table, a question number that is not a number, a missing
    // field, text that is not JSON, and JSON that is an array instead of an object. Each leaves
    // one line in the debug box.
    const QStringList malos = {QStringLiteral("{\"nom\":\"DIV_TABITEM_X\",\"tipo\":\"M\",\"posx\":1,\"posy\":1}"),
                               QStringLiteral("{\"nom\":\"DIV_TEXTO_PREG_x_1\",\"tipo\":\"M\",\"posx\":1,\"posy\":1}"),
                               QStringLiteral("{\"nom\":\"DIV_VAR_NOEXISTE\",\"tipo\":\"M\"}"),
                               QStringLiteral("no es json"), QStringLiteral("[1,2]")};
    for (const QString& m : malos) t.d->ProcesaObj(m);
    EXPECT_EQ(t.p->memdepur->toPlainText().split(QLatin1Char('\n')).size(), malos.size());
    EXPECT_TRUE(t.p->memdepur->toPlainText().startsWith(QStringLiteral("Error VC - {\"nom\":\"DIV_TABITEM_X\"")));
    // A wrong type moves nothing.
    const int nPosY = tx->PosY;
    // The vertical value 5 is valid, but the horizontal one is a string. The move is refused as a
    // whole, so PosY must not change either.
    t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_TEXTO_PREG_") + nP + QLatin1Char('_') + QString::number(tx->nTex) +
                    QStringLiteral("\",\"tipo\":\"M\",\"posx\":\"a\",\"posy\":5}"));
    EXPECT_EQ(tx->PosY, nPosY);
}

// Checks how positions recalculated by the page are stored in the study, and how a text edited in
// place is saved.
TEST(Diseno, GuardarecalcYActTexto)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    TPregunta* q1 = Pregunta(1, 1);
    NuevoTexto(1, 1, QStringLiteral("a"));
    NuevoTexto(1, 1, QStringLiteral("b"));
    TVariableQue* v = Campo(1, 1, "V1");
    TVariableQue* oculta = Campo(1, 1, "V2");
    oculta->fOculta = true;
    oculta->PosX = 99;
    // A question with Bloque 3 is passed over when recalculated positions are stored, as is the
    // hidden field V2 above.
    Pregunta(1, 2)->Bloque = 3;
    NuevoTexto(1, 2, QStringLiteral("c"));
    // This number ties the page to the entry whose gnpag is 7. The entry before it, which has
    // none, must not be applied.
    DamePagina(1)->nGeneraPag = 7;
    const int t1 = q1->ListText[0]->nTex, t2 = q1->ListText[1]->nTex;
    DameEstudio()->fModificado = false;
    // The report deliberately does not line up with the study: the texts come in reverse, text 999
    // does not exist, V2 comes before V1, and there is a third question the page lacks. Texts must
    // be matched by number and fields by name, and what has no match skipped.
    const QString s = QStringLiteral(
                          "[{\"pregs\":[]},{\"gnpag\":7,\"pregs\":[{\"txts\":[{\"tex\":%1,\"x\":1,\"y\":2,\"lx\":3,\"ly\":4},"
                          "{\"tex\":%2,\"x\":5,\"y\":6,\"lx\":7,\"ly\":8},{\"tex\":999,\"x\":0,\"y\":0,\"lx\":0,\"ly\":0}],"
                          "\"vars\":[{\"nom\":\"V2\",\"x\":1,\"y\":1,\"lx\":1,\"ly\":1},{\"nom\":\"V1\",\"x\":11,\"y\":12,\"lx\":13,\"ly\":14}]},"
                          "{\"txts\":[{\"tex\":1,\"x\":50,\"y\":50,\"lx\":50,\"ly\":50}]},{\"txts\":[]}]}]")
                          .arg(t2)
                          .arg(t1);
    t.d->guardarecalc(s);
    // Entry 0 names text t2: matched by number, not position.
    EXPECT_EQ(q1->ListText[1]->PosX, 1);
    EXPECT_EQ(q1->ListText[1]->LongY, 4);
    EXPECT_EQ(q1->ListText[0]->PosX, 5);
    EXPECT_EQ(v->PosX, 11);
    EXPECT_EQ(v->LongY, 14);
    EXPECT_EQ(oculta->PosX, 99);
    EXPECT_NE(Pregunta(1, 2)->ListText[0]->PosX, 50);
    // Storing the page's own layout does not count as an edit by the user, unlike a move reported
    // to ProcesaObj.
    EXPECT_FALSE(DameEstudio()->fModificado);
    // Broken JSON must simply be ignored. The call has to return without disturbing the test.
    t.d->guardarecalc(QStringLiteral("{roto"));

    // A header text edited in place.
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 40);
    NuevoTexto(-1, 0, QStringLiteral("x"));
    TTexto* tc = DameTexto(-1, 0, 1);
    ASSERT_NE(tc, nullptr);
    // A question number of -1 leads to the header even though the report names page 1, the page on
    // view when the text was edited.
    t.d->ActTexto(QStringLiteral("{\"pag\":1,\"preg\":-1,\"tex\":%1,\"trad\":\"nuevo\"}").arg(tc->nTex));
    EXPECT_EQ(tc->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("nuevo"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    DameEstudio()->fModificado = false;
    // A text number that does not exist, a question number that is not a number, and text that is
    // not JSON must each leave the study unmodified.
    for (const char* m : {"{\"pag\":1,\"preg\":-1,\"tex\":77,\"trad\":\"z\"}", "{\"pag\":1,\"preg\":\"a\"}", "x"})
        t.d->ActTexto(QString::fromLatin1(m));
    EXPECT_FALSE(DameEstudio()->fModificado);
}

TEST(Diseno, ProcesaObjSeleccionaYActTextoDelSelector)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* a = Campo(1, 1, "A");
    a->LongX = 50;
    a->LongY = 20;
    t.p->MostrarPag(1);
    // Starts on the question's entry, so that the report about field A has to move the selection.
    t.p->CombListContr->setCurrentIndex(0);
    // A kind other than M or S: selected in the main window, nothing changed.
    DameEstudio()->fModificado = false;
    t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_VAR_A\",\"tipo\":\"X\",\"posx\":5,\"posy\":6,"
                                   "\"longx\":7,\"longy\":8}"));
    EXPECT_EQ(t.p->CombListContr->currentIndex(), t.p->ilElem.IndexOf(a));
    EXPECT_NE(a->PosX, 5);
    EXPECT_EQ(a->LongX, 50);
    EXPECT_FALSE(DameEstudio()->fModificado);
    // A field resized: selected again in the page, unless auto-positioning runs.
    const QString sFuego = QStringLiteral("fireEvent(getElement('DIV_VAR_A'),'dblclick');");
    // A resize normally makes the page select the field again through one double click event.
    // During auto-positioning the size is still stored, 70 by 9, but the event is held back.
    for (bool fRecalc : {false, true}) {
        t.scripts.clear();
        t.d->fRecalc = fRecalc;
        t.d->ProcesaObj(QStringLiteral("{\"nom\":\"DIV_VAR_A\",\"tipo\":\"S\",\"longx\":%1,\"longy\":9}")
                            .arg(fRecalc ? 70 : 60));
        EXPECT_EQ(a->LongX, fRecalc ? 70 : 60);
        EXPECT_EQ(a->LongY, 9);
        EXPECT_EQ(t.Textos().count(sFuego), fRecalc ? 0 : 1) << fRecalc;
    }
    t.d->fRecalc = false;

    // The selected member's question: its texts 1 and 2 also go to the selector.
    DameEstudio()->nSelIndividuo = std::make_unique<TSelIndividuos>();
    TPregunta* q = Pregunta(1, 1);
    q->Bloque = 3;
    NuevoTexto(1, 1, QStringLiteral("uno"));
    NuevoTexto(1, 1, QStringLiteral("dos"));
    const int nIdioma = gEdicion.nIdiomaEdicion;
    t.ent.men.mensajes.clear();
    // Text 1 goes to the selector, to the question's own text and to the edit box in the main
    // window, and one message is put to the user.
    t.d->navConsoleMessage(QStringLiteral("dise.actTexto({\"pag\":1,\"preg\":%1,\"tex\":1,\"trad\":\"primero\"});")
                               .arg(q->nPregunta));
    ASSERT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(t.ent.men.mensajes.first().sTexto, QStringLiteral("Cambiar primero"));
    EXPECT_EQ(DameEstudio()->nSelIndividuo->RetornaTextoPreg0(nIdioma), QStringLiteral("primero"));
    EXPECT_EQ(DameTextoNum(1, q->nPregunta, 1)->RetornaTexto(nIdioma), QStringLiteral("primero"));
    EXPECT_EQ(t.p->EditTexto->toPlainText(), QStringLiteral("primero"));
    // The responsive frame's form of the order follows the same route. Text 2 lands in a different
    // selector field and raises no message, so the count stays at 1.
    t.d->navConsoleMessage(QStringLiteral("dise.rwd.actTexto({\"pag\":1,\"preg\":%1,\"tex\":2,\"trad\":\"elegido\"});")
                               .arg(q->nPregunta));
    EXPECT_EQ(t.ent.men.mensajes.size(), 1);
    EXPECT_EQ(DameEstudio()->nSelIndividuo->RetornaTextoPreg2(nIdioma), QStringLiteral("elegido"));
    EXPECT_EQ(DameTextoNum(1, q->nPregunta, 2)->RetornaTexto(nIdioma), QStringLiteral("elegido"));
}

// Checks the entries of the component list, the parallel lists that describe them, and the
// selection passing both ways between list and page.
TEST(Diseno, ListaDeComponentes)
{
    TDiseno t;
    NuevaPregunta(1, QStringLiteral("P1"));
    TVariableQue* a = Campo(1, 1, "A");
    TVariableQue* b = Campo(1, 1, "B", tvAlf);
    NuevoTexto(1, 1, QStringLiteral("t"));
    TVariableQue* h = Campo(1, 1, "H");
    h->fOculta = true;
    TVariableQue* regla = Campo(1, 1, "R", tvAlf);
    // A hidden field with Metodo 5 does not appear in the list at all, while the plainly hidden H
    // does, with another icon.
    regla->Metodo = 5;
    regla->fOculta = true;
    // Four fields that share table 3 and the prefix T collapse into the single entry "Tabla T".
    for (const char* s : {"T_1", "T_2", "T_3", "T_4"}) Campo(1, 1, s)->nCuadro = 3;
    t.p->MostrarPag(1);
    QStringList entradas;
    for (int i = 0; i < t.p->CombListContr->count(); ++i) entradas << t.p->CombListContr->itemText(i);
    const QString sTexto = DameTexto(1, 1, 1)->sNombre;
    EXPECT_EQ(entradas, (QStringList{QStringLiteral(" P1"), QStringLiteral("    A"), QStringLiteral("    B"),
                                     QStringLiteral("    ") + sTexto, QStringLiteral("    H"),
                                     QStringLiteral("    Tabla T")}));
    // Each component keeps the index of its own entry in the list, where 0 is the question.
    EXPECT_EQ(a->nInd, 1);
    EXPECT_EQ(b->nInd, 2);
    EXPECT_EQ(DameTexto(1, 1, 1)->nInd, 3);
    EXPECT_EQ(t.p->CombListContr->itemData(1).toInt(), int(tvCatNom) - 1);
    EXPECT_EQ(t.p->CombListContr->itemData(4).toInt(), int(tvCatNom) + 6);   // hidden icon
    // The table entry has kind 9, the kind for which SelComp sends an event with an empty id.
    EXPECT_EQ(t.p->ilTipo[5], 9);
    QList<int> cmp;
    for (int i = 0; i < t.p->ListaCmp.Count(); ++i) cmp << t.p->ListaCmp[i];
    // ListaCmp holds entry indexes, not components. Index 4, the hidden field H, is left out.
    EXPECT_EQ(cmp, (QList<int>{0, 1, 2, 3, 5}));
    // Selecting the field makes its question current and selects it in the page.
    t.scripts.clear();
    // Entry 2 is field B. Choosing it sets the current question, opens the field properties, tab
    // 2, and sends the double click to the page.
    t.p->CombListContr->setCurrentIndex(2);
    EXPECT_EQ(t.d->nPreAct, 1);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 2);
    EXPECT_TRUE(t.Hay(QStringLiteral("fireEvent(getElement('DIV_VAR_B'),'dblclick');")));
    EXPECT_EQ(t.p->BuscaPregunta(), Pregunta(1, 1));
    EXPECT_EQ(t.p->BuscaComponente(), 2);
    // The page reports a text: its entry becomes selected.
    t.p->MostrarControl(DameTexto(1, 1, 1));
    EXPECT_EQ(t.p->CombListContr->currentIndex(), 3);
    EXPECT_EQ(t.p->PageProps->currentIndex(), 1);

    // Header entries.
    NuevoEncabezadoPie(-1, QStringLiteral("Cab"), 40);
    NuevoTexto(-1, 0, QStringLiteral("x"));
    NuevaImagen(-1, 0, QStringLiteral("i.png"));
    t.p->MostrarPag(-1);
    ASSERT_EQ(t.p->CombListContr->count(), 3);
    EXPECT_EQ(t.p->CombListContr->itemText(0), QStringLiteral("Estilosulvane"));
    EXPECT_EQ(t.p->CombListContr->itemData(0).toInt(), 32);
    // The first entry of a header is no component and has kind -1. The kinds 3 and 5 after it are
    // the same numbers SelComp takes for texts and images.
    EXPECT_EQ(t.p->ilTipo[0], -1);
    EXPECT_EQ(t.p->ilTipo[1], 3);
    EXPECT_EQ(t.p->ilTipo[2], 5);
}

TEST(Diseno, ZoomEstiloEIdiomas)
{
    TDiseno t;
    t.p->btnzoomasClick();
    EXPECT_EQ(t.p->labelzoom->text(), QStringLiteral("110%"));
    // Zoom moves one step per click through a fixed list. From step 6, the first click gives 110%
    // and eight more reach step 15, 500%. The next click stays there instead of running past the
    // end.
    for (int i = 0; i < 8; ++i) t.p->btnzoomasClick();
    EXPECT_EQ(t.p->labelzoom->text(), QStringLiteral("500%"));
    t.p->btnzoomasClick();
    EXPECT_EQ(t.p->nIndZoom, 15);
    t.p->nIndZoom = 6;
    // Six clicks down from step 6 reach step 0, 25%, and a seventh has no effect.
    for (int i = 0; i < 6; ++i) t.p->btnzoomenosClick();
    EXPECT_EQ(t.p->labelzoom->text(), QStringLiteral("25%"));
    t.p->btnzoomenosClick();
    EXPECT_EQ(t.p->nIndZoom, 0);

    t.scripts.clear();
    // Here 2 selects RWD, while the page's own actvis order uses 3 for the same style, so the two
    // numberings must not be mixed.
    t.p->EstiloVisualizacion(2);
    EXPECT_EQ(DameEstudio()->sVisEstilo, QStringLiteral("RWD"));
    EXPECT_EQ(t.d->FrameAct, QStringLiteral("diserwd"));
    EXPECT_TRUE(t.Textos(QStringLiteral("diserwd")).contains(QStringLiteral("setItem(\"ESTILO\", \"MOBILE\");")));
    EXPECT_TRUE(t.p->visRWD->isChecked());

    TEstudioQue* e = DameEstudio();
    auto* i2 = new TIdiomas();
    i2->nIdioma = 2;
    i2->sDescripcion = QStringLiteral("English");
    i2->factivo = true;
    i2->fdefecto = true;
    // The default mark is taken from the first language so that English is the sole default.
    // Loading the list must then select it and make it the editing language too.
    e->ListIdiomas[0]->fdefecto = false;
    e->ListIdiomas[0]->factivo = true;
    e->ListIdiomas.Add(i2);
    t.p->CargarListaIdiomas();
    EXPECT_EQ(t.p->CmbIdioma->count(), 2);
    EXPECT_EQ(t.p->CmbIdioma->currentText(), QStringLiteral("English"));
    EXPECT_EQ(gEdicion.nIdiomaEdicion, 2);
    EXPECT_EQ(t.p->nIdiomaDefecto, 2);
}

// Covers the three ways to change page, which are the click handler, the number box and the four
// buttons, along with the limits of a three-page study.
TEST(Diseno, CajaDePaginaYNavegador)
{
    TDiseno t;
    AnyadePagina(QStringLiteral("P2"));
    AnyadePagina(QStringLiteral("P3"));
    t.d->ActPag(1);
    t.p->btnPrimeraPagClick(1);
    EXPECT_EQ(t.d->nPag, 1);
    t.p->btnPrimeraPagClick(3);
    EXPECT_EQ(t.d->nPag, 3);
    // Code 2 asks for the next page and 3 for the last. On page 3 there is no next page, so the
    // current one stays.
    t.p->btnPrimeraPagClick(2);
    EXPECT_EQ(t.d->nPag, 3);
    // A number past the last page, zero and an empty box are refused, and the box goes back to the
    // page on view.
    for (const char* s : {"9", "0", ""}) {
        t.p->EditPag->setText(QString::fromLatin1(s));
        t.p->EditPagIntro();
        EXPECT_EQ(t.d->nPag, 3);
        EXPECT_EQ(t.p->EditPag->text(), QStringLiteral("3"));
    }
    t.p->EditPag->setText(QStringLiteral("2"));
    t.p->EditPagIntro();
    EXPECT_EQ(t.d->nPag, 2);
    // The four buttons of the navigator, by name and hint, pressed from page 2.
    const struct {
        const char* sNombre;
        const char* sHint;
        int nPag;
    } botones[] = {{"btnPrimeraPag", "Primera página (ALT+INICIO)", 1},
                   {"btnPagAnt", "Página anterior (ALT+IZQ)", 1},
                   {"btnPagSig", "Siguiente página (ALT+DERECHA)", 3},
                   {"btnUltimaPag", "Ultima página (ALT+FIN)", 3}};
    for (const auto& b : botones) {
        // Each button starts again from page 2, the middle one, so that a move in either direction
        // is visible.
        t.d->ActPag(2);
        auto* boton = t.p->findChild<QToolButton*>(QString::fromLatin1(b.sNombre));
        ASSERT_NE(boton, nullptr) << b.sNombre;
        EXPECT_EQ(boton->toolTip(), QString::fromUtf8(b.sHint));
        boton->click();
        EXPECT_EQ(t.d->nPag, b.nPag) << b.sNombre;
    }
    EXPECT_EQ(t.p->btnSimul->toolTip(), QStringLiteral("Simular cuestionario"));
}

// Paging moves the tree's current node to the page shown.
TEST(Diseno, NavegadorSincronizaElArbol)
{
    TDiseno t;
    AnyadePagina(QStringLiteral("P2"));
    AnyadePagina(QStringLiteral("P3"));
    t.p->CrearArbol(true, true);
    // The tree's tab is brought to the front before paging, so the tree is on view while its
    // current node is being followed.
    t.p->ControlPag->setCurrentWidget(t.p->advArbol);
    t.d->ActPag(1);
    // Gives an empty name when the tree has no current node, so a missing selection fails the
    // comparison instead of crashing.
    auto actual = [&] { return t.p->ArbolVis->currentItem() ? t.p->ArbolVis->currentItem()->text(0) : QString(); };
    t.p->btnPrimeraPagClick(2);
    EXPECT_EQ(actual(), QStringLiteral("P2"));
    t.p->btnPrimeraPagClick(3);
    EXPECT_EQ(actual(), QStringLiteral("P3"));
    t.p->EditPag->setText(QStringLiteral("1"));
    t.p->EditPagIntro();
    EXPECT_EQ(actual(), DamePagina(1)->sNombre);
}

// Asks the web view, key by key, whether it would claim a shortcut before the main window sees it.
TEST(Diseno, AtajosDeLaVentanaFueraDeLaEdicionDeTexto)
{
    TDiseno t;
    t.d->nav->Blanco();
    QWidget* vista = t.d->nav->Vista();
    // Qt WebEngine handles keys in an inner widget that the view exposes as its focus proxy and
    // that may appear late. The wait is limited to 5 seconds, after which the view itself is used.
    EsperarHasta([&] { return vista->focusProxy() != nullptr; }, 5000);
    QWidget* destino = vista->focusProxy() ? vista->focusProxy() : vista;
    // As the shortcut map asks: the event starts ignored; accepted means the
    // page keeps the key.
    auto pide = [&](QKeyCombination tecla) {
        QKeyEvent ev(QEvent::ShortcutOverride, tecla.key(), tecla.keyboardModifiers());
        ev.ignore();
        QCoreApplication::sendEvent(destino, &ev);
        return ev.isAccepted();
    };
    const QKeyCombination teclas[] = {QKeyCombination(Qt::ControlModifier, Qt::Key_C),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_V),
                                      QKeyCombination(Qt::ControlModifier, Qt::Key_X),
                                      QKeyCombination(Qt::NoModifier, Qt::Key_Delete)};
    // Outside text editing the view must leave each of these keys unclaimed, or the window's copy,
    // paste, cut and delete actions would not fire while the page has the focus.
    for (auto tecla : teclas) EXPECT_FALSE(pide(tecla)) << tecla.key();
    // While a text is edited the actions have no keys: the page gets them.
    t.d->navConsoleMessage(QStringLiteral("dise.editando_texto()"));
    for (const char* s : {"Copiar", "Pegar", "Cortar", "Suprimir"})
        EXPECT_TRUE(t.p->Accion(QString::fromLatin1(s))->shortcut().isEmpty()) << s;
    // Drawing a page ends text editing by itself and gives the shortcuts back, even though the
    // page never reported leaving the text.
    t.d->ActPag(1);
    EXPECT_EQ(t.p->Accion(QStringLiteral("Copiar"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}
