/*
 * Serves one canned reply on the loopback interface so that HTTP clients can be tested without a
 * network. Each new connection collects its own bytes until the blank line that ends the headers,
 * then gets the reply and is closed. Everything works through signals, so the test must keep an
 * event loop running.
 */
#pragma once
// A loopback HTTP server for tests: answers every request with one fixed
// reply, or accepts and never answers.
#include <QByteArray>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

class TServidorPrueba : public QObject {
public:
    // An empty reply: the connection is accepted and left silent.
    explicit TServidorPrueba(QByteArray respuesta) : respuesta(std::move(respuesta))
    {
        // Port 0 lets the system pick a free one, which Url() reads back.
        servidor.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&servidor, &QTcpServer::newConnection, this, [this] {
            // One signal may cover several waiting connections, so the queue is drained.
            while (QTcpSocket* s = servidor.nextPendingConnection()) {
                abiertos.append(s);
                // A request can arrive in pieces, so each connection needs a buffer that outlives
                // a single readyRead.
                auto recibido = std::make_shared<QByteArray>();
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, recibido] {
                    const QByteArray trozo = s->readAll();
                    // This record is not split by connection: later requests are added after
                    // earlier ones.
                    peticion += trozo;
                    *recibido += trozo;
                    if (!recibido->contains("\r\n\r\n") || this->respuesta.isEmpty()) return;
                    s->write(this->respuesta);
                    // The socket closes only after the pending reply has been written.
                    s->disconnectFromHost();
                });
            }
        });
    }

    static QByteArray Http(const QByteArray& cuerpo, const QByteArray& estado = "200 OK")
    {
        return "HTTP/1.1 " + estado + "\r\nContent-Type: text/html\r\nContent-Length: " +
               QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
    }

    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/").arg(servidor.serverPort()); }

    QByteArray peticion;

private:
    QTcpServer servidor;
    QByteArray respuesta;
    QList<QTcpSocket*> abiertos;
};
