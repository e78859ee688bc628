// The action-button assistant: the button code its choices give, the checks
// before it is written, and the dialog that stores it in a new text.
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "TestSupport.h"

#include "common_ui/RegistroDialogos.h"
#include "common_ui/SelectorArchivos.h"
#include "dialogs/wizards/CodigoBoton.h"
#include "dialogs/wizards/FRAsisBot.h"
#include "dialogs/wizards/RegistroAsistentes.h"
#include "editing/Componentes.h"
#include "editing/Paginas.h"
#include "editing/Preguntas.h"
#include "editing/RegistroVariables.h"
#include "model/EstudioActual.h"
#include "model/TEstilo.h"
#include "model/TEstudioQue.h"
#include "model/TTexto.h"
#include "persistence/AperturaEstudio.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Every test starts from a new study with page 1, question P1 on it and the categorical variable
// P3. The dialog is built on page 1, question 1, and lookups find P3, while names such as P9 or
// NOHAY stay unknown. The study, the message list and the installed hooks are global, so the tests
// read results from them rather than from return values.
class AsisBot : public ::testing::Test {
protected:
    void SetUp() override
    {
        NuevoEstudio(QStringLiteral("Prueba"));
        CreaRegistros();
        AnyadePagina(QStringLiteral("Pantalla 1"));
        NuevaPregunta(1, QStringLiteral("P1"));
        NuevaVariable(QStringLiteral("P3"), tvCatNom, true);
        // Building the study may already have marked it as changed. Clearing the mark here lets
        // the tests tell a change made by the dialog (true after Aceptar) from none (false after
        // Cancelar).
        DameEstudio()->fModificado = false;
    }
    void TearDown() override
    {
        ReiniciarAbridores();
        // The image test installs a selector whose lambda refers to its local variables, so it
        // must not stay installed once that test has ended.
        EstablecerSelectorArchivos({});
        ReiniciarEstadoEdicion();
    }
    // Joins each message as text/caption, one per line, so a single comparison checks the texts,
    // the captions, their number and their order.
    QString Avisos() const
    {
        QStringList l;
        for (const TMensaje& m : men.mensajes) l << m.sTexto + u'/' + m.sCaption;
        return l.join(u'\n');
    }

    TRegistroMensajes men{nResAceptar};
};

// Sets the kind and leaves the rest at the struct's defaults. The expected codes show what those
// are: default text, default image and fEliminar true.
TEleccionBoton Boton(int n)
{
    TEleccionBoton b;
    b.nBoton = n;
    return b;
}

// Serves both as the window title and as the caption of the dialog's warnings, hence the shared
// constant.
const QString sCaption = QStringLiteral("Asistente de creación de botones de acción");

}   // namespace

// The position in aBotones is the kind number and also the row of comboBoton, so moving an entry
// would change what a chosen row writes. The two lists here pin that order.
TEST(CodigoBoton, LasDieciseisEntradas)
{
    const char* const nombres[] = {"Anterior", "Siguiente", "Rechazar", "Rechazar por lista", "Aplazar", "Ajustar",
                                   "Centrar", "Eliminar Zoom", "Zoom más", "Zoom menos", "Ver datos entrevista",
                                   "Seleccionar idioma", "Pausar entrevista", "Ver tarjeta", "Ver observaciones",
                                   "Asignar valor"};
    const char* const codigos[] = {"BOTONANTERIOR", "BOTONSIGUIENTE", "BOTONRECHAZAR", "BOTONRECHAZARLISTA",
                                   "BOTONAPLAZAR", "BOTONAJUSTAR", "BOTONCENTRAR", "BOTONZOOMSIN", "BOTONZOOM+",
                                   "BOTONZOOM-", "BOTONDATOS", "BOTONIDIOMA", "BOTONPAUSAR", "BOTONTARJETA",
                                   "BOTONOBSERVACIONES", "BOTON"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_STREQ(aBotones[size_t(i)].sNombre, nombres[i]) << i;
        EXPECT_STREQ(aBotones[size_t(i)].sCodigo, codigos[i]) << i;
        // Entry 15 is left out because its code has another shape, with variable, value and flag,
        // as in "#BOTON||P3|2|||true#". Gramatica covers it.
        if (i < 15) {
            // Entry 8, for example, gives "#BOTONZOOM+|Zoom más#". The names go through fromUtf8
            // because some have accents; the codes are plain ASCII.
            EXPECT_EQ(GeneraCodigoBoton(Boton(i)),
                      u'#' + QString::fromLatin1(codigos[i]) + u'|' + QString::fromUtf8(nombres[i]) + u'#')
                << i;
        }
    }
}

