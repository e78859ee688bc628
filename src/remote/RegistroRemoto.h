#pragma once
// Registers the dialogs of the server-platform connection by class name.
void RegistrarDialogosRemotos();
