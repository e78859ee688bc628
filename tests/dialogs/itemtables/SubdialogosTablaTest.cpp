// The item-table editor's own sub-dialogs: row and code orders, button
// texts, rows repeated from another table and the table's default values.
#include "EntornoCuadro.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "dialogs/itemtables/FRCuadro.h"
#include "dialogs/itemtables/FROrdTabItems.h"
#include "dialogs/itemtables/FRRepTextosTab.h"
#include "dialogs/itemtables/FRTxtBtnTabItems.h"
#include "dialogs/itemtables/FRValDefTabItems.h"
#include "dialogs/itemtables/RegistroCuadro.h"
#include "editing/Codigos.h"
#include "editing/ReferenciasValDef.h"
#include "model/TExpComp.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

// Lets gtest print a QString as readable text when a comparison fails. It stays outside the
// unnamed namespace because argument-dependent lookup searches the global namespace, where QString
// lives.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The common ground of these tests: table T with three rows and one subtable X, and the variable
// P5. The question's fields are T_1, T_2 and T_3, which is why conditions such as "T_1=1" compile
// here, and P6 is left uncreated for the failing case.
class Subdialogos : public EntornoCuadro {
protected:
    void SetUp() override
    {
        EntornoCuadro::SetUp();
        RegistrarDialogosCuadro();
        t = Tabla(QStringLiteral("T"), {QStringLiteral("X")}, 3);
        nP5 = NuevaVariable(QStringLiteral("P5"), tvCatNom, true);
    }
    void TearDown() override
    {
        // The messages are read before the base tears its state down, and printed just for a
        // failed test, where an unexpected warning is often the quickest explanation.
        if (HasFailure()) std::cerr << "messages: " << Textos().join(u'|').toStdString() << '\n';
        EntornoCuadro::TearDown();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // The dialog's rows as "order|condition" (or "a|b|c") lines, numbered ones only.
    static QStringList Filas(const TAdvStringGrid* g, int nCols)
    {
        QStringList l;
        for (int r = 1; r < g->RowCount(); ++r) {
            // Column 0 holds the row number, and the trailing row has none. A numbered row with
            // empty cells is still returned: with two columns it gives "|".
            if (g->Cells(0, r).isEmpty()) continue;
            QStringList c;
            for (int k = 1; k <= nCols; ++k) c << g->Cells(k, r);
            l << c.join(u'|');
        }
        return l;
    }
    static void Fila(TAdvStringGrid* g, int r, const QStringList& celdas)
    {
        // Room for the header in row 0, row r itself and a trailing row after it: r = 1 needs at
        // least 3 rows. A grid that is already larger is not shrunk.
        if (g->RowCount() < r + 2) g->SetRowCount(r + 2);
        // The number makes the row an entry. The cells are written straight into the grid, so none
        // of the in-place editor's steps (trimming, adding a row, moving on) take part.
        g->SetCells(0, r, QString::number(r));
        for (int c = 0; c < celdas.size(); ++c) g->SetCells(c + 1, r, celdas[c]);
    }
    static void Orden(TListaPropia<TOrdenCodQue>& l, const QString& sOrden, const QString& sCond)
    {
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = sOrden;
        o->sCondicion = sCond;
        // The list takes ownership; o is null from here on.
        l.Add(std::move(o));
    }
    static void Ajuste(QDialog& d)
    {
        // The layout has to be computed before texts can be measured against their widgets, hence
        // the show and the run of the event loop. The dialog is hidden again before its ways out
        // are tried.
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(&d), QStringList());
        d.hide();
        EXPECT_EQ(SalidasQueFallan(&d), QStringList());
    }

    TTablaitems* t = nullptr;
    int nP5 = -1;
};

// ---------------------------------------------------------------- orders

