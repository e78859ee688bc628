// The auxiliary texts of the fields: the grid, its editors, the OK check with
// its report file and the store into the fields.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Globales.h"
#include "common/Misc.h"
#include "dialogs/modules/FRHerrTxtdeVar.h"
#include "dialogs/modules/TextosVariable.h"
#include "platform/CeldasGrid.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// These tests fill the grid of auxiliary texts from the fields, edit it as a user would, and check
// what the OK button reports or stores. A temporary directory serves as the studies folder, so the
// error report can be written and read back. Data goes into the fields first, FormShow copies it
// to the grid, and the fields change only when OK passes the check. Grid columns 1 to 4 hold
// field, position, text and style, 5 to 7 the widths and 8 to 10 the heights.
class TextosVar : public EntornoModulos {
public:
    void SetUp() override
    {
        // The base prepares the study first; the lines after it then point the studies folder at
        // the temporary directory and create the EST subfolder that receives the report.
        EntornoModulos::SetUp();
        gComun.sCarpetaEstudios = estudios.path();
        Est().sCodigo = U("EST");
        QDir(estudios.path()).mkpath(U("EST"));
    }
    // Position is an index into the eight names of the drop-down: 0 is "Superior izquierda", 3
    // "Izquierda", 4 "Derecha", 6 "Inferior centro" and 7 "Inferior derecha".
    TTXTDeVar* Texto(const char* sVar, int nPos, const char* s, const char* sClase = "", int nIdioma = 1)
    {
        auto* t = new TTXTDeVar();
        t->nPos = nPos;
        t->sClase = U(sClase);
        t->GuardaTxtDeVar(nIdioma, U(s));
        V(sVar)->ilTextDeVar.Add(t);
        return t;
    }
    // The field's texts as "position:text" in their list order, language n.
    QStringList Textos(const char* sVar, int n = 1)
    {
        QStringList sl;
        for (const auto& t : V(sVar)->ilTextDeVar) sl << QString::number(t->nPos) + u':' + t->RetornaTxtDeVar(n);
        return sl;
    }
    // Writes an entry at row r and keeps a blank row below it: a grid of 5 rows with r = 5 grows
    // to 7. Column 0 gets the row number, as in filled rows. Columns beyond the given cells keep
    // what they had.
    static void Fila(TAdvStringGrid* g, int r, const QStringList& celdas)
    {
        if (g->RowCount() <= r + 1) g->SetRowCount(r + 2);
        g->SetCells(0, r, QString::number(r));
        for (int c = 0; c < celdas.size(); ++c) g->SetCells(c + 1, r, celdas.at(c));
    }
    QString Informe() const { return QDir(estudios.path()).filePath(U("EST/TxtAuxVar.txt")); }

    // The directory is deleted together with the fixture object, so a report left by one test
    // cannot be seen by the next.
    QTemporaryDir estudios;
};

}   // namespace

TEST_F(TextosVar, RellenoDesdeElRegistro13)
{
    Texto("ESTUDIO", 0, "sistema");   // system fields are not listed
    TFormHerrTxtdeVar vacio;
    vacio.FormShow();
    EXPECT_EQ(vacio.GridTextos->RowCount(), 2);
    EXPECT_TRUE(vacio.GridTextos->Cells(1, 1).isEmpty());

    // A3 is given its text before A1, yet the expected rows start with A1: the grid follows the
    // order of the fields, not that of insertion.
    Texto("A3", 4, "derecha", "rojo");
    Texto("A1", 0, "arriba");
    // This text exists only in language 2 while language 1 is being edited, so its row appears
    // with an empty text cell.
    Texto("A1", 6, "abajo", "", 2);
    // Sizes belong to the field and not to one text, so both A1 rows repeat them. A height of 0 is
    // shown as "0", while sizes that are not set stay blank.
    V("A1")->ncolTxtizq = 30;
    V("A1")->nfilTxtinf = 0;
    gEdicion.nIdiomaEdicion = 1;
    TFormHerrTxtdeVar f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Textos auxiliares de variable"));
    const TAdvStringGrid* g = f.GridTextos;
    // Header, three texts and the blank entry row.
    ASSERT_EQ(g->RowCount(), 5);
    EXPECT_EQ(g->Cells(2, 0), U("Posición "));
    EXPECT_EQ(g->Cells(10, 0), U("Alto inferior"));
    const QStringList esperadas[] = {
        {"1", "A1", "Superior izquierda", "arriba", "", "30", "", "", "", "", "0"},
        {"2", "A1", "Inferior centro", "", "", "30", "", "", "", "", "0"},
        {"3", "A3", "Derecha", "derecha", "rojo", "", "", "", "", "", ""},
        {"", "", "", "", "", "", "", "", "", "", ""},
    };
    for (int r = 1; r <= 4; ++r) {
        QStringList fila;
        for (int c = 0; c < 11; ++c) fila << g->Cells(c, r);
        EXPECT_EQ(fila, esperadas[r - 1]) << r;
    }
    EXPECT_EQ(f.slVariables, QStringList({U("A1-Superior izquierda"), U("A1-Inferior centro"), U("A3-Derecha")}));
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // The picture is saved only when the environment variable names a folder; a normal run writes
    // none.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/textos_variable.png"));
}

