// The item-table editor's rows, codes and styles grids on the form: keys,
// clipboard, delete with the generator lists, the buttons of the open text
// boxes, "Repetir", "Maxdiff", the order dialogs' inputs and the subtable clipboard.
#include "dialogs/itemtables/FRCuadro.h"

#include "EntornoCuadro.h"
#include "common/Mensajes.h"
#include "common/Misc.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/itemtables/CajaLimitada.h"
#include "editing/Codigos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Each test fills a study, opens the form over it and drives it through keys or by calling the
// handlers directly. Callbacks registered by dialog class answer in place of the modal dialogs, so
// nothing waits for a user.
class GridsCuadro : public EntornoCuadro {
protected:
    void TearDown() override
    {
        // Callbacks set in a test capture its locals by reference. The selector is emptied here,
        // before the base class tears down, so none outlives the variables it writes to.
        EstablecerSelectorArchivos({});
        EntornoCuadro::TearDown();
    }
    // Languages 1, 2, 3 edited in 2; table T of one subtable (two rows, codes
    // 1 and 2) and table M of subtables A, B, C (three rows, the second with
    // its code field).
    void Estudio()
    {
        // With 2 as the editing language, column 1 of the grids shows the language 2 text, and
        // languages 1 and 3 go to the hidden language columns.
        Idiomas({2, 3});
        gEdicion.nIdiomaEdicion = 2;
        t = Tabla(U("T"), {U("X")}, 2);
        TSubTablaitems* s = t->ilSubtablas[0];
        s->Tipo = tvCatNom;
        for (int i = 1; i <= 2; ++i) {
            auto c = std::make_unique<TTXTTICod>();
            c->GuardaCodigoTI(2, QStringLiteral("cod %1").arg(i));
            c->DefCod = QString::number(i);
            s->Codigos.Add(std::move(c));
            // One image entry is added per code, empty here, so that both lists keep the same
            // length and index.
            s->Imagenes << QString();
        }
        for (int r = 0; r < 2; ++r) t->ilTextos[r]->GuardaTextoTI(2, QStringLiteral("dos %1").arg(r + 1));
        m = Tabla(U("M"), {U("A"), U("B"), U("C")}, 3);
        // Equal widths of 30 make the sum easy to follow: the subtable paste expects 4 x 30 =
        // 120%.
        for (int i = 0; i < 3; ++i) m->ilSubtablas[i]->nespacio = 30;
        // The second row needs both the mark and the field M_2_COD with a generator. The delete
        // test checks that name and generator leave the table's lists together.
        m->ilTextos[1]->fVariable = true;
        const int n = NuevaVariable(U("M_2_COD"), tvAlf, true);
        DameVariable(n)->nGenerador = 777;
    }
    // Loads the form by calling FormShow directly, without putting a window on screen. Tests that
    // need real layout or visibility call show() afterwards. Table numbers start at 1 here: 1 is T
    // and 2 is M; -1 with fNuevo composes a new table.
    std::unique_ptr<TFormCuadro> Abrir(int nCuadro = -1, bool fNuevo = false)
    {
        auto f = std::make_unique<TFormCuadro>(nullptr);
        f->nCuadro = nCuadro;
        f->fNuevo = fNuevo;
        f->FormShow();
        return f;
    }
    // Both column limits are inclusive, so equal limits give a list of one cell.
    static QStringList Fila(const TAdvStringGrid* g, int r, int nDesde, int nHasta)
    {
        QStringList sl;
        for (int c = nDesde; c <= nHasta; ++c) sl << g->Cells(c, r);
        return sl;
    }
    // The text box of grid g opened on cell (c, r), its tab shown.
    static QLineEdit* AbrirCaja(TFormCuadro& f, TAdvStringGrid* g, int c, int r)
    {
        f.edicion->SalirEditor();   // as a click on the grid would, before the cell changes
        f.PageControl->setCurrentWidget(g == f.Gridtextos ? f.TabFilas : g == f.gridCod ? f.TabCodigos : f.TabVisual);
        g->SetCelda(c, r);
        // The editor opens on the grid's current cell, so the cell has to be set first. The box
        // returned belongs to the grid and is reused from cell to cell, which lets callers keep
        // the pointer.
        f.edicion->AbrirEditor(g);
        return f.edicion->EditTexto(g);
    }
    // Both stay null in the tests that do not call Estudio. They point at the study's tables, not
    // at the working copies the form edits.
    TTablaitems* t = nullptr;
    TTablaitems* m = nullptr;
};

}   // namespace

