// The final actions: their syntax, the grid and the replacement of the list.
#include "EntornoModulos.h"

#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "checking/Referencias.h"
#include "common/Misc.h"
#include "dialogs/modules/AccionesFinales.h"
#include "dialogs/modules/FRAccFinales.h"
#include "dialogs/modules/RegistroModulos.h"
#include "editing/Controles.h"
#include "platform/EdicionGrid.h"
#include "platform/TAdvStringGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Adds the table "hogares" to the study because TABLE actions are checked against the tables it
// holds, and gives the tests a text view of the stored list.
class AccFinales : public EntornoModulos {
public:
    void SetUp() override
    {
        EntornoModulos::SetUp();
        auto t = std::make_unique<TTablaXML>();
        t->sNombre = U("hogares");
        t->slCampos = QStringList{"id", "estado"};
        Est().ListTablasXML.Add(std::move(t));
    }
    void TearDown() override
    {
        // Runs before the base class is torn down, as the reference state does not belong to the
        // fixture object.
        ReiniciarEstadoReferencias();
        EntornoModulos::TearDown();
    }
    // Joins action and condition with a bar, so an action without a condition ends in one, as in
    // "LANZAR(P;Q|A1)|".
    static QStringList Acciones()
    {
        QStringList sl;
        for (const auto& a : DameEstudio()->ListAcciones) sl << a->sAccion + u'|' + a->sCondicion;
        return sl;
    }
};

}   // namespace

TEST_F(AccFinales, Sintaxis)
{
    // LANZAR needs a target and at least one pair of parameter and existing variable, with neither
    // side empty. SQL needs an opening and a closing quote, though nothing has to be between them,
    // and its name is case-sensitive. TABLE must assign to a field of a known table, and assigning
    // to a plain variable is rejected.
    const struct {
        const char* sAccion;
        bool fValida;
    } casos[] = {
        {"LANZAR(X;P1|A1;P2|A2)", true},
        {"LANZAR(X)", false},
        {"LANZAR(X;P|NOHAY)", false},
        {"LANZAR(X;|A1)", false},
        {"LANZAR(X|Y;P|A1)", false},
        {"LANZAR(\"a b\";P|A1)", true},
        {"LANZAR[X;P|A1]", false},
        {"LANZAR(X;P|A1", false},
        {"SQL(\"UPDATE t SET a=1\")", true},
        {"SQL(\"\")", true},
        {"SQL(\")", false},
        {"sql(\"UPDATE t\")", false},
        {"TABLE(hogares[id=A1].estado)=1", true},
        {"TABLE(nohay[id=A1].estado)=1", false},
        {"VAR(A1)=1", false},
        {"A1 = 1", false},
        {"", false},
    };
    for (const auto& c : casos) EXPECT_EQ(AccionFinalValida(U(c.sAccion)), c.fValida) << c.sAccion;
}

TEST_F(AccFinales, RellenoYAceptarReemplazaLaLista)
{
    // The grid shows conditions with the operators of the interface language while the study keeps
    // its own: "Y" is displayed as "AND", and the "OR" typed below is stored as "O".
    gEnlacesApp.IdiomaInterfaz = [] { return U("en"); };
    NuevaAccionFinal(U("A1=1 Y A2=1"), U("SQL(\"x\")"));
    NuevaAccionFinal(QString(), U("LANZAR(P;Q|A1)"));
    TFormAccFinales f;
    f.FormShow();
    EXPECT_EQ(f.windowTitle(), U("Acciones finales"));
    ASSERT_EQ(f.gridCon->RowCount(), 4);
    EXPECT_EQ(f.gridCon->Cells(1, 0), U("Acción"));
    EXPECT_EQ(f.gridCon->Cells(2, 1), U("A1=1 AND A2=1"));
    EXPECT_EQ(f.gridCon->Cells(0, 2), U("2"));
    // Rows dragged by their number: the stored order follows.
    f.gridCon->MoverFila(2, 1);
    f.gridCon->SetCells(2, 2, U("A3=1 OR A4=2"));
    ASSERT_TRUE(f.Comprobar());
    // Takes the rows as they now stand and replaces the whole stored list, which is how the
    // dragged order reaches the study.
    ReemplazarAccionesFinales(f.Filas());
    EXPECT_EQ(Acciones(), QStringList({U("LANZAR(P;Q|A1)|"), U("SQL(\"x\")|A3=1 O A4=2")}));
    EXPECT_FALSE(DameEstudio()->ListAcciones[1]->sCodComp.isEmpty());
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
}

