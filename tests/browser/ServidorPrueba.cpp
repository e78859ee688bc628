#include "ServidorPrueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QRandomGenerator>
#include <httplib.h>

TServidorPrueba::TServidorPrueba(const QString& sCarpetaHtml)
{
    for (const char* s : {"programa", "html", "estudio", "fuera"}) QDir(dir.path()).mkpath(QString::fromLatin1(s));
    sHtml = sCarpetaHtml.isEmpty() ? Raiz() + QStringLiteral("html/") : sCarpetaHtml;
    TOpcionesServidor o;
    o.nPuerto = 0;
    o.sCarpetaHtml = sHtml;
    o.sCarpetaPrograma = Programa();
    servidor = std::make_unique<THiloWebServer>(o);
    servidor->PonerCarpetaEstudio(Estudio());
    servidor->Iniciar();
}

TServidorPrueba::~TServidorPrueba()
{
    servidor.reset();
}

QString TServidorPrueba::Raiz() const
{
    return dir.path() + QLatin1Char('/');
}

void TServidorPrueba::Escribir(const QString& sArchivo, const QByteArray& contenido)
{
    QDir().mkpath(QFileInfo(sArchivo).absolutePath());
    QFile f(sArchivo);
    if (f.open(QIODevice::WriteOnly)) f.write(contenido);
}

TRespuestaHttp TServidorPrueba::Pedir(const std::string& sRuta, const std::string& sMetodo, const std::string& sHost)
{
    httplib::Client cliente("127.0.0.1", Puerto());
    cliente.set_url_encode(false);
    cliente.set_connection_timeout(5);
    cliente.set_read_timeout(10);
    httplib::Headers cabeceras;
    if (!sHost.empty()) cabeceras.emplace("Host", sHost);
    auto pedir = [&]() -> httplib::Result {
        if (sMetodo == "HEAD") return cliente.Head(sRuta, cabeceras);
        if (sMetodo == "POST") return cliente.Post(sRuta, cabeceras, "x=1", "application/x-www-form-urlencoded");
        if (sMetodo == "PUT") return cliente.Put(sRuta, cabeceras, "x", "text/plain");
        if (sMetodo == "DELETE") return cliente.Delete(sRuta, cabeceras);
        if (sMetodo == "OPTIONS") return cliente.Options(sRuta, cabeceras);
        return cliente.Get(sRuta, cabeceras);
    };
    const httplib::Result r = pedir();
    TRespuestaHttp resp;
    if (!r) return resp;
    resp.nEstado = r->status;
    resp.sTipo = r->get_header_value("Content-Type");
    resp.sCuerpo = r->body;
    return resp;
}

std::string TServidorPrueba::Direccion(const QString& sRuta) const
{
    return "http://127.0.0.1:" + std::to_string(servidor->PuertoWeb()) + sRuta.toStdString();
}

int PuertosLibres(int nMas)
{
    for (int intento = 0; intento < 200; ++intento) {
        const int nBase = 20000 + int(QRandomGenerator::global()->bounded(40000));
        bool fLibres = true;
        for (int p = nBase; p <= nBase + nMas && fLibres; ++p) {
            QTcpServer prueba;
            fLibres = prueba.listen(QHostAddress::LocalHost, quint16(p));
        }
        if (fLibres) return nBase;
    }
    return 0;
}
