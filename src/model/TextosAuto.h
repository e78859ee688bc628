#pragma once
// Loads one language's automatic texts from the application texts files into
// the current study.
#include <QString>

// Stores every translation of the language (found by its description; 0 when
// none matches) as the text of study language nIdioma. fCrear: a new TTXTAuto
// per translation; otherwise only texts the study has are changed. nFuente:
// 0 textos.json, 1 textosuser.json. Raises EErrorArchivo when the file cannot
// be read.
void CargarTextosAutoIdioma(int nIdioma, const QString& sDescripcion, bool fCrear, int nFuente);
