// Names read from a study file reach only files inside the study's own
// folders: a link inside that leads out is no file of the folder; a link to
// another file inside is.
#include "EntornoArchivo.h"
#include "persistence/MediaArchivo.h"

#include <QFile>

namespace {

class EnlacesFuera : public EntornoArchivo {
protected:
    void SetUp() override
    {
        EntornoArchivo::SetUp();
        carpeta.Escribir(QStringLiteral("fuera/secreto.txt"), "SECRETO");
        carpeta.Escribir(QStringLiteral("estudios/ANT/dentro.png"), "DENTRO");
        sAnterior = carpeta.Ruta() + QStringLiteral("estudios/ANT/");
        QFile::link(carpeta.Ruta() + QStringLiteral("fuera/secreto.txt"), sAnterior + QStringLiteral("enlace.png"));
        QFile::link(sAnterior + QStringLiteral("dentro.png"), sAnterior + QStringLiteral("otro.png"));
    }
    QString sAnterior;
};

TEST_F(EnlacesFuera, NoSeEmbebeNiSeCopia)
{
    gEdicion.sDirEstudio = sAnterior;
    EXPECT_TRUE(LeeArchivoEstudio(QStringLiteral("enlace.png")).isEmpty());
    EXPECT_EQ(LeeArchivoEstudio(QStringLiteral("otro.png")), QByteArray("DENTRO"));
    EXPECT_EQ(LeeArchivoEstudio(QStringLiteral("dentro.png")), QByteArray("DENTRO"));

    // A study moved to a new folder takes its media from the previous one.
    gEdicion.sDirEstudioAnt = sAnterior;
    gEdicion.sDirEstudio = Carpeta();
    CopiaDeCarpetaAnterior(QStringLiteral("enlace.png"));
    CopiaDeCarpetaAnterior(QStringLiteral("otro.png"));
    EXPECT_FALSE(QFile::exists(Carpeta() + QStringLiteral("enlace.png")));
    EXPECT_EQ(carpeta.Leer(QStringLiteral("estudios/PRU/otro.png")), QByteArray("DENTRO"));
}

}   // namespace
