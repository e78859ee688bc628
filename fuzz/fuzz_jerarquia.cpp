// One hierarchy document from outside (the study file's "tabjerar" holds one
// per hierarchy): the manager's tree items and flat copy, and the codes of
// every level given to a field; the same text read as a flat table by the
// builder's pass.
#include "EntornoFuzz.h"
#include "common/JsonUtil.h"
#include "editing/RegistroVariables.h"
#include "editing/TablasAux.h"
#include "io/Jerarquias.h"
#include "model/RegistrosMenores.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    ReiniciarFuzz();
    const QString sXML = TextoDe(datos, n);
    TTablaJerarquia* j = NuevaTablaJerarquia();
    j->sNombre = QStringLiteral("jer");
    j->XML = sXML;
    json::value doc;
    if (JsonDeTexto(sXML, doc) && doc.is_object())
        if (const json::value* d = doc.get_object().if_contains("datos"); d && d->is_object())
            j->nNiveles = std::clamp(int(JLeeEntero(d->get_object(), "niveles")), 0, 8);
    std::vector<TItemJerarquia> raices;
    ArbolJerarquia(sXML, raices);
    const QString sCopia = TextoCopiaJerarquia(sXML, j->nNiveles);
    if (!sCopia.endsWith(QStringLiteral("\r\n"))) __builtin_trap();
    const int nVar = NuevaVariable(QStringLiteral("NIVEL"), tvAlf, true);
    for (int k = 1; k <= std::max(j->nNiveles, 3); ++k) {
        const int nAntes = NumCodigos(nVar);
        InsertaCod(nVar, k, QStringLiteral("JER"));
        if (NumCodigos(nVar) - nAntes != int(NodosNivel(sXML, k).size())) __builtin_trap();
    }
    const TJerarquiaConstruida c = ConstruyeJerarquia(sXML, {{"a", "b"}, {"c", "d"}, {"e", "f"}}, {"g", "h"});
    json::value construido;
    if (!JsonDeTexto(c.sXML, construido) || c.nNiveles < 0 || c.nNiveles > 3) __builtin_trap();
    return 0;
}
