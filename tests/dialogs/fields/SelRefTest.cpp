// The reference builder: the reading of a stored reference, the options by
// field type, the table form and the checks of Aceptar.
#include "dialogs/fields/FRSelRef.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/AlmacenCuotas.h"
#include "editing/Codigos.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

// Makes failed QString comparisons, including those of the value lists below, print as quoted
// text.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Offers one field of each type the builder treats differently: M multiple, C categorical, A
// alphanumeric and N numeric. M is given a code and C none, which decides whether they appear in
// the list of fields with codes.
class SelRef : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
        nM = NuevaVariable(U("M"), tvMul, true);
        NuevoCodigo(nM, U("a"), U("1"));
        nC = NuevaVariable(U("C"), tvCatNom, true);
        nA = NuevaVariable(U("A"), tvAlf, true);
        nN = NuevaVariable(U("N"), tvNumMet, true);
        TTablaXML* t = NuevaTablaXML();
        // The table and column names are in lower case, so a reference written in capitals shows
        // whether the parser restores the stored spelling.
        t->sNombre = U("provincias");
        t->slCampos = QStringList{U("cod"), U("nombre")};
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Field indexes, passed to the form as the field being edited; the tests use -1 for no field.
    int nM = -1, nC = -1, nA = -1, nN = -1;
};

}   // namespace

