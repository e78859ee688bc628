#pragma once
// The study-wide sections that follow the flows: the final actions and the
// household-member selector, kept as read for its dialog to generate.
struct TCargaXML;

// Each "acciones" child as a TAccFinales with its action and condition as text.
void CargaAccionesFinalesXML(TCargaXML& c);
// The selector from the first "seleccionindividuos" child; the pending flag
// is lowered first and raised with a selector.
void CargaSelIndividuosXML(TCargaXML& c);
