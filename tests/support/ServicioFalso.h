#pragma once
// A fake REST service on 127.0.0.1 (plain HTTP or TLS with the test CA of
// PlataformaFalsa.h): answers by method and path, or by a handler, after an
// optional delay; every request recorded with its headers and parts.
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}
struct TCertificadosPrueba;

class TServicioFalso {
public:
    struct TParte {
        QByteArray nombre, fichero, tipo, contenido;
    };
    struct TPeticion {
        QByteArray metodo, ruta, cuerpo, version;
        QList<QPair<QByteArray, QByteArray>> cabeceras;
        QList<TParte> partes;
        QByteArray Cabecera(const char* sNombre) const;
        int Cuantas(const char* sNombre) const;
        // The content of the part of that name (parts arrive sorted by name).
        QByteArray Parte(const char* sNombre) const;
    };
    struct TRespuesta {
        int nEstado = 200;
        QByteArray cuerpo;
        int nRetrasoMs = 0;   // before anything is sent
    };
    using TManejador = std::function<TRespuesta(const TPeticion&)>;

    explicit TServicioFalso(const TCertificadosPrueba* tls = nullptr);
    ~TServicioFalso();
    QString Url() const;

    // The answer to a method and a path with its query ("/api/v1/pelda/jobs?offset=0&limit=100").
    void Responde(const QByteArray& metodo, const QByteArray& ruta, const TRespuesta& r);
    // Answers what Responde does not.
    void Maneja(TManejador m);
    QList<TPeticion> Peticiones() const;
    int NumPeticiones() const;
    void Olvidar();

private:
    std::unique_ptr<httplib::Server> svr;
    std::thread hilo;
    int nPuerto = 0;
    bool fTls = false;
    mutable QMutex cerrojo;
    QList<QPair<QByteArray, TRespuesta>> respuestas;
    TManejador manejador;
    QList<TPeticion> lPeticiones;
};
