/*
 * Checks the window that lists load warnings and errors: its text, its accept button, its help
 * topics and the way it is launched. The help test reads recorded messages, and the last test
 * replaces the modal executor to inspect the dialog without showing it.
 */
#include "common_ui/EstadoComunUI.h"
#include "common_ui/FRErrores.h"
#include "common_ui/InstalarDialogos.h"
#include "common_ui/RegistroDialogos.h"
#include "common/Progreso.h"
#include "platform/TPngBitBtn.h"
#include "TestSupport.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(FormErrores, ListsErrorsThenWarnings)
{
    TFormErrores f;
    // Successive calls append, one entry per line, so the order of the calls is the order on
    // screen.
    f.AnyadirLineas({"Salto 1 de P1: P2=", "Filtro 2 de P3: X>"});
    f.AnyadirLineas({"La variable P9 no tiene códigos"});
    EXPECT_EQ(f.windowTitle(), "Avisos y errores en la carga del cuestionario");
    EXPECT_EQ(f.Memo->toPlainText(), "Salto 1 de P1: P2=\nFiltro 2 de P3: X>\nLa variable P9 no tiene códigos");
    EXPECT_TRUE(f.Memo->isReadOnly());
}

TEST(FormErrores, AceptarTakesTheFocusAndAnswers1)
{
    TFormErrores f;
    // open() returns at once, unlike exec(), so the test can go on to click the button.
    f.open();
    EXPECT_EQ(f.focusWidget(), f.btnAceptar);
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), 1);
}

TEST(FormErrores, HelpButtonAndF1ShowTheirTopics)
{
    // The temporary folder holds no help pages, so each request ends as a recorded message naming
    // its topic. That tells the button's topic, 10182, from that of F1, 10031.
    TCarpetaProgramaTemporal programa;
    TRegistroMensajes registro;
    TFormErrores f;
    f.btnAyuda->click();
    EXPECT_EQ(f.ACAyuda->shortcut(), QKeySequence(Qt::Key_F1));
    f.ACAyuda->trigger();
    ASSERT_EQ(registro.mensajes.size(), 2);
    EXPECT_TRUE(registro.mensajes[0].sTexto.contains("10182"));
    EXPECT_TRUE(registro.mensajes[1].sTexto.contains("10031"));
    ReiniciarEstadoComunUI();
}

// The warnings of a load or a save go through the program's modal executor,
// so a way out that answers every dialog (a signal) is never held by them.
TEST(FormErrores, LosAvisosDeCargaPasanPorElEjecutorModal)
{
    InstalarDialogosComunes();
    QStringList slVistos;
    // The lambda captures slVistos by reference, so it must not be called after this test returns.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormErrores*>(&d)) slVistos << f->Memo->toPlainText();
        return int(QDialog::Accepted);
    });
    MostrarAvisosCarga({"Aviso uno"});
    ReiniciarAbridores();
    EXPECT_EQ(slVistos, QStringList{"Aviso uno"});
}
