// The simulator pages run a fixture study offscreen from the real server:
// the program's set-up scripts go in as the program sends them, and the test
// answers the pages' commands as the simulator window does.
#include "../checking/EntornoFlujo.h"
#include "PaginaPrueba.h"
#include "ServidorPrueba.h"
#include "browser/ParamsSimulacion.h"
#include "browser/PruebasSimulacion.h"
#include "editing/FlujosModulos.h"
#include "editing/Paginas.h"
#include "model/TExpComp.h"
#include "browser/THiloWebServer.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "model/TImagen.h"
#include "model/RegistrosMenores.h"
#include "model/TListasPreg.h"
#include "model/TPropsWidget.h"
#include "model/TTablaItems.h"
#include "model/TTXT.h"
#include "model/TTexto.h"

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <QTemporaryDir>
#include <QTest>
#include <QFile>
#include <QJsonArray>
#include <QPainter>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QWebEngineView>

namespace {

// Gives s as a quoted, escaped literal that can be pasted into JavaScript. The text is serialised
// as a one-element JSON array and the outer brackets are cut off: P1 becomes ["P1"], six bytes,
// and mid(1, 4) leaves "P1" with its quotes. Quotes, backslashes and line breaks inside s come out
// escaped.
QString Comillas(const QString& s)
{
    // QJsonDocument holds an array or an object at its top level, not a bare string, hence the
    // wrapping array.
    const QByteArray j = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(j.mid(1, j.size() - 2));
}

// Builds a script for the outer page that runs sScript inside the frame with id sMarco. Nothing
// happens if the frame is not there, and the result of the inner eval is dropped; Marco is the
// helper that brings a value back. The inner script travels as a string literal, so it may contain
// quotes of its own.
QString EnMarco(const QString& sMarco, const QString& sScript)
{
    return "(function(){var f=document.getElementById(" + Comillas(sMarco) + ");if(f&&f.contentWindow)f.contentWindow.eval(" +
           Comillas(sScript) + ");})();";
}

// Three pages: P1 (jump to P3 when 1) and the hidden OCU (default 7), side
// by side; P2 (filtered to P3 when P1 is 2, refused when 9); P3, a text.
class SimuladorPaginas : public EntornoFlujo {
protected:
    // The whole study exists before a test calls Arranca, because the set-up scripts are generated
    // from it at that moment. A test that needs more fields adds them at its start, as
    // SemiabiertaSoloConSuCodigo does.
    void SetUp() override
    {
        EntornoFlujo::SetUp();
        TPregunta& q1 = Preg("Q1");
        // Percent of the page's height: the question runs from 10 to 70.
        q1.PosY = 10;
        q1.LongY = 60;
        TVariableQue& p1 = Var("P1", q1);
        // The target is given by name, so it can point to P3 although that field is created
        // further down.
        Cond(p1.Saltos, "P3", "P1=1");
        Coloca(p1, 5, 10, 40, 30);
        TVariableQue& ocu = Var("OCU", q1, tvNumMet);
        // P1 covers 5 to 45 percent of the width and OCU 55 to 95. The regions must stay apart,
        // since TeclasDeVerdadYCaptura expects not one differing pixel in OCU's region.
        Coloca(ocu, 55, 50, 40, 30);
        ocu.fOculta = true;
        // A default kept in the field's own list, which takes ownership.
        // TresPaginasYLaPantallaFinal finds this 7 in the data although the field is never drawn.
        auto vd = std::make_unique<TValDefQue>();
        vd->sValDef = U("7");
        ocu.ValDefs.Add(std::move(vd));
        TPregunta& q2 = Preg("Q2", 2);
        TVariableQue& p2 = Var("P2", q2);
        Cond(p2.Filtros, "P3", "P1=2");
        // The target is empty because a refusal leads nowhere: the screen stays and shows the
        // control's message for language 1.
        TControlQue& ct = Cond(p2.Controles, "", "P2=9");
        ct.Accion = nAccionNoAdmitir;
        ct.GuardaControl(1, U("No vale 9"));
        Var("P3", Preg("Q3", 3), tvAlf);
        web = std::make_unique<TEntornoWeb>();
    }
    // The view goes first because it shows a page that web hands out, then the page, then the
    // server the page loads from. The study is torn down last. SimuladorComponentes and
    // SimuladorEstudio rely on this method too.
    void TearDown() override
    {
        vista.reset();
        web.reset();
        servidor.reset();
        EntornoFlujo::TearDown();
    }

    // Fetched through web at each use. CapturasDeCadaPantalla replaces web half way, so a stored
    // reference would dangle there.
    TPaginaPrueba& P() { return web->Pagina(); }
    // All four numbers are percentages: x and lx of the page's width, y and ly of the height of
    // the question that holds the component.
    static void Coloca(TVisualComp& c, int x, int y, int lx, int ly)
    {
        c.PosX = x;
        c.PosY = y;
        c.LongX = lx;
        c.LongY = ly;
    }
    // An element of the standard frame, in the view's coordinates.
    QRect Caja(const QString& sId)
    {
        // getBoundingClientRect is relative to the window an element lives in, so the frame's own
        // corner is added: a frame at left 10 with an element at 45 gives 55. The figures are
        // rounded to whole pixels, which is one reason the comparisons allow a difference of 1.
        // The frame is the one named by sMarco, so after ArrancaRWD the responsive one is
        // measured.
        const QStringList l = P().Evaluar("(function(){var f=getElement(" + Comillas(sMarco) + ");"
                                          "var e=f.contentWindow.document.getElementById(" + Comillas(sId) + ");"
                                          "if(!e) return '';var a=f.getBoundingClientRect(),r=e.getBoundingClientRect();"
                                          "return [a.left+r.left,a.top+r.top,r.width,r.height].map(Math.round).join(',');})()")
                                  .toString()
                                  .split(',');
        // An element that is not in the document gives an empty text, which splits into one part
        // instead of four, and so a null rectangle. One of zero width and height also answers true
        // to isNull. Tests read a null box as "not drawn".
        return l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect();
    }

