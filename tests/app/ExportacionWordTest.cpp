// "Exportar a Word" without the main window: the check's question, the code
// and its folder, the file name and its extension, the parts chosen and the
// message of the written document.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/CicloEstudio.h"
#include "common_ui/FRMosMen.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRSelImprimir.h"
#include "common_ui/SelectorArchivos.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "editing/SaltosFiltros.h"
#include "io/ExportarCuestionarioWord.h"
#include "platform/TMsWord.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>

namespace {

// Runs ExportarEstudioWord with nobody at the screen. SetUp replaces the file chooser and the
// parts dialog with functions that answer from the members below, so a test sets those members,
// calls Exportar and then looks at the requests, the dialog count, the messages and the disk.
class ExportacionWord : public ::testing::Test {
protected:
    void SetUp() override
    {
        CrearEstudioInicial();
        DameEstudio()->sCodigo = QStringLiteral("WORD1");
        DameEstudio()->sNomEst = QStringLiteral("Estudio Word");
        NuevaPregunta(1, QStringLiteral("Q1"));
        NuevoTexto(1, 1, QStringLiteral("Primera pregunta"));
        vistas.Titulo = [] { return QStringLiteral("Brelox Pelda"); };
        // The function reads the members at each call, so one test can change the answer between
        // two exports. Each request is kept for the checks.
        EstablecerSelectorArchivos([this](const TPeticionArchivo& p) {
            peticiones.append(p);
            TRespuestaArchivo res;
            res.fCancelado = fCancelarArchivo;
            res.sRuta = sElegido;
            res.nIndice = nIndice;
            return res;
        });
        EstablecerAbridor(QStringLiteral("TFormSelImprimir"), [this](QWidget*, QVariantMap& par) {
            ++nDialogos;
            // The real dialog is drawn only for a screenshot; the answer handed back does not
            // depend on it.
            if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
                TFormSelImprimir dlg;
                dlg.ChkTodo->click();
                dlg.show();
                QApplication::processEvents();
                dlg.grab().save(sDir + QStringLiteral("/exportacion_word.png"));
            }
            // The parts go back as one flag each, in the order of partes, so the place in the list
            // tells which part is meant.
            QVariantList l;
            for (bool f : partes) l << f;
            par.insert(QStringLiteral("Flags"), l);
            return nResultado;
        });
    }
    void TearDown() override
    {
        // Both functions hold this, and the registries outlive the fixture, so they must be
        // removed before it is destroyed.
        EstablecerAbridor(QStringLiteral("TFormSelImprimir"), nullptr);
        EstablecerSelectorArchivos({});
    }
    bool Exportar()
    {
        // Reset before each export: a false value afterwards was put there by the export itself.
        fSalir = true;
        return ExportarEstudioWord(fSalir, vistas);
    }
    QString Carpeta() const { return CarpetaEstudiosPrueba() + QStringLiteral("WORD1"); }
    QStringList Informados() const
    {
        QStringList l;
        // Only information messages are kept, as "caption|text"; warnings and questions are looked
        // up through r.
        for (const TMensaje& m : r.men)
            if (m.nTipo == unsigned(nMsgInfo)) l << m.sCaption + u'|' + m.sTexto;
        return l;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    TEntornoApp entorno;
    TRespuestas r;
    TVistasCiclo vistas;
    QList<TPeticionArchivo> peticiones;
    bool fCancelarArchivo = false, fSalir = true;
    QString sElegido;
    int nIndice = 1, nDialogos = 0, nResultado = QDialog::Accepted;
    TPartesWord partes{};
};

}   // namespace

TEST_F(ExportacionWord, EscribeElDocumentoYNoElEstudio)
{
    // The name has no extension; the export must add ".docx" by itself.
    sElegido = CarpetaEstudiosPrueba() + QStringLiteral("WORD1/cuestionario");
    partes[pwObservaciones] = true;
    ASSERT_TRUE(Exportar());
    EXPECT_TRUE(fSalir);
    EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("WORD1"));
    ASSERT_EQ(peticiones.size(), 1);
    EXPECT_TRUE(peticiones[0].fGuardar);
    EXPECT_EQ(peticiones[0].nIndice, 1);
    EXPECT_EQ(peticiones[0].sNombre, QStringLiteral("WORD1"));
    // absolutePath drops a trailing slash, so only the folder itself is compared.
    EXPECT_EQ(QDir(peticiones[0].sCarpeta).absolutePath(), QDir(Carpeta()).absolutePath());
    EXPECT_EQ(peticiones[0].slFiltros,
              (QStringList{QStringLiteral("Documento Word (*.docx)"), QStringLiteral("Documento Word 97-2003(*.doc)")}));
    // The folder does not exist before the export, so its message comes first and the one for the
    // document second.
    EXPECT_EQ(Informados(), (QStringList{QStringLiteral("Brelox Pelda|Nuevo directorio WORD1 creado"),
                                         QStringLiteral("Documento de Word|Fichero cuestionario.docx creado")}));
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        TFormMosMen m;
        m.setWindowTitle(r.men.last().sCaption);
        m.CargarOpc(r.men.last().nTipo, r.men.last().sTexto);
        m.show();
        QApplication::processEvents();
        m.grab().save(sDir + QStringLiteral("/documento_creado.png"));
    }
    TDocumentoLeido doc;
    QString e;
    // The file is read back from disk: the question's text comes from SetUp, and the heading
    // OBSERVACIONES from the part chosen above.
    ASSERT_TRUE(LeerDocumentoWord(sElegido + QStringLiteral(".docx"), doc, e)) << e.toStdString();
    bool fTexto = false, fObs = false;
    for (const TParrafoLeido& p : doc.parrafos) {
        fTexto = fTexto || p.sTexto == QStringLiteral("Primera pregunta");
        fObs = fObs || p.sTexto == QStringLiteral("OBSERVACIONES");
    }
    EXPECT_TRUE(fTexto);
    EXPECT_TRUE(fObs);
    // The study itself is not written.
    EXPECT_EQ(QDir(Carpeta()).entryList(QDir::Files), QStringList{QStringLiteral("cuestionario.docx")});
}