// Walks one form through its three grids with real key events. The steps build on each other: rows
// added by an earlier step are copied, pasted or counted by later ones.
TEST_F(GridsCuadro, TeclasYPortapapelesEnLasTresRejillas)
{
    Estudio();
    TFormCuadro f(nullptr);
    f.nCuadro = 1;
    f.show();
    QApplication::setActiveWindow(&f);
    // Focus and key delivery depend on an active window, so the test stops here if the window
    // never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));

    // Rows: Enter opens the box, Enter commits and walks on; Esc keeps the text.
    f.PageControl->setCurrentWidget(f.TabFilas);
    TAdvStringGrid* g = f.Gridtextos;
    g->setFocus();
    // T has two rows, so row 3 is the empty trailing row, where typing a text creates a new entry.
    g->SetCelda(1, 3);
    QTest::keyClick(g, Qt::Key_Return);
    QLineEdit* e = f.edicion->EditTexto(g);
    ASSERT_TRUE(e->isVisible());
    EXPECT_TRUE(f.BtnHtmlTxt->isVisible());
    EXPECT_FALSE(f.BtnCalcTxt->isEnabled());
    QTest::keyClicks(e, U("nueva"));
    QTest::keyClick(e, Qt::Key_Return);
    // Enter stores the text, which turns the trailing row into entry 3. A new trailing row is
    // added (4 rows become 5) and the same box moves on to column 2.
    EXPECT_EQ(g->Cells(1, 3), U("nueva"));
    EXPECT_EQ(g->Cells(0, 3), U("3"));
    EXPECT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Col(), 2);
    ASSERT_TRUE(e->isVisible());
    // The buttons follow the column of the open box: the text column offers HTML, the condition
    // column offers the calculator.
    EXPECT_FALSE(f.BtnHtmlTxt->isVisible());
    EXPECT_TRUE(f.BtnCalcTxt->isEnabled());
    QTest::keyClicks(e, U("P_1 = 1"));
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(f.isVisible());   // Esc left the box, not the dialog
    EXPECT_TRUE(g->hasFocus());
    EXPECT_EQ(g->Cells(2, 3), U("P_1 = 1"));
    // After Esc the current cell is still the one just edited, so the keyboard can go on from
    // there.
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{2, 3}));
    // "Fijo" is a drop-down of its four texts.
    g->SetCelda(3, 3);
    QTest::keyClick(g, Qt::Key_Return);
    QComboBox* c = f.edicion->Lista(U("ComboFijoTxt"));
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->count(), 4);
    EXPECT_EQ(c->itemText(2), U("Fijo por arriba"));
    QTest::keyClick(c, Qt::Key_Escape);
    // "No" was filled in when the row became an entry; leaving the list with Esc does not change
    // it.
    EXPECT_EQ(g->Cells(3, 3), U("No"));
    // Ctrl+C copies the visible columns; Ctrl+V on the trailing row adds the entry.
    g->SetSelection({1, 3, 6, 3});
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("nueva\tP_1 = 1\tNo\t\t\t\r\n"));
    // Cleared first, so that the check after the paste proves that pasting by itself marks the
    // study as modified.
    Est().fModificado = false;
    g->SetCelda(1, 4);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Fila(g, 4, 0, 3), QStringList({"4", "nueva", "P_1 = 1", "No"}));
    // The paste consumed the trailing row as entry 4 and a new one was added below it, hence 6
    // rows with the header.
    EXPECT_EQ(g->RowCount(), 6);
    EXPECT_TRUE(Est().fModificado);

    // Codes: the definition of the trailing row is proposed on opening.
    f.PageControl->setCurrentWidget(f.TabCodigos);
    TAdvStringGrid* gc = f.gridCod;
    gc->setFocus();
    gc->SetCelda(1, 3);
    QTest::keyClick(gc, Qt::Key_Return);
    QLineEdit* ec = f.edicion->EditTexto(gc);
    ASSERT_TRUE(ec->isVisible());
    QTest::keyClicks(ec, U("tres"));
    QTest::keyClick(ec, Qt::Key_Return);
    EXPECT_EQ(gc->Cells(0, 3), QString());   // the name alone makes no entry
    // The codes 1 and 2 are already defined, so the next one proposed is 3. It is only text in the
    // box until Enter stores it.
    EXPECT_EQ(ec->text(), U("3"));
    QTest::keyClick(ec, Qt::Key_Return);
    EXPECT_EQ(gc->Cells(0, 3), U("3"));
    // With name and definition both present the row becomes an entry, and the box has moved to the
    // image column. That is why the image button is on and the calculator is off.
    EXPECT_EQ(gc->RowCount(), 5);
    EXPECT_TRUE(f.BtnImagenCod->isEnabled());
    EXPECT_FALSE(f.BtnCalcCod->isEnabled());
    QTest::keyClick(ec, Qt::Key_Escape);
    EXPECT_FALSE(f.BtnImagenCod->isEnabled());
    // A loaded code without image and condition: two single blanks and its three marks.
    gc->SetSelection({1, 1, 7, 1});
    QTest::keyClick(gc, Qt::Key_C, Qt::ControlModifier);
    const QString sCopia = TMisc::LeerTextoPort();
    EXPECT_EQ(sCopia, U("cod 1\t1\t \t \tNo\tNo\tNo\r\n"));
    gc->SetCelda(1, 4);
    QTest::keyClick(gc, Qt::Key_V, Qt::ControlModifier);
    // The single blanks that stood for the empty image and condition are trimmed on paste, so the
    // new cells are empty again. The definition is copied as it is, even though code 1 already
    // uses it.
    EXPECT_EQ(Fila(gc, 4, 0, 7), QStringList({"4", "cod 1", "1", "", "", "No", "No", "No"}));

    // Styles: the box opens in column 2 only, with its "..." button.
    f.PageControl->setCurrentWidget(f.TabVisual);
    TAdvStringGrid* ge = f.GridEstilos;
    ge->setFocus();
    ge->SetCelda(2, 1);
    QTest::keyClick(ge, Qt::Key_Return);
    QLineEdit* ee = f.edicion->EditTexto(ge);
    ASSERT_TRUE(ee->isVisible());
    ASSERT_TRUE(f.BtnEstiloGrid->isVisible());
    QString sRecibido;
    // Answers in place of the style dialog. The map carries values both ways: the handler reads
    // the current style from it and takes the chosen one from the same key.
    EstablecerAbridor(U("TFormSelEstilos"), [&](QWidget*, QVariantMap& p) {
        sRecibido = p.value(U("sEstilSel")).toString();
        p[U("sEstilSel")] = U("nuevo");
        return int(QDialog::Accepted);
    });
    // The text is put in the box without being stored in the cell, so receiving "viejo" proves
    // that the button reads the box and not the grid.
    ee->setText(U("viejo"));
    QTest::mouseClick(f.BtnEstiloGrid, Qt::LeftButton);
    EXPECT_EQ(sRecibido, U("viejo"));
    // Clicking the button must not close the box: the style chosen goes into it, and it is Enter
    // that stores it in the cell.
    ASSERT_TRUE(ee->isVisible());
    QTest::keyClick(ee, Qt::Key_Return);
    EXPECT_EQ(ge->Cells(2, 1), U("nuevo"));
    // Column 2 is the only editable one here, so Enter goes down a row instead of to the right.
    EXPECT_EQ((TCeldaGrid{ge->Col(), ge->Row()}), (TCeldaGrid{2, 2}));
    QTest::keyClick(ee, Qt::Key_Escape);
    ge->SetSelection({1, 1, 2, 1});
    QTest::keyClick(ge, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Encabezado\tnuevo\r\n"));
    QGuiApplication::clipboard()->setText(U("Filas\t fil \r\nCampos\tvar\r\n"));
    // The cursor is in column 2, yet the pasted lines fill from column 1, where the component name
    // stands. Blanks around a field are trimmed, and the row count stays at 6 because this grid
    // has no trailing row.
    ge->SetCelda(2, 4);
    QTest::keyClick(ge, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Fila(ge, 4, 1, 2), QStringList({"Filas", "fil"}));
    EXPECT_EQ(Fila(ge, 5, 1, 2), QStringList({"Campos", "var"}));
    EXPECT_EQ(ge->RowCount(), 6);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    f.close();
}

