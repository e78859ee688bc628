// Ports of the local web server: the next free one above the configured
// port, giving up after 50, the port probe, and the settings.
#include "ServidorPrueba.h"
#include "TestSupport.h"
#include "common/Config.h"
#include "common/Globales.h"

#include <QTcpServer>
#include <gtest/gtest.h>
#include <httplib.h>

namespace {

TOpcionesServidor Opciones(int nPuerto, const QString& sCarpeta)
{
    TOpcionesServidor o;
    o.nPuerto = nPuerto;
    o.sCarpetaHtml = sCarpeta;
    o.sCarpetaPrograma = sCarpeta;
    return o;
}

TEST(PuertosTest, DosServidoresConfiguradosIgual)
{
    const int nBase = PuertosLibres(2);
    ASSERT_NE(nBase, 0);
    TCarpetaProgramaTemporal carpeta;
    THiloWebServer a(Opciones(nBase, carpeta.Ruta())), b(Opciones(nBase, carpeta.Ruta()));
    ASSERT_TRUE(a.Iniciar());
    ASSERT_TRUE(b.Iniciar());
    EXPECT_EQ(a.PuertoWeb(), nBase);
    EXPECT_EQ(b.PuertoWeb(), nBase + 1);
    // Each answers on its own port.
    httplib::Client ca("127.0.0.1", nBase), cb("127.0.0.1", nBase + 1);
    EXPECT_TRUE(ca.Get("/x"));
    EXPECT_TRUE(cb.Get("/x"));
    a.Detener();
    a.Detener();
    EXPECT_FALSE(a.Activo());
    EXPECT_FALSE(httplib::Client("127.0.0.1", nBase).Get("/x"));
}

TEST(PuertosTest, CincuentaYUnoOcupadosDejanElServidorInactivo)
{
    const int nBase = PuertosLibres(50);
    ASSERT_NE(nBase, 0);
    std::vector<std::unique_ptr<QTcpServer>> ocupados;
    for (int p = nBase; p <= nBase + 50; ++p) {
        ocupados.push_back(std::make_unique<QTcpServer>());
        ASSERT_TRUE(ocupados.back()->listen(QHostAddress::LocalHost, quint16(p)));
    }
    TCarpetaProgramaTemporal carpeta;
    THiloWebServer s(Opciones(nBase, carpeta.Ruta()));
    EXPECT_FALSE(s.Iniciar());
    EXPECT_FALSE(s.Activo());
    EXPECT_EQ(s.PuertoWeb(), nBase + 50);
    s.Detener();

    // With the last one freed, that is the one taken.
    ocupados.back().reset();
    THiloWebServer t(Opciones(nBase, carpeta.Ruta()));
    EXPECT_TRUE(t.Iniciar());
    EXPECT_EQ(t.PuertoWeb(), nBase + 50);
}

TEST(PuertosTest, PuertoOcupadoMientrasAlguienEscucha)
{
    const int nPuerto = PuertosLibres(0);
    ASSERT_NE(nPuerto, 0);
    EXPECT_FALSE(PuertoOcupado(quint16(nPuerto), "127.0.0.1"));
    {
        QTcpServer escucha;
        ASSERT_TRUE(escucha.listen(QHostAddress::LocalHost, quint16(nPuerto)));
        EXPECT_TRUE(PuertoOcupado(quint16(nPuerto), "127.0.0.1"));
        // The host text is read as inet_addr reads it: shortened and
        // single-number forms name the same address.
        EXPECT_TRUE(PuertoOcupado(quint16(nPuerto), "127.1"));
        EXPECT_TRUE(PuertoOcupado(quint16(nPuerto), "2130706433"));
    }
    EXPECT_FALSE(PuertoOcupado(quint16(nPuerto), "127.0.0.1"));
    EXPECT_FALSE(PuertoOcupado(quint16(nPuerto), "no es una direccion"));
}

TEST(PuertosTest, OpcionesDeLaConfiguracion)
{
    TCarpetaProgramaTemporal carpeta;
    struct {
        const char* sJson;
        int nPuerto;
        QString sHtml;
    } aCasos[] = {
        {"{}", 7051, carpeta.Ruta()},
        {R"({"database":{"pathestudios":"estudios"}})", 7051, carpeta.Ruta()},
        {R"({"database":{"portserver":7060,"pathhtml":".\\"}})", 7060, carpeta.Ruta()},
        {R"({"database":{"portserver":"7061","pathhtml":"web\\html"}})", 7061, carpeta.Ruta() + "web/html/"},
        {R"({"database":{"portserver":72596,"pathhtml":"/abs/web/"}})", 7060, QStringLiteral("/abs/web/")},
    };
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sJson);
        carpeta.Escribir(QStringLiteral("vorlith.json"), c.sJson);
        const TOpcionesServidor o = OpcionesServidorConfig();
        EXPECT_EQ(o.nPuerto, c.nPuerto);
        EXPECT_EQ(o.sCarpetaHtml, c.sHtml);
        EXPECT_EQ(o.sCarpetaPrograma, carpeta.Ruta());
    }
}

}  // namespace
