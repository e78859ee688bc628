// The three value grids of the macros: the spare row, the moves, copy,
// paste, delete, and each form's accept.
#include "AjusteTextos.h"
#include "EstudioMacros.h"
#include "SalidaDialogo.h"

#include "common/Misc.h"
#include "dialogs/wizards/FRCopEspPag.h"
#include "dialogs/wizards/FRCopEspPag2.h"
#include "dialogs/wizards/FRDefMacros.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using TFabrica = std::function<std::unique_ptr<TFormGridMacros>()>;

// The parameter picks the form under test, so each TEST_P states behaviour that the three forms
// must share through TFormGridMacros.
class GridMacros : public EstudioMacros, public ::testing::WithParamInterface<int> {
protected:
    std::unique_ptr<TFormGridMacros> Forma(int nCols = 4)
    {
        std::unique_ptr<TFormGridMacros> f;
        switch (GetParam()) {
        case 0: f = std::make_unique<TFormDefMacros>(nullptr); break;
        case 1: f = std::make_unique<TFormCopEspPag>(nullptr); break;
        default: f = std::make_unique<TFormCopEspPag2>(nullptr); break;
        }
        // Column 0 holds the row number, so the default 4 leaves three value columns, whichever
        // form was built.
        f->gridval->SetColCount(nCols);
        f->show();
        return f;
    }
    static void Escribe(TFormGridMacros& f, int c, int r, const QString& s)
    {
        // Goes through the cell editor, as typing would, because storing the edit is what numbers
        // the row and adds a new spare one. SetCells, used by Llena, skips that step.
        f.AbrirEn(c, r);
        f.edit->setText(s);
        f.GuardarEdit();
    }
    static QStringList Fila(const TFormGridMacros& f, int r)
    {
        QStringList sl;
        for (int c = 0; c < f.gridval->ColCount(); ++c) sl << f.gridval->Cells(c, r);
        return sl;
    }
    // Data rows 1..n "a1 b1 c1"..., numbered, and the spare row.
    static void Llena(TFormGridMacros& f, int n)
    {
        // One header row, n data rows and the spare row: n = 2 gives 4 rows, with row 3 spare.
        f.gridval->SetRowCount(n + 2);
        for (int r = 1; r <= n; ++r) {
            f.gridval->SetCells(0, r, QString::number(r));
            // The letter follows the column and the digit the row, so a moved cell shows where it
            // came from: column 2 of row 1 is "b1", column 11 of row 4 is "k4".
            for (int c = 1; c < f.gridval->ColCount(); ++c)
                f.gridval->SetCells(c, r, QString(QChar(u'a' + c - 1)) + QString::number(r));
        }
    }
    // Answers yes to questions by default, so the delete confirmation lets the deletion go on.
    TRegistroMensajes men{nResSi};
};

TEST_P(GridMacros, LaFilaLibreSeNumeraAlEscribirLaPrimeraColumna)
{
    auto f = Forma();
    // Text in column 2 alone leaves the spare row as it is, with no number and no new row. Only
    // the write to column 1 below turns it into row 1 and takes the grid from 2 rows to 3.
    Escribe(*f, 2, 1, U("x"));
    EXPECT_EQ(f->gridval->RowCount(), 2);
    EXPECT_EQ(f->gridval->Cells(0, 1), QString());
    Escribe(*f, 1, 1, U("Macro 001"));
    EXPECT_EQ(f->gridval->RowCount(), 3);
    EXPECT_EQ(f->gridval->Cells(0, 1), U("1"));
    EXPECT_EQ(Fila(*f, 2), QStringList({U(""), U(""), U(""), U("")}));
    EXPECT_EQ(f->tecla, 0);
}

