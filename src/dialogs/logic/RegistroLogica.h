#pragma once
// The openers of the per-owner logic editors, by class name.
//
// "TformSalVar", "TformFilVar": "ilVar" (owner numbers; "ilNumeros" when
//   absent), "Tipo" (or "sTipo": "var", "tab", "vid", "son", and for jumps
//   "entirech", "entiapla", "entisalir", "entifin" with "Entidad", the
//   TEntidad* as void*). Accepted: the single owner's list was rewritten.
// "TformConVar": "ilVar", "Tipo" 0 for fields, another number for item tables.
// "TFormGesCorreo": in and out "sTexto", the e-mail action text (out only when accepted).
void RegistrarDialogosLogica();
