// The runtime pages and the generated pages in a real web view, loaded from
// the real local server: visibility, load reports and the shared functions.
#include "PaginaPrueba.h"
#include "ServidorPrueba.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class PaginasWebTest : public ::testing::Test {
protected:
    PaginasWebTest() : s(QStringLiteral(VORLITH_RUNTIME_DIR "/")) {}
    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_TRUE(s.servidor->Activo()); }
    QUrl Url(const char* sRuta) const { return QUrl(QString::fromStdString(s.Direccion(QString::fromLatin1(sRuta)))); }
    // A time-out gives an invalid value, which reads as an empty string. The texts expected
    // through this helper are all non-empty, so a time-out fails the comparison.
    QString Texto(const QString& sScript) { return web.Pagina().Evaluar(sScript).toString(); }

    // Declared before web: members are destroyed in reverse order, so the page goes before the
    // server it loads from.
    TServidorPrueba s;
    TEntornoWeb web;
};

TEST_F(PaginasWebTest, PaginaDeDisenoGenerada)
{
    TPaginaPrueba& p = web.Pagina();
    ASSERT_TRUE(p.Cargar(Url("/entrevistas/entrevista.html")));
    const QString sVisibles = QStringLiteral(
        "['disetarvik','diserwd','pieOpc'].map(function(id){"
        "return getComputedStyle(document.getElementById(id)).display;}).join(',')");
    // Only the first of the three elements is shown at the start; the values follow the order of
    // the ids in the script.
    EXPECT_EQ(Texto(sVisibles), QStringLiteral("block,none,none"));
    EXPECT_EQ(Texto("typeof jQuery + ',' + typeof jQuery.fn.dropdown"), QStringLiteral("function,function"));

    // A real click on the option must be reported to the program as "actvis(3)". The closing 1
    // gives the script a plain value to return.
    p.Evaluar(QStringLiteral("document.getElementById('selVis3').click(); 1"));
    EXPECT_TRUE(p.EsperarMensaje(QStringLiteral("actvis(3)"), 5000));
    // Selecting from a script must check the option and put its label on the drop-down button, yet
    // send no message, unlike the click above.
    p.Evaluar(QStringLiteral("ActVis(1); 1"));
    EXPECT_EQ(Texto("document.getElementById('selVis1').checked + ',' + "
                    "$('#selVis1').closest('.btn-group').find('.dropdown-toggle').text()"),
              QStringLiteral("true,Estandard "));
    EXPECT_EQ(p.Contar(QStringLiteral("actvis(1)")), 0);   // selecting by script writes nothing
}

TEST_F(PaginasWebTest, PaginasQueInformanDeSuCarga)
{
    // Each row has the path, the message the page sends once loaded, and the ids of its two
    // frames.
    struct {
        const char* sRuta;
        const char* sMensaje;
        const char* sMarcos;
    } aPaginas[] = {
        {"/entrevistas/dis.html", "dise.cargado()", "disetarvik,diserwd"},
        {"/entrevistas/simulacion.html", "simul.cargado()", "divSimular,divSimularwd"},
    };
    for (const auto& pag : aPaginas) {
        SCOPED_TRACE(pag.sRuta);
        // A new environment for each page, so that its message list starts empty and the count
        // below refers to this load alone.
        TEntornoWeb otra;
        TPaginaPrueba& p = otra.Pagina();
        ASSERT_TRUE(p.Cargar(Url(pag.sRuta)));
        ASSERT_TRUE(p.EsperarMensaje(QString::fromLatin1(pag.sMensaje)));
        // Gives a repeated report time to arrive; counting straight after the first one could miss
        // it.
        p.Esperar(300);
        EXPECT_EQ(p.Contar(QString::fromLatin1(pag.sMensaje)), 1);
        // Both frames hold their page, with the runtime's functions.
        const QString sScript = QStringLiteral("'%1'.split(',').map(function(id){"
                                               "var w = document.getElementById(id).contentWindow;"
                                               "return w.document.readyState + ':' + typeof w.setItem;}).join(',')")
                                    .arg(QString::fromLatin1(pag.sMarcos));
        EXPECT_EQ(p.Evaluar(sScript).toString(), QStringLiteral("complete:function,complete:function"));
    }
}

