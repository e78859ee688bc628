#pragma once
// The one check of a media name (image, sound, video) read from a study file
// or from the clipboard: it names a file inside the study folder, or nothing.
#include <QString>
#include <QStringList>

// True when sNombre stays inside sCarpeta: no absolute path, drive letter,
// "file:" address or ".." part, and no link there that leads out. Empty
// names and web addresses pass (they name no file to copy).
bool EsNombreMediaDelEstudio(const QString& sNombre, const QString& sCarpeta);

// The reading step: a name that leaves the study folder is refused (cleared)
// and kept for TomaNombresMediaRehusados. True when kept.
bool AceptaNombreMedia(QString& sNombre);
// The names refused since the last call, which the load turns into its
// warnings and the paste into its message.
QStringList TomaNombresMediaRehusados();
// The load warning for a refused name.
QString AvisoNombreMediaRehusado(const QString& sNombre);
