#pragma once
// Text boxes of a legacy study: the inline reader (old fonts become a study
// style or an HTML wrapper, references checked) and the macro road's
// CargarTextoXML. The header reader reuses the wrapper and its pieces.
#include "legacy/CargaXML.h"

class TEstilo;
class TTexto;

// How the wrapper writes the font size: relative to the text's style
// ("1.2em"; no size without a style, a style of size 0 fails) or as the
// file's "fontsize" in points ("12pt").
enum class TTamEnvolturaHTML { EmDelEstilo, Puntos };
using TEnvolturaHTML = TEnvolturaXML;
// The div around a text in its legacy font: alignment, colour (system
// colours through ColorARGB), font, decoration. Reads "fontcolor", "italic",
// "bold", "fontsize", "fontname", "underline", "strikeout" in that order;
// a missing or non-numeric one raises ECargaXML.
TEnvolturaHTML ConstruirEnvolturaHTML(const pugi::xml_node& n, int nAlineacion, const TEstilo* pEstilo,
                                      TTamEnvolturaHTML forma);

// One child of a question's "textos/*" on the inline road: the question it
// names (page -1 and -2 the header and footer) becomes the question in hand.
TTexto& CargaTextoPaginaXML(TCargaXML& c, const pugi::xml_node& n);
// Its pieces: "texto/*" wrapped, and "referencias/*" classified and checked
// (mixed ones add warning lines to c.slAvisos).
// The header's look of a text box: "ntipo", the style search (alignment
// compared, none suggested), the box, "alineacion" and the wrapper with its
// size in points. A failure in the look leaves the text unwrapped.
TEnvolturaHTML LeerAspectoEncabezadoXML(const pugi::xml_node& n, TTexto& t);
void LeerTextosTextoXML(TTexto& t, const pugi::xml_node& n, const TEnvolturaHTML& env);
void LeerReferenciasTextoXML(TCargaXML& c, TTexto& t, const pugi::xml_node& n);

// Macro road: one text-box node into a text box the caller made.
void CargarTextoXML(TTexto& t, const pugi::xml_node& n);