    // Loads the simulator and sends the set-up of a standard run.
    bool Arranca(const QString& sPrueba = QString(), const QString& sAntes = QString())
    {
        // Starts a new server, loads the page, waits for its ready message and then sends the
        // scripts in the order the program gives them. sPrueba is a stored test record in JSON,
        // empty for a plain run; sAntes is a script for the frame, run just before the interview
        // starts. Calling it again replaces the server, but nVistos and pedidas keep their values,
        // so a test that starts twice resets them itself.
        servidor = std::make_unique<TServidorPrueba>(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
        if (!servidor->servidor->Activo()) return false;
        if (!P().Cargar(QUrl(QString::fromStdString(servidor->Direccion("/entrevistas/simulacion.html"))))) {
            // The ASSERT macros need a function returning void. Here the cause is recorded as a
            // non-fatal failure and false lets the caller's ASSERT_TRUE stop the test.
            ADD_FAILURE() << "no carga";
            return false;
        }
        // The scripts below call functions that the page defines, so nothing is sent until it
        // reports that it has loaded. On a timeout the messages received so far go into the
        // failure text.
        if (!P().EsperarMensaje("simul.cargado()")) {
            ADD_FAILURE() << P().mensajes.join(" | ").toStdString();
            return false;
        }
        // Comes before the set-up scripts, since those fill the storage for this run.
        P().Evaluar("limpiarTodoLocalStorage();");
        TCamposSimul c;
        c.sEstilo = sEstilo;
        c.sJSonSimul = sPrueba;
        json::object nodo;
        const QList<TScriptSimul> scripts = ScriptsSimulacion(Est(), c, servidor->Puerto(), nodo);
        // A first pass finds out whether one of the program's scripts already brings the variable
        // registry. If none does, the second pass stores the test's own version, once.
        bool fRegistro = false;
        for (const TScriptSimul& s : scripts) fRegistro = fRegistro || s.sScript.contains("REGISTROVARS");
        for (const TScriptSimul& s : scripts) {
            // These two calls start the interview, so the registry and sAntes have to be in place
            // before them. Sent any later, sAntes could not change what the engine reads at its
            // start.
            if (s.sScript.startsWith("iniciarEntrevista(") || s.sScript.startsWith("cargarOpcSimul(")) {
                if (!fRegistro) P().Evaluar("setItemSession(\"REGISTROVARS\", " + RegistroVars() + ");");
                fRegistro = true;
                if (!sAntes.isEmpty()) P().Evaluar(EnMarco("divSimular", sAntes));
            }
            // An empty sMarco means the script is meant for the outer page; otherwise it runs in
            // the frame it names.
            P().Evaluar(s.sMarco.isEmpty() ? s.sScript : EnMarco(s.sMarco, s.sScript));
        }
        return true;
    }
    // The responsive set-up: one script with the whole study.
    bool ArrancaRWD()
    {
        // Same opening steps as Arranca, but without failure texts of its own: a problem shows
        // just as false in the caller's ASSERT_TRUE.
        servidor = std::make_unique<TServidorPrueba>(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
        if (!servidor->servidor->Activo()) return false;
        if (!P().Cargar(QUrl(QString::fromStdString(servidor->Direccion("/entrevistas/simulacion.html"))))) return false;
        if (!P().EsperarMensaje("simul.cargado()")) return false;
        P().Evaluar("limpiarTodoLocalStorage();");
        TCamposSimul c;
        c.sEstilo = "RWD";
        // The width of 360 is what ResponsivoPidePaginasConComa later reads back from the frame's
        // style as 360px.
        c.nResH = 360;
        c.nResV = 640;
        const QList<TScriptSimul> scripts = ScriptsSimulacionRWD(Est(), c, servidor->Puerto());
        // The start of the interview is inside the one big script here, so a registry that it does
        // not bring must be stored before the loop, not in the middle of it as in Arranca.
        bool fRegistro = false;
        for (const TScriptSimul& s : scripts) fRegistro = fRegistro || s.sScript.contains("registro");
        if (!fRegistro) P().Evaluar("setItemSession(\"REGISTROVARS\", " + RegistroVars() + ");");
        for (const TScriptSimul& s : scripts) P().Evaluar(s.sMarco.isEmpty() ? s.sScript : EnMarco(s.sMarco, s.sScript));
        // From here on Marco, Caja, Pulsa and Responde work on the responsive frame. Nothing
        // switches back by itself: a test that returns to the standard frame sets sMarco again.
        sMarco = "divSimularwd";
        return true;
    }
    // The registry as the program hands it to the page.
    static QString RegistroVars()
    {
        // Each entry carries its index n explicitly. Empty slots of the registry are skipped, so a
        // position in this array need not equal n. The JSON text also serves as a JavaScript
        // object literal, which is how the callers paste it.
        QJsonArray vars;
        for (int n = 0; n < NumVariables(); ++n)
            if (const TVariableQue* v = DameVariable(n))
                vars.append(QJsonObject{{"n", n}, {"nom", v->sNomVar}, {"tip", int(v->Tipo)}});
        return QString::fromUtf8(QJsonDocument(QJsonObject{{"sepdec", ","}, {"vars", vars}}).toJson(QJsonDocument::Compact));
    }

    // Answers the pages' page requests as the simulator window does, until
    // a console message equal to sHasta arrives.
    bool Atiende(const QString& sHasta, int nMs = 15000)
    {
        // Polls the console messages in steps of 50 ms, so the default of 15000 allows 300 rounds;
        // the time spent answering requests is not counted. nVistos lives in the fixture, so
        // messages that arrive after the awaited one are left for the next call, and each page
        // request is answered once.
        for (int t = 0; t < nMs; t += 50) {
            for (; nVistos < P().mensajes.size(); ++nVistos) {
                const QString m = P().mensajes[nVistos];
                if (m.startsWith("simul.CargarNuevaPag(")) {
                    // The prefix is 21 characters long and chopped removes the closing bracket.
                    // "simul.CargarNuevaPag(3,1)" leaves "3,1": page 3, and the comma marks a
                    // request from the responsive frame. pedidas keeps the raw text, so tests can
                    // tell both forms apart.
                    const QString sArg = m.mid(21).chopped(1);
                    pedidas << sArg;
                    CargarNuevaPag(sArg.section(',', 0, 0).toInt(), sArg.contains(','));
                }
                // The comparison is for the whole message, so waiting for "simul: fin" is not
                // satisfied by "simul: fin: Entrevista rechazada".
                if (m == sHasta) {
                    // The return skips the loop's own increment. Without this step the next call
                    // would meet the same message again, and a second wait for "simul: pantalla 1"
                    // would succeed before the page had been redrawn.
                    ++nVistos;
                    return true;
                }
            }
            P().Esperar(50);
        }
        return false;
    }
    // The page as the simulator window sends it.
    QString PaginaJson(int nPag)
    {
        // An unknown page number gives an empty text, which CargarNuevaPag turns into a failure.
        // Otherwise the page is serialised, given its number as id, and its paths are adjusted in
        // place for the port of the server now running; a text prepared before a restart would
        // carry the old port.
        TPagina* pagina = DamePagina(nPag);
        if (!pagina) return {};
        json::object nodo;
        pagina->Guardar(nodo, false);
        nodo["id"] = nPag;
        QString sJson = QString::fromLatin1(JsonATextoAscii(nodo));
        AjustarRutasJSON(sJson, servidor->Puerto(), Est().sCodigo);
        return sJson;
    }
    void CargarNuevaPag(int nPag, bool fRwd = false)
    {
        // The assertion leaves this method only. Atiende keeps polling after it and ends with its
        // timeout, so a page that does not exist produces two failures.
        const QString sJson = PaginaJson(nPag);
        ASSERT_FALSE(sJson.isEmpty());
        // An argument list, brackets included, to be appended to a function name. The getItem
        // calls run inside the frame when the page is drawn, so they see the active page, question
        // and variable of that moment.
        const QString sActiva = "(getItem(\"PAGACTIVA\"), getItem(\"PREGACTIVA\"), getItem(\"VARACTIVA\"));";
        if (fRwd) {
            P().Evaluar(EnMarco("divSimularwd", "objPagina = " + sJson + ";mostrarNuevaPagina" + sActiva));
            return;
        }
        // The page object is assigned before the drawing call, which takes no page argument. The
        // responsive branch does the same in a single script.
        P().Evaluar(EnMarco("divSimular", "objPagina = " + sJson + ";"));
        P().Evaluar(EnMarco("divSimular", "mostrarNuevaPaginaDispositivo" + sActiva));
    }
    // Types the answers into the frame and presses Siguiente.
    bool Responde(const QStringList& aPares, const QString& sHasta)
    {
        // Each pair is "name=value", cut at the first equals sign, so a value may contain further
        // ones: "P1=3" sets the box INP_P1 to 3. Values are assigned without firing events, which
        // is enough for plain text boxes; Pon in SimuladorEstudio fires them. An empty list just
        // presses the button, accepting what the screen already holds.
        QString s;
        for (const QString& par : aPares)
            s += "document.getElementById(" + Comillas("INP_" + par.section('=', 0, 0)) + ").value=" +
                 Comillas(par.section('=', 1)) + ";";
        P().Evaluar(EnMarco(sMarco, s + "document.getElementById('btnSiguiente').click();"));
        return Atiende(sHasta);
    }
    // Returns as soon as the click is sent. A caller that expects a new screen follows it with
    // Atiende, which is also what answers the page request.
    void Pulsa(const char* sBoton) { P().Evaluar(EnMarco(sMarco, QString("document.getElementById('") + sBoton + "').click();")); }
    QString Marco(const QString& sExpr)
    {
        // Runs sExpr in the current frame and returns its value as text. Expressions often end in
        // +'' or ;'' so that a plain string comes back instead of a DOM object or a boolean.
        return P().Evaluar("document.getElementById(" + Comillas(sMarco) + ").contentWindow.eval(" + Comillas(sExpr) + ")").toString();
    }
    QString Mensaje(const QString& sPrefijo)
    {
        // Searches from the first message, not from nVistos, so it finds messages Atiende has
        // already passed and returns the earliest match. Empty if there is none.
        for (const QString& m : P().mensajes)
            if (m.startsWith(sPrefijo)) return m;
        return {};
    }

    // Members are destroyed in reverse order, so these three declarations already give the order
    // that TearDown follows: view, page, server.
    std::unique_ptr<TServidorPrueba> servidor;
    std::unique_ptr<TEntornoWeb> web;
    std::unique_ptr<QWebEngineView> vista;
    // Index of the first console message Atiende has not looked at yet. Must go back to 0 when a
    // test starts with a fresh list of messages.
    qsizetype nVistos = 0;
    // The page requests in order of arrival, as written by the page: "3" from the standard frame,
    // "3,1" from the responsive one.
    QStringList pedidas;
    // Id of the frame the helpers act on; ArrancaRWD changes it.
    QString sMarco = "divSimular";
    // Read by Arranca, so a test that wants another style sets it before that call. ArrancaRWD
    // uses its own.
    QString sEstilo = "ESTANDAR";
};

// P1=3 meets neither the jump (1) nor the filter (2), and P2=1 is not the refused 9, so the three
// pages come in their natural order.
TEST_F(SimuladorPaginas, TresPaginasYLaPantallaFinal)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Responde({"P1=3"}, "simul: pantalla 2"));
    ASSERT_TRUE(Responde({"P2=1"}, "simul: pantalla 3"));
    ASSERT_TRUE(Responde({"P3=2"}, "simul: fin"));
    EXPECT_EQ(pedidas, QStringList({"1", "2", "3"}));
    // Ver datos: every registry index, the hidden field with its default.
    Pulsa("btnVerDatos");
    ASSERT_TRUE(P().EsperarMensaje(Mensaje("simul.visualizarDatos(")));
    const QString m = Mensaje("simul.visualizarDatos(");
    // The prefix has 22 characters. What remains between the brackets is an object whose "valores"
    // array is indexed like the registry, each answered entry being an object with one name and
    // its value.
    const QJsonArray valores = QJsonDocument::fromJson(m.mid(22).chopped(1).toUtf8()).object()["valores"].toArray();
    ASSERT_EQ(valores.size(), NumVariables());
    for (int n = 0; n < NumVariables(); ++n) {
        const QString sNom = DameVariable(n)->sNomVar;
        // An empty expectation stands for a variable without an answer, whose entry has to be
        // null. That keeps the array aligned with the registry even if the base fixture adds
        // variables.
        const QString sEsperado = sNom == "P1" ? "3" : sNom == "P2" ? "1" : sNom == "P3" ? "2" : sNom == "OCU" ? "7" : QString();
        if (sEsperado.isEmpty()) EXPECT_TRUE(valores[n].isNull()) << sNom.toStdString();
        else EXPECT_EQ(valores[n].toObject()[sNom].toString(), sEsperado) << sNom.toStdString();
    }
}

// One walk that meets the jump, the filter and the control of the fixture study. "Anterior"
// returns to page 1 between them, so the three cases share the same interview.
TEST_F(SimuladorPaginas, SaltoFiltroYControl)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Responde({"P1=1"}, "simul: pantalla 3"));
    EXPECT_EQ(pedidas, QStringList({"1", "3"}));
    // Anterior, then P1=2: the filter of P2 skips it to P3.
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Responde({"P1=2"}, "simul: pantalla 3"));
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // With 3 neither rule applies, and page 2 is finally shown; the refused answer can be tried
    // there.
    ASSERT_TRUE(Responde({"P1=3"}, "simul: pantalla 2"));
    ASSERT_TRUE(Responde({"P2=9"}, "simul: control rechaza: No vale 9"));
    // Leaves time for a page change that should not happen, so that the negative checks below mean
    // something.
    P().Esperar(300);
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "No vale 9");
    EXPECT_EQ(pedidas.last(), "2");
    // Page 3 was shown twice, once by the jump and once by the filter. A third time would mean
    // that the refused 9 had been let through.
    EXPECT_EQ(P().Contar("simul: pantalla 3"), 2);
}

TEST_F(SimuladorPaginas, PruebaGuardadaYRepetida)
{
    // The test record presets P1 and starts at P2; the answer typed into P3
    // is a command and reaches the program only as data.
    ASSERT_TRUE(Arranca("{\"id\":\"t\",\"tipo\":\"V\",\"varinicio\":\"P2\",\"valores\":[{\"P1\":\"3\"}]}"));
    // The first screen is page 2 and page 1 is never requested: the preset P1 stands in for its
    // answer.
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(pedidas, QStringList({"2"}));
    ASSERT_TRUE(Responde({"P2=1"}, "simul: pantalla 3"));
    ASSERT_TRUE(Responde({"P3=simul.SalirSimul()"}, "simul: fin"));
    P().Evaluar(EnMarco("divSimular", "Simul.guardar('prueba 1');"));
    ASSERT_TRUE(P().EsperarMensaje(Mensaje("simul.guardarSimul(")));
    const QString m = Mensaje("simul.guardarSimul(");
    // The raw message must not hold the command text as typed, since the program acts on console
    // messages. Once the JSON is parsed the same text is back, as the comparison of "valores"
    // shows.
    EXPECT_FALSE(m.contains("simul.SalirSimul()"));
    const QJsonObject r = QJsonDocument::fromJson(m.mid(19).chopped(1).toUtf8()).object();
    EXPECT_EQ(r["id"].toString(), "prueba 1");
    EXPECT_EQ(r["varinicio"].toString(), "P2");
    EXPECT_EQ(QJsonDocument(r["valores"].toArray()).toJson(QJsonDocument::Compact),
              "[{\"P1\":\"3\"},{\"P2\":\"1\"},{\"P3\":\"simul.SalirSimul()\"}]");
    // Has to stay ahead of the click on btnSalir below, which sends this very command on purpose.
    EXPECT_EQ(P().Contar("simul.SalirSimul()"), 0);
    // Stored as the program stores it, then replayed: it starts at P2 with its values.
    QTemporaryDir dir;
    const QString sRuta = dir.filePath("proofs.json");
    // The saved text is exactly what the page sent between the brackets, so this also proves that
    // the page's format is one the program can store and read back.
    ASSERT_EQ(AnyadePrueba(sRuta, m.mid(19).chopped(1)), TResPruebas::Ok);
    json::array pruebas;
    ASSERT_EQ(LeePruebas(sRuta, pruebas), TResPruebas::Ok);
    ASSERT_EQ(pruebas.size(), 1u);
    const QString sPrueba = QString::fromLatin1(JsonATextoAscii(pruebas[0]));
    Pulsa("btnReiniciar");
    EXPECT_TRUE(P().EsperarMensaje("simul.IniciarSimul()"));
    Pulsa("btnSalir");
    EXPECT_TRUE(P().EsperarMensaje("simul.SalirSimul()"));
    // The second run is judged on its own requests and messages, hence both resets around Arranca.
    pedidas.clear();
    ASSERT_TRUE(Arranca(sPrueba));
    nVistos = 0;
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(pedidas, QStringList({"2"}));
    EXPECT_EQ(Marco("document.getElementById('INP_P2').value"), "1");
    // Nothing is typed: the stored P2=1 must be in the box and pass the checks by itself.
    ASSERT_TRUE(Responde({}, "simul: pantalla 3"));
    // The command text comes back as the content of a field. Atiende met no such command during
    // the replay's set-up that would have been taken for an answer.
    EXPECT_EQ(Marco("document.getElementById('INP_P3').value"), "simul.SalirSimul()");
}