TEST_P(GridMacros, SigCeldaDaLaVueltaYSeQuedaEnLaFilaUno)
{
    auto f = Forma();
    Llena(*f, 2);
    // Start cell, step and expected cell. With three value columns and row 3 spare, a step right
    // from (3,1) wraps to (1,2) and a step left from (1,2) wraps back to (3,1). Up from row 1 and
    // down from the spare row stay put.
    struct {
        int c, r, dx, dy, c2, r2;
    } casos[] = {{3, 1, 1, 0, 1, 2}, {1, 2, -1, 0, 3, 1}, {2, 1, 0, -1, 2, 1}, {2, 1, 0, 1, 2, 2}, {3, 3, 0, 1, 3, 3}};
    for (const auto& k : casos) {
        f->gridval->SetCelda(k.c, k.r);
        f->SigCelda(k.dx, k.dy);
        EXPECT_EQ(f->gridval->Col(), k.c2) << k.c << "," << k.r;
        EXPECT_EQ(f->gridval->Row(), k.r2) << k.c << "," << k.r;
        EXPECT_TRUE(f->edit->isVisibleTo(f.get()));
    }
}

TEST_P(GridMacros, CopiarEscribeUnBlancoPorCeldaVacia)
{
    auto f = Forma();
    Llena(*f, 2);
    // The empty cell must reach the clipboard as one blank between the TAB and the line end, while
    // the cell in the grid stays empty.
    f->gridval->SetCells(2, 1, QString());
    // The order is left, top, right, bottom: columns 1 to 2 of rows 1 to 2.
    f->gridval->SetSelection({1, 1, 2, 2});
    f->btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("a1\t \r\na2\tb2\r\n"));
    EXPECT_EQ(f->gridval->Cells(2, 1), QString());
    // Ctrl+C in the grid is the same copy: a copied cell of one blank is left empty.
    f->gridval->SetCells(1, 2, U(" "));
    f->gridval->setFocus();
    QTest::keyClick(f->gridval, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(TMisc::LeerTextoPort(), U("a1\t \r\n \tb2\r\n"));
    EXPECT_EQ(f->gridval->Cells(1, 2), QString());
}

TEST_P(GridMacros, PegarTresLineasEnLaFilaLibre)
{
    auto f = Forma();
    TMisc::EscribirTextoPort(U("a\tb\r\nc\td\r\ne\tf\r\n"));
    // Row 1 is the spare row of an empty grid. Three pasted lines become rows 1 to 3, and with the
    // header and a fresh spare row that makes 5 rows.
    f->gridval->SetCelda(1, 1);
    f->btnPegarClick();
    ASSERT_EQ(f->gridval->RowCount(), 5);
    EXPECT_EQ(Fila(*f, 1), QStringList({U("1"), U("a"), U("b"), U("")}));
    EXPECT_EQ(Fila(*f, 3), QStringList({U("3"), U("e"), U("f"), U("")}));
    EXPECT_EQ(Fila(*f, 4), QStringList({U(""), U(""), U(""), U("")}));
}

TEST_P(GridMacros, PegarDosLineasSobreLaFilaUno)
{
    auto f = Forma();
    Llena(*f, 2);
    TMisc::EscribirTextoPort(U("x\t\ty\r\nz\tw\r\n"));   // the empty field between two TABs is dropped
    // The paste starts at column 1 even though column 2 is selected: "x" and "y" land in columns 1
    // and 2, and "c1" survives because the line has only two values.
    f->gridval->SetCelda(2, 1);
    f->btnPegarClick();
    ASSERT_EQ(f->gridval->RowCount(), 6);
    EXPECT_EQ(Fila(*f, 1), QStringList({U("1"), U("x"), U("y"), U("c1")}));
    // Only the first line overwrites the selected row. The second goes below the old rows: row 2
    // is untouched, the former spare row 3 gets a number but no values, and "z w" lands in row 4.
    // With the header and the new spare row that makes 6.
    EXPECT_EQ(Fila(*f, 2), QStringList({U("2"), U("a2"), U("b2"), U("c2")}));
    EXPECT_EQ(Fila(*f, 3), QStringList({U("3"), U(""), U(""), U("")}));
    EXPECT_EQ(Fila(*f, 4), QStringList({U("4"), U("z"), U("w"), U("")}));
    EXPECT_EQ(f->gridval->Cells(0, 5), QString());
}

