#pragma once
// Registers the openers of this family's dialogs by class name.
//  "TFormDialogoBuscar": out "Texto" (QString), "ComboTipo" (int).
//  "TFormBuscar": in "Width" (int), "Captions" (QStringList), "Iconos"
//  (list of int, -1 none), "Imagenes" (list of QPixmap, the pictures the
//  icons index); out "ItemIndex" (int).
//  "TFormGesModulos": in "sEntisel" (QString); Accepted when the study changed.
//  "TFormAccFinales", "TFormAsigIncidencias": nothing in or out.
//  "TFormVarNRT" (shown maximised), "TFormHerrTxtdeVar", "TFormScripts": nothing in or out.
void RegistrarDialogosModulos();
