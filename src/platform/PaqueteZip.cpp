/*
 * Reads and writes zip archives through libzip, entirely in memory until the finished file goes to
 * disk. For reading, Abrir must succeed first; until then Tiene answers false, Leer reports the
 * part as missing and Nombres gives an empty list. Writing builds the archive in a memory source,
 * reads it back as one block and hands that to QSaveFile. Failures come back as false with a
 * message in sError.
 */
#include "platform/PaqueteZip.h"

#include <QSaveFile>
#include <vector>
#include <zip.h>

TPaqueteZipLectura::~TPaqueteZipLectura()
{
    // Discarding closes the archive without writing. It runs before the member copia is destroyed,
    // whose bytes the archive still uses.
    if (z) zip_discard(z);
}

bool TPaqueteZipLectura::Abrir(const QByteArray& datos, QString& sError)
{
    // The zip source is created without taking over or copying the bytes, so this member keeps
    // them alive as long as z is open.
    copia = datos;
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* src = zip_source_buffer_create(copia.constData(), zip_uint64_t(copia.size()), 0, &err);
    if (src) {
        z = zip_open_from_source(src, ZIP_RDONLY, &err);
        // libzip takes the source over only when the open succeeds; after a failure it is still
        // ours to free.
        if (!z) zip_source_free(src);
    }
    if (!z) sError = QStringLiteral("no es un archivo zip válido (%1)").arg(QString::fromUtf8(zip_error_strerror(&err)));
    zip_error_fini(&err);
    return z != nullptr;
}

bool TPaqueteZipLectura::Tiene(const std::string& sNombre) const
{
    return z && zip_name_locate(z, sNombre.c_str(), ZIP_FL_NOCASE) >= 0;
}

bool TPaqueteZipLectura::Leer(const std::string& sNombre, QByteArray& datos, QString& sError) const
{
    datos.clear();
    // Names are matched ignoring case; a missing part and an archive that is not open both end as
    // -1.
    const zip_int64_t i = z ? zip_name_locate(z, sNombre.c_str(), ZIP_FL_NOCASE) : -1;
    if (i < 0) {
        sError = QStringLiteral("falta la parte %1").arg(QString::fromStdString(sNombre));
        return false;
    }
    zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
    if (!f) {
        sError = QStringLiteral("la parte %1 está dañada").arg(QString::fromStdString(sNombre));
        return false;
    }
    // Read in steps, whatever size the directory claims, so that a part
    // inflating without end stops at the bound.
    char buf[65536];
    bool fBien = true;
    for (;;) {
        const zip_int64_t n = zip_fread(f, buf, sizeof buf);
        if (n < 0) {
            sError = QStringLiteral("la parte %1 está dañada").arg(QString::fromStdString(sNombre));
            fBien = false;
            break;
        }
        if (n == 0) break;
        // Tested before the append, so datos never grows past nMaxParte, 128 << 20 = 134217728
        // bytes; a part of exactly that size is still accepted.
        if (datos.size() + n > nMaxParte) {
            sError = QStringLiteral("la parte %1 es demasiado grande").arg(QString::fromStdString(sNombre));
            fBien = false;
            break;
        }
        datos.append(buf, qsizetype(n));
    }
    zip_fclose(f);
    // The caller never sees the first portion of a part that failed midway.
    if (!fBien) datos.clear();
    return fBien;
}

std::vector<std::string> TPaqueteZipLectura::Nombres() const
{
    std::vector<std::string> v;
    const zip_int64_t n = z ? zip_get_num_entries(z, 0) : 0;
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* s = zip_get_name(z, zip_uint64_t(i), 0)) v.emplace_back(s);
    return v;
}

bool EscribirPaqueteZip(const QString& sRuta, const TPartesZip& partes, QString& sError)
{
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* mem = zip_source_buffer_create(nullptr, 0, 0, &err);
    // ZIP_TRUNCATE starts from an empty archive whatever the source holds.
    zip_t* z = mem ? zip_open_from_source(mem, ZIP_TRUNCATE, &err) : nullptr;
    if (!z) {
        sError = QString::fromUtf8(zip_error_strerror(&err));
        if (mem) zip_source_free(mem);
        zip_error_fini(&err);
        return false;
    }
    zip_error_fini(&err);
    // zip_close releases the archive's own reference to the source; this extra one keeps the
    // written bytes readable afterwards.
    zip_source_keep(mem);
    bool fBien = true;
    for (const auto& [sNombre, datos] : partes) {
        // The source only points at the bytes of datos, which are read in zip_close, so partes
        // must stay unchanged until then.
        zip_source_t* s = zip_source_buffer(z, datos.constData(), zip_uint64_t(datos.size()), 0);
        const zip_int64_t i = s ? zip_file_add(z, sNombre.c_str(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (i < 0) {
            // A successful zip_file_add owns the source; only a failed one leaves it to be freed
            // here.
            if (s) zip_source_free(s);
            fBien = false;
            break;
        }
        zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 6);
    }
    if (!fBien || zip_close(z) != 0) {
        // The message belongs to z, so it is copied before the discard. A failed zip_close leaves
        // z open, hence the discard in both cases.
        sError = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        // Drops the reference taken by zip_source_keep.
        zip_source_free(mem);
        return false;
    }
    QByteArray bytes;
    zip_stat_t st;
    if (zip_source_stat(mem, &st) == 0 && zip_source_open(mem) == 0) {
        bytes.resize(qsizetype(st.size));
        const zip_int64_t n = zip_source_read(mem, bytes.data(), st.size);
        zip_source_close(mem);
        // A short read counts as a failure, so a partial archive is not written out.
        if (n != zip_int64_t(st.size)) bytes.clear();
    }
    zip_source_free(mem);
    if (bytes.isEmpty()) {
        sError = QStringLiteral("no se pudo componer el archivo");
        return false;
    }
    QSaveFile f(sRuta);
    // The target is replaced only by commit; when a step before it fails, an existing file keeps
    // its content.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        sError = f.errorString();
        return false;
    }
    return true;
}
