// The e-mail action text: composing and reading.
#include "dialogs/logic/FRGesCorreo.h"

#include "../../editing/EntornoEdicion.h"
#include "AjusteTextos.h"
#include "SalidaDialogo.h"
#include "common_ui/SelectorArchivos.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The optional fields compare blank as empty: a blank one is not written.
bool Igual(const TDatosCorreo& a, const TDatosCorreo& b)
{
    // Blanks count as empty only when they are all there is: "   " becomes empty, but " b" keeps
    // its leading blank. Only the original needs this, because a field that was not written is
    // read back empty.
    auto o = [](const QString& s) { return s.trimmed().isEmpty() ? QString() : s; };
    // Recipient, subject and body are compared exactly, as their tags are written even when empty.
    // The format is written only along with dynamic attachments, so without them it cannot be
    // recovered and is left out.
    return a.sPara == b.sPara && o(a.sCC) == b.sCC && o(a.sCCO) == b.sCCO && a.sAsunto == b.sAsunto &&
           o(a.sDinamicos) == b.sDinamicos && o(a.sEstaticos) == b.sEstaticos && a.sCuerpo == b.sCuerpo &&
           (a.sDinamicos.trimmed().isEmpty() || a.nFormato == b.nFormato);
}

}   // namespace

TEST(LogicaCorreo, Componer)
{
    // The values follow the field order: recipient, CC, CCO, subject, dynamic and static
    // attachments, body, format. The last row shows the shortest text possible, with just the
    // three compulsory tags.
    struct {
        TDatosCorreo d;
        const char* sTexto;
    } casos[] = {
        {{U("a@b.es"), {}, {}, U("Hola"), {}, {}, U("Cuerpo"), 1}, "#EMAIL#=a@b.es#ASUNTO#=Hola#CUERPO#=Cuerpo"},
        {{U("a"), U("   "), U("c"), U("s"), {}, {}, U("m"), 0}, "#EMAIL#=a#CCO#=c#ASUNTO#=s#CUERPO#=m"},
        {{U("a"), U(" b"), {}, U("s"), U("x.docx"), U("y.pdf"), U("m"), 1},
         "#EMAIL#=a#CC#= b#ASUNTO#=s#ADJUNTODIN#=x.docx#FORMATO#=pdf#ADJUNTOEST#=y.pdf#CUERPO#=m"},
        {{{}, {}, {}, {}, {}, {}, {}, 0}, "#EMAIL#=#ASUNTO#=#CUERPO#="},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ComponerCorreo(c.d), U(c.sTexto));
        TDatosCorreo l;
        ASSERT_TRUE(LeerCorreo(ComponerCorreo(c.d), l));
        EXPECT_TRUE(Igual(c.d, l)) << c.sTexto;
    }
}

TEST(LogicaCorreo, Leer)
{
    TDatosCorreo d;
    // Set beforehand so that the unknown format at the end has a choice to keep.
    d.nFormato = 1;
    // The subject tag is missing, and each of the three compulsory tags is needed for a text to be
    // accepted.
    EXPECT_FALSE(LeerCorreo(U("#EMAIL#=a#CUERPO#=b"), d));
    EXPECT_FALSE(LeerCorreo(QString(), d));
    // Tags out of order: values whose end comes before their start are empty.
    ASSERT_TRUE(LeerCorreo(U("#CUERPO#=m#ASUNTO#=s#EMAIL#=a"), d));
    // The body runs to the end of the text, so it swallows the tags that follow it.
    EXPECT_EQ(d.sCuerpo, U("m#ASUNTO#=s#EMAIL#=a"));
    EXPECT_EQ(d.sPara, QString());
    EXPECT_EQ(d.sAsunto, QString());
    // An unknown format keeps the choice.
    ASSERT_TRUE(LeerCorreo(U("#EMAIL#=a#ASUNTO#=s#ADJUNTODIN#=d#FORMATO#=odt#CUERPO#=m"), d));
    EXPECT_EQ(d.nFormato, 1);
    EXPECT_EQ(d.sDinamicos, U("d"));
}

