// New study and duplication through the creation wizard's stand-in, and the
// study commands of the "Archivo" section.
#include "EntornoApp.h"
#include "RespuestasPrueba.h"
#include "app/CicloEstudio.h"
#include "app/FRPrinc.h"
#include "app/FREditorHTML.h"
#include "app/GlobalesApp.h"
#include "platform/TNavegador.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/FRAsisEst.h"
#include "common/Config.h"
#include "common/Globales.h"
#include "model/EstudioActual.h"
#include "editing/Paginas.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "platform/TAdvNavBar.h"
#include "editing/RegistroVariables.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// Each test starts with the study ORIG open, saved with two pages. The modal executor plays the
// user of the wizard: a test sets sCodigo and sNombre before the command and reads nAsistentes and
// sTipoVisto after it. An empty sCodigo means Cancel.
class NuevoDuplicar : public ::testing::Test {
protected:
    void SetUp() override
    {
        sEstudios = CarpetaEstudiosPrueba();
        sOriginal = EstudioGuardadoPrueba(QStringLiteral("ORIG"), QStringLiteral("Original"));
        w = entorno.CrearPrinc();
        ASSERT_TRUE(w->AbrirKRM(sOriginal));
        // The extra page tells a copy from a new study: a copy keeps 2 pages, a new study has 1.
        // The study is then saved and opened again, so the tests begin with what is on disk.
        AnyadePagina(QStringLiteral("Segunda"));
        w->Guardar();
        ASSERT_TRUE(w->AbrirKRM(sOriginal));
        GuardarArchivosRecientes();
        EstablecerEjecutorModal([this](QDialog& d) {
            auto* a = qobject_cast<TFormAsisEst*>(&d);
            if (!a) return int(QDialog::Rejected);
            // Counted before the Cancel test below, so a cancelled wizard is still seen as opened.
            ++nAsistentes;
            sTipoVisto = a->sTipo;
            if (sCodigo.isEmpty()) return int(QDialog::Rejected);
            RellenarIdiomaAsistente(*a);
            a->EditCodigo->setText(sCodigo);
            a->EditNombre->setText(sNombre);
            // The dialog does not run its own event loop here, so its result is read directly. If
            // OK refuses the data, nothing closes the dialog and result() is still 0, Rejected.
            a->btnAceptarClick();
            return a->result();
        });
        r.men.clear();
    }
    // COPI gives sEstudios + COPI/COPI.KRM, so sEstudios has to end with a separator.
    QString Ruta(const QString& sCod) const { return sEstudios + sCod + QLatin1Char('/') + sCod + QStringLiteral(".KRM"); }
    QString Reciente(int k) const
    {
        return LeerConfigSiExiste(QStringLiteral("archivos"), QStringLiteral("archivo") + QString::number(k));
    }

    TEntornoApp entorno;
    TRespuestas r;
    TFormPrinc* w = nullptr;
    QString sEstudios, sOriginal;
    QString sCodigo, sNombre, sTipoVisto;
    int nAsistentes = 0;
};
}   // namespace

