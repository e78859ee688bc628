/*
 * Keeps file names taken from a study inside its folder while PNG copies are made and files are
 * renamed. A name is judged as text before a file is opened or moved; a refused one is reported to
 * the user and nothing on disk changes. EsArchivoDentroDe is the check that asks the disk instead,
 * by comparing canonical paths. No state is kept between calls: results come back through the
 * return value and the optional pointers.
 */
#include "common/Imagenes.h"

#include "common/Mensajes.h"
#include "common/Traduccion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace {

QString ConBarras(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return s;
}

bool TieneUnidad(const QString& s)
{
    return s.size() >= 2 && s[1] == QLatin1Char(':') && s[0].isLetter();
}

// An empty folder stays empty: a '/' added to it would turn it into the root of the disk.
QString ConBarraFinal(const QString& sCarpeta)
{
    QString s = ConBarras(sCarpeta);
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

void AvisarNombreNoValido(const QString& sNombre)
{
    MostrarMensajeAviso(Tr("El nombre de archivo \"%1\" no es válido: los archivos del estudio deben estar "
                           "en la carpeta del estudio.")
                            .arg(sNombre),
                        Tr("Archivos del estudio"));
}

}

bool SaleDeCarpeta(const QString& sNombre)
{
    const QString s = ConBarras(sNombre);
    if (s.startsWith(QLatin1Char('/')) || TieneUnidad(s)) return true;
    // Whole steps are compared, so "a..b.png" passes, while "x/../y.png" is refused even though it
    // ends inside the folder.
    const QStringList partes = s.split(QLatin1Char('/'));
    return partes.contains(QStringLiteral(".."));
}

bool EsNombreArchivoPlano(const QString& sNombre)
{
    return !sNombre.isEmpty() && !sNombre.contains(QLatin1Char('/')) && !sNombre.contains(QLatin1Char('\\')) &&
           !TieneUnidad(sNombre) && sNombre != QLatin1String(".") && sNombre != QLatin1String("..");
}

bool EsArchivoDentroDe(const QString& sArchivo, const QString& sCarpeta)
{
    const QFileInfo archivo(sArchivo);
    if (sCarpeta.isEmpty() || !archivo.isFile()) return false;
    const QString sReal = archivo.canonicalFilePath();
    QString sBase = QFileInfo(sCarpeta).canonicalFilePath();
    if (sReal.isEmpty() || sBase.isEmpty()) return false;
    // Without the final '/', the folder "/d/est" would also accept "/d/estudio/f.png".
    if (!sBase.endsWith(QLatin1Char('/'))) sBase += QLatin1Char('/');
    return sReal.startsWith(sBase);
}

int BuscarCodificadorImagen(const QString& sMime, QByteArray* pFormato)
{
    const QByteArray mime = sMime.toLatin1();
    const int n = int(QImageWriter::supportedMimeTypes().lastIndexOf(mime));
    if (pFormato) *pFormato = n < 0 ? QByteArray() : QImageWriter::imageFormatsForMimeType(mime).value(0);
    return n;
}

bool ConvertirImagenAPNG(const QString& sCarpeta, const QString& sArchivo, QSize* pTamImagen)
{
    const QString sRuta = ConBarras(sArchivo);
    // A drive letter names nothing here: it is refused with the names that climb out.
    const bool fAbsoluta = sRuta.startsWith(QLatin1Char('/'));
    if (sRuta.isEmpty() || (!fAbsoluta && SaleDeCarpeta(sRuta))) {
        AvisarNombreNoValido(sArchivo);
        return false;
    }
    const QFileInfo origen(fAbsoluta ? sRuta : ConBarraFinal(sCarpeta) + sRuta);
    // Only the last suffix is replaced: "foto.v2.jpg" gives "foto.v2.png". A source that already
    // ends in ".png" is its own destination, which works because the image is wholly in memory
    // before the copy is opened.
    const QString sDestino = origen.path() + QLatin1Char('/') + origen.completeBaseName() + QStringLiteral(".png");

    QByteArray formato;
    if (BuscarCodificadorImagen(QStringLiteral("image/png"), &formato) < 0) return false;
    QImageReader lector(origen.filePath());
    const QImage imagen = lector.read();
    if (imagen.isNull()) return false;

    // The data goes to a temporary file that takes the final name at commit, so a failed write
    // leaves an earlier PNG as it was.
    QSaveFile destino(sDestino);
    if (!destino.open(QIODevice::WriteOnly)) return false;
    if (!imagen.save(&destino, formato.constData()) || !destino.commit()) return false;
    if (pTamImagen) *pTamImagen = imagen.size();
    return true;
}

QString NormalizarNombreArchivo(const QString& sNombre, const QString& sCarpetaEstudio)
{
    QString sResultado = sNombre;
    for (QChar& c : sResultado)
        if (c == QLatin1Char(' ') || c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') ||
            c == QLatin1Char('?'))
            c = QLatin1Char('_');
    if (sResultado == sNombre) return sNombre;

    if (!EsNombreArchivoPlano(sNombre)) {
        AvisarNombreNoValido(sNombre);
        return sResultado;
    }
    const QString sCarpeta = ConBarraFinal(sCarpetaEstudio);
    // With no folder the paths below would be relative to the working directory, so only the new
    // name is given.
    if (sCarpeta.isEmpty()) return sResultado;
    const QString sOrigen = sCarpeta + sNombre;
    const QString sDestino = sCarpeta + sResultado;
    // Already renamed by an earlier save, or never there: nothing to move.
    if (!QFileInfo::exists(sOrigen)) return sResultado;
    // Two names can give the same result ("a b.png" and "a?b.png" both give "a_b.png"), so an
    // existing destination is not overwritten and the second file keeps its name.
    if (QFileInfo::exists(sDestino) || !QFile::rename(sOrigen, sDestino)) {
        MostrarMensajeAviso(Tr("No se ha podido renombrar el archivo \"%1\" a \"%2\" en la carpeta del estudio.")
                                .arg(sNombre, sResultado),
                            Tr("Archivos del estudio"));
        return sNombre;
    }
    return sResultado;
}
