/*
 * Exercises two dialogs: the properties of an image, sound or video, where a new name must be free
 * and well formed before it is carried through the study, and the font chooser. In the first, a
 * Mostrar call binds the component and Aceptar checks and writes the name in the edit box. In the
 * second, Mostrar copies the Fuente member into the controls and the accept button copies them
 * back, so Fuente has to be set before Mostrar. Both fixtures reset the shared dialog openers
 * before and after each test, because tests replace them with functions of their own.
 */
#include "dialogs/fields/FRFuente.h"
#include "dialogs/fields/FRPropsMultim.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common/EstilosTexto.h"
#include "common_ui/EnlacesApp.h"
#include "common_ui/RegistroDialogos.h"
#include "dialogs/fields/RegistroCampos.h"
#include "editing/SaltosFiltros.h"
#include "model/TImagen.h"
#include "model/TSonido.h"
#include "model/TVideo.h"
#include "editing/RegistroVariables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

namespace {

// Gives each test a question with a numeric variable, two images, a sound and a video. With two
// images one can clash with the other's name, and working on the second shows that position 0 is
// not taken by default.
class Medios : public EntornoEdicion {
protected:
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ReiniciarEnlacesApp();
        ReiniciarAbridores();
        NuevaPregunta(1, QStringLiteral("Q1"));
        nEdad = NuevaVariable(QStringLiteral("EDAD"), tvNumMet, true);
        AnyadeVariablePreg(1, 1, nEdad);
        NuevaImagen(1, 1, QString());
        NuevaImagen(1, 1, QString());
        NuevoSonido(1, 1, QString());
        NuevoVideo(1, 1, QString());
        // The images are created without a name and get one here, since the tests look for clashes
        // and jumps by these exact texts.
        DameImagenRegistro(0)->sNombre = QStringLiteral("IMG0");
        DameImagenRegistro(1)->sNombre = QStringLiteral("IMG1");
    }
    void TearDown() override
    {
        // The links and openers may hold functions that refer to a finished test's local
        // variables, so they go before the base fixture is taken down.
        ReiniciarAbridores();
        ReiniciarEnlacesApp();
        EntornoEdicion::TearDown();
    }
    int nEdad = -1;
};

}   // namespace

TEST_F(Medios, TextosPorClase)
{
    struct {
        int n;
        const char* sCaption;
        const char* sEtiqueta;
    } casos[] = {{0, "Propiedades del vídeo", "Nombre vídeo"},
                 {1, "Propiedades del sonido", "Nombre sonido"},
                 {2, "Propiedades de la imagen", "Nombre imagen"}};
    for (const auto& c : casos) {
        TFormPropsMultim f;
        if (c.n == 0) f.MostrarVideo(DameVideoRegistro(0));
        if (c.n == 1) f.MostrarSonido(DameSonidoRegistro(0));
        if (c.n == 2) f.MostrarImagen(DameImagenRegistro(1));
        EXPECT_EQ(f.windowTitle(), U(c.sCaption));
        EXPECT_EQ(f.Label1->text(), U(c.sEtiqueta));
        // sVarAnt keeps the name as it was on opening, which at this point is still the text in
        // the box.
        EXPECT_EQ(f.sVarAnt, f.EditNomVar->text());
        f.show();
        QApplication::processEvents();
        EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
        f.hide();
        EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    }
}

// The notices quote the name in capitals although it was typed in lower case. So "edad" clashes
// with the variable EDAD and "img0" with the other image, while "1A" is refused for its form.
TEST_F(Medios, NombreRechazadoNoCambiaNada)
{
    TImagen* img = DameImagenRegistro(1);
    struct {
        const char* sNombre;
        const char* sAviso;
    } casos[] = {
        {"edad", "EDAD:  Ya existe"},
        {"img0", "IMG0: Existe una imagen, vídeo o sonido con el mismo nombre."},
        {"1A", "1A: El nombre no es correcto.\rSólo permite letras, números y subrayados"},
    };
    for (const auto& c : casos) {
        mensajes.mensajes.clear();
        TFormPropsMultim f;
        f.MostrarImagen(img);
        f.EditNomVar->setText(QLatin1String(c.sNombre));
        // open() returns at once, unlike exec(), so the test can press the button itself and then
        // see whether the window stayed up.
        f.open();
        f.btnAceptarClick();
        EXPECT_TRUE(f.isVisible());
        // Stops here when there is no message, because the next lines read the first one.
        ASSERT_EQ(mensajes.mensajes.size(), 1) << c.sNombre;
        EXPECT_EQ(mensajes.mensajes[0].sTexto, U(c.sAviso));
        EXPECT_EQ(mensajes.mensajes[0].sCaption, QStringLiteral("Nombre"));
        EXPECT_EQ(img->sNombre, QStringLiteral("IMG1"));
        f.reject();
    }
}