// The page's part ends with sending the two messages. Nothing in the test acts on them, so the
// screen stays at the end and both buttons can be pressed one after the other.
TEST_F(SimuladorPaginas, ReiniciarYSalir)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Responde({"P1=1"}, "simul: pantalla 3"));
    ASSERT_TRUE(Responde({"P3=x"}, "simul: fin"));
    Pulsa("btnReiniciar");
    EXPECT_TRUE(P().EsperarMensaje("simul.IniciarSimul()"));
    Pulsa("btnSalir");
    EXPECT_TRUE(P().EsperarMensaje("simul.SalirSimul()"));
}

TEST_F(SimuladorPaginas, CodigoIlegibleAvisaYSigue)
{
    // The jump's code replaced by a text relative to another code.
    ASSERT_TRUE(Arranca(QString(), "arrayCodComp = arrayCodComp.map(function () { return '{\"dif\":[{\"l\":1}]}'; });"));
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // With its jump readable, P1=1 leads to page 3, as in SaltoFiltroYControl. Reaching page 2
    // shows that an unreadable condition is passed over and the interview goes on.
    ASSERT_TRUE(Responde({"P1=1"}, "simul: pantalla 2"));
    // Adds 1 for each message that starts with the warning's prefix; one is enough, as the number
    // of codes read may vary.
    int nAvisos = 0;
    for (const QString& m : P().mensajes) nAvisos += m.startsWith("Simulador: Código ");
    EXPECT_GE(nAvisos, 1);
}

// girar must exchange the frame's width and height and draw the current page again.
TEST_F(SimuladorPaginas, GiroYCapturaDeLaPrimeraPagina)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // Fixed, unequal sizes make the exchange visible: 400 by 700 has to become 700 by 400.
    const QString sAntes = P().Evaluar("var f=getElement('divSimular');f.style.width='400px';f.style.height='700px';"
                                       "f.style.width+'x'+f.style.height").toString();
    EXPECT_EQ(sAntes, "400pxx700px");
    P().Evaluar("girar();");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    EXPECT_EQ(P().Evaluar("var f=getElement('divSimular');f.style.width+'x'+f.style.height").toString(), "700pxx400px");
    // The second "1" is the request made after the turn: the page is fetched again, not merely
    // resized.
    EXPECT_EQ(pedidas, QStringList({"1", "1"}));
    // The field's input box lies inside its question's region.
    const QString sCaja = Marco("var r=document.getElementById('INP_P1').getBoundingClientRect();"
                                "var q=document.getElementById('SIM_PREG_1').getBoundingClientRect();"
                                "(r.top>=q.top&&r.bottom<=q.bottom+1&&r.width>0)+''");
    EXPECT_EQ(sCaja, "true") << Marco("document.getElementById('divContenedor').innerHTML").toStdString();
}

// Keys typed into the view's render widget answer the screen. Each field of
// page 1 has the region the page's geometry gives it: x and lx in percent of
// the page's width, y and ly of its question's height, the question's y and
// ly of the page's height. Under a display server the picture holds the
// shown field there and nothing in the hidden field's region.
TEST_F(SimuladorPaginas, TeclasDeVerdadYCaptura)
{
    // The view is attached and shown before the page loads, so the layout is computed for a
    // visible area of 900 by 700.
    vista = std::make_unique<QWebEngineView>();
    vista->setPage(&P());
    vista->resize(900, 700);
    vista->show();
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // In a QWebEngineView keyboard input goes to an inner widget, its focus proxy. Keys sent to
    // the outer view would not reach the page; the view itself is the fallback if there is no
    // proxy yet.
    QWidget* lienzo = vista->focusProxy() ? vista->focusProxy() : vista.get();
    vista->activateWindow();
    lienzo->setFocus();
    // Focus has to be given at three levels: the widget above, the frame within the page, and the
    // input box within the frame.
    P().Evaluar("getElement('divSimular').focus();");
    P().Evaluar(EnMarco("divSimular", "document.getElementById('INP_P1').focus();"));
    QTest::qWait(200);

    // Percent of a length, rounded half up: 5 percent of 375 is 18.75 and gives 19. The expected
    // boxes must round like the page does, or the errors would add up beyond the tolerance.
    const auto px = [](int nPct, int nTotal) { return int(std::floor(nPct * double(nTotal) / 100 + 0.5)); };
    const int W = Est().longX, H = Est().LongY;
    const QPoint origen = Caja("divContenedor").topLeft();
    const TPagina* pagina = DamePagina(1);
    ASSERT_NE(pagina, nullptr);
    // A field's name, the box computed from the study, and whether the page should draw it.
    struct TRegion {
        QString sNom;
        QRect caja;
        bool fVisible;
    };
    QList<TRegion> regiones;
    QRect pregunta;
    for (const auto& q : pagina->ListPreg) {
        // A question is at least 4 pixels high. Field positions are taken from this rounded
        // height: were the page 1000 high, Q1 would start at 100 with height 600, and P1, at 10
        // percent, would start at 100 + 60 = 160.
        const int y = px(q->PosY, H), h = std::max(4, px(q->LongY, H));
        // Keeps the first question of the page, the one compared with SIM_PREG_1. It spans the
        // full width of the page.
        if (pregunta.isNull()) pregunta = QRect(origen.x(), origen.y() + y, W, h);
        for (int i = 0; i < q->ListVar.Count(); ++i)
            if (const TVariableQue* v = q->ListVar[i]) regiones.append({v->sNomVar,
                             QRect(origen.x() + px(v->PosX, W), origen.y() + y + px(v->PosY, h), px(v->LongX, W), px(v->LongY, h)),
                             !v->fOculta});
    }
    ASSERT_EQ(regiones.size(), 2);
    // One pixel of slack for each of the four figures, because the expected box and the measured
    // one are rounded separately.
    const auto cerca = [](const QRect& a, const QRect& b) {
        return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1 &&
               std::abs(a.height() - b.height()) <= 1;
    };
    EXPECT_TRUE(cerca(Caja("SIM_PREG_1"), pregunta));
    for (const TRegion& r : regiones) {
        SCOPED_TRACE(r.sNom.toStdString());
        const QRect c = Caja("SIM_VAR_" + r.sNom);
        if (!r.fVisible) {
            // A hidden field has no visible element at all, not merely an empty box.
            EXPECT_TRUE(c.isNull());
            continue;
        }
        EXPECT_TRUE(cerca(c, r.caja)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        EXPECT_TRUE(r.caja.contains(Caja("INP_" + r.sNom)));
    }

    // Pixels are checked on xcb; elsewhere the geometry above and the typed answer below still
    // are.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QImage img = lienzo->grab().toImage();
        ASSERT_FALSE(img.isNull());
        if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS")) img.save(qEnvironmentVariable("VORLITH_CAPTURAS") + "/simulador-p1.png");
        const auto pixel = [&](int x, int y) {
            // The picture may have more pixels than the widget has units on a scaled display. With
            // a factor of 2, x = 10 is read at 20.
            return img.pixelColor(x * img.width() / lienzo->width(), y * img.height() / lienzo->height());
        };
        // The question's background, where no field lies.
        const QColor fondo = pixel(pregunta.right() - 4, pregunta.top() + 4);
        for (const TRegion& r : regiones) {
            SCOPED_TRACE(r.sNom.toStdString());
            // Two pixels are left out on each side, so borders and smoothed edges that touch the
            // region do not count.
            const QRect c = r.caja.adjusted(2, 2, -2, -2);
            int nDistintos = 0;
            for (int y = c.top(); y <= c.bottom(); ++y)
                for (int x = c.left(); x <= c.right(); ++x) {
                    const QColor k = pixel(x, y);
                    // The sum is compared with 40 and the outcome, 0 or 1, is added. Three
                    // channels off by 15 make 45 and count as different; off by 10 they make 30
                    // and count as background.
                    nDistintos += std::abs(k.red() - fondo.red()) + std::abs(k.green() - fondo.green()) +
                                      std::abs(k.blue() - fondo.blue()) > 40;
                }
            // The shown field: its label and its input box; the hidden one: nothing.
            if (r.fVisible) EXPECT_GE(nDistintos, 50);
            else EXPECT_EQ(nDistintos, 0);
        }
    }
    // Real key events, not a value set by script: the digit must land in the focused box and
    // Return must act like the button for page 2 to appear.
    QTest::keyClicks(lienzo, "3");
    QTest::qWait(100);
    QTest::keyClick(lienzo, Qt::Key_Return);
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(Marco("String(Simul.motor().valores.P1)"), "3");
}

// A semi-open answer on page 1: SA's code 5 opens the text SA_O. Without
// it the open box is disabled, neither required nor stored.
TEST_F(SimuladorPaginas, SemiabiertaSoloConSuCodigo)
{
    // The question built by SetUp, extended before Arranca so that the new fields enter the
    // scripts.
    TPregunta& q1 = *DamePregunta(1, 1);
    TVariableQue& sa = Var("SA", q1);
    sa.Metodo = 1;
    // The field gets a code list of its own before codes are added through Codigos.
    sa.NuevosCodigosPropios();
    for (const char* c : {"1", "5"}) {
        auto cod = std::make_unique<TCodigoQue>();
        cod->DefCod = QString::fromLatin1(c);
        cod->GuardaCodigo(1, QStringLiteral("Código ") + cod->DefCod);
        sa.Codigos->Add(std::move(cod));
    }
    // The link is written on both sides: SA names its open field, and SA_O names SA and the code
    // that opens it.
    sa.sVarAbiertas = U("SA_O");
    Coloca(sa, 5, 50, 40, 20);
    TVariableQue& o = Var("SA_O", q1, tvAlf);
    o.sVarSemiabierta = U("SA");
    o.nCodSemiabierta = U("5");
    // Being required is what gives the test its weight: with code 1 the empty requirement must be
    // lifted, with code 5 it must hold.
    o.fNecesarea = true;
    Coloca(o, 5, 75, 40, 20);
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    const auto cerrada = [&] { return Marco("document.getElementById('INP_SA_O').disabled+''"); };
    EXPECT_EQ(cerrada(), "true");
    // A script can write into a disabled box where a user cannot. The text "escrito" must neither
    // open the box nor reach the answers, which the "undefined" below confirms.
    Marco("document.getElementById('INP_SA_1').click();document.getElementById('INP_SA_O').value='escrito';''");
    EXPECT_EQ(cerrada(), "true");
    ASSERT_TRUE(Responde({"P1=3"}, "simul: pantalla 2")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    EXPECT_EQ(Marco("String(Simul.motor().valores.SA_O)"), "undefined");
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // Same screen with the opening code and an empty box: the box is enabled, and the next step is
    // refused until something is written.
    Marco("document.getElementById('INP_SA_5').click();document.getElementById('INP_SA_O').value='';''");
    EXPECT_EQ(cerrada(), "false");
    ASSERT_TRUE(Responde({}, "simul: rechaza SA_O: Respuesta obligatoria"));
    ASSERT_TRUE(Responde({"SA_O=otra cosa"}, "simul: pantalla 2"));
    EXPECT_EQ(Marco("Simul.motor().valores.SA+'|'+Simul.motor().valores.SA_O"), "5|otra cosa");
}

// P1=1 jumps as in the standard frame; what differs is the form of the requests, where each page
// number is followed by ",1".
TEST_F(SimuladorPaginas, ResponsivoPidePaginasConComa)
{
    ASSERT_TRUE(ArrancaRWD());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Responde({"P1=1"}, "simul: pantalla 3"));
    EXPECT_EQ(pedidas, QStringList({"1,1", "3,1"}));
    EXPECT_EQ(P().Evaluar("getElement('divSimularwd').style.width").toString(), "360px");
}


