/*
 * Turns the bytes of a system list into rows of display text, with type names and yes/no flags
 * already passed through Tr.
 */
#include "common/ListasSistema.h"

#include "common/JsonUtil.h"
#include "common/Traduccion.h"

#include <algorithm>

QString NombreTipoIncidencia(int nTipo)
{
    static const char* const nombres[7] = {"Rechazo", "No contesta", "Comunica / Ocupado", "Aplazada", "Averiado", "Contestador", "Fax"};
    return nTipo >= 0 && nTipo < 7 ? Tr(nombres[nTipo]) : QString();
}

bool LeerListaSistema(const QByteArray& bytes, bool fIncidencias, QList<QStringList>& filas)
{
    filas.clear();
    json::value doc;
    if (!JsonDeBytes(bytes, doc) || !doc.is_object()) return false;
    const json::array* a = JArray(doc.as_object(), fIncidencias ? "incidencias" : "observaciones");
    if (!a) return true;
    auto siNo = [](bool f) { return f ? Tr("Sí") : Tr("No"); };
    for (const json::value& el : *a) {
        QStringList fila;
        // An element that is not an object still gives a row, filled from the defaults below, so
        // row n stays element n of the array.
        const json::object vacio;
        const json::object& o = el.is_object() ? el.as_object() : vacio;
        fila << JLeeTexto(o, "des");
        // The clamp sends 12 to 7 and -5 to -1, both nameless, so the cell is empty but keeps its
        // column.
        if (fIncidencias) fila << NombreTipoIncidencia(int(std::clamp<qint64>(JLeeEntero(o, "tip", -1), -1, 7)));
        fila << siNo(JLeeBool(o, "capi", true)) << siNo(JLeeBool(o, "cati", true)) << siNo(JLeeBool(o, "cawi", false));
        if (fIncidencias) fila << siNo(JLeeBool(o, "fue", false)) << siNo(JLeeBool(o, "den", false));
        filas << fila;
    }
    return true;
}
