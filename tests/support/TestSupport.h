#pragma once
// Shared fixtures: a temporary program folder and a message recorder.
#include "common/FormatoRegional.h"
#include "common/Mensajes.h"

#include <QList>
#include <QString>
#include <QTemporaryDir>
#include <deque>

// Points the program folder (and a studies folder inside it) at a fresh
// temporary directory for the life of the object.
class TCarpetaProgramaTemporal {
public:
    TCarpetaProgramaTemporal();
    ~TCarpetaProgramaTemporal();
    QString Ruta() const;                       // with a trailing '/'
    QString Archivo(const QString& sNombre) const;
    void Escribir(const QString& sNombre, const QByteArray& contenido) const;
    QByteArray Leer(const QString& sNombre) const;

private:
    QTemporaryDir dir;
};

// Records every message and answers from a script (then with nDefecto).
class TRegistroMensajes {
public:
    explicit TRegistroMensajes(int nDefecto = nResCancelar);
    ~TRegistroMensajes();
    void Responder(int nRespuesta) { respuestas.push_back(nRespuesta); }
    QList<TMensaje> mensajes;

private:
    std::deque<int> respuestas;
    int nDefecto;
};

// Sets the regional format for the life of the object.
class TFormatoTemporal {
public:
    explicit TFormatoTemporal(QChar cDecimal);
    explicit TFormatoTemporal(const TFormatoRegional& f);
    ~TFormatoTemporal();

private:
    TFormatoRegional anterior;
};

QString RutaDatosPrueba(const QString& sNombre);
