#pragma once
// A fake server platform on 127.0.0.1 for the tests of the web-service
// client: plain HTTP or TLS with a CA made for the run, answers by method
// name, study files served by GET, every request recorded. It also plays an
// HTTP proxy that records the target and Proxy-Authorization.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>
#include <thread>

namespace httplib {
class Server;
}

// A CA and a server certificate for 127.0.0.1 signed by it, as PEM files in
// a folder; fValida false makes a self-signed certificate no CA vouches for.
struct TCertificadosPrueba {
    QString sCA, sCertificado, sClave;
    bool Crear(const QString& sCarpeta, bool fValida = true);
};

// The first header of that name, letter case ignored; empty when none.
QByteArray CabeceraDe(const QList<QPair<QByteArray, QByteArray>>& cabeceras, const char* sNombre);
// A server of the tests: plain HTTP, or TLS with the certificate and key files.
std::unique_ptr<httplib::Server> CrearServidorPrueba(const TCertificadosPrueba* tls);
// Listens on a free port of 127.0.0.1 on its own thread; the port.
int ArrancarEnLoopback(httplib::Server& svr, std::thread& hilo);
void PararServidorPrueba(httplib::Server& svr, std::thread& hilo);
// "http(s)://127.0.0.1:<port>".
QString UrlLoopback(bool fTls, int nPuerto);

class TPlataformaFalsa {
public:
    struct TPeticion {
        QByteArray metodo, ruta, cuerpo;
        QList<QPair<QByteArray, QByteArray>> cabeceras;
        QByteArray Cabecera(const char* sNombre) const;
    };

    // Plain HTTP, or TLS with the given certificate and key files.
    explicit TPlataformaFalsa(const TCertificadosPrueba* tls = nullptr);
    ~TPlataformaFalsa();
    // Where the platform answers: "http(s)://127.0.0.1:<port>".
    QString Url() const;
    int Puerto() const { return nPuerto; }

    // The reply body of a method (the last segment of the script path).
    void Responde(const QString& sMetodo, const QByteArray& respuesta, int nEstado = 200);
    // A file served at /html/view/estudios/<cod>/<name>.
    void Fichero(const QString& sCodEstudio, const QString& sNombre, const QByteArray& datos);
    // Every request as received.
    QList<TPeticion> Peticiones() const;

private:
    std::unique_ptr<httplib::Server> svr;
    std::thread hilo;
    int nPuerto = 0;
    bool fTls = false;
    mutable QMutex cerrojo;
    QHash<QString, QPair<QByteArray, int>> hRespuestas;
    QHash<QString, QByteArray> hFicheros;
    QList<TPeticion> lPeticiones;
};
