/*
 * Unpacks zip archives into a folder and writes new ones with libzip. Both unpacking entry points,
 * from a file or from bytes in memory, only open the archive and hand it to the same routine. That
 * routine checks the whole entry list, extracts into a temporary folder beside the destination,
 * checks the destination paths and only then moves the files. The entry records built by the first
 * check drive the later steps, and a failure at any step returns false with a reason for the user.
 */
#include "platform/ArchivoZip.h"

#include "common/Traduccion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryDir>
#include <zip.h>

namespace {
// Octal Unix file mode values: the first is the mask that isolates the type bits, the others are
// the types compared with it.
constexpr unsigned nTipoArchivo = 0170000, nEsEnlace = 0120000, nEsNormal = 0100000, nEsCarpeta = 0040000;

// One accepted entry. The path is relative with forward slashes, and ends in a slash exactly when
// the entry is a folder; the index is still the one in the archive, so it survives the removal of
// duplicates.
struct TEntrada {
    zip_uint64_t nIndice;
    QString sRuta;
    bool fCarpeta;
};

QString Citado(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// Every entry checked before anything is written.
bool ComprobarEntradas(zip_t* z, std::vector<TEntrada>& entradas, QString& sRazon, const TLimitesZip& l)
{
    // The count is signed because libzip reports an error as -1, which is refused here before the
    // loop casts it to unsigned.
    const zip_int64_t n = zip_get_num_entries(z, 0);
    if (n < 0 || n > l.nMaxEntradas) {
        sRazon = Tr("El archivo tiene demasiadas entradas");
        return false;
    }
    qint64 nTotal = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(n); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        const char* p = zip_get_name(z, i, ZIP_FL_ENC_GUESS);
        if (!p || zip_stat_index(z, i, 0, &st) != 0) {
            sRazon = Tr("El fichero descargado no es un archivo zip válido");
            return false;
        }
        const QString sNombre = QString::fromUtf8(p);
        TEntrada e{i, QString(), false};
        // The limits' own test runs second, so it only sees paths that have already passed the
        // general rules and use forward slashes.
        if (!RutaEntradaZip(sNombre, e.sRuta) || (l.AceptaRuta && !l.AceptaRuta(e.sRuta))) {
            sRazon = (l.sFueraDeCarpeta.isEmpty() ? Tr("La entrada %1 del archivo sale de la carpeta de destino")
                                                  : l.sFueraDeCarpeta)
                         .arg(Citado(sNombre));
            return false;
        }
        e.fCarpeta = e.sRuta.endsWith(QLatin1Char('/'));
        zip_uint8_t nSistema = 0;
        zip_uint32_t nAtributos = 0;
        // The high 16 bits of the attributes are a Unix mode only when the entry was made on Unix;
        // entries from other systems are judged by name alone.
        if (zip_file_get_external_attributes(z, i, 0, &nSistema, &nAtributos) == 0 && nSistema == ZIP_OPSYS_UNIX) {
            const unsigned nTipo = (nAtributos >> 16) & nTipoArchivo;
            if (nTipo == nEsEnlace) {
                sRazon = Tr("La entrada %1 del archivo es un enlace").arg(Citado(sNombre));
                return false;
            }
            // A type of 0 is let through because an archiver may store permissions without type
            // bits. Devices, pipes and sockets end here.
            if (nTipo != 0 && nTipo != nEsNormal && nTipo != nEsCarpeta) {
                sRazon = Tr("La entrada %1 del archivo no es un fichero").arg(Citado(sNombre));
                return false;
            }
            if (nTipo == nEsCarpeta) e.fCarpeta = true;
        }
        if ((st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE) {
            sRazon = Tr("La entrada %1 del archivo está cifrada").arg(Citado(sNombre));
            return false;
        }
        // The single size is compared first, as unsigned, so that the cast to qint64 cannot turn a
        // huge value negative. The running sum then covers the whole archive: with a limit of 100,
        // entries of 60 and 50 are refused at the second, when the sum reaches 110.
        if (!(st.valid & ZIP_STAT_SIZE) || st.size > zip_uint64_t(l.nMaxTotal) ||
            (nTotal += qint64(st.size)) > l.nMaxTotal) {
            sRazon = Tr("El archivo descomprimido supera el tamaño permitido");
            return false;
        }
        // A folder known only by its Unix mode gets the slash here, after the type check, so both
        // kinds of folder entry look the same from now on.
        if (e.fCarpeta && !e.sRuta.endsWith(QLatin1Char('/'))) e.sRuta += QLatin1Char('/');
        entradas.push_back(e);
    }
    return true;
}

// Writes one entry under the staging folder, no more bytes than it declares.
bool Extraer(zip_t* z, const TEntrada& e, const QString& sStaging, qint64& nRestante, QString& sRazon)
{
    const QString sRuta = sStaging + QLatin1Char('/') + e.sRuta;
    if (e.fCarpeta) {
        if (QDir().mkpath(sRuta)) return true;
        sRazon = Tr("No se pudo crear la carpeta %1").arg(Citado(e.sRuta));
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(z, e.nIndice, 0, &st);
    QDir().mkpath(QFileInfo(sRuta).absolutePath());
    QFile f(sRuta);
    zip_file_t* zf = zip_fopen_index(z, e.nIndice, 0);
    if (!zf || !f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (zf) zip_fclose(zf);
        sRazon = Tr("No se pudo descomprimir %1").arg(Citado(e.sRuta));
        return false;
    }
    qint64 nLeidos = 0;
    char buf[65536];
    bool fOk = true;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buf, sizeof buf);
        if (n < 0) {
            fOk = false;
            sRazon = Tr("No se pudo descomprimir %1").arg(Citado(e.sRuta));
            break;
        }
        if (n == 0) break;
        nLeidos += n;
        // Checked before the write, so surplus bytes never reach the disk. The declared size
        // bounds this entry and nRestante bounds what is left for the whole archive, whatever the
        // headers claimed.
        if (nLeidos > qint64(st.size) || nLeidos > nRestante) {
            fOk = false;
            sRazon = Tr("El archivo descomprimido supera el tamaño permitido");
            break;
        }
        if (f.write(buf, n) != n) {
            fOk = false;
            sRazon = Tr("No se pudo escribir %1").arg(Citado(e.sRuta));
            break;
        }
    }
    zip_fclose(zf);
    nRestante -= nLeidos;
    return fOk;
}

// Refuses a destination path that would reach through a link or a file of
// the target folder.
bool PuedeColocarse(const QString& sDestino, const QString& sRuta, bool fCarpeta)
{
    const QStringList partes = sRuta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString s = sDestino;
    for (int i = 0; i < partes.size(); ++i) {
        s += QLatin1Char('/') + partes[i];
        const QFileInfo fi(s);
        // Tested before exists(), which follows links and would report a dangling link as absent.
        if (fi.isSymLink()) return false;
        // Nothing can exist below a missing component, so the rest of the path is free.
        if (!fi.exists()) return true;
        const bool fUltimo = i == partes.size() - 1;
        // Every component but the last must be a folder. For "a/b.txt", an existing file "a" is
        // refused here, and an existing folder "b.txt" on the next line.
        if ((!fUltimo || fCarpeta) && !fi.isDir()) return false;
        if (fUltimo && !fCarpeta && fi.isDir()) return false;
    }
    return true;
}

bool Descomprimir(zip_t* z, const QString& sDestinoIn, QString& sRazon, const TLimitesZip& l, QStringList* slRutas)
{
    std::vector<TEntrada> entradas;
    if (!ComprobarEntradas(z, entradas, sRazon, l)) return false;
    // Entries of one path (names the limits map alike, "e1/a" and "E1/a"):
    // the last one is unpacked, as a later entry replaces an earlier one.
    {
        QHash<QString, size_t> ultima;
        // insert() overwrites, so each path ends with its highest index. Paths a, b, a give a=2
        // and b=1, and the list becomes b, a.
        for (size_t i = 0; i < entradas.size(); ++i) ultima.insert(entradas[i].sRuta, i);
        if (size_t(ultima.size()) < entradas.size()) {
            std::vector<TEntrada> unicas;
            for (size_t i = 0; i < entradas.size(); ++i)
                if (ultima.value(entradas[i].sRuta) == i) unicas.push_back(entradas[i]);
            entradas.swap(unicas);
        }
    }
    const QString sDestino = QDir::cleanPath(QDir(sDestinoIn).absolutePath());
    const QString sPadre = QFileInfo(sDestino).absolutePath();
    if (!QDir().mkpath(sPadre)) {
        sRazon = Tr("No se pudo crear la carpeta %1").arg(Citado(sPadre));
        return false;
    }
    // Placed in the destination's parent so that the final moves normally stay on one file system.
    // Its destructor deletes whatever remains there on every return.
    QTemporaryDir staging(sPadre + QStringLiteral("/.descomprimir-XXXXXX"));
    if (!staging.isValid()) {
        sRazon = Tr("No se pudo crear la carpeta %1").arg(Citado(sPadre));
        return false;
    }
    qint64 nRestante = l.nMaxTotal;
    for (const TEntrada& e : entradas)
        if (!Extraer(z, e, staging.path(), nRestante, sRazon)) return false;
    // A separate pass over all entries, so one blocked path stops the operation before any
    // existing file is replaced.
    for (const TEntrada& e : entradas)
        if (!PuedeColocarse(sDestino, e.sRuta, e.fCarpeta)) {
            sRazon = Tr("No se pudo colocar %1").arg(Citado(e.sRuta));
            return false;
        }
    // Everything is unpacked and checked: into place.
    if (!QDir().mkpath(sDestino)) {
        sRazon = Tr("No se pudo crear la carpeta %1").arg(Citado(sDestino));
        return false;
    }
    for (const TEntrada& e : entradas) {
        const QString sFin = sDestino + QLatin1Char('/') + e.sRuta;
        if (e.fCarpeta) {
            QDir().mkpath(sFin);
            continue;
        }
        QDir().mkpath(QFileInfo(sFin).absolutePath());
        const QString sOrigen = staging.path() + QLatin1Char('/') + e.sRuta;
        // Neither rename() nor copy() of QFile overwrites an existing file, so the old one has to
        // go first. The link test catches a dangling link, which exists() misses.
        if (QFileInfo::exists(sFin) || QFileInfo(sFin).isSymLink()) QFile::remove(sFin);
        if (!QFile::rename(sOrigen, sFin) && !QFile::copy(sOrigen, sFin)) {
            sRazon = Tr("No se pudo escribir %1").arg(Citado(e.sRuta));
            return false;
        }
        // Only files are reported, each after it is in place; the list is appended to, not
        // cleared.
        if (slRutas) *slRutas << e.sRuta;
    }
    return true;
}

}   // namespace