TEST_F(Subdialogos, OrdenesQueSeAceptanYQueNo)
{
    auto u = Tabla(QStringLiteral("U"), {QStringLiteral("A")}, 2);   // one Normal subtable
    (void)u;
    const QString sMalOrden = U("Definición incorrecta en el orden"), sMalExp = U("La expresión no es correcta");
    // nTxt and nGrp bound the numbers an order may use. With 2 and 2, "1;2;2G;1G" is accepted,
    // while "1;3G" fails because there is no third group. fFilas chooses between row orders and
    // code orders, and an empty sAviso means the order is accepted.
    const struct {
        bool fFilas;
        int nTxt, nGrp;
        const char *sOrden, *sCond;
        QString sAviso;
    } casos[] = {
        {true, 3, 0, "1;3;2", "", {}},
        {true, 3, 0, "1;4", "", sMalOrden},
        {true, 3, 0, "1;1", "", sMalOrden},
        {true, 3, 0, "1;x", "", sMalOrden},
        {false, 3, 0, "1;2G", "", sMalOrden},
        {true, 2, 2, "1;2;2G;1G", "", {}},
        {true, 2, 2, "1;3G", "", sMalOrden},
        {true, 2, 2, "2G", "", sMalOrden},     // groups alone name no row
        {true, 3, 0, "0;1", "", sMalOrden},    // no row 0
        {true, 3, 0, "-2;1", "", sMalOrden},
        {true, 3, 2, "1;0G", "", sMalOrden},
        {false, 3, 0, "0;1", "", sMalOrden},
        {true, 3, 0, "VAR(P5)", "", {}},
        {false, 3, 0, "VAR(P5)", "", {}},
        {true, 3, 0, "VAR(P6)", "", sMalExp},
        {true, 3, 0, "VAR(__X__)", "", {}},
        {true, 3, 0, "VAR(P5", "", sMalExp},   // no ")" at the end
        {true, 3, 0, "VAR(", "", sMalExp},
        {true, 3, 0, "VAR()", "", sMalExp},
        {true, 3, 0, "VAR(P5)1", "", sMalExp},
        {true, 3, 0, "P5", "", {}},            // a field's name
        {true, 3, 0, "U", "", {}},             // another table
        {false, 3, 0, "U", "", {}},            // a table whose only subtable is Normal
        {false, 3, 0, "U_A", "", {}},
        {false, 3, 0, "NADA", "", sMalOrden},
        {true, 3, 0, "1;2", "T_1=", U("Definición de condición incorrecta")},
        {true, 3, 0, "1;2", "__c__", {}},      // a placeholder is not compiled
    };
    TSubTablaitems sub;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sOrden) + (c.fFilas ? " rows " : " codes ") + c.sCond);
        // A null subtable puts the dialog in row mode; a subtable puts it in code mode.
        TFormOrdTabitems f(nullptr, c.nTxt, c.nGrp, t->nTablaitems, c.fFilas ? nullptr : &sub);
        f.show();
        Fila(f.gridcod, 1, {U(c.sOrden), U(c.sCond)});
        // Parks the cursor away from the tested cell at column 1, row 1, so that a jump to it, or
        // its absence, can be seen below.
        f.gridcod->SetCelda(2, 2);
        // Leaves just the messages of ComprobarTodo for the comparison.
        mensajes.mensajes.clear();
        EXPECT_EQ(f.ComprobarTodo(), c.sAviso.isEmpty());
        EXPECT_EQ(Textos(), c.sAviso.isEmpty() ? QStringList() : QStringList{c.sAviso});
        if (c.sAviso.isEmpty()) continue;
        EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
        // The cursor goes to the row's order, save after a bad "VAR(".
        const bool fQuieto = c.sAviso == sMalExp;
        // Even the bad condition "T_1=" sends the cursor to column 1, the order, and not to column
        // 2 where the condition was typed.
        EXPECT_EQ(f.gridcod->Col(), fQuieto ? 2 : 1);
        EXPECT_EQ(f.gridcod->Row(), fQuieto ? 2 : 1);
        EXPECT_EQ(f.edicion->EditorAbierto() != nullptr, !fQuieto);
    }
}

TEST_F(Subdialogos, OrdenesCargaAceptarYArrastre)
{
    // With an English interface the stored "Y" has to appear as "AND" in the grid and be turned
    // back on accepting.
    sInterfaz = QStringLiteral("en");
    Orden(t->OrdenCods, U("3;2;1"), U("T_1=1 Y T_2=1"));
    TFormOrdTabitems f(nullptr, 3, 0, t->nTablaitems, nullptr);
    EXPECT_EQ(f.windowTitle(), U("Asignar orden filas tabla de items"));
    EXPECT_EQ(f.gridcod->Cells(1, 0), U("Orden"));
    EXPECT_EQ(f.gridcod->Cells(2, 0), U("Condición"));
    EXPECT_EQ(Filas(f.gridcod, 2), QStringList{U("3;2;1|T_1=1 AND T_2=1")});
    EXPECT_EQ(f.gridcod->RowCount(), 3);   // the trailing row
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    Ajuste(f);
    // An English condition stored in Spanish; a condition without order dropped.
    Fila(f.gridcod, 2, {U("1;2;3"), U("t_1=1 and t_2=2")});
    Fila(f.gridcod, 3, {QString(), U("T_1=2")});
    // The dragged row is stored in its new place.
    ASSERT_EQ(f.gridcod->MoverFila(2, 1), 1);
    // Lowered here so that the check after accepting proves that the accept itself raised it.
    Est().fModificado = false;
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    // Three numbered rows were in the grid; the one holding just "T_1=2" has no order and is left
    // out.
    ASSERT_EQ(t->OrdenCods.Count(), 2);
    EXPECT_EQ(t->OrdenCods[0]->sOrden, U("1;2;3"));
    // Typed as "t_1=1 and t_2=2": the text is put in capitals and its operator goes back to
    // Spanish before it is stored.
    EXPECT_EQ(t->OrdenCods[0]->sCondicion, U("T_1=1 Y T_2=2"));
    EXPECT_TRUE(t->OrdenCods[0]->sCodComp.isEmpty());   // stored as text
    EXPECT_EQ(t->OrdenCods[1]->sCondicion, U("T_1=1 Y T_2=1"));
    EXPECT_TRUE(Est().fModificado);

    // Codes: the subtable's own list.
    TSubTablaitems sub;
    Orden(sub.OrdenCods, U("2;1"), QString());
    TFormOrdTabitems g(nullptr, 2, 0, t->nTablaitems, &sub);
    EXPECT_EQ(g.windowTitle(), U("Asignar orden códigos tabla de items"));
    // The rectangle reads left, top, right, bottom: columns 1 to 2 of row 1, the single loaded
    // order.
    g.gridcod->SetSelection({1, 1, 2, 1});
    g.Eliminar();
    EXPECT_TRUE(mensajes.mensajes.isEmpty());   // no question
    g.btnAceptarClick();
    EXPECT_TRUE(sub.OrdenCods.IsEmpty());
    // Emptying the subtable's list must leave the table's row orders as they were; the two modes
    // share the dialog but not the list.
    EXPECT_EQ(t->OrdenCods.Count(), 2);
}

