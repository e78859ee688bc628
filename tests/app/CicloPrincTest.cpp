// The main window's open, recent and closing roads over the save.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/Arranque.h"
#include "app/CicloEstudio.h"
#include "app/FRPrinc.h"
#include "app/GlobalesApp.h"
#include "app/Terminacion.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "expr/TablasCompilador.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTranslator>
#include <csignal>

namespace {
// Exercises the main window's ways of replacing or leaving a study, with scripted answers standing
// in for the user. Before each test a study with code ABCD is written to disk, and the file picker
// is replaced by a function that records the request and answers from fixture fields. The tests
// then put a second study, code AB, in the window, so the current code tells whether an opening
// really replaced it. The later tests add view set-up, re-read settings, downloaded files and
// termination signals, and put back the process-wide hooks they change.
class CicloPrinc : public ::testing::Test {
protected:
    void SetUp() override
    {
        sFichero = EstudioGuardadoPrueba(QStringLiteral("ABCD"), QStringLiteral("Uno"));
        ASSERT_TRUE(QFile::exists(sFichero));
        GuardarArchivosRecientes();
        w = entorno.CrearPrinc();
        // The picker never shows a dialog: it logs the request, then answers with whatever the
        // test left in sElegido and nIndice. An empty sElegido counts as a cancelled dialog.
        EstablecerSelectorArchivos([this](const TPeticionArchivo& p) {
            peticiones.append(p);
            TRespuestaArchivo res;
            res.fCancelado = sElegido.isEmpty();
            res.sRuta = sElegido;
            res.nIndice = nIndice;
            return res;
        });
    }
    // The installed picker captures this fixture, so it has to be taken out before the fixture is
    // destroyed.
    void TearDown() override { EstablecerSelectorArchivos({}); }
    // An unsaved modified study whose save stops at the code check.
    void EstudioQueNoSeGuarda()
    {
        // The new study must exist before its fields are set. Its code AB is what holds the save
        // back: CierreTrasGuardarParado changes it to ABCD and the same save goes through.
        CrearEstudioInicial();
        DameEstudio()->sCodigo = QStringLiteral("AB");
        DameEstudio()->fModificado = true;
    }

    TEntornoApp entorno;
    TRespuestas r;
    TFormPrinc* w = nullptr;
    QString sFichero, sElegido;
    // Filter positions count from 1, so 1 is the krm filter and 2 the krx one.
    int nIndice = 1;
    QList<TPeticionArchivo> peticiones;
};
}   // namespace

TEST_F(CicloPrinc, Abrir)
{
    struct TCaso {
        const char* sNombre;
        bool fModificado;      // the current study, whose save stops
        int nRespuesta;        // to "¿Desea guardarlo?"
        QString sElegido;      // empty: cancelled
        int nIndice;
        bool fAbre;
        bool fDialogo;
    };
    // The save question comes before the picker. In the last row Yes starts a save that stops, so
    // no dialog is requested; in the first, No leads to the dialog, which is then cancelled. The
    // third row picks an existing krm file but answers with filter 2, and nothing opens.
    const TCaso casos[] = {
        {"cancelado", true, nResNo, QString(), 1, false, true},
        {"krm", false, nResNo, sFichero, 1, true, true},
        {"krm bajo el filtro krx", false, nResNo, sFichero, 2, false, true},
        {"modificado, No", true, nResNo, sFichero, 1, true, true},
        {"modificado, Si sin guardar", true, nResSi, sFichero, 1, false, false},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // Each row starts from a fresh AB study, because an earlier row may have left ABCD open.
        // The modified flag it sets is then overridden by the row's own.
        EstudioQueNoSeGuarda();
        DameEstudio()->fModificado = c.fModificado;
        sElegido = c.sElegido;
        nIndice = c.nIndice;
        peticiones.clear();
        r.cola = {c.nRespuesta};
        EXPECT_EQ(w->Abrir(), c.fAbre);
        EXPECT_EQ(peticiones.size(), c.fDialogo ? 1 : 0);
        EXPECT_EQ(DameEstudio()->sCodigo, c.fAbre ? QStringLiteral("ABCD") : QStringLiteral("AB"));
        // Answering No does not discard the changes by itself: if the dialog is then cancelled,
        // the study is still marked modified.
        if (!c.fAbre) {
            EXPECT_EQ(DameEstudio()->fModificado, c.fModificado);
        }
        if (c.fAbre) {
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (ABCD.KRM  -  Uno)"));
        }
        // When the save stopped there is no request to look at, and indexing the empty list would
        // be invalid.
        if (peticiones.isEmpty()) continue;
        EXPECT_EQ(peticiones[0].sCarpeta, gComun.sCarpetaEstudios);
        // This is the filter the window proposes, 1 in every row, whereas c.nIndice is the filter
        // the picker hands back.
        EXPECT_EQ(peticiones[0].nIndice, 1);
        ASSERT_EQ(peticiones[0].slFiltros.size(), 2);
        // Both spellings are needed where file names are case sensitive, since saved studies end
        // in .KRM.
        EXPECT_TRUE(peticiones[0].slFiltros[0].contains(QStringLiteral("*.krm")));
        EXPECT_TRUE(peticiones[0].slFiltros[0].contains(QStringLiteral("*.KRM")));
    }
}