// A study of every kind of control the simulator draws as the designer
// does: page 1 radio buttons (a jump to page 3 on code 1), check boxes with
// an exclusive code, a drop-down, a number with allowed values, a slider
// widget; page 2 an item table of two rows; page 3 an open field.
class SimuladorComponentes : public SimuladorPaginas {
protected:
    void SetUp() override
    {
        // Calls the base fixture directly and skips SimuladorPaginas::SetUp, so this study starts
        // without P1, OCU, P2 and P3. The page therefore has to be created here as well.
        EntornoFlujo::SetUp();
        TPregunta& q1 = Preg("Q1");
        q1.PosY = 0;
        q1.LongY = 80;
        // Creates a field on page 1 with its display method and codes, and returns it so that the
        // calls below can set a jump, a range or a height in the same line. An empty code list
        // leaves the field without one of its own.
        const auto campo = [&](const char* sNom, TTipoVar t, int nMetodo, std::initializer_list<const char*> cods, int x, int y) -> TVariableQue& {
            TVariableQue& v = Var(sNom, q1, t);
            v.Metodo = nMetodo;
            if (cods.size()) {
                v.NuevosCodigosPropios();
                for (const char* c : cods) {
                    auto cod = std::make_unique<TCodigoQue>();
                    cod->DefCod = QString::fromLatin1(c);
                    cod->GuardaCodigo(1, QStringLiteral("Código ") + QString::fromLatin1(c));
                    // Code 9 is the exclusive one: marking it clears the other marks of the field.
                    cod->nExcluyente = QByteArray(c) == "9";
                    v.Codigos->Add(std::move(cod));
                }
            }
            Coloca(v, x, y, 45, 25);
            return v;
        };
        Cond(campo("SI", tvCatNom, 1, {"1", "2", "3"}, 2, 2).Saltos, "FI", "SI=1");
        campo("MU", tvMul, 1, {"1", "2", "9"}, 52, 2);
        campo("LI", tvCatNom, 2, {"1", "2"}, 2, 35);
        // The allowed range, from 1 to 10. The test sees 20 refused and 2,5 accepted.
        campo("NU", tvNumMet, 0, {}, 52, 35).sValores = U("1_10");
        campo("SL", tvAlf, 15, {}, 2, 68).LongY = 20;
        TPregunta& q2 = Preg("Q2", 2);
        q2.LongY = 60;
        TTablaitems* ti = NuevaTablaItems();
        ti->sNomTabla = U("T");
        ti->GuardaTextoPreg(1, U("Cabecera de T"));
        // The subtable has to exist before NuevoCodigoTI, which refers to it by its index 0.
        ti->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        ti->ilSubtablas[0]->Tipo = tvCatNom;
        NuevoCodigoTI(ti, 0, U("Mucho"), U("1"), QString(), 1, 0, 0);
        NuevoCodigoTI(ti, 0, U("Poco"), U("2"), QString(), 1, 0, 0);
        for (const char* s : {"Fila A", "Fila B"}) NuevoTextoTI(ti, U(s), QString(), QString(), 1, 0, false, 0, false);
        q2.Bloque = 1;
        // Question, table and fields are tied together by the table's number: the question holds
        // it in nTitems and each row's field in nCuadro. The first field then answers the first
        // row, the second field the second.
        q2.nTitems = ti->nTablaitems;
        for (const char* s : {"T_1", "T_2"}) Var(s, q2).nCuadro = ti->nTablaitems;
        Var("FI", Preg("Q3", 3), tvAlf);
        web = std::make_unique<TEntornoWeb>();
    }
    void Clic(const QString& sId) { Marco("document.getElementById(" + Comillas(sId) + ").click();''"); }
    bool Siguiente(const QString& sHasta) { Pulsa("btnSiguiente"); return Atiende(sHasta); }
    // The engine's value written out as text with the registry's own decimal separator, so the
    // result follows the registry instead of a fixed comma.
    QString Valor(const char* sNom) { return Marco(QString("MB.textoRespuesta(Simul.motor().valores.") + sNom + ",Simul.motor().registro.sepdec)"); }
};

// Walks the three pages forwards, back to the first and on to the end by the jump, checking at
// each screen how the controls are drawn, what they refuse and which value the engine stores.
TEST_F(SimuladorComponentes, CadaControlDaSuRespuestaYCadaRechazoDiceParQue)
{
    vista = std::make_unique<QWebEngineView>();
    vista->setPage(&P());
    vista->resize(900, 700);
    vista->show();
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // One control per code, as the designer draws them.
    EXPECT_EQ(Marco("['SI_1','SI_2','SI_3','MU_1','MU_2','MU_9'].map(function(c){var i=document.getElementById('INP_'+c);"
                    "return i?i.type:'-';}).join(',')"),
              "radio,radio,radio,checkbox,checkbox,checkbox");
    // Three options for two codes: the list holds one entry more than the field has codes.
    EXPECT_EQ(Marco("document.getElementById('INP_LI').tagName+document.getElementById('INP_LI').options.length"), "SELECT3");
    EXPECT_EQ(Marco("document.getElementById('INP_SL').type"), "range");
    EXPECT_EQ(Marco("document.getElementById('SIM_VAR_SI').textContent.indexOf('Código 2')>=0"), "true");
    // Each field's box where the page's geometry puts it (within 1 px).
    const auto px = [](int nPct, int nTotal) { return int(std::floor(nPct * double(nTotal) / 100 + 0.5)); };
    const int W = Est().longX, H = Est().LongY;
    const QPoint o = Caja("divContenedor").topLeft();
    const TPregunta* q = DamePagina(1)->ListPreg[0];
    const int hq = px(q->LongY, H);
    for (int i = 0; i < q->ListVar.Count(); ++i) {
        const TVariableQue* v = q->ListVar[i];
        SCOPED_TRACE(v->sNomVar.toStdString());
        const QRect esperado(o.x() + px(v->PosX, W), o.y() + px(q->PosY, H) + px(v->PosY, hq), px(v->LongX, W), px(v->LongY, hq));
        const QRect c = Caja("SIM_VAR_" + v->sNomVar);
        // The horizontal and vertical offsets are added before comparing, so the box may be off by
        // one pixel in total, not one in each direction.
        EXPECT_LE(std::abs(c.x() - esperado.x()) + std::abs(c.y() - esperado.y()), 1) << c.x() << "," << c.y();
        EXPECT_LE(std::abs(c.width() - esperado.width()) + std::abs(c.height() - esperado.height()), 1);
    }

    // Nothing answered: every required field says why, the screen stays.
    ASSERT_TRUE(Siguiente("simul: rechaza SI: Respuesta obligatoria"));
    EXPECT_TRUE(Marco("document.getElementById('simMensajes').textContent").contains("NU: Respuesta obligatoria"));
    EXPECT_EQ(Marco("document.getElementById('ERR_MU').textContent"), "Respuesta obligatoria");
    // Marked and typed answers; the exclusive code clears the others; a
    // value outside the allowed ones is refused.
    for (const char* s : {"INP_SI_2", "INP_MU_1", "INP_MU_2", "INP_MU_9"}) Clic(s);
    EXPECT_EQ(Marco("document.getElementById('INP_MU_1').checked+','+document.getElementById('INP_MU_9').checked"), "false,true");
    // Assigning a value by script fires no events, so the drop-down's change and the slider's
    // oninput are triggered by hand. The slider needs it to count as answered.
    Marco("var l=document.getElementById('INP_LI');l.value='2';l.dispatchEvent(new Event('change'));"
          "document.getElementById('INP_NU').value='20';var s=document.getElementById('INP_SL');s.value='7';s.oninput();''");
    ASSERT_TRUE(Siguiente("simul: rechaza NU: Valor no permitido"));
    Marco("document.getElementById('INP_NU').value='2,5';''");
    ASSERT_TRUE(Siguiente("simul: pantalla 2")) << P().mensajes.join("\n").toStdString();
    // The expected text for NU is built with the separator the registry declares, as Valor does.
    EXPECT_EQ(QStringList({Valor("SI"), Valor("MU"), Valor("LI"), Valor("NU"), Valor("SL")}), QStringList({"2", "9", "2", "2" + Marco("Simul.motor().registro.sepdec") + "5", "7"}));

    // The item table: its header text shown above the grid, a radio per row and code.
    EXPECT_EQ(Marco("document.getElementById('DIV_TXTTI_T').textContent"), "Cabecera de T");
    const QRect cab = Caja("DIV_TXTTI_T"), rejilla = Caja("DIV_TABITEM_T");
    EXPECT_GT(cab.height(), 0);
    EXPECT_GE(rejilla.top(), cab.bottom());
    EXPECT_EQ(Marco("Array.from(document.querySelectorAll('#DIV_TABITEM_T tr[data-nom]')).map(function(r){"
                    "return r.getAttribute('data-nom')+':'+r.querySelectorAll('input[type=radio]').length;}).join('|')"),
              "T_1:2|T_2:2");
    // Just the first row is answered, so the refusal must name the field of the second.
    Clic("INP_T_1_1");
    ASSERT_TRUE(Siguiente("simul: rechaza T_2: Respuesta obligatoria"));
    Clic("INP_T_2_2");
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    EXPECT_EQ(Valor("T_1") + Valor("T_2"), "12");

    // Anterior keeps what was answered; code 1 of SI takes its jump to page 3.
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(Marco("document.getElementById('INP_T_2_2').checked"), "true");
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    // A JavaScript boolean plus a string is a string: true and "2" give "true2", which checks both
    // controls at once.
    EXPECT_EQ(Marco("document.getElementById('INP_SI_2').checked+document.getElementById('INP_LI').value"), "true2");
    Clic("INP_SI_1");
    // Cleared so that the next check sees a single request: with SI now 1, page 2 is passed over.
    pedidas.clear();
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    EXPECT_EQ(pedidas, QStringList({"3"}));
    // A special answer, then the end screen shows every answer given.
    Marco("document.getElementById('INP_FI').value='+';''");
    ASSERT_TRUE(Siguiente("simul: fin"));
    // Each row is a name followed directly by its value, so T_11 is field T_1 with 1. The answers
    // of page 2 are still listed although the last way forward jumped over it.
    EXPECT_EQ(Marco("Array.from(document.querySelectorAll('#simDatos tr')).map(function(r){return r.textContent;}).join(' ')"),
              "SI1 MU9 LI2 NU" + Valor("NU") + " SL7 T_11 T_22 FI+");
}


