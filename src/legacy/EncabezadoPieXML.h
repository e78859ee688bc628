#pragma once
// The header and footer of a legacy study: a question each, outside the
// pages, with its height, colour, text boxes and images.
struct TCargaXML;

// "encabezado" and "pie"; nothing when the section has no children. The
// footer step advances the progress before its texts and its images.
void CargaEncabezadoXML(TCargaXML& c);
void CargaPieXML(TCargaXML& c);
