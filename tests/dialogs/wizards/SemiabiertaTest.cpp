// The semi-open question assistant: the closed field registered at opening,
// the checks of Aceptar with their cursor cell, the building of the question
// (filters, hide conditions, texts, controls, positions, order), the picker
// and the ways out.
#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"

#include "common_ui/RegistroDialogos.h"
#include "dialogs/wizards/CreacionCampos.h"
#include "dialogs/wizards/FRSemiabierta.h"
#include "editing/Codigos.h"
#include "editing/RegistroVariables.h"
#include "model/RegistrosMenores.h"
#include "model/TImagen.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"
#include "platform/TPngBitBtn.h"

#include <QApplication>
#include <QClipboard>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>

namespace {

// Fixture with one question, Q1, holding the numeric field EDAD and the alphanumeric ALF1. A test
// calls Abrir, which makes the dialog register the closed field, then Codigos to give that field
// its codes, then Fila for the open fields, and at last Aceptar. Codigos, Fila and Aceptar work on
// dlg, so none of them can come before Abrir. The static helpers read the model, and still work
// once the dialog is gone.
class Semiabierta : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base comes first here and last in TearDown, because everything below needs its
        // study.
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        NuevaPregunta(1, U("Q1"));
        for (auto [s, t] : {std::pair{"EDAD", tvNumMet}, std::pair{"ALF1", tvAlf}}) {
            const int n = NuevaVariable(U(s), t, true);
            AnyadeVariablePreg(1, 1, n);
        }
        imagen->sNombre = U("FOTO");
        // Only a plain pointer is registered; the fixture keeps the ownership in imagen. The name
        // FOTO is there for an open field to collide with.
        RegistraImagen(imagen.get());
        // A second language, so the tests can see that messages are filled in for both 1 and 2.
        auto ingles = std::make_unique<TIdiomas>();
        ingles->nIdioma = 2;
        ingles->sDescripcion = U("Inglés");
        Est().ListIdiomas.Add(std::move(ingles));
        // The entries from 0 to 115 are empty and only make 116 stand at index 116, so its place
        // and its id agree.
        for (int i = 0; i <= 116; ++i) {
            auto t = std::make_unique<TTXTAuto>();
            t->id = i;
            if (i == 116) {
                t->GuardaTxtAuto(1, U("Escriba más"));
                t->GuardaTxtAuto(2, U("Write more"));
            }
            Est().ilTextosAuto.Add(std::move(t));
        }
        // Index of the type first selected in the combo: 1 is Múltiple.
        Est().nTipCamp3 = 1;
        // Place and size of the closed field, also taken by its open fields when the question is
        // integrated.
        Est().Camp1PosX = 5;
        Est().Camp1PosY = 6;
        Est().Camp1LongX = 30;
        Est().Camp1LongY = 7;
        // Place of the first open field when the question is not integrated. PosY starts at 90 so
        // that a few fields are enough to pass 100.
        Est().Camp2PosX = 40;
        Est().Camp2PosY = 90;
        Est().Camp2LongX = 20;
        Est().Camp2LongY = 4;
        Est().MetodoDef[tvAlf] = 3;
        Est().NoOscureceDef[tvAlf] = 1;
        Est().MetodoDef[tvMul] = 6;
        // Cleared after all the building above, so a later true can only come from the dialog.
        Est().fModificado = false;
        // Taken before any dialog opens: opening one adds a field, and the tests count from here.
        nAntes = NumVariables();
    }
    void TearDown() override
    {
        // The dialog goes while the study is still there, since it holds a field registered in it.
        dlg.reset();
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // Opens on page 1, question 1, without blocking. The reference is good until dlg is reset or
    // given another dialog.
    TFormSemiabierta& Abrir()
    {
        dlg = std::make_unique<TFormSemiabierta>(nullptr, 1, 1);
        dlg->open();
        QApplication::processEvents();
        return *dlg;
    }
    // The closed field's codes 1 .. n ("c1" ...), code k with the condition when given.
    void Codigos(int n, int k = 0, const QString& sCond = {})
    {
        // Codes are added straight to the closed field through nNumVarAnt, its index. The default
        // k of 0 matches no i, so then no code has a condition.
        for (int i = 1; i <= n; ++i)
            NuevoCodigo(dlg->nNumVarAnt, U("c%1").arg(i), QString::number(i), i == k ? sCond : QString());
    }
    // A row typed into the grid's trailing row (the default row is overwritten first).
    void Fila(const QString& sNombre, const QString& sCodigo, const QString& sValor = {})
    {
        // The row count includes the header and an empty row at the end. With a count of 2 the
        // values go to row 1 and the count becomes 3, so the next call writes row 2. Column 0
        // holds the row number, 1 the name, 2 the code and 3 the minimum or the permitted values.
        TAdvStringGrid* g = dlg->grid;
        const int r = g->RowCount() - 1;
        g->SetCells(1, r, sNombre);
        g->SetCells(2, r, sCodigo);
        g->SetCells(3, r, sValor);
        g->SetCells(0, r, QString::number(r));
        g->SetRowCount(r + 2);
    }
    // On a refusal the messages are printed with the failure. The ASSERT only leaves this helper,
    // so the calling test goes on with its own checks.
    void Aceptar()
    {
        dlg->btnTermClick();
        ASSERT_EQ(dlg->result(), QDialog::Accepted) << Textos().join(u'|').toStdString();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    static QStringList Pregunta()
    {
        QStringList l;
        for (const TVariableQue* v : DamePregunta(1, 1)->ListVar) l << v->sNomVar;
        return l;
    }
    // Names of the fields in the order of their components, which is kept apart from the order of
    // ListVar. nIndice counts from 1, hence the subtraction. Components of other types are passed
    // over.
    static QStringList OrdenComponentes()
    {
        QStringList l;
        const TPregunta* q = DamePregunta(1, 1);
        for (const auto& c : q->ListCompo)
            if (c->Tipo == TcVariable) l << q->ListVar[c->nIndice - 1]->sNomVar;
        return l;
    }
    // For names that exist, as BuscaVariable gives -1 otherwise. The pointer belongs to the study
    // and outlives the dialog only if the field does.
    static TVariableQue* V(const char* s) { return DameVariable(BuscaVariable(U(s))); }

    std::unique_ptr<TImagen> imagen = std::make_unique<TImagen>();
    std::unique_ptr<TFormSemiabierta> dlg;
    int nAntes = 0;
};

}   // namespace