// The code reads #code|text|image|size#. Unused parts at the end are dropped with their bar, but
// an empty text keeps its place when an image follows, as in "#BOTONANTERIOR||img.png|width=40#".
TEST(CodigoBoton, Gramatica)
{
    // Starts from a fresh choice for each row and applies the row's change to it, so no row
    // inherits settings from another.
    auto con = [](int n, std::function<void(TEleccionBoton&)> f) {
        TEleccionBoton b = Boton(n);
        f(b);
        return b;
    };
    // The sizes are passed as text because the blanks around them matter: " 40" and "30 " must
    // come out as width=40;height=30.
    auto imagen = [](TEleccionBoton& b, const char* sAncho, const char* sAlto) {
        b.nImagen = nImagenPerso;
        b.sImagen = QStringLiteral("img.png");
        b.sAncho = QString::fromLatin1(sAncho);
        b.sAlto = QString::fromLatin1(sAlto);
    };
    // Kind -1 is what the list gives with nothing chosen, and 16 is one past the last entry. Both
    // must give an empty code instead of reading outside the table.
    const struct {
        const char* sNombre;
        TEleccionBoton b;
        const char* sCodigo;
    } casos[] = {
        {"ninguno", Boton(-1), ""},
        {"fuera de tabla", Boton(16), ""},
        {"siguiente", Boton(1), "#BOTONSIGUIENTE|Siguiente#"},
        {"sin texto, ancho 40", con(0, [&](auto& b) { b.nTexto = nTextoSin; imagen(b, "40", ""); }),
         "#BOTONANTERIOR||img.png|width=40#"},
        {"solo alto", con(1, [&](auto& b) { imagen(b, "", "30"); }), "#BOTONSIGUIENTE|Siguiente|img.png|height=30#"},
        {"ancho y alto", con(1, [&](auto& b) { imagen(b, " 40", "30 "); }),
         "#BOTONSIGUIENTE|Siguiente|img.png|width=40;height=30#"},
        {"sin tamano", con(1, [&](auto& b) { imagen(b, "", ""); }), "#BOTONSIGUIENTE|Siguiente|img.png#"},
        {"sin imagen", con(2, [](auto& b) { b.nImagen = nImagenSin; }), "#BOTONRECHAZAR|Rechazar|noimagen#"},
        {"texto propio", con(8, [](auto& b) { b.nTexto = nTextoPerso; b.sTexto = QStringLiteral("Más"); }),
         "#BOTONZOOM+|Más#"},
        {"asignar", con(15, [](auto& b) { b.sVariable = QStringLiteral("P3"); b.sValor = QStringLiteral("2"); }),
         "#BOTON||P3|2|||true#"},
        {"asignar con texto y no", con(15, [&](auto& b) {
             // For "Asignar valor" the fields are text, variable, value, two empty ones and the
             // flag, which gives "#BOTON|Pulse|P3|2|||false#".
             b.sTexto = QStringLiteral("Pulse");
             b.sVariable = QStringLiteral("P3");
             b.sValor = QStringLiteral("2");
             // Written as the last field. It is true unless changed, so this row is the one that
             // shows "false".
             b.fEliminar = false;
             b.nTexto = nTextoSin;   // forced to the custom text
             imagen(b, "1", "2");    // and to the default image
         }),
         "#BOTON|Pulse|P3|2|||false#"},
    };
    for (const auto& c : casos) EXPECT_EQ(GeneraCodigoBoton(c.b), QString::fromUtf8(c.sCodigo)) << c.sNombre;
}

