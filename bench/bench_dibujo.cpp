// The shared page drawing in a real web view: a screen of 200 fields and an
// item table of 50 rows x 10 codes, drawn by the simulator's page, and the
// simulator's own screen of 200 answered fields. The time
// is measured inside the page (draw plus one layout), per screen.
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace {

// Creates the application and the page on the first call and hands out the same page afterwards,
// so the load is paid once for all the benchmarks.
QWebEnginePage* Pagina()
{
    static std::unique_ptr<QApplication> app;
    static QWebEnginePage* pagina = nullptr;
    if (pagina) return pagina;
    // The environment has to be ready before the application and the web engine start, since they
    // read it then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    // Chromium does not start as root with its sandbox on, so it is turned off for that user only.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // like the application itself.
    static int argc = 1;
    static char nombre[] = "bench_dibujo";
    static char* argv[] = {nombre, nullptr};
    // Qt wants this attribute set before the application object is built.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    app = std::make_unique<QApplication>(argc, argv);
    pagina = new QWebEnginePage();
    QEventLoop bucle;
    QObject::connect(pagina, &QWebEnginePage::loadFinished, &bucle, &QEventLoop::quit);
    // Ends the wait after 30 seconds if the load never reports back. The page is returned whether
    // the load succeeded, failed or ran out of time.
    QTimer::singleShot(30000, &bucle, &QEventLoop::quit);
    pagina->load(QUrl::fromLocalFile(QStringLiteral(VORLITH_RUNTIME_DIR "/entrevistas/simular.html")));
    bucle.exec();
    return pagina;
}

// Turns the asynchronous runJavaScript into a plain call: a local event loop runs until the
// callback has stored the value and quits it. If no answer comes in 30 seconds, r stays empty and
// the result is 0.
double Evaluar(const QString& s)
{
    QVariant r;
    QEventLoop bucle;
    Pagina()->runJavaScript(s, [&](const QVariant& v) { r = v; bucle.quit(); });
    QTimer::singleShot(30000, &bucle, &QEventLoop::quit);
    bucle.exec();
    return r.toDouble();
}

// Builds the page record in the page and returns the ms of one drawing.
const char* kDibuja = R"JS(
(function (nCampos, nFilas, nCods) {
  var q = { preg: 1, y: 0, ly: 100, vars: [] }, k;
  for (k = 0; k < nCampos; k++)
    q.vars.push({ nom: 'V' + k, tip: k % 2 ? 1 : 5, met: k % 2, x: (k % 4) * 25, y: Math.floor(k / 4) * 2, lx: 24, ly: 2,
      cods: k % 2 ? [{ def: '1', noms: [{ id: 1, trad: 'Uno' }] }, { def: '2', noms: [{ id: 1, trad: 'Dos' }] }] : undefined });
  var pregs = [q];
  if (nFilas) {
    var cods = [], txtti = [], vars = [];
    for (k = 1; k <= nCods; k++) cods.push({ def: String(k), noms: [{ id: 1, trad: 'C' + k }] });
    for (k = 1; k <= nFilas; k++) { txtti.push({ txt: [{ id: 1, trad: 'Fila ' + k }] }); vars.push({ nom: 'T_' + k, tip: 1 }); }
    pregs = [{ preg: 1, y: 0, ly: 100, vars: vars, tabitems: { nom: 'T', pposx: 0, pposy: 0, plongx: 100, plongy: 5,
      txt: [{ id: 1, trad: 'Cabecera' }], txtti: txtti, subtablas: [{ tipotabla: 0, tipovar: 1, cods: cods }] } }];
  }
  var c = document.getElementById('divContenedor');
  var ctx = { idioma: function () { return 1; }, idiomaDefecto: function () { return 1; }, filasEnTabla: true,
    registra: function (el, id, t, n, p, ip, padre) { el.id = id; if (padre) padre.appendChild(el); return {}; } };
  var t0 = performance.now();
  c.innerHTML = '';
  c.style.width = '1000px'; c.style.height = '2000px';
  var area = Dibujo.dibujaBase(ctx, c, 2000, 0, 0);
  Dibujo.dibujaPreguntas(ctx, area, pregs, null, 1000, 2000);
  void c.offsetHeight;
  return performance.now() - t0;
})
)JS";

// The simulator's whole screen of 200 fields: drawn, every control tied to
// its field's answer, the answers kept shown.
const char* kSimula = R"JS(
(function (nCampos) {
  var q = { preg: 1, y: 0, ly: 100, vars: [] }, f = [], reg = { sepdec: ',', vars: [] }, k;
  for (k = 0; k < nCampos; k++) {
    var tip = k % 2 ? 1 : 5;
    q.vars.push({ nom: 'V' + k, tip: tip, met: k % 2, x: (k % 4) * 25, y: Math.floor(k / 4) * 2, lx: 24, ly: 2,
      cods: k % 2 ? [{ def: '1', noms: [{ id: 1, trad: 'Uno' }] }, { def: '2', noms: [{ id: 1, trad: 'Dos' }] }] : undefined });
    f.push({ pag: 1, preg: 1, tipo: 'V', nom: 'V' + k, tip: tip });
    reg.vars.push({ n: k, nom: 'V' + k, tip: tip });
  }
  setItem('REGISTROVARS', JSON.stringify(reg));
  flujo = f;
  Simul.iniciar(false);
  objPagina = { pregs: [q] };
  var t0 = performance.now();
  Simul.mostrar();
  void document.getElementById('divContenedor').offsetHeight;
  return performance.now() - t0;
})
)JS";

void Dibuja(benchmark::State& state, int nCampos, int nFilas, int nCods)
{
    // The script is a function expression in brackets, and the argument list added here turns it
    // into a call, such as (200, 0, 0). The value of that call is what Evaluar() gets back.
    const QString s = QString::fromLatin1(kDibuja) + QStringLiteral("(%1, %2, %3)").arg(nCampos).arg(nFilas).arg(nCods);
    // The page answers in milliseconds and the library expects seconds: 12.5 becomes 0.0125.
    for (auto _ : state) state.SetIterationTime(Evaluar(s) / 1000.0);
}

// The fields stand four to a line, two units high: the last, k = 199, is at x 75 and y 98, so 50
// lines fill the 100 units of the question. Odd fields carry two codes, even ones none.
void BM_Pantalla200Campos(benchmark::State& state) { Dibuja(state, 200, 0, 0); }
// With rows given, the question of loose fields is replaced by one holding the table, here 50 rows
// by 10 codes.
void BM_TablaItems50x10(benchmark::State& state) { Dibuja(state, 0, 50, 10); }

void BM_PantallaSimulada200Campos(benchmark::State& state)
{
    const QString s = QString::fromLatin1(kSimula) + QStringLiteral("(200)");
    // Preparing the answers and Simul.iniciar() come before the clock starts in the script; the
    // figure covers Simul.mostrar() and the layout that reading offsetHeight forces.
    for (auto _ : state) state.SetIterationTime(Evaluar(s) / 1000.0);
}

// Manual time makes the page's own figure count. Wall time would add the event loop, the trip to
// the page and, in the first call, its loading.
BENCHMARK(BM_PantallaSimulada200Campos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pantalla200Campos)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TablaItems50x10)->UseManualTime()->Unit(benchmark::kMillisecond);

}   // namespace
