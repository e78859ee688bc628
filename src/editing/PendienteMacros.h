#pragma once
// Operations that the macro run calls and that are built elsewhere: the
// page paste, the renaming of pasted logic, the rebuilding of the question
// lists and the default renumbering. Until then
// they are stand-ins (PendienteMacros.cpp).
#include "common/JsonUtil.h"

#include <QStringList>

class TPagina;

// Appends a page built from a clipboard page node; pasted names that had to
// change are recorded in the lists and raise fCambiaNom.
TPagina* NuevaPaginaDesdeJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
                              QStringList& slVarDes);
void RenombraVariablesPegadas(const QStringList& slVarOri, const QStringList& slVar, const QStringList& slVarDes);
void RecalculaListPreg();
void RenombraPorDefecto();