TEST_F(PaginasWebTest, FuncionesDelRuntimeExisten)
{
    // The names are separated by spaces, since the script splits them there. A function that a
    // page has to offer is added to the row of its frame.
    struct {
        const char* sRuta;
        const char* sMarco;   // nullptr: the main frame
        const char* sNombres;
    } aGrupos[] = {
        {"/entrevistas/dis.html", "disetarvik",
         "setItem setItemSession getItem removeItem limpiarTodoLocalStorage limpiarLocalStorage getElement "
         "getColorZelm fireEvent desactivarTeclado cargaExtern cargaCSS cargarstyle iniciadise dimensionarContenedor "
         "mostrarEncabezado mostrarPiePagina actualizarTexto redimenImagen recalcPelda"},
        {"/entrevistas/dis.html", "diserwd", "setItem desactivarTeclado iniciadise recalcPelda"},
        {"/entrevistas/simulacion.html", "divSimular",
         "setItem setItemSession getItem removeItem limpiarTodoLocalStorage getElement getColorZelm fireEvent "
         "desactivarTeclado iniciarEntrevista iniciarEntrevistaSimulador mostrarNuevaPagina "
         "mostrarNuevaPaginaDispositivo cambiaOrientacionDispositivo finalizarEntrevistaSimulador "
         "cargarVariablesCompilador cargarOpcSimul cargarObjEntrevista inicializarEscala dimensionarContenedor "
         "entrevistaCentrar"},
        {"/entrevistas/simulacion.html", "divSimularwd", "setItem mostrarNuevaPagina"},
        {"/entrevistas/simulacion.html", nullptr, "setItem setItemSession getItem limpiarTodoLocalStorage visSimul"},
        {"/entrevistas/editor.html", nullptr, "iniciarEdicion cargaCSS asignaCSS cargaTexto CreaEditor ponfoco"},
        {"/entrevistas/estilos.html", nullptr, "limpiar cargacss cargacssrwd ocultadialogo cargarstyle"},
    };
    // Variables, listed by frame. They are tested by presence and not by type, so one that is
    // declared but still undefined also counts as there.
    const char* aGlobales[][2] = {
        {"disetarvik", "objPagina estilosque varenlaz divContenedor encabpie"},
        {"divSimular", "objPagina flujo orientacionCamb"},
    };
    for (const auto& g : aGrupos) {
        SCOPED_TRACE(std::string(g.sRuta) + " " + (g.sMarco ? g.sMarco : ""));
        // The same page object loads each group in turn, so the window is looked up again inside
        // every script.
        TPaginaPrueba& p = web.Pagina();
        ASSERT_TRUE(p.Cargar(Url(g.sRuta)));
        // Functions are looked up on the frame's own window, because each frame has its own global
        // names; without a frame id the top window is used.
        const QString sVentana = g.sMarco
                                     ? QStringLiteral("document.getElementById('%1').contentWindow").arg(g.sMarco)
                                     : QStringLiteral("window");
        // Returns the names that are not functions, so the comparison with an empty text prints
        // exactly the missing ones when it fails.
        const QString sScript =
            QStringLiteral("(function(){var w=%1; return '%2'.split(' ').filter(function(n){"
                           "return typeof w[n] !== 'function';}).join(' ');})()")
                .arg(sVentana, QString::fromLatin1(g.sNombres));
        EXPECT_EQ(p.Evaluar(sScript).toString(), QString());
        for (const auto& gl : aGlobales) {
            // Only the row with this frame's id applies; groups on the main frame have no
            // variables to check.
            if (!g.sMarco || qstrcmp(g.sMarco, gl[0]) != 0) continue;
            const QString sGlobales = QStringLiteral("(function(){var w=%1; return '%2'.split(' ').filter(function(n){"
                                                     "return !(n in w);}).join(' ');})()")
                                          .arg(sVentana, QString::fromLatin1(gl[1]));
            EXPECT_EQ(p.Evaluar(sGlobales).toString(), QString());
        }
    }
    TPaginaPrueba& p = web.Pagina();
    ASSERT_TRUE(p.Cargar(Url("/entrevistas/editor.html")));
    // These two are variables of the editor's main frame, so they are checked by their type, apart
    // from the table of frames.
    EXPECT_EQ(Texto("typeof stylos_txt + ',' + typeof cambiaImgBase"), QStringLiteral("object,boolean"));
}

