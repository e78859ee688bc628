#include "editing/MediaEstudio.h"

#include "common/ArchivosSinMayusculas.h"
#include "common/Imagenes.h"
#include "common/Misc.h"
#include "common/Mensajes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"
#include "model/TImagen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

struct TTextosCopia {
    QString sCaption, sExiste, sErrorSobreescribir, sErrorCopiar;
};

QString CarpetaConBarra(QString s)
{
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!s.isEmpty() && !s.endsWith(QLatin1Char('/'))) s += QLatin1Char('/');
    return s;
}

// Same folder on disk: canonical paths where both exist, so letter case counts
// as the file system counts it.
bool MismaCarpeta(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty()) return ca == cb;
    // A folder that is not there as written is the other one when the two
    // names differ only in letter case, as the study's paths do on Windows.
    return MayusculasAscii(QDir::cleanPath(QFileInfo(a).absoluteFilePath())) ==
           MayusculasAscii(QDir::cleanPath(QFileInfo(b).absoluteFilePath()));
}

// The whole file written beside the target, then renamed over it.
bool CopiaEntera(const QString& sOrigen, const QString& sDestino)
{
    QFile f(sOrigen);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QSaveFile d(sDestino);
    if (!d.open(QIODevice::WriteOnly)) return false;
    char buf[65536];
    for (;;) {
        const qint64 n = f.read(buf, sizeof buf);
        if (n < 0) return false;
        if (n == 0) break;
        if (d.write(buf, n) != n) return false;
    }
    return d.commit();
}

// Steps shared by images and sounds once the file to place is known:
// sFuente is what is copied, sNombre the name it takes in sCarpeta.
bool ColocaArchivo(const QString& sFuente, const QString& sNombre, const QString& sCarpeta, const TTextosCopia& t)
{
    const QString sDestino = sCarpeta + sNombre;
    const bool fExiste = QFileInfo::exists(sDestino);
    if (fExiste && MostrarMensajeSiNo(t.sExiste, t.sCaption) != nResSi) return false;
    if (!CopiaEntera(sFuente, sDestino)) {
        MostrarMensajeAviso(fExiste ? t.sErrorSobreescribir : t.sErrorCopiar, t.sCaption);
        return false;
    }
    return true;
}

}   // namespace

bool CopiaImagenEstudio(QString& sRuta, TImagen* pImagen, const QString& sCarpeta)
{
    const TTextosCopia t{Tr("Copiar imagen"),
                         Tr("La imagen ya existe en el directorio del estudio") + QLatin1Char('\r') +
                             Tr("¿Desea sobreescribirla?"),
                         Tr("Se ha producido un error al sobreescribir la imagen "),
                         Tr("Se ha producido un error al copiar la imagen ")};
    const QString sDestino = CarpetaConBarra(sCarpeta.isEmpty() ? gEdicion.sDirEstudio : sCarpeta);
    const QFileInfo origen(QString(sRuta).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!EsNombreArchivoPlano(origen.fileName()) || sDestino.isEmpty()) {
        MostrarMensajeAviso(t.sErrorCopiar, t.sCaption);
        return false;
    }
    const bool fMismaCarpeta = MismaCarpeta(origen.absolutePath(), sDestino);
    // The file as it is on disk: in the study folder when named there in
    // another letter case.
    QString sLectura = origen.filePath();
    if (fMismaCarpeta && !origen.exists())
        if (const QString s = BuscarArchivoSinMayusculas(sDestino, origen.fileName()); !s.isEmpty()) sLectura = s;
    if (origen.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0) {
        if (pImagen) {
            const QSize tam = QImageReader(sLectura).size();
            pImagen->ImgTamW = tam.width();
            pImagen->ImgTamH = tam.height();
        }
        if (fMismaCarpeta) return true;
        return ColocaArchivo(origen.filePath(), origen.fileName(), sDestino, t);
    }
    // The PNG is made in a folder of its own, never beside the source, where
    // it could replace a picture of the user's.
    QTemporaryDir tmp;
    QSize tam;
    const QString sCopia = tmp.filePath(origen.fileName());
    const bool fConvertida = tmp.isValid() && QFile::copy(sLectura, sCopia) &&
                             ConvertirImagenAPNG(tmp.path(), sCopia, &tam);
    if (!fConvertida) {
        if (fMismaCarpeta) return true;
        return ColocaArchivo(origen.filePath(), origen.fileName(), sDestino, t);
    }
    if (pImagen) {
        pImagen->ImgTamW = tam.width();
        pImagen->ImgTamH = tam.height();
    }
    const QString sPng = origen.completeBaseName() + QStringLiteral(".png");
    if (!EsNombreArchivoPlano(sPng) || !ColocaArchivo(tmp.filePath(sPng), sPng, sDestino, t)) return false;
    sRuta = sDestino + sPng;
    return true;
}

bool CopiaSonidoEstudio(QString& sRuta)
{
    const TTextosCopia t{Tr("Copiar sonido"),
                         Tr("El sonido ya existe en el directorio del estudio") + QLatin1Char('\r') +
                             Tr("¿Desea sobreescribirla?"),
                         Tr("Se ha producido un error al sobreescribir el sonido"),
                         Tr("Se ha producido un error al copiar el sonido ")};
    const QString sDestino = CarpetaConBarra(gEdicion.sDirEstudio);
    const QFileInfo origen(QString(sRuta).replace(QLatin1Char('\\'), QLatin1Char('/')));
    if (!EsNombreArchivoPlano(origen.fileName()) || sDestino.isEmpty()) {
        MostrarMensajeAviso(t.sErrorCopiar, t.sCaption);
        return false;
    }
    if (MismaCarpeta(origen.absolutePath(), sDestino)) return true;
    return ColocaArchivo(origen.filePath(), origen.fileName(), sDestino, t);
}