// Feeds stored references to the recogniser and checks the option, the values taken out and the
// message. A text can match an option and still be invalid: the option is kept and the values stay
// empty.
TEST_F(SelRef, Reconocimiento)
{
    using O = TOpcionRef;
    const QString sLista = U("La lista no se encuentra correctamente definida.");
    // In the value lists the parts are minimum, maximum and how many to pick. "1;3;4" fails
    // because 1 to 3 holds three values. The row with the extreme integers spans 4294967296
    // values, more than 32 bits can count, and must still be accepted. Blanks also separate, and a
    // run of them counts as one.
    struct {
        const char* sTexto;
        O opcion;
        QStringList valores;
        const char* sMensaje;
    } casos[] = {
        {"", O::Var, {}, ""},
        {"VAR(M)", O::Var, {"M"}, ""},
        {"COD(M)", O::Cod, {"M"}, ""},
        {"ULT(M)", O::Ult, {"M"}, ""},
        {"var(M)", O::Otra, {}, ""},   // case-sensitive
        {"TABAUX(CAMPO)", O::Enlace, {"CAMPO"}, ""},
        {"TABAUX(", O::Enlace, {""}, ""},   // nothing between: no negative length
        {"EXP(N*2)", O::Expr, {"N*2"}, ""},
        {"EXP(CUOTA(M=1))", O::Cuota, {"M=1"}, ""},
        {"EXP(CUOTATEORICA(M=1))", O::CuotaTeor, {"M=1"}, ""},
        {"EXP(", O::Expr, {""}, ""},
        {"ACUMVAL(M;C)", O::AcumVal, {"M;C"}, ""},
        {"ACUMETI(A)", O::AcumEti, {"A"}, ""},
        {"LISTAVAL(1;10;3)", O::ListVal, {"1", "10", "3"}, ""},
        {"LISTAVAL(1 10  3)", O::ListVal, {"1", "10", "3"}, ""},
        {"LISTAVAL(1;x;3)", O::ListVal, {}, "La lista no se encuentra correctamente definida."},
        {"LISTAVAL(1;2)", O::ListVal, {}, "La lista no se encuentra correctamente definida."},
        {"LISTAVAL(5;5;1)", O::ListVal, {}, "El valor mínimo no puede ser igual o mayor que el valor máximo."},
        {"LISTAVAL(1;3;4)", O::ListVal, {}, "El número de valores a seleccionar es demasiado grande."},
        {"LISTAVAL(-2147483648;2147483647;2147483647)", O::ListVal, {"-2147483648", "2147483647", "2147483647"}, ""},
        {"LISTAVAL(", O::ListVal, {}, "La lista no se encuentra correctamente definida."},
        {"EVAL_SEL(M;2)", O::EvalSel, {"M", "2"}, ""},
        {"EVAL_SEL(M;x)", O::EvalSel, {}, "La función no se encuentra correctamente definida."},
        {"EVAL_SEL(NADA;2)", O::EvalSel, {}, "La variable seleccionada no existe."},
        {"EVAL_SEL(C;2)", O::EvalSel, {}, "La variable seleccionada no es de tipo múltiple."},
        {"TEXTO", O::Otra, {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTexto);
        const TReconocimientoRef r = ReconocerReferencia(U(c.sTexto));
        EXPECT_EQ(r.opcion, c.opcion);
        EXPECT_EQ(r.valores, c.valores);
        EXPECT_EQ(r.sMensaje, U(c.sMensaje));
        // A reference is valid exactly when there is no message.
        EXPECT_EQ(r.fValida, !*c.sMensaje);
    }
    // "TABLE(" normalised, or failing through the parser.
    TReconocimientoRef r = ReconocerReferencia(U("TABLE(PROVINCIAS[COD=C].NOMBRE)"));
    EXPECT_EQ(r.opcion, O::Tabla);
    ASSERT_TRUE(r.fValida);
    // Table and column names take the spelling of the stored table, while the field C is left as
    // written.
    EXPECT_EQ(r.valores.value(0), U("TABLE(provincias[cod=C].nombre)"));
    r = ReconocerReferencia(U("TABLE(otra[x=1].y)"));
    // An unknown table is still recognised as the table option, just not as a valid one.
    EXPECT_EQ(r.opcion, O::Tabla);
    EXPECT_FALSE(r.fValida);
}

// The type of the edited field decides which options are enabled when the form is built. The test
// goes through a numeric, a multiple and an alphanumeric field, accepting or refusing a reference
// with each.
TEST_F(SelRef, OpcionesPorTipo)
{
    NuevaCuota(U("M=1"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    {
        // Built in its own block because the options are set on opening: the form after the second
        // quota has to be a new one.
        TFormSelRef f(nullptr, QString(), nN);   // one quota is not enough
        EXPECT_FALSE(f.RadioCuota->isEnabled());
    }
    NuevaCuota(U("M=2"), QString(), QString(), QString(), 0, 0, 0, 0, 0);
    TFormSelRef f(nullptr, QString(), nN);
    EXPECT_TRUE(f.RadioCuota->isEnabled());
    EXPECT_TRUE(f.RadioCuotaTeor->isEnabled());
    EXPECT_FALSE(f.RadioAcumVal->isEnabled());
    EXPECT_FALSE(f.RadioVarCod->isEnabled());
    EXPECT_TRUE(f.RadioVar->isChecked());
    // Switching between the quota options lists each quota once.
    for (QRadioButton* b : {f.RadioCuota, f.RadioCuotaTeor, f.RadioCuota}) b->click();
    EXPECT_EQ(f.ComboCuota->count(), 2);
    // The first quota is taken without the user choosing one.
    EXPECT_EQ(f.EditRef->text(), U("EXP(CUOTA(M=1))"));
    f.RadioCuotaTeor->click();
    EXPECT_EQ(f.EditRef->text(), U("EXP(CUOTATEORICA(M=1))"));
    // Empty expression: "0".
    f.RadioExpr->click();
    EXPECT_EQ(f.EditExpAri->text(), U("0"));
    EXPECT_EQ(f.EditRef->text(), U("EXP(0)"));
    ASSERT_TRUE(f.Aceptar());
    // Typing does not change the reference box. The button writes "EXP(N*)" there, and Aceptar
    // then refuses it as an expression.
    f.EditExpAri->setText(U("N*"));
    f.btnPasarExpr->click();
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Expresión incorrecta"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Expresión"));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());

    // The unknown field does not keep the form from opening on its option; Aceptar is what names
    // it.
    TFormSelRef m(nullptr, U("ACUMVAL(M;NADA)"), nM);
    EXPECT_TRUE(m.RadioAcumVal->isChecked());
    EXPECT_TRUE(m.RadioListVal->isEnabled());
    EXPECT_TRUE(m.RadioEvalSel->isEnabled());
    EXPECT_FALSE(m.RadioCuota->isEnabled());
    mensajes.mensajes.clear();
    EXPECT_FALSE(m.Aceptar());
    EXPECT_EQ(Textos(), QStringList{U("NADA:Variable inexistente")});
    m.EditAcum->setText(U("M;C"));
    EXPECT_TRUE(m.Aceptar());
    // Aceptar wrote the corrected list to the reference box without the pass button being pressed.
    EXPECT_EQ(m.EditRef->text(), U("ACUMVAL(M;C)"));

    TFormSelRef a(nullptr, QString(), nA);
    EXPECT_TRUE(a.RadioVarCod->isEnabled());
    EXPECT_TRUE(a.RadioAcumEti->isEnabled());
    a.RadioVarCod->click();
    // Counted from the model, so the expected number holds whatever other fields the study has.
    int nConCodigos = 0;
    for (int i = 0; i < NumVariables(); ++i) nConCodigos += DameVariable(i)->Codigos->Count() > 0;
    EXPECT_EQ(a.ComboVar->count(), nConCodigos);
    EXPECT_GE(a.ComboVar->findText(U("M")), 0);
    EXPECT_LT(a.ComboVar->findText(U("C")), 0);
    a.RadioEnlace->click();
    mensajes.mensajes.clear();
    // The option is checked but its box is empty, so there is no table field to refer to.
    EXPECT_FALSE(a.Aceptar());
    EXPECT_EQ(Textos(), QStringList{U("No ha especificado el campo que desea seleccionar")});
    a.EditEnlace->setText(U("X"));
    EXPECT_TRUE(a.Aceptar());
    EXPECT_EQ(a.EditRef->text(), U("TABAUX(X)"));
}

