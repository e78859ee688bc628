#pragma once
// A control of the io dialogs named as its member, for the tests and the
// translation layer.
#include <QString>

template <class W>
W* Control(W* w, const char* sNombre)
{
    w->setObjectName(QLatin1String(sNombre));
    return w;
}
