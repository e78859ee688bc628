#pragma once
// The opener of the item-table editor, by class name.
//
// "TFormCuadro": in "fNuevo" (start a new table), "nPagina" (the designer's
//   page), "nCuadro" (1-based number of the table to show); out "sUltimaVar"
//   (the field the main window shows after OK). Accepted when a table was
//   created, updated or deleted.
void RegistrarDialogosCuadro();
