/*
 * Answers every call with a fixed empty result and leaves sRef unchanged.
 */
#include "checking/PendienteReferencias.h"

bool AnalizarReferencia(QString&) { return false; }
QString DameTablaRef() { return QString(); }
QString DameCampoRef() { return QString(); }
int NumCamposRef() { return 0; }
QString DameCampoClaveRef(int) { return QString(); }
