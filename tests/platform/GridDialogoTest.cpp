// The grid and its editing context on a dialog of two grids, driven offscreen
// with real key and mouse events.
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A list grid (text box, drop-down "SiNo", text box; a hidden column 4) and an
// element grid with two fixed columns (columns 2 and 3 edit with a text box).
class DialogoGrids : public QDialog {
public:
    DialogoGrids()
    {
        setWindowTitle(QStringLiteral("Prueba de rejillas"));
        resize(700, 500);
        lista = new TAdvStringGrid(this);
        lista->setObjectName(QStringLiteral("lista"));
        lista->setGeometry(10, 10, 400, 200);
        // Cells are addressed as column, then row, and row 0 holds the captions. The count covers
        // columns 0 to 3; column 4 lies beyond it yet still stores text, which the delete and drag
        // tests use to see whether hidden values travel with their row.
        lista->SetColCount(4);
        // One caption row and one blank row: the blank one is the trailing row, which turns into
        // an entry when something is saved in it and is then followed by a new blank one.
        lista->SetRowCount(2);
        for (int c = 1; c < 4; ++c) lista->SetCells(c, 0, QStringLiteral("Col %1").arg(c));

        elementos = new TAdvStringGrid(this);
        elementos->setObjectName(QStringLiteral("elementos"));
        elementos->setGeometry(10, 250, 400, 200);
        elementos->SetColCount(4);
        elementos->SetFixedCols(2);
        elementos->SetRowCount(4);
        for (int r = 1; r < 4; ++r) {
            elementos->SetCells(0, r, QString::number(r));
            elementos->SetCells(1, r, QStringLiteral("V%1").arg(r));
        }

        boton = new QPushButton(QStringLiteral("Otro"), this);
        boton->setGeometry(450, 10, 100, 30);

        ed = new TEdicionGrid(this);
        // The drop-down is known by this name: column 2 refers to it below, and the tests fetch
        // the same box through Lista.
        ed->AnadirLista(QStringLiteral("SiNo"), {QStringLiteral("No"), QStringLiteral("Sí")});
        TParamGrid pl;
        pl.editores[1] = TEditorColumna::Texto(10);
        pl.editores[2] = TEditorColumna::Lista(QStringLiteral("SiNo"));
        pl.editores[3] = TEditorColumna::Texto();
        // Raises the drop-down by two pixels over its cell, which the geometry test measures.
        pl.nSubidaLista = 2;
        pl.borrado.forma = TBorradoGrid::QuitarFilas;
        pl.borrado.sConfirmacion = QStringLiteral("Se van a eliminar los saltos\r\n¿Desea continuar?");
        // An empty cell of column 2 is copied as one blank, so the copied line keeps something
        // between its tabs.
        pl.copia.conBlanco = {2};
        // Counts the saves, so that a test can tell one commit from two.
        pl.fnAlGuardar = [this](int, int) { ++nGuardados; };
        ed->AnadirGrid(lista, pl);

        TParamGrid pe;
        pe.tipo = TTipoGrid::Elementos;
        pe.F = 2;
        pe.editores[2] = TEditorColumna::Texto();
        pe.editores[3] = TEditorColumna::Texto();
        ed->AnadirGrid(elementos, pe);
    }

    TAdvStringGrid* lista;
    TAdvStringGrid* elementos;
    QPushButton* boton;
    TEdicionGrid* ed;
    int nGuardados = 0;
};

class GridDialogo : public ::testing::Test {
protected:
    // Focus and key handling are part of what is tested, so the window must be shown and active
    // before a test sends its first event.
    void SetUp() override
    {
        dlg.show();
        QApplication::setActiveWindow(&dlg);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        // The answer is read from nRespuesta when a message comes, not when the responder is
        // installed, so a test can change it halfway. It starts as No, and a deletion is refused
        // until a test says otherwise.
        EstablecerRespondedorMensajes([this](const TMensaje& m) {
            mensajes.push_back(m);
            return nRespuesta;
        });
    }
    // The responder captures this fixture and has to be removed before the fixture is destroyed.
    void TearDown() override { EstablecerRespondedorMensajes({}); }

    // CellRect is relative to the grid, headers included, while mouse events are sent to its
    // viewport; without mapFrom the click would land off by the size of the headers.
    QPoint Centro(TAdvStringGrid* g, int c, int r) const { return g->viewport()->mapFrom(g, g->CellRect(c, r).center()); }
    void DobleClic(TAdvStringGrid* g, int c, int r)
    {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Centro(g, c, r));
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Centro(g, c, r));
    }
    // One text box serves the text columns of a grid, so a pointer taken once stays usable while
    // the editor moves from cell to cell, and its visibility tells whether a text cell is open.
    QLineEdit* Edit(TAdvStringGrid* g) const { return dlg.ed->EditTexto(g); }

    DialogoGrids dlg;
    std::vector<TMensaje> mensajes;
    int nRespuesta = nResNo;
};

}   // namespace

