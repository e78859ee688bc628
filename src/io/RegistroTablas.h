#pragma once
// The auxiliary tables register their dialogs by class name; the import's
// program-wide source is cleared.
void RegistrarDialogosTablas();
