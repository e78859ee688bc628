#pragma once
// The local web server's answer to one request path, as a plain function of
// the path and the folders it is answered from: no network, no state.
#include <QByteArray>
#include <QList>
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

// The content type of the MIME table for a path, with "; charset=utf-8" for
// .js and .css; .html and .htm are "text/html", .json and .krm
// "application/json", .jpg and .jpeg "image/jpeg" and any other extension
// "application/octet-stream".
QByteArray TipoContenidoRuta(const QString& sRuta);

// True for the study folder's own files that are never served: backups
// (*.bak, *.anterior and *.anterior<N>, the BAK folder), logs (*.log) and
// longitudvars.txt.
// sRelativa: the path under the study folder, '/' separated.
bool EsArchivoReservadoEstudio(const QString& sRelativa);

// The answer to a Range header over a file of nTam bytes: a single byte
// range of the "bytes" unit. A header that is not one valid range (another
// unit, several ranges, bad syntax) is ignored and the whole file served.
struct TRangoPedido {
    enum TClase { Completo, Parcial, Insatisfacible } clase = Completo;
    qint64 nInicio = 0;   // Parcial: first and last byte, 0 <= nInicio <= nFin < nTam
    qint64 nFin = -1;
};
TRangoPedido RangoPedido(const QByteArray& sRango, qint64 nTam);

// Takes the header lines named sNombre (any letter case) out of the request
// head at the start of sCabeza (up to its first empty line) and returns
// their values; the rest of sCabeza is left as it was.
QList<QByteArray> ApartarCabeceras(QByteArray& sCabeza, const QByteArray& sNombre);

// The file sRelativa under sCarpeta when it lies inside it: '\' separates,
// "." and ".." are resolved first (climbing above sCarpeta fails), a NUL
// fails, a missing exact name is looked up once more without letter case,
// and links leading out of sCarpeta fail. Empty when missing or outside.
QString ArchivoDentroDe(const QString& sCarpeta, const QString& sRelativa);
// The same normalisation without the existence test: the path the file would
// have (empty when outside).
QString RutaDentroDe(const QString& sCarpeta, const QString& sRelativa);

// The HTTP method and Host headers of a request: 0 when they may be answered,
// otherwise the status to answer (405 for a method other than GET and HEAD,
// 400 for more than one Host, 403 for a Host other than localhost, 127.0.0.1
// or [::1] with nPuerto, or none).
int ComprobarPeticion(const QByteArray& sMetodo, const QList<QByteArray>& aHosts, int nPuerto);

// 400 for a request head that HTTP/1.1 refuses: a folded header line (one
// that starts with a blank), a header line without a colon or with a blank
// before it, or more than one Host line (an empty one counts); 0 otherwise.
// sCabeza: the head from its request line, up to or past its first empty line.
int ComprobarCabeza(const QByteArray& sCabeza);

// The minimal HTML body that names a status ("404 Not Found").
QByteArray CuerpoEstado(int nEstado);