// Opens the form with stored lists and selections, valid and not, and then corrects the values by
// hand.
TEST_F(SelRef, ValoresAlAbrirYListas)
{
    mensajes.mensajes.clear();
    TFormSelRef f(nullptr, U("LISTAVAL(5;5;1)"), nM);
    // The message comes while the form is being built, and the rejected numbers are not placed in
    // the boxes.
    EXPECT_EQ(Textos(), QStringList{U("El valor mínimo no puede ser igual o mayor que el valor máximo.")});
    EXPECT_TRUE(f.EditValMinimo->text().isEmpty());
    f.EditValMinimo->setText(U("1"));
    f.EditValMaximo->setText(U("4"));
    f.Editnumvalores->setText(U("9"));
    // The button writes the values without checking them. The refusal comes from Aceptar: 1 to 4
    // holds four values, and nine are asked for.
    f.BtnPasarListaVal->click();
    EXPECT_EQ(f.EditRef->text(), U("LISTAVAL(1;4;9)"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(Textos(), QStringList{U("El número de valores a seleccionar es demasiado grande.")});
    f.Editnumvalores->setText(U("2"));
    // Accepted straight after the change, without pressing the button again.
    EXPECT_TRUE(f.Aceptar());

    mensajes.mensajes.clear();
    TFormSelRef e(nullptr, U("EVAL_SEL(C;2)"), nM);
    EXPECT_EQ(Textos(), QStringList{U("La variable seleccionada no es de tipo múltiple.")});
    TFormSelRef g(nullptr, U("EVAL_SEL(M;3)"), nM);
    // The stored field is selected in the list, not just copied to the reference box.
    EXPECT_EQ(g.ComboEvalsel->currentText(), U("M"));
    EXPECT_EQ(g.EditRef->text(), U("EVAL_SEL(M;3)"));
}

// Loads a table reference into the condition grid and rebuilds it from there.
TEST_F(SelRef, Tablas)
{
    TFormSelRef f(nullptr, U("TABLE(PROVINCIAS[COD=C].NOMBRE)"), -1);
    EXPECT_TRUE(f.RadioTab->isChecked());
    EXPECT_EQ(f.EditRef->text(), U("TABLE(provincias[cod=C].nombre)"));
    // A heading column and one for each of the table's two columns. In the rows below the names,
    // row 1 holds the operator and row 2 the value.
    EXPECT_EQ(f.gridTab->ColCount(), 3);
    EXPECT_EQ(f.gridTab->Cells(1, 0), U("cod"));
    EXPECT_EQ(f.gridTab->Cells(1, 2), U("C"));
    EXPECT_EQ(f.ComboCampo->currentText(), U("nombre"));
    EXPECT_TRUE(f.Aceptar());
    // "<>" is shown but refused.
    f.gridTab->SetCells(1, 1, U("<>"));
    // The reference box is rewritten from the grid when this button is pressed, not when a cell
    // changes.
    f.btnInsertar->click();
    EXPECT_EQ(f.EditRef->text(), U("TABLE(provincias[cod<>C].nombre)"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Aceptar());
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    // Reads the last message, since others may come before it.
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("No es una referencia válida"));
    // No value: no reference.
    f.gridTab->SetCells(1, 2, QString());
    f.btnInsertar->click();
    EXPECT_EQ(f.EditRef->text(), QString());
    // A stored table reference that fails: the box is empty.
    TFormSelRef g(nullptr, U("TABLE(otra[x=1].y)"), -1);
    EXPECT_EQ(g.EditRef->text(), QString());
}

// Calls the check of accumulated fields without a form. Whether a list is valid depends on the
// edited field too: "ACUMVAL(M)" passes for A and fails for C.
TEST_F(SelRef, CompruebaAcum)
{
    struct {
        const char* sCadena;
        // Position in aVars, not a field number: 0 is M, 1 is C and 2 is A.
        int nVar;
        bool fSi;
        const char* sMensaje;
    } casos[] = {
        {"ACUMVAL(M;C)", 0, true, ""},
        {"ACUMVAL(M)", 2, true, ""},
        {"ACUMVAL(M)", 1, false, "No es una referencia válida"},
        {"ACUMETI(M)", 0, false, "No es una referencia válida"},
        {"ACUMETI(M;A)", 2, true, ""},
        {"ACUMVAL(M;X)", 0, false, "X:Variable inexistente"},
        {"ACUMVAL(", 0, false, ":Variable inexistente"},
    };
    const int aVars[] = {nM, nC, nA};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCadena);
        mensajes.mensajes.clear();
        EXPECT_EQ(TFormSelRef::CompruebaAcum(U(c.sCadena), aVars[c.nVar]), c.fSi);
        if (*c.sMensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sMensaje));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Acumulación de campos"));
        }
    }
}

