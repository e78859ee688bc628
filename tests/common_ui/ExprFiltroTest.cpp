// The code-condition dialog: its appends, help, fit and ways out.
#include "EstudioAsistentes.h"
#include "common_ui/DialogosExpresiones.h"
#include "common_ui/FRExprFiltro.h"
#include "platform/TPngBitBtn.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using ExprFiltro = TEstudioAsistentes;

// The operators are appended at the end with their own surrounding spaces and no merging, so
// "P3=#" plus " Y ", " O " and " NO " leaves two spaces between neighbouring operators. Some steps
// click the button and others call its handler directly, and both must give the same text.
TEST_F(ExprFiltro, AnyadeOperadoresYCampos)
{
    TFormExprFiltro f;
    f.sLlamada = QStringLiteral("FormCodVar");
    f.listboxVar->addItems({"P1", "P2"});
    f.EditFiltro->setText(QStringLiteral("P3=#"));
    f.btnY->click();
    f.btnOClick();
    f.btnNo->click();
    EXPECT_EQ(f.EditFiltro->text(), "P3=# Y  O  NO ");
    f.EditFiltro->clear();
    f.btnSubCod->click();   // nothing selected
    EXPECT_EQ(f.EditFiltro->text(), "");
    // A field goes in as a whole bracketed condition, "(P1=#)", and a double click on its row
    // appends the same form as the button.
    f.listboxVar->setCurrentRow(0);
    f.btnSubCod->click();
    f.btnYClick();
    f.listboxVar->setCurrentRow(1);
    f.listboxVarDblClick();
    EXPECT_EQ(f.EditFiltro->text(), "(P1=#) Y (P2=#)");
}

TEST_F(ExprFiltro, AceptarYCancelarNoComprueban)
{
    TFormExprFiltro f;
    f.open();
    // The text ends in an operator and so is not a complete condition, yet accepting it must close
    // the dialog without a message.
    f.EditFiltro->setText(QStringLiteral("P1=# Y"));
    f.btnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    f.open();
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(registro.mensajes.isEmpty());
    // Cancelling does not restore an earlier text: the edit keeps what was typed.
    EXPECT_EQ(f.EditFiltro->text(), "P1=# Y");
}

TEST_F(ExprFiltro, TextosAyudaAjusteYSalidas)
{
    TFormExprFiltro f;
    EXPECT_EQ(f.Label1->text(),
              "Escriba la condición de forma genérica, sin particularizar para ningún código. El sistema construirá la "
              "condición adecuada para cada entrada. Por ejmplo P1=# Y NO P2=#. El texto # será sustituido por el valor "
              "del código en la fila de códigos donde se escriba la condición.");
    EXPECT_EQ(f.btnY->text(), " Y ");
    EXPECT_EQ(f.btnO->text(), " O ");
    EXPECT_EQ(f.btnNo->text(), " NO ");
    f.open();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.btnAyuda->click();
    // The help request is observed through the message recorder, which must hold exactly one
    // entry.
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_TRUE(registro.mensajes[0].sTexto.contains("10207"));
    f.reject();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(ExprFiltro, AbiertoPorSuClase)
{
    // Registration comes first because AbrirDialogo is given the dialog only as a class name.
    RegistrarDialogosExpresiones();
    // The callback stands in for the user while the dialog is modal, and the value it returns
    // becomes the dialog's result.
    EstablecerEjecutorModal([](QDialog& d) {
        QDialog* dlg = &d;
        auto* f = qobject_cast<TFormExprFiltro*>(dlg);
        // A wrong class or a caller name that did not arrive answers Accepted, which makes the
        // Rejected expectation below fail.
        if (!f || f->sLlamada != QLatin1String("FormCodVar")) return int(QDialog::Accepted);
        f->listboxVar->setCurrentRow(1);
        f->btnSubCodClick();
        return int(QDialog::Rejected);
    });
    QVariantMap p{{"sLlamada", "FormCodVar"}, {"listboxVar", QStringList{"P1", "P2"}}, {"EditFiltro", "NO "}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormExprFiltro"), nullptr, p), QDialog::Rejected);
    // The edited text comes back through the same map even though the dialog was rejected: "NO "
    // plus "(P2=#)".
    EXPECT_EQ(p.value("EditFiltro").toString(), "NO (P2=#)");
}

}   // namespace
