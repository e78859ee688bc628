// No text of the start-up's windows is clipped in their font.
#include "EntornoApp.h"

#include "app/FRIni.h"
#include "app/FRLoadNav.h"
#include "app/FRPrinc.h"
#include "app/FRSplash.h"
#include "app/GlobalesApp.h"
#include "platform/TAdvNavBar.h"

#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

TEST(Aspecto, VentanasSinTextosRecortados)
{
    TEntornoApp ent;
    gApp.fExperimental = true;
    TFormPrinc* p = ent.CrearPrinc();
    p->resize(1280, 900);
    p->show();
    for (int i = 0; i < p->MenuPrinc->Count(); ++i)
        if (p->MenuPrinc->Item(i)->Tipo == TTipoItemMenu::Seccion) p->MenuPrinc->Expandir(p->MenuPrinc->Item(i), true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    EXPECT_TRUE(TextosRecortados(p).isEmpty()) << TextosRecortados(p).join(QLatin1Char('|')).toStdString();

    TFormini ini(p);
    for (int k = 1; k <= TFormini::nFilas; ++k) ini.PonerFila(k, QStringLiteral("ESTUDIO%1 - Un estudio con nombre largo").arg(k), QString());
    ini.Preparar();
    ini.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ini));
    EXPECT_TRUE(TextosRecortados(&ini).isEmpty()) << TextosRecortados(&ini).join(QLatin1Char('|')).toStdString();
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