// A component outside its registry does not take element 0's name for its own.
TEST_F(Medios, FueraDelRegistro)
{
    TImagen suelta;
    suelta.sNombre = QStringLiteral("SUELTA");
    TFormPropsMultim f;
    f.MostrarImagen(&suelta);
    // -1 marks a component that was not found. Were it 0, the name IMG0 typed next would pass for
    // the component's own and be accepted.
    EXPECT_EQ(f.NumRegistro(), -1);
    f.EditNomVar->setText(QStringLiteral("IMG0"));
    EXPECT_FALSE(f.Aceptar());
    EXPECT_EQ(suelta.sNombre, QStringLiteral("SUELTA"));
}

TEST_F(Medios, RenombrarLlevaElNombrePorElEstudio)
{
    TImagen* img = DameImagenRegistro(1);
    // Gives the image an element number that the view link must receive along with the new name.
    img->nEle = 4;
    // A jump from EDAD to IMG1 gives the rename a reference to follow.
    NuevoSalto(nEdad, QStringLiteral("IMG1"), QString(), QString(), QStringLiteral("var"), -1, false);
    QList<std::pair<int, QString>> vistas;
    gEnlacesApp.NombrarEnVistas = [&](int nEle, int, const QString& s) { vistas.append({nEle, s}); };
    {
        // Unchanged: nothing carried, the study untouched.
        TFormPropsMultim f;
        f.MostrarImagen(img);
        // Cleared so that the flag checked below can only come from Aceptar.
        Est().fModificado = false;
        ASSERT_TRUE(f.Aceptar());
        EXPECT_FALSE(Est().fModificado);
    }
    TFormPropsMultim f;
    f.MostrarImagen(img);
    f.EditNomVar->setText(QStringLiteral("foto"));
    // value(0) yields an empty message when none was recorded, so the failure text can be built
    // either way.
    ASSERT_TRUE(f.Aceptar()) << mensajes.mensajes.value(0).sTexto.toStdString();
    EXPECT_EQ(img->sNombre, QStringLiteral("FOTO"));
    QString sDestino;
    DameDestinoSalto(nEdad, 0, QStringLiteral("var"), sDestino);
    EXPECT_EQ(sDestino, QStringLiteral("FOTO"));
    EXPECT_TRUE(Est().fModificado);
    // This is the second entry the link received; value() gives an empty pair if there are fewer,
    // which fails the comparison without reading past the end.
    EXPECT_EQ(vistas.value(1), (std::pair<int, QString>{4, QStringLiteral("FOTO")}));
    // The opener by class name: the sound found by its name.
    RegistrarDialogosCampos();
    // Takes the place of the modal loop: it types the name, presses accept and returns the result,
    // so nothing waits for a user. The cast holds because the opener called below creates this
    // class.
    EstablecerEjecutorModal([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("EditNomVar"))->setText(QStringLiteral("musica"));
        static_cast<TFormPropsMultim&>(d).btnAceptarClick();
        return d.result();
    });
    QVariantMap p{{QStringLiteral("nTipo"), 7}, {QStringLiteral("sNombre"), DameSonidoRegistro(0)->sNombre}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormPropsMultim"), nullptr, p), QDialog::Accepted);
    EXPECT_EQ(DameSonidoRegistro(0)->sNombre, QStringLiteral("MUSICA"));
    // The caller learns the new name from the same entry of the map in which it sent the old one.
    EXPECT_EQ(p.value(QStringLiteral("sNombre")).toString(), QStringLiteral("MUSICA"));
}

namespace {

class Fuente : public ::testing::Test {
protected:
    void SetUp() override { ReiniciarAbridores(); }
    void TearDown() override { ReiniciarAbridores(); }
};

}   // namespace