TEST_P(GridMacros, EliminarFilasDelMedioEnUnaRejillaAncha)
{
    // Twelve columns check that a deletion shifts whole rows, up to column 11, and not just the
    // first few cells.
    auto f = Forma(12);
    Llena(*f, 5);
    f->gridval->SetSelection({1, 2, 1, 3});
    f->btnBorrarClick();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, U("Se van a eliminar los parámetros seleccionados ¿Desea continuar?"));
    // 7 rows less the 2 deleted. Old row 4 moves up to row 2 and takes the number 2, so numbers
    // follow position while the values travel with the row.
    ASSERT_EQ(f->gridval->RowCount(), 5);
    EXPECT_EQ(f->gridval->Cells(0, 2), U("2"));
    EXPECT_EQ(f->gridval->Cells(11, 2), U("k4"));
    EXPECT_EQ(f->gridval->Cells(11, 3), U("k5"));
    EXPECT_EQ(f->gridval->Cells(0, 4), QString());

    // A selection down to the spare row removes the rows above it only.
    f->gridval->SetSelection({1, 3, 1, 4});
    f->btnBorrarClick();
    EXPECT_EQ(f->gridval->RowCount(), 4);
    EXPECT_EQ(f->gridval->Cells(1, 2), U("a4"));
}

INSTANTIATE_TEST_SUITE_P(Formas, GridMacros, ::testing::Values(0, 1, 2));

// Not parameterised, because each form checks its rows by its own rules on accept.
class GridMacrosAceptar : public EstudioMacros {
protected:
    TRegistroMensajes men{nResSi};
};

