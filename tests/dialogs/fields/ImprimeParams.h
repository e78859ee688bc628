#pragma once
// Readable failure output of the widget parameter lists.
#include "dialogs/fields/ParamsHTML5.h"

#include <ostream>

inline void PrintTo(const TParamHTML5& p, std::ostream* os)
{
    *os << '{' << p.sNombre.toStdString() << '=' << p.sValor.toStdString() << '}';
}
