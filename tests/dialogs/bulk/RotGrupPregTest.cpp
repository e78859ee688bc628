/*
 * Drives the rotation dialog through its widgets, over a small study built by the base fixture,
 * and checks both what the screen shows and what reaches the model. A test first puts rotations on
 * the study's groups or lists and then calls Abrir, because the grids are filled while the dialog
 * opens. After that it works through the in-place editor, the buttons or key presses. Messages
 * raised on the way are collected in mensajes, so a test can compare their text afterwards and set
 * the reply to a question beforehand.
 */
#include "dialogs/bulk/FRRotGrupPreg.h"
#include "dialogs/bulk/FRHerrPaginas.h"

#include "AjusteTextos.h"
#include "EntornoRotaciones.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "model/TPagina.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

class RotGrupPreg : public EntornoRotaciones {
protected:
    void SetUp() override
    {
        // The base set-up runs first and its tear-down last, so links and openers are reset while
        // the base environment stands.
        EntornoRotaciones::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
    }
    void TearDown() override
    {
        // The dialog is destroyed before anything it was opened with is reset.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoRotaciones::TearDown();
    }
    TFormRotGrupPreg& Abrir()
    {
        dlg = std::make_unique<TFormRotGrupPreg>();
        dlg->FormShow();
        dlg->show();
        dlg->activateWindow();
        // Delivers the pending show and activation events, since the key tests need a visible,
        // focused window straight away.
        QApplication::processEvents();
        return *dlg;
    }
    // Opens the in-place editor on a cell and returns it: a combo in column 1, a line edit in
    // columns 2 to 5. The tab goes to the front first, because a widget on a hidden page cannot
    // show or take focus; this works as long as the grid's direct parent is the tab page.
    QWidget* Editar(TAdvStringGrid* g, int c, int r)
    {
        dlg->PageControl1->setCurrentWidget(g->parentWidget());
        g->SetCelda(c, r);
        dlg->Edicion->AbrirEditor(g);
        return dlg->Edicion->EditorAbierto();
    }
    void Escribir(TAdvStringGrid* g, int c, int r, const char* s)
    {
        // The cast gives null when the column has a combo or no editor opened. The ASSERT then
        // leaves this helper, not the calling test.
        auto* e = qobject_cast<QLineEdit*>(Editar(g, c, r));
        ASSERT_TRUE(e) << c << " " << r;
        e->setText(U(s));
        // Guardar moves the text into the cell. When columns 1 to 3 of the last row are then
        // filled, it also numbers that row and appends an empty one.
        dlg->Edicion->Guardar(g);
    }
    void Elegir(TAdvStringGrid* g, int r, const char* s)
    {
        auto* combo = qobject_cast<QComboBox*>(Editar(g, 1, r));
        ASSERT_TRUE(combo);
        // A name that is not in the list gives index -1, which clears the selection instead of
        // failing here.
        combo->setCurrentIndex(combo->findText(U(s)));
        dlg->Edicion->Guardar(g);
    }
    // Returns a whole row, with the row number in column 0, so one comparison covers six cells.
    static QStringList Fila(const TAdvStringGrid* g, int r)
    {
        QStringList sl;
        for (int c = 0; c < nColumnasRotacion; ++c) sl << g->Cells(c, r);
        return sl;
    }
    // A second Abrir in one test would destroy the first dialog and leave its reference dangling.
    std::unique_ptr<TFormRotGrupPreg> dlg;
};

QStringList L(std::initializer_list<const char*> l)
{
    QStringList sl;
    for (const char* s : l) sl << U(s);
    return sl;
}

