#include "common/Log.h"

#include "common/Codificacion.h"
#include "common/Globales.h"
#include "common/Paralelo.h"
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
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>
#if defined(Q_OS_LINUX)
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#endif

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

namespace {
// A name of its own per call beside the target: two writers of one file never share it.
QString NombreTemporal(const QString& sArchivo)
{
    static std::atomic<unsigned> nSiguiente{0};
    return sArchivo + QStringLiteral(".%1-%2.tmp").arg(QCoreApplication::applicationPid()).arg(nSiguiente.fetch_add(1, std::memory_order_relaxed));
}

EErrorArchivo ErrorEscritura(const QString& sArchivo)
{
    return EErrorArchivo(Tr("No se puede escribir el archivo %1").arg(sArchivo), sArchivo);
}

#if defined(Q_OS_LINUX)
bool EscribeTodo(int fd, const char* p, size_t n)
{
    while (n > 0) {
        const ssize_t k = ::write(fd, p, n);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= size_t(k);
    }
    return true;
}

enum class TSinNombre { Hecho, NoSePuede, Error };

// An unnamed file in the target's folder, written whole and then linked
// under the target's name (or, when that name is taken, under a temporary
// one renamed over it): a killed program leaves nothing half-written.
// NoSePuede when the system cannot do it here; then nothing was left behind.
TSinNombre EscribeSinNombre(const QByteArray& bytes, const QString& sArchivo)
{
    const qsizetype k = sArchivo.lastIndexOf(QLatin1Char('/'));
    const QByteArray sCarpeta = k < 0 ? QByteArray(".") : k == 0 ? QByteArray("/") : QFile::encodeName(sArchivo.left(k));
    const int fd = ::open(sCarpeta.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return TSinNombre::NoSePuede;
    struct TCierra {
        int fd;
        ~TCierra() { ::close(fd); }
    } cierra{fd};
    if (!EscribeTodo(fd, bytes.constData(), size_t(bytes.size()))) return TSinNombre::Error;
    char sProc[32];
    std::snprintf(sProc, sizeof sProc, "/proc/self/fd/%d", fd);
    const QByteArray sDestino = QFile::encodeName(sArchivo);
    if (::linkat(AT_FDCWD, sProc, AT_FDCWD, sDestino.constData(), AT_SYMLINK_FOLLOW) == 0) return TSinNombre::Hecho;
    if (errno != EEXIST) return TSinNombre::NoSePuede;
    for (int n = 0; n < 9; ++n) {
        const QByteArray sTemporal = QFile::encodeName(NombreTemporal(sArchivo));
        if (::linkat(AT_FDCWD, sProc, AT_FDCWD, sTemporal.constData(), AT_SYMLINK_FOLLOW) != 0) {
            if (errno == EEXIST) continue;
            return TSinNombre::NoSePuede;
        }
        if (::rename(sTemporal.constData(), sDestino.constData()) == 0) return TSinNombre::Hecho;
        ::unlink(sTemporal.constData());
        return TSinNombre::Error;
    }
    return TSinNombre::Error;
}
#endif
}   // namespace

namespace {
// The write of EscribirArchivoBytesSinEspera; false on a failure. Safe on any
// thread (no message is made here).
bool EscribeSinEspera(const QByteArray& bytes, const QString& sArchivo)
{
#if defined(Q_OS_LINUX)
    switch (EscribeSinNombre(bytes, sArchivo)) {
    case TSinNombre::Hecho: return true;
    case TSinNombre::Error: return false;
    case TSinNombre::NoSePuede: break;
    }
#endif
    QFile f;
    for (int k = 0;; ++k) {
        f.setFileName(NombreTemporal(sArchivo));
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) break;
        if (k == 8 || !f.exists()) return false;
    }
    const bool fEscrito = f.write(bytes) == bytes.size();
    f.close();
    std::error_code ec;
    if (fEscrito && f.error() == QFileDevice::NoError)
        std::filesystem::rename(f.fileName().toStdU16String(), sArchivo.toStdU16String(), ec);
    if (!fEscrito || f.error() != QFileDevice::NoError || ec) {
        f.remove();
        return false;
    }
    return true;
}
}   // namespace

void EscribirArchivoBytesSinEspera(const QByteArray& bytes, const QString& sArchivo)
{
    if (!EscribeSinEspera(bytes, sArchivo)) throw ErrorEscritura(sArchivo);
}

