#pragma once
// Puts the shared dialogs behind the widget-free hooks of the shared services:
// messages, the progress window and the load-warnings dialog.
void InstalarDialogosComunes();
