/*
 * Tests the editing of validation rules from the text of a condition to the rule stored in the
 * study. The free functions come first: they extract the fields of a condition, expand a "#"
 * wildcard into one condition per field, check the grid's cells and store them as rules. The
 * dialog tests then drive the same steps through the grid, the clipboard and the condition
 * generator. The form by itself only edits and checks; the study changes when its static Create is
 * accepted. The tests share the global study, the interface links, the modal executor and the
 * recorded messages, which the fixture sets up and clears around each test.
 */
#include "dialogs/modules/FRExprFiltroValidar.h"
#include "dialogs/modules/FrConValidacion.h"
// Before Traduccion.h: the expression headers use a type named Tr.
#include "expr/CompiladorCompartido.h"
#include "expr/TCompExpAri.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/modules/LogicaConValidacion.h"
#include "editing/Componentes.h"
#include "editing/RegistroVariables.h"
#include "model/TExpComp.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Question 1 holds P1_1, P1_2, P2_1, P2_2; question 2 A_1, A_2, A_3, B_1, B_2;
// P1_9 is registered but placed nowhere.
class ControlesValidacion : public EntornoEdicion {
protected:
    // The order in which the fields are placed matters, as it is the order in which wildcards are
    // expanded.
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaPregunta(1, U("Panel 1"));
        NuevaPregunta(1, U("Panel 2"));
        for (const char* s : {"P1_1", "P1_2", "P2_1", "P2_2"}) AnyadeVariablePreg(1, 1, NuevaVariable(U(s), tvNumMet, true));
        for (const char* s : {"A_1", "A_2", "A_3", "B_1", "B_2"}) AnyadeVariablePreg(1, 2, NuevaVariable(U(s), tvNumMet, true));
        NuevaVariable(U("P1_9"), tvNumMet, true);
        // Clears the flag after the set-up, so that a test finding it true knows that a save of
        // its own set it.
        Est().fModificado = false;
        mensajes.mensajes.clear();
    }
    // Several tests switch the interface to English; without this reset their conditions would be
    // read with the wrong operators in the tests that follow.
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // A grid store with one row per entry {condition, kind, message, variables} and the entry row.
    static TCeldasGrid Celdas(const QList<QStringList>& filas)
    {
        // Two rows more than the entries: the header and the empty entry row. An entry shorter
        // than four cells leaves the rest of its row empty.
        TCeldasGrid c(5, int(filas.size()) + 2);
        c.SetFixedRows(1);
        c.SetFixedCols(1);
        for (int i = 0; i < filas.size(); ++i) {
            c.SetCell(0, i + 1, QString::number(i + 1));
            for (int k = 0; k < filas[i].size(); ++k) c.SetCell(k + 1, i + 1, filas[i][k]);
        }
        return c;
    }
    // Reads the column from row 1 down to and including the entry row, which is why the expected
    // lists end in an empty string.
    static QStringList Columna(const TAdvStringGrid* g, int c)
    {
        QStringList r;
        for (int f = 1; f < g->RowCount(); ++f) r << g->Cells(c, f);
        return r;
    }
    // The generator is filled in and closed by OK (fAceptar) or Cancel.
    void Generador(const QString& G, int K, const QString& M, bool fAceptar)
    {
        // Captures by value because the executor runs later, after this function has returned and
        // its parameters are gone.
        EstablecerEjecutorModal([=](QDialog& d) {
            auto& g = dynamic_cast<TFormExprFiltroValidar&>(d);
            EXPECT_EQ(g.sLlamada, U("FormCodVar"));
            EXPECT_EQ(g.listboxVar->count(), NumVariables());
            g.EditFiltro->setText(G);
            g.ComboTipo->setCurrentIndex(K);
            g.Edtmsg->setText(M);
            if (!fAceptar) return int(QDialog::Rejected);
            g.btnAceptarClick();
            // Any state but accepted is turned into Rejected, so a generator whose own check
            // refuses the input counts as cancelled.
            return g.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
};

}   // namespace

// The fields come in order of first appearance, in upper case and without repeats: "P2_1 = 1 Y
// p1_1 > 2 O P2_1 = 3" gives "P2_1;P1_1". A condition that does not parse gives an empty text, the
// same as one without fields.
TEST_F(ControlesValidacion, VariablesDeUnaCondicion)
{
    EXPECT_EQ(DameVariablesCondicion(U("P2_1 = 1 Y p1_1 > 2 O P2_1 = 3")), U("P2_1;P1_1"));
    EXPECT_EQ(DameVariablesCondicion(U("1 = 1")), QString());
    EXPECT_EQ(DameVariablesCondicion(U("P1_1 = ")), QString());
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    EXPECT_EQ(DameVariablesCondicion(U("P1_2 = 1 AND NOT A_1 = 2")), U("P1_2;A_1"));
}

TEST_F(ControlesValidacion, ComodinesGeneran)
{
    QString P;
    QStringList N;
    // P receives the wildcard as typed and N the names as registered. X has no "#" and is passed
    // over.
    EXPECT_TRUE(BuscaVariablesComodin(U("X > 1 Y p1_#>2"), P, N));
    EXPECT_EQ(P, U("p1_#"));
    EXPECT_EQ(N, (QStringList{U("P1_1"), U("P1_2")}));   // P1_9 is placed nowhere
    // A "#" with no name before it is no usable wildcard; the function returns false and leaves
    // "##" in P.
    EXPECT_FALSE(BuscaVariablesComodin(U("#=1"), P, N));
    EXPECT_EQ(P, U("##"));

    // The first wildcard decides how many conditions come out. P1_# and P2_# both stand for two
    // fields, so they advance together. A_# stands for three and B_# for two, so B_# stays as
    // typed in all three results. When the first wildcard matches no field, as with Z_#, or stands
    // inside parentheses, the list is empty.
    struct {
        const char* G;
        QStringList L;
    } casos[] = {
        {"P1_#=1 Y NO P2_#=7", {U("P1_1=1 Y NO P2_1=7"), U("P1_2=1 Y NO P2_2=7")}},
        {"p1_#>2", {U("P1_1>2"), U("P1_2>2")}},
        {"P1_#>2 Y P1_#<5", {U("P1_1>2 Y P1_1<5"), U("P1_2>2 Y P1_2<5")}},
        {"(P1_#=1)", {}},
        {"P1_1=1", {}},
        {"Z_#=1 Y P1_#=2", {}},
        {"#=1", {}},
        {"A_#=1 Y B_#=2", {U("A_1=1 Y B_#=2"), U("A_2=1 Y B_#=2"), U("A_3=1 Y B_#=2")}},
    };
    for (const auto& c : casos) EXPECT_EQ(GeneraCondicionesComodin(U(c.G)), c.L) << c.G;
}

// An empty message with row -1 means that everything is right; otherwise the row counts from 1, as
// in the grid. The kind may be empty, the condition may not. Names in the variables column match
// in any case and with blanks around them, and "__M__" is accepted without being parsed.
TEST_F(ControlesValidacion, ComprobacionAlAceptar)
{
    struct {
        QList<QStringList> filas;
        QString sMensaje;
        int nFila;
    } casos[] = {
        {{}, QString(), -1},
        {{{U("P1_1 = 1"), U("Duro"), U("m"), QString()}}, QString(), -1},
        {{{U("P1_1 = 1"), QString(), U("m"), U("P1_1; p2_1")}}, QString(), -1},
        {{{U("P1_1 = 1"), U("Duro"), U("m"), U("P1_1;XX")}}, U("XX no es una variable válida"), 1},
        {{{U("P1_1 = 1")}, {QString(), U("Duro"), U("m")}}, U("Condición del control errónea"), 2},
        {{{U("P1_1 + 1")}}, U("Condición del control errónea"), 1},
        {{{U("P1_1 = \"a")}}, U("Condición del control errónea"), 1},
        {{{U("__M__"), U("Duro"), U("m")}}, QString(), -1},
    };
    for (const auto& c : casos) {
        QStringList sl;
        int nFila = 0;
        EXPECT_EQ(ComprobarControlesValidacion(Celdas(c.filas), sl, nFila), c.sMensaje);
        EXPECT_EQ(nFila, c.nFila);
    }
    QStringList sl;
    int nFila = 0;
    ComprobarControlesValidacion(Celdas({{U("P2_1 = 1 Y P1_1 = 2")}, {U("__M__")}, {U("p1_1 = 3")}}), sl, nFila);
    // The fields are gathered row by row with repeats kept; the macro row adds none. Removing the
    // repeats is left to TextoVariablesValidacion.
    EXPECT_EQ(sl, (QStringList{U("P2_1"), U("P1_1"), U("P1_1")}));
    // Sorts without regard to case and keeps the first spelling of each name: b comes before B and
    // A before a, so the result is "A,b,C".
    EXPECT_EQ(TextoVariablesValidacion({U("b"), U("A"), U("B"), U("a"), U("C")}), U("A,b,C"));
}

TEST_F(ControlesValidacion, GuardarReglas)
{
    // Saving an empty grid still marks the study as modified, since it may have removed the rules
    // that were there.
    GuardaControlesValidacion(Celdas({}), {});
    EXPECT_EQ(Est().ListControlesValidacion.Count(), 0);
    EXPECT_TRUE(Est().SVariablesValidacion.isEmpty());
    EXPECT_TRUE(Est().fModificado);

    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    // Four rows give three rules, because the one without a condition is skipped. "Duro" is stored
    // as 0, "Blando" as 1, and an unknown kind such as "raro" also as 1.
    GuardaControlesValidacion(Celdas({{U("P1_1 = 1 AND P1_2 = 2"), U("Duro"), U("uno"), U("P1_1;P1_2")},
                                      {U("P1_1 = 5 AND P1_2 = 6"), U("Blando"), U("dos")},
                                      {QString(), U("Duro"), U("sin condición")},
                                      {U("__M__"), U("raro"), U("macro")}}),
                              {U("P1_2"), U("P1_1"), U("P1_2")});
    // A reference to the study's list, not a copy, so it also shows the rules stored by the second
    // save further down.
    const auto& l = Est().ListControlesValidacion;
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->sCondicion, U("P1_1 = 1 Y P1_2 = 2"));
    EXPECT_EQ(l[0]->Tipo, 0);
    EXPECT_EQ(l[0]->sVariable, U("P1_1;P1_2"));
    EXPECT_FALSE(l[0]->sCodComp.contains(U("\"dif\"")));
    EXPECT_EQ(l[1]->Tipo, 1);
    EXPECT_EQ(l[1]->Mensaje, U("dos"));
    // The second condition differs from the first only in its constants, and its code is stored
    // with the "dif" mark. The first rule has full code, without that mark.
    EXPECT_TRUE(l[1]->sCodComp.contains(U("\"dif\""))) << l[1]->sCodComp.toStdString();
    EXPECT_EQ(l[2]->sCondicion, U("__M__"));
    EXPECT_EQ(l[2]->Tipo, 1);
    // A macro has no code at all, which matters for the rules that come after it.
    EXPECT_TRUE(l[2]->sCodComp.isEmpty());
    EXPECT_EQ(Est().SVariablesValidacion, U("P1_1,P1_2"));

    // Row 1 without code: every later rule gets its full code.
    BorraControlesValidacion();
    GuardaControlesValidacion(Celdas({{U("__M__")}, {U("P1_1 = 5 AND P1_2 = 6")}}), {});
    ASSERT_EQ(l.Count(), 2);
    EXPECT_FALSE(l[1]->sCodComp.isEmpty());
    EXPECT_FALSE(l[1]->sCodComp.contains(U("\"dif\"")));
}

