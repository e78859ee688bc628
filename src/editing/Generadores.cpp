/*
 * Sizes a field from zero lengths and appends numbered pages, entering each new page's generator
 * id in the macro execution order.
 */
#include "editing/Generadores.h"

#include "editing/OrdenMacros.h"
#include "editing/Paginas.h"
#include "editing/TamCampo.h"
#include "model/TPagina.h"
#include "model/TVariableQue.h"

void DimensionaDesdeCero(TVariableQue& v)
{
    int l1 = 0, l2 = 0;
    v.nTamCamGra = CalculaTamCamGra(-1, l1, l2, &v);
    v.nLon1 = l1;
    v.nLon2 = l2;
}

int NuevaPaginaGenerada()
{
    AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
    // The last page is taken as the new one.
    RegistraPaginaEjeMacros(DamePagina(NumPaginas())->nGeneraPag);
    return NumPaginas();
}
