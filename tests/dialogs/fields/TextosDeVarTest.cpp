/*
 * Drives the dialog that edits the texts placed around one study variable, from opening it to the
 * values it leaves in the study. The fixture builds a question, two languages and an alphanumeric
 * variable; each test fills that variable, opens the dialog through Abrir, works its grid, boxes
 * and buttons, and reads the variable back. Accepting is what carries the widgets' contents into
 * the variable, so the checks on V() come after btnAceptarClick. Links and dialog openers are
 * global, so they are reset on both sides of each test.
 */
#include "dialogs/fields/FRTextosDeVar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/FRRefs.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/RegistroVariables.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QPushButton>

namespace {

// Keeps the variable by number and looks it up again on each V() call, so no pointer into the
// study is held between steps.
class TextosDeVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the question, languages and variable below are added
        // to the study that Est() returns.
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
        for (int i : {1, 2}) {
            auto l = std::make_unique<TIdiomas>();
            l->nIdioma = i;
            l->factivo = true;
            Est().ListIdiomas.Add(std::move(l));
        }
        nVar = NuevaVariable(QStringLiteral("P1"), tvAlf, true);
        AnyadeVariablePreg(1, 1, nVar);
    }
    void TearDown() override
    {
        // The dialog goes before the links are reset and the base is torn down, so it is never
        // destroyed after the study it was opened on.
        dlg.reset();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    TVariableQue& V() { return *DameVariable(nVar); }
    void Texto(int nPos, const QString& s1, const QString& s2, const QString& sClase = {})
    {
        auto t = std::make_unique<TTXTDeVar>();
        t->nPos = nPos;
        t->sClase = sClase;
        // An empty string stores no entry for its language, which lets a test build a position
        // that has only the other language's text.
        if (!s1.isEmpty()) t->GuardaTxtDeVar(1, s1);
        if (!s2.isEmpty()) t->GuardaTxtDeVar(2, s2);
        V().ilTextDeVar.Add(std::move(t));
    }
    TFormTextosDeVar& Abrir()
    {
        // A second call destroys the dialog of the first one, so references returned earlier
        // dangle from then on. The variable number has to be set before Mostrar, which fills the
        // widgets from it.
        dlg = std::make_unique<TFormTextosDeVar>();
        dlg->nVar = nVar;
        dlg->Mostrar();
        dlg->show();
        QApplication::processEvents();
        return *dlg;
    }
    int nVar = -1;
    std::unique_ptr<TFormTextosDeVar> dlg;
};

}   // namespace

TEST_F(TextosDeVar, MuestraYAcepta)
{
    Texto(0, QStringLiteral("arriba"), QStringLiteral("up"), QStringLiteral("cls"));
    // Position n is shown in grid row n + 1, below the header: position 0 is read in row 1 and
    // position 4 in row 5.
    Texto(4, QString(), QStringLiteral("only english"));
    TFormTextosDeVar& f = Abrir();
    ASSERT_EQ(f.nIdiomas, 3);
    EXPECT_EQ(f.grid->Cells(3, 0), U("2"));
    EXPECT_EQ(f.grid->ColCount(), 3);   // the further language lies beyond
    EXPECT_EQ(f.grid->Cells(0, 5), U("Derecha"));
    EXPECT_EQ(f.grid->Cells(1, 1), U("arriba"));
    EXPECT_EQ(f.grid->Cells(2, 1), U("cls"));
    EXPECT_EQ(f.grid->Cells(3, 1), U("up"));
    EXPECT_EQ(f.grid->Cells(3, 5), U("only english"));
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The position without a text in the editing language is dropped whole.
    ASSERT_EQ(V().ilTextDeVar.Count(), 1);
    EXPECT_EQ(V().ilTextDeVar[0]->nPos, 0);
    EXPECT_EQ(V().ilTextDeVar[0]->RetornaTxtDeVar(2), U("up"));
    EXPECT_EQ(V().ilTextDeVar[0]->sClase, U("cls"));
}