// Two separate checks return an empty string when all is well and the warning text otherwise.
// CompruebaAsignarValor looks at the variable and the value; CompruebaPartesBoton looks for parts
// that would spoil the code.
TEST_F(AsisBot, ComprobacionesAntesDelCodigo)
{
    auto asignar = [](const char* sVar, const char* sValor) {
        TEleccionBoton b = Boton(nBotonAsignar);
        b.sVariable = QString::fromLatin1(sVar);
        b.sValor = QString::fromLatin1(sValor);
        return b;
    };
    EXPECT_EQ(CompruebaAsignarValor(asignar("P3", "2")), QString());
    // The variable is found whatever the case of its letters: p3 matches P3.
    EXPECT_EQ(CompruebaAsignarValor(asignar("p3", "2")), QString());
    EXPECT_EQ(CompruebaAsignarValor(asignar("P9", "2")), QStringLiteral("No encontrada en el estudio la variable P9"));
    EXPECT_EQ(CompruebaAsignarValor(asignar("P3", "")), QStringLiteral("Valor incorrecto"));
    // This choice has an unknown variable and no value, yet it passes once the kind is 1, since
    // the check applies to nBotonAsignar alone.
    TEleccionBoton otro = asignar("P9", "");
    otro.nBoton = 1;
    EXPECT_EQ(CompruebaAsignarValor(otro), QString());
    // Parts that would break the code.
    const struct {
        // A bar separates the fields and a hash ends the code, so neither may appear inside a
        // part. Only parts that will be written count: with kind 1, "a#" as text passes while the
        // default text is in use, but "#" fails once the custom text is chosen. In the same way
        // the word "Ancho" is accepted as a width as long as the image is not custom.
        const char* sNombre;
        std::function<void(TEleccionBoton&)> f;
        bool fMal;
    } casos[] = {
        {"limpio", [](auto&) {}, false},
        {"texto con barra", [](auto& b) { b.sTexto = QStringLiteral("a|b"); }, true},
        {"texto con almohadilla sin usar", [](auto& b) { b.nBoton = 1; b.sTexto = QStringLiteral("a#"); }, false},
        {"texto propio con almohadilla", [](auto& b) { b.nBoton = 1; b.nTexto = nTextoPerso; b.sTexto = QStringLiteral("#"); }, true},
        {"variable con barra", [](auto& b) { b.sVariable = QStringLiteral("P|3"); }, true},
        {"valor con almohadilla", [](auto& b) { b.sValor = QStringLiteral("2#"); }, true},
        {"imagen con barra", [](auto& b) { b.nBoton = 1; b.nImagen = nImagenPerso; b.sImagen = QStringLiteral("a|b.png"); }, true},
        {"ancho no entero", [](auto& b) { b.nBoton = 1; b.nImagen = nImagenPerso; b.sAncho = QStringLiteral("4.5"); }, true},
        {"alto negativo", [](auto& b) { b.nBoton = 1; b.nImagen = nImagenPerso; b.sAlto = QStringLiteral("-3"); }, true},
        {"alto con blancos", [](auto& b) { b.nBoton = 1; b.nImagen = nImagenPerso; b.sAlto = QStringLiteral(" 30 "); }, false},
        {"marcador sin imagen propia", [](auto& b) { b.nBoton = 1; b.sAncho = QStringLiteral("Ancho"); }, false},
    };
    // Each row starts from a valid assignment of 2 to P3, so a refusal can come only from the
    // row's own change.
    for (const auto& c : casos) {
        TEleccionBoton b = asignar("P3", "2");
        c.f(b);
        EXPECT_EQ(CompruebaPartesBoton(b), c.fMal ? QStringLiteral("Valor incorrecto") : QString()) << c.sNombre;
    }
}

