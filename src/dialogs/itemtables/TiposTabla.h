#pragma once
// The vocabulary of the item-table editor: subtable types, the answer-field
// types and methods each offers, the controls each shows and the study
// defaults each presets; and how a method is kept in a subtable's three flags.
#include "model/Tipos.h"

#include <QString>
#include <QStringList>
#include <vector>

class TEstudioQue;
class TSubTablaitems;

// Method names, as the method combo boxes show them.
namespace metodo_ti {
inline constexpr const char* sRadio = "Botones de radio";
inline constexpr const char* sCheck = "Botones de check";
inline constexpr const char* sBotones = "Botones";
inline constexpr const char* sLista = "Lista desplegable";
inline constexpr const char* sSlider = "Slider";
inline constexpr const char* sCuadroTexto = "Cuadro de texto";
}

// A subtable's method as stored.
struct TFlagsMetodo {
    bool fBotones = false;
    int nMosCombo = -1;
    int nMosSlider = -1;
    bool operator==(const TFlagsMetodo&) const = default;
};

// The flags of a method name (an unknown or empty name: no flag set).
TFlagsMetodo FlagsDeMetodo(const QString& sMetodo);
// The method shown for stored flags of a subtable of that type and field type;
// empty when none applies.
QString MetodoDeFlags(int nTipotabla, TTipoVar Tipo, const TFlagsMetodo& f);
inline TFlagsMetodo FlagsDeSubtabla(bool fBotones, int nMosCombo, int nMosSlider)
{
    return {fBotones, nMosCombo, nMosSlider};
}

// What one subtable type offers, shows and presets.
struct TReglaTipoTabla {
    int nTipo;
    const char* sNombre;
    std::vector<TTipoVar> tiposCampo;             // offered, in order
    int TEstudioQue::*nTipoDefecto;               // index into tiposCampo; nullptr: item 0
    int TEstudioQue::*nMetodoDefecto;             // index into the methods; nullptr: none
    QString TEstudioQue::*sValIntro;
    QString TEstudioQue::*sNS;                    // nullptr: not preset
    QString TEstudioQue::*sNC;
    int nTextoCabecera;                           // automatic text; -1 keep, -2 "Ranking", -3 emptied
    int nTextoControl;                            // automatic text; -1 none
    bool fMetodo, fCodigos, fRango, fCabecera, fTextoControl, fNoSabe, fDescriptor, fPuntos, fMaximo;
    bool fCompleto;                               // the mandatory box reads "Completo"
    bool fTipoCampoVisible;                       // the field-type combo is shown
    bool fMultilinea;                             // presets "Multilinea" and its lines
};

// The rule of a type 0..4; any other number gives the rule of Normal.
const TReglaTipoTabla& ReglaTipoTabla(int nTipo);
// The five type names in order.
QStringList NombresTiposTabla();

// Methods offered for a type and field type (Normal by field type,
// Valoración its two, none for the others).
QStringList MetodosOfrecidos(int nTipotabla, TTipoVar Tipo);
// Display names of the field types a type offers.
QStringList NombresTiposCampo(int nTipotabla);

// Item at a study default index, or -1 when it lies outside n items.
int IndiceDefecto(int nIndice, int nItems);

// What a type presets from the study (texts in language nIdioma).
struct TPresetsTipo {
    int nTipoCampo = 0;        // index into the offered field types (-1 none)
    int nMetodo = -1;          // index into the offered methods (-1 none)
    QString sValIntro;
    bool fNS = false;          // NS and NC are preset
    QString sNS, sNC;
    bool fCabecera = false;    // the heading is set
    QString sCabecera;
    bool fControl = false;
    QString sControl;
    bool fMultilinea = false;  // "Multilinea" and its lines are set
    bool fMulti = false;
    int nLineas = 2;
};
TPresetsTipo PresetsTipo(int nTipotabla, const TEstudioQue& e, int nIdioma);

// "Columnas:", "Transponer" and "Maxdiff" for a method: the button methods
// hide the columns (set to 1) and show "Transponer"; Maxdiff shows for
// "Botones", and for "Botones de radio" when the rows grid holds two rows.
bool EsMetodoBotones(const QString& sMetodo);
bool MaxdiffVisible(const QString& sMetodo, int nFilas);

// The hint of a subtables-grid row: label ": " value lines joined by CR LF.
QString HintSubtabla(const TSubTablaitems& s);
