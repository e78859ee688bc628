// The design frame in a real web view from the real local server: what it
// draws from the values the program stores, and what trusted mouse and key
// events on the view report back.
#include "PaginaPrueba.h"
#include "ServidorPrueba.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebEngineView>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A 400 x 400 page with one 400 x 200 question: a text at 10 %, 10 %
// (40, 20 px), a field, an image, a sound, a hidden field and a bad node.
const char* kPagina = R"JS(
setItem("ANCHO", 400); setItem("ALTO", 400); setItem("ALTOENCABEZADOQ", 0); setItem("ALTOPIEQ", 0);
setItem("IDIOMAQUE", 2); setItem("IDIOMADEFECTO", 1);
objPagina = {nom: "P1", gnpag: 7, pregs: [{preg: 1, x: 0, y: 0, lx: 100, ly: 50,
  txts: [{pre: 1, pag: 1, tex: 1, x: 10, y: 10, lx: 20, ly: 20, txts: [{id: 1, trad: "<b>Hola</b>"}]},
         {pre: 1, pag: 1, tex: 2, x: 60, y: 60, lx: 30, ly: 20, txts: [{id: 1, trad: "<img src=x onerror=\"console.log('xss')\">"}]}],
  vars: [{nom: "A", tip: 0, met: 0, x: 50, y: 10, lx: 40, ly: 20},
         {nom: "OC", tip: 0, oculta: 1, x: 0, y: 80, lx: 10, ly: 10}],
  imgs: [{nom: "IM", numimg: 1, fic: "no.png", tamx: 200, tamy: 100, auto: "1", prop: "1", cent: "1", x: 0, y: 50, lx: 25, ly: 50}],
  sons: [{nombre: "S", numson: 1, fichero: "s.mp3", x: 30, y: 50, lx: 20, ly: 20}]}]};
setItemSession("ARBOLFLUJO", JSON.stringify([[[{id: 1, tip: "T"}, {id: 1, tip: "V"}, {id: 2, tip: "V"},
  {id: 1, tip: "I"}, {id: 1, tip: "S"}, {id: 9, tip: "T"}, {id: 2, tip: "T"}]]]));
mostrarNuevaPagina(1, 0, 0); 1
)JS";

