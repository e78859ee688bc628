#include "common/Log.h"

#include "common/Codificacion.h"
#include "common/Globales.h"
#include "common/Traduccion.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>

class TLogAbierto {
public:
    QString sRuta;
    QFile archivo;
};

namespace {
// One lock for the switch and the write: the AI request threads log too.
QMutex& cerrojoLog()
{
    static QMutex m;
    return m;
}

QString rutaDestino(const QString& sArchivo)
{
    if (sArchivo.isEmpty()) return gComun.sCarpetaPrograma + QStringLiteral("guarda.log");
    QString s = sArchivo;
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!s.contains(QLatin1Char('/'))) return gComun.sCarpetaPrograma + s;
    return s;
}

// Opens the target as the new log; nullptr when it cannot be opened.
std::shared_ptr<TLogAbierto> abrirLog(const QString& sRuta)
{
    auto log = std::make_shared<TLogAbierto>();
    log->sRuta = sRuta;
    log->archivo.setFileName(sRuta);
    const QFileInfo info(sRuta);
    const bool vaciar = info.exists() && info.size() > nMaxTamLog;
    const QIODevice::OpenMode modo = QIODevice::WriteOnly | (vaciar ? QIODevice::Truncate : QIODevice::Append);
    if (!log->archivo.open(modo)) return nullptr;
    return log;
}
}

EErrorArchivo::EErrorArchivo(const QString& sMensaje_, const QString& sArchivo_)
    : std::runtime_error(sMensaje_.toStdString()), sMensaje(sMensaje_), sArchivo(sArchivo_)
{
}

void EscribirLog(const QString& sArchivo, const QString& sTexto)
{
    QMutexLocker lock(&cerrojoLog());
    if (!gComun.fLogActivo) return;
    const QString sRuta = rutaDestino(sArchivo);
    if (!gComun.pLogAbierto || gComun.pLogAbierto->sRuta != sRuta) {
        gComun.pLogAbierto.reset();
        gComun.pLogAbierto = abrirLog(sRuta);
        if (!gComun.pLogAbierto) return;
    }
    const QDateTime ahora = QDateTime::currentDateTime();
    const QString linea = ahora.toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('\t')
                          + ahora.toString(QStringLiteral("HH:mm:ss:zzz")) + QLatin1Char('\t') + sTexto
                          + QStringLiteral("\r\n");
    QFile& f = gComun.pLogAbierto->archivo;
    if (f.write(AWindows1252(linea)) < 0 || !f.flush()) gComun.pLogAbierto.reset();
}

void CerrarLog()
{
    QMutexLocker lock(&cerrojoLog());
    gComun.pLogAbierto.reset();
}

QString RutaLogAbierto()
{
    QMutexLocker lock(&cerrojoLog());
    return gComun.pLogAbierto ? gComun.pLogAbierto->sRuta : QString();
}

QByteArray LeerArchivoBytes(const QString& sArchivo)
{
    QFile f(sArchivo);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw EErrorArchivo(Tr("No se puede abrir el archivo %1").arg(sArchivo), sArchivo);
    // The size on disk read at once into place; whatever follows (a file
    // that grew, or one whose size is not known) after it, block by block.
    QByteArray out(qsizetype(std::max<qint64>(f.size(), 0)), Qt::Uninitialized);
    qsizetype nLeidos = 0;
    char bloque[64 * 1024];
    for (;;) {
        const bool fEnSitio = nLeidos < out.size();
        const qint64 n = fEnSitio ? f.read(out.data() + nLeidos, out.size() - nLeidos) : f.read(bloque, sizeof bloque);
        if (n < 0) throw EErrorArchivo(Tr("No se puede leer el archivo %1").arg(sArchivo), sArchivo);
        if (n == 0) break;
        if (!fEnSitio) out.append(bloque, qsizetype(n));
        nLeidos += qsizetype(n);
    }
    out.truncate(nLeidos);
    return out;
}

void EscribirArchivoBytes(const QByteArray& bytes, const QString& sArchivo)
{
    QSaveFile f(sArchivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw EErrorArchivo(Tr("No se puede escribir el archivo %1").arg(sArchivo), sArchivo);
}

void EscribirArchivoBytesSinEspera(const QByteArray& bytes, const QString& sArchivo)
{
    // A name of its own per call: two writers of one file never share it.
    static std::atomic<unsigned> nSiguiente{0};
    const auto error = [&] { return EErrorArchivo(Tr("No se puede escribir el archivo %1").arg(sArchivo), sArchivo); };
    QFile f;
    for (int k = 0;; ++k) {
        f.setFileName(sArchivo + QStringLiteral(".%1-%2.tmp")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(nSiguiente.fetch_add(1, std::memory_order_relaxed)));
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
        if (k == 8 || !f.exists()) throw error();
    }
    const bool fEscrito = f.write(bytes) == bytes.size();
    f.close();
    std::error_code ec;
    if (fEscrito && f.error() == QFileDevice::NoError)
        std::filesystem::rename(f.fileName().toStdU16String(), sArchivo.toStdU16String(), ec);
    if (!fEscrito || f.error() != QFileDevice::NoError || ec) {
        f.remove();
        throw error();
    }
}

void CopiarBytesAStream(const QByteArray& bytes, QBuffer& stream)
{
    stream.close();
    stream.setData(bytes);
    stream.open(QIODevice::ReadWrite);
    stream.seek(bytes.size());
}

QByteArray CopiarStreamABytes(const QBuffer& stream) { return stream.data(); }
