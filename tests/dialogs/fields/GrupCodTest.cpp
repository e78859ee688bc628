// The code-group editor of an answer field and of an item table.
#include "dialogs/fields/FRGrupCod.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/Codigos.h"
#include "editing/FlujosModulos.h"
#include "model/RegistrosMenores.h"
#include "model/TTablaItems.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// GoogleTest finds PrintTo through the namespace of the argument's type. QString belongs to the
// global one, so this overload stays outside the unnamed namespace below.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Gives each test a study with three languages and a variable P that has groups 1 and 4. The gap
// between them lets a test tell a group's number from its position in the list.
class GrupCod : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base fixture goes first because the steps below fill the study it prepares.
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        for (int n : {1, 2, 3}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
        gEdicion.nIdiomaEdicion = 1;
        NuevaPregunta(1, QStringLiteral("Q1"));
        nEdad = NuevaVariable(U("EDAD"), tvNumMet, true);
        nP = NuevaVariable(U("P"), tvCatNom, true);
        // Group 1 has fixing 2 and order 1, which the grid shows as "Fijo por arriba" and
        // "Rotatoria"; group 4 has 0 and 0, shown as "No" and "Normal".
        NuevoGrupoCodigos(nP, U("EDAD>1"), 1, 2, 1, U("Uno"));
        V(nP).GrupCod[0]->GuardaTitulo(3, U("One"));
        NuevoGrupoCodigos(nP, QString(), 4, 0, 0, U("Cuatro"));
    }
    void TearDown() override
    {
        // Openers set by a test capture its local variables by reference, so they must not outlive
        // it.
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // The result is dereferenced unchecked, so n must be the number of an existing variable.
    TVariableQue& V(int n) { return *DameVariable(n); }
    int nEdad = -1, nP = -1;
};

}   // namespace

TEST_F(GrupCod, CargaYAceptar)
{
    // The last argument lists the group numbers in use and decides the rows: 1 and 2 give two rows
    // under the heading. Group 4 exists on P but is not listed, while 2 is listed and has no group
    // yet.
    TFormGrupCod f(nullptr, nP, -1, {1, 2});
    EXPECT_EQ(f.windowTitle(), U("Grupos de códigos"));
    EXPECT_EQ(f.nIdiomas, 6);
    EXPECT_EQ(f.gridcod->RowCount(), 3);
    EXPECT_EQ(f.gridcod->Cells(1, 1), U("Uno"));
    EXPECT_EQ(f.gridcod->Cells(2, 1), U("EDAD>1"));
    EXPECT_EQ(f.gridcod->Cells(3, 1), U("Fijo por arriba"));
    EXPECT_EQ(f.gridcod->Cells(4, 1), U("Rotatoria"));
    // Column 1 holds the title in the editing language; titles in other languages have columns
    // further right, headed by the language number.
    EXPECT_EQ(f.gridcod->Cells(6, 0), U("3"));
    EXPECT_EQ(f.gridcod->Cells(6, 1), U("One"));
    // A number with no group: "No" and "Normal", empty title and condition.
    EXPECT_EQ(f.gridcod->Cells(1, 2), QString());
    EXPECT_EQ(f.gridcod->Cells(3, 2), U("No"));
    EXPECT_EQ(f.gridcod->Cells(4, 2), U("Normal"));
    // Whether a text fits can be measured once the window has been shown and its pending layout
    // events have run.
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    // Cancel left the groups as they were.
    ASSERT_EQ(V(nP).GrupCod.Count(), 2);

    // The condition is typed in lower case to show that accepting stores it in capitals and fills
    // sCodComp as well.
    f.gridcod->SetCells(2, 2, U("edad<3 y edad>0"));
    f.gridcod->SetCells(4, 2, U("Aleatoria"));
    // Accepting rewrites the group list from the rows, so the new group 2 takes the second place
    // that group 4 had.
    ASSERT_TRUE(f.Aceptar());
    const auto& l = V(nP).GrupCod;
    ASSERT_EQ(l.Count(), 2);   // group 4 is gone
    EXPECT_EQ(l[0]->idgrupo, 1);
    EXPECT_EQ(l[0]->RetornaTitulo(3), U("One"));
    EXPECT_EQ(l[0]->nFijo, 2);
    EXPECT_EQ(l[1]->idgrupo, 2);
    EXPECT_EQ(l[1]->sCondicion, U("EDAD<3 Y EDAD>0"));
    EXPECT_FALSE(l[1]->sCodComp.isEmpty());
    EXPECT_EQ(l[1]->Orden, 2);
}

