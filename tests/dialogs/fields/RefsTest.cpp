// The references editor: the owner kinds, the per-language expressions and
// the checks of Aceptar.
#include "dialogs/fields/FRRefs.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "model/RegistrosMenores.h"
#include "model/TTablaItems.h"
#include "model/TTexto.h"
#include "model/TTXT.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QLineEdit>
#include <QPushButton>

// GoogleTest finds this overload by argument-dependent lookup, so a failed comparison of QString
// or QStringList values prints readable text. It has to stay in the global namespace, where
// QString lives.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Gives each test a study with languages 1 and 2 and one numeric-coded field P. The dialog openers
// and application links are shared by the whole process, so they are reset on both sides of a
// test.
class Refs : public EntornoEdicion {
protected:
    void SetUp() override
    {
        // The base set-up goes first and the base tear-down last, so what is added here lives
        // inside the environment the base prepares.
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        for (int n : {1, 2}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
        // With language 1 being edited, column 1 of the grid shows the language 1 text and
        // language 2 lands in a column of its own.
        gEdicion.nIdiomaEdicion = 1;
        nP = NuevaVariable(U("P"), tvCatNom, true);
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    // Index of P for DameVariable, -1 until SetUp creates the field.
    int nP = -1;
};

}   // namespace

// Checks which list is picked from the owners passed and the type text. The first row passes a
// text, a table and a field together and expects the text's list, and "cod" with both a module and
// an entity expects the module's.
TEST_F(Refs, PropietarioPorTipo)
{
    TTexto t;
    TVariableQue& v = *DameVariable(nP);
    TModulos m;
    TEntidad e;
    TTablaitems ti;
    TSubTablaitems st;
    // The members follow the argument order of ListaPropietario, with the expected list last;
    // nullptr there means that no owner matches.
    struct {
        TTexto* Text;
        TTablaitems* Tab;
        TVariableQue* Vari;
        const char* sTipo;
        TSubTablaitems* Sub;
        TModulos* Modu;
        TEntidad* Enti;
        TListaPropia<TTXTRefer>* pLista;
    } casos[] = {
        {&t, &ti, &v, "con", nullptr, nullptr, nullptr, &t.ilReferencias},
        {nullptr, nullptr, &v, "", nullptr, nullptr, nullptr, &v.ilRefCod},
        {nullptr, nullptr, &v, "txtdvar", nullptr, nullptr, nullptr, &v.ilRefTexDeVar},
        {nullptr, nullptr, &v, "con", nullptr, nullptr, nullptr, &v.ilRefControles},
        {nullptr, nullptr, nullptr, "pre", nullptr, &m, nullptr, &m.ilReferPre},
        {nullptr, nullptr, nullptr, "cod", nullptr, &m, &e, &m.ilReferCod},
        {nullptr, nullptr, nullptr, "x", nullptr, nullptr, &e, &e.ilRefer},
        {nullptr, &ti, nullptr, "con", nullptr, nullptr, nullptr, &ti.ilRefControles},
        {nullptr, &ti, nullptr, "tip", nullptr, nullptr, nullptr, &ti.ilReferTip},
        {nullptr, &ti, nullptr, "tit", nullptr, nullptr, nullptr, &ti.ilReferTit},
        {nullptr, &ti, nullptr, "tipie", nullptr, nullptr, nullptr, &ti.ilReferPie},
        {nullptr, nullptr, nullptr, "tic", &st, nullptr, nullptr, &st.ilReferTic},
        {nullptr, &ti, nullptr, "otro", &st, nullptr, nullptr, nullptr},
        {nullptr, nullptr, nullptr, "", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sTipo);
        // Addresses are compared, so another empty list would not pass for the right one.
        EXPECT_EQ(TFormRefs::ListaPropietario(c.Text, c.Tab, c.Vari, U(c.sTipo), c.Sub, c.Modu, c.Enti), c.pLista);
    }
    // No owner: nothing shown.
    int nMostrados = 0;
    // This executor would count the dialog and accept it, so a Rejected result with a count of
    // zero shows that Create returned before running any dialog.
    EstablecerEjecutorModal([&](QDialog&) { return ++nMostrados, int(QDialog::Accepted); });
    EXPECT_EQ(TFormRefs::Create(nullptr, nullptr, nullptr, nullptr, QString(), nullptr, nullptr, nullptr),
              int(QDialog::Rejected));
    EXPECT_EQ(nMostrados, 0);
}

// Follows one reference from the model to the grid, through refused edits, and back to the model.
TEST_F(Refs, IdiomasYAceptar)
{
    TVariableQue& v = *DameVariable(nP);
    auto r = std::make_unique<TTXTRefer>();
    r->GuardaRefer(1, U("TEXTO(uno)"));
    r->GuardaRefer(2, U("TEXTO(one)"));
    r->Condicion = U("P=1 Y P<3");
    v.ilRefCod.Add(std::move(r));
    TFormRefs f(nullptr);
    f.Cargar(v.ilRefCod);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.gridSaltarSi->Cells(1, 0), U("Referencia"));
    EXPECT_EQ(f.gridSaltarSi->Cells(1, 1), U("TEXTO(uno)"));
    // Language 2 has its number as heading. The column is hidden but still holds the text, which
    // Escribir later returns to the model.
    EXPECT_EQ(f.gridSaltarSi->Cells(3, 0), U("2"));
    EXPECT_EQ(f.gridSaltarSi->Cells(3, 1), U("TEXTO(one)"));
    EXPECT_TRUE(f.gridSaltarSi->isColumnHidden(3));
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());

    // A condition typed into the new row adds no row.
    f.AbrirEn(2, 2);
    // Row 2 is the new row here, as the one stored reference fills row 1.
    f.EditorTexto()->setText(U("P=2"));
    f.AbrirEn(1, 1);
    EXPECT_EQ(f.NumFilas(), 1);
    f.edicion->SalirEditor();
    // Pasted: an empty reference with a condition is refused.
    TMisc::EscribirTextoPort(U(" \tP=2\n"));
    f.gridSaltarSi->SetCelda(1, 2);
    f.Pegar();
    ASSERT_EQ(f.NumFilas(), 2);
    EXPECT_EQ(f.gridSaltarSi->Cells(0, 2), U("2"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Comprobar());
    EXPECT_EQ(Textos(), QStringList{U("No es una referencia válida")});
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Gestión de referencias"));
    // Copy writes the empty reference as a blank.
    f.gridSaltarSi->SetSelection({1, 2, 2, 2});
    f.Copiar();
    EXPECT_EQ(TMisc::LeerTextoPort(), U(" \tP=2\r\n"));
    f.gridSaltarSi->SetCells(1, 2, U("VAR(P)"));
    // The reference is now good, so the check reaches the unfinished condition and leaves the
    // current cell in its column.
    f.gridSaltarSi->SetCells(2, 2, U("P="));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Comprobar());
    EXPECT_EQ(Textos(), QStringList{U("La condición de referencia no es correcta")});
    EXPECT_EQ(f.gridSaltarSi->Col(), 2);
    f.gridSaltarSi->SetCells(2, 2, U("__m__"));
    ASSERT_TRUE(f.Comprobar());
    f.Escribir(v.ilRefCod);
    ASSERT_EQ(v.ilRefCod.Count(), 2);
    // The translation came back although its column was never visible.
    EXPECT_EQ(v.ilRefCod[0]->RetornaRefer(2), U("TEXTO(one)"));
    EXPECT_EQ(v.ilRefCod[0]->Condicion, U("P=1 Y P<3"));
    EXPECT_EQ(v.ilRefCod[1]->Referencia, U("VAR(P)"));
    EXPECT_EQ(v.ilRefCod[1]->Condicion, U("__m__"));   // a placeholder is kept as typed
    EXPECT_TRUE(Est().fModificado);

    // Deleting a selection reaching the new row removes the filled rows only.
    mensajes.Responder(nResSi);
    f.gridSaltarSi->SetSelection({1, 2, 2, 3});
    f.Borrar();
    EXPECT_EQ(f.NumFilas(), 1);
    EXPECT_EQ(f.gridSaltarSi->Cells(0, 2), QString());
}