// The closed field exists in the study as soon as the dialog opens, before anything is accepted,
// but is not yet in the question. That is why the count grows by one here, and why leaving without
// accepting has to take it out again.
TEST_F(Semiabierta, AlAbrirRegistraLaCerrada)
{
    TFormSemiabierta& f = Abrir();
    EXPECT_EQ(f.windowTitle(), U("Crear pregunta semiabierta"));
    EXPECT_EQ(f.EditNomVar->text(), U("P3"));   // two fields placed
    EXPECT_EQ(f.grid->Cells(1, 1), U("P3_COD"));
    EXPECT_EQ(f.grid->Cells(2, 1), QString());
    EXPECT_EQ(f.grid->RowCount(), 2);
    EXPECT_EQ((QStringList{f.grid->Cells(1, 0), f.grid->Cells(2, 0), f.grid->Cells(3, 0)}),
              (QStringList{U("Nombre"), U("Código"), U("Caracteres mínimos")}));
    EXPECT_TRUE(f.grid->isColumnHidden(4));
    QStringList tipos;
    for (int i = 0; i < f.ComboTipoVar->count(); ++i) tipos << f.ComboTipoVar->itemText(i);
    EXPECT_EQ(tipos, (QStringList{U("Categoría"), U("Múltiple"), U("Numérica métrica"), U("Numérica ordinal"),
                                  U("Alfanumérica")}));
    EXPECT_EQ(f.ComboTipoVar->currentIndex(), 1);   // nTipCamp3
    // Fields are indexed from 0, so the new field's index equals the count taken before it.
    EXPECT_EQ(f.nNumVarAnt, nAntes);
    EXPECT_EQ(f.nVarCreadas, 1);
    // Stays at -1 until Aceptar is pressed; after a refused attempt it holds the closed field's
    // index.
    EXPECT_EQ(f.nVar, -1);
    ASSERT_EQ(NumVariables(), nAntes + 1);
    EXPECT_EQ(f.Variable()->sNomVar, U("P3"));
    EXPECT_EQ(f.Variable()->Tipo, tvMul);
    EXPECT_EQ(f.BtnCod->Tag(), 2);
    EXPECT_TRUE(f.ChkIntegrada->isChecked());
    EXPECT_EQ(f.TiposAbierta->checkedId(), 0);
    EXPECT_EQ(f.Mayusculas->checkedId(), 0);
    // The numeric part: header, column 3 emptied, no case choice.
    f.grid->SetCells(3, 1, U("5"));
    f.TiposAbierta->button(1)->click();
    EXPECT_EQ(f.grid->Cells(3, 0), U("Valores permitidos"));
    EXPECT_EQ(f.grid->Cells(3, 1), QString());
    EXPECT_FALSE(f.RadioMayusculas->isEnabled());
    // Going back to text restores the header and the case choice, but the value wiped from column
    // 3 does not return.
    f.TiposAbierta->button(0)->click();
    EXPECT_EQ(f.grid->Cells(3, 0), U("Caracteres mínimos"));
    EXPECT_TRUE(f.RadioMayusculas->isEnabled());
}

