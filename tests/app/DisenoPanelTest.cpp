// The main window's property panel, its dialogs of styles, CSS and
// auto-positioning, the navigation-bar drop-downs and the side views.
#include "AjusteTextos.h"
#include "EntornoApp.h"

#include "app/FRPrinc.h"
#include "platform/TAdvNavBar.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(DisenoPanel, BarraDeNavegacionSinTextosApretados)
{
    TEntornoApp ent;
    TFormPrinc* p = ent.CrearPrinc();
    p->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
    // One section at a time, as the user opens them: the whole bar shows every row.
    for (const char* s : {"SecArchivo", "SecEdicion", "SecInsertar", "SecHerramientas", "SecIdioma", "SecAyuda"}) {
        p->MenuPrinc->Pulsar(p->ItemMenu(QString::fromLatin1(s)));
        QTest::qWait(20);
        const QStringList fallos = TextosQueNoCaben(p->NavMenuPrinc);
        EXPECT_TRUE(fallos.isEmpty()) << s << "\n" << fallos.join(QLatin1Char('\n')).toStdString();
    }
    // Every section open: more rows than the window is high. The rows keep
    // their height and the bar scrolls.
    for (int i = 0; i < p->MenuPrinc->Count(); ++i)
        if (p->MenuPrinc->Item(i)->Tipo == TTipoItemMenu::Seccion) p->MenuPrinc->Expandir(p->MenuPrinc->Item(i), true);
    QTest::qWait(50);
    const QStringList fallos = TextosQueNoCaben(p->MenuPrinc);
    EXPECT_TRUE(fallos.isEmpty()) << fallos.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(p->MenuPrinc->height(), p->height());
    EXPECT_TRUE(p->NavMenuPrinc->Desplazamiento()->verticalScrollBar()->isVisible());
    for (int i = 0; i < p->MenuPrinc->Count(); ++i) {
        const QWidget* fila = p->MenuPrinc->Item(i)->Control();
        if (fila->isVisible()) EXPECT_GE(fila->height(), fila->sizeHint().height()) << fila->objectName().toStdString();
    }
}
