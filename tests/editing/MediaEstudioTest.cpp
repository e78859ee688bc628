/*
 * Runs CopiaImagenEstudio and CopiaSonidoEstudio on real files in temporary folders and checks
 * both what they return and what is left on disk. The fixture points gEdicion.sDirEstudio at one
 * folder and keeps the user's files in a second one, so a test can show that the source side is
 * left as it was. Questions and errors go to mensajes, which gives back the answer a test has set
 * with Responder. The path is passed as a variable because an image copy can change it, and the
 * image size comes back through the optional TImagen.
 */
#include "EntornoEdicion.h"
#include "editing/MediaEstudio.h"
#include "model/TImagen.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>

namespace {

// A study folder and a folder the user picks files from, both temporary.
class MediaEstudio : public EntornoEdicion {
protected:
    // A failed ASSERT in here keeps the test body from running. sDirEstudio is set last, after the
    // base set-up, so copies that name no folder go to Estudio().
    void SetUp() override
    {
        EntornoEdicion::SetUp();
        ASSERT_TRUE(QDir().mkpath(Estudio()));
        ASSERT_TRUE(QDir().mkpath(Origen()));
        gEdicion.sDirEstudio = Estudio();
    }
    // Both paths end in a slash, so the tests append bare file names to them.
    QString Estudio() { return carpeta.Ruta() + QStringLiteral("estudio/"); }
    QString Origen() { return carpeta.Ruta() + QStringLiteral("origen/"); }
    // The ASSERT macros return from the helper only, which therefore has to be void. After a
    // failed save the test itself goes on, with the failure recorded.
    static void Imagen(const QString& sRuta, int w, int h, const char* sFormato)
    {
        QImage im(w, h, QImage::Format_RGB32);
        im.fill(Qt::red);
        ASSERT_TRUE(im.save(sRuta, sFormato));
    }
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller uses
    // the path.
    static void Archivo(const QString& sRuta, const QByteArray& b)
    {
        QFile f(sRuta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // A file that cannot be opened reads as an empty array, so a comparison tells something only
    // when the expected bytes are not empty.
    static QByteArray Lee(const QString& sRuta)
    {
        QFile f(sRuta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Hidden files are listed too, so a temporary file left behind by a copy would show up.
    // Folders are not listed. Sorting by name makes two listings comparable.
    static QStringList Contenido(const QString& sCarpeta)
    {
        return QDir(sCarpeta).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
};

// The byte comparison would notice a picture that was encoded again in place, which the size and
// the file name alone would not show. No question may appear either, although the target file
// exists.
TEST_F(MediaEstudio, UnPngYaEnLaCarpetaNoTocaNada)
{
    Imagen(Estudio() + QStringLiteral("a.png"), 3, 2, "PNG");
    const QByteArray antes = Lee(Estudio() + QStringLiteral("a.png"));
    TImagen img;
    QString s = Estudio() + QStringLiteral("a.png");
    EXPECT_TRUE(CopiaImagenEstudio(s, &img));
    EXPECT_EQ(s, Estudio() + QStringLiteral("a.png"));
    EXPECT_EQ(img.ImgTamW, 3);
    EXPECT_EQ(img.ImgTamH, 2);
    EXPECT_EQ(Contenido(Estudio()), QStringList{QStringLiteral("a.png")});
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("a.png")), antes);
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(MediaEstudio, OtraCarpetaQueSoloDifiereEnMayusculasNoEsLaMisma)
{
    const QString sOtra = carpeta.Ruta() + QStringLiteral("ESTUDIO/");
    // Where the file system tells letter case apart, this makes a second folder beside the
    // study's, and the picture has to be copied across.
    ASSERT_TRUE(QDir().mkpath(sOtra));
    Imagen(sOtra + QStringLiteral("b.png"), 2, 2, "PNG");
    QString s = sOtra + QStringLiteral("b.png");
    EXPECT_TRUE(CopiaImagenEstudio(s, nullptr));
    EXPECT_TRUE(QFileInfo::exists(Estudio() + QStringLiteral("b.png")));
}

// The study folder named in another letter case, which is not there as
// written, is the study folder: the picture is in place.
TEST_F(MediaEstudio, LaCarpetaDelEstudioEnOtrasMayusculasEsLaMisma)
{
    Imagen(Estudio() + QStringLiteral("d.png"), 3, 4, "PNG");
    const QByteArray antes = Lee(Estudio() + QStringLiteral("d.png"));
    TImagen img;
    QString s = carpeta.Ruta() + QStringLiteral("ESTUDIO/d.png");
    EXPECT_TRUE(CopiaImagenEstudio(s, &img));
    EXPECT_EQ(img.ImgTamW, 3);
    EXPECT_EQ(img.ImgTamH, 4);
    EXPECT_EQ(Contenido(Estudio()), QStringList{QStringLiteral("d.png")});
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("d.png")), antes);
    EXPECT_FALSE(QFileInfo::exists(carpeta.Ruta() + QStringLiteral("ESTUDIO")));
    // No s.wav was ever written, so this success rests on the folder alone: a sound named inside
    // the study folder counts as in place.
    QString sSonido = carpeta.Ruta() + QStringLiteral("Estudio/s.wav");
    EXPECT_TRUE(CopiaSonidoEstudio(sSonido));
    EXPECT_TRUE(mensajes.mensajes.isEmpty());
}

TEST_F(MediaEstudio, UnJpegLlegaComoPngSinTocarLaCarpetaDeOrigen)
{
    Imagen(Origen() + QStringLiteral("foto.jpg"), 4, 5, "JPEG");
    // This file has the name the converted picture will get. A conversion that wrote its result
    // beside the source before copying it would destroy it.
    Archivo(Origen() + QStringLiteral("foto.png"), "una foto del usuario");
    const QStringList antes = Contenido(Origen());
    TImagen img;
    QString s = Origen() + QStringLiteral("foto.jpg");
    EXPECT_TRUE(CopiaImagenEstudio(s, &img));
    // The path now names the PNG in the study, so the caller must store s as it is after the call,
    // not the path it passed in.
    EXPECT_EQ(s, Estudio() + QStringLiteral("foto.png"));
    EXPECT_EQ(Contenido(Estudio()), QStringList{QStringLiteral("foto.png")});
    EXPECT_EQ(QImageReader(s).format(), QByteArray("png"));
    EXPECT_EQ(img.ImgTamW, 4);
    EXPECT_EQ(img.ImgTamH, 5);
    EXPECT_EQ(Contenido(Origen()), antes);
    EXPECT_EQ(Lee(Origen() + QStringLiteral("foto.png")), QByteArray("una foto del usuario"));
}

TEST_F(MediaEstudio, SobreescribirPreguntaYUnNoDejaElArchivo)
{
    Imagen(Origen() + QStringLiteral("c.png"), 2, 2, "PNG");
    Archivo(Estudio() + QStringLiteral("c.png"), "viejo");
    // The answer must be set before the call, because the question is asked while the copy runs.
    mensajes.Responder(nResNo);
    QString s = Origen() + QStringLiteral("c.png");
    EXPECT_FALSE(CopiaImagenEstudio(s, nullptr));
    ASSERT_EQ(mensajes.mensajes.size(), 1);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("La imagen ya existe en el directorio del estudio\r¿Desea sobreescribirla?"));
    EXPECT_EQ(mensajes.mensajes[0].sCaption, U("Copiar imagen"));
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("c.png")), QByteArray("viejo"));

