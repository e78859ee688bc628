#pragma once
// Program-wide values of the study file: the build of the file being read
// (the study folders are sDirEstudio/sDirEstudioAnt of the current study),
// the designer's zoom step, the log
// of the running save or load, and what the object writers note while a
// study is saved (header flags).
#include "common/JsonUtil.h"

#include <QString>
#include <array>
#include <optional>

// Header flags gathered while the pages are written, in writing order.
enum TRasgoEstudio : int {
    reVideo,
    reFlash,
    reGrabVideo,
    reGrabFoto,
    reGrabAudio,
    reEscritura,
    reFotoPanel,
    reZonasImagen,
    reVideoSlider,
    reDragDrop,
    reSubirFic,
    reSlider,
    reComboBusqueda,
    reComboBusquedaRwd,
    reMarcadorTxt,
    reCarrusel,
    reImei,
    nNumRasgosEstudio
};

// The header key of a flag ("existvideo" …).
const char* ClaveRasgoEstudio(TRasgoEstudio r);

// The version entries of the study file read or written last, with what
// identifies its bytes: a save over that same file takes them from here
// instead of parsing the file again.
struct TVersionesArchivo {
    QString sArchivo;        // absolute path
    qint64 nTam = -1;        // size of the file's bytes
    size_t nHuella = 0;      // hash of the file's bytes
    // Its "versiones" (null when it has none) in the storage it was built in;
    // empty: none kept.
    std::optional<json::value> versiones;
};

struct TEstadoArchivo {
    int nBuildFichero = 0;              // build of the file being read; 9000 after a load
    int nZoom = 6;                      // the page designer's zoom step
    QString sLogEstudio;                // guarda.log or carga.log of the running save or load
    std::array<bool, nNumRasgosEstudio> aRasgos{};   // header flags of the running save
    bool fIdentif = false;              // a field written in this save is identifying
    TVersionesArchivo versionesArchivo;
};

extern TEstadoArchivo gArchivo;

// Back to the start-up state; tests call it between cases.
void ReiniciarEstadoArchivo();

// Marks a header flag of the running save (existvideoslider also marks existvideo).
void MarcaRasgoEstudio(TRasgoEstudio r);

// One line in the log of the running save or load, while logging is on.
void LogEstudio(const QString& sTexto);

// Build number of a file version "a.b.c.d": the third part; -1 when the
// text has fewer than three parts or the third is not an integer.
int BuildDeVersion(const QString& sVersion);
// The first three characters as a decimal number, point or comma accepted; 0
// when they are not a number.
double NumeroDeVersion(const QString& sVersion);

// A colour value as RGB: a system colour (negative) becomes the RGB value it
// has here (the classic desktop palette), any other value is unchanged.
int ColorARGB(int nColor);
