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
#include "model/TTablaItems.h"

#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <QTemporaryDir>
#include <QTest>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWebEngineView>

namespace {

QString Comillas(const QString& s)
{
    const QByteArray j = QJsonDocument(QJsonArray{s}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(j.mid(1, j.size() - 2));
}

QString EnMarco(const QString& sMarco, const QString& sScript)
{
    return "(function(){var f=document.getElementById(" + Comillas(sMarco) + ");if(f&&f.contentWindow)f.contentWindow.eval(" +
           Comillas(sScript) + ");})();";
}

// Three pages: P1 (jump to P3 when 1) and the hidden OCU (default 7), side
// by side; P2 (filtered to P3 when P1 is 2, refused when 9); P3, a text.
class SimuladorPaginas : public EntornoFlujo {
protected:
    void SetUp() override
    {
        EntornoFlujo::SetUp();
        TPregunta& q1 = Preg("Q1");
        q1.PosY = 10;
        q1.LongY = 60;
        TVariableQue& p1 = Var("P1", q1);
        Cond(p1.Saltos, "P3", "P1=1");
        Coloca(p1, 5, 10, 40, 30);
        TVariableQue& ocu = Var("OCU", q1, tvNumMet);
        Coloca(ocu, 55, 50, 40, 30);
        ocu.fOculta = true;
        auto vd = std::make_unique<TValDefQue>();
        vd->sValDef = U("7");
        ocu.ValDefs.Add(std::move(vd));
        TPregunta& q2 = Preg("Q2", 2);
        TVariableQue& p2 = Var("P2", q2);
        Cond(p2.Filtros, "P3", "P1=2");
        TControlQue& ct = Cond(p2.Controles, "", "P2=9");
        ct.Accion = nAccionNoAdmitir;
        ct.GuardaControl(1, U("No vale 9"));
        Var("P3", Preg("Q3", 3), tvAlf);
        web = std::make_unique<TEntornoWeb>();
    }
    void TearDown() override
    {
        vista.reset();
        web.reset();
        servidor.reset();
        EntornoFlujo::TearDown();
    }

    TPaginaPrueba& P() { return web->Pagina(); }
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
        const QStringList l = P().Evaluar("(function(){var f=getElement('divSimular');"
                                          "var e=f.contentWindow.document.getElementById(" + Comillas(sId) + ");"
                                          "if(!e) return '';var a=f.getBoundingClientRect(),r=e.getBoundingClientRect();"
                                          "return [a.left+r.left,a.top+r.top,r.width,r.height].map(Math.round).join(',');})()")
                                  .toString()
                                  .split(',');
        return l.size() == 4 ? QRect(l[0].toInt(), l[1].toInt(), l[2].toInt(), l[3].toInt()) : QRect();
    }

    // Loads the simulator and sends the set-up of a standard run.
    bool Arranca(const QString& sPrueba = QString(), const QString& sAntes = QString())
    {
        servidor = std::make_unique<TServidorPrueba>(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
        if (!servidor->servidor->Activo()) return false;
        if (!P().Cargar(QUrl(QString::fromStdString(servidor->Direccion("/entrevistas/simulacion.html"))))) {
            ADD_FAILURE() << "no carga";
            return false;
        }
        if (!P().EsperarMensaje("simul.cargado()")) {
            ADD_FAILURE() << P().mensajes.join(" | ").toStdString();
            return false;
        }
        P().Evaluar("limpiarTodoLocalStorage();");
        TCamposSimul c;
        c.sEstilo = "ESTANDAR";
        c.sJSonSimul = sPrueba;
        json::object nodo;
        const QList<TScriptSimul> scripts = ScriptsSimulacion(Est(), c, servidor->Puerto(), nodo);
        bool fRegistro = false;
        for (const TScriptSimul& s : scripts) fRegistro = fRegistro || s.sScript.contains("REGISTROVARS");
        for (const TScriptSimul& s : scripts) {
            if (s.sScript.startsWith("iniciarEntrevista(") || s.sScript.startsWith("cargarOpcSimul(")) {
                if (!fRegistro) P().Evaluar("setItemSession(\"REGISTROVARS\", " + RegistroVars() + ");");
                fRegistro = true;
                if (!sAntes.isEmpty()) P().Evaluar(EnMarco("divSimular", sAntes));
            }
            P().Evaluar(s.sMarco.isEmpty() ? s.sScript : EnMarco(s.sMarco, s.sScript));
        }
        return true;
    }
    // The responsive set-up: one script with the whole study.
    bool ArrancaRWD()
    {
        servidor = std::make_unique<TServidorPrueba>(QStringLiteral(VORLITH_RUNTIME_DIR "/"));
        if (!servidor->servidor->Activo()) return false;
        if (!P().Cargar(QUrl(QString::fromStdString(servidor->Direccion("/entrevistas/simulacion.html"))))) return false;
        if (!P().EsperarMensaje("simul.cargado()")) return false;
        P().Evaluar("limpiarTodoLocalStorage();");
        TCamposSimul c;
        c.sEstilo = "RWD";
        c.nResH = 360;
        c.nResV = 640;
        const QList<TScriptSimul> scripts = ScriptsSimulacionRWD(Est(), c, servidor->Puerto());
        bool fRegistro = false;
        for (const TScriptSimul& s : scripts) fRegistro = fRegistro || s.sScript.contains("registro");
        if (!fRegistro) P().Evaluar("setItemSession(\"REGISTROVARS\", " + RegistroVars() + ");");
        for (const TScriptSimul& s : scripts) P().Evaluar(s.sMarco.isEmpty() ? s.sScript : EnMarco(s.sMarco, s.sScript));
        sMarco = "divSimularwd";
        return true;
    }
    // The registry as the program hands it to the page.
    static QString RegistroVars()
    {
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
        for (int t = 0; t < nMs; t += 50) {
            for (; nVistos < P().mensajes.size(); ++nVistos) {
                const QString m = P().mensajes[nVistos];
                if (m.startsWith("simul.CargarNuevaPag(")) {
                    const QString sArg = m.mid(21).chopped(1);
                    pedidas << sArg;
                    CargarNuevaPag(sArg.section(',', 0, 0).toInt(), sArg.contains(','));
                }
                if (m == sHasta) {
                    ++nVistos;
                    return true;
                }
            }
            P().Esperar(50);
        }
        return false;
    }
    void CargarNuevaPag(int nPag, bool fRwd = false)
    {
        TPagina* pagina = DamePagina(nPag);
        ASSERT_NE(pagina, nullptr);
        json::object nodo;
        pagina->Guardar(nodo, false);
        nodo["id"] = nPag;
        const QString sJson = QString::fromLatin1(JsonATextoAscii(nodo));
        const QString sActiva = "(getItem(\"PAGACTIVA\"), getItem(\"PREGACTIVA\"), getItem(\"VARACTIVA\"));";
        if (fRwd) {
            P().Evaluar(EnMarco("divSimularwd", "objPagina = " + sJson + ";mostrarNuevaPagina" + sActiva));
            return;
        }
        P().Evaluar(EnMarco("divSimular", "objPagina = " + sJson + ";"));
        P().Evaluar(EnMarco("divSimular", "mostrarNuevaPaginaDispositivo" + sActiva));
    }
    // Types the answers into the frame and presses Siguiente.
    bool Responde(const QStringList& aPares, const QString& sHasta)
    {
        QString s;
        for (const QString& par : aPares)
            s += "document.getElementById(" + Comillas("INP_" + par.section('=', 0, 0)) + ").value=" +
                 Comillas(par.section('=', 1)) + ";";
        P().Evaluar(EnMarco(sMarco, s + "document.getElementById('btnSiguiente').click();"));
        return Atiende(sHasta);
    }
    void Pulsa(const char* sBoton) { P().Evaluar(EnMarco("divSimular", QString("document.getElementById('") + sBoton + "').click();")); }
    QString Marco(const QString& sExpr) { return P().Evaluar("document.getElementById('divSimular').contentWindow.eval(" + Comillas(sExpr) + ")").toString(); }
    QString Mensaje(const QString& sPrefijo)
    {
        for (const QString& m : P().mensajes)
            if (m.startsWith(sPrefijo)) return m;
        return {};
    }

    std::unique_ptr<TServidorPrueba> servidor;
    std::unique_ptr<TEntornoWeb> web;
    std::unique_ptr<QWebEngineView> vista;
    qsizetype nVistos = 0;
    QStringList pedidas;
    QString sMarco = "divSimular";
};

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
    const QJsonArray valores = QJsonDocument::fromJson(m.mid(22).chopped(1).toUtf8()).object()["valores"].toArray();
    ASSERT_EQ(valores.size(), NumVariables());
    for (int n = 0; n < NumVariables(); ++n) {
        const QString sNom = DameVariable(n)->sNomVar;
        const QString sEsperado = sNom == "P1" ? "3" : sNom == "P2" ? "1" : sNom == "P3" ? "2" : sNom == "OCU" ? "7" : QString();
        if (sEsperado.isEmpty()) EXPECT_TRUE(valores[n].isNull()) << sNom.toStdString();
        else EXPECT_EQ(valores[n].toObject()[sNom].toString(), sEsperado) << sNom.toStdString();
    }
}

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
    ASSERT_TRUE(Responde({"P1=3"}, "simul: pantalla 2"));
    ASSERT_TRUE(Responde({"P2=9"}, "simul: control rechaza: No vale 9"));
    P().Esperar(300);
    EXPECT_EQ(Marco("document.getElementById('simMensajes').textContent"), "No vale 9");
    EXPECT_EQ(pedidas.last(), "2");
    EXPECT_EQ(P().Contar("simul: pantalla 3"), 2);
}