// Deleting rows has to take their field names and generators out of two places: the working copy
// of each subtable, and the table's own lists for the code field of a row.
TEST_F(GridsCuadro, BorrarFilasQuitaSusGeneradores)
{
    Estudio();
    auto f = Abrir(2);
    TAdvStringGrid* g = f->Gridtextos;
    ASSERT_EQ(f->estado.Copia(0)->slVarsGenera, QStringList({"M_A_1", "M_A_2", "M_A_3"}));
    ASSERT_EQ(m->slVarsGenera, QStringList({"M_2_COD"}));
    // The first column after the languages holds the key that links the row to its field names. It
    // is remembered here to recognise the row once it has moved.
    const QString sClave3 = g->Cells(f->nTotalIdiomas + 1, 3);
    Est().fModificado = false;
    // The selection covers one column, but the delete takes rows 1 and 2 whole.
    g->SetSelection({1, 1, 1, 2});
    f->BtnEliminarTxtClick();
    for (int i = 0; i < 3; ++i) {
        const TSubTablaitems* s = f->estado.Copia(i);
        // For i = 0 the name left is M_A_3, for i = 1 M_B_3. The generator 203 stays beside it,
        // which shows that names and generators lost the same positions.
        EXPECT_EQ(s->slVarsGenera, QStringList({QStringLiteral("M_%1_3").arg(QChar(u'A' + i))})) << i;
        EXPECT_EQ(s->ilGeneradores.Count(), 1);
        EXPECT_EQ(s->ilGeneradores[0], 203);
    }
    // Row 2, the one with the code field, is among those deleted, so M_2_COD and its generator
    // leave the table as well.
    EXPECT_TRUE(m->slVarsGenera.isEmpty());
    EXPECT_EQ(m->ilGeneradores.Count(), 0);
    // The third row moved up with its hidden cells and its new number.
    EXPECT_EQ(g->RowCount(), 3);
    EXPECT_EQ(g->Cells(0, 1), U("1"));
    EXPECT_EQ(g->Cells(f->nTotalIdiomas + 1, 1), sClave3);
    EXPECT_TRUE(Est().fModificado);
    // Only the trailing row selected: nothing goes.
    g->SetSelection({1, 2, 1, 2});
    f->BtnEliminarTxtClick();
    EXPECT_EQ(g->RowCount(), 3);
    // Codes: removed and renumbered, no question asked.
    f->ListBoxTablas->setCurrentRow(0);
    f->ListBoxTablasClick();
    f->gridCod->SetSelection({1, 1, 1, 1});
    f->BtnEliminarCodClick();
    // "cod 2" moves up and gets row number 1, but its definition stays 2: renumbering touches the
    // first column and not the codes.
    EXPECT_EQ(Fila(f->gridCod, 1, 0, 2), QStringList({"1", "cod 2", "2"}));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

// The hidden cells have to travel with the row. If the key stayed behind, the moved row would be
// linked to the field names of another one.
TEST_F(GridsCuadro, FilasArrastradasLlevanSusCeldasOcultas)
{
    Estudio();
    auto f = Abrir(1);
    TAdvStringGrid* g = f->Gridtextos;
    const QString sClave1 = g->Cells(f->nTotalIdiomas + 1, 1);
    // MoverFila returns the row where the entry really ended, which can differ from the one asked
    // for.
    EXPECT_EQ(g->MoverFila(1, 2), 2);
    EXPECT_EQ(Fila(g, 2, 0, 1), QStringList({"2", "dos 1"}));
    EXPECT_EQ(g->Cells(7, 2), U("fila 1"));
    EXPECT_EQ(g->Cells(f->nTotalIdiomas + 1, 2), sClave1);
    EXPECT_EQ(g->Cells(0, 1), U("1"));
    // Row 3 is the trailing one, so the move asked for stops at row 2, the last entry.
    EXPECT_EQ(g->MoverFila(1, 3), 2);   // never below the trailing row
    EXPECT_EQ(g->Cells(0, 3), QString());
}

TEST_F(GridsCuadro, BotonesDeLasCajasAbiertas)
{
    Estudio();
    auto f = Abrir(1);
    f->show();
    // Rows 3 and 4 of the styles grid are "Columnas" and "Filas". Their styles are set to
    // different texts so that each HTML button shows which one it passes on.
    f->GridEstilos->SetCells(2, 3, U("cols"));
    f->GridEstilos->SetCells(2, 4, U("fils"));
    QString sRecibido, sClase;
    bool fAcepta = true;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        // The text is changed even when the editor reports a cancel, so the later check proves
        // that a refused result is dropped and "queda" stays in the box.
        s = U("<b>x</b>");
        return fAcepta;
    };
    // The HTML button of the codes' names: quotes escaped, line ends as <br>, class "Columnas".
    QLineEdit* e = AbrirCaja(*f, f->gridCod, 1, 1);
    ASSERT_TRUE(f->BtnHtmlCod->isVisibleTo(f.get()));
    EXPECT_LT(e->width(), f->gridCod->ColWidths(1) - 1);   // shortened for the button
    e->setText(U("a \"b\"\nc"));
    f->BtnHtmlCodClick();
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c"));
    EXPECT_EQ(sClase, U("cols"));
    EXPECT_EQ(e->text(), U("<b>x</b>"));
    fAcepta = false;
    e->setText(U("queda"));
    f->BtnHtmlCodClick();
    EXPECT_EQ(e->text(), U("queda"));
    // Rows: columns 1 and 6 with class "Filas"; column 2 has no HTML button.
    fAcepta = true;
    e = AbrirCaja(*f, f->Gridtextos, 6, 1);
    EXPECT_TRUE(f->BtnHtmlTxt->isVisibleTo(f.get()));
    f->BtnHtmlTxtClick();
    EXPECT_EQ(sClase, U("fils"));
    EXPECT_EQ(e->text(), U("<b>x</b>"));
    EXPECT_FALSE(f->BtnCalcTxt->isEnabled());
    e = AbrirCaja(*f, f->Gridtextos, 2, 1);
    EXPECT_FALSE(f->BtnHtmlTxt->isVisibleTo(f.get()));
    EXPECT_TRUE(f->BtnCalcTxt->isEnabled());
    EstablecerAbridor(U("TformCalLog"), [&](QWidget*, QVariantMap& p) {
        sRecibido = p.value(U("sTexEdi")).toString();
        p[U("sTexEdi")] = U("P_1 = 2");
        return int(QDialog::Accepted);
    });
    e->setText(U("P_1 = 1"));
    f->BtnCalcTxtClick();
    EXPECT_EQ(sRecibido, U("P_1 = 1"));
    EXPECT_EQ(e->text(), U("P_1 = 2"));
    // Until this call the calculator's result is only in the box; this is what writes it to the
    // cell.
    f->GuardarEditTextos();
    EXPECT_EQ(f->Gridtextos->Cells(2, 1), U("P_1 = 2"));
    // Codes: "Calculadora" in column 4, "Imagen" in column 3, both off when the box hides.
    e = AbrirCaja(*f, f->gridCod, 4, 2);
    EXPECT_TRUE(f->BtnCalcCod->isEnabled());
    EXPECT_FALSE(f->BtnImagenCod->isEnabled());
    // The opener registered for the rows serves the codes too: both buttons use the same dialog
    // class, so the answer is again "P_1 = 2".
    f->BtnCalcCodClick();
    EXPECT_EQ(e->text(), U("P_1 = 2"));
    TPeticionArchivo pedido;
    EstablecerSelectorArchivos([&](const TPeticionArchivo& p) {
        pedido = p;
        TRespuestaArchivo r;
        r.fCancelado = false;
        r.sRuta = U("/datos/logo.png");
        return r;
    });
    e = AbrirCaja(*f, f->gridCod, 3, 2);
    // Nothing saved column 4 explicitly. Opening the box on another cell leaves the first editor,
    // and that stores its text.
    EXPECT_EQ(f->gridCod->Cells(4, 2), U("P_1 = 2"));
    EXPECT_FALSE(f->BtnCalcCod->isEnabled());
    EXPECT_TRUE(f->BtnImagenCod->isEnabled());
    f->BtnImagenCodClick();
    EXPECT_EQ(e->text(), U("/datos/logo.png"));
    EXPECT_EQ(pedido.slFiltros.value(0), U("All (*.gif *.jpg *.jpeg *.bmp *.png)"));
    EXPECT_EQ(pedido.slFiltros.size(), 9);
    EXPECT_EQ(pedido.nIndice, 1);
    f->GuardarEditCod();
    EXPECT_EQ(f->gridCod->Cells(3, 2), U("/datos/logo.png"));
    EXPECT_FALSE(f->BtnImagenCod->isEnabled());
    EXPECT_FALSE(f->BtnCalcCod->isEnabled());
    EXPECT_TRUE(pendientes.isEmpty());
}