// Turns an entry name into a relative path with forward slashes, or returns false with sRuta
// empty. "dir\sub\" becomes "dir/sub/", while "/x", "C:x" and "a/../b" are refused.
bool RutaEntradaZip(const QString& sNombre, QString& sRuta)
{
    sRuta.clear();
    QString s = sNombre;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (s.isEmpty() || s.startsWith(QLatin1Char('/')) || s.contains(QLatin1Char(':'))) return false;
    for (const QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
    const bool fCarpeta = s.endsWith(QLatin1Char('/'));
    // Only one trailing slash is removed, so "a//" still yields an empty part below and is
    // refused.
    if (fCarpeta) s.chop(1);
    const QStringList partes = s.split(QLatin1Char('/'));
    for (const QString& p : partes)
        if (p.isEmpty() || p == QLatin1String(".") || p == QLatin1String("..")) return false;
    sRuta = fCarpeta ? s + QLatin1Char('/') : s;
    return true;
}

bool DescomprimirZip(const QString& sZip, const QString& sDestino, QString& sRazon, const TLimitesZip& limites,
                         QStringList* slRutas)
{
    int nErr = 0;
    zip_t* z = zip_open(QFile::encodeName(sZip).constData(), ZIP_RDONLY, &nErr);
    if (!z) {
        sRazon = Tr("El fichero descargado no es un archivo zip válido");
        return false;
    }
    const bool fOk = Descomprimir(z, sDestino, sRazon, limites, slRutas);
    zip_discard(z);
    return fOk;
}

bool DescomprimirDatosZip(const QByteArray& datos, const QString& sDestino, QString& sRazon,
                              const TLimitesZip& limites, QStringList* slRutas)
{
    zip_error_t err;
    zip_error_init(&err);
    // The 0 means libzip neither copies nor frees the bytes, so datos must outlive the archive
    // handle.
    zip_source_t* src = zip_source_buffer_create(datos.constData(), zip_uint64_t(datos.size()), 0, &err);
    zip_t* z = src ? zip_open_from_source(src, ZIP_RDONLY, &err) : nullptr;
    zip_error_fini(&err);
    if (!z) {
        // A successful open hands the source over to the archive; after a failed one it still
        // belongs to this function.
        if (src) zip_source_free(src);
        sRazon = Tr("El fichero descargado no es un archivo zip válido");
        return false;
    }
    const bool fOk = Descomprimir(z, sDestino, sRazon, limites, slRutas);
    zip_discard(z);
    return fOk;
}


bool EscribirZip(const QString& sZip, const QList<QPair<QString, QString>>& entradas)
{
    // Written beside the target and renamed over it only when whole.
    const QString sNuevo = sZip + QStringLiteral(".nuevo");
    QFile::remove(sNuevo);
    int nErr = 0;
    zip_t* z = zip_open(QFile::encodeName(sNuevo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &nErr);
    if (!z) return false;
    bool fOk = true;
    for (const auto& [sNombre, sFichero] : entradas) {
        zip_source_t* src = zip_source_file(z, QFile::encodeName(sFichero).constData(), 0, -1);
        const zip_int64_t n =
            src ? zip_file_add(z, sNombre.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        // The archive owns the source only once the add has succeeded.
        if (n < 0 && src) zip_source_free(src);
        fOk = n >= 0 && zip_set_file_compression(z, zip_uint64_t(n), ZIP_CM_DEFLATE, 0) == 0;
        if (!fOk) break;
    }
    // The input files are read and compressed here, not when added, so they must still exist at
    // this point. A failed close leaves the handle open, hence the discard below.
    if (fOk) fOk = zip_close(z) == 0;
    if (!fOk) {
        zip_discard(z);
        QFile::remove(sNuevo);
        return false;
    }
    QFile::remove(sZip);
    if (!QFile::rename(sNuevo, sZip)) {
        QFile::remove(sNuevo);
        return false;
    }
    return true;
}