// The writes asked, in order, and the few pool threads that do them (kept
// warm by the pool between batches, none started per batch). Two writes of
// one file never run at once: the later waits for the earlier, so the file
// keeps the last.
struct TLoteEscrituras::TEstado : std::enable_shared_from_this<TLoteEscrituras::TEstado> {
    struct TTrabajo {
        QByteArray bytes;
        QString sArchivo;
        std::function<void(const EErrorArchivo&)> fallo;
        bool fHecho = false, fOk = false;
    };
    std::mutex m;
    std::condition_variable cvHecho;
    std::deque<TTrabajo> cola;    // the writes not yet reported, in order
    size_t nSiguiente = 0;        // in cola: the first not yet taken
    std::vector<size_t> enCurso;  // in cola: taken and not yet done
    int nEscritores = 0;          // writers running; each leaves once nothing is left to take
    // A writer is started once a few writes per writer are waiting, not one
    // by one; the wait starts one for whatever is left.
    static constexpr size_t nDespierta = 8;
    static constexpr int nMaxEscritores = nEscritoresLote;

    size_t Pendientes() const { return cola.size() - nSiguiente; }

    // Whether a write taken before i, still in course, is to the same file.
    bool MismoArchivoAntes(size_t i) const
    {
        for (const size_t j : enCurso)
            if (j < i && cola[j].sArchivo == cola[i].sArchivo) return true;
        return false;
    }

    void Trabaja()
    {
        std::unique_lock<std::mutex> l(m);
        while (nSiguiente < cola.size()) {
            const size_t i = nSiguiente++;
            enCurso.push_back(i);
            cvHecho.wait(l, [&] { return !MismoArchivoAntes(i); });
            TTrabajo& t = cola[i];   // a deque keeps it in place while others are added
            l.unlock();
            const bool fOk = EscribeSinEspera(t.bytes, t.sArchivo);
            l.lock();
            t.fOk = fOk;
            t.fHecho = true;
            enCurso.erase(std::find(enCurso.begin(), enCurso.end(), i));
            cvHecho.notify_all();
        }
        --nEscritores;
        cvHecho.notify_all();
    }

    // Under the lock: whether another writer is to start for what waits.
    bool OtroEscritor(size_t nMin)
    {
        if (nEscritores >= nMaxEscritores || Pendientes() < std::max<size_t>(nMin, nDespierta * size_t(nEscritores)))
            return false;
        ++nEscritores;
        return true;
    }

    void Arranca()
    {
        // On the caller when the pool has no thread.
        EnSegundoPlano([e = shared_from_this()] { e->Trabaja(); });
    }

    void Pide(const QByteArray& bytes, const QString& sArchivo, std::function<void(const EErrorArchivo&)>& fallo)
    {
        bool fArranca = false;
        {
            std::lock_guard<std::mutex> l(m);
            cola.push_back({bytes, sArchivo, std::move(fallo)});
            fArranca = OtroEscritor(nDespierta);
        }
        if (fArranca) Arranca();
    }

    // Everything asked so far written; the failures reported in order.
    void Espera()
    {
        std::deque<TTrabajo> hechos;
        {
            std::unique_lock<std::mutex> l(m);
            while (OtroEscritor(1)) {
                l.unlock();
                Arranca();
                l.lock();
            }
            cvHecho.wait(l, [&] { return nSiguiente == cola.size() && enCurso.empty(); });
            hechos.swap(cola);
            nSiguiente = 0;
        }
        for (const TTrabajo& t : hechos)
            if (!t.fOk && t.fallo) t.fallo(ErrorEscritura(t.sArchivo));
    }
};

namespace {
thread_local TLoteEscrituras* gLote = nullptr;
thread_local unsigned long long gNumeroLote = 0;
thread_local unsigned long long gUltimoLote = 0;
}

TLoteEscrituras::TLoteEscrituras() : anterior(gLote)
{
    p = anterior ? anterior->p : std::make_shared<TEstado>();
    if (!anterior) gNumeroLote = ++gUltimoLote;
    gLote = this;
}

unsigned long long TLoteEscrituras::Numero() { return gLote ? gNumeroLote : 0; }

TLoteEscrituras::~TLoteEscrituras()
{
    try {
        Espera();
    } catch (...) {
    }
    gLote = anterior;
}

void TLoteEscrituras::Espera() { p->Espera(); }

void EscribirArchivoEnLote(const QByteArray& bytes, const QString& sArchivo,
                           std::function<void(const EErrorArchivo&)> fallo)
{
    if (gLote) return gLote->p->Pide(bytes, sArchivo, fallo);
    if (!EscribeSinEspera(bytes, sArchivo) && fallo) fallo(ErrorEscritura(sArchivo));
}

void CopiarBytesAStream(const QByteArray& bytes, QBuffer& stream)
{
    stream.close();
    stream.setData(bytes);
    stream.open(QIODevice::ReadWrite);
    stream.seek(bytes.size());
}

QByteArray CopiarStreamABytes(const QBuffer& stream) { return stream.data(); }