// Members are destroyed in reverse order: the view first, then the page's environment, and the
// server last, so the page never outlives the server it loads from.
class DisenadorWebTest : public ::testing::Test {
protected:
    // The macro must be a string literal, because it is joined to the slash at compile time.
    DisenadorWebTest() : s(QStringLiteral(VORLITH_RUNTIME_DIR "/")) {}
    // The order matters: the view has to hold the page and be exposed on screen before mouse
    // events can reach it. A failed ASSERT here skips the test body.
    void SetUp() override
    {
        ASSERT_TRUE(s.servidor->Activo());
        vista.setPage(&web.Pagina());
        vista.resize(800, 600);
        vista.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&vista));
        // sRuta is read here and not in the constructor, so a derived fixture has had time to
        // change it.
        ASSERT_TRUE(web.Pagina().Cargar(QUrl(QString::fromStdString(s.Direccion(QString::fromLatin1(sRuta))))));
        // The script ends in the expression 1, so another result means that an error cut it short.
        ASSERT_EQ(web.Pagina().Evaluar(QString::fromUtf8(kPagina)).toInt(), 1);
        // The view routes input only once its render widget is up: move the
        // mouse over an empty corner until the page has seen it.
        web.Pagina().Evaluar(QStringLiteral(
            "document.addEventListener('mousemove', function(){ console.log('raton.listo'); }, {once: true}); 1"));
        // The x coordinate alternates between 780 and 779 so that each try is a real movement.
        // Each call waits 30 ms, so the loop gives up after about three seconds.
        for (int i = 0; i < 100 && !web.Pagina().mensajes.contains(QStringLiteral("raton.listo")); ++i)
            Raton(QEvent::MouseMove, QPoint(780 - i % 2, 580));
        ASSERT_TRUE(web.Pagina().mensajes.contains(QStringLiteral("raton.listo")));
        // Tests count messages, so those from loading and from this probe are dropped.
        web.Pagina().mensajes.clear();
    }
    // The page belongs to web, so the view lets go of it before either is destroyed.
    void TearDown() override { vista.setPage(nullptr); }
    // The widget that receives the input for the page. It is the view's focus proxy; without one,
    // the first child widget is used, and without children the view itself.
    QWidget* Lienzo()
    {
        if (vista.focusProxy()) return vista.focusProxy();
        const auto hijos = vista.findChildren<QWidget*>();
        return hijos.isEmpty() ? &vista : hijos.first();
    }
    // The element's box in the view, "x,y,w,h".
    QRect Caja(const char* sId)
    {
        // The box is measured in CSS pixels, rounded. They match the view's pixels only at zoom 1,
        // so the zoom test scales them itself.
        const QString r = web.Pagina().Evaluar(QStringLiteral(
            "(function(){var e=document.getElementById('%1'); if(!e) return ''; var b=e.getBoundingClientRect();"
            "return [b.left,b.top,b.width,b.height].map(Math.round).join(',');})()").arg(QLatin1String(sId))).toString();
        const QStringList l = r.split(QLatin1Char(','));
        // A missing element gives an empty text, which splits into one part and not four, so the
        // result is a null rectangle whose isValid() is false.
        return l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect();
    }
    // Takes p in the canvas's coordinates and sends the event to the top-level window, so it
    // follows the same route as real input. The modifiers apply to presses and releases; a plain
    // move ignores them.
    void Raton(QEvent::Type t, QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWindow* w = vista.window()->windowHandle();
        const QPoint pv = Lienzo()->mapTo(vista.window(), p);
        if (t == QEvent::MouseButtonPress) QTest::mousePress(w, Qt::LeftButton, m, pv);
        else if (t == QEvent::MouseButtonRelease) QTest::mouseRelease(w, Qt::LeftButton, m, pv);
        else QTest::mouseMove(w, pv);
        // Lets the page handle this event before the next one is sent.
        web.Pagina().Esperar(30);
    }
    // The movement goes in four steps, because a jump straight to the end would not look like a
    // drag. For (40, 20) the points are +10,+5, then +20,+10, then +30,+15 and finally +40,+20.
    void Arrastrar(QPoint desde, QPoint delta, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        Raton(QEvent::MouseButtonPress, desde, m);
        for (int i = 1; i <= 4; ++i) Raton(QEvent::MouseMove, desde + delta * i / 4, m);
        Raton(QEvent::MouseButtonRelease, desde + delta, m);
        web.Pagina().Esperar(150);
    }
    void DobleClic(QPoint p)
    {
        QWindow* w = vista.window()->windowHandle();
        QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, Lienzo()->mapTo(vista.window(), p));
        web.Pagina().Esperar(300);
    }
    // The keys go to whatever has the focus in the page, so a text must already be in edit mode.
    void Teclas(const QString& s)
    {
        QTest::keyClicks(Lienzo(), s);
        web.Pagina().Esperar(200);
    }
    // The reports so far; when none has come yet, waits a bounded time for
    // the first one (a loaded machine delays the page's console).
    QStringList Informes()
    {
        // Waits at most 100 x 50 ms, so a test that expects no report spends the full five seconds
        // here. Once one has come, another 100 ms lets a surplus report arrive too, which the
        // exact counts in the tests would then show.
        auto informes = [&] { return web.Pagina().mensajes.filter(QStringLiteral("dise.procesaObj(")); };
        for (int i = 0; i < 100 && informes().isEmpty(); ++i) web.Pagina().Esperar(50);
        if (!informes().isEmpty()) web.Pagina().Esperar(100);
        return informes();
    }
    // Reads what stands between the first "(" and the last ")", so parentheses inside the JSON do
    // no harm. Unreadable text gives an empty object, whose numbers read as 0.
    static QJsonObject Json(const QString& m)
    {
        const qsizetype a = m.indexOf(QLatin1Char('(')), b = m.lastIndexOf(QLatin1Char(')'));
        return QJsonDocument::fromJson(m.mid(a + 1, b - a - 1).toUtf8()).object();
    }

    const char* sRuta = "/entrevistas/dise.html";
    TServidorPrueba s;
    TEntornoWeb web;
    QWebEngineView vista;
};

// Runs the same set-up on the fluid page. The base constructor has finished by the time the path
// is replaced, and SetUp reads it afterwards.
class DisenadorRwdTest : public DisenadorWebTest {
protected:
    DisenadorRwdTest() { sRuta = "/entrevistas/diserwd.html"; }
};

