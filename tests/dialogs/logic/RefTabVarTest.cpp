// The table-references editor and its table/field picker.
#include "dialogs/logic/FRRefTabVar.h"
#include "dialogs/logic/FRSelTabCam.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "editing/ReferenciasValDef.h"
#include "editing/TablasAux.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

// Has to sit in the global namespace with QString for GoogleTest to find it and print readable
// text when a comparison fails.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// P and Q are two owners for one editor, which shows a single list of references and writes it to
// both. The auxiliary table is not created in SetUp, because one check needs a study without
// tables.
class RefTabVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        nP = NuevaVariable(U("P"), tvCatNom, true);
        nQ = NuevaVariable(U("Q"), tvCatNom, true);
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    void Tabla()
    {
        TTablaXML* t = NuevaTablaXML();
        t->sNombre = U("provincias");
        t->slCampos = QStringList{U("cod"), U("nombre"), U("region")};
    }
    // Gives the warnings in the order they were raised, so comparing the list checks their number
    // and sequence as well as their texts.
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Fills row r from column 1, as column 0 holds the number, and first grows the grid to at
    // least r + 2 rows so that a blank row still follows. For r = 1 that is three rows. A list
    // shorter than the columns leaves the remaining cells as they were.
    static void Fila(TFormRefTabVar& f, int r, const QStringList& sl)
    {
        while (f.grid->RowCount() < r + 2) f.grid->SetRowCount(f.grid->RowCount() + 1);
        f.grid->SetCells(0, r, QString::number(r));
        for (int c = 0; c < sl.size(); ++c) f.grid->SetCells(c + 1, r, sl[c]);
    }
    int nP = -1, nQ = -1;
};

}   // namespace

TEST_F(RefTabVar, ComprobacionesDeFila)
{
    const QString sCampo = U("El campo especificado no pertenece a la tabla");
    const QString sTabla = U("La tabla especificada no es correcta");
    const QString sCond = U("Definición de condición incorrecta");
    // Each case pairs a row with its warnings in order. In the last one nada1, nada2 and x are all
    // missing from the table, which gives three warnings. With the unknown table "otra" the
    // condition is reported first, then the table, and its fields are not reported at all.
    struct {
        QStringList fila;
        QStringList avisos;
    } casos[] = {
        {{"provincias", "cod;nombre", "nombre", "cod", "", ""}, {}},
        {{"provincias", "cod;nada", "nombre", "cod"}, {sCampo}},
        {{"provincias", "*", "*", "*"}, {}},
        {{"provincias", "", "nombre", ""}, {sCampo}},
        {{"provincias", "\"cod\" nombre", "nombre", "cod", "P=1 y Q=2"}, {}},
        {{"otra", "cod", "x", "y", "P="}, {sCond, sTabla}},
        {{"provincias", "nada1;nada2", "x", "cod"}, {sCampo, sCampo, sCampo}},
    };
    {
        // No auxiliary table in the study: every row fails.
        TFormRefTabVar f(nullptr, {nP});
        ASSERT_TRUE(f.Cargar());
        Fila(f, 1, {"provincias", "*", "*", "*"});
        mensajes.mensajes.clear();
        EXPECT_FALSE(f.Comprobar());
        EXPECT_EQ(Textos(), QStringList{sTabla});
    }
    // Added only after the first form is gone, so the same "*" row that failed above can pass in
    // the loop.
    Tabla();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila.join(u'|').toStdString());
        TFormRefTabVar f(nullptr, {nP});
        ASSERT_TRUE(f.Cargar());
        Fila(f, 1, c.fila);
        mensajes.mensajes.clear();
        EXPECT_EQ(f.Comprobar(), c.avisos.isEmpty());
        EXPECT_EQ(Textos(), c.avisos);
        for (const TMensaje& m : mensajes.mensajes) EXPECT_EQ(m.sCaption, U("Referencias a tablas"));
        if (!c.avisos.isEmpty()) {
            // The current cell goes back to the table column whichever cell was wrong, even when
            // the first warning was about the condition.
            EXPECT_EQ(f.grid->Col(), 1);
        }
    }
}

