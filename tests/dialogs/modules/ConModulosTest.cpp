// The controls grid of an entity: its rows, columns, checks and edits.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "dialogs/modules/FRConModulos.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Works on ed, the entity held by the base fixture. Tests of the write-back go through Abrir,
// since storing the grid in ed is part of Editar; tests of the grid alone build the form directly.
class ConModulos : public EntornoModulos {
public:
    // Replaces the study's languages with those given; number 1, if present, becomes the default
    // one.
    void Idiomas(std::initializer_list<int> il)
    {
        Est().ListIdiomas.Clear();
        for (int n : il) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            i->fdefecto = n == 1;
            Est().ListIdiomas.Add(std::move(i));
        }
    }
    // The dialog as the modules editor opens it, run by the scripted close.
    int Abrir(std::function<int(TFormConModulos&)> guion)
    {
        // The script is held by reference, so this executor is good only until Abrir returns. A
        // test that opens a dialog later has to set another.
        EstablecerEjecutorModal([&](QDialog& d) { return guion(static_cast<TFormConModulos&>(d)); });
        return TFormConModulos::Editar(nullptr, ed);
    }
    static void Fila(TFormConModulos& f, int r, const QStringList& celdas)
    {
        // The cells start at column 1, since column 0 holds the row number. Columns beyond the
        // given list keep what they had.
        for (int c = 0; c < celdas.size(); ++c) f.GridControl->SetCells(c + 1, r, celdas[c]);
    }
};

}   // namespace

// With a single language there are five columns: number, field, condition, action and message. The
// two rows are the header and the empty entry row.
TEST_F(ConModulos, SinControlesUnaFilaVaciaYUnSoloIdiomaSinOcultas)
{
    Idiomas({1});
    Abrir([](TFormConModulos& f) {
        EXPECT_EQ(f.windowTitle(), U("Controles sobre entidad"));
        EXPECT_EQ(f.GridControl->RowCount(), 2);
        EXPECT_EQ(f.GridControl->ColCount(), 5);
        EXPECT_EQ(f.GridControl->Cells(2, 0), U("Condición del control"));
        EXPECT_EQ(f.slVars, QStringList({U("BM1"), U("BM2")}));
        EXPECT_EQ(SalidasQueFallan(&f), QStringList());
        f.show();
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
        return int(QDialog::Rejected);
    });
}

