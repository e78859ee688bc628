// Stand-in until the connection settings are read from the settings file:
// the connection stays empty.
#include "remote/TConexSulvane.h"

void CargarConfigConexion(TConexSulvane&) {}
