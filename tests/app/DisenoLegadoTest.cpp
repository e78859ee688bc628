// A legacy study of pages converted by the main window's open road and drawn
// by the designer; the warnings of its mixed references. With
// VORLITH_CAPTURAS set, pictures of both.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"

#include "app/FRDisPag.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "browser/THiloWebServer.h"
#include "common/Globales.h"
#include "common/Progreso.h"
#include "common_ui/FRErrores.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Preguntas.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TPagina.h"
#include "platform/TNavegador.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QWebEngineView>
#include <gtest/gtest.h>

namespace {

QStringList gAvisos;

TEST(DisenoLegado, PaginaConvertidaYAvisos)
{
    ReiniciarEstadoLegado();
    InstalarLectorLegado();   // as the program's start-up does
    TEntornoApp ent;
    THiloWebServer servidor;
    ASSERT_TRUE(servidor.Iniciar());
    PonerServidorWeb(&servidor);
    TFormPrinc* p = ent.CrearPrinc();
    TFormdisPag* d = p->FormdisPag;
    p->resize(1280, 960);
    ASSERT_TRUE(MostrarActiva(p));
    d->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/entrevistas/dis.html").arg(servidor.PuertoWeb())));
    ASSERT_TRUE(EsperarHasta([&] { return d->FCargado; }, 60000));

    const QString sCarpeta = CarpetaEstudiosPrueba() + QStringLiteral("PAGINAS/");
    ASSERT_TRUE(QDir().mkpath(sCarpeta));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/paginas.krx")), sCarpeta + QStringLiteral("PAGINAS.krx"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/logo.png")), sCarpeta + QStringLiteral("logo.png"));
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    gAvisos.clear();
    // The first list is the load's; the check after the save shows its own.
    EstablecerMostrarAvisosCarga([](const QStringList& sl) {
        if (gAvisos.isEmpty()) gAvisos = sl;
    });
    p->ConvertirKRX(sCarpeta + QStringLiteral("PAGINAS.krx"));
    QStringList slMensajes;
    for (const TMensaje& m : ent.men.mensajes) slMensajes << m.sTexto;
    ASSERT_EQ(DameEstudio()->ListPag.Count(), 2) << slMensajes.join(u'|').toStdString();
    EXPECT_EQ(gAvisos, QStringList({"Fin: Referencia 2 faltan traducciones.", "Fin: Referencia 2 faltan traducciones."}));

    // The first page as the tree orders it: its two text boxes and the image.
    auto Cuenta = [&](const QString& sSelector) {
        int n = -1;
        bool fListo = false;
        d->nav->Pagina()->runJavaScript(
            QStringLiteral("(function(){var f=document.getElementById('disetarvik');"
                           "return f ? f.contentDocument.querySelectorAll('%1').length : -1;})()")
                .arg(sSelector),
            [&](const QVariant& v) {
                n = v.toInt();
                fListo = true;
            });
        EsperarHasta([&] { return fListo; }, 15000);
        return n;
    };
    const int nPreg = DamePregunta(1, 1)->nPregunta;
    EXPECT_TRUE(EsperarHasta(
        [&] { return Cuenta(QStringLiteral("[id^=\"DIV_TEXTO_PREG_%1_\"]").arg(nPreg)) == 2; }, 20000));
    QTest::qWait(500);
    const QString sCapturas = qEnvironmentVariable("VORLITH_CAPTURAS");
    if (!sCapturas.isEmpty()) p->grab().save(sCapturas + QStringLiteral("/pagina_legado.png"));

    TFormErrores f;
    f.setWindowTitle(QStringLiteral("Avisos y errores en la carga del cuestionario"));
    f.AnyadirLineas(gAvisos);
    f.show();
    QTest::qWait(10);
    if (!sCapturas.isEmpty()) f.grab().save(sCapturas + QStringLiteral("/avisos_referencias_legado.png"));
    EstablecerMostrarAvisosCarga(nullptr);
    EstablecerEjecutorModal(nullptr);
    delete p;
    PonerServidorWeb(nullptr);
    ReiniciarEstadoLegado();
}

}   // namespace
