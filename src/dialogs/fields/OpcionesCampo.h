#pragma once
// Plain rules of the option dialogs of special answer fields: the capture
// sizes offered and how a stored size picks one, the upload extensions
// allowed, the slider's initial value and the rows of the "Óptimo" layout.
#include "common/TIntegerList.h"
#include "model/RegistrosMenores.h"

#include <QString>
#include <QStringList>

// The resolution captions of captured images ("Img") or videos ("Vid"),
// "Personalizado" last.
QStringList ResolucionesCaptura(bool fVideo);
// The entry a stored size selects: the one of equal sides in either order; a
// zero side the first image entry or "320 x 240"; any other size "Personalizado".
int IndiceResolucion(bool fVideo, int nAncho, int nAlto);
// Width and height as a caption writes them ("640 x 480  0,3 Mpx").
bool LeeResolucion(const QString& sCaption, int& nAncho, int& nAlto);

// An upload extension of the allowed list, compared without letter case.
bool ExtensionPermitida(const QString& sExt);
// The lines of the extensions box as the box holds them (a final line end adds
// no line).
QStringList LineasExtensiones(const QString& sTexto);
// Empty when the lines may be stored, else the warning.
QString CompruebaExtensiones(const QStringList& lineas);

// The slider's initial value against the field's stored allowed values.
bool ValorInicialSliderValido(const QString& sValor, const QString& sValoresPermitidos);

// One row of the rows/columns layout: 0 when it passes, 1 when the count is
// not a whole number, 2 when the codes cell is neither a number nor a range.
struct TFallaPosicion {
    int nColumna = 0;   // 0 passes; 1 the codes cell, 2 the count
    QString sAviso;
};
TFallaPosicion CompruebaFilaPosicion(const QString& sCodigos, const QString& sFilasCol);
