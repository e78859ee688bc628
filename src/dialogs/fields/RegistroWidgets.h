#pragma once
// The openers of the widget dialogs, by class name.
//
// "TFormPropsVarHTML5": in "sVar" (empty for a new widget), "nPag" and "nPre"
//   (or "nPreg") for a new widget's question, "sSegundatecla"; out "sVar"
//   and "EditNomVar" (the widget field's name).
// "TFormNav": in and out "sZonas", "sCod", "sTool", "sTxt"; in "sImg" and
//   "nPuerto" (0 or absent: the program's local server).
// "TFormPropsMultim": in "nTipo" (5 image, 7 sound, 8 video) and "nNum" (its
//   registry number) or "sNombre"; out "sNombre".
// "TFormFuente": in and out "Name", "Size", "Color", "Style".
void RegistrarDialogosWidgets();
