/*
 * Exercises the question-group dialog TFormHerrGrupPreg against a small study: its three grids,
 * the accept path that rebuilds groups, flows and jumps, and the ways of leaving that must put the
 * study back. The fixture builds one flow and one directed rotation before each test, and a test
 * then opens the dialog, edits cells through the same editor object the user would drive, and
 * clicks a button. Answers to questions are queued in the shared message recorder before the click
 * that raises them, and the texts are read back afterwards. Saved copies of the study, compared as
 * text, show whether anything changed.
 */
#include "dialogs/bulk/FRHerrGrupPreg.h"

#include "AjusteTextos.h"
#include "EntornoGrupos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/bulk/RegistroHerramientas.h"
#include "editing/FlujosModulos.h"
#include "editing/SaltosFiltros.h"
#include "model/RegistrosMenores.h"
#include "model/TPregunta.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

namespace {

// Owns the dialog under test and a study with one flow, one jump and one rotation. The helpers
// work on dlg, so Abrir must run before Editar or Escribir.
class HerrGrupPreg : public EntornoGrupos {
protected:
    void SetUp() override
    {
        EntornoGrupos::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        CarpetaEstudio();
        // Flow 1 runs questions A to B when MUL has code 1. The three nFlujo marks below and the
        // jump from B back to MUL complete it by hand, in the state an already created flow has.
        TFlujo* f = NuevoFlujo();
        f->nFlujo = 1;
        f->slVarPri << U("MUL");
        f->ilCodigos.Add(1);
        f->slVarInicio << U("A");
        f->slVarFin << U("B");
        V("MUL")->fMultEsp = true;
        for (const char* s : {"MUL", "A", "B"}) V(s)->nFlujo = 1;
        NuevoSalto(Num("B"), U("MUL"), U("TRUE"), QString(), U("var"), -1, true);
        // This rotation is what makes accepting ask its Yes/No question, so a test that gets past
        // the line checks has to queue an answer first. The list takes ownership through the move;
        // r is empty afterwards.
        auto r = std::make_unique<TRotListPreg>();
        r->sOrden = U("2;1");
        r->sPorcent_Cond->sCondicion = U("100");
        DameListPreg(1)->ilRotacion.Add(std::move(r));
        // Building the study counts as preparation, so the modified mark is cleared last.
        Est().fModificado = false;
    }
    void TearDown() override
    {
        // The dialog goes first, while the study and the application links it was opened with
        // still exist.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoGrupos::TearDown();
    }
    TFormHerrGrupPreg& Abrir()
    {
        // The new dialog is built before the assignment destroys the previous one, and a reference
        // from an earlier call dangles from then on.
        dlg = std::make_unique<TFormHerrGrupPreg>();
        dlg->FormShow();
        dlg->show();
        dlg->activateWindow();
        QApplication::processEvents();
        return *dlg;
    }
    // Leaves the cell being edited, brings the grid's tab to the front and opens the editor at
    // column c, row r. The result is a combo box or a line edit depending on the column, so
    // callers cast it.
    QWidget* Editar(TAdvStringGrid* g, int c, int r)
    {
        dlg->Edicion->SalirEditor();
        dlg->PageControl1->setCurrentWidget(g->parentWidget());
        g->SetCelda(c, r);
        dlg->Edicion->AbrirEditor(g);
        return dlg->Edicion->EditorAbierto();
    }
    void Escribir(TAdvStringGrid* g, int c, int r, const char* s)
    {
        auto* e = qobject_cast<QLineEdit*>(Editar(g, c, r));
        // A fatal assertion inside a helper ends the helper, not the test: the caller carries on
        // with the cell unwritten.
        ASSERT_TRUE(e) << c << " " << r;
        e->setText(U(s));
        dlg->Edicion->Guardar(g);
    }
    // Saves the study under the given name and returns the file as text. The guid values are cut
    // out so that two saves of the same study can compare equal. EXPECT is used because ASSERT
    // can't appear in a function that returns a value.
    QString Guardado(const char* sNombre)
    {
        const QString a = gEdicion.sDirEstudio + U(sNombre);
        EXPECT_TRUE(Est().Guardar(a));
        QFile f(a);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll()).replace(QRegularExpression(U("\"guid\":\"[^\"]*\"")), QString());
    }
    // Hands over the recorded messages and empties the recorder, so the next call sees just what
    // came after this one.
    QStringList Textos()
    {
        QStringList sl;
        for (const TMensaje& m : mensajes.mensajes) sl << m.sTexto;
        mensajes.mensajes.clear();
        return sl;
    }
    std::unique_ptr<TFormHerrGrupPreg> dlg;
};

