#pragma once
// The pages of a legacy study: the study's own pages with their questions
// (inline road), the pages kept in macros (macro road), and the study-wide
// sections that point back at them: tree, question groups, group lists and
// flows.
#include "legacy/CargaXML.h"

#include <QStringList>

class TPagina;
class TPregunta;

// "/sulvane/cuestionario/paginas/*": pages, their questions and every
// component list of each question.
void CargaPaginasXML(TCargaXML& c);

// Macro road: the questions of a template page. The three name lists belong
// to the macros section and go through unchanged to every question.
void CargarPaginaXML(TPagina& pagina, const pugi::xml_node& n, QStringList& slLeidos, QStringList& slFinales,
                     QStringList& slRegistrados);
void CargarComponentesPreguntaXML(TPregunta& q, const pugi::xml_node& n, QStringList& slLeidos,
                                  QStringList& slFinales, QStringList& slRegistrados);

// The widget of a template field f of q into its hidden numeric fields
// (registered, listed after f, their names added to slRegistrados) and its
// player file. A widget method without its widget object is a load error.
class TVariableQue;
void ExpandirWidgetMacroXML(TPregunta& q, TVariableQue& f, QStringList& slRegistrados);

// After the pages: every answer field into its question's ListVar, then the
// registered media named and given the filters of their field and the
// default values of their media list.
void EnlazaVariablesMediosXML(TCargaXML& c);

void CargaArbolXML(TCargaXML& c);
void CargaGruposXML(TCargaXML& c);
void CargaListasGruposXML(TCargaXML& c);
void CargaFlujosXML(TCargaXML& c);