TEST_F(SimuladorPaginas, PruebaGuardadaYRepetida)
{
    // The test record presets P1 and starts at P2; the answer typed into P3
    // is a command and reaches the program only as data.
    ASSERT_TRUE(Arranca("{\"id\":\"t\",\"tipo\":\"V\",\"varinicio\":\"P2\",\"valores\":[{\"P1\":\"3\"}]}"));
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(pedidas, QStringList({"2"}));
    ASSERT_TRUE(Responde({"P2=1"}, "simul: pantalla 3"));
    ASSERT_TRUE(Responde({"P3=simul.SalirSimul()"}, "simul: fin"));
    P().Evaluar(EnMarco("divSimular", "Simul.guardar('prueba 1');"));
    ASSERT_TRUE(P().EsperarMensaje(Mensaje("simul.guardarSimul(")));
    const QString m = Mensaje("simul.guardarSimul(");
    EXPECT_FALSE(m.contains("simul.SalirSimul()"));
    const QJsonObject r = QJsonDocument::fromJson(m.mid(19).chopped(1).toUtf8()).object();
    EXPECT_EQ(r["id"].toString(), "prueba 1");
    EXPECT_EQ(r["varinicio"].toString(), "P2");
    EXPECT_EQ(QJsonDocument(r["valores"].toArray()).toJson(QJsonDocument::Compact),
              "[{\"P1\":\"3\"},{\"P2\":\"1\"},{\"P3\":\"simul.SalirSimul()\"}]");
    EXPECT_EQ(P().Contar("simul.SalirSimul()"), 0);
    // Stored as the program stores it, then replayed: it starts at P2 with its values.
    QTemporaryDir dir;
    const QString sRuta = dir.filePath("proofs.json");
    ASSERT_EQ(AnyadePrueba(sRuta, m.mid(19).chopped(1)), TResPruebas::Ok);
    json::array pruebas;
    ASSERT_EQ(LeePruebas(sRuta, pruebas), TResPruebas::Ok);
    ASSERT_EQ(pruebas.size(), 1u);
    const QString sPrueba = QString::fromLatin1(JsonATextoAscii(pruebas[0]));
    Pulsa("btnReiniciar");
    EXPECT_TRUE(P().EsperarMensaje("simul.IniciarSimul()"));
    Pulsa("btnSalir");
    EXPECT_TRUE(P().EsperarMensaje("simul.SalirSimul()"));
    pedidas.clear();
    ASSERT_TRUE(Arranca(sPrueba));
    nVistos = 0;
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(pedidas, QStringList({"2"}));
    EXPECT_EQ(Marco("document.getElementById('INP_P2').value"), "1");
    ASSERT_TRUE(Responde({}, "simul: pantalla 3"));
    EXPECT_EQ(Marco("document.getElementById('INP_P3').value"), "simul.SalirSimul()");
}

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
    ASSERT_TRUE(Responde({"P1=1"}, "simul: pantalla 2"));
    int nAvisos = 0;
    for (const QString& m : P().mensajes) nAvisos += m.startsWith("Simulador: Código ");
    EXPECT_GE(nAvisos, 1);
}