// Runs the check on plain data first, one case per rule, and then once through the dialog. The
// result carries the message and the cell for the cursor: column 1 for the name, 2 for the code
// and 3 for the values.
TEST_F(Semiabierta, ComprobacionesConSuCelda)
{
    const QString CR(u'\r');
    const struct {
        const char* sCaso;
        const char* sCerrada;
        TTipoVar Tipo;
        bool fNumerica;
        // Each row is name, code, value and the name of the field picked from the list, empty for
        // a field to be created. A picked ALF1 may keep its own name, though that name is already
        // taken.
        QList<TFilaSemiabierta> filas;
        QString sMensaje;   // empty: accepted
        // Both are 0 when the row is accepted, and also when the fault is in the closed field's
        // name, which is not in the grid. Rows count from 1 below the header.
        int nFila, nCol;
    } casos[] = {
        {"default row, no code", "P3", tvCatNom, false, {{U("P3_COD"), "", "", ""}},
         U("Variable abierta: P3_COD") + CR + U("Código   No existe. "), 1, 2},
        {"no row", "P3", tvCatNom, false, {{"", "", "", ""}}, U("Ha de introducir el nombre de la variable"), 1, 1},
        {"closed empty", "", tvCatNom, false, {{U("O1"), "1", "", ""}}, U("Ha de introducir el nombre de la variable"), 0, 0},
        {"closed taken", "EDAD", tvCatNom, false, {{U("O1"), "1", "", ""}},
         U("Ya existe una variable con ese nombre") + CR + U("EDAD"), 0, 0},
        {"open taken", "P3", tvCatNom, false, {{U("O1"), "1", "", ""}, {U("ALF1"), "2", "", ""}},
         U("Ya existe una variable con ese nombre") + CR + U("ALF1"), 2, 1},
        {"open media", "P3", tvCatNom, false, {{U("FOTO"), "1", "", ""}},
         U("Existe una imagen, vídeo o sonido con el mismo nombre.") + CR + U("FOTO"), 1, 1},
        {"open invalid", "P3", tvCatNom, false, {{U("1X"), "1", "", ""}}, U("1X: El nombre de la variable es incorrecto"), 1, 1},
        {"open reserved", "P3", tvCatNom, false, {{U("SELECT"), "1", "", ""}},
         U("El nombre de la variable está reservado y no es posible su utilización") + CR + U("SELECT"), 1, 1},
        {"open equal to closed typed", "CERR", tvCatNom, false, {{U("cerr"), "1", "", ""}},
         U("Ya existe una variable con ese nombre") + CR, 1, 1},
        {"picked row named as the closed", "CERR", tvCatNom, false, {{U("CERR"), "1", "", U("ALF1")}},
         U("Ya existe una variable con ese nombre") + CR + U("ALF1"), 1, 1},
        {"unknown code", "P3", tvCatNom, false, {{U("O1"), "7", "", ""}},
         U("Variable abierta: O1") + CR + U("Código 7  No existe. "), 1, 2},
        {"duplicate name", "P3", tvMul, false, {{U("OTRO"), "1", "", ""}, {U("otro"), "2", "", ""}},
         U("otro: La variable está duplicada."), 2, 1},
        {"shared code, single", "P3", tvCatNom, false, {{U("O1"), "1", "", ""}, {U("O2"), "1", "", ""}},
         U("O1: Código duplicado"), 1, 2},
        {"shared code, multiple", "P3", tvMul, false, {{U("O1"), "1", "", ""}, {U("O2"), "1", "", ""}}, {}, 0, 0},
        {"empty rows skipped", "P3", tvCatNom, false, {{"", "", "", ""}, {U("O1"), "1", "", ""}, {"", "", "", ""}}, {}, 0, 0},
        {"minimum chars", "P3", tvCatNom, false, {{U("O1"), "1", "3", ""}}, {}, 0, 0},
        {"minimum chars not checked", "P3", tvCatNom, false, {{U("O1"), "1", "tres", ""}}, {}, 0, 0},
        {"minimum chars negative", "P3", tvCatNom, false, {{U("O1"), "1", "-1", ""}}, {}, 0, 0},
        {"one interval", "P3", tvCatNom, true, {{U("O1"), "1", "1_5", ""}}, {}, 0, 0},
        {"intervals and blanks", "P3", tvCatNom, true, {{U("O1"), "1", " 1_5;7;8.5_9 ", ""}}, {}, 0, 0},
        {"values not numbers", "P3", tvCatNom, true, {{U("O1"), "1", "a1", ""}}, U("Error en valores permitidos"), 1, 3},
        {"text after values", "P3", tvCatNom, true, {{U("O1"), "1", "1_5 y", ""}}, U("Error en valores permitidos"), 1, 3},
        {"trailing separator", "P3", tvCatNom, true, {{U("O1"), "1", "1_5;", ""}}, U("Error en valores permitidos"), 1, 3},
        {"open interval", "P3", tvCatNom, true, {{U("O1"), "1", "1_", ""}}, U("Error en valores permitidos"), 1, 3},
        {"picked keeps its name", "P3", tvCatNom, false, {{U("ALF1"), "1", "", U("ALF1")}}, {}, 0, 0},
    };
    TFormSemiabierta& f = Abrir();
    // Codes 1 to 3 exist, so 7 in the table and 9 further down are unknown ones.
    Codigos(3);
    for (const auto& c : casos) {
        TSemiabierta s;
        s.nNumPag = s.nNumPreg = 1;
        // The closed field is already registered as P3, and passing its index is what keeps P3
        // from counting as taken.
        s.nCerrada = f.nNumVarAnt;
        s.sNombre = U(c.sCerrada);
        s.Tipo = c.Tipo;
        s.fNumerica = c.fNumerica;
        s.filas = c.filas;
        const TFalloSemiabierta r = ValidaSemiabierta(s);
        EXPECT_EQ(r.sMensaje, c.sMensaje) << c.sCaso;
        EXPECT_EQ(r.nFila, c.nFila) << c.sCaso;
        EXPECT_EQ(r.nCol, c.nCol) << c.sCaso;
    }
    // Not even the accepted cases create a field: the check only reads.
    EXPECT_EQ(NumVariables(), nAntes + 1);
    // Through the dialog: the warning titled with the caption, the cursor on the cell, nothing built.
    f.grid->SetCells(2, 1, U("9"));
    f.btnTermClick();
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Variable abierta: P3_COD") + CR + U("Código 9  No existe. "));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, f.windowTitle());
    EXPECT_EQ(f.grid->Col(), 2);
    EXPECT_EQ(f.grid->Row(), 1);
    EXPECT_EQ(f.nVar, f.nNumVarAnt);
    EXPECT_EQ(NumVariables(), nAntes + 1);
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("ALF1")}));
}

