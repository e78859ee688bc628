#pragma once
// The widget blocks of a legacy answer field and its help texts, read after
// its default values on the page pass and on the macro road: Flash
// properties, ruler, shelf, podium, face scale, simple shelf, ranking,
// display flags, Flash container, slider and help.
#include "legacy/TablaXML.h"

class TVariableQue;

// On the page pass (the inline road's only pass with widgets) the ruler,
// both shelves, the ranking, the Flash container and the slider end at their
// own failure, keeping what was read, and the completed shelves write their
// player files; the macro road catches only a product's captions and writes
// nothing.
void CargaWidgetsXML(TVariableQue& v, const pugi::xml_node& n, TCaminoXML camino);
