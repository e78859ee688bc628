#pragma once
// The exchange with the image-zone page: the statements that hand it the
// widget's image and zones, and the reading of the console messages with
// which it answers.
#include <QString>
#include <QStringList>

// The widget's values in the form its parameters hold them.
struct TZonasImagen {
    QString sImg, sZonas, sCod, sTool, sTxt;
};

// "puerto = …;", "imagen = …;", "zonas = …;", "tools = …;", "codigos = …;",
// "textos = …;" and "cargarmapa();", every value a double-quoted string
// literal that the page reads back exactly.
QStringList SentenciasMapa(int nPuerto, const TZonasImagen& z);

// What one console message says: "mapa.cancelar()" cancels; "mapa.aceptar("
// followed by a JSON object accepts with its members "pos", "tools", "cods"
// and "textos" (a missing member is empty). An "aceptar" without an object
// is no answer.
struct TMensajeMapa {
    bool fCancelar = false;
    bool fAceptar = false;
    TZonasImagen z;   // sZonas, sTool, sCod, sTxt when accepted
};
TMensajeMapa LeeMensajeMapa(const QString& sMensaje);
