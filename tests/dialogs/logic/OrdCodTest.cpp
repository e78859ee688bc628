// The code-order editor: its two-phase check, its own paste and write-back.
#include "dialogs/logic/FROrdCod.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "model/TExpComp.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QPushButton>

// GoogleTest finds this overload by argument-dependent lookup in QString's own namespace, the
// global one, so a failed comparison prints the text in quotes. Inside the unnamed namespace
// below, that lookup would miss it.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Each test starts with P, whose codes are 1 to 3 and whose orders are edited, and with EDAD,
// which gives conditions a variable to name other than the one being edited.
class OrdCod : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        // These resets take no object, so they act on state that outlives the fixture. Running
        // them before and after the test keeps one test's registrations out of the next.
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        nP = NuevaVariable(U("P"), tvCatNom, true);
        for (int i = 1; i <= 3; ++i) NuevoCodigo(nP, QStringLiteral("c%1").arg(i), QString::number(i));
        nEdad = NuevaVariable(U("EDAD"), tvNumMet, true);
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Puts an order straight into P's list without going through the editor. Call it before
    // building the form, which has the rows in its grid as soon as it is constructed.
    void Orden(const char* sOrden, const char* sCond)
    {
        auto o = std::make_unique<TOrdenCodQue>();
        o->sOrden = U(sOrden);
        o->sCondicion = U(sCond);
        DameVariable(nP)->OrdenCods.Add(std::move(o));
    }
    int nP = -1, nEdad = -1;
};

}   // namespace

TEST_F(OrdCod, Comprobaciones)
{
    // An empty sAviso means the row is accepted; otherwise it is the exact text of the single
    // warning expected. Order "9" fails because P only has codes 1, 2 and 3.
    struct {
        const char *sOrden, *sCond, *sAviso;
    } casos[] = {
        {"edad", "", ""},                                 // a variable's name
        {"3;1;2", "EDAD>1", ""},
        {"9", "", "Definición incorrecta en el orden"},
        {"VAR(EDAD)", "", ""},
        {"VAR(NADA)", "", "La expresión no es correcta"},
        {"VAR(", "", "La expresión no es correcta"},   // nothing between: no negative length
        {"VAR()", "", "La expresión no es correcta"},
        {"1", "P=1", "Definición de condición incorrecta"},   // the field itself
        {"1", "P=1 Y CUOTA(\"x\")=1", "Definición de condición incorrecta"},   // no quota: it does not compile
        {"1", "EDAD>", "Definición de condición incorrecta"},
        {"1", "##p=1##", "Definición de condición incorrecta"},   // a placeholder still names the field
        {"1", "__x__", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.sOrden) + " " + c.sCond);
        TFormOrdCod f(nullptr, nP);
        ASSERT_TRUE(f.Cargado());
        // Three rows are the header, the case in row 1 and a blank last row, the place the editor
        // keeps for a new entry.
        f.grid->SetRowCount(3);
        f.grid->SetCells(0, 1, U("1"));
        f.grid->SetCells(1, 1, U(c.sOrden));
        f.grid->SetCells(2, 1, U(c.sCond));
        mensajes.mensajes.clear();
        EXPECT_EQ(f.ComprobarTodo(), !*c.sAviso);
        if (*c.sAviso) {
            // Stops the test here if there is no message, since the next lines index the first
            // one. It also proves that a bad row warns once, not once per phase of the check.
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sAviso));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Asignar orden en códigos"));
        }
    }
    // The new row's condition is checked too.
    TFormOrdCod f(nullptr, nP);
    // P has no stored orders here, so row 1 is itself the new row. Its order cell is left empty
    // and only the incomplete condition can make the check fail.
    f.grid->SetCells(2, 1, U("EDAD>"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.ComprobarTodo());
    EXPECT_FALSE(TFormOrdCod(nullptr, 999).Cargado());
}

// Follows two stored orders through loading, a two-line paste, accepting, and a second accept with
// nothing changed.
TEST_F(OrdCod, PegadoYEscritura)
{
    Orden("1;2;3", "EDAD>1");
    Orden("3;2;1", "");
    TFormOrdCod f(nullptr, nP);
    ASSERT_TRUE(f.Cargado());
    EXPECT_EQ(f.windowTitle(), U("Asignar orden en códigos"));
    EXPECT_EQ(f.grid->Cells(2, 1), U("EDAD>1"));
    f.show();
    QApplication::processEvents();
    // The form is shown and its events processed first, so that the texts are measured against the
    // real layout.
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    // Two lines pasted on row 1: the first into row 1, the former new row
    // numbered, the second into a row appended at the end.
    Est().fModificado = false;
    // The first line has a lower-case condition; the second has blanks around the order and an
    // empty condition. The line break at the end must not produce a third row.
    TMisc::EscribirTextoPort(U("2;1;3\tedad<5 y edad>1\n 1;3;2 \t\n"));
    f.grid->SetCelda(1, 1);
    f.PegarOrd();
    EXPECT_TRUE(Est().fModificado);
    // Before the paste there were four rows: header, two orders and the new row. The second line
    // adds row 4, and a fresh blank row 5 follows it, which makes six.
    ASSERT_EQ(f.grid->RowCount(), 6);
    EXPECT_EQ(f.grid->Cells(1, 1), U("2;1;3"));
    EXPECT_EQ(f.grid->Cells(0, 3), U("3"));
    EXPECT_EQ(f.grid->Cells(1, 3), QString());
    EXPECT_EQ(f.grid->Cells(1, 4), U("1;3;2"));
    EXPECT_EQ(f.grid->Cells(0, 5), QString());
    // The paste has already marked the study, so the flag is cleared to show that accepting marks
    // it by itself.
    Est().fModificado = false;
    f.btnAceptar->click();
    EXPECT_EQ(f.result(), int(QDialog::Accepted));
    const auto& l = DameVariable(nP)->OrdenCods;
    // Rows 1, 2 and 4 are written and row 3, numbered but empty, is skipped, so the order pasted
    // in row 4 ends up at index 2.
    ASSERT_EQ(l.Count(), 3);   // the empty order is dropped
    EXPECT_EQ(l[0]->sCondicion, U("EDAD<5 Y EDAD>1"));
    EXPECT_TRUE(l[0]->sCodComp.isEmpty());   // stored as text
    EXPECT_EQ(l[2]->sOrden, U("1;3;2"));
    EXPECT_TRUE(Est().fModificado);
    // Unchanged list: the study is not marked.
    Est().fModificado = false;
    TFormOrdCod g(nullptr, nP);
    g.btnAceptar->click();
    EXPECT_EQ(DameVariable(nP)->OrdenCods.Count(), 3);
    EXPECT_FALSE(Est().fModificado);
}

TEST_F(OrdCod, MoverCelda)
{
    Orden("1;2;3", "");
    TFormOrdCod f(nullptr, nP);
    ASSERT_TRUE(f.Cargado());
    f.grid->SetCelda(1, 1);
    f.kPress();
    EXPECT_EQ(f.grid->Col(), 2);
    f.kPress();   // already on the last column
    EXPECT_EQ(f.grid->Col(), 2);
    f.GuardarEdit();
    // From column 2 of row 1, one step right goes to column 1 of row 2. Column 0 holds the row
    // number and is passed over.
    f.SigCelda(1, 0);   // past the last column: the next row's first
    EXPECT_EQ(f.grid->Col(), 1);
    EXPECT_EQ(f.grid->Row(), 2);
}
