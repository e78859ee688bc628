/*
 * Works the bulk text dialog through its five tabs with cells, keys, buttons and the clipboard. A
 * typed text passes through three stages: the edit box over the cell, the cell once the box
 * commits, and the study once Accept finds no error. Cancel throws the grids away. The HTML editor
 * and the style picker are reached through global hooks, which the tests fill with lambdas and the
 * fixture resets before and after each test.
 */
#include "dialogs/bulk/FRCambiaTextos.h"

#include "AjusteTextos.h"
#include "EntornoTextos.h"
#include "DialogoHerramienta.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "model/TEstilo.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class CambiaTextos : public EntornoTextos {
protected:
    void SetUp() override
    {
        EntornoTextos::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        // The field is created before the text whose reference and condition name it.
        Campo("P1");
        // The @1 inside the text is the mark of its first reference, the one added below; the
        // references grid shows the same mark in column 1.
        TTexto* t = Texto("Texto 1", "<b>Uno</b> @1");
        t->sClase = U("clase1");
        Referencia(t, "VAR(P1)", "P1=1");
        Texto("Texto 2", "Dos");
        Texto("Texto 3", "Tres", 2);
        Est().fModificado = false;
    }
    void TearDown() override
    {
        // The dialog goes first, then the hooks it could call. Lambdas set by a test capture that
        // test's local variables by reference, so they must not stay registered for the next one.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoTextos::TearDown();
    }
    TFormCambiaTextos& Abrir() { return AbrirHerramienta(dlg); }
    // Opens the editor of grid g on the cell and returns its box, without committing anything. A
    // dialog must be open, since the method goes through dlg.
    QLineEdit* Editar(TAdvStringGrid* g, int c, int r)
    {
        EditarCelda(dlg->PageControl1, dlg->Edicion, g, c, r);
        return dlg->EditDe(g);
    }
    // Puts the text in the box and commits it to the cell. QLineEdit::setText does not emit
    // textEdited, so a test about typing itself sends key clicks instead.
    void Escribir(TAdvStringGrid* g, int c, int r, const QString& s)
    {
        Editar(g, c, r)->setText(s);
        dlg->Edicion->Guardar(g);
    }
    std::unique_ptr<TFormCambiaTextos> dlg;
};