TEST_F(GridsCuadro, ExcluyenteOcultaSeSalta)
{
    Estudio();
    auto f = Abrir(1);
    f->show();
    TAdvStringGrid* g = f->gridCod;
    // "Excluyente" is hidden because T is of type tvCatNom. This makes column 6 the last one the
    // cursor may stop on.
    ASSERT_TRUE(g->isColumnHidden(7));
    AbrirCaja(*f, g, 6, 1);
    // One step right from column 6 would reach the hidden column 7, so it wraps to column 1 of the
    // next row; the step back returns to column 6, which opens its drop-down.
    f->SigCeldaCod(1, 0);
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{1, 2}));
    f->SigCeldaCod(-1, 0);
    EXPECT_EQ((TCeldaGrid{g->Col(), g->Row()}), (TCeldaGrid{6, 1}));
    EXPECT_TRUE(f->edicion->Lista(U("ComboOcultaCod"))->isVisibleTo(f.get()));
}

// "Maxdiff" is offered with exactly two rows, the first type and a method of buttons. The test
// goes through one, two and three rows, then varies type and method.
TEST_F(GridsCuadro, MaxdiffConDosFilas)
{
    auto f = Abrir(-1, true);
    f->show();
    f->ComboTipo->setCurrentIndex(0);
    f->ComboTipoChange();
    f->CmbMetodo->setCurrentIndex(f->CmbMetodo->findText(U("Botones de radio")));
    f->CmbMetodoChange();
    // Enters a text as a user would, through the box and its save, because it is the new entry
    // that triggers the re-evaluation.
    auto fila = [&](int r, const char* s) {
        AbrirCaja(*f, f->Gridtextos, 1, r)->setText(U(s));
        f->GuardarEditTextos();
    };
    fila(1, "a");
    EXPECT_FALSE(f->Visible(f->ChkMaxdiff));
    fila(2, "b");
    EXPECT_TRUE(f->Visible(f->ChkMaxdiff));
    fila(1, "otra");   // no new entry: nothing re-evaluated
    EXPECT_TRUE(f->Visible(f->ChkMaxdiff));
    fila(3, "c");
    EXPECT_FALSE(f->Visible(f->ChkMaxdiff));
    struct {
        int nTipo;
        const char* sMetodo;
        bool fVisible;
    } casos[] = {{0, "Botones", true}, {0, "Lista desplegable", false}, {1, "Botones", false}};
    for (const auto& c : casos) {
        f->ComboTipo->setCurrentIndex(c.nTipo);
        f->ComboTipoChange();
        // The method is looked up by text, after the type's handler has run, so the index fits the
        // list as it then stands.
        f->CmbMetodo->setCurrentIndex(f->CmbMetodo->findText(U(c.sMetodo)));
        // The row count is passed in and decides: 2 gives a visible box for "Botones" although the
        // grid already holds three entries.
        f->ReevaluaMaxdiff(2);
        EXPECT_EQ(f->Visible(f->ChkMaxdiff), c.fVisible) << c.sMetodo;
    }
}