TEST_F(Subdialogos, OrdenesCopiarYPegar)
{
    Orden(t->OrdenCods, U("1;2"), QString());
    TFormOrdTabitems f(nullptr, 3, 0, t->nTablaitems, nullptr);
    f.gridcod->SetCelda(1, 1);
    f.Copiar();
    // Cells are separated by a tab and a row ends in CR LF. The empty condition is written as one
    // blank, so it still takes its place after the tab.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("1;2\t \r\n"));
    // The first line fills the current row, every further one a row appended
    // at the end; the former trailing row stays numbered and empty.
    TMisc::EscribirTextoPort(U(" 2;1 \tT_1=1\r\n3;1;2\t \r\n"));
    Est().fModificado = false;
    f.Pegar();
    EXPECT_TRUE(Est().fModificado);   // also when the dialog is then cancelled
    // The blanks around the pasted cells are trimmed: " 2;1 " arrives as "2;1". Row 2, the former
    // trailing row, gives the "|" in the middle.
    EXPECT_EQ(Filas(f.gridcod, 2), QStringList({U("2;1|T_1=1"), U("|"), U("3;1;2|")}));
    // The header, rows 1 to 3 and a new trailing row 4.
    EXPECT_EQ(f.gridcod->RowCount(), 5);
    EXPECT_TRUE(f.gridcod->Cells(0, 4).isEmpty());
    f.btnAceptarClick();
    ASSERT_EQ(t->OrdenCods.Count(), 2);   // the empty row is dropped
    EXPECT_EQ(t->OrdenCods[1]->sOrden, U("3;1;2"));
    // Ctrl+C and Ctrl+V are not bound in this grid.
    TFormOrdTabitems g(nullptr, 3, 0, t->nTablaitems, nullptr);
    // A text that would show in the cell if the shortcut pasted; the cell has to keep the "2;1"
    // stored by the first dialog.
    TMisc::EscribirTextoPort(U("x"));
    g.gridcod->SetCelda(1, 1);
    QTest::keyClick(g.gridcod, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g.gridcod->Cells(1, 1), U("2;1"));
}

TEST_F(Subdialogos, OrdenesTeclasDelEditor)
{
    TFormOrdTabitems f(nullptr, 3, 0, t->nTablaitems, nullptr);
    f.show();
    QApplication::processEvents();
    f.gridcod->setFocus();
    f.gridcod->SetCelda(1, 1);
    // Return on the grid opens the editor over the current cell. In the editor it stores the text
    // and moves on, so the same key does two jobs depending on the focus.
    QTest::keyClick(f.gridcod, Qt::Key_Return);
    QLineEdit* e = f.EditorTexto();
    ASSERT_TRUE(e && e->isVisible());
    // The calculator writes conditions, so its button follows the column being edited: off in
    // column 1, on in column 2, and off again once the editor closes.
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    QTest::keyClicks(e, QStringLiteral("1;2"));
    QTest::keyClick(e, Qt::Key_Return);
    // The order makes the row an entry; the editor moves to the condition.
    EXPECT_EQ(f.gridcod->Cells(0, 1), U("1"));
    EXPECT_EQ(f.gridcod->RowCount(), 3);
    EXPECT_EQ(f.gridcod->Col(), 2);
    EXPECT_TRUE(f.btnCalculadora->isEnabled());
    // The editor is asked for again after the move instead of reusing e, as it now stands over
    // another cell.
    QTest::keyClicks(f.EditorTexto(), QStringLiteral("T_1=1"));
    QTest::keyClick(f.EditorTexto(), Qt::Key_Escape);   // Esc keeps the text
    EXPECT_EQ(f.gridcod->Cells(2, 1), U("T_1=1"));
    EXPECT_FALSE(f.edicion->EditorAbierto());
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    // Left from column 1 goes to column 2 of the row above; right from 2 to 1 below.
    f.gridcod->SetCelda(1, 2);
    // The steps wrap at the row's ends: from column 1, row 2 one step left gives column 2, row 1,
    // and one step right from there comes back.
    f.SigCelda(-1, 0);
    EXPECT_EQ(f.gridcod->Col(), 2);
    EXPECT_EQ(f.gridcod->Row(), 1);
    EXPECT_TRUE(f.btnCalculadora->isEnabled());
    f.SigCelda(1, 0);
    EXPECT_EQ(f.gridcod->Col(), 1);
    EXPECT_EQ(f.gridcod->Row(), 2);
    // A condition typed alone into the trailing row adds no row.
    f.SigCelda(1, 0);
    QTest::keyClicks(f.EditorTexto(), QStringLiteral("T_2=1"));
    f.GuardarEdit();
    // Still the header, row 1 and the trailing row. Only the order in column 1 turned the trailing
    // row into an entry earlier in this test.
    EXPECT_EQ(f.gridcod->RowCount(), 3);
    // The calculator's text replaces the box's.
    EstablecerAbridor(QStringLiteral("TformCalLog"), [](QWidget*, QVariantMap& p) {
        // Stands in for the calculator: the result travels back in the parameter map under
        // sTexEdi, and the Accepted code tells the dialog to take it.
        p.insert(QStringLiteral("sTexEdi"), U("T_3=1"));
        return int(QDialog::Accepted);
    });
    f.AbrirEn(2, 1);
    f.btnCalculadora->click();
    EXPECT_EQ(f.EditorTexto()->text(), U("T_3=1"));
    f.hide();
}

