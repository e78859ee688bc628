// Stand-in for the item-table reader of a question element: a file that
// holds item tables is refused until that reader is in.
#include "legacy/PaginasXML.h"

void LeerTablasItemsXML(TCargaXML&, const pugi::xml_node& nPregunta)
{
    if (ExisteXML(nPregunta, "tabitems/*"))
        throw ECargaXML(QStringLiteral("Carga de tablas de items: todavía no está disponible."));
}