TEST_F(GridsCuadro, RepetirCodigosConElTipoDeLaRejilla)
{
    Idiomas({2});
    sInterfaz = U("en");
    const int n = NuevaVariable(U("P5"), tvMul, true);
    NuevoCodigo(n, U("uno"), U("1"), U("P5 = 1 Y P5 = 2"), 1, 1);
    NuevoCodigo(n, U("dos"), U("7"));
    DameVariable(n)->Codigos->GetItems(0)->GuardaCodigo(2, U("one"));
    Est().ntiponormal = 0;   // the new working copy is Categoría
    auto f = Abrir(-1, true);
    ASSERT_EQ(f->estado.SubTablaAux()->Tipo, tvCatNom);
    // The combo now says multiple while the working copy is still tvCatNom. The two differ on
    // purpose, so the type the dialog receives shows which one was used.
    f->ComboTipo->setCurrentIndex(1);   // "Múltiple"
    f->ComboTipoChange();
    int nTipo = -1;
    EstablecerAbridor(U("TFormRepCod"), [&](QWidget*, QVariantMap& p) {
        nTipo = p.value(U("Tipo")).toInt();
        p[U("nVar")] = n;
        return int(QDialog::Accepted);
    });
    f->BtnRepetirCodClick();
    EXPECT_EQ(nTipo, int(tvMul));
    TAdvStringGrid* g = f->gridCod;
    ASSERT_EQ(g->RowCount(), 4);
    // Definitions are taken over from the source field and not renumbered, so "dos" keeps 7. The
    // condition keeps its "Y" although the interface is in English.
    EXPECT_EQ(Fila(g, 1, 0, 8), QStringList({"1", "uno", "1", "", "P5 = 1 Y P5 = 2", "Fijo a la derecha", "No", "Sí", "one"}));
    EXPECT_EQ(Fila(g, 2, 0, 7), QStringList({"2", "dos", "7", "", "", "No", "No", "No"}));
    EXPECT_EQ(Fila(g, 3, 0, 8), QStringList(9, QString()));
    // Cancelled: nothing appended.
    EstablecerAbridor(U("TFormRepCod"), [](QWidget*, QVariantMap& p) {
        p[U("nVar")] = -1;
        return int(QDialog::Rejected);
    });
    f->BtnRepetirCodClick();
    EXPECT_EQ(g->RowCount(), 4);
    // No type in "Tipo campos": the working copy's own type.
    EstablecerAbridor(U("TFormRepCod"), [&](QWidget*, QVariantMap& p) {
        nTipo = p.value(U("Tipo")).toInt();
        p[U("nVar")] = -1;
        return int(QDialog::Rejected);
    });
    // The value -1 is no type, so finding tvCatNom afterwards proves that the dialog was opened
    // again and received it.
    nTipo = -1;
    f->ComboTipo->setCurrentIndex(-1);
    mensajes.mensajes.clear();
    f->BtnRepetirCodClick();
    EXPECT_EQ(nTipo, int(tvCatNom));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    // Neither: the warning and no dialog.
    nTipo = -1;
    // With no type in the combo and none in the working copy there is nothing to pass on, so nTipo
    // must still be -1 at the end.
    f->estado.SubTablaAux()->Tipo = tvNoDef;
    f->BtnRepetirCodClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Seleccione el tipo de variable."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Cuadro de items"));
    EXPECT_EQ(nTipo, -1);
    EXPECT_EQ(g->RowCount(), 4);
}