TEST_F(SimuladorPaginas, GiroYCapturaDeLaPrimeraPagina)
{
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    const QString sAntes = P().Evaluar("var f=getElement('divSimular');f.style.width='400px';f.style.height='700px';"
                                       "f.style.width+'x'+f.style.height").toString();
    EXPECT_EQ(sAntes, "400pxx700px");
    P().Evaluar("girar();");
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    EXPECT_EQ(P().Evaluar("var f=getElement('divSimular');f.style.width+'x'+f.style.height").toString(), "700pxx400px");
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
    vista = std::make_unique<QWebEngineView>();
    vista->setPage(&P());
    vista->resize(900, 700);
    vista->show();
    ASSERT_TRUE(Arranca());
    ASSERT_TRUE(Atiende("simul: pantalla 1"));
    QWidget* lienzo = vista->focusProxy() ? vista->focusProxy() : vista.get();
    vista->activateWindow();
    lienzo->setFocus();
    P().Evaluar("getElement('divSimular').focus();");
    P().Evaluar(EnMarco("divSimular", "document.getElementById('INP_P1').focus();"));
    QTest::qWait(200);

    const auto px = [](int nPct, int nTotal) { return int(std::floor(nPct * double(nTotal) / 100 + 0.5)); };
    const int W = Est().longX, H = Est().LongY;
    const QPoint origen = Caja("divContenedor").topLeft();
    const TPagina* pagina = DamePagina(1);
    ASSERT_NE(pagina, nullptr);
    struct TRegion {
        QString sNom;
        QRect caja;
        bool fVisible;
    };
    QList<TRegion> regiones;
    QRect pregunta;
    for (const auto& q : pagina->ListPreg) {
        const int y = px(q->PosY, H), h = std::max(4, px(q->LongY, H));
        if (pregunta.isNull()) pregunta = QRect(origen.x(), origen.y() + y, W, h);
        for (int i = 0; i < q->ListVar.Count(); ++i)
            if (const TVariableQue* v = q->ListVar[i]) regiones.append({v->sNomVar,
                             QRect(origen.x() + px(v->PosX, W), origen.y() + y + px(v->PosY, h), px(v->LongX, W), px(v->LongY, h)),
                             !v->fOculta});
    }
    ASSERT_EQ(regiones.size(), 2);
    const auto cerca = [](const QRect& a, const QRect& b) {
        return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1 && std::abs(a.width() - b.width()) <= 1 &&
               std::abs(a.height() - b.height()) <= 1;
    };
    EXPECT_TRUE(cerca(Caja("SIM_PREG_1"), pregunta));
    for (const TRegion& r : regiones) {
        SCOPED_TRACE(r.sNom.toStdString());
        const QRect c = Caja("SIM_VAR_" + r.sNom);
        if (!r.fVisible) {
            EXPECT_TRUE(c.isNull());
            continue;
        }
        EXPECT_TRUE(cerca(c, r.caja)) << c.x() << "," << c.y() << " " << c.width() << "x" << c.height();
        EXPECT_TRUE(r.caja.contains(Caja("INP_" + r.sNom)));
    }

    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QImage img = lienzo->grab().toImage();
        ASSERT_FALSE(img.isNull());
        if (!qEnvironmentVariableIsEmpty("VORLITH_CAPTURAS")) img.save(qEnvironmentVariable("VORLITH_CAPTURAS") + "/simulador-p1.png");
        const auto pixel = [&](int x, int y) {
            return img.pixelColor(x * img.width() / lienzo->width(), y * img.height() / lienzo->height());
        };
        // The question's background, where no field lies.
        const QColor fondo = pixel(pregunta.right() - 4, pregunta.top() + 4);
        for (const TRegion& r : regiones) {
            SCOPED_TRACE(r.sNom.toStdString());
            const QRect c = r.caja.adjusted(2, 2, -2, -2);
            int nDistintos = 0;
            for (int y = c.top(); y <= c.bottom(); ++y)
                for (int x = c.left(); x <= c.right(); ++x) {
                    const QColor k = pixel(x, y);
                    nDistintos += std::abs(k.red() - fondo.red()) + std::abs(k.green() - fondo.green()) +
                                      std::abs(k.blue() - fondo.blue()) > 40;
                }
            // The shown field: its label and its input box; the hidden one: nothing.
            if (r.fVisible) EXPECT_GE(nDistintos, 50);
            else EXPECT_EQ(nDistintos, 0);
        }
    }
    QTest::keyClicks(lienzo, "3");
    QTest::qWait(100);
    QTest::keyClick(lienzo, Qt::Key_Return);
    ASSERT_TRUE(Atiende("simul: pantalla 2"));
    EXPECT_EQ(Marco("String(Simul.motor().valores.P1)"), "3");
}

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
        EntornoFlujo::SetUp();
        TPregunta& q1 = Preg("Q1");
        q1.PosY = 0;
        q1.LongY = 80;
        const auto campo = [&](const char* sNom, TTipoVar t, int nMetodo, std::initializer_list<const char*> cods, int x, int y) -> TVariableQue& {
            TVariableQue& v = Var(sNom, q1, t);
            v.Metodo = nMetodo;
            if (cods.size()) {
                v.NuevosCodigosPropios();
                for (const char* c : cods) {
                    auto cod = std::make_unique<TCodigoQue>();
                    cod->DefCod = QString::fromLatin1(c);
                    cod->GuardaCodigo(1, QStringLiteral("Código ") + QString::fromLatin1(c));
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
        campo("NU", tvNumMet, 0, {}, 52, 35).sValores = U("1_10");
        campo("SL", tvAlf, 15, {}, 2, 68).LongY = 20;
        TPregunta& q2 = Preg("Q2", 2);
        q2.LongY = 60;
        TTablaitems* ti = NuevaTablaItems();
        ti->sNomTabla = U("T");
        ti->GuardaTextoPreg(1, U("Cabecera de T"));
        ti->ilSubtablas.Add(std::make_unique<TSubTablaitems>());
        ti->ilSubtablas[0]->Tipo = tvCatNom;
        NuevoCodigoTI(ti, 0, U("Mucho"), U("1"), QString(), 1, 0, 0);
        NuevoCodigoTI(ti, 0, U("Poco"), U("2"), QString(), 1, 0, 0);
        for (const char* s : {"Fila A", "Fila B"}) NuevoTextoTI(ti, U(s), QString(), QString(), 1, 0, false, 0, false);
        q2.Bloque = 1;
        q2.nTitems = ti->nTablaitems;
        for (const char* s : {"T_1", "T_2"}) Var(s, q2).nCuadro = ti->nTablaitems;
        Var("FI", Preg("Q3", 3), tvAlf);
        web = std::make_unique<TEntornoWeb>();
    }
    void Clic(const QString& sId) { Marco("document.getElementById(" + Comillas(sId) + ").click();''"); }
    bool Siguiente(const QString& sHasta) { Pulsa("btnSiguiente"); return Atiende(sHasta); }
    QString Valor(const char* sNom) { return Marco(QString("MB.textoRespuesta(Simul.motor().valores.") + sNom + ",Simul.motor().registro.sepdec)"); }
};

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
    Marco("var l=document.getElementById('INP_LI');l.value='2';l.dispatchEvent(new Event('change'));"
          "document.getElementById('INP_NU').value='20';var s=document.getElementById('INP_SL');s.value='7';s.oninput();''");
    ASSERT_TRUE(Siguiente("simul: rechaza NU: Valor no permitido"));
    Marco("document.getElementById('INP_NU').value='2,5';''");
    ASSERT_TRUE(Siguiente("simul: pantalla 2")) << P().mensajes.join("\n").toStdString();
    EXPECT_EQ(QStringList({Valor("SI"), Valor("MU"), Valor("LI"), Valor("NU"), Valor("SL")}), QStringList({"2", "9", "2", "2" + Marco("Simul.motor().registro.sepdec") + "5", "7"}));

    // The item table: its header text shown above the grid, a radio per row and code.
    EXPECT_EQ(Marco("document.getElementById('DIV_TXTTI_T').textContent"), "Cabecera de T");
    const QRect cab = Caja("DIV_TXTTI_T"), rejilla = Caja("DIV_TABITEM_T");
    EXPECT_GT(cab.height(), 0);
    EXPECT_GE(rejilla.top(), cab.bottom());
    EXPECT_EQ(Marco("Array.from(document.querySelectorAll('#DIV_TABITEM_T tr[data-nom]')).map(function(r){"
                    "return r.getAttribute('data-nom')+':'+r.querySelectorAll('input[type=radio]').length;}).join('|')"),
              "T_1:2|T_2:2");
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
    EXPECT_EQ(Marco("document.getElementById('INP_SI_2').checked+document.getElementById('INP_LI').value"), "true2");
    Clic("INP_SI_1");
    pedidas.clear();
    ASSERT_TRUE(Siguiente("simul: pantalla 3"));
    EXPECT_EQ(pedidas, QStringList({"3"}));
    // A special answer, then the end screen shows every answer given.
    Marco("document.getElementById('INP_FI').value='+';''");
    ASSERT_TRUE(Siguiente("simul: fin"));
    EXPECT_EQ(Marco("Array.from(document.querySelectorAll('#simDatos tr')).map(function(r){return r.textContent;}).join(' ')"),
              "SI1 MU9 LI2 NU" + Valor("NU") + " SL7 T_11 T_22 FI+");
}

}   // namespace