TEST_F(Subdialogos, RotacionDelEditorYSuMarca)
{
    Orden(t->OrdenCods, U("1;2"), QString());
    TFormCuadro c(nullptr);
    c.nCuadro = t->nTablaitems;
    c.FormShow();
    // Column 4 holds the group of the row. Groups 1, 2 and 2 over three rows should reach the
    // dialog as nTxt = 3 and nGrp = 2.
    c.Gridtextos->SetCells(4, 1, U("1"));
    c.Gridtextos->SetCells(4, 2, U("2"));
    c.Gridtextos->SetCells(4, 3, U("2"));
    int nTxt = -1, nGrp = -1;
    // Accepting with only the trailing row stores an empty list: mark 2.
    EstablecerEjecutorModal([&](QDialog& d) {
        // A cast to a reference throws if a different dialog is being run, so the test cannot pass
        // by driving the wrong one.
        auto& f = dynamic_cast<TFormOrdTabitems&>(d);
        nTxt = f.nTxt;
        nGrp = f.nGrp;
        f.gridcod->SetSelection({1, 1, 2, 1});
        f.Eliminar();
        f.btnAceptarClick();
        return f.result();
    });
    c.BtnOrdenClick(true);
    EXPECT_EQ(nTxt, 3);
    EXPECT_EQ(nGrp, 2);
    EXPECT_TRUE(t->OrdenCods.IsEmpty());
    // The tag is the mark on the button: 2 for an empty list, 1 once an order is stored, as the
    // next opening shows.
    EXPECT_EQ(c.BtnOrdenTxt->Tag(), 2);
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = dynamic_cast<TFormOrdTabitems&>(d);
        // Groups and rows mixed: valid here because groups go up to 2 and row 3 exists.
        Fila(f.gridcod, 1, {U("2G;1G;3"), QString()});
        f.btnAceptarClick();
        return f.result();
    });
    c.BtnOrdenClick(true);
    EXPECT_EQ(c.BtnOrdenTxt->Tag(), 1);
    EXPECT_EQ(t->OrdenCods.Count(), 1);
    // Codes: the subtable being edited, no groups.
    TSubTablaitems* pSub = nullptr;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& f = dynamic_cast<TFormOrdTabitems&>(d);
        pSub = f.Subtab;
        nGrp = f.nGrp;
        Fila(f.gridcod, 1, {U("VAR(P5)"), QString()});
        f.btnAceptarClick();
        return f.result();
    });
    c.BtnOrdenClick(false);
    ASSERT_TRUE(pSub);
    // The dialog must be given the very object the editor is working on, not a copy, or the order
    // it stores would not reach the editor. The pointer is used after the dialog closes because
    // the subtable belongs to the editor's state.
    EXPECT_EQ(pSub, c.estado.SubTablaAux());
    EXPECT_EQ(nGrp, 0);
    EXPECT_EQ(pSub->OrdenCods.Count(), 1);
    EXPECT_EQ(c.BtnOrdenCod->Tag(), 1);
    EXPECT_TRUE(pendientes.isEmpty());
}

// ---------------------------------------------------------------- button texts

TEST_F(Subdialogos, TextoDeBotones)
{
    // CR LF, a lone LF and a lone CR each count as a line break, and nothing is put in their
    // place.
    EXPECT_EQ(UneLineasBotones(U("a\r\nb\nc\rd")), U("abcd"));
    TSubTablaitems sub;
    // The dialog reads and writes the text of the editing language, 1 here. Language 2 is filled
    // as well to show that its entry is left alone.
    gEdicion.nIdiomaEdicion = 1;
    sub.GuardaTextoBotones(1, U("Sig"));
    sub.GuardaTextoBotones(2, U("Next"));
    {
        TFormTxtBtnTabItems f(nullptr, &sub);
        EXPECT_EQ(f.windowTitle(), U("Definición de botones"));
        EXPECT_EQ(f.EditTxt->toPlainText(), U("Sig"));
        Ajuste(f);
        // Typed on three lines: stored as one, joined with nothing.
        f.EditTxt->clear();
        f.show();
        f.EditTxt->setFocus();
        QTest::keyClicks(f.EditTxt, QStringLiteral("uno"));
        QTest::keyClick(f.EditTxt, Qt::Key_Return);
        QTest::keyClicks(f.EditTxt, QStringLiteral("dos"));
        QTest::keyClick(f.EditTxt, Qt::Key_Return);
        QTest::keyClicks(f.EditTxt, QStringLiteral("tres"));
        f.btnAceptar->click();
        EXPECT_EQ(f.result(), int(QDialog::Accepted));
        EXPECT_EQ(sub.RetornaTextoBotones(1), U("unodostres"));
    }
    {
        TFormTxtBtnTabItems f(nullptr, &sub);
        f.EditTxt->setPlainText(U("otro"));
        // Leaving by Cancel drops the typed "otro"; the text stored by the previous block has to
        // survive.
        f.btnCancelar->click();
        EXPECT_EQ(sub.RetornaTextoBotones(1), U("unodostres"));
    }
    // An emptied text removes the language's entry, the other stays.
    {
        TFormTxtBtnTabItems f(nullptr, &sub);
        // The button just empties the box. The entry is removed on accepting, so the deletion can
        // still be cancelled.
        f.btnEliminar->click();
        EXPECT_TRUE(f.EditTxt->toPlainText().isEmpty());
        EXPECT_EQ(sub.ilTextoBotones.Count(), 2);   // nothing stored yet
        f.btnAceptarClick();
        ASSERT_EQ(sub.ilTextoBotones.Count(), 1);
        EXPECT_EQ(sub.RetornaTextoBotones(2), U("Next"));
    }
    // A blank text where the language has no entry stores nothing.
    {
        TFormTxtBtnTabItems f(nullptr, &sub);
        f.EditTxt->setPlainText(U("  \n "));
        f.btnAceptarClick();
        // The one entry left is that of language 2; the blanks and the line break count as no
        // text.
        EXPECT_EQ(sub.ilTextoBotones.Count(), 1);
    }
}