    // The same copy, now accepted: the old bytes are replaced by those of the source.
    mensajes.Responder(nResSi);
    EXPECT_TRUE(CopiaImagenEstudio(s, nullptr));
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("c.png")), Lee(s));
}

TEST_F(MediaEstudio, UnaCopiaFallidaConservaElArchivoExistente)
{
    // The source cannot be read: a folder with a sound's name.
    ASSERT_TRUE(QDir().mkpath(Origen() + QStringLiteral("s.mp3")));
    // The target exists, so the question comes first and is answered yes. The copy fails after
    // that, and the old sound must still be there.
    Archivo(Estudio() + QStringLiteral("s.mp3"), "sonido viejo");
    mensajes.Responder(nResSi);
    QString s = Origen() + QStringLiteral("s.mp3");
    EXPECT_FALSE(CopiaSonidoEstudio(s));
    ASSERT_EQ(mensajes.mensajes.size(), 2);
    EXPECT_EQ(mensajes.mensajes[0].sTexto, U("El sonido ya existe en el directorio del estudio\r¿Desea sobreescribirla?"));
    EXPECT_EQ(mensajes.mensajes[1].sTexto, U("Se ha producido un error al sobreescribir el sonido"));
    EXPECT_EQ(mensajes.mensajes[1].sCaption, U("Copiar sonido"));
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("s.mp3")), QByteArray("sonido viejo"));
    // Only the old sound may remain, with no partial or temporary file next to it.
    EXPECT_EQ(Contenido(Estudio()), QStringList{QStringLiteral("s.mp3")});

    // Here neither source nor target exists, so nothing is asked and the error text is the one for
    // copying, not the one for overwriting.
    QString sFalta = Origen() + QStringLiteral("no_existe.wav");
    EXPECT_FALSE(CopiaSonidoEstudio(sFalta));
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se ha producido un error al copiar el sonido "));
}

