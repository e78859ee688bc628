#pragma once
// The openers of the answer-field dialogs, by class name.
//
// "TFormPropsVar": in "nVar" (registry number) or "sVar" (its name), "sSegundatecla", "fArbol"
//   (default true), "fNoCambiar", "fNombreFijo"; out "nVar" (the field shown
//   last) and "fCambiaASemi". Accepted: the field was stored and the study is
//   marked modified.
// "TFormOcultar": in "sCaption", "sPrompt" (both optional), "sCondicion";
//   out "sCondicion" (stored form) when accepted.
// "TFormDeshabilitar": in "sCondicion", "nNumVar"; out "sCondicion".
// "TformCodVar": in "ilVar" (registry number, then one field per code whose
//   generator is shown); out "fAcep", and with generators "ilVar" the final
//   generator of every code (-1 none).
// "TFormGrupCod": in "nNumVar" or "nVar" (a field) or "nTabla" or "nCuadro"
//   (an item table's nTablaitems), "ilGrupos" (the group numbers shown); accepted: the owner's
//   groups were rewritten.
// "TFormCodVarOcultar": in "sCaption", "slTextos" (one label per code row),
//   "ilMarcas" (1 hidden, 0 visible, by row); out "ilMarcas".
// "TFormRepCod": in "Tipo" (the receiving type); out "nVar" (the chosen
//   field, -1 after Cancelar, -2 when none qualifies).
// "TFormCodVarImg": in "slNumeros", "slTextos", "slValores", "slImagenes" and
//   the settings "nTam", "fMostrarCod", "nPosMostrarCod", "nTamMosText",
//   "fCentrarCod", "fMostrarZoom"; out "slImagenes", "slTamX", "slTamY" and
//   the settings.
// "TFormSelListaVars": in "sTexto", "tipo", "tipoacum"; out "sTexto".
// "TFormSelRef": in "sRef", "nNumVar" (-1 none); out "sRef" when accepted.
// "TFormRefs": the owner as "Texto" (TTexto*) or "sTexto" (its name), or
//   "nNumVar" with "fTabla" (an item table's nTablaitems, else a field), or
//   "nVar" (a field), "nCuadro" (an item table), or "SubTabla" ("Subtabla"), "Modulo", "Entidad" (pointers as void*); the kind "sTipo".
//   Accepted: the owner's references were rewritten.
//
// The editors these dialogs open are reached the same way: "TformCodVar"
// ("ilVar" list of registry numbers; out "fAcep"), "TformSalVar" and
// "TformFilVar" ("ilVar", "Tipo" "var"), "TformConVar" ("ilVar", "Tipo" 0),
// "TFormValDefVar" ("ilVar", "fExprAri", "Tipo"; out "fAcep"),
// "TFormRefTabVar" ("ilVar"; out "fAcep"), "TFormTextosDeVar" ("nVar"),
// "TFormOrdCod" ("Vari") and "TFormPropsSemiabierta" ("nVar").
void RegistrarDialogosCampos();