TEST_F(TextosVar, ComprobacionEscribeElInformeYNoGuarda)
{
    Texto("A1", 3, "izq");
    Est().fModificado = false;
    TFormHerrTxtdeVar f;
    f.FormShow();
    TAdvStringGrid* g = f.GridTextos;
    // Row 1 already holds A1 at Izquierda. Field names are compared without regard to case, so
    // "a1" counts as a repeat.
    Fila(g, 2, {U("a1"), U("Izquierda"), U("otro")});
    Fila(g, 3, {U("NOHAY"), U("Derecha")});
    Fila(g, 4, {U("A2"), U("Arriba")});
    Fila(g, 5, {U("A2"), U("Derecha"), U("t"), QString(), U("20"), U("x")});
    Fila(g, 6, {U("A3"), U("Derecha"), U("t"), QString(), U(" 25 "), QString(), QString(), U("-1")});
    f.btnAceptarClick();
    EXPECT_NE(f.result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Existen errores en los textos auxiliares, por lo que no se han asociado los mismos. Generado fichero "
                "\"TxtAuxVar.txt\" en la carpeta del estudio. Cancele el proceso y corrija los errores."));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Textos auxiliares de variable"));
    // The file is opened without text mode, so the CRLF line ends are compared exactly as written.
    QFile in(Informe());
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(in.readAll()),
              U("Variable repetida en línea 2\r\nVariable erronea en línea 3\r\nValor erróneo en línea 4\r\n"
                "Valor erróneo en línea 5\r\n"));
    in.close();
    // One bad row blocks the whole store: the fields keep their old texts and the study is not
    // marked as modified.
    EXPECT_EQ(Textos("A1"), QStringList({U("3:izq")}));
    EXPECT_TRUE(V("A2")->ilTextDeVar.IsEmpty());
    EXPECT_FALSE(Est().fModificado);

    // Mended rows: the file goes and the rows are stored.
    g->SetCells(2, 2, U("Derecha"));
    g->SetCells(1, 3, U("A4"));
    g->SetCells(2, 4, U("Abajo"));
    g->SetCells(2, 4, U("Inferior centro"));
    g->SetCells(6, 5, QString());
    // The check that succeeds also removes the report left by the earlier failure.
    EXPECT_TRUE(f.CompruebaTextos());
    EXPECT_FALSE(QFile::exists(Informe()));
}

TEST_F(TextosVar, SinCarpetaDelEstudioElAvisoListaLasLineas)
{
    // Without a study code there is no study folder to write to, so the message itself has to
    // carry the faulty lines.
    Est().sCodigo.clear();
    TFormHerrTxtdeVar f;
    f.FormShow();
    Fila(f.GridTextos, 1, {U("NOHAY"), U("Derecha")});
    EXPECT_FALSE(f.CompruebaTextos());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto,
              U("Existen errores en los textos auxiliares, por lo que no se han asociado los mismos.\r\n"
                "Variable erronea en línea 1\r\nCancele el proceso y corrija los errores."));
    EXPECT_FALSE(QFile::exists(Informe()));
}