TEST_F(ConModulos, IdiomasOcultosYVueltaAlModelo)
{
    Idiomas({1, 2, 3});
    // Editing in language 2 puts the text "dos" in the visible message column 4. Languages 1 and 3
    // go to the hidden columns 5 and 6, headed by their numbers, which makes seven columns.
    gEdicion.nIdiomaEdicion = 2;
    // A button with a text adds its field ENTIR to the choices; in the test before this one,
    // without it, only BM1 and BM2 are offered.
    ed.botones[nBotIr].sTexto = U("Salir");
    auto c = std::make_unique<TControlQue>();
    c->Vari = U("ENTIR");
    c->sCondicion = U("A1=1");
    c->GuardaControl(1, U("uno"));
    c->GuardaControl(2, U("dos"));
    c->GuardaControl(3, U("tres"));
    ed.ListControles.Add(std::move(c));
    const int r = Abrir([](TFormConModulos& f) {
        EXPECT_EQ(f.slVars, QStringList({U("BM1"), U("BM2"), U("ENTIR")}));
        EXPECT_EQ(f.GridControl->ColCount(), 7);
        EXPECT_EQ(f.GridControl->Cells(5, 0), U("1"));
        EXPECT_EQ(f.GridControl->Cells(6, 0), U("3"));
        EXPECT_TRUE(f.GridControl->isColumnHidden(5));
        EXPECT_EQ(f.GridControl->Cells(4, 1), U("dos"));
        EXPECT_EQ(f.GridControl->Cells(6, 1), U("tres"));
        Fila(f, 2, {U("BM2"), U("a2=1"), U("No admitir"), U("m")});
        f.GridControl->SetCells(0, 2, U("2"));
        // Row 2 was the entry row. It needs a number and another row below it to count as a
        // finished control.
        f.GridControl->SetRowCount(4);
        f.btnAceptarClick();
        return f.result();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    ASSERT_EQ(ed.ListControles.Count(), 1);
    // The text of a language that was never on screen comes through the edit unchanged, because it
    // travels in its hidden column.
    EXPECT_EQ(ed.ListControles[0]->RetornaControl(3), U("tres"));
    ASSERT_EQ(ed.ListaMod[1]->Controles.Count(), 1);
    // Each control returns to its owner: ENTIR to the entity's own list, BM2 to the second module.
    // The condition typed as "a2=1" is stored in upper case, and "No admitir" becomes action 0.
    EXPECT_EQ(ed.ListaMod[1]->Controles[0]->sCondicion, U("A2=1"));
    EXPECT_EQ(ed.ListaMod[1]->Controles[0]->Accion, 0);
}

TEST_F(ConModulos, ComprobacionesDeAceptar)
{
    struct TCaso {
        QStringList fila;
        const char* sMensaje;
    };
    // One row per case with the message expected, or nullptr where the check passes. The three
    // parts of an e-mail text may come in any order but must all be there. A row without a field
    // passes even with a wrong condition and action, and so does a condition written as a
    // ##MACRO##.
    const TCaso casos[] = {
        {{U("BM1"), U("A1 +"), U("Advertir"), U("m")}, "Condición del control errónea en la línea 1"},
        {{U("BM1"), U("A1=1"), U("Avisar"), U("m")}, "Error en la acción del control en la línea 1"},
        {{U("BM1"), U("A1=1"), U("Envío de e-mail"), U("#EMAIL#=a#ASUNTO#=b")},
         "Número de parámetros incorrecto en mensaje: #EMAIL#=---#ASUNTO#=---#CUERPO#=--- en la línea 1"},
        {{U("BM1"), U("A1=1"), U("Envío de e-mail"), U("#CUERPO#=VAR(NOHAY)#ASUNTO#=b#EMAIL#=a")},
         "Hay errores en las referencias a variable usadas en el mensaje."},
        {{U("XX"), U("A1=1"), U("Advertir"), U("m")}, "No encontrada en el estudio la variable XX"},
        {{U("BM1"), U("##MACRO##"), U("Advertir"), U("m")}, nullptr},
        {{U("BM1"), U("A1=1"), U("Envío de e-mail"), U("#CUERPO#=VAR(A1)#ASUNTO#=b#EMAIL#=a")}, nullptr},
        {{QString(), U("mal"), U("mal"), U("m")}, nullptr},
    };
    for (const TCaso& c : casos) {
        SCOPED_TRACE(c.fila.join(u'|').toStdString());
        // A new form for each case, so no row or open editor is carried over from the one before.
        TFormConModulos f(nullptr, VariablesControles(ed));
        f.Cargar({c.fila});
        mensajes.mensajes.clear();
        EXPECT_EQ(f.Comprobar(), c.sMensaje == nullptr);
        if (c.sMensaje) {
            ASSERT_EQ(mensajes.mensajes.size(), 1);
            EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sMensaje));
            EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Controles sobre entidad"));
        }
    }
}

