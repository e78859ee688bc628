/*
 * Drives the progress window through its static calls: Mostrar creates the single instance, Inc
 * and Dec move it, Actualizar starts a new count and Cerrar destroys it. Steps and bar positions
 * are counted apart, because a long task has more steps than the bar has positions: nPos holds the
 * steps and nBlock how many of them make one position. The instance is shared by the whole
 * program, so the fixture resets the state after every test.
 */
#include "AjusteTextos.h"
#include "common_ui/EstadoComunUI.h"
#include "common_ui/FRBarPro.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

class BarPro : public ::testing::Test {
protected:
    void TearDown() override { ReiniciarEstadoComunUI(); }
    // Needs a live window: it dereferences the instance without checking it.
    static QProgressBar* Barra() { return TFormBarPro::Instancia()->pbBarra; }
    static void Pasos(int n)
    {
        for (int i = 0; i < n; ++i) TFormBarPro::Inc();
    }
};

}

TEST_F(BarPro, StepsPerBarPosition)
{
    struct Caso {
        int nMax, nMaximo, nBlock;
        QList<QPair<int, int>> pasosValor;   // total steps so far -> bar position
    };
    // With 3000 steps, 3000 / 300 gives blocks of 10. The first step of a block moves the bar, so
    // step 1 shows 1, step 10 still shows 1 and step 11 shows 2. With 1001 steps the division
    // truncates to 3, and step 898, the first of block 300, already fills the bar.
    const QList<Caso> casos = {
        {500, 500, 1, {{1, 1}, {499, 499}, {500, 500}}},
        {1000, 1000, 1, {{1000, 1000}}},
        {3000, 300, 10, {{1, 1}, {10, 1}, {11, 2}, {2999, 300}, {3000, 300}}},
        // 334 moves are asked for a bar of 300 positions: it stays full.
        {1001, 300, 3, {{1, 1}, {897, 299}, {898, 300}, {1001, 300}}},
        {0, 0, 1, {{5, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nMax);
        TFormBarPro::Mostrar(nullptr, "Cargando KRM", c.nMax);
        ASSERT_NE(TFormBarPro::Instancia(), nullptr);
        EXPECT_EQ(Barra()->maximum(), c.nMaximo);
        EXPECT_EQ(TFormBarPro::Instancia()->nBlock, c.nBlock);
        EXPECT_EQ(Barra()->value(), 0);
        int nHechos = 0;
        for (auto [nPasos, nValor] : c.pasosValor) {
            // The table holds running totals, so only the difference is stepped: going from 1 to
            // 10 takes nine more calls.
            Pasos(nPasos - nHechos);
            nHechos = nPasos;
            EXPECT_EQ(Barra()->value(), nValor) << "after " << nPasos << " steps";
        }
        // The step count goes on when the bar cannot move: with a maximum of 0, five steps leave
        // nPos at 5 and the bar at 0.
        EXPECT_EQ(TFormBarPro::Instancia()->nPos, nHechos);
        TFormBarPro::Cerrar();
    }
}

TEST_F(BarPro, ShowsTitleBarAndFirstMessageLabel)
{
    TFormBarPro::Mostrar(nullptr, "Creación de flujo", 10);
    TFormBarPro* f = TFormBarPro::Instancia();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->windowTitle(), "Creación de flujo");
    EXPECT_EQ(f->labelEsperar->text(), "Espere por favor, se está procesando la información...");
    EXPECT_TRUE(f->pbBarra->isVisible());
    EXPECT_TRUE(f->labelMen1->isVisible());
    EXPECT_FALSE(f->labelMen2->isVisible());
    // At least the designed 314 x 85; wider or taller only where the texts need it.
    EXPECT_GE(f->width(), 314);
    EXPECT_GE(f->height(), 85);
    EXPECT_EQ(TextosQueNoCaben(f), QStringList());
}

TEST_F(BarPro, LabelsAndMessages)
{
    TFormBarPro::Mostrar(nullptr, "Pegando páginas", 10);
    TFormBarPro* f = TFormBarPro::Instancia();
    TFormBarPro::ActivarLabel("Abriendo fichero");
    // An empty text is ignored and the previous one stays.
    TFormBarPro::ActivarLabel("");
    EXPECT_EQ(f->labelEsperar->text(), "Abriendo fichero");

    // Switching to messages hides the bar, and it stays hidden until Show brings it back.
    TFormBarPro::ActivarMen("Página 3");
    TFormBarPro::Men("Variable P1");
    EXPECT_FALSE(f->pbBarra->isVisible());
    EXPECT_EQ(f->labelMen1->text(), "Página 3");
    EXPECT_TRUE(f->labelMen2->isVisible());
    EXPECT_EQ(f->labelMen2->text(), "Variable P1");

    TFormBarPro::Show();
    EXPECT_TRUE(f->pbBarra->isVisible());
}

TEST_F(BarPro, ActualizarRestartsCountingButKeepsThePosition)
{
    TFormBarPro::Mostrar(nullptr, "Uno", 100);
    Pasos(40);
    TFormBarPro::Actualizar("Dos", 3000);
    TFormBarPro* f = TFormBarPro::Instancia();
    EXPECT_EQ(f->windowTitle(), "Dos");
    EXPECT_EQ(f->labelEsperar->text(), "Dos");
    EXPECT_EQ(f->nPos, 0);
    EXPECT_EQ(f->nBlock, 10);
    // The bar moves relative to where it stands, not to a position worked out from nPos. It stays
    // at 40 after the restart, and the first step of the new count takes it to 41 although nPos is
    // then only 1.
    EXPECT_EQ(f->pbBarra->value(), 40);
    TFormBarPro::Inc();
    EXPECT_EQ(f->pbBarra->value(), 41);
    TFormBarPro::Dec();
    EXPECT_EQ(f->pbBarra->value(), 40);
}

TEST_F(BarPro, OneWindowAtATimeAndCerrarDestroysIt)
{
    TFormBarPro::Mostrar(nullptr, "Uno", 10);
    // QPointer turns null when its object is destroyed, so the test can see the deletion without
    // touching the old window. It is checked with no event processing in between, so the
    // destruction has to be immediate.
    QPointer<TFormBarPro> primera = TFormBarPro::Instancia();
    TFormBarPro::Mostrar(nullptr, "Dos", 10);
    EXPECT_TRUE(primera.isNull());
    ASSERT_NE(TFormBarPro::Instancia(), nullptr);

    QPointer<TFormBarPro> segunda = TFormBarPro::Instancia();
    TFormBarPro::Cerrar();
    EXPECT_TRUE(segunda.isNull());
    EXPECT_EQ(TFormBarPro::Instancia(), nullptr);
    // Calls without a window do nothing.
    TFormBarPro::Inc();
    TFormBarPro::ActivarMen("x");
    TFormBarPro::Cerrar();
}

TEST_F(BarPro, DiesWithItsOwner)
{
    auto* padre = new QWidget;
    TFormBarPro::Mostrar(padre, "Uno", 10);
    // Deleting the owner takes the window with it without a call to Cerrar. Instancia must then be
    // null, or the Inc below would reach a destroyed object.
    delete padre;
    EXPECT_EQ(TFormBarPro::Instancia(), nullptr);
    TFormBarPro::Inc();
}

TEST_F(BarPro, CentredOnTheScreenNotOnItsOwner)
{
    QWidget padre;
    // A small owner in the top left corner keeps its centre well away from that of the screen, so
    // centring on the wrong one would show.
    padre.setGeometry(0, 0, 200, 120);
    padre.show();
    TFormBarPro::Mostrar(&padre, "Uno", 10);
    const QPoint centro = padre.screen()->availableGeometry().center();
    EXPECT_EQ(TFormBarPro::Instancia()->frameGeometry().center(), centro);
    TFormBarPro::Cerrar();
}
