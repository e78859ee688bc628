/*
 * Talks to the AI service over HTTP and reads its list of jobs. LlamarAPIIA sends one request and
 * turns a failure into a log line and an empty string, which LeerTrabajosIA reports as Fallo.
 * LanzarPeticionIA runs the same call on a thread of its own and drops the reply. The running
 * threads sit in one shared list under one lock, where finished ones are joined at the next launch
 * or at the end, when TerminarPeticionesIA aborts the rest.
 */
#include "io/ClienteIA.h"

#include "common/Config.h"
#include "common/Globales.h"
#include "common/Log.h"
#include "remote/EstadoRemoto.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QThread>

#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

TAjustesIA& AjustesIA()
{
    static TAjustesIA a;
    return a;
}

void LeerAjustesIA()
{
    bool fOk = false;
    // A missing, non-numeric or non-positive value leaves the current wait as it is, 60 seconds
    // unless changed before.
    const int n = LeerConfigSiExiste(QStringLiteral("database"), QStringLiteral("esperaia")).toInt(&fOk);
    if (fOk && n > 0) AjustesIA().nSegundosGet = n;
}

QString RutaLogIA() { return gComun.sCarpetaPrograma + QStringLiteral("pelda_ia_prompt.log"); }

TCredencialesIA CredencialesIA(bool fPrompt)
{
    const TConexSulvane& c = gRemoto.ConexSulvane;
    return {c.urlia, fPrompt ? c.pld_prompt_api : c.pld_fic_api, fPrompt ? c.pld_prompt_apiprov : c.pld_fic_apiprov,
            RutaLogIA()};
}

namespace {
bool EnHiloPrincipal()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
}   // namespace

QString LlamarAPIIA(const TCredencialesIA& c, const QString& Metod, const QString& sEndPoint,
                    const QList<TParteHttp>* Form, const std::atomic<bool>* pAbortar, int nSegundosPost)
{
    TPeticionHttp p;
    p.sUrl = c.sUrl + QStringLiteral("/api/v1/pelda/") + sEndPoint;
    p.cabeceras = {"Authorization: Bearer " + c.sToken.toUtf8(), "X-OpenAI-Api-Key: " + c.sClaveProv.toUtf8()};
    p.proxy = TProxyHttp();   // never through the server connection's proxy
    p.pAbortar = pAbortar;
    EscribirLog(c.sLogApi, QStringLiteral("Llamada ") + Metod + QStringLiteral(" - ") + p.sUrl);
    if (Metod == QLatin1String("GET")) {
        p.metodo = TPeticionHttp::Get;
        p.cabeceras << "Accept: application/json" << "Content-Type: application/json";
        p.nSegundosTotal = qMax(1, AjustesIA().nSegundosGet);
    } else {
        p.metodo = TPeticionHttp::Post;
        p.fHttp11 = true;
        p.cabeceras << "Connection: close" << "Expect:";
        // A POST is limited by silence and not by total time, so a long reply that keeps sending
        // data is not cut. With nSegundosPost 0 the general setting applies, and at least one
        // second is kept.
        p.nSegundosSinDatos = qMax(1, nSegundosPost > 0 ? nSegundosPost : AjustesIA().nSegundosPost);
        if (Form) p.partes = *Form;
    }
    try {
        return QString::fromUtf8(EjecutarHttp(p).cuerpo);
    } catch (const std::exception& e) {
        const auto* h = dynamic_cast<const EErrorHttp*>(&e);
        const QString sError = h ? h->Mensaje() : QString::fromUtf8(e.what());
        // Only the main thread tells the switch's copies; others just set it.
        if (EnHiloPrincipal())
            PonLogActivo(true);
        else
            gComun.fLogActivo = true;
        EscribirLog(c.sLogApi, QStringLiteral("Error llamada api: ") + sError);
    }
    return QString();
}

namespace {
int EnteroFecha(const QString& s, int nDesde, int nLargo)
{
    bool fOk = false;
    const int n = s.mid(nDesde, nLargo).toInt(&fOk);
    if (!fOk) throw std::runtime_error(QStringLiteral("'%1' no es una fecha y hora válida").arg(s).toStdString());
    return n;
}
}   // namespace

