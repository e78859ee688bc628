#pragma once
// Services of the legacy study reader: the study style that matches a legacy
// text node, the self-administered texts from textos.json, and the rewrite of
// the legacy auxiliary-table references.
namespace pugi {
class xml_node;
}

// ID of the study style matching the node's font ("fontname", "fontsize",
// "fontcolor", "bold", "italic", "alineacion"); nSugerido (a 0-based style
// position, -1 none) is tried first without the alignment. -1 when none.
int BuscaEstiloXML(const pugi::xml_node& Nodo, bool fIgnorarAlineacion, int nSugerido);
// The first translation of every text and page text of textos.json, stored
// under the study's first language; a missing file changes nothing.
void CargaTextosAuto();
// TABLE([TAB_AUX].name) becomes TABAUX(name) in the default values of the
// fields and in the references of the texts; also renumbers each text.
void ConvierteReferenciasTabAux();
