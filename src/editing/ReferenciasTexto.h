#pragma once
// Reference numbers written in texts as "@" followed by digits.
#include "common/TIntegerList.h"

#include <QString>

class TTexto;

// The distinct numbers N of every "@N" in the text, ascending.
TIntegerList DameReferenciasTexto(const QString& sTexto);
// The highest reference number of the text component in any study language;
// 0 when none.
int MaxReferenciaTexto(const TTexto& t);