TEST_F(Subdialogos, BotonesAccionDelEditorYSuMarca)
{
    Idiomas({2});
    TFormCuadro c(nullptr);
    c.nCuadro = t->nTablaitems;
    c.FormShow();
    QString sTexto;
    // The runner holds sTexto by reference, so one runner serves the three openings below, each
    // with the text set just before it.
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& f = dynamic_cast<TFormTxtBtnTabItems&>(d);
        f.EditTxt->setPlainText(sTexto);
        f.btnAceptarClick();
        return f.result();
    });
    // The editor's own working copy of the first subtable. The test changes language 2 through it,
    // as the dialog writes just the editing language.
    TSubTablaitems* s = c.estado.Copia(0);
    ASSERT_TRUE(s);
    sTexto = U("Siguiente");
    c.BtnBotonesClick();
    EXPECT_EQ(c.BtnBotones->Tag(), 1);
    s->GuardaTextoBotones(2, U("Next"));
    sTexto.clear();
    c.BtnBotonesClick();
    EXPECT_EQ(c.BtnBotones->Tag(), 1);   // language 2 still has one
    s->GuardaTextoBotones(2, QString());
    c.BtnBotonesClick();
    // The mark turns to 2 only when no language has a text: emptying language 1 was not enough
    // while "Next" remained.
    EXPECT_EQ(c.BtnBotones->Tag(), 2);
    EXPECT_TRUE(pendientes.isEmpty());
}

// ---------------------------------------------------------------- repeated texts

TEST_F(Subdialogos, RepetirTextos)
{
    TTablaitems* u = Tabla(QStringLiteral("U"), {QStringLiteral("A")}, 2);
    // Row 2 of U gets its own text; its first row keeps the default "fila 1", so the lists of T
    // and U differ in length and in content.
    u->ilTextos[1]->GuardaTextoTI(1, U("segunda de U"));
    TTablaitems* w = Tabla(QStringLiteral("T"), {QStringLiteral("A")}, 1);   // the same name as the first
    w->ilTextos[0]->GuardaTextoTI(1, U("de la otra T"));
    TFormRepTextosTab f(nullptr);
    EXPECT_EQ(f.windowTitle(), U("Repetir textos"));
    EXPECT_EQ(f.gridTablas->Cells(1, 0), U("Nombre"));
    EXPECT_EQ(f.gridTextos->Cells(1, 0), U("Texto:"));
    EXPECT_EQ(Filas(f.gridTablas, 1), QStringList({U("T"), U("U"), U("T")}));
    EXPECT_EQ(f.gridTablas->RowCount(), 4);   // no empty row
    // The first table is selected as soon as the dialog is built, and its texts are already
    // loaded.
    EXPECT_EQ(f.nVarAct, 0);
    EXPECT_FALSE(f.fIni);
    EXPECT_EQ(Filas(f.gridTextos, 1), QStringList({U("fila 1"), U("fila 2"), U("fila 3")}));
    Ajuste(f);
    // Another row refreshes the texts; the row's position picks the table.
    f.gridTablas->SetCelda(1, 2);
    EXPECT_EQ(f.nVarAct, 1);
    EXPECT_EQ(Filas(f.gridTextos, 1), QStringList({U("fila 1"), U("segunda de U")}));
    f.gridTablas->SetCelda(1, 3);
    // nVarAct is the grid row less one. Row 3 gives 2, whereas a search by the name "T" would stop
    // at the first table and give 0.
    EXPECT_EQ(f.nVarAct, 2);
    EXPECT_EQ(Filas(f.gridTextos, 1), QStringList({U("de la otra T")}));
    f.gridTablas->SetCelda(1, 1);
    EXPECT_EQ(f.nVarAct, 0);
    // Double-click: accepted with the table selected; Cancel: -1.
    f.gridTablas->SetCelda(1, 2);
    f.show();
    QApplication::processEvents();
    // The click goes to the viewport, which receives a scroll area's mouse events, at the centre
    // of row 2. The dialog is shown first so that the cell has a real position.
    QTest::mouseDClick(f.gridTablas->viewport(), Qt::LeftButton, {}, f.gridTablas->CellRectEn(f.gridTablas->viewport(), 1, 2).center());
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.nVarAct, 1);
    f.btnCancelar->click();
    // The result is reset even though the dialog had been accepted a moment before, so a caller
    // reading nVarAct after a cancel finds no table.
    EXPECT_EQ(f.nVarAct, -1);

    // Through the opener.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& g = dynamic_cast<TFormRepTextosTab&>(d);
        g.gridTablas->SetCelda(1, 3);
        g.btnAceptar->click();
        return g.result();
    });
    QVariantMap p;
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormRepTextosTab"), nullptr, p), int(QDialog::Accepted));
    EXPECT_EQ(p.value(QStringLiteral("nVarAct")).toInt(), 2);
    EstablecerEjecutorModal([](QDialog& d) {
        auto& g = dynamic_cast<TFormRepTextosTab&>(d);
        g.gridTablas->SetCelda(1, 3);
        g.reject();
        return g.result();
    });
    // The same map is used again, still holding the 2 of the accepted run; the opener has to
    // overwrite it with -1 and not merely leave it.
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormRepTextosTab"), nullptr, p), int(QDialog::Rejected));
    EXPECT_EQ(p.value(QStringLiteral("nVarAct")).toInt(), -1);
}

TEST_F(Subdialogos, RepetirTextosSinTablas)
{
    Est().ListTablasItems.Clear();
    ASSERT_EQ(NumTablasItems(), 0);
    TFormRepTextosTab f(nullptr);
    EXPECT_EQ(f.nVarAct, -1);
    EXPECT_EQ(Filas(f.gridTablas, 1), QStringList());
    EXPECT_EQ(f.gridTextos->Cells(1, 1), QString());
    // Accepting with nothing to choose from must not turn the empty selection into table 0.
    f.btnAceptar->click();
    EXPECT_EQ(f.nVarAct, -1);
}

