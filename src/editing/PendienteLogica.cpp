#include "PendienteLogica.h"

void OrdenarTodo() {}
