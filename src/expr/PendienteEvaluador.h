#pragma once
// Stand-in for the evaluator's condition check until the evaluator exists.
#include <QString>

// True when "RESULT:=" + sCond + ";" compiles without errors to a condition
// and the text holds an even number of double quotes.
bool EsCondicionValida(const QString& sCond);