// The default row comes with an empty code, which is refused unless the closed field has a code
// whose value is also empty. With such a code the dialog can be accepted untouched, and both
// fields go after the existing ones.
TEST_F(Semiabierta, DefaultRowPassesWithAnEmptyCode)
{
    TFormSemiabierta& f = Abrir();
    NuevoCodigo(f.nNumVarAnt, U("Otro"), QString());
    Aceptar();
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("ALF1"), U("P3"), U("P3_COD")}));
    EXPECT_EQ(V("P3")->sVarAbiertas, U("P3_COD"));
}

// Follows one accepted question into the model. O1, O2 and O3 hang from codes 1, 2 and 3 of SEXO;
// only code 2 has a condition, and only rows 1 and 3 have a minimum, which tells what is copied
// from where.
TEST_F(Semiabierta, AlfanumericaConFiltrosOcultasTextosYControles)
{
    TFormSemiabierta& f = Abrir();
    Codigos(3, 2, U("EDAD>5"));
    f.EditNomVar->setText(U("SEXO"));
    f.EditTexExt->setText(U("Sexo"));
    f.ComboTipoVar->setCurrentIndex(0);
    f.Mayusculas->button(1)->setChecked(true);
    // Emptying the default row and setting the count to 2 makes row 1 the trailing one, so the
    // first Fila overwrites it.
    f.grid->SetCells(1, 1, QString());
    f.grid->SetRowCount(2);
    Fila(U("O1"), U("1"), U("3"));
    Fila(U("O2"), U("2"));
    // Lower case and blanks on purpose: the field must be named O3 and the minimum read as 4.
    Fila(U("o3"), U("3"), U(" 4 "));
    Aceptar();
    // The checks run without the dialog, to show that the accepted fields outlive it.
    dlg.reset();
    // The closed field and three open ones.
    EXPECT_EQ(NumVariables(), nAntes + 4);
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("ALF1"), U("SEXO"), U("O1"), U("O2"), U("O3")}));
    EXPECT_EQ(OrdenComponentes(), Pregunta());
    const TVariableQue* C = V("SEXO");
    EXPECT_EQ(C->Tipo, tvCatNom);
    EXPECT_EQ(C->sVarAbiertas, U("O1;O2;O3"));
    EXPECT_EQ(QList<int>({C->PosX, C->PosY, C->LongX, C->LongY}), QList<int>({5, 6, 30, 7}));
    EXPECT_TRUE(C->fIntegrada);
    EXPECT_EQ(C->RetornaTexExt(1), U("Sexo"));
    // Codes are indexed from 0, so [1] is code 2.
    EXPECT_EQ((*C->Codigos)[1]->sVarAbierta, U("O2"));
    for (const char* s : {"O1", "O2", "O3"}) {
        const TVariableQue* O = V(s);
        ASSERT_TRUE(O) << s;
        EXPECT_EQ(O->Tipo, tvAlf);
        EXPECT_EQ(O->sVarSemiabierta, U("SEXO"));
        EXPECT_EQ(O->nMayusculas, 1);
        EXPECT_EQ(O->Metodo, 3);
        EXPECT_TRUE(O->fNoOscurecer);
        EXPECT_TRUE(O->fNecesarea);
        // Integrated: the closed field's place.
        EXPECT_EQ(QList<int>({O->PosX, O->PosY, O->LongX, O->LongY}), QList<int>({5, 6, 30, 7})) << s;
        ASSERT_EQ(O->Filtros.Count(), 1);
        // The filter is the negated match with the field's own code: NO SEXO=(1) for O1.
        EXPECT_EQ(O->Filtros[0]->sCondicion, U("NO SEXO=(") + O->nCodSemiabierta + u')');
        EXPECT_FALSE(O->Filtros[0]->sCodComp.isEmpty()) << s;
    }
    EXPECT_EQ(V("O2")->nCodSemiabierta, U("2"));
    // The closed field's text joined with the text of the code, c2.
    EXPECT_EQ(V("O2")->RetornaTexExt(1), U("Sexo - c2"));
    ASSERT_TRUE(V("O2")->Oculta);
    // Code 2's own condition, negated: the open field is hidden whenever its code is not offered.
    EXPECT_EQ(V("O2")->Oculta->sCondicion, U("NO (EDAD>5)"));
    EXPECT_FALSE(V("O2")->Oculta->sCodComp.isEmpty());
    EXPECT_FALSE(V("O1")->Oculta);
    // Both controls on the last open field, text 116 in every language.
    EXPECT_TRUE(V("O1")->Controles.IsEmpty());
    const TVariableQue* L = V("O3");
    // One control per row with a minimum: rows 1 and 3 give two, and row 2 gives none. They stand
    // on the last open field, and the second condition keeps the name as typed, o3.
    ASSERT_EQ(L->Controles.Count(), 2);
    EXPECT_EQ(L->Controles[0]->sCondicion, U("SEXO=1 Y CARACTERES(O1)<3"));
    EXPECT_EQ(L->Controles[1]->sCondicion, U("SEXO=3 Y CARACTERES(o3)<4"));
    for (const auto& c : L->Controles) {
        EXPECT_EQ(c->Accion, 0);
        EXPECT_EQ(c->RetornaControl(1), U("Escriba más"));
        EXPECT_EQ(c->RetornaControl(2), U("Write more"));
        EXPECT_FALSE(c->sCodComp.isEmpty());
    }
}