// The three calls build on one another: cancel, a refused code, then an accepted one. Cancelling
// here leaves an untitled study, while cancelling from the menu command keeps the open one, as the
// first row of NuevoDelMenu shows.
TEST_F(NuevoDuplicar, NuevoDesdeLaPantallaDeInicio)
{
    // Cancelled: an untitled study, not modified.
    EXPECT_FALSE(w->Nuevo());
    EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Sin título"));
    EXPECT_FALSE(DameEstudio()->fModificado);
    // A code the check refuses keeps the wizard open: OK does not close it.
    sCodigo = QStringLiteral("abcd");
    EXPECT_FALSE(w->Nuevo());
    EXPECT_TRUE(r.Hay(QStringLiteral("El código sólo puede contener caracteres alfanuméricos y el subrayado")));
    // OK: the start-up study under the wizard's code and name.
    sCodigo = QStringLiteral("NUEV");
    sNombre = QStringLiteral("Nuevo uno");
    w->CmbIdioma->clear();
    QStringList enviados;
    TFormEditorHTML editor;
    gApp.FormEditorHTML = &editor;
    // The scripts are collected in a list and the filtered list is compared with a one-element
    // list, so the check also fails if the style menu is sent twice.
    QObject::connect(editor.nav, &TNavegador::ScriptEnviado, [&](const QString& s) { enviados << s; });
    EXPECT_TRUE(w->Nuevo());
    // The HTML editor's style menu is the new study's.
    EXPECT_EQ(enviados.filter(QStringLiteral("stylos_txt = ")),
              QStringList{QStringLiteral("stylos_txt = ") + TFormEditorHTML::DameEstilosMenu()});
    // editor is a local, so the global pointer to it is cleared before it is destroyed.
    gApp.FormEditorHTML = nullptr;
    // The language box shows the new study's language at once.
    EXPECT_GT(w->CmbIdioma->count(), 0);
    EXPECT_GE(w->CmbIdioma->currentIndex(), 0);
    TEstudioQue* e = DameEstudio();
    EXPECT_EQ(e->sCodigo, QStringLiteral("NUEV"));
    EXPECT_EQ(e->sNomEst, QStringLiteral("Nuevo uno"));
    EXPECT_EQ(NumPaginas(), 1);
    EXPECT_EQ(DamePagina(1)->sNombre, QStringLiteral("Pantalla 1"));
    EXPECT_EQ(NumVariables(), 13);
    EXPECT_TRUE(gApp.fEstudioNuevo);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (NUEV.KRM  -  Nuevo uno)"));
    EXPECT_TRUE(sTipoVisto.isEmpty());
    // Its first save asks nothing about self-administered texts and lands in its folder.
    r.men.clear();
    w->Guardar();
    EXPECT_FALSE(r.Hay(QStringLiteral("textos autoadministrados")));
    EXPECT_TRUE(QFileInfo::exists(Ruta(QStringLiteral("NUEV"))));
    EXPECT_FALSE(DameEstudio()->fModificado);
}

