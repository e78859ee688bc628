#pragma once
// Registers the study-wide list editors by class name.
//  "TFormGrupListPreg": in "nGrp" (int, the group of lists shown; -1 new).
//  "TFormGrupCodificacion", "TFormFiltrosEntrevistas", "TFormConValidacion":
//  nothing in or out.
// The first two change the study at once: a change counts as OK however the
// dialog closed, so the caller refreshes what it shows.
void RegistrarDialogosListasEstudio();