TEST_F(HerrGrupPreg, ControlesYEdicion)
{
    TFormHerrGrupPreg& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Herramientas sobre grupos de preguntas"));
    ASSERT_EQ(f.PageControl1->count(), 3);
    EXPECT_EQ(f.PageControl1->tabText(0), U("Grupos de preguntas"));
    EXPECT_EQ(f.PageControl1->tabText(1), U("Listas de grupos"));
    EXPECT_EQ(f.PageControl1->tabText(2), U("Flujos"));
    for (const char* s : {"GridGrupos", "GridListas", "GridFlujo", "ComboOrden", "ComboOrden2", "btnBorrar",
                          "btnCopiar", "btnPegar", "BntAyuda", "btnAceptar", "btnCancelar"})
        EXPECT_TRUE(f.findChild<QObject*>(U(s))) << s;
    // Header, three groups and the empty trailing row make 5; the flows grid has header, one flow
    // and the trailing row, which makes 3.
    EXPECT_EQ(f.GridGrupos->RowCount(), 5);
    EXPECT_EQ(f.GridListas->RowCount(), 3);
    EXPECT_EQ(f.GridFlujo->RowCount(), 3);
    EXPECT_EQ(f.GridFlujo->Cells(cfInicio, 1), U("A"));
    EXPECT_EQ(f.GridGruposAux.Cell(cgNombre, 3), U("G56"));
    EXPECT_FALSE(f.fborrar);
    // The drop-down: its two items, the first on an empty cell; its commit
    // never makes the trailing row an entry, a text box's does once all is filled.
    auto* c = qobject_cast<QComboBox*>(Editar(f.GridGrupos, cgMetodo, 4));
    ASSERT_EQ(c, f.ComboOrden);
    EXPECT_EQ(c->count(), 2);
    EXPECT_EQ(c->itemText(1), U("Rotatorio"));
    EXPECT_EQ(c->currentText(), U("Aleatorio"));
    EXPECT_EQ(c->y(), f.GridGrupos->CellRectEn(c->parentWidget(), cgMetodo, 4).top() - 2);
    // Committing the drop-down writes the method into row 4, the trailing row, and the count stays
    // at 5.
    f.Edicion->Guardar(f.GridGrupos);
    EXPECT_EQ(f.GridGrupos->RowCount(), 5);
    Escribir(f.GridGrupos, cgNombre, 4, "N");
    Escribir(f.GridGrupos, cgInicial, 4, "X");
    Escribir(f.GridGrupos, cgFinal, 4, "X");
    Escribir(f.GridGrupos, cgNumPreg, 4, "1");
    EXPECT_EQ(f.GridGrupos->RowCount(), 5);
    // The last empty cell of row 4. With it the row becomes an entry, numbered 4 in column 0, and
    // a new trailing row takes the count from 5 to 6.
    Escribir(f.GridGrupos, cgNumFijas, 4, "0");
    EXPECT_EQ(f.GridGrupos->RowCount(), 6);
    EXPECT_EQ(f.GridGrupos->Cells(0, 4), U("4"));
    // Enter opens the editor.
    f.Edicion->SalirEditor();
    f.PageControl1->setCurrentIndex(2);
    f.GridFlujo->SetCelda(cfCodigo, 1);
    f.GridFlujo->setFocus();
    QTest::keyClick(f.GridFlujo, Qt::Key_Return);
    EXPECT_TRUE(qobject_cast<QLineEdit*>(f.Edicion->EditorAbierto()));
    f.Edicion->SalirEditor();
    // Copy, paste and delete on the active tab.
    f.GridFlujo->SetCelda(1, 1);
    f.btnCopiarClick();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("MUL\t1\tA\tB\r\n"));
    // Row 2 is the trailing row: pasting there adds a second flow and a fresh empty row, so the
    // count goes from 3 to 4.
    f.GridFlujo->SetCelda(1, 2);
    TMisc::EscribirTextoPort(U("MUL\t2\tC\tD\r\n"));
    f.btnPegarClick();
    EXPECT_EQ(f.GridFlujo->Cells(cfFin, 2), U("D"));
    EXPECT_EQ(f.GridFlujo->RowCount(), 4);
    f.GridFlujo->SetCelda(1, 1);
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    EXPECT_EQ(Textos(), QStringList{U("Se van a eliminar los flujos\n¿Desea continuar?")});
    // With flow 1 deleted, the pasted row with code 2 has moved up to row 1. The groups grid keeps
    // its 6 rows because the delete acts on the active tab.
    EXPECT_EQ(f.GridFlujo->Cells(cfCodigo, 1), U("2"));
    EXPECT_EQ(f.GridGrupos->RowCount(), 6);
    f.BntAyudaClick();
    EXPECT_TRUE(Textos().join(U("")).contains(U("10175")));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
}

