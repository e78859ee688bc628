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
void GuardaListPregJSON(int, int, json::object&) {}
void CargaListPregJSON(int, int, const json::array&) {}
void RecalculaListPreg() {}
bool DesvinculaPaginaMacros(int) { return true; }
void RenombraPorDefecto() {}