TEST_F(GridDialogo, TheEditorLiesOverTheCellRect)
{
    dlg.lista->SetCells(1, 1, QStringLiteral("hola"));
    DobleClic(dlg.lista, 1, 1);
    QLineEdit* e = Edit(dlg.lista);
    ASSERT_TRUE(e->isVisible());
    // The rectangle is asked for in the dialog's coordinates to be comparable with the editor's
    // geometry. The box is one pixel narrower and one lower than the cell.
    const QRect rc = dlg.lista->CellRectEn(&dlg, 1, 1);
    EXPECT_EQ(e->geometry(), QRect(rc.left(), rc.top(), rc.width() - 1, rc.height() - 1));
    EXPECT_EQ(e->text(), QStringLiteral("hola"));
    EXPECT_EQ(e->maxLength(), 10);
    EXPECT_TRUE(e->hasFocus());

    // A drop-down two pixels higher, one narrower, on its first item for an empty cell.
    QTest::keyClick(e, Qt::Key_Enter);
    QComboBox* c = dlg.ed->Lista(QStringLiteral("SiNo"));
    ASSERT_TRUE(c->isVisible());
    EXPECT_FALSE(e->isVisible());
    const QRect rc2 = dlg.lista->CellRectEn(&dlg, 2, 1);
    EXPECT_EQ(c->geometry().topLeft(), rc2.topLeft() - QPoint(0, 2));
    EXPECT_EQ(c->width(), rc2.width() - 1);
    EXPECT_EQ(c->currentIndex(), 0);

    // A cell whose text is not an item selects none; a cell text longer than the limit is not cut.
    QTest::keyClick(c, Qt::Key_Escape);
    dlg.lista->SetCells(2, 1, QStringLiteral("Quizá"));
    dlg.lista->SetCells(1, 1, QString(30, u'x'));
    dlg.ed->AbrirEditor(dlg.lista);
    EXPECT_EQ(c->currentIndex(), -1);
    QTest::keyClick(c, Qt::Key_Left);
    ASSERT_TRUE(e->isVisible());
    // A QLineEdit cuts a text set beyond its maxLength. Column 1 is limited to 10, so finding the
    // whole 30 characters shows that the limit gives way to a longer text already in the cell.
    EXPECT_EQ(e->text(), QString(30, u'x'));
}

TEST_F(GridDialogo, EditorKeys)
{
    // Example, "Right at the end": X typed at 3 turns abc into abcX with the caret at 4; Right
    // finds nothing further to cross, so the text is saved and the editor opens on column 3. With
    // the caret at 1 the same key stays in the box.
    struct Caso {
        const char* nombre;
        int c, r;        // the cell opened (element grid, F = 2, columns 2 and 3, rows 1..3), holding "abc"
        int nEscribe;    // where an "X" is typed first, -1 for nowhere
        int nCaret;      // the caret when the key comes; -1: the whole text selected
        Qt::Key tecla;
        const char* sCelda;   // what the opened cell holds afterwards
        int nc, nr;           // the current cell afterwards
        bool fAbierto;        // an editor is open (on nc, nr)
    } casos[] = {
        {"Esc keeps the text, the cell stays", 2, 1, 3, 4, Qt::Key_Escape, "abcX", 2, 1, false},
        {"Enter commits and moves right", 2, 1, 3, 4, Qt::Key_Return, "abcX", 3, 1, true},
        {"Enter in the last column goes to column F of the next row", 3, 1, 3, 4, Qt::Key_Return, "abcX", 2, 2, true},
        {"Right inside the text moves the caret", 2, 1, -1, 1, Qt::Key_Right, "abc", 2, 1, true},
        {"Right at the end commits and moves right", 2, 1, 3, 4, Qt::Key_Right, "abcX", 3, 1, true},
        {"Right with a selection stays", 2, 1, -1, -1, Qt::Key_Right, "abc", 2, 1, true},
        {"Left at the start of column F goes to the row above", 2, 2, 0, 0, Qt::Key_Left, "Xabc", 3, 1, true},
        {"Left inside the text stays", 3, 2, -1, 2, Qt::Key_Left, "abc", 3, 2, true},
        {"Up in row 1 reopens in row 1", 3, 1, 0, 1, Qt::Key_Up, "Xabc", 3, 1, true},
        {"Down in the last row reopens there", 2, 3, 0, 1, Qt::Key_Down, "Xabc", 2, 3, true},
        {"Tab commits and leaves the focus on the grid", 2, 2, 3, 4, Qt::Key_Tab, "abcX", 2, 2, false},
    };
    TAdvStringGrid* g = dlg.elementos;
    for (const Caso& k : casos) {
        // The cells are refilled for each case, because the one before may have left an X in any
        // of them.
        for (int r = 1; r < 4; ++r)
            for (int c = 2; c < 4; ++c) g->SetCells(c, r, QStringLiteral("abc"));
        g->setFocus();
        g->SetCelda(k.c, k.r);
        QTest::keyClick(g, Qt::Key_Return);
        QLineEdit* e = Edit(g);
        ASSERT_TRUE(e->isVisible()) << k.nombre;
        if (k.nEscribe >= 0) {
            // Return opens the box with its text selected. Placing the caret drops the selection,
            // so X is inserted and does not replace abc.
            e->setCursorPosition(k.nEscribe);
            QTest::keyClicks(e, QStringLiteral("X"));
        }
        if (k.nCaret < 0)
            e->selectAll();
        else
            e->setCursorPosition(k.nCaret);
        QTest::keyClick(e, k.tecla);
        // Escape is expected to store abcX as well: on this grid leaving the box saves. A grid
        // with fSalirGuarda set to false behaves otherwise and has its own test.
        EXPECT_EQ(g->Cells(k.c, k.r), QString::fromUtf8(k.sCelda)) << k.nombre;
        EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{k.nc, k.nr})) << k.nombre;
        EXPECT_EQ(e->isVisible(), k.fAbierto) << k.nombre;
        if (!k.fAbierto) {
            EXPECT_TRUE(g->hasFocus()) << k.nombre;
        }
        // tecla is set while a key moves the editor and keeps the exit that follows from saving
        // twice. It must be back at 0, or a later exit would be taken for part of the same move.
        EXPECT_EQ(dlg.ed->tecla, 0) << k.nombre;
        // Closes an editor that the key left open, so the next case starts from the grid.
        dlg.ed->SalirEditor();
    }
}

