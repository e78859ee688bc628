/*
 * Checks the hide and disable condition dialogs, which share the base TFormCondicionVar and differ
 * in captions, error text and selection on show. A condition goes in through the text box or the
 * opener's parameter map, btnAceptarClick validates it against the variables of the fixture, and
 * the result comes back through Condicion() or the same map. The interface language is read
 * through a hook in gEnlacesApp, so the tests set it before building a dialog.
 */
#include "dialogs/fields/FROcultar.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/RegistroVariables.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace {

// Fixture that gives the conditions something to compile against: a numeric EDAD and a text
// NOMBRE. The base SetUp runs first because the variables are created in the environment it
// prepares, and TearDown undoes things in the reverse order. The application hooks are reset on
// both sides, so a language set by one test does not reach the next.
class CondicionesVar : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true);
        NuevaVariable(QStringLiteral("NOMBRE"), tvAlf, true);
        ReiniciarEnlacesApp();
    }
    void TearDown() override
    {
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
};

}   // namespace

// The same acceptance in both dialogs; the box shows the interface words,
// the text is stored as typed (Spanish only where the typed words do not
// compile) and upper-cased outside quotes.
TEST_F(CondicionesVar, AceptarEnAmbosDialogos)
{
    // sGuardada is what Condicion() returns and sCaja what the box shows after accepting. Blank
    // text is accepted and stored empty while the box keeps its spaces, and "__EDAD__" and "##otra
    // cosa##" pass unchanged. "ET" is stored as "Y" but stays "ET" in the box, whereas "AND" is
    // stored as typed. In the refused rows the last two fields are not read.
    struct {
        const char* sIdioma;
        const char* sTexto;
        bool fAcepta;
        const char* sGuardada;
        const char* sCaja;
    } casos[] = {
        {"es", "", true, "", ""},
        {"es", "   ", true, "", "   "},
        {"es", "__EDAD__", true, "__EDAD__", "__EDAD__"},
        {"es", "##otra cosa##", true, "##otra cosa##", "##otra cosa##"},
        {"es", "edad>18 y nombre=\"Ana\"", true, "EDAD>18 Y NOMBRE=\"Ana\"", "EDAD>18 Y NOMBRE=\"Ana\""},
        {"en", "edad>18 and edad<65", true, "EDAD>18 AND EDAD<65", "EDAD>18 AND EDAD<65"},
        {"fr", "EDAD>18 ET EDAD<65", true, "EDAD>18 Y EDAD<65", "EDAD>18 ET EDAD<65"},
        {"es", "EDAD>18 Y", false, "", ""},
        {"es", "EDAD+1", false, "", ""},
        {"es", "NOEXISTE=1", false, "", ""},
    };
    for (int nDialogo = 0; nDialogo < 2; ++nDialogo)
        for (const auto& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(nDialogo).arg(QString::fromUtf8(c.sTexto)).toStdString());
            const QString sIdioma = QString::fromUtf8(c.sIdioma);
            // The hook is global and outlives this loop pass, so it holds its own copy of the
            // language.
            gEnlacesApp.IdiomaInterfaz = [sIdioma] { return sIdioma; };
            // Cleared for each case, so the count of one below belongs to this text alone.
            mensajes.mensajes.clear();
            std::unique_ptr<TFormCondicionVar> f;
            if (nDialogo == 0) f = std::make_unique<TFormOcultar>();
            else f = std::make_unique<TFormDeshabilitar>();
            auto* caja = f->findChild<QPlainTextEdit*>();
            caja->setPlainText(QString::fromUtf8(c.sTexto));
            // open() returns at once, unlike exec(), so the accept handler can be called directly
            // and the result read afterwards.
            f->open();
            f->btnAceptarClick();
            if (c.fAcepta) {
                EXPECT_EQ(f->result(), QDialog::Accepted);
                EXPECT_TRUE(mensajes.mensajes.isEmpty());
                EXPECT_EQ(f->Condicion(), QString::fromUtf8(c.sGuardada));
                EXPECT_EQ(caja->toPlainText(), QString::fromUtf8(c.sCaja));
            } else {
                EXPECT_TRUE(f->isVisible());
                // A fatal check, because the lines below index the first message.
                ASSERT_EQ(mensajes.mensajes.size(), 1);
                EXPECT_EQ(mensajes.mensajes[0].sTexto, nDialogo == 0
                                                           ? QStringLiteral("La condición de ocultación no es correcta")
                                                           : QStringLiteral("La condición de habilitación no es correcta"));
                EXPECT_EQ(mensajes.mensajes[0].sCaption, f->windowTitle());
                // A refused condition leaves the dialog open, so it is closed by hand before the
                // next case.
                f->reject();
            }
        }
}

