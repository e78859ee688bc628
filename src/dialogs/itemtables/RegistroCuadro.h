#pragma once
// The openers of the item-table editor and its sub-dialogs, by class name.
//
// "TFormCuadro": in "fNuevo" (start a new table), "nPagina" (the designer's
//   page), "nCuadro" (1-based number of the table to show); out "sUltimaVar"
//   (the field the main window shows after OK). Accepted when a table was
//   created, updated or deleted.
// "TFormOrdTabitems": in "nCuadro" (the table's number), "fFilas" (the rows'
//   orders, else the codes' of "Subtabla", a TSubTablaitems* as void*),
//   "nTextos" and "nGrupos" (the highest position and group an order may
//   name; from the table or subtable when absent). Accepted when the list
//   was replaced.
// "TFormTxtBtnTabItems": in "Subtabla" (a TSubTablaitems* as void*).
// "TFormRepTextosTab": out "nVarAct" (the 0-based index of the chosen table,
//   -1 when none); accepted when a table was chosen.
// "TFormValDefTabItems": in "nCuadro", "slVariables" (the question's field
//   names), "sTipo" (default "tab"), "fExpAri"; out "slVariables" (the names
//   used), "fAcep". Accepted when the table's default values were rebuilt.
void RegistrarDialogosCuadro();
