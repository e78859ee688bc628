// Typing into the grids of real dialogs with real key events: a character
// typed on a cell replaces its content, Return commits and moves on.
#include "EntornoApp.h"
#include "FamiliasDialogos.h"

#include "app/Arranque.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Componentes.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"
#include "model/TVariableQue.h"
#include "persistence/AperturaEstudio.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// The tab pages that hold w brought to the front.
void Mostrar(QWidget* w)
{
    for (QWidget* h = w; h && h->parentWidget(); h = h->parentWidget())
        if (auto* t = qobject_cast<QTabWidget*>(h->parentWidget()->parentWidget()); t && t->indexOf(h) >= 0)
            t->setCurrentWidget(h);
}
}   // namespace

TEST(TecleoGrids, UnCaracterReemplazaYReturnGuardaEnCadaDialogo)
{
    TEntornoApp ent;
    TFamiliasDialogos familias;
    const int nVar = EstudioDeUnCampo(QStringLiteral("TECLEO"));

    struct Caso {
        const char* sClase;
        const char* sGrid;
        int c, r;
        const char* sAntes;      // the cell's content before typing ("" leaves what the dialog put)
        const char* sTecleo;
        const char* sDespues;    // the cell after Return
        int nc, nr;              // the current cell after Return
    } casos[] = {
        {"TFormCuadro", "gridCod", 1, 1, "", "Uno", "Uno", 2, 1},
        {"TFormCuadro", "gridCod", 2, 1, "", "2", "2", 3, 1},          // the prefilled code is replaced, not "12"
        {"TFormCuadro", "gridCod", 2, 1, "1", "1", "1", 3, 1},         // "1" over "1" stays "1"
        {"TFormCuadro", "Gridtextos", 1, 1, "", "Fila", "Fila", 2, 1},
        {"TformSalVar", "grid", 2, 1, "", "EDAD>1", "EDAD>1", 3, 1},
        {"TformSalVar", "grid", 3, 1, "vieja", "Nueva", "Nueva", 1, 1},   // the trailing row: no entry yet
        {"TFormValDefVar", "grid", 1, 1, "3", "5", "5", 2, 1},
    };
    const QVariantMap parametros{{QStringLiteral("ilVar"), QVariantList{nVar}}, {QStringLiteral("nVar"), nVar},
                                 {QStringLiteral("sTipo"), QStringLiteral("var")}};
    for (const Caso& k : casos) {
        bool fVisto = false;
        EstablecerEjecutorModal([&](QDialog& dlg) {
            fVisto = true;
            dlg.show();
            QApplication::setActiveWindow(&dlg);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg)) << k.sClase;
            auto* g = dlg.findChild<TAdvStringGrid*>(QString::fromUtf8(k.sGrid));
            EXPECT_TRUE(g) << k.sClase << " " << k.sGrid;
            if (!g) return int(QDialog::Rejected);
            Mostrar(g);
            QApplication::processEvents();
            if (*k.sAntes) g->SetCells(k.c, k.r, QString::fromUtf8(k.sAntes));
            g->setFocus();
            g->SetCelda(k.c, k.r);
            // Each key goes where the keyboard is, as a user's would.
            for (const QChar ch : QString::fromUtf8(k.sTecleo)) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QWidget* editor = QApplication::focusWidget();
            EXPECT_NE(editor, g) << k.sClase << " " << k.sGrid << ": no editor opened";
            if (editor) QTest::keyClick(editor, Qt::Key_Return);
            EXPECT_EQ(g->Cells(k.c, k.r), QString::fromUtf8(k.sDespues)) << k.sClase << " " << k.sGrid;
            EXPECT_EQ(g->Col(), k.nc) << k.sClase << " " << k.sGrid;
            EXPECT_EQ(g->Row(), k.nr) << k.sClase << " " << k.sGrid;
            dlg.hide();
            return int(QDialog::Rejected);
        });
        QVariantMap p = parametros;
        AbrirDialogo(QString::fromUtf8(k.sClase), nullptr, p);
        EXPECT_TRUE(fVisto) << k.sClase;
    }
}
