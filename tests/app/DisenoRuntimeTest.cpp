// The designer pages driven by the program's own scripts and answered through
// its console dispatcher: a real view on the real local server, trusted mouse
// and key events on the view, the messages as the web-view layer hands them on.
#include "EntornoApp.h"

#include "app/FRAutoPosicionar.h"
#include "app/FRDisPag.h"
#include "checking/Comprobar.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "RespuestasPrueba.h"
#include "dialogs/wizards/FRAsisEst.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common/JsonUtil.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TImagen.h"
#include "model/TPagina.h"
#include "model/TSelIndividuos.h"
#include "model/TSonido.h"
#include "model/TTablaItems.h"
#include "model/TVideo.h"
#include "model/TTXT.h"
#include "editing/FlujosModulos.h"
#include "model/TTexto.h"
#include "model/TVariableQue.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"
#include "editing/RegistroVariables.h"
#include "editing/VariablesSistema.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QComboBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QTimer>
#include <QWebEngineView>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Element id of the standard design frame in the outer page. Evaluar runs its expressions there
// unless told otherwise; the RWD view has a frame of its own, "diserwd".
QString Marco() { return QStringLiteral("disetarvik"); }

// SetUp serves a fresh study, loads the designer page, draws page 1 and proves that mouse input
// arrives; then it empties both logs, so that a test sees just its own traffic. Program and page
// talk asynchronously: a test acts, then waits on the console log, on the model or on the page's
// elements, and a fixed pause is used where something must not happen.
class DisenoRuntime : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The server starts first because the address loaded below is built from its port.
        ASSERT_TRUE(servidor.Iniciar());
        PonerServidorWeb(&servidor);
        // The editing state and the server get the same temporary folder, so a file the test saves
        // there, such as a.png, is found under the name the study gives it.
        gEdicion.sDirEstudio = carpeta.path() + QLatin1Char('/');
        servidor.PonerCarpetaEstudio(gEdicion.sDirEstudio);
        p = ent.CrearPrinc();
        d = p->FormdisPag;
        // Both recorders are in place before the page loads, so the load report counted at the end
        // of SetUp cannot slip by unseen.
        QObject::connect(d->nav, &TNavegador::MensajeConsola, d, [this](const QString& s) { mensajes << s; });
        d->Sumidero = [this](const QString& m, const QString& s) { scripts << m + QLatin1Char('|') + s; };
        Estudio();
        p->resize(1280, 960);
        ASSERT_TRUE(MostrarActiva(p));
        d->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/entrevistas/dis.html").arg(servidor.PuertoWeb())));
        ASSERT_TRUE(EsperarHasta([&] { return d->FCargado; }, 60000));
        // The page is 400 px square and starts at the view's top left corner. With at least 420 px
        // each way, a point 10 px in from the right or bottom edge lies beside it, which is where
        // the tests click to leave a text.
        ASSERT_GE(Vista()->width(), 420);
        ASSERT_GE(Vista()->height(), 420);
        // The page is sent after the study's parameters. Its first text having a box is the sign
        // that the drawing is done.
        d->ParamsEstudio();
        d->ActPag(1);
        ASSERT_TRUE(EsperarHasta([&] { return !Caja(IdTexto(1, 1, 1)).isEmpty(); }, 20000));
        // The view routes input only once its render widget is up: move the
        // mouse over an empty corner until the frame has seen it.
        Evaluar(QStringLiteral("document.addEventListener('mousemove', function(){ console.log('raton.listo'); },"
                               " {once: true}); 1"));
        // The x position alternates between two neighbouring pixels, so that each event is a real
        // movement. At 30 ms a turn, the 200 tries last some six seconds before the assertion
        // below gives up.
        for (int i = 0; i < 200 && !mensajes.contains(QStringLiteral("raton.listo")); ++i)
            Raton(QEvent::MouseMove, QPoint(Vista()->width() - 10 - i % 2, Vista()->height() - 10));
        ASSERT_TRUE(mensajes.contains(QStringLiteral("raton.listo")));
        // The first press only gives the render widget the focus: click
        // beside the page until the frame sees a press.
        Evaluar(QStringLiteral("document.addEventListener('mousedown', function(){ console.log('raton.pulsado'); },"
                               " {once: true}); 1"));
        const QPoint fuera(Vista()->width() - 10, Vista()->height() - 10);
        // Each try is one click and up to 300 ms of waiting. The listener removes itself after its
        // first call, so the message comes once however many clicks were sent.
        for (int i = 0; i < 50 && !mensajes.contains(QStringLiteral("raton.pulsado")); ++i) {
            Clic(fuera);
            EsperarHasta([&] { return mensajes.contains(QStringLiteral("raton.pulsado")); }, 300);
        }
        ASSERT_TRUE(mensajes.contains(QStringLiteral("raton.pulsado")));
        // The load reports are counted before the log is emptied, because one test checks that
        // exactly one came during SetUp.
        nCargas = Cuenta(QStringLiteral("dise.cargado()"));
        mensajes.clear();
        scripts.clear();
    }
    void TearDown() override
    {
        // A runner set by a test must not stay in force for the next one. gtest also calls
        // TearDown when an assertion stops SetUp; p may then still be null, which delete accepts.
        EstablecerEjecutorModal(nullptr);
        delete p;
        PonerServidorWeb(nullptr);
    }

    // Page 1: question 1 (100 px of the 400 px page) with a text and a field,
    // question 2 with an image; page 2: one question with two texts.
    void Estudio()
    {
        // The study is built in the model alone, before the page loads; SetUp sends it to the page
        // afterwards.
        NuevoEstudio(QStringLiteral("Prueba"));
        TEstudioQue* e = DameEstudio();
        e->sCodigo = QStringLiteral("ABC");
        e->longX = 400;
        e->LongY = 400;
        CreaRegistros();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        AnyadePagina(QStringLiteral("Pantalla 2"));
        NuevaPregunta(1, QStringLiteral("P1"));
        NuevaPregunta(1, QStringLiteral("P2"));
        NuevaPregunta(2, QStringLiteral("P3"));
        // Values are percentages: a question's of the page, a component's of its question.
        // Question 1 is 25 % of 400 px, so 100 px high, and its text at 10, 30, 40, 26 is drawn at
        // x 40, y 30, with 160 x 26 px. Several tests rely on these numbers.
        Pon(DamePregunta(1, 1), 0, 0, 100, 25);
        Pon(DamePregunta(1, 2), 0, 50, 100, 50);
        Pon(DamePregunta(2, 1), 0, 0, 100, 50);
        NuevoTexto(1, 1, QStringLiteral("hola"));
        Pon(DameTexto(1, 1, 1), 10, 30, 40, 26);
        const int n = NuevaVariable(QStringLiteral("A"), tvCatNom, true);
        AnyadeVariablePreg(1, 1, n);
        TVariableQue* v = DameVariable(n);
        PonCodigos(v, {"1", "2"});
        Pon(v, 60, 10, 35, 80);
        // A plain red picture of 40 x 20 px; the pixel checks wait for its natural width of 40 as
        // proof that the server delivered it.
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        img.save(carpeta.filePath(QStringLiteral("a.png")));
        NuevaImagen(1, 2, QStringLiteral("a.png"));
        TImagen* m = DameImagen(1, 2, 1);
        // Question 2 is 50 % of the page, 200 px high, so this box measures 200 x 100 px.
        Pon(m, 0, 0, 50, 50);
        NuevoTexto(2, 1, QStringLiteral("uno"));
        NuevoTexto(2, 1, QStringLiteral("dos"));
        Pon(DameTexto(2, 1, 1), 50, 50, 20, 10);
        Pon(DameTexto(2, 1, 2), 50, 70, 20, 10);
        // Building the study may mark it as changed; with the flag cleared, a test can tell its
        // own changes.
        e->fModificado = false;
    }
    // The field gets codes of its own with these values.
    static void PonCodigos(TVariableQue* v, std::initializer_list<const char*> valores)
    {
        // This call comes before the loop so that the codes go into a list belonging to this
        // field. Each code is then handed over to that list, in the order of the arguments.
        v->NuevosCodigosPropios();
        for (const char* c : valores) {
            auto cod = std::make_unique<TCodigoQue>();
            cod->DefCod = QString::fromLatin1(c);
            v->Codigos->Add(std::move(cod));
        }
    }
    static void Pon(TVisualComp* c, int x, int y, int lx, int ly)
    {
        c->PosX = x;
        c->PosY = y;
        c->LongX = lx;
        c->LongY = ly;
    }
    static QString IdTexto(int nPag, int nPreg, int n)
    {
        // The number in the id is the question's nPregunta, not its place on the page; the last
        // number is the text's place in the question, from 1. The question must exist in the
        // current study, since the result of the lookup is used unchecked.
        return QStringLiteral("DIV_TEXTO_PREG_%1_%2").arg(DamePregunta(nPag, nPreg)->nPregunta).arg(n);
    }

    QWebEngineView* Vista() const { return d->nav->Vista(); }
    QWidget* Lienzo() const
    {
        // Input events have to reach the widget that draws the web content, which is the view's
        // focus proxy. Without one, the first child widget serves, and at worst the view itself,
        // so the result is not null.
        if (Vista()->focusProxy()) return Vista()->focusProxy();
        const auto hijos = Vista()->findChildren<QWidget*>();
        return hijos.isEmpty() ? Vista() : hijos.first();
    }
    // Runs the expression in the design frame (or the main frame) and waits
    // a bounded time for its value.
    QVariant Evaluar(const QString& sExpr, bool fPrincipal = false)
    {
        // For the design frame, the expression is quoted as a string and given to that frame's own
        // eval, so it sees the frame's document and globals. If no value arrives in time, an
        // invalid QVariant is returned, which reads as an empty string, 0 or false; a check that
        // expects one of these cannot tell it from a timeout.
        QVariant resultado;
        bool fListo = false;
        const QString s = fPrincipal ? sExpr
                                     : QStringLiteral("document.getElementById('") + Marco() +
                                           QStringLiteral("').contentWindow.eval(") + ComillasJS(sExpr) +
                                           QLatin1Char(')');
        // runJavaScript returns at once and delivers the value later through the event loop, so
        // the flag, not the value, shows that the answer came; a script may well yield null.
        d->nav->Pagina()->runJavaScript(s, [&](const QVariant& v) {
            resultado = v;
            fListo = true;
        });
        EsperarHasta([&] { return fListo; }, 15000);
        return resultado;
    }
    // The element's box in the view (the frame fills the view).
    QRect Caja(const QString& sId, bool fPrincipal = false)
    {
        // The box travels as one string: "40,30,160,26" becomes QRect(40, 30, 160, 26). A missing
        // element gives an empty string and a hidden one gives zero sizes, so isEmpty() on the
        // result means "not there or not shown".
        const QString r =
            Evaluar(QStringLiteral("(function(){var e=document.getElementById('%1'); if(!e) return '';"
                                   "var b=e.getBoundingClientRect(); return [b.left,b.top,b.width,b.height]"
                                   ".map(Math.round).join(',');})()")
                        .arg(sId),
                    fPrincipal)
                .toString();
        const QStringList l = r.split(QLatin1Char(','));
        return l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect();
    }
    // Mouse events straight to the view's render widget (the button held
    // between press and release, as a drag has it).
    void Raton(QEvent::Type t, QPoint pt)
    {
        // fPulsado is updated before the event is built, because Qt counts the button among the
        // held ones on a press but no longer on a release. A move carries no button of its own,
        // just the held state; without that state the page would see hovering instead of a drag.
        QWidget* w = Lienzo();
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) fPulsado = true;
        if (t == QEvent::MouseButtonRelease) fPulsado = false;
        const Qt::MouseButton boton = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ev(t, QPointF(pt), QPointF(w->mapToGlobal(pt)), boton, fPulsado ? Qt::LeftButton : Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(w, &ev);
        // The pause keeps the event loop running, so the page can handle one event before the next
        // is sent.
        QTest::qWait(30);
    }
    void DobleClic(QPoint pt)
    {
        // The sequence a real double click produces: the pointer arrives, one whole click, then a
        // second press marked as double and its release.
        Raton(QEvent::MouseMove, pt);
        Clic(pt);
        Raton(QEvent::MouseButtonDblClick, pt);
        Raton(QEvent::MouseButtonRelease, pt);
    }
    void Clic(QPoint pt)
    {
        Raton(QEvent::MouseButtonPress, pt);
        Raton(QEvent::MouseButtonRelease, pt);
    }
    void Arrastrar(QPoint desde, QPoint delta)
    {
        Raton(QEvent::MouseButtonPress, desde);
        // Four steps instead of one jump, so the page sees a pointer in motion. A delta of 100 px
        // gives 25, 50, 75 and 100; multiplying before dividing makes the last step land exactly
        // on the end point.
        for (int i = 1; i <= 4; ++i) Raton(QEvent::MouseMove, desde + delta * i / 4);
        Raton(QEvent::MouseButtonRelease, desde + delta);
    }
    bool Llega(const QString& sMensaje, int nMs = 10000)
    {
        // Compares whole messages, and one logged earlier satisfies the wait at once. Clear
        // mensajes first when the same message may have come before.
        return EsperarHasta([&] { return mensajes.contains(sMensaje); }, nMs);
    }
    // Counts the messages containing sParte, wherever it stands. A message holding the same
    // command twice counts once.
    int Cuenta(const QString& sParte) const { return int(mensajes.filter(sParte).size()); }
    // The first text of page 1 edited in place, its content replaced by
    // sTexto; the keyboard left in it.
    bool EscribirEnTexto(const QString& sTexto)
    {
        // Returns with the edit still open, so the caller decides what ends it: a save, a close or
        // a click elsewhere. False means that the text was not drawn or the edit did not start.
        const QRect c = Caja(IdTexto(1, 1, 1));
        if (c.isEmpty()) return false;
        DobleClic(c.center());
        // Two signs are awaited because the log has a connection of its own: the message being
        // there does not prove that the program has already acted on it. The flag does.
        if (!Llega(QStringLiteral("dise.editando_texto()")) || !EsperarHasta([&] { return d->fEditandoTexto; }, 5000))
            return false;
        Lienzo()->setFocus();   // where the user's double click leaves the keyboard
        // With everything selected, the first key typed replaces the old content.
        Evaluar(QStringLiteral("document.execCommand('selectAll'); 1"));
        QTest::keyClicks(Lienzo(), sTexto);
        QTest::qWait(100);
        return true;
    }

    // Members are destroyed in reverse order: the temporary folder goes first, then the server,
    // and the application environment last.
    TEntornoApp ent;
    THiloWebServer servidor;
    QTemporaryDir carpeta;
    TFormPrinc* p = nullptr;
    TFormdisPag* d = nullptr;
    // What the page wrote to its console, in order of arrival; commands to the program come this
    // way.
    QStringList mensajes;
    // What the program sent to the page, each entry as frame, a bar and the script, for example
    // "diserwd|setItem(...)".
    QStringList scripts;
    // Load reports seen during SetUp, kept because the log itself is emptied afterwards.
    int nCargas = 0;
    // Whether the left button is held between events; Raton maintains it.
    bool fPulsado = false;
};

