#pragma once
// The HTTP client of the program over libcurl: one handle per call, a body or
// multipart parts, an optional proxy, TLS 1.2 or later with the peer and host
// always verified, bounded waits, progress and cancelling. A call made on the
// main thread runs the transfer on a thread of its own while a local loop
// keeps the windows painting; user input is held, and Esc cancels.
#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <optional>
#include <stdexcept>

// A transport failure, a cancel or a status outside 2xx.
class EErrorHttp : public std::runtime_error {
public:
    EErrorHttp(const QString& sMensaje, long nEstado = 0, bool fExcedido = false);
    bool Excedido() const { return fExcedido; }   // the body passed nMaxBytes
    QString Mensaje() const { return sMensaje; }
    long Estado() const { return nEstado; }   // 0: no answer

private:
    QString sMensaje;
    long nEstado;
    bool fExcedido;
};

struct TProxyHttp {
    QString sDireccion;   // empty: no proxy
    int nPuerto = -1;     // -1: no port given
    QString sUsuario, sPassword;
};

// One part of a multipart form: a text, or a file sent with its name.
struct TParteHttp {
    QByteArray nombre;
    QByteArray texto;          // the text part's bytes
    QString sFichero;          // a file part's path (empty: a text part)
    QByteArray nombreFichero;  // the file name sent with a file part
    QByteArray tipo;           // content type, charset included
    QByteArray codificacion;   // transfer encoding ("binary", "8bit", …); empty: none
};

struct TPeticionHttp {
    enum TMetodo { Get, Post } metodo = Post;
    QString sUrl;
    QList<QByteArray> cabeceras;   // replace libcurl's own list whole ("Name: value")
    QByteArray cuerpo;             // a POST's body when there are no parts
    QList<TParteHttp> partes;      // a multipart form-data POST
    // No value: the system's proxy settings (the environment); a value with an
    // empty address: no proxy at all.
    std::optional<TProxyHttp> proxy = TProxyHttp();
    QString sDestino;   // not empty: the answer's body is written there, whole or not at all
    qint64 nMaxBytes = 0;      // a larger body is refused (0: no limit)
    int nSegundosTotal = 0;    // the whole transfer (0: only the waits of TAjustesHttp)
    bool fRedirecciones = false;   // follow up to 5 redirections, http and https only
    int nSegundosSinDatos = 0;     // no byte moving either way (0: that of TAjustesHttp)
    bool fHttp11 = false;          // HTTP/1.1 only, never negotiated up
    // Set from another thread, aborts this call at its next progress check.
    const std::atomic<bool>* pAbortar = nullptr;
    // Bytes done of the total (0 while unknown), sending and receiving.
    std::function<void(qint64 nTotal, qint64 nHecho)> ProgresoSubida, ProgresoBajada;
};

struct TRespuestaHttp {
    long nEstado = 0;
    QByteArray cuerpo;   // empty when written to sDestino
};

// Settings of every call; tests set the CA file and the wire recorder.
struct TAjustesHttp {
    int nSegundosConexion = 20;   // connecting
    int nSegundosSinDatos = 60;   // no byte moving either way
    QString sFicheroCA;           // empty: the system's trusted roots only
    // Receives every byte sent (headers and body) of each call.
    std::function<void(const QByteArray&)> GrabadorCable;
};
TAjustesHttp& AjustesHttp();
// The waits from the settings file (database.esperahttp, seconds without data).
void LeerAjustesHttp();

// Runs the request; raises EErrorHttp on a transport error, a cancel or a
// non-2xx status (its text names the status).
TRespuestaHttp EjecutarHttp(const TPeticionHttp& p);
// Cancels the call under way on the main thread, if any (any thread).
void CancelarHttp();