// Walks one dialog through a chain of choices. Each step relies on the state left by the one
// before, so the order of the blocks matters.
TEST_F(AsisBot, ControlesYHabilitados)
{
    // The two numbers are page and question. The text already exists after construction, before
    // the dialog is shown.
    TFormAsisBot f(nullptr, 1, 1);
    ASSERT_TRUE(f.Text);
    EXPECT_EQ(f.windowTitle(), sCaption);
    EXPECT_EQ(f.EditEstilo->text(), QString());   // no style proposed
    // Called directly because this test never shows the window; it fills the list of kinds.
    f.FormShow();
    ASSERT_EQ(f.comboBoton->count(), 16);
    EXPECT_EQ(f.comboBoton->itemText(8), QStringLiteral("Zoom más"));
    EXPECT_EQ(f.comboBoton->currentIndex(), -1);
    EXPECT_EQ(f.MemoText->toPlainText(), QString());   // filling the list wrote no code
    EXPECT_EQ(f.Combotexto->currentIndex(), nTextoDefecto);
    EXPECT_EQ(f.Comboimagen->currentIndex(), nImagenDefecto);
    EXPECT_FALSE(f.edittextoperso->isEnabled());
    EXPECT_FALSE(f.GrupAsignar->isEnabled());
    EXPECT_EQ(f.CmbEliminar->currentText(), QStringLiteral("Sí"));
    // The casts give the braced list a single element type, as the boxes and the button are of
    // different widget classes.
    for (QWidget* w : {(QWidget*)f.editImg, (QWidget*)f.btnfichero, (QWidget*)f.ediancho, (QWidget*)f.Edialto})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    // "Ancho" and "Alto" are real contents of the boxes, not Qt placeholder text, so they have to
    // be removed before a size is read.
    EXPECT_EQ(f.ediancho->text(), QStringLiteral("Ancho"));
    EXPECT_EQ(f.Edialto->text(), QStringLiteral("Alto"));
    // A kind writes its code at once.
    f.comboBoton->setCurrentIndex(1);
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#BOTONSIGUIENTE|Siguiente#"));
    // "Asignar valor" takes the custom text and the default image and opens its group.
    f.Comboimagen->setCurrentIndex(nImagenSin);
    f.comboBoton->setCurrentIndex(nBotonAsignar);
    EXPECT_EQ(f.Combotexto->currentIndex(), nTextoPerso);
    EXPECT_EQ(f.Comboimagen->currentIndex(), nImagenDefecto);
    EXPECT_FALSE(f.Combotexto->isEnabled());
    EXPECT_FALSE(f.Comboimagen->isEnabled());
    EXPECT_TRUE(f.edittextoperso->isEnabled());
    EXPECT_TRUE(f.GrupAsignar->isEnabled());
    // Choosing a kind writes the code without checking it: variable and value are still empty here
    // and no warning appears. The checks come with "&Actualizar" and Aceptar.
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#BOTON||||||true#"));
    f.comboBoton->setCurrentIndex(0);
    EXPECT_TRUE(f.Combotexto->isEnabled());
    EXPECT_TRUE(f.edittextoperso->isEnabled());   // still "Personalizado"
    EXPECT_FALSE(f.GrupAsignar->isEnabled());
    f.Combotexto->setCurrentIndex(nTextoSin);
    EXPECT_FALSE(f.edittextoperso->isEnabled());
    // The custom image: the boxes open, the size placeholders go, typed sizes stay.
    f.Comboimagen->setCurrentIndex(nImagenPerso);
    for (QWidget* w : {(QWidget*)f.editImg, (QWidget*)f.btnfichero, (QWidget*)f.ediancho, (QWidget*)f.Edialto})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f.ediancho->text(), QString());
    EXPECT_EQ(f.Edialto->text(), QString());
    // A typed size must survive switching the custom image off and on again; only the placeholder
    // words are cleared.
    f.ediancho->setText(QStringLiteral("40"));
    f.Comboimagen->setCurrentIndex(nImagenDefecto);
    EXPECT_FALSE(f.ediancho->isEnabled());
    f.Comboimagen->setCurrentIndex(nImagenPerso);
    EXPECT_EQ(f.ediancho->text(), QStringLiteral("40"));
    f.editImg->setText(QStringLiteral("b.png"));
    // btnActClick returns true when the code was written.
    ASSERT_TRUE(f.btnActClick());
    // The text choice is still nTextoSin, hence the empty second field, and the height box is
    // empty, so just the width appears.
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#BOTONANTERIOR||b.png|width=40#"));
    EXPECT_TRUE(men.mensajes.isEmpty());
}