TEST_F(GridsCuadro, RepetirFilasDeOtraTabla)
{
    Estudio();
    m->ilTextos[0]->sCondicion = U("P_1 = 1 Y P_1 = 2");
    m->ilTextos[0]->GuardaTextoTI(2, U("m uno"));
    sInterfaz = U("en");
    auto f = Abrir(1);
    TAdvStringGrid* g = f->Gridtextos;
    ASSERT_EQ(g->RowCount(), 4);
    EstablecerAbridor(U("TFormRepTextosTab"), [](QWidget*, QVariantMap& p) {
        // Here the table is chosen by an index from 0, so 1 is M, whereas the form is opened on T
        // with the number 1.
        p[U("nVarAct")] = 1;
        return int(QDialog::Accepted);
    });
    f->BtnRepetirTxtClick();
    // The three rows of M start on the trailing row, 4 + 3 = 7, and a new trailing row follows at
    // row 6.
    ASSERT_EQ(g->RowCount(), 7);
    // Conditions of repeated rows are translated to the interface language, so "Y" arrives as
    // "AND".
    EXPECT_EQ(Fila(g, 3, 0, 8), QStringList({"3", "m uno", "P_1 = 1 AND P_1 = 2", "No", "0", "No", "", "fila 1", ""}));
    EXPECT_EQ(Fila(g, 4, 5, 5), QStringList({"Sí"}));
    // The appended rows carry no loaded field names.
    EXPECT_EQ(g->Cells(f->nTotalIdiomas + 1, 3), QString());
    EXPECT_EQ(g->Cells(0, 6), QString());
    EstablecerAbridor(U("TFormRepTextosTab"), [](QWidget*, QVariantMap& p) {
        p[U("nVarAct")] = -1;
        return int(QDialog::Rejected);
    });
    f->BtnRepetirTxtClick();
    EXPECT_EQ(g->RowCount(), 7);
}

