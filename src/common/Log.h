#pragma once
// The log writer (time-stamped lines appended while gComun.fLogActivo is set)
// and the helpers that move whole files and memory streams to and from bytes.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

class QBuffer;

// A file that cannot be opened, read or written. The message names the file.
class EErrorArchivo : public std::runtime_error {
public:
    EErrorArchivo(const QString& sMensaje, const QString& sArchivo);
    QString Mensaje() const { return sMensaje; }
    QString Archivo() const { return sArchivo; }

private:
    QString sMensaje;
    QString sArchivo;
};

// Appends "dd.mm.yyyy<TAB>hh:nn:ss:zzz<TAB>text" and CR LF, in Windows-1252.
// An empty name means guarda.log in the program folder, a bare name (such as
// "cierra.log") a file there, anything else a path. Switching to a file larger
// than 2,000,000 bytes empties it. Safe to call from any thread; never reports.
void EscribirLog(const QString& sArchivo, const QString& sTexto);
// Closes the open log, if any (program end).
void CerrarLog();
// Path of the open log; empty when none is open.
QString RutaLogAbierto();

constexpr qint64 nMaxTamLog = 2000000;

// These raise EErrorArchivo when the file cannot be opened, read or written.
QByteArray LeerArchivoBytes(const QString& sArchivo);
// Written whole or not at all.
void EscribirArchivoBytes(const QByteArray& bytes, const QString& sArchivo);
// Written whole or not at all while the system runs (a killed program leaves
// the old file or the new one, never a part): a temporary file beside it,
// renamed into place, without waiting for the disk. For files made again
// from the study when it is edited, such as the widget players' files.
void EscribirArchivoBytesSinEspera(const QByteArray& bytes, const QString& sArchivo);

// While a batch lives on a thread, the writes that thread asks through
// EscribirArchivoEnLote go, in the order asked, to one background writer;
// the batch's end (also by an exception) waits for them all and reports each
// failure there, on that thread, in the order the files were asked for. A
// batch opened inside another joins it and waits for what was asked so far.
// The pool threads a batch writes on, at most.
constexpr int nEscritoresLote = 3;
class TLoteEscrituras {
public:
    TLoteEscrituras();
    ~TLoteEscrituras();
    TLoteEscrituras(const TLoteEscrituras&) = delete;
    TLoteEscrituras& operator=(const TLoteEscrituras&) = delete;
    // Waits for the writes asked so far and reports their failures.
    void Espera();
    // A number of the batch open on this thread, another for each outermost
    // batch; 0 when none is open.
    static unsigned long long Numero();
    struct TEstado;

private:
    friend void EscribirArchivoEnLote(const QByteArray&, const QString&, std::function<void(const EErrorArchivo&)>);
    std::shared_ptr<TEstado> p;
    TLoteEscrituras* anterior;
};
// EscribirArchivoBytesSinEspera, whose failure goes to fallo(error) instead
// of raising: at once outside a batch, at the batch's wait inside one.
void EscribirArchivoEnLote(const QByteArray& bytes, const QString& sArchivo,
                           std::function<void(const EErrorArchivo&)> fallo);

// Replaces the stream's content by the bytes; the stream is left open for
// reading and writing, positioned after them.
void CopiarBytesAStream(const QByteArray& bytes, QBuffer& stream);
// The stream's whole content, whatever its position.
QByteArray CopiarStreamABytes(const QBuffer& stream);
