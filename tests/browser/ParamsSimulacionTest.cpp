// The scripts that hand a study to the simulator page, checked as text.
#include "../editing/EntornoEdicion.h"
#include "browser/ParamsSimulacion.h"
#include "checking/ListasColeccion.h"
#include "expr/CompiladorCompartido.h"
#include "expr/FormasCodigo.h"
#include "model/RegistrosMenores.h"
#include "model/TExpComp.h"
#include "editing/RegistroVariables.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {
class ParamsSimulacionTest : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        c.sEstilo = QStringLiteral("ESTANDAR");
    }
    void TearDown() override
    {
        ReiniciarListasColeccion();
        EntornoEdicion::TearDown();
    }
    // The scripts of a standard run, one per line; frame scripts start with
    // the frame's name and a colon.
    QStringList Scripts()
    {
        json::object flujo = NodoFlujo;
        QStringList l;
        for (const TScriptSimul& s : ScriptsSimulacion(Est(), c, 7051, flujo))
            l.append(s.sMarco.isEmpty() ? s.sScript : s.sMarco + QStringLiteral(": ") + s.sScript);
        return l;
    }
    QStringList ScriptsRWD()
    {
        QStringList l;
        for (const TScriptSimul& s : ScriptsSimulacionRWD(Est(), c, 7051)) l.append(s.sScript);
        return l;
    }
    static QStringList Con(const QStringList& l, const QString& s) { return l.filter(s); }

    TCamposSimul c;
    json::object NodoFlujo;
};

void AnyadeIdioma(TEstudioQue& e, int n, const char* sDesc, bool fDefecto)
{
    auto* i = new TIdiomas;
    i->nIdioma = n;
    i->sDescripcion = U(sDesc);
    i->fdefecto = fDefecto;
    i->factivo = true;
    e.ListIdiomas.Add(i);
}
}   // namespace

TEST_F(ParamsSimulacionTest, SinEncabezadoNiPieAlturaDelEstudio)
{
    ASSERT_EQ(Est().LongY, 525);
    QStringList l = Scripts();
    EXPECT_EQ(l.filter(QStringLiteral("removeItem(")),
              QStringList({"removeItem(\"ALTOENCABEZADO\");", "removeItem(\"ALTOENCABEZADOQ\");",
                           "removeItem(\"ENCABEZADO\");", "removeItem(\"ALTOPIE\");", "removeItem(\"ALTOPIEQ\");",
                           "removeItem(\"PIE\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("\"TamY\"")), QStringList({"window.localStorage.setItem(\"TamY\", 561);"}));
    c.sEstilo = QStringLiteral("MOBILE");
    EXPECT_EQ(Con(Scripts(), QStringLiteral("\"TamY\"")), QStringList({"window.localStorage.setItem(\"TamY\", 569);"}));
    // The order of the first and last steps.
    EXPECT_TRUE(l.first().contains(QStringLiteral("getElement(\"divSimularwd\").style.display=\"none\"")));
    EXPECT_EQ(l.mid(l.size() - 3), QStringList({"divSimular: iniciarEntrevista(false);",
                                                "divSimular: iniciarEntrevistaSimulador();",
                                                "console.log(\"========pasa======\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"ALTO")),
              QStringList({"setItem(\"ALTO\", 525);", "setItem(\"ALTOQ\", 525);"}));
}

TEST_F(ParamsSimulacionTest, EncabezadoYPieSumanAlAlto)
{
    NuevoEncabezadoPie(-1, QStringLiteral("encabezado"), 60);
    NuevoEncabezadoPie(-2, QStringLiteral("pie"), 40);
    QStringList l = Scripts();
    EXPECT_EQ(Con(l, QStringLiteral("\"TamY\"")), QStringList({"window.localStorage.setItem(\"TamY\", 661);"}));
    EXPECT_EQ(Con(l, QStringLiteral("ALTOENCABEZADO")),
              QStringList({"setItem(\"ALTOENCABEZADO\", 60);", "setItem(\"ALTOENCABEZADOQ\", 60);"}));
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"PIE\", {")).size(), 1);
    EXPECT_TRUE(l.filter(QStringLiteral("removeItem(")).isEmpty());
}

