#pragma once
// Operations that the macro run calls and that are built elsewhere: the
// page paste, the renaming of pasted logic, the question lists in clipboard
// form, the page detach from macros and the default renumbering. Until then
// they are stand-ins (PendienteMacros.cpp).
#include "common/JsonUtil.h"

#include <QStringList>

class TPagina;

// Appends a page built from a clipboard page node; pasted names that had to
// change are recorded in the lists and raise fCambiaNom.
TPagina* NuevaPaginaDesdeJSON(const json::object& Nodo, bool& fCambiaNom, QStringList& slVarOri, QStringList& slVar,
                              QStringList& slVarDes);
void RenombraVariablesPegadas(const QStringList& slVarOri, const QStringList& slVar, const QStringList& slVarDes);
// "listpreg" of the question lists lying within pages a to b.
void GuardaListPregJSON(int a, int b, json::object& Doc);
// Re-creates pasted lists and links the questions of pages a to b to them.
void CargaListPregJSON(int a, int b, const json::array& Lista);
void RecalculaListPreg();
// False when a macro anchored on the page has no page to fall back to.
bool DesvinculaPaginaMacros(int nGenPag);
void RenombraPorDefecto();