// Goes through the refusals first and then accepts, all in the same dialog, to show that a refused
// Aceptar leaves it open and usable.
TEST_F(AsisBot, AceptarGuardaElCodigoRegenerado)
{
    TFormAsisBot f(nullptr, 1, 1);
    // open() returns at once, unlike exec(), so the test can go on and click the buttons itself.
    f.open();
    QApplication::processEvents();
    // No kind chosen, memo typed by hand: nothing happens.
    f.MemoText->setPlainText(QStringLiteral("#A mano#"));
    f.btnAct->click();
    f.btnTerm->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#A mano#"));
    EXPECT_TRUE(men.mensajes.isEmpty());
    // An unknown variable blocks "&Actualizar" and Aceptar.
    f.comboBoton->setCurrentIndex(nBotonAsignar);
    f.EdtVariable->setText(QStringLiteral("NOHAY"));
    f.EdtValor->setText(QStringLiteral("2"));
    // Choosing the kind has just rewritten the memo. The hand-typed text is put back as a marker:
    // if it is still there after the clicks, nothing was written.
    f.MemoText->setPlainText(QStringLiteral("#A mano#"));
    f.btnAct->click();
    f.btnTerm->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#A mano#"));
    // Two equal warnings, one for each button pressed.
    EXPECT_EQ(Avisos(), QStringLiteral("No encontrada en el estudio la variable NOHAY/") + sCaption + u'\n' +
                            QStringLiteral("No encontrada en el estudio la variable NOHAY/") + sCaption);
    men.mensajes.clear();
    // A part that would break the code: a warning and nothing written.
    f.EdtVariable->setText(QStringLiteral("P3"));
    f.edittextoperso->setText(QStringLiteral("a|b"));
    f.btnTerm->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.MemoText->toPlainText(), QStringLiteral("#A mano#"));
    EXPECT_EQ(Avisos(), QStringLiteral("Valor incorrecto/") + sCaption);
    // The hand edit gives way to the code of the choices.
    f.edittextoperso->setText(QStringLiteral("Pulse"));
    f.btnTerm->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    TTexto* t = DameTexto(1, 1, 1);
    // Aceptar keeps the text object made by the constructor; it is now text 1 of question 1 on
    // page 1.
    ASSERT_EQ(t, f.Text);
    EXPECT_EQ(t->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("#BOTON|Pulse|P3|2|||true#"));
    EXPECT_EQ(t->nTipo, 1);
    EXPECT_EQ(t->sClase, QString());
    // Without a style the text takes position 35, 35 and size 15 by 15. The next test shows a
    // style replacing these.
    EXPECT_EQ(t->PosX, 35);
    EXPECT_EQ(t->PosY, 35);
    EXPECT_EQ(t->LongX, 15);
    EXPECT_EQ(t->LongY, 15);
    EXPECT_TRUE(DameEstudio()->fModificado);
}

TEST_F(AsisBot, EstiloDelEstudioYFicheroDeImagen)
{
    auto est = std::make_unique<TEstilo>();
    est->Nombre = QStringLiteral("Botones");
    est->ID = 4;
    est->PosX = 1;
    est->PosY = 2;
    est->LongX = 30;
    est->LongY = 10;
    // The list takes ownership and est is null from here on, so the style's values have to be set
    // before this line.
    DameEstudio()->ListEstilos.Add(std::move(est));
    QTemporaryDir dir;
    PonCarpetaEstudio(dir.path() + u'/');
    // The picture starts in a folder other than the study's, so finding it in the study folder
    // later shows that it was copied there.
    QTemporaryDir origen;
    QImage im(4, 4, QImage::Format_RGB32);
    im.fill(Qt::blue);
    ASSERT_TRUE(im.save(origen.path() + QStringLiteral("/flecha.png")));
    TPeticionArchivo pedido;
    // Stands in for the file dialog: it keeps the request for the checks below and answers with
    // the path of the picture.
    EstablecerSelectorArchivos([&](const TPeticionArchivo& p) {
        pedido = p;
        TRespuestaArchivo r;
        r.fCancelado = false;
        r.sRuta = origen.path() + QStringLiteral("/flecha.png");
        r.nIndice = 1;
        return r;
    });
    TFormAsisBot f(nullptr, 1, 1);
    f.FormShow();
    f.comboBoton->setCurrentIndex(1);
    f.Comboimagen->setCurrentIndex(nImagenPerso);
    f.btnfichero->click();
    EXPECT_EQ(pedido.nIndice, 1);
    ASSERT_FALSE(pedido.slFiltros.isEmpty());
    EXPECT_EQ(pedido.slFiltros[0], QStringLiteral("All (*.gif *.jpg *.jpeg *.bmp *.png)"));
    // The box gets the bare file name, without the folder, and that name goes into the code.
    EXPECT_EQ(f.editImg->text(), QStringLiteral("flecha.png"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + QStringLiteral("/flecha.png")));
    f.EditEstilo->setText(QStringLiteral("Botones"));
    f.btnTerm->click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // Choosing the custom image cleared "Ancho" and "Alto", and nothing was typed since, so the
    // code has no size part.
    EXPECT_EQ(f.Text->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("#BOTONSIGUIENTE|Siguiente|flecha.png#"));
    // The style is typed by name but stored by its ID: "Botones" becomes 4. Its position and size
    // replace the defaults.
    EXPECT_EQ(f.Text->nEstilo, 4);
    EXPECT_EQ(f.Text->LongX, 30);
    EXPECT_EQ(f.Text->PosY, 2);
}

