// The default-values editor: per-language values, the checks, the base
// stream and the write-back to every owner.
#include "dialogs/logic/FRValDefVar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/Misc.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/logic/RegistroLogica.h"
#include "editing/ReferenciasValDef.h"
#include "model/RegistrosMenores.h"
#include "model/TVariableQue.h"
#include "editing/RegistroVariables.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Lives beside QString in the global namespace so that GoogleTest picks it up and shows the text
// itself in failure messages.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// The study has languages 1 and 2, with 1 being edited, and three variables. P and Q take text
// values and share an editor; E is of the arithmetic kind, opened with the form's third argument
// set to true.
class ValDefVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        for (int n : {1, 2}) {
            auto i = std::make_unique<TIdiomas>();
            i->nIdioma = n;
            Est().ListIdiomas.Add(std::move(i));
        }
        gEdicion.nIdiomaEdicion = 1;
        NuevaPregunta(1, U("Q1"));
        nP = NuevaVariable(U("P"), tvAlf, true);
        nQ = NuevaVariable(U("Q"), tvAlf, true);
        nE = NuevaVariable(U("E"), tvExpAri, true);
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    // Dereferences the lookup directly, so n must be a variable that exists in the study.
    TVariableQue& V(int n) { return *DameVariable(n); }
    QStringList Textos() const
    {
        QStringList l;
        for (const TMensaje& m : mensajes.mensajes) l << m.sTexto;
        return l;
    }
    int nP = -1, nQ = -1, nE = -1;
};

}   // namespace

// Loads P's values in two languages, makes the second one plain and checks that P and Q both
// receive the result.
TEST_F(ValDefVar, IdiomasBaseYDosPropietarios)
{
    NuevoValDef(nP, U("TEXTO(hola)"), U("Q=\"a\" O Q=\"c\""), U("var"));
    V(nP).ValDefs[0]->GuardaValdef(2, U("TEXTO(hello)"));
    NuevoValDef(nP, U("TEXTO(adios)"), QString(), U("var"));
    V(nP).ValDefs[1]->GuardaValdef(2, U("TEXTO(bye)"));
    // Set to a known value so that the check box can be seen to load it and the write-back to keep
    // it.
    V(nP).fRecalcular = false;
    TFormValDefVar f(nullptr, {nP, nQ}, false, U("var"));
    ASSERT_TRUE(f.Cargar());
    EXPECT_EQ(f.windowTitle(), U("Valores por defecto"));
    // With languages 1 and 2 the form reports 3, not the number of languages. Column 1 has the
    // text of the language being edited, column 2 the condition and column 3 the text of language
    // 2.
    EXPECT_EQ(f.nIdiomas, 3);
    EXPECT_EQ(f.grid->Cells(1, 1), U("TEXTO(hola)"));
    EXPECT_EQ(f.grid->Cells(3, 0), U("2"));
    EXPECT_EQ(f.grid->Cells(3, 1), U("TEXTO(hello)"));
    EXPECT_FALSE(f.ChkRecal->isChecked());
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());
    // The second value becomes plain: one value for every language.
    f.grid->SetCells(1, 2, U("  VAR(Q)  "));
    f.grid->SetCells(2, 2, U("q=\"b\" o q=\"c\""));
    // Checking also rewrites the cells: blanks around the value go, and q and o become Q and O. It
    // has to run before Escribir for the tidy text to be what is stored.
    ASSERT_TRUE(f.Comprobar());
    EXPECT_EQ(f.grid->Cells(1, 2), U("VAR(Q)"));
    EXPECT_EQ(f.grid->Cells(2, 2), U("Q=\"b\" O Q=\"c\""));
    f.Escribir();
    for (int n : {nP, nQ}) {
        SCOPED_TRACE(n);
        const auto& l = V(n).ValDefs;
        ASSERT_EQ(l.Count(), 2);
        EXPECT_EQ(l[0]->RetornaValdef(2), U("TEXTO(hello)"));
        EXPECT_EQ(l[1]->sValDef, U("VAR(Q)"));
        EXPECT_TRUE(l[1]->ilValDef.IsEmpty());
        // The two conditions differ only in "a" against "b". A code stored this way depends on the
        // first row, so the order of the rows matters.
        EXPECT_TRUE(l[1]->sCodComp.startsWith(U("{\"dif\"")));   // relative to the first row's code
        EXPECT_FALSE(V(n).fRecalcular);
    }
}