TEST_F(RotGrupPreg, ControlesYSalidas)
{
    Rotacion(DameListPreg(1)->ilRotacion, "1;2", "100", "P1", "1");
    TFormRotGrupPreg& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Rotación de grupos de preguntas y listas de grupos"));
    ASSERT_EQ(f.PageControl1->count(), 2);
    EXPECT_EQ(f.PageControl1->tabText(0), U("Rotaciones grupos"));
    EXPECT_EQ(f.PageControl1->tabText(1), U("Rotaciones listas de grupos"));
    // The controls are looked up by object name, so changing a name fails here even while the
    // member pointer still works.
    for (const char* s : {"GridRotGrupos", "GridRotListas", "EditRot", "EditRotList", "ComboGrupos", "ComboListas",
                          "btnBorrar", "btnCopiar", "btnPegar", "btnAyuda", "btnAceptar", "btnCancelar"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    EXPECT_EQ(f.btnAceptar->text(), U("&Aceptar"));
    EXPECT_EQ(f.btnCancelar->text(), U("&Cancelar"));
    EXPECT_EQ(Fila(f.GridRotGrupos, 0), L({"", "Grupo de preguntas", "Rotación", "Porcentaje de entrevistas", "Variable", "Valor"}));
    EXPECT_EQ(f.GridRotListas->Cells(1, 0), U("Lista de grupos de preguntas"));
    EXPECT_EQ(Fila(f.GridRotGrupos, 1), L({"1", "G4", "1;2", "100", "P1", "1"}));
    // Header, one rotation and the empty entry row make three; the lists have no rotation, hence
    // two.
    EXPECT_EQ(f.GridRotGrupos->RowCount(), 3);
    EXPECT_EQ(f.GridRotListas->RowCount(), 2);
    // The drop-downs in study order; on an empty cell the first name, on an unknown one none.
    auto* c = qobject_cast<QComboBox*>(Editar(f.GridRotGrupos, 1, 2));
    // The grid reuses one combo for its name column, so the very same pointer is expected.
    ASSERT_EQ(c, f.ComboGrupos);
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(0), U("G4"));
    EXPECT_EQ(c->currentText(), U("G4"));
    f.Edicion->SalirEditor();
    // Writing the cell directly gets past the drop-down, which offers no such name.
    f.GridRotGrupos->SetCells(1, 1, U("NADA"));
    EXPECT_EQ(qobject_cast<QComboBox*>(Editar(f.GridRotGrupos, 1, 1))->currentIndex(), -1);
    f.Edicion->SalirEditor();
    EXPECT_EQ(qobject_cast<QComboBox*>(Editar(f.GridRotListas, 1, 1)), f.ComboListas);
    EXPECT_EQ(f.ComboListas->itemText(1), U("L2"));
    f.Edicion->SalirEditor();
    // Measured once per tab, as the widgets of the page behind are hidden.
    for (int i : {0, 1}) {
        f.PageControl1->setCurrentIndex(i);
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList()) << i;
    }
    // Help: no pages installed here, the message names the topic.
    f.btnAyuda->click();
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_TRUE(mensajes.mensajes.last().sTexto.contains(U("10221")));
    f.PageControl1->setCurrentIndex(0);
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(RotGrupPreg, EdicionConTeclas)
{
    TFormRotGrupPreg& f = Abrir();
    TAdvStringGrid* g = f.GridRotGrupos;
    g->setFocus();
    g->SetCelda(1, 1);
    // Enter opens the drop-down; the second name picked, Enter writes it and moves right.
    QTest::keyClick(g, Qt::Key_Return);
    ASSERT_TRUE(f.ComboGrupos->isVisible());
    f.ComboGrupos->setCurrentIndex(1);
    // Keys are sent to the open editor and no longer to the grid: ComboGrupos in column 1, EditRot
    // in the columns after it.
    QTest::keyClick(f.ComboGrupos, Qt::Key_Return);
    EXPECT_EQ(g->Cells(1, 1), U("G2"));
    EXPECT_EQ(g->Col(), 2);
    EXPECT_EQ(g->RowCount(), 2);   // the drop-down adds no row
    ASSERT_TRUE(f.EditRot->isVisible());
    QTest::keyClicks(f.EditRot, U("2;1"));
    QTest::keyClick(f.EditRot, Qt::Key_Return);
    // The percentage is still empty, so just two of the three required columns are filled.
    EXPECT_EQ(g->RowCount(), 2);
    QTest::keyClicks(f.EditRot, U("100"));
    // Esc keeps the text; columns 1 to 3 filled: the row is numbered and a row appended.
    QTest::keyClick(f.EditRot, Qt::Key_Escape);
    EXPECT_FALSE(f.EditRot->isVisible());
    // Esc is used up by the editor; reaching the dialog, it would have rejected it.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Fila(g, 1), L({"1", "G2", "2;1", "100", "", ""}));
    EXPECT_EQ(g->RowCount(), 3);
    // Column 5 wraps to column 1 of the next row, column 1 back to column 5 of the row above.
    g->SetCelda(4, 1);
    QTest::keyClick(g, Qt::Key_Return);
    QTest::keyClicks(f.EditRot, U("P1"));
    // Right stores the text and moves on as Enter does: P1 lands in column 4 and the next keys go
    // to column 5.
    QTest::keyClick(f.EditRot, Qt::Key_Right);
    QTest::keyClicks(f.EditRot, U("1"));
    QTest::keyClick(f.EditRot, Qt::Key_Return);
    EXPECT_EQ(g->Col(), 1);
    EXPECT_EQ(g->Row(), 2);
    EXPECT_TRUE(f.ComboGrupos->isVisible());
    QTest::keyClick(f.ComboGrupos, Qt::Key_Left);
    EXPECT_EQ(g->Col(), 5);
    EXPECT_EQ(g->Row(), 1);
    EXPECT_TRUE(f.EditRot->isVisible());
    QTest::keyClick(f.EditRot, Qt::Key_Up);   // clamped to row 1
    EXPECT_EQ(g->Row(), 1);
    QTest::keyClick(f.EditRot, Qt::Key_Escape);
    EXPECT_EQ(Fila(g, 1), L({"1", "G2", "2;1", "100", "P1", "1"}));
    // The drop-down's commit on the trailing row adds none; a text box's once 1 to 3 are filled.
    Elegir(g, 2, "G4");
    Escribir(g, 3, 2, "P1=1");
    EXPECT_EQ(g->RowCount(), 3);
    // Row 2 already has a name and a percentage. The rotation completes it, so it gets number 2
    // and a fourth row appears.
    Escribir(g, 2, 2, "1");
    EXPECT_EQ(g->Cells(0, 2), U("2"));
    EXPECT_EQ(g->RowCount(), 4);
}

TEST_F(RotGrupPreg, CopiarPegarYBorrar)
{
    Rotacion(DameListPreg(1)->ilRotacion, "1;2", "50", "P1", "1");
    Rotacion(DameListPreg(1)->ilRotacion, "2;1", "50", "P1", "2");
    Rotacion(DameListPreg(1)->ilRotacion, "VAR(P1)", "", "P1", "3");
    TFormRotGrupPreg& f = Abrir();
    TAdvStringGrid* g = f.GridRotGrupos;
    // The rectangle reads column, row, column, row: columns 1 to 5 of rows 2 and 3.
    g->SetSelection({1, 2, 5, 3});
    f.btnCopiarClick();
    // An empty cell is copied as one blank, as in the percentage of the VAR(P1) row. Pasting turns
    // such a blank back into an empty cell.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("G4\t2;1\t50\tP1\t2\r\nG4\tVAR(P1)\t \tP1\t3\r\n"));
    // Two lines pasted at a middle row: the first there, the second at the end; no empty numbered row.
    TMisc::EscribirTextoPort(U("G2\t1\t100\t \t1\r\nNADA\t1\t100\tP1\t1\r\n"));
    g->setFocus();
    // The cursor stands in column 3, yet the pasted line fills the row from column 1: the row
    // alone decides.
    g->SetCelda(3, 2);
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Fila(g, 2), L({"2", "G2", "1", "100", "", "1"}));
    EXPECT_EQ(Fila(g, 4), L({"4", "NADA", "1", "100", "P1", "1"}));
    // Three rotations plus one appended make four; with the header and the entry row, six. The
    // unknown name NADA is accepted by the paste.
    EXPECT_EQ(g->RowCount(), 6);
    EXPECT_EQ(Fila(g, 5), L({"", "", "", "", "", ""}));
    // Delete asks; No keeps the rows, Yes removes them and renumbers.
    mensajes.Responder(nResNo);
    g->SetSelection({1, 1, 1, 2});
    f.btnBorrarClick();
    EXPECT_EQ(g->RowCount(), 6);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se van a eliminar las rotaciones de grupos de preguntas\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes.last().sCaption, f.windowTitle());
    mensajes.Responder(nResSi);
    g->SetSelection({1, 1, 1, 5});   // the trailing row stays
    f.btnBorrarClick();
    // Rows 1 to 4 go, although just column 1 was selected: 6 - 4 = 2.
    EXPECT_EQ(g->RowCount(), 2);
    f.PageControl1->setCurrentIndex(1);
    mensajes.Responder(nResNo);
    // The same button now works on the lists grid, and it asks even though no list rotation is
    // there.
    f.btnBorrarClick();
    EXPECT_EQ(mensajes.mensajes.last().sTexto,
              U("Se van a eliminar las rotaciones de listas de grupos de preguntas\n¿Desea continuar?"));
}

