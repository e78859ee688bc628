// The legacy study road of the open command, run without the main window:
// languages confirmed, check, title, version label, recent list, colour
// warning, the save as a study file and the failures.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "AjusteTextos.h"
#include "app/CicloEstudio.h"
#include "common/Config.h"
#include "common/Log.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "common_ui/FRErrores.h"
#include "languages/FRIdioma.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class AperturaLegado : public ::testing::Test {
protected:
    void SetUp() override
    {
        ReiniciarEstadoLegado();
        InstalarLectorLegado();   // as the program's start-up does
        sEstudios = CarpetaEstudiosPrueba();
        vistas.PonerTitulo = [this](const QString& s) { sTitulo = s; };
        vistas.Version = [this](const QString& s) { sVersion = s; };
        vistas.ConfirmarIdioma = [this](const TIdiomas& l) { slIdiomas << l.sDescripcion; };
    }
    void TearDown() override { ReiniciarEstadoLegado(); }
    QString Krx(const QByteArray& bytes)
    {
        QDir().mkpath(sEstudios + QStringLiteral("ESTUDIO"));
        QFile f(sEstudios + QStringLiteral("ESTUDIO/ESTUDIO.krx"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return f.fileName();
    }
    QString KrxBueno() { return Krx(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/estudio.krx")))); }
    std::string Mensajes() const
    {
        QStringList sl;
        for (const TMensaje& m : r.men) sl << m.sTexto;
        return sl.join(u'|').toStdString();
    }
    QString Reciente(int k) const
    {
        return LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + QString::number(k));
    }

    TEntornoApp entorno;
    TRespuestas r;
    TVistasCiclo vistas;
    QString sEstudios, sTitulo, sVersion;
    QStringList slIdiomas;
};

TEST_F(AperturaLegado, AbreConfirmaIdiomasYAvisaColores)
{
    const QString sKrx = KrxBueno();
    ASSERT_TRUE(AbrirEstudioKRX(sKrx, vistas)) << Mensajes();
    EXPECT_EQ(slIdiomas, QStringList({QStringLiteral("Español"), QStringLiteral("Català")}));
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Encuesta de ejemplo año"));
    EXPECT_EQ(sTitulo, QStringLiteral("Brelox Pelda (ESTUDIO.krx  -  Encuesta de ejemplo año)"));
    EXPECT_EQ(sVersion, QStringLiteral("version: 4"));
    EXPECT_EQ(Reciente(1), sKrx);
    EXPECT_EQ(DameEstudio()->ListTablasXML.Count(), 0);
    ASSERT_FALSE(r.men.isEmpty());
    EXPECT_EQ(r.men.last().sCaption, QStringLiteral("Error en colores"));
}

TEST_F(AperturaLegado, FalloDejaUnEstudioNuevo)
{
    ASSERT_FALSE(AbrirEstudioKRX(Krx("<sulvane><cuestionario>"), vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("Error al cargar:"))) << Mensajes();
    EXPECT_TRUE(r.Hay(QStringLiteral("Ha habido un error al cargar el estudio\rError al cargar:")));
    EXPECT_EQ(sTitulo, QStringLiteral("Brelox Pelda"));
    EXPECT_TRUE(sVersion.isEmpty());
    EXPECT_TRUE(slIdiomas.isEmpty());
    EXPECT_EQ(DameEstudio()->ListPag.Count(), 1);   // the initial study
    EXPECT_TRUE(Reciente(1).isEmpty());
}

TEST_F(AperturaLegado, ConvertirGuardaYReabre)
{
    const QString sKrx = KrxBueno();
    ASSERT_TRUE(ConvertirEstudioKRX(sKrx, vistas)) << Mensajes();
    const QString sKrm = DameEstudio()->sFichero;
    EXPECT_TRUE(QFileInfo(sKrm).isFile());
    EXPECT_TRUE(sKrm.endsWith(QStringLiteral(".KRM"), Qt::CaseInsensitive));
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Encuesta de ejemplo año"));
    EXPECT_FALSE(DameEstudio()->fModificado);
    EXPECT_EQ(Reciente(1), sKrm);
}

// The study file's loader lowers the pending selector; the conversion keeps
// it raised, so the check of the reopened study still asks to accept it.
TEST_F(AperturaLegado, ConvertirConservaElSelectorPendiente)
{
    QByteArray b = LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/estudio.krx")));
    b.replace("</cuestionario>",
              "<seleccionindividuos><s><sexo>SEXO</sexo><edad>EDAD</edad><otra></otra><txtselector/>"
              "<individuos>4</individuos><codsedad><c><min>0</min><max>99</max><defcod>1</defcod></c></codsedad>"
              "</s></seleccionindividuos></cuestionario>");
    ASSERT_TRUE(ConvertirEstudioKRX(Krx(b), vistas)) << Mensajes();
    ASSERT_TRUE(DameEstudio()->nSelIndividuo);
    EXPECT_TRUE(DameEstudio()->sFichero.endsWith(QStringLiteral(".KRM"), Qt::CaseInsensitive));
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    EXPECT_TRUE(DameEstudio()->slErrores.join(u'|').contains(
        QStringLiteral("El estudio contiene un selector del individuo. Acceda a la ventana de gestión y acepte.")))
        << DameEstudio()->slErrores.join(u'|').toStdString();
}

TEST_F(AperturaLegado, ConvertirFallidoNoTocaElEstudioGuardado)
{
    const QString sKrm = EstudioGuardadoPrueba(QStringLiteral("ESTUDIO"), QStringLiteral("Bueno"));
    const QByteArray antes = LeerArchivoBytes(sKrm);
    EXPECT_FALSE(ConvertirEstudioKRX(Krx("<sulvane><cuestionario><estudio><nombre>x</nombre></estudio>"
                                         "</cuestionario></sulvane>"),
                                     vistas));
    EXPECT_EQ(LeerArchivoBytes(sKrm), antes);
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Sin título"));
}

// The language dialog as the main window opens it after the load, and the
// load warnings: whole texts (and a picture with VORLITH_CAPTURAS).
TEST_F(AperturaLegado, DialogosTrasLaCarga)
{
    const QString sCapturas = qEnvironmentVariable("VORLITH_CAPTURAS");
    int n = 0;
    vistas.ConfirmarIdioma = [&](const TIdiomas& l) {
        TFormIdioma dlg;
        PreparaIdiomaLegado(dlg, l);
        dlg.show();
        QTest::qWait(10);
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Modificar idioma"));
        EXPECT_EQ(dlg.Edtdescripcion->text(), l.sDescripcion);
        EXPECT_FALSE(dlg.botoCan->isEnabled());
        EXPECT_FALSE(dlg.Cmbdefecto->isEnabled());
        EXPECT_FALSE(dlg.Cmbactivo->isEnabled());
        EXPECT_TRUE(dlg.botoAcc->isEnabled());
        const QStringList fallos = TextosQueNoCaben(&dlg);
        EXPECT_TRUE(fallos.isEmpty()) << fallos.join(u'\n').toStdString();
        if (!sCapturas.isEmpty()) dlg.grab().save(sCapturas + QStringLiteral("/idioma_legado%1.png").arg(++n));
    };
    ASSERT_TRUE(AbrirEstudioKRX(KrxBueno(), vistas)) << Mensajes();
    TFormErrores f;
    f.setWindowTitle(QStringLiteral("Avisos y errores en la carga del cuestionario"));
    f.AnyadirLineas({QStringLiteral("Códigos enlazados en un ciclo; cada campo conserva los suyos: X, Y")});
    f.show();
    QTest::qWait(10);
    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty());
    if (!sCapturas.isEmpty()) f.grab().save(sCapturas + QStringLiteral("/avisos_legado.png"));
}

TEST_F(AperturaLegado, FueraDeSuCarpeta)
{
    QDir().mkpath(sEstudios + QStringLiteral("OTRA"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/estudio.krx")), sEstudios + QStringLiteral("OTRA/estudio.krx"));
    EXPECT_FALSE(AbrirEstudioKRX(sEstudios + QStringLiteral("OTRA/estudio.krx"), vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("El fichero seleccionado no se encuentra en la carpeta correcta.")));
}

}   // namespace
