#pragma once
// Style texts for CSS and the widget players: the web font and zoom lists,
// border words, CSS class names of style names and colour texts.
#include <QString>
#include <QStringList>

// Colour value as stored in study and settings files: red in the lowest byte,
// green, blue, top byte 0; negative values are system colours (not resolved).
using TColor = qint32;

// The sixteen CSS font-family values offered for styles, in their order.
const QStringList& FuentesWeb();
// Builds gComun.slFuentes.
void CrearListaFuentes();
// First entry of the font list containing the name (exact case); the first
// entry when none does or the name is empty.
QString RetornaFamiliaFuente(const QString& sFuente);

// Builds gComun.slZoom: "0,25" … "5", sixteen texts with a decimal comma.
void CrearListaZoom();

// 0 "none" … 8 "outset"; empty text for any other number.
QString TipoBordeaCSS(int nTipo);

// Blanks removed, "." turned into "_", "_" before a leading digit.
QString NormalizarNombreEstilo(const QString& sNombre);

// "0x" + RRGGBB, "#" + RRGGBB: the 5th-6th, 3rd-4th and 1st-2nd digits of
// the value's upper-case hexadecimal text (at least six digits).
QString ColoraHex(TColor nColor);
QString ColoraHTML(TColor nColor);
