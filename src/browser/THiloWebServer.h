#pragma once
// The local web server that feeds every browser view: binds 127.0.0.1 on the
// configured port (or one of the 50 above it) on the calling thread and
// serves on worker threads, which only take requests whose head has arrived
// (ConexionesServidor.h). Requests are answered by AtenderPeticion
// (ServidorWeb.h); served-path lines reach the main thread through the
// queued signal LineaDepuracion.
#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>
#include <memory>

namespace httplib {
struct Request;
struct Response;
}
class TServidorHttp;
struct TCarpetasServidor;

// Settings the server starts from.
struct TOpcionesServidor {
    int nPuerto = 7051;          // configured port (low 16 bits of database.portserver)
    QString sCarpetaHtml;        // runtime web folder, absolute, trailing '/'
    QString sCarpetaPrograma;    // program folder, trailing '/'
    int nEsperaCabeceraMs = 5000;   // the longest a request's head may take to arrive
    int nEsperaInactivaMs = 5000;   // the longest a kept-alive connection may wait idle
    // 0 keeps the server's own: an answer's time budget, plus its body's
    // length at this rate (bytes a second); the connections open at once.
    int nEsperaRespuestaMs = 0;
    qint64 nRitmoMinimo = 0;
    int nMaxConexiones = 0;
};

// database.portserver (low 16 bits; 7051 when absent), database.pathhtml
// (".\" and empty: the program folder), the program folder of gComun, and
// database.esperacabeceras / database.esperainactiva in seconds (5 when
// absent; 1 to 600).
TOpcionesServidor OpcionesServidorConfig();

class THiloWebServer : public QObject {
    Q_OBJECT
public:
    // From the settings (OpcionesServidorConfig); not started yet.
    explicit THiloWebServer(QObject* parent = nullptr);
    THiloWebServer(const TOpcionesServidor& opciones, QObject* parent = nullptr);
    ~THiloWebServer() override;   // stops the server

    // Tries the configured port and at most the 50 above it; true when one
    // was bound. Given up: inactive, PuertoWeb is the configured port + 50.
    bool Iniciar();
    // The port really listened on (the last tried when given up).
    int PuertoWeb() const;
    bool Activo() const;
    // Stops listening and joins the worker; safe to call twice.
    void Detener();

    // The study folder and the log switch as the request threads see them.
    // SincronizarEstado copies gEdicion.sDirEstudio and gComun.fLogActivo;
    // main thread only.
    void PonerCarpetaEstudio(const QString& sCarpeta);
    void PonerLogActivo(bool fActivo);
    void SincronizarEstado();

    // The two generated pages (pure ASCII, identical on every call).
    static QByteArray CrearStreamDis();
    static QByteArray CrearStreamSim();

Q_SIGNALS:
    // One served path for the main window's debug memo; always emitted on
    // the thread this object lives in.
    void LineaDepuracion(const QString& sLinea);

private:
    TCarpetasServidor CarpetasActuales() const;
    void Atender(const httplib::Request& req, httplib::Response& res);
    void EnviarDepuracion(const QString& sLinea);

    TOpcionesServidor opciones_;
    int nPuerto_ = 0;
    bool fActivo_ = false;
    std::unique_ptr<TServidorHttp> servidor_;
    struct THilo;
    std::unique_ptr<THilo> hilo_;
    mutable QMutex mutexEstado_;
    QString sCarpetaEstudio_;
    bool fLog_ = false;
};

// The program-wide server reference (null until the main window creates it).
THiloWebServer* ServidorWeb();
void PonerServidorWeb(THiloWebServer* pServidor);

// True when a TCP connection to host:port (dotted IPv4 text) succeeds
// within nEsperaMs milliseconds.
bool PuertoOcupado(quint16 nPuerto, const QByteArray& sHost, int nEsperaMs = 500);

// Media references of a page, question or text JSON become addresses on the
// local server: B = "http://localhost:" + port. The one-argument forms use
// ServidorWeb()->PuertoWeb() and the current study's code.
void AjustarRutasJSON(QString& texto);
void AjustarRutasJSON(QString& texto, int nPuerto, const QString& sCodigo);
// Renames the condition keys cnd, oculta_cnd and codcomp (quoted, followed
// by a colon; any letter case) to cndi, oculta_cndi and codcompi.
void DesactivarCondicionesJSON(QString& texto);