TEST_F(AsisBot, SalidasSinAceptarDejanElEstudio)
{
    // Taken before any dialog exists, because leaving without accepting must bring both values
    // back along with the list of texts.
    const int nID = DameEstudio()->ID, nTex = DameEstudio()->nTex;
    const std::pair<const char*, std::function<void(TFormAsisBot&)>> salidas[] = {
        {"Cancelar", [](TFormAsisBot& f) { f.btnCancel->click(); }},
        {"Escape", [](TFormAsisBot& f) { QTest::keyClick(f.comboBoton, Qt::Key_Escape); }},
        {"cierre", [](TFormAsisBot& f) { f.close(); }},
    };
    // The three ways out share one study, so a text left behind by one of them would also upset
    // the count of the next.
    for (const auto& [sVia, salir] : salidas) {
        TFormAsisBot f(nullptr, 1, 1);
        f.open();
        QApplication::processEvents();
        f.comboBoton->setCurrentIndex(2);
        // The new text is already in the study while the dialog is open; leaving has to take it
        // out again.
        ASSERT_EQ(NumTextos(1, 1), 1) << sVia;
        salir(f);
        EXPECT_FALSE(f.isVisible()) << sVia;
        EXPECT_EQ(f.result(), QDialog::Rejected) << sVia;
        EXPECT_EQ(NumTextos(1, 1), 0) << sVia;
        EXPECT_EQ(DameEstudio()->ID, nID) << sVia;
        EXPECT_EQ(DameEstudio()->nTex, nTex) << sVia;
        EXPECT_FALSE(DameEstudio()->fModificado) << sVia;
    }
}

TEST_F(AsisBot, TextosCabenYSalidasComoCancelar)
{
    TFormAsisBot f(nullptr, 1, 1);
    f.show();
    QApplication::processEvents();
    // The list after << is built only when the check fails, so a passing run calls
    // TextosQueNoCaben once.
    EXPECT_TRUE(TextosQueNoCaben(&f).isEmpty()) << TextosQueNoCaben(&f).join(u'\n').toStdString();
    // A picture is saved only when the environment variable names a folder. The entries are valid,
    // so "&Actualizar" shows a complete code in it.
    if (const QString sDir = qEnvironmentVariable("VORLITH_CAPTURAS"); !sDir.isEmpty()) {
        f.comboBoton->setCurrentIndex(nBotonAsignar);
        f.edittextoperso->setText(QStringLiteral("Sí, acepto"));
        f.EdtVariable->setText(QStringLiteral("P3"));
        f.EdtValor->setText(QStringLiteral("1"));
        f.btnAct->click();
        QApplication::processEvents();
        f.grab().save(sDir + QStringLiteral("/asistente-boton.png"));
    }
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty()) << SalidasQueFallan(&f).join(u'\n').toStdString();
    // The dialog object still exists here, so the text was removed by the ways out and not by the
    // destructor.
    EXPECT_EQ(NumTextos(1, 1), 0);
}

TEST_F(AsisBot, PorSuNombreDeClase)
{
    RegistrarDialogosAsistentes();
    // Replaces the modal loop, which would otherwise wait for a user. It receives the dialog made
    // from its class name, works it and returns its result.
    EstablecerEjecutorModal([](QDialog& d) {
        auto* f = qobject_cast<TFormAsisBot*>(&d);
        // A dialog of another class ends as Rejected and fails the check below, instead of using a
        // null pointer. The int cast gives both returns of the lambda the same type.
        if (!f) return int(QDialog::Rejected);
        f->show();
        f->comboBoton->setCurrentIndex(1);
        f->btnTerm->click();
        return f->result();
    });
    // The page and question given to the constructor elsewhere travel here as named parameters.
    QVariantMap p{{QStringLiteral("nPag"), 1}, {QStringLiteral("nPreg"), 1}};
    EXPECT_EQ(AbrirDialogo(QStringLiteral("TFormAsisBot"), nullptr, p), QDialog::Accepted);
    ASSERT_EQ(NumTextos(1, 1), 1);
    EXPECT_EQ(DameTexto(1, 1, 1)->RetornaTexto(gEdicion.nIdiomaEdicion), QStringLiteral("#BOTONSIGUIENTE|Siguiente#"));
}