TEST_F(GridDialogo, UpAndDownInADropDownMoveBetweenCellsAndCommitOnce)
{
    TAdvStringGrid* g = dlg.lista;
    // Row 3 is needed below row 2 for Down to have somewhere to go.
    g->SetRowCount(4);
    g->SetCelda(2, 2);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    QComboBox* c = dlg.ed->Lista(QStringLiteral("SiNo"));
    ASSERT_TRUE(c->isVisible());
    c->setCurrentIndex(1);
    const int nAntes = dlg.nGuardados;
    QTest::keyClick(c, Qt::Key_Down);
    EXPECT_EQ(dlg.nGuardados, nAntes + 1);   // one commit: the exit that follows finds tecla set
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("Sí"));
    EXPECT_EQ(g->Row(), 3);
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->currentIndex(), 0);   // the new cell is empty
    QTest::keyClick(c, Qt::Key_Up);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_EQ(c->currentText(), QStringLiteral("Sí"));
    // Passing through was enough to fill the cell: the empty cell showed the first item, and
    // leaving with Up saved it.
    EXPECT_EQ(g->Cells(2, 3), QStringLiteral("No"));
    // A drop-down that keeps its item on an empty cell.
    dlg.ed->Param(g)->editores[2].fVaciaConserva = true;
    // The box closes while showing the item of row 2. Cell (2, 3) is emptied next because the walk
    // left "No" in it, so the "Sí" expected on opening can come just from what the box still held.
    QTest::keyClick(c, Qt::Key_Escape);
    g->SetCells(2, 3, QString());
    g->SetCelda(2, 3);
    dlg.ed->AbrirEditor(g);
    EXPECT_EQ(c->currentText(), QStringLiteral("Sí"));
    // A click on another control commits the open editor; the grid holds the focus.
    QTest::mouseClick(dlg.boton, Qt::LeftButton);
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(dlg.ed->tecla, 0);
}

TEST_F(GridDialogo, TheGridOpensItsEditorAsASpreadsheetDoes)
{
    // Each case starts with 12 in the cell. Typing 7 replaces it and the 9 follows, giving 79;
    // after Return the text is selected, so 9 replaces it; after F2 the caret stands at the end
    // and 9 makes 129.
    struct Caso {
        const char* nombre;
        std::function<void(TAdvStringGrid*)> abrir;
        const char* sTexto;     // the text box's text once open
        bool fSeleccionado;     // the whole text selected
        const char* sTrasTeclear;   // after "9" is typed into the box
    } casos[] = {
        {"a typed character replaces the content", [](TAdvStringGrid* g) { QTest::keyClick(g, Qt::Key_7); }, "7", false, "79"},
        {"Return keeps it, selected", [](TAdvStringGrid* g) { QTest::keyClick(g, Qt::Key_Return); }, "12", true, "9"},
        {"F2 keeps it, the caret after it", [](TAdvStringGrid* g) { QTest::keyClick(g, Qt::Key_F2); }, "12", false, "129"},
    };
    TAdvStringGrid* g = dlg.elementos;
    for (const Caso& k : casos) {
        g->SetCells(2, 1, QStringLiteral("12"));
        g->setFocus();
        g->SetCelda(2, 1);
        k.abrir(g);
        QLineEdit* e = Edit(g);
        ASSERT_TRUE(e->isVisible()) << k.nombre;
        EXPECT_TRUE(e->hasFocus()) << k.nombre;
        EXPECT_EQ(e->text(), QString::fromUtf8(k.sTexto)) << k.nombre;
        EXPECT_EQ(e->hasSelectedText(), k.fSeleccionado) << k.nombre;
        QTest::keyClick(e, Qt::Key_9);
        EXPECT_EQ(e->text(), QString::fromUtf8(k.sTrasTeclear)) << k.nombre;
        QTest::keyClick(e, Qt::Key_Escape);
        // Escape saves on this grid, so the cell must hold what the box showed.
        EXPECT_EQ(g->Cells(2, 1), QString::fromUtf8(k.sTrasTeclear)) << k.nombre;
    }
    DobleClic(g, 3, 1);
    ASSERT_TRUE(Edit(g)->isVisible());
    EXPECT_EQ(Edit(g)->selectedText(), Edit(g)->text());
    QTest::keyClick(Edit(g), Qt::Key_Escape);

    // The typed character keeps to the column's rules; on a drop-down it picks the item it starts.
    dlg.ed->Param(g)->editores[2].fSoloDigitos = true;
    // The cell holds 129 from the last case. A letter still opens the box and clears the old
    // content, but is itself refused by the digits rule, so the box stands empty.
    g->SetCelda(2, 1);
    QTest::keyClick(g, Qt::Key_A);
    ASSERT_TRUE(Edit(g)->isVisible());
    EXPECT_EQ(Edit(g)->text(), QString());
    QTest::keyClick(Edit(g), Qt::Key_Escape);
    TAdvStringGrid* l = dlg.lista;
    l->setFocus();
    l->SetCelda(2, 1);
    // A small s selects "Sí": the item is found by its first letter without regard to case.
    QTest::keyClicks(l, QStringLiteral("s"));
    QComboBox* c = dlg.ed->Lista(QStringLiteral("SiNo"));
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->currentText(), QStringLiteral("Sí"));
    QTest::keyClick(c, Qt::Key_Escape);
    EXPECT_EQ(l->Cells(2, 1), QStringLiteral("Sí"));

    // Ctrl and Alt with a letter open nothing.
    g->setFocus();
    g->SetCelda(3, 2);
    QTest::keyClick(g, Qt::Key_B, Qt::AltModifier);
    EXPECT_FALSE(dlg.ed->EditorAbierto());

    // Fixed cells: never current by the mouse or the keys, and they open nothing.
    g->SetCelda(2, 1);
    // Two fixed columns means that 0 and 1 cannot become current, so the click on column 1 must
    // leave (2, 1) as it was. The keys that follow press against the same corner, the first cell
    // that can be edited.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Centro(g, 1, 2));
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, Centro(g, 1, 2));
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{2, 1}));
    EXPECT_FALSE(dlg.ed->EditorAbierto());
    QTest::keyClick(g, Qt::Key_Left);
    QTest::keyClick(g, Qt::Key_Home);
    QTest::keyClick(g, Qt::Key_Up);
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{2, 1}));

    // A column without an editor opens nothing.
    l->SetColCount(5);
    // The column count now reaches column 4, which has no entry in editores, so it can be current
    // but has nothing to open.
    l->SetCelda(4, 1);
    dlg.ed->AbrirEditor(l);
    EXPECT_FALSE(dlg.ed->EditorAbierto());
}

