#pragma once
// Readers that turn clipboard and import JSON nodes into pages, questions and
// components of the current study. Every reader of one paste or import gets
// the same name-change flag and three name lists: slVarOri the names as in the
// JSON, slVar the names borne in the study (parallel to slVarOri) and slVarDes
// every pasted field and medium by its name in the study. Names that clash or
// are no valid field names get a free valid name and raise fCambiaNom.
#include "common/JsonUtil.h"

#include <QStringList>

class TImagen;
class TPagina;
class TPregunta;
class TSonido;
class TTablaitems;
class TTexto;
class TVariableQue;
class TVideo;

TTexto* NuevoTextoDesdeJSON(const json::object& Nodo, int a, int b);
TImagen* NuevaImagenDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                              QStringList& slVar, QStringList& slVarDes);
TSonido* NuevoSonidoDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                              QStringList& slVar, QStringList& slVarDes);
TVideo* NuevoVideoDesdeJSON(const json::object& Nodo, int a, int b, bool& fCambiaNom, QStringList& slVarOri,
                            QStringList& slVar, QStringList& slVarDes);
// Appends the table to the study; the names of its row fields go to the two
// lists (those of the JSON and those it gets).
TTablaitems* NuevaTablaItemsDesdeJSON(const json::object& Nodo, QStringList& slVarOri, QStringList& slVar);
// Null when the node's display method needs a widget object the node lacks
// (the field is then listed by TomaCamposOmitidos). With a question object
// the field is returned registered but unplaced, under its JSON name.
TVariableQue* NuevaVariableDesdeJSON(const json::object& Nodo, int a, int b, TPregunta* q, bool& fCambiaNom,
                                     QStringList& slVarOri, QStringList& slVar, QStringList& slVarDes);
TPregunta* NuevaPreguntaDesdeJSON(const json::object& Nodo, int a, bool& fCambiaNom, QStringList& slVarOri,
                                  QStringList& slVar, QStringList& slVarDes);
TPagina* NuevaPaginaDesdeJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
                              QStringList& slVarDes);
void NuevaPaginaDesdePreguntaJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri,
                                  QStringList& slVar, QStringList& slVarDes);

// Fields the readers skipped since the last call, one warning line each
// ("nombre: falta el objeto 'clave'"); the list is emptied.
QStringList TomaCamposOmitidos();

// Empty when the question node has the shape the readers rely on (arrays and
// objects where they read them); else the fault, naming the key.
QString ComprobarFormaPregunta(const json::value& Nodo);
// The same for a page node and its questions.
QString ComprobarFormaPagina(const json::value& Nodo);