TEST_F(ParamsSimulacionTest, TamanoFijo)
{
    c.nResH = 1024;
    c.nResV = 768;
    QStringList l = Scripts();
    const QString s = l.join(QLatin1Char('\n'));
    EXPECT_TRUE(s.contains(QStringLiteral("var e=getElement(\"botgirar\");if(e){e.style.display=\"block\";}")));
    EXPECT_TRUE(s.contains(QStringLiteral("e.style.width=\"1024px\";e.style.height=\"768px\";")));
    EXPECT_TRUE(s.contains(QStringLiteral("e.className=\"divsim\";")));
    EXPECT_TRUE(s.contains(QStringLiteral("console.log(\"========1======\");")));
    EXPECT_EQ(Con(l, QStringLiteral("\"TamY\"")), QStringList({"window.localStorage.setItem(\"TamY\", 768);"}));
    EXPECT_FALSE(s.contains(QStringLiteral("99.7%")));
}

TEST_F(ParamsSimulacionTest, OpcionesDispositivoIdiomas)
{
    c.sEstilo = QStringLiteral("CONTINUO");
    c.nAjustar = 2;
    c.nCentrar = 1;
    c.sEstiloConfig = QStringLiteral("IPHONE");
    QStringList l = Scripts();
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"AJUSTAR\"")), QStringList({"setItem(\"AJUSTAR\", \"0\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"Centrar\"")), QStringList({"setItem(\"Centrar\", \"0\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("EstiloConfig")),
              QStringList({"window.localStorage.setItem(\"EstiloConfig\", \"iPhone\");"}));
    EXPECT_EQ(c.sEstiloConfig, QStringLiteral("iPhone"));
    EXPECT_TRUE(Con(l, QStringLiteral("IDIOMAS")).isEmpty());

    c.sEstilo = QStringLiteral("ESTANDAR");
    c.sEstiloConfig = QStringLiteral("OTRO");
    Est().ListIdiomas.Clear();
    AnyadeIdioma(Est(), 1, "Español", true);
    AnyadeIdioma(Est(), 2, "English", false);
    l = Scripts();
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"AJUSTAR\"")), QStringList({"setItem(\"AJUSTAR\", \"2\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("EstiloConfig")),
              QStringList({"window.localStorage.setItem(\"EstiloConfig\", \"OTRO\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("IDIOMAS")),
              QStringList({"setItemSession(\"IDIOMAS\", [{\"id\":1,\"descripcion\":\"Espa\\u00f1ol\",\"defecto\":1,"
                           "\"activo\":1},{\"id\":2,\"descripcion\":\"English\",\"defecto\":0,\"activo\":1}]);"}));
}

TEST_F(ParamsSimulacionTest, DatosDePrueba)
{
    c.sJSonSimul = QStringLiteral("{\"id\":\"1\"}");
    QStringList l = Scripts();
    EXPECT_EQ(l.mid(l.size() - 4, 2), QStringList({"divSimular: cargarOpcSimul({\"id\":\"1\"});",
                                                   "divSimular: iniciarEntrevista(true);"}));
    EXPECT_TRUE(Con(l, QStringLiteral("iniciarEntrevista(false)")).isEmpty());
}

TEST_F(ParamsSimulacionTest, FlujoConservadoSegunTamano)
{
    struct {
        int nCaracteres;
        bool fPreguntar;
    } const casos[] = {{900999, false}, {901000, true}, {0, false}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nCaracteres);
        json::object f;
        // A JSON string of n characters: n - 2 of text and its quotes.
        if (k.nCaracteres) f["flujo"] = std::string(size_t(k.nCaracteres - 2), 'a');
        EXPECT_EQ(PreguntarRecalcularFlujo(f), k.fPreguntar);
    }
    // A kept flow is used as it stands; an empty one is built and kept.
    NodoFlujo["flujo"] = json::array{7};
    EXPECT_EQ(Con(Scripts(), QStringLiteral("flujo = ")), QStringList({"divSimular: flujo = [7];"}));
    json::object nuevo;
    ScriptsSimulacion(Est(), c, 7051, nuevo);
    EXPECT_TRUE(nuevo.contains("flujo"));
}

TEST_F(ParamsSimulacionTest, TextosTalCualYHojaDeEstilo)
{
    Est().sCodigo = U("A\"B\\");
    Est().ClaseRadio = U("r\nx\u2028");
    Est().CSS = QStringLiteral(".a{\r\ncontent:\"\\f\";\n}");
    QStringList l = Scripts();
    EXPECT_EQ(Con(l, QStringLiteral("CODESTUDIO")), QStringList({"setItem(\"CODESTUDIO\", \"A\\\"B\\\\\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("CLASERADIO")), QStringList({"setItemSession(\"CLASERADIO\", \"r\\nx\\u2028\");"}));
    EXPECT_EQ(Con(l, QStringLiteral("setItemSession(\"CSS\"")),
              QStringList({"setItemSession(\"CSS\", \".a{content:@@0@@@@f@@@@0@@;}\");"}));
    // RWD: the same texts inside the one object.
    const QString s = ScriptsRWD().last();
    EXPECT_TRUE(s.contains(QStringLiteral("var sim_codest=\"A\\\"B\\\\\";")));
    EXPECT_TRUE(s.contains(QStringLiteral("\"css\":\".a{content:@@0@@@@f@@@@0@@;}\"")));
}

TEST_F(ParamsSimulacionTest, ResponsivoTamanos)
{
    c.sEstilo = QStringLiteral("RWD");
    c.nResH = 1024;
    c.nResV = 600;
    QStringList l = ScriptsRWD();
    EXPECT_TRUE(l.first().contains(QStringLiteral("getElement(\"divSimularwd\").style.display=\"block\"")));
    EXPECT_EQ(Con(l, QStringLiteral("botperso")),
              QStringList({"var e=getElement(\"botperso\");if(e){e.style.display=\"none\";}"}));
    EXPECT_TRUE(Con(l, QStringLiteral("ResPH=")).isEmpty());
    EXPECT_EQ(Con(l, QStringLiteral("visSimul")), QStringList({"ResH=1024;ResV=600;visSimul();"}));
    c.nResH = 800;
    c.nResV = 480;
    l = ScriptsRWD();
    EXPECT_EQ(Con(l, QStringLiteral("ResPH=")), QStringList({"ResPH=800;ResPV=480;"}));
    EXPECT_EQ(Con(l, QStringLiteral("botperso")).size(), 2);
    const QString s = l.last();
    EXPECT_TRUE(s.startsWith(QStringLiteral(" var todo={")));
    EXPECT_TRUE(s.contains(QStringLiteral("\"confestudio\":{\"porcentajeau\":\"1\"")));
    EXPECT_TRUE(s.contains(QStringLiteral("w.cargarObjEntrevista(sim_codest,\"SQ\",0,1,false,sim_datos);")));
    EXPECT_TRUE(s.endsWith(QStringLiteral("w.iniciarEntrevista(false);")));
}

TEST_F(ParamsSimulacionTest, ResponsivoIdiomaDeLaEntrevista)
{
    Est().ListIdiomas.Clear();
    AnyadeIdioma(Est(), 1, "Español", false);
    AnyadeIdioma(Est(), 2, "English", true);
    AnyadeIdioma(Est(), 3, "English", false);
    struct {
        const char* sVisible;
        int N;
    } const casos[] = {{"English", 3}, {"Otro", 2}};
    for (const auto& k : casos) {
        SCOPED_TRACE(k.sVisible);
        c.sIdiomaVisible = U(k.sVisible);
        QStringList l = ScriptsRWD();
        EXPECT_EQ(Con(l, QStringLiteral("IDIOMADEFECTO")), QStringList({"setItemSession(\"IDIOMADEFECTO\", 2);"}));
        EXPECT_TRUE(l.last().contains(QStringLiteral("\"SQ\",0,%1,false").arg(k.N)));
    }
}

TEST_F(ParamsSimulacionTest, FondoSoloValoresDeCeroOMas)
{
    Est().sFondoImagen = QStringLiteral("f.jpg");
    Est().nFondoSize = 0;
    Est().nFondoRepeat = 2;
    QStringList l = Scripts();
    EXPECT_EQ(Con(l, QStringLiteral("setItem(\"FONDO")),
              QStringList({"setItem(\"FONDOIMG\", \"http://localhost:7051/f.jpg\");", "setItem(\"FONDOSIZE\", 0);",
                           "setItem(\"FONDOREPEAT\", 2);"}));
    const QString s = ScriptsRWD().last();
    EXPECT_TRUE(s.contains(QStringLiteral("\"fondo\":\"f.jpg\",\"fondosize\":0,\"fondorepeat\":2,")));
}

TEST_F(ParamsSimulacionTest, RegistroDeVariablesTrasElPaso31)
{
    NuevaVariable(QStringLiteral("P1"), tvMul, true);
    for (QChar cSep : {QLatin1Char(','), QLatin1Char('.')}) {
        SCOPED_TRACE(cSep.toLatin1());
        TFormatoTemporal formato(cSep);
        const QStringList l = Scripts();
        const qsizetype i = l.indexOf(QStringLiteral("console.log(\"========2======\");"));
        ASSERT_GT(i, 0);
        EXPECT_EQ(l[i - 1], QStringLiteral("divSimular: cargarVariablesCompilador(flujo);"));
        ASSERT_EQ(l.filter(QStringLiteral("REGISTROVARS")).size(), 1);
        const QString s = l[i + 1];
        ASSERT_TRUE(s.startsWith(QStringLiteral("setItemSession(\"REGISTROVARS\", {\"sepdec\":\"") + cSep +
                                 QStringLiteral("\",\"vars\":[{\"n\":0,\"nom\":\"")));
        EXPECT_TRUE(s.endsWith(QStringLiteral(",{\"n\":%1,\"nom\":\"P1\",\"tip\":%2}]});")
                                   .arg(NumVariables() - 1)
                                   .arg(int(tvMul))));
        // Responsive: the same object as member "registro".
        const QString r = ScriptsRWD().last();
        EXPECT_TRUE(r.contains(QStringLiteral("\"registro\":{\"sepdec\":\"") + cSep + QLatin1Char('"')));
    }
}

TEST_F(ParamsSimulacionTest, CodigosDiferencialesSeCompilanEnteros)
{
    NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    QString sCompleto, sCompleto2;
    QByteArray mst;
    ASSERT_TRUE(CompilaCondicionTexto(QStringLiteral("P1=1"), sCompleto, mst));
    ASSERT_TRUE(CompilaCondicionTexto(QStringLiteral("P1=2 Y P1<>3"), sCompleto2, mst));
    // A difference text may also come packed.
    QString sDifEmpaquetado;
    ASSERT_TRUE(EmpaquetaTexto(QStringLiteral("{\"dif\":[{\"l\":0,\"a2\":{\"i\":1}}]}"), sDifEmpaquetado));
    ASSERT_TRUE(EsFormaEmpaquetada(sDifEmpaquetado));
    json::object flujo{{"codcomp", json::array{"{\"dif\":[{\"l\":0,\"a2\":{\"i\":1}}]}", "{\"igual\":1}",
                                               AJson(sCompleto), "{\"dif\":[]}", AJson(sDifEmpaquetado)}},
                       {"condiciones", json::array{"P1=1", "P1=2 Y P1<>3", "P1=1", "P1=(", "P1=1"}}};
    const int nErrores = int(Est().slErrores.size());
    ReconstruyeCodigosSimulacion(flujo, Est());
    const json::array& cod = flujo["codcomp"].get_array();
    EXPECT_EQ(AQString(cod[0].get_string()), sCompleto);
    EXPECT_EQ(AQString(cod[1].get_string()), sCompleto2);
    EXPECT_EQ(AQString(cod[2].get_string()), sCompleto);
    EXPECT_EQ(AQString(cod[4].get_string()), sCompleto);
    // The one that does not compile stays, with a line that names it.
    EXPECT_EQ(AQString(cod[3].get_string()), QStringLiteral("{\"dif\":[]}"));
    ASSERT_EQ(int(Est().slErrores.size()), nErrores + 1);
    EXPECT_TRUE(Est().slErrores.last().contains(QStringLiteral("P1=(")));

    // A condition stored with its code: the simulation's copy has it whole.
    NuevaPregunta(1, QStringLiteral("Q"));
    AnyadeVariablePreg(1, 1, BuscaVariable(QStringLiteral("P1")));
    auto f = std::make_unique<TFiltroQue>();
    f->sCondicion = QStringLiteral("P1=1");
    ASSERT_TRUE(CompilaCondicionTexto(f->sCondicion, f->sCodComp, f->mst));
    DameVariable(BuscaVariable(QStringLiteral("P1")))->Filtros.Add(std::move(f));
    json::object nodo;
    ScriptsSimulacion(Est(), c, 7051, nodo);
    ASSERT_FALSE(nodo["codcomp"].get_array().empty());
    for (const json::value& v : nodo["codcomp"].get_array()) {
        QString s = AQString(v.get_string());
        if (EsFormaEmpaquetada(s)) {
            ASSERT_TRUE(DesempaquetaTexto(QString(s), s));
        }
        EXPECT_FALSE(s.startsWith(QStringLiteral("{\"dif\"")) || s.startsWith(QStringLiteral("{\"igual\""))) << s.toStdString();
    }
}