TEST_F(GridDialogo, KeysQueuedForTheGridBeforeTheEditorOpensReachItInOrder)
{
    // Fast typing: every key is queued for the grid before the first opens the editor.
    TAdvStringGrid* g = dlg.elementos;
    // The old text must be gone at the end, since the first character typed replaces the content.
    g->SetCells(2, 1, QStringLiteral("viejo"));
    g->setFocus();
    g->SetCelda(2, 1);
    const struct {
        Qt::Key tecla;
        const char* sTexto;
    } teclas[] = {{Qt::Key_A, "a"}, {Qt::Key_B, "b"}, {Qt::Key_C, "c"}, {Qt::Key_Backspace, ""}, {Qt::Key_D, "d"},
                  {Qt::Key_Return, "\r"}};
    // postEvent is used because QTest::keyClick delivers at once. Here all keys are already
    // addressed to the grid when the first one opens the editor, and the grid has to hand the rest
    // on. The event queue deletes the events.
    for (const auto& t : teclas) {
        QCoreApplication::postEvent(g, new QKeyEvent(QEvent::KeyPress, t.tecla, Qt::NoModifier, QString::fromUtf8(t.sTexto)));
        QCoreApplication::postEvent(g, new QKeyEvent(QEvent::KeyRelease, t.tecla, Qt::NoModifier, QString::fromUtf8(t.sTexto)));
    }
    QApplication::processEvents();
    // a, b and c are typed, Backspace takes the c, d follows, and Return saves abd. A key handled
    // twice or out of turn would change this text.
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("abd"));
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{3, 1}));   // Return moved on once
    // Return may have opened the next cell, and an editor should not stay open when the dialog is
    // destroyed.
    if (QWidget* e = dlg.ed->EditorAbierto()) QTest::keyClick(e, Qt::Key_Escape);
}

TEST_F(GridDialogo, OpeningAnEditorInTheOtherGridCommitsTheFirst)
{
    DobleClic(dlg.lista, 1, 1);
    QLineEdit* e1 = Edit(dlg.lista);
    ASSERT_TRUE(e1->isVisible());
    QTest::keyClicks(e1, QStringLiteral("V1"));
    // Nothing closes the first box explicitly: opening the second one has to save it and hide it.
    DobleClic(dlg.elementos, 3, 2);
    EXPECT_FALSE(e1->isVisible());
    EXPECT_EQ(dlg.lista->Cells(1, 1), QStringLiteral("V1"));
    // The trailing row's key column is filled: it is an entry now.
    EXPECT_EQ(dlg.lista->Cells(0, 1), QStringLiteral("1"));
    // Two rows became three: captions, the new entry and a fresh trailing row.
    EXPECT_EQ(dlg.lista->RowCount(), 3);
    QLineEdit* e2 = Edit(dlg.elementos);
    ASSERT_TRUE(e2->isVisible());
    EXPECT_TRUE(e2->hasFocus());
    EXPECT_EQ(dlg.ed->GridAbierto(), dlg.elementos);
}

TEST_F(GridDialogo, WalkingThroughTheTrailingRowCreatesEntries)
{
    TAdvStringGrid* g = dlg.lista;
    g->setFocus();
    g->SetCelda(1, 1);
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClicks(Edit(g), QStringLiteral("a"));
    QTest::keyClick(Edit(g), Qt::Key_Return);                              // to the drop-down
    QTest::keyClick(dlg.ed->Lista(QStringLiteral("SiNo")), Qt::Key_Return);   // "No"
    QTest::keyClicks(Edit(g), QStringLiteral("c"));
    QTest::keyClick(Edit(g), Qt::Key_Return);
    // Three cells were saved in the same row, yet one row was added: the trailing row becomes an
    // entry on the first save and the later ones fill it.
    EXPECT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(0, 1), QStringLiteral("1"));
    EXPECT_EQ((QStringList{g->Cells(1, 1), g->Cells(2, 1), g->Cells(3, 1)}), (QStringList{"a", "No", "c"}));
    // Return in the last column goes on to column 1 of the new trailing row, with the editor open,
    // ready for the next entry.
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{1, 2}));
    EXPECT_TRUE(Edit(g)->isVisible());
}

TEST_F(GridDialogo, CtrlCAndCtrlVGoThroughTheClipboard)
{
    TAdvStringGrid* g = dlg.lista;
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\tc\r\nd\t\tf\r\n"));
    g->setFocus();
    // The current cell is in column 3, but the paste starts at column 1 of that row.
    g->SetCelda(3, 1);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    // Captions, two pasted rows and the trailing row make four. In the second line the two tabs in
    // a row count as one separator, so f lands in column 2 and column 3 stays empty.
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ((QStringList{g->Cells(0, 2), g->Cells(1, 2), g->Cells(2, 2), g->Cells(3, 2)}), (QStringList{"2", "d", "f", ""}));
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{1, 3}));
    // The selection is columns 1 and 2 of rows 1 to 3, but the copy takes columns 1 to 3. Row 3 is
    // empty and comes out as tab, blank, tab, the blank being the one that conBlanco gives to
    // column 2.
    g->SetSelection({1, 1, 2, 3});
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("a\tb\tc\r\nd\tf\t\r\n\t \t\r\n"));
    // A blank that a space-filled cell held before the copy is taken out too;
    // other columns keep theirs.
    g->SetCells(2, 1, QStringLiteral(" "));
    g->SetCells(3, 1, QStringLiteral(" "));
    g->SetSelection({1, 1, 3, 1});
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), QStringLiteral("a\t \t \r\n"));
    EXPECT_EQ(g->Cells(2, 1), QString());
    EXPECT_EQ(g->Cells(3, 1), QStringLiteral(" "));
    g->SetCells(2, 1, QStringLiteral("b"));
    g->SetCells(3, 1, QStringLiteral("c"));
    // No text on the clipboard: nothing happens.
    QGuiApplication::clipboard()->clear();
    g->SetCelda(1, 1);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("a"));
}