TEST_F(ConModulos, EliminarConservaOcultasYNuevaFilaSoloPorTexto)
{
    Idiomas({1, 2});
    TFormConModulos f(nullptr, VariablesControles(ed));
    // Adds hidden column 5 for language 2, where the fifth cell of each row loaded below is
    // expected.
    f.PonerIdiomas({2});
    f.Cargar({{U("BM1"), U("A1=1"), U("Advertir"), U("a"), U("a2")},
              {U("BM2"), U("A1=2"), U("Advertir"), U("b"), U("b2")},
              {U("BM1"), U("A1=3"), U("Advertir"), U("c"), U("c2")}});
    f.show();
    mensajes.Responder(nResSi);
    f.GridControl->SetCelda(1, 2);
    // Row 2 goes and the third control moves up into its place. Its hidden text "c2" has to move
    // with it, or it would end up attached to another control; the numbers are redone as well.
    f.btnBorrarClick();
    ASSERT_EQ(f.GridControl->RowCount(), 4);
    EXPECT_EQ(f.GridControl->Cells(4, 2), U("c"));
    EXPECT_EQ(f.GridControl->Cells(5, 2), U("c2"));
    EXPECT_EQ(f.GridControl->Cells(0, 2), U("2"));

    // A field picked in the last row adds no row; a committed text does.
    f.GridControl->SetCelda(1, 3);
    f.edicion->AbrirEditor(f.GridControl);
    ASSERT_TRUE(f.ComboVariables->isVisible());
    f.ComboVariables->setCurrentIndex(1);
    f.edicion->Guardar(f.GridControl);
    EXPECT_EQ(f.GridControl->Cells(1, 3), U("BM2"));
    EXPECT_EQ(f.GridControl->RowCount(), 4);
    f.GridControl->SetCelda(2, 3);
    f.edicion->AbrirEditor(f.GridControl);
    // The calculator button is enabled only while the condition cell is being edited.
    EXPECT_TRUE(f.btnCalc->isEnabled());
    f.edicion->EditTexto(f.GridControl)->setText(U("A1=4"));
    f.edicion->Guardar(f.GridControl);
    EXPECT_FALSE(f.btnCalc->isEnabled());
    EXPECT_EQ(f.GridControl->RowCount(), 5);
    EXPECT_EQ(f.GridControl->Cells(0, 3), U("3"));
    // The action drop-down starts at "Advertir" on an empty cell.
    f.GridControl->SetCelda(3, 4);
    f.edicion->AbrirEditor(f.GridControl);
    EXPECT_EQ(f.ComboAcc->currentText(), U("Advertir"));
    f.edicion->SalirEditor();
}

// Pasted cells are cut to the limit of their column: 50 characters become 40 in the field and 5000
// become 4096 in the condition.
TEST_F(ConModulos, PegarCortaYCrece)
{
    TFormConModulos f(nullptr, VariablesControles(ed));
    f.Cargar({});
    f.show();
    const QString sLarga(50, u'V'), sMuyLarga(5000, u'c');
    TMisc::EscribirTextoPort(sLarga + u'\t' + sMuyLarga + QStringLiteral("\tAdvertir\tm\r\nBM2\tA1=1\tNo admitir\tn\r\n"));
    // The current cell is in column 3, yet the pasted text is laid out from column 1, and its
    // second line makes a new numbered row.
    f.GridControl->SetCelda(3, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.GridControl->Cells(1, 1), QString(40, u'V'));
    EXPECT_EQ(f.GridControl->Cells(2, 1).size(), 4096);
    EXPECT_EQ(f.GridControl->Cells(4, 1), U("m"));
    EXPECT_EQ(f.GridControl->Cells(1, 2), U("BM2"));
    EXPECT_EQ(f.GridControl->Cells(3, 2), U("No admitir"));
    EXPECT_EQ(f.GridControl->Cells(0, 2), U("2"));
}

