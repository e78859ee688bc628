#pragma once
// The AI generation dialogs register by class name.
void RegistrarDialogosIA();
