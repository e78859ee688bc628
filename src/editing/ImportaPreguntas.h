#pragma once
// Import of questions from a JSON file: each question of
// "importacion.preguntaimp" on a new page of the current study.
#include <QString>

// True when the whole import ran. A file that cannot be read, is not JSON or
// lacks the question list, or a question that cannot be read, gives a message
// naming the file and the fault and leaves the study as it was.
bool ImportaPreguntasJSON(const QString& sFichero);
