/*
 * Drives the style selection dialog without a user: each test sets the form's input fields or map,
 * calls its show and button handlers directly, then checks the returned string, the grid or the
 * shared document. The fixture refills that document's styles, classes and CSS before each test.
 * Nested dialogs are replaced by registered openers, which receive a map, may rewrite it and
 * return a dialog code.
 */
#include "dialogs/properties/FRSelEstilos.h"
#include "dialogs/properties/RegistroPropiedades.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/RegistroDialogos.h"
#include "platform/TAdvStringGrid.h"

Q_DECLARE_METATYPE(TEstilo)

namespace {
class SelEstilos : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarAbridores();
        Est().ListEstilos.Clear();
        for (const char* s : {"A", "B", "C"}) {
            auto e = std::make_unique<TEstilo>();
            e->Nombre = QLatin1String(s);
            Est().ListEstilos.Add(std::move(e));
        }
        // Class "b" differs from style "B" only in case, so it gets no row of its own: three
        // styles plus "caja" make the four rows expected below.
        Est().slClasses = {QStringLiteral("b"), QStringLiteral("caja")};
        Est().CSS = QStringLiteral(".caja {color:red;margin:0}");
    }
    void TearDown() override
    {
        // Openers outlive the test body, and one captures a local by reference, so they are
        // dropped here before another test can call them.
        ReiniciarAbridores();
        EntornoEdicion::TearDown();
    }
    // Gives -1 when no row has that name; the match is case-sensitive.
    int Fila(const TFormSelEstilos& f, const char* s)
    {
        for (int r = 0; r < f.gridestilos->RowCount(); ++r)
            if (f.gridestilos->Cells(1, r) == QLatin1String(s)) return r;
        return -1;
    }
};
}   // namespace

TEST_F(SelEstilos, MarcasYResultado)
{
    TFormSelEstilos f;
    f.sEstilSel = QStringLiteral("a desconocido B");
    f.FormShow();
    // Styles first, then the classes that are not a style's name.
    ASSERT_EQ(f.gridestilos->RowCount(), 4);
    EXPECT_EQ(f.gridestilos->Cells(1, 3), QStringLiteral("caja"));
    EXPECT_TRUE(f.gridestilos->Casilla(0, Fila(f, "A")));
    EXPECT_TRUE(f.gridestilos->Casilla(0, Fila(f, "B")));
    EXPECT_FALSE(f.gridestilos->Casilla(0, Fila(f, "C")));
    f.gridestilos->SetCasilla(0, Fila(f, "A"), false);
    f.gridestilos->SetCasilla(0, Fila(f, "C"), true);
    f.gridestilos->SetCasilla(0, Fila(f, "caja"), true);
    f.btnAceptarClick();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // A name without a row is kept and comes first; the ticked rows follow in grid order, whatever
    // order they were ticked in.
    EXPECT_EQ(f.sEstilSel, QStringLiteral("desconocido B C caja"));

    TFormSelEstilos g;
    g.sEstilSel = QStringLiteral("A");
    g.FormShow();
    // Row 0 is "A", the only ticked one, so accepting now finds an empty selection.
    g.gridestilos->SetCasilla(0, 0, false);
    g.btnAceptarClick();
    EXPECT_NE(g.result(), QDialog::Accepted);
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, QStringLiteral("Debe seleccionar por lo menos un estilo a aplicar"));
    mensajes.Responder(nResSi);
    g.btnBorrarClick();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_TRUE(g.sEstilSel.isEmpty());
}

TEST_F(SelEstilos, ModificarClaseYEstilo)
{
    QString sVisto;
    EstablecerAbridor(QStringLiteral("TFormCSS"), [&sVisto](QWidget*, QVariantMap& m) {
        sVisto = m.value(QStringLiteral("sCaption")).toString() + QLatin1Char('|') + m.value(QStringLiteral("sTexto")).toString();
        m.insert(QStringLiteral("sTexto"), QStringLiteral("color:blue;\r\nmargin:1"));
        return int(QDialog::Accepted);
    });
    EstablecerAbridor(QStringLiteral("TFormFuenteEstilo"), [](QWidget*, QVariantMap& m) {
        TEstilo e = m.value(QStringLiteral("estilo")).value<TEstilo>();
        e.Size = 14;
        // The changed ID must not reach the document: the style keeps its 5 while Size becomes 14.
        e.ID = 99;
        m.insert(QStringLiteral("estilo"), QVariant::fromValue(e));
        return int(QDialog::Accepted);
    });
    TFormSelEstilos f;
    f.FormShow();
    f.gridestilos->SetCelda(1, Fila(f, "caja"));
    f.btnModifClick();
    // The rule body is shown one declaration per line, and the line break is removed again on
    // saving.
    EXPECT_EQ(sVisto, QStringLiteral("CSS - .caja |color:red;\r\nmargin:0"));
    EXPECT_EQ(Est().CSS, QStringLiteral(".caja  {color:blue;margin:1}"));
    EXPECT_TRUE(f.fActualizar);
    Est().ListEstilos[1]->ID = 5;
    f.gridestilos->SetCelda(1, Fila(f, "B"));
    f.btnModifClick();
    EXPECT_EQ(Est().ListEstilos[1]->Size, 14);
    EXPECT_EQ(Est().ListEstilos[1]->ID, 5);
}

TEST_F(SelEstilos, AbridorYAjuste)
{
    RegistrarDialogosPropiedades();
    EstablecerEjecutorModal([](QDialog& d) {
        auto* f = qobject_cast<TFormSelEstilos*>(&d);
        if (!f) return int(QDialog::Rejected);
        f->gridestilos->SetCasilla(0, 0, true);
        f->btnAceptarClick();
        return d.result();
    });
    // The list passed in the map fills the grid instead of the document's styles, so row 0 is "P".
    QVariantMap m{{QStringLiteral("sEstilSel"), QStringLiteral("x")}, {QStringLiteral("slEstilos"), QStringList{"P", "Q"}}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormSelEstilos"), nullptr, m), QDialog::Accepted);
    EXPECT_EQ(m.value(QStringLiteral("sEstilSel")).toString(), QStringLiteral("x P"));
    ReiniciarAbridores();
    TFormSelEstilos f;
    // Showing the form makes Qt apply its layout, so texts are measured at their real sizes.
    f.show();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
}