// ---------------------------------------------------------------- default values

class ValoresPorDefecto : public Subdialogos {
protected:
    // Runs the dialog with the script; true when it was accepted.
    bool Ejecutar(const std::function<void(TFormValDefTabItems&)>& guion, bool fExprAri = false)
    {
        // Installed before the dialog is built, because the constructor itself runs it modally.
        // The runner refers to guion and so serves this call alone; a later modal run needs its
        // own.
        EstablecerEjecutorModal([&](QDialog& d) {
            auto& f = dynamic_cast<TFormValDefTabItems&>(d);
            guion(f);
            return f.result();
        });
        bool fAcep = false;
        // fAcep and slVar are also outputs: the constructor returns after the dialog has closed,
        // with fAcep telling how and slVar cut down to the names used if it was accepted.
        TFormValDefTabItems f(nullptr, t->nTablaitems, slVar, fAcep, fExprAri, QStringLiteral("tab"));
        return fAcep;
    }
    static void Aceptar(TFormValDefTabItems& f) { f.btnAceptarClick(); }
    // The fields of the question, in the order in which entries are stored. An accepted run
    // changes this list, which matters to a test that calls Ejecutar more than once.
    QStringList slVar{QStringLiteral("T_1"), QStringLiteral("T_2"), QStringLiteral("T_3")};
};

TEST_F(ValoresPorDefecto, EntradasEnElOrdenDeLaPregunta)
{
    EXPECT_TRUE(Ejecutar([](TFormValDefTabItems& f) {
        EXPECT_EQ(f.windowTitle(), U("Valores por defecto"));
        EXPECT_EQ(f.gridCod->Cells(1, 0), U("Variable"));
        EXPECT_EQ(f.gridCod->Cells(2, 0), U("Referencia"));
        EXPECT_EQ(f.gridCod->Cells(3, 0), U("Condición"));
        EXPECT_TRUE(f.ChkRecal->isChecked());
        Fila(f.gridCod, 1, {U("T_3"), U("EXP(1)"), QString()});
        Fila(f.gridCod, 2, {U("T_1"), U("EXP(2)"), QString()});
        Fila(f.gridCod, 3, {U("t_3"), U("EXP(3)"), QString()});   // the case-mismatched row
        f.ChkRecal->setChecked(false);
        Aceptar(f);
    }));
    // Three rows make two entries: T_1 comes first as in slVar, though typed second, and "t_3"
    // joins T_3 because names are matched without regard to case.
    ASSERT_EQ(t->ListVarValdef.Count(), 2);
    EXPECT_EQ(t->ListVarValdef[0]->sNombre, U("T_1"));
    EXPECT_EQ(t->ListVarValdef[1]->sNombre, U("T_3"));
    ASSERT_EQ(t->ListVarValdef[1]->ValDefs.Count(), 2);
    EXPECT_EQ(t->ListVarValdef[1]->ValDefs[0]->sValDef, U("EXP(1)"));
    // Values of one field keep the order of their rows, so EXP(3) follows EXP(1).
    EXPECT_EQ(t->ListVarValdef[1]->ValDefs[1]->sValDef, U("EXP(3)"));
    EXPECT_FALSE(t->fRecalcular);
    EXPECT_EQ(slVar, QStringList({U("T_1"), U("T_3")}));   // the caller's list keeps the names used
    // Loaded again: one row per value, entry after entry.
    EXPECT_FALSE(Ejecutar([](TFormValDefTabItems& f) {
        EXPECT_EQ(Filas(f.gridCod, 3), QStringList({U("T_1|EXP(2)|"), U("T_3|EXP(1)|"), U("T_3|EXP(3)|")}));
        EXPECT_FALSE(f.ChkRecal->isChecked());
        f.reject();
    }));
    EXPECT_EQ(t->ListVarValdef.Count(), 2);   // cancelled: untouched
}

