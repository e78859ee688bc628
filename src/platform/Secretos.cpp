/*
 * Encrypts short texts for storage with AES-256-GCM and turns stored values back into text.
 * ProtegerValor and DesprotegerValor both get the one key from Clave, which asks the system
 * keychain first and falls back to a key file. Only ProtegerValor may cause a key to be made. A
 * marker at the front tells protected values from older forms. Both functions return an empty
 * string for empty input and also on failure, so the result alone does not tell the two apart.
 */
#include "platform/Secretos.h"

#include "common/Codificacion.h"

#include <QDBusConnection>
#include <QDir>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <qt6keychain/keychain.h>

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <optional>

namespace {

const QLatin1String sMarca("aesgcm:");
// Sizes in bytes. AES-256 takes a key of exactly 32, so a stored key of another length is rejected
// wherever it is read.
constexpr int nClave = 32, nNonce = 12, nEtiqueta = 16;

struct TBorraCtx {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

const QString sServicio = QStringLiteral("vorlith");
const QString sEntrada = QStringLiteral("clave-secretos");

// Runs a keychain job to its end, within a few seconds.
bool Ejecuta(QKeychain::Job& job)
{
    // The local loop makes the asynchronous job look like a plain call; other events are still
    // handled while it waits.
    QEventLoop bucle;
    bool fFin = false;
    // The loop is also the context of the connection, so a signal arriving after this function has
    // returned cannot reach the lambda and its dead locals.
    QObject::connect(&job, &QKeychain::Job::finished, &bucle, [&] {
        fFin = true;
        bucle.quit();
    });
    QTimer::singleShot(3000, &bucle, &QEventLoop::quit);
    job.start();
    // A job may finish inside start(), and a quit sent before exec() has no effect; without this
    // test the wait would last the full 3 seconds.
    if (!fFin) bucle.exec();
    return fFin;
}

// The key kept by the Secret Service; nullopt when none answers (the key file
// serves then), an empty key when it answers without one and none was made.
std::optional<QByteArray> ClaveLlavero(bool fCrear)
{
    if (!LlaveroSistemaSecretos() || !QDBusConnection::sessionBus().isConnected()) return std::nullopt;
    QKeychain::ReadPasswordJob leer(sServicio);
    // The job lives on the stack and must not delete itself when it finishes.
    leer.setAutoDelete(false);
    leer.setKey(sEntrada);
    if (!Ejecuta(leer)) return std::nullopt;
    if (leer.error() == QKeychain::NoError && leer.binaryData().size() == nClave) return leer.binaryData();
    // Only a clear answer that the entry does not exist goes on to make a key. Other errors, and
    // an entry of the wrong length, send the caller to the key file without touching the stored
    // entry.
    if (leer.error() != QKeychain::EntryNotFound) return std::nullopt;
    if (!fCrear) return QByteArray();
    QByteArray k(nClave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), nClave) != 1) return QByteArray();
    QKeychain::WritePasswordJob escribir(sServicio);
    escribir.setAutoDelete(false);
    escribir.setKey(sEntrada);
    escribir.setBinaryData(k);
    // If the new key could not be stored it is dropped, since values encrypted with it could not
    // be read later.
    if (!Ejecuta(escribir) || escribir.error() != QKeychain::NoError) return std::nullopt;
    return k;
}

// The key, made on first use; empty when it can be neither read nor made.
QByteArray Clave(bool fCrear)
{
    if (const auto k = ClaveLlavero(fCrear)) return *k;
    const QString sFich = FicheroClaveSecretos();
    QFile f(sFich);
    if (f.open(QIODevice::ReadOnly)) {
        // One byte more than needed is asked for, so that a longer file shows: 33 bytes read is
        // not 32, and the file is refused. A readable file of the wrong length is not replaced
        // either.
        const QByteArray k = f.read(nClave + 1);
        return k.size() == nClave ? k : QByteArray();
    }
    if (!fCrear) return QByteArray();
    QByteArray k(nClave, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(k.data()), nClave) != 1) return QByteArray();
    QDir().mkpath(QFileInfo(sFich).absolutePath());
    QSaveFile s(sFich);
    if (!s.open(QIODevice::WriteOnly)) return QByteArray();
    // Access is narrowed to the owner before the key is written, so its bytes never sit in a file
    // open to others.
    s.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (s.write(k) != nClave || !s.commit()) return QByteArray();
    QFile::setPermissions(sFich, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return k;
}

