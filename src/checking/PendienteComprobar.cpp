// Stand-ins for the later sections of the whole-study check until they are
// built: they report nothing and change nothing.
#include "checking/SeccionesComprobar.h"

void ComprobarTablasItems(TComprobacion&) {}
void ComprobarNombresCuotasAcciones(TComprobacion&) {}
void ComprobarListasPreguntas(TComprobacion&) {}
void ComprobarFlujosEspeciales(TComprobacion&) {}
void ComprobarModulosEntidades(TComprobacion&) {}
void ComprobarPaginasMacros(TComprobacion&) {}