QString FechaTrabajoIA(const QString& s)
{
    // Fields are cut by position and the separators are not looked at: "2024-03-05T14:07:09Z"
    // gives "05/03/2024 14:07:09", without any time zone shift. A text that is too short yields an
    // empty field, which EnteroFecha rejects.
    const QDate d(EnteroFecha(s, 0, 4), EnteroFecha(s, 5, 2), EnteroFecha(s, 8, 2));
    const QTime t(EnteroFecha(s, 11, 2), EnteroFecha(s, 14, 2), EnteroFecha(s, 17, 2));
    if (!d.isValid() || !t.isValid())
        throw std::runtime_error(QStringLiteral("'%1' no es una fecha y hora válida").arg(s).toStdString());
    return QDateTime(d, t).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

TLecturaTrabajos LeerTrabajosIA(const QString& sRespuesta, bool fPrompt, json::value& JDatos,
                                std::vector<TTrabajoIA>& trabajos)
{
    // trabajos is emptied in any case, but JDatos is replaced only once an array has been read, so
    // after Fallo it keeps its former value. On success job i matches element i of JDatos, which
    // may hold more than the 100 jobs read. A bad date raises with JDatos already replaced.
    trabajos.clear();
    json::value v;
    if (sRespuesta.isEmpty() || !JsonDeTexto(sRespuesta, v) || !v.is_array()) return TLecturaTrabajos::Fallo;
    JDatos = std::move(v);
    const json::array& a = JDatos.get_array();
    if (a.empty()) return TLecturaTrabajos::Vacia;
    static const json::object vacio;
    const size_t n = std::min<size_t>(a.size(), 100);
    trabajos.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const json::object& o = a[i].is_object() ? a[i].get_object() : vacio;
        TTrabajoIA t;
        t.sFecha = FechaTrabajoIA(JLeeTexto(o, "fecha_hora"));
        t.sTexto = JLeeTexto(o, fPrompt ? "prompt_inicio" : "nombre_documento");
        t.sAvisos = JTiene(o, "avisos") ? JValorComoTexto(o.at("avisos")) : QStringLiteral("0");
        t.sId = JTiene(o, "id") ? JValorComoTexto(o.at("id")) : QString();
        t.sEstado = JLeeTexto(o, "estado");
        trabajos.push_back(std::move(t));
    }
    return TLecturaTrabajos::Bien;
}

namespace {
// One request thread and its flags. The thread keeps a plain pointer to this object, so it must
// stay alive until the thread is joined, or be released when the thread is detached.
struct THiloIA {
    std::thread hilo;
    std::atomic<bool> fAbortar{false};
    bool fHecho = false;   // under the lock
};

struct TPeticionesIA {
    std::mutex cerrojo;
    std::condition_variable terminado;
    std::list<std::unique_ptr<THiloIA>> hilos;
    bool fRutinaFinal = false;
};

TPeticionesIA& Peticiones()
{
    static TPeticionesIA* p = new TPeticionesIA;   // outlives every thread, even detached ones
    return *p;
}

void Ejecutar(THiloIA* h, const TMarcoIA& m)
{
    bool fEnviar = true;
    if (!m.sFichero.isEmpty()) {
        // Opening is just a test: f closes at the end of this block, before the request starts.
        QFile f(m.sFichero);
        fEnviar = f.open(QIODevice::ReadOnly);   // held by another program: nothing is sent
    }
    if (fEnviar) LlamarAPIIA(m.cred, QStringLiteral("POST"), m.sEndPoint, &m.partes, &h->fAbortar, m.nSegundosPost);
}

// Joins the threads that ended; the lock is held.
void Recoger(TPeticionesIA& p)
{
    for (auto it = p.hilos.begin(); it != p.hilos.end();) {
        if ((*it)->fHecho) {
            // The thread sets fHecho under the lock as its last step and then lets the lock go, so
            // this join waits only for the thread to exit and cannot deadlock.
            if ((*it)->hilo.joinable()) (*it)->hilo.join();
            it = p.hilos.erase(it);
        } else {
            ++it;
        }
    }
}

void RutinaFinal() { TerminarPeticionesIA(); }
}   // namespace

void LanzarPeticionIA(TMarcoIA marco)
{
    TPeticionesIA& p = Peticiones();
    std::lock_guard<std::mutex> l(p.cerrojo);
    Recoger(p);
    if (!p.fRutinaFinal && QCoreApplication::instance()) {
        // Registered once, and only when an application object exists; until then each launch
        // tries again.
        qAddPostRoutine(RutinaFinal);
        p.fRutinaFinal = true;
    }
    auto h = std::make_unique<THiloIA>();
    THiloIA* ph = h.get();
    // The lock is still held here, so even a request that ends at once cannot mark itself done
    // before its entry is in the list. ph stays valid because moving the unique_ptr does not move
    // the object.
    h->hilo = std::thread([ph, m = std::move(marco)] {
        Ejecutar(ph, m);
        TPeticionesIA& q = Peticiones();
        std::lock_guard<std::mutex> l2(q.cerrojo);
        ph->fHecho = true;
        q.terminado.notify_all();
    });
    p.hilos.push_back(std::move(h));
}

int PeticionesIAEnCurso()
{
    TPeticionesIA& p = Peticiones();
    std::lock_guard<std::mutex> l(p.cerrojo);
    int n = 0;
    for (const auto& h : p.hilos) n += h->fHecho ? 0 : 1;
    return n;
}

void TerminarPeticionesIA(int nMs)
{
    TPeticionesIA& p = Peticiones();
    std::unique_lock<std::mutex> l(p.cerrojo);
    for (auto& h : p.hilos) h->fAbortar = true;
    // Waiting releases the lock, which the threads need to set fHecho. With no threads the
    // condition holds at once, so a second call returns immediately.
    p.terminado.wait_for(l, std::chrono::milliseconds(nMs), [&p] {
        for (const auto& h : p.hilos)
            if (!h->fHecho) return false;
        return true;
    });
    Recoger(p);
    // One that did not stop in time is left to end on its own; it owns its copies.
    for (auto& h : p.hilos) {
        // Destroying a std::thread that is still joinable would end the program, hence the detach.
        h->hilo.detach();
        (void)h.release();   // still written by its thread
    }
    p.hilos.clear();
}