const unsigned char* U(const QByteArray& b) { return reinterpret_cast<const unsigned char*>(b.constData()); }
unsigned char* U(QByteArray& b) { return reinterpret_cast<unsigned char*>(b.data()); }

}   // namespace

// Returned by reference, so a caller can point it at another file; that must happen before a key
// is needed.
QString& FicheroClaveSecretos()
{
    static QString s = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                       QStringLiteral("/vorlith/clave-secretos");
    return s;
}

// Also changeable through the reference. It starts as false in Qt's test mode, where only the key
// file is used.
bool& LlaveroSistemaSecretos()
{
    static bool f = !QStandardPaths::isTestModeEnabled();
    return f;
}

bool EsValorProtegido(const QString& sValor) { return sValor.startsWith(sMarca); }

QString ProtegerValor(const QString& sTexto)
{
    if (sTexto.isEmpty()) return QString();
    const QByteArray k = Clave(true);
    if (k.isEmpty()) return QString();   // never the text in the clear
    const QByteArray claro = sTexto.toUtf8();
    // GCM adds no padding, so the encrypted bytes are as many as the UTF-8 ones.
    QByteArray nonce(nNonce, '\0'), cifrado(claro.size(), '\0'), etiqueta(nEtiqueta, '\0');
    // Each value gets a fresh nonce: repeating one under the same key breaks GCM. As a result the
    // same text gives a different value each time.
    if (RAND_bytes(U(nonce), nNonce) != 1) return QString();
    std::unique_ptr<EVP_CIPHER_CTX, TBorraCtx> c(EVP_CIPHER_CTX_new());
    int n = 0, nFin = 0;
    // The tag exists only after the final step, so it has to be fetched last.
    if (!c || EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, U(k), U(nonce)) != 1 ||
        EVP_EncryptUpdate(c.get(), U(cifrado), &n, U(claro), int(claro.size())) != 1 ||
        EVP_EncryptFinal_ex(c.get(), U(cifrado) + n, &nFin) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, nEtiqueta, U(etiqueta)) != 1)
        return QString();
    // Layout: nonce, encrypted bytes, tag. A 5-byte text gives 12 + 5 + 16 = 33 bytes, 44
    // characters in Base64 and 51 with the marker.
    const QByteArray todo = nonce + cifrado + etiqueta;
    return sMarca + QString::fromLatin1(todo.toBase64());
}

QString DesprotegerValor(const QString& sValor, TFormaAntigua antigua)
{
    if (sValor.isEmpty()) return QString();
    // A value without the marker is in an older form, and antigua says whether it is plain text or
    // Base64.
    if (!EsValorProtegido(sValor)) {
        if (antigua == TFormaAntigua::Plano) return sValor;
        QByteArray b = sValor.toLatin1();
        // Line breaks are taken out first because the strict decoding below stops at any character
        // outside the Base64 alphabet.
        b.replace("\r", "").replace("\n", "");
        const auto r = QByteArray::fromBase64Encoding(b, QByteArray::AbortOnBase64DecodingErrors);
        return r ? DeWindows1252(*r) : QString();
    }
    const auto r = QByteArray::fromBase64Encoding(sValor.mid(sMarca.size()).toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    // Fewer than 12 + 16 = 28 bytes cannot hold both nonce and tag, and the slices below rely on
    // that minimum.
    if (!r || r.decoded.size() < nNonce + nEtiqueta) return QString();
    const QByteArray& b = r.decoded;
    // No key is made here: a new one could not decrypt a value that already exists.
    const QByteArray k = Clave(false);
    if (k.isEmpty()) return QString();
    const QByteArray nonce = b.left(nNonce), etiqueta = b.right(nEtiqueta);
    const QByteArray cifrado = b.mid(nNonce, b.size() - nNonce - nEtiqueta);
    QByteArray claro(cifrado.size(), '\0'), t = etiqueta;
    std::unique_ptr<EVP_CIPHER_CTX, TBorraCtx> c(EVP_CIPHER_CTX_new());
    int n = 0, nFin = 0;
    // The tag must be set before the final step, which compares it. With a wrong key or altered
    // bytes that step fails, and what the update already put in claro is not returned.
    if (!c || EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, U(k), U(nonce)) != 1 ||
        EVP_DecryptUpdate(c.get(), U(claro), &n, U(cifrado), int(cifrado.size())) != 1 ||
        EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, nEtiqueta, U(t)) != 1 ||
        EVP_DecryptFinal_ex(c.get(), U(claro) + n, &nFin) != 1)
        return QString();
    return QString::fromUtf8(claro);
}