TEST_F(GridDialogo, DeleteAsksThroughTheMessageResponder)
{
    TAdvStringGrid* g = dlg.lista;
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\r\nc\r\n"));
    g->SetCelda(1, 1);
    // Three lines give rows 1 to 3 and a new trailing row 4, five rows with the captions.
    dlg.ed->Pegar(g);
    // Texts in the hidden column show later whether a row is removed and shifted as a whole.
    g->SetCells(4, 2, QStringLiteral("oculta b"));
    g->SetCells(4, 3, QStringLiteral("oculta c"));
    g->SetSelection({1, 1, 1, 1});
    dlg.ed->Eliminar(g);
    ASSERT_EQ(mensajes.size(), 1u);
    // The comparison covers the low four bits of nTipo, which hold the choice of buttons; other
    // flags may be set above them.
    EXPECT_EQ(mensajes[0].nTipo & 0xf, unsigned(nMsgSiNo));
    EXPECT_EQ(mensajes[0].sCaption, QStringLiteral("Prueba de rejillas"));
    EXPECT_EQ(g->RowCount(), 5);   // No: nothing changes
    EXPECT_EQ(g->Cells(1, 1), QStringLiteral("a"));

    nRespuesta = nResSi;
    // The selected trailing row must not be lost: after the deletion the captions and one blank
    // row remain, as in a new list.
    g->SetSelection({1, 1, 2, 4});   // the trailing row is selected too
    dlg.ed->Eliminar(g);
    EXPECT_EQ(g->RowCount(), 2);
    EXPECT_EQ(g->Cells(1, 1), QString());

    dlg.ed->Pegar(g);
    g->SetCells(4, 2, QStringLiteral("oculta b"));
    g->SetSelection({1, 1, 1, 1});
    dlg.ed->Eliminar(g);
    // Row 1 is removed, so b moves up from row 2. It is renumbered as 1 and brings its hidden text
    // along.
    EXPECT_EQ((QStringList{g->Cells(0, 1), g->Cells(1, 1), g->Cells(4, 1)}), (QStringList{"1", "b", "oculta b"}));
}

TEST_F(GridDialogo, RowsAreDraggedByTheirNumberAndTheTrailingRowStays)
{
    TAdvStringGrid* g = dlg.lista;
    g->SetMoverFilas(true);
    QGuiApplication::clipboard()->setText(QStringLiteral("a\r\nb\r\nc\r\n"));
    g->SetCelda(1, 1);
    dlg.ed->Pegar(g);
    g->SetCells(4, 1, QStringLiteral("ha"));
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 1));
    // The drop is on row 4, the trailing one, which has to stay last. Row a therefore ends in row
    // 3, and the order a, b, c becomes b, c, a.
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, Centro(g, 0, 4));
    EXPECT_EQ((QStringList{g->Cells(1, 1), g->Cells(1, 2), g->Cells(1, 3), g->Cells(1, 4)}), (QStringList{"b", "c", "a", ""}));
    EXPECT_EQ(g->Cells(4, 3), QStringLiteral("ha"));
    // The current cell follows the dragged row to its new place.
    EXPECT_EQ(g->Row(), 3);

    // The bottom edge of a row's fixed cell sizes the row.
    const int nAlto = g->RowHeights(2);
    const QRect rc = g->CellRect(0, 2);
    // The press must fall on the last pixel line of the fixed cell: in the middle of the same cell
    // it would start a drag of the row.
    const QPoint borde = g->viewport()->mapFrom(g, QPoint(rc.center().x(), rc.bottom()));
    QTest::mousePress(g->viewport(), Qt::LeftButton, {}, borde);
    QTest::mouseMove(g->viewport(), borde + QPoint(0, 15));
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, borde + QPoint(0, 15));
    EXPECT_EQ(g->RowHeights(2), nAlto + 15);
    EXPECT_EQ(g->Cells(1, 2), QStringLiteral("c"));   // nothing moved

    // Without a fixed column a row is dragged by any of its cells.
    auto* p = new TAdvStringGrid(&dlg);
    // This grid is not given to the editing context, so it has no trailing row and its last row is
    // plain data: dropping p1 on row 3 puts it last.
    p->setGeometry(420, 10, 270, 200);
    p->SetColCount(2);
    p->SetFixedCols(0);
    p->SetRowCount(4);
    for (int r = 1; r < 4; ++r) p->SetCells(0, r, QStringLiteral("p%1").arg(r));
    p->show();
    p->SetMoverFilas(true);
    QTest::mousePress(p->viewport(), Qt::LeftButton, {}, Centro(p, 1, 1));
    // The move over row 2 on the way must not reorder anything by itself; the order is checked
    // after the release on row 3.
    QTest::mouseMove(p->viewport(), Centro(p, 1, 2));
    QTest::mouseRelease(p->viewport(), Qt::LeftButton, {}, Centro(p, 1, 3));
    EXPECT_EQ((QStringList{p->Cells(0, 1), p->Cells(0, 2), p->Cells(0, 3)}), (QStringList{"p2", "p3", "p1"}));
    QTest::mouseClick(p->viewport(), Qt::LeftButton, {}, Centro(p, 1, 2));   // a click moves nothing
    EXPECT_EQ(p->Cells(0, 2), QStringLiteral("p3"));
    EXPECT_EQ((TCeldaGrid{p->Col(), p->Row()}), (TCeldaGrid{1, 2}));
}

