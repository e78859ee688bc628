// The legacy study road of the open command, run without the main window:
// languages confirmed, check, title, version label, recent list, colour
// warning, the save as a study file and the failures.
#include "ComparaModelo.h"
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "AjusteTextos.h"
#include "app/CicloEstudio.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Config.h"
#include "common/Log.h"
#include "legacy/DocumentoXML.h"
#include "legacy/LectorLegado.h"
#include "model/EstudioActual.h"
#include "model/GlobalesModelo.h"
#include "model/TEstudioQue.h"
#include "common_ui/FRErrores.h"
#include "dialogs/fields/FRSelIndividuo.h"
#include "editing/Preguntas.h"
#include "model/TPregunta.h"
#include "persistence/AperturaEstudio.h"
#include "model/TEstilo.h"
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"
#include "languages/FRIdioma.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTabWidget>
#include <QTimer>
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

// Through the main window: a legacy study opens at 100 % and keeps the
// rotation, the side views and the auto-save as they were; its conversion
// reopens the study file, which sets all of them.
TEST_F(AperturaLegado, VentanaAbreElLegadoYSuConversion)
{
    TFormPrinc* w = entorno.CrearPrinc();
    EstablecerEjecutorModal([](QDialog& d) {
        d.accept();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(EscribirConfig(QStringLiteral("cuestionario"), QStringLiteral("autoguardado"), QStringLiteral("5")));
    const QString sKrx = KrxBueno();
    w->nIndZoom = 2;
    w->btnRotarClick();
    w->ControlPag->setCurrentWidget(w->AdvCampos);
    w->sVisEstiloTemp = QStringLiteral("RWD");
    w->TimerAutoguardado->stop();
    ASSERT_TRUE(w->AbrirKRX(sKrx)) << Mensajes();
    EXPECT_EQ(w->nIndZoom, 6);
    EXPECT_TRUE(w->fRotado);
    EXPECT_EQ(w->ControlPag->currentWidget(), w->AdvCampos);
    EXPECT_EQ(w->sVisEstiloTemp, QStringLiteral("RWD"));
    EXPECT_FALSE(w->TimerAutoguardado->isActive());
    EXPECT_GT(w->CmbIdioma->count(), 0);
    EXPECT_FALSE(gApp.fEstudioNuevo);

    ASSERT_TRUE(w->ConvertirKRX(sKrx)) << Mensajes();
    EXPECT_TRUE(DameEstudio()->sFichero.endsWith(QStringLiteral(".KRM"), Qt::CaseInsensitive));
    EXPECT_FALSE(w->fRotado);
    EXPECT_EQ(w->ControlPag->currentWidget(), w->advArbol);
    EXPECT_TRUE(w->sVisEstiloTemp.isEmpty());
    EXPECT_TRUE(w->TimerAutoguardado->isActive());
    ReiniciarAbridores();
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

// Item tables of both forms, final actions, a selector, header and footer
// through the open command, saved and reopened: the same model; the check
// asks for the selector until its dialog is accepted.
TEST_F(AperturaLegado, TablasSelectorEncabezadoYPieGuardadosYReabiertos)
{
    const TFormatoTemporal f(u'.');
    const QString sKrx = Krx(LeerArchivoBytes(RutaDatosPrueba(QStringLiteral("krx/tablas_encabezado.krx"))));
    ASSERT_TRUE(AbrirEstudioKRX(sKrx, vistas)) << Mensajes() << DameEstudio()->sErrorCarga.toStdString();
    TEstudioQue& e = *DameEstudio();
    ASSERT_EQ(e.ListTablasItems.Count(), 2);
    EXPECT_EQ(e.ListTablasItems[0]->ilSubtablas.Count(), 1);   // one block
    EXPECT_EQ(e.ListTablasItems[1]->ilSubtablas.Count(), 2);   // the list of blocks
    EXPECT_EQ(e.ListTablasItems[1]->ilTextos.Count(), 3);
    ASSERT_TRUE(DameEncabezadoPie(-1) && DameEncabezadoPie(-2));
    ASSERT_EQ(DameEncabezadoPie(-1)->ListText.Count(), 1);
    EXPECT_TRUE(DameEncabezadoPie(-1)->ListText[0]->RetornaTexto(1).startsWith(
        QStringLiteral("<div style=\"text-align: center; color:#FF0000; font: bold 12pt Arial;")));
    EXPECT_EQ(DameEncabezadoPie(-1)->ListImg.Count(), 1);
    EXPECT_EQ(DameEncabezadoPie(-2)->ListText.Count(), 1);
    EXPECT_TRUE(gModelo.fRevisarSelIndividuo);
    EXPECT_TRUE(e.slErrores.join(u'|').contains(
        QStringLiteral("El estudio contiene un selector del individuo. Acceda a la ventana de gestión y acepte.")))
        << e.slErrores.join(u'|').toStdString();
    e.slErrores.clear();
    e.slWarnings.clear();
    const QString sKrm = QFileInfo(sKrx).absolutePath() + QStringLiteral("/ESTUDIO.krm");
    ASSERT_TRUE(e.Guardar(sKrm));
    const TModeloApartado leido;
    NuevoEstudio(QStringLiteral("Sin título"));
    ASSERT_TRUE(DameEstudio()->CargarKRM(sKrm));
    // Kept in the study file's own form: the legacy reader leaves every
    // question's page number 0, the study file numbers them by page; a text's
    // old kind is not stored (1, or 6 for a link); the component order of a
    // grid question is its fields, one entry each; an empty right-hand text
    // of a row is not stored; a table's empty style classes are filled from
    // its styles on load; a style's name is a class name, without blanks.
    auto Tipos = [](TPregunta& q) {
        for (const auto& t : q.ListText) t->nTipo = t->sEnlace.isEmpty() ? 1 : 6;
    };
    for (int p = 0; p < leido.pEstudio->ListPag.Count(); ++p)
        for (const auto& q : leido.pEstudio->ListPag[p]->ListPreg) {
            q->nPag = p + 1;
            Tipos(*q);
            if (q->Bloque != 1) continue;
            q->ListCompo.Clear();
            for (int k = 1; k <= q->ListVar.Count(); ++k) {
                q->ListCompo.Add(std::make_unique<TComp>());
                q->ListCompo.Last()->nIndice = k;
                q->ListCompo.Last()->Tipo = TcVariable;
            }
        }
    Tipos(*leido.pEstudio->idEncabezado);
    for (const auto& t : leido.pEstudio->ListTablasItems) {
        for (const auto& fila : t->ilTextos)
            for (int k = fila->ilTxtTextosDcha.Count() - 1; k >= 0; --k)
                if (fila->ilTxtTextosDcha[k]->sTexto.isEmpty()) fila->ilTxtTextosDcha.Delete(k);
        for (auto [sClase, nEstilo] : {std::pair{&t->sClasePre, t->nEstiloPre}, std::pair{&t->sClasePie, t->nEstiloPie},
                                       std::pair{&t->sClaseCod, t->nEstiloCod}, std::pair{&t->sClaseText, t->nEstiloText},
                                       std::pair{&t->sClaseVars, t->nEstiloVars}}) {
            if (const TEstilo* st = leido.pEstudio->RetornaEstilo(nEstilo); st && sClase->isEmpty()) *sClase = st->Nombre;
            sClase->remove(u' ');
        }
    }
    for (const auto& st : leido.pEstudio->ListEstilos) st->Nombre.remove(u' ');
    EXPECT_EQ(DifiereDelActual(leido).toStdString(), "");
    EXPECT_EQ(DifiereSeccionesEstudio(*leido.pEstudio, *DameEstudio()).toStdString(), "");

    // The imported study with its selector awaiting acceptance: the dialog's OK.
    ASSERT_TRUE(AbrirEstudioKRX(sKrx, vistas)) << Mensajes();
    ASSERT_TRUE(gModelo.fRevisarSelIndividuo);
    TFormSelIndividuo dlg;
    dlg.Mostrar();
    dlg.btnAceptarClick();
    EXPECT_FALSE(gModelo.fRevisarSelIndividuo) << Mensajes();
    EXPECT_GE(BuscaVariable(QStringLiteral("SIND_SELECCIONADO1")), 0);   // generated
}

TEST_F(AperturaLegado, FueraDeSuCarpeta)
{
    QDir().mkpath(sEstudios + QStringLiteral("OTRA"));
    QFile::copy(RutaDatosPrueba(QStringLiteral("krx/estudio.krx")), sEstudios + QStringLiteral("OTRA/estudio.krx"));
    EXPECT_FALSE(AbrirEstudioKRX(sEstudios + QStringLiteral("OTRA/estudio.krx"), vistas));
    EXPECT_TRUE(r.Hay(QStringLiteral("El fichero seleccionado no se encuentra en la carpeta correcta.")));
}

}   // namespace