TEST_F(HerrGrupPreg, AceptarReconstruyeTodo)
{
    TFormHerrGrupPreg& f = Abrir();
    Escribir(f.GridGrupos, cgFinal, 1, "B");
    // Writes straight into the cell store, with no editor involved.
    f.GridFlujo->Celdas().SetCell(cfCodigo, 1, U("2"));
    mensajes.Responder(nResSi);
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(Textos(), QStringList{U("El cuestionario tiene rotaciones dirigidas que serán eliminadas.\n"
                                      "¿Desea continuar?")});
    ASSERT_EQ(NumListPreg(), 3);
    EXPECT_EQ(DameListPreg(1)->nPregFin, 1);
    EXPECT_EQ(DameListPreg(1)->ilRotacion.Count(), 0);
    EXPECT_EQ(NumGrupListPreg(), 1);
    ASSERT_EQ(NumFlujos(), 1);
    EXPECT_EQ(DameFlujo(0)->ilCodigos[0], 2);
    // The flow now starts on code 2, so MUL goes to A for 2 and past the flow to C for codes 1 and
    // 3. The old jump from B to MUL gives way to one to C.
    EXPECT_EQ(Saltos("MUL"), QStringList({U("LAST(MUL)=2>A*"), U("LAST(MUL)=1>C*"), U("LAST(MUL)=3>C*")}));
    EXPECT_EQ(Saltos("B"), QStringList{U("TRUE>C*")});
    // The accept path leaves flujos.txt behind when the flows check fails; a successful one must
    // not.
    EXPECT_FALSE(QFile::exists(gEdicion.sDirEstudio + U("flujos.txt")));
}

TEST_F(HerrGrupPreg, ComprobarFlujosLlenaLasListasDeTrabajo)
{
    TFormHerrGrupPreg& f = Abrir();
    TMisc::EscribirTextoPort(U("MUL\t2\tC\tD\r\n"));
    f.PageControl1->setCurrentIndex(2);
    f.GridFlujo->SetCelda(1, 2);
    f.btnPegarClick();
    ASSERT_TRUE(f.ComprobarFlujos());
    EXPECT_EQ(f.ilvars.Count(), 1);
    // Two rows name MUL, with codes 1 and 2, yet it is listed once. The other list holds D, where
    // the second flow ends, and not B, where the first one does.
    EXPECT_EQ(f.ilvars[0], Num("MUL"));
    ASSERT_EQ(f.ilUltVars.Count(), 1);
    EXPECT_EQ(f.ilUltVars[0], Num("D"));
    // The old flows are undone before the new ones are created from the lists that the check
    // filled; creating them empties both lists.
    DeshacerFlujos();
    f.CrearFlujos();
    EXPECT_TRUE(f.ilvars.IsEmpty());
    EXPECT_TRUE(f.ilUltVars.IsEmpty());
    EXPECT_EQ(Saltos("D"), QStringList{U("TRUE>X*")});
}

