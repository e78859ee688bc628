#pragma once
// The code of an action button (a text between "#" signs that the survey
// runtime shows as a button of the kind it names), built from the choices of
// the action-button assistant.
#include <QString>

#include <array>

struct TEntradaBoton {
    const char* sNombre;   // the list entry, the same in every language
    const char* sCodigo;
};
// The button kinds in the order of the list.
extern const std::array<TEntradaBoton, 16> aBotones;
constexpr int nBotonAsignar = 15;   // "Asignar valor"

enum { nTextoDefecto = 0, nTextoSin = 1, nTextoPerso = 2 };
enum { nImagenDefecto = 0, nImagenSin = 1, nImagenPerso = 2 };

struct TEleccionBoton {
    int nBoton = -1;   // position in aBotones; -1: none chosen
    int nTexto = nTextoDefecto;
    QString sTexto;    // the custom text
    int nImagen = nImagenDefecto;
    QString sImagen, sAncho, sAlto;
    QString sVariable, sValor;
    bool fEliminar = true;   // "Eliminar valora anterior"
};

// The code the choices give; empty when no button kind is chosen.
QString GeneraCodigoBoton(const TEleccionBoton& b);
// For "Asignar valor": the warning when the variable is not in the study or
// the value is empty; empty when it passes (any other kind passes).
QString CompruebaAsignarValor(const TEleccionBoton& b);
// The warning when a part of the code would break it: a "|" or "#" in the
// custom text, the variable, the value or the image name, or a width or
// height that is no whole number; empty when the code can be written.
QString CompruebaPartesBoton(const TEleccionBoton& b);