TEST_F(GridDialogo, FilterCountsTheRowsAsShown)
{
    TAdvStringGrid* g = dlg.elementos;
    // Column 3 then holds "hecho", nothing, and two blanks. The filter for empty cells lets
    // through the last two, since blanks alone count as empty.
    g->SetCells(3, 1, QStringLiteral("hecho"));
    g->SetCells(3, 3, QStringLiteral("  "));
    g->SetFiltro({{3, TFiltroGrid::Vacia, {}}});
    g->SetFiltroActivo(true);
    // The caption row is counted, so two data rows give 3. Shown row 1 is real row 2 and shown row
    // 2 is real row 3; FilaMostrada goes the other way, and both give -1 when there is no such
    // row.
    EXPECT_EQ(g->FilasMostradas(), 3);
    EXPECT_EQ(g->FilaReal(1), 2);
    EXPECT_EQ(g->FilaReal(2), 3);
    EXPECT_EQ(g->FilaReal(3), -1);
    EXPECT_EQ(g->FilaMostrada(1), -1);
    EXPECT_EQ(g->FilaMostrada(3), 2);
    EXPECT_TRUE(g->isRowHidden(1));
    // The new condition takes the place of the first one. Its pattern matches V3 in column 1, so
    // case is ignored and real row 3 becomes shown row 1.
    g->SetFiltro({{1, TFiltroGrid::Patron, QStringLiteral("*v3*")}});
    g->SetFiltroActivo(true);
    EXPECT_EQ(g->FilaReal(1), 3);
    g->SetFiltroActivo(false);
    EXPECT_EQ(g->FilasMostradas(), 4);
    EXPECT_EQ(g->FilaReal(1), 1);
    EXPECT_FALSE(g->isRowHidden(1));
}

TEST_F(GridDialogo, ColumnsPaintAsTheirKindSays)
{
    TAdvStringGrid* g = dlg.elementos;
    g->SetTipoColumna(2, TTipoColumnaGrid::Color);
    g->SetCells(2, 1, QString::number(0x0000ff));   // red in the low byte
    g->SetTipoColumna(3, TTipoColumnaGrid::Casilla);
    QSignalSpy spy(g, &TAdvStringGrid::CasillaCambiada);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, Centro(g, 3, 2));
    ASSERT_EQ(spy.count(), 1);
    // The third argument of the signal is the new state; the cell was empty, which counts as
    // unchecked, so one click turns it on.
    EXPECT_EQ(spy[0][2].toBool(), true);
    EXPECT_TRUE(g->Casilla(3, 2));
    g->SetCelda(2, 2);   // the swatch is seen unselected
    const QImage img = g->grab().toImage();
    // The image is of the whole grid, so the cell's rectangle can be used in it without mapping to
    // the viewport.
    EXPECT_EQ(img.pixelColor(g->CellRect(2, 1).center()), QColor(Qt::red));

    g->SetTipoColumna(3, TTipoColumnaGrid::Html);
    g->SetCells(3, 3, QStringLiteral("<p>uno</p><p>dos</p><p>tres</p>"));
    g->AutoSizeRow(3);
    const int nHtml = g->RowHeights(3);
    g->SetVerHtml(false);
    g->AutoSizeRow(3);
    EXPECT_GT(nHtml, g->RowHeights(3));   // the source is one line
    g->SetCells(3, 3, QStringLiteral("uno\r\ndos\r\ntres"));
    g->AutoSizeRow(3);
    // With the HTML shown as source, line breaks in the cell count: three lines of the font's
    // height and 4 pixels more.
    EXPECT_EQ(g->RowHeights(3), 3 * g->fontMetrics().height() + 4);
}

TEST_F(GridDialogo, TextsFitAndEscapeStillCancelsFromTheGrid)
{
    EXPECT_EQ(TextosQueNoCaben(&dlg), QStringList());
    dlg.hide();
    // The focus is put on the grid because it handles keys itself: with no editor open, Escape has
    // to pass through it and reach the dialog. Both helpers return a list of what failed, so empty
    // is good.
    dlg.lista->setFocus();
    EXPECT_EQ(SalidasQueFallan(&dlg), QStringList());
}

namespace {

// A third grid on the dialog: element grid, F = 2, three data rows.
TAdvStringGrid* GridEdades(DialogoGrids& dlg, const TParamGrid& p)
{
    auto* g = new TAdvStringGrid(&dlg);
    g->setObjectName(QStringLiteral("edades"));
    g->setGeometry(420, 250, 270, 200);
    g->SetColCount(4);
    g->SetFixedCols(2);
    g->SetRowCount(4);
    // A child added to a dialog that is already on screen stays hidden until it is shown
    // explicitly, and mouse and key events need it visible.
    g->show();
    dlg.ed->AnadirGrid(g, p);
    return g;
}

}   // namespace

TEST_F(GridDialogo, AGridWhoseEditorIsLeftWithoutSaving)
{
    TParamGrid p;
    p.tipo = TTipoGrid::Elementos;
    p.F = 2;
    // Leaving the box, by Escape or by a click elsewhere, now drops the text; a key that moves on,
    // such as Return, still saves it.
    p.fSalirGuarda = false;
    TEditorColumna ed = TEditorColumna::Texto(512);
    ed.fSoloDigitos = true;
    p.editores[2] = ed;
    p.editores[3] = ed;
    TAdvStringGrid* g = GridEdades(dlg, p);
    // The callback needs the grid, which exists only after GridEdades has registered it with the
    // first settings. So it is added to the local copy, and the whole copy then replaces the
    // registered one.
    p.fnAlGuardar = [g](int c, int r) {   // a saved end of range starts the next row's range
        // The row test keeps the last row from writing past the end of the grid. Saving 17 in
        // column 3 of row 1 puts 18 in column 2 of row 2.
        if (c == 3 && r + 1 < g->RowCount()) g->SetCells(2, r + 1, QString::number(g->Cells(3, r).toInt() + 1));
    };
    *dlg.ed->Param(g) = p;
    g->setFocus();
    g->SetCelda(3, 1);
    QTest::keyClick(g, Qt::Key_Return);
    QLineEdit* e = Edit(g);
    QTest::keyClicks(e, QStringLiteral("1a7"));
    EXPECT_EQ(e->text(), QStringLiteral("17"));   // digits only
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(g->Cells(3, 1), QStringLiteral("17"));
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("18"));
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{2, 2}));
    QTest::keyClicks(e, QStringLiteral("5"));
    QTest::keyClick(e, Qt::Key_Escape);            // Esc leaves the box without saving
    EXPECT_EQ(g->Cells(2, 2), QStringLiteral("18"));
    EXPECT_FALSE(e->isVisible());
    g->SetCelda(2, 3);
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClicks(e, QStringLiteral("9"));
    QTest::mouseClick(dlg.boton, Qt::LeftButton);   // and so does any other way out
    EXPECT_EQ(g->Cells(2, 3), QString());
}

