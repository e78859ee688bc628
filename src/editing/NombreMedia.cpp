/*
 * Decides whether a media name read from outside may stay in the study, and keeps the refused ones
 * in gEdicion until they are collected once.
 */
#include "editing/NombreMedia.h"

#include "common/Imagenes.h"
#include "common/Traduccion.h"
#include "model/EstudioActual.h"

#include <QDir>
#include <QFileInfo>
#include <utility>

bool EsNombreMediaDelEstudio(const QString& sNombre, const QString& sCarpeta)
{
    if (sNombre.isEmpty()) return true;
    if (sNombre.startsWith(QLatin1String("file:"), Qt::CaseInsensitive) || SaleDeCarpeta(sNombre)) return false;
    if (sNombre.contains(QLatin1String("://"))) return true;
    if (sCarpeta.isEmpty()) return true;
    const QFileInfo fi(QDir(sCarpeta).filePath(QString(sNombre).replace(QLatin1Char('\\'), QLatin1Char('/'))));
    // A file there (through any link on the way) must resolve inside the folder.
    if (!fi.exists()) return !fi.isSymLink();
    return EsArchivoDentroDe(fi.filePath(), sCarpeta);
}

bool AceptaNombreMedia(QString& sNombre)
{
    if (EsNombreMediaDelEstudio(sNombre, gEdicion.sDirEstudio)) return true;
    gEdicion.slNombresMediaRehusados << sNombre;
    sNombre.clear();
    return false;
}

QStringList TomaNombresMediaRehusados()
{
    // The list is emptied as it is handed over, so no name is reported twice.
    return std::exchange(gEdicion.slNombresMediaRehusados, {});
}

QString AvisoNombreMediaRehusado(const QString& sNombre)
{
    return Tr("El archivo %1 no está en la carpeta del estudio: no se ha tomado.").arg(sNombre);
}
