// The about box: its label with the program's version, and its way out.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "languages/FRAcercaDe.h"
#include "languages/RegistroLenguas.h"
#include "model/VersionPrograma.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

// Checks how the about box gets its version text and that it can be opened by its class name. The
// constructor empties the shared static sVersion, and FormShow fills the label from the version
// block when no text is held.
TEST(AcercaDe, LaEtiquetaLlevaLaVersion)
{
    // A leftover value, set so that the check after construction shows it being emptied.
    TFormAcercaDe::sVersion = QStringLiteral("9.9");
    TFormAcercaDe d;
    EXPECT_TRUE(TFormAcercaDe::sVersion.isEmpty());   // emptied by every new box
    EXPECT_EQ(d.LabelVer->text(), QStringLiteral("Versión"));
    d.FormShow();
    // The test program may have no version block, so the expected label depends on what
    // LeerInfoVersion finds.
    TInfoVersion info;
    const bool fBloque = LeerInfoVersion(info);
    EXPECT_EQ(d.LabelVer->text(), fBloque ? QStringLiteral("Versión ") + info.sFileVersion : QStringLiteral("Versión"));
    // A version text already held is shown as it is.
    TFormAcercaDe::sVersion = QStringLiteral("1.2.3.4");
    d.FormShow();
    EXPECT_EQ(d.LabelVer->text(), QStringLiteral("Versión 1.2.3.4"));
    EXPECT_EQ(d.palette().color(QPalette::Window), QColor(228, 233, 237));
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_TRUE(TextosQueNoCaben(&d).isEmpty()) << TextosQueNoCaben(&d).join(u'\n').toStdString();
    EXPECT_TRUE(SalidasQueFallan(&d).isEmpty()) << SalidasQueFallan(&d).join(u'\n').toStdString();
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        d.show();
        QApplication::processEvents();
        d.grab().save(sDir + QStringLiteral("/acercade.png"));
    }
}

TEST(AcercaDe, SeAbrePorSuNombreDeClase)
{
    RegistrarDialogosLenguas();
    int nVistos = 0;
    EstablecerEjecutorModal([&](QDialog& dlg) {
        // The comparison adds 1 only when the dialog shown is the about box.
        nVistos += qobject_cast<TFormAcercaDe*>(&dlg) != nullptr;
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormAcercaDe")), int(QDialog::Accepted));
    EXPECT_EQ(nVistos, 1);
    // The hook refers to the local nVistos, so it must not run after this test.
    ReiniciarAbridores();
}