// The caption names the code's study file in capitals, whatever file of
// that code the folder already holds.
TEST_F(NuevoDuplicar, TituloDelNuevoConSuCodigo)
{
    QDir().mkpath(sEstudios + QStringLiteral("NUEV"));
    // The file is empty and its name differs from the expected caption only in case. A caption
    // built from the name found on disk would show nuev.krm.
    QFile f(sEstudios + QStringLiteral("NUEV/nuev.krm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    sCodigo = QStringLiteral("NUEV");
    sNombre = QStringLiteral("Nuevo uno");
    ASSERT_TRUE(w->Nuevo());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (NUEV.KRM  -  Nuevo uno)"));
}

TEST_F(NuevoDuplicar, NuevoDelMenu)
{
    struct TCaso {
        const char* sNombre;
        bool fModificado;
        QString sCodigoActual;       // "AB": its save stops at the code check
        std::deque<int> respuestas;  // "¿Desea guardarlo?", then the writer's question
        bool fAsistente;
        QString sCodigoAsistente;    // empty: cancelled
        QString sCodigoFinal;
    };
    // The two rows that must stop before the wizard still carry NUEV as its code, so a wizard
    // opened by mistake would change the final code as well as the count. In the AB row the answer
    // Yes starts a save that stops at the code check, which ends the command with AB still
    // current.
    const TCaso casos[] = {
        {"sin cambios, cancelado", false, "ORIG", {}, true, "", "ORIG"},
        {"modificado, Cancelar", true, "ORIG", {nResCancelar}, false, "NUEV", "ORIG"},
        {"modificado, Si con el guardado parado", true, "AB", {nResSi}, false, "NUEV", "AB"},
        {"modificado, No", true, "ORIG", {nResNo}, true, "NUEV", "NUEV"},
        {"modificado, Si", true, "ORIG", {nResSi, nResSi}, true, "NUEV", "NUEV"},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // Opening ORIG again drops what the previous row left. The code and the modified flag are
        // then set in memory only, after the load that would overwrite them.
        ASSERT_TRUE(w->AbrirKRM(sOriginal));
        DameEstudio()->sCodigo = c.sCodigoActual;
        DameEstudio()->fModificado = c.fModificado;
        // The label is shown and the box emptied on purpose, so the checks below can tell that the
        // command hid the one and filled the other.
        w->lversion->setVisible(true);
        w->CmbIdioma->clear();
        r.cola = c.respuestas;
        nAsistentes = 0;
        sCodigo = c.sCodigoAsistente;
        sNombre = QStringLiteral("N");
        w->omNuevoItemClick();
        EXPECT_EQ(nAsistentes, c.fAsistente ? 1 : 0);
        EXPECT_EQ(DameEstudio()->sCodigo, c.sCodigoFinal);
        const bool fHecho = c.sCodigoFinal == QStringLiteral("NUEV");
        EXPECT_EQ(gApp.fEstudioNuevo, fHecho);
        if (!fHecho) continue;
        EXPECT_EQ(NumPaginas(), 1);
        EXPECT_TRUE(w->lversion->isHidden());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (NUEV.KRM  -  N)"));
        // AbrirKRM opened a study from disk at the top of the row, and its folder must not carry
        // over to the new one.
        EXPECT_TRUE(gEdicion.sDirEstudio.isEmpty());
        EXPECT_GE(w->CmbIdioma->currentIndex(), 0);
    }
}

TEST_F(NuevoDuplicar, Duplicar)
{
    struct TCaso {
        const char* sNombre;
        bool fOtroExiste;            // a file of the new code is there
        QString sCodigoNuevo;        // empty: wizard cancelled
        std::deque<int> respuestas;  // replace question, writer's question
        bool fEscrito;
    };
    // The queue is answered in order. A free code skips the replace question, so its single Yes
    // goes to the writer; with a file in the way the first answer is for the replacement and the
    // second for the writer.
    const TCaso casos[] = {
        {"cancelado", false, "", {}, false},
        {"codigo libre", false, "COPI", {nResSi}, true},
        {"otro existe, No", true, "COPI", {nResNo}, false},
        {"otro existe, Si, el escritor no", true, "COPI", {nResSi, nResNo}, false},
        {"otro existe, Si", true, "COPI", {nResSi, nResSi}, true},
    };
    const QByteArray original = LeerBytes(sOriginal);
    const QByteArray otro("otro estudio");
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.sNombre);
        // The rows share one folder, so what an earlier one wrote or planted there is removed;
        // otherwise fOtroExiste would not describe the disk.
        QDir(sEstudios + QStringLiteral("COPI")).removeRecursively();
        if (c.fOtroExiste) {
            QDir().mkpath(sEstudios + QStringLiteral("COPI"));
            QFile f(Ruta(QStringLiteral("COPI")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(otro);
        }
        ASSERT_TRUE(w->AbrirKRM(sOriginal));
        GuardarArchivosRecientes({QStringLiteral("/x/A.KRM")}, {QStringLiteral("A")});
        r.men.clear();
        r.cola = c.respuestas;
        nAsistentes = 0;
        sCodigo = c.sCodigoNuevo;
        sNombre = QStringLiteral("Copia");
        w->omDuplicarItemClick();
        EXPECT_EQ(nAsistentes, 1);
        EXPECT_EQ(sTipoVisto, QStringLiteral("copia"));
        EXPECT_EQ(LeerBytes(sOriginal), original);
        const QByteArray copia = LeerBytes(Ruta(QStringLiteral("COPI")));
        // No row may leave an *.anterior* file in the target folder. A folder that does not exist
        // lists as empty too.
        EXPECT_TRUE(QDir(sEstudios + QStringLiteral("COPI")).entryList({QStringLiteral("*.anterior*")}).isEmpty());
        if (c.sCodigoNuevo.isEmpty()) {
            EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("ORIG"));
            EXPECT_FALSE(gApp.fEstudioNuevo);
            continue;
        }
        // The copy is the current study under its new code, pages kept.
        EXPECT_EQ(DameEstudio()->sCodigo, QStringLiteral("COPI"));
        EXPECT_EQ(DameEstudio()->sNomEst, QStringLiteral("Copia"));
        EXPECT_EQ(NumPaginas(), 2);
        // The study in memory has become COPI even when No stopped the replacement or the write.
        // Only the file and the flags differ: unwritten, the study stays new and modified, and
        // fSalir is false.
        EXPECT_EQ(w->fSalir, c.fEscrito);
        EXPECT_EQ(gApp.fEstudioNuevo, !c.fEscrito);
        EXPECT_EQ(DameEstudio()->fModificado, !c.fEscrito);
        if (c.fOtroExiste) {
            EXPECT_EQ(copia == otro, !c.fEscrito);
        }
        if (c.fEscrito) {
            EXPECT_TRUE(r.Hay(QStringLiteral("Estudio guardado en:") + Ruta(QStringLiteral("COPI"))));
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Brelox Pelda (COPI.KRM  -  Copia)"));
            // Only a copy under a code that had no file goes to the recent list.
            EXPECT_EQ(Reciente(1), c.fOtroExiste ? QStringLiteral("/x/A.KRM") : Ruta(QStringLiteral("COPI")));
        } else {
            EXPECT_EQ(Reciente(1), QStringLiteral("/x/A.KRM"));
        }
    }
}

TEST_F(NuevoDuplicar, DuplicarConLongitudIncorrectaNo)
{
    ASSERT_TRUE(w->AbrirKRM(sOriginal));
    TVariableQue* v = DameVariable(NuevaVariable(QStringLiteral("P1"), tvMul, true));
    v->NuevosCodigosPropios();
    for (int k = 1; k <= 12; ++k) {
        auto cod = std::make_unique<TCodigoQue>();
        cod->DefCod = QString::number(k);
        v->Codigos->Add(std::move(cod));
    }
    // Codes 1 to 12 need two characters from 10 on, so a length of 1 is too short for this
    // variable.
    v->nLon1 = 1;
    DameEstudio()->fModificado = false;
    // The one answer, No, goes to the question about the wrong lengths and stops the write.
    r.cola = {nResNo};
    sCodigo = QStringLiteral("COPI");
    w->omDuplicarItemClick();
    EXPECT_TRUE(r.Hay(QStringLiteral("Existen variables cuya longitud es incorrecta.")));
    EXPECT_FALSE(w->fSalir);
    EXPECT_FALSE(QFileInfo::exists(Ruta(QStringLiteral("COPI"))));
    // Even after No the folder COPI and its longitudvars.txt are there; only the study file is
    // missing.
    EXPECT_TRUE(QFileInfo::exists(sEstudios + QStringLiteral("COPI/longitudvars.txt")));
    EXPECT_TRUE(gApp.fEstudioNuevo);
}

TEST_F(NuevoDuplicar, ComandosDeArchivo)
{
    // "Limpiar versiones" from its menu entry asks its question; No keeps the versions.
    const int nVersiones = DameEstudio()->ListVersiones.Count();
    // With no versions at the start, an unchanged count would prove nothing.
    ASSERT_GT(nVersiones, 0);
    r.cola = {nResNo};
    Q_EMIT w->MenuPrinc->ItemClick(w->ItemMenu(QStringLiteral("omLimpiarVersiones")));
    EXPECT_TRUE(r.Hay(QStringLiteral("Atención este proceso eliminará el historico de versiones.")));
    EXPECT_EQ(DameEstudio()->ListVersiones.Count(), nVersiones);
    EXPECT_FALSE(r.Hay(QStringLiteral("todavía no está disponible")));
    // "Guardar" from the menu and from Ctrl+G writes the study.
    for (int i = 0; i < 2; ++i) {
        // Cleared in each pass, or the message of the menu save would satisfy the check of the
        // action.
        r.men.clear();
        DameEstudio()->fModificado = true;
        if (i == 0) Q_EMIT w->MenuPrinc->ItemClick(w->ItemMenu(QStringLiteral("omGuardar")));
        else w->Accion(QStringLiteral("Guardar"))->trigger();
        EXPECT_TRUE(r.Hay(QStringLiteral("Estudio guardado en:") + sOriginal)) << i;
        EXPECT_FALSE(DameEstudio()->fModificado);
    }
    // "Nuevo" and "Duplicar cuestionario" open the wizard.
    for (const char* s : {"omNuevo", "omDuplicar"}) {
        // sCodigo is empty in this test, so the wizard is counted and then cancelled.
        nAsistentes = 0;
        Q_EMIT w->MenuPrinc->ItemClick(w->ItemMenu(QString::fromLatin1(s)));
        EXPECT_EQ(nAsistentes, 1) << s;
    }
}

TEST_F(NuevoDuplicar, AsistenteSinTextosRecortados)
{
    TFormAsisEst asis(w);
    asis.show();
    // Clipped texts depend on the final layout, so the window has to be exposed before they are
    // looked for.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&asis));
    EXPECT_TRUE(TextosRecortados(&asis).isEmpty()) << TextosRecortados(&asis).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(asis.windowTitle(), QStringLiteral("Asistente de creación de estudios"));
}
