#pragma once
// The bulk editing tools, opened by class name.
void RegistrarDialogosHerramientas();