// Follows one menu choice along its whole path: the click in the outer page, the console message,
// the dispatcher, then the frame switch, the study's setting and the script sent back.
TEST_F(DisenoRuntime, UnaCargaYElPieEligeLaVistaRwd)
{
    // The load report came once, when both frames were ready; none later.
    EXPECT_EQ(nCargas, 1);
    // SetUp emptied the log, so a report found after this pause would be a second one.
    QTest::qWait(300);
    EXPECT_EQ(Cuenta(QStringLiteral("dise.cargado()")), 0);

    // The footer (hidden until the program shows it): its menu opens on the
    // toggle, and the third choice, clicked, reaches the dispatcher.
    Evaluar(QStringLiteral("document.getElementById('pieOpc').style.display='block';"
                           "document.querySelector('#pieOpc .dropdown-toggle').id='botonVis';"
                           "document.querySelector('label[for=selVis3]').id='etiquetaVis3'; 1"),
            true);
    // Caja finds elements by id, which is why the toggle and the label were given one above.
    const QRect b = Caja(QStringLiteral("botonVis"), true);
    ASSERT_FALSE(b.isEmpty());
    Clic(b.center());
    // While the menu is closed its label has no size, so a box that is not empty shows that the
    // menu opened.
    ASSERT_TRUE(EsperarHasta([&] { return !Caja(QStringLiteral("etiquetaVis3"), true).isEmpty(); }, 5000));
    // The menu's style sheet hides the radios: their labels take the click.
    Clic(Caja(QStringLiteral("etiquetaVis3"), true).center());
    ASSERT_TRUE(Llega(QStringLiteral("actvis(3)")));
    EXPECT_TRUE(EsperarHasta([&] { return d->FrameAct == QLatin1String("diserwd"); }, 5000));
    // The study stores "RWD" as its style, while the script checked next gives the frame "MOBILE"
    // under ESTILO: two different values for one choice.
    EXPECT_EQ(DameEstudio()->sVisEstilo, QStringLiteral("RWD"));
    EXPECT_TRUE(scripts.contains(QStringLiteral("diserwd|setItem(\"ESTILO\", \"MOBILE\");")));
    EXPECT_TRUE(EsperarHasta(
        [&] {
            return Evaluar(QStringLiteral("document.getElementById('diserwd').style.display"), true).toString() ==
                   QLatin1String("block");
        },
        5000));
}