// Opens the form through the dialog registry, as the application does by name, then tries the
// button that calls the reference builder.
TEST_F(Refs, SinReferenciasYRegistro)
{
    RegistrarDialogosCampos();
    // Runs in place of the modal loop. The static_cast holds because TFormRefs is the dialog
    // opened below.
    EstablecerEjecutorModal([](QDialog& d) {
        auto& f = static_cast<TFormRefs&>(d);
        EXPECT_EQ(f.NumFilas(), 0);
        f.btnAceptar->click();
        return f.result();
    });
    QVariantMap p{{QStringLiteral("nNumVar"), nP}, {QStringLiteral("sTipo"), U("con")}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormRefs"), nullptr, p), int(QDialog::Accepted));
    EXPECT_TRUE(DameVariable(nP)->ilRefControles.IsEmpty());
    // The builder fills the reference cell, never cut to the typing limit.
    TFormRefs f(nullptr);
    f.Cargar(DameVariable(nP)->ilRefCod);
    f.show();
    // 1505 characters in all: 4 for "VAR(", 1500 letters and the closing bracket.
    const QString sLarga = U("VAR(") + QString(1500, u'P') + u')';
    // Takes the builder's place and hands its result back through the "sRef" entry. It receives
    // field -1 because this form was loaded from a list, without naming an owner.
    EstablecerAbridor(QStringLiteral("TFormSelRef"), [&](QWidget*, QVariantMap& q) {
        EXPECT_EQ(q.value(QStringLiteral("nNumVar")).toInt(), -1);
        q.insert(QStringLiteral("sRef"), sLarga);
        return int(QDialog::Accepted);
    });
    f.AbrirEn(1, 1);
    EXPECT_TRUE(f.btnReferencia->isEnabled());
    EXPECT_FALSE(f.btnCalculadora->isEnabled());
    f.btnReferencia->click();
    EXPECT_EQ(f.EditorTexto()->text(), sLarga);
    // The registry outlives the test, so these names are set back to null.
    for (const char* s : {"TFormRefs", "TformCodVar", "TFormGrupCod"}) RegistrarDialogo(QLatin1String(s), nullptr);
}
