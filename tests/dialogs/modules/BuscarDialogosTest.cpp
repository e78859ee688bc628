// The two search dialogs: the search input and the result list.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRBuscar.h"
#include "dialogs/modules/FRDialogoBuscar.h"
#include "dialogs/modules/RegistroModulos.h"
#include "platform/TImageList.h"
#include "platform/TImageListBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

// Text made only of blanks counts as empty, but the check does not trim what is stored: " edad "
// is accepted and keeps both of its blanks.
TEST(DialogoBuscar, AbreConNombreYSoloAceptaTextoNoVacio)
{
    TFormDialogoBuscar dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Buscar"));
    ASSERT_EQ(dlg.ComboTipo->count(), 2);
    EXPECT_EQ(dlg.ComboTipo->itemText(0), QStringLiteral("Variable, tabla, multimedia"));
    EXPECT_EQ(dlg.ComboTipo->itemText(1), QStringLiteral("Texto"));
    EXPECT_EQ(dlg.ComboTipo->currentIndex(), 0);
    // open() returns at once, unlike exec(), so the test itself can type and click while the
    // dialog is up.
    dlg.open();
    QApplication::processEvents();
    // Blanks only: neither OK nor Enter closes it.
    dlg.Texto->setText(QStringLiteral("   "));
    dlg.btnAceptar->click();
    EXPECT_TRUE(dlg.isVisible());
    QTest::keyClick(dlg.Texto, Qt::Key_Return);
    EXPECT_TRUE(dlg.isVisible());
    dlg.Texto->setText(QStringLiteral(" edad "));
    QTest::keyClick(dlg.Texto, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.Texto->text(), QStringLiteral(" edad "));   // Enter was swallowed, the text kept
}

TEST(DialogoBuscar, CancelarYSalidas)
{
    TFormDialogoBuscar dlg;
    dlg.Texto->setText(QStringLiteral("x"));
    dlg.open();
    dlg.btnCancelar->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(SalidasQueFallan(&dlg), QStringList());
    dlg.show();
    EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList());
}

// OK needs a current row, while a double click both chooses the item and accepts the dialog.
TEST(Buscar, ListaVaciaYAceptarSoloConSeleccion)
{
    TFormBuscar dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Buscar"));
    EXPECT_EQ(dlg.ImageListVarNum->count(), 0);
    EXPECT_EQ(dlg.ImageListVarNum->ImageList(), dlg.BolasNuevas);
    dlg.ImageListVarNum->addItems({QStringLiteral("A"), QStringLiteral("B")});
    dlg.open();
    QApplication::processEvents();
    // With -1 the list has no current item, so the click on OK finds nothing to accept and the
    // dialog stays open.
    dlg.ImageListVarNum->setCurrentRow(-1);
    dlg.btnAceptar->click();
    EXPECT_TRUE(dlg.isVisible());
    // A double-click closes it with that item chosen.
    QListWidgetItem* it = dlg.ImageListVarNum->item(1);
    const QRect r = dlg.ImageListVarNum->visualItemRect(it);
    // The events go to the viewport because that is the widget in which an item view receives the
    // mouse. The point comes from visualItemRect, which uses the same coordinates.
    QTest::mouseClick(dlg.ImageListVarNum->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(dlg.ImageListVarNum->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.ImageListVarNum->currentRow(), 1);
    EXPECT_EQ(SalidasQueFallan(&dlg), QStringList());
    dlg.resize(600, dlg.height());
    dlg.show();
    EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList());
    // The texts have to fit at a narrow width too, not only at the 600 set above.
    dlg.resize(311, dlg.height());
    EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList());
}

// Checks the map shared by opener and caller: values put in it set up the dialog, and after the
// dialog closes the same map holds what was entered or chosen.
TEST(RegistroModulos, AbridoresPasanLoQueElLlamadorLee)
{
    RegistrarDialogosModulos();
    EXPECT_TRUE(DialogoRegistrado(QStringLiteral("TFormDialogoBuscar")));
    EXPECT_TRUE(DialogoRegistrado(QStringLiteral("TFormBuscar")));
    // The icon starts at -2 because -1 is itself a value used in "Iconos". A result of 1 can then
    // only come from the dialog.
    int nAncho = 0, nItems = 0, nIcono = -2;
    // One executor serves both dialogs, and the qobject_cast tells which one is being run.
    EstablecerEjecutorModal([&](QDialog& d_) {
        QDialog* d = &d_;
        if (auto* b = qobject_cast<TFormDialogoBuscar*>(d)) {
            b->Texto->setText(QStringLiteral("abc"));
            b->ComboTipo->setCurrentIndex(1);
            return int(QDialog::Accepted);
        }
        auto* r = qobject_cast<TFormBuscar*>(d);
        nAncho = r->width();
        nItems = r->ImageListVarNum->count();
        nIcono = r->ImageListVarNum->GetImageIndex(1);
        r->ImageListVarNum->setCurrentRow(2);
        return int(QDialog::Accepted);
    });
    QVariantMap p;
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormDialogoBuscar"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(p.value(QStringLiteral("Texto")).toString(), QStringLiteral("abc"));
    EXPECT_EQ(p.value(QStringLiteral("ComboTipo")).toInt(), 1);
    QPixmap px(16, 16);
    px.fill(Qt::red);
    // "Iconos" has one entry per caption, an index into "Imagenes". Caption "b", at position 1,
    // has index 1 and so gets the second pixmap, which is what GetImageIndex(1) reports.
    QVariantMap q{{QStringLiteral("Width"), 600},
                  {QStringLiteral("Captions"), QStringList{"a", "b", "c"}},
                  {QStringLiteral("Iconos"), QVariantList{-1, 1, 0}},
                  {QStringLiteral("Imagenes"), QVariantList{px, px}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormBuscar"), nullptr, q), QDialog::Accepted);
    EXPECT_EQ(nAncho, 600);
    EXPECT_EQ(nItems, 3);
    EXPECT_EQ(nIcono, 1);
    // The row chosen in the executor, 2, comes back under a key that the caller had not put in the
    // map.
    EXPECT_EQ(q.value(QStringLiteral("ItemIndex")).toInt(), 2);
    ReiniciarAbridores();
}
