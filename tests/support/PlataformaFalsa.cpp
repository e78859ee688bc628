/*
 * Runs a small HTTP or HTTPS server inside the test process, on loopback, that records each
 * request reaching its handler and answers from tables filled by the test. The macro has to come
 * before httplib.h, or httplib::SSLServer is not declared. For HTTPS, TCertificadosPrueba::Crear
 * writes the key and certificate files first and the server then loads them by path. The handler
 * runs on the server's threads, so the request list and both tables are shared with the test under
 * cerrojo.
 */
#define CPPHTTPLIB_OPENSSL_SUPPORT
#include "PlataformaFalsa.h"

#include <QDir>
#include <QUrl>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>

namespace {

// Lets unique_ptr free OpenSSL objects, so the early returns below need no cleanup.
struct TBorraClave {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct TBorraX509 {
    void operator()(X509* x) const { X509_free(x); }
};
using TClave = std::unique_ptr<EVP_PKEY, TBorraClave>;
using TX509 = std::unique_ptr<X509, TBorraX509>;

// Adds one extension given in OpenSSL's text form; false if the text cannot be turned into one.
// X509_add_ext stores a copy, so e is freed here in either case.
bool Extension(X509* x, X509* emisor, int nid, const char* valor)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, emisor, x, nullptr, nullptr, 0);
    X509_EXTENSION* e = X509V3_EXT_conf_nid(nullptr, &ctx, nid, valor);
    if (!e) return false;
    const bool f = X509_add_ext(x, e, -1) == 1;
    X509_EXTENSION_free(e);
    return f;
}

// Without emisor and claveEmisor the certificate is self-signed: it is its own issuer and its own
// key signs it. Returns null if an extension or the signature fails.
TX509 Certificado(const char* sNombre, EVP_PKEY* clave, X509* emisor, EVP_PKEY* claveEmisor, bool fCA, long nSerie)
{
    TX509 x(X509_new());
    // The stored number is one less than the version: 2 means X.509 v3, the one that allows
    // extensions.
    X509_set_version(x.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x.get()), nSerie);
    // Valid from an hour ago, which tolerates a clock slightly behind, until a day from now.
    X509_gmtime_adj(X509_getm_notBefore(x.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(x.get()), 86400);
    X509_set_pubkey(x.get(), clave);
    X509_NAME* n = X509_get_subject_name(x.get());
    X509_NAME_add_entry_by_txt(n, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(sNombre), -1, -1, 0);
    X509_set_issuer_name(x.get(), emisor ? X509_get_subject_name(emisor) : n);
    X509* firmante = emisor ? emisor : x.get();
    const bool fBien = fCA ? Extension(x.get(), firmante, NID_basic_constraints, "critical,CA:TRUE") &&
                                 Extension(x.get(), firmante, NID_key_usage, "critical,keyCertSign,cRLSign")
                           : Extension(x.get(), firmante, NID_subject_alt_name, "IP:127.0.0.1") &&
                                 Extension(x.get(), firmante, NID_basic_constraints, "CA:FALSE");
    // Signing comes last because the signature covers all the fields set above.
    if (!fBien || X509_sign(x.get(), claveEmisor ? claveEmisor : clave, EVP_sha256()) <= 0) return nullptr;
    return x;
}

// Writes the certificate when x is given and otherwise the private key k, unencrypted, so the
// server can load it without a password.
bool Escribe(const QString& sFich, X509* x, EVP_PKEY* k)
{
    FILE* f = std::fopen(QFile::encodeName(sFich).constData(), "w");
    if (!f) return false;
    const bool fBien = x ? PEM_write_X509(f, x) == 1 : PEM_write_PrivateKey(f, k, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    std::fclose(f);
    return fBien;
}

}   // namespace

// The three paths are set before anything can fail, so they are filled in even when the result is
// false.
bool TCertificadosPrueba::Crear(const QString& sCarpeta, bool fValida)
{
    QDir().mkpath(sCarpeta);
    sCA = sCarpeta + QStringLiteral("/ca.pem");
    sCertificado = sCarpeta + QStringLiteral("/servidor.pem");
    sClave = sCarpeta + QStringLiteral("/servidor.key");
    TClave claveCA(EVP_EC_gen("P-256")), clave(EVP_EC_gen("P-256"));
    if (!claveCA || !clave) return false;
    TX509 ca = Certificado("Prueba CA", claveCA.get(), nullptr, nullptr, true, 1);
    if (!ca) return false;
    // With fValida false the server certificate signs itself, so ca.pem, still written, does not
    // vouch for it and a client trusting only that CA rejects the connection.
    TX509 servidor = fValida ? Certificado("127.0.0.1", clave.get(), ca.get(), claveCA.get(), false, 2)
                             : Certificado("127.0.0.1", clave.get(), nullptr, nullptr, false, 3);
    return servidor && Escribe(sCA, ca.get(), nullptr) && Escribe(sCertificado, servidor.get(), nullptr) &&
           Escribe(sClave, nullptr, clave.get());
}

// Header names compare without regard to case and the first match wins. A missing header and an
// empty one both give an empty array.
QByteArray CabeceraDe(const QList<QPair<QByteArray, QByteArray>>& cabeceras, const char* sNombre)
{
    for (const auto& c : cabeceras)
        if (c.first.compare(sNombre, Qt::CaseInsensitive) == 0) return c.second;
    return QByteArray();
}

