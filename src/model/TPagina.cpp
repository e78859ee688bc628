#include "model/TPagina.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

TPagina::TPagina(int)
{
    if (const TEstudioQue* e = DameEstudio()) Fuente = e->Fuente;
}