// Ctrl+G arrives while the text is still being edited, so what was typed has to reach the model
// before the file is written.
TEST_F(DisenoRuntime, CtrlGDuranteLaEdicionDeUnTextoGuardaLoEscrito)
{
    TRespuestas r;
    // Dialogs are accepted without being shown; one left open would block the test.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    CreaVariablesSistema();
    // The study's code gives the folder and file name expected below, ABCD/ABCD.KRM.
    DameEstudio()->sCodigo = QStringLiteral("ABCD");
    ASSERT_TRUE(EscribirEnTexto(QStringLiteral("escrito")));
    // The keyboard stays in the text: the save itself ends the edit.
    QTest::keyClick(Lienzo(), Qt::Key_G, Qt::ControlModifier);
    const QString sFichero = QDir(gComun.sCarpetaEstudios).filePath(QStringLiteral("ABCD/ABCD.KRM"));
    // The save completes some time after the key press, so its own message is awaited. When it
    // fails to come, the last message received is printed to show what happened instead.
    ASSERT_TRUE(EsperarHasta([&] { return r.Hay(QStringLiteral("Estudio guardado en:") + sFichero); }, 10000))
        << (r.men.isEmpty() ? std::string() : r.men.last().sTexto.toStdString());
    EXPECT_FALSE(d->fEditandoTexto);
    QFile f(sFichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The written file is read, since the model alone would not show that the text got there in
    // time.
    EXPECT_TRUE(f.readAll().contains("escrito"));
    EXPECT_FALSE(DameEstudio()->fModificado);
}

TEST_F(DisenoRuntime, CerrarDuranteLaEdicionDeUnTextoPreguntaSiGuardar)
{
    TRespuestas r;
    // With the flag cleared, the question about saving can be due to nothing but the open edit.
    DameEstudio()->fModificado = false;
    ASSERT_TRUE(EscribirEnTexto(QStringLiteral("otro")));
    // The queued answer is Cancel, so the close query returns false and the window stays.
    r.cola = {nResCancelar};
    EXPECT_FALSE(p->FormCloseQuery());
    EXPECT_EQ(r.Preguntas(), 1);
    // Cancelling does not lose the edit: the typed text is in the model and the study counts as
    // changed.
    EXPECT_TRUE(DameEstudio()->fModificado);
    EXPECT_TRUE(DameTexto(1, 1, 1)->RetornaTexto(gEdicion.nIdiomaEdicion).contains(QStringLiteral("otro")));
}

// The typed text reads like two of the page's own commands. It must arrive as plain content,
// brackets included, without either command being carried out.
TEST_F(DisenoRuntime, TextoConOrdenesSeGuardaConParentesisYNadaMasCorre)
{
    TTexto* t = DameTexto(1, 1, 1);
    // Kept for the comparison at the end: had actvis(3) been carried out, the study's style and
    // the current frame could have changed.
    const QString sEstilo = DameEstudio()->sVisEstilo;
    const QRect c = Caja(IdTexto(1, 1, 1));
    ASSERT_FALSE(c.isEmpty());
    DobleClic(c.center());
    ASSERT_TRUE(Llega(QStringLiteral("dise.editando_texto()")));
    EXPECT_TRUE(EsperarHasta([&] { return d->fEditandoTexto; }, 5000));
    Evaluar(QStringLiteral("document.execCommand('selectAll'); 1"));
    QTest::keyClicks(Lienzo(), QStringLiteral("actvis(3) dise.cargado()"));
    QTest::qWait(100);
    Clic(QPoint(Vista()->width() - 10, 10));   // outside the page: the text is left
    ASSERT_TRUE(Llega(QStringLiteral("dise.salir_editando_texto()")));
    ASSERT_TRUE(EsperarHasta(
        [&] { return t->RetornaTexto(gEdicion.nIdiomaEdicion).contains(QStringLiteral("actvis(3) dise.cargado()")); },
        5000))
        << qPrintable(t->RetornaTexto(gEdicion.nIdiomaEdicion));
    EXPECT_FALSE(d->fEditandoTexto);
    EXPECT_TRUE(DameEstudio()->fModificado);
    // One command per message, and none of the text's own.
    const QStringList l = mensajes.filter(QStringLiteral("dise.actTexto("));
    // The whole text travels as the argument of a single dise.actTexto message, and splitting that
    // message must yield one command in spite of the brackets and the "dise.cargado()" inside it.
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(TFormdisPag::OrdenesDise(l[0]).size(), 1);
    // Cuenta looks inside messages too, so a count of zero also shows that the text is not sent
    // with its opening bracket written out.
    EXPECT_EQ(Cuenta(QStringLiteral("actvis(")), 0);
    EXPECT_EQ(d->FrameAct, Marco());
    EXPECT_EQ(DameEstudio()->sVisEstilo, sEstilo);
    EXPECT_TRUE(scripts.filter(QStringLiteral("ESTILO")).isEmpty()) << qPrintable(scripts.join(QLatin1Char('\n')));
}

// Doubling a question's height raises a question to the user; after a Yes, its components keep
// their size in pixels, which means that their percentages are halved.
TEST_F(DisenoRuntime, AltoDePreguntaDoblePideReescalarYRedibuja)
{
    TPregunta* q = DamePregunta(1, 1);
    TTexto* t = DameTexto(1, 1, 1);
    const QString sPreg = QStringLiteral("DIV_PREG_%1").arg(q->nPregunta);
    // The question covers 400 x 100 px. The click below falls at x 389, y 90: field A ends at x
    // 380 and the text at x 200, so the question itself is hit and not one of its components.
    const QRect rq = Caja(sPreg);
    ASSERT_EQ(rq.height(), 100);
    // Select the question on an empty spot, then pull its bottom handle.
    Clic(QPoint(rq.right() - 10, rq.top() + 90));
    ASSERT_TRUE(EsperarHasta([&] { return Cuenta(QStringLiteral("dise.procesaObj(")) == 1; }, 10000));
    QTest::qWait(200);
    // The answer is queued before the drag, because the program asks while it handles the drag's
    // outcome.
    ent.men.Responder(nResSi);
    Arrastrar(QPoint(rq.center().x() + 100, rq.bottom() - 1), QPoint(0, 100));
    // 100 px more on a 100 px question make 200 px, which is 50 % of the page.
    ASSERT_TRUE(EsperarHasta([&] { return q->LongY == 50; }, 10000)) << qPrintable(mensajes.join(QLatin1Char('|')));
    ASSERT_EQ(ent.men.mensajes.size(), 1);
    EXPECT_EQ(ent.men.mensajes[0].sTexto, QStringLiteral("¿Desea recalcular el tamaño del resto de componentes?"));
    // The text stood at 30 px and was 26 px high; of a 200 px question that is 15 % and 13 %.
    EXPECT_EQ(t->PosY, 15);
    EXPECT_EQ(t->LongY, 13);
    // Drawn again from the program: 15 % and 13 % of the 200 px question.
    EXPECT_TRUE(EsperarHasta(
        [&] {
            const QRect r = Caja(IdTexto(1, 1, 1));
            return Caja(sPreg).height() == 200 && r.top() == 30 && r.height() == 26;
        },
        10000))
        << qPrintable(QStringLiteral("%1 %2").arg(Caja(sPreg).height()).arg(Caja(IdTexto(1, 1, 1)).top()));
    // The page's own copy of the study must hold the new value too, or the next action there would
    // start from the old one.
    EXPECT_EQ(Evaluar(QStringLiteral("String(objPagina.pregs[0].txts[0].y)")).toString(), QStringLiteral("15"));
}

// Opening a study must draw its first page by itself, with no further command from the test.
TEST_F(DisenoRuntime, AbrirDibujaLaPrimeraPaginaSinRefrescar)
{
    // The study saved where the open looks for it, then opened by the main
    // window over a design frame emptied beforehand.
    const QString sCarpeta = QDir(gComun.sCarpetaEstudios).filePath(QStringLiteral("ABC"));
    ASSERT_TRUE(QDir().mkpath(sCarpeta));
    const QString sFichero = sCarpeta + QStringLiteral("/ABC.KRM");
    ASSERT_TRUE(DameEstudio()->Guardar(sFichero));
    // Both the drawing and the page's data are wiped, so whatever appears later can come from the
    // opening alone.
    Evaluar(QStringLiteral("divContenedor.innerHTML = ''; objPagina = null; 1"));
    ASSERT_TRUE(Caja(IdTexto(1, 1, 1)).isEmpty());
    // Any dialog raised during the opening is accepted, so none holds it up.
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    ASSERT_TRUE(p->AbrirKRM(sFichero));
    // Page 1 as saved: the text at 10 %, 30 % of its 100 px question.
    EXPECT_TRUE(EsperarHasta([&] { return Caja(IdTexto(1, 1, 1)) == QRect(40, 30, 160, 26); }, 15000))
        << qPrintable(Evaluar(QStringLiteral("divContenedor.innerHTML.length")).toString());
    // The container takes the size stored in the study, 400 x 400.
    EXPECT_EQ(Caja(QStringLiteral("divContenedor")).size(), QSize(400, 400));
    // A white page stands out from the desk around it (a transparent body
    // shows the view's white).
    const QString sMesa = Evaluar(QStringLiteral(
        "(function(){var c=getComputedStyle(document.body).backgroundColor;"
        "if(c==='rgba(0, 0, 0, 0)') c=getComputedStyle(document.documentElement).backgroundColor;"
        "return c==='rgba(0, 0, 0, 0)' ? 'rgb(255, 255, 255)' : c;})()")).toString();
    // The body may be transparent, in which case the colour behind it was taken for the desk; if
    // both were, the desk counts as white and the last check fails.
    EXPECT_EQ(Evaluar(QStringLiteral("getComputedStyle(divContenedor).backgroundColor")).toString().toStdString(),
              "rgb(255, 255, 255)");
    EXPECT_NE(sMesa.toStdString(), "rgb(255, 255, 255)");
}

TEST_F(DisenoRuntime, NuevoDelMenuDibujaSuPaginaVacia)
{
    // The menu's new study, the wizard answered: the old page's text goes.
    ASSERT_FALSE(Caja(IdTexto(1, 1, 1)).isEmpty());
    // The id is worked out now, because IdTexto asks the current study for the question and the
    // new study will have none there.
    const QString sTexto = IdTexto(1, 1, 1);
    // An unchanged study leaves nothing to save before it is replaced.
    DameEstudio()->fModificado = false;
    // The runner gets whichever dialog comes up. The wizard is filled in and its own accept
    // handler run, and its result is passed on, so a refusal by the wizard would show; other
    // dialogs are simply accepted.
    EstablecerEjecutorModal([](QDialog& dlg) {
        auto* a = qobject_cast<TFormAsisEst*>(&dlg);
        if (!a) return int(QDialog::Accepted);
        RellenarIdiomaAsistente(*a);
        a->EditCodigo->setText(QStringLiteral("NUEV"));
        a->btnAceptarClick();
        return a->result();
    });
    p->omNuevoItemClick();
    ASSERT_EQ(DameEstudio()->sCodigo, QStringLiteral("NUEV"));
    // First the old text must be gone, and then no component or question at all may be left, which
    // is what an empty page means.
    EXPECT_TRUE(EsperarHasta([&] { return Caja(sTexto).isEmpty(); }, 15000));
    EXPECT_EQ(Evaluar(QStringLiteral("document.querySelectorAll('.dz-comp, .dz-preg').length")).toInt(), 0);
}

// Arrow keys work in the frame only if the click has moved the keyboard focus there from the outer
// page.
TEST_F(DisenoRuntime, ClicDaElTecladoAlMarcoYLaFlechaMueve)
{
    // The outer page holds the focus; a click on the text gives it to the frame.
    Evaluar(QStringLiteral("window.focus(); 1"), true);
    // Without this starting point the later focus check would pass even if the click had done
    // nothing.
    ASSERT_TRUE(EsperarHasta([&] { return !Evaluar(QStringLiteral("document.hasFocus()")).toBool(); }, 5000));
    TTexto* t = DameTexto(1, 1, 1);
    const QRect c = Caja(IdTexto(1, 1, 1));
    Clic(c.center());
    ASSERT_TRUE(EsperarHasta([&] { return Evaluar(QStringLiteral("document.hasFocus()")).toBool(); }, 5000));
    mensajes.clear();
    // One press moves the selected text by one per cent, from 10 to 11.
    QTest::keyClick(Lienzo(), Qt::Key_Right);
    EXPECT_TRUE(EsperarHasta([&] { return t->PosX == 11; }, 5000)) << qPrintable(mensajes.join(QLatin1Char('|')));
}

TEST_F(DisenoRuntime, RecalculoDeDosPaginasLoGuardaGuardarecalc)
{
    // The two arrays run in parallel: entry 0 of each belongs to page 1 and entry 1 to page 2.
    json::array paginas, flujos;
    for (int n = 1; n <= 2; ++n) {
        json::object o;
        json::array a;
        DamePagina(n)->Guardar(o, false);
        DamePagina(n)->GuardarArbolFlujo(a);
        paginas.push_back(std::move(o));
        flujos.push_back(std::move(a));
    }
    // With equal numbers, a layout stored on the wrong page could not be told from a correct one.
    ASSERT_NE(DamePagina(1)->nGeneraPag, DamePagina(2)->nGeneraPag);
    json::object doc{{"paginas", paginas}, {"flujos", flujos},
                     {"opciones", json::object{{"alto", 0}, {"ancho", 80}, {"sep", 2}, {"x", 5}, {"y", 4}}}};
    // The dialog that normally starts a recalculation is bypassed here, so the test raises the
    // flag itself; it must be down again once the answer has been processed.
    d->fRecalc = true;
    d->EjecutaJS(QStringLiteral("setItem('objpelda', ") + QString::fromLatin1(JsonATextoAscii(doc)) +
                 QStringLiteral("); recalcPelda();"));
    ASSERT_TRUE(EsperarHasta([&] { return Cuenta(QStringLiteral("dise.finrecalc(")) == 1; }, 15000));
    TTexto* t1 = DameTexto(1, 1, 1);
    TTexto* u = DameTexto(2, 1, 1);
    TTexto* v = DameTexto(2, 1, 2);
    // The message may be logged before the program has stored the result, so the model is awaited
    // as well.
    EXPECT_TRUE(EsperarHasta([&] { return u->PosX == 5; }, 5000));
    EXPECT_FALSE(d->fRecalc);
    // Each page by its own generator number: first at y, the next below it.
    EXPECT_EQ(u->PosY, 4);
    EXPECT_EQ(u->LongX, 80);
    EXPECT_EQ(v->PosX, 5);
    // The first text begins at 4 and keeps its height of 10; with the gap of 2, the second begins
    // at 16.
    EXPECT_EQ(v->PosY, 4 + 10 + 2);
    EXPECT_EQ(t1->PosX, 5);
    EXPECT_EQ(t1->LongX, 80);
    // A broken document still answers, and changes nothing.
    mensajes.clear();
    // "{roto" cannot be parsed as JSON. The reply is an empty list, so whoever waits for it is
    // released, and the position of 16 stays as it was.
    d->EjecutaJS(QStringLiteral("setItem('objpelda', '{roto'); recalcPelda();"));
    EXPECT_TRUE(Llega(QStringLiteral("dise.finrecalc([])")));
    EXPECT_EQ(v->PosY, 16);
}

// The automatic layout measures each text and field as the page draws it:
// with the study's style of the text and in the Mobile look, where codes are
// stacked; afterwards no text or field is cut by its box or by the next one.
TEST_F(DisenoRuntime, AutoajusteMideComoSeDibuja)
{
    TEstudioQue* e = DameEstudio();
    // The text refers to this style by its name, through sClase below. Large bold letters need
    // more room than the default ones, so measuring without the style would give a box that cuts
    // the text.
    auto estilo = std::make_unique<TEstilo>();
    estilo->ID = 1;
    estilo->Nombre = QStringLiteral("Grande");
    estilo->Name = QStringLiteral("Arial");
    estilo->Size = 16;
    estilo->bNegrita = true;
    e->ListEstilos.Add(std::move(estilo));
    TTexto* t = DameTexto(1, 1, 1);
    t->sClase = QStringLiteral("Grande");
    t->GuardaTexto(gEdicion.nIdiomaEdicion,
                   QStringLiteral("¿Con qué frecuencia utiliza usted el transporte público para ir a su trabajo, "
                                  "teniendo en cuenta <b>todos</b> los desplazamientos de la semana pasada?"));
    TVariableQue* v = DameVariablePreg(1, 1, 1);
    // With the two codes from the fixture the field now has four, which need much more height once
    // they are stacked.
    for (const char* c : {"3", "4"}) {
        auto cod = std::make_unique<TCodigoQue>();
        cod->DefCod = QString::fromLatin1(c);
        v->Codigos->Add(std::move(cod));
    }
    // The question grows to 75 %, or 300 px, to make room for the long text and the four codes.
    Pon(DamePregunta(1, 1), 0, 0, 100, 75);
    // Sent again because the study now has a style that it lacked when SetUp sent its parameters.
    d->ParamsEstudio();
    const QString sTexto = IdTexto(1, 1, 1);
    // Standard, Mobile, and standard again with a header band above the questions.
    for (const int nPaso : {0, 1, 2}) {
        const bool fMobile = nPaso == 1;
        SCOPED_TRACE(nPaso);
        // The third pass starts with the field at y 60 and a band above the questions, so the
        // layout is also measured on a page whose questions do not begin at the top.
        if (nPaso == 2) {
            NuevoEncabezadoPie(-1, QStringLiteral("Encabezado"), 100);
            Pon(v, 5, 60, 40, 10);
        }
        Pon(t, 5, 2, 40, 10);   // the run below widens it to 60 %
        p->EstiloVisualizacion(fMobile ? 1 : 0);
        d->ActPag(1);
        // The class has to match the pass and the text has to be drawn; otherwise the measuring
        // could run on the drawing left by the pass before.
        ASSERT_TRUE(EsperarHasta(
            [&] {
                return Evaluar(QStringLiteral("document.getElementById('divContenedor').classList.contains('dz-mobile')"))
                           .toBool() == fMobile &&
                       !Caja(sTexto).isEmpty();
            },
            10000));
        // The page is written out afresh in each pass, so the recalculation starts from the values
        // just set.
        json::object o;
        json::array a;
        DamePagina(1)->Guardar(o, false);
        DamePagina(1)->GuardarArbolFlujo(a);
        json::object doc{{"paginas", json::array{o}}, {"flujos", json::array{a}},
                         {"opciones", json::object{{"alto", 1}, {"ancho", 60}, {"sep", 1}, {"x", 5}, {"y", 2}}}};
        mensajes.clear();
        d->fRecalc = true;
        d->EjecutaJS(QStringLiteral("setItem('objpelda', ") + QString::fromLatin1(JsonATextoAscii(doc)) +
                     QStringLiteral("); recalcPelda();"));
        ASSERT_TRUE(EsperarHasta([&] { return Cuenta(QStringLiteral("dise.finrecalc(")) == 1; }, 15000));
        // The text starts each pass at 40 %, so 60 shows that this pass's result was stored and
        // not one left over.
        ASSERT_TRUE(EsperarHasta([&] { return !d->fRecalc && t->LongX == 60; }, 5000));
        d->ActPag(1);
        // 60 % of 400 px is 240 px; once the box has that width, the page shows the new layout and
        // can be measured.
        ASSERT_TRUE(EsperarHasta([&] { return Caja(sTexto).width() == 240; }, 10000));
        // Content that does not fit its box overflows it (the box hides it).
        const QString sCorte = QStringLiteral(
            "(function(){var e=document.getElementById('%1'); return e.scrollHeight - e.clientHeight;})()");
        // One pixel is allowed because the browser rounds both heights to whole numbers.
        EXPECT_LE(Evaluar(sCorte.arg(sTexto)).toInt(), 1);
        EXPECT_LE(Evaluar(sCorte.arg(QStringLiteral("DIV_VAR_A"))).toInt(), 1);
        const QRect rTexto = Caja(sTexto), rCampo = Caja(QStringLiteral("DIV_VAR_A"));
        // QRect::bottom() is the last row inside the box, top plus height minus 1, so a field
        // starting right below the text passes.
        EXPECT_LE(rTexto.bottom(), rCampo.top()) << rTexto.bottom() << " " << rCampo.top();
    }
}

// Changes made by the program are pushed to a drawn page one component at a time, without sending
// the page again.
TEST_F(DisenoRuntime, TextoEImagenDesdeElProgramaYSeleccionSilenciosa)
{
    TTexto* t = DameTexto(1, 1, 1);
    t->GuardaTexto(gEdicion.nIdiomaEdicion, QStringLiteral("nuevo <b>texto</b>"));
    t->PosX = 20;
    d->ActText(t, true, true);
    // textContent leaves the tags out, so "nuevo <b>texto</b>" is read as "nuevo texto".
    EXPECT_TRUE(EsperarHasta(
        [&] {
            return Evaluar(QStringLiteral("document.getElementById('%1').textContent").arg(IdTexto(1, 1, 1)))
                       .toString()
                       .contains(QStringLiteral("nuevo texto"));
        },
        5000));
    EXPECT_EQ(Caja(IdTexto(1, 1, 1)).left(), 80);   // 20 % of 400 px

    // The image: 200 x 100 kept in proportion and centred in its 200 x 100 px box.
    TImagen* m = DameImagen(1, 2, 1);
    const QString sImg = QStringLiteral("IMG_PREG_%1_1").arg(DamePregunta(1, 2)->nPregunta);
    // A square of 100 x 100 has to fit a box of 200 x 100 px. Kept in proportion, it is limited by
    // the height and stays 100 px wide, which leaves 50 px free on each side when centred.
    m->ImgTamW = 100;
    m->ImgTamH = 100;
    m->AutoAjustar = true;
    m->Proporcional = true;
    m->Central = true;
    d->ActImg(m);
    const QRect caja = Caja(QStringLiteral("DIV_IMG_PREG_%1_1").arg(DamePregunta(1, 2)->nPregunta));
    EXPECT_TRUE(EsperarHasta([&] { return Caja(sImg).size() == QSize(100, 100); }, 5000))
        << Caja(sImg).width() << "x" << Caja(sImg).height();
    EXPECT_EQ(Caja(sImg).left(), caja.left() + 50);
    // With neither proportion nor centring, the picture is stretched until it covers its whole
    // box.
    m->Proporcional = false;
    m->Central = false;
    d->ActImg(m);
    EXPECT_TRUE(EsperarHasta([&] { return Caja(sImg) == caja; }, 5000));

    // The program's selection marks the field and reports nothing.
    mensajes.clear();
    d->SelComp(6, DameVariablePreg(1, 1, 1), DamePregunta(1, 1));
    EXPECT_TRUE(EsperarHasta(
        [&] { return Evaluar(QStringLiteral("document.getElementById('DIV_VAR_A').classList.contains('dz-sel')")).toBool(); },
        5000));
    // The page reports a user's selection with procesaObj. The pause gives an unwanted report time
    // to arrive; an echo of the program's own selection would be taken for a new one.
    QTest::qWait(200);
    EXPECT_EQ(Cuenta(QStringLiteral("dise.procesaObj(")), 0);
}

// Page 3: every field kind, a text, media, an item table, the household
// selector and a node the page cannot draw.
TEST_F(DisenoRuntime, CadaComponenteEnSuSitioYConPixeles)
{
    TEstudioQue* e = DameEstudio();
    AnyadePagina(QStringLiteral("Pantalla 3"));
    for (const char* s : {"Q1", "Q2", "Q3"}) NuevaPregunta(3, QString::fromLatin1(s));
    TPregunta* qa = DamePregunta(3, 1);
    TPregunta* qt = DamePregunta(3, 2);
    TPregunta* qs = DamePregunta(3, 3);
    // The three questions fill the page: 60, 20 and 20 % of 400 px are 240, 80 and 80 px.
    Pon(qa, 0, 0, 100, 60);
    Pon(qt, 0, 60, 100, 20);
    Pon(qs, 0, 80, 100, 20);
    // Each row is one field. They form a grid with columns at 0, 35 and 70 % and boxes 30 % wide,
    // so there are 5 % gaps between them, one of which later serves as the background sample.
    struct TCampo {
        const char* sNom;
        TTipoVar tipo;
        int nMetodo;
        bool fCodigos, fBotones, fOculto;
        int x, y;
    } campos[] = {
        {"TX", tvAlf, 0, false, false, false, 0, 0},     {"NU", tvNumMet, 0, false, false, false, 35, 0},
        {"MU", tvMul, 2, true, false, false, 70, 0},     {"FE", tvFec, 0, false, false, false, 0, 20},
        {"BO", tvBoolean, 0, false, false, false, 35, 20}, {"LI", tvCatNom, 2, true, false, false, 70, 20},
        {"BT", tvCatNom, 1, true, true, false, 0, 40},   {"RE", tvAlf, 5, false, false, false, 35, 40},
        {"OC", tvAlf, 0, false, false, true, 70, 40},
    };
    for (const TCampo& c : campos) {
        const int n = NuevaVariable(QString::fromLatin1(c.sNom), c.tipo, true);
        AnyadeVariablePreg(3, 1, n);
        TVariableQue* v = DameVariable(n);
        v->Metodo = c.nMetodo;
        v->fBotones = c.fBotones;
        v->fOculta = c.fOculto;
        if (c.fCodigos) PonCodigos(v, {"1", "2"});
        Pon(v, c.x, c.y, 30, 15);
    }
    NuevoTexto(3, 1, QStringLiteral("<b>Texto</b> de la pregunta"));
    Pon(DameTexto(3, 1, 1), 0, 60, 30, 15);
    NuevaImagen(3, 1, QStringLiteral("a.png"));
    Pon(DameImagen(3, 1, 1), 35, 60, 30, 35);
    // Neither s.mp3 nor v.mp4 is written to the study folder; the test looks at the drawn boxes,
    // not at playback.
    NuevoSonido(3, 1, QStringLiteral("s.mp3"));
    Pon(DameSonido(3, 1, 1), 70, 60, 30, 15);
    NuevoVideo(3, 1, QStringLiteral("v.mp4"));
    Pon(DameVideo(3, 1, 1), 70, 80, 30, 15);
    // The item table: a heading and two rows.
    TTablaitems* ti = NuevaTablaItems();
    ti->sNomTabla = QStringLiteral("T");
    GuardaTxt(ti->ilTextoPreg, 1, QStringLiteral("Cabecera de la tabla"));
    ti->PrePosX = 0;
    ti->PrePosY = 0;
    ti->PreLongX = 100;
    ti->PreLongY = 30;
    // The sub-table is added before its codes, because the calls below address it by its index, 0.
    ti->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
    ti->ilSubtablas[0]->Tipo = tvCatNom;
    NuevoCodigoTI(ti, 0, QStringLiteral("Mucho"), QStringLiteral("1"), QString(), 1, 0, 0);
    NuevoCodigoTI(ti, 0, QStringLiteral("Poco"), QStringLiteral("2"), QString(), 1, 0, 0);
    for (const char* s : {"Marca A", "Marca B"}) NuevoTextoTI(ti, QString::fromLatin1(s), QString(), QString(), 1, 0, false, 0, false);
    ti->fBorde = true;
    ti->nAnchoBorde = 3;
    ti->sTipoBorde = QStringLiteral("dashed");
    ti->ColorBorde = 0x0000FF;   // red, in the stored blue-green-red order
    // Bloque decides what the question shows: with 1 and the table's number it is the item table,
    // and with 2, further down, the household selector.
    qt->Bloque = 1;
    qt->nTitems = ti->nTablaitems;
    // One field for each of the two rows; nCuadro ties it to the table.
    for (const char* s : {"T_1", "T_2"}) {
        const int n = NuevaVariable(QString::fromLatin1(s), tvCatNom, true);
        AnyadeVariablePreg(3, 2, n);
        DameVariable(n)->nCuadro = ti->nTablaitems;
    }
    // The household selector's question.
    e->nSelIndividuo = std::make_unique<TSelIndividuos>();
    e->nSelIndividuo->sSexo = QStringLiteral("SEXO");
    e->nSelIndividuo->sEdad = QStringLiteral("EDAD");
    e->nSelIndividuo->nindividuos = 3;
    e->nSelIndividuo->GuardaTextoPreg(1, QStringLiteral("Personas del hogar"));
    qs->Bloque = 2;
    d->ActPag(3);
    // A display-order entry naming no component: drawn as a named box.
    d->EjecutaJS(QStringLiteral(
        "(function(){var a=getItemSession('ARBOLFLUJO'); if(typeof a==='string') a=JSON.parse(a);"
        "var q=Array.isArray(a[0][0])?a[0][0]:a[0]; q.push({id:99,tip:'T'}); setItemSession('ARBOLFLUJO',a);"
        "mostrarNuevaPagina(1,0,0);})();"));
    // The marked box both shows how an entry without a component is drawn and proves that the page
    // was redrawn after the script changed the order.
    ASSERT_TRUE(EsperarHasta([&] { return Evaluar(QStringLiteral("document.querySelectorAll('.dz-malo').length")).toInt() == 1; },
                             15000));

    // Boxes: x and lx of the 400 px page, y and ly of the question's height.
    const int nA = qa->nPregunta;
    struct TRegion {
        QString sId;
        QRect esperado;   // empty: only drawn, not placed by percentages
    };
    QList<TRegion> regiones;
    // One per cent is 4 px across and 2.4 px down in this 240 px question. A field at 35, 20 is
    // therefore expected at x 140, y 48, and 30 x 15 % makes 120 x 36 px.
    for (const TCampo& c : campos)
        regiones.append({QStringLiteral("DIV_VAR_") + QLatin1String(c.sNom), QRect(c.x * 4, c.y * 240 / 100, 120, 36)});
    regiones.append({QStringLiteral("DIV_TEXTO_PREG_%1_1").arg(nA), QRect(0, 144, 120, 36)});
    regiones.append({QStringLiteral("DIV_IMG_PREG_%1_1").arg(nA), QRect(140, 144, 120, 84)});
    regiones.append({QStringLiteral("DIV_AUDIO_PREG_%1_1").arg(nA), QRect(280, 144, 120, 36)});
    regiones.append({QStringLiteral("DIV_VIDEO_PREG_%1_1").arg(nA), QRect(280, 192, 120, 36)});
    // The second question starts at 240 px and is 80 px high, so the table's heading, 30 % of it,
    // takes 24 px. The table gets an empty rectangle because its place is not checked, just that
    // it is drawn.
    regiones.append({QStringLiteral("DIV_TXTTI_T"), QRect(0, 240, 400, 24)});
    regiones.append({QStringLiteral("DIV_TABITEM_T"), QRect()});
    regiones.append({QStringLiteral("DIV_SELECTOR"), QRect(0, 320, 400, 80)});
    for (const TRegion& r : regiones) {
        SCOPED_TRACE(qPrintable(r.sId));
        const QRect c = Caja(r.sId);
        ASSERT_FALSE(c.isEmpty());
        if (r.esperado.isEmpty()) continue;
        // One pixel either way is allowed, since percentages such as 2.4 px a point do not fall on
        // whole pixels.
        EXPECT_LE(std::abs(c.x() - r.esperado.x()), 1);
        EXPECT_LE(std::abs(c.y() - r.esperado.y()), 1);
        EXPECT_LE(std::abs(c.width() - r.esperado.width()), 1);
        EXPECT_LE(std::abs(c.height() - r.esperado.height()), 1);
    }
    // The field with method 5 is drawn as a label made of "Regla" and its name, not as an input.
    EXPECT_EQ(Evaluar(QStringLiteral("document.getElementById('DIV_VAR_RE').textContent")).toString(),
              QStringLiteral("Regla RE"));
    // A hidden field still appears in the designer, so it can be selected, but it is marked as
    // inactive.
    EXPECT_TRUE(Evaluar(QStringLiteral("document.getElementById('DIV_VAR_OC').classList.contains('dz-inactivo')")).toBool());
    // One heading row and one row for each of the three persons.
    EXPECT_EQ(Evaluar(QStringLiteral("document.querySelectorAll('#DIV_SELECTOR tr').length")).toInt(), 4);
    // The item table: its rows by their texts, a radio button per code.
    EXPECT_EQ(Evaluar(QStringLiteral("Array.from(document.querySelectorAll('#DIV_TABITEM_T tr')).map(function(r){"
                                     " return r.cells[0].textContent + ':' + r.querySelectorAll('input[type=radio]').length;"
                                     " }).join('|') + '|' + Array.from(document.querySelectorAll('#DIV_TABITEM_T th'))"
                                     ".map(function(h){ return h.textContent; }).join(',')"))
                  .toString(),
              QStringLiteral(":0|Marca A:2|Marca B:2|,Mucho,Poco"));
    // Its border as the dialog's "Bordes" set it.
    EXPECT_EQ(Evaluar(QStringLiteral("(function(){ var s = getComputedStyle(document.querySelector('#DIV_TABITEM_T table'));"
                                     " return s.borderTopWidth + ' ' + s.borderTopStyle + ' ' + s.borderTopColor; })()"))
                  .toString(),
              QStringLiteral("3px dashed rgb(255, 0, 0)"));
    // The selector is drawn only: a click on it reports nothing.
    mensajes.clear();
    Clic(Caja(QStringLiteral("DIV_SELECTOR")).center());
    // A report would take a moment to arrive, so the check waits before it counts none.
    QTest::qWait(300);
    EXPECT_EQ(Cuenta(QStringLiteral("dise.procesaObj(")), 0);

    // What the user sees: each region holds pixels other than its
    // question's background (its own outline left out).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "the pixel checks need a display server: run under xvfb-run -a";
    // The image comes from the study folder through the server.
    EXPECT_TRUE(EsperarHasta(
        [&] { return Evaluar(QStringLiteral("document.getElementById('IMG_PREG_%1_1').naturalWidth").arg(nA)).toInt() == 40; },
        10000))
        << qPrintable(Evaluar(QStringLiteral("document.getElementById('IMG_PREG_%1_1').src").arg(nA)).toString());
    const QImage img = Lienzo()->grab().toImage();
    ASSERT_FALSE(img.isNull());
    // The sample is taken 132 px into the question, in the gap from 120 to 140 px between the
    // first two columns, where no component is drawn.
    const QColor fondo = img.pixelColor(Caja(QStringLiteral("DIV_PREG_%1").arg(nA)).topLeft() + QPoint(132, 10));
    for (const TRegion& r : regiones) {
        SCOPED_TRACE(qPrintable(r.sId));
        // Three pixels are cut from each side, so that a box with nothing but its outline does not
        // pass as drawn.
        const QRect c = Caja(r.sId).adjusted(3, 3, -3, -3);
        int nDistintos = 0;
        for (int y = c.top(); y <= c.bottom(); ++y)
            for (int x = c.left(); x <= c.right(); ++x) {
                // On a scaled display the grabbed picture has more pixels than the widget, so the
                // coordinates are converted by the ratio of the two sizes.
                const QColor k = img.pixelColor(x * img.width() / Lienzo()->width(), y * img.height() / Lienzo()->height());
                // The differences of the three channels are added up, to at most 765. The
                // threshold of 40 ignores slight shading that does not amount to content.
                if (std::abs(k.red() - fondo.red()) + std::abs(k.green() - fondo.green()) + std::abs(k.blue() - fondo.blue()) > 40)
                    ++nDistintos;
            }
        EXPECT_GE(nDistintos, 10);
    }
    // The picture is kept so that a failed pixel check can be looked at.
    img.save(ent.prog.Archivo(QStringLiteral("diseno.png")));
}

}   // namespace

