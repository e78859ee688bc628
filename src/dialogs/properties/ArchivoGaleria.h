#pragma once
// The CSS gallery's archive: its download and its unpacking into the gallery
// folder. No window: the gallery dialog shows what these report.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TLimitesGaleria {
    int nMaxEntradas = 4096;                    // entries of one archive
    qint64 nMaxTotal = qint64(256) << 20;       // bytes of all entries unpacked
};

// The path under the target folder of an entry name ('\' read as '/'); false
// for names that leave the folder or cannot name a file there: empty,
// absolute, drive-prefixed (any ':'), a "..", "." or empty segment, or a
// control character. A folder entry keeps its trailing '/'.
bool RutaEntradaGaleria(const QString& sNombre, QString& sRuta);

// Checks the whole archive and unpacks it over sDestino (created when
// missing; files of the same name are replaced). Every entry is checked
// first (names, links, encryption, entry count, unpacked size), then unpacked
// into a staging folder beside sDestino and only then moved into place, so a
// bad archive changes nothing. False with the reason otherwise. slRutas, when
// given, receives the files placed (paths relative to sDestino).
bool DescomprimirGaleria(const QString& sZip, const QString& sDestino, QString& sRazon,
                         const TLimitesGaleria& limites = {}, QStringList* slRutas = nullptr);
// The same from the archive's bytes.
bool DescomprimirDatosGaleria(const QByteArray& datos, const QString& sDestino, QString& sRazon,
                              const TLimitesGaleria& limites = {}, QStringList* slRutas = nullptr);

// An HTTP or HTTPS GET of sUrl written whole to sDestino (nothing is left
// there on failure). https verifies the certificate and the host name;
// nSegundos bounds the whole transfer, nMaxBytes its size. An answer other
// than 2xx fails. False with the reason (libcurl's text, or the HTTP status).
bool DescargarArchivo(const QString& sUrl, const QString& sDestino, int nSegundos, QString& sRazon,
                      qint64 nMaxBytes = qint64(256) << 20);

// The gallery's download address and time-out (settings "galeria.urldescarga"
// and "galeria.tiempodescarga", in seconds), with their defaults.
QString UrlDescargaGaleria();
int TiempoDescargaGaleria();
