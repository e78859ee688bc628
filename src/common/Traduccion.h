#pragma once
// User-visible texts pass through the interface dictionary at run time.
#include <QCoreApplication>
#include <QString>

inline QString Tr(const char* sTexto) { return QCoreApplication::translate("vorlith", sTexto); }