TEST_F(ValoresPorDefecto, TextosPorIdiomaYCodigoRelativo)
{
    Idiomas({2});
    gEdicion.nIdiomaEdicion = 1;
    sInterfaz = QStringLiteral("en");
    EXPECT_TRUE(Ejecutar([](TFormValDefTabItems& f) {
        EXPECT_EQ(f.nIdiomas, 4);
        // Columns 1 to 3 are the field, the value and the condition. A further language adds a
        // column from 4 on, headed by its number.
        EXPECT_EQ(f.gridCod->Cells(4, 0), U("2"));
        Fila(f.gridCod, 1, {U("T_1"), U("TEXTO(hola)"), U("T_2=1 Y T_3=1")});
        f.gridCod->SetCells(4, 1, U("TEXTO(hello)"));
        Fila(f.gridCod, 2, {U("T_2"), U("5"), U("T_2=2 Y T_3=1")});
        // A text put beside a value that is a plain 5. It is dropped on storing: the entry keeps
        // the 5 for both languages and has no list of texts per language.
        f.gridCod->SetCells(4, 2, U("TEXTO(five)"));
        // Typed with the English "and", while the two rows above use "Y"; all three end up stored
        // with "Y".
        Fila(f.gridCod, 3, {U("T_3"), U("EXP(1)"), U("T_2=2 and T_3=1")});
        f.accept();   // the storing alone: the checks are the next test's
    }));
    const TValDefQue& a = *t->ListVarValdef[0]->ValDefs[0];
    EXPECT_EQ(a.RetornaValdef(1), U("TEXTO(hola)"));
    EXPECT_EQ(a.RetornaValdef(2), U("TEXTO(hello)"));
    const TValDefQue& b = *t->ListVarValdef[1]->ValDefs[0];
    EXPECT_EQ(b.sValDef, U("5"));   // once for every language
    EXPECT_TRUE(b.ilValDef.IsEmpty());
    EXPECT_EQ(t->ListVarValdef[2]->ValDefs[0]->sCondicion, U("T_2=2 Y T_3=1"));
    // The first row's code in full, the second's relative to it (a lone
    // comparison has no shorter form).
    for (const TValDefQue* d : {&a, &b}) {
        // Compiles the condition alone as the yardstick. Both entries must agree with it in mst,
        // but the code text may match just for the first: "T_2=2 Y T_3=1" is stored relative to
        // "T_2=1 Y T_3=1" before it.
        TValDefQue solo;
        solo.sCondicion = d->sCondicion;
        ASSERT_TRUE(CompilaEnEntrada(solo));
        EXPECT_EQ(d->mst, solo.mst);
        EXPECT_EQ(d->sCodComp == solo.sCodComp, d == &a);
    }
    // Loaded in English, the language column beside it.
    EXPECT_FALSE(Ejecutar([](TFormValDefTabItems& f) {
        EXPECT_EQ(Filas(f.gridCod, 3), QStringList({U("T_1|TEXTO(hola)|T_2=1 AND T_3=1"), U("T_2|5|T_2=2 AND T_3=1"), U("T_3|EXP(1)|T_2=2 AND T_3=1")}));
        EXPECT_EQ(f.gridCod->Cells(4, 1), U("TEXTO(hello)"));
        // The value stored once is shown in the language column too, in place of the "TEXTO(five)"
        // typed there.
        EXPECT_EQ(f.gridCod->Cells(4, 2), U("5"));
        f.reject();
    }));
}

TEST_F(ValoresPorDefecto, SinFilasVaciaYRecalcula)
{
    auto v = std::make_unique<TVarTabItems>();
    v->sNombre = U("T_1");
    t->ListVarValdef.Add(std::move(v));
    NuevoValDef(t->nTablaitems, U("1"), QString(), U("tab"), nullptr, 0);
    // Both the table and the check box say no recalculation, yet accepting without values has to
    // leave it on.
    t->fRecalcular = false;
    EXPECT_TRUE(Ejecutar([](TFormValDefTabItems& f) {
        EXPECT_EQ(f.NumFilas(), 1);
        // Columns 1 to 3 of rows 1 and 2, that is the loaded value and the trailing row.
        f.gridCod->SetSelection({1, 1, 3, 2});
        f.Eliminar();
        f.ChkRecal->setChecked(false);
        Aceptar(f);
    }));
    EXPECT_TRUE(t->ListVarValdef.IsEmpty());
    EXPECT_TRUE(t->fRecalcular);
    EXPECT_TRUE(slVar.isEmpty());
}

TEST_F(ValoresPorDefecto, ComprobacionesAlAceptar)
{
    const QString sVarMal = U("Variable inexistente");
    // sTitulo is checked because a bad arithmetic expression is reported under its own caption. In
    // sAviso "*" accepts whatever text the message has, and nCol = -1 leaves the cursor unchecked.
    const struct {
        const char *sVar, *sValor, *sCond;
        bool fExprAri;
        QString sAviso, sTitulo;
        int nCol;
    } casos[] = {
        {"", "1", "", false, sVarMal, U("Valores por defecto"), 1},
        {"P5", "1", "", false, sVarMal, U("Valores por defecto"), 1},   // not a field of the question
        {"T_1", "1", "T_1=", false, U("Definición de condición incorrecta"), U("Valores por defecto"), 3},
        {"T_1", "2+", "", true, U("La expresión aritmética no es correcta"), U("Expresión aritmética"), -1},
        {"T_1", "2+3", "t_2=1", true, {}, {}, -1},
        {"T_1", "VAR(NADA)", "", false, {"*"}, U("Valores por defecto"), -1},   // the validator's first message
        {"T_1", "VAR(T_2)", "__m__", false, {}, {}, -1},
    };
    // The order of the cases counts. The first accepted one cuts slVar down to T_1 and leaves a
    // stored value, so the later cases use T_1 and Fila overwrites the loaded row 1.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sVar) + " " + c.sValor + " " + c.sCond);
        mensajes.mensajes.clear();
        int nCol = -1;
        QString sCond;
        const bool fAcep = Ejecutar(
            [&](TFormValDefTabItems& f) {
                f.show();
                Fila(f.gridCod, 1, {U(c.sVar), U(c.sValor), U(c.sCond)});
                f.gridCod->SetCelda(2, 2);
                Aceptar(f);
                nCol = f.gridCod->Col();
                // Read inside the script, since the dialog no longer exists when Ejecutar returns.
                sCond = f.gridCod->Cells(3, 1);
                f.hide();
                // A refused accept leaves the dialog open; it is closed here as a user would
                // cancel it.
                if (f.result() != QDialog::Accepted) f.reject();
            },
            c.fExprAri);
        EXPECT_EQ(fAcep, c.sAviso.isEmpty());
        if (c.sAviso.isEmpty()) {
            EXPECT_TRUE(mensajes.mensajes.isEmpty());
            // The check writes the condition back in capitals: "t_2=1" becomes "T_2=1", and the
            // placeholder is raised in the same way.
            EXPECT_EQ(sCond, U(c.sCond).toUpper());
            continue;
        }
        // Exactly one message: the checks stop at the first one that fails.
        ASSERT_EQ(mensajes.mensajes.size(), 1);
        if (c.sAviso != U("*")) {
            EXPECT_EQ(mensajes.mensajes[0].sTexto, c.sAviso);
        }
        EXPECT_EQ(mensajes.mensajes[0].sCaption, c.sTitulo);
        if (c.nCol > 0) {
            EXPECT_EQ(nCol, c.nCol);
        }
    }
}