// Five open fields from 90 downwards: 90, 95 and 100, then 105 would pass the limit and becomes
// 95, and the fifth is 100 again. Only N1 has permitted values, yet its control is found on N5,
// the last one.
TEST_F(Semiabierta, NumericaPosicionesYTopeSinIntegrar)
{
    TFormSemiabierta& f = Abrir();
    Codigos(5);
    f.EditNomVar->setText(U("CERR"));
    f.ChkIntegrada->setChecked(false);
    // click() and not setChecked, so the dialog also does its change to the numeric part.
    f.TiposAbierta->button(1)->click();
    // The count is still 2, so an empty row 1 is all the first Fila needs.
    f.grid->SetCells(1, 1, QString());
    for (int k = 1; k <= 5; ++k) Fila(U("N%1").arg(k), QString::number(k), k == 1 ? U("1_5;9") : QString());
    Aceptar();
    QList<int> posY;
    for (int k = 1; k <= 5; ++k) {
        const TVariableQue* O = V(qPrintable(U("N%1").arg(k)));
        ASSERT_TRUE(O);
        EXPECT_EQ(O->Tipo, tvNumMet);
        EXPECT_EQ(O->PosX, 40);
        // Numeric fields get a width of 10, not the 20 set in Camp2LongX, while the height does
        // come from Camp2LongY.
        EXPECT_EQ(O->LongX, 10);
        EXPECT_EQ(O->LongY, 4);
        EXPECT_EQ(O->Metodo, 0);
        EXPECT_EQ(O->nMayusculas, 0);
        posY << O->PosY;
    }
    // Each 5 below the last; above 100 becomes 95.
    EXPECT_EQ(posY, (QList<int>{90, 95, 100, 95, 100}));
    EXPECT_FALSE(V("CERR")->fIntegrada);
    const TVariableQue* L = V("N5");
    ASSERT_EQ(L->Controles.Count(), 1);
    // The permitted values are copied as typed, and the control fires when code 1 is marked and N1
    // is outside them.
    EXPECT_EQ(L->Controles[0]->sCondicion, U("CERR=1 Y NO N1=(1_5;9)"));
    // Language 1 has a fixed message for values, while language 2 takes text 116.
    EXPECT_EQ(L->Controles[0]->RetornaControl(1), U("Valor no permitido"));
    EXPECT_EQ(L->Controles[0]->RetornaControl(2), U("Write more"));
}

