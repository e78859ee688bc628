// The one file lookup without letter case.
#include "ServidorPrueba.h"
#include "common/ArchivosSinMayusculas.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

TEST(ArchivosSinMayusculasTest, BuscaCadaNivelSinMayusculas)
{
    QTemporaryDir dir;
    const QString r = dir.path() + QLatin1Char('/');
    // Img/Logo.PNG and Img/logo.png differ only in case, so both exist only on a file system that
    // tells case apart.
    for (const char* s : {"Img/Logo.PNG", "Img/logo.png", "Media/Sub/v.mp4", "carpeta/x.txt"})
        TServidorPrueba::Escribir(r + QString::fromLatin1(s), "x");
    // An empty folder, so that the row "carpeta/vacia" shows that folders are not returned as
    // files.
    QDir(r).mkpath(QStringLiteral("carpeta/Vacia"));
    struct {
        const char* sRelativa;
        const char* sEsperado;   // "" when nothing is found
    } aCasos[] = {
        {"Img/Logo.PNG", "Img/Logo.PNG"},
        {"Img/logo.png", "Img/logo.png"},   // the exact name goes first
        {"img/LOGO.png", "Img/Logo.PNG"},   // then the first in name order
        {"MEDIA\\sub\\V.MP4", "Media/Sub/v.mp4"},
        {"./media//sub/./v.mp4", "Media/Sub/v.mp4"},
        {"media/../Img/logo.png", ""},
        {"media/sub/otro.mp4", ""},
        {"carpeta/vacia", ""},
        {"", ""},
    };
    // Backslashes count as separators, and "." and empty steps are skipped. A path with ".." finds
    // nothing, although the file it leads to exists.
    for (const auto& c : aCasos) {
        SCOPED_TRACE(c.sRelativa);
        const QString sHallado = BuscarArchivoSinMayusculas(r, QString::fromLatin1(c.sRelativa));
        // Results carry the spelling found on disk, not the one asked for.
        EXPECT_EQ(sHallado, *c.sEsperado ? r + QString::fromLatin1(c.sEsperado) : QString());
    }
    // The folder may be given without its trailing separator.
    EXPECT_EQ(BuscarArchivoSinMayusculas(dir.path(), QStringLiteral("CARPETA/X.TXT")), r + "carpeta/x.txt");
}

TEST(ArchivosSinMayusculasTest, CarpetaDeEstudioEnCualquierCaja)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("widgets"));
    // An existing folder wins with its own spelling, so a study's code does not create a second
    // folder.
    EXPECT_EQ(CarpetaCodigoEstudio(dir.path(), QStringLiteral("WIDGETS")), dir.path() + "/widgets");
    // With no match, or no parent folder as in the next line, the code is joined on unchanged.
    EXPECT_EQ(CarpetaCodigoEstudio(dir.path(), QStringLiteral("NUEVO")), dir.path() + "/NUEVO");
    EXPECT_EQ(CarpetaCodigoEstudio(dir.path() + "/falta", QStringLiteral("X")), dir.path() + "/falta/X");
}

}  // namespace
