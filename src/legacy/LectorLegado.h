#pragma once
// The legacy study road of the open command, without the main window's
// views: the studies-folder rule, the load into a fresh study, the failure
// warning and the companion files. The main window adds its dialogs.
#include <QString>

// Puts the legacy reader behind CargaEstudioXML, with the header's text-box
// look; a failed load leaves what it read in the current study.
void InstalarLectorLegado();

enum class TAperturaKRX { FueraDeCarpeta, Fallida, Correcta };
// The .krx must be <studies folder>/<code>/<code>.krx (letter case ignored).
// A failed load leaves a fresh "Sin título" study current (its sErrorCarga
// the failure) and the folder as it was.
TAperturaKRX AbrirKRX(const QString& sFichero);

// The colour warning after an open when LeerColorXML replaced a colour.
void AvisaColoresFueraRango();