TEST_F(RefTabVar, EscrituraCopiaYSelector)
{
    Tabla();
    // Only P gets a stored reference. The form is opened on both owners and shows this list, so Q
    // having it later proves the write-back.
    NuevaRefTab(nP, U("nombre"), U("cod"), U("provincias"), U("cod"), U("P=1"), U("cod>1"));
    TFormRefTabVar f(nullptr, {nP, nQ});
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.windowTitle(), U("Referencias a tablas"));
    EXPECT_EQ(f.grid->Cells(1, 0), U("Tabla "));
    EXPECT_EQ(f.grid->Cells(6, 1), U("cod>1"));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    // Copy and paste back: the same row.
    f.grid->SetSelection({1, 1, 6, 1});
    f.Copiar();
    // The table and the fields to show are copied as they are, while each of the other four
    // columns is followed by a blank. Pasting has to remove those blanks again for the two rows to
    // match.
    EXPECT_EQ(TMisc::LeerTextoPort(), U("provincias\tcod\tnombre \tcod \tP=1 \tcod>1 \r\n"));
    f.grid->SetCelda(1, 2);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 2);
    for (int c = 1; c <= 6; ++c) EXPECT_EQ(f.grid->Cells(c, 2), f.grid->Cells(c, 1)) << c;
    // The picker on the new row's table cell.
    f.show();
    // Stands in for the user while the picker would be modal. The cast is unchecked and holds only
    // because the button clicked below opens this kind of dialog.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& s = static_cast<TFormSelTabCam&>(d);
        EXPECT_EQ(s.ComboTab->currentText(), U("provincias"));
        EXPECT_EQ(s.ComboCampo->currentText(), U("cod"));
        EXPECT_EQ(s.Listcampos->count(), 3);
        EXPECT_TRUE(s.Listcampos->selectedItems().isEmpty());
        s.Listcampos->item(2)->setSelected(true);
        s.Listcampos->item(0)->setSelected(true);
        // Index 1 is "nombre", which ends up in column 3. Column 4 receives "cod" although nothing
        // here sets it.
        s.ComboCampo->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    // The arguments are column, then row. Two references are in place, so row 3 is the new row,
    // and in the table column only btnRefNom is enabled.
    f.AbrirEn(1, 3);
    EXPECT_TRUE(f.btnRefNom->isEnabled());
    EXPECT_FALSE(f.btnRef->isEnabled());
    f.btnRefNom->click();
    EXPECT_EQ(f.grid->Cells(1, 3), U("provincias"));
    EXPECT_EQ(f.grid->Cells(2, 3), U("cod;region"));   // selected, in list order
    EXPECT_EQ(f.grid->Cells(3, 3), U("nombre"));
    EXPECT_EQ(f.grid->Cells(4, 3), U("cod"));
    // Accepting the picker turns the new row into a counted one, so the count goes from 2 to 3.
    EXPECT_EQ(f.NumFilas(), 3);
    f.GuardarEdit();
    ASSERT_TRUE(f.Comprobar());
    f.Escribir();
    // Both owners must end with the same three references: the original, its pasted copy and the
    // one picked. A row with a condition also carries its compiled code.
    for (int n : {nP, nQ}) {
        SCOPED_TRACE(n);
        const auto& l = DameVariable(n)->RefTabs;
        ASSERT_EQ(l.Count(), 3);
        EXPECT_EQ(l[0]->sCondicion, U("P=1"));
        EXPECT_FALSE(l[0]->sCodComp.isEmpty());
        EXPECT_EQ(l[2]->sCamposAVisualizar, U("cod;region"));
    }
    // The picker without a given table takes the first; an unknown one lists no fields.
    TFormSelTabCam s(nullptr, QString(), QString(), QString(), QString());
    // An empty table name falls back to the first table of the study, whereas an unknown name is
    // not replaced and leaves the field combo empty.
    EXPECT_EQ(s.ComboTab->currentText(), U("provincias"));
    EXPECT_EQ(s.CamposAMostrar(), U("cod;nombre;region"));   // none selected: every field
    TFormSelTabCam t(nullptr, U("otra"), QString(), QString(), QString());
    EXPECT_EQ(t.ComboCampo->count(), 0);
    s.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&s), QStringList());
}
