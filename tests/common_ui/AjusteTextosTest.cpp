// Every shared dialog shows its whole texts: the fit check over messages of
// each kind, the progress window, the load warnings and the help window.
#include "AjusteTextos.h"
#include "TestSupport.h"
#include "common_ui/FRAyuda.h"
#include "common_ui/FRBarPro.h"
#include "common_ui/FRErrores.h"
#include "common_ui/FRMosMen.h"
#include "common/Mensajes.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString sCorto = QStringLiteral("Estudio guardado.");
// Far too long for one line, so the windows must wrap it and grow.
const QString sLargo = QStringLiteral(
    "Se han localizado los siguientes avisos en el proceso de guardado de cuestionario que impiden una ejecución "
    "correcta del flujo del mismo. Verifique el flujo correcto del mismo. ¿Desea guardar el cuestionario de todas "
    "formas? Ha habido un error al cargar el estudio en la carpeta de estudios del programa.");

// Shows each of six kinds of message with a short, a long and a three-line text, 18 windows in
// all, and expects no clipped text in any.
TEST(AjusteTextos, MensajesDeCadaTipo)
{
    // The casts give the braced list one element type, which the loop needs.
    for (unsigned nTipo : {unsigned(nMsgInfo), unsigned(nMsgAviso), unsigned(nMsgError), unsigned(nMsgSiNo), unsigned(nMsgSiNoCancelar), unsigned(nMsgBotones)})
        for (const QString& s : {sCorto, sLargo, QStringLiteral("Ha habido un error al cargar el estudio\r/tmp/a.krm\rno es JSON")}) {
            TFormMosMen f;
            f.sbot1 = QStringLiteral("&Reemplazar");
            f.sbot2 = QStringLiteral("&Conservar");
            f.CargarOpc(nTipo, s);
            // The fit is measured on a shown window, since Qt settles the layout of its widgets
            // when showing it.
            f.show();
            EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << nTipo << " " << s.toStdString();
        }
}

// CR, LF and CR LF must each count as one line break. Msg keeps the text exactly as given, while
// the label shows three lines; a CR LF taken as two breaks would give five.
TEST(AjusteTextos, UnCRPartelaLineaDelMensaje)
{
    for (const char* sSalto : {"\r", "\n", "\r\n"}) {
        TFormMosMen f;
        const QString s = QStringLiteral("Ha habido un error al cargar el estudio") + QLatin1String(sSalto) +
                          QStringLiteral("/tmp/a.krm") + QLatin1String(sSalto) + QStringLiteral("motivo");
        f.CargarOpc(nMsgAviso, s);
        EXPECT_EQ(f.Msg, s);
        EXPECT_EQ(f.lmen->text().split(u'\n').size(), 3) << sSalto;
        const QFontMetrics fm(f.lmen->font());
        EXPECT_GE(f.TextRect.height(), 3 * fm.height());
        // The limit is the width of the first two lines joined, so a break that was measured as
        // ordinary text would fail here.
        EXPECT_LT(f.TextRect.width(), fm.horizontalAdvance(QStringLiteral("Ha habido un error al cargar el estudio/tmp/a.krm")));
    }
}

// The window is reached through static calls on one shared instance, so each step changes the same
// window and checks the fit again. Cerrar at the end keeps it from staying open for later tests.
TEST(AjusteTextos, BarraDeProgresoConYSinMensaje)
{
    TFormBarPro::Mostrar(nullptr, QStringLiteral("Guardar KRM"), 10);
    TFormBarPro* f = TFormBarPro::Instancia();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(TextosQueNoCaben(f), QStringList());
    TFormBarPro::Men(QStringLiteral("Guardando páginas del cuestionario"));
    // isVisibleTo asks whether the label would show if f were shown, so the check does not depend
    // on the window itself being visible.
    EXPECT_TRUE(f->labelMen2->isVisibleTo(f));
    EXPECT_EQ(TextosQueNoCaben(f), QStringList());
    TFormBarPro::ActivarMen(QStringLiteral("Abriendo fichero de estudio muy largo con un nombre extenso.krm"));
    EXPECT_EQ(TextosQueNoCaben(f), QStringList());
    TFormBarPro::ActivarLabel(sLargo);
    EXPECT_EQ(TextosQueNoCaben(f), QStringList());
    TFormBarPro::Cerrar();
}

TEST(AjusteTextos, AvisosDeCargaYAyuda)
{
    TFormErrores e;
    e.AnyadirLineas({sLargo, sCorto});
    e.show();
    EXPECT_EQ(TextosQueNoCaben(&e), QStringList());
    // Names under .invalid are reserved and never resolve, so no page can load from this address.
    TFormAyuda a(QStringLiteral("https://ayuda.invalid/"));
    a.show();
    EXPECT_EQ(TextosQueNoCaben(&a), QStringList());
}

// The check itself catches a clipped text.
TEST(AjusteTextos, LaComprobacionVeUnTextoCortado)
{
    QWidget w;
    auto* l = new QLabel(QStringLiteral("Espere por favor, se está procesando la información..."), &w);
    l->setObjectName(QStringLiteral("l"));
    // 40 pixels cannot hold the sentence, so the label is clipped by its own size.
    l->setGeometry(0, 0, 40, 20);
    w.resize(200, 50);
    w.show();
    EXPECT_EQ(TextosQueNoCaben(&w).size(), 1);
    // The label is wider now, but it starts at 180 in a window 200 wide, so just 20 pixels of it
    // can be seen.
    l->setGeometry(180, 0, 400, 20);   // cut by its parent
    EXPECT_EQ(TextosQueNoCaben(&w).size(), 1);
    // With the label at its natural size and the window 10 pixels wider, nothing may be reported:
    // the check must also accept a text that fits.
    l->adjustSize();
    l->move(0, 0);
    w.resize(l->width() + 10, 50);
    EXPECT_EQ(TextosQueNoCaben(&w), QStringList());
}

}   // namespace
