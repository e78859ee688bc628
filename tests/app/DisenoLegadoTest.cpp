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

// The main window with its designer loaded from the local server, and the
// legacy reader installed as the program's start-up does.
class DisenoLegado : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReiniciarEstadoLegado();
        InstalarLectorLegado();
        ASSERT_TRUE(servidor.Iniciar());
        PonerServidorWeb(&servidor);
        p = ent.CrearPrinc();
        d = p->FormdisPag;
        p->resize(1280, 960);
        ASSERT_TRUE(MostrarActiva(p));
        d->nav->Cargar(QUrl(QStringLiteral("http://127.0.0.1:%1/entrevistas/dis.html").arg(servidor.PuertoWeb())));
        ASSERT_TRUE(EsperarHasta([&] { return d->FCargado; }, 60000));
        EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        EstablecerMostrarAvisosCarga(nullptr);
        EstablecerEjecutorModal(nullptr);
        delete p;
        PonerServidorWeb(nullptr);
        ReiniciarEstadoLegado();
    }
    // <studies>/<code>/<code>.krx from a test file, with the given companions.
    QString Carpeta(const QString& sCodigo, const QString& sKrx, const QStringList& slArchivos)
    {
        const QString sCarpeta = CarpetaEstudiosPrueba() + sCodigo + u'/';
        EXPECT_TRUE(QDir().mkpath(sCarpeta));
        QFile::copy(RutaDatosPrueba(QStringLiteral("krx/") + sKrx), sCarpeta + sCodigo + QStringLiteral(".krx"));
        for (const QString& s : slArchivos) {
            const QStringList par = s.split(u'>');
            QFile::copy(RutaDatosPrueba(QStringLiteral("krx/") + par[0]), sCarpeta + par.value(1, par[0]));
        }
        return sCarpeta + sCodigo + QStringLiteral(".krx");
    }
    std::string Mensajes() const
    {
        QStringList sl;
        for (const TMensaje& m : ent.men.mensajes) sl << m.sTexto;
        return sl.join(u'|').toStdString();
    }
    // How many elements of the drawn page match the selector.
    int Cuenta(const QString& sSelector)
    {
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
    }
    bool Dibujado(const QString& sSelector, int n)
    {
        return EsperarHasta([&] { return Cuenta(sSelector) >= n; }, 20000);
    }
    void Captura(const QString& sNombre)
    {
        QTest::qWait(500);
        const QString sCapturas = qEnvironmentVariable("VORLITH_CAPTURAS");
        if (!sCapturas.isEmpty()) p->grab().save(sCapturas + u'/' + sNombre);
    }

    TEntornoApp ent;
    THiloWebServer servidor;
    TFormPrinc* p = nullptr;
    TFormdisPag* d = nullptr;
};

TEST_F(DisenoLegado, PaginaConvertidaYAvisos)
{
    const QString sKrx = Carpeta(QStringLiteral("PAGINAS"), QStringLiteral("paginas.krx"), {QStringLiteral("logo.png")});
    gAvisos.clear();
    // The first list is the load's; the check after the save shows its own.
    EstablecerMostrarAvisosCarga([](const QStringList& sl) {
        if (gAvisos.isEmpty()) gAvisos = sl;
    });
    p->ConvertirKRX(sKrx);
    ASSERT_EQ(DameEstudio()->ListPag.Count(), 2) << Mensajes();
    EXPECT_EQ(gAvisos, QStringList({"Fin: Referencia 2 faltan traducciones.", "Fin: Referencia 2 faltan traducciones."}));

    // The first page as the tree orders it: its two text boxes and the image.
    const int nPreg = DamePregunta(1, 1)->nPregunta;
    EXPECT_TRUE(Dibujado(QStringLiteral("[id^=\"DIV_TEXTO_PREG_%1_\"]").arg(nPreg), 2));
    Captura(QStringLiteral("pagina_legado.png"));

    TFormErrores f;
    f.setWindowTitle(QStringLiteral("Avisos y errores en la carga del cuestionario"));
    f.AnyadirLineas(gAvisos);
    f.show();
    QTest::qWait(10);
    const QString sCapturas = qEnvironmentVariable("VORLITH_CAPTURAS");
    if (!sCapturas.isEmpty()) f.grab().save(sCapturas + QStringLiteral("/avisos_referencias_legado.png"));
}

// A converted page with its item tables between the header and footer
// bands, then the header and the footer with their text boxes and images.
TEST_F(DisenoLegado, TablasEncabezadoYPie)
{
    const QString sKrx = Carpeta(QStringLiteral("TABLAS"), QStringLiteral("tablas_encabezado.krx"),
                                 {QStringLiteral("logo.png"), QStringLiteral("foto.jpg>logo.jpg")});
    EstablecerMostrarAvisosCarga([](const QStringList&) {});
    p->ConvertirKRX(sKrx);
    ASSERT_EQ(DameEstudio()->ListTablasItems.Count(), 2) << Mensajes();
    ASSERT_TRUE(DameEncabezadoPie(-1) && DameEncabezadoPie(-2));
    EXPECT_TRUE(Dibujado(QStringLiteral("[id^=\"DIV_TABITEM_\"]"), 2));
    EXPECT_GE(Cuenta(QStringLiteral(".dz-banda-enc")), 1);
    EXPECT_GE(Cuenta(QStringLiteral(".dz-banda-pie")), 1);
    Captura(QStringLiteral("pagina_tablas_legado.png"));
    d->ActPag(-1);
    EXPECT_TRUE(Dibujado(QStringLiteral("[id^=\"DIV_TEXTO_ENCABEZADO_\"]"), 1));
    EXPECT_GE(Cuenta(QStringLiteral("[id^=\"DIV_IMG_ENCABEZADO_\"]")), 1);
    Captura(QStringLiteral("encabezado_legado.png"));
    d->ActPag(-2);
    EXPECT_TRUE(Dibujado(QStringLiteral("[id^=\"DIV_TEXTO_PIE_\"]"), 1));
    Captura(QStringLiteral("pie_legado.png"));
}

}   // namespace
