/*
 * Exercises image conversion to PNG, the cleaning of file names and the lookup of an image encoder
 * against real files in a temporary folder. Each fixture test starts with an empty study folder
 * and one picture outside it, then lists both places to prove what was, or was not, written. A
 * message recorder shares the fixture, so refusals are checked by both their return value and the
 * number of messages. The encoder lookup needs no files and runs without the fixture.
 */
#include "common/Imagenes.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// <tmp>/estudio/ is the study folder; <tmp>/fuera.jpg lies outside it.
class Medios : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(tmp.path()).mkpath("estudio"));
        // The trailing slash matters: the tests build paths by joining a bare file name directly
        // to this string.
        sEstudio = tmp.path() + "/estudio/";
        ASSERT_TRUE(Jpeg(tmp.path() + "/fuera.jpg"));
    }
    // The default size is not square, so a swapped width and height would show in the size checks.
    static bool Jpeg(const QString& sRuta, QSize tam = QSize(5, 3))
    {
        QImage img(tam, QImage::Format_RGB32);
        img.fill(Qt::darkGreen);
        return img.save(sRuta, "JPEG");
    }
    static void Escribir(const QString& sRuta, const QByteArray& b)
    {
        QFile f(sRuta);
        // A failed assertion here leaves only this helper, not the calling test. The file is
        // flushed and closed when f goes out of scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }
    // Folders are listed too, so a stray subfolder also counts as something written.
    QStringList Estudio() const { return QDir(sEstudio).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot); }
    QStringList Fuera() const { return QDir(tmp.path()).entryList(QDir::Files); }

    QTemporaryDir tmp;
    QString sEstudio;
    TRegistroMensajes registro;
};

}

TEST_F(Medios, JpegInTheFolderBecomesPngBesideIt)
{
    ASSERT_TRUE(Jpeg(sEstudio + "foto.jpg"));
    QSize tam;
    ASSERT_TRUE(ConvertirImagenAPNG(sEstudio, "foto.jpg", &tam));
    EXPECT_EQ(tam, QSize(5, 3));
    QImageReader png(sEstudio + "foto.png");
    EXPECT_EQ(png.format(), "png");
    EXPECT_EQ(png.size(), QSize(5, 3));
    EXPECT_TRUE(QFile::exists(sEstudio + "foto.jpg"));
    EXPECT_TRUE(registro.mensajes.isEmpty());
}

TEST_F(Medios, FullPathIsConvertedBesideTheSourceWhateverTheFolder)
{
    ASSERT_TRUE(QDir(tmp.path()).mkpath("img"));
    // The folder argument passed below is the study folder, but a full path decides for itself
    // where the PNG goes.
    const QString sGif = tmp.path() + "/img/tres_por_dos.gif";
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba("images/tres_por_dos.gif"), sGif));
    QSize tam;
    ASSERT_TRUE(ConvertirImagenAPNG(sEstudio, sGif, &tam));
    EXPECT_EQ(tam, QSize(3, 2));
    const QImage png(tmp.path() + "/img/tres_por_dos.png", "PNG");
    ASSERT_EQ(png.size(), QSize(3, 2));
    // A pure red and a pure blue pixel would reveal swapped colour channels, which a size check
    // cannot.
    EXPECT_EQ(png.pixelColor(0, 0), QColor(255, 0, 0));
    EXPECT_EQ(png.pixelColor(1, 0), QColor(0, 0, 255));
    EXPECT_TRUE(Estudio().isEmpty());
}

TEST_F(Medios, FailedConversionAnswersFalseAndWritesNothing)
{
    ASSERT_TRUE(QFile::copy(RutaDatosPrueba("images/no_es_imagen.jpg"), sEstudio + "falsa.jpg"));
    // No image can have this size, so finding it intact afterwards proves that a failed conversion
    // leaves the output argument untouched.
    QSize tam(-7, -7);
    EXPECT_FALSE(ConvertirImagenAPNG(sEstudio, "falsa.jpg", &tam));
    EXPECT_FALSE(ConvertirImagenAPNG(sEstudio, "no_existe.gif", &tam));
    EXPECT_EQ(tam, QSize(-7, -7));
    EXPECT_EQ(Estudio(), QStringList{"falsa.jpg"});

    // The target cannot be written: a folder holds its name.
    ASSERT_TRUE(Jpeg(sEstudio + "bloqueada.jpg"));
    ASSERT_TRUE(QDir(sEstudio).mkdir("bloqueada.png"));
    // The source is a readable JPEG this time, so the failure comes from the writing side, and the
    // size must still not be reported.
    EXPECT_FALSE(ConvertirImagenAPNG(sEstudio, "bloqueada.jpg", &tam));
    EXPECT_EQ(tam, QSize(-7, -7));
}