// Random field texts without tags survive compose, read, compose.
TEST(LogicaCorreo, IdaYVuelta)
{
    // A fixed seed gives the same 500 cases on every run, so a failure can be repeated.
    QRandomGenerator g(7);
    // Hash signs, equals signs and the letters of CC and CCO make fragments that resemble tags;
    // the line breaks must survive as well.
    const QString sLetras = U("ab #=;<>\r\nCCO");
    auto texto = [&] {
        QString s;
        // From 0 to 5 characters, so empty and all-blank fields turn up too.
        const int n = int(g.bounded(6));
        for (int i = 0; i < n; ++i) s += sLetras[int(g.bounded(int(sLetras.size())))];
        return s;
    };
    for (int k = 0; k < 500; ++k) {
        TDatosCorreo d{texto(), texto(), texto(), texto(), texto(), texto(), texto(), int(g.bounded(2))};
        const QString s = ComponerCorreo(d);
        TDatosCorreo l;
        ASSERT_TRUE(LeerCorreo(s, l));
        // The texts are compared, not the structures: an optional field of blanks is dropped by
        // the first compose, so l may differ from d while both give the same text.
        EXPECT_EQ(ComponerCorreo(l), s);
    }
}

using LogicaGesCorreo = EntornoEdicion;

TEST_F(LogicaGesCorreo, DialogoYAdjuntos)
{
    QDir().mkpath(carpeta.Ruta() + U("est"));
    PonCarpetaEstudio(carpeta.Ruta() + U("est/"));
    // The capitals matter: the extension must be accepted as it is, and the copy gets a lower-case
    // name.
    carpeta.Escribir(U("Otro.PDF"), "pdf");
    TFormGesCorreo f(nullptr);
    f.Leer(U("#EMAIL#=a#ASUNTO#=s#ADJUNTODIN#=x.docx#FORMATO#=pdf#ADJUNTOEST#=y.pdf#CUERPO#=m"));
    EXPECT_TRUE(f.rbPdf->isChecked());
    EXPECT_EQ(f.Editestaticos->text(), U("y.pdf"));
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(TextosQueNoCaben(&f), QStringList());
    f.hide();
    EXPECT_TRUE(SalidasQueFallan(&f).isEmpty());

    // A picked file of a wrong extension is refused; a good one is copied on OK.
    QStringList slRutas{carpeta.Ruta() + U("nota.txt"), carpeta.Ruta() + U("Otro.PDF")};
    // Each call of the picker consumes one path, so the order of the two clicks below decides
    // which file they get.
    EstablecerSelectorArchivos([&](const TPeticionArchivo&) {
        TRespuestaArchivo r;
        r.fCancelado = false;
        r.sRuta = slRutas.takeFirst();
        return r;
    });
    f.btnEstaticosClick();
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("La extensión del fichero no es correcta."));
    f.btnEstaticosClick();
    // The picker refers to the local slRutas and must not stay installed after it.
    EstablecerSelectorArchivos({});
    // Until OK the picked file stands with its full path, joined to the earlier entry by a
    // semicolon.
    EXPECT_EQ(f.Editestaticos->text(), U("y.pdf;") + carpeta.Ruta() + U("Otro.PDF"));
    EXPECT_TRUE(f.Aceptar());
    // The path has become the bare name of the copy. The entry y.pdf passes untouched though no
    // such file was created here: a bare name is not looked up.
    EXPECT_EQ(f.Editestaticos->text(), U("y.pdf;otro.pdf"));
    EXPECT_TRUE(QFile::exists(carpeta.Ruta() + U("est/otro.pdf")));
    EXPECT_EQ(f.Componer(), U("#EMAIL#=a#ASUNTO#=s#ADJUNTODIN#=x.docx#FORMATO#=pdf#ADJUNTOEST#=y.pdf;otro.pdf#CUERPO#=m"));

    // A missing file warns and keeps the dialog open; a tag inside a value is refused.
    mensajes.mensajes.clear();
    f.Editestaticos->setText(carpeta.Ruta() + U("falta.pdf"));
    EXPECT_FALSE(f.Aceptar());
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_TRUE(mensajes.mensajes[0].sTexto.contains(U("falta.pdf")));
    // Removes the missing file, so that the tag in the subject is the only reason left for the
    // refusal.
    f.Editestaticos->clear();
    f.EdtAsunto->setText(U("x#CUERPO#y"));
    EXPECT_FALSE(f.Aceptar());

    // A folder path read from the text is kept as it is, never copied.
    TFormGesCorreo g(nullptr);
    const QString sRuta = carpeta.Ruta() + U("Otro.PDF");
    g.Leer(U("#EMAIL#=a#ASUNTO#=s#ADJUNTOEST#=") + sRuta + U("#CUERPO#=m"));
    // The copy made by the first dialog has to go, or the last check could not tell whether this
    // one copied the file again.
    QFile::remove(carpeta.Ruta() + U("est/otro.pdf"));
    EXPECT_TRUE(g.Aceptar());
    EXPECT_EQ(g.Editestaticos->text(), sRuta);
    EXPECT_FALSE(QFile::exists(carpeta.Ruta() + U("est/otro.pdf")));
}
