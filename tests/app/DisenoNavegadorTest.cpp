// The page designer against the real server and the runtime's designer pages.
#include "EntornoApp.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "editing/Componentes.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "platform/TNavegador.h"
#include "persistence/AperturaEstudio.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {
// Runs the designer in a real web view against the local server and checks both directions: the
// study's parameters and page reach the frame "disetarvik", and a move reported on the page's
// console changes the model. EvaluarEnMarco turns the asynchronous runJavaScript into a plain
// return value by waiting for its callback; after ten seconds without one it returns an invalid
// QVariant. The page must have loaded (FCargado) before the parameters are sent, and these go
// before the page is shown.
QVariant EvaluarEnMarco(TNavegador& nav, const QString& sMarco, const QString& sExpr)
{
    QVariant resultado;
    bool fListo = false;
    // The expression travels as a quoted string to the frame's own eval, so it sees the frame's
    // globals, such as objPagina, and not those of the outer document.
    nav.Pagina()->runJavaScript(QStringLiteral("document.getElementById('") + sMarco +
                                    QStringLiteral("').contentWindow.eval(") + ComillasJS(sExpr) +
                                    QLatin1Char(')'),
                                [&](const QVariant& v) {
                                    resultado = v;
                                    fListo = true;
                                });
    EsperarHasta([&] { return fListo; }, 10000);
    return resultado;
}
}   // namespace

TEST(DisenoNavegador, ParametrosYPaginaEnElMarcoYMovimientoDeVuelta)
{
    TEntornoApp ent;
    THiloWebServer servidor;
    ASSERT_TRUE(servidor.Iniciar());
    PonerServidorWeb(&servidor);
    TFormPrinc* p = ent.CrearPrinc();
    TFormdisPag* d = p->FormdisPag;
    NuevoEstudio(QStringLiteral("Prueba"));
    DameEstudio()->sCodigo = QStringLiteral("ABC");
    CreaRegistros();
    AnyadePagina(QStringLiteral("Pantalla 1"));
    NuevaPregunta(1, QStringLiteral("P1"));
    NuevaPregunta(1, QStringLiteral("P2"));
    NuevoTexto(1, 2, QStringLiteral("hola"));
    TTexto* tx = DameTexto(1, 2, 1);
    d->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/entrevistas/dis.html").arg(servidor.PuertoWeb())));
    ASSERT_TRUE(EsperarHasta([&] { return d->FCargado; }, 30000));
    d->ParamsEstudio();
    d->ActPag(1);
    // Polled, because the frame loads in its own time after ActPag returns.
    EXPECT_TRUE(EsperarHasta(
        [&] { return EvaluarEnMarco(*d->nav, QStringLiteral("disetarvik"), QStringLiteral("getItem('CODESTUDIO')")) ==
                     QStringLiteral("ABC"); },
        10000));
    EXPECT_EQ(EvaluarEnMarco(*d->nav, QStringLiteral("disetarvik"), QStringLiteral("getItem('MODO')")).toString(),
              QStringLiteral("Q"));
    EXPECT_EQ(EvaluarEnMarco(*d->nav, QStringLiteral("disetarvik"), QStringLiteral("String(objPagina.pregs.length)"))
                  .toString(),
              QStringLiteral("2"));
    // A move reported by the page reaches the model.
    const QString sId = QStringLiteral("DIV_TEXTO_PREG_%1_%2").arg(DamePregunta(1, 2)->nPregunta).arg(tx->nTex);
    d->EjecutaJS(QStringLiteral("console.log('dise.procesaObj(' + JSON.stringify({nom:'") + sId +
                 QStringLiteral("',tipo:'M',posx:41,posy:42}) + ')');"));
    // The console message arrives through the event loop, so the model changes some time after
    // EjecutaJS.
    EXPECT_TRUE(EsperarHasta([&] { return tx->PosX == 41 && tx->PosY == 42; }, 10000));
    EXPECT_TRUE(DameEstudio()->fModificado);
    delete p;
    PonerServidorWeb(nullptr);
}