TEST_F(GridMacrosAceptar, CopEspPag2CompruebaNombresExactosYOrdena)
{
    Paginas(3);
    TFormCopEspPag2 f(nullptr);
    // The names the form accepts. The rows below are checked against these lists, so the test
    // fills them directly.
    f.slNomMacros = {U("Macro 001"), U("Macro 002")};
    f.slNomPantallas = {U("Pantalla 1"), U("Pantalla 2")};
    // The rows are out of order on purpose, and the last one differs from a valid name only in the
    // case of its first letter.
    const QStringList filas[] = {{U("Macro 002"), U("Pantalla 1"), U("1")},
                                 {U("Macro 001"), U("Pantalla 2"), U("10")},
                                 {U("Macro 001"), U("Pantalla 2"), U("9")},
                                 {U("macro 001"), U("Pantalla 1"), U("1")}};
    f.gridval->SetRowCount(6);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) f.gridval->SetCells(c + 1, r + 1, filas[r][c]);
    // open() returns at once, unlike exec(), so the test can click accept and then look at the
    // dialog.
    f.open();
    f.btnAceptarClick();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto, U("Nombre de macro incorrecto macro 001"));
    EXPECT_EQ(men.mensajes[0].sCaption, U("Comprobar"));
    EXPECT_EQ(f.gridval->RowCount(), 5);   // the spare row went
    // The rows are sorted before the check, and the third column compares as a number: 9 comes
    // before 10, where a text comparison would put "10" first.
    EXPECT_EQ(f.gridval->Cells(3, 1), U("9"));
    EXPECT_EQ(f.gridval->Cells(3, 2), U("10"));
    EXPECT_EQ(f.gridval->Cells(1, 3), U("Macro 002"));
    // "macro 001" sorts after "Macro 002", so the wrong row is now row 4. The form selects the
    // failing cell and opens the editor on it.
    EXPECT_EQ(f.gridval->Row(), 4);
    EXPECT_EQ(f.gridval->Col(), 1);
    EXPECT_TRUE(f.edit->isVisible());
    f.edit->setText(U("Macro 001"));
    f.GuardarEdit();
    f.gridval->SetCells(2, 4, U("Pantalla 9"));
    f.btnAceptarClick();
    EXPECT_EQ(men.mensajes.last().sTexto, U("Nombre de pantalla incorrecto Pantalla 9"));
    f.edit->setText(U("Pantalla 1"));   // the editor open on the failing cell
    // No GuardarEdit this time: accept must take the text still in the open editor, or the old
    // page name would fail again.
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(GridMacrosAceptar, DefMacrosRechazaFilasQueNoSonMacros)
{
    Paginas(8);
    // In order: an empty name, a name already used in row 1, page 1 as a start, an unknown page, a
    // last page before the first, and a start on page 3, which row 1 already covers. With the
    // range 6 to 5 it is the last page that the message names.
    struct {
        QStringList fila2;   // row 2; row 1 is "A", pages 2 to 3
        QString sMensaje;
    } casos[] = {
        {{U(""), U("Pantalla 5"), U("Pantalla 6")}, U("Nombre de macro incorrecto ")},
        {{U("A"), U("Pantalla 5"), U("Pantalla 6")}, U("Nombre de macro incorrecto A")},
        {{U("B"), U("Pantalla 1"), U("Pantalla 6")}, U("Nombre de pantalla incorrecto Pantalla 1")},
        {{U("B"), U("Pantalla 99"), U("Pantalla 6")}, U("Nombre de pantalla incorrecto Pantalla 99")},
        {{U("B"), U("Pantalla 6"), U("Pantalla 5")}, U("Nombre de pantalla incorrecto Pantalla 5")},
        {{U("B"), U("Pantalla 3"), U("Pantalla 6")}, U("Nombre de pantalla incorrecto Pantalla 3")},
    };
    for (const auto& k : casos) {
        // The recorder outlives each case, so it is emptied to let the count of 1 below refer to
        // this case alone.
        men.mensajes.clear();
        TFormDefMacros f(nullptr);
        f.gridval->SetRowCount(4);
        f.gridval->SetCells(1, 1, U("A"));
        f.gridval->SetCells(2, 1, U("Pantalla 2"));
        f.gridval->SetCells(3, 1, U("Pantalla 3"));
        for (int c = 0; c < 3; ++c) f.gridval->SetCells(c + 1, 2, k.fila2[c]);
        f.open();
        f.btnAceptarClick();
        ASSERT_EQ(men.mensajes.size(), 1) << k.sMensaje.toStdString();
        EXPECT_EQ(men.mensajes[0].sTexto, k.sMensaje);
        EXPECT_TRUE(f.isVisible());
    }
    TFormDefMacros f(nullptr);
    f.gridval->SetRowCount(3);
    f.gridval->SetCells(1, 1, U("A"));
    f.gridval->SetCells(2, 1, U("Pantalla 2"));
    f.gridval->SetCells(3, 1, U("Pantalla 3"));
    men.mensajes.clear();
    // The no answers one question only: the second click further down is answered yes again and
    // accepts.
    men.Responder(nResNo);
    f.open();
    f.btnAceptarClick();
    ASSERT_EQ(men.mensajes.size(), 1);
    EXPECT_EQ(men.mensajes[0].sTexto,
              U("Se eliminarán todas las definiciones anteriores de macro y cualquier ejecución\r¿Desea continuar?"));
    EXPECT_TRUE(f.isVisible());
    // The spare row was dropped before the question and stays dropped after the no. The second
    // accept must therefore cope with a grid that has no spare row.
    EXPECT_EQ(f.gridval->RowCount(), 2);
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

TEST_F(GridMacrosAceptar, LasTresFormasCabenYTienenSalida)
{
    std::unique_ptr<TFormGridMacros> formas[] = {std::make_unique<TFormDefMacros>(nullptr),
                                                 std::make_unique<TFormCopEspPag>(nullptr),
                                                 std::make_unique<TFormCopEspPag2>(nullptr)};
    for (auto& f : formas) {
        f->show();
        // Lets pending layout and paint events run, so the texts are measured at their final
        // sizes.
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f.get()).isEmpty()) << TextosQueNoCaben(f.get()).join(u'\n').toStdString();
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f.get()).isEmpty()) << SalidasQueFallan(f.get()).join(u'\n').toStdString();
    }
}

}   // namespace