TEST_F(CicloPrinc, AbrirReciente)
{
    const QString sFalta = QFileInfo(sFichero).path() + QStringLiteral("/../FALT/FALT.KRM");
    // The missing file is entry 1 and the real one entry 2, matching the numbers passed to
    // AbrirReciente, which count from 1.
    GuardarArchivosRecientes({sFalta, sFichero}, {QStringLiteral("f"), QStringLiteral("Uno")});
    EstudioQueNoSeGuarda();
    // With nothing to save, no question comes first and the call goes straight to the missing
    // file.
    DameEstudio()->fModificado = false;
    w->AbrirReciente(1);
    EXPECT_TRUE(r.Hay(QStringLiteral("El fichero a cargar no existe, compruebe la ruta de acceso")));
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("AB"));
    // Yes with a save that stops: nothing opens.
    EstudioQueNoSeGuarda();
    r.cola = {nResSi};
    w->AbrirReciente(2);
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("AB"));
    EXPECT_TRUE(DameEstudio()->fModificado);
    // No: the recent study opens and goes to the top of the list.
    r.cola = {nResNo};
    // The stopped save left the AB study modified, so the question is asked again here.
    w->AbrirReciente(2);
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("ABCD"));
    // The new order must reach both the stored settings and the window's own list; archivo1
    // corresponds to position 0 of slFich.
    EXPECT_EQ(LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo1")), sFichero);
    EXPECT_EQ(w->slFich.value(0), sFichero);
    // An empty entry does nothing.
    r.men.clear();
    // Only two paths were stored, so entry 12 has none. The messages are cleared first because the
    // missing-file warning would still be among them.
    w->AbrirReciente(12);
    EXPECT_TRUE(r.men.isEmpty());
}

namespace {
class TDiccionarioFecha : public QTranslator {
public:
    QString translate(const char*, const char* sTexto, const char*, int) const override
    {
        // A null string tells Qt that there is no translation, so every text other than Fecha
        // keeps its source wording.
        return QByteArray(sTexto) == "Fecha" ? QStringLiteral("Date") : QString();
    }
    // No translation file is loaded, so the base class would report itself empty and
    // installTranslator would return false.
    bool isEmpty() const override { return false; }
};
}   // namespace

// The function templates are rebuilt in the interface language when the
// window first shows and when a study is opened from the menu or the recent list.
TEST_F(CicloPrinc, PlantillasEnElIdiomaDeLaInterfaz)
{
    const QString sEspanol = QString::fromUtf8("AÑOS(<Fecha>,<Fecha>)"), sIngles = QString::fromUtf8("AÑOS(<Date>,<Date>)");
    GuardarArchivosRecientes({sFichero}, {QStringLiteral("Uno")});
    TDiccionarioFecha dic;
    ASSERT_TRUE(QCoreApplication::installTranslator(&dic));
    // Rebuilds the templates without the dictionary, then installs it again without rebuilding.
    // The table therefore stays in Spanish, and a later English entry can only come from the step
    // under test.
    auto vuelve = [&] {
        QCoreApplication::removeTranslator(&dic);
        PlantillasFunciones();
        QCoreApplication::installTranslator(&dic);
        return TablasCompilador().ListaPlantillas[1];
    };
    EXPECT_EQ(vuelve(), sEspanol);
    w->show();
    QApplication::processEvents();
    EXPECT_EQ(TablasCompilador().ListaPlantillas[1], sIngles);
    EXPECT_EQ(vuelve(), sEspanol);
    sElegido = sFichero;
    EXPECT_TRUE(w->Abrir());
    EXPECT_EQ(TablasCompilador().ListaPlantillas[1], sIngles);
    EXPECT_EQ(vuelve(), sEspanol);
    DameEstudio()->fModificado = false;
    w->AbrirReciente(1);
    EXPECT_EQ(TablasCompilador().ListaPlantillas[1], sIngles);
    // The tables outlive the test, so they are rebuilt in Spanish once the dictionary is out.
    QCoreApplication::removeTranslator(&dic);
    PlantillasFunciones();
    w->hide();
}

