#pragma once
// Openers of the study-languages dialogs by class name.
void RegistrarDialogosLenguas();
