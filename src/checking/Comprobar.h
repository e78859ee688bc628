#pragma once
// The whole-study check: it walks the current study, fills its slErrores and
// slWarnings, repairs numbering and links it can set right, and shows both
// lists when the caller does not.
#include <QString>

// True when no error line was found (warnings do not count). fGuardando: the
// check runs inside a save (never-executed macros are reported, no dialog);
// fCompilar: conditions are compiled and expressions validated.
bool ComprobarTodo(bool fGuardando, bool fCompilar);

// Every field of a question inside question list n (1-based) gets ngrupo n.
void AsignaGrupoVariables();

// The components of page nPag (1-based; -1 header, -2 footer) whose text in
// language nIdioma is missing, as "; label" pieces without the first ";".
void BuscarTextosSinTraducir(int nPag, int nIdioma, QString& sTextos);