TEST_F(GridDialogo, ACompanionStandsAtTheRightEndAndHidesWithTheEditor)
{
    auto* btn = new QPushButton(QStringLiteral("…"), &dlg);
    btn->resize(20, 20);
    btn->hide();
    TParamGrid* p = dlg.ed->Param(dlg.lista);
    p->editores[3] = TEditorColumna::Texto(2048, btn);
    dlg.lista->SetColWidths(3, 150);
    dlg.lista->SetCelda(3, 1);
    dlg.ed->AbrirEditor(dlg.lista);
    const QRect rc = dlg.lista->CellRectEn(&dlg, 3, 1);
    QLineEdit* e = Edit(dlg.lista);
    ASSERT_TRUE(btn->isVisible());
    // For a cell starting at 0 and 150 wide, the button 20 wide starts at 128 and leaves two
    // pixels at the right. The text box ends at 126, so pixel 127 lies free between them.
    EXPECT_EQ(btn->geometry(), QRect(rc.left() + rc.width() - 20 - 2, rc.top(), 20, e->height()));
    EXPECT_EQ(e->geometry().right() + 1, btn->x() - 1);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(btn->isVisible());
}

TEST_F(GridDialogo, TheMultiLineBoxKeepsLineBreaksAsCRLF)
{
    TParamGrid* p = dlg.ed->Param(dlg.elementos);
    p->editores[3] = TEditorColumna::Memo();
    TAdvStringGrid* g = dlg.elementos;
    g->SetCells(3, 1, QStringLiteral("uno\r\ndos"));
    g->SetCelda(3, 1);
    dlg.ed->AbrirEditor(g);
    QPlainTextEdit* m = dlg.ed->Memo(g);
    ASSERT_TRUE(m->isVisible());
    // The box works with single line feeds while the cell keeps CRLF, so the text is converted on
    // opening and back again on saving.
    EXPECT_EQ(m->toPlainText(), QStringLiteral("uno\ndos"));
    // The caret goes to the end first, so that the line break is added after "dos" and does not
    // split or replace the text.
    m->moveCursor(QTextCursor::End);
    QTest::keyClick(m, Qt::Key_Return, Qt::ShiftModifier);   // a line break, no commit
    EXPECT_TRUE(m->isVisible());
    QTest::keyClicks(m, QStringLiteral("tres"));
    // The caret is on the last line, so Down leaves the box: it saves and opens the same column
    // one row lower.
    QTest::keyClick(m, Qt::Key_Down);
    EXPECT_EQ(g->Cells(3, 1), QStringLiteral("uno\r\ndos\r\ntres"));
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(m->isVisible());
}

TEST_F(GridDialogo, CellsThatMoveOnAndGridsWithNothingToEdit)
{
    TAdvStringGrid* g = dlg.elementos;
    TParamGrid* p = dlg.ed->Param(g);
    // Returning true means that the editor must not stop at this cell. Here column 2 is passed
    // over while it is empty: (2, 1) leads to (3, 1), but (2, 2) holds x and opens.
    p->fnAvanza = [g](int c, int r) { return c == 2 && g->Cells(2, r).isEmpty(); };
    g->SetCells(2, 2, QStringLiteral("x"));
    g->SetCelda(2, 1);
    dlg.ed->AbrirEditor(g);   // moves on to column 3 of the same row
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{3, 1}));
    ASSERT_TRUE(Edit(g)->isVisible());
    QTest::keyClick(Edit(g), Qt::Key_Return);   // column 2 of row 2 holds a value: it opens
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{2, 2}));
    dlg.ed->SalirEditor();

    // With no cell willing to stop the editor, the search has to end by itself; a loop without a
    // limit would hang here.
    p->fnAvanza = [](int, int) { return true; };   // every cell moves on: nothing opens, no loop
    g->SetCelda(2, 1);
    dlg.ed->AbrirEditor(g);
    EXPECT_FALSE(dlg.ed->EditorAbierto());

    p->fnAvanza = {};
    g->SetColCount(2);   // no editable column
    // Columns 0 and 1 remain and both are fixed, so neither opening nor stepping sideways has a
    // cell to go to.
    dlg.ed->AbrirEditor(g);
    dlg.ed->SigCelda(g, 1, 0);
    EXPECT_FALSE(dlg.ed->EditorAbierto());
    g->SetColCount(4);
    g->SetRowCount(1);   // no data row
    dlg.ed->AbrirEditor(g);
    dlg.ed->SigCelda(g, 0, 1);
    dlg.ed->Copiar(g);
    dlg.ed->Pegar(g);
    dlg.ed->Eliminar(g);
    EXPECT_FALSE(dlg.ed->EditorAbierto());
    // Paste and delete change the number of rows on the list grid; on a grid with captions alone
    // they must leave it at one.
    EXPECT_EQ(g->RowCount(), 1);
}