// The whole study: every answer type and display method (page 1 choices,
// page 2 typed answers with a text of references, a go-to button and an
// image), a widget of each kind (page 3, one of them filtered), a question
// list of pages 4 (an item table of two subtables) and 5 rotated to 5, 4,
// the end field on page 6; a header and a footer; action buttons on page 1.
class SimuladorEstudio : public SimuladorPaginas {
protected:
    // One line of the field tables in SetUp. Position is in percent; the size is the same for all
    // of them and is set by the lambda that reads the line.
    struct TCampo {
        const char* sNom;
        TTipoVar t;
        int nMetodo;
        int nCodigos;
        int x, y;
        int nEntradas;   // inputs the simulator draws for it
    };
    // Band heights in pixels. SetUp gives them to the study and CajaDisenador subtracts them, so
    // both must use the same constants.
    static constexpr int nEnc = 40, nPie = 30;
    void SetUp() override
    {
        EntornoFlujo::SetUp();
        // Builds a question that fills its page, with one field for each line of the table, and
        // notes in entradas how many inputs each should show.
        const auto pregunta = [&](const char* sNom, int nPag, std::initializer_list<TCampo> campos) -> TPregunta& {
            TPregunta& q = Preg(sNom, nPag);
            q.PosY = 0;
            q.LongY = 100;
            for (const TCampo& c : campos) {
                TVariableQue& v = Var(c.sNom, q, c.t);
                v.Metodo = c.nMetodo;
                if (c.nCodigos) {
                    v.NuevosCodigosPropios();
                    for (int k = 1; k <= c.nCodigos; ++k) {
                        auto cod = std::make_unique<TCodigoQue>();
                        // In a multiple field drawn as check boxes the third code becomes 9 and,
                        // by the line below, exclusive. MU thus has 1, 2 and 9, while LM, also
                        // multiple but with another method, keeps 1, 2 and 3.
                        cod->DefCod = QString::number(k == 3 && c.t == tvMul && c.nMetodo == 1 ? 9 : k);
                        cod->GuardaCodigo(1, QStringLiteral("Código ") + cod->DefCod);
                        cod->nExcluyente = cod->DefCod == QLatin1String("9");
                        v.Codigos->Add(std::move(cod));
                    }
                }
                Coloca(v, c.x, c.y, 44, 15);
                entradas[c.sNom] = c.nEntradas;
            }
            return q;
        };
        TPregunta& q1 = pregunta("Q1", 1, {{"SI", tvCatNom, 1, 3, 2, 2, 3}, {"BO", tvCatNom, 1, 2, 50, 2, 2},
                                           {"MU", tvMul, 1, 3, 2, 20, 3}, {"LI", tvCatNom, 2, 2, 50, 20, 1},
                                           {"LM", tvMul, 3, 3, 2, 38, 1}, {"BL", tvBoolean, 0, 0, 50, 38, 1}});
        Var2("BO").fBotones = true;
        // Two jumps with conditions that exclude each other: 3 ends the interview, 1 goes to FI on
        // page 6, and 2 continues with page 2.
        Cond(Var2("SI").Saltos, "@FINALIZAR@", "SI=3");
        Cond(Var2("SI").Saltos, "FI", "SI=1");
        // Each piece between # signs becomes a button whose id ends in its place in the text:
        // BTN_BOTON_1, BTN_BOTONZOOMMAS_2, BTN_BOTONRECHAZAR_3, BTN_BOTONTARJETA_4. Inserting or
        // moving a button changes the ids the tests click.
        Texto(q1, "#BOTON|Poner 2|LI|2|||true# #BOTONZOOM+|Zoom más# #BOTONRECHAZAR|Rechazar# #BOTONTARJETA|Tarjeta#",
              2, 60, 90, 20);
        TPregunta& q2 = pregunta("Q2", 2, {{"NU", tvNumMet, 0, 0, 2, 2, 1}, {"OR", tvNumOrd, 0, 0, 50, 2, 1},
                                           {"AL", tvAlf, 0, 0, 2, 18, 1}, {"FE", tvFec, 0, 0, 50, 18, 1},
                                           {"HO", tvHor, 0, 0, 2, 34, 1}, {"FH", tvFecHor, 0, 0, 50, 34, 1},
                                           {"DS", tvNumMet, 16, 0, 2, 50, 1}});
        Var2("NU").sValores = U("1_10");
        Var2("DS").sValores = U("0_100");
        // 9 lies inside the allowed range of 1 to 10, so the range check accepts it and the
        // refusal can come from this control alone.
        TControlQue& ct = Cond(Var2("NU").Controles, "", "NU=9");
        ct.Accion = nAccionNoAdmitir;
        ct.GuardaControl(1, U("No vale 9"));
        // @1, @2 and @3 stand for the references in the order they are added below. With SI=2 they
        // give "2", "Código 2" and nothing, hence "Eligió 2: Código 2.".
        TTexto& refs = Texto(q2, "Eligió @1: @2.@3", 50, 52, 44, 12);
        for (const char* r : {"VAR(SI)", "COD(SI)", "VAR(BO)"}) {
            auto ref = std::make_unique<TTXTRefer>();
            ref->Referencia = U(r);
            // The third only while SI is 1.
            if (QByteArray(r) == "VAR(BO)") ref->Condicion = U("SI=1");
            refs.ilReferencias.Add(std::move(ref));
        }
        Texto(q2, "#BTN|Ir al final|FI#", 2, 68, 40, 10);
        // The study holds just the file name. PonFoto writes the picture once there is a server
        // with a study folder.
        NuevaImagen(2, q2.nPreg, U("foto.png"));
        TImagen* img = DameImagen(2, q2.nPreg, 1);
        Coloca(*img, 50, 68, 30, 25);
        pregunta("Q3", 3, {{"RE", tvAlf, 5, 0, 2, 2, 1}, {"SU", tvAlf, 6, 3, 50, 2, 3}, {"PO", tvAlf, 7, 3, 2, 20, 3},
                           {"CA", tvNumMet, 8, 0, 50, 20, 5}, {"SA", tvAlf, 9, 3, 2, 38, 3}, {"RA", tvAlf, 10, 0, 50, 38, 3},
                           {"FL", tvAlf, 14, 0, 2, 56, 1}, {"SL", tvAlf, 15, 0, 50, 56, 1}, {"H5", tvAlf, 17, 0, 2, 74, 1}});
        // For this widget the range decides how many inputs are drawn: five, as the table above
        // says.
        Var2("CA").sValores = U("1_5");
        // The ranking's elements come from its own block.
        TVariableQue& ra = Var2("RA");
        ra.nRank = std::make_unique<TPropsRank>();
        ra.nRank->sNomVar = ra.sNomVar;
        for (int k = 1; k <= 3; ++k) {
            auto l = std::make_unique<TLineasRank>();
            // ord counts from 0, while the ids of the inputs count from 1: INP_RA_1 shows
            // "Elemento 1".
            l->ord = k - 1;
            l->GuardaTexto(1, QStringLiteral("Elemento %1").arg(k));
            ra.nRank->ilLineas.Add(std::move(l));
        }
        // NU=2 hides FL, since the flow goes from it straight to SL. Pagina2 types 2 unless told
        // otherwise, so most walks never show FL.
        Cond(Var2("FL").Filtros, "SL", "NU=2");
        // Page 4: the item table, two subtables (single and multiple codes), three rows.
        TPregunta& q4 = Preg("Q4", 4);
        q4.PosY = 0;
        q4.LongY = 80;
        TTablaitems* ti = NuevaTablaItems();
        ti->sNomTabla = U("T");
        ti->GuardaTextoPreg(1, U("Cabecera de T"));
        for (const char* sSub : {"A", "B"}) {
            ti->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
            ti->ilSubtablas[ti->ilSubtablas.Count() - 1]->sNombre = U(sSub);
        }
        ti->ilSubtablas[0]->Tipo = tvCatNom;
        ti->ilSubtablas[1]->Tipo = tvMul;
        for (const char* c : {"1", "2"}) NuevoCodigoTI(ti, 0, U("Sí ") + U(c), U(c), QString(), 1, 0, 0);
        for (const char* c : {"1", "2", "3"}) NuevoCodigoTI(ti, 1, U("Marca ") + U(c), U(c), QString(), 1, 0, 0);
        for (const char* f : {"Fila 1", "Fila 2", "Fila 3"}) NuevoTextoTI(ti, U(f), QString(), QString(), 1, 0, false, 0, false);
        q4.Bloque = 1;
        q4.nTitems = ti->nTablaitems;
        for (const char* sSub : {"A", "B"})
            for (int r = 1; r <= 3; ++r) {
                // Names run by subtable and then row, T_A_1 to T_B_3. CompruebaPantalla tells
                // radio buttons from check boxes by the T_A prefix, so the names are part of the
                // test.
                TVariableQue& v = Var(QStringLiteral("T_%1_%2").arg(sSub).arg(r).toLatin1().constData(), q4, *sSub == 'A' ? tvCatNom : tvMul);
                v.nCuadro = ti->nTablaitems;
                v.ngrupo = 1;
            }
        pregunta("Q5", 5, {{"R5", tvAlf, 0, 0, 2, 10, 1}});
        Var2("R5").ngrupo = 1;
        auto lista = std::make_unique<TListPreg>(U("L"));
        // Questions are counted from 0 here, so 3 and 4 are Q4 and Q5. The chosen order is written
        // with positions from 1: "2;1" puts Q5, page 5, before Q4, page 4.
        lista->nPregIni = 3;
        lista->nPregFin = 4;
        lista->sRotSeleccionada = U("2;1");
        Est().ListPreg.Add(std::move(lista));
        TPregunta& q6 = pregunta("Q6", 6, {{"FI", tvAlf, 0, 0, 2, 10, 1}});
        // Eleven buttons, numbered in this order. BotonesDeVistaDatosNotasEIdioma clicks them by
        // number, and the last one has a kind the simulator does not know.
        Texto(q6, "#BOTONZOOM-|Zoom menos# #BOTONZOOMSIN|Sin zoom# #BOTONAJUSTAR|Ajustar# #BOTONCENTRAR|Centrar# "
                  "#BOTONDATOS|Datos# #BOTONOBSERVACIONES|Notas# #BOTONIDIOMA|Idioma# #BOTONANTERIOR|Atrás# "
                  "#BOTONSIGUIENTE|Adelante# #BOTON|Añadir 9|MU|9|||false# #BOTONX|Raro#",
              2, 40, 90, 40);
        // The header and footer bands, each with its text.
        NuevoEncabezadoPie(-1, U("Encabezado"), nEnc);
        NuevoEncabezadoPie(-2, U("Pie"), nPie);
        NuevoTexto(1, -1, U("Cabecera del estudio"));
        NuevoTexto(1, -2, U("Pie del estudio"));
        for (int n : {-1, -2}) Coloca(*DameTexto(1, n, 1), 2, 0, 60, 100);
        web = std::make_unique<TEntornoWeb>();
    }
    // The name must belong to an existing field: the pointer is followed without a test.
    static TVariableQue& Var2(const char* sNom) { return *DameVariable(BuscaVariable(U(sNom))); }
    static TTexto& Texto(TPregunta& q, const char* sTexto, int x, int y, int lx, int ly)
    {
        // NuevoTexto adds at the end of the question's texts, so the count afterwards is the
        // number of the new one, counted from 1.
        NuevoTexto(q.nPag, q.nPreg, U(sTexto));
        TTexto& t = *DameTexto(q.nPag, q.nPreg, NumTextos(q.nPag, q.nPreg));
        Coloca(t, x, y, lx, ly);
        return t;
    }
    // A small picture in the study folder, served by the local server.
    void PonFoto()
    {
        // Needs the server's study folder, so it comes after Arranca and before page 2 asks for
        // the picture. The width of 40 is what the page later reports as naturalWidth.
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(200, 30, 30));
        img.save(servidor->Estudio() + "foto.png");
    }
    void Muestra()
    {
        // Called before Arranca, so that the page loads into a visible view of known size.
        vista = std::make_unique<QWebEngineView>();
        vista->setPage(&P());
        vista->resize(1000, 800);
        vista->show();
    }
    bool Siguiente(const QString& sHasta) { Pulsa("btnSiguiente"); return Atiende(sHasta); }
    void Js(const QString& s) { Marco(s + ";''"); }
    void Clic(const QString& sId) { Js("document.getElementById(" + Comillas(sId) + ").click()"); }
    void Pon(const QString& sId, const QString& sValor)
    {
        // Sets the value and then fires what a user's input would fire: oninput, if the element
        // has one, and a change event. Widgets that keep their state in those handlers would
        // otherwise not notice the new value.
        Js("var e=document.getElementById(" + Comillas(sId) + ");e.value=" + Comillas(sValor) +
           ";if(e.oninput)e.oninput();e.dispatchEvent(new Event('change'))");
    }
    // Uses a fixed comma, so fractions read like "0,5" in the expected lists.
    QString Valor(const char* sNom) { return Marco(QString("MB.textoRespuesta(Simul.motor().valores.") + sNom + ",',')"); }
    // The fields the engine shows on this screen.
    QStringList Visibles()
    {
        // Asks the engine, not the document: CompruebaPantalla compares both. Elements without
        // fields leave empty pieces in the joined text, and these are dropped.
        return Marco("Simul.motor().actual.elementos.map(function(x){return x.campos.map(function(c){return c.nom;}).join(',');}).join(',')")
            .split(',', Qt::SkipEmptyParts);
    }
    int Entradas(const QString& sNom)
    {
        // Counts form controls whose id is INP_name or begins with INP_name_. The closing
        // underscore keeps S from matching SI, but a field called like another one plus an
        // underscore and more would be counted with it; this study has no such pair.
        return Marco("(function(n){var l=document.querySelectorAll('input,select,button,textarea'),k=0;"
                     "for(var i=0;i<l.length;i++){var d=l[i].id;if(d==='INP_'+n||d.indexOf('INP_'+n+'_')===0)k++;}return k+'';})(" +
                     Comillas(sNom) + ")")
            .toInt();
    }
    static int Px(int nPct, int nTotal) { return int(std::floor(nPct * double(nTotal) / 100 + 0.5)); }
    // The designer's box of a component of question q in the standard frame.
    QRect CajaDisenador(const TPregunta& q, const TVisualComp& c)
    {
        // Questions share the page's height without the two bands. With a page height of 1000 that
        // leaves 930; a field at 20 percent of a question at 0 with height 100 percent starts at
        // 40 + 0 + 186 = 226 below the top of the container.
        const QPoint o = Caja("divContenedor").topLeft();
        const int W = Est().longX, Ha = Est().LongY - nEnc - nPie;
        const int hq = std::max(4, Px(q.LongY, Ha));
        return QRect(o.x() + Px(c.PosX, W), o.y() + nEnc + Px(q.PosY, Ha) + Px(c.PosY, hq), Px(c.LongX, W), Px(c.LongY, hq));
    }
    static bool Cerca(const QRect& a, const QRect& b)
    {
        return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1 &&
               std::abs(a.height() - b.height()) <= 1;
    }
    // Every field the engine shows has its inputs, one per code (or row and
    // code of an item table), in the designer's box of the field (standard
    // frame) or at least drawn (responsive frame).
    void CompruebaPantalla(int nPag)
    {
        // Adds the page number to failures raised further down. The page must already be on
        // screen, since the engine's current screen is compared with page nPag of the study.
        SCOPED_TRACE("página " + std::to_string(nPag));
        const QStringList vis = Visibles();
        ASSERT_FALSE(vis.isEmpty());
        EXPECT_EQ(Marco("document.getElementById('simNoDibujado')===null"), "true")
            << Marco("document.getElementById('simNoDibujado').textContent").toStdString();
        for (const auto& q : DamePagina(nPag)->ListPreg)
            for (int i = 0; i < q->ListVar.Count(); ++i) {
                const TVariableQue* v = q->ListVar[i];
                SCOPED_TRACE(v->sNomVar.toStdString());
                if (!vis.contains(v->sNomVar)) {
                    // A field the flow leaves out may not leave an input behind.
                    EXPECT_EQ(Entradas(v->sNomVar), 0);
                    continue;
                }
                // Fields of the table have no box of their own to compare, so type and number of
                // inputs are checked here; FilasDeLaTablaDondeLasDibujaElDisenador measures them.
                if (v->nCuadro >= 0) {
                    // A row of the table: a radio (A) or check box (B) per code.
                    const int nCods = v->sNomVar.startsWith("T_A") ? 2 : 3;
                    const QString sTipo = v->sNomVar.startsWith("T_A") ? "radio" : "checkbox";
                    for (int k = 1; k <= nCods; ++k)
                        EXPECT_EQ(Marco("(document.getElementById('INP_" + v->sNomVar + "_" + QString::number(k) + "')||{}).type"), sTipo);
                    EXPECT_EQ(Entradas(v->sNomVar), nCods);
                    continue;
                }
                // The default of -1 makes a field that SetUp did not register fail, since a count
                // is never negative.
                EXPECT_EQ(Entradas(v->sNomVar), entradas.value(v->sNomVar, -1));
                const QRect c = Caja("SIM_VAR_" + v->sNomVar);
                // In the responsive frame the page flows, so the designer's box does not apply and
                // a visible area is enough.
                if (sMarco == "divSimularwd") {
                    EXPECT_GT(c.width() * c.height(), 0);
                    continue;
                }
                const QRect e = CajaDisenador(*q, *v);
                EXPECT_TRUE(Cerca(c, e)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height() << " / " << e.x()
                                         << "," << e.y() << " " << e.width() << "x" << e.height();
                // Each input starts inside the field's box (the mobile frame's
                // codes take a finger's size and may run below a small box, as
                // in the designer's mobile view).
                if (sEstilo == "MOBILE") continue;
                // Collects the ids of inputs whose top left corner lies outside the field's box.
                // Just the corner is tested, with a pixel of slack on the left and top; an input
                // may extend beyond the far edges.
                const QString sFuera = Marco("(function(n){var b=document.getElementById('SIM_VAR_'+n).getBoundingClientRect(),r=[];"
                                             "document.querySelectorAll('[id^=\"INP_'+n+'\"]').forEach(function(i){var a=i.getBoundingClientRect();"
                                             "if(a.left<b.left-1||a.top<b.top-1||a.left>b.right||a.top>b.bottom)r.push(i.id);});return r.join(',');})(" +
                                             Comillas(v->sNomVar) + ")");
                EXPECT_EQ(sFuera, "");
            }
    }
    // The answers of a whole walk, screen by screen.
    void Pagina1()
    {
        // Chooses SI=2, which has no jump, so the walk goes on to page 2. In the list LM the
        // options at index 0 and 2 are codes 1 and 3.
        for (const char* s : {"INP_SI_2", "INP_BO_1", "INP_MU_1", "INP_MU_2", "INP_BL"}) Clic(s);
        Pon("INP_LI", "2");
        Js("var l=document.getElementById('INP_LM');l.options[0].selected=true;l.options[2].selected=true");
    }
    // sNu steers the rest of the walk: 2 filters FL out, 3 shows it, 20 is outside the range. The
    // other answers are fixed.
    void Pagina2(const char* sNu = "2")
    {
        for (const auto& [k, v] : std::initializer_list<std::pair<const char*, const char*>>{
                 {"INP_NU", sNu}, {"INP_OR", "3"}, {"INP_AL", "hola"}, {"INP_FE", "31/1/2021"}, {"INP_HO", "12:00"},
                 {"INP_FH", "31/1/2021 12:00"}, {"INP_DS", "40"}})
            Pon(k, v);
    }
    // Order is part of the answer for two widgets: PO is clicked 3, 1 and gives "3;1", RA is
    // clicked 2, 3, 1 and gives "2;3;1". FL is left out; a walk that shows it fills it in
    // separately.
    void Pagina3()
    {
        Pon("INP_RE", "7");
        for (const char* s : {"INP_SU_1", "INP_SU_3", "INP_PO_3", "INP_PO_1", "INP_CA_4", "INP_SA_2", "INP_RA_2", "INP_RA_3", "INP_RA_1"})
            Clic(s);
        Pon("INP_SL", "5");
        Pon("INP_H5", "abc");
    }
    // Ids read subtable, row, code. Row 1 of B gets two codes, 1 and 3, and each other row one,
    // which makes "1;3" the sole multiple value.
    void Pagina4()
    {
        for (const char* s : {"INP_T_A_1_1", "INP_T_A_2_2", "INP_T_A_3_1", "INP_T_B_1_1", "INP_T_B_1_3", "INP_T_B_2_2", "INP_T_B_3_3"}) Clic(s);
    }

    // The boxes of the page's item tables, relative to the page: the header
    // text and grid, each row (by its number) and each of its inputs (row,
    // subtable and code); evaluated in a frame's window.
    static QString CajasTablasJs()
    {
        // Returns entries of the form key=left,top,width,height joined by semicolons. Keys are the
        // element's id, "fila" with the row's number, or row:subtable:code for an input. Measuring
        // from divContenedor makes the simulator's and the designer's frames comparable wherever
        // each one sits.
        return "(function(){var c=document.getElementById('divContenedor').getBoundingClientRect(),r=[];"
               "function pon(k,e){var b=e.getBoundingClientRect();"
               "r.push(k+'='+[b.left-c.left,b.top-c.top,b.width,b.height].map(Math.round).join(','));}"
               "document.querySelectorAll('[id^=\"DIV_TXTTI_\"],[id^=\"DIV_TABITEM_\"],[id^=\"DIV_PIETI_\"]').forEach(function(e){pon(e.id,e);});"
               "document.querySelectorAll('.dz-tabitem tr[data-fila]').forEach(function(tr){var f=tr.getAttribute('data-fila');pon('fila '+f,tr);"
               "tr.querySelectorAll('input[data-sub]').forEach(function(i){pon(f+':'+i.getAttribute('data-sub')+':'+(i.getAttribute('data-cod')||''),i);});});"
               "return r.join(';');})()";
    }
    static QMap<QString, QRect> Cajas(const QString& s)
    {
        // Reads that text back into a map. An entry without exactly four numbers is dropped, so a
        // caller checks the size of the map before trusting the comparison.
        QMap<QString, QRect> m;
        for (const QString& x : s.split(';', Qt::SkipEmptyParts)) {
            const QStringList l = x.section('=', 1).split(',');
            if (l.size() == 4) m[x.section('=', 0, 0)] = QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt());
        }
        return m;
    }
    // The same boxes of page nPag as the page designer draws it, in a frame
    // of its own with the simulator's page size and bands.
    QMap<QString, QRect> CajasTablasDisenador(int nPag)
    {
        // The trailing 1 makes the script return a plain number. The frame is added to the
        // simulator's own page, so both are served from the same origin and can reach each other's
        // windows.
        P().Evaluar("(function(){var f=document.createElement('iframe');f.id='disePrueba';f.style.width='1200px';"
                    "f.style.height='1000px';f.src='/entrevistas/dise.html';document.body.appendChild(f);})();1");
        // Waits up to 200 times 50 ms, ten seconds, until the designer's drawing function exists
        // and its document is complete.
        for (int i = 0; i < 200 && P().Evaluar("(function(){var f=document.getElementById('disePrueba');"
                                               "return !!(f&&f.contentWindow&&f.contentWindow.mostrarNuevaPagina&&"
                                               "f.contentDocument.readyState==='complete');})()").toBool() == false; ++i)
            P().Esperar(50);
        QString s;
        // Copies page size and band heights from the simulator's frame, or from the outer page
        // where the frame has none. With other sizes the percentages would lead to other boxes.
        for (const char* k : {"ANCHO", "ALTO", "ALTOENCABEZADOQ", "ALTOPIEQ"})
            s += QString("w.setItem('%1',s.getItem('%1')!==null?s.getItem('%1'):getItem('%1'));").arg(k);
        // The page is assigned and drawn, and the boxes are measured by an eval in the designer's
        // window, so that document there means the designer's document.
        return Cajas(P().Evaluar("(function(){var w=document.getElementById('disePrueba').contentWindow,"
                                 "s=document.getElementById(" + Comillas(sMarco) + ").contentWindow;" + s +
                                 "w.objPagina=" + PaginaJson(nPag) + ";w.mostrarNuevaPagina();return w.eval(" +
                                 Comillas(CajasTablasJs()) + ");})()").toString());
    }

    // Number of inputs expected for each field; filled by SetUp, read by CompruebaPantalla.
    QHash<QString, int> entradas;
};