TEST_F(TextosDeVar, AnchosYAltos)
{
    TFormTextosDeVar& f = Abrir();
    EXPECT_TRUE(f.ChkAncho->isChecked());
    EXPECT_TRUE(f.ChkAlto->isChecked());
    for (QLineEdit* e : {f.EdtColIzq, f.EdtColCent, f.EdtColDer, f.EdtFilSup}) {
        EXPECT_TRUE(e->text().isEmpty());
        EXPECT_FALSE(e->isEnabled());
    }
    // The width check box governs the column boxes and leaves the height box alone, which still
    // depends on ChkAlto.
    f.ChkAncho->setChecked(false);
    EXPECT_TRUE(f.EdtColDer->isEnabled());
    EXPECT_FALSE(f.EdtFilSup->isEnabled());
    f.EdtColDer->setText(QStringLiteral("30"));
    f.btnAceptarClick();
    EXPECT_EQ(V().ncolTxtder, 30);
    // Boxes left empty are stored as -1, the same value that stands for no width at all, so only
    // the right column changes.
    EXPECT_EQ(V().ncolTxtizq, -1);
    EXPECT_EQ(V().ncolTxtcent, -1);
    EXPECT_EQ(V().nfilTxtsup, -1);
    // Shown again: unchecked, the values above 0 in their boxes.
    TFormTextosDeVar& g = Abrir();
    // The first dialog no longer exists here; only g may be used from now on.
    EXPECT_FALSE(g.ChkAncho->isChecked());
    EXPECT_EQ(g.EdtColDer->text(), U("30"));
    EXPECT_TRUE(g.EdtColIzq->text().isEmpty());
    g.ChkAncho->setChecked(true);
    g.btnAceptarClick();
    // Ticking the box again discards the 30 stored before.
    EXPECT_EQ(V().ncolTxtder, -1);
}

TEST_F(TextosDeVar, PegarCopiarYEliminar)
{
    TFormTextosDeVar& f = Abrir();
    f.grid->SetCelda(1, 1);
    // In the clipboard text a tab ends a cell and CR LF ends a row, while a bare LF is a line
    // break inside a cell. These two rows therefore fill rows 1 and 2, and the second text comes
    // out with its break as CR LF.
    TMisc::EscribirTextoPort(QStringLiteral("uno\tc1\r\ndos\nlinea\tc2\r\n"));
    f.btnPegarClick();
    EXPECT_EQ(f.grid->Cells(1, 1), U("uno"));
    EXPECT_EQ(f.grid->Cells(2, 1), U("c1"));
    EXPECT_EQ(f.grid->Cells(1, 2), U("dos\r\nlinea"));
    EXPECT_EQ(f.grid->Cells(2, 2), U("c2"));
    EXPECT_TRUE(f.grid->Cells(1, 3).isEmpty());
    // A lone blank reads as empty; reaching the style column ends the row.
    f.grid->SetCelda(1, 4);
    TMisc::EscribirTextoPort(QStringLiteral("cuatro\t \textra\r\n"));
    f.btnPegarClick();
    EXPECT_EQ(f.grid->Cells(1, 4), U("cuatro"));
    EXPECT_TRUE(f.grid->Cells(2, 4).isEmpty());
    EXPECT_EQ(f.grid->Cells(1, 5), U("extra"));   // the next row's text
    // Clears what the previous paste left in row 5, so the block pasted there later starts from an
    // empty row.
    f.grid->SetCells(1, 5, QString());
    // Copy writes an empty style as one blank; pasting it back gives the same rows.
    f.grid->SetSelection({1, 1, 2, 4});
    f.btnCopiarClick();
    const QString sCopia = TMisc::LeerTextoPort();
    // Row 3 is empty and still takes its place in the copy as two blanks; without it the later
    // rows would move up when pasted.
    EXPECT_TRUE(sCopia.startsWith(U("uno\tc1\r\ndos\nlinea\tc2\r\n \t \r\n"))) << sCopia.toStdString();
    EXPECT_TRUE(sCopia.endsWith(U("cuatro\t \r\n"))) << sCopia.toStdString();
    f.grid->SetCelda(1, 5);
    f.btnPegarClick();
    for (int r = 0; r < 3; ++r)
        for (int c = 1; c <= 2; ++c) EXPECT_EQ(f.grid->Cells(c, 5 + r), f.grid->Cells(c, 1 + r)) << c << "," << r;
    // Column 3 is past the visible columns and outside the selection below, yet deleting must
    // empty it too, or the other language's text would survive in a row that looks empty.
    f.grid->SetCells(3, 1, QStringLiteral("hidden"));
    f.grid->SetSelection({1, 1, 2, 2});
    // Cleared by hand so that the flag can only have been set by the deletion.
    Est().fModificado = false;
    f.btnEliminarClick();
    EXPECT_TRUE(Est().fModificado);
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(f.grid->Cells(c, 1).isEmpty()) << c;
    EXPECT_TRUE(f.grid->Cells(1, 2).isEmpty());
    EXPECT_EQ(f.grid->Cells(1, 4), U("cuatro"));
}

