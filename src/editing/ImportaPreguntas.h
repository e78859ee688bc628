#pragma once
// Import of questions from a JSON file: each question of
// "importacion.preguntaimp" on a new page of the current study.
#include <QString>
#include <QStringList>

// True when the whole import ran. A file that cannot be read, is not JSON or
// lacks the question list, or a question that cannot be read, gives a message
// naming the file and the fault and leaves the study as it was.
bool ImportaPreguntasJSON(const QString& sFichero);

// Each pasted or imported list of open fields names them by their new
// names (slVarOri: names before, slVar: names after, parallel).
void ReenlazaAbiertas(const QStringList& slVarOri, const QStringList& slVar);