TEST_F(CicloPrinc, CierreTrasGuardarParado)
{
    EstudioQueNoSeGuarda();
    r.cola = {nResSi};
    EXPECT_FALSE(w->FormCloseQuery());
    EXPECT_FALSE(w->fSalir);
    EXPECT_TRUE(DameEstudio()->fModificado);
    // With this code the save completes, so the same Yes now lets the window close and clears the
    // modified flag.
    DameEstudio()->sCodigo = QStringLiteral("ABCD");
    r.cola = {nResSi};
    EXPECT_TRUE(w->FormCloseQuery());
    EXPECT_FALSE(DameEstudio()->fModificado);
}

TEST_F(CicloPrinc, AbrirPreparaLasVistas)
{
    // A study saved in the mobile style opens with that style shown.
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    DameEstudio()->sVisEstilo = QStringLiteral("MOBILE");
    w->Guardar();
    // Each value set here differs from what the reopening must produce; otherwise the checks below
    // could pass without it doing anything.
    w->visestandard->setChecked(true);
    w->sVisEstiloTemp = QStringLiteral("RWD");
    w->ControlPag->setCurrentWidget(w->AdvCampos);
    w->CmbIdioma->clear();
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    EXPECT_TRUE(w->vismobile->isChecked());
    EXPECT_EQ(w->btnVis->property("imagen").toInt(), 1);
    EXPECT_EQ(w->btnVis->text(), QStringLiteral("Mobile"));
    EXPECT_TRUE(w->sVisEstiloTemp.isEmpty());
    EXPECT_EQ(w->ControlPag->currentWidget(), w->advArbol);
    EXPECT_GT(w->CmbIdioma->count(), 0);
    // The style menu: the button shows the chosen style's name.
    const struct {
        int nEstilo;
        const char* sTexto;
        const char* sEstudio;
    } estilos[] = {{0, "Estándar", "ESTANDAR"}, {1, "Mobile", "MOBILE"}, {2, "RWD", "RWD"}, {1, "Mobile", "MOBILE"}};
    // Mobile appears twice so that it is reached both from the standard style and from RWD. The
    // study stores the unaccented ESTANDAR while the button reads Estándar.
    for (const auto& c : estilos) {
        w->EstiloVisualizacion(c.nEstilo);
        EXPECT_EQ(w->btnVis->text(), QString::fromUtf8(c.sTexto));
        EXPECT_EQ(DameEstudio()->sVisEstilo, QString::fromLatin1(c.sEstudio));
    }
}

// The open road sets the design view up for the opened study: not rotated,
// its saved zoom step applied, its page height and styles in the window.
TEST_F(CicloPrinc, AbrirVistaSinRotarConSuZoomYSuAltura)
{
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    w->nIndZoom = 8;
    w->ActZoom();
    DameEstudio()->LongY = 900;
    w->Guardar();
    // The file now holds zoom step 8 and height 900. The window is moved away from both, so the
    // values checked later must come from the file.
    w->nIndZoom = 2;
    w->ActZoom();
    w->btnRotarClick();
    ASSERT_TRUE(w->fRotado);
    w->nAltoDiseno = -1;
    // This entry belongs to no style of the study, so it disappears only if the list is rebuilt
    // rather than added to.
    w->ComboEstilo->addItem(QStringLiteral("viejo"));
    w->LisVarDrag = 3;
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    EXPECT_EQ(w->LisVarDrag, -1);   // no drag of the field list since the open
    EXPECT_FALSE(w->fRotado);
    EXPECT_EQ(w->btnRotar->property("ImageIndex").toInt(), 0);
    EXPECT_EQ(w->nIndZoom, 8);
    EXPECT_EQ(w->labelzoom->text(), QStringLiteral("125%"));
    EXPECT_EQ(w->nAltoDiseno, 900);
    EXPECT_EQ(w->ComboEstilo->findText(QStringLiteral("viejo")), -1);
    EXPECT_EQ(w->ComboEstilo->count(), DameEstudio()->ListEstilos.Count());
}