// Each screen in the order the flow gives (the list rotated to 5, 4; the
// widget FL filtered out), every input where the designer draws the field,
// and each typed or clicked value reaching the engine as the flow's answer.
TEST_F(SimuladorEstudio, CadaPantallaComoLaDibujaElDisenadorYSusRespuestas)
{
    Muestra();
    ASSERT_TRUE(Arranca());
    PonFoto();
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    CompruebaPantalla(1);
    // The header and footer bands hold their texts.
    EXPECT_TRUE(Marco("document.querySelector('.dz-banda-enc').textContent").contains("Cabecera del estudio"));
    EXPECT_TRUE(Marco("document.querySelector('.dz-banda-pie').textContent").contains("Pie del estudio"));
    EXPECT_EQ(Marco("['SI_1','BO_1','MU_9','LI','LM','BL'].map(function(c){var i=document.getElementById('INP_'+c);"
                    "return i.tagName+(i.type?':'+i.type:'');}).join(',')"),
              "INPUT:radio,BUTTON:button,INPUT:checkbox,SELECT:select-one,SELECT:select-multiple,INPUT:checkbox");
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    EXPECT_EQ(QStringList({Valor("SI"), Valor("BO"), Valor("MU"), Valor("LI"), Valor("LM"), Valor("BL")}),
              QStringList({"2", "1", "1;2", "2", "1;3", "1"}));

    CompruebaPantalla(2);
    // The references in the interview's answers; the image from the study folder.
    // The third reference's condition does not hold: nothing of it.
    EXPECT_EQ(Marco("Array.from(document.querySelectorAll('[data-dz=\"T\"]')).map(function(t){return t.textContent;})"
                    ".filter(function(s){return s.indexOf('Eligió')>=0;})[0]"),
              "Eligió 2: Código 2.");
    // Gives the picture time to load; complete and naturalWidth are read right after.
    P().Esperar(300);
    EXPECT_EQ(Marco("(function(){var i=document.querySelector('img.dz-imagen');return i.complete+','+i.naturalWidth;})()"), "true,40")
        << Marco("document.querySelector('img.dz-imagen').src").toStdString();
    EXPECT_TRUE(Marco("document.querySelector('img.dz-imagen').src").startsWith("http://localhost:" + QString::number(servidor->Puerto()) + "/"));
    Pagina2();
    ASSERT_TRUE(Siguiente("simul: pantalla 3")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    // Dates and times reach the engine as day numbers counted from 30 December 1899: 31/1/2021 is
    // 44227, noon is half a day, 0,5, and both together are 44227,5.
    EXPECT_EQ(QStringList({Valor("NU"), Valor("OR"), Valor("AL"), Valor("FE"), Valor("HO"), Valor("FH"), Valor("DS")}),
              QStringList({"2", "3", "hola", "44227", "0,5", "44227,5", "40"}));

    // NU=2: FL filtered to SL, not drawn.
    EXPECT_FALSE(Visibles().contains("FL"));
    EXPECT_EQ(Marco("document.getElementById('SIM_VAR_FL')===null"), "true");
    CompruebaPantalla(3);
    EXPECT_EQ(Marco("['RE','SL'].map(function(c){return document.getElementById('INP_'+c).type;}).join(',')"), "range,range");
    Pagina3();
    // The number in front is the place reached: element 1 was clicked last of three.
    EXPECT_EQ(Marco("document.getElementById('INP_RA_1').textContent.trim()"), "3 Elemento 1");
    // From here on just the requests of the rotated part are collected: 5, 4 and then 6.
    pedidas.clear();
    ASSERT_TRUE(Siguiente("simul: pantalla 5")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    EXPECT_EQ(QStringList({Valor("RE"), Valor("SU"), Valor("PO"), Valor("CA"), Valor("SA"), Valor("RA"), Valor("SL"), Valor("H5")}),
              QStringList({"7", "1;3", "3;1", "4", "2", "2;3;1", "5", "abc"}));

    // The rotation: page 5 before page 4.
    CompruebaPantalla(5);
    Pon("INP_R5", "x");
    ASSERT_TRUE(Siguiente("simul: pantalla 4"));
    CompruebaPantalla(4);
    EXPECT_EQ(Marco("document.getElementById('DIV_TXTTI_T').textContent"), "Cabecera de T");
    EXPECT_EQ(Marco("document.querySelectorAll('#DIV_TABITEM_T tr[data-fila]').length+''"), "3");
    Pagina4();
    ASSERT_TRUE(Siguiente("simul: pantalla 6")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    EXPECT_EQ(pedidas, QStringList({"5", "4", "6"}));
    EXPECT_EQ(QStringList({Valor("T_A_1"), Valor("T_A_2"), Valor("T_A_3"), Valor("T_B_1"), Valor("T_B_2"), Valor("T_B_3")}),
              QStringList({"1", "2", "1", "1;3", "2", "3"}));
    CompruebaPantalla(6);
    Pon("INP_FI", "+");
    ASSERT_TRUE(Siguiente("simul: fin"));
    const QString sDatos = Marco("Array.from(document.querySelectorAll('#simDatos tr')).map(function(r){return r.textContent;}).join(' ')");
    EXPECT_TRUE(sDatos.startsWith("SI2 BO1 MU1;2 LI2 LM1;3 BL1 NU2")) << sDatos.toStdString();
    EXPECT_TRUE(sDatos.endsWith("FI+")) << sDatos.toStdString();
}

// The item table's header, grid, rows and each row's radio buttons and
// check boxes where the page designer draws them for the same page.
TEST_F(SimuladorEstudio, FilasDeLaTablaDondeLasDibujaElDisenador)
{
    Muestra();
    // The record starts at T_A_1, so page 4 is the first screen and the earlier pages need no
    // answers.
    ASSERT_TRUE(Arranca("{\"id\":\"t\",\"tipo\":\"V\",\"varinicio\":\"T_A_1\"}"));
    ASSERT_TRUE(Atiende("simul: pantalla 4"));
    const QMap<QString, QRect> dis = CajasTablasDisenador(4);
    // The header and grid, three rows and their 2 + 3 inputs each.
    ASSERT_EQ(dis.size(), 2 + 3 * 6);
    // As drawn, and once the rows' refusals are shown.
    for (const bool fRechazo : {false, true}) {
        SCOPED_TRACE(fRechazo ? "rechazo" : "dibujo");
        if (fRechazo) {
            ASSERT_TRUE(Siguiente("simul: rechaza T_A_1: Respuesta obligatoria"));
            EXPECT_EQ(Marco("document.getElementById('ERR_T_A_1').textContent"), "Respuesta obligatoria");
        }
        const QMap<QString, QRect> sim = Cajas(Marco(CajasTablasJs()));
        // QMap keeps its keys sorted, so equal lists mean that both frames drew the same set of
        // elements.
        EXPECT_EQ(sim.keys(), dis.keys());
        for (auto it = dis.cbegin(); it != dis.cend(); ++it) {
            const QRect c = sim.value(it.key()), d = it.value();
            EXPECT_TRUE(Cerca(c, d)) << it.key().toStdString() << ": " << c.x() << "," << c.y() << " " << c.width() << "x"
                                     << c.height() << " / " << d.x() << "," << d.y() << " " << d.width() << "x" << d.height();
        }
    }
}

// A group of the list L (pages 4 and 5, itself rotated to 5, 4) and a
// list L2 of page 6, rotated to L2 first: the walk goes 1, 2, 3, 6, 5, 4.
TEST_F(SimuladorEstudio, RotacionDeUnGrupoDeListas)
{
    auto l2 = std::make_unique<TListPreg>(U("L2"));
    // Counted from 0, this is Q6 alone.
    l2->nPregIni = 5;
    l2->nPregFin = 5;
    Est().ListPreg.Add(std::move(l2));
    auto g = std::make_unique<TGrupListPreg>(U("G"));
    // Lists are counted from 1 in a group: L and L2. The order "2;1" puts L2, page 6, before L,
    // whose own rotation still gives 5 and then 4.
    g->nGrupIni = 1;
    g->nGrupFin = 2;
    g->sRotSeleccionada = U("2;1");
    Est().GrupListPreg.Add(std::move(g));
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2"));
    Pagina2();
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    Pagina3();
    ASSERT_TRUE(Siguiente("simul: pantalla 6")) << Marco("document.getElementById('simMensajes').textContent").toStdString();
    Pon("INP_FI", "y");
    ASSERT_TRUE(Siguiente("simul: pantalla 5"));
    Pon("INP_R5", "x");
    ASSERT_TRUE(Siguiente("simul: pantalla 4"));
    Pagina4();
    // FI is not the last question here: after the group's order, the interview ends behind page 4.
    ASSERT_TRUE(Siguiente("simul: fin"));
    EXPECT_EQ(pedidas, QStringList({"1", "2", "3", "6", "5", "4"}));
}

// Refusals say why and keep the screen; the special answers; the action
// buttons; the jumps to a field and to "@FINALIZAR@".
TEST_F(SimuladorEstudio, RechazosEspecialesBotonesYSaltos)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Siguiente("simul: rechaza SI: Respuesta obligatoria"));
    EXPECT_TRUE(Marco("document.getElementById('simMensajes').textContent").contains("LM: Respuesta obligatoria"));
    // Assign a value, zoom, a card the simulator does not show.
    Clic("BTN_BOTON_1");
    EXPECT_EQ(Marco("document.getElementById('INP_LI').value"), "2");
    Clic("BTN_BOTONZOOMMAS_2");
    EXPECT_EQ(Marco("document.getElementById('divContenedor').style.zoom"), "1.25");
    Clic("BTN_BOTONTARJETA_4");
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "El simulador no muestra tarjetas");
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2"));
    Pagina2("20");
    // The 31st of February has the form of a date but does not exist. "-" and "&" are special
    // answers that pass, unlike the 20 in NU.
    Pon("INP_FE", "31/2/2021");
    Pon("INP_OR", "-");
    Pon("INP_AL", "&");
    ASSERT_TRUE(Siguiente("simul: rechaza NU: Valor no permitido"));
    EXPECT_EQ(Marco("document.getElementById('ERR_FE').textContent"), "Respuesta no válida");
    // Field checks have to pass before the control is evaluated, so the date is corrected and NU
    // moved to 9, which is within its range.
    Pon("INP_FE", "1/2/2021");
    Pon("INP_NU", "9");
    ASSERT_TRUE(Siguiente("simul: control rechaza: No vale 9"));
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "No vale 9");
    // The go-to button answers the screen, then goes to FI.
    Pon("INP_NU", "+");
    pedidas.clear();
    // The screen's answers are stored first, as the next check of Valor shows, and then pages 3 to
    // 5 are skipped.
    Clic("BTN_BTN_1");
    ASSERT_TRUE(Atiende("simul: pantalla 6"));
    EXPECT_EQ(pedidas, QStringList({"6"}));
    EXPECT_EQ(Valor("NU") + Valor("OR") + Valor("AL"), "+-&");
    // Back to page 1: SI=1 jumps to FI, SI=3 to the end.
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Clic("INP_SI_1");
    ASSERT_TRUE(Siguiente("simul: pantalla 6"));
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Clic("INP_SI_3");
    ASSERT_TRUE(Siguiente("simul: fin"));
    EXPECT_EQ(Marco("document.getElementById('simFin').textContent"), "Fin de la entrevista");
    // A rejection ends the interview with its outcome.
    Pulsa("btnReiniciar");
    ASSERT_TRUE(P().EsperarMensaje("simul.IniciarSimul()"));
    // Pressing restart only sends a message. The test takes the window's part and starts the
    // interview again in the frame.
    P().Evaluar(EnMarco(sMarco, "iniciarEntrevista(false);"));
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Clic("BTN_BOTONRECHAZAR_3");
    ASSERT_TRUE(Atiende("simul: fin: Entrevista rechazada"));
}