// Shows which buttons write to the reference box whatever option is checked, and which need their
// own option.
TEST_F(SelRef, BotonesPasarEscribenSuForma)
{
    TFormSelRef f(nullptr, U("VAR(M)"), nM);
    EXPECT_EQ(f.ComboTab->currentIndex(), -1);   // no table chosen at first
    EXPECT_EQ(f.gridTab->Cells(0, 0), U("Campos"));
    EXPECT_EQ(f.gridTab->Cells(0, 1), U("Operación"));
    EXPECT_EQ(f.gridTab->Cells(0, 2), U("Valores"));
    f.EditEnlace->setText(U("X"));
    // Writes its form although the checked option is still the one for "VAR(M)".
    f.BtnPasarEnlace->click();
    EXPECT_EQ(f.EditRef->text(), U("TABAUX(X)"));
    // Without their option checked the list and select buttons write nothing.
    f.BtnPasarListaVal->click();
    f.BtnPasarEvalSel->click();
    f.BtnPasarCuota->click();
    f.BtnPasarAcum->click();
    EXPECT_EQ(f.EditRef->text(), U("TABAUX(X)"));
    // The auxiliary-table option writes no form of its own.
    f.EditEnlace->clear();
    f.RadioEnlace->click();
    EXPECT_EQ(f.EditRef->text(), U("TABAUX(X)"));
    f.EditExpAri->setText(U("2"));
    // Like the auxiliary-table button, this one writes without its option being checked.
    f.btnPasarExpr->click();
    EXPECT_EQ(f.EditRef->text(), U("EXP(2)"));
    // The table option with no table chosen leaves the box.
    f.RadioTab->click();
    EXPECT_EQ(f.EditRef->text(), U("EXP(2)"));
    // Choosing the table does not fill the grid here; the second click does, as click() sends its
    // signal even on a checked button. The box is then emptied, because no condition has a value
    // yet.
    f.ComboTab->setCurrentIndex(0);
    f.RadioTab->click();
    EXPECT_EQ(f.gridTab->ColCount(), 3);
    EXPECT_EQ(f.EditRef->text(), QString());

    // The option's handling runs before the stored values are placed.
    TFormSelRef e(nullptr, U("EXP()"), nN);
    // Choosing the option puts "0" in an empty expression, and the stored empty one then replaces
    // it.
    EXPECT_EQ(e.EditExpAri->text(), QString());
    EXPECT_EQ(e.EditRef->text(), U("EXP()"));
    // An invalid value list is not shown: the box holds the option's form.
    TFormSelRef l(nullptr, U("LISTAVAL(5;5;1)"), nM);
    EXPECT_EQ(l.EditRef->text(), U("LISTAVAL(;;)"));
}

// Guards the reference box against a choice in the field list while another kind of option is
// checked.
TEST_F(SelRef, CampoElegidoSoloConSuOpcion)
{
    TFormSelRef f(nullptr, U("VAR(M)"), nM);
    f.RadioExpr->click();
    ASSERT_EQ(f.EditRef->text(), U("EXP(0)"));
    f.EditExpAri->setText(U("5"));
    // The field list changes the box only under a field option.
    f.ComboVar->setCurrentIndex(1);
    // Qt sends activated for a choice made by the user and not for setCurrentIndex, so the test
    // sends it itself.
    f.ComboVar->activated(1);
    EXPECT_EQ(f.EditRef->text(), U("EXP(0)"));
    f.RadioUlt->click();
    f.ComboVar->setCurrentIndex(0);
    f.ComboVar->activated(0);
    // Now the field option is checked, so the choice is written: index 0 is M.
    EXPECT_EQ(f.EditRef->text(), U("ULT(M)"));
}
