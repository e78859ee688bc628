// Start-up switches, the browser engine's settings and the settings the
// start-up and the main window read or write.
#include "EntornoApp.h"

#include "app/Arranque.h"
#include "app/FRPrinc.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Config.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

// The switch has to be a whole argument: "-" or "/" followed by exp in any mix of case, at any
// position in the list. The false cases pin the edges: no prefix, a double dash, a longer word and
// an empty list.
TEST(Arranque, SwitchExperimental)
{
    struct {
        QStringList args;
        bool fExp;
    } casos[] = {
        {{QStringLiteral("-exp")}, true},
        {{QStringLiteral("/exp")}, true},
        {{QStringLiteral("-EXP")}, true},
        {{QStringLiteral("/Exp")}, true},
        {{QStringLiteral("otro"), QStringLiteral("-exp")}, true},
        {{QStringLiteral("exp")}, false},
        {{QStringLiteral("--exp")}, false},
        {{QStringLiteral("-expx")}, false},
        {{}, false},
    };
    // The joined arguments go into the failure message, because the table's cases have no names of
    // their own.
    for (const auto& c : casos) EXPECT_EQ(TieneSwitchExp(c.args), c.fExp) << c.args.join(' ').toStdString();
}

// The probe is passed in as a function, so the choice of port can be tested without opening a
// socket. With 9055 and 9056 busy the answer is 9057; with nothing busy it is the first candidate,
// 9055.
TEST(Arranque, PuertoDepuracionSaltaLosOcupados)
{
    std::set<int> ocupados{9055, 9056};
    EXPECT_EQ(ElegirPuertoDepuracion([&](int n) { return ocupados.count(n) > 0; }), 9057);
    EXPECT_EQ(ElegirPuertoDepuracion([](int) { return false; }), 9055);
}

TEST(Arranque, PuertoDepuracionConPuertosRealesOcupados)
{
    // Both servers live until the end of the test, so their ports stay taken while the probe runs;
    // their destructors release them.
    QTcpServer a, b;
    // The order matters: all three ports are probed before either server listens, otherwise the
    // probe would find the test's own sockets. 9057 is checked too, because it is the expected
    // answer. Ports taken by another program skip the test instead of failing it.
    if (PuertoOcupado(9055, "127.0.0.1") || PuertoOcupado(9056, "127.0.0.1") || PuertoOcupado(9057, "127.0.0.1") ||
        !a.listen(QHostAddress::LocalHost, 9055) || !b.listen(QHostAddress::LocalHost, 9056))
        GTEST_SKIP() << "ports 9055-9057 are not free here";
    EXPECT_EQ(ElegirPuertoDepuracion([](int n) { return PuertoOcupado(quint16(n), "127.0.0.1"); }), 9057);
}

TEST(Arranque, EntornoDelNavegador)
{
    int nSondeos = 0;
    auto sonda = [&](int n) {
        ++nSondeos;
        return n == 9055;
    };
    // sPrevios holds flags that were already set: they must be kept and come first, as
    // --disable-gpu does in the last case.
    struct {
        bool fExp, fDep;
        QByteArray sPrevios, sFlags, sRemota;
        int nSondeos;
    } casos[] = {
        {false, false, "", "--lang=es", "", 0},
        {true, false, "", "--lang=es --enable-experimental-web-platform-features", "", 0},
        {false, true, "", "--lang=es", "127.0.0.1:9056", 2},
        {true, true, "--disable-gpu", "--disable-gpu --lang=es --enable-experimental-web-platform-features",
         "127.0.0.1:9056", 2},
    };
    for (const auto& c : casos) {
        // The counter is shared by all cases through the lambda. Without this reset the last case
        // would read 4 probes instead of 2.
        nSondeos = 0;
        TEntornoNavegador e = EntornoNavegador(c.fExp, c.fDep, c.sPrevios, sonda);
        EXPECT_EQ(e.sFlags, c.sFlags);
        // The remote-debugging port is opened, and probed, only in debug mode.
        EXPECT_EQ(e.sDepuracionRemota, c.sRemota);
        EXPECT_EQ(nSondeos, c.nSondeos);
    }
}

TEST(Arranque, InterruptoresDepuracion)
{
    // leidas lists the keys that must be read, in order. "generador" is consulted only once
    // "activado" is "1", so a generator set to "1" stays off when debugging is off. An empty value
    // counts as off.
    struct {
        QString sActivado, sGenerador;
        bool fDep, fGen;
        QStringList leidas;
    } casos[] = {
        {QStringLiteral("0"), QStringLiteral("1"), false, false, {QStringLiteral("activado")}},
        {QString(), QStringLiteral("1"), false, false, {QStringLiteral("activado")}},
        {QStringLiteral("1"), QStringLiteral("1"), true, true, {QStringLiteral("activado"), QStringLiteral("generador")}},
        {QStringLiteral("1"), QStringLiteral("0"), true, false, {QStringLiteral("activado"), QStringLiteral("generador")}},
    };
    for (const auto& c : casos) {
        QStringList leidas;
        TInterruptoresDepuracion d = LeerInterruptoresDepuracion([&](const QString& k) {
            leidas.append(k);
            // A key other than "activado" gets the generator's value; a stray read would still
            // show up in leidas.
            return k == QLatin1String("activado") ? c.sActivado : c.sGenerador;
        });
        EXPECT_EQ(d.fDepuracion, c.fDep);
        EXPECT_EQ(d.fVerGenerador, c.fGen);
        EXPECT_EQ(leidas, c.leidas);
    }
}

