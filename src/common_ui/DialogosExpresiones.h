#pragma once
// Registers the expression dialogs by class name (common_ui/RegistroDialogos.h).
// What passes through the parameter map of AbrirDialogo:
//   "TformCalLog"      in:  "sTexEdi" (QString), "fEvalAce" (bool, true when absent)
//                      out: "sTexEdi", the accepted condition, only on Accepted
//   "TformCalAri"      in:  "sTexEdi" (QString), "nNumVarDes" (int, registry
//                           number of the field that receives the value; -1 when absent)
//                      out: "sTexEdi", the accepted expression, only on Accepted
//   "TFormExprFiltro"  in:  "sLlamada" (QString, the caller's form name),
//                           "listboxVar" (QStringList, the rows of the field list),
//                           "EditFiltro" (QString, the text it starts with)
//                      out: "EditFiltro", whatever the result (the dialog checks nothing)
void RegistrarDialogosExpresiones();
