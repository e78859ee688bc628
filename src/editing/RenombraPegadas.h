#pragma once
// Renaming inside the logic of pasted fields: their conditions, jump and
// filter targets, open-text links, item-table logic and drag-and-drop
// parameters follow the new names of the pasted siblings.
#include <QStringList>

// slCampos: the pasted fields by their names in the study; slViejos and
// slNuevos: the old names and, at the same index, the new ones.
void RenombraVariablesPegadas(const QStringList& slCampos, const QStringList& slViejos, const QStringList& slNuevos);