TEST_F(RotGrupPreg, AceptarConErroresYCorregido)
{
    CarpetaEstudio();
    Rotacion(DameGrupListPreg(1)->ilRotacion, "1", "100", "P1", "1");
    TFormRotGrupPreg& f = Abrir();
    Elegir(f.GridRotGrupos, 1, "G4");
    // G4 has four elements, so 7 is out of range and the first OK has to fail.
    Escribir(f.GridRotGrupos, 2, 1, "1;7");
    Escribir(f.GridRotGrupos, 3, 1, "100");
    Escribir(f.GridRotGrupos, 4, 1, "P1");
    // The value left in the open editor is stored first.
    Editar(f.GridRotGrupos, 5, 1);
    f.EditRot->setText(U("1"));
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.startsWith(U("Existen errores en rotaciones")));
    EXPECT_TRUE(QFile::exists(gEdicion.sDirEstudio + U("rotaciones.txt")));
    EXPECT_EQ(f.GridRotGrupos->Cells(5, 1), U("1"));
    // One bad row keeps the whole set out of the model.
    EXPECT_EQ(DameListPreg(1)->ilRotacion.Count(), 0);
    Escribir(f.GridRotGrupos, 2, 1, "1;4");
    f.btnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // A successful check deletes the report left by the failed one.
    EXPECT_FALSE(QFile::exists(gEdicion.sDirEstudio + U("rotaciones.txt")));
    ASSERT_EQ(DameListPreg(1)->ilRotacion.Count(), 1);
    EXPECT_EQ(DameListPreg(1)->ilRotacion[0]->sOrden, U("1;4"));
    // The list rotation sat untouched in the other grid and is written back, not lost.
    EXPECT_EQ(DameGrupListPreg(1)->ilRotacion.Count(), 1);
}