TEST(Arranque, PaginasDeInicioYSusHosts)
{
    QStringList d = DireccionesInicio(7051);
    // This has to be an ASSERT, because the lines below index the list up to 3.
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(d[0], QStringLiteral("http://localhost:7051/entrevistas/estilos.html"));
    // The second page uses the numeric host while the other three use localhost; the full strings
    // pin that difference.
    EXPECT_EQ(d[1], QStringLiteral("http://127.0.0.1:7051/entrevistas/dis.html"));
    EXPECT_EQ(d[2], QStringLiteral("http://localhost:7051/entrevistas/editor.html"));
    EXPECT_EQ(d[3], QStringLiteral("http://localhost:7051/entrevistas/simulacion.html"));
}

TEST(Arranque, IdiomaInterfazAusenteSeEscribeEs)
{
    // The callback edits the settings document of this environment; here the whole section goes,
    // not just its key.
    TEntornoApp ent([](boost::json::object& doc) { doc.erase("idiomas"); });
    CargarIdiomaInterfaz();
    EXPECT_EQ(gApp.sIdiomaInterfaz, QStringLiteral("es"));
    // Reading the setting back shows that the default was stored and not merely kept in gApp.
    EXPECT_EQ(LeerConfig(QStringLiteral("idiomas"), QStringLiteral("idioma")), QStringLiteral("es"));
    EXPECT_EQ(gApp.slIdiomasInterfaz, QStringList({"es", "ca", "en", "pt", "br", "fr", "it"}));
    EXPECT_FALSE(CargarTraduccionInterfaz());
}

// Qt's own dialogs follow the interface language, Spanish included.
TEST(Arranque, DialogosDeQtEnElIdiomaInterfaz)
{
    TEntornoApp ent;
    CargarIdiomaInterfaz();
    ASSERT_EQ(gApp.sIdiomaInterfaz, QStringLiteral("es"));
    // The result is ignored on purpose: for "es" it is false, as the test above expects, and yet
    // gApp.TraductorQt must be filled.
    CargarTraduccionInterfaz();
    ASSERT_TRUE(gApp.TraductorQt);
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Abrir"));
    ReiniciarEstadoApp();
    // With no translator installed, translate() gives back its source text, so "Open" proves that
    // the reset removed the Spanish one.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
}

TEST(Arranque, TraduccionDelIdiomaInterfazAusenteSigueEnEspanol)
{
    TEntornoApp ent([](boost::json::object& doc) { doc["idiomas"] = boost::json::object{{"idioma", "pt"}}; });
    CargarIdiomaInterfaz();
    EXPECT_EQ(gApp.sIdiomaInterfaz, QStringLiteral("pt"));
    EXPECT_FALSE(CargarTraduccionInterfaz());   // no vorlith_pt.qm beside the program
    // A file that exists but cannot be loaded must give the same result as a missing one.
    ent.prog.Escribir(QStringLiteral("vorlith_pt.qm"), QByteArray("no es un qm"));
    EXPECT_FALSE(CargarTraduccionInterfaz());
}

TEST(Arranque, IntervaloAutoguardado)
{
    // The setting is in minutes and the result in milliseconds: "5" gives 5 x 60000 = 300000. A
    // missing key, zero, text and an empty value all give 0.
    struct {
        const char* sValor;   // nullptr: key missing
        int nMs;
    } casos[] = {{nullptr, 0}, {"5", 300000}, {"1", 60000}, {"0", 0}, {"x", 0}, {"", 0}};
    for (const auto& c : casos) {
        TEntornoApp ent([&](boost::json::object& doc) {
            if (c.sValor) doc["cuestionario"] = boost::json::object{{"autoguardado", c.sValor}};
        });
        EXPECT_EQ(IntervaloAutoguardado(), c.nMs) << (c.sValor ? c.sValor : "(missing)");
    }
}

TEST(Arranque, VentanaPrincipalLeeYCompletaLosAjustes)
{
    TEntornoApp ent([](boost::json::object& doc) {
        doc["cuestionario"] = boost::json::object{{"autoguardado", "5"}};
    });
    TFormPrinc* p = ent.CrearPrinc();
    // pregunta.ordenar missing: on, and "1" written.
    EXPECT_TRUE(gApp.fOrdenarVariables);
    EXPECT_EQ(LeerConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar")), QStringLiteral("1"));
    EXPECT_EQ(p->TimerAutoguardado->interval(), 300000);
    // Creating the window sets the interval but leaves the timer stopped.
    EXPECT_FALSE(p->TimerAutoguardado->isActive());
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Brelox Pelda"));
}

TEST(Arranque, OrdenarPresenteSeRespeta)
{
    TEntornoApp ent([](boost::json::object& doc) { doc["pregunta"] = boost::json::object{{"ordenar", "0"}}; });
    ent.CrearPrinc();
    // A stored "0" must survive: the default "1" is written only when the key is missing.
    EXPECT_FALSE(gApp.fOrdenarVariables);
    EXPECT_EQ(LeerConfig(QStringLiteral("pregunta"), QStringLiteral("ordenar")), QStringLiteral("0"));
    EXPECT_EQ(ent.princ->TimerAutoguardado->interval(), 0);
}