TEST_F(GridsCuadro, LenguajesOcultosEnTablaNueva)
{
    Idiomas({2, 3});
    auto f = Abrir(-1, true);
    // Columns 1 to 6 are visible. Texts in two other languages take 7 and 8, the right-hand texts
    // 9 and 10, then come the key and the code field: 13 columns counting the row number.
    EXPECT_EQ(f->nIdiomasTXT, 8);
    EXPECT_EQ(f->nTotalIdiomas, 10);
    EXPECT_EQ(f->Gridtextos->ColCount(), 13);
    EXPECT_EQ(Fila(f->Gridtextos, 0, 7, 10), QStringList({"2", "3", "2", "3"}));
    for (int c = 7; c < 13; ++c) EXPECT_TRUE(f->Gridtextos->isColumnHidden(c)) << c;
}

TEST_F(GridsCuadro, BotonesLogicosYOrdenes)
{
    Estudio();
    // "Grupos de códigos" hides with the other logic buttons while a new table is composed.
    auto n = Abrir(-1, true);
    EXPECT_TRUE(n->BtnGruposCod->isHidden());
    n->btnCancelarClick();
    auto f = Abrir(1);
    EXPECT_FALSE(f->BtnGruposCod->isHidden());
    QVariantMap recibido;
    EstablecerAbridor(U("TFormOrdTabitems"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        return int(QDialog::Accepted);
    });
    f->Gridtextos->SetCells(4, 1, U("1"));
    f->Gridtextos->SetCells(4, 2, U("2"));
    f->BtnOrdenTxt->click();
    EXPECT_EQ(recibido.value(U("nCuadro")).toInt(), 1);
    EXPECT_EQ(recibido.value(U("nTextos")).toInt(), 2);
    EXPECT_EQ(recibido.value(U("nGrupos")).toInt(), 2);
    EXPECT_TRUE(recibido.value(U("fFilas")).toBool());
    // The dialog was accepted without adding an order, so the mark is 2. The codes case below adds
    // one and reads 1.
    EXPECT_EQ(f->BtnOrdenTxt->Tag(), 2);
    // Every distinct value counts, an ungrouped 0 (or a cell that is no number) too.
    f->Gridtextos->SetCells(4, 2, U("x"));
    f->BtnOrdenTxt->click();
    EXPECT_EQ(recibido.value(U("nGrupos")).toInt(), 2);
    f->Gridtextos->SetCells(4, 1, U("0"));
    f->BtnOrdenTxt->click();
    EXPECT_EQ(recibido.value(U("nGrupos")).toInt(), 1);
    // Codes: the number of codes, no groups, the working copy; the mark follows its list.
    EstablecerAbridor(U("TFormOrdTabitems"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        // The map carries the address of the working copy itself, so the order added here lands
        // directly in the form's state.
        static_cast<TSubTablaitems*>(p.value(U("Subtabla")).value<void*>())->OrdenCods.Add(std::make_unique<TOrdenCodQue>());
        return int(QDialog::Accepted);
    });
    f->BtnOrdenCod->click();
    EXPECT_EQ(recibido.value(U("nTextos")).toInt(), 2);
    EXPECT_EQ(recibido.value(U("nGrupos")).toInt(), 0);
    EXPECT_EQ(recibido.value(U("Subtabla")).value<void*>(), static_cast<void*>(f->estado.SubTablaAux()));
    EXPECT_EQ(f->BtnOrdenCod->Tag(), 1);
}