TEST_F(Fuente, MostrarYAceptar)
{
    TFormFuente f;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fuente"));
    ASSERT_EQ(f.eFuente->count(), 16);
    EXPECT_EQ(f.eFuente->itemText(0), QStringLiteral("Arial, Helvetica, sans-serif"));
    EXPECT_EQ(f.eFuente->maxVisibleItems(), 10);
    EXPECT_EQ(f.ListBoxTamano->count(), 16);
    // The family is taken from position 3 of FuentesWeb so that the combo box must open on index
    // 3.
    f.Fuente = {FuentesWeb().value(3), 14, 0x0000FF, fsBold | fsItalic | fsUnderline};
    f.Mostrar();
    EXPECT_EQ(f.eFuente->currentIndex(), 3);
    EXPECT_EQ(f.EditTamano->text(), QStringLiteral("14"));
    // Bold and italic merge into one style text, while underline and strikeout have their own
    // check boxes.
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Negrita cursiva"));
    EXPECT_TRUE(f.Chksubrayado->isChecked());
    EXPECT_FALSE(f.ChkTachado->isChecked());
    EXPECT_EQ(f.ColorElegido(), 0x0000FF);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_EQ(SalidasQueFallan(&f), QStringList());
    // Unchanged OK keeps the font.
    const TFuente antes = f.Fuente;
    f.btnAceptarClick();
    EXPECT_EQ(f.Fuente, antes);
}

TEST_F(Fuente, CasosDelEstilo)
{
    TFormFuente f;
    f.Fuente = {QStringLiteral("Comic Neue"), 11, 0, fsItalic};
    f.Mostrar();
    // A family not listed opens on the first and keeps it.
    EXPECT_EQ(f.eFuente->currentIndex(), 0);
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Cursiva"));
    // Clicking an item copies it; typing selects the equal item or none.
    f.estilotext->itemClicked(f.estilotext->item(3));
    EXPECT_EQ(f.EditEstilo->text(), QStringLiteral("Negrita cursiva"));
    f.ChkTachado->setChecked(true);
    // The style joins the flags of the text with those of the check boxes: bold and italic from
    // "Negrita cursiva", strikeout from the box.
    EXPECT_EQ(f.CambiarEstilo(), fsBold | fsItalic | fsStrikeOut);
    f.EditEstilo->setText(QStringLiteral("Negrita"));
    EXPECT_EQ(f.estilotext->currentRow(), 2);
    EXPECT_EQ(f.CambiarEstilo(), fsBold | fsStrikeOut);
    f.EditEstilo->setText(QStringLiteral("Gruesa"));
    // "Gruesa" equals no item, so it adds no flag and the strikeout alone remains.
    EXPECT_EQ(f.CambiarEstilo(), fsStrikeOut);
    // Only digits reach the size; an empty size keeps the font's.
    f.EditTamano->clear();
    // Real key events are needed here, since setText on a QLineEdit does not pass through its
    // validator; the "a" is dropped and "12" remains.
    QTest::keyClicks(f.EditTamano, QStringLiteral("1a2"));
    EXPECT_EQ(f.EditTamano->text(), QStringLiteral("12"));
    EXPECT_EQ(f.ListBoxTamano->currentItem()->text(), QStringLiteral("12"));
    f.EditTamano->clear();
    f.btnAceptarClick();
    EXPECT_EQ(f.Fuente.Size, 11);
    // The name is read from the combo box, which stood on the first family, so accepting replaces
    // "Comic Neue" even though nobody chose another.
    EXPECT_EQ(f.Fuente.Name, FuentesWeb().value(0));
    EXPECT_EQ(f.Fuente.Style, fsStrikeOut);
}

TEST_F(Fuente, ColorPorElAbridorDeColores)
{
    int nRecibido = -1;
    EstablecerAbridor(QStringLiteral("TColorDialog"), [&](QWidget*, QVariantMap& p) {
        // The colour goes in and comes out under the same key, so it has to be read before it is
        // overwritten.
        nRecibido = p.value(QStringLiteral("nColor")).toInt();
        p[QStringLiteral("nColor")] = 0x123456;
        return int(QDialog::Accepted);
    });
    TFormFuente f;
    f.Fuente.Color = 0x00FF00;
    f.Mostrar();
    f.Colortext->click();
    EXPECT_EQ(nRecibido, 0x00FF00);
    EXPECT_EQ(f.ColorElegido(), 0x123456);
    f.btnAceptarClick();
    // The chosen colour stays in the dialog until accept copies it into Fuente.
    EXPECT_EQ(f.Fuente.Color, 0x123456);
    // Cancelled: the shape keeps its colour.
    EstablecerAbridor(QStringLiteral("TColorDialog"), [](QWidget*, QVariantMap&) { return int(QDialog::Rejected); });
    // The replaced opener answers Rejected, so the colour from the earlier choice must stand.
    f.Colortext->click();
    EXPECT_EQ(f.ColorElegido(), 0x123456);
}