TEST_F(TextosVar, GuardadoCreaCambiaYBorra)
{
    Texto("A1", 3, "izq");
    // Texts in a second language are added to show which edits keep the other languages and which
    // lose them.
    V("A1")->ilTextDeVar[0]->GuardaTxtDeVar(2, U("left"));
    Texto("A2", 0, "arriba");
    V("A2")->ilTextDeVar[0]->GuardaTxtDeVar(2, U("up"));
    Texto("A2", 7, "abajo");
    Texto("A3", 1, "centro");
    V("A3")->ncolTxtizq = 10;
    V("A3")->ncolTxtcent = 20;
    V("A3")->ncolTxtder = 30;
    V("A3")->nfilTxtsup = 40;
    V("A3")->nfilTxtcent = 50;
    Texto("A4", 2, "quitado");
    V("A4")->ilTextDeVar[0]->GuardaTxtDeVar(2, U("removed"));
    Est().fModificado = false;
    TFormHerrTxtdeVar f;
    f.FormShow();
    TAdvStringGrid* g = f.GridTextos;
    // Header, five texts and the entry row: A1 is row 1, A2 rows 2 and 3, A3 row 4, A4 row 5.
    ASSERT_EQ(g->RowCount(), 7);
    // A1 moves from Izquierda to Derecha; A2's upper text changes, typed in lower case.
    g->SetCells(2, 1, U("Derecha"));
    g->SetCells(1, 2, U("a2"));
    g->SetCells(3, 2, U("nuevo"));
    g->SetCells(4, 2, U("azul"));
    // A3: widths all blank, one height left.
    for (int c = 5; c <= 10; ++c) g->SetCells(c, 4, QString());
    // Column 9 is the centre height, expected below as nfilTxtcent 55.
    g->SetCells(9, 4, U("55"));
    // A4's row is deleted; A3 gets a second row that overrides its widths.
    mensajes.Responder(nResSi);
    // Row 5 is A4's. The Yes has to be queued before the click, because the question is asked and
    // answered inside it.
    g->SetSelection({1, 5, 10, 5});
    f.btnBorrarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a eliminar los textos\r\n¿Desea continuar?"));
    // The entry row has moved up to row 5, where the next call writes the second A3 row.
    ASSERT_EQ(g->RowCount(), 6);
    EXPECT_EQ(g->Cells(0, 5), QString());
    Fila(g, 5, {U("A3"), U("Inferior derecha"), U("otro"), QString(), QString(), U("5"), QString(), QString(),
                QString(), U("9")});
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_TRUE(Est().fModificado);

    EXPECT_EQ(Textos("A1"), QStringList({U("4:izq")}));
    EXPECT_EQ(Textos("A1", 2), QStringList({U("4:")}));   // a new text holds the editing language only
    // "a2" still finds field A2, and the position is unchanged, so the existing text is updated in
    // place and its language 2 value "up" survives.
    EXPECT_EQ(Textos("A2"), QStringList({U("0:nuevo"), U("7:abajo")}));
    EXPECT_EQ(Textos("A2", 2), QStringList({U("0:up"), U("7:")}));
    EXPECT_EQ(V("A2")->ilTextDeVar[0]->sClase, U("azul"));
    // A text with no row left in the grid is removed from its field in every language.
    EXPECT_TRUE(V("A4")->ilTextDeVar.IsEmpty());
    EXPECT_EQ(Textos("A3"), QStringList({U("1:centro"), U("7:otro")}));
    const TVariableQue* a3 = V("A3");
    // Blank widths end as -1, replacing the old 10 and 30; only the centre has a value, the 5 from
    // the second row.
    EXPECT_EQ(QList<int>({a3->ncolTxtizq, a3->ncolTxtcent, a3->ncolTxtder}), QList<int>({-1, 5, -1}));
    // Blank heights leave the stored value alone: 40 stays, 55 comes from the first A3 row, and 9
    // from the second.
    EXPECT_EQ(QList<int>({a3->nfilTxtsup, a3->nfilTxtcent, a3->nfilTxtinf}), QList<int>({40, 55, 9}));
}