QByteArray TPlataformaFalsa::TPeticion::Cabecera(const char* sNombre) const { return CabeceraDe(cabeceras, sNombre); }

// The handlers are registered before the server starts, since requests can come in as soon as it
// listens.
TPlataformaFalsa::TPlataformaFalsa(const TCertificadosPrueba* tls) : fTls(tls != nullptr)
{
    svr = CrearServidorPrueba(tls);
    const auto atiende = [this](const httplib::Request& req, httplib::Response& res) {
        TPeticion p;
        p.metodo = QByteArray::fromStdString(req.method);
        p.ruta = QByteArray::fromStdString(req.target);
        p.cuerpo = QByteArray::fromStdString(req.body);
        for (const auto& [k, v] : req.headers) p.cabeceras.append({QByteArray::fromStdString(k), QByteArray::fromStdString(v)});
        // A multipart body arrives parsed: its parts go back in as text.
        for (const auto& [k, f] : req.files)
            p.cuerpo += QByteArray::fromStdString("\n--part " + k + " " + f.filename + " " + f.content_type + "\n" + f.content);
        // Held until the handler returns, so the iterators into the tables stay valid while a test
        // adds replies. The request is stored before the lookup, so those answered with 404 are
        // recorded too.
        QMutexLocker l(&cerrojo);
        lPeticiones << p;
        const QString sRuta = QString::fromUtf8(p.ruta);
        const int nEstudios = sRuta.indexOf(QLatin1String("/html/view/estudios/"));
        if (req.method == "GET" && nEstudios >= 0) {
            // 20 is the length of the prefix. What follows is percent-decoded into the key that
            // Fichero builds: E1/foto%201.png finds "E1/foto 1.png".
            const auto it = hFicheros.constFind(QUrl::fromPercentEncoding(sRuta.mid(nEstudios + 20).toUtf8()));
            if (it == hFicheros.constEnd()) {
                res.status = 404;
                return;
            }
            res.set_content(it->toStdString(), "application/octet-stream");
            return;
        }
        // Only the text after the last slash picks the reply, for GET and POST alike: /a/b/Login
        // looks up "Login". A query string would be part of that key.
        const auto it = hRespuestas.constFind(sRuta.section(u'/', -1));
        if (it == hRespuestas.constEnd()) {
            res.status = 404;
            return;
        }
        res.status = it->second;
        res.set_content(it->first.toStdString(), "text/javascript");
    };
    svr->Post(".*", atiende);
    svr->Get(".*", atiende);
    nPuerto = ArrancarEnLoopback(*svr, hilo);
}

// Stops and joins before the members are destroyed, because the handler uses them through this.
TPlataformaFalsa::~TPlataformaFalsa() { PararServidorPrueba(*svr, hilo); }

QString TPlataformaFalsa::Url() const { return UrlLoopback(fTls, nPuerto); }

std::unique_ptr<httplib::Server> CrearServidorPrueba(const TCertificadosPrueba* tls)
{
    if (tls)
        return std::make_unique<httplib::SSLServer>(QFile::encodeName(tls->sCertificado).constData(),
                                                    QFile::encodeName(tls->sClave).constData());
    return std::make_unique<httplib::Server>();
}

// Binding happens on the calling thread, so the port is known before the other thread starts. The
// wait, some two seconds at most, lets the server reach its running state. The thread refers to
// svr, which must stay in place until PararServidorPrueba.
int ArrancarEnLoopback(httplib::Server& svr, std::thread& hilo)
{
    const int n = svr.bind_to_any_port("127.0.0.1");
    hilo = std::thread([&svr] { svr.listen_after_bind(); });
    for (int i = 0; i < 2000 && !svr.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return n;
}

// stop() makes listen_after_bind return, which lets join finish. A thread never started or already
// joined is skipped.
void PararServidorPrueba(httplib::Server& svr, std::thread& hilo)
{
    svr.stop();
    if (hilo.joinable()) hilo.join();
}

QString UrlLoopback(bool fTls, int nPuerto)
{
    return (fTls ? QStringLiteral("https://127.0.0.1:") : QStringLiteral("http://127.0.0.1:")) + QString::number(nPuerto);
}

// A second call with the same sMetodo replaces the earlier reply, also while the server is
// running.
void TPlataformaFalsa::Responde(const QString& sMetodo, const QByteArray& respuesta, int nEstado)
{
    QMutexLocker l(&cerrojo);
    hRespuestas.insert(sMetodo, {respuesta, nEstado});
}

// Names go in undecoded form, with plain spaces and accents, since the handler decodes the URL
// before looking them up.
void TPlataformaFalsa::Fichero(const QString& sCodEstudio, const QString& sNombre, const QByteArray& datos)
{
    QMutexLocker l(&cerrojo);
    hFicheros.insert(sCodEstudio + u'/' + sNombre, datos);
}

// Returns a copy taken under the lock, so a test can walk through it while more requests arrive.
QList<TPlataformaFalsa::TPeticion> TPlataformaFalsa::Peticiones() const
{
    QMutexLocker l(&cerrojo);
    return lPeticiones;
}