TEST_F(DisenadorRwdTest, EditaYRecarga)
{
    TPaginaPrueba& p = web.Pagina();
    const QPoint t = Caja("DIV_TEXTO_PREG_1_1").center();
    DobleClic(t);
    ASSERT_TRUE(p.mensajes.contains(QStringLiteral("dise.editando_texto()")));
    Teclas(QStringLiteral("x"));
    // A click on an empty corner ends the editing, and that is what sends the changed text.
    Raton(QEvent::MouseButtonPress, QPoint(790, 590));
    Raton(QEvent::MouseButtonRelease, QPoint(790, 590));
    p.Esperar(200);
    // Exactly one report is expected: leaving the text must not send it twice, once for the click
    // and once for the lost focus.
    EXPECT_EQ(p.mensajes.filter(QStringLiteral("dise.rwd.actTexto(")).size(), 1) << qPrintable(p.mensajes.join(QLatin1Char('|')));
    EXPECT_TRUE(Informes().isEmpty());   // no move in the fluid view
    const QPoint b = Caja("btnRecargar").center();
    Raton(QEvent::MouseButtonPress, b);
    Raton(QEvent::MouseButtonRelease, b);
    EXPECT_TRUE(p.EsperarMensaje(QStringLiteral("diserwd.recarga()"), 3000));
    // The argument is the new width in pixels, and the container must take it exactly.
    p.Evaluar(QStringLiteral("cambiaAnchoRwd(360); 1"));
    EXPECT_EQ(Caja("divContenedor").width(), 360);
}

TEST_F(DisenadorWebTest, EncabezadoYBandas)
{
    TPaginaPrueba& p = web.Pagina();
    // The header is 60 px high and its text takes 50 % of that, hence the 30 px below.
    p.Evaluar(QStringLiteral("setItem('ENCABEZADO', {preg: -1, y: 0, ly: 60, txts: [{pre: -1, pag: 0, tex: 1, x: 0, y: 0, lx: 50,"
                             " ly: 50, txts: [{id: 1, trad: 'Cabecera'}]}]}); mostrarEncabezado(); 1"));
    // With only the header on show, the container shrinks to the header's own height.
    EXPECT_EQ(Caja("divContenedor").height(), 60);
    EXPECT_EQ(Caja("DIV_TEXTO_ENCABEZADO_1").height(), 30);
    p.Evaluar(QStringLiteral("setItem('ALTOENCABEZADOQ', 60); setItem('ALTOPIEQ', 40); mostrarNuevaPagina(1, 0, 0); 1"));
    EXPECT_EQ(Caja("divContenedor").height(), 400);
    // The question starts right under the 60 px header band, not at the top of the page.
    EXPECT_EQ(Caja("DIV_PREG_1").y(), 60);
    EXPECT_EQ(Caja("DIV_PREG_1").height(), 150);   // 50 % of the 300 px between the bands
    // The stored size is read again each time the page is drawn, so a new size needs no reload.
    p.Evaluar(QStringLiteral("setItem('ANCHO', 600); setItem('ALTO', 800); mostrarNuevaPagina(1, 0, 0); 1"));
    EXPECT_EQ(Caja("divContenedor").size(), QSize(600, 800));
}

TEST_F(DisenadorWebTest, DibujaCadaComponenteEnSuSitio)
{
    // Expected boxes are percentages of the 400 x 200 question: the field at 50 %, 10 % starts at
    // 200, 20. The 200 x 100 image fits its 100 x 100 box at 100 x 50 and is centred, so it starts
    // at 100 + (100 - 50) / 2 = 125.
    struct {
        const char* sId;
        QRect esperado;
    } aFilas[] = {
        {"DIV_PREG_1", QRect(0, 0, 400, 200)},       {"DIV_TEXTO_PREG_1_1", QRect(40, 20, 80, 40)},
        {"DIV_VAR_A", QRect(200, 20, 160, 40)},      {"DIV_VAR_OC", QRect(0, 160, 40, 20)},
        {"DIV_IMG_PREG_1_1", QRect(0, 100, 100, 100)}, {"IMG_PREG_1_1", QRect(0, 125, 100, 50)},
        {"DIV_AUDIO_PREG_1_1", QRect(120, 100, 80, 40)},
    };
    for (const auto& f : aFilas) {
        SCOPED_TRACE(f.sId);
        const QRect r = Caja(f.sId);
        // One pixel of difference is allowed for the rounding in Caja.
        EXPECT_LE(std::abs(r.x() - f.esperado.x()), 1);
        EXPECT_LE(std::abs(r.y() - f.esperado.y()), 1);
        EXPECT_LE(std::abs(r.width() - f.esperado.width()), 1);
        EXPECT_LE(std::abs(r.height() - f.esperado.height()), 1);
    }
    TPaginaPrueba& p = web.Pagina();
    // Language 2 is missing: the default text, greyed; the hidden field dimmed; the bad node named.
    EXPECT_EQ(p.Evaluar("document.getElementById('DIV_TEXTO_PREG_1_1').className").toString().contains("dz-defecto"), true);
    EXPECT_EQ(p.Evaluar("document.getElementById('DIV_VAR_OC').classList.contains('dz-inactivo')").toBool(), true);
    // The bad node is the entry of type T with id 9 in the flow tree: the question has only texts
    // 1 and 2.
    EXPECT_EQ(p.Evaluar("document.querySelectorAll('.dz-malo').length").toInt(), 1);
    // The image stays but its onerror attribute is gone, so the stored text is shown without
    // running its code.
    EXPECT_TRUE(p.Evaluar("document.getElementById('DIV_TEXTO_PREG_1_2').innerHTML").toString().startsWith(QStringLiteral("<img src=\"x\"><div")));
    // An image's error event comes later than the drawing, so the count below is worth taking only
    // after a wait.
    p.Esperar(200);
    EXPECT_EQ(p.Contar(QStringLiteral("xss")), 0);
}