// The other buttons, on the end field's screen (reached by SI's jump).
TEST_F(SimuladorEstudio, BotonesDeVistaDatosNotasEIdioma)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Pagina1();
    Clic("INP_SI_1");
    ASSERT_TRUE(Siguiente("simul: pantalla 6"));
    const auto zoom = [&] { return Marco("document.getElementById('divContenedor').style.zoom"); };
    Clic("BTN_BOTONZOOMMENOS_1");
    EXPECT_EQ(zoom(), "0.8");
    Clic("BTN_BOTONZOOMSIN_2");
    EXPECT_EQ(zoom(), "1");
    Clic("BTN_BOTONAJUSTAR_3");
    // The expected factor is computed in the page itself, window width over container width, held
    // between 0.25 and 4, because it depends on the size of the view.
    EXPECT_EQ(zoom(), Marco("String(Math.max(0.25,Math.min(4,window.innerWidth/document.getElementById('divContenedor').offsetWidth)))"));
    Clic("BTN_BOTONCENTRAR_4");
    EXPECT_EQ(Marco("document.getElementById('divContenedor').style.margin"), "0px auto");
    Clic("BTN_BOTONDATOS_5");
    EXPECT_TRUE(Marco("document.getElementById('simVerDatos').textContent").contains("SI1"));
    Clic("BTN_BOTONOBSERVACIONES_6");
    Pon("simTextoObs", "nota");
    EXPECT_EQ(Marco("obsPregunta[6]"), "nota");
    Clic("BTN_BOTONIDIOMA_7");
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "El estudio tiene un solo idioma");
    // Assign value without clearing: the code added to the multiple answer.
    Clic("BTN_BOTON_10");
    // MU held 1 and 2 from page 1. The button acts on a field that is not on the current screen,
    // and its last part, false, keeps the existing codes.
    EXPECT_EQ(Valor("MU"), "1;2;9");
    // An unknown kind: a disabled button.
    EXPECT_EQ(Marco("document.getElementById('BTN_BOTONX_11').disabled+''"), "true");
    Clic("BTN_BOTONANTERIOR_8");
    // SI is still 1, so the next step jumps to page 6 again.
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    ASSERT_TRUE(Siguiente("simul: pantalla 6"));
    Pon("INP_FI", "z");
    Clic("BTN_BOTONSIGUIENTE_9");
    ASSERT_TRUE(Atiende("simul: fin"));
}

