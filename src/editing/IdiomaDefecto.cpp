/*
 * Scans the current study's languages and returns the first one marked as default.
 */
#include "editing/IdiomaDefecto.h"

#include "model/EstudioActual.h"
#include "model/TEstudioQue.h"

int IdiomaDefecto()
{
    if (const TEstudioQue* e = DameEstudio())
        for (const auto& i : e->ListIdiomas)
            if (i->fdefecto) return i->nIdioma;
    return 1;
}