TEST_F(ConModulos, LaFilaFinalSoloConUnCampoElegidoNiSeCompruebaNiSeGuarda)
{
    // A row typed through with Enter: the next row's field drop-down opens on BM1.
    const int r = Abrir([](TFormConModulos& f) {
        f.show();
        f.GridControl->SetCelda(1, 1);
        QTest::keyClick(f.GridControl, Qt::Key_Return);
        QTest::keyClick(f.ComboVariables, Qt::Key_Return);
        QTest::keyClicks(f.edicion->EditTexto(f.GridControl), "A1=1");
        // Three Enters close the condition, the action and the message in turn. The open editor is
        // asked for on each pass because every Enter replaces it. The action was never chosen, so
        // its preselected "Advertir" is stored as action 1.
        for (int i = 0; i < 3; ++i) QTest::keyClick(f.edicion->EditorAbierto(), Qt::Key_Return);
        EXPECT_EQ(f.GridControl->Cells(0, 1), U("1"));
        EXPECT_EQ(f.edicion->EditorAbierto(), f.ComboVariables);
        EXPECT_EQ(f.ComboVariables->currentText(), U("BM1"));
        EXPECT_EQ(f.GridControl->Row(), 2);
        // Accepting commits the open drop-down and so writes BM1 into the last row. That row has
        // nothing else, so it raises no message and adds no second control to BM1.
        f.btnAceptarClick();
        EXPECT_EQ(f.GridControl->Cells(1, 2), U("BM1"));
        return f.result();
    });
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
    EXPECT_EQ(r, QDialog::Accepted);
    ASSERT_EQ(ed.ListaMod[0]->Controles.Count(), 1);
    EXPECT_EQ(ed.ListaMod[0]->Controles[0]->sCondicion, U("A1=1"));
    EXPECT_EQ(ed.ListaMod[0]->Controles[0]->Accion, 1);

    // A text pasted into the trailing row makes it a row that is checked.
    TFormConModulos f(nullptr, VariablesControles(ed));
    f.Cargar({});
    TMisc::EscribirTextoPort(U("BM2\tA1=1"));
    f.btnPegarClick();
    EXPECT_TRUE(f.GridControl->Cells(0, 1).isEmpty());
    EXPECT_FALSE(f.Comprobar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("Error en la acción del control en la línea 1"));
}

TEST_F(ConModulos, EliminarVaciaLaFilaFinalConAlgoElegido)
{
    TFormConModulos f(nullptr, VariablesControles(ed));
    f.Cargar({{U("BM1"), U("A1=1"), U("Advertir"), U("a")}});
    f.show();
    f.GridControl->SetCelda(1, 2);
    f.edicion->AbrirEditor(f.GridControl);
    // Commits the preselected BM1 into the last row, which leaves it with a field and nothing
    // else.
    f.GuardarEdit();
    ASSERT_EQ(f.GridControl->Cells(1, 2), U("BM1"));
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    // The last row is emptied, not removed, so the grid always keeps a row to type in. Row 1 is
    // left as it was.
    EXPECT_EQ(f.GridControl->RowCount(), 3);
    EXPECT_TRUE(f.GridControl->Cells(1, 2).isEmpty());
    EXPECT_EQ(f.GridControl->Cells(4, 1), U("a"));
}

TEST_F(ConModulos, EliminarLaFilaPulsadaPorSuNumero)
{
    TFormConModulos f(nullptr, VariablesControles(ed));
    f.Cargar({{U("BM1"), U("A1=1"), U("Advertir"), U("a")},
              {U("BM2"), U("A1=2"), U("Advertir"), U("b")},
              {U("BM1"), U("A1=3"), U("Advertir"), U("c")}});
    f.show();
    TAdvStringGrid* g = f.GridControl;
    // Gives the centre of the number cell of row r, in viewport coordinates. Model row 0 is the
    // header, so r matches the row numbers used by Cells.
    const auto numero = [g](int r) { return g->visualRect(g->model()->index(r, 0)).center(); };
    // The current cell stands on the empty last row, as after typing a row.
    g->SetCelda(2, 4);
    // Clicking the number must select row 2 for deletion although the current cell was on row 4.
    // If the button went by the old cell, control "b" would survive.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, numero(2));
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    ASSERT_EQ(g->RowCount(), 4);
    EXPECT_EQ(g->Cells(4, 1), U("a"));
    EXPECT_EQ(g->Cells(4, 2), U("c"));
    EXPECT_EQ(g->Cells(0, 2), U("2"));
    // Shift on a second number takes the rows between.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, numero(1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ShiftModifier, numero(2));
    mensajes.Responder(nResSi);
    f.btnBorrarClick();
    // Rows 1 and 2 are both gone, leaving the header and the entry row.
    EXPECT_EQ(g->RowCount(), 2);
}