// A study of two languages, the interview in the second: the text and its
// language-dependent reference in that language; "Seleccionar idioma" draws the screen again
// in the first, what was typed kept.
TEST_F(SimuladorEstudio, ReferenciasEnElIdiomaDeLaEntrevista)
{
    auto idioma = std::make_unique<TIdiomas>();
    idioma->nIdioma = 2;
    idioma->sDescripcion = U("Inglés");
    Est().ListIdiomas.Add(std::move(idioma));
    TTexto& t = *DameTexto(2, 1, 1);
    t.GuardaTexto(2, U("Chose @1 (@3)"));
    // A language-dependent reference: a version per language.
    t.ilReferencias[2]->Condicion.clear();
    t.ilReferencias[2]->GuardaRefer(1, U("TEXTO('uno')"));
    t.ilReferencias[2]->GuardaRefer(2, U("CONCATENAR('one ',VAR(LI))"));
    // Sets the editing language to 2 and puts 1 back when the test ends, also when a failed ASSERT
    // leaves early; the global value would otherwise reach later tests. It has to be declared
    // before Arranca, which builds the scripts.
    struct TIdiomaEdicion {
        TIdiomaEdicion() { gEdicion.nIdiomaEdicion = 2; }
        ~TIdiomaEdicion() { gEdicion.nIdiomaEdicion = 1; }
    } idiomaEdicion;
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2"));
    const QString sTexto = "Array.from(document.querySelectorAll('[data-dz=\"T\"]')).map(function(t){return t.textContent;})"
                           ".filter(function(s){return /^(Chose|Eligió)/.test(s);})[0]";
    // @1 is SI, 2, and @3 joins "one " with LI, also 2.
    EXPECT_EQ(Marco(sTexto), "Chose 2 (one 2)");
    Pagina2();
    Clic("BTN_BTN_1");
    ASSERT_TRUE(Atiende("simul: pantalla 6"));
    Pon("INP_FI", "abc");
    Clic("BTN_BOTONIDIOMA_7");
    // The first language's name is read from the page, so the check fixes just its number and the
    // whole second entry.
    EXPECT_EQ(Marco("Array.from(document.getElementById('simIdioma').options).map(function(o){return o.value+o.textContent;}).join(',')"),
              "1" + Marco("document.getElementById('simIdioma').options[0].textContent") + ",2Inglés");
    // onchange is called by hand, since assigning the value does not fire it.
    Js("var s=document.getElementById('simIdioma');s.value='1';s.onchange()");
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "Idioma 1");
    EXPECT_EQ(Marco("document.getElementById('INP_FI').value"), "abc");
    Pulsa("btnAnterior");
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(Marco(sTexto), "Eligió 2: Código 2.uno");
}

// The mobile frame draws the page as the standard one; with NU=3 the Flash
// widget is shown and answered in its text box.
TEST_F(SimuladorEstudio, MarcoMovilYElWidgetFlash)
{
    // Must be set before Arranca, which passes it to the set-up.
    sEstilo = "MOBILE";
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    EXPECT_EQ(Marco("document.getElementById('divContenedor').classList.contains('dz-mobile')+''"), "true");
    CompruebaPantalla(1);
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2"));
    // NU=3 does not meet the filter of FL, so page 3 shows all nine widgets.
    Pagina2("3");
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    ASSERT_TRUE(Visibles().contains("FL"));
    CompruebaPantalla(3);
    EXPECT_TRUE(Marco("document.getElementById('SIM_VAR_FL').textContent").contains("El simulador no reproduce Flash"));
    Pagina3();
    Pon("INP_FL", "f");
    ASSERT_TRUE(Siguiente("simul: pantalla 5"));
    EXPECT_EQ(Valor("FL"), "f");
}

// The responsive frame: the same walk, every field with its inputs.
TEST_F(SimuladorEstudio, MarcoResponsivo)
{
    ASSERT_TRUE(ArrancaRWD());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    CompruebaPantalla(1);
    // The header and footer bands in the page's flow, above and below the questions.
    EXPECT_EQ(Marco("(function(){var e=document.querySelector('.dz-banda-enc'),p=document.querySelector('.dz-banda-pie'),"
                    "q=document.getElementById('SIM_VAR_SI');return [e.textContent.indexOf('Cabecera del estudio')>=0,"
                    "p.textContent.indexOf('Pie del estudio')>=0,e.getBoundingClientRect().bottom<=q.getBoundingClientRect().top+1,"
                    "p.getBoundingClientRect().top>=q.getBoundingClientRect().bottom].join(',');})()"),
              "true,true,true,true");
    Pagina1();
    ASSERT_TRUE(Siguiente("simul: pantalla 2"));
    CompruebaPantalla(2);
    Pagina2();
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    CompruebaPantalla(3);
    Pagina3();
    ASSERT_TRUE(Siguiente("simul: pantalla 5"));
    Pon("INP_R5", "x");
    ASSERT_TRUE(Siguiente("simul: pantalla 4"));
    CompruebaPantalla(4);
    Pagina4();
    ASSERT_TRUE(Siguiente("simul: pantalla 6"));
    Pon("INP_FI", "y");
    ASSERT_TRUE(Siguiente("simul: fin"));
    EXPECT_EQ(pedidas, QStringList({"1,1", "2,1", "3,1", "5,1", "4,1", "6,1"}));
}

// Under a display server: a picture of each screen in the standard and the
// responsive frames, each shown field's region holding pixels other than
// the page's background.
TEST_F(SimuladorEstudio, CapturasDeCadaPantalla)
{
    // Without an X display there is no picture worth comparing, so the test is skipped, not
    // passed.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "sin servidor gráfico";
    for (const char* sFrame : {"divSimular", "divSimularwd"}) {
        SCOPED_TRACE(sFrame);
        Muestra();
        nVistos = 0;
        pedidas.clear();
        // ArrancaRWD leaves the responsive id behind; each round starts from the standard one.
        sMarco = "divSimular";
        ASSERT_TRUE(QByteArray(sFrame) == "divSimular" ? Arranca() : ArrancaRWD());
        PonFoto();
        QWidget* lienzo = vista->focusProxy() ? vista->focusProxy() : vista.get();
        // The answers for each screen, in step with pantallas below: the fourth entry answers page
        // 5 and the fifth page 4, because of the rotation.
        const std::function<void()> pasos[] = {[&] { Pagina1(); }, [&] { Pagina2(); }, [&] { Pagina3(); },
                                               [&] { Pon("INP_R5", "x"); }, [&] { Pagina4(); }, [&] { Pon("INP_FI", "y"); }};
        const char* pantallas[] = {"1", "2", "3", "5", "4", "6"};
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(pantallas[k]);
            ASSERT_TRUE(Atiende(QString("simul: pantalla ") + pantallas[k]));
            QTest::qWait(300);
            QImage img = lienzo->grab().toImage();
            ASSERT_FALSE(img.isNull());
            if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS"))
                img.save(qEnvironmentVariable("VORLITH_CAPTURAS") + QString("/simulador-%1-%2.png").arg(sFrame).arg(pantallas[k]));
            // Captures img by reference, so it reads the new picture after img is replaced in the
            // scrolling branch.
            const auto pixel = [&](int x, int y) { return img.pixelColor(x * img.width() / lienzo->width(), y * img.height() / lienzo->height()); };
            const QRect area = Caja("divContenedor");
            const QColor fondo = pixel(area.right() - 3, area.bottom() - 3);
            for (const QString& sNom : Visibles()) {
                SCOPED_TRACE(sNom.toStdString());
                // The responsive frame scrolls: each field brought into view first.
                if (sMarco == "divSimularwd") {
                    // The fields of the item table have no SIM_VAR box, so their first input is
                    // scrolled to instead.
                    Js("var e=document.getElementById('SIM_VAR_" + sNom + "')||document.getElementById('INP_" + sNom + "_1');e.scrollIntoView()");
                    QTest::qWait(150);
                    img = lienzo->grab().toImage();
                }
                QRect c = Caja("SIM_VAR_" + sNom);
                // For a table field the region is the area that joins its first two inputs.
                if (c.isNull()) c = Caja("INP_" + sNom + "_1").united(Caja("INP_" + sNom + "_2"));
                // Clipped to the widget, since pixels outside it are not in the picture. An empty
                // result fails the assertion below instead of passing without a pixel read.
                c = c.intersected(QRect(0, 0, lienzo->width(), lienzo->height())).adjusted(1, 1, -1, -1);
                ASSERT_GT(c.width() * c.height(), 0);
                int nDistintos = 0;
                for (int y = c.top(); y <= c.bottom(); ++y)
                    for (int x = c.left(); x <= c.right(); ++x) {
                        const QColor q = pixel(x, y);
                        nDistintos += std::abs(q.red() - fondo.red()) + std::abs(q.green() - fondo.green()) + std::abs(q.blue() - fondo.blue()) > 40;
                    }
                EXPECT_GE(nDistintos, 20);
            }
            pasos[k]();
            Pulsa("btnSiguiente");
        }
        ASSERT_TRUE(Atiende("simul: fin"));
        // View first, then its page, as in TearDown. The new page gives the responsive round an
        // empty message list, to match nVistos going back to 0.
        vista.reset();
        web = std::make_unique<TEntornoWeb>();
    }
}

}   // namespace