TEST_F(DisenadorWebTest, ClicYArrastre)
{
    const QRect t = Caja("DIV_TEXTO_PREG_1_1");
    // Without a box the centre would be meaningless and the clicks would land on something else.
    ASSERT_TRUE(t.isValid());
    const QPoint centro = t.center();
    // A click only reports the current values.
    Raton(QEvent::MouseButtonPress, centro);
    Raton(QEvent::MouseButtonRelease, centro);
    web.Pagina().Esperar(150);
    // The report carries the values already stored, so posx is the 10 of the page definition.
    QStringList l = Informes();
    ASSERT_EQ(l.size(), 1);
    QJsonObject o = Json(l[0]);
    EXPECT_EQ(o["tipo"].toString(), QStringLiteral("C"));
    EXPECT_EQ(o["posx"].toInt(), 10);

    // +40, +20 px in a 400 x 200 question: +10 %, +10 %.
    web.Pagina().mensajes.clear();
    // The report holds the final position, 10 + 10 = 20 on each axis, and not the distance moved.
    Arrastrar(centro, QPoint(40, 20));
    l = Informes();
    ASSERT_EQ(l.size(), 1) << qPrintable(web.Pagina().mensajes.join(QLatin1Char('|')));
    o = Json(l[0]);
    EXPECT_EQ(o["nom"].toString(), QStringLiteral("DIV_TEXTO_PREG_1_1"));
    EXPECT_EQ(o["tipo"].toString(), QStringLiteral("M"));
    EXPECT_EQ(o["posx"].toInt(), 20);
    EXPECT_EQ(o["posy"].toInt(), 20);

    // Below the threshold: a click.
    web.Pagina().mensajes.clear();
    // The previous drag moved the box, so this one starts 40, 20 px further on.
    Arrastrar(centro + QPoint(40, 20), QPoint(2, 1));
    l = Informes();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(Json(l[0])["tipo"].toString(), QStringLiteral("C"));

    // Past the edge: kept inside the question (80 x 40 box in 400 x 200).
    web.Pagina().mensajes.clear();
    // The box takes 20 % of the question on both axes, so its corner can reach at most 100 - 20 =
    // 80 %, however far the mouse goes.
    Arrastrar(centro + QPoint(40, 20), QPoint(600, 600));
    l = Informes();
    ASSERT_EQ(l.size(), 1);
    o = Json(l[0]);
    EXPECT_EQ(o["posx"].toInt(), 80);
    EXPECT_EQ(o["posy"].toInt(), 80);
}