TEST_F(ExportacionWord, ExtensionSegunElFiltro)
{
    // Name typed, filter number, file expected and message expected. "c.doc" has its extension
    // replaced, while "d.docx" keeps its own and does not become "d.docx.docx".
    const struct {
        const char* sNombre;
        int nIndice;
        const char *sEscrito, *sMensaje;
    } casos[] = {
        {"a", 1, "a.docx", "Fichero a.docx creado"},
        // The 97-2003 filter: the layer writes an Open XML document, and the message names it.
        {"b", 2, "b.docx", "Fichero b.docx creado"},
        {"c.doc", 1, "c.docx", "Fichero c.docx creado"},
        {"d.docx", 2, "d.docx", "Fichero d.docx creado"},
    };
    for (const auto& c : casos) {
        r.men.clear();
        sElegido = Carpeta() + u'/' + QString::fromUtf8(c.sNombre);
        nIndice = c.nIndice;
        ASSERT_TRUE(Exportar()) << c.sNombre;
        EXPECT_TRUE(QFile::exists(Carpeta() + u'/' + QString::fromUtf8(c.sEscrito))) << c.sNombre;
        // Only the last message is compared, because the first case also reports the new folder.
        EXPECT_EQ(Informados().last(), QStringLiteral("Documento de Word|") + QString::fromUtf8(c.sMensaje));
    }
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("/b.doc")));
}

TEST_F(ExportacionWord, CadaPasoSePuedeDetener)
{
    // The save dialog cancelled: nothing asked after it, fSalir kept.
    fCancelarArchivo = true;
    // Cancelling the chooser stops the export before the parts dialog is reached.
    EXPECT_FALSE(Exportar());
    EXPECT_TRUE(fSalir);
    EXPECT_EQ(nDialogos, 0);
    // An empty name.
    fCancelarArchivo = false;
    sElegido.clear();
    // Accepted with an empty path: unlike a cancelled chooser, this sets fSalir to false.
    EXPECT_FALSE(Exportar());
    EXPECT_FALSE(fSalir);
    EXPECT_EQ(nDialogos, 0);
    // The parts dialog cancelled: nothing written, no message.
    sElegido = Carpeta() + QStringLiteral("/x");
    nResultado = QDialog::Rejected;
    r.men.clear();
    EXPECT_FALSE(Exportar());
    // The count runs through the whole test, so 1 means that the two earlier attempts never opened
    // the parts dialog.
    EXPECT_EQ(nDialogos, 1);
    EXPECT_FALSE(QFile::exists(sElegido + QStringLiteral(".docx")));
    EXPECT_TRUE(Informados().isEmpty());
    // A wrong code: its own warning, no file dialog.
    peticiones.clear();
    DameEstudio()->sCodigo = QStringLiteral("ab");
    EXPECT_FALSE(Exportar());
    // The list was emptied just before, so any entry would come from this attempt.
    EXPECT_TRUE(peticiones.isEmpty());
    // A template that cannot be read: its warning and no "creado".
    DameEstudio()->sCodigo = QStringLiteral("WORD1");
    DameEstudio()->sPlantilla = QStringLiteral("no_esta.dotx");
    // The parts dialog accepts again, so the failure can only come from the template.
    nResultado = QDialog::Accepted;
    r.men.clear();
    EXPECT_FALSE(Exportar());
    EXPECT_TRUE(r.Hay(QStringLiteral("no_esta.dotx")));
    // "Fichero" begins the message of a written document, so its absence shows that no success was
    // reported.
    EXPECT_FALSE(r.Hay(QStringLiteral("Fichero")));
    EXPECT_FALSE(QFile::exists(sElegido + QStringLiteral(".docx")));
}

TEST_F(ExportacionWord, LaPreguntaDelCompruebaRespondidaNo)
{
    const int n = NuevaVariable(QStringLiteral("P1"), tvCatNom, true);
    AnyadeVariablePreg(1, 1, n);
    // The jump goes to NOEXISTE, a variable the study does not have. This gives the check an error
    // to find, and with it the question to the user.
    NuevoSalto(n, QStringLiteral("NOEXISTE"), QStringLiteral("P1=1"), QString(), QStringLiteral("var"), 0, false);
    sElegido = Carpeta() + QStringLiteral("/x");
    // The queued answer is given to the question. "No" ends the export before the file chooser
    // opens, as the empty request list shows.
    r.cola = {nResNo};
    EXPECT_FALSE(Exportar());
    EXPECT_FALSE(fSalir);
    EXPECT_EQ(r.Preguntas(), 1);
    EXPECT_TRUE(r.Hay(QStringLiteral("¿Desea guardar el cuestionario?")));
    EXPECT_TRUE(peticiones.isEmpty());
    // Yes goes on to the document.
    r.cola = {nResSi};
    // The faulty jump is still there, so the same question returns and only the answer has
    // changed.
    EXPECT_TRUE(Exportar());
    EXPECT_TRUE(QFile::exists(sElegido + QStringLiteral(".docx")));
}
