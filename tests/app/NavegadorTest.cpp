// The web-view layer and the simulator page in a real browser view: frame
// scripts, console messages, and the simulator's priming.
#include "EntornoApp.h"

#include "app/FRSimula.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "platform/TNavegador.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrl>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {
// The value of a script's expression in the main frame (empty on time-out).
QVariant Evaluar(TNavegador& nav, const QString& sExpr)
{
    // runJavaScript returns before the script has run, so the callback stores the value and sets
    // fListo to end the wait. A time-out leaves a QVariant whose toString() is empty.
    QVariant resultado;
    bool fListo = false;
    nav.Pagina()->runJavaScript(sExpr, [&](const QVariant& v) {
        resultado = v;
        fListo = true;
    });
    EsperarHasta([&] { return fListo; }, 10000);
    return resultado;
}

// True means that CargaTerminada fired within 20 seconds; the flag it carries is not looked at.
// The base URL gives the inline page a localhost address instead of a blank one.
bool CargarHtml(TNavegador& nav, const QString& sHtml)
{
    bool fListo = false;
    QObject::connect(&nav, &TNavegador::CargaTerminada, [&](bool) { fListo = true; });
    nav.Pagina()->setHtml(sHtml, QUrl(QStringLiteral("http://localhost/")));
    return EsperarHasta([&] { return fListo; }, 20000);
}
}   // namespace

TEST(Navegador, MarcoPorSuIdYMensajesDeTodosLosMarcos)
{
    TNavegador nav;
    QStringList mensajes;
    QObject::connect(&nav, &TNavegador::MensajeConsola, [&](const QString& s) { mensajes.append(s); });
    ASSERT_TRUE(CargarHtml(nav, QStringLiteral("<html><body><iframe id=\"m1\" name=\"uno\" srcdoc=\"<p>x</p>\"></iframe>"
                                               "<iframe id=\"m2\" name=\"dos\" srcdoc=\"<p>y</p>\"></iframe></body></html>")));
    // The second frame is asked for its own state, because a script sent before its document is
    // complete could run in one about to be replaced. Each poll is a full round trip through
    // Evaluar.
    ASSERT_TRUE(EsperarHasta([&] { return Evaluar(nav, QStringLiteral("document.getElementById('m2').contentDocument.readyState")) ==
                                          QStringLiteral("complete"); },
                             10000));
    // Quotes, backslashes and line breaks reach the frame unchanged.
    nav.EjecutaJSMarco(QStringLiteral("m2"),
                       QStringLiteral("var t = 'a\"b\\\\c';\nconsole.log('marco:' + window.name + ':' + t);"));
    nav.EjecutaJSMarco(QStringLiteral("noexiste"), QStringLiteral("console.log('nunca');"));
    nav.EjecutaJS(QStringLiteral("console.log('principal');"));
    // The main-frame script is sent last, so its message is used as the mark that the earlier two
    // have been dealt with. Without this wait the check for the absent 'nunca' would pass too
    // early.
    ASSERT_TRUE(EsperarHasta([&] { return mensajes.contains(QStringLiteral("principal")); }, 10000));
    // The C++ literal arrives as the script text 'a"b\\c', which JavaScript reads as a"b\c. The
    // name dos comes from the name attribute, while the lookup used the id m2.
    EXPECT_TRUE(mensajes.contains(QStringLiteral("marco:dos:a\"b\\c")));
    EXPECT_FALSE(mensajes.contains(QStringLiteral("nunca")));
    EXPECT_EQ(nav.Vista()->contextMenuPolicy(), Qt::NoContextMenu);
}

TEST(Navegador, UnMensajeDeUnMillonDeCaracteresLlegaEntero)
{
    TNavegador nav;
    QString sRecibido;
    QObject::connect(&nav, &TNavegador::MensajeConsola, [&](const QString& s) {
        if (s.startsWith(QLatin1String("simul.guardarSimul("))) sRecibido = s;
    });
    ASSERT_TRUE(CargarHtml(nav, QStringLiteral("<html><body>x</body></html>")));
    // The wrapper counts 28 characters: 19 for simul.guardarSimul( and 6 for {"d":" and 3 for "}).
    // With 999972 x's the message is exactly 1000000 long.
    nav.EjecutaJS(QStringLiteral("console.log('simul.guardarSimul({\"d\":\"' + 'x'.repeat(1000000 - 28) + '\"})');"));
    ASSERT_TRUE(EsperarHasta([&] { return !sRecibido.isEmpty(); }, 20000));
    EXPECT_EQ(sRecibido.size(), 1000000);
    auto o = TFormSimula::OrdenesSimul(sRecibido);
    ASSERT_EQ(o.size(), 1);
    QJsonDocument doc = QJsonDocument::fromJson(o[0].sArgumento.toUtf8());
    ASSERT_TRUE(doc.isObject());
    EXPECT_EQ(doc.object().value(QStringLiteral("d")).toString().size(), 1000000 - 28);
}

TEST(Navegador, ValoresDeLaPaginaTrasCebarElSimulador)
{
    TEntornoApp ent;
    THiloWebServer servidor;
    // The server must run first: its port goes into the page's URL and is also the value expected
    // under PUERTOSOCKET.
    ASSERT_TRUE(servidor.Iniciar());
    PonerServidorWeb(&servidor);
    auto* sim = new TFormSimula();
    gApp.FormSimula = sim;
    sim->nav->Cargar(QUrl(QStringLiteral("http://localhost:%1/entrevistas/simulacion.html").arg(servidor.PuertoWeb())));
    ASSERT_TRUE(EsperarHasta([&] { return sim->FCargado; }, 30000));
    // Each expression is compared as text, so numbers and comparisons are wrapped in String(). The
    // empty QString for TRANSICIONES also matches a null result.
    struct {
        const char* sExpr;
        QString sValor;
    } casos[] = {
        {"localStorage.getItem('EstudioAct')", QStringLiteral("NUEVO")},
        {"getItem('CODESTUDIO')", QStringLiteral("NUEVO")},
        {"getItem('PUERTOSOCKET')", QString::number(servidor.PuertoWeb())},
        {"getItem('MODO')", QStringLiteral("SQ")},
        {"getItem('ESTILO')", QStringLiteral("ESTANDAR")},
        {"getItem('TRANSICIONES')", QString()},
        {"getItem('AVANCEAUTO')", QStringLiteral("1")},
        {"getItem('DURACION')", QStringLiteral("1")},
        {"JSON.parse(getItem('PAGINA')).nom", QStringLiteral("Pantalla 1")},
        {"String(JSON.parse(getItem('PAGINA')).pregs[0].color)", QStringLiteral("12632256")},
        {"getItemSession('ARBOLFLUJO')", QStringLiteral("[[[]]]")},
        {"String(JSON.parse(getItemSession('FLUJO'))[0].tipo)", QStringLiteral("P")},
        {"document.getElementById('divSimular').style.width", QStringLiteral("100%")},
        {"String(localStorage.getItem('TamX') > 0)", QStringLiteral("true")},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Evaluar(*sim->nav, QString::fromLatin1(c.sExpr)).toString(), c.sValor) << c.sExpr;
    delete sim;
    // servidor is a local, so the registered pointer is taken back before it goes out of scope,
    // and after the form that loaded its page is gone.
    PonerServidorWeb(nullptr);
}