TEST_F(DisenadorWebTest, AsasYTeclas)
{
    TPaginaPrueba& p = web.Pagina();
    const QRect t = Caja("DIV_TEXTO_PREG_1_1");
    Raton(QEvent::MouseButtonPress, t.center());
    Raton(QEvent::MouseButtonRelease, t.center());
    // The handles come with the selection: let the page draw them first.
    Informes();
    // The drag below needs the corner handle to be there; otherwise it would move the text instead
    // of resizing it. The click's own report is then cleared.
    p.Esperar(300);
    p.mensajes.clear();
    // Corner handle +40, +20 px: size +10 %, +10 %.
    Arrastrar(t.bottomRight() - QPoint(2, 2), QPoint(40, 20));
    // The size is 20 % on each axis, and 40 of 400 px and 20 of 200 px add 10 % to each.
    QStringList l = Informes();
    ASSERT_EQ(l.size(), 1);
    QJsonObject o = Json(l[0]);
    EXPECT_EQ(o["tipo"].toString(), QStringLiteral("S"));
    EXPECT_EQ(o["longx"].toInt(), 30);
    EXPECT_EQ(o["longy"].toInt(), 30);

    // Three arrow presses, one report on release.
    p.mensajes.clear();
    for (int i = 0; i < 3; ++i) {
        // Presses are sent one by one without a release, since a complete key click would end the
        // movement, and so report it, each time.
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(Lienzo(), &ev);
        p.Esperar(30);
    }
    // The release closes the whole movement. Each press moved the text by 1 %, so the single
    // report gives 10 + 3 = 13.
    QKeyEvent suelta(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QCoreApplication::sendEvent(Lienzo(), &suelta);
    p.Esperar(200);
    l = Informes();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(Json(l[0])["tipo"].toString(), QStringLiteral("M"));
    EXPECT_EQ(Json(l[0])["posx"].toInt(), 13);

    // The question's handle: height only, longx 100.
    p.mensajes.clear();
    const QRect q = Caja("DIV_PREG_1");
    // No component covers this point inside the 400 x 200 question, so the click selects the
    // question itself.
    Raton(QEvent::MouseButtonPress, QPoint(390, 190));
    Raton(QEvent::MouseButtonRelease, QPoint(390, 190));
    p.mensajes.clear();
    // The question is 200 px of a 400 px page. Adding 40 px makes it 240, which is the 60 %
    // expected below.
    Arrastrar(QPoint(q.center().x(), q.bottom() - 1), QPoint(0, 40));
    l = Informes();
    ASSERT_EQ(l.size(), 1);
    o = Json(l[0]);
    EXPECT_EQ(o["nom"].toString(), QStringLiteral("DIV_PREG_1"));
    EXPECT_EQ(o["tipo"].toString(), QStringLiteral("S"));
    // The sideways size stays at 100 because a question fills the width of the page.
    EXPECT_EQ(o["longx"].toInt(), 100);
    EXPECT_EQ(o["longy"].toInt(), 60);
}

TEST_F(DisenadorWebTest, SeleccionDelProgramaYMensajesSeguros)
{
    TPaginaPrueba& p = web.Pagina();
    // An event fired by script stands for the program choosing a component. It must mark the field
    // without reporting, or the program would get its own choice back as a user action.
    p.Evaluar(QStringLiteral("fireEvent(getElement('DIV_VAR_A'),'dblclick'); 1"));
    p.Esperar(200);
    EXPECT_TRUE(p.mensajes.isEmpty());
    EXPECT_TRUE(p.Evaluar("document.getElementById('DIV_VAR_A').classList.contains('dz-sel')").toBool());

    // A text with code opens the HTML editor on a real double click.
    const QRect t2 = Caja("DIV_TEXTO_PREG_1_2");
    DobleClic(t2.center());
    // The text holds markup, so it goes to the HTML editor and must not also open for editing in
    // place.
    EXPECT_TRUE(p.mensajes.contains(QStringLiteral("dise.editTexto()")));
    EXPECT_FALSE(p.mensajes.contains(QStringLiteral("dise.editando_texto()")));
}

TEST_F(DisenadorWebTest, VariosSeleccionadosYZoom)
{
    TPaginaPrueba& p = web.Pagina();
    // Both points are taken before any movement, while the boxes are still where the page
    // definition puts them.
    const QPoint a = Caja("DIV_VAR_A").center(), t = Caja("DIV_TEXTO_PREG_1_1").center();
    Raton(QEvent::MouseButtonPress, a);
    Raton(QEvent::MouseButtonRelease, a);
    // Gives the first click's own report time to arrive, so that the clear drops it and it is not
    // counted below.
    p.Esperar(600);
    p.mensajes.clear();
    // With Ctrl held, pressing on the text adds it to the selected field, and both move together.
    // The shift is -20 of 400 px and +20 of 200 px, that is -5 % and +10 %.
    Arrastrar(t, QPoint(-20, 20), Qt::ControlModifier);
    QStringList l = Informes();
    ASSERT_EQ(l.size(), 2) << qPrintable(p.mensajes.join(QLatin1Char('|')));
    // One report comes for each component, in the order in which they were selected.
    EXPECT_EQ(Json(l[0])["nom"].toString(), QStringLiteral("DIV_VAR_A"));
    EXPECT_EQ(Json(l[1])["nom"].toString(), QStringLiteral("DIV_TEXTO_PREG_1_1"));
    // The field goes from 50 to 45 % across, and the text from 10 to 20 % down.
    EXPECT_EQ(Json(l[0])["posx"].toInt(), 45);
    EXPECT_EQ(Json(l[1])["posy"].toInt(), 20);

    // The same drag in CSS pixels gives the same report at any zoom.
    for (double dZoom : {2.0, 0.5}) {
        SCOPED_TRACE(dZoom);
        // Draws the original page again, so positions left by earlier drags do not affect this
        // pass.
        ASSERT_EQ(p.Evaluar(QString::fromUtf8(kPagina)).toInt(), 1);
        p.setZoomFactor(dZoom);
        p.Esperar(300);
        const QRect r = Caja("DIV_TEXTO_PREG_1_1");   // CSS pixels
        p.mensajes.clear();
        // Mouse events use view pixels, so CSS positions are multiplied by the zoom: at 2.0 the
        // CSS point 80, 40 is at 160, 80 in the view.
        const QPoint centro = r.center() * dZoom;
        Raton(QEvent::MouseButtonPress, centro);
        // The distance is scaled as well, so the page sees 40, 20 CSS pixels in each pass and
        // reports 10 + 10 = 20.
        for (int i = 1; i <= 4; ++i) Raton(QEvent::MouseMove, centro + QPoint(40, 20) * dZoom * i / 4);
        Raton(QEvent::MouseButtonRelease, centro + QPoint(40, 20) * dZoom);
        p.Esperar(200);
        l = Informes();
        ASSERT_EQ(l.size(), 1);
        EXPECT_EQ(Json(l[0])["posx"].toInt(), 20);
        EXPECT_EQ(Json(l[0])["posy"].toInt(), 20);
    }
}

TEST_F(DisenadorWebTest, EdicionDeTextos)
{
    TPaginaPrueba& p = web.Pagina();
    const QPoint t = Caja("DIV_TEXTO_PREG_1_1").center();
    const QString sEditando = QStringLiteral("dise.editando_texto()"), sSaliendo = QStringLiteral("dise.salir_editando_texto()");
    // Esc restores and only leaves.
    DobleClic(t);
    EXPECT_TRUE(p.mensajes.contains(sEditando));
    Teclas(QStringLiteral("zz"));
    QTest::keyClick(Lienzo(), Qt::Key_Escape);
    p.Esperar(200);
    EXPECT_TRUE(p.mensajes.contains(sSaliendo));
    EXPECT_TRUE(p.mensajes.filter(QStringLiteral("dise.actTexto(")).isEmpty());
    // The typed letters are gone and the stored text is back on screen.
    EXPECT_EQ(p.Evaluar("document.getElementById('DIV_TEXTO_PREG_1_1').textContent").toString(), QStringLiteral("Hola"));
    // Unchanged: no report.
    p.mensajes.clear();
    DobleClic(t);
    // This point lies outside the 400 x 400 page, so the click ends the editing without selecting
    // anything.
    Raton(QEvent::MouseButtonPress, QPoint(700, 500));
    Raton(QEvent::MouseButtonRelease, QPoint(700, 500));
    p.Esperar(200);
    EXPECT_TRUE(p.mensajes.contains(sSaliendo));
    EXPECT_TRUE(p.mensajes.filter(QStringLiteral("dise.actTexto(")).isEmpty());
    // A text holding commands travels with its parentheses escaped.
    p.mensajes.clear();
    DobleClic(t);
    // Selecting everything first makes the typed text replace "Hola" instead of being added to it.
    p.Evaluar(QStringLiteral("document.execCommand('selectAll'); 1"));
    Teclas(QStringLiteral("actvis(3) dise.cargado()"));
    Raton(QEvent::MouseButtonPress, QPoint(700, 500));
    Raton(QEvent::MouseButtonRelease, QPoint(700, 500));
    p.Esperar(200);
    const QStringList l = p.mensajes.filter(QStringLiteral("dise.actTexto("));
    ASSERT_EQ(l.size(), 1) << qPrintable(p.mensajes.join(QLatin1Char('|')));
    // The raw message must not contain a command call, because the program recognises commands by
    // the text of console messages.
    EXPECT_FALSE(l[0].contains(QStringLiteral("actvis(")));
    // The prefix "dise.actTexto(" has 14 characters; taking 16 off the length also drops the two
    // that close the call. Reading the JSON turns the escaped parentheses back into plain ones.
    const QJsonObject o = QJsonDocument::fromJson(l[0].mid(14, l[0].size() - 16).toUtf8()).object();
    EXPECT_TRUE(o["trad"].toString().contains(QStringLiteral("actvis(3) dise.cargado()")));
    EXPECT_EQ(o["tex"].toInt(), 1);
    EXPECT_EQ(o["preg"].toInt(), 1);
    // The leaving message comes once and last, after the text has been reported.
    EXPECT_EQ(p.mensajes.indexOf(sSaliendo), p.mensajes.size() - 1);
}

TEST_F(DisenadorWebTest, RecalculoSiempreResponde)
{
    TPaginaPrueba& p = web.Pagina();
    // The stored JSON is broken on purpose. The answer must come all the same, as an empty list,
    // so that whoever asked for the recalculation is not left waiting.
    p.Evaluar(QStringLiteral("setItem('objpelda', '{roto'); recalcPelda(); 1"));
    EXPECT_TRUE(p.EsperarMensaje(QStringLiteral("dise.finrecalc([])"), 3000));
    p.Evaluar(QStringLiteral(
        "setItem('objpelda', {paginas: [objPagina], flujos: [JSON.parse(getItemSession('ARBOLFLUJO'))],"
        "opciones: {alto: 0, ancho: 90, sep: 2, x: 5, y: 5}}); recalcPelda(); 1"));
    p.Esperar(300);
    const QStringList l = p.mensajes.filter(QStringLiteral("dise.finrecalc([{"));
    ASSERT_EQ(l.size(), 1);
    // The prefix "dise.finrecalc(" has 15 characters, and the sixteenth one taken off is the
    // closing parenthesis.
    const QJsonDocument d = QJsonDocument::fromJson(l[0].mid(15, l[0].size() - 16).toUtf8());
    // The page comes back with its own gnpag value, which ties the result to the page it was
    // worked out for.
    EXPECT_EQ(d[0]["gnpag"].toInt(), 7);
    // The first text now starts at the 5 given in the options, not at its former 10.
    EXPECT_EQ(d[0]["pregs"][0]["txts"][0]["x"].toInt(), 5);
}

TEST_F(DisenadorWebTest, CargaExternYCss)
{
    TPaginaPrueba& p = web.Pagina();
    p.Evaluar(QStringLiteral("cargaExtern('a.css;b.js;../x.css;/abs.css'); cargaCSS('csspelda', '.a{content:@@0@@x@@0@@}</style>'); 1"));
    EXPECT_EQ(p.Evaluar("[].map.call(document.querySelectorAll('link[data-extern]'), function(l){return l.getAttribute('href');}).join(',')").toString(),
              QStringLiteral("/a.css"));
    // The closing tag stays as plain text inside the style element and does not end it.
    EXPECT_EQ(p.Evaluar("document.getElementById('csspelda').textContent").toString(),
              QStringLiteral(".a{content:\"x\"}</style>"));
    EXPECT_EQ(p.Evaluar("document.querySelectorAll('script[src*=\"b.js\"]').length").toInt(), 0);
}


// An item table's header text ("Texto encabezado") is drawn above its grid
// also when its stored box has no size (a style without geometry) or fills
// the whole question (the defaults).
TEST_F(DisenadorWebTest, EncabezadoDeTablaSobreLaRejilla)
{
    TPaginaPrueba& p = web.Pagina();
    // The first box has no size and the second covers everything. Neither leaves the header a
    // place of its own, so the page has to work one out.
    for (const char* sCaja : {"pposx: 0, pposy: 0, plongx: 0, plongy: 0", "pposx: 0, pposy: 0, plongx: 100, plongy: 100"}) {
        SCOPED_TRACE(sCaja);
        p.Evaluar(QStringLiteral("objPagina = {pregs: [{preg: 1, x: 0, y: 0, lx: 100, ly: 50, bloque: 1,"
                                 " vars: [{nom: 'T_1', tip: 1}, {nom: 'T_2', tip: 1}],"
                                 " tabitems: {nom: 'T', %1, txt: [{id: 1, trad: 'Cabecera de T'}],"
                                 "  txtti: [{txt: [{id: 1, trad: 'Fila A'}]}, {txt: [{id: 1, trad: 'Fila B'}]}],"
                                 "  subtablas: [{tipotabla: 0, tipovar: 1, cods: [{def: '1'}, {def: '2'}]}]}}]};"
                                 "setItemSession('ARBOLFLUJO', null); mostrarNuevaPagina(1, 0, 0); 1").arg(QLatin1String(sCaja)));
        EXPECT_EQ(p.Evaluar(QStringLiteral("document.getElementById('DIV_TXTTI_T').textContent")).toString(),
                  QStringLiteral("Cabecera de T"));
        const QRect cab = Caja("DIV_TXTTI_T"), rejilla = Caja("DIV_TABITEM_T"), preg = Caja("DIV_PREG_1");
        // Even with a stored height of 0, the header must be tall enough to show a line of text.
        EXPECT_GT(cab.height(), 8);
        EXPECT_EQ(cab.width(), preg.width());
        // Top plus height is used because QRect::bottom() is one pixel less than the real edge.
        EXPECT_GE(rejilla.top(), cab.top() + cab.height());
        EXPECT_GT(rejilla.height(), 0);
        // Moving the grid down for the header must not push its end out of the question.
        EXPECT_LE(rejilla.top() + rejilla.height(), preg.top() + preg.height());
    }
}

// A field's auxiliary texts stand around its control: above, at its right.
TEST_F(DisenadorWebTest, TextosAuxiliaresAlrededorDelCampo)
{
    TPaginaPrueba& p = web.Pagina();
    // The right-hand text is listed before the upper one, so the places must come from pos and not
    // from the order of the list.
    p.Evaluar(QStringLiteral("objPagina = {pregs: [{preg: 1, x: 0, y: 0, lx: 100, ly: 100,"
                             " vars: [{nom: 'AUX', tip: 5, x: 10, y: 10, lx: 60, ly: 30,"
                             "  textosvar: {txtvar: [{pos: 4, texto: [{id: 1, trad: 'Derecha'}]},"
                             "   {pos: 1, texto: [{id: 1, trad: 'Encima'}]}], porderecha: 30}}]}]};"
                             "setItemSession('ARBOLFLUJO', null); mostrarNuevaPagina(1, 0, 0); 1"));
    // Finds the text by its exact content and returns its edges. When it is not there the list is
    // empty, and the size checks below stop the test before any edge is read.
    const QString sCaja = QStringLiteral(
        "(function(t){var e=[].slice.call(document.querySelectorAll('.dz-auxiliar')).filter(function(x){return x.textContent===t;})[0];"
        "if(!e)return [];var b=e.getBoundingClientRect();return [b.left,b.top,b.right,b.bottom];})('%1')");
    const QString sControl = QStringLiteral(
        "(function(){var b=document.querySelector('.dz-auxiliares > .dz-control').getBoundingClientRect();"
        "return [b.left,b.top,b.right,b.bottom];})()");
    const QVariantList der = p.Evaluar(sCaja.arg(QStringLiteral("Derecha"))).toList();
    const QVariantList enc = p.Evaluar(sCaja.arg(QStringLiteral("Encima"))).toList();
    const QVariantList ctl = p.Evaluar(sControl).toList();
    ASSERT_EQ(der.size(), 4);
    ASSERT_EQ(enc.size(), 4);
    ASSERT_EQ(ctl.size(), 4);
    EXPECT_GE(der[0].toDouble(), ctl[2].toDouble());   // right of the control
    EXPECT_LE(enc[3].toDouble(), ctl[1].toDouble());   // above it
}

// The context menu speaks the page's sans-serif font and closes on Escape
// and when the frame loses the focus (a click outside the page).
TEST_F(DisenadorWebTest, MenuContextualSeCierra)
{
    TPaginaPrueba& p = web.Pagina();
    // Opens the menu with an event 5 px inside the field and returns how many menus exist right
    // after it.
    const QString sAbre = QStringLiteral(
        "(function(){var e=document.getElementById('DIV_VAR_A'),b=e.getBoundingClientRect();"
        "e.dispatchEvent(new MouseEvent('contextmenu',{bubbles:true,cancelable:true,clientX:b.left+5,clientY:b.top+5,button:2}));"
        "return document.querySelectorAll('.dz-menu').length;})()");
    const QString sHay = QStringLiteral("document.querySelectorAll('.dz-menu').length");
    ASSERT_EQ(p.Evaluar(sAbre).toInt(), 1);
    const QString sFuente = p.Evaluar(QStringLiteral("getComputedStyle(document.querySelector('.dz-menu')).fontFamily")).toString();
    // "sans-serif" contains "serif", so a search for the shorter word could not tell them apart;
    // the list must have the first and not begin with the second.
    EXPECT_TRUE(sFuente.contains(QLatin1String("sans-serif")) && !sFuente.startsWith(QLatin1String("serif"))) << qPrintable(sFuente);
    // Both the widget and the page's window need the focus, or the Escape key would not reach the
    // menu.
    Lienzo()->setFocus();
    p.Evaluar(QStringLiteral("window.focus(); 1"));
    QTest::keyClick(Lienzo(), Qt::Key_Escape);
    // The key takes its time to reach the page, so the menu has up to 40 x 50 ms, two seconds, to
    // close.
    for (int i = 0; i < 40 && p.Evaluar(sHay).toInt() != 0; ++i) p.Esperar(50);
    EXPECT_EQ(p.Evaluar(sHay).toInt(), 0);
    // Opening it again must give exactly one menu; one left over from before would make two.
    ASSERT_EQ(p.Evaluar(sAbre).toInt(), 1);
    // The handlers run inside dispatchEvent, so the menu has to be gone already at the next line,
    // without a wait.
    p.Evaluar(QStringLiteral("window.dispatchEvent(new FocusEvent('blur')); 1"));
    EXPECT_EQ(p.Evaluar(sHay).toInt(), 0);
}

}   // namespace
