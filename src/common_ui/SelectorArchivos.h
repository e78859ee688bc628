#pragma once
// The one road of every file dialog: the program asks the Qt file dialog,
// tests put a script of answers in its place.
#include <QString>
#include <QStringList>
#include <functional>

struct TPeticionArchivo {
    QString sTitulo;
    QString sCarpeta;
    QString sNombre;
    QStringList slFiltros;   // "Descripción (*.a *.A)" entries
    int nIndice = 1;         // 1-based filter index
    bool fGuardar = false;
};

struct TRespuestaArchivo {
    bool fCancelado = true;
    QString sRuta;
    int nIndice = 0;   // 1-based filter index chosen
};

using TSelectorArchivos = std::function<TRespuestaArchivo(const TPeticionArchivo&)>;

// An empty selector puts the Qt file dialog back.
void EstablecerSelectorArchivos(TSelectorArchivos selector);
TRespuestaArchivo ElegirArchivo(const TPeticionArchivo& p);
