#include "TPagina.h"

#include "EstudioActual.h"
#include "TEstudioQue.h"

TPagina::TPagina(int)
{
    if (const TEstudioQue* e = DameEstudio()) Fuente = e->Fuente;
}
