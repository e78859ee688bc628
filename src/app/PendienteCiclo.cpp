// Stand-in until the checking subsystem orders the fields by design.
#include "app/CicloEstudio.h"

void OrdenaVariables() {}
