// The test interviews file: appends, replacement by "id" and refusals that
// leave the file as it was.
#include "browser/PruebasSimulacion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
class PruebasSimulacionTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString sRuta = dir.filePath(QStringLiteral("EST/proofs.json"));

    QByteArray Fichero()
    {
        QFile f(sRuta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ninguno>");
    }
    void Escribe(const QByteArray& b)
    {
        QDir().mkpath(QFileInfo(sRuta).absolutePath());
        QFile f(sRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
};
}   // namespace

TEST_F(PruebasSimulacionTest, AnyadeAlFinalSinMezclar)
{
    EXPECT_EQ(AnyadePrueba(sRuta, QStringLiteral("{\"id\":\"Año\",\"valores\":[{\"P1\":\"1\"}]}")), TResPruebas::Ok);
    EXPECT_EQ(Fichero(), QByteArray(R"([{"id":"A\u00f1o","valores":[{"P1":"1"}]}])"));
    EXPECT_EQ(AnyadePrueba(sRuta, QStringLiteral("{\"id\":\"Año\",\"n\":2}")), TResPruebas::Ok);
    EXPECT_EQ(AnyadePrueba(sRuta, QStringLiteral("{\"id\":\"\"}")), TResPruebas::Ok);
    EXPECT_EQ(Fichero(), QByteArray(R"([{"id":"A\u00f1o","valores":[{"P1":"1"}]},{"id":"A\u00f1o","n":2},{"id":""}])"));
}

TEST_F(PruebasSimulacionTest, GuardaReemplazaPorId)
{
    Escribe(R"([{"id":"a","n":1},{"id":"b","n":2},{"id":"a","n":0}])");
    EXPECT_EQ(GuardaPrueba(sRuta, json::object{{"id", "a"}, {"n", 3}}), TResPruebas::Ok);
    EXPECT_EQ(GuardaPrueba(sRuta, json::object{{"id", "c"}, {"n", 4}}), TResPruebas::Ok);
    EXPECT_EQ(GuardaPrueba(sRuta, json::object{{"id", "c"}, {"n", 5}}), TResPruebas::Ok);
    EXPECT_EQ(Fichero(), QByteArray(R"([{"id":"b","n":2},{"id":"a","n":3},{"id":"c","n":5}])"));
    json::array a;
    EXPECT_EQ(LeePruebas(sRuta, a), TResPruebas::Ok);
    EXPECT_EQ(a.size(), 3u);
}

TEST_F(PruebasSimulacionTest, RechazosDejanElFichero)
{
    struct {
        const char* sFichero;
        const char* sDatos;
        TResPruebas r;
    } const casos[] = {
        {"{\"id\":1}", "{\"id\":\"x\"}", TResPruebas::Ilegible},
        {"[{\"id\":", "{\"id\":\"x\"}", TResPruebas::Ilegible},
        {"[]", "[1]", TResPruebas::NoEsObjeto},
        {"[]", "{\"id\":", TResPruebas::NoEsObjeto},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sFichero + std::string(" / ") + c.sDatos);
        Escribe(c.sFichero);
        EXPECT_EQ(AnyadePrueba(sRuta, QString::fromUtf8(c.sDatos)), c.r);
        EXPECT_EQ(Fichero(), QByteArray(c.sFichero));
        EXPECT_FALSE(MensajePruebas(c.r, sRuta).isEmpty());
        EXPECT_TRUE(MensajePruebas(c.r, sRuta).contains(QDir::toNativeSeparators(sRuta)));
    }
    Escribe("{}");
    EXPECT_EQ(GuardaPrueba(sRuta, json::object{{"id", "a"}}), TResPruebas::Ilegible);
    EXPECT_EQ(Fichero(), QByteArray("{}"));
}