TEST_F(CondicionesVar, AbridoresTraducenYDevuelvenLaFormaGuardada)
{
    RegistrarDialogosCampos();
    gEnlacesApp.IdiomaInterfaz = [] { return QStringLiteral("en"); };
    QString sCajaVista, sTitulo, sPrompt;
    // Stands in for the modal loop: it notes what the user would see, extends the condition,
    // accepts and returns the result. The cast to the common base holds because both dialogs
    // opened in this test derive from it.
    EstablecerEjecutorModal([&](QDialog& d_) {
        QDialog* d = &d_;
        auto* f = static_cast<TFormCondicionVar*>(d);
        sCajaVista = d->findChild<QPlainTextEdit*>()->toPlainText();
        sTitulo = d->windowTitle();
        sPrompt = f->Label1->text();
        d->findChild<QPlainTextEdit*>()->setPlainText(sCajaVista + QStringLiteral(" OR EDAD=1"));
        f->btnAceptarClick();
        return d->result();
    });
    // The map works in both directions: sCondicion enters in its stored form and is overwritten
    // with the accepted text.
    QVariantMap p{{QStringLiteral("sCondicion"), QStringLiteral("EDAD>1 Y EDAD<5")},
                  {QStringLiteral("sCaption"), QStringLiteral("Ocultar panel")},
                  {QStringLiteral("sPrompt"), QStringLiteral("Condición para ocultar el panel")}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormOcultar"), nullptr, p), QDialog::Accepted);
    // The stored Spanish "Y" is shown as "AND" under the English interface.
    EXPECT_EQ(sCajaVista, QStringLiteral("EDAD>1 AND EDAD<5"));
    EXPECT_EQ(sTitulo, QStringLiteral("Ocultar panel"));
    EXPECT_EQ(sPrompt, QString::fromUtf8("Condición para ocultar el panel"));
    EXPECT_EQ(p.value(QStringLiteral("sCondicion")).toString(), QStringLiteral("EDAD>1 AND EDAD<5 OR EDAD=1"));
    QVariantMap h{{QStringLiteral("sCondicion"), QStringLiteral("EDAD=2")}, {QStringLiteral("nNumVar"), 13}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormDeshabilitar"), nullptr, h), QDialog::Accepted);
    // With no sCaption in the map the dialog keeps its own title, even though nNumVar is given.
    EXPECT_EQ(sTitulo, QStringLiteral("Deshabilitar variable "));
    EXPECT_EQ(h.value(QStringLiteral("sCondicion")).toString(), QStringLiteral("EDAD=2 OR EDAD=1"));
    // The modal hook above writes to locals of this test by reference, so it must not be called
    // after they are gone.
    ReiniciarAbridores();
}

TEST_F(CondicionesVar, CaptionsAjusteYSalidas)
{
    TFormOcultar o;
    EXPECT_EQ(o.windowTitle(), QStringLiteral("Ocultar variable "));
    EXPECT_EQ(o.Label1->text(), QString::fromUtf8("Condición para ocultar la variable:"));
    TFormDeshabilitar d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Deshabilitar variable "));
    EXPECT_EQ(d.Label1->text(), QString::fromUtf8("Condición para habilitar la variable:"));
    // Only the hide dialog selects its text when shown.
    o.PonerCondicion(QStringLiteral("EDAD=1"));
    d.PonerCondicion(QStringLiteral("EDAD=1"));
    o.show();
    d.show();
    // The selection is made as part of showing the dialog, so pending events are handled before it
    // is checked.
    QApplication::processEvents();
    EXPECT_TRUE(o.EdtOcultar->textCursor().hasSelection());
    EXPECT_FALSE(d.Edtdeshabilitar->textCursor().hasSelection());
    o.hide();
    d.hide();
    for (TFormCondicionVar* f : std::initializer_list<TFormCondicionVar*>{&o, &d}) {
        f->show();
        QApplication::processEvents();
        // The fit of the texts is measured while the dialog is on screen, after its layout has
        // settled; the ways out are tried once it is hidden.
        EXPECT_TRUE(TextosQueNoCaben(f).isEmpty()) << TextosQueNoCaben(f).join(u'\n').toStdString();
        f->hide();
        EXPECT_TRUE(SalidasQueFallan(f).isEmpty()) << SalidasQueFallan(f).join(u'\n').toStdString();
    }
}
