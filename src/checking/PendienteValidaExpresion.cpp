// Stand-in of the expression validator until it is built: it reports
// nothing and changes nothing.
#include "checking/ValidaExpresion.h"

void ValidaExpresion(QString&, TVariableQue*, const QString&, QStringList&) {}
bool ValidaArgumentosConcatenar(const QString&) { return true; }
bool ValidaArgumentosCuota(const QString&) { return true; }
