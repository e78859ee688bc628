#pragma once
// Registers the openers of the languages and options dialogs by class name.
//
// "TFormValPref": parameter "fGrupoImportacion" (bool, the CSV and AI import
// styles shown); on a saved OK it answers "fOrdenarVariables" (bool).
void RegistrarDialogosIdiomas();
