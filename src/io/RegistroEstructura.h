#pragma once
// The structure import and the JSON export register their dialogs by class name.
void RegistrarDialogosEstructura();