TEST_F(ValDefVar, ComprobacionesYVaciado)
{
    NuevoValDef(nE, U("1"), QString(), U("var"));
    TFormValDefVar f(nullptr, {nE}, true, U("var"));
    ASSERT_TRUE(f.Cargar());
    // The value "1" is valid, so the unfinished condition is the only possible cause of the
    // warning. The current cell still goes to column 1, not to the condition.
    f.grid->SetCells(2, 1, U("E>"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Comprobar());
    EXPECT_EQ(Textos(), QStringList{U("Definición de condición incorrecta")});
    EXPECT_EQ(f.grid->Col(), 1);
    // Clearing the condition first leaves "2+" as the only fault for the next check.
    f.grid->SetCells(2, 1, QString());
    f.grid->SetCells(1, 1, U("2+"));
    mensajes.mensajes.clear();
    EXPECT_FALSE(f.Comprobar());
    EXPECT_EQ(Textos(), QStringList{U("La expresión aritmética no es correcta")});
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Expresión aritmética"));
    f.grid->SetCells(1, 1, U("2+3"));
    // Copy: the value, then the condition followed by a blank (an empty one as a blank).
    f.grid->SetSelection({1, 1, 2, 1});
    f.Copiar();
    EXPECT_EQ(TMisc::LeerTextoPort(), U("2+3\t \r\n"));
    ASSERT_TRUE(f.Comprobar());
    f.Escribir();
    EXPECT_TRUE(V(nE).ValDefs[0]->sCondicion.isEmpty());
    EXPECT_TRUE(V(nE).ValDefs[0]->sCodComp.isEmpty());
    // Every row deleted: no values and recalculation on.
    V(nE).fRecalcular = false;
    f.grid->SetSelection({1, 1, 2, 1});
    f.Eliminar();
    EXPECT_EQ(f.NumFilas(), 0);
    EXPECT_TRUE(mensajes.mensajes.size() <= 2);   // no question
    f.Escribir();
    EXPECT_TRUE(V(nE).ValDefs.IsEmpty());
    EXPECT_TRUE(V(nE).fRecalcular);
    // Missing owner or list: nothing shown.
    EXPECT_FALSE(TFormValDefVar(nullptr, {}, false, U("var")).Cargar());
    EXPECT_FALSE(TFormValDefVar(nullptr, {999}, false, U("vid")).Cargar());
}

TEST_F(ValDefVar, BotonReferenciaYRegistro)
{
    // This is 4 + 4500 + 1 = 4505 characters. The cell editor must take it whole, so a shorter
    // maximum length there would fail the test.
    const QString sLarga = U("VAR(") + QString(4500, u'Q') + u')';
    QVariantMap recibido;
    for (const char* s : {"TFormSelRef", "TformCalAri"})
        EstablecerAbridor(QLatin1String(s), [&, s](QWidget*, QVariantMap& p) {
            // Copied before the answers go in, so it holds what the form sent plus the name of the
            // dialog it asked for.
            recibido = p;
            recibido.insert(QStringLiteral("clase"), QLatin1String(s));
            p.insert(QStringLiteral("sRef"), sLarga);
            p.insert(QStringLiteral("sTexEdi"), U("1+1"));
            return int(QDialog::Accepted);
        });
    TFormValDefVar f(nullptr, {nP}, false, U("var"));
    ASSERT_TRUE(f.Cargar());
    f.show();
    f.AbrirEn(1, 1);
    EXPECT_TRUE(f.btnRef->isEnabled());
    f.btnRef->click();
    EXPECT_EQ(recibido.value(QStringLiteral("clase")).toString(), U("TFormSelRef"));
    EXPECT_EQ(recibido.value(QStringLiteral("nNumVar")).toInt(), nP);
    EXPECT_EQ(f.EditorTexto()->text(), sLarga);
    TFormValDefVar g(nullptr, {nE}, true, U("var"));
    ASSERT_TRUE(g.Cargar());
    g.show();
    g.AbrirEn(1, 1);
    // The same button leads to the calculator here, because this form was opened for an arithmetic
    // variable.
    g.btnRef->click();
    EXPECT_EQ(recibido.value(QStringLiteral("clase")).toString(), U("TformCalAri"));
    EXPECT_EQ(g.EditorTexto()->text(), U("1+1"));

    RegistrarDialogosLogica();
    EstablecerEjecutorModal([](QDialog& d) {
        auto& v = static_cast<TFormValDefVar&>(d);
        v.grid->SetCells(1, 1, U("VAR(Q)"));
        v.grid->SetCells(0, 1, U("1"));
        // Adds a blank row after row 1, so the value just typed is an ordinary row and not the
        // trailing new one.
        v.grid->SetRowCount(3);
        v.btnAceptar->click();
        return v.result();
    });
    // The map carries data both ways: owners and list type go in, and fAcep is read from it once
    // the dialog closes.
    QVariantMap p{{QStringLiteral("ilVar"), QVariantList{nP}}, {QStringLiteral("Tipo"), U("var")}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormValDefVar"), nullptr, p), int(QDialog::Accepted));
    EXPECT_TRUE(p.value(QStringLiteral("fAcep")).toBool());
    ASSERT_EQ(V(nP).ValDefs.Count(), 1);
    RegistrarDialogo(QStringLiteral("TFormValDefVar"), nullptr);
}