// With the automatic texts gone the control is still built, only with an empty message. The
// minimum of 2 in the row is what makes a control necessary.
TEST_F(Semiabierta, SinTexto116ElMensajeQuedaVacio)
{
    Est().ilTextosAuto.Clear();
    TFormSemiabierta& f = Abrir();
    Codigos(1);
    f.grid->SetCells(1, 1, QString());
    Fila(U("O1"), U("1"), U("2"));
    Aceptar();
    const TVariableQue* L = V("O1");
    ASSERT_EQ(L->Controles.Count(), 1);
    EXPECT_EQ(L->Controles[0]->RetornaControl(1), QString());
}

// An existing field picked for a row is linked to the closed one but keeps its place and method.
// The values 77 and 9 differ from the defaults, so any overwriting would show.
TEST_F(Semiabierta, VariableElegidaSeUsaSinMoverla)
{
    TVariableQue* A = V("ALF1");
    A->PosX = 77;
    A->Metodo = 9;
    int nOfrecidas = 0;
    // Stands in for the picker: it checks what is offered and answers ALF1. EDAD is not offered,
    // as it is numeric and the open fields are text at this point.
    EstablecerAbridor(U("TFormSelVar"), [&](QWidget*, QVariantMap& p) {
        ++nOfrecidas;
        EXPECT_EQ(p.value(U("slNombres")).toStringList(), QStringList{U("ALF1")});
        EXPECT_EQ(p.value(U("ilTipos")).toList(), QVariantList{4});
        p[U("sSeleccion")] = U("ALF1");
        return int(QDialog::Accepted);
    });
    TFormSemiabierta& f = Abrir();
    Codigos(2);
    f.EditNomVar->setText(U("CERR"));
    f.grid->SetCells(1, 1, QString());
    f.btnSelVar->click();
    EXPECT_EQ(nOfrecidas, 1);
    EXPECT_EQ(f.grid->Cells(1, 1), U("ALF1"));
    // Column 4, hidden, remembers which field was picked, so the row is told apart from one with a
    // typed name.
    EXPECT_EQ(f.grid->Cells(4, 1), U("ALF1"));
    f.grid->SetCells(2, 1, U("1"));
    // The picker filled in only the names, so the code, the row number and the new trailing row
    // are set here by hand.
    f.grid->SetCells(0, 1, U("1"));
    f.grid->SetRowCount(3);
    Fila(U("NUEVA"), U("2"));
    Aceptar();
    // Only CERR and NUEVA are new; ALF1 was there before.
    EXPECT_EQ(NumVariables(), nAntes + 2);
    // The closed field first, directly followed by its open ones.
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("CERR"), U("ALF1"), U("NUEVA")}));
    EXPECT_EQ(OrdenComponentes(), Pregunta());
    EXPECT_EQ(A->PosX, 77);
    EXPECT_EQ(A->Metodo, 9);
    EXPECT_EQ(A->Tipo, tvAlf);
    EXPECT_EQ(A->sVarSemiabierta, U("CERR"));
    EXPECT_EQ(A->Filtros.Count(), 1);
    // No text was typed for the closed field, so its name takes that place.
    EXPECT_EQ(A->RetornaTexExt(1), U("CERR - c1"));
    EXPECT_EQ(V("CERR")->sVarAbiertas, U("ALF1;NUEVA"));
    // The numeric part offers the numeric fields; none in another question.
    dlg.reset();
    mensajes.mensajes.clear();
    NuevaPregunta(1, U("Q2"));
    dlg = std::make_unique<TFormSemiabierta>(nullptr, 1, 2);
    dlg->btnSelVar->click();
    // The count does not move: with no candidates the message comes without calling the picker.
    EXPECT_EQ(nOfrecidas, 1);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("No existen variables abiertas en esta pregunta"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Crear pregunta semiabierta"));
}