// The open dialog starts in the studies folder of the settings as they are now.
TEST_F(CicloPrinc, AbrirReleeLaCarpetaDeEstudios)
{
    const QString sAntes = LeerConfig(QStringLiteral("database"), QStringLiteral("pathestudios"));
    const QString sOtra = QFileInfo(sFichero).path() + QStringLiteral("/../../otros");
    QDir().mkpath(sOtra);
    ASSERT_TRUE(EscribirConfig(QStringLiteral("database"), QStringLiteral("pathestudios"), sOtra));
    // sElegido is empty, so the dialog counts as cancelled, but the request with its starting
    // folder is still recorded.
    w->omAbrirItemClick();
    EscribirConfig(QStringLiteral("database"), QStringLiteral("pathestudios"), sAntes);
    CargarConfigRutas();
    ASSERT_EQ(peticiones.size(), 1);
    // The path was built with parent steps in it, so both sides are normalised before comparing.
    EXPECT_EQ(QDir::cleanPath(peticiones[0].sCarpeta), QDir::cleanPath(sOtra));
}

TEST_F(CicloPrinc, AbrirArchivoDescargado)
{
    // Through the hook the transfer dialogs call.
    LlenarEnlacesApp();
    ASSERT_TRUE(AbrirArchivoDescargadoApp(sFichero));
    EXPECT_EQ(QFileInfo(DameEstudio()->sFichero).fileName().toUpper(), QFileInfo(sFichero).fileName().toUpper());
    if (w->CombListContr->count() > 0) {
        EXPECT_EQ(w->CombListContr->currentIndex(), 0);
    }
    // A file outside its study folder is refused with the loader's warning.
    const QString sFuera = QFileInfo(sFichero).path() + QStringLiteral("/../FUERA.KRM");
    // The copy has valid contents, which leaves its location as the only reason for refusal.
    QFile::copy(sFichero, sFuera);
    EXPECT_FALSE(w->AbrirArchivoDescargado(sFuera));
    ReiniciarEnlacesApp();
}

TEST_F(CicloPrinc, UnaSenalDeTerminacionGuardaSinEsperarRespuesta)
{
    // A close that is refused (the code check stops the save) still ends the loop.
    EstudioQueNoSeGuarda();
    int nSalir = 0;
    r.men.clear();
    Terminar(SIGTERM, [this] { return w->close(); }, [&] { ++nSalir; });
    EXPECT_TRUE(Terminando());
    EXPECT_EQ(nSalir, 1);
    EXPECT_TRUE(r.men.isEmpty());   // nothing waited on the user's answer
    // Terminating is a lasting state, so it is reset before the second half can act as a normally
    // running program.
    ReiniciarTerminacion();
    ReiniciarAbridores();
    EstablecerRespondedorMensajes([this](const TMensaje& m) {
        r.men.append(m);
        return nResSi;
    });

    // Saved, then changed; a modal dialog is open when the signal comes.
    DameEstudio()->fModificado = false;
    ASSERT_TRUE(w->AbrirKRM(sFichero));
    DameEstudio()->sNomEst = QStringLiteral("Cambiado al terminar");
    DameEstudio()->fModificado = true;
    QDialog abierto;
    abierto.setModal(true);
    // Shown with show() rather than exec(), the dialog is modal but does not block the test.
    abierto.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &abierto);
    r.men.clear();
    nSalir = 0;
    Terminar(SIGTERM, [this] { return w->close(); }, [&] { ++nSalir; });
    EXPECT_EQ(nSalir, 1);
    EXPECT_FALSE(abierto.isVisible());
    EXPECT_EQ(abierto.result(), int(QDialog::Rejected));
    EXPECT_TRUE(r.men.isEmpty());
    EXPECT_FALSE(DameEstudio()->fModificado);
    // Reading the file back proves the change reached the disk, beyond the cleared flag.
    QFile f(sFichero);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Cambiado al terminar"));
    ReiniciarTerminacion();
    ReiniciarAbridores();
    EstablecerRespondedorMensajes([this](const TMensaje& m) {
        r.men.append(m);
        return nResSi;
    });
}

TEST_F(CicloPrinc, LaSenalLlegaAlBucleDeEventos)
{
    int nCerrar = 0, nSalir = 0;
    ASSERT_TRUE(InstalarTerminacion([&] { return ++nCerrar > 0; }, [&] { ++nSalir; }));
    std::raise(SIGTERM);
    // The actions run from the event loop, not inside raise(), so the test waits up to five
    // seconds for them.
    EXPECT_TRUE(EsperarHasta([&] { return nSalir == 1; }, 5000));
    EXPECT_EQ(nCerrar, 1);
    ReiniciarTerminacion();
    ReiniciarAbridores();
    EstablecerRespondedorMensajes({});
    // Default handling is restored because the installed actions refer to local counters that end
    // with this test.
    for (const int s : {SIGTERM, SIGINT, SIGHUP}) std::signal(s, SIG_DFL);
}
