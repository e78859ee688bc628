#pragma once
// The openers of the wizard family's dialogs, by class name.
void RegistrarDialogosAsistentes();
