#pragma once
// A local web server on a free loopback port over temporary program,
// runtime and study folders, and a real HTTP client for it.
#include "browser/THiloWebServer.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

struct TRespuestaHttp {
    int nEstado = 0;   // 0: no answer
    std::string sTipo;
    std::string sCuerpo;
};

class TServidorPrueba {
public:
    // sCarpetaHtml empty: a temporary runtime folder.
    explicit TServidorPrueba(const QString& sCarpetaHtml = QString());
    ~TServidorPrueba();

    QString Raiz() const;            // holds programa/, html/, estudio/, fuera/
    QString Html() const { return sHtml; }
    QString Estudio() const { return Raiz() + QStringLiteral("estudio/"); }
    QString Programa() const { return Raiz() + QStringLiteral("programa/"); }
    static void Escribir(const QString& sArchivo, const QByteArray& contenido);

    int Puerto() const { return servidor->PuertoWeb(); }
    TRespuestaHttp Pedir(const std::string& sRuta, const std::string& sMetodo = "GET",
                         const std::string& sHost = std::string());
    std::string Direccion(const QString& sRuta) const;

    std::unique_ptr<THiloWebServer> servidor;

private:
    QTemporaryDir dir;
    QString sHtml;
};

// A free base port with the nMas ports above it free as well (loopback).
int PuertosLibres(int nMas);
