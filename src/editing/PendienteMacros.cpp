// Stand-ins of the operations of PendienteMacros.h: the page paste appends
// an empty page named "Pantalla n"; the others change nothing.
#include "editing/PendienteMacros.h"

#include "editing/Paginas.h"

TPagina* NuevaPaginaDesdeJSON(const json::object&, bool&, QStringList&, QStringList&, QStringList&)
{
    AnyadePagina(QStringLiteral("Pantalla ") + QString::number(NumPaginas() + 1));
    return DamePagina(NumPaginas());
}

void RenombraVariablesPegadas(const QStringList&, const QStringList&, const QStringList&) {}
void RecalculaListPreg() {}
void RenombraPorDefecto() {}