// The codes window is replaced by a function that either adds a code or links the codes to EDAD,
// depending on fEnlaza. Linked codes force the integrated option off and lock it, both in the
// window and in the field.
TEST_F(Semiabierta, CodigosEnlazadosApaganIntegrada)
{
    bool fEnlaza = false;
    EstablecerAbridor(U("TformCodVar"), [&](QWidget*, QVariantMap& p) {
        // The window is told which field to edit as the first index in ilVar.
        const int n = p.value(U("ilVar")).toList().value(0).toInt();
        if (fEnlaza) DameVariable(n)->sVarEnlaceCod = U("EDAD");
        else NuevoCodigo(n, U("Uno"), U("1"));
        p[U("fAcep")] = true;
        return int(QDialog::Accepted);
    });
    TFormSemiabierta& f = Abrir();
    f.BtnCod->click();
    // The button showed 2 at opening, with no codes, and shows 1 once the field has one.
    EXPECT_EQ(f.BtnCod->Tag(), 1);
    EXPECT_TRUE(f.ChkIntegrada->isEnabled());
    fEnlaza = true;
    f.BtnCod->click();
    EXPECT_FALSE(f.ChkIntegrada->isChecked());
    EXPECT_FALSE(f.ChkIntegrada->isEnabled());
    EXPECT_FALSE(f.Variable()->fIntegrada);
    // The link is undone before TearDown closes the dialog, so the field is not left tied to EDAD
    // at that point.
    f.Variable()->sVarEnlaceCod.clear();
}

