// Fake AI services for hand trials, plain HTTP on 127.0.0.1 until killed:
// the translation service (each text comes back as "[<target>] <text>") and
// Pelda IA, whose jobs run for 15 seconds and then finish with a small
// questionnaire. Usage: servicio_ia_falso
// Point database.urlapi and database.urltraduccion at the address printed.
#include "ServicioFalso.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>

#include <cstdio>

namespace {
struct TTrabajo {
    int nId;
    QString sTexto;
    QDateTime inicio;
};
QMutex cerrojo;
// Indexed by nClase in Atender and guarded by cerrojo, since requests can arrive on several server
// threads. New jobs are prepended, so listings run from newest to oldest.
QList<TTrabajo> trabajos[2];   // prompt, document
// Shared by both lists, so an id is never repeated between them.
int nSiguiente = 1;

const char* const sEncuesta =
    R"({"survey":{"languages":["es"]},"questions":[)"
    R"({"id":"p1","type":"single","text":[{"text":"¿Le gusta el producto?"}],"options":[)"
    R"({"value":1,"text":[{"text":"Sí"}]},{"value":2,"text":[{"text":"No"}]}]},)"
    R"({"id":"p2","type":"open","text":[{"text":"¿Por qué?"}]}],)"
    R"("avisos":[{"pregunta":"P2","tipo":"revisar","mensaje":"Pregunta abierta"}]})";

TServicioFalso::TRespuesta Atender(const TServicioFalso::TPeticion& p)
{
    const QString sRuta = QString::fromUtf8(p.ruta);
    if (sRuta.startsWith(QLatin1String("/api/v1/translate"))) {
        const QJsonObject o = QJsonDocument::fromJson(p.cuerpo).object();
        const QString sDestino = o.value("target_language").toString();
        QJsonObject r;
        // A batch in "texts" gives "results" in the same order; a single "text" gives one field.
        // With target "en", "Hola" comes back as "[en] Hola".
        if (o.contains("texts")) {
            QJsonArray res;
            for (const auto& t : o.value("texts").toArray())
                res.append(QJsonObject{{"translated_text", QString("[" + sDestino + "] " + t.toString())}});
            r.insert("results", res);
        } else {
            r.insert("translated_text", QString("[" + sDestino + "] " + o.value("text").toString()));
        }
        return {200, QJsonDocument(r).toJson(QJsonDocument::Compact), 0};
    }
    if (!sRuta.startsWith(QLatin1String("/api/v1/pelda/"))) return {404, "{}", 0};
    // The key sent chooses the list: one containing "fic", such as the "clave-fic" that
    // plataforma_falsa hands out, selects documents, and any other selects prompts.
    const int nClase = p.Cabecera("Authorization").contains("fic") ? 1 : 0;
    // The prefix "/api/v1/pelda/" is 14 characters long, so "/api/v1/pelda/jobs/7" leaves
    // "jobs/7".
    const QString sPunto = sRuta.mid(14);
    QMutexLocker l(&cerrojo);
    const QDateTime ahora = QDateTime::currentDateTime();
    if (p.metodo == "POST" && sPunto == QLatin1String("generate")) {
        // A document job is titled with the file name of the first part, empty if there are no
        // parts; a prompt job takes the text of its "prompt" part.
        const QByteArray texto = nClase ? p.partes.value(0).fichero : p.Parte("prompt");
        trabajos[nClase].prepend({nSiguiente++, QString::fromUtf8(texto), ahora});
        return {200, "{\"ok\":true}", 0};
    }
    const QRegularExpressionMatch m = QRegularExpression("^jobs/(\\d+)(/corregir)?$").match(sPunto);
    if (p.metodo == "GET" && sPunto.startsWith(QLatin1String("jobs?"))) {
        QJsonArray a;
        for (const TTrabajo& t : trabajos[nClase]) {
            // No timer runs: the state is worked out at each listing from the start time. A job
            // started at 10:00:00 is "en_curso" at 10:00:14 and "terminada" from 10:00:15.
            const bool fHecho = t.inicio.secsTo(ahora) >= 15;
            a.append(QJsonObject{{"id", t.nId},
                                 {"fecha_hora", t.inicio.toString("yyyy-MM-dd HH:mm:ss")},
                                 {nClase ? "nombre_documento" : "prompt_inicio", t.sTexto},
                                 {"estado", fHecho ? "terminada" : "en_curso"},
                                 {"avisos", fHecho ? 1 : 0}});
        }
        return {200, QJsonDocument(a).toJson(QJsonDocument::Compact), 0};
    }
    // The same questionnaire answers any numeric id, whether or not that job exists or has
    // finished.
    if (m.hasMatch() && p.metodo == "GET") return {200, sEncuesta, 0};
    if (m.hasMatch() && p.metodo == "POST") {
        // Resetting the start time puts the job back to "en_curso" for another 15 seconds. An
        // unknown id changes nothing and still gets 200.
        for (TTrabajo& t : trabajos[nClase])
            if (t.nId == m.captured(1).toInt()) t.inicio = ahora;
        return {200, "{}", 0};
    }
    return {404, "{}", 0};
}
}   // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TServicioFalso s;
    // The server is already listening by now, so the handler is set before the address is printed;
    // until then requests get 404.
    s.Maneja(Atender);
    std::printf("%s\n", qPrintable(s.Url()));
    // Piped output is usually buffered, and exec() keeps running, so without the flush a reader
    // might not see the address.
    std::fflush(stdout);
    return app.exec();
}
