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

using TCabecerasHttp = std::vector<std::pair<std::string, std::string>>;

struct TRespuestaHttp {
    int nEstado = 0;   // 0: no answer
    std::string sTipo;
    std::string sCuerpo;
    TCabecerasHttp aCabeceras;
    std::string Cabecera(const std::string& sNombre) const;   // the first of that name; empty when none
};

class TServidorPrueba {
public:
    // sCarpetaHtml empty: a temporary runtime folder. The waits of the
    // connections: 0 keeps the defaults.
    explicit TServidorPrueba(const QString& sCarpetaHtml = QString(), int nEsperaCabeceraMs = 0,
                             int nEsperaInactivaMs = 0);
    // The same with the server's limits taken from ajustes (port and folders
    // are set here).
    explicit TServidorPrueba(const TOpcionesServidor& ajustes);
    ~TServidorPrueba();

    QString Raiz() const;            // holds programa/, html/, estudio/, fuera/
    QString Html() const { return sHtml; }
    QString Estudio() const { return Raiz() + QStringLiteral("estudio/"); }
    QString Programa() const { return Raiz() + QStringLiteral("programa/"); }
    static void Escribir(const QString& sArchivo, const QByteArray& contenido);

    int Puerto() const { return servidor->PuertoWeb(); }
    TRespuestaHttp Pedir(const std::string& sRuta, const std::string& sMetodo = "GET",
                         const std::string& sHost = std::string(), const TCabecerasHttp& aMas = {});
    // Sends sPeticion as it stands on a new connection and returns what
    // comes back until the server closes it or nEsperaMs pass.
    std::string PedirCrudo(const std::string& sPeticion, int nEsperaMs = 3000);
    std::string Direccion(const QString& sRuta) const;

    std::unique_ptr<THiloWebServer> servidor;

private:
    void Crear(const QString& sCarpetaHtml, TOpcionesServidor o);
    QTemporaryDir dir;
    QString sHtml;
};

// A blocking loopback connection to nPuerto (-1 when refused); nBufRecepcion,
// when given, is its receive buffer's size.
int ConectarLocal(int nPuerto, int nBufRecepcion = 0);

// A free base port with the nMas ports above it free as well (loopback).
int PuertosLibres(int nMas);