// The same condition, "P=1", is refused when the groups belong to P itself and taken when they
// belong to an item table. An unfinished comparison is refused, while a text between ## marks
// passes.
TEST_F(GrupCod, Comprobacion)
{
    struct {
        bool fTabla;
        const char* sCond;
        bool fPasa;
    } casos[] = {
        {false, "P=1", false},
        {true, "P=1", true},
        {false, "EDAD>", false},
        {false, "##macro##", true},
    };
    TTablaitems* t = NuevaTablaItems();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sCond);
        // One owner is given per form, a variable or an item table, and the other number is -1.
        TFormGrupCod f(nullptr, c.fTabla ? -1 : nP, c.fTabla ? t->nTablaitems : -1, {1});
        if (c.fTabla) {
            EXPECT_EQ(f.windowTitle(), U("Grupos de textos"));
        }
        f.gridcod->SetCells(2, 1, U(c.sCond));
        mensajes.mensajes.clear();
        EXPECT_EQ(f.Aceptar(), c.fPasa);
        if (!c.fPasa) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Definición de código incorrecta"));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Grupos de códigos"));
            // The refused condition sits in column 2, yet the current column after the refusal is
            // 1.
            EXPECT_EQ(f.gridcod->Col(), 1);
        }
    }
    // The table row of the cases ran once with one group number, so one group was written.
    ASSERT_EQ(t->GrupCod.Count(), 1);
    EXPECT_EQ(t->GrupCod[0]->sCondicion, U("P=1"));
}

TEST_F(GrupCod, CopiarPegarYReferencias)
{
    TFormGrupCod f(nullptr, nP, -1, {1, 4});
    // The rectangle is left, top, right, bottom: columns 1 to 4 of rows 1 and 2.
    f.gridcod->SetSelection({1, 1, 4, 2});
    f.Copiar();
    // Cells are parted by tabs and each row, the last included, ends in CR LF. The empty condition
    // of "Cuatro" travels as a single space, which Pegar turns back into an empty cell.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("Uno\tEDAD>1\tFijo por arriba\tRotatoria\r\nCuatro\t \tNo\tNormal\r\n"));
    // Past the last row the lines overwrite it; no row is added.
    TMisc::EscribirTextoPort(U("A\t \tNo\tNormal\nB\tEDAD>2\nC\t\tEDAD>3\n"));
    f.gridcod->SetCelda(1, 1);
    f.Pegar();
    EXPECT_EQ(f.gridcod->RowCount(), 3);
    EXPECT_EQ(f.gridcod->Cells(1, 1), U("A"));
    EXPECT_EQ(f.gridcod->Cells(2, 1), QString());
    // B landed in row 2 and C then replaced it. The two tabs in "C\t\tEDAD>3" act as one
    // separator, so the condition falls in column 2, not 3; an empty cell needs its space to hold
    // its place.
    EXPECT_EQ(f.gridcod->Cells(1, 2), U("C"));
    EXPECT_EQ(f.gridcod->Cells(2, 2), U("EDAD>3"));
    // Ctrl+V is the button's paste.
    TMisc::EscribirTextoPort(U("D\tEDAD>4\nE\n"));
    f.gridcod->SetCelda(1, 1);
    // Cleared so that the check after the key press shows the paste itself marks the study as
    // modified.
    Est().fModificado = false;
    QTest::keyClick(f.gridcod, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(f.gridcod->Cells(1, 1), U("D"));
    // The pasted line had two cells, so column 3 keeps the "No" of the first paste.
    EXPECT_EQ(f.gridcod->Cells(3, 1), U("No"));
    EXPECT_EQ(f.gridcod->Cells(1, 2), U("E"));
    EXPECT_TRUE(Est().fModificado);

    QVariantMap recibido;
    // This function answers in place of the references dialog, and keeps a copy of the parameters
    // the button sent.
    EstablecerAbridor(QStringLiteral("TFormRefs"), [&](QWidget*, QVariantMap& p) {
        recibido = p;
        return int(QDialog::Accepted);
    });
    f.btnReferencias->click();
    EXPECT_EQ(recibido.value(QStringLiteral("nNumVar")).toInt(), nP);
    EXPECT_EQ(recibido.value(QStringLiteral("sTipo")).toString(), QString());
    // Table 5 does not exist. The references button still works from the number alone, but
    // accepting has nowhere to write.
    TFormGrupCod g(nullptr, -1, 5, {});
    g.btnReferencias->click();
    EXPECT_EQ(recibido.value(QStringLiteral("sTipo")).toString(), U("tit"));
    EXPECT_TRUE(recibido.value(QStringLiteral("fTabla")).toBool());
    EXPECT_FALSE(g.Aceptar());   // no such table: nothing written

    // The calculator serves the condition cell only; its text is never cut.
    f.show();
    f.AbrirEn(1, 1);
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    f.AbrirEn(2, 1);
    EXPECT_TRUE(f.btnCalculadora->isEnabled());
    // 6 + 2000 + 8 characters, 2014 in all, with the second condition at the very end so that any
    // cut would lose it.
    const QString sLarga = U("EDAD>1") + QString(2000, u' ') + U("Y EDAD<9");
    EstablecerAbridor(QStringLiteral("TformCalLog"), [&](QWidget*, QVariantMap& p) {
        // The calculator hands its text back in the same parameter map, and the result lands in
        // the open cell editor.
        p.insert(QStringLiteral("sTexEdi"), sLarga);
        return int(QDialog::Accepted);
    });
    f.btnCalculadora->click();
    EXPECT_EQ(f.EditorTexto()->text(), sLarga);
}
