/*
 * Runs an HTTP server on its own thread and answers each GET or POST from a table of exact
 * method-and-path keys, then from an optional handler, and otherwise with 404. A request is copied
 * into a plain record and stored before its answer is chosen, so a test can also inspect those
 * that got 404. The test's thread and the server's threads share the records, the table and the
 * handler, and cerrojo guards all three.
 */
#include "ServicioFalso.h"

#include "PlataformaFalsa.h"

#include <chrono>

#include <httplib.h>

QByteArray TServicioFalso::TPeticion::Cabecera(const char* sNombre) const { return CabeceraDe(cabeceras, sNombre); }

int TServicioFalso::TPeticion::Cuantas(const char* sNombre) const
{
    int n = 0;
    for (const auto& c : cabeceras) n += c.first.compare(sNombre, Qt::CaseInsensitive) == 0 ? 1 : 0;
    return n;
}

QByteArray TServicioFalso::TPeticion::Parte(const char* sNombre) const
{
    for (const TParte& p : partes)
        if (p.nombre == sNombre) return p.contenido;
    // A marker rather than an empty array, so a missing part can be told from one sent empty.
    return QByteArray("<sin parte>");
}

TServicioFalso::TServicioFalso(const TCertificadosPrueba* tls) : fTls(tls != nullptr)
{
    svr = CrearServidorPrueba(tls);
    const auto atiende = [this](const httplib::Request& req, httplib::Response& res) {
        TPeticion p;
        p.metodo = QByteArray::fromStdString(req.method);
        p.ruta = QByteArray::fromStdString(req.target);
        p.cuerpo = QByteArray::fromStdString(req.body);
        p.version = QByteArray::fromStdString(req.version);
        for (const auto& [k, v] : req.headers) p.cabeceras.append({QByteArray::fromStdString(k), QByteArray::fromStdString(v)});
        for (const auto& [k, f] : req.files)
            p.partes.append({QByteArray::fromStdString(f.name), QByteArray::fromStdString(f.filename),
                             QByteArray::fromStdString(f.content_type), QByteArray::fromStdString(f.content)});
        TRespuesta r{404, QByteArray(), 0};
        {
            QMutexLocker l(&cerrojo);
            lPeticiones << p;
            bool fHay = false;
            // No break on a match: the last entry added for a key wins, so a second Responde for
            // the same path overrides the first.
            for (const auto& [clave, resp] : respuestas)
                if (clave == p.metodo + ' ' + p.ruta) {
                    r = resp;
                    fHay = true;
                }
            if (!fHay && manejador) {
                // The handler is copied and runs unlocked, so it may call Peticiones or Responde
                // itself; QMutex is not recursive by default and would deadlock.
                const TManejador m = manejador;
                l.unlock();
                r = m(p);
            }
        }
        // Waits with the lock released, so a slow answer does not hold up other requests.
        if (r.nRetrasoMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.nRetrasoMs));
        res.status = r.nEstado;
        res.set_content(r.cuerpo.toStdString(), "application/json");
    };
    svr->Post(".*", atiende);
    svr->Get(".*", atiende);
    nPuerto = ArrancarEnLoopback(*svr, hilo);
}

TServicioFalso::~TServicioFalso() { PararServidorPrueba(*svr, hilo); }

QString TServicioFalso::Url() const { return UrlLoopback(fTls, nPuerto); }

void TServicioFalso::Responde(const QByteArray& metodo, const QByteArray& ruta, const TRespuesta& r)
{
    QMutexLocker l(&cerrojo);
    respuestas.append({metodo + ' ' + ruta, r});
}

void TServicioFalso::Maneja(TManejador m)
{
    QMutexLocker l(&cerrojo);
    manejador = std::move(m);
}

QList<TServicioFalso::TPeticion> TServicioFalso::Peticiones() const
{
    QMutexLocker l(&cerrojo);
    return lPeticiones;
}

int TServicioFalso::NumPeticiones() const
{
    QMutexLocker l(&cerrojo);
    return int(lPeticiones.size());
}

void TServicioFalso::Olvidar()
{
    QMutexLocker l(&cerrojo);
    lPeticiones.clear();
}