// Cancelling must undo what opening did: the closed field goes, with the codes it was given, and
// the study does not count as modified. The same is then asked of the other ways out.
TEST_F(Semiabierta, SalidasSinAceptarLaQuitan)
{
    TFormSemiabierta& f = Abrir();
    Codigos(2);
    f.btnCancel->click();
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(NumVariables(), nAntes);
    EXPECT_FALSE(Est().fModificado);
    // A new dialog registers its own closed field again, so the count further down checks this one
    // as well.
    dlg = std::make_unique<TFormSemiabierta>(nullptr, 1, 1);
    dlg->show();
    QApplication::processEvents();
    EXPECT_TRUE(TextosQueNoCaben(dlg.get()).isEmpty()) << TextosQueNoCaben(dlg.get()).join(u'\n').toStdString();
    dlg->hide();
    EXPECT_TRUE(SalidasQueFallan(dlg.get()).isEmpty()) << SalidasQueFallan(dlg.get()).join(u'\n').toStdString();
    EXPECT_EQ(NumVariables(), nAntes);
    EXPECT_EQ(Pregunta(), (QStringList{U("EDAD"), U("ALF1")}));
    EXPECT_FALSE(Est().fModificado);
}

// Goes through the grid's editing: typing a code, copying, pasting and deleting. After each step
// column 0 must still number the rows and an empty row must remain at the end.
TEST_F(Semiabierta, GridCopiaPegaYElimina)
{
    TFormSemiabierta& f = Abrir();
    TAdvStringGrid* g = f.grid;
    // A stored code completes the row.
    g->SetCelda(2, 1);
    f.edicion->AbrirEditor(g);
    auto* ed = f.edicion->EditTexto(g);
    ASSERT_TRUE(ed);
    EXPECT_EQ(ed->maxLength(), 1024);
    ed->setText(U("1"));
    f.edicion->SalirEditor();
    EXPECT_EQ(g->Cells(0, 1), U("1"));
    // Storing the code added a new trailing row, from 2 rows to 3.
    EXPECT_EQ(g->RowCount(), 3);
    // Copy: columns 1 to 3, TAB-joined, CR LF per row.
    g->SetCells(3, 1, U("4"));
    g->SetCelda(1, 1);
    f.edicion->Copiar(g);
    EXPECT_EQ(QApplication::clipboard()->text(), U("P3_COD\t1\t4\r\n"));
    // Paste: trimmed cells, one row per line.
    QApplication::clipboard()->setText(U(" A1 \t2\t\r\nB1\t3\t5\r\n"));
    // Pasting starts at the trailing row, so the two lines land in rows 2 and 3.
    g->SetCelda(1, 2);
    f.edicion->Pegar(g);
    EXPECT_EQ(g->Cells(1, 2), U("A1"));
    EXPECT_EQ(g->Cells(2, 2), U("2"));
    EXPECT_EQ(g->Cells(1, 3), U("B1"));
    EXPECT_EQ(g->Cells(3, 3), U("5"));
    EXPECT_EQ(g->Cells(0, 3), U("3"));
    // Delete asks, then removes the row (never the empty last one).
    const int nFilas = g->RowCount();
    // The answer has to be ready before Eliminar asks its question.
    mensajes.Responder(nResSi);
    g->SetCelda(1, 2);
    f.edicion->Eliminar(g);
    ASSERT_FALSE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("¿Desea eliminar la variable?"));
    EXPECT_EQ(g->RowCount(), nFilas - 1);
    // B1 moves up from row 3 to row 2 and is numbered again to match.
    EXPECT_EQ(g->Cells(1, 2), U("B1"));
    EXPECT_EQ(g->Cells(0, 2), U("2"));
}