TEST_F(HerrGrupPreg, AvisosQueDejanElEstudio)
{
    const QString sAntes = Guardado("a.krm");
    TFormHerrGrupPreg& f = Abrir();
    // A line message from the check.
    Escribir(f.GridGrupos, cgNumPreg, 2, "9");
    // The line check stops the accept before the rotation question, so no answer is queued here.
    f.btnAceptar->click();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
    EXPECT_EQ(Textos(), QStringList{U("Línea  2 El nº de preguntas a realizar supera al número de preguntas del grupo.")});
    // The directed rotations kept by "No".
    Escribir(f.GridGrupos, cgNumPreg, 2, "1");
    mensajes.Responder(nResNo);
    f.btnAceptar->click();
    EXPECT_EQ(Textos().size(), 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.fborrar);
    // Saved under another name and compared with the copy taken before opening: "No" has to leave
    // the study exactly as it was.
    EXPECT_EQ(Guardado("b.krm"), sAntes);
    // A failing flows check keeps the flows and jumps and the dialog open.
    f.GridFlujo->Celdas().SetCell(cfCodigo, 1, U("7"));
    mensajes.Responder(nResSi);
    f.btnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.fborrar);
    EXPECT_TRUE(Textos().last().startsWith(U("Existen errores en flujos")));
    EXPECT_TRUE(QFile::exists(gEdicion.sDirEstudio + U("flujos.txt")));
    EXPECT_EQ(Saltos("B"), QStringList{U("TRUE>MUL*")});
    EXPECT_EQ(DameListPreg(1)->ilRotacion.Count(), 0);
}

// Three ways out after a failed accept: the Cancel button, Esc and closing the window. Each must
// bring back the saved state, so every turn starts again from the same study.
TEST_F(HerrGrupPreg, CerrarSinAceptarRestaura)
{
    const QString sAntes = Guardado("a.krm");
    for (int nVia = 0; nVia < 3; ++nVia) {
        TFormHerrGrupPreg& f = Abrir();
        // Overlapping groups: the study's groups are deleted and half rebuilt.
        Escribir(f.GridGrupos, cgFinal, 1, "C");
        Escribir(f.GridListas, clNumPreg, 1, "2");
        mensajes.Responder(nResSi);
        f.btnAceptar->click();
        EXPECT_EQ(Textos().last(), U("Hay preguntas en otras listas"));
        EXPECT_TRUE(f.fborrar);
        // Group 1, stretched from A to C, is rebuilt; the next one overlaps it and stops the work
        // with 1 group instead of 3.
        EXPECT_EQ(NumListPreg(), 1);
        if (nVia == 0) f.btnCancelar->click();
        else if (nVia == 1) QTest::keyClick(&f, Qt::Key_Escape);
        else f.close();
        EXPECT_FALSE(f.isVisible()) << nVia;
        EXPECT_EQ(f.result(), int(QDialog::Rejected));
        EXPECT_EQ(f.GridGrupos->Cells(cgFinal, 1), U("A"));
        // A new file each time: a save over an older one counts a version.
        const QString sDespues = Guardado(qPrintable(U("b%1.krm").arg(nVia)));
        int i = 0;
        while (i < sDespues.size() && i < sAntes.size() && sDespues[i] == sAntes[i]) ++i;
        // Finds the first differing character, so a failure prints a position and a short window
        // instead of two whole files.
        EXPECT_EQ(i, sAntes.size()) << nVia;
        // Needed even when the position matches: if the new file merely has extra text at its end,
        // i still reaches the size of the old one, and this window of 60 characters before and 100
        // after shows the surplus.
        EXPECT_EQ(sDespues.mid(i - 60, 160), sAntes.mid(i - 60, 160)) << nVia;
    }
    EXPECT_EQ(SalidasQueFallan(&Abrir()), QStringList());
}

TEST_F(HerrGrupPreg, Registrado)
{
    RegistrarDialogosHerramientas();
    mensajes.Responder(nResSi);
    // Replaces the modal loop: the executor gets the dialog, clicks accept and returns its result,
    // which AbrirDialogo passes on. Without it the test would wait for a user.
    EstablecerEjecutorModal([&](QDialog& d) {
        if (auto* f = qobject_cast<TFormHerrGrupPreg*>(&d)) f->btnAceptar->click();
        return d.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormHerrGrupPreg")), int(QDialog::Accepted));
    EXPECT_EQ(NumListPreg(), 3);
    EXPECT_EQ(NumFlujos(), 1);
}

}   // namespace
