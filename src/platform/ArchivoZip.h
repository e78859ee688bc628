#pragma once
// Zip archives of the program: packages written with deflate entries, and the
// checked, staged unpacking of an archive that came from outside (the CSS
// gallery, the study packages of the server).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

struct TLimitesZip {
    int nMaxEntradas = 4096;                    // entries of one archive
    qint64 nMaxTotal = qint64(256) << 20;       // bytes of all entries unpacked
    // Besides the name checks: whether an entry's path (as RutaEntradaZip
    // gives it) may be unpacked, and where (it may rewrite the path); empty:
    // every path as it is.
    std::function<bool(QString& sRuta)> AceptaRuta;
    // The refusal of a path AceptaRuta refuses or that leaves the folder; %1
    // is the entry's quoted name.
    QString sFueraDeCarpeta;
};

// The path under the target folder of an entry name ('\' read as '/'); false
// for names that leave the folder or cannot name a file there: empty,
// absolute, drive-prefixed (any ':'), a "..", "." or empty segment, or a
// control character. A folder entry keeps its trailing '/'.
bool RutaEntradaZip(const QString& sNombre, QString& sRuta);

// Checks the whole archive and unpacks it over sDestino (created when
// missing; files of the same name are replaced). Every entry is checked
// first (names, links, encryption, entry count, unpacked size), then unpacked
// into a staging folder beside sDestino and only then moved into place, so a
// bad archive changes nothing. False with the reason otherwise. slRutas, when
// given, receives the files placed (paths relative to sDestino).
bool DescomprimirZip(const QString& sZip, const QString& sDestino, QString& sRazon, const TLimitesZip& limites = {},
                     QStringList* slRutas = nullptr);
// The same from the archive's bytes.
bool DescomprimirDatosZip(const QByteArray& datos, const QString& sDestino, QString& sRazon,
                          const TLimitesZip& limites = {}, QStringList* slRutas = nullptr);

// Writes a new archive at sZip (replacing one of that name, whole or not at
// all) whose entries are (entry name, file to read) with deflate compression.
bool EscribirZip(const QString& sZip, const QList<QPair<QString, QString>>& entradas);