TEST_F(CambiaTextos, ControlesYSalidas)
{
    RegistrarDialogosHerramientas();
    EXPECT_TRUE(DialogoRegistrado(U("TFormCambiaTextos")));
    TFormCambiaTextos& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre textos"));
    const char* aTabs[] = {"Cambio de textos", "Referencias", "Estilos", "Posiciones", "Ocultar"};
    ASSERT_EQ(f.PageControl1->count(), nPestanasTextos);
    for (int i = 0; i < nPestanasTextos; ++i) EXPECT_EQ(f.PageControl1->tabText(i), U(aTabs[i]));
    // findChild looks the widgets up by object name, so renaming one of them in the dialog makes
    // this loop fail.
    for (const char* s : {"GridCambio", "GridRefer", "gridfuentes", "GridPosicion", "GridOcultas", "imgeditor",
                          "panestilo", "btnasig", "btnvertodo", "btnBorrar", "btnCopiar", "btnPegar", "btnAyuda",
                          "ACAyuda", "btnAceptar", "btnCancelar", "EditOcultas"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    EXPECT_EQ(f.btnasig->text(), U("Asignar seleccion actual"));
    EXPECT_EQ(f.btnvertodo->text(), U("Autoajustar alto de fila"));
    EXPECT_EQ(f.nIdiomas, 4);
    EXPECT_EQ(f.GridCambio->TipoColumna(2), TTipoColumnaGrid::Html);
    // A header and three texts.
    EXPECT_EQ(f.GridCambio->RowCount(), 4);
    // A header, the single reference of the study and the blank row kept at the end for new
    // entries.
    EXPECT_EQ(f.GridRefer->RowCount(), 3);
    for (int i = 0; i < nPestanasTextos; ++i) {
        // Widgets on the hidden pages of a QTabWidget are not visible, so each tab is brought to
        // the front before its texts are measured.
        f.PageControl1->setCurrentIndex(i);
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << i;
    }
    f.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(CambiaTextos, TeclasYAsignar)
{
    TFormCambiaTextos& f = Abrir();
    TAdvStringGrid* g = f.GridCambio;
    QLineEdit* e = Editar(g, 2, 1);
    ASSERT_TRUE(e->isVisible());
    EXPECT_TRUE(f.imgeditor->isVisible());
    e->setText(U("Nuevo"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(f.imgeditor->isVisible());
    EXPECT_EQ(g->Cells(2, 1), U("Nuevo"));   // Esc keeps the text
    EXPECT_EQ(g->Row(), 1);
    // Enter in the only editable column opens the editor on the next row.
    Editar(g, 2, 1);
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(g->Row(), 2);
    f.Edicion->SalirEditor();
    // Alt+Right copies the current texts of the selected rows.
    g->setFocus();
    // The selection is column 2 of rows 2 and 3. Row 1 lies outside it and must keep "Nuevo".
    g->SetSelection({2, 2, 2, 3});
    QTest::keyClick(g, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(g->Cells(2, 2), U("Dos"));
    EXPECT_EQ(g->Cells(2, 3), U("Tres"));
    EXPECT_EQ(g->Cells(2, 1), U("Nuevo"));
    // Alt+Right in the styles grid does nothing.
    f.PageControl1->setCurrentIndex(ptEstilos);
    f.gridfuentes->setFocus();
    f.gridfuentes->SetCelda(2, 1);
    QTest::keyClick(f.gridfuentes, Qt::Key_Right, Qt::AltModifier);
    // The style is still the one loaded, so the key combination neither cleared nor replaced it.
    EXPECT_EQ(f.gridfuentes->Cells(2, 1), U("clase1"));
    // Enter opens the editor in the hide-conditions grid too.
    f.PageControl1->setCurrentIndex(ptOcultas);
    f.GridOcultas->setFocus();
    f.GridOcultas->SetCelda(2, 1);
    QTest::keyClick(f.GridOcultas, Qt::Key_Return);
    QLineEdit* eo = f.EditDe(f.GridOcultas);
    ASSERT_TRUE(eo->isVisible());
    EXPECT_FALSE(Est().fModificado);
    // Real key clicks are needed here: the study counts as modified as soon as a condition is
    // typed, before Tab commits it to the cell.
    QTest::keyClicks(eo, U("P1=2"));
    EXPECT_TRUE(Est().fModificado);
    QTest::keyClick(eo, Qt::Key_Tab);
    EXPECT_EQ(f.GridOcultas->Cells(2, 1), U("P1=2"));
    // The styles box opens only over its style column; the name column opens nothing.
    f.PageControl1->setCurrentIndex(ptEstilos);
    f.gridfuentes->SetCelda(1, 1);
    f.Edicion->AbrirEditor(f.gridfuentes);
    EXPECT_FALSE(f.EditDe(f.gridfuentes)->isVisible());
    // A reference typed into the trailing row makes an entry.
    TAdvStringGrid* gr = f.GridRefer;
    // With one reference loaded the grid has three rows, so nFinal is 2.
    const int nFinal = gr->RowCount() - 1;
    Escribir(gr, 2, nFinal, U("Texto 2"));
    // A text name alone leaves the entry incomplete and the count at three. The variable completes
    // it, and the grid then grows to four rows so that a blank one remains at the end.
    EXPECT_EQ(gr->RowCount(), nFinal + 1);
    Escribir(gr, 3, nFinal, U("VAR(P1)"));
    EXPECT_EQ(gr->RowCount(), nFinal + 2);
    EXPECT_EQ(gr->Cells(0, nFinal), QString::number(nFinal));
}

TEST_F(CambiaTextos, EditorHTMLYSelectorDeEstilos)
{
    auto est = std::make_unique<TEstilo>();
    est->Nombre = U("azul");
    Est().ListEstilos.Add(std::move(est));
    TFormCambiaTextos& f = Abrir();
    QString sRecibido, sClase;
    // The hook receives the text by reference and changes it in place; returning true accepts the
    // change. The second argument is the style class of the text being edited.
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s = U("<i>editado</i>");
        return true;
    };
    QLineEdit* e = Editar(f.GridCambio, 2, 1);
    e->setText(U("a \"b\"\r\nc\nd"));
    f.imgeditor->click();
    // Each quote gets a backslash, and both kinds of line break, with and without \r, become a
    // single <br>.
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c<br>d"));
    EXPECT_EQ(sClase, U("clase1"));
    EXPECT_EQ(e->text(), U("<i>editado</i>"));
    EXPECT_EQ(f.GridCambio->Cells(2, 1), QString());   // the cell changes at the commit
    f.Edicion->Guardar(f.GridCambio);
    EXPECT_EQ(f.GridCambio->Cells(2, 1), U("<i>editado</i>"));
    // Cancelled: the box keeps its text.
    gEnlacesApp.EditarHTML = [](QString& s, const QString&) {
        // The text is changed on purpose before returning false, to show that the dialog drops the
        // change when the editor is cancelled.
        s = U("nada");
        return false;
    };
    e = Editar(f.GridCambio, 2, 2);
    e->setText(U("sigue"));
    f.imgeditor->click();
    EXPECT_EQ(e->text(), U("sigue"));
    f.Edicion->SalirEditor();

    bool fLista = false;
    EstablecerAbridor(U("TFormSelEstilos"), [&](QWidget*, QVariantMap& m) {
        sRecibido = m.value(U("sEstilSel")).toString();
        // The list travels as a bare void pointer, so the cast must name exactly the type that was
        // put in. Comparing addresses proves that the picker gets the study's own list and not a
        // copy.
        auto* l = static_cast<TListaPropia<TEstilo>*>(m.value(U("ilLisEstilos")).value<void*>());
        fLista = l == &Est().ListEstilos;
        m.insert(U("sEstilSel"), U("azul"));
        return int(QDialog::Accepted);
    });
    e = Editar(f.gridfuentes, 2, 1);
    ASSERT_TRUE(f.panestilo->isVisible());
    f.panestilo->click();
    EXPECT_EQ(sRecibido, U("clase1"));
    EXPECT_TRUE(fLista);
    EXPECT_EQ(e->text(), U("azul"));
    // Changing tab commits the open box.
    f.PageControl1->setCurrentIndex(ptPosicion);
    EXPECT_FALSE(f.panestilo->isVisible());
    EXPECT_EQ(f.gridfuentes->Cells(2, 1), U("azul"));
}

TEST_F(CambiaTextos, CopiarPegarYEliminar)
{
    TFormCambiaTextos& f = Abrir();
    // Ctrl+C and Ctrl+V only in the styles grid.
    f.PageControl1->setCurrentIndex(ptEstilos);
    TAdvStringGrid* g = f.gridfuentes;
    g->setFocus();
    g->SetSelection({1, 1, 2, 2});
    QApplication::clipboard()->clear();
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    // An empty style is copied as one blank, and each line ends in \r\n, the last one included.
    EXPECT_EQ(QApplication::clipboard()->text(), U("Texto 1\tclase1\r\nTexto 2\t \r\n"));
    QApplication::clipboard()->setText(U("rojo\r\nverde\r\n"));
    // One field per line and a start in the style column: "rojo" goes to row 2 and "verde" to row
    // 3.
    g->SetCelda(2, 2);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(2, 2), U("rojo"));
    EXPECT_EQ(g->Cells(2, 3), U("verde"));
    f.PageControl1->setCurrentIndex(ptPosicion);
    f.GridPosicion->setFocus();
    f.GridPosicion->SetCelda(2, 1);
    QTest::keyClick(f.GridPosicion, Qt::Key_V, Qt::ControlModifier);
    // The clipboard still holds the styles, so an unchanged 5 shows that Ctrl+V is not handled in
    // this grid.
    EXPECT_EQ(f.GridPosicion->Cells(2, 1), U("5"));
    // Paste from the current cell of the positions grid.
    QApplication::clipboard()->setText(U("7\t8\r\n"));
    // Starts in column 4, so 7 and 8 land in columns 4 and 5 and the columns to the left stay as
    // they were.
    f.GridPosicion->SetCelda(4, 1);
    f.btnPegar->click();
    EXPECT_EQ(f.GridPosicion->Cells(2, 1), U("5"));
    EXPECT_EQ(f.GridPosicion->Cells(4, 1), U("7"));
    EXPECT_EQ(f.GridPosicion->Cells(5, 1), U("8"));
    // "Eliminar" does nothing on positions; it renumbers references per text.
    f.btnBorrar->click();
    EXPECT_EQ(f.GridPosicion->Cells(4, 1), U("7"));
    f.PageControl1->setCurrentIndex(ptRefer);
    TAdvStringGrid* gr = f.GridRefer;
    // Fields are text, variable and condition. The lines are pasted with the cursor in the
    // variable column, yet the text name still goes to its own column.
    QApplication::clipboard()->setText(U("Texto 1\tVAR(P1)\r\nTexto 1\tVAR(P1)\tP1=2\r\n"));
    gr->SetCelda(3, gr->RowCount() - 1);
    f.btnPegar->click();
    // Header, old reference, two pasted ones and the blank row.
    ASSERT_EQ(gr->RowCount(), 5);
    // A pasted reference has no mark yet; the marks appear when the deletion below renumbers the
    // rows.
    EXPECT_EQ(gr->Cells(1, 2), QString());
    gr->SetSelection({2, 1, 2, 1});
    gr->SetCelda(2, 1);
    f.btnBorrar->click();
    ASSERT_EQ(gr->RowCount(), 4);
    // The old reference is gone and the pasted ones have moved up, so they become @1 and @2 of the
    // same text. The condition P1=2 stays with the second.
    EXPECT_EQ(gr->Cells(1, 1), U("@1"));
    EXPECT_EQ(gr->Cells(1, 2), U("@2"));
    EXPECT_EQ(gr->Cells(4, 2), U("P1=2"));
}

TEST_F(CambiaTextos, AceptarYCancelar)
{
    const QString antes = Guardado();
    TFormCambiaTextos& f = Abrir();
    // Edits in every grid, then Cancel: the study is saved as before.
    Escribir(f.GridCambio, 2, 1, U("Otro texto"));
    Escribir(f.GridRefer, 3, 1, U("VAR(P2)"));
    Escribir(f.gridfuentes, 2, 2, U("azul"));
    Escribir(f.GridPosicion, 3, 3, U("60"));
    Escribir(f.GridOcultas, 2, 1, U("P1=1"));
    f.btnCancelar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Guardado(), antes);
    // A failing position keeps the dialog open with its report; then a good accept.
    TFormCambiaTextos& g = Abrir();
    // 99 breaks the limit of 100% on this row, while the change of text in the other grid is
    // correct.
    Escribir(g.GridPosicion, 2, 1, U("99"));
    Escribir(g.GridCambio, 2, 2, U("Cambiado"));
    g.btnAceptar->click();
    EXPECT_TRUE(g.isVisible());
    EXPECT_EQ(Lineas("posiciontxt.txt"), QStringList{U("Línea 1 Los valores exceden del 100% en la línea ")});
    // The correct change waits as well: nothing is applied while one grid has an error.
    EXPECT_EQ(DameTexto(1, 1, 2)->RetornaTexto(1), U("Dos"));
    Escribir(g.GridPosicion, 2, 1, U("9"));
    // "Cambiado" is not typed again. The refused accept left the grids as they were, so correcting
    // the one bad cell is enough for both changes to go in.
    g.btnAceptar->click();
    EXPECT_EQ(g.result(), int(QDialog::Accepted));
    EXPECT_EQ(DameTexto(1, 1, 1)->PosX, 9);
    EXPECT_EQ(DameTexto(1, 1, 2)->RetornaTexto(1), U("Cambiado"));
    EXPECT_FALSE(Existe("posiciontxt.txt"));
    // Accepting must neither lose the reference nor add it twice, even though its grid was not
    // touched in this dialog.
    EXPECT_EQ(DameTexto(1, 1, 1)->ilReferencias.Count(), 1);
}

TEST_F(CambiaTextos, AutoajustarAltoDeFila)
{
    DameTexto(1, 1, 2)->GuardaTexto(1, U("uno<br>dos<br>tres<br>cuatro"));
    TFormCambiaTextos& f = Abrir();
    f.GridCambio->SetCells(2, 2, U("uno<br>dos<br>tres<br>cuatro"));
    // Measured after the four lines are in the cell, so the growth can come only from the button.
    const int nAntes = f.GridCambio->RowHeights(2);
    f.btnvertodo->click();
    EXPECT_GT(f.GridCambio->RowHeights(2), nAntes);
}

}   // namespace