TEST_F(PaginasWebTest, FuncionesCompartidas)
{
    TPaginaPrueba& p = web.Pagina();
    ASSERT_TRUE(p.Cargar(Url("/entrevistas/dis.html")));
    // The cases call functions of the page, so they wait until it reports that it has loaded.
    ASSERT_TRUE(p.EsperarMensaje(QStringLiteral("dise.cargado()")));
    // The cases run in order on one page and stored values carry over: the removal of 'T' follows
    // the case that sets it. getItem also finds session values, but for 'K', set in both, the
    // local "a" wins. getColorZelm takes the lowest byte as red, so 255 gives #ff0000 and 0x123456
    // gives #563412; values outside 0 to 0xFFFFFF, or not numeric, give white.
    struct {
        const char* sScript;
        const char* sResultado;
    } aCasos[] = {
        {"setItem('T', 'texto \"x\"'); getItem('T')", "texto \"x\""},
        {"setItem('N', 42); getItem('N') + ':' + typeof getItem('N')", "42:string"},
        {"setItem('O', {a: [1, 'b']}); getItem('O')", "{\"a\":[1,\"b\"]}"},
        {"setItem('V', ''); JSON.stringify(getItem('V'))", "\"\""},
        {"String(getItem('NO_EXISTE'))", "null"},
        {"removeItem('T'); String(getItem('T'))", "null"},
        {"setItemSession('S', {n: 1}); getItemSession('S')", "{\"n\":1}"},
        {"setItemSession('F', [1]); getItem('F')", "[1]"},
        {"setItem('K', 'a'); setItemSession('K', 'b'); getItem('K')", "a"},
        {"setItem('L', 1); setItemSession('M', 2); limpiarLocalStorage(); getItem('L') + ',' + getItemSession('M')",
         "null,2"},
        {"setItem('NUEVO', 1); setItem('L', 1); setItemSession('M', 2); limpiarLocalStorage('NUEVO', false);"
         "getItem('NUEVO') + ',' + getItem('L') + ',' + getItemSession('M')",
         "1,null,2"},
        {"setItemSession('M', 2); limpiarLocalStorage('NUEVO', true); String(getItemSession('M'))", "null"},
        // Each frame its own values: one frame's clearing leaves the other's.
        {"var w2 = document.getElementById('diserwd').contentWindow; w2.setItem('Q', 'rwd'); setItem('Q', 'uno');"
         "var a = w2.getItem('Q'); w2.limpiarLocalStorage('NUEVO', true); a + ',' + w2.getItem('Q') + ',' + getItem('Q')",
         "rwd,null,uno"},
        {"setItem('L', 1); limpiarTodoLocalStorage(); getItem('L') + ',' + getItemSession('M')", "null,null"},
        {"[0, 255, 0xFF00, 0xFF0000, 0x123456, 0xFFFFFF, -1, 0x1000000, 'x'].map(getColorZelm).join(' ')",
         "#000000 #ff0000 #00ff00 #0000ff #563412 #ffffff #ffffff #ffffff #ffffff"},
        {"desCSS('a{content:@@0@@@@f@@101@@0@@}') + ' ' + desTexto('it@@1@@s @@0@@x@@0@@')",
         "a{content:\"\\f101\"} it's \"x\""},
        {"var n = 0; var d = document.createElement('div'); d.id = 'dv'; document.body.appendChild(d);"
         "d.addEventListener('click', function (e) { n += e.bubbles ? 1 : 10; });"
         "fireEvent('dv', 'click'); fireEvent(d, 'click'); String(n) + ',' + fireEvent('falta', 'click')",
         "2,false"},
        {"dijit.byId('disetarvik').hide(); getElement('disetarvik').style.display", "none"},
    };
    // One load serves all the cases, so inserting or moving one can change what later cases find
    // in storage. The trace names the script that failed.
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sScript);
        EXPECT_EQ(Texto(QString::fromUtf8(c.sScript)), QString::fromUtf8(c.sResultado));
    }

    // Session values beyond a full storage stay in memory on the top window,
    // each frame's under its own key.
    EXPECT_EQ(Texto("var w = document.getElementById('diserwd').contentWindow;"
                    "var lleno = w.Storage.prototype.setItem;"
                    "w.Storage.prototype.setItem = function () { throw new Error('QuotaExceededError'); };"
                    "w.setItemSession('G', 'grande');"
                    "w.Storage.prototype.setItem = lleno;"
                    "w.getItemSession('G') + ',' + getItemSession('G') + ',' + window.__memoriaSesion['diserwd|G']"),
              QStringLiteral("grande,null,grande"));

    // A child frame's message reaches the program through the top window.
    p.Evaluar(QStringLiteral("document.getElementById('disetarvik').contentWindow.enviar('desde el marco'); 1"));
    EXPECT_TRUE(p.EsperarMensaje(QStringLiteral("desde el marco"), 5000));
}

}  // namespace