TEST_F(Medios, NamesClimbingOutOfTheFolderAreRefused)
{
    // Backslashes and drive letters count as folder parts as well. "sub/../../fuera.jpg" starts by
    // going down, but its two ".." steps end one level above the study folder.
    for (const char* s : {"../fuera.jpg", "..\\fuera.jpg", "sub/../../fuera.jpg", "..", "C:\\fotos\\fuera.jpg"}) {
        SCOPED_TRACE(s);
        // Clearing on every pass makes the count of one below belong to this name alone.
        registro.mensajes.clear();
        EXPECT_FALSE(ConvertirImagenAPNG(sEstudio, QString::fromLatin1(s)));
        ASSERT_EQ(registro.mensajes.size(), 1);
        EXPECT_TRUE(registro.mensajes[0].sTexto.contains(QString::fromLatin1(s)));
    }
    // A conversion that slipped through would have left a fuera.png here.
    EXPECT_EQ(Fuera(), QStringList{"fuera.jpg"});
    EXPECT_TRUE(Estudio().isEmpty());
}

TEST_F(Medios, NormalizarNombreArchivoRenamesInTheStudyFolder)
{
    struct Caso {
        const char* nombre;
        const char* resultado;
    };
    // A space, a colon and a question mark each become one underscore. The colon in "ab:c?d.png"
    // follows two letters, so it is an ordinary character and not a drive prefix.
    for (const Caso& c : {Caso{"mi foto.png", "mi_foto.png"}, Caso{"ab:c?d.png", "ab_c_d.png"}, Caso{"foto.png", "foto.png"}}) {
        SCOPED_TRACE(c.nombre);
        Escribir(sEstudio + c.nombre, "datos");
        EXPECT_EQ(NormalizarNombreArchivo(c.nombre, sEstudio), QString::fromLatin1(c.resultado));
        EXPECT_TRUE(QFile::exists(sEstudio + c.resultado));
        // The old name may survive only when it equals the new one, as with "foto.png".
        EXPECT_EQ(QFile::exists(sEstudio + c.nombre), qstrcmp(c.nombre, c.resultado) == 0);
    }
    // Renamed by an earlier save: nothing left to move, nothing to report.
    EXPECT_EQ(NormalizarNombreArchivo("mi foto.png", sEstudio), "mi_foto.png");
    EXPECT_TRUE(registro.mensajes.isEmpty());
    // A drive prefix is a folder part: refused, nothing moved.
    Escribir(sEstudio + "C:secreto.png", "datos");
    NormalizarNombreArchivo("C:secreto.png", sEstudio);
    EXPECT_TRUE(QFile::exists(sEstudio + "C:secreto.png"));
    EXPECT_FALSE(QFile::exists(sEstudio + "C_secreto.png"));
    EXPECT_EQ(registro.mensajes.size(), 1);
}

TEST_F(Medios, NormalizarNombreArchivoReportsAFailedRename)
{
    Escribir(sEstudio + "mi foto.png", "uno");
    // The cleaned name is already taken. The rename must give way, and the returned name stays the
    // old one so that it still refers to an existing file.
    Escribir(sEstudio + "mi_foto.png", "dos");
    EXPECT_EQ(NormalizarNombreArchivo("mi foto.png", sEstudio), "mi foto.png");
    ASSERT_EQ(registro.mensajes.size(), 1);
    EXPECT_EQ(registro.mensajes[0].nTipo, unsigned(nMsgAviso));
    QFile otro(sEstudio + "mi_foto.png");
    ASSERT_TRUE(otro.open(QIODevice::ReadOnly));
    // The content shows that the occupying file was not overwritten.
    EXPECT_EQ(otro.readAll(), "dos");
}

TEST_F(Medios, NormalizarNombreArchivoNeverMovesAFileFromOutside)
{
    for (const char* s : {"../fuera.jpg", "..\\fuera.jpg", "/etc/hostname", "sub/foto 1.png"}) {
        SCOPED_TRACE(s);
        registro.mensajes.clear();
        const QString r = NormalizarNombreArchivo(QString::fromLatin1(s), sEstudio);
        // Even when refused, the answer is a bare name without any folder part.
        EXPECT_FALSE(r.contains('/') || r.contains('\\'));
        ASSERT_EQ(registro.mensajes.size(), 1);
    }
    EXPECT_EQ(Fuera(), QStringList{"fuera.jpg"});
    EXPECT_TRUE(Estudio().isEmpty());
}

TEST(BuscarCodificadorImagen, FindsPngAndNothingForUnknownTypes)
{
    QByteArray formato;
    EXPECT_GE(BuscarCodificadorImagen("image/png", &formato), 0);
    EXPECT_EQ(formato, "png");
    // The buffer still holds "png" from the first lookup, so finding it empty afterwards shows
    // that a failed lookup clears it.
    EXPECT_EQ(BuscarCodificadorImagen("image/no-existe", &formato), -1);
    EXPECT_TRUE(formato.isEmpty());
}