TEST_F(ControlesValidacion, DialogoEditaYGuardaEnAceptar)
{
    Est().NuevoControlValidacion(U("P1_1 = 1 Y P2_1 = 2"), 0, U("m1"), U("P1_1;P2_1"));
    // Kind 7 is neither "Duro" nor "Blando", so its cell is shown empty. On saving, an empty kind
    // becomes 1, as checked at the end of this test.
    Est().NuevoControlValidacion(U("P1_2 = 1"), 7, U("m2"), QString());
    Est().fModificado = false;
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    TFormConValidacion f(nullptr);
    EXPECT_EQ(f.windowTitle(), U("Controles de validación"));
    EXPECT_FALSE(f.ComboAcc->isVisible());
    EXPECT_FALSE(f.btnCalc->isEnabled());
    EXPECT_EQ(Columna(f.gridCon, 0), (QStringList{U("1"), U("2"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 1), (QStringList{U("P1_1 = 1 AND P2_1 = 2"), U("P1_2 = 1"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 2), (QStringList{U("Duro"), QString(), QString()}));
    EXPECT_EQ(f.gridCon->Cells(4, 0), U("Variable"));

    // Typing a condition on the entry row fills its variables and numbers it.
    f.show();
    f.gridCon->SetCelda(1, 3);
    f.edicion->AbrirEditor(f.gridCon);
    ASSERT_TRUE(f.EditorTexto()->isVisible());
    EXPECT_TRUE(f.btnCalc->isEnabled());
    EXPECT_EQ(f.EditorTexto()->maxLength(), 4096);
    f.EditorTexto()->setText(U("A_1 = 1 OR b_2 = 2"));
    f.GuardarEditor();
    EXPECT_FALSE(f.btnCalc->isEnabled());
    // The variables are filled in upper case, while the condition keeps "b_2" as typed; the stored
    // rule below shows the same.
    EXPECT_EQ(f.gridCon->Cells(4, 3), U("A_1;B_2"));
    EXPECT_EQ(f.gridCon->Cells(0, 3), U("3"));
    EXPECT_EQ(f.gridCon->RowCount(), 5);
    // Column 4 takes what is typed in upper case.
    f.gridCon->SetCelda(4, 2);
    f.edicion->AbrirEditor(f.gridCon);
    QTest::keyClicks(f.EditorTexto(), U("p1_2"));
    f.GuardarEditor();
    EXPECT_EQ(f.gridCon->Cells(4, 2), U("P1_2"));

    // Dragging row 3 above row 1 stores its rule first.
    EXPECT_EQ(f.gridCon->MoverFila(3, 1), 1);
    EXPECT_EQ(Columna(f.gridCon, 0), (QStringList{U("1"), U("2"), U("3"), QString()}));
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(Est().ListControlesValidacion.Count(), 2);   // stored by Create only
    // Cleared first so that the count of three comes from the grid alone. These two calls stand in
    // for the saving that a form used without Create does not do.
    BorraControlesValidacion();
    GuardaControlesValidacion(f.gridCon->Celdas(), f.slVarValidacion);
    const auto& l = Est().ListControlesValidacion;
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0]->sCondicion, U("A_1 = 1 O b_2 = 2"));
    EXPECT_EQ(l[2]->Tipo, 1);
    EXPECT_EQ(Est().SVariablesValidacion, U("A_1,B_2,P1_1,P1_2,P2_1"));
}

TEST_F(ControlesValidacion, FallosDelAceptarAbrenLaFila)
{
    TFormConValidacion f(nullptr);
    f.show();
    f.gridCon->SetCells(1, 1, U("P1_1 = 1"));
    f.gridCon->SetCells(4, 1, U("P1_1;NADA"));
    // Adds a row below, so that row 1 is a finished row and not the entry row.
    f.gridCon->SetRowCount(3);
    f.gridCon->SetCells(0, 1, U("1"));
    f.gridCon->SetCelda(3, 1);
    f.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("NADA no es una variable válida"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Gestión de controles"));
    EXPECT_NE(f.result(), int(QDialog::Accepted));
    EXPECT_EQ(f.gridCon->Row(), 1);
    // A failed accept leaves the form open with an editor on the faulty row, ready to be
    // corrected.
    EXPECT_TRUE(f.edicion->EditorAbierto());
}

TEST_F(ControlesValidacion, PegarCopiarYBorrar)
{
    TFormConValidacion f(nullptr);
    // Eight characters plus 4992 blanks make 5000, which the paste cuts to 4096 in the condition
    // column. The message of 6000 characters goes in whole.
    const QString sLarga = U("P1_1 = 1") + QString(4992, u' ');
    const QString sMensaje(6000, u'm');
    QApplication::clipboard()->setText(sLarga + U("\tDuro\t") + sMensaje + U("\r\n"));
    f.gridCon->SetCelda(1, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.gridCon->Cells(1, 1).size(), 4096);
    EXPECT_EQ(f.gridCon->Cells(3, 1), sMensaje);
    EXPECT_EQ(f.gridCon->RowCount(), 3);

    // A copied row pasted on the entry row makes a numbered row; column 4 stays empty.
    f.gridCon->SetCells(1, 1, U("P1_1 = 1"));
    f.gridCon->SetCells(4, 1, U("P1_1"));
    f.gridCon->SetSelection({1, 1, 4, 1});
    f.btnCopiarClick();
    // Column 4 is inside the selection but is not copied, so a row pasted elsewhere does not bring
    // its variables along.
    EXPECT_EQ(QApplication::clipboard()->text(), U("P1_1 = 1\tDuro\t") + sMensaje + U("\r\n"));
    f.gridCon->SetCelda(1, 2);
    f.btnPegarClick();
    EXPECT_EQ(Columna(f.gridCon, 0), (QStringList{U("1"), U("2"), QString()}));
    EXPECT_EQ(f.gridCon->Cells(2, 2), U("Duro"));
    EXPECT_TRUE(f.gridCon->Cells(4, 2).isEmpty());
    // An empty kind: the message slides into column 2.
    QApplication::clipboard()->setText(U("P1_2 = 1\t\tmsg\r\n"));
    f.gridCon->SetCelda(1, 3);
    f.btnPegarClick();
    EXPECT_EQ(f.gridCon->Cells(2, 3), U("msg"));
    // From another column the first line starts there, the next ones at column 1.
    QApplication::clipboard()->setText(U("Blando\tnuevo\r\nP2_1 = 1\r\n"));
    f.gridCon->SetCelda(2, 2);
    f.btnPegarClick();
    EXPECT_EQ(f.gridCon->Cells(2, 2), U("Blando"));
    EXPECT_EQ(f.gridCon->Cells(3, 2), U("nuevo"));
    EXPECT_EQ(f.gridCon->Cells(1, 2), U("P1_1 = 1"));
    EXPECT_EQ(f.gridCon->Cells(1, 3), U("P2_1 = 1"));
    // The second pasted line has one cell only, so it replaces the condition of row 3 and leaves
    // "msg" where it was.
    EXPECT_EQ(f.gridCon->Cells(2, 3), U("msg"));

    // Delete asks first; the entry row alone deletes nothing.
    mensajes.Responder(nResNo);
    f.gridCon->SetSelection({1, 1, 4, 1});
    f.btnBorrarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Se van a eliminar los controles\r\n¿Desea continuar?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Gestión de controles"));
    EXPECT_EQ(f.gridCon->RowCount(), 5);
    mensajes.Responder(nResSi);
    // The rectangle is left, top, right, bottom; row 4 is the entry row here, so even after a yes
    // the five rows remain.
    f.gridCon->SetSelection({1, 4, 4, 4});
    f.btnBorrarClick();
    EXPECT_EQ(f.gridCon->RowCount(), 5);
    mensajes.Responder(nResSi);
    f.gridCon->SetSelection({1, 1, 4, 4});
    f.btnBorrarClick();
    // Rows 1 to 3 are deleted and the entry row stays although it was selected, which leaves the
    // header and that row.
    EXPECT_EQ(f.gridCon->RowCount(), 2);
    EXPECT_EQ(Columna(f.gridCon, 0), QStringList{QString()});
}

TEST_F(ControlesValidacion, ElGeneradorSoloConAceptar)
{
    TFormConValidacion f(nullptr);
    Generador(U("P1_#=1 Y NO P2_#=7"), 1, U("Revise"), false);
    f.BtnCalcGeneralClick();
    // Cancelling leaves the grid as it was: the header and the entry row.
    EXPECT_EQ(f.gridCon->RowCount(), 2);

    Generador(U("P1_#=1 Y NO P2_#=7"), 1, U("Revise"), true);
    f.BtnCalcGeneralClick();
    // The generated rows go in before the entry row. Each one repeats the chosen kind and message
    // but gets its own fields, so the first lists P1_1;P2_1 and the second P1_2;P2_2.
    EXPECT_EQ(Columna(f.gridCon, 1), (QStringList{U("P1_1=1 Y NO P2_1=7"), U("P1_2=1 Y NO P2_2=7"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 0), (QStringList{U("1"), U("2"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 2), (QStringList{U("Blando"), U("Blando"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 3), (QStringList{U("Revise"), U("Revise"), QString()}));
    EXPECT_EQ(Columna(f.gridCon, 4), (QStringList{U("P1_1;P2_1"), U("P1_2;P2_2"), QString()}));

    // The generator's own checks keep it open.
    TFormExprFiltroValidar g(nullptr);
    EXPECT_EQ(g.windowTitle(), U("Generador de condiciones"));
    EXPECT_EQ(g.ComboTipo->currentIndex(), -1);
    g.open();
    g.EditFiltro->setText(U("P1_#=1"));
    // The kind is asked for first. Once it is set, the second accept gets as far as the missing
    // message, so two messages are recorded in that order.
    g.btnAceptarClick();
    g.ComboTipo->setCurrentIndex(0);
    g.btnAceptarClick();
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Seleccione un valor para Tipo"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("Introduzca el mensaje a mostrar"));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Generador de condiciones"));
    EXPECT_TRUE(g.isVisible());
    g.btnY->click();
    g.btnNo->click();
    g.listboxVar->addItem(U("P2_1"));
    g.listboxVar->setCurrentRow(0);
    g.btnSubCod->click();
    // Each operator button adds its word with a blank on both sides, hence the two blanks between
    // Y and NO.
    EXPECT_EQ(g.EditFiltro->text(), U("P1_#=1 Y  NO P2_1"));
    g.reject();
    g.show();
    EXPECT_EQ(TextosQueNoCaben(&g), QStringList());
    EXPECT_EQ(SalidasQueFallan(&g), QStringList());
}

TEST_F(ControlesValidacion, CrearGuardaSoloEnAceptar)
{
    Est().NuevoControlValidacion(U("P1_1 = 1"), 0, U("m"), QString());
    Est().fModificado = false;
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = dynamic_cast<TFormConValidacion&>(d);
        // The change is made in the grid and then rejected, so it must not reach the stored rule
        // or the modified flag.
        f.gridCon->SetCells(1, 1, QString());
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(TFormConValidacion::Create(nullptr), int(QDialog::Rejected));
    EXPECT_EQ(Est().ListControlesValidacion.Count(), 1);
    EXPECT_FALSE(Est().fModificado);

    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = dynamic_cast<TFormConValidacion&>(d);
        f.gridCon->SetCells(1, 1, U("P2_2 = 3"));
        f.btnAceptarClick();
        return f.result();
    });
    EXPECT_EQ(TFormConValidacion::Create(nullptr), int(QDialog::Accepted));
    // The new rule replaces the old one; the list is not added to. Its variable P2_2 comes from
    // the condition, not from a cell filled by the test.
    ASSERT_EQ(Est().ListControlesValidacion.Count(), 1);
    EXPECT_EQ(Est().ListControlesValidacion[0]->sCondicion, U("P2_2 = 3"));
    EXPECT_EQ(Est().SVariablesValidacion, U("P2_2"));
    EXPECT_TRUE(Est().fModificado);

    TFormConValidacion f(nullptr);
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}

TEST_F(ControlesValidacion, VentanaConReglasGeneradas)
{
    TFormConValidacion f(nullptr);
    Generador(U("P1_#=1 Y NO P2_#=7"), 0, U("Revise las respuestas"), true);
    f.BtnCalcGeneralClick();
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    // Saves an image of the window only when the environment variable names a folder; with it
    // unset the test writes no file.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty())
        f.grab().save(sDir + QStringLiteral("/convalidacion.png"));
}
