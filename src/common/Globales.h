#pragma once
// Program-wide values of the shared services, gathered in one place.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>

class TLogAbierto;   // the log writer's open file (Log.cpp)

// A switch read and set from any thread; copied by value.
class TInterruptor {
public:
    TInterruptor(bool f = false) : v(f) {}
    TInterruptor(const TInterruptor& o) : v(o.v.load()) {}
    TInterruptor& operator=(const TInterruptor& o) { v = o.v.load(); return *this; }
    TInterruptor& operator=(bool f) { v = f; return *this; }
    operator bool() const { return v.load(); }

private:
    std::atomic<bool> v;
};

struct TEstadoComun {
    QString sCarpetaPrograma;        // program folder, with a trailing '/'
    QString sCarpetaEstudios;        // studies folder (database.pathestudios)
    QString sCarpetaEstudiosCopia;
    QString sCarpetaHtml;            // survey runtime web files (database.pathhtml)
    int nPuertoServidor = 0;         // local web server port (database.portserver)
    TInterruptor fLogActivo;         // the log writer writes only while set (any thread)
    std::shared_ptr<TLogAbierto> pLogAbierto;   // open log file and its path, under the log lock
    bool fAvisoConfigDanada = false; // the unreadable settings file has been reported
    QStringList slFuentes;           // web font list (CrearListaFuentes)
    QStringList slZoom;              // zoom list (CrearListaZoom)
    QStringList slAvisosEnteros;     // integers read out of range or not finite, since last taken
    std::function<void()> fnEstadoCambiado;   // told when the study folder or the log switch change
};

extern TEstadoComun gComun;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoComun();

// The log switch; whoever copies it (the local web server) is told.
void PonLogActivo(bool fActivo);
// Tells fnEstadoCambiado, when set, that the study folder or the log switch changed.
void AvisaEstadoCambiado();
