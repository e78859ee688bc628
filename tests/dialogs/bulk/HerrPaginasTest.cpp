/*
 * Checks how page orientations travel from the study to a two-column grid and back, first through
 * the plain functions CargarOrientaciones, PegarGrid and AplicarOrientaciones on a bare cell
 * store, then through the dialog TFormHerrPaginas with real key presses. The stored numbers -1, 0
 * and 1 appear as texts, and a page number kept beside the visible columns tells which page a row
 * is written to. The study changes when the cells are applied, so cancelling leaves it alone.
 */
#include "dialogs/bulk/FRHerrPaginas.h"

#include "AjusteTextos.h"
#include "EntornoHerramientas.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "model/TPagina.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// The fixture owns the dialog; tests that need no window work on a TCeldasGrid and leave dlg null.
class HerrPaginas : public EntornoHerramientas {
protected:
    // Pages 1 to n (the first exists) with these orientations.
    void Paginas(std::initializer_list<int> orientaciones)
    {
        int i = 0;
        for (int n : orientaciones) {
            // Pages are numbered from 1 and added just when missing, so a second call with five
            // values reuses the five pages. Surplus pages are not removed: a shorter list would
            // leave the later ones with their old orientation.
            if (++i > NumPaginas()) AnyadePagina(U("Pantalla %1").arg(i));
            DamePagina(i)->nOrientacion = n;
        }
        // Cleared so that a later true value can be put down to applying the grid.
        Est().fModificado = false;
    }
    // Element 0 belongs to page 1.
    std::vector<int> Orientaciones()
    {
        std::vector<int> v;
        for (int i = 1; i <= NumPaginas(); ++i) v.push_back(DamePagina(i)->nOrientacion);
        return v;
    }
    // Row 0 holds the headings and is left out. nCol may lie beyond the visible columns.
    static QStringList Columna(const TCeldasGrid& c, int nCol)
    {
        QStringList sl;
        for (int r = 1; r < c.RowCount(); ++r) sl << c.Cell(nCol, r);
        return sl;
    }
    void TearDown() override
    {
        // Destroys the dialog before the base class takes down the environment under it.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoHerramientas::TearDown();
    }
    TFormHerrPaginas& Abrir()
    {
        dlg = std::make_unique<TFormHerrPaginas>();
        dlg->FormShow();
        dlg->show();
        dlg->activateWindow();
        QApplication::processEvents();
        return *dlg;
    }
    std::unique_ptr<TFormHerrPaginas> dlg;
};

// The texts for the stored values -1, 0 and 1, in that order.
const QString sDef = U("Por defecto"), sHor = U("Horizontal"), sVer = U("Vertical");

TEST_F(HerrPaginas, MostradasYEscritasDeNuevo)
{
    Paginas({-1, 0, 1, 7});
    TCeldasGrid c;
    CargarOrientaciones(c);
    EXPECT_EQ(c.Cell(0, 0), U("Página "));
    EXPECT_EQ(c.Cell(1, 0), U("Orientación"));
    // Two columns are visible, yet column 2 below still holds the page number of each row; this is
    // the address used when the cells are applied.
    EXPECT_EQ(c.ColCount(), 2);
    EXPECT_EQ(Columna(c, 0), (QStringList{U("Pantalla 1"), U("Pantalla 2"), U("Pantalla 3"), U("Pantalla 4")}));
    EXPECT_EQ(Columna(c, 1), (QStringList{sDef, sHor, sVer, QString()}));   // 7 shows empty
    EXPECT_EQ(Columna(c, 2), (QStringList{U("1"), U("2"), U("3"), U("4")}));
    AplicarOrientaciones(c);
    // Loading and applying is not neutral for a number outside -1 to 1: page 4 goes in with 7 and
    // comes out with 1.
    EXPECT_EQ(Orientaciones(), (std::vector<int>{-1, 0, 1, 1}));   // the empty cell of 7 is vertical
    EXPECT_TRUE(Est().fModificado);
}

TEST_F(HerrPaginas, PegadoYCeldasEscritas)
{
    struct Caso {
        const char* nombre;
        int nFila;
        QString sTexto;
        std::vector<int> despues;
    } casos[] = {
        {"two lines at row 2 change rows 2 and 3 only", 2, U("Horizontal\r\nVertical\r\n"), {-1, 0, 1, -1, -1}},
        {"a TAB-separated line fills two rows", 1, U("Vertical\tHorizontal"), {1, 0, -1, -1, -1}},
        {"another letter case or an unknown word is vertical", 2, U("horizontal\r\nVERTICAL\r\nApaisada\r\nPor Defecto"),
         {-1, 1, 1, 1, 1}},
        {"an empty line leaves its row", 1, U("Horizontal\r\n\r\nHorizontal"), {0, -1, 0, -1, -1}},
        {"more lines than rows stop at the last page", 4, U("Horizontal\r\nHorizontal\r\nVertical\r\nVertical"),
         {-1, -1, -1, 0, 0}},
    };
    for (const Caso& k : casos) {
        // Puts the five pages back to -1, since the previous case has written to them.
        Paginas({-1, -1, -1, -1, -1});
        TCeldasGrid c;
        CargarOrientaciones(c);
        PegarGrid(c, ParamRejillaOrientacion(), k.sTexto, k.nFila);
        EXPECT_EQ(Columna(c, 0).size(), 5) << k.nombre;
        // Pasting must not touch the hidden numbers, or the orientations would go to other pages.
        EXPECT_EQ(Columna(c, 2), (QStringList{U("1"), U("2"), U("3"), U("4"), U("5")})) << k.nombre;
        AplicarOrientaciones(c);
        EXPECT_EQ(Orientaciones(), k.despues) << k.nombre;
    }
    // A hidden number naming no page is skipped.
    Paginas({1, 1, 1, 1, 1});
    TCeldasGrid c;
    CargarOrientaciones(c);
    c.SetCell(1, 1, sHor);
    // There are five pages, so 9 names none: the "Horizontal" of row 1 is dropped and page 1 keeps
    // its 1, while row 2 still gives page 2 its -1.
    c.SetCell(2, 1, U("9"));
    c.SetCell(1, 2, sDef);
    AplicarOrientaciones(c);
    EXPECT_EQ(Orientaciones(), (std::vector<int>{1, -1, 1, 1, 1}));
}

