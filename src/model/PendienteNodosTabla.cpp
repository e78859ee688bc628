// Stand-ins of the item-table, subtable and selector nodes until they are
// built: they write and read nothing.
#include "model/TSelIndividuos.h"
#include "model/TTablaItems.h"

void TTablaitems::Guardar(json::object&, int, int, bool) {}
void TTablaitems::Cargar(const json::object&) {}
void TSubTablaitems::Guardar(json::object&, int, int) {}
void TSubTablaitems::Cargar(const json::object&) {}
void TSelIndividuos::Guardar(boost::json::object&) {}
void TSelIndividuos::Cargar(const boost::json::object&) {}
