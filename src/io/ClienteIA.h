#pragma once
// The client of the AI generation service ("Pelda IA"): one request per call
// over a fresh HTTP handle, never raising, and the short-lived threads that
// start or revise a job on copies of their inputs.
#include "common/JsonUtil.h"
#include "platform/ClienteHttp.h"

#include <QList>
#include <QString>
#include <atomic>
#include <vector>

// What a call needs of the connection settings, copied for a request thread.
struct TCredencialesIA {
    QString sUrl;        // urlia: scheme, host and port
    QString sToken;      // bearer token of the job kind
    QString sClaveProv;  // provider key of the job kind
    QString sLogApi;     // full path of pelda_ia_prompt.log
};

// Waits of the service: a GET's whole wait (database.esperaia, seconds) and
// the seconds without data after which a POST fails.
struct TAjustesIA {
    int nSegundosGet = 60;
    int nSegundosPost = 300;
};
TAjustesIA& AjustesIA();
void LeerAjustesIA();

// The program folder's pelda_ia_prompt.log.
QString RutaLogIA();
// The prompt (true) or document credentials of gRemoto's connection record.
TCredencialesIA CredencialesIA(bool fPrompt);

// GET for "GET", else a POST of the form (empty body without one). The reply
// as UTF-8; empty after any failure, which is logged (the log switched on).
QString LlamarAPIIA(const TCredencialesIA& c, const QString& Metod, const QString& sEndPoint,
                    const QList<TParteHttp>* Form = nullptr, const std::atomic<bool>* pAbortar = nullptr,
                    int nSegundosPost = 0);

// One job of the list reply, as the list shows it.
struct TTrabajoIA {
    QString sFecha;    // "dd/mm/yyyy hh:nn:ss"
    QString sTexto;    // prompt_inicio or nombre_documento
    QString sAvisos;   // "0" when missing
    QString sId, sEstado;
};
enum class TLecturaTrabajos { Fallo, Vacia, Bien };
// "yyyy?mm?dd?hh?nn?ss…" (the characters at fixed places) as
// "dd/mm/yyyy hh:nn:ss"; raises std::runtime_error when no valid moment.
QString FechaTrabajoIA(const QString& s);
// The list reply: Fallo when empty, not JSON or not an array; at most 100
// jobs, in the reply's order. Raises std::runtime_error on a bad date.
TLecturaTrabajos LeerTrabajosIA(const QString& sRespuesta, bool fPrompt, json::value& JDatos,
                                std::vector<TTrabajoIA>& trabajos);

// A request for a thread of its own: everything it reads is here.
struct TMarcoIA {
    TCredencialesIA cred;
    QString sEndPoint;             // "generate" or "jobs/<id>/corregir"
    QList<TParteHttp> partes;      // empty: no body
    QString sFichero;              // a document job's file, opened when the thread starts
    int nSegundosPost = 300;
};
// Starts the POST on its own thread and returns at once.
void LanzarPeticionIA(TMarcoIA marco);
// Requests still running.
int PeticionesIAEnCurso();
// Aborts the running requests and waits for them at most nMs; called at
// program end (also through the application's post routine).
void TerminarPeticionesIA(int nMs = 3000);