TEST_F(HerrPaginas, DialogoTeclasYSalidas)
{
    Paginas({-1, 0, 1, 5});
    TFormHerrPaginas& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre páginas"));
    EXPECT_EQ(f.PageControl1->tabText(0), U("Orientación"));
    // The lookup goes by object name and type QObject, because ACAyuda is an action and not a
    // widget.
    for (const char* s : {"GridOrien", "cbOrien", "btnCopiar", "btnPegar", "btnAyuda", "ACAyuda", "btnAceptar", "btnCancelar"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    EXPECT_EQ(f.cbOrien->count(), 3);
    TAdvStringGrid* g = f.GridOrien;
    // Header plus four pages: this grid has no trailing row to add entries in.
    EXPECT_EQ(g->RowCount(), 5);
    // The item shown on opening: its own, "Vertical" for an empty cell.
    g->setFocus();
    // Row 4 comes from the value 5, which shows as an empty cell; its drop-down still opens on
    // "Vertical".
    for (int r : {1, 2, 3, 4}) {
        g->SetCelda(1, r);
        QTest::keyClick(g, Qt::Key_Return);
        ASSERT_TRUE(f.cbOrien->isVisible()) << r;
        EXPECT_EQ(f.cbOrien->currentText(), r == 1 ? sDef : r == 2 ? sHor : sVer) << r;
        QTest::keyClick(f.cbOrien, Qt::Key_Escape);
        EXPECT_FALSE(f.cbOrien->isVisible());
    }
    EXPECT_EQ(g->Cells(1, 4), sVer);   // Esc keeps the item shown
    // Enter and Right move down, Left up; the drop-down opens at once; clamped to the rows.
    g->SetCelda(1, 1);
    QTest::keyClick(g, Qt::Key_Return);
    // Index 1 is "Horizontal". Enter writes it into row 1 and opens the drop-down on row 2, so the
    // keys that follow go to the combo box and not to the grid.
    f.cbOrien->setCurrentIndex(1);
    QTest::keyClick(f.cbOrien, Qt::Key_Return);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(f.cbOrien->isVisible());
    QTest::keyClick(f.cbOrien, Qt::Key_Right);
    EXPECT_EQ(g->Row(), 3);
    QTest::keyClick(f.cbOrien, Qt::Key_Left);
    EXPECT_EQ(g->Row(), 2);
    QTest::keyClick(f.cbOrien, Qt::Key_Up);
    // The first Up goes from row 2 to row 1 and the second must stay there, since row 0 is the
    // heading.
    QTest::keyClick(f.cbOrien, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(f.cbOrien, Qt::Key_Escape);
    EXPECT_EQ(g->Cells(1, 1), sHor);
    // Copy: name, TAB, orientation.
    g->SetSelection({0, 1, 1, 2});
    f.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Pantalla 1\tHorizontal\r\nPantalla 2\tHorizontal\r\n"));
    TMisc::EscribirTextoPort(U("Por defecto\r\n"));
    g->SetCelda(1, 3);
    f.btnPegarClick();
    EXPECT_EQ(g->Cells(1, 3), sDef);
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // F1 and the button show topic 10074.
    f.ACAyuda->trigger();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(U("10074")));
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // Page 1 took the drop-down's choice, page 2 kept its 0, page 3 got the pasted text, and page
    // 4 went from 5 to 1 when Esc left "Vertical" in its cell.
    EXPECT_EQ(Orientaciones(), (std::vector<int>{0, 0, -1, 1}));
}

TEST_F(HerrPaginas, CancelarYSalidas)
{
    Paginas({-1, 0, 1});
    TFormHerrPaginas& f = Abrir();
    // The edit reaches the grid but not the study, whose page 1 must still read -1 after Cancel.
    f.GridOrien->SetCells(1, 1, sVer);
    f.btnCancelar->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(Orientaciones(), (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(HerrPaginas, Registrado)
{
    RegistrarDialogosHerramientas();
    Paginas({-1, 1});
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormHerrPaginas*>(&d)) {
            // Nothing here calls FormShow, so finding page 2 already in the grid shows that
            // opening by name fills the dialog before it is run.
            EXPECT_EQ(f->GridOrien->Cells(1, 2), sVer);
            f->GridOrien->SetCells(1, 2, sHor);
            f->btnAceptar->click();
        }
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormHerrPaginas")), int(QDialog::Accepted));
    EXPECT_EQ(Orientaciones(), (std::vector<int>{-1, 0}));
}

}   // namespace
