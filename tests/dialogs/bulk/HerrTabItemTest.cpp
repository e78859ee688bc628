#include "dialogs/bulk/FRHerrTabItem.h"

#include "AjusteTextos.h"
#include "EntornoTabItem.h"
#include "DialogoHerramienta.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class HerrTabItem : public EntornoTabItem {
protected:
    void SetUp() override
    {
        EntornoTabItem::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        Tablero("T", 3)->sClasePre = U("pre");
        Tablero("M", 2, {{"A"}, {"B"}});
        Est().fModificado = false;
    }
    void TearDown() override
    {
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoTabItem::TearDown();
    }
    TFormHerrTabItem& Abrir() { return AbrirHerramienta(dlg); }
    QLineEdit* Editar(TAdvStringGrid* g, int c, int r)
    {
        EditarCelda(dlg->TabsTablas, dlg->Edicion, g, c, r);
        return dlg->EditDe(g);
    }
    std::unique_ptr<TFormHerrTabItem> dlg;
};

TEST_F(HerrTabItem, ControlesYSalidas)
{
    RegistrarDialogosHerramientas();
    EXPECT_TRUE(DialogoRegistrado(U("TFormHerrTabItem")));
    TFormHerrTabItem& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas tabla de items"));
    ASSERT_EQ(f.TabsTablas->count(), nPestanasTabItem);
    EXPECT_EQ(f.TabsTablas->tabText(ptiFoco), U("Desactivar foco"));
    EXPECT_EQ(f.TabsTablas->currentIndex(), ptiNombre);
    EXPECT_EQ(f.lbSaltos->text(), U("Saltos:"));
    EXPECT_EQ(f.GridNombre->Cells(4, 0), U("Nuevo nombre"));
    EXPECT_EQ(f.gridTexto->Cells(5, 0), U("pie"));
    EXPECT_EQ(f.ListVarSinFoco->count(), 2);
    EXPECT_EQ(f.nIdiomas, 5);
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(HerrTabItem, TeclasYEditores)
{
    TFormHerrTabItem& f = Abrir();
    // Enter opens the special values' editor on its current cell.
    f.TabsTablas->setCurrentIndex(ptiEsp);
    f.gridEsp->setFocus();
    f.gridEsp->SetCelda(5, 1);
    QTest::keyClick(f.gridEsp, Qt::Key_Return);
    QLineEdit* e = f.EditDe(f.gridEsp);
    ASSERT_TRUE(e->isVisible());
    QTest::keyClicks(e, U("9"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.gridEsp->Cells(5, 1), U("9"));
    // Left at the start of column 4 goes to the last column of the row above.
    e = Editar(f.gridEsp, 4, 2);
    e->setCursorPosition(0);
    QTest::keyClick(e, Qt::Key_Left);
    EXPECT_EQ(f.gridEsp->Col(), 6);
    EXPECT_EQ(f.gridEsp->Row(), 1);
    f.Edicion->SalirEditor();
    // New names are typed in capitals.
    e = Editar(f.GridNombre, 4, 1);
    e->clear();
    QTest::keyClicks(e, U("nue"));
    EXPECT_EQ(e->text(), U("NUE"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.GridNombre->Cells(4, 1), U("NUE"));
    // A jump's target in the trailing row makes it an entry.
    e = Editar(f.GridSaltos, 2, 1);
    QTest::keyClicks(e, U("@FINALIZAR@"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.GridSaltos->Cells(0, 1), U("1"));
    EXPECT_EQ(f.GridSaltos->RowCount(), 3);
    // A control's condition does not; its table name does.
    e = Editar(f.GridControl, 2, 1);
    QTest::keyClicks(e, U("T_1=1"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.GridControl->RowCount(), 2);
    e = Editar(f.GridControl, 1, 1);
    QTest::keyClicks(e, U("T"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.GridControl->RowCount(), 3);
    // A filter's condition pasted without a line end makes it an entry at the next
    // commit of any of its text boxes.
    f.TabsTablas->setCurrentIndex(ptiFiltros);
    QApplication::clipboard()->setText(U("T\t@FINALIZAR@\tT_1=1"));
    f.GridFiltros->SetCelda(1, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.GridFiltros->RowCount(), 2);
    e = Editar(f.GridFiltros, 4, 1);
    QTest::keyClicks(e, U("d"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(f.GridFiltros->Cells(0, 1), U("1"));
    EXPECT_EQ(f.GridFiltros->RowCount(), 3);
    // The codes' text box keeps in columns 1, 2, 5 and 6 the limit it had last.
    const std::pair<int, int> aLimites[] = {{4, 1024}, {6, 1024}, {1, 1024}, {3, 255}, {5, 255}, {2, 255}};
    for (const auto& [c, n] : aLimites) {
        e = Editar(f.GridCodigos, c, 1);
        EXPECT_EQ(e->maxLength(), n) << c;
        f.Edicion->SalirEditor();
    }
}

TEST_F(HerrTabItem, CopiarPegarEliminar)
{
    TFormHerrTabItem& f = Abrir();
    f.TabsTablas->setCurrentIndex(ptiEsp);
    TAdvStringGrid* g = f.gridEsp;
    g->SetSelection({0, 1, 6, 1});
    f.btnCopiar->click();
    // Three blanks for the empty values, a TAB before CR LF, and the cells emptied again.
    EXPECT_EQ(QApplication::clipboard()->text(), U("1\tT\t\tNormal\t \t \t \t\r\n"));
    EXPECT_EQ(g->Cells(4, 1), QString());
    // Ctrl+V starts at the current cell; the next line starts at column 4.
    QApplication::clipboard()->setText(U("a\r\nb\r\n"));
    g->SetCelda(5, 1);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(5, 1), U("a"));
    EXPECT_EQ(g->Cells(4, 2), U("b"));
    EXPECT_EQ(g->Cells(5, 2), QString());
    // Copy leaves an open editor open and copies the grid's stored text.
    QLineEdit* e = Editar(f.GridNombre, 4, 1);
    e->setText(U("NUEVO"));
    f.btnCopiar->click();
    EXPECT_EQ(QApplication::clipboard()->text(), U("1\tT\t\tNormal\t \r\n"));
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(f.GridNombre->Cells(4, 1), QString());
    f.Edicion->SalirEditor();
    EXPECT_EQ(f.GridNombre->Cells(4, 1), U("NUEVO"));
    f.GridNombre->SetCells(4, 1, QString());
    // A column of names pasted downwards.
    f.TabsTablas->setCurrentIndex(ptiNombre);
    QApplication::clipboard()->setText(U("X\r\nY\r\n"));
    f.GridNombre->SetCelda(4, 1);
    f.btnPegar->click();
    EXPECT_EQ(f.GridNombre->Cells(4, 1), U("X"));
    EXPECT_EQ(f.GridNombre->Cells(4, 2), U("Y"));
    // A 50-character table name pasted into the controls keeps 40.
    f.TabsTablas->setCurrentIndex(ptiControl);
    QApplication::clipboard()->setText(QString(50, u'T') + U("\tT_1=1\tAdvertir\tm\r\n"));
    f.GridControl->SetCelda(1, 1);
    f.btnPegar->click();
    EXPECT_EQ(f.GridControl->Cells(1, 1), QString(40, u'T'));
    // Delete asks first; No keeps the rows.
    mensajes.Responder(nResNo);
    f.GridControl->SetSelection({1, 1, 4, 1});
    f.btnBorrar->click();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("¿Desea eliminar la selección actual?"));
    EXPECT_EQ(f.GridControl->RowCount(), 3);
    mensajes.Responder(nResSi);
    f.btnBorrar->click();
    EXPECT_EQ(f.GridControl->RowCount(), 2);
    // On "Tamaño" the question comes and nothing changes.
    f.TabsTablas->setCurrentIndex(ptiTamano);
    f.Gridtamano->SetSelection({4, 1, 4, 1});
    const QString sTam = f.Gridtamano->Cells(4, 1);
    mensajes.Responder(nResSi);
    f.btnBorrar->click();
    EXPECT_EQ(mensajes.mensajes.size(), 3);
    EXPECT_EQ(f.Gridtamano->Cells(4, 1), sTam);
}

TEST_F(HerrTabItem, EditorHTMLYFoco)
{
    TFormHerrTabItem& f = Abrir();
    QString sRecibido, sClase;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s = U("<b>x</b>");
        return true;
    };
    QLineEdit* e = Editar(f.gridTexto, 4, 1);
    ASSERT_TRUE(f.panimgeditor->isVisible());
    e->setText(U("a \"b\"\r\nc"));
    f.imgeditor->click();
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c"));
    EXPECT_EQ(sClase, U("pre"));
    EXPECT_EQ(e->text(), U("<b>x</b>"));
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) {
        s = U("nada");
        return false;
    };
    f.imgeditor->click();
    EXPECT_EQ(e->text(), U("<b>x</b>"));
    // Changing tab commits the box and hides the panel.
    f.TabsTablas->setCurrentIndex(ptiFoco);
    EXPECT_FALSE(f.panimgeditor->isVisible());
    EXPECT_EQ(f.gridTexto->Cells(4, 1), U("<b>x</b>"));
    // Both tables move, in their order.
    f.ListVarSinFoco->item(0)->setSelected(true);
    f.ListVarSinFoco->item(1)->setSelected(true);
    f.BtnActivarFoco->click();
    ASSERT_EQ(f.ListVarConfoco->count(), 2);
    EXPECT_EQ(f.ListVarConfoco->item(0)->text(), U("T"));
    EXPECT_EQ(f.ListVarConfoco->item(1)->text(), U("M"));
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_TRUE(DameTablaItems(0)->fFoco);
    EXPECT_EQ(DameTablaItems(0)->RetornaTextoPreg(1), U("<b>x</b>"));
}

TEST_F(HerrTabItem, AceptarConErrorYCancelar)
{
    const QString antes = Guardado();
    TFormHerrTabItem& f = Abrir();
    f.GridNombre->SetCells(4, 1, U("1MAL"));
    f.gridTexto->SetCells(4, 1, U("otro"));
    f.gridEsp->SetCells(4, 1, U("98"));
    f.Gridtextosextra->SetCells(4, 1, U("e"));
    f.Gridtamano->SetCells(4, 1, U("50"));
    f.GridImprescindibles->SetCells(4, 1, U("No"));
    f.GridCodigos->SetCells(3, 1, U("nuevo"));
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Lineas("nombres_tabitem.txt").size(), 3);
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Guardado(), antes);
}

TEST_F(HerrTabItem, AtajosYListas)
{
    TFormHerrTabItem& f = Abrir();
    // Ctrl+C and Ctrl+V in the grid.
    f.TabsTablas->setCurrentIndex(ptiExtra);
    TAdvStringGrid* g = f.Gridtextosextra;
    g->setFocus();
    g->SetCells(4, 1, U("extra"));
    g->SetSelection({0, 1, 4, 1});
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), U("1\tT\t\tNormal\textra\r\n"));
    QApplication::clipboard()->setText(U("otro\r\n"));
    g->SetCelda(4, 2);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(4, 2), U("otro"));
    // A new code becomes an entry when "Excluyente" is committed with the keys filled.
    TAdvStringGrid* c = f.GridCodigos;
    const int nFinal = c->RowCount() - 1;
    c->SetCells(1, nFinal, U("T"));
    c->SetCells(3, nFinal, U("nuevo"));
    EditarCelda(f.TabsTablas, f.Edicion, c, 7, nFinal);
    f.Edicion->Guardar(c);
    EXPECT_EQ(c->RowCount(), nFinal + 1);
    c->SetCells(4, nFinal, U("9"));
    auto* combo = qobject_cast<QComboBox*>(EditarCelda(f.TabsTablas, f.Edicion, c, 8, nFinal));
    ASSERT_TRUE(combo);
    f.Edicion->Guardar(c);
    EXPECT_EQ(c->RowCount(), nFinal + 2);
    EXPECT_EQ(c->Cells(0, nFinal), QString::number(nFinal));
    // The necessary flag's drop-down opens on "Sí" over an empty cell.
    f.GridImprescindibles->SetCells(4, 1, QString());
    combo = qobject_cast<QComboBox*>(EditarCelda(f.TabsTablas, f.Edicion, f.GridImprescindibles, 4, 1));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->currentText(), U("Sí"));
    f.Edicion->SalirEditor();
}

}   // namespace