TEST_F(RotGrupPreg, RegistradoYAceptar)
{
    RegistrarDialogosHerramientas();
    ASSERT_TRUE(DialogoRegistrado(U("TFormRotGrupPreg")));
    Rotacion(DameListPreg(2)->ilRotacion, "2;1", "100", "P1", "1");
    // Opening by name runs the dialog modally and would wait for a user. This executor takes its
    // place, presses OK and hands back the result.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormRotGrupPreg*>(&d)) {
            EXPECT_EQ(f->GridRotGrupos->Cells(1, 1), U("G2"));
            f->btnAceptar->click();
        }
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormRotGrupPreg")), int(QDialog::Accepted));
    EXPECT_EQ(DameListPreg(2)->ilRotacion.Count(), 1);
    // An unchanged study has to pass in silence; a message that does appear is printed as the
    // failure.
    for (const TMensaje& m : mensajes.mensajes) ADD_FAILURE() << qPrintable(m.sTexto);
}

TEST_F(RotGrupPreg, CancelarDejaElEstudioIgual)
{
    Rotacion(DameListPreg(1)->ilRotacion, "1;2", "P1=1", "", "");
    Rotacion(DameListPreg(2)->ilRotacion, "VAR(P1)", "", "P1", "1");
    Rotacion(DameGrupListPreg(1)->ilRotacion, "2;1", "100", "NUM", "P1");
    AnyadePagina(U("Pantalla 3"));
    // Gives the three pages -1, 0 and 1, so that each pasted line below would alter its page if
    // stored.
    for (int i = 1; i <= 3; ++i) DamePagina(i)->nOrientacion = i - 2;
    const QString sCarpeta = CarpetaEstudio();
    // Saves the study and returns the file's text with the guid entries cut out, so that a guid
    // differing between two saves does not count as a change.
    auto guardado = [&](const char* sNombre) {
        const QString a = sCarpeta + U(sNombre);
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    };
    const QString sAntes = guardado("a.krm");
    // Rotations: edits in both grids, a failing OK, then Cancel.
    TFormRotGrupPreg& f = Abrir();
    Escribir(f.GridRotGrupos, 2, 1, "1;9");
    Escribir(f.GridRotListas, 3, 1, "P1=2");
    TMisc::EscribirTextoPort(U("G2\t1\t100\tP1\t1\r\n"));
    f.PageControl1->setCurrentIndex(0);
    f.GridRotGrupos->SetCelda(1, f.GridRotGrupos->RowCount() - 1);
    f.btnPegarClick();
    // The 9 is out of range for G4, so this OK is refused and the edits stay in the grids for
    // Cancel to drop.
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(mensajes.mensajes.isEmpty());
    f.btnCancelar->click();
    EXPECT_EQ(f.result(), int(QDialog::Rejected));
    EXPECT_EQ(guardado("b.krm"), sAntes);
    // Pages: every row changed, then Esc.
    TFormHerrPaginas p;
    p.FormShow();
    TMisc::EscribirTextoPort(U("Vertical\r\nPor defecto\r\nHorizontal\r\n"));
    p.GridOrien->SetCelda(1, 1);
    p.btnPegarClick();
    EXPECT_EQ(p.GridOrien->Cells(1, 1), U("Vertical"));
    EXPECT_EQ(SalidasQueFallan(&p), QStringList());
    EXPECT_EQ(guardado("c.krm"), sAntes);
}

}   // namespace