TEST_F(TextosDeVar, EditorHtmlComillasYSaltosDeLinea)
{
    QString sRecibido, sClase;
    gEnlacesApp.EditarHTML = [&](QString& s, const QString& c) {
        sRecibido = s;
        sClase = c;
        s = QStringLiteral("<b>nuevo</b>");
        return true;
    };
    TFormTextosDeVar& f = Abrir();
    f.grid->SetCells(2, 1, QStringLiteral("cls"));
    f.grid->SetCelda(1, 1);
    f.edicion->AbrirEditor(f.grid);
    ASSERT_NE(f.edicion->Memo(f.grid), nullptr);
    // The text is typed into the open cell editor and not into the grid, so the button has to take
    // it from the memo and write the result back there. The cell gets it on leaving the editor.
    f.edicion->Memo(f.grid)->setPlainText(QStringLiteral("a \"b\"\nc"));
    f.btnHtmlCeldaClick();
    // Quotes reach the HTML editor with a backslash before them and the line break as a br tag.
    EXPECT_EQ(sRecibido, U("a \\\"b\\\"<br>c"));
    EXPECT_EQ(sClase, U("cls"));
    f.edicion->SalirEditor();
    EXPECT_EQ(f.grid->Cells(1, 1), U("<b>nuevo</b>"));
}

TEST_F(TextosDeVar, AbridorAjusteYEstudioIgual)
{
    Texto(2, QStringLiteral("der"), QStringLiteral("right"), QStringLiteral("c"));
    V().ncolTxtizq = 20;
    const QString a = carpeta.Archivo(QStringLiteral("a.KRM")), b = carpeta.Archivo(QStringLiteral("b.KRM"));
    // Saved before the dialog opens; accepting without an edit must then give the same study in
    // the second file.
    ASSERT_TRUE(Est().Guardar(a));
    RegistrarDialogosCampos();
    bool fVisto = false;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto* f = qobject_cast<TFormTextosDeVar*>(&d);
        // The cast keeps both returns of the lambda as int, which its deduced return type
        // requires.
        if (!f) return int(QDialog::Rejected);
        fVisto = true;
        f->show();
        QApplication::processEvents();
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
        // The dialog was hidden for the walk through its exits and is opened again so that the
        // acceptance is the last thing that sets its result.
        f->open();
        f->btnAceptarClick();
        return f->result();
    });
    QVariantMap p{{QStringLiteral("nVar"), nVar}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormTextosDeVar"), nullptr, p), QDialog::Accepted);
    EXPECT_TRUE(fVisto);
    ASSERT_TRUE(Est().Guardar(b));
    // Two unreadable files could compare as equal, so the first text must not be empty.
    EXPECT_FALSE(TextoSinGuid(a).isEmpty());
    EXPECT_EQ(TextoSinGuid(a), TextoSinGuid(b));
}

TEST_F(TextosDeVar, ReferenciasAbrenLasDeLosTextosDelCampo)
{
    RegistrarDialogosCampos();
    int nRefs = 0;
    EstablecerEjecutorModal([&](QDialog& d) {
        if (qobject_cast<TFormRefs*>(&d)) ++nRefs;
        // Rejecting at once lets the click return without a user; only the references dialog is
        // counted.
        return int(QDialog::Rejected);
    });
    Abrir().btnReferenciasClick();
    EXPECT_EQ(nRefs, 1);
}
