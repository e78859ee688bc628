// The export selection: the 18 flags in the export's order.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/FRSelImprimir.h"
#include "dialogs/modules/RegistroModulos.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {
using TFlags = std::array<bool, TFormSelImprimir::nFlags>;
// These tests drive the export selection dialog through its check boxes and compare the flags it
// returns with an expected set. Flags builds that set from 1-based numbers: the listed ones get
// the opposite of fResto, so Flags({10}, true) is everything on except index 9. The last test ties
// those numbers to the boxes by checking their names in order.
TFlags Flags(std::initializer_list<int> marcadas, bool fResto = false)
{
    TFlags f;
    f.fill(fResto);
    for (int n : marcadas) f[size_t(n - 1)] = !fResto;
    return f;
}
}   // namespace

TEST(SelImprimir, LosCuatroCasos)
{
    struct Caso {
        const char* sNombre;
        std::function<void(TFormSelImprimir&)> accion;
        TFlags esperadas;
    } casos[] = {
        {"OK de entrada", [](TFormSelImprimir&) {}, Flags({1, 2, 3})},
        {"todo menos tarjetas",
         [](TFormSelImprimir& d) {
             // One click on the master box turns everything on; the second click then clears flag
             // 10 alone.
             d.ChkTodo->click();
             d.chktarjetas->click();
         },
         Flags({10}, true)},
        {"desmarcar todo",
         [](TFormSelImprimir& d) {
             // The second click also clears the three boxes that start checked, so the result is
             // empty and not {1, 2, 3}.
             d.ChkTodo->click();
             d.ChkTodo->click();
         },
         Flags({})},
    };
    for (const Caso& c : casos) {
        TFormSelImprimir d;
        EXPECT_FALSE(d.ChkTodo->isChecked());
        // open() returns at once, unlike exec(), so the test can go on to click the buttons
        // itself.
        d.open();
        c.accion(d);
        d.btnAceptar->click();
        EXPECT_EQ(d.result(), QDialog::Accepted) << c.sNombre;
        EXPECT_EQ(d.Flags(), c.esperadas) << c.sNombre;
    }
    // Cancel: the opener reads Rejected and exports nothing.
    RegistrarDialogosModulos();
    // The runner takes the place of the modal loop: it presses Cancel, found by object name, and
    // hands the result back to AbrirDialogo.
    EstablecerEjecutorModal([](QDialog& d) {
        d.findChild<QPushButton*>(QStringLiteral("btnCancelar"))->click();
        return d.result();
    });
    QVariantMap p;
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormSelImprimir"), nullptr, p), int(QDialog::Rejected));
    ReiniciarAbridores();
}

TEST(SelImprimir, OrdenNombresYAjuste)
{
    TFormSelImprimir d;
    const char* aNombres[] = {"chkFiltros", "chkSaltos", "chkControles", "chkrefer", "chkvaldef", "chkreftxt",
                              "chkInciinicio", "chkincifinal", "chkobs", "chktarjetas", "chkReftabitems", "ChkRotVar",
                              "ChkRotFilTab", "ChkRotCodTab", "ChkTextExt", "ChkCondCod", "ChkCondFilTab",
                              "ChkCondCodTab"};
    // Position in this array is the flag number less one: chktarjetas at index 9 is the flag 10
    // used above.
    const auto c = d.Casillas();
    for (int i = 0; i < TFormSelImprimir::nFlags; ++i)
        EXPECT_EQ(c[size_t(i)]->objectName(), QString::fromLatin1(aNombres[i]));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Exportación"));
    EXPECT_EQ(SalidasQueFallan(&d), QStringList());
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    EXPECT_EQ(TextosQueNoCaben(&d), QStringList());
}