TEST(GridAnchos, ColumnsWithoutAGivenWidthShareTheGridAndTheLastTakesTheRest)
{
    QDialog dlg;
    dlg.resize(760, 300);
    // The grid is declared after its parent and so is destroyed before it, taking itself off the
    // parent's list of children. In the opposite order the dialog would delete an object on the
    // stack.
    TAdvStringGrid g(&dlg);
    g.setGeometry(10, 10, 710, 200);
    g.SetColCount(4);
    g.SetRowCount(3);
    g.SetCells(1, 0, QStringLiteral("Variable destino"));
    g.SetCells(2, 0, QStringLiteral("Descripción"));
    g.SetCells(3, 0, QStringLiteral("Condición"));
    g.SetCells(0, 1, QStringLiteral("1"));
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    const int nVista = g.viewport()->width();
    const QFontMetrics fm(g.horizontalHeader()->font());
    int nTotal = 0;
    for (int c = 0; c < 4; ++c) {
        EXPECT_GE(g.ColWidths(c), fm.horizontalAdvance(g.Cells(c, 0))) << c;
        nTotal += g.ColWidths(c);
    }
    // The widths add up to the viewport exactly, with no gap at the right and nothing to scroll,
    // although each column must also be wide enough for its caption.
    EXPECT_EQ(nTotal, nVista);
    EXPECT_LT(g.ColWidths(0), g.ColWidths(1));    // the number column fits its numbers
    EXPECT_GE(g.ColWidths(3), g.ColWidths(2));    // the last one takes the rest

    // A given width stays; the others share what is left, also when the grid grows.
    g.SetColWidths(1, 300);
    g.resize(900, 200);
    // Lets the pending resize be handled, so that the widths read next are the new ones.
    QApplication::processEvents();
    EXPECT_EQ(g.ColWidths(1), 300);
    nTotal = 0;
    for (int c = 0; c < 4; ++c) nTotal += g.ColWidths(c);
    EXPECT_EQ(nTotal, g.viewport()->width());
    // A hidden column gives its room to the others.
    const int nAntes = g.ColWidths(3);
    g.setColumnHidden(2, true);
    QApplication::processEvents();
    // Column 1 keeps its 300 pixels, so the room of the hidden column has to go to those without a
    // given width, the last among them.
    EXPECT_GT(g.ColWidths(3), nAntes);
}

TEST(GridAnchos, AHeaderRowWithoutCaptionsIsNotDrawn)
{
    QDialog dlg;
    TAdvStringGrid g(&dlg);
    g.setGeometry(10, 10, 400, 200);
    g.SetColCount(5);
    g.SetRowCount(2);
    g.SetFixedCols(0);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    EXPECT_FALSE(g.horizontalHeader()->isVisible());
    // One caption in the row is enough to bring the header back, and taking it out hides it again;
    // both happen on writing the cell, without a further call.
    g.SetCells(2, 0, QStringLiteral("Sí"));
    EXPECT_TRUE(g.horizontalHeader()->isVisible());
    g.SetCells(2, 0, QString());
    EXPECT_FALSE(g.horizontalHeader()->isVisible());
}

TEST(GridFijas, BoldHeadingAndColumnsAndHtmlInFixedCells)
{
    // This grid has no parent and is not shown: the font flags and row heights can be checked
    // without a window.
    TAdvStringGrid g;
    g.SetColCount(3);
    g.SetRowCount(3);
    g.SetFixedRows(1);
    g.SetFixedCols(2);
    g.SetColWidths(1, 120);
    g.SetTipoColumna(1, TTipoColumnaGrid::Html);
    g.SetNegritaCabecera(true);
    g.SetColumnaNegrita(0, true);
    EXPECT_TRUE(g.horizontalHeader()->font().bold());
    EXPECT_TRUE(g.ColumnaNegrita(0));
    EXPECT_FALSE(g.ColumnaNegrita(1));
    g.SetColumnaNegrita(0, false);
    EXPECT_FALSE(g.ColumnaNegrita(0));
    // A fixed cell of an HTML column is measured as its source until asked.
    g.SetCells(1, 1, QStringLiteral("<p>uno</p><p>dos</p><p>tres</p>"));
    g.AutoSizeRow(1);
    const int nCrudo = g.RowHeights(1);
    g.SetHtmlEnFijas(true);
    g.AutoSizeRow(1);
    EXPECT_GT(g.RowHeights(1), nCrudo);
    // Showing the source has the last word: even with HTML allowed in fixed cells, the row returns
    // to its first height.
    g.SetVerHtml(false);
    g.AutoSizeRow(1);
    EXPECT_EQ(g.RowHeights(1), nCrudo);
}

TEST(GridFijas, ShiftWithAMoveKeyExtendsFromTheCellMadeCurrent)
{
    TAdvStringGrid g;
    g.SetColCount(2);
    g.SetRowCount(20);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    g.resize(300, 200);
    g.SetCelda(1, 4);
    // The second call matters: the selection has to grow from row 8, the cell made current last,
    // and not from row 4.
    g.SetCelda(1, 8);
    QTest::keyClick(&g, Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.Row(), 19);
    EXPECT_EQ(g.Selection(), (TRectGrid{1, 8, 1, 19}));
    QTest::keyClick(&g, Qt::Key_Up, Qt::ShiftModifier);
    // Rectangles are written left, top, right, bottom. Shift and Up moves the far end from 19 to
    // 18 while row 8 stays as the anchor.
    EXPECT_EQ(g.Selection(), (TRectGrid{1, 8, 1, 18}));
    QTest::keyClick(&g, Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(g.Row(), 1);
    // Going above the anchor turns the range over: row 8 becomes its bottom and row 1 its top.
    EXPECT_EQ(g.Selection(), (TRectGrid{1, 1, 1, 8}));
}

// A click on the open drop-down shows its list; the editor stays open.
TEST_F(GridDialogo, UnClicEnLaListaAbiertaMuestraSusElementos)
{
    TAdvStringGrid* g = dlg.lista;
    g->SetCelda(2, 1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Return);
    QComboBox* c = dlg.ed->Lista(QStringLiteral("SiNo"));
    ASSERT_TRUE(c->isVisible());
    // The point is five pixels from the right edge, where the drop-down has its arrow.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, c->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(c->view()->isVisible());
    EXPECT_TRUE(c->isVisible());
    // An item clicked in the list is the one the cell takes.
    QAbstractItemView* v = c->view();
    QTest::qWait(QApplication::doubleClickInterval() + 50);   // the list ignores a release right after it opens
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(1, 0)).center());
    QApplication::processEvents();
    EXPECT_FALSE(v->isVisible());
    // The list that opened has taken the focus for a while; had that counted as leaving the
    // editor, the drop-down would be hidden by now.
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->currentText(), QStringLiteral("Sí"));
    // Choosing an item just changes the box; the cell is checked after Return has saved it.
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(g->Cells(2, 1), QStringLiteral("Sí"));
}