TEST_F(MediaEstudio, UnSonidoSeCopiaYUnNombreVacioSeRechaza)
{
    Archivo(Origen() + QStringLiteral("s.wav"), "RIFF");
    QString s = Origen() + QStringLiteral("s.wav");
    EXPECT_TRUE(CopiaSonidoEstudio(s));
    // Unlike a converted picture, a copied sound leaves the caller's path on the source.
    EXPECT_EQ(s, Origen() + QStringLiteral("s.wav"));
    EXPECT_EQ(Lee(Estudio() + QStringLiteral("s.wav")), QByteArray("RIFF"));
    EXPECT_TRUE(QFileInfo::exists(Origen() + QStringLiteral("s.wav")));

    // None of these names a file: an empty path, the parent folder, and a path that ends in its
    // folder.
    for (const char* sMal : {"", "..", "/tmp/"}) {
        QString m = QLatin1String(sMal);
        EXPECT_FALSE(CopiaImagenEstudio(m, nullptr)) << sMal;
        EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se ha producido un error al copiar la imagen "));
    }
    // The three refused names left nothing in the study folder, which still holds just the sound.
    EXPECT_EQ(Contenido(Estudio()), QStringList{QStringLiteral("s.wav")});
}

TEST_F(MediaEstudio, UnaImagenQueNoSeConvierteSeCopiaTalCual)
{
    // The name says JPEG but the bytes cannot be decoded, so there is no PNG to make. The copy
    // keeps both the x.jpg name and the bytes, and still counts as a success.
    Archivo(Origen() + QStringLiteral("x.jpg"), "no es una imagen");
    QString s = Origen() + QStringLiteral("x.jpg");
    // The third argument replaces the study folder as the target, here without a closing slash. A
    // target folder that does not exist is an error; it is not created.
    EXPECT_FALSE(CopiaImagenEstudio(s, nullptr, carpeta.Ruta() + QStringLiteral("otra")));   // no such folder
    EXPECT_EQ(mensajes.mensajes.last().sTexto, U("Se ha producido un error al copiar la imagen "));
    ASSERT_TRUE(QDir().mkpath(carpeta.Ruta() + QStringLiteral("otra")));
    EXPECT_TRUE(CopiaImagenEstudio(s, nullptr, carpeta.Ruta() + QStringLiteral("otra")));
    EXPECT_EQ(Lee(carpeta.Ruta() + QStringLiteral("otra/x.jpg")), QByteArray("no es una imagen"));
}

}   // namespace
