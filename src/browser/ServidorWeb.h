#pragma once
// The local web server's answer to one request path, as a plain function of
// the path and the folders it is answered from: no network, no state.
#include <QByteArray>
#include <QString>
#include <QStringList>

struct TCarpetasServidor {
    QString sCarpetaHtml;       // runtime web folder, trailing '/'
    QString sCarpetaEstudio;    // study folder, trailing '/'; empty for a new study
    QString sCarpetaPrograma;   // stands for an empty study folder
    bool fLog = false;          // served paths go to the debug log
};

enum class TOrigenRespuesta {
    Nada,                // nothing to send (nEstado says why)
    Archivo,             // sArchivo, read-only
    ArchivoCompartido,   // sArchivo opened for shared reading; 500 when it cannot be opened
    PaginaDis,           // the generated design page
    PaginaSim,           // the generated simulation page
};

struct TRespuestaServidor {
    int nEstado = 404;
    QByteArray sTipoContenido = "text/html";   // Content-Type with its charset
    TOrigenRespuesta origen = TOrigenRespuesta::Nada;
    QString sArchivo;
    QStringList slDepuracion;   // served-path lines for the debug log
};

// sRuta: the request's decoded path without its query (UTF-8 bytes).
TRespuestaServidor AtenderPeticion(const QByteArray& sRuta, const TCarpetasServidor& carpetas);

// The content type of the MIME table for a path ("text/html" when its
// extension has no row), with "; charset=utf-8" for .js and .css.
QByteArray TipoContenidoRuta(const QString& sRuta);

// The file sRelativa under sCarpeta when it lies inside it: '\' separates,
// "." and ".." are resolved first (climbing above sCarpeta fails), a NUL
// fails, a missing exact name is looked up once more without letter case,
// and links leading out of sCarpeta fail. Empty when missing or outside.
QString ArchivoDentroDe(const QString& sCarpeta, const QString& sRelativa);
// The same normalisation without the existence test: the path the file would
// have (empty when outside).
QString RutaDentroDe(const QString& sCarpeta, const QString& sRelativa);

// The HTTP method and Host header of a request: 0 when they may be answered,
// otherwise the status to answer (405 for a method other than GET and HEAD,
// 403 for a Host other than localhost, 127.0.0.1 or [::1] with nPuerto).
int ComprobarPeticion(const QByteArray& sMetodo, const QByteArray& sHost, int nPuerto);

// The minimal HTML body that names a status ("404 Not Found").
QByteArray CuerpoEstado(int nEstado);