// A click on a tree node moves the page's selection frame to its component,
// on the page shown and on another page.
TEST_F(DisenoRuntime, ClicEnElArbolMueveLaSeleccion)
{
    p->CrearArbol(true, true);
    // Nodes are searched by their full text at any depth, and the first match is taken. An
    // assertion failing in here leaves the lambda but not the test, which goes on to its own
    // checks.
    auto clic = [&](const QString& sNodo) {
        const auto l = p->ArbolVis->findItems(sNodo, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(l.isEmpty()) << sNodo.toStdString();
        p->ArbolVis->setCurrentItem(l[0]);
        p->ArbolVisClick();
    };
    // A missing element counts as not marked, so the expression is false while another page is
    // still shown.
    auto marcado = [&](const QString& sId) {
        return Evaluar(QStringLiteral("(function(){var e=document.getElementById('%1');"
                                      " return !!e && e.classList.contains('dz-sel');})()").arg(sId)).toBool();
    };
    // Lists the marked ids for the failure messages, which shows where the selection went instead.
    auto seleccionados = [&] {
        return Evaluar(QStringLiteral("Array.prototype.map.call(document.querySelectorAll('.dz-sel'),"
                                      " function(e){return e.id;}).join(',')")).toString();
    };
    // The field chosen in the page, then the text in the tree.
    Clic(Caja(QStringLiteral("DIV_VAR_A")).center());
    ASSERT_TRUE(EsperarHasta([&] { return marcado(QStringLiteral("DIV_VAR_A")); }, 5000)) << seleccionados().toStdString();
    // The program must have taken in the page's selection before the tree is clicked; if it
    // arrived later, it could undo the tree's choice. The list indents a field's name by four
    // spaces.
    ASSERT_TRUE(EsperarHasta([&] { return p->CombListContr->currentText() == QStringLiteral("    A"); }, 5000));
    clic(DameTexto(1, 1, 1)->sNombre);
    EXPECT_TRUE(EsperarHasta([&] { return marcado(IdTexto(1, 1, 1)); }, 5000)) << seleccionados().toStdString();
    EXPECT_FALSE(marcado(QStringLiteral("DIV_VAR_A")));
    // The node belongs to page 2. The program's page number changes within the click itself, while
    // the mark has to wait for the page to be drawn.
    clic(DameTexto(2, 1, 2)->sNombre);
    EXPECT_EQ(d->nPag, 2);
    EXPECT_TRUE(EsperarHasta([&] { return marcado(IdTexto(2, 1, 2)); }, 5000)) << seleccionados().toStdString();
    EXPECT_FALSE(marcado(IdTexto(2, 1, 1)));
}

TEST_F(DisenoRuntime, AutoPosicionarConLaPaginaRealCierraConOK)
{
    // Runs the real dialog against the real page: accepting it starts the recalculation, and the
    // page's answer is what closes it.
    TFormAutoPosicionar dlg(p);
    dlg.nDesdePag = dlg.nHastaPag = 2;
    // open() returns at once, whereas exec() would block here and the accept handler could not be
    // called.
    dlg.open();
    // The answer to the confirmation is queued before accepting, because the question comes up
    // inside that call.
    ent.men.Responder(nResSi);
    dlg.btnAceptarClick();
    ASSERT_TRUE(EsperarHasta([&] { return !dlg.isVisible(); }, 30000));
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
    EXPECT_FALSE(d->fRecalc);
    // The waiting timer must stop together with the dialog, or it could still act on a
    // recalculation that has ended.
    EXPECT_FALSE(dlg.TimerEspera->isActive());
    // The options' defaults: 5 % from the left, 90 % wide.
    TTexto* u = DameTexto(2, 1, 1);
    EXPECT_EQ(u->PosX, 5);
    EXPECT_EQ(u->LongX, 90);
}

namespace {

// Adds versions of the helpers that take the frame's id, so one edit routine serves both the
// standard and the RWD view.
class DisenoEdicionTexto : public DisenoRuntime {
protected:
    // Runs the expression in the named frame and waits for its value.
    QVariant EvaluarEn(const QString& sMarco, const QString& sExpr)
    {
        // The frame's eval is written out here and the whole sent to the outer page; without the
        // true at the end, the base method would look for the frame from inside the standard one.
        return Evaluar(QStringLiteral("document.getElementById('") + sMarco + QStringLiteral("').contentWindow.eval(") +
                           ComillasJS(sExpr) + QLatin1Char(')'),
                       true);
    }
    QRect CajaEn(const QString& sMarco, const QString& sId)
    {
        // The box is relative to its frame. Since the frames fill the view, its centre can be
        // clicked as a point of the view.
        const QStringList l =
            EvaluarEn(sMarco, QStringLiteral("(function(){var e=document.getElementById('%1'); if(!e) return '';"
                                             "var b=e.getBoundingClientRect(); return [b.left,b.top,b.width,b.height]"
                                             ".map(Math.round).join(',');})()")
                                  .arg(sId))
                .toString()
                .split(QLatin1Char(','));
        return l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect();
    }
    // Double-clicks the text's element in the frame, types over it and
    // leaves it; true when the program stored the new text.
    bool Edita(const QString& sMarco, const QString& sId, TTexto* t, const QString& sNuevo)
    {
        // Failures are added with ADD_FAILURE because the ASSERT macros cannot be used in a
        // function that returns a value; each names the stage at which the edit stopped.
        if (!EsperarHasta([&] { return !CajaEn(sMarco, sId).isEmpty(); }, 15000)) {
            ADD_FAILURE() << "not drawn: " << sId.toStdString();
            return false;
        }
        // The log and the flag are cleared, so the messages and the change seen below belong to
        // this edit and not to one before it.
        mensajes.clear();
        DameEstudio()->fModificado = false;
        DobleClic(CajaEn(sMarco, sId).center());
        if (!Llega(QStringLiteral("dise.editando_texto()"))) {
            ADD_FAILURE() << "no edit started: " << sId.toStdString();
            return false;
        }
        EvaluarEn(sMarco, QStringLiteral("document.execCommand('selectAll'); 1"));
        QTest::keyClicks(Lienzo(), sNuevo);
        QTest::qWait(100);
        Clic(QPoint(Vista()->width() - 10, Vista()->height() - 40));   // beside the page: the text is left
        if (!Llega(QStringLiteral("dise.salir_editando_texto()"))) {
            ADD_FAILURE() << "the edit did not end: " << sId.toStdString();
            return false;
        }
        // The flag is read after the text has arrived. An edit that stores its text without
        // marking the study as changed therefore counts as failed.
        return EsperarHasta([&] { return t->RetornaTexto(gEdicion.nIdiomaEdicion).contains(sNuevo); }, 5000) &&
               DameEstudio()->fModificado;
    }
};

// An edit in place reaches its own text on every page, the header and the
// footer, in the standard and the RWD views: the question travels by its
// global number, which differs from its place on the page past page 1.
TEST_F(DisenoEdicionTexto, LlegaASuTextoEnCualquierPagina)
{
    AnyadePagina(QStringLiteral("Pantalla 3"));
    NuevaPregunta(3, QStringLiteral("P4"));
    Pon(DamePregunta(3, 1), 0, 0, 100, 50);
    NuevoTexto(3, 1, QStringLiteral("tres"));
    Pon(DameTexto(3, 1, 1), 10, 10, 40, 20);
    // If the number were 1, it would match the place on the page, and a mix-up of the two would go
    // unnoticed.
    ASSERT_NE(DamePregunta(3, 1)->nPregunta, 1);
    // The header and the footer are addressed like pages, with the numbers -1 and -2.
    NuevoEncabezadoPie(-1, QStringLiteral("E"), 80);
    NuevoTexto(-1, 1, QStringLiteral("cabecera"));
    Pon(DameTexto(-1, 1, 1), 10, 10, 40, 40);
    NuevoEncabezadoPie(-2, QStringLiteral("P"), 80);
    NuevoTexto(-2, 1, QStringLiteral("pie"));
    Pon(DameTexto(-2, 1, 1), 10, 10, 40, 40);
    TTexto* t3 = DameTexto(3, 1, 1);
    const QString sMarco = Marco(), sRwd = QStringLiteral("diserwd");

    d->ActPag(1);
    EXPECT_TRUE(Edita(sMarco, IdTexto(1, 1, 1), DameTexto(1, 1, 1), QStringLiteral("primera")));
    d->ActPag(3);
    EXPECT_TRUE(Edita(sMarco, IdTexto(3, 1, 1), t3, QStringLiteral("tercera")));
    // The edit on page 3 must not have landed on the first text of page 2.
    EXPECT_EQ(DameTexto(2, 1, 1)->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("uno"));
    d->ActPag(-1);
    EXPECT_TRUE(Edita(sMarco, QStringLiteral("DIV_TEXTO_ENCABEZADO_1"), DameTexto(-1, 1, 1), QStringLiteral("arriba")));
    d->ActPag(-2);
    EXPECT_TRUE(Edita(sMarco, QStringLiteral("DIV_TEXTO_PIE_1"), DameTexto(-2, 1, 1), QStringLiteral("abajo")));

    d->SelFrame(1);
    // The RWD frame must be visible before it can take clicks.
    ASSERT_TRUE(EsperarHasta(
        [&] { return Evaluar(QStringLiteral("document.getElementById('diserwd').style.display"), true).toString() ==
                     QLatin1String("block"); },
        5000));
    d->ActPag(3);
    EXPECT_TRUE(Edita(sRwd, IdTexto(3, 1, 1), t3, QStringLiteral("fluida")));
    // The RWD frame's commands carry a prefix of their own. Edita empties the log when it starts,
    // so this counts the last edit alone.
    EXPECT_EQ(Cuenta(QStringLiteral("dise.rwd.actTexto(")), 1);
}

// Each design frame keeps its own values: the RWD frame's own keys, and
// only frame 1's view style, after the parameters and after a page change.
TEST_F(DisenoEdicionTexto, CadaMarcoConSusValores)
{
    const QString sRwd = QStringLiteral("diserwd");
    // Five values are read at once as JSON text. A key that a frame does not have comes back as
    // null, whereas one set to nothing comes back as an empty string, so the two can be told
    // apart.
    const QString sLee = QStringLiteral("JSON.stringify([getItem('OCULTABARRA'), getItem('AUTOHEIGHT'),"
                                        " getItem('ESTILO'), getItem('CODESTUDIO'), getItemSession('CLASERADIO')])");
    DameEstudio()->nAltoAuto = 7;
    // The first pass sends the parameters and the second changes the page; both must leave the
    // same values, so neither may put a key into the wrong frame.
    for (int nPaso = 0; nPaso < 2; ++nPaso) {
        SCOPED_TRACE(nPaso == 0 ? "ParamsEstudio" : "ActPag");
        if (nPaso == 0) d->ParamsEstudio();
        else d->ActPag(2);
        QString sUno, sDos;
        EXPECT_TRUE(EsperarHasta(
            [&] {
                sUno = EvaluarEn(Marco(), sLee).toString();
                sDos = EvaluarEn(sRwd, sLee).toString();
                // Only the standard frame has ESTILO, and only the RWD frame has the other two,
                // with the 7 set above arriving as "7".
                return sUno == QStringLiteral("[null,null,\"ESTANDAR\",\"ABC\",\"\"]") &&
                       sDos == QStringLiteral("[\"1\",\"7\",null,\"ABC\",\"\"]");
            },
            5000))
            << qPrintable(sUno + QLatin1Char(' ') + sDos);
    }
}

// Every component keeps its one drawing: the same controls on the first
// drawing of an opened study, after a click on a field or a text, and after
// a refresh, a save and a check.
TEST_F(DisenoEdicionTexto, CadaComponenteSeDibujaIgualEnCadaRedibujo)
{
    NuevoSonido(1, 2, QStringLiteral("s.mp3"));
    Pon(DameSonido(1, 2, 1), 60, 10, 30, 30);
    struct TCampo {
        const char* sNom;
        TTipoVar tipo;
        int nMetodo;
        bool fCodigos;
        int x;
    } campos[] = {{"MU", tvMul, 2, true, 0}, {"LI", tvCatNom, 2, true, 20}, {"NU", tvNumMet, 0, false, 40},
                  {"SC", tvCatNom, 1, true, 60}, {"EN", tvCatNom, 1, false, 80}};
    for (const TCampo& c : campos) {
        const int n = NuevaVariable(QString::fromLatin1(c.sNom), c.tipo, true);
        AnyadeVariablePreg(1, 2, n);
        TVariableQue* v = DameVariable(n);
        v->Metodo = c.nMetodo;
        // EN is the one name starting with E in this list. It gets no codes of its own but shows
        // those of A, which is already part of the study.
        if (c.fCodigos)
            PonCodigos(v, {"1", "2"});
        else if (c.sNom[0] == 'E')
            v->EnlazaCodigos(*DameVariable(BuscaVariable(QStringLiteral("A"))));
        Pon(v, c.x, 60, 18, 30);
    }
    {
        // B2 sits on page 2, while EB, which borrows its codes, is on page 1: when the saved file
        // is opened, EB comes before the field it depends on.
        const int nB = NuevaVariable(QStringLiteral("B2"), tvCatNom, true);
        AnyadeVariablePreg(2, 1, nB);
        TVariableQue* b = DameVariable(nB);
        PonCodigos(b, {"1", "2", "3"});
        const int nE = NuevaVariable(QStringLiteral("EB"), tvCatNom, true);
        AnyadeVariablePreg(1, 2, nE);
        DameVariable(nE)->EnlazaCodigos(*b);
        DameVariable(nE)->Metodo = 1;
        Pon(DameVariable(nE), 0, 90, 18, 10);
        // Method 0 is an entry box even with codes, as the field dialog names it.
        const int nC = NuevaVariable(QStringLiteral("CT"), tvCatNom, true);
        AnyadeVariablePreg(1, 2, nC);
        DameVariable(nC)->Metodo = 0;
        PonCodigos(DameVariable(nC), {"1", "2"});
        Pon(DameVariable(nC), 40, 90, 18, 10);
    }
    const QString sCarpeta = QDir(gComun.sCarpetaEstudios).filePath(QStringLiteral("ABC"));
    ASSERT_TRUE(QDir().mkpath(sCarpeta));
    const QString sFichero = sCarpeta + QStringLiteral("/ABC.KRM");
    // Saved and opened again, so that the first drawing comes from the file and not from the model
    // built above.
    ASSERT_TRUE(DameEstudio()->Guardar(sFichero));
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    ASSERT_TRUE(p->AbrirKRM(sFichero));
    // Sums up the page as text: for each component its id and the tags and types of its controls,
    // for example "DIV_VAR_A:INPUT/number". Two equal strings mean the same controls in the same
    // order.
    const QString sClases = QStringLiteral(
        "Array.from(document.querySelectorAll('.dz-comp')).map(function(e){ return e.id + ':' +"
        " Array.from(e.querySelectorAll('input,select,textarea,audio,video,button,img')).map(function(x){"
        " return x.tagName + (x.type ? '/' + x.type : ''); }).join(','); }).join(' ')");
    QString sPrimero;
    ASSERT_TRUE(EsperarHasta(
        [&] {
            sPrimero = Evaluar(sClases).toString();
            return sPrimero.contains(QStringLiteral("DIV_AUDIO_PREG_"));
        },
        15000));
    // The space at the end closes the entry, so the number box must be the field's last control,
    // not the start of a longer list.
    EXPECT_TRUE(sPrimero.contains(QStringLiteral("DIV_VAR_A:INPUT/number "))) << qPrintable(sPrimero);
    EXPECT_TRUE(sPrimero.contains(QStringLiteral(":AUDIO"))) << qPrintable(sPrimero);
    // A field showing another field's codes is drawn as that field is, also
    // when that field comes later in the file.
    EXPECT_TRUE(sPrimero.contains(QStringLiteral("DIV_VAR_EN:INPUT/radio,INPUT/radio "))) << qPrintable(sPrimero);
    EXPECT_TRUE(sPrimero.contains(QStringLiteral("DIV_VAR_EB:INPUT/radio,INPUT/radio,INPUT/radio"))) << qPrintable(sPrimero);
    // An entry is followed by a space or ends the string, so both are accepted; a control too many
    // matches neither.
    for (const char* s : {"DIV_VAR_CT:INPUT/number", "DIV_VAR_NU:INPUT/number", "DIV_VAR_LI:SELECT/select-one",
                          "DIV_VAR_MU:SELECT/select-multiple", "DIV_VAR_SC:INPUT/radio,INPUT/radio"})
        EXPECT_TRUE(sPrimero.contains(QLatin1String(s) + QLatin1Char(' ')) || sPrimero.endsWith(QLatin1String(s))) << s << "\n"
                                                                                                          << qPrintable(sPrimero);
    const auto igual = [&](const char* sPaso) {
        // The old drawing is equal as well, so comparing at once would prove nothing; the pause
        // lets a redraw caused by the step happen first.
        QTest::qWait(500);
        QString s;
        // The assignment keeps the last state read, so a failure can print it beside the first
        // drawing.
        EXPECT_TRUE(EsperarHasta([&] { return (s = Evaluar(sClases).toString()) == sPrimero; }, 3000))
            << sPaso << "\n" << qPrintable(sPrimero) << "\n" << qPrintable(s);
    };
    // Covers the fields with linked codes, the lists, the radio buttons and the entry boxes; each
    // is compared on its own, so a failure names the field clicked.
    for (const char* sCampo : {"DIV_VAR_A", "DIV_VAR_MU", "DIV_VAR_LI", "DIV_VAR_SC", "DIV_VAR_EN", "DIV_VAR_EB", "DIV_VAR_CT"}) {
        Clic(Caja(QLatin1String(sCampo)).center());
        igual(sCampo);
    }
    Clic(Caja(IdTexto(1, 1, 1)).center());
    igual("text clicked");
    p->btnRefreshClick();
    igual("refresh");
    // The study is saved before the refresh, so a change that saving makes to the model would show
    // in the drawing.
    ASSERT_TRUE(DameEstudio()->Guardar(sFichero));
    p->btnRefreshClick();
    igual("save");
    // The check goes over the whole study and must leave the drawing alone; the refresh makes any
    // change it caused visible.
    ComprobarTodo(true, true);
    p->btnRefreshClick();
    igual("check");
}

}   // namespace

// The style menu's "Mobile" changes what the page draws; "Estándar" takes it back.
TEST_F(DisenoRuntime, EstiloMobileCambiaLaPagina)
{
    // The container's class is read from the page, so the test follows what is drawn and not what
    // the program has stored.
    auto movil = [&] {
        return Evaluar(QStringLiteral("document.getElementById('divContenedor').classList.contains('dz-mobile')")).toBool();
    };
    // The page must start without the Mobile look, or the first switch would prove nothing.
    ASSERT_FALSE(movil());
    p->EstiloVisualizacion(1);
    // The button's text changes within the call, while the page follows later and is waited for.
    EXPECT_EQ(p->btnVis->text(), QStringLiteral("Mobile"));
    EXPECT_TRUE(EsperarHasta(movil, 10000));
    // Back to 0: the class must be taken away again, not merely added on the way in.
    p->EstiloVisualizacion(0);
    EXPECT_TRUE(EsperarHasta([&] { return !movil(); }, 10000));
}
