// No text of the start-up's windows is clipped in their font.
#include "EntornoApp.h"

#include "app/FRIni.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "platform/TAdvNavBar.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include "app/FRDisPag.h"
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(Aspecto, VentanasSinTextosRecortados)
{
    TEntornoApp ent;
    // Set before the window is created, so that it already holds while the window builds itself.
    gApp.fExperimental = true;
    TFormPrinc* p = ent.CrearPrinc();
    p->resize(1280, 900);
    p->show();
    // The sections are opened first, so that the texts of their items are on screen when the check
    // runs.
    for (int i = 0; i < p->MenuPrinc->Count(); ++i)
        if (p->MenuPrinc->Item(i)->Tipo == TTipoItemMenu::Seccion) p->MenuPrinc->Expandir(p->MenuPrinc->Item(i), true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    EXPECT_TRUE(TextosRecortados(p).isEmpty()) << TextosRecortados(p).join(QLatin1Char('|')).toStdString();

    TFormini ini(p);
    // Rows count from 1. The long names are set before Preparar() and make the check demanding.
    for (int k = 1; k <= TFormini::nFilas; ++k) ini.PonerFila(k, QStringLiteral("ESTUDIO%1 - Un estudio con nombre largo").arg(k), QString());
    ini.Preparar();
    ini.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ini));
    EXPECT_TRUE(TextosRecortados(&ini).isEmpty()) << TextosRecortados(&ini).join(QLatin1Char('|')).toStdString();
    // Choosing another row may change what is shown, so the texts are measured again.
    ini.menu->setCurrentRow(1);
    EXPECT_TRUE(TextosRecortados(&ini).isEmpty()) << TextosRecortados(&ini).join(QLatin1Char('|')).toStdString();

    TFormLoadNav carga(p);
    carga.ActCarga(QStringLiteral("Diseñador"));
    carga.show();
    EXPECT_TRUE(TextosRecortados(&carga).isEmpty()) << TextosRecortados(&carga).join(QLatin1Char('|')).toStdString();

    TFormSplash splash;
    splash.show();
    EXPECT_TRUE(TextosRecortados(&splash).isEmpty()) << TextosRecortados(&splash).join(QLatin1Char('|')).toStdString();
}

// The design panel shows its whole content at the usual screen sizes, on
// either side tab; the page bar stays on top while the design view is hidden.
TEST(Aspecto, PanelDeDisenoEnteroYBarraArriba)
{
    // Each size gets its own environment and window, so no layout carries over from the previous
    // size.
    for (const QSize tam : {QSize(1600, 1000), QSize(1280, 1024)}) {
        SCOPED_TRACE(tam.width());
        TEntornoApp ent;
        TFormPrinc* p = ent.CrearPrinc();
        p->resize(tam);
        p->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
        QWidget* c = p->NavDisenyo->Contenido();
        QWidget* vista = p->NavDisenyo->Desplazamiento()->viewport();
        // Tab 1 is measured before and after a visit to tab 0, which catches a layout that is
        // right only the first time.
        for (int nTab : {1, 0, 1}) {
            p->ControlPag->setCurrentIndex(nTab);
            p->ControlPag->currentWidget()->setFocus();
            QApplication::processEvents();
            // Content no wider than the viewport and placed at x 0 means that nothing is hidden or
            // scrolled away sideways.
            EXPECT_LE(c->width(), vista->width()) << nTab;
            EXPECT_EQ(c->x(), 0) << nTab;
            // The panel's rectangle is converted to the window's coordinates, so that it can be
            // tested against the window's own area.
            const QRect r(p->NavDisenyo->mapTo(p, QPoint(0, 0)), p->NavDisenyo->size());
            EXPECT_TRUE(p->rect().contains(r)) << r.x() << "+" << r.width() << " in " << p->width();
        }
        p->FormdisPag->hide();
        QApplication::processEvents();
        // Measured from the top of PanNav: with the design view hidden, the bar may sit at most 4
        // pixels down.
        EXPECT_LE(p->panbot->mapTo(p->PanNav, QPoint(0, 0)).y(), 4);
        // The window is destroyed while its environment still exists; ent goes at the end of the
        // round.
        delete p;
    }
}