TEST_F(AccFinales, RechazosDeAceptar)
{
    TFormAccFinales f;
    f.FormShow();
    f.show();
    // Gives the header, two rows to fill and a blank last row.
    f.gridCon->SetRowCount(4);
    f.gridCon->SetCells(1, 1, U("SQL(\"x\")"));
    // A reference without "=value" is not an action. Row 1 is valid, so the single warning comes
    // from this row.
    f.gridCon->SetCells(1, 2, U("TABLE(hogares[id=A1].estado)"));
    EXPECT_FALSE(f.Comprobar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("No es una referencia válida"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Acciones finales"));
    // With the action corrected, the check gets as far as the condition of the same row, which is
    // the next fault.
    f.gridCon->SetCells(1, 2, U("TABLE(hogares[id=A1].estado)=2"));
    f.gridCon->SetCells(2, 2, U("A1 +"));
    EXPECT_FALSE(f.Comprobar());
    // The messages were not cleared, so the earlier warning is still first and the new one has to
    // be read from the end.
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Definición de condición incorrecta"));
    EXPECT_EQ(f.gridCon->Col(), 2);
    EXPECT_EQ(f.gridCon->Row(), 2);
    // A failed check leaves the faulty cell open for editing; the editor is then left before the
    // form is destroyed.
    EXPECT_NE(f.edicion->EditorAbierto(), nullptr);
    f.edicion->SalirEditor();
}

TEST_F(AccFinales, SoloFilaVaciaVaciaLaLista)
{
    RegistrarDialogosModulos();
    NuevaAccionFinal(QString(), U("SQL(\"x\")"));
    // Acts as the user: it cuts the grid to the header and one blank row, then calls the accept
    // handler directly, whose result becomes that of the dialog.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = static_cast<TFormAccFinales&>(d);
        f.gridCon->SetRowCount(2);
        for (int c = 0; c < 3; ++c) f.gridCon->SetCells(c, 1, QString());
        f.btnAceptarClick();
        return f.result();
    });
    EXPECT_EQ(AbrirDialogo(U("TFormAccFinales")), QDialog::Accepted);
    EXPECT_EQ(DameEstudio()->ListAcciones.Count(), 0);
    // Cancel leaves the study alone.
    NuevaAccionFinal(QString(), U("SQL(\"x\")"));
    EstablecerEjecutorModal([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(AbrirDialogo(U("TFormAccFinales")), QDialog::Rejected);
    EXPECT_EQ(DameEstudio()->ListAcciones.Count(), 1);
}

TEST_F(AccFinales, PegadoEnMedioAnadeAlFinal)
{
    NuevaAccionFinal(QString(), U("SQL(\"a\")"));
    NuevaAccionFinal(QString(), U("SQL(\"b\")"));
    TFormAccFinales f;
    f.FormShow();
    f.show();
    // Row 1 takes the first line. The second does not overwrite "b" in row 2 but goes after the
    // former new row, into row 4.
    TMisc::EscribirTextoPort(U("SQL(\"x\")\tA1=1\r\nSQL(\"y\")\t\r\n"));
    f.gridCon->SetCelda(1, 1);
    f.btnPegarClick();
    EXPECT_EQ(f.gridCon->Cells(1, 1), U("SQL(\"x\")"));
    EXPECT_EQ(f.gridCon->Cells(1, 2), U("SQL(\"b\")"));
    // The row that was last stays, numbered and empty, the other line after it.
    EXPECT_EQ(f.gridCon->Cells(0, 3), U("3"));
    EXPECT_TRUE(f.gridCon->Cells(1, 3).isEmpty());
    EXPECT_EQ(f.gridCon->Cells(1, 4), U("SQL(\"y\")"));
    // Row 3 is now numbered but has no action, and an empty action is not valid syntax, so the
    // form cannot be accepted as it stands.
    EXPECT_FALSE(f.Comprobar());
}

TEST_F(AccFinales, CtrlVPegaYCortaSoloLaAccion)
{
    TFormAccFinales f;
    f.FormShow();
    f.show();
    const QString sAccion(5000, u'a'), sCond(300, u'c');
    TMisc::EscribirTextoPort(sAccion + u'\t' + sCond + QStringLiteral("\r\n"));
    f.gridCon->SetCelda(1, 1);
    // The focus must be on the grid itself, so that Ctrl+V is handled as a paste of rows and not
    // by a cell's text editor.
    f.gridCon->setFocus();
    QTest::keyClick(f.gridCon, Qt::Key_V, Qt::ControlModifier);
    // Of 5000 characters the action keeps the first 4096, while the 300 of the condition all stay.
    EXPECT_EQ(f.gridCon->Cells(1, 1).size(), 4096);
    EXPECT_EQ(f.gridCon->Cells(2, 1).size(), 300);
}

TEST_F(AccFinales, PegarNoCortaLasAccionesQueNoPega)
{
    // At 5007 characters this stored action is longer than the 4096 a pasted one may keep.
    const QString sLarga = U("SQL(\"") + QString(5000, u'a') + U("\")");
    NuevaAccionFinal(QString(), sLarga);
    TFormAccFinales f;
    f.FormShow();
    f.show();
    TMisc::EscribirTextoPort(U("SQL(\"x\")\t\r\n"));
    // Row 2 is the new row, so the paste does not touch the long action in row 1. That one must
    // stay whole through the paste, the check and the replacement of the list.
    f.gridCon->SetCelda(1, 2);
    f.btnPegarClick();
    EXPECT_EQ(f.gridCon->Cells(1, 1), sLarga);
    EXPECT_EQ(f.gridCon->Cells(1, 2), U("SQL(\"x\")"));
    ASSERT_TRUE(f.Comprobar());
    f.accept();
    ReemplazarAccionesFinales(f.Filas());
    EXPECT_EQ(DameEstudio()->ListAcciones[0]->sAccion, sLarga);
}