TEST_F(ValoresPorDefecto, CopiarPegarYAbridor)
{
    EXPECT_TRUE(Ejecutar([](TFormValDefTabItems& f) {
        Fila(f.gridCod, 1, {U("T_2"), U("EXP(5)"), QString()});
        f.gridCod->SetCelda(1, 1);
        f.Copiar();
        // A blank after the value and the condition: the empty one is two.
        EXPECT_EQ(TMisc::LeerTextoPort(), U("T_2\tEXP(5) \t  \r\n"));
        // Pasted back on the trailing row, with Ctrl+V in the grid.
        f.gridCod->SetCelda(1, 2);
        // Unlike the grid of orders, this one does bind Ctrl+V.
        QTest::keyClick(f.gridCod, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Filas(f.gridCod, 3), QStringList({U("T_2|EXP(5)|"), U("T_2|EXP(5)|")}));
        TMisc::EscribirTextoPort(U("t_2\t VAR(T_1) \tT_1=1 \r\n"));
        f.Pegar();
        EXPECT_EQ(Filas(f.gridCod, 3).last(), U("t_2|VAR(T_1)|T_1=1"));
        Aceptar(f);
    }));
    ASSERT_EQ(t->ListVarValdef.Count(), 1);
    EXPECT_EQ(t->ListVarValdef[0]->sNombre, U("T_2"));
    // The copied row, its pasted twin and the pasted "t_2" are three values of the single entry
    // T_2.
    EXPECT_EQ(t->ListVarValdef[0]->ValDefs.Count(), 3);

    // The drop-down of the question's fields over column 1; the target of the
    // reference chooser is the row's field.
    QVariantMap recibido;
    EstablecerAbridor(QStringLiteral("TFormSelRef"), [&](QWidget*, QVariantMap& p) {
        // Copied before the answer is added, so it holds just what the dialog sent.
        recibido = p;
        p.insert(QStringLiteral("sRef"), U("VAR(T_3)"));
        return int(QDialog::Accepted);
    });
    // The accepted run above left just T_2 in the list; the drop-down needs the three fields
    // again.
    slVar = QStringList{U("T_1"), U("T_2"), U("T_3")};
    EXPECT_FALSE(Ejecutar([](TFormValDefTabItems& f) {
        f.show();
        QApplication::processEvents();
        f.AbrirEn(1, 1);
        ASSERT_EQ(f.edicion->EditorAbierto(), f.comboVar);
        EXPECT_EQ(f.comboVar->count(), 3);
        EXPECT_EQ(f.comboVar->currentText(), U("T_2"));
        f.GuardarEdit();
        // With three values loaded, the header and the trailing row, r is 4. The drop-down's
        // commit leaves 5 rows, and the text box's commit makes 6.
        const int r = f.gridCod->RowCount() - 1;   // the trailing row: no item
        f.AbrirEn(1, r);
        EXPECT_EQ(f.comboVar->currentIndex(), -1);
        f.comboVar->setCurrentIndex(0);
        QTest::keyClick(f.comboVar, Qt::Key_Return);   // commits, moves to the value
        EXPECT_EQ(f.gridCod->Cells(1, r), U("T_1"));
        EXPECT_EQ(f.gridCod->RowCount(), r + 1);   // a drop-down's commit adds no row
        EXPECT_EQ(f.gridCod->Col(), 2);
        // Column 2 takes a value, so the reference button is on and the calculator off; moving to
        // the condition in column 3 swaps them.
        EXPECT_TRUE(f.btnRef->isEnabled());
        EXPECT_FALSE(f.btnCalculadora->isEnabled());
        f.btnRef->click();
        EXPECT_EQ(f.EditorTexto()->text(), U("VAR(T_3)"));
        QTest::keyClick(f.EditorTexto(), Qt::Key_Return);
        EXPECT_EQ(f.gridCod->RowCount(), r + 2);   // the text box's commit does
        EXPECT_TRUE(f.btnCalculadora->isEnabled());
        EXPECT_FALSE(f.btnRef->isEnabled());
        f.GuardarEdit();
        Ajuste(f);
        f.reject();
    }));
    // The row's field was T_1, chosen in the drop-down a moment before; the chooser receives its
    // index among the variables, not its name.
    EXPECT_EQ(recibido.value(QStringLiteral("nNumVar")).toInt(), BuscaVariable(U("T_1")));

    // The editor's button opens it with the question's fields.
    TFormCuadro c(nullptr);
    c.nCuadro = t->nTablaitems;
    c.FormShow();
    QStringList slRecibidas;
    EstablecerEjecutorModal([&](QDialog& d) {
        auto& f = dynamic_cast<TFormValDefTabItems&>(d);
        slRecibidas = f.ListaV;
        // From row 1 to the last row, the trailing one included, so that accepting stores an empty
        // list.
        f.gridCod->SetSelection({1, 1, 3, f.gridCod->RowCount() - 1});
        f.Eliminar();
        f.btnAceptarClick();
        return f.result();
    });
    c.BtnValDefClick();
    // The editor builds this list from the table's own fields; the fixture's slVar plays no part
    // here.
    EXPECT_EQ(slRecibidas, QStringList({U("T_1"), U("T_2"), U("T_3")}));
    EXPECT_TRUE(t->ListVarValdef.IsEmpty());
    EXPECT_EQ(c.btnValDef->Tag(), 2);
    EXPECT_TRUE(pendientes.isEmpty());
}

}   // namespace
