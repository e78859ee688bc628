#pragma once
// Stand-in for the table-reference parser of the reference editors until it
// exists: no text parses as a table reference.
#include <QString>

// True when sRef is a valid "TABLE(" reference; sRef then takes its normal
// form and the accessors describe it.
bool AnalizarReferencia(QString& sRef);
QString DameTablaRef();
QString DameCampoRef();
int NumCamposRef();
QString DameCampoClaveRef(int i);