TEST_F(GridsCuadro, PortapapelesDeSubtablas)
{
    Estudio();
    auto f = Abrir(2);
    // The key in the hidden cell gives access to the list of field names of row 1, which holds one
    // entry per subtable.
    const int nClave = TEstadoCuadro::ClaveDeCelda(f->Gridtextos->Cells(f->nTotalIdiomas + 1, 1));
    f->BntCopiarSubClick();
    const QString sTexto = TMisc::LeerTextoPort();
    EXPECT_TRUE(sTexto.startsWith(U("{\"copiado\":{\"subtabla\":[{\"id\":1,"))) << sTexto.toStdString();
    EXPECT_TRUE(sTexto.endsWith(U("\"nomvar\":\"A\"}]}}"))) << sTexto.toStdString();
    EXPECT_TRUE(sTexto.contains(U("\"espacio\":30,")));
    // Edits pending in the panel are dropped by the paste.
    f->EdtNombre->setText(U("ZZ"));
    f->fSubtabModificada = true;
    f->BtnPegarSubClick();
    ASSERT_EQ(f->estado.NumCopias(), 4);
    EXPECT_EQ(f->estado.Copia(0)->sNombre, U("A"));
    EXPECT_EQ(f->estado.Copia(3)->sNombre, U("A_1"));
    EXPECT_EQ(f->estado.nSubTablaAux, 3);
    EXPECT_EQ(f->GridSubtablas->RowCount(), 5);
    EXPECT_EQ(f->GridSubtablas->Row(), 4);
    EXPECT_EQ(f->nRowAnterior, 4);
    EXPECT_EQ(f->GridSubtablas->Cells(1, 4), U("A_1"));
    EXPECT_EQ(f->EdtNombre->text(), U("A_1"));
    EXPECT_FALSE(f->fSubtabModificada);
    EXPECT_EQ(f->LblTotal->text(), U("Total: 120%"));
    // The list grows by one for each pasted subtable so that positions keep matching the
    // subtables; "$" fills the place, as the new one has no field yet.
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_B_1", "M_C_1", "$"}));
    f->BtnPegarSubClick();
    // The clipboard still holds "A", and "A_1" is now taken, so the second paste gets the next
    // suffix.
    EXPECT_EQ(f->estado.Copia(4)->sNombre, U("A_2"));
    EXPECT_EQ(*f->estado.Lista(nClave), QStringList({"M_A_1", "M_B_1", "M_C_1", "$", "$"}));
    // Another subtable chosen afterwards leaves the pasted one as pasted.
    EXPECT_TRUE(f->GridSubtablasSelectCell(2));
    EXPECT_EQ(f->estado.Copia(4)->sNombre, U("A_2"));
    EXPECT_EQ(f->estado.Copia(4)->nespacio, 30);
    // Texts that hold no subtable: nothing, and no message.
    for (const char* s : {"no es json", R"({"copiado":{"subtabla":[{"tipotabla":9,"tipovar":1}]}})",
                          R"({"copiado":{"subtabla":[{"tipotabla":0,"tipovar":12}]}})", ""}) {
        QGuiApplication::clipboard()->setText(U(s));
        f->BtnPegarSubClick();
        // Three copies plus two good pastes make 5; a rejected text must leave that count alone.
        EXPECT_EQ(f->estado.NumCopias(), 5) << s;
    }
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}