TEST_F(TextosVar, CancelarNoCambiaNada)
{
    Texto("A1", 3, "izq");
    Est().fModificado = false;
    TFormHerrTxtdeVar f;
    f.FormShow();
    // The edit touches only the grid, so rejecting the dialog needs no undo in the fields.
    f.GridTextos->SetCells(3, 1, U("otro"));
    f.open();
    f.btnCancelar->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(Textos("A1"), QStringList({U("3:izq")}));
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(TextosVar, EditoresDeLaRejilla)
{
    Texto("A1", 3, "izq", "viejo");
    TFormHerrTxtdeVar f;
    f.FormShow();
    // The dialog must be on screen, since the isVisible checks below would fail for the children
    // of a hidden window.
    f.show();
    TAdvStringGrid* g = f.GridTextos;
    // The position drop-down: the cell's name, or the first one on an empty cell.
    g->SetCelda(2, 1);
    f.edicion->AbrirEditor(g);
    EXPECT_EQ(f.edicion->EditorAbierto(), f.ComboPos);
    EXPECT_EQ(f.ComboPos->currentText(), U("Izquierda"));
    EXPECT_EQ(f.ComboPos->count(), 8);
    f.edicion->SalirEditor();
    g->SetCelda(2, 2);
    f.edicion->AbrirEditor(g);
    EXPECT_EQ(f.ComboPos->currentText(), U("Superior izquierda"));
    f.edicion->SalirEditor();
    // Leaving the editor writes its current name to the cell even though nothing was picked.
    EXPECT_EQ(g->Cells(2, 2), U("Superior izquierda"));
    EXPECT_TRUE(g->Cells(0, 2).isEmpty());   // the drop-down does not make an entry
    // The style box with its "..." button and the picker.
    EstablecerAbridor(U("TFormSelEstilos"), [](QWidget*, QVariantMap& p) {
        EXPECT_EQ(p.value(U("sEstilSel")).toString(), U("viejo"));
        p.insert(U("sEstilSel"), U("nuevo"));
        return int(QDialog::Accepted);
    });
    g->SetCelda(4, 1);
    f.edicion->AbrirEditor(g);
    ASSERT_EQ(f.edicion->EditorAbierto(), f.edit);
    EXPECT_TRUE(f.panestilo->isVisible());
    // The box is narrowed so that the button fits beside it within column 4.
    EXPECT_LT(f.edit->width(), g->ColWidths(4) - f.panestilo->width() + 1);
    f.panestilo->click();
    EXPECT_EQ(f.edit->text(), U("nuevo"));
    // Esc keeps what was typed.
    QTest::keyClick(f.edit, Qt::Key_Escape);
    EXPECT_EQ(g->Cells(4, 1), U("nuevo"));
    EXPECT_FALSE(f.panestilo->isVisible());
    EstablecerAbridor(U("TFormSelEstilos"), {});
    // A name typed into the entry row makes it an entry.
    g->SetCelda(1, 2);
    f.edicion->AbrirEditor(g);
    f.edit->setText(U("A2"));
    QTest::keyClick(f.edit, Qt::Key_Return);
    // Return numbers the row, adds a new blank one (header, two entries, blank: 4 rows) and moves
    // on to the next column.
    EXPECT_EQ(g->Cells(0, 2), U("2"));
    EXPECT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Col(), 2);
    f.edicion->SalirEditor();
    // SigCelda wraps over columns 1 to 10.
    g->SetCelda(10, 1);
    // From column 10 the step goes to column 1 of the next row, and the step back returns to
    // column 10 of row 1. Column 0 is skipped both ways.
    f.SigCelda(1, 0);
    EXPECT_EQ(QList<int>({g->Col(), g->Row()}), QList<int>({1, 2}));
    f.SigCelda(-1, 0);
    EXPECT_EQ(QList<int>({g->Col(), g->Row()}), QList<int>({10, 1}));
    f.edicion->SalirEditor();
}

TEST_F(TextosVar, CopiaYPegado)
{
    Texto("A1", 3, "izq");
    TFormHerrTxtdeVar f;
    f.FormShow();
    f.show();
    TAdvStringGrid* g = f.GridTextos;
    g->SetSelection({1, 1, 10, 1});
    f.btnCopiarClick();
    const QString sFila = TMisc::LeerTextoPort();
    // Empty cells are copied as a single space, which keeps ten fields on the line.
    EXPECT_EQ(sFila, U("A1\tIzquierda\tizq\t \t \t \t \t \t \t \r\n"));
    // Pasted back from column 5 of the entry row: every value in its own column.
    g->SetCelda(5, 2);
    f.btnPegarClick();
    // The spaces that stood for empty cells come back as empty, so row 2 equals row 1 in the ten
    // columns.
    for (int c = 1; c <= 10; ++c) EXPECT_EQ(g->Cells(c, 2), g->Cells(c, 1)) << c;
    EXPECT_EQ(g->Cells(0, 2), U("2"));
    // A long name keeps its first 40 characters.
    TMisc::EscribirTextoPort(QString(50, u'N') + U("\tDerecha\r\n"));
    g->SetCelda(3, 3);
    f.btnPegarClick();
    EXPECT_EQ(g->Cells(1, 3), QString(40, u'N'));
    EXPECT_EQ(g->Cells(2, 3), U("Derecha"));
}