// The simulation page the server builds when the runtime has none: the mobile
// frame fills the window and keeps the focus and the keys.
TEST(PaginaSimulacionGeneradaTest, MarcoLlenoYTeclas)
{
    // Built without the runtime folder, so the pages it serves for this test are those written
    // below and the ones it makes itself; simulacion.html is deliberately not written.
    TServidorPrueba s;
    ASSERT_TRUE(s.servidor->Activo());
    // The script is the runtime's own copy, so the generated page runs with the real shared
    // functions.
    QFile js(QStringLiteral(VORLITH_RUNTIME_DIR "/entrevistas/scripts/funciones.js"));
    ASSERT_TRUE(js.open(QIODevice::ReadOnly));
    TServidorPrueba::Escribir(s.Html() + "entrevistas/scripts/funciones.js", js.readAll());
    // The mobile page only logs each key and returns false. Both effects can be seen from outside,
    // which shows whether a key pressed in the top window got through to the frame.
    TServidorPrueba::Escribir(s.Html() + "entrevistas/simular.html",
                              "<html><body><script>document.onkeydown = function (e) {"
                              "console.log('tecla ' + e.key); return false; };</script></body></html>");
    // The second frame needs a page to load, but its content plays no part here.
    TServidorPrueba::Escribir(s.Html() + "entrevistas/rwd.html", "<html><body></body></html>");
    TEntornoWeb web;
    TPaginaPrueba& p = web.Pagina();
    ASSERT_TRUE(p.Cargar(QUrl(QString::fromStdString(s.Direccion(QStringLiteral("/entrevistas/simulacion.html"))))));
    // In order: the mobile frame is as high and as wide as the window, the other frame and the
    // rotate button are hidden, and the mobile frame has the focus without any click.
    EXPECT_EQ(p.Evaluar(QStringLiteral(
                            "var m = document.getElementById('divSimular');"
                            "[m.offsetHeight === window.innerHeight, m.offsetWidth === window.innerWidth,"
                            " getComputedStyle(document.getElementById('divSimularwd')).display,"
                            " getComputedStyle(document.getElementById('botgirar')).display,"
                            " document.activeElement === m].join(',')"))
                  .toString()
                  .toStdString(),
              "true,true,none,none,true");
    // The blur takes the focus away from the frame first, so the key reaches the top document.
    // Calling its handler directly gives its return value, and the false expected is the one
    // returned by the frame's handler.
    EXPECT_EQ(p.Evaluar(QStringLiteral("var e = new KeyboardEvent('keydown', {key: 'a', cancelable: true});"
                                       "document.activeElement.blur(); document.onkeydown(e);"))
                  .toString(),
              QStringLiteral("false"));
    // The log line proves that the frame's handler ran with the same key; a false from the top
    // handler alone would not.
    EXPECT_TRUE(p.EsperarMensaje(QStringLiteral("tecla a"), 5000));
    // After the key the focus must be back on the mobile frame, although the script had just taken
    // it away, so that further keys go straight there.
    EXPECT_EQ(p.Evaluar(QStringLiteral("document.activeElement === document.getElementById('divSimular')")).toBool(),
              true);
}
